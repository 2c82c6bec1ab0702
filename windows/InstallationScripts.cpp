#include "windows/InstallationScripts.h"

#include "astro/Etoiles.h"
#include "charts/SauvegardeDonnees.h"
#include "core/GestionFontes.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/ActionsMenus.h"
#include "shell/OuvertureBureau.h"
#include "shell/FichiersReglages.h"
#include "texts/Abreviations.h"
#include "tables/SortieListe.h"
#include "texts/CodesScript.h"
#include "texts/CommandesScript.h"
#include "texts/EtudeForcesAspects.h"
#include "texts/GenerationScript.h"
#include "texts/RecherchesModules.h"
#include "astro/AspectsVoisins.h"
#include "core/Commandes.h"
#include "core/LangueTextes.h"
#include "core/EtatCarte.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Roue.h"
#include "drawing/Titres.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "astro/CalculTheme.h"
#include "shell/NiveauxCarte.h"
#include "shell/EtatDispatch.h"
#include "windows/NatalTxt.h"
#include "texts/forms/FrmShowTextes.h"

#include <QDir>
#include "texts/EtatScript.h"
#include "texts/EtudeSelection.h"
#include "texts/LecteurScript.h"
#include "texts/PortraitTelmane.h"
#include "texts/RequetesScript.h"
#include "techniques/Forces.h"
#include "techniques/ForcesUtilisateur.h"
#include "techniques/Uranien.h"

#include <QApplication>

