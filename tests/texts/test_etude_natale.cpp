// The natal study: dominance scores, the generator's tables and the cards of the shown study
// (type 20, sections by the options line) and of the simplified study (type 4), and the study
// driver's conversion of cards into document paragraphs.
//
// Fixture birth: 2000-01-01 12h UT (day 0) at Paris, 48.85 N 2.35 E. Its positions and cusps are
// the published worked values of the study theory (Sun 280.37 Capricorn, Moon 223.33 Scorpio;
// cusps 26.79, 61.84, 83.24, 101.79, 122.52, 152.66 and their opposites; Midheaven 281.79): so
// the Sun lies in house 9, the Moon in house 7, the Ascendant in Aries, the Midheaven in
// Capricorn, and Sun and Moon are 57.04 degrees apart, a harmonious sextile.

#include "outils_textes.h"

#include "core/Messages.h"
#include "core/Vb.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudeFiches.h"
#include "texts/EtudeNatal.h"
#include "texts/EtudePilote.h"

#include <QSet>
#include <algorithm>

namespace essai_test_etude_natale {

namespace {

constexpr double kDeg = 180.0 / 3.141592653589793;

QStringList Cartes(const ZvFiche& f)
{
    QStringList l;
    for (int16_t n = 1; n <= f.GetFicheNb(); ++n) l << f.GetClef(n);
    return l;
}

// A line of 21 characters with "1" at the given positions (counted from 1).
QString Ligne(std::initializer_list<int> positions)
{
    QString s(21, u'0');
    for (int p : positions) s[p - 1] = u'1';
    return s;
}

// A chart placed by hand: every planet far from the others unless set; cusps equal houses from
// the Ascendant.
ZvPos CartePlacee(double ascendant, std::initializer_list<std::pair<int16_t, double>> points)
{
    ZvPos p;
    const double defaut[10] = {150, 250, 190, 330, 300, 110, 20, 230, 310, 170};
    for (int16_t i = 0; i <= 9; ++i) {
        double v = defaut[i] / kDeg;
        p.setLongi(i, v);
    }
    for (const auto& [k, d] : points) {
        double v = d / kDeg;
        p.setLongi(k, v);
    }
    for (int16_t c = 0; c < 12; ++c) {
        double v = (ascendant + 30.0 * c) / kDeg;
        p.setMais(c, v);
    }
    double v = ascendant / kDeg;
    p.setLongi(PointEtude::Ascendant, v);
    v = (ascendant + 180) / kDeg;
    p.setLongi(PointEtude::Descendant, v);
    v = (ascendant + 270) / kDeg;
    p.setLongi(PointEtude::MilieuCiel, v);
    v = (ascendant + 90) / kDeg;
    p.setLongi(PointEtude::FondCiel, v);
    return p;
}

int16_t Score(const ZvPos& p, int16_t planete, const QString& sexe = QStringLiteral("M"))
{
    ZvNatal n;
    n.ZVDominantePos(p, sexe);
    return n.GetForce(planete);
}

}  // namespace

TEST(StudyDominants, Rulerships)
{
    int16_t signe = -1;
    EXPECT_EQ(ZvNatal::QuelPlaneteEnDomicile(0, signe), 5);
    EXPECT_EQ(signe, 11);
    struct Cas {
        int16_t signe, primaire, secondaire;
    } cas[] = {{0, 4, -1}, {1, 3, -1}, {3, 1, -1}, {4, 0, -1}, {7, 9, 4}, {10, 7, 6}, {11, 8, 5}, {13, 3, -1}};
    for (const Cas& c : cas) {
        int16_t s = c.signe;
        EXPECT_EQ(ZvNatal::QuelPlaneteEnDomicile(-1, s), c.primaire) << c.signe;
        s = c.signe;
        EXPECT_EQ(ZvNatal::QuelPlaneteEnDomicile(0, s), c.secondaire) << c.signe;
    }
}

TEST(StudyDominants, MoonConjunctionWeighsMoreInAWomansChart)
{
    const ZvPos p = CartePlacee(5.0, {{1, 250.0}, {2, 254.0}});
    EXPECT_EQ(Score(p, 2, QStringLiteral("F")) - Score(p, 2, QStringLiteral("M")), 3);   // 8 against 5
    EXPECT_EQ(Score(p, 2, QStringLiteral("f")) - Score(p, 2, QStringLiteral("?")), 3);
    EXPECT_EQ(Score(p, 5, QStringLiteral("F")), Score(p, 5, QStringLiteral("M")));
}

TEST(StudyDominants, AscendantNearTheSignStartGivesTheNeighboursRuler)
{
    // Mars rules Aries: it gains 12 when the Ascendant is under 5 degrees of Taurus. Mars sits at
    // 290, far from every cusp and angle of both charts.
    const int16_t pres = Score(CartePlacee(34.9, {{4, 290.0}}), 4);
    const int16_t loin = Score(CartePlacee(35.1, {{4, 290.0}}), 4);
    EXPECT_EQ(pres - loin, 12);
    // Venus, ruler of Taurus, gains from the Ascendant's sign either way.
    EXPECT_EQ(Score(CartePlacee(34.9, {{4, 290.0}, {3, 350.0}}), 3),
              Score(CartePlacee(35.1, {{4, 290.0}, {3, 350.0}}), 3));
}

TEST(StudyDominants, ChainHeadsAndClusters)
{
    // Mars in Aries ends every chain that reaches it; the Sun in Leo its own.
    ZvNatal n;
    n.ZVDominantePos(CartePlacee(5.0, {{4, 15.0}, {0, 130.0}}), QStringLiteral("M"));
    EXPECT_TRUE(n.AmontChainesEtude().contains(QStringLiteral(" 04")));
    EXPECT_TRUE(n.AmontChainesEtude().contains(QStringLiteral(" 00")));
    // Three planets in Gemini 12 and 12.9 degrees apart: 6 to Mercury, the ruler; a gap over 13 none.
    const int16_t amas = Score(CartePlacee(5.0, {{5, 61.0}, {6, 73.0}, {7, 85.9}, {2, 200.0}}), 2);
    const int16_t rompu = Score(CartePlacee(5.0, {{5, 61.0}, {6, 73.0}, {7, 86.01}, {2, 200.0}}), 2);
    EXPECT_EQ(amas - rompu, 6);
}

TEST(StudyDominants, SextileCountsOnlyWithinTheFirstOrb)
{
    // Major aspects to the Sun (at 150): within 3 degrees 2 points; within 7 one point, except
    // for a sextile, which counts only within the first orb. Jupiter stays in its sign, and
    // Neptune and the Moon are placed out of Jupiter's way.
    const int16_t sextile35 = Score(CartePlacee(5.0, {{5, 150.0 + 63.5}, {8, 320.0}}), 5);
    const int16_t sextile25 = Score(CartePlacee(5.0, {{5, 150.0 + 62.5}, {8, 320.0}}), 5);
    const int16_t carre35 = Score(CartePlacee(5.0, {{5, 150.0 + 93.5}, {8, 320.0}, {1, 270.0}}), 5);
    const int16_t carre25 = Score(CartePlacee(5.0, {{5, 150.0 + 92.5}, {8, 320.0}, {1, 270.0}}), 5);
    EXPECT_EQ(sextile25 - sextile35, 2);
    EXPECT_EQ(carre25 - carre35, 1);
}

// A separation equal to an orb counts for that orb (the study's own edge cases: a planet exactly
// 2 degrees from the Ascendant gains 15). Jupiter stands d degrees past an Ascendant at 5 Aries;
// exactly on the orb it scores as a quarter degree inside it, and a quarter degree beyond it loses
// the band's step of the angle criterion (15 to 12, 12 to 10, 10 to nothing), at 5 degrees also the
// point of the first cusp (within 5 degrees, 1). Saturn is moved out of Aries; every other
// separation of Jupiter keeps its band over the half degree.
TEST(StudyDominants, AnExactOrbCountsForItsBand)
{
    const struct {
        double ecart;
        int perte;
    } cas[] = {{2.0, 15 - 12}, {5.0, 12 - 10 + 1}, {10.0, 10}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "Jupiter " << c.ecart << " degrees past the Ascendant");
        const auto score = [](double ecart) {
            return Score(CartePlacee(5.0, {{5, 5.0 + ecart}, {6, 200.0}, {1, 52.0}}), 5);
        };
        EXPECT_EQ(score(c.ecart), score(c.ecart - 0.25));
        EXPECT_EQ(score(c.ecart) - score(c.ecart + 0.25), c.perte);
    }
    // A cluster gap of exactly 13 degrees breaks the cluster, as a wider one does.
    const int16_t amas = Score(CartePlacee(5.0, {{5, 61.0}, {6, 73.0}, {7, 85.9}, {2, 200.0}}), 2);
    const int16_t treize = Score(CartePlacee(5.0, {{5, 61.0}, {6, 73.0}, {7, 86.0}, {2, 200.0}}), 2);
    const int16_t rompu = Score(CartePlacee(5.0, {{5, 61.0}, {6, 73.0}, {7, 86.5}, {2, 200.0}}), 2);
    EXPECT_EQ(amas - treize, 6);
    EXPECT_EQ(treize, rompu);
}

