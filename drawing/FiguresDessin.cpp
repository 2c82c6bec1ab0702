#include "drawing/FiguresDessin.h"

#include "astro/Aspects.h"
#include "astro/EmblemeAspects.h"
#include "astro/FiguresAspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "drawing/DessinAspects.h"
#include "drawing/Fonds.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <QFile>
#include <cmath>

namespace Blason {

namespace {

int16_t LargeurCourante()
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    return s ? s->DrawWidth() : EpaisseurTraitDemandee;
}

// Puts the pen width, OptInt2(148) and the drawing flag of the aspects back on every exit.
class GardeDessinFigure {
public:
    GardeDessinFigure() : m_largeur(LargeurCourante()), m_marque(OptInt2[148]), m_trace(ASP::ModeTraceAspects) {}
    ~GardeDessinFigure()
    {
        OptInt2[148] = m_marque;
        ASP::ModeTraceAspects = m_trace;
        int16_t l = m_largeur;
        GR::SetProprieteSurface(0, l);
    }
    int16_t Largeur() const { return m_largeur; }

private:
    int16_t m_largeur;
    int16_t m_marque;
    bool m_trace;
};

}  // namespace

float RayonInterieurZodiaque(bool remplir)
{
    if (ASP::ServicesAspectsRoue.RayonInterieurZodiaque)
        return ASP::ServicesAspectsRoue.RayonInterieurZodiaque(remplir);
    const float r = RayonZodiaqueInterieur;
    if (remplir && (ModeAffichage != 7 || OptInt[214] == 1))
        GR1::TracerDisque(StyleRemplissage::Plein, 0, 0, r, OptCouleur[241], OptCouleur[180]);
    return r;
}

void AfficherFiguresGrille(int32_t rang)
{
    QFile fichier(GetFichierComposes());
    if (!fichier.exists() || !fichier.open(QIODevice::ReadOnly)) return;
    const QString texte = Cp1252::Decoder(fichier.readAll());
    fichier.close();
    QString ligne;
    int32_t lues = 0;
    for (const QString& l : texte.split(u'\n')) {
        QString t = l;
        if (t.endsWith(u'\r')) t.chop(1);
        if (t.isEmpty()) continue;
        ligne = t;
        if (++lues >= rang) break;
    }
    Figure figure;
    if (ligne.isEmpty() || !LireLigneFigure(ligne, figure)) return;

    ModeAffichage = 0;
    GardeDessinFigure garde;
    int16_t large = static_cast<int16_t>(std::lround(garde.Largeur() * 1.5));
    GR::SetProprieteSurface(0, large);

    size_t n = 8;
    for (size_t i = 8; i >= 2; --i)
        if (figure.points[i - 1] != -1) {
            n = i;
            break;
        }

    if (ASP::ServicesAspectsRoue.TracerCadreCarte) ASP::ServicesAspectsRoue.TracerCadreCarte();
    GR1::DessinerFondDisque(true, OptInt[13] == 1 ? RayonCercleAspects : RayonFinAspects,
                            EchelleCarte * 4 + RayonFinAspects);

    // The figure's aspects are found again in the current slot and drawn; the list stays as the
    // chart's search left it.
    ASP::ModeTraceAspects = true;
    ListeAspectsBloquee = true;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const int16_t a = figure.points[i], b = figure.points[j];
            if (a < 0 || b < 0 || GetAspectListe(a, b) == 0) continue;
            ASP::GetAspectPaire(-16, a, b);
        }
    ListeAspectsBloquee = false;

    TypTexteCouleur nom;
    nom.Texte = figure.nom;
    nom.Taille = 1.3f;
    nom.Symbole = false;
    nom.Couleur = GestionCouleurs::CouleurGrisClair();
    GR::AfficherTexte(false, 11, 0, 0, 0, nom);
}

