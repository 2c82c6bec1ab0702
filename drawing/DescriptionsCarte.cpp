/*
 * Turns the chart item found last under the mouse into text. GetTexteZone branches on the zone
 * type and hands signs, points, houses and list records to the helpers above it, which read the
 * slot's longitudes, cusps and options and put the text together line by line. Dignity blocks go
 * through CalculerDignites, where an installed service takes the place of the option strings. The
 * zone search must have set TypeZoneTrouvee, IndexZoneTrouvee and SlotCourant beforehand; a list
 * record may then move SlotCourant to its own slot, and this change outlasts the call.
 */
#include "drawing/DescriptionsCarte.h"

#include "astro/Aspects.h"
#include "astro/SphereLocale.h"
#include "astro/Symboliques.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/ChoixFenetreCarte.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/Predicats.h"
#include "drawing/Roue.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "techniques/Uranien.h"
#include "texts/RecherchesModules.h"

#include <algorithm>
#include <cmath>

namespace Visual {

namespace {

const QString kTirets(20, u'-');
// Longitudes are held in radians, so a value this large cannot be a real position: a longitude at
// or above it is treated as a point without a position and must not reach the angle formatting.
constexpr double kHorsLimites = 360000.0;

QString T(int32_t n) { return Ressources::Texte(n); }

// The current slot as an index into the per-slot arrays of four: a value outside 0..3 falls back
// to slot 0.
int16_t Slot() { return SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : int16_t(0); }

double Degres(double radians) { return radians / Vb::Degre; }

// A two-digit field of a rulership string: the point number + 1; "00", ".." or anything else
// that is not a number gives none.
int16_t Champ(const QString& s, int index, int largeur = 2)
{
    // Fields are counted from 0 and packed without separators: in "0104", index 1 reads "04" and
    // gives point 3. An index past the end of the string reads an empty text, which fails the
    // conversion and also gives -1.
    bool ok = false;
    const int n = s.mid(index * largeur, largeur).trimmed().toInt(&ok);
    return ok && n >= 1 ? int16_t(n - 1) : int16_t(-1);
}

// The remainder of a negative number is negative in C++, so 12 is added before the second
// remainder: -1 gives 11, and 15 gives 3.
int16_t Modulo12(int s) { return int16_t(((s % 12) + 12) % 12); }

// The sign of a longitude for the rulers: the sign of the zodiac, half a turn on when the slot's
// signs are inverted.
int16_t SigneDignite(double longitude)
{
    int16_t s = RoueServices::SigneDeLongitude(longitude);
    // Half a turn is six signs: sign 9 becomes 15, folded to 3.
    if (InversionSignesSlot[size_t(Slot())]) s = Modulo12(s + 6);
    return s;
}

// The two rules differ for most signs: sign 0 gives 11 when mirrored and 6 when opposite, while
// sign 3 gives 8 and 9.
int16_t SigneExil(int16_t signe) { return OptInt[149] == 1 ? Modulo12(11 - signe) : Modulo12(signe + 6); }

// The domicile pair of a sign in the scheme of the options: an empty first field lets the second
// ruler move up.
std::array<int16_t, 2> Domicile(int16_t signe)
{
    int16_t a = Champ(OptStr[27], signe), b = Champ(OptStr[28], signe);
    // After this step a first ruler of -1 means that the sign has no ruler in either field, so a
    // lone ruler is found in the first place.
    if (a < 0) {
        a = b;
        b = -1;
    }
    return {a, b};
}

// The chart is diurnal when the Sun lies above the horizon: in houses 7 to 12.
bool ThemeDiurne()
{
    const double soleil = LongitudePoint[size_t(Slot())][0];
    // Without a position for the Sun the chart counts as diurnal, which leaves the triplicity
    // rulers in the order of the option string.
    if (soleil >= kHorsLimites) return true;
    return RoueServices::MaisonDeLongitude(Slot(), soleil) >= 7;
}

DignitesLongitude DignitesParDefaut(double longitude)
{
    // Entries start at -1, so a ruler that the options do not supply stays "none" and is left out
    // of the text.
    DignitesLongitude d;
    d.fill(-1);
    const int16_t s = SigneDignite(longitude);
    const auto dom = Domicile(s);
    d[0] = dom[0];
    d[9] = dom[1];
    // Exile has no table of its own: its rulers are the domicile rulers of the exile sign, so a
    // change of domicile scheme changes both.
    const auto exil = Domicile(SigneExil(s));
    d[7] = exil[0];
    d[10] = exil[1];
    d[1] = Champ(OptStr[29], s);
    // The fall is the exaltation ruler of the opposite sign. Option 149, which can mirror the
    // exile, has no effect here.
    d[8] = Champ(OptStr[29], Modulo12(s + 6));
    // Triplicities: day, night and participating rulers of the element, the sect ruler first.
    const int element = s % 4;
    // Signs four apart share an element, and each element takes three consecutive fields. Sign 5
    // has element 1, so it reads fields 3, 4 and 5 as day, night and participating ruler.
    int16_t jour = Champ(OptStr[23], 3 * element), nuit = Champ(OptStr[23], 3 * element + 1);
    const int16_t commun = Champ(OptStr[23], 3 * element + 2);
    // From here on `jour` holds the ruler of the chart's own sect, by day or by night, so the
    // cases below need no second test.
    if (!ThemeDiurne()) std::swap(jour, nuit);
    // Option 112 sets how many rulers are given: 0 the sect ruler alone, 2 the sect and the
    // participating ruler, any other value the three of them. Places left unused stay at -1.
    switch (OptInt[112]) {
    case 0: d[2] = jour; break;
    case 2: d[2] = jour; d[3] = commun; break;
    default: d[2] = jour; d[3] = nuit; d[4] = commun; break;
    }
    int32_t debut = 0, fin = 0;
    // The bounds of the term are dropped here, since the result holds rulers only; TexteDignites
    // asks the service again to obtain them.
    d[5] = ServicesDescriptions.MaitreDuTerme ? ServicesDescriptions.MaitreDuTerme(longitude, OptInt[64], debut, fin)
                                              : int16_t(-1);
    double l = longitude;
    // The decan must follow the same inversion as SigneDignite, here as half a turn in radians, or
    // it would belong to the sign opposite the one used for the other dignities.
    if (InversionSignesSlot[size_t(Slot())]) l += Vb::Pi;
    // Decans are counted from 0 around the whole circle: 47° gives 4.7, hence decan 4. The
    // remainder keeps the index within the 36 fields should the division reach 36.
    const int decan = int(Vb::Int(FC::Normaliser360(Degres(l)) / 10)) % 36;
    d[6] = Champ(OptStr[24], decan);
    return d;
}

QString Abreviation(int16_t p) { return p >= 0 ? GestionOptions::AbreviationPoint(p) : QString(); }

void AjouterVirgule(QString& ligne, const QString& texte)
{
    // A ruler of -1 has an empty abbreviation and is dropped here, so it leaves no stray comma in
    // the line.
    if (texte.isEmpty()) return;
    if (!ligne.isEmpty()) ligne += QStringLiteral(", ");
    ligne += texte;
}

// The Moon's elongation from the Sun decides the phase of Mercury and Venus too: west of the Sun
// (elongation below 0) they rise before it.
QString TextePhasePlanete(int16_t p, int16_t s)
{
    // The difference is brought to half a turn either way before its sign is read: a planet at
    // 350° with the Sun at 10° is 20° west of it, although the plain difference is +340°.
    const double e = FC::NormaliserPi(LongitudePoint[size_t(s)][size_t(p)] - LongitudePoint[size_t(s)][0]);
    if (p == 2) return T(e < 0 ? 5425 : 5426);
    return T(e < 0 ? 5427 : 5428);
}

// A value read from a file that no angle text can hold.
bool HorsEchelle(double v) { return !std::isfinite(v) || std::abs(v) > 1e6; }

QString Position(int16_t s, double longitudeRadians, int16_t precision)
{
    // Values from list files pass through here too, so one that is not finite or is far too large
    // shows as ".." instead of being formatted.
    if (HorsEchelle(longitudeRadians)) return QStringLiteral("..");
    return MiseEnForme::FormatPositionSigne(false, s, Degres(longitudeRadians), precision, 2).trimmed();
}

// The position part of a point 0..46 after its name.
// The longitude a point is described at: under the Sun positions of a file, its chart's entry
// of the command's own table (out of bounds beyond the charts held).
double LongitudeDecrite(int16_t p, int16_t s)
{
    if (CommandeCarte == kCommandePositionsFichier)
        return Uranian::PositionSoleilFichier(p, kHorsLimites);
    return LongitudePoint[size_t(s)][size_t(p)];
}

QString PartiePosition(int16_t p, int16_t s, bool avecPosition, bool detail, const QString& nom)
{
    const double l = LongitudeDecrite(p, s);
    // A point without a position ends here with a notice and its name; what follows would format
    // the out-of-bounds value as an angle.
    if (l >= kHorsLimites) return T(5348) + u' ' + nom;
    QString r = nom;
    if (avecPosition) {
        // Under the Sun positions of a file the point is a chart's Sun, not the slot's point of
        // that number: written as that point, never retrograde.
        const bool fichier = CommandeCarte == kCommandePositionsFichier;
        const float v = fichier ? 0.0f : VitessePoint[size_t(s)][size_t(p)];
        const bool retro = v < 0 && v != 360000.0f;
        // A negative point number would be no valid point for the formatting, so it is raised to
        // 0.
        const int16_t q = fichier ? std::max<int16_t>(PointPositionsFichier, 0) : p;
        r += u' '
             + MiseEnForme::FormatPositionPoint(s, q, 2, 4, retro, false, Degres(l), -1)
                   .Texte.trimmed();
    }
    if (TypeDessinCarte == 3)
        r += QStringLiteral(" (") + Position(s, LongitudeTropicalePoint[size_t(s)][size_t(p)], 4) + u' ' + T(4706)
             + u')';
    if (TypeDessinCarte == 10 || TypeDessinCarte == 11 || TypeDessinCarte == 18 || TypeDessinCarte == 19) {
        const QString m = ServicesDescriptions.MaisonLunaire ? ServicesDescriptions.MaisonLunaire(p, s) : QString();
        if (!m.isEmpty()) r += u' ' + m;
    }
    if (OptInt[270] == 1 && (p == 2 || p == 3)) r += u' ' + TextePhasePlanete(p, s);
    if (GR::EstDessinCadran(TypeDessinCarte) || CommandeCarte == 409) {
        // On a dial the position is also given within one division of the circle: with a factor of
        // 4 the division is 90°, and 200° reads 20°. A factor of 1 or less keeps the whole circle.
        const double h = FacteurDivisionnel > 1 ? FacteurDivisionnel : 1.0;
        r += QStringLiteral(" = ") + MiseEnForme::FormatAngle(FC::ModuloReel(Degres(l), 360.0 / h), 34).trimmed();
    }
    // The latitude is added to the short text only, under these two commands.
    if (!detail && (CommandeCarte == 300 || CommandeCarte == 490))
        r += QStringLiteral(", ") + MiseEnForme::FormatAngle(Degres(LatitudePoint[size_t(s)][size_t(p)]), 34).trimmed();
    if (CodeDemarrage == 105 && p >= 24 && ServicesDescriptions.LigneFichierPartsFigures) {
        const QString ligne = ServicesDescriptions.LigneFichierPartsFigures(p);
        if (!ligne.isEmpty()) r += u'\n' + ligne;
    }
    return r;
}

QString DescriptionPoint(int16_t p, int16_t s, bool avecPosition, bool detail)
{
    // The Sun positions of a file name their charts' points 0..15 only.
    if (CommandeCarte == kCommandePositionsFichier && p > 15) return {};
    QString nom = GestionOptions::NomPoint(p).toUpper();
    // GetSymbolePhaseLune yields a point number, so the phase is named by the same service as the
    // points and placed before the Moon's name.
    if (p == 1 && (OptInt[270] == 1 || OptInt[92] == 5))
        nom = GestionOptions::NomPoint(GR1::GetSymbolePhaseLune()) + u' ' + nom;
    QString r = PartiePosition(p, s, avecPosition, detail, nom);
    if (!detail) return r;
    const double l = LongitudeDecrite(p, s);
    if (l < kHorsLimites) r += u'\n' + TexteDignites(27, l);
    // House positions depend on the time of birth, so they are left out for a slot marked as
    // having none, as well as for a point without a position.
    if (SansHeureSlot[size_t(s)] == 0 && l < kHorsLimites) {
        for (int16_t g = 1; g <= 4; ++g) {
            bool disponible = false;
            const QString libelle = TI::GetLibelleTypeMaisons(g, 2, disponible);
            QString position;
            // Without the service only kind 1 can be answered, from the slot's own houses; the
            // other kinds keep an empty position and their lines are left out.
            if (ServicesDescriptions.PositionSecondaire)
                position = ServicesDescriptions.PositionSecondaire(g, p, Degres(l));
            else if (g == 1) position = QString::number(RoueServices::MaisonDeLongitude(s, l));
            if (disponible && !position.isEmpty()) r += u'\n' + libelle + QStringLiteral(" : ") + position;
        }
    }
    // The lunar day needs both luminaries, so both longitudes are checked whichever of the two is
    // being described.
    if (p <= 1 && LongitudePoint[size_t(s)][0] < kHorsLimites && LongitudePoint[size_t(s)][1] < kHorsLimites) {
        const int16_t jour = JourLunaire(LongitudePoint[size_t(s)][1], LongitudePoint[size_t(s)][0]);
        const QString j = ServicesDescriptions.TexteJourLunaire ? ServicesDescriptions.TexteJourLunaire(jour)
                                                                : TexteJourLunaireCourt(jour);
        r += u'\n' + T(5483) + QStringLiteral(" MR ") + j;
    }
    r += u'\n' + kTirets;
    if (ServicesDescriptions.LigneDeclinaisons) {
        const QString d = ServicesDescriptions.LigneDeclinaisons(p);
        if (!d.isEmpty()) r += u'\n' + d;
    }
    return r;
}

QString DescriptionBlocTitre(bool detail)
{
    QString r = T(5351);
    if (!detail) return r;
    r += u'\n' + GestionOptions::NomTypeAffichage(TypeDessinCarte);
    r += u'\n' + T(5480) + QStringLiteral(" : ") + NomStyleSymboles(StyleSymbolesSignes, true);
    r += u'\n' + T(5481) + QStringLiteral(" : ") + NomStyleSymboles(StyleSymbolesPoints, false);
    r += u'\n' + kTirets;
    // The rulers of the day and of the hour of each level, as lines (abbreviated names).
    if (ServicesDesTitres.ListeHeuresPlanetaires) r = ServicesDesTitres.ListeHeuresPlanetaires(2, r);
    const QString legende = GestionCarte::GetLegendeOptions(CommandeCarte);
    // The legend comes as one comma-separated line; each ", " becomes a line break to suit the
    // layout of the block.
    if (!legende.isEmpty()) r += u'\n' + QString(legende).replace(QStringLiteral(", "), QStringLiteral("\n"));
    if (ServicesDescriptions.LigneDonneeTechnique)
        for (int16_t item : {2, 3, 1, 16, 10, 11, 13, 14, 7}) {
            const QString l = ServicesDescriptions.LigneDonneeTechnique(item);
            if (!l.isEmpty()) r += u'\n' + l;
        }
    return r;
}

QString DescriptionMaison(int16_t i, int16_t s, bool detail)
{
    bool replier = false;
    int16_t maison = int16_t(i + 1), drapeaux = 4;
    const double cuspe = CuspesSlot[size_t(s)][size_t(i)];
    // The name and cusp line ends with a line break even in the short text. The southern mark is
    // the one GetTexteZone sets for the length of the call.
    QString r = GestionOptions::NomMaison(replier, maison, drapeaux).Texte.toUpper() + QStringLiteral(" = ")
                + MarqueInversionSud + Position(s, cuspe, detail ? 2 : 4) + u'\n';
    if (!detail) return r;
    const double debut = SphereLocale::GetDebutMaison(false, i, s);
    // A house may begin elsewhere than at its cusp. The difference is normalised so that two
    // values a full turn apart count as equal, and the tolerance, in radians, hides rounding
    // noise; the extra line appears only for a real gap.
    if (std::abs(FC::NormaliserPi(debut - cuspe)) > 1e-9)
        r += T(1720) + SeparateurDeuxPoints + u' ' + Position(s, debut, 2) + u'\n';
    // The dignities are taken where the house begins, not at its cusp.
    r += TexteDignites(27, debut) + u'\n';
    r += T(2304) + SeparateurDeuxPoints;
    for (int16_t p = 0; p <= 46; ++p) {
        const double l = LongitudePoint[size_t(s)][size_t(p)];
        if (l >= kHorsLimites || !FC::PointSelectionne(false, s, p, 1)) continue;
        // MaisonDeLongitude counts houses from 1, while `i` counts from 0.
        if (RoueServices::MaisonDeLongitude(s, l) == i + 1) r += u'\n' + GestionOptions::NomPoint(p);
    }
    return r;
}

QString DescriptionSigne(int16_t i, int16_t s, bool detail)
{
    QString r = GestionOptions::NomSigne(i).toUpper();
    if (InversionSignesSlot[size_t(SaisiesNiveaux[0] & 3)]) r += QStringLiteral(" (") + T(5245) + u')';
    if (!detail) return r;
    r += u'\n' + kTirets + u'\n' + T(2311) + SeparateurDeuxPoints;
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(false, s, p, 1)) continue;
        // Membership is tested on the tropical longitudes, not on those used for the houses: 95°
        // falls in sign 3, as 95 / 30 is cut to 3.
        const double l = LongitudeTropicalePoint[size_t(s)][size_t(p)];
        if (l >= kHorsLimites) continue;
        if (int(Vb::Int(FC::Normaliser360(Degres(l)) / 30)) % 12 == i) r += u'\n' + GestionOptions::NomPoint(p);
    }
    return r;
}

