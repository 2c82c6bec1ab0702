/*
 * Shows the options dialogs one after another from a table of functions registered by form name.
 * AfficherOptions writes a snapshot of the options, then shows the dialog numbered in
 * CommandeOptions until that becomes 254. Dialogs answer through shared variables: CommandeOptions
 * names the next one and DialogueAnnule tells whether to save. An accepted dialog saves the
 * options and renews the snapshot, which AnnulerOptions reads back. ApercuOptions and
 * TerminerApercu switch the shared chart state to a preview and back.
 */
#include "options/BoucleOptions.h"

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/JeuxOptions.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/AideDialogues.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"

#include <QFileInfo>
#include <QHash>

namespace {

using OptionsVoisins::Etat;
using OptionsVoisins::services;

// The table is built on first use, so a dialog can be registered during static initialisation,
// whatever the order of the source files.
QHash<QString, GestionOptions::DialogueOptions>& Dialogues() {
    static QHash<QString, GestionOptions::DialogueOptions> d;
    return d;
}

// Negative means that nothing has been noted yet; NoterChangementsAffichage then copies nothing.
int16_t g_jeuSignesNote = -1;
int16_t g_jeuPointsNote = -1;

// The commands for which dialog 501 opens FrmAstroGeo, ahead of the two other parameter forms.
bool EstCommandeCarte(int16_t c) {
    return c == 55 || (c >= 299 && c <= 301) || c == 393 || c == 403 || c == 404 || c == 490;
}

// Shows a registered dialog; an unknown one ends the loop as a cancelled dialog would.
void Montrer(const QString& nom, int16_t numero, const QString& legende = QString()) {
    const auto it = Dialogues().constFind(nom);
    if (it == Dialogues().constEnd() || !*it) {
        CommandeOptions = 254;
        return;
    }
    (*it)({numero, legende});
}

// The dialog of a plain number of the table.
QString NomDialogue(int16_t n) {
    // Holds the numbers tied to one form in every state. NomDialogueCommande adds those that
    // depend on the options or have a branch of their own in the loop; an empty name means no
    // form.
    switch (n) {
        case 259: return QStringLiteral("frmOpt1");
        case 260: return QStringLiteral("frmOpt2");
        case 262: return QStringLiteral("frmOpt4");
        case 264: return QStringLiteral("frmOpt6");
        case 265: return QStringLiteral("FrmImprimante");
        case 418: return QStringLiteral("FrmOptionsSaisie");
        case 498: return QStringLiteral("FrmOptAvance");
        case 500: return QStringLiteral("FrmOptRevaru");
        case 547: return QStringLiteral("frmOptSymb");
        default: return QString();
    }
}

}  // namespace

