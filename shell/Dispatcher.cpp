// The central dispatcher of command numbers and the post-dispatch runner.

#include "shell/BoutonAutomatique.h"
#include "shell/Attente.h"
#include "core/AdressesWeb.h"
#include "core/Vb.h"
#include "shell/Dispatch.h"

#include "astro/CalculTheme.h"
#include "astro/ThemesDerives.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/LigneCarte.h"
#include "charts/DonneesCarte.h"
#include "charts/Saisie.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Predicats.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/DispatchInterne.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "shell/NiveauxCarte.h"
#include "shell/NomsSignesPoints.h"
#include "shell/PostMenu.h"
#include "shell/PremierDemarrage.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

using Vb::Parmi;

int ProfondeurCommande = 0;
// One more entry is let in from inside the running command (PermettreEntree).
bool EntreePermise = false;

void MontrerFenetrePrincipale()
{
    if (ServicesDispatch.AfficherFenetrePrincipale) ServicesDispatch.AfficherFenetrePrincipale();
}

// The options router with its least answer: accepted, and for the chart parameters the levels
// laid out for the chart command as the dialog's OK does.
void AfficherOptions(int16_t type, const QString& libelle)
{
    if (ServicesDispatch.AfficherOptions) {
        ServicesDispatch.AfficherOptions(type, libelle);
        return;
    }
    DialogueAnnule = false;
    if (type == 501) {
        AS::ReinitNiveaux();
        AS::AffecterCommandesNiveaux(CommandeCarte, 0);
        AS::NombreNiveauxCommande(CommandeCarte);
    }
}

bool Formulaire(const QString& nom)
{
    return ServicesDispatch.AfficherFormulaire ? ServicesDispatch.AfficherFormulaire(nom) : true;
}

void Fenetre(const QString& nom, const QString& parametre = QString())
{
    if (ServicesDispatch.AfficherFenetre) ServicesDispatch.AfficherFenetre(nom, parametre);
}

void Aide(int32_t sujet)
{
    if (ServicesDispatch.AfficherAide) ServicesDispatch.AfficherAide(sujet);
}

// A chart file chosen for a command: the dialog opens on the file remembered in the file settings
// (its name at `nom`, its folder at `dossier`), and the file chosen is remembered there.
QString ChoisirFichierRetenu(int16_t genre, size_t nom, size_t dossier)
{
    NomFichierCourant = Fichiers[nom];
    DossierCourant = Fichiers[dossier];
    const QString chemin = ServicesDispatch.DialogueFichier ? ServicesDispatch.DialogueFichier(genre) : QString();
    if (chemin.isEmpty()) return chemin;
    // One file runs: of several chosen, the first.
    const qsizetype nul = NomFichierCourant.indexOf(QChar(0));
    if (nul >= 0) NomFichierCourant.truncate(nul);
    Fichiers[nom] = NomFichierCourant;
    Fichiers[dossier] = DossierCourant;
    A2::LireEcrireFichiers(true);
    return DossierCourant + NomFichierCourant;
}

// Command 457: the batch runs for every chart line of the file, one after the other, the chart
// loaded and computed into slot 0 and its rank noted for the records; a line that cannot be read
// is passed over (in the log). The natal chart of slot 0 is put back after the file.
void RechercherFichierCartes(const QString& chemin, const QString& selection)
{
    GAM::LecteurCartes lecteur;
    if (!lecteur.ouvrir(chemin)) {
        Messages::Afficher(lecteur.erreur());
        return;
    }
    FichierCartesRecherche = chemin;
    const QString ligneGardee = LigneCarteCourante;
    const QString natal = S0A::LigneCarteDepuisSlot(0);
    int32_t rang = 0;
    bool ouvert = false;
    while (FC::TestInterruption() && lecteur.lireSuivante()) {
        const QString ligne = LigneCarteCourante;
        if (!ligne.contains(u',')) continue;
        ++rang;
        bool mauvaise = false;
        SA::ChargerLigneCarte(true, 0, ligne, mauvaise);
        if (mauvaise) {
            qWarning("chart line %d of %s passed over in the date search", rang, qPrintable(chemin));
            continue;
        }
        const int16_t slot = SlotCourant;
        SlotCourant = 0;
        ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
        SlotCourant = slot;
        RangCarteRecherche = rang;
        AS::LancerMultiRecherches(selection, ouvert);
        ouvert = true;
        if (OptStr[30].size() > 13) OptStr[30][13] = u'0';
    }
    RangCarteRecherche = 0;
    if (!natal.isEmpty()) {
        bool mauvaise = false;
        SA::ChargerLigneCarte(true, 0, natal, mauvaise);
        const int16_t slot = SlotCourant;
        SlotCourant = 0;
        if (!mauvaise) ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
        SlotCourant = slot;
    }
    LigneCarteCourante = ligneGardee;
}

