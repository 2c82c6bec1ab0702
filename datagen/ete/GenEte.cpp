// Makes the summer-time files of the program from the IANA time-zone data of the system:
//   Ete11.idx, Ete11.dat      the changes of legal time of every country and region number
//   EteN11.idx                the note numbers of every change
//   EteN11XX.dat, EteC11XX.dat the note texts in French, English, Italian and Spanish
// Usage: gen_ete Pays.tsv output-folder last-year
//
// Each number of Pays.tsv (aliases and the French departments, which use the table of France,
// excepted) gets the changes of its IANA zone from the zone's first standard time up to the end
// of the last year: the time before the first change is local mean time, which the program
// computes from the place's own longitude. A change is dated in the local legal time in force
// before it. Offsets are kept to the hundredth of an hour.

#include "NotesPays.h"
#include "Transitions.h"
#include "atlas/Ete.h"
#include "atlas/FormatEte.h"
#include "core/Cp1252.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSaveFile>
#include <QTextStream>
#include <QTimeZone>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

struct Pays {
    int numero = 0;
    QString zone;
};

struct Changement {
    double date = 0;        // day number (J2000) of local legal time before the change
    int16_t code = 0;       // offset code
    int noteN = 0;          // kind of note: 0 none, else an index in notesN
    QString cleNote;        // key of the note (kind, abbreviation, offset)
};

[[noreturn]] void Echec(const QString& message)
{
    std::fprintf(stderr, "gen_ete: %s\n", qPrintable(message));
    std::exit(1);
}

QList<Pays> LirePays(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Echec(QStringLiteral("cannot read ") + chemin);
    QList<Pays> liste;
    QTextStream in(&f);
    in.readLine();   // header
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(u'\t');
        if (c.size() < 4) continue;
        Pays p;
        p.numero = c[0].toInt();
        p.zone = c[3].trimmed();
        if (p.numero <= 9000 || p.zone.isEmpty()) continue;
        if (c[2].startsWith(u'=')) continue;                      // an alias: a text only
        if (p.numero >= 9301 && p.numero <= 9399) continue;       // departments use France
        liste << p;
    }
    return liste;
}

// Every number of Pays.tsv with its zone, an alias with the zone of the number it stands for.
QMap<int, QString> ZonesDesNumeros(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Echec(QStringLiteral("cannot read ") + chemin);
    QMap<int, QString> zones;
    QMap<int, int> alias;
    QTextStream in(&f);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(u'\t');
        if (c.size() < 4) continue;
        const int n = c[0].toInt();
        if (c[2].startsWith(u'=')) alias.insert(n, c[2].mid(1).toInt());
        else if (!c[3].trimmed().isEmpty()) zones.insert(n, c[3].trimmed());
    }
    for (auto it = alias.cbegin(); it != alias.cend(); ++it)
        if (zones.contains(it.value())) zones.insert(it.key(), zones.value(it.value()));
    return zones;
}

