// The compact parameters dialog's frames beyond the command's own choices: the third-level
// frame, the age and point frames of the transit charts, the text boxes' limits and key filter,
// the fixed Ascendant's choices read back by OK, the divisional charts, and the layout in twips.
// Expected captions are the French texts of the shipped language library as the user reads them;
// expected places are the twips of the layout rules written out by hand (options every 324 twips
// from 336, frames 72 under their last option, buttons 850 apart in columns 2600 to the left).
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/GeometrieRoue.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "panels/PostMetro.h"
#include "shell/PostMenu.h"
#include "shell/SequenceDemarrage.h"
#include "panels/Couleurs.h"
#include "panels/EtatPanneaux.h"
#include "panels/forms/BoutonPanneau.h"
#include "panels/forms/FrmPostMetro1.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <QDir>
#include <QFile>
#include "shell/FichiersReglages.h"
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace essai_post_metro_cadres {

using namespace PostMetro;

class CadresPostMetro : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = OptInt;
        m_simples = OptSimple;
        m_chaines = OptStr;
        m_services = ServicesParametres;
        CommandePrecedente = 501;
        CommandeNiveau3Memo = 254;
    }
    void TearDown() override
    {
        OptInt = m_options;
        OptSimple = m_simples;
        OptStr = m_chaines;
        ServicesParametres = m_services;
        CommandePrecedente = 254;
        CommandeCarte = 254;
        CommandeNiveau3 = 254;
        CommandeNiveau3Memo = 254;
        TypeDessinCarte = 0;
        FacteurDivisionnel = 0;
    }
    static std::vector<int> Tags(const Tableau& t)
    {
        std::vector<int> r;
        for (const Controle& c : t)
            if (c.Existe && c.Visible) r.push_back(c.TagValeur());
        return r;
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};
    decltype(OptInt) m_options{};
    decltype(OptSimple) m_simples{};
    decltype(OptStr) m_chaines{};
    ServicesPostMenu m_services;
};

// The third-level functions offered by each chart command, in their fixed order; the function
// equal to the chart command is offered disabled (but for the solar return and the heliocentric
// chart); the remembered function is chosen, option 0 when it is not offered.
TEST_F(CadresPostMetro, TheThirdLevelFrameOffersItsFunctionsInOrderEachEnabledOrNot)
{
    ASSERT_TRUE(m_langue.charge());
    struct Cas {
        int16_t commande;
        int16_t memo;
        std::vector<int> fonctions;
        std::vector<QString> legendes;
        std::vector<bool> actives;
        int choisie;
    };
    const Cas cas[] = {
        {83, 71, {74, 406, 83, 71, 567, 313},
         {"Thème de Transits", "Thème de Niveau 3", "Révolution Solaire", "Dir.Secondaires", "Thème Hélio.",
          "Thème RS Hélio."},
         {true, true, true, true, true, true}, 3},
        {74, 254, {406, 83, 71, 567}, {"Thème de Niveau 3", "Révolution Solaire", "Dir.Secondaires", "Thème Hélio."},
         {true, true, true, true}, 0},
        {71, 66, {74, 406, 83, 71, 66},
         {"Thème de Transits", "Thème de Niveau 3", "Révolution Solaire", "Dir.Secondaires", "Dir. Converses"},
         {true, true, true, false, true}, 4},
        {78, 313, {74, 256, 406, 83, 71},
         {"Thème de Transits", "Thème de Niveau 2", "Thème de Niveau 3", "Révolution Solaire", "Dir.Secondaires"},
         {true, true, true, true, true}, 0},
    };
    for (const Cas& c : cas) {
        CommandeCarte = c.commande;
        CommandeNiveau3Memo = c.memo;
        ModelePostMetro m;
        m.Niveau3Utilise = true;
        m.RemplirCadre3Niveaux();
        std::vector<int> fonctions = Tags(m.Fct3);
        // The external chart is offered only when its command can run: not asserted here.
        fonctions.erase(std::remove(fonctions.begin(), fonctions.end(), 573), fonctions.end());
        EXPECT_EQ(fonctions, c.fonctions) << c.commande;
        for (size_t k = 0; k < c.legendes.size() && k < m.Fct3.size(); ++k) {
            EXPECT_EQ(m.Fct3[k].Caption, c.legendes[k]) << c.commande << " " << k;
            EXPECT_EQ(m.Fct3[k].Enabled, c.actives[k]) << c.commande << " " << k;
            EXPECT_EQ(m.Fct3[k].Top, 336 + 360 * int(k)) << c.commande;
        }
        EXPECT_EQ(OptionChoisie(m.Fct3), c.choisie) << c.commande;
        EXPECT_EQ(CommandeNiveau3, c.fonctions[size_t(c.choisie)]) << c.commande;
        EXPECT_EQ(m.Cad3niveaux.Caption, QStringLiteral("Thème de 3me Niveau") + SeparateurDeuxPoints);
        EXPECT_EQ(m.Cad3niveaux.Height, 336 + 360 * m.Cad3niveaux.TagValeur() + 72) << c.commande;
    }
}

// Choosing another function resets the third place to that function's default (the natal place
// for the directions, the third chart's otherwise); the same function again keeps the choice. The
// frame shows only while the three-level box is ticked, and hides the transits' age frame.
TEST_F(CadresPostMetro, AThirdLevelFunctionSetsItsPlaceAndTheBoxShowsTheFrame)
{
    ASSERT_TRUE(m_langue.charge());
    CommandeCarte = 83;
    CommandeNiveau3Memo = 74;
    ModelePostMetro m;
    m.Niveau3Utilise = true;
    m.RemplirCadre3Niveaux();
    ASSERT_EQ(CommandeNiveau3, 74);
    m.ChxLieu3[0].Valeur = true;
    m.ChxLieu3[1].Valeur = false;
    m.Fct3_Click(0);  // the same function: the user's place stays
    EXPECT_TRUE(m.ChxLieu3[0].Valeur);
    m.Fct3_Click(3);  // secondary directions: the natal place
    EXPECT_EQ(CommandeNiveau3, 71);
    EXPECT_TRUE(m.ChxLieu3[0].Valeur);
    EXPECT_EQ(ChoixLieuxNiveaux[3], 1);
    EXPECT_EQ(m.LegendeFonctionNiveau3, QStringLiteral("Dir.Secondaires"));
    m.Fct3_Click(1);  // level-3 chart: the third chart's place
    EXPECT_TRUE(m.ChxLieu3[1].Valeur);
    EXPECT_EQ(ChoixLieuxNiveaux[3], 0);
    m.Chk3Niv.Valeur = false;
    m.Chk3NivClick();
    EXPECT_FALSE(m.Cad3niveaux.Visible);
    m.Chk3Niv.Valeur = true;
    m.Chk3NivClick();
    EXPECT_TRUE(m.Cad3niveaux.Visible);
}

