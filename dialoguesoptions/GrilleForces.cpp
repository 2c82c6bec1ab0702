/*
 * Turns one weight table into a grid of texts and reads the edited grid back into the weights.
 * Remplir and Relire share one layout, so a change of rows, columns or offsets in one must be made
 * in the other. The functions that add, delete, reset or choose work on the weights and never
 * touch a grid, so a grid filled earlier must be filled again to show their result.
 */
#include "dialoguesoptions/GrilleForces.h"

#include "core/FC.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/GestionCouleurs.h"
#include "options/GestionOptionsNoms.h"
#include "options/Orbes.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QRegularExpression>
#include <algorithm>

namespace GrilleForces {

namespace {

using Ressources::Texte;

constexpr std::array<int16_t, 18> kCodesMaitrise{20, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 26, 27, 28, 29};
constexpr std::array<int16_t, 4> kAngles{20, 21, 22, 19};   // Ascendant, IC, Descendant, MC

QString Abrev(int16_t point)
{
    // The abbreviations start at point -13: point -12 reads index 1 and point 0 index 13. A point
    // outside the array gives an empty string.
    const int i = point + 13;
    return i >= 0 && i < int(AbrevsPoints.size()) ? AbrevsPoints[size_t(i)].trimmed() : QString();
}

// The point of strengths column k (1..17), -1 when none.
int16_t Point(int k)
{
    const int16_t p = FORCES::PointDeColonneForce(int16_t(k));
    return p >= 0 && p <= 46 ? p : int16_t(-1);
}

}  // namespace

int32_t TexteTable(int t)
{
    static const int32_t kTextes[6] = {2311, 2304, 4161, 4162, 4163, 4164};
    return t >= 0 && t < 6 ? kTextes[t] : 0;
}

Grille Remplir(const FORCES::PoidsForcesU& p, int t)
{
    Grille g;
    g.table = t;
    switch (t) {
    case 0: case 1: g.lignes = 18; g.colonnes = 13; break;
    case 2: g.lignes = 2; g.colonnes = 19; break;
    case 3: g.lignes = 2; g.colonnes = 34; break;
    case 4: g.lignes = 2; g.colonnes = 9; break;
    default: g.lignes = 101; g.colonnes = 4; break;
    }
    // Cells start empty. A row skipped below keeps an empty label, which CelluleSaisissable takes
    // as closed to typing.
    g.cellules.assign(size_t(g.lignes), std::vector<QString>(size_t(g.colonnes)));
    auto& c = g.cellules;
    if (t <= 1) {
        // The signs sit at points -12 to -1 of the abbreviations, so s = 0 reads point -12; houses
        // get the Roman numerals of 1 to 12.
        for (int s = 0; s < 12; ++s)
            c[0][size_t(s + 1)] =
                (t == 0 ? Abrev(int16_t(s - 12)) : GestionOptions::ChiffreRomain(int16_t(s + 1))) + u' ';
        for (int k = 1; k <= 17; ++k) {
            const int16_t point = Point(k);
            if (point < 0) continue;   // no point: the row stays empty
            c[size_t(k)][0] = Abrev(point);
            for (int s = 0; s < 12; ++s)
                c[size_t(k)][size_t(s + 1)] = QString::number(p.signesMaisons[size_t(k - 1)][size_t(s)][size_t(t)]);
        }
    } else if (t <= 4) {
        // Tables 2, 3 and 4 share one array of weight rows, at index t - 2.
        const auto& ligne = p.lignes[size_t(t - 2)];
        for (int i = 0; i < g.colonnes - 1; ++i) {
            QString entete;
            // Table 4 has two columns for each angle: i = 0 and 1 both take kAngles[0], i = 6 and
            // 7 take kAngles[3], and the parity of i picks the second text.
            if (t == 2) entete = Abrev(kCodesMaitrise[size_t(i)]);
            else if (t == 3) {
                const auto& ordre = GestionCouleurs::OrdreAspects();
                if (size_t(i) < ordre.size()) {
                    int16_t flags = 5;
                    // This global is set before the text is asked for and is left on the last
                    // aspect of the order.
                    AspectCourant = ordre[size_t(i)];
                    entete = GestionOptions::TexteAspect(flags).Texte;
                    // Parentheses mark an aspect whose orb is 0. Columns beyond the aspect order
                    // get "..." instead, which is not blank, so their cells stay open to typing.
                    if (GestionOptions::GetOrbeAspect(ordre[size_t(i)]) == 0) entete = u'(' + entete + u')';
                } else entete = QStringLiteral("...");
            } else entete = Abrev(kAngles[size_t(i / 2)]) + u' ' + Texte(i % 2 == 0 ? 2054 : 1682);
            c[0][size_t(i + 1)] = entete + u' ';
            c[1][size_t(i + 1)] = QString::number(ligne[size_t(i)]);
        }
    } else {
        c[0][1] = Texte(4169);
        c[0][2] = Texte(4170);
        c[0][3] = Texte(4028);
        for (int r = 0; r < 100; ++r) {
            c[size_t(r + 1)][0] = Texte(4195).replace(QStringLiteral("|1"), QString::number(r + 1)) + u' ';
            // Fields 2 to 4 are displayed. Fields 0 and 1 hold the codes behind the two chosen
            // texts and have no cell.
            for (int k = 0; k < 3; ++k) c[size_t(r + 1)][size_t(k + 1)] = p.criteres[size_t(r)][size_t(k + 2)];
        }
    }
    return g;
}

int16_t ValeurSaisie(const QString& texte)
{
    // Only the leading whole number counts: "12abc" gives 12, "3.7" gives 3 and "abc" gives 0.
    static const QRegularExpression nombre(QStringLiteral("^\\s*[-+]?\\d+"));
    const QRegularExpressionMatch m = nombre.match(texte);
    if (!m.hasMatch()) return 0;
    return int16_t(std::clamp(m.captured(0).trimmed().toLongLong(), -16999LL, 16999LL));
}

int16_t BonusArrondi(const QString& texte)
{
    // Clamping before the rounding keeps the result within 16 bits. A box holding "2.5" gives 2,
    // "3.5" gives 4.
    const double v = std::clamp(FC::ValPoint(texte.trimmed()), -16999.0, 16999.0);
    return Vb::CInt(v);
}

void Relire(const Grille& g, FORCES::PoidsForcesU& p)
{
    const int t = g.table;
    if (t <= 1) {
        for (int k = 1; k <= 17 && k < g.lignes; ++k) {
            // Remplir left this row empty; reading it would overwrite the stored weights with 0.
            if (Point(k) < 0) continue;
            for (int s = 0; s < 12; ++s)
                p.signesMaisons[size_t(k - 1)][size_t(s)][size_t(t)] = ValeurSaisie(g.Cellule(k, s + 1));
        }
    } else if (t <= 4) {
        // The widest of these tables has 34 columns, one of them the label, hence at most 33
        // weights.
        for (int i = 0; i < g.colonnes - 1 && i < 33; ++i)
            p.lignes[size_t(t - 2)][size_t(i)] = ValeurSaisie(g.Cellule(1, i + 1));
    } else {
        // The codes in fields 0 and 1 are left alone, so they stay paired with the texts written
        // back here.
        for (int r = 0; r < 100 && r + 1 < g.lignes; ++r)
            for (int k = 0; k < 3; ++k) p.criteres[size_t(r)][size_t(k + 2)] = g.Cellule(r + 1, k + 1);
    }
}

bool CelluleSaisissable(const Grille& g, int l, int c)
{
    // Cellule does not check its indices, so the bounds must be tested before the headings are
    // read.
    if (l < 1 || c < 1 || l >= g.lignes || c >= g.colonnes) return false;
    if (g.Cellule(0, c).trimmed().isEmpty() || (g.table <= 1 && g.Cellule(l, 0).isEmpty())) return false;
    return g.table != 5 || c == 3;
}

int Ajouter(FORCES::PoidsForcesU& p, int dignite, int16_t bonus)
{
    if (dignite < 0 || dignite > 3) return 0;
    int n = 0;
    for (int16_t s = 0; s < 12; ++s) {
        // The middle of the sign in degrees, clear of both borders: s = 2 gives 75.
        const double m = s * 30.0 + 15.0;
        I8::Paire r;
        switch (dignite) {
        case 0: r = I8::MaitresDuSigne(27, s, m); break;
        case 1: r = I8::MaitresExaltation(29, m); break;
        case 2: r = I8::MaitresDuSigne(0, s, m); break;
        default: r = I8::MaitresExaltation(5, m); break;
        }
        for (int16_t maitre : {r.premier, r.second}) {
            if (maitre < 0) continue;
            // IndexPointForce counts from 1, the weight array from 0. A sign with two rulers that
            // have columns adds two to n.
            const int colonne = FORCES::IndexPointForce(maitre) - 1;
            if (colonne < 0 || colonne > 16) continue;   // no column of the sign table (point 47)
            p.signesMaisons[size_t(colonne)][size_t(s)][0] =
                int16_t(p.signesMaisons[size_t(colonne)][size_t(s)][0] + bonus);
            ++n;
        }
    }
    return n;
}

bool SupprimerCritere(FORCES::PoidsForcesU& p, int ligne)
{
    if (ligne < 1 || ligne > 100) return false;
    // Deleting row 3 copies criterion 4 into place 3, and so on up to the end. For row 100 the
    // loop does nothing and only the last criterion is emptied.
    for (int r = ligne - 1; r < 99; ++r) p.criteres[size_t(r)] = p.criteres[size_t(r + 1)];
    p.criteres[99] = {};
    return true;
}

void Initialiser(FORCES::PoidsForcesU& p, int t, int e)
{
    if (t == 5 && e == 0) {
        for (auto& c : p.criteres) c = {};
        return;
    }
    // Tables 2 to 4 have no entry here, nor has table 5 beyond entry 0; their weights stay as they
    // are.
    if (t > 1) return;
    if (e == 0) {
        for (int k = 1; k <= 17; ++k)
            if (Point(k) >= 0)
                for (int s = 0; s < 12; ++s) p.signesMaisons[size_t(k - 1)][size_t(s)][size_t(t)] = 0;
    } else if (e == 1) {
        for (int16_t planete = 0; planete < 10; ++planete) {
            QString signes, maisons;
            FORCES::ScoreDignite(planete, signes, maisons);
            const QString& texte = t == 0 ? signes : maisons;
            const int k = FORCES::IndexPointForce(planete);
            // The scores come as one text with two characters per sign or house: s = 3 reads
            // characters 6 and 7. Blanks give 0, and a text that ends early leaves the remaining
            // weights unchanged.
            for (int s = 0; s < 12 && 2 * s + 2 <= texte.size(); ++s)
                p.signesMaisons[size_t(k - 1)][size_t(s)][size_t(t)] = int16_t(texte.mid(2 * s, 2).trimmed().toInt());
        }
    }
}

bool ChoisirCelluleCritere(FORCES::PoidsForcesU& p, int ligne, int colonne, const QString& invite)
{
    if (ligne < 1 || ligne > static_cast<int>(p.criteres.size()) || (colonne != 1 && colonne != 2)) return false;
    auto& critere = p.criteres[size_t(ligne - 1)];
    // The services write into these locals, so a cancelled dialog cannot leave a criterion half
    // changed.
    QString code, texte;
    if (colonne == 1) {
        if (!ServicesStatistiquesGrille.ChoisirCondition ||
            !ServicesStatistiquesGrille.ChoisirCondition(invite, code, texte))
            return false;
        // The code and its description are replaced together; the description in field 2 is what
        // grid column 1 shows.
        critere[0] = code.trimmed();
        critere[2] = texte.trimmed();
    } else {
        if (!ServicesStatistiquesGrille.ChoisirBeneficiaire ||
            !ServicesStatistiquesGrille.ChoisirBeneficiaire(invite, code, texte))
            return false;
        critere[1] = code.trimmed();
        critere[3] = texte.trimmed();
    }
    return true;
}

}  // namespace GrilleForces
