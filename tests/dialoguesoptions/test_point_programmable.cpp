// The choice of a programmable point: the point line each kind gives (the line format of the
// point lists: category, slot, fields, "%1" when the abbreviation stands for the glyph), the
// refusal of a choice without an entry or with an abbreviation that would break the line, the
// candidate lists read from a star catalogue and a parts file, the midpoints offered, and the
// point-choice dialog offscreen: a star chosen and applied, an empty list refused, Cancel that
// changes nothing. Expected values from the dialog's description (its tables of kinds, lists
// and line fields) and from the files written by the tests.
#include "common/LangueChargee.h"
#include "astro/PointsConfigurables.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "dialoguesoptions/PointProgrammable.h"
#include "dialoguesoptions/forms/ChoixPoints.h"
#include "drawing/PointsSupplementaires.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace essai_point_programmable {

namespace {

namespace PP = PointProgrammable;

// The program keeps its options, point table, names and start code in globals, so each test starts
// from a copy taken in SetUp and gives it back in TearDown. Without that, a start code or a
// redefined point left by one test would change the lists seen by the next.
class PointProgrammableEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = InstantaneOptions::Prendre();
        m_table = TablePointsSupplementaires;
        m_noms = NomsPoints;
        m_abrevs = AbrevsPoints;
        m_asteroides = NomsAsteroides;
        m_code = CodeDemarrage;
        // The name arrays are shifted by 13: point p is at index 13 + p, so the Sun (0) is at 13
        // and the Moon (1) at 14. The midpoint case joins these two names and abbreviations.
        NomsPoints[13 + 0] = QStringLiteral("Soleil");
        AbrevsPoints[13 + 0] = QStringLiteral("Sol");
        NomsPoints[13 + 1] = QStringLiteral("Lune");
        AbrevsPoints[13 + 1] = QStringLiteral("Lun");
        // The table's first record is point 24, so point p is record p - 24 and point 46 is record
        // 22, the last. Type -12 with the point's own number as code is the default point, which
        // makes every programmable point start without a star, part or other choice.
        for (int16_t p = 24; p <= 46; ++p) {
            PointSupplementaire& r = TablePointsSupplementaires[size_t(p - 24)];
            r = PointSupplementaire{};
            r.Type = -12;
            r.Code = p;
        }
    }
    // Googletest runs this even when an ASSERT has ended the test body early, so the globals come
    // back after a failure too.
    void TearDown() override
    {
        m_options.Remettre();
        TablePointsSupplementaires = m_table;
        NomsPoints = m_noms;
        AbrevsPoints = m_abrevs;
        NomsAsteroides = m_asteroides;
        CodeDemarrage = m_code;
    }
    // The file is opened without the text flag, so the "\r\n" of the contents reach the disk
    // unchanged on every platform. The QFile closes as it goes out of scope, which flushes the
    // data before the caller reads the returned path.
    static QString Ecrire(const QTemporaryDir& d, const char* nom, const QByteArray& contenu)
    {
        const QString chemin = d.filePath(QString::fromLatin1(nom));
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write(contenu);
        return chemin;
    }
    // Keeps the order of the list, so a comparison with the result checks the sorting as well as
    // the texts.
    static QStringList Textes(const PP::Liste& l)
    {
        QStringList r;
        for (const PP::Candidat& c : l.items) r << c.texte;
        return r;
    }
    InstantaneOptions m_options;
    // One record for each of the points 24 to 46, hence 23.
    std::array<PointSupplementaire, 23> m_table;
    decltype(NomsPoints) m_noms;
    decltype(AbrevsPoints) m_abrevs;
    decltype(NomsAsteroides) m_asteroides;
    int32_t m_code = 0;
};

