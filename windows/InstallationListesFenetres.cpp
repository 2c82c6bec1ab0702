#include "windows/InstallationListesFenetres.h"

#include "charts/forms/ImpressionListeCartes.h"
#include "core/SortieTableau.h"
#include "drawing/SurfacesDessin.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"
#include "tables/DestinationPopUp.h"
#include "tables/SortieListe.h"
#include "windows/FrmShowPopUp.h"

#include <QTextEdit>

namespace ListesFenetres {

void Installer()
{
    static DestinationPopUp popUp;
    popUp.ouvrir = [](const QString& titre) -> QTextDocument* {
        FrmShowPopUp* f = FrmShowPopUp::AfficherPopUpTexte(false, titre, QString());
        return f ? f->rtfTexte->document() : nullptr;
    };
    popUp.montrer = [] {
        if (FrmShowPopUp* f = FrmShowPopUp::Courante()) f->Dimensionner(true, true, false);
    };
    GestionGrille::InstallerDestinationMode(16, &popUp);
    // Each command starts its listings on a fresh count of lines.
    ServicesDispatch.ViderCompteurListe = [] { PO::LignesPage = 0; };
    // The printed list of a chart file heads its pages through the listing output.
    ImpressionListe::ServicesImpressionListe.NumeroPage = &PO::NumeroPage;
    // It is written in the list colour of the options and the user's text font.
    ImpressionListe::ServicesImpressionListe.PreparerSurface = [](SurfaceDessin& papier) {
        papier.SetForeColor(GR::CouleurPourImprimante(false, OptCouleur[245]));
        const QString police = PO::NomPolice(false);
        if (!police.isEmpty()) papier.Font().Name = police;
    };
}

}  // namespace ListesFenetres
