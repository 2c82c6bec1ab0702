/*
 * Computes the astronomical coordinates of the points of SlotCourant and writes them as table rows
 * or as the pop-up text of one point. Produire sets the command globals and the columns, then
 * TableauPositionsAstronomiques refreshes the mundane positions, takes the Sun's altitude once and
 * calls CalculerValeurs for each shown point. The resulting Valeurs goes either to
 * EcrireLignePoint, which follows CodesColonnesTableau, or to TextePopUp. House rows compute their
 * own values from the cusps. Unavailable values travel as sentinel numbers, which Connue
 * recognises before formatting.
 */
#include "tables/PositionsAstronomiques.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "charts/EtatCartes.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "tables/GrillesUtilisateur.h"
#include "tables/ProducteursTableaux.h"
#include "techniques/ReglesTraditionnelles.h"

#include <cmath>

namespace PositionsAstronomiques {

namespace {

// Point indices whose speed CalculerValeurs replaces under start code 505.
constexpr int16_t kPointMC = 19, kPointAscendant = 20;

// Exact comparison works because the sentinels are stored as they are. Test a value here before
// doing arithmetic on it: a sentinel with something added would pass as a real number.
bool Connue(double v) { return v != kSansValeur && v != kHorsLimites && v != kJamaisLeve; }

// The sidereal time of the slot for its moment (slot 3 keeps its own).
double TempsSideral(int16_t s)
{
    if (s != 3) AutresCalAstronomie::CalculerTempsSideral(JourJulienSlot[size_t(s)], s);
    return TempsSideralSlot[size_t(s)];
}

// A meridian distance: the hour angle brought into [-pi/2, pi/2].
double DistanceMeridien(double ascension, double ramc)
{
    // Beyond a quarter circle the distance is counted from the opposite meridian and keeps its
    // sign: 150 degrees becomes 30, and -150 becomes -30.
    double x = FC::NormaliserPi(ascension - ramc);
    if (x > FC::DemiPi)
        x = FC::Pi - x;
    else if (x < -FC::DemiPi)
        x = -FC::Pi - x;
    return x;
}

// Chooses the finer format for a point whose state is kEtatFichier, and for angles when option 273
// is 1. The pop-up applies only the first condition.
bool Precision(int16_t p)
{
    return EtatPointSlot[size_t(SlotCourant)][size_t(p)] == kEtatFichier || (OptInt[273] == 1 && I8::EstAngle(p));
}

// The value of a coordinate kind for a point, as the table shows it ("" for none).
QString Texte(int16_t genre, double v, bool precision)
{
    // A sentinel must not reach the formatter here, or the cell would show it as a figure.
    if (!Connue(v)) return {};
    return MiseEnForme::FormatValeur(genre, v, precision);
}

// The side of the chart picks one of the two mixed ascensions, and the sign after the figure tells
// which: "<" for the first, ">" for the second.
QString TexteMixte(const Valeurs& v, bool precision)
{
    const double x = v.cote ? v.ascensionMixte1 : v.ascensionMixte2;
    if (!Connue(x)) return {};
    return MiseEnForme::FormatValeur(16, x, precision) + (v.cote ? QStringLiteral("<") : QStringLiteral(">"));
}

// The cell text of a column code for a point; `nonDefini` when the code is not a value column.
QString CellulePoint(int16_t code, const Valeurs& v, bool precision, int16_t& genre)
{
    // Stays 0 for a code without a case below, which tells the caller that there is no coordinate
    // name to put before the text.
    genre = 0;
    switch (code) {
    case 19: genre = 1; return Texte(1, v.longitude, precision);
    case 20: genre = 2; return Texte(2, v.latitude, precision);
    case 21: genre = 3; return Texte(3, v.vitesse, precision);
    case 22: genre = 4; return Texte(4, v.ascension, precision);
    case 23: genre = 5; return Texte(5, v.declinaison, precision);
    case 24: genre = 6; return Texte(6, v.distance, precision);
    case 25: genre = 7; return Texte(7, v.hauteur, precision);
    case 26: genre = 8; return Texte(8, v.azimut, precision);
    case 48: genre = 12; return Texte(12, v.differenceAscensionnelle, precision);
    case 49: genre = 13; return Texte(13, v.ascensionOblique, precision);
    case 70: genre = 14; return Texte(14, v.descensionOblique, precision);
    case 16: genre = 9; return Texte(9, v.domitude, precision);
    case 65: genre = 10; return Texte(10, v.distanceHoraire, precision);
    case 50: genre = 15; return v.visibilite;
    case 62: genre = 16; return TexteMixte(v, precision);
    case 63: genre = 17; return Texte(17, v.pole, precision);
    case 64: genre = 18; return Texte(18, v.passage, precision);
    case 72: genre = 19; return Texte(19, v.longitudeDeclinaison, precision);
    default: return {};
    }
}

// Writes one cell for each column code, empty ones included, so that the values stay under their
// headings. `seul` marks a table asked for a single point, where each value also carries its
// coordinate name.
void EcrireLignePoint(int16_t p, const Valeurs& v, bool seul)
{
    const bool precision = Precision(p);
    TypTexteCouleur nom = GestionOptions::NomPointCouleur(0, p, -1);
    for (size_t i = 0; i < CodesColonnesTableau.size(); ++i) {
        const int16_t code = CodesColonnesTableau[i];
        ColonneTableauCourante = int16_t(i);
        // The name cell takes over the whole styled text, font included, so it bypasses the plain
        // text styling used for the values.
        if (code == 68) {
            TypCelluleTableau c;
            c.prendre(nom);
            GestionGrille::AjouterCellule(c);
            continue;
        }
        int16_t genre = 0;
        // An out-of-range point keeps its name but gets blank value cells; its other fields still
        // hold their zero defaults and would read as real positions.
        QString t = v.horsLimites ? QString() : CellulePoint(code, v, precision, genre);
        // The values are figures and letters in the text font, in the point's colour: both symbol
        // fonts draw glyphs at the digits.
        TypCelluleTableau c;
        c.Couleur = nom.Couleur;
        c.Symbole = false;
        // An empty cell gets no label, so a missing value does not leave a bare coordinate name.
        if (seul && !t.isEmpty() && genre > 0) t = GestionOptions::NomCoordonnee(genre) + QStringLiteral(" : ") + t;
        c.Texte = t;
        GestionGrille::AjouterCellule(c);
    }
    GestionGrille::FinLigneTableau();
}

// Writes the twelve cusps under the same columns as the points. Each cusp is treated as a point of
// the ecliptic at latitude 0, whose domitude is fixed by its house number.
void EcrireLignesMaisons(int16_t s)
{
    const double phi = SphereLocale::GetLatitudeRadians(s);
    const double ramc = TempsSideral(s);
    const bool precision = OptInt[273] == 1;
    // Each point row has already ended its own line, so this extra end sets the houses apart from
    // the points.
    GestionGrille::FinLigneTableau();
    for (int16_t h = 1; h <= 12; ++h) {
        if (!FC::TestInterruption()) break;
        // House 1 starts at 0 degrees, house 4 at 90 and house 12 at 330.
        const double dom = double(h - 1) * 30.0 * FC::Degre;
        const double l = SphereLocale::GetDebutMaison(false, int16_t(h - 1), s);
        double dec = 0, ra = 0, alt = 0, az = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0.0, l, dec, ra);
        AutresCalAstronomie::ConvertirEquatorialAzimutal(1, phi, ramc, dec, ra, alt, az);
        const double q = SphereLocale::CalculerFacteurQuadrant(dom);
        double arc = SphereLocale::CalculerDemiArcDiurne(phi, dec);
        // The sentinel -9999 would wreck the subtraction below. With an arc of 0 the ascensional
        // difference becomes -90 degrees, so a house still shows a figure where a point would show
        // a blank.
        if (arc == kJamaisLeve) arc = 0;
        const double ad = arc - FC::DemiPi;
        // The oblique ascension comes from the house circle, not from the cusp's right ascension.
        // With a RAMC of 40 degrees, house 1 gives 0 + 40 - 270 = -230, so 130, which is RAMC +
        // 90; house 10 gives 270 + 40 - 270 = 40, the RAMC itself.
        const double ao = FC::NormaliserDeuxPi(dom + ramc - 3 * FC::DemiPi);
        double sansLongitude = -1;
        const double pole = SphereLocale::CalculerCoordonneeLocale(s, OptInt[4], dom, dec, sansLongitude);
        const double lp = SphereLocale::CalculerLongitudePole(ao, pole);
        bool replier = false;
        int16_t maison = h, drapeaux = 0;
        const TypTexteCouleur nom = GestionOptions::NomMaison(replier, maison, drapeaux);
        for (size_t i = 0; i < CodesColonnesTableau.size(); ++i) {
            ColonneTableauCourante = int16_t(i);
            TypCelluleTableau c;
            c.Couleur = nom.Couleur;
            c.Symbole = false;
            // Codes 49 and 62 show the same value here: a cusp has one ascension on the house
            // circle, whereas a point has separate oblique and mixed ones.
            switch (CodesColonnesTableau[i]) {
            case 68: c.prendre(nom); break;
            case 19: c.Texte = MiseEnForme::FormatValeur(1, l, precision); break;
            case 22: c.Texte = MiseEnForme::FormatValeur(4, ra, precision); break;
            case 23: c.Texte = MiseEnForme::FormatValeur(5, dec, precision); break;
            case 25: c.Texte = MiseEnForme::FormatValeur(7, alt, precision); break;
            case 26: c.Texte = MiseEnForme::FormatValeur(8, az, precision); break;
            case 48: c.Texte = MiseEnForme::FormatValeur(12, ad, precision); break;
            case 49: c.Texte = MiseEnForme::FormatValeur(13, ao, precision); break;
            case 70: c.Texte = MiseEnForme::FormatValeur(14, ra + ad, precision); break;
            case 16: c.Texte = MiseEnForme::FormatValeur(9, dom, precision); break;
            case 65: c.Texte = MiseEnForme::FormatValeur(10, 6 * q * FC::Degre, precision); break;
            case 62: c.Texte = MiseEnForme::FormatValeur(16, ao, precision); break;
            case 63: c.Texte = MiseEnForme::FormatValeur(17, pole, precision); break;
            case 64: c.Texte = MiseEnForme::FormatValeur(18, lp, precision); break;
            default: break; // 20, 21, 24, 50 and 72 have no value for a house
            }
            GestionGrille::AjouterCellule(c);
        }
        GestionGrille::FinLigneTableau();
    }
}

// The pop-up text of point p: one line a coordinate that applies.
QString TextePopUp(int16_t p, const Valeurs& v)
{
    // Nothing else in Valeurs was computed for such a point, so the message replaces all the
    // coordinates.
    if (v.horsLimites) return Ressources::Texte(5348);
    const bool precision = EtatPointSlot[size_t(SlotCourant)][size_t(p)] == kEtatFichier;
    // Coordinates tied to the horizon or the houses are listed only when the slot's centre is 0,
    // the same test that decides whether the table gets house rows.
    const bool local = CentreSlot[size_t(SlotCourant)] == 0;
    // Domitude, horizontal distance, ascensional difference and the oblique ascensions appear as a
    // group, only when the semi-arc exists.
    const bool arc = v.demiArc != kJamaisLeve && Connue(v.demiArc);
    QString r;
    const auto ligne = [&](int16_t genre, const QString& valeur) {
        // The break comes before each line, so the text can be appended directly to what
        // LigneCarteCourante already holds.
        r += QStringLiteral("\r\n") + GestionOptions::NomCoordonnee(genre) + QStringLiteral(" : ") + valeur;
    };
    const auto valeur = [&](int16_t genre, double x) { ligne(genre, MiseEnForme::FormatValeur(genre, x, precision)); };
    valeur(1, v.longitude);
    if (Connue(v.latitude)) valeur(2, v.latitude);
    if (Connue(v.vitesse)) valeur(3, v.vitesse);
    valeur(4, v.ascension);
    // Right ascension a second time, in hours: radians to degrees, then 15 degrees an hour, so 90
    // degrees gives 6.
    if (Connue(v.ascension)) ligne(4, MiseEnForme::FormatAngle(v.ascension / FC::Degre / 15.0, -8));
    if (Connue(v.declinaison)) valeur(5, v.declinaison);
    valeur(6, v.distance);
    if (local) {
        if (Connue(v.hauteur)) valeur(7, v.hauteur);
        if (Connue(v.azimut)) valeur(8, v.azimut);
        if (arc) {
            valeur(9, v.domitude);
            valeur(10, v.distanceHoraire);
            valeur(12, v.differenceAscensionnelle);
            valeur(13, v.ascensionOblique);
            valeur(14, v.descensionOblique);
        }
        if (!v.visibilite.isEmpty()) r += QStringLiteral("\r\n") + v.visibilite;
        // Testing the first mixed ascension is enough, since CalculerValeurs sets both together or
        // leaves both at the sentinel.
        if (Connue(v.ascensionMixte1)) ligne(16, TexteMixte(v, precision));
        if (Connue(v.pole)) valeur(17, v.pole);
        if (Connue(v.passage)) valeur(18, v.passage);
    }
    valeur(19, v.longitudeDeclinaison);
    if (p == 0) valeur(20, AutresCalAstronomie::ChercherDatePointLocal(0, 1, JourJulienSlot[size_t(SlotCourant)]));
    return r;
}

} // namespace

