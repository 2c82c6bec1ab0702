#include "tables/ListesAstronomiques.h"

#include "tables/ListesCatalogues.h"
#include "astro/Analytique.h"
#include "astro/PointsConfigurables.h"
#include "astro/FichiersEphemerides.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "predictive/FichierDates.h"
#include "techniques/Uranien.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace GestionListe {

namespace {

constexpr int16_t kCouleurAutres = 271;
constexpr int16_t kPremierHypothetique = 39, kDernierHypothetique = 46;
constexpr int16_t kTexteHypothetiques = 3188;   // "Cupidon|CU" .. "Poséidon|PO"

// Point 23 of a slot given back when the filler ends.
class GardePointTravail {
public:
    explicit GardePointTravail(int16_t slot)
        : s(size_t(slot)), longitude(LongitudePoint[s][kPointTravail]),
          tropicale(LongitudeTropicalePoint[s][kPointTravail]), latitude(LatitudePoint[s][kPointTravail]),
          distance(DistancePoint[s][kPointTravail]), vitesse(VitessePoint[s][kPointTravail]),
          etat(EtatPointSlot[s][kPointTravail]), jour(JourJulienCalculSlot[s]) {}

private:
    size_t s;
    Restaurer<double> longitude, tropicale, latitude;
    Restaurer<float> distance, vitesse;
    Restaurer<int16_t> etat;
    Restaurer<double> jour;
};

// Mean elements of the planets' orbits (J2000: semi-major axis AU, eccentricity, inclination,
// longitude of the ascending node and its motion per century, degrees), for their heliocentric
// nodes; then the same with the longitude of the perihelion, for their perihelia.
constexpr std::array<const char*, 8> kNoeudsHelio = {
    ".3871,.20561,7.01,48.331,1.18619",   ".7233,.00682,3.4 ,76.68,.90112",  "1.5237,.09331,1.86,49.558,.77209",
    "5.2026,.04833,1.31,100.464,1.02096", "9.5547,.05589,2.49,113.666,.87710", "19.2181,.04634,.775,74.006,.52113",
    "30.1096,.009,1.77,131.784,1.10221",  "39.543,.249,17.17,110.307,1.396"};
constexpr std::array<const char*, 7> kPerihelies = {
    ".3871,.20561,7.01,0,0, 77.456,1.55648",   ".7233,.00682,3.4 ,0,0,131.564,1.40222",
    "1.5237,.09331,1.86,0,0,336.060,1.84103",  "5.2026,.04833,1.31,0,0, 14.331,1.61267",
    "9.5547,.05589,2.49,0,0, 93.057,1.96377",  "19.2181,.04634,.775,0,0,173.005,1.48638",
    "30.1096,.009,1.77,0,0, 48.124,1.42627"};

// The catalogue of the other points, in list order.
constexpr std::array<int16_t, 54> kCatalogue = {187, 185, 57,  170, 172, 79,  85,  80,  86,  81,  87,  82,  88,  83,
                                                89,  84,  90,  37,  38,  169, 63,  64,  71,  72,  73,  74,  75,  76,
                                                77,  78,  91,  92,  93,  102, 103, 174, 175, 98,  99,  65,  66,  62,
                                                67,  68,  69,  70,  176, 177, 178, 179, 180, 181, 182, 183};

// The name of a code as the point-code table gives it (long form, and the short one unless the
// table of command 189 asks the long form only); the name tables are given back.
QString NomCode(int16_t code, bool avecAbreviation)
{
    const size_t i = size_t(13 + kPointTravail);
    const Restaurer<QString> nom(NomsPoints[i]), abrev(AbrevsPoints[i]);
    const Restaurer<int32_t> numero(NumeroTexteNom);
    GestionOptions::TextesNomPoint(code, kPointTravail);
    QString t = NomsPoints[i].trimmed();
    const QString a = AbrevsPoints[i].trimmed();
    if (avecAbreviation && !a.isEmpty()) t += u' ' + a;
    return t;
}

}  // namespace

bool AjouterPointDefini(ListePoints& liste, int16_t slot, int16_t genre, int16_t point, const QString& texte,
                        int32_t couleur)
{
    const qsizetype virgule = texte.indexOf(u',');
    if (virgule < 3 || !SlotValide(slot)) return false;
    if (liste.Nombre() > kDernierAjoutListe) return true;
    const size_t s = size_t(slot);
    DefinitionPointUtilisateur = texte.mid(virgule + 1);
    JourJulienCalculSlot[s] = JourJulienSlot[s];
    {
        GardeSlotCourant garde(slot);
        double jour = JourJulienSlot[s];
        int16_t p = kPointTravail, mode = 1;
        CANEW::CalculerPositions(jour, p, mode);
    }
    DefinitionPointUtilisateur.clear();
    ListePoints::Ajout a;
    a.libelle.Texte = texte.left(virgule);
    a.libelle.Symbole = false;
    a.libelle.Couleur = couleur;
    a.valeur1 = LongitudePoint[s][kPointTravail];
    a.valeur4 = VitessePoint[s][kPointTravail];
    a.type = genre;
    a.codes = {int16_t(point + 48), 0, 0, 0};
    a.slot = slot;
    if (LongitudeTropicalePoint[s][kPointTravail] == kSansValeur) return true;
    liste.Ajouter(a);
    return true;
}

