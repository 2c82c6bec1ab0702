// The parts and figures files of the parts editor: the line parser and writer in the code form and
// in the older numeric form (In Mundo, "-", "$", "^", "#"), comments kept, no cut, the file
// replaced only once written whole. The expected lines follow the line format of the file as the
// editor's description gives it, with a small dictionary of codes made for the test.
#include "core/Dossiers.h"
#include "dialoguesoptions/FichierParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_fichier_parts {

namespace {

FichierParts::Dictionnaire Dico()
{
    FichierParts::Dictionnaire d;
    d.codePoint = [](int16_t p) {
        switch (p) {
        case 0: return QStringLiteral("SOL");
        case 1: return QStringLiteral("LUN");
        case 20: return QStringLiteral("ASC");
        default: return QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0'));
        }
    };
    d.codeMaison = [](int16_t m) { return QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0')); };
    // The scripts number the Ascendant 12; the other points alike.
    d.convertirIndexPoint = [](int16_t n) { return n == 12 ? int16_t(20) : n; };
    return d;
}

TEST(FichierParts, LinesAreReadAndWrittenBackInTheCodeForm)
{
    struct Cas {
        const char* ligne;
        bool ancien;
        const char* ecrite;
    };
    const Cas cas[] = {
        {"Fortune,ASC,LUN,-SOL", false, "Fortune,ASC,LUN,-SOL"},
        {"!Esprit,ASC,$SOL,-$LUN", false, "!Esprit,ASC,$SOL,-$LUN"},
        {"Monde,In Mundo ASC,^M10", false, "Monde,In Mundo ASC,^M10"},
        {"Degré,ASC,#12.5", false, "Degré,ASC,#12.5"},
        {"Trou,ASC,,LUN", false, "Trou,ASC,LUN"}, // a gap moves the next factor up
        {"Premier,$ASC,GHO", false, "Premier,ASC,GHO"}, // "$" never on the first factor
        {"Second,ASC,In Mundo LUN,PNL", false, "Second,ASC,LUN,PNL"}, // In Mundo only on the first
        {"Inconnu,XYZ,ESP", false, "Inconnu,XYZ,ESP"}, // a code not known is kept
        // Older numeric form: the third and fifth factors subtracted unless marked "-", a last
        // digit of the name dropped, the scripts' numbering converted.
        {"Fortune3,12,1,0", true, "Fortune,ASC,LUN,-SOL"},
        {"Part5,12,1,-0,101,1", true, "Part,ASC,LUN,SOL,M01,-LUN"},
        {"Monde3,In Mundo 12,$^1,0", true, "Monde,In Mundo ASC,$^LUN,-SOL"},
        {"Rien,12,300", true, "Rien,ASC"}, // a number naming nothing
        {"Deg,12,#30", true, "Deg,ASC,#30"},
        {"Vide,,,", false, "Vide,"}, // still a part when read again
        {"Esprit1,200", true, "Esprit,ESP"},
        {"7,12", true, "7,ASC"}, // a digit alone stays the name                        // the Part of Spirit
        {"Courage,101,$201,$4", true, "Courage,M01,$P16,-$P04"}, // the Part of Fortune, point 16
        // Numbers beyond any point or house ("d" is an exponent, as in "12d90") name nothing.
        {"Grand,12,12d90,-1d99", true, "Grand,ASC"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        const FichierParts::Part p = FichierParts::LirePart(QString::fromUtf8(c.ligne), c.ancien, Dico());
        EXPECT_EQ(FichierParts::EcrireLigne(p), QString::fromUtf8(c.ecrite));
        // The code form reads back to the same part.
        EXPECT_TRUE(FichierParts::LirePart(FichierParts::EcrireLigne(p), false, Dico()) == p);
    }
    const FichierParts::Part p = FichierParts::LirePart(QStringLiteral("!X,In Mundo -ASC,-$^P27"), false, Dico());
    EXPECT_FALSE(p.affichee);
    ASSERT_EQ(p.facteurs.size(), 2u);
    EXPECT_TRUE(p.facteurs[0].inMundo && p.facteurs[0].inverse);
    EXPECT_TRUE(p.facteurs[1].inverse && p.facteurs[1].diurne && p.facteurs[1].maitre);
    EXPECT_EQ(p.facteurs[1].code, QStringLiteral("P27"));
}

TEST(FichierParts, CommentsStayWithTheirPartAndNothingIsCut)
{
    const QStringList lignes{QStringLiteral("' my parts"), QStringLiteral("A,ASC"), QStringLiteral("' about B"),
                             QStringLiteral("B,LUN"), QStringLiteral("x"), QStringLiteral(",no name"),
                             QStringLiteral("' the end")};
    FichierParts::Fichier f = FichierParts::Lire(lignes, false, Dico());
    ASSERT_EQ(f.parts.size(), 2u);
    // A remark after the factors becomes a comment line before its part.
    EXPECT_EQ(FichierParts::Ecrire(FichierParts::Lire({QStringLiteral("Fortune1,201 'PT/PA")}, true, Dico())),
              (QStringList{QStringLiteral("'PT/PA"), QStringLiteral("Fortune,P16")}));
    // An apostrophe of the name is no remark: the remark starts after the name.
    EXPECT_EQ(FichierParts::Ecrire(FichierParts::Lire({QStringLiteral("Part de l'Esprit1,200 'PA")}, true, Dico())),
              (QStringList{QStringLiteral("'PA"), QStringLiteral("Part de l'Esprit,ESP")}));
    EXPECT_EQ(FichierParts::Ecrire(f), (QStringList{QStringLiteral("' my parts"), QStringLiteral("A,ASC"),
                                                   QStringLiteral("' about B"), QStringLiteral("B,LUN"),
                                                   QStringLiteral("' the end")}));
    // The last part removed, its comment stays, now among those that end the file; a part added
    // comes after the last part.
    FichierParts::Supprimer(f, 1);
    FichierParts::Ajouter(f, FichierParts::LirePart(QStringLiteral("C,SOL"), false, Dico()));
    EXPECT_EQ(FichierParts::Ecrire(f), (QStringList{QStringLiteral("' my parts"), QStringLiteral("A,ASC"),
                                                   QStringLiteral("C,SOL"), QStringLiteral("' about B"),
                                                   QStringLiteral("' the end")}));
    // The first part removed: its comment stands before the next one.
    FichierParts::Supprimer(f, 0);
    EXPECT_EQ(FichierParts::Ecrire(f), (QStringList{QStringLiteral("' my parts"), QStringLiteral("C,SOL"),
                                                   QStringLiteral("' about B"), QStringLiteral("' the end")}));
    QStringList beaucoup;
    for (int i = 0; i < 1300; ++i) beaucoup << QStringLiteral("P%1,ASC").arg(i);
    EXPECT_EQ(FichierParts::Lire(beaucoup, false, Dico()).parts.size(), 1300u);
}

TEST(FichierParts, TheUserFileIsWrittenWholeOrNotAtAll)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString ancien = DossierDocuments;
    DossierDocuments = dossier.path() + u'/';
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    FichierParts::Fichier f =
        FichierParts::Lire({QStringLiteral("' kept"), QStringLiteral("Fortune,ASC,LUN,-SOL")}, false, Dico());
    QString erreur;
    ASSERT_TRUE(FichierParts::Enregistrer(false, f, &erreur)) << erreur.toStdString();
    QFile fichier(FichierParts::CheminUtilisateur(false));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), QByteArray("' kept\r\nFortune,ASC,LUN,-SOL\r\n"));
    fichier.close();
    bool defaut = true;
    EXPECT_TRUE(FichierParts::Charger(false, Dico(), &defaut) == f);
    EXPECT_FALSE(defaut);
    // A file that cannot be written (a folder stands in its place): said, nothing else touched.
    DossierDocuments = dossier.path() + QStringLiteral("/autre/");
    QDir().mkpath(FichierParts::CheminUtilisateur(false));
    EXPECT_FALSE(FichierParts::Enregistrer(false, f, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_TRUE(QFileInfo(FichierParts::CheminUtilisateur(false)).isDir());
    DossierDocuments = ancien;
}

}  // namespace

}  // namespace essai_fichier_parts
