// The new-city dialog, offscreen, through its boxes, scroll bars and buttons.

#include "common/ImpressionQt.h"
#include "../core/test_application.h"
#include "atlas/forms/FrmNouvelleVille.h"
#include "options/Options.h"
#include "test_atlas_outils.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace essai_atlas_nouvelleville {

namespace {

// Starts each test from the same state: options at zero, and a form whose tags give 45° 30' north
// and 7° 15' 30" east.
class NouvelleVille : public AtlasTest {
protected:
    void SetUp() override
    {
        // Qt needs an application object before the first widget is created. A failure here ends
        // SetUp, and the test body is then not run.
        ASSERT_NE(ApplicationDeTest(), nullptr);
        AtlasTest::SetUp();
        OptSimple.fill(0);
        OptInt[1] = 0;
        form.tagLat = QStringLiteral("45N3000");
        form.tagLon = QStringLiteral("007E1530");
        form.ville = QStringLiteral("Ma ville");
    }
};

TEST_F(NouvelleVille, OpensFromTheTagsOfTheLevel)
{
    form.tagLat = QStringLiteral("33S5204");
    form.tagLon = QStringLiteral("151E1230");
    NewVille f;
    EXPECT_EQ(f.windowTitle(), Ressources::Texte(2078));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("Ma ville"));
    // Index 1 is south and index 0 is east and degrees. Boxes 0 to 2 hold the longitude and 3 to 5
    // the latitude, in degrees, minutes and seconds.
    EXPECT_TRUE(f.ChxNS[1]->isChecked());
    EXPECT_TRUE(f.ChxLEW[0]->isChecked());
    EXPECT_TRUE(f.ChxHM[0]->isChecked());
    EXPECT_EQ(f.Txts[3]->text(), QStringLiteral("33"));
    EXPECT_EQ(f.Txts[4]->text(), QStringLiteral("52"));
    EXPECT_EQ(f.Txts[5]->text(), QStringLiteral("04"));
    EXPECT_EQ(f.Txts[0]->text(), QStringLiteral("151"));
    // The scroll bars hold the negated number of their box, so 151 is -151. This sign has nothing
    // to do with the hemisphere, which is east here.
    EXPECT_EQ(f.BV1S[0]->value(), -151);
    EXPECT_EQ(f.EtiTit->text(), Ressources::Texte(2385) + QStringLiteral(" :"));
    // The dialog has not been shown, so isVisible would be false for any button. isVisibleTo tells
    // whether it would appear with the dialog.
    EXPECT_FALSE(f.CmdEte->isVisibleTo(&f));     // French
    EXPECT_FALSE(f.CmdSearch->isVisibleTo(&f));  // start code 0
}

TEST_F(NouvelleVille, EmptyTagsTakeTheDefaultHemispheres)
{
    form.tagLat.clear();
    form.tagLon.clear();
    // Set before the dialog is built, because the constructor reads them. Just their signs reach
    // the dialog: the hemispheres are checked while the boxes stay empty.
    OptSimple[1] = -70;   // default longitude west
    OptSimple[2] = -30;   // default latitude south
    NewVille f;
    EXPECT_TRUE(f.ChxLEW[1]->isChecked());
    EXPECT_TRUE(f.ChxNS[1]->isChecked());
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(f.Txts[i]->text().isEmpty()) << i;
}

TEST_F(NouvelleVille, BoxesAndScrollBars)
{
    NewVille f;
    f.Txts[1]->setText(QStringLiteral("20"));
    EXPECT_EQ(f.BV1S[1]->value(), -20);
    // 75 minutes lie outside the scroll bar: the box comes back from it.
    f.Txts[1]->setText(QStringLiteral("75"));
    EXPECT_EQ(f.Txts[1]->text(), QStringLiteral("20"));
    // The link works in both directions: moving the bar to -12 writes 12 into the box.
    f.BV1S[4]->setValue(-12);
    EXPECT_EQ(f.Txts[4]->text(), QStringLiteral("12"));
    // 60 fits the scroll bar's range only as typed text refused when the box is left.
    f.Txts[2]->setText(QStringLiteral("59"));
    Messages::Enregistreur boites;
    EXPECT_TRUE(f.ValiderTexte(2));
    // With the signals blocked, 60 stays in the box without the scroll bar taking part, so the
    // check on leaving the box is tested alone.
    f.Txts[2]->blockSignals(true);
    f.Txts[2]->setText(QStringLiteral("60"));
    f.Txts[2]->blockSignals(false);
    EXPECT_FALSE(f.ValiderTexte(2));
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], Ressources::Texte(1551));
}

