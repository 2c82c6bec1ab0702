// The chart items of the modules' paragraphs as the program's own installers leave them: the data
// line of a slot comes from the chart drawing, the aspect filter and the age follow the command
// classes.
#include "ProgrammeEssai.h"
#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "texts/Substitution.h"

namespace essai_elements_textes {

namespace {

using ElementsTextes = ProgrammeEssai;

QString Remplacer(const QString& texte)
{
    QString r;
    return PO::SubstituerVariables(4, r, texte);
}

void Aspect(int i, int p1, int s1, int p2, int s2)
{
    AspectTrouve& a = ListeAspects[static_cast<size_t>(i)];
    a = AspectTrouve{};
    a.Point1 = static_cast<uint8_t>(p1);
    a.Slot1 = static_cast<uint8_t>(s1);
    a.Point2 = static_cast<uint8_t>(p2);
    a.Slot2 = static_cast<uint8_t>(s2);
    a.Code = 1;
    a.Valeur = 1.0f;
}

}  // namespace

TEST_F(ElementsTextes, PointsAndCuspsAreWrittenFromTheirLongitudesInDegrees)
{
    Executer([](FrmPelwick&) {
        constexpr double kRad = 3.14159265358979323846 / 180.0;
        const QString selection = FC::LireOptStr(10);
        const int16_t carte = CommandeCarte;
        CommandeCarte = 78;
        SlotCourant = 0;
        // The natal chart computed (the start's sphere shows the study chart and leaves slot 0 as
        // it was read), so that its points come from the ephemeris files.
        ASTHEME::CalculerThemeCommande(78, 0);
        SlotCourant = 0;
        // The Sun and Mercury shown, the Moon hidden in slot 0.
        FC::PointSelectionne(false, 0, -1, 1);
        FC::PointSelectionne(false, 0, -2, 0);
        FC::PointSelectionne(false, 0, -3, 1);
        LongitudePoint[0][0] = 123.456789 * kRad;   // 3 deg 27.4 min into the fifth sign
        VitessePoint[0][0] = 0.98f;
        LongitudePoint[0][2] = 359.99 * kRad;       // 29 deg 59.4 min into the twelfth
        VitessePoint[0][2] = -0.01f;
        for (int h = 0; h < 12; ++h)
            CuspesSlot[0][h] = (10.5 + 30 * h) * kRad;
        SystemeMaisonsSlot[0] = 0;
        CentreSlot[0] = 0;
        // The positions alone: no second display system after them.
        const int16_t second = OptInt[52];
        OptInt[52] = 0;
        struct Cas {
            const char* texte;
            QString attendu;
        } cas[] = {
            // Points from the ephemeris are written to the second: 3.456789 deg = 3 deg 27' 24".
            {"&&01P", QStringLiteral("03\u00b0 27' 24\" Lion")},
            {"&&03P", QStringLiteral("29\u00b0 59' 24\" Poissons R\u00e9trograde")},
            {"&&02P", QString()},   // the Moon is not shown in the slot
            {"&&01M", QStringLiteral("10\u00b0 30'  B\u00e9lier")},
            {"&&12M", QStringLiteral("10\u00b0 30'  Poissons")},
            {"&&13M", QString()},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.texte);
            EXPECT_EQ(Remplacer(QString::fromLatin1(c.texte)), c.attendu);
        }
        // With the houses as second system (the factory setting) a point's position is followed by
        // its house: the Sun at 123.46 deg lies between the cusps at 100.5 and 130.5 deg.
        OptInt[52] = 1;
        EXPECT_EQ(Remplacer(QStringLiteral("&&01P")), QStringLiteral("03\u00b0 27' 24\" Lion Maison IV"));
        EXPECT_EQ(Remplacer(QStringLiteral("&&01M")), QStringLiteral("10\u00b0 30'  B\u00e9lier"));
        OptInt[52] = 0;
        // Eight sectors: no ninth house.
        SystemeMaisonsSlot[0] = 18;
        EXPECT_EQ(Remplacer(QStringLiteral("&&08M|&&09M")), QStringLiteral("10\u00b0 30'  Scorpion|"));
        SystemeMaisonsSlot[0] = 0;
        // A heliocentric slot: point 0 stands for the Earth.
        CentreSlot[0] = 1;
        EXPECT_EQ(Remplacer(QStringLiteral("&&01P")), QStringLiteral("03\u00b0 27' 24\" Lion (Terre)"));
        CentreSlot[0] = 0;
        FC::EcrireOptStr(10, selection);
        CommandeCarte = carte;
        OptInt[52] = second;
    });
}

