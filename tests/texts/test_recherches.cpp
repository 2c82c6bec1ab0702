// Keyword search in a shown text, keyword paragraphs, the module catalogue and list.

#include "outils_textes.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/SortieTableau.h"
#include "texts/RecherchesModules.h"

#include <QFile>

namespace essai_recherches {

namespace {

using GestionTextes::RapportMotsClefs;

class Recherches : public DossiersTextes {};

TEST_F(Recherches, KeywordCountsSubtractLongerKeywordsAndRespectSeparators)
{
    const QString texte = QStringLiteral(
        "Un amour propre, un amour propre et (amour propre). Amour ; amour !\r\nHaine? Vraiment l'amour.");
    struct Cas {
        QStringList champs;
        QString rapport;
    } cas[] = {
        // "amour" counts 5 (three inside "amour propre", "Amour ;", "amour !", and not "l'amour",
        // whose apostrophe is no separator) less the 3 of "amour propre".
        {{QStringLiteral("amour"), QStringLiteral("amour propre")},
         QStringLiteral("\r\namour propre : 3\r\namour : 2")},
        // Before "_ON" the words are counted (and subtracted) but not reported.
        {{QStringLiteral("amour propre"), QStringLiteral("_ON"), QStringLiteral("amour"), QStringLiteral("haine")},
         QStringLiteral("\r\namour : 2\r\nhaine : 1")},
        // A group reports its words together; comments are skipped.
        {{QStringLiteral("'commentaire"), QStringLiteral("_note"), QStringLiteral("haine,vraiment")},
         QStringLiteral("\r\nhaine, vraiment : 2")},
        {{QStringLiteral("jalousie")}, QStringLiteral("Aucun mot-clef trouv\u00e9")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champs.join(u'/').toStdString());
        EXPECT_EQ(RapportMotsClefs(texte, c.champs), c.rapport);
    }
    // A keyword at the very start and at the very end counts.
    EXPECT_EQ(RapportMotsClefs(QStringLiteral("amour et amour"), {QStringLiteral("amour")}),
              QStringLiteral("\r\namour : 2"));
    // The text window ends its paragraphs with a bare LF: a word before or after one counts.
    EXPECT_EQ(RapportMotsClefs(QStringLiteral("amour\namour\r\namour\rhaine"), {QStringLiteral("amour,haine")}),
              QStringLiteral("\r\namour, haine : 4"));
}

TEST_F(Recherches, SeparatorsAndKeywordFileFields)
{
    QString avant;
    EXPECT_TRUE(GestionTextes::EstEntreSeparateurs(avant, QString()));
    EXPECT_EQ(avant, QStringLiteral(" "));
    QString apostrophe = QStringLiteral("'");
    EXPECT_FALSE(GestionTextes::EstEntreSeparateurs(apostrophe, QStringLiteral(" ")));
    QString parenthese = QStringLiteral("(");
    EXPECT_TRUE(GestionTextes::EstEntreSeparateurs(parenthese, QStringLiteral(")")));
    EXPECT_FALSE(GestionTextes::EstEntreSeparateurs(parenthese, QStringLiteral("s")));
    EXPECT_EQ(GestionTextes::ChampsMotsClefs(QStringLiteral("a,\"b,c\",_ON\r\nd")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b,c"), QStringLiteral("_ON"), QStringLiteral("d")}));
}

TEST_F(Recherches, TheReportIsAppendedWithItsHeading)
{
    Ecrire(DossierProgramme + QStringLiteral("MotsFR.dat"), QStringLiteral("'mots du test\nsoleil,\"lune,lunaire\"\n"));
    EXPECT_EQ(GestionTextes::ChercherMotsClefs(QStringLiteral("Le soleil et la lune."), 1).toStdString(),
              QStringLiteral("Le soleil et la lune.\r\n\r\nMots-Clefs :\r\n\r\nsoleil : 1\r\nlune, lunaire : 1")
                  .toStdString());
    EXPECT_EQ(GestionTextes::ChercherMotsClefs(QStringLiteral("Rien."), 2),
              QStringLiteral("Rien.\r\n\r\nMots-Clefs :\r\nAucun mot-clef trouv\u00e9"));
}

TEST_F(Recherches, KeywordParagraphsOfAGeneratedText)
{
    EXPECT_EQ(GestionTextes::MotsDeClefs(QStringLiteral(",amour,,+haine,-amour.")),
              (QStringList{QStringLiteral("amour"), QStringLiteral("haine")}));
    const QString module = Ecrire(DossierProgramme + QStringLiteral("MotsTxtFR.rtf"),
                                  QStringLiteral("{\\rtf1\n_COMMENTAIRE\n_MOT INTRO\nDebut.\\par\n_MOT AMOUR\nA.\\par\n"
                                                 "_MOT HAINE\nH.\\par\n_MOT FINAL\nFin.\\par\n_END\n}\n"));
    const QString index = GestionShowTextes::PreparerIndexModule(QStringLiteral("MotsTxtFR"));
    EXPECT_EQ(GestionTextes::EcrireMotsClefs(module, index, QStringLiteral(",amour,,+haine,-amour.")),
              QStringLiteral("Debut.\\par\r\n\r\nA.\\par\r\n\r\nH.\\par\r\n\r\nFin.\\par\r\n\r\n"));
    EXPECT_EQ(GestionTextes::EcrireMotsClefs(module, index, QStringLiteral(" , . ")), QString());
}

TEST_F(Recherches, ModuleListShowsThePresentModules)
{
    LangueTextes = 1;
    Ecrire(DossierProgramme + QStringLiteral("NatalVelmorFR.rtf"), QStringLiteral("{\\rtf1\n_COMMENTAIRE\n_END\n}\n"));
    Ecrire(DossierProgramme + QStringLiteral("RS1FR.tyy"), QStringLiteral("{\\rtf1\n_COMMENTAIRE\n_END\n}\n"));
    Ecrire(DossierDocuments + QStringLiteral("Velmor_Rtf/Mono_Leo.rtf"), QStringLiteral("{\\rtf1\n}\n"));
    int16_t commande = 0;
    EXPECT_EQ(GestionTextes::FichierRtfModule(9, commande),
              QStringLiteral("Interpr\u00e9tation de la R\u00e9volution Solaire (Mon interpr\u00e9tation)"));
    EXPECT_EQ(commande, 83);
    EXPECT_EQ(FichierTexteCourant, DossierProgramme + QStringLiteral("RS1FR.tyy"));
    // The dominants module of the Vintor method is captioned with its author's full name (the
    // dominants methods' table: method 18, Bertrand Vintor).
    EXPECT_EQ(GestionTextes::FichierRtfModule(15, commande),
              QStringLiteral("Interpr\u00e9tation Dominantes Suivant Bertrand Vintor"));
    GestionGrille::Memoire() = TableauMemoire{};
    GestionTextes::ListerModulesTexte();
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), 3u);   // the heading and two modules; the .tyy module is left out
    EXPECT_EQ(t.Texte(0, 0), QStringLiteral("Interpr\u00e9tation"));
    EXPECT_EQ(t.Texte(0, 1), QStringLiteral("Fichier"));
    EXPECT_EQ(t.Texte(1, 0), QStringLiteral("Interpr\u00e9tation du Th\u00e8me Natal (Interpr\u00e9tation Velmor)"));
    EXPECT_EQ(t.Texte(1, 1), DossierProgramme + QStringLiteral("NatalVelmorFR.rtf"));
    EXPECT_EQ(t.Texte(1, 2), QStringLiteral("78"));
    EXPECT_EQ(t.Texte(2, 0), QStringLiteral("Monom\u00e8res Alan Leo"));
    EXPECT_EQ(GestionTextes::TypeTexteCommande(557, 55, false), 78);
    EXPECT_EQ(GestionTextes::TypeTexteCommande(557, 55, true), 55);
    EXPECT_EQ(GestionTextes::TypeTexteCommande(443, 0, false), 83);
}

TEST_F(Recherches, TheKeysOfAModuleAreListedWithoutItsCommentAndEnd)
{
    LangueTextes = 1;
    const QString module = Ecrire(DossierProgramme + QStringLiteral("CleFR.rtf"),
                                  QStringLiteral("{\\rtf1\n_COMMENTAIRE\nnotes\n_SOL BEL\nUn texte.\\par\n"
                                                 "_LUN M05\nUn autre.\\par\n_ENDROIT\nx\\par\n_END\n}\n"));
    CommandesNiveaux = {345, 345, 345, 345};
    GestionGrille::Memoire() = TableauMemoire{};
    GestionTextes::ListerClefsModule(module, 421);
    const TableauMemoire& t = GestionGrille::Memoire();
    // "_ENDROIT" starts with the end mark's word: left out like the end itself.
    ASSERT_EQ(t.lignes.size(), 3u);
    EXPECT_EQ(t.Texte(0, 0), QStringLiteral("Titre"));
    EXPECT_EQ(t.Texte(0, 1), QStringLiteral("Balise"));
    EXPECT_EQ(t.Texte(1, 0), QStringLiteral("SOL BEL"));
    EXPECT_EQ(t.Texte(1, 1), QStringLiteral("_SOL BEL"));
    EXPECT_EQ(t.Texte(2, 0), QStringLiteral("LUN M05"));
    EXPECT_EQ(t.Texte(2, 1), QStringLiteral("_LUN M05"));
    EXPECT_EQ(CommandesNiveaux[0], 78);
    EXPECT_EQ(CommandesNiveaux[2], 421);
    // The columns of the module list (codes 14, 14 and 0): the caption and the key right-aligned
    // like the module list's, the third column blank.
    EXPECT_EQ(t.colonnes, (std::vector<int16_t>{14, 14, 0}));
    ASSERT_GE(AlignementsColonnesTableau.size(), 2u);
    EXPECT_EQ(AlignementsColonnesTableau[0], 1);
    EXPECT_EQ(AlignementsColonnesTableau[1], 1);
    // A scrambled module has no index: the table holds its header only.
    const QString brouille = Ecrire(DossierProgramme + QStringLiteral("BrouFR.ryy"), QStringLiteral("q#Zk_w\n"));
    GestionGrille::Memoire() = TableauMemoire{};
    GestionTextes::ListerClefsModule(brouille, 421);
    EXPECT_EQ(GestionGrille::Memoire().lignes.size(), 1u);
    CommandesNiveaux = {345, 345, 345, 345};
}

TEST_F(Recherches, OpeningAListedModuleEditsTheUsersCopyNeverTheProgramsFile)
{
    LangueTextes = 1;
    const QByteArray contenu = "{\\rtf1\r\n_COMMENTAIRE\r\n_SOL BEL\r\nLe texte livr\\'e9.\\par\r\n_END\r\n}\r\n";
    const QString livre = DossierProgramme + QStringLiteral("NatalVelmorFR.rtf");
    {
        QFile f(livre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    const QString copie = DossierDocuments + QStringLiteral("Velmor_Rtf/NatalVelmorFR.rtf");
    QFile::remove(copie);
    CodeDemarrage = 0;
    // The heading row names no file: nothing is opened.
    EXPECT_EQ(GestionTextes::OuvrirLigneListeModules(QStringLiteral("Fichier"), QString()), QString());
    // The row of the shipped module: a copy is made in Velmor_Rtf and that copy is the file opened.
    EXPECT_EQ(GestionTextes::OuvrirLigneListeModules(livre, QStringLiteral("78")), copie);
    QFile c(copie);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), contenu);
    c.close();
    // The copy is now the module the texts read, and the list shows it; the user's edits are kept
    // when it is opened again.
    EXPECT_EQ(GestionShowTextes::TrouverFichierModule(QStringLiteral("NatalVelmorFR")), copie);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly | QIODevice::Append));
    c.write("edit");
    c.close();
    EXPECT_EQ(GestionTextes::OuvrirLigneListeModules(copie, QStringLiteral("78")), copie);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_TRUE(c.readAll().endsWith("edit"));
    c.close();
    // Under start code 250 the row lists the module's keys instead (table 540) and opens nothing.
    CodeDemarrage = 250;
    GestionGrille::Memoire() = TableauMemoire{};
    EXPECT_EQ(GestionTextes::OuvrirLigneListeModules(copie, QStringLiteral("78")), QString());
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), 2u);
    EXPECT_EQ(t.Texte(1, 1), QStringLiteral("_SOL BEL"));
    EXPECT_EQ(CommandeCarte, 540);
    EXPECT_EQ(t.titre, copie) << "the key list names its module";
    // A key row of that list opens the user's copy under this start code only.
    EXPECT_EQ(GestionTextes::OuvrirLigneListeClefs(livre), copie);
    CodeDemarrage = 0;
    EXPECT_EQ(GestionTextes::OuvrirLigneListeClefs(livre), QString());
    CommandesNiveaux = {345, 345, 345, 345};
}

}  // namespace

