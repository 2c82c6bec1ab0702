// Variable codes in texts: characters, printer codes, script variables, chart items.

#include "outils_textes.h"

#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "texts/Substitution.h"


namespace essai_substitution {

namespace {

class Substitution : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        m_variables = VariablesScript;
        std::fill(VariablesScript.begin(), VariablesScript.end(), 0.0);
    }
    void TearDown() override
    {
        VariablesScript = m_variables;
        SlotCourant = 0;
        CommandesNiveaux = {345, 345, 345, 345};
        DossiersTextes::TearDown();
    }
    static QString Remplacer(int genre, const QString& texte)
    {
        QString r;
        return PO::SubstituerVariables(genre, r, texte);
    }

private:
    std::vector<double> m_variables;
};

TEST_F(Substitution, ScriptVariablesAreRightAlignedByKind)
{
    VariablesScript[5] = 2.5;
    VariablesScript[30] = 12;
    VariablesScript[31] = 1234;
    EXPECT_EQ(Remplacer(3, QStringLiteral("[$$005]")), QStringLiteral("[  2.5]"));
    EXPECT_EQ(Remplacer(3, QStringLiteral("[$$030]")), QStringLiteral("[ 12]"));
    EXPECT_EQ(Remplacer(3, QStringLiteral("[$$031]")), QStringLiteral("[234]"));
    EXPECT_EQ(Remplacer(3, QStringLiteral("[$$999]")), QStringLiteral("[-----]"));
    // Without a fraction among the decimal variables, the default format.
    VariablesScript[5] = 3;
    EXPECT_EQ(Remplacer(3, QStringLiteral("$$005")), QStringLiteral("    3"));
    EXPECT_FALSE(PO::EstVariableDecimale(26));
    EXPECT_FALSE(PO::EstVariableDecimale(235));
    EXPECT_TRUE(PO::EstVariableDecimale(25));
    EXPECT_TRUE(PO::EstVariableDecimale(236));
}

