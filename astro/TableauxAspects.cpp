/*
 * Builds the rows and cells of the aspect tables. A display function settles the slot pair and the
 * columns, then asks the search for aspects, and results come back through the installed
 * EcrireAspectGrille callback, which writes one grid row from the current column codes. Other
 * functions walk ListeAspects or test pairs themselves and call the same row writer. Much of the
 * input travels in globals, above all SlotsAspects, AspectCourant, CommandeCourante and
 * ColonneTableauCourante, so a caller sets them just before a call and usually puts them back
 * afterwards. InstallerServicesTableaux has to run before a search can deliver rows here.
 */
#include "astro/TableauxAspects.h"

#include "astro/CodesAspects.h"
#include "astro/OrbesAspects.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "options/DialoguesOrbes.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace ASP {

namespace {

// The column code of the glyph column that the tables whose glyphs have their own font put after
// a position column.
constexpr int16_t kCodeGlypheTableauAspects = 73;

bool Parmi(int16_t v, std::initializer_list<int16_t> l)
{
    return std::find(l.begin(), l.end(), v) != l.end();
}

// The modern rulers of the signs Aries..Pisces, one digit a sign.
constexpr const char* kMaitres = "432102345678";

// Without the hook, the angle is turned into degrees and cut into 30-degree steps, so 45 degrees
// gives 1. The final modulo keeps the result in 0..11 even if the quotient reaches 12.
int16_t SigneDeRadians(double r)
{
    if (ServicesTableaux.SigneDeRadians) return ServicesTableaux.SigneDeRadians(r);
    const double d = FC::Normaliser360(r / FC::Degre);
    return static_cast<int16_t>(static_cast<int>(Vb::Int(d / 30)) % 12);
}

// The double modulo accepts signs outside 0..11, negative ones included: -1 becomes 11, whose
// digit in kMaitres is 8, and 12 becomes 0, whose digit is 4. The hook also receives the reduced
// sign.
int16_t MaitreDuSigne(int16_t signe)
{
    const int16_t s = static_cast<int16_t>(((signe % 12) + 12) % 12);
    if (ServicesTableaux.MaitreDuSigne) return ServicesTableaux.MaitreDuSigne(s);
    return static_cast<int16_t>(kMaitres[s] - '0');
}

// TexteAspect is given flags but no aspect code, so the code goes through AspectCourant for the
// length of the call. The old value is put back because callers may be in the middle of another
// aspect.
TypTexteCouleur NommerAspect(int16_t code, int16_t flags)
{
    const int16_t memo = AspectCourant;
    AspectCourant = code;
    TypTexteCouleur r = GestionOptions::TexteAspect(flags);
    AspectCourant = memo;
    return r;
}

// The slot is set through the guard, as the naming call has no parameter for it; the guard ends
// with the function, after the name has been built.
TypTexteCouleur NommerPoint(int16_t slot, int16_t point)
{
    GardeSlotCourant garde(slot);
    return GestionOptions::NomPointCouleur(0, point, -1);
}

// An empty text adds no cell but still ends the row, which is how callers get a blank line. The
// fallback starts at column 0, so a column chosen earlier does not survive it.
void EcrireLigneUser(const QString& texte)
{
    if (ServicesTableaux.EcrireLigneUser) {
        ServicesTableaux.EcrireLigneUser(texte);
        return;
    }
    ColonneTableauCourante = 0;
    if (!texte.isEmpty()) GestionGrille::AjouterCelluleTexte(texte);
    GestionGrille::FinLigneTableau();
}

// The fallback raises display mode 0 to 1 once the table is open and leaves other modes alone.
void OuvrirFenetreTableau()
{
    if (ServicesTableaux.OuvrirFenetreTableau) {
        ServicesTableaux.OuvrirFenetreTableau();
        return;
    }
    GestionGrille::OuvrirTableau();
    if (ModeAffichage == 0) ModeAffichage = 1;
}


// Holds the caller's columns between the opening and the closing call of EcrireCelluleAspect.
// There is room for one set, so these pairs of calls must not be nested.
std::vector<int16_t> ColonnesMemorisees;

}  // namespace

// A position cell, split at "@&" in two cells when the table window asks for it.
void AjouterCelluleScindee(const TypTexteCouleur& r) { AjouterCelluleScindee(r, true); }

// Returns true when two cells were written, and the caller must then skip the column that the
// second one filled. With splitting on, "12 @&b" gives the cells "12" and "b"; with it off, the
// marker is taken out and one cell is written. A text without the marker stays whole in both
// cases.
bool AjouterCelluleScindee(const TypTexteCouleur& r, bool colonneGlyphe)
{
    TypCelluleTableau c;
    c.prendre(r);
    const bool scinder = colonneGlyphe && ServicesTableaux.PositionsScindees && ServicesTableaux.PositionsScindees();
    const qsizetype i = c.Texte.indexOf(QStringLiteral("@&"));
    if (!scinder || i < 0) {
        if (!scinder) c.Texte.remove(QStringLiteral("@&"));
        GestionGrille::AjouterCellule(c);
        return false;
    }
    TypCelluleTableau avant = c;
    avant.Texte = c.Texte.left(i);
    while (avant.Texte.endsWith(u' ')) avant.Texte.chop(1);
    // The part before the marker is ordinary text, so it must not use the symbol font; the second
    // cell keeps the flag it got from the source.
    avant.Symbole = false;
    GestionGrille::AjouterCellule(avant);
    TypCelluleTableau apres = c;
    // Skips the two characters of the marker itself, then drops any "@*" left in the glyph part.
    apres.Texte = c.Texte.mid(i + 2).remove(QStringLiteral("@*"));
    GestionGrille::AjouterCellule(apres);
    return true;
}

