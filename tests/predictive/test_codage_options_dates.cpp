// The option slots of the date searches, both ways: which slots each technique uses for a command,
// the points strings, the flag string OptStr(30), the aspect tags, the event rows a panel offers,
// and the durations, orb coefficients and stellium orbs typed, at their bounds and damaged. The
// expected values are the worked examples of the date-search options' slot layout (the tables of
// slots, the edge cases of the points and flag strings) and the texts of the French string table.
#include "EssaiFrancais.h"
#include "predictive/CodageOptionsDates.h"

#include <gtest/gtest.h>

namespace essai_codage_options_dates {

namespace {

using DAT1::EtatPoint;

using SaisiesOptionsDates = EssaiFrancais;

TEST(CodageOptionsDates, EachTechniqueUsesTheSlotsOfItsCommand)
{
    const struct {
        int16_t t, commande, precedente;
        char lettre;
        int16_t points, duree, tri, coef, genre, aspects;
    } cas[] = {
        {1, 113, 113, 'A', 15, 58, 0, 75, 185, 37},
        {1, 186, 186, 'A', 19, 58, 0, 75, 185, 37},
        {1, 457, 457, 'A', 19, 58, 0, 75, 185, 37},
        {1, 310, 310, 'A', 17, 58, 0, 75, 185, 37},
        {1, 590, 590, 'A', 16, 58, 0, 75, 185, 37},
        {1, 601, 601, 'A', 100, 58, 0, 75, 185, 99},
        {1, 602, 263, 'A', 100, 58, 0, 75, 185, 37},
        {2, 187, 187, 'B', 16, 59, 0, 76, 186, 38},
        {3, 106, 106, 'T', 12, 55, 1, 72, 182, 34},
        {4, 112, 112, 'P', 13, 56, 2, 73, 183, 35},
        {5, 103, 103, 'X', 14, 57, 3, 74, 184, 36},
        {5, 121, 121, 'X', 18, 57, 3, 74, 184, 36},
        {5, 408, 408, 'X', 18, 57, 3, 74, 184, 36},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "technique " << c.t << ", command " << c.commande);
        const DAT1::SlotsTechnique s = DAT1::CodesTechniqueDates(c.t, c.commande, c.precedente);
        EXPECT_EQ(s.lettre, QChar(c.lettre));
        EXPECT_EQ(s.points, c.points);
        EXPECT_EQ(s.duree, c.duree);
        EXPECT_EQ(s.tri, c.tri);
        EXPECT_EQ(s.coefOrbe, c.coef);
        EXPECT_EQ(s.genreOrbe, c.genre);
        EXPECT_EQ(s.aspects, c.aspects);
        EXPECT_EQ(DAT1::NumeroTechnique(s.lettre), c.t);
    }
}

TEST(CodageOptionsDates, PointsStringsReadAndWriteOneCharacterAPoint)
{
    // Code c at character c + 1: "0" not chosen, "1" and "2" chosen, anything else not offered.
    const QString s = QStringLiteral("0129 x");
    const struct {
        int16_t code;
        EtatPoint etat;
    } cas[] = {{0, EtatPoint::NonChoisi}, {1, EtatPoint::Choisi}, {2, EtatPoint::Choisi},
               {3, EtatPoint::NonOffert}, {4, EtatPoint::NonOffert}, {5, EtatPoint::NonOffert},
               {6, EtatPoint::NonOffert}, {-1, EtatPoint::NonOffert}, {200, EtatPoint::NonOffert}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DAT1::LirePoint(s, c.code), c.etat);
    }
    QString w = QStringLiteral("0000");
    DAT1::EcrirePoint(w, 1, true);
    DAT1::EcrirePoint(w, 3, true);
    DAT1::EcrirePoint(w, 3, false);
    DAT1::EcrirePoint(w, 9, true);   // beyond the end: unchanged
    EXPECT_EQ(w, QStringLiteral("0200"));

    // A chosen point that the panel no longer shows is dropped on saving.
    QString choisis = QStringLiteral("22922");
    DAT1::OublierPointsNonVus(choisis, QStringLiteral("x9xx"));
    EXPECT_EQ(choisis, QStringLiteral("20920"));

    EXPECT_EQ(DAT1::ChainePointsNatals({0, 19, 46, 60}),
              QStringLiteral("20000000000000000002000000000000000000000000002"));
}

TEST(CodageOptionsDates, APrimaryDirectionsStringOf47CharactersBecomes122)
{
    const QString court = QString(47, u'2');
    const QString s = DAT1::CompleterPointsPrimaires(court);
    ASSERT_EQ(s.size(), 122);
    EXPECT_EQ(s.left(47), court);
    EXPECT_EQ(s.mid(47, 72), QString(72, u'9'));   // positions 48 to 119
    EXPECT_EQ(s.right(3), QStringLiteral("000"));   // codes 119 to 121
    const QString long122 = QString(121, u'2') + u'1';
    EXPECT_EQ(DAT1::CompleterPointsPrimaires(long122), long122);
}

