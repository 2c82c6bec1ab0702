#include "help/forms/FrmCours.h"

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "help/SujetsAide.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"
#include "texts/Rtf.h"

#include <QAction>
#include <QTextDocument>
#include <memory>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QPointer<FrmCours> g_cours;

const QString kLettresCours = QStringLiteral("ACFEK");

// The index of a lessons module in the local folder, made again when older than the module.
QString IndexCours(const QString& module)
{
    const QString index = GestionShowTextes::CheminIndex(module);
    const QFileInfo i(index), m(module);
    if (!i.isFile() || i.lastModified() < m.lastModified())
        if (!GestionRTF::ConstruireIndex(module, index)) return {};
    return index;
}

// The lesson modules have the keys of family 0 (11 characters) whatever texts were read before.
class FamilleLecons {
public:
    FamilleLecons() : m_avant(FamilleTextes) { FamilleTextes = 0; }
    ~FamilleLecons() { FamilleTextes = m_avant; }
    FamilleLecons(const FamilleLecons&) = delete;
    FamilleLecons& operator=(const FamilleLecons&) = delete;

private:
    int16_t m_avant;
};

QString SansEsperluetteCours(QString t)
{
    return t.remove(u'&');
}

}  // namespace

FrmCours* FrmCours::Ouvert()
{
    return g_cours;
}

FrmCours* FrmCours::Ouvrir(int16_t type)
{
    Cours::Definition d;
    if (!Cours::DefinitionCours(type, CodeLangueTexte, CodeLangueTexte, DossierProgramme, d)) return nullptr;
    if (g_cours && g_cours->Type() != type) {
        g_cours->close();
        delete g_cours;
    }
    if (!g_cours) {
        g_cours = new FrmCours(type);
        g_cours->setAttribute(Qt::WA_DeleteOnClose);
    }
    g_cours->show();
    g_cours->raise();
    return g_cours;
}

FrmCours::FrmCours(int16_t type, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmCours"));
    Cours::DefinitionCours(type, CodeLangueTexte, CodeLangueTexte, DossierProgramme, m_definition);
    setProperty("HelpContextID", 4160);
    if (m_definition.texteLegende)
        setWindowTitle(Ressources::TexteParametres(m_definition.texteLegende, {QStringLiteral("|1"), QString()}).trimmed());
    else
        setWindowTitle(SansEsperluetteCours(Ressources::Texte(3491)));

    m_barre = new QMenuBar(this);
    QMenu* fichiers = m_barre->addMenu(Ressources::Texte(1080));
    QAction* imprimer = fichiers->addAction(Ressources::Texte(1084));
    imprimer->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    connect(imprimer, &QAction::triggered, this, [this] { Imprimer(); });
    QAction* quitter = fichiers->addAction(Ressources::Texte(3499));
    quitter->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(quitter, &QAction::triggered, this, &QWidget::close);
    QMenu* edition = m_barre->addMenu(Ressources::Texte(3500));
    QAction* copier = edition->addAction(Ressources::Texte(3398));
    copier->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    connect(copier, &QAction::triggered, this, [this] { Copier(); });
    QAction* chercher = edition->addAction(Ressources::Texte(3501));
    chercher->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    connect(chercher, &QAction::triggered, this, [this] {
        bool ok = false;
        const QString mots = QInputDialog::getText(this, windowTitle(), Ressources::Texte(3504), QLineEdit::Normal,
                                                   m_recherche.Cherche(), &ok);
        if (ok) Chercher(mots);
    });
    QAction* suivant = edition->addAction(Ressources::Texte(3502));
    suivant->setShortcut(QKeySequence(QStringLiteral("F3")));
    connect(suivant, &QAction::triggered, this, [this, chercher] {
        if (m_recherche.Cherche().isEmpty()) chercher->trigger();
        else ChercherSuivant();
    });
    m_menuLecons = m_barre->addMenu(Ressources::Texte(3491));
    m_precedente = m_menuLecons->addAction(Ressources::Texte(4197));
    m_precedente->setShortcut(QKeySequence(QStringLiteral("F4")));
    connect(m_precedente, &QAction::triggered, this, [this] { ChoisirLecon(0); });
    m_suivante = m_menuLecons->addAction(Ressources::Texte(4198));
    m_suivante->setShortcut(QKeySequence(QStringLiteral("F5")));
    connect(m_suivante, &QAction::triggered, this, [this] { ChoisirLecon(1); });
    m_menuLecons->addSeparator();

    m_onglets = new QTabWidget(this);
    for (QChar lettre : m_definition.onglets) {
        const int i = kLettresCours.indexOf(lettre);
        if (i < 0 || lettre == u'F') continue;  // the chart cards are drawn by the lessons' charts
        auto* texte = new QTextEdit(m_onglets);
        texte->setReadOnly(true);
        m_textes[size_t(i)] = texte;
        const bool cours = m_definition.type == 392 || m_definition.type == 469;
        const int32_t legende = lettre == u'A' ? (cours ? 3061 : 2347)
                                : lettre == u'C' ? (cours ? 3483 : 3491)
                                : lettre == u'E' ? 3485
                                                 : 3486;
        m_onglets->addTab(texte, SansEsperluetteCours(Ressources::Texte(legende)));
        m_lettres.push_back(lettre);
    }
    m_compte = new QLabel(this);
    auto* disposition = new QVBoxLayout(this);
    disposition->setMenuBar(m_barre);
    disposition->addWidget(m_onglets, 1);
    disposition->addWidget(m_compte);
    connect(m_onglets, &QTabWidget::currentChanged, this, [this] { Afficher(); });

    ChargerTitres();
    for (const Cours::ArticleLecon& a : m_menu.articles) {
        const int place = a.place;
        connect(m_menuLecons->addAction(a.legende), &QAction::triggered, this, [this, place] { ChoisirLecon(2 + place); });
    }
    m_navigation = Cours::Navigation(m_menu.nombreLecons);
    resize(900, 640);
    Afficher();
}

