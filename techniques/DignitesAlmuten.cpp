#include "techniques/DignitesAlmuten.h"

#include "astro/AspectsVoisins.h"
#include "astro/CalculTheme.h"
#include "astro/GardeSlot.h"
#include "astro/Symboliques.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "core/SortieTableau.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/Forces.h"
#include "techniques/HeuresPlanetaires.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>

namespace Ancien {

namespace {

constexpr double kMoisSynodique = 29.530588853;
// Points of the houses 1..12.
constexpr std::array<int16_t, 12> kValeursMaisons{12, 6, 3, 9, 7, 1, 10, 4, 5, 11, 8, 2};
constexpr int16_t kPointsJour = 7, kPointsHeure = 6;
// Column of each dignity index 0..6 in the house list: domicile, exaltation, triplicity x 3,
// term, face.
constexpr std::array<int16_t, 7> kColonneDignite{1, 2, 3, 3, 3, 4, 5};

// The name of a point as a cell, the dignity score appended in its colour.
int32_t CouleurPoint(int16_t point)
{
    return OptInt[278] == 1 ? GestionOptions::NomPointCouleur(0, point, 4).Couleur : 0;
}

struct Scores {
    std::array<float, 10> lieu{};
    std::array<float, 10> almuten{};
};

// Closes one column: the heading on the block's first row, the value of each planet after "=" (or
// alone in a column without terms), then the totals take the column's points.
void LigneDignite(Scores& s, int16_t colonne, const TypCelluleTableau& entete, bool ecrire)
{
    LigneTableau = LigneBaseTableau;
    ColonneTableau = colonne;
    if (ecrire) AjouterCellule(entete);
    for (int16_t i = 0; i <= 6; ++i) {
        if (FlagAbandon) break;
        const float v = colonne == 9 ? s.almuten[size_t(i)] : s.lieu[size_t(i)];
        const int16_t ligne = int16_t(LigneBaseTableau + 1 + i);
        if (ecrire && v != 0) {
            const QString valeur = QString::number(double(v));
            CompleterCellule(ligne, colonne, TexteCellule(ligne, colonne).isEmpty() ? valeur : u'=' + valeur,
                             CouleurPoint(i));
        }
        s.almuten[size_t(i)] += s.lieu[size_t(i)];
    }
    s.lieu.fill(0);
}

// The planet 0..6 with the highest total above 0, the lower number on a tie; -1 when none.
int16_t Meilleur(const std::array<float, 10>& totaux, int16_t sauf)
{
    int16_t meilleur = -1;
    float valeur = 0;
    for (int16_t i = 0; i <= 6; ++i)
        if (i != sauf && totaux[size_t(i)] > valeur) {
            valeur = totaux[size_t(i)];
            meilleur = i;
        }
    return meilleur;
}

TypCelluleTableau Entete(const QString& texte, bool propre)
{
    if (propre) return GestionGrille::FaireCelluleSoulignee(texte, OptCouleur[246]);
    TypCelluleTableau c = GestionGrille::FaireCelluleItalique(texte);
    c.Couleur = OptCouleur[246];
    return c;
}

// The headings of the dignity kinds, from column 1 of the current row; `limitesTermes`: the Almuten
// table, whose term column is followed under start code 105 by the term's limits.
int16_t MethodeTriplicite()
{
    return OptInt[112] >= 0 && OptInt[112] <= 2 ? OptInt[112] : int16_t(1);
}

// Start code 828 in the list mode: each triplicity ruler has a heading, and a cell, of its own.
bool TriplicitesSeparees()
{
    return CodeDemarrage == 828 && ModeAffichage == 16;
}

// The triplicity rulers of the method: one, three (Dorothean) or two (alternating).
int16_t NombreTitresTriplicite()
{
    const int16_t methode = MethodeTriplicite();
    return methode == 1 ? 3 : methode == 2 ? 2 : 1;
}

// The column after the face's: the almutens' (and totals') heading.
int16_t ColonneAlmutens(bool limitesTermes)
{
    const int16_t triplicites = TriplicitesSeparees() ? NombreTitresTriplicite() : int16_t(1);
    return int16_t(5 + triplicites + (limitesTermes && CodeDemarrage == 105 ? 1 : 0));
}

void EnteteDignites(bool limitesTermes = false)
{
    static constexpr const char* kFois[3] = {" x 1", " x 3", " x 2"};
    const int16_t methode = MethodeTriplicite();
    ColonneTableau = 1;
    TexteCellule(Ressources::Texte(I8::TexteDignite(0)));
    TexteCellule(Ressources::Texte(I8::TexteDignite(1)));
    // One heading a triplicity ruler, the last one with the count.
    if (TriplicitesSeparees())
        for (int k = NombreTitresTriplicite() - 1; k > 0; --k) TexteCellule(Ressources::Texte(3229));
    TexteCellule(Ressources::Texte(3229) + QString::fromLatin1(kFois[methode]));
    TexteCellule(Ressources::Texte(3233));
    // Start code 105: the term's limits get a column of their own, under the term's heading too.
    if (limitesTermes && CodeDemarrage == 105) TexteCellule(Ressources::Texte(3233));
    TexteCellule(Ressources::Texte(3232));
}

// The rulers of a longitude in one dignity of the Almuten table: 0 domicile, 1 exaltation,
// 2 triplicity (three), 3 term, 4 face.
std::vector<int16_t> MaitresDignite(int16_t dignite, double x)
{
    switch (dignite) {
    case 0: return {I8::MaitresDuSigne(1, I8::kSansSigne, x).premier};
    case 1: return {I8::MaitresExaltation(CodeDemarrage == 241 ? 29 : 6, x).premier};
    case 2: {
        int16_t a = -1, b = -1, c = -1;
        I8::MaitresTriplicite(x, OptInt[112], a, b, c);
        return {a, b, c};
    }
    case 3: {
        int32_t debut = 0, fin = 0;
        return {I8::MaitreDuTerme(true, x, OptInt[64], debut, fin)};
    }
    default: return {I8::MaitreDuDecan(x, -1)};
    }
}

bool Contient(const std::vector<int16_t>& v, int16_t p)
{
    return p >= 0 && std::find(v.begin(), v.end(), p) != v.end();
}

// A ruler's name (its glyph with the tables' glyphs) with its mark: 2 a mutual reception, 1 the
// item itself (in parentheses). `symbole` tells whether it came out as a glyph.
QString NomMarque(int16_t point, int16_t marque, bool& symbole)
{
    CelluleTableau = TypCelluleTableau{};
    CelluleTableau.prendre(NomPointRapport(point));
    symbole = CelluleTableau.Symbole;
    if (marque == 2) MiseEnForme::AjouterMarqueLibelle(2);
    else if (marque == 1) MiseEnForme::EncadrerLibelle(QStringLiteral("("));
    return CelluleTableau.Texte;
}

// The rulers of one cell: the glyphs after a blank and the separator glyph (symbol character 118)
// in the symbol font, the names (or the abbreviations the glyph font lacks) after ", ".
class NomsCellule {
public:
    void Ajouter(int16_t point, int16_t marque)
    {
        bool symbole = false;
        const QString n = NomMarque(point, marque, symbole);
        m_noms << n;
        m_glyphes = m_glyphes || symbole;
    }
    TypCelluleTableau Cellule() const
    {
        TypCelluleTableau c = GestionGrille::FaireCellule(
            m_noms.join(m_glyphes ? QStringLiteral(" ") + QChar(118) : QStringLiteral(", ")));
        c.Couleur = OptCouleur[245];
        c.Symbole = m_glyphes;
        return c;
    }

private:
    QStringList m_noms;
    bool m_glyphes = false;
};

}  // namespace

namespace {

// The elongation of the Moon from the Sun (radians) at a UT moment, computed in slot 2.
double Elongation(double t)
{
    SlotCourant = 2;
    for (int16_t p : {int16_t(0), int16_t(1)}) {
        double d = t;
        int16_t point = p, mode = 0;
        CANEW::CalculerPositions(d, point, mode);
    }
    return LongitudeTropicalePoint[2][1] - LongitudeTropicalePoint[2][0];
}

// Newton steps on the elongation from the moment `t` towards `cible` (to about a second).
double Affiner(double t, double cible)
{
    for (int i = 0; i < 30; ++i) {
        const double pas = FC::NormaliserPi(Elongation(t) - cible) / FC::DeuxPi * kMoisSynodique;
        t -= pas;
        if (std::fabs(pas) < 1e-5) break;
    }
    return t;
}

}  // namespace

double PhasePrecedente(double cible, double jour)
{
    const double t =
        Affiner(jour - FC::NormaliserDeuxPi(Elongation(jour) - cible) / FC::DeuxPi * kMoisSynodique, cible);
    // A phase reached after the moment belongs to the next month: the one before is a month back,
    // found again from there (the synodic month is only a mean).
    return t >= jour ? Affiner(t - kMoisSynodique, cible) : t;
}

double DerniereSyzygie(double jour, bool& pleine, double& longitudeLune)
{
    GardeSlotCalcul garde(2);
    const double jourCalculSoleil = JourCalculSoleil;
    const double nouvelle = PhasePrecedente(0, jour);
    const double pleineLune = PhasePrecedente(FC::Pi, jour);
    pleine = pleineLune > nouvelle;
    const double date = pleine ? pleineLune : nouvelle;
    double d = date;
    int16_t point = 1, mode = 0;
    SlotCourant = 2;
    CANEW::CalculerPositions(d, point, mode);
    longitudeLune = LongitudePoint[2][1];
    JourCalculSoleil = jourCalculSoleil;
    return date;
}

ResultatDignites DignitesPlanetes(bool preparer, bool ecrire, bool listeMaisons)
{
    ResultatDignites r;
    if (ModeAffichage == 16 && CommandePrecedente == 594) ecrire = false;
    std::unique_ptr<CadreRapport> cadre;
    if (preparer) cadre = std::make_unique<CadreRapport>(ecrire, 10, true);
    else CelluleRapport(ecrire, Ressources::Texte(3226));
    ecrire = ecrire && (!cadre || cadre->Ecrit());
    const bool ecrireAvant = EcrireRapport;
    EcrireRapport = ecrire;
    const bool propre = LigneBaseTableau == 0;
    EnteteDignitesPlanetes(1);

    // A direction chart is scored on the chart of the window's third level (the natal chart when
    // the window has none), except under start code 149.
    int16_t s = SlotCourant;
    if (s > 0 && Symboliques::EstCommandeDirection(CommandeCarte) && CodeDemarrage != 149)
        s = ASTHEME::GetSlotNiveau3();
    Scores scores;
    // The five places.
    struct Lieu {
        int16_t point;   // -1: the prenatal syzygy
    };
    static constexpr Lieu kLieux[5] = {{0}, {1}, {-1}, {20}, {16}};
    for (int16_t n = 0; n < 5; ++n) {
        const int16_t point = kLieux[n].point;
        double longitude = 0;
        TypCelluleTableau entete;
        if (point >= 0) {
            longitude = LongitudePoint[size_t(s)][size_t(point)];
            entete = CellulePoint(point);
        } else {
            DerniereSyzygie(JourJulienSlot[size_t(s)], r.syzygiePleine, r.longitudeSyzygie);
            longitude = r.longitudeSyzygie;
            entete = GestionGrille::FaireCellule(Ressources::TextePartie(r.syzygiePleine ? 1036 : 1032, 2));
            entete.Couleur = OptCouleur[245];
        }
        if (propre) {
            entete.Souligne = true;
            entete.Couleur = OptCouleur[246];
        }
        I8::CalculerDignites(1, longitude);
        for (int i = 0; i <= 6; ++i) {
            const int16_t g = I8::DignitesLongitude[size_t(i)];
            if (g < 0 || g > 6) continue;
            scores.lieu[size_t(g)] += I8::kPoidsDignites[size_t(i)];
            if (!ecrire) continue;
            const int16_t ligne = int16_t(LigneBaseTableau + 1 + g);
            const QString poids = QString::number(I8::kPoidsDignites[size_t(i)]);
            CompleterCellule(ligne, int16_t(n + 1),
                             TexteCellule(ligne, int16_t(n + 1)).isEmpty() ? poids : u'+' + poids, CouleurPoint(g));
        }
        LigneDignite(scores, int16_t(n + 1), entete, ecrire);
    }
    // The house column.
    for (int16_t g = 0; g <= 9; ++g) {
        const int16_t maison =
            I8::MaisonDeLongitude(s, CodeDemarrage != 113, 0, LongitudePoint[size_t(s)][size_t(g)]);
        if (maison >= 1 && maison <= 12) scores.lieu[size_t(g)] = kValeursMaisons[size_t(maison - 1)];
    }
    LigneDignite(scores, 6, Entete(Ressources::Texte(1434), propre), ecrire);
    // The rulers of the day and of the hour, where the Sun rises and sets that day.
    float heure = 0;
    int16_t maitreJour = -1, maitreHeure = -1;
    {
        const GardeSlotCourant garde(s);
        r.heureDefinie = HeurePlanetaire(heure, maitreJour, maitreHeure);
    }
    if (r.heureDefinie) {
        scores.lieu[size_t(PointDuJour(maitreJour))] = kPointsJour;
        LigneDignite(scores, 7, Entete(Ressources::Texte(2199), propre), ecrire);
        scores.lieu[size_t(PointDuJour(maitreHeure))] = kPointsHeure;
        LigneDignite(scores, 8, Entete(Ressources::Texte(1897), propre), ecrire);
    } else if (ecrire && propre) {
        // Inside the full report the block of the rulers of the day and hour has said so already.
        Messages::Afficher(Ressources::Texte(1552));
    }
    LigneDignite(scores, 9, Entete(Ressources::Texte(1728), propre), ecrire);
    for (size_t i = 0; i < 10; ++i) r.totaux[i] = scores.almuten[i];
    r.almuten = Meilleur(r.totaux, -1);
    r.second = r.almuten < 0 ? int16_t(-1) : Meilleur(r.totaux, r.almuten);

    LigneTableau = int16_t(LigneBaseTableau + 8);
    ColonneTableau = 0;
    if (ecrire) {
        LigneRapport(Ressources::Texte(3226) + QStringLiteral(" ="));
        if (r.almuten >= 0) AjouterCellule(CellulePoint(r.almuten));
        else LigneRapport(QString());
        if (r.second >= 0) AjouterCellule(CellulePoint(r.second));
        ColonneTableau = 6;
        LigneRapport(Ressources::TextePartie(r.syzygiePleine ? 1036 : 1032, 1) + SeparateurDeuxPoints);
        const double degres = FC::Normaliser360(r.longitudeSyzygie * 180.0 / FC::Pi);
        LigneRapport(MiseEnForme::FormatAngle(degres, 1));
        if (OptInt[39] == 0) {
            int16_t glyphe = 0;
            TypCelluleTableau c;
            const int16_t signe = int16_t(I8::SigneDeLongitude(r.longitudeSyzygie) + 1);
            c.prendre(GestionOptions::NomSigneCouleur(glyphe, signe, 4));
            AjouterCellule(c);
        }
        FinLigne();
    }

    // The almutens of the houses.
    if (CommandeCourante == 368 || listeMaisons) {
        if (ecrire) {
            LigneTableau = int16_t(LigneBaseTableau + 9);
            EnteteDignites();
            ColonneTableau = ColonneAlmutens(false);
            TypCelluleTableau c = GestionGrille::FaireCelluleItalique(Ressources::Texte(3226) + SeparateurDeuxPoints);
            c.Couleur = OptCouleur[246];
            AjouterCellule(c, true);
        }
        for (int16_t h = 1; h <= 12 && !FlagAbandon; ++h) {
            std::array<float, 10> lieu{};
            // Where the house begins: with the houses counted the other way round, or with the boundaries
            // drawn mid-house, not the stored cusp of the same number.
            const double debut = SphereLocale::GetDebutMaison(false, int16_t(h - 1), s);
            I8::CalculerDignites(1, debut);
            // One cell a dignity, or a triplicity ruler when each has its own heading.
            const int16_t separees = TriplicitesSeparees() ? NombreTitresTriplicite() : int16_t(0);
            std::vector<NomsCellule> noms(size_t(ColonneAlmutens(false)));
            for (int i = 0; i <= 6; ++i) {
                const int16_t g = I8::DignitesLongitude[size_t(i)];
                if (g < 0 || g > 9) continue;
                lieu[size_t(g)] += I8::kPoidsDignites[size_t(i)];
                int16_t colonne = kColonneDignite[size_t(i)];
                if (separees > 0 && i >= 2 && i <= 4) {
                    if (i - 2 >= separees) continue;
                    colonne = int16_t(1 + i);
                } else if (separees > 0 && i > 4) {
                    colonne = int16_t(colonne + separees - 1);
                }
                noms[size_t(colonne)].Ajouter(g, 0);
            }
            float meilleur = 0;
            for (float v : lieu) meilleur = std::max(meilleur, std::floor(v));
            QString almutens;
            if (meilleur > 0)
                for (int16_t g = 0; g <= 9; ++g)
                    if (std::floor(lieu[size_t(g)]) >= meilleur) {
                        r.almutensMaisons[size_t(h - 1)].push_back(g);
                        if (!almutens.isEmpty()) almutens += QStringLiteral(", ");
                        almutens += GestionOptions::NomPointCouleur(0, g, 4).Texte;
                    }
            if (!ecrire) continue;
            ColonneTableau = 0;
            bool replier = false;
            int16_t maison = h, flags = 5;
            TypCelluleTableau nom;
            nom.prendre(GestionOptions::NomMaison(replier, maison, flags));
            AjouterCellule(nom);
            for (size_t k = 1; k < noms.size(); ++k) AjouterCellule(noms[k].Cellule());
            LigneRapport(almutens);
            FinLigne();
        }
    }
    // Run by the command list: the totals become the slot's strengths, and the seven planets are
    // listed by decreasing total, each with its total.
    if (ModeAffichage == 16 && CommandePrecedente == 594) {
        for (size_t g = 0; g <= 6; ++g) ForcesPlanetes[size_t(s)][g] = r.totaux[g];
        const QString ordre = FORCES::ClasserPlanetesForces(0, 6).left(7);
        for (const QChar c : ordre) {
            const int16_t g = int16_t(c.digitValue());
            if (g < 0 || g > 6) continue;
            GestionGrille::AjouterCellule(CellulePoint(g));
            GestionGrille::AjouterCelluleTexte(QString::number(double(r.totaux[size_t(g)])), true);
        }
    }
    EcrireRapport = ecrireAvant;
    return r;
}

void AlmutenFiguris()
{
    CadreRapport cadre(true, int16_t(CodeDemarrage == 105 ? 8 : 7), true, true);
    // Inside the command list the rows follow in the list's table, without the houses and without
    // the totals, which the list's dignity table gives.
    const bool liste = cadre.EnListe();
    if (!cadre.Ecrit() && !liste) return;
    // The title over the names, then the dignity headings.
    LigneTableau = LigneBaseTableau;
    ColonneTableau = 0;
    AjouterCellule(GestionGrille::FaireCelluleSoulignee(TexteJourNuit(), OptCouleur[246]));
    EnteteDignites(true);
    // The title is that of the window level's chart; the rows are those of the chart whose aspects
    // the chart's command draws, unless that slot holds no chart.
    const auto& niveau = ASP::ServicesVoisinsAspects.NiveauAspectsCommande;
    if (niveau) {
        const int16_t sc = niveau(CommandeCarte);
        if (sc >= 0 && sc < kNombreSlots && sc != SlotCourant && LongitudePoint[size_t(sc)][0] != kSansValeur) {
            SlotCourant = sc;
            SphereLocale::CalculerPositionsMondaines(2, sc, false);
        }
    }
    const int16_t s = SlotCourant;
    // The totals and the almutens of the houses, without writing.
    const int16_t ligneTitre = LigneBaseTableau;
    ResultatDignites totaux;
    if (!liste) {
        const int16_t base = LigneBaseTableau;
        LigneBaseTableau = 0;
        totaux = DignitesPlanetes(false, false, true);
        LigneBaseTableau = base;
    }
    LigneTableau = ligneTitre;
    ColonneTableau = ColonneAlmutens(true);
    if (!liste) TexteCellule(Ressources::Texte(3226));
    FinLigne();

    // The items: the planets, the Part of Fortune, the Ascendant, the MC, then the houses.
    struct Item {
        int16_t point;    // -1 for a house
        int16_t maison;
        double x;
    };
    std::vector<Item> items;
    for (int16_t p : {0, 1, 2, 3, 4, 5, 6, 16, 20, 19})
        if (LongitudePoint[size_t(s)][size_t(p)] != kSansValeur)
            items.push_back({p, 0, LongitudePoint[size_t(s)][size_t(p)]});
    const size_t points = items.size();
    if (!liste && SystemeMaisonsSlot[size_t(s)] != -1 && SystemeMaisonsSlot[size_t(s)] != -6)
        for (int16_t h = 1; h <= 12; ++h)
            items.push_back({-1, h, SphereLocale::GetDebutMaison(false, int16_t(h - 1), s)});

    for (size_t k = 0; k < items.size() && !FlagAbandon; ++k) {
        const Item& it = items[k];
        ColonneTableau = 0;
        if (it.point >= 0) {
            AjouterCellule(CellulePoint(it.point));
        } else {
            bool replier = false;
            int16_t maison = it.maison, flags = 5;
            TypCelluleTableau nom;
            nom.prendre(GestionOptions::NomMaison(replier, maison, flags));
            AjouterCellule(nom);
        }
        for (int16_t d = 0; d <= 4; ++d) {
            const std::vector<int16_t> maitres = MaitresDignite(d, it.x);
            NomsCellule noms;
            std::vector<int16_t> ecrits;
            // The mutual receptions: o rules X's place and X rules o's place in this dignity.
            for (size_t o = 0; o < points && it.point >= 0; ++o) {
                const int16_t po = items[o].point;
                if (o == k || po > 6 || !Contient(maitres, po)) continue;
                if (!Contient(MaitresDignite(d, items[o].x), it.point)) continue;
                noms.Ajouter(po, 2);
                ecrits.push_back(po);
            }
            if (d == 2 && TriplicitesSeparees()) {
                // One cell a triplicity ruler, under the heading of its own.
                const std::vector<int16_t> receptions = ecrits;
                for (size_t i = 0; i < size_t(NombreTitresTriplicite()) && i < maitres.size(); ++i) {
                    NomsCellule un;
                    const int16_t m = maitres[i];
                    if (m >= 0) un.Ajouter(m, Contient(receptions, m) ? int16_t(2) : m == it.point ? int16_t(1) : 0);
                    AjouterCellule(un.Cellule());
                }
                continue;
            }
            for (int16_t m : maitres) {
                if (m < 0 || Contient(ecrits, m)) continue;
                noms.Ajouter(m, m == it.point ? 1 : 0);
                ecrits.push_back(m);
            }
            AjouterCellule(noms.Cellule());
            if (d == 3 && CodeDemarrage == 105) {
                // The limits of the term, in degrees of the zodiac.
                int32_t debut = 0, fin = 0;
                I8::MaitreDuTerme(true, it.x, OptInt[64], debut, fin);
                LigneRapport(QString::number(debut) + u'-' + QString::number(fin));
            }
        }
        // The last column: a planet's total, a house's almutens (no house row in the list).
        if (!liste && it.point >= 0 && it.point <= 6) {
            LigneRapport(QString::number(double(totaux.totaux[size_t(it.point)])));
        } else if (it.point < 0) {
            QStringList noms;
            for (int16_t g : totaux.almutensMaisons[size_t(it.maison - 1)])
                noms << GestionOptions::NomPointCouleur(0, g, 4).Texte;
            LigneRapport(noms.join(u' '));
        }
        FinLigne();
    }
}

}  // namespace Ancien
