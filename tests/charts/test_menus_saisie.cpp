// The entry forms' menus: the table as shipped, the captions by language, what each entry kind
// offers, and the commands run through the entry model (levels filled, chart files saved).

#include "common/ImpressionQt.h"
#include "outils_saisie.h"

#include "charts/DialogueDecalage.h"
#include "charts/DialoguesFichiers.h"
#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "charts/LibellesSaisie.h"
#include "charts/MenusSaisie.h"
#include "charts/StylesSaisie.h"
#include "core/DialoguesCommuns.h"
#include "core/MenusContextuels.h"
#include "core/MiseEnForme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace essai_menus_saisie {

namespace {

QString Fr(int32_t n) { return Ressources::Texte(n); }

class MenusSaisieTest : public SaisieTest {
protected:
    void SetUp() override
    {
        SaisieTest::SetUp();
        MenusFormSaisie = EtatMenusSaisie{};
        ServicesMenusSaisie = ServicesMenusSaisieType{};
        StylesFormSaisie = EtatStylesSaisie{};
        BasculeNotesManuelle = false;
        BoiteMessagesVisible.fill(false);
        LigneCommande.clear();
        RemplacementSilencieux = EnregistrementSilencieux = false;
        Messages::Installer([this](const QString& texte, const QString&, Messages::Boutons) {
            messages.append(texte);
            return Messages::Reponse::Ok;
        });
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Gam/Back"));
    }
    void TearDown() override
    {
        AS::InstallerPresentateur(nullptr);
        ServicesMenus.Afficher = nullptr;
        ServicesMenusSaisie = ServicesMenusSaisieType{};
        Messages::Installer(nullptr);
        SaisieTest::TearDown();
    }
    // A level holding a whole chart, ready to be saved.
    static void Remplir(int16_t niveau, const QString& nom)
    {
        ChampsNiveau& c = FormulaireSaisie.Niveaux[size_t(niveau)];
        c.Nom = nom;
        c.Prenom.clear();
        c.Dates = {QStringLiteral("14"), QStringLiteral("7"), QStringLiteral("1989"), QStringLiteral("10"),
                   QStringLiteral("30"), QString()};
        c.Pays = QStringLiteral("FRANCE");
        c.Zone.clear();
        c.Ville = QStringLiteral("PARIS");
        c.TagLat = QStringLiteral("48N5200");
        c.TagLon = QStringLiteral("2E2100");
        c.TagDUT = QStringLiteral("2E00");
        c.TagDecalageAuto.clear();
    }
    QString Chemin(const QString& nom) const { return DossierDocuments + QStringLiteral("Velmor_Gam/") + nom; }
    static void Ecrire(const QString& chemin, const QByteArray& octets)
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    static QByteArray Lire(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file dialog answers with `choix` (empty: cancelled) and counts its calls.
    void Dialogue(const QString& choix)
    {
        AS::InstallerPresentateur([this, choix](const AS::DemandeDialogue& d) {
            ++dialogues;
            derniereDemande = d;
            return choix.isEmpty() ? QStringList{} : QStringList{choix};
        });
    }
    const EtatElementMenuSaisie& Item(MenuSaisie m, int i) const
    {
        return MenusFormSaisie.menus[size_t(m)].elements[size_t(i)];
    }
    QStringList messages;
    int dialogues = 0;
    AS::DemandeDialogue derniereDemande;
};

// ---- The table ---------------------------------------------------------------------------------

TEST(MenusSaisieTable, ShipsEveryDesignedAndLoadedItemWithItsSeparatorsAndShortcuts)
{
    QFile f(QStringLiteral(":/saisie/MenusSaisie.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList erreurs;
    const auto lignes = MenusSaisieTable::Lire(f.readAll(), &erreurs);
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    EXPECT_EQ(lignes.size(), 48);
    const struct {
        MenuSaisie menu;
        int nombre;
        QList<int> separateurs;
    } menus[] = {{MenuSaisie::Themes, 17, {4, 9, 14}},
                 {MenuSaisie::Rechercher, 4, {}},
                 {MenuSaisie::Initialisation, 20, {5, 11, 18}},
                 {MenuSaisie::Choix, 5, {3}},
                 {MenuSaisie::Conv, 2, {}}};
    for (const auto& m : menus) {
        SCOPED_TRACE(int(m.menu));
        EXPECT_EQ(MenusSaisieTable::NombreElements(m.menu), m.nombre);
        QList<int> separateurs;
        for (int i = 0; i < m.nombre; ++i) {
            const ElementMenuSaisie* e = MenusSaisieTable::Element(m.menu, int16_t(i));
            ASSERT_NE(e, nullptr) << i;
            if (e->separateur()) separateurs.append(i);
        }
        EXPECT_EQ(separateurs, m.separateurs);
    }
    QMap<QString, QString> raccourcis;
    for (const ElementMenuSaisie& e : MenusSaisieTable::Elements())
        if (!e.raccourci.isEmpty()) raccourcis[QStringLiteral("%1/%2").arg(int(e.menu)).arg(e.item)] = e.raccourci;
    const QMap<QString, QString> attendus{
        {"0/0", "Ctrl+N"}, {"0/1", "Ctrl+O"}, {"0/2", "Ctrl+S"}, {"0/3", "Ctrl+R"}, {"0/5", "Ctrl+U"},
        {"0/6", "Ctrl+W"}, {"0/7", "Ctrl+Y"}, {"0/8", "Ctrl+Z"}, {"1/2", "Ctrl+F"}, {"2/1", "Ctrl+D"},
        {"2/2", "Ctrl+J"}, {"2/3", "Ctrl+K"}, {"2/7", "Ctrl+G"}, {"2/8", "Ctrl+H"}, {"2/9", "Ctrl+I"},
        {"2/15", "Ctrl+E"}};
    EXPECT_EQ(raccourcis, attendus);
    // Help contexts: the exchange 7000, the conversion 0, items 10 to 13 those of 6 to 9.
    EXPECT_EQ(MenusSaisieTable::Element(MenuSaisie::Themes, 15)->aide, 7000);
    EXPECT_EQ(MenusSaisieTable::Element(MenuSaisie::Themes, 16)->aide, 0);
    for (int i = 10; i <= 13; ++i)
        EXPECT_EQ(MenusSaisieTable::Element(MenuSaisie::Themes, int16_t(i))->aide,
                  MenusSaisieTable::Element(MenuSaisie::Themes, int16_t(i - 4))->aide);
    for (int i = 18; i <= 19; ++i)
        EXPECT_EQ(MenusSaisieTable::Element(MenuSaisie::Initialisation, int16_t(i))->aide,
                  MenusSaisieTable::Element(MenuSaisie::Initialisation, int16_t(i - 4))->aide);
}

TEST(MenusSaisieTable, BrokenRowsAreSkippedWithTheirLineNumber)
{
    const QByteArray tsv = "# comment\n"
                           "men0\t0\t0\tP4893\tCtrl+N\t-2,-1,1\tfull\t-\t7051\tnouveau\t-\n"
                           "men0\t1\t0\tP4894\n"                                                   // 2: too short
                           "menX\t1\t0\tP4894\t-\t*\tboth\t-\t0\touvrir\t-\n"                      // 3: menu
                           "men0\t2\t7\tP4895\t-\t*\tboth\t-\t0\tenregistrer\t-\n"                 // 4: level
                           "men0\t3\t0\tP4896\t-\t1,9\tboth\t-\t0\tenregistrersous\t-\n"           // 5: kind
                           "men0\t4\t-\t-\t-\tall\tnowhere\t-\t0\t-\t-\n"                          // 6: forms
                           "MenIni\t3\t0\tC1\tCtrl+K\t-2,-1\tboth\t-\t7051\tcopier\t1\r\n";
    QStringList erreurs;
    const auto lignes = MenusSaisieTable::Lire(tsv, &erreurs);
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[1].menu, MenuSaisie::Initialisation);
    EXPECT_EQ(lignes[1].argument, 1);
    EXPECT_EQ(lignes[1].raccourci, QStringLiteral("Ctrl+K"));
    ASSERT_EQ(erreurs.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(erreurs[i].startsWith(QStringLiteral("line %1:").arg(i + 3))) << erreurs[i].toStdString();
}

// ---- Captions ----------------------------------------------------------------------------------

TEST_F(MenusSaisieTest, ItemCaptionsPutTheLevelNameFirstAndSeparatorsBare)
{
    S0A::LibellerMenusSaisie();
    const struct {
        MenuSaisie menu;
        int item;
        QString attendu;
    } cas[] = {
        {MenuSaisie::Themes, 0, QStringLiteral("Natal : Nouveau thème")},
        {MenuSaisie::Themes, 6, QStringLiteral("Niveau 2 : Ouvrir thème")},
        {MenuSaisie::Themes, 13, QStringLiteral("Niveau 3 : Enregistrer thème Dans...")},
        {MenuSaisie::Themes, 4, QStringLiteral("-")},
        {MenuSaisie::Themes, 15, QStringLiteral("Echanger données entre fichiers Natal et Niveau 2")},
        {MenuSaisie::Themes, 16, QStringLiteral("Convertir fichier Natal")},
        {MenuSaisie::Rechercher, 1, QStringLiteral("Rechercher dans les fichiers...")},
        {MenuSaisie::Rechercher, 3, QStringLiteral("Rechercher anniversaire (Niveau 2)")},
        {MenuSaisie::Initialisation, 0, QStringLiteral("Effacer automatiquement les données du Thème natal")},
        {MenuSaisie::Initialisation, 3, QStringLiteral("Natal : Copier les données du 'Niveau 2'")},
        {MenuSaisie::Initialisation, 10, QStringLiteral("Niveau 2 : Copier les données du 'Niveau 3'")},
        {MenuSaisie::Initialisation, 16, QStringLiteral("Niveau 3 : Copier les données du 'Natal'")},
        {MenuSaisie::Initialisation, 14, QStringLiteral("Niveau 3 : Réafficher le dernier thème introduit")},
        {MenuSaisie::Initialisation, 12, QStringLiteral("Intervertir données : Natal <-> Niveau 3")},
        {MenuSaisie::Initialisation, 19, QStringLiteral("Lieu Habituel des Calculs")},
        {MenuSaisie::Choix, 1, QStringLiteral("Niveau 2 : Calendrier Julien avant 1582")},
        {MenuSaisie::Choix, 4, QStringLiteral("Options : Démarrage du programme...")},
        {MenuSaisie::Conv, 0, QStringLiteral("Long lat et Dut")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu.toStdString());
        EXPECT_EQ(Item(c.menu, c.item).legende, c.attendu);
    }
    EXPECT_EQ(MenusFormSaisie.menus[0].legende, QStringLiteral("Thèmes"));
    EXPECT_EQ(MenusFormSaisie.menus[1].legende, QStringLiteral("&Rechercher"));
    EXPECT_EQ(MenusFormSaisie.menus[2].legende, QStringLiteral("&Initialisation-Données"));
    EXPECT_EQ(MenusFormSaisie.menus[3].legende, Fr(2213));
}

TEST_F(MenusSaisieTest, FieldCaptionsFollowTheLanguageAndToolTipsTheSwitch)
{
    const LibellesSaisie avec = S0A::LibellerChampsSaisie(false, true);
    EXPECT_EQ(avec.value(QStringLiteral("LibPrenom")).legende, QStringLiteral("Prénom(s) :"));
    EXPECT_EQ(avec.value(QStringLiteral("CadSx")).legende, Fr(1740) + QStringLiteral(" :"));
    EXPECT_EQ(avec.value(QStringLiteral("CmdFichier")).legende, Fr(1807) + QStringLiteral("..."));
    EXPECT_EQ(avec.value(QStringLiteral("EtiSa2")).legende, Fr(2196) + QStringLiteral(" 3"));
    EXPECT_EQ(avec.value(QStringLiteral("Sx2")).legende, QStringLiteral("?"));
    EXPECT_EQ(avec.value(QStringLiteral("CmdVilSrch")).infoBulle,
              QStringLiteral("Rechercher toutes les villes contenant le texte '...' dans le pays '...' "));
    EXPECT_EQ(avec.value(QStringLiteral("ChkBD")).infoBulle,
              Fr(4354).replace(QStringLiteral("|1"), QStringLiteral("3 000 000")));
    EXPECT_EQ(avec.value(QStringLiteral("CmdZon")).infoBulle, Fr(4872));
    EXPECT_EQ(S0A::LibellerChampsSaisie(true, true).value(QStringLiteral("CmdZon")).infoBulle, Fr(3587));
    EXPECT_EQ(S0A::LibellerChampsSaisie(true, true).value(QStringLiteral("LibFic")).legende,
              Fr(4962) + QStringLiteral(" :"));
    // Tool tips off: captions stay, the check boxes and the free fields get none.
    const LibellesSaisie sans = S0A::LibellerChampsSaisie(false, false);
    for (const char* c : {"CasVil", "CasDutAuto", "CasHM", "TxtSa0", "TxtSa3", "CmdFichier"}) {
        EXPECT_FALSE(sans.value(QLatin1String(c)).aInfoBulle) << c;
        EXPECT_TRUE(avec.value(QLatin1String(c)).aInfoBulle) << c;
    }
    EXPECT_TRUE(sans.value(QStringLiteral("CasVil")).aLegende);
    // The window and the shared buttons keep their tool tips.
    OptStr[1] = QStringLiteral("FRANCE");
    OptStr[2] = QStringLiteral("PARIS");
    const LibellesSaisie forme = S0A::LibellerFormSaisie(false);
    EXPECT_EQ(forme.value(QStringLiteral("CmdIniH")).legende, QStringLiteral("H"));
    EXPECT_EQ(forme.value(QStringLiteral("CmdIniH")).infoBulle,
              QStringLiteral("Initialiser données avec Heure actuelle et Lieu Habituel (PARIS FRANCE)"));
    EXPECT_EQ(forme.value(QStringLiteral("CmdIni3")).infoBulle, QStringLiteral("Copier les données du 'Niveau 3'"));
    EXPECT_EQ(forme.value(QStringLiteral("CmdIniDel")).infoBulle, Fr(2210));
    EXPECT_EQ(forme.value(QStringLiteral("Image1")).infoBulle, Fr(4486));
    EXPECT_EQ(forme.value(QStringLiteral("CmdOk1")).legende, QStringLiteral("Ok+Enregistrer Natal"));
    EXPECT_FALSE(forme.value(QStringLiteral("Form")).legende.contains(QStringLiteral("&&")));
}

TEST(MenusSaisieLangues, CaptionsComeFromEachLanguageLibrary)
{
    const struct {
        int16_t langue;
        const char* code;
        QString nouveau;     // men0(0)
        QString prenom;      // LibPrenom
    } cas[] = {
        {2, "US", QStringLiteral("Natal : New chart"), QStringLiteral("First name(s):")},
        {3, "IT", QStringLiteral("Natale : Nuovo tema"), QStringLiteral("Nome/i :")},
        {4, "SP", QStringLiteral("Natal : Nueva carta"), QStringLiteral("Nombre(s) :")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        LangueChargee langue{c.langue, QLatin1String(c.code)};
        ASSERT_TRUE(langue.charge());
        // As the language switch of the start-up sets it.
        SeparateurDeuxPoints = c.langue == 2 ? QStringLiteral(":") : QStringLiteral(" :");
        MenusFormSaisie = EtatMenusSaisie{};
        S0A::LibellerMenusSaisie();
        EXPECT_EQ(MenusFormSaisie.menus[0].elements[0].legende, c.nouveau);
        EXPECT_EQ(S0A::LibellerChampsSaisie(false, true).value(QStringLiteral("LibPrenom")).legende, c.prenom);
    }
    MenusFormSaisie = EtatMenusSaisie{};
    SeparateurDeuxPoints = QStringLiteral(" :");
}

// ---- What each entry kind offers ---------------------------------------------------------------

TEST_F(MenusSaisieTest, EntryKindsOfferTheirItemsAndLevelButtons)
{
    const struct {
        int16_t type;
        bool simplifiee;
        QList<int> themes;          // visible men0 items (not separators)
        QList<int> initialisation;  // visible MenIni items (not separators)
        std::array<bool, 4> menus;  // Thèmes, Rechercher, Initialisation, Choix
    } cas[] = {
        {-1, false, {0, 1, 2, 3, 5, 6, 7, 8, 15}, {0, 1, 2, 3, 7, 8, 9, 19}, {true, true, true, true}},
        {-2, false, {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15}, {0, 1, 2, 3, 4, 7, 8, 9, 10, 14, 15, 16, 17, 19},
         {true, true, true, true}},
        {1, false, {0, 1, 2, 3}, {0, 1, 2}, {true, true, true, true}},
        {3, false, {5, 6, 7, 8}, {7, 8}, {true, true, true, true}},
        {-1, true, {15}, {0, 1, 2, 3, 7, 8, 9}, {true, true, true, false}},
        {1, true, {}, {0, 1, 2}, {false, true, true, false}},
        {0, true, {}, {}, {false, false, false, false}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QStringLiteral("kind %1 %2").arg(c.type).arg(c.simplifiee ? "simplified" : "full").toStdString());
        Debuter(c.type, c.simplifiee);
        QList<int> themes, initialisation;
        for (int i = 0; i < 17; ++i)
            if (Item(MenuSaisie::Themes, i).visible && !Item(MenuSaisie::Themes, i).separateur) themes.append(i);
        for (int i = 0; i < 20; ++i)
            if (Item(MenuSaisie::Initialisation, i).visible && !Item(MenuSaisie::Initialisation, i).separateur)
                initialisation.append(i);
        EXPECT_EQ(themes, c.themes);
        EXPECT_EQ(initialisation, c.initialisation);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(MenusFormSaisie.menus[size_t(m)].visible, c.menus[size_t(m)]) << m;
        EXPECT_FALSE(MenusFormSaisie.menus[4].visible);
    }
}

TEST_F(MenusSaisieTest, LevelButtonsFollowTheirItemsAndStackUnderH)
{
    Debuter(-1);
    const auto& b = MenusFormSaisie.boutons;
    EXPECT_EQ(b[0], (std::array<bool, 5>{true, false, true, false, true}));   // H, 2, X
    EXPECT_EQ(b[1], (std::array<bool, 5>{true, true, false, false, true}));   // H, 1, X
    EXPECT_EQ(MenusFormSaisie.tagsCopie[0][2], QStringLiteral("False"));
    // Natal: "2" moves up under "H" (1200 + 280); level 2: "1" likewise.
    EXPECT_EQ(MenusFormSaisie.hauts[0][kIni2], 1480);
    EXPECT_EQ(MenusFormSaisie.hauts[1][kIni1], 1480);
    Debuter(-2);
    EXPECT_EQ(MenusFormSaisie.hauts[0][kIni2], 1480);
    EXPECT_EQ(MenusFormSaisie.hauts[0][kIni3], 1760);
    EXPECT_EQ(b[2], (std::array<bool, 5>{true, true, true, false, true}));
    // In the simplified form X follows the last copy button.
    Debuter(-1, true);
    EXPECT_EQ(MenusFormSaisie.hauts[0][kIni2], 2800);
    EXPECT_EQ(MenusFormSaisie.hauts[0][kIniDel], 3080);
    // Back in the full form X stands at its designed top again, beside "H".
    Debuter(-1);
    EXPECT_EQ(MenusFormSaisie.hauts[0][kIniDel], 1200);
    EXPECT_EQ(MenusFormSaisie.hauts[0][kIni2], 1480);
}

TEST_F(MenusSaisieTest, ConditionsOfTheExchangeConversionAndConvMenus)
{
    NiveauxSaisie.TypeSaisie = -1;
    Debuter(-1);
    EXPECT_TRUE(Item(MenuSaisie::Themes, 15).visible);
    EXPECT_FALSE(Item(MenuSaisie::Themes, 16).visible);
    EXPECT_FALSE(MenusFormSaisie.menus[4].visible);
    CodeDemarrage = 825;
    LigneCommande = QStringLiteral("velmor /gam");
    Debuter(-1);
    EXPECT_TRUE(Item(MenuSaisie::Themes, 16).visible);
    EXPECT_TRUE(MenusFormSaisie.menus[4].visible);
    // Only the coordinates conversion: the other one has no work to do here and is not offered.
    EXPECT_TRUE(Item(MenuSaisie::Conv, 0).visible);
    EXPECT_FALSE(Item(MenuSaisie::Conv, 1).visible);
    Debuter(-1, true);
    EXPECT_FALSE(Item(MenuSaisie::Themes, 16).visible);
    EXPECT_FALSE(MenusFormSaisie.menus[4].visible);
    CodeDemarrage = 0;
}

TEST_F(MenusSaisieTest, EraseSettingDefaultsByFormAndTogglesOnlyItsOwnForm)
{
    Debuter(-1, false);
    EXPECT_EQ(fichiers[87], QStringLiteral("False"));
    EXPECT_FALSE(Item(MenuSaisie::Initialisation, 0).coche);
    Debuter(-1, true);
    EXPECT_EQ(fichiers[86], QStringLiteral("True"));
    EXPECT_TRUE(Item(MenuSaisie::Initialisation, 0).coche);
    S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, 0);
    EXPECT_EQ(fichiers[86], QStringLiteral("False"));
    EXPECT_EQ(fichiers[87], QStringLiteral("False"));
    EXPECT_FALSE(Item(MenuSaisie::Initialisation, 0).coche);
}

// ---- Commands on the levels --------------------------------------------------------------------

TEST_F(MenusSaisieTest, NewChartOnLevel2MakesItCurrentWhateverWasCurrent)
{
    Debuter(-1);
    Remplir(1, QStringLiteral("DURAND"));
    NiveauxSaisie.NiveauSaisieCourant = 0;
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 5);   // Ctrl+U
    EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 1);
    EXPECT_TRUE(FormulaireSaisie.Niveaux[1].Nom.isEmpty());
    EXPECT_TRUE(FormulaireSaisie.Niveaux[1].Dates[2].isEmpty());
    EXPECT_EQ(FormulaireSaisie.Focus, QStringLiteral("TxtNom"));
    EXPECT_EQ(FormulaireSaisie.IndexFocus, 1);
}

TEST_F(MenusSaisieTest, CopyAndExchangeItemsAndButtonsMoveTheRightLevels)
{
    Debuter(-2);
    Remplir(0, QStringLiteral("ALPHA"));
    Remplir(1, QStringLiteral("BETA"));
    Remplir(2, QStringLiteral("GAMMA"));
    S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, 3);   // natal := level 2
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Nom, QStringLiteral("BETA"));
    S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, 16);  // level 3 := natal
    EXPECT_EQ(FormulaireSaisie.Niveaux[2].Nom, QStringLiteral("BETA"));
    S0A::CliquerBoutonNiveau(kIni1, 1);                        // "1" on level 2: natal's data
    EXPECT_EQ(FormulaireSaisie.Niveaux[1].Nom, QStringLiteral("BETA"));
    Remplir(1, QStringLiteral("BETA2"));
    S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, 13);  // level 2 <-> level 3
    EXPECT_EQ(FormulaireSaisie.Niveaux[1].Nom, QStringLiteral("BETA"));
    EXPECT_EQ(FormulaireSaisie.Niveaux[2].Nom, QStringLiteral("BETA2"));
    EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 1);
}