// The country notes (numbers below the first note of the changes) in the four languages: the
// zones of the numbers that show each note, at the dates the notes are shown, then the note of
// the one zone or the shared note of many. A fact or a number the data do not bear out stops
// the tool.
void NotesDesPays(const QString& chemin, QMap<int, QString> (&parNumero)[4])
{
    NotesPays::Source source;
    QString erreur;
    const QString dossier = qEnvironmentVariableIsSet("TZDIR") ? qEnvironmentVariable("TZDIR") + u'/'
                                                                : QStringLiteral("/usr/share/zoneinfo/");
    if (!NotesPays::LireSource(dossier + QStringLiteral("tzdata.zi"), source, erreur)) Echec(erreur);
    QMap<int, QStringList> zonesParNote;
    const QMap<int, QString> zones = ZonesDesNumeros(chemin);
    // Dates that reach every period of the notes: 1890, 1923, 1945 and 2000.
    const double jours[] = {-40000.0, -28000.0, -20000.0, 0.0};
    for (auto it = zones.cbegin(); it != zones.cend(); ++it)
        for (double j : jours) {
            const int note = Ete::NoteDuPays(it.key(), j);
            if (note > 0 && !zonesParNote[note].contains(it.value())) zonesParNote[note] << it.value();
        }
    // The facts are read up to a year that every zone's rule reaches.
    constexpr int kAnneeFaits = 2037;
    QHash<QString, NotesPays::FaitsZone> faitsParZone;
    for (auto it = zonesParNote.cbegin(); it != zonesParNote.cend(); ++it) {
        QList<NotesPays::FaitsZone> faits;
        for (const QString& z : it.value()) {
            if (!faitsParZone.contains(z)) {
                NotesPays::FaitsZone f;
                if (!NotesPays::LireFaitsZone(source, z, kAnneeFaits, f, erreur)) Echec(erreur);
                faitsParZone.insert(z, f);
            }
            faits << faitsParZone.value(z);
        }
        for (int l = 0; l < NotesPays::kNombreLangues; ++l) {
            QStringList nombres;
            const QString texte = faits.size() == 1 ? NotesPays::NoteZone(faits.first(), l, nombres)
                                                    : NotesPays::NoteCommune(source, faits, l, nombres);
            if (!NotesPays::VerifierNombres(texte, nombres, erreur))
                Echec(QStringLiteral("note %1: ").arg(it.key()) + erreur);
            parNumero[l].insert(it.key(), texte);
        }
    }
}


// The note texts of one kind in the four languages FR, US, IT, SP.
const char* const kModelesEte[4] = {"Heure d'été (%1) : TU%2", "Summer time (%1): UT%2",
                                    "Ora legale (%1): TU%2", "Horario de verano (%1): TU%2"};
const char* const kModelesMoyen[4] = {"Temps moyen (%1) : TU%2", "Mean time (%1): UT%2",
                                      "Tempo medio (%1): TU%2", "Tiempo medio (%1): TU%2"};
const char* const kModelesSans[4] = {"Pas d'heure légale (zone inhabitée)", "No legal time (uninhabited)",
                                     "Nessuna ora legale (zona disabitata)", "Sin hora legal (zona deshabitada)"};
const char* const kModelesZone[4] = {"Fuseau IANA : %1", "IANA time zone: %1", "Fuso IANA: %1",
                                     "Zona IANA: %1"};
const char* const kCodesLangue[4] = {"FR", "US", "IT", "SP"};

// The first note number of the generated notes; the numbers below are the country notes.
constexpr int kPremiereNoteChangement = 401;

int16_t CodeDecalage(double heures)
{
    return static_cast<int16_t>(std::lround((FormatEte::kBaseDecalage - heures) * 100.0));
}

double JourJ2000(qint64 msecsUtc) { return static_cast<double>(msecsUtc) / 86400000.0 + 2440587.5 - 2451545.0; }

