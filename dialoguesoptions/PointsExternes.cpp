/*
 * Turns stored positions and display marks into editable rows, and writes the edited rows back.
 * Ouvrir fills the rows from OptReel (values) and OptStr (one character per point), and Accepter
 * compares them with the opening state, row by row, so both states must keep the same rows in the
 * same order. TexteValeur and LireValeur convert between signed degrees and the packed text, a
 * negative value standing for a retrograde point.
 */
#include "dialoguesoptions/PointsExternes.h"

#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/ValidationOptions.h"
#include "astro/PointsConfigurables.h"

#include <QRegularExpression>
#include <cmath>

namespace PointsExternes {

namespace {

const PointSupplementaire* Fiche(int16_t point)
{
    // Any point outside 24 to 46 has no record and gives null, which callers test before reading
    // the kind.
    return point >= 24 && point <= 46 ? &TablePointsSupplementaires[size_t(point - 24)] : nullptr;
}

QString Nom(int16_t point)
{
    // A point below -13 wraps to a huge unsigned index, so the single upper test rejects it too.
    const size_t i = size_t(point + 13);
    return i < NomsPoints.size() ? NomsPoints[i].trimmed() : QString();
}

size_t Chaine(int colonne) { return size_t(OPNEW::ChainePointsDuNiveau(int16_t(colonne))); }

// A string too short for the point reads as '0', an unticked box.
QChar Caractere(const QString& s, int16_t point) { return point >= 0 && point < s.size() ? s[point] : QChar(u'0'); }

}  // namespace

QString TexteValeur(double v)
{
    // The sign is dropped before formatting and comes back as the suffix: -123.5 shows as
    // "123.3000 R".
    QString t = MiseEnForme::FormatAngleSimple(float(std::fabs(v)), 19);
    if (t.size() >= 4) t[3] = u'.';
    if (v < 0) t += QStringLiteral(" R");
    return t;
}

Valeur LireValeur(const QString& texte)
{
    QString t = texte;
    bool retrograde = false;
    // The letter is taken out wherever it stands and in either case, so that "R 12.30" still
    // begins with a number for the pattern below.
    const int r = t.indexOf(u'R', 0, Qt::CaseInsensitive);
    if (r >= 0) {
        t.remove(r, 1);
        retrograde = true;
    }
    // Only the number at the start counts: "12.30abc" reads as 12.30, and a text without a leading
    // number as 0.
    static const QRegularExpression nombre(QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = nombre.match(t);
    double v = m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0;
    Valeur resultat;
    // The limit applies to the packed number as typed, before conversion; 9999 itself passes.
    if (std::fabs(v) > 9999) {
        resultat.refus = true;
        return resultat;
    }
    if (retrograde) v = -v;
    // The sign is set before the conversion, so "123.30 R" goes in as -123.30 and comes out as
    // -123.5 degrees.
    resultat.degres = FC::SexagesimalEnDecimal(false, v);
    return resultat;
}

Etat Ouvrir(bool carteExterne)
{
    Etat e;
    e.carteExterne = carteExterne;
    if (carteExterne) {
        QString donnes = OptStr[4];
        // The padding is done on a copy, so opening the dialog leaves the option string as it was.
        if (donnes.size() < 47) donnes = donnes.leftJustified(47, u'0');
        for (int16_t p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 10, 20, 19, 22, 21}) {
            Ligne l;
            l.point = p;
            l.slot = int16_t(104 + p);
            l.valeurVisible = p != 13 && p != 21 && p != 22;
            l.legende = Nom(p);
            l.texte = TexteValeur(OptReel[size_t(l.slot)]);
            const QChar c = Caractere(donnes, p);
            // Both '1' and '2' count as ticked. The difference is lost in the row, but Accepter
            // leaves the character alone while the box is unchanged.
            l.coches[0] = c == u'1' || c == u'2';
            e.lignes.push_back(l);
        }
        return e;
    }
    static const int32_t kNiveaux[3] = {1938, 1939, 3615};
    for (int16_t w = 0; w < 6; ++w) {
        int16_t slot = 0, point = 0, carte = 0, chaine = 0;
        OPNEW::DefinirPointExterne(w, slot, point, carte, chaine);
        const PointSupplementaire* f = Fiche(point);
        // A point that has been given another kind gets no row, so a row's position in the list
        // may be lower than w.
        if (!f || f->Type != -12) continue;
        Ligne l;
        l.point = point;
        l.slot = slot;
        l.colonne = w % 3;
        l.legende = Nom(point) + u' ' + Ressources::Texte(kNiveaux[w % 3]);
        l.texte = TexteValeur(OptReel[size_t(slot)]);
        const QChar c = Caractere(OptStr[size_t(chaine)], point);
        l.coches[0] = c == u'1' || c == u'2';
        e.lignes.push_back(l);
    }
    // Going by code first puts the rows in code order. One row per code also matters for storing:
    // two rows on the same value slot could overwrite each other.
    for (int16_t code = 0; code <= 9; ++code) {
        for (int16_t point = 24; point <= 46; ++point) {
            const PointSupplementaire* f = Fiche(point);
            if (!f || f->Type != -19 || f->Code != code) continue;
            Ligne l;
            l.point = point;
            l.slot = code;
            l.colonnes = 3;
            l.legende = Nom(point);
            l.texte = TexteValeur(OptReel[size_t(code)]);
            for (int k = 0; k < 3; ++k) {
                const QChar c = Caractere(OptStr[Chaine(k)], point);
                l.coches[size_t(k)] = c == u'1' || c == u'2';
            }
            e.lignes.push_back(l);
            break;   // the lowest point of a code only
        }
    }
    return e;
}

int Accepter(const Etat& o, const Etat& c, int* ecrits)
{
    // Every box is checked before anything is stored.
    std::vector<Valeur> valeurs;
    // The first pass only reads, so a refusal in the last row still leaves the earlier ones
    // unstored.
    for (size_t i = 0; i < c.lignes.size(); ++i) {
        valeurs.push_back(LireValeur(c.lignes[i].texte));
        if (valeurs.back().refus) return int(i);
    }
    int n = 0;
    for (size_t i = 0; i < c.lignes.size() && i < o.lignes.size(); ++i) {
        const Ligne& l = c.lignes[i];
        // Texts are compared, not values: the text is rounded to the second, and reading an
        // untouched one back would cost the stored value its finer digits.
        const bool valeurChangee = l.texte != o.lignes[i].texte;
        const bool cochesChangees = l.coches != o.lignes[i].coches;
        double& v = OptReel[size_t(l.slot)];
        // A text retyped in another form but with the same value is neither written nor counted.
        if (valeurChangee && v != valeurs[i].degres) {
            v = valeurs[i].degres;
            ++n;
        }
        if (!cochesChangees) continue;
        if (c.carteExterne) {
            QString& s = OptStr[4];
            if (s.size() < 47) s = s.leftJustified(47, u'0');
            s[l.point] = l.coches[0] ? u'2' : u'0';
            ++n;
            continue;
        }
        for (int k = 0; k < l.colonnes; ++k) {
            if (l.coches[size_t(k)] == o.lignes[i].coches[size_t(k)]) continue;
            // A one-box row writes to the string of its own chart level, a three-box row to the
            // string of each column that changed.
            QString& s = OptStr[Chaine(l.colonnes == 1 ? l.colonne : k)];
            // The string is extended just far enough for the point's character to exist; the added
            // positions read as unticked.
            if (s.size() <= l.point) s = s.leftJustified(l.point + 1, u'0');
            if (l.coches[size_t(k)]) {
                // The tiny value is written even when the user left the box at zero, and it is not
                // added to the count.
                if (v == 0) v = 0.000001;   // a point shown has a value
                if (s[l.point] == u'0') s[l.point] = u'2';
            } else s[l.point] = u'0';
            ++n;
        }
    }
    if (ecrits) *ecrits = n;
    return -1;
}

}  // namespace PointsExternes
