// The calculation commands of a script that take a chart line of their own: CA! loads it into the
// slot and computes the chart; CAD takes only its place and keeps the slot's moment. The line may
// be a fixed-column (QCK) line, whose date holds a comma. Reference moments: the civil dates
// given, converted to days from J2000.0 (2000-01-01 12:00 UT) by hand; Paris at 2°21'15" E,
// 48°52'12" N as the lines give them.

#include "outils_textes.h"
#include "common/OptionsVides.h"

#include "core/CartesSlots.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "texts/Abreviations.h"
#include "texts/EtatScript.h"
#include "texts/GenerationScript.h"
#include "texts/LecteurScript.h"

#include <cmath>

namespace essai_calcul_script_lignes {

namespace {

// Doe, John, 15 March 1950 at 2:30 PM, zone CET (one hour east), Paris.
const char* const kQck = "Doe, John              MAR 15, 195002:30:00 PM CET-01:00002E21'15 48N52'12 Paris,France";

class CalculScriptLignes : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        essai::ViderEtInstallerOptions();
        GestionShowTextes::InitAbreviations(1, true);
        SC2::ReinitialiserEtat();
        m_titre = ::Voisins.TitreCommandeDe;
        ::Voisins.TitreCommandeDe = [](int16_t c) { return c == 78; };
        m_jours = JourJulienSlot;
        m_decalages = DecalageUTSlot;
        m_heures = HeuresDecalageSlot;
        m_longitudes = LongitudeLieuSlot;
        m_latitudes = LatitudeLieuSlot;
        m_noms = NomSlot;
        SlotCourant = 0;
        CommandeCarte = 78;
        // The ephemeris files of the build tree in the program folder: the chart is computed.
        for (const char* nom : {"Pldat.dat", "EphLon.dat", "EphLonHT.dat", "EphLat.dat", "EphDis.dat"})
            QFile::copy(QStringLiteral(VELMOR_DATA_DIR) + QLatin1String(nom), DossierProgramme + QLatin1String(nom));
    }
    void TearDown() override
    {
        ::Voisins.TitreCommandeDe = m_titre;
        JourJulienSlot = m_jours;
        DecalageUTSlot = m_decalages;
        HeuresDecalageSlot = m_heures;
        LongitudeLieuSlot = m_longitudes;
        LatitudeLieuSlot = m_latitudes;
        NomSlot = m_noms;
        SC2::ReinitialiserEtat();
        CommandeCarte = CommandeCourante = 254;
        ModeAffichage = 14;
        essai::ViderOptions();
        DossiersTextes::TearDown();
    }
    static void Lancer(const QString& texte)
    {
        QString t = texte;
        t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        SC::LireScriptTexte(0, t, QStringLiteral("essai.INT"));
    }
    std::function<bool(int16_t)> m_titre;
    ParSlot<double> m_jours{};
    ParSlot<float> m_decalages{};
    ParSlot<int16_t> m_heures{};
    ParSlot<float> m_longitudes{}, m_latitudes{};
    ParSlot<QString> m_noms{};
};

TEST_F(CalculScriptLignes, AFixedColumnLineIsLoadedAsTheChartItStandsFor)
{
    Lancer(QStringLiteral("# CA!\nN\n") + QString::fromLatin1(kQck) + QStringLiteral("\n"));
    EXPECT_EQ(NomSlot[0], QStringLiteral("Doe"));
    // 14:30 at one hour east is 13:30 UT: 18188.9375 days before J2000.0.
    EXPECT_NEAR(JourJulienSlot[0], -18188.9375, 1e-4);
    EXPECT_NEAR(DecalageUTSlot[0], 1.0, 1e-5);
    EXPECT_TRUE(SC::CarteCalculeeScript);
    EXPECT_NEAR(LongitudeLieuSlot[0], 2 + 21 / 60.0 + 15 / 3600.0, 1e-3);
    EXPECT_NEAR(LatitudeLieuSlot[0], 48 + 52 / 60.0 + 12 / 3600.0, 1e-3);
}

// In the check of the templates (the keys listed in a table) the chart line a script loads is
// listed there, on a row of its own before its keys.
TEST_F(CalculScriptLignes, InATableTheChartLineLoadedIsListed)
{
    const QString ligne = QStringLiteral("Durand*Paul,1950031514.3000,002E2115.,48N5212,France,Paris,01E00.");
    ModeAffichage = 1;
    GestionGrille::InitColonnesTableau(3, 1, 0);
    GestionGrille::OuvrirTableau(QStringLiteral("Natal"));
    Lancer(QStringLiteral("# CA!\nN\n") + ligne + QStringLiteral("\n"));
    const TableauMemoire& t = GestionGrille::Memoire();
    QStringList cellules;
    for (size_t l = 0; l < t.lignes.size(); ++l)
        for (size_t c = 0; c < t.lignes[l].cellules.size(); ++c) cellules << t.Texte(l, c);
    EXPECT_TRUE(t.ligneEnCours.cellules.empty()) << "the row is ended";
    EXPECT_TRUE(cellules.contains(ligne)) << qPrintable(cellules.join(u'|'));
    ModeAffichage = 14;
}

TEST_F(CalculScriptLignes, CadTakesThePlaceAndKeepsTheMomentWithItsOffset)
{
    // The slot's chart: 4 July 1976 at 12:00 in New York, five hours west (17:00 UT).
    JourJulienSlot[0] = -8580.7916667;
    DecalageUTSlot[0] = -5;
    HeuresDecalageSlot[0] = -5;
    for (const char* ligne : {"Durand*Paul,1950031514.3000,002E2115.,48N5212,France,Paris,01E00.", kQck}) {
        SCOPED_TRACE(ligne);
        Lancer(QStringLiteral("# CAD\nN\n") + QString::fromLatin1(ligne) + QStringLiteral("\n"));
        EXPECT_NEAR(JourJulienSlot[0], -8580.7916667, 1e-6) << "the moment stays";
        EXPECT_FLOAT_EQ(DecalageUTSlot[0], -5.0f) << "with the offset it was entered under";
        EXPECT_EQ(HeuresDecalageSlot[0], -5);
        EXPECT_NEAR(LongitudeLieuSlot[0], 2 + 21 / 60.0 + 15 / 3600.0, 1e-3) << "the place of the line";
        JourJulienSlot[0] = -8580.7916667;
    }
    // A number instead of a line shifts the moment by that many days.
    Lancer(QStringLiteral("# CAD\nN\n1.5\n"));
    EXPECT_NEAR(JourJulienSlot[0], -8579.2916667, 1e-6);
}

}  // namespace

}  // namespace essai_calcul_script_lignes
