// The couple study: its affinity tables, the aspects between two charts with their quality
// letters, the files that say which keys have a text, the cards of the domain sections and the
// three layouts.

#include "outils_textes.h"

#include "texts/EtudeCouple.h"
#include "texts/EtudeFiches.h"

#include "core/Vb.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace essai_test_etude_couple {

namespace {

// Degrees to radians as the study engine converts them, so that a separation set to an orb is
// read back as that orb.
constexpr double kDegCouple = 1.0 / Vb::Degre;

QStringList CartesCouple(const ZvFiche& f)
{
    QStringList l;
    for (int16_t n = 1; n <= f.GetFicheNb(); ++n) l << f.GetClef(n);
    return l;
}

// Two charts placed by hand: every point of each chart spread 23 degrees apart from a start, so
// that the points tested are moved onto chosen places; cusps equal houses from the Ascendant.
void Placer(ZvPos& p, double depart, std::initializer_list<std::pair<int16_t, double>> points)
{
    for (int16_t k = 0; k <= 16; ++k) {
        double v = (depart + 23.0 * k) / kDegCouple;
        p.setLongi(k, v);
    }
    for (const auto& [k, d] : points) {
        double v = d / kDegCouple;
        p.setLongi(k, v);
    }
    const double asc = p.getLongi(14) * kDegCouple;
    for (int16_t c = 0; c < 12; ++c) {
        double v = (asc + 30.0 * c) / kDegCouple;
        p.setMais(c, v);
    }
}

int16_t Aspect(const ZvCouple& c, int16_t p1, int16_t p2)
{
    for (int16_t i = 0; i < c.NbLignesAspects; ++i)
        if (c.AspPoint1[size_t(i)] == p1 && c.AspPoint2[size_t(i)] == p2) return i;
    return -1;
}

ZvCouple Couple(const QString& domaines, std::initializer_list<std::pair<int16_t, double>> points1,
                std::initializer_list<std::pair<int16_t, double>> points2, const QString& dossier = QString())
{
    ZvCouple c;
    ZvCouple::InitLogoLaa();
    c.Domaines = domaines;
    c.InitCouple(dossier);
    for (int n : {14, 13, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        c.OrdrePoints += QString::number(n).rightJustified(2, u'0');
    Placer(c.Positions1, 1.0, points1);
    Placer(c.Positions2, 7.5, points2);
    c.CalculerAffinites();
    return c;
}

}  // namespace

TEST(CoupleStudyTables, ConjunctionAndDomainTables)
{
    struct Conj {
        int16_t a, b, q;
    } conj[] = {{0, 3, 2}, {4, 3, 1}, {3, 4, 1}, {0, 0, -1}, {14, 13, -1}, {13, 14, -1}, {12, 0, 2}, {0, 12, 2},
                {10, 10, -1}, {1, 11, -1}, {3, 10, 2}, {14, 12, -1}, {15, 0, -1}};
    for (const Conj& c : conj) EXPECT_EQ(ZvCouple::QualiteConjonction(c.a, c.b), c.q) << c.a << " " << c.b;
    struct Dom {
        const char* d;
        int16_t k, p, q;
    } dom[] = {{"AFF", 3, 4, 1}, {"SEX", 3, 4, 3}, {"MEN", 0, 2, 0}, {"MEN", 2, 2, 3}, {"AFF", 14, 11, 0},
               {"SEX", 14, 11, 3}, {"PRO", 5, 6, 1}, {"PRO", 13, 14, 1}, {"AFF", 10, 0, 3}, {"XXX", 0, 0, 0}};
    for (const Dom& c : dom)
        EXPECT_EQ(ZvCouple::QualiteDomaine(QLatin1String(c.d), c.k, c.p), c.q) << c.d << c.k << c.p;
    EXPECT_EQ(ZvCouple::QuelPlaneteEnDomicile(-1, -1), 8);
    EXPECT_EQ(ZvCouple::QuelPlaneteEnDomicile(-1, 13), 3);
    EXPECT_EQ(ZvCouple::QuelPlaneteEnDomicile(0, 10), 6);
    EXPECT_EQ(ZvCouple::NomsDomaines(QStringLiteral("PROMENAFF")),
              QStringLiteral("Socio-professionnel, Mental, Affectif"));
    EXPECT_EQ(ZvCouple::NomsDomaines(QStringLiteral("AFFSEX")), QStringLiteral("Affectif, Sexuel"));
    EXPECT_EQ(ZvCouple::IndexDomaine(QStringLiteral("MEN")), 2);
    EXPECT_EQ(ZvCouple::IndexDomaine(QStringLiteral("FFS")), 0);
    EXPECT_EQ(ZvCouple::SigneHarmonie(3), QStringLiteral("+++"));
    EXPECT_EQ(ZvCouple::MotHarmonie(3), QStringLiteral("complémentaire"));
    EXPECT_EQ(ZvCouple::MotHarmonie(-2), QString());
    ZvCouple::InitLogoLaa();
    EXPECT_EQ(ZvCouple::LeLaPlanete(0), QStringLiteral("le Soleil"));
    EXPECT_EQ(ZvCouple::LeLaPlanete(12), QStringLiteral("la Part de Fortune"));
    EXPECT_EQ(ZvCouple::LeLaPlanete(14), QStringLiteral("l'Ascendant"));
    EXPECT_EQ(ZvCouple::LeLaPlanete(3), QStringLiteral("Vénus"));
    ZvCouple c;
    c.InitCouple(QStringLiteral("/data"));
    EXPECT_EQ(c.Dossier, QStringLiteral("/data/"));
    c.InitCouple(QStringLiteral("/data/"));
    EXPECT_EQ(c.Dossier, QStringLiteral("/data/"));
    c.InitCouple(QStringLiteral("X"));
    EXPECT_EQ(c.Dossier, QStringLiteral("X"));
}

TEST(CoupleStudyAffinities, AspectsBetweenTheCharts)
{
    struct Cas {
        double ecart;
        int16_t code;
    } cas[] = {{10.0, 1}, {10.5, 0}, {44.5, 18}, {150.0, 0}, {135.8, 20}, {61.0, 3}, {97.0, 4}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.ecart);
        const ZvCouple c = Couple(QStringLiteral("AFFSEXMENPRO"), {{0, 100.0}}, {{3, 100.0 + k.ecart}});
        const int16_t i = Aspect(c, 0, 3);
        if (k.code == 0) {
            EXPECT_EQ(i, -1);
            continue;
        }
        ASSERT_GE(i, 0);
        EXPECT_EQ(c.AspCode[size_t(i)], k.code);
        EXPECT_NEAR(c.AspEcart[size_t(i)], k.ecart, 1e-6);
    }
    // A semi-square: all dissonant, no tally.
    const ZvCouple s = Couple(QStringLiteral("AFFSEXMENPRO"), {{0, 100.0}}, {{3, 144.5}});
    const int16_t i = Aspect(s, 0, 3);
    ASSERT_GE(i, 0);
    EXPECT_EQ(s.AspQualites[size_t(i)].left(8).count(u'H'), 0);
}

TEST(CoupleStudyAffinities, ConjunctionOfSunAndVenusIsHarmoniousBothWays)
{
    // Sun and Venus both in the set of always-harmonious conjunctions: each judged side "HHHH",
    // then the domains where the partner means nothing become "O".
    const ZvCouple c = Couple(QStringLiteral("AFFSEXMENPRO"), {{0, 100.0}}, {{3, 110.0}});
    const int16_t i = Aspect(c, 0, 3);
    ASSERT_GE(i, 0);
    EXPECT_EQ(c.AspCode[size_t(i)], 1);
    EXPECT_GE(c.NbHarmoniques1[0], 1);
    EXPECT_GE(c.NbHarmoniques2[3], 1);
    const QString q = c.AspQualites[size_t(i)];
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(q[k] == u'H' || q[k] == u'O') << qPrintable(q);
    // Venus is a key point of AFF: with the Sun as partner in AFF for the second chart's side the
    // letter stays judged only when the Sun is significant (it rules or sits in a house of the
    // domain), else "O"; the partner Ascendant always passes.
    const ZvCouple a = Couple(QStringLiteral("AFF"), {{14, 100.0}}, {{3, 105.0}});
    const int16_t j = Aspect(a, 14, 3);
    ASSERT_GE(j, 0);
    EXPECT_NE(a.AspQualites[size_t(j)][4], u'O');   // side 1, key Venus, partner the Ascendant
}

TEST(CoupleStudyAffinities, VenusOppositeMarsIsComplementaryInTheSexualDomain)
{
    const ZvCouple c = Couple(QStringLiteral("SEX"), {{3, 20.0}}, {{4, 200.0}});
    const int16_t i = Aspect(c, 3, 4);
    ASSERT_GE(i, 0);
    EXPECT_EQ(c.AspCode[size_t(i)], 7);
    EXPECT_EQ(c.AspQualites[size_t(i)][1], u'C') << qPrintable(c.AspQualites[size_t(i)]);
}

TEST(CoupleStudyAffinities, FilesSayWhichKeysHaveAText)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString d = dossier.path() + u'/';
    // Without the list of absent texts nothing is checked.
    const ZvCouple sans = Couple(QStringLiteral("AFF"), {{0, 100.0}}, {{3, 110.0}}, d);
    const int16_t i = Aspect(sans, 0, 3);
    ASSERT_GE(i, 0);
    EXPECT_EQ(sans.AspQualites[size_t(i)][1], u'H');   // SEX, outside the study, untouched
    // With it: the domains outside the study read ".", a listed key "X", and with Couple.txt a
    // key it does not list "X".
    QFile absent(d + QStringLiteral("FichesCoupleTexteAbsent.txt"));
    ASSERT_TRUE(absent.open(QIODevice::WriteOnly));
    absent.write("_AFF VEN SOL +++\r\n");
    absent.close();
    const ZvCouple avec = Couple(QStringLiteral("AFF"), {{0, 100.0}}, {{3, 110.0}}, d);
    const int16_t j = Aspect(avec, 0, 3);
    ASSERT_GE(j, 0);
    const QString q = avec.AspQualites[size_t(j)];
    EXPECT_EQ(q.mid(1, 3), QStringLiteral("...")) << qPrintable(q);
    EXPECT_EQ(q[0], u'X') << qPrintable(q);   // _AFF VEN SOL +++ is listed as absent
    QFile couple(d + QStringLiteral("Couple.txt"));
    ASSERT_TRUE(couple.open(QIODevice::WriteOnly));
    couple.write("_AFF SOL VEN +++   \r\n");
    couple.close();
    const ZvCouple trois = Couple(QStringLiteral("AFF"), {{0, 100.0}}, {{3, 110.0}}, d);
    const int16_t k = Aspect(trois, 0, 3);
    const QString r = trois.AspQualites[size_t(k)];
    // Side 1 (key Venus of the second chart, partner the Sun): _AFF SOL VEN +++ is in Couple.txt.
    EXPECT_TRUE(r[4] == u'H' || r[4] == u'O') << qPrintable(r);
    // Every other judged AFF letter of side 1 whose key Couple.txt lacks is "X".
    for (int16_t n = 0; n < trois.NbLignesAspects; ++n) {
        const QString x = trois.AspQualites[size_t(n)];
        if (!trois.AspDomaine2[size_t(n)]) { EXPECT_EQ(x.mid(4), QStringLiteral("....")) << qPrintable(x); }
    }
}

