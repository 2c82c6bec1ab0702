// Makes the zone file Zones.dat of the program from real data:
//   - ../pays/Pays.tsv: the numbers and their zones; ../geo/villes.tsv: every town of the atlas
//     with the IANA zone of its place (npm package tz-lookup);
//   - the IANA time-zone data of the system (Debian tzdata): the offsets of the zones through
//     Qt, the links between zone names (tzdata.zi) and the zones of each country (zone.tab).
// Usage: gen_zones Pays.tsv villes.tsv Zones.dat last-year [zoneinfo-folder]
//
// A town whose zone is not its number's gets sections that add, span by span, the difference
// between its own legal time and the time the program finds for its number: its zone's offset,
// or the mean time of its own longitude before its zone's first standard time, against its
// number's offset or the mean time that the program gives before its number's first standard
// time. One head record per span (a difference that comes and goes with the seasons has one a
// season), one section per distinct difference. The section names the town ("City") when no
// other town of its number bears its name with another history; otherwise (and for names that
// the program reads as "paris") it is a small box around the town's place. The town's zone is
// the one the point look-up gives when it is a zone of the town's country; a zone across a
// border (the look-up is coarse there) is taken to be its number's. Towns that the file cannot
// serve are printed: those of the two numbers of Quebec whose zone is not the one the program's
// own rule picks (the program never reads the file for Quebec).

#include "DonneesTz.h"
#include "Transitions.h"
#include "core/Blowfish.h"
#include "core/CleChiffre.h"
#include "core/Cp1252.h"
#include "core/MiseEnForme.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <vector>

