#include "tables/ProducteursListes.h"
#include "texts/GenerationScript.h"
#include "texts/LecteurScript.h"

#include "astro/Aspects.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/Lunaisons.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/Predicats.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/Orbes.h"
#include "tables/GenresTableaux.h"
#include "tables/GrilleMemoire.h"
#include "tables/ProducteursCarte.h"
#include "tables/ProducteursTableaux.h"
#include "tables/TableauAstrologieGenerale.h"
#include "tables/TableauxDomitude.h"
#include "techniques/Indien.h"
#include "techniques/ReglesTraditionnelles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace ProducteursListes {

namespace {

constexpr int16_t kNiveauVide = 345;
constexpr int16_t kMC = 19, kAscendant = 20;

bool SansPosition(double l) { return l == kSansValeur || l == kCuspeSansValeur; }

// Restores a global when it goes out of scope.
template <typename T> class Garde {
public:
    explicit Garde(T& v) : m_v(v), m_memo(v) {}
    ~Garde() { m_v = m_memo; }
    Garde(const Garde&) = delete;
    Garde& operator=(const Garde&) = delete;

private:
    T& m_v;
    T m_memo;
};

// An angle brought into [0, pi]: its complement to a turn when above pi, with the reversed flag.
double Replier(double x, bool& inverse)
{
    x = FC::NormaliserDeuxPi(x);
    inverse = x > FC::Pi;
    return inverse ? FC::DeuxPi - x : x;
}

int32_t CouleurCommande(int16_t commande)
{
    switch (commande) {
    case 92: return OptCouleur[261];
    case 495: return OptCouleur[272];
    default: return OptCouleur[245];
    }
}

double Declinaison(int16_t slot, int16_t point)
{
    GardeSlotCourant garde(slot);
    double d = 0, ra = 0;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[size_t(slot)][size_t(point)],
                                                       LongitudeTropicalePoint[size_t(slot)][size_t(point)], d, ra);
    return d;
}

// Under the aspect colours of the school preset 23, a longitude distance is written in the colour
// of the aspect the two points make.
int32_t CouleurCellule(int16_t commande, int16_t slotLigne, int16_t r, int16_t slotColonne, int16_t c)
{
    if ((commande == 36 || commande == 47) && OptInt[92] == 23) {
        const double lr = LongitudePoint[size_t(slotLigne)][size_t(r)],
                     lc = LongitudePoint[size_t(slotColonne)][size_t(c)];
        QString a, b;
        if (!SansPosition(lr) && !SansPosition(lc) &&
            ASP::ChercherAspect(-26, slotLigne, r, lr, a, slotColonne, c, lc, b))
            return OptCouleur[size_t(GestionOptions::IndexCouleurPoint(AspectCourant))];
    }
    return CouleurCommande(commande);
}

// The distances table of the two slots on the current table output.
void EcrireTableauDistances(int16_t commande, int16_t slotLigne, int16_t slotColonne)
{
    std::vector<int16_t> colonnes;
    for (int16_t p = 0; p <= 9; ++p)
        if (FC::PointSelectionne(false, slotColonne, p, 1)) colonnes.push_back(p);
    // Several charts compared: the corner names the two levels, in their colour.
    if (TI::EstModeComparaisonMultiple()) {
        TypCelluleTableau coin;
        coin.prendre(GestionOptions::LibelleNiveauxCouleur(SlotsAspects[0], SlotsAspects[1]));
        GestionGrille::AjouterCellule(coin);
    } else {
        GestionGrille::AjouterCellule(
            GestionGrille::FaireCelluleSoulignee(MiseEnForme::TitreColonnePlanetes(false), OptCouleur[246]));
    }
    const QString ordre = commande == 47 && CodeDemarrage == 226 ? OrdreDistancesHarmoniques(slotLigne) : QString();
    for (const int16_t p : colonnes) {
        TypCelluleTableau c;
        c.prendre(GestionOptions::NomPointCouleur(0, p, -1));
        c.Souligne = true;
        c.Couleur = OptCouleur[246];
        GestionGrille::AjouterCellule(c);
    }
    GestionGrille::FinLigneTableau();
    for (int16_t r = 0; r <= 46; ++r) {
        if (!FC::TestInterruption()) break;
        if (!FC::PointSelectionne(false, slotLigne, r, 1)) continue;
        TypCelluleTableau nom;
        nom.prendre(GestionOptions::NomPointCouleur(0, r, -1));
        GestionGrille::AjouterCellule(nom);
        for (const int16_t c : colonnes) {
            TypCelluleTableau cellule;
            cellule.Texte = TexteDistance(commande, slotLigne, r, slotColonne, c, ordre);
            // Figures in the text font: the symbol fonts draw glyphs at the digits.
            cellule.Symbole = false;
            cellule.Couleur = CouleurCellule(commande, slotLigne, r, slotColonne, c);
            GestionGrille::AjouterCellule(cellule);
        }
        GestionGrille::FinLigneTableau();
    }
}

