// Typed coordinates ("2E20", "48N5030", "5W30h") and packed degrees-minutes-seconds against
// ERFA, the IAU's standard routines (eraAf2a, eraTf2a: sexagesimal angles to radians).

#ifdef VELMOR_AVEC_ERFA

#include "core/FC.h"

#include <QString>

#include <cmath>
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

namespace essai_angles_erfa {

namespace {

double DegresErfa(char signe, int degres, int minutes, double secondes)
{
    double radians = 0;
    EXPECT_EQ(eraAf2a(signe, degres, minutes, secondes, &radians), 0) << degres << " " << minutes;
    return radians * ERFA_DR2D;
}

double HeuresErfaEnDegres(char signe, int heures, int minutes, double secondes)
{
    double radians = 0;
    EXPECT_EQ(eraTf2a(signe, heures, minutes, secondes, &radians), 0) << heures << " " << minutes;
    return radians * ERFA_DR2D;
}

}  // namespace

// Every whole degree with a spread of minutes and seconds, east and west, north and south:
// the value read and whether the reading accepts it (at most 180 degrees of longitude and 90 of
// latitude).
TEST(AnglesErfa, TypedLongitudesAndLatitudesGiveTheAnglesOfErfa)
{
    int ecarts = 0;
    for (int d = 0; d <= 181 && ecarts < 20; ++d) {
        for (int m = 0; m < 60; m += 7) {
            for (int s = 0; s < 60; s += 13) {
                const QString dms =
                    QStringLiteral("%1%2").arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
                for (const char lettre : {'E', 'W'}) {
                    const char signe = lettre == 'E' ? '+' : '-';
                    const double attendu = DegresErfa(signe, d, m, s);
                    const QString texte = QString::number(d) + QLatin1Char(lettre) + dms;
                    float valeur = 0;
                    bool heures = true;
                    const bool accepte = FC::LireLongitude(texte, valeur, heures);
                    // The reading adds a millionth of a degree and keeps single precision.
                    if (std::abs(valeur - (attendu + (signe == '+' ? 1e-6 : -1e-6))) > 2e-5 || heures ||
                        accepte != (std::abs(attendu) <= 180.0)) {
                        ++ecarts;
                        ADD_FAILURE() << qPrintable(texte) << ": " << valeur << " (" << accepte << "), ERFA "
                                      << attendu;
                    }
                    if (std::abs(FC::LireCoordonnee(texte) - attendu) > 1e-9) {
                        ++ecarts;
                        ADD_FAILURE() << qPrintable(texte) << ": coordinate " << FC::LireCoordonnee(texte);
                    }
                }
                if (d > 91) continue;
                for (const char lettre : {'N', 'S'}) {
                    const char signe = lettre == 'N' ? '+' : '-';
                    const double attendu = DegresErfa(signe, d, m, s);
                    const QString texte = QString::number(d) + QLatin1Char(lettre) + dms;
                    double valeur = 0;
                    const bool accepte = FC::LireLatitude(texte, valeur);
                    // A millionth of a degree is added, but a pole stays within range.
                    if (std::abs(valeur - attendu) > 1e-6 + 1e-9 || accepte != (std::abs(attendu) <= 90.0) ||
                        (accepte && std::abs(valeur) > 90.0)) {
                        ++ecarts;
                        ADD_FAILURE() << qPrintable(texte) << ": " << valeur << " (" << accepte << "), ERFA "
                                      << attendu;
                    }
                    if (std::abs(FC::LireCoordonnee(texte) - attendu) > 1e-9) {
                        ++ecarts;
                        ADD_FAILURE() << qPrintable(texte) << ": coordinate " << FC::LireCoordonnee(texte);
                    }
                }
            }
        }
    }
    EXPECT_EQ(ecarts, 0);
}

// A longitude typed in hours of time ("5W30h", "11E05m20h") is fifteen degrees an hour.
TEST(AnglesErfa, LongitudesTypedInHoursGiveTheAnglesOfErfa)
{
    struct Cas { const char* texte; char signe; int h, m, s; };
    const Cas cas[] = {
        {"5W30h", '-', 5, 30, 0}, {"0E09h", '+', 0, 9, 0}, {"9E3540h", '+', 9, 35, 40}, {"11W5959H", '-', 11, 59, 59},
    };
    for (const Cas& c : cas) {
        float valeur = 0;
        bool heures = false;
        const double attendu = HeuresErfaEnDegres(c.signe, c.h, c.m, c.s);
        EXPECT_TRUE(FC::LireLongitude(QString::fromLatin1(c.texte), valeur, heures)) << c.texte;
        EXPECT_TRUE(heures) << c.texte;
        EXPECT_NEAR(valeur, attendu + (c.signe == '+' ? 1e-6 : -1e-6), 2e-5) << c.texte;
    }
}

// Packed values D.MMSS, as the older files and the school tables keep them.
TEST(AnglesErfa, PackedDegreesMinutesSecondsGiveTheAnglesOfErfa)
{
    int ecarts = 0;
    for (int d = 0; d <= 359 && ecarts < 20; d += 7) {
        for (int m = 0; m < 60; ++m) {
            for (int s = 0; s < 60; s += 11) {
                const double packe = d + m / 100.0 + s / 10000.0;
                for (const double v : {packe, -packe}) {
                    const double attendu = DegresErfa(v < 0 ? '-' : '+', d, m, s);
                    const double lu = FC::SexagesimalEnDecimal(true, v);
                    if (std::abs(lu - attendu) > 1e-7) {
                        ++ecarts;
                        ADD_FAILURE() << v << ": " << lu << ", ERFA " << attendu;
                    }
                }
            }
        }
    }
    EXPECT_EQ(ecarts, 0);
}

}  // namespace essai_angles_erfa

#endif  // VELMOR_AVEC_ERFA
