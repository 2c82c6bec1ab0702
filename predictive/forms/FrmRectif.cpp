/*
 * Collects the planet, the aspects and the event dates for a rectification by transits, with the
 * model as the only holder of the values. The constructor fills the controls from the model, and
 * each change is written straight back to it. Dates are checked when their box is left and the
 * whole model again on OK, where a refusal is traced back to a control. The close box takes the
 * same path as OK, while cancelling is passed on to the model.
 */
#include "predictive/forms/FrmRectif.h"

#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "predictive/forms/ChampDate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Ressources::Texte;

FrmRectif::FrmRectif(std::function<void()> aide, QWidget* parent) : DialogueFermeture(parent)
{
    setModal(true);
    setObjectName(QStringLiteral("FrmRectif"));
    modele.Charger();
    setWindowTitle(modele.titre);
    auto* l = new QHBoxLayout(this);

    auto* CadPla = new QGroupBox(Texte(1630) + SuffixeLibelle, this);
    auto* lp = new QVBoxLayout(CadPla);
    auto* planetes = new QButtonGroup(this);
    for (int r = 0; r < int(modele.planetes.size()); ++r) {
        auto* b = new QRadioButton(modele.planetes[size_t(r)].nom, CadPla);
        b->setObjectName(QStringLiteral("ChxPla(%1)").arg(r));
        b->setChecked(r == modele.choisie);
        // The button's id is its index in modele.planetes, so idClicked can be stored in choisie
        // unchanged. If choisie matches no index, no button starts checked.
        planetes->addButton(b, r);
        lp->addWidget(b);
        ChxPla.push_back(b);
    }
    lp->addStretch();
    connect(planetes, &QButtonGroup::idClicked, this, [this](int r) { modele.choisie = r; });
    l->addWidget(CadPla);

    auto* CadAsp = new QGroupBox(Texte(1281) + SuffixeLibelle, this);
    auto* la = new QVBoxLayout(CadAsp);
    for (int a = 0; a < int(modele.aspects.size()); ++a) {
        auto* c = new QCheckBox(modele.aspects[size_t(a)].libelle, CadAsp);
        c->setObjectName(QStringLiteral("ChkAsp(%1)").arg(a));
        c->setChecked(modele.aspects[size_t(a)].coche);
        connect(c, &QCheckBox::toggled, this, [this, a](bool b) { modele.aspects[size_t(a)].coche = b; });
        la->addWidget(c);
        ChkAsp.push_back(c);
    }
    la->addStretch();
    l->addWidget(CadAsp);

    auto* CadDat = new QGroupBox(Texte(4917) + SuffixeLibelle, this);
    auto* ld = new QVBoxLayout(CadDat);
    LibDat = new QLabel(modele.legendeDates, CadDat);
    ld->addWidget(LibDat);
    for (int k = 0; k < RectificationTransits::kNombreDates; ++k) {
        auto* t = new QLineEdit(modele.dates[size_t(k)], CadDat);
        t->setObjectName(QStringLiteral("TxtDat(%1)").arg(k));
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        // Connected after the box has its initial text, so loading does not write back to the
        // model. k is captured by value to tie each box to its own date.
        connect(t, &QLineEdit::textChanged, this, [this, k](const QString& s) { modele.dates[size_t(k)] = s; });
        ld->addWidget(t);
        TxtDat[size_t(k)] = t;
    }
    ld->addStretch();
    l->addWidget(CadDat);

    // Help at the top, Cancel below it, OK below Cancel.
    auto* lb = new QVBoxLayout;
    CmdOP[2] = new QPushButton(Texte(1201), this);
    CmdOP[1] = new QPushButton(Texte(1074), this);
    CmdOP[0] = new QPushButton(Texte(1076), this);
    for (QPushButton* b : {CmdOP[2], CmdOP[1], CmdOP[0]}) lb->addWidget(b);
    lb->addStretch();
    l->addLayout(lb);
    CmdOP[0]->setDefault(true);
    // aide is tested here and again below before it is moved away; after the move it could no
    // longer be relied on. An empty function is not connected, as calling it would throw.
    CmdOP[2]->setEnabled(bool(aide));
    connect(CmdOP[0], &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);
    if (aide) connect(CmdOP[2], &QPushButton::clicked, this, std::move(aide));

    // A separate loop, run once the buttons exist, because each check is given the Cancel button.
    // The first date is required, the others may be blank: an empty box 0 is refused, an empty box
    // 3 passes, and any text in box 3 must read as a date.
    for (int k = 0; k < RectificationTransits::kNombreDates; ++k) {
        QLineEdit* boite = TxtDat[size_t(k)];
        DialoguesDates::VerifierEnSortie(boite, CmdOP[1], [boite, k]() -> std::optional<QString> {
            if ((k == 0 || !boite->text().trimmed().isEmpty())
                && !RectificationTransits::Modele::LireDate(boite->text()))
                return Texte(1548);
            return std::nullopt;
        }, windowTitle());
    }
}

void FrmRectif::CmdOk_Click()
{
    if (const auto refus = modele.Enregistrer()) {
        // "ChxPla" stands for the whole group, while the buttons are named "ChxPla(0)" and so on,
        // so the first button is taken, or OK if there are no planets. Another name, such as
        // "TxtDat(2)", is looked up among the line edits.
        QWidget* w = refus->champ == QLatin1String("ChxPla")
                         ? (ChxPla.empty() ? static_cast<QWidget*>(CmdOP[0]) : ChxPla.front())
                         : findChild<QLineEdit*>(refus->champ);
        Refuser(w, refus->message, windowTitle());
        return;
    }
    Accepter();
}

void FrmRectif::Annuler() { modele.Annuler(); }

void FrmRectif::closeEvent(QCloseEvent* e)
{
    // The close box is OK: a refusal keeps the window open.
    e->ignore();
    // The event has been ignored, so the window goes only if CmdOk_Click() accepts. The visibility
    // test stops a close event that arrives once the window is hidden from storing the settings
    // again.
    if (isVisible()) CmdOk_Click();
}

bool FrmRectif::Afficher(std::function<void()> aide)
{
    FrmRectif f(std::move(aide));
    return f.exec() == QDialog::Accepted;
}