void TableauDistances(int16_t commande)
{
    Garde<int16_t> slot(SlotCourant), premier(SlotsAspects[0]), second(SlotsAspects[1]);
    Garde<int16_t> courante(CommandeCourante);
    CommandeCourante = commande;
    CommandeTableau = commande;
    SlotCourant = SlotsAspects[0];
    // The parts of one chart: both slots are the first.
    if (commande == 495) SlotsAspects[1] = SlotsAspects[0];
    if (commande == 31)
        for (const int16_t s : {SlotsAspects[0], SlotsAspects[1]}) {
            GardeSlotCourant garde(s);
            SphereLocale::CalculerPositionsMondaines(OptInt[4], s, false);
        }
    if (ModeAffichage == 0) ModeAffichage = 1;
    GenresTableaux::DefinirColonnesTableau(10);
    ProducteursTableaux::EcrireAvecTitre([&] {
        EcrireTableauDistances(commande, SlotsAspects[0], SlotsAspects[1]);
    });
}

// ---- Positions table of the chart levels ------------------------------------------------------

int16_t Code(size_t colonne)
{
    return colonne < CodesColonnesTableau.size() ? CodesColonnesTableau[colonne] : int16_t(-1);
}

// Angles in the middle of a house: the Uranian systems, the systems whose angles fall mid-house,
// the systems 5, 14, 16, 17 and 18, and a composite chart whose houses option 3 sets to 5.
bool AnglesMilieuMaison(int16_t slot)
{
    const int16_t d = SystemeMaisonsSlot[size_t(slot)];
    if (OptInt[3] == 5 && ServicesDesTitres.EstComposite && ServicesDesTitres.EstComposite(CommandeCarte)) return true;
    return SphereLocale::EstMaisonsUraniennes(d) || SphereLocale::EstAngleMilieuMaison(d) || d == 5 || d == 14 ||
           d == 16 || d == 17 || d == 18;
}

// A cell split at "@&" over its column and the glyph column (73) after it: the part before in the
// text font, the rest (less its "@*") with the cell's own font. False, nothing written, when the
// text has no "@&" or no glyph column follows.
bool MettreScindee(GrilleMemoire& g, int ligne, size_t colonne, const TypCelluleTableau& c)
{
    const qsizetype marque = c.Texte.indexOf(QStringLiteral("@&"));
    if (marque < 0 || Code(colonne + 1) != 73) return false;
    TypCelluleTableau avant = c, apres = c;
    avant.Texte = c.Texte.left(marque).trimmed();
    avant.Symbole = false;
    apres.Texte = c.Texte.mid(marque + 2).remove(QStringLiteral("@*"));
    g.Mettre(ligne, int(colonne), avant);
    g.Mettre(ligne, int(colonne + 1), apres);
    return true;
}

