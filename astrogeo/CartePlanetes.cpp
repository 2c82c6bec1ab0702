// The planetary lines of the chart on the world map, their edge labels, the parans (table,
// point list and marks) and the eclipse path.
#include "astrogeo/CarteMonde.h"
#include "drawing/EmpriseTexte.h"
#include "astrogeo/CotesLieux.h"
#include "astrogeo/ProjectionCarte.h"

#include "astro/AutresCalAstronomie.h"

#include "core/CartesSlots.h"
#include <QStringList>
#include <numeric>
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeTypes.h"
#include "core/MiseEnForme.h"
#include "core/SortieTableau.h"
#include "drawing/DessinSymboles.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <algorithm>
#include <cmath>

namespace ASTROGEO {

namespace {

constexpr double kRadLignes = M_PI / 180;

struct Etiquette {
    int16_t point = 0, genre = 0;
    float x = 0;
    int32_t couleur = -1;   // the colour of a sign's label; -1: the point's (or the IC line's) colour
};

// The name of a curve: the point's name, a dot and the line kind's name.
QString NomCourbe(int16_t point, int16_t genre)
{
    return GestionOptions::NomPoint(point) + u'.' + GestionOptions::NomPoint(genre);
}

// A curve in the paran table: the point and the line kind as glyphs joined by two blanks when the
// tables show glyphs, else their names joined by ".".
TypCelluleTableau CelluleCourbe(int16_t point, int16_t genre)
{
    TypCelluleTableau c;
    const TypTexteCouleur a = GestionOptions::NomPointCouleur(0, point, 0);
    const TypTexteCouleur b = GestionOptions::NomPointCouleur(0, genre, 0);
    if (OptInt[18] == 1 && AvecFonteSymboles && a.Symbole && b.Symbole) {
        c.prendre(a);
        c.Texte = a.Texte + QStringLiteral("  ") + b.Texte;
    } else {
        c = GestionGrille::FaireCellule(NomCourbe(point, genre));
    }
    return c;
}

// Heights of the labels as multiples of the anchor y, by group (0 and 1 at the north edge, 2 and 3
// at the south edge): leader end, point glyph, line-kind glyph.
constexpr float kHauteurs[4][3] = {{1.17f, 1.3f, 1.24f}, {1.04f, 1.08f, 1.16f}, {1.17f, 1.24f, 1.3f},
                                   {1.04f, 1.08f, 1.16f}};

// The four rows of the labels of one edge (the point glyphs and the line kinds of its two groups)
// stand at fixed heights: the factor (at most 1) by which their glyphs are written smaller so that
// the inks of no two neighbouring rows touch on the picture, from the glyphs measured where they go.
float EchelleRangees(const std::array<std::vector<Etiquette>, 4>& groupes, size_t premier,
                     float ancre, float taille, float f)
{
    struct Rangee {
        double c = 0, haut = 0, bas = 0;
    };
    std::vector<Rangee> rangees;
    for (size_t g = premier; g < premier + 2; ++g)
        for (int k = 1; k <= 2; ++k) {
            const float y = ancre * kHauteurs[g][k];
            QRectF encre;
            for (const Etiquette& t : groupes[g]) {
                GR::OuvrirEmprise(true);
                if (k == 1) GR1::DessinerSymbole(t.point, 0, y, f * 0.8f, taille * 0.8f, 0);
                else GR1::DessinerSymbole(t.genre, 0, y, f * 0.7f, 0.6f * taille * 0.9f, 0);
                const QRectF b = GR::FermerEmprise();
                if (b.isValid()) encre = encre.isValid() ? encre.united(b) : b;
            }
            // A row shrinks about the middle of its inks.
            if (encre.isValid()) rangees.push_back({encre.center().y(), encre.height() / 2, encre.height() / 2});
        }
    std::sort(rangees.begin(), rangees.end(), [](const Rangee& a, const Rangee& b) { return a.c < b.c; });
    double e = 1;
    for (size_t i = 0; i + 1 < rangees.size(); ++i) {
        const double requis = rangees[i].bas + rangees[i + 1].haut;
        const double place = rangees[i + 1].c - rangees[i].c - 2;
        if (requis > 0 && place < requis) e = std::min(e, std::max(0.3, place / requis));
    }
    return float(e);
}

void DessinerEtiquettes(const std::array<std::vector<Etiquette>, 4>& groupes, float yHaut, float yBas, int nPoints,
                        float tailleEtiquettes, float fEtiquettes)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    const float ecart = EcartEtiquettes(nPoints);
    // The glyphs' size factor of each edge: measured again once made smaller, as the sizes of the
    // fonts go by steps.
    std::array<float, 2> echelles{1, 1};
    for (size_t bord = 0; bord < 2; ++bord)
        for (int passe = 0; passe < 3; ++passe) {
            const float k = echelles[bord];
            const float e = EchelleRangees(groupes, 2 * bord, bord == 0 ? yHaut : yBas, tailleEtiquettes * k,
                                           fEtiquettes * k);
            if (e >= 0.999f) break;
            echelles[bord] = k * e;
        }
    for (size_t g = 0; g < 4; ++g) {
        const std::vector<Etiquette>& e = groupes[g];
        if (e.empty()) continue;
        const float taille = tailleEtiquettes * echelles[g / 2], f = fEtiquettes * echelles[g / 2];
        std::vector<float> x;
        for (const Etiquette& t : e) x.push_back(t.x);
        const float ancre = g < 2 ? yHaut : yBas;
        // The labels stand at least their own width apart: the widest label of the group (its
        // two glyphs as they will be written) is measured in the surface's units.
        float largeur = 0;
        const double unite = std::fabs(s->VersPixels(QPointF(1, 0)).x() - s->VersPixels(QPointF(0, 0)).x());
        if (unite > 0)
            for (const Etiquette& t : e) {
                GR::OuvrirEmprise(true);
                GR1::DessinerSymbole(t.point, 0, ancre * kHauteurs[g][1], f * 0.8f, taille * 0.8f, 0);
                GR1::DessinerSymbole(t.genre, 0, ancre * kHauteurs[g][2], f * 0.7f, 0.6f * taille * 0.9f, 0);
                const QRectF boite = GR::FermerEmprise();
                if (boite.isValid()) largeur = std::max(largeur, float(boite.width() / unite));
            }
        const float pas = std::max(ecart, largeur * 1.1f);
        std::vector<float> places = EtalerEtiquettes(x, pas);
        // Within the picture: labels pushed past an edge come back inside, their neighbours making
        // room for them.
        if (unite > 0 && largeur > 0) {
            const PaireSimple d = GR1::GetDecalageSurface();
            const double a = s->DepuisPixels(QPointF(0, 0)).x(),
                         b = s->DepuisPixels(QPointF(s->TaillePixels().width(), 0)).x();
            const float gauche = float(std::min(a, b)) - d.x + largeur / 2,
                        droite = float(std::max(a, b)) - d.x - largeur / 2;
            if (droite - gauche >= pas * float(places.size() - 1)) {
                std::vector<size_t> ordre(places.size());
                std::iota(ordre.begin(), ordre.end(), size_t(0));
                std::stable_sort(ordre.begin(), ordre.end(), [&](size_t i, size_t j) { return places[i] < places[j]; });
                for (float& p : places) p = std::clamp(p, gauche, droite);
                for (size_t i = 1; i < ordre.size(); ++i)
                    places[ordre[i]] = std::max(places[ordre[i]], places[ordre[i - 1]] + pas);
                for (size_t i = ordre.size() - 1; i-- > 0;)
                    places[ordre[i]] = std::min(places[ordre[i]], places[ordre[i + 1]] - pas);
            }
        }
        for (size_t i = 0; i < e.size(); ++i) {
            const int32_t couleur = GR::CouleurPourImprimante(
                false, e[i].couleur >= 0           ? e[i].couleur
                       : e[i].genre == kLigneFC ? GetCouleurLigne(0)
                                                : GestionCouleurs::CouleurPoint(e[i].point));
            const float xl = places[i];
            GR1::DessinerSymbole(e[i].point, xl, ancre * kHauteurs[g][1], f * 0.8f, taille * 0.8f, couleur);
            if (ModeAffichage != 7 && e[i].point >= 0)
                Visual::MemoriserZoneClic(Visual::ZonePoint, e[i].point, xl, ancre * kHauteurs[g][1], taille * 0.8f);
            GR1::DessinerSymbole(e[i].genre, xl, ancre * kHauteurs[g][2], f * 0.7f, 0.6f * taille * 0.9f, couleur);
            GR1::TracerSegment(s, xl, ancre * kHauteurs[g][0], e[i].x, ancre, couleur);
        }
    }
}

void EcrireParansListe(const std::vector<Paran>& parans, GestionListe::ListePoints& liste)
{
    for (const Paran& p : parans) {
        GestionListe::ListePoints::Ajout a;
        a.libelle.Texte = NomCourbe(p.point1, p.genre1) + QStringLiteral(" / ") + NomCourbe(p.point2, p.genre2);
        a.libelle.Couleur = GestionCouleurs::CouleurPoint(p.point1);
        a.valeur1 = p.longitude;
        a.valeur2 = p.latitude;
        a.codes = {p.point1, p.genre1, p.point2, p.genre2};
        a.type = -23;
        a.slot = SlotCourant;
        liste.Ajouter(a);
    }
}

// The zodiac lines: for each ecliptic degree (every 30 degrees, every 5 on a map less than 120
// degrees high), the line where that degree culminates and the line where it rises, over a chart
// whose sidereal time is 0 at Greenwich. Each line has its sign's label near the map's middle; the
// degrees that are multiples of 10 get the sign's glyph at the north and south edges.
void TracerLignesZodiaque(std::array<std::vector<Etiquette>, 4>& groupes, float xOuest, float xEst, float taille)
{
    LongitudeLieuCarte = 0;
    const double nord = CarteBorneNord, sud = CarteBorneSud;
    const double pas = (nord - sud) / 30;
    if (!(pas > 0)) return;
    const double pasEcliptique = pas > 4 ? 30 : 5;
    const bool inversion = InversionSignesSlot[0] != 0;
    for (double x = 0; x <= 358; x += pasEcliptique) {
        if (!FC::TestInterruption()) break;
        const int16_t signe = int16_t(std::clamp(int(x / 30) + 1, 1, 12));
        // The ecliptic degree on the equator: its right ascension and declination.
        double dec = 0, ra = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, x * kRadLignes, dec, ra);
        const PointEquatorial degre{signe, ra, dec};
        int16_t commutateur = 0;
        TypTexteCouleur nom = GestionOptions::NomSigneCouleur(commutateur, signe, 79);
        nom.Texte = u'0' + nom.Texte + (inversion ? QStringLiteral("*") : QString());
        // The signs' colours follow the options' sign entries (181 for Aries to 192 for Pisces).
        const int32_t couleurSigne = OptCouleur[size_t(180 + signe)];
        const bool dizaine = std::fmod(x, 10) == 0;
        for (int16_t genre : {kLigneMC, kLigneAsc}) {
            const int32_t couleur =
                GR::CouleurPourImprimante(false, genre == kLigneMC ? GetCouleurLigne(1) : couleurSigne);
            nom.Couleur = couleur;
            float px = 0, py = 0;
            int i = 0;
            for (double phi = sud; phi <= nord + 0.001; phi += pas, ++i) {
                double l = 0;
                if (!LongitudeLigne(degre, genre, phi * kRadLignes, 0, LongitudeLieuCarte, l))
                    l = FC::NormaliserPi(degre.ascension + LongitudeLieuCarte);
                ProjeterPoint(true, l, phi * kRadLignes);
                const float cx = CarteX, cy = CarteY;
                const double repere = phi + DecalageCarteY + (genre == kLigneMC ? -pas : pas);
                const bool etiquette =
                    std::fabs(repere) < pas / 2 && (genre == kLigneAsc || pasEcliptique == 5);
                if (etiquette) {
                    GR::AfficherTexte(false, 11, 0, cx, cy + taille * 0.5f, nom);
                    GR1::DessinerSymbole(genre, cx, cy + taille * 1.5f, 0.9f, 0.6f * taille, couleur);
                } else if (i > 0) {
                    TracerSegment(cx, cy, px, py, xOuest, xEst, couleur);
                }
                if (dizaine && i == 0) groupes[2].push_back({int16_t(-signe), genre, cx, couleurSigne});
                if (dizaine && i == 30) groupes[1].push_back({int16_t(-signe), genre, cx, couleurSigne});
                px = cx;
                py = cy;
            }
            FC::DoEventsSiLibre();
        }
        GR1::RafraichirSurface();
    }
}

}  // namespace

