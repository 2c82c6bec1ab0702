/*
 * Lays out a page as numbered frames cut into columns and writes text into them cell by cell. The
 * layout comes first: frames and column edges go into the shared CadresPage and BordsColonnes, and
 * their rules are drawn. A "#n" code given to EcrireCellule then picks the frame and derives its
 * tab stops from those edges, so the columns must be recorded beforehand. The cells that follow
 * advance ColonneCourante along the stops until a line end resets it. Centring goes through whole
 * twips or whole units, so positions move in small steps rather than continuously.
 */
#include "ephemeris/CadresPage.h"

#include "core/GestionFontes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/FormatsPage.h"
#include "ephemeris/PositionsJour.h"
#include "ephemeris/OutilsPage.h"
#include "platform/SurfaceDessin.h"
#include "platform/SurfaceImprimante.h"

#include <algorithm>
#include <cmath>

namespace EpObjAff {

namespace {

constexpr int32_t kCouleurTraitPage = 0;
// Sample text whose height stands for a line of the font in force; a change of font or size
// changes what it measures.
const QString kX = QStringLiteral("X");

bool SurPapier(const SurfaceDessin& s) { return dynamic_cast<const SurfaceImprimante*>(&s) != nullptr; }

void Trait(SurfaceDessin& s, double x1, double y1, double x2, double y2)
{
    s.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
           kCouleurTraitPage);
}

// The index is not checked. The longest set, frame 1 of a table page with the Sun and the Moon to
// the second, ends at stop 48, within the 101 places.
void Arret(int i, double x, AlignementTab a)
{
    TabsCellules[static_cast<size_t>(i)] = x;
    AlignTabsCellules[static_cast<size_t>(i)] = a;
}

// The three stops of column c of frame n from stop i: left at h units in, centred in the column
// (or a unit left of its middle), right at h units from its right edge.
int TroisArrets(int n, int i, int c, double h, bool milieuExact)
{
    const double e = BordsColonnes(n, c), f = BordsColonnes(n, c + 1);
    Arret(i, e + h * UnitePageX, TabGauche);
    // For a column from 40 to 49 with a unit of 1 and h = 1, the stops are 41, 44.5 (or 44 without
    // the exact middle) and 48.
    Arret(i + 1, milieuExact ? e + (f - e) / 2 : e + (f - UnitePageX - e) / 2, TabCentre);
    Arret(i + 2, f - h * UnitePageX, TabDroite);
    return i + 3;
}

// The factor of a line feed on a page that is not a user ephemeris, by page kind and frame.
double FacteurLigne(const SurfaceDessin& s)
{
    // The result multiplies the height of an "X". On a table page, frames 2 and 5 have no factor:
    // the user gets a message and the 0 leaves the pen on the same line.
    const int n = CadreCourant;
    if (TypePageEph == 2) {
        if (n == 0 || n == 1 || n == 3 || n == 4) return 0.94;
        if (n == 6) return 1.0;
        Messages::Afficher(Ressources::Texte(7827));
        return 0;
    }
    double f = 0.81;
    if (n == 2 || n == 6) f = 0.83;
    else if (n == 3 || n == 4) f = 0.93;
    // Frame 2 of a monthly page thus feeds 0.83 x 0.9 = 0.747 of the height on the printer and
    // 0.83 x 0.46 = 0.382 elsewhere.
    return f * (SurPapier(s) ? 0.9 : 0.46);
}

// Widths of the page in twips, the surface's own measure, and back.
double EnTwips(const SurfaceDessin& s, double largeur)
{
    return s.ScaleX(largeur, ModeEchelle::Utilisateur, ModeEchelle::Twips);
}
double DepuisTwips(const SurfaceDessin& s, double twips)
{
    return s.ScaleX(twips, ModeEchelle::Twips, ModeEchelle::Utilisateur);
}

}  // namespace

double LargeurEntiere(const SurfaceDessin& s, double largeur) {
    return DepuisTwips(s, std::nearbyint(EnTwips(s, largeur)));
}

