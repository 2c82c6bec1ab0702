#include "help/forms/FrmCours.h"

#include "astro/CalculTheme.h"
#include "astro/OrbesAspects.h"
#include "astro/SondesCrochets.h"
#include "charts/LigneCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/forms/FontesApplication.h"
#include "options/ListesPoints.h"
#include "options/MemoMenu.h"
#include "options/Onglets.h"
#include "options/Options.h"
#include "predictive/RechercheDepuisCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "core/EtatCarte.h"
#include "core/MiseEnForme.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "windows/SourisCarte.h"
#include "windows/FenetresCarte.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "platform/SurfaceImage.h"
#include "shell/SequenceDemarrage.h"
#include "shell/Clavier.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/NiveauxCarte.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "help/SujetsAide.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"
#include "texts/Rtf.h"
#include "tables/ImpressionTexteRiche.h"

#include <QAction>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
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
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace {

QPointer<FrmCours> g_cours;
QPointer<FenetreSchema> g_schema;
// The tab whose text box was clicked last (the Charts tab after a card is drawn).
int g_ongletClique = 0;

const QString kLettresCours = QStringLiteral("ACFEK");
// The lessons window's number among the tab strips of the options (its remembered tab).
constexpr int16_t kDialogueCours = 7;

// A lesson's box on a black window background: its text, written in dark colours, is given a
// white page (not under start code 380, which keeps the system's colours).
void PageLisible(QTextEdit* boite)
{
    constexpr int32_t kFondFenetreSysteme = int32_t(0x80000005u);
    if (CodeDemarrage == 380 || GestionCouleurs::GetCouleurSysteme(kFondFenetreSysteme) != 0) return;
    QPalette p = boite->palette();
    p.setColor(QPalette::Base, Qt::white);
    boite->setPalette(p);
}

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
    // The window opens maximised; restored, it takes the placing given at its creation.
    g_cours->showMaximized();
    g_cours->raise();
    return g_cours;
}