// Gives the column codes, in display order, that EcrireAspectGrille interprets. The start code
// picks the base set, except that command 184 returns its own set at once and so never gets column
// 7.
std::vector<int16_t> ColonnesAspectsParDefaut()
{
    std::vector<int16_t> c;
    if (CommandeCourante == 184) return {1, 3, 2, 4};
    switch (CodeDemarrage) {
    case 34: c = {1, 47, 4, 5, 2}; break;
    case 238: c = {1, 33, 3, 2, 37, 4, 5}; break;
    case 36: c = {1, 3, 2, 4, 5, 6}; break;
    default: c = {1, 3, 2, 4, 5}; break;
    }
    // A missing hook counts as yes. Column 7 looks the pair up in the stored aspect list, so it is
    // added when at least one slot is not 0 and the command is not among those excluded.
    const bool natals = !ServicesVoisinsAspects.AspectsNatalsActifs || ServicesVoisinsAspects.AspectsNatalsActifs();
    if (natals && !Parmi(CommandeCourante, {52, 372, 508, 514, 518, 586}) &&
        (SlotsAspects[0] != 0 || SlotsAspects[1] != 0))
        c.push_back(7);
    return c;
}

// Returns -1 or 1 from the signed deviation and the two speeds. With both speeds at least 0 the
// sign of d decides, and with both negative the answer is reversed; the sizes of the speeds play
// no part there. A deviation of 0 gives 1 in the first case and -1 in the second.
int16_t EstAspectAppliquant(double d, double sA, double sB)
{
    if (sA >= 0 && sB >= 0) return d < 0 ? -1 : 1;
    if (sA < 0 && sB < 0) return d >= 0 ? -1 : 1;
    // Here one speed is negative and the other is not, so sB <= sA simply tells that A is the one
    // moving forward. With d = 2, sA = 1 and sB = -0.5 both tests hold and the result is 1; with d
    // = -2 they differ and it is -1.
    return (d >= 0) != (sB <= sA) ? -1 : 1;
}

// The sign is dropped here, as side and state are shown by other means. Command 184 shows a
// fraction of the circle, so 90 is formatted as 0.25; the commands listed next get an angle format
// and the rest a whole number.
QString TexteOrbeAspect(double valeur)
{
    const double v = std::abs(valeur);
    if (CommandeCourante == 184) return MiseEnForme::FormatAngle(v / 360, 31);
    if (Parmi(CommandeCourante, {30, 52, 124, 372, 508, 514, 518}) || CodeDemarrage == 115)
        return MiseEnForme::FormatAngle(v, 31);
    return QString::number(Vb::CInt(v));
}

