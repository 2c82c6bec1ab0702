/*
 * Answers questions about points, signs, colours, aspects, chart levels and commands for the
 * options code. Many of the functions first test a hook in the shared `Voisins` object and forward
 * the call to it; without one they return a neutral value or compute a local answer from the
 * stored options and chart slots. The test matters because calling an empty `std::function`
 * throws. The functions that inspect extra points fetch their record through
 * `PointSupplementaireDe`, so without that hook they find none. Others, such as the colour shading
 * and the small lookup tables, need no hook at all.
 */
#include "options/GestionOptionsNomsVoisins.h"

#include "core/Cp1252.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"
#include "options/OptionsVoisins.h"

#include <algorithm>
#include <cmath>

namespace Voisin {

TypTexteCouleur GetSymboleSigne(int16_t signe)
{
    if (Voisins.GetSymboleSigne) return Voisins.GetSymboleSigne(signe);
    // Without the drawing: no glyph, a short text in its place.
    TypTexteCouleur r;
    r.Texte = Ressources::TextePartie(2946 + signe, 2);
    return r;
}

TypTexteCouleur GetSymbolePoint(int16_t point)
{
    if (Voisins.GetSymbolePoint) return Voisins.GetSymbolePoint(point);
    return {};   // no glyph
}

QString GetCaractereSymbole(int16_t code)
{
    if (Voisins.GetCaractereSymbole) return Voisins.GetCaractereSymbole(code);
    return MiseEnForme::CaractereSymbole(code);
}

QString CaractereSymbole(int16_t code)
{
    if (Voisins.CaractereSymbole) return Voisins.CaractereSymbole(code);
    // The range test comes before the narrowing cast: a value of 256 would otherwise wrap to
    // character 0. A number outside 0..255 gives an empty string.
    const int32_t c = GestionFontes::CaractereSymbole(false, code);
    return c >= 0 && c <= 255 ? QString(QChar(Cp1252::CaractereDe(static_cast<unsigned char>(c)))) : QString();
}

QString GetDescriptionTechnique(int16_t slot, int16_t commande, int16_t o1, int16_t o2, bool b)
{
    if (Voisins.GetDescriptionTechnique) return Voisins.GetDescriptionTechnique(slot, commande, o1, o2, b);
    return {};
}

double ArcDial(int16_t type)
{
    if (Voisins.ArcDial) return Voisins.ArcDial(type);
    return 0;
}

void InitZodiaqueConstellations()
{
    if (Voisins.InitZodiaqueConstellations) { Voisins.InitZodiaqueConstellations(); return; }
    // The boundaries of the constellations, summed in single precision from 0.
    static const float largeurs[11] = {24.40889f, 37.23167f, 28.20861f, 19.91556f, 36.21222f, 43.04944f,
                                       22.43778f, 25.21694f, 32.645f, 28.50139f, 23.79833f};
    // The running sum stays in float because double would shift the boundaries slightly. Entry 1
    // is 24.40889 and entry 2 about 61.64056. Only eleven widths are listed: the twelfth sector
    // takes what is left up to 360, about 38.374.
    float l = 0;
    OptZod[0] = 0;
    for (int i = 0; i < 11; ++i) {
        l += largeurs[i];
        OptZod[i + 1] = l;
    }
    OptZod[12] = OptZod[0] + 360;
}

int32_t CouleurPoint(int16_t point)
{
    if (Voisins.CouleurPoint) return Voisins.CouleurPoint(point);
    return 0;
}

int32_t CouleurElement(int16_t index)
{
    if (Voisins.CouleurElement) return Voisins.CouleurElement(index);
    // Without a colour scheme: the colour stored in the options.
    return index >= 0 && index <= MaxOptCouleur ? OptCouleur[index] : 0;
}

int32_t CouleurGrisClair()
{
    if (Voisins.CouleurGrisClair) return Voisins.CouleurGrisClair();
    return 0xC0C0C0;   // entry 7 of the 16-colour palette
}

int32_t CouleurGrisFonce()
{
    if (Voisins.CouleurGrisFonce) return Voisins.CouleurGrisFonce();
    return 0x808080;   // entry 8 of the 16-colour palette
}

// Shades each of the three colour bytes separately and drops the bits above them. A factor above 1
// moves a byte towards 255: 55 with factor 2 gives 255 - 200 / 2 = 155. A negative factor divides
// the byte: 200 with -2 gives 100. Factor 0 gives 255 and avoids a division by zero.
int32_t NuancerCouleur(int32_t couleur, float facteur)
{
    int32_t r = 0;
    for (int i = 0; i < 3; ++i) {
        double c = (couleur >> (8 * i)) & 0xFF;
        if (facteur >= 0) c = facteur == 0 ? 255 : 255 - (255 - c) / facteur;
        else c = c / std::fabs(facteur);
        // Factors of magnitude below 1 overshoot the byte range, so the clamp is needed: 100 with
        // 0.5 gives -55, hence 0, and 200 with -0.5 gives 400, hence 255.
        const int v = std::clamp(static_cast<int>(c), 0, 255);
        r |= v << (8 * i);
    }
    return r;
}

// Null for a point outside 24..46 or without the hook, so callers test the pointer before reading
// the record.
PointSupplementaire* PointSupplementaireDe(int16_t point)
{
    if (point < 24 || point > 46 || !Voisins.PointSupplementaireDe) return nullptr;
    return Voisins.PointSupplementaireDe(point);
}

// Both conditions must hold: the record is marked `Ecrit` and its type is in the list. A point
// without a record answers false.
bool PointSansSymbole(int16_t point)
{
    const PointSupplementaire* p = PointSupplementaireDe(point);
    if (!p || !p->Ecrit) return false;
    switch (p->Type) {
    case -21: case -19: case -17: case -12: case -5: case 1: case -1: return true;
    default: return false;
    }
}

// Tests the code of the record, not the slot number: slot 30 holding code 94 answers true, while
// an unfilled slot 30 is tested as 30 and answers false. Codes 96 and 97 count only when `flag` is
// -1.
bool EstPointSpecial(int16_t flag, int16_t point)
{
    int16_t c = point;
    // A record that no definition has filled yet (code -1) stands for the point's default
    // definition, whose code is the point's own number.
    if (const PointSupplementaire* p = PointSupplementaireDe(point); p && p->Code >= 0) c = p->Code;
    if ((c >= 160 && c <= 165) || c == 94 || c == 95) return true;
    return flag == -1 && (c == 96 || c == 97);
}

bool EstPointLune(int16_t point)
{
    if (point != 24 && point != 25) return false;
    const PointSupplementaire* p = PointSupplementaireDe(point);
    return p && (p->Type == -12 || p->Type == -19);
}

int16_t AjouterPointFictif(int16_t code, int16_t slotPropose)
{
    if (Voisins.AjouterPointFictif) return Voisins.AjouterPointFictif(code, slotPropose);
    return -1;
}

// Finds the slot whose record has this type and code, then checks the slot's digit in the option
// string `chaine`, which must be a valid index of `OptStr`.
int16_t ChercherPoint(int16_t type, int16_t code, int16_t chaine, int16_t filtre)
{
    for (int16_t s = 24; s <= 46; ++s) {
        const PointSupplementaire* p = PointSupplementaireDe(s);
        if (!p || p->Type != type || p->Code != code) continue;
        // The digit sits at the position of the slot number, and a string too short for it counts
        // as '0'. Filter 1 accepts '1' or '2', filter 2 only '2', any other filter whatever sorts
        // below '3'; a missing digit therefore passes only the last.
        const QString& t = OptStr[chaine];
        const QChar d = s < t.size() ? t[s] : QChar(u'0');
        const bool passe = filtre == 1 ? (d == u'1' || d == u'2') : filtre == 2 ? d == u'2' : d < u'3';
        // The first match decides: if its digit fails, the search ends with -1 and a later
        // duplicate is not tried.
        return passe ? s : -1;
    }
    return -1;
}

QString GetLieuPoint(int16_t code)
{
    if (Voisins.GetLieuPoint) return Voisins.GetLieuPoint(code);
    return {};
}

bool GlissementCarte()
{
    return Voisins.GlissementCarte ? Voisins.GlissementCarte() : false;
}

QString AbrevPointTexte(int16_t point)
{
    if (Voisins.AbrevPointTexte) return Voisins.AbrevPointTexte(point);
    return {};
}

int16_t ConvertirIndexPoint(int16_t n)
{
    if (Voisins.ConvertirIndexPoint) return Voisins.ConvertirIndexPoint(n);
    return -1;
}

int16_t IndexDeCodeMaison(const QString& code)
{
    if (Voisins.IndexDeCodeMaison) return Voisins.IndexDeCodeMaison(code);
    // -1 rather than 0, since 0 is a valid house.
    return -1;
}

QString CodeAspectScript(int16_t aspect)
{
    if (Voisins.CodeAspectScript) return Voisins.CodeAspectScript(aspect);
    return {};
}

bool TitreCommandeDe(int16_t commande)
{
    if (Voisins.TitreCommandeDe) return Voisins.TitreCommandeDe(commande);
    // `TitreCommande` keeps its previous value here.
    return false;
}

bool EstCommandeNatale(int16_t commande)
{
    if (Voisins.EstCommandeNatale) return Voisins.EstCommandeNatale(commande);
    return false;
}

bool EstCycleGraphique(int16_t commande)
{
    return Voisins.EstCycleGraphique && Voisins.EstCycleGraphique(commande);
}

bool EstCommandeUranienne(int16_t commande)
{
    return Voisins.EstCommandeUranienne && Voisins.EstCommandeUranienne(commande);
}

bool EstDepartComposite()
{
    return Voisins.EstDepartComposite && Voisins.EstDepartComposite(CommandeTrace);
}

int16_t NiveauDeSaisie(int16_t slot)
{
    if (Voisins.NiveauDeSaisie) return Voisins.NiveauDeSaisie(slot);
    // Only levels in use count: with two levels, a slot stored at entry 2 is not found. For a
    // duplicate, the lowest level wins.
    for (int16_t n = 0; n < 4; ++n)
        if (n < NombreNiveaux() && SaisiesNiveaux[n] == slot) return n;
    return -1;
}

void LireEcrireEtatCarte(const QString& fichier, bool lecture)
{
    if (Voisins.LireEcrireEtatCarte) Voisins.LireEcrireEtatCarte(fichier, lecture);
}

int16_t SlotCourantCarte()
{
    // The fallback keeps the result usable as an index into the four-slot arrays, as
    // `InverserMaison` does.
    return SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : 0;
}

double LongitudeCarte(int16_t slot, int16_t point)
{
    if (slot < 0 || slot > 3 || point < 0 || point > 46) return kSansValeur;
    return LongitudePoint[slot][point];
}

int16_t NombreNiveaux()
{
    return OptionsVoisins::Lire(OptionsVoisins::Etat::NombreNiveaux);
}

bool GetRangAspect(int16_t code)
{
    return Voisins.GetRangAspect ? Voisins.GetRangAspect(code) : false;
}

int16_t GetGroupeAspect(int16_t code)
{
    return Voisins.GetGroupeAspect ? Voisins.GetGroupeAspect(code) : int16_t(-99);
}

bool GetAspectOrdre(int16_t rang, int16_t& code)
{
    // Without the hook `code` is left untouched, so callers read it only after a true result.
    return Voisins.GetAspectOrdre ? Voisins.GetAspectOrdre(rang, code) : false;
}

bool EstAngle(int16_t point) { return point >= 19 && point <= 22; }
bool EstPlaneteSociale(int16_t point) { return point == 5 || point == 6; }

// Numbers outside the table, 0 included, give 0, which is also the index `CodePointVersIndex`
// returns for the Sun; the result alone does not tell the two apart.
int16_t OrdrePlanetesIndiennes(int16_t n)
{
    switch (n) {
    case 1: return 1;
    case 2: return 4;
    case 3: return 2;
    case 4: return 5;
    case 5: return 3;
    case 6: return 6;
    case 7: return 12;
    case 8: return 13;
    case 9: case -1: return 20;
    case 10: return 19;
    default: return 0;
    }
}

// The record's code replaces the slot number: slot 32 without a filled record answers true, but
// holding code 10 it answers false.
bool TypeDependDeHeure(int16_t point, int16_t flag)
{
    int16_t c = point;
    // A record that no definition has filled yet (code -1) stands for the point's default
    // definition, whose code is the point's own number.
    if (const PointSupplementaire* p = PointSupplementaireDe(point); p && p->Code >= 0) c = p->Code;
    // These codes are settled here by `flag` alone; the codes listed below answer true whatever
    // the flag.
    if ((c >= 94 && c <= 97) || (c >= 160 && c <= 165)) return flag == 0;
    switch (c) {
    case 16: case 19: case 20: case 21: case 22: case 32: case 33: case 34: case 35: case 36:
    case 58: case 61: case 62: case 65: case 66: case 67: case 68: case 69: case 70:
    case 98: case 99: case 119: case 120: case 121: case 167: case 168:
        return true;
    default: return false;
    }
}

int16_t InverserMaison(int16_t maison)
{
    if (Voisins.InverserMaison) return Voisins.InverserMaison(maison);
    // System 18 counts 8 houses, the others 12. House 3 becomes 6 out of 8, or 10 out of 12.
    // `maison` must lie in 1..n, as nothing checks it: 9 out of 8 would give 0.
    const int16_t n = SystemeMaisonsSlot[SlotCourantCarte()] == 18 ? 8 : 12;
    return static_cast<int16_t>(n + 1 - maison);
}

int16_t CodePointVersIndex(int16_t point)
{
    switch (point) {
    case 119: return 0;
    case 120: return 1;
    case 121: return 16;
    default: return point;
    }
}

int16_t AnglePhase(int16_t n)
{
    static const int16_t fixes[15] = {30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};
    // `n` counts from 1, so 4 gives 90. No phase in the table has angle 0, so 0 means no angle.
    if (OptInt[19] > 3) return n >= 1 && n <= 15 ? fixes[n - 1] : 0;
    return 0;   // the phases counted by the lunation display belong to that display
}

int16_t JeuOptionsCourant() { return Voisins.JeuOptionsCourant ? Voisins.JeuOptionsCourant() : 0; }
// With the fallback bounds 1 and 0, the first lies above the last, so a loop from one to the other
// runs zero times.
int16_t PremierJeuOptions() { return Voisins.PremierJeuOptions ? Voisins.PremierJeuOptions() : 1; }
int16_t DernierJeuOptions() { return Voisins.DernierJeuOptions ? Voisins.DernierJeuOptions() : 0; }

int32_t GetCouleurPalette(int16_t index)
{
    if (Voisins.GetCouleurPalette) return Voisins.GetCouleurPalette(index);
    return 0;
}

bool EstDessinCadran(int16_t type)
{
    return type == 12 || type == 13 || type == 14 || type == 16;
}

}  // namespace Voisin
