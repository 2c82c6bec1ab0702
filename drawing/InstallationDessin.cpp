#include "drawing/InstallationDessin.h"

#include "astro/CalculTheme.h"
#include "astro/Eclipse.h"
#include "astro/Etoiles.h"
#include "astro/FichiersEphemerides.h"
#include "astro/Lunaisons.h"
#include "astro/PointsConfigurables.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "astro/TableauxAspects.h"
#include "atlas/Ete.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/GestionFontes.h"
#include "core/MiseEnForme.h"
#include "core/MiseEnFormeServices.h"
#include "drawing/AxeTemps.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/Curseurs.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatTitres.h"
#include "drawing/Fonds.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Primitives.h"
#include "drawing/Predicats.h"
#include "drawing/Roue.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/Transits.h"
#include "drawing/ZonesClic.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "predictive/TransitsProgramme.h"
#include "techniques/Forces.h"
#include "texts/Abreviations.h"
#include "texts/EnteteTexte.h"
#include "texts/Substitution.h"

#include <algorithm>

namespace {

void PointeurSouris(int16_t p) { Visual::SetPointeurSouris(p); }
bool PointeurOccupe() { return PointeurEcran == 11; }
bool DessinCadran(int16_t t) { return GR::EstDessinCadran(t); }
QString TexteSymbolePoint(int16_t p) { return GR1::GetSymbolePoint(p).Texte; }

}  // namespace

