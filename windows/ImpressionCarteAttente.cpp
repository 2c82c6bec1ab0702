#include "drawing/ImpressionCarte.h"
#include "windows/ImpressionCarteForms.h"
#include "shell/Attente.h"

namespace ImpressionCarteFenetres {

void InstallerAttenteImpression() {
    ServicesImpression.FermerAttente = [] { AS::GestionAttente(0, false); };
    ServicesImpression.VerifierPolicesImprimante = &AS::VerifierPolicesImprimante;
}

}  // namespace ImpressionCarteFenetres
