#pragma once
// Chart lines born in Paris for the end-to-end tests, and the chart files of the statistics:
// charts on the 5th of each month at noon UT in Paris, their years 1950 to 1969 and their minutes
// moving the other points about, written with the program's own chart-line writer.
#include "charts/LigneCarte.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <array>

// A chart born in Paris at a UT moment ("YYYYMMDDHH.MM"), its sex "M.", ready for the chart-line
// writer; the callers set what their test needs besides.
inline EnregLigneCarte EnregCarteParis(const QString& nom, const QString& prenom, const QString& dateHeure)
{
    EnregLigneCarte e;
    SA::ViderEnregCarte(e);
    e.Nom = nom;
    e.Prenom = prenom;
    e.DateHeure = dateHeure;
    e.Longitude = QStringLiteral("002E2100");
    e.Latitude = QStringLiteral("48N5200");
    e.Pays = QStringLiteral("France");
    e.Ville = QStringLiteral("Paris");
    e.CodeDecalage = QStringLiteral("UT");
    e.Sexe = QStringLiteral("M.");
    return e;
}

// A moment as the chart line writes it.
inline QString DateHeureLigne(int annee, int mois, int jour, int heure, int minute)
{
    return QStringLiteral("%1%2%3%4.%5")
        .arg(annee, 4, 10, QLatin1Char('0'))
        .arg(mois, 2, 10, QLatin1Char('0'))
        .arg(jour, 2, 10, QLatin1Char('0'))
        .arg(heure, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'));
}

// `parMois[m - 1]` charts in month m, named `prefixe` and their rank; the sex alternates from "F."
// when `sexesAlternes`, else every chart is "M.".
inline QByteArray FichierCartesStatistiques(const std::array<int, 12>& parMois, const QString& prefixe,
                                            bool sexesAlternes)
{
    QByteArray contenu;
    int n = 0;
    for (int mois = 1; mois <= 12; ++mois)
        for (int k = 0; k < parMois[size_t(mois - 1)]; ++k, ++n) {
            EnregLigneCarte e = EnregCarteParis(prefixe + QString::number(n), QStringLiteral("P%1").arg(n),
                                                DateHeureLigne(1950 + (n * 7) % 20, mois, 5, 12, (n * 13) % 60));
            e.Sexe = !sexesAlternes || n % 2 ? QStringLiteral("M.") : QStringLiteral("F.");
            contenu += SA::RecomposerLigneCarte(e).toLatin1() + "\r\n";
        }
    return contenu;
}

// A chart file of two charts with a line between them that is no chart (no comma): "Essai" born in
// Paris on 15 June 1990 at 12:30 UT, then "Autre;Nom" born in Lyon on 3 November 1975 at 06:45 UT.
// False when it cannot be written.
inline bool EcrireFichierDeuxCartes(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray contenu = "Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,\r\n"
                               "ligne sans virgule\r\n"
                               "Autre;Nom,1975110306.45,004E5000,45N4500,France,Lyon,UT,F.,,,,\r\n";
    return f.write(contenu) == contenu.size();
}

// Twelve public births as their chart lines, their moments in UT (the published local times turned
// by hand: see tests/e2e/references_naissances_statistiques.mjs, which gives the places of their
// Suns, Moons and Mars). Van Gogh and Chaplin are the two Suns in Aries.
inline QByteArray NaissancesPubliques()
{
    static const char* const lignes[] = {
        "Einstein*Albert,1879031410.50,010E0000,48N2400,Allemagne,Ulm,UT,M.,,,,",
        "Mozart*Wolfgang Amadeus,1756012719.08,013E0200,47N4800,Autriche,Salzbourg,UT,M.,,,,",
        "Windsor*Elizabeth,1926042101.40,000W0900,51N3000,Royaume-Uni,Londres,UT,F.,,,,",
        "Kennedy*John Fitzgerald,1917052920.00,071W0700,42N2000,USA,Brookline,UT,M.,,,,",
        "Obama*Barack,1961080505.24,157W5100,21N1800,USA,Honolulu,UT,M.,,,,",
        "Spencer*Diana,1961070118.45,000E3000,52N5000,Royaume-Uni,Sandringham,UT,F.,,,,",
        "Bonaparte*Napoleon,1769081510.25,008E4400,41N5500,France,Ajaccio,UT,M.,,,,",
        "Hugo*Victor,1802022622.06,006E0200,47N1400,France,Besancon,UT,M.,,,,",
        "Monroe*Marilyn,1926060117.30,118W1500,34N0300,USA,Los Angeles,UT,F.,,,,",
        "Picasso*Pablo,1881102523.33,004W2500,36N4300,Espagne,Malaga,UT,M.,,,,",
        "Chaplin*Charles,1889041620.00,000W1000,51N3000,Royaume-Uni,Londres,UT,M.,,,,",
        "Van Gogh*Vincent,1853033010.41,004E4000,51N2800,Pays-Bas,Zundert,UT,M.,,,,",
    };
    QByteArray contenu;
    for (const char* l : lignes) contenu += QByteArray(l) + "\r\n";
    return contenu;
}
