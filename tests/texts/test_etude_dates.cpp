// The dated forecast study: date headings and month adjustments, the aspect test of a transit,
// the period, the opening block, the domains and passes, and events found over a real year.
//
// References: Julian day numbers of the Astronomical Almanac (2000-01-01 0h UT is JD 2451544.5);
// the Sun's apparent longitude of 2000 (the June solstice on June 21, 90 degrees, and about
// 0.953 degree a day in early July).

#include "outils_textes.h"

#include "core/GestionDate.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "texts/EtudeDates.h"
#include "texts/EtudeFiches.h"
#include "texts/EtudeNatal.h"

#include <QRegularExpression>

namespace essai_test_etude_dates {

namespace {

QStringList CartesDates(const ZvFiche& f)
{
    QStringList l;
    for (int16_t n = 1; n <= f.GetFicheNb(); ++n) l << f.GetClef(n);
    return l;
}

// The forecast's cards without the variant numbers the dated card list gives to "_" cards.
QStringList Cles(const ZvFiche& f)
{
    QStringList l;
    for (int16_t n = 1; n <= f.GetFicheNb(); ++n) {
        QString c = f.GetClef(n);
        if (c.startsWith(u'_')) c.chop(3);
        l << c;
    }
    return l;
}

void MoisFrancais()
{
    NomsMoisLongs[0].clear();
    ZvNatal::InitLogoLaa();
}

}  // namespace

TEST(DatedForecastHeadings, DaysAndMonths)
{
    const auto garde = NomsMoisLongs;
    MoisFrancais();
    struct Jours {
        int16_t j1, m1, j2, m2, a;
        const char* texte;
    } jours[] = {{3, 3, 9, 3, 2024, "Du 3 au 9 Mars 2024"},          {3, 3, 9, 3, 0, "Du 3 au 9 Mars"},
                 {28, 3, 2, 4, 2024, "Du 28 Mars au 2 Avril 2024"},  {5, 3, 5, 3, 2024, "Le 5 Mars 2024"},
                 {28, 12, 3, 1, 2025, "Du 28 Décembre au 3 Janvier 2025"}};
    for (const Jours& c : jours)
        EXPECT_EQ(ZVDates::LibelleJours(c.j1, c.m1, c.j2, c.m2, c.a), QString::fromUtf8(c.texte));
    EXPECT_EQ(ZVDates::LibelleMois(3, 2024, 8, 2024), QStringLiteral("De Mars à Août 2024"));
    EXPECT_EQ(ZVDates::LibelleMois(3, 2024, 3, 2025), QStringLiteral("De Mars 2024 à Mars 2025"));
    EXPECT_EQ(ZVDates::LibelleMois(4, 2024, 4, 2024), QStringLiteral("Avril 2024"));
    // Slow transits: the months in which they mostly lie.
    struct Lent {
        int16_t j1, m1, a1, j2, m2, a2;
        const char* texte;
    } lents[] = {{10, 3, 2024, 20, 3, 2024, "De Mars à Avril 2024"},
                 {25, 3, 2024, 28, 3, 2024, "De Mars à Avril 2024"},
                 {25, 3, 2024, 20, 4, 2024, "Avril 2024"},
                 {10, 2, 2024, 5, 4, 2024, "De Février à Mars 2024"},
                 {5, 3, 2024, 4, 3, 2025, "De Mars 2024 à Mars 2025"},
                 {26, 12, 2023, 20, 1, 2024, "Janvier 2024"}};
    for (Lent c : lents) {
        const double d = ZVDates::JD0(c.j1, c.m1, c.a1) + 0.5, e = ZVDates::JD0(c.j2, c.m2, c.a2) + 0.5;
        ZVDates::AjusterMois(c.j1, c.m1, c.a1, c.j2, c.m2, c.a2, d, e);
        EXPECT_EQ(ZVDates::LibelleMois(c.m1, c.a1, c.m2, c.a2), QString::fromUtf8(c.texte)) << c.texte;
    }
    NomsMoisLongs = garde;
}

// Each language joins a day, its month and its year in its own way: Spanish with "de" between
// them ("5 de Marzo de 2024", as the Real Academia's rules for dates write them); French elides
// "de" before a vowel ("D'Avril") and writes the first of the month "1er"; Italian elides the
// article before 8 and 11 ("L'8", "Dall'11", "all'8"), writes the first "1°" and puts "ad" for
// "a" before a word beginning with "a" (the grammars of the Académie française and of the
// Accademia della Crusca).
TEST(DatedForecastHeadings, EachLanguageJoinsDaysMonthsAndYearsItsOwnWay)
{
    const auto garde = NomsMoisLongs;
    const auto gardeCourts = NomsMoisCourts;
    const struct {
        int16_t langue;
        const char* code;
        const char* jour;      // 5 March 2024
        const char* semaine;   // 28 March to 2 April 2024
        const char* mois;      // March to August 2024
        const char* premier;   // 1 March 2024
        const char* huit;      // 11 March to 8 April 2024
        const char* avril;     // April to August 2024
        const char* debut;     // 1 to 9 March
    } cas[] = {
        {1, "FR", "Le 5 Mars 2024", "Du 28 Mars au 2 Avril 2024", "De Mars à Août 2024", "Le 1er Mars 2024",
         "Du 11 Mars au 8 Avril 2024", "D'Avril à Août 2024", "Du 1er au 9 Mars"},
        {2, "US", "On 5 March 2024", "From 28 March to 2 April 2024", "From March to August 2024",
         "On 1 March 2024", "From 11 March to 8 April 2024", "From April to August 2024", "From 1 to 9 March"},
        {3, "IT", "Il 5 Marzo 2024", "Dal 28 Marzo al 2 Aprile 2024", "Da Marzo ad Agosto 2024",
         "Il 1° Marzo 2024", "Dall'11 Marzo all'8 Aprile 2024", "Da Aprile ad Agosto 2024", "Dal 1° al 9 Marzo"},
        {4, "SP", "El 5 de Marzo de 2024", "Del 28 de Marzo al 2 de Abril de 2024", "De Marzo a Agosto de 2024",
         "El 1 de Marzo de 2024", "Del 11 de Marzo al 8 de Abril de 2024", "De Abril a Agosto de 2024",
         "Del 1 al 9 de Marzo"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        LangueChargee langue(c.langue, QString::fromLatin1(c.code));
        ASSERT_TRUE(langue.charge());
        GestionDate::InitNomsMois();
        EXPECT_EQ(ZVDates::LibelleJours(5, 3, 5, 3, 2024), QString::fromUtf8(c.jour));
        EXPECT_EQ(ZVDates::LibelleJours(28, 3, 2, 4, 2024), QString::fromUtf8(c.semaine));
        EXPECT_EQ(ZVDates::LibelleMois(3, 2024, 8, 2024), QString::fromUtf8(c.mois));
        EXPECT_EQ(ZVDates::LibelleJours(1, 3, 1, 3, 2024), QString::fromUtf8(c.premier));
        EXPECT_EQ(ZVDates::LibelleJours(11, 3, 8, 4, 2024), QString::fromUtf8(c.huit));
        EXPECT_EQ(ZVDates::LibelleMois(4, 2024, 8, 2024), QString::fromUtf8(c.avril));
        EXPECT_EQ(ZVDates::LibelleJours(1, 3, 9, 3, 0), QString::fromUtf8(c.debut));
    }
    NomsMoisLongs = garde;
    NomsMoisCourts = gardeCourts;
}

TEST(DatedForecastCalendar, DayNumbers)
{
    EXPECT_DOUBLE_EQ(ZVDates::JD0(1, 1, 2000), -0.5);
    EXPECT_DOUBLE_EQ(ZVDates::JD0(15, 3, 2024), 2460384.5 - 2451545.0);   // Almanac: 2024-03-15 0h
    EXPECT_DOUBLE_EQ(ZVDates::JD0(32, 1, 2024), ZVDates::JD0(1, 2, 2024));
    int16_t j = 0, m = 0, a = 0;
    ZVDates::DateDuJour(2460385.0 - 2451545.0, j, m, a);   // noon of 2024-03-15
    EXPECT_EQ(j, 15);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(a, 2024);
    ZVDates::DateDuJour(-0.5 + 0.5, j, m, a);
    EXPECT_EQ(j, 1);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(a, 2000);
}

TEST(DatedForecastAspects, OrbsOfTheTransitTest)
{
    ZVDates d;
    double v = 100.0 * Vb::Degre;
    d.PositionsNatales.setLongi(0, v);
    const auto aspect = [&](int16_t planete, double ecart) {
        return d.AspectTransit(planete, float((100.0 + ecart) * Vb::Degre), 0);
    };
    struct Cas {
        int16_t planete;
        double ecart;
        int16_t code;
    } cas[] = {{0, 122.0, 5}, {0, 123.0, 0}, {0, 45.0 + 0.999, 18}, {6, 136.0 - 0.001, 20}, {0, 150.0, 0},
               {4, 91.9, 4},  {4, 92.1, 0},  {7, 0.9, 1},           {7, 1.1, 0},          {0, -30.5, 2},
               {0, 31.5, 0},  {9, 180.0, 7}, {5, 61.5, 3}};
    for (const Cas& c : cas) EXPECT_EQ(aspect(c.planete, c.ecart), c.code) << c.planete << " " << c.ecart;
}

class PrevisionDatee : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        m_mois = NomsMoisLongs;
        MoisFrancais();
    }
    void TearDown() override
    {
        NomsMoisLongs = m_mois;
        DossiersTextes::TearDown();
    }
    // Native: 2000-01-01 12h UT at Paris (Sun in Capricorn, Ascendant in Aries).
    ZvFiche Ecrire(int16_t type, int16_t domaine, int16_t jour, int16_t mois, int16_t annee, int16_t duree,
                   ZVDates* dates = nullptr)
    {
        ZVDates local;
        ZVDates& d = dates ? *dates : local;
        d.SetTypEtude(type);
        d.SetSexe(QStringLiteral("F"));
        ZvFiche f;
        d.ZVDatesTransits(f, domaine, 0.0, 48.85, 2.35, jour, mois, annee, duree);
        return f;
    }
    std::array<QString, 12> m_mois;
};

