// Fuzz harness of the world maps' readers: the bytes as a coastline file (6-byte records) drawn by
// the coastline layer and the plain world map on a recording surface, flat and on the globe; as a
// places file (World1.geo, comma and tab forms) read and drawn; and each line as the duration typed
// in the maps' dialog.

#include "astrogeo/CarteMonde.h"
#include "astrogeo/CotesLieux.h"
#include "astrogeo/ParametresCartes.h"
#include "astrogeo/ProjectionCarte.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceEnregistreuse.h"
#include "OutilsFuzz.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QStringList>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    // The place names are written with the surface's fonts.
    static int argc = 1;
    static char nom[] = "fuzz_cotes_lieux";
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

    OutilsFuzz::EcrireFichier(QStringLiteral("essai.all"), data, size);
    ASTROGEO::FichierCotesCarte = QStringLiteral("essai.all");
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<ASTROGEO::EnregCote> e = ASTROGEO::LireEnregistrementsCotes(octets);
    if (e.size() != size_t(size / 6)) __builtin_trap();
    // The flat world map, a zoomed plain map, then the globe.
    ASTROGEO::CartePlane = true;
    ASTROGEO::CarteLongitudeAbsolue = true;
    ASTROGEO::CarteSoustraireTS = false;
    ASTROGEO::DessinerCotes();
    ASTROGEO::ZoneCarte = {int16_t(size % 400 - 200), -100, 150, int16_t(size % 300)};
    ASTROGEO::UniteMinuteX = 1.0f / 22;
    ASTROGEO::UniteMinuteY = -1.0f / 11;
    ASTROGEO::DessinerPlanisphere();
    ASTROGEO::ZoneCarte = {};
    ASTROGEO::CartePlane = false;
    ASTROGEO::InitProjectionEchelle(0.1f, 1);
    ASTROGEO::DessinerCotes();
    ASTROGEO::CartePlane = true;

    // The places: read, then drawn from the program folder's World1.geo.
    const std::vector<ASTROGEO::LieuMonde> lieux = ASTROGEO::LireLieuxMonde(octets);
    for (const ASTROGEO::LieuMonde& l : lieux)
        if (!(l.latitude >= -90 && l.latitude <= 90)) __builtin_trap();
    OutilsFuzz::EcrireFichier(QStringLiteral("World1.geo"), data, size);
    ASTROGEO::DessinerVillesMonde();

    for (const QString& ligne : OutilsFuzz::Texte(data, size).split(u'\n')) {
        const int16_t mois = ASTROGEO::ParametresCarte::Mois(ligne);
        if (mois < 1) __builtin_trap();
    }
    Surfaces.fenetre[0] = nullptr;
    return 0;
}
