// A chart line put into an entry level field by field, the chart browser bar of a level, and the
// recent lists of the file settings with their pop-up menus.

#include "common/ImpressionQt.h"
#include "outils_saisie.h"

#include "charts/DialoguesFichiers.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/StylesSaisie.h"
#include "charts/LigneCarte.h"
#include "options/JeuxOptions.h"

#include <QFile>

namespace essai_saisie_lignes {

namespace {

class SaisieLignesTest : public SaisiePremierNiveauTest {
protected:
    // A chart file of the temporary folder holding `lignes`.
    QString Fichier(const QString& nom, const QStringList& lignes)
    {
        const QString chemin = dossier.path() + u'/' + nom;
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lignes.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        return chemin;
    }
};

TEST_F(SaisieLignesTest, DateFieldFillsTheBoxesAroundItsPoint)
{
    struct Cas {
        const char* champ;
        bool sansPoint, dateSeule, secondes;
        bool ok;
        std::array<const char*, 6> boites;   // day, month, year, hour, minute, second
        bool julien;
    };
    const Cas cas[] = {
        {"1965031514.30", false, false, false, true, {"15", "03", "1965", "14", "30", "0"}, false},
        {"1965031514.3045", false, false, true, true, {"15", "03", "1965", "14", "30", "45"}, false},
        {"1965031514.30", false, true, false, true, {"", "03", "1965", "", "", ""}, false},
        {"19650315", true, false, false, true, {"15", "03", "1965", "", "", "0"}, false},
        {"-0044031512.00", false, false, false, true, {"15", "03", "-0044", "12", "00", "0"}, false},
        {"1582100412.00J", false, false, false, true, {"04", "10", "1582", "12", "00", "0"}, true},
        // No year before the month: the boxes around the point are still filled.
        {"031514.30", false, false, false, true, {"15", "03", "", "14", "30", "0"}, false},
        {"31514.30", false, false, false, false, {"", "", "", "", "", ""}, false},
        {"12.30", false, false, false, false, {"", "", "", "", "", ""}, false},
        {"19650315", false, false, false, false, {"", "", "", "", "", ""}, false},
        {"", false, false, false, false, {"", "", "", "", "", ""}, false},
    };
    int bips = 0;
    servicesEntree.Bip = [&bips] { ++bips; };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        Niv(0).Dates = {};
        Niv(0).Julien = false;
        NiveauxSaisie.Niveaux[0].Seconde = c.secondes ? -1 : 0;
        const int avant = bips;
        EXPECT_EQ(S0A::RemplirChampsDepuisLigne(c.sansPoint, c.dateSeule, 0, QString::fromLatin1(c.champ)), c.ok);
        EXPECT_EQ(bips - avant, c.ok ? 0 : 1);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(Niv(0).Dates[size_t(k)], QString::fromLatin1(c.boites[size_t(k)])) << k;
        EXPECT_EQ(Niv(0).Julien, c.julien);
    }
}

TEST_F(SaisieLignesTest, CoordinateFieldsKeepTheirTextAsTagAndShowItInWords)
{
    struct Cas {
        int16_t selecteur;
        const char* champ;
        const char* tag;
        const char* legende;
        bool villeAuto, heures;
    };
    const Cas cas[] = {
        // Seconds that are not digits show as none (the whole field is still the tag).
        {1, "002E21a0", "002E21A0", "2° 21' 00 E", true, false},
        {2, "48N52x", "48N52X", "48° 52' 00 N", true, false},
        {1, "002E2014", "002E2014", "2° 20' 14 E", true, false},
        {1, "002E2014.", "002E2014", "2° 20' 14 E", false, false},
        {1, "073W5900", "073W5900", "73° 59' 00 W", true, false},
        {1, "0E0921h", "0E0921h", "0h 09m 21 E", true, true},
        {2, "48N5130", "48N5130", "48° 51' 30 N", true, false},
        {2, "33S52", "33S52", "33° 52' 00 S", true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        Niv(0).VilleAuto = true;
        Niv(0).EnHeures = false;
        ASSERT_TRUE(S0A::RemplirChampsDepuisLigne(false, false, c.selecteur, QString::fromLatin1(c.champ)));
        const bool lon = c.selecteur == 1;
        EXPECT_EQ(lon ? Niv(0).TagLon : Niv(0).TagLat, QString::fromLatin1(c.tag));
        EXPECT_EQ(lon ? Niv(0).LegendeLon : Niv(0).LegendeLat, QString::fromUtf8(c.legende));
        EXPECT_EQ(Niv(0).VilleAuto, c.villeAuto);
        EXPECT_EQ(Niv(0).EnHeures, c.heures);
    }
    EXPECT_EQ(Niv(0).InfoBulleLat, QStringLiteral("Latitude : 33° 52' 00 Sud (En degrés)"));
    // The tags read back as the form's coordinates.
    S0A::LireCoordonneesForm();
    EXPECT_NEAR(LatitudeSaisie, -(33 + 52 / 60.0), 1e-6);
    EXPECT_NEAR(LongitudeSaisie, (9 / 60.0 + 21 / 3600.0) * 15, 1e-3);
}

TEST_F(SaisieLignesTest, OffsetFieldSetsTheKindAndTheAutomaticBox)
{
    struct Cas {
        const char* champ;
        bool simplifiee;
        bool auto_;
        const char* genre;
        float decalage;
        const char* tagHeure;
    };
    const Cas cas[] = {
        {"1E0000", false, true, "", 1.0f, "0"},       {"01E00%01E00", false, false, "%", 1.0f, "0"},
        {"UTNH", false, false, "UT", 0.0f, "1"},      {"5.5", false, false, ".", 5.5f, "0"},
        {"5W3000", false, true, "", -5.5f, "0"},      {"NH", false, false, "NH", 0.0f, "1"},
        {"NH", true, true, "NH", 0.0f, "1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + (c.simplifiee ? " simplified" : ""));
        SaisieSimplifiee = c.simplifiee;
        Niv(0).Dates = {QStringLiteral("15"), QStringLiteral("03"), QStringLiteral("1965"), QStringLiteral("14"),
                        QStringLiteral("30"), QStringLiteral("00")};
        ASSERT_TRUE(S0A::RemplirChampsDepuisLigne(false, false, 5, QString::fromLatin1(c.champ)));
        EXPECT_EQ(Niv(0).DecalageAuto, c.auto_);
        EXPECT_EQ(Niv(0).TagDecalageAuto, QString::fromLatin1(c.genre));
        EXPECT_NEAR(DecalageSaisie, c.decalage, 1e-4);
        EXPECT_EQ(Niv(0).TagHeure, QString::fromLatin1(c.tagHeure));
        EXPECT_EQ(Niv(0).Dates[3].isEmpty(), QString::fromLatin1(c.tagHeure) == QLatin1String("1"));
    }
    SaisieSimplifiee = false;
    S0A::RemplirChampsDepuisLigne(false, false, 5, QStringLiteral("01E00%01E00"));
    EXPECT_EQ(HeuresDecalageSlot[0], 1);
    EXPECT_EQ(Niv(0).LegendeBoutonDUT, QStringLiteral("Saisir Hr Eté"));
}

TEST_F(SaisieLignesTest, SexFreeFieldsAndNotes)
{
    const struct {
        const char* champ;
        int16_t sexe;
    } sexes[] = {{"m.", 0}, {"F", 1}, {"", 2}, {"?", 2}, {"x", 2}};
    for (const auto& s : sexes) {
        S0A::RemplirChampsDepuisLigne(false, false, 6, QString::fromLatin1(s.champ));
        EXPECT_EQ(Niv(0).Sexe, s.sexe) << s.champ;
    }
    S0A::RemplirChampsDepuisLigne(false, false, 8, QStringLiteral(" AB "));
    EXPECT_EQ(Niv(0).Codes[1], QStringLiteral("AB"));
    S0A::RemplirChampsDepuisLigne(false, false, 10, QStringLiteral("ligne 1¤¤ligne 2"));
    EXPECT_EQ(Niv(0).Informations, QStringLiteral("ligne 1\nligne 2"));
}

TEST_F(SaisieLignesTest, DateBoxesFormattedWithTwoDigits)
{
    Niv(0).Dates = {QStringLiteral("5"),   QString(),          QStringLiteral("1965"), QStringLiteral("-44"),
                    QStringLiteral("7.6"), QStringLiteral("x")};
    const char* attendus[] = {"05", "00", "1965", "-44", "08", "00"};
    for (int16_t k = 0; k < 6; ++k) EXPECT_EQ(S0A::ChampDateFormate(k), QString::fromLatin1(attendus[k])) << k;
    // A year from a damaged line far beyond 32 bits keeps the bound it saturates at, sign and all.
    Niv(0).Dates[2] = QStringLiteral("-4E50");
    EXPECT_EQ(S0A::ChampDateFormate(2), QStringLiteral("-2147483648"));
    Niv(0).Dates[2] = QStringLiteral("4E50");
    EXPECT_EQ(S0A::ChampDateFormate(2), QStringLiteral("2147483647"));
}

TEST_F(SaisieLignesTest, AWholeChartLineFillsTheLevelAndABrokenOneChangesNothing)
{
    LigneCarteCourante = QStringLiteral(
        "Dupont*Jean,1965031514.30,004E2100,50N5000,BELGIQUE,Bruxelles,1E00,M,A1,B2,C3,notes, avec virgule");
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    ASSERT_TRUE(S0A::AfficherLigneCarteForm(false, 4));
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Dupont"));
    EXPECT_EQ(Niv(0).Prenom, QStringLiteral("Jean"));
    EXPECT_EQ(Niv(0).Ville, QStringLiteral("Bruxelles"));
    EXPECT_EQ(Niv(0).Dates[2], QStringLiteral("1965"));
    EXPECT_EQ(Niv(0).TagLat, QStringLiteral("50N5000"));
    EXPECT_EQ(Niv(0).Sexe, 0);
    EXPECT_EQ(Niv(0).Codes[2], QStringLiteral("C3"));
    EXPECT_EQ(Niv(0).Informations, QStringLiteral("notes, avec virgule"));
    EXPECT_EQ(Niv(0).NumeroCarte, 4);
    EXPECT_EQ(Niv(0).MaxCartes, 5);
    // Brussels in March 1965: the stored offset is the automatic one, no question is asked.
    EXPECT_TRUE(oui.textes.isEmpty()) << oui.textes.join(u'\n').toStdString();
    EXPECT_EQ(Niv(0).TagDUT, QStringLiteral("1E0000"));
    EXPECT_FALSE(RemplissageLieuEnCours);

    const ChampsNiveau avant = Niv(0);
    for (const char* casse : {"", "sans virgule", "\xA4\xA4;;;"}) {
        LigneCarteCourante = QString::fromLatin1(casse);
        EXPECT_FALSE(S0A::AfficherLigneCarteForm(false, -1)) << casse;
        EXPECT_EQ(Niv(0).Nom, avant.Nom);
        EXPECT_EQ(Niv(0).Dates, avant.Dates);
    }
    // A line cut short fills what it has (the town left empty keeps the offset search short).
    Niv(0).Ville.clear();
    LigneCarteCourante = QStringLiteral("Court,19800602");
    EXPECT_TRUE(S0A::AfficherLigneCarteForm(false, -1));
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Court"));
}

TEST_F(SaisieLignesTest, AStoredOffsetThatDiffersIsKeptOnNo)
{
    LigneCarteCourante = QStringLiteral("Durand,1965031514.30,002E2100,48N5200,FRANCE,Paris,2E00,F");
    Messages::Enregistreur non(Messages::Reponse::Non);
    ASSERT_TRUE(S0A::AfficherLigneCarteForm(false, -1));
    EXPECT_EQ(non.textes, QStringList{QString::fromUtf8("Les données de ce thème utilisent un décalage horaire avec "
                                                        "Greenwich différent de celui calculé automatiquement. "
                                                        "Voulez-vous utiliser le décalage calculé ?")});
    EXPECT_FALSE(Niv(0).DecalageAuto);
    EXPECT_EQ(Niv(0).TagDecalageAuto, QStringLiteral("."));
    EXPECT_EQ(Niv(0).TagDUT, QStringLiteral("2E0000"));
}

TEST_F(SaisieLignesTest, TheChartBrowserBarShowsTheChartsOfTheLevelsFile)
{
    Messages::Enregistreur boites;
    Niv(0).CheminFichier.clear();
    Saisie::ChangerCarteBarre(0, 1);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], QStringLiteral("Dans le menu 'Fichiers', 'Ouvrir' un fichier."));
    Niv(0).CheminFichier = Fichier(QStringLiteral("notes.txt"), {QStringLiteral("rien")});
    Saisie::ChangerCarteBarre(0, 1);
    ASSERT_EQ(boites.textes.size(), 2);
    EXPECT_EQ(boites.textes[1], QStringLiteral("Dans le menu 'Fichiers', 'Ouvrir' un fichier valide."));

    Niv(0).CheminFichier = Fichier(QStringLiteral("amis.gam"),
                                   {QStringLiteral("Alpha,1970010112.00,002E2100,48N5200,FRANCE,Paris,1E00,M"),
                                    QStringLiteral("Beta,1980060214.30,004E5000,45N4500,FRANCE,Lyon,2E00,F"),
                                    QStringLiteral("Gamma,1990121208.15,005E2200,43N1800,FRANCE,Marseille,1E00,M")});
    Saisie::ChangerCarteBarre(0, 1);
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Beta"));
    EXPECT_EQ(Niv(0).Ville, QStringLiteral("Lyon"));
    EXPECT_EQ(Niv(0).NumeroCarte, 1);
    EXPECT_EQ(Niv(0).MaxCartes, 2);
    // Past the end: the last chart.
    Saisie::ChangerCarteBarre(0, 9);
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Gamma"));
    EXPECT_EQ(Niv(0).NumeroCarte, 2);
    EXPECT_EQ(boites.textes.size(), 2);
    // While the form fills itself, the bar does nothing.
    ChargementEnCours = true;
    Saisie::ChangerCarteBarre(0, 0);
    ChargementEnCours = false;
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Gamma"));
}

TEST_F(SaisieLignesTest, TheChartBrowserBarSaysWhenTheLevelsFileIsGone)
{
    const QString chemin = Fichier(QStringLiteral("partis.gam"),
                                   {QStringLiteral("Alpha,1970010112.00,002E2100,48N5200,FRANCE,Paris,1E00,M"),
                                    QStringLiteral("Beta,1980060214.30,004E5000,45N4500,FRANCE,Lyon,2E00,F")});
    Niv(0).CheminFichier = chemin;
    Saisie::ChangerCarteBarre(0, 1);
    ASSERT_EQ(Niv(0).Nom, QStringLiteral("Beta"));
    ASSERT_TRUE(QFile::remove(chemin));
    Messages::Enregistreur boites;
    Saisie::ChangerCarteBarre(0, 0);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], QStringLiteral("Ce fichier est absent"));
    EXPECT_EQ(boites.titres[0], chemin);
    // The level keeps the chart it showed.
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Beta"));
    EXPECT_EQ(Niv(0).NumeroCarte, 1);
    // Read by number, a missing file gives no chart and no number, whatever its kind.
    for (const QString& nom : {QStringLiteral("absent.gam"), QStringLiteral("absent.aaf")}) {
        SCOPED_TRACE(nom.toStdString());
        LigneCarteCourante = QStringLiteral("reste");
        int32_t n = 3;
        GAM::LireCarteNumero(dossier.path() + u'/' + nom, n);
        EXPECT_EQ(n, -1);
        EXPECT_EQ(LigneCarteCourante, QString());
        EXPECT_EQ(boites.titres.last(), dossier.path() + u'/' + nom);
    }
}

