#include "shell/InstallationFondations.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/FichiersEphemerides.h"
#include "astro/OrbesAspects.h"
#include "astro/SphereLocale.h"
#include "astro/ThemesDerives.h"
#include "atlas/AtlasSaisie.h"
#include "charts/DialoguesFichiers.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Mapi.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/Curseurs.h"
#include "drawing/EtatDessin.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Predicats.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/OptionsVoisins.h"
#include "shell/BarreMenus.h"
#include "shell/BarresLaterales.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/GeometrieFenetre.h"
#include "shell/NiveauxCarte.h"
#include "shell/NomsSignesPoints.h"
#include "shell/SequenceDemarrage.h"

#include <QThread>
#include <cstdlib>


namespace Fondations {

namespace {

using OptionsVoisins::Etat;

// The state words the options store reads and writes, where their owners keep them: the command
// of the active output (the word kept after CommandeCarte), the glyph styles of the drawing, the
// panel the function screen opens on, the levels of the chart window and the current slot.
int16_t* MotEtat(Etat e)
{
    switch (e) {
    case Etat::CommandeCarteMemo: return &CommandeFenetreActive;
    case Etat::JeuSymbolesSignes: return &StyleSymbolesSignes;
    case Etat::JeuSymbolesPoints: return &StyleSymbolesPoints;
    case Etat::PageEcranFonctions: return &PanneauFonctions;
    case Etat::NombreNiveaux: return &NombreNiveauxFenetre;
    case Etat::SlotCourant: return &SlotCourant;
    case Etat::Nombre: break;
    }
    return nullptr;
}

// The caption of the top menu of rank m (0-9) of the main window: as the menu bar shows it, or,
// before the bar is built or while that menu is hidden, the title text it takes when shown.
QString LegendeMenu(int16_t m)
{
    for (const BarreMenus::MenuDispose& md : BarreMenus::DispositionLivree().menus) {
        if (md.rang != m) continue;
        const BarreMenus::Menu* menu = BarreMenus::BarreCourante.MenuDe(md.tableau);
        if (menu && !menu->legende.isEmpty()) return menu->legende;
        return CodeDemarrage == 30 ? QString::number(m) : Ressources::Texte(md.titre);
    }
    return {};
}

// The check marks of the option-set entries of the menu bar follow those of the options store:
// entry 269 is the first set, 900 + k the set k after it.
void CocherJeuxOptionsBarre()
{
    for (BarreMenus::Menu& menu : BarreMenus::BarreCourante.menus) {
        for (BarreMenus::Article& a : menu.articles) {
            if (a.separateur || (a.commande != 269 && (a.commande < 901 || a.commande > 999))) continue;
            const int i = PremierJeuOptions + (a.commande == 269 ? 0 : a.commande - 900);
            a.coche = i >= 0 && i < CochesJeuxOptions.size() && CochesJeuxOptions[i];
        }
    }
    if (BarreMenus::AppliquerBarre) BarreMenus::AppliquerBarre();
}

// The text-entry dialog; false when it was cancelled, the typed text in `texte` otherwise.
bool SaisirTexte(const QString& legende, const QString& libelle, QString& texte)
{
    ModeleSaisieTexte m;
    m.legende = legende;
    m.libelle = libelle;
    m.texte = texte;
    DialogueAnnule = true;
    if (ServicesDialogues.AfficherSaisieTexte) ServicesDialogues.AfficherSaisieTexte(m);
    if (DialogueAnnule) return false;
    texte = m.texte;
    return true;
}

void InstallerServicesOptions()
{
    auto& s = OptionsVoisins::services;
    s.LireEtat = [](Etat e) -> int16_t {
        const int16_t* mot = MotEtat(e);
        return mot ? *mot : int16_t{0};
    };
    s.EcrireEtat = [](Etat e, int16_t valeur) {
        if (int16_t* mot = MotEtat(e)) *mot = valeur;
    };
    // The names of points that follow the options and the migrated extra points.
    s.NomsSignesSelonOptions = &A2::NomsSignesSelonOptions;
    s.RenommerPoint = &A2::RenommerPoint;
    // Until the next calculation every chart slot has the obliquity 23.45 degrees and no nutation.
    s.ReinitialiserObliquiteNutation = [] {
        for (int k = 0; k < kNombreSlots; ++k) {
            ObliquiteSlot[k] = 23.45 * Vb::Degre;
            NutationSlot[k] = 0;
        }
    };
    // The orb the orb rules give a point against itself, natal against the moving chart, for the
    // conjunction: the per-point orbs of an older options file.
    s.OrbeConjonctionPoint = [](int16_t point) -> double {
        AspectCourant = 1;
        return ASP::CalculerOrbePaire(true, point, 0, point, 2);
    };
    s.TitreFenetrePrincipale = [] { return LegendeFenetrePrincipale; };
    s.DisposerNiveaux = &AS::DisposerNiveaux;
    s.RechargerOptionsRafraichir = [] { AS::RechargerOptionsRafraichir(true, true, CommandeCarte); };
    // The zodiac chosen for chart level 2 (the slots 1 and 2).
    s.DefinirZodiaqueNiveau2 = [](int16_t zodiaque) { ZodiaquesNiveaux[1] = zodiaque; };
    s.MajCochesJeuxOptions = &CocherJeuxOptionsBarre;
    s.SaisirTexte = &SaisirTexte;
    s.Bip = [] {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
    };
}

void InstallerServicesFormats()
{
    auto& f = MiseEnForme::services;
    // The display toggle of each chart level (597 shows mundane positions) and the level of a ring.
    f.BasculeNiveau = [](int16_t niveau) { return AffichageNiveau[size_t(niveau & 3)]; };
    f.IndiceCarteAnneau = &GR::GetIndiceCarteAnneau;
    // The chart calculation: the Sun's return, mundane positions, occultations by the Moon and the
    // ephemeris files open.
    f.ChercherDateSoleil = &ASTHEME::ChercherDateSoleil;
    f.PositionMondaine = [](int16_t point) {
        double declinaison = 0;
        return SphereLocale::GetPositionMondaineCode(point, declinaison);
    };
    f.PointOcculte = [](int16_t point, int16_t slot) {
        return AutresCalAstronomie::CalculerAspectMondainLocal(point, slot);
    };
    f.FichierEphemerides = [](int16_t genre) -> int16_t {
        return genre >= 0 && genre < kNombreTypesEphemerides ? FichiersEphemerides[size_t(genre)] : int16_t{0};
    };
}

}  // namespace

void InstallerServices()
{
    InstallerServicesOptions();
    InstallerServicesFormats();
    MESSAGE::LegendeMenu = &LegendeMenu;
    FC::services.AfficheMaisonsNiveau = &AS::AfficheMaisonsNiveau;
    FC::services.EstModeDirectionsSpecial = &AS::EstModeDirectionsSpecial;
    FC::services.EstPointSecondaire = &GestionListeCarte::EstPointSecondaire;
    AS::ServicesDialoguesFichiers.NomFichierCarte = &TI::GetNomFichierCarte;
    AS::ServicesDialoguesFichiers.LegendePrincipale = [] { return LegendeFenetrePrincipale; };
    // The atlas searches show the busy pointer while they read.
    servicesAtlas.PointeurOccupe = [](bool oui) { Visual::SetPointeurSouris(oui ? 11 : 0); };
    // A symbol font that cannot be used before a restart: the user's "Yes" quits as the main
    // window quits (the temporary files go, the window closes); asked during the start-up, before
    // the main window runs its events, the process ends there.
    GestionFontes::services.TerminerProgramme = [] {
        A2::Quitter();
        if (QThread::currentThread()->loopLevel() == 0) std::exit(0);
    };
}

}  // namespace Fondations
