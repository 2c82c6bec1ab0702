// The Uranian positions table of a natal chart lists, after the Uranian points, the configurable
// points that stand for a local or geodetic angle once their place is set: a point without a place
// has no row. The table is the one the positions command writes (411), read as the user reads it.
// The chronocrators dialog's frame and buttons as the user reads them.

#include "TableauxEssai.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/Restaurer.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/EtatDessin.h"
#include "drawing/ZonesClic.h"
#include "core/CartesSlots.h"
#include "drawing/PointsSupplementaires.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "core/MiseEnForme.h"
#include "windows/FrmChronocrates.h"
#include "windows/FrmIndex.h"
#include "astro/PointsConfigurables.h"

#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QPushButton>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace essai_uranien_complements {

namespace {

// Degrees of a written angle such as "12°34'" or "1 Lio 23°45'".
double DegresEcrits(const QString& texte)
{
    static const QRegularExpression motif(QStringLiteral("(\\d+)\\s*°\\s*(\\d+)?'?"));
    const QRegularExpressionMatch m = motif.match(texte);
    if (!m.hasMatch()) return -1;
    return m.captured(1).toDouble() + m.captured(2).toDouble() / 60;
}

class UranienLieux : public TableauxListes {};

}  // namespace

TEST_F(UranienLieux, TheNatalPositionsTableListsTheLocalAnglePointsThatHaveAPlace)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<std::array<int16_t, 4>> lieux(LieuxPointsLocaux);
        const Restaurer<PointSupplementaire> garde(TablePointsSupplementaires[30 - 24]);
        // The place file's first line: Rome, 41°54' N, 12°30' E, the second local angle's place.
        const QString fichier = DossierDocuments + QStringLiteral("Velmor_Geo/World.geo");
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Geo"));
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Rome,41N5400,012E3000\r\n");
        f.close();
        PointSupplementaire& p = TablePointsSupplementaires[30 - 24];
        p.Type = 0;
        p.Code = 163;   // the local MC of the second place
        p.Defini = true;
        // The row's name: the local angle and its place.
        const QString nom = QStringLiteral("MC local 2: Rome");

        LieuxPointsLocaux = {100, 100, 100, 100};   // no place chosen
        Declencher(fenetre, 411);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(Ligne(*g, nom), -1) << qPrintable(Vider(*g));

        LieuxPointsLocaux = {100, 140, 100, 100};   // the first line of the place file
        Declencher(fenetre, 411);
        g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const int l = Ligne(*g, nom);
        ASSERT_GT(l, 0) << qPrintable(Vider(*g));
        EXPECT_EQ(CommandeFenetre, 78);
        // The MC of a sidereal time equal to the place's longitude on the sidereal clock
        // (12.5 x (1 - 0.98564724 / 360) degrees): tan MC = tan RAMC / cos obliquity (Meeus,
        // Astronomical Algorithms 14.2), with the obliquity of 1965 (23.443 degrees).
        const double kRad = 3.14159265358979323846 / 180, eps = 23.443 * kRad;
        const double ramc = 12.5 * (1 - 0.98564724 / 360) * kRad;
        const double attendu = std::fmod(std::atan2(std::sin(ramc), std::cos(ramc) * std::cos(eps)) / kRad + 360, 360);
        const QString ecrit = g->texte(size_t(l), 5);
        EXPECT_NEAR(DegresEcrits(ecrit), attendu, 0.05) << qPrintable(ecrit);
        // Folded on the 90-degree dial as the 360-degree value.
        EXPECT_NEAR(DegresEcrits(g->texte(size_t(l), 4)), std::fmod(attendu, 90), 0.05);

        QFile::remove(fichier);
    });
}

