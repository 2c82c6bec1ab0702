// The statistics' settings read by the queries. Row 10 of the settings column turns the sectors so
// that a chosen point of the chart stands 15 degrees into the first sector: the rotation is 375
// degrees less the point's longitude in degrees (Sun at 100 degrees gives 275, Moon at 350.5 gives
// 24.5). Under the questionnaire switch a count of declinations is traced to Melvisco.Txt: a point
// at 90 degrees of longitude on the ecliptic has the obliquity as its declination (the mean
// obliquity of J2000.0, IAU 1976: 23°26'21.448" = 23.4392911°).

#include "outils_textes.h"
#include "common/OptionsVides.h"

#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "texts/Abreviations.h"
#include "texts/EtatScript.h"
#include "texts/RequetesScript.h"

namespace essai_requetes_statistiques {

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

class RequetesStatistiques : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        essai::ViderEtInstallerOptions();
        SC2::ReinitialiserEtat();
        m_longitudes = LongitudePoint;
        m_tropicales = LongitudeTropicalePoint;
        m_latitudes = LatitudePoint;
        m_obliquites = ObliquiteSlot;
        m_jours = JourJulienSlot;
        m_ligne = LigneCommande;
        GestionShowTextes::InitAbreviations(1, true);
        LongitudePoint[0][0] = 100 * kDeg;
        LongitudePoint[0][1] = 350.5 * kDeg;
        SlotCourant = 0;
    }
    void TearDown() override
    {
        LongitudePoint = m_longitudes;
        LongitudeTropicalePoint = m_tropicales;
        LatitudePoint = m_latitudes;
        ObliquiteSlot = m_obliquites;
        JourJulienSlot = m_jours;
        LigneCommande = m_ligne;
        SC2::ReinitialiserEtat();
        essai::ViderOptions();
        DossiersTextes::TearDown();
    }
    ParSlotPoint<double> m_longitudes{}, m_tropicales{}, m_latitudes{};
    ParSlot<double> m_obliquites{}, m_jours{};
    QString m_ligne;
};

TEST_F(RequetesStatistiques, TheRotationPutsThePointFifteenDegreesIntoTheFirstSector)
{
    struct Cas { const char* requete; double rotation; };
    const Cas cas[] = {{"@Y=10\u00CD00:", 275.0}, {"@Y=10\u00CD01:", 24.5}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.requete);
        EXPECT_EQ(SC2::EvaluerRequete(QString::fromUtf8(c.requete)), -1);
        EXPECT_NEAR(SC2::RotationSecteurs, c.rotation, 1e-9);
        EXPECT_EQ(SC2::TableCriteres.Lire(SC2::kColonneY, 10), c.rotation == 275.0 ? 0 : 1)
            << "the point kept in the cell";
    }
}

TEST_F(RequetesStatistiques, UnderTheQuestionnaireSwitchACountOfDeclinationsIsTracedInTheDocuments)
{
    constexpr double kObliquite = 23.4392911;
    ObliquiteSlot[0] = kObliquite * kDeg;
    JourJulienSlot[0] = -18188.9375;
    LongitudePoint[0][0] = LongitudeTropicalePoint[0][0] = 90 * kDeg;
    LatitudePoint[0][0] = 0;
    const QString chemin = DossierDocuments + QStringLiteral("Melvisco.Txt");
    // Kind 5 (declinations), factor 1, 36 sectors; the Sun counted against sector 1.
    const QString requete = QStringLiteral("@Y=01\u00CD05&@Y=04\u00CD01&@Y=02\u00CD36&@xSOL\u00B0001\u00B0:");
    LigneCommande = QStringLiteral("/X");
    SC2::EvaluerRequete(requete);
    EXPECT_FALSE(QFile::exists(chemin)) << "no trace without the switch";
    LigneCommande = QStringLiteral("/X FIERS");
    SC2::EvaluerRequete(requete);
    SC2::EvaluerRequete(requete);
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 2) << "one line a chart counted, appended";
    const QStringList champs = lignes[0].split(u'\t');
    ASSERT_EQ(champs.size(), 2) << qPrintable(lignes[0]);
    EXPECT_EQ(champs[0], QStringLiteral("-18188.9375"));
    EXPECT_NEAR(champs[1].toDouble(), kObliquite, 1e-6);
}

}  // namespace

}  // namespace essai_requetes_statistiques