// Each row gives a choice and its expected line; an empty expected line means that the choice must
// be refused. The French language is loaded first because the external point's expected name,
// "Point Externe C", is French.
TEST_F(PointProgrammableEssai, EachKindGivesItsPointLineAndAChoiceWithoutEntryGivesNone)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    struct Cas {
        const char* quoi;
        PP::Choix choix;
        QString ligne;
    };
    // The values of a choice are, in order: kind, edited point, code, second point of a midpoint
    // (-1 for none), name, abbreviation and glyph mark. The code's base depends on the kind:
    // asteroid index 64 is written as 65, and external point 124 is written as letter number 2, so
    // A is 122 and 121 falls just before it.
    const Cas cas[] = {
        {"a star: entry number, abbreviation, name in quotes, the glyph mark",
         {1, 26, 5, -1, QStringLiteral("Betelgeuse"), QStringLiteral("Bet"), true},
         QStringLiteral("ETO,26,5,Bet,\"Betelgeuse\",%1")},
        {"a part", {-1, 30, 2, -1, QStringLiteral("Esprit"), QStringLiteral("Pa2"), false},
         QStringLiteral("PAR,30,2,Pa2,\"Esprit\",%0")},
        {"an asteroid: its index + 1, an empty abbreviation takes the name's first three letters",
         {-5, 24, 64, -1, QStringLiteral("Ceres"), QString(), false}, QStringLiteral("AST,24,65,Cer,Ceres,%0")},
        {"a midpoint: both points, their abbreviations and names joined by /",
         {-7, 25, 0, 1, QString(), QStringLiteral("ignored"), false},
         QStringLiteral("MPT,25,0,1,Sol/Lun,Soleil/Lune,%0")},
        {"an external point: its code, its letter number, its name",
         {-19, 27, 124, -1, QString(), QStringLiteral("*C"), false},
         QStringLiteral("EXT,27,EX2,2,*C,Point Externe C,%0")},
        {"an echo point", {-18, 28, 3, -1, QString(), QString(), false}, QStringLiteral("ECH,28,3,%0")},
        {"a special point: its code and abbreviation", {-17, 29, 57, -1, QString(), QStringLiteral("SN"), false},
         QStringLiteral("AUT,29,57,SN,%0")},
        {"the default point", {-12, 26, -1, -1, QString(), QString(), false}, QStringLiteral("PLA,26,26,%0")},
        {"a star not chosen", {1, 26, -1, -1, QString(), QStringLiteral("x"), false}, QString()},
        {"a part not chosen", {-1, 26, 0, -1, QString(), QString(), false}, QString()},
        {"a midpoint with one point", {-7, 26, 0, -1, QString(), QString(), false}, QString()},
        {"an external point outside A to J", {-19, 26, 121, -1, QString(), QString(), false}, QString()},
        {"an echo of a point beyond 18", {-18, 26, 19, -1, QString(), QString(), false}, QString()},
        {"a special point not chosen", {-17, 26, -1, -1, QString(), QString(), false}, QString()},
        {"a point that is not programmable", {-12, 23, -1, -1, QString(), QString(), false}, QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The range of the point is added to Complet here, so the row for point 23 expects a
        // refusal whatever Complet says about its kind. Ligne gets no such help: it must return an
        // empty text by itself for an incomplete choice and for a point below 24.
        EXPECT_EQ(PP::Complet(c.choix) && c.choix.point >= 24, !c.ligne.isEmpty());
        EXPECT_EQ(PP::Ligne(c.choix), c.ligne);
    }
}

TEST_F(PointProgrammableEssai, AnAbbreviationThatWouldBreakTheLineIsRefused)
{
    // Commas separate the fields of a point line and quotes surround some names, so either
    // character inside an abbreviation would shift or cut the fields when the line is read back.
    // The length limit is tested on both sides: 15 characters pass and 16 do not. An empty
    // abbreviation is valid, since it means that none was typed.
    const struct {
        QString abreviation;
        bool valide;
    } cas[] = {
        {QString(), true},
        {QStringLiteral("Sir"), true},
        {QStringLiteral("123456789012345"), true},
        {QStringLiteral("1234567890123456"), false},
        {QStringLiteral("A,B"), false},
        {QStringLiteral("Al\"go"), false},
        {QStringLiteral("Ériu"), true},
    };
    for (const auto& c : cas) EXPECT_EQ(PP::AbreviationValide(c.abreviation), c.valide) << qPrintable(c.abreviation);
}

