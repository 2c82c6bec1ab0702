/*
 * Draws the monthly ephemeris page and the pages of the table of houses, and prints runs of
 * months. DessinerPageMois fixes the geometry and type size, spreads the aspectarian, lays out the
 * frames and then calls one writer per frame. The writers share global state (the frames, the
 * column edges, the current column and frame, the text cursor), so their order matters.
 * ImprimerMois selects a slot with DemiPageEph and computes the month into it before each drawing.
 * For the houses, PreparerTable checks the latitude and fills part of a Table, and
 * DessinerPageTableMaisons computes every row from it while drawing.
 */
#include "ephemeris/PagesEphemerides.h"

#include "astro/Nutation.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "ephemeris/Aspectarian.h"
#include "ephemeris/CadresPage.h"
#include "core/Ressources.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/FormatsPage.h"
#include "ephemeris/OutilsPage.h"
#include "ephemeris/PositionsJour.h"
#include "ephemeris/ReglagesEphemerides.h"
#include "ephemeris/TableMaisons.h"
#include "options/GestionOptionsNoms.h"
#include "platform/SurfaceDessin.h"
#include "platform/SurfaceImprimante.h"

#include "core/MiseEnForme.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The Julian date of noon on 1 January 2000. It is subtracted from the Julian dates held here
// before they go to GetDat0, and added to what JourJ2000 returns.
constexpr double kJ2000 = 2451545.0;
// One degree in radians: multiplying by it converts to radians, dividing converts back to degrees.
constexpr double kDeg = 3.14159265358979323846 / 180;
const QString& kTexte = EpObjAff::kPoliceTexte;
const QString& kSymboles = EpObjAff::kPoliceSymboles;
using EpObjAff::Centrer;
using EpObjAff::CommencerPage;
using EpObjAff::Ecrire;
using EpObjAff::Police;
using EpObjAff::TaillePoints;
using EpObjAff::TaillePour;

// The grid of the monthly aspectarian: 7 columns of 41 lines.
constexpr int kColonnesAspectarian = 7, kLignesAspectarian = 41;

}  // namespace

