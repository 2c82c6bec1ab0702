// Printing a rich-text document on pages: the page heading's layout, and documents printed to PDF
// (read back with pdftotext of poppler-utils): "<page>" ends a page, "<carte>" gives a chart page
// of its own without the tag's text, and a long document is printed whole (no page limit).
#include "tables/ImpressionTexteRiche.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>
#include <functional>
#include <vector>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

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
    QImage premiere;   // the first page rendered at 40 dpi, when asked
};

// `ressources` puts resources into the document before its text is set; `rendre` renders the
// first page (pdftoppm).
Impression Imprimer(const QString& html, const QString& titre, bool enTeteComplet = true,
                    const std::function<void(QTextDocument&)>& ressources = {}, bool rendre = false)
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
        if (ressources) ressources(d);
        d.setHtml(html);
        Demande demande;
        demande.titre = titre;
        demande.enTeteComplet = enTeteComplet;
        demande.dessinerCarte = [&](QPainter& p, const QRectF& zone, const QString& etat) {
            r.cartes << etat;
            p.drawEllipse(zone.center(), zone.width() / 3, zone.width() / 3);
        };
        r.numero = ImpressionTexteRiche::Imprimer(peintre, pdf, d, demande);
    }
    r.pages = PagesPdf(chemin);
    if (rendre) {
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), chemin, dossier.filePath(QStringLiteral("page"))});
        p.waitForFinished(60000);
        const QStringList images = QDir(dossier.path()).entryList({QStringLiteral("page*.png")});
        if (!images.isEmpty()) r.premiere = QImage(QDir(dossier.path()).filePath(images.first()));
    }
    return r;
}

