// The moments of a solar and a lunar return as the compact dialog of their tile proposes them, against
// computations that share nothing with the program. Natal chart: Torino, 1975 May 12, 06:40 at UT+1
// (05:40 UT), 45N04'14 7E41'13; the second chart's date 2026 March 1 and 2026 May 1.
//
// Sun: the moment its apparent ecliptic longitude of date comes back to its natal value, computed with
// ERFA 2.0 (the IAU's standard routines: eraEpv00 for the Earth, the Sun taken at the light time, eraAb
// for the aberration, eraEqec06 to the ecliptic of date, eraNut06a for the nutation; the program
// tests/e2e/references_retours_erfa.c) with delta T 45.83 s in May 1975 (the published yearly values
// 45.48 s for 1975.0 and 46.46 s for 1976.0, read linearly) and 69.15 s in May 2026 (TT - UTC =
// 69.184 s, TAI - UTC being 37 s, and UT1 - UTC a few hundredths of a second): natal Sun 50.8938278
// degrees, return 2026 May 11 14:01:31.7 UT = JD 2461172.084394. The Sun moves 1" in 24 s: 6 s is a
// quarter of an arc second. (astronomy-engine 2.1.19 gives 14:02:12.7 UT: its delta T for 2026 is
// 75.3 s, and its own series place the Sun 0.8" higher in 1975 and 1.2" lower in 2026 than eraEpv00
// does, both in the mean equator of J2000; it is no reference at this precision.)
//
// Moon: the moment its ecliptic longitude of date comes back to its natal value, with
// astronomy-engine 2.1.19 (EclipticGeoMoon, tests/e2e/references_retours_lune.mjs) at the same delta T:
// natal Moon 62.12893 degrees, return 2026 May 17 05:44:10.9 UT = JD 2461177.739015. ERFA's own Moon
// (eraMoon98, the truncated series of the Astronomical Algorithms) gives 05:44:12.0. Both series are
// good to a few arc seconds only, 5.5" being 10 s of the Moon's motion.
#include "ProgrammeEssai.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/Ressources.h"
#include "panels/forms/BoutonPanneau.h"
#include "panels/forms/FenetresPanneaux.h"
#include "panels/forms/FrmPostMetro1.h"
#include "panels/PostMetro.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <string>

namespace essai_retours_moments {

using namespace Metro;

namespace {

constexpr char kTorino[] = "Torino*Marco,1975051206.40,7E4113,45N0414,ITALIA,Torino,1E0000,M.,,,,";
constexpr double kSeconde = 1.0 / 86400;

struct Retour {
    const char* nom;
    int16_t commande;
    int titre;              // the tile's caption (text number)
    double jourSecond;      // the second chart's date, Julian day
    double attendu;         // the reference moment, Julian day UT
    double tolerance;       // seconds
    const char* date;       // the date and time the dialog's line shows
};

class RetoursMoments : public ProgrammeEssai, public ::testing::WithParamInterface<Retour> {
protected:
    static BoutonPanneau* Tuile(const std::vector<BoutonPanneau*>& boutons, int16_t commande)
    {
        for (BoutonPanneau* b : boutons)
            if (b->commande == commande && b->isVisible()) return b;
        return nullptr;
    }
};

}  // namespace

TEST_P(RetoursMoments, TheTileDialogProposesTheReturnAtTheMomentOfAnIndependentComputation)
{
    const Retour& r = GetParam();
    double propose = 0;
    QString libelle;
    bool vu = false;
    Executer([&](FrmPelwick&) {
        bool mauvaise = false;
        SA::ChargerLigneCarte(true, 0, QString::fromLatin1(kTorino), mauvaise);
        ASSERT_FALSE(mauvaise);
        // 05:40 UT (1975 May 12.0 is JD 2442544.5, Astronomical Algorithms ch. 7).
        ASSERT_NEAR(JourJulienSlot[0], 2442544.5 + (5 + 40 / 60.0) / 24 - 2451545.0, kSeconde);
        JourJulienSlot[1] = r.jourSecond - 2451545.0;
        CalendrierSlot[1] = 0;
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        if (!Tuile(ecran->CmdMetro, r.commande)) ecran->AjouterCommande(r.commande, Ressources::Texte(r.titre), 0);
        BoutonPanneau* tuile = Tuile(ecran->CmdMetro, r.commande);
        ASSERT_NE(tuile, nullptr);
        Veilleur veilleur({{QStringLiteral("FrmPostMetro1"), [&](QWidget* w) {
                                auto* d = static_cast<FrmPostMetro1*>(w);
                                vu = true;
                                propose = DateProposeeDialogue;
                                if (d->LibRetour) libelle = d->LibRetour->text();
                                d->reject();
                            }}});
        const QPoint centre(tuile->width() / 2, tuile->height() / 2);
        QTest::mousePress(tuile, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, centre);
        QTest::mouseRelease(tuile, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, centre);
        for (int i = 0; i < 1500 && !vu; ++i) QTest::qWait(10);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
    });
    ASSERT_TRUE(vu);
    EXPECT_NEAR((propose + 2451545.0 - r.attendu) * 86400, 0, r.tolerance) << libelle.toStdString();
    EXPECT_TRUE(libelle.contains(QString::fromUtf8(r.date))) << libelle.toStdString();
}

INSTANTIATE_TEST_SUITE_P(SoleilEtLune, RetoursMoments,
                         ::testing::Values(Retour{"Solaire", 83, 1122, 2461100.5, 2461172.084394, 6,
                                                  " : 11.Mai.2026 14h 01m"},
                                           Retour{"Lunaire", 86, 1127, 2461161.5, 2461177.739015, 10,
                                                  " : 17.Mai.2026 05h 44m"}),
                         [](const ::testing::TestParamInfo<Retour>& i) { return std::string(i.param.nom); });

}  // namespace essai_retours_moments
