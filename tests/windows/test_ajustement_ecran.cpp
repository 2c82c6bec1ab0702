// Every window fits the screen it is shown on (windows/AjustementEcran.h): on the offscreen
// screen of these tests a dialog taller or wider than the available area gets the area's size and
// its content scrolls, with its buttons still reachable and working; a window that fits keeps the
// size it was given; a window placed partly off the screen comes back in. (A window of the
// document area, which fits the area on a desktop's screen, is checked in tests/e2e_ecran.)
#include "windows/AjustementEcran.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace essai_ajustement_ecran {

namespace {

QRect Ecran() { return QGuiApplication::primaryScreen()->availableGeometry(); }

struct CasDialogue {
    const char* nom;
    int largeur, hauteur;   // asked for, as a fraction of the screen's in percent
    bool avecLayout;        // content in a layout, or controls placed at their places
};

}  // namespace

class DialogueTropGrand : public ::testing::TestWithParam<CasDialogue> {
protected:
    void SetUp() override { AjustementEcran::Installer(); }
};

TEST_P(DialogueTropGrand, FitsTheScreenAndItsOkButtonStillAccepts)
{
    const CasDialogue c = GetParam();
    const QRect ecran = Ecran();
    QDialog d;
    const QSize voulue(ecran.width() * c.largeur / 100, ecran.height() * c.hauteur / 100);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    if (c.avecLayout) {
        auto* l = new QVBoxLayout(&d);
        auto* contenu = new QWidget;
        contenu->setMinimumSize(voulue - QSize(40, 60));
        l->addWidget(contenu);
        // The buttons' row at the right, as in the dialogs of the program.
        auto* boutons = new QHBoxLayout;
        boutons->addStretch();
        boutons->addWidget(ok);
        l->addLayout(boutons);
    } else {
        ok->setParent(&d);
        ok->setGeometry(voulue.width() - 100, voulue.height() - 40, 80, 30);
    }
    d.resize(voulue);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(ecran.contains(d.frameGeometry()))
        << d.frameGeometry().width() << "x" << d.frameGeometry().height() << " at " << d.frameGeometry().x() << ","
        << d.frameGeometry().y();
    const bool tropGrand = voulue.width() > ecran.width() || voulue.height() > ecran.height();
    auto* defilement = d.findChild<QScrollArea*>();
    ASSERT_EQ(defilement != nullptr, tropGrand);
    EXPECT_TRUE(ok->isVisible());
    if (defilement) {
        EXPECT_TRUE(defilement->isAncestorOf(ok));
        // Scrolled to, the button is within the visible part of the window and accepts it.
        defilement->ensureWidgetVisible(ok);
        QApplication::processEvents();
        const QRect vu(ok->mapTo(&d, QPoint(0, 0)), ok->size());
        EXPECT_TRUE(d.rect().contains(vu));
    } else {
        EXPECT_EQ(d.size(), voulue) << "a window that fits keeps its size";
    }
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Tailles, DialogueTropGrand,
                         ::testing::Values(CasDialogue{"TallLaidOut", 60, 150, true},
                                           CasDialogue{"WideLaidOut", 140, 50, true},
                                           CasDialogue{"TallPlaced", 50, 160, false},
                                           CasDialogue{"FitsLaidOut", 50, 50, true},
                                           CasDialogue{"FitsPlaced", 40, 40, false}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(AjustementEcran, AWindowPlacedOffTheScreenComesBackWhole)
{
    AjustementEcran::Installer();
    const QRect ecran = Ecran();
    QWidget w;
    w.resize(ecran.width() / 3, ecran.height() / 3);
    w.move(ecran.right() - 20, ecran.bottom() - 20);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(ecran.contains(w.frameGeometry()));
    EXPECT_EQ(w.size(), QSize(ecran.width() / 3, ecran.height() / 3)) << "its size is kept";
}

}  // namespace essai_ajustement_ecran
