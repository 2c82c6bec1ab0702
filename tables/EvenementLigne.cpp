#include "tables/EvenementLigne.h"

#include "charts/ChoixListe.h"
#include "core/CatalogueCommandes.h"
#include "core/GestionDate.h"
#include "core/Ressources.h"

#include <cmath>

namespace EvenementLigne {

namespace {

// The opening rule of a row kind: the levels (-1: those of the chart window), the chart command
// and the derived slot that takes the date; `miroir` when a converse table reflects the date
// about the natal date.
struct Regle {
    int16_t genre;
    int16_t niveaux;
    int16_t commande;
    int16_t slot;
    bool miroir;
};

constexpr Regle kRegles[] = {
    {69, -1, 71, 1, false},   {98, 2, 66, 1, false},    {99, 2, 41, 2, false},    {101, 2, 74, 2, false},
    {103, 2, 71, 1, false},   {106, 2, 74, 2, true},    {113, 1, 74, 2, true},    {121, 2, 89, 2, true},
    {149, -1, 74, 2, false},  {150, -1, 74, 2, false},  {186, 2, 74, 2, true},    {187, 1, 71, 1, false},
    {310, 1, 74, 2, false},   {359, 1, 66, 1, false},   {377, 2, 74, 2, false},   {384, 2, 319, 1, false},
    {385, 1, 319, 1, false},  {395, 2, 71, 1, false},   {396, 2, 66, 1, false},   {397, 2, 319, 1, false},
    {405, 2, 74, 2, false},   {408, 2, 407, 1, false},  {457, 2, 74, 2, false},   {522, 2, 74, 2, false},
    {529, 2, 74, 2, false},
    {530, 2, 71, 1, false},   {545, 1, 74, 2, false},   {553, 1, 71, 1, false},   {595, 1, 74, 2, true},
    {596, 2, 74, 2, false},   {621, 2, 620, 2, false},  {572, 1, 55, 0, false},   {112, 2, 80, 2, false},
    {601, 1, 604, 2, false},  {602, 2, 604, 2, false},  {524, 2, 523, 2, false},   {535, 2, 74, 2, false},
    {400, 3, 71, 2, false},   {401, 3, 83, 1, false},   {525, 2, 523, 2, false},   {526, 2, 523, 2, false},
};

const Regle* RegleDe(int16_t genre)
{
    for (const Regle& r : kRegles)
        if (r.genre == genre) return &r;
    return nullptr;
}

int ColonneDe(const std::vector<int16_t>& codes, int16_t code)
{
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code) return int(i);
    return -1;
}

} // namespace

int16_t GenreDeLibelle(const QString& libelle, int16_t optInt44, int16_t& optInt100, bool& converse)
{
    // The labels are the short forms of the texts (after their "^" when they have one).
    const auto Texte = [](int n) { return Ressources::Texte(n).section(u'^', -1); };
    optInt100 = -1;
    converse = false;
    const QString l = libelle.trimmed();
    const auto suite = [&Texte](int a, int b) { return Texte(a) + u' ' + Texte(b); };
    struct Libelle {
        QString texte;
        int16_t genre;
        int16_t optInt100; // -2: OptInt(44); -1: left
        bool converse;
    };
    const Libelle libelles[] = {
        {Texte(1821), 106, -1, false},
        {Texte(1823), 98, -1, false},
        {Texte(1824), 103, -1, false},
        {Texte(3355), 384, -1, false},
        {Texte(1825), 112, -2, false},
        {suite(1825, 2537), 112, 0, false},
        {suite(1825, 2538), 112, 1, false},
        {Texte(4646), 524, -2, false},
        {suite(4646, 4640), 525, 0, false},
        {suite(4646, 4641), 526, 1, false},
        {Texte(1826), 121, -1, false},
        {Texte(5342), 621, -1, false},
        {Texte(1371), 99, -1, false},
        {Texte(1822), 113, -1, false},
        {suite(1822, 3104), 601, -1, false},
        {Texte(1827), 187, -1, false},
        {Texte(3204), 359, -1, false},
        {Texte(3364), 385, -1, false},
        {Texte(3533), 186, -1, false},
        {suite(3533, 3104), 602, -1, false},
        {suite(1822, 3548), 595, -1, true},
        {Texte(3560), 400, -1, false},
        {Texte(3534), 395, -1, false},
        {Texte(3564), 401, -1, false},
        {Texte(3535), 396, -1, false},
        {Texte(3536), 397, -1, false},
        {suite(3533, 3548), 596, -1, true},
    };
    for (const Libelle& x : libelles) {
        if (x.texte.isEmpty() || x.texte != l) continue;
        optInt100 = x.optInt100 == -2 ? optInt44 : x.optInt100;
        converse = x.converse;
        return x.genre;
    }
    return 0;
}

bool EstLigneConverse(const Ligne& ligne)
{
    const QString t = ligne.cellule ? ligne.cellule(6) : QString();
    return ligne.avecSymboles ? t.trimmed() == QLatin1String("&") : t.contains(Ressources::Texte(1383));
}

