/*
 * Produces a table of the time and sky data behind a chart, with one column for each chart level
 * in use. Produire sets the command and the output mode, PreparerColonnesNiveaux lists the slots
 * and runs the calculations for them, then EcrireTableau writes the rows, each made of a legend,
 * one value per slot and a comment. LigneTexte gives a single row as text for the current slot,
 * without a table. The parts share SlotCourant, SlotsColonnes and NbNiveauxColonnes, so the
 * columns must be prepared before the rows are written.
 */
#include "tables/DonneesTechniques.h"

#include "tables/ProducteursTableaux.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/MomentTheme.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/ListesPoints.h"

#include <cmath>

namespace DonneesTechniques {

namespace {

// A level whose command has this value gets no column.
constexpr int16_t kNiveauVide = 345;
// One arc second in radians, by which the nutation is divided to show it in arc seconds.
constexpr double kSecondeArc = 4.848136811095362e-6;
constexpr int16_t kDernierRang = 17;

QString T(int n) { return Ressources::Texte(n); }

// A time of day: "14h 30m 45s".
QString Temps(double heures) { return MiseEnForme::FormatHeure(false, 1, heures); }

// "- " before the text of a negative quantity.
QString Signe(double v, const QString& texte) { return v < 0 ? QStringLiteral("- ") + texte : texte; }

// The absolute value cut to four decimals after adding half a unit of the last.
QString Quatre(double v) { return Vb::CStr(Vb::Int(std::fabs(v) * 10000.0 + 0.5) / 10000.0); }

double Degres(double radians) { return radians / FC::Degre; }

// The UT offset of a slot in hours, cut to four decimals (0 for a slot without offset).
double DecalageUT(int16_t s)
{
    const float k = DecalageUTSlot[size_t(s)];
    if (k == 99.0f) return 0;
    // The cut goes toward zero: -3.33335 gives -3.3333.
    return Vb::Fix(double(k) * 10000.0) / 10000.0;
}

QString Legende(int16_t ligne)
{
    // The signs make the rows read as sums: row 3 + row 4 = row 5, row 6 - row 7 = row 9, row 10 -
    // row 11 = row 12. LigneTexte relies on each sign being one character and a blank.
    switch (ligne) {
    case 0: return T(1647);
    case 1: return T(1649);
    case 2: return T(5465);
    case 3: return T(1650);
    case 4: return QStringLiteral("+ ") + T(1651);
    case 5: return QStringLiteral("= ") + T(1652);
    case 6: return T(1653);
    case 7: return QStringLiteral("- ") + T(2442);
    case 9: return QStringLiteral("= ") + T(1655);
    case 10: return T(1656);
    case 11: return QStringLiteral("- ") + T(1711);
    case 12: return QStringLiteral("= ") + T(1658);
    case 13: return T(1659);
    case 14: return T(1660);
    case 15: return T(1661);
    case 16: return T(1662);
    default: return QStringLiteral(" "); // 8 and 17: the dates under the times
    }
}

// The value of row `ligne` (1 to 17) for slot `s`.
QString Valeur(int16_t ligne, int16_t s)
{
    const size_t i = size_t(s);
    const double jour = JourJulienSlot[i];
    const int16_t calendrier = CalendrierSlot[i];
    switch (ligne) {
    // The slot counts its days from Julian day 2451545, so a stored 0 shows 2451545 here and 0 in
    // row 2.
    case 1: return Signe(jour + 2451545.0, Quatre(jour + 2451545.0));
    case 2: return Signe(jour, Quatre(jour));
    case 3: return Signe(AyanamsaSlot[i], MiseEnForme::FormatAngle(std::fabs(Degres(AyanamsaSlot[i])), 18));
    case 4: {
        const double n = double(NutationSlot[i]) / kSecondeArc;
        // Outside the two commands tested the arc seconds are whole: -12.6 shows as 13 after its
        // sign. The sign comes from the unrounded value, so -0.3 shows as "- 0".
        const QString t = (CodeDemarrage == 991 || CodeDemarrage == 105)
                              ? Vb::Format(std::fabs(n), QStringLiteral("00.00"))
                              : Vb::CStr(std::fabs(double(Vb::CInt(n))));
        return Signe(n, t) + QStringLiteral(" \"");
    }
    case 5: {
        const double p = double(AyanamsaSlot[i]) + double(NutationSlot[i]);
        return Signe(p, MiseEnForme::FormatAngle(std::fabs(Degres(p)), 18));
    }
    case 6: return Temps(GestionDate::HeureDuJour(jour + double(DeltaTSlot[i])));
    // GetDat0 leaves the hour in the global HeureDat, so it must run just before the formatting.
    case 7: GestionDate::GetDat0(1, calendrier, jour); return MiseEnForme::FormatHeure(false, 0, HeureDat);
    case 8: return u'(' + MiseEnForme::FormatDate(1, 2, calendrier, jour) + u')';
    case 9: {
        // The stored difference is in days: 0.00074 makes 63.936 seconds, shown as 64.
        const double d = double(DeltaTSlot[i]) * 86400.0;
        return Signe(d, Vb::CStr(std::fabs(double(Vb::CLng(d))))) + u' ' + T(1667);
    }
    // A full turn of longitude is one day, so 15 degrees add one hour.
    case 10: return Temps(GestionDate::HeureDuJour(jour + double(LongitudeLieuSlot[i]) / 360.0));
    case 11: {
        // The true local time: the mean time less the equation, brought back into the day.
        const double h =
            GestionDate::HeureDuJour(jour + double(LongitudeLieuSlot[i]) / 360.0) - double(EquationTempsSlot[i]) / 15.0;
        // The equation is in degrees, 15 to the hour: a mean time of 0.1 h less 3.75 degrees (0.25
        // h) gives -0.15, brought back to 23.85 h.
        return Temps(Vb::ModuloPositif(h, 24.0));
    }
    case 12: return Signe(EquationTempsSlot[i], Temps(std::fabs(double(EquationTempsSlot[i]) / 15.0)));
    case 13: {
        GardeSlotCourant garde(s);
        const double m = SphereLocale::GetPositionMondainePoint(0, 2, LongitudeTropicalePoint[i][0]);
        // The angle is counted back from 24 hours: 90 degrees gives 18 h.
        return Temps(24.0 - Degres(m) / 15.0);
    }
    case 14: return Temps(Degres(TempsSideralSlot[i]) / 15.0);
    case 15: return MiseEnForme::FormatAngle(Degres(ObliquiteSlot[i]), 18);
    case 16:
        // The offset in hours is added to the day before the time is taken, so 23 h UT with an
        // offset of 2 gives 1 h here and the next day's date in row 17.
        GestionDate::GetDat0(1, calendrier, jour + DecalageUT(s) / 24.0);
        return MiseEnForme::FormatHeure(true, 0, HeureDat);
    case 17: return u'(' + MiseEnForme::FormatDate(1, 2, calendrier, jour + DecalageUT(s) / 24.0) + u')';
    default: return {};
    }
}

QString Commentaire(int16_t ligne, int16_t dernierSlot)
{
    switch (ligne) {
    case 1: return T(1666);
    // One comment cell serves the whole row, so the slot of the last column alone decides on this
    // note.
    case 3: return GestionOptions::ZodiaqueSideralActif(dernierSlot) ? QString() : T(1663);
    case 13: return T(1664);
    default: return {};
    }
}

void EcrireLigne(int16_t ligne)
{
    ColonneTableauCourante = 0;
    GestionGrille::AjouterCelluleTexte(Legende(ligne));
    int16_t dernier = 0;
    for (int16_t c = 1; c <= NbNiveauxColonnes; ++c) {
        // A negative slot is read as slot 0, since Valeur uses the slot as an index.
        const int16_t s = SlotsColonnes[size_t(c)] < 0 ? int16_t(0) : SlotsColonnes[size_t(c)];
        dernier = s;
        // The current slot follows the column being written; EcrireTableau puts the earlier one
        // back after the last row.
        SlotCourant = s;
        GestionGrille::AjouterCelluleTexte(ligne == 0 ? GestionOptions::LibelleCarte(-1, 0, true, s)
                                                      : Valeur(ligne, s));
    }
    if (ligne == 0) {
        GestionGrille::AjouterCelluleTexte(T(1648), true);
        return;
    }
    TypCelluleTableau commentaire = GestionGrille::FaireCellule(Commentaire(ligne, dernier));
    commentaire.Couleur = GestionCouleurs::CouleurGrisFonce();
    commentaire.Symbole = false;
    GestionGrille::AjouterCellule(commentaire, true);
}

} // namespace

void PreparerColonnesNiveaux()
{
    // Column 0, the legend, is marked -1, and 99 follows the last slot. With levels 0 and 2 in use
    // on slots 4 and 6 the list is -1, 4, 6, 99: an empty level leaves no gap.
    SlotsColonnes.fill(0);
    SlotsColonnes[0] = -1;
    NbNiveauxColonnes = 0;
    for (int16_t n = 0; n <= 3; ++n) {
        if (CommandesNiveaux[size_t(n)] == kNiveauVide) continue;
        ++NbNiveauxColonnes;
        const int16_t s = SaisiesNiveaux[size_t(n)];
        // The calculation below is not given the slot, so the current one must be set first. It
        // stays on the last level used when the method returns.
        SlotCourant = s;
        SlotsColonnes[size_t(NbNiveauxColonnes)] = s;
        double declinaison = 0;
        AutresCalAstronomie::CalculerEquationDuTemps(CommandeCarte == 145, declinaison);
        CANEW::PreparerDateTheme(JourJulienSlot[size_t(s)]);
    }
    SlotsColonnes[size_t(NbNiveauxColonnes + 1)] = 99;
}

void EcrireTableau()
{
    const int16_t memo = SlotCourant;
    for (int16_t r = 0; r <= kDernierRang; ++r) EcrireLigne(r);
    SlotCourant = memo;
}

QString LigneTexte(int16_t ligne)
{
    // Row 0 is the heading and has no value, so it is refused with the rows out of range.
    if (ligne < 1 || ligne > kDernierRang) return {};
    QString legende = Legende(ligne);
    // The sign that links rows in the table means nothing for a row on its own.
    if (legende.size() >= 2 && legende[1] == u' ') legende = legende.mid(2);
    // Times of day go on a line of their own under the legend, other values beside it.
    const bool temps =
        ligne == 6 || ligne == 7 || ligne == 10 || ligne == 11 || ligne == 13 || ligne == 14 || ligne == 16;
    const QString v = Valeur(ligne, SlotCourant);
    return legende + SeparateurDeuxPoints + (temps ? QStringLiteral("\n") : QStringLiteral(" ")) + v;
}

void Produire()
{
    // The changes to CommandeCourante and SlotCourant are for this run; CommandeTableau,
    // TriTableau and a mode raised from 0 to 1 stay as set here.
    Restaurer<int16_t> courante(CommandeCourante);
    Restaurer<int16_t> slot(SlotCourant);
    CommandeCourante = 183;
    CommandeTableau = 183;
    if (ModeAffichage == 0) ModeAffichage = 1;
    // Must come before the columns are set up, as it counts the levels.
    PreparerColonnesNiveaux();
    // The two extra columns are the legend and the comment: two levels make four columns.
    GestionGrille::InitColonnesTableau(int16_t(NbNiveauxColonnes + 2), 1, 0);
    TriTableau = -2;
    ProducteursTableaux::EcrireAvecTitre([&] { EcrireTableau(); });
}

} // namespace DonneesTechniques
