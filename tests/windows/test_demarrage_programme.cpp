// The whole start-up run offscreen as main() runs it (the program's own installers, a home of its
// own), without the main window: a first start writes the file settings and makes the user
// folders; start mode "nat" with a Temp.Do0 draws the natal chart on the chart window's picture;
// quitting removes the private temporary folder. Each start runs in a process of its own, every
// global of the program fresh; the message boxes are recorded instead of shown.
#include "atlas/PaysEte.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "options/CycleOptions.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/GestionFontes.h"
#include "core/MenusContextuels.h"
#include "core/Messages.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "drawing/Curseurs.h"
#include "drawing/EtatDessin.h"
#include "drawing/Predicats.h"
#include "help/forms/FenetreAide.h"
#include "platform/SurfaceImage.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/Demarrage.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/FichiersReglages.h"
#include "shell/PremierDemarrage.h"
#include "core/RegKeys.h"
#include "shell/BarresLaterales.h"
#include "shell/MenusPopup.h"
#include "shell/SequenceDemarrage.h"
#include "texts/Abreviations.h"
#include "common/ProcessusSeul.h"
#include "e2e/MaisonEssai.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace essai_demarrage_programme {

namespace {

// A new user's home in a temporary folder and the program prepared in it as main() prepares it,
// with the data of the build tree, in the process of its own of each test.
class DemarrageProgramme : public ::testing::Test {
protected:
    static constexpr const char* kSeul = "VELMOR_DEMARRAGE_SEUL";
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kSeul)) return;   // the test runs in a process of its own
        m_programme.Preparer(Arguments());
        if (HasFatalFailure()) return;
        m_temp = m_programme.DossierTemp();
        ASSERT_EQ(CodeLangueTexte, QStringLiteral("FR"));
        // The boxes are answered OK and their texts kept.
        m_messages.emplace();
    }
    void TearDown() override
    {
        m_messages.reset();
        Ressources::ChargerLangue(false);
    }
    // The command line of the start.
    virtual QStringList Arguments() const { return {QStringLiteral("/FR")}; }
    // The settings of an earlier run: start mode and Temp.Do0 with a chart.
    void PreparerRunPrecedent(const QString& mode)
    {
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
        ASSERT_TRUE(A2::LireEcrireFichiers(false));
        Fichiers[43] = mode;
        ASSERT_TRUE(A2::LireEcrireFichiers(true));
        QFile f(DossierAppData + QStringLiteral("Temp.Do0"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Raroza*Jean,1965031514.30,002E2100,48N5200,France "
                "#Ile-de-France,Paris,01E00,M.,,,,@@\r\n@@\r\n@@\r\n@@\r\n");
    }
    // The share of pixels of the first picture that are not the background white.
    static double Encre()
    {
        auto* s = dynamic_cast<SurfaceImage*>(Surfaces.fenetre[0]);
        if (!s) return -1;
        const QImage i = s->Image().convertToFormat(QImage::Format_RGB32);
        qint64 n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                if (i.pixel(x, y) != 0xFFFFFFFF) ++n;
        return static_cast<double>(n) / (i.width() * i.height());
    }
    ProgrammePrepare m_programme;
    QString m_temp;
    std::optional<Messages::Enregistreur> m_messages;
};

}  // namespace