// The line of a key in a module's source, where the editor opens on it; the editor's arguments by
// its name (gedit(1): "+LINE"; kate(1) and kwrite(1): "--line N").
TEST(LigneClefModule, TheKeysLineAndTheEditorsArguments)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString m = d.path() + QStringLiteral("/M.rtf");
    QFile f(m);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi\r\n_COMMENTAIRE\r\nNote.\\par\r\n{\\b _SOL BEL}\r\nLe Soleil.\\par\r\n"
            "_LUN TAU             \r\nLa Lune __NOTE fin\\par\r\n_SOL BEL M01_SOL BEL M02\r\n_END\r\n}\r\n");
    f.close();
    struct Cas {
        const char* clef;
        int ligne;
    } cas[] = {
        {"SOL BEL", 4},   // behind RTF control words
        {"sol bel", 4},
        {"LUN TAU", 6},   // padded with blanks
        {"SOL BEL M02", 8},   // the second key of a line
        {"VEN CAN", 0},
        {"", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.clef);
        EXPECT_EQ(GestionTextes::LigneClefModule(m, QString::fromUtf8(c.clef)), c.ligne);
    }
    EXPECT_EQ(GestionTextes::LigneClefModule(d.path() + QStringLiteral("/absent.rtf"), QStringLiteral("SOL BEL")), 0);
    EXPECT_EQ(GestionTextes::ArgumentsEditeurALaLigne(QStringLiteral("/usr/bin/gedit"), m, 4),
              (QStringList{QStringLiteral("+4"), m}));
    EXPECT_EQ(GestionTextes::ArgumentsEditeurALaLigne(QStringLiteral("/usr/bin/xed"), m, 12),
              (QStringList{QStringLiteral("+12"), m}));
    EXPECT_EQ(GestionTextes::ArgumentsEditeurALaLigne(QStringLiteral("/usr/bin/kate"), m, 6),
              (QStringList{QStringLiteral("--line"), QStringLiteral("6"), m}));
    EXPECT_EQ(GestionTextes::ArgumentsEditeurALaLigne(QStringLiteral("/usr/bin/mousepad"), m, 6), QStringList{m});
    EXPECT_EQ(GestionTextes::ArgumentsEditeurALaLigne(QStringLiteral("/usr/bin/gedit"), m, 0), QStringList{m});
}

}  // namespace essai_recherches
