// The moving maps: the planets-motion map and the temporal cylinder, and the tracks of the points
// that both draw step by step.
#include "astrogeo/MouvementsCarte.h"

#include "astrogeo/CarteCiel.h"
#include "astrogeo/CotesLieux.h"
#include "astrogeo/ProjectionCarte.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/GardeSlot.h"
#include "astro/PositionsPlanetes.h"
#include "astro/ThemesDerivesInterne.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeTypes.h"
#include "drawing/AxeTemps.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EmpriseTexte.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/GlyphesEtales.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "options/Options.h"
#include "platform/Polygone.h"

#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace ASTROGEO {

namespace {

constexpr double kAnneeMouvement = 365.24219647;
constexpr float kSansPas = 9999;
constexpr float kMarque = 10000;

// The positions and date of a slot, put back when the map is drawn.
class GardePositionsSlot {
public:
    explicit GardePositionsSlot(int16_t slot)
        : m_slot(size_t(slot)), m_calcul(slot), m_longitude(LongitudePoint[m_slot]),
          m_tropicale(LongitudeTropicalePoint[m_slot]), m_latitude(LatitudePoint[m_slot]),
          m_distance(DistancePoint[m_slot]), m_vitesse(VitessePoint[m_slot]),
          m_mondaine(PositionMondainePoint[m_slot]), m_etat(EtatPointSlot[m_slot]), m_obliquite(ObliquiteSlot[m_slot]),
          m_calendrier(CalendrierSlot[m_slot])
    {
    }
    ~GardePositionsSlot()
    {
        LongitudePoint[m_slot] = m_longitude;
        LongitudeTropicalePoint[m_slot] = m_tropicale;
        LatitudePoint[m_slot] = m_latitude;
        DistancePoint[m_slot] = m_distance;
        VitessePoint[m_slot] = m_vitesse;
        PositionMondainePoint[m_slot] = m_mondaine;
        EtatPointSlot[m_slot] = m_etat;
        ObliquiteSlot[m_slot] = m_obliquite;
        CalendrierSlot[m_slot] = m_calendrier;
    }
    GardePositionsSlot(const GardePositionsSlot&) = delete;
    GardePositionsSlot& operator=(const GardePositionsSlot&) = delete;

private:
    size_t m_slot;
    GardeSlotCalcul m_calcul;
    decltype(LongitudePoint)::value_type m_longitude;
    decltype(LongitudeTropicalePoint)::value_type m_tropicale;
    decltype(LatitudePoint)::value_type m_latitude;
    decltype(DistancePoint)::value_type m_distance;
    decltype(VitessePoint)::value_type m_vitesse;
    decltype(PositionMondainePoint)::value_type m_mondaine;
    decltype(EtatPointSlot)::value_type m_etat;
    decltype(ObliquiteSlot)::value_type m_obliquite;
    decltype(CalendrierSlot)::value_type m_calendrier;
};

// The moving bodies a chart without a birth time keeps: the points 0 to 18 but 17.
bool EstPointMobile(int16_t p)
{
    return p >= 0 && p <= 18 && p != 17;
}

// The state of one moving map.
struct EtatMouvement {
    QString selection;                         // one character a point, "0": not drawn
    std::array<std::array<float, 47>, 2> dernierX{}, dernierY{};
    std::array<std::vector<QPointF>, 47> cylindre;   // the gathered part of each track
    std::array<int, 47> visibilite{};          // -1 not started, 0 behind, 1 in front
};
EtatMouvement g_mouvement;

QString SelectionMouvement()
{
    QString s = OptStr[22].left(47);
    while (s.size() < 47) s += u'0';
    return s;
}

bool PointDuMouvement(int16_t p)
{
    if ((CommandeCarte == 403 || CommandeCarte == 404) && SlotCourant > 0)
        return EstPointMobile(p) && g_mouvement.selection.at(p) != u'0';
    return FC::PointSelectionne(false, SlotCourant, p, 1);
}

// Slot 2 computed for a day number (its obliquity that of the chart).
void CalculerSlotMobile(double jour, bool helio)
{
    SlotCourant = 2;
    JourJulienSlot[2] = JourJulienCalculSlot[2] = jour;
    ObliquiteSlot[2] = ObliquiteSlot[0];
    const int16_t regle = CentreSlot[2];
    if (helio) CentreSlot[2] = 1;
    double j = jour;
    int16_t point = -1, mode = 0;
    CANEW::CalculerPositions(j, point, mode);
    CentreSlot[2] = regle;
}

// Draws what a cylinder track gathered, solid in front and dashed behind.
void TracerPartieCylindre(int16_t p, int32_t couleur, bool devant)
{
    std::vector<QPointF>& v = g_mouvement.cylindre[size_t(p)];
    if (v.size() >= 2) {
        GR::LierPolygoneSurface(true);
        Polygone& poly = GR::PolygoneCourantObjet();
        poly.SetStylo(devant ? 0 : 1, 1, GR::CouleurPourImprimante(false, couleur));
        for (const QPointF& q : v) poly.Point(float(q.x()), float(q.y()));
        poly.Draw(true);
    }
    const QPointF dernier = v.empty() ? QPointF() : v.back();
    v.clear();
    v.push_back(dernier);
}

// A mark of a labelled step of the planets-motion map: the point's glyph on its place and the
// step's date 15 units above the place, or higher, clear of the glyph, where the glyph reaches
// that high.
struct MarquePas {
    GR1::GlypheAPlacer glyphe;
    QString date;
    float xDate = 0, yDate = 0;           // the date's place (surface units)
    QRectF encreGlyphe, encreDate;        // device pixels
};

// The gap kept around the ink of a mark: two pixels, the marks stand apart without touching.
constexpr double kMargeMarque = 2;

void EcrireDateMarque(const MarquePas& m, bool etaler)
{
    TypTexteCouleur t;
    t.Texte = m.date;
    t.Taille = 0.7f;
    t.Couleur = m.glyphe.couleur;
    if (etaler) GR1::EcrireTexteEtale(m.xDate, m.yDate, 11, t);
    else GR::AfficherTexte(false, 11, 0, m.xDate, m.yDate, t);
}

// Moves the date of a mark by a move of its ink in device pixels.
void DeplacerDate(MarquePas& m, const QPointF& pixels)
{
    const SurfaceDessin* s = GR1::SurfaceCourante();
    const double ux = s ? s->PixelsParUniteX() : 0, uy = s ? s->PixelsParUniteY() : 0;
    if (ux == 0 || uy == 0) return;
    m.xDate += float((GR1::EstCarteCielInversee() ? -1 : 1) * pixels.x() / ux);
    m.yDate += float(pixels.y() / uy);
    m.encreDate.translate(pixels);
}

MarquePas PreparerMarque(const GR1::GlypheAPlacer& g, const QString& date)
{
    MarquePas m{g, date, g.x, g.y - 15, GR1::EncreGlyphe(g), {}};
    if (date.isEmpty()) return m;
    GR::OuvrirEmprise(true);
    EcrireDateMarque(m, false);
    m.encreDate = GR::FermerEmprise();
    const double depasse = m.encreDate.bottom() + kMargeMarque - m.encreGlyphe.top();
    if (m.encreGlyphe.isValid() && depasse > 0) DeplacerDate(m, QPointF(0, -depasse));
    return m;
}

// Whether the mark of a labelled step after the first may be drawn: a slow point's marks follow one
// another closely along its track and the points' marks cross one another, so a mark is drawn only
// where its glyph stands inside the picture and clear of everything the map holds, and its date
// too, above the glyph or else below, after or before it (their places are then taken); else that
// step's mark of the point is left out and its track goes on.
bool PrendrePlaceMarque(MarquePas& m)
{
    const QRectF& g = m.encreGlyphe;
    if (!GR1::PlaceLibre(g, kMargeMarque)) return false;
    if (m.encreDate.isValid()) {
        const QRectF d = m.encreDate;
        const double e = kMargeMarque, milieu = g.center().y() - d.center().y();
        const QPointF places[] = {{0, 0}, {0, g.bottom() + e - d.top()}, {g.right() + e - d.left(), milieu},
                                  {g.left() - e - d.right(), milieu}};
        const QPointF* libre = std::find_if(std::begin(places), std::end(places),
                                            [&](const QPointF& v) { return GR1::PlaceLibre(d.translated(v), e); });
        if (libre == std::end(places)) return false;
        DeplacerDate(m, *libre);
        GR1::ReserverPlace(m.encreDate);
    }
    GR1::ReserverPlace(g);
    return true;
}

// One step of the tracks of the current slot's selected points.
void DessinerCourbesPoint(bool glyphes, const QString& etiquette)
{
    const float taille = 12;
    const size_t rang = SlotCourant == 0 ? 0 : 1;
    const size_t s = size_t(std::clamp<int16_t>(SlotCourant, 0, 3));
    const bool helio = OptInt[164] == 1 && CommandeCarte == 403;
    CarteToutTracer = false;
    // The first step of the planets-motion map.
    const bool premiere = DernierMouvement.pas == 0;
    // The glyphs of the step, spread apart from those already on the map where they would pile.
    std::vector<GR1::GlypheAPlacer> aPlacer;
    for (int16_t p = 0; p <= 46; ++p) {
        if (!PointDuMouvement(p)) continue;
        const double l = LongitudeTropicalePoint[s][size_t(p)], b = LatitudePoint[s][size_t(p)];
        if (!std::isfinite(l) || !std::isfinite(b) || std::fabs(l) > 100) continue;
        double x = 0, y = 0;
        if (helio) {
            const double r = DistancePoint[s][size_t(p)] > 0 ? DistancePoint[s][size_t(p)] : 1e10;
            x = r * std::cos(b) * std::cos(l);
            y = r * std::cos(b) * std::sin(l);
        } else {
            AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, b, l, y, x);
        }
        const int32_t couleur = SlotCourant > 0 ? GestionCouleurs::CouleurPoint(p) : GetCouleurLigne(0);
        if (CommandeCarte == 404) {
            TempsSideralCarte = TempsSideralSlot[0];
            ProjeterPoint(true, x, y);
            if (!glyphes) {
                const int vu = CarteVisible ? 1 : 0;
                int& etat = g_mouvement.visibilite[size_t(p)];
                g_mouvement.cylindre[size_t(p)].emplace_back(CarteX, CarteY);
                if (etat >= 0 && vu != etat) TracerPartieCylindre(p, couleur, etat == 1);
                etat = vu;
            }
            CarteVisible = true;
        } else {
            float& px = g_mouvement.dernierX[rang][size_t(p)];
            float& py = g_mouvement.dernierY[rang][size_t(p)];
            float qx = px, qy = py;
            AjouterPointLigne(false, qx, qy, x, y, {}, couleur);
            px = CarteX;
            py = CarteY;
            // The step's mark: a cross and the date above it, the glyph on it. The first step marks
            // every point (its glyphs and dates spread apart where they would pile); a later one
            // only where the mark finds its place free.
            if (glyphes && (CarteVisible || CarteToutTracer)) {
                MarquePas m = PreparerMarque(
                    {p, CarteX, CarteY, 0.8f, taille, GR::CouleurPourImprimante(false, couleur)}, etiquette);
                if (premiere || PrendrePlaceMarque(m)) {
                    if (!etiquette.isEmpty()) {
                        float mx = kMarque, my = 0;
                        AjouterPointLigne(false, mx, my, x, y, {}, couleur);
                        EcrireDateMarque(m, premiere);
                    }
                    if (premiere) {
                        aPlacer.push_back(m.glyphe);
                    } else {
                        GR1::DessinerSymbole(p, m.glyphe.x, m.glyphe.y, m.glyphe.taille, m.glyphe.rayon,
                                             m.glyphe.couleur);
                        if (ModeAffichage != 7)
                            Visual::MemoriserZoneClic(Visual::ZonePoint, p, m.glyphe.x, m.glyphe.y, taille);
                    }
                }
            }
            ++DernierMouvement.pointsPas[size_t(p)];
            continue;
        }
        ++DernierMouvement.pointsPas[size_t(p)];
        if (glyphes && (CarteVisible || CarteToutTracer))
            aPlacer.push_back({p, CarteX, CarteY, 0.8f, taille, GR::CouleurPourImprimante(false, couleur)});
    }
    // The glyphs gathered (the cylinder's first, middle and last steps; the first step of the
    // planets-motion map) are spread apart from those already drawn.
    const std::vector<QPointF> places = GR1::DessinerGlyphesEtales(aPlacer);
    if (ModeAffichage != 7)
        for (size_t i = 0; i < aPlacer.size(); ++i)
            Visual::MemoriserZoneClic(Visual::ZonePoint, aPlacer[i].code, float(places[i].x()), float(places[i].y()),
                                      taille);
}

