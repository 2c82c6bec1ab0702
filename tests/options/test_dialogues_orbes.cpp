// The records of the aspect and orb dialogs: what they show, which values they accept or refuse
// (when a box is left, and most again on OK), what OK writes and what Cancel leaves.
#include "common/LangueChargee.h"
#include "options/DialoguesOrbes.h"
#include "options/OptionsVoisins.h"
#include "test_noms_commun.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace essai_dialogues_orbes {

using namespace GestionOptions;

namespace {

// These tests exercise the aspect and orb dialogs as plain records, without windows. An Ouvrir
// function fills a record from the option arrays, the test edits its texts as a user would, and an
// Accepter function checks them and either stores them or returns a Refus with the index of the
// offending box and its message. The Verifier functions apply the check made on leaving a single
// box. Most orbs are stored as tenths of a degree, so 65 stands for 6.5°, while the texts show
// degrees. The fixture fixes the points' order, the main aspect orbs and the language.
class DialoguesOrbes : public EtatNoms {
protected:
    void SetUp() override
    {
        EtatNoms::SetUp();
        ServicesOrbes = {};
        // The order is a global shared with other tests, so it is kept here and put back in
        // TearDown.
        m_ordre = OrdrePointsListe;
        // Two digits per point, 24 points in all. Points 17 and 23 are absent, which the test of
        // the aspect orb dialog relies on.
        OrdrePointsListe = QStringLiteral("000102030405060708092019212214151812131610112627");
        // Orbs in tenths of a degree at 17 plus the aspect code: 100 is shown as 10, the 80 below
        // as 8 and the 60 as 6.
        for (int16_t code : {1, 7}) OptInt2[static_cast<size_t>(17 + code)] = 100;
        for (int16_t code : {4, 5}) OptInt2[static_cast<size_t>(17 + code)] = 80;
        OptInt2[17 + 3] = 60;
    }
    void TearDown() override
    {
        ServicesOrbes = {};
        OrdrePointsListe = m_ordre;
        // The default locale is process-wide and one test switches it to French, which would
        // change the decimal sign for the tests that follow.
        QLocale::setDefault(QLocale::c());
        EtatNoms::TearDown();
    }
    QString m_ordre;
    // The expected captions and messages are the French ones, so the language has to be loaded for
    // as long as the fixture lives.
    LangueChargee m_langue{1, QStringLiteral("FR")};
};

}  // namespace

// Argument 1 opens the single false-aspect box, whose coefficient is a whole percentage in
// OptInt2[251]. After the refusal the slot still holds the 33 accepted just before, not the 40 of
// the start.
TEST_F(DialoguesOrbes, FalseAspectCoefficientAcceptedAndRefused)
{
    OptInt2[251] = 40;
    DialogueMineurs d = OuvrirMineurs(1);
    EXPECT_EQ(d.legende, QStringLiteral("Faux Aspects"));
    ASSERT_EQ(d.lignes.size(), 1u);
    EXPECT_EQ(d.lignes[0].valeur, QStringLiteral("40%"));
    // "33%": the percent sign is not part of the number.
    d.lignes[0].valeur = QStringLiteral("33%");
    EXPECT_FALSE(AccepterMineurs(d).refuse());
    EXPECT_EQ(OptInt2[251], 33);
    // 150 is refused with the message whose 300 reads 100, on leaving the box and on OK.
    d.lignes[0].valeur = QStringLiteral("150");
    const QString attendu = QStringLiteral("Le coefficient doit être compris entre 0 et 100");
    EXPECT_EQ(VerifierMineur(1, d.lignes[0].valeur), attendu);
    const Refus r = AccepterMineurs(d);
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.message, attendu);
    EXPECT_EQ(OptInt2[251], 33);
}

