// The RTF reader: any bytes read as RTF into a document, written back and read again, and read
// as plain text.

#include "OutilsFuzz.h"
#include "texts/Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    static int argc = 1;
    static char nom[] = "fuzz_rtf";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
    const QString rtf = OutilsFuzz::Texte(data, size);
    GestionRTF::RtfVersTextePlain(rtf);
    QTextDocument document;
    GestionRTF::RtfVersDocument(rtf, document);
    QTextDocument relu;
    GestionRTF::RtfVersDocument(GestionRTF::DocumentVersRtf(document), relu);
    return 0;
}