// What remains gathered of the cylinder's tracks.
void DessinerPolygonesPoints()
{
    for (int16_t p = 0; p <= 46; ++p) {
        if (!EstPointMobile(p) || g_mouvement.selection.at(p) == u'0') continue;
        TracerPartieCylindre(p, GestionCouleurs::CouleurPoint(p), g_mouvement.visibilite[size_t(p)] == 1);
    }
}

void Rafraichir()
{
    if (ModeAffichage == 0 || ModeAffichage == -1) GR1::RafraichirSurface();
}

// The date of a day number as day.month.year, without leading zeros.
QString EtiquetteDate(double jour, int16_t calendrier)
{
    GestionDate::GetDat0(2, calendrier, jour);
    return QStringLiteral("%1.%2.%3").arg(int(JourDat)).arg(int(MoisDat)).arg(int(AnneeDat));
}

void NouvelEtat()
{
    g_mouvement = EtatMouvement{};
    g_mouvement.selection = SelectionMouvement();
    for (auto& r : g_mouvement.dernierX) r.fill(kSansPas);
    g_mouvement.visibilite.fill(-1);
    DernierMouvement = BilanMouvement{};
}

}  // namespace

double DemiGrandAxe(int16_t point)
{
    switch (point) {
    case 0: return 1.0000002;
    case 2: return 0.3871;
    case 3: return 0.72333;
    case 4: return 1.52369;
    case 5: return 5.20883;
    case 6: return 9.55774;
    case 7: return 19.2122;
    case 8: return 30.0718;
    case 9: return 40.746;
    case 10: return 13.648;
    case 11: return 2.767;
    default: return 0;
    }
}