// Writes one complete row, walking CodesColonnesTableau and choosing the cell by code. An empty
// nomA or nomB means that the name is worked out from slot and point. The slots come from
// SlotsAspects, so they must be set before the call.
void EcrireAspectGrille(int16_t code, int16_t pointA, const QString& nomA, int16_t pointB, const QString& nomB,
                        double valeur, int16_t etat, bool dissocie)
{
    if (FlagAbandon) return;
    const int16_t memoAspect = AspectCourant;
    const float memoAngle = AngleAspectCourant;
    int16_t slotA = SlotsAspects[0], slotB = SlotsAspects[1];
    QString texteA = nomA, texteB = nomB;
    // Within a single slot, a value of 0 or more exchanges the two points and their names, so the
    // order shown depends on the sign. The slots are equal and need no exchange, and valeur keeps
    // its sign for the side and the orb.
    if (slotA == slotB && ModeAffichage != 3 && valeur >= 0 &&
        !Parmi(CommandeCourante, {38, 45, 52, 61, 124, 508, 514, 518, 586})) {
        std::swap(pointA, pointB);
        std::swap(texteA, texteB);
    }
    const bool glyphes = AvecFonteSymboles && ModeAffichage != 11 && CommandeCourante != 372;
    const TypTexteCouleur aspect = NommerAspect(code, glyphes ? 8 : 4);
    // Underlines when the size of the value lies within 1 of the aspect's angle: with an angle of
    // 90, values from 89 to 91 of either sign qualify.
    const bool souligner = CodeDemarrage == 289 && !dissocie && std::abs(std::abs(valeur) - AngleAspectCourant) <= 1;
    const bool texteSimple = (FonteSymbolesA && AvecFonteSymboles) || (CodeDemarrage == 828 && ModeAffichage == 16);
    const QString gaucheDroite = GetTexteDextreSenestre(valeur <= 0, 2);

    auto celluleAspect = [&]() {
        TypCelluleTableau c;
        c.prendre(aspect);
        if (dissocie) c.Couleur = OptCouleur[238];
        c.Souligne = souligner;
        return c;
    };
    // A name supplied by the caller wins and is written without colour; otherwise NommerPoint
    // supplies text and colour for that slot.
    auto nomPoint = [&](int16_t slot, int16_t point, const QString& donne) {
        TypCelluleTableau c;
        if (!donne.isEmpty()) c.Texte = donne;
        else c.prendre(NommerPoint(slot, point));
        return c;
    };

    // With secondary command 586 the row continues at the column the caller set, and the codes
    // before it are skipped. Otherwise it starts at 0, whatever ColonneTableauCourante held
    // before.
    const int16_t debut = CommandeSecondaire == 586 ? ColonneTableauCourante : 0;
    const int16_t n = static_cast<int16_t>(CodesColonnesTableau.size());
    for (int16_t col = debut; col < n; ++col) {
        // The column is set again on each turn, so a code that writes nothing cannot shift the
        // cells that follow it.
        ColonneTableauCourante = col;
        switch (CodesColonnesTableau[static_cast<size_t>(col)]) {
        case 1: case 68:
            GestionGrille::AjouterCellule(nomPoint(slotA, pointA, texteA));
            break;
        case 2: {
            TypCelluleTableau c = nomPoint(slotB, pointB, texteB);
            // Adds the mark when B rules the sign in which A stands. Command 124 is among those
            // that skip the exchange above, so A is still the caller's first point. The range test
            // must come first because pointA indexes the longitudes.
            if (CodeDemarrage == 119 && CommandeCourante == 124 && pointA >= 0 && pointA < kNombrePoints &&
                MaitreDuSigne(SigneDeRadians(LongitudePoint[slotA][pointA])) == pointB)
                c.Texte += QString::fromUtf8(" (régent)");
            GestionGrille::AjouterCellule(c);
            break;
        }
        case 3:
            GestionGrille::AjouterCellule(celluleAspect());
            break;
        case 4: {
            TypCelluleTableau c;
            // Display mode 3 packs side, orb and state into this one cell, which is why columns 5
            // and 6 are written empty in that mode.
            c.Texte = ModeAffichage == 3 ? gaucheDroite + TexteOrbeAspect(valeur) + GetSymboleApplication(etat)
                                         : TexteOrbeAspect(valeur);
            c.Souligne = souligner;
            GestionGrille::AjouterCellule(c);
            break;
        }
        case 5: {
            TypCelluleTableau c;
            if (ModeAffichage != 3) {
                c.Texte = GetSymboleApplication(etat);
                c.Symbole = !texteSimple && !c.Texte.isEmpty();
            }
            GestionGrille::AjouterCellule(c);
            break;
        }
        case 6:
            GestionGrille::AjouterCellule(GestionGrille::FaireCellule(ModeAffichage != 3 ? gaucheDroite : QString()));
            break;
        case 7: {
            TypCelluleTableau c;
            c.prendre(ChercherAspectListe(pointA, pointB));
            GestionGrille::AjouterCellule(c);
            break;
        }
        // Code 33 shows the position of A and code 37 that of B, each read from its own slot.
        case 33: case 37: {
            const bool premier = CodesColonnesTableau[static_cast<size_t>(col)] == 33;
            const int16_t slot = premier ? slotA : slotB;
            const int16_t point = premier ? pointA : pointB;
            if (point < 0 || point >= kNombrePoints) {
                ++ColonneTableauCourante;
                break;
            }
            const float vitesse = VitessePoint[slot][point];
            // The glyph of a split position goes into the glyph column that follows the
            // position in the tables whose glyphs have their own font; without one the
            // position stays whole, so that it never covers the next column's cell.
            const bool colonneGlyphe =
                col + 1 < n && CodesColonnesTableau[static_cast<size_t>(col) + 1] == kCodeGlypheTableauAspects;
            // A speed equal to kSansValeur is not taken as backward motion, although it may be
            // below 0. When the cell was split, the extra step of col passes over the glyph
            // column, which the second cell has already filled.
            if (AjouterCelluleScindee(MiseEnForme::FormatPositionPoint(slot, point, 0, 0,
                                                                       vitesse < 0 && vitesse != kSansValeur, false,
                                                                       LongitudePoint[slot][point] / FC::Degre, 0),
                                      colonneGlyphe))
                ++col;
            break;
        }
        // Column 47 joins the aspect to a trailing sign: a dash for a positive value, otherwise
        // the text of an empty cell.
        case 47: {
            TypCelluleTableau c = celluleAspect();
            c.Texte += valeur > 0 ? QStringLiteral("-") : GestionGrille::FaireCelluleVide().Texte;
            GestionGrille::AjouterCellule(c);
            break;
        }
        case 52: {
            TypCelluleTableau c;
            c.Texte = ServicesTableaux.GetNomsPointsCodes ? ServicesTableaux.GetNomsPointsCodes() : QString();
            c.Symbole = true;
            GestionGrille::AjouterCellule(c);
            break;
        }
        // This is reached when the glyph column was not used up by a split position in the column
        // before it; the same code then shows the level name of the first slot.
        case 73:
            GestionGrille::AjouterCelluleTexte(GestionOptions::NomNiveauCarte(slotA));
            break;
        case 74:
            GestionGrille::AjouterCelluleTexte(GestionOptions::NomNiveauCarte(slotB));
            break;
        default:
            ++ColonneTableauCourante;
            break;
        }
    }
    GestionGrille::FinLigneTableau();
    AspectCourant = memoAspect;
    AngleAspectCourant = memoAngle;
}

// The entry carries its own slots, but the row writer reads them from SlotsAspects, so they are
// lent for the call and the previous pair is put back. The empty names make the writer work out
// the labels from slot and point.
void EcrireAspectListe(const AspectTrouve& e)
{
    const int16_t memo0 = SlotsAspects[0], memo1 = SlotsAspects[1];
    SlotsAspects[0] = e.Slot1;
    SlotsAspects[1] = e.Slot2;
    EcrireAspectGrille(e.Code, e.Point1, QString(), e.Point2, QString(), e.Valeur, e.Etat, e.Dissocie != 0);
    SlotsAspects[0] = memo0;
    SlotsAspects[1] = memo1;
}

// Call it with true to switch to the aspect columns and open the table, and with false to give the
// former columns back. The closing call relies on the copy made by the opening one and ignores
// colonne.
void EcrireCelluleAspect(bool ouvrir, int16_t colonne)
{
    if (!ouvrir) {
        GestionGrille::DefinirColonnes(ColonnesMemorisees);
        return;
    }
    // The copy must be taken before DefinirColonnes replaces the current codes.
    ColonnesMemorisees = CodesColonnesTableau;
    GestionGrille::DefinirColonnes(ServicesTableaux.ColonnesAspects ? ServicesTableaux.ColonnesAspects()
                                                                     : ColonnesAspectsParDefaut());
    OuvrirFenetreTableau();
    ColonneTableauCourante = colonne;
    EcrireLigneUser(QString());
}

