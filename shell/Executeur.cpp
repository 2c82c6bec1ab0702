// The command executor: every command number's action once the dispatcher and the post-dispatch
// runner have prepared it, and the commands of the tools palette on the shown chart.

#include "shell/Dispatch.h"
#include "core/Vb.h"
#include "core/Restaurer.h"

#include "astro/CalculTheme.h"
#include "core/Dossiers.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "charts/DialoguesFichiers.h"
#include "drawing/EtatDessin.h"
#include "drawing/Titres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/SurfacesDessin.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/BarreMenus.h"
#include "shell/ClassesCommandes.h"
#include "shell/Clavier.h"
#include "shell/DispatchInterne.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/LegendeFigure.h"
#include "shell/NiveauxCarte.h"
#include "shell/OuvertureBureau.h"
#include "shell/PostMenu.h"
#include "shell/SequenceDemarrage.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>

namespace {

using Vb::Parmi;

void Montrer() { AS::CalculerAfficherCourant(); }

void Autre(int16_t c)
{
    AS::Interne::Autre(c);
}

bool Formulaire(const QString& nom)
{
    return ServicesDispatch.AfficherFormulaire ? ServicesDispatch.AfficherFormulaire(nom) : true;
}

// The browsing, aspect-pair, label-mode and figure commands act on the shown chart only when the
// palette's rules let them act on it now: a key, a pop-up menu or a bar button sending one whose
// palette button is disabled does nothing. (The tables and lists of the shown chart run wherever
// they are offered: the command list and the panels offer some of them where the palette does
// not, and they say themselves when they have nothing to show.)
bool Disponible(int16_t c)
{
    return !ServicesDispatch.CommandeDisponible || ServicesDispatch.CommandeDisponible(c);
}

// Chart data entry (249) and the default place (258). A cancelled entry sets the cancel flag:
// nothing of the command is computed or drawn afterwards.
void SaisieDonnees()
{
    const int16_t commande = CommandeCourante;
    if (CommandeFenetre != 337) MemoireCommande.CommandeSauvee = CommandeFenetre;
    CommandeCarte = commande;
    const FinSaisie fin =
        ServicesDispatch.SaisirDonnees ? ServicesDispatch.SaisirDonnees(commande) : FinSaisie::Annulee;
    CommandeCarte = 0;
    if (ServicesDispatch.AfficherFenetrePrincipale) ServicesDispatch.AfficherFenetrePrincipale();
    if (fin == FinSaisie::Annulee) {
        // A free window among those open is chosen as after an entry, but Cancel opens none: the
        // screen stays as it was.
        if (!FenetreNeuve && ServicesDispatch.ChoisirFenetreLibre) ServicesDispatch.ChoisirFenetreLibre(false);
        CommandeCourante = 0;
        DialogueAnnule = true;
        return;
    }
    // The chart goes to a new window when the parameters dialog asked for one.
    if (FenetreNeuve) {
        if (EtatFenetres::Services.CreerFenetreCarte) EtatFenetres::Services.CreerFenetreCarte();
    } else if (ServicesDispatch.ChoisirFenetreLibre) {
        ServicesDispatch.ChoisirFenetreLibre(CommandeCourante != 27);
    }
    if (fin == FinSaisie::LieuParDefaut || commande == 258) return;
    if (CommandeCourante == 27) {
        CommandeCourante = CommandeFenetre == 337 ? MemoireCommande.CommandeSauvee : CommandeFenetre;
        if (CommandeFenetre != 337) CommandeCarte = CommandeFenetre;
        return;
    }
    // The moments just entered are those the palette's "restore dates" gives back, and the
    // level-3 chart entered is kept for the parameters dialog.
    for (size_t s = 0; s < JoursJuliensSaisis.size(); ++s) JoursJuliensSaisis[s] = JourJulienSlot[s];
    DonneesNiveau3 = S0A::GetDonneesCarte(3);
    if (ServicesDispatch.MajPalette) ServicesDispatch.MajPalette();
    // The stepped map (490) starts its time steps again from the moment entered.
    if (CommandeFenetre == 490 && Clavier::Services.InitAvanceTemps) Clavier::Services.InitAvanceTemps();
    ModeAffichage = 0;
    if (CommandeCourante == 127 || CommandeCourante == 519) {
        // The lunar phases take their moment from the chart entered; their computation leaves
        // the slots as they are, so they are set up here.
        if (CommandeFenetre == 69 && GroupeMenu == 9) {
            CommandeCarte = 69;
            ASTHEME::PreparerSlotsCommande();
        }
        if (NombreImagesFenetre == 1) {
            CommandeCourante = CommandeCarte = CommandeFenetre;
        } else {
            NiveauCourant = 1;
            SlotCourant = 2;
            SlotsAspects[0] = SlotsAspects[1] = 2;
            CommandeCourante = CommandeCarte = CommandesNiveaux[2];
        }
        AS::InitRegleNiveaux(CommandeCourante);
        Montrer();
        return;
    }
    // A new chart.
    AS::ReinitNiveaux();
    AS::AppliquerOptionsCommande(OptInt[29]);
    CommandeCourante = 78;
    SaisiesNiveaux[0] = 0;
    CommandesNiveaux[0] = 78;
    GestionOptions::AppliquerTypeAffichage(false, 78);
    CommandesNiveauxMemo = CommandesNiveaux;
    CommandeMemorisee = 78;
    CommandesPictures[0] = 78;
    FacteurDivisionnel = 0;
    Montrer();
}

void Enregistrer()
{
    // A table window saves its table as a rich-text file.
    if (ServicesDispatch.EnregistrerTableau && ServicesDispatch.EnregistrerTableau()) return;
    bool tableau = AS::EstCommandeTableau(CommandeFenetreActive);
    if (tableau) CommandeTableau = CommandeFenetreActive;
    else tableau = AS::EstCommandeListe(CommandeTableau);
    const bool graphique = AS::EstSortieGraphique(CommandeFenetreActive);
    if (!(CarteCalculee || tableau || graphique)) return;
    DemanderSortieFichier();
    CommandeCourante = CommandeFenetreActive;
    if (tableau && !FenetreCarteActive) {
        if (ServicesDispatch.GenererTableau) ServicesDispatch.GenererTableau(277);
    } else {
        AS::ReafficherAvantSortie();
        const QString chemin = ServicesDispatch.DialogueFichier ? ServicesDispatch.DialogueFichier(1) : QString();
        DialogueAnnule = chemin.isEmpty();
        if (!DialogueAnnule && ServicesDispatch.EnregistrerImageCarte) ServicesDispatch.EnregistrerImageCarte(chemin);
    }
    ModeAffichage = 0;
}

void Copier()
{
    const bool texte = AS::EstTexteStandard(CommandeTableau) || AS::EstTexteUtilisateur(CommandeTableau)
                       || AS::EstTexteAuteurs(CommandeTableau) || AS::EstStatistique(CommandeTableau)
                       || AS::EstCommandeListe(CommandeTableau);
    // Nothing to copy is said, not passed over in silence.
    const auto rien = [] { Messages::Afficher(Ressources::Texte(7835)); };
    const bool ouvert = !ServicesDispatch.DocumentOuvert || ServicesDispatch.DocumentOuvert();
    if (!ouvert || !(CarteCalculee || texte || AS::EstSortieGraphique(CommandeFenetreActive))) {
        rien();
        return;
    }
    ModeAffichage = 6;
    CommandeCourante = CommandeFenetreActive;
    const bool tableau = CommandeCourante == CommandeTableau && !FenetreCarteActive;
    if (!tableau) AS::ReafficherAvantSortie();
    if (!ServicesDispatch.Copier || !ServicesDispatch.Copier(tableau)) rien();
}

// E-mail of the chart picture or of the table's picture. A table picture that cannot be written
// stops the e-mail with the error: nothing is sent without its attachment.
void EnvoyerEmail()
{
    // The chart's name becomes a file name: only the characters a file name may hold.
    const QString nom =
        NomSlot[0].trimmed().isEmpty() ? QStringLiteral("Carte") : AS::NettoyerNomFichier(NomSlot[0].trimmed());
    const QString chemin = DossierTemp + nom + QStringLiteral(".jpg");
    // The message offered: the title lines of the chart.
    QString message = TI::GetLignesDonneesCarte(0, CommandeCourante);
    if (FenetreCarteActive) {
        AS::ReafficherAvantSortie();
        if (ServicesDispatch.EnregistrerImageCarte) ServicesDispatch.EnregistrerImageCarte(chemin);
    } else {
        const bool ecrit = ServicesDispatch.EnregistrerImageTableau && ServicesDispatch.EnregistrerImageTableau(chemin);
        if (!ecrit) {
            Messages::Afficher(Ressources::TexteParametres(4480, {QStringLiteral("|1"), chemin}));
            return;
        }
        // A table's message: its caption lines.
        message = ServicesDispatch.TitresTableau ? ServicesDispatch.TitresTableau() : QString();
    }
    if (ServicesDispatch.EnvoyerParEmail) ServicesDispatch.EnvoyerParEmail(chemin, message);
}

// The chart picture of the current level, or from a table window the picture of its whole grid,
// opened in a picture editor through a BMP in the temporary folder. A failure is told (the chart
// picture's writer tells its own; a program that cannot be started gives "MsPaint " and the
// picture's path) and ends the command there (false).
bool Peinture()
{
    const QString chemin = DossierTemp + QStringLiteral("temp.bmp");
    if (QFileInfo::exists(chemin)) {
        QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(chemin);
    }
    if (FenetreCarteActive) {
        AS::ReafficherAvantSortie();
        // The writer tells the user itself when the picture cannot be written.
        if (ServicesDispatch.EnregistrerImageCarte) ServicesDispatch.EnregistrerImageCarte(chemin);
    } else if (!(ServicesDispatch.EnregistrerImageTableau && ServicesDispatch.EnregistrerImageTableau(chemin))) {
        // A table window: the picture of its grid, or the user is told it could not be written.
        Messages::Afficher(Ressources::TexteParametres(4480, {QStringLiteral("|1"), chemin}));
        return false;
    }
    if (!QFileInfo::exists(chemin)) return false;
    // The desktop's program for pictures, else a picture editor found at start-up.
    if (ServicesBureau::OuvrirFichier && ServicesBureau::OuvrirFichier(chemin)) return true;
    if (ServicesDispatch.DemarrerProgramme && ServicesDispatch.DemarrerProgramme(QStringLiteral("peinture"), chemin))
        return true;
    Messages::Afficher(Ressources::TexteParametres(8105, {QStringLiteral("|1"), chemin}), Ressources::Texte(4122));
    return false;
}

void Imprimer()
{
    const bool tableau = AS::EstMemeCartePrecedente();
    if (RapportVertical[1] <= 0) return;
    if (!AS::EstCommandeListe(CommandeTableau) && !CarteCalculee && !AS::EstSortieGraphique(CommandeCarte) && !tableau)
        return;
    ModeAffichage = 7;
    DialogueAnnule = false;
    const bool accepte = Formulaire(QStringLiteral("FrmImprimante"));
    if (ServicesDispatch.AfficherFenetrePrincipale) ServicesDispatch.AfficherFenetrePrincipale();
    if (!accepte) {
        DialogueAnnule = false;
    } else {
        CommandeCourante = CommandeFenetreActive;
        if (!tableau) GroupeMenu = 9;
        if (ServicesDispatch.Imprimer) ServicesDispatch.Imprimer(tableau);
        if (ModeAffichage == 7 && (CommandeFenetre == 104 || CommandeFenetre == 72)) {
            ModeAffichage = 0;
            if (ServicesDispatch.SauverChargerSession) ServicesDispatch.SauverChargerSession(false, true);
        }
    }
    // Printed or cancelled, the print is over: a printing mode left behind would make the next
    // command from the menus skip its level step (as while a print runs), and a table would then
    // name in its heading the chart a level held before.
    if (ModeAffichage == 7) ModeAffichage = 0;
    if (AS::AssurerCarteCalculee()) AS::RestaurerPointeurSouris();
}

void Interpretation()
{
    CommandeSecondaire = CommandeCourante;
    AS::Interne::Texte(CommandeCourante);
    if (DialogueAnnule) {
        DemandeEdition[0] = 0;
        return;
    }
    if (ServicesDispatch.SauverChargerSession) ServicesDispatch.SauverChargerSession(false, true);
    DemandeEdition[0] = DemandeEdition[0] && !FlagAbandon ? -1 : 0;
}

// The browse, aspect-pair and label-mode commands of the palette on the shown chart.
void PaletteSurCarte(int16_t c)
{
    if (!Disponible(c) || !AS::AssurerCarteCalculee()) return;
    if (Parmi(c, {251, 39, 102, 119, 597, 622})) {
        DialogueAnnule = false;
        if (c == 597 && !ExecutionInterne && !Formulaire(QStringLiteral("Chx1"))) DialogueAnnule = true;
        if (DialogueAnnule) return;
        ModeAffichage = 0;
        if (NombreAnneaux < 2) AxesNiveaux[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))] = c;
        else if (TableauDepuisPalette || ModificateursPalette[1]) AS::InitAxesNiveaux();
        else AxesNiveaux.fill(c);
        if (c == 102 || c == 119) {
            // The strengths or mundane positions the rings write, for every level shown.
            Restaurer<int16_t> slot(SlotCourant);
            CommandeCourante = c;
            GR::CalculerNiveauxCommande();
        }
        CommandeCourante = CommandeCarte;
        if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(false);
        AS::TracerCarte();
        AS::TracerTitres();
        if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
        return;
    }
    ModeAffichageAspects = 0;
    int16_t surlignage = -99;
    int16_t famille = -16;
    const size_t niveau = size_t(std::clamp<int16_t>(NiveauCourant, 0, 3));
    switch (c) {
    case 341: SlotsAspects[0] = 3; SlotsAspects[1] = 0; surlignage = 0; break;
    case 342: SlotsAspects[0] = 3; SlotsAspects[1] = 2; surlignage = 0; break;
    case 340: SlotsAspects[0] = 3; SlotsAspects[1] = 3; surlignage = 0; break;
    case 62: SlotsAspects[0] = 2; SlotsAspects[1] = 0; surlignage = 0; break;
    case 43: SlotsAspects[0] = 2; SlotsAspects[1] = 2; surlignage = 0; break;
    case 60: SlotsAspects[0] = 0; SlotsAspects[1] = 2; surlignage = 0; break;
    case 61: SlotsAspects[0] = 0; SlotsAspects[1] = 0; surlignage = 0; break;
    case 38: case 45: {
        // The next or previous point shown: its aspects alone are drawn.
        if (CommandeSecondaire == 184) CommandeSecondaire = 0;
        PointCourantNiveau[niveau] = AS::PointSuivant(PointCourantNiveau[niveau], c == 38 ? 1 : -1);
        if (NombreNiveauxFenetre <= 1) SlotsAspects[0] = SlotsAspects[1] = 0;
        if (CommandeCarte != 69) surlignage = int16_t(PointCourantNiveau[niveau] + 1);
        break;
    }
    case 320: case 321:
        // The next or previous aspect in use: that aspect alone is drawn.
        if (CommandeSecondaire == 184) CommandeSecondaire = 0;
        if (NombreNiveauxFenetre <= 1) SlotsAspects[0] = SlotsAspects[1] = 0;
        AspectCourantNiveau[niveau] = AS::AspectSuivant(AspectCourantNiveau[niveau], c == 320 ? 1 : -1, famille);
        surlignage = -2;
        break;
    case 76: case 77:
        // Under start code 301 << and >> step through the pairs of the slots entered.
        if (CodeDemarrage == 301) {
            const int16_t plus = AS::PlusGrandSlotSaisi();
            const int16_t limite = plus > 2 ? 5 : plus > 0 ? 2 : 0;
            int16_t i = int16_t(IndexPaireAspects + (c == 77 ? 1 : -1));
            if (i < 0) i = limite;
            else if (i > limite) i = 0;
            IndexPaireAspects = i;
            static constexpr std::array<std::array<int16_t, 2>, 6> kPaires{
                {{0, 0}, {0, 2}, {2, 2}, {0, 3}, {2, 3}, {3, 3}}};
            SlotsAspects[0] = kPaires[size_t(i)][0];
            SlotsAspects[1] = kPaires[size_t(i)][1];
        }
        break;
    default: break;
    }
    ModeAffichage = 0;
    AS::RedessinerNiveau(famille, surlignage);
    // The pair the parameters dialog named is no longer the one drawn.
    LegendeAspects.clear();
    CommandeSecondaire = CommandeCourante;
    if (ServicesDispatch.SauverChargerSession) ServicesDispatch.SauverChargerSession(false, false);
    // With the older palette the pair commands show the aspect table of the pair as well.
    if (!PaletteOnglets && !AS::EstNavigation(c, false) && Parmi(c, {43, 60, 61, 62, 340, 341, 342})) {
        ModeAffichage = 1;
        CommandeSecondaire = 0;
        if (ServicesDispatch.GenererTableau) ServicesDispatch.GenererTableau(c);
    }
    SlotAffiche = SlotsAspects[0];
    AS::RestaurerPointeurSouris();
}

