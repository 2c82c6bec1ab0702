// The pictures of a generated text: any bytes read as RTF into a document whose marker lines and
// picture tags (the input's lines that begin with "|") are placed, with a few picture files of
// the folders to find.

#include "OutilsFuzz.h"
#include "core/Dossiers.h"
#include "texts/ImagesTexte.h"
#include "texts/Rtf.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    static int argc = 1;
    static char nom[] = "fuzz_images_texte";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
    static const bool dossiers = [] {
        const QString racine = OutilsFuzz::Dossier();
        DossierProgramme = racine + QStringLiteral("/programme/");
        DossierDocuments = racine + QStringLiteral("/documents/");
        DossierTemp = racine + QStringLiteral("/temp/");
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Symbols"));
        QDir().mkpath(DossierTemp);
        QImage i(3, 2, QImage::Format_RGB32);
        i.fill(Qt::red);
        i.save(DossierProgramme + QStringLiteral("Img-Sol-BEL.bmp"), "BMP");
        i.save(DossierProgramme + QStringLiteral("IMG-SOL-Bel.bmp"), "BMP");
        i.save(DossierDocuments + QStringLiteral("Velmor_Symbols/a.bmp"), "BMP");
        i.save(DossierTemp + QStringLiteral("OvnTmp1.bmp"), "BMP");
        // A picture file that is no picture.
        QFile f(DossierProgramme + QStringLiteral("DESSIN-XYZ.BMP"));
        if (f.open(QIODevice::WriteOnly)) f.write("BM not a picture");
        return true;
    }();
    (void)dossiers;
    const QString texte = OutilsFuzz::Texte(data, size);
    QStringList etiquettes;
    for (const QString& l : texte.split(u'\n'))
        if (l.startsWith(u'|')) etiquettes << l.trimmed();
    QTextDocument document;
    GestionRTF::RtfVersDocument(texte, document);
    GestionShowTextes::GestionImage(document, etiquettes, size % 2 == 0);
    GestionShowTextes::GestionImage(document, etiquettes, true);
    return 0;
}
