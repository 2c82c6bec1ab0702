// Report blocks of the Hyleg and the Anareta.

#include "techniques/RapportsVie.h"

#include "astro/TableauxAspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/DignitesAlmuten.h"
#include "techniques/HeuresPlanetaires.h"
#include "techniques/ReglesTraditionnelles.h"
#include "techniques/VieTraditionnelle.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Ancien {

namespace {

QString T(int32_t n) { return Ressources::Texte(n); }

// Takes the colour from the point's own cell, so that entries about a planet match its name in the
// table.
int32_t CouleurPoint(int16_t point) { return CellulePoint(point).Couleur; }

// Appends a text to a cell of the block, ", " after what it holds.
void Ajouter(int16_t ligne, int16_t colonne, const QString& texte, int32_t couleur = -1)
{
    const int16_t l = int16_t(LigneBaseTableau + ligne);
    // The text read back only decides on the separator: the first entry of a cell goes in bare,
    // and CompleterCellule receives just the addition, not the whole text.
    const QString avant = TexteCellule(l, colonne);
    CompleterCellule(l, colonne, avant.isEmpty() ? texte : QStringLiteral(", ") + texte, couleur);
}

// An aspect's name with its colour.
TypTexteCouleur NomAspect(int16_t code)
{
    // TexteAspect is not given the aspect code as an argument; it is passed through the global
    // AspectCourant, which keeps this value after the call.
    AspectCourant = code;
    int16_t flags = 4;
    return GestionOptions::TexteAspect(flags);
}

QString NomMaisonHuit()
{
    bool replier = false;
    int16_t maison = 8, flags = 1;
    return GestionOptions::NomMaison(replier, maison, flags).Texte;
}

// Places the cursor at a row of the block, column 0.
void Ligne(int16_t ligne)
{
    // Rows count from LigneBaseTableau, so a block can stand anywhere in a report once its caller
    // has set that base. The blocks below share one layout: headings on row 0, planets 0..6 on
    // rows 1..7, results from row 9 on.
    LigneTableau = int16_t(LigneBaseTableau + ligne);
    ColonneTableau = 0;
}

// The Hyleg's mark (and the Alchocoden's) on the planet's row, or on row 8 below the planets
// for the Part of Fortune or the Ascendant.
void MarquerHyleg(int16_t hyleg, int16_t colonne)
{
    // A planet's row is its number plus one, so a Hyleg of 3 is marked on row 4. A point without a
    // row of its own has to be named beside the mark.
    if (hyleg >= 0 && hyleg <= 6) Ajouter(int16_t(hyleg + 1), colonne, T(3220));
    else Ajouter(8, colonne, T(3220) + QStringLiteral(" : ") + GestionOptions::NomPoint(hyleg));
}

}  // namespace

// ---- Hyleg ----