TEST_F(PointProgrammableEssai, TheStarListCountsTheStarLinesAsTheChartDoesAndFindsAStarByItsEntry)
{
    // The entry number counts star lines only: Arcturus is on the sixth line of this file but is
    // entry 3, because the epoch line, the short line and the empty line are skipped. A point
    // record stores this number, so counting any of them would make the record designate another
    // star.
    QTemporaryDir d;
    // An epoch line (short, not a star), stars in file order Sirius (1), Canopus (2), Arcturus (3),
    // a short line between them.
    const QString chemin = Ecrire(d, "Star.dat",
                                  "2000.0 hP\r\n"
                                  "\"Sirius\",0,Alpha CMA,6.45089,-0.5770,-16.42580\r\n"
                                  "\"Canopus\",0,Alpha CAR,6.23571,0.0367,-52.41445\r\n"
                                  "short line\r\n"
                                  "\r\n"
                                  "\"Arcturus\",0,Alpha BOO,14.15397,-1.1571,19.10567\r\n");
    // The second argument is an entry number counted from 1, while donnee counts from 0. The list
    // is sorted by name, so a position in it says nothing about the entry: Canopus is entry 2, has
    // donnee 1 and stands at position 1, but Arcturus at position 0 has donnee 2.
    const PP::Liste l = PP::ListeEtoiles(chemin, 2);
    EXPECT_TRUE(l.trie);
    EXPECT_EQ(Textes(l),
              (QStringList{QStringLiteral("Arcturus"), QStringLiteral("Canopus"), QStringLiteral("Sirius")}));
    // Fatal on failure, because the next line uses the selection as an index and -1 would read
    // outside the list.
    ASSERT_EQ(l.selection, 1);
    EXPECT_EQ(l.items[size_t(l.selection)].donnee, 1);   // entry 2, 0-based in the list
    EXPECT_EQ(l.items[0].donnee, 2);                        // Arcturus is the third star line
    EXPECT_EQ(PP::ListeEtoiles(chemin, 0).selection, 0);   // no entry: the first item
    EXPECT_EQ(PP::ListeEtoiles(chemin, 9).selection, -1);  // beyond the end: none
    EXPECT_TRUE(PP::ListeEtoiles(d.filePath(QStringLiteral("absent.dat")), 1).items.empty());
}

TEST_F(PointProgrammableEssai, ThePartsListReadsTheDataLinesAndDropsAProgramNamesLastDigit)
{
    QTemporaryDir d;
    // The first line holds a comma like a data line and must be dropped for its leading
    // apostrophe. The "!" is not part of the name, and the empty line does not count as an entry.
    const QByteArray contenu = "' a comment, with a comma\r\n"
                               "Fortune1,ASC,MOO,SUN\r\n"
                               "!Esprit2,ASC,SUN,MOO\r\n"
                               "\r\n"
                               "Mariage,ASC,DSC,VEN\r\n";
    const QString chemin = Ecrire(d, "Parts.dat", contenu);
    // With true the file is read as the program's own, and the final digit of a name is removed:
    // "Fortune1" shows as "Fortune", while "Mariage" has no digit to lose. The parts stay in file
    // order, so entry 2 is simply position 1.
    const PP::Liste programme = PP::ListeParts(chemin, true, 2);
    EXPECT_EQ(Textes(programme),
              (QStringList{QStringLiteral("Fortune"), QStringLiteral("Esprit"), QStringLiteral("Mariage")}));
    EXPECT_EQ(programme.selection, 1);
    // With false the same file is read as the user's, whose names may end in a digit that belongs
    // to them, so "Fortune1" stays whole.
    const PP::Liste utilisateur = PP::ListeParts(chemin, false, 3);
    EXPECT_EQ(Textes(utilisateur),
              (QStringList{QStringLiteral("Fortune1"), QStringLiteral("Esprit2"), QStringLiteral("Mariage")}));
    EXPECT_EQ(utilisateur.selection, 2);
    // The file has three parts, so entry 4 selects nothing instead of falling back on the first
    // item.
    EXPECT_EQ(PP::ListeParts(chemin, false, 4).selection, -1);
    EXPECT_TRUE(PP::ListeParts(d.filePath(QStringLiteral("absent.dat")), false, 1).items.empty());
}

