/*
 * Turns the counts gathered by a statistics run into result tables, and the chart strengths into
 * totals, means and deviations. Counts arrive as one flat array whose layout depends on the kind,
 * so the kind chooses both the headings and the index arithmetic that reads the cells back. A
 * table is set up, opened, filled cell by cell and then terminated, in that order. Headings and
 * rows share ColonneTableauCourante, the position of the next cell, which is moved by hand
 * wherever a column stays empty. The strengths are first summarised from raw bytes, and that
 * summary feeds either a table or tab-separated lines.
 */
#include "statistics/TablesStatistiques.h"
#include "statistics/ExecutionStatistiques.h"

#include "texts/GenerationScript.h"
#include <algorithm>
#include <cstring>
#include "techniques/Forces.h"
#include "texts/RequetesScript.h"

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "drawing/Titres.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "statistics/EtatStatistiques.h"
#include "techniques/ReglesTraditionnelles.h"

#include <cmath>

namespace GENSTT {

namespace {

// For these kinds the rows of points that are angles are left out of the table.
bool LigneSansAngles(int16_t k) { return k == 1 || k == 2 || k == 3 || k == 4 || k == 6; }
// Matrix kinds cross points with points: the columns come from PointsAspects and a row needs a
// second selection test.
bool Matrice(int16_t k) { return k == 12 || k == 13 || k == 14 || k == 19; }
// Ruler kinds store n counts per point without padding and end with a row of column totals.
bool ParRegent(int16_t k) { return k == 17 || k == 18; }

QString Entier(double v) { return QString::number(Vb::CLng(v)); }

// With `fin` set, the cell is the last one of its row.
void Texte(const QString& t, bool fin = false) { GestionGrille::AjouterCelluleTexte(t, fin); }

void LibellePoint(int16_t p)
{
    TypCelluleTableau c;
    c.prendre(GestionOptions::NomPointCouleur(0, p, 4));
    GestionGrille::AjouterCellule(c);
}

void LibelleSigne(int16_t signe, const QString& suffixe = QString())
{
    int16_t commutateur = 0;
    TypCelluleTableau c;
    c.prendre(GestionOptions::NomSigneCouleur(commutateur, signe, 4));
    c.Texte += suffixe;
    GestionGrille::AjouterCellule(c);
}

void LibelleMaison(int16_t maison)
{
    bool replier = false;
    int16_t m = maison;
    int16_t drapeaux = 1;
    TypCelluleTableau c;
    c.prendre(GestionOptions::NomMaison(replier, m, drapeaux));
    GestionGrille::AjouterCellule(c);
}

// An index outside the array counts as 0, so a short array gives zeros instead of a read past its
// end.
double Compte(const std::vector<float>& v, int64_t i) { return i >= 0 && i < int64_t(v.size()) ? v[size_t(i)] : 0.0; }

// The points 0..20 shown with aspects in the natal selection (the columns of the matrices).
std::vector<int16_t> PointsAspects()
{
    // The position of a point in this list is its column in the matrices; LignesPoints uses the
    // same list, which keeps headings and counts aligned.
    std::vector<int16_t> r;
    const QString& choix = OptStr[10];
    for (int16_t q = 0; q <= 20; ++q)
        if (q < choix.size() && choix[q] == u'2') r.push_back(q);
    return r;
}

// Writes the heading row: a corner cell chosen by the first switch, the class headings by the
// second, then the summary headings. A column skipped here must be skipped in LignesPoints too, or
// the counts slide under the wrong heading.
void EntetePoints(int16_t k, int16_t n)
{
    switch (k) {
    case 0: case 16: case 2: case 6: case 7: case 1: case 3: case 4:
        Texte(MiseEnForme::TitreColonnePlanetes(false));
        break;
    case 20: case 21: Texte(QStringLiteral("MiPts")); break;
    case 12: Texte(Ressources::Texte(1814)); break;
    case 13: Texte(Ressources::Texte(1815) + u'+'); break;
    case 14: Texte(Ressources::Texte(1815) + u'-'); break;
    case 19: Texte(Ressources::Texte(1843)); break;
    default: break;
    }
    switch (k) {
    case 0: case 20:
        for (int16_t s = 1; s <= 12; ++s) LibelleSigne(s);
        break;
    case 1: case 3: case 21:
        for (int16_t m = 1; m <= 12; ++m) LibelleMaison(m);
        break;
    case 4: {
        const int16_t dernier = OptInt[1] == 18 ? 8 : 12;
        for (int16_t m = 1; m <= dernier; ++m) LibelleMaison(m);
        // With 8 houses the 4 unused columns are stepped over, so the mean, deviation and total
        // headings stay in the columns they have with 12.
        ColonneTableauCourante = static_cast<int16_t>(ColonneTableauCourante + (12 - dernier));
        break;
    }
    case 2: case 6:
        for (int16_t i = 1; i <= n; ++i) Texte(QString::number(i));
        break;
    case 7:
        // Three columns to a sign: b = 4 gives sign 2 with suffix 2, and b = 35 gives sign 12 with
        // suffix 3.
        for (int16_t b = 0; b < 36; ++b) LibelleSigne(static_cast<int16_t>(b / 3 + 1), QString::number(b % 3 + 1));
        break;
    case 16:
        for (int16_t z = 0; z < 12; ++z) Texte(QString::number(30 * z));
        break;
    case 12: case 13: case 14: case 19:
        for (const int16_t q : PointsAspects()) LibellePoint(q);
        break;
    case 17:
        // The term rulers Mercury to Saturn in the columns of their points (the first two stay empty).
        Texte(Ressources::Texte(3233));
        ColonneTableauCourante = 3;
        for (int16_t q = 2; q <= 6; ++q) LibellePoint(q);
        break;
    case 18:
        // The decan rulers, each in the column of its strength column; a ruler not shown: empty.
        Texte(Ressources::Texte(3232));
        for (int16_t c = 0; c < 19; ++c) {
            const int16_t q = FORCES::PointDeColonneForce(int16_t(c + 1));
            ColonneTableauCourante = int16_t(c + 1);
            if (q >= 0 && FC::PointSelectionne(false, 0, q, 1)) LibellePoint(q);
        }
        // Set explicitly because the last rulers may have been skipped; column 20 follows the 19
        // ruler columns.
        ColonneTableauCourante = 20;
        break;
    default: break;
    }
    // These two kinds have a single row of counts and a total, so they get no mean or deviation
    // heading.
    if (k == 20 || k == 21) {
        Texte(Ressources::Texte(1728), true);
        return;
    }
    Texte(Ressources::Texte(1816));
    Texte(Ressources::Texte(1817));
    Texte(Ressources::Texte(1728), true);
}

void LignesPoints(int16_t k, int16_t n, const std::vector<float>& v)
{
    // Outside the ruler kinds a point's counts fill whole blocks of 12, and B is the number of
    // blocks: n = 12 gives 1, n = 13 gives 2, n = 36 gives 3. Point p therefore starts at p * 12 *
    // B.
    const int64_t B = (n - 1) / 12 + 1;
    const std::vector<int16_t> colonnesMatrice = PointsAspects();
    std::vector<double> colonnesTotal(size_t(std::max<int16_t>(n, 0)), 0.0);
    // Rank of the current row among those written. It must grow only for points that pass all the
    // filters, since the matrices use it as a column index.
    int32_t rangees = 0;
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(false, 0, p, 1)) continue;
        if (Matrice(k) && !FC::PointSelectionne(false, 0, p, 2)) continue;
        if (LigneSansAngles(k) && I8::EstAngle(p)) continue;
        LibellePoint(p);
        std::vector<double> comptes;
        if (Matrice(k)) {
            for (size_t c = 0; c < colonnesMatrice.size(); ++c) {
                const int16_t q = colonnesMatrice[c];
                // Each pair is stored once, in the row of its lower point, so the lower half of
                // the matrix is read from the upper one. With B = 1 and points 0 to 3 all shown,
                // row 1 with column 3 reads 1 * 12 + 3 = 15, and row 3 with column 1 reads 1 * 12
                // + 3 = 15 as well.
                const int64_t i = p <= q ? p * 12 * B + int64_t(c) : q * 12 * B + rangees;
                comptes.push_back(Vb::ArrondiBanquier(Compte(v, i)));
            }
        } else if (ParRegent(k)) {
            // Rows of n rulers: element (p, c).
            for (int16_t c = 0; c < n; ++c) comptes.push_back(Vb::ArrondiBanquier(Compte(v, int64_t(p) * n + c)));
        } else {
            for (int16_t c = 0; c < n; ++c) comptes.push_back(Vb::ArrondiBanquier(Compte(v, p * 12 * B + c)));
        }
        double total = 0;
        if (ParRegent(k)) {
            // Kind 17 starts at the third ruler, matching the heading that begins in column 3.
            for (int16_t c = k == 17 ? 2 : 0; c < n; ++c) {
                const double compte = comptes[size_t(c)];
                // Placed on every turn, so that a ruler left without a cell does not shift the
                // following ones.
                ColonneTableauCourante = int16_t(c + 1);
                const int16_t q = FORCES::PointDeColonneForce(int16_t(c + 1));
                // A ruler that is not shown keeps its column empty unless it counted.
                if (compte != 0 || (q >= 0 && FC::PointSelectionne(false, 0, q, 1))) Texte(Entier(compte));
                colonnesTotal[size_t(c)] += compte;
            }
            ColonneTableauCourante = int16_t(n + 1);
            for (const double c : comptes) total += c;
        } else {
            for (size_t c = 0; c < comptes.size(); ++c) {
                Texte(Entier(comptes[c]));
                total += comptes[c];
                // A matrix takes its number of columns from the aspect selection and not from n,
                // hence the bound check.
                if (c < colonnesTotal.size()) colonnesTotal[c] += comptes[c];
            }
        }
        // A matrix row with fewer points than columns keeps the summary cells in their columns.
        if (comptes.size() < size_t(n)) ColonneTableauCourante = static_cast<int16_t>(1 + n);
        double moyenne = 0, ecart = 0;
        // Passing n makes the mean cover all the columns of the table, even when a matrix row
        // holds fewer counts. A row whose counts are all zero gets "?" twice.
        if (MoyenneEcart(comptes, moyenne, ecart, n)) {
            Texte(Vb::Format(moyenne, QStringLiteral("#0.00")));
            Texte(Vb::Format(ecart, QStringLiteral("#0.00")));
        } else {
            Texte(QStringLiteral("?"));
            Texte(QStringLiteral("?"));
        }
        Texte(Entier(total), true);
        ++rangees;
    }
    // The rulers' kinds end with the column totals (the columns that counted nothing stay empty),
    // and so does every table of point rows under start codes 179 and 191.
    if (ParRegent(k) || CodeDemarrage == 179 || CodeDemarrage == 191) {
        for (int16_t c = 0; c < n; ++c) {
            if (colonnesTotal[size_t(c)] == 0) continue;
            ColonneTableauCourante = int16_t(c + 1);
            Texte(Entier(colonnesTotal[size_t(c)]));
        }
        GestionGrille::FinLigneTableau();
    }
}

}  // namespace

