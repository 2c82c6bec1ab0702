/*
 * Builds a table with one row per planet or point and one column per code in CodesColonnesTableau:
 * names, rulers, houses, lunar mansions and strength scores. Produire fixes the command and the
 * columns, then hands Ecrire to the titled output. Ecrire makes a first pass over the columns,
 * which writes the headings and gathers every score and total, because a row can show its share of
 * a column only once that column's total is known. The rows follow, then a totals row when there
 * are strength columns. ColonneTableauCourante is set before the cells are added, and the chart's
 * own scores in ForcesPlanetes, saved on entry, are put back last.
 */
#include "tables/TableauAstrologieGenerale.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "drawing/Predicats.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "tables/GrillesUtilisateur.h"
#include "tables/ProducteursTableaux.h"
#include "astro/Lunaisons.h"
#include "techniques/DignitesAlmuten.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <vector>

namespace TableauAstrologieGenerale {

namespace {

// Code appended after the user's columns when at least one strength column is present.
constexpr int16_t kCodeMoyenne = 115;
// Outside the planets 0 to 9, only these two points can have a score, and only in columns 99 and
// 100; the score arrays therefore hold 21 entries, 0 to 20.
constexpr int16_t kPointMC = 19, kPointAscendant = 20;

bool EstCodeForce(int16_t code) { return code >= 88 && code <= 104; }

// The points of a name cell: the rulers of a column for the longitude of the row's planet.
std::vector<int16_t> Maitres(int16_t code, double l)
{
    // A negative number means no ruler. The second is dropped when it equals the first, so that
    // one planet ruling in both roles is named once.
    auto paire = [](I8::Paire p) {
        std::vector<int16_t> v;
        if (p.premier >= 0) v.push_back(p.premier);
        if (p.second >= 0 && p.second != p.premier) v.push_back(p.second);
        return v;
    };
    // CelluleNoms calls this again with the same code to test reception, so a code must give the
    // same rule whichever point's longitude is passed. Codes outside 78 to 87 give an empty list.
    switch (code) {
    case 78: return paire(I8::MaitresDuSigne(27, I8::kSansSigne, l));
    case 79: return paire(I8::MaitresExaltation(29, l));
    case 80: return paire(I8::MaitresDuSigne(0, I8::kSansSigne, l));
    case 81: return paire(I8::MaitresExaltation(5, l));
    case 82:
    case 83: {
        // Code 82 passes 0 and code 83 passes 1 to select the decan rule.
        const int16_t m = I8::MaitreDuDecan(l, int16_t(code - 82));
        return m >= 0 ? std::vector<int16_t>{m} : std::vector<int16_t>{};
    }
    case 84: {
        int16_t a = -1, b = -1, c = -1;
        I8::MaitresTriplicite(l, OptInt[112], a, b, c);
        std::vector<int16_t> v;
        // Keeps the order a, b, c and skips the negative ones, so the cell names up to three
        // points.
        for (int16_t m : {a, b, c})
            if (m >= 0) v.push_back(m);
        return v;
    }
    case 85:
    case 86:
    case 87: {
        int32_t debut = 0, fin = 0;
        const int16_t m = I8::MaitreDuTerme(false, l, code, debut, fin);
        return m >= 0 ? std::vector<int16_t>{m} : std::vector<int16_t>{};
    }
    default: return {};
    }
}

// The point is shown in the slot and has a position.
bool Retenu(int16_t s, int16_t p) {
    return FC::PointSelectionne(false, s, p, 1) && LongitudePoint[s][p] != kSansValeur;
}

// A cell of point names, each preceded by two blanks, the whole trimmed. Columns 78 to 81 put the
// row's planet itself in brackets and mark a ruler received by the planet in turn (the ruler's own
// place ruled by the planet under the same rule). Names that do not share one font are written as
// plain text in the row's colour.
TypCelluleTableau CelluleNoms(int16_t code, int16_t planete, const std::vector<int16_t>& points, int32_t couleurLigne,
                              int16_t slot)
{
    // The names are collected first and joined later, because the font of the cell can be settled
    // only when all of them are known.
    std::vector<TypTexteCouleur> noms;
    bool melange = false;
    for (const int16_t p : points) {
        TypTexteCouleur n = GestionOptions::NomPointCouleur(0, p, -1);
        if (!noms.empty() && n.Symbole != noms.front().Symbole) melange = true;
        if (code >= 78 && code <= 81) {
            // The label helpers take no cell and work on the shared CelluleTableau, so it is
            // cleared and loaded with this name, and the changed text is read back afterwards.
            CelluleTableau = TypCelluleTableau{};
            CelluleTableau.prendre(n);
            if (p == planete) {
                MiseEnForme::EncadrerLibelle(QStringLiteral("("));
            } else if (p >= 0 && p < kNombrePoints && LongitudePoint[slot][p] != kSansValeur) {
                // Looks up the rulers at the ruler's own place. If planet 4 has ruler 3 and the
                // rulers for point 3's longitude include 4, the name of 3 gets the mark. The range
                // test above protects the index into LongitudePoint.
                const std::vector<int16_t> retour = Maitres(code, LongitudePoint[slot][p]);
                if (std::find(retour.begin(), retour.end(), planete) != retour.end())
                    MiseEnForme::AjouterMarqueLibelle(2);
            }
            n.Texte = CelluleTableau.Texte;
        }
        noms.push_back(n);
    }
    TypCelluleTableau c;
    c.Couleur = couleurLigne;
    if (melange) {
        // The names are fetched again in form 2 instead of reusing noms, so the brackets and marks
        // added above are not carried over.
        for (const int16_t p : points) c.Texte += QStringLiteral("  ") + GestionOptions::NomPointCouleur(0, p, 2).Texte;
        c.Texte = c.Texte.trimmed();
        c.Symbole = false;
        return c;
    }
    for (const TypTexteCouleur& n : noms) c.Texte += QStringLiteral("  ") + n.Texte;
    c.Texte = c.Texte.trimmed();
    if (!noms.empty()) {
        c.Symbole = noms.front().Symbole;
        // Columns 77 and 78 keep the row's colour; in the others the last name decides the colour
        // of the whole cell.
        if (code != 77 && code != 78) c.Couleur = noms.back().Couleur;
    }
    return c;
}

// The lunar mansion by the Moon's progress since the new moon before the chart (method 75): the
// division of the elongation from the Moon's place at that new moon; the two divisions around the
// full moon are told apart by the Moon's place at the full moon.
struct Syzygies {
    // The slot is not recorded here, so one object must serve a single slot only.
    bool lues = false;
    double nouvelle = 0, pleine = 0;   // the Moon's longitudes there, radians
};
int16_t MaisonLunaireProgres(double l, int16_t s, Syzygies& z)
{
    // The two syzygy searches run at the first request and serve all later rows of the table.
    if (!z.lues) {
        double jour = 0;
        z.nouvelle = NLPROG::GetDateSyzygie(CodeDemarrage == 16 ? 5 : 1, CalendrierSlot[size_t(s)], JourJulienSlot[0],
                                            JourJulienSlot[size_t(s)], jour);
        z.pleine =
            NLPROG::GetDateSyzygie(2, CalendrierSlot[size_t(s)], JourJulienSlot[0], JourJulienSlot[size_t(s)], jour);
        z.lues = true;
    }
    const int16_t e = I8::IndexElongation28(FC::NormaliserDeuxPi(l - z.nouvelle));
    // The index counts from 0 and the mansion from 1, so index 5 gives mansion 6. Indexes 13 and
    // 14 are settled below instead.
    if (e != 13 && e != 14) return int16_t(e + 1);
    // The sign of the distance from the full moon's place decides: at or past it gives 15, before
    // it gives 14, whichever of the two indexes was found.
    return FC::NormaliserPi(l - z.pleine) >= 0 ? int16_t(15) : int16_t(14);
}

}  // namespace

// Starts with an empty cache, so each call repeats both searches; a loop over rows should share
// one Syzygies through the other overload, as Ecrire does.
int16_t MaisonLunaireProgres(double longitude, int16_t slot)
{
    Syzygies z;
    return MaisonLunaireProgres(longitude, slot, z);
}

namespace {

// Gives a whole percentage, with brackets standing for a minus sign: -0.25 becomes (25%). Under
// the default rounding mode halves go to the even number, so 0.125 gives 12%.
QString Pourcent(double part)
{
    const int r = int(std::nearbyint(std::fabs(part) * 100));
    const QString t = QString::number(r) + u'%';
    return part < 0 ? u'(' + t + u')' : t;
}

}  // namespace

// Shows a raw score when the table has a single strength column, and a share of the column's total
// when it has several: 3 out of 12 gives 25%. Code 103 stays raw in both cases, and a point
// without a score gives an empty text.
QString TexteForce(int16_t code, float score, double total, int colonnesForces)
{
    if (score == kSansForce) return QString();
    if (colonnesForces <= 1 || code == 103) {
        if (code == 91 || code == 93) return Vb::Format(double(score), QStringLiteral("#00.0"));
        return QString::number(double(score));
    }
    // A column whose scores are all zero has no shares, and dividing by its total must be avoided.
    if (total == 0) return QString();
    return Pourcent(double(score) / total);
}

// Averages the shares over the columns where the planet has a score: 0.30 and 0.10 over two
// columns give 20%. A column with a zero total adds nothing to the sum but still counts.
QString TexteMoyenne(double sommeParts, int compte)
{
    if (compte <= 0) return QString();
    return Pourcent(sommeParts / compte);
}

void Ecrire()
{
    const int16_t s = std::clamp<int16_t>(SlotCourant, 0, 3);
    // A copy, since CodesColonnesTableau is replaced below by a longer list. The loops keep to
    // these n columns, and the average takes index n.
    const std::vector<int16_t> codes = CodesColonnesTableau;
    const size_t n = codes.size();
    auto offert = [](int16_t code) { return GestionOptions::ElementAffichageOffert(code); };
    // The scores of the chart's own method are given back at the end.
    const auto forcesChart = ForcesPlanetes[size_t(s)];

    // Heading row and strength pass.
    std::vector<std::array<float, 21>> scores(n);
    // Sums of absolute scores, so that negative ones do not cancel positive ones: 6 and -2 give 8,
    // hence 75% and (25%).
    std::vector<double> totaux(n, 0);
    std::array<int, 21> comptes{};
    int colonnesForces = 0;
    std::array<QString, 10> almutens;
    const int32_t emphase = OptCouleur[246];
    for (size_t i = 0; i < n; ++i) {
        const int16_t code = codes[i];
        scores[i].fill(kSansForce);
        if (!offert(code)) continue;
        if (EstCodeForce(code)) {
            ++colonnesForces;
            // Must come before the calls to Force, which read the scores of the method chosen
            // here.
            FORCES::ForcesSelonMethode(FORCES::MethodeDeCode(code));
            std::vector<int16_t> points{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
            if (code == 99 || code == 100) points.insert(points.end(), {kPointMC, kPointAscendant});
            for (const int16_t p : points) {
                if (!FC::PointSelectionne(false, s, p, 1)) continue;
                const float v = FORCES::Force(s, p);
                scores[i][size_t(p)] = v;
                if (v == kSansForce) continue;
                totaux[i] += std::fabs(double(v));
                ++comptes[size_t(p)];
            }
        }
        // After the dignities' method (code 101), the houses of which each planet is almuten.
        if (code == 101) {
            // Both globals get their values back when this block ends, before the heading is
            // written.
            const Restaurer<int16_t> mode(ModeAffichage), slot(SlotCourant);
            const Ancien::ResultatDignites r = Ancien::DignitesPlanetes(true, false, true);
            // A house with several almutens is noted under each of them. Column 116 reads these
            // texts in the rows, so it stays blank unless column 101 is also offered.
            for (size_t h = 0; h < 12; ++h)
                for (const int16_t a : r.almutensMaisons[h])
                    if (a >= 0 && a <= 9) almutens[size_t(a)] += GestionOptions::ChiffreRomain(int16_t(h + 1)) + u' ';
        }
        QString legende = ProducteursTableaux::TexteColonne(625, code, 0);
        if (code == 68 && TI::EstModeComparaisonMultiple()) legende = GestionOptions::LibelleNiveau(s);
        ColonneTableauCourante = int16_t(i);
        GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(legende, emphase));
    }
    // The planets' shares of the strength columns.
    std::array<double, 21> parts{};
    if (colonnesForces > 0) {
        for (size_t i = 0; i < n; ++i) {
            // Skips zero totals, which would otherwise be divisors.
            if (!EstCodeForce(codes[i]) || !offert(codes[i]) || totaux[i] == 0) continue;
            for (size_t p = 0; p <= 9; ++p)
                if (scores[i][p] != kSansForce) parts[p] += double(scores[i][p]) / totaux[i];
        }
        std::vector<int16_t> avecMoyenne = codes;
        avecMoyenne.push_back(kCodeMoyenne);
        CodesColonnesTableau = avecMoyenne;
        ColonneTableauCourante = int16_t(n);
        GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(QStringLiteral("Moy.Fo."), emphase));
    }
    GestionGrille::FinLigneTableau();