FrmCours::FrmCours(int16_t type, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmCours"));
    Cours::DefinitionCours(type, CodeLangueTexte, CodeLangueTexte, DossierProgramme, m_definition);
    // The credited courses open their own help page, the other lessons the lessons window's.
    setProperty("HelpContextID", type == 392 || type == 469 ? int(type) : 4160);
    if (m_definition.texteLegende)
        setWindowTitle(
            Ressources::TexteParametres(m_definition.texteLegende, {QStringLiteral("|1"), QString()}).trimmed());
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
    // The family resemblances go from planet to planet, the other sets from lesson to lesson.
    const bool planetes = type == 454;
    m_menuLecons = m_barre->addMenu(Ressources::Texte(planetes ? 1850 : 3491));
    m_precedente = m_menuLecons->addAction(Ressources::Texte(planetes ? 4199 : 4197));
    m_precedente->setShortcut(QKeySequence(QStringLiteral("F4")));
    connect(m_precedente, &QAction::triggered, this, [this] { ChoisirLecon(0); });
    m_suivante = m_menuLecons->addAction(Ressources::Texte(planetes ? 4200 : 4198));
    m_suivante->setShortcut(QKeySequence(QStringLiteral("F5")));
    connect(m_suivante, &QAction::triggered, this, [this] { ChoisirLecon(1); });
    m_menuLecons->addSeparator();

    m_cadre = new QGroupBox(this);
    m_cadre->setObjectName(QStringLiteral("CadCours"));
    m_onglets = new QTabWidget(m_cadre);
    for (QChar lettre : m_definition.onglets) {
        const int i = kLettresCours.indexOf(lettre);
        if (i < 0) continue;
        if (lettre == u'F') {
            // The Charts tab: the lesson picture where the cards are drawn.
            m_imageFiche = new QLabel(m_onglets);
            m_imageFiche->setObjectName(QStringLiteral("PicFiches"));
            m_imageFiche->setAlignment(Qt::AlignCenter);
            m_imageFiche->setMinimumSize(200, 200);
            m_imageFiche->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            m_imageFiche->setMouseTracking(true);
            m_imageFiche->installEventFilter(this);
            m_onglets->addTab(m_imageFiche, SansEsperluetteCours(Ressources::Texte(3525)));
            m_lettres.push_back(lettre);
            continue;
        }
        auto* texte = new QTextEdit(m_onglets);
        texte->viewport()->installEventFilter(this);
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
    // The lesson bar: "Next Lesson:" (or "Next planet"), the lesson scroll bar and its count.
    m_cadreLecon = new QGroupBox(this);
    m_cadreLecon->setObjectName(QStringLiteral("CadLecon"));
    auto* ligneLecon = new QHBoxLayout(m_cadreLecon);
    m_libelleLecon = new QLabel(planetes ? Ressources::TexteMenu(4200, 0) : Ressources::Texte(3498), m_cadreLecon);
    m_libelleLecon->setObjectName(QStringLiteral("LibLecon"));
    m_barreLecon = new QScrollBar(Qt::Horizontal, m_cadreLecon);
    m_barreLecon->setObjectName(QStringLiteral("HScrLecon"));
    m_barreLecon->setMinimumWidth(160);
    m_compte = new QLabel(m_cadreLecon);
    m_compte->setObjectName(QStringLiteral("LibNumLecon"));
    ligneLecon->addWidget(m_libelleLecon);
    ligneLecon->addWidget(m_barreLecon, 1);
    ligneLecon->addWidget(m_compte);
    connect(m_barreLecon, &QScrollBar::valueChanged, this, [this](int v) {
        if (v != m_navigation.Lecon()) ChoisirLecon(2 + v);
    });
    // The card bar (shown on the Charts tab): "Next Natal Chart:", the card scroll bar and its count.
    auto* barreFiches = new QWidget(this);
    barreFiches->setObjectName(QStringLiteral("CadTheme"));
    auto* ligneFiches = new QHBoxLayout(barreFiches);
    ligneFiches->setContentsMargins(0, 0, 0, 0);
    m_libelleFiches = new QLabel(barreFiches);
    m_barreFiches = new QScrollBar(Qt::Horizontal, barreFiches);
    m_barreFiches->setObjectName(QStringLiteral("HScrTheme"));
    m_barreFiches->setRange(1, 1);
    m_compteFiches = new QLabel(barreFiches);
    ligneFiches->addWidget(m_libelleFiches);
    ligneFiches->addWidget(m_barreFiches, 1);
    ligneFiches->addWidget(m_compteFiches);
    barreFiches->setVisible(false);
    connect(m_barreFiches, &QScrollBar::valueChanged, this, [this](int v) {
        if (m_majFiche || v == m_ficheCourante) return;
        AfficherFiche(QString::number(v));
    });
    m_menuFiches = m_barre->addMenu(SansEsperluetteCours(Ressources::Texte(2426)));
    m_menuFiches->menuAction()->setVisible(false);
    auto* disposition = new QVBoxLayout(this);
    disposition->setMenuBar(m_barre);
    auto* dispositionCadre = new QVBoxLayout(m_cadre);
    dispositionCadre->addWidget(m_onglets);
    m_legendesCadres.assign(size_t(m_onglets->count()), QString());
    for (int t = 0; t < m_onglets->count(); ++t) DefinirLegendeCadre(t, QString());
    disposition->addWidget(m_cadre, 1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(barreFiches, 1);
    bas->addStretch();
    bas->addWidget(m_cadreLecon);
    disposition->addLayout(bas);
    connect(m_onglets, &QTabWidget::currentChanged, this, [this, barreFiches] {
        const QChar l = LettreCourante();
        barreFiches->setVisible(l == u'F');
        m_cadreLecon->setVisible(l != u'A' && l != u'F');
        m_menuFiches->setEnabled(l != u'A');
    });
    connect(m_onglets, &QTabWidget::currentChanged, this, [this](int t) {
        if (t >= 0 && size_t(t) < m_legendesCadres.size()) m_cadre->setTitle(m_legendesCadres[size_t(t)]);
    });
    connect(m_onglets, &QTabWidget::currentChanged, this, [this] { Afficher(); });

    ChargerTitres();
    for (const Cours::ArticleLecon& a : m_menu.articles) {
        const int place = a.place;
        connect(m_menuLecons->addAction(a.legende), &QAction::triggered, this,
                [this, place] { ChoisirLecon(2 + place); });
    }
    m_navigation = Cours::Navigation(m_menu.nombreLecons);
    m_barreLecon->setRange(1, m_navigation.Nombre());
    // The tab shown last in a lessons window comes back (the first tab when this set has none of
    // that letter), and the tab chosen is remembered with the options.
    QString lettres;
    for (QChar l : m_lettres) lettres += l;
    TABS::DefinirOnglets(kDialogueCours, lettres);
    m_onglets->setCurrentIndex(OngletCourant[size_t(kDialogueCours)] - 1);
    connect(m_onglets, &QTabWidget::currentChanged, this, [this] {
        if (!LettreCourante().isNull())
            OptInt2[TABS::SlotMemoireOnglet(kDialogueCours)] = static_cast<int16_t>(LettreCourante().unicode());
    });
    m_cadreLecon->setVisible(LettreCourante() != u'A' && LettreCourante() != u'F');
    ChargerFiches();
    GestionFontes::AppliquerTailleEcran(this);
    // Restored, the window is nearly the screen's width and 0.6 of its height, centred across and
    // a little above the middle.
    if (const QScreen* ecran = screen()) {
        const QRect e = ecran->geometry();
        const int l = int(0.95 * e.width()), h = int(0.6 * e.height());
        setGeometry(e.left() + (e.width() - l) / 2, e.top() + int(0.35 * (e.height() - h)), l, h);
    } else {
        resize(900, 640);
    }
    // The family resemblances open on the first chart compared.
    if (m_definition.type == 454 && !m_fiches.empty()) {
        m_majFiche = true;
        AfficherFiche(QStringLiteral("1"));
        m_majFiche = false;
    }
    Afficher();
}

FrmCours::~FrmCours()
{
    if (Surfaces.cours == m_surfaceFiche.get()) Surfaces.cours = nullptr;
    RendreEtatFenetreCarte();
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
    if (m_definition.type == 454) {
        // One "lesson" a chart point the findings were made for (the points chosen for the
        // natal chart), named after the point.
        for (int16_t p = 0; p < 47; ++p)
            if (FC::PointSelectionne(false, 0, p, 1))
                m_menu.articles.push_back({int(m_menu.articles.size()) + 1, GestionOptions::NomPoint(p)});
        m_menu.nombreLecons = int(m_menu.articles.size());
        return;
    }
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
        // The busy window tells how far the lessons were read, in per cent.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const FamilleLecons famille;
        const QString index = IndexCours(module);
        const QString legende = Ressources::Texte(3505);
        if (ServicesDialogues.AfficherAttente) ServicesDialogues.AfficherAttente(legende, QString(), 0.0);
        std::vector<QString> textes;
        const int nombre = m_definition.nombreLecons;
        for (int n = 1; n <= nombre; ++n) {
            if (ServicesDialogues.AfficherAttente)
                ServicesDialogues.AfficherAttente(legende, QString::number(std::lround(n * 100.0 / nombre)) + u'%',
                                                  double(n) / nombre);
            bool trouve = false;
            const QString rtf = GestionRTF::LireEnteteRtf(index, module) +
                                GestionRTF::LireTexteParClef(
                                    index, module, Cours::CleLecon(Ressources::Texte(4184), n, false), trouve) +
                                GestionRTF::FinRtf();
            textes.push_back(trouve ? GestionRTF::RtfVersTextePlain(rtf) : QString());
        }
        if (ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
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
    {
        const QSignalBlocker bloque(m_barreLecon);
        m_barreLecon->setValue(n);
    }
    const QChar lettre = LettreCourante();
    m_menuLecons->setEnabled(lettre != u'A' && lettre != u'F');
    const int i = kLettresCours.indexOf(lettre);
    if (i < 0 || !m_textes[size_t(i)]) return;
    QTextEdit* boite = m_textes[size_t(i)];
    if (lettre == u'A') {
        // The introduction is read once.
        if (!boite->document()->isEmpty()) return;
        DefinirLegendeCadre(m_onglets->currentIndex(), m_definition.type == 454 ? QString() : Ressources::Texte(3503));
        QFile f(CheminModule(m_definition.intro));
        if (f.open(QIODevice::ReadOnly) && f.size() < 32 * 1024 * 1024) {
            PageLisible(boite);
            GestionRTF::RtfVersDocument(QString::fromLatin1(f.readAll()), *boite->document());
        }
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
    PageLisible(boite);
    GestionRTF::RtfVersDocument(GestionRTF::LireEnteteRtf(index, module) + texte + GestionRTF::FinRtf(),
                                *boite->document());
    const int32_t titre = lettre == u'C' ? 3492 : lettre == u'E' ? 3494 : 3495;
    QString libelle = Ressources::TexteParametres(titre, {QStringLiteral("|1"), QString::number(n)});
    // A planet of the family resemblances is named as its menu item.
    if (m_definition.type == 454 && lettre == u'C' && n >= 1 && size_t(n) <= m_menu.articles.size())
        libelle = m_menu.articles[size_t(n - 1)].legende;
    if (!InfoBullesMasquees) m_onglets->setTabToolTip(m_onglets->currentIndex(), libelle);
    DefinirLegendeCadre(m_onglets->currentIndex(), libelle);
}

void FrmCours::DefinirLegendeCadre(int onglet, const QString& libelle)
{
    if (onglet < 0 || size_t(onglet) >= m_legendesCadres.size()) return;
    const int32_t serie = Cours::TexteTitreSerie(m_definition.type);
    QString legende = serie ? Ressources::Texte(serie) : QString();
    if (!libelle.isEmpty()) legende += (legende.isEmpty() ? QString() : QStringLiteral(",  ")) + libelle;
    m_legendesCadres[size_t(onglet)] = legende;
    if (onglet == m_onglets->currentIndex()) m_cadre->setTitle(legende);
}

void FrmCours::Imprimer()
{
    // A text tab prints its text, the Charts tab its card.
    QTextEdit* boite = TexteCourant();
    if (!boite && LettreCourante() != u'F') return;
    QPrinter imprimante;
    QPrintDialog dialogue(&imprimante, this);
    // With words selected, the dialog proposes to print them alone.
    if (boite && boite->textCursor().hasSelection()) {
        dialogue.setOption(QAbstractPrintDialog::PrintSelection);
        dialogue.setPrintRange(QAbstractPrintDialog::Selection);
    }
    DialogueAnnule = false;
    if (dialogue.exec() != QDialog::Accepted) {
        DialogueAnnule = true;
        return;
    }
    if (boite && dialogue.printRange() == QAbstractPrintDialog::Selection) {
        QTextDocument selection;
        QTextCursor(&selection).insertFragment(boite->textCursor().selection());
        selection.print(&imprimante);
        DialogueAnnule = true;
        return;
    }
    ImprimerSur(imprimante);
}

bool FrmCours::ImprimerSur(QPrinter& imprimante)
{
    // Margins of the lesson pages: 1600 twips left, 2000 top, 1000 right, 1200 bottom.
    if (LettreCourante() == u'F') {
        const auto mm = [](double twips) { return twips / 1440.0 * 25.4; };
        imprimante.setPageMargins(QMarginsF(mm(1600), mm(2000), mm(1000), mm(1200)), QPageLayout::Millimeter);
        // The Charts tab prints the card drawn last; nothing before a card was drawn.
        if (!m_surfaceFiche || m_ficheCourante < 1) return false;
        QPainter peintre(&imprimante);
        const QRectF page = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
        const QImage& image = m_surfaceFiche->Image();
        const double echelle = std::min(page.width() / image.width(), page.height() / image.height());
        const QSizeF taille(image.width() * echelle, image.height() * echelle);
        peintre.drawImage(QRectF(QPointF((page.width() - taille.width()) / 2, 0), taille), image);
        return true;
    }
    QTextEdit* boite = TexteCourant();
    if (!boite) return false;
    // The text through the page printer, each page headed by the title (the caption of the tab's
    // frame) and its number, then the diagrams the text names in bold on pages numbered on.
    QPainter peintre(&imprimante);
    if (!peintre.isActive()) return false;
    ImpressionTexteRiche::Demande demande;
    demande.titre = m_cadre->title().trimmed();
    if (demande.titre.isEmpty()) {
        // A set without a series caption: the window's caption and the tab's name.
        const int onglet = m_onglets->currentIndex();
        demande.titre = windowTitle() + QStringLiteral(",  ") + m_onglets->tabText(onglet) +
                        (LettreCourante() == u'A' ? QString() : QStringLiteral(" ") + m_navigation.Compte());
    }
    demande.marges = {1600, 2000, 1000, 1200};
    demande.dossierTemp = DossierTemp;
    demande.dossierProgramme = DossierProgramme;
    std::unique_ptr<QTextDocument> copie(boite->document()->clone());
    const int pages = ImpressionTexteRiche::Imprimer(peintre, imprimante, *copie, demande);
    // The printer refused a page (the job cancelled there): no diagrams after it.
    if (pages == 0 && DialogueAnnule) return false;
    ImprimerSchemas(peintre, imprimante, boite, ImpressionTexteRiche::Geometrie(imprimante, demande.marges), pages);
    return true;
}

void FrmCours::ImprimerSchemas(QPainter& peintre, QPrinter& imprimante, QTextEdit* boite,
                               const ImpressionTexteRiche::GeometriePage& geometrie, int pages)
{
    const QRectF zone = geometrie.zoneTexte;
    const double bas = zone.bottom();
    double y = bas;  // the first diagram starts a new page
    QFont police = boite->document()->defaultFont();
    const QFontMetricsF mesure(police, &imprimante);
    const double th = mesure.height();
    const QString plain = boite->toPlainText();
    int apres = 0;
    for (int p : Cours::PositionsMotsSchema(plain)) {
        if (p < apres) continue;
        // The bold run around the diagram word gives its title; a word not in bold is no link.
        const int a = LimiteGras(boite, p + 1, +1);
        const int c = a > 0 ? LimiteGras(boite, p + 1, -1) : -1;
        if (!(0 < c && c < a)) continue;
        const QString titre = Cours::NettoyerMotGras(plain.mid(c, a - c + 1));
        apres = p + int(titre.size());
        if (titre.contains(u'=')) continue;  // a cross-reference, not a diagram
        const QString chemin = CheminSchema(Cours::NomSchema(titre));
        if (chemin.isEmpty()) {
            Messages::Afficher(Ressources::Texte(1574), Cours::NomSchema(titre) + QStringLiteral(".Bmp"));
            continue;
        }
        const QImage image(chemin);
        if (image.isNull()) continue;
        // A quarter of the picture's size in twips (15 twips a pixel), in printer pixels.
        const double parTwip = imprimante.resolution() / 1440.0;
        const double w = 0.25 * image.width() * 15 * parTwip, h = 0.25 * image.height() * 15 * parTwip;
        if (y > bas - (2 * th + h)) {
            // A new page with its heading and its number, counted on from the text's pages.
            imprimante.newPage();
            ImpressionTexteRiche::DessinerEnTete(peintre, imprimante, geometrie, QString(), ++pages);
            y = zone.top();
        }
        // The diagram's title on the current line, the picture two lines below it.
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        peintre.drawText(QRectF(zone.left(), y, zone.width(), th), Qt::AlignLeft | Qt::AlignVCenter, titre);
        y += 2 * th;
        peintre.drawImage(QRectF(zone.left() + 0.55 * (zone.width() - w), y, w, h), image);
        y += h + 4 * th;
    }
}

// ---- Chart cards -------------------------------------------------------------------------------

void FrmCours::ChargerFiches()
{
    // The Telmane course draws its cards from its chart file, the family resemblances from the
    // file the statistics wrote; the other sets have none.
    if (m_definition.type == 392)
        m_cheminFiches =
            Dossiers::CheminSansCasse(DossierProgramme, Ressources::Texte(7940).trimmed() + QStringLiteral(".gam"));
    else if (m_definition.type == 454)
        m_cheminFiches = Dossiers::CheminSansCasse(DossierLocal, QStringLiteral("Concordances.gam"));
    if (m_cheminFiches.isEmpty()) return;
    QFile f(m_cheminFiches);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 16 * 1024 * 1024) return;
    m_fiches = Cours::LireFiches(Cp1252::Decoder(f.readAll()));
    if (m_fiches.empty()) return;
    if (m_definition.type == 392) {
        m_menuFiches->menuAction()->setVisible(true);
        for (size_t k = 0; k < m_fiches.size(); ++k) {
            const int numero = int(k) + 1;
            QAction* a = m_menuFiches->addAction(Cours::LegendeFiche(numero, m_fiches[k].nom));
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, numero] {
                if (LettreCourante() == u'A') return;
                AfficherFiche(QString::number(numero));
            });
        }
    }
    const QSignalBlocker bloque(m_barreFiches);
    m_barreFiches->setRange(1, int(m_fiches.size()));
    m_barreFiches->setValue(1);
    m_libelleFiches->setText(SansEsperluetteCours(Ressources::Texte(2444)) + SeparateurDeuxPoints);
    m_compteFiches->setText(QStringLiteral("1-%1").arg(m_fiches.size()));
}

QSizeF FrmCours::TailleImageFiche() const
{
    return m_surfaceFiche ? QSizeF(m_surfaceFiche->Image().size()) : QSizeF();
}

bool FrmCours::AfficherFiche(const QString& cle)
{
    const int nombre = int(m_fiches.size());
    const Cours::CleFiche c = Cours::LireCleFiche(cle);
    int numero = c.numero;
    int annee = m_anneeFiche;
    if (!c.parNumero) {
        annee = c.annee;
        numero = Cours::NumeroFiche(m_fiches, c.nom);
        if (numero == 0) numero = nombre + 1;
        m_anneeFiche = annee;
    }
    if (numero < 1 || numero > nombre) return false;
    {
        const QSignalBlocker bloque(m_barreFiches);
        m_barreFiches->setValue(numero);
    }
    m_compteFiches->setText(QStringLiteral("%1/%2").arg(numero).arg(nombre));
    if (!QFileInfo(m_cheminFiches).isFile()) return false;
    const int onglet = int(std::find(m_lettres.begin(), m_lettres.end(), QChar(u'F')) - m_lettres.begin());
    if (onglet < int(m_lettres.size())) m_onglets->setCurrentIndex(onglet);
    // The chart window's state is saved before the card's line takes slot 0 (unless the slots
    // already hold the lesson picture's chart): the drawing gives it back afterwards.
    if (!DossierTemp.isEmpty() && ModeAffichage != 12) AS::SauverChargerSession(0, false);
    bool erreur = false;
    SA::ChargerLigneCarte(true, 0, m_fiches[size_t(numero - 1)].ligne, erreur);
    const bool trace = !erreur && TracerFiche(annee == 0 ? 78 : 405, annee);
    if (erreur && !DossierTemp.isEmpty() && ModeAffichage != 12) AS::SauverChargerSession(0, true);
    const QString nom = m_fiches[size_t(numero - 1)].nom;
    const QString nomJoint = TI::JoindreNomPrenom(nom.section(u'*', 0, 0), nom.section(u'*', 1));
    if (onglet < int(m_lettres.size())) {
        if (!InfoBullesMasquees) m_onglets->setTabToolTip(onglet, nomJoint);
        // The card's name in the frame's caption, with the menu of cards.
        if (m_menuFiches->menuAction()->isVisible()) DefinirLegendeCadre(onglet, nomJoint + u' ');
    }
    if (m_menuFiches->menuAction()->isVisible()) {
        std::vector<QString> legendes;
        const QList<QAction*> articles = m_menuFiches->actions();
        for (int k = 0; k < articles.size(); ++k) {
            articles[k]->setChecked(k + 1 == numero);
            legendes.push_back(articles[k]->text());
        }
        // The card bar's tip names the cards around it, unless contextual information is off.
        if (!InfoBullesMasquees) {
            const QString bulle = Cours::InfoBulleFiche(legendes, numero);
            m_barreFiches->setToolTip(bulle);
            m_libelleFiches->setToolTip(bulle);
            m_compteFiches->setToolTip(bulle);
        }
    }
    m_ficheCourante = numero;
    return trace;
}

bool FrmCours::TracerFiche(int16_t commande, int annee)
{
    if (commande != 0) {
        m_commandeTracee = commande;
        m_anneeTracee = annee;
    }
    const QSize taille = m_imageFiche && m_imageFiche->width() > 200 ? m_imageFiche->size() : QSize(800, 800);
    const int cote = std::max(200, std::min(taille.width(), taille.height()));
    if (!m_surfaceFiche || m_surfaceFiche->Image().size() != QSize(cote, cote))
        m_surfaceFiche = std::make_unique<SurfaceImage>(QSize(cote, cote));
    // The chart windows keep their own chart: their state is restored after the card's drawing,
    // and the options the drawing changes are put back as they were
    const int16_t modeAvant = ModeAffichage;
    // (saved by the caller before the card's line was loaded).
    const bool sauver = !DossierTemp.isEmpty() && modeAvant != 12;
    const auto commandes =
        std::array<int16_t, 4>{CommandeCourante, CommandeCarte, CommandePrecedente, CommandeSecondaire};
    const auto optInt = OptInt;
    const auto optInt2 = OptInt2;
    const auto optStr = OptStr;
    const auto jours = JourJulienSlot;
    const auto calendriers = CalendrierSlot;
    const int16_t sortie = SortieRecherche;
    // The chart windows' click zones are theirs: the card's drawing leaves its own apart.
    const auto zonesFenetres = std::make_unique<Visual::ZonesClicType>(Visual::ZonesClic);
    OptInt[6] = 0;  // tropical
    AS::ReinitNiveaux();
    Surfaces.cours = m_surfaceFiche.get();
    ModeAffichage = 12;
    m_surfaceFiche->SetBackColor(0xFFFFFF);
    m_surfaceFiche->Cls();
    if (m_commandeTracee == 405) {
        // The transits calendar of the year over the card's chart: a search of the transits of the
        // ten planets to the natal points over twelve months from 1 January, drawn as the graph of
        // dates on the lesson picture.
        CommandeCarte = CommandeCourante = 78;
        ASTHEME::CalculerThemeCommande(78, 0);
        int16_t calendrier = CalendrierSlot[0];
        CalendrierSlot[1] = calendrier;
        JourJulienSlot[1] = GestionDate::JourJ2000(calendrier, 1, 1, float(m_anneeTracee));
        SortieRecherche = 4;
        const int16_t paire = ASP::GetTypePaireThemes(0, 2);
        TT::BasculerOptionsTexte(paire, true);
        GestionOptions::InitListeAspectsDefaut(34);
        GestionOptions::EffacerChainePoints(10);
        QString points = OptStr[10].leftJustified(47, u'0');
        for (int i = 0; i < 10; ++i) points[i] = u'2';
        OptStr[10] = points;
        QString transits = OptStr[12].leftJustified(10, u'0');
        for (int i = 0; i < 10; ++i) transits[i] = i < 4 ? u'9' : u'2';
        OptStr[12] = transits;
        OptInt2[55] = 12;
        CalendrierSlot[2] = CalendrierSlot[1];
        JourJulienSlot[2] = JourJulienSlot[1] + OptInt2[55] / 12.0 * 365.24219647 + 1;
        CommandeCarte = CommandeCourante = 405;
        // The graph fills the lesson picture, which has no offset of its own.
        const PaireSimple decalage = DecalageEcran;
        DecalageEcran = PaireSimple{};
        m_surfaceFiche->Scale(0, 0, 1000, 1000);
        D2::PreselectionnerRecherche(OptStr[30], QStringLiteral("0"));
        const auto& recherche = Symboliques::ServicesStatistiquesInstalles();
        if (recherche.RechercherDates) recherche.RechercherDates();
        if (FC::TestInterruption() && ServicesDispatch.AfficherResultatsDates)
            ServicesDispatch.AfficherResultatsDates();
        TT::BasculerOptionsTexte(paire, false);
        DecalageEcran = decalage;
        m_longitudesFiche.assign(LongitudePoint[0].begin(), LongitudePoint[0].end());
    } else {
        CommandeCarte = CommandeCourante = 78;
        // Level 0 holds the natal chart of entry slot 0: the mouse finds its points there.
        CommandesNiveaux[0] = 78;
        SaisiesNiveaux[0] = 0;
        // The lesson picture prepared as a chart picture (its scale centred on the chart), then
        // the chart set a little higher in it: the top of the scale times 0.85.
        if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(false);
        m_surfaceFiche->SetScaleTop(m_surfaceFiche->ScaleTop() * 0.85f);
        GestionOptions::ChoisirTypeAffichage(78, OptInt[29]);
        GestionOptions::ReinitMaisonsCartes();
        CarteCalculee = false;
        AS::CalculerTracer(true);
        if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
        m_longitudesFiche.assign(LongitudePoint[0].begin(), LongitudePoint[0].end());
    }
    // The lesson picture's own state (its chart and the options it was drawn with), loaded back
    // by the mouse on the picture.
    if (!DossierTemp.isEmpty()) AS::SauverChargerSession(0, false);
    m_zonesFiche = std::make_unique<Visual::ZonesClicType>(Visual::ZonesClic);
    Visual::ZonesClic = *zonesFenetres;
    OptInt = optInt;
    OptInt2 = optInt2;
    OptStr = optStr;
    JourJulienSlot = jours;
    CalendrierSlot = calendriers;
    SortieRecherche = sortie;
    ModeAffichage = modeAvant;
    Surfaces.cours = nullptr;
    CommandeCourante = commandes[0];
    CommandeCarte = commandes[1];
    CommandePrecedente = commandes[2];
    CommandeSecondaire = commandes[3];
    if (sauver) AS::SauverChargerSession(0, true);
    g_ongletClique = int(std::find(m_lettres.begin(), m_lettres.end(), QChar(u'F')) - m_lettres.begin());
    if (m_imageFiche) m_imageFiche->setPixmap(QPixmap::fromImage(m_surfaceFiche->Image()));
    return true;
}

// ---- Bold words and diagrams --------------------------------------------------------------------

namespace {

// The character at a position of a text box is bold (a paragraph end is not a character).
bool CaractereGras(const QTextDocument& d, int p)
{
    if (p < 0 || p >= d.characterCount() - 1) return false;
    const QChar c = d.characterAt(p);
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) return false;
    QTextCursor curseur(const_cast<QTextDocument*>(&d));
    curseur.setPosition(p);
    curseur.setPosition(p + 1, QTextCursor::KeepAnchor);
    return curseur.charFormat().fontWeight() >= QFont::Bold;
}

}  // namespace