// The emblem (436) and the planetary pattern (496) drawn over the chart shown; the redraws of the
// window draw them again in place of the aspects.
void FigureSurCarte(int16_t c)
{
    if (!Disponible(c) || !AS::AssurerCarteCalculee()) return;
    ModeAffichage = 0;
    if (c == 436) {
        AS::DessinerEmbleme();
        ModeAffichageAspects = 3;
    } else {
        AS::LegendeFigurePlanetaire(AS::NiveauAspectsCommande(CommandeFenetre), true);
        ModeAffichageAspects = 4;
    }
    AS::RestaurerPointeurSouris();
}

// Under start code 44 the chart state of the shown chart is kept in the temporary folder, and the
// message names the chart whose positions were kept (a file that cannot be written is told by its
// writer instead).
void SauverPositions()
{
    SlotCourant = AS::NiveauAspectsCommande(CommandeCarte);
    EtatCarteModifie = true;
    if (AS::LireEcrireEtatCarte(QStringLiteral("QorPos.dat"), false))
        Messages::Afficher(Ressources::Texte(1583), GestionOptions::LibelleCarte(-1, 0, true, SlotCourant));
}

// The developer's options tool (126, the "~" key). The start code typed becomes the program's
// start code, the menus and the palette built again for it; 99, -99 and -2 edit one slot of the
// integer options, of the second integer options or of the single-precision options, the slot's
// value shown in the title of the last box. A cancelled box, or a slot outside its array, changes
// nothing; a number that cannot be read counts as 0.
bool DemanderValeur(const QString& legende, const QString& libelle, QString& texte)
{
    ModeleSaisieTexte m;
    m.legende = legende;
    m.libelle = libelle;
    m.texte = texte;
    m.aideVisible = false;
    DialogueAnnule = true;
    if (ServicesDialogues.AfficherSaisieTexte) ServicesDialogues.AfficherSaisieTexte(m);
    const bool accepte = !DialogueAnnule;
    DialogueAnnule = false;
    if (accepte) texte = m.texte.trimmed();
    return accepte;
}

