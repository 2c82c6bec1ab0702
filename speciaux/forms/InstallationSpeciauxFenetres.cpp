#include "speciaux/forms/InstallationSpeciauxFenetres.h"

#include "shell/EtatDispatch.h"
#include "speciaux/forms/BioW.h"
#include "speciaux/forms/Calculator.h"

#include <QApplication>

namespace SpeciauxFenetres {

void Installer()
{
    ServicesDispatch.AfficherFenetre = [suivant = ServicesDispatch.AfficherFenetre](const QString& nom,
                                                                                    const QString& parametre) {
        if (nom.compare(QStringLiteral("Calculator"), Qt::CaseInsensitive) == 0)
            Calculator::Ouvrir(QApplication::activeWindow());
        else if (nom.compare(QStringLiteral("Biorythmes"), Qt::CaseInsensitive) == 0)
            BioW::Ouvrir(QApplication::activeWindow());
        else if (suivant)
            suivant(nom, parametre);
    };
}

}  // namespace SpeciauxFenetres
