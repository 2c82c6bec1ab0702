/*
 * Keeps one reusable text window and moves it beside the main window each time a text is shown.
 * Afficher creates it through Instance when needed, fills it, converts the main window's height to
 * twips for the placement rule and converts the result back to pixels.
 */
#include "windows/FrmNewPopUp.h"

#include "core/forms/ZoneMdi.h"
#include "drawing/DescriptionsCarte.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The pointer clears itself when the window is destroyed, for example along with its parent, and
// Instance then makes a new one.
QPointer<FrmNewPopUp> s_fenetre;

// A twip is 1/1440 inch: at 96 dpi, 9000 twips make 600 pixels. Adding 0.5 rounds positive values
// to the nearest pixel.
int Pixels(double twips)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const double dpi = ecran ? ecran->logicalDotsPerInch() : 96.0;
    return int(twips * dpi / 1440.0 + 0.5);
}

double Twips(int pixels)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const double dpi = ecran ? ecran->logicalDotsPerInch() : 96.0;
    return pixels * 1440.0 / dpi;
}

}  // namespace

FrmNewPopUp::FrmNewPopUp(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmNewPopUp"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    f.setBold(false);
    Text1->setFont(f);
    l->addWidget(Text1);
    CmdOK = new QPushButton(QStringLiteral("OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setVisible(false);
    l->addWidget(CmdOK);
}

FrmNewPopUp* FrmNewPopUp::Instance()
{
    if (!s_fenetre) s_fenetre = new FrmNewPopUp(ZoneMdiPrincipale ? ZoneMdiPrincipale->window() : nullptr);
    return s_fenetre;
}

bool FrmNewPopUp::EstOuverte() { return s_fenetre && s_fenetre->isVisible(); }

void FrmNewPopUp::Afficher(const QString& texte)
{
    if (texte.isEmpty()) {
        // Only an existing window is closed; an empty text never creates one.
        if (s_fenetre) s_fenetre->close();
        return;
    }
    FrmNewPopUp* f = Instance();
    f->CmdOK->setVisible(false);
    f->Text1->setPlainText(texte);
    const QWidget* principale = ZoneMdiPrincipale ? ZoneMdiPrincipale->window() : nullptr;
    // Without a main window the placement is worked out from 9000 twips, and the origin below is
    // the screen's (0, 0).
    const double hauteur = principale ? Twips(principale->height()) : 9000.0;
    // The palette picture is the main window's left strip; without it the window starts at its frame.
    const Visual::GeometrieInfoContextuelle g =
        Visual::PlacementInfoContextuelle(hauteur, 0, LargeurCadreFenetre, HauteurCadreFenetre);
    const QPoint origine = principale ? principale->mapToGlobal(QPoint(0, 0)) : QPoint();
    // The width follows the placement as it is, while the height is held to at least 40 pixels.
    f->setGeometry(origine.x() + Pixels(g.gauche), origine.y() + Pixels(g.haut), Pixels(g.largeur),
                   std::max(Pixels(g.hauteur), 40));
    f->show();
}
