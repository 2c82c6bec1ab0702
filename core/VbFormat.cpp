/*
 * Turns numbers and moments into text by walking a pattern. A number goes through FormatNombre,
 * which picks the ";" section for its sign, then FormatSection, which parses that section into
 * elements, has Chiffres round the magnitude into digit strings, and deals those digits out to the
 * places. Rounding is done on decimal text, not on the binary value, and the sign is added only by
 * FormatNombre. Moments take a separate path: one scan of the pattern that writes each field as it
 * meets it.
 */
#include "core/VbFormat.h"

#include "core/Vb.h"

#include <QList>
#include <cmath>

namespace Vb {

namespace {

// One element of a number pattern.
struct Element {
    enum Genre { Zero, Diese, Point, Virgule, Litteral } genre;
    QString texte;   // for Litteral
};

// Splits a pattern into its ";" sections, quotes and escapes kept for the parse.
QStringList Sections(const QString& motif)
{
    QStringList sections;
    QString courante;
    bool guillemets = false;
    for (int i = 0; i < motif.size(); ++i) {
        const QChar c = motif[i];
        if (c == u'"') guillemets = !guillemets;
        // An escaped character is copied with its backslash and skipped here, so "\;" does not
        // split and "\"" does not open a quote. Inside quotes a backslash is an ordinary
        // character, as it is in Analyser.
        if (!guillemets && c == u'\\' && i + 1 < motif.size()) {
            courante += c;
            courante += motif[++i];
            continue;
        }
        if (!guillemets && c == u';') {
            sections << courante;
            courante.clear();
            continue;
        }
        courante += c;
    }
    // The last section is added even when empty, so the list holds at least one entry and
    // FormatNombre can read sections[0] without a test.
    sections << courante;
    return sections;
}

// Only a bare "%" sets pourcent; quoted or escaped it is plain text. A second "." becomes a
// literal, so a section has at most one decimal point.
QList<Element> Analyser(const QString& section, bool& pourcent)
{
    QList<Element> elements;
    bool point = false;
    pourcent = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'\\') {
            if (i + 1 < section.size()) elements.append(Element{Element::Litteral, QString(section[++i])});
        } else if (c == u'"') {
            const int fin = section.indexOf(u'"', i + 1);
            // An unclosed quote runs to the end of the section.
            const int f = fin < 0 ? section.size() : fin;
            elements.append(Element{Element::Litteral, section.mid(i + 1, f - i - 1)});
            i = f;
        } else if (c == u'0') {
            elements.append(Element{Element::Zero, QString()});
        } else if (c == u'#') {
            elements.append(Element{Element::Diese, QString()});
        } else if (c == u'.' && !point) {
            point = true;
            elements.append(Element{Element::Point, QString()});
        } else if (c == u',') {
            elements.append(Element{Element::Virgule, QString()});
        } else {
            if (c == u'%') pourcent = true;
            elements.append(Element{Element::Litteral, QString(c)});
        }
    }
    return elements;
}

// The decimal digits of |v| rounded at `decimales` places, halves away from zero, read on
// `significatifs` significant digits. Whole part without leading zeros (empty for 0).
void Chiffres(double v, int significatifs, int decimales, QString& entier, QString& fraction)
{
    entier.clear();
    fraction = QString(decimales, u'0');
    v = std::fabs(v);
    // Zero, infinities and NaN leave with an empty whole part and zeros for decimals.
    if (v == 0.0 || !std::isfinite(v)) return;

    // This first rounding to the significant digits removes binary noise: 2.675 reads as
    // 267500..., so with two decimals the cut falls at index 3, on a "5", and gives 2.68.
    const QString e = QString::number(v, 'e', significatifs - 1);   // d.ddddde+XX
    const int posE = e.indexOf(u'e');
    QString chiffres = e.left(posE);
    chiffres.remove(u'.');
    int longueurEntier = e.mid(posE + 1).toInt() + 1;   // digits before the decimal point

    // Cut after longueurEntier + decimales digits and round on the next one.
    const int coupe = longueurEntier + decimales;
    // The value is below a tenth of the last place and cannot round up: 0.004 with one decimal has
    // longueurEntier -2 and coupe -1. A cut at exactly 0 must go on, since 0.05 with one decimal
    // becomes 0.1.
    if (coupe < 0) return;
    if (coupe < chiffres.size()) {
        const bool monte = chiffres[coupe] >= u'5';
        chiffres.truncate(coupe);
        if (monte) {
            // The carry runs left through the nines. If it passes the first digit, a "1" goes in
            // front and the point moves right: 9.99 with one decimal goes from "99" to "00" to
            // "100", read as 10.0.
            int i = coupe - 1;
            while (i >= 0 && chiffres[i] == u'9') chiffres[i--] = u'0';
            if (i >= 0) chiffres[i] = QChar(chiffres[i].unicode() + 1);
            else { chiffres.prepend(u'1'); ++longueurEntier; }
        }
    }
    // Digits at positions 0.. relative to the decimal point at longueurEntier.
    auto chiffre = [&](int k) { return (k >= 0 && k < chiffres.size()) ? chiffres[k] : QChar(u'0'); };
    // Positions outside the digits read as "0", which fills large whole parts and the zeros after
    // the point: 0.05 has longueurEntier -1, so its decimals start at index -1 and give "05".
    for (int k = 0; k < longueurEntier; ++k) entier += chiffre(k);
    for (int k = 0; k < decimales; ++k) fraction[k] = chiffre(longueurEntier + k);
    int debut = 0;
    while (debut < entier.size() && entier[debut] == u'0') ++debut;
    entier = entier.mid(debut);
}

