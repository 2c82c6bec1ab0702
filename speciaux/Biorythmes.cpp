/*
 * Turns a birth date, a start date and a duration into the text curve and the periods of three day
 * cycles. Calculer is the way in: it checks the request, stops at the first refusal, then passes
 * day numbers to LignesCourbe and Periodes. Both get a day's place in each cycle from Position and
 * use it as the index into a Courbe, which LireCourbe has to fill beforehand. Date checks and
 * period titles go through global date fields set by GestionDate::GetDat0, so the order of those
 * calls matters.
 */
#include "speciaux/Biorythmes.h"

#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"

#include <cmath>

namespace Biorythmes {
namespace {

// The comma-separated values of a line, a quoted value taken whole.
QStringList Champs(const QString& ligne, bool& ok)
{
    // `cite` stays true from a closing quote to the next comma, so that only blanks may follow a
    // quoted value. A doubled quote is not an escape here: "a""b" clears `ok`.
    QStringList r;
    QString champ;
    bool guillemets = false, cite = false;
    ok = true;
    for (const QChar c : ligne) {
        if (guillemets) {
            if (c == u'"') guillemets = false;
            else champ += c;
        } else if (c == u'"') {
            if (!champ.trimmed().isEmpty() || cite) ok = false;
            guillemets = cite = true;
            champ.clear();
        } else if (c == u',') {
            r << champ;
            champ.clear();
            cite = false;
        } else if (!cite) {
            champ += c;
        } else if (!c.isSpace()) {
            ok = false;
        }
    }
    if (guillemets) ok = false;
    // No comma follows the last value, so it is added here; an empty line therefore gives one
    // empty value.
    r << champ;
    return r;
}

}  // namespace

int16_t Position(int cycle, double naissance, double jour)
{
    if (cycle < 0 || cycle > 2) return 0;
    // Rounds to whole days, so the two dates may carry slightly different fractions. In the 23-day
    // cycle n = 0 gives position 1, n = 22 gives 23 and n = 23 gives 1 again.
    const double n = std::floor(jour - naissance + 0.5);
    // A NaN is not below zero and needs its own test. Callers must check for the 0 returned before
    // they index a curve.
    if (n < 0 || !std::isfinite(n)) return 0;
    return int16_t(std::fmod(n, kPeriodes[size_t(cycle)]) + 1);
}

QChar Signe(int16_t code)
{
    switch (code) {
    case 0: return u'+';
    case 1: return u'*';
    default: return u'-';
    }
}

std::optional<Courbe> LireCourbe(const QByteArray& contenu, QString& erreur)
{
    Courbe c;
    QStringList lignes = QString::fromLatin1(contenu).split(u'\n');
    while (!lignes.isEmpty() && lignes.last().trimmed().isEmpty()) lignes.removeLast();
    if (lignes.size() != 33) {
        erreur = QStringLiteral("33 lines expected, %1 found").arg(lignes.size());
        return std::nullopt;
    }
    qsizetype largeur = -1;
    for (int p = 1; p <= 33; ++p) {
        QString l = lignes[p - 1];
        // Otherwise an unquoted last text would count the carriage return in its width.
        if (l.endsWith(u'\r')) l.chop(1);
        bool ok = false;
        const QStringList champs = Champs(l, ok);
        if (!ok || champs.size() != 6) {
            erreur = QStringLiteral("line %1: six values expected").arg(p);
            return std::nullopt;
        }
        for (int k = 0; k < 3; ++k) {
            bool nombre = false;
            const int code = champs[2 * k].trimmed().toInt(&nombre);
            const QString& texte = champs[2 * k + 1];
            // The first text of the file sets the width for all 99; LignesCourbe relies on it to
            // keep its columns aligned.
            if (largeur < 0) largeur = texte.size();
            if (!nombre || code < 0 || code > 2 || texte.size() != largeur || largeur == 0) {
                erreur = QStringLiteral("line %1: a code 0 to 2 and a text of the first text's width expected").arg(p);
                return std::nullopt;
            }
            c.codes[size_t(k)][size_t(p)] = int16_t(code);
            c.textes[size_t(k)][size_t(p)] = texte;
        }
    }
    return c;
}

std::optional<double> LireDate(int jour, int mois, int annee)
{
    if (jour < 1 || jour > 31 || mois < 1 || mois > 12 || annee < -4000 || annee > 9999) return std::nullopt;
    int16_t calendrier = -1;   // the routine chooses the calendar of the date
    const double d = GestionDate::JourJ2000(calendrier, float(jour), float(mois), float(annee));
    GestionDate::GetDat0(0, calendrier, d);
    // Converting the day number back exposes impossible dates: 30 February returns as a day in
    // March and no longer matches what was typed.
    if (int(JourDat) != jour || int(MoisDat) != mois || int(AnneeDat) != annee) return std::nullopt;
    return d;
}

QStringList LignesCourbe(const Courbe& c, double naissance, double debut, int duree)
{
    QStringList r;
    const qsizetype w = c.textes[0][1].size();
    auto centrer = [w](int32_t numero) {
        const QString t = Ressources::Texte(numero);
        if (t.size() >= w) return t.left(w);
        // An exact half rounds to the even number: 3 spare blanks give 2 on the left and 1 on the
        // right, 5 give 2 and 3. The right side takes the remainder, so the total is exactly w.
        const int gauche = int(std::nearbyint((w - t.size()) / 2.0));
        return QString(gauche, u' ') + t + QString(w - t.size() - gauche, u' ');
    };
    r << (Ressources::Texte(2199) + QStringLiteral("     ")).left(5) + centrer(4793) + centrer(4794) + centrer(4795);
    for (int k = 1; k <= duree; ++k) {
        const double jour = debut + k - 1;
        QString ligne = MiseEnForme::FormatDate(7, 1, GestionDate::CalendrierJulien(jour), jour).left(5);
        for (int cycle = 0; cycle < 3; ++cycle) {
            const int16_t p = Position(cycle, naissance, jour);
            ligne += p > 0 ? c.textes[size_t(cycle)][size_t(p)] : QString(w, u' ');
        }
        r << ligne;
    }
    return r;
}

std::vector<Periode> Periodes(const Courbe& c, double naissance, double debut, int duree)
{
    std::vector<Periode> r;
    QString dernier;
    double jour = debut;
    bool changementFinal = false;
    // Runs one day past the span. `dernier` starts empty and so differs from any three signs,
    // which makes the first day open a period.
    for (int k = 0; k <= duree; ++k) {
        jour = debut + k;
        QString codes;
        for (int cycle = 0; cycle < 3; ++cycle) {
            const int16_t p = Position(cycle, naissance, jour);
            codes += Signe(p > 0 ? c.codes[size_t(cycle)][size_t(p)] : int16_t(2));
        }
        changementFinal = false;
        if (codes != dernier) {
            dernier = codes;
            // Once the list is full, later changes open nothing and the last period stretches to
            // the end of the span.
            if (int(r.size()) < kMaxPeriodes) {
                if (!r.empty()) r.back().fin = jour - 1;
                r.push_back({codes, jour, jour});
                changementFinal = true;
            }
        }
    }
    // The last period ends with the span, or on the day after it when it began there.
    if (!r.empty()) r.back().fin = changementFinal ? jour : jour - 1;
    // With start 100 and duration 31 the loop ends on day 131: a run begun on 125 ends on 130, one
    // begun on 131 ends on 131.
    return r;
}

}  // namespace Biorythmes