// The multi-date searches 296, 303, 457 and 522: a batch of searches into one table. Returns the
// run flag of the common tail (always false: the batch runs here).
void MultiRechercheDates(QString& libelle)
{
    bool lancer = false;
    if (JourJulienSlot[1] < -110000 || JourJulienSlot[1] > 36600) {
        Messages::Afficher(Ressources::Texte(1577));
    } else {
        const double jourGarde = JourJulienSlot[1], calculGarde = JourJulienCalculSlot[1];
        // The options a batch sets for itself only, given back after it.
        std::optional<std::pair<decltype(OptStr), decltype(OptInt2)>> optionsGardees;
        QString selection(14, u' ');
        QString fichierCartes;
        switch (CommandePrecedente) {
        case 303:
            // The year from the solar return: the return computed into slot 2 is the start of the
            // searches, a year long, with the main aspects of the angles and the planets.
            optionsGardees.emplace(OptStr, OptInt2);
            SlotCourant = 0;
            ASTHEME::CalculerThemeCommande(CommandeCourante, 0);
            CommandeCarte = 83;
            ASTHEME::PreparerSlotsCommande();
            ASTHEME::CalculerThemeDerive(0);
            JourJulienSlot[1] = JourJulienSlot[2];
            for (int i = 54; i <= 59; ++i) OptInt2[size_t(i)] = 12;
            for (int i = 287; i <= 289; ++i) OptInt2[size_t(i)] = 0;
            selection = QStringLiteral("11.11.1..");
            LigneCarteCourante = selection;
            for (int16_t k : {int16_t(12), int16_t(13)}) {
                GestionOptions::EffacerChainePoints(k);
                GestionOptions::PreparerChainePoints(k);
            }
            if (OptStr[12].size() > 1) OptStr[12][1] = u'0';
            OptStr[15] = OptStr[19] = OptStr[12];
            if (OptStr[13].size() > 20) OptStr[13][20] = OptStr[13][19] = u'2';
            OptStr[14] = OptStr[16] = OptStr[18] = OptStr[13];
            for (int16_t k = 34; k <= 38; ++k) GestionOptions::AjouterCodesListe(k, {3, 4, 5, 7, 1});
            lancer = true;
            break;
        case 457: {
            const QString chemin = ChoisirFichierRetenu(2, 5, 7);
            fichierCartes = chemin;
            if (!chemin.isEmpty()) {
                AfficherOptions(263, libelle);
                selection[2] = u'1';
                lancer = !DialogueAnnule;
            }
            break;
        }
        case 522: {
            // The thirty lunar days: the Sun and the Moon alone, in conjunction, exact dates, over
            // one month of transits (or three years of progressions under start code 308).
            optionsGardees.emplace(OptStr, OptInt2);
            const bool progressions = CodeDemarrage == 308;
            int16_t chaine = 15, liste = 37;
            size_t drapeau = 185;
            if (progressions) {
                selection[1] = u'1';
                OptInt2[59] = 1095;
                JourJulienSlot[1] = JourJulienSlot[0];
                OptInt2[289] = 0;
                chaine = 16;
                liste = 38;
                drapeau = 186;
            } else {
                selection[0] = u'1';
                OptInt2[58] = 1;
                OptInt2[288] = 0;
            }
            LigneCarteCourante = selection;
            GestionOptions::EffacerChainePoints(chaine);
            QString& points = OptStr[size_t(chaine)];
            points[0] = points[1] = u'2';
            OptStr[size_t(chaine + 22)].clear();
            GestionOptions::AjouterCodesListe(liste, {1});
            OptInt2[drapeau] = 1;
            if (ServicesDispatch.EffacerOptionsDates) ServicesDispatch.EffacerOptionsDates();
            lancer = true;
            break;
        }
        default:   // 296
            if (Formulaire(QStringLiteral("MultiDat"))) {
                selection = OptStr[8];
                AfficherOptions(263, libelle);
            } else {
                DialogueAnnule = true;
            }
            MontrerFenetrePrincipale();
            lancer = !DialogueAnnule;
            break;
        }
        // The terms events are left out of a batch. What the user chose in the dialog of the batch
        // is kept; the batch's own settings are given back after it.
        if (!optionsGardees) optionsGardees.emplace(OptStr, OptInt2);
        QString& drapeaux = OptStr[30];
        if (drapeaux.size() < 42) drapeaux = drapeaux.leftJustified(42, u' ');
        drapeaux[41] = drapeaux[40] = u'0';
        const auto rendre = [&] {
            JourJulienSlot[1] = jourGarde;
            JourJulienCalculSlot[1] = calculGarde;
            OptStr = optionsGardees->first;
            OptInt2 = optionsGardees->second;
        };
        if (lancer) {
            AS::InitNiveauxTexte(CommandeCourante);
            MultiRechercheEnCours = true;
            CommandeCourante = CommandePrecedente;
            CommandeSecondaire = 0;
            ModeAffichage = 1;
            JourJulienSlot[2] = JourJulienSlot[1] + int(OptInt2[54] * 365.24219647 / 12);
            CalendrierSlot[2] = CalendrierSlot[1];
            // The table's heading names the period from the day the batch starts (the solar return
            // of 303, the birth of 522's progressions), not the day slot 1 was last computed for.
            JourJulienCalculSlot[1] = JourJulienSlot[1];
            FlagAbandon = false;
            if (CommandePrecedente == 457) RechercherFichierCartes(fichierCartes, selection);
            else AS::LancerMultiRecherches(selection);
            if (FC::TestInterruption() && ServicesDispatch.AfficherResultatsDates)
                ServicesDispatch.AfficherResultatsDates();
            CommandeCourante = CommandeCarte = CommandePrecedente;
            CommandeSecondaire = 0;
            MultiRechercheEnCours = false;
            if (ServicesDispatch.SauverChargerSession) ServicesDispatch.SauverChargerSession(false, true);
            rendre();
            if (CommandePrecedente == 522) {
                CommandeCarte = CommandeSecondaire = 522;
                if (ServicesDispatch.MajPalette) ServicesDispatch.MajPalette();
            } else {
                TypeDisposition = 0;
                CommandeCarte = CommandeFenetre = CommandeCarteFenetre = kAucuneCommande;
            }
            MontrerFenetrePrincipale();
        } else {
            rendre();
        }
    }
    CommandeCourante = 0;
}

