// Printing a chart window to PDF through the real page preparation, the picture and clipboard
// services, and the installer of the services the command layer calls.
#include "windows/ImpressionCarteForms.h"
#include "windows/FenetresCarte.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "drawing/ImpressionCarte.h"
#include "drawing/MenusOptionsCarte.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "platform/SurfaceImage.h"
#include "platform/SurfaceImprimante.h"
#include "shell/EtatDispatch.h"
#include "shell/Attente.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "core/Messages.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "core/forms/ZoneMdi.h"
#include "charts/DialoguesFichiers.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/GrilleTableau.h"

#include <QApplication>
#include <QMdiArea>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_impression_forms {

namespace {

class ImpressionForms : public ::testing::Test {
protected:
    void SetUp() override {
        m_impression = ServicesImpression;
        m_dispatch = ServicesDispatch;
        m_surfaces = Surfaces;
        m_rapport = RapportVertical;
        m_options = OptInt;
        ServicesImpression = ServicesImpressionCarte{};
        NombreNiveauxFenetre = 1;
        NiveauCourant = 0;
        OptInt[28] = 100;
        OptInt[63] = 0;
    }
    void TearDown() override {
        ServicesImpression = m_impression;
        ServicesDispatch = m_dispatch;
        Surfaces = m_surfaces;
        RapportVertical = m_rapport;
        OptInt = m_options;
        ModeAffichage = 0;
    }

private:
    ServicesImpressionCarte m_impression;
    ServicesCommandes m_dispatch;
    SurfacesSortie m_surfaces;
    std::array<float, 2> m_rapport{};
    std::array<int16_t, 501> m_options{};
};

}  // namespace

TEST_F(ImpressionForms, AChartIsPrintedToPdfOnThePreparedPage) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("carte.pdf"));
    float largeur = 0, hauteur = 0, gauche = 0, haut = 0;
    int16_t mode = -1;
    int fins = 0;
    ServicesImpression.FinDocumentImprimante = [&] {
        ++fins;
        if (auto* papier = dynamic_cast<SurfaceImprimante*>(Surfaces.imprimante)) papier->FinDocument();
    };
    // The chart drawing: the page preparation of a printed chart, then a wheel's circles.
    ServicesImpression.CalculerAfficherCourant = [&] {
        mode = ModeAffichage;
        GestionCarte::PreparerPageImprimante(false);
        SurfaceDessin* papier = Surfaces.imprimante;
        ASSERT_NE(papier, nullptr);
        largeur = papier->ScaleWidth();
        hauteur = papier->ScaleHeight();
        gauche = papier->ScaleLeft();
        haut = papier->ScaleTop();
        papier->Circle(0, 0, 450, 0x000000);
        papier->Circle(0, 0, 350, 0x0000C0);
        papier->Line(-450, 0, 450, 0, 0x008000);
    };
    SurfaceDessin* avant = Surfaces.imprimante;
    ASSERT_TRUE(ImpressionCarteFenetres::ImprimerCarteVersPdf(chemin));
    EXPECT_EQ(mode, 7);
    EXPECT_FLOAT_EQ(largeur, 1000);
    EXPECT_FLOAT_EQ(hauteur, 1000);
    EXPECT_FLOAT_EQ(gauche, -500);
    EXPECT_FLOAT_EQ(haut, -500);
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(Surfaces.imprimante, avant);
    // The printer's vertical ratio is the printable A4 page's width over its height.
    EXPECT_NEAR(RapportVertical[1], 210.0 / 297.0, 0.05);
    QFile pdf(chemin);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray octets = pdf.readAll();
    EXPECT_TRUE(octets.startsWith("%PDF-"));
    EXPECT_GT(octets.size(), 500);
}

TEST_F(ImpressionForms, PicturesAndClipboardComeFromTheCurrentLevel) {
    SurfaceImage niveau(QSize(40, 30));
    niveau.SetScaleMode(3);
    niveau.Line(0, 0, 39, 29, 0xFF0000, GenreLigne::BoitePleine);
    Surfaces = SurfacesSortie{};
    Surfaces.fenetre[0] = &niveau;
    ImpressionCarteFenetres::Copier(false);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              niveau.Image().convertToFormat(QImage::Format_RGB32));
    // No main window: the table picture cannot be written.
    QTemporaryDir dossier;
    EXPECT_FALSE(ImpressionCarteFenetres::EnregistrerImageTableau(dossier.filePath(QStringLiteral("t.jpg"))));
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("t.jpg"))));
}