QList<Changement> ChangementsZone(const QString& nomZone, int anneeFin)
{
    const QTimeZone tz(nomZone.toUtf8());
    if (!tz.isValid()) Echec(QStringLiteral("unknown time zone ") + nomZone);
    const QDateTime debut(QDate(1700, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime fin(QDate(anneeFin + 1, 1, 1), QTime(0, 0), Qt::UTC);
    int precedent = tz.offsetFromUtc(debut);
    QList<Changement> liste;
    int16_t dernierCode = CodeDecalage(precedent / 3600.0);
    bool premier = true;
    // Transition by transition.
    for (const QTimeZone::OffsetData& t : TransitionsZone(tz, debut, fin)) {
        const bool inhabite = t.abbreviation == QStringLiteral("-00");
        const double heures = inhabite ? 99.0 : t.offsetFromUtc / 3600.0;
        const int16_t code = CodeDecalage(heures);
        if (!premier && code == dernierCode) {
            precedent = t.offsetFromUtc;
            continue;
        }
        if (t.abbreviation == QStringLiteral("LMT") && premier) {
            precedent = t.offsetFromUtc;   // still local mean time
            continue;
        }
        Changement c;
        c.date = JourJ2000(t.atUtc.toMSecsSinceEpoch()) + precedent / 86400.0;
        c.code = code;
        if (inhabite) {
            c.cleNote = QStringLiteral("S");
        } else if (t.daylightTimeOffset > 0) {
            c.cleNote = QStringLiteral("E|") + t.abbreviation + u'|' + QString::number(t.offsetFromUtc);
        } else if (t.offsetFromUtc % 900 != 0) {
            c.cleNote = QStringLiteral("M|") + t.abbreviation + u'|' + QString::number(t.offsetFromUtc);
        }
        liste << c;
        dernierCode = code;
        precedent = t.offsetFromUtc;
        premier = false;
    }
    return liste;
}

// The float factor whose product by (K + addend) is nearest to the date; never 0.
float FacteurDate(double date, int cle)
{
    float f = static_cast<float>(date / (cle + FormatEte::kAddendDate));
    if (f == 0.0f) f = date < 0 ? -1e-30f : 1e-30f;
    return f;
}

QByteArray EnregistrementDonnee(const Changement& c, int cle)
{
    uint8_t o[FormatEte::kTailleDonnee];
    const float f = FacteurDate(c.date, cle);
    std::memcpy(o, &f, 4);
    std::memcpy(o + 4, &c.code, 2);
    FormatEte::Brouiller(o, cle);
    return QByteArray(reinterpret_cast<const char*>(o), sizeof o);
}

QByteArray EnregistrementIndex(int16_t numero, int32_t premier, uint8_t baseCle, int graine)
{
    for (int essai = 0; essai < 256; ++essai) {
        const uint8_t depart = static_cast<uint8_t>((graine + essai * 37) & 0xFF);
        const float f = static_cast<float>((premier + 0.5) / (depart + FormatEte::kAddendPremierEnreg));
        if (FormatEte::PremierEnreg(f, depart) != premier) continue;
        QByteArray e(FormatEte::kTailleIndex, '\0');
        std::memcpy(e.data(), &numero, 2);
        std::memcpy(e.data() + 2, &f, 4);
        e[6] = static_cast<char>(baseCle);
        e[7] = static_cast<char>(depart);
        return e;
    }
    Echec(QStringLiteral("no index factor for record %1").arg(premier));
}

void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit())
        Echec(QStringLiteral("cannot write ") + chemin);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) Echec(QStringLiteral("usage: gen_ete Pays.tsv output-folder last-year"));
    const QList<Pays> pays = LirePays(args[1]);
    const QString sortie = QDir(args[2]).absolutePath() + u'/';
    const int anneeFin = args[3].toInt();
    QDir().mkpath(sortie);

    QHash<QString, QList<Changement>> parZone;
    QByteArray index, donnees, indexNotes;
    QMap<QString, int> notesN;    // note key -> note number
    QMap<QString, int> notesC;    // zone -> note number
    int32_t enreg = 1;
    int position = 0;

    for (const Pays& p : pays) {
        if (!parZone.contains(p.zone)) parZone.insert(p.zone, ChangementsZone(p.zone, anneeFin));
        const QList<Changement>& changements = parZone[p.zone];
        const int32_t premier = enreg;
        // A key base under which no record starts with four zero bytes (the end mark).
        int baseCle = p.numero % 256;
        for (int essai = 0;; ++essai) {
            if (essai > 255) Echec(QStringLiteral("no key base for ") + QString::number(p.numero));
            bool libre = true;
            for (qsizetype i = 0; i < changements.size() && libre; ++i) {
                const QByteArray r =
                    EnregistrementDonnee(changements[i], FormatEte::Cle(baseCle, premier + int32_t(i), premier));
                libre = !(r[0] == 0 && r[1] == 0 && r[2] == 0 && r[3] == 0);
            }
            if (libre) break;
            baseCle = (baseCle + 1) % 256;
        }
        index += EnregistrementIndex(static_cast<int16_t>(p.numero), premier, static_cast<uint8_t>(baseCle),
                                     p.numero * 11 + position);
        if (!notesC.contains(p.zone)) notesC.insert(p.zone, notesC.size() + 1);
        for (const Changement& c : changements) {
            donnees += EnregistrementDonnee(c, FormatEte::Cle(baseCle, enreg, premier));
            int16_t n = 0;
            if (!c.cleNote.isEmpty()) {
                if (!notesN.contains(c.cleNote)) notesN.insert(c.cleNote, kPremiereNoteChangement + notesN.size());
                n = static_cast<int16_t>(notesN[c.cleNote]);
            }
            const int16_t nc = static_cast<int16_t>(notesC[p.zone]);
            indexNotes.append(reinterpret_cast<const char*>(&n), 2).append(reinterpret_cast<const char*>(&nc), 2);
            ++enreg;
        }
        if (p.numero == 9076) {
            // France reads on into the data of the next index entry: its data end here.
            donnees += QByteArray(FormatEte::kTailleDonnee, '\0');
            indexNotes += QByteArray(FormatEte::kTailleIndexNotes, '\0');
            ++enreg;
        }
        ++position;
    }
    index += EnregistrementIndex(FormatEte::kFinIndex, enreg, 0, 7);
    if (position + 1 > FormatEte::kMaxIndex) Echec(QStringLiteral("too many index records"));

    Ecrire(sortie + QStringLiteral("Ete11.idx"), index);
    Ecrire(sortie + QStringLiteral("Ete11.dat"), donnees);
    Ecrire(sortie + QStringLiteral("EteN11.idx"), indexNotes);

    // Note files: line n holds note n ("nnnn text"); the lines below the first generated note
    // are the country notes.
    QMap<int, QString> parNumero[4];
    NotesDesPays(args[1], parNumero);
    for (auto it = notesN.cbegin(); it != notesN.cend(); ++it) {
        const QStringList c = it.key().split(u'|');
        for (int l = 0; l < 4; ++l) {
            QString t;
            if (c[0] == QStringLiteral("S")) t = QString::fromUtf8(kModelesSans[l]);
            else t = QString::fromUtf8(c[0] == QStringLiteral("E") ? kModelesEte[l] : kModelesMoyen[l])
                         .arg(c[1], NotesPays::TexteDecalage(c[2].toInt()));
            parNumero[l].insert(it.value(), t);
        }
    }
    const int derniere = kPremiereNoteChangement + int(notesN.size()) - 1;
    for (int l = 0; l < 4; ++l) {
        QString texte;
        for (int n = 1; n <= derniere; ++n)
            texte += QStringLiteral("%1 %2\r\n").arg(n, 4, 10, QChar(u'0')).arg(parNumero[l].value(n));
        texte += QStringLiteral("\r\n");   // a note is read only when a line follows it
        Ecrire(sortie + QStringLiteral("EteN11") + QLatin1String(kCodesLangue[l]) + QStringLiteral(".dat"),
               Cp1252::Encoder(texte));
        QString zones;
        QMap<int, QString> inverse;
        for (auto it = notesC.cbegin(); it != notesC.cend(); ++it) inverse.insert(it.value(), it.key());
        for (auto it = inverse.cbegin(); it != inverse.cend(); ++it)
            zones += QStringLiteral("%1 %2\r\n").arg(it.key(), 4, 10, QChar(u'0'))
                         .arg(QString::fromUtf8(kModelesZone[l]).arg(it.value()));
        zones += QStringLiteral("\r\n");
        Ecrire(sortie + QStringLiteral("EteC11") + QLatin1String(kCodesLangue[l]) + QStringLiteral(".dat"),
               Cp1252::Encoder(zones));
    }
    std::printf("gen_ete: %d countries and regions, %d changes up to %d\n", position, int(enreg - 1), anneeFin);
    return 0;
}
