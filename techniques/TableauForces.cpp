// The strengths table (command 70): the points of the chart by decreasing strength, each with a
// bar and its score, and beside them the distribution of the chart over the modalities, the
// elements and the dignities. Under the grid option (OptInt(51) = 1) the criteria come first and
// the list follows them, without bars or distribution; a method without a criteria table of its
// own writes its rows below the table's heading, and the list and the distribution follow them.

#include "techniques/Forces.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/ForcesUtilisateur.h"
#include "techniques/ReglesTraditionnelles.h"
#include "techniques/TableIndienne.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace FORCES {

using HI::CelluleNomPoint;
using Vb::ArrondiBanquier;
using Vb::CStr;
using Vb::Format;

namespace {

TypCelluleTableau Texte(const QString& texte, int32_t couleur = -1)
{
    TypCelluleTableau c = GestionGrille::FaireCellule(texte);
    if (couleur >= 0) c.Couleur = couleur;
    return c;
}

// The distribution of the counted points: totals 0-6 (cardinal, fixed, mutable, fire, earth, air,
// water) and the points of each criterion 0-10 (7-10: domicile, exaltation, exile, fall).
struct Repartition {
    std::array<int, 7> totaux{};
    std::array<std::vector<int16_t>, 11> points;
    float maxForce = 0, minForce = 0;
    int maxTotal = 1;
};

// Method 3 counts the points by fixed weights: the lights 4, Mercury, Venus and Mars 2, the MC 3,
// the Ascendant and the ruler of its sign 5, every other point 1.
int PoidsFixe(int16_t p, int16_t maitreAscendant)
{
    if (p == maitreAscendant || p == 20) return 5;
    if (p == 0 || p == 1) return 4;
    if (p >= 2 && p <= 4) return 2;
    if (p == 19) return 3;
    return 1;
}

Repartition RepartirCriteres(int16_t s, int16_t methode)
{
    Repartition r;
    const int16_t maitreAscendant =
        methode == 3 ? I8::MaitreDuSigne(I8::SigneDeLongitude(LongitudePoint[size_t(s)][20])) : int16_t(-1);
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(false, s, p, 1)) continue;
        const bool anglesComptes =
            methode == 3 || methode == 11 || methode == 12 || (methode == 15 && CodeDemarrage == 105);
        const bool compte = p <= 9 || ((p == 19 || p == 20) && anglesComptes);
        const double l = FC::Normaliser360(LongitudePoint[size_t(s)][size_t(p)] / FC::Degre);
        if (compte) {
            const float f = ForcesPlanetes[size_t(s)][size_t(p)];
            const float score = f == kSansForce ? 0.0f : f;
            const int poids = methode == 3 ? PoidsFixe(p, maitreAscendant) : int(ArrondiBanquier(score));
            const int modalite = std::clamp(int(std::fmod(l, 90.0) / 30.0), 0, 2);
            const int element = 3 + std::clamp(int(std::fmod(l, 120.0) / 30.0), 0, 3);
            for (int c : {modalite, element}) {
                r.points[size_t(c)].push_back(p);
                r.totaux[size_t(c)] += poids;
            }
            r.maxForce = std::max(r.maxForce, score);
            r.minForce = std::min(r.minForce, score);
        }
        for (int16_t c = 7; c <= 10; ++c)
            if (I8::TesterDignite(int16_t(c - 5), p, LongitudePoint[size_t(s)][size_t(p)]))
                r.points[size_t(c)].push_back(p);
    }
    r.maxTotal = std::max(1, *std::max_element(r.totaux.begin(), r.totaux.end()));
    return r;
}

// A bar of Int(longueur + 0.5) characters, 0 to 40: "=" in a window without symbol font, else the
// bar glyph of the symbol font in use (character 198 of the second font, symbol 331 of the first).
// The report is written out when it closes, and the window then takes glyphs from option 18.
TypCelluleTableau Barre(double longueur, int32_t couleur = -1)
{
    const int n = std::clamp(int(std::floor(longueur + 0.5)), 0, 40);
    const bool glyphes = AvecFonteSymboles || OptInt[18] == 1;
    QChar caractere = u'=';
    if (glyphes)
        caractere = FonteSymbolesA ? QChar(198) : QChar(char16_t(GestionFontes::CaractereSymbole(false, 331)));
    TypCelluleTableau c = Texte(QString(n, caractere), couleur);
    c.Symbole = glyphes;
    return c;
}