std::optional<FichierListePoints::PointListe> RecordListe(bool trace, int16_t n)
{
    // An installed service replaces the list file entirely. Without one, the file is chosen by the
    // trace flag, the window index (0 by default) and the display mode.
    if (ServicesDescriptions.LirePointListe) return ServicesDescriptions.LirePointListe(trace, n);
    const int16_t fenetre = ServicesDescriptions.IndexFenetre ? ServicesDescriptions.IndexFenetre() : int16_t(0);
    return FichierListePoints::LireRecord(FichierListePoints::NomFichierListe(trace, 1, fenetre, ModeAffichage == -1),
                                          n);
}

QString DescriptionListe(const FichierListePoints::PointListe& r, int16_t s)
{
    QString valeur;
    switch (r.TypePoint) {
    case -28:
    case -23:
        // These two kinds hold a pair of angles, written second value first. They go straight to
        // FormatAngle, so they need the check that Position makes for the other kinds.
        if (HorsEchelle(r.Valeur1) || HorsEchelle(r.Valeur2)) valeur = QStringLiteral("..");
        else
            valeur = MiseEnForme::FormatAngle(r.Valeur2, 14).trimmed() + u' ' +
                     MiseEnForme::FormatAngle(r.Valeur1, 14).trimmed();
        break;
    // This kind shows no value: its text starts with the separator, followed by the name.
    case -16:
        break;
    case -10:
        valeur = T(r.Codes[1] == 'd' ? 3378 : 3379) + QStringLiteral(" : ") + Position(s, r.Valeur1, 4);
        break;
    default:
        valeur = Position(s, r.Valeur1, 4);
        break;
    }
    return valeur + QStringLiteral(" : ") + FichierListePoints::NomLisible(r);
}

}  // namespace

