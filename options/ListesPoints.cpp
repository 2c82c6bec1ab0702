/*
 * Builds, edits and searches the digit strings that say which points and aspects are selected, and
 * answers a few questions about the chart's zodiac. A selection string in OptStr holds one digit
 * per point, at position code + 1; a list holds codes of fixed width one after another. Code00
 * writes two-digit codes and ValeurChamp reads fields back. The aspect grid is laid out and read
 * back by the same walk, so a box keeps its index in both. The layout must come first, because it
 * sets DernierIndexGrille, the limit of the later reading.
 */
#include "options/ListesPoints.h"

#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/EntierSur.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <stdexcept>

namespace GestionOptions {

namespace {

// Writes character c at position pos (from 1) of s; a shorter string is first padded with "0"
// so that a point-selection string stays a string of digits.
void EcrireCaractere(QString& s, int pos, QChar c)
{
    if (pos < 1) return;
    // Writing "1" at position 5 of "12" pads it to "12000" and gives "12001".
    if (s.size() < pos) s += QString(pos - s.size(), u'0');
    s[pos - 1] = c;
}

QString Code00(int n) { return FormatNombre(n, QStringLiteral("00")); }

// Trailing spaces do not matter to Val, so the three-character aspect entry "07 " gives 7 just as
// "07" does.
int16_t ValeurChamp(const QString& champ) { return Vb::EntierTronque<int16_t>(Vb::Val(champ)); }

}  // namespace

// ==================== Point-selection strings ====================

void EffacerChainePoints(int16_t k)
{
    // One digit for each point code from 0 to 46. The checked access throws when k lies outside
    // the option strings.
    OptStr.at(k) = QString(47, u'0');
}

void PreparerChainePoints(int16_t k)
{
    QString& s = OptStr.at(k);
    // The padding comes first so that the ten writes below always find a character to replace.
    // Digits already present for codes 10 and above are kept.
    if (s.size() < 47) s += QString(47 - s.size(), u'0');
    for (int i = 0; i < 10; ++i) s[i] = u'2';
}

int16_t ChainePointsDeLaCarte(int16_t slot)
{
    // Slots 1 and 2 share string 11, slot 3 has string 20, and any other value, 0 included, uses
    // string 10.
    if (slot == 1 || slot == 2) return 11;
    if (slot == 3) return 20;
    return 10;
}

void MarquerPointsChaine(int16_t k, QChar c, const std::vector<int16_t>& codes)
{
    if (codes.empty()) return;
    // With k = -1 the digit goes into the strings of all the slots, but for the first code only;
    // with another k every code is marked in that one string.
    if (k == -1) {
        for (int s : {10, 11, 20}) EcrireCaractere(OptStr[s], codes.front() + 1, c);
        return;
    }
    for (int16_t e : codes) EcrireCaractere(OptStr.at(k), e + 1, c);
}

// ==================== Lists of the shown points ====================

int16_t CompterPointsAffiches(int16_t slot, int16_t niveau)
{
    int16_t n = 0;
    for (int16_t p = 0; p <= 46; ++p)
        if (FC::PointSelectionne(false, slot, p, niveau)) ++n;
    return n;
}

QString CodePointSiAffiche(int16_t point, int16_t slot, int16_t niveau, const QString& separateur)
{
    // A hidden point gives an empty string without the separator, so callers can join the pieces
    // without testing them.
    return FC::PointSelectionne(false, slot, point, niveau) ? Code00(point) + separateur : QString();
}

QString ListePointsAffiches(bool vernalEnTete, int16_t slot, int16_t niveau, const QString& separateur)
{
    QString r, vernal;
    for (int16_t p = 0; p <= 46; ++p) {
        const QString piece = CodePointSiAffiche(p, slot, niveau, separateur);
        // Point 17 is held back and put in front when asked for. With 3, 17 and 20 shown and ","
        // as separator, the result is "17,03,20,"; the separator also follows the last code.
        if (vernalEnTete && p == 17) vernal = piece;
        else r += piece;
    }
    return vernal + r;
}

QString ListePointsTexte(int16_t slot, const QString& separateur)
{
    // Points 20 and 19 are placed before the general order and 24 and 25 after it. Inside the
    // order, angles are skipped.
    QString r = CodePointSiAffiche(20, slot, 1, separateur) + CodePointSiAffiche(19, slot, 1, separateur);
    for (int i = 0; i + 2 <= OrdrePointsListe.size(); i += 2) {
        const int16_t c = ValeurChamp(OrdrePointsListe.mid(i, 2));
        if (!Voisin::EstAngle(c)) r += CodePointSiAffiche(c, slot, 1, separateur);
    }
    return r + CodePointSiAffiche(24, slot, 1, separateur) + CodePointSiAffiche(25, slot, 1, separateur);
}

QString ListePointsParDistance(int16_t slot, double periode)
{
    // Each shown point is paired with its reduced longitude, and after sorting only the codes are
    // written, two digits each with no separator. The exchange can reorder equal values: a and b
    // at 5 followed by c at 3 come out as c, b, a. A stable sort would give c, a, b.
    std::vector<std::pair<double, int16_t>> e;
    for (int16_t i = 0; i <= 46; ++i)
        if (FC::PointSelectionne(false, slot, i, 1))
            e.emplace_back(FC::RamenerPeriode(Voisin::LongitudeCarte(slot, i), periode), i);
    // Sorted by exchange: every later value strictly smaller than the one at j changes place with it.
    for (size_t j = 0; j + 1 < e.size(); ++j)
        for (size_t k = j + 1; k < e.size(); ++k)
            if (e[k].first < e[j].first) std::swap(e[j], e[k]);
    QString r;
    for (const auto& [valeur, code] : e) r += Code00(code);
    return r;
}

QString ListeCodesPointsOfferts(int16_t largeur, bool avecICDesc, int16_t modeExternes)
{
    QString r;
    // Codes are formatted with three digits and cut from the left: 7 becomes "07" for width 2 and
    // "007" for width 3. A code of 100 or more needs width 3 to stay whole.
    auto ecrire = [&r, largeur](int16_t c) { r += FormatNombre(c, QStringLiteral("000")).right(largeur); };
    const bool cycle = Voisin::EstCycleGraphique(CommandeCarte);
    for (int i = 0; i + 2 <= OrdrePointsListe.size(); i += 2) {
        const int16_t c = ValeurChamp(OrdrePointsListe.mid(i, 2));
        if (!avecICDesc && (c == 21 || c == 22)) continue;
        if (cycle && Voisin::EstPointSpecial(-1, c)) continue;
        ecrire(c);
    }
    // Mode 2 adds both 24 and 25; any other positive mode adds only those that EstPointLune
    // accepts. Zero or less adds neither.
    if (modeExternes > 0)
        for (int16_t p : {24, 25})
            if (modeExternes == 2 || Voisin::EstPointLune(p)) ecrire(p);
    return r;
}

// ==================== Fixed and numbered lists ====================

QString ListeDixPremiersPoints() { return QStringLiteral("00010203040506070809"); }

QString ListeCodesPointsForces()
{
    QString r;
    for (int c : {10, 11, 26, 27, 28, 29}) r += Code00(c);
    return r;
}

QString ListeCodesHypothetiques(const QString& format)
{
    QString r;
    // Numbering starts at 0. The caller's format fixes the width of each code, and whoever splits
    // the list must use that same width.
    for (int i = 0; i < NombreThemesListe; ++i) r += FormatNombre(i, format);
    return r;
}

QString FiltrerCodesListe(const QString& texte, int16_t largeur)
{
    // Guards the division below. An incomplete field at the end is dropped: seven characters of
    // width 2 give three fields.
    if (largeur <= 0) return {};
    QString r;
    const int n = static_cast<int>(texte.size()) / largeur;
    for (int i = 0; i < n; ++i) {
        const QString champ = texte.mid(i * largeur, largeur);
        if (!Voisin::TypeDependDeHeure(ValeurChamp(champ), -1)) r += champ;
    }
    return r;
}

// ==================== Searching code lists ====================

int16_t RangCodeListe(int16_t largeur, int16_t n)
{
    // The result is the rank of the field from 0, not a character position: with width 2, code 12
    // in "030712" has rank 2. If a code occurs twice the first rank is returned, and -1 means
    // absent.
    if (largeur <= 0) return -1;
    const int nombre = static_cast<int>(ListeCodesCourante.size()) / largeur;
    for (int i = 0; i < nombre; ++i)
        if (ValeurChamp(ListeCodesCourante.mid(i * largeur, largeur)) == n) return static_cast<int16_t>(i);
    return -1;
}

bool CodeDansListe(const QString& texte, int16_t n)
{
    // Moves two characters at a time instead of searching the text, so 12 is not found in "0120",
    // whose fields are 01 and 20.
    for (int i = 0; i + 2 <= texte.size(); i += 2)
        if (ValeurChamp(texte.mid(i, 2)) == n) return true;
    return false;
}

// ==================== Local and geodetic angle points ====================

namespace {

void AjouterAuxChaines(int16_t s)
{
    // s is the point's index in the selection string and positions count from 1, hence s + 1.
    // String 11 is marked too unless the previous command was a natal one.
    EcrireCaractere(OptStr[10], s + 1, u'1');
    if (!Voisin::EstCommandeNatale(CommandePrecedente)) EcrireCaractere(OptStr[11], s + 1, u'1');
}

}  // namespace

void ActiverPointsLocaux()
{
    struct Paire { int16_t code, entree, slot; };
    // The two codes of a pair share one place through entree: 162 and 163 both read
    // LieuxPointsLocaux[1]. slot is the position asked of AjouterPointFictif.
    static const Paire paires[6] = {{94, 0, 35}, {95, 0, 36}, {162, 1, 30}, {163, 1, 31}, {164, 2, 27}, {165, 2, 28}};
    for (const Paire& p : paires) {
        // A place value of 100 switches the point off instead of on, here and in
        // ActiverPointLocal.
        if (LieuxPointsLocaux[p.entree] == 100) {
            DesactiverPointLocal(p.code);
            continue;
        }
        const int16_t s = Voisin::AjouterPointFictif(p.code, p.slot);
        // Without an index there is no digit to set and no name to write, so the point is passed
        // over and the others go on.
        if (s == -1) continue;
        AjouterAuxChaines(s);
        if (PointSupplementaire* e = Voisin::PointSupplementaireDe(s))
            e->NomLong =
                (NomPointLocal(p.code, 1) + QStringLiteral(": ") + Voisin::GetLieuPoint(p.code).trimmed()).left(40);
    }
}

void ActiverPointLocal(int16_t entree, int16_t code)
{
    if (entree < 0 || entree > 3) return;
    if (LieuxPointsLocaux[entree] == 100) {
        DesactiverPointLocal(code);
        return;
    }
    // Unlike ActiverPointsLocaux, this looks for a point that already exists and adds none; -1
    // leaves everything as it was.
    const int16_t s = Voisin::ChercherPoint(-17, code, 10, 0);
    if (s == -1) return;
    AjouterAuxChaines(s);
    if (PointSupplementaire* e = Voisin::PointSupplementaireDe(s)) {
        // Only codes 94 to 97 have a text of their own: code 95 uses 4228 + 95 - 94 = 4229. The
        // number also stays in the shared NumeroTexteNom. The name with its place is cut to 40
        // characters.
        if (e->Code >= 94 && e->Code <= 97) {
            NumeroTexteNom = 4228 + e->Code - 94;
            e->NomLong = (Ressources::TextePartie(NumeroTexteNom, 1) + QStringLiteral(": ") +
                          Voisin::GetLieuPoint(code).trimmed()).left(40);
        }
    }
}

void DesactiverPointLocal(int16_t code)
{
    for (int16_t k : {10, 11}) {
        // Each string is searched separately, because the point may be selected in one and not in
        // the other.
        const int16_t s = Voisin::ChercherPoint(-17, code, k, 1);
        if (s != -1) EcrireCaractere(OptStr[k], s + 1, u'0');
    }
}

void DesactiverPointsLocaux()
{
    for (int16_t c : {160, 162, 164, 161, 163, 165}) DesactiverPointLocal(c);
}

// ==================== Chart switches ====================

bool ParallaxeActive()
{
    return OptInt[143] == 1 && CommandeCarte != 553;
}

bool ZodiaqueDeLaCarte(int16_t slot, int16_t v)
{
    // Slot 0 answers yes for two values at once, option 6 and the zodiac of its own level. With 0
    // in one and -1 in the other, both 0 and -1 are accepted. Slots 1 and 2 share level 1.
    if (slot == 0) return v == OptInt[6] || v == ZodiaquesNiveaux[0];
    if (slot == 3) return v == ZodiaquesNiveaux[2];
    return v == ZodiaquesNiveaux[1];
}

bool ZodiaqueSideralActif(int16_t slot)
{
    // This query also changes shared state: -2 at level 1 becomes 0 before anything is tested.
    if (ZodiaquesNiveaux[1] == -2) ZodiaquesNiveaux[1] = 0;
    if (OptInt[6] != -2 && OptInt[6] != 0) return true;
    const bool r = ZodiaqueDeLaCarte(slot, -1);
    // The level looked at here belongs to the current chart's slot, while the slot argument counts
    // only through r. A level of 1 or 3 gives true whatever r is.
    switch (Voisin::SlotCourantCarte()) {
    case 0: return ZodiaquesNiveaux[0] == 1 || ZodiaquesNiveaux[0] == 3 ? true : r;
    case 1: case 2: return ZodiaquesNiveaux[1] == 1 || ZodiaquesNiveaux[1] == 3 ? true : r;
    default: return r;
    }
}

bool ConstellationsInegalesActives()
{
    // Computed before option 11 is looked at, because the call may also reset ZodiaquesNiveaux[1];
    // testing the option first would skip that.
    const bool z = ZodiaqueSideralActif(Voisin::SlotCourantCarte());
    return OptInt[11] == 1 ? z : false;
}

// ==================== Aspect lists ====================

QString ListeCodesVersTexte(const std::vector<int16_t>& codes)
{
    QString r;
    // A comma follows every code, the last included: 1 and 12 give "01,12,".
    for (int16_t c : codes) r += Code00(c) + u',';
    return r;
}

void AjouterCodesListe(int16_t k, const std::vector<int16_t>& codes)
{
    if (k < 0 || k > 100) throw std::out_of_range("AjouterCodesListe: OptStr index outside 0..100");
    QString& s = OptStr[k];
    for (int16_t c : codes) {
        // The space belongs to the entry and keeps the list in steps of three characters. New
        // codes go in front, so adding 5 then 3 to "01 07 " gives "03 05 01 07 ", while a code
        // already present keeps its place.
        const QString entree = Code00(c) + u' ';
        if (!s.contains(entree)) s = entree + s;
    }
}

void InitListeAspectsDefaut(int16_t k)
{
    // Same layout as in AjouterCodesListe, two digits and a space; the final space lets the last
    // entry be found like the others.
    OptStr.at(k) = QStringLiteral("01 07 05 04 03 ");
}

void ReinitSelectionCases()
{
    MajEnfonceeCases = false;
    DerniereCaseCliquee[0] = -1;
}

// ==================== Aspect grid ====================

QString TableauCasesGrille(QChar lettre)
{
    switch (lettre.unicode()) {
    case 'T': return QStringLiteral("ChkAspT");
    case 'P': return QStringLiteral("ChkAsp1");
    case 'X': return QStringLiteral("ChkAspX");
    case 'A': return QStringLiteral("ChkAspA");
    case 'B': return QStringLiteral("ChkAspB");
    case '2': return QStringLiteral("ChkAsp2");
    case 'a': case 'b': return QStringLiteral("ChkAsp");
    default: return {};
    }
}

int16_t ChaineGrille(QChar lettre)
{
    switch (lettre.unicode()) {
    case 'T': return 34;
    case 'P': return 35;
    case 'X': return 36;
    // Under commands 601 and 602 the letter A works on string 99, which leaves string 37
    // untouched. An unknown letter gives -1, which callers must test before indexing OptStr.
    case 'A': return CommandePrecedente == 601 || CommandePrecedente == 602 ? 99 : 37;
    case 'B': return 38;
    case '2': return 39;
    case 'a': return 37;
    case 'b': return 38;
    default: return -1;
    }
}

namespace {

bool SauteParGenre(QChar lettre, int16_t code, int16_t genre)
{
    const char16_t l = lettre.unicode();
    // For these four letters the aspect's kind alone decides; the chart command plays no part.
    if (l == u'T' || l == u'P' || l == u'X' || l == u'2') return genre == 4 || genre == 5 || genre == 8;
    // Whether these five codes are offered depends on the chart command: code 8 is skipped under
    // 81, kept under 186 and kept by default, where only 16 is skipped.
    const bool stellium = code == 8 || code == 9 || code == 16 || code == 19 || code == 24;
    switch (CommandeCarte) {
    case 81: case 383: case 395: case 396: case 397: case 400: case 401: case 492: case 603:
        return genre == 5 || stellium;
    case 457: return genre == 4 || genre == 5 || stellium;
    case 186: case 596: case 602: return false;
    default: return code == 16;
    }
}

}  // namespace

std::vector<CaseAspect> ParcourirGrilleAspects(QChar lettre, bool disposer, int gaucheModele, int hauteurLigne,
                                               int limiteHauteur, int16_t& colonne, int16_t& compte)
{
    std::vector<CaseAspect> cases;
    colonne = 0;
    const int16_t k = ChaineGrille(lettre);
    if (k < 0) {
        compte = -1;
        return cases;
    }
    QString ordre = QString::fromLatin1(OrdreAffichageAspects);
    if ((CommandePrecedente == 113 || CommandePrecedente == 181) && CodeDemarrage == 356)
        ordre.prepend(QStringLiteral("80 "));
    int ligne = 0;
    int16_t n = 0;
    for (int i = 0; i + 3 <= ordre.size(); i += 3) {
        // A reading stops taking boxes after the last index of the preceding layout, while a
        // layout stops after two columns. This keeps both walks to the same boxes.
        if (!disposer && n > DernierIndexGrille) continue;
        if (disposer && colonne >= 2) continue;
        const QString entree = ordre.mid(i, 3);
        const int16_t code = ValeurChamp(entree);
        if (!Voisin::GetRangAspect(code)) continue;
        // TexteAspect is run even for a reading, since the tests below depend on the GenreAspect
        // and AngleAspectCourant of this aspect. ModeAffichage is set to 0 for the call and then
        // restored; AspectCourant keeps the last aspect examined.
        AspectCourant = code;
        const int16_t mode = ModeAffichage;
        ModeAffichage = 0;
        int16_t drapeaux = 33;
        const TypTexteCouleur t = TexteAspect(drapeaux);
        ModeAffichage = mode;
        if (SauteParGenre(lettre, code, GenreAspect)) continue;
        if (GenreAspect == 3 && AngleAspectCourant == 0) continue;
        CaseAspect c;
        c.index = n;
        c.code = code;
        c.tag = entree;
        if (disposer) {
            c.legende = t.Texte.left(6);
            c.gras = GenreAspect < 1;
            c.top = 280 + hauteurLigne * ligne;
            c.left = gaucheModele + 1200 * colonne;
            c.width = 1200;
            // The tag includes its space, matching the three-character entries that
            // LireGrilleAspects stores.
            c.coche = OptStr[k].contains(entree);
        }
        cases.push_back(c);
        ++n;
        if (disposer) {
            // The next row is used only if its lower edge stays below the limit. With a row height
            // of 240 and a limit of 1000, row 0 gives 760 and allows row 1; row 1 gives exactly
            // 1000, so the next box starts a new column.
            if (280 + hauteurLigne * (ligne + 2) < limiteHauteur) ++ligne;
            else {
                ++colonne;
                ligne = 0;
            }
        }
    }
    // This is the last index, not the number of boxes: five boxes give 4 and none gives -1.
    compte = static_cast<int16_t>(n - 1);
    DernierIndexGrille = compte;
    if (!disposer) colonne = 0;
    return cases;
}

std::vector<CaseAspect> DisposerGrilleAspects(QChar lettre, int gaucheModele, int hauteurLigne, int limiteHauteur,
                                              int16_t& colonne, int16_t& compte)
{
    return ParcourirGrilleAspects(lettre, true, gaucheModele, hauteurLigne, limiteHauteur, colonne, compte);
}

void LireGrilleAspects(QChar lettre, const std::function<bool(int16_t)>& coche, int16_t& compte)
{
    int16_t colonne = 0;
    // The measures are zero because a reading computes no positions.
    const std::vector<CaseAspect> cases = ParcourirGrilleAspects(lettre, false, 0, 0, 0, colonne, compte);
    const int16_t k = ChaineGrille(lettre);
    if (k < 0) return;
    QString liste;
    for (const CaseAspect& c : cases)
        if (coche(c.index)) liste += c.tag;
    // The string is replaced as a whole, in display order, so a code that has no box in the grid
    // does not survive the reading.
    OptStr[k] = liste;
}

PagesCouleurs PagesCouleursPourLettre(QChar lettre, bool entreeOrbesVisible)
{
    PagesCouleurs p;
    switch (lettre.unicode()) {
    case 'P': p.CadPla = p.CadCoPl = true; break;
    case 'Z': p.CadZod = true; break;
    case 'D': p.CadDiv = true; break;
    // Both aspect pages depend on whether the orbs entry is visible; the pages of the other
    // letters do not.
    case 'A': p.CadAsp = p.CadAspTraits = entreeOrbesVisible; break;
    default: break;
    }
    return p;
}

}  // namespace GestionOptions
