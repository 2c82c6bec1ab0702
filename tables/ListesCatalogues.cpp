/*
 * Fills a point list for one chart slot from three sources: computed asteroids, the evaluated
 * lines of a parts or figures file, and sums of longitudes the slot already holds. A filler
 * empties and opens the list, adds one Ajout per result and closes it, even when the slot is
 * refused and the list stays empty. The asteroids pass one after another through the slot's
 * scratch point, so each result is copied into its entry before the next is computed. Loading
 * parts or figures also changes shared state: SlotsAspects[0] keeps the slot after the call.
 */
#include "tables/ListesCatalogues.h"

#include "astro/FichiersEphemerides.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/DialoguesCommuns.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "drawing/CatalogueSymboles.h"
#include "options/CataloguesPoints.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "techniques/PartiesArabes.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "core/CatalogueCommandes.h"

#include <QFileInfo>
#include <algorithm>

namespace GestionListe {

namespace {

constexpr int16_t kCouleurParts = 272;

}  // namespace

// The fillers call this before converting the slot to size_t, where a negative slot would become a
// huge index.
bool SlotValide(int16_t slot) { return slot >= 0 && slot < kNombreSlots; }

void AjouterAsteroidesListe(ListePoints& liste, int16_t slot)
{
    liste.Effacer();
    liste.Ouvrir();
    if (!SlotValide(slot)) {
        liste.Fermer();
        return;
    }
    GardeSlotCourant garde(slot);
    const size_t s = size_t(slot);
    // Point 23 of the slot is the scratch point of the computation: the chart's own point 23 is
    // given back afterwards.
    const Restaurer<double> longitude(LongitudePoint[s][kPointTravail]),
        tropicale(LongitudeTropicalePoint[s][kPointTravail]), latitude(LatitudePoint[s][kPointTravail]);
    const Restaurer<float> distance(DistancePoint[s][kPointTravail]), vitesse(VitessePoint[s][kPointTravail]),
        mondaine(PositionMondainePoint[s][kPointTravail]);
    // The busy window with its progress bar, a step every 20 asteroids of the 121.
    const QString legende = Ressources::Texte(1868);
    if (ServicesDialogues.AfficherAttente) ServicesDialogues.AfficherAttente(legende, QString(), 0.0);
    for (int16_t i = 0; i < int16_t(NomsAsteroides.size()); ++i) {
        if (i % 20 == 0 && ServicesDialogues.MettreAJourAttente)
            ServicesDialogues.MettreAJourAttente(legende, QString(), std::min(1.0, i / 120.0));
        // The entry number i goes on counting over skipped names, so body code and list index
        // still match the asteroid files: entry 5 is body 225 even if entry 4 has no name.
        const QString& nom = NomsAsteroides[size_t(i)];
        if (nom.trimmed().isEmpty() || nom == QLatin1String("@")) continue;
        // A full list ends the loop with break, not return, so that the busy window and the list
        // are still closed below.
        if (liste.Nombre() > kDernierAjoutListe) break;
        // Date, body code and mode are fresh variables on each turn, so nothing the call does to
        // them reaches the slot's date or the loop counter.
        double jour = JourJulienSlot[s];
        int16_t code = int16_t(kPremierCodeAsteroide + i), mode = 2;
        CANEW::CalculerPositions(jour, code, mode);
        const TypTexteCouleur glyphe = GR1::GetSymbole(false, int16_t(kPremierCodeAsteroide + i));
        const int16_t indexCouleur = int16_t(glyphe.Couleur);
        ListePoints::Ajout a;
        a.libelle.Texte = nom.trimmed();
        a.libelle.Symbole = false;
        // The glyph's colour is an index into OptCouleur; one outside 0..MaxOptCouleur gives
        // colour 0, while the codes below keep the index as it came.
        a.libelle.Couleur = indexCouleur >= 0 && indexCouleur <= MaxOptCouleur ? OptCouleur[size_t(indexCouleur)] : 0;
        a.valeur1 = LongitudePoint[s][kPointTravail];
        a.valeur2 = LatitudePoint[s][kPointTravail];
        a.valeur3 = kPremierCodeAsteroide + i;
        a.valeur4 = VitessePoint[s][kPointTravail];
        a.type = -5;
        a.codes = {int16_t(kPointTravail + 48), i, indexCouleur, 0};
        a.slot = slot;
        liste.Ajouter(a);
    }
    if (ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
    liste.Fermer();
}

void ChargerPartsFigures(ListePoints& liste, bool figures, int16_t slot, bool composite)
{
    int16_t programme = 0;
    const QString chemin = GetFichierPartsFigures(figures ? -1 : 0, programme);
    // Tested before Effacer, so that a missing file leaves the caller's list as it was.
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) return;
    liste.Effacer();
    liste.Ouvrir();
    // The progressed and directed charts read their second slot in the first.
    int16_t lu = slot;
    if (lu == 2 && AS::DansClasseCommande("symbolique-slot-natal", CommandeCarte)) lu = 0;
    if (!SlotValide(lu)) {
        liste.Fermer();
        return;
    }
    I2::Evaluation e;
    e.autoriserExclamation = false;
    e.fichierProgramme = programme == -1 && !figures;
    // A composite has no known day or night: the flag says so, `diurne` is set to true and
    // EstThemeDiurne is not called.
    e.jourNuitConnu = !composite;
    e.diurne = composite || I8::EstThemeDiurne(lu);
    e.parts = !figures;
    for (const QString& ligne : I2::LireLignesParts(chemin)) {
        if (ligne.startsWith(u'!')) continue;
        const PointListe r = I2::EvaluerLignePart(ligne, lu, e);
        const double v = double(r.Valeur1);
        // Two distinct marks, no value and an operand error, both drop the line; they must be
        // tested before the value is normalised as an angle.
        if (v == I2::kSansValeurPart || v == I2::kErreurOperandes) continue;
        if (liste.Nombre() > kDernierAjoutListe) break;
        ListePoints::Ajout a;
        a.sauterIdentique = true;
        a.libelle.Texte = r.Nom.trimmed();
        a.libelle.Couleur = OptCouleur[kCouleurParts];
        a.valeur1 = FC::NormaliserDeuxPi(v);
        a.valeur4 = r.Valeur4;
        a.type = -1;
        a.codes = {int16_t(r.Codes[0]), int16_t(r.Codes[1]), int16_t(r.Codes[2]), 0};
        a.slot = slot;
        liste.Ajouter(a);
    }
    liste.Fermer();
    // The list's aspects are taken from the chart of its parts.
    SlotsAspects[0] = slot;
}

void AjouterPointsSommes(ListePoints& liste, int16_t slot, int16_t a, int16_t b)
{
    liste.Effacer();
    liste.Ouvrir();
    // A and B index the slot's longitudes directly, so both must lie in 0..46. Only the running
    // point p is tested for selection below.
    if (!SlotValide(slot) || a < 0 || a > 46 || b < 0 || b > 46) {
        liste.Fermer();
        return;
    }
    const size_t s = size_t(slot);
    const double la = LongitudePoint[s][size_t(a)], lb = LongitudePoint[s][size_t(b)];
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(true, slot, p, 1)) continue;
        if (liste.Nombre() > kDernierAjoutListe) break;
        ListePoints::Ajout e;
        e.libelle.Texte = TableAbreviations[p] + u'+' + TableAbreviations[a] + u'-' + TableAbreviations[b];
        e.libelle.Couleur = OptCouleur[kCouleurParts];
        // The sum can leave the circle on either side, hence the normalising: A 200, p 300 and B
        // 50 degrees give 450, stored as 90. When p is B itself, the sum falls on A.
        e.valeur1 = FC::NormaliserDeuxPi(la + LongitudePoint[s][size_t(p)] - lb);
        e.type = -1;
        e.codes = {int16_t(p + 48), int16_t(a + 48), int16_t(b + 48), 0};
        e.slot = slot;
        liste.Ajouter(e);
    }
    liste.Fermer();
}

}  // namespace GestionListe
