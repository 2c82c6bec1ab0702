#include "shell/InstallationCommandes.h"

#include "astro/Aspects.h"
#include "astro/AspectsVoisins.h"
#include "astro/CalculTheme.h"
#include "astro/Eclipse.h"
#include "astro/SphereLocale.h"
#include "astro/ThemesDerives.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/CatalogueCommandes.h"
#include "core/Dossiers.h"
#include "core/MiseEnForme.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "shell/ActionsMenus.h"
#include "shell/ClassesCommandes.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "shell/NiveauxCarte.h"
#include "shell/PremierDemarrage.h"
#include "shell/TableCommandes.h"
#include "texts/Abreviations.h"
#include "texts/EnteteTexte.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"
#include "texts/Substitution.h"

#include <QFileInfo>

namespace InstallationCommandes {

void InstallerServicesClasses()
{
    // Core: the searches that take their own date under start code 317, and the classes.
    AS::ServicesCatalogue.EstRechercheSpeciale = &AS::EstRechercheSpecialeDeClasse;
    AS::ServicesCatalogue.DansClasse = [](const QString& classe, int16_t commande) {
        return ClassesCommandes::DansEnsemble(classe, commande);
    };
}

void InstallerServices()
{
    // The options store: availability and titles of commands, natal-only commands, the
    // chart-state snapshots of the options dialogs, the session of the current chart window.
    Voisins.TitreCommandeDe = [](int16_t c) { return AS1FO::TitreCommande(c); };
    Voisins.EstCommandeNatale = &AS::EstCommandeNatale;
    Voisins.EstCycleGraphique = &AS::EstCycleGraphique;
    Voisins.EstCommandeUranienne = &AS::EstCommandeUranienne;
    Voisins.EstDepartComposite = &AS::EstDepartCompositeDe;
    InstallerServicesClasses();
    // The options store names its snapshot by its path in the temporary folder or by its name;
    // the options dialogs' snapshot is always written (the Options menu asks for it).
    Voisins.LireEcrireEtatCarte = [](const QString& fichier, bool lire) {
        const QString nom =
            fichier.startsWith(DossierTemp) && !DossierTemp.isEmpty() ? fichier.mid(DossierTemp.size()) : fichier;
        if (!lire) EtatCarteModifie = true;
        AS::LireEcrireEtatCarte(nom, lire);
    };
    OptionsVoisins::services.SauverSession = [] { AS::SauverChargerSession(0, false); };
    // An accepted chart dialog: the chart goes to a window opened for it when its new-window box
    // asked for one, else to the current or a free chart window.
    OptionsVoisins::services.PreparerFenetreCarte = [] {
        if (FenetreNeuve && EtatFenetres::Services.CreerFenetreCarte) EtatFenetres::Services.CreerFenetreCarte();
        else AS::ChoisirFenetreLibre(true);
    };
    // Formatting: the date searches and those measured against the natal chart.
    MiseEnForme::services.EstRechercheDates = &AS::EstRechercheDates;
    MiseEnForme::services.EstRechercheDatesNatal = &AS::EstRechercheDatesNatal;
    // Chart files: the statistics commands.
    LigneCarteServices::EstStatistique = &AS::EstStatistique;
    // The text modules: the paragraphs of standard texts lose their picture references.
    GestionRTF::ServicesLecture.EstTexteStandard = &AS::EstTexteStandard;
    // The chart items of texts: composites, directions, the age counted to the current date.
    PO::ServicesSubstitution.DansClasse = [](const QString& classe, int16_t commande) {
        return ClassesCommandes::DansEnsemble(classe, commande);
    };
    // The header variables of texts: the saved choice line of a text window.
    GestionShowTextes::ServicesEntete.LigneChoix = [](int16_t ligne) {
        return ligne >= 0 && ligne < kNombreFichiers ? Fichiers[size_t(ligne)] : QString();
    };
    GestionShowTextes::ServicesEntete.NiveauFenetreDeSaisie = &AS::GetFeNivFromSaiNiv;
    // The period of the chart command in a text's header: from slot 1's date to slot 2's, or to the
    // end of the date search for the search commands; the age option is left as it was.
    GestionShowTextes::ServicesEntete.TextePeriodeTechnique = [](int16_t precision, int16_t style, int32_t numero) {
        const int16_t age = OptInt[256];
        OptInt[256] = 0;
        const QString debut = TI::GetLigneDateTitre(1, style, precision, 2);
        const QString fin = AS::EstRechercheDates(CommandeCarte) && DateFinRecherche != 0
                                ? MiseEnForme::FormatDate(style, precision, CalendrierSlot[2], DateFinRecherche)
                                : TI::GetLigneDateTitre(2, style, precision, 2);
        OptInt[256] = age;
        return Ressources::TexteParametres(numero, {QStringLiteral("|1"), debut, QStringLiteral("|2"), fin});
    };
    // The pop-up texts of the chart menus: a paragraph of a module by key (through its index when
    // it has one), and the text language's abbreviation of an entry (13 + point).
    ServicesActionsMenus.LireTexteParClef = [](const QString& fichier, const QString& clef) {
        const QString index = GestionShowTextes::PreparerIndexModule(fichier);
        const bool trouve0 = !FichierTexteCourant.isEmpty();
        const QString module = !trouve0 && QFileInfo(fichier).isFile() ? fichier : FichierTexteCourant;
        bool trouve = false;
        return GestionRTF::LireTexteParClef(index, module, clef, trouve);
    };
    ServicesActionsMenus.ClefPartieEtoile = &Visual::ClefPartieEtoile;
    // Start code 227: each of the twelve house cusps of the second slot of the table, as a position
    // with its house's name, against the point, in the mode of a point's aspect table (-16). A
    // cusp takes the orbs of the Ascendant, the cusp of the first house; the aspects found are rows
    // of the table and never enter the chart's aspect list.
    ServicesActionsMenus.AspectsCuspes = [](int16_t point) {
        const int16_t a = SlotsAspects[0], b = SlotsAspects[1];
        if (point < 0 || point > 46 || a < 0 || a > 3 || b < 0 || b > 3) return;
        const Restaurer<bool> liste(ListeAspectsBloquee);
        ListeAspectsBloquee = true;
        QString nom = GestionOptions::NomPoint(point);
        for (int16_t h = 1; h <= 12; ++h) {
            bool replier = false;
            int16_t maison = h, drapeaux = 0;
            QString cuspe = GestionOptions::NomMaison(replier, maison, drapeaux).Texte;
            ASP::ChercherAspect(-16, a, point, LongitudePoint[size_t(a)][size_t(point)], nom, b, int16_t(20),
                                SphereLocale::GetDebutMaison(false, int16_t(h - 1), b), cuspe);
        }
    };
    ServicesActionsMenus.AbreviationTexte = [](int16_t entree) {
        const int code = entree - 13;
        return code >= -13 && code <= 55 ? TableAbreviations[code] : QString();
    };
    // The aspect search.
    auto& aspects = ASP::ServicesVoisinsAspects;
    aspects.EstCommandeTexte = &AS::EstCommandeTexte;
    aspects.EstTexteNonDate = &AS::EstTexteNonDate;
    aspects.EstTexteDatesTransits = &AS::EstTexteDatesTransits;
    aspects.EstRechercheDatesNatal = &AS::EstRechercheDatesNatal;
    aspects.EstCommandeRoue = &AS::EstCommandeRoue;
    // The chart calculation, the derived charts and the local sphere.
    auto& calcul = ASTHEME::ServicesCalculInstalles();
    calcul.EstCommandeRoue = &AS::EstCommandeRoue;
    calcul.EstRechercheDates = &AS::EstRechercheDates;
    calcul.LireEtatCarte = [](const QString& nom) { AS::LireEcrireEtatCarte(nom, true); };
    ASTHEME::ServicesDerives derives = ASTHEME::ServicesDerivesInstalles();
    derives.EstDirectionProgression = &AS::EstDirectionProgression;
    derives.EstPasTemps = &AS::EstPasTemps;
    ASTHEME::InstallerServicesDerives(std::move(derives));
    // The eclipses of a window's levels.
    Eclipse::Services eclipses = Eclipse::ServicesInstalles();
    eclipses.EstPhaseOuNodal = &AS::EstPhaseOuNodal;
    eclipses.EstComposite = &AS::EstComposite;
    eclipses.EstCompositeSynastrie = &AS::EstCompositeSynastrie;
    Eclipse::InstallerServices(std::move(eclipses));
    // The drawing: graphic cycles, and the kinds of command the titles and headings ask about.
    ServicesDuDessin.EstCycleGraphique = &AS::EstCycleGraphique;
    auto& titres = ServicesDesTitres;
    titres.EstCommandeTableau = &AS::EstCommandeTableau;
    titres.EstListeLunaisons = &AS::EstListeLunaisons;
    titres.EstComposite = &AS::EstComposite;
    titres.EstCompositeOuHelio = &AS::EstCompositeOuHelio;
    titres.EstCompositeSynastrie = &AS::EstCompositeSynastrie;
    titres.EstCommandeHelio = &AS::EstCommandeHelio;
    titres.EstAspectarianHelio = &AS::EstAspectarianHelio;
    titres.EstTransitsOuHoraire = &AS::EstTransitsOuHoraire;
    titres.EstSortieGraphique = &AS::EstSortieGraphique;
    titres.EstTableauNiveau2Special = &AS::EstTableauNiveau2Special;
    titres.EtatOptionRecherche = [](int16_t) { return AS::EtatOptionRecherche(); };
    // The classes ask the chart windows' page kind of the drawing layer.
    ClassesCommandes::Services.EstPageGraphique = &GestionCarte::EstPageGraphique;
    // The command table's condition on the manual names the manual of the interface language.
    TableCommandes::Services.NomManuelPdf = &VERSION::NomManuelPdf;
}

void CompleterServicesSphereLocale(SphereLocale::Services& s)
{
    s.EtatOptionRecherche = [](int16_t) { return AS::EtatOptionRecherche(); };
}

QStringList ServicesManquants()
{
    QStringList m;
    auto verifier = [&m](bool present, const char* nom) {
        if (!present) m << QString::fromLatin1(nom);
    };
    verifier(bool(Voisins.TitreCommandeDe), "Voisins::TitreCommandeDe");
    verifier(bool(Voisins.EstCommandeNatale), "Voisins::EstCommandeNatale");
    verifier(bool(Voisins.EstCycleGraphique), "Voisins::EstCycleGraphique");
    verifier(bool(Voisins.EstCommandeUranienne), "Voisins::EstCommandeUranienne");
    verifier(bool(Voisins.EstDepartComposite), "Voisins::EstDepartComposite");
    verifier(bool(AS::ServicesCatalogue.EstRechercheSpeciale), "AS::EstRechercheSpeciale");
    verifier(bool(AS::ServicesCatalogue.DansClasse), "AS::DansClasse");
    verifier(bool(Voisins.LireEcrireEtatCarte), "Voisins::LireEcrireEtatCarte");
    verifier(bool(OptionsVoisins::services.SauverSession), "OptionsVoisins::SauverSession");
    verifier(bool(OptionsVoisins::services.PreparerFenetreCarte), "OptionsVoisins::PreparerFenetreCarte");
    verifier(bool(MiseEnForme::services.EstRechercheDates), "MiseEnForme::EstRechercheDates");
    verifier(bool(MiseEnForme::services.EstRechercheDatesNatal), "MiseEnForme::EstRechercheDatesNatal");
    verifier(bool(LigneCarteServices::EstStatistique), "LigneCarteServices::EstStatistique");
    const auto& a = ASP::ServicesVoisinsAspects;
    verifier(bool(a.EstCommandeTexte), "ASP::EstCommandeTexte");
    verifier(bool(a.EstTexteNonDate), "ASP::EstTexteNonDate");
    verifier(bool(a.EstTexteDatesTransits), "ASP::EstTexteDatesTransits");
    verifier(bool(a.EstRechercheDatesNatal), "ASP::EstRechercheDatesNatal");
    verifier(bool(a.EstCommandeRoue), "ASP::EstCommandeRoue");
    const auto& c = ASTHEME::ServicesCalculInstalles();
    verifier(bool(c.EstCommandeRoue), "CANEW::EstCommandeRoue");
    verifier(bool(c.EstRechercheDates), "CANEW::EstRechercheDates");
    verifier(bool(c.LireEtatCarte), "CANEW::LireEtatCarte");
    verifier(bool(ASTHEME::ServicesDerivesInstalles().EstDirectionProgression), "ASTHEME::EstDirectionProgression");
    verifier(bool(ASTHEME::ServicesDerivesInstalles().EstPasTemps), "ASTHEME::EstPasTemps");
    const auto& e = Eclipse::ServicesInstalles();
    verifier(bool(e.EstPhaseOuNodal), "Eclipse::EstPhaseOuNodal");
    verifier(bool(e.EstComposite), "Eclipse::EstComposite");
    verifier(bool(e.EstCompositeSynastrie), "Eclipse::EstCompositeSynastrie");
    verifier(bool(ServicesDuDessin.EstCycleGraphique), "ServicesDuDessin::EstCycleGraphique");
    const auto& t = ServicesDesTitres;
    verifier(bool(t.EstCommandeTableau), "ServicesDesTitres::EstCommandeTableau");
    verifier(bool(t.EstListeLunaisons), "ServicesDesTitres::EstListeLunaisons");
    verifier(bool(t.EstComposite), "ServicesDesTitres::EstComposite");
    verifier(bool(t.EstCompositeOuHelio), "ServicesDesTitres::EstCompositeOuHelio");
    verifier(bool(t.EstCompositeSynastrie), "ServicesDesTitres::EstCompositeSynastrie");
    verifier(bool(t.EstCommandeHelio), "ServicesDesTitres::EstCommandeHelio");
    verifier(bool(t.EstAspectarianHelio), "ServicesDesTitres::EstAspectarianHelio");
    verifier(bool(t.EstTransitsOuHoraire), "ServicesDesTitres::EstTransitsOuHoraire");
    verifier(bool(t.EstSortieGraphique), "ServicesDesTitres::EstSortieGraphique");
    verifier(bool(t.EstTableauNiveau2Special), "ServicesDesTitres::EstTableauNiveau2Special");
    verifier(bool(t.EtatOptionRecherche), "ServicesDesTitres::EtatOptionRecherche");
    verifier(bool(ClassesCommandes::Services.EstPageGraphique), "ClassesCommandes::EstPageGraphique");
    verifier(bool(TableCommandes::Services.NomManuelPdf), "TableCommandes::NomManuelPdf");
    return m;
}

}  // namespace InstallationCommandes