// The score as the list shows it, with its share of the total.
QString TexteScore(int16_t methode, int16_t point, float score, double total)
{
    // A Single as the program writes it by default: seven significant digits.
    QString t = methode == 21 || score == std::floor(score) ? QString::number(double(score), 'g', 7)
                                                           : Format(score, QStringLiteral("#0.0"));
    if (methode == 6) {
        const double maximum = point == 1 ? 360 : point == 2 ? 420 : point == 3 ? 330 : point == 5 ? 390 : 300;
        t += QStringLiteral(" (%") + Format(double(score) / maximum * 100, QStringLiteral("#00")) + QLatin1Char(')');
    } else if (methode != 8 && total != 0) {
        t += QStringLiteral(" (") + Format(double(score) / total * 100, QStringLiteral("#00")) + QStringLiteral("%)");
    }
    return t;
}

// Method 17's score: "Fort" or "Faible" as the children's portrait rates the planet among the
// points considered (Sun to the last one) by its raw score, then the score shown (rescaled under a
// negative OptInt(33)) rounded to a whole number in brackets.
QString TexteVerdict(const QString& classement, int16_t point, float score, float montre, double total,
                     float plusForte, int16_t dernier)
{
    const auto& verdict = ServicesRequetesForces.VarianteParForce;
    const int16_t v = verdict ? verdict(classement, float(total), int16_t(dernier + 1), plusForte, point, score) : 0;
    const QString mot = v > 0 ? Ressources::Texte(5006) : v < 0 ? Ressources::Texte(5007) : QString();
    return mot + QStringLiteral(" (") + CStr(ArrondiBanquier(montre)).trimmed() + QLatin1Char(')');
}

// The score shown in the list: under a negative OptInt(33), its share of the total, per hundred
// (-3), per ten (-2) or per thousand (any other negative value); the bar keeps the raw score.
float ScoreMontre(float score, double total)
{
    const int16_t echelle = OptInt[33];
    if (echelle >= 0 || total == 0 || score == kSansForce) return score;
    const double facteur = echelle == -3 ? 100.0 : echelle == -2 ? 10.0 : 1000.0;
    return float(double(score) / total * facteur);
}

int32_t CouleurCritere(int16_t c)
{
    static constexpr int16_t kCouleurs[11] = {181, 182, 183, 181, 182, 183, 184, 265, 266, 267, 268};
    return OptCouleur[size_t(kCouleurs[c])];
}

}  // namespace

