// The compute-and-show drivers and the chart computation and drawing dispatcher.

#include "shell/Dispatch.h"
#include "core/Vb.h"

#include "astro/CalculTheme.h"
#include "astrogeo/CarteDistances.h"
#include "astro/ThemesDerives.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/Titres.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Predicats.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "techniques/ListePointsCarte.h"
#include "shell/ClassesCommandes.h"
#include "shell/DispatchInterne.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/LegendeFigure.h"
#include "shell/NiveauxCarte.h"
#include "shell/PostMenu.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Vb::Parmi;

void MarquerFenetre() { AS::MarquerFenetreCarte(); }

// The chart window prepared for the chart of CommandeCarte and finished.
void PreparerFenetre(bool rafraichir)
{
    MarquerFenetre();
    if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(rafraichir);
}

void FinaliserFenetre()
{
    if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
}

void FigureCommande(int16_t commande)
{
    if (ServicesDispatch.DessinerFigure) ServicesDispatch.DessinerFigure(commande);
}

// Date searches and aspectarians: the range of the start date, the engine, the results.
void RechercheDates()
{
    const int16_t c = CommandeCarte;
    const double debut = JourJulienSlot[1];
    if (Parmi(c, {98, 103, 106, 384, 405}) && !AS::EstModeDirectionsSpecial(c) &&
        (debut < -110000.0 || debut > 36600.0)) {
        Messages::Afficher(Ressources::Texte(1577));
        return;
    }
    CommandesNiveaux[2] = c;
    const bool redessin = (SortieRecherche == 4 && ModeAffichage == 7) || ModeAffichage == -1;
    bool fenetre = redessin || ModeAffichage == 0;
    if (fenetre) PreparerFenetre(false);
    if (!redessin && ServicesDispatch.LancerRecherche) ServicesDispatch.LancerRecherche(c);
    // A command whose results always take the table format (the sort chose it) draws its graph of
    // dates in a chart window, though it was started for a table.
    if (!fenetre && ModeAffichage == 1 && SortieRecherche == 4 && FC::TestInterruption()) {
        ModeAffichage = 0;
        fenetre = true;
        PreparerFenetre(false);
    }
    if (FC::TestInterruption()) {
        JourJulienCalculSlot[1] = JourJulienSlot[1];
        if (ServicesDispatch.AfficherResultatsDates) ServicesDispatch.AfficherResultatsDates();
    }
    if (fenetre) FinaliserFenetre();
}

void Roue()
{
    if (DialogueAnnule) return;
    PreparerFenetre(false);
    if (DialogueAnnule) return;
    AS::CalculerTracer(true);
    FinaliserFenetre();
    if (ModeAffichage == 0 || ModeAffichage == -1 || ModeAffichage == 7) CarteCalculee = true;
    // The levels laid out are remembered for the redisplay and the titles.
    if (ModeAffichage == 0) AS::MemoriserNiveaux(CommandeCarte);
}

}  // namespace

namespace AS {

// The chart window records the chart of CommandeCarte as its command, also under the name the
// drawing's titles read. It is the window's base chart (the zodiac of the predictive charts follows
// it) and the chart being drawn that the level names, the composite starts and the point marks read.
void MarquerFenetreCarte()
{
    if (ModeAffichage != 0) return;
    CommandeFenetre = CommandeCarteFenetre = CommandeCarte;
    CommandeBaseFenetre = CommandeTrace = CommandeCarte;
    CommandeFenetreActive = CommandeCarte;
    FenetreCarteActive = true;
    CommandeTableau = kAucuneCommande;
}

SurfaceDessin* SurfaceSortie()
{
    switch (ModeAffichage) {
    case 0: return Surfaces.fenetre[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))];
    case 6: return Surfaces.fenetre[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))];
    case 7: return Surfaces.imprimante;
    case -1: return Surfaces.agrandie;
    case 12: return Surfaces.cours;
    default: return nullptr;
    }
}

