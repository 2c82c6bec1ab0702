#pragma once
// The developer tools' example chart in a real chart window: the fonts, texts, options and
// example slots set up in a temporary folder, then the natal chart dispatched into the first
// window of a 1200 x 900 document area. Null (with a message on stderr) when it cannot be shown.
#include "drawing/ThemeExemple.h"

#include "core/GestionDate.h"
#include "core/GestionFontes.h"
#include "core/Ressources.h"
#include "core/forms/ZoneMdi.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/InstallationDessin.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "options/InitOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/OptionsFichier.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"

#include <QDir>
#include <QFontDatabase>
#include <QMdiArea>
#include <QTemporaryDir>

#include <cstdio>

inline FrmCarte* OuvrirCarteExemple(QMdiArea& zone, const QTemporaryDir& temp)
{
    const QDir fontes(QStringLiteral(VELMOR_DATA_DIR "fonts"));
    for (const QString& f : fontes.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fontes.filePath(f));
    const auto fichiers = theme_exemple::Calculer();
    if (!fichiers) {
        std::fprintf(stderr, "the ephemeris generator's data could not be read\n");
        return nullptr;
    }
    DossierTemp = DossierAppData = DossierLocal = temp.path() + u'/';
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    LangueCourante = 1;
    CodeLangueTexte = QStringLiteral("FR");
    Ressources::ChargerLangue(true);
    GestionOptions::InitialiserOptions();   // the formatters' services, as at start-up
    GestionDate::InitNomsMois();
    GestionOptions::InitNomsZodiaque();
    Dessin::InstallerServices();
    DossierFontes = QStringLiteral(VELMOR_DATA_DIR "fonts/");
    GestionFontes::LireTableFonte();
    AvecFonteSymboles = true;
    CatalogueSymboles::InitNumerosSymboles();
    OPNEW::LireEcrireFichierOptions(0, QStringLiteral(VELMOR_DATA_DIR "Options.Bak"), false);
    OptInt[2] = OptInt[7] = OptInt[8] = OptInt[10] = OptInt[194] = OptInt[28] = 100;
    OptCouleur[241] = GestionCouleurs::RGB(255, 255, 255);
    for (int s = 0; s < 3; ++s) {
        NomSlot[size_t(s)] = QStringLiteral("Exemple*Ulm");
        VilleSlot[size_t(s)] = QStringLiteral("Ulm");
        PaysSlot[size_t(s)] = QStringLiteral("Allemagne");
    }
    GestionCarte::InstallerFenetresCarte();

    zone.setWindowTitle(QStringLiteral("Velmor 11"));
    zone.resize(1200, 900);
    zone.move(0, 0);
    zone.show();
    ZoneMdiPrincipale = &zone;
    CommandeCourante = 78;
    GroupeMenu = 1;
    QString libelle = QStringLiteral("Natal");
    AS::DispatcherCommande(libelle);
    FrmCarte* f = GestionCarte::FenetresCarte[0];
    if (!f) std::fprintf(stderr, "no chart window\n");
    return f;
}
