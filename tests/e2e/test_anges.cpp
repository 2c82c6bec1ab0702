// The angels and the planetary rulers of a moment, for a natal chart loaded as the user loads it.
//
// Reference values:
// - references_anges.mjs (astronomy-engine 2.1.19): the natal Sun of 15 June 1990 12:30 UT at
//   84.1494 degrees (24 Gemini: the 17th five-degree span), the Sun of 1 January 2024 0h UT at
//   280.0389 (195 whole degrees beyond it: angel 52 of the day), and the Sun's passages over the
//   starts and ends of that angel's five periods.
// - The planetary hours of the tradition: the first hour of a day belongs to the ruler of the day
//   (Sunday the Sun, Monday the Moon, Tuesday Mars, Wednesday Mercury, Thursday Jupiter, Friday
//   Venus, Saturday Saturn), each next hour to the next planet in the Chaldean order (Saturn,
//   Jupiter, Mars, Sun, Venus, Mercury, Moon); counted here from local midnight.
// - The traditional list of the 72 angel names (datagen/anges/anges.tsv).

#include "RechercheEssai.h"
#include "ImpressionEnregistree.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "options/Options.h"
#include "speciaux/Anges.h"
#include "techniques/HeuresPlanetaires.h"
#include "drawing/EtatDessin.h"
#include "shell/EtatDispatch.h"
#include "platform/SurfaceEnregistreuse.h"
#include "windows/FenetresCarte.h"

#include "core/Restaurer.h"

#include <QPushButton>

namespace essai_anges {

namespace {

using AngesEtHeures = ProgrammeEssai;

// The ruler (chart point) of hour h (0..23 from midnight) of weekday d (0 Sunday), by the
// Chaldean order.
int16_t MaitreHeureChaldeen(int d, int h)
{
    const int16_t chaldeen[7] = {6, 5, 4, 0, 3, 2, 1};   // Saturn Jupiter Mars Sun Venus Mercury Moon
    const int16_t maitresJours[7] = {0, 1, 4, 2, 5, 3, 6};
    int debut = 0;
    while (chaldeen[debut] != maitresJours[d]) ++debut;
    return chaldeen[(debut + h) % 7];
}

void Charger(const QString& ligne)
{
    bool mauvaise = false;
    SA::ChargerLigneCarte(true, 0, ligne, mauvaise);
    ASSERT_FALSE(mauvaise);
}

}  // namespace

TEST_F(AngesEtHeures, TheAngelsAndRulersOfABirthAndOfADay)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        OptInt[12] = 0;   // hours from midnight
        JourJulienSlot[2] = 8765.5;   // 1 January 2024, 0h UT
        CalendrierSlot[2] = 0;
        const MA::Anges a = MA::CalculerAnges();
        EXPECT_NEAR(a.soleilNatal, 84.1494, 0.003);
        EXPECT_EQ(a.angeNatal, 17);
        EXPECT_EQ(MA::LireAnge(a.angeNatal),
                  QStringLiteral("17 Lauviah, régit 20°-25° Gémeaux, sert de 05h20 à 05h40"));
        // Friday 15 June 1990, 12:39 local mean time in Paris (2°21' east): the thirteenth hour.
        EXPECT_EQ(a.jourSemaine, 5);
        EXPECT_EQ(MA::PointDuJour(a.maitreJour), 3);   // Venus
        EXPECT_EQ(MA::PointDuJour(a.maitreHeure), MaitreHeureChaldeen(5, 12));
        EXPECT_EQ(a.angeServant, 38);
        EXPECT_EQ(a.angeDuJour, 52);
        EXPECT_EQ(MA::LireAnge(52), QStringLiteral("52 Imamiah, régit 15°-20° Sagittaire, sert de 17h00 à 17h20"));
        // The five periods: the Sun's passages over 135.1494 + 72 k and one degree further.
        const double attendues[5][2] = {{8619.4218, 8620.4653}, {8693.3156, 8694.3213}, {8764.6270, 8765.6084},
                                        {8835.7455, 8836.7469}, {8909.3175, 8910.3585}};
        const auto periodes = MA::PeriodesAnge(a);
        for (int k = 0; k < 5; ++k)
            for (int i = 0; i < 2; ++i)
                EXPECT_NEAR(periodes[size_t(k)][size_t(i)], attendues[k][i], 10.0 / 1440) << k << " " << i;
        EXPECT_EQ(JourJulienSlot[2], 8765.5);
        // When slot 2's Sun stands on the natal Sun, the angel of the day is the first.
        JourJulienSlot[2] = JourJulienSlot[0];
        EXPECT_EQ(MA::CalculerAnges().angeDuJour, 1);
    });
}

