/*
 * Reads star catalogues, brings each star to the date of SlotCourant and gives its zodiacal
 * position to a table, to marks on the wheel, to the aspect calculation or to a configurable
 * point. Opening a file saves AyanamsaCourant and prepares the slot's moment; epoch lines then
 * replace the ayanamsa while reading, so each user must put it back at the end. Reading a star
 * also leaves its category in OptInt[99] and its aspect flag in EtoileSansAspect, which callers
 * consult before the next star overwrites them. The longitude of Spica is served to the precession
 * code from the same position routine.
 */
#include "astro/Etoiles.h"

#include "astro/Analytique.h"
#include "astro/Aspects.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/MomentTheme.h"
#include "astro/Nutation.h"
#include "astro/PointsConfigurables.h"
#include "astro/PositionsPlanetes.h"
#include "astro/Precession.h"
#include "astro/SlotsCalcules.h"
#include "astro/SphereLocale.h"
#include "core/Blowfish.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "options/CataloguesPoints.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace Etoiles {

namespace {

constexpr double kAnneeTropique = 365.24219647;
constexpr double kDegre = 0.0174532925199433;
// The stars of a list share this one point number in turn, each overwriting the one before.
constexpr int16_t kPointEtoile = 23;

ServicesEtoiles g_services;

// These start codes select the vector precession with aberration, another latitude format in the
// table and three more catalogues to choose from.
bool CodeRigoureux() { return CodeDemarrage == 991 || CodeDemarrage == 105; }

// The lines of a file of the program's encoding, without their line ends; false when missing.
bool LireLignes(const QString& chemin, QStringList& lignes)
{
    QFile f(chemin);
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    lignes = Cp1252::Decoder(f.readAll()).split(u'\n');
    for (QString& l : lignes)
        if (l.endsWith(u'\r')) l.chop(1);
    // A file that ends with a line end yields one empty piece after the split; it is dropped.
    // Empty lines elsewhere stay, so that index + 1 remains the line number in the file.
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    return true;
}

// Opens a file of a given kind for SlotCourant.
int16_t Ouvrir(const QString& chemin, int16_t genre, FichierEtoiles& fichier)
{
    // Saved before the file is tried, so RestaurerAyanamsa is right even after a missing file.
    // There is one saved value: a second opening before the restore replaces it.
    AyanamsaEtoilesSauve = AyanamsaCourant;
    ErreursCatalogueEtoiles.clear();
    fichier = FichierEtoiles{};
    fichier.chemin = chemin;
    if (!LireLignes(chemin, fichier.lignes)) {
        if (g_services.Bip) g_services.Bip();
        return kFichierAbsent;
    }
    fichier.genre = genre;
    const int16_t s = SlotCourant;
    // From here the shared state describes the slot: sidereal time, latitude and date serve the
    // mundane positions and the conversions. The ayanamsa set last holds until the first epoch
    // line replaces it.
    TempsSideralCourant = TempsSideralSlot[s];
    LatitudeCourante = SphereLocale::GetLatitudeRadians(s);
    CANEW::PreparerDateTheme(JourJulienSlot[s]);
    AyanamsaCourant = AyanamsaSlot[s] - CANEW::GetZeroSideral(s);
    return genre;
}

QString Origine(const FichierEtoiles& f, qsizetype index)
{
    return QFileInfo(f.chemin).fileName() + QStringLiteral(": ") + QString::number(index + 1);
}

int16_t IndexDePoint(const QString& code)
{
    // The installed service has priority. Without it the code must equal the abbreviation of one
    // of the points 0 to 46, stored 13 places further on; -1 means not found.
    if (g_services.IndexDePoint) return g_services.IndexDePoint(code);
    const auto& abreviation = OptionsVoisins::services.Abreviation;
    if (!abreviation || code.trimmed().isEmpty()) return -1;
    for (int16_t p = 0; p <= 46; ++p)
        if (abreviation(int16_t(13 + p)) == code) return p;
    return -1;
}

// An option slot named by a category; 0 for a slot outside the array.
int16_t OptionInt(int16_t slot) { return slot >= 0 && slot <= MaxOptInt ? OptInt[slot] : 0; }
// An orb of 0 for a slot outside the array makes AfficherEtoilesTheme skip the star.
int16_t Orbe(int16_t slot) { return slot >= 0 && slot <= MaxOptInt2 ? OptInt2[slot] : 0; }
int32_t Couleur(int16_t slot) { return slot >= 0 && slot <= MaxOptCouleur ? OptCouleur[slot] : 0; }

// The mundane method comes from option 272 under secondary command 53 and from option 4 otherwise.
int16_t MethodeMondaine() { return CommandeSecondaire == 53 ? OptInt[272] : OptInt[4]; }

TypCelluleTableau Cellule(const QString& texte, int32_t couleur)
{
    TypCelluleTableau c = GestionGrille::FaireCellule(texte);
    c.Couleur = couleur;
    return c;
}

}  // namespace