void EcrireNotice(SurfaceDessin& s, double taille)
{
    Police(s, kPoliceTexte, taille, false, true);
    const QString texte = Ressources::Texte(5328);
    const CadrePage& dernier = CadresPage[static_cast<size_t>(std::clamp<int>(CadreCourant, 0, 6))];
    const CadrePage& page = CadresPage[0];
    s.SetCurrentY(static_cast<float>(dernier.Haut + dernier.Hauteur + 2 * UnitePageY));
    // The offset is a whole number of units: a page 150 wide and a text of 61.3 leave 88.7, taken
    // to 89, and half of it is cut to 44.
    s.SetCurrentX(static_cast<float>(page.Gauche + DivisionEntiere(page.Largeur - s.TextWidth(texte), 2)));
    s.Print(texte);
    // The font belongs to the surface and outlives this call, so the italic is taken off for the
    // text that follows.
    s.Font().Italic = false;
}

double DivisionEntiere(double a, double b)
{
    // A divisor that rounds to zero, such as 0.5, gives 0 instead of a division by zero. With 2 as
    // divisor, 7.5 becomes 8 and gives 4, 6.5 becomes 6 and gives 3, and -7 gives -3.
    const double q = std::nearbyint(b);
    if (q == 0) return 0;
    return std::trunc(std::nearbyint(a) / q);
}

// CompteurColonnes, the page kind, the units and the heights keep their values; they are set
// elsewhere.
void EffacerCadres()
{
    CadresPage = {};
    BordsColonnes.Effacer();
    TabsCellules = {};
    AlignTabsCellules = {};
    CadreCourant = 0;
    ColonneCourante = 0;
}

void DefinirCadre(SurfaceDessin& s, int n, double gauche, double haut, double hauteurTitre, double hauteurEntete,
                  double largeur, double hauteur)
{
    // The initialiser follows the member order of CadrePage, in which the height comes before the
    // width, the reverse of the parameters.
    CadresPage[static_cast<size_t>(n)] = {gauche, haut, hauteurTitre, hauteurEntete, hauteur, largeur};
    // Drawn before the pen is thickened, so the header rule has the caller's pen and the outline
    // the broad one.
    if (hauteurEntete > 0) Trait(s, gauche, haut + hauteurEntete, gauche + largeur, haut + hauteurEntete);
    Plume(s, 2.5);
    s.Line(static_cast<float>(gauche), static_cast<float>(haut), static_cast<float>(gauche + largeur),
           static_cast<float>(haut + hauteur), kCouleurTraitPage, GenreLigne::Boite);
    Plume(s, 1.5);
}

void DefinirColonne(SurfaceDessin& s, int n, int c, double x, double y, double largeur, double hauteur)
{
    // Column 0 must be recorded first: it sets the origin at index -1 from which the other edges
    // are measured. With x = 20 and a width of 7 its edges are 0 and 7; column 1 at x = 27, 10
    // wide, then gets 7 and 17.
    if (c == 0) {
        BordsColonnes(n, -1) = x;
        BordsColonnes(n, 0) = 0;
    } else {
        BordsColonnes(n, c) = x - BordsColonnes(n, -1);
    }
    BordsColonnes(n, c + 1) = x + largeur - BordsColonnes(n, -1);
    if (y > 0) Trait(s, x + largeur, y, x + largeur, y + hauteur);
}

void AllerSousEntete(SurfaceDessin& s)
{
    const CadrePage& c = CadresPage[static_cast<size_t>(std::clamp<int>(CadreCourant, 0, 6))];
    s.SetCurrentX(static_cast<float>(c.Gauche));
    s.SetCurrentY(static_cast<float>(c.Haut + c.HauteurEntete));
    // Set directly, without EchellePolice. ColonneCourante is not touched either, so the next cell
    // goes on from the stop already reached.
    s.Font().Size = 6;
}

