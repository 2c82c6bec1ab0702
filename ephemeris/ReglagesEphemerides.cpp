/*
 * Holds the input checks, caption, navigation and stored settings of an ephemeris dialog as free
 * functions without widgets. The checks return an empty text or a flag instead of showing
 * anything, and the settings functions share the key prefix built by Cle.
 */
#include "ephemeris/ReglagesEphemerides.h"

#include "core/Ressources.h"

#include <QSettings>
#include <cmath>

namespace ReglagesEph {

// The digits after the point are minutes, not decimals: "45.5" is 45° 5', or 45.0833. Text after
// those digits is ignored, ".30" reads as 0.5, and an empty text is invalid.
Latitude LireLatitude(const QString& texte, float latitudeMax)
{
    Latitude r;
    QString t = texte.trimmed();
    t.replace(u',', u'.');
    // The sign is taken from the text because the number 0 in "-0.30" could not carry it.
    const bool negatif = t.startsWith(u'-');
    const qsizetype point = t.indexOf(u'.');
    const QString partieDegres = point >= 0 ? t.left(point) : t;
    int minutes = 0;
    if (point >= 0) {
        const QString m = t.mid(point + 1);
        qsizetype n = 0;
        while (n < m.size() && m[n].isDigit()) ++n;
        bool ok = true;
        if (n > 0) minutes = m.left(n).toInt(&ok);
        if (!ok) return r;
    }
    QString d = partieDegres;
    if (d.startsWith(u'+') || d.startsWith(u'-')) d.remove(0, 1);
    if (d.isEmpty() && point < 0) return r;
    for (const QChar c : d)
        if (!c.isDigit()) return r;
    bool ok = true;
    const int degres = d.isEmpty() ? 0 : d.toInt(&ok);
    if (!ok) return r;
    // The limit concerns whole degrees: with a maximum of 66.5, "66.59" passes here, while
    // MessageLatitude compares the full value. valeur is filled even when valide is false, so test
    // valide first.
    r.valide = degres <= static_cast<int>(std::floor(latitudeMax)) && minutes < 60;
    r.valeur = (minutes / 60.0 + degres) * (negatif ? -1 : 1);
    return r;
}

QString MessageAnnee(int annee, int premiere, int derniere)
{
    if (annee >= premiere && annee < derniere) return {};
    return Ressources::TexteParametres(4752, {QStringLiteral("|1"), QString::number(premiere), QStringLiteral("|2"),
                                              QString::number(derniere - 1)});
}

QString MessageLatitude(double latitude, float maximum, const QString& texteMaximum)
{
    // A NaN fails this comparison and so gets the message too.
    if (std::fabs(latitude) <= maximum) return {};
    return Ressources::TexteParametres(4750, {QStringLiteral("|1"), texteMaximum});
}

QString Titre(bool ephemerides, int premiere, int derniere)
{
    if (!ephemerides) return QStringLiteral("VELMOR ") + Ressources::Texte(4727);
    // Negative years bring their own minus sign, so only the plus is added.
    auto signe = [](int a) { return (a >= 0 ? QStringLiteral("+") : QString()) + QString::number(a); };
    return QStringLiteral("VELMOR ") + Ressources::Texte(4726) + u' ' + signe(premiere) + u'/' + signe(derniere);
}

Mois MoisVoisin(int annee, int mois, int sens, int premiere, int derniere)
{
    Mois r{annee, mois, false};
    int a = annee, m = mois + (sens > 0 ? 1 : -1);
    if (m > 12) m = 1, ++a;
    if (m < 1) m = 12, --a;
    // Returning before r is changed leaves the month on show, with change false.
    if (a > derniere || a < premiere) return r;
    r.annee = a;
    r.mois = m;
    r.change = true;
    return r;
}

int PageVoisine(int page, int sens, int nombre)
{
    // Without pages the answer is 1, as wrapping backwards would otherwise give page 0.
    if (nombre <= 0) return 1;
    int p = page + (sens > 0 ? 1 : -1);
    if (p > nombre) p = 1;
    if (p < 1) p = nombre;
    return p;
}

namespace {
QString Cle(const char* nom) { return QStringLiteral("Options/") + QLatin1String(nom); }
}  // namespace

Reglages LireReglages()
{
    QSettings s;
    Reglages r;
    r.laOuDe = s.value(Cle("LaOuDe"), 1).toInt();
    r.systeme = s.value(Cle("Systeme"), 0).toInt();
    // A stored position outside the list falls back to the first entry.
    if (r.systeme < 0 || r.systeme > 14) r.systeme = 0;
    r.derniereLatitude = s.value(Cle("LastLat"), QStringLiteral("45")).toString();
    r.minutes = s.value(Cle("MinLat"), 0).toInt() != 0 ? 1 : 0;
    return r;
}

void EnregistrerContenu(int laOuDe)
{
    QSettings s;
    s.setValue(Cle("LaOuDe"), laOuDe);
}

void EnregistrerTable(int systeme, const QString& latitude, int minutes)
{
    QSettings s;
    s.setValue(Cle("Systeme"), systeme);
    s.setValue(Cle("LastLat"), latitude);
    s.setValue(Cle("MinLat"), minutes);
}

}  // namespace ReglagesEph
