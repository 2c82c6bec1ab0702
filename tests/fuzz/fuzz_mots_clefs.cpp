// The keyword report of a text window: any bytes read as a keyword file (quoted groups, comment
// fields, the "_ON" mark) and counted in the same bytes read as the window's text, and in a short
// fixed text.

#include "OutilsFuzz.h"
#include "core/Cp1252.h"
#include "texts/RecherchesModules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = Cp1252::Decoder(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList champs = GestionTextes::ChampsMotsClefs(texte);
    GestionTextes::RapportMotsClefs(texte.left(2000), champs);
    GestionTextes::RapportMotsClefs(QStringLiteral("Votre amour-propre et votre amour, le bon sens et le sens."),
                                    champs);
    GestionTextes::MotsDeClefs(texte);
    return 0;
}