// Stops are relative to the frame's left edge and computed from the edges in force now; columns
// changed later need a new load. Older stops beyond the new set are not cleared here, which
// EcrireCellule does before calling.
void ChargerTabsStandard(int n)
{
    const double U = UnitePageX;
    auto E = [n](int c) { return BordsColonnes(n, c); };
    auto milieu = [&](int c) { return E(c) + (E(c + 1) - E(c)) / 2; };
    switch (n) {
    case 1: {
        Arret(0, E(0) + U, TabGauche);
        Arret(1, E(1) - U, TabDroite);
        int i = 2, dernier = 1;
        if (ChoixPageEph == 0 || ChoixPageEph == 1) {
            // The sidereal time, then the Sun and the Moon to the second.
            Arret(2, E(1) + U, TabGauche);
            Arret(3, 11 * U, TabGauche);
            Arret(4, E(2) - U, TabDroite);
            i = 5;
            // Four stops a column, at 1, 3.5 and 6 units in and at the right edge less one. On the
            // table page laid out below, column 2 runs from 17 to 29 and gets 18, 20.5, 23 and 28
            // as stops 5 to 8, with a unit of 1.
            for (int c = 2; c <= 3; ++c) {
                Arret(i, E(c) + U, TabGauche);
                Arret(i + 1, TabsCellules[static_cast<size_t>(i)] + 2.5 * U, TabGauche);
                Arret(i + 2, TabsCellules[static_cast<size_t>(i + 1)] + 2.5 * U, TabGauche);
                Arret(i + 3, E(c + 1) - U, TabDroite);
                i += 4;
            }
            const bool tableau = TypePageEph == 2;
            const int fin = tableau ? 13 : 11;
            // Unit u sits in column u + 2, after the day, the sidereal time, the Sun and the Moon.
            // For tables that is columns 4 to 15, the twelve nine-unit columns of
            // DisposerPageTableau; the two must change together.
            for (int u = 2; u <= fin; ++u) i = TroisArrets(1, i, u + 2, tableau ? 0.8 : 1, u >= 10 || tableau);
            dernier = fin + 2;
        } else {
            for (int u = 1; u <= 10; ++u) i = TroisArrets(1, i, u, 1.1, u >= 10 || TypePageEph == 2);
            dernier = 10;
        }
        CompteurColonnes = static_cast<int16_t>(dernier + 1);
        break;
    }
    case 2:
        Arret(0, E(0) + U, TabGauche);
        Arret(1, E(1) - U, TabDroite);
        Arret(2, E(1) + U, TabGauche);
        Arret(3, E(1) + 3.5 * U, TabGauche);
        Arret(4, E(1) + 6 * U, TabGauche);
        Arret(5, E(2) - U, TabDroite);
        Arret(6, E(2) + U, TabGauche);
        Arret(7, milieu(2), TabCentre);
        Arret(8, E(3) - U, TabDroite);
        break;
    case 3: {
        const bool tableau = TypePageEph == 2;
        Arret(0, 3.5 * U, TabDroite);
        Arret(1, 6 * U, TabGauche);
        Arret(2, 14 * U, TabGauche);
        // Tables measure these two stops back from the right edge, so they follow the table's
        // width; the monthly page has them at fixed distances from the left.
        Arret(3, tableau ? E(1) - 9 * U : 18 * U, TabGauche);
        Arret(4, tableau ? E(1) - 6 * U : 21 * U, TabGauche);
        Arret(5, E(1) - U, TabDroite);
        break;
    }
    case 4:
        Arret(0, E(0) + U, TabGauche);
        Arret(1, 13 * U, TabGauche);
        break;
    case 5: {
        Arret(0, E(0) + U, TabGauche);
        Arret(1, E(1) - U, TabDroite);
        int i = 2;
        for (int c = 1; c <= 13; ++c) i = TroisArrets(5, i, c, 1, true);
        CompteurColonnes = 14;
        break;
    }
    case 6: {
        // Stop 0 stays empty, so a first cell with the usual step of 1 lands on the first column.
        // For a column from 0 to 30 with a unit of 1 the five stops are 2.5, 3.5, 9, 19 and 29.
        int i = 1;
        for (int c = 0; c <= 6; ++c) {
            Arret(i, E(c) + 2.5 * U, TabDroite);
            Arret(i + 1, E(c) + 3.5 * U, TabGauche);
            const double troisieme = E(c) + 9 * U;
            Arret(i + 2, troisieme, TabGauche);
            Arret(i + 3, troisieme + (E(c + 1) - U - troisieme) / 2, TabCentre);
            Arret(i + 4, E(c + 1) - U, TabDroite);
            i += 5;
        }
        CompteurColonnes = 7;
        break;
    }
    default:
        break;
    }
}