// Argument 0 opens fourteen angles, box i standing for OptReel[73 + i]. Whole values are shown
// without decimals, others with two and without a leading zero: 72.5 gives 72.50, 0.5 gives .50.
TEST_F(DialoguesOrbes, ProgrammableAnglesShownCheckedAndStored)
{
    OptReel[73] = 72.5;
    OptReel[74] = 0.5;
    OptReel[75] = 40;
    DialogueMineurs d = OuvrirMineurs(0);
    ASSERT_EQ(d.lignes.size(), 14u);
    EXPECT_EQ(d.lignes[0].valeur, QStringLiteral("72.50"));
    EXPECT_EQ(d.lignes[1].valeur, QStringLiteral(".50"));
    EXPECT_EQ(d.lignes[2].valeur, QStringLiteral("40"));
    EXPECT_EQ(d.lignes[3].valeur, QStringLiteral("0"));
    // Rows are 300 apart from 580, so the last is at 4480, and the frame ends 360 below it at
    // 4840.
    EXPECT_DOUBLE_EQ(d.lignes[13].top, 580 + 13 * 300);
    EXPECT_DOUBLE_EQ(d.hauteurCadre, 580 + 13 * 300 + 360);
    // 190 is refused, naming 0 and 180°; the other boxes are not stored then.
    d.lignes[4].valeur = QStringLiteral("190");
    d.lignes[0].valeur = QStringLiteral("36,5");
    // Box 0 holds a good value and comes before the bad box 4, yet its slot keeps 72.5: every box
    // is checked before any is stored.
    Refus r = AccepterMineurs(d);
    EXPECT_EQ(r.index, 4);
    EXPECT_EQ(r.message, QString::fromUtf8("Valeur hors limite (de 0 à 180°)"));
    EXPECT_DOUBLE_EQ(OptReel[73], 72.5);
    // The upper limit itself is accepted. Once this box is good, the "36,5" typed earlier is
    // stored as 36.5, so a comma works as the decimal sign.
    d.lignes[4].valeur = QStringLiteral("180");
    EXPECT_FALSE(AccepterMineurs(d).refuse());
    EXPECT_DOUBLE_EQ(OptReel[73], 36.5);
    EXPECT_DOUBLE_EQ(OptReel[77], 180);
}

// The school chosen in OptInt[92] can lock the boxes; the message then names that school.
TEST_F(DialoguesOrbes, SchoolPresetLocksTheProgrammableBoxes)
{
    OptInt[92] = 23;
    const DialogueMineurs d = OuvrirMineurs(0);
    EXPECT_TRUE(d.valeursBloquees);
    EXPECT_EQ(
        d.messageBloque,
        QStringLiteral("Avec ce choix d'Ecole (Double Zodiaque selon Pimbre), les valeurs ne sont pas modifiables"));
}

TEST_F(DialoguesOrbes, ApplyingExampleAndCancel)
{
    OptInt2[147] = 10;
    DialogueOrbAutre d = OuvrirOrbAutre(QStringLiteral("10"), QStringLiteral("Conjonction"));
    // The setting shifts the orb from one side to the other: 10° at 20 % gives 10 + 2 = 12°
    // applying and 10 - 2 = 8° separating. At -100 % an orb of 6° gives 0° and 12°. The two always
    // add up to twice the orb.
    ExempleOrbAutre e = MajExempleOrbAutre(d, 20);
    EXPECT_EQ(OptInt2[147], 20);   // written at once, for the callers' examples
    EXPECT_EQ(e.libApp, QStringLiteral("20%"));
    EXPECT_EQ(e.label1, QString::fromUtf8("Appliquant 12.0°"));
    EXPECT_EQ(e.label2, QString::fromUtf8("08.0° Séparant"));
    EXPECT_EQ(e.labComp, QStringLiteral("Exemple : Aspect Conjonction"));
    // Reopening takes the current 20 as the value to return to, so the cancel below gives 20 and
    // not the 10 of the first opening.
    d = OuvrirOrbAutre(QStringLiteral("6"), QString());
    e = MajExempleOrbAutre(d, -100);
    EXPECT_EQ(e.label1, QString::fromUtf8("Appliquant 00.0°"));
    EXPECT_EQ(e.label2, QString::fromUtf8("12.0° Séparant"));
    // Cancel after moving the scroll bar leaves the value of the opening.
    AnnulerOrbAutre(d);
    EXPECT_EQ(OptInt2[147], 20);
    d = OuvrirOrbAutre(QStringLiteral("6"), QString());
    MajExempleOrbAutre(d, 55);
    AnnulerOrbAutre(d);
    EXPECT_EQ(OptInt2[147], 20);
    // OK keeps the scroll value and the Sun-Moon orb.
    MajExempleOrbAutre(d, 35);
    // The comma and the degree sign are both accepted, and 7.5° is stored as 75 tenths.
    d.orbeSoleilLune = QString::fromUtf8("7,5°");
    EXPECT_FALSE(AccepterOrbAutre(d).refuse());
    EXPECT_EQ(OptInt2[147], 35);
    EXPECT_EQ(OptInt2[146], 75);
}

