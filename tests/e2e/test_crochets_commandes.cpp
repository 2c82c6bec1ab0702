// The hooks of the command layer as the program's own installers leave them, met where the user
// meets them: the copy of a chart slot takes the drawing's tables along, the first-run
// installation shows its progress in the busy window, the outside programs found at start-up are
// started (and an item that needs one is offered only when one is found), the chart picture goes
// to a picture editor, a graphic page is never printed in landscape by default, the busy
// window stays away while the entry switches its form, and a long run takes the input of the main
// window and chart windows but not of the messages it shows; while the left button is held on a
// chart picture, what is redrawn keeps the drawing type on show.
#include "ProgrammeEssai.h"
#include "RechercheEssai.h"
#include "core/CartesSlots.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "drawing/ExportImage.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/ZonesClic.h"
#include "charts/Saisie.h"
#include "shell/Attente.h"
#include "shell/ClassesCommandes.h"
#include "shell/CopiesSlots.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatFenetres.h"
#include "shell/OuvertureBureau.h"
#include "shell/PremierDemarrage.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/SourisCarte.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/Options.h"
#include "tables/SortieListe.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>

namespace essai_crochets_commandes {

namespace {

using CrochetsCommandes = ProgrammeEssai;

// Puts an executable script named `nom` in `dossier`, a program that ends at once.
void PoserProgramme(const QString& dossier, const QString& nom)
{
    QFile f(dossier + u'/' + nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

TEST_F(CrochetsCommandes, CopyingASlotTakesItsDrawnPointsClickZonesRotationAndAspectPairAlong)
{
    Executer([](FrmPelwick&) {
        // What the drawing left for slot 2: point 5 drawn at 1.25 rad with its click zone in both
        // views, nine points placed, the wheel turned by 0.5 rad; the current level's aspect
        // pair is slots 2 and 0.
        const size_t p = size_t(5 - Visual::kPremierPointZone);
        PositionsAffichees[2][5] = 1.25f;
        Visual::ZonesClic.pointsX[p][2] = {140, 70};
        Visual::ZonesClic.pointsY[p][2] = {-60, -30};
        Visual::ZonesClic.pointsR[p][2] = {15, 8};
        DernierIndexOrdre[2] = 8;
        RotationSlot[2] = 0.5f;
        NiveauCourant = 1;
        SlotsAspectsNiveaux[1][0] = 2;
        SlotsAspectsNiveaux[1][1] = 0;
        // Into slot 1: the pair of the level is left alone.
        A2::CopierPositionsSlot(1, 2);
        EXPECT_EQ(PositionsAffichees[1][5], 1.25f);
        EXPECT_EQ(Visual::ZonesClic.pointsX[p][1][0], 140);
        EXPECT_EQ(Visual::ZonesClic.pointsY[p][1][1], -30);
        EXPECT_EQ(Visual::ZonesClic.pointsR[p][1][1], 8);
        EXPECT_EQ(DernierIndexOrdre[1], 8);
        EXPECT_EQ(RotationSlot[1], 0.5f);
        EXPECT_EQ(SlotsAspectsNiveaux[1][0], 2);
        // Into slot 0: the remembered 2 of the pair becomes 0.
        A2::CopierPositionsSlot(0, 2);
        EXPECT_EQ(PositionsAffichees[0][5], 1.25f);
        EXPECT_EQ(Visual::ZonesClic.pointsX[p][0][1], 70);
        EXPECT_EQ(RotationSlot[0], 0.5f);
        EXPECT_EQ(SlotsAspectsNiveaux[1][0], 0);
        EXPECT_EQ(SlotsAspectsNiveaux[1][1], 0);
    });
}

TEST_F(CrochetsCommandes, TheFirstRunInstallationShowsItsProgressInTheBusyWindow)
{
    QStringList attente;
    QString titre;
    int fermetures = 0;
    Executer([&titre](FrmPelwick&) { titre = Ressources::Texte(3218); },
             [&] {
                 // The installation list of this language names one file of the program folder.
                 QFile liste(DossierLocal + QStringLiteral("ListFil") + CodeLangueTexte + QStringLiteral(".Lst"));
                 ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
                 liste.write("\"GeoNames.txt\",\"GeoNames.txt\"\r\n");
                 liste.close();
                 auto afficher = ServicesDialogues.AfficherAttente;
                 ServicesDialogues.AfficherAttente = [&attente, afficher](const QString& legende,
                                                                         const QString& libelle, double fraction) {
                     attente << legende + QStringLiteral(" | ") + libelle + QStringLiteral(" | ") +
                                    QString::number(fraction);
                     if (afficher) afficher(legende, libelle, fraction);
                 };
                 auto fermer = ServicesDialogues.FermerAttente;
                 ServicesDialogues.FermerAttente = [&fermetures, fermer] {
                     ++fermetures;
                     if (fermer) fermer();
                 };
             });
    // One file of two steps (the list and the end): half way, with the file's name.
    ASSERT_FALSE(attente.isEmpty());
    EXPECT_EQ(attente.first(), titre + QStringLiteral(" (50%) | GeoNames.txt | 0.5"))
        << qPrintable(attente.join(u'\n'));
    EXPECT_GE(fermetures, 1);
}

TEST_F(CrochetsCommandes, TheTextEditorFoundAtStartOpensTheChartDocumentAndWithoutOneItsItemIsNotOffered)
{
    PoserProgramme(m_programmes.path(), QStringLiteral("gedit"));
    Executer([&](FrmPelwick& fenetre) {
        QAction* wordpad = ActionCommande(fenetre.menuBar(), 275);
        ASSERT_NE(wordpad, nullptr);
        ASSERT_TRUE(wordpad->isVisible() && wordpad->isEnabled());
        // The chart's document exists: the editor gets its path.
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_MyRTF"));
        QFile document(AS::CheminDocumentCarte());
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.close();
        Veilleur veilleur;
        wordpad->trigger();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(ProgrammeLance.NomProgramme, QStringLiteral("gedit"));
        EXPECT_NE(ProgrammeLance.IdProgramme, 0);
    });
    // The next start finds no editor: the item is not offered.
    QFile::remove(m_programmes.path() + QStringLiteral("/gedit"));
    Executer([](FrmPelwick& fenetre) {
        QAction* wordpad = ActionCommande(fenetre.menuBar(), 275);
        EXPECT_TRUE(wordpad == nullptr || !wordpad->isVisible());
    });
}

TEST_F(CrochetsCommandes, TheChartPictureGoesToThePictureEditorOrTheUserIsTold)
{
    PoserProgramme(m_programmes.path(), QStringLiteral("pinta"));
    Executer([&](FrmPelwick& fenetre) {
        QAction* peinture = ActionCommande(fenetre.menuBar(), 431);
        ASSERT_NE(peinture, nullptr);
        ASSERT_TRUE(peinture->isEnabled());
        Veilleur veilleur;
        peinture->trigger();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        // The welcome picture of the first window, as a BMP in the private temporary folder.
        QFile bmp(DossierTemp + QStringLiteral("temp.bmp"));
        ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
        EXPECT_EQ(bmp.read(2), QByteArray("BM"));
    });
    // Without a picture editor and without a desktop to open the picture (offscreen): told, under
    // the item's caption, which picture no program opened.
    QFile::remove(m_programmes.path() + QStringLiteral("/pinta"));
    Executer([&](FrmPelwick& fenetre) {
        Veilleur veilleur;
        ActionCommande(fenetre.menuBar(), 431)->trigger();
        QApplication::processEvents();
        ASSERT_EQ(veilleur.vus.size(), 1);
        EXPECT_EQ(veilleur.vus[0], QStringLiteral("QMessageBox \"Éditeur d'images\": Aucun programme n'a ouvert "
                                                  "l'image '") + DossierTemp + QStringLiteral("temp.bmp'."));
    });
}

// The desktop's program for pictures gets the chart picture (no editor is found at this start):
// the program installs the desktop opener, which the test replaces only to see the file.
TEST_F(CrochetsCommandes, ThePictureEditorItemHandsTheWrittenChartPictureToTheDesktop)
{
    Executer([&](FrmPelwick& fenetre) {
        ASSERT_TRUE(ServicesBureau::OuvrirFichier) << "the program installs the desktop opener";
        const auto installe = ServicesBureau::OuvrirFichier;
        QStringList ouverts;
        bool memeImage = false;
        ServicesBureau::OuvrirFichier = [&](const QString& chemin) {
            // The file is whole when the desktop is asked to open it: the picture of the current
            // level of the active chart window, pixel for pixel.
            ouverts << chemin;
            const QImage niveau = GestionCarte::ImageNiveauCourant();
            memeImage = !niveau.isNull() && QImage(chemin).convertToFormat(QImage::Format_RGB32) ==
                                                niveau.convertToFormat(QImage::Format_RGB32);
            return true;
        };
        Veilleur veilleur;
        ActionCommande(fenetre.menuBar(), 431)->trigger();
        QApplication::processEvents();
        ServicesBureau::OuvrirFichier = installe;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(ouverts, QStringList{DossierTemp + QStringLiteral("temp.bmp")});
        EXPECT_TRUE(memeImage) << "the desktop got another picture than the chart's";
        // The installed opener refuses what is no file.
        EXPECT_FALSE(installe(DossierTemp + QStringLiteral("absent.bmp")));
    });
}

TEST_F(CrochetsCommandes, AGraphicPageIsNeverLandscapeByDefault)
{
    Executer([](FrmPelwick&) {
        // The graphic cycles draw on a graphic page; the natal chart does not.
        CommandeCarte = 81;
        EXPECT_FALSE(AS::EstPaysageParDefaut(78));
        CommandeCarte = 78;
        EXPECT_TRUE(AS::EstPaysageParDefaut(78));
    });
}

TEST_F(CrochetsCommandes, TheBusyWindowStaysAwayWhileTheEntrySwitchesItsForm)
{
    Executer([](FrmPelwick&) {
        int montres = 0;
        auto afficher = ServicesDialogues.AfficherAttente;
        ServicesDialogues.AfficherAttente = [&montres](const QString&, const QString&, double) { ++montres; };
        CommandePrecedente = 249;
        ChangementFormSaisie = true;
        AS::GestionAttente(-1, false);
        EXPECT_EQ(montres, 0);
        ChangementFormSaisie = false;
        AS::GestionAttente(-1, false);
        EXPECT_EQ(montres, 1);
        AS::GestionAttente(0, false);
        ServicesDialogues.AfficherAttente = afficher;
    });
}

// A listing stopped before its end leaves its count of the lines on its page behind; the next
// command starts from a fresh count, so that the pages of its own listing (a printed text breaks
// its pages at 55 lines) are not shifted by what the stopped one wrote. Each kind of command run
// by the program passes there: a redisplay, a table, a chart.
TEST_F(CrochetsCommandes, ACommandStartsItsListingsOnAFreshCountOfLines)
{
    Executer([](FrmPelwick&) {
        ASSERT_TRUE(ServicesDispatch.ViderCompteurListe);
        for (const int16_t commande : {int16_t(127), int16_t(78)}) {
            SCOPED_TRACE(commande);
            PO::LignesPage = 48;
            CommandeCourante = commande;
            GroupeMenu = 0;
            AS::ApresDispatch();
            QApplication::processEvents();
            EXPECT_EQ(PO::LignesPage, 0);
        }
    });
}

TEST_F(CrochetsCommandes, ALongRunTakesTheInputOfTheMainWindowAndChartWindowsButNotOfItsMessages)
{
    Executer([](FrmPelwick& fenetre) {
        // What a user can click in the program while nothing runs.
        std::vector<QWidget*> cibles{fenetre.menuBar(), fenetre.zoneMdi(), fenetre.barreGauche(),
                                     fenetre.barreDroite()};
        for (qsizetype i = 0; i < EtatFenetresCarte.size(); ++i)
            if (EtatFenetresCarte[i] == u'1' && GestionCarte::FenetresCarte[size_t(i)])
                cibles.push_back(GestionCarte::FenetresCarte[size_t(i)]);
        ASSERT_GT(cibles.size(), 4u) << "no chart window is open at start-up";
        for (QWidget* w : cibles) ASSERT_TRUE(w->isEnabled()) << w->metaObject()->className();
        // A run with the busy window: nothing takes input but what the run shows.
        AS::GestionAttente(-1, false);
        for (QWidget* w : cibles) EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
        QMessageBox message(QMessageBox::Information, QStringLiteral("Velmor"), QStringLiteral("?"), QMessageBox::Ok,
                            &fenetre);
        EXPECT_TRUE(message.isEnabled());
        // The run's end gives the input back.
        AS::GestionAttente(0, false);
        for (QWidget* w : cibles) EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    });
}

TEST_F(CrochetsCommandes, WhileTheButtonIsHeldOnAChartPictureTheDrawingTypeOnShowIsKept)
{
    Executer([](FrmPelwick&) {
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr) << "no chart window is open at start-up";
        // The start stamps a panel press: the picture takes no press in the second after it.
        while (Visual::DansGardePanneau()) QTest::qWait(20);
        // The options draw wheels of type 0; the window shows type 4 for now.
        OptInt[29] = 0;
        const auto appliquer = [] {
            TypeDessinCarte = 4;
            GestionOptions::AppliquerTypeAffichage(false, 78);
            return TypeDessinCarte;
        };
        EXPECT_EQ(appliquer(), 0) << "with no button held the options' type is drawn";
        QWidget* image = carte->Pic[0];
        const QPoint coin(3, 3);
        QTest::mousePress(image, Qt::LeftButton, {}, coin);
        EXPECT_EQ(appliquer(), 4) << "the drag under way keeps the type on show";
        QTest::mouseRelease(image, Qt::LeftButton, {}, coin);
        EXPECT_EQ(appliquer(), 0) << "the release ends the drag";
    });
}

namespace {

// The pen width of the graphic cycles as the program's installers leave it: doubled by the option
// "Doubler les traits" (OptInt(193)), with the printing extra OptInt(78) on paper only.
TEST_F(CrochetsCommandes, TheGraphicCyclesTakeTheirPenWidthFromTheirOptions)
{
    Executer([](FrmPelwick&) {
        ASSERT_TRUE(ServicesDuDessin.GetNombreBandes);
        const int16_t doubler = OptInt[193], impression = OptInt[78], mode = ModeAffichage;
        struct Cas {
            int16_t doubler, impression, mode, largeur;
        };
        const Cas cas[] = {{0, 0, 0, 1}, {1, 0, 0, 2}, {1, 1, 0, 2}, {1, 1, 7, 3}, {0, 2, 7, 3}};
        for (const Cas& c : cas) {
            OptInt[193] = c.doubler;
            OptInt[78] = c.impression;
            ModeAffichage = c.mode;
            EXPECT_EQ(ServicesDuDessin.GetNombreBandes(), c.largeur)
                << c.doubler << ' ' << c.impression << ' ' << c.mode;
        }
        OptInt[193] = doubler;
        OptInt[78] = impression;
        ModeAffichage = mode;
    });
}

}  // namespace

}  // namespace essai_crochets_commandes
