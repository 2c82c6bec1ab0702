/*
 * Sets the names of points 12 and 18 from two options, leaving them alone when the option has
 * another value.
 */
#include "shell/NomsSignesPoints.h"

#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

namespace A2 {

namespace {

void NommerDepuisTexte(int16_t point, int32_t texte)
{
    RenommerPoint(point, Ressources::TextePartie(texte, 2), Ressources::TextePartie(texte, 1));
}

}  // namespace

void NomsSignesSelonOptions()
{
    if (OptInt[54] == 0) NommerDepuisTexte(12, 1012);
    else if (OptInt[54] == 1) NommerDepuisTexte(12, 1013);
    if (OptInt[55] == 2) NommerDepuisTexte(18, 1031);
    else if (OptInt[55] == 3) NommerDepuisTexte(18, 3408);
}

void RenommerPoint(int16_t point, const QString& abreviation, const QString& nom)
{
    // Point 12 lands on entry 25 and point -1 is refused; only NomsPoints is measured, so
    // AbrevsPoints must be as long.
    if (point < 0 || 13 + point >= static_cast<int>(NomsPoints.size())) return;
    NomsPoints[size_t(13 + point)] = nom;
    AbrevsPoints[size_t(13 + point)] = abreviation;
}

}  // namespace A2
