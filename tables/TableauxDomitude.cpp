/*
 * Writes two tables of mundane positions: command 87 sets the levels of the chart side by side
 * with the domitude and latitude of each point, and command 461 lists one slot's positions with
 * their echoes. ProduireDomitude settles one row list for all the levels, lets EcrireBloc fill a
 * memory grid block after block and writes it at the end, because a row is complete only after the
 * last block. ProduireEchos has four fixed columns and writes each row straight out. Both put
 * CommandeCourante back but leave CommandeTableau on their command.
 */
#include "tables/TableauxDomitude.h"

#include "astro/Eclipse.h"
#include "astro/SlotsCalcules.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/Options.h"
#include "tables/GenresTableaux.h"
#include "tables/GrilleMemoire.h"
#include "tables/ProducteursTableaux.h"

#include <cmath>
#include <vector>

namespace TableauxDomitude {

namespace {

constexpr int16_t kNiveauVide = 345;

// Either marker means that there is no value, so both are tested before an angle is worked out.
bool SansPosition(double l) { return l == kSansValeur || l == kCuspeSansValeur; }

TypCelluleTableau Souligne(const QString& t) { return GestionGrille::FaireCelluleSoulignee(t, OptCouleur[246]); }

TypCelluleTableau CelluleCouleur(const QString& t, int32_t couleur)
{
    TypCelluleTableau c;
    c.Texte = t;
    c.Couleur = couleur;
    c.Symbole = false;
    return c;
}

// The domitude text of point p at its longitude `longitude` in the local sphere of SlotCourant,
// with the latitude of the point in slot `slotLatitude` (the level the point belongs to).
QString TexteDomitude(int16_t p, double longitude, int16_t slotLatitude)
{
    // GetPositionMondainePoint is given a longitude but no latitude, so the point's latitude in
    // the current slot is replaced for the call and put back on return. When both slots are the
    // same, nothing changes.
    const size_t s = size_t(SlotCourant);
    Restaurer<double> latitude(LatitudePoint[s][size_t(p)]);
    LatitudePoint[s][size_t(p)] = LatitudePoint[size_t(slotLatitude)][size_t(p)];
    const double m = SphereLocale::GetPositionMondainePoint(p, MethodeMondaine(), longitude);
    return SphereLocale::GetTexteSecteurGauquelin(OptInt[30], m);
}

// One level's block from column `debut`: its heading row and one row a point of `points`.
void EcrireBloc(GrilleMemoire& g, size_t debut, int16_t slot, bool premier, const std::vector<int16_t>& points)
{
    // The names come in the first block only, then the domitude in the slot's own sphere, for a
    // slot other than 0 the domitude in the sphere of slot 0, and last the latitude.
    size_t c = debut;
    if (premier) g.Mettre(0, int(c++), Souligne(MiseEnForme::TitreColonnePlanetes(false)));
    g.Mettre(0, int(c++), Souligne(GestionOptions::LibelleCarte(0, 0, true, slot)));
    if (slot != 0)
        g.Mettre(0, int(c++),
                 Souligne(GestionOptions::LibelleCarte(0, 0, true, slot) + u'/' +
                          GestionOptions::LibelleCarte(0, 0, true, 0)));
    g.Mettre(0, int(c), Souligne(GestionOptions::NomCoordonnee(2)));
    ASTHEME::ActualiserPlanetesSlot(slot);
    // Under commands 80 and 523 slot 2 leaves its own domitude blank; the column against slot 0 is
    // still filled.
    const bool sansDomitude = slot == 2 && (CommandeCarte == 80 || CommandeCarte == 523);
    int ligne = 1;
    for (const int16_t p : points) {
        c = debut;
        const TypTexteCouleur nom = GestionOptions::NomPointCouleur(0, p, -1);
        if (premier) {
            TypCelluleTableau n;
            n.prendre(nom);
            g.Mettre(ligne, int(c++), n);
        }
        const size_t s = size_t(slot);
        const int largeur = slot != 0 ? 3 : 2;
        // Blanks go in first, so that a point not selected in this slot, or without a position,
        // still has its cells in the row.
        for (int k = 0; k < largeur; ++k) g.Texte(ligne, int(c) + k, QString());
        if (FC::PointSelectionne(false, slot, p, 1)) {
            const double l = LongitudeTropicalePoint[s][size_t(p)];
            if (!SansPosition(l)) {
                g.Mettre(ligne, int(c),
                         CelluleCouleur(sansDomitude ? QString() : TexteDomitude(p, l, slot), nom.Couleur));
                if (slot != 0) {
                    // TexteDomitude works in the sphere of SlotCourant, which is 0 for this call
                    // alone; the latitude still comes from the block's slot.
                    GardeSlotCourant natal(0);
                    g.Mettre(ligne, int(c) + 1, CelluleCouleur(TexteDomitude(p, l, slot), nom.Couleur));
                }
            }
            const double b = LatitudePoint[s][size_t(p)];
            if (!SansPosition(b)) g.Mettre(ligne, int(c) + largeur - 1, CelluleCouleur(TexteLatitude(b), nom.Couleur));
        }
        ++ligne;
    }
}

} // namespace

bool EstPhaseOuNodal(int16_t commande)
{
    const auto& f = Eclipse::ServicesInstalles().EstPhaseOuNodal;
    // Answers false when the service is not installed.
    return f && f(commande);
}

// Option 30 also goes to GetTexteSecteurGauquelin in TexteDomitude, so the method of the position
// and the form of its text follow the same setting.
int16_t MethodeMondaine()
{
    if (OptInt[30] == 0) return OptInt[4];
    if (OptInt[30] >= 1 && OptInt[30] <= 3) return 2;
    return 0;
}

QString TexteLatitude(double latitude)
{
    // The letter takes the place of the degree sign: 5°12 with the letter N reads 5N12. It also
    // carries the sign, hence the absolute value below.
    QString lettre = MiseEnForme::LettreNordSud(latitude).trimmed();
    if (lettre.isEmpty()) lettre = Ressources::Texte(3013);
    QString t = MiseEnForme::FormatAngle(std::fabs(latitude / FC::Degre), 44);
    t.replace(QChar(0xB0), lettre);
    return t;
}

void ProduireDomitude()
{
    Restaurer<int16_t> courante(CommandeCourante), slot(SlotCourant);
    CommandeCourante = 87;
    CommandeTableau = 87;
    if (ModeAffichage == 0) ModeAffichage = 1;
    GenresTableaux::DefinirColonnesTableau(14);
    // The rows of every block: the points shown in at least one slot.
    std::vector<int16_t> points;
    // The break gives a point shown in several slots a single row. All the blocks go through this
    // list in the same order, so a row holds the same point across the table.
    for (int16_t p = 0; p <= 46; ++p)
        for (int16_t s = 0; s <= 3; ++s)
            if (FC::PointSelectionne(false, s, p, 1)) {
                points.push_back(p);
                break;
            }
    GrilleMemoire g;
    size_t debut = 0;
    bool premier = true;
    for (size_t n = 0; n <= 3; ++n) {
        if (!FC::TestInterruption()) break;
        const int16_t commande = CommandesNiveaux[n];
        const int16_t s = SaisiesNiveaux[n];
        // A level passed over takes no columns and leaves premier as it is, so the names go to the
        // first block really written.
        if (commande == kNiveauVide || (s == 2 && EstPhaseOuNodal(commande))) continue;
        SlotCourant = s;
        EcrireBloc(g, debut, s, premier, points);
        // Must match the columns that EcrireBloc has used: with slots 0 and 1 the start moves from
        // 0 to 3, then to 6.
        debut += size_t((premier ? 1 : 0) + (s == 0 ? 2 : 3));
        premier = false;
    }
    // When kind 14 declares fewer columns than the blocks fill, as many as needed are declared
    // instead.
    if (CodesColonnesTableau.size() < debut) GestionGrille::InitColonnesTableau(int16_t(debut), 1, 0);
    ProducteursTableaux::EcrireAvecTitre([&] { g.Ecrire(-1, CodesColonnesTableau.size()); });
}

void ProduireEchos()
{
    Restaurer<int16_t> courante(CommandeCourante);
    CommandeCourante = 461;
    CommandeTableau = 461;
    if (ModeAffichage == 0) ModeAffichage = 1;
    // Four columns of their own: the echo table is not sorted.
    GestionGrille::InitColonnesTableau(4, 1, 0);
    TriTableau = -1;
    const int16_t s = SlotCourant;
    // Must come before the rows, which read PositionMondainePoint. The echo is turned back into a
    // longitude with the same method, OptInt[4], or the two would not correspond.
    SphereLocale::CalculerPositionsMondaines(OptInt[4], s, false);
    ProducteursTableaux::EcrireAvecTitre([&] {
        GestionGrille::AjouterCellule(Souligne(TI::EstModeComparaisonMultiple()
                                                   ? GestionOptions::LibelleNiveau(s)
                                                   : MiseEnForme::TitreColonnePlanetes(false)));
        GestionGrille::AjouterCellule(Souligne(TI::GetLibelleDomitude(1, 4)));
        GestionGrille::AjouterCellule(Souligne(Ressources::Texte(4286)));
        GestionGrille::AjouterCellule(Souligne(Ressources::Texte(4287)), true);
        for (int16_t p = 0; p <= 46; ++p) {
            if (!FC::TestInterruption()) break;
            if (!FC::PointSelectionne(false, s, p, 2)) continue;
            const TypTexteCouleur nom = GestionOptions::NomPointCouleur(0, p, -1);
            TypCelluleTableau n;
            n.prendre(nom);
            GestionGrille::AjouterCellule(n);
            const float m = PositionMondainePoint[size_t(s)][size_t(p)];
            // A point without a mundane position keeps its row, with the name alone.
            if (m != kSansPositionMondaine) {
                const float echo = SphereLocale::CalculerAntisceMondain(m);
                // CalculerCoordonneeLocale hands back the echo's longitude through its last
                // argument. The row then shows the position, the echo and that longitude, each
                // turned from radians into degrees.
                double longitude = 0;
                SphereLocale::CalculerCoordonneeLocale(s, OptInt[4], echo, 0, longitude);
                for (const double v : {double(m), double(echo), longitude})
                    GestionGrille::AjouterCellule(
                        CelluleCouleur(MiseEnForme::FormatAngle(v / FC::Degre, 14), nom.Couleur));
            }
            GestionGrille::FinLigneTableau();
        }
    });
}

} // namespace TableauxDomitude
