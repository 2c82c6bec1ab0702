#pragma once
// The program's web addresses, in one place: the main program's web commands, the reminder, the
// folder dialog, the update dialog and the tools program open them. Every address is https.

#include <QString>

#include <cstdint>

namespace AdressesWeb {

// The maker's site, ending with "/".
inline const QString kSite = QStringLiteral("https://www.velmor.example/");
inline const QString kSauvegardes = kSite + QStringLiteral("sauvegarde.html");
// The page of the program's releases, where an update is downloaded by the user (a Linux
// program is updated by its package or installer, never by a program fetched and run here).
inline const QString kMiseAJour = kSite + QStringLiteral("mise-a-jour.html");
inline const QString kHeuresEte = kSite + QStringLiteral("heures-ete.html");
// The page of the paid studies of the credited author of the study texts.
inline const QString kEtudesAuteur = kSite + QStringLiteral("etudes-auteur.html");
// The help viewer's support page, for every language but French.
inline const QString kAideEnLigne = QStringLiteral("https://support.velmor.example/help-viewer");

// The web map of a place, centred on it at zoom 12: the latitude and the longitude in degrees
// with seven decimals and a point (entry form, start code 245).
inline const QString kCartesLieux = QStringLiteral("https://www.google.com");
inline QString PageCarteLieu(double latitude, double longitude)
{
    return kCartesLieux + QStringLiteral("/maps/@") + QString::number(latitude, 'f', 7) + u',' +
           QString::number(longitude, 'f', 7) + QStringLiteral(",12z");
}

// The maker's pages come in one folder per language group: 1 French, 3 Italian, 4 Spanish, and
// the English one for the others. The page of that group, given its name in each.
inline QString PageDeLangue(int16_t langue, const char* fr, const char* it, const char* es, const char* en)
{
    switch (langue) {
    case 1: return kSite + QStringLiteral("fr/") + QLatin1String(fr);
    case 3: return kSite + QStringLiteral("it/") + QLatin1String(it);
    case 4: return kSite + QStringLiteral("es/") + QLatin1String(es);
    default: return kSite + QStringLiteral("en/") + QLatin1String(en);
    }
}

// The maker's home page of an interface language.
inline QString PageAccueil(int16_t langue) { return PageDeLangue(langue, "", "", "", ""); }

// Where the help viewer is downloaded: the maker's own page in French, else the support page.
inline QString PageVisionneuseAide(int16_t langue)
{
    return langue == 1 ? kSite + QStringLiteral("fr/visionneuse-aide.html") : kAideEnLigne;
}

// The manual update page of an interface language.
inline QString PageManuelle(int16_t langue)
{
    return PageDeLangue(langue, "mises-a-jour.html", "aggiornamenti.html", "actualizaciones.html", "updates.html");
}

}  // namespace AdressesWeb
