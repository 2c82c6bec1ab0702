/*
 * Finds the midpoints of a point list that fall on a centre point in a dial and writes them as
 * table rows. ListerMiPoints sets the global language, command and display mode, opens the table
 * with its header, then pairs up the list items and keeps the pairs within the orb, calling
 * TexteFormule for each row's formula key. Angles stay in radians up to the distance from the
 * centre, which is turned into degrees for the orb test. Column widths, header cells and row cells
 * are given separately, so a column added to one must be added to the others at the same place.
 */
#include "texts/ListeMiPoints.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "techniques/Uranien.h"
#include "texts/Abreviations.h"
#include "texts/CodesScript.h"
#include "texts/RecherchesModules.h"

#include <cmath>
#include <vector>

namespace GestionTextes {

namespace {

constexpr double kDeuxPiListe = 6.283185307179586476925286766559;
constexpr double kRadEnDegListe = 180.0 / 3.14159265358979323846;

QString CodeListeMiPoint(int16_t p) { return (p == 24 || p == 25) ? QString() : GestionShowTextes::AbrevPoint(p); }

}  // namespace

// The points are ranked by where they stand in the Uranian list, then taken out by smallest rank.
// Ranks 7, 1 and 4 for a, b and c give the codes of b, c and a.
QString TexteFormule(int16_t a, int16_t b, int16_t c)
{
    const QString ordre = Uranian::ListePointsUraniens(false, QStringLiteral(" 00"), true, QString(), 1);
    int16_t points[3] = {a, b, c};
    int rangs[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // Several point numbers share one entry of the list: 32 is looked up as 20 and 33 as 19.
        // The replaced number is stored back, so 32 and 20 together later give a single code.
        int16_t& p = points[i];
        if (p == 24 || p == 25) p = -1;
        else if (p == 32 || p == 160 || p == 162 || p == 164) p = 20;
        else if (p == 33 || p == 161 || p == 163 || p == 165) p = 19;
        if (p < 0) continue;
        // The leading blank ties the match to the start of an entry, so point 4 is sought as "
        // 04". The offset plus one serves as rank, which leaves 0 free to mean absent or already
        // taken.
        const qsizetype k = ordre.indexOf(u' ' + QString::number(p).rightJustified(2, u'0'));
        rangs[i] = k < 0 ? 0 : int(k) + 1;
    }
    // Up to three times the point of smallest rank; none in the list: no formula.
    std::vector<int16_t> ordonnes;
    int16_t precedent = -1;
    for (int fois = 0; fois < 3; ++fois) {
        int choisi = -1;
        for (int i = 0; i < 3; ++i)
            if (rangs[i] > 0 && (choisi < 0 || rangs[i] < rangs[choisi])) choisi = i;
        // When the ranked points run out, the last one taken is repeated, and the removal of
        // doubles below drops it again. If nothing is ranked, the first round returns an empty
        // string.
        if (choisi < 0) {
            if (precedent < 0) return {};
            ordonnes.push_back(precedent);
            continue;
        }
        precedent = points[choisi];
        rangs[choisi] = 0;
        ordonnes.push_back(precedent);
    }
    // Repeated points once.
    QStringList codes;
    for (int16_t p : ordonnes) {
        const QString code = SC3::CodeDePoint(p);
        if (!codes.contains(code)) codes << code;
    }
    return codes.join(u' ').trimmed();
}

int ListerMiPoints(const DemandeMiPoints& d)
{
    // The width is at least 1 because it divides the list's length. An incomplete last item is not
    // counted: at width 3, "00+01+04" gives 2 items and "00+01+04+" gives 3.
    const int largeur = std::max<int>(1, d.largeur);
    const int n = int(d.liste.size()) / largeur;
    // Start code 393: the listing's glyphs in the combined symbol font.
    if (CodeDemarrage == 393) {
        OptionsVoisins::DefinirFichiers(110, QStringLiteral("Velmor11"));
        GestionFontes::InitFonteSymboles();
    }
    // The text language chosen, or the interface's while none is.
    LangueTextes = LangueTextesChoisie != 0 ? LangueTextesChoisie : LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
    // These globals, like LangueTextes above, are not put back on return; a caller that needs its
    // former values must save them.
    CommandeCourante = CommandeCarte = 507;
    ModeAffichage = 1;
    if (ServicesListes.PreparerTableau) ServicesListes.PreparerTableau(507);
    // Start code 361: the listing takes the place of the current table window.
    struct EnPlace {
        // Decided once at construction, so the closing call in the destructor is made exactly when
        // the opening one was, whatever happens to CodeDemarrage meanwhile.
        bool actif = CodeDemarrage == 361 && ServicesListes.TableauEnPlace;
        EnPlace() { if (actif) ServicesListes.TableauEnPlace(507, true); }
        ~EnPlace() { if (actif) ServicesListes.TableauEnPlace(507, false); }
    } enPlace;
    JourJulienCalculSlot[2] = JourJulienSlot[2];
    const bool vitesses = CodeDemarrage == 953;
    GestionGrille::OuvrirTableau(d.titre);
    std::vector<int16_t> colonnes = {45, 14, 14, 14, 8, 19};
    // With speeds a row has nine cells instead of six, and the true flag of the last cell moves
    // from the orb to the third speed, in the header and in the rows alike.
    if (vitesses) colonnes.insert(colonnes.end(), {8, 8, 8});
    GestionGrille::DefinirColonnes(colonnes);
    const int32_t emphase = 0;
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(1429), emphase));
    GestionGrille::AjouterCellule(
        GestionGrille::FaireCelluleSoulignee(QStringLiteral("Velmor ") + Ressources::Texte(2196), emphase));
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(QStringLiteral("Uranian name"), emphase));
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleItalique(d.titre));
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(1298), emphase));
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(2054), emphase), !vitesses);
    if (vitesses) {
        GestionGrille::AjouterCelluleTexte(QStringLiteral("C"));
        GestionGrille::AjouterCelluleTexte(QStringLiteral("A"));
        GestionGrille::AjouterCelluleTexte(QStringLiteral("B"), true);
    }

    const double arc = d.arc > 0 ? d.arc : kDeuxPiListe;
    // Contacts are measured on a quarter of the dial, so a conjunction, square or opposition
    // within the dial counts alike. A 90-degree dial gives 22.5 degrees.
    const double quart = arc / 4;
    const int16_t sc = int16_t(SlotCourant & 3);
    const int16_t s1 = int16_t(SlotsAspects[0] & 3), s2 = int16_t(SlotsAspects[1] & 3);
    const auto longitude = [](int16_t slot, int16_t p) {
        // Numbers outside 0 to 46 would index past the points handled here, so they read as 0. The
        // centre is not checked elsewhere and relies on this.
        return p >= 0 && p < 47 ? LongitudePoint[size_t(slot)][size_t(p)] : 0.0;
    };
    const auto vitesse = [](int16_t slot, int16_t p) {
        return p >= 0 && p < 47 ? double(VitessePoint[size_t(slot)][size_t(p)]) : 0.0;
    };
    const double cm = FC::RamenerPeriode(FC::RamenerPeriode(longitude(sc, d.centre), arc), quart);
    const float orbe = Uranian::GetOrbeHarmonique(d.harmonique);
    // The numeric value of an item's text: its digits after a leading plus sign ("04+", "+04" and
    // "004" are point 4).
    const auto point = [&](int i) -> int16_t {
        QString item = d.liste.mid(i * largeur, largeur).trimmed();
        if (item.startsWith(u'+')) item.remove(0, 1);
        qsizetype n = 0;
        while (n < item.size() && n < 4 && item[n].isDigit()) ++n;
        // Four digits at most keep the value within int16_t. An item without digits gives -1,
        // which the loops below skip.
        return n == 0 ? int16_t(-1) : int16_t(item.left(n).toInt());
    };
    // The rank of a point in the list (-1 when it is not there).
    const auto rang = [&](int16_t p) {
        for (int i = 0; i < n; ++i)
            if (point(i) == p) return i;
        return -1;
    };
    int lignes = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t A = point(i);
        if (A < 0 || A > 46 || !FC::PointSelectionne(false, s1, A, 1)) continue;
        // Starting at i pairs a point with itself and tries two positions only once. With two
        // different slots, the earlier item is thus read in s1 and the later one in s2, not the
        // other way round.
        for (int j = i; j < n; ++j) {
            const int16_t B = point(j);
            if (B < 0 || B > 46 || !FC::PointSelectionne(false, s2, B, 1)) continue;
            const double m = FC::MilieuAngles(-1, longitude(s1, A), longitude(s2, B), kDeuxPiListe);
            // P is the position shown and Q the one compared with the centre. In a 90-degree dial,
            // a midpoint at 55.5 degrees has P 55.5 and Q 10.5; a centre at 100 degrees reduces to
            // 10, so R is 0.5 and the row needs an orb above 0.5.
            const double P = FC::RamenerPeriode(m, arc);
            const double Q = FC::RamenerPeriode(m, quart);
            const double R = FC::NormaliserCentre(Q - cm, quart) * kRadEnDegListe;
            if (!(orbe > float(std::fabs(R)))) continue;
            int16_t a = A, b = B;
            // As j never precedes i, this swap happens only when the list repeats a point: in 4,
            // 1, 4 the pair 1 and 4 is written 4/1. A and B keep the original order.
            if (rang(B) >= 0 && (rang(A) < 0 || rang(B) < rang(A))) std::swap(a, b);
            QString nom = CodeListeMiPoint(a);
            if (b != a && b != 24 && b != 25) nom += u'/' + GestionShowTextes::AbrevPoint(b);
            if (d.centre != 23) nom = GestionShowTextes::AbrevPoint(d.centre) + u'=' + nom;
            TypCelluleTableau glyphe;
            if (d.glyphes) {
                // The cell is taken from point a and only its text is replaced below, so the rest
                // of what was taken stays that of a.
                glyphe.prendre(GestionOptions::NomPointCouleur(0, a, 8));
                QString t = glyphe.Texte;
                if (b != a) t += u'/' + GestionOptions::NomPointCouleur(0, b, 8).Texte;
                if (d.centre != 23) t = GestionOptions::NomPointCouleur(0, d.centre, 8).Texte + u'=' + t;
                glyphe.Texte = t;
            } else {
                glyphe = GestionGrille::FaireCellule(nom);
                glyphe.Couleur = OptCouleur[245];
            }
            QString position = MiseEnForme::FormatAngleSimple(float(P * kRadEnDegListe), OptSimple[10] > 3 ? 44 : 14);
            // Here the position in the quarter comes first and the one in the dial follows in
            // brackets: 10.5, then 55.5 in the example above.
            if (OptSimple[10] == 1 || OptSimple[10] == 4)
                position = MiseEnForme::FormatAngle(Q * kRadEnDegListe, 44) + QStringLiteral(" (") + position + u')';
            QString orbeTexte = MiseEnForme::FormatAngle(std::fabs(R), 44);
            if (CodeDemarrage == 534) {
                const float s = float((vitesse(s1, a) + vitesse(s2, b)) / 2);
                const double c = vitesse(sc, d.centre);
                orbeTexte = ((R >= 0) != (s > c) ? QStringLiteral("+") : QStringLiteral("-")) + orbeTexte;
            }
            // Counted before it is written, so numbering starts at 1 and the last number equals
            // the value returned.
            ++lignes;
            GestionGrille::AjouterCelluleTexte(QString::number(lignes));
            GestionGrille::AjouterCelluleTexte(TexteFormule(a, b, d.centre));
            GestionGrille::AjouterCelluleTexte(nom);
            GestionGrille::AjouterCellule(glyphe);
            GestionGrille::AjouterCelluleTexte(position);
            GestionGrille::AjouterCelluleTexte(orbeTexte, !vitesses);
            if (vitesses) {
                GestionGrille::AjouterCelluleTexte(QString::number(vitesse(sc, d.centre) * kRadEnDegListe));
                // A and B are used here, not a and b, because each must be read in the slot its
                // longitude came from.
                GestionGrille::AjouterCelluleTexte(QString::number(vitesse(s1, A) * kRadEnDegListe));
                GestionGrille::AjouterCelluleTexte(QString::number(vitesse(s2, B) * kRadEnDegListe), true);
            }
        }
    }
    // The formula key and the point codes stay in the rows (the row's text and its interpretation
    // read them there) but are not shown.
    colonnes[1] = colonnes[2] = -1;
    GestionGrille::DefinirColonnes(colonnes);
    GestionGrille::TerminerTableau();
    return lignes;
}

}  // namespace GestionTextes
