/*
 * Converts the limits of the unequal zodiac between numbers, box texts and menu divisions. Lire
 * reads the twelve typed starts into a Lecture and stops at the first fault, which Message then
 * words for the user. Division is the one function here that goes through the shared OptZod.
 */
#include "dialoguesoptions/ZodiaqueInegal.h"

#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/MemoMenu.h"
#include "options/Options.h"

#include <QRegularExpression>

namespace ZodiaqueInegal {

const std::array<const char*, 12>& Noms()
{
    static const std::array<const char*, 12> noms{"Aries",       "Taurus",      "Gemini",   "Cancer",
                                                  "Leo",         "Virgo",       "Libra",    "Scorpio",
                                                  "Sagittarius", "Capricornus", "Aquarius", "Pisces"};
    return noms;
}

std::array<QString, 12> Textes(const Bornes& b)
{
    std::array<QString, 12> t;
    for (size_t i = 0; i < 12; ++i) t[i] = QString::number(double(b[i]));
    return t;
}

Bornes Division(int k)
{
    // SetDivisionZodiaque leaves its result in OptZod, so the current limits are saved first and
    // put back once the result is copied.
    const Bornes memo = OptZod;
    QString table;
    GestionOptions::SetDivisionZodiaque(int16_t(k), table);
    const Bornes r = OptZod;
    OptZod = memo;
    return r;
}

QString LegendeMenu(int k)
{
    switch (k) {
    case 0: return CodeDemarrage == 61 ? QStringLiteral("D.Sarnel") : Ressources::Texte(2254);
    case 1: return Ressources::Texte(2255);
    case 2: return QStringLiteral("SternKalender");
    case 3: return QStringLiteral("Wachsmuth");
    case 4: return QStringLiteral("Vreede/Schultz");
    case 5: return QStringLiteral("Tucker");
    case 6: return Ressources::Texte(2256);
    default: return {};
    }
}

Lecture Lire(const std::array<QString, 12>& textes)
{
    // Anchored at the start only: "12,5" and ".5" match, an empty box or a lone sign does not.
    static const QRegularExpression nombre(QStringLiteral("^\\s*[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)"));
    Lecture l;
    for (size_t i = 0; i < 12; ++i) {
        if (!nombre.match(textes[i]).hasMatch()) {
            l.refus = 8975;
            l.constellation = int(i);
            return l;
        }
        l.bornes[i] = float(FC::ValPoint(textes[i]));
    }
    // Closing the circle lets one loop test Pisces too: Aries at 5 gives 365, so Pisces at 366 is
    // refused with 8977. Equal starts are refused as well.
    l.bornes[12] = l.bornes[0] + 360;
    for (size_t i = 1; i <= 12; ++i)
        if (!(l.bornes[i] > l.bornes[i - 1])) {
            l.refus = i < 12 ? 8976 : 8977;
            l.constellation = int(i < 12 ? i : 11);
            return l;
        }
    return l;
}

QString Message(const Lecture& l)
{
    if (l.refus == 0) return {};
    const QString nom = QLatin1String(Noms()[size_t(l.constellation)]);
    // Adding 11 modulo 12 steps back one constellation without going negative: Aries (0) gives
    // Pisces (11).
    const QString avant = QLatin1String(Noms()[size_t((l.constellation + 11) % 12)]);
    return Ressources::TexteParametres(l.refus, {QStringLiteral("|1"), nom, QStringLiteral("|2"), avant});
}

}  // namespace ZodiaqueInegal
