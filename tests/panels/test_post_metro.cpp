// The compact parameters dialog of the panels, without widgets: the presentations each command
// offers for a drawing type and the row of buttons made from them, the aspect captions, and the
// frames each command fills at opening (captions as the French user reads them, options, the option
// chosen from the options, the second-place kind). The expected rows, captions and defaults are
// the dialog's intended behaviour written out by hand, command by command, never computed by the
// code under test; the French captions are the texts of the shipped French language library.
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/MiseEnForme.h"
#include "drawing/Titres.h"
#include "options/Options.h"
#include "panels/PostMetro.h"
#include "panels/forms/FrmPostMetro1.h"
#include "charts/DialoguesFichiers.h"
#include "core/Dossiers.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>

#include "core/CartesSlots.h"
#include "panels/EtatPanneaux.h"
#include "panels/forms/InstallationPanneaux.h"
#include "predictive/forms/BoutonsDialogue.h"
#include "predictive/forms/FrmIndice.h"
#include "shell/Clavier.h"
#include "shell/PostMenu.h"

#include <gtest/gtest.h>

namespace essai_post_metro {

using namespace PostMetro;

std::vector<int16_t> Genres(const std::vector<BoutonDialogue>& b)
{
    std::vector<int16_t> r;
    for (const auto& x : b) r.push_back(x.genre);
    return r;
}

// Drawing types: 0 wheel, 1 crown, 12 a dial, 17 triple zodiac, 11 an Indian square.
TEST(PresentationsPostMetro, EachCommandAndDrawingTypeGivesItsButtonsAndDefault)
{
    struct Cas {
        int16_t commande, dessin, choixAvant;
        std::vector<int16_t> genres;
        int16_t choix;
        bool niveau3;
    };
    const Cas cas[] = {
        // A solar return on a wheel: every presentation but the mosaic, default superposed.
        {83, 0, 0, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}, 1, true},
        // The same on a crown: side by side, natal outside and mosaic go, the wheels stay.
        {83, 1, 0, {1, 2, 3, 4, 5, 9, 10, 11, 12}, 1, true},
        // Triple zodiac: only the full page and the single wheel.
        {83, 17, 0, {1, 2, 3, 10}, 1, false},
        // The natal chart: full page and single wheel, default 0.
        {78, 0, 3, {1, 2, 3, 10}, 0, false},
        // A dial without wheels still gets the single-wheel button with the full page.
        {78, 12, 3, {1, 2, 3, 10}, 0, false},
        // 33: superposed only, on two levels (one button, no 2/2), no wheels.
        {33, 0, 0, {1, 2, 4}, 1, false},
        // 148 never gets the double wheel (its wheels are not offered).
        {148, 0, 0, {1, 2, 4}, 1, false},
        // Mosaic and three levels for the chart files and the composite, default 5.
        {96, 0, 0, {1, 2, 3, 7, 9, 10, 12}, 5, true},
        // 419: three levels only, default 8; without the full page, no single wheel.
        {419, 0, 0, {1, 2, 9, 12}, 8, true},
        // On its own 90-degree dial (13), where it is drawn, 419 keeps its triple wheel.
        {419, 13, 0, {1, 2, 9, 12}, 8, true},
        // 604 keeps the previous default, but 2 (natal outside) is not offered and becomes 1.
        {604, 0, 2, {1, 2, 3, 4, 5, 10, 11}, 1, false},
        {604, 0, 0, {1, 2, 3, 4, 5, 10, 11}, 0, false},
        // 458 keeps the previous default; its wheels are never offered.
        {458, 0, 3, {1, 2, 3, 6}, 3, false},
        // An unlisted command: superposed, natal outside, side by side, default 1.
        {999, 0, 0, {1, 2, 3, 4, 5, 6, 8, 10, 11}, 1, false},
        // Natal outside on a drawing without wheels holds only on a domitude chart (type 15).
        {999, 15, 0, {1, 2, 3, 4, 5, 6, 8}, 1, false},
        {999, 11, 2, {1, 2, 3, 4, 5, 6}, 1, false},
    };
    for (const Cas& c : cas) {
        int16_t choix = c.choixAvant;
        const Offres o = ChoisirPresentations(c.commande, c.dessin, choix);
        bool niveau3 = false;
        const auto boutons = ConstruireBoutons(c.commande, o, c.dessin, {}, niveau3);
        EXPECT_EQ(Genres(boutons), c.genres) << c.commande << " / " << c.dessin;
        EXPECT_EQ(choix, c.choix) << c.commande << " / " << c.dessin;
        EXPECT_EQ(niveau3, c.niveau3) << c.commande << " / " << c.dessin;
    }
}