// A choixPoint of 0 or more asks for one point and is its number plus one, so 24 means point 23,
// the temporary point. With -1 the active aspects are run by rank, with -2 the order comes from
// GetAspectOrdre, and lower values show the single aspect of the current level. A negative premier
// leaves the trace mode unchanged.
void AfficherTableauAspects(int16_t premier, int16_t choixPoint)
{
    if (FlagAbandon) return;
    if (premier >= 0 && ServicesTableaux.DefinirModeTraceAspects) ServicesTableaux.DefinirModeTraceAspects(premier);
    QString titre;
    const bool etoiles = choixPoint == 24 && OptInt[99] >= 0 && OptInt[99] <= 3;
    if (choixPoint == 24) {
        if (etoiles)
            titre = Ressources::Texte(1867) + QStringLiteral(" ") + GestionOptions::NomNiveauCourt(SlotsAspects[0]);
        else if (OptInt[99] == -21) titre = Ressources::TextePartie(4563, 1);
        else if (OptInt[99] == -18) titre = Ressources::Texte(4285);
        else if (OptInt[99] == -1) titre = Ressources::Texte(1866);
    }
    // Written even when no title was chosen, in which case it gives a blank line above the table.
    EcrireLigneUser(titre);

    // Refills the stored list before the visible search, so that column 7 has something to look
    // up. The pair is set to 0/0 for this, except under command 586, and restored before the table
    // itself is computed.
    if (!ListeAspectsBloquee && CommandeCourante != 278 && !etoiles &&
        (SlotsAspects[0] != 0 || SlotsAspects[1] != 0 || CommandeCourante == 93)) {
        const int16_t memo0 = SlotsAspects[0], memo1 = SlotsAspects[1];
        if (CommandeCourante != 586) SlotsAspects[0] = SlotsAspects[1] = 0;
        EffacerListeAspects();
        int16_t mode = -21, choix = 0;
        CalculerAspectsThemes(mode, choix);
        SlotsAspects[0] = memo0;
        SlotsAspects[1] = memo1;
    }

    if (choixPoint >= 0) {
        int16_t mode = -16, choix = choixPoint;
        CalculerAspectsThemes(mode, choix);
        return;
    }
    // An inactive rank or a code of 0 writes nothing; otherwise the aspect code itself is passed
    // as the search mode.
    auto ecrireRang = [&](int16_t rang) {
        int16_t code = 0;
        const bool actif = choixPoint == -2 ? GetAspectOrdre(rang, code) : EstAspectActif(rang, code);
        if (!actif || code == 0) return;
        int16_t choix = 0;
        CalculerAspectsThemes(code, choix);
    };
    if (choixPoint == -1 || choixPoint == -2) {
        for (int16_t rang = 0; rang <= 33 && !FlagAbandon; ++rang) ecrireRang(rang);
    } else if (NiveauCourant >= 0 && NiveauCourant <= 3) {
        ecrireRang(RangAspectNiveaux[static_cast<size_t>(NiveauCourant)]);
    }
}

// Writes one table per slot pair, with a blank line between tables. The pairs depend on the chart
// command and the layout: several levels normally give 0/0, 2/2 and 0/2. CommandeCarte is restored
// at the end, while SlotsAspects is left on the pair of the current level when that level is 0 to
// 3.
void AfficherAspectsCommande()
{
    const int16_t memoCarte = CommandeCarte;
    if (TypeDisposition == 3) CommandeCarte = CommandesNiveaux[1];
    else if (TypeDisposition == 2) CommandeCarte = CommandesNiveaux[2];
    if (ServicesTableaux.NombreNiveauxCommande) ServicesTableaux.NombreNiveauxCommande(CommandeCarte);
    EffacerListeAspects();
    std::vector<std::pair<int16_t, int16_t>> paires;
    // The first matching branch wins, so a window with one level gets 0/0 even if its command
    // appears in a later list.
    if (NombreNiveauxFenetre <= 1 || Parmi(CommandeCarte, {69, 88})) paires = {{0, 0}};
    else if (Parmi(CommandeCarte, {85, 565})) paires = {{2, 0}, {0, 0}, {2, 2}};
    else if (Parmi(CommandeCarte, {96, 117, 636})) paires = {{2, 2}};
    else if (CommandeCarte == 637) paires = {{2, 3}};
    else paires = {{0, 0}, {2, 2}, {0, 2}};
    // Layouts 5 and 8 add the three pairs that involve slot 3, whichever branch chose the others.
    if (TypeDisposition == 5 || TypeDisposition == 8) {
        paires.push_back({3, 3});
        paires.push_back({3, 0});
        paires.push_back({3, 2});
    }
    bool premiereTable = true;
    for (const auto& [a, b] : paires) {
        // Leaves the loop rather than the function, so that the slots and the command are still
        // set back below.
        if (FlagAbandon) break;
        if (!premiereTable) GestionGrille::FinLigneTableau();
        premiereTable = false;
        SlotsAspects[0] = a;
        SlotsAspects[1] = b;
        AfficherTableauAspects(-1, -1);
    }
    if (NiveauCourant >= 0 && NiveauCourant <= 3) {
        SlotsAspects[0] = SlotsAspectsNiveaux[NiveauCourant][0];
        SlotsAspects[1] = SlotsAspectsNiveaux[NiveauCourant][1];
    }
    CommandeCarte = memoCarte;
}

// Writes the stored aspect list as table rows, all starting from the given column, between an
// opening and a closing call of EcrireCelluleAspect. No search is made here beyond what the
// optional hook may do before the list is read.
void AfficherAspectsPoint(int16_t colonne)
{
    const int16_t memo0 = SlotsAspects[0], memo1 = SlotsAspects[1];
    if (NiveauCourant >= 0 && NiveauCourant <= 3) {
        SlotsAspects[0] = SlotsAspectsNiveaux[NiveauCourant][0];
        SlotsAspects[1] = SlotsAspectsNiveaux[NiveauCourant][1];
    }
    // When level 1 is empty, slot 1 is replaced by slot 2 in either place of the pair.
    if (CommandesNiveaux[1] == kNiveauVide)
        for (int16_t& s : SlotsAspects)
            if (s == 1) s = 2;
    if (ServicesTableaux.ListerAspectsTraditionnels) ServicesTableaux.ListerAspectsTraditionnels();
    EcrireCelluleAspect(true, colonne);
    // Both limits are needed: the counter may reach the capacity, and the index must stay inside
    // the array.
    for (int16_t i = 0; i < NbAspects && i < kMaxAspects && !FlagAbandon; ++i) {
        ColonneTableauCourante = colonne;
        EcrireAspectListe(ListeAspects[static_cast<size_t>(i)]);
    }
    EcrireCelluleAspect(false, 0);
    SlotsAspects[0] = memo0;
    SlotsAspects[1] = memo1;
}