TEST_F(NouvelleVille, DegreesAndHours)
{
    form.tagLon = QStringLiteral("45E3000");
    NewVille f;
    // setChecked does not send the clicked signal, so the test calls ChangerUnite itself. One hour
    // is 15 degrees: 45° 30' divided by 15 is 3 h 02 min.
    f.ChxHM[1]->setChecked(true);
    f.ChangerUnite();
    EXPECT_EQ(f.Txts[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(f.Txts[1]->text(), QStringLiteral("02"));
    EXPECT_EQ(f.Txts[2]->text(), QStringLiteral("00"));
    EXPECT_EQ(f.EtiS[0]->text(), Ressources::Texte(2201));
    // The longitude is returned in degrees even while the boxes show hours. The small 0.000001 is
    // added before the conversion and is therefore multiplied by 15 as well.
    EXPECT_NEAR(f.getLongi(), 45.5 + 15 * 0.000001, 1e-9);
    f.ChxHM[0]->setChecked(true);
    f.ChangerUnite();
    EXPECT_EQ(f.Txts[0]->text(), QStringLiteral("45"));
    EXPECT_EQ(f.Txts[1]->text(), QStringLiteral("30"));
    EXPECT_EQ(f.Txts[2]->text(), QStringLiteral("00"));
    EXPECT_EQ(f.EtiS[0]->text(), Ressources::Texte(2386));
}

TEST_F(NouvelleVille, LongitudeLimit)
{
    form.tagLon = QStringLiteral("180E4000");
    NewVille f;
    Messages::Enregistreur boites;
    // Box 1 holds the minutes, but the longitude is judged as a whole: 180° 40' east is beyond the
    // limit. With west checked the same figures are accepted.
    EXPECT_FALSE(f.ValiderTexte(1));
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Longitude trop importante.")});
    f.ChxLEW[1]->setChecked(true);
    EXPECT_TRUE(f.ValiderTexte(1));
    EXPECT_EQ(boites.textes.size(), 1) << "no second message";
}

TEST_F(NouvelleVille, PolarLatitudeOffersEqualHouses)
{
    form.tagLat = QStringLiteral("70N0000");
    {
        NewVille f;
        Messages::Enregistreur oui(Messages::Reponse::Oui);
        EXPECT_TRUE(f.ValiderTexte(3));
        EXPECT_EQ(oui.textes, QStringList{QString::fromUtf8("Latitude trop importante.(Voulez-vous utiliser le système "
                                                            "'Maisons Egales de 30°' ) \nsélectionner")});
        // Answering yes writes 5 into OptInt[1], which SetUp had left at 0. The box accepts the
        // latitude either way it is asked below, where no question appears and the option stays at
        // 1.
        EXPECT_EQ(OptInt[1], 5);
    }
    OptInt[1] = 1;
    form.tagLat = QStringLiteral("70S0000");
    NewVille f;
    Messages::Enregistreur boites;
    EXPECT_TRUE(f.ValiderTexte(3));
    EXPECT_TRUE(boites.textes.isEmpty());
    EXPECT_EQ(OptInt[1], 1);
}

TEST_F(NouvelleVille, CommaKeyIsRefused)
{
    NewVille f;
    f.Text1->setText(QStringLiteral("Ab"));
    // Key events are sent straight to the box, since setText would bypass the handling of keys. A
    // comma separates the name from the coordinates in the town lines, so it may not occur in a
    // name.
    QKeyEvent virgule(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    QCoreApplication::sendEvent(f.Text1, &virgule);
    QKeyEvent lettre(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    QCoreApplication::sendEvent(f.Text1, &lettre);
    EXPECT_EQ(f.Text1->text(), QStringLiteral("Abc"));
}

TEST_F(NouvelleVille, OkWritesTheFormAndCancelWritesNothing)
{
    {
        NewVille f;
        // The dialog has to be shown, or isVisible could not tell whether the button closed it.
        f.show();
        f.Text1->setText(QStringLiteral("   "));
        Messages::Enregistreur boites;
        f.CmdOkEnr->click();
        EXPECT_TRUE(f.isVisible());   // no name: the dialog stays open
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_EQ(boites.textes[0], Ressources::Texte(1550));
        // The surrounding spaces are removed before the name reaches the form.
        f.Text1->setText(QStringLiteral(" Hameau "));
        f.ChxLEW[1]->setChecked(true);
        f.Txts[0]->setText(QStringLiteral("45"));
        f.Txts[1]->setText(QStringLiteral("0"));
        f.Txts[2]->setText(QStringLiteral("0"));
        f.CmdOkEnr->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(DialogueAnnule);
        // An empty Tag after CmdOkEnr and "NotSave" after CmdOK let the caller tell the two
        // confirmations apart.
        EXPECT_TRUE(f.Tag.isEmpty());
        EXPECT_EQ(form.ville, QStringLiteral("Hameau"));
        // The 0.000001 goes in the direction of the sign, so 45° west becomes -45.000001. The
        // latitude was not touched and still comes from the tag, 45N3000.
        EXPECT_NEAR(Coordonnee(2), -45.000001, 1e-9);
        EXPECT_NEAR(Coordonnee(1), 45.5 + 0.000001, 1e-9);
        EXPECT_FLOAT_EQ(LongitudeSaisie, -45.000001f);
    }
    {
        NewVille f;
        f.show();
        f.CmdOK->click();
        EXPECT_EQ(f.Tag, QStringLiteral("NotSave"));
    }
    // The confirmations above have filled the form; it is emptied so that anything found in it
    // after the cancel would have been written by this dialog.
    form.coordonnees.clear();
    form.ville = QStringLiteral("Avant");
    NewVille f;
    f.show();
    f.Text1->setText(QStringLiteral("Autre"));
    f.CmdCan->click();
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(form.ville, QStringLiteral("Avant"));
    EXPECT_TRUE(form.coordonnees.empty());
}

}  // namespace

}  // namespace essai_atlas_nouvelleville
