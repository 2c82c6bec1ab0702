// The entry side of the name search (the level's name box, the scopes, the level's messages and
// progress bar, the chosen chart put into the level or a chart slot) and the chart-file label of
// an entry level.

#include "outils_saisie.h"

#include "charts/DialoguesFichiers.h"
#include "charts/EtatCartes.h"
#include "charts/FichierNiveau.h"
#include "charts/ModeleChoixListe.h"
#include "charts/RechercheNomsSaisie.h"
#include "core/DialoguesCommuns.h"
#include "core/MiseEnForme.h"
#include "core/RegKeys.h"
#include "options/JeuxOptions.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace essai_recherche_saisie {

namespace {

// The date is written yyyymmdd, followed by hh.mm when the chart has a time: 1980031512.30 is read
// back below as 15, 03, 1980, 12 and 30. A "*" in the name parts the surname from the first name.
QString Ligne(const QString& nom, const QString& date, const QString& ville = QStringLiteral("Paris"))
{
    return nom + u',' + date + QStringLiteral(",002E2100,48N5200,France,") + ville + QStringLiteral(",01E00,M.,,,,");
}

// Runs the name search without windows: the chooser, the progress bar and the beep are replaced by
// lambdas that record their calls in the members below. A test sets choisi, annulerChoix and
// fichierActif before a search to decide what the user would have answered.
class RechercheSaisieTest : public SaisieTest {
protected:
    void SetUp() override
    {
        SaisieTest::SetUp();
        // Saved before the folders are changed. TearDown puts them back by index, so the order
        // here and there must stay the same.
        anciens = {DossierCartes, DossierTemp, DossierProgramme, DossierDocumentsCourt};
        DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
        DossierTemp = dossier.path() + QStringLiteral("/tmp/");
        DossierProgramme = dossier.path() + QStringLiteral("/programme/");
        DossierDocumentsCourt = QStringLiteral("~/");
        // Ecrire opens a file but creates no folder, so the folders have to exist before a test
        // writes its charts.
        for (const QString& d : {DossierCartes, DossierTemp, DossierProgramme}) QDir().mkpath(d);
        // Where native settings are kept in files, this sends them to the test's own folder, away
        // from those of the user running the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path() + QStringLiteral("/reglages"));
        ServicesRechercheSaisie = ServicesRechercheSaisieType{};
        ServicesRechercheSaisie.ChoisirTrouvaille = [this](const QList<S0A::Trouvaille>& t, const QString& legende,
                                                           int16_t mode) {
            ++choix;
            vus = t;
            legendeChoix = legende;
            modeChoix = mode;
            S0A::ResultatChoix r;
            // The result goes back with its default values here, which the search takes as a
            // cancelled choice; annule is cleared just below for a real one.
            if (annulerChoix || t.isEmpty()) return r;
            r.annule = false;
            r.index = choisi;
            // value() gives a default item when choisi is past the end of the list, where
            // operator[] would be out of range.
            r.tag = t.value(choisi).texte;
            r.fichierActif = fichierActif;
            return r;
        };
        ServicesRechercheSaisie.Progression = [this](int16_t niveau, double f) {
            niveauBarre = niveau;
            barre << f;
        };
        servicesEntree.Bip = [this] { ++bips; };
        ServicesDialogues = ServicesDialoguesCommuns{};
        AS::InstallerPresentateur(nullptr);
        TitreDialogue.clear();
        JourDat = MoisDat = 0;
        GestionDate::InitNomsMois();
    }
    void TearDown() override
    {
        // These lambdas hold the fixture's address, so they are removed before the fixture is
        // destroyed. The folders follow, and the base class, set up first, is taken down last.
        ServicesRechercheSaisie = ServicesRechercheSaisieType{};
        ServicesDialogues = ServicesDialoguesCommuns{};
        AS::InstallerPresentateur(nullptr);
        DossierCartes = anciens[0];
        DossierTemp = anciens[1];
        DossierProgramme = anciens[2];
        DossierDocumentsCourt = anciens[3];
        SaisieTest::TearDown();
    }
    // Writes the lines in Latin-1 with CR LF after each, the last included, and returns the path
    // so that a call can stand where a path is wanted. EXPECT is used because ASSERT cannot be
    // used in a function that returns a value.
    QString Ecrire(const QString& chemin, const QStringList& lignes)
    {
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lignes.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        return chemin;
    }
    // A full-form entry of one chart whose level 0 has the chart file `fichier` and the name typed.
    void Niveau0(const QString& fichier, const QString& nom)
    {
        Debuter(-1);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        Niv(0).CheminFichier = fichier;
        Niv(0).Nom = nom;
    }