ServicesEtoiles& Services() { return g_services; }

// ---- Reading ----------------------------------------------------------------------------------

int16_t OuvrirFichierEtoiles(bool trace, FichierEtoiles& fichier)
{
    // The trace file has a fixed name in the program's folder, while the others are chosen by
    // OptInt[141]. The kind returned decides later whether a star's category comes from its
    // magnitude or from its number field.
    if (trace)
        return Ouvrir(Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("TraceCon.000")), kFichierTrace,
                      fichier);
    const int16_t numero = OptInt[141];
    return Ouvrir(GestionListe::GetFichierCatalogue(numero), numero == GestionListe::kCatalogueAstronomique
                                                                  ? kFichierAstronomique
                                                                  : kFichierAutre,
                  fichier);
}

QString LigneClaire(const FichierEtoiles& fichier, qsizetype index)
{
    // Trace lines go through the Blowfish text routine one at a time, so readers that may meet a
    // trace file must take their lines here and not from the list.
    if (index < 0 || index >= fichier.lignes.size()) return QString();
    const QString& l = fichier.lignes[index];
    return fichier.genre == kFichierTrace ? Blowfish::ChiffrerTexteHex(false, l.trimmed()) : l;
}

bool EstLigneEtoile(const QString& ligne) { return ligne.size() > 20; }

// The length limits keep the two kinds apart: at most 9 characters for an epoch, more than 20 for
// a star. Lines of another length are passed over by the readers.
bool EstLigneEpoque(const QString& ligne) { return ligne.size() <= 9 && ligne.contains(QStringLiteral("0.0")); }

// An epoch line governs the star lines after it until the next one. "1950.0" gives an offset of 50
// years; an h in either case says right ascensions are in hours, and only a capital P asks for
// precession.
bool LireLigneEpoque(const QString& ligne, EtatLecture& etat)
{
    if (!EstLigneEpoque(ligne)) return false;
    etat.decalage = static_cast<float>(2000 - Vb::Val(ligne));
    etat.heures = ligne.contains(u'h', Qt::CaseInsensitive);
    etat.precession = ligne.contains(u'P');
    PreparerAyanamsaEtoiles(etat.decalage, etat.precession);
    return true;
}

// Reads degrees (or hours), a point, two digits of minutes, then seconds in tenths: "12.34567" is
// 12 + 34/60 + 567/36000 = 12.58242, and as hours 188.73625 degrees. For a declination two digits
// of seconds get a zero, so "41" counts as 41.0.
double LireCoordonnee(const QString& champ, bool heures, bool seconde)
{
    const QString t = champ.trimmed();
    // The sign is taken from the text, because the whole part of "-0.30" is zero and would lose
    // it; the result is -0.5.
    const bool negatif = t.startsWith(u'-');
    const qsizetype point = t.indexOf(u'.');
    const QString entier = point < 0 ? t : t.left(point);
    const QString fraction = point < 0 ? QString() : t.mid(point + 1);
    const double d = std::fabs(Vb::Val(entier));
    const double mm = Vb::Val(fraction.left(2));
    QString reste = fraction.mid(2);
    if (seconde && reste.size() == 2) reste += u'0';
    const double sss = Vb::Val(reste);
    double v = d + mm / 60 + sss / 36000;
    if (negatif) v = -v;
    if (heures && !seconde) v *= 15;
    return v;
}

// Moves on to the next usable star. Epoch lines met on the way update the state, and star lines
// that cannot be read are recorded and skipped. False means the end of the file or an
// interruption, which callers cannot tell apart.
bool LireEtoileSuivante(const FichierEtoiles& fichier, qsizetype& index, EtatLecture& etat, Etoile& etoile)
{
    while (index < fichier.lignes.size()) {
        if (!FC::TestInterruption()) return false;
        const QString ligne = LigneClaire(fichier, index);
        // The index moves before the line is parsed, so the next call resumes after it whatever
        // happens; n keeps the line for the error text.
        const qsizetype n = index++;
        if (LireLigneEpoque(ligne, etat) || !EstLigneEtoile(ligne)) continue;
        if (LireLigneEtoile(fichier.genre, etat, ligne, etoile, Origine(fichier, n))) return true;
    }
    return false;
}

