// The script commands that write keys for lists of points, order points, find neighbours and
// interceptions, place points and select charts, run on fixture charts placed directly in the chart
// slots. The keys go to the interpretation document (the document route), where the test reads
// them. Expected keys are worked out by hand from the fixture positions with the French key
// vocabulary (signs BEL TAU GEM CAN LIO VIE BAL SCO SAG CAP VER POI, points SOL LUN MER VEN MAR
// JUP, houses M01..M12, rulers G01..G12) and the rule that a longitude belongs to the house whose
// cusp precedes it.

#include "outils_textes.h"
#include "common/DossiersEchec.h"
#include "common/OptionsVides.h"

#include "astro/AspectsVoisins.h"
#include "core/CartesSlots.h"
#include "core/Forces.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/ForcesUtilisateur.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "texts/CommandesScript.h"
#include "texts/DocumentTexte.h"
#include "texts/EtatScript.h"
#include "texts/GenerationScript.h"
#include "texts/LecteurScript.h"
#include "texts/RequetesScript.h"

#include <QDate>
#include <QFile>
#include <cmath>
#include <cstring>

namespace essai_commandes_script {

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

class CommandesScript : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        m_longitudes = LongitudePoint;
        m_vitesses = VitessePoint;
        m_cuspes = CuspesSlot;
        m_ordre = OrdrePointsSlot;
        m_jours = JourJulienSlot;
        essai::ViderEtInstallerOptions();
        OptInt[213] = 0;
        I8::ReparerTablesMaitrises();   // the default rulers in place of the emptied tables
        GestionShowTextes::InitAbreviations(1, true);
        GestionShowTextes::InitPrefixesClefs(1);
        SC2::ReinitialiserEtat();
        for (size_t s = 4; s < 23; ++s) OptStr[s] = QString(60, u'1');
        m_commandeCarte = CommandeCarte;
        CommandeCarte = 1;
        for (int s : {0, 1, 2}) {
            for (int p = 0; p < kNombrePoints; ++p) {
                LongitudePoint[size_t(s)][size_t(p)] = kSansValeur;
                VitessePoint[size_t(s)][size_t(p)] = 1;
            }
            SansHeureSlot[size_t(s)] = 0;
            SystemeMaisonsSlot[size_t(s)] = 0;
        }
        // Equal houses: slot 0 from 0° Aries, slot 2 from 0° Cancer.
        for (int m = 0; m < 12; ++m) {
            CuspesSlot[0][size_t(m)] = m * 30 * kDeg;
            CuspesSlot[2][size_t(m)] = std::fmod(90 + m * 30, 360) * kDeg;
        }
        Placer(0, 0, 15);    // Sun 15° Aries, house 1
        Placer(0, 1, 105);   // Moon 15° Cancer, house 4
        Placer(0, 2, 20);    // Mercury 20° Aries, house 1
        Placer(0, 4, 195);   // Mars 15° Libra, house 7
        Placer(2, 0, 45);    // level 2: Sun 15° Taurus
        SlotCourant = 0;
        // The keys go to the document of family 2.
        FamilleTextes = 2;
        CommandePrecedente = 329;
        GestionRTF::InitDocument();
        SC::ClefsVersDocument = true;
        m_services = ServicesInterpretation;
    }
    void TearDown() override
    {
        ServicesInterpretation = m_services;
        SC::ClefsVersDocument = false;
        GestionRTF::EffacerDocument();
        CommandeCarte = m_commandeCarte;
        SC2::ReinitialiserEtat();
        LongitudePoint = m_longitudes;
        VitessePoint = m_vitesses;
        CuspesSlot = m_cuspes;
        OrdrePointsSlot = m_ordre;
        JourJulienSlot = m_jours;
        SlotCourant = 0;
        DossiersTextes::TearDown();
    }
    static void Placer(int slot, int point, double degres) {
        LongitudePoint[size_t(slot)][size_t(point)] = degres * kDeg;
    }
    static void Lancer(const char* texte)
    {
        QString t = QString::fromUtf8(texte);
        t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        SC::LireScriptTexte(0, t, QStringLiteral("essai.INT"));
    }
    // The keys of the document, blanks at their end removed.
    static QStringList Clefs()
    {
        QStringList l;
        if (!DocumentTexte.Dimensionne()) return l;
        for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i) {
            QString k = DocumentTexte.Clefs[0][i];
            while (k.endsWith(u' ')) k.chop(1);
            l << k;
        }
        return l;
    }
    static void Fixer(char lettre, int rangee, int16_t v)
    {
        SC2::TableCriteres.Ecrire(static_cast<int>(SC2::LettresTable.indexOf(QLatin1Char(lettre))), rangee, v);
    }

private:
    decltype(LongitudePoint) m_longitudes;
    decltype(VitessePoint) m_vitesses;
    decltype(CuspesSlot) m_cuspes;
    decltype(OrdrePointsSlot) m_ordre;
    decltype(JourJulienSlot) m_jours;
    int16_t m_commandeCarte = 0;
    ServicesInterpretationType m_services;
};

// The aspect finder's keys routed to the script's aspect listing, as in an interpretation text, for
// the life of the object.
class ClefsAspectsListees {
public:
    ClefsAspectsListees() : m_services(ASP::ServicesVoisinsAspects)
    {
        ASP::ServicesVoisinsAspects.LibelleAspectListe = &SC::LibelleAspectListe;
        ASP::ServicesVoisinsAspects.EstTexteNonDate = [](int16_t) { return true; };
    }
    ~ClefsAspectsListees() { ASP::ServicesVoisinsAspects = m_services; }

private:
    ASP::ServicesAspects m_services;
};

struct CasClefs {
    const char* nom;
    const char* script;
    QStringList clefs;
};

// Positions by sign, by house and by ruler, and the position listing.
TEST_F(CommandesScript, SignHouseRulerAndPositionKeys)
{
    const CasClefs cas[] = {
        {"signs, marks off", "# SIG\n0,0,PLASIG,,\n00,01,02,04,\n",
         {"SOL BEL", "LUN CAN", "MER BEL", "MAR BAL"}},
        // The natal Sun (point chart 0, "°") in the houses of slot 2 (house chart 1, "^"): 15°
        // Aries lies 75° before 0° Cancer, in house 10.
        {"houses, marks on", "# MAI\n1,0,PLASIG,,^\n00,\n", {QStringLiteral("SOL\u00B0M10^")}},
        {"houses of the natal chart", "# MAI\n0,0,PLASIG,,\n00,01,04,\n", {"SOL M01", "LUN M04", "MAR M07"}},
        // House 1 (entry 36) begins in Aries, ruled by Mars, which stands in house 7.
        {"ruler of house 1 (default rulers)", "# GOU\n0,0,PLASIG,,\n36,\n", {"G01 M07"}},
        // A suffix of three characters first writes the code, the house chart's mark and it.
        {"suffix", "# SIG\n0,0,PLASIG,INT,\n00,\n", {"SOL INT", "SOL BEL"}},
        // A point without a position and an item that is no point are left out; an item given
        // twice is listed once; a last item without its third character is lost.
        {"list items", "# SIG\n0,0,PLASIG,,\n03,00,00,01", {"SOL BEL"}},
        // PLA: sign keys for the first key field, house keys for the second.
        {"position listing", "# PLA\n0,0,SIG PLASIG,,\nMAI PLASIG,,0,0\n00,01,\n",
         {"SOL BEL", "SOL M01", "LUN CAN", "LUN M04"}},
        // P12 with the house item 24 (house 1): only the Sun and Mercury, which stand in it.
        {"positions of one house", "# P12\n0,0,SIG PLASIG,,\nMAI PLASIG,,0,0\n0,0,0,,1,,,0,0\n24,00,01,02,04,\n",
         {"SOL BEL", "SOL M01", "MER BEL", "MER M01"}},
        // INT on equal houses: every sign pair holds a cusp of houses 1 to 6.
        {"no interception", "# INT\n0,PLASIG,\n", {"AUCUN"}},
    };
    for (const CasClefs& c : cas) {
        SCOPED_TRACE(c.nom);
        GestionRTF::InitDocument();
        Messages::Enregistreur boites;
        Lancer(c.script);
        EXPECT_EQ(Clefs(), c.clefs);
        EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
    }
}

