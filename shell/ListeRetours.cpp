/*
 * Builds the list of successive returns that a date dialog offers, proposes one of them, and lets
 * the user step from it and accept it. ListerRetours prepares the slots and calls RetourSuivant
 * once per row; AvancerRetourPropose calls it again from the proposed row, and
 * AppliquerRetourPropose puts the proposal back into the working state. They talk through globals:
 * slot 1 holds the starting date, slot 2 the return found, and PasRevolution and NumeroRevolution
 * the step and the rank. The proposal must therefore be filled by a listing before the other two
 * are used.
 */
#include "shell/ListeRetours.h"

#include "astro/CalculTheme.h"
#include "astro/PositionsPlanetes.h"
#include "astro/Symboliques.h"
#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "drawing/Curseurs.h"
#include "options/GestionOptionsNoms.h"
#include "shell/EtatDispatch.h"
#include "shell/PostMenu.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Retours {

namespace {

bool ParmiRetours(int x, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), x) != l.end(); }

}  // namespace

bool EstCommandeRetour(int16_t c)
{
    return ParmiRetours(c, {48, 50, 83, 86, 118, 313, 333, 452, 456, 497, 49, 51, 115, 494});
}

// Moves slot 2 on by PasRevolution, computes its chart and returns the row's text. The caller
// reads the new date and rank from JourJulienSlot[2] and NumeroRevolution afterwards.
QString RetourSuivant(FormeLibelle forme)
{
    {
        // The command is put back after the date search, so the chart calculation below runs under
        // the caller's command.
        const int16_t commande = CommandeCourante;
        SlotCourant = 2;
        float pas = PasRevolution;
        ASTHEME::AvancerDateTheme(0, pas);
        CommandeCourante = commande;
    }
    {
        // The aspects of slot 0 are set to zero for this one calculation and then restored.
        const int16_t aspect = SlotsAspects[0];
        SlotsAspects[0] = 0;
        ASTHEME::CalculerThemeDerive(0);
        SlotsAspects[0] = aspect;
    }
    double date = JourJulienSlot[2];
    // For command 456 the label shows the date converted by the time key, while JourJulienSlot[2]
    // keeps the unconverted one that the list stores.
    if (CommandeCarte == 456) {
        bool versTechnique = false;
        double jour = date;
        date = Symboliques::GetCleTemps(false, versTechnique, jour);
    }
    QString libelle;
    if (CommandeCarte == 49 || CommandeCarte == 51) {
        int16_t glyphe = 0;
        // Ranks count from 0 and sign numbers from 1: rank 9 names the tenth sign.
        libelle = GestionOptions::NomSigneCouleur(glyphe, int16_t(NumeroRevolution + 1), 4).Texte;
        // A chart whose signs are read inverted (a polar or southern place, when the option asks
        // for it) is marked.
        if (InversionSignesSlot[size_t(SlotCourant)] != 0) libelle += u'*';
    } else if (CommandeCarte == 115) {
        // Each rank is 30 degrees, so rank 4 reads 120°.
        libelle = GestionOptions::NomPoint(0) + QStringLiteral(" + ") + QString::number(NumeroRevolution * 30) + u'°';
    } else {
        libelle = MiseEnForme::TexteAge(date, -44);
    }
    // Julian days begin at noon; adding a half makes the fraction count from midnight. A date
    // ending in .0 gives 12 hours, one ending in .5 gives 0.
    const double heures = (date + 0.5 - std::floor(date + 0.5)) * 24.0;
    const bool compact = forme == FormeLibelle::Compact;
    return libelle + QStringLiteral(" : ") +
           MiseEnForme::FormatDate(compact ? 1 : 0, compact ? 2 : 4, CalendrierSlot[2], date) + u' ' +
           MiseEnForme::FormatHeure(compact, 0, heures) + u' ' + Ressources::Texte(1212);
}