// Writes the magnitude of v with one section; the caller deals with the sign. The first loops
// measure the pattern, the last one writes it.
QString FormatSection(double v, const QString& section, int significatifs)
{
    bool pourcent = false;
    const QList<Element> elements = Analyser(section, pourcent);

    int posPoint = -1;
    for (int i = 0; i < elements.size(); ++i)
        if (elements[i].genre == Element::Point) { posPoint = i; break; }
    const int finEntier = posPoint < 0 ? elements.size() : posPoint;

    // Places of the whole part, first "0", grouping and scaling commas.
    int places = 0, premierZero = -1, dernierePlace = -1;
    for (int i = 0; i < finEntier; ++i) {
        const auto g = elements[i].genre;
        if (g == Element::Zero || g == Element::Diese) {
            if (g == Element::Zero && premierZero < 0) premierZero = places;
            ++places;
            dernierePlace = i;
        }
    }
    bool groupes = false;
    int echelle = 0;
    for (int i = 0; i < finEntier; ++i) {
        if (elements[i].genre != Element::Virgule) continue;
        // A comma after the last whole-part place scales, one before it groups. With no place at
        // all dernierePlace is -1, so each comma scales.
        if (i > dernierePlace) ++echelle;   // "0," divides by a thousand
        else if (places > 0) groupes = true;
    }
    // Counts the places from the first "0" on: "#0" needs one digit, "0#" needs two.
    const int minEntier = premierZero < 0 ? 0 : places - premierZero;

    // Places of the decimals.
    int decimales = 0, minFraction = 0;
    if (posPoint >= 0)
        for (int i = posPoint + 1; i < elements.size(); ++i) {
            const auto g = elements[i].genre;
            if (g == Element::Zero || g == Element::Diese) {
                ++decimales;
                // Ends up as the position of the last "0", so "0.0#0" keeps three decimals and
                // "0.0##" at least one.
                if (g == Element::Zero) minFraction = decimales;
            }
        }

    // Scaling comes before rounding, so 0.125 with "0%" rounds 12.5 and gives "13%". Several "%"
    // signs still multiply once.
    if (pourcent) v *= 100.0;
    for (int k = 0; k < echelle; ++k) v /= 1000.0;

    QString entier, fraction;
    Chiffres(v, significatifs, decimales, entier, fraction);
    while (entier.size() < minEntier) entier.prepend(u'0');
    while (fraction.size() > minFraction && fraction.endsWith(u'0')) fraction.chop(1);
    if (groupes) {
        // Works from the right so that the positions still to come stay valid: 1234567 takes
        // separators at 4, then at 1.
        for (int k = static_cast<int>(entier.size()) - 3; k > 0; k -= 3) entier.insert(k, SeparateurMilliers);
    }

    QString texte;
    const int longueur = static_cast<int>(entier.size());
    int place = 0, placeFraction = 0;
    for (int i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        switch (e.genre) {
        case Element::Litteral:
            texte += e.texte;
            break;
        case Element::Virgule:
            break;
        case Element::Point:
            // A pattern such as ".0" has no place for the whole part, so its digits go in just
            // before the point: 12.5 gives "12.5".
            if (places == 0) texte += entier;
            texte += SeparateurDecimal;
            break;
        case Element::Zero:
        case Element::Diese:
            if (i < finEntier) {
                // Grouped digits no longer match places one to one, so the whole text goes in at
                // the first place.
                if (groupes) {
                    if (place == 0) texte += entier;
                } else if (longueur > places) {
                    // The first place takes the surplus digits: 1234 with "00" writes "123", then
                    // "4".
                    texte +=
                        place == 0 ? entier.left(longueur - places + 1) : QString(entier[longueur - places + place]);
                } else {
                    // With fewer digits than places the left places write nothing: 7 with "#0" has
                    // k = -1, then 0.
                    const int k = place - (places - longueur);
                    if (k >= 0) texte += entier[k];
                }
                ++place;
            } else {
                if (placeFraction < fraction.size()) texte += fraction[placeFraction];
                ++placeFraction;
            }
            break;
        }
    }
    // With neither a place nor a point the whole digits go in front of the literals, so 0.5 with
    // "%" gives "50%".
    if (places == 0 && posPoint < 0) texte.prepend(entier);
    return texte;
}