Plan Preparer(const Ligne& ligne, int16_t optInt44, const std::function<int16_t(const QString&)>& numeroPoint)
{
    Plan p;
    const auto cellule = [&](int c) { return ligne.cellule && c >= 0 ? ligne.cellule(c) : QString(); };
    int16_t k = ligne.genre;
    p.converse = ligne.converse;
    if (AS::DansClasseCommande("tableau-recherches-melees", k)) {
        bool converse = false;
        k = GenreDeLibelle(cellule(0), optInt44, p.optInt100, converse);
        p.converse = p.converse || converse;
    }
    // A row of the table of command 339 opens as the transits over the transits (113).
    if (k == 339) k = 113;
    p.genre = k;
    // Primary directions whose settings give no chart open nothing.
    const int16_t methode = ligne.primaires[0], cle = ligne.primaires[1], maisons = ligne.primaires[2],
                  latitude = ligne.primaires[3];
    if (k == 112 && ligne.codeDemarrage != 101 && methode == 0 && maisons != 8) return p;
    // The heliocentric transits open only from a table made on the heliocentric axis.
    if (AS::DansClasseCommande("aspectarian-helio", k) && ligne.regleAxe != 1) return p;

    // A chart line of the row.
    if (k == 617 || k == 245) {
        p.ligneCarte = k == 617 ? cellule(ligne.colonne) : cellule(1);
        p.commande = k == 617 ? 78 : 256;
        p.slot = k == 617 ? 0 : 1;
        p.niveaux = 1;
        p.ouvrir = !p.ligneCarte.trimmed().isEmpty();
        return p;
    }

    int c = ColonneDe(ligne.codes, 38);
    const Regle* r = RegleDe(k);
    if (c < 0 || r == nullptr) return p;
    int d = ColonneDe(ligne.codes, 39);
    // A heliacal row gives two moments: the one of the clicked column's side.
    if (k == 572 && d > 0 && ligne.colonne >= d) {
        c = d;
        d = -1;
    }
    p.niveaux = r->niveaux < 0 ? ligne.nombreNiveauxFenetre : r->niveaux;
    p.commande = r->commande;
    p.slot = r->slot;
    if (k == 572 || k == 400) p.sourceLieu = 0;
    if (k == 112) {
        if (ligne.codeDemarrage == 101) p.commande = 523;
        p.optInt94 = (maisons == 0 || maisons == 1 || maisons == 2 || maisons == 8) ? maisons : int16_t(2);
        p.optInt245 = methode;
        p.optInt100 = EstLigneConverse(ligne) ? 1 : 0;
        p.optInt244 = cle == 1 ? 1 : 0;
        p.optInt104 = latitude != 0 ? 1 : 0;
    }
    // Directions along the semi-arcs: a row's converse mark, or, in a mixed table, the side its
    // label names (in the zodiac 525 as direct ones, in the world 526 as converse ones).
    if (k == 524 || k == 525 || k == 526) {
        const bool converse = k == 524 ? EstLigneConverse(ligne) : k == 526;
        p.typeAffichage = !converse;
        p.systemeMaisons = converse ? int16_t(-6) : int16_t(-1);
        p.optInt100 = converse ? 1 : 0;
        p.optInt244 = cle;
    }
    // The transits of a chart file's charts: the row names its chart by its rank, after "~".
    if (k == 457) p.rangCarte = S0A::GetNumeroApresTilde(cellule(0));
    // The transits over the progressions, and the progressions over the solar return: the third
    // level is the moving chart.
    if (k == 400) p.commande3 = 74;
    if (k == 401) p.commande3 = 71;
    // A table searched with the memorized level-3 chart: its chart window's command again, and
    // that third level beside the row's chart, unless the search ran on the chart memorized in
    // the window.
    if (ligne.niveauMemorise) {
        p.commandeFenetre = ligne.commandeOrigine;
        if (!ligne.rechercheMemo || !ligne.rechercheMemo(k, ligne.commandeOrigine)) {
            p.niveaux = 3;
            p.commande3 = ligne.commandeNiveau3;
        }
    }

    int16_t calendrier = 0;
    double t = GestionDate::LireDateTexte(cellule(c), calendrier);
    if (t == GestionDate::JourTexteInvalide) return p;
    int16_t calendrier2 = 0;
    double t2 = GestionDate::JourTexteInvalide;
    double natal = ligne.jourNatal;
    // The rectification's candidates are listed with the date of the event each one meets (code
    // 52): a candidate's moment is the birth, the chart is the event's.
    const int e = ColonneDe(ligne.codes, 52);
    if (e >= 0) {
        p.avecNaissance = true;
        p.naissance = natal = t;
        const double evenement = GestionDate::LireDateTexte(cellule(e), calendrier);
        if (evenement == GestionDate::JourTexteInvalide) return p;
        t = evenement;
    } else if (d >= 0) {
        t2 = GestionDate::LireDateTexte(cellule(d), calendrier2);
    }

    if (p.commande == 74 || p.commande == 604) {
        p.transits = true;
        if (d >= 0 && k != 545) {
            p.effacerPoints = true;
            const int m = ColonneDe(ligne.codes, 36);
            p.pointMobile = m >= 0 && numeroPoint ? numeroPoint(cellule(m).trimmed()) : int16_t(-1);
        }
        if (t2 != GestionDate::JourTexteInvalide) {
            p.avecEcart = true;
            p.ecartJours = int16_t(std::lround(t2 - t));
        }
    }
    if (r->miroir && p.converse) t = 2 * natal - t;
    p.date = t;
    p.calendrier = calendrier;
    p.ouvrir = true;
    return p;
}

}  // namespace EvenementLigne