void Dispatcher(QString& libelle)
{
    // Entry.
    if (libelle != QLatin1String("#")) MemoireCommande.LibelleCommande = libelle;
    else libelle = MemoireCommande.LibelleCommande;
    CommandePrecedente = CommandeCourante;
    const bool carte = AS::SetCommandeCarte();
    TableauEnCours = false;
    DialogueAnnule = false;
    const bool liste = AS::EstCommandeListe(CommandeCourante);
    bool lancer = false;
    bool natal = false;
    int16_t cible = -1;
    CommandePalette = kAucuneCommande;
    AS::AjouterBoutonAutomatique(libelle);

    auto dialogue = [&](int16_t type) {
        AfficherOptions(type, libelle);
        MontrerFenetrePrincipale();
        lancer = !DialogueAnnule;
    };
    auto fin = [&]() {
        CommandeSecondaire = 0;
        AS::Interne::ApresDispatch();
    };

    const int16_t c = CommandeCourante;
    if (c == 27 || c == 249 || c == 258 || c == 247) {
        lancer = true;
    } else if (Parmi(c, {55, 75, 78, 107, 148, 299, 300, 301, 305, 306, 327, 334, 335, 336, 339, 376, 391, 393, 403,
                         404, 453, 465, 490, 573, 256, 406, 91, 188})) {
        dialogue(501);
    } else if (c == 364 || c == 625) {
        cible = 0;
        CommandeCarte = c;
        DialogueAnnule = false;
        lancer = true;
    } else if (Parmi(c, {90, 410, 411, 412, 413, 414, 426, 451, 491, 589})) {
        cible = 0;
        lancer = true;
    } else if (c == 93) {
        CommandeSecondaire = 0;
        dialogue(501);
    } else if (Parmi(c, {81, 603, 383, 492})) {
        cible = 2;
        TypeDisposition = 0;
        NombreAnneaux = 1;
        CommandesNiveaux[size_t(std::clamp<int16_t>(NiveauCourant, 0, 3))] = c;
        SaisiesNiveaux[size_t(std::clamp<int16_t>(NiveauCourant, 0, 3))] = 0;
        if (ModeAffichage == 1) ModeAffichage = 0;
        FenetreNeuve = false;
        dialogue(263);
        // A cycles dialog cancelled while its estimate had the stop window up gives the windows back.
        if (DialogueAnnule && FenetreEscActive) {
            AS::ActiverFenetres(true);
            if (Attente::Services.AfficherArret) Attente::Services.AfficherArret(false);
            FenetreEscActive = false;
        }
    } else if (Parmi(c, {545, 122, 429, 369, 574, 304})) {
        natal = true;
        ModeAffichage = 1;
        lancer = true;
    } else if (c == 535) {
        CommandeCarte = 535;
        const bool accepte = Formulaire(QStringLiteral("FrmRectif"));
        DialogueAnnule = false;
        if (accepte) AS::Interne::Autre(535);
    } else if (Parmi(c, {106, 405, 186, 602, 400, 596, 98, 103, 384, 112, 524, 121, 621, 99, 408, 187, 359, 385, 395,
                         401, 396, 397})) {
        RechercheSurNiveau3 = false;
        natal = true;
        cible = 2;
        dialogue(263);
        ModeAffichage = 1;
    } else if (Parmi(c, {113, 601, 595})) {
        cible = 2;
        dialogue(263);
        ModeAffichage = 1;
    } else if (c == 310 || c == 120) {
        natal = c == 120;
        TypeDisposition = -1;
        cible = 2;
        dialogue(263);
        ModeAffichage = 1;
    } else if (c == 181) {
        cible = 2;
        lancer = Formulaire(QStringLiteral("frmOptCyc2"));
        DialogueAnnule = !lancer;
        ModeAffichage = 1;
    } else if (Parmi(c, {323, 392, 469, 398, 455, 570, 468, 558, 438, 437, 466, 463, 449})) {
        CommandeSecondaire = 0;
        if (c == 323 || c == 468 || c == 558 || c == 463 || c == 449 || c == 438 || c == 437 || c == 466)
            CommandeCarte = CommandePrecedente;
        AS::Interne::Texte(c);
    } else if (Parmi(c, {549, 550, 554, 434, 553, 568, 566})) {
        AS::Interne::Clavier(c, 0);
    } else if (c == 458) {
        dialogue(501);
        if (lancer) AS::Interne::Autre(458);
        lancer = false;
    } else if (c == 459) {
        if (Formulaire(QStringLiteral("FrmEcranChoix"))) {
            AS::ReinitNiveaux();
            AS::AppliquerOptionsCommande(OptInt[29]);
            SaisiesNiveaux[0] = 0;
            CommandesNiveaux[0] = CommandeCarte;
            CommandesNiveauxMemo[0] = kAucuneCommande;
            NombreNiveauxFenetre = 1;
            AS::Interne::Autre(459);
        }
    } else if (c == 460 || c == 379 || c == 380) {
        AS::Interne::Autre(c);
    } else if (Parmi(c, {386, 388, 271, 387})) {
        // The option-set files: a new one, a copy, a deletion, the standard file reset.
        if (c == 386) OPNEW::NouveauFichierOptions();
        else if (c == 387) OPNEW::CopierFichierOptions();
        else if (c == 388) OPNEW::SupprimerFichierOptions();
        else OPNEW::ReinitialiserFichierOptions();
        if (c != 388) AS::RechargerOptionsRafraichir(true, true, CommandeCarte);
    } else if (c == 564) {
        const QString chemin = ChoisirFichierRetenu(9, 18, 19);
        if (!chemin.isEmpty()) AS::Interne::ApresDispatch();
        DialogueAnnule = false;
    } else if (Parmi(c, {245, 36, 266, 307, 348, 349, 454})) {
        fin();
        return;
    } else if (c == 269 || (c >= 901 && c <= 999)) {
        // The option set chosen in the Options menu (its entry is JeuOptionsCourant).
        OPNEW::SelectionnerJeuOptions(true);
        MontrerFenetrePrincipale();
    } else if (c == 389 || c == 542 || c == 322) {
        // nothing
    } else if (c == 272 || c == 548) {
        const bool accepte = Formulaire(c == 272 ? QStringLiteral("FrmEcole") : QStringLiteral("FrmEcranChoix"));
        if (c == 272 && accepte) AS::RechargerOptionsRafraichir(true, true, CommandeCarte);
        DialogueAnnule = false;
        MontrerFenetrePrincipale();
    } else if (ClassesCommandes::DansEnsemble(QStringLiteral("dialogue-options"), c)) {
        AfficherOptions(c, libelle);
        // The chart on screen is computed and drawn again with the options accepted.
        if (OptionsAccepteesBoucle && CarteCalculee && CommandeCarte != 0 && CommandeFenetre != 254)
            AS::RechargerOptionsRafraichir(true, false, CommandeCarte);
        MontrerFenetrePrincipale();
    } else if (c == 499) {
        Formulaire(QStringLiteral("FrmOptMAJ"));
    } else if (Parmi(c, {538, 536, 537, 539, 592, 532})) {
        // A module's help document, or the "How to..." document, in the pop-up text window under
        // the command's caption.
        if (ServicesDispatch.AfficherDocumentAide) ServicesDispatch.AfficherDocumentAide(c, libelle);
    } else if (Parmi(c, {417, 268})) {
        if (c == 417) LigneCarteCourante.clear();
        Fenetre(c == 417 ? QStringLiteral("frmAstuce") : QStringLiteral("Calculator"), libelle);
    } else if (c == 241) {
        Aide(-1);
    } else if (c == 292 || c == 344) {
        Aide(c);
    } else if (c == 338) {
        Aide(338);
    } else if (c == 628) {
        // The general help document opens in the text editor.
        if (ServicesDispatch.DemarrerProgramme)
            ServicesDispatch.DemarrerProgramme(QStringLiteral("wordpad"), DossierProgramme + Ressources::Texte(5475));
    } else if (Parmi(c, {527, 531, 613, 633})) {
        static const char* const kDocuments[] = {"Precision", "EphTables", "Comp11"};
        QString document;
        if (c == 531) document = QLatin1String(kDocuments[0]);
        else if (c == 613) document = QLatin1String(kDocuments[1]);
        else if (c == 633) document = QLatin1String(kDocuments[2]);
        if (!document.isEmpty()) document += CodeLangueTexte + QStringLiteral(".pdf");
        else document = VERSION::NomManuelPdf();
        // The desktop's answer stands for the shell's result: 33 opened, 31 no program for it.
        const bool ouvert = ServicesDispatch.OuvrirDocument && ServicesDispatch.OuvrirDocument(document);
        VERSION::MessageAcrobat(ouvert ? 33 : 31);
    } else if (c == 569 || c == 416) {
        libelle =
            c == 569 ? AdressesWeb::PageVisionneuseAide(LangueCourante) : AdressesWeb::PageAccueil(LangueCourante);
        const bool ouverte = ServicesDispatch.OuvrirPageWeb && ServicesDispatch.OuvrirPageWeb(libelle);
        if (!ouverte) Messages::Afficher(QStringLiteral("Error on access ") + libelle);
    } else if (Parmi(c, {296, 303, 457, 522})) {
        natal = true;
        MultiRechercheDates(libelle);
        cible = -1;
    } else if (carte) {
        dialogue(501);
    } else {
        fin();
        return;
    }

    // Common tail. 1. The level step.
    if (lancer && ModeAffichage != 7 && (natal || cible != -1)) {
        if (TypeDisposition == -4) {
            AS::ReinitNiveaux();
            if (AS::EstCycleGraphique(CommandePrecedente)) AS::InitRegleNiveaux(CommandePrecedente);
            AS::AppliquerOptionsCommande(OptInt[29]);
            TypeDisposition = -4;
        } else if (!liste) {
            AS::ReinitNiveaux();
            if (AS::EstCycleGraphique(CommandePrecedente)) AS::InitRegleNiveaux(CommandePrecedente);
            AS::AppliquerOptionsCommande(OptInt[29]);
        }
        if (natal) {
            CommandesNiveaux[0] = AS::EstAspectarianHelio(CommandePrecedente) ? 107 : 78;
            if (RechercheSurNiveau3) {
                // The search starts from the level-3 chart: its entered data is kept to be put back.
                SaisiesNiveaux[0] = 3;
                CommandesNiveaux[3] = 406;
                DonneesNiveau3 = S0A::GetDonneesCarte(3);
            } else {
                SaisiesNiveaux[0] = 0;
            }
            SlotsAspects[0] = 0;
        }
        if (cible != -1) {
            CommandesNiveaux[size_t(cible)] = CommandeCourante;
            SaisiesNiveaux[size_t(cible)] = CommandeCourante == 589 ? 0 : 2;
            if (CommandeCarte != 364 && CommandeCarte != 625) SlotsAspects[0] = 2;
        }
    }
    // 2. The layout.
    if (lancer && !liste && CommandePrecedente != 249) {
        CommandeMemorisee = CommandeCarte;
        AS::DisposerNiveaux();
        CommandeCourante = CommandePrecedente;
    }
    // 3. The clock chart: the palette hands its line 1 to the slots, silently, without the date.
    if (CommandeCarte == 72 && ServicesParametres.AppliquerPasCartes)
        ServicesParametres.AppliquerPasCartes(true, false, true, 1, 1);
    // 4. The run and the follow-up of a chart command.
    if (lancer || CommandeCourante == 127 || CommandeCourante == 519) {
        CommandeSecondaire = 0;
        AS::Interne::ApresDispatch();
        if (!liste && !DialogueAnnule) AS::SuiteCommandeCarte();
    }
    // The general astrology table holds the first level only while it is written: the chart
    // window gets its own levels back, so that the next table of the window (the positions of
    // its charts) describes them again rather than the level left to the table.
    if (c == 625 && cible == 0 && ServicesDispatch.SauverChargerSession)
        ServicesDispatch.SauverChargerSession(false, true);
    // 5. Under start code 979 a return leaves the charts on the dates they were entered with.
    if (CodeDemarrage == 979 && AS::EstRevolution(CommandeCarte) && ServicesParametres.RestaurerDatesCartes)
        ServicesParametres.RestaurerDatesCartes();
    // 6, 7. The pending tip and the dispatch counter.
    AS::AfficherAstuce();
    if (MemoireCommande.NombreDispatches >= 13) MemoireCommande.NombreDispatches = 0;
    ++MemoireCommande.NombreDispatches;
}

}  // namespace

