#include "astrogeo/CarteMonde.h"

#include "astrogeo/CarteCiel.h"
#include "astrogeo/Constellations.h"
#include "astrogeo/MouvementsCarte.h"
#include "astrogeo/CotesLieux.h"
#include "astrogeo/ProjectionCarte.h"

#include "astro/AspectsVoisins.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/GardeSlot.h"
#include "astro/SphereLocale.h"
#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "drawing/EtatDessin.h"
#include "drawing/GlyphesEtales.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "options/Options.h"
#include "platform/SurfaceImprimante.h"

#include <algorithm>
#include <cmath>

namespace ASTROGEO {

namespace {

constexpr double kRad = M_PI / 180;

// Puts back what the drawing of a map changes of the chart state: the current slot and command,
// the output mode and the scratch option of the line readers.
class GardeCarte {
public:
    GardeCarte()
        : m_slot(SlotCourant), m_commande(CommandeCourante), m_carte(CommandeCarte), m_mode(ModeAffichage),
          m_opt99(OptInt[99])
    {
    }
    ~GardeCarte()
    {
        SlotCourant = m_slot;
        CommandeCourante = m_commande;
        CommandeCarte = m_carte;
        ModeAffichage = m_mode;
        OptInt[99] = m_opt99;
    }
    GardeCarte(const GardeCarte&) = delete;
    GardeCarte& operator=(const GardeCarte&) = delete;

private:
    int16_t m_slot, m_commande, m_carte, m_mode, m_opt99;
};

// A zone whose two corners share x (or y) spans the whole width (or height).
std::array<float, 4> ZoneElargie(const std::array<int16_t, 4>& z)
{
    std::array<float, 4> r{float(z[0]), float(z[1]), float(z[2]), float(z[3])};
    if (r[0] == r[2]) {
        r[0] = -kLargeurLogique / 2;
        r[2] = kLargeurLogique / 2;
    }
    if (r[1] == r[3]) {
        r[1] = -kHauteurLogique / 2;
        r[3] = kHauteurLogique / 2;
    }
    return r;
}

// The chart of the map's slot (SlotCourant) computed as the natal chart's steps, and its sidereal
// time.
void CalculerThemeCarte()
{
    const int16_t slot = SlotCourant;
    ASTHEME::CalculerThemeCommande(78, 0);
    SlotCourant = slot;
    TempsSideralCarte = TempsSideralSlot[size_t(slot)];
}

}  // namespace

void ReinitialiserVue(float longitudeNatale)
{
    LongitudeVue = float(FC::Normaliser180(double(longitudeNatale) + 45));
    LatitudeVue = -15;
    VueReinitialisee = true;
}

bool EstZoneSelectionnee(const std::array<int16_t, 4>& zone)
{
    return std::abs(zone[3] - zone[1]) > 20 && std::abs(zone[2] - zone[0]) > 20;
}

EtendueCarte CalculerEtendue(int16_t commandeCarte, const std::array<int16_t, 4>& zone,
                             const std::array<int16_t, 4>& precedente, bool depuisCartePleine, float limiteLatitude,
                             int16_t orientationPage)
{
    EtendueCarte e;
    const float W = kLargeurLogique, H = kHauteurLogique;
    float lx = 360, v = 180;
    if (EstZoneSelectionnee(zone) && commandeCarte != 337) {
        e.zoomee = true;
        std::array<float, 4> z = ZoneElargie(zone);
        if (!depuisCartePleine) {
            // A zone dragged on a zoomed map: carried into the units of the whole map through the
            // zone shown. Both are in the same units then, so the latitudes keep the whole map's
            // factor.
            const std::array<float, 4> p = ZoneElargie(precedente);
            const float rx = (p[2] - p[0]) / W, ry = (p[3] - p[1]) / H;
            z[0] = Vb::CInt(Vb::CInt(W / 2 + z[0]) * rx + p[0]);
            z[2] = Vb::CInt(Vb::CInt(W / 2 + z[2]) * rx + p[0]);
            z[1] = Vb::CInt(Vb::CInt(H / 2 + z[1]) * ry + p[1]);
            z[3] = Vb::CInt(Vb::CInt(H / 2 + z[3]) * ry + p[1]);
        }
        for (size_t i = 0; i < 4; ++i) e.zone[i] = int16_t(z[i]);
        e.nord = -z[1] / (H / 2) * 90;
        e.sud = -z[3] / (H / 2) * 90;
        if (e.sud > e.nord) std::swap(e.sud, e.nord);
        e.ouest = z[0] / (W / 2) * 180;
        e.est = std::clamp(z[2] / (W / 2) * 180, -180.0f, 180.0f);
        if (e.est < e.ouest) std::swap(e.est, e.ouest);
        lx = Vb::CInt(e.est - e.ouest);
        const float ly = Vb::CInt(e.nord - e.sud);
        e.decalageX = -(e.ouest + lx / 2);
        e.decalageY = -(e.sud + ly / 2);
        v = ly;
        if (orientationPage == 1) v = lx;   // a portrait page
        e.etendue = std::max(lx, ly);
    } else {
        e.nord = limiteLatitude;
        e.sud = -limiteLatitude;
        e.etendue = 360;
    }
    lx = std::max(lx, 1.0f);
    v = std::max(v, 1.0f);
    if (commandeCarte == 337) {
        e.echelleX = 60 * UniteMinuteX;
        e.echelleY = 60 * UniteMinuteY;
    } else {
        e.echelleX = W / lx;
        e.echelleY = -H / v;
    }
    return e;
}

std::vector<PointEquatorial> PointsDeLaCarte()
{
    std::vector<PointEquatorial> r;
    const size_t s = size_t(std::clamp<int16_t>(SlotCourant, 0, 3));
    const bool mc = FC::PointSelectionne(false, SlotCourant, 19, 1);
    const bool asc = FC::PointSelectionne(false, SlotCourant, 20, 1);
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(false, SlotCourant, p, 1)) continue;
        if ((p == 22 && asc) || (p == 21 && mc)) continue;
        const double l = LongitudeTropicalePoint[s][size_t(p)];
        const double b = LatitudePoint[s][size_t(p)];
        if (!std::isfinite(l) || std::fabs(l) > 100 || !std::isfinite(b)) continue;
        double dec = 0, ra = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, b, l, dec, ra);
        r.push_back({p, ra, dec});
    }
    return r;
}