TEST_F(CommandesScript, InterceptedSignsAndSymbolicDegrees)
{
    // Cusps of houses 1 to 6 at 0, 10, 40, 100, 130 and 160 degrees: Aries, Aries, Taurus, Cancer,
    // Leo, Virgo; no cusp in Gemini or Sagittarius, the pair intercepted.
    const double cuspes[12] = {0, 10, 40, 100, 130, 160, 180, 190, 220, 280, 310, 340};
    for (int m = 0; m < 12; ++m) CuspesSlot[0][size_t(m)] = cuspes[m] * kDeg;
    Lancer("# INT\n0,PLASIG,\" (option)\"\n");
    EXPECT_EQ(Clefs(), QStringList{QStringLiteral("GEM SAG")});
    // Symbolic degrees: the degree begun (1..360) and the point.
    const struct {
        double degres;
        const char* clef;
    } degres[] = {{15, "016 SOL"}, {10.0 / 60, "001 SOL"}, {359 + 50.0 / 60, "360 SOL"}, {0, "001 SOL"}};
    for (const auto& d : degres) {
        SCOPED_TRACE(d.degres);
        Placer(0, 0, d.degres);
        GestionRTF::InitDocument();
        Lancer("# SYM\n0,PLASIG,,\n00,\n");
        EXPECT_EQ(Clefs(), QStringList{QString::fromLatin1(d.clef)});
    }
}

TEST_F(CommandesScript, OrdersByCriterionAndTheKeysOfTheOrderedEntries)
{
    // Q of rows 1..12 (entries 0..11): 7 1 8 2 9 3 10 4 11 5 12 6; in decreasing order the entries
    // 10 8 6 4 2 0 11 9 7 5 3 1, offset 101 gives houses 11 9 7 5 3 1 12 10 8 6 4 2.
    for (int r = 1; r <= 12; ++r) Fixer('Q', r, int16_t((r * 7) % 13));
    Lancer("# OAZ\nQ\n# PAZ\nPLASIG,101,0,11\n");
    EXPECT_EQ(Clefs(), (QStringList{"M11", "M09", "M07", "M05", "M03", "M01", "M12", "M10", "M08", "M06", "M04",
                                    "M02"}));
    // Equal values keep their order; ranks beyond the bound keep the identity.
    for (int r = 1; r <= 12; ++r) Fixer('Q', r, 5);
    GestionRTF::InitDocument();
    Lancer("# OAZ\nQ\n# PAZ\nPLASIG,0,0,3\n");
    EXPECT_EQ(Clefs(), (QStringList{"SOL", "LUN", "MER", "VEN"}));
    EXPECT_EQ(OrdrePointsSlot[0][20], 20);
}

TEST_F(CommandesScript, NeighboursInTheRingOrder)
{
    ServicesInterpretation.OrdreAnneau = [](int16_t) { return std::vector<int16_t>{0, 5, 4, 1, 2, 3, 12}; };
    Lancer("# ABC\n0\n");
    // Mars between Jupiter and the Moon; the Sun between Venus (the ring wraps round) and Jupiter.
    EXPECT_FLOAT_EQ(SC2::VariablesScript[4], 5);
    EXPECT_FLOAT_EQ(SC2::VariablesScript[4 + 28], 1);
    EXPECT_FLOAT_EQ(SC2::VariablesScript[0], 3);
    const CasClefs cas[] = {
        {"pair mode 1: the neighbours in increasing order", "# ENC\nPLASIG\n1,04\n", {"LUN MAR JUP"}},
        {"pair mode 0: the ring's order", "# ENC\nPLASIG\n0,04\n", {"JUP MAR LUN"}},
        {"wrapped round", "# ENC\nPLASIG\n0,00\n", {"VEN SOL JUP"}},
    };
    for (const CasClefs& c : cas) {
        SCOPED_TRACE(c.nom);
        GestionRTF::InitDocument();
        Lancer(c.script);
        EXPECT_EQ(Clefs(), c.clefs);
    }
}

TEST_F(CommandesScript, ProgramCommandsByNumberOrKeyName)
{
    const struct {
        const char* texte;
        int16_t commande;
    } cas[] = {{"N", 78}, {"5", 53}, {"05", 5}, {"F5", 245}, {"ALTF5", 195}, {"ALT5", 205}, {"^F5", 215},
               {"^5", 0},  {"f5", 245}, {"", 0}};
    for (const auto& c : cas) EXPECT_EQ(SC::NumeroCommandeCOM(QString::fromLatin1(c.texte)), c.commande) << c.texte;
    QList<int16_t> lancees;
    ServicesInterpretation.ExecuterCommande = [&](int16_t c) { lancees << c; };
    ModeAffichage = 14;
    Lancer("# COM\nN\n# COM\nALTF5\n# COM\n^5\n");
    EXPECT_EQ(lancees, (QList<int16_t>{78, 195}));
    EXPECT_EQ(ModeAffichage, 14);
}

TEST_F(CommandesScript, PositionsByALinearFormulaAndTheDateSelection)
{
    // Base 100, rate 36000 per century, one century after J2000: 36100 degrees, 100 reduced.
    JourJulienSlot[0] = 36525;
    Lancer("# POS\n<,0,3,100,36000,2\n# POS\n<,5,3,0,0,0\n");
    EXPECT_NEAR(LongitudePoint[0][3], 100 * kDeg, 1e-9);
    EXPECT_NEAR(LatitudePoint[0][3], 2 * kDeg, 1e-9);
    // LIM: a chart of 1990 is kept (counted in variable 0) and the script reads on; one of 2001
    // ends the script for this chart.
    SC2::LigneCarteCourante = QStringLiteral("Martin,1990051514.30,Anne");
    SC2::VariablesScript.assign(10, 0.0f);
    ModeAffichage = 3;
    QStringList lignes;
    ServicesSortieScriptType services = ServicesSortieScript;
    ServicesSortieScript.ImprimerLigne = [&](const QString& t, int16_t) { lignes << t; };
    Lancer("# LIM\n1990010100,1990123123.59,Choix.gam\n# IMP\nsuite\n#\n");
    EXPECT_FLOAT_EQ(SC2::VariablesScript[0], 1);
    EXPECT_TRUE(lignes.contains(QStringLiteral("suite")));
    QFile choix(DossierDocuments + QStringLiteral("Velmor_Gam/Choix.gam"));
    ASSERT_TRUE(choix.open(QIODevice::ReadOnly));
    EXPECT_TRUE(choix.readAll().contains("Martin,1990051514.30"));
    lignes.clear();
    SC2::LigneCarteCourante = QStringLiteral("Martin,2001051514.30,Anne");
    Lancer("# LIM\n1990010100,1990123123.59,Choix.gam\n# IMP\nsuite\n#\n");
    EXPECT_FLOAT_EQ(SC2::VariablesScript[0], 1);
    EXPECT_FALSE(lignes.contains(QStringLiteral("suite")));
    // A selection file named outside the user's folders is refused.
    Messages::Enregistreur boites;
    SC2::LigneCarteCourante = QStringLiteral("Martin,1990051514.30,Anne");
    Lancer("# LIM\n1990010100,1990123123.59,../../dehors.gam\n");
    EXPECT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("../dehors.gam")));
    EXPECT_FALSE(boites.textes.isEmpty());
    ServicesSortieScript = services;
}

