/*
 * Compares an observed table of counts with a control table of the same shape and shows, cell by
 * cell, how far the observed count departs from the control. ComparerObserveTemoin asks for the
 * two files in turn, Comparer cuts both texts, checks that they match and computes the result, and
 * TexteEcart writes each deviation. Message numbers are gathered in the result and shown before
 * the table; without a valid result no table is opened.
 */
#include "statistics/ComparaisonStatistiques.h"

#include "charts/DialoguesFichiers.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "options/JeuxOptions.h"
#include "core/EntierSur.h"

#include <QFile>
#include <cmath>

namespace GENSTT {

namespace {

// One file read: its lines holding a tab, cut into their tab-ended cells.
struct TableLue {
    std::vector<QStringList> lignes;   // cells of the lines with a tab (the text after the last tab is dropped)
    int32_t colonnes = 0;              // tabs of the first such line
};

// Each cell must be closed by a tab: "a\tb\t" gives two cells, "a\tb" only one. Lines without a
// tab, such as titles, are skipped and do not count as rows. The first kept line sets the width;
// later ones may be shorter.
TableLue Decouper(const QString& texte)
{
    TableLue t;
    for (QString ligne : texte.split(u'\n')) {
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        if (!ligne.contains(u'\t')) continue;
        QStringList cellules = ligne.split(u'\t');
        cellules.removeLast();
        if (t.lignes.empty()) t.colonnes = static_cast<int32_t>(cellules.size());
        t.lignes.push_back(cellules);
    }
    return t;
}

// The value of cell (m, f): the text's number rounded; an empty last cell of row 0 or column 0
// reads 9 (the mark the two files must share).
int64_t Valeur(const TableLue& t, size_t m, int32_t f)
{
    const QStringList& l = t.lignes[m];
    // A row shorter than the first reads as zero in its absent cells.
    if (f >= l.size()) return 0;
    if (f == l.size() - 1 && l[f].isEmpty() && (m == 0 || f == 0)) return 9;
    return Vb::EntierArrondi<int64_t>(Vb::Val(l[f]));
}

}  // namespace

// The deviation is (o - c) divided by the square root of (e - c) * c / d, in tenths rounded down.
// With o = 60, c = 50 and d = e = 100 the root is 5 and the text "< 2>"; the brackets need c above
// 30 and o of at least 30. With o = 12 and c = 10 the text is " .6", without a leading zero.
QString TexteEcart(double o, double c, double d, double e)
{
    if (d == 0) return QStringLiteral("?");
    const double v = (e - c) * c / d;
    // This form also catches a value that is not a number, for which both comparisons are false.
    if (!(v > 0) && !(v < 0)) return QStringLiteral("?");
    if (v < 0) return QStringLiteral("?");
    const int64_t dixiemes = Vb::EntierPlancher<int64_t>(10.0 * (o - c) / std::sqrt(v));
    const int64_t a = dixiemes < 0 ? -dixiemes : dixiemes;
    QString t = dixiemes < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    if (a % 10 == 0) t += QString::number(a / 10);
    else t += (a / 10 == 0 ? QString() : QString::number(a / 10)) + u'.' + QString::number(a % 10);
    if (c > 30 && o >= 30) t = u'<' + t + u'>';
    return t;
}

ResultatComparaison Comparer(const QString& observe, const QString& temoin)
{
    ResultatComparaison r;
    const TableLue o = Decouper(observe);
    if (o.lignes.empty() || o.colonnes < 1) {
        r.messages.push_back(1806);
        return r;
    }
    const TableLue t = Decouper(temoin);
    if (t.lignes.empty() || t.colonnes < 1) {
        r.messages.push_back(1806);
        return r;
    }
    if (t.lignes.size() != o.lignes.size() || t.colonnes != o.colonnes) {
        r.messages.push_back(1568);
        return r;
    }
    const size_t j = o.lignes.size();
    const int32_t l = o.colonnes;
    bool arrete = false;
    for (size_t m = 0; m < j && !arrete; ++m)
        for (int32_t f = 0; f < l; ++f) {
            // Where the control table ends a line of row 0 or column 0 with an empty cell, the
            // observed table must read 9 at the same place, either from an empty last cell or from
            // the number itself.
            const bool marque = (m == 0 || f == 0) && f == t.lignes[m].size() - 1 && t.lignes[m][f].isEmpty();
            if (marque && Valeur(o, m, f) != 9) {
                r.messages.push_back(1568);
                arrete = true;
                break;
            }
        }
    // The bottom right cells are the grand totals, which must be equal and positive. They are
    // compared even after a mark has failed, so both messages can be given.
    const double D = static_cast<double>(Valeur(o, j - 1, l - 1));
    const double E = static_cast<double>(Valeur(t, j - 1, l - 1));
    if (D != E) r.messages.push_back(1569);
    if (arrete || !(D > 0) || D != E) return r;
    r.valide = true;
    const QStringList& entete = o.lignes[0];
    // The last three columns are left out. With 8 columns the heading keeps cells 0 to 4, and each
    // row its label and columns 1 to 4, five cells in both.
    for (int32_t i = 0; i < l - 3 && i < entete.size(); ++i) r.entete << entete[i];
    for (size_t m = 1; m < j; ++m) {
        QStringList ligne;
        ligne << (o.lignes[m].isEmpty() ? QString() : o.lignes[m][0]);
        for (int32_t c = 1; c <= l - 4; ++c)
            ligne << TexteEcart(double(Valeur(o, m, c)), double(Valeur(t, m, c)), D, E);
        r.lignes.push_back(ligne);
    }
    return r;
}

void ComparerObserveTemoin()
{
    // A file that cannot be opened gives an empty text, which Comparer answers with message 1806.
    // Reading stops at 64 MiB.
    const auto lire = [](const QString& chemin) {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return Cp1252::Decoder(f.read(64LL * 1024 * 1024));
    };
    TitreDialogue = Ressources::Texte(1804);
    AS::DialogueFichier(false, 6, false, false);
    if (DialogueAnnule) return;
    const QString cheminObserve = DossierCourant + NomFichierCourant;
    // The name and path are copied now because the second dialogue reuses the same globals.
    const QString nomObserve = NomFichierCourant;
    NomSlot[2] = nomObserve.left(70);
    PrenomSlot[2].clear();
    TitreDialogue = Ressources::Texte(1805);
    AS::DialogueFichier(false, 6, false, false);
    if (DialogueAnnule) return;
    const QString cheminTemoin = DossierCourant + NomFichierCourant;
    NomSlot[2] = (nomObserve.trimmed() + u' ' + Ressources::Texte(1399) + u' ' + NomFichierCourant).left(70);

    const ResultatComparaison r = Comparer(lire(cheminObserve), lire(cheminTemoin));
    for (const int32_t m : r.messages) Messages::Afficher(Ressources::Texte(m));
    if (!r.valide) return;
    // At least one column is asked for, even when the tables are too narrow to leave a heading.
    const int16_t colonnes = static_cast<int16_t>(std::max<qsizetype>(1, r.entete.size()));
    GestionGrille::InitColonnesTableau(colonnes, 1, 0);
    GestionGrille::OuvrirTableau(NomSlot[2]);
    // The second argument is true on the last cell of a row, here and for the data rows below.
    for (qsizetype i = 0; i < r.entete.size(); ++i)
        GestionGrille::AjouterCelluleTexte(r.entete[i], i == r.entete.size() - 1);
    for (const QStringList& ligne : r.lignes)
        for (qsizetype i = 0; i < ligne.size(); ++i)
            GestionGrille::AjouterCelluleTexte(ligne[i], i == ligne.size() - 1);
    GestionGrille::TerminerTableau();
}

}  // namespace GENSTT
