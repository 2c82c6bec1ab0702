// The start-up's readers of outside input: the installation list, the window-position file
// WinXY.dat, and the menu layout, popup-menu catalogue and command classes (data of ours, but read
// by one reader each that must reject anything broken).

#include "OutilsFuzz.h"
#include "core/Dossiers.h"
#include "shell/BarreMenus.h"
#include "shell/GeometrieFenetre.h"
#include "shell/MenusPopup.h"
#include "shell/PremierDemarrage.h"
#include "shell/TableCommandes.h"

#include <QDir>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = OutilsFuzz::Texte(data, size);
    int refusees = 0;
    for (const auto& [source, cible] : CDNewReg::LireListeInstallation(texte, &refusees)) {
        // Every name kept is a plain file name inside our folders.
        if (source.contains(u'/') || cible.contains(u'/') || cible == QLatin1String("..")) __builtin_trap();
        (void)CDNewReg::CibleInstallation(cible);
    }
    (void)BarreMenus::LireDisposition(texte);
    (void)MenusPopup::LireCatalogue(texte);
    // A waiting class names a part 1..99 of the program for each of its commands, nothing else.
    for (int16_t partie : TableCommandes::LireClasses(texte).attente)
        if (partie < 0 || partie > 99) __builtin_trap();
    DossierDocuments = OutilsFuzz::Dossier();
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Dat"));
    const QString chemin = QStringLiteral("Velmor_Dat/WinXY.dat");
    OutilsFuzz::EcrireFichier(chemin, data, size);
    for (int16_t n = -2; n <= 10; ++n) {
        const RectTwips r = A2::LireFenetreXY(n);
        if (!std::isfinite(r.gauche) || !std::isfinite(r.largeur)) __builtin_trap();
    }
    (void)A2::TaillerFenetrePrincipale(QStringLiteral("/SCR"), 0, 15360, 11520);
    return 0;
}