double Valeur(const QString& texte)
{
    bool lu = false;
    const double v = texte.toDouble(&lu);
    return lu && std::isfinite(v) ? v : 0.0;
}

int16_t Entier(const QString& texte) { return int16_t(std::clamp(std::round(Valeur(texte)), -32768.0, 32767.0)); }

void OutilMiseAuPoint()
{
    const QString titre = Ressources::Texte(3070);
    QString reponse = QStringLiteral("0");
    if (!DemanderValeur(titre, Ressources::Texte(1935), reponse)) return;
    const int16_t code = Entier(reponse);
    if (code != 99 && code != -99 && code != -2) {
        CodeDemarrage = code;
        A2::ConstruireMenus();
        if (ServicesPalette.ConstruirePalette) ServicesPalette.ConstruirePalette(false);
        return;
    }
    QString numero;
    if (!DemanderValeur(titre, Ressources::Texte(1936), numero)) return;
    const int16_t n = Entier(numero);
    if (n < 0 || n > (code == -2 ? MaxOptSimple : code == 99 ? MaxOptInt : MaxOptInt2)) {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        return;
    }
    const size_t i = size_t(n);
    QString valeur = code == 99 ? QString::number(OptInt[i])
                     : code == -99 ? QString::number(OptInt2[i])
                                   : QString::number(double(OptSimple[i]));
    if (!DemanderValeur(Ressources::Texte(3071) + u' ' + valeur, Ressources::Texte(1937), valeur)) return;
    if (code == 99) OptInt[i] = Entier(valeur);
    else if (code == -99) OptInt2[i] = Entier(valeur);
    else OptSimple[i] = float(std::clamp(Valeur(valeur), -double(FLT_MAX), double(FLT_MAX)));
}

