// The pictures of a generated text: its marker lines and picture tags become pictures of the
// document at their place and own size, found whatever the case of their file names.

#include "outils_textes.h"

#include "texts/ImagesTexte.h"
#include "texts/Rtf.h"
#include "core/LigneCommande.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

namespace essai_images {

namespace {

class ImagesTexte : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        m_temp = DossierTemp;
        DossierTemp = DossierLocal;
    }
    void TearDown() override
    {
        DossierTemp = m_temp;
        DossiersTextes::TearDown();
    }
    // A picture file of w x h pixels.
    static void Image(const QString& chemin, int w, int h)
    {
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(QColor(200, 30, 30));
        ASSERT_TRUE(i.save(chemin, "BMP")) << chemin.toStdString();
    }
    // The document of paragraphs, as the generator writes marker lines.
    static void Charger(QTextDocument& d, const QStringList& lignes)
    {
        QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\plain\\f0\\fs22\r\n");
        for (const QString& l : lignes) rtf += l + QStringLiteral("\r\n\\par ");
        GestionRTF::RtfVersDocument(rtf + u'}', d);
    }
    // Each picture of the document: "width x height" + " centred" when its paragraph is centred,
    // in document order.
    static QStringList Images(const QTextDocument& d)
    {
        QStringList r;
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat()) continue;
                const QTextImageFormat i = f.toImageFormat();
                r << QStringLiteral("%1x%2").arg(i.width()).arg(i.height()) +
                         (b.blockFormat().alignment() & Qt::AlignHCenter ? QStringLiteral(" centred") : QString());
            }
        return r;
    }

private:
    QString m_temp;
};

TEST_F(ImagesTexte, MarkersBecomePicturesFromTheirFolders)
{
    Image(DossierDocuments + QStringLiteral("Velmor_Symbols/SYMBOLE.BMP"), 11, 7);
    Image(DossierProgramme + QStringLiteral("velmor_symbols/Autre.bmp"), 12, 7);
    Image(DossierTemp + QStringLiteral("OvnTmp1.bmp"), 13, 7);
    Image(DossierProgramme + QStringLiteral("img-sol-bel.BMP"), 14, 7);
    Image(DossierProgramme + QStringLiteral("DESSIN-XYZ.BMP"), 15, 7);
    QTextDocument d;
    Charger(d, {QStringLiteral("Avant."), QStringLiteral("<$symbole.bmp"), QStringLiteral("<$Autre.BMP"),
                QStringLiteral("<$OvnTmp1.bmp"), QStringLiteral("<$%DESSIN-BEL"), QStringLiteral("<$dessin-xyz"),
                QStringLiteral("<$Manque.bmp"), QStringLiteral("<$TITRE-Manque"), QStringLiteral("Apr\u00e8s.")});
    EXPECT_TRUE(GestionShowTextes::GestionImage(d, {}, true).isEmpty());
    // The documents folder's symbols first, then the program's; the temporary pictures; a sign
    // drawing centred from the program folder; a drawing of no sign left-aligned under its own
    // name. A missing file leaves an empty paragraph, a missing drawing no paragraph.
    EXPECT_EQ(Images(d), (QStringList{QStringLiteral("11x7"), QStringLiteral("12x7"), QStringLiteral("13x7"),
                                      QStringLiteral("14x7 centred"), QStringLiteral("15x7")}));
    EXPECT_EQ(d.toPlainText().remove(QChar::ObjectReplacementCharacter).toStdString(),
              "Avant.\n\n\n\n\n\n\nApr\u00e8s.\n");
}

// A picture file that cannot be read: its marker goes, the text goes on, and the user is told which
// file failed ("Gestion Image " with the reader's reason and the file); under the test start code
// 123 a first message names the path.
TEST_F(ImagesTexte, AnUnreadablePictureIsReportedAndTheTextGoesOn)
{
    const QString chemin = DossierDocuments + QStringLiteral("Velmor_Symbols/Casse.bmp");
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const int16_t initial = CodeDemarrageInitial;
    for (const int16_t code : {int16_t(0), int16_t(123)}) {
        SCOPED_TRACE(code);
        CodeDemarrageInitial = code;
        QTextDocument d;
        Charger(d, {QStringLiteral("Avant."), QStringLiteral("<$Casse.bmp"), QStringLiteral("Apr\u00e8s.")});
        const QStringList erreurs = GestionShowTextes::GestionImage(d, {}, true);
        EXPECT_TRUE(Images(d).isEmpty());
        EXPECT_EQ(d.toPlainText().toStdString(), "Avant.\n\nApr\u00e8s.\n");
        ASSERT_EQ(erreurs.size(), code == 123 ? 2 : 1) << erreurs.join(u'|').toStdString();
        const QString fin = QStringLiteral("\r\n") + chemin;
        EXPECT_TRUE(erreurs.back().startsWith(QStringLiteral("Gestion Image "))) << erreurs.back().toStdString();
        EXPECT_TRUE(erreurs.back().endsWith(fin)) << erreurs.back().toStdString();
        if (code == 123) {
            EXPECT_TRUE(erreurs.front().startsWith(QStringLiteral("GestionImage (") + chemin + QStringLiteral(") : ")))
                << erreurs.front().toStdString();
            EXPECT_TRUE(erreurs.front().endsWith(fin)) << erreurs.front().toStdString();
        }
    }
    CodeDemarrageInitial = initial;
}