TEST_F(PointProgrammableEssai, TheMidpointsOfferNeitherTheAnglesBlockNorTheEditedPointNorARedefinedPoint)
{
    // Any type other than the default -12 would do for a redefined point; the type alone is
    // changed here.
    TablePointsSupplementaires[size_t(40 - 24)].Type = 1;   // point 40 is a star now
    auto points = [](const PP::Liste& l) {
        std::vector<int16_t> r;
        for (const PP::Candidat& c : l.items) r.push_back(c.donnee);
        return r;
    };
    // Of the points 0 to 46, those from 21 to 38 are left out as a block. From 39 to 46, point 40
    // is missing because it was redefined above and point 44 because it is the one being edited: a
    // midpoint cannot be built on itself.
    std::vector<int16_t> attendus;
    for (int16_t p = 0; p <= 20; ++p) attendus.push_back(p);
    for (int16_t p : {39, 41, 42, 43, 45, 46}) attendus.push_back(p);
    const PP::Liste l = PP::ListeMiPoints(44, 5);
    EXPECT_EQ(points(l), attendus);
    EXPECT_EQ(l.items[size_t(l.selection)].donnee, 5);
    // This start code lifts the exclusion of the block 21 to 38 but not the two others: 47 points
    // less 40 and 44 leaves 45. Point 30, inside the block, is then looked for as a witness.
    CodeDemarrage = 177;
    const std::vector<int16_t> tous = points(PP::ListeMiPoints(44, 5));
    EXPECT_EQ(tous.size(), size_t(47 - 2));   // every point but 40 and the edited one
    EXPECT_NE(std::find(tous.begin(), tous.end(), 30), tous.end());
}

TEST_F(PointProgrammableEssai, TheAbbreviationsProposedForPartsExternalPointsAndAsteroids)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    // The first argument is the number of the option button, the same index as ChxOp in the
    // dialog. A part ignores its name and takes two letters of a program text followed by its
    // position counted from 1, so position 2 gives the digit 3.
    EXPECT_EQ(PP::AbreviationProposee(4, 26, 2, QStringLiteral("Mariage")), Ressources::Texte(1866).left(2) + u'3');
    EXPECT_EQ(PP::AbreviationProposee(7, 26, 0, QStringLiteral("Ceres")), QStringLiteral("Cer"));
    // Chiron keeps four letters where Ceres keeps three, and the catalogue number before "Vesta"
    // is skipped before the letters are taken.
    EXPECT_EQ(PP::AbreviationProposee(7, 26, 0, QStringLiteral("Chiron")), QStringLiteral("Chir"));
    EXPECT_EQ(PP::AbreviationProposee(7, 26, 0, QStringLiteral("4 Vesta")), QStringLiteral("Ves"));
    EXPECT_EQ(PP::AbreviationProposee(6, 26, 1, QString()), GestionOptions::NomPointExterne(1, 2));
    // No proposal is an empty optional, not an empty text, so the caller can tell "nothing to
    // propose" from "propose an empty abbreviation".
    EXPECT_FALSE(PP::AbreviationProposee(3, 26, 0, QStringLiteral("Sirius")).has_value());
    EXPECT_FALSE(PP::AbreviationProposee(2, 26, 0, QString()).has_value());
}