TEST_F(ImpressionForms, TheInstallerSetsEveryServiceItOwns) {
    ServicesDispatch = ServicesCommandes{};
    ServicesMenusCartes = ServicesMenusCarte{};
    OptionsVoisins::services.RemplirMenuJeuxOptions = nullptr;
    RapportVertical[1] = 0;
    ImpressionCarteFenetres::InstallerImpressionCarte();
    EXPECT_TRUE(ServicesDispatch.Imprimer);
    EXPECT_TRUE(ServicesDispatch.EnregistrerImageCarte);
    EXPECT_TRUE(ServicesDispatch.EnregistrerImageTableau);
    EXPECT_TRUE(ServicesDispatch.Copier);
    EXPECT_TRUE(ServicesImpression.CalculerAfficherCourant);
    EXPECT_TRUE(ServicesImpression.TracerCarte);
    EXPECT_TRUE(ServicesImpression.AfficherTableau);
    EXPECT_TRUE(ServicesImpression.FermerAttente);
    EXPECT_TRUE(ServicesImpression.VerifierPolicesImprimante);
    EXPECT_TRUE(ServicesImpression.EstCommandeAffichee);
    EXPECT_TRUE(ServicesImpression.LireEcrireEtatCarte);
    EXPECT_TRUE(ServicesMenusCartes.CalculerAfficherCourant);
    EXPECT_TRUE(OptionsVoisins::services.RemplirMenuJeuxOptions);
    // The printer is known from the start.
    EXPECT_GT(RapportVertical[1], 0);
}

// The stop button during a print, through the installed services: the stop request polled by the
// print cancels the job; a print to a file, which a printer cannot cancel, leaves no half-written
// file behind. Outside the printer mode the request cancels nothing.
TEST_F(ImpressionForms, TheStopOfAPrintCancelsItsJob) {
    const auto fc = FC::services;
    const auto attente = Attente::Services;
    ImpressionCarteFenetres::InstallerImpressionCarte();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const bool parLesFenetres : {false, true}) {
        const QString chemin = dossier.filePath(parLesFenetres ? QStringLiteral("b.pdf") : QStringLiteral("a.pdf"));
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(chemin);
        SurfaceImprimante papier(&imprimante);
        ASSERT_TRUE(papier.Actif());
        Surfaces.imprimante = &papier;
        papier.Line(0, 0, 100, 100);
        FlagAbandon = true;
        ModeAffichage = 3;
        EXPECT_FALSE(FC::TestInterruption());
        EXPECT_TRUE(papier.Actif());
        ModeAffichage = 7;
        // The print polls the request, or the stop window enables the windows again.
        if (parLesFenetres) AS::ActiverFenetres(true);
        else EXPECT_FALSE(FC::TestInterruption());
        EXPECT_FALSE(papier.Actif());
        EXPECT_FALSE(QFile::exists(chemin));
        FlagAbandon = false;
    }
    FC::services = fc;
    Attente::Services = attente;
}
TEST_F(ImpressionForms, PrintedTextFollowsTheChartSize) {
    // A chart printed at 80 % of its size: the page's base text size is t x 100 / 26 + 5 for the
    // printed size t (8.846 at full size, 8.077 at 80 %), then the chart's drawing scale (the same
    // 80 %) scales it once more: 8.077 x 0.8 / 8.846 = 0.7304 of the full-size chart's text.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const Restaurer<std::array<float, 6>> gardeTailles(TailleBasePolice);
    const Restaurer<int16_t> gardeCommande(CommandeCarte);
    CommandeCarte = 78;
    float taille = 0, echelle = 0;
    bool annule = true;
    ServicesImpression.FinDocumentImprimante = [] {
        if (auto* papier = dynamic_cast<SurfaceImprimante*>(Surfaces.imprimante)) papier->FinDocument();
    };
    ServicesImpression.CalculerAfficherCourant = [&] {
        GestionCarte::PreparerFenetreCarte(false);
        annule = DialogueAnnule;
        taille = TailleBasePolice[5];
        echelle = EchelleCarte;
        GestionCarte::FinaliserFenetreCarte();
    };
    struct Cas { int16_t pourcent; float tailleTexte = 0, echelleCarte = 0; };
    std::array<Cas, 2> cas{{{100}, {80}}};
    for (Cas& c : cas) {
        OptInt[10] = c.pourcent;
        TailleBasePolice.fill(0);
        ASSERT_TRUE(ImpressionCarteFenetres::ImprimerCarteVersPdf(
            dossier.filePath(QString::number(c.pourcent) + QStringLiteral(".pdf"))));
        EXPECT_FALSE(annule);
        // Completion gives the chart size back.
        EXPECT_EQ(OptInt[10], c.pourcent);
        c.tailleTexte = taille;
        c.echelleCarte = echelle;
    }
    ASSERT_GT(cas[0].tailleTexte, 0);
    EXPECT_NEAR(cas[1].echelleCarte / cas[0].echelleCarte, 0.8, 1e-4);
    EXPECT_NEAR(cas[1].tailleTexte / cas[0].tailleTexte, (80.0 / 26 + 5) / (100.0 / 26 + 5) * 0.8, 1e-4);
}