TEST(CodageOptionsDates, TheFlagStringIsPaddedAndABlankTicksAnEvent)
{
    const QString dix = QStringLiteral("1010011100");
    const QString s = DAT1::CompleterDrapeaux(dix);
    ASSERT_EQ(s.size(), 42);
    EXPECT_EQ(s, dix + QString(32, u' '));
    // Event flags: anything but "0" ticks; sort flags: only "1".
    EXPECT_TRUE(DAT1::EvenementCoche(s, 6));
    EXPECT_FALSE(DAT1::EvenementCoche(s, 5));
    EXPECT_TRUE(DAT1::EvenementCoche(s, 11));    // a blank
    EXPECT_TRUE(DAT1::EvenementCoche(dix, 40));  // beyond the end
    EXPECT_TRUE(DAT1::TriCoche(s, 1));
    EXPECT_FALSE(DAT1::TriCoche(s, 2));
    EXPECT_FALSE(DAT1::TriCoche(QStringLiteral("  "), 1));
    QString w = dix;
    DAT1::EcrireDrapeau(w, 11, false);
    DAT1::EcrireDrapeau(w, 41, true);
    EXPECT_EQ(w, dix + u'0' + QString(29, u' ') + u'1' + u' ');
}

TEST(CodageOptionsDates, AspectTagsGiveTheirCodesAndSkipDamagedOnes)
{
    EXPECT_EQ(DAT1::CodesAspects(QStringLiteral("01 07 05 ")), (std::vector<int16_t>{1, 7, 5}));
    EXPECT_EQ(DAT1::CodesAspects(QStringLiteral("01 x7 49 4")), (std::vector<int16_t>{1, 49}));
    EXPECT_TRUE(DAT1::CodesAspects(QString()).empty());
    EXPECT_EQ(DAT1::CodesAspects(QStringLiteral("٣٣ 02 ")), (std::vector<int16_t>{2}));
}

TEST(CodageOptionsDates, TheOrbKindShownKeepsTheExactDatesOutOfTheCalendar)
{
    const struct {
        int16_t commande, stocke, montre;
    } cas[] = {{106, 0, 0}, {106, 1, 1}, {106, 2, 2}, {106, 7, 0}, {106, -1, 0}, {405, 1, 0}, {405, 2, 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande << " " << c.stocke);
        EXPECT_EQ(DAT1::GenreOrbeAffiche(c.commande, c.stocke), c.montre);
    }
}

TEST(CodageOptionsDates, StelliumOrbsOutsideTheirRangeComeBackAsTheDefault)
{
    // Tenths of a degree: 50 shows as 5 degrees; 4 and 401 as 10, the default.
    const struct {
        int16_t stocke, longitude, declinaison;
    } cas[] = {{50, 50, 50}, {4, 100, 4}, {5, 5, 5}, {400, 400, 20}, {401, 100, 20}, {0, 100, 20}, {1, 100, 1},
               {100, 100, 100}, {101, 101, 20}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.stocke);
        EXPECT_EQ(DAT1::OrbeAmasLongitude(c.stocke), c.longitude);
        EXPECT_EQ(DAT1::OrbeAmasDeclinaison(c.stocke), c.declinaison);
    }
    EXPECT_EQ(DAT1::TexteDixiemes(50, u','), QStringLiteral("5"));
    EXPECT_EQ(DAT1::TexteDixiemes(5, u','), QStringLiteral("0,5"));
    EXPECT_EQ(DAT1::TexteDixiemes(20, u'.'), QStringLiteral("2"));
}

