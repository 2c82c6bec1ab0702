#include "windows/InstallationListesCarte.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/FC.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EmpriseTexte.h"
#include "drawing/EtatDessin.h"
#include "drawing/GlyphesEtales.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/FichierListePoints.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Primitives.h"
#include "drawing/Roue.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/CataloguesPoints.h"
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "predictive/CyclesGraphiques.h"
#include "predictive/forms/FrmMiPoint.h"
#include "shell/ActionsMenus.h"
#include "shell/EtatFenetres.h"
#include "shell/MenusPopup.h"
#include "shell/NiveauxCarte.h"
#include "tables/ListesAstronomiques.h"
#include "tables/ListesCatalogues.h"
#include "tables/ListesMiPoints.h"
#include "tables/ListesStations.h"
#include "tables/ListesVilles.h"
#include "techniques/ListeEtoiles.h"
#include "texts/CodesScript.h"
#include "techniques/ListePointsCarte.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace ListesCarteFenetres {

namespace {

constexpr int16_t kGenreAsteroides = 7;
constexpr int16_t kGenreParts = 11;
constexpr int16_t kGenreEtoiles = 13;
constexpr int16_t kGenreSommes = 101;
constexpr int16_t kGenreAntisces = 16;
constexpr int16_t kGenreMiPoints = 6;
constexpr int16_t kGenreMiPointsPoint = 100;
constexpr int16_t kGenreHypothetiques = 9;
constexpr int16_t kGenreAutresPoints = 10;
constexpr int16_t kGenreStations = 5;
constexpr int16_t kGenreDebutsCycles = 4;
constexpr int16_t kGenreVilles = 12;

// The star: glyph number 327 of the symbol font.
constexpr int16_t kSymboleEtoile = 327;
constexpr int16_t kStyleFigures = 2;
constexpr int16_t kStyleCiel = 5;

// Glyph size of a star by its magnitude; 0 draws no glyph.
float TailleEtoile(double magnitude)
{
    if (magnitude <= 0) return 2.1f;
    if (magnitude <= 1) return 1.7f;
    if (magnitude <= 2) return 1.3f;
    if (magnitude <= 3) return 0.9f;
    if (magnitude <= 4) return 0.5f;
    return 0;
}

// Where the ink of a star glyph would stand at an angle of its circle (device pixels).
QRectF EncreEtoile(TypTexteCouleur etoile, float rayon, double a)
{
    GR::OuvrirEmprise(true);
    GR::AfficherTexte(false, 11, 0, rayon * float(std::cos(a)), rayon * GR::SinusEchelle(float(a)), etoile);
    return GR::FermerEmprise();
}

// The angle of a star's glyph on its circle: its own, or, when its ink would cover the ink of
// something placed before it (a star, a sign of the band), the nearest angle in steps of a quarter
// of a degree, within 6 degrees either side, where it covers nothing; its own when there is none.
double AngleEtoileLibre(const TypTexteCouleur& etoile, float rayon, double a)
{
    // A pixel of overlap reads as touching.
    constexpr double kTolerance = 1;
    if (!GR1::CouvrePlaceTenue(EncreEtoile(etoile, rayon, a), kTolerance)) return a;
    for (int k = 1; k <= 24; ++k)
        for (const int sens : {1, -1}) {
            const double b = a + sens * k * 0.25 * FC::Degre;
            if (!GR1::CouvrePlaceTenue(EncreEtoile(etoile, rayon, b), kTolerance)) return b;
        }
    return a;
}

// The stars of the sidereal ring, from the star trace list: on the ring at `rayon` (moved out by
// their latitude when the constellation figures are drawn), the figures' lines between their
// stars, the glyph by magnitude with its click zone, then the names of the bright ones, each
// beside its star or, where it would cover a glyph or a name of the picture, at the nearest
// free place.
void DessinerEtoilesTrace(float rayon, double rotation)
{
    GestionListe::ListePoints& liste = GestionListe::Liste(true, 0, 0, false);
    GestionListe::AjouterEtoilesListe(liste, true);
    liste.Ouvrir();
    const int16_t style = OptInt[77];
    bool precedente = false;
    float xp = 0, yp = 0;
    int32_t n = 0;
    struct Nom {
        float x, y;
        QString texte;
        float taille;
        int16_t alignement;
        int32_t couleur;
    };
    std::vector<Nom> noms;
    struct PlaceEtoile {
        QString nom;
        decltype(GestionListe::PointListe::Valeur1) longitude;
        double angle;
    };
    std::vector<PlaceEtoile> places;
    for (const GestionListe::PointListe& r : liste.Records()) {
        ++n;
        double a = rotation - double(r.Valeur1);
        float rayonEtoile = rayon;
        if (style == kStyleFigures) rayonEtoile += float(double(r.Valeur2) / FC::Degre * 1.35);
        const float taille = TailleEtoile(r.Valeur4);
        TypTexteCouleur etoile = GR1::GetGlyphe(kSymboleEtoile);
        etoile.Taille = 0.6f * taille;
        etoile.Couleur = r.Couleur;
        // Outside the figures (where each star is a corner of its figure), a star that would
        // cover a star or a glyph drawn before it moves along its circle to the nearest free
        // place, within a few degrees of its own.
        // A star listed again (it stands in two figures) keeps the place it took first.
        if (taille > 0 && style != kStyleFigures) {
            const auto vue = std::find_if(places.begin(), places.end(), [&](const PlaceEtoile& p) {
                return p.nom == r.Nom && p.longitude == r.Valeur1;
            });
            if (vue != places.end()) {
                a = vue->angle;
            } else {
                a = AngleEtoileLibre(etoile, rayonEtoile, a);
                places.push_back({r.Nom, r.Valeur1, a});
            }
        }
        const float x = rayonEtoile * float(std::cos(a));
        const float y = rayonEtoile * GR::SinusEchelle(float(a));
        const int16_t lien = r.Codes[2];
        const QString nom = r.Nom.trimmed();
        if (style == kStyleFigures) {
            if (lien == 0 && precedente) GR1::TracerLigne(xp, yp, false, x, y, r.Couleur, 0);
            else if (lien == 2) GR1::TracerCroix(x, y, 1, r.Couleur);
            if (r.Valeur4 <= 1.5f && !nom.isEmpty()) noms.push_back({x, y, nom, 0.55f, 8, r.Couleur});
        } else if (style == kStyleCiel && !nom.isEmpty()) {
            noms.push_back({x, y, nom, 0.65f, x > 0 ? int16_t(5) : int16_t(8), r.Couleur});
        }
        if (taille > 0) {
            GR::OuvrirEmprise();
            GR::AfficherTexte(false, 11, 0, x, y, etoile);
            GR1::ReserverPlace(GR::FermerEmprise());
            Visual::MemoriserZoneClic(Visual::ZoneListeTrace, int16_t(std::min<int32_t>(n, 385)), x, y, 0);
        }
        if (lien != 2) {
            precedente = true;
            xp = x;
            yp = y;
        }
    }
    // A star drawn in two figures is named once.
    QSet<QString> nommees;
    for (const Nom& m : noms) {
        if (nommees.contains(m.texte)) continue;
        nommees.insert(m.texte);
        TypTexteCouleur t;
        t.Texte = m.texte;
        t.Taille = m.taille;
        t.Couleur = m.couleur;
        GR1::EcrireTexteEtale(m.x, m.y, m.alignement, t);
    }
    liste.DefinirNombre(n);
    liste.Fermer();
}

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
        case kGenreAsteroides: GestionListe::AjouterAsteroidesListe(liste, SlotCourant); break;
        case kGenreParts:
            GestionListe::ChargerPartsFigures(liste, false, SlotCourant, RoueServices::EstComposite(CommandeCarte));
            break;
        case kGenreSommes: GestionListe::AjouterPointsSommes(liste, SlotCourant, PointsListe[0], PointsListe[1]); break;
        case kGenreEtoiles: GestionListe::AjouterEtoilesListe(liste, false); break;
        case kGenreAntisces: GestionListe::AjouterAntiscesListe(liste, SlotCourant); break;
        case kGenreMiPoints:
        case kGenreMiPointsPoint: {
            // Under start code 46 the midpoints row first asks for the pairs (the candidates of
            // the graphic cycles page); OK keeps them in the options file, Cancel lists the pairs
            // chosen before.
            if (genre == kGenreMiPoints && CodeDemarrage == 46) {
                CyclesGraphiques::Modele page;
                page.Charger(81, CodeDemarrage, QString());
                const bool accepte = FrmMiPoint::Afficher(page.CandidatsPaires(), CommandePrecedente, CodeDemarrage);
                if (accepte) OPNEW::LireEcrireOptions(false, true);
                DialogueAnnule = false;
            }
            GestionListe::DemandeMiPoints d;
            d.genre = 93;
            d.menuFond = true;
            d.pointChoisi = genre == kGenreMiPointsPoint ? PointsListe[1] : int16_t(-1);
            GestionListe::AjouterMiPointsListe(liste, d);
            return liste.Nombre();
        }
        case kGenreStations:
            SlotCourant = AS::NiveauAspectsCommande(CommandeFenetre);
            // A moment outside the ephemeris files: no stations, and no list drawn.
            if (!GestionListe::AjouterStationsListe(liste, SlotCourant)) FlagAbandon = true;
            break;
        case kGenreDebutsCycles: GestionListe::AjouterDebutsCyclesListe(liste); break;
        case kGenreVilles: GestionListe::ListerVillesDastrel(liste, 0); break;
        case kGenreHypothetiques: GestionListe::AjouterPointsSupplementaires(liste, SlotCourant); break;
        case kGenreAutresPoints: GestionListe::AjouterAutresPointsListe(liste, SlotCourant, CommandeCourante); break;
        default: return precedent ? precedent(genre) : -1;
        }
        SlotsAspects[0] = SlotCourant;
        return liste.Nombre();
    };
    // The crown and the descriptions read the lists kept in memory.
    ServicesCouronne.CouleurCatalogue = [](int16_t catalogue) {
        const int16_t k = GestionListe::GetOptionsCategoriePoint(catalogue).couleur;
        return k >= 0 && k <= MaxOptCouleur ? OptCouleur[size_t(k)] : int32_t(0);
    };
    // A list that this session has not filled (a file left by another writer) is read from its file.
    Visual::ServicesDescriptions.LirePointListe = [](bool trace, int16_t n) -> std::optional<GestionListe::PointListe> {
        const GestionListe::ListePoints& liste =
            trace ? GestionListe::Liste(true, 0, 0, false) : ListeFenetre();
        const std::vector<GestionListe::PointListe> records = liste.Records();
        if (records.empty()) return FichierListePoints::LireRecord(liste.Chemin(), n);
        if (n < 1 || size_t(n) > records.size()) return std::nullopt;
        return records[size_t(n - 1)];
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
    // The station list of the chart calculation, for the marks of the stationary planets.
    ASTHEME::ServicesCalculInstalles().AjouterStations = [](bool reinitialiser, double) {
        GestionListe::AjouterStationsFichier(reinitialiser, SlotCourant);
    };
    // The point lines of the configurable points name their points by number, so that the files
    // read the same whatever the text language; a line that names them by script code ("SO.",
    // "EX3") is read too.
    ServicesDuDessin.IndexDePoint = [](const QString& code) -> int16_t {
        bool nombre = false;
        const int n = code.trimmed().toInt(&nombre);
        if (nombre) return n >= 0 && n <= 999 ? int16_t(n) : int16_t(-1);
        const int16_t p = SC3::IndexDePoint(code);
        return p >= 0 ? p : SC3::IndexDePoint(code.trimmed());
    };
    ServicesRoue.DessinerEtoilesZodiaque = [](float rayon, double rotation) { DessinerEtoilesTrace(rayon, rotation); };
    Visual::ServicesZones.NombrePointsListe = [] {
        return int16_t(std::min<int32_t>(ListeFenetre().Nombre(), GestionListe::kDernierAjoutListe + 1));
    };
}

}  // namespace ListesCarteFenetres