QString TitreStatistique(int16_t genre)
{
    // The strengths file is named by its path; the other kinds as the chart titles name them: the
    // domitude or the house system of the house kinds, the selection, the verification mode.
    if (genre == 22) return QStringLiteral("G\u00E9n\u00E9rer ") + CheminFichierForces();
    return TI::GetLibelleCritereStatistique(genre);
}

// The squared differences are divided by the sum of the counts, not by the number of classes.
// Counts 1 and 3 in 2 classes give a mean of 2, squares adding up to 2 and a deviation of sqrt(2 /
// 4), about 0.71. On false both results are 0.
bool MoyenneEcart(const std::vector<double>& comptes, double& moyenne, double& ecart, int classes)
{
    moyenne = ecart = 0;
    // Without a class count from the caller, each entry of `comptes` is one class.
    if (classes <= 0) classes = int(comptes.size());
    if (classes <= 0) return false;
    double total = 0;
    for (const double c : comptes) total += c;
    if (total == 0) return false;
    // The mean is held in single precision, like the counts it comes from.
    moyenne = double(float(total / double(classes)));
    double s = 0;
    for (const double c : comptes) s += (c - moyenne) * (c - moyenne);
    ecart = std::sqrt(s / total);
    return true;
}

bool EcrireTableStatistique(int16_t k, int16_t colonnes, const std::vector<float>& v)
{
    // Four columns are not classes: the row label, mean, deviation and total. A width of 16 leaves
    // n = 12.
    const int16_t n = static_cast<int16_t>(colonnes - 4);
    const bool pointsParLigne = k <= 4 || k == 6 || k == 7 || Matrice(k) || k == 16 || ParRegent(k);
    const bool blocs = k == 5 || k == 8 || k == 9;
    // Unsupported kinds are refused before a table is opened, so the caller gets false and no
    // output.
    if (!pointsParLigne && !blocs && k != 20 && k != 21) return false;
    if (n < 0) return false;
    GestionGrille::InitColonnesTableau(blocs ? 31 : colonnes, 1, 0);
    GestionGrille::OuvrirTableau(TitreStatistique(k));
    if (blocs) {
        // 360 counts in 12 blocks of 30, each block being a row of numbers 1 to 30 above a row of
        // counts. Block 2 is headed [60] and reads elements 60 to 89.
        for (int b = 0; b < 12; ++b) {
            Texte(u'[' + QString::number(30 * b) + u']');
            for (int i = 1; i <= 30; ++i) Texte(QString::number(i), i == 30);
            Texte(QString());
            for (int i = 0; i < 30; ++i) Texte(Entier(Vb::ArrondiBanquier(Compte(v, 30 * b + i))), i == 29);
        }
    } else if (k == 20 || k == 21) {
        EntetePoints(k, n);
        Texte(QStringLiteral(".."));
        double somme = 0;
        for (int i = 0; i < 12; ++i) {
            const double c = Vb::ArrondiBanquier(Compte(v, i));
            somme += c;
            Texte(Entier(c));
        }
        Texte(Entier(somme), true);
        Texte(QStringLiteral("%"));
        // Without counts there is no share to give: "?" in place of a division by zero.
        for (int i = 0; i < 12; ++i)
            Texte(somme > 0 ? Entier(Vb::ArrondiBanquier(Compte(v, i)) / somme * 100.0) : QStringLiteral("?"));
        Texte(QStringLiteral(" "), true);
    } else {
        EntetePoints(k, n);
        LignesPoints(k, n, v);
    }
    GestionGrille::TerminerTableau();
    return true;
}