void TableauForces()
{
    // The first cell is the table's own heading, not the day or night title.
    Ancien::CadreRapport cadre(true, 20, true, true);
    const int16_t s = cadre.Slot();
    const Restaurer<int16_t> slot(SlotCourant);
    SlotCourant = s;
    const int16_t methode = OptInt[38];
    const bool grille = GrilleForcesDemandee();
    // Under the grid option a method without a criteria table of its own still writes the rows it
    // has: below the table's heading, the table's list and distribution following them.
    const bool criteres = !grille && CriteresForcesEcrits();
    if (!grille) {
        Ancien::LigneTableau = Ancien::LigneBaseTableau;
        Ancien::ColonneTableau = 0;
        Ancien::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(1681), OptCouleur[246]), true);
    }
    // The first row of the list (the row after it) and of the distribution.
    int16_t base = Ancien::LigneBaseTableau;
    {
        const Restaurer<int16_t> bloc(Ancien::LigneBaseTableau);
        if (criteres) Ancien::LigneBaseTableau = Ancien::LigneTableau;
        CalculerForces();
    }
    if (criteres) base = std::max(Ancien::LigneTableau, int16_t(Ancien::BlocRapport().size()));
    const Repartition r = RepartirCriteres(s, methode);

    // The points by decreasing strength.
    int16_t ligne = 0;
    if (methode != 11 && methode != 12) {
        const int16_t dernier = methode == 6 || methode == 8 || methode == 14 || methode == 19 || methode == 20 ? 6
                                : methode == 15 || methode == 18                                             ? 46
                                                                                                             : 9;
        double total = 0;
        for (int16_t p = 0; p <= dernier; ++p) {
            const float f = ForcesPlanetes[size_t(s)][size_t(p)];
            if (f != kSansForce) total += std::fabs(f);
        }
        if (!grille) {
            Ancien::LigneTableau = int16_t(base + 1);
            Ancien::ColonneTableau = 0;
        }
        QString ordre = ClasserPlanetesForces(1, dernier);
        // Method 17 rates each planet against the ranking of the ten planets' digits.
        const QString classement = methode == 17 ? ClasserPlanetesForces(0, 9) : QString();
        if (methode == 23 && grille) {
            Ancien::FinLigne();
            ordre = ordre.left(9);
        }
        for (qsizetype i = 0; i + 3 <= ordre.size(); i += 3) {
            const int16_t p = int16_t(ordre.mid(i, 2).toInt());
            const float f = ForcesPlanetes[size_t(s)][size_t(p)];
            const TypCelluleTableau nom = CelluleNomPoint(p);
            Ancien::AjouterCellule(nom);
            if (grille)
                ++Ancien::ColonneTableau;
            else
                Ancien::AjouterCellule(Barre(f < 0 ? 0 : double(f) * 40 / (r.maxForce + 2), nom.Couleur));
            const float montre = ScoreMontre(f, total);
            Ancien::AjouterCellule(Texte(methode == 17
                                             ? TexteVerdict(classement, p, f, montre, total, r.maxForce, dernier)
                                             : TexteScore(methode, p, montre, total)),
                                   true);
        }
        Ancien::FinLigne();
        // Start code 110 with method 2: the sums of six groups of three planets.
        if (CodeDemarrage == 110 && methode == 2) {
            struct Groupe {
                QChar lettre;
                int16_t points[3];
            };
            static const Groupe kGroupes[6] = {{u'R', {0, 2, 3}}, {u'E', {4, 5, 6}}, {u'T', {7, 8, 9}},
                                               {u'r', {0, 5, 7}}, {u'e', {3, 4, 8}}, {u't', {2, 6, 9}}};
            for (int moitie = 0; moitie < 2; ++moitie) {
                QString t;
                for (int g = 3 * moitie; g < 3 * moitie + 3; ++g) {
                    float somme = 0;
                    for (const int16_t p : kGroupes[g].points) {
                        const float f = ForcesPlanetes[size_t(s)][size_t(p)];
                        if (f != kSansForce) somme += f;
                    }
                    t += QStringLiteral("   ") + kGroupes[g].lettre + QStringLiteral(" =") +
                         (QStringLiteral("  ") + CStr(somme).trimmed()).right(4);
                }
                ++Ancien::ColonneTableau;
                Ancien::AjouterCellule(Texte(t), true);
            }
        }
        ligne = int16_t(Ancien::LigneTableau - base);
    }

    // The distribution, from column 3.
    if (methode == 13 || methode == 14 || grille) return;
    std::array<int, 7> restants = r.totaux;
    int16_t rang = 0;
    const auto rangee = [&](int16_t colonne) {
        Ancien::LigneTableau = int16_t(base + rang++);
        Ancien::ColonneTableau = colonne;
    };
    // Method 3: the masculine (fire and air) and feminine (earth and water) signs first.
    if (methode == 3) {
        const int masculin = r.totaux[3] + r.totaux[5], feminin = r.totaux[4] + r.totaux[6];
        const int plusGrand = std::max(masculin, feminin);
        for (const auto& [critere, total] : {std::pair{int16_t(11), masculin}, std::pair{int16_t(12), feminin}}) {
            rangee(3);
            Ancien::AjouterCellule(Texte(GestionOptions::NomCritere(critere)));
            Ancien::AjouterCellule(Barre(double(total) * 40 / (plusGrand + 2)));
            Ancien::AjouterCellule(Texte(CStr(total).trimmed()), true);
        }
        ++rang;
    }
    for (int16_t t = methode == 17 ? 7 : 0; t <= 10; ++t) {
        if (t == 3 || t == 7) ++rang;
        rangee(3);
        if (t <= 6 && methode != 11) {
            // The criterion of the group with the largest total left (the lower number on a tie).
            const int debut = t <= 2 ? 0 : 3, fin = t <= 2 ? 2 : 6;
            int c = debut;
            for (int k = debut + 1; k <= fin; ++k)
                if (restants[size_t(k)] > restants[size_t(c)]) c = k;
            const int total = restants[size_t(c)];
            restants[size_t(c)] = -9999;
            Ancien::AjouterCellule(Texte(GestionOptions::NomCritere(int16_t(c)), CouleurCritere(int16_t(c))));
            Ancien::AjouterCellule(Barre(double(total) * 40 / r.maxTotal, CouleurCritere(int16_t(c))));
            Ancien::AjouterCellule(Texte(CStr(total).trimmed()), true);
        } else {
            QString noms;
            for (int16_t p : r.points[size_t(t)]) noms += QStringLiteral("  ") + CelluleNomPoint(p).Texte;
            Ancien::AjouterCellule(Texte(GestionOptions::NomCritere(t), CouleurCritere(t)));
            Ancien::AjouterCellule(Texte(noms));
            Ancien::AjouterCellule(Texte(QString::number(r.points[size_t(t)].size())), true);
        }
    }
    Ancien::LigneTableau = int16_t(base + std::max<int16_t>(ligne, rang));
    Ancien::ColonneTableau = 0;
}

}  // namespace FORCES
