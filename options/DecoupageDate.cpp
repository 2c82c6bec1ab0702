/*
 * Splits a typed date, time or list of numbers into the integers of ComposantesSaisie.
 * DecouperDateHeure first tries FormeDatee when the text holds both a blank and the hour letter;
 * if that fills nothing, it normalises the text and cuts it at the points. Entries beyond the last
 * piece are then marked absent. The unit letters are kept after the first reading, so
 * InitLettresHeure has to run again after a change of language.
 */
#include "options/DecoupageDate.h"

#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <cmath>

namespace {

QString g_lettreHeure, g_lettreMinute, g_lettreSeconde;
bool g_lettresLues = false;

int16_t Entier(const QString& morceau) { return Vb::CInt(Vb::Val(morceau)); }

// The whole piece reads as a number (blanks around it allowed).
bool EstNombre(const QString& morceau) {
    // An optional sign, digits and one optional point are accepted: "-3", "1.5" and "5." pass,
    // while "+" and "." fail for want of a digit.
    const QString t = morceau.trimmed();
    if (t.isEmpty()) return false;
    qsizetype i = 0;
    if (t[i] == u'+' || t[i] == u'-') ++i;
    int chiffres = 0;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') { ++i; ++chiffres; }
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') { ++i; ++chiffres; }
    }
    return chiffres > 0 && i == t.size();
}

// Dated form: day.month.year, then hour, minute and second each before its unit letter.
// Returns the number of entries filled.
int FormeDatee(const QString& texte) {
    // Each entry is stored as soon as its delimiter is found, so an early return gives the number
    // of entries filled so far. With the letters h, m and s, "12.3.1950 10h30m15s" gives 12, 3,
    // 1950, 10, 30, 15 and returns 6.
    int n = 0;
    qsizetype p = texte.indexOf(u'.');
    if (p < 0) return n;
    ComposantesSaisie[0] = Entier(texte.left(p));
    ++n;
    qsizetype debut = p + 1;
    p = texte.indexOf(u'.', debut);
    if (p < 0) return n;
    ComposantesSaisie[1] = Entier(texte.mid(debut, p - debut));
    ++n;
    debut = p + 1;
    p = texte.indexOf(u' ', debut);
    const bool blanc = p >= 0;
    ComposantesSaisie[2] = Entier(texte.mid(debut, blanc ? p - debut : -1));
    ++n;
    if (!blanc) return n;
    debut = p + 1;
    const QString reste = texte.mid(debut);
    qsizetype h = g_lettreHeure.isEmpty() ? -1 : reste.indexOf(g_lettreHeure);
    qsizetype largeur = g_lettreHeure.size();
    // The hour letter may have been matched in the date part alone, so a colon is tried as the
    // hour mark before giving up.
    if (h < 0) {
        h = reste.indexOf(u':');
        largeur = 1;
    }
    if (h < 0) return n;
    ComposantesSaisie[3] = Entier(reste.left(h));
    ++n;
    debut = h + largeur;
    const qsizetype m = g_lettreMinute.isEmpty() ? -1 : reste.indexOf(g_lettreMinute, debut);
    if (m < 0) return n;
    ComposantesSaisie[4] = Entier(reste.mid(debut, m - debut));
    ++n;
    debut = m + g_lettreMinute.size();
    const qsizetype s = g_lettreSeconde.isEmpty() ? -1 : reste.indexOf(g_lettreSeconde, debut);
    if (s < 0) return n;
    ComposantesSaisie[5] = Entier(reste.mid(debut, s - debut));
    ++n;
    return n;
}

}  // namespace

namespace OPNEW {

void InitLettresHeure() {
    g_lettreHeure = Ressources::Texte(3024);
    g_lettreMinute = Ressources::Texte(3025);
    g_lettreSeconde = Ressources::Texte(3026);
    g_lettresLues = true;
}

void DecouperDateHeure(const QString& texte) {
    if (!g_lettresLues) InitLettresHeure();
    if (std::fabs(Vb::Val(texte)) > 16999) return;

    int compte = 0;
    if (texte.contains(u' ') && !g_lettreHeure.isEmpty() && texte.contains(g_lettreHeure))
        compte = FormeDatee(texte);

    // Also reached when the dated form was tried but the text had no point at all.
    if (compte == 0) {
        QString t = texte;
        while (t.startsWith(u' ')) t.remove(0, 1);
        // The sign is set aside before normalising and cutting, then put back on the result:
        // "-500.1.1" gives -500, 1, 1.
        const bool moins = t.startsWith(u'-');
        if (moins) t.remove(0, 1);
        t = MiseEnForme::NormaliserSaisieDate(t);
        // The closing point lets the loop treat the last piece like the others, each ending at a
        // point.
        if (!t.endsWith(u'.')) t += u'.';
        qsizetype debut = 0;
        while (compte < 11) {
            const qsizetype p = t.indexOf(u'.', debut);
            if (p < 0) break;
            const QString morceau = t.mid(debut, p - debut);
            if (EstNombre(morceau)) ComposantesSaisie[compte] = Entier(morceau);
            ++compte;
            debut = p + 1;
        }
        if (moins) {
            // An integer zero cannot carry a sign, so the minus moves to the next entry: "-0.30"
            // gives 0 and -30.
            if (ComposantesSaisie[0] == 0 && compte >= 2)
                ComposantesSaisie[1] = static_cast<int16_t>(-ComposantesSaisie[1]);
            else ComposantesSaisie[0] = static_cast<int16_t>(-ComposantesSaisie[0]);
        }
    }
    // With eleven pieces compte is 11 and nothing is marked.
    for (int i = compte; i <= 10; ++i) ComposantesSaisie[i] = kComposanteAbsente;
}

}  // namespace OPNEW
