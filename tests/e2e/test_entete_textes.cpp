// The header variables of interpretation texts as the program's own installers leave them: the
// names and data lines come from the chart drawing, the choice line of a module from the saved
// text-window choices; and the two-letter point codes of text keys with the factory points.
#include "ProgrammeEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Restaurer.h"
#include "atlas/EtatSaisie.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/FichierListePoints.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/ActionsMenus.h"
#include "shell/FichiersReglages.h"
#include "texts/Abreviations.h"
#include "texts/EnteteTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/SauvegardeTextes.h"
#include "windows/SourisCarte.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include "core/LangueTextes.h"

namespace essai_entete_textes {

namespace {

using EnteteTextes = ProgrammeEssai;

// 1990 May 15, 14:30 UT is JD 2448027.104167 and 1975 November 2, 6:05 UT is JD 2442718.753472
// (Julian-day tables of the Astronomical Almanac); the slots count days from JD 2451545.0.
constexpr double kJourAnne = 2448027.104167 - 2451545.0;
constexpr double kJourPaul = 2442718.753472 - 2451545.0;

void DeuxCartes()
{
    NomSlot[0] = QStringLiteral("Martin");
    PrenomSlot[0] = QStringLiteral("Anne");
    VilleSlot[0] = QStringLiteral("  Lyon    (69)   ");
    ComplementsSlot[0].Sexe = QStringLiteral("f");
    JourJulienSlot[0] = kJourAnne;
    NomSlot[1] = QStringLiteral("Durand");
    PrenomSlot[1] = QStringLiteral("Paul");
    VilleSlot[1] = QStringLiteral("Nantes");
    ComplementsSlot[1].Sexe = QStringLiteral("M");
    JourJulienSlot[1] = kJourPaul;
    for (size_t s = 0; s < 3; ++s) {
        CalendrierSlot[s] = 0;
        DecalageUTSlot[s] = 0;
        TypeDecalageSlot[s] = 3;
    }
}

// The month and weekday names of the four text languages (CLDR's wide format names).
const char* const kMois[4][12] = {
    {"janvier", "f\u00e9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\u00fbt", "septembre", "octobre",
     "novembre", "d\u00e9cembre"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
     "novembre", "dicembre"},
    {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
     "diciembre"},
};
const char* const kJoursFrancais[7] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};

// Today in the French long form (CLDR's "EEEE d MMMM y"): the header of a French text reads it
// whatever the language of the system.
QString Aujourdhui()
{
    const QDate d = QDate::currentDate();
    return QStringLiteral("|LE|%1 %2 %3 %4")
        .arg(QString::fromUtf8(kJoursFrancais[d.dayOfWeek() - 1]))
        .arg(d.day())
        .arg(QString::fromUtf8(kMois[0][d.month() - 1]))
        .arg(d.year());
}

}  // namespace

TEST_F(EnteteTextes, HeadersOfNatalComparisonCoupleAndBiorhythmTexts)
{
    Executer([](FrmPelwick&) {
        DeuxCartes();
        struct Cas {
            const char* nom;
            int16_t genre, carte, commande;
            QString attendu;   // after the date of today
        } cas[] = {
            // A natal text: an empty second name and an empty period.
            {"natal", 0, 78, 421,
             QStringLiteral("|T1|Anne Martin|T2||NE|n\u00e9e le 15 Mai 1990 \u00e0 14h 30|VI|Lyon  (69)|JJ|")},
            // A comparison outside the couple study: no birth line, both places and chart captions.
            {"comparison", 2, 85, 422,
             QStringLiteral("|T1|Anne Martin (1er Th\u00e8me)|T2|Paul Durand (2me Th\u00e8me)|NE||VI|Lyon  (69)"
                            "|V2|Nantes|JJ|")},
            // The couple study: both birth lines.
            {"couple", 2, 78, 466,
             QStringLiteral("|T1|Anne Martin|T2|Paul Durand|NE|n\u00e9e le 15 Mai 1990 \u00e0 14h 30"
                            "|VI|Lyon  (69)|V2|Nantes|N2|n\u00e9 le 02 Novembre 1975 \u00e0 06h 05|JJ|")},
            // A synastry shown while a natal text is made: "|T2|" holds the caption only.
            {"synastry natal", 0, 85, 421,
             QStringLiteral("|T1|Anne Martin (1er Th\u00e8me)|T2| (2me Th\u00e8me)|NE|n\u00e9e le 15 Mai 1990 "
                            "\u00e0 14h 30|VI|Lyon  (69)|JJ|")},
            // The biorhythms: the birth date without its time.
            {"biorhythms", 0, 78, 554,
             QStringLiteral("|T1|Anne Martin|T2||NE|n\u00e9e le 15 Mai 1990|VI|Lyon  (69)|JJ|")},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            CommandeCarte = c.carte;
            CommandePrecedente = c.commande;
            EXPECT_EQ(GestionShowTextes::ConstruireBalisesEntete(c.genre).toStdString(),
                      (Aujourdhui() + c.attendu).toStdString());
        }
    });
}