// A line starting with « is a condition: its label is the line just before it, and the number
// ending it is the index of its counter in `v`. A line starting with - or = closes a group with
// the subtotal so far, so counts of 12 and 15 give 27, and the next group starts from 0.
void EcrireTableQuestionnaire(const QStringList& lignes, const std::vector<float>& v)
{
    GestionGrille::InitColonnesTableau(2, 1, 0);
    GestionGrille::OuvrirTableau(FichierSelectionStat);
    double sousTotal = 0;
    QString precedente;
    for (QString ligne : lignes) {
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        if (ligne.startsWith(u'\u00AB')) {
            Texte(precedente);
            const int16_t n = SC2::NombreFinal(ligne);
            // A condition without a usable counter keeps its label, gets no count and leaves the
            // subtotal unchanged.
            if (n < 0 || size_t(n) >= v.size()) {
                GestionGrille::FinLigneTableau();
            } else {
                const double c = Vb::ArrondiBanquier(v[size_t(n)]);
                sousTotal += c;
                Texte(Entier(c), true);
            }
        } else if (ligne.startsWith(u'-') || ligne.startsWith(u'=')) {
            Texte(ligne, true);
            Texte(Entier(sousTotal), true);
            sousTotal = 0;
        }
        // Updated for every kind of line, since whatever precedes a condition becomes its label.
        precedente = ligne;
    }
    GestionGrille::TerminerTableau();
}