namespace EpGenEphUser {

namespace {

using namespace EpObjAff;

// Glyphs of the rows 1-17 in the symbol font: Sun to Pluto, true node, true apogee, mean node,
// mean apogee, Ceres, Chiron, Moon at 12h.
constexpr std::array<int, 18> kGlyphes = {0, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 87, 88, 92, 91, 98};
// Rows count from 1, so entry 0 only fills the place. The row is not checked and must lie between
// 0 and 17. Rows 11 and 13 share one glyph, as do 12 and 14, which is why GlypheLegende adds a
// caption to those four.
QString GlypheLigne(int ligne) { return QString(QChar(kGlyphes[static_cast<size_t>(ligne)])); }
// The phase glyphs: new moon, first quarter, full moon, last quarter.
const QString kNouvelleLune(QChar(111)), kPremierQuartier(QChar(109)), kPleineLune(QChar(107)),
    kDernierQuartier(QChar(113));

QString JourColonne() { return LangueCourante == 3 ? QStringLiteral("Gior.") : Ressources::Texte(2199); }
QString HeureMinute() { return LettresUnites.Heure + u':' + LettresUnites.Minute; }

// Tab-separated fields of an event or a phase, one cell each ("^" before a glyph of the symbol font).
void EcrireChamps(SurfaceDessin& s, const QString& texte)
{
    // The size is read before the first change of font, so glyphs and text keep the size the
    // caller had set. The text font is put back at the end, whatever the last field was.
    const double taille = s.Font().Size;
    // Empty fields are kept by split and still take a cell, so the fields after them stay at their
    // own stops.
    for (const QString& champ : texte.split(u'\t')) {
        const bool glyphe = champ.startsWith(u'^');
        Police(s, glyphe ? kPoliceSymboles : kPoliceTexte, taille);
        EcrireCellule(s, glyphe ? champ.mid(1) : champ);
    }
    Police(s, kPoliceTexte, taille);
}

// A row glyph at a column's left edge, followed by its caption in small type half a unit lower.
void GlypheLegende(SurfaceDessin& s, int cadre, int colonne, int ligne, int texte, double m)
{
    Police(s, kPoliceSymboles, EchellePolice * 9.5);
    s.SetCurrentY(static_cast<float>(YBandeEntete(s, cadre)));
    s.SetCurrentX(static_cast<float>(BordsColonnes(cadre, colonne) + CadresPage[static_cast<size_t>(cadre)].Gauche +
                                     2 * UnitePageX));
    s.Print(GlypheLigne(ligne));
    Police(s, kPoliceTexte, 6 * m);
    // Only the vertical position is set again: the caption goes on from the horizontal position
    // where the glyph ended.
    s.SetCurrentY(static_cast<float>(YBandeEntete(s, cadre) + 0.5 * UnitePageY));
    s.Print(u' ' + Ressources::Texte(texte));
}

// A frame of one column spanning it, not drawn.
void ColonneUnique(int n)
{
    // Edge -1 holds the absolute left of the frame, while edges 0 and up are offsets from it; this
    // is why the writers add Gauche to BordsColonnes. DefinirCadre must already have filled frame
    // n.
    BordsColonnes(n, -1) = CadresPage[static_cast<size_t>(n)].Gauche;
    BordsColonnes(n, 0) = 0;
    BordsColonnes(n, 1) = CadresPage[static_cast<size_t>(n)].Largeur;
}

// The monthly page in six frames: 1 the longitudes, 2 the Moon at 12h and its declination, 3 the
// phases, 4 the headings, 5 the declinations and the slow bodies every second day, 6 the
// aspectarian; 0 the outline.
void DisposerPageMensuelle(SurfaceDessin& s)
{
    Plume(s, 1.5);
    const double hp = HauteurUtilePage, t = HautTableauPage, x0 = MargeGauchePage();
    // One line of the page is 210 / 104, about 2.02 units; DessinerPageMois derives its type size
    // from the same quotient.
    HauteurLigneEph = hp / 104;
    // Frame 1: the day, the sidereal time, then the bodies; their rules under the title band.
    static constexpr double kLargeurs1[14] = {7, 10, 12, 12, 11, 11, 11, 11, 11, 11, 11, 11, 9.5, 9.5};
    double x = x0;
    for (int c = 0; c < 14; ++c) {
        // Columns 0 and 1 start at the top of the frame and are 78 high, the others start under
        // the title band and are 74 high, so all end at t + 78. The last column gets 0 in place of
        // a top, as do the last columns of frames 2, 5 and 6.
        DefinirColonne(s, 1, c, x, c == 13 ? 0 : c <= 1 ? t : t + 4, kLargeurs1[c], c <= 1 ? 78 : 74);
        x += kLargeurs1[c];
    }
    const double w1 = x - x0;
    DefinirCadre(s, 1, x0, t, 4, 8, w1, 78);
    s.Line(static_cast<float>(x0 + 17), static_cast<float>(t + 4), static_cast<float>(x0 + w1),
           static_cast<float>(t + 4), 0);
    // Frame 2.
    const CadrePage& c1 = CadresPage[1];
    // Each frame starts where the stored geometry of the one above ends, and its height is what
    // remains down to a fixed level (157, 177, then the full 210). With heights stored as given,
    // the left stack is 78, 79, 20 and 33, and on the right frames 5 and 6 take 43.5 and 88.5
    // under frame 1. The frames must therefore be defined in this order. The width 27 is the sum
    // of the three columns, 7, 12 and 8.
    DefinirCadre(s, 2, x0, c1.Haut + c1.Hauteur, 4, 8, 27, 157 - c1.Hauteur);
    const CadrePage& c2 = CadresPage[2];
    DefinirColonne(s, 2, 0, x0, c2.Haut, 7, c2.Hauteur);
    DefinirColonne(s, 2, 1, x0 + 7, c2.Haut, 12, c2.Hauteur);
    DefinirColonne(s, 2, 2, x0 + 19, 0, 8, c2.Hauteur);
    // Frames 3 and 4.
    DefinirCadre(s, 3, x0, c2.Haut + c2.Hauteur, 3.5, 6.5, 27, 177 - c1.Hauteur - c2.Hauteur);
    ColonneUnique(3);
    const CadrePage& c3 = CadresPage[3];
    DefinirCadre(s, 4, x0, c3.Haut + c3.Hauteur, 3.5, 6.5, 27, hp - c1.Hauteur - c2.Hauteur - c3.Hauteur);
    ColonneUnique(4);
    // Frame 5: the declinations, then (a thick rule between) four longitude columns a unit wider.
    DefinirCadre(s, 5, x0 + 27, c2.Haut, 4, 8, w1 - 27, 121.5 - c1.Hauteur);
    const CadrePage& c5 = CadresPage[5];
    s.Line(static_cast<float>(c5.Gauche + 7.5), static_cast<float>(c5.Haut + 4),
           static_cast<float>(c5.Gauche + c5.Largeur), static_cast<float>(c5.Haut + 4), 0);
    DefinirColonne(s, 5, 0, c5.Gauche, c5.Haut, 7.5, c5.Hauteur);
    // The 4 units held back here are the extra unit given to each of columns 10 to 13. For a frame
    // 121 wide, base is 109.5 / 13 = 8.42, and 7.5 + 13 * 8.42 + 4 gives 121 again.
    const double base = (c5.Largeur - 4 - 7.5) / 13;
    x = c5.Gauche + 7.5;
    for (int c = 1; c <= 13; ++c) {
        const double w = base + (c >= 10 ? 1 : 0);
        // Column 9 is the last of the declinations, Pluto's. The thick pen serves for it alone and
        // is set back to 1.5 before the next column.
        if (c == 9) Plume(s, 2.5);
        DefinirColonne(s, 5, c, x, c == 13 ? 0 : c == 9 ? c5.Haut : c5.Haut + 4, LargeurEntiere(s, w),
                       c == 9 ? c5.Hauteur : c5.Hauteur - 4);
        Plume(s, 1.5);
        // x advances by the exact w and not by the width from LargeurEntiere, so adjustments of
        // single columns do not add up across the frame.
        x += w;
    }
    // Frame 6: the aspectarian's seven columns.
    DefinirCadre(s, 6, x0 + 27, c5.Haut + c5.Hauteur, 4, 4, w1 - 27, hp - c1.Hauteur - c5.Hauteur);
    const CadrePage& c6 = CadresPage[6];
    x = c6.Gauche;
    for (int c = 0; c < kColonnesAspectarian; ++c) {
        const double w = c6.Largeur / kColonnesAspectarian;
        // The title of the aspectarian is centred over the first two columns, so the first column
        // starts 4 units lower and its rule does not cut the title.
        const double y = c == 6 ? 0 : c == 0 ? c6.Haut + 4 : c6.Haut;
        DefinirColonne(s, 6, c, x, y, LargeurEntiere(s, w), c == 0 ? c6.Hauteur - 4 : c6.Hauteur);
        x += w;
    }
    // The outline takes the whole width and height. Frame 0 is also what DessinerPageMois reads to
    // place the title of the month.
    DefinirCadre(s, 0, x0, t, 0, 0, w1, hp);
    s.SetCurrentX(0);
    s.SetCurrentY(0);
}

// Frame 1: the longitudes at 0h of every day.
void EcrireCadreLongitudes(SurfaceDessin& s, size_t slot, double m, int premierJourSemaine)
{
    Police(s, QStringLiteral("Arial"), 8 * m, true);
    s.SetCurrentY(static_cast<float>(YBandeTitre(s, 1)));
    EcrireTexteColonnes(s, Ressources::Texte(4942), 2, 13, 2);
    s.Font().Bold = false;
    s.SetCurrentY(static_cast<float>(YDeuxBandes(s, 1)));
    EcrireTexteColonnes(s, JourColonne(), 0, 0, 0);
    s.Font().Bold = true;
    EcrireTexteColonnes(s, Ressources::Texte(5231), 1, 2, 2);
    s.Font().Bold = false;
    CompteurColonnes = 2;
    Police(s, kPoliceSymboles, EchellePolice * 9.5);
    s.SetCurrentY(static_cast<float>(YBandeEntete(s, 1)));
    VerifierPoliceSymboles();
    // Row n goes to column n + 1, since columns 0 and 1 hold the day and the sidereal time.
    // CompteurColonnes is 12 after the loop, and the two captioned glyphs take columns 12 and 13.
    for (int ligne = 1; ligne <= 10; ++ligne, ++CompteurColonnes)
        EcrireTexteColonnes(s, GlypheLigne(ligne), CompteurColonnes, CompteurColonnes + 1, 2);
    GlypheLegende(s, 1, 12, 11, 5233, m);
    GlypheLegende(s, 1, 13, 12, 5233, m);
    CompteurColonnes = 13;

    AllerSousEntete(s);
    s.SetCurrentY(static_cast<float>(s.CurrentY() + UnitePageY / 6));
    ColonneCourante = 1;
    Police(s, kPoliceTexte, 6 * m);
    for (int u : {3024, 3025, 3026}) EcrireCellule(s, Ressources::Texte(u));
    s.SetCurrentY(static_cast<float>(s.CurrentY() + UnitePageY / 6));
    s.Font().Size = static_cast<float>(10 * m);
    // Only the first two rows, the Sun and the Moon, get a seconds unit, which matches the
    // EcrireSecondes calls for rows 1 and 2 below.
    for (int ligne = 1; ligne <= 12; ++ligne) EcrireUnites(s, ligne <= 2);
    FinirLigneUnites(s, 8 * m, 6 * m);

    const double fin = FinMoisEph[slot];
    PourChaqueJour(s, premierJourSemaine, [&](double d, int j, bool extremite) {
        const size_t jj = static_cast<size_t>(j);
        // Row 0 is the sidereal time. It is rounded to the nearest second before it is split, so
        // 5.99999 is written 06 00 00 and not 05 59 59.
        const auto t = FormaterAngle(false, PositionsJour[jj][0][slot], 3600);
        EcrireCellule(s, t.degres);
        EcrireCellule(s, t.minutes);
        EcrireCellule(s, t.troisieme);
        for (int ligne : {1, 2})
            EcrireSecondes(s, PositionsJour[jj][static_cast<size_t>(ligne)][slot], ligne, extremite);
        for (int ligne = 3; ligne <= 12; ++ligne) EcrireLongitudeJour(s, d, fin, j, ligne, ligne <= 10);
    });
    // Each writer ends with the mark of its own frame, "#0" and its number, then the mark of the
    // next frame. DessinerPageMois writes "#1" before the first writer and frame 6 ends with "#06"
    // alone. A writer moved or left out breaks this chain.
    EcrireCellule(s, QStringLiteral("#01"));
    EcrireCellule(s, QStringLiteral("#2"));
}

// Frame 2: the Moon at 12h and the Moon's declination.
void EcrireCadreLune(SurfaceDessin& s, size_t slot, double m, int premierJourSemaine)
{
    Police(s, kPoliceTexte, 8 * m, true);
    EcrireTexteColonnes(s, Ressources::Texte(1729), 1, 2, 2);
    EcrireTexteColonnes(s, Ressources::Texte(1743), 2, 3, 2);
    s.Font().Bold = false;
    EcrireCellule(s, QString(), 0, true);
    const CadrePage& c = CadresPage[2];
    // The caption is centred on the line between the title band and the row of glyphs, as it
    // serves both.
    s.SetCurrentY(static_cast<float>(c.Haut + c.HauteurTitre - s.TextHeight(QStringLiteral("X")) / 2));
    EcrireTexteColonnes(s, JourColonne(), 0, 0, 0);
    s.SetCurrentY(static_cast<float>(YBandeEntete(s, 2)));
    EcrireTexteSymboles(s, u'^' + GlypheLigne(2) + QStringLiteral(" 12h"), 1, 2, 2, false);
    EcrireTexteSymboles(s, u'^' + GlypheLigne(2) + QStringLiteral(" 0h"), 2, 3, 2, true);
    AllerSousEntete(s);
    s.Font().Size = static_cast<float>(10 * m);
    ColonneCourante = 1;
    EcrireUnites(s, true);
    EcrireUnites(s, false);
    FinirLigneUnites(s, 8 * m, 6 * m);
    PourChaqueJour(s, premierJourSemaine, [&](double, int j, bool extremite) {
        const size_t jj = static_cast<size_t>(j);
        // Row 17 is the Moon at 12h and row 2 the Moon at 0h, in the order of the two headings
        // above.
        EcrireSecondes(s, PositionsJour[jj][17][slot], 17, extremite);
        EcrireDeclinaison(s, DeclinaisonsJour[jj][2][slot], 2, extremite);
    });
    EcrireCellule(s, QStringLiteral("#02"));
    EcrireCellule(s, QStringLiteral("#3"));
}

// Frame 3: the lunar phases of the month.
void EcrirePhases(SurfaceDessin& s, const MoisAspectarian& mois, double m)
{
    Police(s, QStringLiteral("Arial"), 8 * m, true);
    s.SetCurrentY(static_cast<float>(YBandeTitre(s, 3) + 0.3 * UnitePageY));
    EcrireTexteColonnes(s, Ressources::Texte(5234), 0, 1, 2);
    Police(s, kPoliceSymboles, 7 * m);
    s.SetCurrentY(static_cast<float>(YBandeTitre(s, 3) + 0.5 * UnitePageY));
    const CadrePage& c = CadresPage[3];
    // The glyphs stand on either side of the centred title, two units in from the edges of the
    // frame: new moon and last quarter on the left, full moon and first quarter on the right.
    Ecrire(s, BordsColonnes(3, 0) + c.Gauche + 2 * UnitePageX, s.CurrentY(), kNouvelleLune + u' ' + kDernierQuartier);
    EcrireADroite(s, BordsColonnes(3, 1) + c.Gauche - 2 * UnitePageX, s.CurrentY(),
                  kPleineLune + u' ' + kPremierQuartier);
    Police(s, kPoliceTexte, 6 * m);
    s.SetCurrentY(static_cast<float>(YBandeEntete(s, 3)));
    ColonneCourante = -1;
    EcrireCellule(s, JourColonne());
    EcrireCellule(s, QStringLiteral("  ") + HeureMinute());
    const QString phase = QStringLiteral("  ") + Ressources::Texte(1534);
    // The caption is centred on stop 2 and printed directly, without EcrireCellule. The current
    // column is therefore set by hand just after, so that the next cell follows on from stop 2.
    s.SetCurrentX(static_cast<float>(c.Gauche + TabsCellules[2] - s.TextWidth(phase) / 2));
    s.Print(phase);
    ColonneCourante = 2;
    EcrireCellule(s, Ressources::Texte(1729), 2);
    EcrireCellule(s, QString(), 0, true);
    s.SetCurrentX(static_cast<float>(c.Gauche));
    s.SetCurrentY(static_cast<float>(c.Haut + c.HauteurEntete + 0.3 * s.TextHeight(QStringLiteral("X"))));
    for (const PhaseLunaire& p : mois.phases) {
        // Every phase starts from the same column as the heading line, so that its fields fall
        // under their captions. A month's list may have any length, since nothing here counts the
        // lines against the height of the frame.
        ColonneCourante = -1;
        EcrireChamps(s, TextePhase(p));
        EcrireCellule(s, QString(), 0, true);
    }
    EcrireCellule(s, QStringLiteral("#03"));
    EcrireCellule(s, QStringLiteral("#4"));
}

// Frame 4: the heading lines of the month, labels at stop 0 and values ("=" included) at stop 1.
void EcrireEntetes(SurfaceDessin& s, size_t slot, double m)
{
    // Entry 0 is the title and entry 1 the line under it, both written without looking at
    // NombreEntetesPage. Entries 2 to 13 are the body, and that count can end them sooner.
    const auto& lignes = EntetesPage[slot];
    Police(s, QStringLiteral("Arial"), 8 * m, true);
    s.SetCurrentY(static_cast<float>(YBandeTitre(s, 4) + 0.3 * UnitePageY));
    EcrireTexteColonnes(s, lignes[0], 0, 1, 2);
    Police(s, kPoliceTexte, 6 * m);
    s.SetCurrentY(static_cast<float>(YBandeEntete(s, 4)));
    EcrireTexteColonnes(s, lignes[1], 0, 1, 2);
    const CadrePage& c = CadresPage[4];
    s.SetCurrentX(static_cast<float>(c.Gauche));
    s.SetCurrentY(static_cast<float>(c.Haut + c.HauteurEntete + 0.3 * s.TextHeight(QStringLiteral("X"))));
    ColonneCourante = 0;
    const double taille = 6 * m;
    for (int k = 2; k <= 13 && k < NombreEntetesPage[slot]; ++k) {
        const QString& t = lignes[static_cast<size_t>(k)];
        // An empty entry is passed over without ending a line, so it leaves no gap in the list.
        if (t.isEmpty()) continue;
        const qsizetype egal = t.indexOf(u'=');
        if (egal < 0) {
            EcrireCellule(s, t, 0, true);
            continue;
        }
        // The "=" stays with the value, so that the signs line up at stop 1 whatever the length of
        // the labels.
        const QString libelle = t.left(egal), valeur = t.mid(egal);
        // The labels of entries 12 and 13 are set to end at stop 1, right against the "=", instead
        // of starting at stop 0.
        if (k >= 12) {
            Ecrire(s, c.Gauche + TabsCellules[1] - s.TextWidth(libelle), s.CurrentY(), libelle);
        } else if (const qsizetype q = libelle.indexOf(u'^'); q < 0) {
            EcrireCellule(s, libelle, 0);
        } else {
            // In a label with "^", the one character after the mark is a glyph and the rest is
            // text that goes on where the glyph ended: "^Ab c" is drawn as the glyph A, then "b
            // c".
            Police(s, kPoliceSymboles, taille);
            EcrireCellule(s, libelle.mid(q + 1, 1), 0);
            Police(s, kPoliceTexte, taille);
            s.Print(libelle.mid(q + 2));
        }
        if (const qsizetype q = valeur.indexOf(u'^'); q < 0) {
            EcrireCellule(s, valeur, 1, true);
        } else {
            // The value is written in two pieces, the part before "^" as a cell at stop 1 and the
            // rest by EcrireTexteSymboles, which handles the change of font. The empty cell then
            // ends the line.
            EcrireCellule(s, valeur.left(q), 1);
            EcrireTexteSymboles(s, valeur.mid(q), 0, 0, -1, false);
            EcrireCellule(s, QString(), 0, true);
        }
    }
    EcrireCellule(s, QStringLiteral("#04"));
    EcrireCellule(s, QStringLiteral("#5"));
}

// Frame 5: every second day, the declinations of the Sun and of Mercury to Pluto, and the
// longitudes of Ceres, Chiron, the mean node and the mean apogee.
void EcrireCadreDeclinaisons(SurfaceDessin& s, size_t slot, double m)
{
    Police(s, kPoliceTexte, 8 * m);
    const CadrePage& c = CadresPage[5];
    s.SetCurrentY(static_cast<float>(c.Haut + c.HauteurTitre - s.TextHeight(QStringLiteral("X")) / 2));
    EcrireTexteColonnes(s, JourColonne(), 0, 0, 0);
    Police(s, QStringLiteral("Arial"), 8 * m, true);
    s.SetCurrentY(static_cast<float>(YBandeTitre(s, 5)));
    EcrireTexteColonnes(s, Ressources::Texte(4943), 1, 9, 2);
    EcrireTexteColonnes(s, Ressources::Texte(4942), 10, 14, 2);
    Police(s, kPoliceTexte, 8 * m);
    EcrireCellule(s, QString(), 0, true);
    Police(s, kPoliceSymboles, EchellePolice * 9.5);
    s.SetCurrentY(static_cast<float>(YBandeEntete(s, 5)));
    EcrireTexteColonnes(s, GlypheLigne(1), 1, 2, 2);
    // The Moon, row 2, has its declination in frame 2, so from Mercury on the column is one less
    // than the row.
    for (int ligne = 3; ligne <= 10; ++ligne) EcrireTexteColonnes(s, GlypheLigne(ligne), ligne - 1, ligne, 2);
    EcrireTexteColonnes(s, GlypheLigne(15), 10, 11, 2);
    EcrireTexteColonnes(s, GlypheLigne(16), 11, 12, 2);
    GlypheLegende(s, 5, 12, 13, 5232, m);
    GlypheLegende(s, 5, 13, 14, 5232, m);
    EcrireCellule(s, QString(), 0, true);
    AllerSousEntete(s);
    s.Font().Size = static_cast<float>(10 * m);
    ColonneCourante = 1;
    for (int k = 0; k < 13; ++k) EcrireUnites(s, false);
    FinirLigneUnites(s, 8 * m, 6 * m);
    const double debut = DebutMoisEph[slot], fin = FinMoisEph[slot];
    const int n = static_cast<int>(fin - debut + 1);
    // The last date that steps of two days reach: a month of 30 days goes 1, 3 ... 29 and one of
    // 28 stops at 27, a day before the end, while 29 and 31 days end on the last day itself.
    // Without this the bottom line of the shorter months would not count as an end line.
    const double dernier = n == 30 || n == 28 ? fin - 1 : fin;
    for (double d = debut; d <= fin; d += 2) {
        // GetDat0 leaves its results in globals, here the weekday JourSemDat, which the next line
        // reads. No other date conversion may come between the two.
        GestionDate::GetDat0(0, CalendrierEphemerides, d - kJ2000);
        const int j = EcrireJourSemaine(s, 2, d, JourSemDat - 1);
        const size_t jj = static_cast<size_t>(j);
        const bool extremite = d == debut || d == dernier;
        for (int ligne : {1, 3, 4, 5, 6, 7, 8, 9, 10})
            EcrireDeclinaison(s, DeclinaisonsJour[jj][static_cast<size_t>(ligne)][slot], ligne, extremite);
        // The order is that of the headings in columns 10 to 13: Ceres, Chiron, mean node, mean
        // apogee. The rows are not in numeric order.
        for (int ligne : {15, 16, 13, 14}) EcrireLongitudeJour(s, d, dernier, j, ligne, false);
        EcrireCellule(s, QString(), 0, true);
    }
    EcrireCellule(s, QStringLiteral("#05"));
    EcrireCellule(s, QStringLiteral("#6"));
}

// Frame 6: the aspectarian, its grid filled column by column and written line by line.
void EcrireAspectarian(SurfaceDessin& s, const MoisAspectarian& mois, const EpObjAff::GrilleAspects& grille, double m)
{
    Police(s, QStringLiteral("Arial"), 8 * m, true);
    const QString titre = Ressources::Texte(1209);
    const CadrePage& c = CadresPage[6];
    s.SetCurrentY(static_cast<float>(c.Haut + (c.HauteurEntete - s.TextHeight(titre)) / 2));
    EcrireTexteColonnes(s, titre, 0, 2, 2);
    Police(s, kPoliceTexte, 6 * m);
    s.SetCurrentY(static_cast<float>(s.CurrentY() + UnitePageY / 2));
    // Headings start at the third column, because the title takes the width of the first two.
    for (int k = 2; k < kColonnesAspectarian; ++k)
        Ecrire(s, BordsColonnes(6, k) + c.Gauche + UnitePageX, s.CurrentY(), JourColonne() + u' ' + HeureMinute());
    s.SetCurrentX(static_cast<float>(c.Gauche));
    s.SetCurrentY(static_cast<float>(c.Haut + c.HauteurEntete + 0.2 * s.TextHeight(QStringLiteral("X"))));
    ColonneCourante = 0;
    // The grid is filled down the columns but written across them, so the event written just
    // before belongs to another column. Each column therefore keeps the last day it showed, 0
    // meaning none yet. Entry 0 is unused, as the columns count from 1.
    std::array<int, kColonnesAspectarian + 1> dernierJour{};
    const auto& evenements = mois.evenements;
    for (int r = 1; r <= kLignesAspectarian; ++r) {
        for (int col = 1; col <= kColonnesAspectarian; ++col) {
            CompteurColonnes = static_cast<int16_t>(col);
            const int k = grille.grille[static_cast<size_t>((col - 1) * kLignesAspectarian + r)];
            QString texte;
            if (k >= 1 && k <= static_cast<int>(evenements.size())) {
                const EvenementAspectarian& e = evenements[static_cast<size_t>(k - 1)];
                GestionDate::GetDat0(0, CalendrierEphemerides, e.date - kJ2000);
                const int jour = static_cast<int>(JourDat);
                int& dernier = dernierJour[static_cast<size_t>(col)];
                // The flag is true when the event falls on the day last shown in the same column.
                // The first event of a column thus gets false, even if the column before it ended
                // on that day.
                texte = TexteEvenement(e, dernier != 0 && dernier == jour);
                // An event without text shows no day, so it must not count as having shown one.
                if (!texte.isEmpty()) dernier = jour;
            }
            if (texte.isEmpty()) EcrireCellule(s, QString(), 5);
            else EcrireChamps(s, texte);
        }
        EcrireCellule(s, QString(), 0, true);
    }
    EcrireCellule(s, QStringLiteral("#06"));
}

}  // namespace

void DessinerPageMois(SurfaceDessin& s, bool papier, bool pageDroite)
{
    // The slot picks one of the months held in memory. CalculerMoisDe must have filled it under
    // the same DemiPageEph before this runs.
    const size_t slot = static_cast<size_t>(DemiPageEph);
    CommencerPage(s);
    EffacerCadres();
    TypePageEph = 1;
    UnitePageX = UnitePageY = 1;
    HauteurUtilePage = 210;
    // On paper the 210 units of the table are centred in the 250 of the page, which leaves 20
    // above. On the screen the table starts at 15.
    HautTableauPage = papier ? (250 - HauteurUtilePage) * 0.5 : 15;
    // Size 6 of the page's small type fills six sevenths of a line; a position ("00 00.0") must
    // also fit in its column whatever the text font turns out to be.
    double corps = TaillePour(s, HauteurUtilePage / 104) * 6 / 7;
    Police(s, kPoliceTexte, corps);
    // The width is measured in the font just set and the size shrinks in proportion: a sample 7.2
    // units wide brings it to 6.8 / 7.2, or 94 percent. A narrower font changes nothing.
    if (const double largeur = s.TextWidth(QStringLiteral("0000.0")); largeur > 6.8) corps *= 6.8 / largeur;
    // m is the size of one unit of the page's type scale, so 6 * m is the small type and 8 * m the
    // titles. The writers give every text size as a multiple of it, and a narrowed font reduces
    // them all together.
    const double m = corps / 6;
    EchellePolice = m / 0.89;

    // The aspectarian's grid first: more events than cells is told to the user.
    const double debut = DebutMoisEph[slot], fin = FinMoisEph[slot] + 1;
    CouvrirMois(debut, fin);
    const MoisAspectarian mois = ChargerEvenementsMois(debut, fin);
    std::vector<double> dates;
    for (const auto& e : mois.evenements) dates.push_back(e.date - kJ2000);
    // The month and year are read from the globals set here. The same call is made again further
    // down, with the calendar of the ephemerides, for the printed title and the first weekday.
    GestionDate::GetDat0(0, 0, debut - kJ2000);
    const QString titreMois = NomsMoisLongs[static_cast<size_t>(MoisDat - 1)] + u' ' + QString::number(AnneeDat);
    const auto grille = RepartirLignesAspects(dates, kColonnesAspectarian * kLignesAspectarian, titreMois);
    // The warning does not stop the page: it is drawn with the events that found a cell.
    if (!grille.tient) Messages::Afficher(grille.message, titreMois);

    DisposerPageMensuelle(s);
    GestionDate::GetDat0(0, CalendrierEphemerides, DebutMoisEph[slot] - kJ2000);
    // Copied at once, since later date conversions overwrite JourSemDat while the frames are
    // written.
    const int premierJourSemaine = JourSemDat;
    CadreCourant = 0;
    // The month's title in 18 points on paper.
    Police(s, QStringLiteral("Arial"), TaillePoints(s, 18), true);
    const QString titre = NomsMoisLongs[static_cast<size_t>(MoisDat - 1)].toUpper() + u' ' + QString::number(AnneeDat);
    const CadrePage& page = CadresPage[0];
    // The title is raised by its own height, so that it stands directly on the top of the table,
    // flush right or flush left.
    if (pageDroite) EcrireADroite(s, page.Gauche + page.Largeur, page.Haut - s.TextHeight(titre), titre);
    else Ecrire(s, page.Gauche, page.Haut - s.TextHeight(titre), titre);
    s.Font().Bold = false;
    EcrireCellule(s, QString(), 0, true);
    EcrireCellule(s, QStringLiteral("#1"));
    OublierLignes();
    EcrireCadreLongitudes(s, slot, m, premierJourSemaine);
    EcrireCadreLune(s, slot, m, premierJourSemaine);
    EcrirePhases(s, mois, m);
    EcrireEntetes(s, slot, m);
    EcrireCadreDeclinaisons(s, slot, m);
    EcrireAspectarian(s, mois, grille, m);
    EcrireNotice(s, 8 * m);
}

void PreparerAspectarian(int annee)
{
    // Only the page with one month has an aspectarian; the sheets with two tables need no events.
    if (ChoixPageEph != 0) return;
    // A local copy is passed, so CalendrierEphemerides keeps its value whatever the call does with
    // its argument.
    int16_t calendrier = CalendrierEphemerides;
    const double debut = GestionDate::JourJ2000(calendrier, 1, 1, static_cast<float>(annee)) + kJ2000;
    // The search is skipped when the stored events already start on the same day. An empty list
    // does not count as stored, so the search then runs again.
    if (debut == DebutAspectarian && !EvenementsAspectarian.empty()) return;
    GenererAspectarian(debut, debut + GestionDate::AnneeTropique);
}

int ImprimerMois(SurfaceImprimante& surface, int annee, int premier, int dernier)
{
    int pages = 0;
    // A stop asked during the run (the aspectarian's search) ends it: no sheet is begun after it.
    FlagAbandon = false;
    if (ChoixPageEph != 0) {
        // Two tables a sheet: the two months and their gap centred on the sheet, the month titles
        // alternating between the right and the left side from one sheet to the next.
        constexpr double hauteur = 103, ecart = 10;
        // Two tables of 103 and a gap of 10 take 216 units, so the upper table starts at 17.
        const double haut = std::nearbyint((250 - (2 * hauteur + ecart)) / 2);
        bool pageDroite = true;
        for (int mois = premier; mois <= dernier && !FlagAbandon; mois += 2) {
            // The page is changed only between sheets, so no blank sheet comes before the first or
            // after the last. The months 1 to 3 give two sheets, the second with a single table.
            if (pages > 0) surface.NouvellePage();
            PreparerPageTableau(surface, hauteur);
            const bool deux = mois < dernier;
            // The slot is chosen before the month is computed, because computing and drawing both
            // go by DemiPageEph. The lower table uses slot 1, and slot 0 is set again after it.
            DemiPageEph = 0;
            CalculerMoisDe(annee, mois);
            // The fourth argument is true for the last table of the sheet: this one when it stands
            // alone, otherwise the lower one.
            DessinerTableau(surface, haut, pageDroite, !deux, true);
            if (deux) {
                DemiPageEph = 1;
                CalculerMoisDe(annee, mois + 1);
                // The lower table from the bottom of the upper one, on a whole unit.
                const EpObjAff::CadrePage& dessus = EpObjAff::CadresPage[0];
                // Frame 0 still describes the upper table here. With its top at 17 and a height of
                // 103, the lower one starts at 130.
                DessinerTableau(surface, std::nearbyint(dessus.Haut + dessus.Hauteur + ecart), pageDroite, true, true);
                DemiPageEph = 0;
            }
            pageDroite = !pageDroite;
            ++pages;
        }
        return pages;
    }
    PreparerAspectarian(annee);
    // The flag is read only between sheets: one that has begun is finished and counted, and the
    // value returned is the number of sheets drawn. A first month after the last one gives 0.
    for (int mois = premier; mois <= dernier && !FlagAbandon; ++mois) {
        if (pages > 0) surface.NouvellePage();
        DemiPageEph = 0;
        CalculerMoisDe(annee, mois);
        // The month title alternates between the sides of facing sheets, from the left.
        DessinerPageMois(surface, true, pages % 2 == 1);
        ++pages;
    }
    return pages;
}

}  // namespace EpGenEphUser