TEST_F(PointProgrammableEssai, ALineAppliedGivesTheRecordAndNamesAndTheChoiceReadsThemBack)
{
    // Goes round the whole circle: the line is written into the record and the name arrays, then
    // ChoixDuRecord rebuilds a choice from them. The name keeps its quotes in NomsPoints, and the
    // final "%1" comes back as the flag that puts the abbreviation in place of the glyph.
    ASSERT_TRUE(PP::Appliquer(QStringLiteral("ETO,26,3,Arc,\"Arcturus\",%1")));
    const PointSupplementaire& r = TablePointsSupplementaires[size_t(26 - 24)];
    EXPECT_EQ(r.Type, 1);
    EXPECT_EQ(r.Code, 3);
    EXPECT_EQ(NomsPoints[13 + 26], QStringLiteral("\"Arcturus\""));
    EXPECT_EQ(AbrevsPoints[13 + 26], QStringLiteral("Arc"));
    const PP::Choix c = PP::ChoixDuRecord(26);
    EXPECT_EQ(c.genre, 1);
    EXPECT_EQ(c.code, 3);
    EXPECT_EQ(c.abreviation, QStringLiteral("Arc"));
    EXPECT_TRUE(c.abreviationAuLieuDuSymbole);
    // A kind without an option (a Uranian figure) opens on the default point.
    TablePointsSupplementaires[size_t(27 - 24)].Type = -21;
    EXPECT_EQ(PP::ChoixDuRecord(27).genre, -12);
    // An empty line is what a refused choice gives, so applying it must fail.
    EXPECT_FALSE(PP::Appliquer(QString()));
}

// The dialog offscreen over a star catalogue of the program folder.
class DialogueChoixPoints : public PointProgrammableEssai {
protected:
    // Hides the base version, so that one has to be called explicitly; it runs first to leave the
    // point table in its default state before the folders and the language code are saved.
    void SetUp() override
    {
        PointProgrammableEssai::SetUp();
        m_dossier = DossierProgramme;
        m_documents = DossierDocuments;
        m_langue = CodeLangueTexte;
    }
    // Undoes SetUp in reverse order, the base class last.
    void TearDown() override
    {
        DossierProgramme = m_dossier;
        DossierDocuments = m_documents;
        CodeLangueTexte = m_langue;
        PointProgrammableEssai::TearDown();
    }
    QString m_dossier, m_documents, m_langue;
};

TEST_F(DialogueChoixPoints, AStarChosenIsAppliedOnOkAndAnEmptyListOrABadAbbreviationIsRefused)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    // Declared before the dialogs, so the folders outlive them: a QTemporaryDir deletes its
    // contents when destroyed.
    QTemporaryDir programme, documents;
    DossierProgramme = programme.path() + u'/';
    DossierDocuments = documents.path() + u'/';
    Ecrire(programme, "StarFR.dat",
           "2000.0 hP\r\n"
           "\"Sirius\",0,Alpha CMA,6.45089,-0.5770,-16.42580\r\n"
           "\"Canopus\",0,Alpha CAR,6.23571,0.0367,-52.41445\r\n");
    // A copy, not a reference, so it still holds the old record when the table changes.
    const PointSupplementaire avant = TablePointsSupplementaires[size_t(26 - 24)];
    const QString nomAvant = NomsPoints[13 + 26];

    {
        // Cancel after choosing a star: nothing changes.
        ChoixPoints d(26);
        d.ChxOp[3]->setChecked(true);
        // The dialog is never shown, so isVisible would be false for every widget; isHidden tells
        // whether this one was hidden explicitly. The star list is sorted and uses ComboTri, while
        // the parts below use ComboPoints[0].
        ASSERT_FALSE(d.ComboTri->isHidden());
        EXPECT_EQ(d.ComboTri->count(), 2);
        d.reject();
        EXPECT_TRUE(d.Ligne().isEmpty());
        EXPECT_EQ(TablePointsSupplementaires[size_t(26 - 24)].Type, avant.Type);
        EXPECT_EQ(NomsPoints[13 + 26], nomAvant);
    }
    {
        // The parts option over a folder without parts file: an empty list, OK refused.
        ChoixPoints d(26);
        d.ChxOp[4]->setChecked(true);
        EXPECT_EQ(d.ComboPoints[0]->count(), 0);
        // Created after the option is chosen, so it records only what the click on OK reports.
        Messages::Enregistreur messages;
        d.CmdOP[0]->click();
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_EQ(messages.textes[0], Ressources::Texte(8927));
        EXPECT_TRUE(d.Ligne().isEmpty());
        // 0 is QDialog::Rejected, also the value before the dialog ends: the refused OK has not
        // accepted it.
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(TablePointsSupplementaires[size_t(26 - 24)].Type, avant.Type);
    }
    {
        ChoixPoints d(26);
        d.ChxOp[3]->setChecked(true);
        d.ComboTri->setCurrentIndex(d.ComboTri->findText(QStringLiteral("Sirius")));
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // test emits it to have the dialog react as to a real selection.
        d.ComboTri->activated(d.ComboTri->currentIndex());
        // The abbreviation proposed for a star is its entry number.
        EXPECT_EQ(d.TxtAbrev->text(), QStringLiteral("1"));
        d.TxtAbrev->setText(QStringLiteral("Si,r"));
        {
            // The inner block ends the recording before the second click on OK, which is expected
            // to succeed.
            Messages::Enregistreur messages;
            d.CmdOP[0]->click();
            ASSERT_EQ(messages.textes.size(), 1);
            EXPECT_EQ(messages.textes[0], Ressources::Texte(8928));
        }
        EXPECT_TRUE(d.Ligne().isEmpty());
        // The same dialog goes on after the refusal: correcting the abbreviation is enough, and
        // the star chosen earlier is still there.
        d.TxtAbrev->setText(QStringLiteral("Sir"));
        d.CmdOP[0]->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        EXPECT_EQ(d.Ligne(), QStringLiteral("ETO,26,1,Sir,\"Sirius\",%0"));
    }
    // Read after the dialog is destroyed, to check that the choice lives in the table and not only
    // in the dialog.
    const PointSupplementaire& r = TablePointsSupplementaires[size_t(26 - 24)];
    EXPECT_EQ(r.Type, 1);
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(AbrevsPoints[13 + 26], QStringLiteral("Sir"));
    // Opened again, the dialog shows the star of the record.
    ChoixPoints encore(26);
    EXPECT_TRUE(encore.ChxOp[3]->isChecked());
    EXPECT_EQ(encore.ComboTri->currentText(), QStringLiteral("Sirius"));
    EXPECT_EQ(encore.TxtAbrev->text(), QStringLiteral("Sir"));
}