double PeriodeRevolution(int16_t point)
{
    const double a = DemiGrandAxe(point);
    return a * std::sqrt(a) * kAnneeMouvement;
}

double DureeMouvementJours()
{
    const int mois = OptInt2[52] < 1 ? 12 : OptInt2[52];
    return mois * kAnneeMouvement / 12;
}

double PasMouvementJours(double pasPalette, const QString& selection)
{
    // A step that does not move the date on (0, negative, not a number) would never end the map.
    double pas = std::isfinite(pasPalette) && pasPalette > 0 ? pasPalette : 1;
    if (selection.left(4) == QStringLiteral("0000")) pas *= 30;
    return pas;
}

bool MarqueGraduation(double duree, int mois, int moisPrecedent)
{
    if (duree >= 1 && duree <= 400) return mois == moisPrecedent;
    if (duree > 400 && duree <= 1000) return mois > 0 && mois % 2 == 0;
    return mois == 6 || mois == 12;
}

void DessinerMouvementPlanetes()
{
    GardePositionsSlot garde0(0), garde2(2);
    const QString optStr10 = OptStr[10], optStr11 = OptStr[11];
    const int16_t commande = CommandeCarte;
    NouvelEtat();
    ASTHEME::CalculerThemeCommande(78, 0);
    SlotCourant = 0;
    TempsSideralCarte = TempsSideralSlot[0];
    CartePlane = true;
    const bool helio = OptInt[164] == 1;
    if (!helio) {
        CarteSoustraireTS = CarteLongitudeAbsolue = false;
        DessinerGrilleCoordonnees(false, OptInt[125] == 1);
        if (OptInt[130] == 1) DessinerCercleCeleste(kCercleEquateur, {}, false, false, 0, CouleurTraitCarte);
    }
    CarteSoustraireTS = CarteLongitudeAbsolue = true;
    if (!helio) {
        if (OptInt[131] == 1)
            DessinerCercleCeleste(kCercleEcliptique, {}, false, OptInt[118] == 0, 0, CouleurTraitCarte);
        if (OptInt[118] == 1) DessinerSymbolesPlanetes(true, OptInt[119] == 1, false);
    }
    const double debut = JourJulienSlot[1] == kSansDate ? JourJulienSlot[0] : JourJulienSlot[1];
    const double pas = PasMouvementJours(ASTHEME::Interne::GetPasAvanceTemps(), g_mouvement.selection);
    const bool rapides = g_mouvement.selection.left(4) != QStringLiteral("0000");
    EchelleHelio = rapides ? 40 : 4;
    const double fin = debut + DureeMouvementJours();
    const int16_t calendrier = CalendrierSlot[0];
    int compte = 0;
    for (double jour = debut; jour < fin; jour = debut + pas * ++compte) {
        const bool etiquetee = compte == 0 || (rapides && compte % 20 == 0);
        const QString etiquette = etiquetee ? EtiquetteDate(jour, calendrier) : QString();
        // A track marked "2" ends after one revolution; a point without an axis has none.
        for (int16_t p = 0; p <= 46; ++p)
            if (g_mouvement.selection.at(p) == u'2' && (DemiGrandAxe(p) == 0 || jour - debut > PeriodeRevolution(p)))
                g_mouvement.selection[p] = u'0';
        CommandeCarte = 403;
        CalculerSlotMobile(jour, helio);
        CommandeCarte = commande;
        DessinerCourbesPoint(etiquetee, etiquette);
        ++DernierMouvement.pas;
        DernierMouvement.etiquettes += etiquetee;
    }
    Rafraichir();
    OptStr[10] = optStr10;
    OptStr[11] = optStr11;
    CommandeCarte = commande;
}