int FrmCours::LimiteGras(const QTextEdit* boite, int debut, int pas)
{
    const QTextDocument& d = *boite->document();
    int p = debut, resultat = -1;
    while (p > 0 && CaractereGras(d, p)) {
        p += pas;
        if (!CaractereGras(d, p)) break;
        resultat = p;
    }
    return resultat;
}

QString FrmCours::CheminSchema(const QString& base)
{
    // A picture of the course's folders only: a name that would lead elsewhere is none.
    if (base.isEmpty() || base.contains(u'/') || base.contains(u'\\') || base.contains(QStringLiteral(".."))) return {};
    const QString nom = base + QStringLiteral(".Bmp");
    for (const QString& dossier :
         {DossierProgramme,
          Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Files9")) + QStringLiteral("/FilesTlm")}) {
        const QString c = Dossiers::CheminSansCasse(dossier, nom);
        if (QFileInfo(c).isFile()) return c;
        const QString d = Dossiers::CheminSansCasse(Dossiers::TerminerParBarre(dossier), nom);
        if (QFileInfo(d).isFile()) return d;
    }
    return {};
}

QString FrmCours::ActiverMotGras(QTextEdit* boite)
{
    if (!boite) return {};
    const QTextCursor avant = boite->textCursor();
    const int debut = avant.selectionStart();
    const int a = LimiteGras(boite, debut, +1);
    if (a <= 0) return {};
    const int c = LimiteGras(boite, debut, -1);
    if (!(0 < c && c < a)) return {};
    QTextCursor mot(boite->document());
    mot.setPosition(c);
    mot.setPosition(a + 1, QTextCursor::KeepAnchor);
    boite->setTextCursor(mot);
    QString texte = Cours::NettoyerMotGras(mot.selectedText());
    g_ongletClique = m_onglets->currentIndex();
    const QString schema = Cours::NomSchema(texte);
    if (!schema.isEmpty()) {
        const QString chemin = CheminSchema(schema);
        if (chemin.isEmpty()) {
            Messages::Afficher(Ressources::Texte(1574), schema + QStringLiteral(".Bmp"));
            return {};
        }
        FenetreSchema::Afficher(chemin, texte);
        return texte;
    }
    m_majFiche = true;
    AfficherFiche(texte);
    m_majFiche = false;
    return texte;
}

// ---- The mouse on the lesson picture --------------------------------------------------------------

namespace {

int16_t BoutonFiche(Qt::MouseButton b) {
    return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}

int16_t BoutonsTenusFiche(Qt::MouseButtons b)
{
    return int16_t((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0));
}

}  // namespace

void FrmCours::PasserModeLecon()
{
    if (DossierTemp.isEmpty()) return;
    // The chart window's state is saved first, unless the slots already hold the lesson's.
    if (ModeAffichage != 12) AS::SauverChargerSession(0, false);
    ModeAffichage = 12;
    if (SauvegardeLecon[1]) AS::SauverChargerSession(0, true);
}

void FrmCours::RendreEtatFenetreCarte()
{
    // The chart slots go back to the chart window whose state was saved before the lesson's
    // chart was loaded into them.
    if (!SauvegardeLecon[0] || DossierTemp.isEmpty()) return;
    const int16_t mode = ModeAffichage;
    if (mode == 12) ModeAffichage = 0;
    AS::SauverChargerSession(0, true);
    if (mode != 12) ModeAffichage = mode;
}

void FrmCours::SourisFiche(int evenement, Qt::MouseButton bouton, Qt::MouseButtons boutons, Qt::KeyboardModifiers mod,
                           QPointF pixels)
{
    // Nothing is drawn before the first card, and no lesson chart is in the state files without
    // a temp folder; the transits calendar of a card is a graph of dates, with no chart state of
    // its own to load.
    if (!m_surfaceFiche || !m_zonesFiche || m_ficheCourante < 0 || m_commandeTracee != 78 || DossierTemp.isEmpty())
        return;
    if (Visual::ScriptEnCours) return;
    if (evenement == 2) ModeAffichage = 12;
    else PasserModeLecon();
    if (!SauvegardeLecon[0]) return;
    // The picture is centred in its label: the surface's pixels start at the picture's corner.
    const QPixmap image = m_imageFiche->pixmap();
    const QPointF coin((m_imageFiche->width() - image.width()) / 2.0, (m_imageFiche->height() - image.height()) / 2.0);
    const QPointF u = m_surfaceFiche->DepuisPixels(pixels - coin);
    // The lesson picture's click zones stand in for the chart windows' for the time of the event.
    const auto zonesFenetres = std::make_unique<Visual::ZonesClicType>(Visual::ZonesClic);
    Visual::ZonesClic = *m_zonesFiche;
    SurfaceDessin* surfaceAvant = Surfaces.cours;
    Surfaces.cours = m_surfaceFiche.get();
    // The description shown last, and a mark telling whether the event showed one (a small move
    // keeps the tooltip as it is).
    const QString bulleAvant = Visual::InfoBulleCourante;
    const QString inchangee(QChar(0xFFFF));
    Visual::InfoBulleCourante = inchangee;
    const int16_t commande = CommandeCourante;
    CommandeCourante = CommandeFenetre;
    const float x = float(u.x()), y = float(u.y());
    const int16_t maj = AS::CodeModifieurs(mod);
    switch (evenement) {
    case 0: Visual::SourisEnfoncee(*m_surfaceFiche, 0, BoutonFiche(bouton), maj, x, y); break;
    case 1: Visual::SourisDeplacee(*m_surfaceFiche, 0, BoutonsTenusFiche(boutons), maj, x, y); break;
    default: Visual::SourisRelachee(*m_surfaceFiche, 0, BoutonFiche(bouton), maj, x, y); break;
    }
    CommandeCourante = commande;
    *m_zonesFiche = Visual::ZonesClic;
    Visual::ZonesClic = *zonesFenetres;
    Surfaces.cours = surfaceAvant;
    if (Visual::InfoBulleCourante == inchangee) Visual::InfoBulleCourante = bulleAvant;
    else m_imageFiche->setToolTip(Visual::InfoBulleCourante);
    // What the event drew (a point's aspects, a turned dial) shows on the picture.
    m_imageFiche->setPixmap(QPixmap::fromImage(m_surfaceFiche->Image()));
}

void FrmCours::changeEvent(QEvent* evenement)
{
    // Leaving the lessons window gives the chart slots back to the chart window.
    if (evenement->type() == QEvent::ActivationChange && !isActiveWindow()) RendreEtatFenetreCarte();
    QWidget::changeEvent(evenement);
}

bool FrmCours::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_imageFiche && m_imageFiche) {
        const auto t = evenement->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) {
            const auto* souris = static_cast<QMouseEvent*>(evenement);
            SourisFiche(t == QEvent::MouseButtonPress ? 0 : t == QEvent::MouseMove ? 1 : 2, souris->button(),
                        souris->buttons(), souris->modifiers(), souris->position());
        }
    }
    if (evenement->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::RightButton) {
        // The right button puts the text selected in the box into the lesson bar's caption.
        for (QTextEdit* boite : m_textes)
            if (boite && objet == boite->viewport()) m_cadreLecon->setTitle(boite->textCursor().selectedText());
    }
    if (evenement->type() == QEvent::MouseButtonRelease) {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        for (QTextEdit* boite : m_textes)
            if (boite && objet == boite->viewport() && souris->button() == Qt::LeftButton &&
                !boite->textCursor().hasSelection()) {
                // The caret is placed by the click itself: the bold word is looked at afterwards.
                QPointer<QTextEdit> garde(boite);
                QTimer::singleShot(0, this, [this, garde] {
                    if (garde) ActiverMotGras(garde);
                });
            }
    } else if (evenement->type() == QEvent::MouseButtonDblClick && objet == m_imageFiche) {
        // Back to the tab whose text was clicked last.
        if (g_ongletClique >= 0 && g_ongletClique < m_onglets->count()) m_onglets->setCurrentIndex(g_ongletClique);
    }
    return QWidget::eventFilter(objet, evenement);
}

