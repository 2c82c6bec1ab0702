#include "palette/forms/InstallationPalette.h"

#include "astro/CalculTheme.h"
#include "astro/ThemesDerives.h"
#include "charts/Saisie.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "panels/EtatPanneaux.h"
#include "predictive/forms/ChampDate.h"
#include "palette/Animation.h"
#include "palette/MenusPalette.h"
#include "palette/Disponibilite.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"
#include "palette/PaletteAncienne.h"
#include "palette/forms/FrmRevaruNew.h"
#include "palette/forms/FrmRevaruOld.h"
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
#include <QScrollArea>
#include <QScrollBar>
#include <QPointer>
#include <QPushButton>

namespace PaletteOutils {

namespace {

QPointer<FrmRevaruNew> g_fenetre;
QPointer<FrmRevaruOld> g_ancienne;
QPointer<QDockWidget> g_dock;
// The palette scrolls in its dock when the main window is shorter than its fullest page.
QPointer<QScrollArea> g_defilement;

FrmPelwick* Principale()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<FrmPelwick*>(w)) return p;
    return nullptr;
}

void Changer();

// The dock as wide as the palette, plus its scroll bar while the main window is too short for
// the palette: the chart windows keep their width whenever the palette does not scroll.
void AjusterLargeurDefilement()
{
    if (!g_defilement) return;
    QWidget* w = g_defilement->widget();
    if (!w) return;
    const QScrollBar* barre = g_defilement->verticalScrollBar();
    const int largeur = w->minimumWidth() + (barre->maximum() > barre->minimum() ? barre->sizeHint().width() : 0);
    if (g_defilement->minimumWidth() != largeur || g_defilement->maximumWidth() != largeur)
        g_defilement->setFixedWidth(largeur);
}

// The palette stands at the left of the main window, over its full height; each layout is made
// the first time it is shown and stays loaded.
QWidget* Creer(bool onglets)
{
    FrmPelwick* principale = Principale();
    if (!principale) return nullptr;
    if (!g_dock) {
        g_dock = new QDockWidget(principale);
        g_dock->setObjectName(QStringLiteral("DockPalette"));
        g_dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        g_dock->setTitleBarWidget(new QWidget(g_dock));
        principale->addDockWidget(Qt::LeftDockWidgetArea, g_dock);
        g_defilement = new QScrollArea(g_dock);
        g_defilement->setObjectName(QStringLiteral("DefilementPalette"));
        g_defilement->setFrameShape(QFrame::NoFrame);
        g_defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g_defilement->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        g_defilement->setWidgetResizable(true);
        QObject::connect(g_defilement->verticalScrollBar(), &QScrollBar::rangeChanged, g_defilement,
                         [](int, int) { AjusterLargeurDefilement(); });
        g_dock->setWidget(g_defilement);
        g_dock->hide();
    }
    QWidget* w = nullptr;
    if (onglets) {
        if (!g_fenetre) {
            g_fenetre = new FrmRevaruNew(g_dock);
            QObject::connect(g_fenetre, &FrmRevaruNew::ChangementDemande, g_fenetre, [] { Changer(); });
        }
        w = g_fenetre;
    } else {
        if (!g_ancienne) {
            g_ancienne = new FrmRevaruOld(g_dock);
            QObject::connect(g_ancienne, &FrmRevaruOld::ChangementDemande, g_ancienne, [] { Changer(); });
        }
        w = g_ancienne;
    }
    PaletteOnglets = onglets;
    if (g_defilement->widget() != w) {
        if (QWidget* avant = g_defilement->takeWidget()) {
            avant->hide();
            avant->setParent(principale);
            avant->hide();
        }
        g_defilement->setWidget(w);
        AjusterLargeurDefilement();
    }
    return w;
}

void Montrer(bool onglets)
{
    if (QWidget* w = Creer(onglets)) {
        g_dock->show();
        w->show();
    }
}

void Rafraichir()
{
    GestionRevaru::MajPaletteCartes();
    if (g_fenetre && PaletteOnglets) {
        // The derived-chart frame follows the chart shown (hidden on a dial, its values by chart).
        g_fenetre->InitCadreCartesDivisionnelles();
        g_fenetre->ActiverBoutonsPalette();
        g_fenetre->MajInfoBullesPalette();
        g_fenetre->AfficherModele();
    }
    if (g_ancienne && !PaletteOnglets) {
        g_ancienne->ActiverBoutonsPalette();
        g_ancienne->MajInfoBullesPalette();
        g_ancienne->AfficherModele();
    }
}