namespace {

using namespace DonneesTz;

// ---- Numbers and towns ---------------------------------------------------------------------------
struct Numero {
    int numero = 0;
    QString iso, subdivision, zone;
};

struct Ville {
    int numero = 0;
    QString nom;
    double lat = 0, lon = 0;
    QString zone;   // the town's own zone, canonical; empty: its number's zone
    QString ecrite; // that zone as the look-up wrote it
};

// ---- Time-zone data -------------------------------------------------------------------------------
// Offset periods of a zone: from each start (ms since 1970 UTC) the offset in hundredths of an
// hour, as the summer-time files keep it. The time before the first standard time is local mean
// time (kMoyen); an uninhabited period ("-00") has no legal time (kSans).
constexpr int kSans = std::numeric_limits<int>::min();
constexpr int kMoyen = std::numeric_limits<int>::min() + 1;
struct Periode {
    qint64 debut;
    int centiemes;
    int secondes;   // the exact offset
};

int Centiemes(int secondes) { return static_cast<int>(std::lround(secondes / 36.0)); }

const std::vector<Periode>& PeriodesZone(const QString& nom, int anneeFin)
{
    // A map keeps every list where it is: callers hold two of them at once.
    static std::map<QString, std::vector<Periode>> cache;
    auto it = cache.find(nom);
    if (it != cache.end()) return it->second;
    const QTimeZone tz(nom.toUtf8());
    if (!tz.isValid()) Echec(QStringLiteral("unknown time zone ") + nom);
    const QDateTime debut(QDate(1700, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime fin(QDate(anneeFin + 1, 1, 1), QTime(0, 0), Qt::UTC);
    std::vector<Periode> liste;
    liste.push_back({std::numeric_limits<qint64>::min(), kMoyen, tz.offsetFromUtc(debut)});
    bool standard = false;
    for (const QTimeZone::OffsetData& t : TransitionsZone(tz, debut, fin)) {
        const qint64 ms = t.atUtc.toMSecsSinceEpoch();
        if (t.abbreviation == QStringLiteral("LMT") && !standard) {
            liste.back().secondes = t.offsetFromUtc;
            continue;
        }
        standard = true;
        const int c = t.abbreviation == QStringLiteral("-00") ? kSans : Centiemes(t.offsetFromUtc);
        if (c == liste.back().centiemes) {
            liste.back().secondes = t.offsetFromUtc;
            continue;
        }
        liste.push_back({ms, c, t.offsetFromUtc});
    }
    return cache.emplace(nom, std::move(liste)).first->second;
}

const Periode& PeriodeA(const std::vector<Periode>& l, qint64 t)
{
    auto i = std::upper_bound(l.begin(), l.end(), t, [](qint64 x, const Periode& q) { return x < q.debut; });
    return *(i - 1);
}

// A span where the town's legal time differs from what the program finds for its number:
// [debut, fin) in ms UTC, the difference (town - number) in hundred-thousandths of an hour, and
// the town's clock (seconds east) just before each end.
struct Ecart {
    qint64 debut, fin;
    qint64 difference;
    double secondesDebut, secondesFin;
};

// The town's legal time (hours east) in a period of its zone; NaN: no legal time.
double HeuresVille(const Periode& p, double lon)
{
    if (p.centiemes == kSans) return std::nan("");
    return p.centiemes == kMoyen ? lon / 15.0 : p.centiemes / 100.0;
}
// The time the program finds for a number in a period of its zone: before the first standard
// time and where the number had no legal time, the mean time of the place's own longitude.
double HeuresNumero(const Periode& p, double lon)
{
    return p.centiemes == kSans || p.centiemes == kMoyen ? lon / 15.0 : p.centiemes / 100.0;
}
double SecondesHorloge(const Periode& p, double lon)
{
    return p.centiemes == kMoyen ? lon * 240.0 : p.secondes;
}

std::vector<Ecart> Ecarts(const QString& zoneVille, const QString& zonePays, double lon, int anneeFin)
{
    const std::vector<Periode>& v = PeriodesZone(zoneVille, anneeFin);
    const std::vector<Periode>& p = PeriodesZone(zonePays, anneeFin);
    const qint64 horizon = QDateTime(QDate(anneeFin + 1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    // The earliest moment asked about: the program's day numbers start long before any zone.
    const qint64 origine = QDateTime(QDate(1600, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    std::vector<qint64> bornes{origine};
    for (const Periode& x : v) if (x.debut > origine) bornes.push_back(x.debut);
    for (const Periode& x : p) if (x.debut > origine) bornes.push_back(x.debut);
    std::sort(bornes.begin(), bornes.end());
    bornes.erase(std::unique(bornes.begin(), bornes.end()), bornes.end());
    // Every interval between two changes of either zone, with its difference. Two zones that
    // change at the same local hour change a few hours apart: an interval shorter than a day
    // keeps the difference of the one before it. No legal time in the town's zone: no
    // difference to add.
    std::vector<Ecart> intervalles;
    for (size_t i = 0; i < bornes.size(); ++i) {
        const qint64 debut = bornes[i];
        const qint64 fin = i + 1 < bornes.size() ? bornes[i + 1] : horizon;
        if (debut >= horizon) continue;
        const Periode &pv = PeriodeA(v, debut), &pp = PeriodeA(p, debut);
        const double t = HeuresVille(pv, lon);
        qint64 difference = std::isnan(t) ? 0 : std::llround((t - HeuresNumero(pp, lon)) * 100000.0);
        if (fin - debut < 86400000 && !intervalles.empty()) difference = intervalles.back().difference;
        if (!intervalles.empty() && intervalles.back().difference == difference) {
            intervalles.back().fin = fin;
        } else {
            intervalles.push_back({debut, fin, difference, SecondesHorloge(PeriodeA(v, debut - 1), lon), 0});
        }
        intervalles.back().secondesFin = SecondesHorloge(PeriodeA(v, fin - 1), lon);
    }
    std::vector<Ecart> ecarts;
    for (const Ecart& e : intervalles)
        if (e.difference != 0) ecarts.push_back(e);
    return ecarts;
}

// A moment as a compact date text of the town's local time: "YYYYMMDDHH.MM".
QString DateCompacte(qint64 msUtc, double secondes, bool parExces)
{
    const qint64 local = msUtc + std::llround(secondes * 1000.0);
    const qint64 minute = 60000;
    qint64 m = local / minute;
    if (local % minute != 0) {
        if (local < 0) --m;
        if (parExces) ++m;
    }
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(m * minute, Qt::UTC);
    QString texte = t.toString(QStringLiteral("yyyyMMddHH.mm"));
    return texte;
}

QString CleVille(const QString& nom) { return MiseEnForme::SansAccents(0, nom.trimmed()).toUpper().toLower(); }

QString Chiffrer(const QString& ligne) { return QStringLiteral("ZZ") + Blowfish::ChiffrerTexteHex(true, ligne); }

QString TexteDifference(qint64 centMillemes)
{
    QString t = QString::number(centMillemes / 100000.0, 'f', 5);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t;
}

// The half side of the box that stands for a town's place, in degrees: wider than the rounding
// of the coordinates that the entry forms show, narrower than the distance between two towns
// of one name.
constexpr double kDemiCote = 0.02;

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) Echec(QStringLiteral("usage: gen_zones Pays.tsv villes.tsv Zones.dat last-year [zoneinfo]"));
    const int anneeFin = args[4].toInt();
    LireDonneesTz(args.size() > 5 ? QDir(args[5]).absolutePath() + u'/' : QStringLiteral("/usr/share/zoneinfo/"));
    if (!Blowfish::InitCle(CleChiffre::TexteCle())) Echec(QStringLiteral("no cipher key"));

    // Numbers.
    QMap<int, Numero> numeros;
    for (const QString& l : LignesTsv(args[1])) {
        const QStringList c = l.split(u'\t');
        if (c.size() < 4) continue;
        Numero n;
        n.numero = c[0].toInt();
        n.iso = c[1];
        n.subdivision = c[2];
        n.zone = Canonique(c[3].trimmed());
        if (n.subdivision.startsWith(u'=')) continue;                       // aliases
        numeros.insert(n.numero, n);
    }
    // Every town, with its own zone (empty: its number's).
    std::vector<Ville> villes;
    struct {
        int frontiere = 0, quebec = 0;
    } comptes;
    QStringList nonPlacees;
    for (const QString& l : LignesTsv(args[2])) {
        const QStringList c = l.split(u'\t');
        if (c.size() < 10) continue;
        Ville v;
        v.numero = c[0].toInt();
        v.nom = c[1];
        v.lat = c[5].toDouble();
        v.lon = c[6].toDouble();
        v.ecrite = c[9].trimmed();
        v.zone = Canonique(v.ecrite);
        if (!numeros.contains(v.numero)) continue;
        const Numero& n = numeros[v.numero];
        if (v.zone != n.zone && !g_zonesPays[c[3]].contains(v.ecrite) && !g_zonesPays[c[3]].contains(v.zone)) {
            ++comptes.frontiere;   // across a border: the town keeps its number's zone
            v.zone.clear();
        }
        if (v.zone == n.zone) v.zone.clear();
        // Quebec: the program picks 9048 or 9049 by its own rule and never reads the file.
        if (v.numero == 9048 || v.numero == 9049) {
            if (!v.zone.isEmpty()) {
                ++comptes.quebec;
                nonPlacees << QStringLiteral("%1 %2 (%3, %4): %5, not the zone of its number in Quebec's rule")
                                  .arg(v.numero).arg(v.nom).arg(v.lat).arg(v.lon).arg(v.zone);
            }
            continue;
        }
        villes.push_back(v);
    }

    // The differences of every town, and the towns of one number under one folded name.
    std::vector<std::vector<Ecart>> ecarts(villes.size());
    QMap<QPair<int, QString>, std::vector<int>> groupes;
    for (int i = 0; i < int(villes.size()); ++i) {
        const Ville& v = villes[i];
        if (!v.zone.isEmpty()) ecarts[i] = Ecarts(v.zone, numeros[v.numero].zone, v.lon, anneeFin);
        groupes[{v.numero, CleVille(v.nom)}].push_back(i);
    }
    auto memesEcarts = [](const std::vector<Ecart>& a, const std::vector<Ecart>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].debut != b[i].debut || a[i].fin != b[i].fin || a[i].difference != b[i].difference ||
                std::llround(a[i].secondesDebut) != std::llround(b[i].secondesDebut))
                return false;
        return true;
    };

    struct Section {
        int numero;
        QString ville;          // a town's key ("City"), or empty: a box around (lat, lon)
        double lat, lon;
        QString zone;           // message 1
        qint64 ajout;           // summer-time addition in hundred-thousandths of an hour
        QList<QPair<QString, QString>> dates;
    };
    std::vector<Section> sections;
    int parNom = 0, parLieu = 0;
    auto ajouter = [&](const Ville& v, const std::vector<Ecart>& liste, bool nomme) {
        QMap<qint64, QList<QPair<QString, QString>>> parDifference;
        for (const Ecart& e : liste)
            parDifference[e.difference] << qMakePair(DateCompacte(e.debut, e.secondesDebut, false),
                                                     DateCompacte(e.fin, e.secondesFin, true));
        for (auto d = parDifference.cbegin(); d != parDifference.cend(); ++d)
            sections.push_back(
                {v.numero, nomme ? CleVille(v.nom) : QString(), v.lat, v.lon, v.zone, d.key(), d.value()});
    };
    for (auto g = groupes.cbegin(); g != groupes.cend(); ++g) {
        const std::vector<int>& membres = g.value();
        const QString& cle = g.key().second;
        bool commun = !cle.startsWith(QStringLiteral("paris"));
        for (int i : membres) commun = commun && memesEcarts(ecarts[i], ecarts[membres.front()]);
        if (commun) {
            if (ecarts[membres.front()].empty()) continue;
            ajouter(villes[membres.front()], ecarts[membres.front()], true);
            parNom += int(membres.size());
            continue;
        }
        // Homonyms of other histories, or names read as "paris": each town by its place.
        for (int i : membres) {
            if (ecarts[i].empty()) continue;
            ajouter(villes[i], ecarts[i], false);
            ++parLieu;
        }
    }

    // The file: head part, its end, a comment, the sections.
    QString texte;
    int cle = 200;
    QString corps;
    int enTete = 0;
    for (const Section& s : sections) {
        if (cle > 99999) Echec(QStringLiteral("too many sections"));
        const QString k = QStringLiteral("%1").arg(cle++, 5, 10, QChar(u'0'));
        for (const auto& d : s.dates) {
            texte += QStringLiteral("%1,%2,%3,%4,\r\n").arg(s.numero).arg(d.first, d.second, k);
            ++enTete;
        }
        corps += u'_' + k + QStringLiteral("\r\n");
        const QString decalage = TexteDifference(s.ajout) + QStringLiteral(" ETE");
        QStringList lignes{decalage, s.ville.isEmpty() ? QStringLiteral("LatE") : QStringLiteral("City"), s.zone,
                           QStringLiteral("0")};
        if (!s.ville.isEmpty()) {
            lignes << s.ville;
        } else {
            // A box, corner by corner, closed on its first corner.
            const double a = s.lat - kDemiCote, b = s.lat + kDemiCote, w = s.lon - kDemiCote, e = s.lon + kDemiCote;
            auto point = [](double la, double lo) {
                return QString::number(la, 'f', 5) + u',' + QString::number(lo, 'f', 5);
            };
            lignes << point(a, w) << point(b, w) << point(b, e) << point(a, e) << point(a, w);
        }
        for (const QString& l : lignes) corps += Chiffrer(l) + QStringLiteral("\r\n");
    }
    texte += QStringLiteral("0\r\n");
    texte += QStringLiteral("' Towns whose legal time is not that of their country or region number.\r\n"
                            "' Made by gen_zones from GeoNames towns (CC-BY 4.0) and the IANA time-zone data.\r\n");
    texte += corps;
    // The box's last corner is followed by a line that ends the outline.
    texte += QStringLiteral("_\r\n");

    QSaveFile f(args[3]);
    const QByteArray octets = Cp1252::Encoder(texte);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit())
        Echec(QStringLiteral("cannot write ") + args[3]);
    for (const QString& l : nonPlacees) std::printf("gen_zones: not placed: %s\n", qPrintable(l));
    std::printf("gen_zones: %d sections, %d head records: %d towns by name, %d by place; %d towns across a "
                "border keep their number's zone; %d towns not placed\n",
                int(sections.size()), enTete, parNom, parLieu, comptes.frontiere, int(nonPlacees.size()));
    return 0;
}