// A level whose chart keeps a standard time zone of its own ("%": the zone fixed by the user, the
// summer time found by the rules) takes that zone along when its data are copied into another
// level or exchanged with it: a date typed again there adds the summer time to that zone, and the
// chart line written on OK keeps it. By the IANA time zone database (Europe/Paris), Paris kept
// UT+0 as its standard time in 1930 and UT+1 in 1989, with summer time on 14 July of both years:
// UT+1 in 1930, UT+2 in 1989.
TEST_F(MenusSaisieTest, AFixedTimeZoneGoesWithItsLevelsDataWhenCopiedOrExchanged)
{
    struct Cas {
        const char* quoi;
        int item;                  // of the Initialisation menu
        int16_t niveau;            // the level looked at after it
        const char* annee;         // the year that level then shows
        int16_t zone;              // its standard zone
        float decalage;            // its UT offset on 14 July at 10:30
    };
    const Cas cas[] = {{"level 2 := natal", 9, 1, "1989", 1, 2.0f},
                       {"natal <-> level 2, natal", 6, 0, "1930", 0, 1.0f},
                       {"natal <-> level 2, level 2", 6, 1, "1989", 1, 2.0f}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        tempDo0 = true;
        Debuter(-1);
        const struct { const char* annee; const char* champ; } niveaux[] = {{"1989", "02E00%01E00"},
                                                                             {"1930", "01E00%00E00"}};
        for (int16_t l = 0; l < 2; ++l) {
            Saisie::ChangerTexteNom(l, l == 0 ? QStringLiteral("Dupont") : QStringLiteral("Martin"), false);
            Ville(l, QStringLiteral("France"), QStringLiteral("Paris"));
            NiveauxSaisie.NiveauSaisieCourant = l;
            ASSERT_TRUE(S0A::RemplirChampsDepuisLigne(false, false, 5, QString::fromLatin1(niveaux[l].champ)));
            Taper(l, "14", "7", QString::fromLatin1(niveaux[l].annee), "10", "30");
        }
        S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, c.item);
        // The date typed again on each level: its offset is looked up anew.
        for (int16_t l = 0; l < 2; ++l) Taper(l, "14", "7", Niv(l).Dates[2], "10", "30");
        ASSERT_EQ(Niv(c.niveau).Dates[2], QString::fromLatin1(c.annee));
        ASSERT_TRUE(S0A::ValiderSaisie(0)) << Messages(0).toStdString() << Messages(1).toStdString();
        const size_t s = size_t(c.niveau);
        EXPECT_EQ(HeuresDecalageSlot[s], c.zone);
        EXPECT_NEAR(DecalageUTSlot[s], c.decalage, 1e-4);
        const QString zone = QStringLiteral("%%1E00").arg(c.zone, 2, 10, QChar(u'0'));
        EXPECT_TRUE(tempLignes[s].contains(zone)) << tempLignes[s].toStdString();
    }
}