TEST_F(DemarrageProgramme, FirstStartWritesTheFileSettingsAndMakesTheUserFolders)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    ASSERT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Options/Fichiers.dat")));
    FenetreDemarrage f;
    ASSERT_TRUE(Demarrage::Demarrer(f));
    // A new user is asked nothing and told nothing.
    EXPECT_TRUE(m_messages->textes.isEmpty()) << m_messages->textes.join(u'|').toStdString();
    for (const QString& d : VERSION::DossiersUtilisateur())
        EXPECT_TRUE(QFileInfo(DossierDocuments + d).isDir()) << d.toStdString();
    // The options folder holds the user's options and file settings, nothing else.
    EXPECT_EQ(QDir(DossierDocuments + QStringLiteral("Velmor_Options")).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Fichiers.dat"), QStringLiteral("Options.dat")}));
    EXPECT_TRUE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Options/Options.dat")));
    ASSERT_TRUE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Options/Fichiers.dat")));
    // The defaults of the start lines, read back from the written file.
    Fichiers[41] = Fichiers[42] = Fichiers[43] = QString();
    ASSERT_TRUE(A2::LireEcrireFichiers(false));
    EXPECT_EQ(Fichiers[41], QStringLiteral("1"));
    EXPECT_EQ(Fichiers[42], QStringLiteral("2"));
    EXPECT_EQ(Fichiers[43], QStringLiteral("sphere"));
    // Without Temp.Do0 the first entry slot took the present moment (kind 5), and the menus exist.
    EXPECT_FALSE(TempDo0Lu);
    EXPECT_EQ(TexteTU, Ressources::Texte(1212));
    EXPECT_EQ(NomFrance, QStringLiteral("France"));
    EXPECT_FALSE(Menu(MenuContextuel::Fond).Entrees.empty());
    // The French user's chart folder holds the French default chart file, which the file
    // settings name, and none of the other languages'.
    EXPECT_EQ(QDir(DossierDocuments + QStringLiteral("Velmor_Gam")).entryList({QStringLiteral("*.gam")}, QDir::Files),
              QStringList{QStringLiteral("personnel.gam")});
    EXPECT_EQ(Fichiers[0], QStringLiteral("personnel.gam"));
    // The popup menus' actions whose owners exist are installed.
    EXPECT_TRUE(ServicesMenusPopup.AfficherListe);
    EXPECT_TRUE(ServicesMenusPopup.DessinerCouronneZodiaque);
    EXPECT_TRUE(ServicesMenusPopup.ActionPoint);
    EXPECT_TRUE(ServicesMenusPopup.ActionGrille);
    EXPECT_TRUE(ServicesMenusPopup.ActionUranien);
    EXPECT_TRUE(ServicesMenusPopup.ActionPanneau);
}

// A user who chose the program's own symbol font still gets the alternative one: the graphic
// ephemeris, the ephemeris generator's sign strip and the table window's emblem are drawn in it
// whichever font is chosen. Both fonts are registered by the start, and the chosen one is in use.
TEST_F(DemarrageProgramme, WithTheProgramsOwnSymbolFontChosenTheAlternativeFontIsInstalledToo)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    ASSERT_TRUE(A2::LireEcrireFichiers(false));
    Fichiers[110] = QStringLiteral("Velmor11");
    ASSERT_TRUE(A2::LireEcrireFichiers(true));
    FenetreDemarrage f;
    ASSERT_TRUE(Demarrage::Demarrer(f));
    EXPECT_EQ(NomFonteSymboles, QStringLiteral("Velmor11"));
    EXPECT_EQ(LigneCodesSymboles, 0);
    // Both registered for the process by the program, each from its own file.
    for (const QString nom : {QStringLiteral("Velmor11"), QStringLiteral("VelmorA")}) {
        SCOPED_TRACE(nom.toStdString());
        EXPECT_TRUE(GestionFontes::FonteEnregistree(nom, nom + QStringLiteral(".ttf")));
    }
}

