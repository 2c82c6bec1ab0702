// The midpoint listing of a dial point: the rows of the midpoints that fall on the centre within
// the dial's orb, in list order, with their names, positions and orbs. The positions are chosen so
// that the midpoints are plain sums: the mean of two longitudes on the shorter arc, folded into
// the quarter of the dial where the centre stands.

#include "options/OptionsVoisins.h"
#include "core/LigneCommande.h"
#include "core/GestionFontes.h"
#include "core/Restaurer.h"
#include "outils_textes.h"
#include "common/OptionsVides.h"

#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/SortieTableau.h"
#include "options/Options.h"
#include "techniques/Uranien.h"
#include "texts/Abreviations.h"
#include "texts/ListeMiPoints.h"

namespace essai_liste_mipoints_dial {

namespace {

constexpr double kDegre = 3.14159265358979323846 / 180.0;
constexpr double kDeuxPi = 2 * 3.14159265358979323846;

// Slot 0: the Sun at 10 degrees, the Moon at 50, Mercury at 200, Venus at 110, Mars (the centre) at
// 30.5, Jupiter at 131; every point shown.
class ListeMiPointsDial : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        essai::ViderEtInstallerOptions();
        const QString montres(47, u'2');
        for (size_t i = 4; i <= 22; ++i) OptStr[i] = montres;
        LangueTextesChoisie = 1;
        GestionShowTextes::InitAbreviations(1, true);
        LongitudePoint[0].fill(0);
        const double degres[] = {10, 50, 200, 110, 30.5, 131};
        for (size_t p = 0; p < 6; ++p) LongitudePoint[0][p] = degres[p] * kDegre;
        LongitudePoint[0][23] = 30.5 * kDegre;
        SlotCourant = 0;
        SlotsAspects[0] = SlotsAspects[1] = 0;
        Uranian::SetOrbeHarmonique(1, 1.5f);
        Uranian::SetOrbeHarmonique(4, 1.0f);
    }
    void TearDown() override
    {
        LongitudePoint[0].fill(0);
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        essai::ViderOptions();
        CommandeCarte = CommandeCourante = 254;
        ModeAffichage = 14;
        DossiersTextes::TearDown();
    }
    // The rows of the table (the heading row left out), each as its columns 0, 2, 3, 4 and 5.
    static QStringList Lignes()
    {
        const TableauMemoire& t = GestionGrille::Memoire();
        QStringList r;
        for (size_t l = 1; l < t.lignes.size(); ++l)
            r << QStringList{t.Texte(l, 0), t.Texte(l, 2), t.Texte(l, 3), t.Texte(l, 4), t.Texte(l, 5)}.join(u'|');
        return r;
    }
    static QString Code(int16_t p) { return GestionShowTextes::AbrevPoint(p); }
};

TEST_F(ListeMiPointsDial, TheMidpointsOnTheCentreAreListedWithTheirPositionAndOrb)
{
    GestionTextes::DemandeMiPoints d;
    d.harmonique = 1;
    d.arc = kDeuxPi;
    d.centre = 4;
    d.liste = QStringLiteral("00+01+02+03+04+05+");
    d.titre = QStringLiteral("MiPoints");
    const QString ma = Code(4), so = Code(0), lu = Code(1), ve = Code(3), ju = Code(5);
    ASSERT_FALSE(ma.isEmpty());
    // Sun/Moon at 30 (0.5 from Mars); Venus/Jupiter at 120.5, on Mars in the quarter dial; Mars
    // with itself at 30.5. Every other pair is farther than 1.5 degrees in the quarter dial
    // (Moon/Mercury at 125, 4.5 away; Mercury/Jupiter at 165.5, 45 away).
    EXPECT_EQ(GestionTextes::ListerMiPoints(d), 3);
    const QStringList lignes = Lignes();
    ASSERT_EQ(lignes.size(), 3) << qPrintable(lignes.join(u'\n'));
    const QStringList noms = {ma + u'=' + so + u'/' + lu, ma + u'=' + ve + u'/' + ju, ma + u'=' + ma};
    for (int i = 0; i < 3; ++i) {
        const QStringList c = lignes[i].split(u'|');
        EXPECT_EQ(c[0], QString::number(i + 1));
        EXPECT_EQ(c[1], noms[i]) << "C=A/B, a point with itself C=A";
        EXPECT_EQ(c[2], noms[i]) << "without the symbol font, the codes";
    }
    // Positions in the dial and orbs, degrees and minutes.
    const QString deg = QStringLiteral("\u00b0");
    const QStringList positions = {QStringLiteral("030") + deg + QStringLiteral("00'"),
                                   QStringLiteral("120") + deg + QStringLiteral("30'"),
                                   QStringLiteral("030") + deg + QStringLiteral("30'")};
    const QStringList orbes = {QStringLiteral("00") + deg + QStringLiteral("30'"),
                               QStringLiteral("00") + deg + QStringLiteral("00'"),
                               QStringLiteral("00") + deg + QStringLiteral("00'")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lignes[i].split(u'|')[3], positions[i]) << qPrintable(lignes[i]);
        EXPECT_EQ(lignes[i].split(u'|')[4], orbes[i]) << qPrintable(lignes[i]);
    }
    EXPECT_EQ(GestionGrille::Memoire().lignes.front().cellules.size(), 6u) << "six columns";
    EXPECT_EQ(CommandeCourante, 507);

    // The user point as centre: no centre part.
    d.centre = 23;
    EXPECT_EQ(GestionTextes::ListerMiPoints(d), 3);
    EXPECT_EQ(Lignes().first().split(u'|')[1], so + u'/' + lu);
    EXPECT_EQ(Lignes().last().split(u'|')[1], ma);

    // An orb of exactly the Sun/Moon deviation (0.5 degree) leaves it out.
    d.centre = 4;
    Uranian::SetOrbeHarmonique(1, 0.5f);
    EXPECT_EQ(GestionTextes::ListerMiPoints(d), 2);
    EXPECT_EQ(Lignes().first().split(u'|')[1], ma + u'=' + ve + u'/' + ju);

    // The pair is named in list order, whatever the loop met first.
    Uranian::SetOrbeHarmonique(1, 1.5f);
    d.liste = QStringLiteral("01+00+");
    EXPECT_EQ(GestionTextes::ListerMiPoints(d), 1);
    EXPECT_EQ(Lignes().first().split(u'|')[1], ma + u'=' + lu + u'/' + so);

    // An empty list: the heading row only.
    d.liste.clear();
    EXPECT_EQ(GestionTextes::ListerMiPoints(d), 0);
    EXPECT_EQ(GestionGrille::Memoire().lignes.size(), 1u);
}