TEST_F(ElementsTextes, TheDataLineItemsComeFromTheChartDrawing)
{
    Executer([](FrmPelwick&) {
        // 15 March 1965, 13:30 UT, 14:30 at UT+1 (a Monday), at 2 deg 20 min E, 48 deg 52 min N.
        SlotCourant = 0;
        JourJulienSlot[0] = 2438835.0625 - 2451545.0;
        DecalageUTSlot[0] = 1;
        TypeDecalageSlot[0] = 1;
        CalendrierSlot[0] = 0;
        LongitudeLieuSlot[0] = 2 + 20.0f / 60;
        LatitudeLieuSlot[0] = 48 + 52.0f / 60;
        CommandesNiveaux[static_cast<size_t>(NiveauCourant)] = 78;
        const QString date = Remplacer(QStringLiteral("&&02X"));
        EXPECT_TRUE(date.startsWith(QStringLiteral("Lundi "))) << qPrintable(date);
        EXPECT_TRUE(date.contains(QStringLiteral("1965"))) << qPrintable(date);
        EXPECT_TRUE(date.contains(QStringLiteral("14"))) << qPrintable(date);
        EXPECT_FALSE(date.contains(u'|')) << qPrintable(date);
        EXPECT_EQ(Remplacer(QStringLiteral("&&06X")), QStringLiteral("2E20 - 48N52"));
        // A composite chart has no data line of its own.
        CommandesNiveaux[static_cast<size_t>(NiveauCourant)] = 117;
        EXPECT_EQ(Remplacer(QStringLiteral("&&02X|&&05X|&&06X")), QStringLiteral("..|..|.."));
        CommandesNiveaux[static_cast<size_t>(NiveauCourant)] = 78;
        SlotCourant = 0;
    });
}

TEST_F(ElementsTextes, TheAgeIsCountedToTodayOrToTheDirectedMoment)
{
    Executer([](FrmPelwick&) {
        const double maintenant = GestionDate::JourMaintenant();
        const double an = 365.24219647;
        JourJulienSlot[0] = maintenant + 15 - 40.3 * an;
        JourJulienSlot[1] = JourJulienSlot[0] + 20.55 * an - 15;
        JourJulienSlot[2] = JourJulienSlot[0] + 70.0 * an;
        const size_t niveau = static_cast<size_t>(NiveauCourant);
        struct Cas {
            int16_t commande;
            int16_t slot;
            QString attendu;
        } cas[] = {
            {78, 0, QStringLiteral("40 ans 3 mois")},    // the natal chart: its age today
            {40, 2, QStringLiteral("20 ans 6 mois")},    // a direction: the age at the directed moment
            {40, 1, QStringLiteral("20 ans 6 mois")},
            {345, 2, QStringLiteral("70 ans 0 mois")},   // any other chart: at its own moment
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.commande);
            CommandesNiveaux[niveau] = c.commande;
            SlotCourant = c.slot;
            EXPECT_EQ(Remplacer(QStringLiteral("&&04X")), c.attendu);
        }
        SlotCourant = 0;
        CommandesNiveaux[niveau] = 78;
    });
}

TEST_F(ElementsTextes, TheAspectListOfASlotFollowsTheChartOfTheWindow)
{
    Executer([](FrmPelwick&) {
        // (point, slot) pairs: Sun-Moon in slot 1, Mercury 1 - Venus 0, Mars-Jupiter in slot 2,
        // Saturn-Uranus in slot 3, Neptune 3 - Pluto 0.
        Aspect(0, 0, 1, 1, 1);
        Aspect(1, 2, 1, 3, 0);
        Aspect(2, 4, 2, 5, 2);
        Aspect(3, 6, 3, 7, 3);
        Aspect(4, 8, 3, 9, 0);
        NbAspects = 5;
        SlotsAspects[0] = 0;
        const QString fin = QStringLiteral(" (1\u00b000')\\par ");
        const QString partenaire = QStringLiteral("Mercure - V\u00e9nus (1\u00b000')\tNeptune - Pluton") + fin;
        struct Cas {
            int16_t commande;
            int16_t slot;
            QString attendu;
        } cas[] = {
            {78, 1, partenaire},                              // a chart of its own: the partner slot 0
            {78, 3, QStringLiteral("Saturne - Uranus") + fin},  // its slot 3 with itself
            {96, 1, QStringLiteral("Soleil - Lune") + fin},   // a composite synastry: slot 1 with itself
            {96, 3, partenaire},
            {637, 1, QString()},                              // the derived charts' composite
            {637, 2, QStringLiteral("Mars - Jupiter") + fin},
            {637, 3, QStringLiteral("Saturne - Uranus") + fin},
        };
        const int16_t fenetre = CommandeFenetre;
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.commande << " slot " << c.slot);
            CommandeFenetre = c.commande;
            SlotCourant = c.slot;
            SlotsAspects[1] = c.slot;
            EXPECT_EQ(Remplacer(QStringLiteral("&&01A")), c.attendu);
        }
        CommandeFenetre = fenetre;
        SlotCourant = 0;
        NbAspects = 0;
        SlotsAspects[1] = 0;
    });
}

}  // namespace essai_elements_textes
