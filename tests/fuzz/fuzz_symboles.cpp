// The symbol mapping files FontA.dat and Font11.dat: read into their rows of the code tables at
// start-up and whenever the symbol font is chosen. Whatever the file holds, every code keeps a
// character inside the tables (or none) and every character maps back to a code of the tables.

#include "OutilsFuzz.h"
#include "core/GestionFontes.h"

#include <cstdlib>

namespace {

void VerifierLigne(int ligne)
{
    const TablesCodesSymboles& t = CodesSymboles;
    for (int code = TablesCodesSymboles::kPremier; code <= TablesCodesSymboles::kDernier; ++code) {
        const int32_t c = t.T1[ligne][code];
        if (c >= 0 && (c < TablesCodesSymboles::kPremier || c > TablesCodesSymboles::kDernier)) std::abort();
        const int16_t retour = t.T2[ligne][code];
        if (retour < TablesCodesSymboles::kPremier || retour > TablesCodesSymboles::kDernier) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    for (const bool variante : {true, false}) {
        FonteSymbolesA = variante;
        OutilsFuzz::EcrireFichier(variante ? QStringLiteral("FontA.dat") : QStringLiteral("Font11.dat"), data, size);
        GestionFontes::LireTableFonte();
        VerifierLigne(variante ? 1 : 0);
        for (int16_t code = 0; code <= 500; ++code) (void)GestionFontes::CaractereSymbole(false, code);
    }
    // The characters of the input decoded as glyphs of the font, as the tables do with a cell.
    const QString texte = OutilsFuzz::Texte(data, size);
    for (qsizetype i = 0; i < texte.size() && i < 512; ++i) {
        int16_t point = 0, signe = 0;
        GestionFontes::DecoderCaractereSymbole(static_cast<int16_t>(texte[i].unicode()), point, signe);
        (void)GestionFontes::IndexSymboleCaractere(texte.mid(i));
    }
    FonteSymbolesA = false;
    return 0;
}
