// The entry form's model: a birth typed into the full form and stored on OK, the checks that stop
// OK, the levels an entry kind shows, the usual place, and summer time found through the form.

#include "common/ImpressionQt.h"
#include "common/LangueChargee.h"
#include "outils_saisie.h"

#include "charts/EtatCartes.h"
#include "charts/LigneCarte.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <cmath>

namespace essai_saisie {

namespace {

double Jour(int j, int m, int a, double heureUT)
{
    return GestionDate::JourJ2000(0, float(j), float(m), float(a)) + heureUT / 24.0;
}

TEST_F(SaisieTest, BirthInParisIsStoredInTheNatalSlotInUniversalTime)
{
    Debuter(1);
    Saisie::ChangerTexteNom(0, QStringLiteral("Dupont"), false);
    Saisie::ChangerTexteNom(0, QStringLiteral("Jean"), true);
    Taper(0, "15", "3", "1965", "14", "30");
    Ville(0, QStringLiteral("France"), QStringLiteral("Paris"));
    ASSERT_FALSE(Niv(0).TagLat.isEmpty()) << Messages(0).toStdString();
    EXPECT_TRUE(Niv(0).TagLat.startsWith(QStringLiteral("48N51"))) << Niv(0).TagLat.toStdString();
    EXPECT_TRUE(Niv(0).TagLon.startsWith(QStringLiteral("2E20"))) << Niv(0).TagLon.toStdString();
    EXPECT_TRUE(Niv(0).DecalageAuto);
    EXPECT_EQ(Niv(0).TagDUT, QStringLiteral("1E0000")) << Messages(0).toStdString();

    ASSERT_TRUE(S0A::ValiderSaisie(0)) << Messages(0).toStdString();
    EXPECT_FALSE(FormulaireSaisie.Visible);
    // The offset is read back from the label's tag, with the millionth of an hour of the reader.
    EXPECT_NEAR(DecalageUTSlot[0], 1.000001, 1e-7);
    EXPECT_EQ(TypeDecalageSlot[0], 1);
    EXPECT_EQ(SansHeureSlot[0], 0);
    // 14:30 legal time in March 1965 is 13:30 UT.
    EXPECT_NEAR(JourJulienSlot[0], Jour(15, 3, 1965, 13.5), 1e-6);
    EXPECT_TRUE(titresListes.value(0).startsWith(QStringLiteral("Villes"))) << titresListes.value(0).toStdString();
    EXPECT_EQ(NomSlot[0], QStringLiteral("Dupont"));
    EXPECT_EQ(PrenomSlot[0], QStringLiteral("Jean"));
    EXPECT_NEAR(LatitudeLieuSlot[0], 48.853, 0.01);
    EXPECT_NEAR(LongitudeLieuSlot[0], 2.349, 0.01);
    const QString ligne = LignesCartesNiveaux[0];
    EXPECT_EQ(LigneCarte::Champ(ligne, 1), QStringLiteral("Dupont*Jean"));
    // The full form's natal level enters seconds: they follow the minutes.
    EXPECT_EQ(LigneCarte::Champ(ligne, 2), QStringLiteral("1965031514.3000"));
    EXPECT_EQ(LigneCarte::Champ(ligne, 7), QStringLiteral("1E0000"));
    // Temp.Do0 received the line of the natal level, and the recent chart lines start with it.
    EXPECT_EQ(ecrituresTempDo0, 1);
    EXPECT_EQ(tempLignes[0], ligne);
    EXPECT_EQ(fichiers[30], ligne);
}

// A line that stops before its seventh field is no chart: the loader names it, sets its error so
// that the callers (date searches, statistics, the developers' tools) pass it over, and leaves the
// slot as it was (it was cast at an empty date and place, with a message of blanks).
TEST_F(SaisieTest, ALineShortOfItsSeventhFieldIsNoChart)
{
    const LangueChargee anglais(2, QStringLiteral("US"));
    const char* lignes[] = {
        "Anne;Lyon;12.6.1978;10:30",
        "Durand*Anne,1978061210.30,004E5000,45N4500,France #Rhone",
        "Durand*Anne,1978061210.30,004E5000,45N4500,France #Rhone,Lyon",
    };
    for (const char* l : lignes) {
        SCOPED_TRACE(l);
        const QString ligne = QString::fromLatin1(l);
        EXPECT_FALSE(SA::LigneCarteComplete(ligne));
        JourJulienSlot[1] = 2451545.0;
        NomSlot[1] = QStringLiteral("avant");
        QStringList retenues;
        SA::LignesErroneesRetenues = &retenues;
        bool erreur = false;
        SA::ChargerLigneCarte(true, 1, ligne, erreur);
        SA::LignesErroneesRetenues = nullptr;
        EXPECT_TRUE(erreur);
        EXPECT_EQ(retenues, QStringList{QStringLiteral("This line cannot be read as a chart (fields are missing: name, "
                                                       "date, longitude, latitude, country and town, separated by "
                                                       "commas):\n") + ligne});
        EXPECT_EQ(JourJulienSlot[1], 2451545.0);
        EXPECT_EQ(NomSlot[1], QStringLiteral("avant"));
    }
    // With its town's comma the line is a chart.
    EXPECT_TRUE(
        SA::LigneCarteComplete(QStringLiteral("Durand*Anne,1978061210.30,004E5000,45N4500,France #Rhone,Lyon,")));
}

TEST_F(SaisieTest, EmptyHourGivesTheNoHourLine)
{
    Debuter(1);
    Saisie::ChangerTexteNom(0, QStringLiteral("Martin"), false);
    Taper(0, "2", "6", "1980");
    Ville(0, QStringLiteral("France"), QStringLiteral("Lyon"));
    ASSERT_TRUE(S0A::ValiderSaisie(0)) << Messages(0).toStdString();
    const QString ligne = LignesCartesNiveaux[0];
    EXPECT_EQ(LigneCarte::Champ(ligne, 2), QStringLiteral("19800602"));
    EXPECT_TRUE(LigneCarte::Champ(ligne, 7).endsWith(QStringLiteral("NH"))) << ligne.toStdString();
    EXPECT_EQ(SansHeureSlot[0], 1);
    // Noon legal time is used for the moment.
    EXPECT_NEAR(JourJulienSlot[0], Jour(2, 6, 1980, 12 - DecalageUTSlot[0]), 1e-5);
}

TEST_F(SaisieTest, DayOutsideItsMonthStopsTheOkAndStoresNothing)
{
    Debuter(1);
    Saisie::ChangerTexteNom(0, QStringLiteral("Durand"), false);
    Ville(0, QStringLiteral("France"), QStringLiteral("Paris"));
    struct Cas { const char* jour; const char* mois; bool accepte; };
    const Cas cas[] = {{"31", "4", false}, {"29", "2", false}, {"30", "4", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.jour) + "/" + c.mois);
        ViderSlot(0);
        ecrituresTempDo0 = 0;
        FormulaireSaisie.Visible = true;
        Taper(0, c.jour, c.mois, "1981", "10", "00");
        Messages::Enregistreur boites;
        EXPECT_EQ(S0A::ValiderSaisie(0), c.accepte);
        if (c.accepte) continue;
        EXPECT_EQ(boites.textes, QStringList{QString::fromUtf8("Thème Natal\r\n\r\nJour : Date incorrecte.")});
        EXPECT_EQ(boites.titres[0], QString::fromUtf8("Saisie des Données"));
        EXPECT_TRUE(FormulaireSaisie.Visible);
        EXPECT_EQ(JourJulienSlot[0], kSansDate);
        EXPECT_EQ(ecrituresTempDo0, 0);
    }
}

TEST_F(SaisieTest, IncompleteDateAsksForTheFirstMissingBox)
{
    Debuter(1);
    struct Cas { const char *j, *m, *a; const char* message; };
    const Cas cas[] = {{"", "3", "1965", "Introduire le jour"}, {"15", "", "1965", "Introduire le mois"},
                       {"15", "3", "", "Introduire l'année"}};
    for (const Cas& c : cas) {
        Niv(0).Messages.clear();
        Niv(0).Dates = {c.j, c.m, c.a, "10", "00", ""};
        Niv(0).Ville = QStringLiteral("Paris");
        NiveauxSaisie.NiveauSaisieCourant = 0;
        EXPECT_FALSE(S0A::VerifierAnneeHeure(1));
        EXPECT_EQ(JourSaisie, kSansDate);
        ASSERT_FALSE(Niv(0).Messages.isEmpty());
        EXPECT_EQ(Niv(0).Messages.last().texte, QString::fromUtf8(c.message));
        EXPECT_EQ(Niv(0).Messages.last().couleur, kCouleurNoire);
    }
}

TEST_F(SaisieTest, CancelLeavesTheSlotsAsTheyWere)
{
    Debuter(1);
    Taper(0, "15", "3", "1965", "14", "30");
    Ville(0, QStringLiteral("France"), QStringLiteral("Paris"));
    S0A::AnnulerSaisie();
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_FALSE(FormulaireSaisie.Visible);
    EXPECT_EQ(JourJulienSlot[0], kSansDate);
    EXPECT_EQ(ecrituresTempDo0, 0);
}

TEST_F(SaisieTest, LevelsAndCaptionsOfTheEntryKinds)
{
    struct Cas { int16_t type; int16_t premier, dernier; std::array<bool, 3> affiches; bool troisNiveaux; };
    const Cas cas[] = {{1, 0, 0, {true, false, false}, false},   {-1, 0, 1, {true, true, false}, true},
                       {-2, 0, 2, {true, true, true}, true},     {3, 1, 1, {false, true, false}, false},
                       {4, 2, 2, {false, false, true}, false},   {5, 1, 2, {false, true, true}, false},
                       {7, 0, -1, {true, false, false}, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        Debuter(c.type);
        EXPECT_EQ(S0A::GetPremierNiveauSaisie(), c.premier);
        EXPECT_EQ(S0A::GetDernierNiveauSaisie(), c.dernier);
        for (int l = 0; l < 3; ++l) EXPECT_EQ(Niv(int16_t(l)).Affiche, c.affiches[size_t(l)]) << l;
        EXPECT_EQ(FormulaireSaisie.TroisNiveauxVisible, c.troisNiveaux);
    }
    tempDo0 = true;
    Debuter(-1);
    EXPECT_EQ(FormulaireSaisie.Titres[0], QString::fromUtf8("Thème Natal (1er thème)"));
    EXPECT_EQ(FormulaireSaisie.LegendeTroisNiveaux, QStringLiteral("&3 Niveaux"));
    Niv(0).Nom = QStringLiteral("Gardé");
    S0A::BasculerTroisNiveaux();
    EXPECT_EQ(NiveauxSaisie.TypeSaisie, -2);
    EXPECT_TRUE(Niv(2).Affiche);
    EXPECT_EQ(FormulaireSaisie.LegendeTroisNiveaux, QStringLiteral("&2 Niveaux"));
    EXPECT_EQ(Niv(0).Nom, QString::fromUtf8("Gardé"));
}

TEST_F(SaisieTest, FieldsOfALevelByCommand)
{
    NiveauxSaisie.Niveaux[1] = S0A::InitNiveauSaisie(true);
    S0A::ChoisirChampsNiveau(1, 49, 0);
    const EnregNiveauSaisie& e = NiveauxSaisie.Niveaux[1];
    EXPECT_TRUE(e.Annee && e.Pays && e.Ville && e.Coordonnees && e.DecalageAuto);
    EXPECT_FALSE(e.Jour || e.Mois || e.Heure || e.Minute || e.Seconde || e.Fichier || e.Nom || e.Decalage);
    NiveauxSaisie.Niveaux[0] = S0A::InitNiveauSaisie(true);
    S0A::ChoisirChampsNiveau(0, 107, 2);
    EXPECT_FALSE(NiveauxSaisie.Niveaux[0].Pays || NiveauxSaisie.Niveaux[0].Ville ||
                 NiveauxSaisie.Niveaux[0].Coordonnees);
}

TEST_F(SaisieTest, UsualPlaceWritesTheOptionsAndComputesNoChart)
{
    OptStr[1] = QStringLiteral("France");
    OptStr[6] = QStringLiteral("France");
    OptStr[2] = QStringLiteral("Paris");
    OptStr[5] = QStringLiteral("LMT");
    OptSimple[1] = 2.35f;
    OptSimple[2] = 48.85f;
    OptSimple[3] = 1;
    bool sauvees = false;
    servicesEntree.SauverOptions = [&] { sauvees = true; };
    Debuter(0, true);
    EXPECT_EQ(FormulaireSaisie.ContexteAide, 7080);
    Ville(0, QStringLiteral("France"), QStringLiteral("Lyon"));
    Niv(0).TagDecalageAuto = QStringLiteral("LMT");
    ASSERT_TRUE(S0A::ValiderSaisie(0));
    EXPECT_TRUE(sauvees);
    EXPECT_EQ(OptStr[2], QStringLiteral("Lyon"));
    EXPECT_EQ(OptStr[5], QStringLiteral("LMT"));
    EXPECT_NEAR(OptSimple[1], 4.85, 0.02);
    EXPECT_NEAR(OptSimple[2], 45.75, 0.02);
    EXPECT_NEAR(OptSimple[3], OptSimple[1] / 15.0, 1e-5);
    // No chart: the slots and Temp.Do0 are untouched.
    EXPECT_EQ(JourJulienSlot[0], kSansDate);
    EXPECT_EQ(ecrituresTempDo0, 0);
}

// The chart of the present moment: the instant is read in universal time and shown in the legal
// time of the usual place, whatever the computer's own time zone, on each side of a change of
// legal time and across midnight.
TEST_F(SaisieTest, PresentMomentIsTheUsualPlacesLegalTimeOfTheUniversalInstant)
{
    struct Cas {
        const char *pays, *ville, *genre;
        double lat, lon;
        float habituel;
        QDateTime utc;
        std::array<const char*, 6> boites;
        const char* tag;
    };
    auto utc = [](int a, int m, int j, int h, int mi, int s) {
        return QDateTime(QDate(a, m, j), QTime(h, mi, s), Qt::UTC);
    };
    const Cas cas[] = {
        {"France",
         "Paris",
         "",
         48.85341,
         2.3488,
         1,
         utc(2024, 7, 1, 10, 0, 0),
         {"01", "07", "2024", "12", "00", "00"},
         "2E0000"},
        {"France",
         "Paris",
         "",
         48.85341,
         2.3488,
         1,
         utc(2024, 1, 15, 23, 30, 15),
         {"16", "01", "2024", "00", "30", "15"},
         "1E0000"},
        // The last minute of winter time and the first of summer time on 31 March 2024.
        {"France",
         "Paris",
         "",
         48.85341,
         2.3488,
         1,
         utc(2024, 3, 31, 0, 59, 0),
         {"31", "03", "2024", "01", "59", "00"},
         "1E0000"},
        {"France",
         "Paris",
         "",
         48.85341,
         2.3488,
         1,
         utc(2024, 3, 31, 1, 30, 0),
         {"31", "03", "2024", "03", "30", "00"},
         "2E0000"},
        // West of Greenwich the legal day is still the day before.
        {"USA New York",
         "New York",
         "",
         40.71427,
         -74.00597,
         -5,
         utc(2010, 7, 1, 3, 0, 0),
         {"30", "06", "2010", "23", "00", "00"},
         "4W0000"},
        // A default kind in universal time shows the instant itself.
        {"France",
         "Paris",
         "UT",
         48.85341,
         2.3488,
         1,
         utc(2024, 7, 1, 10, 0, 0),
         {"01", "07", "2024", "10", "00", "00"},
         ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.utc.toString(Qt::ISODate).toStdString() + " " + c.ville + " " + c.genre);
        OptStr[1] = OptStr[6] = QString::fromUtf8(c.pays);
        OptStr[2] = QString::fromUtf8(c.ville);
        OptStr[5] = QString::fromUtf8(c.genre);
        OptSimple[1] = float(c.lon);
        OptSimple[2] = float(c.lat);
        OptSimple[3] = c.habituel;
        servicesEntree.InstantPresent = [&c] { return c.utc; };
        Debuter(1);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        Messages::Enregistreur boites(Messages::Reponse::Oui);
        S0A::RemplirSaisieDepuisCarte(0, 0);
        for (size_t k = 0; k < 6; ++k) EXPECT_EQ(Niv(0).Dates[k], QString::fromUtf8(c.boites[k])) << k;
        if (*c.tag) EXPECT_EQ(Niv(0).TagDUT, QString::fromUtf8(c.tag)) << Messages(0).toStdString();
        else EXPECT_FALSE(Niv(0).DecalageAuto);
        EXPECT_TRUE(Niv(0).Nom.isEmpty());
    }
}

// Summer time through the form: the automatic offset of a place and a moment.
TEST_F(SaisieTest, SummerTimeOfPlacesAndMoments)
{
    struct Cas {
        const char *zone, *ville;
        double lat, lon;
        const char *j, *m, *a;
        double attendu;
    };
    const Cas cas[] = {
        // January 1941: the occupied zone keeps the time of Germany, the free zone that of France.
        {"France", "TOURS", 47.39484, 0.70398, "15", "1", "1941", 2.0},
        {"France", "LIMOGES", 45.83362, 1.24759, "15", "1", "1941", 1.0},
        // The United States: summer time in July 1970 and 2010, standard time in January.
        {"USA New York", "NEW YORK", 40.71427, -74.00597, "1", "7", "1970", -4.0},
        {"USA New York", "NEW YORK", 40.71427, -74.00597, "1", "7", "2010", -4.0},
        {"USA New York", "NEW YORK", 40.71427, -74.00597, "15", "1", "2010", -5.0},
        // Before the country's first standard time: the town's mean time.
        {"France", "PARIS", 48.85341, 2.3488, "1", "7", "1850", 2.3488 / 15.0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ville) + " " + c.a);
        Debuter(1);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        Niv(0).Zone = QString::fromUtf8(c.zone);
        Niv(0).Ville = QString::fromUtf8(c.ville);
        S0A::AfficherCoordonnee(1, c.lat);
        S0A::AfficherCoordonnee(2, c.lon);
        Messages::Enregistreur boites(Messages::Reponse::Oui);
        Taper(0, c.j, c.m, c.a, "12", "00");
        NiveauxSaisie.NiveauSaisieCourant = 0;
        S0A::LireDecalageForm();
        EXPECT_NEAR(DecalageSaisie, c.attendu, 1e-3) << Messages(0).toStdString();
    }
}

// The manual town dialog of the town button: offered when no country is known, and when the
// country has no town to list. The town is kept in the user's place file of the country unless
// the dialog was closed with its plain OK; a cancel changes nothing.
TEST_F(SaisieTest, TownButtonOffersTheManualTownDialog)
{
    struct Cas { const char* zone; bool villeAuto, confirme, sansEnregistrer; bool garde; };
    const Cas cas[] = {
        {"", true, true, false, false},            // no country: the town is typed, no place file to keep it
        {"Atlantide", true, true, false, true},    // a country without towns: kept
        {"Atlantide", true, true, true, false},    // the plain OK: not kept
        {"Atlantide", true, false, false, false},  // cancelled
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.zone) + (c.confirme ? " confirmed" : " cancelled") +
                     (c.sansEnregistrer ? " plain" : ""));
        QDir(DossierGeo).removeRecursively();
        QDir().mkpath(DossierGeo);
        Debuter(1);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        Niv(0).Zone = QString::fromUtf8(c.zone);
        Niv(0).Ville = QStringLiteral("Avant");
        Niv(0).VilleAuto = c.villeAuto;
        Niv(0).Dates = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2000"), QStringLiteral("12"),
                        QStringLiteral("00"), QString()};
        int appels = 0;
        int16_t commandePendant = -1;
        servicesEntree.SaisirVilleManuelle = [&](bool& sansEnregistrer) {
            ++appels;
            commandePendant = CommandeCarte;
            DialogueAnnule = !c.confirme;
            if (!c.confirme) return false;
            Niv(0).Ville = QStringLiteral("Hameau");
            S0A::AfficherCoordonnee(1, 45.5);
            S0A::AfficherCoordonnee(2, 3.25);
            sansEnregistrer = c.sansEnregistrer;
            return true;
        };
        servicesAtlas.ChoisirLettres = [] { return QStringLiteral("A"); };
        servicesAtlas.ChoisirDansListe = [](const QString&, int) { return QString(); };
        Messages::Enregistreur boites(Messages::Reponse::Oui);
        GestionSaisie::ChercherVilleNiveau();
        EXPECT_EQ(appels, 1) << Messages(0).toStdString();
        EXPECT_EQ(commandePendant, 0);
        EXPECT_EQ(CommandeCarte, 249);
        EXPECT_FALSE(DialogueAnnule);
        // Without a country the level's message box says why the dialog came up, in red.
        if (*c.zone == 0) {
            ASSERT_FALSE(Niv(0).Messages.isEmpty());
            EXPECT_EQ(Niv(0).Messages.first().texte, QStringLiteral("Il faut préciser le pays"));
            EXPECT_EQ(Niv(0).Messages.first().couleur, kCouleurRouge);
        }
        EXPECT_EQ(Niv(0).Ville, c.confirme ? QStringLiteral("Hameau") : QStringLiteral("Avant"));
        const QStringList geo = QDir(DossierGeo).entryList({QStringLiteral("*.geo")}, QDir::Files);
        QString contenu;
        for (const QString& nom : geo) {
            QFile f(DossierGeo + nom);
            if (f.open(QIODevice::ReadOnly)) contenu += QString::fromLatin1(f.readAll());
        }
        EXPECT_EQ(contenu.contains(QStringLiteral("HAMEAU"), Qt::CaseInsensitive), c.garde) << contenu.toStdString();
    }
}

