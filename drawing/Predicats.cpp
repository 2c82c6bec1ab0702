/*
 * Answers questions about the chart being drawn by testing its arguments and globals such as
 * TypeDessinCarte, GenreImage and NiveauCourant. The drawing-type tests in GR look a type up in a
 * short fixed list, and one type may belong to several families: 11, 18 and 19 are in two.
 * EstAvecMaisons and EstCommandeAvecReglette both ask EstDessinCadran, so a change to that list
 * also affects houses and the graduated strip.
 */
#include "drawing/Predicats.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "options/Options.h"

#include <algorithm>
#include <initializer_list>
#include "core/CatalogueCommandes.h"

namespace {
bool Dans(int16_t v, std::initializer_list<int16_t> l) { return std::find(l.begin(), l.end(), v) != l.end(); }
}  // namespace

namespace GR {

bool EstDessinZodiaqueExterieur(int16_t t) { return Dans(t, {4, 5}); }
bool EstDessinDoubleZodiaque(int16_t t) { return t == 3; }
bool EstDessinCercleZodiacal(int16_t t) { return Dans(t, {7, 8, 9, 15}); }
bool EstDessinCarre(int16_t t) { return Dans(t, {6, 11, 18, 19}); }
bool EstDessinCouronne(int16_t t) { return Dans(t, {1, 2, 17, 20, 21, 22}); }
bool EstDessinCadran(int16_t t) { return Dans(t, {12, 13, 14, 16}); }
bool EstDessinIndien(int16_t t) { return Dans(t, {11, 18, 19}); }

int16_t NiveauImage() { return NiveauImageDessinee >= 0 ? NiveauImageDessinee : NiveauCourant; }

int16_t GenreImageDe(int16_t images, int16_t niveau)
{
    switch (images) {
    case 1: return 1;
    case 2: return 2;
    default: return niveau == 1 ? int16_t(2) : int16_t(3);
    }
}

bool EstImageUnique() { return GenreImage == 1; }

bool EstImagePrincipale()
{
    if (ModeAffichage == -1) return false;
    return GenreImage == 2 || (GenreImage == 3 && NiveauImage() == 1);
}

bool EstImageSecondaire()
{
    if (ModeAffichage == -1) return false;
    return GenreImage == 3 && NiveauImage() != 1;
}

// With fewer than two rings the argument is ignored and the current level is used.
int16_t GetIndiceCarteAnneau(int16_t anneau) { return NombreAnneaux < 2 ? NiveauCourant : anneau; }

// The mask keeps the index within 0 to 3, so a result of 5 reads level 1.
int16_t CommandeAnneau(int16_t slot) { return AffichageNiveau[size_t(GetIndiceCarteAnneau(slot) & 3)]; }

}  // namespace GR

namespace GRM {

bool EstAvecMaisons()
{
    // A current slot outside 0 to 3 is read as slot 0, which keeps the CentreSlot index in range.
    const int s = SlotCourant >= 0 && SlotCourant < 4 ? SlotCourant : 0;
    if (CentreSlot[s] == 1 || GR::EstDessinCadran(TypeDessinCarte)) return false;
    if (AS::DansClasseCommande("dessin-sans-maisons", CommandeCarte)) return false;
    if (CommandeCarte == 74 && !CommandeParClavier && OptInt[275] == 1 && SlotCourant == 2) return false;
    return true;
}

// Codes -6 to -1 and 9 are refused; -7, 0 and 10 are accepted.
bool EstDivisionMaisons(int16_t code) { return code < -6 || (code >= 0 && code != 9); }

}  // namespace GRM

namespace GRZ {

bool EstCommandeAvecReglette(int16_t commande)
{
    static constexpr int16_t kCommandes[] = {40, 41, 48, 49, 50, 51, 66, 69, 71, 72, 74, 78, 80, 83,
                                             85, 86, 88, 89, 96, 104, 115, 118, 145, 149, 150, 256, 303, 319,
                                             333, 339, 374, 390, 406, 407, 452, 456, 494, 497, 523, 552, 620};
    // The count must be changed together with the list, or the build stops here.
    static_assert(std::size(kCommandes) == 41);
    return std::find(std::begin(kCommandes), std::end(kCommandes), commande) != std::end(kCommandes)
           && !GR::EstDessinCadran(TypeDessinCarte);
}

bool AfficherReglette(int16_t commande, int16_t familleTextes)
{
    return NombreImagesFenetre <= 1 && TypeReglette != 0 && EstCommandeAvecReglette(commande) && familleTextes != -1;
}

}  // namespace GRZ
