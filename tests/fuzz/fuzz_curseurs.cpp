// The cursor files of the mouse-pointer sets: any bytes are either refused or give a picture with
// its hot spot inside it.

#include "drawing/Curseurs.h"

#include <QGuiApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char nom[] = "fuzz_curseurs";
    static char* argv[] = {nom, nullptr};
    if (!qGuiApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
    QImage image;
    QPoint chaud;
    if (Visual::LireCurseur(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), image, chaud)) {
        if (image.isNull()) std::abort();
        if (chaud.x() < 0 || chaud.y() < 0 || chaud.x() >= image.width() || chaud.y() >= image.height()) std::abort();
    }
    return 0;
}