void EcrireLignesParans(const std::vector<Paran>& parans)
{
    // The places are brought to the nearest arc minute first, so that 54 degrees 59.7 minutes
    // reads "55N00" (the short coordinate format does not carry its minutes into the degrees).
    auto minute = [](double degres) { return std::round(degres * 60) / 60; };
    for (const Paran& p : parans) {
        TypCelluleTableau c = GestionGrille::FaireCellule(QString::number(NbLignesTableau));
        c.Couleur = OptCouleur[245];
        GestionGrille::AjouterCellule(c);
        GestionGrille::AjouterCellule(CelluleCourbe(p.point1, p.genre1));
        GestionGrille::AjouterCellule(CelluleCourbe(p.point2, p.genre2));
        c = GestionGrille::FaireCellule(MiseEnForme::FormatCoordonneeCourte(minute(p.latitude), QStringLiteral("N")));
        c.Couleur = OptCouleur[245];
        GestionGrille::AjouterCellule(c);
        c = GestionGrille::FaireCellule(MiseEnForme::FormatCoordonneeCourte(minute(p.longitude), QStringLiteral("E")));
        c.Couleur = OptCouleur[245];
        GestionGrille::AjouterCellule(c, true);
    }
}

std::vector<Paran> ParansDuTheme()
{
    const size_t s = size_t(std::clamp<int16_t>(SlotCourant, 0, 3));
    // The points of the world map's own selection, whatever command asks.
    const int16_t commande = CommandeCourante, carte = CommandeCarte;
    CommandeCourante = CommandeCarte = 299;
    const std::vector<PointEquatorial> points = PointsDeLaCarte();
    CommandeCourante = commande;
    CommandeCarte = carte;
    const double ts = TempsSideralSlot[s], lieu = LongitudeLieuSlot[s] * kRadLignes;
    return ChercherParans(CalculerCourbes(points, ts, lieu), points, ts, lieu);
}

