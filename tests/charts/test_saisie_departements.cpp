// France divided into its departments on the entry forms (full atlas): the region choice of
// France lists the departments, a town is searched in its department, the place field of the
// chart line names the department and reads back, the summer time of a department is France's,
// and the chart lines written before the division still load and save their place unchanged.

#include "outils_saisie.h"

#include "charts/LigneCarte.h"
#include "charts/EtatCartes.h"
#include "charts/SaisieNiveaux.h"

namespace essai_saisie_departements {

namespace {

using SaisieDepartementsTest = SaisieChoixTest;

TEST_F(SaisieDepartementsTest, TheRegionChoiceOfFranceListsItsDepartments)
{
    Debuter(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    Niv(0).Pays.clear();
    Niv(0).Zone.clear();
    reponses << QStringLiteral("FRANCE >>") << QStringLiteral("FRANCE 2A");
    Saisie::CliquerPays(0);
    ASSERT_EQ(demandes.size(), 2u);
    // The country list offers France as a divided country.
    EXPECT_TRUE(demandes[0].elements.contains(QStringLiteral("FRANCE >>")));
    EXPECT_FALSE(demandes[0].elements.contains(QStringLiteral("FRANCE")));
    // Its zone list, under the department caption: France as a whole, then the 96 departments by
    // their codes (01 to 95, Corse-du-Sud 2A in the place of 20, Haute-Corse 2B last).
    EXPECT_EQ(Niv(0).LegendeZone, QString::fromUtf8("Départ...."));
    EXPECT_EQ(demandes[1].legende, QString::fromUtf8("Départ."));
    QStringList attendus{QStringLiteral("FRANCE")};
    for (int d = 1; d <= 95; ++d) {
        const QString code = d == 20 ? QStringLiteral("2A") : QStringLiteral("%1").arg(d, 2, 10, QChar(u'0'));
        attendus << QStringLiteral("FRANCE ") + code;
    }
    attendus << QStringLiteral("FRANCE 2B");
    EXPECT_EQ(demandes[1].elements, attendus);
    EXPECT_EQ(Niv(0).Pays, QStringLiteral("FRANCE"));
    EXPECT_EQ(Niv(0).Zone, QStringLiteral("FRANCE 2A"));
    // The chooser's own search finds the departments by their codes.
    EXPECT_EQ(demandes[1].rechercher(3, QStringLiteral("2b")), QStringList{QStringLiteral("FRANCE 2B")});
}

TEST_F(SaisieDepartementsTest, ATownOfADepartmentIsSearchedThereAndItsPlaceReadsBack)
{
    Debuter(1, true);
    Saisie::ChangerTexteNom(0, QStringLiteral("Dupont"), false);
    Taper(0, "14", "7", "1990", "12", "00");
    Niv(0).Pays = QStringLiteral("FRANCE");
    Ville(0, QStringLiteral("FRANCE 69"), QStringLiteral("Lyon"));
    // The town list holds the towns of the Rhône only.
    ASSERT_FALSE(titresListes.isEmpty());
    EXPECT_EQ(titresListes.last(), QStringLiteral("Villes FRANCE 69"));
    EXPECT_TRUE(Niv(0).TagLat.startsWith(QStringLiteral("45N44"))) << Niv(0).TagLat.toStdString();
    EXPECT_TRUE(Niv(0).TagLon.startsWith(QStringLiteral("4E50"))) << Niv(0).TagLon.toStdString();
    // French legal time in July 1990: summer time, UT + 2 h (IANA time-zone database,
    // Europe/Paris; summer time from 25 March to 30 September 1990).
    EXPECT_EQ(Niv(0).TagDUT, QStringLiteral("2E0000")) << Messages(0).toStdString();
    ASSERT_TRUE(S0A::ValiderSaisie(0)) << Messages(0).toStdString();
    const QString ligne = LignesCartesNiveaux[0];
    EXPECT_EQ(LigneCarte::Champ(ligne, 5), QStringLiteral("FRANCE #69"));
    EXPECT_EQ(LigneCarte::Champ(ligne, 6), QStringLiteral("Lyon"));
    EXPECT_NEAR(LatitudeLieuSlot[0], 45.748, 0.01);
    EXPECT_NEAR(LongitudeLieuSlot[0], 4.847, 0.01);
    EXPECT_NEAR(DecalageUTSlot[0], 2.0, 1e-5);

    // The place field read back gives France and its department, which the atlas finds.
    QString pays, zone;
    S0A::SeparerPaysZone(LigneCarte::Champ(ligne, 5), pays, zone);
    EXPECT_EQ(pays, QStringLiteral("FRANCE"));
    EXPECT_EQ(zone, QStringLiteral("FRANCE 69"));
    QString noms;
    S0A::ChercherPaysRegion(zone, noms);
    EXPECT_EQ(CodePaysAtlas[0], 9369);
}

TEST_F(SaisieDepartementsTest, ATownChosenUnderFranceTakesItsDepartment)
{
    Debuter(1);
    Saisie::ChangerTexteNom(0, QStringLiteral("Martin"), false);
    Taper(0, "15", "1", "1990", "10", "00");
    Ville(0, QStringLiteral("France"), QStringLiteral("Brest"));
    // The list of all French towns names the department of each; the choice sets the zone.
    EXPECT_EQ(Niv(0).Zone, QStringLiteral("FRANCE 29"));
    EXPECT_TRUE(Niv(0).TagLat.startsWith(QStringLiteral("48N23"))) << Niv(0).TagLat.toStdString();
    // Winter: UT + 1 h.
    EXPECT_EQ(Niv(0).TagDUT, QStringLiteral("1E0000")) << Messages(0).toStdString();
    ASSERT_TRUE(S0A::ValiderSaisie(0)) << Messages(0).toStdString();
    EXPECT_EQ(LigneCarte::Champ(LignesCartesNiveaux[0], 5), QStringLiteral("FRANCE 29"));
    EXPECT_EQ(LigneCarte::Champ(LignesCartesNiveaux[0], 6), QStringLiteral("Brest"));
}

TEST_F(SaisieDepartementsTest, ChartLinesWrittenBeforeTheDivisionLoadAndSaveTheirPlaceUnchanged)
{
    const struct {
        const char* ligne;
        const char* pays;
        const char* zone;
        const char* lieu;   // the place field written back
    } cas[] = {
        {"Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,", "France",
         "France Ile-de-France", "France #Ile-de-France"},
        // France alone is written as the divided country it is with the full atlas, with an empty
        // region, which reads back as France.
        {"Durand*Anne,1965031514.30,002E2100,48N5200,France,Paris,01E00,F,,,,", "France", "FRANCE", "France #"},
        {"Lenoir*Paul,1965031514.30,002E2100,48N5200,FRANCE,Paris,1E00,M,,,,", "France", "FRANCE", "France #"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        Debuter(1);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        const QString ligne = QString::fromLatin1(c.ligne);
        LigneCarteCourante = ligne;
        Messages::Enregistreur boites(Messages::Reponse::Non);
        ASSERT_TRUE(S0A::AfficherLigneCarteForm(false, -1));
        // Paris in March 1965: the stored offset is the automatic one, no question is asked.
        EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'\n').toStdString();
        EXPECT_EQ(Niv(0).Ville, QStringLiteral("Paris"));
        EXPECT_EQ(Niv(0).Pays, QString::fromLatin1(c.pays));
        EXPECT_EQ(Niv(0).Zone, QString::fromLatin1(c.zone));
        EXPECT_EQ(Niv(0).TagLat, QStringLiteral("48N5200"));
        EXPECT_EQ(Niv(0).TagLon, QStringLiteral("002E2100"));
        EXPECT_EQ(Niv(0).TagDUT, QStringLiteral("1E0000"));
        ASSERT_TRUE(S0A::ValiderSaisie(0)) << Messages(0).toStdString();
        const QString ecrite = LignesCartesNiveaux[0];
        for (int champ : {1, 3, 4, 6})
            EXPECT_EQ(LigneCarte::Champ(ecrite, champ), LigneCarte::Champ(ligne, champ)) << "field " << champ;
        EXPECT_EQ(LigneCarte::Champ(ecrite, 5), QString::fromLatin1(c.lieu));
        QString pays, zone;
        S0A::SeparerPaysZone(LigneCarte::Champ(ecrite, 5), pays, zone);
        EXPECT_EQ(Atlas::Cle(pays), QStringLiteral("FRANCE"));
        EXPECT_NEAR(LatitudeLieuSlot[0], 48.8667, 1e-3);
        EXPECT_NEAR(LongitudeLieuSlot[0], 2.35, 1e-3);
        EXPECT_NEAR(DecalageUTSlot[0], 1.0, 1e-5);
    }
}

TEST_F(SaisieDepartementsTest, TheTownButtonOfAnOlderRegionOfFranceOffersTheTownsOfFrance)
{
    Debuter(1);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    LigneCarteCourante =
        QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");
    Messages::Enregistreur boites(Messages::Reponse::Non);
    ASSERT_TRUE(S0A::AfficherLigneCarteForm(false, -1));
    ASSERT_EQ(Niv(0).Zone, QStringLiteral("France Ile-de-France"));
    // The region names no department: the town button lists the towns of all France, and the
    // town taken brings its department.
    Ville(0, Niv(0).Zone, QStringLiteral("Paris"));
    ASSERT_FALSE(titresListes.isEmpty()) << Messages(0).toStdString();
    EXPECT_EQ(Niv(0).Zone, QStringLiteral("FRANCE 75"));
    EXPECT_EQ(Niv(0).Ville, QStringLiteral("Paris"));
    // GeoNames: Paris 48.85341 N, 2.3488 E.
    EXPECT_TRUE(Niv(0).TagLat.startsWith(QStringLiteral("48N51"))) << Niv(0).TagLat.toStdString();
    EXPECT_TRUE(Niv(0).TagLon.startsWith(QStringLiteral("2E20"))) << Niv(0).TagLon.toStdString();
}

}  // namespace

}  // namespace essai_saisie_departements
