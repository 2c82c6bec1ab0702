#include "palette/forms/InstallationPalette.h"

#include "astro/CalculTheme.h"
#include "astro/ThemesDerives.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "drawing/EtatTitres.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "palette/Animation.h"
#include "palette/Disponibilite.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"
#include "palette/forms/FrmRevaruNew.h"
#include "shell/Attente.h"
#include "shell/Clavier.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "shell/PostMenu.h"
#include "shell/SequenceDemarrage.h"
#include "shell/TableCommandes.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmPelwick.h"
#include "windows/SourisCarte.h"

#include <QApplication>
#include <QDockWidget>
#include <QPointer>

namespace PaletteOutils {

namespace {

QPointer<FrmRevaruNew> g_fenetre;

FrmPelwick* Principale()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<FrmPelwick*>(w)) return p;
    return nullptr;
}

// The palette stands at the left of the main window, over its full height.
FrmRevaruNew* Creer()
{
    if (g_fenetre) return g_fenetre;
    FrmPelwick* principale = Principale();
    if (!principale) return nullptr;
    auto* dock = new QDockWidget(principale);
    dock->setObjectName(QStringLiteral("DockPalette"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));
    g_fenetre = new FrmRevaruNew(dock);
    dock->setWidget(g_fenetre);
    principale->addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->hide();
    return g_fenetre;
}

void Rafraichir()
{
    GestionRevaru::MajPaletteCartes();
    if (g_fenetre) {
        g_fenetre->ActiverBoutonsPalette();
        g_fenetre->AfficherModele();
    }
}

}  // namespace

FrmRevaruNew* Fenetre() { return g_fenetre; }

