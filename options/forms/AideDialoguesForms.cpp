/*
 * Dresses dialog windows: finds their controls by object name, gives them captions and roles, and
 * turns the twips computed by the GestionOptions helpers into pixels. InitDialogueOptions follows
 * the longest path: it sets the height, calls InitBoutonsDialogue for captions and centring, adds
 * the preview button, then fills the Options menu. Buttons that a form lacks are skipped, while
 * missing menus are created. The menu actions built here for a form record the choice first and
 * then close the form, so the code that opened the dialog goes on from the shared state.
 */
#include "options/forms/AideDialoguesForms.h"

#include "core/Ressources.h"
#include "core/forms/FontesApplication.h"
#include "options/AideDialogues.h"
#include "options/BoucleOptions.h"
#include "options/ListesPoints.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/forms/Controles.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace ControlesOptions;

namespace GestionOptionsFenetres {

namespace {

// The helpers measure in twips, so the returned function converts its result. It holds its own
// copy of the font: a later change to the control's font does not reach it. The advance is cut to
// whole pixels first; at 15 twips a pixel, 40.7 pixels give 600.
GestionOptions::MesureTexte Mesure(const QFont& police)
{
    return [police](const QString& t) { return EnTwips(static_cast<int>(QFontMetricsF(police).horizontalAdvance(t))); };
}

// Role 1 makes the button the default one, role 2 makes it close a dialog by reject(), and any
// other role sets the caption alone.
void Bouton(QWidget* form, const QString& nom, int32_t texte, int role)
{
    QPushButton* b = Controle<QPushButton>(form, nom);
    if (!b) return;   // a form without the button is served as far as it goes
    b->setText(Ressources::Texte(texte));
    if (role == 1) {
        b->setDefault(true);
        b->setAutoDefault(true);
    }
    if (role == 2) {
        // A form that is not a QDialog gets the caption without the cancel action.
        // Qt::UniqueConnection keeps a second initialisation of the same form from connecting
        // twice.
        if (auto* d = qobject_cast<QDialog*>(form))
            QObject::connect(b, &QPushButton::clicked, d, &QDialog::reject, Qt::UniqueConnection);
    }
}

// The context is kept as a dynamic property, under the same name that DialogueOrbesBase reads on
// the dialog itself for its Help button.
void MettreAide(QObject* o, int32_t contexte) { o->setProperty("HelpContextID", contexte); }

QMenu* MenuNomme(QWidget* form, const QString& nom, const QString& legende)
{
    QMenu* m = Controle<QMenu>(form, nom);
    if (!m) {
        auto* fenetre = qobject_cast<QMainWindow*>(form);
        // A QMainWindow creates its menu bar on demand, but in other forms the bar is only looked
        // up. A dialog must therefore have its QMenuBar before this call, as MenusBoucle sees to;
        // without one the menu belongs to the form but hangs on no bar.
        QMenuBar* barre = fenetre ? fenetre->menuBar() : form->findChild<QMenuBar*>();
        m = barre ? barre->addMenu(legende) : new QMenu(legende, form);
        // The name lets the next call find this menu instead of adding a second one.
        m->setObjectName(nom);
    }
    m->setTitle(legende);
    return m;
}

}  // namespace

void InitBoutonsDialogue(QWidget* form, bool polices)
{
    // The flag is still set on return. While it is set, BarreOnglets::Choisir does not write the
    // remembered tab to the options.
    DialogueEnChargement = true;
    if (polices && form) GestionFontes::AppliquerTailleEcran(form);
    // The index does not follow the roles: 0 is the default button, 1 cancels and 2 is Help, which
    // gets its caption here but no action.
    Bouton(form, Element(QStringLiteral("CmdOP"), 1), 1074, 2);
    Bouton(form, Element(QStringLiteral("CmdOP"), 2), 1201, 0);
    Bouton(form, Element(QStringLiteral("CmdOP"), 0), 1076, 1);
    // Centring reads the form's present size, so it stays after the steps that may alter it.
    CentrerDialogue(form);
}

// Same sequence as InitBoutonsDialogue for forms whose buttons have single names; the caller
// chooses the caption of the OK button.
void InitBoutonsOkAnnulerAide(QWidget* form, int32_t texteOk, bool polices)
{
    DialogueEnChargement = true;
    if (polices && form) GestionFontes::AppliquerTailleEcran(form);
    Bouton(form, QStringLiteral("CmdOk"), texteOk, 1);
    Bouton(form, QStringLiteral("CmdCan"), 1074, 2);
    Bouton(form, QStringLiteral("CmdAid"), 1201, 0);
    CentrerDialogue(form);
}

void CentrerDialogue(QWidget* form)
{
    if (!form) return;
    const QWidget* principale = FenetrePrincipaleOptions;
    // The main window's size is preferred; without that window the available area of the form's
    // screen is used. The helper gets sizes only, in twips cut to whole numbers.
    const QSize taille = principale ? principale->size() : (form->screen() ? form->screen()->availableSize() : QSize());
    const GestionOptions::Rectangle r = GestionOptions::PositionCentree(
        static_cast<int>(EnTwips(taille.width())), static_cast<int>(EnTwips(taille.height())),
        static_cast<int>(EnTwips(form->width())), static_cast<int>(EnTwips(form->height())));
    form->move(EnPixels(r.left), EnPixels(r.top));
}

void PlacerFenetreDroite(QWidget* form)
{
    if (!form) return;
    const QScreen* ecran = form->screen();
    // Without a screen the size falls back to 1024 by 768 pixels. In the same way a missing main
    // window counts as top 0 and a missing side bar as width 0.
    const QSize s = ecran ? ecran->availableSize() : QSize(1024, 768);
    const int haut = FenetrePrincipaleOptions ? FenetrePrincipaleOptions->y() : 0;
    const int barre = BarreLateraleOptions ? BarreLateraleOptions->width() : 0;
    const GestionOptions::Rectangle r = GestionOptions::PositionFenetreDroite(
        static_cast<int>(EnTwips(haut)), static_cast<int>(EnTwips(s.width())), static_cast<int>(EnTwips(s.height())),
        static_cast<int>(EnTwips(barre)));
    form->setGeometry(EnPixels(r.left), EnPixels(r.top), EnPixels(r.width), EnPixels(r.height));
}

// The height is set before the buttons are initialised, because InitBoutonsDialogue ends by
// centring the form with the height it then has.
void InitDialogueOptions(QWidget* form, bool polices, bool apercu)
{
    GestionOptions::ReinitSelectionCases();
    if (QPushButton* ok = Controle<QPushButton>(form, Element(QStringLiteral("CmdOP"), 0)))
        form->resize(form->width(), EnPixels(GestionOptions::HauteurDialogueOptions(
                                        static_cast<int>(EnTwips(ok->y())), static_cast<int>(EnTwips(ok->height())))));
    InitBoutonsDialogue(form, polices);
    if (apercu) {
        QPushButton* go = Controle<QPushButton>(form, QStringLiteral("CmdGo"));
        if (go) {   // a form without the closing button has no preview
            // The first button takes caption 4970 and CmdGo takes 1076, the text
            // InitBoutonsDialogue has just given to the first button. This block must stay after
            // that call, or the captions would be overwritten.
            if (QPushButton* ok = Controle<QPushButton>(form, Element(QStringLiteral("CmdOP"), 0)))
                ok->setText(Ressources::Texte(4970));
            go->setVisible(true);
            go->setText(Ressources::Texte(1076));
            if (!ApercuCarteActif) go->setProperty("Tag", QStringLiteral("OK"));
        }
    }
    Voisin::LireEcrireEtatCarte(QStringLiteral("Appliquer.Tmp"), false);
    if (form && form->objectName() != QStringLiteral("FrmOptAvance")) InitMenuOptions(form);
}

// May be called again on the same form: actions found by name are refreshed, and only missing ones
// are created and connected, so one click never runs an entry twice.
void InitMenuOptions(QWidget* form)
{
    if (!form) return;
    QMenu* menu = MenuNomme(form, QStringLiteral("MenOpt1"), GestionOptions::LegendeMenuOptions());
    MettreAide(menu, GestionOptions::AideMenuOptions);
    const auto entrees = GestionOptions::EntreesMenuOptions();
    for (int i = 0; i < 12; ++i) {
        const GestionOptions::EntreeMenuOptions& e = entrees[i];
        QAction* a = menu->findChild<QAction*>(Element(QStringLiteral("MenOpt"), i));
        if (!a) {
            a = menu->addAction(QString());
            a->setObjectName(Element(QStringLiteral("MenOpt"), i));
            // The entry is copied into the connection, since the local array is gone when the
            // action fires.
            QObject::connect(a, &QAction::triggered, form, [form, e]() {
                GestionOptions::ChoisirEntreeMenuOptions(e);
                form->close();
            });
        }
        a->setText(e.legende);
        a->setVisible(e.visible);
        // A dialog not registered with the options loop is not offered.
        a->setEnabled(e.actif && GestionOptions::DialogueDisponible(e.commande));
        a->setData(e.tag);
        MettreAide(a, e.aide);
    }
}

void RemplirMenuOptions(QMenu* menu, int16_t page, const std::function<void(int16_t)>& choisir)
{
    if (!menu) return;
    // The entries are built for the page held in CommandeOptions, so the global is swapped for
    // this one call and put back at once. Without the restore, filling a menu would move the
    // options loop to another page.
    const int16_t memo = CommandeOptions;
    CommandeOptions = page;
    const auto entrees = GestionOptions::EntreesMenuOptions();
    CommandeOptions = memo;
    for (size_t i = 0; i < entrees.size(); ++i) {
        const GestionOptions::EntreeMenuOptions& e = entrees[i];
        // Nothing is looked up by name here, unlike in InitMenuOptions: a second call on the same
        // menu would double its entries.
        QAction* a = menu->addAction(e.legende);
        a->setObjectName(Element(QStringLiteral("MenOpt"), int(i)));
        a->setVisible(e.visible);
        a->setEnabled(e.actif && GestionOptions::DialogueDisponible(e.commande));
        a->setData(e.commande);
        const int16_t suivant = e.commande;
        // The callback and the command are captured by copy, and the menu is the context object,
        // so the connection ends with the menu.
        QObject::connect(a, &QAction::triggered, menu, [choisir, suivant] { choisir(suivant); });
    }
}

void InitMenuMethodeOrbes(QWidget* form)
{
    if (!form) return;
    const GestionOptions::MenuMethodeOrbes m = GestionOptions::ConstruireMenuMethodeOrbes();
    QMenu* menu = MenuNomme(form, QStringLiteral("menAsp"), m.legendeMenu);
    for (int i = 0; i < 4; ++i) {
        const GestionOptions::EntreeMethode& e = m.entrees[i];
        QAction* a = menu->findChild<QAction*>(Element(QStringLiteral("MenMet"), i));
        // A method that is not loaded gets no action; one left by an earlier call is hidden rather
        // than deleted.
        if (!e.chargee) {
            if (a) a->setVisible(false);
            continue;
        }
        if (!a) {
            a = menu->addAction(QString());
            a->setObjectName(Element(QStringLiteral("MenMet"), i));
            a->setCheckable(true);
            QObject::connect(a, &QAction::triggered, form, [form, i]() {
                GestionOptions::SetMethodeOrbes(static_cast<int16_t>(i));
                form->close();
            });
        }
        a->setText(e.legende);
        a->setVisible(e.visible);
        // Entry 0 stays enabled even when its record says inactive.
        a->setEnabled(e.active || i == 0);
        a->setChecked(e.cochee);
        if (e.aide) MettreAide(a, e.aide);
    }
    // The suffix is added to the present title, so repeated calls would lengthen it. MenusBoucle
    // saves the title before calling and restores it afterwards.
    if (!m.suffixeTitre.isEmpty()) form->setWindowTitle(form->windowTitle() + m.suffixeTitre);
}

void CopierPolice(QWidget* form, QWidget* controle)
{
    if (form && controle) form->setFont(controle->font());
}

void AjusterLegende(QAbstractButton* controle, const QString& texte, bool etroite)
{
    if (!controle) return;
    GestionOptions::GenreControle genre = GestionOptions::GenreControle::Bouton;
    if (qobject_cast<QRadioButton*>(controle)) genre = GestionOptions::GenreControle::Option;
    else if (qobject_cast<QCheckBox*>(controle)) genre = GestionOptions::GenreControle::Case;
    const bool graphique = !controle->icon().isNull();
    QFont police = controle->font();
    const double largeur = EnTwips(controle->width()), hauteur = EnTwips(controle->height());
    const double place = GestionOptions::PlaceLegende(genre, largeur, hauteur, true, graphique);
    // The switch happens as soon as the text fills the space: 60 pixels at 15 twips make 900,
    // which already counts as too wide for a space of 900. Fonts of other families are kept.
    if (etroite && Mesure(police)(texte) >= place &&
        (police.family() == QStringLiteral("MS Sans Serif") || police.family() == QStringLiteral("Arial"))) {
        police.setFamily(QStringLiteral("Arial Narrow"));
        controle->setFont(police);
    }
    // The measure is built again from police, so that the fitting uses the narrow font when the
    // switch took place.
    controle->setText(GestionOptions::AjusterLegende(genre, largeur, hauteur, true, graphique, texte, Mesure(police)));
}

void InstallerAjusterLegende()
{
    // The hook receives widgets of any kind and lets through buttons only. Passing false for
    // etroite means that their font is left alone.
    GestionFontes::AjusterLegende = [](QWidget* controle) {
        if (auto* b = qobject_cast<QAbstractButton*>(controle)) AjusterLegende(b, b->text(), false);
    };
}

// Without a form the text is measured in the application's default font.
QString CouperTexteMot(QWidget* form, int largeurTwips, const QString& texte)
{
    return GestionOptions::CouperTexteMot(largeurTwips, texte, Mesure(form ? form->font() : QFont()));
}

QString TronquerTexteLargeur(QWidget* form, int largeurTwips, int16_t point, QString& texte)
{
    return GestionOptions::TronquerTexteLargeur(largeurTwips, point, texte, Mesure(form ? form->font() : QFont()));
}

}  // namespace GestionOptionsFenetres