// "F$$" turns the current slot's strengths into the script's variables: the planets' scores, the
// sums by sign and house (the signs of the Ascendant, Aries, and of the MC, Capricorn, with the bonus
// of 0.15 times the total), the elements, and the percentages of the tallies, which carry no bonus.
// Sun 10 (Aries, house 1), Moon 6 (Cancer, 4), Mercury 4 (Aries, 1), the others 0: total 20,
// bonus 3.
TEST_F(CommandesScript, TheDominantsCommandFillsTheScriptsVariables)
{
    const auto forces = ForcesPlanetes;
    for (size_t p = 0; p <= 46; ++p) ForcesPlanetes[0][p] = 0;
    ForcesPlanetes[0][0] = 10;
    ForcesPlanetes[0][1] = 6;
    ForcesPlanetes[0][2] = 4;
    Placer(0, 20, 0);
    Placer(0, 19, 270);
    SC2::VariablesScript.assign(401, 7.0f);
    Lancer("# F$$\n");
    ASSERT_EQ(SC2::VariablesScript.size(), 250u);
    const struct {
        size_t variable;
        float valeur;
    } attendus[] = {
        {201, 10}, {202, 6}, {203, 4}, {204, 0},      // the scores
        {101, 17}, {104, 6}, {110, 3}, {107, 0},      // signs: Aries 10 + 4 + 3, Cancer, Capricorn 0 + 3
        {151, 14}, {154, 6},                          // houses 1 and 4
        {211, 3},  {212, 3},                          // the bonus
        {1, 17},   {4, 6},   {51, 14},                // fire and water signs, fire houses
        {226, 50}, {126, 70}, {129, 30}, {135, 0},    // percentages: Sun, Aries (14 of 20), Cancer
    };
    for (const auto& a : attendus) EXPECT_FLOAT_EQ(SC2::VariablesScript[a.variable], a.valeur) << a.variable;
    // No planet scored: a beep, and no bonus nor percentage.
    int bips = 0;
    const auto bip = ServicesSortieScript.Bip;
    ServicesSortieScript.Bip = [&] { ++bips; };
    Lancer("# F$$\n");
    EXPECT_EQ(bips, 0);
    for (size_t p = 0; p <= 46; ++p) ForcesPlanetes[0][p] = 0;
    Lancer("# F$$\n");
    EXPECT_EQ(bips, 1);
    EXPECT_FLOAT_EQ(SC2::VariablesScript[211], 0);
    EXPECT_FLOAT_EQ(SC2::VariablesScript[226], 0);
    ServicesSortieScript.Bip = bip;
    ForcesPlanetes = forces;
}

// The document route: the module of each file name, and the captions of keys.
TEST_F(CommandesScript, ModulesOfTheFileNamesAndCaptions)
{
    const struct {
        const char* fichier;
        const char* module;
        bool inconnu;
    } cas[] = {
        {"PLASIG0", "NatalVelmorFR", false}, {"plamai", "Natal1FR", false},     {"NATAL1FR", "Natal1FR", false},
        {"TRDATLUN", "TransitsVelmorFR", false}, {"RSSIG1", "RSVelmorFR", false}, {"RSSIG", "RS1FR", false},
        {"COMPTEX", "ComparaisonVelmorFR", false}, {"DONNEES", "DONNEESFR", false},
        {"MONOMER", "Monomeres1FR", false},        {"VALDRUNE", "Valdrune", false},
        {"MONO_ESSAI", "MONO_ESSAI", false},       {"AUTRE", "AUTRE", true},
        // The transits text's file of a mover: the script's file name and the mover's code in
        // eight characters.
        {"TRANASPJ", "Transits2FR", false},        {"TRANSITS", "Transits1FR", false},
        {"TRANASXJ", "TRANASXJ", true},            {"PLAM", "PLAM", true},
    };
    for (const auto& c : cas) {
        bool inconnu = false;
        EXPECT_EQ(SC::ModuleDeFichier(QString::fromLatin1(c.fichier), QStringLiteral("FR"), 1, inconnu),
                  QString::fromLatin1(c.module))
            << c.fichier;
        EXPECT_EQ(inconnu, c.inconnu) << c.fichier;
    }
    bool inconnu = false;
    EXPECT_EQ(SC::ModuleDeFichier(QStringLiteral("MONOMER"), QStringLiteral("SP"), 4, inconnu),
              QStringLiteral("Monomer1SP"));
    // An unknown file name asks for the key to be added, and the key is still added.
    Messages::Enregistreur boites;
    SC::EcrireTexteClef(QStringLiteral("AUTRE"), QStringLiteral("SOL BEL"), QString());
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], QStringLiteral("Ajouter la balise _SOL BEL      dans le fichier AUTRE"));
    EXPECT_EQ(Clefs(), QStringList{QStringLiteral("SOL BEL")});
    // Captions: the names of the point and of the sign; house words with their number.
    const auto noms = NomsPoints;
    NomsPoints[13] = QStringLiteral("Soleil");
    NomsPoints[14] = QStringLiteral("Lune");
    NomsPoints[1] = QStringLiteral("B\u00E9lier");
    QString clef = QStringLiteral("SOL BEL    "), option;
    EXPECT_EQ(SC::LibelleClefTexte(QStringLiteral(" - "), clef, option),
              QStringLiteral("Soleil - B\u00E9lier"));
    clef = QStringLiteral("LUN M04    ");
    EXPECT_EQ(SC::LibelleClefTexte(QStringLiteral(" - "), clef, option),
              QStringLiteral("Lune - ") + Ressources::Texte(1434) + QStringLiteral(" 04"));
    // The nodal axis (point 166, code NLU) by the whole name of the nodes (text 1962).
    clef = QStringLiteral("NLU BEL    ");
    EXPECT_EQ(SC::LibelleClefTexte(QStringLiteral(" - "), clef, option).toStdString(),
              "Noeuds Lunaires - B\u00E9lier");
    NomsPoints = noms;
    {
        // German texts of a Uranian chart (command 413, the midpoint listing) name the factors in
        // German; other charts keep the names of the program's language.
        const Restaurer<int16_t> langue(LangueTextes);
        const Restaurer<int16_t> carte(CommandeCarte);
        LangueTextes = 5;
        CommandeCarte = 413;
        clef = QStringLiteral("SON MON    ");
        EXPECT_EQ(SC::LibelleClefTexte(QStringLiteral(" - "), clef, option), QStringLiteral("Sonne - Mond"));
        clef = QStringLiteral("HA. KR.    ");
        EXPECT_EQ(SC::LibelleClefTexte(QStringLiteral(" - "), clef, option), QStringLiteral("Hades - Kronos"));
        CommandeCarte = 78;
        clef = QStringLiteral("SON MON    ");
        EXPECT_NE(SC::LibelleClefTexte(QStringLiteral(" - "), clef, option), QStringLiteral("Sonne - Mond"));
    }
    // A blanking order: characters 4 and 5 of the key become blanks.
    clef = QStringLiteral("SOL BEL    ");
    option = QStringLiteral("Off0402");
    SC::LibelleClefTexte(QStringLiteral(" - "), clef, option);
    EXPECT_EQ(clef, QStringLiteral("SOL  EL    "));
    EXPECT_TRUE(option.isEmpty());
    // The criterion values of a code.
    Fixer('Q', 2, 42);
    EXPECT_EQ(SC::ValeurCodeCritere(QStringLiteral("02Q"), 1), 43);
    EXPECT_EQ(SC::ValeurCodeCritere(QStringLiteral("23"), 0), 19);
    EXPECT_EQ(SC::ValeurCodeCritere(QStringLiteral("25"), 0), -1);
}

// A run over a chart file: each chart line is loaded into slot 0 and the script read once for it;
// the dates of the charts (1990, 2001, 1995) decide which ones LIM keeps.
// The box that asks for a key in an unknown file speaks the language of the program.
TEST_F(CommandesScript, TheBoxOfAnUnknownFileSpeaksTheLanguageOfTheProgram)
{
    const struct {
        int16_t langue;
        const char* code;
        const char* boite;
    } langues[] = {
        {1, "FR", "Ajouter la balise _SOL BEL      dans le fichier AUTRE"},
        {2, "US", "Add the key _SOL BEL     to the file AUTRE"},
        {3, "IT", "Aggiungere la chiave _SOL BEL     nel file AUTRE"},
        {4, "SP", "A\u00f1adir la clave _SOL BEL     al archivo AUTRE"},
    };
    for (const auto& l : langues) {
        SCOPED_TRACE(l.code);
        const LangueChargee langue(l.langue, QString::fromLatin1(l.code));
        ASSERT_TRUE(langue.charge());
        Messages::Enregistreur boites;
        SC::EcrireTexteClef(QStringLiteral("AUTRE"), QStringLiteral("SOL BEL"), QString());
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_EQ(boites.textes[0].toStdString(), l.boite);
    }
}