TEST_F(DemarrageProgramme, PaletteIsChosenFilledAndShownAndThePanelComesFromTheRegistry)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    std::vector<QString> etapes;
    ServicesPalette.ChoisirPalette = [&] {
        etapes.push_back(QStringLiteral("choisir"));
        return true;
    };
    ServicesPalette.ConstruirePalette = [&](bool tout) {
        etapes.push_back(tout ? QStringLiteral("construire") : QString());
    };
    ServicesPalette.MontrerPalette = [&](bool onglets) {
        etapes.push_back(onglets ? QStringLiteral("montrer onglets") : QStringLiteral("montrer"));
    };
    RegKeys::EcrireOption(QStringLiteral("Metr1Idx"), QStringLiteral("5"));
    // A user with a function screen of their own (without its button file, the first start
    // generates the screen with the menus' colours, panel 6).
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Dat"));
    QFile(DossierDocuments + QStringLiteral("Velmor_Dat/BoutonsMenu.Dat")).open(QIODevice::WriteOnly);
    const bool onglets = PaletteOnglets;
    FenetreDemarrage f;
    const bool demarre = Demarrage::Demarrer(f);
    ServicesPalette = ServicesPaletteType{};
    const bool choisi = PaletteOnglets;
    PaletteOnglets = onglets;
    ASSERT_TRUE(demarre);
    EXPECT_TRUE(choisi);
    EXPECT_EQ(etapes, (std::vector<QString>{QStringLiteral("choisir"), QStringLiteral("construire"),
                                            QStringLiteral("montrer onglets")}));
    EXPECT_EQ(PanneauFonctions, 5);
    RegKeys::EcrireOption(QStringLiteral("Metr1Idx"), QStringLiteral("0"));
}

TEST_F(DemarrageProgramme, NatalStartModeDrawsTheSavedChart)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    PreparerRunPrecedent(QStringLiteral("nat"));
    // The wheels drawn, and on which surface.
    std::vector<SurfaceDessin*> roues;
    const auto peintre = PeintreRoue;
    PeintreRoue = [&](SurfaceDessin& s, const ParametresDessinCarte& p) {
        roues.push_back(&s);
        Dessin::DessinerCarte(s, p);
    };
    FenetreDemarrage f;
    const bool demarre = Demarrage::Demarrer(f);
    PeintreRoue = peintre;
    ASSERT_TRUE(demarre);
    EXPECT_TRUE(TempDo0Lu);
    EXPECT_EQ(CommandeDepart, 78);
    EXPECT_EQ(CommandesNiveaux[0], 78);
    EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Raroza"));
    EXPECT_NEAR(LatitudeLieuSlot[0], 48.8667, 0.01);
    // The natal wheel was drawn once, on the chart window's picture, which now holds it.
    ASSERT_EQ(roues.size(), 1u);
    EXPECT_EQ(roues[0], Surfaces.fenetre[0]);
    EXPECT_GT(Encre(), 0.02);
}

// The natal chart of the start is drawn with the graduated strip that the chart parameters dialog
// last showed on that command, as the command drawn from the menu would be.
TEST_F(DemarrageProgramme, TheStartChartShowsTheGraduatedStripLastChosenForItsCommand)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    PreparerRunPrecedent(QStringLiteral("nat"));
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Dat"));
    RegletteAffichee = 2;
    GestionOptions::MemoParametresCommande(false, true, 78);
    RegletteAffichee = 0;
    std::vector<int16_t> reglettes;
    bool montree = false;
    const auto peintre = PeintreRoue;
    PeintreRoue = [&](SurfaceDessin& s, const ParametresDessinCarte& p) {
        reglettes.push_back(TypeReglette);
        montree = GRZ::AfficherReglette(CommandeCarte, FamilleTextes);
        Dessin::DessinerCarte(s, p);
    };
    FenetreDemarrage f;
    const bool demarre = Demarrage::Demarrer(f);
    PeintreRoue = peintre;
    ASSERT_TRUE(demarre);
    EXPECT_EQ(CommandeCarte, 78);
    ASSERT_EQ(reglettes.size(), 1u);
    EXPECT_EQ(reglettes[0], 2);
    EXPECT_TRUE(montree);
}