// Keeps what AfficherAspectsPointe overwrites to turn entry 23 into a temporary point: two
// longitudes in one slot, the shared names at 13 + 23, and the orb at 103. A slot out of range
// becomes 0. Initialisers run in declaration order, so m_slot must stay declared before the
// longitudes that are read through it.
GardePointTemporaire::GardePointTemporaire(int16_t slot)
    : m_slot(slot >= 0 && slot < kNombreSlots ? slot : 0),
      m_longitude(LongitudePoint[m_slot][23]),
      m_tropicale(LongitudeTropicalePoint[m_slot][23]),
      m_nom(NomsPoints[13 + 23]),
      m_abrev(AbrevsPoints[13 + 23]),
      m_orbe(OptInt2[103])
{
}

// Gives everything back on scope exit, so the guard has to outlive the drawing of the table that
// uses the temporary point.
GardePointTemporaire::~GardePointTemporaire()
{
    LongitudePoint[m_slot][23] = m_longitude;
    LongitudeTropicalePoint[m_slot][23] = m_tropicale;
    NomsPoints[13 + 23] = m_nom;
    AbrevsPoints[13 + 23] = m_abrev;
    OptInt2[103] = m_orbe;
}

// Draws nothing: it turns the item pointed at into a point number for the table. Kind 2 is already
// a point, while a house or a chosen position is stored in entry 23 and returns 23. A result of -1
// means there is nothing to show, and unhandled kinds return 0. Callers need a
// GardePointTemporaire, since entry 23 is overwritten.
int16_t AfficherAspectsPointe()
{
    const ServicesTableauxAspects::ItemPointe item =
        ServicesTableaux.ItemSousSouris ? ServicesTableaux.ItemSousSouris() : ServicesTableauxAspects::ItemPointe{};
    const bool couronne = ServicesTableaux.DessinCouronneOuCarre && ServicesTableaux.DessinCouronneOuCarre();
    // On this kind of drawing an item other than a point is refused, before any shared state
    // changes.
    if (couronne && item.genre != 2) return -1;
    int16_t resultat = 0;
    const int16_t slot = SlotsAspects[0] >= 0 && SlotsAspects[0] < kNombreSlots ? SlotsAspects[0] : 0;
    auto nommer23 = [](const QString& nom) {
        NomsPoints[13 + 23] = nom;
        AbrevsPoints[13 + 23] = nom;
    };
    switch (item.genre) {
    case 2:
        resultat = item.point;
        if (NiveauCourant >= 0 && NiveauCourant <= 3)
            PointAspectsNiveaux[static_cast<size_t>(NiveauCourant)] = item.point;
        break;
    case 3: {
        SlotCourant = slot;
        // The start of the house stands in as the longitude of the temporary point, and the house
        // name becomes its label.
        LongitudePoint[slot][23] = SphereLocale::GetDebutMaison(false, item.point, slot);
        bool replier = false;
        int16_t maison = item.point, flags = 4;
        nommer23(GestionOptions::NomMaison(replier, maison, flags).Texte);
        resultat = 23;
        break;
    }
    case 5: case 6: case 7: {
        // Without a chosen item the function leaves here, before the slot or entry 23 is touched.
        if (!item.choisi) return -1;
        SlotCourant = slot;
        LongitudePoint[slot][23] = item.position;
        LongitudeTropicalePoint[slot][23] = item.position;
        nommer23(item.genre == 7 ? item.nom.left(60) : item.nom.left(30));
        const int16_t categorie = item.genre == 7 ? int16_t(-14) : item.categorie;
        // The factor is applied to LongitudePoint alone; the tropical longitude keeps the unscaled
        // position.
        if (categorie == -8) LongitudePoint[slot][23] *= OptSimple[10];
        // Finds which option holds the orb for this category. Without the hook, categories 0 to 3
        // map to entries 6 to 9, so category 2 uses entry 8. If no entry is found, orbe stays -1
        // and the orb of point 23 is left as it was.
        int16_t orbe = -1;
        if (ServicesTableaux.OrbeCategoriePoint) orbe = ServicesTableaux.OrbeCategoriePoint(categorie);
        else if (categorie >= 0 && categorie <= 3) orbe = static_cast<int16_t>(6 + categorie);
        else if (categorie == 4 || categorie == -7) orbe = 265;
        // Point orbs are read at 80 plus the point number, as in CalculerAspectsSelection, so 103
        // is the orb of point 23.
        if (orbe >= 0 && orbe <= MaxOptInt2) OptInt2[103] = OptInt2[static_cast<size_t>(orbe)];
        resultat = 23;
        break;
    }
    default:
        return 0;
    }
    // Slot 0 selects level 1, slot 3 level 3, and other slots level 2; layouts 2 and 3 keep their
    // level.
    if (TypeDisposition != 2 && TypeDisposition != 3 && ServicesTableaux.DefinirNiveauAspects)
        ServicesTableaux.DefinirNiveauAspects(SlotCourant == 0 ? 1 : SlotCourant == 3 ? 3 : 2);
    return resultat;
}

// Both guards are built before the item is read and are released after the table is drawn, so the
// temporary point exists for exactly that time. The point is passed as p + 1, which turns 23 into
// 24; a result of -1 draws no table.
void AfficherTableauAspectsPointe()
{
    GardeSlotCourant gardeSlot;
    GardePointTemporaire garde(SlotsAspects[0]);
    const int16_t p = AfficherAspectsPointe();
    if (p >= 0) AfficherTableauAspects(-1, static_cast<int16_t>(p + 1));
}

