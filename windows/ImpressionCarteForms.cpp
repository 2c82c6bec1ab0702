#include "windows/ImpressionCarteForms.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmImprimante.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/forms/ZoneMdi.h"
#include "drawing/EtatDessin.h"
#include "options/JeuxOptions.h"
#include "drawing/ExportImage.h"
#include "drawing/ImpressionCarte.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/Titres.h"
#include "options/OptionsVoisins.h"
#include "platform/SurfaceImprimante.h"
#include "shell/Attente.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/NiveauxCarte.h"
#include "charts/DialoguesFichiers.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "tables/forms/ExportTableauFenetre.h"
#include "tables/forms/FrmDonne.h"
#include "tables/forms/ImpressionTableauFenetre.h"
#include "core/forms/DialoguesCommuns.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace ImpressionCarteFenetres {

namespace {

// Registers a printer surface as the surface of the printer mode while it lives.
class GardeImprimante {
public:
    explicit GardeImprimante(SurfaceDessin* surface) : m_ancienne(Surfaces.imprimante) {
        Surfaces.imprimante = surface;
    }
    ~GardeImprimante() { Surfaces.imprimante = m_ancienne; }
    GardeImprimante(const GardeImprimante&) = delete;
    GardeImprimante& operator=(const GardeImprimante&) = delete;

private:
    SurfaceDessin* m_ancienne;
};

// The vertical ratio of a page: its printable width over its height, in physical units.
float RapportPage(const QPageLayout& mise) {
    const QRectF zone = mise.paintRect(QPageLayout::Millimeter);
    return zone.height() > 0 ? static_cast<float>(zone.width() / zone.height()) : 0.0f;
}

}  // namespace

bool ImprimerCarteSur(QPagedPaintDevice& peripherique) {
    SurfaceImprimante papier(&peripherique);
    if (!papier.Actif()) return false;
    GardeImprimante garde(&papier);
    RapportVertical[1] = RapportPage(peripherique.pageLayout());
    const int16_t mode = ModeAffichage;
    ModeAffichage = 7;
    DialogueAnnule = false;
    GestionCarte::ImprimerNiveaux();
    // ImprimerNiveaux ends the document unless a grouped print keeps it open; the surface ends
    // it anyway when it goes.
    ModeAffichage = mode;
    return !DialogueAnnule;
}

bool ImprimerCarteVersPdf(const QString& chemin) {
    QPdfWriter pdf(chemin);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Velmor11"));
    return ImprimerCarteSur(pdf);
}

void AnnulerImpression() {
    auto* papier = dynamic_cast<SurfaceImprimante*>(Surfaces.imprimante);
    if (papier == nullptr || !papier->Actif()) return;
    auto* imprimante = dynamic_cast<QPrinter*>(papier->Peripherique());
    // A printer's job is cancelled; an output that cannot be cancelled (a file) ends here, and a
    // file is not left half written as if the print had been made.
    const bool annule = imprimante != nullptr && imprimante->abort();
    papier->FinDocument();
    if (!annule && imprimante != nullptr && !imprimante->outputFileName().isEmpty())
        QFile::remove(imprimante->outputFileName());
}

FrmDonne* TableauActif() {
    if (ZoneMdiPrincipale == nullptr) return nullptr;
    QMdiSubWindow* fenetre = ZoneMdiPrincipale->activeSubWindow();
    return fenetre ? dynamic_cast<FrmDonne*>(fenetre->widget()) : nullptr;
}

void Imprimer(bool tableau) {
    (void)tableau;
    // The active window decides: a table window prints its table on pages of its own.
    FrmDonne* table = TableauActif();
    // The system's dialog starts from the printer and settings of the printer options dialog.
    QPrinter imprimante(QPrinter::HighResolution);
    FrmImprimante::PreparerImprimante(imprimante);
    imprimante.setCopyCount(table ? 1 : NombreCopies);
    QPrintDialog dialogue(&imprimante, FenetreParenteDialogue());
    if (dialogue.exec() != QDialog::Accepted) {
        DialogueAnnule = true;
        return;
    }
    if (table) {
        // The table prints under the stop window, the other windows disabled until it ends.
        if (Attente::Services.AfficherArret) Attente::Services.AfficherArret(true);
        AS::ActiverFenetres(false);
        ImpressionTableauFenetre::ImprimerSur(*table, imprimante);
        AS::ActiverFenetres(true);
        if (Attente::Services.AfficherArret) Attente::Services.AfficherArret(false);
    } else {
        ImprimerCarteSur(imprimante);
    }
}

QImage ImageFenetreActive() {
    if (ZoneMdiPrincipale == nullptr) return {};
    QMdiSubWindow* fenetre = ZoneMdiPrincipale->activeSubWindow();
    if (fenetre == nullptr || fenetre->widget() == nullptr) return {};
    return fenetre->widget()->grab().toImage();
}

// A table window gives the picture of its whole grid, from its first row and column whatever
// its scrolling; any other window what it shows.
bool EnregistrerImageTableau(const QString& chemin) {
    if (const FrmDonne* table = TableauActif()) return GestionCarte::EcrireImage(table->ImageGrille(), chemin);
    return GestionCarte::EcrireImage(ImageFenetreActive(), chemin);
}

