#include "drawing/InstallationDessin.h"

#include "astro/CalculTheme.h"
#include "astro/Eclipse.h"
#include "astro/PointsConfigurables.h"
#include "astro/TableauxAspects.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/MiseEnFormeServices.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/Curseurs.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Predicats.h"
#include "drawing/Roue.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/Transits.h"
#include "drawing/ZonesClic.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

namespace {

void PointeurSouris(int16_t p) { Visual::SetPointeurSouris(p); }
bool PointeurOccupe() { return PointeurEcran == 11; }
bool DessinCadran(int16_t t) { return GR::EstDessinCadran(t); }
QString TexteSymbolePoint(int16_t p) { return GR1::GetSymbolePoint(p).Texte; }

}  // namespace

namespace Dessin {

void InstallerServices()
{
    // Core.
    FC::services.SetPointeurSouris = &PointeurSouris;
    FC::services.PointeurOccupeAffiche = &PointeurOccupe;
    FC::services.EstDessinCadran = &DessinCadran;
    GestionFontes::services.TexteSymbolePoint = &TexteSymbolePoint;
    MiseEnForme::services.CaractereSymbole = [](int16_t g) { return GR1::GetCaractereSymbole(g); };
    MiseEnForme::services.CouleurGrisClair = [] { return GestionCouleurs::CouleurGrisClair(); };

    // Options store: point lines and their categories, background colour, cursors.
    auto& o = OptionsVoisins::services;
    o.AjouterPointCode = [](int16_t slot) { GestionListeCarte::AjouterPointCode(slot); };
    o.LirePointListe = [](const QStringList& jetons) { GestionListeCarte::LirePointListe(jetons); };
    o.IndexDeCategoriePoint = [](const QString& c) { return GestionListeCarte::IndexDeCategoriePoint(c); };
    o.CodeDeCategoriePoint = [](int16_t c) { return GestionListeCarte::CodeCategoriePoint(c); };
    // The options store asks for the background after every load of an options file; the glyph
    // numbers of Mercury and Venus follow the option read with it.
    o.InitCouleurFond = [] {
        GestionCouleurs::InitCouleurFond();
        CatalogueSymboles::InitNumerosSymboles();
    };
    o.TeinteFond = [] { return TeinteFond; };
    o.CouleurDeTeinte = [](int16_t h, int16_t l) { return GestionCouleurs::CouleurDeTeinte(h, l); };
    o.ChargerCurseurs = [] { Visual::ChargerCurseurs(0, OptInt[231]); };

    // Naming services of the options store (also read by the chart calculation).
    auto& v = Voisins;
    v.GetSymboleSigne = [](int16_t s) { return GR1::GetSymboleSigne(s); };
    v.GetSymbolePoint = [](int16_t p) { return GR1::GetSymbolePoint(p); };
    v.GetCaractereSymbole = [](int16_t g) { return GR1::GetCaractereSymbole(g); };
    v.CaractereSymbole = [](int16_t g) {
        const int32_t c = GestionFontes::CaractereSymbole(false, g);
        return c >= 32 && c <= 255 ? QString(QChar(char16_t(c))) : QString();
    };
    v.CouleurPoint = [](int16_t p) { return GestionCouleurs::CouleurPoint(p); };
    v.CouleurElement = [](int16_t i) { return GestionCouleurs::CouleurElement(i); };
    v.CouleurGrisClair = [] { return GestionCouleurs::CouleurGrisClair(); };
    v.CouleurGrisFonce = [] { return GestionCouleurs::CouleurGrisFonce(); };
    v.AjouterPointFictif = [](int16_t code, int16_t slot) { return GestionListeCarte::AjouterPointFictif(code, slot); };
    v.GetLieuPoint = [](int16_t code) { return GestionListeCarte::GetLieuPoint(code).ville.leftJustified(30, u' '); };
    // Technique descriptions of the level labels.
    v.GetDescriptionTechnique = [](int16_t slot, int16_t commande, int16_t variante, int16_t date, bool niveau2) {
        bool voulue = date != 0;
        return TI::GetDescriptionTechnique(slot, commande, variante, voulue, niveau2);
    };

    // The aspect lines: the aspect search's drawing hook and the radii of the aspect disc.
    ASP::ServicesVoisinsAspects.DessinerLigneAspect = [](const ASP::SortieAspect& a) { ASP::DessinerAspectTrouve(a); };
    ServicesDuDessin.ChoisirAffichageAspects = [] { ASP::ChoisirAffichageAspects(); };
    // The wheel's services to the aspect drawing: the frame redrawn over the filled aspect disc,
    // the first ring and houses of the outer-zodiac type, and the zodiac's inner radius.
    ASP::ServicesAspectsRoue.CadreRoueConserve = [] { return true; };
    ASP::ServicesAspectsRoue.DessinerCadreRoue = [] {
        float rotation = 0;
        GRZ::DessinerRoue(0, rotation);
    };
    ASP::ServicesAspectsRoue.DessinerAnneauEtMaisons = [](int16_t slot) {
        const int16_t courant = SlotCourant;
        SlotCourant = slot;
        GRP::DessinerAnneau();
        GRM::DessinerMaisonsAngles();
        SlotCourant = courant;
    };
    ASP::ServicesAspectsRoue.RayonInterieurZodiaque = [](bool remplir) { return GRZ::GetRayonInterieurZodiaque(remplir); };
    // The aspect search's axis ends among the configurable points, and what the aspect tables set
    // or ask of the drawing: the line mode of the last table, and the crown and square types
    // (whose clicked houses and list items have no aspects of their own).
    ASP::ServicesVoisinsAspects.PointDeCodeSpecial = &GestionListeCarte::SlotDeCode;
    ASP::ServicesTableaux.DefinirModeTraceAspects = [](int16_t mode) { ASP::ModeTraceAspects = mode != 0; };
    ASP::ServicesTableaux.DessinCouronneOuCarre = [] {
        return GR::EstDessinCouronne(TypeDessinCarte) || GR::EstDessinCarre(TypeDessinCarte);
    };

    // The headings: the eclipses near the dates of the charts shown; the names in the centre of
    // the square chart, as the window caption gives them.
    ServicesDesTitres.TexteEclipsesThemes = &Eclipse::GetTexteEclipsesThemes;
    ServicesRoue.NomsTitre = &TI::GetNomsTitre;

    // The click zones of every drawn item.
    ServicesDuDessin.MemoriserZoneClic = [](int16_t genre, int16_t item, float x, float y, float rayon) {
        Visual::MemoriserZoneClic(genre, item, x, y, rayon);
    };

    // The chart calculation: the wheel's orientation of each computed level.
    ASTHEME::ServicesCalculInstalles().CalculerOrientation = &GRP::CalculerOrientationRoue;
    // The configurable points: a point of type 4 goes back to the default point of its number
    // (record, names); the place of a place point; a point without value loses its drawn position.
    auto& points = ASTHEME::ServicesPointsInstalles();
    points.ReinitialiserPointSupplementaire = &GestionListeCarte::InitPointParDefaut;
    points.GetLieuPoint = [](int16_t code, double& longitude, double& latitude) {
        const GestionListeCarte::LieuPoint lieu = GestionListeCarte::GetLieuPoint(code);
        longitude = lieu.longitude;
        latitude = lieu.latitude;
    };
    points.EffacerPositionDessin = [](int16_t slot, int16_t point) {
        if (slot >= 0 && slot < 4 && point >= 0 && point < 48) PositionsAffichees[size_t(slot)][size_t(point)] = 0;
    };
    // The eclipse of a level in a table: the description of the level's technique first.
    Eclipse::Services eclipses = Eclipse::ServicesInstalles();
    eclipses.GetDescriptionTechnique = [](int16_t slot, int16_t commande) {
        bool dateVoulue = false;
        return TI::GetDescriptionTechnique(slot, commande, 0, dateVoulue, false);
    };
    Eclipse::InstallerServices(std::move(eclipses));

    CatalogueSymboles::InitNumerosSymboles();
    GR::PolygoneCourantObjet();   // registers the scaled sine with the polygons
}

QStringList ServicesManquants()
{
    QStringList m;
    auto verifier = [&m](bool present, const char* nom) {
        if (!present) m << QString::fromLatin1(nom);
    };
    verifier(FC::services.SetPointeurSouris, "FC::SetPointeurSouris");
    verifier(FC::services.PointeurOccupeAffiche, "FC::PointeurOccupeAffiche");
    verifier(FC::services.EstDessinCadran, "FC::EstDessinCadran");
    verifier(GestionFontes::services.TexteSymbolePoint, "GestionFontes::TexteSymbolePoint");
    verifier(bool(MiseEnForme::services.CaractereSymbole), "MiseEnForme::CaractereSymbole");
    verifier(bool(MiseEnForme::services.CouleurGrisClair), "MiseEnForme::CouleurGrisClair");
    const auto& o = OptionsVoisins::services;
    verifier(bool(o.AjouterPointCode), "OptionsVoisins::AjouterPointCode");
    verifier(bool(o.LirePointListe), "OptionsVoisins::LirePointListe");
    verifier(bool(o.IndexDeCategoriePoint), "OptionsVoisins::IndexDeCategoriePoint");
    verifier(bool(o.CodeDeCategoriePoint), "OptionsVoisins::CodeDeCategoriePoint");
    verifier(bool(o.InitCouleurFond), "OptionsVoisins::InitCouleurFond");
    verifier(bool(o.TeinteFond), "OptionsVoisins::TeinteFond");
    verifier(bool(o.CouleurDeTeinte), "OptionsVoisins::CouleurDeTeinte");
    verifier(bool(o.ChargerCurseurs), "OptionsVoisins::ChargerCurseurs");
    const auto& v = Voisins;
    verifier(bool(v.GetSymboleSigne), "Voisins::GetSymboleSigne");
    verifier(bool(v.GetSymbolePoint), "Voisins::GetSymbolePoint");
    verifier(bool(v.GetCaractereSymbole), "Voisins::GetCaractereSymbole");
    verifier(bool(v.CaractereSymbole), "Voisins::CaractereSymbole");
    verifier(bool(v.CouleurPoint), "Voisins::CouleurPoint");
    verifier(bool(v.CouleurElement), "Voisins::CouleurElement");
    verifier(bool(v.CouleurGrisClair), "Voisins::CouleurGrisClair");
    verifier(bool(v.CouleurGrisFonce), "Voisins::CouleurGrisFonce");
    verifier(bool(v.AjouterPointFictif), "Voisins::AjouterPointFictif");
    verifier(bool(v.GetLieuPoint), "Voisins::GetLieuPoint");
    verifier(bool(ASP::ServicesVoisinsAspects.DessinerLigneAspect), "ASP::DessinerLigneAspect");
    verifier(bool(ServicesDuDessin.ChoisirAffichageAspects), "ServicesDuDessin::ChoisirAffichageAspects");
    verifier(bool(ASP::ServicesAspectsRoue.DessinerCadreRoue), "ASP::ServicesAspectsRoue::DessinerCadreRoue");
    verifier(bool(ASP::ServicesAspectsRoue.RayonInterieurZodiaque), "ASP::ServicesAspectsRoue::RayonInterieurZodiaque");
    verifier(bool(v.GetDescriptionTechnique), "Voisins::GetDescriptionTechnique");
    verifier(bool(ASP::ServicesVoisinsAspects.PointDeCodeSpecial), "ASP::PointDeCodeSpecial");
    verifier(bool(ASP::ServicesTableaux.DefinirModeTraceAspects), "ASP::ServicesTableaux::DefinirModeTraceAspects");
    verifier(bool(ASP::ServicesTableaux.DessinCouronneOuCarre), "ASP::ServicesTableaux::DessinCouronneOuCarre");
    verifier(bool(ServicesDuDessin.MemoriserZoneClic), "ServicesDuDessin::MemoriserZoneClic");
    verifier(bool(ASTHEME::ServicesCalculInstalles().CalculerOrientation), "ServicesCalcul::CalculerOrientation");
    const auto& points = ASTHEME::ServicesPointsInstalles();
    verifier(bool(points.ReinitialiserPointSupplementaire), "ServicesPoints::ReinitialiserPointSupplementaire");
    verifier(bool(points.GetLieuPoint), "ServicesPoints::GetLieuPoint");
    verifier(bool(points.EffacerPositionDessin), "ServicesPoints::EffacerPositionDessin");
    verifier(bool(Eclipse::ServicesInstalles().GetDescriptionTechnique), "Eclipse::GetDescriptionTechnique");
    verifier(bool(ServicesDesTitres.TexteEclipsesThemes), "ServicesDesTitres::TexteEclipsesThemes");
    verifier(bool(ServicesRoue.NomsTitre), "ServicesRoue::NomsTitre");
    return m;
}

}  // namespace Dessin
