// Printing a rich-text document on pages: the page heading's layout, and documents printed to PDF
// (read back with pdftotext of poppler-utils): "<page>" ends a page, "<carte>" gives a chart page
// of its own without the tag's text, and a long document is printed whole (no page limit).
#include "tables/ImpressionTexteRiche.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace essai_impression_texte_riche {

namespace {

using namespace ImpressionTexteRiche;

QStringList PagesPdf(const QString& chemin)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

struct Impression {
    int numero = 0;
    QStringList pages;
    QStringList cartes;
};

Impression Imprimer(const QString& html, const QString& titre)
{
    Impression r;
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("texte.pdf"));
    {
        QPdfWriter pdf(chemin);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        QPainter peintre(&pdf);
        QTextDocument d;
        d.setHtml(html);
        Demande demande;
        demande.titre = titre;
        demande.dessinerCarte = [&](QPainter& p, const QRectF& zone, const QString& etat) {
            r.cartes << etat;
            p.drawEllipse(zone.center(), zone.width() / 3, zone.width() / 3);
        };
        r.numero = ImpressionTexteRiche::Imprimer(peintre, pdf, d, demande);
    }
    r.pages = PagesPdf(chemin);
    return r;
}

}  // namespace

// The heading with a measure of 100 twips a character between edges 1000 and 11000 on a 12000
// wide area: the title has 6000 - 1000 = 5000 twips; 60 characters are broken at the first blank
// from character 24 (40 %), the rest below the rule, one tenth of a line under it.
TEST(ImpressionTexteRiche, TheHeadingBreaksALongTitleBelowTheRule)
{
    const auto largeur = [](const QString& t) { return 100.0 * static_cast<double>(t.size()); };
    EnTetePage e = ComposerEnTete(QStringLiteral("Court"), 3, 1000, 11000, 200, 240, 12000, largeur);
    EXPECT_EQ(e.numero, QStringLiteral("Page 3"));
    EXPECT_DOUBLE_EQ(e.posNumero.x(), 11000 - 600);
    EXPECT_EQ(e.titre, QStringLiteral("Court"));
    EXPECT_TRUE(e.suite.isEmpty());
    EXPECT_DOUBLE_EQ(e.posTitre.x(), 1000);
    EXPECT_DOUBLE_EQ(e.regle.y1(), 200 + 120 + 240);
    EXPECT_DOUBLE_EQ(e.posTitre.y(), 200 + 120);

    const QString long60 = QStringLiteral("Etude astrologique complete de ce theme natal pour la vie ab");
    ASSERT_EQ(long60.size(), 60);
    e = ComposerEnTete(long60, 1, 1000, 11000, 200, 240, 12000, largeur);
    EXPECT_EQ(e.titre, QStringLiteral("Etude astrologique complete"));
    EXPECT_EQ(e.suite, QStringLiteral("de ce theme natal pour la vie ab"));
    EXPECT_DOUBLE_EQ(e.posSuite.y(), 560 + 24);
    // No blank after 40 %: printed whole.
    const QString sansBlanc(60, u'x');
    e = ComposerEnTete(sansBlanc, 1, 1000, 11000, 200, 240, 12000, largeur);
    EXPECT_EQ(e.titre, sansBlanc);
    EXPECT_TRUE(e.suite.isEmpty());
}

TEST(ImpressionTexteRiche, PageTagsChartTagsAndNoPageLimit)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // "<page>" gives two pages, each with its heading.
    Impression r = Imprimer(QStringLiteral("<p>Premier texte</p><p>&lt;page&gt;Second texte</p>"), QStringLiteral("Etude"));
    ASSERT_EQ(r.pages.size(), 2);
    EXPECT_EQ(r.numero, 2);
    EXPECT_TRUE(r.pages[0].contains(QStringLiteral("Premier texte")));
    EXPECT_TRUE(r.pages[0].contains(QStringLiteral("Page 1")));
    EXPECT_TRUE(r.pages[1].contains(QStringLiteral("Second texte")));
    EXPECT_TRUE(r.pages[1].contains(QStringLiteral("Page 2")));
    for (const QString& p : r.pages) EXPECT_FALSE(p.contains(QStringLiteral("<page>")));

    // A chart tag: the chart on a page of its own, counted, without heading; its text never printed.
    r = Imprimer(QStringLiteral("<p>Avant</p><p>&lt;page&gt;&lt;carte&gt;Etat7.Tmp&lt;page&gt;Apres</p>"),
                 QStringLiteral("Etude"));
    EXPECT_EQ(r.cartes, QStringList{QStringLiteral("Etat7.Tmp")});
    ASSERT_EQ(r.pages.size(), 3);
    EXPECT_EQ(r.numero, 3);
    EXPECT_FALSE(r.pages[1].contains(QStringLiteral("Page")));
    EXPECT_TRUE(r.pages[2].contains(QStringLiteral("Page 3")));
    for (const QString& p : r.pages) EXPECT_FALSE(p.contains(QStringLiteral("carte")));

    // 150 pages: every one printed.
    QString long150 = QStringLiteral("<p>Page de texte 1</p>");
    for (int i = 2; i <= 150; ++i) long150 += QStringLiteral("<p>&lt;page&gt;Page de texte %1</p>").arg(i);
    r = Imprimer(long150, QStringLiteral("Etude"));
    EXPECT_EQ(r.numero, 150);
    ASSERT_EQ(r.pages.size(), 150);
    EXPECT_TRUE(r.pages[149].contains(QStringLiteral("Page de texte 150")));
}