// Far from Greenwich the hour and the weekday are both those of the place: 23:30 UT on Friday 15
// June 1990 is 08:49 on Saturday in Tokyo (139°42' east), the ninth hour of Saturday.
TEST_F(AngesEtHeures, TheHourRulerFarFromGreenwichIsTheLocalOne)
{
    Executer([&](FrmPelwick&) {
        Charger(QStringLiteral("Essai,1990061523.30,139E4200,35N4100,Japon,Tokyo,UT,M.,,,,"));
        OptInt[12] = 0;
        JourJulienSlot[2] = JourJulienSlot[0];
        const MA::Anges a = MA::CalculerAnges();
        EXPECT_EQ(a.jourSemaine, 6);
        EXPECT_NEAR(a.heure, 8 + 48.8 / 60, 0.02);
        EXPECT_EQ(MA::PointDuJour(a.maitreJour), 6);   // Saturn
        EXPECT_EQ(MA::PointDuJour(a.maitreHeure), MaitreHeureChaldeen(6, 8));
        EXPECT_EQ(MA::PointDuJour(a.maitreHeure), 5);   // Jupiter
        EXPECT_EQ(a.angeServant, 27);
        // West of Greenwich: 02:00 UT on Saturday 16 June 1990 is 18:07 on Friday in Los Angeles
        // (118°15' west), the nineteenth hour of Friday.
        Charger(QStringLiteral("Essai,1990061602.00,118W1500,34N0300,USA,Los Angeles,UT,M.,,,,"));
        JourJulienSlot[2] = JourJulienSlot[0];
        const MA::Anges b = MA::CalculerAnges();
        EXPECT_EQ(b.jourSemaine, 5);
        EXPECT_NEAR(b.heure, 18 + 7 / 60.0, 0.02);
        EXPECT_EQ(MA::PointDuJour(b.maitreHeure), MaitreHeureChaldeen(5, 18));
    });
}

// Counted from sunrise, the page names the rulers of the traditional report: 03:50 UT on Friday 21
// June 2024 at Paris lies after the sunrise of the Sun's upper limb (03:47 UT) and before the
// centre's crossing of the horizon (03:53 UT; both by astronomy-engine 2.1.19,
// tests/techniques/data/references_heures.mjs, case paris-midsummer-dawn): the first hour of
// Friday, Venus's day and Venus's hour, and the first serving angel, where the geometric horizon
// would still give Thursday's last hour (the Sun's hour, angel 72).
TEST_F(AngesEtHeures, CountedFromSunriseTheRulersAreThoseOfThePlanetaryHours)
{
    Executer([&](FrmPelwick&) {
        Charger(QStringLiteral("Essai,2024062103.50,002E2100,48N5200,France,Paris,UT,M.,,,,"));
        const Restaurer<int16_t> depuisLever(OptInt[12]);
        OptInt[12] = 1;
        JourJulienSlot[2] = JourJulienSlot[0];
        const MA::Anges a = MA::CalculerAnges();
        EXPECT_EQ(a.jourSemaine, 5);
        EXPECT_EQ(MA::PointDuJour(a.maitreJour), 3);    // Venus
        EXPECT_EQ(MA::PointDuJour(a.maitreHeure), 3);   // Venus
        EXPECT_LT(a.heure, 0.1);
        EXPECT_EQ(a.angeServant, 1);
        // The same rulers as the traditional report's, chart title's and dignity table's.
        const GardeSlotCourant garde(0);
        float heure = 0;
        int16_t jour = -1, maitre = -1;
        ASSERT_TRUE(Ancien::HeurePlanetaire(heure, jour, maitre));
        EXPECT_EQ(jour, a.maitreJour);
        EXPECT_EQ(maitre, a.maitreHeure);
    });
}

