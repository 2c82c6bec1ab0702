// Single-text access: keys from typed codes and picked points, the texts of keys with their
// titles, and the word search through a module.

#include "outils_textes.h"

#include "core/SortieTableau.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "texts/ModulesTexte.h"

#include <QDir>
#include <QFile>
#include "options/Options.h"
#include "texts/AccesTexte.h"
#include "texts/Abreviations.h"
#include "texts/Rtf.h"

namespace essai_acces_texte {

namespace {

// QStrings compared as UTF-8 so that a failure prints the texts.
#define EXPECT_TEXTE(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

// A small Uranian module in French: keys of point codes, a title layout, a comment, and a note
// after its "§" mark in the first paragraph.
const QString kModule = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\n"
    "_COMMENTAIRE\n"
    "Notes de travail sur l'amour.\\par\n"
    "_TITRE PARAGRAPHE    \n"
    "\\b |TI\\b0 \\par\n"
    "_SOL JUP PO.         \n"
    "Le Soleil et Jupiter sur Pos\\'e9idon : une id\\'e9e claire porte loin.\\par\n"
    "\\'a7 Note : travail.\\par\n"
    "_SOL JUP             \n"
    "Le Soleil avec Jupiter : la confiance et le travail bien fait.\\par\n"
    "_LUN MAR             \n"
    "La Lune avec Mars : l'humeur prompte, le Travail en rafales.\\par\n"
    "_END\n"
    "}\n");

class AccesTexteModule : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        FamilleTextes = 5;
        OptInt[213] = 0;
        GestionShowTextes::InitAbreviations(1, true);
        LangueTextesChoisie = 1;
        module = Ecrire(DossierProgramme + QStringLiteral("HlvTxtFR.rtf"), kModule);
    }
    void TearDown() override
    {
        LangueTextesChoisie = 0;
        DossiersTextes::TearDown();
    }
    QString module;
};

TEST_F(AccesTexteModule, TypedCodesBecomeKeysOfTheTextLanguage)
{
    struct Cas {
        const char* code;
        const char* clef;
    } cas[] = {
        {"SO.JU.", "SOL JUP"},
        {" LU.MA ", "LUN MAR"},   // blanks around, no final "."
        {"SO.UR.NE.", "SOL URA NEP"},
        {"so.ju.", "so.ju."},     // codes are compared as typed
        {"", "."},                // an empty code is the lone "." it is given
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        EXPECT_TEXTE(AccesTexte::ClefDepuisCode(QString::fromLatin1(c.code)), QLatin1String(c.clef));
    }
    EXPECT_EQ(AccesTexte::IndexDePointTexte(QStringLiteral("JUP")), 5);
    EXPECT_EQ(AccesTexte::IndexDePointTexte(QStringLiteral("XYZ")), -1);
    EXPECT_EQ(AccesTexte::IndexDePointTexte(QString()), -1);
}