namespace Biorythmes {

Resultat Calculer(const Demande& d, const Courbe& courbe, const QString& cadreNaissance, const QString& cadreDebut)
{
    Resultat r;
    const auto naissance = LireDate(d.jourNaissance, d.moisNaissance, d.anneeNaissance);
    if (!naissance) {
        r.message = cadreNaissance + u' ' + Ressources::Texte(1551);
        r.champ = 0;
        return r;
    }
    const auto debut = LireDate(d.jourDebut, d.moisDebut, d.anneeDebut);
    if (!debut) {
        r.message = cadreDebut + u' ' + Ressources::Texte(1551);
        r.champ = 1;
        return r;
    }
    if (*debut < *naissance) {
        r.message = Ressources::Texte(4797);
        r.champ = 1;
        return r;
    }
    if (d.duree < 2) {
        r.message = Ressources::Texte(4798);
        r.champ = 2;
        return r;
    }
    r.naissance = *naissance;
    r.debut = *debut;
    if (d.courbes) r.courbe = LignesCourbe(courbe, r.naissance, r.debut, d.duree);
    if (d.periodes) {
        r.periodes = Periodes(courbe, r.naissance, r.debut, d.duree);
        for (const Periode& p : r.periodes) {
            // FormatJourMois takes no date, so the period's start has to be set just before it is
            // called.
            GestionDate::GetDat0(0, GestionDate::CalendrierJulien(p.debut), p.debut);
            const QString de = MiseEnForme::FormatJourMois();
            const QString a = MiseEnForme::FormatDate(4, 4, GestionDate::CalendrierJulien(p.fin), p.fin);
            r.titresPeriodes << Ressources::TexteParametres(1274, {QStringLiteral("|1"), de, QStringLiteral("|2"), a});
        }
    }
    return r;
}

}  // namespace Biorythmes
