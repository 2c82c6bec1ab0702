#include "windows/ActionLigneTableau.h"

#include "charts/ChoixListe.h"
#include "charts/DonneesCarte.h"
#include "charts/EtatCartes.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/Options.h"
#include "predictive/DatesPreparees.h"
#include "predictive/RectificationTransits.h"
#include "predictive/TransitsProgramme.h"
#include "predictive/forms/ChampDate.h"
#include "shell/ActionsMenus.h"
#include "shell/ClassesCommandes.h"
#include "shell/CopiesSlots.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"
#include "tables/EvenementLigne.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "techniques/MiPointsUraniens.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ActionLigneTableau {

namespace {

int16_t NumeroPoint(const QString& nom)
{
    const int16_t p = GestionOptions::NumeroPointNom(nom, 0);
    return p >= 0 ? p : GestionOptions::NumeroPointNom(nom, 4);
}

// A row of a midpoint table opens no chart: the interpretation text of its midpoint or formula
// (the key column of the formula searches 506 and 507, else the midpoint of the selected cells,
// which names two points in seven characters). A row without such a key beeps.
void OuvrirTexteMiPoint(FrmDonne& f, int16_t genre)
{
    const bool colonneClef = genre == 506 || genre == 507;
    const int ligne = f.LigneCourante();
    QString clef;
    if (colonneClef) clef = f.Modele().grille().texte(size_t(ligne), 1);
    else if (ServicesActionsMenus.TexteCelluleMiPoint) clef = ServicesActionsMenus.TexteCelluleMiPoint(0);
    while (!clef.isEmpty() && clef.front().isSpace()) clef.remove(0, 1);
    const bool bonne = colonneClef ? !clef.trimmed().isEmpty() : clef.size() == 7;
    if (!bonne || !ServicesActionsMenus.TexteUranienParCle) {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        return;
    }
    if (colonneClef) f.ChoisirCellule(ligne, 2);
    ServicesActionsMenus.TexteUranienParCle(genre, clef, f.DecrireSelection(0, 0));
}

// The rectification item of the grid menu (its event dates typed, the current command 535): the
// point named by the row's first column is rectified by the dates typed, and the current command
// is the one before again. A row naming no chart point beeps.
void RectifierDepuisLigne(FrmDonne& f)
{
    const int16_t point = NumeroPoint(f.Modele().grille().texte(size_t(f.LigneCourante()), 0).trimmed());
    CommandeCourante = CommandePrecedente;
    if (point < 0 || NombreDatesRectification <= 0 || !ServicesDispatch.ExecuterAutre) {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        return;
    }
    // The run reads the events of the shared list, where the candidates' table also reads them
    // back: the dates typed there, ten at most, as the rectification dialog leaves its own.
    RectificationTransits::EffacerListeTextes();
    const int n = std::min<int>(NombreDatesRectification, RectificationTransits::kNombreDates);
    for (int k = 0; k < n; ++k) ListeTextes[size_t(k + 1)] = DatesRectification[size_t(k)];
    NombreListeTextes = int16_t(n);
    // The planet of the run, in place of the dialog's own choice.
    const Restaurer<int16_t> planete(OptInt[248]);
    OptInt[248] = int16_t(point + 1);
    const Restaurer<int16_t> courante(CommandeCourante);
    CommandeCourante = 535;
    ServicesDispatch.ExecuterAutre(535);
}

}  // namespace