namespace essai_images_texte {

// A document laid out on an A4 PDF page at 300 dpi, its "<$" tags replaced by their pictures.
struct Mise {
    QTemporaryDir dossier;
    QString pdf;
    std::unique_ptr<QPdfWriter> ecrivain;
    QTextDocument document;
    double largeur = 1800;  // printable width, device pixels
    Mise()
    {
        pdf = dossier.filePath(QStringLiteral("m.pdf"));
        ecrivain = std::make_unique<QPdfWriter>(pdf);
        ecrivain->setResolution(300);
        document.documentLayout()->setPaintDevice(ecrivain.get());
        document.setDocumentMargin(0);
        document.setTextWidth(largeur);
    }
    QString Image(const QString& nom, QSize taille, const QString& sous = QString())
    {
        QDir(dossier.path()).mkpath(sous.isEmpty() ? QStringLiteral(".") : sous);
        QImage image(taille, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString chemin = QDir(dossier.filePath(sous)).filePath(nom);
        EXPECT_TRUE(image.save(chemin, "BMP"));
        return chemin;
    }
};

TEST(ImpressionTexteRicheImages, APictureTagBecomesThePictureBetweenTheTextBeforeAndAfterIt)
{
    Mise m;
    m.Image(QStringLiteral("Roue.bmp"), {200, 100}, QStringLiteral("programme"));
    m.Image(QStringLiteral("OvnTmp1.BMP"), {100, 100}, QStringLiteral("temp"));
    Demande demande;
    demande.dossierProgramme = m.dossier.filePath(QStringLiteral("programme"));
    demande.dossierTemp = m.dossier.filePath(QStringLiteral("temp"));
    m.document.setPlainText(QStringLiteral("Avant<$Roue.bmpApres\nSuite<$Absente.bmp fin <$sans nom\nx<$OvnTmp1.BMP"));
    PlacerImages(m.document, m.largeur, false, demande);
    // The tags are gone; the text around the pictures goes on in blocks of their own.
    QStringList blocs;
    for (QTextBlock b = m.document.begin(); b.isValid(); b = b.next()) blocs << b.text();
    const QString objet(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(blocs, (QStringList{QStringLiteral("Avant"), objet, QStringLiteral("Apres"), QStringLiteral("Suite fin sans nom"),
                                  QStringLiteral("x"), objet, QString()}));
    // Sizes on the page: a fifth of the printable width for a program picture, a tenth for a
    // temporary one, with the picture's proportions, 0.55 of the room left on its left.
    auto* mise = m.document.documentLayout();
    const QTextBlock roue = m.document.findBlockByNumber(1);
    const QTextBlock temporaire = m.document.findBlockByNumber(5);
    EXPECT_NEAR(mise->blockBoundingRect(roue).height(), 0.2 * m.largeur / 2, 3);
    EXPECT_NEAR(mise->blockBoundingRect(temporaire).height(), 0.1 * m.largeur, 3);
    const double gauche = mise->blockBoundingRect(roue).left() + roue.layout()->lineAt(0).x();
    EXPECT_NEAR(gauche, (m.largeur - 0.2 * m.largeur) * 0.55, 3);
    EXPECT_NEAR(roue.layout()->lineAt(0).naturalTextWidth(), 0.2 * m.largeur, 3);

    // On a landscape page a program picture is printed at 0.7 of its size.
    Mise paysage;
    paysage.Image(QStringLiteral("Roue.bmp"), {200, 100});
    demande.dossierProgramme = paysage.dossier.path();
    paysage.document.setPlainText(QStringLiteral("<$Roue.bmp"));
    PlacerImages(paysage.document, paysage.largeur, true, demande);
    EXPECT_NEAR(paysage.document.documentLayout()->blockBoundingRect(paysage.document.firstBlock()).height(),
                0.7 * 0.2 * paysage.largeur / 2, 3);
}

}  // namespace essai_images_texte
}  // namespace essai_impression_texte_riche
