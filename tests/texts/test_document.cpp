// The interpretation document: sections, limits, overflow mark, duplicates, titles.

#include "outils_textes.h"

#include "core/Messages.h"
#include "texts/DocumentTexte.h"

namespace essai_document {

namespace {

// Exercises the in-memory document that GestionRTF fills and that the tests read back through the
// global DocumentTexte. Keys and sources lie in parallel arrays per section, numbered from 1, with
// NbClefs holding the index of the last entry. FamilleTextes has to be set before InitDocument,
// because the family decides how many sections there are and how many entries each one holds.
// Document, family and generation flag are globals shared by the tests, so each test sets up its
// own document and TearDown erases it.
class Document : public DossiersTextes {
protected:
    void TearDown() override
    {
        GestionRTF::EffacerDocument();
        // InitDocument leaves the document as it is while this flag is true, so a flag left set
        // would keep the next test from starting with an empty document.
        GenerationTexteEnCours = false;
        DossiersTextes::TearDown();
    }
};

TEST_F(Document, LimitsAndOverflowMarkByFamily)
{
    // For each family: the number of sections and the index of the last entry a section accepts.
    // Family 0 has 11 sections of 25 entries, the others one long section.
    struct Cas {
        int16_t famille;
        size_t sections;
        int16_t derniere;
    } cas[] = {{0, 11, 25}, {1, 1, 1000}, {2, 1, 1000}, {3, 1, 1000}, {4, 1, 1500}, {5, 1, 1000}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.famille);
        FamilleTextes = c.famille;
        GestionRTF::InitDocument();
        ASSERT_EQ(DocumentTexte.NbClefs.size(), c.sections);
        // The last section is filled, for instance number 10 for family 0, which also shows that
        // the highest section number is accepted.
        const int16_t section = static_cast<int16_t>(c.sections - 1);
        for (int i = 1; i <= c.derniere; ++i)
            EXPECT_FALSE(
                GestionRTF::AjouterParagraphe(false, section, QStringLiteral("K%1").arg(i), QString(), QString()));
        EXPECT_EQ(DocumentTexte.NbClefs[section], c.derniere);
        EXPECT_EQ(DocumentTexte.Clefs[section][c.derniere], QStringLiteral("K%1").arg(c.derniere));
        // One more: the last entry becomes the overflow mark, the count stays.
        EXPECT_FALSE(
            GestionRTF::AjouterParagraphe(false, section, QStringLiteral("AUTRE"), QString(), QStringLiteral("x")));
        EXPECT_EQ(DocumentTexte.NbClefs[section], c.derniere);
        EXPECT_EQ(DocumentTexte.Clefs[section][c.derniere], QStringLiteral("End from program, Max=%1").arg(c.derniere));
        // The source "x" of the refused entry is not kept beside the mark.
        EXPECT_EQ(DocumentTexte.Sources[section][c.derniere], QString());
        // Only the last entry is given up: for family 0, K24 stays and K25 is replaced by the
        // mark.
        EXPECT_EQ(DocumentTexte.Clefs[section][c.derniere - 1], QStringLiteral("K%1").arg(c.derniere - 1));
    }
}

TEST_F(Document, DuplicateTestComparesTheStoredKeyCutAtItsBar)
{
    FamilleTextes = 1;
    GestionRTF::InitDocument();
    EXPECT_FALSE(GestionRTF::AjouterParagraphe(true, 0, QStringLiteral("SOL BEL|NOM|Anne"), QString(), QString()));
    // K is refused: the section holds K followed by a pair.
    EXPECT_TRUE(GestionRTF::AjouterParagraphe(true, 0, QStringLiteral("SOL BEL"), QString(), QString()));
    // The same longer key is accepted: the new key is compared whole.
    EXPECT_FALSE(GestionRTF::AjouterParagraphe(true, 0, QStringLiteral("SOL BEL|NOM|Anne"), QString(), QString()));
    // Two of the three calls added an entry; the refused one left no gap.
    EXPECT_EQ(DocumentTexte.NbClefs[0], 2);
    // Both entries match once cut at the bar, and the first index is returned. Zero means not
    // found, which is possible because entries count from 1; the search is case-sensitive.
    EXPECT_EQ(GestionRTF::IndexParagraphe(0, QStringLiteral("SOL BEL")), 1);
    EXPECT_EQ(GestionRTF::IndexParagraphe(0, QStringLiteral("sol bel")), 0);
}

TEST_F(Document, TitlesSpacingAndFamilyTitleWords)
{
    FamilleTextes = 1;
    CommandePrecedente = 329;
    GestionRTF::InitDocument();
    GestionRTF::AjouterTitreParagraphe(0, QStringLiteral("Le Soleil"), QString());
    GestionRTF::AjouterTitreParagraphe(0, QStringLiteral("Le Soleil"), QString());
    // Each title adds two entries, a spacer and then the title. A repeated title is not refused,
    // so two equal calls fill indexes 1 to 4.
    ASSERT_EQ(DocumentTexte.NbClefs[0], 4);
    EXPECT_EQ(DocumentTexte.Clefs[0][1], QStringLiteral("ESPACEPARAGRAPHE"));
    EXPECT_EQ(DocumentTexte.Clefs[0][2], QStringLiteral("TITRE PARAGRAPHE|TI|Le Soleil"));
    EXPECT_EQ(DocumentTexte.Sources[0][2], QStringLiteral("TITRE PARAGRAPHE"));
    EXPECT_EQ(DocumentTexte.Clefs[0][4], QStringLiteral("TITRE PARAGRAPHE|TI|Le Soleil"));
    // The title word follows the family at the time of the call, with no new InitDocument.
    FamilleTextes = 6;
    EXPECT_EQ(GestionRTF::MotTitre(), QStringLiteral("PRV TITRE PARAGRAPHE"));
}

TEST_F(Document, EraseDuplicatesBlanksLaterRepeatsInPlace)
{
    FamilleTextes = 2;
    GestionRTF::InitDocument();
    for (const char* k : {"A", "B", "A", "A"})
        GestionRTF::AjouterParagraphe(false, 0, QString::fromLatin1(k), QString(), QStringLiteral("l"));
    // The first "A" at index 1 stays. Those at 3 and 4 lose key and source but keep their places,
    // so the count and the other indexes do not move.
    GestionRTF::EffacerDoublons(0);
    EXPECT_EQ(DocumentTexte.NbClefs[0], 4);
    // Index 0 is the unused place before the first entry, hence the leading empty string.
    const QStringList attendu = {QString(), QStringLiteral("A"), QStringLiteral("B"), QString(), QString()};
    EXPECT_EQ(DocumentTexte.Clefs[0].mid(0, 5), attendu);
    EXPECT_EQ(DocumentTexte.Sources[0][3], QString());
}

TEST_F(Document, InitDuringAGenerationKeepsTheDocument)
{
    FamilleTextes = 2;
    GestionRTF::InitDocument();
    GestionRTF::AjouterParagraphe(false, 0, QStringLiteral("A"), QString(), QString());
    // The image is placed by hand to show that the second InitDocument spares the images as well
    // as the keys.
    DocumentTexte.Images[0] = QStringLiteral("|IMG1");
    DocumentTexte.NbImages = 1;
    GenerationTexteEnCours = true;
    GestionRTF::InitDocument();
    EXPECT_EQ(DocumentTexte.NbClefs[0], 1);
    EXPECT_EQ(DocumentTexte.NbImages, 1);
    GenerationTexteEnCours = false;
    GestionRTF::InitDocument();
    EXPECT_EQ(DocumentTexte.NbClefs[0], 0);
    EXPECT_EQ(DocumentTexte.Images.size(), 6);
}

TEST_F(Document, AKeyForAnotherModuleIsAddedWithAWarningUnlessExempt)
{
    FamilleTextes = 2;
    GestionRTF::InitDocument();
    FichierTexteCourant = QStringLiteral("/m/Natal1FR.rtf");
    // The recorder has to exist before the entries are added, since it collects the messages they
    // raise.
    Messages::Enregistreur messages;
    GestionRTF::AjouterParagraphe(false, 0, QStringLiteral("SOL BEL"), QStringLiteral("/m/Autre.rtf"), QString());
    GestionRTF::AjouterParagraphe(false, 0, QStringLiteral("\u00A4SOL BEL"), QStringLiteral("/m/Autre.rtf"), QString());
    ASSERT_EQ(messages.textes.size(), 1);
    // The message names the current module first, then the one the key was given for.
    EXPECT_EQ(messages.textes[0], QStringLiteral("/m/Natal1FR.rtf\r\n/m/Autre.rtf"));
    EXPECT_EQ(DocumentTexte.NbClefs[0], 2);
}

TEST_F(Document, AddingOutsideTheDocumentAddsNothing)
{
    GestionRTF::EffacerDocument();
    // False is also what a successful addition returns, since true reports a duplicate, so the
    // count further down is what proves that nothing was stored.
    EXPECT_FALSE(GestionRTF::AjouterParagraphe(false, 0, QStringLiteral("A"), QString(), QString()));
    FamilleTextes = 2;
    GestionRTF::InitDocument();
    // Family 2 has section 0 alone, so section 3 is out of range.
    EXPECT_FALSE(GestionRTF::AjouterParagraphe(false, 3, QStringLiteral("A"), QString(), QString()));
    EXPECT_EQ(DocumentTexte.NbClefs[0], 0);
}

}  // namespace

}  // namespace essai_document