// Prints the plain text `texte` for `demande` into an A4 PDF file at 300 dpi; `apres` draws more on
// the same document once the text is printed. The printing's result.
int ImprimerTexteA4(const QString& chemin, const QString& texte, const Demande& demande,
                    const std::function<void(QPainter&, QPdfWriter&)>& apres = {})
{
    QPdfWriter pdf(chemin);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    QPainter peintre(&pdf);
    QTextDocument d;
    d.setPlainText(texte);
    const int r = ImpressionTexteRiche::Imprimer(peintre, pdf, d, demande);
    if (apres) apres(peintre, pdf);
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

// The logo band on a 12000 wide area (a logo 3000 wide, 1500 high for a 200 x 100 picture): the
// rule through the logos' middle, the number and the title 1.1 line above it; one logo leaves
// (12000 - 3000) x 0.55 = 4950 for its left edge, two (12000 - 6000) x 0.55 = 3300; a second logo
// named but missing keeps the band two logos wide and draws one; the raised band starts at 0.8 of
// the heading's top.
TEST(ImpressionTexteRiche, TheLogoBandCarriesTheRuleAndLeavesTheTitleItsLeft)
{
    const auto largeur = [](const QString& t) { return 100.0 * static_cast<double>(t.size()); };
    struct Cas {
        const char* quoi;
        LogosEnTete logos;
        double gaucheLogos, haut;
        size_t dessines;
    };
    const Cas cas[] = {
        {"one logo", {QSizeF(200, 100), false, false, false}, 4950, 200, 1},
        {"two logos", {QSizeF(200, 100), true, true, false}, 3300, 200, 2},
        {"second named, missing", {QSizeF(200, 100), true, false, false}, 3300, 200, 1},
        {"raised", {QSizeF(200, 100), false, false, true}, 4950, 160, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const EnTetePage e = ComposerEnTete(QStringLiteral("Court"), 2, 1000, 11000, 200, 240, 12000, largeur, c.logos);
        ASSERT_EQ(e.logos.size(), c.dessines);
        EXPECT_DOUBLE_EQ(e.logos[0].left(), c.gaucheLogos);
        EXPECT_DOUBLE_EQ(e.logos[0].top(), c.haut);
        EXPECT_DOUBLE_EQ(e.logos[0].width(), 3000);
        EXPECT_DOUBLE_EQ(e.logos[0].height(), 1500);
        if (c.dessines == 2) { EXPECT_DOUBLE_EQ(e.logos[1].left(), c.gaucheLogos + 3000); }
        EXPECT_DOUBLE_EQ(e.regle.y1(), 200 + 750);
        EXPECT_DOUBLE_EQ(e.posNumero.y(), 950 - 264);
        EXPECT_DOUBLE_EQ(e.posTitre.y(), 950 - 264);
        EXPECT_EQ(e.titre, QStringLiteral("Court"));
    }
    // Two logos leave 3300 - 1000 = 2300 twips to the title: 30 characters are broken at the first
    // blank from the 12th character, the rest under the rule.
    const QString trente = QStringLiteral("Les transits de cette annee ab");
    ASSERT_EQ(trente.size(), 30);
    const EnTetePage e = ComposerEnTete(trente, 2, 1000, 11000, 200, 240, 12000, largeur, cas[1].logos);
    EXPECT_EQ(e.titre, QStringLiteral("Les transits"));
    EXPECT_EQ(e.suite, QStringLiteral("de cette annee ab"));
    EXPECT_DOUBLE_EQ(e.posSuite.y(), 950 + 24);
    // The same title fits left of half the page without logos.
    EXPECT_TRUE(ComposerEnTete(trente, 2, 1000, 11000, 200, 240, 12000, largeur).suite.isEmpty());
    // The short heading: the text alone, ending at the right edge on the heading line.
    const QPointF q = PlacerTexteEnTete(QStringLiteral("Schema 4"), 11000, 200, 240, largeur);
    EXPECT_DOUBLE_EQ(q.x(), 11000 - 800);
    EXPECT_DOUBLE_EQ(q.y(), 320);
}

// On paper: the logo is printed in the heading's band (the page's top holds its red), the title
// and the page number stay on the heading line; the short heading prints its text alone.
TEST(ImpressionTexteRiche, APrintedHeadingCarriesTheTextsLogoAndTheShortHeadingItsTextAlone)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftotext / pdftoppm (poppler-utils) are not installed";
    QTemporaryDir dossier;
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(QColor(255, 0, 0));
    ASSERT_TRUE(logo.save(dossier.filePath(QStringLiteral("LogoEssai.bmp")), "BMP"));
    const QString chemin = dossier.filePath(QStringLiteral("entete.pdf"));
    {
        Demande demande;
        demande.titre = QStringLiteral("Titre court");
        demande.dossierProgramme = dossier.path();
        demande.logo1 = QStringLiteral("LogoEssai");
        EXPECT_EQ(ImprimerTexteA4(chemin, QStringLiteral("Le texte de la page."), demande,
                                  [&demande](QPainter& peintre, QPdfWriter& pdf) {
                                      pdf.newPage();
                                      const GeometriePage g = Geometrie(pdf, demande.marges);
                                      DessinerTexteEnTete(peintre, pdf, g, QStringLiteral("Schema des maisons"));
                                      // A line of text at the left margin, lower, for the layout of
                                      // the page's text.
                                      peintre.drawText(g.zoneTexte.topLeft() + QPointF(0, 200),
                                                       QStringLiteral("Corps"));
                                  }),
                  1);
    }
    const QStringList pages = PagesPdf(chemin);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Titre court"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Page")));
    // The short heading's text ends the line at the right: nothing follows it on its line.
    const QStringList lignes = pages[1].split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 2) << pages[1].toStdString();
    EXPECT_EQ(lignes[0].trimmed(), QStringLiteral("Schema des maisons"));
    // Its right end is the right edge of the headings, where the first page's number ends.
    const auto finMot = [&chemin](int page, const QString& mot) {
        QProcess b;
        b.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                 QString::number(page), chemin, QStringLiteral("-")});
        if (!b.waitForFinished(60000)) return -1.0;
        const QRegularExpression re(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>") + mot + QStringLiteral("</word>"));
        const QRegularExpressionMatch m = re.match(QString::fromUtf8(b.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    const double finNumero = finMot(1, QStringLiteral("1")), finTexte = finMot(2, QStringLiteral("maisons"));
    ASSERT_GT(finNumero, 300);
    EXPECT_NEAR(finTexte, finNumero, 2.0);
    // The first page's top, rendered: the logo's red is there, centred a little right of the middle.
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                                          QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), chemin, dossier.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    QDir d(dossier.path());
    const QStringList images = d.entryList({QStringLiteral("page*.png")});
    ASSERT_EQ(images.size(), 1);
    const QImage page(d.filePath(images.first()));
    int rouges = 0, gaucheRouge = page.width();
    for (int y = 0; y < page.height() / 6; ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                ++rouges;
                gaucheRouge = std::min(gaucheRouge, x);
            }
        }
    EXPECT_GT(rouges, 100);
    EXPECT_GT(gaucheRouge, page.width() / 3);
}