TEST(CodageOptionsDates, EventRowsFollowTheCommandTheChartsAndTheFilesOpen)
{
    DAT1::ContexteEvenements tout;
    tout.fichiers = {true, true, true};
    tout.fichierZonesRetrogrades = true;
    tout.ongletNatal = true;
    auto positions = [](int16_t t, DAT1::ContexteEvenements c, int16_t commande, bool actives) {
        c.commandeCarte = c.commandePrecedente = commande;
        std::vector<int16_t> r;
        for (const DAT1::EvenementOffert& e : DAT1::EvenementsTechnique(t, c))
            if (e.active == actives) r.push_back(e.position);
        return r;
    };
    // Transits 106 on panel T: cusps, signs, terms, stations get boxes; the lunar houses and the
    // eclipses are offered but written "0".
    EXPECT_EQ(positions(3, tout, 106, true), (std::vector<int16_t>{6, 11, 41, 16}));
    EXPECT_EQ(positions(3, tout, 106, false), (std::vector<int16_t>{39, 40}));
    // The aspectarian 113 offers everything on panel A.
    EXPECT_EQ(positions(1, tout, 113, true),
              (std::vector<int16_t>{9, 14, 19, 28, 30, 36, 38, 22, 23, 24, 39, 40}));
    // Command 457: only the signs.
    EXPECT_EQ(positions(1, tout, 457, true), (std::vector<int16_t>{14}));
    // Without the latitude file, latitude and declination events are written "0"; without the
    // distance file, the distances.
    DAT1::ContexteEvenements sansLatitude = tout;
    sansLatitude.fichiers = {true, false, false};
    EXPECT_EQ(positions(1, sansLatitude, 186, false), (std::vector<int16_t>{28, 30, 22, 23, 24, 39}));
    // A heliocentric moving chart: the two rows without caption get hidden boxes.
    DAT1::ContexteEvenements helio = tout;
    helio.mobileHelio = true;
    const std::vector<DAT1::EvenementOffert> h = [&] {
        DAT1::ContexteEvenements c = helio;
        c.commandeCarte = c.commandePrecedente = 601;
        return DAT1::EvenementsTechnique(1, c);
    }();
    ASSERT_EQ(h.size(), 5u);
    EXPECT_EQ(h[2].position, 32);
    EXPECT_TRUE(h[2].cache);
    EXPECT_EQ(h[3].position, 34);
    EXPECT_EQ(DAT1::TexteEvenement(2), 3289);
    EXPECT_EQ(DAT1::TexteEvenement(6), 0);
}

// The texts the user reads when a typed value is refused (French table).
TEST_F(SaisiesOptionsDates, TypedNumbersAreReadAtTheirBoundsOrRefusedWithTheirMessage)
{
    const QString duree = QStringLiteral("La durée doit être un nombre entier, 32767 au plus.");
    const QString coefficient =
        QStringLiteral("Le coefficient d'orbe doit être un nombre entier entre -32500 et 32500.");
    const struct {
        QString texte;
        bool valide;
        int16_t valeur;
    } durees[] = {{QStringLiteral("12"), true, 12},        {QStringLiteral(" 24 "), true, 24},
                  {QStringLiteral("0"), true, 1},          {QStringLiteral("-5"), true, 1},
                  {QStringLiteral("2.5"), true, 2},        {QStringLiteral("3,5"), true, 4},
                  {QStringLiteral("32767"), true, 32767},  {QStringLiteral("32768"), false, 0},
                  {QStringLiteral("abc"), false, 0},       {QString(), false, 0},
                  {QStringLiteral("1e9"), false, 0},       {QStringLiteral("nan"), false, 0}};
    for (const auto& c : durees) {
        SCOPED_TRACE(c.texte.toStdString());
        const DAT1::LectureNombre l = DAT1::LireDuree(c.texte);
        EXPECT_EQ(l.valide, c.valide);
        if (c.valide) EXPECT_EQ(l.valeur, c.valeur);
        else EXPECT_EQ(l.message, duree);
    }
    const struct {
        QString texte;
        bool valide;
        int16_t valeur;
    } coefficients[] = {{QStringLiteral("100"), true, 100},       {QStringLiteral("0"), true, 0},
                        {QStringLiteral("32500"), true, 32500},   {QStringLiteral("-32500"), true, -32500},
                        {QStringLiteral("32501"), false, 0},      {QStringLiteral("-40000"), false, 0},
                        {QStringLiteral("1 0"), false, 0},        {QString(), false, 0}};
    for (const auto& c : coefficients) {
        SCOPED_TRACE(c.texte.toStdString());
        const DAT1::LectureNombre l = DAT1::LireCoefficientOrbe(c.texte);
        EXPECT_EQ(l.valide, c.valide);
        if (c.valide) EXPECT_EQ(l.valeur, c.valeur);
        else EXPECT_EQ(l.message, coefficient);
    }
    // Stellium orbs: 0.5 and 40 degrees stay as typed; 60 is refused.
    const struct {
        QString texte;
        int maxi;
        bool valide;
        int16_t dixiemes;
    } amas[] = {{QStringLiteral("0,5"), 50, true, 5},   {QStringLiteral("40"), 50, true, 400},
                {QStringLiteral("40.1"), 50, true, 401}, {QStringLiteral("50"), 50, true, 500},
                {QStringLiteral("60"), 50, false, 0},   {QStringLiteral("2"), 10, true, 20},
                {QStringLiteral("10,5"), 10, false, 0}, {QStringLiteral("x"), 10, false, 0}};
    for (const auto& c : amas) {
        SCOPED_TRACE(c.texte.toStdString());
        const DAT1::LectureNombre l = DAT1::LireOrbeAmas(c.texte, c.maxi);
        EXPECT_EQ(l.valide, c.valide);
        if (c.valide) EXPECT_EQ(l.valeur, c.dixiemes);
        else
            EXPECT_EQ(l.message,
                      QStringLiteral("L'orbe d'amas doit être un nombre de degrés, %1 au plus.").arg(c.maxi));
    }
}

}  // namespace

}  // namespace essai_codage_options_dates
