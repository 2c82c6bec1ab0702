#include "windows/InstallationEphemerides.h"

#include "core/CatalogueCommandes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "drawing/AxeTemps.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/EtatDessin.h"
#include "drawing/Roue.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "shell/RequetesDessin.h"
#include "ephemeris/EphemerideGraphique.h"
#include "ephemeris/forms/EpGenererEph.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"

#include <cmath>

namespace EphemeridesFenetres {

namespace {

// The calendar axis of the graphic cycles in the frame of the plot: graduations chosen for the
// span from its first odd day, the calendar of slot 1.
void AxeTempsCycles(SurfaceDessin& s, const GraphicEphemeris::Trace& t, bool horizontales, double debut, double fin)
{
    const int16_t calendrier = CalendrierSlot[1];
    GestionDate::GetDat0(2, calendrier, debut);
    const float jour = float(2 * std::floor((JourDat - 1) / 2) + 1);
    const QString legende = TT::PasGraduationTemps(jour, MoisDat, AnneeDat, fin - debut);
    TT::CadreAxeTemps c;
    c.horizontal = horizontales;
    c.gauche = float(t.x1);
    c.largeurLibelles = float(t.largeurEtiquettes);
    c.margeX = float(t.margeX);
    c.droite = float(t.x2);
    c.longueurX = float(t.largeur);
    c.haut = float(t.y1);
    c.zoneHaut = float(t.hauteurEtiquettes);
    c.margeY = float(t.margeY);
    c.bas = float(t.y2);
    c.longueurY = float(t.hauteur);
    TT::TracerAxeTemps(s, c, legende, debut, fin, calendrier, OptInt[277] == 1, OptCouleur[180]);
}

}  // namespace

void Installer()
{
    ServicesDuDessin.GetNombreBandes = &GraphicEphemeris::GetEpaisseurTrait;
    // The graphic cycles are drawn on the surface of the
    // output mode; the other figures go on to the previous answer.
    ServicesDispatch.DessinerFigure = [suivant = ServicesDispatch.DessinerFigure](int16_t commande) {
        if (AS::DansClasseCommande("cycle-graphique", commande)) {
            if (SurfaceDessin* s = GR1::SurfaceCourante()) {
                // The drawable zone of the output mode; the enlarged view keeps its foot free.
                const GRZ::ZoneDessin z = GRZ::GetZoneDessin();
                QRectF zone;
                if (z.droite > z.gauche && z.bas > z.haut) {
                    double bas = z.bas;
                    if (ModeAffichage == -1)
                        bas -=
                            AS::RapportHauteurLargeur() * GestionCarte::GetEchelleSurface() * 30 * RapportVertical[0];
                    if (bas > z.haut) zone = QRectF(QPointF(z.gauche, z.haut), QPointF(z.droite, bas));
                }
                const GraphicEphemeris::Graphique& g =
                    GraphicEphemeris::DessinerCycles(*s, commande, &AxeTempsCycles, zone);
                // A click on a sign glyph of the value axis names the sign (the graph is drawn
                // in the surface's own units: the zones are kept before its offset).
                const PaireSimple d = GR1::GetDecalageSurface();
                for (const auto& [signe, centre] : g.signes)
                    Visual::MemoriserZoneClic(Visual::ZoneSigne, signe, float(centre.x()) - d.x,
                                              float(centre.y()) - d.y, 15);
                GR1::RafraichirSurface();
            }
        } else if (suivant) {
            suivant(commande);
        }
    };
    ServicesDispatch.AfficherFenetre = [suivant = ServicesDispatch.AfficherFenetre](const QString& nom,
                                                                                    const QString& parametre) {
        if (nom.compare(QStringLiteral("GenerationEphemerides"), Qt::CaseInsensitive) == 0)
            EpGenererEph::Afficher(CommandePrecedente == 550 ? 550 : 549);
        else if (suivant)
            suivant(nom, parametre);
    };
}

}  // namespace EphemeridesFenetres