TEST(PresentationsPostMetro, TheButtonsReadTheirCaptionsAndTheAspectLevelsInTheirToolTips)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    int16_t choix = 0;
    const auto retour = [](int n) { return LegendeAspect(83, n, QStringLiteral("RS 2026")); };
    bool niveau3 = false;
    auto b = ConstruireBoutons(83, ChoisirPresentations(83, 0, choix), 0, retour, niveau3);
    ASSERT_EQ(b.size(), 11u);
    EXPECT_EQ(b[0].tag, QStringLiteral("Modifier les données|Modifier les données"));
    // The tool tip loses its accelerator mark; the face shows the caption as the library gives it.
    EXPECT_EQ(b[1].tag, QStringLiteral("A&nnuler|Annuler"));
    EXPECT_EQ(b[3].infobulle, QStringLiteral("Superposées sur 2 niveaux, Aspects Natal/RS 2026"));
    EXPECT_EQ(b[4].infobulle, QStringLiteral("Superposées sur 2 niveaux, Aspects RS 2026/RS 2026"));
    EXPECT_EQ(b[6].infobulle, QStringLiteral("Aspects Natal/RS 2026"));
    EXPECT_EQ(b[8].tag.section(u'|', 0, 0), QStringLiteral("Simple Roue"));
    EXPECT_EQ(b[9].palette, 5);
    // 339 reads "Carré Traditionnel" on its single-wheel button.
    choix = 0;
    b = ConstruireBoutons(339, ChoisirPresentations(339, 0, choix), 0, {}, niveau3);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[3].tag.section(u'|', 0, 0), QStringLiteral("Carré Traditionnel"));
    // 33 shows text 2352 as caption and tool tip.
    b = ConstruireBoutons(33, ChoisirPresentations(33, 0, choix), 0, retour, niveau3);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[2].tag, QStringLiteral("&Superposées sur 2 niveaux|Superposées sur 2 niveaux"));
}

TEST(AspectsPostMetro, KindsLevelsAndTheirSlotPairs)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    EXPECT_EQ(GenreAspects(78, 0), 1);
    EXPECT_EQ(GenreAspects(83, 0), 2);
    EXPECT_EQ(GenreAspects(117, 0), 4);
    EXPECT_EQ(GenreAspects(96, 0), 6);
    EXPECT_EQ(GenreAspects(406, 0), 7);
    EXPECT_EQ(GenreAspects(458, 0), -1);
    EXPECT_EQ(GenreAspects(27, 0), 0);
    EXPECT_EQ(GenreAspects(83, 12), 0);  // a dial
    EXPECT_EQ(GenreAspects(83, 18), 0);  // an Indian square
    struct Cas {
        int16_t commande;
        int niveau;
        const char* legende;
        std::array<int16_t, 2> paire;
    };
    const Cas cas[] = {
        {85, 1, "Natal/2me Thème", {0, 2}},  {85, 4, "2me Thème/3me thème", {2, 3}},
        {83, 1, "Natal/RS", {0, 2}},         {83, 3, "Natal/", {0, 3}},
        {256, 0, "2me Thème/2me Thème", {0, 0}}, {96, 2, "RS/RS", {2, 2}},
        {83, 6, "Ne rien afficher", {9, 9}}, {83, 7, "", {9, 9}},
    };
    for (const Cas& c : cas) {
        std::array<int16_t, 2> paire{9, 9};
        EXPECT_EQ(LegendeAspect(c.commande, c.niveau, QStringLiteral("RS"), &paire), QString::fromUtf8(c.legende))
            << c.commande << " " << c.niveau;
        EXPECT_EQ(paire, c.paire) << c.commande << " " << c.niveau;
    }
}

class ChoixPostMetro : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = OptInt;
        CommandePrecedente = 501;
    }
    void TearDown() override
    {
        OptInt = m_options;
        CommandePrecedente = 254;
    }
    static QStringList Legendes(const Tableau& t)
    {
        QStringList r;
        for (const Controle& c : t)
            if (c.Existe && c.Visible) r << c.Caption;
        return r;
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};
    decltype(OptInt) m_options{};
};

