#include "core/forms/CrochetsCoreForms.h"

#include "core/Crochets.h"
#include "core/forms/FontesApplication.h"

namespace Crochets {

// One block per hook table, in the order of its header: the counts are those of its std::function
// members, then of its function-pointer members; each hook with what the program does while it is
// empty.
void DeclarerCoreForms()
{
    DeclarerSeul("GestionFontes", "AjusterLegende", GestionFontes::AjusterLegende, "the captions stay as they are");
}

}  // namespace Crochets