// Writes a single cell for the aspect between two points and does not end the row. When a point is
// out of range or no aspect is found, the column moves on by one without a cell, so the next one
// still lands in its place.
void EcrireLigneAspect(int16_t pointA, int16_t pointB)
{
    const int16_t s1 = SlotsAspects[0], s2 = SlotsAspects[1];
    if (pointA < 0 || pointB < 0 || pointA >= kNombrePoints || pointB >= kNombrePoints) {
        ++ColonneTableauCourante;
        return;
    }
    QString ta, tb;
    const int16_t memo = AspectCourant;
    if (!ChercherAspect(-26, s1, pointA, LongitudePoint[s1][pointA], ta, s2, pointB, LongitudePoint[s2][pointB], tb)) {
        AspectCourant = memo;
        ++ColonneTableauCourante;
        return;
    }
    // The search reports the aspect it found through AspectCourant, so the code is copied before
    // the old value is restored.
    const int16_t code = AspectCourant;
    const bool glyphe = Parmi(code, {1, 2, 3, 4, 5, 6, 7, 11, 13, 18, 20});
    TypCelluleTableau c;
    c.prendre(NommerAspect(code, glyphe ? 8 : 1));
    // A text label loses one leading zero, so "05" becomes "5"; the length test keeps a lone "0".
    if (!c.Symbole && c.Texte.size() > 1 && c.Texte.startsWith(u'0')) c.Texte.remove(0, 1);
    GestionGrille::AjouterCellule(c);
    AspectCourant = memo;
}

// Names the houses at the two ends of a sign and joins them with a dash when they differ. For sign
// 11 the ends are 330 and 360 degrees, the latter normalised to 0, so it wraps round the circle.
QString FormaterPaireAspect(int16_t slot, int16_t signe)
{
    auto maisonDe = [slot](double degres) {
        const double rad = FC::Normaliser360(degres) * FC::Degre;
        int16_t m = static_cast<int16_t>(Vb::Int(SphereLocale::GetCuspeMaisonPoint(rad, slot)));
        bool replier = false;
        int16_t flags = 1;
        return GestionOptions::NomMaison(replier, m, flags).Texte;
    };
    const QString debut = maisonDe(signe * 30.0);
    const QString fin = maisonDe(signe * 30.0 + 30.0);
    return debut == fin ? debut : debut + QStringLiteral("-") + fin;
}

// Draws a grid of sign rulers: column signs belong to the first slot, row signs to the second, and
// a cell shows the aspect between the two rulers. Rows 0 to 2 hold the column headings (houses,
// signs, rulers). Columns and rows run from 3 to 15, thirteen steps, so the last one repeats the
// first sign.
void AfficherListeAspects()
{
    const int16_t memo0 = SlotsAspects[0], memo1 = SlotsAspects[1];
    if (Voisins.EstCommandeNatale && Voisins.EstCommandeNatale(CommandeCourante)) SlotsAspects[0] = SlotsAspects[1] = 0;
    const int16_t s1 = SlotsAspects[0], s2 = SlotsAspects[1];
    const QString marque = InversionSignesSlot[s1] ? QStringLiteral("*") : QString();
    // Signs start just after the one holding point 20. If that point is in sign 4, the shift is 5
    // and column 3 shows sign 5, or sign 4 when OptInt[92] is 23. Start code 79 uses no shift.
    auto decalage = [](int16_t slot) {
        return CodeDemarrage == 79 ? int16_t(0) : static_cast<int16_t>(SigneDeRadians(LongitudePoint[slot][20]) + 1);
    };
    const int16_t d1 = decalage(s1), d2 = decalage(s2);
    const int16_t moinsEcole = OptInt[92] == 23 ? 1 : 0;
    auto signeLigne = [&](int r) { return static_cast<int16_t>((((r - 3 + d2 - moinsEcole) % 12) + 12) % 12); };
    auto signeColonne = [&](int c, int base) {
        return static_cast<int16_t>((((c - base + d1 - moinsEcole) % 12) + 12) % 12);
    };
    const bool sans422 = CodeDemarrage != 422;
    auto nomSigne = [&](int16_t signe) {
        int16_t k = 79;
        TypCelluleTableau c;
        c.prendre(GestionOptions::NomSigneCouleur(k, static_cast<int16_t>(signe + 1), 0));
        c.Texte += marque;
        return c;
    };
    auto nomMaitre = [&](int16_t signe) {
        TypCelluleTableau c;
        c.prendre(GestionOptions::NomPointCouleur(0, MaitreDuSigne(signe), -1));
        return c;
    };
    // For house systems 0 and 1 the middle of the sign is enough to name one house, for instance
    // 75 degrees for sign 2. Other systems may change house inside a sign, so both ends are named.
    auto celluleMaison = [&](int16_t slot, int16_t signe) {
        if (SystemeMaisonsSlot[slot] == 0 || SystemeMaisonsSlot[slot] == 1) {
            const double milieu = FC::Normaliser360(signe * 30.0 + 15.0) * FC::Degre;
            int16_t m = static_cast<int16_t>(Vb::Int(SphereLocale::GetCuspeMaisonPoint(milieu, slot)));
            bool replier = false;
            int16_t flags = 1;
            return GestionOptions::NomMaison(replier, m, flags).Texte;
        }
        return FormaterPaireAspect(slot, signe);
    };
    const bool souligner = OptInt[92] == 23 && CodeDemarrage == 322;
    for (int r = 0; r <= 15 && !FlagAbandon; ++r) {
        ColonneTableauCourante = 0;
        if (r == 0) GestionGrille::AjouterCelluleTexte(GestionOptions::NomNiveauCarte(s1));
        if (r == 2 && sans422) GestionGrille::AjouterCelluleTexte(GestionOptions::NomNiveauCarte(s2));
        const int16_t sl = signeLigne(r);
        if (r >= 3 && sans422) {
            ColonneTableauCourante = 0;
            GestionGrille::AjouterCelluleTexte(celluleMaison(s2, sl));
            GestionGrille::AjouterCellule(nomSigne(sl));
            GestionGrille::AjouterCellule(nomMaitre(sl));
        }
        if (r <= 2 || sans422) {
            for (int c = 3; c <= 15; ++c) {
                const int16_t sc = signeColonne(c, 3);
                ColonneTableauCourante = static_cast<int16_t>(c);
                if (r == 0) GestionGrille::AjouterCelluleTexte(celluleMaison(s1, sc));
                else if (r == 1) GestionGrille::AjouterCellule(nomSigne(sc));
                else if (r == 2) GestionGrille::AjouterCellule(nomMaitre(sc));
                else if (s1 == s2 && (sc == sl || MaitreDuSigne(sc) == MaitreDuSigne(sl))) {
                    // Within one slot, signs sharing a ruler would compare a point with itself: by
                    // the built-in table signs 0 and 7 both have ruler 4. Such cells are filled
                    // with grey instead.
                    TypCelluleTableau v;
                    v.Texte = QStringLiteral(" ");
                    v.Couleur = Voisin::CouleurGrisFonce();
                    GestionGrille::AjouterCellule(v);
                } else {
                    const int16_t memoCommande = CommandeCourante;
                    // Marks two rows for a column sign: sign 0 marks rows 4 and 5. The command is
                    // changed to 254 just for the aspect search of that cell and restored straight
                    // after.
                    const bool marquer = souligner && (r == sc + 1 + 3 || r == sc + 1 + 4);
                    if (marquer) CommandeCourante = 254;
                    EcrireLigneAspect(MaitreDuSigne(sc), MaitreDuSigne(sl));
                    CommandeCourante = memoCommande;
                    if (marquer) {
                        // EcrireLigneAspect does not return what it wrote, so the cell is read
                        // back from the grid to be marked. The column is set again because writing
                        // may have moved it. A cell with text is underlined, and an empty one gets
                        // a light grey blank.
                        TypCelluleTableau lue;
                        if (ServicesTableaux.LireCellule)
                            lue = ServicesTableaux.LireCellule(NbLignesTableau, static_cast<int16_t>(c));
                        else lue = GestionGrille::RelireCellule(NbLignesTableau, static_cast<int16_t>(c));
                        ColonneTableauCourante = static_cast<int16_t>(c);
                        if (!lue.Texte.isEmpty()) {
                            lue.Souligne = true;
                        } else {
                            lue.Texte = QStringLiteral(" ");
                            lue.Couleur = 230 | (230 << 8) | (230 << 16);
                        }
                        GestionGrille::AjouterCellule(lue);
                    }
                }
            }
        }
        GestionGrille::FinLigneTableau();
    }
    if (souligner) CommandeCourante = 599;
    if (!FlagAbandon && (OptInt[92] == 23 || CodeDemarrage == 322)) {
        if (CodeDemarrage == 422) {
            GestionGrille::FinLigneTableau();
            GestionGrille::FinLigneTableau();
        }
        GestionGrille::FinLigneTableau();
        // Two closing rows compare points 12 and 15 of the second slot with the rulers of the
        // column signs. Base 4 makes these columns start one sign earlier than the grid above.
        for (int16_t point : {int16_t(12), int16_t(15)}) {
            ColonneTableauCourante = 0;
            GestionGrille::AjouterCellule([&] {
                TypCelluleTableau c;
                c.prendre(NommerPoint(s2, point));
                return c;
            }());
            GestionGrille::AjouterCellule(nomSigne(SigneDeRadians(LongitudePoint[s2][point])));
            for (int c = 3; c <= 15; ++c) {
                ColonneTableauCourante = static_cast<int16_t>(c);
                EcrireLigneAspect(MaitreDuSigne(signeColonne(c, 4)), point);
            }
            GestionGrille::FinLigneTableau();
        }
    }
    SlotsAspects[0] = memo0;
    SlotsAspects[1] = memo1;
}