// Limits belong to the brighter class: 0.5 is class 0, 2.0 class 1, 3.5 class 2, and anything
// fainter class 3.
int16_t CategorieMagnitude(float magnitude)
{
    if (magnitude <= 0.5f) return 0;
    if (magnitude <= 2.0f) return 1;
    if (magnitude <= 3.5f) return 2;
    return 3;
}

// Splits one line into its comma-separated fields and fills the star. A line with fewer than 10
// fields or a coordinate that is not finite adds a text to ErreursCatalogueEtoiles and leaves the
// caller's star, OptInt[99] and EtoileSansAspect as they were.
bool LireLigneEtoile(int16_t genre, const EtatLecture& etat, const QString& ligne, Etoile& etoile,
                     const QString& origine)
{
    const QStringList c = ligne.split(u',');
    if (c.size() < 10) {
        ErreursCatalogueEtoiles << (origine.isEmpty() ? QString() : origine + QStringLiteral(": ")) +
                                       QStringLiteral("%1 fields of 10: ").arg(c.size()) + ligne.left(40);
        return false;
    }
    Etoile e;
    e.nom = MiseEnForme::OterGuillemets(c[0]);
    const QString numero = c[1].trimmed();
    e.designation = c[2];
    e.texte = c[7];
    e.magnitude = static_cast<float>(Vb::Val(c[8]));
    e.commentaire = c[9];
    // Years from the catalogue's epoch to the chart, by which the yearly motions are multiplied.
    // The slot's day number counts from 2000, so a chart ten years later read from a 1950
    // catalogue gives 10 + 50 = 60.
    const double annees = JourJulienSlot[SlotCourant] / kAnneeTropique + etat.decalage;
    e.ascension = LireCoordonnee(c[3], etat.heures, false) * kDegre + Vb::Val(c[4]) * annees * kSecondeRadian;
    e.declinaison = LireCoordonnee(c[5], false, true) * kDegre + Vb::Val(c[6]) * annees * kSecondeRadian;
    if (!std::isfinite(e.ascension) || !std::isfinite(e.declinaison)) {
        ErreursCatalogueEtoiles << (origine.isEmpty() ? QString() : origine + QStringLiteral(": ")) +
                                       QStringLiteral("coordinates out of range: ") + ligne.left(40);
        return false;
    }
    OptInt[99] = (genre == kFichierTrace || genre == kFichierAstronomique) ? CategorieMagnitude(e.magnitude)
                                                                           : Vb::CInt(Vb::Val(numero));
    // A "!" at the end of the number field makes this false, and AfficherEtoilesTheme then leaves
    // the star out.
    EtoileSansAspect = !numero.endsWith(u'!');
    etoile = std::move(e);
    return true;
}

// ---- Positions --------------------------------------------------------------------------------

void PreparerAyanamsaEtoiles(float /*decalage*/, bool precession)
{
    // Without precession the base is 0, so positions stay at the catalogue's equinox. In a
    // sidereal zodiac the slot's sidereal zero is taken off in either case.
    const int16_t s = SlotCourant;
    AyanamsaCourant = precession ? AyanamsaSlot[s] : 0.0;
    if (GestionOptions::ZodiaqueSideralActif(s)) AyanamsaCourant -= CANEW::GetZeroSideral(s);
}

void RestaurerAyanamsa() { AyanamsaCourant = AyanamsaEtoilesSauve; }