void Executer()
{
    const int16_t c = CommandeCourante;
    if (!Parmi(c, {38, 39, 42, 43, 45, 60, 61, 62, 76, 77, 119, 251, 320, 321, 340, 341, 342, 597, 622})
        && ServicesDispatch.ArreterAnimation)
        ServicesDispatch.ArreterAnimation();

    if (c == 249 || c == 258) {
        SaisieDonnees();
    } else if (c == 277) {
        Enregistrer();
    } else if (c == 294) {
        Copier();
    } else if (c == 515) {
        EnvoyerEmail();
    } else if (c == 248) {
        Imprimer();
    } else if (c == 467) {
        if (ServicesDispatch.ExporterTableur) ServicesDispatch.ExporterTableur();
    } else if (c == 27) {
        if (ServicesDispatch.Quitter) ServicesDispatch.Quitter();
    } else if (c == 241 || c == 503) {
        if (ServicesDispatch.AfficherAide) ServicesDispatch.AfficherAide(-1);
    } else if (c == 571 || c == 275 || c == 381) {
        const QString document =
            c == 571 ? DossierProgramme + QStringLiteral("Email") + CodeLangueTexte + QStringLiteral(".rtf")
                     : AS::CheminDocumentCarte();
        if (ServicesDispatch.DemarrerProgramme)
            ServicesDispatch.DemarrerProgramme(
                c == 381 ? QStringLiteral("traitement-texte") : QStringLiteral("wordpad"), document);
    } else if (c == 431) {
        if (!Peinture()) return;
    } else if (Parmi(c, {35, 329, 330, 331, 332, 375, 311, 312, 328})) {
        Interpretation();
    } else if (c == 457 || c == 434) {
        CommandeSecondaire = 0;
        ModeAffichage = 1;
        Montrer();
    } else if (c == 436 || c == 496) {
        FigureSurCarte(c);
    } else if (c == 191) {
        if (Disponible(c)) SauverPositions();
    } else if (c == 126) {
        OutilMiseAuPoint();
    } else if (Parmi(c, {506, 427, 428, 245, 36, 266, 348, 307, 349, 598, 454, 356, 564, 555, 634})
               || (c >= 282 && c <= 290) || Parmi(c, {470, 471, 472, 473, 474, 475, 476, 477, 478, 479, 308, 309, 324})
               || (c >= 480 && c <= 489)) {
        if (c == 36 || c == 266 || c == 348) CommandeSecondaire = c;
        Autre(c);
    } else if (c == 433) {
        if (Formulaire(QStringLiteral("AspFigures"))) Autre(c);
    } else if (c == 357) {
        AS::ReinitNiveaux();
        Autre(c);
    } else if (Parmi(c, {78, 75, 107, 465, 55, 299, 300, 490, 393, 403, 404, 301, 88, 306, 327, 336, 573, 335, 334,
                         391, 453, 339, 351, 376, 146, 589, 409, 415, 305, 85, 565, 117, 256, 406, 96, 74, 604, 72, 104,
                         81, 603, 383, 492, 535, 419, 83, 313, 86, 456, 118, 333, 115, 48, 49, 50, 51, 352, 497, 494,
                         452, 399, 149, 150, 69, 80, 523, 71, 145, 66, 390, 89, 620, 41, 40, 319, 374, 407, 636, 637,
                         148, 33})) {
        if (c == 148 || c == 33) NombreAnneaux = 2;
        if (c == 305) {
            JourJulienSlot[2] = JourJulienSlot[1];
            CalendrierSlot[2] = CalendrierSlot[1];
        }
        ModeAffichage = 0;
        if (c == 69) ASTHEME::PreparerSlotsCommande();
        Montrer();
    } else if (Parmi(c, {90, 364, 625, 410, 426, 411, 412, 413, 491, 414, 451, 505, 513, 520})) {
        Montrer();
    } else if (c == 120 || c == 181 || c == 310) {
        CommandeSecondaire = 0;
        ModeAffichage = 1;
        Montrer();
    } else if (AS::Interne::EstRechercheOuAspectarian(c) && !Parmi(c, {457})) {
        CommandeSecondaire = 0;
        ModeAffichage = SortieRecherche == 4 ? 0 : 1;
        Montrer();
    } else if (Parmi(c, {122, 429, 369, 574, 545, 304})) {
        CommandeSecondaire = 0;
        Montrer();
    } else if (c == 46) {
        NombreAnneaux = 1;
    } else if (c == 58) {
        NombreAnneaux = 2;
    } else if (Parmi(c, {251, 39, 102, 119, 597, 622, 77, 76, 320, 321, 38, 45, 61, 60, 62, 43, 340, 341, 342})) {
        PaletteSurCarte(c);
    } else if (Parmi(c, {70, 56, 295, 37, 87, 53, 64, 189, 461, 57, 93, 183, 101, 314, 326, 365, 366, 367, 368, 373,
                         370, 378, 382, 541, 635, 493, 184, 124, 350, 371, 372, 599})) {
        // The parallels, the nodes' aspects, the triangles, the traditional aspects, the antiscia
        // and the aspects from house to house have their rows in the table dispatcher: sent from a
        // key, a panel or the command list they show their table like the other tables of a chart
        // rather than doing nothing.
        const bool calculee = AS::AssurerCarteCalculee();
        const bool force =
            (c == 56 && Parmi(CommandeFenetre, {306, 327, 146})) || (c == 70 && Parmi(CommandeFenetre, {327, 146}));
        if (calculee || force) {
            // A run to a listing file keeps its file while a file is still asked for.
            if (ModeAffichage != 3 || DestinationListing != 3) ModeAffichage = 1;
            Montrer();
            AS::RestaurerPointeurSouris();
        }
    } else if (Parmi(c, {278, 279, 280, 281, 631, 629, 630, 586, 462, 52, 514, 518, 47, 92, 495, 508, 188, 29, 623, 31,
                         30, 91})) {
        if (AS::AssurerCarteCalculee()) {
            ModeAffichageAspects = 0;
            ModeAffichage = 1;
            Montrer();
            AS::RestaurerPointeurSouris();
        }
    }
    // Everything else (unknown numbers): nothing.

    // The common tail: the finished listing or text opened in the program the user chose.
    if (DemandeEdition[0] != 0) CommandeCourante = 247;
    if (CommandeCourante == 247) {
        PaletteArrierePlan = false;
        const QString programme = DemandeEdition[1] == 1   ? QStringLiteral("wordpad")
                                  : DemandeEdition[1] == 2 ? QStringLiteral("traitement-texte")
                                                           : QStringLiteral("writer");
        if (ServicesDispatch.DemarrerProgramme) ServicesDispatch.DemarrerProgramme(programme, FichierSortie);
    }
}

}  // namespace

namespace AS {

namespace Interne {

void ExecuterCommande() { Executer(); }

}  // namespace Interne

void ExecuterCommande()
{
    GardeCommande garde;
    if (!garde.Acquis()) {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        return;
    }
    Executer();
}

}  // namespace AS