void EcrireCellule(SurfaceDessin& s, const QString& texte, int pas, bool finLigne)
{
    if (texte.startsWith(u'#')) {
        // The digit right after "#" decides: "#3" gives 3, while "#03" gives 0 and so skips the
        // move to a frame. Text that starts with "#", "?" or "$" is consumed as a code and is not
        // printed.
        const int n = texte.size() > 1 && texte[1].isDigit() ? texte[1].digitValue() : 0;
        if (n >= 1 && n <= 6) {
            CadreCourant = static_cast<int16_t>(n);
            const CadrePage& c = CadresPage[static_cast<size_t>(n)];
            s.SetCurrentX(static_cast<float>(c.Gauche + UnitePageX));
            s.SetCurrentY(static_cast<float>(c.Haut));
        }
        ColonneCourante = 0;
        TabsCellules = {};
        AlignTabsCellules = {};
        // Loaded after the clearing, so no stop of a longer previous set survives. The length test
        // means that a longer code beginning with a valid digit moves to the frame but leaves it
        // without stops.
        if (texte.size() == 2 && n >= 1 && n <= 6) ChargerTabsStandard(n);
        return;
    }
    if (texte.startsWith(u'?') || texte.startsWith(u'$')) {
        // Only the height moves, not the horizontal position, so these codes belong after a
        // finished line, where the pen is already at the left edge.
        s.SetCurrentY(static_cast<float>(s.CurrentY() + (SurPapier(s) ? 0.35 : 0.28) * s.TextHeight(kX)));
        ColonneCourante = 0;
        return;
    }
    // The step is taken before printing: at the start of a line a step of 1 reaches stop 1, and
    // stop 0 needs a step of 0, as EcrireJourSemaine uses for the weekday.
    ColonneCourante = static_cast<int16_t>(ColonneCourante + pas);
    if (CadreCourant >= 1 && CadreCourant <= 6) {
        const CadrePage& c = CadresPage[static_cast<size_t>(CadreCourant)];
        const size_t i = static_cast<size_t>(std::clamp<int>(ColonneCourante, 0, 100));
        const double arret = TabsCellules[i];
        // Without a stop the text follows on from where the pen stands.
        if (arret > 0) {
            switch (AlignTabsCellules[i]) {
            case TabGauche: s.SetCurrentX(static_cast<float>(arret + c.Gauche)); break;
            case TabDroite: s.SetCurrentX(static_cast<float>(arret + c.Gauche - s.TextWidth(texte))); break;
            case TabCentre: {
                // Half the width in whole twips, as the surface measures it.
                const double moitie = DepuisTwips(s, DivisionEntiere(EnTwips(s, s.TextWidth(texte)), 2));
                s.SetCurrentX(static_cast<float>(arret - moitie + c.Gauche));
                break;
            }
            default: break;
            }
        }
    } else {
        // Outside frames 1 to 6 there are no stops: the text prints at the pen and the count stays
        // at 0.
        ColonneCourante = 0;
    }
    if (!texte.isEmpty()) s.Print(texte);
    if (!finLigne) return;
    const double f = FacteurLigne(s);
    // On a user ephemeris the feed is fixed by the layout; otherwise it follows the font size in
    // force at the moment the line ends.
    s.SetCurrentY(static_cast<float>(s.CurrentY() + (EphemeridesUtilisateur ? HauteurLigneEph : f * s.TextHeight(kX))));
    s.SetCurrentX(static_cast<float>(CadresPage[static_cast<size_t>(std::clamp<int>(CadreCourant, 0, 6))].Gauche));
    ColonneCourante = 0;
}

double YBandeTitre(const SurfaceDessin& s, int n)
{
    const CadrePage& c = CadresPage[static_cast<size_t>(n)];
    return c.Haut + (c.HauteurTitre - s.TextHeight(kX)) / 2;
}

// With Haut 15, a title band of 4, a header height of 10 and an "X" 3 high, the title goes at
// 15.5, the header at 20.5 and a text over both bands at 18.5.
double YBandeEntete(const SurfaceDessin& s, int n)
{
    const CadrePage& c = CadresPage[static_cast<size_t>(n)];
    return c.Haut + c.HauteurTitre + ((c.HauteurEntete - c.HauteurTitre) - s.TextHeight(kX)) / 2;
}