// A town typed on a level whose search is still to run (the full form runs it later, at the
// latest on OK) is searched wherever a copy or an exchange of levels has put it: the chart takes
// that town's place, not the place of the town typed over. Lyon by GeoNames: 45.748 N, 4.847 E;
// Rome 41.892 N.
TEST_F(MenusSaisieTest, ATownTypedButNotSearchedYetIsSearchedWhereACopyOrAnExchangePutsIt)
{
    struct Cas {
        const char* quoi;
        int item;          // of the Initialisation menu
        int16_t tapee;     // the level the town is typed on
        int16_t lyon;      // the level Lyon then stands on
    };
    // Item 99 is no item: the typed level itself, searched on OK as before.
    const Cas cas[] = {{"no copy", 99, 0, 0}, {"natal <-> level 2", 6, 1, 0}, {"level 2 := natal", 9, 0, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        tempDo0 = true;
        Debuter(-1);
        for (int16_t l = 0; l < 2; ++l) {
            Saisie::ChangerTexteNom(l, l == 0 ? QStringLiteral("Dupont") : QStringLiteral("Martin"), false);
            Ville(l, l == 0 ? QStringLiteral("France") : QStringLiteral("Italie"),
                  l == 0 ? QStringLiteral("Paris") : QStringLiteral("Rome"));
            Taper(l, "14", "7", "1989", "10", "30");
        }
        ASSERT_EQ(Niv(1).TagLat.left(3), QStringLiteral("41N")) << Messages(1).toStdString();
        Niv(c.tapee).Zone = QStringLiteral("France");
        Niv(c.tapee).VilleAuto = true;   // "Rechercher automatiquement la ville" ticked
        Saisie::ChangerVille(c.tapee, QStringLiteral("Lyon"));
        Saisie::QuitterVille(c.tapee);
        servicesAtlas.ChoisirLettres = [] { return QStringLiteral("L"); };
        servicesAtlas.ChoisirDansListe = [](const QString&, int) {
            DialogueAnnule = false;
            for (const QString& ligne : ListeVillesChoix)
                if (ligne.startsWith(QStringLiteral("LYON "), Qt::CaseInsensitive)) return ligne;
            return QString();
        };
        S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, c.item);
        ASSERT_EQ(Niv(c.lyon).Ville, QStringLiteral("Lyon"));
        ASSERT_TRUE(S0A::ValiderSaisie(0)) << Messages(0).toStdString() << Messages(1).toStdString();
        const size_t s = size_t(c.lyon);
        EXPECT_EQ(VilleSlot[s].trimmed().toUpper(), QStringLiteral("LYON"));
        EXPECT_NEAR(LatitudeLieuSlot[s], 45.748, 0.05);
        EXPECT_NEAR(LongitudeLieuSlot[s], 4.847, 0.05);
    }
}