TEST_F(SaisieLignesTest, RecentListsPutTheNewestFirstWithoutDuplicates)
{
    int sauvegardes = 0;
    OptionsVoisins::services.SauverFichiers = [&sauvegardes] { ++sauvegardes; };
    for (int i = 0; i < 10; ++i) fichiers[90 + i] = QStringLiteral("P%1").arg(i);
    struct Cas {
        const char* texte;
        std::array<const char*, 10> liste;
    };
    const Cas cas[] = {
        {"P4", {"P4", "P0", "P1", "P2", "P3", "P5", "P6", "P7", "P8", "P9"}},
        {"NEUF", {"NEUF", "P4", "P0", "P1", "P2", "P3", "P5", "P6", "P7", "P8"}},
        {"P8", {"P8", "NEUF", "P4", "P0", "P1", "P2", "P3", "P5", "P6", "P7"}},
        {"   ", {"P8", "NEUF", "P4", "P0", "P1", "P2", "P3", "P5", "P6", "P7"}},
        {"p7", {"p7", "P8", "NEUF", "P4", "P0", "P1", "P2", "P3", "P5", "P6"}},
    };
    int attendues = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        S0A::AjouterFichierRecent(90, 99, QString::fromLatin1(c.texte));
        if (!QString::fromLatin1(c.texte).trimmed().isEmpty()) ++attendues;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(fichiers[90 + i], QString::fromLatin1(c.liste[size_t(i)])) << i;
        EXPECT_EQ(fichiers.count(100), 0u) << "the next list is not touched";
        EXPECT_EQ(sauvegardes, attendues);
    }
    // Chart files: compared without case, and the file settings are not saved here.
    sauvegardes = 0;
    for (int i = 0; i < 10; ++i) fichiers[20 + i] = QStringLiteral("/d/f%1.gam").arg(i);
    DossierCourant = QStringLiteral("/D/");
    NomFichierCourant = QStringLiteral("F4.GAM");
    S0A::AjouterFichierCartesRecent();
    const char* fichiersAttendus[] = {"/D/F4.GAM", "/d/f0.gam", "/d/f1.gam", "/d/f2.gam", "/d/f3.gam",
                                      "/d/f5.gam", "/d/f6.gam", "/d/f7.gam", "/d/f8.gam", "/d/f9.gam"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fichiers[20 + i], QString::fromLatin1(fichiersAttendus[i])) << i;
    EXPECT_EQ(sauvegardes, 0);
}