TEST_F(PrevisionDatee, PeriodAndOpeningBlock)
{
    ZVDates d;
    const ZvFiche f = Ecrire(30, 1, 15, 3, 2024, 12, &d);
    EXPECT_DOUBLE_EQ(d.GetDateDepart(), ZVDates::JD0(15, 3, 2024) + 0.5);
    EXPECT_DOUBLE_EQ(d.GetDateFinale(), ZVDates::JD0(14, 3, 2025) + 0.5);
    const QStringList l = Cles(f);
    EXPECT_EQ(l.mid(0, 9),
              (QStringList{QStringLiteral("@Vous êtes :"), QStringLiteral("?Capricorne"), QStringLiteral("$Picto CAP"),
                           QStringLiteral("§\\par"), QStringLiteral("@Ascendant :"), QStringLiteral("?Bélier"),
                           QStringLiteral("$Picto BEL"), QStringLiteral("§\\par"), QStringLiteral("_ETOILES")}));
    EXPECT_EQ(l.mid(9, 4), (QStringList{QStringLiteral("§\\par"), QStringLiteral("£Amour"), QStringLiteral("§\\par"),
                                         QStringLiteral("@Transits des 'planètes lentes'")}));
    EXPECT_TRUE(l.contains(QStringLiteral("@Transits de Mars")));
    // Type 30 writes its date lines as symbol lines: planet and natal point glyph codes.
    for (qsizetype i = 0; i < l.size(); ++i)
        if (l[i].startsWith(QStringLiteral("_AMO "))) {
            EXPECT_TRUE(l[i - 1].startsWith(u'|')) << qPrintable(l[i - 1]);
            EXPECT_TRUE(l[i - 1].contains(QStringLiteral("  |"))) << qPrintable(l[i - 1]);
        }
    // A day call: no opening block, one day.
    ZVDates j;
    const ZvFiche g = Ecrire(36, 2, 31, 3, 2024, -1, &j);
    EXPECT_DOUBLE_EQ(j.GetDateDepart(), j.GetDateFinale());
    EXPECT_FALSE(Cles(g).contains(QStringLiteral("_ETOILES")));
}