// The UT offset dialog of a level opens on the kind of offset of the data the level shows, also
// after an exchange of levels: the natal chart kept in local mean time, the level-2 chart in a
// fixed zone UT+1; exchanged, the natal level's dialog offers the fixed zone of one hour and the
// level-2 dialog local mean time.
TEST_F(MenusSaisieTest, TheOffsetDialogOfAnExchangedLevelOpensOnTheKindOfItsData)
{
    Debuter(-1);
    const struct { const char* nom; int16_t genre, heures; float decalage; } cartes[] = {
        {"Dupont", 6, 0, 0.156f}, {"Martin", 5, 1, 2.0f}};
    for (int16_t s = 0; s < 2; ++s) {
        NomSlot[s] = QString::fromLatin1(cartes[s].nom);
        PaysSlot[s] = QStringLiteral("FRANCE");
        VilleSlot[s] = QStringLiteral("PARIS");
        LatitudeLieuSlot[s] = 48.8667f;
        LongitudeLieuSlot[s] = 2.3333f;
        LieuAtlasSlot[s] = -1;
        JourJulienSlot[s] = GestionDate::JourJ2000(0, 14, 7, 1989) + 8.5 / 24.0;
        DecalageUTSlot[s] = cartes[s].decalage;
        TypeDecalageSlot[s] = cartes[s].genre;
        HeuresDecalageSlot[s] = cartes[s].heures;
    }
    S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, 1);   // natal: the last chart entered
    S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, 7);   // level 2: the last chart entered
    S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, 6);   // natal <-> level 2
    const struct { int16_t niveau, option; const char* heures; } attendus[] = {{0, 4, "01"}, {1, 1, nullptr}};
    for (const auto& a : attendus) {
        SCOPED_TRACE(a.niveau);
        ASSERT_EQ(Niv(a.niveau).Nom, QString::fromLatin1(cartes[1 - a.niveau].nom));
        NiveauxSaisie.NiveauSaisieCourant = a.niveau;
        const EtatDecalageDialogue e = NewEteModele::Ouvrir();
        EXPECT_EQ(e.Option, a.option);
        if (a.heures) { EXPECT_EQ(e.Heures, QString::fromLatin1(a.heures)); }
    }
}