TEST_F(AccesTexteModule, PointsArePickedInListOrderColumnByColumn)
{
    const std::vector<int16_t> points{-1, 17, 0, 1, 5};
    struct Cas {
        const char* nom;
        int r1, r2, r3;
        const char* libelle;
        const char* clef;
        bool accessible;
        std::vector<bool> actifs2, actifs3;
    } cas[] = {
        {"nothing", 0, 0, 0, "   .   .   ", "", false, {true, false, false, false, false},
         {true, false, false, false, false}},
        {"the Sun", 2, 0, 0, "SO.   .   ", "SOL", true, {true, false, false, true, true},
         {true, false, false, false, false}},
        {"Sun and Moon", 2, 3, 0, "SO.LU.   ", "SOL LUN", true, {true, false, false, true, true},
         {true, false, false, false, true}},
        // Jupiter put in column 1 after the Moon was chosen in column 2: the Moon stays chosen
        // (its row disabled) and in the key.
        {"later first point", 4, 3, 0, "JU.LU.   ", "JUP LUN", true, {true, false, false, false, false},
         {true, false, false, false, false}},
        {"three points", 1, 2, 4, "VP.SO.JU", "VPT SOL JUP", true, {true, false, true, true, true},
         {true, false, false, true, true}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const AccesTexte::EtatSelection e = AccesTexte::EvaluerSelection(points, c.r1, c.r2, c.r3);
        EXPECT_TEXTE(e.libelle, QLatin1String(c.libelle));
        EXPECT_TEXTE(e.clef, QLatin1String(c.clef));
        EXPECT_EQ(e.accessible, c.accessible);
        EXPECT_EQ(e.actifs2, c.actifs2);
        EXPECT_EQ(e.actifs3, c.actifs3);
    }
    EXPECT_TEXTE(AccesTexte::CodeExemple(points), QStringLiteral("SO.JU."));
}

TEST_F(AccesTexteModule, TextsOfKeysComeWithTheirTitlesUpToTheFirstMark)
{
    auto plain = [](const QString& rtf) { return GestionRTF::RtfVersTextePlain(rtf); };
    // Two keys: the first paragraph's note after "§" ends the whole text.
    EXPECT_TEXTE(plain(AccesTexte::ComposerTextesParClefs(module, QStringLiteral("SOL JUP PO.|LUN MAR"),
                                                       QStringLiteral("Premier|Second"))),
              QStringLiteral("Premier\nLe Soleil et Jupiter sur Pos\u00e9idon : une id\u00e9e claire porte loin.\n\n"));
    // A three-code key without text falls back on its first two codes.
    // (The closing of the paragraphs and of the text each end a paragraph.)
    EXPECT_TEXTE(plain(AccesTexte::ComposerTextesParClefs(module, QStringLiteral("SOL JUP NEP"), QStringLiteral("T"))),
              QStringLiteral("T\nLe Soleil avec Jupiter : la confiance et le travail bien fait.\n\n\n"));
    // Two keys in order, each under its title.
    EXPECT_TEXTE(plain(AccesTexte::ComposerTextesParClefs(module, QStringLiteral("LUN MAR|SOL JUP"),
                                                       QStringLiteral("A|B"))),
              QStringLiteral("A\nLa Lune avec Mars : l'humeur prompte, le Travail en rafales.\n"
                             "B\nLe Soleil avec Jupiter : la confiance et le travail bien fait.\n\n\n"));
    // No key: text 4585.
    EXPECT_TEXTE(plain(AccesTexte::ComposerTextesParClefs(module, QStringLiteral(" "), QString())).trimmed(),
              QStringLiteral("Aucun texte pour cette Clef"));
}

TEST_F(AccesTexteModule, TheSearchGivesOneRowPerWordFoundAndSkipsTheCommentAndTheNotes)
{
    const std::vector<AccesTexte::LigneRecherche> l =
        AccesTexte::ChercherDansModule(module, QStringLiteral("travail|confiance||"));
    ASSERT_EQ(l.size(), 3u);
    // "travail" after the "§" of the first paragraph and in the comment is not found.
    EXPECT_EQ(l[0].numero, 1);
    EXPECT_TEXTE(l[0].clef, QStringLiteral("SOL JUP             "));
    EXPECT_TEXTE(l[0].codes, QStringLiteral("SO.JU"));
    EXPECT_TEXTE(l[0].extrait,
                 QStringLiteral("Le Soleil avec Jupiter : la confiance et le [travail] bien fait.\u00b6\u00b6"));
    EXPECT_EQ(l[1].numero, 2);
    EXPECT_TEXTE(l[1].extrait,
                 QStringLiteral("Le Soleil avec Jupiter : la [confiance] et le travail bien fait.\u00b6\u00b6"));
    EXPECT_TEXTE(l[2].clef.trimmed(), QStringLiteral("LUN MAR"));
    EXPECT_TEXTE(l[2].codes, QStringLiteral("LU.MA"));
    // The word as typed replaces the match, whatever its case in the text.
    EXPECT_TEXTE(l[2].extrait,
                 QStringLiteral("La Lune avec Mars : l'humeur prompte, le [travail] en rafales.\u00b6\u00b6"));
    EXPECT_TRUE(AccesTexte::ChercherDansModule(module, QStringLiteral("amour")).empty());
}

TEST_F(AccesTexteModule, TheSearchWritesItsRowsAsATable)
{
    LangueTextes = 1;
    GestionGrille::Memoire() = TableauMemoire{};
    AccesTexte::RechercherTextes(QStringLiteral("   "));
    EXPECT_TRUE(GestionGrille::Memoire().lignes.empty());   // a blank search does nothing
    AccesTexte::RechercherTextes(QStringLiteral("humeur"));
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), 2u);
    EXPECT_TEXTE(t.Texte(0, 0), QStringLiteral("N\u00b0"));
    EXPECT_TEXTE(t.Texte(0, 1), QStringLiteral("Velmor Code"));
    EXPECT_TEXTE(t.Texte(0, 2), QStringLiteral("MiPoints"));
    EXPECT_TEXTE(t.Texte(0, 3), QStringLiteral("Texte"));
    EXPECT_TEXTE(t.Texte(1, 0), QStringLiteral("1"));
    EXPECT_TEXTE(t.Texte(1, 2), QStringLiteral("LU.MA"));
    EXPECT_TEXTE(t.Texte(1, 3),
                 QStringLiteral("La Lune avec Mars : l'[humeur] prompte, le Travail en rafales.\u00b6\u00b6"));
}

