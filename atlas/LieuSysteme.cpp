/*
 * Turns the computer's time zone into a place: the zone name comes from the environment or the
 * system files, its coordinates from the zone table, and the most populous town near them from the
 * town database. LieuDeZone chains the last two steps for a name such as ZoneSysteme gives, while
 * DecalageStandard separately gives the zone's offset. No state is kept between calls. A step that
 * finds nothing gives an empty text or no value, except DecalageStandard, which gives 0.
 */
#include "atlas/LieuSysteme.h"

#include "atlas/BaseVilles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <cmath>
#include <cstring>

#include <sqlite3.h>

namespace LieuSysteme {

namespace {

const QString kDossierZones = QStringLiteral("/usr/share/zoneinfo/");

// The zone name inside the zone database of a path or a TZ value (":America/New_York",
// "/usr/share/zoneinfo/Europe/Rome"); links of the database (US/Eastern) are followed.
QString NomDansBase(QString valeur)
{
    valeur = valeur.trimmed();
    if (valeur.startsWith(u':')) valeur.remove(0, 1);
    if (valeur.isEmpty()) return {};
    QString chemin = valeur.startsWith(u'/') ? valeur : kDossierZones + valeur;
    // canonicalFilePath is empty for a file that does not exist. The path built above is then
    // kept, so a name unknown to the database still comes out as it was given.
    const QString vrai = QFileInfo(chemin).canonicalFilePath();
    if (!vrai.isEmpty()) chemin = vrai;
    const qsizetype p = chemin.indexOf(QStringLiteral("/zoneinfo/"));
    QString nom = p >= 0 ? chemin.mid(p + 10) : valeur;
    // The zone table lists plain names, so posix/Europe/Rome must become Europe/Rome to be found
    // there.
    for (const char* tete : {"posix/", "right/"})
        if (nom.startsWith(QLatin1String(tete))) nom.remove(0, qsizetype(strlen(tete)));
    return nom;
}

// These names point to no place. The Etc/ zones count too, even one with an offset such as
// Etc/GMT+5, and so does an empty name.
bool UniversEl(const QString& zone)
{
    return zone.isEmpty() || zone == u"UTC" || zone == u"UCT" || zone == u"GMT" || zone == u"Zulu" ||
           zone == u"Universal" || zone.startsWith(QLatin1String("Etc/"));
}

// "+404251" (degrees, minutes, seconds) or "+4043" (degrees, minutes): `chiffresDegres` digits of degrees.
std::optional<double> LireAngle(const QString& t, int chiffresDegres)
{
    if (t.size() != 1 + chiffresDegres + 2 && t.size() != 1 + chiffresDegres + 4) return std::nullopt;
    if (t[0] != u'+' && t[0] != u'-') return std::nullopt;
    for (qsizetype i = 1; i < t.size(); ++i)
        if (!t[i].isDigit()) return std::nullopt;
    const double d = t.mid(1, chiffresDegres).toInt();
    const double m = t.mid(1 + chiffresDegres, 2).toInt();
    const double s = t.size() > 1 + chiffresDegres + 2 ? t.mid(1 + chiffresDegres + 2, 2).toInt() : 0;
    if (m >= 60 || s >= 60) return std::nullopt;
    // 40, 42 and 51 give about 40.7142. The sign is applied to the whole sum, because on the
    // degrees alone it would be lost for -0030, which is -0.5.
    const double v = d + m / 60.0 + s / 3600.0;
    return t[0] == u'-' ? -v : v;
}

}  // namespace

QString ZoneSysteme()
{
    QString zone;
    // A TZ variable that is set decides alone, even when empty. Otherwise each source is tried
    // only while the earlier ones gave no name; a name such as UTC also ends the search, and comes
    // out as an empty text.
    if (qEnvironmentVariableIsSet("TZ")) {
        zone = NomDansBase(qEnvironmentVariable("TZ"));
    } else {
        QFile f(QStringLiteral("/etc/timezone"));
        if (f.open(QIODevice::ReadOnly)) zone = NomDansBase(QString::fromUtf8(f.readLine()));
        if (zone.isEmpty()) {
            const QFileInfo lien(QStringLiteral("/etc/localtime"));
            if (lien.isSymLink()) zone = NomDansBase(lien.symLinkTarget());
        }
        if (zone.isEmpty()) zone = NomDansBase(QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    }
    return UniversEl(zone) ? QString() : zone;
}

std::optional<PositionZone> LirePositionZone(const QString& table, const QString& zone)
{
    if (zone.isEmpty()) return std::nullopt;
    for (const QString& ligne : table.split(u'\n')) {
        if (ligne.startsWith(u'#')) continue;
        const QStringList c = ligne.split(u'\t');
        if (c.size() < 3 || c[2].trimmed() != zone) continue;
        const QString coord = c[1].trimmed();
        // The longitude begins at the second sign.
        qsizetype s = 1;
        while (s < coord.size() && coord[s] != u'+' && coord[s] != u'-') ++s;
        // For +404251-0740023, s is 7; the search started at 1 to pass the latitude's own sign.
        // Without a second sign the longitude part is empty and LireAngle refuses it.
        const auto lat = LireAngle(coord.left(s), 2);
        const auto lon = LireAngle(coord.mid(s), 3);
        // A matching row with bad coordinates ends the search; later rows are not tried.
        if (!lat || !lon || std::abs(*lat) > 90 || std::abs(*lon) > 180) return std::nullopt;
        return PositionZone{c[0].trimmed(), *lat, *lon};
    }
    return std::nullopt;
}

std::optional<PositionZone> PositionDeZone(const QString& zone)
{
    QFile f(kDossierZones + QStringLiteral("zone.tab"));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return LirePositionZone(QString::fromUtf8(f.readAll()), zone);
}

std::optional<VilleBase> VillePrincipale(const QString& base, double latitude, double longitude, const QString& pays,
                                         double rayon)
{
    if (base.isEmpty()) return std::nullopt;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a connection even when opening fails, so it is closed on this path
        // too.
        sqlite3_close(db);
        return std::nullopt;
    }
    std::optional<VilleBase> r;
    sqlite3_stmt* st = nullptr;
    // A town listed twice (the second time under its own-language name) keeps its first name.
    const char* sql =
        "SELECT CodePelwick, COALESCE(NULLIF(Name, ''), NameND), Lat, Lon FROM Cities "
        "WHERE Lat BETWEEN ?1 AND ?2 AND Lon BETWEEN ?3 AND ?4 AND (?5 = '' OR AbrevPays = ?5) "
        "AND CodePelwick > 9000 ORDER BY Population DESC, rowid ASC LIMIT 1";
    // The search area is a box reaching rayon degrees each way, not a circle. An empty country
    // text accepts every country, and the lowest rowid decides between equal populations.
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_double(st, 1, latitude - rayon);
        sqlite3_bind_double(st, 2, latitude + rayon);
        sqlite3_bind_double(st, 3, longitude - rayon);
        sqlite3_bind_double(st, 4, longitude + rayon);
        const QByteArray p = pays.toUtf8();
        sqlite3_bind_text(st, 5, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            VilleBase v;
            v.region = sqlite3_column_int(st, 0);
            v.nom = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            v.latitude = sqlite3_column_double(st, 2);
            v.longitude = sqlite3_column_double(st, 3);
            // Only one row is fetched: if it has no name, the result stays empty and the next town
            // is not tried.
            if (!v.nom.isEmpty()) r = v;
        }
    }
    // The statement goes before the connection, as sqlite3_close refuses to close while one
    // remains. After a failed prepare st is null, which sqlite3_finalize accepts.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return r;
}

std::optional<VilleBase> LieuDeZone(const QString& zone)
{
    const auto p = PositionDeZone(zone);
    if (!p) return std::nullopt;
    // The table's country code narrows the search, so that a larger town across a nearby border is
    // not chosen.
    return VillePrincipale(BaseVilles::CheminBaseInstallee(), p->latitude, p->longitude, p->pays);
}

// Hours east of Greenwich without summer time, by the zone's present rules: 19800 seconds give
// 5.5. An unknown or empty name gives 0, which callers cannot tell from universal time.
double DecalageStandard(const QString& zone)
{
    const QTimeZone z(zone.toUtf8());
    if (!z.isValid()) return 0;
    return z.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 3600.0;
}

}  // namespace LieuSysteme