namespace EpGenTable {

QString TexteLatitude(double latitude)
{
    const double a = std::fabs(latitude);
    // A whole latitude is written without minutes, as 48°, and 45.5 becomes 45° 30'. The sign is
    // dropped, so the caller adds the hemisphere.
    if (a == std::floor(a)) return QString::number(static_cast<int>(a)) + QStringLiteral("°");
    // The small addition catches values a hair under a whole degree: 47.9999999 gives 48 degrees,
    // and its minutes then round to 0.
    const int degres = static_cast<int>(std::floor(a + 0.00001));
    const int minutes = static_cast<int>(std::floor((a - degres) * 60 + 0.5));
    return QString::number(degres) + QStringLiteral("° ") + QString::number(minutes).rightJustified(2, u'0') + u'\'';
}

// Returns an empty text on success and otherwise the message to show. It sets the obliquity, the
// system, the title and, last, the latitude, which stays as it was when the input is refused. The
// number of pages, the minutes switch and the polar flag are not set here, so they must come from
// the caller.
QString PreparerTable(const QString& texteLatitude, int16_t systeme, int annee, Table& table)
{
    int16_t calendrier = -1;
    const double jour = GestionDate::JourJ2000(calendrier, 1, 7, static_cast<float>(annee));
    table.obliquite = Nutation::GetObliquiteMoyenne(jour);
    table.systeme = systeme;
    // The captions of the dialog's house-system frame and of the system's button.
    table.titre =
        Ressources::Texte(4742) + SeparateurDeuxPoints + u' ' + GestionOptions::NomSystemeMaisons(systeme, false);
    // This must come before the check below, which reads LatitudeMaxTable and its text. The limit
    // depends on both the house system and the obliquity.
    FixerLatitudeMaxTable(systeme, table.obliquite);
    const auto l = ReglagesEph::LireLatitude(texteLatitude, 90);
    if (!l.valide) return Ressources::Texte(1551);
    const QString message = ReglagesEph::MessageLatitude(l.valeur, LatitudeMaxTable, TexteLatitudeMaxTable);
    if (!message.isEmpty()) return message;
    table.latitude = l.valeur;
    return {};
}

int PremierDegreBloc(const Table& table, int page, int bloc)
{
    // A block has r rows of one degree and a page two blocks, with pages counted from 1 and blocks
    // from 0. For 3 pages r is 60, and block 1 of page 2 starts at 120 + 60 = 180. The blocks
    // cover all 360 degrees when the number of pages divides 180. The lower bound of 1 avoids a
    // division by zero.
    const int r = 180 / std::max(1, table.nombrePages);
    return (page - 1) * 2 * r + bloc * r;
}

namespace {

using EpObjAff::Plume;

// A two-digit number whose leading "0" is drawn as two spaces ("07" as "  7").
QString SansZeroDeTete(const QString& deuxChiffres)
{
    return deuxChiffres.startsWith(u'0') ? QStringLiteral("  ") + deuxChiffres.mid(1) : deuxChiffres;
}

void Trait(SurfaceDessin& s, double x1, double y1, double x2, double y2)
{
    s.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
}

}  // namespace

// Draws two blocks side by side, each with one row per degree of the MC, and returns whether any
// row was shaded. The table must have been filled beforehand, and the page counts from 1.
bool DessinerPageTableMaisons(SurfaceDessin& s, const Table& table, int page)
{
    CommencerPage(s);
    const int r = 180 / std::max(1, table.nombrePages);
    // Columns: codes 0-2 cusps 10-12, 3 cusp 1, 4-5 cusps 2-3, 6 the Ascendant, 7 the MC.
    std::vector<int> colonnes;
    // Where code 3 is absent, code 6 takes its place, so the Ascendant stands between cusps 12 and
    // 2. The lists have 6, 7 or 8 columns, and that count alone picks the geometry below.
    switch (table.systeme) {
    case 5: colonnes = {0, 1, 2, 6, 4, 5, 7}; break;
    case 6: case 7: case 13: case 15: case 16: case 17: colonnes = {0, 1, 2, 3, 4, 5, 6, 7}; break;
    case 14: colonnes = {0, 1, 2, 3, 4, 5, 6}; break;
    default: colonnes = {0, 1, 2, 6, 4, 5}; break;
    }
    // Maps a column code to its index in the cusps of a row: codes 0 to 2 read entries 9 to 11,
    // codes 3 to 5 entries 0 to 2, and the last two the angles stored after the twelve cusps.
    static const int kEntree[8] = {9, 10, 11, 0, 1, 2, 12, 13};
    static const char* const kHaut[6] = {"10", "11", "12", "1", "2", "3"};
    // Each label is the cusp opposite the one at the head of the same column, 10 with 4 and 1 with
    // 7, for the reading at the foot of the block.
    static const char* const kBas[6] = {"4", "5", "6", "7", "8", "9"};
    const int t = static_cast<int>(colonnes.size());
    // The Ascendant and the MC show their minutes, every column with the minutes switch.
    const auto doubleColonne = [&table](int code) { return table.minutes || code >= 6; };
    const int doubles = static_cast<int>(std::count_if(colonnes.begin(), colonnes.end(), doubleColonne));

    // The page's geometry by its number of columns (the page is 165 by 250 units; U a fourteenth
    // of its width): each block is its sidereal-time column, then its cusp area.
    const double largeur = 165, hauteur = 250, u = largeur / 14;
    // With 6 columns the blocks span 1 to 6 and 8 to 13 of the 14 parts. With 7 they span 0.75 to
    // 6.5 and 7.5 to 13.25, with 8 they span 0.75 to 6.75 and 7.25 to 13.25. The side margins stay
    // equal and the gap in the middle gives way.
    double gauche0 = 1 * u, largeurTemps = 1.5 * u, largeurCuspides = 3.5 * u, gauche1 = 8 * u;
    if (t == 7) {
        gauche0 = 0.75 * u; largeurCuspides = 4.25 * u; gauche1 = 7.5 * u;
    } else if (t >= 8) {
        gauche0 = 0.75 * u; largeurTemps = 1.25 * u; largeurCuspides = 4.75 * u; gauche1 = 7.25 * u;
    }
    // With 45 rows a block, the steps of y below add up to 62.3 e from haut to the line of the
    // footer, so a step added there has to be counted in the divisor 62.33.
    const double haut = 1.3 * hauteur / 21, bas = hauteur - 1.5 * hauteur / 21;
    // Rows as high on the screen as when the page viewer prints; the dialog's printed pages of 60
    // rows a block take 45/60 of it.
    double e = (bas - haut) / 62.33;
    if (table.nombrePages == 3) e *= 45.0 / r;
    // f is the width of one number: a column with minutes takes two, the others one. Six columns
    // without the minutes switch make 7 numbers, as only the Ascendant is double, and with the
    // switch 12.
    const double f = largeurCuspides / (table.minutes ? 2 * t : t + doubles);
    const double droiteBloc1 = gauche1 + largeurTemps + largeurCuspides;
    // The left edge of each cusp column from the cusp area's start, and the area's end.
    std::vector<double> bords{0};
    // There is one more edge than there are columns, so that gaucheColonne(k + 1) also holds for
    // the last column.
    for (int c : colonnes) bords.push_back(bords.back() + (doubleColonne(c) ? 2 * f : f));

    const double taille = TaillePoints(s, 8);
    bool grise = false;
    const QString latitude = TexteLatitude(table.latitude);
    const QString temps = Ressources::Texte(1660).toUpper();

    Police(s, kTexte, taille, false, true);
    const QString titre =
        Ressources::Texte(4727).toUpper() + u' ' + GestionOptions::NomSystemeMaisons(table.systeme, true);
    Ecrire(s, gauche0, haut, titre);
    EpObjAff::EcrireADroite(s, droiteBloc1, haut, titre);
    Police(s, kTexte, taille);

    // Declared outside the loop because the note under the blocks goes on from it. Both blocks
    // take the same steps, so either one leaves the same height.
    double y = haut;
    for (int b = 0; b < 2; ++b) {
        const double xL = b == 0 ? gauche0 : gauche1, xC = xL + largeurTemps, xR = xC + largeurCuspides;
        const auto gaucheColonne = [&](size_t k) { return xC + bords[k]; };
        // Draws the thin rules between the columns over one stretch and leaves the pen at 2.5,
        // which the thicker lines drawn after it count on.
        const auto separations = [&](double de, double a) {
            Plume(s, 1);
            for (size_t k = 0; k < colonnes.size(); ++k) Trait(s, gaucheColonne(k), de, gaucheColonne(k), a);
            Plume(s, 2.5);
        };
        const auto doubleTrait = [&](double yy) {
            Trait(s, xL + e / 2, yy, xC - e / 2, yy);
            Trait(s, xC + e / 2, yy, xR - e / 2, yy);
        };
        // A cusp of the row in degrees (the MC half a turn from the IC).
        const auto valeur = [&](const LigneTable& ligne, int code) {
            double v = ligne.cuspides[static_cast<size_t>(kEntree[code])] / kDeg;
            // The sum may pass 360; FormaterAngle brings it back into the circle.
            if (code == 7) v += 180;
            return v;
        };
        // A column's value as its cells write it: a simple column to the nearest whole degree, a
        // double one to the nearest minute; the sign is that of the value so rounded.
        const auto formater = [&](const LigneTable& ligne, int code) {
            // Taking the sign from the raw value could contradict the digits: 59.6 in a simple
            // column rounds to 60, which is 0 degrees of sign 2, while in a double one it is 29 36
            // of sign 1.
            return EpObjAff::FormaterAngle(true, valeur(ligne, code), doubleColonne(code) ? 60 : 1);
        };
        const auto ligneDuDegre = [&](int mc, double& ramc) {
            // The row is defined by a whole degree of the MC. Its right ascension, in radians, is
            // computed first because the cusps depend on it, and is handed back for the sidereal
            // time.
            ramc = AscensionDroiteLongitude(mc * kDeg, table.obliquite);
            return CalculerCuspidesTable(table.systeme, table.polaire, table.latitude, ramc, table.obliquite);
        };

        y = haut + 2.5 * e;
        Plume(s, 2.5);
        Centrer(s, xC, xR, y,
                Ressources::Texte(1683).toUpper() + u' ' + latitude + u' ' +
                    (table.latitude >= 0 ? LettresUnites.Nord : LettresUnites.Sud) + u'.');
        y += 1.5 * e;
        const double yHaut = y;
        Trait(s, xL, y, xR, y);
        y += 0.5 * e;
        Centrer(s, xL, xC, y, temps.section(u' ', 0, 0));
        for (size_t k = 0; k < colonnes.size(); ++k) {
            const int c = colonnes[k];
            const QString libelle =
                c < 6 ? QString::fromLatin1(kHaut[c]) : GestionOptions::AbreviationPoint(c == 6 ? 20 : 19);
            Centrer(s, gaucheColonne(k), gaucheColonne(k + 1), y, libelle);
        }
        // The signs of the block's first row head its columns; a sign glyph in the block then marks
        // a change of sign.
        y += 1.5 * e;
        std::vector<int> signes(colonnes.size(), -1);
        {
            double ramc = 0;
            // The first row is computed here as well as in the loop below, since its signs are
            // needed for the head before any row is written. Its own cells then match those signs
            // and show no glyph.
            const LigneTable premiere = ligneDuDegre(PremierDegreBloc(table, page, b), ramc);
            Centrer(s, xL, xC, y, temps.section(u' ', 1));
            Police(s, kSymboles, TaillePoints(s, 10));
            for (size_t k = 0; k < colonnes.size(); ++k) {
                signes[k] = formater(premiere, colonnes[k]).signe;
                Centrer(s, gaucheColonne(k), gaucheColonne(k + 1), y, QString(QChar(65 + signes[k])));
            }
            Police(s, kTexte, taille);
        }
        y += e;
        separations(yHaut + e / 2, y + e / 2);
        y += 0.8 * e;
        doubleTrait(y);
        y += 0.5 * e;
        double yGroupe = y;
        // The units: hours, minutes and seconds of the sidereal time, degrees (and minutes).
        const double tiers = largeurTemps / 3;
        const QString unites[3] = {QStringLiteral("  ") + LettresUnites.Heure,
                                   QStringLiteral("  ") + LettresUnites.Minute, QStringLiteral("  s")};
        for (int i = 0; i < 3; ++i) Centrer(s, xL + i * tiers, xL + (i + 1) * tiers, y, unites[i]);
        for (size_t k = 0; k < colonnes.size(); ++k) {
            Centrer(s, gaucheColonne(k), gaucheColonne(k) + f, y, QStringLiteral("  \u00b0"));
            if (doubleColonne(colonnes[k]))
                Centrer(s, gaucheColonne(k) + f, gaucheColonne(k) + 2 * f, y, QStringLiteral("  '"));
        }
        y += 1.2 * e;
        for (int n = 1; n <= r; ++n) {
            double ramc = 0;
            const LigneTable ligne = ligneDuDegre(PremierDegreBloc(table, page, b) + n - 1, ramc);
            // The sidereal time in its three parts, to the nearest second.
            const auto st = EpObjAff::FormaterAngle(false, ramc / kDeg / 15, 3600);
            Centrer(s, xL, xL + tiers, y, SansZeroDeTete(st.degres));
            Centrer(s, xL + tiers, xL + 2 * tiers, y, st.minutes);
            Centrer(s, xL + 2 * tiers, xL + largeurTemps, y, st.troisieme);
            // The grey box is filled before the cusps are written, or it would cover them. It
            // starts at xC, so the sidereal time already written stays clear of it.
            if (ligne.mcSousHorizon) {
                s.Line(static_cast<float>(xC), static_cast<float>(y), static_cast<float>(xR), static_cast<float>(y + e),
                       0xE0E0E0, GenreLigne::BoitePleine);
                grise = true;
            }
            for (size_t k = 0; k < colonnes.size(); ++k) {
                const int c = colonnes[k];
                const auto a = formater(ligne, c);
                const double x = gaucheColonne(k);
                const bool change = a.signe != signes[k];
                const QString glyphe(QChar(65 + a.signe));
                if (!doubleColonne(c)) {
                    // A simple column has room for one item, so on a change the glyph of the new
                    // sign replaces the degrees.
                    if (change) {
                        Police(s, kSymboles, taille);
                        Centrer(s, x, x + f, y, glyphe);
                        Police(s, kTexte, taille);
                    } else {
                        Centrer(s, x, x + f, y, SansZeroDeTete(a.degres));
                    }
                } else {
                    // With minutes everywhere the numbers are narrow, so on a change of sign both
                    // move outwards by a tenth of their width to make room for the glyph between
                    // them.
                    const double decalage = change && table.minutes ? f / 10 : 0;
                    Centrer(s, x - decalage, x + f - decalage, y, SansZeroDeTete(a.degres));
                    Centrer(s, x + f + decalage, x + 2 * f + decalage, y, a.minutes);
                    if (change) {
                        Police(s, kSymboles, taille);
                        Centrer(s, x, x + 2 * f, y, glyphe);
                        Police(s, kTexte, taille);
                    }
                }
                signes[k] = a.signe;
            }
            y += e;
            // After every fifth row the rules of the group are drawn and half a row is left free.
            // The last group is closed only if r is a multiple of 5, as 45 and 60 are.
            if (n % 5 == 0) {
                separations(yGroupe + e / 4, y + e / 4);
                y += 0.5 * e;
                yGroupe = y;
            }
        }
        y += 0.5 * e;
        doubleTrait(y);
        y += 0.5 * e;
        yGroupe = y;
        Centrer(s, xL, xC, y, Ressources::Texte(1469).toUpper());
        for (size_t k = 0; k < colonnes.size(); ++k) {
            const int c = colonnes[k];
            const QString libelle =
                c < 6 ? QString::fromLatin1(kBas[c]) : GestionOptions::AbreviationPoint(c == 6 ? 22 : 21);
            Centrer(s, gaucheColonne(k), gaucheColonne(k + 1), y, libelle);
        }
        y += e;
        separations(yGroupe, y + e / 4);
        y += 0.8 * e;
        Trait(s, xL, y, xR, y);
        const double yBas = y;
        y += 0.5 * e;
        // Drawn last, in one piece, because the separations are broken between groups. It parts
        // the sidereal time from the cusps over the whole height of the block.
        Trait(s, xC, yHaut + e / 2, xC, yBas - e / 2);
        // The footer reads the block for the other hemisphere.
        QString mot = QStringLiteral("Latitude");
        if (LangueCourante == 3) mot = QStringLiteral("Latitudine");
        else if (LangueCourante == 4) mot = QStringLiteral("Latitud");
        else if (LangueCourante == 5) mot = QStringLiteral("Breite");
        Centrer(s, xC, xR, y,
                mot.toUpper() + u' ' + latitude +
                    (table.latitude >= 0 ? QStringLiteral(" S.") : QStringLiteral(" N.")));
    }
    y += 2 * e;
    // A single shaded row in either block changes the note for the whole page.
    const QString note = grise ? Ressources::Texte(table.polaire ? 4735 : 4734) : Ressources::Texte(4706);
    Ecrire(s, gauche0, y, note);
    EpObjAff::EcrireADroite(s, droiteBloc1, y, table.titre + QStringLiteral(",  ") + Ressources::Texte(5328));
    Plume(s, 1);
    return grise;
}

}  // namespace EpGenTable
