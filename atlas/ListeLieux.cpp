/*
 * Decodes a place file into lines and turns a line into a place. LireLignesLieux supplies the
 * lines, and DecouperLigneLieux cuts one into a name and two coordinate texts. LireValeur makes a
 * number and a hemisphere letter of each text, and the letters decide which number is the
 * latitude.
 */
#include "atlas/ListeLieux.h"

#include "atlas/Atlas.h"
#include "core/Cp1252.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>

namespace Geo {

namespace {

// The hemisphere letter of a coordinate text (0 when it holds none).
QChar LettreHemisphere(const QString& t)
{
    for (QChar c : t.toUpper())
        if (c == u'N' || c == u'S' || c == u'E' || c == u'W') return c;
    return QChar();
}

// A coordinate text: the atlas form or decimal degrees (a comma is not a decimal mark here).
bool LireValeur(const QString& t, double& v, QChar& lettre)
{
    lettre = LettreHemisphere(t);
    bool ok = false;
    if (!lettre.isNull()) v = Atlas::LireCoordonnee(t, &ok);
    else v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

}  // namespace

bool DecouperLigneLieux(const QString& ligne, LieuListe& lieu)
{
    lieu = LieuListe{};
    const QChar separateur = ligne.contains(u'\t') ? QChar(u'\t') : ligne.contains(u',') ? QChar(u',') : QChar();
    if (separateur.isNull()) return false;
    QStringList champs = ligne.split(separateur);
    while (champs.size() < 3) champs << QString();
    lieu.nom = champs[0].trimmed();
    lieu.champ1 = champs[1].trimmed();
    lieu.champ2 = champs[2].trimmed();
    double v1 = 0, v2 = 0;
    QChar l1, l2;
    const bool ok1 = LireValeur(lieu.champ1, v1, l1), ok2 = LireValeur(lieu.champ2, v2, l2);
    // The line still counts as a place: its name and texts stay in `lieu`, with coordonnees left
    // false.
    if (!ok1 || !ok2) return true;
    const bool lat1 = l1 == u'N' || l1 == u'S', lat2 = l2 == u'N' || l2 == u'S';
    const bool lon1 = l1 == u'E' || l1 == u'W', lon2 = l2 == u'E' || l2 == u'W';
    // Two latitudes or two longitudes make no place.
    if ((lat1 && lat2) || (lon1 && lon2)) return true;
    // "46N3000" then "007E1500" sets lat1, so field 1 is the latitude. "7.25" then "46.5" has no
    // letters and takes the other branch, where field 1 is the longitude.
    if (lat1 || lon2) {
        lieu.latitude = v1;
        lieu.longitude = v2;
    } else {
        lieu.longitude = v1;
        lieu.latitude = v2;
    }
    lieu.coordonnees = std::fabs(lieu.latitude) <= 90 && std::fabs(lieu.longitude) <= 360;
    return true;
}

QStringList LireLignesLieux(const QString& chemin)
{
    QFile f(chemin);
    if (chemin.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
    QStringList lignes = Cp1252::Decoder(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // A file that closes with a line end leaves one empty piece after the split; blank lines
    // elsewhere are kept.
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    return lignes;
}

}  // namespace Geo
