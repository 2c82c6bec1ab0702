// What the user types or pastes into the tools palette: the input box's text and the clipboard's
// date split into components and put into a chart line from any field, in any date order, with
// free dates on or off; and the time-advance step box read. Any text is taken without a crash,
// the slot's day number stays a finite number inside the computable years, every caption stays a
// whole number, and the step read is never 0.

#include "OutilsFuzz.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "astro/FichiersEphemerides.h"
#include "options/Options.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"

#include <QString>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    if (size < 2) return 0;
    static const char* ordres[6] = {"JMA", "MJA", "JAM", "AJM", "AMJ", "MAJ"};
    OrdreDate = QString::fromLatin1(ordres[data[0] % 6]);
    OptInt[260] = (data[0] & 0x40) ? 1 : 0;
    PaletteOnglets = (data[0] & 0x80) == 0;
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    for (int s = 0; s < 4; ++s) {
        CalendrierSlot[size_t(s)] = int16_t(data[1] & 1);
        JourJulienSlot[size_t(s)] = -3652.5;
        LongitudeLieuSlot[size_t(s)] = 2.35f;
        LatitudeLieuSlot[size_t(s)] = -33.9f;
    }
    DelaiSaisieChamp = 0;
    GestionRevaru::MajPaletteCartes();
    ChampPalette = int16_t(data[1] % 33);
    GestionRevaru::SaisirTexte(texte);
    GestionRevaru::CliquerChampPalette(GestionRevaru::BoutonSouris::Gauche, true, false);
    GestionRevaru::InverserHemisphere(int16_t(data[1] % 8));

    const double annees = 365.25;
    for (int s = 0; s < 4; ++s) {
        const double j = JourJulienSlot[size_t(s)];
        if (!std::isfinite(j)) std::abort();
        if (j < (CANEW::GetAnneeMinPoint(0) - 2001) * annees || j > (CANEW::GetAnneeMaxPoint(0) - 1999) * annees)
            std::abort();
        if (!(std::fabs(LatitudeLieuSlot[size_t(s)]) <= 90.0f) || !(std::fabs(LongitudeLieuSlot[size_t(s)]) <= 180.0f))
            std::abort();
    }
    for (const QString& c : Palette.LibDat) {
        bool ok = c.isEmpty();
        if (!ok) c.toInt(&ok);
        if (!ok) std::abort();
    }
    Palette.TxtAvceTps = texte.left(20);
    if (GestionRevaru::GetPasAvanceTemps() == 0) std::abort();
    return 0;
}