bool SansCuspesOrdinaires(int16_t d) { return d == 9 || d == -6 || d == -5 || d == -2 || d == -1; }

QString NomMaison(int16_t maison)
{
    bool replier = false;
    int16_t h = maison, flags = 0;
    return GestionOptions::NomMaison(replier, h, flags).Texte;
}

// The longitude the divisions are counted from: the point option 53 names (its number + 1), else 0.
double ReferenceDivision(int16_t slot)
{
    const int16_t reference = OptInt[53];
    return reference > 0 && reference <= 47 ? LongitudePoint[size_t(slot)][size_t(reference - 1)] : 0.0;
}

// The label of the division of a longitude that option 52 asks for (empty when none).
QString TexteDivision(int16_t genre, bool ligneMaison, int16_t index, double longitude, int16_t slot)
{
    const double r = ReferenceDivision(slot);
    if (genre != 1 && genre != 6 && ligneMaison) longitude = SphereLocale::GetDebutMaison(false, index, slot);
    const double v = longitude - r;
    switch (genre) {
    case 1:
    case 6: {
        if (ligneMaison || SansCuspesOrdinaires(SystemeMaisonsSlot[size_t(slot)]) ||
            SystemeMaisonsSlot[size_t(slot)] == -3)
            return {};
        int16_t h = I8::MaisonDeLongitude(slot, true, CodeDemarrage == 93 ? 1e-07f : 0.0f, v);
        if (OptInt[71] == 3) h = h % 12 + 1;
        return NomMaison(h);
    }
    case 2: {
        // The nakshatra and its quarter (3 degrees 20'), then the lunar mansion; a chart of the
        // southern hemisphere with its signs reversed counts from the opposite point, marked "*".
        double d = FC::NormaliserDeuxPi(v) / FC::Degre;
        QString marque;
        if (InversionSignesSlot[size_t(slot)] != 0) {
            d = FC::Normaliser360(d + 180.0);
            marque = QStringLiteral("*");
        }
        const int q = std::clamp(int(std::floor(d / 3.3333333333333335)), 0, 107);
        const int k = q / 4;
        // With the glyphs in a font of their own the mansion goes to the glyph column beside.
        const bool scinder = FonteSymbolesA && AvecFonteSymboles;
        return marque + HI::NomNakshatra(int16_t(k)) + u' ' + QStringLiteral("%1").arg(k + 1, 2, 10, QChar(u'0')) +
               u'/' + QString::number(q - 4 * k + 1) + (scinder ? QStringLiteral("@&") : QStringLiteral("  ")) +
               QString::number(I8::MaisonLunaireEgale(d * FC::Degre)) + (scinder ? QStringLiteral("@*") : QString());
    }
    // The lunar mansion: by equal parts (3), by the Moon's progress since the new moon before the
    // chart (4), by the days since that new moon (7).
    case 3: return QString::number(I8::MaisonLunaireEgale(v));
    case 4: return QString::number(TableauAstrologieGenerale::MaisonLunaireProgres(v, slot));
    case 7: {
        const size_t s = size_t(slot);
        double nouvelleLune = 0;
        NLPROG::GetDateSyzygie(0, CalendrierSlot[s], JourJulienSlot[0], JourJulienSlot[s], nouvelleLune);
        return QString::number(I8::MaisonLunaireJours(JourJulienSlot[s], nouvelleLune));
    }
    default: return {};
    }
}