class EtudeNatale : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        FichierTexteCourant = DossierProgramme + QStringLiteral("VzoNatFR.rtf");
    }
    QStringList Generer(int16_t type, const QString& ligne, const QString& sexe = QStringLiteral("M"))
    {
        ZvNatal natal;
        ZvFiche fiche;
        natal.ZvGenererNatal(fiche, type, 0.0, 48.85, 2.35, sexe, ligne);
        return Cartes(fiche);
    }
};

TEST_F(EtudeNatale, OtherTypesAndNoSectionWriteNothing)
{
    for (int16_t type : {0, 21, 22, 5})
        EXPECT_TRUE(Generer(type, Ligne({3, 4, 5, 6, 7, 8, 9})).isEmpty()) << type;
    EXPECT_TRUE(Generer(20, QString(21, u'0')).isEmpty());
    EXPECT_TRUE(Generer(20, QString()).isEmpty());
}

TEST_F(EtudeNatale, ShownStudySunSection)
{
    const QStringList c = Generer(20, Ligne({4}));
    const QStringList attendu = {
        QStringLiteral("$%Dessin SOL"), QStringLiteral("§\\par"), QStringLiteral("_INTRO SOL"),
        QStringLiteral("$Picto CAP"), QStringLiteral("§\\par"), QStringLiteral("@Soleil en Capricorne :"),
        QStringLiteral("§\\par"), QStringLiteral("_SOL CAP"), QStringLiteral("§\\par"), QStringLiteral("_INTRO M09"),
        QStringLiteral("§\\par"), QStringLiteral("@Soleil en Maison IX :"), QStringLiteral("§\\par"),
        QStringLiteral("_SOL M09"), QStringLiteral("§\\par"),
        QStringLiteral("@Les Aspects de cet Astre, Soleil (Maison IX) :"), QStringLiteral("§\\par")};
    ASSERT_GE(c.size(), attendu.size() + 1);
    EXPECT_EQ(c.mid(0, attendu.size()), attendu);
    EXPECT_TRUE(c.contains(QStringLiteral("?avec Lune (Maison VII) : Sextile - harmonique")))
        << qPrintable(c.join(u'\n'));
    EXPECT_EQ(c.back(), QStringLiteral("§\\par"));
    for (const QString& carte : c) EXPECT_FALSE(carte.startsWith(QStringLiteral("_LUN"))) << qPrintable(carte);
}

