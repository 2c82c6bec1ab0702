#include "techniques/Periodes.h"

#include "astro/CalculTheme.h"
#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace Ancien {

namespace {

// Lengths of the seven periods in days, by ruler (chart points 0..6) and method 0..2.
constexpr double kLongueurs[3][7] = {
    {53.0 + 5.0 / 6.0, 70.0 + 5.0 / 6.0, 56.0 + 2.0 / 3.0, 22.0 + 2.0 / 3.0, 42.5, 34, 85},   // Valens
    {53, 71, 57, 23, 46, 30, 85},                                                            // Maternus
    {53, 71, 57, 33, 36, 30, 85},                                                            // Junctin
};
// The descending order of the planets: Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon.
constexpr std::array<int16_t, 7> kDescendant{6, 5, 4, 0, 3, 2, 1};
// Firdaria: the order by day and by night (7 the north node, 8 the south node) and the years.
constexpr std::array<int16_t, 9> kFirdariaJour{0, 3, 2, 1, 6, 5, 4, 7, 8};
constexpr std::array<int16_t, 9> kFirdariaNuit{1, 6, 5, 4, 0, 3, 2, 7, 8};
constexpr std::array<int16_t, 9> kAnneesFirdaria{10, 9, 13, 8, 7, 12, 11, 3, 2};
// Chronocrators: the minor years of the planets 0..6 (the Sun 18 under Maternus).
constexpr std::array<int16_t, 7> kAnneesMineures{19, 25, 20, 8, 15, 12, 30};
constexpr std::array<int16_t, 7> kChronocratesJour{0, 2, 3, 4, 5, 6, 1};
constexpr std::array<int16_t, 7> kChronocratesNuit{1, 0, 2, 3, 4, 5, 6};

int16_t PointDuCode(int16_t code)
{
    return code == 7 ? int16_t(12) : code == 8 ? int16_t(13) : code;
}

// With glyphs in tables, the rulers are glyphs in a column of their own.
bool ColonneGlyphes() { return GestionFontes::ColonneGlyphesTableau(); }

// A ruler's cell: its glyph in the glyph column, else its name.
TypCelluleTableau CelluleMaitre(int16_t maitre) { return CellulePoint(maitre, ColonneGlyphes() ? 0 : 4); }

// One period: the ruler's name, " : " and the date in one cell, or the ruler's glyph and the date in
// two; the date on the clock of the chart of `slot`.
void TexteMaitrePeriode(int16_t maitre, double date, int16_t slot)
{
    const QString jour = DatePeriode(date, slot);
    TypCelluleTableau c = CelluleMaitre(maitre);
    if (ColonneGlyphes()) {
        AjouterCellule(c);
        AjouterCellule(GestionGrille::FaireCellule(jour));
        return;
    }
    c.Symbole = false;
    c.Texte = GestionOptions::NomPointCouleur(0, maitre, 4).Texte + QStringLiteral(" : ") + jour;
    AjouterCellule(c);
}

// A ruler heading a column of periods; a column is left free after it for the dates when the
// rulers have their glyph column.
void CelluleEntete(int16_t maitre)
{
    AjouterCellule(CelluleMaitre(maitre));
    if (ColonneGlyphes()) ++ColonneTableau;
}

void TitrePeriode(const QString& suite, int16_t colonne = 0)
{
    LigneTableau = 0;
    ColonneTableau = colonne;
    TypCelluleTableau c = GestionGrille::FaireCelluleSoulignee(Ressources::Texte(1709) + suite + SeparateurDeuxPoints,
                                                               OptCouleur[246]);
    AjouterCellule(c);
}

// The last solar return at or before a day number, from the natal Sun of slot 0, computed into
// slot 2 at the natal place.
double CalculerRetour(double reference)
{
    const double naissance = JourJulienSlot[0];
    LongitudeLieuSlot[2] = LongitudeLieuSlot[0];
    LatitudeLieuSlot[2] = LatitudeLieuSlot[0];
    DecalageUTSlot[2] = DecalageUTSlot[0];
    CalendrierSlot[2] = CalendrierSlot[0];
    SlotCourant = 2;
    const double cible = LongitudePoint[0][0];
    const double annees = std::floor((reference - naissance) / kAnneeTropique);
    double jour = ASTHEME::ChercherDateSoleil(0, naissance + annees * kAnneeTropique, cible);
    if (jour > reference) jour = ASTHEME::ChercherDateSoleil(0, jour - kAnneeTropique, cible);
    JourJulienSlot[2] = jour;
    ASTHEME::CalculerTheme(jour, 0);
    SlotCourant = 0;
    return jour;
}

void TableSeptPeriodes()
{
    const int16_t methode = OptInt[267] >= 0 && OptInt[267] <= 3 ? OptInt[267] : int16_t(0);
    // The title stands above the dates: in the second column when the rulers have their glyphs.
    TitrePeriode(u' ' + NomMethodePeriodes(methode), ColonneGlyphes() ? int16_t(1) : int16_t(0));
    // The return of the year of slot 2's date (today when it has none).
    double reference = JourJulienSlot[2];
    if (reference == kSansDate || reference < JourJulienSlot[0]) reference = GestionDate::JourMaintenant();
    const double retour = CalculerRetour(reference);
    std::array<double, 7> longitudes{};
    for (size_t i = 0; i < 7; ++i) longitudes[i] = LongitudePoint[2][i];
    int16_t maitreAnnee = 0;
    {
        const GardeSlotCourant garde(2);
        maitreAnnee = I8::MaitreAnneeProfection(retour);
    }
    const double facteur = GestionOptions::ZodiaqueSideralActif(2) ? 365.256374 / kAnneeTropique : 1.0;
    const std::vector<Periode> p =
        SeptPeriodes(methode, retour, LongitudePoint[2][20], longitudes, maitreAnnee, facteur);
    for (size_t i = 0; i < p.size(); ++i) {
        LigneTableau = int16_t(1 + i);
        ColonneTableau = 0;
        TexteMaitrePeriode(p[i].maitre, p[i].debut, 2);
    }
}

void TableFirdaria()
{
    TitrePeriode(QString());
    for (int16_t i = 1; i <= 7; ++i) {
        LigneRapport(QString::number(i));
        if (ColonneGlyphes()) ++ColonneTableau;
    }
    const std::vector<std::vector<Periode>> f = Firdaria(I8::EstThemeDiurne(0), JourJulienSlot[0]);
    for (size_t n = 0; n < f.size() && !FlagAbandon; ++n) {
        LigneTableau = int16_t(1 + n);
        ColonneTableau = 0;
        AjouterCellule(CellulePoint(f[n][0].maitre));
        for (const Periode& sp : f[n]) TexteMaitrePeriode(sp.maitre, sp.debut, 0);
    }
}

// One row per tested luminary: its name, its house and "Actif" or "Inactif"; then, when neither
// leads, the first planet after the Ascendant and "Se lève".
void EcrireTrace(const TraceChronocrates& trace, int16_t ligne)
{
    const auto cellule = [](const QString& texte) { AjouterCellule(GestionGrille::FaireCellule(texte)); };
    for (const TraceChronocrates::Lieu& l : trace.luminaires) {
        LigneTableau = ligne++;
        ColonneTableau = 0;
        AjouterCellule(CellulePoint(l.point));
        bool replier = false;
        int16_t maison = l.maison, flags = 0;
        cellule(GestionOptions::NomMaison(replier, maison, flags).Texte);
        cellule(Ressources::Texte(l.actif ? 8305 : 8306));
    }
    if (trace.leve >= 0) {
        LigneTableau = ligne;
        ColonneTableau = 0;
        AjouterCellule(CellulePoint(trace.leve));
        cellule(Ressources::Texte(8307));
    }
}

void TableChronocrates(int16_t commande)
{
    TitrePeriode(QString());
    const bool diurne = I8::EstThemeDiurne(0);
    TraceChronocrates trace;
    const auto c = Chronocrates(OrdreChronocrates(diurne, &trace), OptInt[280] == 1, JourJulienSlot[0],
                                CodeDemarrage == 416);
    // Two blocks: periods 0..6, then 7..10, each with its rulers' header row and seven rows.
    int16_t ligne = 0;
    for (size_t debut : {size_t(0), size_t(7)}) {
        const size_t fin = std::min(c.size(), debut + 7);
        LigneTableau = ligne;
        ColonneTableau = 1;
        for (size_t i = debut; i < fin; ++i) CelluleEntete(c[i][0].maitre);
        for (int16_t j = 0; j < 7 && !FlagAbandon; ++j) {
            LigneTableau = int16_t(ligne + 1 + j);
            ColonneTableau = 1;
            for (size_t i = debut; i < fin; ++i)
                TexteMaitrePeriode(c[i][size_t(j)].maitre, c[i][size_t(j)].debut, 0);
        }
        ligne = int16_t(ligne + 8);
    }
    // The test of the leading planet, below the periods, for the program's checking modes.
    if (commande == 635 && (CodeDemarrage == 340 || CodeDemarrage == 416)) EcrireTrace(trace, ligne);
}

}  // namespace