int16_t Hyleg(bool seul, bool ecrire)
{
    // Alone, the block opens and closes a frame of its own; inside a larger report it writes into
    // the frame already open, and only EcrireRapport is changed and then put back. The Hyleg is
    // computed and returned even when nothing is written.
    const bool avant = EcrireRapport;
    std::optional<CadreRapport> cadre;
    if (seul) cadre.emplace(ecrire, int16_t(5));
    else EcrireRapport = ecrire;
    // Point 0 above the horizon makes the chart diurnal, which in turn goes into the rule that
    // picks the prenatal lunation.
    const bool diurne = I8::EstAuDessusHorizon(0);
    const Lunaison lunaison = LunaisonPrenatale(RegleLunaison(CodeDemarrage), diurne);
    const ResultatHyleg r = ChoisirHyleg(lunaison);
    if (EcrireRapport) {
        if (!seul) CelluleRapport(true, T(3220));
        Ligne(0);
        ColonneTableau = 1;
        TexteCellule(T(3242));
        // One heading for each place, in the order of r.lieux; the planet rows below rely on that
        // order when they write place i into column 2 + i.
        for (const LieuHyleg& lieu : r.lieux) {
            // Point 23 is the prenatal lunation here: it is headed by a text chosen by
            // lunaison.pleine and by its position, not by a point name.
            if (lieu.point == 23) {
                const QString position = MiseEnForme::FormatPositionSigne(false, 0, lieu.longitude / FC::Degre, 100, 2);
                TexteCellule(Ressources::TextePartie(lunaison.pleine ? 3375 : 3373, 1) + u' ' + position);
            } else {
                TexteCellule(T(3241) + u' ' + GestionOptions::NomPoint(lieu.point));
            }
        }
        EnteteDignitesPlanetes(1);
        for (int16_t p = 0; p <= 6; ++p) {
            Ajouter(int16_t(p + 1), 1, r.enLieu[size_t(p)] ? T(1538) : QStringLiteral("."));
            for (int16_t i = 0; i < 3; ++i) {
                // Dignities and aspects share the cell of their planet and place: those of planet
                // 4 for the second place go to row 5, column 3, dignities first.
                const LieuHyleg& lieu = r.lieux[size_t(i)];
                for (int16_t k : lieu.dignites[size_t(p)])
                    Ajouter(int16_t(p + 1), int16_t(2 + i), T(I8::TexteDigniteEntree(k, r.diurne)), CouleurPoint(p));
                for (int16_t code : lieu.aspects[size_t(p)])
                    Ajouter(int16_t(p + 1), int16_t(2 + i), NomAspect(code).Texte);
            }
        }
        // The night rule takes row 8, under the seven planets. Its last cell stays empty unless
        // point 16 became the Hyleg, and the result keeps row 9 whether or not this rule was used.
        if (r.regleNocturne) {
            Ligne(8);
            LigneRapport(T(r.luneDecroissante ? 3244 : 3243));
            LigneRapport(GestionOptions::NomPoint(16));
            LigneRapport(r.hyleg == 16 ? T(1538) : QString());
        }
        Ligne(9);
        LigneRapport(T(3220) + QStringLiteral(" ="));
        AjouterCellule(CellulePoint(r.hyleg), true);
    }
    if (cadre) cadre->Fermer();
    else EcrireRapport = avant;
    return r.hyleg;
}

// ---- Anareta ----

int16_t Anerete(bool seul, bool ecrire)
{
    const bool avant = EcrireRapport;
    std::optional<CadreRapport> cadre;
    if (seul) cadre.emplace(ecrire, int16_t(7));
    else EcrireRapport = ecrire;
    const bool diurne = I8::EstAuDessusHorizon(0);
    // The chain is lunation, Hyleg, Alchocoden, Anareta, each step needing the one before. It is
    // computed again here, so the block also works alone and does not depend on the other blocks
    // having run.
    const int16_t hyleg = ChoisirHyleg(LunaisonPrenatale(RegleLunaison(CodeDemarrage), diurne)).hyleg;
    const int16_t alchocoden = ChoisirAlchocoden(hyleg).alchocoden;
    const ResultatAnerete r = ChercherAnerete(hyleg, alchocoden);
    if (EcrireRapport) {
        if (!seul) CelluleRapport(true, T(3222));
        Ligne(0);
        ColonneTableau = 1;
        for (int32_t n : {2069, 3245, 1473}) TexteCellule(T(n));
        // Skips column 4, which has no heading but receives the notes on Saturn, the Alchocoden
        // and the Hyleg.
        ColonneTableau = 5;
        TexteCellule(T(1281));
        TexteCellule(T(3222));
        EnteteDignitesPlanetes(1);
        // One text serves three columns, and the column tells the relation: maitreCuspe puts it in
        // column 1, maitreDuMaitre in column 2, conjointMaitre in column 3.
        const QString maitre = T(1714) + u' ' + NomMaisonHuit();
        for (int16_t p = 0; p <= 6; ++p) {
            const int16_t l = int16_t(p + 1);
            const DispositionMaison& d = r.dispositions[size_t(p)];
            if (d.dansMaison) Ajouter(l, 1, NomMaisonHuit());
            if (d.maitreCuspe) Ajouter(l, 1, maitre);
            for (int16_t x : d.disposes) Ajouter(l, 2, GestionOptions::NomPoint(x), CouleurPoint(x));
            if (d.maitreDuMaitre) Ajouter(l, 2, maitre);
            if (d.conjointMaitre) Ajouter(l, 3, maitre);
            if (p == 6 && r.saturneAfflige) Ajouter(l, 4, T(3235));
            // A negative Alchocoden, when none was found, matches no row.
            if (p == alchocoden) Ajouter(l, 4, T(3224));
            // A strike by antiscion in the candidate's colour, by square or opposition in the
            // aspect's.
            for (const FrappeAnerete& f : r.frappes[size_t(p)]) {
                // The struck point is named in plain text here, since the colour of the entry is
                // already used to tell the kind of strike.
                const QString nom = GestionOptions::NomPointCouleur(0, f.significateur, 4).Texte;
                if (f.code == 0) {
                    Ajouter(l, 5, T(3237) + u' ' + nom, CouleurPoint(p));
                } else {
                    const TypTexteCouleur aspect = NomAspect(f.code);
                    Ajouter(l, 5, aspect.Texte + u' ' + nom, aspect.Couleur);
                }
            }
            // The stars show the score in halves: a score of 2.5 gives five. Whether they appear
            // depends on r.d, not on the score itself.
            if (r.d[size_t(p)] > 0)
                Ajouter(l, 6, QString(Vb::CInt(2 * r.scores[size_t(p)]), u'*'), CouleurPoint(p));
        }
        // Placed after the planet loop, so the mark follows whatever column 4 already holds on
        // that row.
        MarquerHyleg(hyleg, 4);
        Ligne(9);
        LigneRapport(T(3222) + QStringLiteral(" ="));
        // Each entry of r.liste is shown, while the caller receives r.anerete alone.
        for (int16_t x : r.liste) AjouterCellule(CellulePoint(x));
        // Leaves the cursor below the result row, because the full report starts its next block
        // from LigneTableau + 1.
        Ligne(10);
    }
    if (cadre) cadre->Fermer();
    else EcrireRapport = avant;
    return r.anerete;
}