double YDeuxBandes(const SurfaceDessin& s, int n)
{
    const CadrePage& c = CadresPage[static_cast<size_t>(n)];
    return c.Haut + (c.HauteurEntete - s.TextHeight(kX)) / 2;
}

// Since q names a left edge, centring over columns p to r takes q = r + 1. Modes other than 2
// ignore q.
void EcrireTexteColonnes(SurfaceDessin& s, const QString& texte, int p, int q, int mode)
{
    const int n = std::clamp<int>(CadreCourant, 0, 6);
    double o = UnitePageX;
    if (mode == 2) {
        o = DepuisTwips(s,
                        DivisionEntiere(EnTwips(s, BordsColonnes(n, q) - BordsColonnes(n, p) - s.TextWidth(texte)), 2));
        if (o < 0) o = UnitePageX;
    }
    s.SetCurrentX(static_cast<float>(BordsColonnes(n, p) + CadresPage[static_cast<size_t>(n)].Gauche + o));
    s.Print(texte);
}

// Works in two passes: the first sorts the characters by font to measure the whole width, which
// the starting position needs, and the second prints them in their order. "^^" prints a "^" in the
// symbol font, and a "^" at the very end is dropped.
void EcrireTexteSymboles(SurfaceDessin& s, const QString& texte, int p, int q, int mode, bool finLigne)
{
    const double taille = s.Font().Size;
    QString symboles, simple;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] != u'^') simple += texte[i];
        else if (++i < texte.size()) symboles += texte[i];
    }
    Police(s, kPoliceSymboles, taille);
    double w = LargeurEntiere(s, s.TextWidth(symboles));
    Police(s, kPoliceTexte, taille);
    w = LargeurEntiere(s, w + s.TextWidth(simple));
    const int n = std::clamp<int>(CadreCourant, 0, 6);
    const CadrePage& c = CadresPage[static_cast<size_t>(n)];
    if (mode == 0) {
        s.SetCurrentX(static_cast<float>(c.Gauche));
    } else if (mode == 1) {
        s.SetCurrentX(static_cast<float>(c.Gauche + c.Largeur - w));
    } else if (mode == 2) {
        const double twips = std::nearbyint(EnTwips(s, BordsColonnes(n, q) - BordsColonnes(n, p) - w));
        double o = DepuisTwips(s, std::trunc(twips / 2));
        if (o < 0) o = LargeurEntiere(s, UnitePageX);
        s.SetCurrentX(static_cast<float>(c.Gauche + BordsColonnes(n, p) + o));
    }
    QString suite;
    // Prints the pending plain characters as one run. It must be called before the font changes,
    // or they would come out after the symbol and in its font.
    auto vider = [&] {
        if (suite.isEmpty()) return;
        s.Print(suite);
        suite.clear();
    };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] != u'^') {
            suite += texte[i];
            continue;
        }
        vider();
        if (++i >= texte.size()) break;
        Police(s, kPoliceSymboles, taille);
        s.Print(QString(texte[i]));
        Police(s, kPoliceTexte, taille);
    }
    vider();
    Police(s, kPoliceTexte, taille);
    // An empty cell with a step of 0 prints nothing but makes the usual line feed and resets the
    // stop count.
    if (finLigne) EcrireCellule(s, QString(), 0, true);
}

void VerifierPoliceSymboles()
{
    // When no such service is installed, the check is skipped and nothing is reported.
    const auto disponible = GestionFontes::services.PoliceDisponible;
    if (disponible && !disponible(kPoliceSymboles))
        Messages::Afficher(Ressources::Texte(7828) + u' ' + kPoliceSymboles);
}

// Moves four stops with seconds and three without, exactly one position's share of the frame 1
// set, so the next call starts on the next column. After stop 4 the Sun takes stops 5, 7 and 8 and
// the Moon 9, 11 and 12.
void EcrireUnites(SurfaceDessin& s, bool secondes)
{
    EcrireCellule(s, QStringLiteral(" °"));
    EcrireCellule(s, secondes ? QStringLiteral(" ’") : QStringLiteral("’"), 2);
    if (secondes) EcrireCellule(s, QStringLiteral("”"));
}