// The search runs under the busy window named after the search button ("...") with the part of
// the module read as its label (0% at its start), shown once the module's index is ready (the index
// has a busy window of its own), and closed when the rows are written.
TEST_F(AccesTexteModule, TheSearchRunsUnderTheBusyWindowOfItsButton)
{
    LangueTextes = 1;
    QStringList vues;
    int fermees = 0;
    const auto afficher = ServicesDialogues.AfficherAttente;
    const auto fermer = ServicesDialogues.FermerAttente;
    ServicesDialogues.AfficherAttente = [&vues](const QString& l, const QString& t, double) { vues << l + u'|' + t; };
    ServicesDialogues.FermerAttente = [&fermees] { ++fermees; };
    QFile::remove(GestionShowTextes::PreparerIndexModule(module));
    GestionGrille::Memoire() = TableauMemoire{};
    AccesTexte::RechercherTextes(QStringLiteral("humeur"), QStringLiteral("Acc\u00e9der au texte..."));
    ServicesDialogues.AfficherAttente = afficher;
    ServicesDialogues.FermerAttente = fermer;
    ASSERT_FALSE(vues.isEmpty());
    EXPECT_TEXTE(vues.back(), QStringLiteral("Acc\u00e9der au texte...|0%"));
    EXPECT_GE(fermees, 1);
    EXPECT_EQ(GestionGrille::Memoire().lignes.size(), 2u);
}

TEST(ExtraitTexte, TheExcerptStartsFiftyCharactersBeforeTheWordAtABlank)
{
    // Expected values worked by hand from the rule (start 50 before the first "[", back to a
    // blank; cut at the first blank from the 80th character on).
    QString longue;
    for (int i = 0; i < 20; ++i) longue += QStringLiteral("w%1 ").arg(i, 2, 10, QLatin1Char('0'));
    longue += QStringLiteral("Cible et la suite du texte qui continue encore longtemps apres le mot.");
    EXPECT_TEXTE(AccesTexte::Extrait(longue, QStringLiteral("cible")),
              QStringLiteral(" w07 w08 w09 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19 [cible] et la suite du texte"));
    EXPECT_TEXTE(AccesTexte::Extrait(QStringLiteral("Court texte avec cible.\n"), QStringLiteral("CIBLE")),
              QStringLiteral("Court texte avec [CIBLE].\u00b6"));
}

TEST_F(AccesTexteModule, TheLexiconOfTheTextLanguage)
{
    LangueTextes = 2;
    EXPECT_TEXTE(AccesTexte::NomFichierLexique(), QStringLiteral("HlvLexUS.txt"));
    LangueTextes = 0;
    EXPECT_TEXTE(AccesTexte::NomFichierLexique(), QStringLiteral("HlvLexXX.txt"));
    LangueTextes = 1;
    EXPECT_TRUE(AccesTexte::Synonymes().isEmpty());
    Ecrire(DossierProgramme + QStringLiteral("HlvLexFR.txt"),
           QStringLiteral("' synonymes\ntravail|emploi\n\n amour \n"));
    EXPECT_EQ(AccesTexte::Synonymes(), (QStringList{QStringLiteral("travail|emploi"), QStringLiteral("amour")}));
}

}  // namespace

}  // namespace essai_acces_texte