// Each chart is a record of 40 bytes, ten 4-byte floats, one per point. The deviation needs the
// final mean, hence two passes over the scores.
ResumeForces ResumerForces(const QByteArray& octets, int32_t cartes)
{
    ResumeForces r;
    // Only complete records are read, whatever number the caller gives: 95 bytes hold at most 2
    // charts.
    r.cartes = std::clamp<int32_t>(cartes, 0, int32_t(octets.size() / 40));
    const auto score = [&octets](int32_t k, int p) {
        quint32 bits = 0;
        // The bytes are assembled lowest first, so the result does not depend on the machine's
        // byte order. Chart 1, point 2 starts at byte 48.
        for (int b = 0; b < 4; ++b) bits |= quint32(uchar(octets[qsizetype(k) * 40 + p * 4 + b])) << (8 * b);
        float f = 0;
        std::memcpy(&f, &bits, 4);
        return double(f);
    };
    // Missing or non-finite scores are left out of the sums and of the divisor, so the points may
    // have different numbers of scores.
    const auto note = [](double v) { return std::isfinite(v) && v != kSansValeur; };
    for (int32_t k = 0; k < r.cartes; ++k)
        for (int p = 0; p < 10; ++p)
            if (const double v = score(k, p); note(v)) {
                r.total[size_t(p)] += v;
                ++r.notees[size_t(p)];
            }
    for (size_t p = 0; p < 10; ++p)
        if (r.notees[p] > 0) r.moyenne[p] = r.total[p] / r.notees[p];
    for (int32_t k = 0; k < r.cartes; ++k)
        for (int p = 0; p < 10; ++p)
            if (const double v = score(k, p); note(v))
                r.ecart[size_t(p)] += (v - r.moyenne[size_t(p)]) * (v - r.moyenne[size_t(p)]);
    // Here the divisor is the number of scores: 2 and 4 give a mean of 3 and a deviation of 1. A
    // point without scores gets 0.
    for (size_t p = 0; p < 10; ++p) r.ecart[p] = r.notees[p] > 0 ? std::sqrt(r.ecart[p] / r.notees[p]) : 0.0;
    return r;
}

