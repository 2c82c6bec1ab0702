/*
 * Shows a modal dialog for a cycle search: start date, length, planets, aspects and a box for
 * positions. The model is loaded before the controls are made, and their changes are written back
 * to it as they happen. The planet boxes differ from the others: a click is passed to the model,
 * which decides what is checked, and the boxes are then redrawn from it. OK stores through the
 * model and then calls the options routine, while cancelling is left to the model.
 */
#include "predictive/forms/FrmOptCyc2.h"

#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/MemoMenu.h"
#include "predictive/forms/BoutonsDialogue.h"
#include "predictive/forms/ChampDate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using Ressources::Texte;

namespace {
// The background of the note under the grid.
const QString kFondNote = QStringLiteral("#ffffc0");
}  // namespace

frmOptCyc2::frmOptCyc2(int32_t codeDemarrage, QWidget* parent) : DialogueFermeture(parent)
{
    setModal(true);
    setObjectName(QStringLiteral("frmOptCyc2"));
    modele.Charger(codeDemarrage);
    setWindowTitle(modele.titre);
    auto* l = new QVBoxLayout(this);
    auto* haut = new QGridLayout;
    EtiDat = new QLabel(DialoguesDates::LegendeDateDebut(), this);
    TxtDat = new QLineEdit(modele.date, this);
    TxtDat->setObjectName(QStringLiteral("TxtDat"));
    haut->addWidget(EtiDat, 0, 0);
    haut->addWidget(TxtDat, 0, 1);
    haut->addWidget(new QLabel(Texte(2508), this), 1, 0);
    TxtOrb = new QLineEdit(modele.duree, this);
    TxtOrb->setObjectName(QStringLiteral("TxtOrb"));
    // An empty box or 0 counts as intermediate for the validator, so either can be typed and ends
    // up in modele.duree.
    TxtOrb->setValidator(new QIntValidator(1, 31999, TxtOrb));
    TxtOrb->setSelection(0, 4);
    haut->addWidget(TxtOrb, 1, 1);
    l->addLayout(haut);

    auto* milieu = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(new QLabel(Texte(2509) + SuffixeLibelle, this));
    CadPla = new QGroupBox(this);
    auto* lp = new QVBoxLayout(CadPla);
    for (size_t i = 0; i < modele.codes.size(); ++i) {
        auto* c = new QCheckBox(modele.noms[i], CadPla);
        c->setObjectName(QStringLiteral("ChkPla(%1)").arg(i));
        lp->addWidget(c);
        ChkPla.push_back(c);
        // Connected to clicked, which setChecked does not emit, so redrawing the boxes cannot come
        // back here. A click may also change the legend of the marked aspect, which is why its box
        // is given its text again; the test skips this when the mark points to no box. ChkAsp2 is
        // filled further down, but before any click can happen.
        connect(c, &QCheckBox::clicked, this, [this, i] {
            modele.Cliquer(int(i));
            MontrerPlanetes();
            const int k = modele.marqueSeparation;
            if (k >= 0 && k < int(ChkAsp2.size())) ChkAsp2[size_t(k)]->setText(modele.aspects[size_t(k)].legende);
        });
    }
    gauche->addWidget(CadPla);
    milieu->addLayout(gauche);
    CadAsp = new QGroupBox(Texte(1281) + SuffixeLibelle, this);
    auto* la = new QGridLayout(CadAsp);
    const int parColonne = 12;
    for (size_t k = 0; k < modele.aspects.size(); ++k) {
        const GestionOptions::CaseAspect& a = modele.aspects[k];
        auto* c = new QCheckBox(a.legende, CadAsp);
        c->setObjectName(QStringLiteral("ChkAsp2(%1)").arg(a.index));
        c->setChecked(a.coche);
        QFont f = c->font();
        f.setBold(a.gras);
        c->setFont(f);
        connect(c, &QCheckBox::toggled, this, [this, k](bool b) { modele.aspects[k].coche = b; });
        // Twelve boxes to a column: aspect 14 goes to row 2 of column 1.
        la->addWidget(c, int(k) % parColonne, int(k) / parColonne);
        ChkAsp2.push_back(c);
    }
    milieu->addWidget(CadAsp, 1);
    l->addLayout(milieu);
    ChkPos = new QCheckBox(Texte(4990), this);
    ChkPos->setChecked(modele.positions);
    l->addWidget(ChkPos);
    LibExplain = new QLabel(Texte(2507), this);
    LibExplain->setWordWrap(true);
    LibExplain->setStyleSheet(QStringLiteral("background-color: %1; padding: 4px;").arg(kFondNote));
    l->addWidget(LibExplain);
    // The natal separation's box in the note's colour.
    if (const int k = modele.marqueSeparation; k >= 0 && k < int(ChkAsp2.size())) {
        ChkAsp2[size_t(k)]->setAutoFillBackground(true);
        ChkAsp2[size_t(k)]->setStyleSheet(QStringLiteral("background-color: %1;").arg(kFondNote));
    }

    connect(TxtDat, &QLineEdit::textChanged, this, [this](const QString& t) { modele.date = t; });
    connect(TxtOrb, &QLineEdit::textChanged, this, [this](const QString& t) { modele.duree = t; });
    connect(ChkPos, &QCheckBox::toggled, this, [this](bool b) { modele.positions = b; });
    DialoguesDates::AjouterBoutonsOkAnnuler(this, l, Texte(2079), Texte(1074), CmdOk, CmdCan,
                                            [this] { CmdOk_Click(); });
    // Has to follow the creation of the buttons, since it is given CmdCan.
    DialoguesDates::VerifierEnSortie(TxtDat, CmdCan, [this]() -> std::optional<QString> {
        if (GestionOptions::DateTexteCarte(-1, false, QStringLiteral("."), modele.date).isEmpty())
            return Texte(1548);
        return std::nullopt;
    }, windowTitle());
    DialoguesDates::SuivreDatePalette(TxtDat, 1, 1);
    // The planet boxes were created unchecked; this gives them their first state.
    MontrerPlanetes();
}