void CalculerAfficherCourant()
{
    if (CommandeCourante == kAucuneCommande) CommandeCourante = CommandePrecedente;
    if (CommandeCourante == 0) return;
    const bool carte = SetCommandeCarte();
    FlagAbandon = false;
    if ((EstPasTemps(CommandeCourante) || CommandeCourante == 559) && GroupeMenu == 0) {
        if (NiveauCourant != 1 && (TypeDisposition == 2 || TypeDisposition == 3)) NiveauCourant = 1;
        if (CommandeCarte == 558) CommandeCarte = 78;
        const float s = PasRevolution;
        if (ModePasTemps <= 0) {
            float pas = PasRevolution;
            ASTHEME::AvancerDateTheme(-1, pas);
        } else {
            switch (CommandeCourante) {
            case 174: case 175:
                JourJulienSlot[2] = JourJulienCalculSlot[2] + s;
                JourJulienSlot[3] = JourJulienSlot[2];
                break;
            case 607: case 610: JourJulienSlot[0] += s; break;
            case 608: case 611:
                JourJulienCalculSlot[3] = JourJulienSlot[3];
                JourJulienSlot[2] += s;
                break;
            case 609: case 612: JourJulienSlot[3] = JourJulienCalculSlot[3] + s; break;
            default: break;
            }
        }
        SlotsDejaPrepares = true;
        CalculerAfficherType();
        return;
    }
    if (carte) {
        if ((ModeAffichage == 7 || ModeAffichage == 6) && GR::EstDessinCadran(TypeDessinCarte))
            SansTableauAssocie = true;
        CalculerAfficherType();
        SansTableauAssocie = false;
        if (ServicesDispatch.MajPalette) ServicesDispatch.MajPalette();
    } else if (!SansTableauAssocie) {
        // On a chart drawn as a dial the positions table and the midpoints are the dial's own.
        const int16_t c = CommandeCourante;
        if ((c == 56 || c == 93) && GR::EstDessinCadran(TypeDessinCarte) && CodeDemarrage != 104) {
            OptSimple[10] = c == 93 && FacteurDivisionnel >= 1 ? FacteurDivisionnel : 16.0f;
            CommandeCourante = CommandeCarte = c == 56 ? 411 : 413;
            SlotCourant = NombreNiveauxFenetre <= 1 ? 0 : 2;
        }
        AfficherTableau();
    }
    FlagAbandon = false;
}

void CalculerAfficherType()
{
    const int16_t c = CommandeCarte;
    if (EstCommandeListe(c)) CommandeTableau = c;
    if (c == 104 || c == 72 || Parmi(c, {69, 149, 150, 306, 327, 553, 419, 270, 458, 459, 460, 564})) {
        // The figures drawn in the chart window (the planetary chains and strengths, the phases of
        // the lunations, the septenary...) prepare their window themselves, for the chart set up
        // here: its heading names that chart, not the window's last one.
        if (EstDessinCarte(c)) MarquerFenetre();
        FigureCommande(c);
        if ((c == 104 || Parmi(c, {69, 149, 150})) && ModeAffichage == 0 && ServicesDispatch.SauverChargerSession)
            ServicesDispatch.SauverChargerSession(false, false);
    } else if (c == 75 || c == 107 || c == 40) {
        CommandeCourante = c;
        Restaurer<int16_t> maisons(OptInt[1]);
        if (c == 40) {
            OptInt[1] = 3;
            SystemeMaisonsDefaut = 3;
            GestionOptions::ReinitMaisonsCartes();
        }
        PreparerFenetre(false);
        CalculerTracer(true);
        FinaliserFenetre();
        CarteCalculee = true;
    } else if (Parmi(c, {55, 305, 146, 409, 415, 465})) {
        // The mandala, like the dial, is one picture of the natal chart in its own chart window.
        if (c == 55 || c == 146 || c == 409 || c == 415) {
            TypeDisposition = 0;
            NombreImagesFenetre = 1;
            NiveauCourant = 0;
            if (c != 55) NombreNiveauxFenetre = 1;
            SlotCourant = 0;
        }
        if (c == 465) CommandeCourante = c;
        PreparerFenetre(true);
        FigureCommande(c);
        FinaliserFenetre();
        if (c == 55 || c == 415) CarteCalculee = true;
    } else if (c == 310) {
        // The risings table of the day of slot 2, written into a table window.
        if (ServicesDispatch.GenererTableau) ServicesDispatch.GenererTableau(c);
    } else if (c == 181) {
        if (ServicesDispatch.LancerRecherche) ServicesDispatch.LancerRecherche(c);
        if (FC::TestInterruption() && ServicesDispatch.AfficherResultatsDates)
            ServicesDispatch.AfficherResultatsDates();
    } else if (Parmi(c, {299, 300, 301, 393, 403, 404, 490})) {
        if (CarteMondeEnCours) {
            CarteMondeEnCours = false;
            return;
        }
        CarteMondeEnCours = true;
        // A map has been drawn: the sphere keeps its outline on the screen from now on.
        OptInt[21] = 12000;
        CommandeCourante = c;
        CommandesNiveaux[size_t(std::clamp<int16_t>(NiveauCourant, 0, 3))] = c;
        SaisiesNiveaux[0] = (c == 403 || c == 404) ? 1 : 0;
        SaisiesNiveaux[1] = 0;
        FacteurDivisionnel = 1.0f;
        PreparerFenetre(true);
        FigureCommande(c);
        FinaliserFenetre();
        CarteCalculee = false;
        CarteMondeEnCours = false;
    } else if (Parmi(c, {81, 383, 492, 603})) {
        if (TypeDisposition != -4) TypeDisposition = 0;
        CommandesNiveaux[size_t(std::clamp<int16_t>(NiveauCourant, 0, 3))] = CommandeCourante;
        SaisiesNiveaux[size_t(std::clamp<int16_t>(NiveauCourant, 0, 3))] = 0;
        PreparerFenetre(true);
        FigureCommande(c);
        FinaliserFenetre();
    } else if (Interne::EstRechercheOuAspectarian(c)) {
        RechercheDates();
    } else {
        if (DialogueAnnule) return;
        Roue();
    }
    if (!DialogueAnnule) AfficherTableauAssocie();
    DateNiveau2Imposee = false;
}