void Installer()
{
    // The palette's refusals are heard (connected once, however often the program starts).
    static const QMetaObject::Connection bip = QObject::connect(&ModelePalette::Instance(), &ModelePalette::Bip, [] {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
    });
    (void)bip;
    // The start-up: the layout, its buttons, the window shown.
    ServicesPalette.ChoisirPalette = [] {
        // The older layout is not offered by this build: the tabbed palette always, kept as the
        // user's choice in the file settings.
        return true;
    };
    ServicesPalette.ConstruirePalette = [](bool) {
        TableCommandes::OublierFichiers();
        if (FrmRevaruNew* f = Creer()) f->ConstruirePalette();
    };
    ServicesPalette.MontrerPalette = [](bool) {
        if (FrmRevaruNew* f = Creer()) {
            if (auto* dock = qobject_cast<QDockWidget*>(f->parentWidget())) dock->show();
            f->show();
        }
    };
    ServicesPalette.AppliquerTamponPalette = [] { return GestionRevaru::RepartirDateSaisie(); };
    ServicesPalette.AfficherDonneesPalette = [](int16_t ligne, int16_t slot) { GestionRevaru::AfficherDonneesPalette(ligne, slot); };
    ServicesPalette.AvanceTempsSphere = [](const QString& pas, const QString& unite) {
        MemoAvanceTemps.CaseCochee = false;
        Palette.ChkAvceTpsCoche = false;
        Palette.TxtAvceTpsActif = false;
        Palette.TxtAvceTps = pas.trimmed();
        Palette.LabAvceTps = unite;
        ModelePalette::Instance().AnnoncerAvance();
    };

    // The dispatch, the chart parameters and the calculation refresh the lines.
    ServicesParametres.AfficherDonneesPalette = [](int16_t slot, int16_t ligne) { GestionRevaru::AfficherDonneesPalette(ligne, slot); };
    ServicesParametres.MajPaletteCartes = &GestionRevaru::MajPaletteCartes;
    ServicesParametres.RestaurerDatesCartes = &GestionRevaru::RestaurerDatesCartes;
    ASTHEME::ServicesCalculInstalles().AfficherPaletteOutils = [] { GestionRevaru::AfficherDonneesPalette(0, 0); };
    ASTHEME::ServicesDerives derives = ASTHEME::ServicesDerivesInstalles();
    derives.GetPasAvanceTemps = &GestionRevaru::GetPasAvanceTemps;
    derives.AfficherPasAvanceTemps = &GestionRevaru::AfficherPasAvanceTemps;
    ASTHEME::InstallerServicesDerives(std::move(derives));

    // The keys.
    Clavier::Services.GetPasAvanceTemps = [] { return float(GestionRevaru::GetPasAvanceTemps()); };
    Clavier::Services.SelectionnerOngletPalette = [](int16_t onglet) {
        if (g_fenetre) g_fenetre->SelectionnerOnglet(onglet);
    };
    Clavier::Services.AfficherPalette = [](bool) {
        if (FrmRevaruNew* f = Creer()) {
            if (auto* dock = qobject_cast<QDockWidget*>(f->parentWidget())) dock->show();
            f->show();
        }
    };
    Clavier::Services.InitAvanceTemps = &GestionRevaru::InitAvanceTemps;

    // The executor stops the animation; the dispatch refreshes the palette after a chart.
    ServicesDispatch.ArreterAnimation = [] { HOR::ArreterAnimation(); };
    ServicesDispatch.MajPalette = [] {
        const bool nouvelle = CommandeCarte != CommandeAvanceTemps;
        GestionRevaru::MajAvanceTemps();
        // An animated chart shown anew (not redisplayed): its step, its box shown and unticked.
        const int16_t c = CommandeCourante;
        const bool reaffichage = c == 44 || c == 127 || c == 128 || c == 129 || c == 193 || c == 343 || c == 559;
        if (HOR::EstCarteAnimee(CommandeCarte) && (nouvelle || !reaffichage)) {
            GestionRevaru::InitAnimationPalette();
            MemoAvanceTemps.CaseCochee = false;
            MemoAvanceTemps.CaseVisible = true;
            CommandeAvanceTemps = CommandeCarte;
        }
        Rafraichir();
    };

    // The titles.
    ServicesDesTitres.TexteAvanceTemps = &GestionRevaru::GetTexteAvanceTemps;
    ServicesDesTitres.InfoBulleSuivant = &GestionRevaru::GetInfoBulleSuivant;

    // The chart windows.
    GestionCarte::ServicesFenetres.AvanceTempsActive = &HOR::AvanceAutomatique;
    GestionCarte::ServicesFenetres.MajMenusPalette = [] {
        if (g_fenetre) g_fenetre->ActiverBoutonsPalette();
    };
    Visual::ServicesSouris.CommandeDisponible = [](int16_t c) { return GestionRevaru::GetCommandeDisponible(false, c); };
    Visual::ServicesSouris.AfficherDonneesPalette = [](int16_t premier, int16_t dernier) {
        for (int16_t l = premier; l <= dernier && l <= 2; ++l)
            GestionRevaru::AfficherDonneesPalette(l, l == 2 ? 3 : l);
    };
    Visual::ServicesSouris.AfficherIndicateurPalette = [] {
        if (g_fenetre) g_fenetre->AfficherIndicateur(g_fenetre->LibIndic->text());
    };

    // The window states keep the time advance.
    EtatFenetres::Services.SauverPasPalette = [] {
        GestionRevaru::MemoriserAvanceTemps(false);
        PasPalette.cadreActif = MemoAvanceTemps.CadreActif;
        PasPalette.caseVisible = MemoAvanceTemps.CaseVisible;
        PasPalette.caseCochee = MemoAvanceTemps.CaseCochee;
        PasPalette.montantActif = MemoAvanceTemps.PasActif;
        PasPalette.montant = MemoAvanceTemps.Pas;
        PasPalette.unite = MemoAvanceTemps.Unite;
    };
    EtatFenetres::Services.RestaurerPasPalette = [] {
        MemoAvanceTemps.CadreActif = PasPalette.cadreActif;
        MemoAvanceTemps.CaseVisible = PasPalette.caseVisible;
        MemoAvanceTemps.CaseCochee = PasPalette.caseCochee;
        MemoAvanceTemps.PasActif = PasPalette.montantActif;
        MemoAvanceTemps.Pas = PasPalette.montant.left(8).leftJustified(8, u' ');
        MemoAvanceTemps.Unite = PasPalette.unite.left(6).leftJustified(6, u' ');
        GestionRevaru::MemoriserAvanceTemps(true);
    };
    EtatFenetres::Services.RafraichirPalette = [] { Rafraichir(); };
    Attente::Services.RafraichirPalette = [](int16_t) { Rafraichir(); };

    // The options redraw the pages.
    OptionsVoisins::services.RedessinerPalette = [] {
        if (g_fenetre) g_fenetre->ConstruirePalette();
    };
    OptionsVoisins::services.RafraichirControles = [] { Rafraichir(); };

    // The input box's free-dates box widens or narrows the bar of the field in entry.
    ServicesDialogues.ChangerCase = [](bool cochee, int& barreMin, int& barreMax) {
        const int16_t avant = OptInt[260];
        OptInt[260] = cochee ? 1 : 0;
        const int16_t champ = int16_t(ChampPalette % 11);
        barreMin = -GestionRevaru::GetMaxChampDate(champ);
        barreMax = -GestionRevaru::GetMinChampDate(champ);
        OptInt[260] = avant;
    };
}

}  // namespace PaletteOutils