// ---- The picture window of a diagram ------------------------------------------------------------

FenetreSchema::FenetreSchema() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("FrmBMP"));
    setAttribute(Qt::WA_DeleteOnClose);
}

FenetreSchema* FenetreSchema::Ouverte()
{
    return g_schema;
}

FenetreSchema* FenetreSchema::Afficher(const QString& chemin, const QString& legende)
{
    QImage image(chemin);
    if (image.isNull()) {
        Messages::Afficher(Ressources::Texte(1574), QFileInfo(chemin).fileName());
        return nullptr;
    }
    if (!g_schema) g_schema = new FenetreSchema;
    g_schema->m_chemin = chemin;
    g_schema->m_image = image;
    g_schema->setWindowTitle(legende);
    if (!(g_schema->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        // 95 % of the screen's height, the width in the picture's proportions.
        const QRect ecran = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                             : QRect(0, 0, 1280, 900);
        const int h = int(0.95 * ecran.height());
        const int l = std::max(100, (h - 27) * image.width() / std::max(1, image.height()));
        g_schema->resize(l, h);
        g_schema->move(ecran.center() - QPoint(l / 2, h / 2));
    }
    g_schema->show();
    g_schema->raise();
    g_schema->update();
    return g_schema;
}

void FenetreSchema::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(rect(), m_image);
}

void FenetreSchema::mouseDoubleClickEvent(QMouseEvent*)
{
    if (FrmCours* f = FrmCours::Ouvert()) {
        f->show();
        f->raise();
        f->activateWindow();
        if (g_ongletClique >= 0 && g_ongletClique < f->Onglets()->count())
            f->Onglets()->setCurrentIndex(g_ongletClique);
    }
}
