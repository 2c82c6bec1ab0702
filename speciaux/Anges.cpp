/*
 * Derives angels and planetary rulers from the Sun's longitude and the hour, and searches the
 * dates when the Sun crosses given degrees. CalculerAnges computes slot 0, then slot 2, and its
 * result feeds PeriodesAnge, which needs ecart and soleilNatal from it. PeriodesAnge uses slot 2's
 * own day number as the working variable of the search and restores it at the end.
 */
#include "speciaux/Anges.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/PositionsPlanetes.h"
#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "techniques/HeuresPlanetaires.h"

#include <QFile>

#include <cmath>

namespace MA {
namespace {

constexpr double kAnnee = 365.24219647;

// A language other than FR uses its own file only if that exists; otherwise Anges.dat serves.
QString FichierAnges()
{
    if (CodeLangueTexte != QStringLiteral("FR")) {
        const QString propre =
            Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Anges") + CodeLangueTexte + ".dat");
        if (QFile::exists(propre)) return propre;
    }
    return Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Anges.dat"));
}

void CalculerSlot(int16_t slot)
{
    GardeSlotCourant garde(slot);
    JourJulienCalculSlot[size_t(slot)] = JourJulienSlot[size_t(slot)];
    double jour = JourJulienSlot[size_t(slot)];
    int16_t point = -1, mode = 0;
    CANEW::CalculerPositions(jour, point, mode);
}

}  // namespace

QString LireAnge(int16_t n)
{
    QFile f(FichierAnges());
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QString ligne;
    while (!f.atEnd()) {
        ligne = Cp1252::Decoder(f.readLine());
        while (ligne.endsWith(u'\n') || ligne.endsWith(u'\r')) ligne.chop(1);
        // Only the number at the start of the line is compared; the text after it does not matter.
        if (Vb::Val(ligne) == n) break;
    }
    if (ligne.isEmpty()) return QString();
    // The number field is two characters wide, so the blank goes in after the second.
    return ligne.left(2) + u' ' + ligne.mid(2);
}

// An index outside 0 to 6 gives point 0, the Sun; index 2, Mars, gives point 4.
int16_t PointDuJour(int16_t index)
{
    static constexpr int16_t kPoints[7] = {0, 1, 4, 2, 5, 3, 6};
    return index >= 0 && index < 7 ? kPoints[index] : int16_t(0);
}

Anges CalculerAnges()
{
    GardeSlotCourant garde;
    Anges a;
    CalculerSlot(0);
    a.soleilNatal = LongitudeTropicalePoint[0][0] / FC::Degre;
    // A Sun at 123.4 degrees gives floor(24.68) + 1 = 25 here, and 123 % 72 + 1 = 52 for the whole
    // degree.
    a.angeNatal = int16_t(std::floor(a.soleilNatal / 5) + 1);
    a.angeDegre = int16_t(int(std::floor(a.soleilNatal)) % 72 + 1);
    // The hour routines below take no slot argument, so slot 0 is made current for them.
    SlotCourant = 0;
    float heureSolaire = 0;
    a.jourSemaine = AutresCalAstronomie::CalculerHeureSoleilLocale(heureSolaire);
    if (OptInt[12] == 1) {
        // Hours from sunrise: the planetary day and its unequal hours of the traditional report,
        // the chart title and the dignity table (sunrise and sunset of the Sun's upper limb), so
        // that the page names the rulers they name. Where the Sun does not rise or set that day,
        // the hour counted from the Sun's place on the local sphere stands.
        float heure = 0;
        int16_t jour = 0, maitre = 0;
        if (Ancien::HeurePlanetaire(heure, jour, maitre)) {
            a.heure = heure;
            a.jourSemaine = jour;
        } else {
            a.heure = heureSolaire;
            // From the eighteenth hour after sunrise the civil date has moved on, so the weekday
            // steps back one, Sunday (0) to Saturday (6).
            if (a.heure >= 18) a.jourSemaine = int16_t(a.jourSemaine == 0 ? 6 : a.jourSemaine - 1);
        }
    } else {
        // The hour of the local mean time of the place, as the weekday is taken.
        const double local = JourJulienSlot[0] + LongitudeLieuSlot[0] / 360.0 + 0.5;
        a.heure = (local - std::floor(local)) * 24;
    }
    a.angeServant = int16_t(std::floor(a.heure * 3) + 1);
    a.maitreJour = a.jourSemaine;
    // Monday (1) in hour 3 gives 1 - 6 = -5, which modulo 7 is 2, Mars.
    a.maitreHeure = FC::ModuloEntier(int16_t(a.jourSemaine - 2 * int16_t(std::floor(a.heure))), 7);
    CalculerSlot(2);
    const double soleil2 = LongitudeTropicalePoint[2][0] / FC::Degre;
    // The small addend keeps rounding from losing a degree just reached.
    const int e = int(std::floor(soleil2 - a.soleilNatal + 0.00001));
    // Rounding the quotient down keeps the result within 0 to 71 for a negative e as well: -10
    // gives 62.
    a.ecart = int16_t(e - int(std::floor(e / 72.0)) * 72);
    a.angeDuJour = int16_t(a.ecart + 1);
    return a;
}

std::array<std::array<double, 2>, 5> PeriodesAnge(const Anges& a)
{
    std::array<std::array<double, 2>, 5> p{};
    GardeSlotCourant garde(2);
    const double moment = JourJulienSlot[2];
    const int16_t calendrier = CalendrierSlot[2];
    // Starting half a year early lets the five periods lie around the moment.
    JourJulienSlot[2] = moment - kAnnee / 2;
    CalendrierSlot[2] = CalendrierSlot[1];
    for (int k = 0; k < 5; ++k) {
        for (int i = 0; i < 2; ++i) {
            // i gives the start and end of one degree, k steps by a fifth of the circle. With
            // ecart 10 and a natal Sun at 100, the first period runs from 110 to 111 and the last
            // from 38 to 39.
            const double cible = (a.ecart + a.soleilNatal + i + 72 * k) * FC::Degre;
            ASTHEME::ChercherDateLongitudeSoleil(FC::NormaliserDeuxPi(cible));
            // A first date more than three quarters of a year before the moment belongs to the
            // previous round; it is moved on a year and searched again, and the later searches
            // continue from there.
            if (k == 0 && i == 0 && JourJulienSlot[2] < moment - 273.9316473525) {
                JourJulienSlot[2] += kAnnee;
                ASTHEME::ChercherDateLongitudeSoleil(FC::NormaliserDeuxPi(cible));
            }
            p[size_t(k)][size_t(i)] = JourJulienSlot[2];
        }
    }
    JourJulienSlot[2] = moment;
    CalendrierSlot[2] = calendrier;
    return p;
}

}  // namespace MA
