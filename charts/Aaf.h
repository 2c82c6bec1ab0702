#pragma once
// AAF records (module GAM): "#A93:" names, sex, date, time, place and country; "#B93:"
// coordinates, zone and summer time; "#VIA:", "#SRC:", "#BIO:" notes and their continuation
// lines. Each record becomes one chart line; the conversion writes a whole AAF or QCK file as a
// chart file of the chart folder. The country names compared are the English texts 9001..9999
// read from the English language library.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace GAM {

// Notes placeholder of the mode with notes.
inline const QString kMarqueNotes = QStringLiteral("\u00A3\u00A3");

// Reads records from lines of an AAF file, from `index` on.
class LecteurAaf {
public:
    explicit LecteurAaf(const QStringList& lignes) : m_lignes(lignes) {}
    // The next record's chart line (empty when no complete record remained). With notes: the
    // note lines are collected after "££", the country is checked. `ligneA93` carries the record
    // line read ahead between calls.
    QString lireEnregistrement(bool avecNotes, QString& ligneA93);
    bool fin() const { return m_index >= m_lignes.size(); }
    qsizetype index() const { return m_index; }
    void positionner(qsizetype i) { m_index = i; }

private:
    const QStringList& m_lignes;
    qsizetype m_index = 0;
};

// The chart line of one record (may add an entry to ListeErreursImport).
QString ConvertirEnregistrementAaf(bool avecNotes, const QString& a93, const QString& b93, const QString& notes);
// English country names by number (index 9001..9999 hold the texts; empty entries elsewhere);
// an empty list when the English library cannot be read.
const QStringList& NomsPaysAnglais();
// Replaces the names (tests, and a later language change).
void DefinirNomsPaysAnglais(const QStringList& noms);

// Converts DossierCourant + NomFichierCourant (kind 3 AAF, any other QCK) into name.gam of the
// chart folder; `texteNotes` (a blank is put after it) goes into the notes. The number of charts
// written; -1, after the failed-save message, when the target could not be written (the old
// target is then unchanged) or the source read. After each record `legendeAvancement`, when
// given, receives the share of the source read so far ("42%").
int32_t ConvertirFichierVersGam(int16_t type, const QString& texteNotes,
                                const std::function<void(const QString&)>& legendeAvancement = {});

}  // namespace GAM
