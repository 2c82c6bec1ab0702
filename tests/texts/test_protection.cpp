// The line scrambler and the protected modules (.ryy scrambled, .tyy enciphered).

#include "outils_textes.h"

#include "core/Blowfish.h"
#include "core/CleChiffre.h"
#include "core/Messages.h"
#include "texts/Brouilleur.h"
#include "texts/ProtectionModules.h"

namespace essai_protection {

namespace {

TEST(Brouilleur, RoundTripsGiveTheLineBackAndNeverShowAnUnderscore)
{
    const char* lignes[] = {
        "Le Soleil en B\u00e9lier ouvre la marche.",
        "x",
        "     ",
        "ab",
        "Deux lignes\r\nen une seule.",
        "Symboles { } \\ | ~ et guillemets \u00ab ici \u00bb.",
        "Caract\u00e8res hors alphabet : \u00b5 \u00a9 \u2022",
        "Una frase en espa\u00f1ol, con acentos: \u00e1\u00e9\u00ed\u00f3\u00fa.",
    };
    for (const char* l : lignes) {
        const QString ligne = QString::fromUtf8(l);
        SCOPED_TRACE(l);
        // Each line goes through twenty times because the rotation code is drawn anew at each
        // call, so a single pass would try only one of the possible codes.
        for (int essai = 0; essai < 20; ++essai) {
            // The call works on a copy, so ligne stays intact as the reference for the comparisons
            // below.
            QString source = ligne;
            QString brouille = NumCry::BrouillerTexte(true, source);
            EXPECT_FALSE(brouille.contains(u'_'));
            EXPECT_FALSE(brouille.contains(u'\r'));
            // A one-character line keeps its length. Any longer one gains one character, the
            // rotation code, so "ab" comes out as three characters.
            EXPECT_EQ(brouille.size(), ligne.size() == 1 ? 1 : source.size() + 1);
            if (ligne.size() > 2) {
                EXPECT_NE(brouille, ligne);
            }
            QString copie = brouille;
            EXPECT_EQ(NumCry::BrouillerTexte(false, copie), ligne);
        }
    }
    QString vide;
    // An empty line stays empty: no rotation code is added to it.
    EXPECT_EQ(NumCry::BrouillerTexte(true, vide), QString());
}

TEST(Brouilleur, TablesAreAPermutationWithoutUnderscoreAndApartFromTheFillers)
{
    const QString& a = NumCry::AlphabetClair();
    const QString& b = NumCry::AlphabetBrouille();
    ASSERT_EQ(a.size(), 123);
    ASSERT_EQ(b.size(), 123);
    QString tri1 = a, tri2 = b;
    std::sort(tri1.begin(), tri1.end());
    std::sort(tri2.begin(), tri2.end());
    EXPECT_EQ(tri1, tri2);
    // The sorted tables being equal, 123 distinct characters in the first prove the second has no
    // repeats either. Each character therefore has exactly one counterpart, which unscrambling
    // depends on.
    EXPECT_EQ(QSet<QChar>(a.begin(), a.end()).size(), 123);
    EXPECT_FALSE(a.contains(u'_'));
    EXPECT_FALSE(a.contains(u' '));
    // Fillers and line-break marks must lie outside the alphabet, or unscrambling could not tell a
    // blank or a line break from an ordinary character.
    for (const QChar c : NumCry::SubstitutsBlanc() + NumCry::MarqueurSautLigne())
        EXPECT_FALSE(a.contains(c)) << int(c.unicode());
    EXPECT_EQ(NumCry::SubstitutsBlanc().size(), 5);
    EXPECT_EQ(NumCry::MarqueurSautLigne().size(), 2);
}

TEST(Brouilleur, RotationCodeIsNeverTheUnderscoreEvenFromAStuckGenerator)
{
    // 91 x 0.7 + 32 = 95 (the underscore) at every draw: the scrambler must still end.
    QString source = QStringLiteral("abcdef");
    const QString brouille = NumCry::BrouillerTexte(true, source, [] { return 0.7; });
    // The code lands on 96, the character just after the underscore, and sits at index 2 of the
    // scrambled line. The round trip below shows that it can still be read back from there.
    EXPECT_EQ(brouille[2], QChar(96));
    QString copie = brouille;
    EXPECT_EQ(NumCry::BrouillerTexte(false, copie), QStringLiteral("abcdef"));
    // A line of blanks becomes fillers and the rotation code.
    QString blancs = QStringLiteral("    ");
    const QString b = NumCry::BrouillerTexte(true, blancs, [] { return 0.0; });
    // A draw of 0 gives the code 32, itself a space, here at index 1. The fillers follow in table
    // order around it, even though the draw never changes.
    EXPECT_EQ(b, QString(NumCry::SubstitutsBlanc()[0]) + QChar(32) + NumCry::SubstitutsBlanc().mid(1, 3));
}

// Covers both forms of key line: "_SOL BEL" at the start of its line with a trailing \par, and
// "_LUN TAU" after a \par that still belongs to the preceding text.
const QStringList kSource = {
    QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"),
    QStringLiteral("_COMMENTAIRE"),
    QStringLiteral("Module prot\\'e9g\\'e9.\\par"),
    QStringLiteral("_SOL BEL\\par"),
    QStringLiteral("Premi\\'e8re ligne du Soleil.\\par"),
    QStringLiteral("Deuxi\\'e8me ligne, plus longue que la premi\\'e8re.\\par"),
    QStringLiteral("Troisi\\'e8me.\\par"),
    QStringLiteral("\\par _LUN TAU"),
    QStringLiteral("La Lune.\\par"),
    QStringLiteral("_END"),
    QStringLiteral("}"),
};

class ModulesProteges : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        // The cipher key has to be set before a module is enciphered or read. A failure here keeps
        // the test body from running.
        ASSERT_TRUE(Blowfish::InitCle(CleChiffre::TexteCle()));
    }
    // Converts kSource and writes it to the program folder, returning the path. The flag selects
    // enciphering (true) or scrambling (false), and the caller must give a name whose extension
    // matches it.
    QString Module(const QString& nom, bool chiffre)
    {
        QStringList erreurs;
        const QStringList lignes = GestionRTF::ConvertirSourceModule(kSource, chiffre, &erreurs);
        EXPECT_TRUE(erreurs.isEmpty());
        return Ecrire(DossierProgramme + nom, lignes.join(u'\n') + u'\n');
    }
};

