// The rich-text generation of the interpretation document into Temp.rtf.

#include "outils_textes.h"

#include "common/DateFrancaise.h"

#include "core/CartesSlots.h"
#include "core/DialoguesCommuns.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "texts/DocumentTexte.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/EtudeKarmique.h"
#include "texts/GenerationRtf.h"
#include "texts/ModulesTexte.h"
#include "texts/Substitution.h"

#include <QDate>

#include <stdexcept>
#include <utility>
#include <vector>

namespace essai_generation {

namespace {

#define EXPECT_TEXTE(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

const QString kModule = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\n"
    "_COMMENTAIRE\n"
    "_TITRE PARAGRAPHE    \n"
    "\\b |TI\\b0\\par\n"
    "_DONNEES             \n"
    "Portrait de |T1.\\par\n"
    "_SOL BEL             \n"
    "Soleil en B\\'e9lier : l'\\'e9lan d'abord, le plan ensuite.\\par\n"
    "_LUN CAN             \n"
    "Lune en Cancer.\\par\n"
    "_UN TEXTE            \n"
    "Texte : |TX\\par\n"
    "_DEUX SIGNES         \n"
    "De |S1 \\'e0 |S2.\\par\n"
    "_END\n"
    "}\n");

class GenerationTexte : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        FamilleTextes = 1;
        CommandePrecedente = 441;
        Ecrire(DossierProgramme + QStringLiteral("NatalVelmorFR.rtf"), kModule);
        FichierTexteCourant = DossierProgramme + QStringLiteral("NatalVelmorFR.rtf");
        GenerationTexteEnCours = false;
        // No karmic study run before: its forecast parts would end a study text.
        Pellador::PelladorProgressions1 = Pellador::PelladorProgressions2 = Pellador::PelladorDirections = false;
        GestionRTF::InitDocument();
        m_aspects[0] = SlotsAspects[0];
        m_aspects[1] = SlotsAspects[1];
    }
    void TearDown() override
    {
        SlotsAspects[0] = m_aspects[0];
        SlotsAspects[1] = m_aspects[1];
        GestionRTF::EffacerDocument();
        DossiersTextes::TearDown();
    }
    // The chart of 2000 April 11, 12:00 UT (JD 2451646.0), the Sun near 21 Aries (Astronomical
    // Almanac 2000), computed from the ephemeris files of the build tree put in the program folder.
    static void CarteDe2000()
    {
        for (const char* nom : {"Pldat.dat", "EphLon.dat", "EphLonHT.dat", "EphLat.dat", "EphDis.dat"})
            QFile::copy(QStringLiteral(VELMOR_DATA_DIR) + QLatin1String(nom), DossierProgramme + QLatin1String(nom));
        JourJulienSlot[0] = 2451646.0 - 2451545.0;
    }
    static void Clef(const QString& k) { GestionRTF::AjouterParagraphe(false, 0, k, FichierTexteCourant, QString()); }
    // The generated file without the module header.
    static QString Corps(bool entete, int16_t genre)
    {
        int16_t code = 14;
        bool ecrit = false;
        GestionShowTextes::GenererTexteRtf(entete, genre, QString(), 0, code, &ecrit);
        EXPECT_TRUE(ecrit);
        QFile f(GestionShowTextes::CheminTexteGenere());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QString t = Cp1252::Decoder(f.readAll());
        QString corps = t.mid(t.indexOf(QStringLiteral("\r\n\r\n")) + 4);
        while (corps.startsWith(QStringLiteral("\r\n"))) corps.remove(0, 2);
        return corps;
    }

private:
    int16_t m_aspects[2] = {0, 0};
};

TEST_F(GenerationTexte, TitlesWaitForAFoundParagraphAndMarkersAreWritten)
{
    Clef(QStringLiteral("TITRE PARAGRAPHE|TI|Le Soleil"));
    Clef(QStringLiteral("SOL BEL"));
    // A title whose paragraph is missing is lost.
    Clef(QStringLiteral("TITRE PARAGRAPHE|TI|Perdu"));
    Clef(QStringLiteral("MER GEM"));
    Clef(QStringLiteral("$Roue.png"));
    Clef(QStringLiteral("~NIV1:2"));
    Clef(QStringLiteral("LUN CAN"));
    // (Each paragraph keeps its own line end and is written as a line.)
    EXPECT_TEXTE(Corps(false, 0),
                 QStringLiteral("\\b Le Soleil\\b0\\par\r\n\r\n"
                                "Soleil en B\\'e9lier : l'\\'e9lan d'abord, le plan ensuite.\\par\r\n\r\n"
                                "<$Roue.png\r\n\\par \r\n"
                                "Lune en Cancer.\\par\r\n\r\n"
                                "\\par}\r\n"));
    EXPECT_EQ(SlotsAspects[0], 2);
}