TEST_F(SaisieLignesTest, RecentPlaceIsTheCountryTheTownAndTheCoordinates)
{
    Niv(0).Pays = QStringLiteral("FRANCE");
    Niv(0).Zone = QStringLiteral("FRANCE");
    Niv(0).Ville = QStringLiteral("Paris");
    S0A::RemplirChampsDepuisLigne(false, false, 1, QStringLiteral("002E2100"));
    S0A::RemplirChampsDepuisLigne(false, false, 2, QStringLiteral("48N5200"));
    S0A::AjouterLieuRecent();
    EXPECT_EQ(fichiers[100], QStringLiteral("FRANCE #: Paris - 48N5200,002E2100"));
}

TEST_F(SaisieLignesTest, RecentMenusOfferTheirEntriesAndPutTheChoiceIntoTheLevel)
{
    fichiers[90] = QStringLiteral("BELGIQUE");
    fichiers[91] = QStringLiteral("AUSTRALIE #CAPITALE");
    fichiers[100] = QStringLiteral("FRANCE #: Lyon - 45N4500,004E5000");
    fichiers[101] = QStringLiteral("entrée abîmée sans coordonnées");
    fichiers[102] = QStringLiteral("::: - ,,,");
    Saisie::RemplirMenuRecents(MenuContextuel::Vil);
    const auto& vil = Menu(MenuContextuel::Vil).Entrees;
    ASSERT_EQ(vil.size(), 10u);
    EXPECT_TRUE(vil[0].Visible);
    EXPECT_FALSE(vil[1].Visible);
    EXPECT_TRUE(vil[1].Caption.isEmpty());
    EXPECT_FALSE(vil[3].Visible);
    Saisie::RemplirMenuRecents(MenuContextuel::Pay);
    EXPECT_EQ(Menu(MenuContextuel::Pay).Entrees[1].Caption, QStringLiteral("AUSTRALIE #CAPITALE"));

    // Full form: the zone box gets the entry without its "#".
    Saisie::ActionMenu(MenuContextuel::Pay, 1);
    EXPECT_EQ(Niv(0).Zone, QStringLiteral("AUSTRALIE CAPITALE"));
    // Simplified form: country and zone.
    SaisieSimplifiee = true;
    Saisie::ActionMenu(MenuContextuel::Pay, 1);
    EXPECT_EQ(Niv(0).Pays, QStringLiteral("AUSTRALIE"));
    EXPECT_EQ(Niv(0).Zone, QStringLiteral("AUSTRALIE CAPITALE"));
    SaisieSimplifiee = false;
    // A recent town: the place and its coordinates; broken entries change nothing.
    Saisie::ActionMenu(MenuContextuel::Vil, 0);
    EXPECT_EQ(Niv(0).Ville, QStringLiteral("Lyon"));
    EXPECT_EQ(Niv(0).TagLat, QStringLiteral("45N4500"));
    const QString lat = Niv(0).TagLat, lon = Niv(0).TagLon;
    for (int16_t rang : {1, 5, 9, 40, -1}) {
        SCOPED_TRACE(rang);
        Saisie::ActionMenu(MenuContextuel::Vil, rang);
        EXPECT_EQ(Niv(0).Ville, QStringLiteral("Lyon"));
        EXPECT_EQ(Niv(0).TagLat, lat);
        EXPECT_EQ(Niv(0).TagLon, lon);
    }
    // An entry whose coordinates are damaged: its town is taken, its coordinates are not.
    Saisie::ActionMenu(MenuContextuel::Vil, 2);
    EXPECT_EQ(Niv(0).TagLat, lat);
    // A recent chart file becomes the level's file.
    fichiers[20] = QStringLiteral("/maison/cartes/amis.gam");
    Saisie::ActionMenu(MenuContextuel::Fichier, 0);
    EXPECT_EQ(Niv(0).CheminFichier, QStringLiteral("/maison/cartes/amis.gam"));
    Saisie::ActionMenu(MenuContextuel::Fichier, 4);
    EXPECT_EQ(Niv(0).CheminFichier, QStringLiteral("/maison/cartes/amis.gam"));
    // A protected collection is kept under the level in its ".gam_" form, the box emptied.
    fichiers[21] = QStringLiteral("/programme/Etoiles.ga_");
    S0A::AfficherMessageSaisie(QStringLiteral("ancien avis"), 0);
    Saisie::ActionMenu(MenuContextuel::Fichier, 1);
    EXPECT_EQ(Niv(0).CheminFichier, QStringLiteral("/programme/Etoiles.gam_"));
    EXPECT_TRUE(Niv(0).Messages.isEmpty());
    EXPECT_EQ(fichiers[20], QStringLiteral("/programme/Etoiles.ga_"));
    // A recent chart of the palette's name menu fills the level and goes first.
    fichiers[30] = QStringLiteral("Zoe,1975071708.05,004E5000,45N4500,FRANCE,Lyon,1E00,F");
    fichiers[31] = QStringLiteral("Yves,1960020223.00,002E2100,48N5200,FRANCE,Paris,1E00,M");
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    Saisie::ActionMenu(MenuContextuel::Nom, 9);
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Yves"));
    EXPECT_TRUE(fichiers[30].startsWith(QStringLiteral("Yves,")));
    EXPECT_TRUE(fichiers[31].startsWith(QStringLiteral("Zoe,")));
    Saisie::ActionMenu(MenuContextuel::Nom, 2);   // a chart command of the palette: not here
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Yves"));
}

}  // namespace

