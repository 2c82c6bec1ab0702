// The curves of the strengths over one day on the user's road: a natal chart (15 June 1990 12:30
// UT, Paris), "Evolution strengths / 1 day" from the menu: the chart is computed every 15 minutes
// over the day from its moment, a curve a point over a time axis in hours; the natal chart is given
// back; the test files of the start codes go to the temporary folder, not to the program folder.

#include "RechercheEssai.h"
#include "ImpressionEnregistree.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Forces.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/EtatDispatch.h"
#include "shell/RequetesDessin.h"
#include "core/DialoguesCommuns.h"
#include "speciaux/CourbesForces.h"

#include <QFile>
#include <QPushButton>

namespace essai_courbes_forces {

namespace {

using CourbesForces = ProgrammeEssai;

}  // namespace

TEST_F(CourbesForces, TheScoresOfADayEveryQuarterOfAnHour)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        const double natal = JourJulienSlot[0];
        const auto positions = LongitudePoint[0];
        Veilleur veilleur(OkParametresCarte());
        QAction* action = ActionCommande(fenetre.menuBar(), 146);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(CommandeCarte, 146);
        EXPECT_EQ(JourJulienSlot[0], natal);

        // The page printed again on a recording sheet.
        const auto imprimer = [](SurfaceEnregistreuse& feuille) { essai::ImprimerFigure(feuille, 146); };
        // The hours of the axis under the curves.
        SurfaceEnregistreuse enregistreuse(QSize(2000, 2800), 300);
        imprimer(enregistreuse);
        QStringList textes;
        int segments = 0;
        for (const PrimitiveDessin& p : enregistreuse.Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
            segments += p.genre == PrimitiveDessin::Genre::Segment;
        }
        for (const char* h : {"13h", "00h", "12h"})
            EXPECT_TRUE(textes.contains(QString::fromLatin1(h))) << h << qPrintable(textes.join(u' '));
        EXPECT_GT(segments, 96 * 5);
        EXPECT_EQ(JourJulienSlot[0], natal);
        EXPECT_EQ(LongitudePoint[0], positions);

        // The drawing area by the sheet's orientation: the score grid lines run across its whole
        // width, 850 units on a landscape sheet, 765 on a portrait one.
        const auto largeurGrille = [&](int16_t orientation) {
            const auto avant = RequetesDessin::Services.OrientationImprimante;
            RequetesDessin::Services.OrientationImprimante = [orientation] { return orientation; };
            SurfaceEnregistreuse feuille(QSize(2000, 2800), 300);
            imprimer(feuille);
            RequetesDessin::Services.OrientationImprimante = avant;
            // The grid lines run level from the left edge to the right one, symmetric about 0.
            double largeur = 0;
            for (const PrimitiveDessin& p : feuille.Primitives())
                if (p.genre == PrimitiveDessin::Genre::Segment && p.debut.y() == p.fin.y() && p.debut.x() == -p.fin.x())
                    largeur = std::max(largeur, std::abs(p.fin.x() - p.debut.x()));
            return largeur;
        };
        EXPECT_NEAR(largeurGrille(2), 850, 0.01);
        EXPECT_NEAR(largeurGrille(1), 765, 0.01);

        // While the day is computed, the busy window "Window" moves its bar every hour (four
        // steps), from (1/24 x 80 + 10) % to 90 % of its width; then it closes.
        std::vector<double> barres;
        QStringList legendes;
        int fermetures = 0;
        const auto afficher = ServicesDialogues.AfficherAttente;
        const auto fermer = ServicesDialogues.FermerAttente;
        ServicesDialogues.AfficherAttente = [&](const QString& legende, const QString&, double f) {
            legendes << legende;
            barres.push_back(f);
        };
        ServicesDialogues.FermerAttente = [&] { ++fermetures; };
        const MA::CourbesForces jour = MA::CalculerCourbes();
        ServicesDialogues.AfficherAttente = afficher;
        ServicesDialogues.FermerAttente = fermer;
        EXPECT_EQ(legendes.removeDuplicates(), 23);
        EXPECT_EQ(legendes, QStringList{QStringLiteral("Fenêtre")});
        ASSERT_EQ(barres.size(), 24u);
        EXPECT_NEAR(barres.front(), (80.0 / 24 + 10) / 100, 1e-9);
        EXPECT_NEAR(barres.back(), 0.9, 1e-9);
        EXPECT_EQ(fermetures, 1);
        EXPECT_EQ(jour.moments.size(), 97u);

        // The steps: 12:30 UT to 12:30 UT the next day, 97 charts.
        const MA::CourbesForces c = MA::CalculerCourbes();
        ASSERT_EQ(c.moments.size(), 97u);
        EXPECT_NEAR(c.moments.front(), natal, 1e-6);
        EXPECT_NEAR(c.moments.back(), natal + 1, 1e-6);
        EXPECT_FALSE(c.ordreDebut.isEmpty());
        EXPECT_GT(c.haut, c.bas);
        EXPECT_EQ(JourJulienSlot[0], natal);

        // The equation of time of a year, one line a day, into the temporary folder.
        QFile::remove(DossierProgramme + QStringLiteral("EqTemps1.Txt"));
        QFile::remove(DossierTemp + QStringLiteral("EqTemps1.Txt"));
        {
            const Restaurer<int32_t> code(CodeDemarrage);
            CodeDemarrage = 506;
            const MA::CourbesForces annee = MA::CalculerCourbes();
            EXPECT_EQ(annee.moments.size(), 366u);
        }
        EXPECT_FALSE(QFile::exists(DossierProgramme + QStringLiteral("EqTemps1.Txt")));
        QFile f(DossierTemp + QStringLiteral("EqTemps1.Txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(lignes.size(), 366);
        EXPECT_EQ(JourJulienSlot[0], natal);

        // Stopped before its first step, the display draws nothing and still names its day.
        auto& libelle = TitresFenetreCarte.libelles[size_t(std::clamp<int>(NiveauCourant, 0, 2))];
        libelle.clear();
        FlagAbandon = true;
        MA::AfficherCourbes();
        FlagAbandon = false;
        EXPECT_TRUE(libelle.startsWith(QStringLiteral("du 15")) && libelle.contains(QStringLiteral(" au 16")))
            << qPrintable(libelle);
        EXPECT_EQ(JourJulienSlot[0], natal);
    });
}

}  // namespace essai_courbes_forces
