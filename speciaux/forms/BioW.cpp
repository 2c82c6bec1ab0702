/*
 * Shows the modeless biorhythm window: it takes a birth date, a start date and a length in days,
 * and displays the resulting curve and period texts. The constructor builds the boxes and fills
 * them from the charts in memory; CmdOk_Click reads them, has Biorythmes calculate, and hands the
 * result to EcrireTexte. That method generates an RTF text from the language's module, keeps it in
 * m_rtf for WordPad and loads it into TxtLib, from which printing and copying work. Ticking a box
 * calls Modifie, which closes printing and WordPad until the next successful calculation.
 */
#include "speciaux/forms/BioW.h"

#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "core/LangueTextes.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "texts/DocumentTexte.h"
#include "texts/GenerationRtf.h"
#include "texts/ModulesTexte.h"
#include "texts/Rtf.h"
#include "core/Cp1252.h"

#include "core/EtatCarte.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "tables/ImpressionTexteRiche.h"
#include "drawing/Titres.h"
#include "texts/SauvegardeTextes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QString T(int32_t n) { return Ressources::Texte(n); }

// The biorhythm text module of the text language: the user's edited copy first, then the one
// the program ships; "" when neither exists.
QString ModuleBiorythmes()
{
    // No text language chosen yet (0): the current language is taken and stays set in the shared
    // variable, so later callers see it too.
    if (LangueTextes == 0) LangueTextes = LangueCourante;
    return GestionShowTextes::TrouverFichierModule(QStringLiteral("Biorythmes") +
                                                   GestionShowTextes::CodeLangueModule(LangueTextes));
}

// The bars run over negative values so that the up arrow raises the number.
struct Borne {
    int min, max;
};
// Indexed like Txts and BV1S: 0 to 2 are the day, month and year of the start, 3 the length in
// days (2 to 93), 4 to 6 the day, month and year of the birth. Each pair is the negated range, so
// a day from 1 to 31 is written {-31, -1}.
constexpr Borne kBornes[7] = {{-31, -1}, {-12, -1}, {-2100, 0}, {-93, -2}, {-31, -1}, {-12, -1}, {-2100, 0}};

}  // namespace