// Transit charts: the age frame with its caption, 30 days when the option is 0, one box a point
// offered in the second chart's selection (ticked as last left); the Moon's box only up to 75
// days; a dial drawing disables the frame; an empty age becomes 30 when the box is left.
TEST_F(CadresPostMetro, TheTransitsAgeFrameAndItsPointBoxes)
{
    ASSERT_TRUE(m_langue.charge());
    CommandeCarte = 74;
    OptInt[169] = 0;
    OptInt[190] = 1;
    // Points 0 (Sun), 1 (Moon) and 4 (Mars) offered; 2 hidden ("0"), 3 never shown ("9").
    OptStr[11] = QStringLiteral("1209").leftJustified(47, u'0');
    OptStr[11][4] = u'1';
    OptStr[7] = QStringLiteral("2000").leftJustified(47, u'0');
    OptStr[7][4] = u'1';
    ServicesParametres.PointMasqueSansHeure = [](int16_t p) { return p <= 9; };
    ModelePostMetro m;
    m.TypeDessinInitial = m.TypeDessinChoisi = 0;
    m.CadresAgeEtDivisions(74, 0);
    ASSERT_TRUE(m.AgeUtilise);
    // The dialog opens on the 90-degree dial, where the movement is not drawn: the frame is off
    // until the chart's own drawing is chosen.
    EXPECT_EQ(m.TypeDessinChoisi, 13);
    m.ActiverCadreAge();
    EXPECT_FALSE(m.CadAge.Enabled);
    EXPECT_FALSE(m.ChkAge.Enabled);
    m.Chx3_Click(0);
    EXPECT_EQ(m.TypeDessinChoisi, 0);
    EXPECT_TRUE(m.CadAge.Enabled);
    EXPECT_TRUE(m.ChkAge.Enabled);
    EXPECT_EQ(m.TxtAge.Texte, QStringLiteral("30"));
    EXPECT_EQ(OptInt[169], 30);
    EXPECT_EQ(m.ChkAge.Caption, QStringLiteral("Afficher le déplacement des planètes"));
    EXPECT_EQ(m.LibAge.Caption, QStringLiteral("Durée en jours :"));
    EXPECT_EQ(m.CadPla.Caption, QStringLiteral("Planètes") + SeparateurDeuxPoints);
    EXPECT_EQ(Tags(m.ChkPla), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(m.CadPla.TagValeur(), 3);
    EXPECT_TRUE(m.ChkPla[0].Valeur);
    EXPECT_FALSE(m.ChkPla[1].Valeur);
    EXPECT_TRUE(m.ChkPla[2].Valeur);
    struct Cas {
        const char* age;
        int16_t dessin;
        bool lune, mars, cadre;
    };
    // The age read as the number the text starts with: "80 ans" is 80.
    const Cas cas[] = {{"75", 0, true, true, true}, {"76", 0, false, true, true}, {"80 ans", 0, false, true, true},
                       {"20", 13, false, false, false}};
    for (const Cas& c : cas) {
        m.TxtAge.Texte = QString::fromLatin1(c.age);
        m.TypeDessinChoisi = c.dessin;
        m.TxtAge_Change();
        EXPECT_EQ(m.ChkPla[1].Enabled, c.lune) << c.age;
        EXPECT_EQ(m.ChkPla[2].Enabled, c.mars) << c.age;
        EXPECT_EQ(m.CadAge.Enabled, c.cadre) << c.age;
    }
    m.TxtAge.Texte = QStringLiteral("  ");
    m.TxtAge_LostFocus();
    EXPECT_EQ(m.TxtAge.Texte, QStringLiteral("30"));
    // The age is the number the box starts with: "12 ans" keeps 12, a text without a number reads 0.
    m.TxtAge.Texte = QStringLiteral("12 ans");
    m.TxtAge_LostFocus();
    EXPECT_EQ(m.TxtAge.Texte, QStringLiteral("12 ans"));
    m.TxtAge.Texte = QStringLiteral("ans");
    m.TxtAge_LostFocus();
    EXPECT_EQ(m.TxtAge.Texte, QStringLiteral("30"));
    // A solar return keeps what was typed and has no age frame.
    CommandeCarte = 83;
    ModelePostMetro r;
    r.CadresAgeEtDivisions(83, 0);
    EXPECT_FALSE(r.AgeUtilise);
    r.TxtAge.Texte.clear();
    r.TxtAge_LostFocus();
    EXPECT_TRUE(r.TxtAge.Texte.isEmpty());
}

// A text box keeps at most its Tag's number of characters (an empty Tag: 1000), blanks at both
// ends not counted and removed when the text is cut, with the message giving the limit. The hour
// box of the fixed Ascendant lets only a number through.
TEST_F(CadresPostMetro, TextBoxesKeepTheirLimitAndTheFixedAscendantTakesANumber)
{
    ASSERT_TRUE(m_langue.charge());
    QStringList messages;
    ServicesParametres.Message = [&messages](const QString& t) { messages << t; };
    ModelePostMetro m;
    struct Cas {
        QString tag, texte, attendu;
        bool message;
    };
    const Cas cas[] = {
        {"120", QString(121, u'a'), QString(120, u'a'), true},
        {"120", QStringLiteral("  ") + QString(120, u'b') + QStringLiteral("  "),
         QStringLiteral("  ") + QString(120, u'b') + QStringLiteral("  "), false},
        {"", QString(1000, u'c'), QString(1000, u'c'), false},
        {"", QString(1001, u'd'), QString(1000, u'd'), true},
        {"3", QStringLiteral(" 4567 "), QStringLiteral("456"), true},
    };
    for (const Cas& c : cas) {
        messages.clear();
        m.TxtHor.Tag = c.tag;
        m.TxtHor.Texte = c.texte;
        m.LimiterLongueurTexte(m.TxtHor);
        EXPECT_EQ(m.TxtHor.Texte, c.attendu) << c.tag.toStdString();
        EXPECT_EQ(messages.size(), c.message ? 1 : 0) << c.tag.toStdString();
    }
    m.TxtHor.Tag = QStringLiteral("120");
    m.TxtHor.Texte = QString(121, u'a');
    messages.clear();
    m.LimiterLongueurTexte(m.TxtHor);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("120 caractères maximum"));
    // Keys: digits, signs, separators and Backspace, Ctrl+C, Ctrl+V, Ctrl+X, Delete pass for 453.
    CommandeCarte = 453;
    for (int k : {int('0'), int('9'), int('-'), int('+'), int('.'), int(','), 3, 8, 22, 24, 127})
        EXPECT_EQ(m.TxtHor_KeyPress(k), k) << k;
    for (int k : {int('a'), int('Z'), int(' '), int('/'), int(u'°')}) EXPECT_EQ(m.TxtHor_KeyPress(k), 0) << k;
    CommandeCarte = 339;
    EXPECT_EQ(m.TxtHor_KeyPress(int('a')), int('a'));
}