namespace GestionOptions {

int16_t SortieRechercheOptions(int16_t commande)
{
    // Presentations 1, 2, 4 and 6 pass through and others become 0, so a saved 3 gives 0; command
    // 405 gives 4 whatever is saved.
    const int16_t p = OptInt[91];
    return commande == 405 ? int16_t(4) : (p == 1 || p == 2 || p == 4 || p == 6) ? p : int16_t(0);
}

QString CheminInstantane() { return DossierTemp + QStringLiteral("Options.tmp"); }
QString CheminEtatApercu() { return DossierTemp + QStringLiteral("Appliquer.Tmp"); }

QString NomDialogueCommande(int16_t commande) {
    switch (commande) {
        // This choice must match the one in the loop, or the menus would test one form and the
        // loop show another. A method of -1 gives OrbTab3 in both, since the loop turns it into 2
        // first.
        case 261: return OptInt[62] != 0 ? QStringLiteral("OrbTab3") : QStringLiteral("frmOpt3");
        case 263: return QStringLiteral("frmOpt5");
        case 501: return QStringLiteral("FrmPostMenu");
        case 502:
        case 504: return QStringLiteral("FrmParts");
        default: return NomDialogue(commande);
    }
}

bool DialogueDisponible(int16_t commande) {
    // The date-search settings run on the saved ones when their dialog is missing.
    if (commande == 263) return true;
    const QString nom = NomDialogueCommande(commande);
    if (nom.isEmpty()) return false;
    const auto it = Dialogues().constFind(nom);
    return it != Dialogues().constEnd() && *it;
}

bool DialogueNommeDisponible(const QString& nom) {
    const auto it = Dialogues().constFind(nom);
    return it != Dialogues().constEnd() && *it;
}

bool AfficherDialogueNomme(const QString& nom, const ContexteDialogue& contexte) {
    if (!DialogueNommeDisponible(nom)) return false;
    // Calls a copy, so the function stays alive even if its entry is replaced or removed while the
    // dialog is open.
    const DialogueOptions dialogue = Dialogues().value(nom);
    dialogue(contexte);
    return true;
}

void EnregistrerDialogue(const QString& nom, DialogueOptions dialogue) {
    if (dialogue) Dialogues().insert(nom, std::move(dialogue));
    else Dialogues().remove(nom);
}

void NoterChangementsAffichage(bool debut) {
    if (debut) {
        g_jeuSignesNote = OptInt[79];
        g_jeuPointsNote = OptInt[80];
        return;
    }
    // The comparison is with the values at the start of the loop, not those of the last dialog: a
    // set changed from 1 to 2 and back to 1 writes nothing.
    if (g_jeuSignesNote >= 0 && OptInt[79] != g_jeuSignesNote)
        OptionsVoisins::Ecrire(Etat::JeuSymbolesSignes, OptInt[79]);
    if (g_jeuPointsNote >= 0 && OptInt[80] != g_jeuPointsNote)
        OptionsVoisins::Ecrire(Etat::JeuSymbolesPoints, OptInt[80]);
}

void AfficherOptions(int16_t n, const QString& legende) {
    // The chart of the current chart window, which a Cancel draws again (the celestial sphere of
    // the start was drawn again as the natal chart).
    if (CommandeFenetre != 254 && CommandeFenetre != 0) CommandeTrace = CommandeFenetre;
    DialogueAnnule = true;
    ModePointsSelection = 0;
    RetourParametresCarte = false;
    CommandeOptions = n;
    NoterChangementsAffichage(true);
    // The snapshot must be on disk before the first dialog opens, because a Cancel there already
    // reads it back.
    OPNEW::LireEcrireFichierOptions(0, CheminInstantane(), true);
    ZoneCommandeOptions = 0;
    ImprimanteVue = false;
    OptionsAccepteesBoucle = false;

    while (true) {
        // A copy is needed because the dialog overwrites CommandeOptions before it returns. A
        // dialog that leaves its own number there is shown again.
        const int16_t c = CommandeOptions;
        if (c == 254) {
            NoterChangementsAffichage(false);
            return;
        }
        // Each dialog counts as cancelled until it says it was accepted: a dialog closed
        // without OK never saves the options accepted by another.
        DialogueAnnule = true;
        switch (c) {
            case 261:
                if (OptInt[62] == -1) OptInt[62] = 2;
                Montrer(OptInt[62] != 0 ? QStringLiteral("OrbTab3") : QStringLiteral("frmOpt3"), c);
                break;
            case 263: {
                NomFichierCourant = legende;
                // The date-search dialog works with CommandePrecedente as the chart command. The
                // former value returns only after frmOpt5 and only if CommandeCourante is then
                // 127, the preview command set by ApercuOptions.
                const int16_t ancienne = CommandeCarte;
                CommandeCarte = CommandePrecedente;
                if (Voisin::EstCycleGraphique(CommandeCourante)) {
                    Montrer(CommandeCourante == 492 ? QStringLiteral("frmIndice") : QStringLiteral("frmOpt5Cyc"), c,
                            legende);
                    // The graph's window is made ready for an accepted dialog only: a cancelled
                    // one opens no window.
                    if (!DialogueAnnule) OptionsVoisins::Appeler(services.PreparerFenetreCarte);
                } else if (!Dialogues().value(QStringLiteral("frmOpt5"))) {
                    // Without the options dialog of the date searches, a search runs on the
                    // settings as they are, as that dialog accepted unchanged would let it: the
                    // presentation of its results is the saved one (405 is always a month table).
                    SortieRecherche = SortieRechercheOptions(CommandePrecedente);
                    // Stands in for an OK: the common code after the switch saves the options, and
                    // 254 asks for the end of the loop.
                    DialogueAnnule = false;
                    CommandeOptions = 254;
                } else {
                    Montrer(QStringLiteral("frmOpt5"), c, legende);
                    if (CommandeCourante == 127) CommandeCarte = ancienne;
                }
                // Runs for accepted and cancelled dialogs alike.
                OptionsVoisins::Appeler(services.SauverSession);
                break;
            }
            case 265:
                // Also stops the rule for command 248 after the switch from asking for the printer
                // dialog again each time it is accepted.
                ImprimanteVue = true;
                Montrer(NomDialogue(c), c);
                break;
            case 418:
                Montrer(NomDialogue(c), c);
                // This dialog counts as accepted however it closes, so the options are saved and
                // the snapshot is renewed below.
                DialogueAnnule = false;
                break;
            case 498:
                Montrer(NomDialogue(c), c);
                OptionsVoisins::Appeler(services.RafraichirControles);
                break;
            case 501: {
                RetourParametresCarte = true;
                ApercuCarteActif = false;
                // Noted before the dialog runs, because PanneauCommandeActif is cleared before
                // MemoParametresCommande needs the value.
                const bool panneau = PanneauCommandeActif;
                const QString titre = Ressources::NettoyerLibelle(legende);
                if (EstCommandeCarte(CommandeCourante))
                    Montrer(QStringLiteral("FrmAstroGeo"), c, titre + QStringLiteral(" : ") + Ressources::Texte(4933));
                else if (panneau)
                    Montrer(QStringLiteral("FrmPostMetro1"), c, titre);
                else
                    Montrer(QStringLiteral("FrmPostMenu"), c, titre);
                PanneauCommandeActif = false;
                if (DialogueAnnule) {
                    // A cancelled dialog puts back the remembered chart command; an accepted one
                    // stores its parameters and prepares the chart window instead.
                    CommandeCourante = OptionsVoisins::Lire(Etat::CommandeCarteMemo);
                } else {
                    GestionOptions::MemoParametresCommande(panneau, true, CommandeCourante);
                    OptionsVoisins::Appeler(services.NomsSignesSelonOptions);
                    OptionsVoisins::Appeler(services.PreparerFenetreCarte);
                }
                break;
            }
            case 502:
            case 504:
                Montrer(QStringLiteral("FrmParts"), c);
                break;
            default: {
                const QString nom = NomDialogue(c);
                if (nom.isEmpty()) {
                    // The continue skips the saving below; the next turn meets 254 and leaves
                    // through the normal exit.
                    CommandeOptions = 254;   // not a dialog of the loop
                    continue;
                }
                Montrer(nom, c);
                break;
            }
        }

        // After command 248, an accepted dialog that would end the loop leads to the printer
        // settings first, unless they have already been shown.
        if (CommandePrecedente == 248 && CommandeOptions == 254 && !DialogueAnnule && !ImprimanteVue)
            CommandeOptions = 265;
        if (CommandeCourante == 127) {
            GestionOptions::AppliquerTypeAffichage(false, CommandeCarte);
            if (OptionsVoisins::Lire(Etat::CommandeCarteMemo) == 419) CommandePrecedente = 419;
        }
        // OK in 259 followed by Cancel in 260 keeps the edits of 259, because the snapshot is
        // rewritten here after each accepted dialog.
        if (!DialogueAnnule) {
            // The current slot belongs to chart calculation, which lends it to the foundations.
            if (FC::donneesSlots.slotCourant) *FC::donneesSlots.slotCourant = ModePointsSelection;
            else OptionsVoisins::Ecrire(Etat::SlotCourant, ModePointsSelection);
            OPNEW::LireEcrireOptions(false, true);
            OptionsAccepteesBoucle = true;
            // What this dialog accepted is now the state a later Cancel goes back to.
            OPNEW::LireEcrireFichierOptions(0, CheminInstantane(), true);
        }
    }
}

// Sets up a single level showing chart 78. DialogueEnApercu keeps the number of the dialog that
// asked for the preview, and the level count and layout type are set before DisposerNiveaux is
// called.
void ApercuOptions() {
    CommandeCourante = 127;
    DialogueEnApercu = CommandeOptions;
    CommandeCarte = 78;
    OptionsVoisins::Appeler(services.ReinitNiveaux);
    OptionsVoisins::Ecrire(Etat::NombreNiveaux, 1);
    TypeDisposition = 0;
    OptionsVoisins::Appeler(services.DisposerNiveaux);
    CommandeTrace = 78;
    CommandesNiveaux[0] = 78;
    SaisiesNiveaux[0] = 0;
    FacteurDivisionnel = 1;
}

void TerminerApercu() {
    DialogueEnApercu = 254;
    // Without the state file the chart state is not read back, but the command variables below are
    // still reset.
    if (QFileInfo(CheminEtatApercu()).isFile())
        Voisin::LireEcrireEtatCarte(CheminEtatApercu(), true);
    CommandeCourante = 519;
    CommandeCarte = CommandeTrace;
    CommandePrecedente = CommandeTrace;
    FacteurDivisionnel = 0;
    // OptInt[167] follows OptInt[6]; once they are equal, another call does not set the zodiac
    // again.
    if (OptInt[6] != OptInt[167]) {
        OptionsVoisins::Appeler(services.DefinirZodiaqueNiveau2, OptInt[6]);
        OptInt[167] = OptInt[6];
    }
}

void AnnulerOptions() {
    // The options are read back before TerminerApercu, which compares OptInt[6] and must see the
    // restored value. CommandeOptions is not changed here: the dialog still has to name what comes
    // next.
    if (QFileInfo(CheminInstantane()).isFile()) OPNEW::LireEcrireFichierOptions(0, CheminInstantane(), false);
    TerminerApercu();
    OptionsVoisins::Appeler(services.RedessinerPalette);
    OptionsVoisins::Appeler(services.MajBarresCartes);
}

}  // namespace GestionOptions
