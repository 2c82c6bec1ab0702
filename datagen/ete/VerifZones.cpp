// Checks, at build time, that the summer-time table and the zone file give every atlas town the
// legal time of its own IANA zone: for each number, its table against its zone; for each town
// that the zone file serves or whose zone is not its number's, its number's table with the zone
// file's additions against its zone. Both files are read back as the program reads them (the
// scrambled changes of Ete11.dat through atlas/FormatEte.h, the enciphered lines of Zones.dat
// through the program's line decoding); the moments are the middles of the periods between two
// changes of either zone, up to the last year of the data, wherever the town's zone has a legal
// time. Before a zone's first standard time the town's legal time is the mean time of its own
// longitude. Offsets are kept to the hundredth of an hour in the table: a difference of more
// than that (and a rounding) fails the check.
//
// Usage: verif_zones Pays.tsv villes.tsv data-folder last-year stamp-file [zoneinfo-folder]
//        verif_zones --mesurer Pays.tsv villes.tsv data-folder reference-villes.tsv [library-folder]
//        verif_zones --attendus table.tsv expected.tsv
// The second form measures, through the program's own look-up (zone file, table and rule of the
// United States), the agreement with the IANA data over every town of an atlas source at eight
// dates; the reference gives the zones of the towns (a source without a zone column). The third
// writes the expected offsets of a table of (town, date) pairs that the tests read.

#include "DonneesTz.h"
#include "Transitions.h"
#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "atlas/FormatEte.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "core/Blowfish.h"
#include "core/CDNewReg.h"
#include "core/CleChiffre.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/EntierSur.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

namespace {

using namespace DonneesTz;

QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) Echec(QStringLiteral("cannot read ") + chemin);
    return f.readAll();
}