// The fixed Ascendant (453) as the dialog opens on it: "Votre valeur" first, at 9 degrees and no
// value typed yet.
static void PreparerAscendantFixe()
{
    CommandeCarte = 453;
    OptInt[206] = 0;
    OptInt[198] = 9;
    OptSimple[5] = 0;
}

// The fixed Ascendant's hour box drops a letter typed into it and keeps a digit; Escape in it is
// still the dialog's Cancel and Tab still goes on to the next control (the filter used to eat
// both: the dialog stayed open and the focus in the box).
TEST_F(CadresPostMetro, TheFixedAscendantsHourBoxDropsLettersAndLeavesEscapeAndTabToTheDialog)
{
    ASSERT_TRUE(m_langue.charge());
    PreparerAscendantFixe();
    ModelePostMetro m;
    m.ChoixCommande(453, 0);
    ASSERT_TRUE(m.HeureUtilisee);
    FrmPostMetro1 d(m, QStringLiteral("Essai"));
    d.show();
    QApplication::processEvents();
    auto* heure = d.findChild<QLineEdit*>(QStringLiteral("TxtHor"));
    ASSERT_NE(heure, nullptr);
    ASSERT_TRUE(heure->isVisible());
    heure->setFocus();
    heure->clear();
    const auto taper = [heure](int touche, const QString& texte) {
        QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(heure, &e);
    };
    taper(Qt::Key_A, QStringLiteral("a"));
    taper(Qt::Key_1, QStringLiteral("1"));
    taper(Qt::Key_Period, QStringLiteral("."));
    taper(Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(heure->text(), QStringLiteral("1.5"));
    taper(Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_NE(d.focusWidget(), heure);
    EXPECT_EQ(heure->text(), QStringLiteral("1.5"));
    heure->setFocus();
    taper(Qt::Key_Escape, QStringLiteral("\x1b"));
    QApplication::processEvents();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
}

// Enter is no shortcut of the compact dialog: with the third-level frame of a solar return shown,
// its external points' button ("Pts Ext") is no default button, and Enter opens nothing (it used to
// open the external points' dialog from wherever the focus was).
TEST_F(CadresPostMetro, EnterOpensNothingFromTheCompactDialog)
{
    ASSERT_TRUE(m_langue.charge());
    QStringList ouverts;
    ServicesParametres.AfficherSousDialogue = [&ouverts](const QString& nom) { ouverts << nom; };
    CommandeCarte = 83;
    ModelePostMetro m;
    int16_t choix = 0;
    m.offres = ChoisirPresentations(83, 0, choix);
    m.Boutons = ConstruireBoutons(83, m.offres, 0, {}, m.Niveau3Utilise);
    m.BoutonVisible.assign(m.Boutons.size(), true);
    m.Niveau3Utilise = true;
    m.RemplirCadre3Niveaux();
    m.Cadre3NiveauxVisible = true;
    // The external chart as third level: its button is enabled.
    for (size_t k = 0; k < m.Fct3.size(); ++k)
        if (m.Fct3[k].Tag == u"573") m.Fct3_Click(int(k));
    ASSERT_TRUE(m.CmdExt.Enabled);
    FrmPostMetro1 d(m, QStringLiteral("Essai"));
    d.show();
    QApplication::processEvents();
    auto* externe = d.findChild<QPushButton*>(QStringLiteral("CmdExt"));
    ASSERT_NE(externe, nullptr);
    ASSERT_TRUE(externe->isVisible());
    EXPECT_EQ(externe->text(), QStringLiteral("Pts Ext"));
    for (QPushButton* b : d.findChildren<QPushButton*>()) EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&d, &entree);
    QApplication::processEvents();
    EXPECT_TRUE(ouverts.isEmpty()) << ouverts.join(u' ').toStdString();
    EXPECT_TRUE(d.isVisible());
}

// The layout in twips: options every 324 from 336 in one column, or in two with the odd one in
// the second (7 options: 3 and 4); a frame with no option 408 high; the buttons in columns of
// five from the data frame's right edge, each new column 2600 to the left, the data-entry button
// in the data frame; the data frame at least its top + 922 + 72 high.
TEST_F(CadresPostMetro, TheLayoutInTwips)
{
    ASSERT_TRUE(m_langue.charge());
    CommandeCarte = 78;
    ModelePostMetro m;
    m.CadDonnees.Top = 90;
    m.RemplirCadreChoix(1, 2, 7, 0, 0, 0);
    m.CadFirst.Width = 3800;
    m.RemplirCadreChoix(2, 1, 0, 0, 0, 0);
    m.Boutons.resize(12);
    for (size_t i = 0; i < 12; ++i) m.Boutons[i].genre = int16_t(i + 1);
    m.BoutonVisible.assign(12, true);
    m.DisposerCadres();
    // Two columns: options 0..2 at x 90, 3..6 at (3800 - 180) / 2 + 90 = 1900.
    const std::vector<std::array<int32_t, 2>> places{{90, 336},   {90, 660},   {90, 984},   {1900, 336},
                                                     {1900, 660}, {1900, 984}, {1900, 1308}};
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(m.ChxFirst[i].Left, places[i][0]) << i;
        EXPECT_EQ(m.ChxFirst[i].Top, places[i][1]) << i;
        EXPECT_EQ(m.ChxFirst[i].Width, 1810) << i;
    }
    EXPECT_EQ(m.CadFirst.Height, 336 + 4 * 324 + 72);
    EXPECT_EQ(m.Cad2.Height, 408);
    // No line shown: y stays 336 and the frame takes its own top + 922, + 72.
    EXPECT_EQ(m.CadDonnees.Height, 72 + std::max(336, 90 + 922));
    // The frames stack in the left column: CadFirst under the data frame, Cad2 under CadFirst.
    EXPECT_EQ(m.CadFirst.Top, m.CadDonnees.Top + m.CadDonnees.Height + 120);
    EXPECT_EQ(m.Cad2.Top, m.CadFirst.Top + m.CadFirst.Height + 120);
    // Buttons: the data entry at (10140, 390); kinds 2..6 from x 90 + 12400 - 2300 = 10190, 850
    // apart from y0 + 200; kinds 7..11 at 7590; kind 12 at 4990.
    const int32_t y0 = m.CadDonnees.Top + m.CadDonnees.Height + 120 + 200;
    EXPECT_EQ(m.PositionsBoutons[0], (std::array<int32_t, 2>{10140, 390}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(m.PositionsBoutons[size_t(i)], (std::array<int32_t, 2>{10190, y0 + 850 * (i - 1)})) << i;
    for (int i = 6; i <= 10; ++i)
        EXPECT_EQ(m.PositionsBoutons[size_t(i)], (std::array<int32_t, 2>{7590, y0 + 850 * (i - 6)})) << i;
    EXPECT_EQ(m.PositionsBoutons[11], (std::array<int32_t, 2>{4990, y0}));
    // The whole fits a screen 1024 pixels wide (15 twips a pixel at 96 dots an inch).
    EXPECT_LE(m.LargeurUtile / 15, 1024);
    // While the dialog fills its controls nothing moves.
    ChargementEnCours = true;
    m.CadFirst.Top = -1;
    m.DisposerCadres();
    EXPECT_EQ(m.CadFirst.Top, -1);
    ChargementEnCours = false;
}

// The fixed Ascendant (453): "Votre valeur" first, then the points of the chart, then houses 2 to
// 12 tagged 208 to 218; OK stores the option's Tag + 1 and the typed degrees.minutes as decimal
// degrees; choosing a house enables the house system tagged -7 alone.
TEST_F(CadresPostMetro, TheFixedAscendantsChoicesAndTheirValuesOnOK)
{
    ASSERT_TRUE(m_langue.charge());
    PreparerAscendantFixe();
    ModelePostMetro m;
    m.ChoixCommande(453, 0);
    ASSERT_TRUE(m.Choix2Utilise);
    const int n = m.Cad2.TagValeur();
    ASSERT_GE(n, 12);
    EXPECT_EQ(m.Chx2[0].Caption, QStringLiteral("Votre valeur"));
    EXPECT_EQ(m.Chx2[0].Tag, QStringLiteral("-1"));
    EXPECT_EQ(m.Chx2[size_t(n - 11)].TagValeur(), 208);
    EXPECT_EQ(m.Chx2[size_t(n - 1)].TagValeur(), 218);
    EXPECT_EQ(OptionChoisie(m.Chx2), 0);
    EXPECT_TRUE(m.TxtHor.Enabled);
    EXPECT_EQ(m.ChxFirst[size_t(OptionChoisie(m.ChxFirst))].TagValeur(), 9);
    m.Chx2_Click(n - 11);
    EXPECT_FALSE(m.TxtHor.Enabled);
    EXPECT_EQ(m.ChxFirst[size_t(OptionChoisie(m.ChxFirst))].TagValeur(), -7);
    for (int j = 0; j < 4; ++j) EXPECT_FALSE(m.ChxFirst[size_t(j)].Enabled);
    m.Chx2_Click(0);
    EXPECT_TRUE(m.TxtHor.Enabled);
    EXPECT_EQ(m.ChxFirst[size_t(OptionChoisie(m.ChxFirst))].TagValeur(), 9);
    m.TxtHor.Texte = QStringLiteral("12°30");
    m.Chx2_Click(n - 11);
    // OK writes the options file: into a folder of the test.
    QTemporaryDir dossier;
    const QString documents = DossierDocuments;
    DossierDocuments = dossier.path() + u'/';
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    m.AppliquerOK();
    DossierDocuments = documents;
    EXPECT_FLOAT_EQ(OptSimple[5], 12.5f);
    EXPECT_EQ(OptInt[206], 209);
    EXPECT_EQ(OptInt[198], -7);
}

// An Indian drawing gets the divisional charts, each once, with an empty first line; a current
// division of 0 selects the first division (1).
TEST_F(CadresPostMetro, AnIndianDrawingGetsTheDivisionalCharts)
{
    ASSERT_TRUE(m_langue.charge());
    CommandeCarte = 78;
    TypeDessinCarte = 11;
    FacteurDivisionnel = 0;
    ModelePostMetro m;
    m.TypeDessinInitial = m.TypeDessinChoisi = 11;
    m.CadresAgeEtDivisions(78, 0);
    ASSERT_TRUE(m.DCUtilise);
    EXPECT_EQ(m.ComDC.Elements.size(), 21);
    EXPECT_TRUE(m.ComDC.Elements[0].isEmpty());
    EXPECT_EQ(m.ComDC.Donnees[size_t(m.ComDC.ListIndex)], 1);
    EXPECT_EQ(m.CadDC.Caption, QStringLiteral("Cartes divisionnelles"));
    std::vector<int32_t> codes(m.ComDC.Donnees.begin() + 1, m.ComDC.Donnees.end());
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
    // A wheel drawing has none.
    TypeDessinCarte = 0;
    ModelePostMetro roue;
    roue.TypeDessinInitial = roue.TypeDessinChoisi = 0;
    roue.CadresAgeEtDivisions(78, 0);
    EXPECT_FALSE(roue.DCUtilise);
}

// OK per command: the option each frame's choice is written into (the first group's index, or its
// Tag for the harmonic and composite charts; the second group's index; the boxes), as the closing
// table gives them. Each case ticks the last option of the group and the boxes.
TEST_F(CadresPostMetro, OKWritesEachCommandsChoicesIntoItsOptions)
{
    ASSERT_TRUE(m_langue.charge());
    QTemporaryDir dossier;
    const QString documents = DossierDocuments;
    DossierDocuments = dossier.path() + u'/';
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    struct Ecrit {
        size_t option;
        int16_t valeur;
    };
    struct Cas {
        int16_t commande;
        std::vector<Ecrit> ecrits;
    };
    const Cas cas[] = {
        {41, {{27, 2}, {221, 1}}},
        {305, {{12, 1}}},
        {319, {{49, 1}}},
        {335, {{142, 3}}},
        {390, {{135, 1}}},
        {407, {{156, 1}}},
        {458, {{228, 1}, {238, 1}}},
        {523, {{100, 1}, {94, -2}}},
        {69, {{116, 3}, {19, 4}, {159, 1}, {20, 1}}},
        {80, {{100, 1}, {94, -1}, {245, 1}}},
        {88, {{178, 3}}},
        {117, {{3, 3}, {191, 1}}},
    };
    for (const Cas& c : cas) {
        OptInt = m_options;
        for (const Ecrit& e : c.ecrits) OptInt[e.option] = 0;
        OptInt[245] = 0;
        CommandeCarte = c.commande;
        ModelePostMetro m;
        m.ChoixCommande(c.commande, 0);
        if (m.ChoixFirstUtilise) m.ChxFirst_Click(m.CadFirst.TagValeur() - 1);
        if (m.Choix2Utilise) m.Chx2_Click(m.Cad2.TagValeur() - 1);
        m.Chk1.Valeur = m.Chk3.Valeur = true;
        if (c.commande == 80) {
            // The fifth method ("Avance TS") stores -1, never 255.
            for (size_t i = 0; i < m.ChxDir1.size(); ++i) m.ChxDir1[i].Valeur = i == 4;
            m.ChxDir1_Click();
        }
        m.AppliquerOK();
        for (const Ecrit& e : c.ecrits) EXPECT_EQ(OptInt[e.option], e.valeur) << c.commande << " option " << e.option;
    }
    DossierDocuments = documents;
}

// The buttons of the command frame and the external positions open their further dialogs by
// name; without the dialogs installed, the button cannot be pressed. The harmonic chart's button
// takes the harmonic number from the age.
TEST_F(CadresPostMetro, TheCommandButtonOpensItsFurtherDialog)
{
    ASSERT_TRUE(m_langue.charge());
    QStringList ouverts;
    ServicesParametres.AfficherSousDialogue = nullptr;
    struct Cas {
        int16_t commande;
        const char* dialogue;
    };
    for (const Cas& c : {Cas{40, "FrmFatum"}, Cas{89, "DirSymb"}, Cas{306, "Maitrise"}}) {
        CommandeCarte = c.commande;
        ModelePostMetro m;
        m.ChoixCommande(c.commande, 0);
        EXPECT_FALSE(m.CmdCmdDisponible()) << c.commande;
    }
    ServicesParametres.AfficherSousDialogue = [&ouverts](const QString& nom) { ouverts << nom; };
    for (const Cas& c : {Cas{40, "FrmFatum"}, Cas{89, "DirSymb"}, Cas{306, "Maitrise"}}) {
        ouverts.clear();
        CommandeCarte = c.commande;
        ModelePostMetro m;
        m.ChoixCommande(c.commande, 0);
        ASSERT_TRUE(m.CadCmd.Visible) << c.commande;
        EXPECT_TRUE(m.CmdCmdDisponible()) << c.commande;
        m.CmdCmd_Click();
        EXPECT_EQ(ouverts, QStringList{QString::fromLatin1(c.dialogue)}) << c.commande;
    }
    ouverts.clear();
    CommandeCarte = 83;
    ModelePostMetro m;
    m.CmdExt_Click();
    EXPECT_EQ(ouverts, QStringList{QStringLiteral("FrmPointExterne")});
}

// The second place by kind: a return line with no stored choice starts unticked, a directions line
// on its first option; a stored 0 (the levels reset) starts both on the other place; the place
// list's line with code 35 read back stores 135.
TEST_F(CadresPostMetro, TheSecondPlaceLineByKind)
{
    ASSERT_TRUE(m_langue.charge());
    struct Cas {
        int16_t etat, memo;
        bool caseVue, choixVus, coche, premier;
    };
    const Cas cas[] = {
        {5, -1, true, false, false, false},
        {4, -1, false, true, false, true},
        {5, 0, true, false, false, false},
        {4, 0, false, true, false, false},
        {3, -1, true, false, true, false},
        {6, 0, true, false, true, false},
    };
    CommandeCarte = 83;
    for (const Cas& c : cas) {
        ChoixLieuxNiveaux[1] = c.memo;
        ModelePostMetro m;
        m.EtatLieu2 = c.etat;
        m.GestionLieu2(true);
        EXPECT_EQ(m.CaseLieu2Visible, c.caseVue) << c.etat << " " << c.memo;
        EXPECT_EQ(m.ChoixLieu2Visible, c.choixVus) << c.etat << " " << c.memo;
        if (c.caseVue) { EXPECT_EQ(m.ChkLieu2.Valeur, c.coche) << c.etat << " " << c.memo; }
        if (c.choixVus) { EXPECT_EQ(m.ChxLieu2[0].Valeur, c.premier) << c.etat << " " << c.memo; }
    }
    ModelePostMetro m;
    m.EtatLieu2 = 7;
    m.ComLieu.AjouterElement(QStringLiteral("Rome (41N5400-012E3000)"), 35);
    m.ComLieu.ListIndex = 0;
    m.GestionLieu2(false);
    EXPECT_EQ(ChoixLieuxNiveaux[1], 135);
    EXPECT_EQ(ChoixLieuxNiveaux[2], 135);
    // A list with no line chosen leaves the choice.
    m.ComLieu.ListIndex = -1;
    ChoixLieuxNiveaux[1] = 7;
    m.GestionLieu2(false);
    EXPECT_EQ(ChoixLieuxNiveaux[1], 7);
}

// The heliocentric chart (107) offers a second place only with a presentation of two charts: the
// box unticked and the choice "the chart's own place" (0). Without one its line is empty and the
// second place stored by an earlier dialog (here the natal place, 1) stays, opening and closing.
TEST_F(CadresPostMetro, TheHeliocentricChartWithoutPresentationKeepsTheStoredSecondPlace)
{
    ASSERT_TRUE(m_langue.charge());
    const int16_t presentation = ChoixPresentation;
    CommandeCarte = 107;
    {
        ChoixPresentation = 0;
        ChoixLieuxNiveaux[1] = 1;
        ModelePostMetro m;
        m.GestionLieu2(true);
        EXPECT_FALSE(m.CaseLieu2Visible);
        EXPECT_FALSE(m.ChoixLieu2Visible);
        EXPECT_EQ(m.EtatLieu2, 2);
        EXPECT_EQ(ChoixLieuxNiveaux[0], 2);
        EXPECT_EQ(ChoixLieuxNiveaux[1], 1);
        m.GestionLieu2(false);
        EXPECT_EQ(ChoixLieuxNiveaux[1], 1);
    }
    {
        ChoixPresentation = 1;
        ModelePostMetro m;
        m.GestionLieu2(true);
        EXPECT_TRUE(m.CaseLieu2Visible);
        EXPECT_FALSE(m.ChkLieu2.Valeur);
        EXPECT_EQ(m.EtatLieu2, 0);
        EXPECT_EQ(ChoixLieuxNiveaux[0], 0);
        EXPECT_EQ(ChoixLieuxNiveaux[1], 0);
    }
    ChoixPresentation = presentation;
}

// The Trutine of Hermes (376): one option a candidate in two columns of eleven, captioned by the
// candidate that has a conception date; OK takes the chosen candidate's conception moment into
// the second chart, the rectified birth with the box ticked, and its two axes.
TEST_F(CadresPostMetro, TheTrutineCandidatesAndTheOneChosenByOK)
{
    ASSERT_TRUE(m_langue.charge());
    ServicesParametres.HauteurEcran = [] { return 15360.0; };
    ServicesParametres.Trutine = [](int16_t k) {
        CandidatTrutine t;
        if (k % 2 == 0) return t;  // the even candidates have no date
        t.Conception = -10000.0 + k;
        t.Naissance = -9700.0 + k;
        t.Regle1 = k == 3;
        t.Regle2 = false;
        t.Libelle = QStringLiteral("Candidat %1").arg(k);
        return t;
    };
    CommandeCarte = 376;
    OptInt[59] = 2;
    ModelePostMetro m;
    m.ChoixCommande(376, 0);
    m.ListeTrutine();
    ASSERT_EQ(m.Cad2.TagValeur(), 22);
    EXPECT_EQ(m.Chx2[0].Caption, QStringLiteral("Candidat 1"));
    EXPECT_EQ(m.Chx2[1].Caption, QStringLiteral("2"));   // no date: its caption stays
    EXPECT_EQ(m.Chx2[2].Caption, QStringLiteral("Candidat 3"));
    // The second column from H + 90, H being half the frame less 90.
    EXPECT_EQ(m.Chx2[11].Left, m.Cad2.Width / 2);
    EXPECT_EQ(m.Chx2[11].Top, 336);
    EXPECT_EQ(m.Chx2[10].Top, 336 + 10 * 324);
    EXPECT_EQ(OptionChoisie(m.Chx2), 2);
    EXPECT_EQ(m.Chk1.Caption, QStringLiteral("Rectifier automatiquement la date du Thème Natal"));
    QTemporaryDir dossier;
    const QString documents = DossierDocuments;
    DossierDocuments = dossier.path() + u'/';
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    const double natal = JourJulienSlot[0];
    m.Chk1.Valeur = true;
    m.AppliquerOK();
    EXPECT_DOUBLE_EQ(JourJulienSlot[2], -10000.0 + 3);
    EXPECT_DOUBLE_EQ(JourJulienSlot[0], -9700.0 + 3);
    EXPECT_EQ(OptInt[59], 2);
    EXPECT_EQ(OptInt[60], 1);
    EXPECT_EQ(OptInt[95], 0);
    JourJulienSlot[0] = natal;
    // A short screen leaves out the rows that reach 0.6 of its height.
    ServicesParametres.HauteurEcran = [] { return 5000.0; };
    ModelePostMetro court;
    court.ChoixCommande(376, 0);
    const int lignes = (int(0.6 * 5000) - 336 + 323) / 324;  // tops 336, 660 ... below 3000
    EXPECT_EQ(court.Cad2.TagValeur(), 2 * lignes);
    DossierDocuments = documents;
}

// The divisional chart chosen is stored by OK; with no line chosen the options keep their values.
// The harmonic chart's button takes the age in years at the second chart's date: 1990 May 15 14:30
// UT to 2025 March 1 0h UT is 12708.395833 days, 34.7944 tropical years of 365.24219647 days.
TEST_F(CadresPostMetro, TheDivisionalChartAndTheHarmonicFromTheAgeOnOK)
{
    ASSERT_TRUE(m_langue.charge());
    QTemporaryDir dossier;
    const QString documents = DossierDocuments;
    DossierDocuments = dossier.path() + u'/';
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    CommandeCarte = 78;
    TypeDessinCarte = 18;
    FacteurDivisionnel = 9;
    {
        ModelePostMetro m;
        m.TypeDessinInitial = m.TypeDessinChoisi = 18;
        m.CadresAgeEtDivisions(78, 0);
        ASSERT_TRUE(m.DCUtilise);
        EXPECT_EQ(m.ComDC.Donnees[size_t(m.ComDC.ListIndex)], 9);
        m.ComDC.ListIndex = 3;
        const int32_t code = m.ComDC.Donnees[3];
        m.AppliquerOK();
        EXPECT_EQ(OptInt[207], code);
        EXPECT_FLOAT_EQ(FacteurDivisionnel, float(code));
    }
    {
        OptInt[207] = 5;
        FacteurDivisionnel = 5;
        ModelePostMetro m;
        m.TypeDessinInitial = m.TypeDessinChoisi = 18;
        m.CadresAgeEtDivisions(78, 0);
        m.ComDC.ListIndex = -1;
        m.AppliquerOK();
        EXPECT_EQ(OptInt[207], 5);
        EXPECT_FLOAT_EQ(FacteurDivisionnel, 5.0f);
    }
    TypeDessinCarte = 0;
    const double s0 = JourJulienSlot[0], s1 = JourJulienSlot[1];
    JourJulienSlot[0] = 2448027.104167 - 2451545.0;
    JourJulienSlot[1] = 2460735.5 - 2451545.0;
    CommandeCarte = 88;
    HarmoniqueParAge = false;
    ModelePostMetro h;
    h.ChoixCommande(88, 0);
    EXPECT_EQ(h.CmdCmd.Caption, QStringLiteral("N° Harmonique = Age"));
    h.CmdCmd_Click();
    EXPECT_EQ(h.TxtTxt.Texte, QStringLiteral("34.7944"));
    EXPECT_TRUE(HarmoniqueParAge);
    HarmoniqueParAge = false;
    JourJulienSlot[0] = s0;
    JourJulienSlot[1] = s1;
    DossierDocuments = documents;
}

// The share of a frame's title strip drawn in a colour (the title's text pixels among them).
int PixelsDeCouleur(QWidget* w, const QColor& voulue)
{
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < std::min(image.height(), 24); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - voulue.red()) + std::abs(p.green() - voulue.green()) +
                    std::abs(p.blue() - voulue.blue()) < 40)
                ++n;
        }
    return n;
}

