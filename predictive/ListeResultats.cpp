/*
 * Turns the event records of a date search into a results table. `ListerResultats` filters and
 * sorts the records, builds the rows in memory through `Cellules`, and only then settles the
 * columns and writes, because an unused column is known only once the rows are built. The cell
 * code gets its data two ways: from a `Ligne`, which holds the decoded record, and from the
 * globals `AspectCourant` and `AngleAspectCourant`, which must be set for a record before its
 * cells are built. `TexteTechniqueCommande` stands apart and gives the title and colour index of a
 * command.
 */
#include "predictive/ListeResultats.h"

#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "astro/CodesAspects.h"
#include "astro/Eclipse.h"
#include "astro/SphereLocale.h"
#include "astro/TableauxAspects.h"
#include "core/CartesSlots.h"
#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "predictive/Appariement.h"
#include "predictive/ModeAffichageDates.h"
#include "predictive/RectificationTransits.h"
#include "predictive/TextesEvenements.h"
#include "techniques/ReglesTraditionnelles.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace DAT1 {

namespace {

// Command 595 reads as text 1822, a space and text 3548, with colour index 0. Command 110 reads as
// text 1825 with the caller's suffix joined directly, so the suffix must bring its own space if
// one is wanted.
struct Technique {
    int16_t commande;
    int16_t texte;        // 0: the short part of text 1371
    int16_t couleur;
    int16_t complement;   // 0 none, -1 the suffix of the command, else a text after " "
};

// The title of each technique in the technique column, and the index of its colour.
constexpr Technique kTechniques[] = {
    {98, 1823, 6, 0},    {99, 0, 10, 0},      {103, 1824, 4, 0},   {530, 1824, 4, 0},   {106, 1821, 1, 0},
    {405, 1821, 1, 0},   {529, 1821, 1, 0},   {110, 1825, 2, -1},  {111, 1825, 2, -1},  {112, 1825, 2, -1},
    {113, 1822, 0, 0},   {121, 1826, 9, 0},   {186, 3533, 1, 0},   {457, 3533, 1, 0},   {187, 1827, 3, 0},
    {359, 3204, 5, 0},   {384, 3355, 8, 0},   {385, 3364, 7, 0},   {395, 3534, 4, 0},   {396, 3535, 6, 0},
    {397, 3536, 8, 0},   {400, 3560, -1, 0},  {401, 3564, -1, 0},  {408, 3619, 11, 0},  {524, 4646, 2, -1},
    {525, 4646, 2, -1},  {526, 4646, 2, -1},  {595, 1822, 0, 3548}, {596, 3533, 1, 3548}, {601, 1822, 0, 3104},
    {602, 3533, 1, 3104}, {621, 5342, 9, 0},
};

// Codes -34 to -23 pass both this test and `EstEntree`; codes -22 to -11 pass only the latter.
bool EstEntreeSigne(int16_t c) { return c >= -34 && c <= -23; }
bool EstEntree(int16_t c) { return c >= -34 && c <= -11; }
bool EstCodeMouvement(int16_t c) { return (c >= 92 && c <= 97) || (c >= 100 && c <= 107); }

// One result with what its cells read.
struct Ligne {
    // The record is kept beside its decoded fields because some text functions take the stored
    // arrays, whose codes still carry the offset of 48. `position1` and `position2` below can be
    // exchanged for display, whereas those inside `e` keep the stored order.
    EnregistrementDate e;
    int16_t cible = 0, mobile = 0, genre = 0, commande = 0, slotReference = 2;
    bool directions = false, converse = false, grise = false;
    double position1 = 0, position2 = 0;
    int16_t maitreProfection = -1;
};

TypCelluleTableau Cellule(const TypTexteCouleur& t)
{
    TypCelluleTableau c;
    c.prendre(t);
    return c;
}

TypCelluleTableau CelluleTexte(const QString& texte, int32_t couleur)
{
    TypCelluleTableau c;
    c.Texte = texte;
    c.Couleur = couleur;
    return c;
}

// The profection mark after a name.
QString MarqueProfection()
{
    if (!AvecFonteSymboles) return Ressources::Texte(3107);
    return FonteSymbolesA ? QStringLiteral("+") : QStringLiteral("!");
}

// The value column.
TypCelluleTableau CelluleValeur(const Ligne& l, const OptionsListe& o)
{
    // The order of the tests matters: the special labels are recognised first, then sign entries
    // and term boundaries by target code, and only what is left goes to the general value text.
    const QString libelle = l.e.Libelle();
    const int32_t couleur = OptCouleur[245];
    if (libelle == QStringLiteral("\u00A4PHA")) return CelluleTexte(Ressources::Texte(5469), couleur);
    if (libelle == Ressources::Texte(5290)) {
        // A converse direction shows the degree of the target's position, the others that of the
        // moving point.
        const double p = (l.converse ? l.position2 : l.position1) * 180.0 / M_PI;
        return CelluleTexte(Ressources::Texte(3233) + u' ' + Vb::Format(p, QStringLiteral("000")) + u'°', couleur);
    }
    if (libelle == QStringLiteral(" 000") && EstEntreeSigne(l.cible))
        return CelluleTexte(l.converse ? Ressources::Texte(5291) : QStringLiteral("00"), couleur);
    if (l.cible >= -67 && l.cible <= -61) {
        // A term boundary; under start code 414 the Moon's transits name their lunar mansion.
        if (CodeDemarrage == 414 && CommandeCarte == 106) {
            // The circle is cut into 28 equal parts of about 12.86 degrees. A position of 90
            // degrees gives 90 / 360 * 28 = 7, shown as "07"; the added 0.0001 radian shifts the
            // result by less than a thousandth of a part.
            const double demeure = (l.position2 + 0.0001) * 180.0 / M_PI / 360.0 * 28.0;
            return CelluleTexte(Vb::Format(demeure, QStringLiteral("00")) + u' ' + Ressources::TextePartie(1253, 2),
                                couleur);
        }
        return CelluleTexte(Ressources::Texte(3233) + (l.genre == 3 ? QStringLiteral(" R") : QStringLiteral(" D")),
                            couleur);
    }
    const QString texte = TexteValeurEvenement(l.e, o.mode);
    if (texte.isEmpty()) return GestionGrille::FaireCelluleVide();
    return CelluleTexte(texte, CouleurValeurEvenement(l.e));
}

// A position cell, split at "@&" into the glyph column after it when the table asks for it.
void Position(std::vector<TypCelluleTableau>& cellules, size_t k, const std::vector<int16_t>& codes,
              const TypTexteCouleur& t)
{
    // Writes straight into the row instead of returning a cell, since one text may fill two
    // columns. When split, "12@&34" puts "12" in column k and "34" in column k + 1; otherwise the
    // marker is removed and the whole text stays in column k.
    TypCelluleTableau c = Cellule(t);
    const qsizetype i = c.Texte.indexOf(QStringLiteral("@&"));
    const bool glyphe = k + 1 < codes.size() && codes[k + 1] == 73;
    const bool scinder = glyphe && i >= 0 && ASP::ServicesTableaux.PositionsScindees &&
                         ASP::ServicesTableaux.PositionsScindees();
    if (!scinder) {
        c.Texte.remove(QStringLiteral("@&"));
        cellules[k] = c;
        return;
    }
    TypCelluleTableau apres = c;
    apres.Texte = c.Texte.mid(i + 2).remove(QStringLiteral("@*"));
    c.Texte = c.Texte.left(i).trimmed();
    c.Symbole = false;
    cellules[k] = c;
    cellules[k + 1] = apres;
}

// The cells of one result by the column codes; a column without a cell stays unset.
std::vector<TypCelluleTableau> Cellules(const Ligne& l, const std::vector<int16_t>& codes, const OptionsListe& o,
                                        std::vector<bool>& ecrites)
{
    std::vector<TypCelluleTableau> cellules(codes.size());
    const bool liste = EstSortieListeDates(false);
    // A working copy, because column 32 replaces it under command 535. The columns handled after
    // it in the row then see the replacement, so the order of the column codes has an effect
    // there.
    int16_t cible = l.cible;
    const auto grisee = [&l](TypCelluleTableau c) {
        if (l.grise) c.Couleur = Voisin::CouleurGrisClair();
        return c;
    };
    // An abandon stops the row where it stands; its remaining cells stay unset but the vector
    // keeps one cell per column, so the row can still be written.
    for (size_t k = 0; k < codes.size() && !FlagAbandon; ++k) {
        std::optional<TypCelluleTableau> c;
        switch (codes[k]) {
        case 6:
            if (ASP::EstAspectGeometrique(AspectCourant) && OptInt[266] == 1 && AspectCourant != 1 &&
                AspectCourant != 7)
                c = CelluleTexte(ASP::GetTexteDextreSenestre(AngleAspectCourant > 180, 2), OptCouleur[245]);
            break;
        case 7:
            // The lookup reads the shared aspect list, which holds the natal chart's own aspects
            // only while the caller's `ListeAspectsNatale` is alive and active.
            if (cible >= 0 && cible <= 46 && AspectCourant != 8 && AspectCourant != 9 && AspectCourant != 16 &&
                AspectCourant != 19 && AspectCourant != 24)
                c = Cellule(ASP::ChercherAspectListe(cible, l.mobile));
            break;
        case 27:
        case 28: {
            // The house of the point reached (27) or of the moving point at the date (28), in the
            // houses of the chart's level-3 slot (else the natal chart's).
            if (codes[k] == 28) SphereLocale::CalculerMaisonsDate(OptInt[1], 2, l.e.date1);
            // The change of current slot must end with this case: column 37 passes `SlotCourant`
            // on to its text function and would otherwise depend on whether a house column came
            // before it.
            const Restaurer<int16_t> slot(SlotCourant);
            SlotCourant = ASTHEME::GetSlotNiveau3();
            int16_t maison = I8::MaisonDeLongitude(SlotCourant, true, 0, codes[k] == 27 ? l.position2 : l.position1);
            bool replier = true;
            int16_t drapeaux = 0;
            c = Cellule(GestionOptions::NomMaison(replier, maison, drapeaux));
            break;
        }
        case 31:
            if (o.technique) c = grisee(Cellule(o.technique(l.e)));
            break;
        case 32: {
            TypTexteCouleur n;
            if (CommandeCourante == 535) {
                // The option's point replaces the record's target here, and its name is found from
                // the plain code instead of the stored array.
                cible = OptInt[84];
                n = NomCodeEvenement(AvecFonteSymboles, cible);
            } else {
                n = TexteNomEvenement(false, l.e.cible);
            }
            if (cible == l.maitreProfection) n.Texte += u' ' + MarqueProfection();
            c = grisee(Cellule(n));
            break;
        }
        // Eclipses show their type. Entries are left empty except in the list output. Other
        // targets show a position when the code is a motion, the command's class or mode 1 asks
        // for it, or the two positions differ by more than 0.0001 radian, about 21 seconds of arc;
        // closer than that, it would repeat the moving point's position.
        case 33:
            if (Eclipse::EstCodeEclipse(cible)) {
                int16_t genre = -1;
                c = CelluleTexte(Eclipse::GetTypeEclipse(cible, genre), OptCouleur[245]);
            } else if (EstEntree(cible) && !liste) {
                c = GestionGrille::FaireCelluleVide();
            } else if (EstCodeMouvement(cible) || EstEntree(cible) ||
                       AS::DansClasseCommande("orbe-cible-affichee", l.commande) || o.mode == 1 ||
                       std::abs(l.position2 - l.position1) > 0.0001) {
                Position(cellules, k, codes,
                         TexteOrbeEvenement(true, l.commande, l.commande == 400 ? int16_t(0) : l.slotReference, cible,
                                            AspectCourant, l.position2));
                // `Position` has already stored the cell and `c` is unset, so the grey is applied
                // to the stored cell.
                cellules[k] = grisee(cellules[k]);
            } else {
                c = GestionGrille::FaireCelluleVide();
            }
            break;
        case 34: c = Cellule(TexteDebutFin(l.position1)); break;
        case 35: c = grisee(CelluleValeur(l, o)); break;
        case 36: {
            TypTexteCouleur n = TexteNomEvenement(false, l.e.mobile);
            if (l.mobile == l.maitreProfection) n.Texte += u' ' + MarqueProfection();
            c = grisee(Cellule(n));
            break;
        }
        case 37: {
            // In the list output an entry passes -9999 in place of the moving point's position.
            const double p = liste && EstEntree(cible) ? -9999.0 : l.position1;
            Position(cellules, k, codes,
                     TexteOrbeEvenement(false, l.commande, SlotCourant, l.mobile, AspectCourant, p));
            cellules[k] = grisee(cellules[k]);
            break;
        }
        case 38:
            c = grisee(CelluleTexte(TexteLigneDate(l.commande, l.mobile, o.calendrier, l.e.date1, cible),
                                    OptCouleur[245]));
            break;
        case 39:
            // The second date appears only when it exists and differs from the first, so an event
            // with a single date does not show it twice.
            if (o.mode != 0 && l.e.date2 != l.e.date1 && l.e.date2 != 0 && o.modeCibles != 1)
                c = CelluleTexte(TexteLigneDate(l.commande, l.mobile, o.calendrier, l.e.date2, cible), OptCouleur[245]);
            break;
        case 40:
            if (AS::DansClasseCommande("direction-sens-direct", l.commande))
                c = CelluleTexte(AvecFonteSymboles ? QStringLiteral("-") : Ressources::Texte(1384), OptCouleur[245]);
            else if (AS::DansClasseCommande("direction-sens-converse", l.commande))
                c = CelluleTexte(AvecFonteSymboles ? QStringLiteral("&") : Ressources::Texte(1383), OptCouleur[245]);
            break;
        case 52:
            // The rectification by transits names the event the point reached stands for.
            if (CommandeCourante == 535) {
                // Entry 0 of `ListeTextes` is never used: target 0 reads entry 1. A target outside
                // the list leaves the cell unset, and the break keeps this command away from the
                // chart-line text below.
                const int n = cible + 1;
                if (n >= 1 && n < int(ListeTextes.size()))
                    c = CelluleTexte(QString(ListeTextes[size_t(n)]).remove(QChar(0)).trimmed(), OptCouleur[245]);
                break;
            }
            [[fallthrough]];
        case 51:
            if (o.partieLigneCarte) c = CelluleTexte(o.partieLigneCarte(l.e, codes[k]), OptCouleur[245]);
            break;
        default: break;
        }
        // Only a case that set `c` overwrites the cell. This is what lets the glyph cell stored by
        // `Position` for column k + 1 survive its own turn, where code 73 falls to the default.
        if (c) cellules[k] = *c;
        // The flags add up over the rows, so one real text anywhere is enough to keep a column.
        // The empty-cell mark does not count as a text.
        if (!cellules[k].Texte.isEmpty() && cellules[k].Texte != GestionGrille::FaireCelluleVide().Texte)
            ecrites[k] = true;
    }
    return cellules;
}

// The natal column (code 7) names the aspect the two points form in the natal chart. The aspect
// list holds what the last chart computed (after a transit chart, the transits' aspects to the
// natal chart): the natal chart's own aspects are found for the listing, and the list the
// other windows read is given back after it.
class ListeAspectsNatale {
public:
    // Nothing is saved or computed when the natal column is absent or the aspect list is locked;
    // the destructor tests the same flag and then leaves the list alone.
    explicit ListeAspectsNatale(bool utile) : m_utile(utile && !ListeAspectsBloquee)
    {
        if (!m_utile) return;
        m_liste = ListeAspects;
        m_nombre = NbAspects;
        // These values return at the end of the constructor, while the new list stays until the
        // destructor. Only the computation itself runs with both slots at 0, which compares the
        // natal chart with itself, and with the date search switched off.
        const Restaurer<int16_t> premier(SlotsAspects[0]), second(SlotsAspects[1]);
        const Restaurer<bool> recherche(RechercheDatesActive);
        const Restaurer<int16_t> aspect(AspectCourant);
        const Restaurer<float> angle(AngleAspectCourant);
        RechercheDatesActive = false;
        SlotsAspects[0] = SlotsAspects[1] = 0;
        ASP::EffacerListeAspects();
        int16_t mode = -28, choix = 0;
        ASP::CalculerAspectsThemes(mode, choix);
    }
    ~ListeAspectsNatale()
    {
        if (!m_utile) return;
        ListeAspects = m_liste;
        NbAspects = m_nombre;
    }
    // A copy would put the saved list back a second time, possibly over newer contents, so copying
    // is forbidden.
    ListeAspectsNatale(const ListeAspectsNatale&) = delete;
    ListeAspectsNatale& operator=(const ListeAspectsNatale&) = delete;

private:
    bool m_utile;
    decltype(ListeAspects) m_liste{};
    int16_t m_nombre = 0;
};

}  // namespace