TEST(CoupleStudyCards, MutualAspectsAreToldOnceUnderBothNames)
{
    // Each Sun on the other's Ascendant: one mutual card in the first pass, none in the others.
    ZvCouple c = Couple(QStringLiteral("AFF"), {{0, 100.0}, {14, 205.0}}, {{14, 100.0}, {0, 205.0}});
    c.TypeEtude = 24;
    ZvFiche f;
    f.SetEtude(24);
    f.InitListe(1000);
    c.EnteteEcrit = false;
    for (int16_t passe : {-1, 0, 1}) c.EcrireDomainePoint(f, QStringLiteral("AFF"), 0, passe);
    const QStringList l = CartesCouple(f);
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.count(QStringLiteral("_AFF ASC SOL +++")), 1) << qPrintable(l.join(u'\n'));
    const QStringList attendu = {QStringLiteral("§\\par"), QStringLiteral("£Soleil (domaine Affectif)"),
                                 QStringLiteral("$%Dessin-SOL"), QStringLiteral("§\\par"),
                                 QStringLiteral("_INTRO AFF SOL"), QStringLiteral("§\\par"),
                                 QStringLiteral("@Du point de vue de /XY et de /YX :"),
                                 QStringLiteral("@Aspect Soleil harmonique avec l'Ascendant"),
                                 QStringLiteral("_AFF ASC SOL +++")};
    EXPECT_EQ(l.mid(0, attendu.size()), attendu);
    // The aspect and its mirror are marked told: the one-sided passes skip them.
    const int16_t i = Aspect(c, 0, 14), j = Aspect(c, 14, 0);
    ASSERT_GE(i, 0);
    ASSERT_GE(j, 0);
    EXPECT_TRUE(c.AspDejaDit[size_t(i)]);
    EXPECT_TRUE(c.AspDejaDit[size_t(j)]);
}