TEST_F(DemarrageProgramme, UnknownOrCapitalisedModeKeepsTheWelcomeDrawing)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    PreparerRunPrecedent(QStringLiteral("NAT"));
    FenetreDemarrage f;
    ASSERT_TRUE(Demarrage::Demarrer(f));
    EXPECT_EQ(CommandeDepart, 0);
    EXPECT_EQ(CommandeCarte, 0);
    EXPECT_EQ(CadreAccueil.Compteur, 1);
    // The frame of the glyphs is the scale rectangle of the picture the chart window shows (a
    // chart window's runs from -500 to 500) less 5 % on each side, not that of a picture read
    // before the window was prepared; two glyphs are drawn on it.
    const SurfaceDessin* s = Surfaces.fenetre[0];
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ScaleLeft(), -500);
    EXPECT_NEAR(CadreAccueil.Largeur, s->ScaleWidth() * 0.9, 1.0);
    EXPECT_NEAR(CadreAccueil.Hauteur, s->ScaleHeight() * 0.9, 1.0);
    EXPECT_NEAR(CadreAccueil.Gauche, s->ScaleLeft() + s->ScaleWidth() * 0.05, 1.0);
    EXPECT_NEAR(CadreAccueil.Haut, s->ScaleTop() + s->ScaleHeight() * 0.05, 1.0);
    EXPECT_GT(Encre(), 0.0);
}

// A file settings file that a crash left filled with zeros (its size kept, its bytes lost) is no
// list of settings: the start keeps it aside, tells the user and starts as on a first run, with a
// sound new file, instead of reading NUL bytes as folders and start mode.
TEST_F(DemarrageProgramme, ADamagedFileSettingsFileIsKeptAsideAndTheStartTakesTheDefaults)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    PreparerRunPrecedent(QStringLiteral("nat"));
    const QString chemin = DossierDocuments + QStringLiteral("Velmor_Options/Fichiers.dat");
    const QByteArray zeros(QFileInfo(chemin).size(), '\0');
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(zeros), zeros.size());
    }
    Fichiers.fill(QString());
    FenetreDemarrage f;
    ASSERT_TRUE(Demarrage::Demarrer(f));
    EXPECT_TRUE(m_messages->textes.contains(
        QStringLiteral("Le fichier Fichiers.dat est endommagé\u00A0: il est recréé avec ses valeurs par défaut.\n") +
        chemin))
        << m_messages->textes.join(u'|').toStdString();
    // The damaged bytes are kept as they were.
    QFile ancien(chemin + QStringLiteral(".old"));
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), zeros);
    // The new file: one line a slot, the first run's start mode and chart folder.
    QFile neuf(chemin);
    ASSERT_TRUE(neuf.open(QIODevice::ReadOnly));
    const QByteArray octets = neuf.readAll();
    EXPECT_FALSE(octets.contains('\0'));
    EXPECT_EQ(octets.count("\r\n"), kNombreFichiers);
    EXPECT_EQ(Fichiers[43], QStringLiteral("sphere"));
    EXPECT_EQ(Fichiers[10], DossierCartes);
    EXPECT_EQ(CommandeDepart, 490);
}

// Start mode "nat" with a Temp.Do0 whose lines hold no chart (the user never entered one, or the
// file was damaged): the natal slot takes the present moment at the usual place, as without
// Temp.Do0, instead of an empty date and place (24 November -4713 at 0° E 0° N).
class DemarrageSansCarte : public DemarrageProgramme, public ::testing::WithParamInterface<QByteArray> {};

