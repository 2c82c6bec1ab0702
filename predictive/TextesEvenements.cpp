/*
 * Turns one stored result of a date search into the words, glyphs and colours shown for it. A
 * result's codes are sorted by numeric range, and each range has its own naming routine. The glyph
 * form of the value falls back on the worded form whenever the result is not an aspect between
 * chart points. Much of the input is shared program state: the current commands, the start code,
 * the options, and the date fields read after a date has been formatted. AspectCourant is written
 * here before an aspect's text, colour or position is requested, so these calls leave a trace and
 * their order matters.
 */
#include "predictive/TextesEvenements.h"

#include "astro/Eclipse.h"
#include "core/CartesSlots.h"
#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "core/GestionFontes.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/ReglesTraditionnelles.h"

#include <algorithm>
#include <cmath>

namespace DAT1 {

namespace {

bool Parmi(int16_t c, std::initializer_list<int16_t> l) { return std::find(l.begin(), l.end(), c) != l.end(); }
// Covers both entry ranges: signs from -34 to -23 and houses from -22 to -11.
bool EstEntree(int16_t m) { return m >= -34 && m <= -11; }
bool SignesInverses()
{
    // The slot is checked at both ends before it becomes an index; a slot out of range counts as
    // not inverted.
    return SlotCourant >= 0 && SlotCourant < int16_t(InversionSignesSlot.size()) &&
           InversionSignesSlot[size_t(SlotCourant)];
}

}  // namespace

bool EstAvant(int16_t a, int16_t b) { return b > a && b != 1; }

TypTexteCouleur NomCodeEvenement(bool glyphe, int16_t code, int16_t style)
{
    if (code == -1) return {};
    if (Eclipse::EstCodeEclipse(code)) {
        TypTexteCouleur r;
        int16_t genre = -1;
        r.Texte = Eclipse::GetTypeEclipse(code, genre);
        return r;
    }
    if (code >= 92 && code <= 111) {
        bool g = glyphe;
        int16_t c = code;
        return GestionOptions::NomEvenementRecherche(g, c);
    }
    if (code >= -22 && code <= -11) {
        // Code -22 gives index 0 and so house 1; code -11 gives index 11 and house 12.
        int16_t h = int16_t(code + 22);
        // Option value 2 counts the houses the other way round with the first one fixed: code -21
        // has index 1, which becomes 11, house 12. Value 3 moves each house on by one, and index
        // 11 wraps to 0, so code -11 reads as house 1.
        if (OptInt[71] == 2) h = h == 0 ? 0 : int16_t(12 - h);
        else if (OptInt[71] == 3) h = h + 1 == 12 ? 0 : int16_t(h + 1);
        bool replier = false;
        // This local style hides the parameter, so the caller's display flags have no effect on
        // house names.
        int16_t maison = int16_t(h + 1), style = 1;
        return GestionOptions::NomMaison(replier, maison, style);
    }
    if (code >= -34 && code <= -23) {
        int16_t k = glyphe ? 18 : 0;
        // Adding 35 numbers the signs from 1 (code -34) to 12 (code -23).
        TypTexteCouleur r = GestionOptions::NomSigneCouleur(k, int16_t(code + 35), style);
        // The signs of a chart read inverted (southern hemisphere) are marked.
        if (SignesInverses()) r.Texte.prepend(u'*');
        return r;
    }
    // Codes outside the ranges above are taken as chart points. The glyph flag is not passed on
    // here, so the style alone selects name or symbol.
    return GestionOptions::NomPointCouleur(0, code, style);
}

TypTexteCouleur TexteNomEvenement(bool glyphe, const std::array<int16_t, 8>& codes, int16_t style)
{
    TypTexteCouleur r;
    QString libelle;
    // Codes are stored with 48 added, so that a negative code such as sign -34 is held as 14 and 0
    // can end the list. For example {49, 52, 0} names points 1 and 4.
    for (size_t i = 0; i < codes.size() && codes[i] > 0; ++i) {
        int16_t code = int16_t(codes[i] - 48);
        if (i == 0 && code >= -67 && code <= -61) code = int16_t(code + 67);
        const TypTexteCouleur n = NomCodeEvenement(glyphe, code, style);
        QString nom = n.Texte;
        if (!libelle.isEmpty() && nom.size() > 2)
            nom = (FonteSymbolesA ? QStringLiteral(" ") : QStringLiteral("-")) + nom;
        libelle += nom;
        // The colour and font flags of the last name are kept for the whole label; its text is
        // replaced by the joined one after the loop.
        r = n;
    }
    r.Texte = libelle;
    return r;
}

QString TexteLigneDate(int16_t commandeLigne, int16_t mobile, int16_t calendrier, double jour, int16_t cible)
{
    if (jour == kDateIndefinie) return QStringLiteral("...");
    int16_t p;
    const bool angle = mobile >= 19 && mobile <= 22;
    if (AS::DansClasseCommande("date-ligne-heures", commandeLigne))
        // The progressed and directed charts to the hour; the special searches of start code 317 to
        // the minute.
        p = AS::EstRechercheSpeciale(CommandeCarte) ? 2 : 3;
    else if (angle && (AS::DansClasseCommande("date-ligne-secondes-angles", commandeLigne) ||
                       (CommandeCarte != 553 && !AS::DansClasseCommande("recherche-directions", commandeLigne))))
        // An angle's exact moment to the second.
        p = 0;
    else
        p = 2;
    // Placed after the choice above because it overrides every case of it.
    if (CommandeCourante == 535) p = 1;
    // The weekday, the separate date fields and the hour used below are read from shared variables
    // after this call. Another date conversion placed in between could change what they hold.
    QString texte = MiseEnForme::FormatDate(p, 2, calendrier, jour);
    // The weekday of the date shown (the conversion has just set it), without its dots.
    if (OptInt[223] == 1)
        texte = GestionDate::NomJourSemaine(2, JourSemDat).remove(u'.') + u' ' + texte;
    if (CodeDemarrage == 236) {
        // Day, month, year, hour and minutes as tab-separated fields, for a spreadsheet (the time
        // as the formatter has rounded it for the precision).
        const int minutes = int(std::floor(HeureDat * 60));
        // Returns before the brackets and the age are added, and leaves out any weekday. An hour
        // of 14.5 makes 870 minutes, written as 14 and 30.
        return QStringLiteral("%1\t%2\t%3\t%4\t%5")
            .arg(int(JourDat))
            .arg(int(MoisDat))
            .arg(int(AnneeDat))
            .arg(minutes / 60 % 24, 2, 10, QLatin1Char('0'))
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    texte += u' ' + MiseEnForme::FormatHeure(false, p, HeureDat);
    // The sign ingresses of a horary question stand apart.
    if (CommandePrecedente == 339 && cible >= -34 && cible <= -23)
        texte = QStringLiteral("[ ") + texte + QStringLiteral(" ]");
    // The age of the native at that date, in years, months and days.
    bool ages = !AS::DansClasseCommande("date-ligne-sans-age", commandeLigne);
    // The order of these tests decides: 303 brings the age back even for a command class that goes
    // without it, and 535 comes last and removes it in every case.
    if (CommandePrecedente == 457 || CommandePrecedente == 545) ages = false;
    if (CommandePrecedente == 303) ages = true;
    if (CommandeCourante == 535) ages = false;
    // The age counts from the date of slot 0, whatever slot is current. The difference in days is
    // divided by the tropical year, so 3652 days give about 10 years.
    if (ages && OptInt[233] != 0)
        texte += QStringLiteral(" (") +
                 MiseEnForme::FormatAngleSigne((jour - JourJulienSlot[0]) / GestionDate::AnneeTropique, -44) + u')';
    return texte;
}

QString TexteValeurEvenement(const EnregistrementDate& e, int16_t modeResultats)
{
    const int16_t code = e.evenement, cible = e.Cible(), mobile = e.Mobile(), genre = e.Genre();
    // For these stellium kinds the transit search stores the spread of the group, not an aspect
    // angle. It is shown with one decimal and padded to four characters: 7.3 becomes "07.3°".
    if (Parmi(code, {8, 9, 16, 19, 24}))
        return QString::number(double(e.valeur), 'f', 1).rightJustified(4, u'0') + u'°';
    if (code == 98 || code == 99 || (code >= 102 && code <= 111)) return QString();
    // The single dates of a horary question.
    if (genre == 2 && CommandePrecedente == 339) return Ressources::Texte(1828);
    QString texte;
    if (EstEntree(cible) || cible == -59) {
        if (genre == 4) texte = LettreDirect.toLower();
        else if (genre == 3) texte = LettreRetrograde.toLower();
        else texte = e.Libelle().trimmed();
    } else if (CommandePrecedente == 522 && code >= 50 && code <= 79) {
        // The thirty lunar days: the day's label.
        return I8::TexteJourLunaire(int16_t(code - 50));
    } else if (cible >= 0 && cible <= 46) {
        if (mobile > 46) return e.Libelle().trimmed();
        // fmod keeps the sign of its argument, so 360 is added and the remainder taken again: -90
        // becomes 270, and 360 becomes 0.
        double valeur = std::fmod(std::fmod(double(e.valeur), 360.0) + 360.0, 360.0);
        // The aspectarians of one moving chart with itself read each pair's angle from the point
        // that comes first in the chart's order.
        if (AS::DansClasseCommande("valeur-retournee-aspectarien", e.commande) && EstAvant(cible, mobile))
            valeur = std::fmod(360.0 - valeur, 360.0);
        // Under start code 266 an angle is never shown past 180°.
        if (CodeDemarrage == 266 && valeur > 180) valeur = 360.0 - valeur;
        // The modulo comes after the rounding, so that 359.6 reads "000°" and not "360°".
        texte = QStringLiteral("%1°").arg(int(std::lround(valeur)) % 360, 3, 10, QLatin1Char('0'));
    } else if (Eclipse::EstCodeEclipse(code)) {
        // An eclipse: its kind in place of an angle.
        return NomCodeEvenement(false, code).Texte;
    } else {
        // The name is returned at once, without a motion mark.
        bool g = false;
        int16_t c = cible;
        return GestionOptions::NomEvenementRecherche(g, c).Texte;
    }
    if (modeResultats == 1 || modeResultats == 6) return texte;
    // Sign and house entries come through here too: a direct entry (kind 4) gets "+" after its
    // letter and a retrograde one (kind 3) gets "~".
    switch (genre) {
    case 1: case 3: case 6: return texte + u'~';
    case -1: case 4: case 5: return texte + u'+';
    case 7: return texte + u'/';
    default: return texte;
    }
}

TypTexteCouleur TexteValeurEvenementGlyphes(const EnregistrementDate& e, int16_t modeResultats)
{
    const int16_t code = e.evenement, cible = e.Cible(), mobile = e.Mobile(), genre = e.Genre();
    // Repeats the conditions under which TexteValeurEvenement writes an angle. A special case
    // added there must be excluded here as well, or it would be drawn as an aspect glyph.
    const bool aspect = cible >= 0 && cible <= 46 && mobile <= 46 && !Parmi(code, {8, 9, 16, 19, 24}) &&
                        code != 98 && code != 99 && !(code >= 102 && code <= 111) &&
                        !(genre == 2 && CommandePrecedente == 339) &&
                        !(CommandePrecedente == 522 && code >= 50 && code <= 79);
    if (!AvecFonteSymboles || CodeDemarrage == 267 || !aspect) {
        TypTexteCouleur t;
        t.Texte = TexteValeurEvenement(e, modeResultats);
        return t;
    }
    // TexteAspect receives just the family, so the aspect itself is handed over through this
    // shared variable, which must be set first.
    AspectCourant = code;
    // Codes 25 to 30 and 42 to 49 use family 33, the rest family 8. CouleurValeurEvenement makes
    // the same choice, and the two must agree for glyph and colour to match.
    int16_t famille = (code >= 25 && code <= 30) || (code >= 42 && code <= 49) ? 33 : 8;
    TypTexteCouleur t = GestionOptions::TexteAspect(famille);
    if (GenreAspect == 7 || GenreAspect == 9) t.Texte.clear();
    if (t.Texte.isEmpty() || GenreAspect == 4 || modeResultats == 1 || modeResultats == 6) return t;
    // The motion mark in the font of the aspect's text.
    const bool symbole = t.Symbole && !t.Symbole2;
    switch (genre) {
    case 1: case 3: case 6:
        // The mark has to exist in the font that draws the aspect: a plain character for ordinary
        // text, otherwise the position of the sign in whichever symbol font is active.
        t.Texte += !symbole         ? QStringLiteral("~")
                   : FonteSymbolesA ? QString(QChar(127))
                                    : Voisin::GetCaractereSymbole(372);
        break;
    case -1: case 4: case 5:
        t.Texte += !symbole         ? QStringLiteral("+")
                   : FonteSymbolesA ? QStringLiteral("+")
                                    : Voisin::GetCaractereSymbole(371);
        break;
    case 7: t.Texte += symbole && FonteSymbolesA ? QString(QChar(89)) : QStringLiteral("/"); break;
    default: break;
    }
    return t;
}

int32_t CouleurValeurEvenement(const EnregistrementDate& e)
{
    const int16_t code = e.evenement, cible = e.Cible();
    int32_t couleur = OptCouleur[245];
    if (Parmi(code, {8, 9, 16, 19, 24}) || code == 98 || code == 99 || (code >= 102 && code <= 111) ||
        EstEntree(cible) || cible == -59) {
        // The value, the stations and the ingresses: the colour of the table's values.
    } else if (cible >= 0 && cible <= 46) {
        AspectCourant = code;
        int16_t famille = (code >= 25 && code <= 30) || (code >= 42 && code <= 49) ? 33 : 8;
        couleur = GestionOptions::TexteAspect(famille).Couleur;
    } else if (Eclipse::EstCodeEclipse(code)) {
        couleur = NomCodeEvenement(false, code).Couleur;
    } else {
        bool g = false;
        int16_t c = cible;
        couleur = GestionOptions::NomEvenementRecherche(g, c).Couleur;
    }
    // Tested last, so it replaces the colour chosen by any branch above.
    if (OptInt2[2] == 1 && (e.Genre() == 5 || e.Genre() == 6)) couleur = OptCouleur[238];
    return couleur;
}

// The comparison is exact, so the angle must be tested as stored, before it is converted to
// degrees or shifted.
bool EstSansPosition(double angle) { return angle == -9999.0 || angle == 360000.0 || angle == 360360.0; }

TypTexteCouleur TexteDebutFin(double angle)
{
    TypTexteCouleur r;
    r.Couleur = OptCouleur[245];
    if (EstSansPosition(angle)) {
        r.Texte = QStringLiteral("...");
        return r;
    }
    const double degres = angle * 180.0 / M_PI;
    if (CodeDemarrage == 103) {
        r.Texte = MiseEnForme::FormatAngle(degres, 14);
        return r;
    }
    // Fifteen degrees make one hour: an arc of 90° is passed on as 6 hours.
    r.Texte = MiseEnForme::FormatAngle(degres / 15.0, -4);
    if (CodeDemarrage != 344) r.Texte += MiseEnForme::EntreParentheses(MiseEnForme::FormatAngle(degres, 14));
    return r;
}

TypTexteCouleur TexteOrbeEvenement(bool glyphe, int16_t commande, int16_t slot, int16_t point, int16_t evenement,
                                   double angle)
{
    if (point == -1) return {};
    TypTexteCouleur r;
    r.Couleur = OptCouleur[245];
    if (EstSansPosition(angle)) {
        r.Texte = QStringLiteral("..");
        return r;
    }
    // Away from 0 by a millionth of a radian: a position exactly at a boundary reads in the sign
    // or the house it enters.
    if (angle > 0) angle += 0.000001;
    else if (angle < 0) angle -= 0.000001;
    // Reached once the point and the angle are valid; the two early returns leave the previous
    // aspect in place.
    AspectCourant = evenement;
    int16_t genre = 1;
    // Codes 8, 31 and 32 are searched in declination, so their value is never written as a place
    // in a sign. The other special kinds apply in words alone; with glyphs those codes keep kind 1
    // and show a position. In words, code 100 gives kind 2 and code 105 kind 3.
    if (Parmi(evenement, {8, 31, 32})) genre = 5;
    else if (!glyphe && evenement >= 92 && evenement <= 97) genre = 5;
    else if (!glyphe && (evenement == 100 || evenement == 101)) genre = 2;
    else if (!glyphe && (evenement == 102 || evenement == 103)) genre = 6;
    else if (!glyphe && evenement >= 104 && evenement <= 107) genre = 3;
    if (genre == 1) {
        r = MiseEnForme::FormatPositionPoint(slot, point, 0, 2, false, false, angle * 180.0 / M_PI, -1);
        if (glyphe && commande == 556) r.Texte += u' ' + GestionOptions::NomPointCouleur(0, 48, 4).Texte;
    } else {
        r.Texte = MiseEnForme::FormatValeurRecord(genre, angle, false).Texte;
    }
    // Set again because the position formatter replaces the whole result, colour included.
    r.Couleur = OptCouleur[245];
    return r;
}

QString TexteDatesRtf(const QString& dates)
{
    const QStringList n = dates.split(u'|');
    QStringList entrees;
    const auto lire = [](QString t) {
        const qsizetype v = t.indexOf(u',');
        if (v >= 0) t[v] = u'.';
        return t.trimmed().toDouble();
    };
    for (qsizetype i = 0; i + 1 < n.size(); i += 2) {
        const double d1 = lire(n[i]), d2 = lire(n[i + 1]);
        const QString p1 = MiseEnForme::FormatDate(4, 4, 0, d1);
        // Julian days begin at noon, so half a day is added before comparing calendar days:
        // 2460000.6 and 2460001.4 fall on the same day, while 2460000.4 and 2460000.6 do not.
        if (std::trunc(d1 + 0.5) != std::trunc(d2 + 0.5))
            entrees << Ressources::TexteParametres(1274, {QStringLiteral("|1"), p1, QStringLiteral("|2"),
                                                          MiseEnForme::FormatDate(4, 4, 0, d2)});
        else
            entrees << Ressources::Texte(1273) + u' ' + p1;
    }
    // A text after the last pair of days (an event's own remark) is a line of its own, as it stands.
    if (n.size() % 2 == 1 && !n.last().trimmed().isEmpty()) entrees << n.last().trimmed();
    // An empty input splits into one blank part, which is skipped above, so the result is empty.
    return entrees.join(QStringLiteral("\\par "));
}

}  // namespace DAT1
