// The ordered list editor: moves by number and by the scroll arrows, deletion and insertion, the
// pivot kept in range, and the document rebuilt from the checked rows in list order.

#include "outils_textes.h"

#include "texts/DocumentTexte.h"
#include "texts/ListeOrdonnee.h"
#include "texts/Abreviations.h"
#include "options/Options.h"

namespace essai_liste_ordonnee {

namespace {

class ListeOrdonneeEssai : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        FamilleTextes = 1;
        GenerationTexteEnCours = false;
        GestionRTF::InitDocument();
        m.RemplirClefs({"A", "B", "C", "D"});
    }
    void TearDown() override
    {
        GestionRTF::EffacerDocument();
        DossiersTextes::TearDown();
    }
    QStringList Clefs() const
    {
        QStringList c;
        for (const auto& l : m.Lignes()) c << l.clef;
        return c;
    }
    ListeOrdonnee::Modele m;
};

TEST_F(ListeOrdonneeEssai, MovingARowShiftsTheOthersAndLeavesTheChecksInPlace)
{
    m.Lignes()[1].cochee = false;   // B unchecked
    m.Choisir(2);
    EXPECT_TRUE(m.Deplacer(4));
    EXPECT_EQ(Clefs(), (QStringList{"A", "C", "D", "B"}));
    EXPECT_EQ(m.Pivot(), 4);
    EXPECT_EQ(m.Place(), QStringLiteral("4"));
    EXPECT_EQ(m.TextePivot(), QStringLiteral("B"));
    // The check marks stay with the places: place 2 (now C) is still unchecked.
    EXPECT_EQ(m.ClefsCochees(), (QStringList{"A", "D", "B"}));
    EXPECT_TRUE(m.Deplacer(2));
    EXPECT_EQ(Clefs(), (QStringList{"A", "B", "C", "D"}));
}

TEST_F(ListeOrdonneeEssai, RefusedMovesCorrectThePlaceAndChangeNothing)
{
    struct Cas {
        int pivot;
        int vers;   // 0 or below, the pivot itself, past the end
        const char* place;
    } cas[] = {{1, 0, "1"}, {1, -3, "1"}, {3, 3, "3"}, {4, 5, "4"}, {2, 9, "4"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.pivot << " to " << c.vers);
        m.Choisir(c.pivot);
        EXPECT_FALSE(m.Deplacer(c.vers));
        EXPECT_EQ(m.Place(), QString::fromLatin1(c.place));
        EXPECT_EQ(Clefs(), (QStringList{"A", "B", "C", "D"}));
    }
    // The arrows at the ends of the list.
    m.Choisir(4);
    EXPECT_FALSE(m.Descendre());
    EXPECT_EQ(m.Place(), QStringLiteral("4"));
    m.Choisir(1);
    EXPECT_FALSE(m.Monter());
    EXPECT_EQ(m.Place(), QStringLiteral("1"));
    EXPECT_TRUE(m.Descendre());
    EXPECT_EQ(Clefs(), (QStringList{"B", "A", "C", "D"}));
    // Before any row is chosen nothing moves.
    ListeOrdonnee::Modele vide;
    vide.RemplirClefs({"A", "B"});
    EXPECT_FALSE(vide.Deplacer(2));
}

TEST_F(ListeOrdonneeEssai, DeletingRowsMovesThePivotBack)
{
    m.Choisir(1);
    m.Supprimer();
    EXPECT_EQ(Clefs(), (QStringList{"B", "C", "D"}));
    EXPECT_EQ(m.Pivot(), 1);
    EXPECT_EQ(m.TextePivot(), QStringLiteral("B"));
    m.Choisir(3);
    m.Supprimer();
    EXPECT_EQ(m.Pivot(), 2);
    EXPECT_EQ(m.TextePivot(), QStringLiteral("C"));

    ListeOrdonnee::Modele seul;
    seul.RemplirClefs({"A"});
    seul.Choisir(1);
    seul.Supprimer();
    EXPECT_TRUE(seul.Lignes().empty());
    EXPECT_EQ(seul.TextePivot(), QStringLiteral("\""));
    EXPECT_EQ(seul.Place(), QStringLiteral("1"));
    EXPECT_FALSE(seul.BoutonsActifs());
}

