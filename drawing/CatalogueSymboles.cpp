/*
 * Turns a point, sign or glyph number into the text, font flags, size and colour with which it is
 * drawn. GetSymbolePoint handles the configurable points, builds composite labels and relies on
 * GetSymbole for the rest; GetSymbole picks a glyph number or a direct character, then looks for a
 * font character and falls back to an abbreviation or name. The choices follow shared state: the
 * options, the current slot, the display mode and the font flags. Moon phases also go through
 * NumerosSymbolesPoints, so InitNumerosSymboles must have filled that table first. The asteroid
 * list is read from a resource on first use and then kept.
 */
#include "drawing/CatalogueSymboles.h"
#include "drawing/Radians.h"

#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/Predicats.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <QFile>
#include <cmath>

namespace {


bool EstFrancaisOuEspagnol() { return LangueCourante == 1 || LangueCourante == 4; }

// The point's abbreviation (AbregesPoints; signs are -12..-1).
QString Abrege(int code)
{
    // Code -12 reads entry 1 and code 0 entry 13. A code outside the table gives an empty string.
    const int i = 13 + code;
    return i >= 0 && i < int(AbrevsPoints.size()) ? AbrevsPoints[size_t(i)] : QString();
}

// Tells whether the main font has a character for the glyph. GetSymbole tests this before taking
// an optional variant, so that a missing variant falls back to the usual glyph.
bool Mappe(int16_t glyphe) { return GestionFontes::CaractereSymbole(false, glyphe) > 0; }

QString CaractereMain(int16_t glyphe)
{
    const int32_t c = GestionFontes::CaractereSymbole(false, glyphe);
    // An unmapped glyph gives an empty string, so a composite label simply loses that part.
    return c > 0 && c <= 255 ? QString(QChar(char16_t(c))) : QString();
}

bool EstAsteroidePrincipal(int16_t code)
{
    if (ServicesDuDessin.EstAsteroidePrincipal) return ServicesDuDessin.EstAsteroidePrincipal(code);
    return code >= 26 && code <= 29;
}

bool EstJeuClassique()
{
    return ServicesDuDessin.EstJeuAsteroidesClassique ? ServicesDuDessin.EstJeuAsteroidesClassique() : true;
}

int16_t CodeAsteroide(int16_t n)
{
    // Without the service, list number n is code 220 + n, the inverse of the code - 220 that
    // GetSymbole uses to find a name.
    return ServicesDuDessin.CodeAsteroideListe ? ServicesDuDessin.CodeAsteroideListe(n) : int16_t(220 + n);
}

QString NomAsteroide(int16_t n)
{
    return ServicesDuDessin.NomAsteroideListe ? ServicesDuDessin.NomAsteroideListe(n) : QString();
}

const PointSupplementaire* Record(int code)
{
    if (code < 24 || code > 46) return nullptr;
    return &TablePointsSupplementaires[size_t(code - 24)];
}

double Longitude(int16_t point)
{
    // An invalid current slot falls back to slot 0. The point itself is not checked, so the caller
    // must pass a valid index.
    const int s = SlotCourant >= 0 && SlotCourant < 4 ? SlotCourant : 0;
    return LongitudePoint[size_t(s)][size_t(point)];
}

// The glyph number of the Moon by second option 141 (0 none: empty record).
int16_t GlypheLune()
{
    if (ModeAffichage == 16) return 293;
    const int16_t o = OptInt2[141];
    if (o == 0) return 278;
    if (o == 1) return 293;
    if (o > 3 || o < 0) return 0;
    const int s = SlotCourant >= 0 && SlotCourant < 4 ? SlotCourant : 0;
    // The phase needs both the Moon (1) and the Sun (0) to be selected; otherwise the usual Moon
    // glyph is kept.
    if (!(FC::PointSelectionne(false, int16_t(s), 1, NiveauCourant) &&
          FC::PointSelectionne(false, int16_t(s), 0, NiveauCourant)))
        return 278;
    const double e = FC::NormaliserPi(Longitude(1) - Longitude(0));
    if (o == 2) return e < 0 ? 293 : 278;
    // The phase code is an index here: 48 to 55 lead to glyphs 300 to 307, and the code 1 returned
    // when a longitude is missing leads to 278.
    if (OptInt[270] == 1 || OptInt[92] == 5) return NumerosSymbolesPoints[size_t(GR1::GetSymbolePhaseLune())];
    // Cuts the circle into six sectors of 60 degrees starting at the Sun. An elongation of 100
    // degrees gives k = 1 and glyph 302. Exactly 180 degrees would give k = 3, which the clamp
    // brings back to the last entry.
    const int k = int(std::floor(e / (2 * Radians::kPi) * 6));
    static constexpr int16_t kSixiemes[6] = {305, 306, 307, 301, 302, 303};   // k = -3 .. 2
    return kSixiemes[std::clamp(k + 3, 0, 5)];
}

// An angle written as its letter (MC "M", Ascendant "A") on the dial drawings that ask for it.
TypTexteCouleur LettreAngle(char16_t lettre, int32_t couleur)
{
    TypTexteCouleur r;
    r.Taille = 1.9f;
    r.Texte = QString(QChar(lettre));
    r.Couleur = couleur;
    return r;
}

}  // namespace