// Copies the model's choice to the boxes, so that a box the user has just clicked goes back if the
// model did not keep the click. Each box is blocked only while it is being set, as the blocker
// ends with its turn of the loop.
void frmOptCyc2::MontrerPlanetes()
{
    for (size_t i = 0; i < ChkPla.size(); ++i) {
        const QSignalBlocker bloque(ChkPla[i]);
        ChkPla[i]->setChecked(modele.Coche(int(i)));
    }
}

// A refusal returns before the options call, so the dialog stays open and that call is not made.
// The order is fixed: the model stores first, then the options routine runs, then the dialog
// closes.
void frmOptCyc2::CmdOk_Click()
{
    if (const auto refus = modele.Enregistrer()) {
        QWidget* w = TxtDat;
        // For a refused planet the target is the box the model names by index. An index outside
        // the boxes falls back to their frame, and other refusals go to the date.
        if (refus->champ == QLatin1String("ChkPla")) {
            const int i = modele.AnciennePlanete();
            w = i >= 0 && i < int(ChkPla.size()) ? static_cast<QWidget*>(ChkPla[size_t(i)]) : CadPla;
        }
        Refuser(w, refus->message, refus->titre);
        return;
    }
    OPNEW::LireEcrireOptions(false, true);
    Accepter();
}

void frmOptCyc2::Annuler() { modele.Annuler(); }

// Blocks until the dialog is closed and returns true only if it was accepted. The dialog has no
// parent and lives on the stack, so its model ends with this call.
bool frmOptCyc2::Afficher(int32_t codeDemarrage)
{
    frmOptCyc2 f(codeDemarrage);
    return f.exec() == QDialog::Accepted;
}