bool EnregistrerTableau() {
    const FrmDonne* table = TableauActif();
    if (table == nullptr) return false;
    // The dialog offers the chart's name in the folder of the last table saved.
    OptionsVoisins::DefinirFichiers(51, TI::GetNomFichierCarte() + QStringLiteral(".rtf"));
    if (OptionsVoisins::Fichiers(52).isEmpty())
        OptionsVoisins::DefinirFichiers(52, DossierDocuments + QStringLiteral("Velmor_MyRTF/"));
    AS::DialogueFichier(true, 11, false, false);
    if (DialogueAnnule || NomFichierCourant.isEmpty()) return true;
    // The proposed name and folder are remembered even when the user goes no further.
    if (OptionsVoisins::services.SauverFichiers) OptionsVoisins::services.SauverFichiers();
    // A file already there is replaced only when the user says so.
    if (QFileInfo::exists(DossierCourant + NomFichierCourant) &&
        Messages::Afficher(Ressources::Texte(3043), QString(), Messages::Boutons::OkAnnuler) != Messages::Reponse::Ok) {
        DialogueAnnule = true;
        return true;
    }
    OptionsVoisins::DefinirFichiers(51, NomFichierCourant);
    OptionsVoisins::DefinirFichiers(52, DossierCourant);
    // The user agreed to replace it: a read-only file is made writable first.
    QFile existant(DossierCourant + NomFichierCourant);
    if (existant.exists())
        existant.setPermissions(existant.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    QString message;
    if (!ExportTableauFenetre::EnregistrerRtf(*table, DossierCourant + NomFichierCourant, message))
        Messages::Afficher(message);
    return true;
}

bool Copier(bool tableau) {
    // A table window puts its whole table on the clipboard (text, HTML, RTF and picture).
    if (const FrmDonne* table = TableauActif()) {
        ExportTableauFenetre::Copier(*table);
        return true;
    }
    // With the document area empty there is nothing the user sees to copy.
    if (ZoneMdiPrincipale != nullptr && ZoneMdiPrincipale->currentSubWindow() == nullptr) return false;
    const QImage image = tableau ? ImageFenetreActive() : GestionCarte::ImageNiveauCourant();
    if (image.isNull()) return false;
    QClipboard* pressePapiers = QGuiApplication::clipboard();
    if (pressePapiers == nullptr) return false;
    pressePapiers->setImage(image);
    return true;
}

void InstallerImpressionCarte() {
    ServicesDispatch.Imprimer = &Imprimer;
    ServicesDispatch.EnregistrerImageCarte = [](const QString& chemin) {
        GestionCarte::EnregistrerImageCarteVers(chemin);
    };
    ServicesDispatch.EnregistrerImageTableau = &EnregistrerImageTableau;
    ServicesDispatch.TitresTableau = [] {
        QString texte;
        if (const FrmDonne* table = TableauActif())
            for (const QString& l : ExportTableauFenetre::TitresTableau(*table)) texte += l + QStringLiteral("\r\n");
        return texte;
    };
    ServicesDispatch.Copier = &Copier;
    ServicesDispatch.DocumentOuvert = [] {
        return ZoneMdiPrincipale == nullptr || ZoneMdiPrincipale->currentSubWindow() != nullptr;
    };
    ServicesDispatch.EnregistrerTableau = &EnregistrerTableau;

    // The stop button of a print cancels the printer's job.
    FC::services.AnnulerImpression = &AnnulerImpression;
    Attente::Services.AnnulerImpression = &AnnulerImpression;

    ServicesImpression.CalculerAfficherCourant = &AS::CalculerAfficherCourant;
    ServicesImpression.TracerCarte = &AS::TracerCarte;
    ServicesImpression.AfficherTableau = &AS::AfficherTableau;
    InstallerAttenteImpression();
    ServicesImpression.EstCommandeAffichee = &AS::EstCommandeAffichee;
    ServicesImpression.LireEcrireEtatCarte = [](const QString& nom, bool lire) { AS::LireEcrireEtatCarte(nom, lire); };
    ServicesImpression.PreparerFenetreCarte = [](bool titres) {
        if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(titres);
    };
    ServicesImpression.FinaliserFenetreCarte = [] {
        if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
    };
    // After the table of a chart page is printed, the chart window is the active window again.
    ServicesImpression.ActiverFenetreCarte = [] {
        if (FrmCarte* f = GestionCarte::FenetreCourante()) f->Activer();
    };

    ServicesMenusCartes.CalculerAfficherCourant = &AS::CalculerAfficherCourant;
    OptionsVoisins::services.RemplirMenuJeuxOptions = &Visual::RemplirMenuJeuxOptions;

    // The printer is known from the start: the default printer's page (or the PDF page).
    // The File menu's print item reads the same ratio under the name of the busy-window layer.
    QPrinter defaut;
    RapportVertical[1] = RapportPage(defaut.pageLayout());
    RapportImprimante = RapportVertical[1];
}

}  // namespace ImpressionCarteFenetres