// Under start code 393 the listing's glyphs are written in the combined symbol font (the file
// setting of the symbol font becomes "Velmor11", the separate glyph font is left); otherwise the
// setting stays.
TEST_F(ListeMiPointsDial, StartCode393WritesTheGlyphsInTheCombinedSymbolFont)
{
    const Restaurer<int32_t> code(CodeDemarrage);
    // One store of the file settings for the options and the fonts, as the program installs it.
    const GestionFontes::Services services = GestionFontes::services;
    GestionFontes::services.LigneFichiers = [](int n) { return OptionsVoisins::Fichiers(n); };
    GestionFontes::services.DefinirLigneFichiers = [](int n, const QString& v) {
        OptionsVoisins::DefinirFichiers(n, v);
    };
    const QString avant = OptionsVoisins::Fichiers(110);
    GestionTextes::DemandeMiPoints d;
    d.harmonique = 1;
    d.arc = kDeuxPi;
    d.centre = 4;
    d.liste = QStringLiteral("00+01+");
    d.titre = QStringLiteral("MiPoints");
    for (const int32_t demarrage : {0, 393}) {
        SCOPED_TRACE(demarrage);
        CodeDemarrage = demarrage;
        OptionsVoisins::DefinirFichiers(110, QStringLiteral("VelmorA"));
        GestionFontes::InitFonteSymboles();
        ASSERT_TRUE(FonteSymbolesA);
        GestionTextes::ListerMiPoints(d);
        EXPECT_EQ(OptionsVoisins::Fichiers(110),
                  demarrage == 393 ? QStringLiteral("Velmor11") : QStringLiteral("VelmorA"));
        EXPECT_EQ(FonteSymbolesA, demarrage != 393);
    }
    OptionsVoisins::DefinirFichiers(110, avant);
    GestionFontes::InitFonteSymboles();
    GestionFontes::services = services;
}

TEST_F(ListeMiPointsDial, InTheNinetyDegreeDialThePositionShowsTheQuarterDialFirst)
{
    // Harmonic 4: the dial is 90 degrees; the Sun/Moon midpoint 30 is 0.5 from Mars.
    GestionTextes::DemandeMiPoints d;
    d.harmonique = 4;
    d.arc = kDeuxPi / 4;
    d.centre = 4;
    d.liste = QStringLiteral("00+01+");
    OptSimple[10] = 4;
    EXPECT_EQ(GestionTextes::ListerMiPoints(d), 1);
    const QString position = Lignes().first().split(u'|')[3];
    // The quarter dial (22.5 degrees) holds 30 at 7.5; the dial of the argument at 30.
    EXPECT_TRUE(position.startsWith(QStringLiteral("07"))) << qPrintable(position);
    EXPECT_TRUE(position.contains(QStringLiteral("(30"))) << qPrintable(position);
    OptSimple[10] = 0;
}

}  // namespace

}  // namespace essai_liste_mipoints_dial
