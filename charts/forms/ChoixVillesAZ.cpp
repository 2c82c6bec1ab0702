/*
 * Builds the letter chooser from one grid formula: PlaceBouton places the buttons in twips, and
 * the frame and form heights follow from the place of the last letter. The constructor converts
 * these to pixels for the screen's resolution. A click stores its answer in reponse and closes the
 * dialog, and Choisir hands that answer back.
 */
#include "charts/forms/ChoixVillesAZ.h"

#include "charts/DispositionSaisie.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr int kLargeur = 200, kHauteurRangee = 500, kGauche = 120, kHaut = 300;
}

QRect ChoixVillesAZ::PlaceBouton(int i)
{
    // Letter 7 ("H") falls in row 1, column 2: left 120 + 2 * 200 = 520, top 300 + 500 = 800. The
    // height of 400 leaves a gap of 100 between rows.
    const int rangee = i / 5;
    return QRect(kGauche + (i % 5) * kLargeur, kHaut + rangee * kHauteurRangee, kLargeur, kHauteurRangee - 100);
}

// "Z" is index 25, alone in row 5 with top 2800, so the frame is 3300 high and the form 4000.
int ChoixVillesAZ::HauteurCadre() { return PlaceBouton(25).top() + kHauteurRangee; }
int ChoixVillesAZ::HauteurForme() { return PlaceBouton(25).top() + 1200; }

ChoixVillesAZ::ChoixVillesAZ(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChoixVillesAZ"));
    setWindowTitle(Ressources::Texte(4841));
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    auto px = [dpi](int t) { return DispositionSaisie::Pixels(t, dpi); };
    auto* cadre = new QGroupBox(
        Ressources::Texte(4842) + (LangueCourante == 2 ? QStringLiteral(":") : QStringLiteral(" :")), this);
    cadre->setGeometry(px(60), px(60), px(kGauche * 2 + 5 * kLargeur), px(HauteurCadre()));
    for (int i = 0; i < 26; ++i) {
        const QString lettre(QChar(u'A' + i));
        Lettres[size_t(i)] = new QPushButton(lettre, cadre);
        const QRect r = PlaceBouton(i);
        Lettres[size_t(i)]->setGeometry(px(r.left()), px(r.top()), px(r.width()), px(r.height()));
        // The letter is captured by value, because the click comes long after this turn of the
        // loop has ended.
        connect(Lettres[size_t(i)], &QPushButton::clicked, this, [this, lettre] {
            reponse = lettre;
            accept();
        });
    }
    CmdNext = new QPushButton(Ressources::Texte(5320) + QStringLiteral(" >>"), cadre);
    CmdNext->setGeometry(px(kGauche + 5 * kLargeur - 1000), px(HauteurCadre() - 400), px(1000), px(400));
    CmdNext->setVisible(CodeDemarrage == 164);
    connect(CmdNext, &QPushButton::clicked, this, [this] {
        reponse = QStringLiteral("@");
        accept();
    });
    CmdCan = new QPushButton(Ressources::Texte(1074), this);
    CmdCan->setGeometry(px(kGauche), px(HauteurCadre() + 160), px(1000), px(375));
    connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(px(kGauche * 2 + 5 * kLargeur + 120), px(HauteurForme()));
}

namespace ChoixVillesAZFenetre {

QString Choisir()
{
    ChoixVillesAZ f;
    // The result of exec needs no test: cancelling leaves reponse empty.
    f.exec();
    return f.reponse;
}

}  // namespace ChoixVillesAZFenetre