// The date of the header is written in the language of the text, not in the system's: the month
// of today in each of the four text languages, with the year.
TEST_F(EnteteTextes, TheDateOfTheHeaderIsInTheLanguageOfTheText)
{
    Executer([](FrmPelwick&) {
        DeuxCartes();
        CommandeCarte = 78;
        CommandePrecedente = 421;
        const int16_t langue = LangueTextes;
        const QDate d = QDate::currentDate();
        for (int16_t l = 1; l <= 4; ++l) {
            SCOPED_TRACE(l);
            LangueTextes = l;
            const QString b = GestionShowTextes::ConstruireBalisesEntete(0);
            ASSERT_TRUE(b.startsWith(QStringLiteral("|LE|")));
            const QString date = b.mid(4, b.indexOf(QStringLiteral("|T1|")) - 4);
            EXPECT_TRUE(date.contains(QString::fromUtf8(kMois[l - 1][d.month() - 1]), Qt::CaseInsensitive))
                << qPrintable(date);
            EXPECT_TRUE(date.contains(QString::number(d.year()))) << qPrintable(date);
            for (int16_t autre = 1; autre <= 4; ++autre) {
                const QString mois = QString::fromUtf8(kMois[autre - 1][d.month() - 1]);
                if (mois.compare(QString::fromUtf8(kMois[l - 1][d.month() - 1]), Qt::CaseInsensitive) != 0) {
                    EXPECT_FALSE(date.contains(mois, Qt::CaseInsensitive)) << qPrintable(date);
                }
            }
        }
        LangueTextes = langue;
    });
}

TEST_F(EnteteTextes, ReturnAndForecastHeadersNameTheYearAndThePeriod)
{
    Executer([](FrmPelwick&) {
        DeuxCartes();
        // 2024 March 1, 0:00 UT is JD 2460370.5.
        JourJulienSlot[2] = 2460370.5 - 2451545.0;
        CommandeCarte = 83;
        CommandePrecedente = 423;
        // The family-0 window's period; no portrait window is open: the year from slot 2's day
        // (2024 March 1 to 365 days later, 2025 March 1).
        FamilleTextes = 0;
        EXPECT_EQ(GestionShowTextes::ConstruireBalisesEntete(3).toStdString(),
                  (Aujourdhui() + QStringLiteral("|A2|2024|T1|Anne Martin|T2||NE|n\u00e9e le 15 Mai 1990 "
                                                 "\u00e0 14h 30|VI|Lyon  (69)|JJ|du 01.Mar.2024 au 01.Mar.2025"))
                      .toStdString());
        // A forecast on a natal chart: "pour le" and the date of slot 1.
        CommandeCarte = 78;
        CommandePrecedente = 421;
        QString b = GestionShowTextes::ConstruireBalisesEntete(1);
        EXPECT_TRUE(b.endsWith(QStringLiteral("|JJ|pour le 02 Novembre 1975"))) << qPrintable(b);
        // The dated forecast study with "7" in its choice line: "pour le" and slot 2's data line.
        CommandeCarte = 437;
        LigneChoixModule = 56;
        Fichiers[56] = QStringLiteral("07");
        b = GestionShowTextes::ConstruireBalisesEntete(1);
        EXPECT_TRUE(b.contains(QStringLiteral("|JJ|pour le ")) && b.contains(QStringLiteral("2024")))
            << qPrintable(b);
        // A monthly forecast (code 10): "du" slot 1's date "au" slot 2's; the age option unchanged.
        CommandeCarte = 424;
        CommandePrecedente = 0;
        JourJulienCalculSlot[1] = 2460370.5 - 2451545.0;   // 2024 March 1, 0h UT
        JourJulienCalculSlot[2] = 2460401.5 - 2451545.0;   // 2024 April 1, 0h UT
        OptInt[256] = 1;
        b = GestionShowTextes::ConstruireBalisesEntete(1);
        EXPECT_TRUE(b.endsWith(QStringLiteral("|JJ|du 01 Mars 2024 au 01 Avril 2024"))) << qPrintable(b);
        EXPECT_EQ(OptInt[256], 1);
    });
}