void TableauPositions()
{
    Garde<int16_t> slotCourant(SlotCourant), commandeCarte(CommandeCarte), option52(OptInt[52]);
    // The columns were laid out under the option as it stood.
    const int16_t divisionColonnes = OptInt[52];
    if (GR::EstDessinCadran(TypeDessinCarte)) OptInt[52] = 0;
    GrilleMemoire g;
    int ligne0 = 0;
    if (OptInt[67] == 2) {
        const size_t s = size_t(SlotCourant);
        const double e = FC::NormaliserDeuxPi(LongitudePoint[s][1] - LongitudePoint[s][0]);
        const int jour = int(std::floor(e / 6.28318530717959 * 29.53059)) + 1;
        g.Texte(0, 0, Ressources::Texte(1646) + u' ' + QString::number(jour));
        ligne0 = 1;
    }
    // The shown levels and the points listed in at least one of them.
    std::vector<int16_t> niveaux;
    for (int16_t i = 0; i <= 3; ++i) {
        const int16_t commande = CommandesNiveaux[size_t(i)];
        // A phases or nodal chart on the derived slot has a table of its own.
        if (commande == kNiveauVide || (SaisiesNiveaux[size_t(i)] == 2 && TableauxDomitude::EstPhaseOuNodal(commande)))
            continue;
        niveaux.push_back(i);
    }
    // A level on the heliocentric axis (axis modes 1 and 3).
    const auto Heliocentrique = [](int16_t niveau) {
        const int16_t m = CentreSlot[size_t(SaisiesNiveaux[size_t(niveau)] & 3)];
        return m == 1 || m == 3;
    };
    const bool axeHeliocentrique = std::any_of(niveaux.begin(), niveaux.end(), Heliocentrique);
    const auto montre = [](int16_t niveau, int16_t p) {
        CommandeCarte = CommandesNiveaux[size_t(niveau)];
        return FC::PointSelectionne(false, SaisiesNiveaux[size_t(niveau)], p, 1);
    };
    const auto qualifie = [&](int16_t p, int16_t slot) {
        if (p == 21 || p == 22) return false;
        if (p != kMC && p != kAscendant) return true;
        // Under the window's command 88 both angles are points of the table, or the Ascendant
        // alone when option 178 asks for it; a combined or composite chart lists both.
        if (CommandeFenetre == 88) return p == kAscendant || OptInt[178] != 1;
        if (AS::DansClasseCommande("composite-synastrie", CommandeFenetre)) return true;
        const int16_t d = SystemeMaisonsSlot[size_t(slot)];
        return AnglesMilieuMaison(slot) || d == 9 || d == -1 || GR::EstDessinCadran(TypeDessinCarte);
    };
    size_t debut = 1;
    int finPoints = ligne0, finCuspes = ligne0;
    int ligneVide = -1;
    bool premier = true;
    struct Bloc {
        size_t debut;
        int16_t slot;
        bool angleEcrit;
    };
    std::vector<Bloc> blocs;
    for (const int16_t niveau : niveaux) {
        if (debut == 0 || debut >= CodesColonnesTableau.size()) break;
        const int16_t slot = SaisiesNiveaux[size_t(niveau)];
        SlotCourant = slot;
        int ligne = ligne0;
        if (premier)
            g.Mettre(ligne, 0,
                     GestionGrille::FaireCelluleSoulignee(MiseEnForme::TitreColonnePlanetes(false), OptCouleur[246]));
        // The level's label carries its glyph, except in the two- and three-picture layouts, where
        // only slot 2's does.
        const bool glyphe = !((TypeDispositionMemorise == 2 || TypeDispositionMemorise == 3) && slot != 2);
        g.Mettre(
            ligne, int(debut),
            GestionGrille::FaireCelluleSoulignee(GestionOptions::LibelleCarte(0, 0, glyphe, slot), OptCouleur[246]));
        // The block's columns: the position (with its glyph column), the division (a glyph column
        // pair for the nakshatras when the glyphs have their own font), the natal house.
        const size_t division = Code(debut + 1) == 73 ? debut + 2 : debut + 1;
        const bool paireDivision = divisionColonnes == 2 && Code(division) == 18 && Code(division + 1) == 73;
        size_t fin = division;
        if (paireDivision) fin += 2;
        else if (divisionColonnes != 0 && Code(fin) != 18) ++fin;
        if (Code(debut + 1) == 73)
            g.Mettre(ligne, int(debut + 1), GestionGrille::FaireCelluleSoulignee(QStringLiteral("_"), OptCouleur[246]));
        // The division's heading, over its glyph column too when it has one.
        if (Code(division) == 45 || Code(division) == 27 || paireDivision) {
            bool disponible = false;
            const QString t = TI::GetLibelleTypeMaisons(OptInt[52], 2, disponible);
            if (!t.isEmpty() && disponible) {
                g.Mettre(ligne, int(division), GestionGrille::FaireCelluleSoulignee(t, OptCouleur[246]));
                if (paireDivision)
                    g.Mettre(ligne, int(division + 1),
                             GestionGrille::FaireCelluleSoulignee(QStringLiteral("_"), OptCouleur[246]));
            }
        }
        const size_t natale = Code(fin) == 71 ? fin : 0;
        if (slot > 0 && natale)
            g.Mettre(ligne, int(natale),
                     GestionGrille::FaireCelluleSoulignee(Ressources::Texte(5040), OptCouleur[246]));
        ++ligne;
        bool angleEcrit = false;
        for (int16_t p = 0; p <= 46; ++p) {
            if (!FC::TestInterruption()) break;
            if (!qualifie(p, slot)) continue;
            const bool ici = montre(niveau, p);
            bool liste = ici;
            for (const int16_t autre : niveaux) liste = liste || montre(autre, p);
            if (!liste) continue;
            const TypTexteCouleur nom = GestionOptions::NomPointCouleur(0, p, -1);
            if (premier) {
                TypCelluleTableau c;
                c.prendre(nom);
                // Point 0 of a table whose levels mix the axes names what it is in each level: the
                // Earth in a heliocentric one, the Sun in the others, one name a level (the name
                // of point 0 as the level's slot gives it).
                if (p == 0 && axeHeliocentrique) {
                    const Garde<int16_t> garde(SlotCourant);
                    QStringList noms;
                    for (const int16_t autre : niveaux) {
                        SlotCourant = SaisiesNiveaux[size_t(autre)];
                        noms << GestionOptions::NomPointCouleur(0, 0, -1).Texte.trimmed();
                    }
                    c.Texte = noms.join(u' ');
                }
                g.Mettre(ligne, 0, c);
            }
            if (ici) {
                if (p == kMC || p == kAscendant) angleEcrit = true;
                const size_t s = size_t(slot);
                const float vitesse = VitessePoint[s][size_t(p)];
                EcrirePositionCellule(g, ligne, debut, slot, p, LongitudePoint[s][size_t(p)],
                                      vitesse < 0 && vitesse != kSansValeur, CANEW::EstPointEphemeride(p), nom.Couleur,
                                      false, -1);
                if (slot > 0 && natale && !SansPosition(LongitudePoint[s][size_t(p)]))
                    g.Texte(ligne, int(natale),
                            NomMaison(I8::MaisonDeLongitude(0, true, 0, LongitudePoint[s][size_t(p)])), nom.Couleur);
            }
            ++ligne;
        }
        finPoints = std::max(finPoints, ligne - 1);
        blocs.push_back({debut, slot, angleEcrit});
        premier = false;
        const int16_t prochain = GestionGrille::ChercherColonne(int16_t(natale ? natale + 1 : fin), 18);
        debut = prochain < 0 ? 0 : size_t(prochain);
    }
    // The cusps, two rows below the longest points part, the row between left blank.
    const int ligneCuspes = finPoints + 2;
    bool cuspesEcrites = false;
    int finAngles = ligneCuspes;
    for (size_t b = 0; b < blocs.size(); ++b) {
        const Bloc& bloc = blocs[b];
        const int16_t slot = bloc.slot;
        SlotCourant = slot;
        // A heliocentric slot has no houses.
        if (GR::EstDessinCadran(TypeDessinCarte) || CentreSlot[size_t(slot)] == 1) continue;
        cuspesEcrites = true;
        const int16_t d = SystemeMaisonsSlot[size_t(slot)];
        int ligne = ligneCuspes;
        if (b == 0) g.Mettre(ligne, 0, GestionGrille::FaireCellule(MiseEnForme::TitreColonnePlanetes(true)), true);
        g.Mettre(ligne, int(bloc.debut), GestionGrille::FaireCellule(GestionOptions::NomSystemeMaisons(d, true)), true);
        // The glyph column beside the system's name stays blank.
        if (Code(bloc.debut + 1) == 73)
            g.Mettre(ligne, int(bloc.debut + 1), GestionGrille::FaireCellule(QString()), true);
        ++ligne;
        if (!SansCuspesOrdinaires(d)) {
            const int16_t n = d == 18 ? 8 : 12;
            for (int16_t h = 1; h <= n; ++h, ++ligne) {
                g.Texte(ligne, 0, NomMaison(h));
                EcrirePositionCellule(g, ligne, bloc.debut, slot, -1, CuspesSlot[size_t(slot)][size_t(h - 1)], false,
                                      false, 0, true, int16_t(h - 1));
            }
        }
        finCuspes = std::max(finCuspes, ligne);
        finAngles = std::max(finAngles, ligne);
    }
    for (const Bloc& bloc : blocs) {
        const int16_t slot = bloc.slot;
        SlotCourant = slot;
        // A heliocentric slot has no houses.
        if (GR::EstDessinCadran(TypeDessinCarte) || CentreSlot[size_t(slot)] == 1) continue;
        const int16_t d = SystemeMaisonsSlot[size_t(slot)];
        if (bloc.angleEcrit || !(AnglesMilieuMaison(slot) || d == 9 || d == -1)) continue;
        int ligne = finAngles;
        if (d != -5) {
            TypCelluleTableau c;
            c.prendre(GestionOptions::NomPointCouleur(0, kAscendant, -1));
            g.Mettre(ligne, 0, c);
            EcrirePositionCellule(g, ligne, bloc.debut, slot, -1, CuspesSlot[size_t(slot)][12], false, false, c.Couleur,
                                  true, 0);
            ++ligne;
        }
        if (d != -2) {
            TypCelluleTableau c;
            c.prendre(GestionOptions::NomPointCouleur(0, kMC, -1));
            g.Mettre(ligne, 0, c);
            EcrirePositionCellule(g, ligne, bloc.debut, slot, -1,
                                  FC::NormaliserDeuxPi(CuspesSlot[size_t(slot)][13] + FC::Pi), false, false, c.Couleur,
                                  true, 9);
        }
    }
    if (cuspesEcrites) ligneVide = ligneCuspes - 1;
    g.Ecrire(ligneVide, CodesColonnesTableau.size());
}