// Takes coordinates in radians with the proper motion already applied. The plain route relies on
// AyanamsaCourant as the last epoch line set it; the rigorous one takes its precession from the
// slot's date instead.
PositionEtoile CalculerPositionEtoile(double soleil, bool precession, double ascension, double declinaison)
{
    const int16_t s = SlotCourant;
    PositionEtoile p;
    double b = 0, l = 0;
    if (precession && CodeRigoureux()) {
        // Rigorous: the long-term precession of the star's vector from J2000, then the annual
        // aberration.
        const CANEW::Vecteur6 r = CANEW::ConvertirSpheriqueRectangulaire(ascension, declinaison, 1e15);
        const VecteurEtoile v = Precession::PrecesserEtoile(3, JourJulienSlot[s], {r[0], r[1], r[2], r[3], r[4], r[5]});
        const double dec = std::atan(v[2] / std::sqrt(v[0] * v[0] + v[1] * v[1]));
        const double ra = FC::ArcTangente2(v[1], v[0]);
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(1, dec, ra, b, l);
        // Centuries from J2000, for the eccentricity of the Earth's orbit (e) and the longitude of
        // its perihelion (w), both needed by the aberration.
        const double t = JourJulienSlot[s] / 36525;
        const double e = 0.016708617 - 0.000042037 * t - 0.0000001236 * t * t;
        const double w = (102.93735 + 0.71953 * t + 0.00046 * t * t) * kDegre;
        const double sol = std::fabs(FacteurHarmonique) > 1 ? LongitudeTropicalePoint[3][0] : soleil;
        // Annual aberration in arc seconds, 20.49552 being its constant. Both corrections are
        // computed from the uncorrected l and b before either is added. The division by cos(b)
        // grows without limit towards the ecliptic poles.
        const double dl = (e * std::cos(w - l) - std::cos(sol - l)) * 20.49552 / std::cos(b);
        const double db = -20.49552 * std::sin(b) * (std::sin(sol - l) - e * std::sin(w - l));
        l += dl * kSecondeRadian;
        b += db * kSecondeRadian;
    } else {
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(1, declinaison, ascension, b, l);
        // Precession is reduced here to a shift in longitude; the latitude is left as it is.
        if (precession) l += AyanamsaCourant;
    }
    l = FC::NormaliserDeuxPi(l);
    if (GestionOptions::ZodiaqueSideralActif(s)) {
        p.longitude = FC::NormaliserDeuxPi(l - AyanamsaSlot[s]);
    } else {
        // Nutation enters both longitudes, and only in the tropical zodiac with option 81 at 1. In
        // a sidereal one the tropical value is left without it.
        if (OptInt[81] == 1) l = FC::NormaliserDeuxPi(l + NutationSlot[s]);
        p.longitude = l;
    }
    p.tropicale = l;
    p.latitude = b;
    return p;
}

// ---- The star table and the wheel marks ------------------------------------------------------

void AfficherListeEtoiles(bool dessin)
{
    FichierEtoiles f;
    const int16_t genre = OuvrirFichierEtoiles(false, f);
    if (genre == kFichierAbsent) return;
    if (dessin) {
        // Without the service, four drawing types count as square. Square drawings and those with
        // two or three wheels get no star marks, but the file is already open, so the ayanamsa is
        // put back before leaving.
        const bool carre = g_services.EstDessinCarre
                               ? g_services.EstDessinCarre(TypeDessinCarte)
                               : (TypeDessinCarte == 6 || TypeDessinCarte == 11 || TypeDessinCarte == 18 ||
                                  TypeDessinCarte == 19);
        if (carre || NombreRouesVisibles == 2 || NombreRouesVisibles == 3) {
            RestaurerAyanamsa();
            return;
        }
    }
    const int16_t s = SlotCourant;
    EtatLecture etat;
    qsizetype i = 0;
    Etoile e;
    while (LireEtoileSuivante(f, i, etat, e)) {
        const GestionListe::OptionsCategorie cat = GestionListe::GetOptionsCategoriePoint(OptInt[99]);
        if (OptionInt(cat.affichage) != 1) continue;
        OptInt2[103] = Orbe(cat.orbe);
        const PositionEtoile p = CalculerPositionEtoile(LongitudeTropicalePoint[s][0], etat.precession, e.ascension,
                                                        e.declinaison);
        // With precession the equatorial coordinates are computed back from the position of date,
        // since the mundane position is measured against the chart's own sidereal time and
        // latitude. Otherwise the catalogue's values serve directly.
        double ra = e.ascension, dec = e.declinaison;
        if (etat.precession) AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, p.latitude, p.tropicale, dec, ra);
        const double mondaine = SphereLocale::CalculerPositionMondaine(MethodeMondaine(), ra, dec);
        const int32_t couleur = Couleur(cat.couleur);
        if (dessin) {
            if (g_services.DessinerMarqueEtoile) g_services.DessinerMarqueEtoile(p.longitude, couleur);
            continue;
        }
        GestionGrille::AjouterCellule(Cellule(e.nom, couleur));
        GestionGrille::AjouterCellule(Cellule(GetNomsPointsCodes(e.commentaire), couleur));
        LongitudeTropicalePoint[s][kPointEtoile] = p.tropicale;
        LatitudePoint[s][kPointEtoile] = p.latitude;
        TypCelluleTableau position;
        position.prendre(MiseEnForme::FormatPositionPoint(s, kPointEtoile, 0, 0, false, false,
                                                         p.longitude / kDegre, couleur));
        GestionGrille::AjouterCellule(position);
        // Written as a negation so that a value that is not a number also shows the dots.
        const bool sansMondaine = !(mondaine > 0) || static_cast<float>(mondaine) == kSansPositionMondaine;
        GestionGrille::AjouterCellule(
            Cellule(sansMondaine ? QStringLiteral("...") : MiseEnForme::FormatAngle(mondaine / kDegre, -31), couleur));
        const double beta = p.latitude / kDegre;
        GestionGrille::AjouterCellule(Cellule(MiseEnForme::FormatAngle(std::fabs(beta), CodeRigoureux() ? 45 : 44) +
                                                  MiseEnForme::LettreNordSud(beta),
                                              couleur));
        GestionGrille::FinLigneTableau();
    }
    SlotsAspects[0] = SlotCourant;
    RestaurerAyanamsa();
}