// ---- Time-zone data ---------------------------------------------------------------------------
// A zone's legal time from each start (ms UTC): hours east, NaN for local mean time before its
// first standard time, and kSans where no one lives ("-00").
constexpr double kSans = 1000.0;
struct Periode {
    qint64 debut;
    double heures;
};
const std::vector<Periode>& PeriodesZone(const QString& nom, int anneeFin)
{
    static std::map<QString, std::vector<Periode>> cache;
    auto it = cache.find(nom);
    if (it != cache.end()) return it->second;
    const QTimeZone tz(nom.toUtf8());
    if (!tz.isValid()) Echec(QStringLiteral("unknown time zone ") + nom);
    const QDateTime debut(QDate(1700, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime fin(QDate(anneeFin + 1, 1, 1), QTime(0, 0), Qt::UTC);
    std::vector<Periode> liste{{std::numeric_limits<qint64>::min(), std::nan("")}};
    bool standard = false;
    for (const QTimeZone::OffsetData& t : TransitionsZone(tz, debut, fin)) {
        if (t.abbreviation == QStringLiteral("LMT") && !standard) continue;
        standard = true;
        const double h = t.abbreviation == QStringLiteral("-00") ? kSans : t.offsetFromUtc / 3600.0;
        if (h == liste.back().heures) continue;
        liste.push_back({t.atUtc.toMSecsSinceEpoch(), h});
    }
    return cache.emplace(nom, std::move(liste)).first->second;
}
double HeuresA(const std::vector<Periode>& l, qint64 t)
{
    auto i = std::upper_bound(l.begin(), l.end(), t, [](qint64 x, const Periode& q) { return x < q.debut; });
    return (i - 1)->heures;
}

double JourLocal(qint64 msUtc, double heures)
{
    return (static_cast<double>(msUtc) + heures * 3600000.0) / 86400000.0 + 2440587.5 - 2451545.0;
}

// ---- The summer-time table, read as the program reads it ------------------------------------
struct Changement {
    double date;
    float decalage;
};
QMap<int, std::vector<Changement>> LireTable(const QString& dossier)
{
    const QByteArray idx = Octets(dossier + QStringLiteral("Ete11.idx"));
    const QByteArray dat = Octets(dossier + QStringLiteral("Ete11.dat"));
    struct Entree {
        int numero;
        int base;
        int32_t premier;
    };
    std::vector<Entree> entrees;
    for (int i = 0; i + FormatEte::kTailleIndex <= idx.size(); i += FormatEte::kTailleIndex) {
        int16_t n;
        float f;
        std::memcpy(&n, idx.constData() + i, 2);
        std::memcpy(&f, idx.constData() + i + 2, 4);
        entrees.push_back({n, uint8_t(idx[i + 6]), FormatEte::PremierEnreg(f, uint8_t(idx[i + 7]))});
        if (n == FormatEte::kFinIndex) break;
    }
    QMap<int, std::vector<Changement>> tables;
    for (size_t r = 0; r + 1 < entrees.size(); ++r) {
        const Entree& e = entrees[r];
        std::vector<Changement> liste;
        for (int32_t a = e.premier; a < entrees[r + 1].premier; ++a) {
            const qint64 pos = qint64(a - 1) * FormatEte::kTailleDonnee;
            if (pos < 0 || pos + FormatEte::kTailleDonnee > dat.size()) break;
            const int k = FormatEte::Cle(e.base, a, e.premier);
            const FormatEte::DonneeLue o = FormatEte::LireDonnee(dat.constData() + pos, k);
            if (o.fin) break;
            const double d = FormatEte::DateChangement(o.facteur, k);
            if (d == 0) break;
            liste.push_back({d, FormatEte::DecalageDeCode(o.code)});
        }
        tables.insert(e.numero, std::move(liste));
    }
    return tables;
}

// What the program gives for a number on a local day (English: no horizon): the last change on
// or before it, the mean time of the place before the table or where the table says no legal
// time, and after the table's last change the rule of the United States where it applies.
double HeuresProgramme(const std::vector<Changement>& table, int numero, double jour, double lon)
{
    auto i = std::upper_bound(table.begin(), table.end(), jour,
                              [](double j, const Changement& c) { return j < c.date; });
    if (i == table.begin()) return lon / 15.0;
    const float h = (i - 1)->decalage;
    if (h == 99.0f) return lon / 15.0;
    double x = std::floor(double(h) * 100000.0) / 100000.0;
    if (i == table.end()) {
        int32_t n = numero;
        double j = jour;
        const float u = Ete::HeureEteUSA(n, j);
        if (u != 99.0f) x += u;
    }
    return x;
}

// The historic rules of the program that come before the table (Switzerland 1848-1894, France
// 1940-1942 with its question) are not the IANA data's.
bool RegleHistorique(int numero, double jour)
{
    if (numero == 9172) return jour < -38564.5;
    if (numero == 9076) return jour > -21786.5 && jour < -21117.5;
    return false;
}

// ---- The zone file, read as the program reads it ----------------------------------------------
struct SectionZone {
    bool ville = false;
    QString nom;                                 // the town's key ("City")
    std::vector<std::pair<double, double>> sommets;
    QString genre;
    double ajout = 0;
};
struct EnteteZone {
    int numero;
    double debut, fin;
    QString cle;
    int ordre;
};
struct FichierZones {
    QHash<QString, SectionZone> sections;
    QHash<int, std::vector<EnteteZone>> entetes;   // by number, in the order of the file
};

FichierZones LireZones(const QString& chemin)
{
    FichierZones z;
    const QStringList lignes = Cp1252::Decoder(Octets(chemin)).split(QStringLiteral("\r\n"));
    QStringList items;
    int i = 0;
    for (; i < lignes.size() && !lignes[i].startsWith(u'_'); ++i)
        for (const QString& it : lignes[i].split(u',')) items << it.trimmed();
    for (int k = 0, ordre = 0; k < items.size();) {
        if (items[k].isEmpty()) {
            ++k;
            continue;
        }
        const int n = Vb::EntierTronque<int>(Vb::Val(items[k]));
        if (n == 0) break;
        int16_t cal = 0;
        EnteteZone e{n, 0, 0, QString(), ordre++};
        if (k + 1 < items.size()) e.debut = GestionDate::LireDateCompacte(items[k + 1], cal);
        if (k + 2 < items.size()) e.fin = GestionDate::LireDateCompacte(items[k + 2], cal);
        if (k + 3 < items.size()) e.cle = QStringLiteral("_") + items[k + 3].left(5).trimmed();
        z.entetes[n].push_back(e);
        k += 5;
    }
    while (i < lignes.size()) {
        const QString cle = lignes[i].trimmed();
        ++i;
        if (!cle.startsWith(u'_') || i + 4 > lignes.size()) continue;
        SectionZone s;
        const QString decalage = CDNewReg::DechiffrerLigneAtlas(lignes[i]);
        s.genre = CDNewReg::DechiffrerLigneAtlas(lignes[i + 1]).trimmed();
        i += 4;
        if (decalage.contains(QStringLiteral("ETE"), Qt::CaseInsensitive)) s.ajout = Vb::Val(decalage);
        if (s.genre.compare(QStringLiteral("City"), Qt::CaseInsensitive) == 0) {
            s.ville = true;
            if (i < lignes.size()) s.nom = CDNewReg::DechiffrerLigneAtlas(lignes[i++]).trimmed().toLower();
        } else {
            while (i < lignes.size() && !lignes[i].startsWith(u'_')) {
                const QString p = CDNewReg::DechiffrerLigneAtlas(lignes[i]);
                const int v = p.indexOf(u',');
                if (v < 0) break;
                s.sommets.emplace_back(Vb::Val(p.left(v)), Vb::Val(p.mid(v + 1)));
                ++i;
            }
        }
        if (!z.sections.contains(cle)) z.sections.insert(cle, s);
    }
    return z;
}

// Whether a place lies in a "LatE" outline: between the first and second crossings of its
// parallel (or the third and fourth ...).
bool DansContour(const SectionZone& s, double lat, double lon)
{
    std::vector<double> x;
    for (size_t k = 1; k < s.sommets.size(); ++k) {
        const auto [a0, o0] = s.sommets[k - 1];
        const auto [a1, o1] = s.sommets[k];
        if (std::min(a0, a1) <= lat && lat < std::max(a0, a1)) x.push_back(o0 + (o1 - o0) * (lat - a0) / (a1 - a0));
    }
    std::sort(x.begin(), x.end());
    bool dedans = false;
    for (size_t k = 0; k + 1 < x.size(); k += 2) dedans = dedans || (lon > x[k] && lon < x[k + 1]);
    if (x.size() % 2 == 1 && !dedans) dedans = lon > x.back();
    return s.genre == QStringLiteral("LatE") ? dedans : !dedans;
}

QString CleVille(const QString& nom)
{
    QString k = MiseEnForme::SansAccents(0, nom.trimmed()).toUpper().toLower();
    if (k.startsWith(QStringLiteral("paris"))) k = QStringLiteral("paris");
    return k;
}

struct Ville {
    int numero;
    QString nom, iso;
    double lat, lon;
    QString zone;   // canonical
};

std::vector<Ville> LireVilles(const QString& chemin, const QMap<int, QString>& zonesNumeros,
                              const QHash<QString, QString>* reference)
{
    std::vector<Ville> villes;
    for (const QString& l : LignesTsv(chemin)) {
        const QStringList c = l.split(u'\t');
        if (c.size() < 9) continue;
        Ville v{c[0].toInt(), c[1], c[3], c[5].toDouble(), c[6].toDouble(), QString()};
        if (!zonesNumeros.contains(v.numero)) continue;
        const QString ecrite = reference ? reference->value(c[5] + u'|' + c[6] + u'|' + c[1]) : c.value(9).trimmed();
        if (ecrite.isEmpty()) continue;
        v.zone = Canonique(ecrite);
        // A zone across the country's border (the point look-up is coarse there): the number's.
        if (!g_zonesPays[v.iso].contains(ecrite) && !g_zonesPays[v.iso].contains(v.zone))
            v.zone = zonesNumeros[v.numero];
        villes.push_back(v);
    }
    return villes;
}

int Verifier(const QStringList& args)
{
    const QString dossier = QDir(args[3]).absolutePath() + u'/';
    const int anneeFin = args[4].toInt();
    QMap<int, QString> zonesNumeros;
    for (const QString& l : LignesTsv(args[1])) {
        const QStringList c = l.split(u'\t');
        if (c.size() >= 4 && !c[2].startsWith(u'=')) zonesNumeros.insert(c[0].toInt(), Canonique(c[3].trimmed()));
    }
    const QMap<int, std::vector<Changement>> tables = LireTable(dossier);
    const FichierZones zones = LireZones(dossier + QStringLiteral("Zones.dat"));
    const std::vector<Ville> villes = LireVilles(args[2], zonesNumeros, nullptr);
    const qint64 horizon = QDateTime(QDate(anneeFin, 12, 31), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 origine = QDateTime(QDate(1750, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();

    long moments = 0, echecs = 0, verifiees = 0;
    QMap<QString, int> echecsParZone;
    QStringList exemples;
    // Checks one town (or one number, with the place of a town of it) at every moment.
    auto verifier = [&](const Ville& v, const std::vector<const EnteteZone*>& entetes, bool nommer) {
        const std::vector<Periode>& pv = PeriodesZone(v.zone, anneeFin);
        const std::vector<Periode>& pn = PeriodesZone(zonesNumeros[v.numero], anneeFin);
        std::vector<qint64> bornes{origine, horizon};
        for (const Periode& p : pv) if (p.debut > origine && p.debut < horizon) bornes.push_back(p.debut);
        for (const Periode& p : pn) if (p.debut > origine && p.debut < horizon) bornes.push_back(p.debut);
        std::sort(bornes.begin(), bornes.end());
        bornes.erase(std::unique(bornes.begin(), bornes.end()), bornes.end());
        const std::vector<Changement>& table = tables[v.numero];
        for (size_t k = 0; k + 1 < bornes.size(); ++k) {
            if (bornes[k + 1] - bornes[k] < 2 * 86400000LL) continue;   // too near two changes
            const qint64 t = bornes[k] + (bornes[k + 1] - bornes[k]) / 2;
            double attendu = HeuresA(pv, t);
            if (attendu == kSans) continue;
            if (std::isnan(attendu)) attendu = v.lon / 15.0;
            const double jour = JourLocal(t, attendu);
            if (RegleHistorique(v.numero, jour)) continue;
            double obtenu = HeuresProgramme(table, v.numero, jour, v.lon);
            for (const EnteteZone* e : entetes)
                if (e->debut <= jour && jour < e->fin) {
                    obtenu += zones.sections.value(e->cle).ajout;
                    break;
                }
            ++moments;
            if (std::fabs(obtenu - attendu) > 0.0051) {
                ++echecs;
                ++echecsParZone[QString::number(v.numero) + u' ' + v.zone];
                if (exemples.size() < 40)
                    exemples << QStringLiteral("%1 %2 (%3, %4) %5 on %6: %7 instead of %8")
                                    .arg(v.numero).arg(nommer ? v.nom : QStringLiteral("(its zone)"))
                                    .arg(v.lat).arg(v.lon).arg(v.zone)
                                    .arg(QDateTime::fromMSecsSinceEpoch(t, Qt::UTC).toString(Qt::ISODate))
                                    .arg(obtenu, 0, 'f', 4).arg(attendu, 0, 'f', 4);
            }
        }
    };
    // Each number against its zone.
    QSet<int> numerosVus;
    for (const Ville& v : villes) {
        if (numerosVus.contains(v.numero)) continue;
        numerosVus.insert(v.numero);
        Ville n = v;
        n.zone = zonesNumeros[v.numero];
        verifier(n, {}, false);
    }
    // Each town that the zone file serves or whose zone is not its number's. The program never
    // reads the file for the two numbers of Quebec: their towns in another zone are those that
    // the zone file's maker reports as not placed.
    int nonPlacees = 0;
    for (const Ville& v : villes) {
        if ((v.numero == 9048 || v.numero == 9049) && v.zone != zonesNumeros[v.numero]) {
            ++nonPlacees;
            continue;
        }
        std::vector<const EnteteZone*> siennes;
        const QString cle = CleVille(v.nom);
        const auto liste = zones.entetes.constFind(v.numero);
        if (liste != zones.entetes.constEnd())
        for (const EnteteZone& e : *liste) {
            auto s = zones.sections.constFind(e.cle);
            if (s == zones.sections.constEnd()) continue;
            if (s->ville ? s->nom == cle : DansContour(*s, v.lat, v.lon)) siennes.push_back(&e);
        }
        if (siennes.empty() && v.zone == zonesNumeros[v.numero]) continue;
        ++verifiees;
        verifier(v, siennes, true);
    }
    for (const QString& e : exemples) std::printf("verif_zones: %s\n", qPrintable(e));
    for (auto it = echecsParZone.cbegin(); it != echecsParZone.cend(); ++it)
        std::printf("verif_zones: %d moments wrong for %s\n", it.value(), qPrintable(it.key()));
    std::printf("verif_zones: %d towns, %d numbers and %ld towns checked apart (%d not placed), %ld moments, "
                "%ld wrong\n",
                int(villes.size()), int(numerosVus.size()), verifiees, nonPlacees, moments, echecs);
    if (echecs > 0) return 1;
    QFile marque(args[5]);
    if (!marque.open(QIODevice::WriteOnly)) Echec(QStringLiteral("cannot write ") + args[5]);
    marque.write("ok\n");
    return 0;
}

// ---- Measure through the program's look-up ---------------------------------------------------
int Mesurer(const QStringList& args)
{
    const QString dossier = QDir(args[4]).absolutePath() + u'/';
    QMap<int, QString> zonesNumeros;
    for (const QString& l : LignesTsv(args[2])) {
        const QStringList c = l.split(u'\t');
        if (c.size() >= 4 && !c[2].startsWith(u'=')) zonesNumeros.insert(c[0].toInt(), Canonique(c[3].trimmed()));
    }
    QHash<QString, QString> reference;
    for (const QString& l : LignesTsv(args[5])) {
        const QStringList c = l.split(u'\t');
        if (c.size() >= 10) reference.insert(c[5] + u'|' + c[6] + u'|' + c[1], c[9].trimmed());
    }
    const std::vector<Ville> villes = LireVilles(args[3], zonesNumeros, &reference);
    // The country list is made of the names of the language library (English).
    DossierProgramme = args.size() > 6 ? QDir(args[6]).absolutePath() + u'/' : dossier;
    LangueCourante = 2;
    CodeLangueTexte = QStringLiteral("US");
    if (!Ressources::ChargerLangue(true))
        Echec(QStringLiteral("cannot load the English library from ") + DossierProgramme);
    DossierProgramme = dossier;
    DossierEte = dossier;
    // The simplified entry form: a section that names the number of the town's zone switches to it.
    SaisieSimplifiee = true;
    NiveauxSaisie.NiveauSaisieCourant = 0;
    S0A::ConstruireListePaysEte();
    Ete::ViderListeZones();
    const int dates[][2] = {{1884, 1}, {1905, 7}, {1925, 1}, {1945, 7}, {1965, 1}, {1985, 7}, {2005, 1}, {2025, 7}};
    long total = 0, justes = 0;
    QMap<QString, int> fautes;
    for (const Ville& v : villes) {
        const std::vector<Periode>& pv = PeriodesZone(v.zone, 2100);
        int16_t position = 0;
        for (int16_t p = 1; p <= NombrePaysIndex; ++p)
            if (NumerosPaysEte[p - 1] == v.numero) {
                position = p;
                break;
            }
        if (position == 0) continue;
        for (const auto& d : dates) {
            // Noon of the 15th, local legal time of the town.
            const qint64 midi = QDateTime(QDate(d[0], d[1], 15), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
            double attendu = HeuresA(pv, midi);
            if (attendu == kSans) continue;
            if (std::isnan(attendu)) attendu = v.lon / 15.0;
            const double jour = JourLocal(midi, 0) ;
            if (RegleHistorique(v.numero, jour)) continue;
            LatitudeSaisie = v.lat;
            LongitudeSaisie = float(v.lon);
            JourSaisie = jour;
            int32_t code = v.numero;
            QString pays = NomsPaysEte[position - 1];
            float z = 0;
            const QString ville = MiseEnForme::SansAccents(0, v.nom.trimmed()).toUpper();
            Ete::ChercherZoneVille(code, ville, z, pays);
            ZvTemps& t = TempsEte();
            double obtenu = t.GetHeureEte(code, ville, jour, v.lat, float(v.lon), 15, int16_t(d[1]), int16_t(d[0])) + z;
            if (t.GetMsgId() == ZvTemps::kApresTable) {
                int32_t c = code;
                double j = jour;
                const float u = Ete::HeureEteUSA(c, j);
                if (u != 99.0f) obtenu += u;
            }
            ++total;
            if (std::fabs(obtenu - attendu) <= 0.0051) ++justes;
            else ++fautes[QString::number(v.numero) + u' ' + v.iso + u' ' + v.zone];
        }
    }
    QList<QPair<int, QString>> liste;
    for (auto it = fautes.cbegin(); it != fautes.cend(); ++it) liste << qMakePair(it.value(), it.key());
    std::sort(liste.begin(), liste.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (int i = 0; i < liste.size() && i < 30; ++i)
        std::printf("  %6d wrong: %s\n", liste[i].first, qPrintable(liste[i].second));
    std::printf("verif_zones: %d towns, %ld (town, date) pairs, %ld agree (%.3f %%), %ld disagree\n",
                int(villes.size()), total, justes, total ? 100.0 * justes / total : 0.0, total - justes);
    return 0;
}

// ---- Expected offsets of a table of (town, date) pairs -------------------------------------
// Each row gets the offset of its zone at noon of its date, local legal time, from the system's
// time-zone data; before the zone's first standard time the mean time of the town's longitude
// (flag 1).
int Attendus(const QStringList& args)
{
    QFile f(args[2]);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Echec(QStringLiteral("cannot read ") + args[2]);
    QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QString sortie = lignes.value(0) + QStringLiteral("\tattendu\tmoyen\n");
    for (int i = 1; i < lignes.size(); ++i) {
        const QStringList c = lignes[i].split(u'\t');
        if (c.size() < 6) Echec(QStringLiteral("bad row: ") + lignes[i]);
        const QTimeZone tz(c[4].toUtf8());
        if (!tz.isValid()) Echec(QStringLiteral("unknown time zone ") + c[4]);
        const QDateTime t(QDate::fromString(c[5], Qt::ISODate), QTime(12, 0), tz);
        if (!t.isValid()) Echec(QStringLiteral("bad date: ") + lignes[i]);
        const bool moyen = tz.abbreviation(t) == QStringLiteral("LMT");
        const double heures = moyen ? c[3].toDouble() / 15.0 : t.offsetFromUtc() / 3600.0;
        sortie += lignes[i] + u'\t' + QString::number(heures, 'f', 6) + u'\t' + (moyen ? u'1' : u'0') + u'\n';
    }
    QFile out(args[3]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(sortie.toUtf8()) < 0)
        Echec(QStringLiteral("cannot write ") + args[3]);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (!Blowfish::InitCle(CleChiffre::TexteCle())) Echec(QStringLiteral("no cipher key"));
    if (args.size() >= 4 && args[1] == QStringLiteral("--attendus")) return Attendus(args);
    if (args.size() >= 6 && args[1] == QStringLiteral("--mesurer")) {
        LireDonneesTz(QStringLiteral("/usr/share/zoneinfo/"));
        return Mesurer(args);
    }
    if (args.size() < 6)
        Echec(QStringLiteral("usage: verif_zones Pays.tsv villes.tsv data-folder last-year stamp [zoneinfo]"));
    LireDonneesTz(args.size() > 6 ? QDir(args[6]).absolutePath() + u'/' : QStringLiteral("/usr/share/zoneinfo/"));
    return Verifier(args);
}