TEST_F(GenerationTexte, TheHeaderParagraphTakesTheHeaderVariables)
{
    NomSlot[0] = QStringLiteral("Essai");
    PrenomSlot[0] = QStringLiteral("Anne");
    const QString corps = Corps(true, 0);
    NomSlot[0].clear();
    PrenomSlot[0].clear();
    EXPECT_TEXTE(corps, QStringLiteral("Portrait de Anne Essai.\\par\r\n\r\n\\par}\r\n"));
    // Keys-only display: every key shows its key and where it came from.
    AfficherClefsTextes = true;
    Clef(QStringLiteral("SOL BEL"));
    EXPECT_TRUE(Corps(false, 0).contains(QStringLiteral("SOL BEL"))) << qPrintable(Corps(false, 0));
}

}  // namespace

namespace {

// The driver on the natal text: the chart of slot 0 computed, the Sun's group chosen, the
// text handed to the text window's service. The choice line is given here; the program's own
// line comes from the file settings (tested through the installers with the header variables).
TEST_F(GenerationTexte, TheNatalTextOfTheChosenGroupsIsMadeAndHandedToItsWindow)
{
    NomModuleTexte = QStringLiteral("NatalVelmor");
    // The text window sets the abbreviations of its language when it is activated.
    GestionShowTextes::InitAbreviations(1, true);
    CarteDe2000();
    auto ligne = GestionShowTextes::ServicesEntete.LigneChoix;
    auto montrer = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
    GestionShowTextes::ServicesEntete.LigneChoix = [](int16_t) { return QStringLiteral("0001"); };
    QString montre;
    // The age between the two charts shows in the chart's first free field while the text is made.
    const double jour1 = JourJulienSlot[1];
    JourJulienSlot[1] = JourJulienSlot[0] + 30 * 365.25;
    const QString champ = ComplementsSlot[0].Codage1;
    ComplementsSlot[0].Codage1 = QStringLiteral("ABC");
    QString ageMontre;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [&](int16_t, const QString&, const QString& rtf) {
        montre = rtf;
        ageMontre = ComplementsSlot[0].Codage1;
    };
    GestionShowTextes::CreerTexte(14, QStringLiteral("Natal"));
    EXPECT_EQ(ageMontre, QStringLiteral("30"));
    EXPECT_EQ(ComplementsSlot[0].Codage1, QStringLiteral("ABC"));
    ComplementsSlot[0].Codage1 = champ;
    JourJulienSlot[1] = jour1;
    GestionShowTextes::ServicesEntete.LigneChoix = ligne;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = montrer;
    EXPECT_TRUE(montre.contains(QStringLiteral("Soleil en B\\'e9lier : l'\\'e9lan d'abord, le plan ensuite.")))
        << qPrintable(montre);
    EXPECT_FALSE(montre.contains(QStringLiteral("Portrait de")));   // group 0 (the header) not chosen
    EXPECT_FALSE(GenerationTexteEnCours);
}

}  // namespace