TEST_F(DialogueChoixPoints, UnderStartCode512TheChosenStarsCatalogueLineGoesWithThePoint)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    QTemporaryDir programme, documents;
    DossierProgramme = programme.path() + u'/';
    DossierDocuments = documents.path() + u'/';
    OptInt[141] = 0;
    const QByteArray sirius = "\"Sirius\",0,Alpha CMA,6.45089,-0.5770,-16.42580";
    const QByteArray canopus = "\"Canopus\",0,Alpha CAR,6.23571,0.0367,-52.41445";
    Ecrire(programme, "StarFR.dat", "2000.0 hP\r\n" + sirius + "\r\nshort\r\n" + canopus + "\r\n");
    // The short line is not counted, so Canopus is entry 2 and entry 3 does not exist. The line
    // comes back without its "\r\n". A special point (-17) has no catalogue line, whatever its
    // code.
    EXPECT_EQ(PP::LigneCatalogue(1, 2), QString::fromLatin1(canopus));
    EXPECT_TRUE(PP::LigneCatalogue(1, 3).isEmpty());
    EXPECT_TRUE(PP::LigneCatalogue(-17, 1).isEmpty());
    // The catalogue line of point p is stored in OptStr[p + 42], here 68. It is cleared first and
    // code 0 is tried before 512, so the empty text expected under code 0 cannot be confused with
    // a line left by the 512 pass.
    OptStr[26 + 42].clear();
    for (int32_t code : {0, 512}) {
        CodeDemarrage = code;
        ChoixPoints d(26);
        d.ChxOp[3]->setChecked(true);
        d.ComboTri->setCurrentIndex(d.ComboTri->findText(QStringLiteral("Canopus")));
        d.CmdOP[0]->click();
        EXPECT_EQ(OptStr[26 + 42], code == 512 ? QString::fromLatin1(canopus) : QString()) << code;
    }
}

