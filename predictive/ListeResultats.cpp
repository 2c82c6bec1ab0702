#include "predictive/ListeResultats.h"

#include "core/CartesSlots.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "predictive/Appariement.h"
#include "predictive/TextesEvenements.h"

#include <algorithm>

namespace DAT1 {

void ListerResultats(std::vector<EnregistrementDate> r, int16_t modeResultats, bool coupee,
                     const std::function<QString(const EnregistrementDate&)>& technique, const QString& enteteTechnique)
{
    // A primary-direction period that ended before the searched period is for the graph only.
    r.erase(std::remove_if(r.begin(), r.end(),
                           [](const EnregistrementDate& e) { return e.Mobile() == kMobilePeriodeAvant; }),
            r.end());
    std::stable_sort(r.begin(), r.end(),
                     [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    const int16_t calendrier = CalendrierSlot[0];
    // The end of a period: a list of single dates (the one-date presentation, or a search whose
    // events are all instants) has no column of ends left empty.
    const auto periode = [](const EnregistrementDate& e) { return e.date2 != e.date1 && e.date2 != 0; };
    const bool fins = std::any_of(r.begin(), r.end(), periode);
    GestionGrille::InitColonnesTableau(int16_t((technique ? 6 : 5) - (fins ? 0 : 1)), 0, 0);
    GestionGrille::OuvrirTableau(Ressources::Texte(1818));
    // The first row of a table is its heading: the date, the end of a period, the moving point,
    // the value and the point reached.
    if (technique) GestionGrille::AjouterCelluleTexte(enteteTechnique);
    GestionGrille::AjouterCelluleTexte(Ressources::Texte(1536));
    if (fins) GestionGrille::AjouterCelluleTexte(Ressources::Texte(8406));
    for (const int texte : {8407, 1862})
        GestionGrille::AjouterCelluleTexte(Ressources::Texte(texte));
    GestionGrille::AjouterCelluleTexte(Ressources::Texte(8408), true);
    for (const EnregistrementDate& e : r) {
        // The names and the value in their colours, the dates in the colour of the table's values;
        // a result marked greyed (its target list ending in -99, or its kind byte 8) shows all but
        // its end in light grey.
        const bool grise = e.cible[7] == -99 || e.genre == 8;
        const auto ajouter = [grise](const QString& texte, int32_t couleur, bool grisable, bool finLigne = false) {
            TypCelluleTableau c;
            c.Texte = texte;
            c.Couleur = grise && grisable ? Voisin::CouleurGrisClair() : couleur;
            GestionGrille::AjouterCellule(c, finLigne);
        };
        if (technique) ajouter(technique(e), OptCouleur[245], true);
        ajouter(TexteLigneDate(e.commande, e.Mobile(), calendrier, e.date1, e.Cible()), OptCouleur[245], true);
        if (fins)
            ajouter(periode(e) ? TexteLigneDate(e.commande, e.Mobile(), calendrier, e.date2, e.Cible()) : QString(),
                    OptCouleur[245], false);
        const TypTexteCouleur mobile = TexteNomEvenement(false, e.mobile);
        ajouter(mobile.Texte, mobile.Couleur, true);
        ajouter(TexteValeurEvenement(e, modeResultats), CouleurValeurEvenement(e), true);
        const TypTexteCouleur cible = TexteNomEvenement(false, e.cible);
        ajouter(cible.Texte, cible.Couleur, true, true);
    }
    if (coupee) GestionGrille::AjouterCelluleTexte(QStringLiteral("..."), true);
    GestionGrille::TerminerTableau();
}

}  // namespace DAT1
