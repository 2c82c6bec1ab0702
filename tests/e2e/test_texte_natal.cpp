// The natal interpretation as a user reaches it: its menu item makes the text of the chart from the
// program's natal module and shows it in a rich-text window; the user's edited copy of the module
// in Velmor_Rtf is read in its place, its index rebuilt.
#include "ProgrammeEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "shell/Dispatch.h"
#include "shell/TableCommandes.h"
#include "texts/forms/FrmTexteCle.h"

#include <QFile>
#include <QTextBrowser>

namespace {

using TexteNatalProgramme = ProgrammeEssai;

// 1990 May 15, 14:30 UT is JD 2448027.104167 (Julian-day tables of the Astronomical Almanac); the
// slots count days from JD 2451545.0. The Sun is then near 24 degrees of Taurus (the Almanac's
// apparent longitude of the Sun, about 54 degrees), well inside the sign.
void CarteAnne()
{
    NomSlot[0] = QStringLiteral("Martin");
    PrenomSlot[0] = QStringLiteral("Anne");
    VilleSlot[0] = QStringLiteral("Lyon");
    JourJulienSlot[0] = 2448027.104167 - 2451545.0;
    CalendrierSlot[0] = 0;
    DecalageUTSlot[0] = 0;
    TypeDecalageSlot[0] = 3;
    LatitudeLieuSlot[0] = 45.75f;
    LongitudeLieuSlot[0] = 4.85f;
}

QString TexteMontre()
{
    CommandeCourante = 421;
    QString libelle = Ressources::Texte(1158);
    AS::DispatcherCommande(libelle);
    QApplication::processEvents();
    FrmTexteCle* t = FrmTexteCle::Courante();
    return t ? t->rtfTexte->toPlainText() : QString();
}

}  // namespace

TEST_F(TexteNatalProgramme, TheNatalTextShowsTheParagraphsOfTheChartAndTheUsersCopyWins)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        ASSERT_TRUE(AS1FO::TitreCommande(421)) << "the program's natal module is shipped";
        const QString texte = TexteMontre();
        FrmTexteCle* t = FrmTexteCle::Courante();
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->windowTitle().toStdString(), "Anne Martin - Natal");
        // The header paragraph of the module with the chart's name, then the Sun in Taurus.
        const qsizetype entete = texte.indexOf(QStringLiteral("Th\u00e8me natal de Anne Martin"));
        const qsizetype soleil = texte.indexOf(
            QStringLiteral("Le Soleil en Taureau prend son temps ; ce qui est construit lentement tient longtemps."));
        EXPECT_GE(entete, 0) << texte.toStdString();
        EXPECT_GT(soleil, entete) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("Le Soleil en B\u00e9lier"))) << "another sign's paragraph";

        // The user's copy of the module, edited in Velmor_Rtf: its paragraph is shown instead, in the
        // window still open.
        const QString dossier = DossierDocuments + QStringLiteral("Velmor_Rtf/");
        QDir().mkpath(dossier);
        QFile f(dossier + QStringLiteral("NatalVelmorFR.rtf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::Encoder(QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\r\n"
            "_COMMENTAIRE\r\n"
            "_DONNEES             \r\n"
            "Pour |T1 \\par\r\n"
            "_SOL TAU             \r\n"
            "Mon Soleil en Taureau, r\u00e9\u00e9crit par moi.\\par\r\n"
            "_END\r\n"
            "}\r\n")));
        f.close();
        const QString copie = TexteMontre();
        EXPECT_TRUE(copie.contains(QStringLiteral("Pour Anne Martin"))) << copie.toStdString();
        EXPECT_TRUE(copie.contains(QStringLiteral("Mon Soleil en Taureau, r\u00e9\u00e9crit par moi.")))
            << copie.toStdString();
        EXPECT_FALSE(copie.contains(QStringLiteral("prend son temps"))) << copie.toStdString();
        if (FrmTexteCle::Courante()) FrmTexteCle::Courante()->close();
    });
}
