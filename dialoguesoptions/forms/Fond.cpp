/*
 * Builds a modal chooser of background pictures and hands back the path of the one clicked, if
 * there is one. The constructor creates the fixed controls and lists the symbols folder once, then
 * ChoisirSerie fills the picture buttons for one series and runs again when a series button is
 * clicked. OK, Cancel, the close box and the picture buttons end in Fermer, which acts a single
 * time and closes the dialog. A picture button sets m_choix before it calls Fermer, and Choisir
 * reads it once exec returns.
 */
#include "dialoguesoptions/forms/Fond.h"

#include "charts/forms/AideBouton.h"
#include "core/Ressources.h"
#include "dialoguesoptions/FondCarte.h"
#include "drawing/GestionCouleurs.h"
#include "options/AideDialogues.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using Ressources::Texte;

Fond::Fond(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Fond"));
    setModal(true);
    setWindowTitle(Texte(4951));
    // The previous value is kept and put back at the end of the constructor instead of a plain
    // false, so a chooser built while another dialog is loading leaves that dialog's flag raised.
    const bool chargement = DialogueEnChargement;
    DialogueEnChargement = true;
    QString clef;
    int32_t texteSchema = 2103;
    GestionCouleurs::GetSchemaCouleurs(0, clef, texteSchema);
    const QString schema = Texte(texteSchema);

    auto* l = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    auto* textes = new QVBoxLayout;
    TxtTxt = new QLabel(Ressources::TexteParametres(4948, {QStringLiteral("|1"), schema}), this);
    TxtTxt->setObjectName(QStringLiteral("TxtTxt"));
    TxtTxt2 = new QLabel(Texte(4950), this);
    TxtTxt2->setObjectName(QStringLiteral("TxtTxt2"));
    TxtTxt2->setWordWrap(true);
    for (QLabel* t : {TxtTxt, TxtTxt2}) {
        t->setStyleSheet(QStringLiteral("background-color: #FFFFE0; color: #000080;"));
        textes->addWidget(t);
    }
    ChkFondNoir = new QCheckBox(Ressources::TexteParametres(4949, {QStringLiteral("|1"), schema}), this);
    ChkFondNoir->setObjectName(QStringLiteral("ChkFondNoir"));
    textes->addWidget(ChkFondNoir);
    haut->addLayout(textes, 1);
    auto* boutons = new QVBoxLayout;
    const int32_t legendes[3] = {1076, 1074, 1201};
    for (size_t i = 0; i < 3; ++i) {
        CmdOP[i] = new QPushButton(Texte(legendes[i]), this);
        CmdOP[i]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        boutons->addWidget(CmdOP[i]);
    }
    haut->addLayout(boutons);
    l->addLayout(haut);

    auto* series = new QHBoxLayout;
    for (int s = 0; s < 2; ++s) {
        ChxSerie[size_t(s)] = new QRadioButton(Texte(s == 0 ? 4952 : 4953), this);
        ChxSerie[size_t(s)]->setObjectName(QStringLiteral("ChxSerie(%1)").arg(s));
        series->addWidget(ChxSerie[size_t(s)]);
        connect(ChxSerie[size_t(s)], &QRadioButton::clicked, this, [this, s] { ChoisirSerie(s); });
    }
    l->addLayout(series);
    auto* zone = m_zone = new QScrollArea(this);
    auto* liste = new QWidget(zone);
    m_liste = new QVBoxLayout(liste);
    // The stretch stays last: ChoisirSerie inserts button i at position i, in front of it, so a
    // short series is packed at the top.
    m_liste->addStretch();
    zone->setWidget(liste);
    zone->setWidgetResizable(true);
    l->addWidget(zone, 1);

    connect(CmdOP[0], &QPushButton::clicked, this, [this] { Fermer(false); });
    // reject is virtual, so this connection, like the Escape key, reaches Fond::reject and from
    // there Fermer(true).
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);
    // Help: the command being run, the other help format with the right button (F1 finds the
    // dialog's own topic).
    BrancherBoutonAide(CmdOP[2], 0);
    setProperty("HelpContextID", 1111);

    m_images = FondCarte::ListerImages(FondCarte::DossierSymboles());
    // A stored value other than 1 opens series 0. setChecked does not emit clicked, so
    // ChoisirSerie has to be called by hand afterwards.
    const int serie = OptInt[230] == 1 ? 1 : 0;
    ChxSerie[size_t(serie)]->setChecked(true);
    ChoisirSerie(serie);
    DialogueEnChargement = chargement;
}

