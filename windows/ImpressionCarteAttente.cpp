#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/ImpressionCarte.h"
#include "windows/ImpressionCarteForms.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/CartesSlots.h"
#include "astro/SphereLocale.h"
#include "drawing/Predicats.h"
#include "options/Options.h"
#include "shell/Attente.h"

#include <QFontDatabase>

namespace ImpressionCarteFenetres {

QStringList PolicesImprimante()
{
    // The printer draws with the fonts of the desktop's font database (the program's own symbol
    // fonts are registered in it at start-up): what the desktop offers, the printer offers.
    return QFontDatabase::families();
}

void TexteTransparentImprimante()
{
    if (Surfaces.imprimante) Surfaces.imprimante->SetFontTransparent(true);
}

namespace {

// The table of positions lists an angle among the points only when the houses of its chart do
// not place it as a cusp (the MC and the Ascendant; never the IC and the Descendant).
bool AngleDansListe(int16_t p, int16_t slot)
{
    if (p == 21 || p == 22) return false;
    if (p != 19 && p != 20) return true;
    const int16_t d = SystemeMaisonsSlot[size_t(slot)];
    return SphereLocale::EstMaisonsUraniennes(d) || SphereLocale::EstAngleMilieuMaison(d) || d == 5 || d == 14 ||
           d == 16 || d == 17 || d == 18 || d == 9 || d == -1 || GR::EstDessinCadran(TypeDessinCarte);
}

}  // namespace

int16_t NombreLignesListe()
{
    constexpr int16_t kLignesUsuelles = 13;
    constexpr int16_t kTableauPositions = 56;
    if (OptInt[66] != kTableauPositions) return kLignesUsuelles;
    // The table of positions lists each point shown on at least one level of the chart, one row
    // each.
    const int16_t commande = CommandeCarte;
    int16_t points = 0;
    for (int16_t p = 0; p <= 46; ++p) {
        bool montre = false;
        for (size_t n = 0; n < CommandesNiveaux.size() && !montre; ++n) {
            if (CommandesNiveaux[n] == kNiveauVide || !AngleDansListe(p, SaisiesNiveaux[n])) continue;
            CommandeCarte = CommandesNiveaux[n];
            montre = FC::PointSelectionne(false, SaisiesNiveaux[n], p, 1);
        }
        if (montre) ++points;
    }
    CommandeCarte = commande;
    const int16_t lignes = int16_t(points + 1);
    return lignes > 12 ? lignes : kLignesUsuelles;
}

void InstallerAttenteImpression() {
    ServicesImpression.FermerAttente = [] { AS::GestionAttente(0, false); };
    ServicesImpression.VerifierPolicesImprimante = &AS::VerifierPolicesImprimante;
    Attente::Services.PolicesImprimante = &PolicesImprimante;
    Attente::Services.TexteTransparentImprimante = &TexteTransparentImprimante;
    ServicesDesTitres.NombreLignesListe = &NombreLignesListe;
}

}  // namespace ImpressionCarteFenetres
