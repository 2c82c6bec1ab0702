/*
 * Builds the lists of boxes that a text window offers and converts between their ticks and a
 * choice line, a string where the character at a box's item is "1" when it is ticked.
 * ChargerQorChk picks a builder from the command; the builders add boxes through a Constructeur,
 * whose Terminer settles the ticks at the end. The other loading functions fill their lists
 * directly, each with its own default for a line without choices. Captions and visibility also
 * depend on global state such as the start code and the current language.
 */
#include "texts/ChoixTextes.h"

#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "astro/PointsConfigurables.h"
#include "texts/ModulesTexte.h"
#include "texts/RecherchesModules.h"

namespace ChoixTextes {

namespace {

QString TexteCase(int32_t numero) { return Ressources::TextePartie(numero, 1); }
QString NomPointCase(int16_t p) { return GestionOptions::NomPoint(p); }

// Collects the boxes of one list. Ajouter gives a box its first tick from the choice line, the
// builder then adjusts the box, and Terminer comes last because cachee and active are set only
// after Ajouter has returned.
class Constructeur {
public:
    Constructeur(const QString& ligne, int16_t indexOptions) : m_ligne(ligne), m_index(indexOptions) {}
    // With a line holding no "1", the boxes start ticked except the one at m_index; with "0100"
    // only item 1 does. Use the returned reference before the next Ajouter, since adding to the
    // list may move its boxes.
    Case& Ajouter(int position, int item, const QString& libelle)
    {
        Case c;
        c.position = position;
        c.item = item;
        c.libelle = libelle;
        const bool vide = !m_ligne.contains(u'1');
        c.cochee = item >= 0 && ((item < m_ligne.size() && m_ligne[item] == u'1') || (vide && item != m_index));
        // Item 28 is the keys-only box of Natal: it starts unticked even when the line holds a "1"
        // there.
        if (item == 28) c.cochee = false;
        liste.cases.push_back(c);
        return liste.cases.back();
    }
    Liste Terminer()
    {
        // LigneDesCases looks at cochee alone, so a hidden or disabled box that kept its tick
        // would be saved as chosen.
        for (Case& c : liste.cases)
            if (c.cachee) {
                c.libelle.clear();
                c.cochee = false;
            } else if (!c.active) {
                c.cochee = false;
            }
        return liste;
    }
    Liste liste;

private:
    QString m_ligne;
    int16_t m_index;
};

// A configurable point of the lunation and gate places (record r of the extra points): its name
// when the record still holds its own kind, else the fixed caption, disabled.
void PointConfigurable(Constructeur& k, int position, int item, int16_t point, size_t r, int32_t texte)
{
    // A table too short to hold record r is treated like a record of another kind: fixed caption,
    // box disabled.
    const bool propre = r < TablePointsSupplementaires.size() && TablePointsSupplementaires[r].Type == -12;
    Case& c = k.Ajouter(position, item, propre ? NomPointCase(point) : TexteCase(texte));
    if (!propre) c.active = false;
    else c.active = FC::PointSelectionne(false, 0, point, 1);
}

void Natal(Constructeur& k, int16_t commande)
{
    // Under command 421 this hides the boxes of points 10 to 13 and 16, the Black Moon and points
    // 30 and 31, unless the start code is 341 or 342. Hidden boxes are still added, so positions
    // and items stay the same for each command.
    const bool etendus = commande == 421 && CodeDemarrage != 341 && CodeDemarrage != 342;
    k.Ajouter(0, 0, TexteCase(4104));
    k.Ajouter(1, 1, TexteCase(3061));
    // The item need not follow the position: this third box owns character 26 of the line, while
    // positions 5 to 27 own characters 2 to 24, three less than their position.
    k.Ajouter(2, 26, TexteCase(3061) + u' ' + TexteCase(1850));
    k.Ajouter(3, 27, TexteCase(4810)).retrait = true;
    k.liste.indexCaseSymboles = 3;
    Case& titres = k.Ajouter(4, 25, TexteCase(2027));
    titres.retrait = true;
    titres.cachee = commande == 421;
    const auto point = [&](int position, int item, int16_t p, bool cachee) {
        Case& c = k.Ajouter(position, item, NomPointCase(p));
        c.active = FC::PointSelectionne(false, 0, p, 1);
        c.cachee = cachee;
    };
    point(5, 2, 20, false);
    k.liste.premiereCaseInit = 5;
    point(6, 3, 0, false);
    k.Ajouter(7, 4, TexteCase(4094));
    for (int16_t p = 1; p <= 9; ++p) point(7 + p, 4 + p, p, false);
    point(17, 14, 10, etendus);
    point(18, 15, 11, etendus);
    point(19, 16, 16, etendus);
    point(20, 17, 19, false);
    point(21, 18, 12, etendus);
    point(22, 19, 13, etendus);
    point(23, 20, OptInt[252] == 1 ? 15 : OptInt[252] == 2 ? 18 : 14, etendus);
    // In these four calls the record is the point number less 24: point 30 reads record 6 and
    // point 38 record 14. The visibility is set just after each call, while the new box is still
    // the last one.
    PointConfigurable(k, 24, 21, 30, 6, 3373);
    k.liste.cases.back().cachee = etendus;
    PointConfigurable(k, 25, 22, 31, 7, 3375);
    k.liste.cases.back().cachee = etendus;
    PointConfigurable(k, 26, 23, 37, 13, 3622);
    k.liste.cases.back().cachee = CodeDemarrage != 341;
    PointConfigurable(k, 27, 24, 38, 14, 3624);
    k.liste.cases.back().cachee = CodeDemarrage != 341;
    k.liste.derniereCaseInit = 27;
    Case& canevas = k.Ajouter(28, 28, TexteCase(2088));
    canevas.retrait = true;
    canevas.haute = LangueCourante == 4;
}

void Comparaison(Constructeur& k, int16_t commande)
{
    // Command 422 keeps only items 0, 1 and 5 visible; the boxes of items 4, 2 and 3 are added but
    // hidden.
    const bool programme = commande == 422;
    k.Ajouter(0, 0, TexteCase(4104));
    k.Ajouter(1, 4, TexteCase(2027)).cachee = programme;
    k.Ajouter(2, 1, TexteCase(8011));
    k.Ajouter(3, 2, TexteCase(5136)).cachee = programme;
    k.Ajouter(4, 3, TexteCase(5137)).cachee = programme;
    k.Ajouter(5, 5, TexteCase(2088)).retrait = true;
    for (Case& c : k.liste.cases) c.haute = true;
}

void Revolution(Constructeur& k, int16_t commande)
{
    k.Ajouter(0, 0, TexteCase(4104));
    Case& titres = k.Ajouter(1, 16, TexteCase(2027));
    titres.abaissee = true;
    titres.cachee = commande == 423;
    // Hidden under both commands, yet it holds position 2 and character 1, so that the houses fall
    // on positions 3 to 14 and characters 2 to 13.
    k.Ajouter(2, 1, TexteCase(3061)).cachee = true;
    // Two steps: the houses whose texts are written, then the charts they are read in.
    for (int16_t h = 1; h <= 12; ++h) {
        bool replier = false;
        // Set afresh on each turn and passed in place of h, so nothing NomMaison does to its
        // arguments can disturb the loop.
        int16_t maison = h, drapeaux = 4;
        Case& c = k.Ajouter(2 + h, 1 + h, GestionOptions::NomMaison(replier, maison, drapeaux).Texte);
        if (h == 1) c.titre = Ressources::Texte(4939);
    }
    k.Ajouter(15, 14, TexteCase(4806)).titre = Ressources::Texte(4940);
    k.Ajouter(16, 15, TexteCase(4807));
    Case& canevas = k.Ajouter(17, 17, TexteCase(2088));
    canevas.retrait = canevas.abaissee = true;
    canevas.haute = LangueCourante == 4;
}

void Dates(Constructeur& k, int16_t commande)
{
    // Command 424 hides the boxes of items 16, 2, 13, 14 and 15, which commands 444 and 590 show.
    // From position 2 to 16 the item is the position less one; item 16 belongs to position 1.
    const bool transits = commande == 424;
    k.Ajouter(0, 0, TexteCase(4104));
    Case& titres = k.Ajouter(1, 16, TexteCase(2027));
    titres.abaissee = true;
    titres.cachee = transits;
    k.Ajouter(2, 1, NomPointCase(0)).abaissee = true;
    k.liste.premiereCaseInit = 2;
    k.Ajouter(3, 2, NomPointCase(1)).cachee = transits;
    for (int16_t p = 2; p <= 7; ++p) k.Ajouter(2 + p, 1 + p, NomPointCase(p));
    // Start code 55 puts points 30 and 31 in the places of points 8 and 9. The items do not
    // change, so characters 9 and 10 of the line then apply to the points shown instead.
    k.Ajouter(10, 9, NomPointCase(CodeDemarrage == 55 ? 30 : 8));
    k.Ajouter(11, 10, NomPointCase(CodeDemarrage == 55 ? 31 : 9));
    k.liste.derniereCaseInit = 11;
    k.Ajouter(12, 11, NomPointCase(12)).cachee = true;
    k.Ajouter(13, 12, NomPointCase(14)).cachee = true;
    Case& signes = k.Ajouter(14, 13, TexteCase(2523));
    signes.retrait = signes.abaissee = true;
    signes.cachee = transits;
    const QString niveau = GestionOptions::NomNiveauCarte(0);
    Case& pointes = k.Ajouter(15, 14, Ressources::TexteParametres(4194, {QStringLiteral("|1"), niveau}));
    pointes.retrait = true;
    pointes.cachee = transits;
    Case& stations = k.Ajouter(16, 15, TexteCase(2522));
    stations.retrait = true;
    stations.cachee = transits;
    Case& canevas = k.Ajouter(17, 17, TexteCase(2088));
    canevas.abaissee = true;
    canevas.haute = LangueCourante == 4;
}

void Donnees(Constructeur& k, const std::array<QString, 5>& niveaux)
{
    k.Ajouter(0, 0, TexteCase(1536));
    k.Ajouter(1, 1, TexteCase(4104));
    for (int b = 2; b <= 4; ++b) {
        Case& c = k.Ajouter(b, b, niveaux[size_t(b)]);
        // Only entries 2 to 4 of niveaux are read; an empty name hides its level box.
        c.cachee = niveaux[size_t(b)].isEmpty();
    }
    const int32_t textes[] = {4093, 4955, 1850, 1469, 1281, 1681};
    for (int i = 5; i <= 10; ++i) k.Ajouter(i, i, TexteCase(textes[i - 5])).retrait = true;
    // The houses of a chart with houses only.
    k.liste.cases[8].active = CentreSlot[size_t(SlotCourant & 3)] == 0;
    // When no level box is ticked, the last one shown is.
    bool une = false;
    int derniere = -1;
    for (int b = 2; b <= 4; ++b) {
        Case& c = k.liste.cases[size_t(b)];
        // Terminer has not run yet, so a hidden level may still carry a tick from Ajouter. Left in
        // place, it would count as a choice here and then be cleared, leaving no level ticked.
        if (c.cachee) c.cochee = false;
        else derniere = b;
        une = une || c.cochee;
    }
    // With names for levels 2 and 3 only and neither ticked, box 3 gets the tick; with no level
    // shown at all, box 0 gets it.
    if (!une) k.liste.cases[size_t(derniere >= 0 ? derniere : 0)].cochee = true;
}

// The dominants' text (624): the parts of the dominants; under method 18 in French its own
// numbered parts.
void Dominantes(Constructeur& k)
{
    k.Ajouter(0, 0, TexteCase(1536));
    k.Ajouter(1, 1, TexteCase(4104));
    k.Ajouter(2, 2, TexteCase(3061));
    // Here the twelve parts take items 3 to 14 and the keys-only box item 15; in the layout below
    // that box is item 14. indexOptions has to follow the same choice, or the keys-only box would
    // start ticked on a line without any "1".
    if (MethodeForcesTexte == 18 && LangueCourante == 1) {
        const QString parties[] = {TexteCase(5391), TexteCase(5393), TexteCase(5394), TexteCase(5396),
                                   TexteCase(5398), QStringLiteral("D\u00e9clinaison Nord ou Sud"),
                                   QStringLiteral("Axe de l'Horizon"), TexteCase(3358), TexteCase(5399),
                                   QStringLiteral("Affinit\u00e9 zodiacale"), TexteCase(5400), TexteCase(2425)};
        for (int i = 0; i < 12; ++i)
            k.Ajouter(3 + i, 3 + i, QString::number(i + 1) + QStringLiteral(" - ") + parties[i]);
        k.Ajouter(15, 15, TexteCase(2088));
        return;
    }
    const int32_t textes[] = {5392, 5391, 5393, 5394, 5395, 5396, 5397, 5398, 2425, 5399, 5400, 2088};
    for (int i = 0; i < 12; ++i) k.Ajouter(3 + i, 3 + i, TexteCase(textes[i]));
}

}  // namespace

// Commands without a case of their own get the Natal list. ligneChoix is only read here; the new
// line is made from the boxes by LigneDesCases.
Liste ChargerQorChk(int16_t commande, const QString& ligneChoix, int16_t indexOptions,
                    const std::array<QString, 5>& niveaux)
{
    Constructeur k(ligneChoix, indexOptions);
    switch (commande) {
    case 422: case 442: Comparaison(k, commande); break;
    case 423: case 443: Revolution(k, commande); break;
    case 424: case 444: case 590: Dates(k, commande); break;
    case 445: case 446:
        k.Ajouter(0, 0, TexteCase(4104));
        k.Ajouter(1, 1, TexteCase(3061));
        k.Ajouter(2, 2, TexteCase(commande == 445 ? 8021 : 8060));
        k.Ajouter(3, 3, TexteCase(2088)).retrait = true;
        break;
    case 448: case 557: Donnees(k, niveaux); break;
    case 624: Dominantes(k); break;
    case 425: {
        // The four degree modules under their catalogue captions, each offered when its file is
        // found; the list leaves the current module as it found it. A line never saved ticks the
        // header and the first module; a saved one ticks its own boxes; of the modules only the
        // first ticked stays ticked (they are read one at a time).
        const bool vide = ligneChoix.isEmpty();
        // Unlike Ajouter, this case takes only an empty line as never saved: "000000" leaves the
        // header unticked. The ticks that Ajouter gives are therefore replaced for each box of
        // this list.
        k.Ajouter(0, 0, TexteCase(4104)).cochee = vide || ligneChoix.startsWith(u'1');
        const QString module = NomModuleTexte, fichier = FichierTexteCourant;
        bool unModule = false;
        for (int i = 1; i <= 4; ++i) {
            int16_t commandeModule = 0;
            const QString libelle =
                GestionTextes::FichierRtfModule(int16_t(GestionTextes::kPremierModuleDegres + i - 1), commandeModule);
            Case& c = k.Ajouter(i, i, libelle);
            // FichierTexteCourant is read as FichierRtfModule has just left it for this module, so
            // that call has to come first.
            c.active = !FichierTexteCourant.isEmpty();
            // With the files found, "001100" ticks module 2 and leaves module 3 unticked. On an
            // empty line only module 1 can be ticked, so if its file is not found no module is.
            c.cochee = c.active && !unModule && (vide ? i == 1 : i < ligneChoix.size() && ligneChoix[i] == u'1');
            unModule = unModule || c.cochee;
        }
        NomModuleTexte = module;
        FichierTexteCourant = fichier;
        Case& canevas = k.Ajouter(5, 5, TexteCase(2088));
        canevas.cochee = !vide && ligneChoix.size() > 5 && ligneChoix[5] == u'1';
        canevas.retrait = true;
        canevas.haute = LangueCourante == 4;
        break;
    }
    default: Natal(k, commande); break;
    }
    return k.Terminer();
}

QString LigneDesCases(const Liste& liste, const QString& ancienne)
{
    // Characters that belong to no box of the list keep their old value. A short line is filled
    // with "0" up to the item needed: "1" with item 3 ticked becomes "1001".
    QString ligne = ancienne;
    for (const Case& c : liste.cases) {
        if (c.item < 0) continue;
        while (ligne.size() <= c.item) ligne += u'0';
        ligne[c.item] = c.cochee ? u'1' : u'0';
    }
    return ligne;
}

Liste ChargerTlmChk(QString& ligneChoix, bool francais)
{
    // The default is written back into the caller's line and ticks items 0 to 5, the natal group.
    // Only a blank line is replaced; one made of zeros stays as it is and ticks nothing.
    if (ligneChoix.trimmed().isEmpty()) ligneChoix = QStringLiteral("111111    ");
    static constexpr int32_t kLibelles[11] = {2368, 2366, 2367, 1855, 2365, 2364, 2363, 2362, 2361, 2360, 1353};
    Liste l;
    for (int i = 0; i <= 10; ++i) {
        Case c;
        c.position = i;
        c.item = i;
        c.libelle = Ressources::Texte(kLibelles[i]);
        c.cachee = i == 10 && !francais;
        // The first box of each group after the natal one stands a little apart.
        c.abaissee = i == 6 || i == 9 || i == 10;
        c.cochee = !c.cachee && i < ligneChoix.size() && ligneChoix[i] == u'1';
        l.cases.push_back(c);
    }
    return l;
}

// A line with no "1", zeros included, is replaced by the default in the caller's own variable,
// whereas ChargerTlmChk replaces only a blank one.
Liste ChargerPldChk(QString& ligneChoix, int32_t codeDemarrage)
{
    // A line never saved: every box but the keys-only one (14).
    if (!ligneChoix.contains(u'1')) ligneChoix = QStringLiteral("1111111111111101");
    // Box 0 the header, 1 to 13 the parts of the study (texts 8876 to 8888), 14 the keys-only
    // display (under start code 136 only), 15 the cover page of a printed study.
    Liste l;
    for (int i = 0; i <= 15; ++i) {
        Case c;
        c.position = i;
        c.item = i;
        c.libelle = i == 0    ? Ressources::Texte(4104)
                    : i == 14 ? (codeDemarrage == 136 ? Ressources::Texte(2088) : QString())
                    : i == 15 ? Ressources::Texte(8889)
                              : Ressources::Texte(8875 + i);
        // The empty caption is what hides a box, so box 14 disappears, and loses its tick below,
        // unless the start code is 136.
        c.cachee = c.libelle.isEmpty();
        // The natal part and the forecast stand a little apart.
        c.abaissee = i == 3 || i == 9;
        c.cochee = !c.cachee && i < ligneChoix.size() && ligneChoix[i] == u'1';
        l.cases.push_back(c);
    }
    return l;
}

Liste ChargerHlvChk(const QString& ligneChoix)
{
    // The keys-only box (26) is never ticked by default, nor kept from one showing to the next.
    constexpr int kClefs = 26;
    struct Boite {
        int32_t texte;   // a text, or -1 for a point
        int16_t point;
        int colonne;
    };
    // The order of this table fixes the items: four texts, points from item 4 on, then items 10 to
    // 17 and 18 to 25 from the two loops, and the keys-only box at 26. A new entry would shift the
    // saved choices, kClefs, the 4 and 25 set below and the 26 characters of LigneHlvChk.
    std::vector<Boite> boites = {{4104, 0, 0}, {2027, 0, 0}, {4340, 0, 0}, {4341, 0, 0},
                                 {-1, 17, 0},  {-1, 20, 0},  {-1, 19, 1},  {-1, 0, 0},
                                 {-1, 1, 1},   {-1, 12, 0}};
    for (int16_t p = 2; p <= 9; ++p) boites.push_back({-1, p, p % 2});
    for (int16_t p = 39; p <= 46; ++p) boites.push_back({-1, p, (p - 39) % 2});
    boites.push_back({2088, 0, 0});
    const bool vide = !ligneChoix.contains(u'1');
    Liste l;
    for (int i = 0; i < int(boites.size()); ++i) {
        Case c;
        c.position = i;
        c.item = i;
        c.libelle =
            boites[size_t(i)].texte >= 0 ? TexteCase(boites[size_t(i)].texte) : NomPointCase(boites[size_t(i)].point);
        c.colonne = boites[size_t(i)].colonne;
        c.cochee = i != kClefs && ((i < ligneChoix.size() && ligneChoix[i] == u'1') || vide);
        l.cases.push_back(c);
    }
    l.premiereCaseInit = 4;
    l.derniereCaseInit = 25;
    // The header cannot be asked with the keys-only display.
    l.cases[0].active = !l.cases[size_t(kClefs)].cochee;
    return l;
}

QString LigneHlvChk(const Liste& liste)
{
    // Characters 0 to 25 hold the boxes, and the closing blank takes the place of the keys-only
    // one. A disabled box is saved as "0" even when ticked. With nothing ticked the line has no
    // "1", so ChargerHlvChk ticks its defaults again.
    QString ligne(26, u'0');
    for (const Case& c : liste.cases)
        if (c.item >= 0 && c.item < 26 && c.cochee && c.active) ligne[c.item] = u'1';
    return ligne + u' ';
}

Liste ChargerEnfChk(const QString& ligneChoix, int32_t codeDemarrage)
{
    constexpr int kClefs = 14;
    const int32_t textes[] = {1536, 4104, 8941, 8942, 8943, 8944, 8945, 8946, 8947, 2368, 8948, 8949, 8950, 8951, 2088};
    const bool vide = !ligneChoix.contains(u'1');
    Liste l;
    for (int i = 0; i <= kClefs; ++i) {
        Case c;
        c.position = i;
        c.item = i;
        c.libelle = i == kClefs && codeDemarrage != 136 ? QString() : TexteCase(textes[i]);
        c.cachee = c.libelle.isEmpty();
        // A line without any "1" ticks the visible boxes except the keys-only one, which needs its
        // own "1" at character 14.
        c.cochee = !c.cachee && ((i < ligneChoix.size() && ligneChoix[i] == u'1') || (vide && i != kClefs));
        l.cases.push_back(c);
    }
    return l;
}

QString LigneEnfChk(const Liste& liste)
{
    // Unticked boxes are blanks here, not zeros. Item 14 is left out, so the keys-only choice is
    // not saved. Nothing ticked gives 16 blanks, which ChargerEnfChk reads as a line never saved.
    QString ligne(16, u' ');
    for (const Case& c : liste.cases)
        if (c.item >= 0 && c.item < 14 && c.cochee && !c.cachee) ligne[c.item] = u'1';
    return ligne;
}

int GroupeTlmChk(int index)
{
    if (index < 0 || index > 10) return -1;
    // Items 0 to 5 are group 0, 6 to 8 group 1, 9 group 2 and 10 group 3. ChargerTlmChk sets
    // abaissee on the first item of groups 1 to 3, so the two have to change together.
    return index <= 5 ? 0 : index <= 8 ? 1 : index == 9 ? 2 : 3;
}

QString LibelleGroupeTlm(int groupe)
{
    static constexpr int32_t kGroupes[4] = {1087, 2369, 2370, 1353};
    return groupe >= 0 && groupe <= 3 ? Ressources::Texte(kGroupes[groupe]) : QString();
}

int16_t CommandeCarteTlm(const QString& ligneChoix)
{
    const auto choisi = [&ligneChoix](int i) { return i < ligneChoix.size() && ligneChoix[i] == u'1'; };
    // The first group with a tick decides, in this order, and the natal boxes are not consulted:
    // "1111110001" gives 85 through item 9, and the default line of ChargerTlmChk gives 78.
    if (choisi(6) || choisi(7) || choisi(8)) return 104;
    if (choisi(9)) return 85;
    if (choisi(10)) return 83;
    return 78;
}

}  // namespace ChoixTextes