QStringList LignesPlanetesTsv(double pas)
{
    GardeSlotCourant garde(0);
    const int16_t commande = CommandeCourante, carte = CommandeCarte;
    CommandeCourante = CommandeCarte = 299;
    const std::vector<PointEquatorial> points = PointsDeLaCarte();
    CommandeCourante = commande;
    CommandeCarte = carte;
    const double ts = TempsSideralSlot[0], lieu = LongitudeLieuSlot[0] * kRadLignes;
    QStringList r{QStringLiteral("point\tline\tlatitude\tlongitude")};
    if (!(pas > 0)) return r;
    static const char* const kNoms[4] = {"MC", "ASC", "IC", "DSC"};
    for (const PointEquatorial& p : points)
        for (int16_t genre : {kLigneMC, kLigneFC, kLigneAsc, kLigneDsc})
            for (double phi = -90; phi <= 90 + 1e-9; phi += pas) {
                double l = 0;
                if (!LongitudeLigne(p, genre, phi * kRadLignes, ts, lieu, l)) continue;
                r << QStringLiteral("%1\t%2\t%3\t%4")
                         .arg(p.point)
                         .arg(QLatin1String(kNoms[genre - kLigneMC]))
                         .arg(phi, 0, 'f', 1)
                         .arg(l / kRadLignes, 0, 'f', 4);
            }
    return r;
}