QString TexteVisibilite(int16_t point, double hauteurSoleil, double hauteur)
{
    // Under start code 320 an altitude of 0 or more is enough; in the other cases the heliacal
    // test decides, and it also weighs the Sun's altitude.
    const bool visible = (CodeDemarrage == 320 && hauteur >= 0) ||
                         AutresCalAstronomie::TesterVisibiliteHeliaque(hauteurSoleil, point, hauteur);
    return Ressources::Texte(visible ? 4379 : 4380);
}

// Fills the values in order of dependence: ecliptic position, equatorial and horizontal
// coordinates, semi-arc, then what derives from it. PositionMondainePoint must be up to date for
// the slot, as the domitude is read from it.
Valeurs CalculerValeurs(int16_t p, double hauteurSoleil)
{
    const int16_t slot = SlotCourant;
    const size_t s = size_t(slot), i = size_t(p);
    Valeurs v;
    v.longitude = LongitudeTropicalePoint[s][i];
    v.latitude = LatitudePoint[s][i];
    // Returns before any conversion, so callers must check horsLimites before they use the other
    // fields.
    if (v.longitude == kHorsLimites) {
        v.horsLimites = true;
        return v;
    }
    const double phi = SphereLocale::GetLatitudeRadians(slot);
    const double ramc = TempsSideral(slot);
    const bool position = Connue(v.longitude) && Connue(v.latitude);
    // Parallax is applied only for table command 57 with option 143 at 1, and not to point 1 when
    // the slot's ParallaxeSlot is set. It stands before the conversions below, which read the same
    // longitude and latitude.
    if (OptInt[143] == 1 && CommandeTableau == 57 && position && !(p == 1 && ParallaxeSlot[s] != 0))
        AutresCalAstronomie::CalculerParallaxePoint(0, v.longitude, v.latitude, DistancePoint[s][i]);
    v.distance = FC::EstPointSomme(p) ? kSansValeur : double(DistancePoint[s][i]);
    v.vitesse = VitessePoint[s][i];
    // This start code reads the daily motion of the MC and the Ascendant off the house circle at
    // the chart's moment.
    if (CodeDemarrage == 505 && (p == kPointMC || p == kPointAscendant))
        v.vitesse = AutresCalAstronomie::CalculerVitesseAngle(p, true, JourJulienSlot[s]).Vitesse;
    // Without a known position these keep the sentinel, and their cells stay blank.
    v.declinaison = v.ascension = v.hauteur = v.azimut = kSansValeur;
    if (position) {
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, v.latitude, v.longitude, v.declinaison, v.ascension);
        AutresCalAstronomie::ConvertirEquatorialAzimutal(1, phi, ramc, v.declinaison, v.ascension, v.hauteur, v.azimut);
    }
    v.domitude = PositionMondainePoint[s][i];
    // True for domitudes from 270 through 0 to 90 degrees: 300 + 90 comes round to 30, within the
    // half circle, while 120 + 90 = 210 does not.
    v.cote = FC::NormaliserDeuxPi(v.domitude + FC::DemiPi) <= FC::Pi;
    v.facteurQuadrant = SphereLocale::CalculerFacteurQuadrant(v.domitude);
    v.demiArc = position ? SphereLocale::CalculerDemiArcDiurne(phi, v.declinaison) : kSansValeur;
    v.calculable = position && v.demiArc != kJamaisLeve;
    // Preset to a sentinel so that a point without a usable semi-arc shows blanks instead of
    // zeros.
    v.differenceAscensionnelle = v.pole = v.ascensionOblique = v.descensionOblique = kHorsLimites;
    v.ascensionMixte1 = v.ascensionMixte2 = v.passage = kHorsLimites;
    if (v.calculable) {
        // Normally the excess over a quarter circle: a semi-arc of 100 degrees gives 10. Start
        // code 381 takes the whole diurnal arc at 15 degrees an hour instead: a semi-arc of 90
        // gives 12, held as 12 degrees in radians.
        const double ad = CodeDemarrage == 381 ? v.demiArc * 2 / 15 : v.demiArc - FC::DemiPi;
        v.differenceAscensionnelle = ad;
        double sansLongitude = -1;
        v.pole = SphereLocale::CalculerCoordonneeLocale(slot, OptInt[4], v.domitude, v.declinaison, sansLongitude);
        // Only the size is kept, because the declination's sign decides the direction below. With
        // an ascension of 50 degrees, a difference of 10 and a factor of 0.5, a northern point
        // gets 45 and 55, a southern one 55 and 45.
        const double w = std::fabs(ad * v.facteurQuadrant);
        v.ascensionOblique = v.ascension - ad;
        v.descensionOblique = v.ascension + ad;
        const bool nord = v.declinaison >= 0;
        v.ascensionMixte1 = nord ? v.ascension - w : v.ascension + w;
        v.ascensionMixte2 = nord ? v.ascension + w : v.ascension - w;
        v.passage =
            SphereLocale::CalculerLongitudeAscensionOblique(v.cote, v.ascensionMixte1, v.ascensionMixte2, v.pole);
    }
    // Six hours a quadrant, carried in radians as the hour columns read them.
    v.distanceHoraire =
        CodeDemarrage == 1000 && position ? DistanceMeridien(v.ascension, ramc) : 6 * v.facteurQuadrant * FC::Degre;
    v.longitudeDeclinaison =
        position ? SphereLocale::CalculerPositionLocale(p, v.declinaison, v.ascension) : kSansValeur;
    // Needs both altitudes. The first pass for the Sun gives none, so its text stays empty there;
    // the Sun's own row passes the altitude found.
    if (Connue(hauteurSoleil) && Connue(v.hauteur)) v.visibilite = TexteVisibilite(p, hauteurSoleil, v.hauteur);
    return v;
}

