/*
 * Gives title code its answers about commands, levels and places, most of them asked of services
 * installed elsewhere. Each service wrapper tests the callable at the moment of the call and
 * returns false or 0 when it is empty, so a heading can be composed without that owner.
 * ChoisirNiveau changes shared state: it moves CommandeCarte and SlotCourant, which the text
 * routines read afterwards, so a caller that loops over levels must hold guards on both.
 */
#include "drawing/TitresInterne.h"

#include "astro/AspectsVoisins.h"
#include "charts/EcritureCartes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNomsVoisins.h"

namespace TitresInterne {

namespace {
// The default's type is taken from the callable's own result and is not deduced from the argument;
// only the trailing arguments deduce A. That is why the wrappers for NiveauAspects can pass
// int16_t(0) and the others false through one template.
template <typename F, typename... A>
auto Demander(const F& f, decltype(f(std::declval<A>()...)) defaut, A... a)
{
    return f ? f(a...) : defaut;
}
}  // namespace

bool Dans(int16_t c, std::initializer_list<int16_t> liste)
{
    for (int16_t x : liste)
        if (x == c) return true;
    return false;
}

void ChoisirNiveau(int16_t i)
{
    // An index outside -2..3 leaves both globals as they were. A level without a chart still
    // copies its command, so the caller has to test CommandeCarte for kNiveauVide after the call.
    if (i == -2) {
        CommandeCarte = 256;
        SlotCourant = 1;
    } else if (i == -1) {
        CommandeCarte = 78;
        SlotCourant = 0;
    } else if (i >= 0 && i <= 3) {
        CommandeCarte = CommandesNiveaux[size_t(i)];
        SlotCourant = SaisiesNiveaux[size_t(i)];
    }
}

bool EstCommandeTableau(int16_t c) { return Demander(ServicesDesTitres.EstCommandeTableau, false, c); }
bool EstListeLunaisons(int16_t c) { return Demander(ServicesDesTitres.EstListeLunaisons, false, c); }
bool EstComposite(int16_t c) { return Demander(ServicesDesTitres.EstComposite, false, c); }
bool EstCompositeOuHelio(int16_t c) { return Demander(ServicesDesTitres.EstCompositeOuHelio, false, c); }
bool EstCompositeSynastrie(int16_t c) { return Demander(ServicesDesTitres.EstCompositeSynastrie, false, c); }
bool EstCommandeHelio(int16_t c) { return Demander(ServicesDesTitres.EstCommandeHelio, false, c); }
bool EstAspectarianHelio(int16_t c) { return Demander(ServicesDesTitres.EstAspectarianHelio, false, c); }
bool EstTransitsOuHoraire(int16_t c) { return Demander(ServicesDesTitres.EstTransitsOuHoraire, false, c); }
bool EstCycleGraphique(int16_t c) { return Demander(ServicesDuDessin.EstCycleGraphique, false, c); }
bool EstTexteDatesTransits(int16_t c)
{
    return Demander(ASP::ServicesVoisinsAspects.EstTexteDatesTransits, false, c);
}
bool EtatOptionRecherche(int16_t c) { return Demander(ServicesDesTitres.EtatOptionRecherche, false, c); }
bool EstTableauNiveau2Special(int16_t slot, int16_t c)
{
    return ServicesDesTitres.EstTableauNiveau2Special ? ServicesDesTitres.EstTableauNiveau2Special(slot, c) : false;
}
int16_t NiveauAspectsCommande(int16_t c)
{
    return Demander(ASP::ServicesVoisinsAspects.NiveauAspectsCommande, int16_t(0), c);
}
int16_t NiveauAspectsDepart(int16_t c) { return Demander(ServicesDesTitres.NiveauAspectsDepart, int16_t(0), c); }
int16_t NiveauDeSaisie(int16_t slot) { return Voisin::NiveauDeSaisie(slot); }
bool EstCadranNonUranien()
{
    return ServicesDesTitres.EstCadranNonUranien ? ServicesDesTitres.EstCadranNonUranien() : false;
}
int16_t OptionCadranCourant()
{
    return ServicesDesTitres.OptionCadranCourant ? ServicesDesTitres.OptionCadranCourant() : int16_t(0);
}
int16_t DescripteurTableau(int16_t entier)
{
    return Demander(ServicesDesTitres.DescripteurTableau, int16_t(0), entier);
}

int16_t SaisieDeNiveauFenetre(int16_t niveau)
{
    // Levels 1 and 2 share entry 1, and level 0 or an unknown level gives 0. The result therefore
    // stays within 0..2, which LieuDemande relies on when it indexes with it unchecked.
    switch (niveau) {
    case 1: case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

int16_t NombreNiveaux() { return Voisin::NombreNiveaux(); }

QString T(int32_t n) { return Ressources::Texte(n); }

QString TexteLieuCarte(int16_t slot)
{
    if (slot < 0 || slot > 3) return {};
    // The town in its normal form: the blanks of a name ("New York City") stay single; only a
    // double blank (the town and its county) stays double, with the blanks around it dropped.
    const QString ville = S0A::NormaliserTexteVille(VilleSlot[size_t(slot)]);
    QString zone;
    // The zone is added in mode 7 alone. A country repeated at its start is dropped: with country
    // "France", the zone "France Europe" becomes "Europe".
    if (ModeAffichage == 7) {
        zone = ZoneSlot[size_t(slot)].trimmed();
        const QString pays = PaysSlot[size_t(slot)].trimmed();
        if (!pays.isEmpty() && zone.startsWith(pays)) zone = zone.mid(pays.size()).trimmed();
    }
    if (ville.isEmpty() && zone.isEmpty()) return {};
    // The two leading blanks separate the town from coordinates written before it; callers append
    // this text directly. GetLigneDateHeureLieu strips them when nothing precedes the town.
    QString r = QStringLiteral("  ") + ville;
    if (!zone.isEmpty()) r += QStringLiteral("  ") + zone;
    while (r.endsWith(u' ')) r.chop(1);
    return r;
}

QString NombreGeneral(double v)
{
    return Vb::CStr(v);
}

}  // namespace TitresInterne