TEST(ImpressionTexteRiche, PageTagsChartTagsAndNoPageLimit)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // "<page>" gives two pages, each with its heading.
    Impression r =
        Imprimer(QStringLiteral("<p>Premier texte</p><p>&lt;page&gt;Second texte</p>"), QStringLiteral("Etude"));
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

    // The short heading on every page: the title alone, no page number, the pages not counted.
    r = Imprimer(QStringLiteral("<p>Premier texte</p><p>&lt;page&gt;Second texte</p>"), QStringLiteral("12 mars 2026"),
                 false);
    ASSERT_EQ(r.pages.size(), 2);
    EXPECT_EQ(r.numero, 0);
    for (const QString& p : r.pages) {
        EXPECT_EQ(p.split(u'\n', Qt::SkipEmptyParts).value(0).trimmed(), QStringLiteral("12 mars 2026"))
            << p.toStdString();
        EXPECT_FALSE(p.contains(QStringLiteral("Page")));
    }

    // 150 pages: every one printed.
    QString long150 = QStringLiteral("<p>Page de texte 1</p>");
    for (int i = 2; i <= 150; ++i) long150 += QStringLiteral("<p>&lt;page&gt;Page de texte %1</p>").arg(i);
    r = Imprimer(long150, QStringLiteral("Etude"));
    EXPECT_EQ(r.numero, 150);
    ASSERT_EQ(r.pages.size(), 150);
    EXPECT_TRUE(r.pages[149].contains(QStringLiteral("Page de texte 150")));
}

// A "<$" picture that cannot be read: left out of the printed text, or, under start code 123 (the
// trace mode), the printing stopped with the message that says where (the reason is Qt's image
// reader's) and the result 0, DialogueAnnule left as it was.
TEST(ImpressionTexteRiche, UnderTheTraceStartCodeAnUnreadablePictureStopsThePrintingAndSaysWhere)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const int32_t codeAvant = CodeDemarrage;
    const bool annuleAvant = DialogueAnnule;
    struct Cas {
        int32_t code;
        int numero;
        QStringList messages;
    };
    const Cas cas[] = {{0, 1, {}}, {123, 0, {QStringLiteral("PrintRTF G: Absente.bmp: File not found")}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("texte.pdf"));
        CodeDemarrage = c.code;
        DialogueAnnule = false;
        Messages::Enregistreur messages;
        Demande demande;
        demande.titre = QStringLiteral("Etude");
        demande.dossierProgramme = dossier.path();
        EXPECT_EQ(ImprimerTexteA4(chemin, QStringLiteral("Avant<$Absente.bmp et apres"), demande), c.numero);
        EXPECT_EQ(messages.textes, c.messages);
        EXPECT_FALSE(DialogueAnnule);
        if (c.code == 0) {
            const QStringList pages = PagesPdf(chemin);
            ASSERT_EQ(pages.size(), 1);
            EXPECT_TRUE(pages[0].contains(QStringLiteral("Avant et apres"))) << pages[0].toStdString();
        }
    }
    CodeDemarrage = codeAvant;
    DialogueAnnule = annuleAvant;
}

