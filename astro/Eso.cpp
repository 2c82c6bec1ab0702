// The rulership table.

#include "astro/Eso.h"

#include "astro/SondesCrochets.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <cmath>
#include <utility>

namespace Eso {
namespace {

Services g_services;

// The ray of the Sun, Moon, Mercury ... Pluto.
constexpr char kRayonsPlanetes[] = "2445623761";
// The signs of rays 1 to 7.
constexpr int16_t kSignesRayons[7][3] = {{0, 4, 9},  {2, 5, 11}, {3, 6, 9}, {1, 7, 8},
                                         {4, 8, 10}, {5, 8, 11}, {0, 3, 9}};

// One rulership: the option string that holds it and the text number of its label. The order of
// the array is the order of the labels in a cell.
struct Maitrise {
    int option;
    int32_t texte;   // 0: "Maitre Eso"
};
constexpr Maitrise kMaitrises[5] = {{27, 3329}, {28, 3329}, {29, 1508}, {25, 3329}, {26, 0}};

QString TexteRayon(int16_t rayon)
{
    // A ray is written as a house number; ray 0 (a point without a ray) as its digit.
    if (rayon < 1 || rayon > 7) return QString::number(0);
    bool replier = false;
    int16_t maison = rayon, flags = 0;
    return GestionOptions::NomMaison(replier, maison, flags).Texte;
}

void Ajouter(QString& t, const QString& element)
{
    if (!t.isEmpty()) t += QStringLiteral(", ");
    t += element;
}

}  // namespace

void InstallerServices(Services s) { g_services = std::move(s); }

const Services& ServicesInstalles() { return g_services; }

// Reads the digit at the point's place in the string: point 0 gives 2, point 9 gives 1.
int16_t RayonPoint(int16_t point)
{
    if (point < 0 || point > 9) return 0;
    return static_cast<int16_t>(kRayonsPlanetes[point] - '0');
}

// Tests the sign against each ray's three signs, so a sign may have several rays or none: sign 9
// gives 1, 3 and 7.
std::vector<int16_t> RayonsDuSigne(int16_t signe)
{
    std::vector<int16_t> rayons;
    for (int16_t r = 1; r <= 7; ++r)
        for (int16_t s : kSignesRayons[r - 1])
            if (s == signe) {
                rayons.push_back(r);
                break;
            }
    return rayons;
}

// Each option string holds two characters per sign, the number of the ruling point plus one. For
// sign 3 characters 6 and 7 are read, and "01" there names point 0. A field that is missing or not
// a number matches no point.
QString DignitesPoint(int16_t point, int16_t signe)
{
    QString t;
    if (signe < 0 || signe > 11) return t;
    for (const Maitrise& m : kMaitrises) {
        const QString chaine = OptStr[m.option];
        const QString chiffres = chaine.mid(2 * signe, 2);
        bool ok = false;
        const int n = chiffres.toInt(&ok);
        if (ok && n == point + 1)
            Ajouter(t, m.texte != 0 ? Ressources::Texte(m.texte) : QStringLiteral("Maitre Eso"));
    }
    return t;
}

void AfficherMaitrises()
{
    const int16_t slot = SlotCourant;
    if (slot < 0 || slot >= kNombreSlots) return;
    // Computed once before the rows, because the scores asked for in the loop depend on it.
    const bool forces = g_services.CalculerForces && g_services.CalculerForces(slot);

    // Columns 0 to 2 hold the name, the score and the ray, so the sign headings start at 3.
    ColonneTableauCourante = 3;
    for (int16_t signe = 1; signe <= 12; ++signe) {
        int16_t commutateur = 18;
        TypCelluleTableau c;
        c.prendre(GestionOptions::NomSigneCouleur(commutateur, signe, 0));
        GestionGrille::AjouterCellule(c);
    }
    GestionGrille::FinLigneTableau();

    for (int16_t p = 0; p < kNombrePoints; ++p) {
        if (!FC::PointSelectionne(false, slot, p, 1)) continue;
        ColonneTableauCourante = 0;
        TypCelluleTableau nom;
        nom.prendre(GestionOptions::NomPointCouleur(0, p, 0));
        GestionGrille::AjouterCellule(nom);
        if (p <= 9) {
            if (forces && g_services.ScorePlanete)
                GestionGrille::AjouterCelluleTexte(QString::number(g_services.ScorePlanete(p)));
            else
                GestionGrille::AjouterCellule(GestionGrille::FaireCelluleVide());
        } else {
            // Points above 9 have no score; the column is stepped over so that the ray still lands
            // in column 2.
            ++ColonneTableauCourante;
        }
        GestionGrille::AjouterCelluleTexte(TexteRayon(RayonPoint(p)));
        const double longitude = FC::NormaliserDeuxPi(LongitudePoint[slot][p]);
        // Sign 0 to 11 from the longitude in radians: 95 degrees is 3.17 twelfths, so sign 3,
        // written in column 6. The modulo keeps a quotient of exactly 12 in range.
        const int16_t signe = static_cast<int16_t>(static_cast<int>(std::floor(longitude / (FC::Pi / 6))) % 12);
        QString t = DignitesPoint(p, signe);
        for (int16_t r : RayonsDuSigne(signe)) Ajouter(t, TexteRayon(r));
        ColonneTableauCourante = static_cast<int16_t>(signe + 3);
        GestionGrille::AjouterCelluleTexte(t.isEmpty() ? QStringLiteral("x") : t, true);
    }
}

}  // namespace Eso