namespace {

// The ring and the slot of the level whose aspects a command draws, for what is drawn again over a
// chart already computed.
void PlacerSurNiveauAspects(int16_t commande)
{
    AnneauCourant = (NombreAnneaux < 2 || GenreImage == 3) ? 1 : 2;
    SlotCourant = NiveauAspectsCommande(commande);
}

}  // namespace

namespace {

// Set while a test mode draws several charts over one another (the painter then keeps what the
// surface holds).
bool DessinsSuperposes = false;

// Set while a browsed level is drawn again: the chart is the same, its listed points stay.
bool NiveauRedessine = false;

// A test mode of the drawing: a day of charts, one an hour, drawn over one another.
void TracerJourneeHeureParHeure()
{
    TracerTitres();
    const Restaurer<bool> superposes(DessinsSuperposes);
    const size_t slot = size_t(SlotCourant & 3);
    const double debut = JourJulienSlot[slot];
    // Counted in whole hours: a sum of twenty-four 1/24 falls short of the day and would draw a
    // twenty-fifth chart.
    for (int heure = 0; heure < 24; ++heure) {
        JourJulienSlot[slot] = debut + heure / 24.0;
        ASTHEME::LancerCalcul();
        DessinsSuperposes = heure > 0;
        TracerCarte();
    }
    JourJulienSlot[slot] = debut + 1.0;
}

// A test mode of the drawing: the Sun of slot 2 half a turn on, and the Moon and Mercury of the
// first two slots moving backwards at the pace of their longitude.
void DeformerPourTest()
{
    LongitudePoint[2][0] = FC::NormaliserDeuxPi(LongitudePoint[2][0] + FC::Pi);
    for (size_t s = 0; s <= 1; ++s)
        for (size_t p = 1; p <= 2; ++p) VitessePoint[s][p] = -float(LongitudePoint[s][p]);
}

}  // namespace

void CalculerTracer(bool avecTitres)
{
    if (CodeDemarrage == 69) {
        TracerJourneeHeureParHeure();
        return;
    }
    if (ModeAffichage == -1 || ModeAffichage == 7) {
        PlacerSurNiveauAspects(CommandeCarte);
    } else if (CommandePrecedente == 636 || CommandePrecedente == 637) {
        if (!GardeReaffichage) {
            const auto noms = NomSlot;
            const auto jours = JourJulienSlot;
            ASTHEME::LancerCalcul();
            NomSlot = noms;
            JourJulienSlot[0] = jours[0];
            JourJulienSlot[1] = jours[1];
            JourJulienSlot[3] = jours[3];
        }
    } else {
        ASTHEME::LancerCalcul();
    }
    if (CodeDemarrage == 77) DeformerPourTest();
    TracerCarte();
    if (avecTitres) TracerTitres();
    // The extra crown goes over the chart on the enlarged view, the printer and the clipboard, and
    // when the window draws again after a load or a resize or once before an output.
    const bool sortie = ModeAffichage == -1 || ModeAffichage == 7 || ModeAffichage == 6;
    if ((sortie || RedessinRedimension || GardeReaffichage) && CouronneZodiaque != 0 && CouronnePossible())
        Visual::DessinerCouronneZodiaque(true);
}