// The transits' dialog (74) on a wheel, its age and points frames opened, shown as the user sees it (null
// when the model offers no age frame).
static std::unique_ptr<FrmPostMetro1> DialogueAgeDesTransits(ModelePostMetro& m)
{
    m.TypeDessinInitial = m.TypeDessinChoisi = 0;
    m.CadresAgeEtDivisions(74, 0);
    if (!m.AgeUtilise) return nullptr;
    // The chart's own drawing in place of the dial the dialog proposes, as the user chooses it.
    m.Chx3_Click(0);
    m.ActiverCadreAge();
    auto d = std::make_unique<FrmPostMetro1>(m, QStringLiteral("Essai"));
    d->show();
    QApplication::processEvents();
    return d;
}

// During a panel launch a frame whose state a choice changes stays enabled and shows the state by
// its title: bold and white when on, plain and in the palette's yellow (217, 184, 0) when off; the
// controls inside keep their own state and the dialog's white text. The chart file of 96 (its
// frame follows the source chosen) and the points of the transits (they follow the age box).
TEST_F(CadresPostMetro, APanelLaunchShowsTheFramesStateByItsTitle)
{
    ASSERT_TRUE(m_langue.charge());
    Metro::LancementParPanneau = true;
    const QColor jaune(217, 184, 0);
    Fichiers[18] = QStringLiteral("Famille.gam");
    CommandeCarte = 96;
    {
        ModelePostMetro m;
        m.ChoixCommande(96, 0);
        m.ChxFirst_Click(0);
        FrmPostMetro1 d(m, QStringLiteral("Essai"));
        d.show();
        QApplication::processEvents();
        ASSERT_NE(d.CadCmd, nullptr);
        ASSERT_NE(d.CmdCmd, nullptr);
        EXPECT_TRUE(d.CadCmd->title().startsWith(QStringLiteral("famille.gam"))) << d.CadCmd->title().toStdString();
        EXPECT_TRUE(d.CadCmd->isEnabled());
        EXPECT_FALSE(d.CadCmd->font().bold());
        EXPECT_GT(PixelsDeCouleur(d.CadCmd, jaune), 10);
        EXPECT_FALSE(d.CmdCmd->isEnabled());
        EXPECT_EQ(d.CmdCmd->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
        // The second source ("du fichier de thèmes ci-dessous...") turns the frame on.
        auto* fichier = d.findChild<QRadioButton*>(QStringLiteral("ChxFirst1"));
        ASSERT_NE(fichier, nullptr);
        fichier->click();
        QApplication::processEvents();
        EXPECT_TRUE(d.CadCmd->isEnabled());
        EXPECT_TRUE(d.CadCmd->font().bold());
        EXPECT_EQ(PixelsDeCouleur(d.CadCmd, jaune), 0);
        EXPECT_TRUE(d.CmdCmd->isEnabled());
    }
    CommandeCarte = 74;
    OptInt[169] = 30;
    OptInt[190] = 0;
    OptStr[11] = QStringLiteral("1209").leftJustified(47, u'0');
    OptStr[7] = QStringLiteral("2000").leftJustified(47, u'0');
    {
        ModelePostMetro m;
        const auto fenetre = DialogueAgeDesTransits(m);
        ASSERT_NE(fenetre, nullptr);
        FrmPostMetro1& d = *fenetre;
        ASSERT_NE(d.CadPla, nullptr);
        ASSERT_FALSE(d.ChkPla.empty());
        EXPECT_EQ(d.CadPla->title(), QStringLiteral("Planètes") + SeparateurDeuxPoints);
        EXPECT_TRUE(d.CadPla->isEnabled());
        EXPECT_FALSE(d.CadPla->font().bold());
        EXPECT_FALSE(d.ChkPla[0]->isEnabled());
        EXPECT_EQ(d.ChkPla[0]->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
        // "Afficher le déplacement des planètes" ticked: the points are offered.
        d.ChkAge->click();
        QApplication::processEvents();
        EXPECT_TRUE(d.CadPla->font().bold());
        EXPECT_TRUE(d.ChkPla[0]->isEnabled());
    }
    // Outside a panel launch a frame is simply disabled.
    Metro::LancementParPanneau = false;
    CommandeCarte = 96;
    {
        ModelePostMetro m;
        m.ChoixCommande(96, 0);
        m.ChxFirst_Click(0);
        FrmPostMetro1 d(m, QStringLiteral("Essai"));
        EXPECT_FALSE(d.CadCmd->isEnabled());
    }
    Fichiers[18].clear();
}

// A point's box whose name stays too wide for its column at the smallest size (the Spanish "Nodo
// Lunar Verdadero", text 1012 of langlib/texts/SP.txt) ends with an ellipsis instead of being cut
// in a word, and its tool tip names the point whole (none when the user switched tool tips off).
TEST_F(CadresPostMetro, APointNameTooWideForItsBoxEndsWithAnEllipsisAndItsToolTipGivesItWhole)
{
    LangueChargee espagnol(4, QStringLiteral("SP"));
    ASSERT_TRUE(espagnol.charge());
    InfoBullesMasquees = false;
    CommandeCarte = 74;
    OptInt[169] = 30;
    OptInt[190] = 1;
    OptStr[11] = QStringLiteral("1").repeated(13).leftJustified(47, u'0');
    OptStr[7] = OptStr[11];
    ModelePostMetro m;
    const auto fenetre = DialogueAgeDesTransits(m);
    ASSERT_NE(fenetre, nullptr);
    FrmPostMetro1& d = *fenetre;
    QCheckBox* noeud = nullptr;
    for (QCheckBox* k : d.ChkPla) {
        if (!k->isVisible()) continue;
        if (k->toolTip() == QStringLiteral("Nodo Lunar Verdadero")) noeud = k;
        EXPECT_LE(k->fontMetrics().horizontalAdvance(k->text()), k->width() - 24) << k->text().toStdString();
    }
    ASSERT_NE(noeud, nullptr);
    EXPECT_TRUE(noeud->text().startsWith(QStringLiteral("Nodo Lunar"))) << noeud->text().toStdString();
    EXPECT_TRUE(noeud->text().endsWith(u'…')) << noeud->text().toStdString();
    // Tool tips switched off by the user: none.
    InfoBullesMasquees = true;
    {
        FrmPostMetro1 sans(m, QStringLiteral("Essai"));
        for (QCheckBox* k : sans.ChkPla) EXPECT_TRUE(k->toolTip().isEmpty()) << k->text().toStdString();
    }
    InfoBullesMasquees = false;
}

// The row's buttons are painted as panel buttons: the face of their palette colour (a gradient
// about it), not the style's grey, outlined along its edges under the mouse; the data-entry button
// stands in the data frame's right part.
TEST_F(CadresPostMetro, TheRowsButtonsArePaintedInTheirPaletteColours)
{
    ASSERT_TRUE(m_langue.charge());
    CommandeCarte = 83;
    ModelePostMetro m;
    int16_t choix = 0;
    m.offres = ChoisirPresentations(83, 0, choix);
    m.Boutons = ConstruireBoutons(83, m.offres, 0, {}, m.Niveau3Utilise);
    // Tool tips switched off by the user: none on the buttons.
    InfoBullesMasquees = true;
    FrmPostMetro1 d(m, QStringLiteral("Essai"));
    d.show();
    QApplication::processEvents();
    ASSERT_GE(d.CmdMetro.size(), 3u);
    for (QPushButton* b : d.CmdMetro) EXPECT_TRUE(b->toolTip().isEmpty()) << b->text().toStdString();
    InfoBullesMasquees = false;
    {
        FrmPostMetro1 avec(m, QStringLiteral("Essai"));
        EXPECT_EQ(avec.CmdMetro[0]->toolTip(), QStringLiteral("Modifier les données"));
    }
    for (size_t i = 0; i < 3; ++i) {
        const QImage image = d.CmdMetro[i]->grab().toImage();
        const QColor pixel = image.pixelColor(image.width() / 2, image.height() - 4);
        const int32_t c = Metro::GetCouleurPalette(m.Boutons[i].palette);
        const QColor voulu(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        EXPECT_LE(std::abs(pixel.red() - voulu.red()) + std::abs(pixel.green() - voulu.green())
                      + std::abs(pixel.blue() - voulu.blue()),
                  120)
            << i << " " << pixel.name().toStdString() << " / " << voulu.name().toStdString();
    }
    // The mouse over a button: a 5-pixel dark teal frame (red 0, green 83, blue 103) hugging the
    // four edges, 10 twips short of the right and bottom ones; the face inside.
    {
        QPushButton* b = d.CmdMetro[1];
        QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(b->mapToGlobal(QPoint(5, 5))));
        QApplication::sendEvent(b, &entree);
        const QImage image = b->grab().toImage();
        const int w = image.width(), h = image.height();
        ASSERT_GT(h, 20);
        const QColor teal(0, 83, 103);
        EXPECT_EQ(image.pixelColor(w / 2, 2), teal);
        EXPECT_EQ(image.pixelColor(w / 2, h - 3), teal) << "bottom";
        EXPECT_EQ(image.pixelColor(w - 3, h / 2), teal) << "right";
        EXPECT_NE(image.pixelColor(w / 2, h - 10), teal);
        EXPECT_NE(image.pixelColor(w - 10, h / 2), teal);
    }
    // Frame titles bold, the lines inside plain.
    EXPECT_TRUE(d.CadDonnees->font().bold());
    EXPECT_FALSE(d.LibDonnees[0]->font().bold());
    // The data-entry button at 10140 twips, inside the data frame; the frames' twips follow.
    EXPECT_EQ(d.CmdMetro[0]->x(), Metro::EnPixels(10140));
    EXPECT_GT(d.CmdMetro[0]->x(), d.CadDonnees->x());
    EXPECT_LT(d.CmdMetro[0]->x() + d.CmdMetro[0]->width(),
              d.CadDonnees->x() + d.CadDonnees->width() + Metro::EnPixels(200));
}

// The data-entry button: the entry runs once, whatever it did to the dialog's title the title
// comes back, and the data lines show the data entered.
TEST_F(CadresPostMetro, TheDataEntryButtonRefreshesTheLinesAndKeepsTheTitle)
{
    ASSERT_TRUE(m_langue.charge());
    const double s0 = JourJulienSlot[0];
    JourJulienSlot[0] = 2448027.104167 - 2451545.0;   // 1990 May 15
    int entrees = 0;
    ServicesParametres.SaisirDonnees = [&entrees] {
        ++entrees;
        TitreDialogue = QStringLiteral("changé par la saisie");
        JourJulienSlot[0] = 2460735.5 - 2451545.0;    // 2025 March 1
        return true;
    };
    CommandeCarte = 78;
    TitreDialogue = QStringLiteral("Thème natal");
    ModelePostMetro m;
    m.ChoixCommande(78, 0);
    m.Boutons = ConstruireBoutons(78, m.offres, 0, {}, m.Niveau3Utilise);
    m.AfficherLignesDonnees();
    const QString avant = m.LibDonnees[0].Caption;
    ASSERT_TRUE(avant.contains(QStringLiteral("1990"))) << avant.toStdString();
    m.CliquerBouton(0);
    EXPECT_EQ(entrees, 1);
    EXPECT_EQ(TitreDialogue, QStringLiteral("Thème natal"));
    EXPECT_TRUE(m.LibDonnees[0].Caption.contains(QStringLiteral("2025"))) << m.LibDonnees[0].Caption.toStdString();
    EXPECT_TRUE(m.LibDonnees[0].Visible);
    // A natal-only command has no H nor copy button.
    EXPECT_FALSE(m.CmdIniH[0].Visible);
    EXPECT_FALSE(m.CmdCopier[0].Visible);
    JourJulienSlot[0] = s0;
    TitreDialogue.clear();
}

// The place list of a return's second place: the places of the second and third charts, the
// recent charts' places without a repeated one, then every line of the user's place file in either
// form (commas or tabs); the first line chosen; picked, a recent chart's place goes into slot 1.
TEST_F(CadresPostMetro, TheReturnsPlaceListHasTheRecentChartsOnceAndBothFileForms)
{
    ASSERT_TRUE(m_langue.charge());
    QTemporaryDir dossier;
    const QString documents = DossierDocuments, programme = DossierProgramme;
    DossierDocuments = dossier.path() + u'/';
    DossierProgramme = dossier.path() + QStringLiteral("/programme/");
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Geo"));
    {
        QFile f(DossierDocuments + QStringLiteral("Velmor_Geo/World.geo"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Rome,41N5400,012E3000\r\nParis\t2E20\t48N52\r\n");
    }
    const auto fichiers = Fichiers;
    for (int n = 30; n <= 39; ++n) Fichiers[size_t(n)].clear();
    Fichiers[30] = QStringLiteral("Dupont,1990051514.30,004E5100,45N4500,France,Lyon,UT,F.,,,,");
    Fichiers[31] = QStringLiteral("Martin,1985010112.00,004E5100,45N4500,France,Lyon,UT,M.,,,,");
    Fichiers[32] = QStringLiteral("Durand,1970070708.00,002E2000,48N5200,France,Paris,UT,F.,,,,");
    const QString ville1 = VilleSlot[1], ville3 = VilleSlot[3];
    VilleSlot[1] = QStringLiteral("Ulm");
    VilleSlot[3].clear();
    CommandeCarte = 83;
    ModelePostMetro m;
    m.EtatLieu2 = 7;
    m.GestionLieu2(true, QStringLiteral("Révolution Solaire"));
    const QStringList& l = m.ComLieu.Elements;
    EXPECT_EQ(m.LibLieu2.Caption, QStringLiteral("Révolution Solaire, calculer pour :"));
    ASSERT_GE(l.size(), 5) << l.join(u'|').toStdString();
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("Ulm"))) << l[0].toStdString();
    EXPECT_EQ(m.ComLieu.ListIndex, 0);
    // The chart lines' countries read in capitals.
    EXPECT_EQ(l.count(QStringLiteral("Lyon FRANCE (004E5100-45N4500)")), 1) << l.join(u'|').toStdString();
    EXPECT_EQ(l.count(QStringLiteral("Paris FRANCE (002E2000-48N5200)")), 1) << l.join(u'|').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Rome (41N5400-012E3000)"))) << l.join(u'|').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Paris (2E20-48N52)"))) << l.join(u'|').toStdString();
    const int lyon = int(l.indexOf(QStringLiteral("Lyon FRANCE (004E5100-45N4500)")));
    ASSERT_GE(lyon, 0);
    EXPECT_EQ(m.ComLieu.Donnees[size_t(lyon)], 30);
    // Picked, the recent chart's place is slot 1's.
    m.ComLieu.ListIndex = lyon;
    m.GestionLieu2(false);
    EXPECT_EQ(VilleSlot[1].trimmed(), QStringLiteral("Lyon"));
    EXPECT_NEAR(LatitudeLieuSlot[1], 45.75f, 1e-4);
    EXPECT_NEAR(LongitudeLieuSlot[1], 4.85f, 1e-4);
    EXPECT_EQ(ChoixLieuxNiveaux[1], 130);
    Fichiers = fichiers;
    VilleSlot[1] = ville1;
    VilleSlot[3] = ville3;
    DossierDocuments = documents;
    DossierProgramme = programme;
}

}  // namespace essai_post_metro_cadres