int32_t TexteDignite(int16_t genre)
{
    switch (genre) {
    // The second domicile ruler shares the text of the first, as the second exile ruler (10)
    // shares that of 7. Kind 11 has a name but no place in the ruler array, which ends at 10.
    case 0: case 9: return 3329;
    case 1: return 1508;
    case 2: return 3230;
    case 3: return 3231;
    case 4: return 3229;
    case 5: return 3233;
    case 6: return 3232;
    case 7: case 10: return 1509;
    case 8: return 1510;
    case 11: return 2059;
    default: return 0;
    }
}

DignitesLongitude CalculerDignites(int16_t mode, double longitude)
{
    if (ServicesDescriptions.CalculerDignites) return ServicesDescriptions.CalculerDignites(mode, longitude);
    return DignitesParDefaut(longitude);
}

QString TexteJourLunaireCourt(int16_t jour)
{
    if (jour == 0) return QStringLiteral("NL");
    // The count runs down to the full moon, then to the new moon: day 1 gives "14>", day 14 "1>",
    // day 16 "<14" and day 29 "<1".
    if (jour >= 1 && jour <= 14) return QString::number(15 - jour) + u'>';
    if (jour == 15) return QStringLiteral("PL");
    if (jour >= 16 && jour <= 29) return u'<' + QString::number(30 - jour);
    return {};
}

