/*
 * Checks how comma-separated text lines are parsed into the table of extra points for slots 24 to
 * 46, rebuilt as text, searched and replaced by defaults, and how places are looked up for points
 * bound to a place. The point tests work on global tables, so their fixture saves these before
 * each test and puts them back afterwards. Within a test, lines usually go in through
 * TraiterLignePoint and the stored record is read through R. The last two tests run without the
 * fixture, and the one on places puts the folders and LieuxPointsLocaux back itself.
 */
#include "FixtureDessin.h"

#include "astro/PointsConfigurables.h"
#include "drawing/PointsSupplementaires.h"
#include "options/GestionOptionsNoms.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"

#include <QFile>
#include <QTemporaryDir>

namespace essai_points {

using namespace GestionListeCarte;

// Gives each test an empty point table and a few known names. The name tables are indexed by point
// number plus 13, so point 0 is at 13 and slot 32 at 45.
class LignesPoints : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        m_table = TablePointsSupplementaires;
        m_defs = OptPointsDef;
        m_noms = NomsPoints;
        m_abrevs = AbrevsPoints;
        m_str = OptStr;
        m_asteroides = NomsAsteroides;
        // Emptied only after the copy above is taken, so TearDown can give back the earlier
        // records.
        for (auto& r : TablePointsSupplementaires) r = PointSupplementaire{};
        // The table counts from 0 but the lines count asteroids from 1, so "AST,30,5" names this
        // entry.
        NomsAsteroides[4] = QStringLiteral("Vesta");
        NomsPoints[13 + 0] = QStringLiteral("Soleil");
        AbrevsPoints[13 + 0] = QStringLiteral("Sol");
        NomsPoints[13 + 1] = QStringLiteral("Lune");
        AbrevsPoints[13 + 1] = QStringLiteral("Lun");
    }
    void TearDown() override
    {
        // The tables go back before the base fixture is torn down, the reverse of the order in
        // SetUp.
        TablePointsSupplementaires = m_table;
        OptPointsDef = m_defs;
        NomsPoints = m_noms;
        AbrevsPoints = m_abrevs;
        OptStr = m_str;
        NomsAsteroides = m_asteroides;
        FixtureDessin::TearDown();
    }
    // Slot 24 is entry 0 and slot 46 entry 22. A slot below 24 would wrap to a huge index in the
    // size_t conversion.
    static const PointSupplementaire& R(int s) { return TablePointsSupplementaires[size_t(s - 24)]; }

private:
    decltype(TablePointsSupplementaires) m_table;
    decltype(OptPointsDef) m_defs;
    decltype(NomsPoints) m_noms, m_abrevs;
    decltype(OptStr) m_str;
    decltype(NomsAsteroides) m_asteroides;
};