QChar FrmCours::LettreCourante() const
{
    const int i = m_onglets->currentIndex();
    return i >= 0 && i < int(m_lettres.size()) ? m_lettres[size_t(i)] : QChar();
}

QTextEdit* FrmCours::Texte(QChar lettre) const
{
    const int i = kLettresCours.indexOf(lettre);
    return i < 0 ? nullptr : m_textes[size_t(i)];
}

QTextEdit* FrmCours::TexteCourant() const
{
    return Texte(LettreCourante());
}

void FrmCours::Copier()
{
    QTextEdit* boite = TexteCourant();
    if (!boite) return;
    QTextCursor curseur = boite->textCursor();
    QTextDocumentFragment fragment = curseur.hasSelection() ? curseur.selection()
                                                             : QTextDocumentFragment(boite->document());
    QTextDocument morceau;
    QTextCursor(&morceau).insertFragment(fragment);
    auto* donnees = new QMimeData;
    const QByteArray rtf = GestionRTF::DocumentVersRtf(morceau).toLatin1();
    donnees->setData(QStringLiteral("text/rtf"), rtf);
    donnees->setData(QStringLiteral("application/rtf"), rtf);
    donnees->setText(morceau.toPlainText());
    QGuiApplication::clipboard()->setMimeData(donnees);
}

bool FrmCours::Chercher(const QString& mots)
{
    QTextEdit* boite = TexteCourant();
    if (!boite || mots.isEmpty()) return false;
    const int p = m_recherche.Chercher(boite->toPlainText(), mots);
    if (p < 0) {
        Messages::Afficher(Ressources::Texte(4598));
        return false;
    }
    QTextCursor c(boite->document());
    c.setPosition(p);
    c.setPosition(p + int(mots.size()), QTextCursor::KeepAnchor);
    boite->setTextCursor(c);
    return true;
}

bool FrmCours::ChercherSuivant()
{
    QTextEdit* boite = TexteCourant();
    if (!boite) return false;
    const int p = m_recherche.Suivant(boite->toPlainText());
    if (p < 0) {
        QApplication::beep();
        return false;
    }
    QTextCursor c(boite->document());
    c.setPosition(p);
    c.setPosition(p + int(m_recherche.Cherche().size()), QTextCursor::KeepAnchor);
    boite->setTextCursor(c);
    return true;
}

QString FrmCours::CheminModule(const QString& base) const
{
    const QString dossier = m_definition.local ? DossierLocal : DossierProgramme;
    for (const char* ext : {".tyy", ".rtf"}) {
        const QString c = Dossiers::CheminSansCasse(dossier, base + QString::fromLatin1(ext));
        if (QFileInfo(c).isFile()) return c;
    }
    return {};
}

void FrmCours::ChargerTitres()
{
    m_menu = Cours::MenuLecons{};
    m_menu.nombreLecons = m_definition.nombreLecons;
    const QString module = CheminModule(m_definition.lecons);
    if (module.isEmpty() || m_definition.titres.isEmpty()) return;
    const QString chemin = Dossiers::CheminSansCasse(DossierLocal, m_definition.titres);
    const QString date = Cours::DateModule(module);
    QString contenu;
    {
        QFile f(chemin);
        if (f.open(QIODevice::ReadOnly)) contenu = QString::fromUtf8(f.read(4 * 1024 * 1024));
    }
    if (!Cours::TitresAJour(contenu, date)) {
        // The lesson menu made again from the first line of each lesson of the module.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const FamilleLecons famille;
        const QString index = IndexCours(module);
        std::vector<QString> textes;
        for (int n = 1; n <= m_definition.nombreLecons; ++n) {
            bool trouve = false;
            const QString rtf = GestionRTF::LireEnteteRtf(index, module) +
                                GestionRTF::LireTexteParClef(index, module,
                                                             Cours::CleLecon(Ressources::Texte(4184), n, false), trouve) +
                                GestionRTF::FinRtf();
            textes.push_back(trouve ? GestionRTF::RtfVersTextePlain(rtf) : QString());
        }
        QApplication::restoreOverrideCursor();
        contenu = Cours::EcrireTitres(date, textes);
        QSaveFile f(chemin);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(contenu.toUtf8());
            f.commit();
        }
    }
    m_menu = Cours::LireTitres(contenu, m_definition.nombreLecons, LangueCourante == 1, Ressources::Texte(3490));
}

