// Makes the zone file Zones.dat of the program from real data:
//   - villes_zones.tsv: the towns of the atlas whose IANA zone (found from their coordinates)
//     is not written as the zone of their country or region number;
//   - ../pays/Pays.tsv: the numbers and their zones; ../geo/villes.tsv: every town of the atlas;
//   - the IANA time-zone data of the system (Debian tzdata): the offsets of the zones through
//     Qt, the links between zone names (tzdata.zi) and the zones of each country (zone.tab).
// Usage: gen_zones Pays.tsv villes.tsv villes_zones.tsv Zones.dat last-year [zoneinfo-folder]
//
// A town gets a "City" section when its zone differs in offset from its number's zone at some
// moment after both zones' first standard time. Where another number of the same country keeps
// the town's zone, the section's message names that number (the simplified entry form then
// switches to it; the full form shows its name); one head record covers the span from the first
// to the last moment at which the two zones differ. Where no number keeps the town's zone, the
// section adds the difference as a summer-time addition, with one head record per span of a
// constant difference. Towns are skipped (and counted) when their zone is not one of their
// country's own zones (the point look-up put them across a border), when two towns of one
// number share the folded name but not the zone, or when the two zones never differ.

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
#include <vector>

namespace {

[[noreturn]] void Echec(const QString& message)
{
    std::fprintf(stderr, "gen_zones: %s\n", qPrintable(message));
    std::exit(1);
}

QStringList LignesTsv(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Echec(QStringLiteral("cannot read ") + chemin);
    QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (!lignes.isEmpty()) lignes.removeFirst();   // header
    return lignes;
}

// ---- Numbers and towns ---------------------------------------------------------------------------
struct Numero {
    int numero = 0;
    QString iso, subdivision, zone;
    double lonMin = -1000, lonMax = 1000;   // a band of longitude
};

struct Ville {
    int numero = 0;
    QString nom;
    double lat = 0, lon = 0;
    QString zone;   // the town's own zone, canonical; empty: its number's zone
    QString ecrite; // that zone as the look-up wrote it
};

// ---- Time-zone data -------------------------------------------------------------------------------
QHash<QString, QString> g_liens;                 // link name -> zone
QHash<QString, QSet<QString>> g_zonesPays;       // ISO code -> its own zones (zone.tab, as written)

QString Canonique(const QString& zone)
{
    QString z = zone;
    for (int i = 0; i < 8 && g_liens.contains(z); ++i) z = g_liens.value(z);
    return z;
}

void LireDonneesTz(const QString& dossier)
{
    QFile zi(dossier + QStringLiteral("tzdata.zi"));
    if (zi.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!zi.atEnd()) {
            const QString l = QString::fromUtf8(zi.readLine()).trimmed();
            if (!l.startsWith(QStringLiteral("L "))) continue;
            const QStringList c = l.split(u' ', Qt::SkipEmptyParts);
            if (c.size() >= 3) g_liens.insert(c[2], c[1]);
        }
    }
    QFile tab(dossier + QStringLiteral("zone.tab"));
    if (!tab.open(QIODevice::ReadOnly | QIODevice::Text)) Echec(QStringLiteral("cannot read zone.tab in ") + dossier);
    while (!tab.atEnd()) {
        const QString l = QString::fromUtf8(tab.readLine()).trimmed();
        if (l.isEmpty() || l.startsWith(u'#')) continue;
        const QStringList c = l.split(u'\t');
        if (c.size() >= 3) g_zonesPays[c[0]].insert(c[2]);
    }
}

// Offset periods of a zone: from each start (ms since 1970 UTC) the offset in hundredths of an
// hour, as the summer-time files keep it. The time before the first standard time (local mean
// time) and uninhabited periods ("-00") have no offset (kSans).
constexpr int kSans = std::numeric_limits<int>::min();
struct Periode {
    qint64 debut;
    int centiemes;
    int secondes;   // the exact offset, to date the changes in local time
};

// Towns whose difference with their number changes more often than this get no addition (one
// head record per span would be needed, twice a year up to the last year).
constexpr int kMaxEcartsAjout = 24;