void ProduirePositions()
{
    Garde<int16_t> courante(CommandeCourante);
    CommandeCourante = 56;
    CommandeTableau = 56;
    if (ModeAffichage == 0) ModeAffichage = 1;
    GenresTableaux::DefinirColonnesTableau(13);
    ProducteursTableaux::EcrireAvecTitre([&] {
        TableauPositions();
    });
}

}  // namespace

QString PositionSecondaire(int16_t genre, int16_t point, double longitude, int16_t slot)
{
    return TexteDivision(genre, false, point, longitude, slot);
}

void EcrirePositionCellule(GrilleMemoire& g, int ligne, size_t colonne, int16_t slot, int16_t point, double longitude,
                           bool retro, bool ephemeride, int32_t couleur, bool ligneMaison, int16_t index) {
    const TypTexteCouleur t = MiseEnForme::FormatPositionPoint(slot, point, 0, 2, retro, ephemeride,
                                                               longitude / FC::Degre, couleur);
    TypCelluleTableau c;
    c.prendre(t);
    if (MettreScindee(g, ligne, colonne, c)) ++colonne;
    else {
        c.Texte.remove(QStringLiteral("@&"));
        c.Texte.remove(QStringLiteral("@*"));
        g.Mettre(ligne, int(colonne), c);
    }
    ++colonne;
    if (SansPosition(longitude) || OptInt[52] == 0) return;
    const int16_t k = Code(colonne);
    // With the glyphs in their own font the nakshatras' column is a glyph column pair (18, 73).
    const bool paireGlyphes = OptInt[52] == 2 && k == 18 && Code(colonne + 1) == 73;
    if (k != 27 && k != 45 && k != 1 && !paireGlyphes) return;
    if (OptInt[52] == 5) {
        // The ruler of the term, by the term system of option 64, as its name or glyph.
        GardeSlotCourant garde(slot);
        int32_t debut = 0, fin = 0;
        const double l = ligneMaison ? SphereLocale::GetDebutMaison(false, index, slot) : longitude;
        const int16_t maitre = I8::MaitreDuTerme(false, l - ReferenceDivision(slot), OptInt[64], debut, fin);
        if (maitre < 0) return;
        TypCelluleTableau c;
        c.prendre(GestionOptions::NomPointCouleur(0, maitre, -1));
        g.Mettre(ligne, int(colonne), c);
        return;
    }
    const QString division = TexteDivision(OptInt[52], ligneMaison, ligneMaison ? index : point, longitude, slot);
    if (division.isEmpty()) return;
    // The nakshatra split over its column and the glyph column after it: the name and quarter,
    // then the mansion. Both stay in the text font: the mansion is a number, and the symbol fonts
    // draw other glyphs at the digits.
    TypCelluleTableau d;
    d.Texte = division;
    d.Couleur = couleur;
    if (MettreScindee(g, ligne, colonne, d)) return;
    d.Texte.replace(QStringLiteral("@&"), QStringLiteral("  "));
    d.Texte.remove(QStringLiteral("@*"));
    g.Mettre(ligne, int(colonne), d);
}