void FrmCours::ChoisirLecon(int index)
{
    const bool introduction = LettreCourante() == u'A';
    if (m_navigation.Choisir(index, introduction)) Afficher();
}

void FrmCours::Afficher()
{
    const int n = m_navigation.Lecon();
    m_precedente->setEnabled(m_navigation.PrecedentActif());
    m_suivante->setEnabled(m_navigation.SuivantActif());
    m_compte->setText(m_navigation.Compte());
    const QChar lettre = LettreCourante();
    const int i = kLettresCours.indexOf(lettre);
    if (i < 0 || !m_textes[size_t(i)]) return;
    QTextEdit* boite = m_textes[size_t(i)];
    m_menuLecons->setEnabled(lettre != u'A');
    if (lettre == u'A') {
        // The introduction is read once.
        if (!boite->document()->isEmpty()) return;
        QFile f(CheminModule(m_definition.intro));
        if (f.open(QIODevice::ReadOnly) && f.size() < 32 * 1024 * 1024)
            GestionRTF::RtfVersDocument(QString::fromLatin1(f.readAll()), *boite->document());
        return;
    }
    if (m_leconAffichee[size_t(i)] == n) return;
    const QString base = lettre == u'C' ? m_definition.lecons : m_definition.exercices;
    const QString cle = lettre == u'C' ? Cours::CleLecon(Ressources::Texte(4184), n, true)
                        : lettre == u'E' ? Cours::CleQuestion(n)
                                         : Cours::CleReponse(n);
    const QString module = CheminModule(base);
    m_leconAffichee[size_t(i)] = n;
    if (module.isEmpty()) {
        boite->clear();
        return;
    }
    const FamilleLecons famille;
    const QString index = IndexCours(module);
    bool trouve = false;
    const QString texte = GestionRTF::LireTexteParClef(index, module, cle, trouve);
    ++m_lectures;
    GestionRTF::RtfVersDocument(GestionRTF::LireEnteteRtf(index, module) + texte + GestionRTF::FinRtf(),
                                *boite->document());
    const int32_t titre = lettre == u'C' ? 3492 : lettre == u'E' ? 3494 : 3495;
    m_onglets->setTabToolTip(m_onglets->currentIndex(),
                             Ressources::TexteParametres(titre, {QStringLiteral("|1"), QString::number(n)}));
}

void FrmCours::Imprimer()
{
    QTextEdit* boite = TexteCourant();
    if (!boite) return;
    QPrinter imprimante;
    QPrintDialog dialogue(&imprimante, this);
    if (boite->textCursor().hasSelection()) dialogue.setOption(QAbstractPrintDialog::PrintSelection);
    if (dialogue.exec() != QDialog::Accepted) return;
    if (dialogue.printRange() == QAbstractPrintDialog::Selection) {
        QTextDocument selection;
        QTextCursor(&selection).insertFragment(boite->textCursor().selection());
        selection.print(&imprimante);
        return;
    }
    ImprimerSur(imprimante);
}

bool FrmCours::ImprimerSur(QPrinter& imprimante)
{
    QTextEdit* boite = TexteCourant();
    if (!boite) return false;
    // Margins of the lesson pages: 1600 twips left, 2000 top, 1000 right, 1200 bottom.
    const auto mm = [](double twips) { return twips / 1440.0 * 25.4; };
    imprimante.setPageMargins(QMarginsF(mm(1600), mm(2000), mm(1000), mm(1200)), QPageLayout::Millimeter);
    std::unique_ptr<QTextDocument> copie(boite->document()->clone());
    QTextCursor debut(copie.get());
    debut.movePosition(QTextCursor::Start);
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    const int onglet = m_onglets->currentIndex();
    const QString titre = windowTitle() + QStringLiteral(",  ") + m_onglets->tabText(onglet) +
                          (LettreCourante() == u'A' ? QString() : QStringLiteral(" ") + m_navigation.Compte());
    debut.insertText(titre, gras);
    debut.insertBlock();
    debut.insertBlock();
    copie->print(&imprimante);
    return true;
}