int16_t JourLunaire(double lune, double soleil)
{
    // The 6° shift centres each 12° day on its phase: elongations from 354° to just under 6° give
    // day 0, and 180° gives 186 / 12 = 15.5, hence day 15. Without it the new moon would be split
    // between days 29 and 0.
    const double e = FC::Normaliser360(Degres(lune - soleil) + 6);
    return int16_t(int(Vb::Int(e / 12)) % 30);
}

QString TexteDignites(int16_t mode, double longitude)
{
    const DignitesLongitude d = CalculerDignites(mode, longitude);
    QString r = kTirets;
    for (int16_t g = 0; g <= 8; ++g) {
        // The three triplicity rulers share one line, written at kind 4, so kinds 2 and 3 get none
        // of their own. The second rulers 9 and 10 likewise join the lines of 0 and 7.
        if (g == 2 || g == 3) continue;
        QString rulers;
        int32_t debut = 0, fin = 0;
        int16_t propre = d[size_t(g)];
        if (g == 4) {
            AjouterVirgule(rulers, Abreviation(d[2]));
            AjouterVirgule(rulers, Abreviation(d[3]));
        }
        if (g == 5) {
            // The term line is read again in the term system of the options, with its bounds.
            propre = ServicesDescriptions.MaitreDuTerme
                         ? ServicesDescriptions.MaitreDuTerme(longitude, OptInt[64], debut, fin)
                         : d[5];
        }
        // The kind's own ruler comes after the sect rulers on the triplicity line, but before the
        // second ruler on the domicile and exile lines.
        AjouterVirgule(rulers, Abreviation(propre));
        if (g == 0) AjouterVirgule(rulers, Abreviation(d[9]));
        if (g == 7) AjouterVirgule(rulers, Abreviation(d[10]));
        if (g == 5 && propre >= 0) rulers += u' ' + QString::number(debut) + u'-' + QString::number(fin);
        r += u'\n' + T(TexteDignite(g)) + QStringLiteral(" : ") + rulers;
    }
    if (CodeDemarrage == 105) {
        for (int16_t division : {9, 12}) {
            float div = division;
            const double a = Symboliques::GetAngleAffichage(div, longitude);
            r += u'\n' + T(4759) + QString::number(division) + SeparateurDeuxPoints + u' '
                 + MiseEnForme::FormatPositionSigne(false, Slot(), Degres(a), 4, 2).trimmed();
        }
    }
    r += u'\n' + kTirets;
    return r;
}