namespace Dessin {

void InstallerServices()
{
    InstallerReglesTraditionnelles();
    // Texts: the data line of a slot read by the chart items of the modules' paragraphs.
    PO::ServicesSubstitution.LigneDonneesSlot = [](int16_t slot) {
        return TI::GetLigneDateHeureLieu(QStringLiteral("|"), false, slot, 2, true, 1, false, true, false);
    };
    // Texts: the names and data lines of the header variables, and the point labels by kind.
    GestionShowTextes::ServicesEntete.NomCompletCarte = &TI::GetNomCompletCarte;
    GestionShowTextes::ServicesEntete.LigneDateHeureLieu = &TI::GetLigneDateHeureLieu;
    ServicesDuDessin.LibellePointParType = &GestionShowTextes::LibellePointParType;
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
    // The wheel keeps its frame: it is drawn again with every chart and no state of the wheel drops
    // it between drawings, so the aspect disc always draws it again over its fill.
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
    ASP::ServicesAspectsRoue.RayonInterieurZodiaque = [](bool remplir) {
        return GRZ::GetRayonInterieurZodiaque(remplir);
    };
    // The half of the aspect disc below the horizon, hatched (OptInt(106)).
    ASP::ServicesAspectsRoue.OmbrerSecteurAspects = &GR::HachurerSousHorizon;
    // The zodiacal-circle types draw every ring from the angle pi (houses as equal sectors, the
    // outer rings by mundane position): an aspect line ends where the ring placement drew the
    // point's glyph (PositionsAffichees, radians, handed over in degrees).
    ASP::ServicesAspectsRoue.AngleBase = [](int16_t) { return float(FC::Pi); };
    ASP::ServicesAspectsRoue.PositionAffichee = [](int16_t slot, int16_t point) {
        const float a = PositionsAffichees[size_t(slot & 3)][size_t(std::clamp<int16_t>(point, 0, 47))];
        return float(a / FC::Degre);
    };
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
    // The lunar-house crown turns on the Moon at the new and the full moon of the slot's lunation.
    ServicesRoue.GetDateSyzygie = [](int16_t genre, int16_t slot) {
        double trouvee = kSansDate;
        const size_t s = size_t(slot);
        return NLPROG::GetDateSyzygie(genre, CalendrierSlot[s], JourJulienSlot[s], JourJulienSlot[s], trouvee);
    };

    // The glyph catalogue: the asteroid set of points 26-29, and the asteroids of the list read
    // with the ephemeris files (entry n: its code 220-340 and name; an entry without a code names
    // none, and a code is named by the entry that carries it).
    ServicesDuDessin.EstJeuAsteroidesClassique = &CANEW::EstJeuAsteroidesClassique;
    ServicesDuDessin.CodeAsteroideListe = [](int16_t n) -> int16_t {
        return n >= 0 && n < kNombreEntreesAsteroides ? CodesAsteroides[size_t(n)] : int16_t(0);
    };
    ServicesDuDessin.NomAsteroideListe = [](int16_t n) {
        const int code = 220 + n;
        for (size_t j = 0; j < CodesAsteroides.size(); ++j)
            if (CodesAsteroides[j] == code && j < NomsAsteroides.size()) return NomsAsteroides[j];
        return QString();
    };
    // The fixed stars on the wheel: a small round at 0.97 of the zodiac's outer radius.
    Etoiles::Services().DessinerMarqueEtoile = &GR1::TracerRondLongitude;
    // The wheel's scale, horizontal stretch and size on the current surface (screen, printer,
    // enlarged view, lesson picture), as the chart windows' layout gives them.
    ServicesRoue.GetEchelleSurface = [] { return float(GestionCarte::GetEchelleSurface()); };
    ServicesRoue.GetCorrectionHorizontale = &GestionCarte::GetCorrectionHorizontale;
    ServicesRoue.GetTailleCarte = &GestionCarte::GetTailleCarte;
    // Strengths: the strength ring of the wheel reads the scores of each level, computed per
    // level for command 102; the transit paths take the planets' slow-speed bound as their
    // normal speed.
    ServicesRoue.ForcePlanete = &FORCES::Force;
    ServicesDuDessin.CalculerForces = &FORCES::CalculerForces;
    // The mundane positions of each level of command 119, in the houses of the reference slot.
    ServicesDuDessin.CalculerPositionsMondaines = [](int16_t methode, int16_t reference) {
        SphereLocale::CalculerPositionsMondaines(methode, reference, false);
    };
    GRP::ServicesTransits.VitesseNormale = [](int16_t point) {
        float basse = 0, haute = 0;
        FORCES::BornesVitesse(point, basse, haute);
        return double(basse);
    };
    // The texts' strength of a planet ("F" substitution).
    PO::ServicesSubstitution.ForcePlanete = [](int16_t slot, int16_t point) {
        return double(FORCES::Force(slot, point));
    };
    // The transit paths: the positions of slot 2 at each step, computed as a chart is.
    GRP::ServicesTransits.CalculerPositionsSlot = [](double jour) {
        int16_t tous = -1, source = 0;
        CANEW::CalculerPositions(jour, tous, source);
        ASTHEME::CalculerPointsSupplementaires(0);
    };
    // The transit paths' period and step: those of the date search of the chart's command.
    GRP::ServicesTransits.CalculerPasRecherche = &DX::CalculerPasRecherche;
    // The transit paths' date labels: the time axis's unit for the span, and each label in it
    // (the date itself when the span chose no unit).
    GRP::ServicesTransits.PasGraduationTemps = [](double duree) { TT::PasGraduationTemps(1, 1, 2000, duree); };
    GRP::ServicesTransits.TexteGraduationTemps = [](double jour, int16_t calendrier) {
        GestionDate::GetDat0(2, calendrier, jour);
        const QString t = TT::TexteGraduationTemps(AnneeDat, MoisDat, JourDat, HeureDat);
        return t.isEmpty() ? MiseEnForme::FormatDate(2, 2, calendrier, jour) : t;
    };
    // The transit paths written to the ephemeris file: the slot's offset from its country, town
    // and coordinates at each day (the entered offset when the country has no summer-time table).
    GRP::ServicesTransits.DecalageUT = [](int16_t slot, double jour) {
        const int16_t s = int16_t(slot & 3);
        const int16_t niveau = s == 0 ? 0 : (s == 3 ? 2 : 1);
        const float d = Ete::DecalageUTCarte(Ete::PaysDeLaCarte(s), jour, niveau);
        if (d != 99.0f) return d;
        return DecalageUTSlot[size_t(s)] == 99 ? 0.0f : float(DecalageUTSlot[size_t(s)]);
    };

    // The click zones of every drawn item; a hit sets the screen pointer.
    Visual::ServicesZones.Pointeur = &Visual::SetPointeurSouris;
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
    const auto& roue = ASP::ServicesAspectsRoue;
    verifier(bool(roue.OmbrerSecteurAspects), "ASP::ServicesAspectsRoue::OmbrerSecteurAspects");
    verifier(bool(roue.AngleBase), "ASP::ServicesAspectsRoue::AngleBase");
    verifier(bool(roue.PositionAffichee), "ASP::ServicesAspectsRoue::PositionAffichee");
    verifier(bool(ServicesDuDessin.EstJeuAsteroidesClassique), "ServicesDuDessin::EstJeuAsteroidesClassique");
    verifier(bool(ServicesDuDessin.CodeAsteroideListe), "ServicesDuDessin::CodeAsteroideListe");
    verifier(bool(ServicesDuDessin.NomAsteroideListe), "ServicesDuDessin::NomAsteroideListe");
    verifier(bool(Etoiles::Services().DessinerMarqueEtoile), "Etoiles::DessinerMarqueEtoile");
    verifier(bool(ServicesRoue.GetEchelleSurface), "ServicesRoue::GetEchelleSurface");
    verifier(bool(ServicesRoue.GetCorrectionHorizontale), "ServicesRoue::GetCorrectionHorizontale");
    verifier(bool(ServicesRoue.GetTailleCarte), "ServicesRoue::GetTailleCarte");
    verifier(bool(GRP::ServicesTransits.CalculerPositionsSlot), "GRP::ServicesTransits::CalculerPositionsSlot");
    verifier(bool(ServicesRoue.ForcePlanete), "ServicesRoue::ForcePlanete");
    verifier(bool(ServicesDuDessin.CalculerForces), "ServicesDuDessin::CalculerForces");
    verifier(bool(GRP::ServicesTransits.VitesseNormale), "GRP::ServicesTransits::VitesseNormale");
    verifier(bool(PO::ServicesSubstitution.ForcePlanete), "PO::ServicesSubstitution::ForcePlanete");
    verifier(bool(GRP::ServicesTransits.DecalageUT), "GRP::ServicesTransits::DecalageUT");
    verifier(bool(GRP::ServicesTransits.CalculerPasRecherche), "GRP::ServicesTransits::CalculerPasRecherche");
    verifier(bool(GRP::ServicesTransits.PasGraduationTemps), "GRP::ServicesTransits::PasGraduationTemps");
    verifier(bool(GRP::ServicesTransits.TexteGraduationTemps), "GRP::ServicesTransits::TexteGraduationTemps");
    verifier(bool(Visual::ServicesZones.Pointeur), "Visual::ServicesZones::Pointeur");
    return m;
}

}  // namespace Dessin