    // The rows: the planets, or every point under the start codes that ask for them.
    const int16_t dernier =
        OptInt[287] == 1 && (CodeDemarrage == 105 || CodeDemarrage == 140) ? int16_t(46) : int16_t(9);
    const bool maisons = GRM::EstDivisionMaisons(SystemeMaisonsSlot[size_t(s)]);
    Syzygies syzygies;
    // A stop request ends the rows early, but the totals and the restoring of the scores below
    // still run.
    for (int16_t p = 0; p <= dernier && !FlagAbandon; ++p) {
        if (!Retenu(s, p)) continue;
        const double l = LongitudePoint[s][p];
        const int32_t couleur = Voisin::CouleurPoint(p);
        ColonneTableauCourante = 0;
        for (size_t i = 0; i < n; ++i) {
            const int16_t code = codes[i];
            ColonneTableauCourante = int16_t(i);
            TypCelluleTableau c;
            c.Couleur = couleur;
            if (!offert(code)) {
                // An empty cell holds the place of a column that is not offered.
                GestionGrille::AjouterCellule(c);
                continue;
            }
            switch (code) {
            case 68: c = CelluleNoms(code, p, {p}, couleur, s); break;
            case 27: {
                const int16_t m = I8::MaisonDuPoint(s, false, 0, l);
                if (maisons && m >= 1) c.Texte = GestionOptions::ChiffreRomain(m);
                break;
            }
            case 75: c.Texte = QString::number(MaisonLunaireProgres(l, s, syzygies)); break;
            case 76: c.Texte = QString::number(I8::MaisonLunaireEgale(l)); break;
            case 116:
                if (p <= 9) c.Texte = almutens[size_t(p)].trimmed();
                break;
            case 77: {
                // Searches the other way round: every other shown point whose sign ruler under
                // rule 78 is this planet, up to 15 names.
                std::vector<int16_t> disposes;
                for (int16_t q = 0; q < kNombrePoints && disposes.size() < 15; ++q) {
                    if (q == p || !Retenu(s, q)) continue;
                    const std::vector<int16_t> m = Maitres(78, LongitudePoint[s][q]);
                    if (std::find(m.begin(), m.end(), p) != m.end()) disposes.push_back(q);
                }
                c = CelluleNoms(code, p, disposes, couleur, s);
                break;
            }
            default:
                if (code >= 78 && code <= 87) c = CelluleNoms(code, p, Maitres(code, l), couleur, s);
                else if (EstCodeForce(code) && p < 21)
                    c.Texte = TexteForce(code, scores[i][size_t(p)], totaux[i], colonnesForces);
                break;
            }
            GestionGrille::AjouterCellule(c);
        }
        if (colonnesForces > 0) {
            ColonneTableauCourante = int16_t(n);
            TypCelluleTableau c;
            c.Couleur = couleur;
            // Shares were summed for points 0 to 9 only; the two extra points show dots when they
            // have a score.
            if (p <= 9) c.Texte = TexteMoyenne(parts[size_t(p)], comptes[size_t(p)]);
            else if ((p == kPointMC || p == kPointAscendant) && comptes[size_t(p)] > 0) c.Texte = QStringLiteral("...");
            GestionGrille::AjouterCellule(c);
        }
        GestionGrille::FinLigneTableau();
    }

