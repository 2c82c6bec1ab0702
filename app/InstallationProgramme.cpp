#include "app/InstallationProgramme.h"
#include "core/Crochets.h"
#include "dialoguesoptions/GrilleForces.h"
#include "ephemeris/Aspectarian.h"

#include "astro/CrochetsAstro.h"
#include "atlas/CrochetsAtlas.h"
#include "charts/CrochetsCharts.h"
#include "charts/forms/CrochetsChartsForms.h"
#include "charts/forms/FrmSaisie9.h"
#include "charts/forms/InstallationChoix.h"
#include "core/Crochets.h"
#include "core/CrochetsCore.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "core/forms/CrochetsCoreForms.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/forms/FCFenetres.h"
#include "core/forms/FontesApplication.h"
#include "dialoguesoptions/forms/InstallationDialoguesOptions.h"
#include "drawing/CrochetsDrawing.h"
#include "help/forms/CrochetsAide.h"
#include "help/forms/InstallationAide.h"
#include "windows/CrochetsDrawingForms.h"
#include "windows/FenetresCarte.h"
#include "windows/ImpressionCarteForms.h"
#include "windows/SourisCarte.h"
#include "options/CrochetsOptions.h"
#include "options/forms/AideDialoguesForms.h"
#include "options/forms/DialoguesOrbesForms.h"
#include "panels/EtatPanneaux.h"
#include "panels/forms/InstallationPanneaux.h"
#include "palette/forms/InstallationPalette.h"
#include "shell/CrochetsShell.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "shell/GestionLangue.h"
#include "shell/PostMenu.h"
#include "shell/PremierDemarrage.h"
#include "speciaux/InstallationSpeciaux.h"
#include "statistics/forms/InstallationStatistiques.h"
#include "speciaux/forms/InstallationSpeciauxFenetres.h"
#include "astrogeo/CrochetsAstrogeo.h"
#include "tables/InstallationListes.h"
#include "tables/SortieListe.h"
#include "tables/ProducteursListes.h"
#include "tables/ProducteursTraditionnels.h"
#include "tables/ProducteursTransits.h"
#include "tables/ProducteursUraniens.h"
#include "tables/ProducteursVie.h"
#include "techniques/CrochetsTechniques.h"
#include "texts/CrochetsTexts.h"
#include "windows/BoitesMessages.h"
#include "windows/FrmPostMenu.h"
#include "windows/InstallationFenetresDispatch.h"
#include "windows/InstallationListesFenetres.h"
#include "windows/InstallationRecherches.h"
#include "windows/InstallationReglagesDates.h"
#include "windows/InstallationScripts.h"
#include "windows/InstallationEphemerides.h"
#include "windows/InstallationTableaux.h"
#include "windows/InstallationTableauxCarte.h"
#include "windows/InstallationTextesFenetres.h"
#include "windows/InstallationEtudesProduit.h"
#include "windows/InstallationUranien.h"
#include "windows/InstallationCartesMonde.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace Programme {

namespace {

// The program's icon, drawn once at each size the desktop asks for: a chart wheel, twelve
// houses round a small centre, in the night blue and gold of the start sphere.
QIcon IconeProgramme()
{
    QIcon icone;
    for (const int n : {16, 24, 32, 48, 64, 128}) {
        QPixmap image(n, n);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(n / 2.0, n / 2.0);
        const double r = n / 2.0 - std::max(0.5, n / 32.0);
        p.setPen(QPen(QColor(0xF2, 0xC2, 0x4B), std::max(1.0, n / 16.0)));
        p.setBrush(QColor(0x1F, 0x3A, 0x6E));
        p.drawEllipse(centre, r, r);
        const double interieur = r * 0.3, exterieur = r * 0.82;
        p.setPen(QPen(QColor(0xE8, 0xEC, 0xF4), std::max(1.0, n / 40.0)));
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6;
            p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * interieur,
                       centre + QPointF(std::cos(a), std::sin(a)) * exterieur);
        }
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, exterieur, exterieur);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF2, 0xC2, 0x4B));
        p.drawEllipse(centre, interieur, interieur);
        p.end();
        icone.addPixmap(image);
    }
    return icone;
}

}  // namespace

void NommerApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VELMOR"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmor11"));
    // Every window's title bar (the chart windows of the document area too) shows the program's
    // icon rather than the toolkit's.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setWindowIcon(IconeProgramme());
    // No display name: the desktop would add it to every window title, and the main window's
    // title already names the program ("Velmor 11 - English Version"). Boxes without a title of
    // their own take Messages::TitreProgramme.
}

void LireLigneCommande(const QStringList& arguments, const QString& dossierBinaire)
{
    LigneCommandeOutils::Lire(arguments);
    const double code = Vb::Val(LigneCommande);
    CodeDemarrage = std::abs(code) <= 32767 ? static_cast<int32_t>(code) : 0;
    DossierProgramme = AS::DossierProgramme(LigneCommande, dossierBinaire);
    CDNewReg::ProgrammeOutils = dossierBinaire + QStringLiteral("/Tulv11");
}