void FinirLigneUnites(SurfaceDessin& s, double tailleFin, double tailleLignes)
{
    // The size must change before the empty cell, because outside user ephemerides the feed is
    // measured in that size.
    s.Font().Size = static_cast<float>(tailleFin);
    EcrireCellule(s, QString(), 0, true);
    s.Font().Size = static_cast<float>(tailleLignes);
}

void FinirLigneJour(SurfaceDessin& s, int& w)
{
    EcrireCellule(s, QString(), 0, true);
    if (w == 0) EcrireCellule(s, QStringLiteral("$"));
    w = (w + 1) % 7;
}

int EcrireJourSemaine(SurfaceDessin& s, int decalage, double date, int jourSemaine)
{
    // The half day rounds to the nearest day, so a small error in the date does no harm: 1.9999
    // days after the month's start gives floor(2.4999) + 1 = 3, as 2 days do.
    const int jour = static_cast<int>(std::floor(date - DebutMoisEph[static_cast<size_t>(DemiPageEph)] + 0.5)) + 1;
    int w = decalage + jourSemaine;
    // One subtraction is enough only while the sum stays below 14.
    if (w >= 7) w -= 7;
    EcrireCellule(s, AbreviationJourSemaine(LangueCourante, w), 0);
    EcrireCellule(s, QString::number(jour), 1);
    return jour;
}

double MargeGauchePage()
{
    // With a unit of 1 the wide content is 149.2 across and leaves 15.8, taken to 16, hence a
    // margin of 8; the narrow one is 111.1 across and gives 27.
    const double largeur = (ChoixPageEph <= 1 ? 10744.0 : 8000.0) * UnitePageX / 72;
    return DivisionEntiere(165 * UnitePageX - largeur, 2);
}

void DisposerPageTableau(SurfaceDessin& s, double haut, bool impression)
{
    Plume(s, 1.5);
    Police(s, kPoliceTexte, EchellePolice * 9.5);
    // The band is measured in the font just set, so the font must be chosen first.
    const double b = 1.3 * s.TextHeight(kX);
    // Changes the shared height in place: the caller must set it afresh for each page, or the band
    // would be added again.
    HauteurUtilePage += b - 5 * UnitePageY;
    const double hp = HauteurUtilePage, h = 0.962 * hp;
    // For a height of 200 the table takes 192.4 and leaves 7.6 to the notes; a line is then 5.36
    // high in print and 5.41 otherwise.
    HauteurLigneEph = impression ? h / 35.9 : hp / 37;
    const double x0 = MargeGauchePage();
    double x = x0;
    int c = 0;
    // Records the next column and moves x past it, so the order of the calls is the order of the
    // columns. The frame comes afterwards because its width is known only once x has passed the
    // last one.
    auto colonne = [&](double largeur) {
        DefinirColonne(s, 1, c++, x, haut, largeur, h);
        x += largeur;
    };
    colonne(7);
    if (ChoixPageEph == 1) {
        colonne(10);
        colonne(12);
        colonne(12);
        for (int k = 4; k <= 15; ++k) colonne(9);
    } else {
        for (int k = 1; k <= 10; ++k) colonne(9);
    }
    const double largeur = x - x0;
    // The band height is passed twice: title and header end at the same rule, leaving no separate
    // header band.
    DefinirCadre(s, 1, x0, haut, b, b, largeur, h);
    const CadrePage& c1 = CadresPage[1];
    DefinirCadre(s, 4, x0, c1.Haut + c1.Hauteur, 3.5 * UnitePageY, 0, largeur, hp - c1.Hauteur);
    // The notes form a single column as wide as the table, recorded by hand so that no rule is
    // drawn; writers that centre between columns 0 and 1 rely on these edges.
    BordsColonnes(4, -1) = x0;
    BordsColonnes(4, 0) = 0;
    BordsColonnes(4, 1) = largeur;
    DefinirCadre(s, 0, x0, haut, 0, 0, largeur, hp);
    s.SetCurrentX(0);
    s.SetCurrentY(0);
}

}  // namespace EpObjAff