    // The totals row.
    if (colonnesForces > 0) {
        for (size_t i = 0; i < n; ++i) {
            ColonneTableauCourante = int16_t(i);
            const int16_t code = codes[i];
            QString t;
            if (code == 68) t = Ressources::Texte(1728);
            else if (EstCodeForce(code) && offert(code) && totaux[i] != 0)
                t = colonnesForces >= 2 && code != 103 ? QStringLiteral("100%")
                                                       : TexteForce(code, float(totaux[i]), 0, 1);
            GestionGrille::AjouterCelluleTexte(t);
        }
        GestionGrille::FinLigneTableau();
    }
    ForcesPlanetes[size_t(s)] = forcesChart;
}

void Produire()
{
    // Only CommandeCourante is restored on return; CommandeTableau and a changed ModeAffichage
    // keep their new values.
    const Restaurer<int16_t> courante(CommandeCourante);
    CommandeCourante = 625;
    CommandeTableau = 625;
    if (ModeAffichage == 0) ModeAffichage = 1;
    const int16_t grille = GrillesUtilisateur::DefinirColonnesUser(625);
    // The saved columns are read only when the grid has a file name, and before Ecrire copies the
    // column list.
    if (!OptionsVoisins::Fichiers(201 + grille).trimmed().isEmpty()) GrillesUtilisateur::LireColonnesUser(grille);
    TriTableau = -1;
    ProducteursTableaux::EcrireAvecTitre([] { Ecrire(); });
}

}  // namespace TableauAstrologieGenerale
