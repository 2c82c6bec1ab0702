/*
 * Builds a modal dialog with one label and one text box per row of the model, in one of two modes:
 * aspects or points. Text typed in a box goes straight into the model's row of the same index, so
 * that index ties the labels, the boxes in TxtAsp and modele.lignes together. The OK handler has
 * the model check the texts before it stores them, and Afficher leaves the outcome in the global
 * DialogueAnnule.
 */
#include "predictive/forms/AspFigures.h"

#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "platform/PeintreSurface.h"
#include "predictive/forms/BoutonsDialogue.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using Ressources::Texte;

AspFigures::AspFigures(bool aspects, const std::vector<int16_t>& points, QWidget* parent) : QDialog(parent)
{
    setModal(true);
    modele.Charger(aspects, points);
    setWindowTitle(modele.titre);
    auto* l = new QVBoxLayout(this);
    auto* cadre = new QGroupBox(modele.legendeCadre, this);
    auto* g = new QGridLayout(cadre);
    const int n = int(modele.lignes.size());
    // Aspects: a second column from row 12; points: the second half.
    const int parColonne = aspects ? 12 : std::max(1, (n + 1) / 2);
    // Aspects accept up to two digits, "-" or "-1"; points accept up to three digits, then a
    // separator and up to two decimals, as in 1,25. Both patterns let an empty box through, so the
    // model's check on OK still has to deal with it.
    const QRegularExpression forme(aspects ? QStringLiteral("^(-1|-|\\d{0,2})$")
                                           : QStringLiteral("^\\d{0,3}([.,]\\d{0,2})?$"));
    for (int i = 0; i < n; ++i) {
        auto* libelle = new QLabel(modele.lignes[size_t(i)].libelle, cadre);
        libelle->setObjectName(QStringLiteral("LibAsp(%1)").arg(i));
        if (!aspects) {
            // A point's name in its colour on the chart's background.
            QPalette couleurs = libelle->palette();
            const int16_t point = modele.lignes[size_t(i)].cle;
            couleurs.setColor(QPalette::WindowText, PeintreSurface::Couleur(Voisin::CouleurPoint(point)));
            couleurs.setColor(QPalette::Window, PeintreSurface::Couleur(OptCouleur[241]));
            libelle->setPalette(couleurs);
            libelle->setAutoFillBackground(true);
        }
        auto* boite = new QLineEdit(modele.lignes[size_t(i)].texte, cadre);
        boite->setObjectName(QStringLiteral("TxtAsp(%1)").arg(i));
        boite->installEventFilter(this);
        boite->setValidator(new QRegularExpressionValidator(forme, boite));
        boite->setMaximumWidth(70);
        // The handler keeps the row's index, so modele.lignes must keep its size and order while
        // the window is open.
        connect(boite, &QLineEdit::textChanged, this,
                [this, i](const QString& t) { modele.lignes[size_t(i)].texte = t; });
        // Each block of parColonne rows takes two grid columns, label then box. With 5 points
        // parColonne is 3, so row 3 lands in column 2 of grid row 0, beside row 0.
        const int colonne = 2 * (i / parColonne);
        g->addWidget(libelle, i % parColonne, colonne);
        g->addWidget(boite, i % parColonne, colonne + 1);
        TxtAsp.push_back(boite);
    }
    l->addWidget(cadre);
    DialoguesDates::AjouterBoutonsOkAnnuler(this, l, Texte(1076), Texte(1074), CmdOk, CmdCan,
                                            [this] { CmdOk_Click(); }, 3300);
}

// Entering a box selects its first five characters (once the focus change has ended: the box's
// own selection on a tab comes first).
bool AspFigures::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        if (auto* boite = qobject_cast<QLineEdit*>(o)) {
            QPointer<QLineEdit> p(boite);
            QTimer::singleShot(0, boite, [p] {
                // A shorter text is selected whole: "1,5" gives a length of 3.
                if (p) p->setSelection(0, std::min<int>(5, int(p->text().size())));
            });
        }
    return QDialog::eventFilter(o, e);
}

void AspFigures::CmdOk_Click()
{
    if (const auto refus = modele.Verifier()) {
        // A refusal whose row has no box leaves the focus where it is and only shows its message.
        if (refus->ligne >= 0 && refus->ligne < int(TxtAsp.size())) TxtAsp[size_t(refus->ligne)]->setFocus();
        Messages::Afficher(refus->message, windowTitle());
        return;
    }
    modele.Enregistrer();
    accept();
}

void AspFigures::Afficher(bool aspects, const std::vector<int16_t>& points, QWidget* parent)
{
    AspFigures f(aspects, points, parent);
    // Anything but Accepted counts as cancelled, Escape and the close box included.
    DialogueAnnule = f.exec() != QDialog::Accepted;
}