TEST_F(PrevisionDatee, DomainsAndHeadingsOfTheMonthlyStudy)
{
    const QStringList l = Cles(Ecrire(42, 5, 1, 3, 2024, 6));
    EXPECT_TRUE(l.contains(QStringLiteral("_AMOUR|DA|De Mars à Août 2024"))) << qPrintable(l.join(u'\n'));
    EXPECT_TRUE(l.contains(QStringLiteral("_SANTE|DA|De Mars à Août 2024")));
    for (const QString& c : l) EXPECT_FALSE(c.startsWith(QStringLiteral("_PROFE"))) << qPrintable(c);
    EXPECT_EQ(l.count(QStringLiteral("£Toile de fond")), 2);
    const qsizetype amour = l.indexOf(QStringLiteral("_AMOUR|DA|De Mars à Août 2024"));
    const qsizetype sante = l.indexOf(QStringLiteral("_SANTE|DA|De Mars à Août 2024"));
    EXPECT_LT(amour, sante);
    for (qsizetype i = amour; i < sante; ++i)
        if (l[i].startsWith(u'_') && l[i] != QStringLiteral("_AUCUNTEXTE") && !l[i].contains(QLatin1String("|DA|"))) {
            EXPECT_TRUE(l[i].startsWith(QStringLiteral("_AMO "))) << qPrintable(l[i]);
        }
    // The printed form: opening form 2, a page break after each domain.
    const QStringList p = Cles(Ecrire(43, 1, 1, 3, 2024, 6));
    EXPECT_TRUE(p[0].startsWith(QStringLiteral("$Img-Sol-CAP")));
    EXPECT_EQ(p.back(), QStringLiteral("~SautPage"));
    EXPECT_TRUE(p.contains(QStringLiteral("£Prévisions jour par jour")));
}

