/*
 * Keeps the orb table dialog's grid in memory, from opening to acceptance, in a per-point or a
 * pair-table mode. OuvrirTableauOrbes fills the record from the global options or the pair file,
 * and the editing functions then work on the cell texts, which are parsed again whenever a number
 * is needed. In per-point mode, column 1, row 1 and the selected chart kind's factor feed
 * RecalculerColonne and RecalculerLigne, which write the resulting orbs. Stored options stay as
 * they were until AccepterTableauOrbes has checked the coefficients and writes the values back.
 */
#include "options/TableauOrbesPaires.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/AideDialogues.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "options/Orbes.h"

#include <algorithm>
#include <cmath>

namespace GestionOptions {

namespace {

using Ressources::Texte;

// Background of the computed orbs, packed with red in the low byte: red 255, green 255, blue 242.
constexpr int32_t kJaunePale = 255 | (255 << 8) | (242 << 16);

// Lets a displayed cell serve as a number again: a decimal comma counts as a point, so "7,5°"
// gives 7.5.
double Nombre(const QString& texte) { return Vb::Val(MiseEnForme::VirguleEnPoint(texte.trimmed())); }

QString Degres(double v) { return FormatNombre(v, QStringLiteral("#0.0")) + QString::fromUtf8("°"); }

void Bip() { OptionsVoisins::Appeler(OptionsVoisins::services.Bip); }

CelluleOrbes& Cellule(TableauOrbes3& t, int ligne, int colonne)
{
    // Any position outside the grid shares this one blank cell. It is emptied at each such call,
    // so a stray write is lost instead of showing up in a later read.
    static CelluleOrbes vide;
    if (ligne < 0 || colonne < 0 || static_cast<size_t>(ligne) >= t.grille.size() ||
        static_cast<size_t>(colonne) >= t.grille[static_cast<size_t>(ligne)].size()) {
        vide = {};
        return vide;
    }
    return t.grille[static_cast<size_t>(ligne)][static_cast<size_t>(colonne)];
}

QString TexteCellule(const TableauOrbes3& t, int ligne, int colonne)
{
    // The cast only gives access to Cellule; the text is returned by value, so the record is not
    // changed through it.
    return Cellule(const_cast<TableauOrbes3&>(t), ligne, colonne).texte;
}

// The heading of an aspect column: its angle, or its notation for the parallels and antiscia;
// a programmable aspect's angle in front of its label.
QString EnteteAspect(int16_t code)
{
    // The aspect is passed through the global AspectCourant. The notation and the angle must both
    // be taken before the caller's value is put back.
    const int16_t memo = AspectCourant;
    AspectCourant = code;
    int16_t drapeaux = 1;
    const QString notation = TexteAspect(drapeaux).Texte;
    const double angle = AngleAspectCourant;
    AspectCourant = memo;
    if (code >= 31 && code <= 34) return notation;
    const QString a = FormatNombre(angle, QStringLiteral("#0.##")) + QString::fromUtf8("°");
    if (EstAspProgrammable(code))
        return FormatNombre(angle, QStringLiteral("#0.0")) + QString::fromUtf8("°") + QStringLiteral(" ") + notation;
    return a;
}

int32_t CouleurAspect(int16_t code)
{
    const int16_t i = IndexCouleurPoint(code);
    return i >= 0 && i <= MaxOptCouleur ? OptCouleur[static_cast<size_t>(i)] : 0;
}

int16_t& SlotCoefficient(int16_t i)
{
    // Coefficient rows 0 to 4 live in scattered option slots, row 3 in slot 251 for example. The
    // result is a reference, so opening reads and accepting writes through the same mapping.
    static constexpr int16_t indicesOptions[5] = {70, 78, 77, 251, 71};
    return OptInt2[static_cast<size_t>(indicesOptions[std::clamp<int>(i, 0, 4)])];
}

}  // namespace

QString FormatOrbe(double x)
{
    // From 1 upwards the orb stays in degrees; below, it is turned into minutes, so 0.45 shows as
    // 27'.
    if (x >= 1) return Degres(x);
    return FormatNombre(x * 60, QStringLiteral("#0")) + QStringLiteral("'");
}

int ValeurPourcentage(const QString& texte)
{
    QString t = texte;
    t.remove(u'%');
    return Vb::CInt(Nombre(t));
}

TableauOrbes3 OuvrirTableauOrbes(double largeurLibelle, double hauteurOA, double largeurOA)
{
    TableauOrbes3 t;
    const QString deuxPoints = SeparateurDeuxPointsLangue();
    t.legende = Texte(2041) + ConstruireMenuMethodeOrbes().suffixeTitre;
    const QString liste = ListeCodesPointsOfferts(2, true, 0);
    ListeCodesCourante = liste;
    // The list is a run of two-digit codes: "000110" gives points 0, 1 and 10. A lone last
    // character is ignored.
    for (qsizetype i = 0; i + 2 <= liste.size(); i += 2)
        t.points.push_back(static_cast<int16_t>(liste.mid(i, 2).toInt()));
    // Method 2 alone is not enough: with 23 in OptInt[92] the dialog opens in its per-point form.
    t.modePaires = OptInt[62] == 2 && OptInt[92] != 23;
    if (t.modePaires) t.contexteAide = 2305;
    t.cadreOrbesActif = OptInt[62] != 3;
    t.boutonImprimer = QStringLiteral("&") + Texte(2042);
    t.boutonAutres = QStringLiteral("&") + Texte(2043);
    t.boutonMineurs = Texte(2015);
    t.lienTraits = Texte(4883);
    t.cadreRegles = Texte(2045) + deuxPoints;
    t.regles = {Texte(2048), Texte(2047), Texte(2046), Texte(4151)};
    t.regle3Visible = CodeDemarrage == 6;
    // A stored rule outside 0 to 3 is brought back to the nearest one, as there are four captions
    // to choose from.
    t.regle = static_cast<int16_t>(std::clamp<int>(OptInt2[1], 0, 3));
    t.cadreCoefficients = Texte(2050) + deuxPoints;
    const int32_t legendes[5] = {1346, 2052, 2120, 2012, 2051};
    for (int16_t i = 0; i < 5; ++i) {
        TableauOrbes3::Coefficient& c = t.coefficients[static_cast<size_t>(i)];
        c.legende = Texte(legendes[i]);
        // The stored value is kept even where the row is locked. In pair mode rows 0 to 2 show
        // "100%", but valeur still holds the option's own figure (within 0 to 300), and that is
        // what acceptance writes back.
        c.valeur = static_cast<int16_t>(std::clamp<int>(SlotCoefficient(i), 0, 300));
        c.editable = i >= 3 || !t.modePaires;
        c.visible = i != 3 || FauxAspectsActifs();
        c.texte = c.editable ? QString::number(c.valeur) + QStringLiteral("%") : QStringLiteral("100%");
    }

    const size_t n = t.points.size();
    if (t.modePaires) {
        t.explication = Texte(5498);
        t.libellePourcent = Texte(2528);
        t.table = RemplirTableOrbes(false, 0, static_cast<int>(largeurLibelle), hauteurOA, largeurOA);
        // Both directions have two leading places, so point i sits at i + 2 and 10 points need a
        // 12 by 12 grid. The grid and the side list must exist before the file is read, since the
        // reading indexes them directly.
        t.grille.assign(n + 2, std::vector<CelluleOrbes>(n + 2));
        t.largeurs.assign(n + 2, 500);
        t.largeurs[1] = 100;
        for (size_t i = 0; i < n; ++i) {
            const TypTexteCouleur nom = NomPointCouleur(0, t.points[i], 2);
            t.grille[0][i + 2] = {nom.Texte, nom.Couleur, OptCouleur[241]};
            t.grille[i + 2][0] = {nom.Texte, nom.Couleur, OptCouleur[241]};
        }
        LireEcrireFichierOrbes(t, false);
        for (const LigneTableOrbes& p : AfficherLibellesAspectsOrbes())
            for (LigneTableOrbes& l : t.table.lignes)
                if (l.rang == p.rang) l.visible = p.visible;
        // In pair mode this sets just the selected row and the factor; the orbs read from the file
        // are left alone.
        ChoisirGenreOrbes(t, 4);
        t.cadreOrbes = Texte(5197);
        return t;
    }

    // Ranks without an aspect are skipped, so codes has no gaps and column k + 2 belongs to
    // codes[k] throughout.
    for (int16_t r = 0; r <= 36; ++r) {
        int16_t code = 0;
        if (Voisin::GetAspectOrdre(r, code)) t.codes.push_back(code);
    }
    t.grille.assign(n + 2, std::vector<CelluleOrbes>(t.codes.size() + 2));
    t.largeurs.assign(t.codes.size() + 2, 600);
    for (size_t k = 0; k < t.codes.size(); ++k) {
        const int16_t code = t.codes[k];
        const int32_t couleur = CouleurAspect(code);
        t.grille[0][k + 2] = {EnteteAspect(code), couleur, OptCouleur[241]};
        // The option holds a tenth of the percentage: 6.0 shows as "60%". AccepterTableauOrbes
        // divides by 10 to go back.
        t.grille[1][k + 2] = {QString::number(Vb::CInt(GetOrbeAspect(code) * 10.0)) + QStringLiteral("%"), couleur,
                              OptCouleur[241]};
    }
    for (size_t j = 0; j < n; ++j) {
        const int16_t p = t.points[j];
        const TypTexteCouleur nom = NomPointCouleur(0, p, 4);
        t.grille[j + 2][0] = {nom.Texte, nom.Couleur, OptCouleur[241]};
        // Point orbs are stored in tenths of a degree, so 75 shows as "7.5°".
        t.grille[j + 2][1] = {Degres(OptInt2[static_cast<size_t>(80 + p)] / 10.0), nom.Couleur, OptCouleur[241]};
    }
    // Comes last because it computes the inner cells from column 1 and row 1, which must already
    // be filled.
    ChoisirGenreOrbes(t, 0);
    return t;
}

void RafraichirEntetesAspects(TableauOrbes3& t)
{
    if (t.modePaires) {
        // Labels are matched by rang, not by position, because the refreshed list covers only the
        // programmable aspects.
        for (const LigneTableOrbes& p : AfficherLibellesAspectsOrbes())
            for (LigneTableOrbes& l : t.table.lignes)
                if (l.rang == p.rang) {
                    l.texte = p.texte;
                    l.visible = p.visible;
                }
        return;
    }
    for (size_t k = 0; k < t.codes.size() && !t.grille.empty(); ++k)
        t.grille[0][k + 2].texte = EnteteAspect(t.codes[k]);
}

void ChoisirGenreOrbes(TableauOrbes3& t, int16_t genre)
{
    t.genre = static_cast<int16_t>(std::clamp<int>(genre, 0, 4));
    const TableauOrbes3::Coefficient& c = t.coefficients[static_cast<size_t>(t.genre)];
    // Joins two percentages in one factor. With the kind at 100%, facteur is 0.01; an aspect at
    // 60% then gives 0.6, and a point orb of 8° becomes 4.8°.
    t.facteur = c.valeur / 10000.0;
    if (t.modePaires) return;
    t.explicationGenre.clear();
    if (CodeDemarrage == 285) {
        t.explicationGenre = c.legende + SeparateurDeuxPointsLangue() + u'\n';
        if (t.genre == 3) t.explicationGenre += AvertissementFauxAspects();
        else t.explicationGenre += Texte(t.genre == 4 ? 8380 : 8381);
    }
    t.cadreOrbes = Texte(2053).replace(QStringLiteral("|1"), c.legende + QStringLiteral(" : ") + c.texte);
    // The factor applies to the whole grid, so a change of kind or of its coefficient rebuilds
    // each aspect column.
    for (size_t k = 0; k < t.codes.size(); ++k) RecalculerColonne(t, static_cast<int>(k + 2));
}

void RecalculerColonne(TableauOrbes3& t, int colonne)
{
    // The percentage and the point orbs are read from the displayed texts, so row 1 and column 1
    // must be up to date before this call. The result cells are replaced whole, colours included.
    const double f = ValeurPourcentage(TexteCellule(t, 1, colonne)) * t.facteur;
    for (size_t r = 2; r < t.grille.size(); ++r)
        Cellule(t, static_cast<int>(r), colonne) = {FormatOrbe(Nombre(TexteCellule(t, static_cast<int>(r), 1)) * f), 0,
                                                    kJaunePale};
}

void RecalculerLigne(TableauOrbes3& t, int ligne)
{
    for (size_t k = 0; k < t.codes.size(); ++k) {
        const int c = static_cast<int>(k + 2);
        const double f = ValeurPourcentage(TexteCellule(t, 1, c)) * t.facteur;
        // Only the text changes here; the colours set by RecalculerColonne stay.
        Cellule(t, ligne, c).texte = FormatOrbe(Nombre(TexteCellule(t, ligne, 1)) * f);
    }
}

bool FrapperTouche(TableauOrbes3& t, int ligne, int colonne, QChar touche)
{
    // The equality test rejects two cases at once: the corner (1, 1), where both sides are true,
    // and the result cells, where both are false. What remains is column 1 or row 1.
    if (t.modePaires || (colonne == 1) == (ligne == 1) || ligne < 1 || colonne < 1) return false;
    CelluleOrbes& c = Cellule(t, ligne, colonne);
    const QString ancien = c.texte;
    QString& x = c.texte;
    const bool separateur = x.contains(u'.') || x.contains(u',');
    if (touche == u'\b') {
        x.chop(1);
    } else if (touche == u'.' || touche == u',') {
        if (colonne != 1 || separateur) return false;
        x += touche;
    } else if (touche.isDigit()) {
        if (colonne == 1) {
            // A digit that cannot extend the number starts a new one. After "7", a 5 gives "75",
            // and a following 2 gives "2"; a formatted "8.0°" is likewise replaced by the first
            // digit typed.
            if (!separateur) x = Nombre(x + touche) <= 100 && x.size() <= 1 ? x + touche : QString(touche);
            else x = x.endsWith(u'.') || x.endsWith(u',') ? x + touche : QString(touche);
        } else {
            // Up to three digits and 350: "35" and 0 give "350", while "36" and 0 would make 360
            // and so give "0". A displayed "60%" already has three characters, so typing replaces
            // it.
            x = ValeurPourcentage(x + touche) <= 350 && x.size() <= 2 ? x + touche : QString(touche);
        }
    } else {
        return false;
    }
    t.ligneCliquee = static_cast<int16_t>(ligne);
    t.colonneCliquee = static_cast<int16_t>(colonne);
    // While typing, an excessive value is undone but nothing is reformatted or recomputed, so the
    // half-typed text stays as it is and the resulting orbs wait for a reformatting validation.
    ValiderCellule(t, false, ancien, ligne, colonne);
    return true;
}

bool SaisirCellule(TableauOrbes3& t, int ligne, int colonne, int entier, int dixiemes)
{
    // -30000 in the tenths stands for no tenths.
    if (dixiemes == -30000) dixiemes = 0;
    const double v = std::abs(entier) + dixiemes / 10.0;
    t.ligneCliquee = static_cast<int16_t>(ligne);
    t.colonneCliquee = static_cast<int16_t>(colonne);
    if (t.modePaires) {
        if (ligne < 2 || colonne < 2) return false;
        const QString texte = Degres(entier + dixiemes / 10.0);
        Cellule(t, ligne, colonne).texte = texte;
        // A pair has two cells, (ligne, colonne) and (colonne, ligne). Both are written because
        // the file stores each of them separately.
        Cellule(t, colonne, ligne).texte = texte;
        return true;
    }
    if ((colonne == 1) == (ligne == 1) || ligne < 1 || colonne < 1) return false;
    CelluleOrbes& c = Cellule(t, ligne, colonne);
    const QString ancien = c.texte;
    c.texte = colonne == 1 ? Degres(v) : QString::number(entier) + QStringLiteral("%");
    return ValiderCellule(t, true, ancien, ligne, colonne);
}

bool DemandeCellule(const TableauOrbes3& t, int ligne, int colonne, ModeleInpBox& m)
{
    const QString cellule = TexteCellule(t, ligne, colonne);
    // The model is partly filled before the cell is checked; label1 is set only when the result is
    // true.
    m = {};
    m.legende = t.cadreOrbes;
    m.tag = Texte(2054);
    m.texte = cellule;
    if (t.modePaires) {
        if (ligne < 2 || colonne < 2 || static_cast<size_t>(ligne) >= t.grille.size() ||
            static_cast<size_t>(colonne) >= t.grille.size())
            return false;
        m.label1 = Texte(2054) + QStringLiteral(" : ") + TexteCellule(t, ligne, 0) + QStringLiteral(" / ") +
                   TexteCellule(t, 0, colonne) + QStringLiteral(" (") + cellule + QStringLiteral(") ") + Texte(2022);
        return true;
    }
    // The row is tested before grille[0] is read, which also rules out an empty grid.
    if ((colonne == 1) == (ligne == 1) || ligne < 1 || colonne < 1 || static_cast<size_t>(ligne) >= t.grille.size() ||
        static_cast<size_t>(colonne) >= t.grille[0].size())
        return false;
    const QString entete = colonne == 1 ? TexteCellule(t, ligne, 0) : TexteCellule(t, 0, colonne);
    m.label1 = Texte(2054) + u' ' + entete + QStringLiteral(" : ") + cellule + QStringLiteral(", ") +
               Texte(colonne == 1 ? 2022 : 3014);
    return true;
}

bool ValiderCellule(TableauOrbes3& t, bool reformater, const QString& ancien, int ligne, int colonne)
{
    // c refers to the live cell, so ancien has to be a copy made before the edit; otherwise there
    // would be nothing to restore.
    CelluleOrbes& c = Cellule(t, ligne, colonne);
    if (ligne == 1) {
        const int v = ValeurPourcentage(c.texte);
        if (std::abs(v) > 350) {
            c.texte = ancien;
            Bip();
            return false;
        }
        if (reformater) {
            c.texte = QString::number(v) + QStringLiteral("%");
            RecalculerColonne(t, colonne);
        }
        return true;
    }
    const double v = Nombre(c.texte);
    if (std::abs(v) > 100) {
        c.texte = ancien;
        Bip();
        return false;
    }
    if (reformater) {
        // The rounded text is written first because RecalculerLigne reads it back: 7.26 becomes
        // "7.3°" and the row follows from 7.3, in agreement with what is shown.
        c.texte = Degres(v);
        RecalculerLigne(t, ligne);
    }
    return true;
}

void ChangerTexteCoefficient(TableauOrbes3& t, int16_t i, const QString& texte)
{
    TableauOrbes3::Coefficient& c = t.coefficients[static_cast<size_t>(std::clamp<int>(i, 0, 4))];
    // The text is kept as typed even when it is not acceptable yet. With "450", valeur and the
    // grid keep their last good state, and VerifierCoefficient refuses the box on acceptance.
    c.texte = texte;
    QString s = texte;
    s.remove(u'%');
    const double v = Nombre(s);
    if (std::abs(v) > 32500) {
        Bip();
        c.texte = i <= 1 ? QStringLiteral("100") : QStringLiteral("33");
        c.valeur = static_cast<int16_t>(i <= 1 ? 100 : 33);
        return;
    }
    if (v < 0 || v > 300) return;
    c.valeur = static_cast<int16_t>(Vb::CInt(v));
    ChoisirGenreOrbes(t, i);
}

QString VerifierCoefficient(const QString& texte)
{
    QString s = texte;
    s.remove(u'%');
    const double v = Nombre(s);
    // An empty result means accepted; otherwise it is the message to show.
    return v >= 0 && v <= 300 ? QString() : Texte(2055);
}

void ChangerValeurCoefficient(TableauOrbes3& t, int16_t i, int16_t valeur)
{
    TableauOrbes3::Coefficient& c = t.coefficients[static_cast<size_t>(std::clamp<int>(i, 0, 4))];
    c.valeur = static_cast<int16_t>(std::clamp<int>(valeur, 0, 300));
    c.texte = QString::number(c.valeur) + QStringLiteral("%");
    ChoisirGenreOrbes(t, i);
}

bool LireEcrireFichierOrbes(TableauOrbes3& t, bool ecrire)
{
    // The file is read even before writing, so the entries of points that are not offered keep
    // their values.
    std::vector<float> r = LireFichierOrbesPlaPla();
    // Pairs start at index 100, with 47 entries for each first point: pair (1, 2) is at 47 + 2 +
    // 100 = 149. The places before 100 serve the aspect coefficients, at code - 1.
    auto indice = [](int a, int b) { return static_cast<size_t>(a * 47 + b + 101 - 1); };
    for (size_t i = 0; i < t.points.size(); ++i)
        for (size_t j = 0; j < t.points.size(); ++j) {
            const size_t k = indice(t.points[i], t.points[j]);
            if (k >= r.size()) continue;
            CelluleOrbes& c = t.grille[i + 2][j + 2];
            if (ecrire) {
                r[k] = static_cast<float>(Nombre(c.texte));
            } else {
                c.texte = Degres(r[k]);
                // Only the half above the diagonal takes the row point's colour and the label
                // background.
                if (i < j) {
                    c.couleur = NomPointCouleur(0, t.points[i], 2).Couleur;
                    c.fond = OptCouleur[241];
                }
            }
        }
    for (const LigneTableOrbes& l : t.table.lignes) {
        // A code of 0 wraps round to a huge index, and the size test below skips it.
        const size_t k = static_cast<size_t>(l.code - 1);
        if (k >= r.size()) continue;
        QString& x = t.coefficientsAspects[static_cast<size_t>(l.rang)];
        if (ecrire) r[k] = static_cast<float>(Vb::Val(x));
        else x = QString::number(Vb::CInt(r[k])) + QStringLiteral("%");
    }
    return !ecrire || EcrireFichierOrbesPlaPla(r);
}

Refus AccepterTableauOrbes(TableauOrbes3& t)
{
    // Every check comes before the first write, so a refusal leaves the options and the file
    // untouched. Locked and hidden rows are not checked, since the user cannot correct them.
    for (int16_t i = 0; i < 5; ++i) {
        const TableauOrbes3::Coefficient& c = t.coefficients[static_cast<size_t>(i)];
        if (!c.editable || !c.visible) continue;
        const QString m = VerifierCoefficient(c.texte);
        if (!m.isEmpty()) return {i, m};
    }
    if (t.modePaires) {
        LireEcrireFichierOrbes(t, true);
    } else {
        for (size_t j = 0; j < t.points.size(); ++j)
            OptInt2[static_cast<size_t>(80 + t.points[j])] = Vb::CInt(Nombre(t.grille[j + 2][1].texte) * 10);
        for (size_t k = 0; k < t.codes.size(); ++k)
            SetOrbeAspect(t.codes[k], static_cast<float>(ValeurPourcentage(t.grille[1][k + 2].texte) / 10.0));
    }
    for (int16_t i : {int16_t(0), int16_t(1), int16_t(4), int16_t(2)})
        SlotCoefficient(i) = t.coefficients[static_cast<size_t>(i)].valeur;
    // A hidden row leaves its option as it was.
    if (t.coefficients[3].visible) SlotCoefficient(3) = t.coefficients[3].valeur;
    OptInt2[1] = t.regle;
    if (ServicesOrbes.VerifierRecouvrementOrbes) ServicesOrbes.VerifierRecouvrementOrbes();
    return {};
}

ExempleTableau ExempleAppliquant(const TableauOrbes3& t)
{
    // The example must follow the rule selected in the dialog, which is not accepted yet. The
    // option is therefore lent that rule for the calculation and restored afterwards.
    const int16_t memoRegle = OptInt2[1];
    OptInt2[1] = t.regle;
    int16_t s1 = 0, s2 = 0;
    switch (t.genre) {
    case 1: s1 = s2 = 1; break;
    case 2: s1 = s2 = 3; break;
    case 4: s1 = 1; s2 = 0; break;
    default: break;
    }
    // The example uses the last clicked cell if it lies in columns 2 to 6 and rows 2 to 11, and
    // otherwise falls back to 2. The second orb comes from row 7 of the same column; a missing
    // cell reads as 0.
    const int e = t.colonneCliquee >= 2 && t.colonneCliquee <= 6 ? t.colonneCliquee : 2;
    const int g = t.ligneCliquee >= 2 && t.ligneCliquee <= 11 ? t.ligneCliquee : 2;
    const float o1 = static_cast<float>(Nombre(TexteCellule(t, g, e)));
    const float o2 = static_cast<float>(Nombre(TexteCellule(t, 7, e)));
    const float orbe = ServicesOrbes.CombinerOrbes ? ServicesOrbes.CombinerOrbes(o1, s1, o2, s2) : std::max(o1, o2);
    OptInt2[1] = memoRegle;
    return {QString::number(static_cast<double>(orbe), 'g', 6), TexteCellule(t, g, 0) + QStringLiteral(" ") +
                                                                    TexteCellule(t, 0, e) + QStringLiteral(" ") +
                                                                    TexteCellule(t, 7, 0)};
}

}  // namespace GestionOptions