void CalculerParans()
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    const bool zone = ZoneCarte != std::array<int16_t, 4>{};
    const bool parans = OptInt[209] == 1;
    float ouest = CarteBorneOuest, est = CarteBorneEst, nord = CarteBorneNord, sud = CarteBorneSud;
    float xOuest = -9999, xEst = 9999, yHaut = 0, yBas = 0;
    const int32_t couleurCarte = GR::CouleurPourImprimante(false, GetCouleurLigne(0));
    if (CartePlane) {
        ouest += 0.5f;
        est -= 0.5f;
        if (zone) {
            const float marge = 0.15f * (nord - sud);
            nord -= marge;
            sud += marge;
        }
        ProjeterPoint(true, ouest * kRadLignes, nord * kRadLignes);
        xOuest = CarteX;
        yHaut = CarteY;
        ProjeterPoint(true, est * kRadLignes, sud * kRadLignes);
        xEst = CarteX;
        yBas = CarteY;
        if (!CarteZoomee) {
            GR1::TracerSegment(s, xOuest, yHaut, xEst, yHaut, couleurCarte);
            GR1::TracerSegment(s, xOuest, yBas, xEst, yBas, couleurCarte);
        }
    }
    const int nPoints = GestionOptions::CompterPointsAffiches(SlotCourant, 1);
    float taille = 10, f = 0.9f;
    if (nPoints >= 21) {
        const float k = float(nPoints - 20) / 26;
        taille = 10 - 5 * k;
        f = 0.9f - 0.4f * k;
    }
    TailleSymboleCarte = taille;
    CarteSoustraireTS = false;

    // Under the zodiac-lines start the map shows the signs' lines in place of the chart's points.
    const bool zodiaque = CodeDemarrage == 31;
    const std::vector<PointEquatorial> points = zodiaque ? std::vector<PointEquatorial>{} : PointsDeLaCarte();
    const double ts = TempsSideralCarte, lieu = LongitudeLieuCarte;
    std::array<std::vector<Etiquette>, 4> groupes;
    CourbesCarte.clear();
    if (zodiaque) TracerLignesZodiaque(groupes, xOuest, xEst, taille);
    for (const PointEquatorial& p : points) {
        if (!FC::TestInterruption()) break;
        const int32_t couleurPoint = GR::CouleurPourImprimante(false, GestionCouleurs::CouleurPoint(p.point));
        for (int16_t genre : {kLigneMC, kLigneAsc, kLigneFC, kLigneDsc}) {
            const int32_t couleur = genre == kLigneFC ? couleurCarte : couleurPoint;
            const bool meridien = genre == kLigneMC || genre == kLigneFC;
            if (meridien && CartePlane) {
                double l = 0;
                LongitudeLigne(p, genre, 0, ts, lieu, l);
                const double degres = l / kRadLignes;
                if (degres < ouest || degres > est) continue;
                ProjeterPoint(true, l, 0);
                GR1::TracerLigne(CarteX, yHaut, false, CarteX, yBas, couleur, genre == kLigneMC ? 0 : -3313);
                groupes[genre == kLigneMC ? 0 : 3].push_back({p.point, genre, CarteX});
                continue;
            }
            // The samples of the sweep: every 2.5 degrees of the paran rows, or 24 steps over the
            // map; the map's bounds are always samples, so that a curve that reaches them is labelled
            // there.
            std::vector<double> latitudes;
            if (parans) {
                for (int r = 0; r < kRangsParans; ++r) latitudes.push_back(-90 + kPasParans * r);
                latitudes.push_back(sud);
                latitudes.push_back(nord);
                std::sort(latitudes.begin(), latitudes.end());
                latitudes.erase(std::unique(latitudes.begin(), latitudes.end(),
                                            [](double a, double b) { return std::fabs(a - b) < 1e-6; }),
                                latitudes.end());
            } else {
                const double pas = (nord - sud) / 24.0;
                for (int i = 0; i <= 24; ++i) latitudes.push_back(std::min<double>(sud + pas * i, nord));
            }
            bool coupe = true;
            float px = 0, py = 0;
            int rang = 0;
            for (const double phi : latitudes) {
                ++rang;
                double l = 0;
                if (!LongitudeLigne(p, genre, phi * kRadLignes, ts, lieu, l)) {
                    coupe = true;
                    continue;
                }
                ProjeterPoint(true, l, phi * kRadLignes);
                if (!(CarteVisible || CarteToutTracer)) {
                    coupe = true;
                    continue;
                }
                const float x = CarteX, y = CarteY;
                if (CartePlane) {
                    if (std::fabs(phi - sud) < 1e-6) groupes[2].push_back({p.point, genre, x});
                    else if (std::fabs(phi - nord) < 1e-6) groupes[1].push_back({p.point, genre, x});
                } else if (phi > 0.8 * sud && phi < 0.8 * nord && (rang + p.point % 13) % 13 == 0) {
                    GR1::DessinerSymbole(p.point, x, y, f * 0.7f, taille * 0.7f, couleur);
                    if (ModeAffichage != 7) Visual::MemoriserZoneClic(Visual::ZonePoint, p.point, x, y, taille * 0.7f);
                    if (!coupe) GR1::DessinerSymbole(genre, px, py, f * 0.8f, 0.6f * taille * 0.8f, couleur);
                }
                if (coupe) GR1::PlacerPoint(s, x, y, couleur);
                else TracerSegment(x, y, px, py, xOuest, xEst, couleur);
                coupe = false;
                px = x;
                py = y;
            }
        }
        FC::DoEventsSiLibre();
        GR1::RafraichirSurface();
    }
    // The curves and parans in geographic longitudes, whatever the presentation.
    const double ts0 = TempsSideralSlot[size_t(std::clamp<int16_t>(SlotCourant, 0, 3))];
    const double lieu0 = LongitudeLieuSlot[size_t(std::clamp<int16_t>(SlotCourant, 0, 3))] * kRadLignes;
    CourbesCarte = CalculerCourbes(points, ts0, lieu0);

    if (parans) {
        const int16_t mode = ModeAffichage, commande = CommandeCourante;
        GestionListe::ListePoints* liste = ServicesCarte.ListeFenetre ? ServicesCarte.ListeFenetre() : nullptr;
        if (!zone) {
            // A new search each time the whole map is drawn: the list and the table never keep the
            // parans of another chart or of other points.
            ParansCarte = ChercherParans(CourbesCarte, points, ts0, lieu0);
            if (liste) {
                liste->Effacer();
                liste->Ouvrir();
                EcrireParansListe(ParansCarte, *liste);
                liste->Fermer();
            }
            if (ServicesCarte.AfficherTableauParans) ServicesCarte.AfficherTableauParans();
            ModeAffichage = mode;
            CommandeCourante = CommandeCarte = commande;
        }
        // The parans of the window's list marked on the map.
        CarteLongitudeAbsolue = CartePlane;
        if (liste) {
            liste->Ouvrir();
            for (int32_t j = 1; j <= liste->Nombre(); ++j) {
                const auto r = liste->Lire(j);
                if (r.TypePoint != -23) continue;
                ProjeterPoint(true, r.Valeur1 * kRadLignes, r.Valeur2 * kRadLignes);
                if (!(CarteVisible || CarteToutTracer)) continue;
                GR1::TracerCercleSimple(s, CarteX, CarteY, taille / 4,
                                        GR::CouleurPourImprimante(false, GestionCouleurs::CouleurPoint(r.Codes[0])));
                if (mode != 7 && j <= Visual::kMaxElementsListe)
                    Visual::MemoriserZoneClic(Visual::ZoneListe, int16_t(j), CarteX, CarteY, taille / 2);
            }
            liste->Fermer();
        }
        CarteLongitudeAbsolue = true;
        ModeAffichage = mode;
        CommandeCourante = CommandeCarte = commande;
    }

    if (CartePlane || zone) DessinerEtiquettes(groupes, yHaut, yBas, nPoints, taille, f);
    GR1::RafraichirSurface();
}

