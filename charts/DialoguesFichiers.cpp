#include "charts/DialoguesFichiers.h"

#include "core/Commandes.h"

namespace AS {

// Until the file dialogs are built every dialog counts as cancelled.
void DialogueFichier(bool, int16_t, bool, bool) { DialogueAnnule = true; }

}  // namespace AS
