/*
 * Turns the dates of chart slots 0 and 1 and the Sun and Moon of slot 0 into rows of text.
 * TableauPsycho opens the report frame and selects its slot, then InitKarmique works out the age
 * and three angles and passes them through MaisonLunaire, the two phases also through MaitrePhase.
 * The third angle depends on JoursNouvelleLune, which calls Phase again and again. Phase
 * calculates inside SlotCourant, so that global must name a valid slot before InitKarmique runs.
 */
#include "techniques/Karmique.h"

#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/ReglesTraditionnelles.h"

#include <cmath>

namespace Karmique {

namespace {

using Ressources::Texte;

constexpr double kPasPhase = 360.0 / 28;
constexpr double kPasPsycho = 389.5 / 29.5;

// A negative colour means "none given" and keeps the colour FaireCellule chose.
TypCelluleTableau Cellule(const QString& texte, int32_t couleur = -1)
{
    TypCelluleTableau c = GestionGrille::FaireCellule(texte);
    if (couleur >= 0) c.Couleur = couleur;
    return c;
}

// A cell of the report when one is open (the table of command 64), else of the table being written
// (the karmic data of command 434, in sections).
void Ajouter(const TypCelluleTableau& c, bool finLigne = false)
{
    if (Ancien::RapportOuvert()) Ancien::AjouterCellule(c, finLigne);
    else GestionGrille::AjouterCellule(c, finLigne);
}

// Two cells make a row; the second carries the end-of-line flag, so a caller adding cells by hand
// must set it on its own last cell.
void Ligne(const QString& libelle, const QString& valeur)
{
    Ajouter(Cellule(libelle + QStringLiteral(" =")));
    Ajouter(Cellule(valeur), true);
}

// The tropical elongation of the Moon from the Sun at a day, degrees 0..360, computed in a
// scratch slot whose points are put back afterwards.
double Phase(double jour)
{
    const int16_t s = SlotCourant;
    const auto longitudes = LongitudePoint[size_t(s)];
    const auto tropicales = LongitudeTropicalePoint[size_t(s)];
    const auto latitudes = LatitudePoint[size_t(s)];
    const auto distances = DistancePoint[size_t(s)];
    const auto vitesses = VitessePoint[size_t(s)];
    const double calcul = JourJulienCalculSlot[size_t(s)];
    const double date = JourJulienSlot[size_t(s)];
    // The zodiac option stays at 0 for the whole calculation and is put back when this guard goes
    // out of scope.
    const Restaurer<int16_t> zodiaque(OptInt[6]);
    OptInt[6] = 0;
    JourJulienSlot[size_t(s)] = jour;
    JourJulienCalculSlot[size_t(s)] = jour;
    double j = jour;
    int16_t mode = 1;
    for (int16_t p : {int16_t(0), int16_t(1)}) {
        int16_t point = p;
        CANEW::CalculerPositions(j, point, mode);
    }
    // Read before the arrays are copied back below, since the copy overwrites the two longitudes
    // just computed.
    const double phase = FC::Normaliser360(
        (LongitudeTropicalePoint[size_t(s)][1] - LongitudeTropicalePoint[size_t(s)][0]) / FC::Degre);
    LongitudePoint[size_t(s)] = longitudes;
    LongitudeTropicalePoint[size_t(s)] = tropicales;
    LatitudePoint[size_t(s)] = latitudes;
    DistancePoint[size_t(s)] = distances;
    VitessePoint[size_t(s)] = vitesses;
    JourJulienCalculSlot[size_t(s)] = calcul;
    JourJulienSlot[size_t(s)] = date;
    return phase;
}

}  // namespace

QString Maison::Texte() const
{
    return QString::number(numero) + u'.' + QStringLiteral("%1").arg(degres, 2, 10, QLatin1Char('0'));
}

// With whole-degree boundaries the first guess from v / b can be one mansion out, because a
// boundary is rounded after the division. For b = 12.857, v = 12.9 gives l = 1, but that boundary
// rounds to 13, so l drops to 0 and the result is 1.12. In the other direction v = 51.2 gives l =
// 3, yet the next boundary, 51.43, rounds to 51, so l rises to 4 and the result is 5.00.
Maison MaisonLunaire(double v, double b, bool entieres)
{
    int l = int(std::floor(v / b));
    if (entieres) {
        if (std::floor(b * l + 0.5) > v) --l;
        else if (std::floor(b * (l + 1) + 0.5) <= v) ++l;
    }
    return {l + 1, int(std::floor(v - std::floor(b * l + 0.5)))};
}

// The decan (0..2) moves the table index on by four signs, wrapping at 12. A phase of 115 gives w
// = 85, sign 2, decan 2, index 4 * 2 + 2 = 10 and so point 7.
int16_t MaitrePhase(double phase, int16_t& signe)
{
    const double w = FC::Normaliser360(phase - 30);
    signe = int16_t(std::floor(w / 30));
    const int16_t decan = int16_t(std::floor(w / 10 - 3 * signe));
    static const int16_t maitres[12] = {4, 3, 2, 1, 0, 2, 3, 9, 5, 6, 7, 8};
    return maitres[size_t(FC::ModuloEntier(int16_t(4 * decan + signe), 12))];
}

double JoursNouvelleLune(double natal, double jour)
{
    // From the day, back by the phase at the mean synodic motion, then corrected until the
    // elongation is nought.
    constexpr double kVitesse = 360.0 / 29.530588;
    // A phase of 90 degrees steps back about 7.4 days, near enough for the corrections to converge
    // on that new moon.
    double t = jour - Phase(jour) / kVitesse;
    for (int i = 0; i < 8; ++i) {
        double e = Phase(t);
        // Folds the error into -180..180, so that 359.9 counts as -0.1 and moves t slightly
        // forward instead of back a whole month.
        if (e > 180) e -= 360;
        t -= e / kVitesse;
        if (std::fabs(e) < 1e-7) break;
    }
    if (t > jour) t -= 29.530588;   // a new moon just after the day: take the one before
    return t - natal;
}

void OptionsKarmiques(int16_t n)
{
    GestionOptions::EffacerChainePoints(n);
    GestionOptions::PreparerChainePoints(n);
    // Positions past the end of the prepared string are skipped; the string is not lengthened
    // here.
    QString& c = OptStr[size_t(n)];
    for (int p : {12, 13, 20, 19, 22, 21})
        if (p < c.size()) c[p] = u'2';
}

void InitKarmique()
{
    // The longitudes are in radians; the difference is wrapped before it is turned into degrees,
    // so a Moon behind the Sun still gives a positive phase.
    const double phaseNatale = FC::NormaliserDeuxPi(LongitudePoint[0][1] - LongitudePoint[0][0]) / FC::Degre;
    const double age = (JourJulienSlot[1] - JourJulienSlot[0]) / kAnnee;
    Ligne(Texte(1535), u' ' + MiseEnForme::FormatAngleSigne(age, -44));
    for (int genre : {-2, -1, 0}) {
        double v;
        double b = kPasPhase;
        int32_t libelle;
        if (genre == 0) {
            b = kPasPsycho;
            libelle = 1691;
            // The age at the progressed new moon: the new moon before the progressed date (a day
            // for a year), in days after birth, read as years.
            const double n = JoursNouvelleLune(JourJulienSlot[0], JourJulienSlot[0] + age);
            Ligne(Texte(1692), MiseEnForme::EntreParentheses(MiseEnForme::FormatAngleSigne(n, -44)));
            // Years since the progressed new moon times the step. With age 30 and n = 9.5, v =
            // 20.5 * 13.203 = 270.67, shown as 270° and as mansion 21.06.
            v = (age - n) * b;
        } else {
            libelle = genre == -2 ? 1689 : 1690;
            // One degree is added per year of age: a natal phase of 350 at age 30.5 wraps to 20.5,
            // mansion 2.07. The tiny addition lifts a value lying just under a whole degree before
            // it is floored.
            v = FC::Normaliser360(phaseNatale + (genre == -1 ? age : 0) + 0.000023);
        }
        Ligne(Texte(libelle), QString::number(int(std::floor(v))) + QStringLiteral("°"));
        const Maison m = MaisonLunaire(v, b, genre != 0);
        Ligne(Ressources::TextePartie(1695, 1) + (genre == 0 ? QStringLiteral(" 1..30") : QString()), m.Texte());
        if (genre == 0) break;
        int16_t signe = 0;
        const int16_t maitre = MaitrePhase(v, signe);
        const TypTexteCouleur nom = GestionOptions::NomPointCouleur(0, maitre, 0);
        int16_t genreSigne = 18;
        const TypTexteCouleur s = GestionOptions::NomSigneCouleur(genreSigne, int16_t(signe + 1), 0);
        Ajouter(Cellule(QStringLiteral("   ") + Texte(1696) + Texte(1534) + QStringLiteral(" =")));
        TypCelluleTableau c =
            Cellule(nom.Texte + (nom.Symbole ? QStringLiteral("  ") : QStringLiteral(" : ")) + s.Texte, nom.Couleur);
        c.Symbole = nom.Symbole;
        Ajouter(c, true);
    }
}

void TableauPsycho()
{
    Ancien::CadreRapport cadre(true, 3, true, true);
    // Declared after the frame, so the current slot is put back before the frame itself is closed.
    const Restaurer<int16_t> slot(SlotCourant);
    SlotCourant = cadre.Slot();
    Ancien::LigneTableau = Ancien::LigneBaseTableau;
    Ancien::ColonneTableau = 0;
    InitKarmique();
}

}  // namespace Karmique