namespace ScriptsFenetres {

namespace {

// The script-based interpretations: the natal text dialog, the chart's titles and ring, the keys
// of the aspects found by a listing, the captions of keys, and the interpretation commands.
void InstallerInterpretation()
{
    ServicesInterpretation.ChoisirScript = [](int16_t genre, const QString& motif, const QString& titre) {
        Fichiers[8] = motif;
        if (Fichiers[47].size() < 20) Fichiers[47] = Fichiers[47].leftJustified(20, u' ');
        {
            NatalTxt dialogue(genre, titre, FenetreParenteDialogue());
            dialogue.exec();
        }
        A2::LireEcrireFichiers(true);
        if (DialogueAnnule || NomFichierCourant.isEmpty()) return QString();
        NomFichierCourant = NomFichierCourant.toUpper();
        Fichiers[8] = NomFichierCourant;
        Fichiers[9] = DossierCourant;
        A2::LireEcrireFichiers(true);
        // The file is found whatever the case of its name on disk.
        const QDir dossier(DossierCourant);
        for (const QString& nom : dossier.entryList(QDir::Files))
            if (nom.compare(NomFichierCourant, Qt::CaseInsensitive) == 0) return dossier.filePath(nom);
        return dossier.filePath(NomFichierCourant);
    };
    ServicesInterpretation.NomTechnique = [] { return TI::GetNomTechnique(0); };
    ServicesInterpretation.LignesTitre = [] {
        QStringList l;
        if (OptInt[67] == 1) l << TT::GetTexteLeDate();
        l << TI::GetNomsTitre();
        l << Ressources::Texte(1430) + QStringLiteral(" : ") +
                 TI::GetLigneDateHeureLieu(QStringLiteral(" "), false, 0, 1, true, 1, true, true, true);
        return l;
    };
    ServicesInterpretation.OrdreAnneau = [](int16_t slot) {
        const Restaurer<int16_t> courant(SlotCourant);
        SlotCourant = slot;
        GRP::PlacerPointsAnneau(0, slot, false);
        std::vector<int16_t> ordre;
        const size_t s = size_t(slot & 3);
        for (int16_t r = 0; r <= DernierIndexOrdre[s] && r < int16_t(OrdrePointsSlot[s].size()); ++r)
            ordre.push_back(OrdrePointsSlot[s][size_t(r)]);
        return ordre;
    };
    ServicesInterpretation.ExisteDansScripts = [](const QString& motif) {
        return !QDir(Fichiers[9]).entryList({motif}, QDir::Files).isEmpty();
    };
    ServicesInterpretation.FichierTexteDemande = [] {
        return PO::ModeOuvertureListe == 3 ? PO::CheminListe : QString();
    };
    ServicesInterpretation.ImprimerTexteAffiche = [] {
        // The text is in its family's window now.
        FrmShowTextes* f = FrmShowTextes::Derniere();
        if (f && f->isVisible() && f->CmdPrint->isEnabled()) f->CmdPrint->click();
    };
    ServicesInterpretation.CalculerCarteInterpretation = [](int16_t carte) {
        const auto commandes = CommandesNiveaux;
        const auto saisies = SaisiesNiveaux;
        const int16_t niveaux = NombreNiveauxFenetre;
        const Restaurer<int16_t> courante(CommandeCourante);
        AS::InitNiveauxTexte(carte);
        // The chart is computed under its command's centre rules (the heliocentric chart around
        // the Sun); they last while the script reads the chart.
        AS::InitRegleNiveaux(carte);
        CommandeCourante = CommandeCarte = carte;
        AS::NombreNiveauxCommande(carte);
        AS::PreparerTraceCarte();
        ASTHEME::LancerCalcul();
        CommandesNiveaux = commandes;
        SaisiesNiveaux = saisies;
        NombreNiveauxFenetre = niveaux;
    };
    // Each COM of a script is let into the dispatch once, also while the interpretation command
    // that runs the script holds it.
    ServicesInterpretation.ExecuterCommande = [](int16_t commande) {
        if (commande == 448 || commande == 557) {
            // Run by a script, the summaries of strengths are the user's strengths scripts
            // ("Forces*.int"), written as a listing on the current output; from the menu they are
            // the data module's summary.
            CommandeCourante = commande;
            SC::GenererInterpretation();
            return;
        }
        AS::PermettreEntree permis;
        CommandeCourante = commande;
        AS::ExecuterCommande();
    };
    // The strengths texts of the scripts: a printing asked is a printed listing with its heading;
    // at the end the footer, and the listing closed on the printer or in its file.
    ServicesInterpretation.ListeTexteForces = [](bool debut) {
        if (debut) {
            if (ModeAffichage == 7) {
                ModeAffichage = 2;
                PO::EnTetePage();
            }
            return;
        }
        if (!FlagAbandon) PO::PiedDePage();
        if (ModeAffichage == 2 || ModeAffichage == 3) PO::ImprimerLigne(QString(), 99);
    };
    // The chart's heading of an interpretation run, on the table of the templates' check or on the
    // listing the run writes. Not on the chart window: a script's chart calculation does not draw
    // the chart, so a heading there would name a chart the window does not show. Nor in the file
    // the output dialog named while the text goes to the document: that file takes the document
    // in the end; a heading listed there would open the user's old file as a listing and leave it
    // open for the next listing.
    ServicesInterpretation.AfficherTitreCarte = [](int16_t commande) {
        if (ModeAffichage != 1 && ModeAffichage != 2 && ModeAffichage != 3) return;
        if (SC::ClefsVersDocument && ModeAffichage == 3 && PO::ModeOuvertureListe == 3 && !PO::FichierListeOuvert())
            return;
        // The heading names the levels of the interpretation's chart, not those of the window shown.
        const auto commandes = CommandesNiveaux;
        const auto saisies = SaisiesNiveaux;
        AS::InitNiveauxTexte(commande);
        TI::AfficherTitreCarte(commande);
        CommandesNiveaux = commandes;
        SaisiesNiveaux = saisies;
    };
    // The aspects found while a script's aspect listing runs become its keys; any other aspect of a
    // text command goes to the table output as before.
    ASP::ServicesVoisinsAspects.LibelleAspectListe = [](const ASP::SortieAspect& a) {
        if (SC::ListeAspectsEnCours()) SC::LibelleAspectListe(a);
        else if (ASP::ServicesVoisinsAspects.EcrireAspectGrille) ASP::ServicesVoisinsAspects.EcrireAspectGrille(a);
    };
    // The interpretation commands whose text a script writes.
    ServicesDispatch.AfficherTexte = [suivant = ServicesDispatch.AfficherTexte](int16_t commande) {
        SC::CommandeInterpretation c;
        if (SC::DecrireCommandeInterpretation(commande, c) && commande != 448 && commande != 557) {
            CommandeCourante = commande;
            SC::GenererInterpretation();
        } else if (suivant) {
            suivant(commande);
        }
    };
}

}  // namespace

void Installer()
{
    GestionShowTextes::ServicesCodes.CodeDePoint = SC3::CodeFixePoint;
    Etoiles::Services().IndexDePoint = SC3::IndexDePoint;
    // The glyph codes "|NN" of the study texts number the points as the study engine does.
    GestionFontes::services.ConvertirIndexPoint = ZV::ConvertirIndexPoint;
    Voisins.CodeAspectScript = SC3::CodeAspect;
    Voisins.ConvertirIndexPoint = SC1::ConvertirIndexPoint;
    Voisins.IndexDeCodeMaison = SC3::IndexDeCodeMaison;
    ServicesDuDessin.CodeAspect = SC3::CodeAspect;
    ServicesDuDessin.CodeMaisonScript = SC3::CodeMaisonScript;
    ServicesDuDessin.CodeSigne = SC3::CodeSigne;
    ServicesDuDessin.RemapIndexPoint = SC1::RemapIndexPoint;
    // The glyph pictures are named by the points' and signs' script codes (the English file-name
    // form while the picture namer asks for it).
    ServicesDuDessin.CodeDePoint = SC3::CodeDePoint;
    // The statistics headings name the step factor of the tools palette.
    ServicesDesTitres.FacteurPas = SC::FacteurPas;
    ServicesActionsMenus.CodeDePoint = SC3::CodeDePoint;
    ServicesActionsMenus.CodeMaisonScript = SC3::CodeMaisonScript;
    ServicesActionsMenus.CodeSigne = SC3::CodeSigne;
    // The readable caption of a paragraph key ("Soleil - B\u00E9lier" for "SOL BEL"): the titles of
    // the paragraphs in the texts, the lists of keys and the point menus.
    GestionTextes::ServicesListes.LibelleClefTexte = [](const QString& separateur, const QString& clef) {
        QString k = clef, option;
        return SC::LibelleClefTexte(separateur, k, option);
    };
    ServicesActionsMenus.LibelleClefTexte = [](const QString& clef) {
        QString k = clef, option;
        return SC::LibelleClefTexte(QStringLiteral(" - "), k, option);
    };
    // The default folder of the interpretation scripts, kept by a backup.
    PO::ServicesSauvegarde.DossierScriptsDefaut = [] { return DossierScripts; };
    // The lines that scripts write go to the listing writer.
    ServicesSortieScript.ImprimerLigne = [](const QString& texte, int16_t style) { PO::ImprimerLigne(texte, style); };
    ServicesSortieScript.LignesPage = [] { return PO::LignesPage; };
    ServicesSortieScript.NouvellePage = [] {
        PO::PiedDePage();
        PO::SautDePage();
        PO::EnTetePage();
    };
    ServicesSortieScript.CoupureLigne = [](const QString& texte) { return PO::CoupureLigne(texte); };
    ServicesSortieScript.OuvrirListe = [](const QString& chemin, int16_t mode) {
        PO::CheminListe = chemin;
        PO::ModeOuvertureListe = mode;
    };
    ServicesSortieScript.Bip = [] { QApplication::beep(); };
    // The strengths and the harmonic orbs that the queries read, and the queries that the user's
    // strength criteria ask.
    ServicesForcesScript.ForcePoint = [](int16_t slot, int16_t point) { return FORCES::Force(slot, point); };
    ServicesForcesScript.FixerForcePoint = [](int16_t slot, int16_t point, float valeur) {
        if (slot < 0 || slot >= int16_t(ForcesPlanetes.size()) || point < 0 ||
            point >= int16_t(ForcesPlanetes[size_t(slot)].size()))
            return;
        ForcesPlanetes[size_t(slot)][size_t(point)] = valeur;
    };
    ServicesForcesScript.ClasserPlanetes = [](int16_t slot, int16_t places) {
        const Restaurer<int16_t> courant(SlotCourant);
        SlotCourant = slot;
        return FORCES::ClasserPlanetesForces(0, places);
    };
    ServicesForcesScript.PointDeColonneForce = &FORCES::PointDeColonneForce;
    ServicesForcesScript.OrbeHarmonique = [](double h) { return double(Uranian::GetOrbeHarmonique(float(h))); };
    FORCES::ServicesRequetesForces.EvaluerRequete = [](const QString& requete) {
        return SC2::EvaluerRequete(requete) != 0;
    };
    // The strengths scripts of methods 3, 4, 11 and 12, written with the French codes.
    FORCES::ServicesRequetesForces.ExecuterScriptForces = [](const QString& chemin) {
        const bool imbrique = SC::NiveauScript > 0;
        if (!imbrique) {
            SC2::VariablesScript.assign(1, 0.0f);
            SC::VariablesADimensionner = true;
            SC2::ReinitialiserEtat();
        }
        FlagAbandon = false;
        // Methods 3 and 4 write their criteria table while the strengths write theirs.
        const Restaurer<bool> detail(SC2::DetailForces), entete(SC2::EnteteDetailForces);
        SC2::DetailForces = ModeGrilleForces;
        SC2::EnteteDetailForces = false;
        GestionShowTextes::InitAbreviations(1);
        SC::LireScript(2, chemin);
        GestionShowTextes::InitAbreviations(LangueTextes != 0 ? LangueTextes : LangueCourante);
    };
    // Strengths method 16, the study engine's weighing of the planets.
    FORCES::ServicesRequetesForces.ForcesAspects = &ZV::ForcesAspects;
    // Method 18's detail file goes to the desktop's program for text files.
    FORCES::ServicesRequetesForces.OuvrirDetail = [](const QString& chemin) {
        return ServicesBureau::OuvrirFichier && ServicesBureau::OuvrirFichier(chemin);
    };
    // The strengths table of method 17 words its scores as the children's portrait rates the planets.
    FORCES::ServicesRequetesForces.VarianteParForce = &TelmaneForvic::VarianteParForce;
    InstallerInterpretation();
}

}  // namespace ScriptsFenetres
