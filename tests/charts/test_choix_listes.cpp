// The list chooser's lists: the list text of a chart line, numbered lists, chart number n, the
// name and birthday searches over chart files, and the removal of the exact listed line.

#include "charts/ChoixListe.h"
#include "charts/LigneCarte.h"
#include "charts/ModeleChoixListe.h"
#include "charts/RechercheNoms.h"
#include "charts/Saisie.h"
#include "options/OptionsVoisins.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "outils_cartes.h"

#include <QFileInfo>
#include <QSettings>

namespace essai_choix_listes {

namespace {

// The date is passed as text so that tests can write dates without an hour, with a calendar mark
// or out of range. The town can be changed for the searches that look beyond the name.
QString Ligne(const QString& nom, const QString& date, const QString& ville = QStringLiteral("Paris"))
{
    return nom + u',' + date + QStringLiteral(",002E2100,48N5200,France,") + ville + QStringLiteral(",01E00,M.,,,,");
}

// The chooser's demand for the list of the charts of a chart file (mode 1).
S0A::DemandeChoix ListeDesCartes(const QString& chemin)
{
    S0A::DemandeChoix d;
    d.mode = 1;
    d.genre = 1;
    d.fichierCartes = chemin;
    return d;
}

// Tests here share global state such as registry options, the current chart line and the start-up
// code, so SetUp puts the values the list text depends on back to a known state.
class ChoixListesTest : public CartesTest {
protected:
    void SetUp() override
    {
        CartesTest::SetUp();
        // The registry values of the chooser go to a private settings file.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path() + QStringLiteral("/reglages"));
        // Written after setPath, so that it goes to the private file. Without it, a test that
        // turns masking on could change the list texts expected by the next one.
        RegKeys::EcrireOption(QStringLiteral("Confidential"), QStringLiteral("0"));
        JourDat = MoisDat = 0;
    }
};

// The stored YYYYMMDD is shown as day, month, year, and an hour after it is dropped. Masking keeps
// at most five characters of the name and adds five asterisks, so "Exemple" gives "Exemp*****" and
// the shorter "Ab" gives "Ab*****". A line with only two fields is bad, a date too short to read
// leaves the parentheses empty, and a line without a comma gives no text at all.
TEST_F(ChoixListesTest, ListTextOfAChartLine)
{
    struct Cas { QString ligne; bool parentheses; bool confidentiel; QString attendu; };
    const Cas cas[] = {
        {Ligne("Exemple", "1980031512.30"), true, false, "Exemple -(15 03 1980)"},
        {Ligne("Exemple", "1980031512.30"), false, false, "Exemple  15 03 1980"},
        {Ligne("Exemple", "19800315"), true, false, "Exemple -(15 03 1980)"},
        {Ligne("Exemple", "-0044031512.00"), true, false, "Exemple -(15 03 -0044)"},
        {Ligne("Exemple", "1980031512.30"), true, true, "Exemp***** -(15 03 1980)"},
        {Ligne("Ab", "1980031512.30"), true, true, "Ab***** -(15 03 1980)"},
        {QStringLiteral("Ab,1980031512.30"), true, false, "Ab (bad format)"},
        {QStringLiteral("Court,12,x"), true, false, "Court -()"},
        {QStringLiteral("No comma at all"), true, false, ""},
    };
    for (const Cas& c : cas) {
        // Names the failing line in the report, since every row goes through the same assertion.
        SCOPED_TRACE(c.ligne.toStdString());
        EXPECT_EQ(S0A::TexteListeCarte(c.ligne, c.parentheses, c.confidentiel), c.attendu);
    }
}

// A line whose moment or place no chart has is listed as bad, as a line without its date field
// is; lines without a date or a place, and the dates of other calendars, are not.
TEST_F(ChoixListesTest, LinesWithADateOrPlaceNoChartHasAreListedAsBad)
{
    struct Cas {
        QString ligne;
        const char* attendu;
    };
    const QString lon = QStringLiteral(",002E2100,48N5200,France,Paris,01E00,M.,,,,");
    // The accepted rows sit close to the rejected ones: 23.5959 passes and 24.00 does not. The
    // year 1900 is divisible by 100 but not by 400, so 29 February exists only with the J of the
    // Julian calendar, while 2000 has that day in both. Pole fails because a latitude stops at 90
    // degrees, Est because a longitude stops at 180.
    const Cas cas[] = {
        {Ligne("Treize", "1980131512.30"), "Treize (bad format)"},            // month 13
        {Ligne("Nuit", "1980031599.99"), "Nuit (bad format)"},                // 99:99
        {Ligne("Heure", "1980031524.00"), "Heure (bad format)"},              // hour 24
        {Ligne("Avril", "1980043112.00"), "Avril (bad format)"},              // 31 April
        {Ligne("Fevrier", "1900022912.00"), "Fevrier (bad format)"},          // no 29 February in 1900
        {Ligne("Zero", "1980001512.00"), "Zero (bad format)"},                // month 0 with a day
        {Ligne("Enorme", "4E50031512.00"), "Enorme (bad format)"},            // a year no date has
        {QStringLiteral("Pole,1980031512.30,002E2100,95N0000,France,Paris,01E00"), "Pole (bad format)"},
        {QStringLiteral("Est,1980031512.30,190E0000,48N5200,France,Paris,01E00"), "Est (bad format)"},
        // Latitude and longitude written in each other's field are still read.
        {QStringLiteral("Croise,1980031512.30,48N5200,002E2100,France,Paris,01E00"), "Croise -(15 03 1980)"},
        {Ligne("Julien", "1900022912.00J"), "Julien -(29 02 1900)"},          // a Julian leap day
        {Ligne("Bissextile", "2000022912.00"), "Bissextile -(29 02 2000)"},
        {Ligne("SansHeure", "19800315"), "SansHeure -(15 03 1980)"},          // a date alone, at noon
        {Ligne("Minuit", "1980031523.5959"), "Minuit -(15 03 1980)"},
        {QStringLiteral("SansLieu,1980031512.30,,,,,NH"), "SansLieu -(15 03 1980)"},
        {QStringLiteral("SansDate,,002E2100,48N5200"), "SansDate -()"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne.toStdString());
        EXPECT_EQ(S0A::TexteListeCarte(c.ligne, true, false), QString::fromLatin1(c.attendu));
    }
    // Read from a chart file, the bad lines stay listed (and can be chosen and deleted).
    const QStringList lignes = {Ligne("Bon", "1980031512.30"), Ligne("Treize", "1980131512.30"),
                                QStringLiteral("Pole,1980031512.30,002E2100,95N0000,France,Paris,01E00")};
    const QString chemin = Ecrire(QStringLiteral("Mauvais.gam"), GestFichiersOctets(lignes));
    QList<S0A::ElementCarte> e;
    // The false argument asks for a list without the " ~n" numbers.
    ASSERT_TRUE(S0A::ChargerListeCartes(chemin, false, e));
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(e[0].texte, QStringLiteral("Bon -(15 03 1980)"));
    EXPECT_EQ(e[1].texte, QStringLiteral("Treize (bad format)"));
    EXPECT_EQ(e[2].texte, QStringLiteral("Pole (bad format)"));
    // The element keeps the raw line beside its "(bad format)" text; deletion works from the
    // element, so the line must come through unchanged.
    EXPECT_EQ(e[1].contenu, lignes[1]);
}

// The number is read from the first tilde on, so "a ~7 ~9" gives 7. A fraction is rounded, 3.6 to
// 4. A tilde with nothing after it gives 0, which stays distinct from the -1 of a text without a
// tilde.
TEST_F(ChoixListesTest, NumberAfterTheTilde)
{
    struct Cas { const char* texte; int32_t attendu; };
    const Cas cas[] = {{"Exemple -(15 03 1980) ~12", 12}, {"Exemple -(15 03 1980)", -1}, {"Exemple ~", 0},
                       {"a ~7 ~9", 7}, {"~3.6", 4}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(S0A::GetNumeroApresTilde(QString::fromLatin1(c.texte)), c.attendu);
    }
}

TEST_F(ChoixListesTest, NumberedListCountsOnlyListedChartsAndKeepsTheirLines)
{
    const QStringList lignes = {Ligne("Un", "19500101"), QStringLiteral("' a comment"), QString(),
                                Ligne("Deux", "19600202"), QStringLiteral("no comma"), Ligne("Trois", "19700303")};
    const QString chemin = Ecrire(QStringLiteral("Liste.gam"), GestFichiersOctets(lignes));
    QList<S0A::ElementCarte> e;
    ASSERT_TRUE(S0A::ChargerListeCartes(chemin, true, e));
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(e[2].texte, "Trois -(03 03 1970) ~3");
    EXPECT_EQ(e[2].ligne, 5);
    EXPECT_EQ(e[2].contenu, lignes[5]);
    EXPECT_EQ(e[1].ligne, 3);

    // The option is read when the list is loaded, so the change shows in a new list and not in the
    // one already filled.
    RegKeys::EcrireOption(QStringLiteral("Confidential"), QStringLiteral("1"));
    QList<S0A::ElementCarte> masque;
    ASSERT_TRUE(S0A::ChargerListeCartes(chemin, false, masque));
    EXPECT_EQ(masque[1].texte, "Deux***** -(02 02 1960)");

    QList<S0A::ElementCarte> rien;
    // A missing file is a failure, not an empty list with success.
    EXPECT_FALSE(S0A::ChargerListeCartes(DossierCartes + QStringLiteral("Absent.gam"), false, rien));
    EXPECT_TRUE(rien.isEmpty());
}

TEST_F(ChoixListesTest, ChartLineByNumberCountsLinesWithAComma)
{
    // The header has no comma and the third line is empty, so neither takes a number: Un is chart
    // 1 and Deux is chart 2, although they stand on the second and fourth lines.
    const QString chemin = Ecrire(QStringLiteral("N.gam"), GestFichiersOctets({QStringLiteral("header"),
                                                                              Ligne("Un", "19500101"), QString(),
                                                                              Ligne("Deux", "19600202")}));
    struct Cas { int32_t numero; QString attendu; };
    const Cas cas[] = {{-1, QString()}, {1, Ligne("Un", "19500101")}, {2, Ligne("Deux", "19600202")}, {3, QString()}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numero);
        // chemin is const, so each case passes its own modifiable copy.
        QString p = chemin;
        // The result comes back in this global. The old value shows that numbers outside the file,
        // here -1 and 3, clear it instead of leaving the previous chart in place.
        LigneCarteCourante = QStringLiteral("stale");
        S0A::LireLigneNumero(p, c.numero);
        EXPECT_EQ(LigneCarteCourante, c.attendu);
    }
}

TEST_F(ChoixListesTest, NameSearchAcrossTheFolderFoldsAccentsOnBothSides)
{
    // The first chart matches by its accented name, the second only by its town, which shows that
    // the search covers the whole line.
    Ecrire(QStringLiteral("A.gam"),
           GestFichiersOctets({Ligne(QStringLiteral("H\u00E9l\u00E8ne Dupr\u00E9"), "19700101"),
                               Ligne("Autre", "19700101", QStringLiteral("Helene-les-Bains"))}));
    Ecrire(QStringLiteral("B.gam"), GestFichiersOctets({Ligne("Rien", "19700101"), Ligne("HELENE", "19800101"),
                                                        QString(), QString(), Ligne("Helene apres", "19900101")}));
    // This holds a matching chart, but a .txt file is not among the chart files of the folder.
    Ecrire(QStringLiteral("Notes.txt"), GestFichiersOctets({Ligne("Helene", "19700101")}));
    // With this value accents are folded; the second half of the test sets 0 and gets no folding.
    CodeDemarrage = 200;
    const S0A::RechercheNom r =
        S0A::ChercherNom(false, 2, QStringLiteral(" h\u00E9l\u00E8ne "), DossierCartes + QStringLiteral("A.gam"));
    // The searched word loses its outer spaces and its accents and is put in capitals before the
    // comparison.
    EXPECT_EQ(r.texte, "HELENE");
    QStringList trouves;
    for (const S0A::Trouvaille& t : r.trouvailles) trouves << t.fichier + u':' + QString::number(t.ligne);
    // The town of the second chart holds the word too; the chart after two empty lines is not read.
    EXPECT_EQ(trouves, (QStringList{"A.gam:0", "A.gam:1", "B.gam:1"}));
    // The hit text is built as a space, the line number, the file name, " * " and the whole chart
    // line. LireTrouvaille takes this form apart again, so the two must change together.
    EXPECT_EQ(r.trouvailles[2].texte, " 1 B.gam * " + Ligne("HELENE", "19800101"));

    CodeDemarrage = 0;
    const S0A::RechercheNom sansPliage =
        S0A::ChercherNom(false, 0, QStringLiteral("helene"), DossierCartes + QStringLiteral("A.gam"));
    ASSERT_EQ(sansPliage.trouvailles.size(), 1);
    EXPECT_EQ(sansPliage.trouvailles[0].ligne, 1);
    const S0A::RechercheNom aucun =
        S0A::ChercherNom(false, 0, QStringLiteral("Zorro"), DossierCartes + QStringLiteral("A.gam"));
    EXPECT_TRUE(aucun.trouvailles.isEmpty());
    // The message quotes the word as it was searched, in capitals, not as it was typed.
    EXPECT_EQ(aucun.messageEchec, "'ZORRO' non trouv\u00E9");
}

// The window has the given number of days and includes the reference day; the year of birth plays
// no part. For 15 March and 30 days it takes 15 days of March and 15 of a 28-day February, so 14
// February is in and 13 February is out.
TEST_F(ChoixListesTest, BirthdaySearchFindsTheDaysEndingOnTheReferenceDay)
{
    const QString chemin =
        Ecrire(QStringLiteral("Anniv.gam"),
               GestFichiersOctets({Ligne("Le15mars", "1981031512.00"), Ligne("Le14fevrier", "19810214"),
                                   Ligne("Le13fevrier", "1981021308.00"), Ligne("Le16mars", "19810316"),
                                   Ligne("Le25decembre", "1975122500.00"), Ligne("Le10janvier", "1990011006.15")}));
    struct Cas { int jour, mois, jours; QStringList attendus; };
    // The second case crosses the new year: 10 days of January and 20 of December reach back to 12
    // December, so the 25th is found. A window of 0 days finds nothing, not even the chart of the
    // day itself. Hits come in file order, which is why Le15mars precedes Le14fevrier.
    const Cas cas[] = {
        {15, 3, 30, {"Le15mars", "Le14fevrier"}},
        {10, 1, 30, {"Le25decembre", "Le10janvier"}},
        {15, 3, 0, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(c.jour).arg(c.mois).arg(c.jours).toStdString());
        const S0A::RechercheNom r = S0A::ChercherAnniversaires(chemin, c.jour, c.mois, c.jours);
        QStringList noms;
        // Fields are counted from 1, so field 1 is the name.
        for (const S0A::Trouvaille& t : r.trouvailles) noms << LigneCarte::Champ(t.contenu, 1);
        EXPECT_EQ(noms, c.attendus);
    }
}

// Reads the three parts of a hit text back through the output arguments. A text without a file
// name, or without the " * " before the chart line, is refused.
TEST_F(ChoixListesTest, HitTextReadsBack)
{
    // Starts at a value no line has, so that 12 can only come from the parsing.
    int32_t ligne = -1;
    QString fichier, contenu;
    ASSERT_TRUE(S0A::LireTrouvaille(QStringLiteral(" 12 Natal.gam * A,1,2"), ligne, fichier, contenu));
    EXPECT_EQ(ligne, 12);
    EXPECT_EQ(fichier, "Natal.gam");
    EXPECT_EQ(contenu, "A,1,2");
    EXPECT_FALSE(S0A::LireTrouvaille(QStringLiteral("12"), ligne, fichier, contenu));
    EXPECT_FALSE(S0A::LireTrouvaille(QStringLiteral("12 Natal.gam A,1"), ligne, fichier, contenu));
}

TEST_F(ChoixListesTest, DeletingAChartRemovesThatLineNotTheFirstOfTheSameName)
{
    // The two Martin lines differ only by their date, and the second one is chosen.
    const QStringList lignes = {Ligne("Martin", "19500101"), Ligne("Martin", "19600202"), Ligne("Zoe", "19700303")};
    const QString chemin = Ecrire(QStringLiteral("Doubles.gam"), GestFichiersOctets(lignes));
    QList<S0A::ElementCarte> e;
    ASSERT_TRUE(S0A::ChargerListeCartes(chemin, false, e));
    ASSERT_TRUE(S0A::SupprimerCartes(chemin, {e[1]}));
    EXPECT_EQ(Lire(chemin), GestFichiersOctets({lignes[0], lignes[2]}));
    // The backup copy holds the file as it was.
    EXPECT_EQ(Lire(DossierCartes + QStringLiteral("Back/Doubles.gam")), GestFichiersOctets(lignes));
    // A listed line the file no longer holds changes nothing.
    QString erreur;
    // The element is now out of date: its line number 1 holds Zoe, and another Martin is still in
    // the file. Neither the position nor the name may be enough to delete a line, so the call
    // fails and the file keeps its bytes.
    EXPECT_FALSE(S0A::SupprimerCartes(chemin, {e[1]}, &erreur));
    EXPECT_EQ(Lire(chemin), GestFichiersOctets({lignes[0], lignes[2]}));
}

TEST_F(ChoixListesTest, AProtectedCollectionIsSearchedOnce)
{
    const QString programme = dossier.path() + QStringLiteral("/prog/");
    QDir().mkpath(programme);
    // The program folder is a global, so its value is kept for the other tests.
    const QString ancien = DossierProgramme;
    DossierProgramme = programme;
    QFile f(programme + QStringLiteral("Stars.ga_"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The collection is stored in its enciphered form, while the hit below must carry the plain
    // chart line.
    f.write(GestFichiersOctets({S0A::ChiffrerLigneProtegee(Ligne("Etoile", "19000101"))}));
    f.close();
    // X.gam is never written; its path only tells which chart folder to search. The one possible
    // hit therefore comes from the program folder.
    const S0A::RechercheNom r =
        S0A::ChercherNom(false, 2, QStringLiteral("etoile"), DossierCartes + QStringLiteral("X.gam"));
    // Put back before the next ASSERT, which would leave the test at once on a failure and skip
    // anything after it.
    DossierProgramme = ancien;
    ASSERT_EQ(r.trouvailles.size(), 1);
    EXPECT_EQ(r.trouvailles[0].contenu, Ligne("Etoile", "19000101"));
    // Nothing was created in the user's chart folder for it.
    EXPECT_TRUE(QDir(DossierCartes).entryList({QStringLiteral("*.gam_")}, QDir::Files).isEmpty());
}

TEST_F(ChoixListesTest, AChartListThatCannotBeReadSaysWhy)
{
    QList<S0A::ElementCarte> e;
    QString erreur;
    // A missing file: "Fichier non trouvé".
    EXPECT_FALSE(S0A::ChargerListeCartes(DossierCartes + QStringLiteral("Absent.gam"), false, e, &erreur));
    EXPECT_EQ(erreur, Ressources::Texte(1466));
    // A file that exists but cannot be read (here a folder of that name): the progress marker, the
    // reason and the number of charts listed, in one box with OK.
    QDir().mkpath(DossierCartes + QStringLiteral("Dossier.gam"));
    EXPECT_FALSE(S0A::ChargerListeCartes(DossierCartes + QStringLiteral("Dossier.gam"), false, e, &erreur));
    // The reason in the middle comes from the failed read and its wording can vary, so only the
    // start and the end are compared. The size check then proves that some reason stands between
    // them.
    EXPECT_TRUE(erreur.startsWith(QStringLiteral("OOM #4 - "))) << erreur.toStdString();
    EXPECT_TRUE(erreur.endsWith(QStringLiteral("\r\nN=0"))) << erreur.toStdString();
    EXPECT_GT(erreur.size(), QStringLiteral("OOM #4 - \r\nN=0").size());
    EXPECT_TRUE(e.isEmpty());
    // One box for each of the two failed loads; the second shows the same text as the one returned
    // in erreur.
    ASSERT_EQ(boites->textes.size(), 2);
    EXPECT_EQ(boites->textes[1], erreur);
}

TEST_F(ChoixListesTest, TheStatisticsFileIsSavedBeforeANameSearchReadsIt)
{
    // "MARTIN" is also the start of Martine, so both files give a hit and the order of the hits
    // can be checked.
    const QByteArray stat = GestFichiersOctets({Ligne("Martin", "19500101")});
    const QString chemin = Ecrire(QStringLiteral("Stat.gam"), stat);
    Ecrire(QStringLiteral("Autre.gam"), GestFichiersOctets({Ligne("Martine", "19600101")}));
    // Stat.gam is the one file copied to Back by a mere search. The copy is looked for after a
    // search that leaves the file out, then after one that lists it.
    const QString copie = DossierCartes + QStringLiteral("Back/Stat.gam");
    // A search that does not list it leaves no copy.
    S0A::ChercherDansFichiers(false, {DossierCartes + QStringLiteral("Autre.gam")}, QStringLiteral("MARTIN"), false);
    EXPECT_FALSE(QFileInfo::exists(copie));
    const QList<S0A::Trouvaille> t = S0A::ChercherDansFichiers(
        false, {DossierCartes + QStringLiteral("Stat.gam"), DossierCartes + QStringLiteral("Autre.gam")},
        QStringLiteral("MARTIN"), false);
    // The copy and the file read must both equal the bytes written: saving must not alter the
    // original.
    EXPECT_EQ(Lire(copie), stat);
    EXPECT_EQ(Lire(chemin), stat);
    ASSERT_EQ(t.size(), 2);
    // Hits follow the order of the file list passed in.
    EXPECT_EQ(t[0].fichier, "Stat.gam");
    EXPECT_EQ(t[1].fichier, "Autre.gam");
}

TEST_F(ChoixListesTest, DeletingFromTheChartListSetsTheFileSettingsLineOfTheLevel)
{
    struct Cas {
        int16_t niveau;
        int ligne;  // the file-settings line that takes the file's name
    };
    const Cas cas[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}};
    // The level and the three settings lines are shared by the whole program, so they are kept
    // here and put back after the loop.
    const int16_t ancienNiveau = NiveauxSaisie.NiveauSaisieCourant;
    const QStringList anciennes = {OptionsVoisins::Fichiers(0), OptionsVoisins::Fichiers(1),
                                   OptionsVoisins::Fichiers(2)};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.niveau);
        // The same old name on all three lines makes visible both the line that changes and the
        // two that must not.
        for (int l = 0; l < 3; ++l) OptionsVoisins::DefinirFichiers(l, QStringLiteral("Avant.gam"));
        // Emptied in each pass, so that the values checked below cannot be left over from the pass
        // before.
        NomFichierCourant = DossierCourant = QString();
        // Written again in each pass because the deletion removes Alpha. The space and the
        // parentheses in the name check that it is stored whole.
        const QString chemin = Ecrire(QStringLiteral("Clients (2020).gam"),
                                      GestFichiersOctets({Ligne("Alpha", "19500101"), Ligne("Bravo", "19600101")}));
        NiveauxSaisie.NiveauSaisieCourant = c.niveau;
        S0A::DemandeChoix d;
        d.mode = 1;
        d.genre = 1;
        d.fichierCartes = chemin;
        S0A::ModeleChoixListe m(d);
        m.selectionner(0);
        EXPECT_TRUE(m.supprimer());
        // The model's own list must follow the deletion; otherwise a later selection by index
        // would point at the wrong chart.
        EXPECT_EQ(m.elements(), QStringList{"Bravo -(01 01 1960)"});
        EXPECT_EQ(NomFichierCourant, "Clients (2020).gam");
        EXPECT_EQ(DossierCourant, DossierCartes);
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(OptionsVoisins::Fichiers(l), l == c.ligne ? "Clients (2020).gam" : "Avant.gam") << l;
    }
    NiveauxSaisie.NiveauSaisieCourant = ancienNiveau;
    for (int l = 0; l < 3; ++l) OptionsVoisins::DefinirFichiers(l, anciennes[l]);
}