TEST_F(ListeOrdonneeEssai, InsertingPutsAnEmptyUncheckedRowAtThePivot)
{
    m.Choisir(3);
    m.Inserer();
    EXPECT_EQ(Clefs(), (QStringList{"A", "B", "", "C", "D"}));
    EXPECT_EQ(m.Pivot(), 3);
    EXPECT_FALSE(m.Lignes()[2].cochee);
}

TEST_F(ListeOrdonneeEssai, ClicksBelowTheRowsChooseNothing)
{
    // Rows 20 pixels high from the first: row k's top at (k - 1) x 20 + 3.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.LigneSous(m.YDeLigne(k, 20, 1), 20, 1), k);
    m.Choisir(m.LigneSous(200, 20, 1));
    EXPECT_EQ(m.LigneSous(200, 20, 1), 0);
    EXPECT_FALSE(m.BoutonsActifs());
    m.Choisir(2);
    EXPECT_TRUE(m.BoutonsActifs());
}

TEST_F(ListeOrdonneeEssai, TheDocumentIsRebuiltFromTheCheckedRowsInOrder)
{
    for (const char* c : {"SOL BEL", "TITRE PARAGRAPHE|TI|Le Soleil", "LUN TAU"})
        GestionRTF::AjouterParagraphe(false, 0, QString::fromUtf8(c), FichierTexteCourant, QString());
    ListeOrdonnee::Modele d;
    d.Remplir(QStringLiteral("Natal"), 0, true);
    ASSERT_EQ(d.Lignes().size(), 3u);
    EXPECT_EQ(d.Lignes()[1].texte, QStringLiteral("Le Soleil"));
    EXPECT_EQ(d.Lignes()[1].clef, QStringLiteral("TITRE PARAGRAPHE|TI|Le Soleil"));
    d.Choisir(3);
    d.Deplacer(1);
    d.Lignes()[2].cochee = false;
    EXPECT_EQ(d.AppliquerAuDocument(), 2);
    EXPECT_EQ(DocumentTexte.NbClefs[0], 2);
    EXPECT_EQ(DocumentTexte.Clefs[0][1], QStringLiteral("LUN TAU"));
    EXPECT_EQ(DocumentTexte.Clefs[0][2], QStringLiteral("SOL BEL"));
    // Every row unchecked: no key.
    for (auto& l : d.Lignes()) l.cochee = false;
    EXPECT_EQ(d.AppliquerAuDocument(), 0);
    EXPECT_EQ(DocumentTexte.NbClefs[0], 0);
}


// The Uranian modules' keys are listed by their points' two-letter codes and marks; the other
// families show the key itself. The codes are those of the French texts (SOL, LUN, MER ... NLN the
// north node), read by the point codes of the chosen text language ("NO" for the node in English).
TEST_F(ListeOrdonneeEssai, UranianKeysAreListedByTheirPointsCodes)
{
    const int16_t choisie = LangueTextesChoisie;
    const auto niveaux = CommandesNiveaux;
    CommandesNiveaux = {345, 345, 345, 345};
    OptInt[213] = 0;
    GestionShowTextes::InitAbreviations(1, true);
    struct Cas {
        int16_t famille;
        int16_t langueChoisie;
        const char* clef;
        const char* ligne;
    } cas[] = {
        {3, 0, "MER JUP PLU", "ME JU PL"},
        {3, 0, "SOL LUN ASC ", "SO LU AS "},
        {3, 0, "NLN SOL", "NL SO"},
        {3, 2, "NLN SOL", "NO SO"},
        {3, 0, "XYZ QQQ", "XYZ QQQ"},        // no point named: the key itself
        {3, 0, "SOL\u00b0MAR^", "SOMA"},    // the marks of empty chart levels add nothing
        {1, 0, "MER JUP PLU", "MER JUP PLU"},
        {5, 0, "MER JUP PLU", "MER JUP PLU"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.clef);
        FamilleTextes = c.famille;
        LangueTextesChoisie = c.langueChoisie;
        m.RemplirClefs({QString::fromUtf8(c.clef)});
        ASSERT_EQ(m.Lignes().size(), 1u);
        EXPECT_EQ(m.Lignes()[0].texte, QString::fromUtf8(c.ligne));
        EXPECT_EQ(m.Lignes()[0].clef, QString::fromUtf8(c.clef));
    }
    LangueTextesChoisie = choisie;
    CommandesNiveaux = niveaux;
    FamilleTextes = 1;
}

}  // namespace

}  // namespace essai_liste_ordonnee