TEST_F(ImagesTexte, WithoutPicturesWantedDrawingsGoAndFilesStay)
{
    Image(DossierDocuments + QStringLiteral("Velmor_Symbols/Symbole.bmp"), 11, 7);
    Image(DossierProgramme + QStringLiteral("Img-Sol-BEL.bmp"), 14, 7);
    QTextDocument d;
    Charger(d, {QStringLiteral("<$TITRE-BEL"), QStringLiteral("<$Symbole.bmp"), QStringLiteral("<$DESSIN-ASC"),
                QStringLiteral("Fin.")});
    GestionShowTextes::GestionImage(d, {}, false);
    EXPECT_EQ(Images(d), QStringList{QStringLiteral("11x7")});
    EXPECT_EQ(d.toPlainText().remove(QChar::ObjectReplacementCharacter).toStdString(), "\nAsc\nFin.\n");
    // The Ascendant drawing is bold text at 40 points.
    const QTextBlock asc = d.findBlockByNumber(1);
    const QTextCharFormat f = asc.begin().fragment().charFormat();
    EXPECT_EQ(f.fontPointSize(), 40);
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
}

TEST_F(ImagesTexte, AFiveLetterExtensionIsCutAndTagsNeedTheirFile)
{
    Image(DossierProgramme + QStringLiteral("PHOTO.JPE.BMP"), 9, 9);
    Image(DossierProgramme + QStringLiteral("IMG-SOL-Bel.bmp"), 16, 8);
    QTextDocument d;
    Charger(d, {QStringLiteral("<$photo.jpeg"), QStringLiteral("Signe |IMG-SOL-B\u00e9l ici, |IMG-SOL-Lio reste.")});
    GestionShowTextes::GestionImage(d, {QStringLiteral("|IMG-SOL-B\u00e9l"), QStringLiteral("|IMG-SOL-Lio")}, true);
    // The marker's fifth letter stays in the text; the tag of a missing file stays as written.
    EXPECT_EQ(Images(d), (QStringList{QStringLiteral("9x9"), QStringLiteral("16x8 centred")}));
    EXPECT_EQ(d.toPlainText().remove(QChar::ObjectReplacementCharacter).toStdString(),
              "g\nSigne  ici, |IMG-SOL-Lio reste.\n");
}

TEST_F(ImagesTexte, EveryPictureTheStudiesNameIsShippedWithTheProgram)
{
    // The studies name the drawing, title and pictogram of each sign and the drawing of each
    // point (the Ascendant and the Midheaven are written in letters): each is a picture drawn at
    // build time into the data folder.
    const QString programme = DossierProgramme;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    QStringList lignes, attendues;
    for (const char* s : {"BEL", "TAU", "GEM", "CAN", "LIO", "VIE", "BAL", "SCO", "SAG", "CAP", "VER", "POI"}) {
        lignes << QStringLiteral("<$%Dessin ") + QLatin1String(s) << QStringLiteral("<$Titre ") + QLatin1String(s)
               << QStringLiteral("<$Picto ") + QLatin1String(s) << QStringLiteral("<$Img-Sol-") + QLatin1String(s);
        attendues << QStringLiteral("240x240 centred") << QStringLiteral("240x240") << QStringLiteral("72x72")
                  << QStringLiteral("240x240");
    }
    for (const char* p : {"SOL", "LUN", "MER", "VEN", "MAR", "JUP", "SAT", "URA", "NEP", "PLU", "NLN", "LIL", "PFO",
                          "FC.", "DES"}) {
        lignes << QStringLiteral("<$Dessin ") + QLatin1String(p);
        attendues << QStringLiteral("160x160");
    }
    lignes << QStringLiteral("<$Dessin ASC") << QStringLiteral("<$%Dessin MC.");
    QTextDocument d;
    Charger(d, lignes);
    const QStringList erreurs = GestionShowTextes::GestionImage(d, {}, true);
    DossierProgramme = programme;
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    EXPECT_EQ(Images(d), attendues);
    EXPECT_TRUE(d.toPlainText().contains(QStringLiteral("Asc")));
    EXPECT_FALSE(d.toPlainText().contains(QStringLiteral("<$")));
}

TEST_F(ImagesTexte, ATextWithoutMarkersOrTagsIsLeftAsItIs)
{
    QTextDocument d;
    Charger(d, {QStringLiteral("Un texte sans image."), QStringLiteral("< $ presque.")});
    const QString avant = d.toHtml();
    GestionShowTextes::GestionImage(d, {}, true);
    EXPECT_EQ(d.toHtml(), avant);
}

}  // namespace

}  // namespace essai_images
