#include "speciaux/forms/InstallationSpeciauxFenetres.h"
#include "core/forms/DialoguesCommuns.h"

#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "shell/EtatDispatch.h"
#include "speciaux/ChainesPlanetes.h"
#include "speciaux/GraphiqueForces.h"
#include "windows/SourisCarte.h"
#include "speciaux/forms/BioW.h"
#include "speciaux/forms/Calculator.h"

#include <QApplication>

namespace SpeciauxFenetres {

void Installer()
{
    // A point of the strength graph or of the chains figure released after a drag.
    Visual::ServicesSouris.DessinerFigureCirculaire = [suivant = Visual::ServicesSouris.DessinerFigureCirculaire] {
        if (AS::DansClasseCommande("graphique-forces", CommandeCarte)) MA::RedessinerGraphiqueForces();
        else if (AS::DansClasseCommande("figure-chaines", CommandeCarte)) MA::RedessinerFigureChaines();
        else if (suivant) suivant();
    };
    ServicesDispatch.AfficherFenetre = [suivant = ServicesDispatch.AfficherFenetre](const QString& nom,
                                                                                    const QString& parametre) {
        if (nom.compare(QStringLiteral("Calculator"), Qt::CaseInsensitive) == 0)
            Calculator::Ouvrir(FenetreParenteDialogue());
        else if (nom.compare(QStringLiteral("Biorythmes"), Qt::CaseInsensitive) == 0)
            BioW::Ouvrir(FenetreParenteDialogue());
        else if (suivant)
            suivant(nom, parametre);
    };
}

}  // namespace SpeciauxFenetres
