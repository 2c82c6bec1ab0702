/*
 * Lays out a grid of check boxes, reads it back, and chooses which frames of the colours dialog
 * are visible. The layout pass finds or creates boxes by array name; the read pass looks up the
 * same names, so it depends on an earlier layout. GestionOptions decides contents and positions in
 * twips, and pixels appear only when a box is placed.
 */
#include "options/forms/GrilleAspects.h"

#include "options/AideDialogues.h"
#include "options/ListesPoints.h"
#include "options/forms/Controles.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>

using namespace ControlesOptions;

int16_t ConstruireGrilleAspects(bool disposer, QWidget* form, QChar lettre, QCheckBox* modele, int limiteHauteur,
                                int16_t& compte)
{
    const QString tableau = GestionOptions::TableauCasesGrille(lettre);
    if (!form || tableau.isEmpty()) return 0;
    if (!disposer) {
        // A box that cannot be found reads as unchecked, so the callback never fails.
        GestionOptions::LireGrilleAspects(lettre, [form, &tableau](int16_t i) {
            const QCheckBox* c = Controle<QCheckBox>(form, Element(tableau, i));
            return c && c->isChecked();
        }, compte);
        return 0;
    }
    if (!modele) return 0;
    // Later lookups go by name alone, so an unnamed sample must become element 0; an existing name
    // is kept.
    if (modele->objectName().isEmpty()) modele->setObjectName(Element(tableau, 0));
    int16_t colonne = 0;
    const std::vector<GestionOptions::CaseAspect> cases = GestionOptions::DisposerGrilleAspects(
        lettre, static_cast<int>(EnTwips(modele->x())), static_cast<int>(EnTwips(modele->height())), limiteHauteur,
        colonne, compte);
    for (const GestionOptions::CaseAspect& c : cases) {
        // Looking the box up first lets a repeated layout reuse it instead of stacking a
        // duplicate.
        QCheckBox* b = c.index == 0 ? modele : Controle<QCheckBox>(form, Element(tableau, c.index));
        if (!b) {
            b = new QCheckBox(modele->parentWidget());
            b->setObjectName(Element(tableau, c.index));
        }
        b->setText(c.legende);
        b->setProperty("Tag", c.tag);
        QFont f = modele->font();
        f.setBold(c.gras);
        b->setFont(f);
        b->setGeometry(EnPixels(c.left), EnPixels(c.top), EnPixels(c.width), modele->height());
        b->setChecked(c.coche);
        // Qt keeps a child hidden when it is created after its parent was shown.
        b->setVisible(true);
    }
    return colonne;
}

void AfficherPageCouleurs(QWidget* form, QChar lettre)
{
    if (!form) return;
    const QAction* entree = form->findChild<QAction*>(Element(QStringLiteral("MenOpt"), IndexMenuOptionsOrbes));
    // A missing menu entry counts as a hidden one.
    const GestionOptions::PagesCouleurs p =
        GestionOptions::PagesCouleursPourLettre(lettre, entree && entree->isVisible());
    const std::pair<const char*, bool> cadres[] = {{"CadPla", p.CadPla}, {"CadCoPl", p.CadCoPl},
                                                   {"CadZod", p.CadZod}, {"CadDiv", p.CadDiv},
                                                   {"CadAsp", p.CadAsp}, {"CadAspTraits", p.CadAspTraits}};
    for (const auto& [nom, visible] : cadres)
        if (QWidget* w = Controle<QWidget>(form, QString::fromLatin1(nom))) w->setVisible(visible);
}