TEST_P(DemarrageSansCarte, TheNatalChartStartsAtThePresentMomentAtTheUsualPlace)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    PreparerRunPrecedent(QStringLiteral("nat"));
    QFile f(DossierAppData + QStringLiteral("Temp.Do0"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(GetParam());
    f.close();
    FenetreDemarrage fenetre;
    ASSERT_TRUE(Demarrage::Demarrer(fenetre));
    EXPECT_EQ(CommandeDepart, 78);
    // The present instant as days from J2000.0 (2000-01-01 12:00 UT), from the system clock.
    const QDateTime j2000(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC);
    const double maintenant = j2000.msecsTo(QDateTime::currentDateTimeUtc()) / 86400000.0;
    EXPECT_NEAR(JourJulienSlot[0], maintenant, 1.0);
    EXPECT_FLOAT_EQ(LongitudeLieuSlot[0], OptSimple[1]);
    EXPECT_FLOAT_EQ(LatitudeLieuSlot[0], OptSimple[2]);
}

INSTANTIATE_TEST_SUITE_P(TempDo0, DemarrageSansCarte,
                         ::testing::Values(QByteArray("@@\r\n@@\r\n@@\r\n@@\r\n"), QByteArray(600, '\0')),
                         [](const ::testing::TestParamInfo<QByteArray>& info) {
                             return std::string(info.param.startsWith("@@") ? "LignesVides" : "Zeros");
                         });

// An installation that lost its factory options (Options.Bak) on a first start: no options can be
// read at all. The user is asked to install the program again and told where the options files
// are managed, in those words, and the start goes on to the welcome of its window.
TEST_F(DemarrageProgramme, WithoutTheFactoryOptionsTheStartSaysWhereTheOptionsFilesAreManaged)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    // The program folder as installed, less its factory options.
    QTemporaryDir programme;
    ASSERT_TRUE(programme.isValid());
    const QDir installe(DossierProgramme);
    for (const QString& nom : installe.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (nom.compare(QStringLiteral("Options.Bak"), Qt::CaseInsensitive) != 0)
            ASSERT_TRUE(QFile::link(installe.filePath(nom), programme.filePath(nom))) << nom.toStdString();
    DossierProgramme = programme.path() + u'/';
    FenetreDemarrage f;
    ASSERT_TRUE(Demarrage::Demarrer(f));
    // Texts 1561, then 1558 with the hint of the Options menu (texts 1584, 1172, 3002 and 2264).
    EXPECT_TRUE(m_messages->textes.contains(QStringLiteral("Refaire l'installation du programme")))
        << m_messages->textes.join(u'|').toStdString();
    EXPECT_TRUE(m_messages->textes.contains(
        QStringLiteral("Votre fichier d'options usuelles est absent ?\r\n\r\n"
                       "Dans le Menu 'Options', sélectionner 'Gestion des Fichiers d'Options'.")))
        << m_messages->textes.join(u'|').toStdString();
    EXPECT_FALSE(Demarrage::OptionsChargees());
    EXPECT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Options/Options.Bak")));
}

// A user who swapped Mercury and Venus (OptInt(213) = 1) gets the three-letter keys of the points
// of the options read, not those made before them: the start leaves the keys to be made when first
// asked, and the texts looked up by key for point 2 are then Venus's, as its glyph and name are.
TEST_F(DemarrageProgramme, WithMercuryAndVenusSwappedThePointKeysFollowTheOptionsRead)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    QFile usine(OPNEW::CheminOptionsOrigine());
    ASSERT_TRUE(usine.open(QIODevice::ReadOnly));
    QList<QByteArray> lignes = usine.readAll().split('\n');
    // OptInt(213): groups 1 to 8 of the file hold 745 lines, then OptInt(120) onwards.
    ASSERT_GT(lignes.size(), 838);
    lignes[838] = "1\r";
    // The user's file and its second copy, as an earlier run left them.
    for (const QString& options : {DossierDocuments + QStringLiteral("Velmor_Options/Options.dat"),
                                   OPNEW::CheminCopieOptions()}) {
        QDir().mkpath(QFileInfo(options).path());
        QFile f(options);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lignes.join('\n'));
    }
    FenetreDemarrage fenetre;
    ASSERT_TRUE(Demarrage::Demarrer(fenetre));
    ASSERT_EQ(OptInt[213], 1);
    ASSERT_TRUE(OptionsVoisins::services.InitAbreviationsSiVides);
    OptionsVoisins::services.InitAbreviationsSiVides();
    EXPECT_EQ(TableAbreviations[2], QStringLiteral("VEN"));
    EXPECT_EQ(TableAbreviations[3], QStringLiteral("MER"));
}

