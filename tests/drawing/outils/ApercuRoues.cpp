// Developer's tool: computes the example chart of the chart-calculation tests and draws it as
// PNG pictures of 1000 x 1000 pixels for several drawing types, so that a person can look at
// them: classic (0), crown (1), outer zodiac (4), traditional square (6), South Indian (11) and
// the classic wheel with three levels (natal, transits, a month later) and with the decans in its
// crown.
//
//   ApercuRoues [folder]      (the current folder when none is given)
#include "ThemeExemple.h"

#include "core/GestionDate.h"
#include "options/OptionsFichier.h"
#include "core/GestionFontes.h"
#include "core/Ressources.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/DessinCarte.h"
#include "drawing/InstallationDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Titres.h"
#include "platform/SurfaceImage.h"
#include "shell/InstallationCommandes.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Wheel options as the factory file gives them, and a readable set of colours.
void PreparerOptions()
{
    OptInt[2] = OptInt[7] = OptInt[8] = OptInt[10] = OptInt[194] = 100;
    OptInt[28] = 100;
    OptInt[41] = 1;
    OptInt[71] = 1;
    OptInt[83] = 1;
    OptInt[188] = 1;
    OptInt[15] = 1;
    using GestionCouleurs::RGB;
    OptCouleur[241] = RGB(255, 255, 255);
    OptCouleur[180] = RGB(40, 40, 40);
    OptCouleur[218] = RGB(30, 60, 160);
    OptCouleur[216] = OptCouleur[217] = RGB(150, 0, 0);
    OptCouleur[114] = RGB(255, 230, 150);
    // Sign sectors in the pale colours of their elements: fire, earth, air, water.
    const int32_t elements[4] = {RGB(255, 225, 215), RGB(225, 240, 215), RGB(255, 250, 215), RGB(215, 230, 250)};
    for (int s = 0; s < 12; ++s) {
        OptCouleur[size_t(123 + s)] = 1;
        OptCouleur[size_t(135 + s)] = elements[s % 4];
        OptCouleur[size_t(181 + s)] = RGB(80, 80, 80);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    const QDir sortie(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const QDir fontes(QStringLiteral(VELMOR_DATA_DIR "fonts"));
    for (const QString& f : fontes.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fontes.filePath(f));

    const auto fichiers = theme_exemple::Calculer();
    if (!fichiers) {
        std::fprintf(stderr, "the ephemeris generator's data could not be read\n");
        return 1;
    }
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    // The texts in French, as the program starts.
    LangueCourante = 1;
    CodeLangueTexte = QStringLiteral("FR");
    Ressources::ChargerLangue(true);
    GestionDate::InitNomsMois();
    Dessin::InstallerServices();   // the drawing's services, as at start-up (aspect lines ...)
    InstallationCommandes::InstallerServicesClasses();   // what the titles ask of a command
    DossierFontes = QStringLiteral(VELMOR_DATA_DIR "fonts/");
    GestionFontes::LireTableFonte();
    AvecFonteSymboles = true;
    CatalogueSymboles::InitNumerosSymboles();
    // The factory options, then the wheel sizes of the drawing tests.
    OPNEW::LireEcrireFichierOptions(0, QStringLiteral(VELMOR_DATA_DIR "Options.Bak"), false);
    PreparerOptions();
    // The example chart's name and place, as the data lines show them.
    for (int s = 0; s < 3; ++s) {
        NomSlot[size_t(s)] = QStringLiteral("Exemple*Ulm");
        VilleSlot[size_t(s)] = QStringLiteral("Ulm");
        PaysSlot[size_t(s)] = QStringLiteral("Allemagne");
    }

    struct Image {
        const char* nom;
        int16_t type;
        std::array<int16_t, 3> niveaux;
        int16_t couronne = 0;   // the crown of the classic wheel (1 decans, 2 terms ...)
    };
    const Image images[] = {
        {"roue_classique.png", 0, {0, -1, -1}},       {"roue_couronne.png", 1, {0, -1, -1}},
        {"roue_zodiaque_exterieur.png", 4, {0, -1, -1}}, {"roue_carre.png", 6, {0, -1, -1}},
        {"roue_inde_du_sud.png", 11, {0, -1, -1}},    {"roue_trois_niveaux.png", 0, {0, 1, 2}},
        {"roue_couronne_deux_niveaux.png", 1, {0, 1, -1}}, {"roue_classique_decans.png", 0, {0, -1, -1}, 1},
        {"roue_triple_zodiaque.png", 17, {0, -1, -1}},
    };
    for (const auto& i : images) {
        SurfaceImage surface(QSize(1000, 1000));
        ParametresDessinCarte p;
        p.typeDessin = i.type;
        p.slotsNiveaux = i.niveaux;
        p.commandes = {78, 74, 80};
        p.aspects = true;
        ContenuCouronne = i.couronne;
        SlotsAspects[0] = SlotsAspects[1] = 0;   // the natal aspects
        Dessin::DessinerCarte(surface, p);
        TI::DessinerTitresImage(surface);   // the whole picture: the titles over the wheel
        const QString chemin = sortie.filePath(QString::fromLatin1(i.nom));
        if (!surface.Image().save(chemin)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
            return 1;
        }
        std::printf("%s\n", qPrintable(chemin));
    }
    return 0;
}