// The switch between the layouts: the lines applied, the choice written, the other one shown.
void Changer()
{
    const bool versOnglets = !PaletteOnglets;
    const QString indicateur = g_fenetre && !versOnglets ? g_fenetre->LibIndic->text()
                               : g_ancienne ? g_ancienne->LibIndic->text() : QString();
    GestionRevaru::ChangerPalette(versOnglets);
    Montrer(versOnglets);
    if (versOnglets && g_fenetre) {
        g_fenetre->ConstruirePalette();
        g_fenetre->AfficherIndicateur(indicateur);
    } else if (g_ancienne) {
        g_ancienne->ConstruirePalette();
        g_ancienne->AfficherIndicateur(indicateur);
    }
    Rafraichir();
}

}  // namespace

FrmRevaruNew* Fenetre() { return g_fenetre; }
FrmRevaruOld* FenetreAncienne() { return g_ancienne; }

void Installer()
{
    // The palette's refusals are heard (connected once, however often the program starts).
    static const QMetaObject::Connection bip = QObject::connect(&ModelePalette::Instance(), &ModelePalette::Bip, [] {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
    });
    (void)bip;
    // The start-up: the layout, its buttons, the window shown.
    ServicesPalette.ChoisirPalette = [] { return GestionRevaru::ChoixPaletteOnglets(Fichiers[59], CodeDemarrage); };
    ServicesPalette.ConstruirePalette = [](bool) {
        TableCommandes::OublierFichiers();
        QWidget* w = Creer(PaletteOnglets);
        if (auto* n = qobject_cast<FrmRevaruNew*>(w)) n->ConstruirePalette();
        else if (auto* a = qobject_cast<FrmRevaruOld*>(w)) a->ConstruirePalette();
    };
    ServicesPalette.MontrerPalette = [](bool onglets) { Montrer(onglets); };
    ServicesPalette.AppliquerTamponPalette = [] { return GestionRevaru::RepartirDateSaisie(); };
    ServicesPalette.AfficherDonneesPalette = [](int16_t ligne, int16_t slot) {
        GestionRevaru::AfficherDonneesPalette(ligne, slot);
    };
    // The date boxes of the date-search settings show the moment typed on their slot's line.
    DialoguesDates::AfficherDonneesPalette = &GestionRevaru::AfficherDonneesPalette;
    ServicesPalette.MemoriserPasAvance = [](const QString& pas) {
        MemoAvanceTemps.Pas = pas.left(8).leftJustified(8, u' ');
        GestionRevaru::MemoriserAvanceTemps(true);
    };
    ServicesPalette.AvanceTempsSphere = [](const QString& pas, const QString& unite) {
        MemoAvanceTemps.CaseCochee = false;
        Palette.ChkAvceTpsCoche = false;
        Palette.TxtAvceTpsActif = false;
        Palette.TxtAvceTps = pas.trimmed();
        Palette.LabAvceTps = unite;
        ModelePalette::Instance().AnnoncerAvance();
    };

    // The dispatch, the chart parameters and the calculation refresh the lines.
    ServicesParametres.AfficherDonneesPalette = [](int16_t slot, int16_t ligne) {
        GestionRevaru::AfficherDonneesPalette(ligne, slot);
    };
    ServicesParametres.MajPaletteCartes = &GestionRevaru::MajPaletteCartes;
    ServicesParametres.RestaurerDatesCartes = &GestionRevaru::RestaurerDatesCartes;
    ServicesParametres.AppliquerPasCartes = &GestionRevaru::AppliquerPasCartes;
    ASTHEME::ServicesCalculInstalles().AfficherPaletteOutils = [] { GestionRevaru::AfficherDonneesPalette(0, 0); };
    ASTHEME::ServicesDerives derives = ASTHEME::ServicesDerivesInstalles();
    derives.GetPasAvanceTemps = &GestionRevaru::GetPasAvanceTemps;
    derives.AfficherPasAvanceTemps = &GestionRevaru::AfficherPasAvanceTemps;
    ASTHEME::InstallerServicesDerives(std::move(derives));

    // The keys.
    Clavier::Services.GetPasAvanceTemps = [] { return float(GestionRevaru::GetPasAvanceTemps()); };
    Clavier::Services.SelectionnerOngletPalette = [](int16_t onglet) {
        if (g_fenetre && PaletteOnglets) g_fenetre->SelectionnerOnglet(onglet);
        if (g_ancienne && !PaletteOnglets) g_ancienne->SelectionnerOnglet(onglet);
    };
    Clavier::Services.AfficherPalette = [](bool nouvelle) {
        if (nouvelle != PaletteOnglets) Changer();
        else Montrer(nouvelle);
    };
    Clavier::Services.InitAvanceTemps = &GestionRevaru::InitAvanceTemps;

    // The executor stops the animation; the dispatch refreshes the palette after a chart.
    ServicesDispatch.ArreterAnimation = [] { HOR::ArreterAnimation(); };
    // Any entry of chart data stops it too, also one opened from a window other than the menus.
    servicesEntree.ArreterAnimation = [] { HOR::ArreterAnimation(); };
    // The data transfers between the chart levels and the recent charts of the line menus; the
    // previous and next chart of a level's chart file (the browsing then computes and shows it).
    ServicesDispatch.ExecuterAutre = [suivant = ServicesDispatch.ExecuterAutre](int16_t commande) {
        if (GestionRevaru::TransfererDonneesNiveaux(commande) || GestionRevaru::ChargerCarteVoisine(commande))
            Rafraichir();
        else if (suivant)
            suivant(commande);
    };
    // The clock chart and the slow planets are computed and drawn a step at a time.
    ServicesDispatch.DessinerFigure = [suivant = ServicesDispatch.DessinerFigure](int16_t commande) {
        if (commande == 72 || commande == 104) HOR::AnimerCarte();
        else if (suivant) suivant(commande);
    };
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
    // The level buttons of the palette in use: both on the tabbed palette, the first on the older.
    ServicesDesTitres.MajBoutonsNiveaux = [] {
        const auto boutons = GestionOptions::MajBoutonsNiveaux(PaletteOnglets);
        const auto appliquer = [](QPushButton* b, const GestionOptions::BoutonNiveau& n) {
            if (!b) return;
            b->setText(n.legende);
            b->setToolTip(n.infobulle);
            b->setVisible(n.visible);
        };
        if (PaletteOnglets) {
            if (g_fenetre)
                for (size_t i = 0; i < boutons.size(); ++i) appliquer(g_fenetre->Cmd123[i], boutons[i]);
        } else if (g_ancienne) {
            appliquer(g_ancienne->Cmd123, boutons[0]);
        }
    };

    // The executor asks the rules of the buttons before it runs a command on the shown chart.
    ServicesDispatch.CommandeDisponible = [](int16_t c) { return GestionRevaru::GetCommandeDisponible(false, c); };

    // The levels the level buttons show, read back from their captions: both buttons on the
    // tabbed palette, the first on the older.
    ServicesDispatch.SlotBoutonNiveau = [](int16_t bouton) -> int16_t {
        if (bouton < 0 || bouton > 1) return -1;
        if (PaletteOnglets) {
            if (!g_fenetre || !g_fenetre->Cmd123[size_t(bouton)]) return -1;
            return GestionOptions::NiveauDuBouton(bouton, g_fenetre->Cmd123[size_t(bouton)]->text(), true);
        }
        if (bouton > 0 || !g_ancienne || !g_ancienne->Cmd123) return -1;
        return GestionOptions::NiveauDuBouton(0, g_ancienne->Cmd123->text(), false);
    };

    // The chart windows.
    GestionCarte::ServicesFenetres.AvanceTempsActive = &HOR::AvanceAutomatique;
    GestionCarte::ServicesFenetres.MajMenusPalette = [] { Rafraichir(); };
    Visual::ServicesSouris.CommandeDisponible = [](int16_t c) {
        return GestionRevaru::GetCommandeDisponible(false, c);
    };
    // The chart bars ask the same rules as a panel.
    Metro::ServicesDisponibilite.CommandeDisponible = [](int16_t c, bool& offerte, bool& active) {
        const GestionRevaru::Disponibilite d = GestionRevaru::DisponibiliteCommande(true, c);
        offerte = d.applicable;
        active = d.resultat;
    };
    Visual::ServicesSouris.AfficherDonneesPalette = [](int16_t premier, int16_t dernier) {
        for (int16_t l = premier; l <= dernier && l <= 2; ++l)
            GestionRevaru::AfficherDonneesPalette(l, l == 2 ? 3 : l);
    };
    // The indicator names the caption line of the window's chart (its house system, zodiac and
    // centre marks), as caption and tool tip.
    Visual::ServicesSouris.AfficherIndicateurPalette = [] {
        const QString legende = GestionCarte::GetLegendeOptions(CommandeFenetre);
        if (g_fenetre) g_fenetre->AfficherIndicateur(legende);
        if (g_ancienne) g_ancienne->AfficherIndicateur(legende);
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
    Attente::Services.RafraichirPalette = [](int16_t genre) {
        // The File menu's refresh: the old layout's frames follow the kind of window made active.
        if (g_ancienne && !PaletteOnglets) g_ancienne->ActiverCadresPalette(genre);
        Rafraichir();
    };

    // The options redraw the pages.
    OptionsVoisins::services.RedessinerPalette = [] {
        if (!g_fenetre || !PaletteOnglets) return;
        g_fenetre->ConstruirePalette();
        g_fenetre->RedessinerPalette();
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
