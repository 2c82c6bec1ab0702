/*
 * Connects the panel code to the rest of the program by filling tables of callbacks that the other
 * modules call: panel services, automatic buttons, keyboard, options, chart windows and dispatch.
 * Installer does this wiring, and the lambdas look up the function screen, the chart bar or the
 * main window again at each call, so a window that is opened or closed later needs no new wiring.
 * SetCouleurBouton and SetEtatControle paint dialog controls for panel launches, and are also
 * handed to the date dialogs through InstallerApparenceDialogues. Chart bar callbacks generally
 * compare the bar's TypeCarte with CommandeFenetre before acting, because the bar may still belong
 * to another chart kind.
 */
#include "panels/forms/InstallationPanneaux.h"

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"
#include "core/PostMenuGestion.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "options/BoucleOptions.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "panels/Couleurs.h"
#include "panels/EtatPanneaux.h"
#include "panels/Listes.h"
#include "panels/forms/BoutonPanneau.h"
#include "panels/forms/FenetresPanneaux.h"
#include "panels/forms/FrmOptMetro.h"
#include "panels/forms/FrmPostMetro1.h"
#include "shell/BarresLaterales.h"
#include "shell/BoutonAutomatique.h"
#include "shell/Clavier.h"
#include "shell/EtatDispatch.h"
#include "shell/GeometrieFenetre.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmPelwick.h"

#include "predictive/forms/BoutonsDialogue.h"

#include <QApplication>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>

#include <array>