bool CouronnePossible()
{
    if (GR::EstDessinCadran(TypeDessinCarte)) return false;
    if (TypeDessinCarte == 3 && (OptInt[77] == 2 || OptInt[77] == 3)) return false;
    if (EstPhasesLunaires(CommandeCarte)) return false;
    return !Parmi(CommandeCarte, {299, 458, 459});
}

void TracerTitres()
{
    if (CommandeCourante == 0 || ModeAffichage == 1) return;
    if (SurfaceDessin* surface = SurfaceSortie()) TI::DessinerTitresImage(*surface);
}

void TracerCarte()
{
    if (CommandeCourante == 0 || ModeAffichage == 1) return;
    // A new drawing in the chart window forgets the points listed over the chart before: their
    // crown and their click zones belong to the chart they were made for. The enlarged view, the
    // printer and the clipboard draw the window's chart with its list, as does the window drawn
    // again at a new size, once before an output or for a browsed level (whose crown is drawn
    // again), and the aspects' test mode 976.
    if (ModeAffichage == 0 && CodeDemarrage != 976 && !RedessinRedimension && !GardeReaffichage && !NiveauRedessine)
        GestionListe::Liste(false, 1, std::max<int16_t>(FenetreCarteCourante, 0), false).Effacer();
    SlotMemorise = SlotCourant;
    const int16_t anneauMemo = AnneauCourant;
    // A natal command draws slot 0; the conception chart (376) draws its own slot, the one its
    // level's entry names.
    if (SlotCourant > 0 && EstCommandeNatale(CommandeFenetre) && CommandeFenetre != 88 && CommandeFenetre != 376) {
        SlotCourant = 0;
        AnneauCourant = 1;
    }
    if (NombreAnneaux > 1 || CommandeCarte == 335) {
        SlotCourant = (TypeDessinCarte == 15 && TypeDisposition == 4) ? SlotMemorise : int16_t(0);
        AnneauCourant = 1;
    }
    if (CommandeCarte == 256 && (CommandePrecedente == 117 || CommandePrecedente == 636)) SlotCourant = 1;
    if (CommandeCarte == 637) SlotCourant = 2;
    PreparerTraceCarte();

    SurfaceDessin* surface = SurfaceSortie();
    if (!surface) return;
    // The busy window follows the drawings that are not wheels as it follows a wheel (the wheel's
    // painter moves it itself): "Calculation finished -> Chart" at 30 %, "Aspects..." at 75 % (none
    // drawn here) and "..." at 90 %.
    const bool sansRoue = (CommandeCarte == 107 && TableHelio) || GR::EstDessinCadran(TypeDessinCarte);
    const auto etape = [sansRoue](int32_t texte, double fraction) {
        if (sansRoue && ServicesDialogues.MettreAJourAttente)
            ServicesDialogues.MettreAJourAttente(texte > 0 ? Ressources::Texte(texte) : QStringLiteral("..."),
                                                 QString(), fraction);
    };
    const auto finir = [&etape] {
        etape(1898, 0.75);
        etape(0, 0.90);
    };
    etape(1895, 0.30);
    if (CommandeCarte == 107 && TableHelio) {
        // The heliocentric chart as a map of the solar system, in the place of the wheel.
        AZI::DessinerCarteDistances(TypeTableHelio);
        SlotCourant = 0;
        AnneauCourant = std::max<int16_t>(anneauMemo, 1);
        finir();
        return;
    }
    ParametresDessinCarte p;
    p.typeDessin = TypeDessinCarte;
    p.orientation = OrientationRoue;
    p.slotsNiveaux = {SlotCourant, -1, -1};
    p.commandes = {CommandeCarte, CommandeCarte, CommandeCarte};
    const auto commandeDuSlot = [](int16_t slot) {
        const int16_t n = NiveauDeSaisie(slot);
        return n >= 0 && CommandesNiveaux[size_t(n)] != kNiveauVide ? CommandesNiveaux[size_t(n)] : CommandeCarte;
    };
    if (CommandeCarte == 72 || CommandeCarte == 104 || CommandeCarte == 33) {
        // One ring of slot 2 (the clock, the slow planets, the Moon of the week).
        p.slotsNiveaux[0] = 2;
    } else if (NombreAnneaux >= 2) {
        int16_t second = CommandeCarte == 637 ? 3 : 2;
        if (TypeDessinCarte == 15 && TypeDisposition == 4) second = 0;
        p.slotsNiveaux[1] = second;
        p.commandes[1] = commandeDuSlot(second);
        if (NombreAnneaux >= 3) {
            p.slotsNiveaux[2] = 3;
            p.commandes[2] = commandeDuSlot(3);
        }
    }
    for (size_t i = 0; i < 3; ++i) p.affichages[i] = AxesNiveaux[i];
    // The lesson picture places the chart in it itself.
    p.garderHautEchelle = ModeAffichage == 12;
    // The emblem (3) and the planetary pattern (4) take the place of the aspects.
    const bool figure = ModeAffichageAspects == 3 || ModeAffichageAspects == 4;
    p.aspects = ModeAffichageAspects != 2 && !figure && !GR::EstDessinCadran(TypeDessinCarte);
    p.images = NombreImagesFenetre;
    p.niveauImage = std::clamp<int16_t>(NiveauCourant, 0, 2);
    p.familleAspects = FamilleAspectsRedessin;
    if (ZodiaqueEsoterique()) p.flecheRotation = OptInt[92];
    // The wheel goes on a cleared picture. The printed page and a chart picture whose preparation
    // has just written its background and corner blocks are cleared already and hold what must stay:
    // the page its frame, its titles and the other pictures of the sheet; the side pictures of a
    // window of several their titles.
    p.effacer = !DessinsSuperposes && ModeAffichage != 7 && surface != ImageTitreeAvantRoue;
    ImageTitreeAvantRoue = nullptr;
    p.choixAspects = ChoixAspectsRedessin;
    if (p.aspects && ModeAffichage != 7 && ModeAffichageAspects != 1) ChoisirSlotsAspects(false, NiveauCourant);
    PeintreRoue(*surface, p);
    finir();
    SlotCourant = p.slotsNiveaux[NombreAnneaux >= 2 && p.slotsNiveaux[1] >= 0 ? 1 : 0];
    AnneauCourant = std::max<int16_t>(anneauMemo, 1);
    if (figure && !GR::EstDessinCadran(TypeDessinCarte)) {
        // Their names join the caption when the window is finished.
        RedessinerFigureAspects(ModeAffichageAspects == 3, SlotCourant);
    }
}

void RedessinerNiveau(int16_t famille, int16_t surlignage)
{
    const size_t n = size_t(std::clamp<int16_t>(NiveauCourant, 0, 3));
    SlotsAspectsNiveaux[n][0] = SlotsAspects[0];
    SlotsAspectsNiveaux[n][1] = SlotsAspects[1];
    ModeAffichageAspects = 1;
    // A browsed point draws its aspects alone (surlignage = point + 1); a browsed aspect, that
    // aspect (famille); any other code, every aspect of the pair.
    const Restaurer<int16_t> garde1(FamilleAspectsRedessin);
    const Restaurer<int16_t> garde2(ChoixAspectsRedessin);
    FamilleAspectsRedessin = famille;
    ChoixAspectsRedessin = surlignage > 0 ? surlignage : int16_t(0);
    PreparerFenetre(true);
    {
        const Restaurer<bool> meme(NiveauRedessine);
        NiveauRedessine = true;
        TracerCarte();
    }
    // The extra crown is drawn again around the redrawn level.
    if (CouronneZodiaque != 0 && CouronnePossible()) {
        PlacerSurNiveauAspects(CommandeFenetre);
        Visual::DessinerCouronneZodiaque(true);
    }
    FinaliserFenetre();
}

}  // namespace AS
