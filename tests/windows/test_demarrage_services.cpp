// What the start-up's installers give the options store and the foundations, met where the user
// meets it: an option set chosen in the menu bar names the lunar node and the Black Moon by its
// own options and takes the check mark; a message naming a menu shows the menu's caption; a
// glyph style changed in an options dialog is the one the drawing uses; a cancelled chart
// parameters dialog gives back the active window's command; the symbol font chosen in the file
// settings is used at the next start; texts name points without the symbol font; the chart
// parameters remember the option set in use. Every case runs the program's own start-up
// (Demarrage::InitialiserFondations) in a user tree of its own; the texts expected are those of
// the French language library (langlib/texts/FR.txt).

#include "core/Restaurer.h"
#include "astro/FichiersEphemerides.h"
#include "astro/SlotsCalcules.h"
#include "atlas/AtlasSaisie.h"
#include "charts/DialoguesFichiers.h"
#include "common/UtilisateurOptions.h"
#include "core/CartesSlots.h"
#include "core/DialoguesCommuns.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/GestionFontes.h"
#include "core/Mapi.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/Curseurs.h"
#include "drawing/EtatDessin.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/DialoguesOrbes.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsChemins.h"
#include "options/OptionsVoisins.h"
#include "options/ValidationOptions.h"
#include "shell/BarreMenus.h"
#include "shell/Demarrage.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "shell/GeometrieFenetre.h"
#include "shell/PremierDemarrage.h"
#include "shell/SequenceDemarrage.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <map>

#include <gtest/gtest.h>

