// The dial menu of the Uranian dials: the pointer turned by a solar arc, by degrees or by a right
// angle, or set to a degree; the redisplay, output and option-set rows.

#include "shell/ActionsMenus.h"

#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Predicats.h"
#include "drawing/ZonesClic.h"
#include "options/DecoupageDate.h"
#include "options/JeuxOptions.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "shell/MenusPopup.h"
#include "shell/SequenceDemarrage.h"
#include "shell/TableCommandes.h"
#include "techniques/Uranien.h"

#include <algorithm>
#include <cmath>

namespace MenusPopup {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAnneeTropique = 365.24219647;

// Keeps the level between 0 and 3 before it is used as an index; a negative level would otherwise
// become a huge size_t.
size_t Niveau() { return static_cast<size_t>(std::clamp<int16_t>(NiveauCourant, 0, 3)); }
double AngleCadran() { return Visual::ZonesClic.angleCadran[Niveau()]; }
double DecalageDial() { return ServicesRoue.DecalageDial ? ServicesRoue.DecalageDial() : 0.0; }
double ReduireAuDial(double a) {
    return ServicesActionsMenus.ReduireAuDial ? ServicesActionsMenus.ReduireAuDial(a) : a;
}

// The Sun of slot 3 at a day (the slot's day put back afterwards by the caller).
double SoleilSlot3(double jour)
{
    // CalculerPositions() is given no slot, so the caller must have set SlotCourant to 3 for the
    // longitude read below to be the one just computed.
    JourJulienSlot[3] = jour;
    JourJulienCalculSlot[3] = jour;
    double j = jour;
    int16_t point = 0, mode = 0;
    CANEW::CalculerPositions(j, point, mode);
    return LongitudePoint[3][0];
}

// Shows the input box; false when cancelled. The typed text is split into ComposantesSaisie.
bool Demander(ModeleInpBox& m)
{
    // Set to cancelled beforehand, so a missing dialog hook counts as a cancel.
    DialogueAnnule = true;
    if (ServicesDialogues.AfficherInpBox) ServicesDialogues.AfficherInpBox(m);
    return !DialogueAnnule;
}

// The harmonic the typed values are taken on: the dial's own (16, 4, 1 or 8 by its drawing
// type), else the divisional factor of the chart.
void FixerHarmoniqueSaisie()
{
    OptSimple[10] = Uranian::EstTypeCadran(TypeDessinCarte) ? float(Uranian::HarmoniqueDial(TypeDessinCarte))
                                                            : FacteurDivisionnel;
}

// The degrees dialog: on OK the pointer at the typed degrees of the dial plus `reference`.
bool DialogueDegres(ModeleInpBox& m, double reference, double& d)
{
    // On a cancel d is left untouched. The harmonic is fixed before the reduction, and only the
    // typed angle is reduced, not the reference: 12 degrees 30 becomes 12.5, or about 0.218
    // radian, is reduced, then added to the reference.
    if (!Demander(m)) return false;
    FixerHarmoniqueSaisie();
    const auto& c = ComposantesSaisie;
    d = ReduireAuDial(DegresSaisis(c[0], c[1], c[2]) * kPi / 180.0) + reference;
    return true;
}

}  // namespace

void DessinerDialMenu(double angle)
{
    // Without a drawing hook the angle is only recorded for the current level.
    if (ServicesActionsMenus.DessinerDial) ServicesActionsMenus.DessinerDial(true, false, angle);
    else Visual::ZonesClic.angleCadran[Niveau()] = static_cast<float>(angle);
}

// Turns years and months into decimal years: 30 and 6 give 30.5, or -30.5 when inverse. The sign
// comes in separately because a zero year count cannot carry it: 0 and 6 inverse give -0.5. An
// absent or negative month count is ignored.
double AgeArcSolaire(int16_t c0, int16_t c1, bool inverse)
{
    double e = std::abs(c0);
    if (c1 > 0 && c1 != kComposanteAbsente) e += c1 / 12.0;
    return inverse ? -e : e;
}

// Turns degrees, minutes and seconds into decimal degrees. The sign of the degrees applies to the
// whole, so -5 and 30 give -5.5 and not -4.5. Seconds count only when minutes are present.
double DegresSaisis(int16_t c0, int16_t c1, int16_t c2)
{
    double t = std::abs(c0);
    if (c1 != kComposanteAbsente) {
        t += c1 / 60.0;
        if (c2 != kComposanteAbsente) t += c2 / 3600.0;
    }
    return c0 < 0 ? -t : t;
}