namespace CatalogueSymboles {

// Reads lines of four tab-separated fields: code, glyph, alternative character and colour. Blank
// lines and lines starting with # are skipped; a malformed line is left out and, if a list is
// supplied, reported there. Reading then goes on with the next line.
std::vector<AsteroideListe> LireListeAsteroides(const QString& texte, QStringList* erreurs)
{
    std::vector<AsteroideListe> liste;
    int numero = 0;
    for (const QString& brute : texte.split(u'\n')) {
        // Skipped lines count too, so the number reported is the line's real place in the text,
        // starting at 1.
        ++numero;
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(u'#')) continue;
        const QStringList c = ligne.split(u'\t');
        // The starting values matter: a dash leaves ok2 or ok3 true and the field at its default,
        // while a wrong number of fields leaves ok1 and ok4 false, which rejects the line.
        bool ok1 = false, ok4 = false, ok2 = true, ok3 = true;
        AsteroideListe a;
        if (c.size() == 4) {
            a.code = int16_t(c[0].toInt(&ok1));
            if (c[1] != QLatin1String("-")) a.glyphe = int16_t(c[1].toInt(&ok2));
            if (c[2] != QLatin1String("-")) a.alternatif = int16_t(c[2].toInt(&ok3));
            a.couleur = int16_t(c[3].toInt(&ok4));
        }
        if (!(ok1 && ok2 && ok3 && ok4) || a.code < 220 || a.code > 340) {
            if (erreurs) erreurs->append(QStringLiteral("line %1: %2").arg(numero).arg(ligne));
            continue;
        }
        liste.push_back(a);
    }
    return liste;
}

const std::vector<AsteroideListe>& ListeAsteroides()
{
    // Built once, at the first call. If the resource cannot be opened, the list stays empty for
    // the rest of the run. Rejected lines are not reported here, since no error list is passed.
    static const std::vector<AsteroideListe> liste = [] {
        QFile f(QStringLiteral(":/dessin/AsteroidesListe.tsv"));
        if (!f.open(QIODevice::ReadOnly)) return std::vector<AsteroideListe>{};
        return LireListeAsteroides(QString::fromUtf8(f.readAll()));
    }();
    return liste;
}

// Returns the first entry with this code, or null. The pointer stays valid because the list is
// static and constant.
const AsteroideListe* AsteroideDeCode(int16_t code)
{
    for (const AsteroideListe& a : ListeAsteroides())
        if (a.code == code) return &a;
    return nullptr;
}