bool DecalageConnu(int16_t slot)
{
    const float decalage = DecalageUTSlot[size_t(slot)];
    return decalage != 99 && std::fabs(decalage) <= 24;
}

QString DatePeriode(double jour, int16_t slot)
{
    if (slot < 0 || slot >= kNombreSlots) slot = 0;
    const double local = DecalageConnu(slot) ? jour + DecalageUTSlot[size_t(slot)] / 24.0 : jour;
    return MiseEnForme::FormatDate(4, 2, CalendrierSlot[size_t(slot)], local);
}

QString NomMethodePeriodes(int16_t methode)
{
    switch (methode) {
    case 0: return QStringLiteral("Valens");
    case 1: return QStringLiteral("Maternus");
    case 2: return QStringLiteral("Junctin");
    case 3: return Ressources::Texte(5464);
    default: return {};
    }
}

std::vector<Periode> SeptPeriodes(int16_t methode, double retour, double ascendant,
                                  const std::array<double, 7>& longitudes, int16_t maitreAnnee, double facteurAnnee)
{
    std::array<int16_t, 7> ordre = kDescendant;
    int16_t premier = 0;
    if (methode == 1 || methode == 3) {
        premier = I8::MaitresDuSigne(1, I8::kSansSigne, ascendant).premier;
    } else {
        std::iota(ordre.begin(), ordre.end(), int16_t(0));
        std::stable_sort(ordre.begin(), ordre.end(), [&](int16_t a, int16_t b) {
            return FC::NormaliserDeuxPi(longitudes[size_t(a)]) < FC::NormaliserDeuxPi(longitudes[size_t(b)]);
        });
        premier = maitreAnnee;
    }
    const auto it = std::find(ordre.begin(), ordre.end(), premier);
    const size_t depart = it == ordre.end() ? 0 : size_t(it - ordre.begin());
    std::vector<Periode> p;
    double e = 0;
    for (size_t i = 0; i < 7; ++i) {
        const int16_t maitre = ordre[(depart + i) % 7];
        p.push_back({maitre, retour + Vb::CLng(e)});
        const double longueur = methode == 3 ? kAnneeTropique / 7.0 : kLongueurs[methode][size_t(maitre)];
        e += longueur * facteurAnnee;
    }
    return p;
}