    std::array<QString, 4> anciens;
    int choix = 0, bips = 0, choisi = 0;
    bool annulerChoix = false, fichierActif = false;
    QList<S0A::Trouvaille> vus;
    QString legendeChoix;
    // -1 means that no call to the progress bar has been seen, since 0 is a real level.
    int16_t modeChoix = 0, niveauBarre = -1;
    QList<double> barre;
};

TEST_F(RechercheSaisieTest, FileLabelsOfALevel)
{
    struct Cas { QString chemin; QString nom; QString dossier; QString bulleNom; };
    // The folder label starts at the "Documents" folder when the path has one, whatever its case,
    // and is otherwise the full folder. The whole folder name has to match: "mydocuments" does not
    // count. A ".ga_" file is shown as ".gam_", and an empty path gives empty labels.
    const Cas cas[] = {
        {"/home/u/Documents/Charts/Natal.gam", "Natal.gam", "Documents/Charts/", "fichier : Natal.gam"},
        {"/home/u/DOCUMENTS/Velmor_Gam/Stars.ga_", "Stars.gam_", "DOCUMENTS/Velmor_Gam/", "fichier : Stars.gam_"},
        {"/data/charts/Natal.do1", "Natal.do1", "/data/charts/", "fichier : Natal.do1"},
        {"/home/u/mydocuments/x/A.gam", "A.gam", "/home/u/mydocuments/x/", "fichier : A.gam"},
        {"", "", "", "fichier : "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin.toStdString());
        const S0A::EtiquettesFichier e = S0A::EtiquettesFichierNiveau(c.chemin);
        EXPECT_EQ(e.nom, c.nom);
        EXPECT_EQ(e.dossier, c.dossier);
        EXPECT_EQ(e.bulleNom, c.bulleNom);
    }
    // Unlike the label, the folder's tooltip keeps the full path, with nothing cut before
    // "Documents".
    EXPECT_TRUE(
        S0A::EtiquettesFichierNiveau(QStringLiteral("/d/Documents/A.gam")).bulleDossier.endsWith(" : /d/Documents/"));

    // The tag keeps the whole path, a protected collection in its ".gam_" form.
    S0A::AfficherFichierCarte(1, QStringLiteral("/d/Documents/Charts"), QStringLiteral("Stars.ga_"));
    EXPECT_EQ(Niv(1).CheminFichier, "/d/Documents/Charts/Stars.gam_");
    Niv(1).CheminFichier = QStringLiteral("  /a/Natal.gam ");
    // The blanks around a stored path are trimmed when it is read. Level 5, given no path here,
    // yields an empty string.
    EXPECT_EQ(S0A::GetCheminFichierNiveau(1), "/a/Natal.gam");
    EXPECT_EQ(S0A::GetCheminFichierNiveau(5), "");
}

TEST_F(RechercheSaisieTest, CurrentFileOfTheLevel)
{
    const QString natal = Ecrire(DossierCartes + QStringLiteral("Natal.gam"), {Ligne("Un", "19500101")});
    Ecrire(DossierProgramme + QStringLiteral("Stars.ga_"), {QStringLiteral("Sirius,ABCD")});
    struct Cas { QString chemin; QString nom; QString dossier; bool annule; };
    // A ".gam_" path stands for a ".ga_" file of the program folder: the folder written in the
    // path is dropped, and Stars is found although it is not in DossierCartes. For a missing file
    // the name and folder are still set, and DialogueAnnule alone tells of the failure.
    const Cas cas[] = {
        {natal, "Natal.gam", DossierCartes, false},
        {DossierCartes + "Absent.gam", "Absent.gam", DossierCartes, true},
        {DossierCartes + "Stars.gam_", "Stars.ga_", DossierProgramme, false},
        {DossierCartes + "Lost.gam_", "Lost.ga_", DossierProgramme, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin.toStdString());
        NiveauxSaisie.NiveauSaisieCourant = 0;
        Niv(0).CheminFichier = c.chemin;
        // Starts from the opposite of the expected value, so the check passes only if the call
        // itself sets the flag.
        DialogueAnnule = !c.annule;
        S0A::SetFichierCourantNiveau();
        EXPECT_EQ(NomFichierCourant, c.nom);
        EXPECT_EQ(DossierCourant, c.dossier);
        EXPECT_EQ(DialogueAnnule, c.annule);
    }

    // Without a chart file the open dialog asks for one: cancelled, the level keeps none.
    Niv(0).CheminFichier.clear();
    // This message shows whether the box is emptied: it stays when the dialog is cancelled and
    // goes when a file is chosen.
    Niv(0).Messages = {{QStringLiteral("old"), 0}};
    int dialogues = 0;
    AS::InstallerPresentateur([&](const AS::DemandeDialogue&) { ++dialogues; return QStringList{}; });
    S0A::SetFichierCourantNiveau();
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(Niv(0).CheminFichier, "");
    EXPECT_EQ(Niv(0).Messages.size(), 1);
    // Chosen: the level shows it and its message box is emptied.
    AS::InstallerPresentateur([&](const AS::DemandeDialogue&) { ++dialogues; return QStringList{natal}; });
    S0A::SetFichierCourantNiveau();
    EXPECT_FALSE(DialogueAnnule);
    // One dialog for each of the two calls: the cancelled call left no path behind, so the second
    // had to ask again.
    EXPECT_EQ(dialogues, 2);
    EXPECT_EQ(Niv(0).CheminFichier, natal);
    EXPECT_TRUE(Niv(0).Messages.isEmpty());
}

TEST_F(RechercheSaisieTest, QuotedPathAndTextLists)
{
    // Five lines, of which two are kept and trimmed. The empty line, the line of blanks and the
    // one starting with an apostrophe are dropped.
    const QString f = Ecrire(DossierCartes + QStringLiteral("Lexique.txt"),
                             {QStringLiteral("  Soleil = Sol  "), QString(), QStringLiteral("' comment"),
                              QStringLiteral("   "), QStringLiteral("Lune")});
    EXPECT_EQ(S0A::ChargerListeTexte(f), (QStringList{"Soleil = Sol", "Lune"}));
    EXPECT_TRUE(S0A::ChargerListeTexte(DossierCartes + QStringLiteral("none.txt")).isEmpty());
    // The path is trimmed, then quoted if it is an existing file; a missing file or a folder gives
    // an empty string.
    EXPECT_EQ(S0A::CheminEntreGuillemets(QStringLiteral(" ") + f + QStringLiteral(" ")), u'"' + f + u'"');
    EXPECT_EQ(S0A::CheminEntreGuillemets(DossierCartes + QStringLiteral("none.txt")), "");
    EXPECT_EQ(S0A::CheminEntreGuillemets(DossierCartes), "");
}

TEST_F(RechercheSaisieTest, EmptyNameBoxAsksForANameAndSearchesNothing)
{
    // The name is made of blanks, which counts as empty although the text has a length. The file
    // holds a chart, so a search that went ahead with an empty text would have something to find.
    Niveau0(Ecrire(DossierCartes + QStringLiteral("A.gam"), {Ligne("Dupont", "19500101")}), QStringLiteral("   "));
    for (int16_t scope : {0, 1, 2}) {
        SCOPED_TRACE(scope);
        Niv(0).Messages.clear();
        EXPECT_FALSE(S0A::ChercherNom(false, scope, 0));
        EXPECT_TRUE(DialogueAnnule);
        ASSERT_EQ(Niv(0).Messages.size(), 1);
        EXPECT_EQ(Niv(0).Messages[0].texte, Ressources::Texte(2226));
        EXPECT_EQ(Niv(0).Messages[0].couleur, 0xFF00FF);
    }
    EXPECT_EQ(choix, 0);
    // A missing name is reported in the level's box without a beep, whereas a search that finds
    // nothing beeps once.
    EXPECT_EQ(bips, 0);
}

TEST_F(RechercheSaisieTest, NothingFoundTellsWhereAndWhatInTheLevelsBox)
{
    const QString a = Ecrire(DossierCartes + QStringLiteral("A.gam"), {Ligne("Dupont", "19500101")});
    Niveau0(a, QStringLiteral("zorro"));
    // The two messages counted below are those of the search, so this old one has to be cleared
    // before they are added.
    Niv(0).Messages = {{QStringLiteral("old"), 0}};
    EXPECT_FALSE(S0A::ChercherNom(false, 0, 0));
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(choix, 0);
    ASSERT_EQ(Niv(0).Messages.size(), 2);
    EXPECT_EQ(Niv(0).Messages[0].texte, S0A::LegendeRecherche(0) + " \"" + a + "\"");
    EXPECT_EQ(Niv(0).Messages[0].couleur, 0);
    // The name typed in small letters comes back in capitals, the form in which it is sought.
    EXPECT_EQ(Niv(0).Messages[1].texte, "'ZORRO' " + Ressources::Texte(1438));
    EXPECT_EQ(Niv(0).Messages[1].couleur, 0xFF00FF);
    EXPECT_EQ(S0A::LegendeRecherche(1), Ressources::NettoyerLibelle(Ressources::Texte(3583)) + "...");
}

TEST_F(RechercheSaisieTest, ChosenHitFillsTheLevelAndLeavesItsSlotAsItWas)
{
    const QString a = Ecrire(DossierCartes + QStringLiteral("A.gam"),
                             {Ligne("Martin*Paul", "1965031514.30"), Ligne("Dupont*Jean", "1980031512.30", "Lyon")});
    Niveau0(a, QStringLiteral(" dupont "));
    // These values mark slot 0. The chosen chart goes into level 0, and a search that left it in
    // the slot of the same number would overwrite them.
    NomSlot[0] = QStringLiteral("Slot");
    JourJulienSlot[0] = 1234.5;
    choisi = 0;
    EXPECT_TRUE(S0A::ChercherNom(false, 0, 0));
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(modeChoix, -2);
    EXPECT_EQ(legendeChoix, Ressources::Texte(2230) + " DUPONT");
    ASSERT_EQ(vus.size(), 1);
    // The number at the start is the position of the line in its file counted from 0: Dupont is
    // the second line, hence 1.
    EXPECT_EQ(vus[0].texte, " 1 A.gam * " + Ligne("Dupont*Jean", "1980031512.30", "Lyon"));
    EXPECT_EQ(LigneCarteCourante, Ligne("Dupont*Jean", "1980031512.30", "Lyon"));
    EXPECT_EQ(Niv(0).Nom, "Dupont");
    EXPECT_EQ(Niv(0).Prenom, "Jean");
    EXPECT_EQ(Niv(0).Ville, "Lyon");
    EXPECT_EQ(Niv(0).Dates[0], "15");
    EXPECT_EQ(Niv(0).Dates[1], "03");
    EXPECT_EQ(Niv(0).Dates[2], "1980");
    EXPECT_EQ(Niv(0).Dates[3], "12");
    EXPECT_EQ(Niv(0).Dates[4], "30");
    EXPECT_EQ(Niv(0).CheminFichier, a);
    EXPECT_EQ(NomSlot[0], "Slot");
    EXPECT_DOUBLE_EQ(JourJulienSlot[0], 1234.5);

    // Cancelled: the level stays as it is.
    annulerChoix = true;
    // "martin" does match the first chart, whose town is Paris. Lyon staying in the level shows
    // that the cancelled choice was not loaded.
    Niv(0).Nom = QStringLiteral("martin");
    EXPECT_FALSE(S0A::ChercherNom(false, 0, 0));
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(Niv(0).Ville, "Lyon");
}

TEST_F(RechercheSaisieTest, FolderSearchMovesTheLevelsProgressBarByBytes)
{
    const QString a = Ecrire(DossierCartes + QStringLiteral("A.gam"), {Ligne("Dupont", "19500101")});
    Ecrire(DossierCartes + QStringLiteral("B.gam"), {Ligne("Durand", "19600101"), Ligne("Dupont Marie", "19610101")});
    // This file holds a matching line but is not a chart file. Were it searched, there would be a
    // third hit and one more step of the bar.
    Ecrire(DossierCartes + QStringLiteral("Notes.txt"), {Ligne("Dupont", "19700101")});
    Niveau0(a, QStringLiteral("dupont"));
    Niv(1).Nom = QStringLiteral("x");
    annulerChoix = true;
    S0A::ChercherNom(false, 2, 0);
    EXPECT_EQ(niveauBarre, 0);
    // Four calls: the start, the end of A.gam, the end of B.gam, and a negative value that closes
    // the series.
    ASSERT_EQ(barre.size(), 4);
    EXPECT_DOUBLE_EQ(barre[0], 0.07);
    const double tailleA = QFileInfo(a).size(), tailleB = QFileInfo(DossierCartes + "B.gam").size();
    // The 0.83 between 0.07 and 0.90 is shared out by file size. A.gam has 60 bytes and B.gam 126,
    // so after A.gam the bar stands at 0.07 + 0.83 * 60 / 186, about 0.338; counting files would
    // have given 0.485.
    EXPECT_NEAR(barre[1], 0.07 + 0.83 * tailleA / (tailleA + tailleB), 1e-9);
    EXPECT_DOUBLE_EQ(barre[2], 0.90);
    EXPECT_LT(barre[3], 0);
    ASSERT_EQ(vus.size(), 2);
    EXPECT_EQ(vus[0].fichier, "A.gam");
    EXPECT_EQ(vus[1].texte, " 1 B.gam * " + Ligne("Dupont Marie", "19610101"));

    // The file of the hit becomes the level's chart file when the box was ticked.
    annulerChoix = false;
    fichierActif = true;
    // Index 1 is the hit in B.gam while the level still has A.gam, so the change of file can be
    // seen.
    choisi = 1;
    barre.clear();
    EXPECT_TRUE(S0A::ChercherNom(false, 2, 0));
    EXPECT_EQ(Niv(0).CheminFichier, DossierCartes + "B.gam");
    EXPECT_LT(barre.last(), 0);
    // Scope 0 shows no bar.
    barre.clear();
    S0A::ChercherNom(false, 0, 0);
    EXPECT_TRUE(barre.isEmpty());
}

TEST_F(RechercheSaisieTest, SeveralFilesComeFromTheOpenDialogWithTheSearchTitle)
{
    const QString a = Ecrire(DossierCartes + QStringLiteral("A.gam"), {Ligne("Dupont", "19500101")});
    const QString autre = dossier.path() + QStringLiteral("/autre/");
    QDir().mkpath(autre);
    const QString b = Ecrire(autre + QStringLiteral("B.gam"), {Ligne("Dupont Marie", "19610101")});
    const QString c = Ecrire(autre + QStringLiteral("C.gam"), {Ligne("Dupont Luc", "19620101")});
    Niveau0(a, QStringLiteral("dupont"));
    AS::DemandeDialogue vue;
    AS::InstallerPresentateur([&](const AS::DemandeDialogue& d) {
        vue = d;
        return QStringList{b, c};
    });
    fichierActif = true;
    choisi = 1;
    EXPECT_TRUE(S0A::ChercherNom(false, 1, 0));
    EXPECT_TRUE(vue.plusieurs);
    // The title takes the name as typed; the search itself is in capitals.
    EXPECT_EQ(vue.titre, Ressources::Texte(2227) + " 'dupont' " + Ressources::Texte(3036));
    // The files picked in the dialog replace the level's own: A.gam also holds a Dupont, yet it
    // gives no hit.
    ASSERT_EQ(vus.size(), 2);
    EXPECT_EQ(vus[0].fichier, "B.gam");
    // The hit's own folder, not the level's former one.
    EXPECT_EQ(Niv(0).CheminFichier, autre + "C.gam");
    EXPECT_EQ(Niv(0).Prenom, "");
    // Without a "*" the name is not divided: it goes whole into Nom, and Prenom is left empty.
    EXPECT_EQ(Niv(0).Nom, "Dupont Luc");

    AS::InstallerPresentateur([](const AS::DemandeDialogue&) { return QStringList{}; });
    choix = 0;
    EXPECT_FALSE(S0A::ChercherNom(false, 1, 0));
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(choix, 0);
}

TEST_F(RechercheSaisieTest, BirthdaySearchAsksTheDaysAndFindsTheAnniversariesBeforeTheLevelsDate)
{
    // Counting back 30 days from 10 January reaches 11 December, across the change of year. Noel,
    // 25 December, is 16 days before and Jour is on the day itself, so both are found. Apres falls
    // one day later and Loin 62 days before, so both are left out. Jour has no time of birth, and
    // that does not exclude it.
    const QString a = Ecrire(DossierCartes + QStringLiteral("Amis.gam"),
                             {Ligne("Noel", "1970122508.00"), Ligne("Jour", "19900110"),
                              Ligne("Apres", "1990011112.00"), Ligne("Loin", "1990110912.00")});
    // An empty name is accepted in scope 3, which searches by the level's date.
    Niveau0(a, QString());
    Taper(0, QStringLiteral("10"), QStringLiteral("01"), QStringLiteral("2024"), QStringLiteral("12"),
          QStringLiteral("00"));
    ModeleInpBox vue;
    QString reponse = QStringLiteral("30");
    ServicesDialogues.AfficherInpBox = [&](ModeleInpBox& m) {
        // Copied before the answer is written, so vue.texte is the number of days the box proposed
        // and not the reply.
        vue = m;
        m.texte = reponse;
        // The box reads its text as a date components on OK.
        JourDat = 30;
        // These globals now say 30 January, while the level says 10 January. The date has to be
        // the level's: counted from 30 January, the search would find Apres and miss Noel, and the
        // captions would show the wrong day.
        MoisDat = 1;
        DialogueAnnule = false;
    };
    annulerChoix = true;
    S0A::ChercherNom(false, 3, 0);
    EXPECT_EQ(vue.tag, "Birthday");
    EXPECT_EQ(vue.texte, "30");
    EXPECT_FALSE(vue.barreVisible);
    const QString date = QStringLiteral("10 ") + NomsMoisLongs[0];
    ASSERT_FALSE(NomsMoisLongs[0].isEmpty());
    EXPECT_EQ(vue.legende, Ressources::TexteParametres(5247, {"|1", "Amis.gam"}));
    EXPECT_EQ(vue.label1, Ressources::TexteParametres(5248, {"|1", date}));
    QStringList noms;
    for (const S0A::Trouvaille& t : vus) noms << t.contenu.section(u',', 0, 0);
    EXPECT_EQ(noms, (QStringList{"Noel", "Jour"}));
    EXPECT_EQ(legendeChoix, Ressources::Texte(2230) + u' ' + vue.label1 + " 30 " +
                                Ressources::TexteParametres(5249, {"|1", date}));

    // No day: nothing, and the box says so with the search title.
    reponse = QStringLiteral("0");
    choix = 0;
    Niv(0).Messages.clear();
    EXPECT_FALSE(S0A::ChercherNom(false, 3, 0));
    EXPECT_EQ(choix, 0);
    ASSERT_EQ(Niv(0).Messages.size(), 2);
    // Texts 5248, 5249 and 1438 of the French library (langlib/texts/FR.txt), the month's name
    // from text 4318; 5248 has two blanks before its date.
    EXPECT_EQ(Niv(0).Messages[1].texte,
              QString::fromUtf8("'Nombre de jours avant l'anniversaire du  10 Janvier 0 jours avant le 10 Janvier' "
                                "non trouvé"));
    // The box cancelled: no search.
    ServicesDialogues.AfficherInpBox = [](ModeleInpBox&) { DialogueAnnule = true; };
    bips = 0;
    EXPECT_FALSE(S0A::ChercherNom(false, 3, 0));
    // Cancelling the box ends the search without a beep, unlike a search that finds nothing.
    EXPECT_EQ(bips, 0);
}

TEST_F(RechercheSaisieTest, PaletteSearchAsksTheNameShowsEvenAnEmptyChooserAndLoadsTheSlot)
{
    Ecrire(DossierCartes + QStringLiteral("A.gam"), {Ligne("Dupont*Jean", "1980031512.30", "Lyon")});
    ModeleSaisieTexte vue;
    QString nom = QStringLiteral("zorro");
    ServicesDialogues.AfficherSaisieTexte = [&](ModeleSaisieTexte& m) {
        vue = m;
        m.texte = nom;
        DialogueAnnule = false;
    };
    // Scope 4 asks for the name in a box of its own and puts the chart into the slot given last,
    // here 3. With no hit the chooser still opens, on an empty list and in mode -3, and there is
    // no beep.
    EXPECT_FALSE(S0A::ChercherNom(false, 4, 3));
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(modeChoix, -3);
    EXPECT_TRUE(vus.isEmpty());
    EXPECT_EQ(bips, 0);
    EXPECT_EQ(vue.largeurTwips, 7000);
    EXPECT_FALSE(vue.aideVisible);
    // The folder is shown in its short form, with DossierDocumentsCourt in place of the documents
    // folder.
    EXPECT_EQ(vue.legende, Ressources::Texte(3584) + " ~/Velmor_Gam/");
    EXPECT_EQ(vue.libelle, Ressources::Texte(5333) + SeparateurDeuxPoints);

    nom = QStringLiteral("dupont");
    EXPECT_TRUE(S0A::ChercherNom(false, 4, 3));
    EXPECT_EQ(NomSlot[3], "Dupont");
    EXPECT_EQ(VilleSlot[3], "Lyon");
    EXPECT_TRUE(barre.isEmpty());

    // A name of blanks stops the search before the chooser, which an unknown name does open.
    nom = QStringLiteral("  ");
    choix = 0;
    EXPECT_FALSE(S0A::ChercherNom(false, 4, 3));
    EXPECT_EQ(choix, 0);
}

// Under start code 200 a hyphen reads as a blank on either side: the name typed with one finds the
// chart stored without it, and the reverse. Elsewhere the text is sought as typed.
TEST_F(RechercheSaisieTest, UnderStartCode200AHyphenTypedOrStoredReadsAsABlank)
{
    const QString avec = Ligne("Jean-Pierre*Dupont", "19500101"), sans = Ligne("Jean Pierre*Martin", "19600101");
    const QString a = Ecrire(DossierCartes + QStringLiteral("A.gam"), {avec, Ligne("Jeanne*Pierre", "19700101"), sans});
    struct Cas { int16_t code; const char* tape; QString legende; QStringList listes; };
    const Cas cas[] = {
        {200, "jean-pierre", Ressources::Texte(2230) + " JEAN-PIERRE", {" 0 A.gam * " + avec, " 2 A.gam * " + sans}},
        {200, "Jean Pierre", Ressources::Texte(2230) + " JEAN PIERRE", {" 0 A.gam * " + avec, " 2 A.gam * " + sans}},
        {0, "jean-pierre", Ressources::Texte(2230) + " JEAN-PIERRE", {" 0 A.gam * " + avec}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.tape);
        Niveau0(a, QString::fromUtf8(c.tape));
        CodeDemarrage = c.code;
        vus.clear();
        legendeChoix.clear();
        annulerChoix = true;
        S0A::ChercherNom(false, 0, 0);
        EXPECT_EQ(legendeChoix, c.legende);
        QStringList listes;
        for (const S0A::Trouvaille& t : vus) listes << t.texte;
        EXPECT_EQ(listes, c.listes);
    }
    CodeDemarrage = 0;
}

TEST_F(RechercheSaisieTest, DamagedChartFilesAreSearchedWithoutHarm)
{
    // Broken lines, binary bytes, a lone comma and dates too short to read, then a good chart
    // after them.
    static const char brut[] =
        "\x00\x01,\xff\xfe,,\r\n,\r\nDupont,19\r\nDupont,1980,x\r\nDupont,ab.cd,\r\n\x1a\x1a,\x80\r\n";
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end. The 1 taken off is the terminator added by the compiler.
    QByteArray octets(brut, sizeof(brut) - 1);
    octets += Ligne("Dupont*Luc", "1980011012.00").toLatin1() + "\r\n";
    const QString chemin = DossierCartes + QStringLiteral("Casse.gam");
    {
        // The inner block closes the file, so the bytes are written out before the search reads
        // them.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    Niveau0(chemin, QStringLiteral("dupont"));
    annulerChoix = true;
    S0A::ChercherNom(false, 0, 0);
    // Three broken lines carry the name Dupont, and the good one makes four: a search by name does
    // not need a readable date.
    EXPECT_EQ(vus.size(), 4);
    EXPECT_EQ(vus.last().contenu, Ligne("Dupont*Luc", "1980011012.00"));
    Taper(0, QStringLiteral("10"), QStringLiteral("01"), QStringLiteral("2024"), QStringLiteral("12"),
          QStringLiteral("00"));
    ServicesDialogues.AfficherInpBox = [](ModeleInpBox& m) {
        m.texte = QStringLiteral("5");
        DialogueAnnule = false;
    };
    vus.clear();
    S0A::ChercherNom(false, 3, 0);
    // The birthday search does need the date, so the three broken Dupont lines drop out. The good
    // chart is on 10 January, the level's own day.
    ASSERT_EQ(vus.size(), 1);
    EXPECT_EQ(vus[0].contenu, Ligne("Dupont*Luc", "1980011012.00"));
    const QStringList texte = S0A::ChargerListeTexte(chemin);
    // Six damaged lines and the good one. None is blank or starts with an apostrophe, so the text
    // list keeps all seven.
    EXPECT_EQ(texte.size(), 7);
}

TEST(ModeleChoixRecherche, RightButtonOnSearchBringsTheFullListBackWithoutDuplicates)
{
    QTemporaryDir d;
    const QString ancien = DossierTemp;
    DossierTemp = d.path() + u'/';
    S0A::DemandeChoix demande;
    demande.mode = 4;
    demande.listeActive = 1;
    demande.elements = {QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("Nice")};
    // Each search answers with a single made-up item, which cannot be mistaken for one of the full
    // list.
    demande.rechercher = [](int16_t, const QString& t) { return QStringList{t + QStringLiteral("ville")}; };
    S0A::ModeleChoixListe m(demande);
    // Reloading before any search must leave the three items as they are and not add them a second
    // time.
    m.rechargerTout();
    EXPECT_EQ(m.elements(), demande.elements);
    m.rechercher(QStringLiteral("a"));
    EXPECT_EQ(m.elements(), QStringList{"aville"});
    // Two searches in a row: the full list has to be the one from before the first, so reloading
    // must bring back neither "aville" nor "bville".
    m.rechercher(QStringLiteral("b"));
    m.rechargerTout();
    EXPECT_EQ(m.elements(), demande.elements);
    m.rechargerTout();
    EXPECT_EQ(m.elements(), demande.elements);
    // After the reload no item is selected.
    EXPECT_EQ(m.selection(), -1);
    DossierTemp = ancien;
}

}  // namespace

}  // namespace essai_recherche_saisie
