/*
 * Declares the two entries of the EMail::Coffre hook table, Lire and Ecrire, each with a sentence
 * on keeping the password.
 */
#include "help/forms/CrochetsAide.h"

#include "core/Crochets.h"
#include "help/forms/FrmEMail.h"

namespace Crochets {

void DeclarerAide()
{
    Declaration<EMail::CoffreType, 2> t("EMail::CoffreType", "EMail::Coffre", EMail::Coffre);
    CROCHET(t, Lire, "no password kept: the user types it for each message");
    CROCHET(t, Ecrire, "the password is not kept (never written to the settings)");
}

}  // namespace Crochets
