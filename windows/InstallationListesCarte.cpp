#include "windows/InstallationListesCarte.h"

#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/ZonesClic.h"
#include "shell/ActionsMenus.h"
#include "shell/EtatFenetres.h"
#include "techniques/ListeEtoiles.h"
#include "techniques/ListePointsCarte.h"

#include <algorithm>

namespace ListesCarteFenetres {

namespace {

constexpr int16_t kGenreEtoiles = 13;
constexpr int16_t kGenreAntisces = 16;

}  // namespace

GestionListe::ListePoints& ListeFenetre()
{
    const int16_t fenetre = std::max<int16_t>(FenetreCarteCourante, 0);
    return GestionListe::Liste(false, 1, fenetre, ModeAffichage == -1);
}

void Installer()
{
    auto precedent = ServicesActionsMenus.ConstruireListe;
    ServicesActionsMenus.ConstruireListe = [precedent](int16_t genre) -> int32_t {
        GestionListe::ListePoints& liste = ListeFenetre();
        switch (genre) {
        case kGenreEtoiles: GestionListe::AjouterEtoilesListe(liste, false); break;
        case kGenreAntisces: GestionListe::AjouterAntiscesListe(liste, SlotCourant); break;
        default: return precedent ? precedent(genre) : -1;
        }
        SlotsAspects[0] = SlotCourant;
        return liste.Nombre();
    };
    ServicesCouronne.PointsListe = [] {
        std::vector<Visual::PointCouronne> points;
        for (const GestionListe::PointListe& r : ListeFenetre().Records()) {
            Visual::PointCouronne p;
            p.nom = r.Nom.trimmed();
            p.valeur = r.Valeur1;
            for (size_t i = 0; i < 3; ++i) p.genres[i] = int16_t(r.Codes[i]) - 48;
            p.type = r.TypePoint;
            p.couleur = r.Couleur;
            p.simple3 = r.Valeur3;
            p.simple4 = r.Valeur4;
            points.push_back(std::move(p));
        }
        return points;
    };
    Visual::ServicesZones.NombrePointsListe = [] {
        return int16_t(std::min<int32_t>(ListeFenetre().Nombre(), GestionListe::kDernierAjoutListe + 1));
    };
}

}  // namespace ListesCarteFenetres