TEST_F(PrevisionDatee, TheSunOpposesTheNatalSunAtMidsummer)
{
    // Natal Sun 280.37; the transiting Sun is within 3 degrees of 100.37 from about 29 June to
    // 4 July 2000: a Profession card _PRO SOL SOL --- under a date line of those days.
    const QStringList l = Cles(Ecrire(33, 2, 1, 1, 2000, 12));
    // The same key comes back for other aspects of the year (the semi-square of mid-February).
    QStringList lignes;
    for (qsizetype i = 1; i < l.size(); ++i)
        if (l[i] == QStringLiteral("_PRO SOL SOL ---")) lignes << l[i - 1];
    ASSERT_FALSE(lignes.isEmpty()) << qPrintable(l.join(u'\n'));
    const QStringList ete = lignes.filter(QStringLiteral("Juillet 2000"));
    ASSERT_EQ(ete.size(), 1) << qPrintable(lignes.join(u'\n'));
    EXPECT_TRUE(ete[0].contains(QStringLiteral(" Juin au "))) << qPrintable(ete[0]);
    // The first day between 28 and 30 June, the last between 3 and 5 July.
    const QRegularExpression dates(QStringLiteral("Du (\\d+) Juin au (\\d+) Juillet 2000$"));
    const QRegularExpressionMatch m = dates.match(ete[0]);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(ete[0]);
    EXPECT_GE(m.captured(1).toInt(), 28);
    EXPECT_LE(m.captured(1).toInt(), 30);
    EXPECT_GE(m.captured(2).toInt(), 3);
    EXPECT_LE(m.captured(2).toInt(), 5);
    // No pair is told twice at once: each event's first day comes after the pair's last.
    EXPECT_EQ(l.count(QStringLiteral("_PRO SOL MER ---")), 0);
}

TEST_F(PrevisionDatee, DayByDayCardsShareOneListAndVariantsFollowTheDay)
{
    ZVDates d;
    ZvFiche f;
    d.SetTypEtude(33);
    for (int16_t k = 0; k < 3; ++k) {
        d.SetIterJour(k);
        d.ZVDatesTransits(f, 1, 0.0, 48.85, 2.35, int16_t(10 + k), 6, 2024, -1);
        f.Memo(QStringLiteral("~--------"));
    }
    EXPECT_EQ(f.GetFicheMax(), 1500);
    const QStringList l = CartesDates(f);
    EXPECT_EQ(l.count(QStringLiteral("~--------")), 3);
    // Each text card carries a variant number.
    for (const QString& c : l)
        if (c.startsWith(u'_')) { EXPECT_TRUE(c.at(c.size() - 3) == u' ' && c.back().isDigit()) << qPrintable(c); }
}

}  // namespace essai_test_etude_dates

