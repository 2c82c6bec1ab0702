#include "windows/InstallationScripts.h"

#include "astro/Etoiles.h"
#include "charts/SauvegardeDonnees.h"
#include "core/GestionFontes.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/ActionsMenus.h"
#include "shell/FichiersReglages.h"
#include "texts/Abreviations.h"
#include "tables/SortieListe.h"
#include "texts/CodesScript.h"
#include "texts/EtatScript.h"
#include "texts/EtudeSelection.h"
#include "texts/LecteurScript.h"
#include "texts/RequetesScript.h"
#include "techniques/Forces.h"
#include "techniques/ForcesUtilisateur.h"
#include "techniques/Uranien.h"

#include <QApplication>

namespace ScriptsFenetres {

void Installer()
{
    GestionShowTextes::ServicesCodes.CodeDePoint = SC3::CodeFixePoint;
    Etoiles::Services().IndexDePoint = SC3::IndexDePoint;
    // The glyph codes "|NN" of the study texts number the points as the study engine does.
    GestionFontes::services.ConvertirIndexPoint = ZV::ConvertirIndexPoint;
    Voisins.CodeAspectScript = SC3::CodeAspect;
    Voisins.ConvertirIndexPoint = SC1::ConvertirIndexPoint;
    ServicesDuDessin.CodeAspect = SC3::CodeAspect;
    ServicesDuDessin.CodeMaisonScript = SC3::CodeMaisonScript;
    ServicesDuDessin.CodeSigne = SC3::CodeSigne;
    ServicesDuDessin.RemapIndexPoint = SC1::RemapIndexPoint;
    ServicesActionsMenus.CodeDePoint = SC3::CodeDePoint;
    ServicesActionsMenus.CodeMaisonScript = SC3::CodeMaisonScript;
    ServicesActionsMenus.CodeSigne = SC3::CodeSigne;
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
}

}  // namespace ScriptsFenetres
