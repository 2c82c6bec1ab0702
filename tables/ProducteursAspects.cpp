#include "tables/ProducteursAspects.h"

#include "astro/Aspects.h"
#include "astro/FiguresAspects.h"
#include "astro/Eso.h"
#include "astro/Etoiles.h"
#include "astro/SphereLocale.h"
#include "astro/Symboliques.h"
#include "astro/TableauxAspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "drawing/Roue.h"
#include "options/Options.h"
#include "tables/GenresTableaux.h"
#include "tables/ListesCatalogues.h"
#include "tables/ListesVilles.h"
#include "tables/ProducteursTableaux.h"
#include "tables/TableauListePoints.h"
#include "techniques/ListePointsCarte.h"
#include "techniques/ProchesNoeuds.h"
#include "techniques/ReglesTraditionnelles.h"
#include "options/GestionOptionsNoms.h"
#include "core/Ressources.h"
#include "techniques/Uranien.h"

#include <cmath>
#include <functional>

namespace ProducteursAspects {

namespace {

// The command globals of a table: its command, the table window's command, and the output
// mode (the table window unless a listing or a buffer was asked).
void PreparerTableAspects(int16_t commande)
{
    CommandeCourante = commande;
    CommandeTableau = commande;
    if (ModeAffichage == 0) ModeAffichage = 1;
}

// A table of the aspect search: its columns by table kind, the listing the search measures for
// (CommandeAuxiliaire), the rows, the title; the chart's slots and auxiliary command given back.
void TableAspects(int16_t commande, int16_t genre, int16_t auxiliaire, const std::function<void()>& lignes)
{
    const Restaurer<int16_t> aux(CommandeAuxiliaire);
    const Restaurer<int16_t> s0(SlotsAspects[0]), s1(SlotsAspects[1]);
    const Restaurer<int16_t> slot(SlotCourant);
    const Restaurer<int16_t> secondaire(CommandeSecondaire);
    PreparerTableAspects(commande);
    CommandeSecondaire = 0;
    CommandeAuxiliaire = auxiliaire;
    GenresTableaux::DefinirColonnesTableau(genre);
    ProducteursTableaux::EcrireAvecTitre(lignes);
}

// The aspects in domitude: the mundane positions of the first slot measured in the houses of
// the second; when the slots differ, the second slot's own mundane positions as well, so that
// both sides of each pair are house positions of the same house circle.
void AspectsDomitude()
{
    const int16_t premier = SlotsAspects[0], second = SlotsAspects[1];
    {
        GardeSlotCourant garde(premier);
        SphereLocale::CalculerPositionsMondaines(OptInt[4], second, false);
    }
    if (premier != second) {
        GardeSlotCourant garde(second);
        SphereLocale::CalculerPositionsMondaines(OptInt[4], second, false);
    }
    ASP::AfficherTableauAspects(-1, 0);
}

// The parts (508) or the Uranian figures (514) of the chart of the level slot, each in aspect
// with the chart.
void PointsEnAspect(int16_t commande)
{
    const int16_t slot = SlotCourant;
    GestionListe::ListePoints& liste = TableauListePoints::ListeTableaux();
    GestionListe::ChargerPartsFigures(liste, commande == 514, slot, RoueServices::EstComposite(CommandeCarte));
    TableAspects(commande, 2, commande, [&liste, slot] {
        SlotsAspects[0] = SlotsAspects[1] = slot;
        TableauPointsChoisis(liste, false, QString(), 0, FC::DeuxPi, 1.0f);
    });
}

// The towns whose geodetic MC is in aspect with the chart's angles (518): every town of the town
// file is in turn the work point of the level slot, and its aspects with the Ascendant, the MC,
// the Descendant and the IC (the aspect search's own points for this command) are the rows.
void VillesEnAspect()
{
    if (CommandeCarte == 107) return;
    const int16_t slot = SlotCourant;
    GestionListe::ListePoints& liste = TableauListePoints::ListeTableaux();
    GestionListe::ListerToutesVilles(liste, 0);
    TableAspects(518, 2, 518, [&liste, slot] {
        const Restaurer<int16_t> carte(CommandeCarte);
        CommandeCarte = 518;
        SlotsAspects[0] = SlotsAspects[1] = slot;
        TableauPointsChoisis(liste, false, QString(), 0, FC::DeuxPi, 1.0f);
    });
}

}  // namespace

int16_t GenreMaitrisesTableau(int16_t schema)
{
    // The exile kinds would list each sign's ruler in exile under a rulership title: the usual
    // scheme (0) reads the domicile table of the options.
    if (schema == 0 || schema == 2 || schema == 4 || schema == 6) return 27;
    return schema;
}

void TableauPointsChoisis(GestionListe::ListePoints& liste, bool orbe, const QString& fin, double reference,
                          double periode, float harmonique)
{
    if (orbe) GenresTableaux::DefinirColonnesTableau(1);
    ASP::ServicesTableaux.EcrireLigneUser ? ASP::ServicesTableaux.EcrireLigneUser(QString())
                                          : GestionGrille::FinLigneTableau();
    const std::vector<GestionListe::PointListe> entrees = liste.Records();
    const int16_t slot = SlotsAspects[0] >= 0 && SlotsAspects[0] < kNombreSlots ? SlotsAspects[0] : int16_t(0);
    if (orbe) {
        const double e = periode > 0 ? periode : FC::DeuxPi;
        const double limite = Uranian::GetOrbeHarmonique(harmonique);
        for (const GestionListe::PointListe& p : entrees) {
            if (FlagAbandon) break;
            double v = std::fmod(double(p.Valeur1), e);
            if (v < 0) v += e;
            double d = std::fmod(v - reference + e / 2, e);
            if (d < 0) d += e;
            d = (d - e / 2) / FC::Degre;
            if (std::fabs(d) > limite) continue;
            ColonneTableauCourante = 0;
            GestionGrille::AjouterCelluleTexte(p.Nom.trimmed());
            GestionGrille::AjouterCelluleTexte(MiseEnForme::FormatAngleSimple(float(d), 31));
            GestionGrille::AjouterCelluleTexte(fin, true);
        }
        return;
    }
    const ASP::GardePointTemporaire garde(slot);
    const int16_t rang = OrdrePointsSlot[slot][GestionListe::kPointTravail];
    const float distance = DistancePoint[slot][GestionListe::kPointTravail];
    const float latitude = LatitudePoint[slot][GestionListe::kPointTravail];
    const int16_t secondaire = CommandeSecondaire;
    int16_t numero = 0;
    for (const GestionListe::PointListe& p : entrees) {
        if (FlagAbandon) break;
        ++numero;
        NomsPoints[13 + GestionListe::kPointTravail] = p.Nom.trimmed();
        AbrevsPoints[13 + GestionListe::kPointTravail] = p.Nom.trimmed().left(9);
        // A town holds its MC in degrees, the other entries their longitude in radians.
        const double longitude = p.TypePoint == -22 ? double(p.Valeur1) * FC::Degre : double(p.Valeur1);
        LongitudePoint[slot][GestionListe::kPointTravail] = longitude;
        LongitudeTropicalePoint[slot][GestionListe::kPointTravail] = longitude;
        DistancePoint[slot][GestionListe::kPointTravail] = p.Valeur3;
        LatitudePoint[slot][GestionListe::kPointTravail] = 0;
        OrdrePointsSlot[slot][GestionListe::kPointTravail] = numero;
        int16_t mode = -16, choix = 24;
        ASP::CalculerAspectsThemes(mode, choix);
        CommandeSecondaire = secondaire;
    }
    OrdrePointsSlot[slot][GestionListe::kPointTravail] = rang;
    DistancePoint[slot][GestionListe::kPointTravail] = distance;
    LatitudePoint[slot][GestionListe::kPointTravail] = latitude;
}

void TableauListeUser(GestionListe::ListePoints& liste, const QString& titre)
{
    if (ModeAffichage == 0) ModeAffichage = 1;
    GenresTableaux::DefinirColonnesTableau(21);
    const std::vector<GestionListe::PointListe> entrees = liste.Records();
    ProducteursTableaux::EcrireAvecTitre([&] {
        ProducteursTableaux::EcrireLigneUser(titre);
        for (const GestionListe::PointListe& p : entrees) {
            ColonneTableauCourante = 0;
            GestionGrille::AjouterCelluleTexte(p.Nom.trimmed());
            GestionGrille::AjouterCelluleTexte(MiseEnForme::FormatAngleSimple(p.Valeur3, 31), true);
        }
    });
}

void Installer()
{
    using ProducteursTableaux::Enregistrer;
    // The stars of the catalogue in aspect with the chart, by the settings of their dialog.
    Enregistrer(52, [] { TableAspects(52, 2, 52, [] { Etoiles::AfficherEtoilesTheme(); }); });
    // The star positions of the level's chart: the heading row reads "." in the name column.
    Enregistrer(53, [] {
        const Restaurer<int16_t> s0(SlotsAspects[0]);
        PreparerTableAspects(53);
        GenresTableaux::DefinirColonnesTableau(6);
        ProducteursTableaux::EcrireAvecTitre([] {
            ProducteursTableaux::EcrireLigneUser(QStringLiteral("."));
            Etoiles::AfficherListeEtoiles(false);
        });
    });
    Enregistrer(30, [] { TableAspects(30, 3, 30, &AspectsDomitude); });
    for (const int16_t c : {int16_t(184), int16_t(190)})
        Enregistrer(c, [c] { TableAspects(c, 3, c, [] { ASP::AfficherTableauAspects(-1, 0); }); });
    Enregistrer(371, [] { TableAspects(371, 3, 0, [] { ASP::AfficherAspectsPoint(0); }); });
    // The parallels in domitude of one chart: its points mirrored about the meridian or the
    // horizon of the house circle; the column captions first.
    Enregistrer(462, [] {
        TableAspects(462, 3, 0, [] {
            SlotCourant = SlotsAspects[1] = SlotsAspects[0];
            ProducteursTableaux::EcrireLigneUser(QString());
            ASP::CalculerAspectsMondains();
        });
    });
    Enregistrer(372, [] { TableAspects(372, 17, 0, [] { ASP::CalculerAspectsSelection(false, 0); }); });
    Enregistrer(586, [] { TableAspects(586, 25, 0, [] { ASP::CalculerAspectsTousThemes(); }); });
    Enregistrer(599, [] {
        const Restaurer<int16_t> aux(CommandeAuxiliaire);
        PreparerTableAspects(599);
        CommandeAuxiliaire = 0;
        GestionGrille::InitColonnesTableau(16, 2, 2);
        ProducteursTableaux::EcrireAvecTitre([] { ASP::AfficherListeAspects(); });
    });
    Enregistrer(350, [] {
        PreparerTableAspects(350);
        GestionGrille::InitColonnesTableau(3, 1, 0);
        ProducteursTableaux::EcrireAvecTitre([] { Eso::AfficherMaitrises(); });
    });
    // The local sphere's houses of 30 degrees of oblique ascension: the table opens and ends
    // itself.
    Enregistrer(541, [] {
        PreparerTableAspects(541);
        Symboliques::AfficherTableSphereLocale();
    });
    for (const int16_t c : {int16_t(508), int16_t(514)}) Enregistrer(c, [c] { PointsEnAspect(c); });
    Enregistrer(518, [] { VillesEnAspect(); });
    // The twelve signs and the first ruler of each by the rulership scheme of option 111.
    for (const int16_t c : {int16_t(561), int16_t(562), int16_t(563)})
        Enregistrer(c, [c] {
            PreparerTableAspects(c);
            GestionGrille::InitColonnesTableau(2, 1, 0);
            ProducteursTableaux::EcrireAvecTitre([] {
                const int32_t emphase = OptCouleur[246];
                GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(2376), emphase));
                GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(1714), emphase),
                                              true);
                for (int16_t signe = 1; signe <= 12; ++signe) {
                    int16_t commutateur = 18;
                    TypCelluleTableau nom;
                    nom.prendre(GestionOptions::NomSigneCouleur(commutateur, signe, 0));
                    GestionGrille::AjouterCellule(nom);
                    const I8::Paire m = I8::MaitresDuSigne(GenreMaitrisesTableau(OptInt[111]), int16_t(signe - 1), 0);
                    TypCelluleTableau maitre;
                    if (m.premier >= 0) maitre.prendre(GestionOptions::NomPointCouleur(0, m.premier, 0));
                    GestionGrille::AjouterCellule(maitre, true);
                }
            });
        });
    // The aspect figures of the chart shown, from the aspect list its drawing left (the table opens
    // and ends itself, with the figure file of its window).
    Enregistrer(634, [] {
        CommandeTableau = 634;
        CommandeSecondaire = 634;
        Blason::ChercherFiguresAspects();
    });
    // The ten planets near the axis of the lunar nodes, in the chart of slot 0.
    Enregistrer(124, [] {
        TableAspects(124, 1, 0, [] {
            SlotCourant = 0;
            Pellador::ListerProchesNoeuds();
        });
    });
}

}  // namespace ProducteursAspects
