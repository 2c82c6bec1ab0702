/*
 * Reads typed, pasted and stored midpoints into point numbers, cuts pasted rows into fields, and
 * searches a chart for the pairs that fall on a dial position. CodesMiPointTape and MiPointsColles
 * write points as three-digit codes, a form that LireMiPointSpecial takes apart again.
 * PairesSurMiPoint works on longitudes and calls none of the readers. Nothing is kept between
 * calls; abbreviations, names and the display test arrive as callbacks.
 */
#include "techniques/MiPointsSpeciaux.h"

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/Vb.h"

#include <algorithm>
#include <cmath>

namespace Uranian {

namespace {

// The dial of the batch: 22.5 degrees.
constexpr double kArcSpecial = 22.5;

double DegresSpeciaux(double radians) { return radians / Vb::Degre; }

// Floor, not truncation, keeps a negative x in range: -1 on an arc of 22.5 gives 21.5.
double Ramener(double x, double a) { return x - a * std::floor(x / a); }

bool EstAngleSpecial(int16_t p) { return p == 19 || p == 20 || p == 21 || p == 22; }

}  // namespace

QString CodesMiPointTape(const QString& texte, const Abreviations& abrev, QString& reste)
{
    QString t = texte.trimmed().toUpper();
    t.replace(u'/', u'.');
    // The closing point lets the last part match like the others. "JU/ME" becomes "JU.ME."; point
    // 2 takes out "ME.", then point 5 takes out "JU.", hence "002005" whatever the order typed.
    t += u'.';
    QString codes;
    bool retire = false;
    for (int16_t p = 0; p <= 46; ++p) {
        const QString a = abrev ? abrev(p).toUpper() : QString();
        if (a.isEmpty()) continue;
        const qsizetype i = t.indexOf(a + u'.');
        if (i < 0) continue;
        t.remove(i, a.size() + 1);
        codes += QStringLiteral("%1").arg(p, 3, 10, QChar(u'0'));
        retire = true;
    }
    reste = t;
    reste.remove(u'.');
    reste = reste.trimmed();
    return retire ? codes : QString();
}

QString NomsMiPointTape(const QString& texte, const Abreviations& abrev, const Abreviations& noms)
{
    QString t = texte.trimmed().toUpper();
    t.replace(u'/', u'.');
    if (!t.endsWith(u'.')) t += u'.';
    for (int16_t p = 0; p <= 46; ++p) {
        const QString a = abrev ? abrev(p).toUpper() : QString();
        if (a.isEmpty()) continue;
        // Unlike CodesMiPointTape, this replaces every occurrence and keeps the order typed.
        t.replace(a + u'.', (noms ? noms(p) : QString()) + u' ');
    }
    return t.trimmed();
}

std::vector<QString> MiPointsColles(const QString& texte, const Abreviations& abrev)
{
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::vector<QString> r;
    for (const QString& brute : t.split(u'\n')) {
        const QString l = brute.trimmed().toUpper();
        QString e;
        if (!l.isEmpty()) {
            const QString premier = l.left(2);
            for (int16_t p = 0; p <= 46; ++p)
                if (abrev && !abrev(p).isEmpty() && abrev(p).toUpper() == premier)
                    e = QStringLiteral("%1").arg(p, 3, 10, QChar(u'0'));
            // Index 2, the separator, is skipped without being looked at. Codes follow the order
            // in the line, so "JU/ME" gives "005002" here.
            const QString second = l.mid(3, 2);
            if (!second.trimmed().isEmpty())
                for (int16_t p = 0; p <= 46; ++p)
                    if (abrev && !abrev(p).isEmpty() && abrev(p).toUpper() == second) {
                        e += QStringLiteral("%1").arg(p, 3, 10, QChar(u'0'));
                        break;
                    }
        }
        // Pushed even when empty, so that each entry keeps the position of its line.
        r.push_back(e);
    }
    return r;
}

std::pair<int16_t, int16_t> LireMiPointSpecial(const QString& texte)
{
    auto item = [&](int n) -> int16_t {
        QString s = texte.mid(3 * n, 3).trimmed();
        if (s.startsWith(u'+')) s.remove(0, 1);
        bool lu = false;
        const int v = s.toInt(&lu);
        // A field that is absent, not a number or outside 0 to 46 gives -1: "002" alone reads as
        // (2, -1).
        return lu && v >= 0 && v <= 46 ? int16_t(v) : int16_t(-1);
    };
    return {item(0), item(1)};
}

std::vector<QStringList> LignesCollees(const QString& texte)
{
    QString t = texte + u'\r';
    t.replace(u'\\', u'\t');
    std::vector<QStringList> lignes;
    // The test measures all that remains, with the added carriage return: a lone row of ten
    // characters makes 11 and is read, one of nine makes 10 and is not.
    while (t.size() > 10 && t.contains(u'\r')) {
        const qsizetype fin = t.indexOf(u'\r');
        QString ligne = t.left(fin);
        ligne.remove(u'\n');
        t = t.mid(fin + 1);
        QStringList champs = ligne.split(u'\t');
        while (champs.size() < 5) champs << QString();
        lignes.push_back(champs.mid(0, 5));
    }
    return lignes;
}

std::vector<std::pair<int16_t, int16_t>> PairesSurMiPoint(const std::array<double, 47>& longitudes, double position,
                                                          float orbe, const std::vector<int16_t>& formule,
                                                          bool sansHeure, const std::function<bool(int16_t)>& affiche)
{
    std::vector<std::pair<int16_t, int16_t>> paires;
    auto rang = [&](int16_t p) {
        const auto it = std::find(formule.begin(), formule.end(), p);
        // A point missing from the formula list ranks behind all those in it.
        return it == formule.end() ? formule.size() : size_t(it - formule.begin());
    };
    auto valable = [&](int16_t p) { return p >= 0 && p <= 46 && longitudes[size_t(p)] != kSansValeur; };
    for (const int16_t W : {int16_t(17), int16_t(0), int16_t(12)}) {
        if (!valable(W)) continue;
        for (const int16_t U : formule) {
            if (!valable(U)) continue;
            if (W == 17 && U == 17) continue;   // the vernal point alone is no pair
            if (sansHeure && EstAngleSpecial(U)) continue;
            if (affiche && !affiche(U)) continue;
            const double m = Ramener(DegresSpeciaux(FC::MilieuAngles(1, longitudes[size_t(W)], longitudes[size_t(U)],
                                                                     FC::DeuxPi)),
                                     kArcSpecial);
            // Half an arc is added before reducing and taken off after, which gives the signed
            // shortest distance across the end of the dial: 22.4 against 0.1 gives -0.2, not 22.3.
            const double d = Ramener(m - position + kArcSpecial / 2, kArcSpecial) - kArcSpecial / 2;
            // The negated form also drops a NaN distance.
            if (!(std::fabs(d) < orbe)) continue;
            std::pair<int16_t, int16_t> paire = rang(W) <= rang(U) ? std::pair{W, U} : std::pair{U, W};
            // Points 17 and 0 can meet twice, once from each side; ordering by rank first makes
            // both forms equal, so the second is caught here.
            if (std::find(paires.begin(), paires.end(), paire) != paires.end()) continue;
            paires.push_back(paire);
        }
    }
    return paires;
}

}  // namespace Uranian
