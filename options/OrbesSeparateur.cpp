// The colon of the language, read apart from the option arrays.
#include "core/MiseEnForme.h"
#include "options/OrbesTables.h"

namespace GestionOptions {

QString SeparateurDeuxPointsLangue() { return SeparateurDeuxPoints; }

}  // namespace GestionOptions