void InstallerServicesFenetres()
{
    DialoguesCommunsFenetres::Installer();
    GestionFontes::InstallerServicesFontes();
    FC::InstallerPompeEvenements();
    GestionOptionsFenetres::InstallerAjusterLegende();
    DialoguesOrbesFenetres::Installer();
    ReglagesDates::Installer();
    // The options pages of chart display and techniques, and the forms they add to the commands
    // and to the chart parameters dialog (after the date settings, whose forms they chain to).
    DialoguesOptions::Installer();
    ImpressionCarteFenetres::InstallerImpressionCarte();
    ChoixFenetres::Installer(ServicesDispatch.DialogueFichier, ServicesDispatch.ExecuterAutre);
    FrmPostMenu::Installer();
    GestionCarte::InstallerFenetresCarte();
    Visual::InstallerSourisCarte();
    // The Trutine's table (and the length-of-life tables) among the table producers.
    ProducteursVie::Installer();
    // The aspectarians of the transit engine (113, 186) among the table producers.
    ProducteursTransits::Installer();
    FenetresDispatch::Installer();
    EphemeridesFenetres::Installer();
    Tableaux::Installer();
    Listes::Installer();
    ListesFenetres::Installer();
    ProducteursTraditionnels::Installer();
    // The positions and distances tables of the point lists among the table producers.
    ProducteursListes::Installer();
    // The Uranian tables (positions, midpoints, distances, house systems) among the table
    // producers; the arc captions of the titles and the dial answers of the item menu.
    ProducteursUraniens::Installer();
    // The Uranian dials: Ctrl+U's 90-degree dial and the pointer turned by the mouse.
    UranienFenetres::Installer();
    CartesMondeFenetres::Installer();
    // The point menu's coordinates of the astronomical positions table.
    TableauxCarteFenetres::Installer();
    Recherches::Installer();
    // The windows of the text modules: the single-text window of command 506.
    TextesFenetres::Installer();
    EtudesProduitFenetres::Installer();
    // The script engine's codes of points, signs, houses and aspects.
    ScriptsFenetres::Installer();
    SaisieFenetres::Installer();
    // Help by number in every help hook, F1, the tips window.
    AideFenetres::Installer();
    // The command panels: the side bands, the function screen, the chart bars, their menu.
    Panneaux::Installer();
    // The special displays: the lunation charts and tables.
    Speciaux::Installer();
    // The statistics: the distribution run and the comparison of result files.
    Statistiques::Installer();
    // The calculator window.
    SpeciauxFenetres::Installer();
    // The tools palette: its lines, time advance and buttons, the animation, the availability of
    // the commands that the chart windows ask.
    PaletteOutils::Installer();
    ServicesDispatch.SaisirDonnees = [](int16_t commande) { return SaisieFenetres::FinDispatch<FinSaisie>(commande); };
    // The parameters dialog's "Modifier les données": the entry of every level of its chart
    // command, the levels set by the dialog.
    ServicesParametres.SaisirDonnees = [] {
        return SaisieFenetres::SaisirDonnees(CommandeCarte) == SaisieFenetres::Fin::Entree;
    };
}

void DeclarerCrochets()
{
    if (!Crochets::Tous().empty()) return;
    Crochets::DeclarerCore();
    Crochets::DeclarerOptions();
    Crochets::DeclarerAtlas();
    Crochets::DeclarerAstro();
    Crochets::DeclarerCharts();
    Crochets::DeclarerTechniques();
    Crochets::DeclarerTexts();
    Crochets::DeclarerDrawing();
    Crochets::DeclarerAstrogeo();
    Crochets::DeclarerAide();
    Crochets::DeclarerShell();
    Crochets::DeclarerCoreForms();
    Crochets::DeclarerChartsForms();
    Crochets::DeclarerDrawingForms();
    {
        // The criteria grid of the personal strengths asks the statistics dialogs (installed by them).
        Crochets::Declaration<GrilleForces::ServicesStatistiquesGrilleType, 2> t(
            "GrilleForces::ServicesStatistiquesGrilleType", "GrilleForces::ServicesStatistiquesGrille",
            GrilleForces::ServicesStatistiquesGrille);
        CROCHET(t, ChoisirCondition, "the condition cell does nothing");
        CROCHET(t, ChoisirBeneficiaire, "the beneficiary cell does nothing");
    }
    {
        // The aspectarian of the ephemeris pages offers the stop window (installed by the windows).
        Crochets::Declaration<EpGenEphUser::ServicesAspectarianType, 1> t(
            "EpGenEphUser::ServicesAspectarianType", "EpGenEphUser::ServicesAspectarian",
            EpGenEphUser::ServicesAspectarian);
        CROCHET(t, AfficherArret, "no stop window: the search goes to its end");
    }
    {
        // The chart bars ask the tools palette's rule set (installed by the palette).
        Crochets::Declaration<Metro::ServicesDisponibiliteType, 1> t(
            "Metro::ServicesDisponibiliteType", "Metro::ServicesDisponibilite", Metro::ServicesDisponibilite);
        CROCHET(t, CommandeDisponible, "offered and active when the command table offers the command");
    }
    // The listing's page-header date is the system's; only the tests fix it.
    Crochets::DeclarerSeul("PO", "DateDuJour", PO::DateDuJour, "the system's date", /*pourEssais=*/true);
}

void InstallerServices()
{
    DeclarerCrochets();
    BoitesMessages::Installer();
    GestionLangue::ChoisirLangue();
    InstallerServicesFenetres();
}

void InitialiserDossiers(const QString& dossierTemp)
{
    // The machine-wide data folder: the first system-wide entry of the data path (the user's own
    // folder comes first in that list).
    const QStringList donnees = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    AS1632::InitDossiers(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                         QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation), dossierTemp,
                         donnees.size() > 1 ? donnees.at(1) : QString());
}

}  // namespace Programme