namespace {

TEST_F(SaisieLignesTest, TheUniversalTimeLabelShowsTheWholeDate)
{
    Niv(0).Dates = {QStringLiteral("15"), QStringLiteral("03"), QStringLiteral("1965"), QStringLiteral("14"),
                    QStringLiteral("30"), QString()};
    DecalageSaisie = 1;
    // Without the month names (no language read yet) the month keeps its digits.
    const auto courts = NomsMoisCourts;
    const auto longs = NomsMoisLongs;
    NomsMoisCourts.fill(QString());
    NomsMoisLongs.fill(QString());
    S0A::AfficherDateUT(true);
    EXPECT_TRUE(Niv(0).LegendeUT.contains(QStringLiteral("15.03.1965 13h 30"))) << Niv(0).LegendeUT.toStdString();
    GestionDate::InitNomsMois();
    S0A::AfficherDateUT(true);
    EXPECT_TRUE(Niv(0).LegendeUT.contains(QStringLiteral("15.Mar.1965 13h 30"))) << Niv(0).LegendeUT.toStdString();
    EXPECT_TRUE(Niv(0).LegendeUT.startsWith(QStringLiteral("T.U.=Lundi "))) << Niv(0).LegendeUT.toStdString();
    NomsMoisCourts = courts;
    NomsMoisLongs = longs;
}

}  // namespace

