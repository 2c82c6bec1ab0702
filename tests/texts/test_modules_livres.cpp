// The natal module compiled at build time from its sources, in the four languages: the title, the
// header and the paragraphs of a chart's keys read through the index, and the user's edited copy.

#include "outils_textes.h"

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
        const char* fin;   // the last words of the Sun in Aries
    } cas[] = {{1, "en avan\\'e7ant.\\par\r\n"},
               {2, "happens on the way.\\par\r\n"},
               {3, "si impara strada facendo.\\par\r\n"},
               {4, "se aprende sobre la marcha.\\par\r\n"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        LangueTextes = c.langue;
        GestionShowTextes::SetFichierModule(c.langue);
        ASSERT_FALSE(FichierTexteCourant.isEmpty());
        // The keys a natal text asks for: the Sun in Aries and in the first house, in the text
        // language's vocabulary.
        GestionShowTextes::InitAbreviations(c.langue, true);
        bool trouve = false;
        const QString soleil = Lire(TableAbreviations[0] + u' ' + TableAbreviations[-12], &trouve);
        EXPECT_TRUE(trouve);
        EXPECT_TRUE(soleil.endsWith(QLatin1String(c.fin))) << soleil.toStdString();
        EXPECT_FALSE(Lire(TableAbreviations[0] + u' ' + GestionShowTextes::CodeMaisonTexte(1)).isEmpty());
        EXPECT_EQ(Lire(QStringLiteral("TITRE PARAGRAPHE|TI|Titre")), QStringLiteral("\\b Titre\\b0 \\par\r\n"));
        EXPECT_EQ(Lire(QStringLiteral("ESPACEPARAGRAPHE"), &trouve), QString());
        EXPECT_TRUE(trouve);
    }
    LangueTextes = 1;
    GestionShowTextes::SetFichierModule(1);
    EXPECT_EQ(Lire(QStringLiteral("ENTETE|T1|Anne Essai|NE|n\u00e9e le 1er mars|VI|Lyon")),
              QStringLiteral("\\b Portrait natal de Anne Essai\\b0 \\par\r\nn\u00e9e le 1er mars, Lyon\\par\r\n"));
}

TEST_F(ModulesLivres, TheUsersEditedCopyIsReadInsteadAndItsIndexRebuilt)
{
    LangueTextes = 1;
    GestionShowTextes::SetFichierModule(1);
    const QString livre = FichierTexteCourant;
    ASSERT_TRUE(livre.startsWith(QStringLiteral(VELMOR_DATA_DIR)));
    ASSERT_TRUE(Lire(QStringLiteral("SOL BEL")).startsWith(QStringLiteral("Le Soleil en B\\'e9lier aime commencer")));
    // Editing copies the module into the user's folder first; the program's folder is not written.
    const QString copie = GestionShowTextes::CopierModuleUtilisateur(livre);
    ASSERT_EQ(copie, DossierDocuments + QStringLiteral("Velmor_Rtf/NatalVelmorFR.rtf"));
    QFile f(copie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString texte = Cp1252::Decoder(f.readAll());
    f.close();
    texte.replace(QStringLiteral("aime commencer"), QStringLiteral("ouvre le bal, dit l'utilisateur"));
    Ecrire(copie, texte, false);
    GestionShowTextes::SetFichierModule(1);
    EXPECT_EQ(FichierTexteCourant, copie);
    EXPECT_TRUE(Lire(QStringLiteral("SOL BEL"))
                    .startsWith(QStringLiteral("Le Soleil en B\\'e9lier ouvre le bal, dit l'utilisateur")));
    EXPECT_TRUE(Lire(QStringLiteral("LUN CAN")).startsWith(QStringLiteral("La Lune en Cancer cherche un foyer")));
    EXPECT_TRUE(QFile::exists(DossierLocal + QStringLiteral("NatalVelmorFR.idy")));
}

}  // namespace

}  // namespace essai_modules_livres