TEST_F(Substitution, CharacterAndPrinterCodes)
{
    struct Cas {
        int genre;
        const char* texte;
        QString attendu;
    } cas[] = {
        {1, "a^^065b", QStringLiteral("aAb")},
        {1, "^^233t^^233", QStringLiteral("\u00e9t\u00e9")},
        {1, "x^^000y", QStringLiteral("x") + QChar(0) + QStringLiteral("y")},
        {1, "x^^0aby", QStringLiteral("x^^0aby")},
        {1, "x^^999y", QStringLiteral("x^^999y")},
        {2, "a$_22b", QStringLiteral("ab")},
        // The second of two codes in a row is passed over.
        {2, "$_19$_20fin", QStringLiteral("$_20fin")},
        {2, "$_00 reste", QStringLiteral("$_00 reste")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(Remplacer(c.genre, QString::fromUtf8(c.texte)), c.attendu);
    }
}

TEST_F(Substitution, PrinterCodesRememberTheStyleBeforeASmallAside)
{
    ModeAffichage = 2;
    DernierCodePolice = 0;
    Remplacer(2, QStringLiteral("$_22 texte"));
    EXPECT_EQ(DernierCodePolice, 22);
    Remplacer(2, QStringLiteral("$_19 aparte"));
    EXPECT_EQ(DernierCodePolice, 22);
    Remplacer(2, QStringLiteral("$_31 suite"));
    EXPECT_EQ(DernierCodePolice, 22);
    ModeAffichage = 14;
    Remplacer(2, QStringLiteral("$_24"));
    EXPECT_EQ(DernierCodePolice, 22);   // outside printing nothing is recorded
}

TEST_F(Substitution, ChartItemsOfTheCurrentSlot)
{
    SlotCourant = 1;
    VilleSlot[1] = QStringLiteral("Lyon");
    PaysSlot[1] = QStringLiteral("France   ");
    NomSlot[1] = QStringLiteral("Essai");
    PrenomSlot[1] = QStringLiteral("Anne");
    // 30 years and six and a half months after the day of slot 0.
    JourJulienSlot[0] = 0;
    JourJulienSlot[1] = 30 * 365.24219647 + 6.5 * 365.24219647 / 12 - 15;
    struct Cas {
        const char* texte;
        QString attendu;
    } cas[] = {
        {"&&48P", QStringLiteral("[48P] Hors Limites")},
        {"&&11F", QStringLiteral("[11F] Hors Limites")},
        {"&&00P", QStringLiteral("[00P] Hors Limites")},
        {"&&13M", QString()},
        {"&&05X", QStringLiteral("Lyon, France")},
        {"&&01X", QStringLiteral("Essai Anne")},
        {"&&04X", QStringLiteral("30 ans 6 mois")},
        {"&&12X", QStringLiteral("-----")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(Remplacer(4, QString::fromLatin1(c.texte)), c.attendu);
    }
    // Without the command classes (installed by the command layer) no chart is a composite: the
    // composite's ".." is checked where the program's installers run (tests/e2e).
    CommandesNiveaux = {117, 345, 345, 345};
    EXPECT_EQ(Remplacer(4, QStringLiteral("&&01X")), QStringLiteral("Essai Anne"));
    VilleSlot[1].clear();
    PaysSlot[1].clear();
    NomSlot[1].clear();
    PrenomSlot[1].clear();
}

// Slot 0 of a chart drawn in its own window, with the names of the points read from the language
// and a short aspect list; the reference values below are in degrees and hours.
class ElementsCarte : public Substitution {
protected:
    static constexpr double kRad = 3.14159265358979323846 / 180.0;
    void SetUp() override
    {
        Substitution::SetUp();
        m_options = OptInt;
        m_liste = ListeAspects;
        m_nb = NbAspects;
        GestionOptions::InitNomsZodiaque();
        CommandeCarte = 78;
        CommandeFenetre = 78;
        SlotCourant = 0;
        SlotsAspects[0] = SlotsAspects[1] = 0;
    }
    void TearDown() override
    {
        OptInt = m_options;
        ListeAspects = m_liste;
        NbAspects = m_nb;
        CommandeCarte = 254;
        CommandeFenetre = 254;
        SlotsAspects[0] = SlotsAspects[1] = 0;
        SystemeMaisonsSlot[0] = 0;
        Substitution::TearDown();
    }
    static void Aspect(int i, int p1, int s1, int p2, int s2, int code, float valeur)
    {
        AspectTrouve& a = ListeAspects[static_cast<size_t>(i)];
        a.Point1 = static_cast<uint8_t>(p1);
        a.Slot1 = static_cast<uint8_t>(s1);
        a.Point2 = static_cast<uint8_t>(p2);
        a.Slot2 = static_cast<uint8_t>(s2);
        a.Code = static_cast<uint8_t>(code);
        a.Valeur = valeur;
    }

private:
    decltype(OptInt) m_options{};
    decltype(ListeAspects) m_liste{};
    int16_t m_nb = 0;
};

TEST_F(ElementsCarte, AnAspectCodeListsItsAspectsTwoToALine)
{
    // Three conjunctions and a square of slot 0; a conjunction between slots 0 and 1, which the
    // slot 0 of a pair 0 - 0 leaves out.
    Aspect(0, 0, 0, 1, 0, 1, 2.5f);
    Aspect(1, 4, 0, 3, 0, 4, -1.0f);
    Aspect(2, 4, 0, 3, 0, 1, -359.25f);
    Aspect(3, 0, 0, 5, 1, 1, 0.5f);
    Aspect(4, 5, 0, 6, 0, 1, 185.0f);
    NbAspects = 5;
    const QString attendu = QString::fromUtf8("Soleil - Lune (2\u00b030')\tMars - V\u00e9nus (0\u00b045')\\par "
                                              "Jupiter - Saturne (175\u00b000')\\par ");
    EXPECT_EQ(Remplacer(4, QStringLiteral("&&01A")), attendu);
    EXPECT_EQ(CodeAspectTexte, 1);
    EXPECT_EQ(Remplacer(4, QStringLiteral("&&04A")), QString::fromUtf8("Mars - V\u00e9nus (1\u00b000')\\par "));
    EXPECT_EQ(Remplacer(4, QStringLiteral("&&09A")), QString());
    EXPECT_EQ(CodeAspectTexte, 9);
    // Slot 3 lists only the aspects between its own points.
    SlotCourant = 3;
    EXPECT_EQ(Remplacer(4, QStringLiteral("&&01A")), QString());
    // A summary computes the chart's aspects twice (the list then holds each pair twice): each is
    // listed once.
    SlotCourant = 0;
    for (int i = 0; i < 5; ++i) ListeAspects[size_t(5 + i)] = ListeAspects[size_t(i)];
    NbAspects = 10;
    EXPECT_EQ(Remplacer(4, QStringLiteral("&&01A")), attendu);
    EXPECT_EQ(Remplacer(4, QStringLiteral("&&04A")), QString::fromUtf8("Mars - V\u00e9nus (1\u00b000')\\par "));
}

TEST_F(ElementsCarte, SlotMomentItemsAndTheirUnits)
{
    // RAMC 200.25 deg = 13.35 h; sidereal offset -24.1 deg; nutation -17.2" (its main term).
    TempsSideralSlot[0] = 200.25 * kRad;
    AyanamsaSlot[0] = static_cast<float>(-24.1 * kRad);
    NutationSlot[0] = static_cast<float>(-17.2 / 3600.0 * kRad);
    SystemeMaisonsSlot[0] = 0;   // text 1419
    OptInt[38] = 23;             // the certified planetary dominant
    struct Cas {
        const char* texte;
        QString attendu;
    } cas[] = {
        {"&&07X", QString::fromUtf8("13h 21m 00s")},
        {"&&08X", QString::fromUtf8("- 024\u00b0 06' 00\"")},
        {"&&09X", QString::fromUtf8("- 17 \"")},
        {"&&10X", QString::fromUtf8("Placidus")},
        {"&&11X", QString::fromUtf8("Dominante Plan\u00e9taire Certifi\u00e9e")},
        {"&&03F", QString()},   // no strength score is known for the planets
        {"&&12X", QStringLiteral("-----")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(Remplacer(4, QString::fromLatin1(c.texte)), c.attendu);
    }
    TempsSideralSlot[0] = 0;
    AyanamsaSlot[0] = 0;
    NutationSlot[0] = 0;
}

}  // namespace

}  // namespace essai_substitution
