#include "drawing/FiguresDessin.h"

#include "astro/Aspects.h"
#include "astro/EmblemeAspects.h"
#include "astro/FiguresAspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "drawing/DessinAspects.h"
#include "drawing/Fonds.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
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
    int16_t niveau = 0;
    for (size_t k = 0; k < CommandesNiveaux.size(); ++k)
        if (CommandesNiveaux[k] == CommandeCarte) {
            niveau = static_cast<int16_t>(k);
            break;
        }
    const float rotation = RotationSlot[static_cast<size_t>(niveau)];

    if (r.numero == 1) {
        GR1::TracerDisque(StyleRemplissage::DiagonaleDescendante, 0, 0, RayonFinAspects,
                          GestionCouleurs::CouleurGrisFonce(), GestionCouleurs::CouleurGrisClair());
    } else {
        for (const GroupeBlason& g : r.groupes) {
            // The sector runs from the last planet's angle up to the first planet's, over the
            // group's width.
            const float dernier = ASP::GetAngleEcranPoint(SlotCourant, g.dernier, rotation, static_cast<float>(g.fin));
            const float bas = FC::NormaliserDeuxPiSimple(dernier);
            const float haut = bas + static_cast<float>(g.largeur * FC::Degre);
            GR::LierPolygoneSurface(true);
            GR::SetRemplissage(GestionCouleurs::CouleurGrisClair(), GestionCouleurs::CouleurGrisFonce(),
                               StyleRemplissage::DiagonaleDescendante);
            GR1::AjouterArcPolygone(true, 0, 0, RayonFinAspects, static_cast<float>(2 * FC::Degre), haut, bas);
            GR::PolygoneCourantObjet().Point(0, 0);
            GR::PolygoneCourantObjet().Draw(false);
            GR::AnnulerRemplissage();
        }
    }
    int16_t l = largeur;
    GR::SetProprieteSurface(0, l);
    return r.numero;
}

}  // namespace Blason