// ---- Stars in aspect with the chart -----------------------------------------------------------

void AfficherEtoilesTheme()
{
    const int16_t premier = SlotsAspects[0], second = SlotsAspects[1];
    GardeSlotCourant garde(premier);
    FichierEtoiles f;
    const int16_t genre = OuvrirFichierEtoiles(false, f);
    if (genre == kFichierAbsent) return;
    // Option 36 selects the comparison: 1 and 2 first refresh the chart's planets, and 2 also
    // fills mundane positions with the second slot as the current one.
    if (OptInt[36] != 0) ASTHEME::ActualiserPlanetesSlot(premier);
    if (OptInt[36] == 2) {
        {
            GardeSlotCourant g(second);
            SphereLocale::CalculerPositionsMondaines(OptInt[272], premier, false);
        }
        // Prepared again for the first chart, once the inner guard has given the current slot
        // back, because the star positions below belong to its date.
        CANEW::PreparerDateTheme(JourJulienSlot[premier]);
    }
    EtatLecture etat;
    int16_t rang = 0;
    qsizetype i = 0;
    Etoile e;
    while (LireEtoileSuivante(f, i, etat, e)) {
        const GestionListe::OptionsCategorie cat = GestionListe::GetOptionsCategoriePoint(OptInt[99]);
        // Stars marked with "!" and categories without an orb are left out. The orb then goes to
        // OptInt2[103] before the aspects are computed.
        if (!EtoileSansAspect || !(Orbe(cat.orbe) > 0)) continue;
        OptInt2[103] = Orbe(cat.orbe);
        const PositionEtoile p = CalculerPositionEtoile(LongitudeTropicalePoint[premier][0], etat.precession,
                                                        e.ascension, e.declinaison);
        // The star borrows point 23 entirely: name, abbreviation, comment and positions are
        // written before the aspect call, so that the point stands for this star there.
        NomsPoints[13 + kPointEtoile] = e.nom;
        AbrevsPoints[13 + kPointEtoile] = e.nom.left(9);
        CommentaireEtoileCourante = e.commentaire;
        if (g_services.DefinirLigneCarteCourante) g_services.DefinirLigneCarteCourante(e.commentaire);
        LongitudePoint[premier][kPointEtoile] = p.longitude;
        LongitudeTropicalePoint[premier][kPointEtoile] = p.tropicale;
        LatitudePoint[premier][kPointEtoile] = p.latitude;
        OrdrePointsSlot[premier][kPointEtoile] = static_cast<int16_t>(rang + 1);
        if (OptInt[36] == 1) {
            CommandeAuxiliaire = 190;
        } else if (OptInt[36] == 2) {
            double ra = e.ascension, dec = e.declinaison;
            if (etat.precession)
                AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, p.latitude, p.tropicale, dec, ra);
            PositionMondainePoint[second][kPointEtoile] =
                static_cast<float>(SphereLocale::CalculerPositionMondaine(OptInt[272], ra, dec));
            CommandeAuxiliaire = 30;
        } else {
            CommandeAuxiliaire = 0;
        }
        // The first star kept goes through the table service when it is installed; later ones call
        // the aspect calculation directly. The rank advances only for stars kept, so skipped ones
        // before the first do not matter.
        if (rang == 0 && g_services.AfficherTableauAspects) {
            g_services.AfficherTableauAspects(1, 24);
        } else {
            int16_t mode = -16, choix = 24;
            ASP::CalculerAspectsThemes(mode, choix);
        }
        CommandeAuxiliaire = 52;
        ++rang;
    }
    RestaurerAyanamsa();
}

