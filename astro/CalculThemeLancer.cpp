/*
 * Fills the input slots a chart command needs, then runs its calculations in order. LancerCalcul
 * drives the run: the natal chart goes into slot 0 first, then, if a window level asks for more,
 * the derived chart and the chart of a third level. PreparerSlotsCommande is its preparation step
 * and chooses by command what is copied into the target slot and which date that slot gets. Data
 * passes through shared globals such as SlotCourant, CommandeCarte and NiveauCalcul rather than
 * arguments, so they must be set before each call. The installed services are optional hooks, each
 * tested before it is called.
 */
#include "astro/CalculTheme.h"

#include "astro/PointsConfigurables.h"
#include "astro/Symboliques.h"
#include "astro/ThemesDerives.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/Options.h"

#include <algorithm>
#include <cmath>
#include "core/CatalogueCommandes.h"

namespace ASTHEME {

namespace {

constexpr double kAnneeTropique = 365.24219647;

// Entry-slot copy: names, place, zone, flags and day number of slot a into slot b.
void CopierSaisie(int16_t a, int16_t b)
{
    // A copy onto itself or outside slots 0 to 3 does nothing. PreparerSlotsCommande relies on
    // this when source and target are both slot 3: the slot then keeps its own entry.
    if (a == b || a < 0 || a > 3 || b < 0 || b > 3) return;
    auto& sv = ServicesCalculInstalles();
    // An installed service replaces the whole copy below, so a field added to that list reaches
    // only runs without the service.
    if (sv.CopierSaisie) {
        sv.CopierSaisie(a, b);
        return;
    }
    NumeroCarteSlot[b] = NumeroCarteSlot[a];
    JourJulienSlot[b] = JourJulienSlot[a];
    JourSaisiSlot[b] = JourSaisiSlot[a];
    DecalageUTSlot[b] = DecalageUTSlot[a];
    HeuresDecalageSlot[b] = HeuresDecalageSlot[a];
    LongitudeLieuSlot[b] = LongitudeLieuSlot[a];
    LatitudeLieuSlot[b] = LatitudeLieuSlot[a];
    CalendrierSlot[b] = CalendrierSlot[a];
    LongitudeEnHeuresSlot[b] = LongitudeEnHeuresSlot[a];
    LieuAtlasSlot[b] = LieuAtlasSlot[a];
    TypeDecalageSlot[b] = TypeDecalageSlot[a];
    SansHeureSlot[b] = SansHeureSlot[a];
    FichierCarteSlot[b] = FichierCarteSlot[a];
    NomSlot[b] = NomSlot[a];
    PrenomSlot[b] = PrenomSlot[a];
    PaysSlot[b] = PaysSlot[a];
    ZoneSlot[b] = ZoneSlot[a];
    VilleSlot[b] = VilleSlot[a];
    ComplementsSlot[b] = ComplementsSlot[a];
}

// Place texts of slot a into slot b.
void CopierLieuSaisie(int16_t a, int16_t b)
{
    auto& sv = ServicesCalculInstalles();
    if (sv.CopierLieuSaisie) {
        sv.CopierLieuSaisie(a, b);
        return;
    }
    // Tested after the service, unlike in CopierSaisie, so a service also receives the calls that
    // name slot 3 twice.
    if (a == b) return;
    PaysSlot[b] = PaysSlot[a];
    ZoneSlot[b] = ZoneSlot[a];
    VilleSlot[b] = VilleSlot[a];
}

// nint: the nearest integer, the even one for a half.
double Nint(double x) { return std::nearbyint(x); }

// Mean of the charts of slots 0 and 1 into slot t (the mid-space mid-time chart).
void ThemeMoyen(int16_t t)
{
    auto& sv = ServicesCalculInstalles();
    // A service that returns true has produced the chart itself; on false the mean is worked out
    // below.
    if (sv.CalculerThemeMoyenFichier && sv.CalculerThemeMoyenFichier(t)) return;
    CompteurCartesLot = 2;
    double jour = JourJulienSlot[0] + JourJulienSlot[1];
    double lon = double(LongitudeLieuSlot[0]) + LongitudeLieuSlot[1];
    double lat = double(LatitudeLieuSlot[0]) + LatitudeLieuSlot[1];
    double decalage = 0;
    // An offset of 99 marks a slot without one and stays out of the mean. Offsets 1 and 2 give
    // 1.5, 1 and 99 give 1, and 99 twice leaves 99.
    int avecDecalage = 0;
    for (int s : {0, 1})
        if (DecalageUTSlot[s] != 99) {
            decalage += DecalageUTSlot[s];
            ++avecDecalage;
        }
    JourJulienSlot[t] = jour / 2;
    LongitudeLieuSlot[t] = static_cast<float>(lon / 2);
    LatitudeLieuSlot[t] = static_cast<float>(lat / 2);
    // The offset is the mean of the slots that have one.
    DecalageUTSlot[t] = avecDecalage ? static_cast<float>(decalage / avecDecalage) : 99.0f;
    SansHeureSlot[t] = 0;
    CalendrierSlot[t] = 0;
    HeuresDecalageSlot[t] = 0;
    TypeDecalageSlot[t] = 3;
    // A place text survives only if both slots agree, ignoring case, and then in the spelling of
    // slot 0: "Paris" and "PARIS" give "Paris", two different towns give an empty text.
    auto commun = [](const QString& a, const QString& b) { return a.toUpper() == b.toUpper() ? a : QString(); };
    PaysSlot[t] = commun(PaysSlot[0], PaysSlot[1]);
    ZoneSlot[t] = commun(ZoneSlot[0], ZoneSlot[1]);
    VilleSlot[t] = commun(VilleSlot[0], VilleSlot[1]);
    ComplementsSlot[t] = Complements{};
    ComplementsSlot[t].Sexe = QStringLiteral(".");
}

// Returns: the date moved to a whole number of cycles after the natal date.
void PlacerRevolution(int16_t t)
{
    const double P = GetPeriodeRevolution();
    // Without a period there is no cycle to count and the division below would fail, so the date
    // stays as it was copied.
    if (P == 0) return;
    double n;
    // Command 494 adds the longitude difference as a fraction of a day: 15 degrees make 15/360, or
    // one hour. The other commands add 0.05 cycle before rounding, so 2.46 cycles become 2.51 and
    // round up to 3.
    if (CommandeCarte == 494)
        n = Nint(((double(LongitudeLieuSlot[SlotCourant]) - LongitudeLieuSlot[0]) / 360 + JourJulienSlot[t] -
                  JourJulienSlot[0]) /
                 P);
    else
        n = Nint((JourJulienSlot[t] - JourJulienSlot[0]) / P + 0.05);
    // Counting from the natal date, not from the date in slot t, makes the result an exact
    // multiple of the period.
    JourJulienSlot[t] = JourJulienSlot[0] + n * P;
}

double CleTemps(double jour)
{
    // Both arguments are locals, so whatever the call does to them stays in this function.
    bool versTechnique = true;
    double j = jour;
    return Symboliques::GetCleTemps(false, versTechnique, j);
}

}  // namespace

// Chooses the source, the date and often SlotCourant from CommandeCarte. The tests form one
// else-if chain, so a command found in two classes follows the earlier one. No branch returns
// early, because the regressive date and the restoring of slot 1 at the end must still run.
void PreparerSlotsCommande()
{
    // The target is slot 3 only while the third level of a three-level window is being calculated,
    // otherwise slot 2. The source u then equals the target, which turns the copies from u to t
    // into no-ops in CopierSaisie.
    const bool niveau3 = NombreNiveauxFenetre == 3 && NiveauCalcul == 3;
    const int16_t t = niveau3 ? 3 : 2;
    const int16_t u = niveau3 ? 3 : 1;
    // While the date substitution runs, slot 1 takes slot 2's date.
    const double jour1 = JourJulienSlot[1];
    const int16_t calendrier1 = CalendrierSlot[1];
    if (SubstitutionDateSlot1) {
        JourJulienSlot[1] = JourJulienSlot[2];
        CalendrierSlot[1] = CalendrierSlot[2];
    }
    const int16_t c = CommandeCarte;
    if (AS::DansClasseCommande("slots-saisie-courante", c)) {
        if (c == 33 && CodeDemarrage == 7) CopierSaisie(0, 1);
        // At level 2 the entry of slot 1 is used in place, without a copy. Otherwise slot 2
        // receives a copy of it, while slot 3 keeps the entry it already has.
        if (NiveauCourant == 2) {
            SlotCourant = 1;
        } else {
            SlotCourant = t;
            if (t == 3) CopierLieuSaisie(3, 3);
            else CopierSaisie(1, t);
        }
    } else if (AS::DansClasseCommande("slots-saisie-1", c)) {
        CopierSaisie(1, t);
    } else if (AS::DansClasseCommande("slots-natal-date-1", c)) {
        CopierSaisie(0, t);
        // The built-in copy does not carry SourceLieuSlot, so it is set here. The date must follow
        // the copy, which has just written the natal date into slot t.
        SourceLieuSlot[t] = SourceLieuSlot[1];
        JourJulienSlot[t] = JourJulienSlot[1];
    } else if (AS::DansClasseCommande("slots-revolution", c)) {
        // The place source is held across the copy so that it stays that of slot t even if a copy
        // service writes it.
        const int16_t source = SourceLieuSlot[t];
        CopierSaisie(u, t);
        SourceLieuSlot[t] = source;
        // PlacerRevolution rounds from the date in slot t, so it has to come after the copy.
        if (!AS::DansClasseCommande("slots-revolution-sans-recherche", c)) PlacerRevolution(t);
    } else if (c == 497) {
        const int16_t source = SourceLieuSlot[t];
        CopierSaisie(u, t);
        SourceLieuSlot[t] = source;
        AstuceEnAttente = QStringLiteral("Z009");
        // This start value, about 0.94 day after the date of slot 1, only serves to enter the
        // loop.
        double x = JourJulienSlot[1] + kAnneeTropique / 390;
        double pas = kAnneeTropique;
        // The return of the natal Sun that precedes the date of slot 1.
        int garde = 0;
        // The searches start one year after the date of slot 1, then at that date, then one and
        // two years before it. The first result not later than the date ends the loop, and the
        // counter stops it after four passes. The natal Sun's longitude is read from slot 0, which
        // must already be calculated.
        while (x > JourJulienSlot[1] && garde++ < 4) {
            x = ChercherDateSoleil(0, JourJulienSlot[1] + pas, LongitudePoint[0][0]);
            pas -= kAnneeTropique;
        }
        DateRevolutionJour = x;
        JourJulienCalculSlot[1] = JourJulienSlot[1];
    } else if (AS::DansClasseCommande("slots-progression", c)) {
        // Slot 3 normally keeps its own date, which is recorded in JourJulienCalculSlot[4]. In the
        // other case the date is derived from slot 1 through CleTemps.
        if (t == 3 && CommandePrecedente != 400) {
            CopierLieuSaisie(3, 3);
            JourJulienCalculSlot[4] = JourJulienSlot[3];
        } else {
            CopierSaisie(1, t);
            JourJulienSlot[t] = CleTemps(JourJulienSlot[1]);
        }
    } else if (c == 69) {
        const int16_t k = OptInt[159] == 1 ? 0 : 1;
        CopierSaisie(k, t);
        JourJulienSlot[t] = CleTemps(JourJulienSlot[k]);
    } else if (c == 319) {
        CopierSaisie(1, t);
        JourJulienSlot[t] = CleTemps(JourJulienSlot[1]);
    } else if (c == 88) {
        SlotCourant = t;
        CopierSaisie(0, t);
        // A redraw leaves the date recorded earlier untouched.
        if (!RedessinEnCours) JourJulienCalculSlot[3] = JourJulienSlot[1];
    } else if (c == 96) {
        ThemeMoyen(t);
    } else if (c == 107) {
        CopierSaisie(0, t);
    } else if (c == 117) {
        SlotCourant = 1;
        CalculerThemeCommande(CommandeCourante, 0);
    } else if (AS::DansClasseCommande("slots-natal-en-2", c)) {
        SlotCourant = 2;
        CopierSaisie(0, 2);
    } else if (c == 148) {
        NombreNiveauxFenetre = 2;
        CopierSaisie(0, 2);
    } else if (c == 305) {
        JourJulienSlot[2] = JourJulienSlot[1];
        CalendrierSlot[2] = CalendrierSlot[1];
    } else if (c == 310) {
        SlotCourant = 2;
        CopierSaisie(1, 2);
    } else if (c == 335) {
        CopierSaisie(0, 2);
    } else if (c == 376) {
        NombreNiveauxFenetre = 2;
        SlotCourant = 2;
    } else if (c == 406) {
        CopierSaisie(3, t);
        JourJulienCalculSlot[3] = JourJulienSlot[3];
    } else if (c == 419) {
        CopierSaisie(1, 3);
        // The hook runs once slot 3 holds the entry of slot 1 and before slot 2 is overwritten.
        if (auto& sv = ServicesCalculInstalles(); sv.GarderDonneesSlot3) sv.GarderDonneesSlot3();
        SlotCourant = t;
        CopierSaisie(1, 2);
    } else if (c == 426 || c == 451) {
        CopierSaisie(1, t);
        SlotCourant = 2;
        // The arc is asked for after slot t is filled; without the service ArcDirectionUranien
        // keeps its previous value.
        if (auto& sv = ServicesCalculInstalles(); sv.ArcSolaireUranien) ArcDirectionUranien = sv.ArcSolaireUranien(t);
    } else if (c == 636 || c == 637) {
        JourJulienCalculSlot[4] = JourJulienSlot[3];
    }

    // A regressive chart runs backwards from the natal date.
    if ((RegressifCoche || RegressifRecalculEnCours) && SlotCourant != 3)
        JourJulienSlot[t] = InverserDateRecherche(JourJulienSlot[1]);

    // Slot 1 gets its own date back last, because the branches and the regressive date above must
    // read the substituted one.
    if (SubstitutionDateSlot1) {
        JourJulienSlot[1] = jour1;
        CalendrierSlot[1] = calendrier1;
    }
}

// Commands 636 and 637 as previous command skip the natal step, so slot 0 is used as it stands.
// Step 2 must precede the others because derived charts read the natal positions.
void LancerCalcul()
{
    auto& sv = ServicesCalculInstalles();
    // 1. Busy window.
    if (sv.Progression) {
        if (AS::DansClasseCommande("calcul-par-lot", CommandePrecedente))
            sv.Progression(QString::number(CompteurCartesLot), QString(), -1);
        else
            sv.Progression(QString(), Ressources::Texte(1868), 0.2);
    }

    // 2. Natal chart.
    if (CommandePrecedente != 636 && CommandePrecedente != 637) {
        // With this flag slot 0 is filled from a stored state instead of being calculated.
        if (RestaurerEtatSpecial) {
            const Complements c1 = ComplementsSlot[1], c2 = ComplementsSlot[2];
            // Holds the entry of one slot while the state is read, so that slots 1 and 2 keep what
            // was entered whatever the state brings. The initializer in prendre goes by position,
            // so its order must match the fields declared here.
            struct Saisie {
                double jour, jourSaisi;
                float decalage, lon, lat;
                int16_t heures, calendrier, enHeures, atlas, typeDecalage, sansHeure;
                int32_t numero;
                QString fichier, nom, prenom, pays, zone, ville;
            };
            auto prendre = [](int s) {
                return Saisie{JourJulienSlot[s], JourSaisiSlot[s], DecalageUTSlot[s], LongitudeLieuSlot[s],
                              LatitudeLieuSlot[s], HeuresDecalageSlot[s], CalendrierSlot[s], LongitudeEnHeuresSlot[s],
                              LieuAtlasSlot[s], TypeDecalageSlot[s], SansHeureSlot[s], NumeroCarteSlot[s],
                              FichierCarteSlot[s], NomSlot[s], PrenomSlot[s], PaysSlot[s], ZoneSlot[s], VilleSlot[s]};
            };
            auto remettre = [](int s, const Saisie& d) {
                JourJulienSlot[s] = d.jour; JourSaisiSlot[s] = d.jourSaisi; DecalageUTSlot[s] = d.decalage;
                LongitudeLieuSlot[s] = d.lon; LatitudeLieuSlot[s] = d.lat; HeuresDecalageSlot[s] = d.heures;
                CalendrierSlot[s] = d.calendrier; LongitudeEnHeuresSlot[s] = d.enHeures; LieuAtlasSlot[s] = d.atlas;
                TypeDecalageSlot[s] = d.typeDecalage; SansHeureSlot[s] = d.sansHeure; NumeroCarteSlot[s] = d.numero;
                FichierCarteSlot[s] = d.fichier; NomSlot[s] = d.nom; PrenomSlot[s] = d.prenom; PaysSlot[s] = d.pays;
                ZoneSlot[s] = d.zone; VilleSlot[s] = d.ville;
            };
            const Saisie s1 = prendre(1), s2 = prendre(2);
            if (sv.LireEtatCarte) sv.LireEtatCarte(QStringLiteral("SpecialFeMemo.tmp"));
            // The computed positions of slot 2 become those of slot 0.
            for (int p = 0; p < kNombrePoints; ++p) EcrirePositionPoint(LirePositionPoint(p, 2), p, 0);
            EtatPointSlot[0] = EtatPointSlot[2];
            remettre(1, s1);
            remettre(2, s2);
            ComplementsSlot[1] = c1;
            ComplementsSlot[2] = c2;
            // The window is described as two levels, the base command on slot 0 and the chart
            // command on slot 2. The nonzero slot of level 2 is what lets the test of step 3 go on
            // to the derived chart.
            TypeDisposition = 1;
            NombreNiveauxFenetre = 2;
            CommandesNiveaux[0] = CommandeBaseFenetre;
            SaisiesNiveaux[0] = 0;
            CommandesNiveaux[2] = CommandeCarte;
            SaisiesNiveaux[2] = 2;
        } else {
            CalculerThemeNatal(0);
        }
    }

    // 3. Anything more to compute?
    bool suite = (CommandePrecedente == 311 || CommandePrecedente == 312) && CommandeCarte != 78;
    // A level asks for more work if it holds a command and reads a slot other than 0; slot 0 was
    // dealt with in step 2.
    if (!suite)
        for (int n = 0; n <= 3; ++n)
            if (CommandesNiveaux[n] != kNiveauVide && SaisiesNiveaux[n] != 0) suite = true;
    if (suite && ModePasAPas == 0) {
        // 4. Slot of the derived chart.
        if (TypeDisposition == 3 && NiveauCourant == 2) SlotCourant = 1;
        else if (SlotCourant < 1) SlotCourant = 2;
        CompteurRechercheDates = 16;
        // The level is 1 or 2 here, so PreparerSlotsCommande targets slot 2 in this pass even when
        // the window has three levels.
        NiveauCalcul = (NombreNiveauxFenetre <= 1 || NombreRouesVisibles == 3) ? 1 : 2;

        // 5. Slots of the command.
        const int16_t commandeCarte = CommandeCarte;
        // Command 419 borrows the command of level 2 for steps 5 and 6; the saved one returns
        // before step 7.
        if (CommandePrecedente == 419) CommandeCarte = CommandesNiveaux[2];
        if (CommandeCarte != 69 && !SlotsDejaPrepares &&
            !AS::DansClasseCommande("slots-deja-prepares", CommandeCourante))
            PreparerSlotsCommande();

        // 6. By chart kind.
        if (CommandeCarte == 33) {
            if (sv.CalculerSignificateurs) sv.CalculerSignificateurs();
        } else if (CommandeCarte == 376) {
            if (sv.CalculerTrutine) sv.CalculerTrutine();
            CalculerThemeCommande(376, 0);
            if (sv.AfficherPaletteOutils) sv.AfficherPaletteOutils();
        } else if (CommandeCarte != 401) {
            // With option 290 at 0, going from command 636 to another chart command calculates no
            // derived chart here.
            if (!(OptInt[290] == 0 && CommandePrecedente == 636 && CommandeCarte != 636)) {
                if (CommandePrecedente == 401) PreparerSlotsCommande();
                SlotReferenceRevolution = 0;
                CalculerThemeDerive(0);
            }
        }

        // 7. Third level.
        CommandeCarte = commandeCarte;
        if (CommandeCarte != 636 && CommandeCarte != 637) {
            if (sv.CalculerOrientation) sv.CalculerOrientation();
            if (NombreNiveauxFenetre == 3) {
                // The third level borrows SlotCourant and CommandeCarte, so both are saved and put
                // back afterwards.
                const int16_t slotGarde = SlotCourant;
                const int16_t commandeGarde = CommandeCarte;
                if (CommandeBaseFenetre == 117) {
                    CommandeCarte = 117;
                    SlotCourant = 1;
                } else {
                    CommandeCarte = CommandesNiveaux[3];
                    SlotCourant = 3;
                }
                SaisiesNiveaux[3] = SlotCourant;
                // Must be set before the slots are prepared: it is what moves the target from slot
                // 2 to slot 3.
                NiveauCalcul = 3;
                if (CommandePrecedente != CommandeSecondaire) PreparerSlotsCommande();
                if (sv.CalculerOrientation) sv.CalculerOrientation();
                CalculerThemeDerive(0);
                if (CommandeCarte == 573) CalculerPointsSupplementaires(0);
                SlotCourant = slotGarde;
                CommandeCarte = commandeGarde;
            }
        }
    }
    // 8.
    if (CommandeCarte != 69) SlotsDejaPrepares = false;
}

}  // namespace ASTHEME
