/*
 * Edits the twelve bounds of the unequal zodiac kept in OptZod. The boxes are the working state:
 * the constructor and the menu only fill them through Afficher, and OptZod changes only when
 * accept has read all twelve without a refusal. Both ways out set DialogueAnnule for the caller.
 */
#include "dialoguesoptions/forms/FrmZodInegal.h"

#include "charts/forms/AideBouton.h"
#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "dialoguesoptions/ZodiaqueInegal.h"
#include "options/Options.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using Ressources::Texte;

FrmZodInegal::FrmZodInegal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmZodInegal"));
    setWindowTitle(Texte(2250));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Kept for the last menu entry, which brings back the values the dialog opened with after a
    // division has been tried.
    m_copie = OptZod;
    auto* l = new QVBoxLayout(this);
    auto* barre = new QMenuBar(this);
    QMenu* menu = barre->addMenu(Texte(2253));
    menu->setObjectName(QStringLiteral("menIni"));
    // Entries 0 to 5 load a ready-made division and entry 6 the opening values. They change the
    // boxes alone, so Cancel still undoes them.
    for (int k = 0; k < 7; ++k) {
        men1[size_t(k)] = menu->addAction(ZodiaqueInegal::LegendeMenu(k));
        men1[size_t(k)]->setObjectName(QStringLiteral("men1(%1)").arg(k));
        connect(men1[size_t(k)], &QAction::triggered, this,
                [this, k] { Afficher(k < 6 ? ZodiaqueInegal::Division(k) : m_copie); });
    }
    l->setMenuBar(barre);
    auto* cadre = new QGroupBox(Texte(2251), this);
    cadre->setObjectName(QStringLiteral("CadZod"));
    auto* g = new QGridLayout(cadre);
    for (size_t i = 0; i < 12; ++i) {
        Text1[i] = new QLineEdit(cadre);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->setMaximumWidth(90);
        auto* nom = new QLabel(QLatin1String(ZodiaqueInegal::Noms()[i]), cadre);
        nom->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        if (i % 2 == 0) {
            QFont f = nom->font();
            f.setBold(true);
            nom->setFont(f);
        }
        g->addWidget(Text1[i], int(i), 0);
        g->addWidget(nom, int(i), 1);
    }
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(cadre);
    auto* explication = new QLabel(Texte(2252), this);
    explication->setObjectName(QStringLiteral("LibExplain"));
    explication->setWordWrap(true);
    explication->setFrameShape(QFrame::Box);
    explication->setStyleSheet(QStringLiteral("background-color:#ffffc0"));
    milieu->addWidget(explication, 1);
    l->addLayout(milieu);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    CmdOk = new QPushButton(Texte(2079), this);
    CmdCan = new QPushButton(Texte(1074), this);
    CmdAid = new QPushButton(Texte(1201), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    CmdAid->setObjectName(QStringLiteral("CmdAid"));
    for (QPushButton* b : {CmdOk, CmdCan, CmdAid}) {
        // Without this, a button with the focus would take Enter for itself; now Enter goes to
        // CmdOk, the default button.
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    CmdOk->setDefault(true);
    l->addLayout(boutons);
    connect(CmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
    // Help: the topic of the techniques dialog that opens this one, the other help format with
    // the right button.
    BrancherBoutonAide(CmdAid, 264);
    // Must follow the loop that creates the twelve boxes, as Afficher writes to each of them.
    Afficher(m_copie);
}

// Takes the 13 values of the option and shows 12 texts; the conversion is left to ZodiaqueInegal,
// whose Lire does the reverse in accept.
void FrmZodInegal::Afficher(const std::array<float, 13>& bornes)
{
    const auto textes = ZodiaqueInegal::Textes(bornes);
    for (size_t i = 0; i < 12; ++i) Text1[i]->setText(textes[i]);
}

// The twelve texts are read and judged together. On a refusal OptZod keeps its old values, the
// dialog stays open and the focus goes to the box at fault, whose index is the constellation's
// number from 0.
void FrmZodInegal::accept()
{
    std::array<QString, 12> textes;
    for (size_t i = 0; i < 12; ++i) textes[i] = Text1[i]->text();
    const ZodiaqueInegal::Lecture lecture = ZodiaqueInegal::Lire(textes);
    if (lecture.refus) {
        Messages::Afficher(ZodiaqueInegal::Message(lecture), windowTitle());
        Text1[size_t(lecture.constellation)]->setFocus();
        return;
    }
    // All the bounds are replaced at once, so the option never holds a mix of old and new ones.
    OptZod = lecture.bornes;
    DialogueAnnule = false;
    QDialog::accept();
}

// Cancel, Escape and the close box all come through here, since QDialog turns the last two into a
// reject.
void FrmZodInegal::reject()
{
    DialogueAnnule = true;
    QDialog::reject();
}
