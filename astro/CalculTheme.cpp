/*
 * Computes astrological charts slot by slot, with the aspect lists that commands need.
 * CalculerThemeNatal selects slot 0, then slot 3 when the window has a third level, and hands each
 * to CalculerThemeCommande, which runs CalculerTheme and then decides on the aspect passes. Data
 * travels through shared globals: SlotCourant names the slot worked on, the OptStr strings say
 * which points are on, SlotsAspects holds the pair of slots compared. SlotCourant and the slot's
 * entered day number must therefore be set before a call. Window, drawing and station work goes
 * through g_services, whose entries may be empty.
 */
#include "astro/CalculTheme.h"

#include "astro/Aspects.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/PointsConfigurables.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SlotsCalcules.h"
#include "astro/SphereLocale.h"
#include "astro/Symboliques.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "options/Options.h"
#include "options/ValidationOptions.h"

#include <algorithm>
#include <cmath>

namespace ASTHEME {

namespace {

// An entry may be empty, and calling an empty std::function throws, so test it before each call.
ServicesCalcul g_services;
QString g_legende;   // caption kept here until the chart windows lend theirs

constexpr int16_t kSelections[3] = {10, 11, 20};

// Switches point p on ("0" becomes "1") in the three point selections.
void ActiverPoint(int p)
{
    // The size test comes before the read, so a string too short for p is left alone; a character
    // other than '0' is kept as it is.
    for (int16_t k : kSelections) {
        QString& c = OptStr[k];
        if (p < c.size() && c[p] == u'0') c[p] = u'1';
    }
}

bool EstDansListe(int16_t c, std::initializer_list<int16_t> liste)
{
    return std::find(liste.begin(), liste.end(), c) != liste.end();
}

bool EstRechercheDatesCommande(int16_t c)
{
    return EstDansListe(c, {98, 99, 103, 106, 112, 113, 121, 181, 186, 187, 296, 303, 359, 384, 385, 395, 396,
                            397, 400, 401, 405, 408, 433, 457, 522, 524, 529, 530, 595, 596, 601, 602, 621});
}

bool EstCommandeInterpretation(int16_t c)
{
    return EstDansListe(c, {35, 311, 312, 328, 329, 330, 331, 332, 375, 421, 422, 423, 424, 425, 441, 442, 443,
                            444, 445, 446, 590, 624});
}

// The aspect list computed afresh for the slots SlotsAspects with a point code.
void CalculerListeAspects(int16_t code)
{
    ASP::EffacerListeAspects();
    int16_t mode = code, choix = 0;
    ASP::CalculerAspectsThemes(mode, choix);
}

}  // namespace

// Replaces the whole record: entries set earlier are lost unless the caller starts from
// ServicesCalculInstalles(), which returns the live record by reference.
void InstallerServicesCalcul(ServicesCalcul s) { g_services = std::move(s); }

void CompleterServicesSphereLocale(SphereLocale::Services& s)
{
    s.CalculerPointsSupplementaires = [](int16_t mode) { CalculerPointsSupplementaires(mode); };
    s.GetSlotNiveau3 = [] { return GetSlotNiveau3(); };
    s.ActualiserPlanetesSlot = [](int16_t slot) { ActualiserPlanetesSlot(slot); };
    // Reads the day that CalculerTheme stores in JourJulienCalculSlot, so the slot's working day
    // must be set before this service is used.
    s.CalculerPoint = [](int16_t point) {
        double jour = JourJulienCalculSlot[SlotCourant];
        int16_t p = point, mode = 0;
        CANEW::CalculerPositions(jour, p, mode);
    };
}
ServicesCalcul& ServicesCalculInstalles() { return g_services; }

bool EstCommandeTheme(int16_t c)
{
    return EstDansListe(c, {33, 40, 41, 48, 49, 50, 51, 66, 69, 71, 72, 74, 75, 78, 80, 83, 85, 86, 88, 89, 104,
                            115, 118, 145, 256, 319, 333, 334, 335, 336, 339, 374, 390, 391, 399, 406, 407, 419,
                            452, 453, 456, 494, 497, 523, 573});
}

int16_t GetSlotNiveau3()
{
    // The result is a slot number, and 0 is also the natal slot; callers compare with 3 instead of
    // using 0 as a third level.
    return g_services.FenetreAvecNiveau3 && g_services.FenetreAvecNiveau3() ? 3 : 0;
}

void AjouterLegendeFenetre(const QString& texte)
{
    if (texte.isEmpty()) return;
    QString t = texte;
    // The pair goes first: replacing '\r' and '\n' one by one would turn a single line break into
    // two spaces.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    const QString morceau = QStringLiteral(" (") + t + u')';
    QString legende = g_services.LireLegendeFenetre ? g_services.LireLegendeFenetre() : g_legende;
    // The search includes the parentheses, so " (Lune)" is still added to a caption that holds "
    // (Pleine Lune)".
    if (legende.contains(morceau)) return;
    legende += morceau;
    if (g_services.EcrireLegendeFenetre) g_services.EcrireLegendeFenetre(legende);
    else g_legende = legende;
}

void GetRouesVisibles(bool& un, bool& deux, bool& trois)
{
    un = deux = trois = false;
    const int16_t c = CommandeCarte;
    if (EstDansListe(c, {81, 383, 492, 603, 409})) {
        un = true;
        return;
    }
    int16_t n = 0;
    if (g_services.NombreSlotsRemplis) {
        n = g_services.NombreSlotsRemplis();
    } else {
        // Without the service, the computed slots are counted and capped at 3, the largest number
        // of levels shown.
        for (bool b : ThemeCalculeSlot) n = static_cast<int16_t>(n + (b ? 1 : 0));
        n = std::min<int16_t>(n, 3);
    }
    const int16_t type = TypeDispositionAffichee;
    // Composite charts go by the preceding command, not the current one. For types 5 and 8 they
    // rule out two levels and always allow three: with n = 2 the result is one and three, but not
    // two.
    const bool composite = EstDansListe(CommandePrecedente, {96, 117, 636, 637});
    switch (type) {
    case 2: case 3:
        un = true;
        break;
    case 5: case 8:
        un = n >= 1 && c != 419;
        deux = n >= 2 && !composite;
        trois = n >= 3 || composite;
        break;
    case 0: case 1: case 4: case 6: case 7:
        // Commands 33 and 148 need a pair of charts: one level is refused and two are offered
        // whatever n is.
        un = n >= 1 && c != 33 && c != 148;
        deux = n >= 2 || c == 33 || c == 148;
        break;
    default:
        break;
    }
}

void CalculerTheme(double jour, int16_t mode)
{
    // Kept because the routines called below may move SlotCourant; it is put back after the steps
    // that compute points and houses.
    const int16_t s = SlotCourant;

    // 1. Polar flag.
    InversionSignesSlot[s] = 0;
    if (OptInt[251] == 1) {
        // The polar test depends on the slot's sidereal time, so that is computed first, at the
        // entered date. Step 5 computes it again for `jour`, which can differ.
        AutresCalAstronomie::CalculerTempsSideral(JourJulienSlot[s], s);
        if (g_services.EstCircumpolaire && g_services.EstCircumpolaire(s)) InversionSignesSlot[s] = -1;
    }

    // 2. Configurable points of type 4 go back to the default of their number, for good.
    for (int16_t n = 24; n <= 46; ++n) {
        PointSupplementaire& r = TablePointsSupplementaires[n - 24];
        if (r.Type != 4) continue;
        const auto& sp = ServicesPointsInstalles();
        if (sp.ReinitialiserPointSupplementaire) {
            sp.ReinitialiserPointSupplementaire(n);
        } else {
            ReinitialiserPointParDefaut(n);
        }
        QString& c = OptStr[20];
        // The point is also switched off in selection 20. This happens before the copies of step 3
        // are taken, so the restore at the end does not undo it.
        if (n < c.size()) c[n] = u'0';
    }

    // 3. The point selections of the three levels are kept.
    const QString memo[3] = {OptStr[OPNEW::ChainePointsDuNiveau(0)], OptStr[OPNEW::ChainePointsDuNiveau(1)],
                             OptStr[OPNEW::ChainePointsDuNiveau(2)]};

    // 4. The components of composite points are switched on.
    for (int16_t n = 24; n <= 46; ++n) {
        const PointSupplementaire& r = TablePointsSupplementaires[n - 24];
        if (r.Type == -7 || r.Type == -18) {
            // These types are built from two other points, named by Code and Code2. The range test
            // matters because ActiverPoint checks only the upper bound, and a negative code would
            // index before the string.
            for (const int16_t c : {r.Code, r.Code2})
                if (c >= 0 && c <= 46) ActiverPoint(c);
        } else if (r.Type == -1 || r.Type == -21) {
            // These types draw on points 0 to 24 as a group, so all of them are switched on.
            for (int p = 0; p <= 24; ++p) ActiverPoint(p);
            break;
        }
    }

    // 5. Sidereal time.
    AutresCalAstronomie::CalculerTempsSideral(jour, s);
    if (CodeDemarrage == 76) TempsSideralSlot[0] += 1.3 * FC::Pi;

    // 6. Test variant of the solar-time house system.
    if (CodeDemarrage == 230 && OptInt[1] == 14) {
        // Day numbers start at noon, so half a day is added to make the fraction start at
        // midnight: day 0.0 gives 0.5, that is 12 h.
        const double j = JourJulienSlot[s] + 0.5;
        const double heures = (j - std::floor(j)) * 24 + LongitudeLieuSlot[s] / 360.0;
        double h = heures - EquationTempsSlot[s] / 15.0 - 12;
        h = FC::NormaliserPi(h) * 15 * FC::Degre;
        const double ic = FC::NormaliserDeuxPi(FC::Pi + LongitudeTropicalePoint[s][0] + h);
        CuspesTropicalesSlot[s][13] = ic;
        CuspesTropicalesSlot[s][12] = FC::NormaliserDeuxPi(ic - FC::DemiPi);
    }

    // 7. Houses at the entered date, in the house system of the command's charts.
    SphereLocale::CalculerMaisons(SystemeMaisonsChoisi, false, 0, s, JourJulienSlot[s]);

    // 8. Prenatal syzygy.
    double nouvelleLune = 0, pleineLune = 0;
    CalculerSyzygiePrenatale(nouvelleLune, pleineLune);
    // Command 334 takes the new moon found here as the working day of slot 2.
    if (CommandeCarte == 334) JourJulienCalculSlot[2] = nouvelleLune;

    // 9. Stations list.
    if (!ApercuParametresEnCours && !PanneauCommandeActif && EstCommandeTheme(CommandeBaseFenetre)
        && (g_services.EstCommandeRoue ? g_services.EstCommandeRoue(CommandeBaseFenetre) : true)
        && (OptInt[250] == 1 || OptInt[250] == 2 || OptInt[250] == 4)) {
        JourJulienCalculSlot[s] = jour;
        if (g_services.AjouterStations) g_services.AjouterStations(s == 0, jour);
        // Whatever the station pass left in the abandon flag is dropped, so that it does not carry
        // into the rest of the chart.
        FlagAbandon = false;
    }

    // 10. Positions of the points.
    JourJulienCalculSlot[s] = jour;
    {
        // Working copies are passed, so `jour` and `mode` stay as received; -1 names no single
        // point, unlike the call made by the CalculerPoint service.
        double j = jour;
        int16_t point = -1, m = mode;
        CANEW::CalculerPositions(j, point, m);
    }
    SlotCourant = s;

    // 11. Configurable points.
    CalculerPointsSupplementaires(0);
    SlotCourant = s;

    // 12. Directed nodal chart.
    if (OptInt[142] == 2 && CommandePrecedente == 335 && CommandesNiveaux[s] == 335)
        Symboliques::CalculerThemeDirige(0);

    // 13. Houses on a computed point.
    SphereLocale::CalculerMaisonsSurPoint();
    SlotCourant = s;

    // 14. Harmonic or divisional factor.
    const bool cadran =
        TypeDessinCarte == 12 || TypeDessinCarte == 13 || TypeDessinCarte == 14 || TypeDessinCarte == 16;
    if (!cadran && !EstDansListe(CommandeCarte, {81, 383, 492, 603, 40}) && g_services.AppliquerHarmonique)
        g_services.AppliquerHarmonique();

    // 15. Done; the selections go back as they were.
    ThemeCalculeSlot[s] = true;
    // Undoes the switching on of step 4. An early return added after step 3 would leave those
    // component points selected for later charts.
    OptStr[OPNEW::ChainePointsDuNiveau(0)] = memo[0];
    OptStr[OPNEW::ChainePointsDuNiveau(1)] = memo[1];
    OptStr[OPNEW::ChainePointsDuNiveau(2)] = memo[2];
}

void CalculerThemeCommande(int16_t commande, int16_t mode)
{
    // 1. The chart.
    CalculerTheme(JourJulienSlot[SlotCourant], mode);
    if (CommandeCarte == 523) {
        GardeSlotCourant garde(2);
        SphereLocale::CalculerPositionsMondaines(OptInt[4], 0, false);
    }

    // Both exits below put this back, as the aspect passes run with selection mode 0.
    const int16_t modeSelection = ModePointsSelection;
    bool demande = false;
    // 2. By command.
    if (commande == 448 || commande == 557) {
        // 4. Summaries: several aspect lists in a row.
        const int16_t paire[2] = {SlotsAspects[0], SlotsAspects[1]};
        ModePointsSelection = 0;
        // The list is emptied once, before the first pass and not between passes.
        ASP::EffacerListeAspects();
        const bool composite = EstDansListe(CommandeBaseFenetre, {117, 636, 637});
        // The first pass sets a slot against itself: slot 2 for composite commands, otherwise slot
        // 0.
        SlotsAspects[0] = SlotsAspects[1] = composite ? 2 : 0;
        int16_t m = -28, choix = 0;
        ASP::CalculerAspectsThemes(m, choix);
        if (composite) {
            SlotsAspects[0] = SlotsAspects[1] = 1;
        } else {
            const int16_t precedent = g_services.SlotNiveauPrecedent ? g_services.SlotNiveauPrecedent() : 0;
            // The user's pair is kept when it involves the previous level, otherwise that level is
            // set against itself. With previous level 1, the pair 0/1 stays 0/1, while 0/2 gives
            // 1/1. Level 3 is left to the third pass when its pair is wanted, and gives 3/3 here.
            if ((paire[0] == precedent || paire[1] == precedent) && precedent != 3) {
                SlotsAspects[0] = paire[0];
                SlotsAspects[1] = paire[1];
            } else {
                SlotsAspects[0] = SlotsAspects[1] = precedent;
            }
        }
        // Both arguments are set again so that each pass starts from the same values, whatever the
        // call before did to them.
        m = -28;
        choix = 0;
        ASP::CalculerAspectsThemes(m, choix);
        if (g_services.TroisiemePasseResume && g_services.TroisiemePasseResume()) {
            if (paire[0] == 3 || paire[1] == 3) {
                SlotsAspects[0] = paire[0];
                SlotsAspects[1] = paire[1];
            } else {
                SlotsAspects[0] = SlotsAspects[1] = 3;
            }
            m = -28;
            choix = 0;
            ASP::CalculerAspectsThemes(m, choix);
        }
        SlotsAspects[0] = paire[0];
        SlotsAspects[1] = paire[1];
        ModePointsSelection = modeSelection;
        return;
    }
    // A date search lowers the flag before it is saved further down, so the restore there puts
    // back false.
    if (EstRechercheDatesCommande(commande)) RechercheDatesActive = false;
    if (EstRechercheDatesCommande(commande) || EstCommandeInterpretation(commande)) {
        SlotsAspects[0] = SlotsAspects[1] = 0;
        demande = true;
    }
    // 3. The natal aspect list.
    if (EstDansListe(CommandePrecedente, {328, 448, 557, 624})) demande = true;
    const bool rechercheCommande = g_services.EstRechercheDates ? g_services.EstRechercheDates(CommandePrecedente)
                                                                : EstRechercheDatesCommande(CommandePrecedente);
    if (rechercheCommande) {
        demande = true;
        SlotsAspects[0] = SlotsAspects[1] = 0;
    }
    if (demande) {
        // The slot rule and the search flag are replaced only while the list is computed, then put
        // back.
        const int16_t regle = RegleSlotsAspects;
        const bool rechercheAvant = RechercheDatesActive;
        RechercheDatesActive = false;
        RegleSlotsAspects = 4;
        ModePointsSelection = 0;
        CalculerListeAspects(-21);
        RegleSlotsAspects = regle;
        RechercheDatesActive = rechercheAvant;
    }
    ModePointsSelection = modeSelection;
}

void CalculerThemeNatal(int16_t mode)
{
    const bool dessines = g_services.NiveauxDessines && g_services.NiveauxDessines();
    // Leaves before any global is touched: with this option at 1, nothing is computed until the
    // window has drawn levels.
    if (OptInt[105] == 1 && !dessines) return;
    NiveauCalcul = 1;
    SlotCourant = 0;
    if (g_services.PreparerTraceCarte) g_services.PreparerTraceCarte(78);
    CalculerThemeCommande(78, mode);
    if (GetSlotNiveau3() == 3) {
        SlotCourant = 3;
        if (g_services.PreparerTraceCarte) g_services.PreparerTraceCarte(406);
        CalculerThemeCommande(406, mode);
        // Back to the natal slot before the orientation is computed, which would otherwise run
        // with slot 3 current.
        SlotCourant = 0;
    }
    if (g_services.CalculerOrientation) g_services.CalculerOrientation();
    // In display mode 12 the flag keeps its former value; it is not cleared.
    if (ModeAffichage != 12) NiveauxCalcules = true;
}

}  // namespace ASTHEME
