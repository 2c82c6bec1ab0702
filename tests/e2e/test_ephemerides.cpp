// The ephemerides on the user's road: "User ephemeris" prints a year of declination tables, two
// months a sheet, and shows January in the page viewer; "Table of houses" opens at the latitude of
// the chart of the start when the last latitude typed lies beyond the limit of Koch, refuses 70°
// with Koch, and shows its first page for Placidus.

#include "ProgrammeEssai.h"
#include "common/PagesPdf.h"
#include "core/CartesSlots.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/ReglagesEphemerides.h"
#include "ephemeris/forms/EpGenererEph.h"
#include "ephemeris/forms/EpPageEph.h"
#include "PageAide.h"
#include "options/Options.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTextBrowser>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>

namespace essai_ephemerides {

namespace {

// 15 March 1965, 14:30 in Paris (48°52' N).
const QString kNaissance =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class Ephemerides : public ProgrammeEssai {};

TEST_F(Ephemerides, AYearOfDeclinationTablesAndTheTablesOfHouses)
{
    Executer(
        [&](FrmPelwick&) {
            Veilleur veilleur;
            // "User ephemeris": declinations of 2024 printed to PDF, six sheets of two months.
            Commande(549);
            EpGenererEph* d = EpGenererEph::Instance();
            ASSERT_NE(d, nullptr);
            d->TxtAnnee[0]->setText(QStringLiteral("2024"));
            d->ChxLaOuDe[2]->click();
            QTemporaryDir dossier;
            const QString chemin = dossier.filePath(QStringLiteral("declinaisons.pdf"));
            {
                QPdfWriter pdf(chemin);
                ASSERT_TRUE(d->GenererSur(pdf));
            }
            EXPECT_EQ(PagesPdf(chemin), 6);
            EXPECT_EQ(ChoixPageEph, 2);
            // On the screen: January alone, drawn whole within the viewer, which fits the screen.
            d->CmdOk[1]->click();
            EpPageEph* v = d->Visionneuse();
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->Mois(), 1);
            EXPECT_FALSE(v->Image().isNull());
            EXPECT_FALSE(v->CmdHome->isVisibleTo(v));
            const QRect ecran = v->screen()->availableGeometry();
            EXPECT_LE(v->frameGeometry().height(), ecran.height());
            v->CmdNext->click();
            EXPECT_EQ(v->Mois(), 2);

            // "Table of houses": the last latitude typed was 70° with Koch, beyond its limit: the
            // box opens with the latitude of the start chart, Paris.
            ReglagesEph::EnregistrerTable(2, QStringLiteral("70.00"), 0);
            Commande(550);
            d = EpGenererEph::Instance();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->ChxSys[2]->isChecked());
            EXPECT_EQ(d->TxtLat->text(), QStringLiteral("48.52"));
            d->TxtLat->setText(QStringLiteral("70.00"));
            d->CmdOk[1]->click();
            QApplication::processEvents();
            ASSERT_EQ(veilleur.vus.size(), 1);
            EXPECT_TRUE(
                veilleur.vus[0].endsWith(QStringLiteral("Les latitudes doivent être comprises entre -66.33 et 66.33.")))
                << qPrintable(veilleur.vus[0]);
            d->ChxSys[0]->click();   // Placidus
            d->CmdOk[1]->click();
            ASSERT_NE(d->Visionneuse(), nullptr);
            EXPECT_EQ(d->Visionneuse()->Page(), 1);
            EXPECT_EQ(ReglagesEph::LireReglages().derniereLatitude, QStringLiteral("70.00"));
            EXPECT_EQ(ReglagesEph::LireReglages().systeme, 0);
            d->close();
        },
        [] { ThemeDuDemarrage(kNaissance); });
}

// The table of houses' dialog: its Help button opens the page of its command (550, the page names
// the command's number); the polar MC chosen for a table becomes the charts' (integer option 189)
// and the dialog opens on it the next time.
TEST_F(Ephemerides, TheTableOfHousesKeepsItsPolarMcAndItsHelpOpensItsPage)
{
    Executer(
        [&](FrmPelwick&) {
            OptInt[189] = 0;
            Commande(550);
            EpGenererEph* d = EpGenererEph::Instance();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->Chx66[0]->isChecked());
            ASSERT_NE(d->CmdAid, nullptr);
            ASSERT_TRUE(d->CmdAid->isEnabled());
            EXPECT_EQ(d->CmdAid->text().toStdString(), "&Aide");
            d->CmdAid->click();
            EXPECT_EQ(essai::PageAideMontree(550), "550.htm");

            d->ChxSys[0]->click();   // Placidus
            d->TxtLat->setText(QStringLiteral("48.52"));
            d->Chx66[1]->click();
            d->CmdOk[1]->click();
            QApplication::processEvents();
            EXPECT_EQ(OptInt[189], 1);
            if (qEnvironmentVariableIsSet("VELMOR_IMAGE_TABLE_MAISONS") && d->Visionneuse())
                d->Visionneuse()->Image().save(qEnvironmentVariable("VELMOR_IMAGE_TABLE_MAISONS"));
            d->close();
            QApplication::processEvents();
            Commande(550);
            d = EpGenererEph::Instance();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->Chx66[1]->isChecked());
            d->close();
            OptInt[189] = 0;
        },
        [] { ThemeDuDemarrage(kNaissance); });
}

}  // namespace

}  // namespace essai_ephemerides
