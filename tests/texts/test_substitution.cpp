// Variable codes in texts: characters, printer codes, script variables, chart items.

#include "outils_textes.h"

#include "core/CartesSlots.h"
#include "texts/Substitution.h"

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
    // A composite chart has no date, place or age of its own.
    CommandesNiveaux = {117, 345, 345, 345};
    EXPECT_EQ(Remplacer(4, QStringLiteral("&&05X")), QStringLiteral(".."));
    EXPECT_EQ(Remplacer(4, QStringLiteral("&&01X")), QStringLiteral("Essai Anne"));
    VilleSlot[1].clear();
    PaysSlot[1].clear();
    NomSlot[1].clear();
    PrenomSlot[1].clear();
}

}  // namespace