// Level 3 shows again its last chart (kept in slot 3) with that chart's standard zone, not with
// what entry 2 of the slots held: Paris on 14 July 1930 at 10:30, standard zone UT+0 and summer
// time, is UT+1 (IANA time zone database, Europe/Paris).
TEST_F(MenusSaisieTest, Level3ShownAgainTakesItsChartsOwnFixedTimeZone)
{
    Debuter(-2);
    NomSlot[3] = QStringLiteral("Martin");
    PaysSlot[3] = QStringLiteral("FRANCE");
    VilleSlot[3] = QStringLiteral("PARIS");
    LatitudeLieuSlot[3] = 48.8667f;
    LongitudeLieuSlot[3] = 2.3333f;
    LieuAtlasSlot[3] = -1;
    JourJulienSlot[3] = GestionDate::JourJ2000(0, 14, 7, 1930) + 9.5 / 24.0;
    DecalageUTSlot[3] = 1.0f;
    TypeDecalageSlot[3] = 5;
    HeuresDecalageSlot[3] = 0;
    TypeDecalageSlot[2] = 5;     // a chart of slot 2 kept in its own zone
    HeuresDecalageSlot[2] = 1;
    S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, 14);   // level 3: the last chart entered
    EXPECT_EQ(Niv(2).Dates[3], QStringLiteral("10"));
    EXPECT_EQ(Niv(2).TagDecalageAuto, QStringLiteral("%"));
    EXPECT_NEAR(DecalageSaisie, 1.0f, 1e-4);
    EXPECT_TRUE(S0A::ConstruireLigneCarte(Saisie::ChampsPourLigne(2)).contains(QStringLiteral("%00E00")));
}

TEST_F(MenusSaisieTest, SearchItemsRunOnlyWithinTheLevelsOfTheEntry)
{
    std::vector<std::pair<int, int>> appels;
    ServicesMenusSaisie.ChercherNom = [&](bool, int16_t portee, int16_t niveau) {
        appels.emplace_back(portee, niveau);
    };
    Debuter(1);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    S0A::ExecuterMenuSaisie(MenuSaisie::Rechercher, 2);
    NiveauxSaisie.NiveauSaisieCourant = 1;   // outside an entry of the natal level only
    S0A::ExecuterMenuSaisie(MenuSaisie::Rechercher, 0);
    Debuter(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    S0A::ExecuterMenuSaisie(MenuSaisie::Rechercher, 3);   // the birthday search moves to level 2
    EXPECT_EQ(appels, (std::vector<std::pair<int, int>>{{2, 0}, {3, 1}}));
}

TEST_F(MenusSaisieTest, JulianItemTogglesTheLevelsCalendar)
{
    Debuter(-1);
    S0A::ExecuterMenuSaisie(MenuSaisie::Choix, 1);
    EXPECT_TRUE(FormulaireSaisie.Niveaux[1].Julien);
    EXPECT_FALSE(FormulaireSaisie.Niveaux[0].Julien);
    EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 1);
    EXPECT_EQ(CalendrierSaisie, 1);
    S0A::ExecuterMenuSaisie(MenuSaisie::Choix, 1);
    EXPECT_FALSE(FormulaireSaisie.Niveaux[1].Julien);
}

TEST_F(MenusSaisieTest, UsualPlaceItemRestartsTheEntryOfTheFullFormOnly)
{
    Debuter(-1, true);
    S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, 19);
    EXPECT_EQ(NiveauxSaisie.TypeSaisie, -1);
    Debuter(-1);
    FlagAbandon = true;
    S0A::ExecuterMenuSaisie(MenuSaisie::Initialisation, 19);
    EXPECT_EQ(NiveauxSaisie.TypeSaisie, 0);
    EXPECT_TRUE(FormulaireSaisie.LieuSeul);
    EXPECT_FALSE(FlagAbandon);
}

// ---- Chart-file commands -----------------------------------------------------------------------

