/*
 * Checks the mouse pointers and the yes/no questions the drawing code asks about the current
 * chart. Pointer requests go through a counter and end in the override cursor of Qt, while the
 * pictures come from cursor files in the program folder, or from Qt's standard shapes. The
 * predicates take an argument, read global drawing state, or do both, so their tests set the
 * globals first and change one or a few between checks. Because that state outlives a test, the
 * cursor tests put the program folder back and load set 1 again before they finish.
 */
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "drawing/Curseurs.h"

#include <QFile>
#include "drawing/EtatDessin.h"
#include "drawing/Predicats.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/CartesSlots.h"
#include "options/Options.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_curseurs_predicats {

// Each request for pointer 11 adds one to the counter and each 0 takes one away. After two
// requests the first end leaves the count at 1 and the pointer busy; the second brings it to 0 and
// removes the override cursor.
TEST(Curseurs, BusyRequestsNest)
{
    // The counter and the pointer are global, so they start from known values here.
    CompteurAttente = 0;
    PointeurEcran = 0;
    Visual::SetPointeurSouris(11);
    Visual::SetPointeurSouris(11);
    Visual::SetPointeurSouris(0);
    EXPECT_EQ(PointeurEcran, 11);
    // A fatal check, because the next line dereferences the override cursor.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Visual::SetPointeurSouris(0);
    EXPECT_EQ(PointeurEcran, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // An unmatched end keeps the count at 0; a request after it is busy at once.
    Visual::SetPointeurSouris(0);
    EXPECT_EQ(CompteurAttente, 0);
    Visual::SetPointeurSouris(11);
    EXPECT_EQ(PointeurEcran, 11);
    // The cross between a request and its end leaves the count; the end shows the default.
    Visual::SetPointeurSouris(2);
    EXPECT_EQ(CompteurAttente, 1);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    Visual::SetPointeurSouris(0);
    EXPECT_EQ(PointeurEcran, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Loads set 3 from a folder that holds three of its four files. The pointer without a file must
// keep what the earlier load gave it, while the others change to pictures.
TEST(Curseurs, MissingFileKeepsThatPointer)
{
    QTemporaryDir dossier;
    const QString programme = DossierProgramme;
    DossierProgramme = dossier.path() + u'/';
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    // The format is given explicitly, so Qt does not have to choose it from the suffix of the
    // cursor's file name. The Deplacer file is left out on purpose.
    for (Visual::Curseur c : {Visual::Curseur::Occupe, Visual::Curseur::Croix, Visual::Curseur::Fleche})
        ASSERT_TRUE(image.save(DossierProgramme + Visual::FichierCurseur(c, 3), "PNG"));
    // Set 1 gives Qt's standard shapes, which makes the starting point known: a later bitmap shape
    // proves that a file was read, and SizeAllCursor proves that the old pointer was kept.
    Visual::ChargerCurseurs(0, 1);
    Visual::ChargerCurseurs(0, 3);
    EXPECT_EQ(Visual::CurseurCourant(Visual::Curseur::Occupe).shape(), Qt::BitmapCursor);
    EXPECT_EQ(Visual::CurseurCourant(Visual::Curseur::Croix).shape(), Qt::BitmapCursor);
    EXPECT_EQ(Visual::CurseurCourant(Visual::Curseur::Fleche).shape(), Qt::BitmapCursor);
    EXPECT_EQ(Visual::CurseurCourant(Visual::Curseur::Deplacer).shape(), Qt::SizeAllCursor);
    // Start code 529 changes nothing.
    CodeDemarrage = 529;
    Visual::ChargerCurseurs(0, 1);
    EXPECT_EQ(Visual::CurseurCourant(Visual::Curseur::Occupe).shape(), Qt::BitmapCursor);
    CodeDemarrage = 0;
    // The same call as under start code 529, now taking effect: the bitmap gives way to the
    // standard wait cursor.
    Visual::ChargerCurseurs(0, 1);
    EXPECT_EQ(Visual::CurseurCourant(Visual::Curseur::Occupe).shape(), Qt::WaitCursor);
    EXPECT_EQ(Visual::FichierCurseur(Visual::Curseur::Deplacer, 2), QStringLiteral("QorMoveNB.cur"));
    DossierProgramme = programme;
}

// The cursor sets made at build time (datagen/curseurs): the multicolour set's animated cursors
// give their first frame, the transparent set's cursor files their hot spot (the arrow's tip).
TEST(Curseurs, TheProgramsSetsGiveTheirPicturesAndHotSpots)
{
    const QString programme = DossierProgramme;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    for (int16_t jeu : {int16_t(2), int16_t(3)}) {
        SCOPED_TRACE(jeu);
        for (Visual::Curseur c :
             {Visual::Curseur::Occupe, Visual::Curseur::Croix, Visual::Curseur::Deplacer, Visual::Curseur::Fleche}) {
            QFile f(DossierProgramme + Visual::FichierCurseur(c, jeu));
            // Reading stops at the first file that cannot be opened, so the checks below never run
            // on an empty buffer.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
            QImage image;
            QPoint chaud;
            ASSERT_TRUE(Visual::LireCurseur(f.readAll(), image, chaud)) << qPrintable(f.fileName());
            EXPECT_EQ(image.size(), QSize(32, 32));
            // The arrow points with its tip at (1, 1); the other pointers act at the middle of
            // their 32 x 32 picture, (16, 16).
            EXPECT_EQ(chaud, c == Visual::Curseur::Fleche ? QPoint(1, 1) : QPoint(16, 16));
        }
        Visual::ChargerCurseurs(0, jeu);
        EXPECT_EQ(Visual::CurseurCourant(Visual::Curseur::Fleche).shape(), Qt::BitmapCursor);
        // The hot spot must also survive the loading into a Qt cursor, not just the reading of the
        // file.
        EXPECT_EQ(Visual::CurseurCourant(Visual::Curseur::Fleche).hotSpot(), QPoint(1, 1));
        EXPECT_EQ(Visual::CurseurCourant(Visual::Curseur::Occupe).shape(), Qt::BitmapCursor);
    }
    // Anything else is not a cursor.
    QImage image;
    QPoint chaud;
    EXPECT_FALSE(Visual::LireCurseur(QByteArray("RIFF\x04\0\0\0ACON"), image, chaud));
    EXPECT_FALSE(Visual::LireCurseur(QByteArray(30, '\0'), image, chaud));
    EXPECT_FALSE(Visual::LireCurseur(QByteArray(), image, chaud));
    // Goes back to the standard shapes, so that later tests do not inherit the pictures of set 3.
    Visual::ChargerCurseurs(0, 1);
    DossierProgramme = programme;
}

// Goes through types 0 to 22 so that a type added to a family by mistake shows up as well as a
// missing one. The Indian drawings are all square, but the square type 6 is not Indian; type 15
// lies between the dials without being one.
TEST(Predicats, DrawingTypeFamilies)
{
    for (int16_t t = 0; t <= 22; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(GR::EstDessinCarre(t), t == 6 || t == 11 || t == 18 || t == 19);
        EXPECT_EQ(GR::EstDessinIndien(t), t == 11 || t == 18 || t == 19);
        EXPECT_EQ(GR::EstDessinCadran(t), t == 12 || t == 13 || t == 14 || t == 16);
        EXPECT_EQ(GR::EstDessinDoubleZodiaque(t), t == 3);
    }
    EXPECT_TRUE(GR::EstDessinCouronne(22));
    EXPECT_TRUE(GR::EstDessinCercleZodiacal(15));
    EXPECT_TRUE(GR::EstDessinZodiaqueExterieur(5));
}

// One sequence of global states, each step changing what the next predicate depends on. The order
// matters: several checks rely on values set further up.
TEST(Predicats, PicturesRingsHousesAndStrip)
{
    NombreAnneaux = 1;
    NiveauCourant = 1;
    // With a single ring, ring 2 falls back to index 1; with two rings it keeps its own index.
    EXPECT_EQ(GR::GetIndiceCarteAnneau(2), 1);
    NombreAnneaux = 2;
    EXPECT_EQ(GR::GetIndiceCarteAnneau(2), 2);
    NombreAnneaux = 1;
    GenreImage = 3;
    // Display mode -1 makes the picture neither main nor secondary. In mode 0 the current level
    // decides: level 1 is the main picture, level 2 a secondary one.
    ModeAffichage = -1;
    EXPECT_FALSE(GR::EstImagePrincipale());
    EXPECT_FALSE(GR::EstImageSecondaire());
    ModeAffichage = 0;
    EXPECT_TRUE(GR::EstImagePrincipale());
    NiveauCourant = 2;
    EXPECT_TRUE(GR::EstImageSecondaire());
    NiveauCourant = 0;
    GenreImage = 1;
    // House divisions are told by number, and the neighbours differ: -7 is one, -6 is not.
    EXPECT_FALSE(GRM::EstDivisionMaisons(-6));
    EXPECT_FALSE(GRM::EstDivisionMaisons(9));
    EXPECT_TRUE(GRM::EstDivisionMaisons(-7));
    EXPECT_TRUE(GRM::EstDivisionMaisons(0));
    TypeDessinCarte = 0;
    CommandeCarte = 74;
    SlotCourant = 2;
    OptInt[275] = 1;
    // With command 74, slot 2 and option 275 set, the answer turns on whether the command came
    // from the keyboard.
    CommandeParClavier = false;
    EXPECT_FALSE(GRM::EstAvecMaisons());
    CommandeParClavier = true;
    EXPECT_TRUE(GRM::EstAvecMaisons());
    CommandeParClavier = false;
    OptInt[275] = 0;
    SlotCourant = 0;
    CommandeCarte = 254;
    // The strip is shown here for one picture in the window. It disappears with -1 as second
    // argument, with two pictures, or with type 12, one of the dials of the test above.
    TypeReglette = 1;
    NombreImagesFenetre = 1;
    EXPECT_TRUE(GRZ::AfficherReglette(40));
    EXPECT_FALSE(GRZ::AfficherReglette(40, -1));
    NombreImagesFenetre = 2;
    EXPECT_FALSE(GRZ::AfficherReglette(40));
    NombreImagesFenetre = 1;
    TypeDessinCarte = 12;
    EXPECT_FALSE(GRZ::AfficherReglette(40));
    TypeDessinCarte = 0;
    EXPECT_FALSE(GRZ::EstCommandeAvecReglette(42));
    // Leaves no strip type set for the tests that follow.
    TypeReglette = 0;
}

}  // namespace essai_curseurs_predicats