// Searches the pairs among the four levels, a level with itself included, then writes the point
// pairs that occur in more than one slot pair. An aspect found for a single slot pair gets no row.
void CalculerAspectsTousThemes()
{
    const int16_t memo0 = SlotsAspects[0], memo1 = SlotsAspects[1];
    EffacerListeAspects();
    for (int i = 0; i <= 3; ++i)
        for (int j = i; j <= 3; ++j) {
            // An empty level takes no part, neither with itself nor with another one.
            if (CommandesNiveaux[static_cast<size_t>(i)] == kNiveauVide ||
                CommandesNiveaux[static_cast<size_t>(j)] == kNiveauVide)
                continue;
            SlotsAspects[0] = SaisiesNiveaux[static_cast<size_t>(i)];
            SlotsAspects[1] = SaisiesNiveaux[static_cast<size_t>(j)];
            int16_t mode = -28, choix = 0;
            CalculerAspectsThemes(mode, choix);
        }
    if (NbAspects >= kMaxAspects) Messages::Afficher(Ressources::Texte(5321));
    // The repeated pairs are found in a copy: the list stays as the search left it.
    std::vector<AspectTrouve> copie(ListeAspects.begin(), ListeAspects.begin() + std::min<int>(NbAspects, kMaxAspects));
    // Puts the lower point number first and moves the slots along with it, so that 3 with 7 and 7
    // with 3 compare as the same pair.
    for (AspectTrouve& e : copie)
        if (e.Point1 > e.Point2) {
            std::swap(e.Point1, e.Point2);
            std::swap(e.Slot1, e.Slot2);
        }
    for (size_t i = 0; i < copie.size() && !FlagAbandon; ++i) {
        // An Etat of 9999 marks an entry of the copy already written as a repeat, so it does not
        // open a group of its own.
        if (copie[i].Etat == 9999) continue;
        bool premier = true;
        for (size_t k = i + 1; k < copie.size(); ++k) {
            AspectTrouve& autre = copie[k];
            if (autre.Etat == 9999 || autre.Point1 != copie[i].Point1 || autre.Point2 != copie[i].Point2) continue;
            // Two entries from the same slots are not a repeat across charts, so they are passed
            // over.
            if (autre.Slot1 == copie[i].Slot1 && autre.Slot2 == copie[i].Slot2) continue;
            // The first entry of a group is written when its first repeat turns up, so an entry
            // without repeats leaves no row.
            if (premier) {
                ColonneTableauCourante = 0;
                EcrireAspectListe(copie[i]);
                premier = false;
            }
            ColonneTableauCourante = 2;
            EcrireAspectListe(autre);
            autre.Etat = 9999;
        }
    }
    SlotsAspects[0] = memo0;
    SlotsAspects[1] = memo1;
}