namespace essai_test_etude_dates {

namespace {

// The date lines of the cards of one key in a study's entries.
QStringList LignesDeCarte(const QStringList& l, const QString& clef)
{
    QStringList r;
    for (qsizetype i = 1; i < l.size(); ++i)
        if (l[i] == clef) r << l[i - 1];
    return r;
}

}  // namespace

// Natal Sun 280.37; the transiting Sun stands 30 degrees further, a semi-sextile, about 29 to 31
// January 2000. The factory options class the semi-sextile neither harmonious nor tense: no card is
// written for it; the user's aspect options that make it harmonious or tense write it so.
TEST_F(PrevisionDatee, ASemiSextileIsAGoodAspectOnlyWhereTheAspectOptionsMakeItOne)
{
    const int16_t harmonie = OptInt2[149];
    struct Cas {
        int16_t option;
        const char* bonne;      // cards "+++" of late January
        const char* mauvaise;   // cards "---" of late January
    } cas[] = {{2, "", ""}, {0, "Janvier 2000", ""}, {1, "", "Janvier 2000"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.option);
        OptInt2[149] = c.option;
        const QStringList l = Cles(Ecrire(33, 2, 20, 1, 2000, 1));
        const QString janvier = QStringLiteral("Janvier 2000");
        const QStringList bonnes = LignesDeCarte(l, QStringLiteral("_PRO SOL SOL +++")).filter(janvier);
        const QStringList mauvaises = LignesDeCarte(l, QStringLiteral("_PRO SOL SOL ---")).filter(janvier);
        EXPECT_EQ(bonnes.size(), *c.bonne ? 1 : 0) << qPrintable(l.join(u'\n'));
        EXPECT_EQ(mauvaises.size(), *c.mauvaise ? 1 : 0) << qPrintable(l.join(u'\n'));
    }
    OptInt2[149] = harmonie;
}

}  // namespace essai_test_etude_dates

namespace essai_test_etude_dates {

// Under start code 279 the monthly transits name each event's aspect in its symbol line, and an
// aspect whose orb option is 0 is not looked for at all. Natal Sun 280.37; Saturn stands near
// 40.4 degrees in January 2000 (the study theory's worked value for 2000 January 1), a trine.
TEST_F(PrevisionDatee, UnderStartCode279TheLinesNameTheAspectAndAspectsWithoutOrbAreLeftOut)
{
    const auto orbes = OptInt2;
    for (int code = 1; code <= 20; ++code) OptInt2[size_t(17 + code)] = 30;
    CodeDemarrage = 279;
    const auto ligneDeSaturne = [](const QStringList& l) {
        const qsizetype i = l.indexOf(QStringLiteral("_PRO SOL SAT +++"));
        return i > 0 ? l[i - 1] : QString();
    };
    const QString ligne = ligneDeSaturne(Cles(Ecrire(30, 2, 1, 1, 2000, 12)));
    EXPECT_EQ(ligne.toStdString(), "|*** De Janvier \u00e0 F\u00e9vrier 2000 Trigone  |06 - |00");

    // The trine's orb option at 0: no trine is told.
    OptInt2[17 + 5] = 0;
    const QStringList sans = Cles(Ecrire(30, 2, 1, 1, 2000, 12));
    EXPECT_FALSE(sans.contains(QStringLiteral("_PRO SOL SAT +++")));
    for (const QString& c : sans) EXPECT_FALSE(c.contains(QStringLiteral("Trigone"))) << qPrintable(c);
    EXPECT_TRUE(sans.contains(QStringLiteral("_PRO MER URA ---"))) << "the other aspects are still told";

    // Outside that start code the line carries no aspect name.
    CodeDemarrage = 0;
    EXPECT_EQ(ligneDeSaturne(Cles(Ecrire(30, 2, 1, 1, 2000, 12))).toStdString(),
              "|*** De Janvier \u00e0 F\u00e9vrier 2000  |06 - |00");
    OptInt2 = orbes;
}

}  // namespace essai_test_etude_dates