std::vector<std::vector<Periode>> Firdaria(bool diurne, double naissance)
{
    const auto& ordre = diurne ? kFirdariaJour : kFirdariaNuit;
    // The seven planets of the order, the nodes left out.
    std::vector<int16_t> planetes;
    for (int16_t c : ordre)
        if (c <= 6) planetes.push_back(c);
    std::vector<std::vector<Periode>> f;
    double debut = naissance;
    for (int n = 0; n <= 12; ++n) {
        const int k = n > 8 ? n - 9 : n;
        const int16_t code = ordre[size_t(k)];
        const int16_t annees = kAnneesFirdaria[size_t(code)];
        std::vector<Periode> sous;
        if (code >= 7) {
            sous.push_back({PointDuCode(code), debut});
        } else {
            const size_t d = size_t(std::find(planetes.begin(), planetes.end(), code) - planetes.begin());
            for (size_t j = 0; j < 7; ++j)
                sous.push_back({planetes[(d + j) % 7], debut + double(j) * annees * kAnneeTropique / 7.0});
        }
        f.push_back(std::move(sous));
        debut += annees * kAnneeTropique;
    }
    return f;
}

std::vector<std::vector<Periode>> Chronocrates(const std::array<int16_t, 7>& ordre, bool maternus, double naissance,
                                               bool moisDe30Jours)
{
    std::array<int16_t, 7> annees = kAnneesMineures;
    if (maternus) annees[0] = 18;
    const int total = std::accumulate(annees.begin(), annees.end(), 0);
    const double mois = moisDe30Jours ? 30.0 : kAnneeTropique / 12.0;
    std::vector<std::vector<Periode>> c;
    for (int i = 0; i <= 10; ++i) {
        std::vector<Periode> sous;
        double debut = double(i) * total;
        for (size_t j = 0; j < 7; ++j) {
            const int16_t maitre = ordre[(size_t(i) + j) % 7];
            sous.push_back({maitre, naissance + Vb::CLng(debut) * mois});
            debut += annees[size_t(maitre)];
        }
        c.push_back(std::move(sous));
    }
    return c;
}

