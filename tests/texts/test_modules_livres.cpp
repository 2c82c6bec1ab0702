// The natal module compiled at build time from its sources, in the four languages: the title, the
// header and the paragraphs of a chart's keys read through the index, and the user's edited copy.

#include "outils_textes.h"
#include "common/ParagraphesSources.h"

#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"

namespace essai_modules_livres {

namespace {

class ModulesLivres : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        NomModuleTexte = QStringLiteral("NatalVelmor");
    }
    QString Lire(const QString& clef, bool* trouve = nullptr)
    {
        bool t = false;
        const QString index = GestionShowTextes::PreparerIndexModule(FichierTexteCourant);
        const QString r = GestionRTF::LireTexteParClef(index, FichierTexteCourant, clef, t);
        if (trouve)
            *trouve = t;
        return r;
    }
};

TEST_F(ModulesLivres, TheKeysOfAChartFindTheirParagraphsInEveryLanguage)
{
    struct Cas {
        int16_t langue;
        const char* code;
        const char* donnees;   // the header with a chart's name, birth line and town
    } cas[] = {{1, "FR", "\\b Th\\'e8me natal de Anne Essai\\b0 \\par\r\nn\u00e9e le 1er mars, Lyon\\par\r\n"},
               {2, "US", "\\b Natal chart of Anne Essai\\b0 \\par\r\nn\u00e9e le 1er mars, Lyon\\par\r\n"},
               {3, "IT", "\\b Tema natale di Anne Essai\\b0 \\par\r\nn\u00e9e le 1er mars, Lyon\\par\r\n"},
               {4, "SP", "\\b Carta natal de Anne Essai\\b0 \\par\r\nn\u00e9e le 1er mars, Lyon\\par\r\n"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        // What the module's source holds for the Sun in Aries and in the first house.
        const auto belier = essai::LireParagrapheSource(QStringLiteral("NatalVelmor"), QLatin1String(c.code),
                                                        QStringLiteral("{P0} {S1}"));
        const auto maison = essai::LireParagrapheSource(QStringLiteral("NatalVelmor"), QLatin1String(c.code),
                                                        QStringLiteral("{P0} {M1}"));
        ASSERT_TRUE(belier.trouve && maison.trouve);
        LangueTextes = c.langue;
        GestionShowTextes::SetFichierModule(c.langue);
        ASSERT_FALSE(FichierTexteCourant.isEmpty());
        // The keys a natal text asks for: the Sun in Aries and in the first house, in the text
        // language's vocabulary.
        GestionShowTextes::InitAbreviations(c.langue, true);
        bool trouve = false;
        const QString clef = TableAbreviations[0] + u' ' + TableAbreviations[-12];
        EXPECT_EQ(clef, belier.clef);
        const QString soleil = Lire(clef, &trouve);
        EXPECT_TRUE(trouve);
        EXPECT_EQ(soleil, belier.rtf);
        EXPECT_TRUE(soleil.endsWith(QStringLiteral(".\\par\r\n"))) << soleil.toStdString();
        EXPECT_EQ(Lire(TableAbreviations[0] + u' ' + GestionShowTextes::CodeMaisonTexte(1)), maison.rtf);
        EXPECT_EQ(Lire(QStringLiteral("TITRE PARAGRAPHE|TI|Titre")), QStringLiteral("\\b Titre\\b0 \\par\r\n"));
        EXPECT_EQ(Lire(QStringLiteral("ESPACEPARAGRAPHE"), &trouve), QString());
        EXPECT_TRUE(trouve);
        // The header of the natal texts (the word DONNEES of the language library) with its tags.
        EXPECT_EQ(Lire(QStringLiteral("DONNEES|T1|Anne Essai|NE|n\u00e9e le 1er mars|VI|Lyon")),
                  QString::fromUtf8(c.donnees));
        // An aspect met again, and the symbol lines in the module's symbol font.
        EXPECT_TRUE(Lire(QStringLiteral("ASPECT BIS"), &trouve).startsWith(QStringLiteral("\\i ")));
        EXPECT_TRUE(trouve);
        EXPECT_EQ(Lire(QStringLiteral("SYMBOLESIG|LG|M A|MA|")), QStringLiteral("\\b {\\f1 M A}\\b0 \\par\r\n"));
    }
}

TEST_F(ModulesLivres, TheUsersEditedCopyIsReadInsteadAndItsIndexRebuilt)
{
    LangueTextes = 1;
    GestionShowTextes::SetFichierModule(1);
    const QString livre = FichierTexteCourant;
    ASSERT_TRUE(livre.startsWith(QStringLiteral(VELMOR_DATA_DIR)));
    const auto belier =
        essai::LireParagrapheSource(QStringLiteral("NatalVelmor"), QStringLiteral("FR"), QStringLiteral("{P0} {S1}"));
    const auto cancer =
        essai::LireParagrapheSource(QStringLiteral("NatalVelmor"), QStringLiteral("FR"), QStringLiteral("{P1} {S4}"));
    ASSERT_TRUE(belier.trouve && cancer.trouve);
    ASSERT_EQ(Lire(QStringLiteral("SOL BEL")), belier.rtf);
    // Editing copies the module into the user's folder first; the program's folder is not written.
    const QString copie = GestionShowTextes::CopierModuleUtilisateur(livre);
    ASSERT_EQ(copie, DossierDocuments + QStringLiteral("Velmor_Rtf/NatalVelmorFR.rtf"));
    QFile f(copie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString texte = Cp1252::Decoder(f.readAll());
    f.close();
    ASSERT_TRUE(texte.contains(belier.rtf));
    texte.replace(belier.rtf, QStringLiteral("Le Soleil en B\\'e9lier ouvre le bal, dit l'utilisateur.\\par\r\n"));
    Ecrire(copie, texte, false);
    GestionShowTextes::SetFichierModule(1);
    EXPECT_EQ(FichierTexteCourant, copie);
    EXPECT_EQ(Lire(QStringLiteral("SOL BEL")),
              QStringLiteral("Le Soleil en B\\'e9lier ouvre le bal, dit l'utilisateur.\\par\r\n"));
    EXPECT_EQ(Lire(QStringLiteral("LUN CAN")), cancer.rtf);
    EXPECT_TRUE(QFile::exists(DossierLocal + QStringLiteral("NatalVelmorFR.idy")));
}

}  // namespace

}  // namespace essai_modules_livres