// Fills entries 1 to n of ListeDates and returns the zero-based row proposed, whose entry is that
// value plus 1. It returns -1 when the command is not a return or no row was computed.
int ListerRetours(int n, bool lieuSlot0, FormeLibelle forme)
{
    if (!EstCommandeRetour(CommandeCarte)) return -1;
    const bool compact = forme == FormeLibelle::Compact;
    const Visual::PointeurOccupe occupe;
    ASTHEME::CalculerThemeNatal(0);
    // The target below is measured from this date, even when slot 1 is moved back for the search.
    const double d1 = JourJulienSlot[1];
    NumeroRevolution = 0;
    if (CommandeCarte == 49 && compact) {
        // Four years back at the ingress into the tenth sign; one year back at the first sign
        // under the start code 139.
        constexpr double kAnnee = 365.24219647;
        if (CodeDemarrage == 139) {
            JourJulienSlot[1] -= kAnnee;
        } else {
            JourJulienSlot[1] -= 4 * kAnnee;
            NumeroRevolution = 9;
        }
    } else if (CommandeCarte == 49) {
        SlotCourant = 2;
        double jour = d1;
        int16_t point = 0, mode = 0;
        CANEW::CalculerPositions(jour, point, mode);
        // The sign of the Sun's tropical longitude (radians), four signs back.
        const double degres = FC::Normaliser360(LongitudeTropicalePoint[2][0] / FC::Degre);
        // At 95 degrees the sign index is 3, four back is -1, and the next line wraps it to 11.
        NumeroRevolution = int16_t(int(std::floor(degres / 30.0)) % 12 - 4);
        if (NumeroRevolution < 0) NumeroRevolution += 12;
    }
    ASTHEME::PreparerSlotsCommande();
    const double periode = ASTHEME::GetPeriodeRevolution();
    if (CommandeCarte == 452) {
        // The whole place is copied together, so that coordinates and names in slot 2 stay in
        // agreement.
        const size_t source = lieuSlot0 ? 0 : 1;
        LongitudeLieuSlot[2] = LongitudeLieuSlot[source];
        LatitudeLieuSlot[2] = LatitudeLieuSlot[source];
        LongitudeEnHeuresSlot[2] = LongitudeEnHeuresSlot[source];
        LieuAtlasSlot[2] = LieuAtlasSlot[source];
        PaysSlot[2] = PaysSlot[source];
        ZoneSlot[2] = ZoneSlot[source];
        VilleSlot[2] = VilleSlot[source];
    }
    PasRevolution = 0;
    // Rows are written at k + 1, so the last usable count is one less than the size of the list.
    n = std::clamp(n, 0, int(ListeDates.Libelles.size()) - 1);
    int choisi = 0;
    bool calcule = false;
    for (int k = 0; k < n; ++k) {
        const int16_t parCycle = std::max<int16_t>(1, ASTHEME::GetNombreRevolutions());
        const bool douzieme = ParmiRetours(CommandeCarte, {49, 51, 115});
        // The first row stays at the starting point; later rows move by twelfths of the cycle.
        // With 4 returns in a cycle the step is 3, with 12 it is 1.
        if (douzieme) PasRevolution = k == 0 ? 0.0f : 12.0f / parCycle;
        else PasRevolution = k == 0 ? -5.0f : 1.0f;
        // Only the first row of command 494 lets the slots be prepared; later rows go on from the
        // state it left.
        if (CommandeCarte == 494) SlotsDejaPrepares = k != 0;
        const QString libelle = RetourSuivant(forme);
        calcule = true;
        ListeDates.Libelles[size_t(k + 1)] = libelle.left(60);
        ListeDates.Valeurs[size_t(k + 1)] = NumeroRevolution;
        ListeDates.Jours[size_t(k + 1)] = JourJulienSlot[2];
        double cible = ASTHEME::InverserDateRecherche(d1 + periode / parCycle);
        if (CommandeCarte == 83) cible = GestionDate::PremierDuMois(CalendrierSlot[1], 1, cible);
        // Rounds down to the midnight that begins the day: 2451545.2 becomes 2451544.5.
        if (CommandeCarte == 452 || CommandeCarte == 494) cible = std::floor(cible + 0.5) - 0.5;
        const double retour = JourJulienSlot[2];
        if (RechercheArriere) {
            if (retour > cible && choisi == 0) choisi = k;
        } else if (retour < cible) {
            // Overwritten by each earlier return, so a forward search ends on the last one before
            // the target. If none qualifies, row 0 is proposed.
            choisi = k;
        }
    }
    if (calcule) {
        LibelleProposeDialogue = ListeDates.Libelles[size_t(choisi + 1)];
        NumeroProposeDialogue = ListeDates.Valeurs[size_t(choisi + 1)];
        DateProposeeDialogue = ListeDates.Jours[size_t(choisi + 1)];
    }
    // The compact form may have moved slot 1 back for the ingress search, so the starting date is
    // restored.
    if (compact) {
        NumeroRevolution = 1;
        JourJulienSlot[1] = d1;
    }
    return calcule ? choisi : -1;
}

// Replaces the proposal with its neighbour, backward when sens is negative. The step size is the
// one the last listed row left in PasRevolution, so a listing of at least two rows should come
// first.
void AvancerRetourPropose(int sens, FormeLibelle forme)
{
    const float pas = PasRevolution;
    if (sens < 0) PasRevolution = -PasRevolution;
    // The search restarts from the proposed row, since the slots still hold the last one computed.
    JourJulienSlot[2] = DateProposeeDialogue;
    NumeroRevolution = int16_t(NumeroProposeDialogue);
    SlotsDejaPrepares = true;
    CalculRevolutionEnCours = true;
    LibelleProposeDialogue = RetourSuivant(forme);
    CalculRevolutionEnCours = false;
    SlotsDejaPrepares = true;
    DateProposeeDialogue = JourJulienSlot[2];
    NumeroProposeDialogue = NumeroRevolution;
    JourJulienSlot[1] = JourJulienSlot[2];
    // The sign change served this call only; without this a later forward step would go backward.
    PasRevolution = pas;
}

void AppliquerRetourPropose(int16_t c)
{
    NumeroRevolution = int16_t(NumeroProposeDialogue);
    JourJulienSlot[2] = DateProposeeDialogue;
    SlotsDejaPrepares = true;
    if (SaisiesNiveaux[3] != 3) DateNiveau2Imposee = true;
    CalendrierSlot[2] = CalendrierSlot[1];
    // Command 118 moves the accepted date a quarter period on: 7 days for a period of 28.
    if (c == 118) JourJulienSlot[2] += ASTHEME::GetPeriodeRevolution() * 0.25;
    if (c == 399) JourJulienCalculSlot[1] = JourJulienSlot[2];
}

}  // namespace Retours
