/*
 * Turns date-search records into three table layouts: events by month, points reached against
 * moving points, and the phases of a two-planet cycle. Each layout sorts its own copy of the
 * records by start date, places cells in a GrilleResultats in whatever order they come up, and
 * then has Sortir write the whole grid through GestionGrille. Placement relies on the sorted
 * order, because month rows, year blocks and ranks within a point's block only move forward. The
 * year and month of a record are read from the globals AnneeDat and MoisDat, so they must be
 * picked up right after the date concerned is formatted and before another one is.
 */
#include "predictive/TableauxResultats.h"

#include "astro/Eclipse.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "predictive/TextesEvenements.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace DAT1 {

namespace {

// Points are numbered 0 to 46; this is the size of the arrays indexed by point, so a code must
// pass EstPoint or Accepte before it is used as an index.
constexpr int kPoints = 47;

// The sort is stable, so records with the same start date keep the order in which the caller gave
// them.
void TrierParDate(std::vector<EnregistrementDate>& r)
{
    std::stable_sort(r.begin(), r.end(),
                     [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
}

// The range is tested before the filter, so a filter is never asked about a code outside 0 to 46.
// An empty filter accepts each code in that range.
bool Accepte(const FiltrePoint& f, int16_t p) { return p >= 0 && p < kPoints && (!f || f(p)); }

bool EstPoint(int16_t p) { return p >= 0 && p < kPoints; }

TypCelluleTableau CelluleNom(int16_t point)
{
    TypCelluleTableau c;
    c.prendre(GestionOptions::NomPointCouleur(0, point, 4));
    return c;
}

TypCelluleTableau CelluleTexte(const QString& texte)
{
    TypCelluleTableau c;
    c.Texte = texte;
    return c;
}

// A date at a precision of MiseEnForme::FormatDate; "..." for the undefined date.
QString TexteDate(int16_t precision, int16_t style, int16_t calendrier, double jour)
{
    if (jour == kDateIndefinie) return QStringLiteral("...");
    return MiseEnForme::FormatDate(precision, style, calendrier, jour);
}

// An end of zero stands for no end, and an end equal to the start for a single instant; neither
// gets a second date in the grid.
bool AUneFin(const EnregistrementDate& e) { return e.date2 != 0 && e.date2 != e.date1; }

// Gives each chosen moving point `largeur` columns from column 1, with its name in the heading row
// `decalage` columns into them; `colonne` takes each point's first column (-1: none). Returns the
// number of columns of the table.
int ColonnesMobiles(GrilleResultats& g, const FiltrePoint& choisi, int largeur, int decalage,
                    std::array<int, kPoints>& colonne)
{
    // Column 0 is kept for the row labels, so the points start at column 1. With points 0 and 3
    // chosen and a width of 2, they get columns 1 and 3 and the result is 5; an offset of 1 puts
    // their names over columns 2 and 4.
    colonne.fill(-1);
    int n = 1;
    for (int16_t p = 0; p < kPoints; ++p) {
        if (!Accepte(choisi, p)) continue;
        colonne[size_t(p)] = n;
        g.Cellule(0, n + decalage) = CelluleNom(p);
        n += largeur;
    }
    return n;
}

}  // namespace

// ---- the grid ------------------------------------------------------------------------------------

TypCelluleTableau& GrilleResultats::Cellule(int ligne, int colonne)
{
    // Rows grow independently, so they may differ in length. The indices must not be negative, and
    // a returned reference lasts only until its own row has to grow.
    if (ligne >= int(m_lignes.size())) m_lignes.resize(size_t(ligne) + 1);
    auto& l = m_lignes[size_t(ligne)];
    if (colonne >= int(l.size())) l.resize(size_t(colonne) + 1);
    return l[size_t(colonne)];
}

// A place outside the grid counts as empty and the grid is not grown, so callers can probe rows
// that do not exist yet. A cell with a colour but no text is empty too.
bool GrilleResultats::Vide(int ligne, int colonne) const
{
    if (ligne < 0 || ligne >= int(m_lignes.size())) return true;
    const auto& l = m_lignes[size_t(ligne)];
    return colonne < 0 || colonne >= int(l.size()) || l[size_t(colonne)].Texte.isEmpty();
}

void GrilleResultats::Ecrire(int ligne, int colonne, const QString& separateur, const TypCelluleTableau& cellule)
{
    TypCelluleTableau& c = Cellule(ligne, colonne);
    // Emptiness is judged by the text alone, so the first cell with text is copied whole, and from
    // then on only text is added.
    if (c.Texte.isEmpty()) c = cellule;
    else c.Texte += separateur + cellule.Texte;
}

void GrilleResultats::Sortir(const QString& titre, int nbColonnes, const std::vector<int16_t>& codes,
                             bool coupee) const
{
    // Column codes, when given, replace the plain initialisation. The codes should then number
    // nbColonnes, as that count decides which cell closes a row.
    if (codes.empty()) GestionGrille::InitColonnesTableau(int16_t(nbColonnes), 0, 0);
    else GestionGrille::DefinirColonnes(codes);
    GestionGrille::OuvrirTableau(titre);
    for (const auto& l : m_lignes) {
        for (int c = 0; c < nbColonnes; ++c) {
            // Short rows are padded up to nbColonnes here, since rows are only as long as their
            // last placed cell.
            const bool vide = c >= int(l.size()) || l[size_t(c)].Texte.isEmpty();
            GestionGrille::AjouterCellule(vide ? GestionGrille::FaireCelluleVide() : l[size_t(c)], c == nbColonnes - 1);
        }
    }
    if (coupee || FlagAbandon) GestionGrille::AjouterCelluleTexte(QStringLiteral("..."), true);
    GestionGrille::TerminerTableau();
}

// ---- one column per moving point -----------------------------------------------------------------

void TableauColonnes(std::vector<EnregistrementDate> r, const OptionsTableaux& o)
{
    TrierParDate(r);
    GrilleResultats g;
    g.Cellule(0, 0) = CelluleTexte(Ressources::Texte(2202));
    std::array<int, kPoints> colonne{};
    // With two columns per point, the name stands over the first, which takes the points reached,
    // and the days go into the second.
    const int nbColonnes = ColonnesMobiles(g, o.mobileChoisi, o.deuxColonnes ? 2 : 1, 0, colonne);
    int ligne = 0;
    int annee = 0, mois = 0;
    bool premier = true;
    // Marks the columns already filled on the current row, by the first column of each point.
    std::vector<bool> utilisees(size_t(nbColonnes), false);
    // The progress after every row, whichever way it ends.
    for (size_t i = 0; i < r.size() && o.suivi.Avant(i, r.size()); o.suivi.Apres(i++)) {
        const EnregistrementDate& e = r[i];
        // Eclipses and the points without a column are not shown.
        if (Eclipse::EstCodeEclipse(e.evenement)) continue;
        const int16_t m = e.Mobile();
        // The range test must come first, because the code is then used as an index into colonne.
        if (!EstPoint(m) || colonne[size_t(m)] < 0) continue;
        const int col = colonne[size_t(m)];
        // Formatting the day comes before the next line because it also leaves the year and month
        // of this date in AnneeDat and MoisDat.
        const QString jour = TexteDate(6, 2, o.calendrier, e.date1);
        const int a = int(AnneeDat), mo = int(MoisDat);
        const bool memeMois = !premier && a == annee && mo == mois;
        int cible = ligne;
        // This case needs a row of the same month to exist already, so the very first event goes
        // through the other branch and opens row 1. The search starts below the heading and ends
        // at the latest just past the last row, where Vide answers true.
        if (memeMois && o.modeCibles == 2 && e.date1 == o.dateReference) {
            // The events already under way at the start go to the first free cell of their point.
            cible = 1;
            while (!g.Vide(cible, col)) ++cible;
            std::fill(utilisees.begin(), utilisees.end(), false);
        } else if (!memeMois || utilisees[size_t(col)]) {
            // For example, point A on 3 and 20 March and point B on 25 March: A opens row 1 with
            // the month label, its second event opens row 2 without one, and B joins row 2,
            // because the marks were cleared and rows never go back.
            ++ligne;
            cible = ligne;
            std::fill(utilisees.begin(), utilisees.end(), false);
            if (premier || !memeMois) g.Cellule(ligne, 0) = CelluleTexte(TexteDate(8, 2, o.calendrier, e.date1));
            annee = a;
            mois = mo;
        }
        premier = false;
        utilisees[size_t(col)] = true;
        // The name of the point reached (with the other points of a stellium) and its value.
        std::array<int16_t, 8> codes = e.cible;
        // The first two codes stay those of the point reached; places 2 to 7 are taken from the
        // moving side of the record.
        for (size_t k = 2; k < 8; ++k) codes[k] = e.mobile[k];
        TypCelluleTableau cellule;
        cellule.prendre(TexteNomEvenement(false, codes));
        // A target outside 0 to 46, such as a sign ingress, keeps the colour of its name and gets
        // no value.
        if (EstPoint(e.Cible())) {
            if (o.nomsCouleurValeur) cellule.Couleur = CouleurValeurEvenement(e);
            const QString valeur = TexteValeurEvenement(e, 2);
            if (!valeur.isEmpty()) cellule.Texte += u' ' + valeur;
        }
        // Name and day are appended with the same separator, so the items of the two cells match
        // in order when a place is shared.
        if (o.deuxColonnes) {
            g.Ecrire(cible, col, QStringLiteral(", "), cellule);
            QString d = jour;
            // A final full stop is dropped so that it does not run into the comma of a following
            // day.
            if (d.endsWith(u'.')) d.chop(1);
            g.Ecrire(cible, col + 1, QStringLiteral(", "), CelluleTexte(d));
        } else {
            cellule.Texte += u' ' + jour;
            g.Ecrire(cible, col, QStringLiteral(", "), cellule);
        }
    }
    g.Sortir(Ressources::Texte(1818), nbColonnes, {}, o.coupee);
}

// ---- points reached against moving points ----------------------------------------------------------

void GrillePointsPoints(std::vector<EnregistrementDate> r, const OptionsTableaux& o)
{
    TrierParDate(r);
    // Counting and placing both use this test. They must agree, since the block heights come from
    // the count and the ranks from the placing.
    const auto retenu = [&o](const EnregistrementDate& e) {
        return Accepte(o.cibleChoisie, e.Cible()) && Accepte(o.mobileChoisi, e.Mobile());
    };
    // The height of a point's block: the most events of one moving point on it.
    std::vector<std::array<int, kPoints>> nombre(kPoints);
    // The first index is the point reached, the second the moving point.
    for (auto& n : nombre) n.fill(0);
    for (const EnregistrementDate& e : r)
        if (retenu(e)) ++nombre[size_t(e.Cible())][size_t(e.Mobile())];
    GrilleResultats g;
    // The corner shows the year of the earliest record, whether or not the filters keep that
    // record.
    if (!r.empty()) GestionDate::GetDat0(2, o.calendrier, r.front().date1);
    g.Cellule(0, 0) = CelluleTexte(QString::number(int(AnneeDat)));
    std::array<int, kPoints> premiere{};
    premiere.fill(-1);
    int ligne = 1;
    for (int16_t d = 0; d < kPoints; ++d) {
        // If one moving point has two events on this point and another has three, the block is
        // three rows high and the next one starts three rows lower. A point without events gets no
        // block.
        const int hauteur = *std::max_element(nombre[size_t(d)].begin(), nombre[size_t(d)].end());
        if (hauteur == 0 || !Accepte(o.cibleChoisie, d)) continue;
        premiere[size_t(d)] = ligne;
        // The name is repeated on each row of the block; the colour lookup further down reads it
        // from column 0 of the event's own row.
        for (int k = 0; k < hauteur; ++k) g.Cellule(ligne + k, 0) = CelluleNom(d);
        ligne += hauteur;
    }
    std::array<int, kPoints> colonne{};
    const int nbColonnes = ColonnesMobiles(g, o.mobileChoisi, 2, 1, colonne);
    std::vector<std::array<int, kPoints>> libre(kPoints);
    // Next free row for each pair of points. It stays -1 for a point without a block, which no
    // kept record can reach.
    for (int16_t d = 0; d < kPoints; ++d) libre[size_t(d)].fill(premiere[size_t(d)]);
    for (size_t i = 0; i < r.size() && o.suivi.Avant(i, r.size()); o.suivi.Apres(i++)) {
        const EnregistrementDate& e = r[i];
        if (!retenu(e)) continue;
        const int16_t t = e.Cible(), m = e.Mobile();
        QString date = TexteDate(7, 1, o.calendrier, e.date1);
        if (AUneFin(e) && o.modeCibles != 1) date += QStringLiteral("..") + TexteDate(7, 2, o.calendrier, e.date2);
        // Events of one pair take successive rows in date order, so each has its own two cells and
        // the separators below do not come into play.
        const int rang = libre[size_t(t)][size_t(m)]++;
        TypCelluleTableau valeur = CelluleTexte(TexteValeurEvenement(e, 6));
        valeur.Couleur = o.couleursCibles ? g.Cellule(rang, 0).Couleur : CouleurValeurEvenement(e);
        g.Ecrire(rang, colonne[size_t(m)], QStringLiteral(" "), valeur);
        g.Ecrire(rang, colonne[size_t(m)] + 1, QStringLiteral(" "), CelluleTexte(date));
    }
    // The two columns of a moving point, its values and their dates, are centred (a date column's
    // code, sorted as dates); the names of the points reached keep the left.
    GestionGrille::InitColonnesTableau(int16_t(nbColonnes), 0, 0);
    std::vector<int16_t> codes(size_t(nbColonnes), int16_t(46));
    codes[0] = 0;
    g.Sortir(Ressources::Texte(1818), nbColonnes, codes, o.coupee);
}

// ---- the cycle of two planets ----------------------------------------------------------------------

std::vector<std::pair<int16_t, double>> PhasesCycle(const OptionsCycle& o)
{
    std::vector<std::pair<int16_t, double>> phases;
    // Items are exactly three characters wide; an incomplete tail is ignored, and an item that is
    // not a positive number is skipped.
    for (qsizetype i = 0; i + 3 <= o.aspects.size(); i += 3) {
        bool ok = false;
        const int code = o.aspects.mid(i, 3).trimmed().toInt(&ok);
        if (!ok || code <= 0) continue;
        const double angle = o.angle ? o.angle(int16_t(code)) : 0;
        phases.emplace_back(int16_t(code), angle);
        // If code 4 has the angle 90, the list gets (4, 90) and (54, 270). Angles 0 and 180 are
        // their own mirror image and would otherwise yield a second column.
        if (angle != 0 && angle != 180 && code != 80) phases.emplace_back(int16_t(code + 50), 360 - angle);
    }
    std::stable_sort(phases.begin(), phases.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return phases;
}

int16_t PhaseEnregistrement(const EnregistrementDate& e, bool ordreInverse)
{
    int16_t code = e.evenement;
    if (code == 1 || code == 7) return code;
    // With position1 at 1.0 and position2 at 0.5 radian the difference is negative, so code 4
    // becomes 54; in the reversed order it stays 4.
    const bool retour = FC::NormaliserPi(e.position2 - e.position1) < 0;
    return retour != ordreInverse ? int16_t(code + 50) : code;
}

void TableauCycle(std::vector<EnregistrementDate> r, const OptionsCycle& o)
{
    TrierParDate(r);
    const auto phases = PhasesCycle(o);
    // Only the pair 0 and 1 in that order is reversed. The flag swaps the names in the heading and
    // the direction test of the phases together, so the two must stay in step.
    const bool inverse = o.planete1 == 0 && o.planete2 == 1;
    const int nbColonnes = int(phases.size()) + 1;
    std::vector<int16_t> codes(size_t(nbColonnes), 30);
    codes[0] = 38;
    GrilleResultats g;
    // The heading: the two planets, then the angle of each phase.
    TypCelluleTableau noms = CelluleNom(inverse ? o.planete2 : o.planete1);
    noms.Texte += u' ' + GestionOptions::NomPointCouleur(0, inverse ? o.planete1 : o.planete2, 4).Texte;
    g.Cellule(0, 0) = noms;
    for (size_t i = 0; i < phases.size(); ++i) {
        const double a = phases[i].second;
        // A whole angle is written as an integer, 90 as "90°"; others go through the angle
        // formatter.
        g.Cellule(0, int(i) + 1) = CelluleTexte(a == std::floor(a) ? QString::number(int(a)) + u'°'
                                                                   : MiseEnForme::FormatAngleSimple(float(a), 34));
    }
    // A block is two rows high for 1, three for 2, and a single row for other values; ligne moves
    // by this height.
    const int hauteur = (o.lignesPositions == 1 || o.lignesPositions == 2) ? o.lignesPositions + 1 : 1;
    int ligne = 1;
    bool bloc = false;
    int anneeBloc = 0;
    for (size_t i = 0; i < r.size() && o.suivi.Avant(i, r.size()); o.suivi.Apres(i++)) {
        const EnregistrementDate& e = r[i];
        const int16_t phase = PhaseEnregistrement(e, inverse);
        const auto trouvee =
            std::find_if(phases.begin(), phases.end(), [phase](const auto& p) { return p.first == phase; });
        // A phase that was not chosen is dropped before its date is formatted, so it cannot open a
        // year block.
        if (trouvee == phases.end()) continue;
        const int col = int(trouvee - phases.begin()) + 1;
        const QString date = o.avecHeure ? MiseEnForme::FormatDateHeure(7, 2, o.calendrier, e.date1)
                                         : MiseEnForme::FormatDate(7, 2, o.calendrier, e.date1);
        // The year and its text are taken here, while the globals still hold the date just
        // formatted.
        const int annee = int(AnneeDat);
        const QString texteAnnee = MiseEnForme::FormatAnnee();
        // A block also ends when the phase already has a date in it: three passes of one phase in
        // a year fill three blocks, each labelled with that year. The first record stays on row 1,
        // as bloc is still false and the row is empty.
        if ((bloc && annee != anneeBloc) || !g.Vide(ligne, col)) ligne += hauteur;
        bloc = true;
        anneeBloc = annee;
        g.Ecrire(ligne, col, QString(), CelluleTexte(date));
        if (hauteur > 1) {
            const TypTexteCouleur p =
                MiseEnForme::FormatPositionPoint(SlotCourant, -1, 0, 2, false, false, e.position2 * 180 / M_PI, -1);
            TypCelluleTableau c;
            c.Texte = p.Texte;
            c.Couleur = p.Couleur;
            g.Ecrire(ligne + 1, col, QString(), c);
        }
        if (g.Vide(ligne, 0)) g.Cellule(ligne, 0) = CelluleTexte(texteAnnee);
    }
    g.Sortir(Ressources::Texte(1818), nbColonnes, codes, o.coupee);
}

}  // namespace DAT1