namespace essai_demarrage_services {

namespace {

class DemarrageServices : public UtilisateurOptions {
protected:
    void SetUp() override
    {
        UtilisateurOptions::SetUp();
        Fichiers.fill(QString());
        BarreMenus::BarreCourante = {};
    }
    void TearDown() override
    {
        Fichiers.fill(QString());
        BarreMenus::BarreCourante = {};
        UtilisateurOptions::TearDown();
    }
    static QString DossierOptionsUtilisateur() { return DossierDocuments + QStringLiteral("Velmor_Options/"); }
    // The option-set entry of the menu bar whose caption starts with `titre`.
    static const BarreMenus::Article* EntreeJeu(const QString& titre)
    {
        const BarreMenus::Menu* options = BarreMenus::BarreCourante.MenuDe(QStringLiteral("Men6"));
        if (!options) return nullptr;
        for (const BarreMenus::Article& a : options->articles)
            if ((a.commande == 269 || a.commande > 900) && a.legende.startsWith(titre)) return &a;
        return nullptr;
    }
};

}  // namespace

TEST_F(DemarrageServices, AnOptionSetChosenInTheMenuBarNamesTheNodeAndBlackMoonByItsOptions)
{
    // The usual options: the true node (OptInt(54) = 0) and the Black Moon option 0; the set
    // "Lunaire": the mean node (1) and the Black Moon variant 3.
    Ecrire(DossierOptionsUtilisateur() + QStringLiteral("Options.dat"), Usine({{54, "0"}, {55, "0"}}));
    Ecrire(DossierOptionsUtilisateur() + QStringLiteral("Options00.opt"),
           "\"Lunaire\"\r\n" + Usine({{54, "1"}, {55, "3"}}));
    Demarrage::InitialiserFondations();
    Demarrage::AssurerSurfacesDispatch();
    A2::ConstruireMenus();
    EXPECT_EQ(GestionOptions::NomPoint(12), QStringLiteral("Noeud Lune Vrai"));
    const BarreMenus::Article* jeu = EntreeJeu(QStringLiteral("Lunaire"));
    const BarreMenus::Article* usuel = EntreeJeu(QStringLiteral("Fichier d'options Usuelles"));
    ASSERT_NE(jeu, nullptr);
    ASSERT_NE(usuel, nullptr);
    EXPECT_TRUE(usuel->coche);
    EXPECT_FALSE(jeu->coche);

    const int16_t index = jeu->index;
    A2::CliquerMenu(QStringLiteral("Men6"), index);

    EXPECT_EQ(OptInt[54], 1);
    EXPECT_EQ(GestionOptions::NomPoint(12), QStringLiteral("Noeud Lune Moy."));
    EXPECT_EQ(GestionOptions::NomPoint(18), QStringLiteral("Lune Noire Bériault/Harvey"));
    // The chosen set carries the check mark in the menu bar, the usual options no longer.
    jeu = EntreeJeu(QStringLiteral("Lunaire"));
    usuel = EntreeJeu(QStringLiteral("Fichier d'options Usuelles"));
    ASSERT_NE(jeu, nullptr);
    ASSERT_NE(usuel, nullptr);
    EXPECT_TRUE(jeu->coche);
    EXPECT_FALSE(usuel->coche);
}

// The validation of the options read at start leaves every chart slot, until its first
// calculation, with the obliquity 23.45 degrees and no nutation.
TEST_F(DemarrageServices, TheOptionsReadAtStartLeaveTheSlotsWithTheFixedObliquity)
{
    for (int s = 0; s < kNombreSlots; ++s) {
        ObliquiteSlot[s] = 0.1;
        NutationSlot[s] = 0.001f;
    }
    Demarrage::InitialiserFondations();
    for (int s = 0; s < kNombreSlots; ++s) {
        SCOPED_TRACE(s);
        EXPECT_DOUBLE_EQ(ObliquiteSlot[s], 23.45 * Vb::Degre);
        EXPECT_EQ(NutationSlot[s], 0.0f);
    }
}

TEST_F(DemarrageServices, AMessageNamingAMenuShowsTheMenusCaption)
{
    Demarrage::InitialiserFondations();
    // Before the menu bar is built (the options are read first) and after.
    const QString attendu = QStringLiteral("Dans le Menu 'Options', sélectionner 'Gestion des Fichiers d'Options'");
    EXPECT_EQ(MESSAGE::TexteMenuCommande(8, 2264), attendu);
    A2::ConstruireMenus();
    EXPECT_EQ(MESSAGE::TexteMenuCommande(8, 2264), attendu);
    EXPECT_EQ(MESSAGE::TexteMenuCommande(0, 1081).left(26), QStringLiteral("Dans le Menu 'Fichiers', s"));
}

TEST_F(DemarrageServices, AGlyphStyleChangedInAnOptionsDialogIsTheOneTheDrawingUses)
{
    Demarrage::InitialiserFondations();
    StyleSymbolesSignes = 1;
    StyleSymbolesPoints = 1;
    GestionOptions::NoterChangementsAffichage(true);
    OptInt[80] = 3;   // the point glyphs as GIF pictures
    GestionOptions::NoterChangementsAffichage(false);
    EXPECT_EQ(StyleSymbolesPoints, 3);
    EXPECT_EQ(StyleSymbolesSignes, 1);
}

TEST_F(DemarrageServices, ACancelledChartParametersDialogGivesBackTheActiveWindowsCommand)
{
    Demarrage::InitialiserFondations();
    // The user closes the chart parameters dialog with Cancel.
    GestionOptions::EnregistrerDialogue(QStringLiteral("FrmPostMenu"),
                                        [](const GestionOptions::ContexteDialogue&) { CommandeOptions = 254; });
    CommandeFenetreActive = 74;   // the transits shown in the active window
    CommandeCourante = 78;
    GestionOptions::AfficherOptions(501, QStringLiteral("Thème Natal"));
    GestionOptions::EnregistrerDialogue(QStringLiteral("FrmPostMenu"), nullptr);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(CommandeCourante, 74);
    // The options store counts the levels of the chart window itself.
    NombreNiveauxFenetre = 2;
    EXPECT_EQ(Voisin::NombreNiveaux(), 2);
    CommandeFenetreActive = 254;
    NombreNiveauxFenetre = 1;
}

// The chart parameters dialog accepted with its new-window box ticked: the chart gets a chart
// window of its own beside the one open; without it, it goes to the open one.
TEST_F(DemarrageServices, AnAcceptedChartDialogOpensANewWindowWhenItsBoxAsks)
{
    Demarrage::InitialiserFondations();
    const auto etat = EtatFenetres::Services;
    const bool neuve = FenetreNeuve;
    const QString fenetres = EtatFenetresCarte;
    const int16_t courante = FenetreCarteCourante;
    EtatFenetresCarte = QStringLiteral("1---------");
    FenetreCarteCourante = 0;
    for (const bool coche : {true, false}) {
        SCOPED_TRACE(coche);
        int creees = 0;
        EtatFenetres::Services.CreerFenetreCarte = [&] { ++creees; };
        GestionOptions::EnregistrerDialogue(QStringLiteral("FrmPostMenu"),
                                            [coche](const GestionOptions::ContexteDialogue&) {
                                                FenetreNeuve = coche;
                                                DialogueAnnule = false;
                                                CommandeOptions = 254;
                                            });
        CommandeCourante = 78;
        GestionOptions::AfficherOptions(501, QStringLiteral("Thème Natal"));
        GestionOptions::EnregistrerDialogue(QStringLiteral("FrmPostMenu"), nullptr);
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_EQ(creees, coche ? 1 : 0);
    }
    FenetreNeuve = neuve;
    EtatFenetresCarte = fenetres;
    FenetreCarteCourante = courante;
    EtatFenetres::Services = etat;
}

TEST_F(DemarrageServices, TheSymbolFontChosenInTheFileSettingsIsUsedAtTheNextStart)
{
    QDir().mkpath(DossierOptionsUtilisateur());
    Fichiers[110] = QStringLiteral("Velmor11");
    ASSERT_TRUE(A2::LireEcrireFichiers(true));
    Fichiers.fill(QString());
    FonteSymbolesA = true;

    Demarrage::InitialiserFondations();
    EXPECT_EQ(Fichiers[110], QStringLiteral("Velmor11"));
    EXPECT_FALSE(FonteSymbolesA);

    // Choosing the other font keeps it in the file settings, which the next start reads.
    OptInt[18] = 1;
    GestionFontes::ChoisirFonteSymboles(false, true);
    EXPECT_TRUE(FonteSymbolesA);
    ASSERT_TRUE(A2::LireEcrireFichiers(true));
    Fichiers.fill(QString());
    ASSERT_TRUE(A2::LireEcrireFichiers(false));
    EXPECT_EQ(Fichiers[110], QStringLiteral("VelmorA"));
}

TEST_F(DemarrageServices, TextsNameThePointsWhereTheSymbolFontIsNotUsed)
{
    Demarrage::InitialiserFondations();
    const bool avant = AvecFonteSymboles;
    AvecFonteSymboles = false;
    EXPECT_EQ(GestionFontes::RemplacerCodesSymboles(QStringLiteral("|00 et |01 en |19")),
              QStringLiteral("Soleil et Lune en Milieu-Ciel"));
    AvecFonteSymboles = avant;
}

TEST_F(DemarrageServices, TheChartParametersRememberTheOptionSetInUse)
{
    Ecrire(DossierOptionsUtilisateur() + QStringLiteral("Options00.opt"), "\"Lunaire\"\r\n" + Usine({}));
    Demarrage::InitialiserFondations();
    A2::ConstruireMenus();
    // The factory file, Options.dat, then the set: the set is the third entry.
    ASSERT_GE(DernierJeuOptions, PremierJeuOptions + 2);
    JeuOptionsCourant = static_cast<int16_t>(PremierJeuOptions + 2);
    GestionOptions::MemoParametresCommande(false, true, 78);
    JeuOptionsChoisi = -1;
    JeuOptionsCourant = PremierJeuOptions;
    GestionOptions::MemoParametresCommande(false, false, 78);
    EXPECT_EQ(JeuOptionsChoisi, PremierJeuOptions + 2);
}

TEST_F(DemarrageServices, ASlotWithSignsInvertedForTheSouthIsMarkedInPositions)
{
    Demarrage::InitialiserFondations();
    OptInt[39] = 0;   // positions within their signs
    const bool avant = AvecFonteSymboles;
    AvecFonteSymboles = false;
    const QString nord = MiseEnForme::FormatPositionSigne(false, 0, 10.5, 7, 4);
    InversionSignesSlot[0] = true;
    const QString sud = MiseEnForme::FormatPositionSigne(false, 0, 10.5, 7, 4);
    InversionSignesSlot[0] = false;
    AvecFonteSymboles = avant;
    EXPECT_TRUE(nord.endsWith(QStringLiteral(" Bélier"))) << nord.toStdString();
    EXPECT_TRUE(sud.endsWith(QStringLiteral(" Balance*"))) << sud.toStdString();
}

TEST_F(DemarrageServices, AnEntryOutsideTheOptionSetsBeeps)
{
    Demarrage::InitialiserFondations();
    A2::ConstruireMenus();
    int bips = 0;
    const auto fenetre = ServicesDispatch.Bip;
    ServicesDispatch.Bip = [&bips] { ++bips; };   // the main window's beep
    GestionOptions::ChoisirFichierOptions(static_cast<int16_t>(DernierJeuOptions + 1));
    ServicesDispatch.Bip = fenetre;
    EXPECT_EQ(bips, 1);
}

TEST_F(DemarrageServices, TheResetQuestionOfTheOptionsFileIsTitledWithTheMainWindowsCaption)
{
    Demarrage::InitialiserFondations();
    const QString legende = LegendeFenetrePrincipale;
    LegendeFenetrePrincipale = QStringLiteral("Velmor 11 - Version Française");
    const QByteArray avant = Lire(DossierOptionsUtilisateur() + QStringLiteral("Options.dat"));
    Messages::Enregistreur boites(Messages::Reponse::Non);
    OPNEW::ReinitialiserFichierOptions();
    LegendeFenetrePrincipale = legende;
    EXPECT_TRUE(DialogueAnnule);
    ASSERT_EQ(boites.titres.size(), 1);
    EXPECT_EQ(boites.titres[0], QStringLiteral("Velmor 11 - Version Française"));
    EXPECT_TRUE(boites.textes[0].startsWith(QStringLiteral("Voulez-vous réinitialiser le fichier d'options ?")));
    EXPECT_TRUE(Lire(DossierOptionsUtilisateur() + QStringLiteral("Options.dat")) == avant);
}

TEST_F(DemarrageServices, TheEndOfAPreviewGivesTheSecondLevelTheZodiacChosen)
{
    Demarrage::InitialiserFondations();
    ZodiaquesNiveaux = {-2, -2, -2};
    OptInt[167] = 0;
    OptInt[6] = 1;   // a sidereal zodiac chosen in the previewed dialog
    GestionOptions::TerminerApercu();
    EXPECT_EQ(ZodiaquesNiveaux[1], 1);
    EXPECT_EQ(OptInt[167], 1);
    ZodiaquesNiveaux = {-2, -2, -2};
}

TEST_F(DemarrageServices, TheStarDialogNamesTheUsersOwnStarCatalogue)
{
    // The user's own catalogue of the stars, written in lower case, in the options folder.
    Ecrire(DossierOptionsUtilisateur() + QStringLiteral("starfr.dat"),
           Lire(DossierProgramme + QStringLiteral("StarFR.dat")));
    Demarrage::InitialiserFondations();
    const GestionOptions::DialogueEtoilesAspects d = GestionOptions::OuvrirEtoilesAspects();
    ASSERT_FALSE(d.catalogues.empty());
    EXPECT_EQ(d.catalogues[0].legende, QStringLiteral("starfr.dat"));
    EXPECT_TRUE(d.catalogues[0].existe);
    ASSERT_GE(d.catalogues.size(), 2u);
    EXPECT_EQ(d.catalogues[1].legende, QStringLiteral("StarAll.dat"));
}

TEST_F(DemarrageServices, AnOlderOptionsFileGetsItsPointOrbsFromTheOrbRules)
{
    // OptInt2(250) (line 412) = 0: the per-point orbs were never set.
    QList<QByteArray> lignes = Usine({}).split('\n');
    lignes[412] = "0\r";
    Ecrire(DossierOptionsUtilisateur() + QStringLiteral("Options.dat"), lignes.join('\n'));
    Demarrage::InitialiserFondations();
    EXPECT_EQ(OptInt2[250], 1);
    // The factory options use the simplified orb method (OptInt(62) = 0, no factor per point):
    // every point takes the conjunction's orb, 8 degrees (OptInt2(18) = 80), reduced for the
    // moving chart by the transit orbs' 33 % (OptInt2(71)): 2.64 degrees, stored as 26 tenths.
    ASSERT_EQ(OptInt[62], 0);
    ASSERT_EQ(OptInt2[18], 80);
    ASSERT_EQ(OptInt2[71], 33);
    for (int16_t p = 0; p <= 9; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(OptInt2[201 + p], 26);
    }
}

TEST_F(DemarrageServices, ThePictureOfAChartIsProposedUnderTheNameOfItsPerson)
{
    Demarrage::InitialiserFondations();
    const QString avant = NomSlot[0];
    NomSlot[0] = QStringLiteral("Raroza*Jean");
    const AS::DemandeDialogue d = AS::PreparerDialogue(true, 1, false, false);
    NomSlot[0] = avant;
    EXPECT_EQ(d.nom, QStringLiteral("Raroza.jpg"));
}

// A chart without birth hour has no angles; the solar return drawn on its second level has its
// own moment, and keeps them.
TEST_F(DemarrageServices, AReturnOfAChartWithoutHourKeepsItsAngles)
{
    Demarrage::InitialiserFondations();
    const auto commandes = CommandesNiveaux;
    const int16_t niveaux = NombreNiveauxFenetre, disposition = TypeDisposition, slot = SlotCourant;
    SansHeureSlot[0] = SansHeureSlot[1] = 1;
    NombreNiveauxFenetre = 2;
    TypeDisposition = 1;
    CommandesNiveaux[0] = 78;
    CommandesNiveaux[1] = 83;   // the solar return
    for (int16_t s : {0, 1}) {
        CuspesSlot[s][12] = CuspesTropicalesSlot[s][12] = 1.0;
        CuspesSlot[s][13] = CuspesTropicalesSlot[s][13] = 2.5;
    }
    SlotCourant = 1;
    ASTHEME::CalculerAngles(1);
    const double ascendantRetour = LongitudePoint[1][20];
    const double mcRetour = LongitudePoint[1][19];
    SlotCourant = 0;
    ASTHEME::CalculerAngles(0);
    const double ascendantNatal = LongitudePoint[0][20];
    SansHeureSlot[0] = SansHeureSlot[1] = 0;
    CommandesNiveaux = commandes;
    NombreNiveauxFenetre = niveaux;
    TypeDisposition = disposition;
    SlotCourant = slot;
    EXPECT_DOUBLE_EQ(ascendantRetour, 1.0);
    EXPECT_NEAR(mcRetour, 2.5 + Vb::Pi, 1e-9);   // the MC opposite cusp 13
    EXPECT_EQ(ascendantNatal, kSansValeur);
}

TEST_F(DemarrageServices, PositionTextsKnowWhetherTheEphemerisFilesAreOpen)
{
    Demarrage::InitialiserFondations();
    CANEW::FermerFichiersEphemerides(0, 5);
    EXPECT_FALSE(MiseEnForme::EphemeridesOuvertes());
    ASSERT_TRUE(Demarrage::OuvrirFichiersEphemerides());
    CentreSlot[SlotCourant] = 0;
    EXPECT_TRUE(MiseEnForme::EphemeridesOuvertes());
    OptInt[273] = 1;   // seconds shown where the files give them
    EXPECT_TRUE(MiseEnForme::SecondesDisponibles());
    CANEW::FermerFichiersEphemerides(0, 5);
    FC::services.EstPointSansFichier = nullptr;
}

// An options file of an older version names its asteroid points by a category and three letters;
// the validation gives them their asteroid's name, which the point names take.
TEST_F(DemarrageServices, AnOldAsteroidPointTakesItsAsteroidsName)
{
    Demarrage::InitialiserFondations();
    ASSERT_TRUE(Demarrage::OuvrirFichiersEphemerides());
    const QString categorie = OptionsVoisins::services.CodeDeCategoriePoint(-12);
    OptInt[96] = 100;
    OptPointsDef[30] = categorie + QStringLiteral(",PAL,0");
    OPNEW::ValiderOptions();
    CANEW::FermerFichiersEphemerides(0, 5);
    FC::services.EstPointSansFichier = nullptr;
    EXPECT_EQ(NomsPoints[13 + 30], QStringLiteral("Pallas"));
    EXPECT_EQ(AbrevsPoints[13 + 30], QStringLiteral("Pal"));
    EXPECT_TRUE(OptPointsDef[30].endsWith(QStringLiteral(",Pal,Pallas,%0"))) << OptPointsDef[30].toStdString();
}

// The copy and the deletion of an option set need the options-file dialog: until it is installed
// their items are not offered in the Options menu; the new set is.
TEST_F(DemarrageServices, CopyingAndDeletingOptionSetsWaitForTheirDialog)
{
    Ecrire(DossierOptionsUtilisateur() + QStringLiteral("Options00.opt"), "\"Lunaire\"\r\n" + Usine({}));
    // The dialog as a whole start-up of an earlier test may have left it: the foundations alone
    // must not install it.
    const Restaurer garde(OptionsVoisins::services.DialogueFichierOptions);
    OptionsVoisins::services.DialogueFichierOptions = nullptr;
    Demarrage::InitialiserFondations();
    ASSERT_FALSE(OptionsVoisins::services.DialogueFichierOptions);
    A2::ConstruireMenus();
    const BarreMenus::Menu* options = BarreMenus::BarreCourante.MenuDe(QStringLiteral("Men6"));
    ASSERT_NE(options, nullptr);
    std::map<int, bool> offerts;
    for (const BarreMenus::Article& a : options->articles)
        if (!a.separateur) offerts[a.commande] = a.visible && a.actif;
    EXPECT_TRUE(offerts[386]);
    EXPECT_FALSE(offerts[387]);
    EXPECT_FALSE(offerts[388]);
}

// A symbol font that the system can use only after a restart: the user's "Yes" quits the program
// as the main window quits it, and the private temporary folder goes with it.
TEST_F(DemarrageServices, AnsweringYesForASymbolFontUsableAfterARestartQuitsTheProgram)
{
    Demarrage::InitialiserFondations();
    ASSERT_TRUE(GestionFontes::services.TerminerProgramme);
    const QString temp = DossierTemp;
    DossierTemp = m_dir.path() + QStringLiteral("/Velmor11-essai/");
    Ecrire(DossierTemp + QStringLiteral("carte.tmp"), "x");
    int fins = 0;
    const auto terminer = TerminerProgramme;
    const auto disponible = GestionFontes::services.PoliceDisponible;
    TerminerProgramme = [&fins] { ++fins; };
    GestionFontes::services.PoliceDisponible = [](const QString&) { return false; };
    QStringList textes;
    {
        Messages::Enregistreur boites(Messages::Reponse::Oui);
        // The main window's events run: the program ends through its window.
        QEventLoop boucle;
        QTimer::singleShot(0, &boucle, [&] {
            GestionFontes::InstallerFonte(QStringLiteral("Velmor11"), QString());
            boucle.quit();
        });
        boucle.exec();
        textes = boites.textes;
    }
    TerminerProgramme = terminer;
    GestionFontes::services.PoliceDisponible = disponible;
    const bool tempReste = QFileInfo::exists(DossierTemp);
    DossierTemp = temp;
    ASSERT_EQ(textes.size(), 1);
    EXPECT_EQ(textes[0], QStringLiteral("L'installation de la fonte de caractères astrologique est terminée.\n\n"
                                        "La fonte de caractères astrologique ne sera disponible qu'après un "
                                        "nouveau démarrage du programme."));
    EXPECT_EQ(fins, 1);
    EXPECT_FALSE(tempReste);
}

// The first start of a new version installs what the installation list names behind the busy
// window: caption "Installation des fichiers (n%)", the file's name and the bar; the busy pointer
// is shown meanwhile and given back at the end.
TEST_F(DemarrageServices, TheFirstRunInstallationShowsItsProgressInTheBusyWindow)
{
    Demarrage::InitialiserFondations();
    Demarrage::InstallerServicesPrincipaux();
    const QString source = QFileInfo(OPNEW::CheminOptionsOrigine()).fileName();
    Ecrire(DossierLocal + QStringLiteral("ListFilFR.Lst"), (source + QStringLiteral(",Essai1.txt\n")).toUtf8());
    struct Vue { QString legende, libelle; double fraction; int16_t pointeur; };
    std::vector<Vue> vues;
    int fermetures = 0;
    int16_t pointeurFin = -1;
    const auto afficher = ServicesDialogues.AfficherAttente;
    const auto fermer = ServicesDialogues.FermerAttente;
    ServicesDialogues.AfficherAttente = [&](const QString& l, const QString& t, double f) {
        vues.push_back({l, t, f, ::PointeurEcran});
    };
    ServicesDialogues.FermerAttente = [&] { ++fermetures; };
    CDNewReg::InstallerFichiersListe();
    pointeurFin = ::PointeurEcran;
    ServicesDialogues.AfficherAttente = afficher;
    ServicesDialogues.FermerAttente = fermer;
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].legende, QStringLiteral("Installation des fichiers (50%)"));
    EXPECT_EQ(vues[0].libelle, QStringLiteral("Essai1.txt"));
    EXPECT_DOUBLE_EQ(vues[0].fraction, 0.5);
    EXPECT_EQ(vues[0].pointeur, 11);
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(pointeurFin, 0);
    EXPECT_TRUE(QFileInfo::exists(DossierDocuments + QStringLiteral("Essai1.txt")));
}

// The atlas searches show the busy pointer while they read, and give the usual one back.
TEST_F(DemarrageServices, AnAtlasSearchShowsTheBusyPointerWhileItReads)
{
    Demarrage::InitialiserFondations();
    ASSERT_EQ(::PointeurEcran, 0);
    AtlasAide::Occupe(true);
    EXPECT_EQ(::PointeurEcran, 11);
    AtlasAide::Occupe(false);
    EXPECT_EQ(::PointeurEcran, 0);
}

}  // namespace essai_demarrage_services