TEST_F(DialoguesOrbes, SunMoonOrbChecked)
{
    QString t = QStringLiteral("7.46");
    EXPECT_TRUE(ValiderOrbeSoleilLune(t, QStringLiteral("x")));
    EXPECT_EQ(t, QString::fromUtf8("7.5°"));
    t = QStringLiteral("101");
    EXPECT_FALSE(ValiderOrbeSoleilLune(t, QString::fromUtf8("3.0°")));
    EXPECT_EQ(t, QString::fromUtf8("3.0°"));
    OptInt2[146] = 30;
    DialogueOrbAutre d = OuvrirOrbAutre(QStringLiteral("6"), QString());
    d.orbeSoleilLune = QStringLiteral("150");
    // The record is checked again on OK, so a value that skipped the check of its box is still
    // refused and the stored 30 stays.
    EXPECT_TRUE(AccepterOrbAutre(d).refuse());
    EXPECT_EQ(OptInt2[146], 30);
}

TEST_F(DialoguesOrbes, StarOrbsCheckedStoredAndSaved)
{
    QTemporaryDir dossier;
    const QString documents = DossierDocuments, programme = DossierProgramme;
    // Accepting this dialog writes the options file, so the documents folder is moved to a
    // temporary one. The closing slash is needed because paths are built by plain concatenation.
    DossierDocuments = dossier.path() + u'/';
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    const QString nom = OptionsVoisins::Fichiers(16), lieu = OptionsVoisins::Fichiers(17);
    OptionsVoisins::DefinirFichiers(16, QStringLiteral("Options.dat"));
    OptionsVoisins::DefinirFichiers(17, DossierDocuments + QStringLiteral("Velmor_Options/"));
    OptInt2[6] = 15;
    OptInt2[7] = 100;
    OptInt[36] = 5;   // not a method: the first button
    OptInt[272] = 7;
    DialogueEtoilesAspects d = OuvrirEtoilesAspects();
    EXPECT_EQ(d.legende, QStringLiteral("Etoiles Fixes : Orbes et Aspects"));
    EXPECT_EQ(d.orbes[0], QStringLiteral("1.5"));
    EXPECT_EQ(d.orbes[1], QStringLiteral("10"));
    EXPECT_EQ(d.orbes[2], QStringLiteral("0"));
    EXPECT_EQ(d.libellesOrbes[3], QStringLiteral("Etoiles Fixes 3"));
    EXPECT_EQ(d.methode, 0);
    // The stored number is four above the button's index: 7 selects button 3, and button 4 is
    // stored as 8 below.
    EXPECT_EQ(d.domitude, 3);
    EXPECT_FALSE(d.domitudeVisible());
    ASSERT_EQ(d.catalogues.size(), 2u);
    struct Cas { const char* texte; bool refuse; int stocke; };
    // The limit of 10 is included: "10" is stored as 100 while 10.5 is refused, whether typed with
    // a point or a comma.
    const Cas cas[] = {{"10.5", true, 0}, {"10,5", true, 0}, {"10", false, 100}, {"1,5", false, 15}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        d.orbes[2] = QString::fromLatin1(c.texte);
        // A marker no accepted orb can produce, so a refused case can show that the slot was left
        // untouched.
        OptInt2[8] = -1;
        EXPECT_EQ(VerifierOrbeEtoile(d.orbes[2]).isEmpty(), !c.refuse);
        const Refus r = AccepterEtoilesAspects(d);
        EXPECT_EQ(r.refuse(), c.refuse);
        if (c.refuse) { EXPECT_EQ(r.index, 2); }
        EXPECT_EQ(OptInt2[8], c.refuse ? -1 : c.stocke);
    }
    d.methode = 2;
    d.domitude = 4;
    d.conjonctionsSeules = true;
    EXPECT_FALSE(AccepterEtoilesAspects(d).refuse());
    EXPECT_EQ(OptInt[36], 2);
    EXPECT_EQ(OptInt[272], 8);
    EXPECT_EQ(OptInt2[53], 1);
    EXPECT_EQ(OptInt[90], 0);
    // The options file is written at once: this dialog is outside the options loop.
    EXPECT_TRUE(QFileInfo::exists(DossierDocuments + QStringLiteral("Velmor_Options/Options.dat")));
    OptionsVoisins::DefinirFichiers(16, nom);
    OptionsVoisins::DefinirFichiers(17, lieu);
    DossierDocuments = documents;
    DossierProgramme = programme;
}

