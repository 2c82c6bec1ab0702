// The table of the Indian planetary periods of the natal chart.

#include "techniques/PeriodesIndiennes.h"

#include "astro/GardeSlot.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/Indien.h"
#include "techniques/Periodes.h"

namespace HI {

namespace {

// With glyphs in tables, the lords of the dated cells are glyphs in cells of their own.
bool AvecGlyphes() { return GestionFontes::ColonneGlyphesTableau(); }

TypTexteCouleur Nom(int16_t position, int16_t drapeaux)
{
    return GestionOptions::NomPointCouleur(0, OrdrePlanetesIndiennes(MaitreDasa(position)), drapeaux);
}

QString NomMaitre(int16_t position) { return Nom(position, AvecGlyphes() ? 0 : 4).Texte; }

TypCelluleTableau CelluleMaitre(int16_t position, int16_t drapeaux = 4)
{
    TypCelluleTableau c;
    c.prendre(Nom(position, drapeaux));
    return c;
}

// The period of a lord starting at `debut`, on the natal chart's clock and in its calendar: "Lord :
// date" in one cell, or the lord's glyph and the date in two.
void CelluleDatee(int16_t position, double debut)
{
    const QString jour = Ancien::DatePeriode(debut, 0);
    if (AvecGlyphes()) {
        GestionGrille::AjouterCellule(CelluleMaitre(position, 0));
        GestionGrille::AjouterCelluleTexte(jour);
        return;
    }
    TypCelluleTableau c = CelluleMaitre(position);
    c.Texte += SeparateurDeuxPoints + u' ' + jour;
    GestionGrille::AjouterCellule(c);
}

// The Moon of the birth in the chart's zodiac, computed in slot 2 from slot 0's entry.
double LuneNatale()
{
    const GardeSlotCalcul garde(2);
    JourJulienSlot[2] = JourJulienSlot[0];
    LongitudeLieuSlot[2] = LongitudeLieuSlot[0];
    LatitudeLieuSlot[2] = LatitudeLieuSlot[0];
    DecalageUTSlot[2] = DecalageUTSlot[0];
    const int16_t calendrier = CalendrierSlot[2];
    CalendrierSlot[2] = CalendrierSlot[0];
    SlotCourant = 2;
    double jour = JourJulienSlot[2];
    JourJulienCalculSlot[2] = jour;
    int16_t point = 1, mode = 0;
    CANEW::CalculerPositions(jour, point, mode);
    const double lune = LongitudePoint[2][1] / FC::Degre;
    CalendrierSlot[2] = calendrier;
    return lune;
}

}  // namespace

ReglagesDasas ReglagesDasas::Lire()
{
    ReglagesDasas r;
    r.annee360 = OptInt[24] == 1;
    r.interPeriodes = OptInt[32] == 1;
    return r;
}

void ReglagesDasas::Ecrire() const
{
    OptInt[24] = annee360 ? 1 : 0;
    OptInt[32] = interPeriodes ? 1 : 0;
}

void TableauDasas(const std::function<void()>& titre)
{
    const ReglagesDasas reglages = ReglagesDasas::Lire();
    const double naissance = JourJulienSlot[0];
    const Dasas d = CalculerDasas(LuneNatale(), naissance, JoursParDegreDasa(reglages.annee360));
    const double cycle = AnneesCycleDasa();

    const bool glyphes = AvecGlyphes();
    GestionGrille::InitColonnesTableau(glyphes ? 19 : 10, 0, 0);
    TriTableau = -2;
    GestionGrille::OuvrirTableau();
    // Heading: "Période :" and the numbers of the sub-periods.
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(1709) + SeparateurDeuxPoints,
                                                                       OptCouleur[246]));
    // The numbers stand above the lords; the dates follow in the free column with the glyphs.
    for (int i = 1; i <= 9; ++i) {
        GestionGrille::AjouterCelluleTexte(QString::number(i));
        if (glyphes) GestionGrille::AjouterCelluleTexte(QString());
    }
    GestionGrille::FinLigneTableau();
    if (!d.periodes.empty()) {
        // The balance of the first period at birth.
        ColonneTableauCourante = 4;
        GestionGrille::AjouterCelluleTexte(Ressources::Texte(1710) + QStringLiteral(" ="));
        GestionGrille::AjouterCellule(CelluleMaitre(d.position));
        GestionGrille::AjouterCelluleTexte(MiseEnForme::FormatAngle(d.balanceAnnees, -48));
        GestionGrille::FinLigneTableau();
    }
    for (const PeriodeDasa& p : d.periodes) {
        // A stop request ends the table (and the print job it is sent to).
        if (!FC::TestInterruption()) break;
        GestionGrille::AjouterCellule(CelluleMaitre(p.position));
        if (reglages.interPeriodes) GestionGrille::FinLigneTableau();
        for (size_t i = 0; i < p.sousPeriodes.size() && FC::TestInterruption(); ++i) {
            const SousPeriodeDasa& s = p.sousPeriodes[i];
            const double fin = s.debut + d.joursParDegre * s.duree;
            // The sub-periods over before the birth are left out; the last one always shows.
            if (fin < naissance && i + 1 < p.sousPeriodes.size()) continue;
            if (!reglages.interPeriodes) {
                CelluleDatee(s.position, s.debut);
                continue;
            }
            // The glyphs of both lords follow each other.
            TypCelluleTableau paire = CelluleMaitre(p.position, glyphes ? 0 : 4);
            paire.Texte = NomMaitre(p.position) + (glyphes ? u' ' : u'-') + NomMaitre(s.position);
            GestionGrille::AjouterCellule(paire);
            double t = s.debut;
            for (int k = 0; k < 9; ++k) {
                const int16_t j = int16_t((s.position + k) % 9);
                const int16_t annees = AnneesDasa(j);
                if (annees <= 0) continue;
                CelluleDatee(j, t);
                t += annees * s.duree / cycle * d.joursParDegre;
            }
            GestionGrille::FinLigneTableau();
        }
        if (!reglages.interPeriodes) GestionGrille::FinLigneTableau();
    }
    if (titre) titre();
    GestionGrille::TerminerTableau();
}

}  // namespace HI