int16_t MaisonDuLieu(int16_t point)
{
    if (point < 0 || point >= kNombrePoints) return 0;
    const double l = LongitudePoint[0][size_t(point)];
    if (OptInt[282] == 1) return I8::MaisonDeLongitude(0, true, 0, l);
    const int16_t signe = I8::SigneDeLongitude(l), asc = I8::SigneDeLongitude(LongitudePoint[0][20]);
    return int16_t(((signe - asc) % 12 + 12) % 12 + 1);
}

bool EstLieuInactif(int16_t point)
{
    if (point < 0 || point >= kNombrePoints) return true;
    switch (MaisonDuLieu(point)) {
    case 2: case 3: case 6: case 8: case 12: return true;
    case 9: return OptInt[286] != 1;
    default: return false;
    }
}

std::array<int16_t, 7> OrdreChronocrates(bool diurne, TraceChronocrates* trace)
{
    if (OptInt[280] != 2) return diurne ? kChronocratesJour : kChronocratesNuit;
    // Valens: the planets in zodiacal order from the Ascendant, led by the luminary of the sect when
    // its place is active, else by the other luminary when its place is active, else by the first.
    std::array<int16_t, 7> tri{0, 1, 2, 3, 4, 5, 6};
    const double asc = LongitudeTropicalePoint[0][20];
    std::stable_sort(tri.begin(), tri.end(), [&](int16_t a, int16_t b) {
        return FC::NormaliserDeuxPi(LongitudeTropicalePoint[0][size_t(a)] - asc)
               < FC::NormaliserDeuxPi(LongitudeTropicalePoint[0][size_t(b)] - asc);
    });
    const int16_t secte = diurne ? 0 : 1, autre = diurne ? 1 : 0;
    // A luminary in an active place leads; the test of each luminary is traced as it is made.
    const auto actif = [trace](int16_t point) {
        const bool a = !EstLieuInactif(point);
        if (trace) trace->luminaires.push_back({point, MaisonDuLieu(point), a});
        return a;
    };
    int16_t tete = tri[0];
    if (actif(secte)) tete = secte;
    else if (actif(autre)) tete = autre;
    else if (trace) trace->leve = tete;
    const size_t d = size_t(std::find(tri.begin(), tri.end(), tete) - tri.begin());
    std::array<int16_t, 7> r{};
    for (size_t i = 0; i < 7; ++i) r[i] = tri[(d + i) % 7];
    return r;
}