namespace {

TEST_F(SaisieLignesTest, TheNamesOfTheLevelsFileAreListedAndThePickedChartFillsTheLevel)
{
    std::vector<S0A::DemandeChoix> demandes;
    int choix = 1;
    ChoisirEntreeListe(demandes, choix);
    const QString vide = Fichier(QStringLiteral("vide.gam"), {QString()});
    Niv(0).CheminFichier = vide;
    S0A::ListerNomsFichier(0);
    EXPECT_TRUE(demandes.empty());
    ASSERT_EQ(Niv(0).Messages.size(), 1);
    // Texts 2215 and 3037 of the French library (langlib/texts/FR.txt) around the file's path.
    EXPECT_EQ(Niv(0).Messages[0].texte,
              QString::fromUtf8("Le fichier '%1' ne contient aucune données de thème").arg(vide));
    EXPECT_EQ(Niv(0).Messages[0].couleur, kCouleurMagenta);

    const QString beta = QStringLiteral("Beta,1980060214.30,004E2100,50N5000,BELGIQUE,Bruxelles,2E00,F");
    Niv(0).CheminFichier =
        Fichier(QStringLiteral("amis.gam"),
                {QStringLiteral("Alpha,1970010112.00,004E2100,50N5000,BELGIQUE,Bruxelles,1E00,M"), beta,
                 QStringLiteral("Gamma,1990121208.15,004E2100,50N5000,BELGIQUE,Bruxelles,1E00,M")});
    Niv(0).Nom = QStringLiteral("gam");
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    S0A::ListerNomsFichier(0);
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].mode, 1);
    EXPECT_EQ(demandes[0].legende, QStringLiteral("3 NOMS des THEMES - amis.gam"));
    EXPECT_EQ(demandes[0].indexInitial, 2) << "the typed name is selected";
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Beta"));
    EXPECT_EQ(Niv(0).Ville, QStringLiteral("Bruxelles"));
    EXPECT_EQ(Niv(0).NumeroCarte, 1);
    EXPECT_EQ(fichiers[30], beta);
    // A cancelled choice changes nothing.
    choix = -1;
    Niv(0).Nom = QStringLiteral("Autre");
    S0A::ListerNomsFichier(0);
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Autre"));
}