int Centiemes(int secondes) { return static_cast<int>(std::lround(secondes / 36.0)); }

const std::vector<Periode>& PeriodesZone(const QString& nom, int anneeFin)
{
    static QHash<QString, std::vector<Periode>> cache;
    auto it = cache.find(nom);
    if (it != cache.end()) return *it;
    const QTimeZone tz(nom.toUtf8());
    if (!tz.isValid()) Echec(QStringLiteral("unknown time zone ") + nom);
    const QDateTime debut(QDate(1700, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime fin(QDate(anneeFin + 1, 1, 1), QTime(0, 0), Qt::UTC);
    std::vector<Periode> liste;
    liste.push_back({std::numeric_limits<qint64>::min(), kSans, tz.offsetFromUtc(debut)});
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
    return *cache.insert(nom, std::move(liste));
}

// A span where the town's zone differs from its number's: [debut, fin) in ms UTC, the difference
// (town - number) in hundredths, and the number's exact offset at each end.
struct Ecart {
    qint64 debut, fin;
    int difference;
    int secondesDebut, secondesFin;
};

std::vector<Ecart> Ecarts(const QString& zoneVille, const QString& zonePays, int anneeFin)
{
    static QHash<QString, std::vector<Ecart>> cache;
    const QString cle = zoneVille + u'|' + zonePays;
    auto it = cache.find(cle);
    if (it != cache.end()) return *it;
    const std::vector<Periode>& v = PeriodesZone(zoneVille, anneeFin);
    const std::vector<Periode>& p = PeriodesZone(zonePays, anneeFin);
    const qint64 horizon = QDateTime(QDate(anneeFin + 1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    std::vector<qint64> bornes;
    for (const Periode& x : v) bornes.push_back(x.debut);
    for (const Periode& x : p) bornes.push_back(x.debut);
    std::sort(bornes.begin(), bornes.end());
    bornes.erase(std::unique(bornes.begin(), bornes.end()), bornes.end());
    auto a = [](const std::vector<Periode>& l, qint64 t) {
        auto i = std::upper_bound(l.begin(), l.end(), t, [](qint64 x, const Periode& q) { return x < q.debut; });
        return *(i - 1);
    };
    // Every interval between two changes of either zone, with its difference (kSans: one of the
    // zones has no legal time yet). Two zones that change at the same local hour change a few
    // hours apart: an interval shorter than a day keeps the difference of the one before it.
    std::vector<Ecart> intervalles;
    for (size_t i = 0; i < bornes.size(); ++i) {
        const qint64 debut = bornes[i];
        const qint64 fin = i + 1 < bornes.size() ? bornes[i + 1] : horizon;
        if (debut == std::numeric_limits<qint64>::min() || debut >= horizon) continue;
        const Periode pv = a(v, debut), pp = a(p, debut);
        int difference = pv.centiemes == kSans || pp.centiemes == kSans ? kSans : pv.centiemes - pp.centiemes;
        if (fin - debut < 86400000 && !intervalles.empty()) difference = intervalles.back().difference;
        if (!intervalles.empty() && intervalles.back().difference == difference) {
            intervalles.back().fin = fin;
        } else {
            intervalles.push_back({debut, fin, difference, a(p, debut - 1).secondes, 0});
        }
        intervalles.back().secondesFin = a(p, fin - 1).secondes;
    }
    std::vector<Ecart> ecarts;
    for (const Ecart& e : intervalles)
        if (e.difference != 0 && e.difference != kSans) ecarts.push_back(e);
    return *cache.insert(cle, std::move(ecarts));
}

// A moment as a compact date text of the number's local time: "YYYYMMDDHH.MM".
QString DateCompacte(qint64 msUtc, int secondes, bool parExces)
{
    const qint64 local = msUtc + qint64(secondes) * 1000;
    const qint64 minute = 60000;
    qint64 m = local / minute;
    if (local % minute != 0) {
        if (local < 0) --m;
        if (parExces) ++m;
    }
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(m * minute, Qt::UTC);
    return t.toString(QStringLiteral("yyyyMMddHH.mm"));
}

QString CleVille(const QString& nom) { return MiseEnForme::SansAccents(0, nom.trimmed()).toUpper().toLower(); }

QString Chiffrer(const QString& ligne) { return QStringLiteral("ZZ") + Blowfish::ChiffrerTexteHex(true, ligne); }

QString TexteDifference(int centiemes)
{
    QString t = QString::number(centiemes / 100.0, 'f', 2);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) Echec(QStringLiteral("usage: gen_zones Pays.tsv villes.tsv villes_zones.tsv Zones.dat last-year [zoneinfo]"));
    const int anneeFin = args[5].toInt();
    LireDonneesTz(args.size() > 6 ? QDir(args[6]).absolutePath() + u'/' : QStringLiteral("/usr/share/zoneinfo/"));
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
        // Quebec has a rule of its own: the program never reads the zone file for it.
        if (n.numero == 9048 || n.numero == 9049) continue;
        if (n.subdivision.startsWith(u'=')) continue;                       // aliases
        if (n.subdivision.startsWith(QStringLiteral("@lon:"))) {
            const QStringList b = n.subdivision.split(u':');
            if (b.size() == 3) {
                n.lonMin = b[1].toDouble();
                n.lonMax = b[2].toDouble();
            }
        }
        numeros.insert(n.numero, n);
    }
    auto cleLieu = [](const QString& numero, const QString& nom, const QString& lat, const QString& lon) {
        return numero + u'\t' + nom + u'\t' + lat + u'\t' + lon;
    };
    // Towns whose zone is written otherwise than their number's.
    QHash<QString, QString> zoneDe;
    for (const QString& l : LignesTsv(args[3])) {
        const QStringList c = l.split(u'\t');
        if (c.size() >= 5) zoneDe.insert(cleLieu(c[0], c[1], c[2], c[3]), Canonique(c[4].trimmed()));
    }
    // Every town, with its own zone.
    std::vector<Ville> villes;
    QHash<int, std::vector<int>> villesDuNumero;
    for (const QString& l : LignesTsv(args[2])) {
        const QStringList c = l.split(u'\t');
        if (c.size() < 9) continue;
        Ville v;
        v.numero = c[0].toInt();
        v.nom = c[1];
        v.lat = c[5].toDouble();
        v.lon = c[6].toDouble();
        v.ecrite = zoneDe.value(cleLieu(c[0], c[1], c[5], c[6]));
        v.zone = Canonique(v.ecrite);
        if (!numeros.contains(v.numero)) continue;
        if (v.zone == numeros[v.numero].zone) v.zone.clear();
        villesDuNumero[v.numero].push_back(int(villes.size()));
        villes.push_back(v);
    }

    // The towns of one number under one folded name, with the zones they keep.
    QMap<QPair<int, QString>, std::vector<int>> groupes;
    for (int i = 0; i < int(villes.size()); ++i) groupes[{villes[i].numero, CleVille(villes[i].nom)}].push_back(i);

    struct Section {
        int numero;
        QString ville;
        QString message;        // message 1
        int ajout;              // summer-time addition in hundredths (0: none)
        QList<QPair<QString, QString>> dates;
    };
    std::vector<Section> sections;
    struct {
        int ajouts = 0, changements = 0;                                         // written
        int frontiere = 0, ambigus = 0, jamais = 0, paris = 0, sansNumero = 0;   // left out
    } comptes;

    for (auto g = groupes.cbegin(); g != groupes.cend(); ++g) {
        const std::vector<int>& membres = g.value();
        QSet<QString> zones;
        for (int i : membres) zones.insert(villes[i].zone);
        if (!zones.contains(QString()) && zones.size() == 1) {
            // all towns of this name keep one other zone
        } else if (zones.size() > 1 && std::any_of(membres.begin(), membres.end(), [&](int i) { return !villes[i].zone.isEmpty(); })) {
            ++comptes.ambigus;
            continue;
        } else {
            continue;   // the number's own zone
        }
        const Ville& v = villes[membres.front()];
        const Numero& n = numeros[v.numero];
        const QString cle = g.key().second;
        const QSet<QString>& siennes = g_zonesPays[n.iso];
        if (!siennes.contains(v.zone) && !siennes.contains(v.ecrite)) {
            ++comptes.frontiere;
            continue;
        }
        if (cle.startsWith(QStringLiteral("paris"))) {
            ++comptes.paris;
            continue;
        }
        const std::vector<Ecart> ecarts = Ecarts(v.zone, n.zone, anneeFin);
        if (ecarts.empty()) {
            ++comptes.jamais;
            continue;
        }
        // Few spans of a difference: the section adds it, in both entry forms.
        if (int(ecarts.size()) <= kMaxEcartsAjout) {
            QMap<int, QList<QPair<QString, QString>>> parDifference;
            for (const Ecart& e : ecarts)
                parDifference[e.difference] << qMakePair(DateCompacte(e.debut, e.secondesDebut, false),
                                                         DateCompacte(e.fin, e.secondesFin, true));
            for (auto d = parDifference.cbegin(); d != parDifference.cend(); ++d)
                sections.push_back({v.numero, cle, v.zone, d.key(), d.value()});
            ++comptes.ajouts;
            continue;
        }
        // A difference that changes with the seasons: the section names the number that keeps
        // the town's zone, when one can be told: the row of the same subdivision, else the only
        // row of the country in that zone, else the row whose towns come nearest.
        int cible = 0, candidats = 0;
        double meilleure = std::numeric_limits<double>::max();
        for (const Numero& c : numeros) {
            if (c.iso != n.iso || c.numero == n.numero || c.zone != v.zone) continue;
            if (c.numero >= 9301 && c.numero <= 9399) continue;
            if (v.lon < c.lonMin || v.lon >= c.lonMax) continue;
            ++candidats;
            double d = std::numeric_limits<double>::max() / 2;
            if (!n.subdivision.isEmpty() && c.subdivision == n.subdivision) d = -1;
            for (int i : villesDuNumero.value(c.numero)) {
                const double dl = (villes[i].lon - v.lon) * std::cos(v.lat * M_PI / 180), dp = villes[i].lat - v.lat;
                d = std::min(d, dl * dl + dp * dp);
            }
            if (d < meilleure) {
                meilleure = d;
                cible = c.numero;
            }
        }
        if (candidats > 1 && meilleure >= std::numeric_limits<double>::max() / 2) cible = 0;
        if (cible == 0) {
            ++comptes.sansNumero;
            continue;
        }
        Section s{v.numero, cle, QString::number(cible), 0, {}};
        s.dates << qMakePair(DateCompacte(ecarts.front().debut, ecarts.front().secondesDebut, false),
                             DateCompacte(ecarts.back().fin, ecarts.back().secondesFin, true));
        sections.push_back(s);
        ++comptes.changements;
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
        const QString decalage = s.ajout ? TexteDifference(s.ajout) + QStringLiteral(" ETE") : QStringLiteral("0");
        for (const QString& l : {decalage, QStringLiteral("City"), s.message, QStringLiteral("0"), s.ville})
            corps += Chiffrer(l) + QStringLiteral("\r\n");
    }
    texte += QStringLiteral("0\r\n");
    texte += QStringLiteral("' Towns whose legal time is not that of their country or region number.\r\n"
                            "' Made by gen_zones from GeoNames towns (CC-BY 4.0) and the IANA time-zone data.\r\n");
    texte += corps;

    QSaveFile f(args[4]);
    const QByteArray octets = Cp1252::Encoder(texte);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit())
        Echec(QStringLiteral("cannot write ") + args[4]);
    std::printf("gen_zones: %d sections, %d head records: %d towns get an addition, %d switch to the "
                "number of their zone; left out: %d across a border, %d of an ambiguous name, %d never "
                "different, %d \"paris...\", %d with a seasonal difference and no number to name\n",
                int(sections.size()), enTete, comptes.ajouts, comptes.changements, comptes.frontiere,
                comptes.ambigus, comptes.jamais, comptes.paris, comptes.sansNumero);
    return 0;
}