// A chart slot as a chart line: the moment in universal time with the offset field "UT", which
// the chart-line loader reads back into the same moment and place.
TEST_F(SaisieTest, SlotChartLineReadsBackIntoTheSameChart)
{
    struct Cas { const char *nom, *prenom; double jour; int16_t sansHeure; const char* date; const char* decalage; };
    const Cas cas[] = {
        {"Dupont", "Jean", Jour(15, 3, 1965, 13.5), 0, "1965031513.3000", "UT"},
        {"Martin", "", Jour(2, 6, 1980, 10.25), 1, "19800602", "UTNH"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ViderSlot(0);
        ViderSlot(1);
        NomSlot[0] = QString::fromUtf8(c.nom);
        PrenomSlot[0] = QString::fromUtf8(c.prenom);
        JourJulienSlot[0] = c.jour;
        SansHeureSlot[0] = c.sansHeure;
        DecalageUTSlot[0] = 1.0f;
        TypeDecalageSlot[0] = 1;
        CalendrierSlot[0] = 0;
        LatitudeLieuSlot[0] = 48.85341;
        LongitudeLieuSlot[0] = 2.3488;
        LieuAtlasSlot[0] = -1;
        PaysSlot[0] = QStringLiteral("France");
        ZoneSlot[0] = QStringLiteral("France");
        VilleSlot[0] = QStringLiteral("Paris");
        ComplementsSlot[0] =
            Complements{QStringLiteral("M"), QStringLiteral("abc"), QString(), QString(), QStringLiteral("Une note")};
        const QString ligne = S0A::LigneCarteDepuisSlot(0);
        EXPECT_EQ(LigneCarteCourante, ligne);
        EXPECT_EQ(LigneCarte::Champ(ligne, 1), *c.prenom ? QString::fromUtf8(c.nom) + u'*' + QString::fromUtf8(c.prenom)
                                                        : QString::fromUtf8(c.nom));
        EXPECT_EQ(LigneCarte::Champ(ligne, 2), QString::fromUtf8(c.date));
        EXPECT_EQ(LigneCarte::Champ(ligne, 6), QStringLiteral("Paris"));
        EXPECT_EQ(LigneCarte::Champ(ligne, 7), QString::fromUtf8(c.decalage));
        EXPECT_EQ(LigneCarte::Champ(ligne, 8), QStringLiteral("M."));
        EXPECT_EQ(LigneCarte::Champ(ligne, 9), QStringLiteral("abc"));
        EXPECT_EQ(LigneCarte::Champ(ligne, 12), QStringLiteral("Une note"));
        bool erreur = false;
        Messages::Enregistreur boites(Messages::Reponse::Oui);
        SA::ChargerLigneCarte(true, 1, ligne, erreur);
        EXPECT_FALSE(erreur);
        // Without a known time the loader takes noon of the day.
        EXPECT_NEAR(JourJulienSlot[1], c.sansHeure ? Jour(2, 6, 1980, 12) : c.jour, 1.0 / 86400.0);
        EXPECT_EQ(SansHeureSlot[1], c.sansHeure);
        EXPECT_NEAR(LatitudeLieuSlot[1], 48.85341, 1.0 / 3600.0);
        EXPECT_NEAR(LongitudeLieuSlot[1], 2.3488, 1.0 / 3600.0);
        EXPECT_EQ(NomSlot[1], QString::fromUtf8(c.nom));
    }
    EXPECT_TRUE(S0A::LigneCarteDepuisSlot(4).isEmpty());
}

// A chart slot saved into its chart file without the entry form: Temp.Do0 written first, the
// line inserted silently, a slot without a name or a cancelled file choice saves nothing.
TEST_F(SaisieTest, SavingASlotsChartWritesItsLineIntoItsChartFile)
{
    const QString dossierCartes = dossier.path() + QStringLiteral("/cartes/");
    QDir().mkpath(dossierCartes);
    const QString chemin = dossierCartes + QStringLiteral("uranien.gam");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Zorro,19700101,002E2000,48N5100,France,PARIS,1E0000,M.,,,,\r\n");
    }
    ViderSlot(3);
    JourJulienSlot[3] = Jour(1, 1, 2000, 12);
    LatitudeLieuSlot[3] = 48.85341;
    LongitudeLieuSlot[3] = 2.3488;
    VilleSlot[3] = QStringLiteral("Paris");
    LignesCartesNiveaux = {};
    CheminsCartesNiveaux = {QString(), QString(), chemin, QString()};
    // No name: Temp.Do0 is still written, the file is left alone.
    EXPECT_FALSE(S0A::EnregistrerCarteSlot(3));
    EXPECT_EQ(ecrituresTempDo0, 1);
    EXPECT_EQ(Lignes(chemin).size(), 1);

    NomSlot[3] = QStringLiteral("Midpoint");
    Messages::Enregistreur boites(Messages::Reponse::Non);
    ASSERT_TRUE(S0A::EnregistrerCarteSlot(3));
    QStringList l = Lignes(chemin);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], S0A::LigneCarteDepuisSlot(3));
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("Midpoint,2000010112.0000,"))) << l[0].toStdString();
    // Saved again after a change: the chart of the same name is replaced without a question.
    JourJulienSlot[3] += 1.0;
    ASSERT_TRUE(S0A::EnregistrerCarteSlot(3));
    l = Lignes(chemin);
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("Midpoint,2000010212.0000,"))) << l[0].toStdString();
    EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();

    // No chart file for the slot: the user's choice; a cancelled choice saves nothing.
    CheminsCartesNiveaux[2].clear();
    DialogueAnnule = false;
    EXPECT_FALSE(S0A::EnregistrerCarteSlot(3));
    EXPECT_TRUE(CheminsCartesNiveaux[2].isEmpty());
}

