#pragma once
// The country notes of the summer-time data (the lines below 401 of the note files): one short
// line per note in French, English, Italian and Spanish, made from sentence templates and stating
// only what the IANA time-zone data say of the note's zones: when local mean time ended, the
// standard offset in force and since when, the years with summer time, and the rule in force.
// A note shared by many countries states where the data come from and what their zones have in
// common.
//
// Every fact is read twice: from the compiled zones through Qt (QTimeZone) and from the source
// text tzdata.zi (Zone and Rule lines); a fact the two readings do not agree on stops the tool.
// Every number written into a note is then checked against the facts it stands for.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace NotesPays {

// An offset from UT as the summer-time files write it: "+2h", "+5h30", "-3h30", "+0h19m32s".
QString TexteDecalage(int secondes);

// The source text of the zones: Zone lines by zone name, Rule lines by rule name, the links and
// the version of the data.
struct Source {
    struct LigneZone {
        int decalage = 0;          // STDOFF, seconds
        QString regles;            // RULES: "-", a rule name, or a fixed saving ("1:00")
        QString format;
        QStringList jusqua;        // UNTIL fields (year [month [day [time]]]); empty on the last line
    };
    struct Regle {
        int de = 0, a = 0;         // FROM, TO (9999 for "max")
        int mois = 0;              // IN, 1..12
        QString jour;              // ON: "lastSu", "Su>=8", "Sa<=5", "15"
        int economie = 0;          // SAVE, seconds
    };
    QString version;
    QHash<QString, QList<LigneZone>> zones;
    QHash<QString, QList<Regle>> regles;
    QHash<QString, QString> liens;
};
// Reads tzdata.zi; false with a message when it cannot.
bool LireSource(const QString& chemin, Source& source, QString& erreur);

// What a note says of one zone, read from the compiled zones and checked against the source.
struct FaitsZone {
    QString zone;
    int finTempsMoyen = 0;         // year local mean time ended (0: the zone has none)
    int decalageStandard = 0;      // standard offset in force, seconds
    int depuis = 0;                // year that standard offset began (0: always)
    QList<int> anneesEte;          // years with summer time, ascending (up to the last year read)
    bool encore = false;           // summer time in the last year read
    // The rule in force (empty when none): the day specs of its start and end and their months.
    QString jourDebut, jourFin;
    int moisDebut = 0, moisFin = 0;
};
// The facts of a zone up to the end of a year; false with a message when the two readings of
// the data disagree or the zone is unknown.
bool LireFaitsZone(const Source& source, const QString& zone, int anneeFin, FaitsZone& faits, QString& erreur);

// Language 0 French, 1 English, 2 Italian, 3 Spanish.
inline constexpr int kNombreLangues = 4;
// The note of one zone, with the numbers it writes in order.
QString NoteZone(const FaitsZone& faits, int langue, QStringList& nombres);
// The note of many zones (the countries of a shared note), with the numbers it writes in order.
QString NoteCommune(const Source& source, const QList<FaitsZone>& faits, int langue, QStringList& nombres);
// Every number of the text (runs of digits) is the next one of the list, and no other is there.
bool VerifierNombres(const QString& texte, const QStringList& nombres, QString& erreur);

// The day (1..31) of a day spec ("lastSu", "Su>=8", "Sa<=5", "15") in a month of a year.
int JourRegle(const QString& jour, int annee, int mois);

}  // namespace NotesPays