TEST_F(DialoguesOrbes, AxesOfferedLaidOutAndStored)
{
    // Stands in for the service that gives the two end points of an axis, with -1 for an axis that
    // has none. The table covers indexes 0 to 4, matching the five characters of the mask.
    ServicesOrbes.GetPointsAxe = [](int16_t axe, int16_t& option, int16_t& a, int16_t& b) {
        const int16_t ends[5][2] = {{12, 13}, {19, 21}, {20, 22}, {-1, -1}, {-1, -1}};
        option = 0;
        a = ends[axe][0];
        b = ends[axe][1];
    };
    OptInt2[256] = 1;
    // Each character of the mask offers or hides the axis of its position, so "01100" gives boxes
    // for axes 1 and 2 only. Axis n keeps its state in OptInt2[255 + n], which is why the 1 in
    // slot 256 ticks the first box.
    DialogueAxes d = OuvrirAxes(QStringLiteral("01100"), 375);
    ASSERT_EQ(d.cases.size(), 2u);
    EXPECT_EQ(d.cases[0].axe, 1);
    EXPECT_EQ(d.cases[1].axe, 2);
    EXPECT_DOUBLE_EQ(d.cases[0].top, 280);
    EXPECT_DOUBLE_EQ(d.cases[1].top, 580);
    // Two rows of 300 starting at 280 end at 880; the frame closes 100 below that and the buttons
    // stand 270 below it.
    EXPECT_DOUBLE_EQ(d.hauteurCadre, 980);
    EXPECT_DOUBLE_EQ(d.topBoutons, 880 + 270);
    EXPECT_TRUE(d.cases[0].cochee);
    EXPECT_FALSE(d.cases[1].cochee);
    EXPECT_TRUE(d.cases[0].legende.startsWith(QStringLiteral("Axe ")));
    EXPECT_TRUE(d.cases[0].legende.contains(QStringLiteral(" - ")));
    d.cases[0].cochee = false;
    d.cases[1].cochee = true;
    AccepterAxes(d);
    EXPECT_EQ(OptInt2[256], 0);
    EXPECT_EQ(OptInt2[257], 1);
    EXPECT_EQ(OptInt2[255], 0);
}