void DessinerCylindreTemporel()
{
    GardePositionsSlot garde2(2);
    GardeSlotCalcul garde1(1);
    // Start code 313: the natal chart and the moving chart seen from the Sun. The centre rules
    // and the natal positions are put back afterwards.
    std::optional<GardeSlotCalcul> garde0;
    const std::array<int16_t, 4> regles{CentreSlot[0], CentreSlot[1], CentreSlot[2], CentreSlot[3]};
    struct RemettreRegles {
        const std::array<int16_t, 4>& r;
        ~RemettreRegles() { std::copy(r.begin(), r.end(), CentreSlot.begin()); }
    } remettre{regles};
    if (CodeDemarrage == 313) {
        garde0.emplace(0);
        CentreSlot[0] = CentreSlot[2] = 1;
    }
    NouvelEtat();
    RayonGlobeSortie[ModeAffichage == -1 ? 0 : 1] = 340;
    const double d = DureeMouvementJours();
    DureeCarteJours = float(d);
    // Half a day: the step of the date searches for this command.
    const double s = 0.5;
    ASTHEME::CalculerThemeCommande(78, 0);
    SlotCourant = 0;
    TempsSideralCarte = TempsSideralSlot[0];
    CarteSoustraireTS = CarteLongitudeAbsolue = true;
    CartePlane = false;
    CarteToutTracer = false;
    GR1::CalculerRapportSurface();
    EchelleGlobeX = 0.1f;
    if (ModeAffichage == 0 || ModeAffichage == -1) EchelleGlobeX *= GestionCarte::GetCorrectionHorizontale();
    EchelleGlobeY = -EchelleGlobeX * RapportVertical[0];
    if (JourJulienSlot[1] == kSansDate) JourJulienSlot[1] = JourJulienSlot[0];
    const double debut = JourJulienSlot[1];
    const int16_t calendrier = CalendrierSlot[1];
    GestionDate::GetDat0(2, calendrier, debut);
    TT::PasGraduationTemps(JourDat, MoisDat, AnneeDat, d);
    SlotCourant = 2;
    JourJulienSlot[2] = debut;
    const int32_t trait = CouleurTraitCarte;

    // Graduation pass: the month changes up the cylinder.
    int m0 = 0, c = 0, moisAvant = -1;
    bool premier = true, fini = false;
    // The text of the last graduation written: the period's end, when it falls in the month whose
    // change was just marked, would write the same date a few pixels above it.
    QString derniereGraduation;
    while (!fini) {
        if (!FC::TestInterruption()) break;
        const bool marque = !premier && MarqueGraduation(d, moisAvant, m0);
        GestionDate::GetDat0(2, calendrier, JourJulienSlot[2]);
        const int M = int(MoisDat);
        moisAvant = M;
        const int32_t couleur = GetCouleurLigne(c == 0 ? 1 : 0);
        const bool dernier = debut + d <= JourJulienSlot[2] + s;
        if (M != m0 && !premier) {
            if (OptInt[125] == 1) DessinerCercleCeleste(kCercleEcliptique, {}, true, false, 0, couleur);
            if (OptInt[119] == 1) {
                SlotCourant = 0;
                DessinerCourbesPoint(false, {});
                SlotCourant = 2;
            }
        }
        const QString graduation =
            marque && (dernier || M != m0 || premier) ? TT::TexteGraduationTemps(AnneeDat, MoisDat, JourDat, HeureDat)
                                                      : QString();
        if (!graduation.isEmpty() && (M != m0 || graduation != derniereGraduation)) {
            derniereGraduation = graduation;
            TypTexteCouleur t;
            t.Texte = graduation;
            t.Taille = 0.7f;
            t.Couleur = GR::CouleurPourImprimante(false, trait);
            for (double cote : {-M_PI / 2, M_PI / 2}) {
                const double x = TempsSideralCarte - LongitudeLieuCarte + cote;
                ProjeterPoint(true, x, 0);
                GR1::EcrireTexteEtale(1.02f * CarteX, CarteY, CarteX > 0 ? 9 : 10, t);
            }
            ++c;
            ++DernierMouvement.graduations;
        }
        m0 = M;
        const double maintenant = JourJulienSlot[2];
        JourJulienSlot[2] += s;
        fini = debut + d <= JourJulienSlot[2];
        if (premier || fini) {
            const double apres = JourJulienSlot[2];
            JourJulienSlot[2] = maintenant;
            if (OptInt[118] == 1 || OptInt[125] == 1)
                DessinerCercleCeleste(kCercleEcliptique, {}, OptInt[125] == 1, OptInt[118] == 1, 0, GetCouleurLigne(1));
            if (OptInt[119] == 1) {
                SlotCourant = 0;
                DessinerCourbesPoint(true, {});
                SlotCourant = 2;
            }
            JourJulienSlot[2] = apres;
        }
        if (premier || fini || c >= 6) c = 0;
        premier = false;
    }
    if (OptInt[119] == 1) DessinerPolygonesPoints();
    Rafraichir();

    // Track pass: the moving chart of slot 2 over the period.
    g_mouvement.visibilite.fill(-1);
    for (auto& v : g_mouvement.cylindre) v.clear();
    JourJulienSlot[2] = debut;
    premier = true;
    for (int n = 0;; ++n) {
        if (!FC::TestInterruption()) break;
        const double jour = debut + s * n;
        CalculerSlotMobile(jour, false);
        DessinerCourbesPoint(false, {});
        ++DernierMouvement.pas;
        const bool milieu = debut + d / 2 <= jour && jour < debut + d / 2 + s;
        fini = debut + d <= jour + s;
        if (premier || milieu || fini) DessinerCourbesPoint(true, {});
        premier = false;
        if (fini) break;
    }
    DessinerPolygonesPoints();
    Rafraichir();
    for (auto& v : g_mouvement.cylindre) v.clear();
}

}  // namespace ASTROGEO