// The chronocrators dialog in French: the window's title, the method frame with its colon, the
// three methods and the two boxes of the places in the program's own words, OK as "OK, retour" and
// the cancel button.
TEST_F(UranienLieux, TheChronocratorsDialogReadsItsMethodFrameAndButtons)
{
    Demarrer(kJour, [](FrmPelwick&) {
        FrmChronocrates f(Ancien::ReglagesChronocrates::Lire());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Chronocrates"));
        const auto* cadre = f.findChild<QGroupBox*>(QStringLiteral("CadMethode"));
        ASSERT_NE(cadre, nullptr);
        EXPECT_EQ(cadre->title(), QStringLiteral("Méthode de calcul :"));
        const std::array<QString, 3> methodes{
            QStringLiteral("Junctin : Ordre planètes Soleil~Lune, Mercure à Saturne (cycle 129 ans)"),
            QStringLiteral("Maternus : Ordre planètes Soleil~Lune, Mercure à Saturne (cycle 128 ans)"),
            QStringLiteral("Valens : Soleil~Lune si dans lieux actifs, Ordre planètes depuis Ascendant")};
        for (size_t m = 0; m < 3; ++m) {
            const auto* b = f.findChild<QRadioButton*>(QStringLiteral("OptMethode%1").arg(m));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), methodes[m]);
        }
        const auto* maisons = f.findChild<QCheckBox*>(QStringLiteral("ChkMaisons"));
        const auto* neuvieme = f.findChild<QCheckBox*>(QStringLiteral("ChkNeuvieme"));
        ASSERT_NE(maisons, nullptr);
        ASSERT_NE(neuvieme, nullptr);
        EXPECT_EQ(maisons->text(),
                  QStringLiteral("Utiliser pour les 'lieux' le système de Maisons de la carte du ciel"));
        EXPECT_EQ(neuvieme->text(), QStringLiteral("La Maison IX est un lieu actif"));
        EXPECT_EQ(f.CmdOk->text(), QStringLiteral("OK, retour"));
        EXPECT_EQ(f.CmdAnnuler->text(), QStringLiteral("A&nnuler"));
    });
}

// The index dialog in French: the chronocrators' title, the frame named after the index command,
// the parts of the index and the three aspect choices in the program's own words.
TEST_F(UranienLieux, TheIndexDialogReadsItsPartsAndAspectChoices)
{
    Demarrer(kJour, [](FrmPelwick&) {
        FrmIndex f(Uranian::ReglagesIndex::Lire());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Chronocrates"));
        const auto* cadre = f.findChild<QGroupBox*>(QStringLiteral("CadMethode"));
        ASSERT_NE(cadre, nullptr);
        EXPECT_EQ(cadre->title(), QStringLiteral("Index planètes et maisons (aspects) :"));
        EXPECT_EQ(f.ChkIdxPla->text(), QStringLiteral("Afficher Planètes"));
        EXPECT_EQ(f.ChkIdxMai->text(), QStringLiteral("Afficher Maisons"));
        EXPECT_EQ(f.ChkIdxAsp[0]->text(), QStringLiteral("Afficher aspects en longitude"));
        EXPECT_TRUE(f.ChkIdxAsp[0]->font().underline());
        EXPECT_EQ(f.ChkIdxAsp[1]->text(), QStringLiteral("Afficher aspects en longitude et déclinaison"));
        EXPECT_EQ(f.ChkIdxAsp[2]->text(), QStringLiteral("Ne pas afficher les aspects"));
    });
}

// On the 90-degree dial of the solar-arc directions, the mouse over no item of the chart is told
// the solar arc and its complementary arc: the distance from the arc to the nearer end of its
// 22°30' step, marked "<" when the arc lies in the first half of the step (the way back to its
// start) and ">" in the second half (the way on to its end). Worked from the rule: 30°30' is
// 8°00' into its second step, 20°00' is 2°30' short of the first step's end, 56°15' stands at the
// middle of its third step (mark " ").
TEST_F(UranienLieux, TheSolarArcDialSaysTheComplementaryArcOfTheSolarArc)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> commande(CommandeCarte), type(TypeDessinCarte);
        const Restaurer<int16_t> zone(Visual::TypeZoneTrouvee), index(Visual::IndexZoneTrouvee);
        const Restaurer<double> arc(ArcDirectionUranien);
        CommandeCarte = 407;
        TypeDessinCarte = 13;
        Visual::TypeZoneTrouvee = Visual::ZoneAucune;
        Visual::IndexZoneTrouvee = -1;
        const struct {
            double arc;
            const char* texte;
        } cas[] = {
            {30.5, "Arc solaire : 030°30'00\" / Arc complémentaire : 008°00'00\"<"},
            {20.0, "Arc solaire : 020°00'00\" / Arc complémentaire : 002°30'00\">"},
            {56.25, "Arc solaire : 056°15'00\" / Arc complémentaire : 011°15'00\" "},
        };
        for (const auto& c : cas) {
            ArcDirectionUranien = c.arc * 3.14159265358979323846 / 180;
            EXPECT_EQ(Visual::GetTexteZone(true, false).Texte.toStdString(), c.texte) << c.arc;
        }
    });
}

}  // namespace essai_uranien_complements
