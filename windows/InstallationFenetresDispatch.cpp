#include "windows/InstallationFenetresDispatch.h"
#include "windows/ListeCommandes.h"

#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FenetreTexte.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/ZonesClic.h"
#include "shell/CopiesSlots.h"
#include "shell/DossiersUtilisateur.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmChronocrates.h"
#include "windows/FrmPeriodesIndiennes.h"
#include "windows/FrmCarte.h"
#include "windows/FulCarte.h"
#include "windows/SourisCarte.h"
#include "shell/EtatDispatch.h"
#include "shell/OuvertureBureau.h"
#include "shell/RequetesDessin.h"
#include "shell/VueAgrandie.h"
#include "windows/FrmShowPopUp.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <optional>

namespace FenetresDispatch {

void CopierDessinSlot(int16_t cible, int16_t source, bool ajusterAspects)
{
    if (cible == source || cible < 0 || cible >= kNombreSlots || source < 0 || source >= kNombreSlots) return;
    const auto c = size_t(cible), s = size_t(source);
    auto& z = Visual::ZonesClic;
    for (int p = 0; p < kNombrePoints; ++p) {
        PositionsAffichees[c][size_t(p)] = PositionsAffichees[s][size_t(p)];
        const auto i = size_t(p - Visual::kPremierPointZone);
        for (auto* table : {&z.pointsX, &z.pointsY, &z.pointsR}) (*table)[i][c] = (*table)[i][s];
    }
    DernierIndexOrdre[c] = DernierIndexOrdre[s];
    RotationSlot[c] = RotationSlot[s];
    if (!ajusterAspects) return;
    for (int16_t& membre : SlotsAspectsNiveaux[std::clamp<int16_t>(NiveauCourant, 0, 3)])
        if (membre == source) membre = cible;
}

void Installer()
{
    // The command list of the keyboard (command 434 under start code 828).
    ListeCommandesFenetre::Installer();
    ServicesCopies::CopierDessinSlot = &CopierDessinSlot;
    // The chronocrators dialog before their table (command 635).
    ServicesDispatch.ReglerChronocrates = &FrmChronocrates::Regler;
    ServicesDispatch.ReglerDasas = &FrmPeriodesIndiennes::Regler;
    // The programs found at start-up.
    ServicesDispatch.DemarrerProgramme = &AS::DemarrerProgramme;
    // A file opened by the desktop's program for its kind (a picture, a document).
    ServicesBureau::OuvrirFichier = [](const QString& chemin) {
        return QFileInfo(chemin).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
    };
    ServicesBureau::OuvrirDossier = [](const QString& dossier) {
        return QFileInfo(dossier).isDir() && QDesktopServices::openUrl(QUrl::fromLocalFile(dossier));
    };
    // A document of the program folder opened by the desktop's program for its kind.
    ServicesDispatch.OuvrirDocument = [](const QString& document) {
        const QString chemin = Dossiers::CheminSansCasse(DossierProgramme, document);
        return !document.isEmpty() && ServicesBureau::OuvrirFichier(chemin);
    };

    ServicesFenetreTexte.AfficherPopUpTexte = [](const QString& titre, const QString& texte) {
        FrmShowPopUp::AfficherPopUpTexte(false, titre, texte);
    };
    ServicesDispatch.AfficherFenetre = [suivant = ServicesDispatch.AfficherFenetre](const QString& nom,
                                                                                    const QString& parametre) {
        if (nom.compare(QStringLiteral("FrmShowPopUp"), Qt::CaseInsensitive) == 0)
            FrmShowPopUp::AfficherPopUpTexte(false, QString(), parametre);
        else if (suivant)
            suivant(nom, parametre);
    };

    VueAgrandie::Services.Charger = [](int16_t tag, const QString& titre) {
        FulCarte* f = FulCarte::Instance();
        f->setProperty("Tag", int(tag));
        f->setWindowTitle(titre);
        f->Commande = CommandeCourante;
    };
    VueAgrandie::Services.Montrer = [] { FulCarte::Instance()->Montrer(); };
    VueAgrandie::Services.Cacher = [] {
        if (FulCarte* f = FulCarte::Existante(); f && f->isVisible()) f->Cacher();
    };
    ServicesVueAgrandie.AfficherPleinEcran = &AS::AfficherPleinEcran;
    ServicesVueAgrandie.Redessiner = [](bool derriere) {
        // The view draws the chart it was opened for, not a command run since (a table chosen
        // from the menus while it was up). Behind that command's window, it leaves the window's
        // command and output as they were.
        std::optional<Restaurer<int16_t>> courante, carte, mode, slot;
        if (derriere) {
            courante.emplace(CommandeCourante);
            carte.emplace(CommandeCarte);
            mode.emplace(ModeAffichage);
            slot.emplace(SlotCourant);
        }
        if (const FulCarte* f = FulCarte::Existante(); f && f->Commande != 0) CommandeCourante = f->Commande;
        AS::RedessinerPleinEcran();
    };
    ServicesVueAgrandie.Retour = &AS::RetourPleinEcran;
    // A chart window maximised or double-clicked opens the enlarged view; its return brings the
    // chart window to the front again.
    GestionCarte::ServicesFenetres.AfficherPleinEcran = &AS::AfficherPleinEcran;
    VueAgrandie::Services.ActiverFenetreCarte = [] {
        if (FrmCarte* f = GestionCarte::FenetreCourante()) f->Activer();
    };
    // The mouse on the enlarged picture does what it does on a chart window's first picture.
    ServicesVueAgrandie.Souris = [](int16_t evenement, int16_t bouton, int16_t maj, float x, float y) {
        FulCarte* f = FulCarte::Existante();
        if (!f || !f->Pic) return;
        SurfaceDessin& image = f->Pic->Surface();
        switch (evenement) {
        case 0: Visual::SourisEnfoncee(image, 0, bouton, maj, x, y); break;
        case 1: Visual::SourisDeplacee(image, 0, bouton, maj, x, y); break;
        default: Visual::SourisRelachee(image, 0, bouton, maj, x, y); break;
        }
    };
    RequetesDessin::Services.TailleVueAgrandie = [] {
        const FulCarte* f = FulCarte::Existante();
        if (!f) return QSizeF();
        // The picture's size: the window less the strip of its return button.
        const double twips = 1440.0 / std::max(1, f->logicalDpiX());
        return QSizeF(f->Pic->width() * twips, f->Pic->height() * twips);
    };
}

}  // namespace FenetresDispatch