QString OrdreDistancesHarmoniques(int16_t slot)
{
    // The shown points by their degree within the sign, an exchange sort over the positions 0-46
    // (equal degrees are not exchanged, so the order of equal ones is the sort's, not the points').
    constexpr int kPoints = 47;
    std::array<int, kPoints> cle{}, point{};
    std::array<bool, kPoints> occupe{};
    for (int16_t p = 0; p < kPoints; ++p) {
        if (!FC::PointSelectionne(false, slot, p, 1)) continue;
        occupe[size_t(p)] = true;
        point[size_t(p)] = p;
        cle[size_t(p)] = int(std::floor(FC::ModuloReel(LongitudePoint[size_t(slot)][size_t(p)] / FC::Degre, 30.0)));
    }
    for (size_t i = 0; i + 1 < kPoints; ++i) {
        if (!occupe[i]) continue;
        for (size_t j = i + 1; j < kPoints; ++j)
            if (occupe[j] && cle[i] > cle[j]) {
                std::swap(cle[i], cle[j]);
                std::swap(point[i], point[j]);
            }
    }
    QString ordre;
    for (size_t i = 0; i < kPoints; ++i)
        if (occupe[i]) ordre += QStringLiteral("%1,").arg(point[i], 2, 10, QChar(u'0'));
    return ordre;
}