// Builds the window in an order that matters at the end: the bars get their ranges before their
// signals are connected, the signals are connected before the dates are put in, and Modifie comes
// last so that the window opens with printing and WordPad off.
BioW::BioW(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BioW"));
    setProperty("HelpContextID", 554);
    setWindowTitle(T(4792));
    setModal(false);
    // Closing destroys the object, so it must be created with new, and a plain pointer to it must
    // not be kept after the window closes. Ouvrir relies on this to know when a new window is
    // needed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* page = new QVBoxLayout(this);
    // The Edit menu: select all, copy, and the module's source for the user to edit.
    auto* barre = new QMenuBar(this);
    QMenu* edition = barre->addMenu(T(3500));
    edition->setObjectName(QStringLiteral("MenEdit"));
    MenAll = edition->addAction(T(5193));
    MenAll->setObjectName(QStringLiteral("MenAll"));
    MenAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    MenCopy = edition->addAction(T(1083));
    MenCopy->setObjectName(QStringLiteral("MenCopy"));
    MenCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    edition->addSeparator();
    menModif = edition->addAction(T(4956));
    menModif->setObjectName(QStringLiteral("menModif"));
    // There is nothing to select or copy before a calculation; CmdOk_Click sets both actions
    // according to the text it obtained.
    MenAll->setEnabled(false);
    MenCopy->setEnabled(false);
    page->setMenuBar(barre);
    auto* haut = new QHBoxLayout;
    auto* cadNom = new QGroupBox(T(2578), this);
    TxtNom = new QLineEdit(cadNom);
    TxtNom->setObjectName(QStringLiteral("TxtNom"));
    (new QVBoxLayout(cadNom))->addWidget(TxtNom);
    haut->addWidget(cadNom);
    for (int c = 0; c < 2; ++c) {
        Cad1[size_t(c)] = new QGroupBox(c == 0 ? T(4800) : T(4799), this);
        Cad1[size_t(c)]->setObjectName(QStringLiteral("Cad1(%1)").arg(c));
        auto* g = new QGridLayout(Cad1[size_t(c)]);
        // The first frame is the birth (boxes 4 to 6), the second the start (boxes 0 to 2). Only
        // the screen order changes with the date order; the indexes stay day, month, year, and
        // CmdOk_Click counts on that.
        const int premier = c == 0 ? 4 : 0;
        const int32_t libelles[3] = {2199, 1820, 2202};
        // Day, month and year stand in the user's date order, as in the chart entry form.
        for (int k = 0; k < 3; ++k) {
            const int i = premier + k;
            // The column is the place of the letter J, M or A in OrdreDate. With "MJA" the day (k
            // = 0) is found at 1 and goes to the second column, the month to the first. A letter
            // that is missing, or found beyond the third place, falls back to column k.
            const qsizetype rang = OrdreDate.indexOf(QStringLiteral("JMA").at(k));
            const int colonne = rang >= 0 && rang < 3 ? int(rang) : k;
            auto* libelle = new QLabel(T(libelles[k]), Cad1[size_t(c)]);
            libelle->setObjectName(QStringLiteral("EtiS(%1)").arg(i));
            g->addWidget(libelle, 0, colonne);
            Txts[size_t(i)] = new QLineEdit(Cad1[size_t(c)]);
            Txts[size_t(i)]->setObjectName(QStringLiteral("Txts(%1)").arg(i));
            BV1S[size_t(i)] = new QScrollBar(Qt::Vertical, Cad1[size_t(c)]);
            BV1S[size_t(i)]->setObjectName(QStringLiteral("BV1S(%1)").arg(i));
            auto* ligne = new QHBoxLayout;
            ligne->addWidget(Txts[size_t(i)]);
            ligne->addWidget(BV1S[size_t(i)]);
            g->addLayout(ligne, 1, colonne);
        }
        // Tab goes through the three boxes from left to right.
        QWidget* avant = nullptr;
        // Walks the letters in screen order and links each box to the one before it. A character
        // other than J, M or A is passed over, so a separator in the order does no harm.
        for (const QChar lettre : OrdreDate) {
            const qsizetype k = QStringLiteral("JMA").indexOf(lettre);
            if (k < 0) continue;
            QWidget* boite = Txts[size_t(premier + k)];
            if (avant) QWidget::setTabOrder(avant, boite);
            avant = boite;
        }
        haut->addWidget(Cad1[size_t(c)]);
    }
    auto* cadDuree = new QVBoxLayout;
    cadDuree->addWidget(new QLabel(T(4216), this));
    Txts[3] = new QLineEdit(this);
    Txts[3]->setObjectName(QStringLiteral("Txts(3)"));
    BV1S[3] = new QScrollBar(Qt::Vertical, this);
    BV1S[3]->setObjectName(QStringLiteral("BV1S(3)"));
    auto* ligneDuree = new QHBoxLayout;
    ligneDuree->addWidget(Txts[3]);
    ligneDuree->addWidget(BV1S[3]);
    cadDuree->addLayout(ligneDuree);
    haut->addLayout(cadDuree);
    page->addLayout(haut);

    auto* cases = new QHBoxLayout;
    const QString libellesCases[4] = {
        T(4104), T(3061), T(4796), Ressources::TexteParametres(1156, {QStringLiteral("|1"), QStringLiteral("Velmor")})};
    for (int i = 0; i < 4; ++i) {
        TlmChk[size_t(i)] = new QCheckBox(libellesCases[i], this);
        TlmChk[size_t(i)]->setObjectName(QStringLiteral("TlmChk(%1)").arg(i));
        cases->addWidget(TlmChk[size_t(i)]);
        // The clicked signal comes from the user only: the setChecked calls below do not trigger
        // it.
        connect(TlmChk[size_t(i)], &QCheckBox::clicked, this, [this] { Modifie(); });
    }
    // The introduction and the period texts come from the biorhythm text module, written in each
    // language: their boxes are offered whenever the module of the text language is there.
    const bool module = !ModuleBiorythmes().isEmpty();
    TlmChk[1]->setVisible(module);
    TlmChk[3]->setVisible(module);
    TlmChk[1]->setChecked(module);
    TlmChk[2]->setChecked(true);
    TlmChk[3]->setChecked(true);
    // Without the data file of the curves the box stays ticked but greyed, which is why the later
    // tests ask for both isChecked and isEnabled.
    TlmChk[2]->setEnabled(QFile::exists(Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Datacoub.dat"))));
    page->addLayout(cases);

    TxtLib = new QTextEdit(this);
    TxtLib->setObjectName(QStringLiteral("TxtLib"));
    TxtLib->setReadOnly(true);
    TxtLib->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    TxtLib->setMinimumSize(11000 / 15, 300);
    page->addWidget(TxtLib);

    auto* boutons = new QHBoxLayout;
    CmdOk = new QPushButton(T(1076), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CliqSurOk = new QLabel(T(2371), this);
    CmdPrint = new QPushButton(u'&' + T(2042), this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdWordPad = new QPushButton(QStringLiteral("WordPad"), this);
    CmdWordPad->setObjectName(QStringLiteral("CmdWordPad"));
    CmdWordPad->setVisible(!CheminWordPad.isEmpty());
    // The help file of the window, in the text language, when the program folder holds one.
    const QString aide = Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("BioHelp") + CodeLangueTexte +
                                                                         QStringLiteral(".rtf"));
    auto* cmdAid = new QPushButton(T(1201), this);
    cmdAid->setObjectName(QStringLiteral("CmdAid"));
    cmdAid->setVisible(QFile::exists(aide));
    connect(cmdAid, &QPushButton::clicked, this, [aide] { QDesktopServices::openUrl(QUrl::fromLocalFile(aide)); });
    CmdCan = new QPushButton(T(3499), this);
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    boutons->addWidget(CmdOk);
    boutons->addWidget(CliqSurOk);
    boutons->addStretch();
    boutons->addWidget(CmdPrint);
    boutons->addWidget(CmdWordPad);
    boutons->addWidget(cmdAid);
    boutons->addWidget(CmdCan);
    page->addLayout(boutons);
    connect(CmdOk, &QPushButton::clicked, this, &BioW::CmdOk_Click);
    connect(CmdCan, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdPrint, &QPushButton::clicked, this, [this] {
        QPrinter imprimante(QPrinter::HighResolution);
        QPrintDialog dialogue(&imprimante, this);
        if (dialogue.exec() != QDialog::Accepted) return;
        Imprimer(imprimante);
    });
    connect(CmdWordPad, &QPushButton::clicked, this, [this] { OuvrirDansWordPad(); });
    connect(MenAll, &QAction::triggered, this, [this] { TxtLib->selectAll(); });
    connect(MenCopy, &QAction::triggered, this, [this] { Copier(); });
    // The user edits a copy of the module in the documents, which is read first from then on.
    menModif->setVisible(!ModuleBiorythmes().isEmpty() && !CheminWordPad.isEmpty());
    // The module is looked up again at each click instead of being captured, so a copy made
    // earlier, or a change of text language, is taken into account. Nothing is started when the
    // copy fails.
    connect(menModif, &QAction::triggered, this, [] {
        const QString module = ModuleBiorythmes();
        if (module.isEmpty()) return;
        const QString copie = GestionShowTextes::CopierModuleUtilisateur(module);
        if (!copie.isEmpty())
            QProcess::startDetached(CheminWordPad, {copie}, GestionShowTextes::DossierRtfUtilisateur());
    });

    // Each box and its bar follow each other. Moving the bar writes the box through setText, which
    // does not emit textEdited, so that direction cannot loop. Typing moves the bar, and m_saisie
    // stops the bar from writing back.
    for (int i = 0; i < 7; ++i) {
        QScrollBar* b = BV1S[size_t(i)];
        // Setting the range also pulls the bar's initial value 0 inside it, for example to -1 for
        // a day. As the signal is not connected yet, this leaves the box empty.
        b->setRange(kBornes[i].min, kBornes[i].max);
        connect(b, &QScrollBar::valueChanged, this, [this, i](int v) {
            if (m_saisie) return;
            Txts[size_t(i)]->setText(v == 0 ? QString() : QString::number(-v));
        });
        connect(Txts[size_t(i)], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            const int v = t.trimmed().toInt();
            QScrollBar* b = BV1S[size_t(i)];
            // The typed number is compared with its sign changed: 32 in a day box gives -32, below
            // the minimum -31, so the box beeps and shows the bar's number again. Text that is no
            // number counts as 0, which only the year boxes accept.
            if (-v < b->minimum() || -v > b->maximum()) {
                QApplication::beep();
                Txts[size_t(i)]->setText(b->value() == 0 ? QString() : QString::number(-b->value()));
                return;
            }
            // Without this flag the bar would rewrite the box during typing: "07" would become "7"
            // and the cursor would jump.
            m_saisie = true;
            b->setValue(-v);
            m_saisie = false;
        });
    }
    // The birth of the natal chart, the start at the date of slot 1 when later, else today.
    auto poser = [this](int premier, double jour) {
        // GetDat0 leaves the day, month and year in the shared JourDat, MoisDat and AnneeDat; they
        // are copied at once into the local array.
        GestionDate::GetDat0(0, GestionDate::CalendrierJulien(jour), jour);
        const int valeurs[3] = {int(JourDat), int(MoisDat), int(AnneeDat)};
        for (int k = 0; k < 3; ++k) BV1S[size_t(premier + k)]->setValue(-valeurs[k]);
        // The boxes are written as well as the bars because a bar that already holds the value
        // emits no signal. For the first of a month the day bar is already at -1, and its box
        // would stay empty.
        for (int k = 0; k < 3; ++k) Txts[size_t(premier + k)]->setText(QString::number(valeurs[k]));
    };
    const bool natal = JourJulienSlot[0] != kSansDate;
    if (natal) {
        poser(4, JourJulienSlot[0]);
        TxtNom->setText(TI::GetNomCompletCarte(0).trimmed());
    }
    poser(0, natal && JourJulienSlot[1] > JourJulienSlot[0] ? JourJulienSlot[1] : GestionDate::JourMaintenant());
    BV1S[3]->setValue(-31);
    Txts[3]->setText(QStringLiteral("31"));
    Modifie();
}

// Marks the displayed text as out of step with the choices: it stays on screen and can still be
// copied, but printing and WordPad wait for a new calculation, and the label beside the OK button
// shows again.
void BioW::Modifie()
{
    CmdPrint->setEnabled(false);
    CmdWordPad->setEnabled(false);
    CliqSurOk->setVisible(true);
}

// Reads the boxes, calculates and writes the text. Each failure returns before EcrireTexte, so the
// previous text and the state of the buttons stay as they were.
void BioW::CmdOk_Click()
{
    Biorythmes::Demande d;
    d.jourNaissance = Txts[4]->text().trimmed().toInt();
    d.moisNaissance = Txts[5]->text().trimmed().toInt();
    d.anneeNaissance = Txts[6]->text().trimmed().toInt();
    d.jourDebut = Txts[0]->text().trimmed().toInt();
    d.moisDebut = Txts[1]->text().trimmed().toInt();
    d.anneeDebut = Txts[2]->text().trimmed().toInt();
    d.duree = Txts[3]->text().trimmed().toInt();
    d.courbes = TlmChk[2]->isChecked() && TlmChk[2]->isEnabled();
    d.periodes = TlmChk[3]->isChecked();
    QFile f(Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Datacoub.dat")));
    QString erreur;
    // Stays empty both when the file cannot be opened and when LireCourbe rejects its content; the
    // two cases end in the same message.
    std::optional<Biorythmes::Courbe> courbe;
    if (f.open(QIODevice::ReadOnly)) courbe = Biorythmes::LireCourbe(f.readAll(), erreur);
    else erreur = f.fileName();
    if (!courbe) {
        // Without the curve file there is neither a curve nor a period: the file is named.
        Messages::Afficher(Ressources::TexteParametres(8926, {QStringLiteral("|1"), f.fileName()}), windowTitle());
        return;
    }
    const Biorythmes::Resultat r = Biorythmes::Calculer(d, *courbe, Cad1[0]->title(), Cad1[1]->title());
    if (!r.message.isEmpty()) {
        Messages::Afficher(r.message, windowTitle());
        // The field number of the result picks the box to correct: 0 the birth day, 1 the start
        // day, any other the length. The whole entry is selected so that typing replaces it.
        QLineEdit* boite = r.champ == 0 ? Txts[4] : r.champ == 1 ? Txts[0] : Txts[3];
        boite->setFocus();
        boite->selectAll();
        return;
    }
    JourJulienCalculSlot[1] = r.debut;
    // The last day is included: a length of 31 days ends 30 days after the start.
    JourJulienCalculSlot[2] = r.debut + d.duree - 1;
    EcrireTexte(r);
    if (TxtLib->toPlainText().trimmed().isEmpty()) {
        // An empty text is explained by listing the boxes the user can tick, leaving out those
        // hidden or greyed.
        QString m = T(4801);
        for (QCheckBox* c : TlmChk)
            if (c->isVisible() && c->isEnabled()) m += QStringLiteral(" [] ") + c->text();
        Messages::Afficher(m, windowTitle());
    }
    const bool texte = !TxtLib->toPlainText().trimmed().isEmpty();
    MenAll->setEnabled(texte);
    MenCopy->setEnabled(texte);
    CmdPrint->setEnabled(true);
    CmdWordPad->setEnabled(true);
    CliqSurOk->setVisible(false);
    TxtLib->setFocus();
}

// Queues the paragraphs in the shared RTF document, generates the file from them, then reads that
// file back. Each paragraph is given by a key of tags separated by bars. Without a module the
// method stops with both the view and m_rtf empty, so no text from an earlier run survives.
void BioW::EcrireTexte(const Biorythmes::Resultat& r)
{
    TxtLib->clear();
    m_rtf.clear();
    const QString module = ModuleBiorythmes();
    if (module.isEmpty()) return;
    // The interpretation document of the biorhythm module: introduction, curve lines, periods.
    const Restaurer<int16_t> famille(FamilleTextes);
    // These shared settings return to their values when the method ends, so the other
    // interpretation texts do not find the biorhythm ones.
    const Restaurer<QString> fichier(FichierTexteCourant);
    const Restaurer<int16_t> mode(ModeAffichage);
    const Restaurer<int16_t> precedente(CommandePrecedente);
    FamilleTextes = -2;
    CommandePrecedente = 554;
    FichierTexteCourant = module;
    GestionRTF::InitDocument();
    const auto ajouter = [&module](const QString& clef, const QString& source) {
        GestionRTF::AjouterParagraphe(false, 0, clef, module, source);
    };
    if (TlmChk[1]->isVisible() && TlmChk[1]->isChecked()) ajouter(QStringLiteral("INTRO"), QString());
    if (TlmChk[2]->isChecked() && TlmChk[2]->isEnabled() && !r.courbe.isEmpty()) {
        ajouter(QStringLiteral("PAGE"), QString());
        // A bar in a key separates its tags: the curve's axis is written as a broken bar.
        const auto ligne = [](QString t) { return QStringLiteral("COURRIER|CO|") + t.replace(u'|', QChar(0xA6)); };
        // The first line of the curve is set apart by a space; the loop then starts at 1 so that
        // it is not written twice.
        ajouter(ligne(r.courbe.first()), QString());
        ajouter(QStringLiteral("ESPACE"), QString());
        for (qsizetype k = 1; k < r.courbe.size(); ++k) ajouter(ligne(r.courbe[k]), QString());
    }
    if (TlmChk[3]->isVisible() && TlmChk[3]->isChecked() && !r.periodes.empty()) {
        ajouter(QStringLiteral("PAGE"), QString());
        for (size_t i = 0; i < r.periodes.size(); ++i) {
            // value() gives an empty title when there are fewer titles than periods, where an
            // index would go out of bounds.
            const QString titre = r.titresPeriodes.value(qsizetype(i));
            ajouter(GestionRTF::MotTitre() + QStringLiteral("|TI|") + titre, titre);
            ajouter(r.periodes[i].codes, r.periodes[i].codes);
        }
    }
    bool entete = TlmChk[0]->isChecked();
    int16_t genre = 1, code = 14;
    bool ecrit = false;
    GestionShowTextes::GenererTexteRtf(entete, genre, T(4792), 0, code, &ecrit);
    // The document is shared, so it is emptied as soon as the text is generated.
    GestionRTF::EffacerDocument();
    QFile f(GestionShowTextes::CheminTexteGenere());
    // Without a confirmed write the file is not opened, since it could hold the text of an earlier
    // generation.
    if (ecrit && f.open(QIODevice::ReadOnly)) {
        // The generated file is in the Windows-1252 character set. The decoded source is kept
        // because OuvrirDansWordPad saves it, not the content of the view.
        m_rtf = Cp1252::Decoder(f.readAll());
        GestionRTF::RtfVersDocument(m_rtf, *TxtLib->document());
    }
}

// Prints the document on show, under a title made of the window's name and the name typed. Returns
// false, after a message, when the printer cannot be started; ModeAffichage is 7 only for the
// duration of the call.
bool BioW::Imprimer(QPrinter& imprimante)
{
    const Restaurer<int16_t> mode(ModeAffichage);
    ModeAffichage = 7;
    ImpressionTexteRiche::Demande demande;
    demande.titre = T(4792) + u' ' + TxtNom->text().trimmed();
    demande.marges = {1200, 1600, 800, 1400};
    demande.dossierTemp = DossierTemp;
    demande.dossierProgramme = DossierProgramme;
    QPainter peintre(&imprimante);
    if (!peintre.isActive()) {
        Messages::Afficher(Ressources::TexteParametres(
            8502, {QStringLiteral("|1"), imprimante.outputFileName().isEmpty() ? imprimante.printerName()
                                                                               : imprimante.outputFileName()}));
        return false;
    }
    ImpressionTexteRiche::Imprimer(peintre, imprimante, *TxtLib->document(), demande);
    return true;
}

// Saves the last generated RTF under the name typed, or "SansNom" when that box is blank, and
// returns what SauverTexteRtf gives. With no generated text it returns an empty string and opens
// nothing.
QString BioW::OuvrirDansWordPad()
{
    if (m_rtf.isEmpty()) return {};
    const QString nom = TxtNom->text().trimmed();
    return GestionTextes::SauverTexteRtf(m_rtf, nom.isEmpty() ? QStringLiteral("SansNom") : nom, CheminWordPad);
}

void BioW::Copier()
{
    // With no selection the whole text is copied, and it stays selected afterwards.
    if (!TxtLib->textCursor().hasSelection()) TxtLib->selectAll();
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(TxtLib->textCursor().selection().toPlainText());
}

BioW* BioW::Ouvrir(QWidget* parent)
{
    // The QPointer becomes null when the closed window is destroyed, so one window serves until
    // then and the next call creates another. The parent given counts only on creation: a window
    // already open keeps its own.
    static QPointer<BioW> ouverte;
    if (!ouverte) ouverte = new BioW(parent);
    ouverte->show();
    ouverte->raise();
    ouverte->activateWindow();
    ouverte->TxtNom->setFocus();
    return ouverte;
}