TEST_F(DemarrageProgramme, QuitEmptiesAndRemovesThePrivateTemporaryFolder)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    QFile t(DossierTemp + QStringLiteral("Dat110Tmp0.rtf"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.close();
    QFile local(DossierLocal + QStringLiteral("FileFich.tmp"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.close();
    QFile garde(DossierLocal + QStringLiteral("ListFilFR.Lst"));
    ASSERT_TRUE(garde.open(QIODevice::WriteOnly));
    garde.close();
    int fins = 0;
    TerminerProgramme = [&] { ++fins; };
    A2::Quitter();
    EXPECT_EQ(fins, 1);
    EXPECT_FALSE(QFileInfo::exists(m_temp));
    EXPECT_FALSE(QFile::exists(DossierLocal + QStringLiteral("FileFich.tmp")));
    EXPECT_TRUE(QFile::exists(DossierLocal + QStringLiteral("ListFilFR.Lst")));
}

// Quitting puts the plain pointers back (the multicolour set made at build time was in use) and
// closes the help viewer, whichever window is left open.
TEST_F(DemarrageProgramme, QuitPutsThePlainPointersBackAndClosesTheHelp)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    const QString programme = DossierProgramme;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    Visual::ChargerCurseurs(0, 3);
    DossierProgramme = programme;
    ASSERT_EQ(Visual::CurseurCourant(Visual::Curseur::Fleche).shape(), Qt::BitmapCursor);
    FenetreAide::Instance()->show();
    ASSERT_TRUE(FenetreAide::Ouverte()->isVisible());
    int fins = 0;
    TerminerProgramme = [&] { ++fins; };
    A2::Quitter();
    TerminerProgramme = nullptr;
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(Visual::CurseurCourant(Visual::Curseur::Fleche).shape(), Qt::ArrowCursor);
    EXPECT_EQ(Visual::CurseurCourant(Visual::Curseur::Occupe).shape(), Qt::WaitCursor);
    EXPECT_FALSE(FenetreAide::Ouverte()->isVisible());
}

// The first welcome drawing reads the current options file again: what the session changed in
// memory before it is replaced by what the file holds.
TEST_F(DemarrageProgramme, TheFirstWelcomeDrawingReloadsTheOptionsFile)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    PreparerRunPrecedent(QStringLiteral("no"));
    FenetreDemarrage f;
    ASSERT_TRUE(Demarrage::Demarrer(f));
    ASSERT_EQ(CommandeCarte, 0);
    const int16_t fichier = OptInt[49];
    const int16_t rapport = OptInt2[71];
    OptInt[49] = int16_t(fichier == 0 ? 1 : 0);
    OptInt2[71] = int16_t(rapport == 37 ? 38 : 37);
    // A timer tick draws without reading the file.
    A2::AfficherAccueil(false);
    EXPECT_NE(OptInt[49], fichier);
    A2::AfficherAccueil(true);
    EXPECT_EQ(OptInt[49], fichier);
    EXPECT_EQ(OptInt2[71], rapport);
}

TEST_F(DemarrageProgramme, AFolderNotOfTheProgramIsLeftAtQuit)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    QTemporaryDir autre(QDir::tempPath() + QStringLiteral("/other-XXXXXX"));
    DossierTemp = autre.path() + u'/';
    QFile t(DossierTemp + QStringLiteral("a.txt"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.close();
    EXPECT_FALSE(A2::NettoyerFichiersTemporaires());
    EXPECT_TRUE(QFile::exists(DossierTemp + QStringLiteral("a.txt")));
}

TEST(ModeDepart, StartCommandsAndChartKinds)
{
    struct Mode { const char* mode; int16_t commande; };
    for (const Mode m : {Mode{"nat", 78}, Mode{"niv2", 256}, Mode{"sphere", 490}, Mode{"trans", 74}, Mode{"no", 0},
                         Mode{"", 0}, Mode{"Nat", 0}, Mode{"SPHERE", 0}})
        EXPECT_EQ(Demarrage::CommandeDepartDe(QLatin1String(m.mode)), m.commande) << m.mode;
    struct Genres { const char* l41; const char* l42; bool temp; int32_t code; int16_t k0, k1, k3; };
    for (const Genres g : {Genres{"", "", false, 0, 5, 2, 2}, Genres{"", "", true, 0, 1, 2, 2},
                           Genres{"3", "", false, 0, 3, 2, 2}, Genres{"3", "1", true, 819, 3, 1, 1},
                           Genres{"1", "1", true, 0, 1, 1, 2}, Genres{"40000", "abc", true, 0, 1, 2, 2},
                           Genres{"-32000", "2", false, 0, 5, 2, 2}}) {
        const auto t = Demarrage::TypesCartesDepart(QLatin1String(g.l41), QLatin1String(g.l42), g.temp, g.code);
        EXPECT_EQ(t.k0, g.k0) << g.l41 << " " << g.l42;
        EXPECT_EQ(t.k1, g.k1) << g.l41 << " " << g.l42;
        EXPECT_EQ(t.k3, g.k3) << g.l41 << " " << g.l42;
    }
}

TEST_F(DemarrageProgramme, DownloadStatusTexts)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    struct Cas { int16_t etat; int32_t texte; };
    for (const Cas c : {Cas{1, 4052}, Cas{9, 4053}, Cas{11, 4054}})
        EXPECT_EQ(A2::TexteEtatTransfert(c.etat), Ressources::Texte(c.texte));
    EXPECT_EQ(A2::TexteEtatTransfert(11), QString::fromUtf8("Une erreur de communication est intervenue."));
    // A completed response after an error clears the text.
    for (int16_t e : {int16_t{0}, int16_t{8}, int16_t{12}}) EXPECT_TRUE(A2::TexteEtatTransfert(e).isEmpty());
}

// Start code 15 refused guest accounts and the system version test refused newer systems;
// neither has a meaning here, so every start code starts.
class DemarrageCode : public DemarrageProgramme, public ::testing::WithParamInterface<const char*> {
protected:
    QStringList Arguments() const override { return {QString::fromLatin1(GetParam()), QStringLiteral("/FR")}; }
};

TEST_P(DemarrageCode, NoSystemVersionOrAccountTestRefusesTheStart)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    const int32_t code = QString::fromLatin1(GetParam()).toInt();
    EXPECT_EQ(CodeDemarrage, code);
    int fins = 0;
    TerminerProgramme = [&] { ++fins; };
    FenetreDemarrage f;
    EXPECT_TRUE(Demarrage::Demarrer(f));
    TerminerProgramme = nullptr;
    EXPECT_EQ(fins, 0);
    EXPECT_EQ(CodeDemarrageInitial, code);
    const QString refus = Ressources::Texte(4622).section(QStringLiteral("|1"), 0, 0);
    ASSERT_FALSE(refus.isEmpty());
    for (const QString& m : m_messages->textes) EXPECT_FALSE(m.startsWith(refus)) << m.toStdString();
}

