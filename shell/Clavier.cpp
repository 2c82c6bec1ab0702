/*
 * Turns key presses and typed characters into commands. A window passes each key to
 * PasserToucheFenetre, which runs the modifier and function-key shortcuts in ToucheEnfoncee first,
 * then hands the typed character to ToucheFrappee unless the shortcut used it up. A character
 * found in the key table goes to ExecuterCommandeClavier, which opens a window or prepares the
 * chart levels and calls the ApresDispatch hook. These steps talk to each other through globals
 * such as CommandeCourante, PasRevolution and ModePasTemps, so they must be set before the hook is
 * called. The help text is built from the same key table.
 */
#include "shell/Clavier.h"
#include "core/Vb.h"

#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/FenetreTexte.h"
#include "core/LigneCommande.h"
#include "core/FC.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "core/Ressources.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Titres.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/NiveauxCarte.h"
#include "shell/TableCommandes.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <initializer_list>

namespace {

// Key codes of the digits of the main keyboard, of "C", F1, F2 and F10.
constexpr int16_t kToucheZero = 48;
constexpr int16_t kToucheC = 67;
constexpr int16_t kToucheF1 = 112;
constexpr int16_t kToucheF2 = 113;
constexpr int16_t kToucheF10 = 121;

// A browsing command through the table display; the key is used.
void Parcourir(int16_t commande, int16_t& codeTouche)
{
    // Both globals are set before the hook runs, since it takes no argument. Writing
    // kAucuneCommande (254) into the caller's key code tells PasserToucheFenetre not to treat the
    // character as a typed command as well.
    CommandeCourante = commande;
    CommandeMemorisee = CommandeCarte;
    OptionsVoisins::Appeler(Clavier::Services.AfficherTableau);
    codeTouche = kAucuneCommande;
}

// The step chosen in the palette, or 1 when no hook supplies one.
float PasPalette() { return Clavier::Services.GetPasAvanceTemps ? Clavier::Services.GetPasAvanceTemps() : 1.0f; }

// The converse and symbolic toggles of the shown chart (Ctrl+Alt+C), then its redraw over the
// natal chart.
void BasculerConverse()
{
    // The shown chart decides which setting flips: the backward flag for 71 and 74, an option for
    // 80 and 523, a sign for 89. Any other chart changes nothing but is still redrawn.
    switch (CommandeFenetre) {
    case 71: case 74: RechercheArriere = !RechercheArriere; break;
    case 80: case 523:
        // Any value other than 1 becomes 1, so the option ends as 0 or 1 whatever it held before.
        OptInt[100] = OptInt[100] != 1 ? 1 : 0;
        if (CommandeFenetre == 523) GestionOptions::AppliquerTypeAffichage(false, 523);
        break;
    case 89: OptSimple[9] = -OptSimple[9]; break;
    default: break;
    }
    OptionsVoisins::Appeler(Clavier::Services.AfficherCommandeAvecNatal);
}

using Vb::Parmi;

void Fenetre(const QString& nom)
{
    if (ServicesDispatch.AfficherFenetre) ServicesDispatch.AfficherFenetre(nom, QString());
}

// The chart window set up for a typed chart command: the browsing commands redisplay the shown
// chart, the stepping commands keep the levels, every other command gets the levels of its own
// chart (a flagged key superposes it on two levels).
void PreparerNiveauxClavier(int16_t c, bool superposee)
{
    CommandeSecondaire = 0;
    // Kept because the level set-up below may change the layout; the browsing branch puts it back
    // before InitRegleNiveaux.
    const int16_t disposition = TypeDisposition;
    if (Parmi(c, {127, 128, 129, 193, 213, 214, 243, 244, 283, 343, 519, 605, 606})) {
        // Browsing works on at most two rings unless the command panel is active: 3 becomes 2,
        // while 1 stays 1.
        if (!PanneauCommandeActif && NombreAnneaux > 2) NombreAnneaux = 2;
        {
            // The inner braces limit the guard to the InitNiveauxTexte call, so AspectsPictures
            // has its former value again before the lines that follow.
            const Restaurer<QString> aspects(AspectsPictures);
            // Layouts 2 and 3 rebuild the levels from the command saved in CommandeMemorisee, the
            // others from the one shown in the chart window.
            AS::InitNiveauxTexte(TypeDisposition == 2 || TypeDisposition == 3 ? CommandeMemorisee : CommandeFenetre);
        }
        TypeDisposition = disposition;
        EtatAnimation = 1;
        AS::InitRegleNiveaux(CommandeFenetre);
    } else if (!Parmi(c, {42, 174, 175, 607, 608, 609, 610, 611, 612})) {
        CommandePalette = kAucuneCommande;
        CommandePrecedente = CommandeCarte = c;
        // InitNiveauxTexte works on the levels as a whole, so the first two aspect slots are saved
        // around it and the user's choice survives the new chart.
        const int16_t aspects[2] = {SlotsAspects[0], SlotsAspects[1]};
        AS::InitNiveauxTexte(c);
        SlotsAspects[0] = aspects[0];
        SlotsAspects[1] = aspects[1];
        // Without superposition the chart must stand on the first level. If the set-up filled
        // index 2, its command and entry move to index 0 and index 2 is emptied: commands {a, b,
        // c} become {c, b, empty}.
        if (!superposee && CommandesNiveaux[2] != kNiveauVide) {
            CommandesNiveaux[0] = CommandesNiveaux[2];
            SaisiesNiveaux[0] = SaisiesNiveaux[2];
            CommandesNiveaux[2] = kNiveauVide;
        }
        CommandesPictures[0] = c;
        OptionsVoisins::Appeler(Clavier::Services.InitAvanceTemps);
        AS::InitRegleNiveaux(c);
        // A chart typed at the keyboard has no parameters dialog: it takes the default house system,
        // which the dialog then offers first next time.
        AS::ChoisirSystemeMaisons(OptInt[1]);
        AS::AppliquerOptionsCommande(OptInt[29]);
        OptInt[241] = OptInt[1];
    }
    FacteurDivisionnel = 0;
    // Set after the level set-up so that it has the last word on the layout. Command 300 comes
    // later still, so it gets -2 even with a flagged key.
    if (superposee) TypeDisposition = 1;
    if (c == 300) TypeDisposition = -2;
    // With the panel active the levels are neither memorised nor laid out again here.
    if (!PanneauCommandeActif) {
        AS::MemoriserNiveaux(CommandeCourante);
        AS::DisposerNiveaux();
    }
    CommandeSecondaire = 0;
    GestionOptions::AppliquerTypeAffichage(true, CommandeCourante);
    CouronneZodiaque = 0;
}

// The caption of a command in the keyboard help.
QString LibelleCommandeClavier(int16_t c)
{
    // The title is read from the global TitreCommande, not from c, so the title of c must be
    // looked up just before the call, as TexteAideClavier does in its loop condition.
    const QString titre = Ressources::Texte(TitreCommande);
    const QString nettoye = Ressources::NettoyerLibelle(Ressources::PartieDeTexte(titre, 1));
    QString libelle;
    if (Parmi(c, {36, 112, 121, 122, 126, 275, 381, 434, 549, 550, 554, 557, 566, 568, 621})) {
        libelle = nettoye;
    } else if (c == 259 || c == 500) {
        libelle = Ressources::Texte(3603) + u' ' + nettoye;
    } else if (c == 583 || c == 584) {
        libelle = titre;
    } else if (AS::EstBasculeAffichage(c) || AS::EstCommandeTableau(c) || c == 42 || c == 283) {
        // GetNomTechnique receives no command number, so the command is passed through these two
        // globals. TexteAideClavier restores them when the whole help text is done.
        CommandeSecondaire = c;
        CommandeTechnique = c;
        libelle = TI::GetNomTechnique(1);
    } else {
        libelle = TI::DescriptionTechnique(SlotCourant, c);
    }
    // The title routines describe chart techniques; a command they do not describe reads as its
    // title in the command table.
    if (libelle.trimmed().isEmpty()) libelle = nettoye;
    // Done after the empty-label fallback, so command 102 gets its prefix and its bracketed suffix
    // whichever label was chosen.
    if (c == 102)
        libelle =
            Ressources::Texte(1681) + u' ' + libelle + QStringLiteral(" (") + Ressources::TextePartie(4360, 1) + u')';
    return libelle;
}

}  // namespace