bool EstCommandeCarteMonde(int16_t commande)
{
    switch (commande) {
    case 249: case 299: case 300: case 301: case 337: case 393: case 403: case 404: case 490: return true;
    default: return false;
    }
}

// The path of a central solar eclipse within two days of the chart of slot 0; on the sky maps
// in geographic coordinates (sidereal time not taken off, longitudes not shifted).
namespace {

// A central solar eclipse within two days of the chart of slot 0.
bool EclipseCentraleProche()
{
    bool centrale = false;
    double maximum = 0;
    float magnitude = 0;
    int16_t code = 0;
    Eclipse::CalculerEclipse(JourJulienSlot[0], centrale, maximum, magnitude, code);
    return maximum != -2451545.0 && std::fabs(maximum - JourJulienSlot[0]) <= 2 &&
           (code == 191 || code == 193 || code == 194);
}

}  // namespace

std::vector<Eclipse::PointLigneEclipse> LigneEclipseTheme()
{
    if (!EclipseCentraleProche()) return {};
    GardeSlotCalcul garde1(1), garde2(2);
    const int16_t calendrier1 = CalendrierSlot[1], calendrier2 = CalendrierSlot[2];
    const int16_t slot = SlotCourant;
    JourJulienSlot[1] = JourJulienSlot[0];
    CalendrierSlot[1] = CalendrierSlot[0];
    std::vector<Eclipse::PointLigneEclipse> ligne = Eclipse::CalculerLigneEclipse();
    CalendrierSlot[1] = calendrier1;
    CalendrierSlot[2] = calendrier2;
    SlotCourant = slot;
    return ligne;
}