INSTANTIATE_TEST_SUITE_P(CodesDemarrage, DemarrageCode, ::testing::Values("15", "111"));

// The sphere's start mode: slot 2 takes the place of slot 1 and the moment of the slot that line
// 42 of the file settings names ("1" the first slot, "2" the second).
struct CasSphere {
    const char* ligne42;
    size_t slotMoment;   // the slot whose moment slot 2 takes
};
// Names the case in the test list by its line (the default prints the struct's bytes, pointer included).
void PrintTo(const CasSphere& c, std::ostream* os)
{
    *os << "line42=" << c.ligne42;
}
class DemarrageSphere : public DemarrageProgramme, public ::testing::WithParamInterface<CasSphere> {};

TEST_P(DemarrageSphere, SlotTwoTakesThePlaceOfSlotOneAndTheMomentItsLineNames)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    if (!AS::EstCommandeConstruite(490))
        GTEST_SKIP() << "the celestial sphere is not built: its start mode starts on the natal chart "
                        "(ParcoursUtilisateur.AFirstStartShowsTheSkyOfNowAndNeverAnEmptyWindow)";
    const CasSphere& c = GetParam();
    PreparerRunPrecedent(QStringLiteral("sphere"));
    Fichiers[42] = QString::fromLatin1(c.ligne42);
    ASSERT_TRUE(A2::LireEcrireFichiers(true));
    QStringList palette;
    ServicesPalette.AvanceTempsSphere = [&](const QString& pas, const QString& unite) { palette << pas << unite; };
    FenetreDemarrage f;
    const bool demarre = Demarrage::Demarrer(f);
    ServicesPalette = ServicesPaletteType{};
    ASSERT_TRUE(demarre);
    EXPECT_EQ(CommandeDepart, 490);
    EXPECT_EQ(CommandeCarte, 490);
    EXPECT_EQ(TypeDisposition, -2);
    EXPECT_EQ(OptInt[118], 1);
    EXPECT_EQ(palette, (QStringList{QStringLiteral(" 15"), QStringLiteral("°")}));
    EXPECT_EQ(LatitudeLieuSlot[2], LatitudeLieuSlot[1]);
    EXPECT_EQ(LongitudeLieuSlot[2], LongitudeLieuSlot[1]);
    EXPECT_EQ(VilleSlot[2], VilleSlot[1]);
    EXPECT_EQ(JourJulienSlot[2], JourJulienSlot[c.slotMoment]);
}