QString TexteDistance(int16_t commande, int16_t slotLigne, int16_t r, int16_t slotColonne, int16_t c,
                      const QString& ordre) {
    const size_t sr = size_t(slotLigne), sc = size_t(slotColonne);
    const double lr = LongitudePoint[sr][size_t(r)], lc = LongitudePoint[sc][size_t(c)];
    if ((slotLigne == slotColonne && r == c) || SansPosition(lr)) return QStringLiteral(".");
    if (SansPosition(lc)) return {};
    bool inverse = false;
    double v = 0;
    switch (commande) {
    case 29: {
        const double d = FC::DistanceAngulaire(lr, LatitudePoint[sr][size_t(r)], lc, LatitudePoint[sc][size_t(c)]);
        bool sansEffet = false;
        inverse = std::fabs(d - Replier(lr - lc, sansEffet)) > FC::Degre;
        v = r < c ? FC::DeuxPi - d : d;
        break;
    }
    case 31: {
        const float mr = PositionMondainePoint[sr][size_t(r)], mc = PositionMondainePoint[sc][size_t(c)];
        if (mr == kSansPositionMondaine || mc == kSansPositionMondaine) return QStringLiteral("*");
        v = Replier(double(mr) - double(mc), inverse);
        break;
    }
    case 92: {
        const double m = FC::NormaliserDeuxPi(FC::MilieuAngles(-1, lr, lc, FC::DeuxPi));
        v = r < c ? m + FC::Pi : m;
        break;
    }
    case 495: v = FC::NormaliserDeuxPi(LongitudePoint[sr][kAscendant]) + lr - lc; break;
    case 623: {
        const double dr = Declinaison(slotLigne, r), dc = Declinaison(slotColonne, c);
        v = std::fabs(dr - dc);
        inverse = (dr < 0) != (dc < 0);
        break;
    }
    default: v = Replier(lr - lc, inverse); break;
    }
    // Under start code 226 the longitude distance is written as its harmonic, 360 over the
    // separation (at most 360), marked "-" when the row point comes first in the order of the
    // points' degrees within their signs (a point outside that order counts as first).
    if (commande == 47 && CodeDemarrage == 226) {
        const double separation = v / FC::Degre;
        const double harmonique = separation == 0 ? 0.0 : std::min(360.0 / separation, 360.0);
        const auto rang = [&ordre](int16_t p) {
            return ordre.indexOf(QStringLiteral("%1,").arg(p, 2, 10, QChar(u'0'))) + 1;
        };
        return QString::asprintf("%06.2f", harmonique) + (rang(r) < rang(c) ? QStringLiteral("-") : QString());
    }
    // The statistics listings (36) read signed degrees with two decimals.
    if (commande == 36)
        return (inverse ? QString() : QStringLiteral("+")) + QString::asprintf("%06.2f", v / FC::Degre);
    return MiseEnForme::FormatAngle(v / FC::Degre, 11) + (inverse ? QStringLiteral("-") : QString());
}