// ---- Configurable star point --------------------------------------------------------------------

void CalculerPointEtoile(int16_t point, int16_t slot, int16_t n)
{
    // Only points 24 to 46 may hold a configurable star; another point or slot changes nothing.
    if (point < 24 || point > 46 || slot < 0 || slot >= kNombreSlots) return;
    const double sauve = AyanamsaCourant;
    // Marked as without value first, so a missing file or star is not mistaken for the previous
    // position.
    LongitudeTropicalePoint[slot][point] = kSansValeur;
    GardeSlotCourant garde(slot);
    FichierEtoiles f;
    const int16_t genre = Ouvrir(GestionListe::GetFichierCatalogue(GestionListe::kCatalogueEtoilesCourant),
                                 kFichierAutre, f);
    if (genre == kFichierAbsent) {
        AyanamsaCourant = sauve;
        return;
    }
    EtatLecture etat;
    int compte = 0;
    qsizetype trouvee = -1;
    for (qsizetype i = 0; i < f.lignes.size(); ++i) {
        const QString& ligne = f.lignes[i];
        if (LireLigneEpoque(ligne, etat)) {
            if (CodeDemarrage == 512 && !OptStr[42 + point].isEmpty()) {
                trouvee = i;
                break;
            }
            continue;
        }
        // n counts star lines from 1, and epoch lines do not count though they still update the
        // state. With n = 3 the third star line is taken, under the epoch in force there.
        if (EstLigneEtoile(ligne) && ++compte == n) {
            trouvee = i;
            break;
        }
    }
    Etoile e;
    if (trouvee >= 0 && EstLigneEtoile(f.lignes[trouvee]) &&
        LireLigneEtoile(kFichierAutre, etat, f.lignes[trouvee], e, Origine(f, trouvee))) {
        const PositionEtoile p = CalculerPositionEtoile(LongitudeTropicalePoint[slot][0], etat.precession,
                                                        e.ascension, e.declinaison);
        NomsPoints[13 + point] = e.nom;
        LongitudePoint[slot][point] = p.longitude;
        LongitudeTropicalePoint[slot][point] = p.tropicale;
        LatitudePoint[slot][point] = p.latitude;
        // The distance field carries the magnitude for a star, and the speed is marked as without
        // value.
        DistancePoint[slot][point] = e.magnitude;
        VitessePoint[slot][point] = static_cast<float>(kSansValeur);
        if (PointSupplementaire* r = ASTHEME::PointSupplementaireDe(point)) {
            const QString codes = e.commentaire.trimmed();
            if (codes.isEmpty()) {
                r->NomCourt.clear();
            } else {
                QString noms;
                QList<int16_t> points;
                // The comment is a run of three-character point codes; unknown codes are skipped
                // and a remainder of one or two characters is ignored.
                for (qsizetype k = 0; k + 3 <= codes.size(); k += 3) {
                    const int16_t q = IndexDePoint(codes.mid(k, 3));
                    if (q < 0) continue;
                    points << q;
                    noms += GestionOptions::NomPointCouleur(0, q, 128).Texte;
                }
                // Names already there are not added again, so computing the point twice does not
                // lengthen the text. The first two points found go to Code2 and Code3, -1 standing
                // for none.
                if (!r->NomCourt.contains(noms)) r->NomCourt += noms;
                r->Code2 = points.value(0, -1);
                r->Code3 = points.value(1, -1);
            }
        }
    }
    AyanamsaCourant = sauve;
}

// Same cutting into threes as in CalculerPointEtoile, but the names are returned with spaces
// between them for the table cell.
QString GetNomsPointsCodes(const QString& codes)
{
    QString r;
    for (qsizetype k = 0; k + 3 <= codes.size(); k += 3) {
        if (!r.isEmpty()) r += u' ';
        const int16_t q = IndexDePoint(codes.mid(k, 3));
        if (q < 0) continue;
        r += GestionOptions::NomPointCouleur(0, q, 0).Texte;
    }
    return r;
}

