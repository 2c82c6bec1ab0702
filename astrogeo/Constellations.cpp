/*
 * Draws the sky layers of the map from two kinds of text file. Constellation lines are parsed into
 * records, cached, then walked in file order; corners and names go through ProjeterPoint, whose
 * answer is read from the shared CarteX, CarteY, CarteVisible and CarteToutTracer before the next
 * projection. Star files take the same two steps, with the epoch lines replayed while drawing so
 * that they act on the stars after them. OptInt[99] carries a star's class from the reading to the
 * symbol drawing, so it has to be set before DessinerSymbolePoint runs.
 */
#include "astrogeo/Constellations.h"

#include "astrogeo/CotesLieux.h"
#include "astrogeo/ProjectionCarte.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/Etoiles.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeTypes.h"
#include "core/Vb.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/CataloguesPoints.h"
#include "options/Options.h"

#include <QFile>
#include <map>
#include <vector>
#include <algorithm>
#include <cmath>

namespace ASTROGEO {

namespace {

// Stored in px when the previous corner was not drawn. It is compared for equality, which works
// because 9999 is exact in a float.
constexpr float kAucunCoin = 9999;

// A zodiacal abbreviation takes the element colour 181 + its sign index, so index 0 gives 181; one
// that is not recognised falls back to 180. The other constellations use OptCouleur[105].
int32_t CouleurConstellation(bool zodiacale, const QString& abreviation)
{
    int32_t c = OptCouleur[105];
    if (zodiacale) {
        const int16_t i = GetIndexSigneAbrege(abreviation);
        c = GestionCouleurs::CouleurElement(int16_t(i >= 0 ? 181 + i : 180));
    }
    return GR::CouleurPourImprimante(false, c);
}

// A name held back while the boundary records of its constellation are walked, and written at the
// next "#" record or after the last one.
struct NomEnAttente {
    bool present = false, visible = false;
    QString abreviation;
    float x = 0, y = 0;
    int32_t couleur = 0;
};

void EcrireEnAttente(const NomEnAttente& n)
{
    if (n.present) EcrireNomConstellation(n.visible, n.abreviation, n.x, n.y, n.couleur);
}

// The records of Constel.000, parsed once for each content of the file (the bytes are read and
// compared through their hash at each drawing, which costs little beside the parsing).
const std::vector<LigneConstellation>* LignesConstellations()
{
    static std::vector<LigneConstellation> s_lignes;
    static QByteArray s_octets;
    // Tells an empty file already parsed from a cache not yet filled, since s_octets is empty in
    // both cases.
    static bool s_lu = false;
    QFile f(DossierProgramme + QStringLiteral("Constel.000"));
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray octets = f.readAll();
    // The pointer leads into the static vector, so a later call that finds other bytes refills
    // what earlier callers hold.
    if (s_lu && octets == s_octets) return &s_lignes;
    s_lignes.clear();
    for (QByteArray brute : octets.split('\n')) {
        // Without this, a blank line ending in CR LF would hold one character and be read as Autre
        // instead of Vide.
        if (brute.endsWith('\r')) brute.chop(1);
        s_lignes.push_back(LireLigneConstellation(QString::fromLatin1(brute)));
    }
    s_octets = octets;
    s_lu = true;
    return &s_lignes;
}

}  // namespace

// The first character chooses the kind and fixed columns give the numbers. "N 05 30-10.50" gives a
// Premier record at 5 + 30/60 = 5.5 hours and declination -10.5.
LigneConstellation LireLigneConstellation(const QString& ligne)
{
    LigneConstellation r;
    if (ligne.isEmpty()) {
        r.genre = LigneConstellation::Genre::Vide;
        return r;
    }
    const QChar c = ligne.at(0);
    // The start is counted from 1, as in the record layout, hence the - 1. On a line that is too
    // short mid returns an empty or shorter piece and does not fail.
    auto champ = [&ligne](qsizetype debut, qsizetype longueur) { return Vb::Val(ligne.mid(debut - 1, longueur)); };
    if (c == u'#') {
        r.genre = LigneConstellation::Genre::Debut;
    } else if (c == u'X' || c == u'Y') {
        r.genre = c == u'X' ? LigneConstellation::Genre::Nom : LigneConstellation::Genre::NomZodiacal;
        r.heures = champ(3, 2) + champ(6, 2) / 60;
        r.declinaison = champ(8, 5);
        // Here the offset counts from 0, so 13 is the fourteenth character.
        r.abreviation = ligne.mid(13).trimmed();
    } else if (c == u'N' || c == u' ') {
        r.genre = c == u'N' ? LigneConstellation::Genre::Premier : LigneConstellation::Genre::Suivant;
        r.heures = champ(3, 2) + champ(6, 2) / 60;
        r.declinaison = champ(8, 6);
    }
    // Must come before the range steps: fmod and clamp would let a NaN through, and fmod of an
    // infinity gives one.
    if (!std::isfinite(r.heures) || !std::isfinite(r.declinaison)) r.heures = r.declinaison = 0;
    // A damaged record stays on the sky: hours taken round the day, declinations up to the poles.
    r.heures = std::fmod(r.heures, 24.0);
    // fmod keeps the sign of its argument: 25.5 has become 1.5, but -1 is still -1 and needs the
    // 24 added to reach 23.
    if (r.heures < 0) r.heures += 24;
    r.declinaison = std::clamp(r.declinaison, -90.0, 90.0);
    return r;
}

void EcrireNomConstellation(bool visible, const QString& abreviation, float x, float y, int32_t couleur)
{
    if (!visible) return;
    TypTexteCouleur t;
    t.Texte = abreviation;
    t.Taille = 0.7f;
    t.Couleur = couleur;
    GR::AfficherTexte(false, 11, 0, x, y, t);
}

// One pass over the records, with the colour, the previous corner and the pending name carried
// from one to the next. A flat map joins corners through the tracer; otherwise the boundaries are
// plotted as closely spaced points, because a straight segment would not follow the projected
// curve.
void DessinerConstellations(bool abreviations, bool frontieres)
{
    const std::vector<LigneConstellation>* lignes = LignesConstellations();
    if (!lignes) return;
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    // The flat map's boundaries as polylines, one a line of corners of one colour.
    TraceurCotes traceur(s);
    int32_t couleur = GR::CouleurPourImprimante(false, OptCouleur[105]);
    GR::LierPolygoneSurface(true);
    NomEnAttente attente;
    float px = kAucunCoin, py = 0;
    double pHeures = 0, pDeclinaison = 0;
    const int32_t jaune = GR::CouleurPourImprimante(false, 0x00FFFF);   // RGB 255, 255, 0
    for (const LigneConstellation& l : *lignes) {
        // Leaving the loop here still runs the two calls after it, so the line and name under way
        // are finished.
        if (!FC::TestInterruption()) break;
        switch (l.genre) {
        case LigneConstellation::Genre::Vide:
            // The corners gathered so far must be drawn first, or the refresh would not show them.
            traceur.Finir();
            GR1::RafraichirSurface();
            break;
        case LigneConstellation::Genre::Debut: EcrireEnAttente(attente); break;
        case LigneConstellation::Genre::Nom:
        case LigneConstellation::Genre::NomZodiacal:
            // The colour is set past this test, so with abbreviations off the boundaries keep the
            // OptCouleur[105] colour throughout.
            if (!abreviations) break;
            couleur = CouleurConstellation(l.genre == LigneConstellation::Genre::NomZodiacal, l.abreviation);
            ProjeterPoint(false, l.heures, l.declinaison);
            // The visibility and position are copied now because later corners overwrite the
            // shared projection results before the name is written.
            attente = {true, CarteVisible || CarteToutTracer, l.abreviation, float(std::lround(CarteX)),
                       float(std::lround(CarteY)), couleur};
            break;
        case LigneConstellation::Genre::Premier:
            if (!frontieres) break;
            if (CartePlane) {
                ProjeterPoint(false, l.heures, l.declinaison);
                px = CarteVisible || CarteToutTracer ? CarteX : kAucunCoin;
                py = CarteY;
                // Needed for a hidden first corner too, where Placer, which also ends the previous
                // line, is not called.
                traceur.Finir();
                if (px != kAucunCoin) traceur.Placer(px, py, couleur);
            }
            pHeures = l.heures;
            pDeclinaison = l.declinaison;
            break;
        case LigneConstellation::Genre::Suivant:
            if (!frontieres) break;
            if (CartePlane) {
                ProjeterPoint(false, l.heures, l.declinaison);
                if (!(CarteVisible || CarteToutTracer)) {
                    // Forgetting the corner makes the next visible one start a new line. The break
                    // also skips the update of pHeures and pDeclinaison, which only the
                    // point-plotting branch reads.
                    px = kAucunCoin;
                    traceur.Finir();
                    break;
                }
                const float x = CarteX, y = CarteY;
                if (px == kAucunCoin) {
                    // The previous corner was hidden, so there is nothing to join and the line
                    // restarts here.
                    traceur.Placer(x, y, couleur);
                } else if (std::fabs(x - px) <= DemiLargeurCarte) {
                    // Along the previous corner's parallel, then along this corner's hour circle.
                    traceur.Prolonger(x, py);
                    traceur.Prolonger(x, y);
                } else {
                    // Across the left or right edge: cut there.
                    traceur.Finir();
                    TracerSegment(x, py, px, py, -DemiLargeurCarte, DemiLargeurCarte, couleur);
                    // The hour circle part keeps a single x and so cannot cross a side edge; only
                    // the parallel part above needs the edges. The polyline then resumes from the
                    // corner reached.
                    GR1::TracerSegment(s, x, py, x, y, couleur);
                    traceur.Placer(x, y, couleur);
                }
                px = x;
                py = y;
            } else {
                // Takes the short way round the day: from 23.5 h to 0.5 h the difference is -23,
                // which becomes +1.
                double dh = l.heures - pHeures;
                if (dh > 12) dh -= 24;
                if (dh < -12) dh += 24;
                // Steps of at most 0.05 h: a difference of 1 h gives n = 20.
                const int n = int(std::ceil(std::fabs(dh) / 0.05));
                for (int i = 0; i <= n; ++i) {
                    // With equal hours n is 0, and the test avoids a division by zero; the loop
                    // then plots just the starting corner.
                    ProjeterPoint(false, pHeures + (n ? dh * i / n : 0), pDeclinaison);
                    if (CarteVisible || CarteToutTracer) GR1::PlacerPoint(s, CarteX, CarteY, jaune);
                }
                const double dd = l.declinaison - pDeclinaison;
                const int m = int(std::ceil(std::fabs(dd) / 0.25));
                // Starts at 1 because the first loop already ended on this point. Steps are at
                // most 0.25 degree, so 1 degree gives 4 points, and equal declinations give none.
                for (int i = 1; i <= m; ++i) {
                    ProjeterPoint(false, l.heures, pDeclinaison + dd * i / m);
                    if (CarteVisible || CarteToutTracer) GR1::PlacerPoint(s, CarteX, CarteY, jaune);
                }
            }
            pHeures = l.heures;
            pDeclinaison = l.declinaison;
            break;
        case LigneConstellation::Genre::Autre: break;
        }
    }
    // The last line and the last name have no later record to release them.
    traceur.Finir();
    EcrireEnAttente(attente);
}

// Takes the class from OptInt[99] rather than from an argument, so the caller sets it first. The
// name is optional: an empty one leaves the glyph alone.
void DessinerSymbolePoint(float x, float y, const QString& nom)
{
    // The limits keep the colour index within 273 to 276 and the size positive whatever the option
    // holds.
    const int16_t classe = int16_t(std::clamp<int16_t>(OptInt[99], 0, 3));
    const int32_t couleur = GR::CouleurPourImprimante(false, OptCouleur[size_t(273 + classe)]);
    // The fixed star's glyph of the symbol font, centred on the star, larger for the brighter
    // classes (1.05, 0.95, 0.85, 0.75).
    const float taille = float(4 - classe) / 10 + 0.65f;
    const int32_t c = GestionFontes::CaractereSymbole(false, 327);
    TypTexteCouleur g;
    // A code outside 32 to 255 is not used as a glyph; a plain "*" in the ordinary font replaces
    // it.
    g.Symbole = c >= 32 && c <= 255;
    g.Texte = g.Symbole ? QString(QChar(char16_t(c))) : QStringLiteral("*");
    g.Taille = taille;
    g.Couleur = couleur;
    GR::AfficherTexte(false, 11, 0, x, y, g);
    if (nom.isEmpty()) return;
    // The name centred below, its top clear of the glyph's lower half.
    TypTexteCouleur n;
    n.Texte = nom;
    n.Taille = 0.7f;
    n.Couleur = couleur;
    // The gap follows the glyph size: 1.6 * 1.05 = 1.68 for class 0 and 1.6 * 0.75 = 1.2 for class
    // 3.
    GR::AfficherTexte(false, 8, 0, x, y + 1.6f * taille, n);
}

namespace {

// A line of a star file as the sky layers use it: a star read (its class), an epoch line, the
// start of a figure or group, or nothing.
struct LigneEtoileLue {
    enum class Genre { Rien, Etoile, Epoque, Groupe, Figure } genre = Genre::Rien;
    Etoiles::Etoile etoile;
    int16_t classe = 0;
    bool nonJointe = false;   // a figure's star record that starts with "." or "="
    QString texte;            // the epoch line, or the abbreviation after "#"
};

// The lines of an opened star file, read once for each version of the file: the stars are parsed
// with the epoch state of the lines before them.
const std::vector<LigneEtoileLue>& LignesEtoilesLues(const Etoiles::FichierEtoiles& fichier, int16_t genre)
{
    // One entry a file and kind (the figures and a catalogue are both read for one map), kept
    // for the lines the file holds now.
    struct Lu {
        QStringList texte;
        bool lu = false;
        std::vector<LigneEtoileLue> lignes;
    };
    // A std::map keeps its elements in place when others are added, so a returned reference stays
    // usable after another file or kind is read.
    static std::map<std::pair<QString, int16_t>, Lu> s_lus;
    Lu& lu = s_lus[{fichier.chemin, genre}];
    if (lu.lu && lu.texte == fichier.lignes) return lu.lignes;
    std::vector<LigneEtoileLue>& s_lignes = lu.lignes;
    s_lignes.clear();
    Etoiles::EtatLecture etat;
    // Saved because reading a star line leaves its class in OptInt[99], where the loop picks it
    // up; the caller's value is put back at the end.
    const int16_t classe99 = OptInt[99];
    for (qsizetype i = 0; i < fichier.lignes.size(); ++i) {
        const QString ligne = Etoiles::LigneClaire(fichier, i);
        LigneEtoileLue l;
        if (ligne.startsWith(u'#') || ligne.startsWith(u'=')) {
            l.genre = ligne.startsWith(u'#') ? LigneEtoileLue::Genre::Groupe : LigneEtoileLue::Genre::Figure;
            l.texte = ligne.mid(1).trimmed();
        } else if (Etoiles::EstLigneEtoile(ligne)) {
            // A star line that cannot be read keeps the kind Rien, so the drawing passes over it.
            if (Etoiles::LireLigneEtoile(genre, etat, ligne, l.etoile)) {
                l.genre = LigneEtoileLue::Genre::Etoile;
                l.classe = OptInt[99];
                l.nonJointe = ligne.startsWith(u'.') || ligne.startsWith(u'=');
            }
        } else if (Etoiles::EstLigneEpoque(ligne)) {
            l.genre = LigneEtoileLue::Genre::Epoque;
            l.texte = ligne;
            // The epoch state of the lines that follow.
            etat.decalage = float(2000 - Vb::Val(ligne));
            etat.heures = ligne.contains(u'h', Qt::CaseInsensitive);
            // Only a capital P counts, whereas the "h" above is accepted in either case.
            etat.precession = ligne.contains(u'P');
        }
        s_lignes.push_back(std::move(l));
    }
    OptInt[99] = classe99;
    lu.texte = fichier.lignes;
    lu.lu = true;
    return s_lignes;
}

}  // namespace

// With figures, successive stars are joined by segments whatever their class options; without,
// each visible star whose class is shown gets its symbol. Either way the ecliptic position is
// worked out first, turned into equatorial coordinates and then projected.
void DessinerEtoilesFixes(bool figures)
{
    Etoiles::FichierEtoiles fichier;
    const int16_t genre = Etoiles::OuvrirFichierEtoiles(figures, fichier);
    if (genre == Etoiles::kFichierAbsent) return;
    const std::vector<LigneEtoileLue>& lues = LignesEtoilesLues(fichier, genre);
    int32_t couleurFigure = GR::CouleurPourImprimante(false, GetCouleurLigne(0));
    Etoiles::EtatLecture etat;
    float px = 0, py = 0;
    bool nouvelle = false;
    // Keeps the index within the four slots 0 to 3.
    const size_t slot = size_t(std::clamp<int16_t>(SlotCourant, 0, 3));
    const double soleil = LongitudeTropicalePoint[slot][0];
    const bool noms = OptInt[128] == 1;
    for (const LigneEtoileLue& l : lues) {
        if (!FC::TestInterruption()) break;
        switch (l.genre) {
        case LigneEtoileLue::Genre::Groupe:
        case LigneEtoileLue::Genre::Figure:
            // Lifts the pen: the next star starts a figure and is not joined to the last star
            // before this line.
            nouvelle = true;
            // A "#" line also sets the colour, from the sign if its text names one. A "=" line
            // keeps the current colour.
            if (l.genre == LigneEtoileLue::Genre::Groupe) {
                const int16_t k = GetIndexSigneAbrege(l.texte);
                couleurFigure = GR::CouleurPourImprimante(
                    false, k >= 0 ? GestionCouleurs::CouleurElement(int16_t(181 + k)) : GetCouleurLigne(0));
            }
            break;
        case LigneEtoileLue::Genre::Epoque: Etoiles::LireLigneEpoque(l.texte, etat); break;
        case LigneEtoileLue::Genre::Etoile: {
            // DessinerSymbolePoint reads the class here, so it must be set again for each star.
            OptInt[99] = l.classe;
            const GestionListe::OptionsCategorie o = GestionListe::GetOptionsCategoriePoint(l.classe);
            // An option index of 0 or less means the class has no switch, and its stars are not
            // shown.
            const bool montree = o.affichage > 0 && OptInt[size_t(o.affichage)] == 1;
            if (montree || figures) {
                const Etoiles::PositionEtoile p =
                    Etoiles::CalculerPositionEtoile(soleil, etat.precession, l.etoile.ascension, l.etoile.declinaison);
                double a = 0, d = 0;
                // The results come back with the declination first, the reverse of the order
                // ProjeterPoint takes.
                AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, p.latitude, p.tropicale, d, a);
                ProjeterPoint(true, a, d);
                if (CarteVisible || CarteToutTracer) {
                    if (figures) {
                        // A star marked as not joined draws no segment, but it still becomes the
                        // starting point for the next one.
                        if (!l.nonJointe && !nouvelle)
                            TracerSegment(CarteX, CarteY, px, py, -DemiLargeurCarte, DemiLargeurCarte, couleurFigure);
                    } else {
                        DessinerSymbolePoint(CarteX, CarteY, noms ? l.etoile.nom : QString());
                    }
                }
            }
            px = CarteX;
            py = CarteY;
            nouvelle = false;
            break;
        }
        case LigneEtoileLue::Genre::Rien: break;
        }
    }
    GR1::RafraichirSurface();
    Etoiles::RestaurerAyanamsa();
}

}  // namespace ASTROGEO
