/*
 * Turns point lists into tables: the list of a command is filled, its columns are declared, then
 * each record becomes a row whose cells are chosen by column code. Produire keeps that order,
 * since the rows are read back from the shared ListeTableaux and laid out by CodesColonnesTableau.
 * For each column EcrireTableauListe gets a cell from Remplir, which EcrireScindee may spread over
 * two columns; EcrireGroupe opens the groups of the midpoint tree. CommandeCourante must hold the
 * command while the rows are written, because several cells depend on it.
 */
#include "tables/TableauListePoints.h"

#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EtatTitres.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Roue.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "tables/GenresTableaux.h"
#include "tables/ListesAstronomiques.h"
#include "tables/ListesCatalogues.h"
#include "tables/ListesMiPoints.h"
#include "tables/ListesVilles.h"
#include "predictive/TextesEvenements.h"
#include "tables/ProducteursTableaux.h"
#include "techniques/ListePointsCarte.h"

#include <cmath>
#include <vector>

namespace TableauListePoints {

namespace {

using GestionListe::PointListe;

constexpr double kSansPosition = 360000.0;
constexpr int16_t kCouleurSecondaire = 261;
constexpr int16_t kCodeSymboles = 73;
constexpr int16_t kCodeGroupe = 13;
const QString kConnecteur = QStringLiteral("-----|-----");

// An exact comparison works here: 360000 is below 2^24, so a float holds it without rounding.
bool APosition(float v) { return double(v) != kSansPosition; }
double Degres(double radians) { return radians / FC::Degre; }

// The display style of the point names: glyphs or names.
int16_t Style() { return AvecFonteSymboles ? 0 : 4; }

// Record codes are point numbers raised by 48: code 52 is point 4. A code under 48 gives a
// negative number, for which Nom returns an empty cell.
int16_t Point(uint8_t code) { return int16_t(code) - 48; }

TypCelluleTableau Nom(int16_t point)
{
    TypCelluleTableau c = GestionGrille::FaireCellule(QString());
    if (point < 0 || point > 46) return c;
    c.prendre(GestionOptions::NomPointCouleur(0, point, Style()));
    return c;
}

// Style 4 gives the name as text whatever the font, for a cell that also holds figures.
QString NomTexte(int16_t point) { return GestionOptions::NomPointCouleur(0, point, 4).Texte; }

// The position cell of a longitude (radians); the text may carry the "@&" glyph marks.
TypCelluleTableau Position(double longitude, bool retrograde)
{
    TypCelluleTableau c;
    c.prendre(MiseEnForme::FormatPositionPoint(SlotCourant, -1, Style(), 2, retrograde, false,
                                               Degres(FC::NormaliserDeuxPi(longitude)), -1));
    return c;
}

TypCelluleTableau Texte(const QString& texte, int32_t couleur)
{
    TypCelluleTableau c = GestionGrille::FaireCellule(texte);
    c.Couleur = couleur;
    return c;
}

// Gives 0 past the last column, so that EcrireScindee may ask for column k + 1 from the last one.
int16_t CodeColonne(size_t k) { return k < CodesColonnesTableau.size() ? CodesColonnesTableau[k] : int16_t(0); }

// Writes a position over two cells, the figures then the glyph, when the next column is a glyph
// column; else in one cell without the marks. Returns the columns used.
size_t EcrireScindee(TypCelluleTableau c, size_t k)
{
    const qsizetype marque = c.Texte.indexOf(QStringLiteral("@&"));
    if (marque >= 0 && CodeColonne(k + 1) == kCodeSymboles) {
        // Both cells are copies of the whole one and share its colour; only the second is in the
        // symbol font. A text such as 12@&x@* becomes 12 and x.
        TypCelluleTableau avant = c, apres = c;
        avant.Texte = c.Texte.left(marque).trimmed();
        avant.Symbole = false;
        apres.Texte = c.Texte.mid(marque + 2).remove(QStringLiteral("@*"));
        apres.Symbole = true;
        GestionGrille::AjouterCellule(avant);
        GestionGrille::AjouterCellule(apres);
        return 2;
    }
    c.Texte.remove(QStringLiteral("@&"));
    c.Texte.remove(QStringLiteral("@*"));
    c.Texte = c.Texte.trimmed();
    GestionGrille::AjouterCellule(c);
    return 1;
}

// The mark of a pair of one point in the midpoint tree.
QString MarqueMemePoint(const TypCelluleTableau& c)
{
    if (c.Symbole && c.Symbole2) return QStringLiteral("+");
    return FonteSymbolesA ? QStringLiteral("#") : QStringLiteral("*");
}

// A cell, and whether it holds a position that may be split into figures and glyph.
struct Cellule {
    TypCelluleTableau c;
    bool scindee = false;
};

// Builds the cell of one record for one column code. A code not handled gives an empty text, which
// EcrireTableauListe takes as nothing to write. The three codes are decoded as points up front,
// though the third may hold something else, as in case 52.
Cellule Remplir(int16_t code, const PointListe& r)
{
    Cellule resultat;
    TypCelluleTableau& c = resultat.c;
    c = GestionGrille::FaireCellule(QString());
    const int16_t a = Point(r.Codes[0]), b = Point(r.Codes[1]), t = Point(r.Codes[2]);
    const int32_t couleurEntree = r.Couleur;
    switch (code) {
    case 8:
        c = Nom(a);
        if (CommandeCourante == 91) {
            // First half of a pair, followed by its separator. For a pair of one point with itself
            // this half is cleared, which leaves the name to column code 9.
            c.Texte += c.Symbole && FonteSymbolesA ? QStringLiteral(" Y") : QStringLiteral(" /");
            if (a == b) c.Texte.clear();
        }
        break;
    case 9: {
        c = Nom(b);
        // The mark of a same-point pair goes before the second name here, and after the first name
        // under code 12.
        if (CommandeCourante == 188 && CodeDemarrage == 335 && a == b) c.Texte = MarqueMemePoint(c) + u' ' + c.Texte;
        if (CodeDemarrage == 92) {
            const qsizetype barre = r.Nom.indexOf(u'|');
            // What follows the bar in Nom is added to the point's name unless it is a lone dot:
            // x|ab adds ab, x|. adds nothing.
            if (barre >= 0 && r.Nom.mid(barre + 1).trimmed() != QLatin1String("."))
                c.Texte += r.Nom.mid(barre + 1);
        }
        break;
    }
    case 12:
        c = Nom(a);
        if (CodeDemarrage == 335 && a == b) c.Texte += u' ' + MarqueMemePoint(c);
        break;
    case 13: c = Texte(kConnecteur, OptCouleur[kCouleurSecondaire]); break;
    case 10:
        c = Nom(t);
        c.Couleur = OptCouleur[kCouleurSecondaire];
        break;
    case 11: {
        // The same option is the harmonic given to the midpoint filler. At 1 the value is shown as
        // a position that can be split, otherwise as a bare angle, in format 17 for 2 and 3 and in
        // format 47 for the rest.
        const float h = OptSimple[10];
        if (h == 1.0f) {
            c = Position(r.Valeur1, false);
            resultat.scindee = true;
        } else {
            c.Texte = MiseEnForme::FormatAngle(Degres(r.Valeur1), h == 2.0f || h == 3.0f ? 17 : 47);
        }
        c.Couleur = OptCouleur[kCouleurSecondaire];
        break;
    }
    case 14:
    case 36: c = Texte(r.Nom.trimmed(), couleurEntree); break;
    case 15:
    case 18:
        if (APosition(r.Valeur1)) {
            // A negative Valeur4 marks the position as retrograde.
            c = Position(r.Valeur1, r.Valeur4 < 0);
            c.Couleur = couleurEntree;
            resultat.scindee = true;
        }
        break;
    case 16:
        c = Texte(r.Valeur3 > 0 ? MiseEnForme::FormatAngle(r.Valeur3, -31) : QStringLiteral("..."), couleurEntree);
        break;
    case 17:
        // The letter carries the sign, so the angle is formatted from the absolute value.
        c = Texte(MiseEnForme::LettreNordSud(r.Valeur2) + MiseEnForme::FormatAngle(Degres(std::fabs(r.Valeur2)), 44),
                  couleurEntree);
        break;
    case 19: {
        // Command 91 takes this angle from Valeur2, since its Valeur1 is not the one shown here.
        const float v = CommandeCourante == 91 ? r.Valeur2 : r.Valeur1;
        if (APosition(v)) c.Texte = MiseEnForme::FormatAngle(Degres(v), 14);
        break;
    }
    case 32: c.prendre(DAT1::NomCodeEvenement(AvecFonteSymboles, a)); break;
    case 37:
        if (APosition(r.Valeur1)) {
            c = Position(r.Valeur1, false);
            // This code keeps the position in one cell: the marks are taken out and scindee stays
            // false, even if a glyph column follows.
            c.Texte.remove(QStringLiteral("@&"));
            c.Texte.remove(QStringLiteral("@*"));
        }
        break;
    case 51:
        c.Texte = OptInt[43] == 1 ? MiseEnForme::FormatAngle(Degres(r.Valeur1), 14) + QStringLiteral(" =")
                                  : QStringLiteral("=");
        break;
    case 52:
        if (r.TypePoint == -5) {
            // Here the third code is a family number used as it is, without the 48 that Point
            // takes off. A family above MaxOptCouleur gets the entry's colour instead of an index
            // past that bound.
            const int16_t famille = int16_t(r.Codes[2]);
            c = Texte(GestionListeCarte::GetNomFamilleAsteroide(famille),
                      famille <= MaxOptCouleur ? OptCouleur[size_t(famille)] : couleurEntree);
        }
        break;
    case 54:
    case 55:
    case 56:
    case 57:
        if (APosition(r.Valeur1)) {
            // Codes 54 to 57 fold the longitude onto a dial of 360, 90, 45 or 22.5 degrees. A
            // longitude of 130 gives 40 on the 90 dial (130 - 90) and 17.5 on the 22.5 dial (130 -
            // 112.5). Because floor rounds down, a negative longitude lands in range too: -10
            // gives 350 on the full circle.
            static constexpr double kCadrans[] = {360.0, 90.0, 45.0, 22.5};
            const double taille = kCadrans[code - 54];
            const double d = Degres(r.Valeur1);
            c = Texte(MiseEnForme::FormatAngle(d - taille * std::floor(d / taille), 17), couleurEntree);
        }
        break;
    case 65:
        c = Texte(r.Valeur3 > 0 ? MiseEnForme::FormatAngle(6.0 * SphereLocale::CalculerFacteurQuadrant(r.Valeur3), -4)
                                : QStringLiteral("..."),
                  couleurEntree);
        break;
    case 69: {
        // Valeur3 holds a symbol number as a float, rounded here to the nearest whole number.
        c.prendre(GR1::GetSymbole(false, int16_t(std::lround(r.Valeur3))));
        c.Couleur = couleurEntree;
        break;
    }
    default: break;
    }
    return resultat;
}

// The row order: the list order, or an exchange sort by Valeur1 (equal values are not exchanged).
std::vector<int32_t> Ordre(const std::vector<PointListe>& records)
{
    std::vector<int32_t> ordre(records.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = int32_t(i);
    if (TriTableau == -1 || TriTableau == -2) return ordre;
    // The test is written i + 1 < size because size - 1 would wrap round on an empty list. Entries
    // holding kSansPosition end up behind longitudes in radians. Equal values can still trade
    // places through a third one: in 2a, 2b, 1 the 1 is exchanged with 2a, which leaves 1, 2b, 2a.
    for (size_t i = 0; i + 1 < ordre.size(); ++i)
        for (size_t j = i + 1; j < ordre.size(); ++j)
            if (records[size_t(ordre[i])].Valeur1 > records[size_t(ordre[j])].Valeur1) std::swap(ordre[i], ordre[j]);
    return ordre;
}

// The table kind decides which columns are declared; a command not listed gets kind 0.
int16_t GenreTableau(int16_t commande)
{
    switch (commande) {
    case 91:
    case 93:
    case 188: return 4;
    case 189: return 7;
    case 37: return 5;
    case 493: return 23;
    case 505: return 19;
    default: return 0;
    }
}

// Unlike the two-argument Remplir, which builds a cell, this one fills the list. A command it does
// not know leaves the list as it stands, and Produire then writes what it holds.
void Remplir(int16_t commande)
{
    GestionListe::ListePoints& liste = ListeTableaux();
    switch (commande) {
    case 37:
    case 505:
        GestionListe::ChargerPartsFigures(liste, commande == 505, SlotCourant,
                                          RoueServices::EstComposite(CommandeCarte));
        break;
    case 493: GestionListe::AjouterAsteroidesListe(liste, SlotCourant); break;
    case 189: GestionListe::AjouterAutresPointsListe(liste, SlotCourant, commande); break;
    // Prepared for the town list, which no table command asks for.
    case 517: GestionListe::ListerVillesDastrel(liste, 0); break;
    case 91:
    case 93:
    case 188: {
        GestionListe::DemandeMiPoints d;
        d.genre = commande;
        d.harmonique = OptSimple[10];
        GestionListe::AjouterMiPointsListe(liste, d);
        break;
    }
    default: break;
    }
}

// The midpoint tree (group column, code 13): an entry whose third point differs from the group
// point of the rows above first gets a row of its own for that point, in the group column (with
// its position when the planets' positions are asked); the pair rows that follow carry the
// connector there. Returns the group point.
int16_t EcrireGroupe(const PointListe& r, int16_t groupe)
{
    const int16_t colonne = GestionGrille::ChercherColonne(0, kCodeGroupe);
    const int16_t c = Point(r.Codes[2]);
    // Without a group column or a valid third point no extra row is written and the group stays.
    // Third points 3, 3, 5 give a row for 3, two pairs, a row for 5 and one pair. Only the
    // previous group is remembered, so a point that returns after another gets its row again.
    if (colonne < 0 || c < 0 || c > 46 || c == groupe) return groupe;
    ColonneTableauCourante = colonne;
    TypCelluleTableau nom = Nom(c);
    const QString angle = OptInt[43] == 1 ? MiseEnForme::FormatAngle(Degres(r.Valeur2), 14) : QString();
    // A cell has a single font: with both symbol settings on, glyph and angle go into two cells,
    // else they share one in the text font.
    if (!angle.isEmpty() && FonteSymbolesA && AvecFonteSymboles) {
        GestionGrille::AjouterCellule(nom);
        GestionGrille::AjouterCellule(GestionGrille::FaireCellule(angle));
    } else {
        if (!angle.isEmpty()) {
            // The angle in the text font: the point is then named in it too.
            if (nom.Symbole) nom.Texte = NomTexte(c);
            nom.Symbole = false;
            nom.Texte += u' ' + angle;
        }
        GestionGrille::AjouterCellule(nom);
    }
    GestionGrille::FinLigneTableau();
    return c;
}

}  // namespace

GestionListe::ListePoints& ListeTableaux() { return GestionListe::Liste(false, 0, 0, false); }

void EcrireTableauListe(int16_t point)
{
    GestionListe::ListePoints& liste = ListeTableaux();
    liste.Ouvrir();
    const std::vector<PointListe> records = liste.Records();
    ProducteursTableaux::EcrireLigneUser(QString());
    const size_t colonnes = CodesColonnesTableau.size();
    int16_t groupe = -1;
    for (const int32_t i : Ordre(records)) {
        const PointListe& r = records[size_t(i)];
        // Tested before EcrireGroupe, so that an entry left out opens no group.
        if (point != -1 && CommandeCourante == 91 && Point(r.Codes[2]) != point) continue;
        groupe = EcrireGroupe(r, groupe);
        for (size_t k = 0; k < colonnes; ++k) {
            const int16_t code = CodeColonne(k);
            if (code == kCodeSymboles) continue;   // filled with the position before it
            // Set for each column, because empty cells are skipped and the next cell must still
            // land in its own column.
            ColonneTableauCourante = int16_t(k);
            Cellule c = Remplir(code, r);
            if (c.c.Texte.isEmpty()) continue;
            if (c.scindee) {
                // A split position has filled the glyph column as well: the result 2 moves k on by
                // one, and the loop's own step then passes that column.
                k += EcrireScindee(c.c, k) - 1;
            } else {
                GestionGrille::AjouterCellule(c.c);
            }
        }
        GestionGrille::FinLigneTableau();
    }
    liste.Fermer();
}

// The command is set before the rows are written because column codes 8, 9 and 19 read
// CommandeCourante. That one is put back on return, while CommandeTableau keeps the new command.
void Produire(int16_t commande, int16_t point)
{
    Restaurer<int16_t> courante(CommandeCourante);
    CommandeCourante = commande;
    CommandeTableau = commande;
    if (ModeAffichage == 0) ModeAffichage = 1;
    Remplir(commande);
    GenresTableaux::DefinirColonnesTableau(GenreTableau(commande));
    ProducteursTableaux::EcrireAvecTitre([point] { EcrireTableauListe(point); });
}

void Installer()
{
    // Each closure keeps its own copy of the command, since c ends with its turn of the loop;
    // point -1 lists all the entries.
    for (const int16_t c :
         {int16_t(37), int16_t(91), int16_t(93), int16_t(188), int16_t(189), int16_t(493), int16_t(505)})
        ProducteursTableaux::Enregistrer(c, [c] { Produire(c, -1); });
}

}  // namespace TableauListePoints