void ActionCadran(int16_t rang)
{
    const auto& entrees = Menu(MenuContextuel::Hlv).Entrees;
    ModeleInpBox m;
    m.legende = static_cast<size_t>(rang) < entrees.size() ? entrees[static_cast<size_t>(rang)].Caption : QString();
    // Reset because the quarter-turn row opens no dialog, yet the test before the final drawing
    // reads this flag.
    DialogueAnnule = false;
    double d = 0;
    switch (rang) {
    case 2:
    case 3: {
        const int16_t s = CodeDemarrage == 124 ? 1 : CodeDemarrage == 129 ? 3 : 0;
        if (rang == 2) {
            m.label1 = Ressources::Texte(4253) + QStringLiteral(" (") + Ressources::Texte(4235) + u' ' +
                       MiseEnForme::FormatDate(2, 4, CalendrierSlot[static_cast<size_t>(s)],
                                               JourJulienSlot[static_cast<size_t>(s)]) +
                       u')';
            m.texte = QStringLiteral(".00");
        } else {
            m.texte = GestionOptions::DateTexteCarte(1, true, QStringLiteral("."), QString());
            QString masque, exemple;
            MiseEnForme::GetMasqueDateChamp(masque, exemple, 0);
            m.label1 = Ressources::Texte(1536) + QStringLiteral(" : ") + masque;
        }
        m.label2 = Ressources::Texte(4245);
        const bool ok = Demander(m);
        m.label2.clear();
        if (!ok) return;
        FixerHarmoniqueSaisie();
        QString texte = m.texte.trimmed();
        const bool inverse = texte.startsWith(u'-');
        // The minus sign is taken off and remembered: for an age it makes the age negative, for a
        // date it reverses the turn further down.
        if (inverse) texte.remove(0, 1);
        double b = 0, e = 0;
        if (rang == 2) {
            // One day after birth stands for one year of life: a slot lying 3652.42 days after
            // slot 0 gives slot 0 plus 10 days. This must be worked out before the slot's own day
            // is moved below.
            b = JourJulienSlot[0] + (JourJulienSlot[static_cast<size_t>(s)] - JourJulienSlot[0]) / kAnneeTropique;
            e = AgeArcSolaire(ComposantesSaisie[0], ComposantesSaisie[1], inverse);
            if (CodeDemarrage == 124 || CodeDemarrage == 129)
                JourJulienSlot[static_cast<size_t>(s)] += e * kAnneeTropique;
        } else {
            b = JourJulienSlot[0];
            // Called for its effect on slot 1, whose day is read on the next line; the returned
            // text is not used.
            GestionOptions::DateTexteCarte(1, false, QStringLiteral("."), texte);
            e = (JourJulienSlot[1] - JourJulienSlot[0]) / kAnneeTropique;
        }
        if (ServicesPalette.AfficherDonneesPalette) ServicesPalette.AfficherDonneesPalette(1, 1);
        // Slot 3 is borrowed for the two Sun positions, and the current slot and its day are put
        // back afterwards. When s is 3 the day saved is the one already moved by the age.
        const int16_t slotGarde = SlotCourant;
        SlotCourant = 3;
        const double jourGarde = JourJulienSlot[3];
        const double s1 = SoleilSlot3(b + e);
        const double s0 = SoleilSlot3(b);
        JourJulienSlot[3] = jourGarde;
        SlotCourant = slotGarde;
        // The raw difference is off by a full turn when the Sun passes 0 degrees between the two
        // days: 359 then 1 gives -358 for an arc of 2.
        const double arc = FC::NormaliserPi(s1 - s0);
        // The dial magnifies the arc by its harmonic, so an arc of 10 degrees on harmonic 4 turns
        // the pointer by 40, in the negative direction.
        double w = -arc * OptSimple[10];
        // Only for a typed date: a negative age has already made the arc negative.
        if (rang == 3 && inverse) w = -w;
        d = w + AngleCadran();
        break;
    }
    case 4:
        m.label1 = Ressources::Texte(4080);
        // The reference is the present pointer, so the typed degrees are a turn added to it.
        if (!DialogueDegres(m, AngleCadran(), d)) return;
        break;
    case 5:
        // Drawing type 14 keeps its angle; the others turn back by a right angle.
        d = TypeDessinCarte == 14 ? AngleCadran() : AngleCadran() - kPi / 2;
        break;
    case 6: {
        FixerHarmoniqueSaisie();
        // The harmonic is a divisor below, so zero is replaced by 1.
        const double h = OptSimple[10] != 0 ? OptSimple[10] : 1.0;
        // The pointer's present place in degrees, to prefill the box: with no offset, a pointer at
        // -40 degrees on harmonic 4 shows 10.
        const double g = (DecalageDial() - AngleCadran()) / h / (kPi / 180.0);
        m.texte = MiseEnForme::FormatAngle(g, 31);
        const qsizetype degre = m.texte.indexOf(QChar(0x00B0));
        if (degre >= 0) m.texte[degre] = u'.';
        m.label1 = Ressources::TexteParametres(4186, {QStringLiteral("|1"), Ressources::Texte(4189)}) +
                   QStringLiteral(" : ") + Ressources::Texte(4187);
        // Measured from the dial's offset and not from the pointer, so the typed degrees set a
        // position.
        if (!DialogueDegres(m, DecalageDial(), d)) return;
        break;
    }
    case 8:
        CommandeCourante = 127;
        CouronneZodiaque = 0;
        AS::Reafficher(1, true);
        return;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: {
        static constexpr int16_t kCommandes[] = {248, 294, 277, 431, 515};
        // Rows 10 to 14 index the table from 0, so row 12 runs command 277.
        CommandeCourante = kCommandes[rang - 10];
        AS::ExecuterCommande();
        return;
    }
    default:
        // Rows 16 to 26 choose consecutive option sets, row 18 being PremierJeuOptions plus 2.
        if (rang >= 16 && rang <= 26 && AS1FO::TitreCommande(269))
            GestionOptions::ChoisirFichierOptions(static_cast<int16_t>(PremierJeuOptions + rang - 16));
        break;
    }
    // The dial's offset and a right angle are taken off before drawing: with no offset, d at 90
    // degrees is passed on as 0.
    if (!DialogueAnnule && GR::EstDessinCadran(TypeDessinCarte)) DessinerDialMenu(d - (DecalageDial() + kPi / 2));
}

}  // namespace MenusPopup