QString FormatNombre(double valeur, const QString& motif, int significatifs)
{
    if (motif.isEmpty()) return CStr(valeur);
    const QStringList sections = Sections(motif);
    // An empty negative or zero section falls back to the first one; a negative value then gets
    // its "-" there.
    if (valeur < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return FormatSection(valeur, sections[1], significatifs);
    if (valeur == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return FormatSection(valeur, sections[2], significatifs);
    const QString texte = FormatSection(valeur, sections[0], significatifs);
    return valeur < 0 ? QStringLiteral("-") + texte : texte;
}

QString DeuxChiffres(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

}  // namespace

QString Format(double valeur, const QString& motif) { return FormatNombre(valeur, motif, 15); }

QString Format(float valeur, const QString& motif)
{
    // Passing through seven-digit text gives 0.1 for 0.1f; widened directly, it would show as
    // 0.100000001490116 at 15 digits.
    if (motif.isEmpty()) return CStr(QString::number(valeur, 'g', 7).toDouble());
    return FormatNombre(static_cast<double>(valeur), motif, 7);
}

QString Format(const DateHeure& m, const QString& motif)
{
    QString texte;
    // Literals leave this flag set, so the separator in "hh:mm" does not turn the minutes into the
    // month. Any field other than an hour clears it.
    bool apresHeure = false;   // an "m" right after an hour field is the minutes
    for (int i = 0; i < motif.size();) {
        const QChar c = motif[i];
        const QChar b = c.toLower();
        if (c == u'\\') {
            if (i + 1 < motif.size()) texte += motif[i + 1];
            i += 2;
            continue;
        }
        if (c == u'"') {
            const int fin = motif.indexOf(u'"', i + 1);
            const int f = fin < 0 ? motif.size() : fin;
            texte += motif.mid(i + 1, f - i - 1);
            i = f + 1;
            continue;
        }
        if (b != u'y' && b != u'm' && b != u'd' && b != u'h' && b != u'n' && b != u's') {
            texte += c;
            ++i;
            continue;
        }
        // The run length picks the width, and letter case does not matter. The index moves past
        // the run before the field is written.
        int n = 1;
        while (i + n < motif.size() && motif[i + n].toLower() == b) ++n;
        i += n;
        auto champ = [&](int v) { return n >= 2 ? DeuxChiffres(v) : QString::number(v); };
        if (b == u'y') {
            if (n >= 3) texte += QStringLiteral("%1").arg(m.annee, 4, 10, QChar(u'0'));
            else texte += DeuxChiffres(((m.annee % 100) + 100) % 100);
            apresHeure = false;
        } else if (b == u'm') {
            texte += champ(apresHeure ? m.minute : m.mois);
            apresHeure = false;
        } else if (b == u'd') {
            texte += champ(m.jour);
            apresHeure = false;
        } else if (b == u'h') {
            texte += champ(m.heure);
            apresHeure = true;
        } else if (b == u'n') {
            texte += champ(m.minute);
            apresHeure = false;
        } else {
            texte += champ(m.seconde);
            apresHeure = false;
        }
    }
    return texte;
}

}  // namespace Vb
