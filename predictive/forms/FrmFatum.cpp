/*
 * Builds a modal dialog with three coefficient boxes under a formula label, and a check box that
 * disables them all. A private row widget finds the numbers in the label's text, centres a box
 * under each and repeats this at every resize. Edits go straight to the model, and the check box
 * also runs Activer so that the controls follow it. OK asks the model to store and stays open on
 * the box it refuses.
 */
#include "predictive/forms/FrmFatum.h"

#include "core/Messages.h"
#include "core/forms/FontesApplication.h"
#include "core/Ressources.h"
#include "predictive/forms/BoutonsDialogue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

using Ressources::Texte;

namespace {

// The formula's label over its three boxes, each box under the number of the formula it replaces
// (the numbers of the label in their order); a label without three numbers spreads them evenly.
class RangeeFormule : public QWidget {
public:
    RangeeFormule(QLabel* formule, const std::array<QLineEdit*, 3>& boites, QWidget* parent)
        : QWidget(parent), m_formule(formule), m_boites(boites)
    {
        // The row becomes the parent of the label and the boxes, so the positions set in
        // resizeEvent count from the row's own top left corner.
        m_formule->setParent(this);
        for (QLineEdit* b : m_boites) b->setParent(this);
    }
    QSize sizeHint() const override
    {
        const QSize formule = m_formule->sizeHint();
        const auto centres = Centres(formule.width());
        int droite = formule.width();
        const int l = LargeurBoite(centres);
        // A box may reach past the end of the label. With a label 200 wide, a last centre at 190
        // and boxes 60 wide, the row asks for 190 + 30 = 220.
        for (size_t i = 0; i < m_boites.size(); ++i) droite = std::max(droite, centres[i] + l / 2);
        return {droite, formule.height() + kEcart + m_boites[0]->sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const int hauteur = m_formule->sizeHint().height();
        m_formule->setGeometry(0, 0, width(), hauteur);
        // The centres come from the label's natural width, as in sizeHint, and not from the
        // stretched width it has just been given, so extra room does not move the boxes.
        const auto centres = Centres(m_formule->sizeHint().width());
        const int l = LargeurBoite(centres);
        for (size_t i = 0; i < m_boites.size(); ++i) {
            // Keeps the box inside the row: a centre at 20 with a box 60 wide gives -10, which
            // becomes 0. The inner max keeps the upper bound from going below 0 in a row narrower
            // than a box, since std::clamp needs ordered bounds.
            const int x = std::clamp(centres[i] - l / 2, 0, std::max(0, width() - l));
            m_boites[i]->setGeometry(x, hauteur + kEcart, l, m_boites[i]->sizeHint().height());
        }
    }

private:
    static constexpr int kEcart = 4;
    // Wide enough for a coefficient, narrow enough that two boxes under close numbers do not meet.
    int LargeurBoite(const std::array<int, 3>& centres) const
    {
        const QFontMetrics fm = m_boites[0]->fontMetrics();
        int l = fm.horizontalAdvance(QStringLiteral("000000.000")) + 12;
        // Centres at 50, 110 and 200 leave gaps of 60 and 90, so the width is cut to 56 at most.
        for (size_t i = 1; i < centres.size(); ++i) l = std::min(l, centres[i] - centres[i - 1] - kEcart);
        // The floor is applied last and wins over the gaps, however close the numbers are.
        return std::max(l, fm.horizontalAdvance(QStringLiteral("00.00")) + 12);
    }
    // The middle of each number of the label, in pixels from its left.
    std::array<int, 3> Centres(int largeur) const
    {
        const QString t = m_formule->text();
        const QFontMetrics fm = m_formule->fontMetrics();
        std::array<int, 3> c{};
        size_t n = 0;
        // A decimal such as 0,5 counts as one number, and a sign before it is not part of the
        // match.
        static const QRegularExpression nombre(QStringLiteral("\\d+(?:[.,]\\d+)?"));
        auto it = nombre.globalMatch(t);
        while (it.hasNext() && n < c.size()) {
            const QRegularExpressionMatch m = it.next();
            // Text 40 pixels wide before a number 30 pixels wide puts its centre at 55.
            c[n++] = fm.horizontalAdvance(t.left(m.capturedStart())) + fm.horizontalAdvance(m.captured()) / 2;
        }
        // With fewer than three matches the centres already found are overwritten too: a width of
        // 300 gives 50, 150 and 250.
        if (n < c.size())
            for (size_t i = 0; i < c.size(); ++i) c[i] = int((2 * i + 1) * size_t(largeur) / (2 * c.size()));
        return c;
    }
    QLabel* m_formule;
    std::array<QLineEdit*, 3> m_boites;
};

}  // namespace

FrmFatum::FrmFatum(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    setWindowTitle(Texte(2181));
    modele.Charger();
    auto* l = new QVBoxLayout(this);
    Lib1 = new QLabel(Texte(2183), this);
    Lib1->setObjectName(QStringLiteral("Lib1"));
    const QRegularExpression forme(QStringLiteral("^-?\\d{0,6}([.,]\\d{0,6})?$"));
    for (size_t i = 0; i < Text1.size(); ++i) {
        Text1[i] = new QLineEdit(modele.coefficients[i], this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->setValidator(new QRegularExpressionValidator(forme, Text1[i]));
        connect(Text1[i], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { modele.coefficients[i] = t; });
    }
    l->addWidget(new RangeeFormule(Lib1, Text1, this));
    ChkFatum = new QCheckBox(Texte(4918), this);
    ChkFatum->setObjectName(QStringLiteral("ChkFatum"));
    ChkFatum->setChecked(modele.avanceFixe);
    connect(ChkFatum, &QCheckBox::toggled, this, [this](bool b) {
        modele.avanceFixe = b;
        Activer();
    });
    l->addWidget(ChkFatum);
    DialoguesDates::AjouterBoutonsOkAnnuler(this, l, Texte(2079), Texte(1074), CmdOk, CmdCan,
                                            [this] { CmdOk_Click(); });
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    // The screen-font percentage of the user's settings.
    GestionFontes::AppliquerTailleEcran(this);
    // The box was checked before its handler was connected, so the opening state has to be applied
    // here.
    Activer();
}

// The formula's boxes apply only without the fixed advance.
void FrmFatum::Activer()
{
    Lib1->setEnabled(!modele.avanceFixe);
    for (QLineEdit* e : Text1) e->setEnabled(!modele.avanceFixe);
}

void FrmFatum::CmdOk_Click()
{
    if (const auto refus = modele.Enregistrer()) {
        QLineEdit* boite = Text1[size_t(refus->boite)];
        // With the fixed advance checked the boxes are disabled, and a disabled widget cannot take
        // the focus.
        boite->setEnabled(true);
        boite->setFocus();
        Messages::Afficher(refus->message, windowTitle());
        return;
    }
    accept();
}

void FrmFatum::Afficher(QWidget* parent)
{
    FrmFatum f(parent);
    // The result of exec() is dropped and DialogueAnnule is not set here.
    f.exec();
}