// "Angelic Periods and Horary Rulers..." from the menu, its parameters dialog accepted: the page
// shows the angel of the day in the centre, the natal and serving angels above the wheel, the
// rulers below it and the dates of the five periods around it; the natal chart is as it was.
TEST_F(AngesEtHeures, ThePageOfTheAngelOfTheDay)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        OptInt[12] = 0;
        const double natal = JourJulienSlot[0];
        Veilleur veilleur(OkParametresCarte());
        QAction* action = ActionCommande(fenetre.menuBar(), 305);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(CommandeCarte, 305);
        // The page printed, on a recording sheet.
        SurfaceEnregistreuse enregistreuse(QSize(2000, 2800), 300);
        essai::ImprimerFigure(enregistreuse, 305);
        QStringList textes;
        for (const PrimitiveDessin& p : enregistreuse.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
        // The rulers of Friday's thirteenth hour; the angels; the periods of references_anges.mjs to
        // the minute (UT).
        for (const char* attendu :
             {"Vénus", "Mars", "52 Imamiah", "régit 15°-20° Sagittaire", "sert de 17h00 à 17h20",
              "du 07.Aou.2023 22h 07", " au 08 23h 10 tu", "du 20.Oct.2023 19h 34", " au 21 19h 42 tu",
              "du 31.Déc.2023 03h 02", " au 01 02h 36 tu", "du 11.Mar.2024 05h 53", " au 12 05h 55 tu",
              "du 23.Mai.2024 19h 37", " au 24 20h 36 tu"})
            EXPECT_TRUE(textes.contains(QString::fromUtf8(attendu))) << attendu << "\n"
                                                                     << qPrintable(textes.join(u'\n'));
        EXPECT_TRUE(textes.contains(QStringLiteral(" = 17 Lauviah, régit 20°-25° Gémeaux, sert de 05h20 à 05h40")))
            << qPrintable(textes.join(u'\n'));
        EXPECT_TRUE(
            textes.contains(QStringLiteral("Ange servant = 38 Haamiah, régit 5°-10° Balance, sert de 12h20 à 12h40")))
            << qPrintable(textes.join(u'\n'));
        EXPECT_TRUE(textes.contains(QStringLiteral("Maîtrise (natale) "))) << qPrintable(textes.join(u'\n'));
        // Under start code 185 the line goes on with the angel of the natal Sun's whole degree: 84
        // (references_anges.mjs), 84 modulo 72 + 1 = 13, Iezalel in the traditional list.
        {
            const Restaurer<int32_t> code(CodeDemarrage);
            CodeDemarrage = 185;
            SurfaceEnregistreuse page185(QSize(2000, 2800), 300);
            essai::ImprimerFigure(page185, 305);
            QStringList textes185;
            for (const PrimitiveDessin& p : page185.Primitives())
                if (p.genre == PrimitiveDessin::Genre::Texte) textes185 << p.texte;
            bool trouve = false;
            for (const QString& t : textes185)
                trouve = trouve || (t.startsWith(QStringLiteral("Ange servant = 38 Haamiah")) &&
                                    t.contains(QStringLiteral("; Ange du jour = 13 Iezalel")));
            EXPECT_TRUE(trouve) << qPrintable(textes185.join(u'\n'));
        }
        // A system clock of twelve hours: each period's end reads in it, its start stays on the
        // 24-hour clock (the same passages of references_anges.mjs).
        {
            const Restaurer<bool> douze(Format12Heures);
            Format12Heures = true;
            SurfaceEnregistreuse page12(QSize(2000, 2800), 300);
            essai::ImprimerFigure(page12, 305);
            QStringList textes12;
            for (const PrimitiveDessin& p : page12.Primitives())
                if (p.genre == PrimitiveDessin::Genre::Texte) textes12 << p.texte;
            for (const char* attendu : {"du 07.Aou.2023 22h 07", " au 08 11h 10 pm tu", "du 31.Déc.2023 03h 02",
                                        " au 01 02h 36 am tu", " au 12 05h 55 am tu", " au 24 08h 36 pm tu"})
                EXPECT_TRUE(textes12.contains(QString::fromUtf8(attendu))) << attendu << "\n"
                                                                           << qPrintable(textes12.join(u'\n'));
        }
        // The star: five lines on the inner radius between the middles of the periods.
        int segments = 0;
        for (const PrimitiveDessin& p : enregistreuse.Primitives())
            segments += p.genre == PrimitiveDessin::Genre::Segment;
        EXPECT_GE(segments, 15);
        EXPECT_EQ(JourJulienSlot[0], natal);
    });
}