TEST_F(EtudeNatale, ShownStudySectionsFollowTheirSwitches)
{
    struct Cas {
        std::initializer_list<int> positions;
        const char* present;
        const char* absent;
    } cas[] = {{{3}, "£Votre Dominante", "_INTRO SOL"},
               {{5}, "_LUN SCO", "£Votre Dominante"},
               {{6}, "_ASC BEL", "_LUN SCO"},
               {{6}, "_MC. CAP", "_INTRO ASPECTS"},
               {{10}, "_INTRO ASPECTS", "_ASC BEL"},
               {{9}, "||00", "_SOL CAP"}};
    for (const Cas& c : cas) {
        const QStringList l = Generer(20, Ligne(c.positions));
        EXPECT_TRUE(l.contains(QString::fromUtf8(c.present))) << c.present << "\n" << qPrintable(l.join(u'\n'));
        EXPECT_FALSE(l.contains(QString::fromUtf8(c.absent))) << c.absent;
    }
}

TEST_F(EtudeNatale, HouseByHouseWritesEachAspectUnderBothPoints)
{
    const QStringList l = Generer(20, Ligne({9, 10}));
    // The Moon (house 7) comes before the Sun (house 9).
    const qsizetype lune = l.indexOf(QStringLiteral("||01"));
    const qsizetype soleil = l.indexOf(QStringLiteral("||00"));
    ASSERT_GE(lune, 0);
    ASSERT_GT(soleil, lune);
    EXPECT_EQ(l[lune - 1], QStringLiteral("_INTRO M07"));
    EXPECT_EQ(l[soleil - 1], QStringLiteral("_INTRO M09"));
    EXPECT_TRUE(l.contains(QStringLiteral("_SOL LUN +++|CF|Soleil - Lune")));
    EXPECT_TRUE(l.contains(QStringLiteral("_SOL LUN +++|CF|Lune - Soleil")));
    EXPECT_TRUE(l.contains(QStringLiteral("_SSTITRE|ST|Lune harmonique Soleil")));
    // The Sun and the Moon give no sign or house card here.
    EXPECT_FALSE(l.contains(QStringLiteral("_SOL CAP")));
    // Through the driver the second telling refers to the first.
    FamilleTextes = 4;
    GestionRTF::InitDocument();
    ZvNatal natal;
    ZvFiche fiche;
    natal.ZvGenererNatal(fiche, 20, 0.0, 48.85, 2.35, QStringLiteral("M"), Ligne({9, 10}));
    ZV::ConvertirFiches(fiche, 20);
    const QStringList doc = DocumentTexte.Clefs[0].mid(1, DocumentTexte.NbClefs[0]);
    const qsizetype premier = doc.indexOf(QStringLiteral("_SOL LUN +++"));
    const qsizetype renvoi = doc.indexOf(QStringLiteral("_VOIR TEXTE|CF|Lune - Soleil"));
    EXPECT_GE(premier, 0) << qPrintable(doc.join(u'\n'));
    EXPECT_GT(renvoi, premier);
    GestionRTF::EffacerDocument();
}