void DessinerEclipseCarte(bool carteCiel)
{
    if (!Eclipse::ServicesInstalles().DessinerLigneEclipse) return;
    if (!EclipseCentraleProche()) return;
    GardeSlotCalcul garde1(1), garde2(2);
    const int16_t calendrier1 = CalendrierSlot[1], calendrier2 = CalendrierSlot[2];
    const int16_t slot = SlotCourant;
    const double latitude = LatitudeLieuCarte;
    JourJulienSlot[1] = JourJulienSlot[0];
    CalendrierSlot[1] = CalendrierSlot[0];
    const bool soustraire = CarteSoustraireTS, absolue = CarteLongitudeAbsolue;
    if (carteCiel) CarteSoustraireTS = CarteLongitudeAbsolue = false;
    Eclipse::DessinerLigneEclipse();
    CarteSoustraireTS = soustraire;
    CarteLongitudeAbsolue = absolue;
    CalendrierSlot[1] = calendrier1;
    CalendrierSlot[2] = calendrier2;
    SlotCourant = slot;
    LatitudeLieuCarte = latitude;
}

void DessinerCarteCeleste(int16_t commande)
{
    // The celestial sphere shows its reference circles, hatching, houses, planets and coastlines
    // whatever their options.
    const bool sphere = commande == 490;
    auto option = [sphere](size_t n) {
        if (sphere && (n == 115 || n == 117 || n == 119 || n == 120 || n == 130 || n == 131 || n == 132 || n == 133))
            return true;
        return OptInt[n] == 1;
    };
    const bool zodiaqueAbsent = OptInt[118] != 1;
    CartePlane = TypeDisposition == 0;
    const int16_t slot = SlotCourant;
    CalculerThemeCarte();
    LatitudeLieuCarte = SphereLocale::GetLatitudeRadians(slot);
    AstuceEnAttente.clear();
    if (!CartePlane) {
        // The tip of the sphere's rotation by the mouse, after the command.
        if (!sphere) AstuceEnAttente = QStringLiteral("Z007");
        InitProjection();
    }
    CarteSoustraireTS = CarteLongitudeAbsolue = true;
    // The signs of the zodiac band are drawn last at their own places: the labels of the circles
    // written before them keep clear of those places.
    if (OptInt[118] == 1) GR1::ReserverPlacesGlyphes(SignesBandeZodiacale());
    if (option(115)) HachurerSousHorizon(true);
    if (option(132)) {
        DessinerCercleCeleste(kCercleHorizon, {}, false, zodiaqueAbsent, 0, CouleurTraitCarte);
        // Start code -4: the vertical circle of the azimuth that equals the sidereal time.
        if (CodeDemarrage == -4)
            DessinerCercleCeleste(kCercleVertical, {}, false, zodiaqueAbsent, TempsSideralCarte, CouleurTraitCarte);
    }
    CarteSoustraireTS = CarteLongitudeAbsolue = false;
    const bool inverse = GR1::EstCarteCielInversee();
    DessinerGrilleCoordonnees(false, OptInt[125] == 1 && !inverse);
    if (option(130)) DessinerCercleCeleste(kCercleEquateur, {}, false, zodiaqueAbsent, 0, CouleurTraitCarte);
    if (option(133)) DessinerCercleCeleste(kCercleMeridien, {}, false, zodiaqueAbsent, 0, CouleurTraitCarte);
    if (!inverse) {
        const bool sansCotes = commande == 300 && CodeDemarrage == 403 && CartePlane;
        if (option(120) && !sansCotes) DessinerCotes();
        if (!sphere && OptInt[147] == 1) DessinerVillesMonde();
    }
    if (OptInt[114] == 1) DessinerEclipseCarte(true);
    if (CodeDemarrage == 82) {
        // Start code 82: the international date line, in geographic coordinates.
        static constexpr double kLigne[9][2] = {{180, 90},      {-169, 65},     {170, 52.5},  {180, 48},  {180, -5},
                                                {-172.5, -15.5}, {-172.5, -45.5}, {180, -51.5}, {180, -90}};
        float px = 9999, py = 0;
        for (const auto& p : kLigne) AjouterPointLigne(true, px, py, p[0] * kRad, p[1] * kRad, {}, CouleurTraitCarte);
    }
    CarteSoustraireTS = CarteLongitudeAbsolue = true;
    if (option(131)) {
        DessinerCercleCeleste(kCercleEcliptique, {}, false, zodiaqueAbsent, 0, OptCouleur[106]);
        if (CodeDemarrage == -4) {
            // The circle of ecliptic longitude through the ecliptic point of the zenith's place.
            double b = 0, l = 0;
            AutresCalAstronomie::ConvertirEcliptiqueEquatorial(1, LatitudeLieuCarte, TempsSideralCarte, b, l);
            DessinerCercleCeleste(kCercleLongitude, {}, false, zodiaqueAbsent, l, CouleurTraitCarte);
        }
    }
    DessinerSymbolesPlanetes(OptInt[118] == 1, option(119), false);
    if (commande == 300 && CodeDemarrage == 403 && CartePlane) DessinerConstellations(true, true);
    if (option(117)) {
        if (commande == 393) {
            DessinerAzimutsMaisons();
        } else if (CodeDemarrage == 507) {
            // Start code 507: the house lines of the two kinds, red then blue; the options are put
            // back afterwards.
            const int16_t genre = OptInt[4];
            const int32_t couleur = OptCouleur[218];
            for (auto [g, c] : {std::pair{2, 255}, std::pair{1, 16711680}, std::pair{0, 16776960}}) {
                OptInt[4] = int16_t(g);
                OptCouleur[218] = c;
                DessinerCerclesMaisons();
            }
            OptInt[4] = genre;
            OptCouleur[218] = couleur;
        } else {
            DessinerCerclesMaisons();
        }
    }
    GR1::RafraichirSurface();
    if (commande == 393 && option(119)) {
        DessinerAzimutsPoints();
        DessinerSymbolesPlanetes(false, true, true);
    }
    if (CodeDemarrage == 38 || CodeDemarrage == 69) {
        // Start codes 38 and 69: the points every 10 days over 100 days, or the ecliptic every two
        // hours over a day; the chart is computed again at its own date afterwards.
        const double pas = CodeDemarrage == 38 ? 10 : 1.0 / 12, fin = CodeDemarrage == 38 ? 100 : 1;
        const double latitude = LatitudeLieuCarte;
        {
            GardeSlotCalcul garde(slot);
            const double debut = JourJulienSlot[size_t(slot)];
            for (int n = 1; n * pas < fin; ++n) {
                if (!FC::TestInterruption()) break;
                JourJulienSlot[size_t(slot)] = debut + n * pas;
                SlotCourant = slot;
                CalculerThemeCarte();
                if (CodeDemarrage == 38) DessinerSymbolesPlanetes(false, true, false);
                else DessinerCercleCeleste(kCercleEcliptique, {}, false, zodiaqueAbsent, 0, OptCouleur[106]);
                LatitudeLieuCarte = latitude;
            }
        }
        SlotCourant = slot;
        CalculerThemeCarte();
    }
}