// Buttons are created on demand and reused from one series to the next. With 5 buttons in place
// and 3 pictures in the new series, buttons 0 to 2 are refilled, i ends at 3, and buttons 3 and 4
// are hidden. The series number is stored at once, and Fermer does not put the old one back on
// Cancel.
void Fond::ChoisirSerie(int serie)
{
    OptInt[230] = int16_t(serie == 1 ? 1 : 0);
    TxtTxt2->setVisible(serie == 1);
    ChkFondNoir->setVisible(serie == 1);
    size_t i = 0;
    for (const QString& chemin : m_images) {
        if (FondCarte::Serie(chemin) != serie) continue;
        if (i >= ChxFond.size()) {
            auto* b = new QToolButton(m_liste->parentWidget());
            b->setObjectName(QStringLiteral("ChxFond(%1)").arg(i));
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setIconSize(QSize(720, 25));
            m_liste->insertWidget(int(i), b);
            // The path is read from the property at the time of the click, not captured, because
            // the same button holds another picture after a change of series.
            connect(b, &QToolButton::clicked, this, [this, b] {
                m_choix = b->property("Chemin").toString();
                Fermer(false);
            });
            ChxFond.push_back(b);
        }
        QToolButton* b = ChxFond[i];
        // The button shows a band of the picture across its whole width.
        const QPixmap image = QPixmap(chemin).scaled(b->iconSize(), Qt::KeepAspectRatioByExpanding,
                                                     Qt::SmoothTransformation);
        // The scaled picture covers at least 720 by 25, and its centre is cut out. A 1440 by 900
        // picture becomes 720 by 450, and the band starts at x = 0 and y = 212.
        b->setIcon(QIcon(image.copy(QRect(QPoint((image.width() - b->iconSize().width()) / 2,
                                                 (image.height() - b->iconSize().height()) / 2),
                                          b->iconSize()))));
        b->setProperty("Chemin", chemin);
        b->setText(FondCarte::Legende(chemin));
        b->setVisible(true);
        ++i;
    }
    for (; i < ChxFond.size(); ++i) ChxFond[i]->setVisible(false);
    // The window grows with the series' pictures, within the screen: the pictures scroll only
    // when they are more than half a screen high.
    const QSize voulu = m_liste->parentWidget()->sizeHint();
    const QRect ecran = screen()->availableGeometry();
    const int bord = 2 * m_zone->frameWidth();
    // The width of the vertical scroll bar is counted in advance, so its appearance does not hide
    // part of the pictures. With 1040 pixels of available height, a list 600 high is held to 520
    // and scrolls.
    m_zone->setMinimumSize(std::min(voulu.width() + bord + m_zone->verticalScrollBar()->sizeHint().width(),
                                    ecran.width() - 100),
                           std::min(voulu.height() + bord, ecran.height() / 2));
    adjustSize();
}

// m_ferme is not set back, so the first call settles the outcome and one object serves for one
// showing.
void Fond::Fermer(bool annule)
{
    if (m_ferme) return;
    m_ferme = true;
    m_images.clear();
    if (!annule && ChkFondNoir->isChecked()) GestionCouleurs::ChargerSchemaCouleurs(QStringLiteral("ARCENCIEL"));
    // The base class methods are named in full: a plain reject() would come back through
    // Fond::reject, find m_ferme set and return with the dialog still open.
    if (annule) {
        m_choix.reset();
        QDialog::reject();
    } else {
        QDialog::accept();
    }
}

void Fond::reject() { Fermer(true); }

// The base closeEvent is not called, because it would go through reject() and turn the close box
// into a Cancel.
void Fond::closeEvent(QCloseEvent* e)
{
    Fermer(false);
    e->accept();
}

// The result of exec is ignored: m_choix alone tells the outcome, and it is empty both after
// Cancel and after OK without a picture. The path is copied out before f is destroyed.
std::optional<QString> Fond::Choisir(QWidget* parent)
{
    Fond f(parent);
    f.exec();
    return f.Choix();
}
