// The curves of the strengths over one day on the user's road: a natal chart (15 June 1990 12:30
// UT, Paris), "Evolution strengths / 1 day" from the menu: the chart is computed every 15 minutes
// over the day from its moment, a curve a point over a time axis in hours; the natal chart is given
// back; the test files of the start codes go to the temporary folder, not to the program folder.

#include "RechercheEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Forces.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/EtatDispatch.h"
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

        // The page printed again on a recording sheet: the hours of the axis under the curves.
        SurfaceEnregistreuse enregistreuse(QSize(2000, 2800), 300);
        {
            const Restaurer<SurfaceDessin*> imprimante(Surfaces.imprimante);
            const Restaurer<int16_t> mode(ModeAffichage);
            const Restaurer<float> rapport(RapportVertical[1]);
            Surfaces.imprimante = &enregistreuse;
            RapportVertical[1] = 1;
            ModeAffichage = 7;
            ServicesDispatch.DessinerFigure(146);
        }
        QStringList textes;
        int segments = 0;
        for (const PrimitiveDessin& p : enregistreuse.Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
            segments += p.genre == PrimitiveDessin::Genre::Segment;
        }
        for (const char* h : {"13h", "00h", "12h"}) EXPECT_TRUE(textes.contains(QString::fromLatin1(h))) << h << qPrintable(textes.join(u' '));
        EXPECT_GT(segments, 96 * 5);
        EXPECT_EQ(JourJulienSlot[0], natal);
        EXPECT_EQ(LongitudePoint[0], positions);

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
    });
}

}  // namespace essai_courbes_forces
