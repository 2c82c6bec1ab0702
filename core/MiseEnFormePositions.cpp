// Texts of positions and values in the tables and lists of chart points.

#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/VbFormat.h"

#include <cmath>

namespace MiseEnForme {

namespace {

// Builds the texts of table cells for chart points, on top of FormatAngle. FormatPositionPoint
// takes a longitude in degrees, has FormatPositionSigne add the sign, then applies the marks for
// motion, occultation and missing files in a fixed order. FormatValeur takes other quantities,
// with angles in radians, and picks a format code from their genre. CelluleTableau is shared
// state: FormatPositionSigne writes the sign's text and style there, FormatPositionPoint takes its
// colour from it, and the label functions at the end wrap its text in place.
constexpr double kSansValeur = 360360.0;   // no value (radians), beside kSansPosition

bool MarqueursSymboles() { return AvecFonteSymboles && FonteSymbolesA; }

// An invalid current slot counts as rule 0, so it does not block the ephemeris tests below.
int16_t RegleCentreCourante()
{
    const int16_t s = SlotCourantLu();
    return SlotValide(s) ? CentreSlot[s] : 0;
}

bool FichierOuvert(int16_t genre)
{
    const auto& f = services.FichierEphemerides;
    return f && f(genre) != 0;
}

// The chart level of the slot shows mundane positions (display toggle 597).
bool PositionsMondaines(int16_t slot)
{
    // Without the level service the slot number itself serves as the level.
    const int16_t niveau = services.IndiceCarteAnneau ? services.IndiceCarteAnneau(slot) : slot;
    return services.BasculeNiveau && services.BasculeNiveau(niveau) == 597;
}

QString Glyphe(int16_t code) { return CaractereSymbole(code); }

// A longitude in degrees equal to one of the no-value marks converted from radians.
bool EstMarqueSansValeurDegres(double l)
{
    // The marks are defined in radians but arrive here after a conversion to degrees, so equality
    // is tested with a relative tolerance. For kSansValeur, about 20.6 million degrees, that
    // allows some 0.00002 degree.
    for (const double marque : {FC::kSansPosition, kSansValeur}) {
        const double d = marque * 180.0 / Vb::Pi;
        if (std::fabs(l - d) <= d * 1e-12) return true;
    }
    return false;
}

// Start codes that make FormatValeur write seconds even when the caller did not ask or the files
// are not open.
bool CodeSecondes()
{
    switch (CodeDemarrage) {
    case 61: case 105: case 990: case 991: case 992: return true;
    default: return false;
    }
}

// Expects a text without sign; zero gets "+".
QString SigneDevant(double valeur, const QString& t) {
    return (valeur < 0 ? QStringLiteral("-") : QStringLiteral("+")) + t;
}

}  // namespace

// Stricter than EphemeridesOuvertes: option 273 must be 1 and three kinds of file must be open,
// not just kind 0.
bool SecondesDisponibles()
{
    return RegleCentreCourante() != 1 && FC::LireOptInt(273) == 1 && FichierOuvert(0) && FichierOuvert(1)
        && FichierOuvert(2);
}

bool EphemeridesOuvertes() { return RegleCentreCourante() != 1 && FichierOuvert(0); }

// "@&" opens a run of symbol characters. The mark goes in front of it, so that it is drawn as
// ordinary text: "12° 30' @&x@*" with "p" gives "12° 30' p@&x@*". Without a run it is appended.
void InsererMarque(QString& texte, const QString& marque)
{
    if (FonteSymbolesA && texte.contains(QStringLiteral("@&")))
        texte.replace(QStringLiteral("@&"), marque + QStringLiteral("@&"));
    else
        texte += marque;
}

QString FormatPositionSigne(bool suffixe, int16_t slot, double longitude, int16_t code, int16_t drapeaux)
{
    // FormatAngle asks whether the signs of the current slot are inverted, so the slot is switched
    // for the call and put back before returning.
    const int16_t slotSauve = SlotCourantLu();
    DefinirSlotCourant(slot);

    QString s = FormatAngle(longitude, code);
    if (suffixe && PositionsMondaines(slot)) s += SuffixeCoordonnees(FC::LireOptInt(279));

    if (FC::LireOptInt(39) == 0) {
        // SigneDernierFormat was set by the FormatAngle call above; another formatting in between
        // would replace it.
        const TypTexteCouleur signe = services.NomSigneCouleur
            ? services.NomSigneCouleur(18, SigneDernierFormat, drapeaux) : TypTexteCouleur{};
        CelluleTableau.prendre(signe);
        const bool inverse = services.SignesInversesSlot && services.SignesInversesSlot(slot);
        // The star of inverted signs stays outside the symbol run: before "@&" when the sign is a
        // glyph, after the name when it is plain text.
        const QString q = inverse ? QStringLiteral("*") : QString();
        if (signe.Symbole && MarqueursSymboles())
            CelluleTableau.Texte = q + QStringLiteral("@&") + signe.Texte + QStringLiteral("@*");
        else
            CelluleTableau.Texte = signe.Texte + q;
        s += u' ';
        // In the 360-degree notation the cell is not refilled, so Symbole is whatever it held
        // before this call.
        s += CelluleTableau.Texte;
    } else if (CelluleTableau.Symbole && MarqueursSymboles()) {
        s += QStringLiteral("@&");
    }

    DefinirSlotCourant(slotSauve);
    return s;
}

TypTexteCouleur FormatPositionPoint(int16_t slot, int16_t point, int16_t genreLibelle, int16_t genreSortie,
                                    bool retrograde, bool secondes, double longitude, int32_t couleur)
{
    QString texte;
    int16_t code = 0;

    // 1. Mundane positions in place of longitudes.
    if (PositionsMondaines(slot)) {
        // PositionMondaine receives the point but no slot, so the slot is made current before it
        // is called.
        DefinirSlotCourant(slot);
        // A missing service yields the no-value mark, which is written ".." below.
        const double m = services.PositionMondaine ? services.PositionMondaine(point) : kSansValeur;
        longitude = m * 180.0 / Vb::Pi;
    }

    // Must precede the reduction to 360 degrees, which would turn a no-value mark into an
    // ordinary-looking longitude.
    if (EstMarqueSansValeurDegres(longitude)) {
        texte = QStringLiteral("..");
    } else {
        if (longitude >= 360) longitude = FC::Normaliser360(longitude);

        // 4. Text of the longitude.
        const bool inegales = services.ConstellationsInegalesActives && services.ConstellationsInegalesActives();
        if (CodeDemarrage == 112) {
            texte = Vb::Format(longitude, QStringLiteral("000.0000"));
        } else if (inegales) {
            // Codes 17 and 18 write the longitude on three digits, with or without seconds, and 7
            // the position inside the constellation. No sign name is added on this path.
            code = secondes ? 18 : (FC::LireOptInt(11) == 1 ? 17 : 7);
            texte = FormatAngle(longitude, code);
        } else {
            code = (CodeDemarrage == 991 || CodeDemarrage == 105 || secondes) ? 8 : 7;
            texte = FormatPositionSigne(true, slot, longitude, code, genreLibelle);
        }

        // 5. Second and third charts in the zodiac numbered -1.
        if (slot >= 1 && slot <= 3 && services.ZodiaqueDeLaCarte && services.ZodiaqueDeLaCarte(slot, -1))
            InsererMarque(texte, (genreSortie != 4 && AvecFonteSymboles) ? QStringLiteral("p") : QStringLiteral(" P"));

        // 6. Retrograde motion.
        if (retrograde) {
            // Genre 4 gets a text resource, the 360-degree notation or a missing symbol font a
            // letter, and the rest glyph 343. Texts under codes 17 and 18 have no symbol run, so
            // there the glyph brings its own markers.
            if (genreSortie == 4)
                texte += QStringLiteral(" ") + Ressources::Texte(3059);
            else if (FC::LireOptInt(39) != 0 || !AvecFonteSymboles)
                texte += QStringLiteral(" ") + LettresUnites.Retrograde;
            else if (FonteSymbolesA && (code == 17 || code == 18))
                texte += QStringLiteral("@&") + Glyphe(343) + QStringLiteral("@*");
            else
                texte += QStringLiteral(" ") + Glyphe(343);
        }

        // 7. Occultation by the Moon.
        const int16_t commande = CommandeTrace;
        const bool recherche = services.EstRechercheDates && services.EstRechercheDates(commande);
        const bool rechercheNatal = services.EstRechercheDatesNatal && services.EstRechercheDatesNatal(commande);
        // Date searches and command 339 never show the occultation. Negative point numbers are
        // excluded before the service is asked.
        if (!recherche && commande != 339 && !rechercheNatal && FC::LireOptInt(276) == 1 && point >= 0
            && services.PointOcculte && services.PointOcculte(point, slot)) {
            if (genreLibelle == 4)
                texte = Ressources::TextePartie(5372, 1) + SeparateurDeuxPoints + texte;
            else
                InsererMarque(texte, EntreParentheses(Ressources::TextePartie(5372, 2)));
        }

        // 8. Positions computed without the ephemeris files while they are open.
        if (point >= 0 && FC::services.EstPointSansFichier && FC::services.EstPointSansFichier(slot, point)) {
            // Done after the other marks, so "~" leads the whole text; the grey replaces the
            // colour the caller passed.
            texte = QStringLiteral("~ ") + texte;
            couleur = services.CouleurGrisClair ? services.CouleurGrisClair() : 0xC0C0C0;
        }
    }

    // -1 keeps the colour already in the cell, normally that of the sign just written. Another
    // value is also stored in the cell and stays there after the return.
    if (couleur != -1) CelluleTableau.Couleur = couleur;
    return TypTexteCouleur{0, texte, AvecFonteSymboles, CelluleTableau.Couleur};
}

QString FormatValeur(int16_t genre, double valeur, bool secondes)
{
    const bool s = (SecondesDisponibles() && secondes) || CodeSecondes();

    // For these genres zero means that nothing is known; elsewhere zero is a real value.
    if ((genre == 3 || genre == 20 || genre == 6 || genre == 11) && valeur == 0) return QStringLiteral("..");
    // Exact comparison is enough here, as the value is still in radians, the unit of the marks.
    if (valeur == FC::kSansPosition || valeur == kSansValeur) return QStringLiteral("..");

    // Plain numbers, not angles: fewer decimals as the value grows. Without seconds 0.05 gives
    // ".050000", 1.5 gives "01.5000" and 250.7 gives "251.".
    if (genre == 6 || genre == 11) {
        QString motif;
        if (valeur < 0.1) motif = s ? QStringLiteral(".00000000") : QStringLiteral(".000000");
        else if (valeur < 100) motif = s ? QStringLiteral("00.000000") : QStringLiteral("00.0000");
        else motif = QStringLiteral("#.");
        return Vb::Format(valeur, motif);
    }

    enum { Rien, Signe, NordSud, Suffixe } decoration = Rien;
    int16_t code = 0;
    switch (genre) {
    // Genre 1 gets its seconds as soon as file kind 0 is open, without the stricter test behind s.
    case 1: code = ((EphemeridesOuvertes() && secondes) || CodeSecondes()) ? 15 : 14; break;
    case 2: case 5: code = s ? 45 : 44; decoration = NordSud; break;
    case 3: case 20: code = s ? 65 : 64; decoration = Signe; break;
    case 4: case 9: case 13: case 14: case 16: case 17: case 18: code = s ? 15 : 14; break;
    case 7: code = 44; decoration = Signe; break;
    case 8: code = 14; decoration = Signe; break;
    case 10: code = CodeDemarrage == 1000 ? 14 : -4; decoration = Signe; break;
    case 12: code = CodeDemarrage == 381 ? -4 : 44; decoration = Signe; break;
    case 19: code = 14; decoration = Suffixe; break;
    default: code = 0; break;
    }

    // The magnitude is formatted, and the sign returns as "+", "-" or a north or south letter. For
    // genre 2 without seconds, -0.4 rad is 22.918 degrees and gives 22°55' and the south letter.
    const QString t = FormatAngle(std::fabs(valeur) * 180.0 / Vb::Pi, code);
    switch (decoration) {
    case Signe: return SigneDevant(valeur, t);
    case NordSud: return t + QStringLiteral(" ") + LettreNordSud(valeur);
    case Suffixe: return t + SuffixeCoordonnees(FC::LireOptInt(279));
    default: return t;
    }
}

TypTexteCouleur FormatValeurRecord(int16_t genre, double valeur, bool secondes)
{
    const QString t = FormatValeur(genre, valeur, secondes);
    // The dots of a missing value are ordinary text, so they are never flagged for the symbol
    // font.
    return TypTexteCouleur{0, t, t == QStringLiteral("..") ? false : AvecFonteSymboles, 0};
}

QString TitreColonnePlanetes(bool maisons)
{
    if (maisons) {
        if (!services.NomMaison) return QString();
        return services.NomMaison(0, 0, AvecFonteSymboles ? 2 : 4).Texte;
    }
    return Ressources::Texte(AvecFonteSymboles ? 1713 : 1850);
}

// Changes the label already in CelluleTableau, so the cell must be filled first. Modes other than
// 1 and 2 leave it as it is.
void AjouterMarqueLibelle(int16_t mode)
{
    if (mode == 2) {
        const bool glyphe = CelluleTableau.Symbole && MarqueursSymboles();
        CelluleTableau.Texte.prepend(glyphe ? QStringLiteral("+") : QStringLiteral("<>"));
    } else if (mode == 1) {
        EncadrerLibelle(QStringLiteral("("));
    }
}

// An opening that ends in "[" is kept whole and closed with "]". Any other opening is ignored in
// favour of round brackets, and a symbol label takes the font's own bracket glyphs whatever was
// passed.
void EncadrerLibelle(const QString& ouvrant)
{
    QString& t = CelluleTableau.Texte;
    if (CelluleTableau.Symbole && MarqueursSymboles())
        t = QChar(120) + t + QChar(121);   // the bracket glyphs of the alternative symbol font
    else if (ouvrant.endsWith(u'['))
        t = ouvrant + t + QStringLiteral("]");
    else
        t = QStringLiteral("(") + t + QStringLiteral(")");
}

}  // namespace MiseEnForme
