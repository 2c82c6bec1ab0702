// The lunation charts: the phase search, the points of slot 2, the captions and the table.

#include "speciaux/PhasesLunaires.h"

#include "astro/CalculTheme.h"
#include "astro/Eclipse.h"
#include "astro/PositionsPlanetes.h"
#include "astro/TableauxAspects.h"
#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "core/GestionDate.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/PointeurOccupe.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "core/ValeursSpeciales.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "panels/EtatPanneaux.h"
#include "predictive/TextesEvenements.h"
#include "shell/ActionsMenus.h"
#include "shell/ClassesCommandes.h"
#include "shell/CopiesSlots.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/PostMenu.h"
#include "tables/GenresTableaux.h"
#include "tables/ProducteursTableaux.h"

#include <cmath>

namespace NLPROG {
namespace {

constexpr int16_t kSeizePhases[16] = {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};
constexpr int16_t kSlotPhases = 2;

bool EstAnnuel(int16_t c) { return c == 149 || c == 150; }

// The twelve-phase names (by angle) are used for the progressed lunation in twelve phases.
bool DouzePhases() { return OptInt[19] == 3 && CommandeCarte == 69; }

// The phase code (0..7) of row i of the progressed lunation.
int16_t CodeProgresse(int16_t i, int16_t n, int16_t angle)
{
    if (n == 12) return int16_t(std::floor(i * 0.666 + 0.5));
    return Vb::CInt(angle / 45.0);
}

// The hour of a day number, 0 <= h < 24.
double HeureDuJour(double jour)
{
    const double x = jour + 0.5;
    return (x - std::floor(x)) * 24;
}

QString Couper60(const QString& t) { return t.left(60).leftJustified(60, u' '); }

// The caption of row i: the phase name and the date of the phase.
QString Legende(int16_t i, double jour, int16_t calendrier)
{
    bool parAngle = DouzePhases();
    int16_t n = i, drapeaux = 4;
    const QString nom = GestionOptions::NomPhaseLunaire(parAngle, n, drapeaux).Texte;
    if (EstAnnuel(CommandeCarte))
        return nom + QStringLiteral(", ") + MiseEnForme::FormatDate(4, 2, calendrier, jour) + QStringLiteral(" ")
               + MiseEnForme::FormatHeure(false, 2, HeureDuJour(jour));
    // The progressed phase at its real date (a day of motion for a year of life).
    const double reel = JourJulienSlot[0] + (jour - JourJulienSlot[0]) * kAnneeTropique;
    return nom + QStringLiteral(", ") + DAT1::TexteLigneDate(CommandeCarte, 0, calendrier, reel);
}

// Row i as point i + 2 of slot 2, from the Sun and the Moon of slot 2 at the phase.
void StockerPoint(int16_t i, int16_t code, double jour)
{
    const size_t s = kSlotPhases, k = size_t(i + 2);
    OrdrePointsSlot[s][size_t(i)] = int16_t(code + 2);
    const float lune = float(LongitudePoint[s][1]);
    LongitudePoint[s][k] = lune;
    LongitudeTropicalePoint[s][k] = float(LongitudeTropicalePoint[s][1]);
    PositionsAffichees[s][k] = lune;
    LatitudePoint[s][k] = LatitudePoint[s][1];
    DistancePoint[s][k] = DistancePoint[s][1];
    // For phase points the speed field carries the Sun's longitude.
    VitessePoint[s][k] = float(LongitudePoint[s][0]);
    TableValeursSpeciales[size_t(i)] = jour;
    DernierePhaseSlot[s] = i;
}

}  // namespace

int16_t NombrePhases()
{
    if (EstAnnuel(CommandeCarte)) return 13;
    if (CommandeCarte != 69) return 12;
    switch (OptInt[19]) {
    case 0: return 2;
    case 1: return 4;
    case 2: return 8;
    case 3: return 12;
    case 4: return 16;
    default: return 12;
    }
}

int16_t AnglePhase(int16_t i)
{
    if (OptInt[19] < 4) {
        // The product is a 16-bit integer in the original arithmetic: i stays below 16.
        const int16_t produit = int16_t(i * 360);
        return Vb::CInt(double(produit) / NombrePhases());
    }
    return i >= 0 && i < 16 ? kSeizePhases[i] : 0;
}

int32_t CouleurAngleSoleilLune(double soleil, double lune)
{
    const double x = FC::NormaliserPi(lune - soleil) / FC::Degre / 15;
    int16_t a = Vb::CInt(x);
    int16_t index;
    if (a % 3 == 0) {
        if (a < 0) a = int16_t(a + 24);
        index = int16_t(a / 3 + 223);
    } else {
        index = int16_t(Vb::CInt(std::abs(a) / 2.0) + 148);
    }
    return OptCouleur[size_t(index)];
}

void LigneLunaison(int16_t i, double soleil, double lune, int16_t calendrier, double jour)
{
    bool parAngle = DouzePhases();
    int16_t n = i, drapeaux = 0;
    TypCelluleTableau nom;
    nom.prendre(GestionOptions::NomPhaseLunaire(parAngle, n, drapeaux));
    if (CodeDemarrage == 413 && (OptInt[19] == 3 || OptInt[19] == 4))
        nom.Couleur = CouleurAngleSoleilLune(soleil, lune);
    GestionGrille::AjouterCellule(nom);
    // Positions are formatted from degrees.
    ASP::AjouterCelluleScindee(
        MiseEnForme::FormatPositionPoint(SlotCourant, -1, 0, 2, false, true, lune / FC::Degre, -1));
    ASP::AjouterCelluleScindee(
        MiseEnForme::FormatPositionPoint(SlotCourant, -1, 0, 2, false, true, soleil / FC::Degre, -1));
    const bool annuel = EstAnnuel(CommandeCarte);
    GestionGrille::AjouterCelluleTexte(DAT1::TexteLigneDate(CommandeCarte, 0, calendrier, jour), !annuel);
    if (!annuel) return;
    bool centrale = false;
    double maximum = kSansDate;
    float magnitude = 0;
    int16_t code = 0;
    Eclipse::CalculerEclipse(jour, centrale, maximum, magnitude, code);
    QString texte = QStringLiteral(" ");
    if (maximum != kSansDate && code != 0 && std::fabs(maximum - jour) <= 2) {
        int16_t genre = -1;
        texte = Eclipse::GetTypeEclipse(code, genre);
    }
    GestionGrille::AjouterCelluleTexte(texte, true);
}

int16_t ChercherPhases()
{
    const int16_t c = CommandeCarte;
    const int16_t n = NombrePhases();
    const int16_t calendrier = CalendrierSlot[kSlotPhases];
    OrdrePointsSlot[kSlotPhases].fill(0);
    LibellesPointsSpeciaux.fill(QString());
    LongitudesPointsSpeciaux.fill(0);
    NbPointsSpeciaux = 0;
    TableValeursSpeciales.fill(kSansValeurSpeciale);
    DernierePhaseSlot[kSlotPhases] = -1;
    SlotCourant = kSlotPhases;
    const bool arriere = EstAnnuel(c) && AS::EtatOptionRecherche();
    // The new or full moons "of the year" are those of the calendar year of the date asked: the
    // search starts on its 1 January (0h UT), whatever day and month the date carries (a month
    // left in the entry by a return would start the list in that month).
    if (EstAnnuel(c) && !arriere && JourJulienSlot[kSlotPhases] != kSansDate) {
        GestionDate::GetDat0(0, calendrier, JourJulienSlot[kSlotPhases]);
        int16_t cal = calendrier;
        JourJulienSlot[kSlotPhases] = GestionDate::JourJ2000(cal, 1.0f, 1.0f, AnneeDat);
    }
    const double debutAnnee = JourJulienSlot[kSlotPhases];
    const double depart = JourJulienSlot[kSlotPhases];
    double d = arriere ? 2 * JourJulienSlot[0] - depart : depart;
    int16_t trouvees = 0;
    for (int16_t i = 0; i < n && FC::TestInterruption(); ++i) {
        double angle = 0;
        int16_t code = 0;
        if (EstAnnuel(c)) {
            angle = c == 149 ? 0 : 180;
            code = c == 149 ? 0 : 4;
            if (i > 0)
                d = arriere ? JourJulienSlot[kSlotPhases] - (i - 0.2) * kMoisSynodiqueTableau
                            : JourJulienSlot[kSlotPhases] + (i + 0.2) * kMoisSynodiqueTableau;
        } else {
            angle = AnglePhase(i);
            if (i > 0) d = JourJulienSlot[kSlotPhases] + i * kMoisSynodiqueTableau / n;
            code = CodeProgresse(i, n, int16_t(angle));
        }
        d = ASTHEME::ChercherDatePhaseLune(0, 1, d, angle);
        if (EstAnnuel(c)) {
            // A phase more than a quarter of a month before the start date: the phase of the next
            // lunation (a mean start a few days after the date would find the same lunation again).
            if (d < (arriere ? JourJulienSlot[1] : debutAnnee) - 7.3826475)
                d = ASTHEME::ChercherDatePhaseLune(0, 1, d + kMoisSynodiqueTableau, angle);
        } else if (OptInt[159] == 1 && i == 0 && d > JourJulienSlot[0]) {
            d = ASTHEME::ChercherDatePhaseLune(0, 1, d - kMoisSynodiqueTableau, angle);
        }
        if (i == 0) JourJulienSlot[kSlotPhases] = d;
        StockerPoint(i, code, d);
        const QString legende = Legende(i, d, calendrier);
        NbPointsSpeciaux = int16_t(NbPointsSpeciaux + 1);
        LibellesPointsSpeciaux[size_t(NbPointsSpeciaux)] = Couper60(legende);
        LongitudesPointsSpeciaux[size_t(NbPointsSpeciaux)] = LongitudePoint[kSlotPhases][1];
        ++trouvees;
    }
    // The ring of the phases shows the phases found: its points are not placed by the wheel, so
    // the last rank left by another chart of this slot would draw points that hold no phase.
    DernierIndexOrdre[kSlotPhases] = DernierePhaseSlot[kSlotPhases];
    return trouvees;
}

PhaseTrouvee Phase(int16_t i)
{
    PhaseTrouvee p;
    if (i < 0 || i > DernierePhaseSlot[kSlotPhases]) return p;
    const size_t k = size_t(i + 2);
    p.jour = TableValeursSpeciales[size_t(i)];
    p.lune = LongitudePoint[kSlotPhases][k];
    p.soleil = VitessePoint[kSlotPhases][k];
    p.code = int16_t(OrdrePointsSlot[kSlotPhases][size_t(i)] - 2);
    return p;
}

void TableauPhases()
{
    const int16_t c = CommandeCarte;
    const int16_t n = NombrePhases();
    const int16_t calendrier = CalendrierSlot[kSlotPhases];
    const bool redessin = ModeAffichage == 7 || ModeAffichage == -1;
    double derniere = kSansDate;
    if (!redessin) {
        // The busy pointer for the search of the phases.
        const FC::PointeurOccupe occupe;
        ASTHEME::LancerCalcul();
        ChercherPhases();
        if (DernierePhaseSlot[kSlotPhases] >= 0)
            derniere = TableValeursSpeciales[size_t(DernierePhaseSlot[kSlotPhases])];
        // The dialog's next-return button continues from the first phase.
        DateProposeeDialogue = JourJulienSlot[kSlotPhases];
    }
    JourJulienCalculSlot[kSlotPhases] = TableValeursSpeciales[0];
    if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(true);
    SlotCourant = kSlotPhases;
    AS::TracerCarte();
    if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
    if (redessin) return;

    // A command of the chart window's bar that acts on the chart on show (a redisplay, a time
    // step, a browse) draws the lunation again without listing it in a new table window.
    const bool depuisBarre = Metro::LancementParPanneau && AS::EstCommandeSurCarteAffichee(Metro::CommandeBoutonClique);
    const bool tableau = OptInt[20] <= 1 && !depuisBarre &&
                         !(OptInt[116] > 1 && (CommandeCourante == 44 || CommandeCourante == 59));
    if (tableau) {
        ModeAffichage = 1;
        CommandeTableau = c;
        GenresTableaux::DefinirColonnesTableau(12);
        GestionGrille::OuvrirTableau();
        TI::AfficherTitreCarte(c);
        ProducteursTableaux::EcrireLigneUser(Ressources::Texte(1534));
        SlotCourant = kSlotPhases;
        for (int16_t i = 0; i <= DernierePhaseSlot[kSlotPhases]; ++i) {
            const double d = TableValeursSpeciales[size_t(i)];
            // The progressed phase is listed at its real date.
            const double e = c == 69 ? JourJulienSlot[0] + (d - JourJulienSlot[0]) * kAnneeTropique : d;
            const size_t k = size_t(i + 2);
            LigneLunaison(i, VitessePoint[kSlotPhases][k], LongitudePoint[kSlotPhases][k], calendrier, e);
        }
        if (c == 69 && OptInt[116] > 0) {
            // Further progressed lunations, each started just after the last phase found.
            const double garde = JourJulienSlot[kSlotPhases];
            double d = derniere;
            for (int16_t r = 0; r < OptInt[116] && FC::TestInterruption(); ++r) {
                for (int16_t i = 0; i <= DernierePhaseSlot[kSlotPhases]; ++i) {
                    if (i == 0) JourJulienSlot[kSlotPhases] = d + kMoisSynodiqueTableau / n + 2;
                    double angle = double(int16_t(i * 360) / n);
                    if (n == 16) angle = kSeizePhases[i];
                    d = ASTHEME::ChercherDatePhaseLune(
                        0, 1, JourJulienSlot[kSlotPhases] + i * kMoisSynodiqueTableau / n, angle);
                    const double e = JourJulienSlot[0] + (d - JourJulienSlot[0]) * kAnneeTropique;
                    LigneLunaison(i, LongitudePoint[kSlotPhases][0], LongitudePoint[kSlotPhases][1], calendrier, e);
                }
            }
            JourJulienSlot[kSlotPhases] = garde;
        }
        if (ServicesActionsMenus.AfficherFenetreTableau) ServicesActionsMenus.AfficherFenetreTableau();
        else GestionGrille::TerminerTableau();
        ModeAffichage = 0;
    }
    A2::CopierPositionsSlot(1, kSlotPhases);
    // A return stepped in the parameters dialog left the slots marked as prepared: the next
    // command prepares its own.
    SlotsDejaPrepares = false;
}

void ReglerRecherchePhases()
{
    OptInt2[59] = 1100;
    OptInt2[289] = 0;
    GestionOptions::EffacerChainePoints(16);
    QString& points = OptStr[16];
    if (points.size() < 47) points = points.leftJustified(47, u'0');
    points[0] = points[1] = u'2';
    OptStr[38].clear();
    GestionOptions::AjouterCodesListe(38, {1});
    OptInt2[186] = 1;
    OptInt2[76] = 0;
    // The event flags of the progressions: the entries into the twelfths on, every other off.
    QString& drapeaux = OptStr[30];
    if (drapeaux.size() < 42) drapeaux = drapeaux.leftJustified(42, u'0');
    drapeaux[15 - 1] = u'1';
    for (int position : {10, 20, 25, 26, 27, 29, 31, 33, 35, 37, 38, 39}) drapeaux[position - 1] = u'0';
}

void DatesPhasesProgressees()
{
    // The options come back exactly as they were, from a copy kept in memory.
    const InstantaneOptions options = InstantaneOptions::Prendre();
    const auto dates = JourJulienSlot;
    const auto calcul = JourJulienCalculSlot;
    const int16_t commandeCarte = CommandeCarte, sortie = SortieRecherche;

    // From the birth.
    JourJulienSlot[1] = JourJulienSlot[0];
    ReglerRecherchePhases();
    OptInt[39] = 1;
    SortieRecherche = 0;
    CommandeCarte = 553;
    ModeAffichage = 1;
    if (ServicesDispatch.LancerRecherche) {
        FlagAbandon = false;
        ServicesDispatch.LancerRecherche(553);
        // A search stopped by the user lists nothing.
        if (FC::TestInterruption() && ServicesDispatch.AfficherResultatsDates)
            ServicesDispatch.AfficherResultatsDates();
    }
    FlagAbandon = false;

    SortieRecherche = sortie;
    CommandeCarte = commandeCarte;
    for (size_t s : {size_t(1), size_t(2)}) {
        JourJulienSlot[s] = dates[s];
        JourJulienCalculSlot[s] = calcul[s];
    }
    options.Remettre();
    ModeAffichage = 0;
}

}  // namespace NLPROG