namespace AS::Interne {

void ApresDispatch();

}  // namespace AS::Interne

// The step between the dispatcher and the executor.
void AS::Interne::ApresDispatch()
{
    if (TableauEnCours) {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        return;
    }
    const bool carte = AS::SetCommandeCarte();
    // Menu group 9 on a window without a chart: the chart first.
    if (!CarteCalculee && GroupeMenu == 9 && !Parmi(CommandeCourante, {27, 249, 258, 337})) {
        if (CommandeCourante == 248) CarteCalculee = true;
        if (carte) AS::CalculerAfficherCourant();
    }
    const bool reaffichage = Parmi(CommandeCourante, {127, 519, 128, 129, 343, 193});
    // Nothing to draw again without a chart window: a dialog cancelled (whose options loop asks
    // for a redisplay) leaves the windows as they were.
    if ((AS::EstPasCarte(CommandeCourante) || reaffichage) && (CommandeFenetre == 0 || !AS::FenetreCarteOuverte()))
        CommandeCourante = 0;
    if (TypeDisposition == 4 && (CommandeCarte == 104 || CommandeCarte == 72) &&
        GR::EstDessinZodiaqueExterieur(TypeDessinCarte))
        TypeDisposition = 1;
    // Pre-draw: a command from a panel, a button or a key on a window without a chart.
    if (!Parmi(CommandeCarte, {81, 299, 300, 301, 305, 306, 310, 327, 383, 393, 403, 404, 409, 415, 490, 492, 603})
        && !CarteCalculee && !Parmi(CommandeCourante, {127, 519, 128, 129, 343, 193, 175, 174}) && carte
        && GroupeMenu == 0) {
        EtatAnimation = 0;
        ModeAffichage = 0;
        Restaurer<int16_t> garde(CommandeCourante);
        CommandeCourante = CommandeCarte;
        SlotsDejaPrepares = true;
        A2::NomsSignesSelonOptions();
        AS::CalculerAfficherType();
        SlotsDejaPrepares = false;
    }
    bool texte = false;
    if (CommandeCourante == 557) {
        CommandeSecondaire = CommandeCarte = CommandePrecedente = 557;
        texte = true;
    }
    if (ServicesDispatch.ViderCompteurListe) ServicesDispatch.ViderCompteurListe();
    ModeAffichage = 0;
    if (GroupeMenu > 0) {
        if (!carte || CommandeCarte == 299) {
            const int16_t c = CommandeCourante;
            if (Parmi(c, {24, 27, 249, 258, 275, 277, 337, 381})) {
            } else if (Parmi(c, {35, 311, 312, 328, 329, 330, 331, 332, 375, 421, 422, 423, 424, 425, 441, 442, 443,
                                 444, 445, 446, 448, 590, 624})) {
                texte = true;
            } else if (c == 248) {
                ModeAffichage = 7;
            } else if (c == 294) {
                ModeAffichage = 6;
            } else {
                ModeAffichage = 1;
            }
        } else if (AS::Interne::EstRechercheOuAspectarian(CommandeCourante) ||
                   Parmi(CommandeCourante, {120, 181, 310, 457})) {
            GroupeMenu = 10;
        }
    }
    if (CommandeCourante == 42 && ServicesDispatch.AfficherFormulaire)
        ServicesDispatch.AfficherFormulaire(QStringLiteral("FrmPointExterne"));
    DemandeEdition[0] = 0;
    if (texte) {
        if (AS::EstTexteStandard(CommandePrecedente)) {
            if (!Formulaire(QStringLiteral("FilePrnt"))) CommandeCourante = kAucuneCommande;
        } else {
            if (CodeDemarrage == 401 && CommandeCourante == 444) CommandeCourante = 590;
            FichierSortie = DossierDocuments + QStringLiteral("Velmor_MyRTF/TexteCourant.rtf");
            ModeAffichage = 14;
            DestinationListing = 1;
            CommandeSecondaire = 0;
            AS::Interne::Texte(CommandeCourante);
            CommandeCourante = kAucuneCommande;
            ModeAffichage = 0;
        }
    }
    const int16_t c = CommandeCourante;
    if (Parmi(c, {127, 128, 129, 193, 343, 519})) {
        CouronneZodiaque = 0;
        AS::Reafficher(0, true);
    } else if (AS::EstPasTemps(c)) {
        if (AS::EstCommandeListe(CommandeCarte)) {
            // A table steps the date of its chart by the palette's step, then is built again.
            float pas = PasRevolution;
            ASTHEME::AvancerDateTheme(-1, pas);
            CommandeCourante = CommandeCarte;
            AS::AfficherTableau();
            FlagAbandon = false;
        } else {
            ModeAffichage = 0;
            AS::CalculerAfficherCourant();
            CommandeCourante = CommandeCarte;
        }
        if (ServicesDispatch.MajPalette) ServicesDispatch.MajPalette();
    } else if (Parmi(c, {213, 214, 243, 244})) {
        AS::AfficherTableau();
    } else {
        AS::NombreAnneauxDisposition();
        if (CommandeCarte == 310 || CommandeCarte == 419) ASTHEME::PreparerSlotsCommande();
        AS::Interne::ExecuterCommande();
    }
}