TexteTechnique TexteTechniqueCommande(int16_t commande, const std::function<QString(int16_t commande)>& suffixe)
{
    // The first row with the command wins; a command absent from the table gives a default
    // `TexteTechnique`.
    for (const Technique& t : kTechniques) {
        if (t.commande != commande) continue;
        TexteTechnique r;
        r.couleur = t.couleur;
        r.texte = t.texte == 0 ? Ressources::TexteCourt(1371) : Ressources::Texte(t.texte);
        if (t.complement == -1 && suffixe) r.texte += suffixe(commande);
        else if (t.complement > 0) r.texte += u' ' + Ressources::Texte(t.complement);
        return r;
    }
    return {};
}

// The records are taken by value because they are filtered and reordered here; the caller's own
// vector keeps its order and its contents.
void ListerResultats(std::vector<EnregistrementDate> r, const OptionsListe& o)
{
    // A primary-direction period that ended before the searched period is for the graph only.
    r.erase(std::remove_if(r.begin(), r.end(),
                           [](const EnregistrementDate& e) { return e.Mobile() == kMobilePeriodeAvant; }),
            r.end());
    // A stable sort leaves events of the same date in the order in which the search delivered
    // them.
    std::stable_sort(r.begin(), r.end(),
                     [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    // Columns already defined by the caller are respected; these defaults serve only when there
    // are none.
    if (CodesColonnesTableau.empty()) {
        std::vector<int16_t> codes{36, 35, 32, 38};
        if (o.mode == 1) codes.push_back(39);
        GestionGrille::DefinirColonnes(codes);
    }
    std::vector<int16_t> codes = CodesColonnesTableau;
    std::vector<bool> ecrites(codes.size(), false);
    std::vector<std::vector<TypCelluleTableau>> lignes;
    lignes.reserve(r.size());
    const Restaurer<int16_t> aspect(AspectCourant);
    const Restaurer<float> angle(AngleAspectCourant);
    // Declared outside the loop so that the natal aspects are computed once for all the rows and
    // the previous list returns only when the function ends.
    const ListeAspectsNatale natale(std::find(codes.begin(), codes.end(), int16_t(7)) != codes.end());
    for (size_t i = 0; i < r.size(); ++i) {
        // A refusal by `Avant` stops before the record is turned into a row, whereas one by
        // `Apres` further down keeps the row just built. In both cases the rows gathered so far
        // are written.
        if (!o.suivi.Avant(i, r.size())) break;
        const EnregistrementDate& e = r[i];
        Ligne l;
        l.e = e;
        // Under the search of orb entries and exits, the exit of the orb reads as the exact aspect.
        if (o.modeCibles == 3 && l.e.genre == 2) l.e.genre = 1;
        l.cible = e.Cible();
        l.mobile = e.Mobile();
        // Read from the copy, after the change above: a stored kind 2 that became 1 gives 0 here.
        // The grey test below reads the original record instead.
        l.genre = l.e.Genre();
        l.commande = e.commande;
        // The searches over a chart file keep the chart's rank in the command field.
        if (CommandePrecedente != 457) {
            l.directions = AS::DansClasseCommande("recherche-directions", l.commande);
            l.slotReference = SlotReferenceTexte(l.commande);
        } else {
            l.slotReference = 0;
        }
        l.converse = AS::DansClasseCommande("direction-sens-converse", l.commande);
        l.grise = e.cible[7] == -99 || e.genre == 8;
        // These copies may be exchanged below. With aspect 9, positions 1.0 and 0.5 differ by
        // -0.5, so they become 0.5 and 1.0, and the columns that read them show the target's
        // position first.
        l.position1 = e.position1;
        l.position2 = e.position2;
        // Must come before `Cellules`, whose aspect columns and position texts read these two
        // globals. The guards declared before the loop restore them at the end.
        AspectCourant = e.evenement;
        AngleAspectCourant = e.valeur;
        // The separations measured from the point reached: its side first.
        if ((AspectCourant == 9 || AspectCourant == 16 || AspectCourant == 19 || AspectCourant == 24) &&
            FC::NormaliserPi(l.position2 - l.position1) < 0)
            std::swap(l.position1, l.position2);
        if (CodeDemarrage == 295 || l.directions) l.maitreProfection = I8::MaitreAnneeProfection(e.date1);
        lignes.push_back(Cellules(l, codes, o, ecrites));
        if (!o.suivi.Apres(i)) break;
    }
    // A column no result wrote is hidden; the cells a row has nothing for take the empty-cell mark.
    // A list written as a section of a larger table hides nothing: its columns hold the other
    // sections' cells too.
    const bool section = GestionGrille::TableauSuiviOuvert() && NbLignesTableau > 0;
    // With no rows the flags say nothing about the columns, so they are left as they are. Code 73
    // is spared because its cell is filled from the column before it and may be empty even when
    // wanted.
    if (!lignes.empty() && !section)
        for (size_t k = 0; k < codes.size(); ++k)
            if (!ecrites[k] && codes[k] != 73) codes[k] = -1;
    if (codes != CodesColonnesTableau) {
        const std::vector<int8_t> alignements = AlignementsColonnesTableau;
        CodesColonnesTableau = codes;
        AlignementsColonnesTableau = alignements;
    }
    GestionGrille::OuvrirTableau(Ressources::Texte(1818));
    if (ASP::ServicesTableaux.EcrireLigneUser) ASP::ServicesTableaux.EcrireLigneUser(QString());
    // Each row writes one cell per column, unset ones included, because a skipped cell would shift
    // the following ones to the left.
    for (const auto& cellules : lignes) {
        ColonneTableauCourante = 0;
        for (size_t k = 0; k < cellules.size(); ++k)
            GestionGrille::AjouterCellule(cellules[k].Texte.isEmpty() ? GestionGrille::FaireCelluleVide()
                                                                      : cellules[k]);
        GestionGrille::FinLigneTableau();
    }
    ColonneTableauCourante = 0;
    // The closing "..." tells the reader that the list is incomplete, either because the caller
    // says it was cut or because of an abandon; a stop asked by `suivi` alone does not add it.
    if (o.coupee || FlagAbandon) GestionGrille::AjouterCelluleTexte(QStringLiteral("..."), true);
    GestionGrille::TerminerTableau();
}

}  // namespace DAT1