// Tests aspects 33 and 34 directly, without the general search, for selected points 0 to 45. The
// second point always has the higher number, so no point meets itself and each number pair is
// tried once. With etatFixe the state is 1; otherwise it is -1 or 0.
void CalculerAspectsSelection(bool etatFixe, int16_t colonne)
{
    const int16_t memo0 = SlotsAspects[0], memo1 = SlotsAspects[1];
    const int16_t n = NiveauCourant >= 0 && NiveauCourant <= 3 ? NiveauCourant : 0;
    const int16_t s1 = SlotsAspectsNiveaux[n][0], s2 = SlotsAspectsNiveaux[n][1];
    SlotsAspects[0] = s1;
    SlotsAspects[1] = s2;
    EcrireCelluleAspect(true, colonne);
    for (int16_t a = 0; a <= 45 && !FlagAbandon; ++a) {
        if (!FC::PointSelectionne(false, s1, a, 1)) continue;
        for (int16_t c = static_cast<int16_t>(a + 1); c <= 45 && !FlagAbandon; ++c) {
            if (!FC::PointSelectionne(false, s2, c, 1)) continue;
            for (int16_t code : {int16_t(33), int16_t(34)}) {
                // The option is held in thousandths, so 500 gives a factor of 0.5. It scales the
                // orb of each point before CombinerOrbes joins the two. Codes 33 and 34 read
                // entries 50 and 51.
                const float l = OptInt2[static_cast<size_t>(17 + code)] / 1000.0f;
                const float orbe = CombinerOrbes(l * OptInt2[static_cast<size_t>(80 + a)], 0,
                                                 l * OptInt2[static_cast<size_t>(80 + c)], 0);
                const double deviation =
                    CalculerAspectSpecial(code, LongitudeTropicalePoint[s1][a], LongitudeTropicalePoint[s2][c]) /
                    FC::Degre;
                if (std::abs(deviation) > orbe) continue;
                int16_t etat = 1;
                // The 1 from EstAspectAppliquant becomes 0 here, as state 1 is the value used for
                // the fixed case.
                if (!etatFixe)
                    etat = EstAspectAppliquant(deviation, VitessePoint[s1][a], VitessePoint[s2][c]) == -1 ? -1 : 0;
                ColonneTableauCourante = colonne;
                EcrireAspectGrille(code, a, QString(), c, QString(), deviation, etat, false);
            }
        }
    }
    EcrireCelluleAspect(false, 0);
    SlotsAspects[0] = memo0;
    SlotsAspects[1] = memo1;
}

// Tests aspects 31 and 32 on the mundane positions of the current slot. It opens no table and sets
// no columns, so rows use the column codes already in force. The positions must be calculated
// first, because the point filter reads them.
void CalculerAspectsMondains()
{
    const int16_t slot = SlotCourant;
    const int16_t memo0 = SlotsAspects[0], memo1 = SlotsAspects[1];
    SlotsAspects[0] = SlotsAspects[1] = slot;
    SphereLocale::CalculerPositionsMondaines(static_cast<int16_t>(OptInt[4]), slot, false);
    auto retenu = [slot](int16_t p) {
        return FC::PointSelectionne(false, slot, p, 2) && PositionMondainePoint[slot][p] != kSansPositionMondaine;
    };
    // Brings an angle in radians into -180 up to but not including 180 degrees: 350 degrees
    // becomes -10. The addition is needed because fmod keeps the sign of a negative argument.
    auto reduire = [](double d) {
        d = std::fmod(d + FC::Pi, FC::DeuxPi);
        if (d < 0) d += FC::DeuxPi;
        return (d - FC::Pi) / FC::Degre;
    };
    for (int16_t a = 0; a < kNombrePoints && !FlagAbandon; ++a) {
        if (!retenu(a)) continue;
        for (int16_t f = 0; f < a && !FlagAbandon; ++f) {
            if (!retenu(f)) continue;
            const double pa = PositionMondainePoint[slot][a], pf = PositionMondainePoint[slot][f];
            // Aspect 31 measures how far A lies from the antiscion of F. The limit is stored in
            // tenths, so 15 allows less than 1.5 degrees on either side.
            const double d31 = reduire(pa - SphereLocale::CalculerAntisceMondain(static_cast<float>(pf)));
            if (std::abs(d31) < OptInt2[48] / 10.0) EcrireAspectGrille(31, a, QString(), f, QString(), d31, 1, false);
            // Aspect 32 holds when the two positions add up to nearly a full circle: 100 and 262
            // degrees sum to 362, a deviation of 2.
            const double d32 = reduire(pa + pf);
            if (std::abs(d32) < OptInt2[49] / 10.0) EcrireAspectGrille(32, a, QString(), f, QString(), d32, 1, false);
        }
    }
    SlotsAspects[0] = memo0;
    SlotsAspects[1] = memo1;
}

// Connects this module to the orb options and to the aspect search by filling their callback
// tables. The row callback unpacks the search result into EcrireAspectGrille; the slots are not
// passed on, so SlotsAspects must still hold the pair being searched when it is called.
void InstallerServicesTableaux()
{
    GestionOptions::ServicesOrbes.CombinerOrbes = &CombinerOrbes;
    GestionOptions::ServicesOrbes.AvertissementFauxAspects = [] {
        return GetAvertissementFauxAspects(Voisins.TitreCommandeDe && Voisins.TitreCommandeDe(106));
    };
    GestionOptions::ServicesOrbes.GetPointsAxe = &GetPointsAxe;
    GestionOptions::ServicesOrbes.VerifierRecouvrementOrbes = [] { VerifierRecouvrementOrbes(true); };
    GestionOptions::ServicesOrbes.FauxAspectsActifs = &EstFauxAspectsActifs;
    ServicesVoisinsAspects.EcrireAspectGrille = [](const SortieAspect& s) {
        EcrireAspectGrille(s.code, s.pointA, s.texteA, s.pointB, s.texteB, s.ecart, s.etat, s.dissocie);
    };
}

}  // namespace ASP