// The chart list of a level's file: a level without a file asks for one (not for the natal
// level's default file), a file that cannot be read is reported once and is not called empty.
TEST_F(SaisieLignesTest, ListingAskForTheLevelsFileAndDoNotCallAMissingFileEmpty)
{
    QStringList listes;
    servicesEntree.ChoisirListe = [&](const S0A::DemandeChoix& d) {
        listes << d.fichierCartes;
        return S0A::ResultatChoix{};
    };
    const QString natal = Fichier(QStringLiteral("natal.gam"),
                                  {QStringLiteral("Alpha,1970010112.00,004E2100,50N5000,BELGIQUE,Bruxelles,1E00,M")});
    const QString autre = Fichier(QStringLiteral("autre.gam"),
                                  {QStringLiteral("Beta,1980060214.30,004E2100,50N5000,BELGIQUE,Bruxelles,2E00,F")});
    fichiers[0] = QStringLiteral("natal.gam");
    fichiers[10] = dossier.path() + u'/';
    int dialogues = 0;
    QStringList choix{autre};
    AS::InstallerPresentateur([&](const AS::DemandeDialogue&) {
        ++dialogues;
        return choix;
    });
    Niv(1).CheminFichier.clear();
    S0A::ListerNomsFichier(1);
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(listes, QStringList{autre});
    EXPECT_EQ(Niv(1).CheminFichier, autre);
    // The file dialog cancelled: nothing is listed.
    Niv(1).CheminFichier.clear();
    choix.clear();
    S0A::ListerNomsFichier(1);
    EXPECT_EQ(dialogues, 2);
    EXPECT_EQ(listes.size(), 1);
    EXPECT_TRUE(Niv(1).CheminFichier.isEmpty());
    // A file that is gone: "not found", and no notice that it holds no chart.
    Niv(1).CheminFichier = dossier.path() + QStringLiteral("/parti.gam");
    {
        Messages::Enregistreur ok;
        S0A::ListerNomsFichier(1);
        EXPECT_EQ(ok.textes, QStringList{Ressources::Texte(1466)});
    }
    EXPECT_EQ(listes.size(), 1);
    EXPECT_TRUE(Niv(1).Messages.isEmpty()) << Messages(1).toStdString();
    AS::InstallerPresentateur(nullptr);
}

