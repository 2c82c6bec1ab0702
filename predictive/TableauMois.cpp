#include "predictive/TableauMois.h"

#include "core/GestionDate.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "predictive/TextesEvenements.h"

#include <algorithm>
#include <array>
#include <utility>

namespace DAT1 {

namespace {

bool MemeEvenement(const EnregistrementDate& a, const EnregistrementDate& b)
{
    return a.mobile == b.mobile && a.cible[0] == b.cible[0] && a.evenement == b.evenement && a.valeur == b.valeur;
}

}  // namespace

void TableauMois(std::vector<EnregistrementDate> r, double debutPeriode, double finPeriode, int16_t calendrier,
                 const SuiviLignes& suivi, bool coupee)
{
    std::stable_sort(r.begin(), r.end(),
                     [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    constexpr int kMois = 13;
    GestionGrille::InitColonnesTableau(kMois + 1, 0, 0);
    GestionGrille::OuvrirTableau(Ressources::Texte(1818));
    if (r.empty()) {
        GestionGrille::TerminerTableau();
        return;
    }
    // The heading: thirteen months from the month of the earliest result, and where each starts.
    const double premier = r.front().date1 == kDateIndefinie ? debutPeriode : r.front().date1;
    GestionDate::GetDat0(2, calendrier, premier);
    const int moisDebut = int(MoisDat), anneeDebut = int(AnneeDat);
    std::array<double, kMois + 1> debuts{};
    GestionGrille::AjouterCelluleTexte(Ressources::Texte(1820));
    for (int k = 1; k <= kMois; ++k) {
        int mois = k + moisDebut - 1, annee = anneeDebut;
        if (mois > 12) {
            mois -= 12;
            ++annee;
        }
        int16_t c = calendrier;
        debuts[size_t(k)] = GestionDate::JourJ2000(c, 1, float(mois), float(annee));
        GestionGrille::AjouterCelluleTexte(QString::number(mois) + u'.' + QString::number(annee), k == kMois);
    }
    // A date goes into the month of the last start before it; a date on a month's first instant is
    // still the month before, and the first month takes every date from its start.
    const auto colonne = [&debuts](double jour) {
        int c = 0;
        for (int k = 1; k <= kMois; ++k)
            if (debuts[size_t(k)] < jour) c = k;
        return std::max(c, 1);
    };
    std::vector<bool> traces(r.size(), false);
    for (size_t i = 0; i < r.size() && suivi.Avant(i, r.size()); suivi.Apres(i++)) {
        if (traces[i]) continue;
        if (r[i].Mobile() == 999) continue;
        std::array<QString, kMois + 1> cellules;
        // The label in the colour of the moving point's name.
        const TypTexteCouleur mobile = TexteNomEvenement(false, r[i].mobile);
        TypCelluleTableau libelle = GestionGrille::FaireCellule(mobile.Texte + u'-' +
                                                               TexteNomEvenement(false, r[i].cible).Texte);
        libelle.Couleur = mobile.Couleur;
        for (size_t j = i; j < r.size(); ++j) {
            if (traces[j] || !MemeEvenement(r[i], r[j])) continue;
            traces[j] = true;
            const EnregistrementDate& e = r[j];
            const double d1 = e.date1 == kDateIndefinie ? debutPeriode : e.date1;
            const double d2 = (e.date2 == 0 || e.date2 == kDateIndefinie) ? finPeriode : e.date2;
            const int c1 = colonne(d1), c2 = colonne(d2);
            const auto ecrire = [&cellules](int c, const QString& valeur) {
                QString& cellule = cellules[size_t(c)];
                if (!cellule.isEmpty()) cellule += u' ';
                cellule += valeur;
            };
            // A period's value is marked as entering in the month of its start and as leaving in
            // the month of its end (both in one month's cell when it lies within it); a single date,
            // or an ingress with its motion letter, is written once.
            const int16_t cible = e.Cible();
            if (d2 == d1 || (cible >= -34 && cible <= -11)) {
                const QString valeur = TexteValeurEvenement(e, 4);
                ecrire(c1, valeur);
                if (c2 != c1) ecrire(c2, valeur);
                continue;
            }
            for (const auto& [c, genre] : {std::pair{c1, -1}, std::pair{c2, 1}}) {
                EnregistrementDate cote = e;
                cote.genre = uint8_t(genre + 1);
                ecrire(c, TexteValeurEvenement(cote, 4));
            }
        }
        GestionGrille::AjouterCellule(libelle);
        for (int c = 1; c <= kMois; ++c) GestionGrille::AjouterCelluleTexte(cellules[size_t(c)], c == kMois);
    }
    if (coupee || FlagAbandon) GestionGrille::AjouterCelluleTexte(QStringLiteral("..."), true);
    GestionGrille::TerminerTableau();
}

}  // namespace DAT1