TEST_F(EtudeNatale, WomansPrefixOnlyWithTheSecondModule)
{
    const QString ligne = Ligne({3, 4, 12});
    QStringList l = Generer(20, ligne, QStringLiteral("F"));
    EXPECT_TRUE(l.contains(QStringLiteral("_SOL CAP")));
    FichierTexteCourant = DossierProgramme + QStringLiteral("VZONA2FR.rtf");
    for (const char* sexe : {"F", "femme"}) {
        l = Generer(20, ligne, QString::fromUtf8(sexe));
        EXPECT_TRUE(l.contains(QStringLiteral("_F SOL CAP"))) << sexe;
        EXPECT_TRUE(l.contains(QStringLiteral("_F SOL M09")));
        EXPECT_TRUE(l.contains(QStringLiteral("_INTRO SOL")));
        EXPECT_TRUE(l.contains(QStringLiteral("_INTRO DOM")));
        // Aspect cards of the shown study carry no prefix.
        for (const QString& c : l)
            if (c.contains(QLatin1String("|CF|"))) {
                EXPECT_FALSE(c.startsWith(QStringLiteral("_F "))) << qPrintable(c);
            }
    }
    for (const char* sexe : {"M", "?", ""}) {
        l = Generer(20, ligne, QString::fromUtf8(sexe));
        EXPECT_TRUE(l.contains(QStringLiteral("_SOL CAP"))) << sexe;
    }
}

