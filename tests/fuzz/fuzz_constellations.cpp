// Fuzz harness of the constellation file: the bytes as Constel.000 in the program folder, drawn by
// the constellation layer with and without abbreviations on the flat star map and as dots on the
// sphere; and each line read as a record (numbers always finite).

#include "astrogeo/Constellations.h"
#include "astrogeo/ProjectionCarte.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceEnregistreuse.h"
#include "OutilsFuzz.h"

#include <QGuiApplication>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    // The abbreviations are written with the surface's fonts.
    static int argc = 1;
    static char nom[] = "fuzz_constellations";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    }();
    (void)app;
    static SurfaceEnregistreuse surface(QSize(200, 200), 96);
    surface.Scale(-500, -500, 500, 500);
    surface.Vider();
    Surfaces.fenetre[0] = &surface;
    ModeAffichage = 0;
    CommandeCarte = CommandeCourante = 301;

    OutilsFuzz::EcrireFichier(QStringLiteral("Constel.000"), data, size);
    ASTROGEO::CartePlane = true;
    ASTROGEO::CarteSoustraireTS = true;
    ASTROGEO::CarteLongitudeAbsolue = false;
    ASTROGEO::DessinerConstellations(true, true);
    ASTROGEO::DessinerConstellations(false, true);
    ASTROGEO::CartePlane = false;
    ASTROGEO::InitProjectionEchelle(0.1f, 1);
    ASTROGEO::DessinerConstellations(true, true);
    ASTROGEO::CartePlane = true;

    for (const QString& ligne : OutilsFuzz::Texte(data, size).split(u'\n')) {
        const ASTROGEO::LigneConstellation l = ASTROGEO::LireLigneConstellation(ligne);
        if (!std::isfinite(l.heures) || !std::isfinite(l.declinaison)) __builtin_trap();
    }
    OutilsFuzz::Supprimer(QStringLiteral("Constel.000"));
    Surfaces.fenetre[0] = nullptr;
    return 0;
}