namespace {

// The rotation of the wheel of the chart shown (its level's, the first level's when the command
// is on none).
float RotationRoueCarte()
{
    int16_t niveau = 0;
    for (size_t k = 0; k < CommandesNiveaux.size(); ++k)
        if (CommandesNiveaux[k] == CommandeCarte) {
            niveau = static_cast<int16_t>(k);
            break;
        }
    return RotationSlot[static_cast<size_t>(niveau)];
}

// A hatched sector from the centre, from screen angle `bas` over `largeur` degrees.
void SecteurHachure(float bas, double largeur, int32_t trait, int32_t remplissage)
{
    const float haut = bas + static_cast<float>(largeur * FC::Degre);
    GR::LierPolygoneSurface(true);
    GR::SetRemplissage(trait, remplissage, StyleRemplissage::DiagonaleDescendante);
    GR1::AjouterArcPolygone(true, 0, 0, RayonFinAspects, static_cast<float>(2 * FC::Degre), haut, bas);
    GR::PolygoneCourantObjet().Point(0, 0);
    GR::PolygoneCourantObjet().Draw(false);
    GR::AnnulerRemplissage();
}

}  // namespace

int16_t DessinerBlason()
{
    const int16_t largeur = LargeurCourante();
    int16_t un = 1;
    GR::SetProprieteSurface(0, un);

    SlotCourant = SaisiesNiveaux[0];
    const size_t slot = static_cast<size_t>(SlotCourant & 3);
    std::array<double, 10> longitudes{};
    for (size_t p = 0; p < 10; ++p) longitudes[p] = LongitudePoint[slot][p] / FC::Degre;
    const ResultatBlason r = CalculerBlason(longitudes);

    RayonInterieurZodiaque(true);
    const float rotation = RotationRoueCarte();

    if (r.numero == 1) {
        GR1::TracerDisque(StyleRemplissage::DiagonaleDescendante, 0, 0, RayonFinAspects,
                          GestionCouleurs::CouleurGrisFonce(), GestionCouleurs::CouleurGrisClair());
    } else {
        for (const GroupeBlason& g : r.groupes) {
            // The sector runs from the last planet's angle up to the first planet's, over the
            // group's width.
            const float dernier = ASP::GetAngleEcranPoint(SlotCourant, g.dernier, rotation, static_cast<float>(g.fin));
            SecteurHachure(FC::NormaliserDeuxPiSimple(dernier), g.largeur, GestionCouleurs::CouleurGrisClair(),
                           GestionCouleurs::CouleurGrisFonce());
        }
    }
    int16_t l = largeur;
    GR::SetProprieteSurface(0, l);
    return r.numero;
}

}  // namespace Blason

namespace Figure {

void DessinerFigurePlanetaire(int16_t slot, const ResultatFigure& figure)
{
    const size_t s = static_cast<size_t>(slot & 3);
    const float rotation = Blason::RotationRoueCarte();
    const auto longitude = [s](int16_t p) {
        return p >= 0 && p < 47 ? FC::Normaliser360(LongitudePoint[s][static_cast<size_t>(p)] / FC::Degre) : 0.0;
    };
    const auto angle = [&](int16_t p, double l) {
        return FC::NormaliserDeuxPiSimple(ASP::GetAngleEcranPoint(slot, p, rotation, static_cast<float>(l)));
    };
    for (const auto& g : figure.groupes) {
        const double debut = longitude(g[0]);
        double fin = longitude(g[1]);
        if (fin < debut) fin += 360;
        Blason::SecteurHachure(angle(g[1], fin), fin - debut, GestionCouleurs::CouleurGrisFonce(),
                               GestionCouleurs::CouleurGrisClair());
    }
    // The lines run from the inner circle of the zodiac ring to the centre.
    const float r = Blason::RayonInterieurZodiaque(false);
    const auto rayon = [r](float a, int16_t style) {
        GR1::TracerLigne(r * std::cos(a), r * GR::SinusEchelle(a), false, 0, 0, GestionCouleurs::CouleurGrisFonce(),
                         style);
    };
    if (figure.sauf >= 0) rayon(angle(figure.sauf, longitude(figure.sauf)), 0);
    if (figure.milieu >= 0) {
        // The midpoint line is no aspect's: its dashes are counted as with no aspect drawn, whichever
        // aspect the wheel drew last (a square gives fewer).
        const Restaurer<int16_t> aspect(AspectCourant);
        AspectCourant = 0;
        // The bowl's midpoint is measured on the tropical places; it is drawn on the chart's zodiac.
        const double decalage = FC::Normaliser360((LongitudePoint[s][0] - LongitudeTropicalePoint[s][0]) / FC::Degre);
        rayon(angle(-1, FC::Normaliser360(figure.milieu + decalage)), -4081);
    }
}

}  // namespace Figure