void DessinerLigneEclipseCarte(const std::vector<Eclipse::PointLigneEclipse>& ligne)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    GestionListe::ListePoints* liste = ServicesCarte.ListeFenetre ? ServicesCarte.ListeFenetre() : nullptr;
    if (liste) {
        if (!LignesEclipsesCumulees) liste->Effacer();
        liste->Ouvrir();
    }
    const int32_t couleur = GR::CouleurPourImprimante(false, OptCouleur[106]);
    // The click zones follow the record numbers of the list.
    int32_t numero = liste && LignesEclipsesCumulees ? liste->Nombre() : 0;
    for (const Eclipse::PointLigneEclipse& p : ligne) {
        ProjeterPoint(true, p.longitude * kRadLignes, p.latitude * kRadLignes);
        if (!CarteVisible) continue;
        const float x = CarteX, y = CarteY;
        GR1::TracerSegment(s, x - 3, y, x + 3, y, couleur);
        GR1::TracerSegment(s, x, y - 3, x, y + 3, couleur);
        if (p.L2 > 0)
            GR1::TracerCercleSimple(s, x, y, float(std::fabs(p.L2) * 40), GR::CouleurPourImprimante(false, 16777215));
        GR1::TracerCercleSimple(s, x, y, float(p.L1 * 40), couleur);
        if (liste && liste->EstOuverte()) {
            GestionListe::ListePoints::Ajout a;
            a.libelle.Texte = p.libelle;
            a.libelle.Couleur = OptCouleur[180];
            a.valeur1 = p.longitude;
            a.valeur2 = p.latitude;
            a.type = -28;
            a.slot = SlotCourant;
            if (liste->Ajouter(a) && ModeAffichage != 7 && ++numero <= Visual::kMaxElementsListe)
                Visual::MemoriserZoneClic(Visual::ZoneListe, int16_t(numero), x, y, 5);
        }
    }
    GR1::RafraichirSurface();
    if (liste) liste->Fermer();
}

}  // namespace ASTROGEO