TEST_F(CommandesScript, ARunOverAChartFileReadsTheScriptOncePerChart)
{
    const QString cartes = Ecrire(DossierDocuments + QStringLiteral("Essai.gam"),
                                  QStringLiteral("Un,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,\n"
                                                 "ligne sans chart\n"
                                                 "Deux,2001010100.00,002E2100,48N5200,France,Paris,UT,F.,,,,\n"
                                                 "Trois,1995123123.59,002E2100,48N5200,France,Paris,UT,F.,,,,\n"));
    const QString script = Ecrire(DossierDocuments + QStringLiteral("Choix.INT"),
                                  QStringLiteral("Choix par dates\n# LIM\n1990000000,1999123123.59,Choix.gam\n"));
    SC2::VariablesScript.assign(5, 0.0f);
    {
        // A condition read before any chart calculation is reported once for the run, not per chart.
        const QString conditions = Ecrire(DossierDocuments + QStringLiteral("Conditions.INT"),
                                          QStringLiteral("Conditions\n\u00AB@A=01:\n"));
        Messages::Enregistreur boites;
        SC::ExecuterScript(1, cartes, conditions);
        EXPECT_EQ(boites.textes, QStringList{Ressources::Texte(1611)});
    }
    SC::ExecuterScript(1, cartes, script);
    EXPECT_EQ(SC2::CompteurCartes, 3);
    EXPECT_EQ(NomSlot[0], QStringLiteral("Trois"));
    QFile choix(DossierDocuments + QStringLiteral("Velmor_Gam/Choix.gam"));
    ASSERT_TRUE(choix.open(QIODevice::ReadOnly));
    const QByteArray lignes = choix.readAll();
    EXPECT_TRUE(lignes.contains("Un,1990061512.30"));
    EXPECT_TRUE(lignes.contains("Trois,1995123123.59"));
    EXPECT_FALSE(lignes.contains("Deux"));
    // A missing chart file: a message, the run stopped.
    Messages::Enregistreur boites;
    SC::ExecuterScript(1, DossierDocuments + QStringLiteral("Absent.gam"), script);
    EXPECT_TRUE(FlagAbandon);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], Ressources::Texte(1574));
    FlagAbandon = false;
}

// A run over a chart file takes every chart line the loader can load: a chart whose offset field
// is wrong (an offset of 20 hours) is reported and still run (its selection line written), a line
// short of a chart's fields is reported and passed over (slot 0 would still hold the chart before
// it). The run works on one level without a chart command, and the companion file that its queries
// opened is closed at the end.
TEST_F(CommandesScript, ARunOverAChartFileRunsEveryChartTheLoaderLoads)
{
    Ecrire(DossierDocuments + QStringLiteral("annexe.txt"), QStringLiteral("heading\nXXAB\nXXCD\nXXEF\n"));
    const QString cartes = Ecrire(DossierDocuments + QStringLiteral("Fautes.gam"),
                                  QStringLiteral("Un,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,\n"
                                                 "Deux,1991061512.30,002E2100,48N5200,France,Paris,E%20,F.,,,,\n"
                                                 "Court,1992061512.30,002E2100\n"
                                                 "Trois,1993061512.30,002E2100,48N5200,France,Paris,UT,F.,,,,\n"));
    const QString script = Ecrire(DossierDocuments + QStringLiteral("Tous.INT"),
                                  QStringLiteral("Tous\n# CAL\nN\n\u00AB@5\"annexe.txt\"02030100AB:\n\u00BB\n"
                                                 "\u00AB@xSOL\u00B0BEL\u00B0:\n\u00BB\n"
                                                 "# LIM\n1900000000,2099123123.59,Tous.gam\n"));
    QFile::remove(DossierDocuments + QStringLiteral("Velmor_Gam/Tous.gam"));
    SC2::VariablesScript.assign(5, 0.0f);
    CommandeCarte = 78;
    Messages::Enregistreur boites;
    SC::ExecuterScript(1, cartes, script);
    EXPECT_EQ(SC2::CompteurCartes, 3);
    EXPECT_EQ(NomSlot[0], QStringLiteral("Trois"));
    QFile choix(DossierDocuments + QStringLiteral("Velmor_Gam/Tous.gam"));
    ASSERT_TRUE(choix.open(QIODevice::ReadOnly));
    const QByteArray lignes = choix.readAll();
    EXPECT_TRUE(lignes.contains("Un,1990061512.30")) << lignes.constData();
    EXPECT_TRUE(lignes.contains("Deux,1991061512.30")) << lignes.constData();
    EXPECT_TRUE(lignes.contains("Trois,1993061512.30")) << lignes.constData();
    EXPECT_FALSE(lignes.contains("Court")) << lignes.constData();
    // Both faulty lines were told, each naming its chart.
    const QString dit = boites.textes.join(u'|');
    EXPECT_TRUE(dit.contains(QStringLiteral("Deux"))) << dit.toStdString();
    EXPECT_TRUE(dit.contains(QStringLiteral("Court"))) << dit.toStdString();
    EXPECT_EQ(CommandeCarte, 0);
    EXPECT_EQ(SC2::NumFichierAnnexe, -1);
    // The Sun of the last query is no operand any more.
    EXPECT_EQ(SC2::PointsOperandes[0], -1);
    EXPECT_FALSE(FlagAbandon);
}

// The aspect listing: the aspects between the listed points found by the program's aspect finder,
// one key per aspect, the point of the higher index first, the angle on three digits. Sun 15° and
// Mercury 20° Aries are conjunct (5°), Mars 15° Libra opposes the Sun exactly and Mercury within 5°.
TEST_F(CommandesScript, AspectKeysOfTheListedPoints)
{
    OrbesEssai();
    const auto services = ASP::ServicesVoisinsAspects;
    ASP::ServicesVoisinsAspects.LibelleAspectListe = &SC::LibelleAspectListe;
    ASP::ServicesVoisinsAspects.EstTexteNonDate = [](int16_t) { return true; };
    Lancer("# ASP\n0,0,0,,1,PLASIG,,0,0\n00,02,04,\n");
    EXPECT_EQ(Clefs(), (QStringList{"MER SOL 000", "MAR SOL 180", "MAR MER 180"}));
    // Selection -2: the aspects by harmony, the conjunction "000", a dissonant opposition "---".
    GestionRTF::InitDocument();
    OptInt2[147 + 7] = 1;
    Lancer("# ASP\n0,0,0,,-2,PLASIG,,0,0\n00,02,04,\n");
    EXPECT_EQ(Clefs(), (QStringList{"MER SOL 000", "MAR SOL ---", "MAR MER ---"}));
    OptInt2[147 + 7] = 0;
    // Layout 2 (inner, outer, designation) and the marks of the charts.
    GestionRTF::InitDocument();
    Lancer("# AS\u00B0\n0,0,0,,1,PLASIG,,2,0\n00,04,\n");
    EXPECT_EQ(Clefs(), (QStringList{QStringLiteral("SOL\u00B0MAR\u00B0180")}));
    ASP::ServicesVoisinsAspects = services;
}

// The positions of one house with the aspects of each of its points to every listed point. In house
// 1 stand the Sun (15° Aries) and Mercury (20° Aries); the Moon (15° Cancer) squares the Sun exactly
// and Mercury at 5°, Mars (15° Libra) opposes the Sun exactly and Mercury at 5°. Pair mode 4: the
// point of the higher index comes first; a conjunction is written once, for the pair whose listed
// point has the lower index. Selection 1 designates an aspect by its angle.
TEST_F(CommandesScript, TheHouseListingWritesTheAspectsOfEachPointOfTheHouse)
{
    OrbesEssai();
    const ClefsAspectsListees listees;
    const char* const entete = "# P12\n0,0,SIG PLASIG,,\nMAI PLASIG,,0,0\n0,0,4,,1,PLASIG,,0,0\n";
    {
        Messages::Enregistreur boites;
        Lancer((QByteArray(entete) + "24,00,01,02,04,\n").constData());
        EXPECT_EQ(Clefs(), (QStringList{"SOL BEL", "SOL M01", "LUN SOL 090", "MER SOL 000", "MAR SOL 180",
                                        "MER BEL", "MER M01", "MER LUN 090", "MAR MER 180"}));
        EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
    }
    // A house item that names no cusp: the user is told, with the line as the box's title, and the
    // points of every house are listed.
    GestionRTF::InitDocument();
    Messages::Enregistreur boites;
    Lancer("# P12\n0,0,SIG PLASIG,,\nMAI PLASIG,,0,0\n0,0,0,,1,,,0,0\n12,01,04,\n");
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Numéro Maison spécifiée incorrect")});
    EXPECT_EQ(boites.titres, QStringList{QStringLiteral("12,01,04,")});
    EXPECT_EQ(Clefs(), (QStringList{"LUN CAN", "LUN M04", "MAR BAL", "MAR M07"}));
}