TEST_F(ModulesProteges, EnciphereAndScrambledModulesReadBackLineByLine)
{
    for (const bool chiffre : {true, false}) {
        SCOPED_TRACE(chiffre ? "tyy" : "ryy");
        // Both passes use the base name Natal1FR, so the index cache is emptied here and the
        // module deleted at the end of each pass, to keep the first from bearing on the second.
        GestionRTF::ViderCacheIndex();
        const QString nom = chiffre ? QStringLiteral("Natal1FR.tyy") : QStringLiteral("Natal1FR.ryy");
        const QString m = Module(nom, chiffre);
        // Header and keys stay plain; the body does not.
        QFile f(m);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString brut = Cp1252::Decoder(f.readAll());
        EXPECT_TRUE(brut.startsWith(kSource[0]));
        // The key stands alone on its line, without the \par it had in the source.
        EXPECT_TRUE(brut.contains(QStringLiteral("\r\n_SOL BEL\r\n")));
        EXPECT_FALSE(brut.contains(QStringLiteral("Soleil")));
        const QString index = GestionShowTextes::PreparerIndexModule(nom);
        ASSERT_EQ(FichierTexteCourant, m);
        ASSERT_FALSE(index.isEmpty());
        bool trouve = false;
        // The text runs up to the next key, so it ends with the "\par " that precedes _LUN TAU on
        // the same source line.
        EXPECT_EQ(GestionRTF::LireTexteParClef(index, m, QStringLiteral("SOL BEL"), trouve),
                  QStringLiteral("Premi\\'e8re ligne du Soleil.\\par\r\nDeuxi\\'e8me ligne, plus longue que la "
                                 "premi\\'e8re.\\par\r\nTroisi\\'e8me.\\par\r\n\\par \r\n"));
        EXPECT_TRUE(trouve);
        // The <CR> suffix is not part of the key looked up: it adds a closing \par to the text
        // returned.
        EXPECT_EQ(GestionRTF::LireTexteParClef(index, m, QStringLiteral("LUN TAU<CR>"), trouve),
                  QStringLiteral("La Lune.\\par\r\n\\par"));
        QFile::remove(m);
    }
}

TEST_F(ModulesProteges, AProtectedModuleIsNotCopiedForEditing)
{
    const QString m = Module(QStringLiteral("Natal1FR.ryy"), false);
    Messages::Enregistreur messages;
    EXPECT_EQ(GestionShowTextes::CopierModuleUtilisateur(m), QString());
    ASSERT_EQ(messages.textes.size(), 1);
    EXPECT_EQ(messages.textes[0],
              QStringLiteral("Seuls les modules RTF non prot\u00e9g\u00e9s peuvent \u00eatre modifi\u00e9s :\r\n") + m);
    EXPECT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Rtf/Natal1FR.rtf")));
}

TEST_F(ModulesProteges, AKeyWithControlWordsInsideIsRefused)
{
    QStringList sortie;
    QString erreur;
    // The call returns true even for a refused key. The refusal shows in the empty output and in
    // the error text, which gives the line as read and then the key stripped of its control word.
    EXPECT_TRUE(GestionRTF::ConvertirLigneSource(false, sortie, true, QStringLiteral("_SOL\\b BEL"), &erreur));
    EXPECT_TRUE(sortie.isEmpty());
    EXPECT_EQ(erreur, QStringLiteral("_SOL\\b BEL\r\n_SOLBEL"));
}

}  // namespace

}  // namespace essai_protection