// A chart of a file that the program cannot rewrite (an AAF file of records) is not deleted: the
// user reads why, with the kind of the file named, and the file keeps its bytes.
TEST_F(ChoixListesTest, DeletingAChartOfAnAafFileSaysTheFileCannotBeChanged)
{
    // Each chart takes two records, #A93 for the person and #B93 for the place, so these four
    // lines must list as two charts.
    const QByteArray aaf = "#A93:Martin,Paul,m,14.3.1879g,11:30,Ulm,Germany\n#B93:*,48n24,9e59,1hE00,0\n"
                           "#A93:Durand,Anne,f,2.6.1901g,08:15,Lyon,France\n#B93:*,45n45,4e51,1hE00,0\n";
    const QString chemin = Ecrire(QStringLiteral("Anciens.aaf"), aaf);
    S0A::ModeleChoixListe m(ListeDesCartes(chemin));
    ASSERT_EQ(m.elements().size(), 2) << m.elements().join(u'|').toStdString();
    m.selectionner(0);
    // Drops what earlier steps may have shown, so the comparison below covers only the boxes of
    // the deletion.
    boites->textes.clear();
    EXPECT_FALSE(m.supprimer());
    EXPECT_EQ(boites->textes,
              QStringList{QStringLiteral("Vous ne pouvez pas enregistrer ces données de thème dans ce fichier non "
                                         "modifiable (.aaf)")});
    // A refused deletion must not rewrite the file, even with the same charts in another layout.
    EXPECT_EQ(Lire(chemin), aaf);
}

}  // namespace

}  // namespace essai_choix_listes