// An aspect between two charts, with the charts' marks: the level-2 Sun at 18° Pisces (348°) trines
// the natal Moon (15° Cancer) within 3°; the natal Sun is left out. The first chart field names the
// level-2 chart (its points marked "^"), the second the natal chart ("°"); layout 0 puts the outer
// point first, then the inner one and the angle.
TEST_F(CommandesScript, AnAspectBetweenTwoChartsIsKeyedWithTheMarksOfTheirCharts)
{
    OrbesEssai();
    const ClefsAspectsListees listees;
    LongitudePoint[0][0] = kSansValeur;
    Placer(2, 0, 348);
    Lancer("# AS\u00B0\n1,0,0,,0,PLASIG,,0,0\n00,01,\n");
    EXPECT_EQ(Clefs(), QStringList{QStringLiteral("SOL^LUN\u00B0120")});
}

// The aspect listing over the display order of the aspects looks for those whose orb is set only.
TEST_F(CommandesScript, TheAspectListingLeavesOutTheAspectsWithoutAnOrb)
{
    const ClefsAspectsListees listees;
    OrbesEssai();
    for (size_t e = 18; e <= 66; ++e) OptInt2[e] = 0;
    Lancer("# ASP\n0,0,0,,-1,PLASIG,,0,0\n00,02,04,\n");
    EXPECT_TRUE(Clefs().isEmpty()) << Clefs().join(u'|').toStdString();
    // The opposition's orb alone: only the oppositions, named by their angle.
    OptInt2[17 + 7] = 80;
    GestionRTF::InitDocument();
    Lancer("# ASP\n0,0,0,,-1,PLASIG,,0,0\n00,02,04,\n");
    EXPECT_EQ(Clefs(), (QStringList{"MAR SOL 180", "MAR MER 180"}));
}

// The heading an interpretation's text is written under: the comparison's for 330, a forecast's for
// the transit dates (35), the transit chart, the solar return and the progressions, and for the
// planetary frames and degree texts whose script's name marks them for the return ("_RS"); the
// natal chart's otherwise. A folder named so does not count.
TEST(GenreDocumentInterpretation, EachInterpretationIsWrittenUnderTheHeadingOfItsKind)
{
    const struct {
        int16_t commande;
        const char* script;
        int16_t genre;
    } cas[] = {
        {329, "/d/Natal1.int", 0},        {328, "/d/Forces1.int", 0},    {330, "/d/Comp1.int", 2},
        {35, "/d/TrDatPla.int", 1},       {331, "/d/Trans1.int", 1},     {332, "/d/RS1.int", 1},
        {375, "/d/Prog1.int", 1},         {312, "/d/Mono1.int", 0},      {312, "/d/Mono_RS.int", 1},
        {311, "/d/Encadr_rs.int", 1},     {311, "/d/Encadr1.int", 0},    {312, "/Mes_RS/Mono1.int", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.commande) + " " + c.script);
        EXPECT_EQ(SC::GenreDocumentInterpretation(c.commande, QString::fromLatin1(c.script)), c.genre);
    }
}