// After a chart is shown, a message box in view that holds no notice gives the view back to the
// notes; one that holds a notice stays in view.
TEST_F(SaisieLignesTest, AnEmptyMessageBoxMakesWayForTheNotesOnceAChartIsShown)
{
    const struct {
        const char* ligne;
        bool boiteVue;
    } cas[] = {
        // Brussels in 1965 with its own offset: nothing to say.
        {"Dupont,1965031514.30,004E2100,50N5000,BELGIQUE,Bruxelles,1E00,M", false},
        // An offset given by hand five hours off the place's mean time is warned about.
        {"Durand,1965031514.30,004E2100,50N5000,BELGIQUE,Bruxelles,6E00.,M", true},
    };
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        BasculeNotesManuelle = false;
        BoiteMessagesVisible.fill(false);
        BoiteMessagesVisible[0] = true;
        LigneCarteCourante = QString::fromLatin1(c.ligne);
        ASSERT_TRUE(S0A::AfficherLigneCarteForm(false, -1));
        EXPECT_EQ(Niv(0).Messages.isEmpty(), !c.boiteVue) << Messages(0).toStdString();
        EXPECT_EQ(BoiteMessagesVisible[0], c.boiteVue);
    }
    BoiteMessagesVisible.fill(false);
}

// The chart browser moved on by one (the save-and-next of the batch start code and the file
// conversion): false on the last chart, without showing it again.
TEST_F(SaisieLignesTest, NextChartMovesTheBrowserOnByOneUntilTheLastChart)
{
    Niv(0).CheminFichier = Fichier(QStringLiteral("suite.gam"),
                                   {QStringLiteral("Alpha,1970010112.00,002E2100,48N5200,FRANCE,Paris,1E00,M"),
                                    QStringLiteral("Beta,1980060214.30,004E5000,45N4500,FRANCE,Lyon,2E00,F")});
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    Saisie::ChangerCarteBarre(0, 0);
    ASSERT_EQ(Niv(0).Nom, QStringLiteral("Alpha"));
    NiveauxSaisie.NiveauSaisieCourant = 1;
    EXPECT_TRUE(Saisie::CarteSuivante(0));
    EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 0);
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Beta"));
    EXPECT_EQ(Niv(0).NumeroCarte, 1);
    Niv(0).Nom = QStringLiteral("Tapé");
    EXPECT_FALSE(Saisie::CarteSuivante(0));
    EXPECT_EQ(Niv(0).Nom, QString::fromUtf8("Tapé")) << "the last chart is not shown again";
    Niv(0).CheminFichier.clear();
    EXPECT_FALSE(Saisie::CarteSuivante(0));
    EXPECT_TRUE(oui.textes.isEmpty()) << oui.textes.join(u'|').toStdString();
}

