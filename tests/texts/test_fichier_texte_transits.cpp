// The transit text file of an interpretation script: the name of the file whose paragraphs the
// transits text reads, by the script's name and by the "[File]" lines of the file; the "[Script]"
// lines run the script they name; a name that leaves the scripts folder is refused with its
// message and the name before it kept.
#include "core/Ressources.h"
#include "texts/FichierTexteTransits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_fichier_texte_transits {

namespace {

struct Dossier {
    QTemporaryDir temp;
    QString Chemin() const { return temp.path(); }
    void Ecrire(const QString& nom, const QByteArray& octets) const
    {
        QFile f(temp.path() + u'/' + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
};

}  // namespace

TEST(FichierTexteTransits, TheScriptsNameDecidesWithoutAFile)
{
    const Dossier d;
    struct Cas {
        const char* script;
        const char* nom;
    };
    const Cas cas[] = {
        {"TrDatVid.int", "TRANSITS"},     // "VID": the file TRANSITS
        {"TRDATLUN.INT", "TRDAT"},        // any three letters other than "PLA"
        {"monTRDATxyz.int", "TRDAT"},     // the first "TRDAT" anywhere
        {"Interp.int", "INTERP.INT"},     // no "TRDAT": the name itself, upper-cased
        {"TRDATPLA.INT", "TRDATPLA.INT"}, // "PLA" without its file: the name, without a word
    };
    for (const Cas& c : cas) {
        int scripts = 0;
        const TT::LectureTexteTransits l = TT::LireFichierTexteTransits(QString::fromLatin1(c.script), d.Chemin(),
                                                                        [&scripts](const QString&) { ++scripts; });
        EXPECT_EQ(l.nom.toStdString(), c.nom) << c.script;
        EXPECT_TRUE(l.messages.isEmpty()) << c.script;
        EXPECT_EQ(scripts, 0) << c.script;
    }
}

TEST(FichierTexteTransits, TheFileNamesTheTextAndRunsItsScripts)
{
    struct Cas {
        const char* contenu;
        const char* nom;
        int messages;
        const char* scripts;   // the scripts run, joined by ","
    };
    const Cas cas[] = {
        // Two "[File]" sections: the second wins; the script line runs.
        {"Texte\r\n[File]\r\nPREMIER\r\n[Script]\r\nOUTIL.INT\r\n[File]\r\nSECOND\r\n", "SECOND", 0, "OUTIL.INT"},
        // No "[File]": the script's name.
        {"Rien ici\r\nNi la\r\n", "TRDATPLA.INT", 0, ""},
        // A "[Script]" at the very end and a "[File]" with nothing after it are ignored.
        {"[File]\nNOM\n[Script]", "NOM", 0, ""},
        {"[File]", "TRDATPLA.INT", 0, ""},
        // A script line that holds "[File]" is run, then read as "[File]".
        {"[Script]\nA[File].INT\nNOM2\n", "NOM2", 0, "A[File].INT"},
        // Names that leave the folder are refused, the name before them kept.
        {"[File]\nBON\n[File]\n../../etc/passwd\n", "BON", 1, ""},
        {"[File]\n/etc/passwd\n", "TRDATPLA.INT", 1, ""},
        {"[File]\n..\\secret\n", "TRDATPLA.INT", 1, ""},
        {"[Script]\n../autre/outil.int\n[File]\nBON\n", "BON", 1, ""},
    };
    for (const Cas& c : cas) {
        const Dossier d;
        d.Ecrire(QStringLiteral("TRDATPLA.INT"), QByteArray(c.contenu));
        QStringList scripts;
        const TT::LectureTexteTransits l = TT::LireFichierTexteTransits(
            QStringLiteral("TRDATPLA.INT"), d.Chemin(), [&scripts, &d](const QString& chemin) {
                EXPECT_TRUE(chemin.startsWith(QDir::cleanPath(d.Chemin()) + u'/')) << chemin.toStdString();
                scripts << QFileInfo(chemin).fileName();
            });
        EXPECT_EQ(l.nom.toStdString(), c.nom) << c.contenu;
        EXPECT_EQ(l.messages.size(), c.messages) << c.contenu;
        EXPECT_EQ(scripts.join(u',').toStdString(), c.scripts) << c.contenu;
    }
}

TEST(FichierTexteTransits, ARefusedNameIsToldWithTheName)
{
    const TT::LectureTexteTransits l = TT::LireTexteTransits(QStringLiteral("TRDATPLA.INT"),
                                                             QStringLiteral("[File]\n../x\n"), QDir::tempPath(), {});
    ASSERT_EQ(l.messages.size(), 1);
    EXPECT_EQ(l.nom, QStringLiteral("TRDATPLA.INT"));
}

}  // namespace essai_fichier_texte_transits
