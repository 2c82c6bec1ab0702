// The tips file read from any text: the tip of the day cycled from any stored place, and the
// contextual tips of every key looked up; the place always stays on a line of the file.
#include "OutilsFuzz.h"
#include "help/Astuces.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    int32_t index = 0;
    if (size >= 4) {
        std::memcpy(&index, data, 4);
        data += 4;
        size -= 4;
    }
    const QStringList lignes =
        Astuces::LignesAstuces(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (int i = 0; i < 40; ++i) {
        const QString ligne = Astuces::Suivante(lignes, index);
        if (lignes.isEmpty()) break;
        if (index < 1 || index > lignes.size() || ligne != lignes[index - 1]) std::abort();
        (void)Astuces::TexteLigne(ligne);
    }
    for (const QString& cle : Astuces::ClesContextuelles()) {
        const Astuces::Contextuelle c = Astuces::LireContextuelle(lignes, cle);
        if (!c.trouvee && (!c.texte.isEmpty() || !c.legende.isEmpty())) std::abort();
    }
    return 0;
}
