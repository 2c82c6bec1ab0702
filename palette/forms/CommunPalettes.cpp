/*
 * Holds the behaviour that both palette windows share, working on whatever controls the caller
 * passes. The display functions copy the global Palette model into labels and fields, while the
 * input functions turn a key or a press into a command or a menu and tell the caller, by their
 * result, whether the event was used. The caller refreshes its own window afterwards.
 */
#include "palette/forms/CommunPalettes.h"

#include <QGroupBox>
#include <QFontMetrics>

#include <QVariant>

#include "core/MenusContextuels.h"
#include "palette/Animation.h"
#include "palette/Disponibilite.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"
#include "shell/Clavier.h"
#include "windows/FenetresCarte.h"
#include "windows/SourisCarte.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <vector>

namespace CommunPalettes {

void ActiverBoutons(std::span<QPushButton* const> boutons, std::span<const int16_t> commandes)
{
    const std::vector<bool> etats =
        GestionRevaru::EtatsBoutonsPalette(std::vector<int16_t>(commandes.begin(), commandes.end()));
    // Buttons and commands are matched by index, and the shorter list ends the loop.
    for (size_t b = 0; b < boutons.size() && b < etats.size(); ++b) boutons[b]->setEnabled(etats[b]);
}

void AfficherLignes(std::span<QLabel* const> libDat, std::span<QLabel* const> libNSEW, const ControlesAvance& avance)
{
    for (size_t i = 0; i < libDat.size(); ++i) {
        libDat[i]->setText(Palette.LibDat[i]);
        // A field not selected keeps the colour its page style gave it (property "fond", 0xBBGGRR).
        const QVariant fond = libDat[i]->property("fond");
        // The low byte is red: 0xFFBE78 gives rgb(120,190,255). Without the property c is -1 and
        // the style sheet is empty.
        const int32_t c = fond.isValid() ? fond.toInt() : -1;
        libDat[i]->setStyleSheet(int(i) == ChampPalette ? QStringLiteral("background:black;color:white;")
                                 : c >= 0               ? QStringLiteral("background-color: rgb(%1,%2,%3);")
                                                .arg(c & 0xFF)
                                                .arg((c >> 8) & 0xFF)
                                                .arg((c >> 16) & 0xFF)
                                          : QString());
    }
    for (size_t i = 0; i < libNSEW.size(); ++i) libNSEW[i]->setText(Palette.LibNSEW[i]);
    // QLineEdit::setText moves the cursor to the end, so the text is set only when it differs;
    // otherwise each refresh would disturb typing.
    if (avance.texte->text() != Palette.TxtAvceTps) avance.texte->setText(Palette.TxtAvceTps);
    avance.texte->setEnabled(Palette.TxtAvceTpsActif);
    avance.libelle->setText(Palette.LabAvceTps);
    avance.coche->setVisible(Palette.ChkAvceTpsVisible);
    avance.coche->setChecked(Palette.ChkAvceTpsCoche);
}

void ChoisirChamp(QWidget* palette, int16_t index)
{
    GestionRevaru::SelectionnerChampPalette(index);
    palette->setProperty("HelpContextID", int(CommandeAide));
}

void AfficherIndicateur(QLabel* indicateur, const QString& texte)
{
    indicateur->setText(texte);
    indicateur->setToolTip(texte);
}

bool PasserTouche(QKeyEvent* e)
{
    // Escape is taken only while the time-advance box is ticked; at other times it goes to the key
    // handler below like any key.
    if (e->key() == Qt::Key_Escape && Palette.ChkAvceTpsCoche) {
        HOR::ArreterAnimation();
        GestionRevaru::CocherAvanceTemps(false);
        if (QTimer* t = GestionCarte::MinuterieFenetres()) t->setInterval(1000);
        return true;
    }
    AS::PasserToucheFenetre(e->key(), e->modifiers(), e->text());
    // False although the key was passed on, so the caller still gives it to its base class.
    return false;
}

ResultatBouton AppuyerBouton(int16_t commande, const QMouseEvent* souris)
{
    const bool droit = souris->button() == Qt::RightButton;
    if (droit && GestionRevaru::ActionDuClicDroit(commande) == GestionRevaru::ActionClicDroit::MenuFond) {
        if (Visual::RemplirMenuFond(Visual::ContexteCourant()) && ServicesMenus.Afficher)
            ServicesMenus.Afficher(MenuContextuel::Fond);
        // The press counts as used even when no menu was shown, so the button's command does not
        // run.
        return ResultatBouton::Menu;
    }
    const bool shift = souris->modifiers() & Qt::ShiftModifier;
    return GestionRevaru::AppuyerCommandePalette(commande, droit, shift) ? ResultatBouton::Commande
                                                                         : ResultatBouton::Ignore;
}

void AjusterTitreCadre(QGroupBox* cadre)
{
    if (!cadre || !cadre->parentWidget()) return;
    // The full title is kept once, because setTitle below may store a shortened one and a later
    // call would then fit the cut text.
    if (!cadre->property("titre").isValid()) cadre->setProperty("titre", cadre->title());
    const QString titre = cadre->property("titre").toString();
    // The controls first take their font as their own, so that a smaller title leaves them alone.
    for (QWidget* w : cadre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Setting each attribute to its own value marks it as explicitly set, so the control no
        // longer inherits it from the frame.
        QFont e = w->font();
        e.setFamily(e.family());
        e.setPointSizeF(e.pointSizeF());
        e.setStretch(e.stretch());
        e.setWeight(e.weight());
        e.setItalic(e.italic());
        w->setFont(e);
    }
    constexpr double kTailleMin = 8.0;
    const QFont page = cadre->parentWidget()->font();
    const int place = cadre->width() - 16;
    const auto tient = [&](const QFont& p) { return QFontMetrics(p).horizontalAdvance(titre) <= place; };
    QFont f = page;
    if (!tient(f)) f.setStretch(QFont::Condensed);
    while (!tient(f) && f.pointSizeF() - 0.5 >= kTailleMin) f.setPointSizeF(f.pointSizeF() - 0.5);
    // When even the smallest size is too wide, the page's font comes back and the title is cut in
    // that size.
    if (!tient(f)) f = page;
    cadre->setTitle(tient(f) ? titre : QFontMetrics(f).elidedText(titre, Qt::ElideRight, place));
    cadre->setToolTip(tient(f) ? QString() : titre);
    cadre->setFont(f);
}

} // namespace CommunPalettes
