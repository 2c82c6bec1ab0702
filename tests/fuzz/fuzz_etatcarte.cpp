// The chart-state files of the chart windows (CarteNN.tmp) and the display record Zoom.Tmp: a
// file is read whole or refused; what is read must be a chart state that the program can use.

#include "OutilsFuzz.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "shell/EtatFenetres.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    OutilsFuzz::EcrireFichier(QStringLiteral("Carte07.tmp"), data, size);
    const QByteArray avant = EtatFenetres::OctetsEtatCarte();
    if (AS::LireEcrireEtatCarte(QStringLiteral("Carte07.tmp"), true)) {
        // Accepted: a complete file whose slots, levels and commands are in range, and which is
        // written back as it was read.
        if (size != size_t(EtatFenetres::kTailleFichierEtat)) std::abort();
        if (SlotCourant < 0 || SlotCourant > 3 || NiveauCourant < 0 || NiveauCourant > 3) std::abort();
        for (int16_t c : CommandesNiveaux)
            if (c < 0 || c > 999) std::abort();
        for (int16_t s : SaisiesNiveaux)
            if (s < 0 || s > 3) std::abort();
        if (EtatFenetres::VerifierEtatCarte(EtatFenetres::OctetsEtatCarte()) != QString()) std::abort();
    } else if (EtatFenetres::OctetsEtatCarte() != avant) {
        std::abort();   // refused, and yet changed
    }
    OutilsFuzz::EcrireFichier(QStringLiteral("Zoom.Tmp"), data, size);
    const QByteArray zoom = ZoomCarte;
    if (AS::LireEcrireZoom(1)) {
        if (ZoomCarte.size() != EtatFenetres::kTailleZoomCarte) std::abort();
    } else if (ZoomCarte != zoom) {
        std::abort();
    }
    return 0;
}