void Executer(const EvenementLigne::Plan& p)
{
    if (!p.ouvrir) return;
    // What the row changes for its run only.
    Restaurer<int16_t> ecart(OptInt[190]);
    Restaurer<int16_t> jours(OptInt[169]);
    Restaurer<QString> mobiles(OptStr[7]);
    if (p.optInt100 >= 0) OptInt[100] = p.optInt100;
    for (const auto& [option, valeur] : {std::pair{94, p.optInt94}, std::pair{245, p.optInt245},
                                         std::pair{244, p.optInt244}, std::pair{104, p.optInt104}})
        if (valeur >= 0) OptInt[option] = valeur;
    if (p.typeAffichage) GestionOptions::ChoisirTypeAffichage(p.commande, OptInt[29]);
    if (p.systemeMaisons != 0) SystemeMaisonsSlot[size_t(p.slot)] = p.systemeMaisons;
    if (p.avecNaissance) {
        JourJulienSlot[0] = p.naissance;
        DialoguesDates::MontrerSlotPalette(0, 0);
    }
    if (p.commandeFenetre != 0) CommandeFenetre = p.commandeFenetre;
    // The transits over the progressions lend slots 1 and 2 to the run: their entered charts are
    // given back afterwards.
    std::optional<std::pair<DonneesCarte, DonneesCarte>> saisies12;
    if (p.genre == 400) saisies12.emplace(S0A::GetDonneesCarte(1), S0A::GetDonneesCarte(2));
    SlotCourant = p.slot;
    CommandeCarte = p.commande;
    if (!p.ligneCarte.isEmpty()) {
        LigneCarteCourante = p.ligneCarte;
        bool erreur = false;
        SA::ChargerLigneCarte(false, p.slot, p.ligneCarte, erreur);
        if (erreur) return;
        NombreNiveauxFenetre = 1;
    } else {
        if (p.transits) {
            if (p.effacerPoints) {
                GestionOptions::EffacerChainePoints(7);
                if (p.pointMobile >= 0 && p.pointMobile < OptStr[7].size()) OptStr[7][p.pointMobile] = u'2';
            }
            OptInt[190] = p.avecEcart && CommandePrecedente != 535 ? 1 : 0;
            if (OptInt[190] == 1) OptInt[169] = p.ecartJours;
            if (SystemeMaisonsSlot[2] == -6) SystemeMaisonsSlot[2] = OptInt[1];
        }
        NombreNiveauxFenetre = p.niveaux;
        // A rising or setting (310) falls at a known moment: the derived charts have their time.
        if (p.genre == 310) SansHeureSlot[1] = SansHeureSlot[2] = 0;
        // The chart of the file's line the row names takes slot 0 (the file the search read).
        if (p.genre == 457) {
            const QString garde = LigneCarteCourante;
            QString chemin = FichierCartesRecherche;
            S0A::LireLigneNumero(chemin, p.rangCarte);
            const QString carte = LigneCarteCourante;
            LigneCarteCourante = garde;
            const bool avecCarte = carte.contains(u',');
            bool erreur = false;
            if (avecCarte) SA::ChargerLigneCarte(false, 0, carte, erreur);
            NombreNiveauxFenetre = avecCarte ? 2 : 1;
        }
        if (p.slot == 1) {
            JourJulienSlot[2] = p.date;
            CalendrierSlot[2] = p.calendrier;
        }
        if (p.genre == 400) {
            // The transits at the row's date over the progressions to it: the progressed chart is
            // derived from slot 1, the moving chart is the third level, cast where the search
            // cast it, at the birth place (under start code 360 at the place of the third level).
            for (const size_t s : {size_t(1), size_t(3)}) {
                JourJulienSlot[s] = p.date;
                CalendrierSlot[s] = p.calendrier;
            }
            if (CodeDemarrage != 360) {
                SourceLieuSlot[3] = 1;
                A2::CopierLieuSaisie(3, 1);
            }
        } else if (p.genre == 401) {
            // The progressions at the row's date, over the solar return the search measured them
            // against: the one in force at its start (slot 1's moment), cast for slot 1's place.
            // The return chart is found from a moment near it: from the start itself, it would be
            // the return nearest to the start, a year later when the start is past mid-year.
            JourJulienSlot[3] = p.date;
            CalendrierSlot[3] = p.calendrier;
            SourceLieuSlot[3] = 1;
            A2::CopierLieuSaisie(3, 1);
            JourJulienSlot[2] = DX::RetourSolaireEnVigueur(JourJulienSlot[1]);
            SourceLieuSlot[2] = 9;
        } else {
            JourJulienSlot[size_t(p.slot)] = p.date;
            CalendrierSlot[size_t(p.slot)] = p.calendrier;
        }
    }

    AS::ReinitNiveaux();
    AS::InitRegleNiveaux(CommandeCarte);
    if (p.reglagesTableau) {
        ParallaxeActive = p.parallaxe;
        OptInt[167] = p.choixParametres;
        ZodiaquesNiveaux[1] = p.zodiaqueNiveau2;
    }
    if (NombreNiveauxFenetre <= 1) {
        TypeDisposition = 0;
        CommandesNiveaux[0] = CommandeCarte;
        SlotsAspects[1] = AS::EstCommandeNatale(CommandeCarte) ? 0 : 2;
        SaisiesNiveaux[0] = SlotsAspects[1];
    } else {
        TypeDisposition = 1;
        CommandesNiveaux[0] = 78;
        SaisiesNiveaux[0] = 0;
        CommandesNiveaux[size_t(p.slot)] = CommandeCarte;
        SaisiesNiveaux[size_t(p.slot)] = 2;
        if (NombreNiveauxFenetre >= 3) {
            TypeDisposition = 5;
            CommandesNiveaux[3] = p.commande3;
            SaisiesNiveaux[3] = 3;
        }
    }
    AS::MemoriserNiveaux(CommandeCarte);
    // The new chart is cast for the place of the second chart (of the first for a heliacal row
    // and for the transits over the progressions, whose two derived slots take it as well).
    if (p.ligneCarte.isEmpty()) {
        if (p.genre != 572) SourceLieuSlot[size_t(p.slot)] = SourceLieuSlot[1];
        if (p.genre == 400) SourceLieuSlot[1] = SourceLieuSlot[2] = 1;
        A2::CopierLieuSaisie(p.slot, p.sourceLieu);
    }
    CommandeCourante = CommandeCarte;
    // A chart opened at the row's date: while its slots are prepared, the technique's entry slot
    // takes the date of the derived slot instead of its own.
    Restaurer<bool> substitution(SubstitutionDateSlot1);
    SubstitutionDateSlot1 = p.ligneCarte.isEmpty();
    AS::ExecuterCommande();
    if (saisies12) {
        S0A::SetDonneesCarte(1, saisies12->first);
        S0A::SetDonneesCarte(2, saisies12->second);
    }
    DialoguesDates::MajPaletteCartes();
}