namespace {

// The entry forms of the study engines: picture headers and markers, centred lines, raw RTF,
// text paragraphs, chart markers, keys read without their "_", page breaks.
TEST_F(GenerationTexte, TheStudyEntryFormsWriteTheirLines)
{
    FamilleTextes = 6;
    CommandePrecedente = 0;
    GestionRTF::InitDocument();
    for (const char* k : {"$Entete1", "$Entete2", "$A$B", "?%Centre", "\u00a7\\b brut\\b0", "@bonjour",
                          "\u00a4CarteNatale.Tmp", "_SOL BEL", "\\page"})
        Clef(QString::fromUtf8(k));
    VariablesScript[1] = VariablesScript[2] = VariablesScript[3] = 0;
    EXPECT_TEXTE(Corps(false, -1), QStringLiteral("<$A\r\n<$B\r\n\\par\r\n"
                                                  "\\qc Centre\\par\r\n\\ql \\b brut\\b0\r\n"
                                                  "Texte : bonjour\\par\r\n\r\n"
                                                  // After a found paragraph an emptied entry also
                                                  // writes its (empty) text.
                                                  "<page><carte>CarteNatale.Tmp\r\n\r\n"
                                                  "Soleil en B\\'e9lier : l'\\'e9lan d'abord, le plan "
                                                  "ensuite.\\par\r\n\r\n"
                                                  "\\page\r\n\r\n"
                                                  "\\par}\r\n"));
    // The first two pictures of the section head the printed pages.
    EXPECT_TEXTE(ImageEntetePage1, QStringLiteral("Entete1"));
    EXPECT_TEXTE(ImageEntetePage2, QStringLiteral("Entete2"));
    // Every entry written after a found paragraph counts as one of the study's own: the two
    // paragraphs and the two entries written after them.
    EXPECT_EQ(VariablesScript[1], 4);
    EXPECT_EQ(VariablesScript[2] + VariablesScript[3], 0);
}

// The end of a karmic study's text: a forecast part asked for that found nothing says so, and
// when neither the forecast nor the directions found anything, the text says that instead.
TEST_F(GenerationTexte, AKarmicStudyEndsWithWhatItsForecastPartsDidNotFind)
{
    FamilleTextes = 6;
    CommandePrecedente = 0;
    FichierTexteCourant = Ecrire(DossierProgramme + QStringLiteral("PldTxtFR.rtf"),
                                 QStringLiteral("{\\rtf1\\ansi\n_COMMENTAIRE\n"
                                                "_PRV JUP             \nJupiter en transit.\\par\n"
                                                "_DIR SAT             \nSaturne progress\\'e9.\\par\n"
                                                "_PRV AUCUN           \nAucun transit.\\par\n"
                                                "_DIR AUCUN           \nAucune progression.\\par\n"
                                                "_NOTEXTE             \nRien pour la p\\'e9riode.\\par\n_END\n}\n"));
    struct Cas {
        bool progressions, directions;
        const char* clef;
        const char* fin;
    } cas[] = {
        {false, true, "_PRV JUP", "Aucune progression."},
        {true, false, "_DIR SAT", "Aucun transit."},
        {true, true, "_PRV JUP", "Aucune progression."},
        {true, true, nullptr, "Rien pour la p\\'e9riode."},
        {false, false, nullptr, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.progressions << c.directions << (c.clef ? c.clef : ""));
        Pellador::PelladorProgressions1 = c.progressions;
        Pellador::PelladorProgressions2 = false;
        Pellador::PelladorDirections = c.directions;
        VariablesScript[1] = VariablesScript[2] = VariablesScript[3] = 0;
        GestionRTF::InitDocument();
        if (c.clef) Clef(QString::fromLatin1(c.clef));
        const QString corps = Corps(false, -1);
        for (const char* fin : {"Aucun transit.", "Aucune progression.", "Rien pour la p\\'e9riode."})
            EXPECT_EQ(corps.contains(QLatin1String(fin)), c.fin && QLatin1String(fin) == QLatin1String(c.fin))
                << fin << "\n" << corps.toStdString();
    }
    Pellador::PelladorProgressions1 = Pellador::PelladorDirections = false;
}

// While the text is written the busy window counts its paragraphs, then names the work, and ends
// with the bar full (the creation that opened it closes it).
TEST_F(GenerationTexte, TheBusyWindowCountsTheParagraphsAndNamesTheWork)
{
    GestionShowTextes::PreparerIndexModule(FichierTexteCourant);   // the module's index is ready
    const ServicesDialoguesCommuns garde = ServicesDialogues;
    QStringList vu;
    ServicesDialogues.MettreAJourAttente = [&](const QString& legende, const QString&, double barre) {
        vu << legende + QStringLiteral(" @") + QString::number(barre);
    };
    ServicesDialogues.FermerAttente = [&] { vu << QStringLiteral("fermee"); };
    Clef(QStringLiteral("SOL BEL"));
    bool entete = false;
    int16_t genre = 0, code = 14;
    GestionShowTextes::GenererTexteRtf(entete, genre, QString(), 1, code, nullptr);
    ServicesDialogues = garde;
    EXPECT_EQ(vu, QStringList({QStringLiteral("1 paragraphes. @0.2"), QStringLiteral("Interpr\u00e9tation @-1"),
                               QStringLiteral(" @1")}));
}

// A study key with two sign numbers after "~" names the signs (numbers 00 to 11) in its tags.
TEST_F(GenerationTexte, AStudyKeyNamesItsTwoSigns)
{
    FamilleTextes = 4;
    CommandePrecedente = 0;
    GestionOptions::InitNomsZodiaque();   // the signs' names of the language, as at start-up
    GestionRTF::InitDocument();
    Clef(QStringLiteral("_DEUX SIGNES~0011"));
    EXPECT_TEXTE(Corps(false, -1), QStringLiteral("De B\u00e9lier \\'e0 Poissons.\\par\r\n\r\n\\par}\r\n"));
}

}  // namespace