// Rebuilds the whole table from point code to glyph number. It reads option 213, so a change of
// that option takes effect only when this runs again.
void InitNumerosSymboles()
{
    auto& n = NumerosSymbolesPoints;
    n.fill(0);
    static constexpr int16_t kBase[24] = {277, 278, 279, 280, 281, 282, 283, 284, 285, 286, 294, 295,
                                          309, 310, 314, 315, 320, 329, 318, 324, 322, 326, 323, 356};
    for (int p = 0; p < 24; ++p) n[size_t(p)] = kBase[p];
    // Exchanges the glyphs of points 2 and 3. GetSymbole reads these two from the table rather
    // than using constants, so it follows the exchange.
    if (OptInt[213] == 1) std::swap(n[2], n[3]);
    n[24] = 327;
    n[25] = 328;
    n[26] = 406;
    n[27] = 437;
    n[28] = 460;
    n[29] = 473;
    n[30] = 300;
    n[31] = 304;
    static constexpr int16_t kPoints32[7] = {350, 349, 351, 352, 353, 354, 355};
    for (int p = 32; p <= 38; ++p) n[size_t(p)] = kPoints32[p - 32];
    for (int p = 39; p <= 46; ++p) n[size_t(p)] = int16_t(256 + p - 39);
    n[47] = 308;
    // Point 48 gives glyph 300 and point 55 gives 307, the same rule as in GetSymbole's default
    // branch; the two must stay in step.
    for (int p = 48; p <= 55; ++p) n[size_t(p)] = int16_t(p + 252);
}

}  // namespace CatalogueSymboles

