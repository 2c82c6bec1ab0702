// The karmic study from any chart and any option line: the positions and speeds of the planets and
// the node, the house cusps and the option line (the study's switches, kept in the settings file)
// come from the input. Nothing may crash, every key of the natal part is one of the study's kinds,
// and the printed study writes its closing key.
#include "OutilsFuzz.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudeKarmique.h"
#include "texts/ModulesTexte.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    static bool abreviations = false;
    if (!abreviations) {
        GestionShowTextes::InitAbreviations(1, true);
        abreviations = true;
    }
    // 14 longitudes (ten planets, the nodes, two spare) and 12 cusps as 16-bit angles, ten speeds.
    double angles[26];
    for (double& a : angles) {
        uint16_t v = 0;
        if (size >= 2) {
            std::memcpy(&v, data, 2);
            data += 2;
            size -= 2;
        }
        a = v * (2 * 3.14159265358979323846 / 65536.0);
    }
    SlotCourant = 0;
    for (size_t p = 0; p < 14; ++p) LongitudePoint[0][p] = angles[p];
    LongitudePoint[0][13] = angles[12] + 3.14159265358979323846;
    std::sort(angles + 14, angles + 26);
    for (size_t h = 0; h < 12; ++h) CuspesSlot[0][h] = angles[14 + h];
    for (size_t p = 0; p < 10; ++p) {
        int8_t v = 0;
        if (size >= 1) {
            std::memcpy(&v, data, 1);
            ++data;
            --size;
        }
        VitessePoint[0][p] = v / 100.0f;
    }
    const QString ligne = OutilsFuzz::Texte(data, size).left(64);
    FamilleTextes = 6;
    GenerationTexteEnCours = false;
    GestionRTF::InitDocument();
    for (const int16_t code : {int16_t(14), Pellador::kCodeImprime}) {
        GestionRTF::InitDocument();
        Pellador::GenererNatal(code, ligne);
        Pellador::GenererPrevision(code, ligne);
        Pellador::FinEtude(code);
        const int n = DocumentTexte.NbClefs[0];
        if (n < 1 || DocumentTexte.Clefs[0][code == 14 ? n : n - 1] != QStringLiteral("FINAL")) std::abort();
        for (int i = 1; i <= n; ++i)
            if (DocumentTexte.Clefs[0][i].isEmpty()) std::abort();
        for (const Pellador::Regent& r : Pellador::Regents())
            if (r.classe < 0 || r.classe > 18 || (r.point >= 0 && r.Planete() && (r.maison < 1 || r.maison > 12)))
                std::abort();
    }
    return 0;
}