TEST_F(DialoguesOrbes, AspectOrbDialogOpensChecksAndStores)
{
    OptInt2[71] = 150;
    OptInt2[1] = 0;
    OptInt2[80 + 0] = 55;
    OptInt2[80 + 23] = 40;   // not a program point: kept
    OptInt2[80 + 17] = 30;
    OptInt2[251] = 50;
    DialogueAspectsOrbes d = OuvrirAspectsOrbes(90, 2200, 300, 600);
    EXPECT_EQ(d.pourcentage, 100);   // 150 shown as 100
    EXPECT_FALSE(d.fauxVisible);
    EXPECT_EQ(d.orbes[0], QStringLiteral("10"));
    // An orb above 30 is warned of on leaving its box, and stored as typed when accepted.
    d.orbes[3] = QStringLiteral("31");
    EXPECT_EQ(VerifierOrbeAspect(d.orbes[3]), QString::fromUtf8("Réduire l'orbe, orbe maximum = 30°"));
    EXPECT_EQ(VerifierOrbeAspect(QStringLiteral("30")), QString());
    // The limit of 30° only produces a warning when the box is left. Accepting does not enforce
    // it, so 31 is stored as 310.
    Refus r = AccepterAspectsOrbes(d);
    EXPECT_FALSE(r.refuse());
    EXPECT_EQ(OptInt2[17 + 4], 310);
    // A comma is a decimal point; accepting sets the fixed values of this method.
    d.orbes[3] = QStringLiteral("6,5");
    r = AccepterAspectsOrbes(d);
    EXPECT_FALSE(r.refuse());
    EXPECT_EQ(OptInt2[17 + 4], 65);
    EXPECT_EQ(OptInt2[71], 100);
    EXPECT_EQ(OptInt2[1], 2);
    EXPECT_EQ(OptInt2[70], 100);
    EXPECT_EQ(OptInt2[78], 100);
    EXPECT_EQ(OptInt2[251], 100);   // false-aspects button hidden
    // Points 0 and 27 are in the list of SetUp and go to 100, point 0 losing its 55. Points 23 and
    // 17 are not in it and keep 40 and 30.
    EXPECT_EQ(OptInt2[80], 100);
    EXPECT_EQ(OptInt2[80 + 27], 100);
    EXPECT_EQ(OptInt2[80 + 23], 40);
    EXPECT_EQ(OptInt2[80 + 17], 30);
}

TEST_F(DialoguesOrbes, ComparisonExampleDropsFurtherDigits)
{
    DialogueAspectsOrbes d = OuvrirAspectsOrbes(90, 2200, 300, 600);
    const char* orbes[5] = {"10", "10", "8", "8", "6"};
    for (int i = 0; i < 5; ++i) d.orbes[static_cast<size_t>(i)] = QString::fromLatin1(orbes[i]);
    d.pourcentage = 50;
    // Each bracket shows an orb multiplied by the percentage: at 50 %, 10 gives 5, 8 gives 4 and 6
    // gives 3, one bracket for each of the five aspects.
    QString t = ExempleComparaison(d);
    EXPECT_TRUE(t.startsWith(QStringLiteral("soit,")));
    for (const char* v : {"[5°]", "[4°]", "[3°]"}) EXPECT_TRUE(t.contains(QString::fromUtf8(v))) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("[")), 5);
    d.orbes[0] = QStringLiteral("14.5");
    // 14.5 at 50 % is 7.25 and is shown as 7.2, cut after the first decimal.
    EXPECT_TRUE(ExempleComparaison(d).contains(QString::fromUtf8("[7.2°]")));
    // 10 degrees at 75 %: 7.5, with the locale's decimal comma.
    QLocale::setDefault(QLocale(QLocale::French));
    d.orbes[0] = QStringLiteral("10");
    d.pourcentage = 75;
    EXPECT_TRUE(ExempleComparaison(d).contains(QString::fromUtf8("[7,5°]")));
    // Only the visible labels count.
    for (auto& l : d.table.lignes)
        if (l.rang == 1) l.visible = false;
    EXPECT_EQ(ExempleComparaison(d).count(QStringLiteral("[")), 4);
}

}  // namespace essai_dialogues_orbes