// A printer that refuses its second page (the job cancelled at the printer): the printing stops
// there, reports the cancelled job through DialogueAnnule and answers 0 pages, instead of going on
// and answering three pages printed; the device is left with the page it accepted.
TEST(ImpressionTexteRiche, APageTheDeviceRefusesStopsThePrintingAsCancelled)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    class Refusant : public QPdfWriter {
    public:
        using QPdfWriter::QPdfWriter;
        int demandes = 0;
        bool newPage() override
        {
            ++demandes;
            return false;
        }
    };
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("refus.pdf"));
    const bool annuleAvant = DialogueAnnule;
    DialogueAnnule = false;
    int numero = -1, demandes = 0;
    std::vector<QString> cartes;
    {
        Refusant pdf(chemin);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        QPainter peintre(&pdf);
        QTextDocument d;
        d.setHtml(QStringLiteral("<p>Premier texte</p><p>&lt;page&gt;Second texte</p>"
                                 "<p>&lt;page&gt;&lt;carte&gt;Etat7.Tmp&lt;page&gt;Apres</p>"));
        Demande demande;
        demande.titre = QStringLiteral("Etude");
        demande.dessinerCarte = [&](QPainter&, const QRectF&, const QString& etat) { cartes.push_back(etat); };
        numero = ImpressionTexteRiche::Imprimer(peintre, pdf, d, demande);
        demandes = pdf.demandes;
    }
    const bool annule = DialogueAnnule;
    DialogueAnnule = annuleAvant;
    EXPECT_TRUE(annule);
    EXPECT_EQ(numero, 0);
    EXPECT_EQ(demandes, 1) << "no page asked for after the refused one";
    EXPECT_TRUE(cartes.empty()) << "the chart after the refused page is not drawn";
    const QStringList pages = PagesPdf(chemin);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Premier texte")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Second texte")));
}

// The pictures of a text window's document are resources of that document (under names of their
// own, not files): the printed pages carry them. A red square between two lines of text, the page
// rendered by pdftoppm: its red pixels are there, between the rows of the two lines.
TEST(ImpressionTexteRiche, APictureHeldByTheDocumentIsPrintedInItsPlace)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const Impression r = Imprimer(
        QStringLiteral("<p>Avant la carte</p><p><img src=\"velmor-image:1/Roue.bmp\" width=\"300\" height=\"300\"></p>"
                       "<p>Apres la carte</p>"),
        QStringLiteral("Etude"), true,
        [](QTextDocument& d) {
            QImage carre(300, 300, QImage::Format_RGB32);
            carre.fill(QColor(255, 0, 0));
            d.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("velmor-image:1/Roue.bmp")), carre);
        },
        true);
    EXPECT_EQ(r.numero, 1);
    ASSERT_EQ(r.pages.size(), 1);
    EXPECT_TRUE(r.pages[0].contains(QStringLiteral("Apres la carte")));
    ASSERT_FALSE(r.premiere.isNull());
    int rouges = 0;
    for (int y = 0; y < r.premiere.height(); ++y)
        for (int x = 0; x < r.premiere.width(); ++x) {
            const QColor c = r.premiere.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++rouges;
        }
    // 300 pixels at 96 per inch: 3.1 inches, 125 pixels a side at 40 dpi (half of it is plenty).
    EXPECT_GT(rouges, 60 * 60);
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
    EXPECT_EQ(blocs, (QStringList{QStringLiteral("Avant"), objet, QStringLiteral("Apres"),
                                  QStringLiteral("Suite fin sans nom"), QStringLiteral("x"), objet, QString()}));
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
