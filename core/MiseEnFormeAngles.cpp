// The formatter of angles, hours and durations, and the texts of coordinates.

#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/MiseEnForme.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"
#include "core/EntierSur.h"
#include "core/Vb.h"
#include "core/VbFormat.h"

#include <cmath>

namespace MiseEnForme {

namespace {

using Vb::Int;

// Turns numbers into the texts shown for angles, times, spans of years and geographic coordinates.
// FormatAngle is the centre: FamilleDuCode splits a numeric code into a family (how the value is
// wrapped, its width, its unit marks) and a field digit telling how far down the units go. The
// value is rounded first, then wrapped, then cut unit by unit. Wrapping may store a sign number in
// the shared SigneDernierFormat and consult the current slot, so a caller sets the slot before the
// call and reads the number right after it.
enum class Reduction { Zodiaque, Longitude, Constellation, Aucune, Heures };

struct Famille {
    int f = 0;                 // field digit
    Reduction reduction = Reduction::Aucune;
    int chiffres = 2;          // integer digits, -1 in full
    enum { Angle, Heure, Annees, AnneesMots } marques = Angle;
    // How many second units make one first unit, and third units one second unit: 60 and 60 for
    // degrees and hours, 12 and 30 for years cut into months and days.
    double facteur1 = 60, facteur2 = 60;
};

// The family of a format code (false for a code outside every family). The hundreds mark a
// caller's own use of a family: 100 to 109 read as 0 to 9, and 200 to 269 (the sector numbers, the
// hour distances, a longitude with its seconds) as 0 to 69.
bool FamilleDuCode(int16_t code, Famille& fam)
{
    // The recursion goes one level deep, since 200 to 269 lands on 0 to 69: 245 is read as 45, a
    // longitude on 2 digits with f = 5. The caller's own code is not rewritten.
    if (code >= 200 && code <= 269) return FamilleDuCode(int16_t(code - 200), fam);
    if (code >= 0 && code <= 9) fam = {code, Reduction::Zodiaque, 2};
    else if (code >= 100 && code <= 109) fam = {code - 100, Reduction::Zodiaque, 2};
    else if (code >= 10 && code <= 19) fam = {code - 10, Reduction::Longitude, 3};
    else if (code >= 20 && code <= 29) fam = {code - 20, Reduction::Constellation, -1};
    else if (code >= 30 && code <= 39) fam = {code - 30, Reduction::Longitude, -1};
    else if (code >= 40 && code <= 49) fam = {code - 40, Reduction::Longitude, 2};
    else if (code >= 50 && code <= 59) fam = {code - 50, Reduction::Aucune, 3};
    else if (code >= 60 && code <= 69) fam = {code - 60, Reduction::Aucune, -1};
    else if (code >= -9 && code <= -1) fam = {-code, Reduction::Heures, 2, Famille::Heure};
    else if (code >= -49 && code <= -40) fam = {-40 - code, Reduction::Aucune, 3, Famille::Annees, 12, 30};
    else if (code >= -59 && code <= -50) fam = {-50 - code, Reduction::Aucune, -1, Famille::AnneesMots, 12, 30};
    else return false;
    return true;
}

QString PremiereLettreMinuscule(int32_t numero) { return Ressources::Texte(numero).left(1).toLower(); }

// With no service installed the signs count as not inverted.
bool SignesInverses(int16_t slot)
{
    const auto& f = services.SignesInversesSlot;
    return f && f(slot);
}

bool ConstellationsInegales()
{
    const auto& f = services.ConstellationsInegalesActives;
    return f && f();
}

// Start of sector k in degrees. The fallback of equal 30-degree sectors agrees with the one in
// SigneDeLongitude, so the two can be combined without services.
double OptZod(int16_t k)
{
    const auto& f = services.OptZod;
    return f ? f(k) : 30.0 * k;
}

// Takes radians and gives an index from 0, while SigneDernierFormat counts from 1. In the fallback
// 1.2 rad is 68.75 degrees, hence index 2.
int16_t SigneDeLongitude(double radians)
{
    const auto& f = services.SigneDeLongitude;
    if (f) return f(radians);
    return FC::Modulo12(Vb::EntierPlancher<int16_t>(FC::Normaliser360(radians / Vb::Degre) / 30.0));
}

QString FormatDecimal(double valeur, int16_t code)
{
    // The code packs two widths: for -24, m is 14, so t = 2 integer digits and d = 4 decimals.
    const int m = std::abs(code + 10);
    const int t = m / 10 + 1;
    const int d = m - 10 * (t - 1);
    QString signe;
    if (valeur < 0) {
        valeur = -valeur;
        signe = QStringLiteral("-");
    }
    double y = valeur;
    QString decimales;
    // With no decimals the point is still written: 3.6 under code -10 gives "4.".
    if (d == 0) {
        y = valeur + 0.5;
    } else if (d <= 4) {
        const double p = std::pow(10.0, d);
        // Half a unit of the last decimal is added before cutting, so a carry reaches the integer
        // part. 12.34567 under code -24 becomes 12.34572 and is written "12.3457". The 0.00001 on
        // the next line keeps a product such as 3456.9999999 from being cut one too low.
        y = valeur + 0.5 / p;
        decimales = EntierSurChiffres(Int((y - Int(y)) * p + 0.00001), static_cast<int16_t>(d));
    } else {
        decimales = QStringLiteral("00000");
    }
    return signe + EntierSurChiffres(Int(y), static_cast<int16_t>(t)) + QStringLiteral(".") + decimales;
}

}  // namespace

// Floors the value, pads it with up to four zeros and keeps the rightmost digits: 7 on 2 digits
// gives "07", but 123 on 2 digits gives "23". A negative width returns the number in full. Callers
// here remove the sign first, because a minus would take up one of the digits.
QString EntierSurChiffres(double valeur, int16_t chiffres)
{
    // Whole numbers are written as integers (the decimal writer is many times slower); a value
    // out of their range, or minus zero, keeps the decimal writer's text.
    const double entier = Int(valeur);
    const QString n = std::fabs(entier) < 9.0e15 && !(entier == 0 && std::signbit(entier))
        ? QString::number(static_cast<qint64>(entier))
        : QString::number(entier, 'f', 0);
    if (chiffres < 0) return n;
    return Vb::Right(QStringLiteral("0000") + n, chiffres);
}

QString FormatAngle(double valeur, int16_t code)
{
    // A position that was never computed (NaN) or an infinite arc has no text.
    if (!std::isfinite(valeur)) return QString();
    // These codes must leave before FamilleDuCode, which knows no family between -39 and -10. They
    // do not touch SigneDernierFormat.
    if (code >= -39 && code <= -10) return FormatDecimal(valeur, code);

    Famille fam;
    // For an unknown code the sign alone survives.
    if (!FamilleDuCode(code, fam)) return valeur < 0 ? QStringLiteral("-") : QString();
    const int f = fam.f;

    QString marque1, marque2, marque3;
    switch (fam.marques) {
    case Famille::Angle:
        marque1 = QStringLiteral("°");
        marque2 = QStringLiteral("'");
        marque3 = QStringLiteral("\"");
        break;
    case Famille::Heure:
        marque1 = LettresUnites.Heure;
        marque2 = LettresUnites.Minute;
        marque3 = LettresUnites.Seconde;
        break;
    case Famille::Annees:
        marque1 = PremiereLettreMinuscule(2202);
        marque2 = PremiereLettreMinuscule(1820);
        marque3 = PremiereLettreMinuscule(2199);
        break;
    case Famille::AnneesMots:
        marque1 = QStringLiteral(" ") + Ressources::Texte(3246).toLower();
        marque2 = Ressources::Texte(1820).toLower();
        marque3 = Ressources::Texte(2199).toLower();
        break;
    }

    // 1. Rounding offset, added to the signed value.
    double decalage = 0.5;
    // The offset is half of the smallest unit written, so the later steps can simply cut. With f =
    // 6 the seconds are rounded by Vb::Format instead, and the tiny offset just absorbs binary
    // noise.
    switch (f) {
    case 0: case 3: decalage = 0.5; break;
    case 1: case 4: case 7: decalage = 0.5 / fam.facteur1; break;
    case 2: case 5: case 8: case 9: decalage = 0.5 / (fam.facteur1 * fam.facteur2); break;
    case 6: decalage = 0.000000000001; break;
    }
    // Rounding comes before the reduction so that a carry can change sign: 29.995 under code 7
    // becomes 30.003, which is 0 degrees of the second sign and not 30 degrees of the first.
    double y = valeur + decalage;

    // 2. Reduction.
    const bool notation360 = FC::LireOptInt(39) != 0;
    int chiffres = fam.chiffres;
    double w = y;
    if (fam.reduction == Reduction::Heures) {
        w = FC::ModuloReel(y, 24.0);
    } else if (fam.reduction != Reduction::Aucune && notation360) {
        w = FC::ModuloReel(y, 360.0);
        SigneDernierFormat = 0;
        if (fam.reduction == Reduction::Zodiaque) chiffres = 3;
    } else if ((fam.reduction == Reduction::Zodiaque || fam.reduction == Reduction::Constellation)
               && ConstellationsInegales()) {
        // y is in degrees and the lookup wants radians. The position is then counted from the
        // start of its own sector; with the default sectors 45 gives k = 1 and w = 15.
        const int16_t k = SigneDeLongitude(y * Vb::Degre);
        SigneDernierFormat = static_cast<int16_t>(k + 1);
        w = y - OptZod(k) + OptZod(0);
    } else if (fam.reduction != Reduction::Aucune) {
        const double module = fam.reduction == Reduction::Zodiaque ? 30.0 : 360.0;
        // Int rounds down, so w stays non-negative for a negative y. For 95.5 under code 7, r is
        // 3, w about 5.51 and the sign number 4; inverted signs add 6 to r and give 10. The fmod
        // keeps a huge r within int16_t.
        const double r = Int(y / module);
        w = y - r * module;
        const double signe = SignesInverses(SlotCourantLu()) ? r + 6.0 : r;
        SigneDernierFormat = static_cast<int16_t>(FC::Modulo12(static_cast<int16_t>(std::fmod(signe, 12.0))) + 1);
    }

    // 3. Blanks after the marks for f = 7 and 8.
    if (f == 7 || f == 8) {
        marque1 += u' ';
        marque2 += u' ';
    }

    // 4. Integer field, the sign in front.
    QString texte;
    // A negative w comes from values that were not wrapped, as in codes 50 to 69. The sign is
    // taken after rounding, so -0.2 under code 50 is written "000" without a minus.
    if (w < 0) {
        texte = QStringLiteral("-");
        w = -w;
    }
    texte += EntierSurChiffres(w, static_cast<int16_t>(chiffres));

    // 5. Mark 1.
    if (f != 0) texte += marque1;

    // 6. Minutes.
    const bool minutes = f == 1 || f == 2 || f >= 4;
    const bool secondes = f == 2 || f == 5 || f == 6 || f == 8 || f == 9;
    double u = 0;
    if (minutes) {
        // Works on what the integer field cut off. In the year families the factor is 12: 3.5
        // years under code -42 leaves 6 months and 0 days.
        u = (w - Int(w)) * fam.facteur1;
        texte += EntierSurChiffres(u, 2);
    }

    // 7. Mark 2 and seconds.
    if (f == 2 || f >= 4) {
        if (f != 9 && code != 36) texte += marque2;
        if (secondes) {
            const double s = (u - Int(u)) * fam.facteur2;
            if (f == 6) {
                QString cs = Vb::Format(s, QStringLiteral("00.00"));
                // Code 36 runs the seconds on without marks or decimal separator and drops
                // trailing zeros down to two digits: 12.50 gives "125" and 12.00 gives "12". The
                // test reads the caller's code, so 236 keeps its marks.
                if (code == 36) {
                    cs.remove(Vb::SeparateurDecimal);
                    while (cs.size() > 2 && cs.endsWith(u'0')) cs.chop(1);
                } else {
                    // The seconds mark stands in place of the decimal separator, as in 12"50.
                    cs.replace(Vb::SeparateurDecimal, marque3);
                }
                texte += cs;
            } else {
                texte += EntierSurChiffres(s, 2);
            }
        }
    }

    // 8. Mark 3.
    if (f == 5 || f == 8) texte += marque3;
    return texte;
}

QString FormatAngleSimple(float valeur, int16_t code) { return FormatAngle(static_cast<double>(valeur), code); }

// Rounds the magnitude, so both signs round alike: -10.5 under code 64 gives -10°30', whereas the
// offset added to the signed value would pull it to 29 minutes. A value that rounds to zero keeps
// its minus.
QString FormatAngleSigne(double valeur, int16_t code)
{
    const QString t = FormatAngle(std::fabs(valeur), code);
    return valeur < 0 ? QStringLiteral("-") + t : t;
}

QString LettreNordSud(double valeur)
{
    // Too close to zero to belong to either side, so a blank holds the letter's place.
    if (std::fabs(valeur) < 1.0 / 7200.0) return QStringLiteral(" ");
    if (AvecFonteSymboles && FonteSymbolesA) return valeur >= 0 ? LettresUnites.Nord : LettresUnites.Sud;
    return CaractereSymbole(valeur >= 0 ? 369 : 370);
}

// Tries the installed service, then the symbol font, then plain text. Control characters and "?"
// from the font count as no answer and fall through.
QString CaractereSymbole(int16_t code)
{
    if (services.CaractereSymbole) return services.CaractereSymbole(code);
    if (AvecFonteSymboles) {
        const int32_t c = GestionFontes::CaractereSymbole(false, code);
        if (c >= 32 && c != u'?') return QString(QChar(static_cast<char16_t>(c)));
    }
    return CaractereSymboleTexte(code);
}

QString CaractereSymboleTexte(int16_t code)
{
    switch (code) {
    case 32: return QStringLiteral(" ");
    case 331: return QStringLiteral("=");
    // One text resource supplies both letters: its last character for 369, its first for 370.
    case 369: return Ressources::Texte(1704).right(1);
    case 370: return Ressources::Texte(1704).left(1);
    case 371: return QStringLiteral("+");
    case 372: return QStringLiteral(".");
    case 375: return QStringLiteral("R");
    case 376: return QStringLiteral("D");
    case u'=': case u'\'': case u'"': case u'&': case u'-': case u'/': case u'.': case u'!':
        return QString(QChar(code));
    case 0xB0: return QString(QChar(0xBA));   // the degree sign is written "º"
    default: return QStringLiteral("?");
    }
}

QString SuffixeCoordonnees(int16_t code)
{
    switch (code) {
    case 0: return QStringLiteral("eh");
    case 1: return QStringLiteral("eg");
    case 3: return QStringLiteral("dp");
    case 4: return QStringLiteral("ar");
    case 5: return QStringLiteral("ao");
    case 6: return QStringLiteral("az");
    // Code 2 and unknown codes share this suffix.
    default: return QStringLiteral("e");
    }
}

// A negative value is turned round for the letters E and N alone: -2.35 with "E" gives "02W21".
// With another letter the minus stays in the number.
QString FormatCoordonneeCourte(double valeur, const QString& lettre)
{
    QString l = lettre;
    if (valeur < 0 && lettre == QStringLiteral("E")) {
        valeur = -valeur;
        l = QStringLiteral("W");
    } else if (valeur < 0 && lettre == QStringLiteral("N")) {
        valeur = -valeur;
        l = QStringLiteral("S");
    }
    // Minutes rounded, halves away from zero, and not carried into the degrees (48N60).
    const double minutes = std::round((valeur - Int(valeur)) * 60.0);
    return Vb::Format(Int(valeur), QStringLiteral("00")) + l + Vb::Format(minutes, QStringLiteral("00"));
}

QString FormatCoordonneeAtlas(double valeur, const QString& lettre, const QString& separateur)
{
    QString l = lettre;
    QString motifDegres = QStringLiteral("0");
    if (lettre == QStringLiteral("E")) {
        motifDegres = QStringLiteral("000");
        if (valeur < 0) {
            valeur = -valeur;
            l = QStringLiteral("W");
        }
    } else if (lettre == QStringLiteral("N")) {
        motifDegres = QStringLiteral("00");
        if (valeur < 0) {
            valeur = -valeur;
            l = QStringLiteral("S");
        }
    }
    // Half a second is added before splitting, so carries reach the degrees: 48.99999 becomes 49
    // degrees 00 00. -2.35 with "E" gives 002W21, the separator, then 00.
    const double e = valeur + 0.5 / 3600.0;
    const double m = (e - Int(e)) * 60.0;
    const double minutes = Int(m);
    const double secondes = Int((m - minutes) * 60.0);
    return Vb::Format(Int(e), motifDegres) + l + Vb::Format(minutes, QStringLiteral("00")) + separateur
         + Vb::Format(secondes, QStringLiteral("00"));
}

QString FormatLongLat(bool secondes, float longitude, float latitude)
{
    QString texte;
    // Option 40 writes the longitude as time, 15 degrees to the hour, so 30 degrees reads as 2
    // hours. The side is added from the sign afterwards, with zero counted as east.
    if (FC::LireOptInt(40) == 1) texte = FormatAngleSimple(std::fabs(longitude) / 15.0f, -2);
    else texte = FormatAngleSimple(std::fabs(longitude), 11);
    texte += longitude >= 0 ? LettresUnites.Est : LettresUnites.Ouest;
    texte += u' ';
    texte += FormatAngleSimple(std::fabs(latitude), secondes ? 42 : 41);
    texte += latitude >= 0 ? LettresUnites.Nord : LettresUnites.Sud;
    return texte;
}

}  // namespace MiseEnForme