TEST_F(LignesPoints, LinesAreReadAndBuiltBack)
{
    // One input line and the record it must give; code2 is -1 where the line names a single code.
    struct Cas {
        const char* ligne;
        int16_t slot, type, code, code2;
        const char* abrev;
        const char* nom;
        bool marque;
        const char* reconstruite;   // nullptr: the line itself
    };
    // Some input is normalised: 12.5 is stored as 12, and the names x and y of a midpoint give way
    // to names built from its two points, such as Sol/Lun. A numeric category is accepted too: "4"
    // is stored as type 4 but written back as MPT.
    const Cas cas[] = {
        {"AST,30,5,Ves,Autre,%0", 30, -5, 4, -1, "Ves", "Vesta", false, "AST,30,4,Ves,Vesta,%0"},
        {"PAR,31,12.5,PdF,Part de fortune,%1", 31, -1, 12, -1, "PdF", "Part de fortune", true,
         "PAR,31,12,PdF,Part de fortune,%1"},
        {"ETO,32,7,Reg,Regulus,%0", 32, 1, 7, -1, "Reg", "Regulus", false, nullptr},
        {"MPT,33,0,1,x,y,%1", 33, -7, 0, 1, "Sol/Lun", "Soleil/Lune", true, "MPT,33,0,1,Sol/Lun,Soleil/Lune,%1"},
        {"4,34,1,0,x,y,%0", 34, 4, 1, 0, "Lun/Sol", "Lune/Soleil", false, "MPT,34,1,0,Lun/Sol,Lune/Soleil,%0"},
        {"UFG,35,3,Fig,Figure,%0", 35, -21, 3, -1, "Fig", "Figure", false, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        TraiterLignePoint(QString::fromLatin1(c.ligne), true);
        const PointSupplementaire& r = R(c.slot);
        EXPECT_EQ(r.Type, c.type);
        EXPECT_EQ(r.Code, c.code);
        EXPECT_EQ(r.Code2, c.code2);
        EXPECT_EQ(r.NomCourt, QString::fromLatin1(c.abrev));
        EXPECT_EQ(r.NomLong, QString::fromLatin1(c.nom));
        EXPECT_EQ(r.Ecrit, c.marque);
        EXPECT_TRUE(r.Defini);
        // The option keeps the line exactly as typed, even where the record took another name or
        // number.
        EXPECT_EQ(OptPointsDef[size_t(c.slot)], QString::fromLatin1(c.ligne));
        // For the other types just the slot is filled in, so the rebuilt text has to come from
        // what is stored for that slot.
        LignePoint l;
        l.slot = c.slot;
        QString attendu = QString::fromLatin1(c.reconstruite ? c.reconstruite : c.ligne);
        if (c.type == -5) {   // the caller passes the asteroid number counted from 1
            l.categorie = -5;
            l.code = int16_t(r.Code + 1);
            l.abreviation = r.NomCourt;
            l.nom = r.NomLong;
            // Stored code 4 plus 1 gives back the 5 of the input, while the table's name Vesta has
            // replaced Autre.
            attendu = QStringLiteral("AST,30,5,Ves,Vesta,%0");
        }
        EXPECT_EQ(ConstruireLignePoint(l), attendu);
    }
}

TEST_F(LignesPoints, BadLinesChangeNothing)
{
    TraiterLignePoint(QStringLiteral("ETO,32,7,Reg,Regulus,%0"), true);
    // A copy, because R returns a reference into the table and would show any change on both sides
    // of the comparison.
    const PointSupplementaire avant = R(32);
    const QString nom = NomsPoints[13 + 32], abrev = AbrevsPoints[13 + 32];
    // In turn: a negative code, a second midpoint code that is not a number, and two lines whose
    // code field is empty.
    for (const char* ligne : {"ETO,32,-1,Xx,Yy,%0", "MPT,32,0,ZZZ,a,b,%0", "AUT,32,,Ab,%0", "ECH,32,,%0"}) {
        SCOPED_TRACE(ligne);
        EXPECT_FALSE(LirePointListe(QString::fromLatin1(ligne).split(u',')));
        EXPECT_EQ(R(32).Type, avant.Type);
        EXPECT_EQ(R(32).Code, avant.Code);
        EXPECT_EQ(R(32).NomCourt, avant.NomCourt);
        EXPECT_EQ(NomsPoints[13 + 32], nom);
        EXPECT_EQ(AbrevsPoints[13 + 32], abrev);
    }
    // A slot field that does not resolve, or outside 0..46, is ignored.
    TraiterLignePoint(QStringLiteral("ETO,99,7,A,B,%0"), true);
    TraiterLignePoint(QStringLiteral("ETO,,7,A,B,%0"), true);
    EXPECT_EQ(R(32).NomLong, avant.NomLong);
}

TEST_F(LignesPoints, AsteroidZeroGivesTheDefaultPointAndExternalPointsTheirShortLabel)
{
    TraiterLignePoint(QStringLiteral("AST,30,0,X,Y,%0"), true);
    // Asteroids count from 1, so 0 names none; the slot then gets type -12 with its own number as
    // code, as an empty slot does on load.
    EXPECT_EQ(R(30).Type, -12);
    EXPECT_EQ(R(30).Code, 30);
    TraiterLignePoint(QStringLiteral("EXT,31,EX2,2, ,Nom,%0"), true);
    EXPECT_EQ(R(31).Type, -19);
    EXPECT_EQ(R(31).Code, 2);
    // The short name in the line is a single space, so the label comes from the options, cut to 15
    // characters.
    EXPECT_EQ(R(31).NomCourt, GestionOptions::NomPointExterne(2, 2).left(15));
}

TEST_F(LignesPoints, SameLineTwiceWithoutForcingDoesNothing)
{
    TraiterLignePoint(QStringLiteral("ETO,32,7,Reg,Regulus,%0"), false);
    ASSERT_EQ(R(32).Code, 7);
    // A value the line cannot give: if it survives the next call, the identical line was skipped,
    // and when it goes back to 7 the forced call really parsed again.
    TablePointsSupplementaires[32 - 24].Code = 99;
    TraiterLignePoint(QStringLiteral("ETO,32,7,Reg,Regulus,%0"), false);
    EXPECT_EQ(R(32).Code, 99);
    TraiterLignePoint(QStringLiteral("ETO,32,7,Reg,Regulus,%0"), true);
    EXPECT_EQ(R(32).Code, 7);
}

TEST_F(LignesPoints, SearchStopsAtTheFirstMatchingSlot)
{
    TraiterLignePoint(QStringLiteral("AUT,30,75"), true);
    TraiterLignePoint(QStringLiteral("AUT,31,75"), true);
    // One character per point from 0 to 46; only slot 31 is switched on, so slot 30 fails a search
    // that asks for 1 and passes one that asks for 0.
    OptStr[10] = QString(47, u'0');
    OptStr[10][31] = u'1';
    EXPECT_EQ(ChercherPoint(-17, 75, 10, 1), -1);   // slot 30 matches first and fails the filter
    EXPECT_EQ(ChercherPoint(-17, 75, 10, 0), 30);
    TraiterLignePoint(QStringLiteral("AST,26,6,Ves,Vesta,%0"), true);
    EXPECT_EQ(GetCodeReelPoint(26), 137);
    EXPECT_TRUE(EstPointSecondaire(26));
    EXPECT_TRUE(EstPlaneteHypothetique(30));
}

TEST_F(LignesPoints, EmptySlotsGetTheirDefaultPointOnLoad)
{
    ChargerListePoints(QString());
    for (int s = 24; s <= 46; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(R(s).Type, -12);
        EXPECT_EQ(R(s).Code, s);
        EXPECT_TRUE(R(s).Defini);
    }
    // The default is also written to the options as a line, so both tables describe the same
    // point.
    EXPECT_EQ(OptPointsDef[30], QStringLiteral("PLA,30,30,0"));
}

TEST(CategoriesPoints, CodesBothWays)
{
    for (const char* c :
         {"PLA", "AUT", "AST", "MPT", "PAR", "UFG", "ETO", "EXT", "ECH", "PTS", "GRM", "PER", "NOD", "ANT", "CTA"})
        EXPECT_EQ(CodeCategoriePoint(IndexDeCategoriePoint(QString::fromLatin1(c))), QString::fromLatin1(c));
    // An unknown code gives -13, while a number in text form is returned as that number, which is
    // how the line beginning with "4" above gets its type.
    EXPECT_EQ(IndexDeCategoriePoint(QStringLiteral("XYZ")), -13);
    EXPECT_EQ(IndexDeCategoriePoint(QStringLiteral("4")), 4);
}

TEST(LieuxPoints, PlacesOfThePlaceBoundPoints)
{
    using namespace GestionListeCarte;
    const auto lieux = LieuxPointsLocaux;
    VilleSlot[1] = QStringLiteral("Lyon");
    PaysSlot[1] = QStringLiteral("France");
    LatitudeLieuSlot[1] = 45.75f;
    LongitudeLieuSlot[1] = 4.85f;
    LieuxPointsLocaux = {100, 101, 100, 100};
    EXPECT_TRUE(GetLieuPoint(164).ville.isEmpty());   // entry 2: none
    const LieuPoint l = GetLieuPoint(162);               // entry 1: the place of chart slot 1
    EXPECT_EQ(l.ville, QStringLiteral("Lyon"));
    EXPECT_FLOAT_EQ(l.latitude, 45.75f);
    // The place file: the user's geo folder first, else the program folder's; line 40 is the first.
    QTemporaryDir docs, programme;
    const QString d = DossierDocuments, p = DossierProgramme;
    DossierDocuments = docs.path() + u'/';
    DossierProgramme = programme.path() + u'/';
    // The temporary documents folder is empty, so the search falls back to the program folder.
    EXPECT_EQ(CheminFichierLieux(), DossierProgramme + QStringLiteral("World.geo"));
    QFile f(CheminFichierLieux());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The two forms of the file: tabs with decimal degrees (longitude first), and the commas the
    // program writes when the user saves a place (name, latitude, longitude in the atlas form:
    // Rome 41°54' N, 12°30' E).
    f.write("Paris\t2.35\t48.85\r\nRome,41N5400,012E3000\r\nsans lieu\r\n");
    // Closed before the first lookup so that the buffered text is on disk when LireLieu reads the
    // file.
    f.close();
    EXPECT_EQ(LireLieu(40).ville, QStringLiteral("Paris"));
    EXPECT_FLOAT_EQ(LireLieu(40).longitude, 2.35f);
    EXPECT_FLOAT_EQ(LireLieu(40).latitude, 48.85f);
    EXPECT_EQ(LireLieu(41).ville, QStringLiteral("Rome"));
    // Degrees plus minutes over 60: 41N5400 is 41 + 54/60 = 41.9, and 012E3000 is 12 + 30/60 =
    // 12.5.
    EXPECT_FLOAT_EQ(LireLieu(41).latitude, 41.9f);
    EXPECT_FLOAT_EQ(LireLieu(41).longitude, 12.5f);
    EXPECT_TRUE(LireLieu(42).ville.isEmpty());   // a line without a place
    EXPECT_TRUE(LireLieu(45).ville.isEmpty());   // beyond the file
    DossierDocuments = d;
    DossierProgramme = p;
    LieuxPointsLocaux = lieux;
}

}  // namespace essai_points
