#pragma once
// Drawing-type and display predicates: the family of a drawing type, the kind of picture of the
// chart window being drawn, the level a ring shows, houses, and the graduated strip. They read
// globals only and change nothing.

#include <cstdint>

namespace GR {

bool EstDessinZodiaqueExterieur(int16_t type);
bool EstDessinDoubleZodiaque(int16_t type);
bool EstDessinCercleZodiacal(int16_t type);
bool EstDessinCarre(int16_t type);
bool EstDessinCouronne(int16_t type);
bool EstDessinCadran(int16_t type);
bool EstDessinIndien(int16_t type);
// The level of the chart window's picture being drawn (NiveauCourant outside the wheel painter).
int16_t NiveauImage();
// The kind of a picture (1 single, 2 main of several, 3 secondary) of a window of `images`
// pictures, at its `niveau`: of three, the middle level is the main one.
int16_t GenreImageDe(int16_t images, int16_t niveau);
bool EstImageUnique();
bool EstImagePrincipale();
bool EstImageSecondaire();
int16_t GetIndiceCarteAnneau(int16_t anneau);
// The display command of the ring that shows the slot (597: the local-sphere chart, longitudes by
// equivalent declination).
int16_t CommandeAnneau(int16_t slot);

}  // namespace GR

namespace GRM {
bool EstAvecMaisons();
bool EstDivisionMaisons(int16_t code);
}  // namespace GRM

namespace GRZ {
bool EstCommandeAvecReglette(int16_t commande);
// famille: the text family of the text modules (-1 the commercial study product).
bool AfficherReglette(int16_t commande, int16_t familleTextes = 0);
}  // namespace GRZ