// Looks at the second line of the file only: true when it has a tenth field that is not empty. The
// restore is valid after a missing file too.
bool LirePremiereEtoile()
{
    FichierEtoiles f;
    const int16_t genre = OuvrirFichierEtoiles(false, f);
    bool r = false;
    if (genre != kFichierAbsent && f.lignes.size() >= 2) {
        const QStringList c = f.lignes[1].split(u',');
        r = c.size() > 9 && !c[9].isEmpty();
    }
    RestaurerAyanamsa();
    return r;
}

double LongitudeSpica(double jour)
{
    const double annees = jour / kAnneeTropique;
    // Right ascension and declination of Spica for J2000 in radians, moved by the yearly proper
    // motion in arc seconds.
    const double ra = 3.51331719 - 0.04235 * annees * kSecondeRadian;
    const double dec = -0.194801773657234 - 0.03067 * annees * kSecondeRadian;
    // The obliquity of the slot is set here, so that the conversion does not prepare the chart
    // moment (whose precession is what is being computed).
    if (ObliquiteSlot[SlotCourant] == 0) ObliquiteSlot[SlotCourant] = Nutation::GetObliquiteVraie(jour);
    int16_t code = 0;
    double omega = 0;
    bool disponible = true;
    CANEW::CalculerPlaneteAnalytique(jour, 0, 0, code, omega, disponible);
    // The analytic call has left the Earth's heliocentric longitude in entry 0; half a turn more
    // gives the direction of the Sun, which the aberration needs.
    return CalculerPositionEtoile(LongitudeHeliocentriquePoint[0] + Vb::Pi, true, ra, dec).tropicale;
}

// Precession receives the function through a hook, because this unit already calls Precession and
// a direct call back would tie the two together both ways.
void InstallerServicesPrecession() { Precession::InstallerLongitudeSpica(&LongitudeSpica); }

// ---- Catalogue choice -------------------------------------------------------------------------

ChoixCatalogues InitChoixCatalogues(int16_t hautPremier)
{
    ChoixCatalogues c;
    c.cadre = Ressources::Texte(1291);
    struct Entree { QString libelle; int16_t catalogue; };
    std::vector<Entree> entrees = {
        {Ressources::Texte(3476), GestionListe::kCatalogueAstronomique},
        {Ressources::Texte(3475) + QStringLiteral(" (Varrek)"), GestionListe::kCatalogueEtoilesCourant}};
    if (CodeRigoureux()) {
        entrees.push_back({Ressources::Texte(3475) + QStringLiteral(" (Varrek/Dulvane 2019)"),
                           GestionListe::kCatalogueVarrekDulvane});
        entrees.push_back({QStringLiteral("Demeures-Lune-Arab. (Varrek/Dulvane 2019)"),
                           GestionListe::kCatalogueDemeuresArabes});
        entrees.push_back({QStringLiteral("Demeures-Lune-Inde (Nembrow/Dulvane 2019)"),
                           GestionListe::kCatalogueDemeuresInde});
    }
    int16_t haut = hautPremier;
    for (const Entree& en : entrees) {
        BoutonCatalogue b;
        b.libelle = en.libelle;
        b.catalogue = en.catalogue;
        // A catalogue whose file is absent keeps its button, inactive, so the layout does not
        // depend on the files. Tops go down by 300: from 600 they are 600, 900 and so on.
        b.actif = QFileInfo(GestionListe::GetFichierCatalogue(en.catalogue)).isFile();
        b.haut = haut;
        haut = static_cast<int16_t>(haut + 300);
        c.boutons.push_back(b);
    }
    bool choisi = false;
    for (BoutonCatalogue& b : c.boutons)
        if (!choisi && b.catalogue == OptInt[141] && b.actif) b.choisi = choisi = true;
    // Falls back on the second entry when the stored catalogue is not offered or its file is
    // absent. The first two entries are added unconditionally, so the index exists.
    if (!choisi) c.boutons[1].choisi = true;
    return c;
}

void LireChoixCatalogue(const ChoixCatalogues& choix)
{
    // With no button chosen the option keeps its value.
    for (const BoutonCatalogue& b : choix.boutons)
        if (b.choisi) OptInt[141] = b.catalogue;
}

}  // namespace Etoiles