TEST(CoupleStudyCards, AspectTableRowsByQuality)
{
    ZvCouple c = Couple(QStringLiteral("AFFSEX"), {{0, 100.0}, {14, 205.0}}, {{14, 100.0}, {0, 205.0}});
    ZvFiche f;
    f.SetEtude(24);
    f.InitListe(100);
    c.TypeEtude = 24;
    c.EcrireAspectsPoint(f, 0, 0);
    const QStringList texte = CartesCouple(f);
    EXPECT_TRUE(texte.contains(QStringLiteral("?Soleil  harmonique  Ascendant (Affectif, Sexuel)")))
        << qPrintable(texte.join(u'\n'));
    ZvFiche g;
    g.SetEtude(0);
    g.InitListe(100);
    c.TypeEtude = 0;
    c.EcrireAspectsPoint(g, 0, 0);
    EXPECT_TRUE(CartesCouple(g).contains(QStringLiteral("#Soleil;harmonique;Ascendant;Affectif, Sexuel")));
    // Mixed qualities: one row for each, harmonious first.
    c.AspQualites[size_t(Aspect(c, 0, 14))] = QStringLiteral("HD..HH..");
    ZvFiche h;
    h.SetEtude(24);
    h.InitListe(100);
    c.TypeEtude = 24;
    c.EcrireAspectsPoint(h, 0, 0);
    const QStringList m = CartesCouple(h);
    const qsizetype a = m.indexOf(QStringLiteral("?Soleil  harmonique  Ascendant (Affectif)"));
    const qsizetype b = m.indexOf(QStringLiteral("?Soleil  dissonant  Ascendant (Sexuel)"));
    EXPECT_GE(a, 0) << qPrintable(m.join(u'\n'));
    EXPECT_EQ(b, a + 1);
}