TEST_F(ChoixPostMetro, EachCommandFillsItsFramesWithItsCaptionsAndTheStoredChoice)
{
    ASSERT_TRUE(m_langue.charge());
    const QString dp = SeparateurDeuxPoints;
    {
        // 41: the diurnal profections box, then the house display group on OptInt(27).
        OptInt[221] = 1;
        OptInt[27] = 2;
        ModelePostMetro m;
        m.ChoixCommande(41, 0);
        EXPECT_TRUE(m.Chk1.Visible);
        EXPECT_TRUE(m.Chk1.Valeur);
        EXPECT_EQ(m.Chk1.Caption, QStringLiteral("Profections dans le mouvement diurne"));
        EXPECT_TRUE(m.CadFirst.Visible);
        EXPECT_EQ(m.CadFirst.Caption, QStringLiteral("Méthode d'affichage") + dp);
        EXPECT_EQ(Legendes(m.ChxFirst), (QStringList{QStringLiteral("Sans Maisons"), QStringLiteral("Calculs bruts"),
                                                     QStringLiteral("Asc et MC uniquement")}));
        EXPECT_EQ(OptionChoisie(m.ChxFirst), 2);
        EXPECT_EQ(m.CadFirst.Tag, QStringLiteral("3"));
        EXPECT_EQ(m.CadFirst.Width, 3800);
        EXPECT_EQ(m.ChxFirst[0].Aide, 501);
        EXPECT_FALSE(m.Cad2.Visible);
        EXPECT_EQ(m.EtatLieu2, 2);
    }
    {
        // 69: five phase choices, the last with one ampersand between 8 and 12; the dates box.
        OptInt[116] = 1;
        OptInt[19] = 4;
        OptInt[159] = 0;
        OptInt[20] = 2;
        ModelePostMetro m;
        m.ChoixCommande(69, 0);
        EXPECT_EQ(Legendes(m.ChxFirst),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
        EXPECT_EQ(OptionChoisie(m.ChxFirst), 1);
        ASSERT_EQ(Legendes(m.Chx2).size(), 5);
        EXPECT_EQ(m.Chx2[0].Caption, QStringLiteral("NL et PL"));
        EXPECT_EQ(m.Chx2[1].Caption, QStringLiteral("4 Phases"));
        EXPECT_EQ(m.Chx2[4].Caption, QStringLiteral("8 && 12 Phases"));
        EXPECT_EQ(OptionChoisie(m.Chx2), 4);
        EXPECT_EQ(m.Cad2.Caption, QStringLiteral("Nombre  de Phases") + dp);
        EXPECT_EQ(m.Chk3.Caption, QStringLiteral("Depuis la date de naissance"));
        EXPECT_FALSE(m.Chk3.Valeur);
        EXPECT_EQ(m.Chk1.Caption, QStringLiteral("Afficher le tableau des dates"));
        EXPECT_FALSE(m.Chk1.Valeur);  // OptInt(20) = 2
        EXPECT_EQ(m.Astuce, QStringLiteral("Z005"));
    }
    {
        // 80: the methods 3 and 5 never show; OptInt(94) = -1 chooses "Avance TS".
        OptInt[94] = -1;
        OptInt[104] = 1;
        ModelePostMetro m;
        m.ChoixCommande(80, 0);
        EXPECT_EQ(Legendes(m.ChxDir1), (QStringList{QStringLiteral("Campanus"), QStringLiteral("Régiomontanus"),
                                                    QStringLiteral("Placidus"), QStringLiteral("Avance TS")}));
        EXPECT_EQ(OptionChoisie(m.ChxDir1), 4);
        EXPECT_TRUE(m.ChkLati.Valeur);
        EXPECT_EQ(m.ChkLati.Caption, QStringLiteral("Latitude (Par les domitudes)"));
        EXPECT_EQ(m.ChkLati.Top - m.ChxDir1[0].Top, 4 * 324);
        EXPECT_EQ(m.CadTxt.Caption, QStringLiteral("Dir. Primaires"));
        EXPECT_EQ(Legendes(m.ChxFirst), (QStringList{QStringLiteral("Directes"), QStringLiteral("Converses")}));
        // With Placidus chosen the latitude box is never ticked.
        OptInt[94] = 2;
        ModelePostMetro p;
        p.ChoixCommande(80, 0);
        EXPECT_EQ(OptionChoisie(p.ChxDir1), 2);
        EXPECT_FALSE(p.ChkLati.Valeur);
    }
    {
        // 339: the question typed by the user, at most 120 characters, without its trailing spaces.
        QuestionHoraire = QStringLiteral("Partirai-je ?   ");
        ModelePostMetro m;
        m.ChoixCommande(339, 0);
        EXPECT_TRUE(m.CadHor.Visible);
        EXPECT_EQ(m.CadHor.Caption, QStringLiteral("Question posée") + dp);
        EXPECT_EQ(m.TxtHor.Texte, QStringLiteral("Partirai-je ?"));
        EXPECT_EQ(m.TxtHor.Tag, QStringLiteral("120"));
        EXPECT_EQ(m.EtatLieu2, 6);
        QuestionHoraire.clear();
    }
    {
        // The returns and lunations list their dates in the first group; the place line is the list.
        ModelePostMetro m;
        m.ChoixCommande(83, 0);
        EXPECT_TRUE(m.DatesUtilisees);
        EXPECT_EQ(m.CadFirst.Caption, QStringLiteral("Dates Exactes") + dp);
        EXPECT_EQ(m.DispositionFirst, 2);
        EXPECT_EQ(m.EtatLieu2, 7);
        ModelePostMetro q;
        OptInt[195] = 1;
        q.ChoixCommande(452, 0);
        EXPECT_EQ(q.EtatLieu2, 5);
        EXPECT_EQ(Legendes(q.Chx2), (QStringList{QStringLiteral("Solaire"), QStringLiteral("Lunaire")}));
        EXPECT_EQ(OptionChoisie(q.Chx2), 1);
        ModelePostMetro r;
        r.ChoixCommande(313, 0);
        EXPECT_EQ(r.EtatLieu2, 2);
    }
    {
        // 96 with the start code 282 offers a folder with its fixed texts; the column is wider.
        ModelePostMetro m;
        m.ChoixCommande(96, 282);
        EXPECT_EQ(m.LargeurColonne, 5700);
        EXPECT_EQ(m.CadFirst.Width, 5700);
        EXPECT_EQ(m.ChxFirst[1].Caption, QStringLiteral("du dossier de fichiers ci-dessous..."));
        EXPECT_EQ(m.CmdCmd.Caption, QStringLiteral("Choisir le dossier"));
        EXPECT_EQ(m.PositionCadreCmd, 2);
        EXPECT_EQ(m.EtatLieu2, -2);
        ModelePostMetro n;
        n.ChoixCommande(96, 0);
        EXPECT_EQ(n.CmdCmd.Caption, QStringLiteral("Choisir le fichier de thèmes..."));
    }
    {
        // Commands with nothing of their own, and the commands whose opening shows an empty box.
        ModelePostMetro m;
        m.ChoixCommande(78, 0);
        EXPECT_FALSE(m.CadFirst.Visible || m.Cad2.Visible || m.CadCmd.Visible || m.Chk1.Visible || m.CadTxt.Visible);
        EXPECT_FALSE(m.MessageVide);
        // The commands without choices of their own open without an empty box to close.
        QStringList messages;
        const auto avant = ServicesParametres.Message;
        ServicesParametres.Message = [&messages](const QString& t) { messages << t; };
        for (int16_t c : {81, 303, 383, 492, 545, 603}) {
            ModelePostMetro v;
            v.ChoixCommande(c, 0);
            EXPECT_TRUE(v.MessageVide) << c;
        }
        EXPECT_TRUE(messages.isEmpty());
        ServicesParametres.Message = avant;
    }
    {
        // The first group of the primary directions and of the chart source opens the command's help.
        for (int16_t c : {80, 96}) {
            ModelePostMetro m;
            m.ChoixCommande(c, 0);
            EXPECT_EQ(m.ChxFirst[0].Aide, 501) << c;
            EXPECT_EQ(m.ChxFirst[1].Aide, 501) << c;
        }
    }
}

// An option index that matches no option leaves option 0 chosen.
TEST_F(ChoixPostMetro, AStoredChoiceOutOfRangeChoosesTheFirstOption)
{
    for (int16_t v : {-1, 2, 7, 300}) {
        OptInt[12] = v;
        ModelePostMetro m;
        m.ChoixCommande(305, 0);
        EXPECT_EQ(OptionChoisie(m.ChxFirst), 0) << v;
    }
}

// Command 96: the chart file chosen in the dialog is written into the file settings by OK only;
// before it (and so after Cancel) the settings are those of the opening.
TEST_F(ChoixPostMetro, TheChartFileOfCommand96IsStoredOnlyByOK)
{
    QTemporaryDir dossier;
    const QString documents = DossierDocuments;
    DossierDocuments = dossier.path() + u'/';
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Gam"));
    const QString choisi = DossierDocuments + QStringLiteral("Velmor_Gam/Clients.gam");
    {
        QFile f(choisi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    AS::InstallerPresentateur([choisi](const AS::DemandeDialogue&) { return QStringList{choisi}; });
    // The file settings as the program keeps them, written once.
    ASSERT_TRUE(A2::LireEcrireFichiers(true));
    Fichiers[18] = QStringLiteral("Famille.gam");
    Fichiers[19] = DossierDocuments + QStringLiteral("Velmor_Gam/");
    CommandeCarte = 96;
    ModelePostMetro m;
    m.ChoixCommande(96, 0);
    m.ChoisirFichierCartes();
    EXPECT_TRUE(m.FichierCartesChoisi());
    EXPECT_TRUE(m.CadCmd.Caption.startsWith(QStringLiteral("clients.gam"))) << m.CadCmd.Caption.toStdString();
    EXPECT_EQ(Fichiers[18], QStringLiteral("Famille.gam"));
    const auto contenu = [this] {
        QFile f(DossierDocuments + QStringLiteral("Velmor_Options/Fichiers.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_FALSE(contenu().contains("Clients.gam"));
    m.EcrireFichierCartes();
    EXPECT_EQ(Fichiers[18], QStringLiteral("Clients.gam"));
    EXPECT_TRUE(contenu().contains("Clients.gam"));
    // A cancelled file dialog keeps the choice made before it.
    AS::InstallerPresentateur([](const AS::DemandeDialogue&) { return QStringList{}; });
    ModelePostMetro n;
    n.ChoixCommande(96, 0);
    n.ChoisirFichierCartes();
    EXPECT_FALSE(n.FichierCartesChoisi());
    EXPECT_FALSE(DialogueAnnule);
    AS::InstallerPresentateur({});
    Fichiers[18].clear();
    Fichiers[19].clear();
    CommandeCarte = 254;
    DossierDocuments = documents;
}

TEST_F(ChoixPostMetro, TheCompositesLatitudeTypedUnderStartCode131IsStoredByOK)
{
    ASSERT_TRUE(m_langue.charge());
    QTemporaryDir dossier;
    const QString documents = DossierDocuments;
    const QString options = Fichiers[17];
    DossierDocuments = dossier.path() + u'/';
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    Fichiers[17] = DossierDocuments + QStringLiteral("Velmor_Options/");
    const auto reels = OptReel;
    OptReel[48] = MaxOptReel;   // options of this version: the real options run up to 150
    OptReel[103] = 48.5;
    OptInt[3] = 5;   // the houses of the composite's own place: the latitude box shows
    CommandeCarte = 117;
    ModelePostMetro m;
    m.ChoixCommande(117, 131);
    ASSERT_TRUE(m.CadTxt.Visible);
    // Left as shown, the latitude reads back as itself (48 deg 30 min).
    m.AppliquerOK();
    EXPECT_NEAR(OptReel[103], 48.5, 1e-6) << m.TxtTxt.Texte.toStdString();
    // A southern latitude typed in the box is stored negative; a text that is no latitude keeps it.
    m.TxtTxt.Texte = QStringLiteral("45S30");
    m.AppliquerOK();
    EXPECT_NEAR(OptReel[103], -45.5, 1e-6);
    m.TxtTxt.Texte = QStringLiteral("nord");
    m.AppliquerOK();
    EXPECT_NEAR(OptReel[103], -45.5, 1e-6);
    OptReel = reels;
    CommandeCarte = 254;
    Fichiers[17] = options;
    DossierDocuments = documents;
}

// The dialog's window fits a screen of 1024 x 768 for every command, its frames scrolling when
// they are taller; the buttons stand in columns of five; the frames show the captions of the model.
// The compact dialog's model for command `c` on a wheel, as its opening fills it (the command's
// presentations, frames under the start code and row of buttons).
void PreparerDialogue(ModelePostMetro& m, int16_t c, int32_t codeDemarrage)
{
    CommandeCarte = c;
    int16_t choix = 0;
    m.offres = ChoisirPresentations(c, 0, choix);
    m.ChoixCommande(c, codeDemarrage);
    m.Boutons = ConstruireBoutons(
        c, m.offres, 0, [c](int n) { return LegendeAspect(c, n, QString()); }, m.Niveau3Utilise);
}

TEST_F(ChoixPostMetro, TheDialogFitsA1024By768ScreenWithItsButtonsInColumnsOfFive)
{
    ASSERT_TRUE(m_langue.charge());
    // Tool tips wanted (the user's setting).
    InfoBullesMasquees = false;
    for (int16_t c : {78, 80, 69, 96, 117, 335, 339, 458, 83}) {
        ModelePostMetro m;
        PreparerDialogue(m, c, 131);
        FrmPostMetro1 d(m, QStringLiteral("Essai"));
        d.show();
        QApplication::processEvents();
        EXPECT_LE(d.frameGeometry().width(), 1024) << c;
        EXPECT_LE(d.frameGeometry().height(), 768) << c;
        ASSERT_EQ(d.CmdMetro.size(), m.Boutons.size()) << c;
        for (size_t i = 0; i < d.CmdMetro.size(); ++i) {
            EXPECT_EQ(d.CmdMetro[i]->text(), m.Boutons[i].tag.section(u'|', 0, 0)) << c;
            EXPECT_EQ(d.CmdMetro[i]->toolTip(), m.Boutons[i].infobulle) << c;
            // The data-entry button (first) stands apart, in the data frame.
            if (i >= 6 && d.CmdMetro[i]->isVisible() && d.CmdMetro[i - 5]->isVisible()) {
                EXPECT_EQ(d.CmdMetro[i]->y(), d.CmdMetro[i - 5]->y()) << c << " " << i;
                // A new column of five stands to the left of the previous one.
                EXPECT_LT(d.CmdMetro[i]->x(), d.CmdMetro[i - 5]->x()) << c << " " << i;
            }
        }
        if (m.CadFirst.Visible) {
            ASSERT_NE(d.CadFirst, nullptr) << c;
            EXPECT_EQ(d.CadFirst->title(), m.CadFirst.Caption) << c;
            int shown = 0;
            for (QRadioButton* o : d.CadFirst->findChildren<QRadioButton*>()) shown += o->isHidden() ? 0 : 1;
            EXPECT_EQ(shown, m.CadFirst.TagValeur()) << c;
        }
    }
    CommandeCarte = 254;
}

// The buttons' captions come from the language library with their accelerator marks ("A&nnuler",
// text 1074 of langlib/texts/FR.txt): the face writes the marked letter underlined, as the system's
// text call does, never the "&" itself, and a doubled "&&" as one "&". So a marked caption differs
// from the bare one by the underline alone, one or two rows of pixels.
TEST(PresentationsPostMetro, TheButtonsWriteTheirAcceleratorMarksAsTheSystemsTextCallDoes)
{
    auto image = [](const QString& tag) {
        QWidget fond;
        BoutonPostMetro b(tag, 0x804020, &fond);
        b.setFixedSize(160, 45);
        return b.grab().toImage();
    };
    auto lignesDifferentes = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
            bool differe = false;
            for (int x = 0; x < std::min(a.width(), b.width()) && !differe; ++x)
                differe = a.pixel(x, y) != b.pixel(x, y);
            n += differe ? 1 : 0;
        }
        return n;
    };
    const QImage marquee = image(QStringLiteral("A&nnuler|Annuler")), nue = image(QStringLiteral("Annuler|Annuler"));
    const int lignes = lignesDifferentes(marquee, nue);
    EXPECT_GE(lignes, 1) << "the marked letter is underlined";
    EXPECT_LE(lignes, 2) << "the marked caption is written as the bare one but for its underline";
    // "8 && 12" (the phases' choice of command 69) shows its "&" where a lone "&" would go.
    EXPECT_GT(lignesDifferentes(image(QStringLiteral("8 && 12|x")), image(QStringLiteral("8  12|x"))), 2);
}

// Each frame of the dialog reads its whole title, in the four languages: a title wider than its
// frame is written smaller (as the options' captions are), e.g. the progressed new moon's "Nombre de
// nouvelles lunes du tableau :" (text 3428 of langlib/texts/FR.txt) in its column of 3800 twips.
TEST(TitresCadresPostMetro, EachFrameReadsItsWholeTitleInTheFourLanguages)
{
    const decltype(OptInt) options = OptInt;
    const struct {
        int16_t langue;
        const char* code;
    } langues[] = {{1, "FR"}, {2, "US"}, {3, "IT"}, {4, "SP"}};
    for (const auto& l : langues) {
        LangueChargee langue(l.langue, QString::fromLatin1(l.code));
        ASSERT_TRUE(langue.charge()) << l.code;
        for (int16_t c : {69, 78, 83, 74, 85, 117, 339, 80, 86, 88, 96, 335, 452, 453}) {
            SCOPED_TRACE(testing::Message() << l.code << " " << c);
            ModelePostMetro m;
            PreparerDialogue(m, c, 0);
            FrmPostMetro1 d(m, QStringLiteral("Essai"));
            d.show();
            QApplication::processEvents();
            for (QGroupBox* g : d.findChildren<QGroupBox*>()) {
                if (!g->isVisibleTo(&d) || g->title().isEmpty()) continue;
                EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()), g->width() - 16) << g->title().toStdString();
            }
        }
        OptInt = options;
    }
    CommandeCarte = 254;
}

// The drawing-type group: the chart's own drawing and the dials, in the order of the options
// store (types 0, 1, 20, 21, 2, 3, 17, 4, 5, 12, 16, 13, 14, 6 ... 11, 18, 19). The 90-degree dial
// (13) is the drawing chosen (the chart's on OK), unless the start code is 22 or the chart is on
// the 45-degree dial (14); a chart's own drawing that comes after the dial in that order stays
// chosen. 419 offers the 90-degree dial only. The chart keeps its drawing while the dialog is open.
TEST_F(ChoixPostMetro, TheDrawingTypeGroupOffersTheChartsDrawingAndTheDialsAndChoosesThe90DegreeDial)
{
    ASSERT_TRUE(m_langue.charge());
    struct Cas {
        int16_t commande, dessin;
        int32_t codeDemarrage;
        std::vector<int> types;
        int choisi;
    };
    const Cas cas[] = {
        {78, 0, 0, {0, 12, 16, 13, 14}, 3},
        {83, 1, 0, {1, 12, 16, 13, 14}, 3},
        {78, 0, 22, {0, 12, 16, 13, 14}, 0},
        {78, 14, 0, {12, 16, 13, 14}, 3},
        {78, 6, 0, {12, 16, 13, 14, 6}, 4},
        {78, 11, 0, {12, 16, 13, 14, 11}, 4},
        {419, 0, 0, {13}, 0},
    };
    const int32_t code = CodeDemarrage;
    for (const Cas& c : cas) {
        TypeDessinCarte = c.dessin;
        CodeDemarrage = c.codeDemarrage;
        ModelePostMetro m;
        m.TypeDessinInitial = m.TypeDessinChoisi = c.dessin;
        m.CadreDessin(c.commande);
        ASSERT_TRUE(m.Cad3.Visible) << c.commande;
        std::vector<int> types;
        for (const Controle& o : m.Chx3)
            if (o.Existe && o.Visible) types.push_back(o.TagValeur());
        EXPECT_EQ(types, c.types) << c.commande << " / " << c.dessin;
        EXPECT_EQ(OptionChoisie(m.Chx3), c.choisi) << c.commande << " / " << c.dessin;
        EXPECT_EQ(m.TypeDessinChoisi, c.types[size_t(c.choisi)]) << c.commande;
        EXPECT_EQ(TypeDessinCarte, c.dessin) << c.commande;
        EXPECT_EQ(m.Cad3.Caption, QStringLiteral("Dessin de la Carte du Ciel") + SeparateurDeuxPoints);
    }
    CodeDemarrage = code;
    // A command without a drawing choice has no group.
    ModelePostMetro m;
    m.CadreDessin(305);
    EXPECT_FALSE(m.Cad3.Visible);
    TypeDessinCarte = 0;
}

// The buttons shown: the three-level buttons follow the box "Proposer choix sur 3 Niveaux"; a dial
// drawing hides the presentations and the three levels (not for the Uranian 90-degree chart 415);
// 419 imposes its third level without the box: its triple wheel shows, even on its dial, and the
// three-level presentation does not.
TEST(VisibilitePostMetro, TheThreeLevelBoxAndTheDialDecideWhichButtonsShow)
{
    struct Cas {
        int16_t commande, dessin;
        bool coche;
        std::vector<int16_t> visibles;
    };
    const Cas cas[] = {
        {83, 0, false, {1, 2, 3, 4, 5, 6, 8, 10, 11}},
        {83, 0, true, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}},
        {83, 12, true, {1, 2, 10, 11}},
        {415, 12, false, {1, 2, 3}},
        {419, 0, false, {1, 2, 12}},
        {419, 13, false, {1, 2, 12}},
    };
    for (const Cas& c : cas) {
        CommandeCarte = c.commande;
        ModelePostMetro m;
        int16_t choix = 0;
        // The presentations offered for a wheel, then the drawing chosen in the dialog.
        m.offres = ChoisirPresentations(c.commande, 0, choix);
        m.Boutons = ConstruireBoutons(c.commande, m.offres, 0, {}, m.Niveau3Utilise);
        m.BoutonVisible.assign(m.Boutons.size(), true);
        if (c.commande == 419) {
            m.Niveau3Utilise = false;
            m.Niveau3Impose = true;
        }
        m.TypeDessinChoisi = c.dessin;
        m.Chk3Niv.Valeur = c.coche;
        m.Chk3NivClick();
        std::vector<int16_t> visibles;
        for (size_t i = 0; i < m.Boutons.size(); ++i)
            if (m.BoutonVisible[i]) visibles.push_back(m.Boutons[i].genre);
        EXPECT_EQ(visibles, c.visibles) << c.commande << " / " << c.dessin << " / " << c.coche;
    }
    CommandeCarte = 254;
}

// The buttons that no drawing rule concerns (data entry, Cancel, double wheel) keep what they
// were given when the rules run again.
TEST(VisibilitePostMetro, TheRulesLeaveTheEntryCancelAndDoubleWheelButtonsAlone)
{
    CommandeCarte = 83;
    ModelePostMetro m;
    int16_t choix = 0;
    m.offres = ChoisirPresentations(83, 0, choix);
    m.Boutons = ConstruireBoutons(83, m.offres, 0, {}, m.Niveau3Utilise);
    m.BoutonVisible.assign(m.Boutons.size(), false);
    m.TypeDessinChoisi = 0;
    m.Visibilite();
    std::vector<int16_t> visibles;
    for (size_t i = 0; i < m.Boutons.size(); ++i)
        if (m.BoutonVisible[i]) visibles.push_back(m.Boutons[i].genre);
    EXPECT_EQ(visibles, (std::vector<int16_t>{3, 4, 5, 6, 8}));
    CommandeCarte = 254;
}

// A presentation button starts the palette's time step again and, with a heliocentric third level
// (567 the chart centred on the Sun, 313 its return), gives the third level its centre and
// remembers the function.
TEST(PresentationPostMetro, APresentationButtonSetsTheHeliocentricThirdLevel)
{
    const auto avant = Clavier::Services.InitAvanceTemps;
    int pas = 0;
    Clavier::Services.InitAvanceTemps = [&pas] { ++pas; };
    struct Cas {
        int16_t fonction, centre;
    };
    for (const Cas& c : {Cas{567, 1}, Cas{313, 3}}) {
        SCOPED_TRACE(c.fonction);
        CommandeCarte = 83;
        CommandeNiveau3Memo = 254;
        ModelePostMetro m;
        int16_t choix = 0;
        m.offres = ChoisirPresentations(83, 0, choix);
        m.Boutons = ConstruireBoutons(83, m.offres, 0, {}, m.Niveau3Utilise);
        m.BoutonVisible.assign(m.Boutons.size(), true);
        CommandeNiveau3 = c.fonction;
        size_t triple = m.Boutons.size();
        for (size_t i = 0; i < m.Boutons.size(); ++i)
            if (m.Boutons[i].genre == 12) triple = i;
        ASSERT_LT(triple, m.Boutons.size());
        m.CliquerBouton(triple);
        EXPECT_EQ(CentreSlot[3], c.centre);
        EXPECT_EQ(CommandeNiveau3Memo, c.fonction);
        EXPECT_EQ(TypeDisposition, 8);
    }
    EXPECT_EQ(pas, 2);
    Clavier::Services.InitAvanceTemps = avant;
    CommandeCarte = 254;
}

// The superposed presentation of a solar return names its aspect level "Natal/" and the technique
// of the chart, in the caption of the aspects drawn and in the button's tool tip.
TEST_F(ChoixPostMetro, TheAspectLevelOfAReturnIsNamedByTheNatalAndTheTechnique)
{
    ASSERT_TRUE(m_langue.charge());
    CommandeCarte = 83;
    SlotCourant = 0;
    const QString technique = TI::DescriptionTechnique(0, 83, 1);
    ASSERT_FALSE(technique.isEmpty());
    ModelePostMetro m;
    int16_t choix = 0;
    m.GenreAspect = GenreAspects(83, 0);
    m.offres = ChoisirPresentations(83, 0, choix);
    m.Boutons = ConstruireBoutons(83, m.offres, 0, [](int n) { return LegendeAspect(83, n, DescriptionAspects(83)); },
                                  m.Niveau3Utilise);
    m.BoutonVisible.assign(m.Boutons.size(), true);
    size_t superposee = m.Boutons.size();
    for (size_t i = 0; i < m.Boutons.size(); ++i)
        if (m.Boutons[i].genre == 4) superposee = i;
    ASSERT_LT(superposee, m.Boutons.size());
    const QString infobulle = m.Boutons[superposee].infobulle;
    m.CliquerBouton(superposee);
    ASSERT_TRUE(LegendeAspects.startsWith(QStringLiteral("Natal/"))) << LegendeAspects.toStdString();
    const QString nom = LegendeAspects.mid(6);
    EXPECT_FALSE(nom.isEmpty());
    EXPECT_TRUE(technique.startsWith(nom)) << nom.toStdString() << " / " << technique.toStdString();
    EXPECT_TRUE(infobulle.contains(QStringLiteral("Natal/") + nom.left(5))) << infobulle.toStdString();
    EXPECT_EQ(SlotsAspects[0], 0);
    EXPECT_EQ(SlotsAspects[1], 2);
    CommandeCarte = 254;
}

// "Pleine Page" draws the aspects within the natal chart for the commands of the natal class, the
// harmonic chart (88) and the Trutine (376) among them, within the chart computed for a two-chart
// command, and within the third chart for 406; the caption names the pair ("Natal" is text 2203).
TEST_F(ChoixPostMetro, TheFullPageButtonDrawsTheNatalAspectsForANatalCommand)
{
    ASSERT_TRUE(m_langue.charge());
    struct Cas {
        int16_t commande;
        std::array<int16_t, 2> paire;
        bool natal;
    };
    for (const Cas& c : {Cas{88, {0, 0}, true}, Cas{376, {0, 0}, true}, Cas{83, {2, 2}, false}}) {
        SCOPED_TRACE(c.commande);
        CommandeCarte = c.commande;
        ModelePostMetro m;
        int16_t choix = 0;
        m.GenreAspect = GenreAspects(c.commande, 0);
        m.offres = ChoisirPresentations(c.commande, 0, choix);
        m.Boutons = ConstruireBoutons(c.commande, m.offres, 0, {}, m.Niveau3Utilise);
        m.BoutonVisible.assign(m.Boutons.size(), true);
        size_t pleine = m.Boutons.size();
        for (size_t i = 0; i < m.Boutons.size(); ++i)
            if (m.Boutons[i].genre == 3) pleine = i;
        ASSERT_LT(pleine, m.Boutons.size());
        m.CliquerBouton(pleine);
        EXPECT_EQ(TypeDisposition, 0);
        EXPECT_EQ(ModeAffichageAspects, 1);
        EXPECT_EQ((std::array<int16_t, 2>{SlotsAspects[0], SlotsAspects[1]}), c.paire);
        if (c.natal) EXPECT_EQ(LegendeAspects, QStringLiteral("Natal/Natal"));
        else EXPECT_FALSE(LegendeAspects.startsWith(QStringLiteral("Natal/")));
    }
    CommandeCarte = 254;
}

// The button of command 40 reads "Valeurs Arc Evolutif (Dom Néroman)..." in 9 points under the
// frame "Méthode de calcul:"; the other commands' buttons keep the form's 12 points.
TEST_F(ChoixPostMetro, TheRatesButtonOfCommand40ReadsItsLongCaptionInNinePoints)
{
    ASSERT_TRUE(m_langue.charge());
    struct Cas {
        int16_t commande;
        const char* cadre;
        const char* bouton;
        double points;
    };
    const Cas cas[] = {
        {40, "Méthode de calcul", "Valeurs Arc Evolutif (Dom Néroman)...", 9.0},
        {306, "Modifier", "Domiciles...", 12.0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        CommandeCarte = c.commande;
        ModelePostMetro m;
        int16_t choix = 0;
        m.offres = ChoisirPresentations(c.commande, 0, choix);
        m.ChoixCommande(c.commande, 0);
        m.Boutons = ConstruireBoutons(c.commande, m.offres, 0, [](int) { return QString(); }, m.Niveau3Utilise);
        FrmPostMetro1 d(m, QStringLiteral("Essai"));
        d.show();
        QApplication::processEvents();
        ASSERT_NE(d.CmdCmd, nullptr);
        ASSERT_NE(d.CadCmd, nullptr);
        EXPECT_EQ(d.CadCmd->title(), QString::fromUtf8(c.cadre) + SeparateurDeuxPoints);
        EXPECT_EQ(d.CmdCmd->text(), QString::fromUtf8(c.bouton));
        EXPECT_DOUBLE_EQ(d.CmdCmd->font().pointSizeF(), c.points);
    }
    CommandeCarte = 254;
}

// The dialogs a panel launch opens take the panels' look: the dark back colour with white text,
// OK in palette 6 (255, 0, 15), Cancel in palette 3 (2, 140, 25), Help in the help category's
// palette 0 (27, 161, 226); outside a panel launch they keep the style's face. A frame whose
// state changes during a panel launch stays enabled and shows the state by its bold caption.
TEST(ApparencePanneau, TheDialogsOfAPanelLaunchTakeThePanelsLook)
{
    const auto avant = DialoguesDates::ServicesApparence;
    Panneaux::InstallerApparenceDialogues();
    for (const bool panneau : {true, false}) {
        SCOPED_TRACE(panneau);
        Metro::LancementParPanneau = panneau;
        FrmIndice d;
        auto* aide = d.findChild<QPushButton*>(QStringLiteral("CmdAid"));
        ASSERT_NE(aide, nullptr);
        const QColor face = QApplication::palette().color(QPalette::Button);
        EXPECT_EQ(d.palette().color(QPalette::Window) == QColor(0, 72, 90), panneau);
        EXPECT_EQ(d.CmdOk->palette().color(QPalette::Button), panneau ? QColor(255, 0, 15) : face);
        EXPECT_EQ(d.CmdCan->palette().color(QPalette::Button), panneau ? QColor(2, 140, 25) : face);
        EXPECT_EQ(aide->palette().color(QPalette::Button), panneau ? QColor(27, 161, 226) : face);
        QPushButton entree;
        Panneaux::SetCouleurBouton(&entree, 3);
        EXPECT_EQ(entree.palette().color(QPalette::Button), panneau ? QColor(217, 184, 0) : QColor(255, 255, 192));
        QGroupBox cadre;
        DialoguesDates::EtatControle(&cadre, false);
        EXPECT_EQ(cadre.isEnabled(), panneau);
        EXPECT_FALSE(cadre.font().bold());
        DialoguesDates::EtatControle(&cadre, true);
        EXPECT_TRUE(cadre.isEnabled());
        EXPECT_EQ(cadre.font().bold(), panneau);
        if (panneau) { EXPECT_EQ(cadre.palette().color(QPalette::WindowText), QColor(Qt::white)); }
    }
    Metro::LancementParPanneau = false;
    DialoguesDates::ServicesApparence = avant;
}

}  // namespace essai_post_metro