namespace {

// A builder that fails half-way (its chart computation throws): the creation goes on without it
// and still puts back the command state, the chart slot, the aspect slots and the titles option
// that it and its builder changed, and ends its generation flag.
TEST_F(GenerationTexte, ACreationPutsBackWhatItsBuilderChangedWhenTheBuilderFails)
{
    CarteDe2000();
    GestionShowTextes::InitAbreviations(1, true);
    NomModuleTexte = QStringLiteral("NatalVelmor");
    FamilleTextes = 1;
    CommandePrecedente = 422;
    CommandeCourante = CommandeCarte = 78;
    SlotCourant = 1;
    SlotsAspects[0] = 3;
    SlotsAspects[1] = 1;
    const int16_t titres = OptInt[14];
    OptInt[14] = 0;
    auto ligne = GestionShowTextes::ServicesEntete.LigneChoix;
    auto calcul = GestionShowTextes::ServicesCreation.CalculerCarteTexte;
    GestionShowTextes::ServicesEntete.LigneChoix = [](int16_t) { return QStringLiteral("01"); };
    GestionShowTextes::ServicesCreation.CalculerCarteTexte = [](int16_t) {
        SlotsAspects[0] = 2;
        OptInt[14] = 1;
        SlotCourant = 2;
        throw std::runtime_error("calcul");
    };
    QString montre;
    auto montrer = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [&montre](int16_t, const QString&, const QString& rtf) {
        montre = rtf;
    };
    // The failing steps are left out: no exception leaves the creation, the text is written with
    // what the document holds (here nothing: the header paragraph and the end of the module).
    EXPECT_NO_THROW(GestionShowTextes::CreerTexte(14, QStringLiteral("Comparaison")));
    GestionShowTextes::ServicesEntete.LigneChoix = ligne;
    GestionShowTextes::ServicesCreation.CalculerCarteTexte = calcul;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = montrer;
    QFile f(GestionShowTextes::CheminTexteGenere());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the text is written";
    const QString ecrit = Cp1252::Decoder(f.readAll());
    EXPECT_TRUE(ecrit.startsWith(QStringLiteral("{\\rtf1"))) << qPrintable(ecrit);
    EXPECT_TRUE(ecrit.trimmed().endsWith(u'}')) << qPrintable(ecrit);
    EXPECT_FALSE(ecrit.contains(QStringLiteral("Soleil en"))) << "no paragraph was built";
    EXPECT_TRUE(montre.isEmpty()) << "a text of under 100 bytes is not shown";
    EXPECT_EQ(DocumentTexte.NbClefs[0], 0);
    EXPECT_EQ(CommandeCourante, 78);
    EXPECT_EQ(CommandeCarte, 78);
    EXPECT_EQ(SlotCourant, 1);
    EXPECT_EQ(SlotsAspects[0], 3);
    EXPECT_EQ(SlotsAspects[1], 1);
    EXPECT_EQ(OptInt[14], 0);
    EXPECT_EQ(ModeAffichage, 14);
    EXPECT_FALSE(GenerationTexteEnCours);
    OptInt[14] = titres;
    CommandeCourante = CommandeCarte = 254;
    SlotCourant = 0;
}

}  // namespace

namespace {

// Browsing a module: one paragraph by key, with the title paragraph in front when asked, in the
// module's RTF; a key the module lacks shows nothing.
TEST_F(GenerationTexte, OneParagraphOfTheModuleIsShownByItsKey)
{
    QString titre, montre;
    auto montrer = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [&](int16_t, const QString& t, const QString& rtf) {
        titre = t;
        montre = rtf;
    };
    EXPECT_TRUE(GestionShowTextes::AfficherParagrapheModule(QStringLiteral("LUN CAN"), false));
    EXPECT_EQ(titre, QStringLiteral("LUN CAN"));
    EXPECT_TRUE(montre.startsWith(QStringLiteral("{\\rtf1"))) << qPrintable(montre);
    EXPECT_TRUE(montre.contains(QStringLiteral("Lune en Cancer."))) << qPrintable(montre);
    EXPECT_TRUE(montre.endsWith(QStringLiteral("\\par}"))) << qPrintable(montre);
    // The title paragraph, the key's caption put in its |TI tag (the key itself while the script
    // engine gives no captions).
    const QString avecTitre = GestionShowTextes::ParagrapheModule(QStringLiteral("LUN CAN"), true);
    const qsizetype t = avecTitre.indexOf(QStringLiteral("\\b LUN CAN\\b0"));
    EXPECT_GE(t, 0) << qPrintable(avecTitre);
    EXPECT_LT(t, avecTitre.indexOf(QStringLiteral("Lune en Cancer."))) << qPrintable(avecTitre);
    montre.clear();
    EXPECT_FALSE(GestionShowTextes::AfficherParagrapheModule(QStringLiteral("MAR SCO"), false));
    EXPECT_TRUE(montre.isEmpty());
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = montrer;
}

}  // namespace