// Under the batch start code the browser shows every chart from the one asked for to the end of
// the file, and stops at the first chart it has to correct, which it saves again silently.
TEST_F(SaisieLignesTest, BatchStartCodeBrowsesToTheEndOrToTheFirstCorrectedChart)
{
    const QStringList lignes{QStringLiteral("Alpha,1970010112.00,002E2100,48N5200,FRANCE,Paris,1E00,M"),
                             QStringLiteral("Beta,1980060214.30,004E5000,45N4500,FRANCE,Lyon,2E00,F"),
                             QStringLiteral("Gamma,1990121208.15,005E2200,43N1800,FRANCE,Marseille,1E00,M")};
    CodeDemarrage = 971;
    Messages::Enregistreur boites(Messages::Reponse::Oui);
    Niv(0).CheminFichier = Fichier(QStringLiteral("lot.gam"), lignes);
    Saisie::ChangerCarteBarre(0, 0);
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Gamma"));
    EXPECT_EQ(Niv(0).NumeroCarte, 2);
    EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
    EXPECT_TRUE(ArretLotSaisie.isEmpty());

    // The offset of the second chart is to be found: the run shows its line and stops there, and
    // the chart is saved again with the offset found.
    QStringList aCorriger = lignes;
    aCorriger[1] = QStringLiteral("Beta,1980060214.30,004E5000,45N4500,FRANCE,Lyon,?,F");
    const QString chemin = Fichier(QStringLiteral("lot2.gam"), aCorriger);
    Niv(0).CheminFichier = chemin;
    Saisie::ChangerCarteBarre(0, 0);
    EXPECT_EQ(ArretLotSaisie, QStringLiteral("STOP"));
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Beta"));
    EXPECT_EQ(Niv(0).NumeroCarte, 1);
    EXPECT_EQ(boites.textes, QStringList{aCorriger[1]});
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList apres = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(apres.size(), 3);
    EXPECT_TRUE(apres[1].startsWith(QStringLiteral("Beta,1980060214.30"))) << apres[1].toStdString();
    EXPECT_EQ(LigneCarte::Champ(apres[1], 7), QStringLiteral("2E0000")) << apres[1].toStdString();
    EXPECT_EQ(apres[2], lignes[2]);

    // Outside the batch start code one chart only is shown.
    CodeDemarrage = 0;
    Niv(0).CheminFichier = Fichier(QStringLiteral("lot3.gam"), lignes);
    Saisie::ChangerCarteBarre(0, 0);
    EXPECT_EQ(Niv(0).Nom, QStringLiteral("Alpha"));
}

}  // namespace

}  // namespace essai_saisie_lignes