namespace AS {

GardeCommande::GardeCommande() : m_acquis(ProfondeurCommande == 0 || EntreePermise)
{
    if (m_acquis && ProfondeurCommande > 0) {
        EntreePermise = false;
        m_permisConsomme = true;
    }
    ++ProfondeurCommande;
}

GardeCommande::~GardeCommande()
{
    --ProfondeurCommande;
    if (m_permisConsomme) EntreePermise = true;
}

PermettreEntree::PermettreEntree() : m_ancien(EntreePermise) { EntreePermise = true; }

PermettreEntree::~PermettreEntree() { EntreePermise = m_ancien; }

bool CommandeEnCours() { return ProfondeurCommande > 0; }

void DispatcherCommande(QString& libelle)
{
    GardeCommande garde;
    if (!garde.Acquis()) {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        return;
    }
    Dispatcher(libelle);
}

void ApresDispatch()
{
    GardeCommande garde;
    if (!garde.Acquis()) {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        return;
    }
    AS::Interne::ApresDispatch();
}

void ReafficherAvantSortie()
{
    // The chart windows decide whether the picture must be drawn again first; a picture drawn
    // by this run is up to date.
    if (CarteCalculee || !FenetreCarteOuverte()) return;
    GardeReaffichage = true;
    Reafficher(1, true);
    GardeReaffichage = false;
}

QString CheminDocumentCarte()
{
    QString nom = NomSlot[0].trimmed();
    if (!PrenomSlot[0].trimmed().isEmpty()) nom += u' ' + PrenomSlot[0].trimmed();
    return (DossierDocuments + QStringLiteral("Velmor_MyRTF/") + nom + QStringLiteral(".RTF")).trimmed();
}

}  // namespace AS
