#pragma once
// The chart files of the statistics' end-to-end tests: charts on the 5th of each month at noon UT
// in Paris, their years 1950 to 1969 and their minutes moving the other points about, written with
// the program's own chart-line writer.
#include "charts/LigneCarte.h"

#include <QByteArray>
#include <QString>
#include <array>

// `parMois[m - 1]` charts in month m, named `prefixe` and their rank; the sex alternates from "F."
// when `sexesAlternes`, else every chart is "M.".
inline QByteArray FichierCartesStatistiques(const std::array<int, 12>& parMois, const QString& prefixe,
                                            bool sexesAlternes)
{
    QByteArray contenu;
    int n = 0;
    for (int mois = 1; mois <= 12; ++mois)
        for (int k = 0; k < parMois[size_t(mois - 1)]; ++k, ++n) {
            EnregLigneCarte e;
            SA::ViderEnregCarte(e);
            e.Nom = prefixe + QString::number(n);
            e.Prenom = QStringLiteral("P%1").arg(n);
            e.DateHeure = QStringLiteral("%1%2%3%4.%5")
                              .arg(1950 + (n * 7) % 20, 4, 10, QLatin1Char('0'))
                              .arg(mois, 2, 10, QLatin1Char('0'))
                              .arg(5, 2, 10, QLatin1Char('0'))
                              .arg(12, 2, 10, QLatin1Char('0'))
                              .arg((n * 13) % 60, 2, 10, QLatin1Char('0'));
            e.Longitude = QStringLiteral("002E2100");
            e.Latitude = QStringLiteral("48N5200");
            e.Pays = QStringLiteral("France");
            e.Ville = QStringLiteral("Paris");
            e.CodeDecalage = QStringLiteral("UT");
            e.Sexe = !sexesAlternes || n % 2 ? QStringLiteral("M.") : QStringLiteral("F.");
            contenu += SA::RecomposerLigneCarte(e).toLatin1() + "\r\n";
        }
    return contenu;
}