TEST_F(EtudeNatale, SimplifiedStudyPages)
{
    const QStringList l = Generer(4, QString());
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.first(), QStringLiteral("$Dessin CAP"));
    EXPECT_EQ(l[1], QStringLiteral("~SautPage"));
    EXPECT_EQ(l.back(), QStringLiteral("~SautPage"));
    EXPECT_EQ(l.count(QStringLiteral("~SautPage")), 7);   // cover, dominant, co-dominants, Sun, Moon, angles, houses
    EXPECT_TRUE(l.contains(QStringLiteral("@Maison IX")));
    EXPECT_TRUE(l.contains(QStringLiteral("@Esprit, voyage")));
    EXPECT_TRUE(l.contains(QStringLiteral("@Soleil (Maison IX) - Lune (Maison VII);Sextile - harmonique")));
    EXPECT_TRUE(l.contains(QStringLiteral("@Ascendant en Bélier")));
    EXPECT_TRUE(l.contains(QStringLiteral("@Milieu du Ciel en Capricorne :")));
    EXPECT_TRUE(l.contains(QStringLiteral("£Maison I : Personnalité")));
    // The Sun-Moon card once, under the Moon (house 7 comes first), the pointer under the Sun.
    EXPECT_EQ(l.count(QStringLiteral("_SOL LUN +++")), 1);
    const qsizetype carte = l.indexOf(QStringLiteral("_SOL LUN +++"));
    const qsizetype renvoi = l.indexOf(QStringLiteral("@(voir l'interprétation à Lune harmonique Soleil)"));
    EXPECT_GT(renvoi, carte);
    // A house title comes once, before its first point: no title twice.
    const QStringList titres = l.filter(QStringLiteral("£Maison "));
    EXPECT_EQ(QSet<QString>(titres.begin(), titres.end()).size(), titres.size());
    EXPECT_TRUE(titres.contains(QStringLiteral("£Maison VII : Mariage, associés")));
    // The joined form of the simplified study.
    ZvNatal natal;
    const QString texte = natal.ZvOrbitypeSimplifiee(0.0, 48.85, 2.35, QStringLiteral("M"));
    EXPECT_EQ(texte, l.join(u'|') + u'|');
}

