// The painter of a chart wheel: frame, rings by level, houses, aspects and strip, in that order,
// on a surface handed in.

#include "drawing/DessinAspects.h"
#include "drawing/CadranUranien.h"
#include "drawing/DessinCarte.h"
#include "core/FC.h"

#include "drawing/RoueInterne.h"
#include "astro/CalculTheme.h"
#include "astro/GardeSlot.h"
#include "core/CatalogueCommandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Ressources.h"
#include "drawing/DessinSymboles.h"
#include "drawing/GestionCouleurs.h"

#include <algorithm>

using namespace RoueInterne;

namespace {

// Everything the painter changes for the time of one drawing.
struct GardeDessin {
    SurfacesSortie surfaces = Surfaces;
    int16_t mode = ModeAffichage, niveau = NiveauCourant, slot = SlotCourant, type = TypeDessinCarte;
    int16_t commande = CommandeCarte, commandeFenetre = CommandeCarteFenetre;
    std::array<int16_t, 4> commandes = CommandesNiveaux, saisies = SaisiesNiveaux;
    int16_t anneaux = NombreAnneaux, anneau = AnneauCourant, compteur = CompteurAnneaux;
    int32_t largeur = LargeurEchelleCarte, hauteur = HauteurEchelleCarte;
    std::array<int16_t, 4> affichages = AffichageNiveau;
    // The wheel is drawn as one picture of its window, whose count of pictures it takes for the
    // time of the drawing.
    int16_t images = NombreImagesFenetre, genre = GenreImage, niveauImage = NiveauImageDessinee;
    ~GardeDessin()
    {
        AffichageNiveau = affichages;
        NombreImagesFenetre = images;
        GenreImage = genre;
        NiveauImageDessinee = niveauImage;
        Surfaces = surfaces;
        ModeAffichage = mode;
        NiveauCourant = niveau;
        SlotCourant = slot;
        TypeDessinCarte = type;
        CommandeCarte = commande;
        CommandeCarteFenetre = commandeFenetre;
        CommandesNiveaux = commandes;
        SaisiesNiveaux = saisies;
        NombreAnneaux = anneaux;
        AnneauCourant = anneau;
        CompteurAnneaux = compteur;
        LargeurEchelleCarte = largeur;
        HauteurEchelleCarte = hauteur;
        StyleCercleZodiacal = 0;
        StyleCarre = false;
        AnneauMondain = false;
    }
};

// The ring flags of the chart dispatch, set before each ring.
void PreparerAnneau(int16_t type)
{
    AnneauCommande33 = CommandeCarte == 33 && (SlotCourant == 1 || SlotCourant == 2);
    AnneauValeursSpeciales =
        AS::DansClasseCommande("phase-lunaire-datee", CommandeCarte) && (SlotCourant == 1 || SlotCourant == 2);
    AnneauPointsSansHeure = CommandeCarte == 104 && (SlotCourant == 1 || SlotCourant == 2);
    StyleCercleZodiacal = GR::EstDessinCercleZodiacal(type) && AnneauCourant == 1 ? 1 : 0;
    StyleCarre = GR::EstDessinCarre(type) && PremierAnneau();
    AnneauMondain = type == 15 || (AnneauCourant >= 2 && (CommandeCarte == 148 || GR::EstDessinCercleZodiacal(type)));
}

// The points of one chart of a square or Indian layout (the chart `compteur` of the layout), from
// the slot of the first level.
void DessinerCarteCarree(int16_t type, int16_t premier, int16_t compteur)
{
    SlotCourant = premier;
    AnneauCourant = 1;
    CompteurAnneaux = compteur;
    PreparerAnneau(type);
    GR1::IniDisCouronne();
    GRP::PlacerPointsAnneau(0, premier, true);
    GRP::DessinerAnneau();
}

// The grid of twenty divisional charts (command 589): the chart of the slot is computed again with
// the vargas of each division in turn (the chart calculation applies the factor of the chart
// drawn), and its points are placed and drawn in that division's square. The chart itself is
// computed back afterwards with no factor, so that the aspects, the lists and the next drawing
// read its own positions.
void DessinerCartesDivisionnelles(int16_t type, int16_t premier)
{
    // The South Indian squares read the positions of slot 0.
    const int16_t calcul = type == 11 ? int16_t(0) : premier;
    const double jour = JourJulienSlot[size_t(calcul)];
    const auto calculer = [&] {
        SlotCourant = calcul;
        ASTHEME::CalculerTheme(jour, 0);
    };
    {
        // The slot is given back as it was, the points the chart does not compute included (a
        // computation of the chart alone would leave their vargas behind).
        const GardeSlotCalcul garde(calcul);
        for (int16_t c = 4; c <= 23; ++c) {
            const int16_t n = int16_t(c - 3);
            FacteurDivisionnel = ServicesRoue.TypeCarteIndienne ? ServicesRoue.TypeCarteIndienne(n) : n;
            calculer();
            DessinerCarteCarree(type, premier, c);
        }
        CompteurAnneaux = 0;
        FacteurDivisionnel = 0;
        calculer();
    }
    SlotCourant = premier;
}

// The busy window follows the drawing: its caption and bar at each stage (no text: "...").
void EtapeAttente(int32_t texte, double fraction)
{
    if (!ServicesDialogues.MettreAJourAttente) return;
    ServicesDialogues.MettreAJourAttente(texte > 0 ? Ressources::Texte(texte) : QStringLiteral("..."), QString(),
                                         fraction);
}

// The esoteric zodiacs (the school's variants 897 to 899) are read the other way round the wheel:
// an arc over the chart with an arrow head at 135 degrees shows the sense, reversed for 898.
void DessinerFlecheRotation(int16_t variante)
{
    const int32_t couleur = Couleur(180);
    const float r = std::max(0.3f * float(std::min(LargeurEchelleCarte, HauteurEchelleCarte)),
                             RayonZodiaqueInterieur + 60 * EchelleCarte);
    const bool inverse = variante == 898;
    const float debut = float((inverse ? 125 : 135) * kDegre), fin = float((inverse ? 135 : 145) * kDegre);
    GR1::TracerArc(0, 0, r, couleur, fin, debut);
    const float a = float(135 * kDegre);
    GR1::TracerPointeFleche(float((inverse ? 135 : 315) * kDegre), Px(r, a), Py(r, a), 20, couleur,
                            float(195 * kDegre));
}

}  // namespace