class EtudeCouple : public DossiersTextes {
protected:
    QStringList Generer(int16_t type)
    {
        ZvCouple c;
        c.InitCouple(DossierProgramme);
        ZvFiche f;
        // Anne (1990-05-15 14:30 UT, Lyon) and a partner born 1988-11-02 06:00 UT at Paris.
        c.ZvGenererCouple(type, f, 2448027.104167 - 2451545.0, 45.75, 4.85, QStringLiteral("F"),
                          2447467.75 - 2451545.0, 48.85, 2.35);
        return CartesCouple(f);
    }
};

TEST_F(EtudeCouple, ThreeLayoutsAndTheirEnds)
{
    const QStringList texte = Generer(24);
    ASSERT_GT(texte.size(), 20);
    EXPECT_EQ(texte.back(), QStringLiteral("_FINAL"));
    EXPECT_TRUE(texte.contains(QStringLiteral("@Vos planètes, /XY")));
    EXPECT_TRUE(texte.contains(QStringLiteral("@du point de vue de vos planètes, /YX, avec celles de /XY")));
    // Anne's Sun near 24 Taurus (the Almanac's apparent longitude, about 54 degrees).
    bool soleil = false;
    for (const QString& c : texte)
        soleil = soleil || (c.startsWith(QStringLiteral("?Soleil : 2")) && c.endsWith(QStringLiteral(" Taureau")));
    EXPECT_TRUE(soleil);
    const QStringList illustree = Generer(25);
    EXPECT_EQ(illustree.mid(illustree.size() - 2),
              (QStringList{QStringLiteral("_FINAL"), QStringLiteral("~SautPage")}));
    EXPECT_EQ(illustree[0], QStringLiteral("$Img-Sol-TAU"));
    const QStringList tableau = Generer(0);
    EXPECT_EQ(tableau.mid(tableau.size() - 2),
              (QStringList{QStringLiteral("~SautPage"), QStringLiteral("~AVERTISSEMENT")}));
    EXPECT_FALSE(tableau.contains(QStringLiteral("_FINAL")));
    EXPECT_EQ(tableau[0], QStringLiteral("$Dessin TAU"));
    EXPECT_TRUE(tableau.contains(QStringLiteral("~;")));
    // Domain sections: every keyed aspect card reads domain, partner, key point and sign.
    const QRegularExpression clef(QStringLiteral("^_(AFF|SEX|MEN|PRO) [A-Z.]{3} [A-Z.]{3} (\\+\\+\\+|---)$"));
    int cles = 0;
    for (const QString& c : texte)
        if (c.startsWith(QStringLiteral("_AFF ")) || c.startsWith(QStringLiteral("_SEX ")) ||
            c.startsWith(QStringLiteral("_MEN ")) || c.startsWith(QStringLiteral("_PRO "))) {
            EXPECT_TRUE(clef.match(c).hasMatch()) << qPrintable(c);
            ++cles;
        }
    EXPECT_GT(cles, 0);
    // The socio-professional domain is not in the romantic study.
    for (const QString& c : texte) EXPECT_FALSE(c.startsWith(QStringLiteral("_PRO "))) << qPrintable(c);
    ZvCouple c;
    EXPECT_EQ(c.ZvGenererAstroCouple(24, 2448027.104167 - 2451545.0, 45.75, 4.85, QStringLiteral("F"),
                                     2447467.75 - 2451545.0, 48.85, 2.35),
              texte.join(u'|') + u'|');
}

}  // namespace essai_test_etude_couple