QString TexteSeptPeriodesRetour()
{
    const double retour = JourJulienCalculSlot[2] != 0 ? JourJulienCalculSlot[2] : JourJulienSlot[2];
    if (retour == kSansDate) return {};
    std::array<double, 7> longitudes{};
    for (size_t i = 0; i < 7; ++i) longitudes[i] = LongitudePoint[2][i];
    const double ascendant = LongitudePoint[2][20];
    const auto absente = [](double l) { return l >= kSansValeur; };
    if (absente(ascendant) || std::any_of(longitudes.begin(), longitudes.end(), absente)) return {};
    const int16_t methode = OptInt[267] >= 0 && OptInt[267] <= 3 ? OptInt[267] : int16_t(0);
    int16_t maitreAnnee = 0;
    {
        const GardeSlotCourant garde(2);
        maitreAnnee = I8::MaitreAnneeProfection(retour);
    }
    const double facteur = GestionOptions::ZodiaqueSideralActif(2) ? 365.256374 / kAnneeTropique : 1.0;
    QStringList lignes{Ressources::Texte(1709) + u' ' + NomMethodePeriodes(methode) + SeparateurDeuxPoints};
    for (const Periode& p : SeptPeriodes(methode, retour, ascendant, longitudes, maitreAnnee, facteur))
        lignes << QStringLiteral("@@1") + GestionOptions::NomPointCouleur(0, p.maitre, 8).Texte
                      + QStringLiteral("@@2 : ") + DatePeriode(p.debut, 2);
    return lignes.join(u'|');
}

ReglagesChronocrates ReglagesChronocrates::Lire()
{
    ReglagesChronocrates r;
    r.methode = OptInt[280] >= 0 && OptInt[280] <= 2 ? OptInt[280] : int16_t(0);
    r.maisonsDuTheme = OptInt[282] == 1;
    r.neuviemeActive = OptInt[286] == 1;
    return r;
}

void ReglagesChronocrates::Ecrire() const
{
    OptInt[280] = methode >= 0 && methode <= 2 ? methode : int16_t(0);
    OptInt[282] = maisonsDuTheme ? 1 : 0;
    OptInt[286] = neuviemeActive ? 1 : 0;
}

QString LibelleMethodeChronocrates(int16_t methode)
{
    return methode >= 0 && methode <= 2 ? Ressources::Texte(8353 + methode) : QString();
}

void TableauPeriodes(int16_t commande)
{
    // The chart window's state comes back whole when the frame closes. The seven periods take a
    // column of rulers and one of dates; the others a column of headings and seven of periods, each
    // in two columns with the rulers' glyphs.
    const bool sept = commande == 304 || commande == 83;
    const int16_t colonnes = sept ? int16_t(ColonneGlyphes() ? 3 : 2) : int16_t(ColonneGlyphes() ? 15 : 8);
    CadreRapport cadre(true, colonnes);
    if (!cadre.Ecrit()) return;
    // The chronocrators of the menu are those of Junctin; under the checking start codes, those of
    // Valens with the ninth house an active place.
    if (commande == 574) {
        if (CodeDemarrage == 340 || CodeDemarrage == 416) {
            OptInt[280] = 2;
            OptInt[286] = 1;
        } else {
            OptInt[280] = 0;
        }
    }
    if (sept) TableSeptPeriodes();
    else if (commande == 574 || commande == 635) TableChronocrates(commande);
    else TableFirdaria();
}

}  // namespace Ancien