void TableauPositionsAstronomiques(int16_t point)
{
    const int16_t s = SlotCourant;
    // Must come before any CalculerValeurs call, which reads the domitudes from the slot.
    SphereLocale::CalculerPositionsMondaines(OptInt[4], s, false);
    double hauteurSoleil = kSansValeur;
    // Computed once and shared by all the points. If the Sun is not selected the sentinel remains,
    // and no point gets a visibility text.
    if (FC::PointSelectionne(false, s, 0, 1)) hauteurSoleil = CalculerValeurs(0, kSansValeur).hauteur;
    if (ModeAffichage == 11) {
        // The pop-up needs one definite point, so -1, an index above 46 or an unselected point
        // adds nothing.
        if (point < 0 || point > 46 || !FC::PointSelectionne(false, s, point, 1)) return;
        LigneCarteCourante += TextePopUp(point, CalculerValeurs(point, hauteurSoleil));
        return;
    }
    // With -1 the loop runs from 0 to 46; with a given point, say 5, it runs from 5 to 5.
    for (int16_t p = point < 0 ? int16_t(0) : point; p <= (point < 0 ? int16_t(46) : point); ++p) {
        // An interruption ends the point rows but not the method; EcrireLignesMaisons makes the
        // same test before each house.
        if (!FC::TestInterruption()) break;
        if (!FC::PointSelectionne(false, s, p, 1)) continue;
        EcrireLignePoint(p, CalculerValeurs(p, hauteurSoleil), point >= 0);
    }
    if (CentreSlot[size_t(s)] == 0) EcrireLignesMaisons(s);
}

void Produire()
{
    // Gives CommandeCourante its former value when the method ends. CommandeTableau stays at 57,
    // which CalculerValeurs checks before applying parallax.
    Restaurer<int16_t> courante(CommandeCourante);
    CommandeCourante = 57;
    CommandeTableau = 57;
    if (ModeAffichage == 0) ModeAffichage = 1;
    // Sets up the grid first; its number then locates the user's columns at 201 + grille. A blank
    // entry leaves the columns as set here.
    const int16_t grille = GrillesUtilisateur::DefinirColonnesUser(57);
    // The user's own choice of columns, when there is one.
    if (!OptionsVoisins::Fichiers(201 + grille).trimmed().isEmpty()) GrillesUtilisateur::LireColonnesUser(grille);
    TriTableau = -1;
    // The heading is written inside the callback, ahead of the rows, once the columns are settled.
    ProducteursTableaux::EcrireAvecTitre([&] {
        ProducteursTableaux::EcrireLigneUser(QString());
        TableauPositionsAstronomiques(-1);
    });
}

} // namespace PositionsAstronomiques