void AfficherEvenementLigne()
{
    // A dialog cancelled before has no say in what the row opens.
    DialogueAnnule = false;
    FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
    if (!f || f->LigneCourante() < 0) return;
    const FenetresTableau::Descripteur& d = FenetresTableau::DescripteurSlot(FenetresTableau::Courante());
    if (CommandeCourante != 535 && Uranian::EstTableauMiPoints(d.genre)) {
        OuvrirTexteMiPoint(*f, d.genre);
        return;
    }
    if (CommandeCourante == 535) {
        RectifierDepuisLigne(*f);
        return;
    }
    EvenementLigne::Ligne ligne;
    ligne.genre = d.genre;
    ligne.converse = d.converse;
    ligne.codes = d.colonnes;
    ligne.colonne = std::max(0, f->ColonneCourante());
    ligne.nombreNiveauxFenetre = NombreNiveauxFenetre;
    ligne.jourNatal = JourJulienSlot[0];
    ligne.regleAxe = d.regleAxe;
    ligne.primaires = d.primaires;
    ligne.avecSymboles = d.avecSymboles;
    ligne.codeDemarrage = CodeDemarrage;
    ligne.niveauMemorise = d.niveauMemorise;
    ligne.commandeOrigine = d.commandeOrigine;
    ligne.commandeNiveau3 = CommandesNiveaux[3];
    ligne.rechercheMemo = [](int16_t genre, int16_t commandeFenetre) {
        const Restaurer<int16_t> fenetre(CommandeFenetre);
        CommandeFenetre = commandeFenetre;
        return DX::EstRechercheFenetreMemo(genre);
    };
    ligne.cellule = [f](int colonne) {
        return f->Modele().grille().texte(size_t(f->LigneCourante()), size_t(colonne));
    };
    EvenementLigne::Plan plan = EvenementLigne::Preparer(ligne, OptInt[44], &NumeroPoint);
    plan.reglagesTableau = true;
    plan.parallaxe = d.parallaxe;
    plan.choixParametres = d.choixParametres;
    plan.zodiaqueNiveau2 = d.zodiaqueNiveau2;
    Executer(plan);
}

void Installer()
{
    ServicesActionsMenus.AfficherEvenementLigne = &AfficherEvenementLigne;
    FenetresTableau::SurDoubleClic = &AfficherEvenementLigne;
}

}  // namespace ActionLigneTableau