INSTANTIATE_TEST_SUITE_P(Lignes42, DemarrageSphere, ::testing::Values(CasSphere{"1", 0}, CasSphere{"2", 1}));

// The checkpoint boxes of the command line: "STOP" shows the lettered ones in the order of the
// start-up and none of the "2@" ones; "STOP2" (which holds "STOP") shows only the "2@" ones, with
// those around the function screen, which a first start opens.
struct CasTraces {
    const char* commutateur;
    std::vector<const char*> points;
};
void PrintTo(const CasTraces& c, std::ostream* os)
{
    *os << c.commutateur;
}
class DemarrageTraces : public DemarrageProgramme, public ::testing::WithParamInterface<CasTraces> {
protected:
    QStringList Arguments() const override
    {
        return {QString::fromLatin1(GetParam().commutateur).toLower(), QStringLiteral("/FR")};
    }
};

TEST_P(DemarrageTraces, TheBoxesOfTheSwitchAppearInTheStartUpOrder)
{
    if (!DansUnProcessusAPart(kSeul)) return;
    const CasTraces& c = GetParam();
    QStringList fenetres;
    ServicesDispatch.AfficherFenetre = [&](const QString& nom, const QString&) { fenetres << nom; };
    QStringList vus;
    FenetreDemarrage f;
    f.PointControle = [&](const QString& t) { vus << t; };
    ASSERT_TRUE(Demarrage::Demarrer(f));
    QStringList attendus;
    for (const char* p : c.points) attendus << QString::fromUtf8(p);
    EXPECT_EQ(vus, attendus);
    EXPECT_TRUE(fenetres.contains(QStringLiteral("FrmMetro1")));
}

INSTANTIATE_TEST_SUITE_P(
    Commutateurs, DemarrageTraces,
    ::testing::Values(
        CasTraces{"STOP",
                  {"A2", "A3", "A4", "A4 Dat", "A4 Bor", "A7", "A10c", "A10c1", "A10c2", "A10c3", "A10c4", "A10c5",
                   "A10c6", "A10c10", "A10c11", "A10c12", "A11", "A12", "A13", "A14", "A15", "A16", "A17a", "A17b"}},
        CasTraces{"STOP2",
                  {"2@ Après Bandes Latèrales", "2@ Avant Sphère ou carte", "2@ Après Sphère ou carte",
                   "2@ Avant PelwickPicClick", "2@ Après PelwickPicClick", "2@ Après Astuces",
                   "2@ Après PopUpMenusLoad", "2@ fin MDI Form Load"}}));

}  // namespace essai_demarrage_programme
