// The mid-space mid-time chart of a chart file (command 96 with the file chosen in the chart
// parameters): the program started as main() starts it, a chart file of three charts in the chart
// folder, and the slots of command 96 prepared. The mean day number, place and UT offset are
// checked against day numbers worked out here from the calendar dates (QDate's Julian day
// numbers, J2000.0 = JD 2451545.0), not through the program's date reader.
#include "ProgrammeEssai.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "options/Options.h"
#include "shell/FichiersReglages.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace essai_theme_moyen_fichier {

namespace {

// 15 March 1965, 14:30 in Paris (UT+1), the natal chart of the start.
const QString kNatal =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

// Days from J2000.0 (UT) of a local date and time at a UT offset (hours east).
double JoursJ2000(int annee, int mois, int jour, double heure, double decalage)
{
    const double jd = double(QDate(annee, mois, jour).toJulianDay()) - 0.5 + (heure - decalage) / 24.0;
    return jd - 2451545.0;
}

class ThemeMoyenFichier : public ProgrammeEssai {
protected:
    // Writes the chart file `nom` into the chart folder.
    static void EcrireFichier(const QString& nom, const QByteArray& contenu)
    {
        QFile f(QDir(Fichiers[19]).filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(f.fileName());
        f.write(contenu);
    }
    // The slots of command 96, prepared as the calculation prepares them.
    static void PreparerCommande96()
    {
        const int16_t commande = CommandeCarte;
        CommandeCarte = 96;
        NombreNiveauxFenetre = 1;
        ASTHEME::PreparerSlotsCommande();
        CommandeCarte = commande;
    }
};

}  // namespace

TEST_F(ThemeMoyenFichier, TheMeanChartOfAFileAveragesItsChartsAndKeepsTheNatalChart)
{
    Executer(
        [&](FrmPelwick&) {
            // Three charts and a line without a comma (a heading, not a chart).
            EcrireFichier(QStringLiteral("Trio.gam"),
                          "Trois cartes\r\n"
                          "Alpha*Ann,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,F.,,,,\r\n"
                          "Beta*Bob,1980070406.00,004E5000,45N4500,France #Rhone,Lyon,02E00,M.,,,,\r\n"
                          "Gamma*Cid,2000010112.00,000E0000,51N3000,England #London,London,00E00,M.,,,,\r\n");
            const double natal = JourJulienSlot[0];
            const QString nomNatal = NomSlot[0];
            Fichiers[18] = QStringLiteral(" Trio.gam ");
            OptInt[146] = 1;
            PreparerCommande96();
            EXPECT_EQ(CompteurCartesLot, 3);
            const double attendu = (JoursJ2000(1965, 3, 15, 14.5, 1) + JoursJ2000(1980, 7, 4, 6.0, 2) +
                                    JoursJ2000(2000, 1, 1, 12.0, 0)) / 3.0;
            EXPECT_NEAR(JourJulienSlot[2], attendu, 1e-6);
            EXPECT_NEAR(LongitudeLieuSlot[2], (2 + 21 / 60.0 + 4 + 50 / 60.0 + 0) / 3.0, 1e-4);
            EXPECT_NEAR(LatitudeLieuSlot[2], (48 + 52 / 60.0 + 45 + 45 / 60.0 + 51 + 30 / 60.0) / 3.0, 1e-4);
            EXPECT_NEAR(DecalageUTSlot[2], 1.0, 1e-6);
            EXPECT_EQ(TypeDecalageSlot[2], 3);
            EXPECT_EQ(SansHeureSlot[2], 0);
            EXPECT_EQ(NomSlot[2], QStringLiteral("Trio.gam"));
            EXPECT_TRUE(PrenomSlot[2].isEmpty());
            EXPECT_EQ(ComplementsSlot[2].Sexe, QStringLiteral("."));
            // The natal chart of slot 0 is the user's chart still.
            EXPECT_EQ(JourJulienSlot[0], natal);
            EXPECT_EQ(NomSlot[0], nomNatal);
            EXPECT_EQ(OptInt[146], 1);

            // The file named "MiEspaceMiTps.Gam" itself, or the two charts chosen: the mean of
            // slots 0 and 1.
            const double moyenneSlots = (JourJulienSlot[0] + JourJulienSlot[1]) / 2.0;
            for (const auto& [nom, option] : {std::pair{QStringLiteral("MiEspaceMiTps.Gam"), int16_t(1)},
                                              std::pair{QStringLiteral("Trio.gam"), int16_t(0)}}) {
                SCOPED_TRACE(nom.toStdString());
                if (nom.startsWith(u'M'))
                    EcrireFichier(nom, "Alpha*Ann,1965031514.30,002E2100,48N5200,F #I,P,01E00,F.,,,,\r\n");
                Fichiers[18] = nom;
                OptInt[146] = option;
                PreparerCommande96();
                EXPECT_EQ(CompteurCartesLot, 2);
                EXPECT_NEAR(JourJulienSlot[2], moyenneSlots, 1e-9);
            }

            // A file that is gone: its name is cleared, the choice goes back to the two charts.
            Fichiers[18] = QStringLiteral("Parti.gam");
            OptInt[146] = 1;
            PreparerCommande96();
            EXPECT_TRUE(Fichiers[18].isEmpty());
            EXPECT_EQ(OptInt[146], 0);
            EXPECT_NEAR(JourJulienSlot[2], moyenneSlots, 1e-9);

            // A file without any chart: the count is 0 and slot 2 is left as it was.
            EcrireFichier(QStringLiteral("Vide.gam"), "rien ici\r\n\r\n");
            const double avant = JourJulienSlot[2];
            Fichiers[18] = QStringLiteral("Vide.gam");
            OptInt[146] = 1;
            PreparerCommande96();
            EXPECT_EQ(CompteurCartesLot, 0);
            EXPECT_EQ(JourJulienSlot[2], avant);
        },
        [&] { ThemeDuDemarrage(kNatal); });
}

}  // namespace essai_theme_moyen_fichier