TEST_F(MenusSaisieTest, SaveInsertsTheChartInNameOrderAndKeepsABackup)
{
    const QString chemin = Chemin(QStringLiteral("Amis.gam"));
    const QByteArray avant = "ANNE,01.01.1950 12:00,2E2100,48N5200,FRANCE,PARIS,1E00,,,,,\r\n"
                             "ZOE,02.02.1960 13:00,2E2100,48N5200,FRANCE,PARIS,1E00,,,,,\r\n";
    Ecrire(chemin, avant);
    Debuter(-1);
    Remplir(0, QStringLiteral("MARC"));
    FormulaireSaisie.Niveaux[0].CheminFichier = chemin;
    Dialogue(QString());
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 2);   // Ctrl+S
    EXPECT_EQ(dialogues, 0);
    const QList<QByteArray> lignes = Lire(chemin).split('\n');
    ASSERT_GE(lignes.size(), 3);
    EXPECT_TRUE(lignes[0].startsWith("ANNE,"));
    EXPECT_TRUE(lignes[1].startsWith("MARC,1989071410.3000,2E2100,48N5200,")) << lignes[1].toStdString();
    EXPECT_TRUE(lignes[2].startsWith("ZOE,"));
    EXPECT_EQ(Lire(DossierDocuments + QStringLiteral("Velmor_Gam/Back/Amis.gam")), avant);
    // The line heads the recent charts, and the box says where it went.
    EXPECT_TRUE(fichiers[30].startsWith(QStringLiteral("MARC,")));
    bool confirme = false;
    for (const auto& m : FormulaireSaisie.Niveaux[0].Messages) confirme |= m.texte.startsWith(Fr(2241));
    EXPECT_TRUE(confirme);
}

// Texts the chart line cannot keep as typed (a double quote at an end of a field, a comma that
// came from a town list): before saving, the user is told what the line will keep; Cancel saves
// nothing, OK saves that. Texts the line keeps as typed (semicolons, inner quotes) ask nothing.
TEST_F(MenusSaisieTest, SavingTellsWhatTheLineKeepsOfTextsItCannotHold)
{
    const QString chemin = Chemin(QStringLiteral("Amis.gam"));
    const QByteArray avant = "ANNE,01.01.1950 12:00,2E2100,48N5200,FRANCE,PARIS,1E00,,,,,\r\n";
    Ecrire(chemin, avant);
    Debuter(-1);
    Remplir(0, QStringLiteral("MARC"));
    ChampsNiveau& c = FormulaireSaisie.Niveaux[0];
    c.CheminFichier = chemin;
    c.Prenom = QStringLiteral("Jean \"Jo\"");
    c.Ville = QStringLiteral("Washington, D.C.");
    const QString attendu = Fr(8075) + QStringLiteral("\r\nNoms : 'MARC*Jean \"Jo'\r\nVille : 'Washington; D.C.'");
    {
        Messages::Enregistreur annuler(Messages::Reponse::Annuler);
        S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 2);   // Ctrl+S
        ASSERT_EQ(annuler.textes.size(), 1) << annuler.textes.join(u'|').toStdString();
        EXPECT_EQ(annuler.textes[0], attendu);
        EXPECT_EQ(annuler.titres[0], QStringLiteral("Saisie des Données"));
    }
    EXPECT_EQ(Lire(chemin), avant);
    EXPECT_TRUE(DialogueAnnule);
    {
        Messages::Enregistreur ok(Messages::Reponse::Ok);
        S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 2);
        ASSERT_FALSE(ok.textes.isEmpty());
        EXPECT_EQ(ok.textes[0], attendu);
    }
    const QList<QByteArray> lignes = Lire(chemin).split('\n');
    ASSERT_GE(lignes.size(), 2);
    EXPECT_TRUE(lignes[1].startsWith("MARC*Jean \"Jo\",")) << lignes[1].toStdString();
    EXPECT_TRUE(lignes[1].contains(",Washington; D.C.,")) << lignes[1].toStdString();
    // Kept as typed: no question.
    c.Prenom = QStringLiteral("Jean; \"Jo\" Paul");
    c.Ville = QStringLiteral("Paris");
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 2);
    for (const QString& t : oui.textes) EXPECT_FALSE(t.startsWith(Fr(8075))) << t.toStdString();
}

TEST_F(MenusSaisieTest, SaveWithoutANameOrAfterCancelLeavesTheFileAlone)
{
    const QString chemin = Chemin(QStringLiteral("Amis.gam"));
    const QByteArray avant = "ANNE,01.01.1950 12:00,2E2100,48N5200,FRANCE,PARIS,1E00,,,,,\r\n";
    Ecrire(chemin, avant);
    Debuter(-1);
    Remplir(0, QStringLiteral("  "));
    FormulaireSaisie.Niveaux[0].CheminFichier = chemin;
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 2);
    EXPECT_EQ(Lire(chemin), avant);
    EXPECT_TRUE(DialogueAnnule);
    ASSERT_FALSE(FormulaireSaisie.Niveaux[0].Messages.isEmpty());
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Messages.back().texte, Fr(2221));
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Messages.back().couleur, 0xFF00FF);
    // "Save as" cancelled in the dialog: nothing is written, the level keeps its file.
    Remplir(0, QStringLiteral("MARC"));
    Dialogue(QString());
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 3);
    EXPECT_EQ(dialogues, 1);
    EXPECT_TRUE(derniereDemande.enregistrer);
    EXPECT_EQ(Lire(chemin), avant);
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].CheminFichier, chemin);
    EXPECT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Gam/Back/Amis.gam")));
}

TEST_F(MenusSaisieTest, SaveAsWritesTheChosenFileAndRemembersIt)
{
    const QString autre = Chemin(QStringLiteral("Famille.gam"));
    Debuter(-1);
    Remplir(1, QStringLiteral("LUC"));
    FormulaireSaisie.Niveaux[1].CheminFichier = Chemin(QStringLiteral("Amis.gam"));
    Dialogue(autre);
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 8);   // level 2, save as
    EXPECT_TRUE(Lire(autre).startsWith("LUC,1989071410.3000,"));
    EXPECT_EQ(FormulaireSaisie.Niveaux[1].CheminFichier, autre);
    EXPECT_EQ(FichierCarteSlot[1], autre);
    EXPECT_EQ(fichiers[1], QStringLiteral("Famille.gam"));
    EXPECT_EQ(fichiers[13], DossierDocuments + QStringLiteral("Velmor_Gam/"));
    EXPECT_EQ(fichiers[20], autre);
}

TEST_F(MenusSaisieTest, ProtectedOrBackupTargetsAskForAnotherFileFirst)
{
    const struct {
        QString fichier;
        QString refus;   // what the user reads before the file dialog
    } cas[] = {{QStringLiteral("Celebres.gam_"),
                QStringLiteral("Vous ne pouvez pas enregistrer ces données de thème dans ce fichier non "
                               "modifiable (.gam_)")},
               {QStringLiteral("Back/Amis.gam"),
                QStringLiteral("Vous ne pouvez utiliser le dossier \"Documents/Velmor11/Velmor_Gam/Back/\" pour "
                               "sauvegarder vos données.\r\n\r\nVous devez utiliser le dossier "
                               "\"Documents/Velmor11/Velmor_Gam/\" pour sauvegarder vos données")}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier.toStdString());
        const QString cible = Chemin(QStringLiteral("Choisi.gam"));
        QFile::remove(cible);
        dialogues = 0;
        messages.clear();
        Debuter(-1);
        Remplir(0, QStringLiteral("MARC"));
        FormulaireSaisie.Niveaux[0].CheminFichier = Chemin(c.fichier);
        Dialogue(cible);
        S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 2);
        EXPECT_EQ(dialogues, 1);
        EXPECT_EQ(messages, QStringList{c.refus});
        EXPECT_TRUE(Lire(cible).startsWith("MARC,"));
        EXPECT_FALSE(QFile::exists(Chemin(c.fichier)));
    }
}