// ---- Alchocoden and years of life ----

namespace {

// Computes the Alchocoden and writes its block when EcrireRapport is set. It neither opens a frame
// nor touches that flag, so that a caller can add the years of life to the same frame; with
// `propre` the title cell is left out.
Alchocodens BlocAlchocoden(bool propre)
{
    const bool diurne = I8::EstAuDessusHorizon(0);
    const int16_t hyleg = ChoisirHyleg(LunaisonPrenatale(RegleLunaison(CodeDemarrage), diurne)).hyleg;
    const ResultatAlchocoden r = ChoisirAlchocoden(hyleg);
    if (EcrireRapport) {
        if (!propre) CelluleRapport(true, T(3224));
        Ligne(0);
        ColonneTableau = 1;
        TexteCellule(GestionOptions::NomPoint(hyleg) + QStringLiteral(" : ") + T(3274));
        TexteCellule(QStringLiteral(": ") + T(3060));
        EnteteDignitesPlanetes(1);
        for (int16_t p = 0; p <= 6; ++p) {
            for (int16_t k : r.dignites[size_t(p)])
                Ajouter(int16_t(p + 1), 1, T(I8::TexteDigniteEntree(k, diurne)), CouleurPoint(p));
            if (r.aspecte[size_t(p)]) Ajouter(int16_t(p + 1), 2, T(1538));
        }
        MarquerHyleg(hyleg, 3);
        Ligne(9);
        // Without an Alchocoden a single text replaces the label and the planet.
        if (r.alchocoden < 0) {
            LigneRapport(T(3234));
        } else {
            LigneRapport(T(3224) + QStringLiteral(" ="));
            AjouterCellule(CellulePoint(r.alchocoden));
        }
        FinLigne();
        // The second candidate gets the row below only when it exists and differs from the first;
        // it is returned in either case.
        if (r.second >= 0 && r.second != r.alchocoden) {
            ColonneTableau = 1;
            AjouterCellule(CellulePoint(r.second), true);
        }
    }
    return {r.alchocoden, r.second};
}

}  // namespace

// Only handles the frame and the writing flag, as Hyleg does; the work is done by BlocAlchocoden.
Alchocodens Alchocoden(bool seul, bool ecrire)
{
    const bool avant = EcrireRapport;
    std::optional<CadreRapport> cadre;
    if (seul) cadre.emplace(ecrire, int16_t(5));
    else EcrireRapport = ecrire;
    const Alchocodens r = BlocAlchocoden(seul);
    if (cadre) cadre->Fermer();
    else EcrireRapport = avant;
    return r;
}