TEST_F(DialogueChoixPoints, APopularChoiceOpensItsListOnTheChosenPoint)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    ChoixPoints d(28);
    // "Soleil Noir" (special point 57): the special points' list on that point.
    d.CmdPopu[3]->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(d.ChxOp[1]->isChecked());
    ASSERT_FALSE(d.ComboTri->isHidden());
    EXPECT_EQ(d.ComboTri->currentData().toInt(), 57);
    // The shortcut selects a point inside the full list of special points; it does not reduce the
    // list to that point.
    EXPECT_EQ(d.ComboTri->count(), int(PP::CodesPointsSpeciaux().size()));
    d.CmdOP[0]->click();
    EXPECT_TRUE(d.Ligne().startsWith(QStringLiteral("AUT,28,57,"))) << qPrintable(d.Ligne());
    EXPECT_EQ(TablePointsSupplementaires[size_t(28 - 24)].Type, -17);
    EXPECT_EQ(TablePointsSupplementaires[size_t(28 - 24)].Code, 57);
}

TEST_F(DialogueChoixPoints, APopularAsteroidIsOfferedByItsLoadedNameOnly)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    // Clears every name, so just the two given below can make a shortcut appear.
    NomsAsteroides.fill(QString());
    NomsAsteroides[0] = QStringLiteral("Ceres");
    NomsAsteroides[65] = QStringLiteral("Juno");   // popular code 285: asteroid index 65
    ChoixPoints d(30);
    // isVisibleTo asks whether the label would show if the dialog did, which has an answer even
    // though the dialog stays closed.
    EXPECT_TRUE(d.CmdPopu[0]->isVisibleTo(&d));
    EXPECT_TRUE(d.CmdPopu[0]->text().contains(QStringLiteral("Juno")));
    EXPECT_FALSE(d.CmdPopu[1]->isVisibleTo(&d)) << "index 118 has no name loaded";
    d.CmdPopu[0]->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(d.ChxOp[7]->isChecked());
    EXPECT_EQ(d.ComboPoints[0]->currentText(), QStringLiteral("Juno"));
    EXPECT_EQ(d.TxtAbrev->text(), QStringLiteral("Jun"));
    d.CmdOP[0]->click();
    // Index 65 is written as 66, since asteroids are numbered from 1 in the point line.
    EXPECT_EQ(d.Ligne(), QStringLiteral("AST,30,66,Jun,Juno,%0"));
}

TEST_F(DialogueChoixPoints, UnderStartCode87TheSpecialPointsAreListedInCodeOrder)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    CodeDemarrage = 87;
    ChoixPoints d(31);
    d.ChxOp[1]->setChecked(true);
    // The list moves from the sorted combo to the plain one, which keeps the order in which the
    // codes are added.
    EXPECT_TRUE(d.ComboTri->isHidden());
    ASSERT_FALSE(d.ComboPoints[0]->isHidden());
    const std::vector<int16_t> codes = PP::CodesPointsSpeciaux();
    ASSERT_EQ(d.ComboPoints[0]->count(), int(codes.size()));
    for (int i = 0; i < d.ComboPoints[0]->count(); ++i)
        EXPECT_EQ(d.ComboPoints[0]->itemData(i).toInt(), codes[size_t(i)]);
    // The item is found by the code it carries, so the test depends neither on its position nor on
    // its translated name.
    const int i = d.ComboPoints[0]->findData(57);
    d.ComboPoints[0]->setCurrentIndex(i);
    d.ComboPoints[0]->activated(i);
    EXPECT_EQ(d.TxtAbrev->text(), PP::NomsDuCode(57).abreviation);
    d.CmdOP[0]->click();
    EXPECT_TRUE(d.Ligne().startsWith(QStringLiteral("AUT,31,57,"))) << qPrintable(d.Ligne());
}

TEST_F(DialogueChoixPoints, APointThatIsNotProgrammableGivesTheBareDialogAndNoLine)
{
    // Point 12 is below 24, the first programmable point. OK still closes the dialog as accepted,
    // so a caller must look at Ligne, not at the result, to know whether there is something to
    // apply.
    ChoixPoints d(12);
    EXPECT_FALSE(d.CadOp->isEnabled());
    d.CmdOP[0]->click();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_TRUE(d.Ligne().isEmpty());
}

}  // namespace

}  // namespace essai_point_programmable