void AjouterPointsSupplementaires(ListePoints& liste, int16_t slot)
{
    liste.Effacer();
    liste.Ouvrir();
    if (SlotValide(slot)) {
        GardePointTravail garde(slot);
        for (int16_t n = kPremierHypothetique; n <= kDernierHypothetique; ++n) {
            const QString libelle =
                Ressources::TextePartie(kTexteHypothetiques + n - kPremierHypothetique, 1).trimmed();
            AjouterPointDefini(liste, slot, -3, n, libelle + u',' + Uranian::TexteElements(n),
                               OptCouleur[size_t(208 + n)]);
        }
    }
    liste.Fermer();
    // The list's aspects are taken from the slot of its points.
    if (SlotValide(slot)) SlotsAspects[0] = slot;
}

namespace {

// Mercury's heliocentric node passages of the prepared passages file (start codes 313 and 314).
void AjouterPassagesMercure(ListePoints& liste)
{
    const QString chemin = CANEW::TrouverFichierDonnees(QStringLiteral("PeriBary.dat"));
    if (chemin.isEmpty()) return;
    // Read as it is: the records before the end record, or as many as could be read.
    const std::vector<EnregistrementDate> passages = DAT1::LireFichierDates(chemin).enregistrements;
    const int32_t nombre = int32_t(QFileInfo(chemin).size() / kTailleEnregDate);
    constexpr int16_t kMercure = 2;
    constexpr int32_t kPassagesMax = 499;
    const QString nom = NomsPoints[size_t(13 + kMercure)].trimmed();
    const auto libelle = [](int16_t code) {
        switch (code) {
        case 100: return QStringLiteral("Helio Nod+");
        case 101: return QStringLiteral("Helio Nod-");
        case 102: return QStringLiteral("Helio Per");
        default: return QStringLiteral("Helio Aph");
        }
    };
    // The ascending nodes, then the descending ones, of the last quarter of the file.
    for (const int16_t code : {int16_t(100), int16_t(101)})
        for (size_t r = size_t(std::max(1, nombre * 3 / 4)); r <= passages.size(); ++r) {
            if (liste.Nombre() > kPassagesMax) return;
            const EnregistrementDate& e = passages[r - 1];
            if (e.Mobile() != kMercure || e.Cible() != code || e.date1 == 0) continue;
            ListePoints::Ajout a;
            a.libelle.Texte = libelle(code) + u' ' + MiseEnForme::FormatDate(4, 4, 0, e.date1) + u' ' + nom;
            a.libelle.Couleur = OptCouleur[kCouleurAutres];
            a.valeur1 = e.position2;
            a.type = -2;
            a.codes = {int16_t(kMercure + 48), 0, 0, 0};
            liste.Ajouter(a);
        }
}

}  // namespace

void AjouterAutresPointsListe(ListePoints& liste, int16_t slot, int16_t commande)
{
    liste.Effacer();
    liste.Ouvrir();
    // Under start codes 313 and 314 the list holds Mercury's heliocentric node passages of the
    // prepared passages file.
    if (CodeDemarrage == 313 || CodeDemarrage == 314) {
        AjouterPassagesMercure(liste);
        liste.Fermer();
        return;
    }
    if (!SlotValide(slot)) {
        liste.Fermer();
        return;
    }
    const size_t s = size_t(slot);
    GardePointTravail garde(slot);
    const int32_t couleur = OptCouleur[kCouleurAutres];
    if (CentreSlot[s] == 1) {
        // A heliocentric chart: the heliocentric nodes of the planets (and their perihelia under
        // start code 116).
        for (int16_t p = 2; p <= 9; ++p)
            AjouterPointDefini(liste, slot, -2, kPointTravail,
                               AbrevsPoints[size_t(13 + p)].trimmed() + QStringLiteral("/Hel/Noeud,HH,2451545,") +
                                   QLatin1String(kNoeudsHelio[size_t(p - 2)]) + QStringLiteral(",0,0,0,0"),
                               couleur);
        if (CodeDemarrage == 116)
            for (int16_t p = 2; p <= 8; ++p)
                AjouterPointDefini(liste, slot, -2, kPointTravail,
                                   AbrevsPoints[size_t(13 + p)].trimmed() + QStringLiteral("/Hel/Per,HH,2451545,") +
                                       QLatin1String(kPerihelies[size_t(p - 2)]) + QStringLiteral(",0,0"),
                                   couleur);
        liste.Fermer();
        return;
    }
    for (const int16_t code : kCatalogue) {
        if (liste.Nombre() > kDernierAjoutListe) break;
        double tropicale = kSansValeur, latitude = 0;
        float vitesse = 0;
        bool valide = false;
        if (code == 37 || code == 38) {
            const double a = LongitudeTropicalePoint[s][code == 37 ? 7 : 6],
                         b = LongitudeTropicalePoint[s][code == 37 ? 6 : 7];
            valide = a != kSansValeur && b != kSansValeur;
            if (valide) tropicale = FC::MilieuAngles(2, a, b, FC::DeuxPi);
        } else {
            valide = ASTHEME::CalculerPointCode(slot, code, tropicale, latitude, vitesse);
        }
        if (!valide) continue;
        ListePoints::Ajout a;
        a.libelle.Texte = NomCode(code, commande != 189);
        a.libelle.Symbole = false;
        a.libelle.Couleur = couleur;
        a.valeur1 = FC::NormaliserDeuxPi(tropicale - AyanamsaCourant);
        a.valeur2 = latitude;
        a.valeur4 = vitesse == float(kSansValeur) ? 0.0f : vitesse;
        a.type = -2;
        a.codes = {int16_t(kPointTravail + 48), 0, 0, 0};
        a.slot = slot;
        liste.Ajouter(a);
    }
    liste.Fermer();
}

}  // namespace GestionListe
