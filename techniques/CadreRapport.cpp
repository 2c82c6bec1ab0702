/*
 * Saves the global chart state, prepares the options and chart a technique needs, and gathers the
 * technique's cells in a shared block before they go to the table output. A CadreRapport takes the
 * snapshot on construction and puts it back in Fermer, which its destructor also calls. The cell
 * writers place text at LigneTableau and ColonneTableau in the block, so a technique may return to
 * an earlier row or complete a cell before anything is output. The first writing frame owns the
 * block and sends it. A frame opened while a report is open only adds to the same block, so nested
 * frames must be closed in the reverse order of their opening.
 */
#include "techniques/CadreRapport.h"

#include "core/GestionFontes.h"

#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "techniques/ReglesTraditionnelles.h"

#include <cmath>

namespace Ancien {

// ---- The saved state --------------------------------------------------------------------------

struct InstantaneTheme::Donnees {
    // The options have a snapshot type of their own. The other fields mirror globals one for one,
    // so a field added here needs a line in both Prendre and Remettre.
    InstantaneOptions options;
    // Slots: entered data.
    decltype(NumeroCarteSlot) numeroCarte;
    // The decltype makes each field follow its global's type, so a whole table is copied by one
    // assignment and a change of its size needs no edit here.
    decltype(JourJulienSlot) jour;
    decltype(JourSaisiSlot) jourSaisi;
    decltype(DecalageUTSlot) decalage;
    decltype(HeuresDecalageSlot) heuresDecalage;
    decltype(LongitudeLieuSlot) longitudeLieu;
    decltype(LatitudeLieuSlot) latitudeLieu;
    decltype(CalendrierSlot) calendrier;
    decltype(LongitudeEnHeuresSlot) longitudeEnHeures;
    decltype(LieuAtlasSlot) lieuAtlas;
    decltype(TypeDecalageSlot) typeDecalage;
    decltype(SansHeureSlot) sansHeure;
    decltype(FichierCarteSlot) fichier;
    decltype(NomSlot) nom;
    decltype(PrenomSlot) prenom;
    decltype(PaysSlot) pays;
    decltype(ZoneSlot) zone;
    decltype(VilleSlot) ville;
    decltype(ComplementsSlot) complements;
    // Slots: computed data.
    decltype(JourJulienCalculSlot) jourCalcul;
    double dateRevolution = 0;
    decltype(TempsSideralSlot) tempsSideral;
    decltype(DeltaTSlot) deltaT;
    decltype(AyanamsaSlot) ayanamsa;
    decltype(NutationSlot) nutation;
    decltype(ObliquiteSlot) obliquite;
    decltype(EquationTempsSlot) equationTemps;
    decltype(InversionSignesSlot) inversion;
    decltype(SystemeMaisonsSlot) systemes;
    float facteurHarmonique = 1;
    double arcDirection = 0;
    int16_t systemeImpose = 0, systemeChoisi = 0, systemeEnCours = 0;
    decltype(CentreSlot) centre;
    decltype(AscendantSlot) ascendant;
    decltype(FondDuCielSlot) fondDuCiel;
    decltype(SourceDonneesSlot) source;
    int16_t zodiaque = 0;
    decltype(ZodiaquesNiveaux) zodiaquesNiveaux;
    decltype(LongitudePoint) longitudes;
    decltype(LongitudeTropicalePoint) tropicales;
    decltype(LatitudePoint) latitudes;
    decltype(DistancePoint) distances;
    decltype(VitessePoint) vitesses;
    decltype(PositionMondainePoint) mondaines;
    decltype(CuspesSlot) cuspes;
    decltype(CuspesTropicalesSlot) cuspesTropicales;
    decltype(EtatPointSlot) etats;
    decltype(OrdrePointsSlot) ordres;
    double ayanamsaCourant = 0, tempsSideralCourant = 0, latitudeCourante = 0;
    int16_t slotCourant = 0;
    // The aspect list of the chart.
    decltype(ListeAspects) aspects;
    int16_t nbAspects = 0;
    // Commands and output.
    int16_t commandeCourante = 0, commandeCarte = 0, commandePrecedente = 0;
    decltype(CommandesNiveaux) commandesNiveaux;
    decltype(SaisiesNiveaux) saisiesNiveaux;
    int16_t slotsAspects[2] = {0, 0};
    int16_t modeAffichage = 0;
    bool ecrireRapport = false;
    int16_t ligneBase = 0;
};

// Reads the globals without changing them. The copies sit behind a shared pointer, so passing the
// snapshot around does not duplicate the tables.
InstantaneTheme InstantaneTheme::Prendre()
{
    auto d = std::make_shared<Donnees>();
    d->options = InstantaneOptions::Prendre();
    d->numeroCarte = NumeroCarteSlot;
    d->jour = JourJulienSlot;
    d->jourSaisi = JourSaisiSlot;
    d->decalage = DecalageUTSlot;
    d->heuresDecalage = HeuresDecalageSlot;
    d->longitudeLieu = LongitudeLieuSlot;
    d->latitudeLieu = LatitudeLieuSlot;
    d->calendrier = CalendrierSlot;
    d->longitudeEnHeures = LongitudeEnHeuresSlot;
    d->lieuAtlas = LieuAtlasSlot;
    d->typeDecalage = TypeDecalageSlot;
    d->sansHeure = SansHeureSlot;
    d->fichier = FichierCarteSlot;
    d->nom = NomSlot;
    d->prenom = PrenomSlot;
    d->pays = PaysSlot;
    d->zone = ZoneSlot;
    d->ville = VilleSlot;
    d->complements = ComplementsSlot;
    d->jourCalcul = JourJulienCalculSlot;
    d->dateRevolution = DateRevolutionJour;
    d->tempsSideral = TempsSideralSlot;
    d->deltaT = DeltaTSlot;
    d->ayanamsa = AyanamsaSlot;
    d->nutation = NutationSlot;
    d->obliquite = ObliquiteSlot;
    d->equationTemps = EquationTempsSlot;
    d->inversion = InversionSignesSlot;
    d->systemes = SystemeMaisonsSlot;
    d->facteurHarmonique = FacteurHarmonique;
    d->arcDirection = ArcDirectionUranien;
    d->systemeImpose = SystemeMaisonsImpose;
    d->systemeChoisi = SystemeMaisonsChoisi;
    d->systemeEnCours = SystemeMaisonsEnCours;
    d->centre = CentreSlot;
    d->ascendant = AscendantSlot;
    d->fondDuCiel = FondDuCielSlot;
    d->source = SourceDonneesSlot;
    d->zodiaque = ZodiaqueCourant;
    d->zodiaquesNiveaux = ZodiaquesNiveaux;
    d->longitudes = LongitudePoint;
    d->tropicales = LongitudeTropicalePoint;
    d->latitudes = LatitudePoint;
    d->distances = DistancePoint;
    d->vitesses = VitessePoint;
    d->mondaines = PositionMondainePoint;
    d->cuspes = CuspesSlot;
    d->cuspesTropicales = CuspesTropicalesSlot;
    d->etats = EtatPointSlot;
    d->ordres = OrdrePointsSlot;
    d->ayanamsaCourant = AyanamsaCourant;
    d->tempsSideralCourant = TempsSideralCourant;
    d->latitudeCourante = LatitudeCourante;
    d->slotCourant = SlotCourant;
    d->aspects = ListeAspects;
    d->nbAspects = NbAspects;
    d->commandeCourante = CommandeCourante;
    d->commandeCarte = CommandeCarte;
    d->commandePrecedente = CommandePrecedente;
    d->commandesNiveaux = CommandesNiveaux;
    d->saisiesNiveaux = SaisiesNiveaux;
    // A plain array cannot be assigned as a whole, hence the copy element by element, here and in
    // Remettre.
    d->slotsAspects[0] = SlotsAspects[0];
    d->slotsAspects[1] = SlotsAspects[1];
    d->modeAffichage = ModeAffichage;
    d->ecrireRapport = EcrireRapport;
    d->ligneBase = LigneBaseTableau;
    InstantaneTheme t;
    t.m_donnees = std::move(d);
    return t;
}

void InstantaneTheme::Remettre() const
{
    // A snapshot that was never taken leaves the globals as they are. One that was taken is not
    // used up, so it can be put back again.
    if (!m_donnees) return;
    const Donnees& d = *m_donnees;
    // The options go first, so that the values assigned below have the last word over any global
    // this call may touch.
    d.options.Remettre();
    NumeroCarteSlot = d.numeroCarte;
    JourJulienSlot = d.jour;
    JourSaisiSlot = d.jourSaisi;
    DecalageUTSlot = d.decalage;
    HeuresDecalageSlot = d.heuresDecalage;
    LongitudeLieuSlot = d.longitudeLieu;
    LatitudeLieuSlot = d.latitudeLieu;
    CalendrierSlot = d.calendrier;
    LongitudeEnHeuresSlot = d.longitudeEnHeures;
    LieuAtlasSlot = d.lieuAtlas;
    TypeDecalageSlot = d.typeDecalage;
    SansHeureSlot = d.sansHeure;
    FichierCarteSlot = d.fichier;
    NomSlot = d.nom;
    PrenomSlot = d.prenom;
    PaysSlot = d.pays;
    ZoneSlot = d.zone;
    VilleSlot = d.ville;
    ComplementsSlot = d.complements;
    JourJulienCalculSlot = d.jourCalcul;
    DateRevolutionJour = d.dateRevolution;
    TempsSideralSlot = d.tempsSideral;
    DeltaTSlot = d.deltaT;
    AyanamsaSlot = d.ayanamsa;
    NutationSlot = d.nutation;
    ObliquiteSlot = d.obliquite;
    EquationTempsSlot = d.equationTemps;
    InversionSignesSlot = d.inversion;
    SystemeMaisonsSlot = d.systemes;
    FacteurHarmonique = d.facteurHarmonique;
    ArcDirectionUranien = d.arcDirection;
    SystemeMaisonsImpose = d.systemeImpose;
    SystemeMaisonsChoisi = d.systemeChoisi;
    SystemeMaisonsEnCours = d.systemeEnCours;
    CentreSlot = d.centre;
    AscendantSlot = d.ascendant;
    FondDuCielSlot = d.fondDuCiel;
    SourceDonneesSlot = d.source;
    ZodiaqueCourant = d.zodiaque;
    ZodiaquesNiveaux = d.zodiaquesNiveaux;
    LongitudePoint = d.longitudes;
    LongitudeTropicalePoint = d.tropicales;
    LatitudePoint = d.latitudes;
    DistancePoint = d.distances;
    VitessePoint = d.vitesses;
    PositionMondainePoint = d.mondaines;
    CuspesSlot = d.cuspes;
    CuspesTropicalesSlot = d.cuspesTropicales;
    EtatPointSlot = d.etats;
    OrdrePointsSlot = d.ordres;
    AyanamsaCourant = d.ayanamsaCourant;
    TempsSideralCourant = d.tempsSideralCourant;
    LatitudeCourante = d.latitudeCourante;
    SlotCourant = d.slotCourant;
    ListeAspects = d.aspects;
    NbAspects = d.nbAspects;
    CommandeCourante = d.commandeCourante;
    CommandeCarte = d.commandeCarte;
    CommandePrecedente = d.commandePrecedente;
    CommandesNiveaux = d.commandesNiveaux;
    SaisiesNiveaux = d.saisiesNiveaux;
    SlotsAspects[0] = d.slotsAspects[0];
    SlotsAspects[1] = d.slotsAspects[1];
    ModeAffichage = d.modeAffichage;
    EcrireRapport = d.ecrireRapport;
    LigneBaseTableau = d.ligneBase;
}

// ---- The report block -------------------------------------------------------------------------

namespace {

// Indexed [row][column]. Rows may differ in length, and a position that was skipped holds a cell
// whose `presente` is not set.
std::vector<std::vector<CelluleBloc>> g_bloc;
// True from the construction of the owning frame to its Fermer. Later frames read it to know that
// they are nested.
bool g_ouvert = false;
// The command list runs the technique: its rows go into the list's table, under no title of its
// own.
bool g_liste = false;
// One code per column, handed to GestionGrille::DefinirColonnes. A new block gives 1 to the first
// column and 0 to the others, and a wider nested frame adds zeros.
std::vector<int16_t> g_colonnes;

// Finds a cell of the block and enlarges the block to reach it: Place(3, 2) on an empty block
// makes four rows, the last with three cells and the others with none. Gives nullptr when neither
// a report nor a list is open, or outside rows 0..4000 and columns 0..200. The pointer holds only
// until the next call, since growth can move the cells.
CelluleBloc* Place(int16_t ligne, int16_t colonne)
{
    if (!(g_ouvert || g_liste) || ligne < 0 || colonne < 0 || ligne > 4000 || colonne > 200) return nullptr;
    if (g_bloc.size() <= size_t(ligne)) g_bloc.resize(size_t(ligne) + 1);
    auto& l = g_bloc[size_t(ligne)];
    if (l.size() <= size_t(colonne)) l.resize(size_t(colonne) + 1);
    return &l[size_t(colonne)];
}

// Sends the block row by row through the table output and finishes the table; inside the command
// list, the rows follow in the list's table.
void EnvoyerBloc(bool liste)
{
    // A list technique that wrote nothing leaves the list's table untouched, whereas an empty
    // report still opens, titles and finishes its table.
    if (liste && g_bloc.empty()) return;
    int16_t colonnes = 0;
    // The widest row sets the number of columns, which may exceed what the frames announced.
    for (const auto& l : g_bloc) colonnes = std::max<int16_t>(colonnes, int16_t(l.size()));
    std::vector<int16_t> codes = g_colonnes;
    // The codes are only ever lengthened: with 5 codes and a widest row of 7, two zeros are added;
    // with a widest row of 3, the 5 codes stay.
    if (codes.size() < size_t(colonnes)) codes.resize(size_t(colonnes), 0);
    GestionGrille::DefinirColonnes(codes);
    if (!liste) TriTableau = -2;
    GestionGrille::OuvrirTableau();
    for (const auto& l : g_bloc) {
        ColonneTableauCourante = 0;
        for (size_t c = 0; c < l.size(); ++c) {
            // The column is set from the index for each cell, so an absent cell leaves a gap
            // instead of shifting the rest: with cells 0 and 2 present, the second is written in
            // column 2.
            ColonneTableauCourante = int16_t(c);
            if (!l[c].presente) continue;
            // The style travels in globals beside the cell, so the three flags must be set before
            // AjouterCellule and are cleared after the last row.
            ItaliqueCellule = l[c].style.italique;
            GrasCellule = l[c].style.gras;
            ArialCellule = l[c].style.arial;
            GestionGrille::AjouterCellule(l[c].cellule);
        }
        // A row without cells is ended too, which keeps the blank lines of the block.
        GestionGrille::FinLigneTableau();
    }
    ItaliqueCellule = GrasCellule = ArialCellule = false;
    if (services.TitreTableau && !liste) services.TitreTableau();
    GestionGrille::TerminerTableau();
}

}  // namespace

// Gives the live block, not a copy. The owning frame empties it in Fermer, so it has to be read
// before that.
const std::vector<std::vector<CelluleBloc>>& BlocRapport()
{
    return g_bloc;
}

bool RapportOuvert()
{
    return g_ouvert;
}

// ---- The frame --------------------------------------------------------------------------------

CadreRapport::CadreRapport(bool ecrire, int16_t colonnes, bool garderSlot, bool almuten)
    : m_etat(InstantaneTheme::Prendre()), m_colonnes(colonnes)
{
    // The snapshot was taken in the initialiser list, before any of the changes made in this body.
    m_ecrireAvant = EcrireRapport;
    // The zodiac: tropical under start code 113, for the chart levels too.
    if (CodeDemarrage == 113) {
        OptInt[6] = 0;
        ZodiaquesNiveaux = {-2, -2, -2};
    }
    // The Part of Fortune is always computed.
    if (OptInt[56] == 0) OptInt[56] = 1;
    // The points: the ten planets with their aspects, the node, point 14 and the Part of Fortune
    // shown, the MC and the Ascendant with their aspects, on every chart level.
    GestionOptions::EffacerChainePoints(10);
    GestionOptions::PreparerChainePoints(10);
    for (int p : {12, 14, 16}) OptStr[10][p] = u'1';
    for (int p : {19, 20}) OptStr[10][p] = u'2';
    // The other two levels copy the finished string, so this must follow the edits to OptStr[10].
    OptStr[11] = OptStr[20] = OptStr[10];
    // The slot.
    m_slot = garderSlot && SlotCourant >= 0 && SlotCourant < kNombreSlots ? SlotCourant : int16_t(0);
    SlotCourant = m_slot;
    SlotsAspects[0] = SlotsAspects[1] = m_slot;
    // The chart of the running command, houses of the default system; a special negative system
    // reads as system 0 while the technique runs.
    if (JourJulienSlot[size_t(m_slot)] != kSansDate) {
        // A slot without a date is not calculated. SlotCourant is set again after each
        // calculation, so what follows works on m_slot whatever those calls leave there.
        ASTHEME::CalculerThemeCommande(CommandeCourante, 0);
        SlotCourant = m_slot;
    }
    if (SphereLocale::EstCodeMaisonSpecial(OptInt[1])) OptInt[1] = 0;
    if (CodeDemarrage == 220) {
        // Under code 220 the Ascendant is placed a quarter circle after the MC, in radians and
        // brought back below a full turn: an MC at 300° gives 390°, hence 30°. It is done in both
        // longitude tables and before the mundane positions are calculated.
        const double asc = std::fmod(LongitudePoint[size_t(m_slot)][19] + Vb::Pi / 2, 2 * Vb::Pi);
        LongitudePoint[size_t(m_slot)][20] = asc;
        LongitudeTropicalePoint[size_t(m_slot)][20] =
            std::fmod(LongitudeTropicalePoint[size_t(m_slot)][19] + Vb::Pi / 2, 2 * Vb::Pi);
    }
    SphereLocale::CalculerPositionsMondaines(2, m_slot, false);
    SlotCourant = m_slot;

    EcrireRapport = ecrire;
    // EcrireRapport keeps the caller's wish even when m_ecrire becomes false inside the command
    // list, so writers that test the global still produce their rows.
    m_ecrire = ecrire && !(ModeAffichage == 16 && CommandePrecedente == 594);
    // Only the outermost frame in the list takes this branch. It starts an empty block at row 0
    // and will send it, but writes no heading cell, since m_ecrire is false.
    if (ecrire && !m_ecrire && !g_ouvert && !g_liste) {
        m_liste = g_liste = true;
        g_bloc.clear();
        g_colonnes.assign(size_t(std::max<int16_t>(colonnes, 1)), 0);
        g_colonnes[0] = 1;
        LigneBaseTableau = LigneTableau = ColonneTableau = 0;
    }
    if (!m_ecrire) return;
    if (!g_ouvert) {
        // A new report of its own, from row 0.
        m_proprietaire = true;
        g_ouvert = true;
        g_bloc.clear();
        g_colonnes.assign(size_t(std::max<int16_t>(colonnes, 1)), 0);
        g_colonnes[0] = 1;
        LigneBaseTableau = 0;
    } else if (g_colonnes.size() < size_t(colonnes)) {
        // A nested frame widens the columns but keeps the rows and codes already there.
        g_colonnes.resize(size_t(colonnes), 0);
    }
    // A nested frame begins at the base row left by its caller, whereas an owner has just set that
    // row to 0.
    LigneTableau = LigneBaseTableau;
    ColonneTableau = 0;
    if (almuten) {
        // Column 0 of the base row stays without a cell, and the caller's first cell goes into
        // column 1.
        ++ColonneTableau;
        return;
    }
    // Needs SlotCourant as set above, because the text may name the level of that slot. The cursor
    // is left in column 1 of the base row.
    AjouterCellule(GestionGrille::FaireCelluleSoulignee(TexteJourNuit(), OptCouleur[246]));
}

CadreRapport::~CadreRapport()
{
    // Covers early returns in a technique; after an explicit Fermer it does nothing.
    Fermer();
}

void CadreRapport::Fermer()
{
    // A second call must not put the snapshot back again, as it would undo changes made since the
    // first.
    if (m_ferme) return;
    m_ferme = true;
    if (m_proprietaire || m_liste) {
        // The block is sent while the technique's options and chart are still in place, before
        // Remettre. A nested frame skips this, and its rows stay in the block for the owner.
        EnvoyerBloc(m_liste);
        g_bloc.clear();
        (m_liste ? g_liste : g_ouvert) = false;
    }
    // Brings back LigneBaseTableau too, but LigneTableau and ColonneTableau are not among the
    // saved fields, so a caller that goes on writing should position them.
    m_etat.Remettre();
    EcrireRapport = m_ecrireAvant;
    // Only the report's own frame shows it; the output mode of a chart window follows.
    if (m_proprietaire) ModeAffichage = 0;
}

// ---- Cell writers -----------------------------------------------------------------------------

void AjouterCellule(const TypCelluleTableau& cellule, bool finLigne)
{
    // With no open block or a position out of range the cell is dropped, yet the column still
    // advances, so the caller's layout does not depend on whether it is writing. A cell already
    // there is replaced.
    if (CelluleBloc* c = Place(LigneTableau, ColonneTableau)) {
        c->cellule = cellule;
        c->style = StyleCellule{ItaliqueCellule, GrasCellule, ArialCellule};
        c->presente = true;
    }
    // The style flags serve one cell only. They are cleared even when it was dropped, so that its
    // style does not pass to the next one.
    ItaliqueCellule = GrasCellule = ArialCellule = false;
    ++ColonneTableau;
    if (finLigne) FinLigne();
}

void FinLigne()
{
    // Only the cursor moves. The row exists in the block once a cell is placed on it or below it,
    // so line ends after the last cell add no blank rows.
    ++LigneTableau;
    ColonneTableau = 0;
}

void CompleterCellule(int16_t ligne, int16_t colonne, const QString& texte, int32_t couleur, bool symbole)
{
    // Appends to a cell at a given position without moving the cursor or using the style flags:
    // "AB" completed with "C" reads "ABC". An absent cell is first created empty in the default
    // colour.
    CelluleBloc* c = Place(ligne, colonne);
    if (!c) return;
    if (!c->presente) {
        c->cellule = GestionGrille::FaireCellule(QString());
        c->cellule.Couleur = OptCouleur[245];
        c->presente = true;
    }
    c->cellule.Texte += texte;
    // A negative colour keeps the one the cell has, and `symbole` can turn the symbol mark on but
    // not off.
    if (couleur >= 0) c->cellule.Couleur = couleur;
    if (symbole) c->cellule.Symbole = true;
}

QString TexteCellule(int16_t ligne, int16_t colonne)
{
    // Reads without enlarging the block. An absent cell and a cell with empty text both give an
    // empty string.
    if (ligne < 0 || size_t(ligne) >= g_bloc.size()) return {};
    const auto& l = g_bloc[size_t(ligne)];
    if (colonne < 0 || size_t(colonne) >= l.size() || !l[size_t(colonne)].presente) return {};
    return l[size_t(colonne)].cellule.Texte;
}

bool GlyphesTableaux() { return FonteSymbolesA && AvecFonteSymboles; }

TypTexteCouleur NomPointRapport(int16_t point)
{
    return GestionOptions::NomPointCouleur(0, point, GlyphesTableaux() ? int16_t(0) : int16_t(4));
}

QString TexteJourNuit()
{
    // The text number stays in the global NumeroTexteNom after the call: 3239 when point 0 is
    // above the horizon, otherwise 3240.
    NumeroTexteNom = I8::EstAuDessusHorizon(0) ? 3239 : 3240;
    QString t = Ressources::Texte(NumeroTexteNom);
    // The service may not be installed, so it is tested before being called.
    if (services.EstModeComparaisonMultiple && services.EstModeComparaisonMultiple())
        t += u' ' + GestionOptions::LibelleNiveau(SlotCourant);
    return t;
}

void CelluleRapport(bool ecrire, const QString& texte)
{
    if (!ecrire) return;
    // Goes back to the start of the base row, so the text replaces the heading cell the frame
    // wrote there.
    ColonneTableau = 0;
    LigneTableau = LigneBaseTableau;
    // Base row 0 is the top of the block and gets the underlined heading; a part that starts lower
    // down gets an italic one.
    if (LigneBaseTableau != 0) {
        TypCelluleTableau c = GestionGrille::FaireCelluleItalique(texte);
        c.Couleur = OptCouleur[246];
        AjouterCellule(c);
    } else {
        AjouterCellule(GestionGrille::FaireCelluleSoulignee(texte, OptCouleur[246]));
    }
}

void TexteCellule(const QString& texte)
{
    QString t = texte;
    // Texts of up to five characters stay whole; a longer one keeps five and a full stop, so
    // "Jupiter" becomes "Jupit.".
    if (CodeDemarrage == 828 && ModeAffichage == 16 && t.size() > 5) t = t.left(5) + u'.';
    // Unlike CelluleRapport this writes at the cursor, so the current row is tested too and only
    // row 0 of the block is underlined.
    if (LigneBaseTableau != 0 || LigneTableau != 0) {
        TypCelluleTableau c = GestionGrille::FaireCelluleItalique(t);
        c.Couleur = OptCouleur[246];
        AjouterCellule(c);
    } else {
        AjouterCellule(GestionGrille::FaireCelluleSoulignee(t, OptCouleur[246]));
    }
}

void LigneRapport(const QString& texte)
{
    // Fills one cell and moves to the next column; the caller ends the line.
    TypCelluleTableau c = GestionGrille::FaireCellule(texte);
    c.Couleur = OptCouleur[245];
    AjouterCellule(c);
}

void EnteteDignitesPlanetes(int16_t decalage)
{
    if (!EcrireRapport) return;
    for (int16_t i = 0; i <= 6; ++i) {
        ColonneTableau = 0;
        // Points 0 to 6 go down column 0 from the base row plus the offset: base 10 and offset 2
        // fill rows 12 to 18, and the cursor ends at row 19, column 0.
        LigneTableau = int16_t(LigneBaseTableau + i + decalage);
        AjouterCellule(CellulePoint(i), true);
    }
}

TypCelluleTableau CellulePoint(int16_t point, int16_t drapeaux)
{
    TypCelluleTableau c;
    c.prendre(GestionOptions::NomPointCouleur(0, point, drapeaux));
    // The point's own colour is kept only when option 278 is 1; otherwise it is replaced by 0.
    if (OptInt[278] != 1) c.Couleur = 0;
    return c;
}

int16_t PointDuJour(int16_t jourSemaine)
{
    static constexpr int16_t kPoints[7] = {0, 1, 4, 2, 5, 3, 6};
    // The second modulo brings negative days into 0..6: -1 becomes 6 and gives point 6, while 9
    // becomes 2 and gives point 4.
    const int j = ((jourSemaine % 7) + 7) % 7;
    return kPoints[j];
}

}  // namespace Ancien
