// The septenary diagram on the user's road: a natal chart (15 June 1990, 12:30 UT, Paris), then
// "Diagramme du septénaire" from the menu with the ages on the chart and the table of dates: the
// crossings of the path from ring to ring stand in the window's point list and in the table at
// the ages that references_septenaire.mjs computes from the astronomy-engine 2.1.19 positions by
// its own geometry; printing the diagram again writes the ages and leaves the chart as it was.

#include "RechercheEssai.h"
#include "ImpressionEnregistree.h"
#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "drawing/FichierListePoints.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/ZonesClic.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/EtatDispatch.h"
#include "speciaux/DiagrammeSeptenaire.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace essai_septenaire_diagramme {

namespace {

using SeptenaireDiagramme = ProgrammeEssai;

struct Attendu {
    char genre;   // C ring, Z sign boundary
    int j, k;
    double age;
};
// node references_septenaire.mjs (astronomy-engine 2.1.19): the crossings of the fixture chart.
const Attendu kCroisements[] = {
    {'C', 1, 1, 2.1710},  {'Z', 1, 0, 0.6142},  {'Z', 1, 1, 1.7757},  {'Z', 1, 2, 3.4619},  {'Z', 2, 2, 6.7816},
    {'Z', 3, 2, 15.9266}, {'C', 4, 4, 26.2320}, {'Z', 4, 1, 25.7277}, {'Z', 4, 2, 23.1795}, {'C', 5, 4, 30.9679},
    {'C', 5, 4, 39.6322}, {'C', 5, 5, 42.6000}, {'Z', 5, 1, 31.7901}, {'Z', 5, 2, 36.0533}, {'Z', 5, 3, 40.8249},
    {'C', 6, 1, 51.7521}, {'C', 6, 1, 56.9079}, {'C', 6, 2, 50.3829}, {'C', 6, 2, 58.2770}, {'C', 6, 3, 49.0303},
    {'C', 6, 3, 59.6296}, {'C', 6, 4, 47.6842}, {'C', 6, 4, 60.9758}, {'C', 6, 5, 46.3412}, {'C', 6, 5, 62.3188},
    {'C', 6, 6, 63.6600}, {'Z', 6, 0, 54.5910}, {'Z', 6, 1, 54.2081}, {'Z', 6, 2, 53.7407}, {'Z', 6, 3, 52.4090},
    {'Z', 6, 10, 58.4438}, {'Z', 6, 11, 55.1809},
};
// The planets of rings 1..7 and the signs, as the French tables name them.
const char* const kPlanetes[] = {"Lune", "Mercure", "Vénus", "Soleil", "Mars", "Jupiter", "Saturne"};
const char* const kSignes[] = {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge",
                               "Balance", "Scorpion", "Sagittaire", "Capricorne", "Verseau", "Poissons"};

QString NomAttendu(const Attendu& a)
{
    const QString j = QString::fromUtf8(kPlanetes[a.j - 1]);
    if (a.genre == 'Z') return j + u' ' + QString::fromUtf8(kSignes[a.k]);
    return j + QStringLiteral(" (") + QString::fromUtf8(kPlanetes[a.k - 1]) + u')';
}

}  // namespace