namespace AS {

// Searches the key table in order; the first entry with this code wins. The flag is cleared first,
// so an unknown key returns kAucuneCommande with superposee false.
int16_t CommandeDeTouche(int16_t code, bool& superposee)
{
    superposee = false;
    for (const TableCommandes::Touche& t : TableCommandes::Touches())
        if (t.code == code) {
            superposee = t.superposee;
            return t.commande;
        }
    return kAucuneCommande;
}

// Converts a Qt key to the numeric codes tested by ToucheEnfoncee. Digits of the keypad are kept
// apart from the main row: 5 gives 53 on the main row and 101 on the keypad. F2 gives 112 + 1 =
// 113. An unlisted key gives 0, which matches no shortcut.
int16_t CodeTouche(int touche, bool pave)
{
    if (touche >= Qt::Key_0 && touche <= Qt::Key_9) return int16_t(pave ? 96 + touche - Qt::Key_0 : touche);
    if (touche >= Qt::Key_A && touche <= Qt::Key_Z) return int16_t(touche);
    if (touche >= Qt::Key_F1 && touche <= Qt::Key_F24) return int16_t(kToucheF1 + touche - Qt::Key_F1);
    switch (touche) {
    case Qt::Key_Greater: return 62;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    default: return 0;
    }
}

// Packs the modifiers into bits: Shift 1, Ctrl 2, Alt 4, so Ctrl+Alt gives 6. Other modifiers,
// such as the keypad flag, are dropped, which lets ToucheEnfoncee compare with 0 for a bare key.
int16_t CodeModifieurs(Qt::KeyboardModifiers modifieurs)
{
    return int16_t((modifieurs & Qt::ShiftModifier ? 1 : 0) | (modifieurs & Qt::ControlModifier ? 2 : 0) |
                   (modifieurs & Qt::AltModifier ? 4 : 0));
}

void PasserToucheFenetre(int touche, Qt::KeyboardModifiers modifieurs, const QString& texte)
{
    int16_t code = CodeTouche(touche, modifieurs & Qt::KeypadModifier);
    // The code is passed by reference and must be read again afterwards: the browsing shortcuts
    // replace it with 254, and the character is then not typed a second time.
    ToucheEnfoncee(code, CodeModifieurs(modifieurs));
    if (code != 254 && !texte.isEmpty()) ToucheFrappee(int16_t(texte.at(0).unicode() & 0xFF));
}

// Stores the modifier state in the globals, then tries the groups in order: Shift with a function
// key, Alt, Ctrl, no modifier. Each of the first three returns, so Ctrl+Alt is handled in the Alt
// group and does not reach the Ctrl one. Ctrl+Shift without Alt matches no group.
void ToucheEnfoncee(int16_t& k, int16_t modifieurs)
{
    ToucheMaj = (modifieurs & 1) != 0;
    ToucheCtrl = (modifieurs & 2) != 0;
    ToucheAlt = (modifieurs & 4) != 0;
    GroupeMenu = 0;
    DialogueAnnule = false;
    // The main-row digits give 0 to 9. Keypad digits start at 96 and give 48 or more, so they do
    // not trigger the digit shortcuts.
    const int16_t d = int16_t(k - kToucheZero);
    if (ToucheMaj && !ToucheCtrl && k >= kToucheF1 && k <= kToucheF10) {
        // F1 to F10 become 34 to 43 for the list hook. Without that hook they choose an option set
        // instead, F1 the first and F10 the one nine places later.
        if (Clavier::Services.AfficherListe) Clavier::Services.AfficherListe(int16_t(k - 78));
        else if (AS1FO::TitreCommande(269))
            GestionOptions::ChoisirFichierOptions(int16_t(Voisin::PremierJeuOptions() + k - kToucheF1));
        return;
    }
    if (ToucheAlt) {
        // Tested before the digits, and it needs Ctrl as well; Alt+C alone falls through to the
        // digit tests and does nothing.
        if (ToucheCtrl && k == kToucheC) {
            BasculerConverse();
            return;
        }
        if (d == 0 || d == 9) {
            // Alt+0 runs 244 and Alt+9 runs 214; with Ctrl held too they become 605 and 606.
            Parcourir(ToucheCtrl ? (d == 0 ? 605 : 606) : (d == 0 ? 244 : 214), k);
        } else if (d == 5 || d == 6) {
            // With Ctrl held too the step runs on the command already current.
            if (!ToucheCtrl) CommandeCourante = d == 5 ? 608 : 611;
            const bool arriere = CommandeCourante == 611 || CommandeCourante == 612;
            // The hook reads direction from the sign of the step. For a step of 1 going backward,
            // PasRevolution is -1 during the call and is flipped back to 1 after it.
            PasRevolution = arriere ? -PasPalette() : PasPalette();
            OptionsVoisins::Appeler(Clavier::Services.ApresDispatch);
            if (arriere) PasRevolution = -PasRevolution;
        }
        return;
    }
    if (ToucheCtrl && !ToucheMaj) {
        switch (d) {
        case 0: Parcourir(243, k); break;
        case 9: Parcourir(213, k); break;
        case 1: case 2: case 3: OptionsVoisins::Appeler(Clavier::Services.SelectionnerOngletPalette, d); break;
        case 5: case 6:
            // Mode 3 applies to this one step: it is set before the hook and cleared after it, so
            // that later steps do not inherit it.
            ModePasTemps = 3;
            PasRevolution = d == 5 ? PasPalette() : -PasPalette();
            CommandeCourante = d == 5 ? 609 : 612;
            OptionsVoisins::Appeler(Clavier::Services.ApresDispatch);
            ModePasTemps = 0;
            break;
        case 7: OptionsVoisins::Appeler(Clavier::Services.AfficherPalette, true); break;
        case 8: OptionsVoisins::Appeler(Clavier::Services.AfficherPalette, false); break;
        default: break;
        }
        return;
    }
    if (modifieurs == 0) {
        if (k == kToucheF2) {
            // F2 is the shortcut of the chart data entry of the File menu.
            GroupeMenu = 9;
            CommandeCourante = 249;
            OptionsVoisins::Appeler(Clavier::Services.DispatcherCommande, QString());
        } else if (k == 37) {
            // The left arrow reaches the same screen as typed command 583; the right arrow and
            // code 62 reach the button bars as command 584 does.
            OptionsVoisins::Appeler(Clavier::Services.AfficherEcranFonctions);
        } else if (k == 39 || k == 62) {
            OptionsVoisins::Appeler(Clavier::Services.ActiverBarresBoutons);
        }
    }
}

// Handles a character code, not a key code, although both are small numbers that overlap. Zero is
// ignored, and a character without a command still reaches the resets at the end.
void ToucheFrappee(int16_t c)
{
    if (c == 0) return;
    // Escape just raises FlagAbandon for the work in progress and returns, leaving the globals
    // below as that work set them.
    if (c == 27) {
        FlagAbandon = true;
        return;
    }
    // As c is a character here, 112 is the letter p. While 337 is current it opens the help before
    // the key table is consulted.
    if (CommandeCourante == 337 && c == 112) {
        SujetAide = 337;
        OptionsVoisins::Appeler(Clavier::Services.AfficherAideCommande);
        return;
    }
    bool superposee = false;
    const int16_t commande = CommandeDeTouche(c, superposee);
    // The key of a command whose work is not built yet beeps, as its menu item is disabled.
    if (commande != kAucuneCommande && !EstCommandeConstruite(commande)) {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
    } else if (commande != kAucuneCommande) {
        // The flag is true just for the duration of the call, so code reached from it can tell
        // that the command came from a typed key.
        ListeCommandesEnCours = true;
        ExecuterCommandeClavier(commande, superposee);
        ListeCommandesEnCours = false;
    }
    ExecutionInterne = 0;
    ModePasTemps = 0;
    AffichageTableauEnCours = 0;
}

void ExecuterCommandeClavier(int16_t c, bool superposee)
{
    // A command without a title stops here, before CommandeCourante changes, so the running
    // command is kept.
    if (!AS1FO::TitreCommande(c)) return;
    CommandeCourante = c;
    if (ClassesCommandes::DansEnsemble(QStringLiteral("dialogue-options"), c)) {
        if (ServicesDispatch.AfficherOptions) ServicesDispatch.AfficherOptions(c, QString());
        return;
    }
    // Under start codes 829 and 828 command 434 has its own handling. Both tests must stay ahead
    // of the list below, which also contains 434 and would send it to ApresDispatch.
    if (c == 434 && CodeDemarrage == 829) {
        Fenetre(QStringLiteral("DonneesKarmiques"));
        return;
    }
    if (c == 434 && CodeDemarrage == 828) {
        OptionsVoisins::Appeler(Clavier::Services.ListeCommandes);
        return;
    }
    // These commands run at once and leave the chart levels as they are; PreparerNiveauxClavier is
    // skipped.
    if (Parmi(c, {39, 43, 60, 61, 62, 102, 119, 126, 251, 275, 381, 434, 597, 622})) {
        OptionsVoisins::Appeler(Clavier::Services.ApresDispatch);
        return;
    }
    switch (c) {
    case 549: case 550:
        CommandePrecedente = c;
        Fenetre(QStringLiteral("GenerationEphemerides"));
        return;
    case 553: Fenetre(QStringLiteral("PhasesLunairesProgressees")); return;
    case 554: Fenetre(QStringLiteral("Biorythmes")); return;
    case 566:
        if (ServicesFenetreTexte.AfficherPopUpTexte)
            ServicesFenetreTexte.AfficherPopUpTexte(Ressources::Texte(4991), TexteAideClavier());
        return;
    case 568:
        if (ServicesFenetreTexte.AfficherPopUpTexte)
            ServicesFenetreTexte.AfficherPopUpTexte(Ressources::Texte(4992), TexteInformationsTechniques());
        return;
    case 583: OptionsVoisins::Appeler(Clavier::Services.AfficherEcranFonctions); return;
    case 584: OptionsVoisins::Appeler(Clavier::Services.ActiverBarresBoutons); return;
    default: break;
    }
    // Tables, lists, 557 and 326 keep the levels of the shown chart. EstCommandeListe depends on
    // SortieRecherche, so the same date search may skip the level set-up or go through it.
    if (!EstCommandeTableau(c) && c != 557 && !EstCommandeListe(c) && c != 326) PreparerNiveauxClavier(c, superposee);
    OptionsVoisins::Appeler(Clavier::Services.ApresDispatch);
    // Reads the global again instead of c, so the redraw follows whatever command is current once
    // the hook has returned.
    if (CommandeCourante == 283) {
        CouronneZodiaque = 0;
        Reafficher(0, true);
    }
}

QString TexteAideClavier()
{
    // Building the labels overwrites these four globals; the guards put them back on return, so
    // opening the help does not disturb the shown chart.
    const Restaurer<int16_t> roues(NombreAnneaux);
    const Restaurer<int16_t> secondaire(CommandeSecondaire);
    const Restaurer<int16_t> technique(CommandeTechnique);
    const Restaurer<int32_t> titre(TitreCommande);
    QString texte = Ressources::Texte(4991) + QStringLiteral("\r\n\r\n");
    for (int code = 32; code <= 255; ++code) {
        bool superposee = false;
        const int16_t c = CommandeDeTouche(int16_t(code), superposee);
        // The title lookup comes last on purpose: it runs for codes that have a command, and
        // LibelleCommandeClavier then relies on the title it found.
        if (c == kAucuneCommande || c == 126 || !AS1FO::TitreCommande(c)) continue;
        // Set before the label is built, so that the title routines see two rings for a
        // superposing key and one for the others.
        NombreAnneaux = superposee ? 2 : 1;
        QString libelle = LibelleCommandeClavier(c);
        if (superposee) libelle += QStringLiteral(" (") + Ressources::NettoyerLibelle(Ressources::Texte(2352)) + u')';
        // The code is a CP1252 byte, not a Unicode value: 128 must print as the euro sign, which a
        // direct cast to QChar would not give.
        texte += QString(QChar(Cp1252::CaractereDe((unsigned char)code))) + QStringLiteral("  ") + libelle +
                 QStringLiteral("\r\n");
    }
    return texte;
}

QString TexteInformationsTechniques()
{
    // The version set on the application object has priority; the constant compiled into the
    // program serves when none was set.
    const QString version = QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral(VELMOR_VERSION)
                                                                              : QCoreApplication::applicationVersion();
    return Ressources::Texte(4992) + QStringLiteral("\r\n\r\n") + QSysInfo::prettyProductName() +
           QStringLiteral("\r\n\r\n") + QStringLiteral("VELMOR ") + Ressources::Texte(4097) + u' ' + version +
           QStringLiteral("b ") + CodeLangueTexte + QStringLiteral("\r\n\r\n");
}

}  // namespace AS