std::optional<double> AnneesDeVie(bool ecrire, int16_t alchocoden)
{
    // Only the seven planets can give years, so the negative value that stands for no Alchocoden
    // ends here as well.
    if (alchocoden < 0 || alchocoden > 6) return std::nullopt;
    // Kept across DignitesPlanetes, which is called for its totals alone: the writing test further
    // down must see the flag as the caller left it.
    const bool avant = EcrireRapport;
    std::array<double, 7> scores{};
    {
        const ResultatDignites d = DignitesPlanetes(false, false, false);
        for (size_t p = 0; p < 7; ++p) scores[p] = d.totaux[p];
    }
    EcrireRapport = avant;
    const ResultatAnnees r = CalculerAnneesDeVie(alchocoden, scores);
    // An empty result means that nothing was calculated. A negative total is still a result: it is
    // returned as it is, and only its text differs.
    if (!r.calculees) return std::nullopt;
    if (ecrire && EcrireRapport) {
        // Row 9, column 2 is just right of the Alchocoden that BlocAlchocoden wrote, so
        // LigneBaseTableau must not move between the two calls. The cursor then goes to row 11,
        // since row 10 may hold the second candidate.
        Ligne(9);
        ColonneTableau = 2;
        LigneRapport(TexteAnneesDeVie(r.total));
        Ligne(11);
    }
    return r.total;
}

QString TexteAnneesDeVie(double annees)
{
    // Corrections may take more than the base years: no length of life is then given.
    if (annees < 0) return T(8350);
    return T(2529) + QStringLiteral(" = ") + Vb::Format(annees, QStringLiteral("#.0")) + u' ' + T(3246);
}

void AlchocodenAnneesDeVie()
{
    // One frame holds both parts. Alchocoden(true, ...) would not do here, because it closes its
    // frame before the years could be written.
    CadreRapport cadre(true, 5);
    const Alchocodens a = BlocAlchocoden(true);
    AnneesDeVie(cadre.Ecrit(), a.alchocoden);
    cadre.Fermer();
}

// ---- Temperament ----

int32_t Temperament(bool seul, bool ecrire)
{
    const bool avant = EcrireRapport;
    // Symbols are used only when the block stands alone and the symbol font is available. They
    // take a cell of their own beside the label, hence six columns instead of five.
    const bool glyphes = seul && FonteSymbolesA && AvecFonteSymboles;
    std::optional<CadreRapport> cadre;
    if (seul) cadre.emplace(ecrire, int16_t(glyphes ? 6 : 5));
    const int16_t nativite = DignitesPlanetes(false, false, false).almuten;
    // Set after DignitesPlanetes, so the flag has the right value whatever that call left in it.
    // Alone, the frame must also agree to write.
    EcrireRapport = seul ? ecrire && cadre->Ecrit() : ecrire;
    const ResultatTemperament r = CalculerTemperament(nativite);
    if (EcrireRapport) {
        if (!seul) CelluleRapport(true, T(3252));
        Ligne(0);
        // The headings start after the label, or after the label and its symbol cell.
        ColonneTableau = int16_t(glyphes ? 2 : 1);
        for (int32_t n : {3257, 3258, 3260, 3259}) TexteCellule(T(n));
        const int16_t flags = glyphes ? 0 : 2;
        // An asterisk after a sign's name shows that slot 0 has its signs inverted.
        const QString inverse = InversionSignesSlot[0] ? QStringLiteral("*") : QString();
        auto signe = [&](int16_t s) {
            int16_t genre = 18;
            // The result counts signs from 0, whereas the name is asked for from 1.
            TypTexteCouleur t = GestionOptions::NomSigneCouleur(genre, int16_t(s + 1), flags);
            t.Texte += inverse;
            return t;
        };
        auto planete = [&](int16_t p) { return GestionOptions::NomPointCouleur(0, p, flags); };
        static constexpr int32_t kLibelles[10] = {3261, 3262, 3263, 3264, 3280, 3266, 3267, 3268, 3265, 3269};
        for (size_t k = 0; k < 10; ++k) {
            // Only rows 0, 1, 4 and 7 can carry a name: the Ascendant's sign, its ruler, the
            // Moon's sign and the ruler of the nativity. A ruler that was not found leaves its
            // label alone.
            std::optional<TypTexteCouleur> nom;
            if (k == 0) nom = signe(r.signeAscendant);
            else if (k == 4) nom = signe(r.signeLune);
            else if (k == 1 && r.maitreAscendant >= 0) nom = planete(r.maitreAscendant);
            else if (k == 7 && r.maitreNativite >= 0) nom = planete(r.maitreNativite);
            Ligne(int16_t(k + 1));
            if (glyphes) {
                LigneRapport(T(kLibelles[k]));
                TypCelluleTableau c;
                if (nom) c.prendre(*nom);
                // Written even when empty, so that the four figures stay under their headings.
                AjouterCellule(c);
            } else {
                LigneRapport(nom ? T(kLibelles[k]) + QStringLiteral(" : ") + nom->Texte : T(kLibelles[k]));
            }
            const Qualites& q = r.lignes[k];
            // Written as hot, cold, moist, dry, unlike the elementary qualities table, where dry
            // comes before moist.
            for (double v : {q.chaud, q.froid, q.humide, q.sec}) LigneRapport(QString::number(v));
        }
        Ligne(12);
        LigneRapport(T(3252) + QStringLiteral(" = ") + T(r.texte));
        FinLigne();
    }
    if (cadre) cadre->Fermer();
    else EcrireRapport = avant;
    return r.texte;
}