// The save command on a table window over a file that is already there: text 3043 asks first;
// OK replaces the file even when it is read-only, Cancel leaves it as it was. (Run as root, the
// read-only mark stops nothing; for any other user the safe writer refuses a read-only file.)
// The file settings are saved once the dialog is confirmed, whatever the answer.
TEST_F(ImpressionForms, SavingATableOverAReadOnlyFileAsksThenReplacesIt) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("table.rtf"));
    const QString programme = DossierProgramme;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    LangueCourante = 1;
    CodeLangueTexte = QStringLiteral("FR");
    ASSERT_TRUE(Ressources::ChargerLangue(true));
    QMdiArea zone;
    zone.resize(900, 700);
    zone.show();
    QMdiArea* precedente = ZoneMdiPrincipale;
    ZoneMdiPrincipale = &zone;
    GrilleTableau g;
    g.titre = QStringLiteral("Sauvegarde");
    g.commande = 61;
    g.codes = {59, 4};
    CelluleGrille a, b;
    a.texte = QStringLiteral("Soleil");
    b.texte = QStringLiteral("12");
    g.lignes.push_back({a, b});
    ASSERT_NE(FenetresTableau::Montrer(std::move(g)), nullptr);
    ASSERT_NE(ImpressionCarteFenetres::TableauActif(), nullptr);
    QStringList reponses;
    AS::InstallerPresentateur([&reponses](const AS::DemandeDialogue&) { return reponses; });
    const auto sauver = OptionsVoisins::services.SauverFichiers;
    int sauvegardes = 0;
    OptionsVoisins::services.SauverFichiers = [&sauvegardes] { ++sauvegardes; };
    struct Cas {
        Messages::Reponse reponse;
        QByteArray debut;   // the file's first bytes afterwards
    };
    for (const Cas& c : {Cas{Messages::Reponse::Annuler, "ancien"}, Cas{Messages::Reponse::Ok, "{\\rtf1"}}) {
        SCOPED_TRACE(static_cast<int>(c.reponse));
        QFile::remove(chemin);
        QFile ancien(chemin);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write("ancien");
        ancien.close();
        ASSERT_TRUE(QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        reponses = {chemin};
        Messages::Enregistreur boites(c.reponse);
        EXPECT_TRUE(ImpressionCarteFenetres::EnregistrerTableau());
        // Source: langlib/texts/FR.txt, text 3043.
        EXPECT_EQ(boites.textes,
                  QStringList{QStringLiteral("Ce fichier existe d\u00e9j\u00e0. Voulez-vous le remplacer ?")});
        QFile lu(chemin);
        ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
        const QByteArray contenu = lu.readAll();
        EXPECT_TRUE(contenu.startsWith(c.debut)) << contenu.left(40).toStdString();
        if (c.reponse == Messages::Reponse::Ok) { EXPECT_TRUE(contenu.contains("Soleil\\tab 12\\par")); }
    }
    // The file settings were saved after each dialog, before the question.
    EXPECT_EQ(sauvegardes, 2);
    OptionsVoisins::services.SauverFichiers = sauver;
    AS::InstallerPresentateur({});
    FenetresTableau::FermerTout();
    QApplication::processEvents();
    ZoneMdiPrincipale = precedente;
    Ressources::ChargerLangue(false);
    LangueCourante = 0;
    CodeLangueTexte = QStringLiteral("XX");
    DossierProgramme = programme;
}

}  // namespace essai_impression_forms