TEST_F(EtudeNatale, BlackMoonHarmoniousAspectsAreNeverTold)
{
    const QStringList l = Generer(20, Ligne({7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    for (const QString& c : l)
        if (c.contains(QLatin1String("LIL")) && c.contains(QLatin1String("|CF|"))) {
            EXPECT_FALSE(c.contains(QLatin1String("+++"))) << qPrintable(c);
        }
}

TEST_F(EtudeNatale, ASecondCallStartsFromAnEmptyList)
{
    ZvNatal natal;
    ZvFiche fiche;
    natal.ZvGenererNatal(fiche, 20, 0.0, 48.85, 2.35, QStringLiteral("M"), Ligne({4}));
    const int16_t n = fiche.GetFicheNb();
    natal.ZvGenererNatal(fiche, 20, 0.0, 48.85, 2.35, QStringLiteral("M"), Ligne({4}));
    EXPECT_EQ(fiche.GetFicheNb(), n);
}

TEST_F(EtudeNatale, CompleteStudyOpeningAndPositionTables)
{
    const QStringList l = Generer(23, QString());
    ASSERT_GT(l.size(), 40);
    // Sun in Capricorn (9), Ascendant in Aries (0), Moon in Scorpio (7), Midheaven in Capricorn.
    EXPECT_EQ(l.mid(0, 6), (QStringList{QStringLiteral("$Img-Sol-CAP"), QStringLiteral("~SautPage"),
                                         QStringLiteral("_TITID1~0900"), QStringLiteral("$Picto CAP"),
                                         QStringLiteral("$Picto BEL"), QStringLiteral("§\\par")}));
    EXPECT_EQ(l[6], QStringLiteral("_TITID2~0709"));
    const qsizetype entete = l.indexOf(QStringLiteral("#Planète :;Degré :;Signe :;Maison :"));
    ASSERT_GT(entete, 0);
    EXPECT_EQ(l[entete - 1], QStringLiteral("§\\tx2000\\tx3050\\tx4600\\tx6500"));
    // 13 rows from the Sun to the Part of Fortune; the Sun at 10.37 degrees of Capricorn in house IX.
    EXPECT_TRUE(l[entete + 1].startsWith(QStringLiteral("#Soleil;10°2"))) << qPrintable(l[entete + 1]);
    EXPECT_TRUE(l[entete + 1].endsWith(QStringLiteral("';Capricorne;IX")));
    EXPECT_TRUE(l[entete + 2].startsWith(QStringLiteral("#Lune;13°"))) << qPrintable(l[entete + 2]);
    EXPECT_TRUE(l[entete + 2].endsWith(QStringLiteral("';Scorpion;VII")));
    EXPECT_TRUE(l[entete + 13].startsWith(QStringLiteral("#Part de Fortune;")));
    // Cusp rows labelled Ascendant, II .. IX, Milieu du Ciel, XI, XII.
    const qsizetype maisons = l.indexOf(QStringLiteral("#Maison :;Degré :;Signe :"));
    ASSERT_GT(maisons, entete);
    EXPECT_EQ(l[maisons + 1], QStringLiteral("§"));
    const char* libelles[12] = {"Ascendant",      "II", "III", "IV", "V", "VI", "VII", "VIII", "IX",
                                "Milieu du Ciel", "XI", "XII"};
    for (int h = 0; h < 12; ++h)
        EXPECT_TRUE(l[maisons + 2 + h].startsWith(u'#' + QString::fromUtf8(libelles[h]) + u';'))
            << qPrintable(l[maisons + 2 + h]);
    EXPECT_TRUE(l[maisons + 2].startsWith(QStringLiteral("#Ascendant;26°4")));
    EXPECT_TRUE(l[maisons + 2].endsWith(QStringLiteral("';Bélier")));
    EXPECT_EQ(l[maisons + 14], QStringLiteral("~SautPage"));
}

TEST_F(EtudeNatale, CompleteStudyTablesOfAspectsAndHouses)
{
    const QStringList l = Generer(23, QString());
    const qsizetype harmoniques = l.indexOf(QStringLiteral("£Tableau des aspects harmoniques"));
    const qsizetype dissonants = l.indexOf(QStringLiteral("£Tableau des aspects dissonants"));
    ASSERT_GT(harmoniques, 0);
    ASSERT_GT(dissonants, harmoniques);
    // The Sun-Moon sextile of 57.04 degrees, Sun first (it comes before the Moon in the point order).
    const qsizetype sextiles = l.indexOf(QStringLiteral("@Sextiles"), harmoniques);
    ASSERT_GT(sextiles, harmoniques);
    ASSERT_LT(sextiles, dissonants);
    bool trouve = false;
    for (qsizetype i = sextiles; i < dissonants && !trouve; ++i)
        trouve = l[i].startsWith(QStringLiteral("#Soleil  - 57°0")) && l[i].endsWith(QStringLiteral("' -  Lune"));
    EXPECT_TRUE(trouve);
    // The house table: head row, one row at least per house, three names a card.
    const qsizetype tableau = l.indexOf(QStringLiteral("£Tableau des Maisons"));
    ASSERT_GT(tableau, dissonants);
    EXPECT_EQ(l[tableau + 4], QStringLiteral("# ;Maison :;Commençant;Son Maître :;Planètes dans cette Maison :"));
    const qsizetype nota = l.indexOf(QStringLiteral("_NOTA TABMAIS"));
    ASSERT_GT(nota, tableau);
    // House I begins in Aries: ruled by Mars.
    EXPECT_TRUE(l[tableau + 6].startsWith(QStringLiteral("#I;Personnalité;Bélier;Mars;")))
        << qPrintable(l[tableau + 6]);
    int lignesMaison = 0;
    for (qsizetype i = tableau + 6; i < nota - 1; ++i) {
        const QString& c = l[i];
        if (!c.startsWith(QStringLiteral("#;;;;"))) ++lignesMaison;
        const QString noms = c.section(u';', 4);
        EXPECT_LE(noms.count(u','), 3) << qPrintable(c);
        if (i + 1 < nota - 1 && l[i + 1].startsWith(QStringLiteral("#;;;;"))) {
            EXPECT_TRUE(c.endsWith(u',')) << qPrintable(c);
        }
        EXPECT_FALSE(noms.contains(QStringLiteral("Ascendant")));
    }
    EXPECT_EQ(lignesMaison, 12);
}

TEST_F(EtudeNatale, CompleteStudyPlanetsAndAspectsByHouse)
{
    const QStringList l = Generer(23, QString());
    for (const char* c : {"_INTRO SOL", "@Soleil en Capricorne", "_SOL CAP", "@Soleil en Maison IX", "?Esprit, voyage",
                          "_SOL M09", "@Les Aspects de cet Astre", "_INTRO PLU", "£Ascendant et Milieu du Ciel",
                          "$%Picto BEL", "_ASC BEL", "_MC. CAP", "_INTRO ASPECTS", "_SOL LUN +++"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(c))) << c;
    EXPECT_TRUE(l.contains(QStringLiteral("#Soleil (Maison IX) - Lune (Maison VII);Sextile - harmonique")));
    EXPECT_TRUE(l.contains(QStringLiteral("#Lune (Maison VII) - Soleil (Maison IX);Sextile - harmonique")));
    EXPECT_TRUE(l.contains(QStringLiteral("@Lune - Soleil (Sextile harmonique)")));
    EXPECT_TRUE(l.contains(QStringLiteral("@Soleil - Lune (Sextile harmonique)")));
    // Pagination of the last section: six counted lines on its first page, eight on the others.
    const qsizetype debut = l.indexOf(QStringLiteral("_INTRO ASPECTS"));
    int comptees = 0, capacite = 6;
    for (qsizetype i = debut + 1; i < l.size() - 1; ++i) {
        if (l[i] == QStringLiteral("~SautPage")) {
            EXPECT_EQ(comptees, capacite) << i;
            comptees = 0;
            capacite = 8;
        } else if (l[i].startsWith(QStringLiteral("_INTRO M")) || l[i].startsWith(u'@')) {
            ++comptees;
        }
    }
    EXPECT_LE(comptees, capacite);
    EXPECT_EQ(l.back(), QStringLiteral("~SautPage"));
}

TEST_F(EtudeNatale, PortraitStudyAndTheWomansPrefix)
{
    FichierTexteCourant = DossierProgramme + QStringLiteral("VzoNa2FR.rtf");
    const QStringList l = Generer(1, QString(), QStringLiteral("F"));
    ASSERT_GT(l.size(), 40);
    EXPECT_EQ(l[0], QStringLiteral("$Dessin CAP"));
    EXPECT_EQ(l.mid(1, 4), (QStringList{QStringLiteral("~SautPage"), QStringLiteral("$Dessin CAP"),
                                         QStringLiteral("$Titre CAP"), QStringLiteral("$Picto CAP")}));
    EXPECT_TRUE(l.contains(QStringLiteral("$Picto ASCMC.")));
    qsizetype asc = -1;
    for (qsizetype i = 0; i < l.size() && asc < 0; ++i)
        if (l[i].startsWith(QStringLiteral("#Ascendant;26°4"))) asc = i;
    ASSERT_GE(asc, 0);
    EXPECT_TRUE(l[asc].endsWith(QStringLiteral(";Bélier;")));
    EXPECT_TRUE(l.contains(QStringLiteral("@Soleil (Maison IX) - Lune (Maison VII);Sextile - harmonique")));
    EXPECT_TRUE(l.contains(QStringLiteral("@Maison I : Personnalité")));
    EXPECT_TRUE(l.contains(QStringLiteral("@Sextile - harmonique")));
    // The woman's prefix on every keyed card naming a point, never on the "@" lines.
    EXPECT_TRUE(l.contains(QStringLiteral("_F SOL CAP")));
    EXPECT_TRUE(l.contains(QStringLiteral("_F SOL M09")));
    EXPECT_TRUE(l.contains(QStringLiteral("_F ASC BEL")));
    EXPECT_TRUE(l.contains(QStringLiteral("_F SOL LUN +++")));
    EXPECT_FALSE(l.contains(QStringLiteral("_SOL CAP")));
    for (const QString& c : l) EXPECT_FALSE(c.startsWith(QStringLiteral("@F "))) << qPrintable(c);
    ZvNatal natal;
    EXPECT_EQ(natal.ZvGenererNatalTxt(0.0, 48.85, 2.35, QStringLiteral("F")), l.join(u'|') + u'|');
}

TEST(StudyDriver, StudyTypes)
{
    struct Cas {
        int16_t commande;
        const char* ligne;
        int16_t code, type;
    } cas[] = {{438, "01", 15, 23}, {438, "01", 14, 22}, {438, "00", 14, 20}, {438, "", 15, 21},
               {466, "07", 14, 0},  {466, "0x", 14, 24}, {466, "0x", 15, 25}, {466, "01", 14, 26},
               {466, "02", 15, 29}, {437, "00", 14, 30}, {437, "01", 15, 37}, {437, "02", 14, 33},
               {437, "03", 15, 43}, {437, "04", 14, -1}, {421, "01", 14, -1}};
    for (const Cas& c : cas)
        EXPECT_EQ(ZV::TypeEtudeCommande(c.commande, QString::fromUtf8(c.ligne), c.code), c.type)
            << c.commande << " " << c.ligne << " " << c.code;
}

TEST(StudyDriver, DomainCodes)
{
    struct Cas {
        const char* ligne;
        int16_t code;
    } cas[] = {{"00111", 0}, {"00100", 1}, {"00010", 2}, {"00001", 3}, {"00110", 4}, {"001 1", 5},
               {"00011", 6}, {"00   ", -1}, {"00", -1},   {"00x1", 2}};
    for (const Cas& c : cas) EXPECT_EQ(ZV::CodeDomaine(QString::fromUtf8(c.ligne)), c.code) << c.ligne;
}

class ConversionEtude : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        FamilleTextes = 4;
        GestionRTF::InitDocument();
    }
    void TearDown() override
    {
        GestionRTF::EffacerDocument();
        DossiersTextes::TearDown();
    }
    QStringList Convertir(const QStringList& cartes, int16_t type, int16_t etude = 20)
    {
        ZvFiche f;
        f.SetEtude(etude);
        f.InitListe(100);
        for (const QString& c : cartes) f.Memo(c);
        GestionRTF::InitDocument();
        ZV::ConvertirFiches(f, type);
        return DocumentTexte.Clefs[0].mid(1, DocumentTexte.NbClefs[0]);
    }
};

TEST_F(ConversionEtude, CardsBecomeParagraphs)
{
    struct Cas {
        QStringList cartes;
        int16_t type;
        QStringList paragraphes;
    } cas[] = {
        {{QStringLiteral("~SautPage")}, 20, {QStringLiteral("\\page")}},
        {{QStringLiteral("~TOILEDEFOND"), QStringLiteral("~--------"), QStringLiteral("~JOUR 3 mai")}, 20, {}},
        {{QStringLiteral("#a;b;c")}, 23, {QStringLiteral("#a\\tab b\\tab c")}},
        {{QStringLiteral("_SSTITRE|ST|Mars 5")}, 23, {QStringLiteral("_SSTITRE|ST|Mars")}},
        {{QStringLiteral("_SOL 5")}, 23, {QStringLiteral("_SOL 5")}},
        {{QStringLiteral("_A|B|x")}, 23, {QStringLiteral("_A|B|x")}},
        {{QStringLiteral("_MER JUP 000|CF|x")}, 23, {QStringLiteral("_MER JUP 000|CF|x")}},
        {{QStringLiteral("_MER JUP +++"), QStringLiteral("_MER JUP +++")}, 20,
         {QStringLiteral("_MER JUP +++"), QStringLiteral("_VOIR TEXTE")}},
        {{QStringLiteral("_MER JUP +++|CF|Jupiter - Mercure"), QStringLiteral("_MER JUP +++|CF|Mercure - Jupiter")},
         20,
         {QStringLiteral("_MER JUP +++"), QStringLiteral("_VOIR TEXTE|CF|Mercure - Jupiter")}},
        {{QStringLiteral("@Ligne"), QStringLiteral("£Titre"), QStringLiteral("$Dessin SOL"), QStringLiteral("||00")},
         20,
         {QStringLiteral("@Ligne"), QStringLiteral("£Titre"), QStringLiteral("$Dessin SOL"), QStringLiteral("||00")}},
    };
    for (const Cas& c : cas) EXPECT_EQ(Convertir(c.cartes, c.type), c.paragraphes) << qPrintable(c.cartes.join(u','));
    // A dated card arrives with its variant and is appended unchanged.
    EXPECT_EQ(Convertir({QStringLiteral("_AMO ASC SOL +++")}, 30, 2),
              QStringList{QStringLiteral("_AMO ASC SOL +++ 01")});
}

}  // namespace essai_test_etude_natale