// ---- The full report ----

namespace {

// Keeps the cells that the aspect table writes through the table output, to place them into the
// report; the destination installed before, the column codes and the row count are put back.
class CaptureAspects : public DestinationTableau {
public:
    // A captured cell, with its row counted from 0 in the capture and not in the report.
    struct Place {
        int16_t ligne, colonne;
        TypCelluleTableau cellule;
        StyleCellule style;
    };
    // Saves the state before installing itself. A memory destination is remembered as null, and
    // m_ouvert records whether the table output was already open, so that the destructor closes
    // only what was opened during the capture.
    CaptureAspects()
        : m_avant(&GestionGrille::Destination() == &GestionGrille::Memoire() ? nullptr : &GestionGrille::Destination()),
          m_colonnes(CodesColonnesTableau), m_lignes(NbLignesTableau), m_ouvert(GestionGrille::TableauOuvert())
    {
        GestionGrille::InstallerDestination(this);
    }
    ~CaptureAspects() override
    {
        // The aspect table opened the table output: closed here, into this destination.
        if (!m_ouvert && GestionGrille::TableauOuvert()) GestionGrille::TerminerTableau();
        // Comes after the closing above; the other way round, the end of the captured table would
        // go to the report's own destination.
        GestionGrille::InstallerDestination(m_avant);
        CodesColonnesTableau = m_colonnes;
        NbLignesTableau = m_lignes;
    }
    // Opening, columns and closing are ignored: only the cells and the ends of rows matter for
    // placing the aspects.
    void Ouvrir(const QString&) override {}
    void Colonnes(const std::vector<int16_t>&) override {}
    void Cellule(int16_t colonne, const TypCelluleTableau& cellule) override
    {
        cellules.push_back({ligne, colonne, cellule, {}});
    }
    void CelluleStylee(int16_t colonne, const TypCelluleTableau& cellule, const StyleCellule& style) override
    {
        cellules.push_back({ligne, colonne, cellule, style});
    }
    void FinLigne() override { ++ligne; }
    void Terminer() override {}