QStringList LignesResumeForces(const ResumeForces& r)
{
    QStringList lignes;
    const std::pair<int32_t, const std::array<double, 10>*> parties[] = {
        {1728, &r.total}, {1816, &r.moyenne}, {1817, &r.ecart}};
    for (const auto& [texte, valeurs] : parties) {
        // The caption is followed by two tabs, its own and the one before the first value, which
        // leaves an empty field between them.
        QString l = u'\t' + Ressources::Texte(texte) + u'\t';
        for (const double v : *valeurs) l += u'\t' + Vb::Format(v, QStringLiteral("#0.0"));
        lignes << l;
    }
    return lignes;
}

// Lays the summary out with one row per point, whereas LignesResumeForces puts the points side by
// side; the first heading cell holds the number of charts.
void EcrireTableForces(const ResumeForces& r)
{
    GestionGrille::InitColonnesTableau(4, 1, 0);
    GestionGrille::OuvrirTableau(TitreStatistique(22));
    Texte(QString::number(r.cartes));
    Texte(Ressources::Texte(1728));
    Texte(Ressources::Texte(1816));
    Texte(Ressources::Texte(1817), true);
    for (int16_t p = 0; p < 10; ++p) {
        Texte(GestionOptions::NomPoint(p));
        Texte(Vb::Format(r.total[size_t(p)], QStringLiteral("#0.0")));
        Texte(Vb::Format(r.moyenne[size_t(p)], QStringLiteral("#0.0")));
        Texte(Vb::Format(r.ecart[size_t(p)], QStringLiteral("#0.0")), true);
    }
    GestionGrille::TerminerTableau();
}

}  // namespace GENSTT