// With paragraph titles the caption of an aspect key names the aspect: the text file's paragraph
// of "MAR SOL 180" (Mars 15° Libra opposite the Sun 15° Aries) is written under "Mars - Soleil en
// Opposition"; without them no caption is written.
TEST_F(CommandesScript, AspectKeysCaptionedWithTheAspectsName)
{
    OrbesEssai();
    const auto services = ASP::ServicesVoisinsAspects;
    const ServicesSortieScriptType sortie = ServicesSortieScript;
    const int16_t titres = OptInt[14];
    ASP::ServicesVoisinsAspects.LibelleAspectListe = &SC::LibelleAspectListe;
    ASP::ServicesVoisinsAspects.EstTexteNonDate = [](int16_t) { return true; };
    {
        QFile f(DossierDocuments + QStringLiteral("ASPECTS.DOC"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("_MAR SOL 180\r\nUne opposition.\r\n");
    }
    QStringList lignes;
    ServicesSortieScript.ImprimerLigne = [&](const QString& t, int16_t) { lignes << t; };
    SC::ClefsVersDocument = false;
    const auto noms = NomsPoints;
    GestionOptions::InitNomsZodiaque();   // the points' names of the language, as at start-up
    OptInt[14] = 1;
    Lancer("# ASP\n0,0,0,,1,ASPECTS,,0,0\n00,04,\n");
    const QString texte = lignes.join(u'|');
    EXPECT_TRUE(texte.contains(QStringLiteral("Mars - Soleil en Opposition"))) << qPrintable(texte);
    EXPECT_TRUE(texte.contains(QStringLiteral("Une opposition."))) << qPrintable(texte);
    lignes.clear();
    OptInt[14] = 0;
    Lancer("# ASP\n0,0,0,,1,ASPECTS,,0,0\n00,04,\n");
    EXPECT_FALSE(lignes.join(u'|').contains(QStringLiteral("Opposition"))) << qPrintable(lignes.join(u'|'));
    OptInt[14] = titres;
    NomsPoints = noms;
    ServicesSortieScript = sortie;
    ASP::ServicesVoisinsAspects = services;
}

// PR2 writes the day and the mundane position of Mars to Pordane.Sta in the user's folder; CA2
// with a character that names no command calculates nothing and reads no event.
TEST_F(CommandesScript, PordaneListingAndAnUnknownCalculation)
{
    Messages::Enregistreur boites;
    SC2::CompteurCartes = 1;
    NomSlot[1] = QStringLiteral("avant");
    Lancer("# CA2\n\x01\n# CAL\n\n");
    EXPECT_EQ(NomSlot[1], QStringLiteral("avant"));
    EXPECT_FALSE(SC::CarteCalculeeScript);
    EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
    // PR2.
    QStringList lignes;
    QString chemin;
    const ServicesSortieScriptType services = ServicesSortieScript;
    ServicesSortieScript.ImprimerLigne = [&](const QString& t, int16_t) { lignes << t; };
    ServicesSortieScript.OuvrirListe = [&](const QString& c, int16_t) { chemin = c; };
    JourJulienSlot[0] = -12.25;
    Lancer("# PR2\n");
    EXPECT_EQ(ModeAffichage, 3);
    EXPECT_EQ(chemin, DossierDocuments + QStringLiteral("Pordane.Sta"));
    const QString ligne = lignes.join(QString());
    EXPECT_TRUE(ligne.contains(QStringLiteral("-00012.250\t"))) << ligne.toStdString();
    const QString mondaine = ligne.section(u'\t', 1);
    EXPECT_EQ(mondaine.size(), 5) << ligne.toStdString();
    EXPECT_EQ(mondaine[3], u'.');
    EXPECT_LT(mondaine.toDouble(), 360.0);
    ServicesSortieScript = services;
}

// The midpoint directives, with the Moon at 17° Cancer and Mars at 17° Libra (no midpoint on a sign's
// edge): Sun/Moon 61° (Gemini), Sun/Mercury 17.5° (Aries), Sun/Mars 286° (the nearer midpoint of
// 15° and 197°, Capricorn), Moon/Mercury 63.5° (Gemini), Moon/Mars 152° (Virgo), Mercury/Mars
// 108.5° (Cancer).
TEST_F(CommandesScript, MidpointsCountedBySignAndByHouse)
{
    Placer(0, 1, 107);
    Placer(0, 4, 197);
    SC2::VariablesScript.assign(12, 0.0f);
    Lancer("\xC2\xA7" "EnSignePlaMiPt\n");
    std::vector<float> attendus(12, 0.0f);
    attendus[0] = 1;   // Aries
    attendus[2] = 2;   // Gemini
    attendus[3] = 1;   // Cancer
    attendus[5] = 1;   // Virgo
    attendus[9] = 1;   // Capricorn
    EXPECT_EQ(SC2::VariablesScript, attendus);
    // Equal houses from 0° Aries: the houses are the signs.
    SC2::VariablesScript.assign(12, 0.0f);
    Lancer("\xC2\xA7" "EnMaisPlaMiPt\n\xC2\xA7" "AutreMot\n");
    EXPECT_EQ(SC2::VariablesScript, attendus);
}

// The strengths export of a run over a chart file: a heading, one line per chart numbered from 1,
// one 40-byte record per chart at its number, the sums in slot 3. The strengths come from a
// scripted method whose engine, here, gives the Sun 10 points per chart number and the Moon 2.5.
TEST_F(CommandesScript, TheStrengthsExportOfARunOverAChartFile)
{
    const auto services = FORCES::ServicesRequetesForces;
    const auto forces = ForcesPlanetes;
    const int16_t commande = CommandeCourante;
    FORCES::ServicesRequetesForces.ExecuterScriptForces = [](const QString&) {
        ForcesPlanetes[size_t(SlotCourant)][0] = 10.0f * float(SC2::CompteurCartes);
        ForcesPlanetes[size_t(SlotCourant)][1] = 2.5f;
    };
    Ecrire(DossierProgramme + QStringLiteral("FORCES3FR.dat"), QStringLiteral("Forces\n"));
    OptInt[38] = 3;
    const QString cartes = Ecrire(DossierDocuments + QStringLiteral("Deux.gam"),
                                  QStringLiteral("Un,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,\n"
                                                 "Deux,2001010100.00,002E2100,48N5200,France,Paris,UT,F.,,,,\n"));
    const QString script = Ecrire(DossierDocuments + QStringLiteral("Export.INT"),
                                  QStringLiteral("Export\n\u00A7ForcesFichier\n"));
    QStringList lignes;
    const ServicesSortieScriptType sortie = ServicesSortieScript;
    ServicesSortieScript.ImprimerLigne = [&](const QString& t, int16_t) { lignes << t; };
    SC::ExecuterScript(1, cartes, script);
    ServicesSortieScript = sortie;
    FORCES::ServicesRequetesForces = services;
    OptInt[38] = 0;
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("N\u00B0\tNom\t\t")));
    EXPECT_EQ(lignes[1], QStringLiteral("1\tUn\t\t10.0\t2.5") + QString(8, u'\t'));
    EXPECT_EQ(lignes[2], QStringLiteral("2\tDeux\t\t20.0\t2.5") + QString(8, u'\t'));
    EXPECT_FLOAT_EQ(ForcesPlanetes[3][0], 30.0f);
    EXPECT_FLOAT_EQ(ForcesPlanetes[3][1], 5.0f);
    QFile f(DossierLocal + QStringLiteral("ForcesFichier.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray d = f.readAll();
    ASSERT_EQ(d.size(), 80);
    const auto flottant = [&d](int i) {
        float x = 0;
        std::memcpy(&x, d.constData() + 4 * i, 4);
        return x;
    };
    EXPECT_FLOAT_EQ(flottant(0), 10.0f);
    EXPECT_FLOAT_EQ(flottant(10), 20.0f);
    EXPECT_FLOAT_EQ(flottant(11), 2.5f);
    EXPECT_FLOAT_EQ(flottant(12), 360000.0f);
    ForcesPlanetes = forces;
    CommandeCourante = commande;
}

// The search date of a chart's notes. Reference days from the Astronomical Almanac's Julian-day
// tables: 1990 June 15 at 0h UT is JD 2448057.5, the slots count from JD 2451545.0.
TEST_F(CommandesScript, SearchDatesOfTheNotes)
{
    const struct {
        const char* notes;
        int32_t message;
        const char* reste;
        int slot;          // the slot whose day is set (-1 none)
        double jour;
    } cas[] = {
        {"#1990061512.30", 0, "#1990061512.30", 0, 2448057.5 + 12.5 / 24 - 2451545.0},
        {"[15.06.1990] suite", 0, " suite", 1, 2448057.5 - 2451545.0},
        {"avant [15.6.1990]", 0, "", 1, 2448057.5 - 2451545.0},
        {"[31.13.1990] suite", 1548, " suite", -1, 0},
        {"[a.b.c]", 1548, "", -1, 0},
        {"[1.1.1650]", 1577, "", -1, 0},
        {"[1.1.2101]", 1577, "", -1, 0},
        {"sans date", 0, "", -1, 0},
        {"[15.06.1990", 0, "", -1, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.notes);
        JourJulienSlot[0] = JourJulienSlot[1] = 99999;
        QString notes = QString::fromLatin1(c.notes);
        int32_t message = -1;
        double jour = 0;
        SlotCourant = 0;
        SC::LireDateNotes(notes, message, jour);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(notes, QString::fromLatin1(c.reste));
        if (c.slot >= 0) {
            EXPECT_NEAR(JourJulienSlot[size_t(c.slot)], c.jour, 1e-6);
            EXPECT_NEAR(jour, c.jour, 1e-6);
        } else {
            EXPECT_EQ(JourJulienSlot[0], 99999);
            EXPECT_EQ(JourJulienSlot[1], 99999);
        }
    }
    // ALC with notes whose date is out of range: the message with OK and Cancel.
    ComplementsSlot[0].Informations = QStringLiteral("[1.1.1650]");
    Messages::Enregistreur boites;
    Lancer("# ALC\n");
    ASSERT_FALSE(boites.textes.isEmpty());
    EXPECT_EQ(boites.textes.last(), Ressources::Texte(1577));
    ComplementsSlot[0] = {};
}

// DIS: the chart line, the points found and the table of positions appended to a listing file of
// the user's folders, made anew at the first chart; a path outside them is refused.
TEST_F(CommandesScript, TheChartLineAndItsTableGoToAListingFile)
{
    QStringList lignes;
    QString chemin;
    int16_t mode = -1;
    QList<int16_t> tables;
    const ServicesSortieScriptType sortie = ServicesSortieScript;
    ServicesSortieScript.ImprimerLigne = [&](const QString& t, int16_t style) {
        lignes << t + u'/' + QString::number(style);
    };
    ServicesSortieScript.OuvrirListe = [&](const QString& c, int16_t m) { chemin = c; mode = m; };
    ServicesInterpretation.EcrireTableauPositions = [&](int16_t a, int16_t b) { tables << a << b; };
    SC2::LigneCarteCourante = QStringLiteral("Un,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,");
    SC::TexteAmas = QStringLiteral("00 01 02");
    SC2::CompteurCartes = 1;
    Lancer("# DIS\nListe.sta,3,4\n");
    EXPECT_EQ(chemin, DossierDocuments + QStringLiteral("Liste.sta"));
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(lignes, (QStringList{SC2::LigneCarteCourante + QStringLiteral("/1"), QStringLiteral("00 01 02/1"),
                                   QStringLiteral("/99")}));
    EXPECT_EQ(tables, (QList<int16_t>{3, 4}));
    SC2::CompteurCartes = 2;
    Lancer("# DIS\nListe.sta,3,4\n");
    EXPECT_EQ(mode, 0);
    Messages::Enregistreur boites;
    chemin.clear();
    Lancer("# DIS\n../../Dehors.sta,3,4\n");
    EXPECT_TRUE(chemin.isEmpty());
    EXPECT_EQ(boites.textes.size(), 1);
    ServicesSortieScript = sortie;
    SC::TexteAmas.clear();
}

// The position ranges of the chart selection: a range through 0° (350 to 10) holds 355 and 5 and
// not 10; a direct or retrograde point asked by the options.
TEST_F(CommandesScript, PositionRangesOfTheChartSelection)
{
    for (int n = 0; n <= 14; ++n) {
        OptReel[size_t(17 + n)] = 0;
        OptReel[size_t(32 + n)] = 360;
    }
    OptReel[17] = 350;
    OptReel[32] = 10;
    OptStr[64].clear();
    const struct {
        double soleil;
        const char* sens;
        float vitesse;
        bool dedans;
    } cas[] = {{355, "", 1, true},  {5, "", 1, true},   {10, "", 1, false}, {350, "", 1, true},
               {180, "", 1, false}, {5, "D", -1, false}, {5, "R", -1, true}, {5, "R", 1, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.soleil);
        SCOPED_TRACE(c.sens);
        Placer(0, 0, c.soleil);
        VitessePoint[0][0] = c.vitesse;
        OptStr[64] = QString::fromLatin1(c.sens);
        EXPECT_EQ(SC::PositionsDansPlages(0), c.dedans);
    }
    OptStr[64].clear();
    for (int n = 0; n <= 14; ++n) OptReel[size_t(17 + n)] = OptReel[size_t(32 + n)] = 0;
}

// A run over a chart file as a script sees it: the script asks the strengths of each chart (the
// strengths export), so each chart the script runs on is seen with its moment and place. Chart n
// (1..12) of the file is born on the n-th day of month n of 2000 at n hours UT, n degrees east and
// 40 + n degrees north. Reference day numbers from the Julian days of QDate (proleptic Gregorian),
// the slots counting from JD 2451545.0.
class RunSurFichier : public CommandesScript {
protected:
    struct Vu {
        double jour;
        float longitude, latitude;
        bool enCours;   // the chart windows were told to drop the mouse
    };
    std::vector<Vu> m_vus;
    FORCES::ServicesForcesU m_forces;
    int16_t m_commande = 0;
    QString m_cartes, m_script;

    void SetUp() override
    {
        CommandesScript::SetUp();
        m_forces = FORCES::ServicesRequetesForces;
        m_commande = CommandeCourante;
        FORCES::ServicesRequetesForces.ExecuterScriptForces = [this](const QString&) {
            m_vus.push_back({JourJulienSlot[0], LongitudeLieuSlot[0], LatitudeLieuSlot[0], SC::ScriptEnCours});
        };
        Ecrire(DossierProgramme + QStringLiteral("FORCES3FR.dat"), QStringLiteral("Forces\n"));
        OptInt[38] = 3;
        m_script =
            Ecrire(DossierDocuments + QStringLiteral("Verif.INT"), QStringLiteral("Verif\n\u00A7ForcesFichier\n"));
        m_cartes = Fichier(12);
    }
    void TearDown() override
    {
        FORCES::ServicesRequetesForces = m_forces;
        OptInt[38] = 0;
        CommandeCourante = m_commande;
        CommandesScript::TearDown();
    }
    static QString Fichier(int n)
    {
        QString t;
        for (int i = 1; i <= n; ++i)
            t += QStringLiteral("C%1,2000%2%3%4.00,0%5E0000,%6N0000,France,Ville,UT,M.,,,,\n")
                     .arg(i)
                     .arg(i, 2, 10, QLatin1Char('0'))
                     .arg(i, 2, 10, QLatin1Char('0'))
                     .arg(i, 2, 10, QLatin1Char('0'))
                     .arg(i, 2, 10, QLatin1Char('0'))
                     .arg(40 + i);
        return Ecrire(DossierDocuments + QStringLiteral("Verif%1.gam").arg(n), t);
    }
    static double Jour(int annee, int mois, int jour, double heures)
    {
        return double(QDate(annee, mois, jour).toJulianDay()) - 0.5 - 2451545.0 + heures / 24.0;
    }
    static double JourCarte(int n) { return Jour(2000, n, n, n); }
    void Lancer(const QString& cartes)
    {
        m_vus.clear();
        const ServicesSortieScriptType sortie = ServicesSortieScript;
        ServicesSortieScript.ImprimerLigne = [](const QString&, int16_t) {};
        SC::ExecuterScript(1, cartes, m_script);
        ServicesSortieScript = sortie;
    }
};

TEST_F(RunSurFichier, EachChartIsRunWithItsMomentAndPlaceWhileTheWindowsDropTheMouse)
{
    Lancer(m_cartes);
    ASSERT_EQ(m_vus.size(), 12u);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_NEAR(m_vus[size_t(n - 1)].jour, JourCarte(n), 1e-6) << n;
        EXPECT_NEAR(m_vus[size_t(n - 1)].longitude, n, 1e-4);
        EXPECT_NEAR(m_vus[size_t(n - 1)].latitude, 40 + n, 1e-4);
        EXPECT_TRUE(m_vus[size_t(n - 1)].enCours);
    }
    EXPECT_EQ(SC2::CompteurCartes, 12);
    EXPECT_FALSE(SC::ScriptEnCours);
}

// The counts by term and decan ruler: "$00" of a distribution of kind 17 or 18 makes the variables
// a table of the 47 points by 7 or 19 columns, and each directive counts the shown natal points in
// the column of their ruler. Egyptian terms (Ptolemy, Tetrabiblos I.20, as tabulated by Lilly):
// Aries 0-6 Jupiter, 6-12 Venus, 12-20 Mercury, 20-25 Mars; Cancer 13-19 Mercury; Libra 14-21
// Jupiter. Chaldean decans (the faces): Aries Mars, Sun, Venus; Cancer 2nd Mercury; Libra 2nd Saturn.
TEST_F(CommandesScript, TermAndDecanRulersCountThePointsOfTheChart)
{
    const int16_t precedente = CommandePrecedente, genre = OptInt2[279];
    CommandePrecedente = 36;
    OptStr[10] = QString(47, u'1');
    OptInt[64] = 0;
    Placer(0, 2, 22);
    const struct {
        int16_t genre;
        const char* directive;
        int16_t colonnes;
        std::vector<std::array<int, 2>> comptes;   // point, column
    } cas[] = {
        // Sun 15° Aries term of Mercury (2), Moon 15° Cancer Mercury, Mercury 22° Aries Mars (4),
        // Mars 15° Libra Jupiter (5).
        {17, "EnTerme", 7, {{0, 2}, {1, 2}, {2, 4}, {4, 5}}},
        // Decans: Sun 15° Aries the Sun (column 0), Moon 15° Cancer Mercury (2), Mercury 22° Aries
        // Venus (3), Mars 15° Libra Saturn (6).
        {18, "EnDecan", 19, {{0, 0}, {1, 2}, {2, 3}, {4, 6}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.directive);
        OptInt2[279] = c.genre;
        SC::VariablesADimensionner = true;
        Lancer((std::string("Comptes\n# $00\n\u00A7") + c.directive + "\n\u00A7" + c.directive + "\n").c_str());
        ASSERT_EQ(SC2::ColonnesVariables, c.colonnes);
        ASSERT_EQ(SC2::VariablesScript.size(), size_t(47 * c.colonnes));
        float total = 0;
        for (float v : SC2::VariablesScript) total += v;
        EXPECT_EQ(total, 8.0f);   // four placed points, the directive read twice
        for (const auto& [p, r] : c.comptes) EXPECT_EQ(*SC2::VariableTableau(p, r), 2.0f) << p << " " << r;
    }
    // Any other kind keeps one row.
    OptInt2[279] = 0;
    SC::VariablesADimensionner = true;
    Lancer("Comptes\n# $00\n\u00A7EnTerme\n");
    EXPECT_EQ(SC2::ColonnesVariables, 0);
    EXPECT_EQ(SC2::VariableTableau(0, 2), nullptr);
    CommandePrecedente = precedente;
    OptInt2[279] = genre;
}


// The statistics state file of a chart window: written after a count, read back to draw its wheel
// again. 12 classes with the first point 3 hold the variables 36 to 47; 360 classes the variables
// 0 to 359 whatever the point. A file written under a decimal comma reads back.
TEST_F(CommandesScript, TheStatisticsStateFileKeepsTheCountsOfItsPoint)
{
    const int16_t precedente = CommandePrecedente, genre = OptInt2[279];
    const auto niveaux = CommandesNiveaux;
    const QString nom = NomSlot[0];
    const struct {
        int16_t classes, point;
        size_t premiere;
    } cas[] = {{12, 3, 36}, {360, 5, 0}, {30, -1, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.classes);
        SC2::VariablesScript.assign(400, 0.0f);
        for (size_t i = 0; i < 400; ++i) SC2::VariablesScript[i] = float(i) + 0.4f;
        NomSlot[0] = QStringLiteral("Essai.gam");
        CommandePrecedente = 36;
        OptInt2[279] = 6;
        SC::EtatStatistique e;
        e.classes = c.classes;
        e.point1 = c.point;
        e.point2 = 4;
        e.reel1 = 1.5f;
        e.reel2 = -2.25f;
        ASSERT_TRUE(SC::EcrireEtatStatistique(1, e));
        EXPECT_EQ(CommandesNiveaux[0], 36);
        EXPECT_EQ(SC::CheminEtatStatistique(1), DossierLocal + QStringLiteral("StatB.Tmp"));
        QFile f(SC::CheminEtatStatistique(1));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        f.close();
        ASSERT_EQ(l.size(), 8 + c.classes + 1);
        EXPECT_EQ(l[0], QStringLiteral("Essai.gam") + QString(61, u' '));
        EXPECT_EQ(l[1], QStringLiteral(" 36 "));
        EXPECT_EQ(l[2], QStringLiteral(" 6 "));
        EXPECT_EQ(l[4], c.point < 0 ? QStringLiteral("-1 ") : QStringLiteral(" %1 ").arg(c.point));
        EXPECT_EQ(l[6], QStringLiteral(" 1.5 "));
        EXPECT_EQ(l[7], QStringLiteral("-2.25 "));
        EXPECT_EQ(l[8], QStringLiteral(" %1 ").arg(c.premiere));
        EXPECT_EQ(l[7 + c.classes], QStringLiteral(" %1 ").arg(c.premiere + size_t(c.classes) - 1));

        // Read back into cleared state, the reals written with a decimal comma.
        QFile w(SC::CheminEtatStatistique(1));
        ASSERT_TRUE(w.open(QIODevice::WriteOnly));
        QStringList v = l;
        v[6] = QStringLiteral(" 1,5 ");
        w.write(v.join(QStringLiteral("\r\n")).toLatin1());
        w.close();
        SC2::VariablesScript.assign(400, 0.0f);
        NomSlot[0].clear();
        CommandePrecedente = 0;
        OptInt2[279] = 0;
        SC::EtatStatistique r;
        ASSERT_TRUE(SC::LireEtatStatistique(1, r));
        EXPECT_EQ(NomSlot[0], QStringLiteral("Essai.gam"));
        EXPECT_EQ(CommandePrecedente, 36);
        EXPECT_EQ(OptInt2[279], 6);
        EXPECT_EQ(r.classes, c.classes);
        EXPECT_EQ(r.point1, c.point);
        EXPECT_EQ(r.point2, 4);
        EXPECT_FLOAT_EQ(r.reel1, 1.5f);
        EXPECT_FLOAT_EQ(r.reel2, -2.25f);
        EXPECT_EQ(SC2::VariablesScript[c.premiere], float(c.premiere));
        EXPECT_EQ(SC2::VariablesScript[c.premiere + size_t(c.classes) - 1], float(c.premiere + size_t(c.classes) - 1));
        if (c.premiere > 0) { EXPECT_EQ(SC2::VariablesScript[c.premiere - 1], 0.0f); }
    }
    // No file for the window: nothing is read and nothing changes.
    QFile::remove(SC::CheminEtatStatistique(2));
    SC::EtatStatistique r;
    NomSlot[0] = QStringLiteral("Gard\u00e9");
    EXPECT_FALSE(SC::LireEtatStatistique(2, r));
    EXPECT_EQ(NomSlot[0], QStringLiteral("Gard\u00e9"));
    EXPECT_EQ(r.classes, 0);
    // A damaged file (no count of classes) is refused the same way.
    ASSERT_TRUE(Ecrire(SC::CheminEtatStatistique(2), QStringLiteral("Nom\n 36 \n 6 \n abc \n")).size() > 0);
    EXPECT_FALSE(SC::LireEtatStatistique(2, r));
    EXPECT_EQ(NomSlot[0], QStringLiteral("Gard\u00e9"));
    NomSlot[0] = nom;
    CommandesNiveaux = niveaux;
    CommandePrecedente = precedente;
    OptInt2[279] = genre;
}


// The selection file of a script: a chart file of the chart folder only, and one the selection
// starts anew keeps its old content in the backup folder (a script received from someone may name
// the user's own chart file).
TEST_F(CommandesScript, TheSelectionWritesOnlyChartFilesAndKeepsWhatItReplaces)
{
    const QString gam = DossierDocuments + QStringLiteral("Velmor_Gam/");
    QDir().mkpath(gam);
    SC2::LigneCarteCourante = QStringLiteral("Martin,1990051514.30,Anne");
    for (const char* nom : {"Options.opt", "Choix.rtf", "Choix.gam.txt", "Choix"}) {
        SCOPED_TRACE(nom);
        Messages::Enregistreur boites;
        Lancer(QStringLiteral("# LIM\n1990010100,1990123123.59,%1\n").arg(QLatin1String(nom)).toUtf8().constData());
        EXPECT_FALSE(QFile::exists(gam + QLatin1String(nom)));
        EXPECT_EQ(boites.textes,
                  QStringList{Ressources::TexteParametres(7872, {QStringLiteral("|1"), QLatin1String(nom)})});
    }
    const QByteArray famille = "Raroza,1965031514.30,Jean\r\nRaroza,1992070108.00,Lise\r\n";
    {
        QFile f(gam + QStringLiteral("Famille.gam"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(famille);
    }
    Messages::Enregistreur boites;
    SC2::NouveauFichierSortie = 1;
    Lancer("# LIM\n1990010100,1990123123.59,Famille.gam\n");
    QFile nouveau(gam + QStringLiteral("Famille.gam")), ancien(gam + QStringLiteral("Back/Famille.gam"));
    ASSERT_TRUE(nouveau.open(QIODevice::ReadOnly));
    EXPECT_EQ(nouveau.readAll(), QByteArray("Martin,1990051514.30,Anne\r\n"));
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), famille);
    EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
}

// A full disk under the appends of a run: the selection file and the strengths records. The user
// reads the checked writer's message, the run stops, and the selection file keeps its whole lines.
TEST_F(CommandesScript, AFullDiskStopsTheSelectionAndTheStrengthsRecords)
{
    essai_echec::DossierPlein d;
    if (!d.ready()) GTEST_SKIP() << d.reason().toStdString();
    const QString documents = DossierDocuments, local = DossierLocal;
    DossierDocuments = d.path();
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Gam"));
    const QString choix = DossierDocuments + QStringLiteral("Velmor_Gam/Choix.gam");
    // A whole page of lines: on the full device the next line needs a page of its own.
    QByteArray avant;
    while (avant.size() + 27 <= 4096) avant += "Martin,1990051514.30,Anne\r\n";
    avant += QByteArray(4096 - avant.size() - 2, 'x') + "\r\n";
    {
        QFile f(choix);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(avant), avant.size());
    }
    ASSERT_TRUE(d.fill(d.realDevice() ? 0 : avant.size()));
    {
        Messages::Enregistreur boites;
        FlagAbandon = false;
        SC2::NouveauFichierSortie = 0;
        SC2::LigneCarteCourante = QStringLiteral("Martin,1990051514.30,Anne");
        Lancer("# LIM\n1990010100,1990123123.59,Choix.gam\n");
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_TRUE(boites.textes[0].startsWith(QStringLiteral("Disque plein ?\n") + choix))
            << boites.textes[0].toStdString();
        EXPECT_TRUE(FlagAbandon);
    }
    d.relacher();
    QFile f(choix);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
    DossierDocuments = documents;

    // The strengths records of a run over two charts, in a local folder that is full.
    essai_echec::DossierPlein d2;
    if (!d2.ready()) GTEST_SKIP() << d2.reason().toStdString();
    const auto services = FORCES::ServicesRequetesForces;
    const auto forces = ForcesPlanetes;
    FORCES::ServicesRequetesForces.ExecuterScriptForces = [](const QString&) {
        ForcesPlanetes[size_t(SlotCourant)][0] = 10.0f * float(SC2::CompteurCartes);
    };
    const QString cartes = Ecrire(DossierDocuments + QStringLiteral("Deux.gam"),
                                  QStringLiteral("Un,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,\n"
                                                 "Deux,2001010100.00,002E2100,48N5200,France,Paris,UT,F.,,,,\n"));
    const QString script =
        Ecrire(DossierDocuments + QStringLiteral("Export.INT"), QStringLiteral("Export\n\u00A7ForcesFichier\n"));
    DossierLocal = d2.path();
    const ServicesSortieScriptType sortie = ServicesSortieScript;
    ServicesSortieScript.ImprimerLigne = [](const QString&, int16_t) {};
    Messages::Enregistreur boites;
    ASSERT_TRUE(d2.fill(d2.realDevice() ? 0 : 20));
    SC::ExecuterScript(1, cartes, script);
    d2.relacher();
    ServicesSortieScript = sortie;
    FORCES::ServicesRequetesForces = services;
    ForcesPlanetes = forces;
    const QString dat = DossierLocal + QStringLiteral("ForcesFichier.dat");
    DossierLocal = local;
    ASSERT_FALSE(boites.textes.isEmpty());
    EXPECT_TRUE(boites.textes[0].startsWith(QStringLiteral("Disque plein ?\n") + dat))
        << boites.textes[0].toStdString();
    EXPECT_EQ(boites.textes.size(), 1) << boites.textes.join(u'|').toStdString();
    EXPECT_TRUE(FlagAbandon);
}

}  // namespace

}  // namespace essai_commandes_script