TEST_F(EnteteTextes, TwoLetterPointCodesOfTheFactoryPoints)
{
    Executer([](FrmPelwick&) {
        const int16_t choisie = LangueTextesChoisie;
        GestionShowTextes::InitAbreviations(1);
        struct Cas {
            int16_t choisie, point;
            const char* abrev;
        } cas[] = {
            {0, 0, "SO"}, {0, 27, "JN"}, {0, 28, "VS"}, {0, 39, "CU"}, {0, 46, "PO"},
            {2, 32, "EP"}, {2, 33, "VX"}, {2, 34, "90"}, {5, 17, "WI"},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.choisie << " " << c.point);
            LangueTextesChoisie = c.choisie;
            EXPECT_EQ(GestionShowTextes::AbrevPoint(c.point).toStdString(), c.abrev);
        }
        LangueTextesChoisie = choisie;
        // The drawing and the options store ask the text modules.
        EXPECT_EQ(Voisins.AbrevPointTexte(20).toStdString(), "AS");
    });
}

TEST_F(EnteteTextes, TheDataLineOfATextWindowAndTheReturnOfAnotherYear)
{
    Executer([](FrmPelwick&) {
        DeuxCartes();
        const int16_t famille = FamilleTextes;
        FamilleTextes = 1;
        // A natal text: the caption of the chart and its data line from the drawing.
        const QString natal = GestionTextes::LigneDonneesTheme(78, false);
        EXPECT_TRUE(natal.startsWith(QStringLiteral("Th\u00e8me Natal : 15.Mai.1990 14h 30m"))) << qPrintable(natal);
        // A solar return: the return of the natal Sun from 2024 March 1 (JD 2460370.5) on falls
        // within a day of the birthday, 2024 May 15 (JD 2460446.1); the line ends with the age.
        // The entry is of both charts, the natal one and the return, as the text window's entry
        // of a return leaves it (after a natal entry alone the second level has no data line).
        const Restaurer<TypeNiveauxSaisie> niveaux{NiveauxSaisie};
        NiveauxSaisie.TypeSaisie = -1;
        JourJulienSlot[1] = 2460370.5 - 2451545.0;
        const QString retour = GestionTextes::LigneDonneesTheme(83, false);
        EXPECT_NEAR(JourJulienSlot[2], 2460446.1 - 2451545.0, 1.0);
        // 34 years and no month from 1990 May 15 to 2024 May 15.
        EXPECT_TRUE(retour.endsWith(QStringLiteral(" : Age = 034a00m"))) << qPrintable(retour);
        // The birthday of 2024: 2024 May 15, 14:30 UT is JD 2460446.104167.
        CommandeCarte = 83;
        GestionTextes::ChangerAnneeRevolution(2024);
        EXPECT_NEAR(JourJulienSlot[1], 2460446.104167 - 2451545.0, 1e-5);
        // -9999 keeps the year of slot 1.
        JourJulienSlot[1] = 2460370.5 - 2451545.0;
        GestionTextes::ChangerAnneeRevolution(-9999);
        EXPECT_NEAR(JourJulienSlot[1], 2460446.104167 - 2451545.0, 1e-5);
        FamilleTextes = famille;
    });
}

TEST_F(EnteteTextes, ThePartsAndStarsOfTheChartWindowsListHaveTextKeys)
{
    Executer([](FrmPelwick&) {
        const int16_t fenetre = Visual::ServicesDescriptions.IndexFenetre ? Visual::ServicesDescriptions.IndexFenetre()
                                                                          : int16_t(0);
        QFile f(FichierListePoints::NomFichierListe(false, 1, fenetre, false));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int16_t genre : {-1, 2, 5, 0}) {
            FichierListePoints::PointListe p;
            p.Nom = QStringLiteral("Point");
            p.TypePoint = genre;
            f.write(FichierListePoints::Encoder(p));
        }
        f.close();
        struct Cas {
            int16_t n;
            const char* clef;
        } cas[] = {{1, "PART 001"}, {2, "ETOI 002"}, {3, ""}, {4, "ETOI 004"}, {5, ""}};
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.n);
            EXPECT_EQ(ServicesActionsMenus.ClefPartieEtoile(c.n).toStdString(), c.clef);
            EXPECT_EQ(Visual::ServicesSouris.ClefPartieEtoile(c.n).toStdString(), c.clef);
        }
        f.remove();
    });
}

}  // namespace essai_entete_textes