namespace Dessin {

void DessinerCarte(SurfaceDessin& surface, const ParametresDessinCarte& p)
{
    GardeDessin garde;
    NiveauCourant = 0;
    if (ModeAffichage == -1) {
        // The enlarged view draws as itself: its click zones, offsets and text size.
        Surfaces.agrandie = &surface;
    } else if (ModeAffichage == 7 && &surface == Surfaces.imprimante) {
        // The printed page draws as itself: the sizes of the wheel on paper, by its pictures.
    } else {
        ModeAffichage = 0;
        Surfaces.fenetre[0] = &surface;
    }
    LargeurEchelleCarte = p.largeurEchelle;
    HauteurEchelleCarte = p.hauteurEchelle;
    // On paper the page preparation has put the level's place on the sheet in the printer's scale
    // (the chart's zone above a table, the half or third of a sheet of several pictures): the wheel
    // is drawn about that scale's origin.
    const bool papier = &surface == Surfaces.imprimante;
    if (!papier) {
        const float haut = p.garderHautEchelle ? surface.ScaleTop() : -p.hauteurEchelle / 2.0f;
        surface.Scale(-p.largeurEchelle / 2.0f, haut, p.largeurEchelle / 2.0f, haut + float(p.hauteurEchelle));
    }
    surface.SetBackColor(Couleur(241));
    if (p.effacer) surface.Cls();

    const int16_t type = p.typeDessin;
    TypeDessinCarte = type;
    int16_t n = 0;
    for (int i = 0; i < 3; ++i) {
        const int16_t s = p.slotsNiveaux[size_t(i)];
        if (s >= 0 && s <= 3 && n == i) {
            SaisiesNiveaux[size_t(i)] = s;
            CommandesNiveaux[size_t(i)] = p.commandes[size_t(i)];
            AffichageNiveau[size_t(i)] = p.affichages[size_t(i)];
            ++n;
        } else {
            CommandesNiveaux[size_t(i)] = kNiveauVide;
        }
    }
    CommandesNiveaux[3] = kNiveauVide;
    if (n == 0) return;
    NombreAnneaux = n;
    NombreImagesFenetre = std::clamp<int16_t>(p.images, 1, 3);
    NiveauImageDessinee = std::clamp<int16_t>(p.niveauImage, 0, 2);
    GenreImage = GR::GenreImageDe(NombreImagesFenetre, NiveauImageDessinee);
    CouleurTraitRoue = GestionCouleurs::CouleurElement(180);
    OrientationRoue = p.orientation != 0 ? p.orientation : Opt(188);
    const int16_t premier = p.slotsNiveaux[0];
    SlotCourant = premier;
    SlotInitialDessin = premier;
    CommandeCarte = CommandeCarteFenetre = p.commandes[0];
    LigneListeHorsRoue = 0;
    SlotsListesHorsRoue = 0;
    AnneauCourant = 1;
    CompteurAnneaux = 0;

    // The Uranian dials: a turning face and a ring of folded positions a level.
    if (GR::EstDessinCadran(type)) {
        DessinerCadranUranien(surface, p);
        return;
    }
    // The Indian types draw one chart a ring kind (rasi, navamsa, bhava) side by side.
    if (GR::EstDessinIndien(type)) NombreAnneaux = RoueServices::TypeAnneauUranien(type);
    EtapeAttente(1895, 0.30);
    if (GR::EstDessinCouronne(type) || TypeDisposition == 6 || TypeDisposition == 7 || TypeDisposition == 8) {
        GR::DessinerRoueCouronne();
    } else {
        float rotation = 0;
        GRZ::DessinerRoue(0, rotation);
        EtapeAttente(1677, 0.50);
        if (GR::EstDessinCarre(type) && CommandeCarte == 589) {
            DessinerCartesDivisionnelles(type, premier);
        } else if (GR::EstDessinCarre(type)) {
            const int16_t cartes = type == 6 ? int16_t(1) : RoueServices::TypeAnneauUranien(type);
            for (int16_t c = 0; c < cartes; ++c) {
                DessinerCarteCarree(type, premier, c);
                if (c == 0 && type == 6) GRM::DessinerMaisonsAngles();
            }
            CompteurAnneaux = 0;
        } else {
            for (int16_t i = 0; i < n; ++i) {
                const int16_t slot = p.slotsNiveaux[size_t(i)];
                SlotCourant = slot;
                AnneauCourant = int16_t(i + 1);
                CommandeCarte = p.commandes[size_t(i)];
                RotationSlot[size_t(S(slot))] = RotationSlot[size_t(S(premier))];
                PreparerAnneau(type);
                GR1::IniDisCouronne();
                if (i == 0) FC::TracerEtape(QStringLiteral("A"));
                GRP::PlacerPointsAnneau(0, slot, true);
                // The mandala's cusps stand in the bumps of its crown, beyond the first ring's
                // degree labels, and the zodiac circles write their cusps' labels on the circle of
                // the ring's labels: these wait until the cusps are drawn to keep clear of them.
                const bool attendre = i == 0 && GR::EstDessinCercleZodiacal(type);
                GRP::DessinerAnneau(!attendre);
                if (i == 0) {
                    FC::TracerEtape(QStringLiteral("B"));
                    GRM::DessinerMaisonsAngles();
                    FC::TracerEtape(QStringLiteral("B99"));
                }
                if (attendre) GR::PlacerEtiquettesAnneau();
            }
            SlotCourant = premier;
            CommandeCarte = p.commandes[0];
            AnneauCourant = 1;
        }
    }
    // The aspects between the slots of SlotsAspects, as the caller chose them: every family (-16)
    // unless a browse of the aspects or of the points asked for one aspect or one point.
    FC::TracerEtape(QStringLiteral("C"));
    EtapeAttente(1898, 0.75);
    if (p.aspects) ASP::DessinerAspects(false, p.familleAspects, p.choixAspects);
    FC::TracerEtape(QStringLiteral("D"));
    if (GRZ::AfficherReglette(CommandeCarteFenetre))
        GRZ::DessinerReglette(premier, p.slotsNiveaux[size_t(n - 1)]);
    // A test mode: the centre of a heliocentric chart shows the Sun's glyph in light grey.
    if (CodeDemarrage == 313 && (CentreSlot[size_t(S(premier))] == 1 || CentreSlot[size_t(S(premier))] == 3)) {
        const Restaurer<int16_t> centre(CentreSlot[size_t(S(premier))]);
        CentreSlot[size_t(S(premier))] = 0;
        GR1::DessinerSymbole(0, 0, 0, 1, 0, GestionCouleurs::CouleurGrisClair());
    }
    if (p.flecheRotation != 0) DessinerFlecheRotation(p.flecheRotation);
    EtapeAttente(0, 0.90);
    FC::TracerEtape(QStringLiteral("E"));
}

}  // namespace Dessin