TEST_F(MenusSaisieTest, OpeningAFileListsItsChartsAndRemembersIt)
{
    const QString chemin = Chemin(QStringLiteral("Amis.gam"));
    Ecrire(chemin, "ANNE,01.01.1950 12:00,2E2100,48N5200,FRANCE,PARIS,1E00,,,,,\r\n");
    QList<int> listes;
    ServicesMenusSaisie.ListerNomsFichier = [&](int16_t niveau) { listes.append(niveau); };
    Debuter(-1);
    Dialogue(chemin);
    NiveauxSaisie.NiveauSaisieCourant = 1;
    S0A::AfficherMessageSaisie(QStringLiteral("avis du thème d'avant"), 0);
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 6);   // level 2, open
    EXPECT_FALSE(derniereDemande.enregistrer);
    EXPECT_EQ(listes, QList<int>{1});
    EXPECT_EQ(FormulaireSaisie.Niveaux[1].CheminFichier, chemin);
    EXPECT_EQ(fichiers[1], QStringLiteral("Amis.gam"));
    EXPECT_EQ(fichiers[20], chemin);
    // The notices of the chart shown before are gone.
    EXPECT_TRUE(FormulaireSaisie.Niveaux[1].Messages.isEmpty());
    // Cancelled: nothing is listed and nothing changes.
    Dialogue(QString());
    S0A::CliquerFichier(0);
    EXPECT_EQ(listes, QList<int>{1});
    EXPECT_NE(FormulaireSaisie.Niveaux[0].CheminFichier, chemin);
}

TEST_F(MenusSaisieTest, RecentFilesPopupShowsTheFilledEntriesOnly)
{
    fichiers[20] = QStringLiteral("/a/Un.gam");
    fichiers[21] = QStringLiteral("/a/Deux.gam");
    int montres = 0;
    ServicesMenus.Afficher = [&](MenuContextuel m) {
        ++montres;
        EXPECT_EQ(m, MenuContextuel::Fichier);
    };
    S0A::MenuFichiersRecents();
    EXPECT_EQ(montres, 1);
    const auto& e = Menu(MenuContextuel::Fichier).Entrees;
    ASSERT_GE(e.size(), 10u);
    EXPECT_EQ(e[1].Caption, QStringLiteral("/a/Deux.gam"));
    EXPECT_TRUE(e[1].Visible);
    EXPECT_FALSE(e[2].Visible);
}

TEST_F(MenusSaisieTest, SimplifiedRightClickOnSaveAsSavesIntoTheFileChosenInThePopup)
{
    const QString chemin = Chemin(QStringLiteral("Popup.gam"));
    Debuter(-1, true);
    Remplir(0, QStringLiteral("MARC"));
    ServicesMenus.Afficher = [&](MenuContextuel) {
        // The main window's handler makes the chosen file the level's file.
        FormulaireSaisie.Niveaux[0].CheminFichier = chemin;
        DialogueAnnule = false;
    };
    Dialogue(QString());
    S0A::ClicDroitFichier(0, true);
    EXPECT_EQ(dialogues, 0);
    EXPECT_TRUE(Lire(chemin).startsWith("MARC,"));
    EXPECT_FALSE(DialogueAnnule);
    // Popup closed without a choice: nothing is saved.
    QFile::remove(chemin);
    ServicesMenus.Afficher = [](MenuContextuel) {};
    S0A::ClicDroitFichier(0, true);
    EXPECT_FALSE(QFile::exists(chemin));
    EXPECT_FALSE(DialogueAnnule);
}

TEST_F(MenusSaisieTest, DoubleClickOnTheFolderPointsAtTheUsersChartFolder)
{
    Debuter(-1);
    FormulaireSaisie.Niveaux[1].CheminFichier = QStringLiteral("/ailleurs/Clients.gam");
    S0A::DoubleCliquerDossier(1);
    EXPECT_EQ(FormulaireSaisie.Niveaux[1].CheminFichier, Chemin(QStringLiteral("Clients.gam")));
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("Clients.gam"))));
    // A protected collection keeps the name its label shows.
    FormulaireSaisie.Niveaux[1].CheminFichier = QStringLiteral("/programme/Etoiles.ga_");
    S0A::DoubleCliquerDossier(1);
    EXPECT_EQ(FormulaireSaisie.Niveaux[1].CheminFichier, Chemin(QStringLiteral("Etoiles.gam_")));
}

// The name button's tool tip after the file label changed: the name as the label shows it.
TEST_F(MenusSaisieTest, NameButtonToolTipQuotesTheFileLabel)
{
    Debuter(-1);
    const struct {
        const char* chemin;
        const char* nom;
    } cas[] = {{"/maison/cartes/Amis.gam", "Amis.gam"},
               {"/programme/Etoiles.ga_", "Etoiles.gam_"},
               {"", ""}};
    bool bulles = true;
    ServicesMenusSaisie.InfoBullesActives = [&bulles] { return bulles; };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        FormulaireSaisie.Niveaux[0].CheminFichier = QString::fromUtf8(c.chemin);
        EXPECT_EQ(S0A::InfoBulleNomFichier(0),
                  Fr(3586).replace(QStringLiteral("|1"), u'"' + QString::fromUtf8(c.nom) + u'"'));
    }
    bulles = false;
    EXPECT_TRUE(S0A::InfoBulleNomFichier(0).isEmpty());
}

