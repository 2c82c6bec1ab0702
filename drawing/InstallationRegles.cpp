// The drawing layer's questions to the rules library of traditional astrology: the wheel, the
// aspect drawing, the item descriptions and the titles take the library's signs, houses,
// rulers, terms, decans, mansions and point classes, the same answers as every other layer.

#include "drawing/InstallationDessin.h"

#include "astro/CalculTheme.h"

#include "drawing/DescriptionsCarte.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "techniques/Indien.h"
#include "techniques/ReglesTraditionnelles.h"

namespace Dessin {

void InstallerReglesTraditionnelles()
{
    ServicesDuDessin.InverserSigneHemisphere = &I8::InverserSigneHemisphere;
    ServicesDuDessin.EstAngle = &I8::EstAngle;
    ServicesDuDessin.SigneDeLongitude = &I8::SigneDeLongitude;
    ServicesDuDessin.EtatCosmique = &I8::EtatCosmique;
    ServicesDuDessin.EstAsteroidePrincipal = &I8::EstAsteroidePrincipal;

    ServicesRoue.MaisonDeLongitude = [](int16_t slot, double longitude) {
        return I8::MaisonDeLongitude(slot, true, 0.0f, longitude);
    };
    ServicesRoue.DebutSigne = &I8::DebutSigne;
    ServicesRoue.MaitreDuDecan = [](double longitude) { return I8::MaitreDuDecan(longitude, -1); };
    ServicesRoue.MaitreDuTerme = [](double longitude, int16_t systeme, double& fin) {
        int32_t d = 0, f = 0;
        const int16_t r = I8::MaitreDuTerme(true, longitude, systeme, d, f);
        fin = f;
        return r;
    };
    ServicesRoue.FinMaisonLunaire = &I8::FinMaisonLunaire;
    ServicesRoue.PointDependDeHeure = [](int16_t point) { return I8::PointDependDeHeure(false, point); };
    // The Indian wheels: the lord's glyph of each nakshatra and the division of each chart of the
    // grid of twenty divisional charts.
    ServicesRoue.SigneVersPoint = &HI::PointMaitreNakshatra;
    ServicesRoue.TypeCarteIndienne = &HI::DivisionVarga;
    // The chart of a divisional or harmonic drawing (the chart dialog's choice, each chart of the
    // grid of twenty divisional charts) is computed with the vargas of its factor.
    ASTHEME::ServicesCalculInstalles().AppliquerHarmonique = [] { HI::AppliquerHarmonique(FacteurDivisionnel); };

    ASP::ServicesAspectsRoue.MaitreDuSigne = &I8::MaitreDuSigne;

    Visual::ServicesDescriptions.CalculerDignites = [](int16_t genre, double longitude) {
        I8::CalculerDignites(genre, longitude);
        return I8::DignitesLongitude;
    };
    Visual::ServicesDescriptions.MaitreDuTerme = [](double longitude, int16_t systeme, int32_t& debut, int32_t& fin) {
        return I8::MaitreDuTerme(true, longitude, systeme, debut, fin);
    };
    Visual::ServicesDescriptions.TexteJourLunaire = &I8::TexteJourLunaire;
    Visual::ServicesDescriptions.MaisonLunaire = [](int16_t point, int16_t slot) {
        return HI::NakshatraDuPoint(slot, point);
    };

    ServicesDesTitres.MaitreAnneeProfection = &I8::MaitreAnneeProfection;
}

}  // namespace Dessin
