// The rich-text generation of the interpretation document into Temp.rtf.

#include "outils_textes.h"

#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "options/Options.h"
#include "texts/DocumentTexte.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/GenerationRtf.h"
#include "texts/ModulesTexte.h"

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
    EXPECT_TEXTE(Corps(false, 0), QStringLiteral("\\b Le Soleil\\b0\\par\r\n\r\n"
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
    // The ephemeris files of the build tree in the program folder.
    for (const char* nom : {"Pldat.dat", "EphLon.dat", "EphLonHT.dat", "EphLat.dat", "EphDis.dat"})
        QFile::copy(QStringLiteral(VELMOR_DATA_DIR) + QLatin1String(nom), DossierProgramme + QLatin1String(nom));
    // 2000 April 11, 12:00 UT (JD 2451646.0): the Sun near 21 Aries (Astronomical Almanac 2000).
    JourJulienSlot[0] = 2451646.0 - 2451545.0;
    auto ligne = GestionShowTextes::ServicesEntete.LigneChoix;
    auto montrer = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
    GestionShowTextes::ServicesEntete.LigneChoix = [](int16_t) { return QStringLiteral("0001"); };
    QString montre;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [&montre](int16_t, const QString&, const QString& rtf) {
        montre = rtf;
    };
    GestionShowTextes::CreerTexte(14, QStringLiteral("Natal"));
    GestionShowTextes::ServicesEntete.LigneChoix = ligne;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = montrer;
    EXPECT_TRUE(montre.contains(QStringLiteral("Soleil en B\\'e9lier : l'\\'e9lan d'abord, le plan ensuite."))) << qPrintable(montre);
    EXPECT_FALSE(montre.contains(QStringLiteral("Portrait de")));   // group 0 (the header) not chosen
    EXPECT_FALSE(GenerationTexteEnCours);
}

}  // namespace