    std::vector<Place> cellules;
    int16_t ligne = 0;

private:
    DestinationTableau* m_avant;
    std::vector<int16_t> m_colonnes;
    int32_t m_lignes;
    bool m_ouvert;
};

// The traditional aspects between the seven planets of slot 0, as aspect-table rows from row
// LigneBaseTableau and column `colonne`: a header row, then a row per aspect. Returns the number
// of rows written.
int16_t AspectsTraditionnels(int16_t colonne)
{
    // The aspect slots are global, so they are saved, pointed at slot 0 for the listing and the
    // capture, and put back afterwards.
    const int16_t s0 = SlotsAspects[0], s1 = SlotsAspects[1];
    SlotsAspects[0] = SlotsAspects[1] = 0;
    I8::ListerAspectsTraditionnels(false, -1);
    // Must exist before the columns are defined and the table is opened, or those calls would
    // reach the destination in place.
    CaptureAspects capture;
    {
        // The aspect table's columns and heading row, then its rows, into the capture only: no
        // window of its own is opened.
        GestionGrille::DefinirColonnes(ASP::ServicesTableaux.ColonnesAspects ? ASP::ServicesTableaux.ColonnesAspects()
                                                                              : ASP::ColonnesAspectsParDefaut());
        GestionGrille::OuvrirTableau();
        // Both branches end the heading row, so the aspects begin on captured row 1 either way.
        if (ASP::ServicesTableaux.EcrireLigneUser) ASP::ServicesTableaux.EcrireLigneUser(QString());
        else GestionGrille::FinLigneTableau();
        for (int16_t i = 0; i < NbAspects && i < kMaxAspects && !FlagAbandon; ++i) {
            ColonneTableauCourante = 0;
            ASP::EcrireAspectListe(ListeAspects[size_t(i)]);
        }
    }
    SlotsAspects[0] = s0;
    SlotsAspects[1] = s1;
    // The aspect rows are written from the table's first column: they are moved to `colonne`.
    int16_t premiere = 0;
    // The leftmost captured column becomes `colonne`: if the cells start at column 2 and `colonne`
    // is 6, a cell of column 3 lands in column 7.
    if (!capture.cellules.empty())
        premiere = std::min_element(capture.cellules.begin(), capture.cellules.end(), [](const auto& a, const auto& b) {
                       return a.colonne < b.colonne;
                   })->colonne;
    int16_t lignes = capture.ligne;
    for (const CaptureAspects::Place& c : capture.cellules) {
        LigneTableau = int16_t(LigneBaseTableau + c.ligne);
        ColonneTableau = int16_t(colonne + c.colonne - premiere);
        // The style is set again for each cell, so that italic or bold does not carry over to the
        // next; a cell captured without a style brings the default one.
        ItaliqueCellule = c.style.italique;
        GrasCellule = c.style.gras;
        ArialCellule = c.style.arial;
        AjouterCellule(c.cellule);
        // Also counts a last row that holds cells but was never ended.
        lignes = std::max<int16_t>(lignes, int16_t(c.ligne + 1));
    }
    return lignes;
}

}  // namespace

// Builds the full report in slot 0 within a single frame. Each block is called with `seul` false
// and placed by setting LigneBaseTableau from the row where the previous one stopped.
void AstrologieAncienne()
{
    SlotCourant = 0;
    {
        CadreRapport cadre(true, 11);
        if (cadre.Ecrit()) {
            int16_t heure = 0, jour = 0;
            MaitresJourHeure(false, true, false, heure, jour);
            LigneBaseTableau = int16_t(LigneTableau + 1);
            const int16_t debut = LigneBaseTableau;
            // Starts on the same row as the temperament, to its right: that block fills columns 0
            // to 4 in a report.
            const int16_t aspects = AspectsTraditionnels(6);
            // Runs after the aspects so that LigneTableau ends on the temperament's last row. If
            // that is 18, with debut at 5 and 21 aspect rows, the dignity table starts at max(18,
            // 26) + 1 = 27.
            Temperament(false, true);
            // The dignity table starts below both the temperament and the aspect list, so that a
            // long list never runs into its cells.
            LigneBaseTableau = int16_t(std::max<int>(LigneTableau, debut + aspects) + 1);
            DignitesPlanetes(false, true, false);
            LigneBaseTableau = int16_t(LigneTableau + 1);
            Hyleg(false, true);
            LigneBaseTableau = int16_t(LigneTableau + 1);
            Anerete(false, true);
            LigneBaseTableau = int16_t(LigneTableau + 1);
            const Alchocodens a = Alchocoden(false, true);
            // LigneBaseTableau is left as it was for the Alchocoden, because the years go on that
            // block's result row.
            AnneesDeVie(true, a.alchocoden);
        }
        cadre.Fermer();
    }
    CommandeCarte = 364;
}

}  // namespace Ancien