int DessinerEclipsesAnnee(double etendue)
{
    ASTHEME::CalculerThemeCommande(78, 0);
    SlotCourant = 0;
    CartePlane = true;
    FacteurZoomPlanisphere = float(360 / std::max(etendue, 1.0));
    DessinerPlanisphere();
    DessinerVillesMonde();
    // The paths at the plain map's own scale, in geographic longitudes, so that they lie on its
    // coastlines.
    CarteBorneOuest = -180;
    CarteBorneEst = 180;
    CarteBorneNord = 90;
    CarteBorneSud = -90;
    DecalageCarteX = DecalageCarteY = 0;
    EchelleCarteX = 60 * UniteMinuteX;
    EchelleCarteY = 60 * UniteMinuteY;
    CarteSoustraireTS = false;
    CarteLongitudeAbsolue = true;
    CarteToutTracer = false;
    if (JourJulienSlot[0] == kSansDate) return 0;
    GardeSlotCalcul garde1(1), garde2(2);
    const int16_t calendrier1 = CalendrierSlot[1], calendrier2 = CalendrierSlot[2];
    const int16_t commande = CommandeCourante;
    CommandeCourante = 101;
    // The working slot 1 takes the place and calendar of the chart, so that the paths stay at
    // their geographic longitudes.
    LongitudeLieuSlot[1] = LongitudeLieuSlot[0];
    LatitudeLieuSlot[1] = LatitudeLieuSlot[0];
    CalendrierSlot[1] = CalendrierSlot[0];
    ObliquiteSlot[1] = ObliquiteSlot[0];
    SlotCourant = 1;
    JourJulienSlot[1] = ASTHEME::ChercherDatePhaseLune(1, 1, JourJulienSlot[0] + 14.765295, 0);
    // The year is counted from the first new moon of the scan (not from whatever date slot 1 held
    // before, which could make the scan endless).
    const double debut = JourJulienSlot[1];
    GestionListe::ListePoints* liste = ServicesCarte.ListeFenetre ? ServicesCarte.ListeFenetre() : nullptr;
    if (liste) liste->Effacer();
    LignesEclipsesCumulees = true;
    int chemins = 0;
    for (int n = 0; JourJulienSlot[1] < debut + 365.24219647 && n < 16; ++n) {
        if (!FC::TestInterruption()) break;
        bool centrale = false;
        double maximum = 0;
        float magnitude = 0;
        int16_t code = 0;
        Eclipse::CalculerEclipse(JourJulienSlot[1], centrale, maximum, magnitude, code);
        if ((code == 191 || code == 193 || code == 194) && maximum != -2451545.0) {
            // The path of the new moon nearest slot 1, which slot 2 receives.
            Eclipse::DessinerLigneEclipse();
            ++chemins;
        } else {
            JourJulienSlot[2] = JourJulienSlot[1];
        }
        JourJulienSlot[1] = JourJulienSlot[2] + 29.53059;
        SlotCourant = 1;
    }
    LignesEclipsesCumulees = false;
    GR1::RafraichirSurface();
    CommandeCourante = commande;
    CalendrierSlot[1] = calendrier1;
    CalendrierSlot[2] = calendrier2;
    return chemins;
}