// A zone that names a country divided into regions, without a region found for its town, has no
// summer time: the OK of both forms shows the same red warning and stops while the town is not
// found in it.
TEST_F(SaisieTest, BothFormsStopTheOkOnADividedCountryWithoutItsRegion)
{
    for (const bool simplifiee : {false, true}) {
        SCOPED_TRACE(simplifiee ? "simplified form" : "full form");
        Debuter(1, simplifiee);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        Saisie::ChangerTexteNom(0, QStringLiteral("Smith"), false);
        Taper(0, "4", "7", "1976", "12", "00");
        Niv(0).Pays = simplifiee ? QStringLiteral("RUSSIE") : QString();
        Niv(0).Zone = QStringLiteral("RUSSIE");
        Niv(0).Ville = QStringLiteral("Zzyzxville");
        S0A::AfficherCoordonnee(1, 55.75);
        S0A::AfficherCoordonnee(2, 37.62);
        IndexPaysNiveau[0] = -1;
        servicesAtlas.ChoisirDansListe = [](const QString&, int) {
            DialogueAnnule = true;
            return QString();
        };
        ecrituresTempDo0 = 0;
        FormulaireSaisie.Visible = true;
        Messages::Enregistreur boites(Messages::Reponse::Oui);
        EXPECT_FALSE(S0A::ValiderSaisie(0));
        EXPECT_TRUE(Messages(0).contains(QString::fromUtf8("RUSSIE : Région inconnue"))) << Messages(0).toStdString();
        bool rouge = false;
        for (const auto& m : Niv(0).Messages)
            rouge = rouge || (m.texte.contains(QStringLiteral("RUSSIE :")) && m.couleur == kCouleurRouge);
        EXPECT_TRUE(rouge);
        EXPECT_TRUE(FormulaireSaisie.Visible);
        EXPECT_EQ(JourJulienSlot[0], kSansDate);
        EXPECT_EQ(ecrituresTempDo0, 0);
    }
}

}  // namespace

}  // namespace essai_saisie