void Installer()
{
    ProducteursTableaux::Enregistrer(56, [] { ProduirePositions(); });
    for (const int16_t c : {int16_t(29), int16_t(31), int16_t(47), int16_t(92), int16_t(495), int16_t(623)})
        ProducteursTableaux::Enregistrer(c, [c] { TableauDistances(c); });
    // A script's listing (DIS): the distances table of the two slots it names, under the command
    // in force, written through the table output to the listing the script opened.
    ServicesInterpretation.EcrireTableauPositions = [](int16_t slot1, int16_t slot2) {
        if (slot1 < 0 || slot1 > 3 || slot2 < 0 || slot2 > 3) return;
        Garde<int16_t> slot(SlotCourant);
        SlotCourant = slot1;
        if (CommandeCourante == 31)
            for (const int16_t s : {slot1, slot2}) {
                GardeSlotCourant garde(s);
                SphereLocale::CalculerPositionsMondaines(OptInt[4], s, false);
            }
        GenresTableaux::DefinirColonnesTableau(10);
        GestionGrille::OuvrirTableau();
        EcrireTableauDistances(CommandeCourante, slot1, slot2);
        GestionGrille::TerminerTableau();
    };
    // A caption a script prints stands out in bold on the printer's page.
    ServicesSortieScript.GrasImprimante = [](bool gras) {
        SurfaceDessin* p = Surfaces.imprimante;
        if (!p) return false;
        const bool avant = p->Font().Bold;
        p->Font().Bold = gras;
        return avant;
    };
    ProducteursCarte::Installer();
}

}  // namespace ProducteursListes