void DessinerCarteEtoiles()
{
    CartePlane = true;
    const int16_t slot = SlotCourant;
    CalculerThemeCarte();
    LatitudeLieuCarte = SphereLocale::GetLatitudeRadians(slot);
    CarteSoustraireTS = true;
    CarteLongitudeAbsolue = false;
    if (OptInt[132] == 1 && LatitudeLieuSlot[size_t(slot)] != 0)
        DessinerCercleCeleste(kCercleHorizon, {}, false, OptInt[118] != 1, 0, CouleurTraitCarte);
    DessinerGrilleCoordonnees(OptInt[130] == 1, OptInt[125] == 1);
    if (OptInt[129] == 1 || OptInt[126] == 1) DessinerConstellations(OptInt[129] == 1, OptInt[126] == 1);
    DessinerSymbolesPlanetes(OptInt[118] == 1, OptInt[119] == 1, false);
    if (OptInt[127] == 1) DessinerEtoilesFixes(true);
    if (OptInt[121] == 1 || OptInt[122] == 1 || OptInt[123] == 1 || OptInt[124] == 1) DessinerEtoilesFixes(false);
}

void DessinerCarteMonde()
{
    if (!(ModeAffichage == 0 || ModeAffichage == 7 || ModeAffichage == 12 || ModeAffichage == -1)) return;
    if (!GR1::SurfaceCourante()) return;
    GardeCarte garde;
    GR1::OuvrirPlacementGlyphes();
    if (CommandeCourante == 44) CommandeCourante = CommandeCarte;
    const int16_t commande = CommandeCourante;
    if (!EstCommandeCarteMonde(commande)) return;
    // The layers and the projection ask the map's command (the executor sets both the same; the
    // chart window's redraw may come with another): put back on return.
    if (commande != 249 && commande != 337) CommandeCarte = commande;

    LatitudeCentreCarte = float(LatitudeVue * kRad);
    LongitudeLieuCarte = float(LongitudeVue * kRad);
    // The slot whose sky the map shows: the command's aspect slot (the celestial sphere shows the
    // study chart when the start settings say so), as the window's caption names it.
    const auto& niveau = ASP::ServicesVoisinsAspects.NiveauAspectsCommande;
    const int16_t slot = niveau ? std::clamp<int16_t>(niveau(CommandeCarte), 0, 3) : 0;
    SlotCourant = slot;
    LatitudeLieuCarte = SphereLocale::GetLatitudeRadians(slot);
    LongitudeLieuRadians = float(LongitudeLieuSlot[size_t(slot)] * kRad);
    CouleurTraitCarte = OptCouleur[180];
    UniteMinuteX = 1.0f / 22;
    UniteMinuteY = -1.0f / 11;
    LimiteLatitudeCarte = commande == 299 ? 65 : 90;
    static int16_t s_modePrecedent = 0;
    if (s_modePrecedent == -1 && ModeAffichage != -1) ZoneCarte = {};
    s_modePrecedent = ModeAffichage;

    // The orientation of the printed page, from the printer's surface.
    int16_t orientation = 0;
    if (ModeAffichage == 7)
        if (const auto* page = dynamic_cast<const SurfaceImprimante*>(GR1::SurfaceCourante()))
            orientation = page->Orientation();
    const EtendueCarte e = CalculerEtendue(CommandeCarte, ZoneCarte, ZoneCartePrecedente, ZoneDepuisCartePleine,
                                           LimiteLatitudeCarte, orientation);
    CarteZoomee = e.zoomee;
    if (e.zoomee) ZoneCarte = e.zone;
    else if (ModeAffichage == 7 && commande == 299) ZoneCarte = {};
    CarteBorneOuest = e.ouest;
    CarteBorneEst = e.est;
    CarteBorneNord = e.nord;
    CarteBorneSud = e.sud;
    DecalageCarteX = e.decalageX;
    DecalageCarteY = e.decalageY;
    EchelleCarteX = e.echelleX;
    EchelleCarteY = e.echelleY;
    if (ModeAffichage == 7) {
        GR1::CalculerRapportSurface();
        UniteMinuteX *= 0.88f;
        UniteMinuteY *= 0.88f * RapportVertical[0];
        EchelleCarteX *= 0.88f;
        EchelleCarteY *= 0.88f * RapportVertical[0];
        if (orientation == 2) {
            // A landscape page: a little wider and lower.
            UniteMinuteX *= 1.1f;
            UniteMinuteY *= 0.87f;
            EchelleCarteX *= 1.1f;
            EchelleCarteY *= 0.87f;
        }
    } else if (ModeAffichage == -1) {
        EchelleCarteY *= 0.95f;
    }
    DemiLargeurCarte = 10800 * UniteMinuteX;
    LargeurQuinzeDegres = 900 * UniteMinuteX;
    FichierCotesCarte = FichierCotesPourEtendue(e.etendue);
    CarteToutTracer = false;

    if (commande == 249 || commande == 337) {
        CartePlane = true;
        DessinerPlanisphere();
        DessinerVillesMonde();
        DessinerGraticule();
        return;
    }

    if (JourJulienSlot[size_t(slot)] == kSansDate) return;
    if (commande == 300 || commande == 393 || commande == 490) {
        DessinerCarteCeleste(commande);
        return;
    }
    if (commande == 301) {
        DessinerCarteEtoiles();
        return;
    }
    if (commande == 403 || commande == 404) {
        if (commande == 403) DessinerMouvementPlanetes();
        else DessinerCylindreTemporel();
        // Start code -1: the eclipses of a year over the map.
        if (CodeDemarrage == -1) DessinerEclipsesAnnee(e.etendue);
        return;
    }

    // The astro-geographic map of the chart.
    CalculerThemeCarte();
    CartePlane = TypeDisposition == 0;
    if (!CartePlane) {
        CarteSoustraireTS = CarteLongitudeAbsolue = false;
        InitProjection();
        DessinerGrilleCoordonnees(false, true);
        TempsSideralCarte += LongitudeLieuCarte;
        DessinerCotes();
        CarteLongitudeAbsolue = true;
    } else {
        CarteSoustraireTS = false;
        CarteLongitudeAbsolue = true;
        LatitudeCentreCarte = float(LatitudeLieuSlot[0] * kRad);
        LongitudeLieuCarte = float(LongitudeLieuSlot[0] * kRad);
        DessinerCotes();
        DessinerGrilleCoordonnees(false, true);
    }
    CalculerParans();
    if (OptInt[114] == 1) DessinerEclipseCarte(false);
    if (OptInt[147] == 1 && CartePlane) DessinerVillesMonde();
}

}  // namespace ASTROGEO