TEST_F(SeptenaireDiagramme, TheCrossingAgesOfANatalChartInTheListTheTableAndThePrint)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        OptInt[238] = 1;
        OptInt[228] = 1;
        const auto longitudes = LongitudePoint[0];
        const double natal = JourJulienSlot[0];
        Veilleur veilleur(OkParametresCarte());
        QAction* action = ActionCommande(fenetre.menuBar(), 458);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));

        // The point list: the seven planets at the ages of their rings, then every crossing.
        const auto records =
            FichierListePoints::LireRecords(FichierListePoints::NomFichierListe(false, 2, 0, false));
        ASSERT_EQ(records.size(), 7u + std::size(kCroisements));
        for (const Attendu& a : kCroisements) {
            const QString nom = NomAttendu(a);
            const auto r = std::find_if(records.begin(), records.end(), [&](const auto& p) {
                return FichierListePoints::NomLisible(p) == nom && std::abs(p.Valeur1 - a.age) < 0.01;
            });
            EXPECT_NE(r, records.end()) << qPrintable(nom) << " " << a.age;
            if (r != records.end()) { EXPECT_EQ(r->TypePoint, -20); }
        }
        for (size_t i = 1; i < records.size(); ++i) EXPECT_LE(records[i - 1].Valeur1, records[i].Valeur1);

        // The table of dates: one row an entry, youngest first; the Moon at 0 on the birth day.
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const QString vue = Vider(*g, 3);
        const int lune = Ligne(*g, QStringLiteral("Lune"));
        ASSERT_GE(lune, 0) << vue.toStdString();
        EXPECT_TRUE(g->texte(size_t(lune), 2).contains(QStringLiteral("1990"))) << vue.toStdString();
        EXPECT_TRUE(g->texte(size_t(lune), 2).contains(QStringLiteral("15"))) << vue.toStdString();
        for (const Attendu& a : kCroisements)
            EXPECT_GE(Ligne(*g, NomAttendu(a)), 0) << qPrintable(NomAttendu(a)) << vue.toStdString();
        // Saturn's ring begins at 65: the date is in 2055.
        const int saturne = Ligne(*g, QStringLiteral("Saturne"));
        ASSERT_GE(saturne, 0);
        EXPECT_TRUE(g->texte(size_t(saturne), 2).contains(QStringLiteral("2055"))) << vue.toStdString();

        // Listed again (the table of dates redisplayed): the same rows.
        const QString lignes = vue;
        ASSERT_TRUE(ServicesDispatch.GenererTableau);
        ServicesDispatch.GenererTableau(270);
        QApplication::processEvents();
        const GrilleTableau* h = GrilleCourante();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(Vider(*h, 3), lignes);
        EXPECT_EQ(CommandeCarte, 458);

        // Printed again: the ring ages are written, the chart and its moment are as they were.
        SurfaceEnregistreuse enregistreuse(QSize(2000, 2800), 300);
        essai::ImprimerFigure(enregistreuse, 458);
        // The enlarged view keeps a point list of its own.
        {
            SurfaceEnregistreuse agrandie(QSize(1600, 1600), 96);
            const Restaurer<SurfaceDessin*> vue(Surfaces.agrandie);
            const Restaurer<int16_t> mode(ModeAffichage);
            Surfaces.agrandie = &agrandie;
            ModeAffichage = -1;
            ServicesDispatch.DessinerFigure(458);
            EXPECT_FALSE(agrandie.Primitives().empty());
            EXPECT_EQ(FichierListePoints::LireRecords(FichierListePoints::NomFichierListe(false, 2, 0, true)).size(),
                      records.size());
        }
        QStringList textes;
        for (const PrimitiveDessin& p : enregistreuse.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
        for (const char* age : {"0", "4", "14", "21", "28", "45", "65"})
            EXPECT_TRUE(textes.contains(QLatin1String(age))) << age << qPrintable(textes.join(u' '));
        // The mean of Uranus, Neptune and Pluto outside the rings, with its longitude: the circular
        // mean of 278.1631, 283.7163 and 225.4018 (references_arbre.mjs) is 263.1104, 23°07 in
        // Sagittarius.
        EXPECT_TRUE(textes.contains(QStringLiteral("23°07"))) << qPrintable(textes.join(u' '));
        EXPECT_EQ(JourJulienSlot[0], natal);
        for (size_t p = 0; p < 10; ++p) EXPECT_NEAR(LongitudePoint[0][p], longitudes[p], 1e-9) << p;
        // The mouse's outer points are the diagram's.
        ASSERT_TRUE(Visual::ServicesZones.PointsExterieursSeptenaire);
        EXPECT_EQ(Visual::ServicesZones.PointsExterieursSeptenaire(), Sebrin::PointsExterieurs());
        EXPECT_GE(Sebrin::PointsExterieurs()[1], 0);
    });
}

}  // namespace essai_septenaire_diagramme
