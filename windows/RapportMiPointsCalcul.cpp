// The computations of the midpoint report and of the key of midpoint cells, apart from the windows
// that use them (they need only the core).

#include "windows/RapportMiPoints.h"
#include "windows/TextesUraniens.h"

#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <algorithm>
#include <cmath>

namespace RapportMiPoints {

size_t PremierApres(const std::vector<MiPointFichier>& m, double position)
{
    for (size_t k = 0; k < m.size(); ++k)
        if (m[k].position - position > 0.00001) return k;
    // No midpoint lies past the position: the walk starts from the first, which follows the last
    // around the dial.
    return 0;
}

std::vector<MiPointRapporte> MiPointsAtteints(const std::vector<MiPointFichier>& m, size_t debut, double position,
                                              double arc, bool natal, bool deuxCotes)
{
    std::vector<MiPointRapporte> r;
    const std::ptrdiff_t n = std::ptrdiff_t(m.size());
    if (n == 0 || arc <= 0) return r;
    std::ptrdiff_t i = std::min<std::ptrdiff_t>(std::ptrdiff_t(debut), n - 1), j = i - 1;
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        if (i >= n) i = 0;
        if (j < 0) j += n;
        const double d1 = FC::NormaliserCentre(m[size_t(i)].position - position, arc);
        const double d2 = FC::NormaliserCentre(m[size_t(j)].position - position, arc);
        size_t pris;
        double l;
        if (std::fabs(d2) < std::fabs(d1)) {
            pris = size_t(j--);
            l = d2;
        } else {
            pris = size_t(i++);
            l = d1;
        }
        const bool atteint = natal ? (deuxCotes ? std::fabs(l) <= 1 : l >= 0 && l <= 1) : l >= -0.0000001 && l <= 1;
        if (atteint) r.push_back({pris, l});
    }
    return r;
}

QString LigneMiPoint(const QString& abrege1, const QString& abrege2, double position, double distance)
{
    QString temps;
    if (std::fabs(12 * distance) >= 0.5)
        temps = QStringLiteral(", ") + Ressources::TexteParametres(
                                           distance >= 0 ? 4681 : 4682,
                                           {QStringLiteral("|1"), QString::number(Vb::CInt(12 * std::fabs(distance)))});
    return abrege1 + u'/' + abrege2 + u' ' + MiseEnForme::FormatAngle(position, 37) +
           MiseEnForme::EntreParentheses(QString::number(Vb::CInt(60 * distance)) + u'\'' + temps);
}

}  // namespace RapportMiPoints

namespace TextesUraniens {

QString CleCellulesMiPoint(const QString& selection, bool joint, int colonne, int16_t commande)
{
    QString t = selection;
    // The value ("12°30'") is cut off with the blank and the two digits before its degree sign.
    if (const qsizetype degre = t.indexOf(u'\u00B0'); degre >= 0)
        t = t.left(std::max<qsizetype>(degre - 2, 0)).trimmed();
    if (joint) return t;
    if (colonne == 1 && (commande == 506 || commande == 507)) return t.trimmed();
    t = t.trimmed();
    if (commande == 505 || commande == 514) {
        t.replace(u'+', u' ').replace(u'-', u' ');
    } else {
        t.replace(u'=', u' ').replace(u'/', u' ').replace(u'\\', u' ');
    }
    while (t.contains(QStringLiteral("  "))) t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t.left(7);
}

}  // namespace TextesUraniens