// The page read whole in the chart window, whatever its shape: every text inside the picture, and
// the angel of the day inside the zodiac ring, clear of the signs' glyphs.
TEST_F(AngesEtHeures, ThePageOfTheAngelOfTheDayIsReadWholeInTheChartWindow)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        OptInt[12] = 0;
        Veilleur veilleur(OkParametresCarte());
        QAction* action = ActionCommande(fenetre.menuBar(), 305);
        ASSERT_NE(action, nullptr);
        struct Texte {
            QString texte;
            QRectF cadre;
            QSize surface;
        };
        QList<Texte> textes;
        const auto temoin = SurfaceDessin::Temoin;
        SurfaceDessin::Temoin = [&](const SurfaceDessin& s, const PrimitiveDessin& p) {
            if (p.genre == PrimitiveDessin::Genre::Texte && !p.texte.trimmed().isEmpty())
                textes << Texte{p.texte, p.rectPixels, s.TaillePixels()};
        };
        for (const QSize taille : {QSize(600, 660), QSize(1180, 620), QSize(700, 900)}) {
            SCOPED_TRACE(testing::Message() << taille.width() << "x" << taille.height());
            textes.clear();
            action->trigger();
            QApplication::processEvents();
            FrmCarte* carte = GestionCarte::FenetreCourante();
            ASSERT_NE(carte, nullptr);
            carte->resize(taille);
            QApplication::processEvents();
            textes.clear();
            action->trigger();
            QApplication::processEvents();
            ASSERT_FALSE(textes.isEmpty());
            QList<QRectF> centre, signes;
            for (const Texte& t : textes) {
                const QRectF page(QPointF(0, 0), QSizeF(t.surface));
                EXPECT_TRUE(page.adjusted(-1, -1, 1, 1).contains(t.cadre))
                    << qPrintable(t.texte) << " at " << t.cadre.x() << "," << t.cadre.y() << " " << t.cadre.width()
                    << "x" << t.cadre.height() << " in " << t.surface.width() << "x" << t.surface.height();
                if (t.texte.contains(QStringLiteral(" Imamiah")) || t.texte.startsWith(QStringLiteral("régit ")) ||
                    t.texte.startsWith(QStringLiteral("sert de ")))
                    centre << t.cadre;
                if (t.texte.size() == 1 && t.texte[0].unicode() >= 0xF000) signes << t.cadre;
            }
            EXPECT_GE(centre.size(), 3);
            for (const QRectF& c : centre)
                for (const QRectF& g : signes)
                    EXPECT_FALSE(c.intersects(g)) << c.x() << "," << c.y() << " " << c.width() << "x" << c.height()
                                                  << " on a sign at " << g.x() << "," << g.y();
        }
        SurfaceDessin::Temoin = temoin;
    });
}

// A figure drawn in the chart window after the page of the angels names itself in the window's
// heading, not the page it replaced ("Soleil: Périodes des Anges" stayed over the septenary and
// the lunations).
TEST_F(AngesEtHeures, AFigureDrawnAfterThePageOfTheAngelsNamesItselfInTheHeading)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        Veilleur veilleur(OkParametresCarte());
        QAction* anges = ActionCommande(fenetre.menuBar(), 305);
        ASSERT_NE(anges, nullptr);
        const struct {
            int16_t commande;
            const char* titre;
        } cas[] = {{458, "Diagramme du septénaire"},
                   {69, "Nouvelle Lune Progressée"},
                   {149, "Nouvelles Lunes de l'année"},
                   {150, "Pleines Lunes de l'année"}};
        QStringList textes;
        const auto temoin = SurfaceDessin::Temoin;
        SurfaceDessin::Temoin = [&](const SurfaceDessin&, const PrimitiveDessin& p) {
            if (p.genre == PrimitiveDessin::Genre::Texte && !p.texte.trimmed().isEmpty()) textes << p.texte;
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.commande);
            anges->trigger();
            QApplication::processEvents();
            QAction* action = ActionCommande(fenetre.menuBar(), c.commande);
            ASSERT_NE(action, nullptr);
            textes.clear();
            action->trigger();
            QApplication::processEvents();
            ASSERT_FALSE(textes.isEmpty());
            EXPECT_EQ(textes.first().toStdString(), c.titre) << qPrintable(textes.join(u'|'));
            EXPECT_FALSE(textes.join(u'|').contains(QStringLiteral("Anges"))) << qPrintable(textes.join(u'|'));
        }
        SurfaceDessin::Temoin = temoin;
    });
}

}  // namespace essai_anges