// "Long lat et Dut": every chart of the natal file saved again with the coordinates of its town.
TEST_F(MenusSaisieTest, CoordinatesConversionSavesEveryChartWithItsTownsCoordinates)
{
    const QString chemin = Chemin(QStringLiteral("Anciens.gam"));
    Ecrire(chemin, "ALPHA,1965031514.30,009E0000,10N0000,FRANCE,Lyon,1E00,M\r\n"
                   "BETA,1970061208.00,009E0000,10N0000,FRANCE,Paris,1E00,F\r\n"
                   "DELTA,1975050512.00,009E0000,10N0000,FRANCE,Paris,6E00.,M\r\n"
                   "GAMMA,1980010100.00,009E0000,10N0000,FRANCE,Atlantide,1E00,F\r\n");
    Debuter(-1);
    ServicesMenusSaisie.CarteSuivante = [](int16_t niveau) { return Saisie::CarteSuivante(niveau); };
    FormulaireSaisie.Niveaux[0].CheminFichier = chemin;
    Saisie::ChangerCarteBarre(0, 0);
    ASSERT_EQ(FormulaireSaisie.Niveaux[0].Nom, QStringLiteral("ALPHA"));
    int bips = 0;
    servicesEntree.Bip = [&bips] { ++bips; };
    // The town list offered by the search: the user takes the town of the chart.
    servicesAtlas.ChoisirDansListe = [](const QString&, int) {
        DialogueAnnule = false;
        const QString ville = FormulaireSaisie.Niveaux[0].Ville + QStringLiteral(" - ");
        for (const QString& v : ListeVillesChoix)
            if (v.startsWith(ville)) return v;
        return QString();
    };
    EXPECT_EQ(S0A::ConvertirCoordonneesFichier(), 4);
    const QList<QByteArray> lignes = Lire(chemin).split('\n');
    ASSERT_GE(lignes.size(), 2);
    ASSERT_GE(lignes.size(), 4);
    // Each chart with the coordinates of its town; DELTA's offset, given by hand six hours off
    // Paris's mean time, keeps a warning in the box: the chart is tried again, with a beep, a
    // bounded number of times, then the next one is done. A town the atlas does not know is left.
    const struct {
        const char *nom, *ville, *longitude, *latitude;
    } attendu[] = {{"ALPHA", "Lyon", "4E5048", "45N4454"},
                   {"BETA", "Paris", "2E2056", "48N5112"},
                   {"DELTA", "Paris", "2E2056", "48N5112"},
                   {"GAMMA", "Atlantide", "009E0000", "10N0000"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(lignes[i].toStdString());
        const QList<QByteArray> champs = lignes[i].split(',');
        ASSERT_GE(champs.size(), 6);
        EXPECT_EQ(champs[0], attendu[i].nom);
        EXPECT_EQ(champs[2], attendu[i].longitude);
        EXPECT_EQ(champs[3], attendu[i].latitude);
        EXPECT_EQ(champs[5], attendu[i].ville);
    }
    EXPECT_EQ(bips, S0A::kEssaisConversion);
    EXPECT_FALSE(RemplacementSilencieux);
    EXPECT_FALSE(EnregistrementSilencieux);
}

TEST_F(MenusSaisieTest, ExchangeOfOneFileWithItselfIsRefused)
{
    int echanges = 0;
    ServicesMenusSaisie.EchangerFichiers = [&](const QString&, const QString&) { return ++echanges > 0; };
    Debuter(-1);
    FormulaireSaisie.Niveaux[0].CheminFichier = Chemin(QStringLiteral("A.gam"));
    FormulaireSaisie.Niveaux[1].CheminFichier = Chemin(QStringLiteral("a.GAM"));
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 15);
    EXPECT_EQ(echanges, 0);
    EXPECT_EQ(messages, QStringList{Fr(5326)});
    FormulaireSaisie.Niveaux[1].CheminFichier = Chemin(QStringLiteral("B.gam"));
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 15);
    EXPECT_EQ(echanges, 1);
}

// A level's chart file that cannot be made where it is named (its folder is gone) stops the
// exchange with the message that names it; a file that is only missing opens the exchange and is
// not left behind empty, and a Cancel in the window leaves the entry going on.
TEST_F(MenusSaisieTest, AnExchangeWithAChartFileThatCannotBeMadeIsRefusedWithItsName)
{
    int echanges = 0;
    ServicesMenusSaisie.EchangerFichiers = [&](const QString&, const QString&) { return ++echanges > 0; };
    Debuter(-1);
    QFile a(Chemin(QStringLiteral("A.gam")));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.close();
    FormulaireSaisie.Niveaux[0].CheminFichier = Chemin(QStringLiteral("A.gam"));
    const QString ailleurs = DossierDocuments + QStringLiteral("Disparu/B.gam");
    FormulaireSaisie.Niveaux[1].CheminFichier = ailleurs;
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 15);
    EXPECT_EQ(echanges, 0);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Fichier '") + ailleurs + QStringLiteral("' non valide.")});
    messages.clear();
    FormulaireSaisie.Niveaux[1].CheminFichier = Chemin(QStringLiteral("Nouveau.gam"));
    // The exchange window closed by Cancel: the entry goes on, nothing counts as cancelled.
    ServicesMenusSaisie.EchangerFichiers = [&](const QString&, const QString&) {
        DialogueAnnule = true;
        return ++echanges < 0;
    };
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 15);
    EXPECT_EQ(echanges, 1);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("Nouveau.gam"))));
}

TEST_F(MenusSaisieTest, ConversionOfAnAafFileWritesTheChartFileOrSaysWhyNot)
{
    const QString gardeCartes = DossierCartes;
    DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
    QStringList invites;
    ServicesDialogues.AfficherSaisieTexte = [&invites](ModeleSaisieTexte& m) {
        invites << m.legende << m.libelle << m.texte;   // OK on the proposed note
    };
    CodeDemarrage = 825;
    LigneCommande = QStringLiteral("velmor /gam");
    Debuter(-1);
    ASSERT_TRUE(Item(MenuSaisie::Themes, 16).visible);
    const QString source = Chemin(QStringLiteral("lot.aaf"));
    Ecrire(source, "#A93:Martin,Paul,m,14.3.1879g,11:30,Ulm,Germany\n#B93:*,48n24,9e59,1hE00,0\n#SRC:Registry\n");
    FormulaireSaisie.Niveaux[0].CheminFichier = source;
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 16);
    EXPECT_EQ(invites,
              (QStringList{QStringLiteral("AAF -> Gam"),
                           QString::fromUtf8("Ajouter l'origine du fichier dans les Notes. Texte à introduire :"),
                           QStringLiteral("Conversion de fichier AAF")}));
    QStringList lignes;
    ASSERT_TRUE(GestFichiers::LireLignes(Chemin(QStringLiteral("lot.gam")), lignes));
    ASSERT_EQ(lignes.size(), 1);
    // One blank between the note typed and the record's own notes.
    EXPECT_EQ(LigneCarte::Champ(lignes[0], 12), QString::fromUtf8("Conversion de fichier AAF ¤¤#SRC:Registry"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // A target that cannot be written (a folder stands in its place) is told, not passed over.
    ASSERT_TRUE(QFile::remove(Chemin(QStringLiteral("lot.gam"))));
    ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("lot.gam"))));
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 16);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(Fr(1573) + QStringLiteral("\n") + Chemin(QStringLiteral("lot.gam"))))
        << messages[0].toStdString();
    // A source gone since it was chosen is told too.
    ASSERT_TRUE(QFile::remove(source));
    S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 16);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(Fr(1574))) << messages[1].toStdString();
    ServicesDialogues.AfficherSaisieTexte = nullptr;
    CodeDemarrage = 0;
    LigneCommande.clear();
    DossierCartes = gardeCartes;
}

TEST_F(MenusSaisieTest, NewChartLabelOfTheSimplifiedFormAsksForTheName)
{
    Debuter(-1, true);
    Remplir(0, QStringLiteral("MARC"));
    S0A::CliquerNouveau(0);
    EXPECT_TRUE(FormulaireSaisie.Niveaux[0].Nom.isEmpty());
    ASSERT_EQ(FormulaireSaisie.Niveaux[0].Messages.size(), 1);
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Messages[0].texte, Fr(4965));
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Messages[0].couleur, kBleuPur);
}

}  // namespace

}  // namespace essai_menus_saisie