namespace {

// A natal text with only the header chosen: an empty document, written as the module's RTF header,
// the header paragraph with the chart's name and the module's end, nothing else.
TEST_F(GenerationTexte, AnEmptyDocumentWritesTheHeaderParagraphAlone)
{
    NomModuleTexte = QStringLiteral("NatalVelmor");
    GestionShowTextes::InitAbreviations(1, true);
    CarteDe2000();
    NomSlot[0] = QStringLiteral("Essai");
    PrenomSlot[0].clear();
    auto ligne = GestionShowTextes::ServicesEntete.LigneChoix;
    auto montrer = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
    GestionShowTextes::ServicesEntete.LigneChoix = [](int16_t) { return QStringLiteral("1000"); };
    QString montre;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [&montre](int16_t, const QString&, const QString& rtf) {
        montre = rtf;
    };
    GestionShowTextes::CreerTexte(14, QStringLiteral("Natal"));
    GestionShowTextes::ServicesEntete.LigneChoix = ligne;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = montrer;
    EXPECT_EQ(DocumentTexte.NbClefs[0], 0);
    // The header, the header paragraph, the end: three parts, in this order.
    const qsizetype entete = montre.indexOf(QStringLiteral("{\\rtf1"));
    const qsizetype donnees = montre.indexOf(QStringLiteral("Portrait de"));
    EXPECT_EQ(entete, 0) << qPrintable(montre);
    EXPECT_GT(donnees, entete) << qPrintable(montre);
    EXPECT_TRUE(montre.trimmed().endsWith(u'}')) << qPrintable(montre);
    EXPECT_FALSE(montre.contains(QStringLiteral("Soleil en"))) << qPrintable(montre);
    EXPECT_FALSE(montre.contains(QStringLiteral("Lune en"))) << qPrintable(montre);
    NomSlot[0].clear();
}

// A step of the generation that fails is left out: the text stops after it, the closing steps
// still run and the text is written with what was built; under the test start code 123 the user
// is told at which stage it failed ("E" an entry, "F" the end of the text), and the stop request
// stays set for the caller.
TEST_F(GenerationTexte, AFailingStepIsLeftOutAndTheTextIsWrittenWithWhatWasBuilt)
{
    const auto initial = CodeDemarrageInitial;
    const auto demarrage = CodeDemarrage;
    CodeDemarrageInitial = 123;
    auto legende = GestionShowTextes::ServicesCreation.LegendeCaseTexte;
    auto credit = GestionShowTextes::ServicesCreation.CreditFenetreTexte;
    GestionShowTextes::ServicesCreation.LegendeCaseTexte = [](int16_t, int16_t) -> QString {
        throw std::runtime_error("case introuvable");
    };
    GestionShowTextes::ServicesCreation.CreditFenetreTexte = [](int16_t) -> QString {
        throw std::runtime_error("credit illisible");
    };
    QString portrait, enfant;
    QStringList messagesPortrait, messagesEnfant;
    bool abandonPortrait = false;
    {
        // The author portrait under start code 142: its forecast section asks the caption of its box.
        FamilleTextes = 0;
        CodeDemarrage = 142;
        GestionRTF::InitDocument();
        GestionRTF::AjouterParagraphe(false, 2, QStringLiteral("SOL BEL"), FichierTexteCourant, QString());
        GestionRTF::AjouterParagraphe(false, 6, QStringLiteral("LUN CAN"), FichierTexteCourant, QString());
        GestionRTF::AjouterParagraphe(false, 9, QStringLiteral("SOL BEL"), FichierTexteCourant, QString());
        Messages::Enregistreur messages;
        FlagAbandon = false;
        EXPECT_NO_THROW(portrait = Corps(false, 0));
        messagesPortrait = messages.textes;
        abandonPortrait = FlagAbandon;
    }
    {
        // The children's portrait ends with its window's credit line.
        FamilleTextes = 7;
        CodeDemarrage = demarrage;
        GestionRTF::InitDocument();
        Clef(QStringLiteral("LUN CAN"));
        Messages::Enregistreur messages;
        FlagAbandon = false;
        EXPECT_NO_THROW(enfant = Corps(false, 0));
        messagesEnfant = messages.textes;
    }
    FlagAbandon = false;
    CodeDemarrage = demarrage;
    CodeDemarrageInitial = initial;
    GestionShowTextes::ServicesCreation.LegendeCaseTexte = legende;
    GestionShowTextes::ServicesCreation.CreditFenetreTexte = credit;
    EXPECT_TEXTE(portrait, QStringLiteral("Soleil en B\\'e9lier : l'\\'e9lan d'abord, le plan ensuite.\\par\r\n\r\n"
                                          "\\par}\r\n"));
    EXPECT_EQ(messagesPortrait, QStringList{QStringLiteral("LireFiches E: case introuvable")});
    EXPECT_TRUE(abandonPortrait);
    EXPECT_TEXTE(enfant, QStringLiteral("Lune en Cancer.\\par\r\n\r\n\\par}\r\n"));
    EXPECT_EQ(messagesEnfant, QStringList{QStringLiteral("LireFiches F: credit illisible")});
}

// The stop request that a failed text left set is cleared when the next text opens its busy
// window: the next text is built whole.
TEST_F(GenerationTexte, AStopRequestLeftByTheTextBeforeDoesNotStopTheNextText)
{
    NomModuleTexte = QStringLiteral("NatalVelmor");
    GestionShowTextes::InitAbreviations(1, true);
    CarteDe2000();
    auto ligne = GestionShowTextes::ServicesEntete.LigneChoix;
    auto montrer = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
    GestionShowTextes::ServicesEntete.LigneChoix = [](int16_t) { return QStringLiteral("0001"); };
    QString montre;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [&montre](int16_t, const QString&, const QString& rtf) {
        montre = rtf;
    };
    FlagAbandon = true;
    GestionShowTextes::CreerTexte(14, QStringLiteral("Natal"));
    const bool abandon = FlagAbandon;
    FlagAbandon = false;
    GestionShowTextes::ServicesEntete.LigneChoix = ligne;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = montrer;
    EXPECT_TRUE(montre.contains(QStringLiteral("Soleil en B\\'e9lier : l'\\'e9lan d'abord, le plan ensuite.")))
        << qPrintable(montre);
    EXPECT_FALSE(abandon);
}

// The keys of a text listed in a table for the user to edit (command 618): no text is written, the
// table keeps the text's header flag, header kind and title, its caption column right-aligned and
// its key column left-aligned; the text then written from the edited table takes its keys in the
// table's order, without the blanks typed around them, under the flag, kind and title it kept.
TEST_F(GenerationTexte, TheKeysEditedInATableMakeTheText)
{
    NomModuleTexte = QStringLiteral("NatalVelmor");
    GestionShowTextes::InitAbreviations(1, true);
    CarteDe2000();
    NomSlot[0] = QStringLiteral("Essai");
    auto ligne = GestionShowTextes::ServicesEntete.LigneChoix;
    auto montrer = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
    auto marquer = GestionShowTextes::ServicesCreation.MarquerTableauClefs;
    auto lire = GestionShowTextes::ServicesCreation.LireTableauClefs;
    GestionShowTextes::ServicesEntete.LigneChoix = [](int16_t) { return QStringLiteral("1001"); };
    QString montre, titreMontre;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [&](int16_t, const QString& titre, const QString& rtf) {
        montre = rtf;
        titreMontre = titre;
    };
    struct Marque {
        bool entete = false;
        int16_t genre = -9;
        QString titre;
    } marque;
    GestionShowTextes::ServicesCreation.MarquerTableauClefs = [&marque](bool e, int16_t g, const QString& t) {
        marque = {e, g, t};
    };
    GestionGrille::Memoire() = TableauMemoire{};
    GestionShowTextes::CreerTexte(true, false, 14, QStringLiteral("Natal"));
    const TableauMemoire tableau = GestionGrille::Memoire();
    const auto alignements = AlignementsColonnesTableau;
    const QString apresListe = montre;
    // The user moved the Moon's key first and typed blanks around it.
    GestionShowTextes::ServicesCreation.LireTableauClefs = [](QStringList& clefs, bool& e, int16_t& g, QString& t) {
        clefs = {QStringLiteral("  LUN CAN "), QStringLiteral("SOL BEL")};
        e = true;
        g = 0;
        t = QStringLiteral("Natal \u00e9dit\u00e9");
        return true;
    };
    GestionShowTextes::CreerTexte(false, true, 14, QStringLiteral("autre"));
    GestionShowTextes::ServicesEntete.LigneChoix = ligne;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = montrer;
    GestionShowTextes::ServicesCreation.MarquerTableauClefs = marquer;
    GestionShowTextes::ServicesCreation.LireTableauClefs = lire;
    NomSlot[0].clear();

    EXPECT_TRUE(apresListe.isEmpty()) << "no text is written while the keys are listed";
    EXPECT_TRUE(marque.entete);
    EXPECT_EQ(marque.genre, 0);
    EXPECT_EQ(marque.titre, QStringLiteral("Natal"));
    ASSERT_GE(tableau.lignes.size(), 2u);
    EXPECT_EQ(tableau.Texte(0, 0), QStringLiteral("Titre"));
    EXPECT_EQ(tableau.Texte(0, 1), QStringLiteral("Balise"));
    bool soleil = false;
    for (size_t i = 1; i < tableau.lignes.size(); ++i)
        soleil = soleil || tableau.Texte(i, 1) == QStringLiteral("SOL BEL");
    EXPECT_TRUE(soleil) << "the Sun's key is listed";
    EXPECT_EQ(alignements, (std::vector<int8_t>{1, 0, 0}));

    EXPECT_EQ(titreMontre, QStringLiteral("Natal \u00e9dit\u00e9"));
    const qsizetype donnees = montre.indexOf(QStringLiteral("Portrait de Essai."));
    const qsizetype lune = montre.indexOf(QStringLiteral("Lune en Cancer."));
    const qsizetype soleilTexte = montre.indexOf(QStringLiteral("Soleil en B\\'e9lier"));
    EXPECT_GE(donnees, 0) << qPrintable(montre);
    EXPECT_GT(lune, donnees) << qPrintable(montre);
    EXPECT_GT(soleilTexte, lune) << qPrintable(montre);
}

// The transits and progressions texts of the older modules (commands 445 and 446, modules
// Transits2 and Progressions1) write no paragraph of their own: their text is the data paragraph,
// and the chart asked is that of the transits (74) or of the progressions (71), computed by the
// command layer (its calculation service), with the command of the text given back afterwards.
TEST_F(GenerationTexte, TheTransitsAndProgressionsTextsOfTheOlderModulesComputeTheirChartAndWriteNoParagraph)
{
    FamilleTextes = 2;
    GestionShowTextes::InitAbreviations(1, true);
    CarteDe2000();
    Ecrire(DossierProgramme + QStringLiteral("Transits2FR.rtf"), kModule);
    Ecrire(DossierProgramme + QStringLiteral("Progressions1FR.rtf"), kModule);
    NomSlot[0] = QStringLiteral("Essai");
    auto ligne = GestionShowTextes::ServicesEntete.LigneChoix;
    auto montrer = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
    auto calculer = GestionShowTextes::ServicesCreation.CalculerCarteTexte;
    GestionShowTextes::ServicesEntete.LigneChoix = [](int16_t) { return QStringLiteral("1111"); };
    QString montre;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [&montre](int16_t, const QString&, const QString& rtf) {
        montre = rtf;
    };
    QList<int16_t> calcules;
    GestionShowTextes::ServicesCreation.CalculerCarteTexte = [&calcules](int16_t c) { calcules << c; };
    const int16_t options183 = OptInt[183];
    OptInt[183] = 1;
    const struct {
        int16_t texte, carte;
        const char* module;
    } cas[] = {{445, 74, "Transits2"}, {446, 71, "Progressions1"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        CommandePrecedente = c.texte;
        NomModuleTexte = QString::fromLatin1(c.module);
        CommandeCourante = c.texte;
        calcules.clear();
        montre.clear();
        GestionShowTextes::CreerTexte(14, QString::fromLatin1(c.module));
        EXPECT_EQ(calcules, QList<int16_t>{c.carte});
        EXPECT_EQ(CommandeCourante, c.texte);
        EXPECT_EQ(DocumentTexte.NbClefs[0], 0);
        EXPECT_TRUE(montre.contains(QStringLiteral("Portrait de Essai."))) << qPrintable(montre);
        EXPECT_FALSE(montre.contains(QStringLiteral("Soleil en"))) << qPrintable(montre);
    }
    OptInt[183] = options183;
    GestionShowTextes::ServicesEntete.LigneChoix = ligne;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = montrer;
    GestionShowTextes::ServicesCreation.CalculerCarteTexte = calculer;
    NomSlot[0].clear();
}

}  // namespace

namespace {

// A study printed whole is printed block by block: at each page break the text written so far is
// handed to the print job and the file starts again, so that it holds only the last block at the
// end. The first block is headed by the day's date written out in the text's language (French, as
// common/DateFrancaise.h writes it from the names of the French calendar), the study engine of
// family 4 counting its first pages as page 1 without numbering them, and no heading under start
// code 514; the later blocks carry the title, their counter going on from the job's answer, their
// text lower below a logo band.
TEST_F(GenerationTexte, APrintedStudyIsPrintedBlockByBlockAtItsPageBreaks)
{
    struct Cas {
        int16_t famille, codeDemarrage;
        bool logo;
        bool dateEnTete, numerotee;
        int16_t premierNumero;
        double margeSuivante;
    } const cas[] = {
        {6, 0, false, true, true, 0, 2000},
        {4, 0, false, true, false, 1, 2000},
        {6, 514, false, false, true, 0, 2000},
        {6, 0, true, true, true, 0, 3000},
    };
    const auto garde = GestionShowTextes::ServicesCreation.ImprimerBlocTexte;
    const int16_t langue = LangueTextes, demarrage = CodeDemarrage;
    LangueTextes = 1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "family " << c.famille << ", start code " << c.codeDemarrage);
        FamilleTextes = c.famille;
        CodeDemarrage = c.codeDemarrage;
        CommandePrecedente = 0;
        GestionRTF::InitDocument();
        if (c.logo) Clef(QStringLiteral("$Entete1"));
        for (const char* k : {"_SOL BEL", "\\page", "_LUN CAN", "\\page", "@bonjour"}) Clef(QString::fromUtf8(k));
        std::vector<std::pair<QString, GestionShowTextes::BlocImprime>> blocs;
        GestionShowTextes::ServicesCreation.ImprimerBlocTexte = [&](const QString& rtf,
                                                                    const GestionShowTextes::BlocImprime& b) {
            blocs.emplace_back(rtf, b);
            return int16_t(b.numeroPage + 2);   // two pages a block
        };
        const QDate jour = QDate::currentDate();
        bool entete = false, ecrit = false;
        int16_t genre = 0, code = 15;
        const int16_t dernier =
            GestionShowTextes::GenererTexteRtf(entete, genre, QStringLiteral("Claire - Etude"), 0, code, &ecrit);
        GestionShowTextes::ServicesCreation.ImprimerBlocTexte = garde;
        EXPECT_TRUE(ecrit);
        ASSERT_EQ(blocs.size(), 2u);
        EXPECT_TRUE(blocs[0].first.contains(QStringLiteral("Soleil en B"))) << qPrintable(blocs[0].first);
        EXPECT_FALSE(blocs[0].first.contains(QStringLiteral("Lune en Cancer")));
        EXPECT_TRUE(blocs[1].first.contains(QStringLiteral("Lune en Cancer"))) << qPrintable(blocs[1].first);
        EXPECT_FALSE(blocs[1].first.contains(QStringLiteral("Soleil en B")));
        for (const auto& b : blocs) {
            EXPECT_TRUE(b.first.startsWith(QStringLiteral("{\\rtf1"))) << "each block a whole rich text";
            EXPECT_TRUE(b.first.endsWith(QStringLiteral("\\par}\r\n")));
            EXPECT_FALSE(b.first.contains(QStringLiteral("\\page")));
        }
        const GestionShowTextes::BlocImprime& premier = blocs[0].second;
        if (c.dateEnTete)
            EXPECT_TRUE(premier.enTete == essai::DateFrancaise(jour) ||
                        premier.enTete == essai::DateFrancaise(jour.addDays(1)))
                << qPrintable(premier.enTete);
        else
            EXPECT_TRUE(premier.enTete.isEmpty()) << qPrintable(premier.enTete);
        EXPECT_EQ(premier.numerote, c.numerotee);
        EXPECT_EQ(premier.numeroPage, c.premierNumero);
        EXPECT_EQ(premier.margeHaut, 2000);
        const GestionShowTextes::BlocImprime& second = blocs[1].second;
        EXPECT_EQ(second.enTete.toStdString(), "Claire - Etude");
        EXPECT_TRUE(second.numerote);
        EXPECT_EQ(second.numeroPage, c.premierNumero + 2);
        EXPECT_EQ(second.margeHaut, c.margeSuivante);
        EXPECT_EQ(dernier, c.premierNumero + 4) << "the last page printed";
        QFile f(GestionShowTextes::CheminTexteGenere());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString reste = Cp1252::Decoder(f.readAll());
        EXPECT_TRUE(reste.startsWith(QStringLiteral("{\\rtf1"))) << qPrintable(reste);
        EXPECT_TRUE(reste.contains(QStringLiteral("Texte : bonjour"))) << qPrintable(reste);
        EXPECT_FALSE(reste.contains(QStringLiteral("Lune en Cancer"))) << qPrintable(reste);
    }
    LangueTextes = langue;
    CodeDemarrage = demarrage;
}

}  // namespace

}  // namespace essai_generation