QString NomStyleSymboles(int16_t style, bool signes)
{
    switch (style) {
    case 0: return T(4787);
    case 1: return T(5479) + QStringLiteral(" 11");
    case 2: return QStringLiteral("BMP");
    case 3: return QStringLiteral("GIF");
    // The font name is numbered for the signs only, which tells this style from style 5; for the
    // points it stands without a number.
    case 4: return signes ? T(5478) + QStringLiteral(" 1") : T(5478);
    case 5: return T(5478) + QStringLiteral(" 2");
    default: return {};
    }
}

QString TexteReglette(int16_t type)
{
    // Strip types count from 1, so entry 0 is a filler that the range test below never reads. A
    // type outside 1..4 gives the label alone.
    static constexpr int32_t kTextes[5] = {0, 4770, 5241, 5242, 5495};
    QString r = T(5352) + SeparateurDeuxPoints + u' ' + (type >= 1 && type <= 4 ? T(kTextes[type]) : QString());
    if (type >= 2 && type <= 4) r += QStringLiteral("  ,  ") + T(5353);
    return r;
}

TypTexteCouleur GetTexteZone(bool avecPosition, bool detail)
{
    TypTexteCouleur r;
    const int16_t i = IndexZoneTrouvee;
    const int16_t s = Slot();
    // A description is plain text: the glyph font of the chart's texts is off while it is made.
    Restaurer<bool> police(GestionCarte::PoliceSymboleTexte);
    GestionCarte::PoliceSymboleTexte = false;
    // The mark is shared with the naming services, so its former value is put back when the
    // function returns, whichever case ran.
    Restaurer<QString> marque(MarqueInversionSud);
    MarqueInversionSud = InversionSignesSlot[size_t(s)] ? QStringLiteral("*") : QString();
    int16_t slotTechnique = s;
    QString techniques;
    switch (TypeZoneTrouvee) {
    case ZoneAucune:
        // On the dial of the solar-arc directions: the solar arc and its complementary arc (that
        // of the solar arc itself; the dial's own arc, a multiple of 22°30', would always read 0).
        if (CommandeCarte == 407 && GR::EstDessinCadran(TypeDessinCarte) && ServicesDesTitres.TexteArcSolaire) {
            r.Texte = ServicesDesTitres.TexteArcSolaire() + QStringLiteral(" / ");
            if (ServicesDesTitres.TexteArcComplementaire)
                r.Texte += ServicesDesTitres.TexteArcComplementaire(Degres(ArcDirectionUranien),
                                                                    SeparateurDeuxPoints + u' ');
        }
        break;
    case ZoneSigne:
        if (i >= 0 && i <= 11) r.Texte = DescriptionSigne(i, s, detail);
        break;
    case ZonePoint:
        // Negative indexes stand for blocks of the chart rather than points: -3 is the title
        // block.
        if (i == -3) r.Texte = DescriptionBlocTitre(detail);
        else if (i == -2) {
            r.Texte = T(5238);
            if (CodeDemarrage == 369) {
                r.Texte += QStringLiteral("SIGNIFICATEURS") + SeparateurDeuxPoints + u'\n';
                if (ServicesDescriptions.EvaluerSignifications) r.Texte += ServicesDescriptions.EvaluerSignifications();
            }
        } else if (i >= 0 && i <= 46) r.Texte = DescriptionPoint(i, s, avecPosition, detail);
        else if (i >= 47 && i <= kDernierPointZone) r.Texte = GestionOptions::NomPoint(i);
        break;
    case ZoneMaison:
        if (i >= 0 && i <= 11) r.Texte = DescriptionMaison(i, s, detail);
        break;
    case ZoneAspect: {
        if (i < 0 || i > kMaxAspectsZone || i >= NbAspects) break;
        // TexteAspect is not told which aspect to name, so the code goes through AspectCourant,
        // which gets its former value back when this case ends.
        Restaurer<int16_t> aspect(AspectCourant);
        AspectCourant = ListeAspects[size_t(i)].Code;
        int16_t drapeaux = 36;
        r.Texte = GestionOptions::TexteAspect(drapeaux).Texte;
        if (detail) r.Texte += u'\n' + TexteAspectsPoint(true, i);
        break;
    }
    case ZoneListe:
    case ZoneListeTrace: {
        r.Couleur = 0;
        // List records are numbered from 1, so index 0 is no record.
        if (i < 1 || i > kMaxElementsListe) break;
        const auto record = RecordListe(TypeZoneTrouvee == ZoneListeTrace, i);
        if (!record) break;
        // The record's slot becomes the current one, so the position, the technique and the level
        // below are those of the chart the record belongs to. A slot outside 0..3 leaves
        // SlotCourant as it was.
        if (record->Slot >= 0 && record->Slot <= 3) SlotCourant = record->Slot;
        slotTechnique = Slot();
        r.Texte = DescriptionListe(*record, Slot());
        // A record of this kind can link two levels made by different techniques; both are then
        // named, separated by a slash, in place of the single technique of the slot.
        if (record->TypePoint == -7 && record->CommandeNiveauA != record->CommandeNiveauB) {
            bool date = false;
            techniques = TI::GetDescriptionTechnique(0, record->CommandeNiveauA, 0, date, false) + u'/'
                         + TI::GetDescriptionTechnique(2, record->CommandeNiveauB, 0, date, true);
        }
        break;
    }
    case ZoneLunaison:
        if (i >= 1 && i <= kMaxMarquesLunaison) {
            // The label is cut to 60 characters first and its trailing blanks removed afterwards,
            // so that blanks exposed by the cut go too.
            r.Texte = LibellesLunaisons[size_t(i)].left(60);
            while (r.Texte.endsWith(u' ')) r.Texte.chop(1);
        }
        break;
    case ZoneSeptenaire: {
        if (i < 1) break;
        const auto record = FichierListePoints::LireRecord(
            FichierListePoints::NomFichierListe(false, 2, 0, ModeAffichage == -1), i);
        // Records of other kinds in this list have no description.
        if (!record || record->TypePoint != -20) break;
        r.Texte = HorsEchelle(record->Valeur1) ? QStringLiteral("..")
                                               : MiseEnForme::FormatAngle(record->Valeur1, -41).trimmed();
        const QString nom = FichierListePoints::NomLisible(*record);
        if (!nom.isEmpty()) r.Texte += QStringLiteral(" : ") + nom;
        break;
    }
    case ZoneReglette:
        r.Texte = TexteReglette(TypeReglette);
        break;
    default:
        break;
    }
    // The technique tells the charts of a multi-level window apart; an empty text stays empty
    // instead of becoming a lone pair of parentheses.
    if (avecPosition && NombreNiveauxFenetre > 1 && !r.Texte.isEmpty()) {
        const QString t = techniques.isEmpty() ? TexteTechniqueNiveau(slotTechnique) : techniques;
        r.Texte += MiseEnForme::EntreParentheses(t);
    }
    // The slot is read again instead of using `s`, because a list record may have moved
    // SlotCourant.
    NiveauPointTrouve = Voisin::NiveauDeSaisie(Slot());
    return r;
}

GeometrieInfoContextuelle PlacementInfoContextuelle(double hauteurPrincipale, double largeurPalette,
                                                    double largeurCadre, double hauteurCadre) {
    GeometrieInfoContextuelle g;
    g.largeur = 2440;
    // The frame height is taken off here and added to the top below, so it cancels out: the bottom
    // edge falls 140 twips short of the main height. With 9000 and a frame of 400, the height is
    // 7890 and the top 970, ending at 8860.
    g.hauteur = hauteurPrincipale - 700 - hauteurCadre - 10;
    g.haut = hauteurCadre + 570;
    g.gauche = largeurCadre + largeurPalette;
    return g;
}

QString ClefPartieEtoile(int16_t n)
{
    const std::optional<FichierListePoints::PointListe> r = RecordListe(false, n);
    // A missing record gives an empty key, which callers must expect.
    return r ? GestionTextes::ClefPartieEtoile(r->TypePoint, n) : QString();
}

}  // namespace Visual