namespace Panneaux {

namespace {

FrmPelwick* Principale()
{
    // The window is searched for at each call rather than cached, so callers must accept null when
    // no main window exists.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<FrmPelwick*>(w)) return p;
    return nullptr;
}

// The state of the current chart window's bar for the main window's cursor timer, in the twips of
// the band test (the band is the chart window's area on the screen).
Metro::EtatBarreCarte EtatBarre()
{
    Metro::EtatBarreCarte e;
    Metro::FrmMetroCart* b = Metro::BarreCourante();
    FrmPelwick* m = Principale();
    // Without a bar or a main window the default state goes back, with barre not set by this
    // function.
    if (!b || !m) return e;
    e.barre = true;
    auto* carte = qobject_cast<QWidget*>(b->parent());
    e.fenetreExiste = carte != nullptr;
    e.commandeTitre = b->TypeCarte();
    e.visible = b->isVisible();
    e.montrage = b->Montrage();
    // The bar has no chart window as parent: the flags above are filled in, but the three
    // positions keep their defaults.
    if (!carte) return e;
    const QPoint haut = carte->mapToGlobal(QPoint(0, 0));
    const QRect g = m->frameGeometry();
    // Positions are relative to the main window's outer frame, each coordinate being converted to
    // twips before the subtraction. With a chart edge at 3000 twips and a frame at 600, gauche is
    // 3000 - 600 - 100 = 2300, less twice the border width. In the same way a top of 2400 against
    // 300 gives haut = 1350.
    e.gauche = Metro::EnTwips(haut.x()) - Metro::EnTwips(g.x()) - 2 * LargeurBordFenetre - 100;
    e.haut = Metro::EnTwips(haut.y()) - Metro::EnTwips(g.y()) - 750;
    e.hauteur = Metro::EnTwips(carte->height()) - 400;
    return e;
}

// The automatic button of a command run on a chart: in the file of the current chart kind.
void AjouterBoutonBarre(int16_t commande)
{
    if (RegKeys::LireOption(QStringLiteral("MetrCartAdd")) == QLatin1String("No")) return;
    Metro::FrmMetroCart* b = Metro::BarreCourante();
    // A bar of the current chart kind takes the command in its own live model, and its widgets are
    // synchronised only when the model accepted it. Going through the file here would leave the
    // displayed bar behind.
    if (b && b->TypeCarte() == CommandeFenetre) {
        if (b->Modele().AjouterCommande(commande)) b->Synchroniser();
        return;
    }
    FrmCarte* carte = GestionCarte::FenetreCourante();
    if (!carte || CommandeFenetre == 0 || CommandeFenetre == 254) return;
    // No bar of this kind is open, so a temporary model is built over the button file alone,
    // without widgets.
    Metro::FichierBoutons f(Metro::NomFichierBoutons(DossierDocuments, false, CommandeFenetre),
                            Metro::Grille::Barre(0));
    if (!f.Charger()) return;
    Metro::BarreCarte modele(std::move(f), Metro::SourcesProgramme(), CommandeFenetre);
    // The temporary model gets the grid and line limit of the current chart window before the
    // command is added, since a new button needs a place in that grid.
    const auto g = Metro::CalculerGrilleBarre(Metro::EnTwips(carte->width()), Metro::EnTwips(carte->height()), 0);
    modele.ChangerGrille(g, Metro::LignesMaxBarre(Metro::EnTwips(carte->height())));
    // A chart kind whose button file does not exist yet gets no automatic button by this path.
    if (modele.Fichier().Existe()) modele.AjouterCommande(commande);
}

}  // namespace

namespace {

QColor EnQColorPanneau(int32_t c) { return QColor(Metro::RougeDe(c), Metro::VertDe(c), Metro::BleuDe(c)); }

}  // namespace

void SetCouleurBouton(QPushButton* bouton, int16_t role)
{
    if (!bouton) return;
    // The colour depends on the button's role and on whether the dialog was launched from a panel.
    // A value such as 0x8000000F has the high bit set and takes the application's button colour;
    // 0x00FFFFFF does not and is split into red, green and blue.
    const int32_t c = Metro::CouleurBoutonDialogue(role, Metro::LancementParPanneau);
    QPalette p = bouton->palette();
    // The system's face colour (a value with the high bit, as the platform names its colours)
    // leaves the button as the style draws it.
    p.setColor(QPalette::Button,
               (c & 0x80000000) != 0 ? QApplication::palette().color(QPalette::Button) : EnQColorPanneau(c));
    bouton->setPalette(p);
    bouton->setAutoFillBackground(true);
}

// Outside a panel launch this is plain enabling. In a panel launch the state is shown by text
// colour as well, and a group box shows it by a bold caption while staying enabled.
void SetEtatControle(QWidget* controle, bool actif)
{
    if (!controle) return;
    if (!Metro::LancementParPanneau) {
        controle->setEnabled(actif);
        return;
    }
    static constexpr std::array kGroupes{QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    static constexpr std::array kRoles{QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
    auto* cadre = qobject_cast<QGroupBox*>(controle);
    if (cadre) {
        QFont f = cadre->font();
        f.setBold(actif);
        cadre->setFont(f);
        // Disabling a group box would disable all its children too, so the frame stays enabled and
        // the children keep their own states.
        cadre->setEnabled(true);
        // The colour is the frame's caption only: its controls that have no colour of their own
        // keep the text colour they had from the dialog.
        QPalette avant = cadre->palette();
        // Writing each colour back onto itself is not idle: it marks the role as explicitly set in
        // the palette. The children given this palette then stop inheriting these roles from the
        // frame, whose caption colour changes below.
        for (const QPalette::ColorGroup g : kGroupes)
            for (const QPalette::ColorRole r : kRoles) avant.setColor(g, r, avant.color(g, r));
        // This must run before the frame receives its new palette. Once a child has been given a
        // palette it carries WA_SetPalette, so later calls skip it and do not copy the caption
        // colour into it.
        for (QWidget* enfant : cadre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!enfant->testAttribute(Qt::WA_SetPalette)) enfant->setPalette(avant);
    } else {
        controle->setEnabled(actif);
    }
    QPalette p = controle->palette();
    const QColor texte = actif ? QColor(Qt::white) : EnQColorPanneau(Metro::GetCouleurPalette(7));
    // The disabled group is set as well, so a disabled control shows the chosen colour instead of
    // the style's greyed text.
    for (const QPalette::ColorGroup g : kGroupes)
        for (const QPalette::ColorRole r : kRoles) p.setColor(g, r, texte);
    controle->setPalette(p);
}

void InstallerApparenceDialogues()
{
    DialoguesDates::ServicesApparence.AppliquerApparence = [](QWidget* dialogue,
                                                              const std::array<QPushButton*, 4>& boutons) {
        if (dialogue && Metro::LancementParPanneau) {
            QPalette p = dialogue->palette();
            p.setColor(QPalette::Window, EnQColorPanneau(Metro::GetCouleurPalette(10)));
            p.setColor(QPalette::WindowText, Qt::white);
            dialogue->setPalette(p);
            dialogue->setAutoFillBackground(true);
        }
        // The position in the array is the colour role, 0 to 3. A dialog may leave an entry null,
        // which SetCouleurBouton ignores.
        for (size_t i = 0; i < boutons.size(); ++i) SetCouleurBouton(boutons[i], int16_t(i));
    };
    DialoguesDates::ServicesApparence.EtatControle = &SetEtatControle;
}

void Installer()
{
    InstallerApparenceDialogues();
    auto& p = Metro::ServicesPanneaux;
    p.AfficherEcranFonctions = [] { Metro::AfficherEcranFonctions(); };
    p.EcranFonctionsCharge = [] { return Metro::EcranFonctionsFenetre() != nullptr; };
    p.AmenerEcranDevant = [] { Metro::AmenerEcranDevant(); };
    p.MenuEcranFonctions = [] { Metro::MenuEcranFonctions(); };
    p.ActiverBarresBoutons = [](bool force) { Metro::ActiverBarresBoutons(force); };
    // The right band's double click: the bar of the current chart kind built again from its file.
    p.InitBarresCartes = [] {
        // Only a bar belonging to another chart kind is hidden; one of the current kind is left as
        // it is.
        if (Metro::FrmMetroCart* b = Metro::BarreCourante(); b && b->TypeCarte() != CommandeFenetre) b->hide();
    };
    p.BarreCarteExiste = [] {
        Metro::FrmMetroCart* b = Metro::BarreCourante();
        return b && b->TypeCarte() == CommandeFenetre;
    };
    p.CreerBarreCarte = [] { Metro::ActiverBarresBoutons(true); };
    p.MontrerBarreCarte = [] {
        if (Metro::FrmMetroCart* b = Metro::BarreCourante(); b && b->TypeCarte() == CommandeFenetre) {
            // The buttons are rebuilt before the bar is shown and raised, so it appears with its
            // current content.
            b->Construire();
            b->show();
            b->raise();
        }
    };
    p.ConstruirePanneau = [](bool) {
        // The argument is ignored: a missing function screen is opened, an existing one is rebuilt
        // in place.
        if (!Metro::EcranFonctionsFenetre()) Metro::OuvrirEcranFonctions(false);
        else Metro::EcranFonctionsFenetre()->ConstruirePanneau();
    };
    p.DisposerEcran = [](bool ecran, bool trie) {
        if (ecran) {
            if (Metro::FrmMetro1* e = Metro::EcranFonctionsFenetre()) e->Disposer(trie);
        } else if (Metro::FrmMetroCart* b = Metro::BarreCourante()) {
            // The bar is rearranged in its model, so its widgets must be synchronised afterwards
            // to follow.
            b->Modele().Disposer(trie);
            b->Synchroniser();
        }
    };
    p.OuvrirEcranFonctions = [] { Metro::OuvrirEcranFonctions(true); };
    p.DechargerEcranFonctions = [] { Metro::DechargerEcranFonctions(); };
    p.EffacerFichierBarre = [] { Metro::EffacerFichierBarre(); };
    p.SetTransparenceEcran = [] { Metro::FermerBarreCarte(); };
    p.AfficherOptionsPanneau = [] {
        FrmOptMetro d(Metro::MenuDepuisEcran, Principale());
        d.exec();
    };
    p.AfficherAideCommande = [](int16_t sujet) {
        if (ServicesDispatch.AfficherAide) ServicesDispatch.AfficherAide(sujet);
    };
    p.EtatBarre = [] { return EtatBarre(); };
    p.MontrerBarre = [](bool visible) {
        if (Metro::FrmMetroCart* b = Metro::BarreCourante()) b->setVisible(visible);
    };
    p.PopUpVisible = [] { return Metro::PopUpAideAffiche; };
    p.DechargerPopUp = [] { Metro::FermerPopUpAide(); };
    p.DessinerBandesLaterales = [] {
        if (FrmPelwick* m = Principale()) Metro::DessinerBandesLaterales(m->barreGauche(), m->barreDroite());
    };

    auto& a = BoutonAutomatique::Services;
    a.PanneauCharge = [] { return Metro::EcranFonctionsFenetre() != nullptr; };
    a.EstCommandeSansBouton = [](int16_t c) { return Metro::EstCommandeExclue(c); };
    a.ABouton = [](int16_t c) {
        Metro::FrmMetro1* e = Metro::EcranFonctionsFenetre();
        return e && e->Modele().ABouton(c);
    };
    a.PanneauCourant = [] { return PanneauFonctions; };
    a.IndexCouleurCommande = [](int16_t c) -> int16_t {
        Metro::FrmMetro1* e = Metro::EcranFonctionsFenetre();
        QString legende;
        // The colour stays -1 when the function screen is not loaded.
        int16_t couleur = -1;
        if (e) e->Modele().LegendeMenu(c, legende, couleur);
        return couleur;
    };
    a.CreerBouton = [](int16_t c, const QString& libelle, int16_t couleur) {
        Metro::FrmMetro1* e = Metro::EcranFonctionsFenetre();
        if (!e) return;
        // A command dispatched without a caption (a key, a script) takes its menu item's.
        QString legende = libelle;
        // The menu lookup writes its colour into this copy, so the button created below keeps the
        // colour the caller asked for.
        int16_t groupe = couleur;
        // If the caption is blank and the menu has none for the command either, no button is
        // created.
        if (legende.trimmed().isEmpty() && !e->Modele().LegendeMenu(c, legende, groupe)) return;
        e->AjouterCommande(c, legende, couleur);
    };
    a.AjouterBoutonBarreCarte = [](int16_t c) { AjouterBoutonBarre(c); };

    // The compact parameters dialog of the panel launches that ask for a dialog (mode 3).
    GestionOptions::EnregistrerDialogue(QStringLiteral("FrmPostMetro1"), [](const GestionOptions::ContexteDialogue& c) {
        TitreDialogue = c.legende;
        PostMetro::ModelePostMetro modele;
        // The model must be opened before the dialog is built, because the constructor shows the
        // frames of an open model.
        modele.Ouvrir();
        {
            // "Paramètres de la carte : " and the command's title.
            FrmPostMetro1 d(modele, Ressources::Texte(4932) + QStringLiteral(" : ") + c.legende, Principale());
            d.exec();
        }
        // The inner block has already destroyed the dialog, which refers to the model and its
        // control records. A model still visible at this point was not closed during the dialog,
        // so it is closed here.
        if (modele.Visible()) modele.Fermer(true);
        CommandeOptions = 254;
    });
    Metro::DialogueFonctionsDisponible = true;

    Clavier::Services.AfficherEcranFonctions = [] { Metro::AfficherEcranFonctions(); };
    Clavier::Services.ActiverBarresBoutons = [] { Metro::ActiverBarresBoutons(true); };
    OptionsVoisins::services.NomFichierBoutons = [] { return Metro::NomFichierBoutons(DossierDocuments, true, 0); };
    OptionsVoisins::services.MajBarresCartes = [] { Metro::MajBarresCartes(); };
    Voisins.GetCouleurPalette = [](int16_t i) { return Metro::GetCouleurPalette(i); };
    // The right band painted again before a chart is drawn on the screen.
    GestionCarte::ServicesFenetres.DessinerFondEcran = [](int16_t) {
        if (FrmPelwick* m = Principale()) Metro::DessinerBandesLaterales(nullptr, m->barreDroite());
    };
    // The capture copies the handler installed so far before the assignment replaces it, so other
    // window names are passed on to it without the lambda calling itself. Anything that assigns
    // this service later must chain in the same way, or FrmMetro1 no longer opens from here.
    ServicesDispatch.AfficherFenetre = [suivant = ServicesDispatch.AfficherFenetre](const QString& nom,
                                                                                    const QString& parametre) {
        if (nom == QLatin1String("FrmMetro1")) Metro::AfficherEcranFonctions();
        else if (suivant) suivant(nom, parametre);
    };
}

}  // namespace Panneaux
