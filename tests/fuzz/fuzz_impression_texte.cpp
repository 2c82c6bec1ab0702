// The printing of a rich-text document: any bytes read as the document's text, its "<page>",
// "<carte>" and "<$" picture tags laid out on PDF pages, with a few picture files to find.

#include "OutilsFuzz.h"
#include "tables/ImpressionTexteRiche.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

// Builds a QTextDocument from the input and prints it through a painter opened on a PDF file. The
// application object and picture folders are set up once and reused by later calls. No output is
// checked, so a run fails only by crashing or tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    static int argc = 1;
    // Static because QGuiApplication keeps references to argc and argv for its whole lifetime.
    static char nom[] = "fuzz_impression_texte";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
    static const QString racine = [] {
        const QString r = OutilsFuzz::Dossier();
        QDir().mkpath(r + QStringLiteral("/programme"));
        QDir().mkpath(r + QStringLiteral("/temp"));
        QImage i(40, 20, QImage::Format_RGB32);
        i.fill(Qt::red);
        i.save(r + QStringLiteral("/programme/Roue.bmp"), "BMP");
        i.save(r + QStringLiteral("/programme/OvnEntete.bmp"), "BMP");
        i.save(r + QStringLiteral("/temp/OvnTmp1.bmp"), "BMP");
        // Starts with the BMP signature but holds no valid image, so decoding it fails.
        QFile f(r + QStringLiteral("/programme/Faux.bmp"));
        if (f.open(QIODevice::WriteOnly)) f.write("BM not a picture");
        return r;
    }();
    // The cap shortens the text only; the choices below use the full size, so 4001 bytes still
    // select HTML.
    const QString texte = OutilsFuzz::Texte(data, std::min<size_t>(size, 4000));
    QTextDocument document;
    if (size % 2 == 0) document.setPlainText(texte);
    else document.setHtml(texte);
    ImpressionTexteRiche::Demande demande;
    demande.titre = QStringLiteral("Etude");
    demande.dossierProgramme = racine + QStringLiteral("/programme");
    demande.dossierTemp = racine + QStringLiteral("/temp");
    demande.dessinerCarte = [](QPainter& p, const QRectF& zone, const QString&) { p.drawRect(zone); };
    QPdfWriter pdf(racine + QStringLiteral("/page.pdf"));
    pdf.setResolution(72);
    if (size % 3 == 0) pdf.setPageOrientation(QPageLayout::Landscape);
    QPainter peintre(&pdf);
    // The painter is inactive if the PDF could not be opened for writing.
    if (peintre.isActive()) ImpressionTexteRiche::Imprimer(peintre, pdf, document, demande);
    return 0;
}