namespace GR1 {

// Works in two stages. The switch chooses a glyph number, a character of the second font or a
// finished text; the end of the function turns that choice into a text with its font flags. With
// resoudre set, a configurable point that stands for a listed asteroid is first replaced by that
// asteroid's code.
TypTexteCouleur GetSymbole(bool resoudre, int16_t code)
{
    // Keeps the code asked for, because code may be replaced below while the fallback abbreviation
    // must still be that of the original point.
    const int16_t demande = code;
    int16_t glyphe = 0;
    int16_t couleur = 245;
    float taille = 2.0f;
    QString texte;
    bool symbole = false, second = false, listeAsteroide = false;
    // Character codes in the second font, with -1 for none. They bypass the lookup by glyph
    // number.
    int16_t direct2 = -1, alternatif2 = -1;
    bool choix2 = StyleSymbolesPoints == 4 && ModeAffichage != 1;
    if (EstAsteroidePrincipal(code)) choix2 = false;

    if (resoudre && code >= 24 && code <= 46) {
        const PointSupplementaire& r = TablePointsSupplementaires[size_t(code - 24)];
        if (r.Type == -5) {
            listeAsteroide = true;
            // An entry of the list without an asteroid code (a skipped name) leaves the point's own.
            if (r.Code >= 0 && r.Code <= 120) {
                // Only a code within the range of the asteroid list replaces the point's own.
                // Otherwise the switch still sees 24 to 46 and draws that point's usual glyph.
                const int16_t liste = CodeAsteroide(r.Code);
                if (liste >= 220 && liste <= 340) code = liste;
            }
        }
    }

    const bool classique = EstJeuClassique();
    const int s = SlotCourant >= 0 && SlotCourant < 4 ? SlotCourant : 0;
    switch (code) {
    case 0:
        // The slot's centre setting can turn the Sun into glyph 308. GetSymbolePoint clears that
        // setting for a while to prevent this inside its labels.
        glyphe = (CentreSlot[s] == 1 || CentreSlot[s] == 3 || (OptInt[164] == 1 && CommandeCarte == 403))
                     ? 308
                     : 277;
        break;
    case 1: case 61: case -66: glyphe = GlypheLune(); break;
    case 2: case -65: glyphe = NumerosSymbolesPoints[2]; break;
    case 3: case -64: glyphe = NumerosSymbolesPoints[3]; break;
    case 4: case -63: glyphe = 281; break;
    case 5: case -62: glyphe = 282; break;
    case 6: case -61: glyphe = 283; break;
    case 7: glyphe = OptInt2[145] == 1 && Mappe(287) ? 287 : 284; break;
    case 8:
        glyphe = OptInt2[142] == 1 && Mappe(288) ? 288 : (OptInt2[142] == 2 && Mappe(289) ? 289 : 285);
        break;
    case 9: {
        const int o = OptInt2[143];
        // Option values 1 to 3 give glyphs 290 to 292 if the font has them; any other value gives
        // 286.
        glyphe = o >= 1 && o <= 3 && Mappe(int16_t(289 + o)) ? int16_t(289 + o) : 286;
        break;
    }
    case 10: case 132: case 243: glyphe = 294; couleur = 207; break;
    case 11: case 133: case 238: glyphe = OptInt2[144] == 1 && Mappe(296) ? 296 : 295; couleur = 208; break;
    case 12: glyphe = OptInt[54] != 0 ? 311 : (EstFrancaisOuEspagnol() ? 313 : 312); break;
    case 79: glyphe = EstFrancaisOuEspagnol() ? 313 : 312; break;
    case 80: glyphe = 311; break;
    case 13: glyphe = 310; break;
    case 14: case 81: glyphe = EstFrancaisOuEspagnol() ? 317 : 316; break;
    case 15: case 82: glyphe = 315; break;
    case 16: glyphe = PartFortuneInverseeSlot[size_t(s)] == 1 || OptInt[92] == 25 ? 321 : 320; break;
    case 17: case 60:
        if (FonteSymbolesA && StyleSymbolesPoints != 1) {
            direct2 = 216;
        } else {
            texte = CaractereMain(264);
            symbole = true;
            taille = 1.8f;
        }
        break;
    case 18: glyphe = (OptInt[55] == 3 || OptInt[55] == 4) && Mappe(319) ? 319 : 318; break;
    case 83: glyphe = 318; break;
    case 84: glyphe = Mappe(319) ? 319 : 318; break;
    case 19:
        // The letter is returned at once, bypassing the font lookup at the end.
        if (GR::EstDessinCadran(TypeDessinCarte) && OptInt2[200] == 1) return LettreAngle(u'M', 216);
        glyphe = 324; taille = 1.6f; couleur = 216;
        break;
    case 20:
        if (GR::EstDessinCadran(TypeDessinCarte) && OptInt2[199] == 1) return LettreAngle(u'A', 217);
        glyphe = 322; taille = 1.6f; couleur = 217;
        break;
    case 21:
        glyphe = LangueCourante == 1 || LangueCourante == 3 || LangueCourante == 4 ? 326 : 325;
        taille = 1.6f; couleur = 216;
        break;
    case 22: glyphe = 323; taille = 1.6f; couleur = 217; break;
    case 23: glyphe = 356; break;
    case 24: glyphe = 327; break;
    case 25: glyphe = 328; break;
    case 26: if (classique) glyphe = 406; else { glyphe = 414; couleur = 209; } break;
    case 27: glyphe = classique ? 437 : 298; couleur = 210; break;
    case 28: glyphe = classique ? 460 : 297; couleur = 211; break;
    case 29: glyphe = classique ? 473 : 299; couleur = 214; break;
    case 30: case 170: glyphe = 300; break;
    case 31: case 172: glyphe = 304; break;
    case 171: glyphe = 302; break;
    case 173: glyphe = 306; break;
    case 32: case 65: direct2 = 186; break;
    case 34: direct2 = 188; break;
    case 35: case 67: direct2 = 189; break;
    case 36: case 68: direct2 = 190; break;
    case 37: direct2 = 191; break;
    case 38: direct2 = 192; break;
    case 33: case 62: direct2 = 187; taille = 1.5f; break;
    case 47: glyphe = 308; break;
    case 57: glyphe = 473; break;
    case 87: direct2 = 217; break;
    case 88: direct2 = 218; break;
    case 89: direct2 = 219; break;
    case 100: case 101: {
        // A composite is built as finished text. Since it is not empty, the later stages that look
        // up one glyph leave it alone.
        const QString separateur = GestionFontes::SeparateurSymboles(true, false);
        texte = code == 100 ? CaractereMain(279) + separateur + CaractereMain(282)
                            : CaractereMain(282) + separateur + CaractereMain(263);
        symbole = true;
        taille = 1.5f;
        break;
    }
    case 103: direct2 = 199; break;
    case 119: case 120: case 121: {
        const QString prefixe = FonteSymbolesA || choix2 ? QString(QChar(char16_t(119))) : Ressources::TexteCourt(4284);
        texte = prefixe + CaractereMain(code == 119 ? 277 : (code == 120 ? 278 : 320));
        taille = 1.0f;
        symbole = true;
        break;
    }
    case 134: glyphe = 406; couleur = 101; break;
    case 135: glyphe = 437; couleur = 101; break;
    case 136: glyphe = 460; couleur = 101; break;
    case 174: direct2 = 214; break;
    case 175: direct2 = 212; break;
    case 188: case 190: direct2 = 213; break;
    case 189: direct2 = 215; break;
    case -1: texte = QStringLiteral("?"); break;
    case -4: case -67: glyphe = 277; break;
    default:
        // The two ranges share glyphs 256 to 263: codes 39 and 71 both give 256. The ranges tested
        // here do not overlap, so their order does not matter.
        if (code >= 39 && code <= 46) glyphe = int16_t(256 + code - 39);
        else if (code >= 71 && code <= 78) glyphe = int16_t(256 + code - 71);
        else if (code >= 48 && code <= 55) glyphe = int16_t(code + 252);
        else if (code >= 137 && code <= 154) {
            if (const PointSupplementaire* r = Record(demande)) texte = r->NomLong.trimmed();
            couleur = 101;
        } else if (code >= -60 && code <= -35) {
            texte = QStringLiteral(".");
        } else if (code >= 220 && code <= 340) {
            listeAsteroide = true;
            // Listed asteroids are looked up in the main font; their character in the second font
            // comes from the list's alternative field instead. A code absent from the list keeps
            // glyph 0 and no alternative, which gives an empty result.
            choix2 = false;
            symbole = true;
            if (const auto* a = CatalogueSymboles::AsteroideDeCode(code)) {
                glyphe = a->glyphe;
                alternatif2 = a->alternatif;
                couleur = a->couleur;
            }
        }
        break;
    }

    // Finishing.
    if (texte.isEmpty() && direct2 >= 0 && !(ModeAffichage == 1 && !FonteSymbolesA && AvecFonteSymboles)) {
        texte = QString(QChar(char16_t(direct2)));
        symbole = second = true;
    }
    // The alternative takes precedence over the glyph number. Without the second font the
    // asteroid's name is written; if that name is empty, the glyph lookup below is still tried.
    if (texte.isEmpty() && listeAsteroide && alternatif2 >= 0) {
        if (FonteSymbolesA) {
            texte = QString(QChar(char16_t(alternatif2)));
            symbole = second = true;
        } else {
            texte = NomAsteroide(int16_t(code - 220));
            symbole = false;
        }
    }
    // Emptying the text sends the symbol on to the glyph lookup. A symbol that has only a direct
    // character has glyph 0 and so comes out blank.
    if (second && SecondeFonteExclue) texte.clear();
    if (texte.isEmpty()) {
        if (glyphe == 0) return TypTexteCouleur{};
        // The text used when the font has no character. An asteroid reached through a configurable
        // point takes that point's abbreviation, one asked for directly takes its name, and other
        // codes above 46 have no text.
        auto nomRepli = [&]() -> QString {
            if (listeAsteroide)
                return demande >= 24 && demande <= 46 ? Abrege(demande) : NomAsteroide(int16_t(code - 220));
            return code <= 46 ? Abrege(code) : QString();
        };
        const int32_t c = GestionFontes::CaractereSymbole(choix2, glyphe);
        if (c < 0 || c > 255) {
            texte = nomRepli();
            symbole = false;
        } else if (choix2) {
            texte = QString(QChar(char16_t(c)));
            // The flag tells the drawing code which font the character belongs to; the same
            // character code in the main font would be another symbol.
            symbole = second = true;
        } else if (c >= 32) {
            // Characters below 32 are control codes and are not written. An asteroid then falls
            // back to its name or abbreviation, while other points stay blank.
            texte = QString(QChar(char16_t(c)));
            symbole = true;
        } else if (listeAsteroide) {
            texte = nomRepli();
            symbole = false;
        }
    }
    TypTexteCouleur r;
    r.Taille = taille;
    r.Texte = texte;
    r.Symbole = symbole;
    r.Symbole2 = second;
    r.Couleur = couleur;
    return r;
}

// Points outside 24 to 47 go straight to GetSymbole. For the others, the type of the point's
// record decides whether the label is a composite, a name or a single symbol.
TypTexteCouleur GetSymbolePoint(int16_t point)
{
    if (point < 24 || point > 47) return GetSymbole(true, point);
    const int s = SlotCourant >= 0 && SlotCourant < 4 ? SlotCourant : 0;
    const int16_t regle = CentreSlot[s];
    CentreSlot[s] = 0;   // a Sun inside a label keeps the Sun glyph
    // Puts the slot's centre setting back on every return path, including those inside the switch.
    // The slot number is copied so that the same slot is restored.
    struct Restaurer {
        int s;
        int16_t regle;
        ~Restaurer() { CentreSlot[s] = regle; }
    } restaurer{s, regle};

    // Point 47 has no record, so it gets this empty one instead of an index past the range used
    // for the table.
    static const PointSupplementaire kVide{};
    const PointSupplementaire& r = point <= 46 ? TablePointsSupplementaires[size_t(point - 24)] : kVide;
    TypTexteCouleur t;
    auto glypheDe = [](int16_t p) {
        const int16_t g = p >= 0 && p < int16_t(NumerosSymbolesPoints.size()) ? NumerosSymbolesPoints[size_t(p)] : 0;
        return CaractereMain(g);
    };
    switch (r.Type) {
    case 1:
        if (r.Code2 == -1) {
            t.Texte.clear();
            t.Symbole = false;
        } else {
            // The label starts with glyph 328, followed by one or two points. Here -1 means no
            // point: without the first the label is empty, without the second it stops after one.
            t.Texte = CaractereMain(328) + glypheDe(r.Code2);
            if (r.Code3 != -1) t.Texte += glypheDe(r.Code3);
            t.Symbole = true;
        }
        t.Taille = 1.1f;
        t.Couleur = 245;
        return t;
    case -7:
    case 4: {
        auto composante = [](int16_t c) {
            TypTexteCouleur x = GetSymbole(true, c);
            // Another configurable point, unless of type -12, is marked as plain text. This makes
            // the test below fail, and the pair is then written with abbreviations.
            if (c >= 24 && c <= 46 && TablePointsSupplementaires[size_t(c - 24)].Type != -12) {
                x.Symbole = false;
                x.Symbole2 = false;
            }
            return x;
        };
        const TypTexteCouleur premier = composante(r.Code);
        SymboleCourant = composante(r.Code2);
        // The joined text carries a single pair of font flags, so both parts must be symbols of
        // the same font. Otherwise the label becomes two abbreviations with a slash between them.
        if (premier.Symbole && SymboleCourant.Symbole && premier.Symbole2 == SymboleCourant.Symbole2) {
            t.Texte = premier.Texte + GestionFontes::SeparateurSymboles(SymboleCourant.Symbole, SymboleCourant.Symbole2)
                      + SymboleCourant.Texte;
            t.Symbole = premier.Symbole;
            t.Symbole2 = premier.Symbole2;
        } else {
            t.Texte = Abrege(r.Code) + QStringLiteral("/") + Abrege(r.Code2);
        }
        t.Taille = 1.3f;
        t.Couleur = premier.Couleur;
        return t;
    }
    case -27: case -26: case -25: case -24: case -22: case -21: case -19: case -17: case -1:
        t.Texte = r.NomLong.trimmed();
        t.Taille = 1.5f;
        t.Couleur = 245;
        // The long name set above is the label for the other types of this group; type -17
        // replaces it with symbols.
        if (r.Type == -17) {
            if (r.Code == 63 && CodeDemarrage == 408) {
                t = GetSymbole(true, 7);
                t.Texte += GetSymbole(true, 8).Texte + GetSymbole(true, 9).Texte;
                t.Taille = 1.0f;
            } else if (r.Code == 159) {
                t = GetSymbole(false, 30);
                t.Texte += GetSymbole(true, 31).Texte;
                t.Taille = 1.1f;
            } else {
                // Passing false takes the code literally, without looking for an asteroid behind a
                // configurable point.
                t = GetSymbole(false, r.Code);
            }
        }
        return t;
    case -18: {
        t = GetSymbole(true, r.Code);
        const QString prefixe =
            !FonteSymbolesA && !t.Symbole2 ? Ressources::TexteCourt(4284) : QString(QChar(char16_t(119)));
        t.Texte = prefixe + t.Texte;
        t.Taille = 1.5f;
        return t;
    }
    default:
        t = GetSymbole(true, point);
        if (t.Taille == 0) t.Taille = 1.7f;
        return t;
    }
}

bool EstSignesSecondeFonte() { return StyleSymbolesSignes == 4 || StyleSymbolesSignes == 5; }

// Takes a sign from 0 to 11. A sign missing from the font is written by its abbreviation, whose
// codes run from -12 to -1: sign 0 asks for -12.
TypTexteCouleur GetSymboleSigne(int16_t n)
{
    TypTexteCouleur t;
    if (n < 0 || n > 11) return t;   // a caller's error: a blank glyph, no message
    // Glyphs 264 to 275 follow the order of the signs. Sign 9 alone has a variant, 276, chosen by
    // option 140.
    const int16_t glyphe = n == 9 ? (OptInt2[140] != 0 ? 276 : 273) : int16_t(264 + n);
    int32_t c = GestionFontes::CaractereSymbole(EstSignesSecondeFonte(), glyphe);
    if (c <= 0) {
        t.Texte = Abrege(n - 12);
        t.Symbole = false;
    } else {
        t.Symbole = true;
        if (EstSignesSecondeFonte() && ModeAffichage != 1 && !GR::EstDessinCarre(TypeDessinCarte) &&
            TypeDessinCarte != 8) {
            t.Symbole2 = true;
            // In this style the characters follow each other from 173 for sign 0 to 184 for sign
            // 11; the variant of sign 9 lies outside the run, at 97.
            if (StyleSymbolesSignes == 4) c = glyphe == 276 ? 97 : 173 + n;
            else c = glyphe == 276 ? 74 : GestionFontes::CaractereSymboleFixe(glyphe);
        }
        t.Texte = QString(QChar(char16_t(c)));
    }
    t.Taille = 0;
    t.Couleur = OptCouleur[size_t(181 + n)];
    return t;
}

int16_t GetSymbolePhaseLune()
{
    const double lune = Longitude(1), soleil = Longitude(0);
    // Without both longitudes there is no phase, and the Moon's own code is returned.
    if (lune == kSansValeur || soleil == kSansValeur) return 1;
    const double e = FC::NormaliserPi(lune - soleil);
    // Adding half a sector centres the eight sectors of 45 degrees on the exact phases. An
    // elongation of 100 degrees gives 122.5 / 45, so k = 2 and code 50. Around opposition, 170
    // degrees gives 4 and -170 gives -4; both take the default, 52.
    const int k = int(std::floor((e + 2 * Radians::kPi / 16) / (2 * Radians::kPi) * 8));
    switch (k) {
    case 0: return 48;
    case 1: return 49;
    case 2: return 50;
    case 3: return 51;
    case -3: return 53;
    case -2: return 54;
    case -1: return 55;
    default: return 52;
    }
}

TypTexteCouleur GetGlyphe(int16_t glyphe)
{
    TypTexteCouleur r;
    const int32_t c = GestionFontes::CaractereSymbole(false, glyphe);
    // Unlike GetSymbole, this has no text fallback: a glyph without a printable character gives a
    // blank result.
    if (c < 32 || c > 255) return r;
    r.Texte = QString(QChar(char16_t(c)));
    r.Symbole = true;
    r.Taille = 1;
    return r;
}

QString GetCaractereSymbole(int16_t glyphe)
{
    // The symbol font is tried first. If it is off, or has no printable character for the glyph,
    // the text form is returned instead.
    if (AvecFonteSymboles) {
        const int32_t c = GestionFontes::CaractereSymbole(false, glyphe);
        if (c >= 32 && c <= 255) return QString(QChar(char16_t(c)));
    }
    return MiseEnForme::CaractereSymboleTexte(glyphe);
}

}  // namespace GR1
