/*
 * Turns table rows into chart lines, from launching the workbook reader to writing the finished
 * file. ImporterExcel drives the import: LireClasseur runs the child process, LireSortieLecteurXls
 * checks its output and fills a ClasseurXls, and AnalyserLigneImport then converts one non-empty
 * row at a time. The row analysis exchanges data through globals as well as parameters:
 * ColonnesImport says which column holds what, the date readers leave their result in AnneeDat,
 * MoisDat and JourDat, and the country search answers through IndexPaysNiveau. NumeroLigneImport
 * must therefore be set before a row is analysed, or its errors name the wrong row.
 */
#include "charts/ImportNaissances.h"

#include "atlas/Atlas.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/RegionsAtlas.h"
#include "atlas/ZvTemps.h"
#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Enregistrement.h"
#include "core/EntierSur.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/MemoMenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <sys/resource.h>

namespace {

QString Cellule(const QStringList& c, int colonne, int colonnes)
{
    // Column 0 means that the field has no column in this table; it reads as empty, like a column
    // past the end of a short row.
    if (colonne <= 0 || colonne > colonnes || colonne >= c.size()) return QString();
    return c.at(colonne);
}

QString Deux(double v) { return Vb::Format(v, QStringLiteral("00")); }

// The town in the atlas records of the country's range (level's range set by the country search).
bool ChercherVilleAtlas(const QString& pays, const QString& ville, float& lon, double& lat)
{
    if (CheminDonneesAtlas.isEmpty()) return false;
    QString p = pays, noms;
    // The search must come first: PlagesVillesNiveau reads the ranges it leaves behind. It works
    // on a copy because it takes the country name by reference.
    S0A::ChercherPaysRegion(p, noms);
    // A divided country without towns of its own (France in the full atlas) is read through its
    // regions.
    const QList<Geo::PlageVilles> plages = Geo::PlagesVillesNiveau();
    if (plages.isEmpty()) return false;
    FichierEnregistrements f(CheminDonneesAtlas, Atlas::kTailleVille);
    if (!f.ouvrirLecture()) {
        Messages::Afficher(CheminDonneesAtlas);
        return false;
    }
    for (const Geo::PlageVilles& p : plages) {
        // The range is half open: `fin` is one past its last record. A record that cannot be read
        // ends this range, and the search goes on with the next one.
        for (qint64 r = p.premier; r < p.fin; ++r) {
            Enregistrement e(Atlas::kTailleVille);
            if (!f.lire(r, e)) break;
            const Atlas::EnregVilleAtlas v = Atlas::LireVille(e);
            // The stored name has a fixed width, so it is cut at the first NUL and then at the
            // first double blank, which leaves single blanks inside a name alone.
            QString nom = v.NomLieu.left(Atlas::kLongueurNom);
            const qsizetype nul = nom.indexOf(QChar(0));
            if (nul >= 0) nom = nom.left(nul);
            const qsizetype deux = nom.indexOf(QStringLiteral("  "));
            if (deux >= 0) nom = nom.left(deux);
            // `ville` must arrive in capitals and without accents, since the atlas name alone is
            // converted here.
            if (MiseEnForme::SansAccents(0, nom.trimmed().toUpper()).toUpper() == ville) {
                // The coordinates are decoded with the key of the range that held the record, so a
                // divided country can use a different key for each region.
                lat = Atlas::DecoderLatitude(v.LatitudeCodee, p.cle);
                lon = Atlas::DecoderLongitude(v.LongitudeCodee, p.cle);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

namespace GAM {

void AjouterErreurImport(const QString& texte, int16_t, int32_t ligne, const QString& cellule)
{
    ListeErreursImport += u' ' + texte + u' ' + Ressources::Texte(1950) + u' ' + QString::number(ligne + 1) +
                          QStringLiteral(" [") + cellule + QStringLiteral("]\r\n");
}

double LireHeureCellule(const QString& texte)
{
    if (MiseEnForme::services.LireHeureTexte) return MiseEnForme::services.LireHeureTexte(texte);
    // Minutes are required, seconds are not: "14:30", "14h30m" and "14h30m15s" match, a bare "14"
    // does not and gives -1.
    static const QRegularExpression kHeure(QStringLiteral(
        "^\\s*(\\d{1,2})\\s*[:hH.]\\s*(\\d{1,2})\\s*(?:[:.mM']\\s*(?:(\\d{1,2})\\s*[sS\"]?)?)?\\s*([AaPp][Mm])?\\s*$"));
    const QRegularExpressionMatch m = kHeure.match(texte);
    if (!m.hasMatch()) return -1;
    double h = m.captured(1).toInt();
    const int mn = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (mn > 59 || s > 59) return -1;
    const QString ampm = m.captured(4).toUpper();
    // With AM or PM the hour must be 1 to 12: "12:15 AM" gives 0.25, "12:15 PM" 12.25 and "2:30
    // PM" 14.5, while "13:00 PM" is refused. Without it, hours up to 24 pass.
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12) return -1;
        if (ampm == QLatin1String("PM") && h < 12) h += 12;
        if (ampm == QLatin1String("AM") && h == 12) h = 0;
    } else if (h > 24) {
        return -1;
    }
    // For example 14:30:45 gives 14 + 0.5 + 0.0125 = 14.5125.
    return h + mn / 60.0 + s / 3600.0;
}

void AnalyserLigneImport(EnregLigneCarte& e, const QStringList& c, int colonnes)
{
    const int niveau = std::clamp<int>(NiveauxSaisie.NiveauSaisieCourant, 0, 2);
    // The country index of the current level is borrowed for this row: -1 is put in its place so
    // that a value still at -1 after the search means an unknown country. The old index is put
    // back on the last line, so an early return added in between would lose it.
    const int16_t indexGarde = IndexPaysNiveau[niveau];
    IndexPaysNiveau[niveau] = -1;
    // -1 stands for "no date column read"; the offset computation further down then counts from 0
    // h.
    HeureDat = -1;
    const auto& col = ColonnesImport;
    e.Nom = Cellule(c, col[0], colonnes).left(LargeursLigne::Nom);
    e.Prenom = Cellule(c, col[1], colonnes).left(LargeursLigne::Prenom);
    // Without a date column the record's DateHeure and MarqueSansHeure are left as they came.
    if (col[2] > 0 && col[2] <= colonnes) {
        QString date = Cellule(c, col[2], colonnes);
        // Removes both marks of a date written as "#12/05/1960#".
        if (date.startsWith(u'#')) date.remove(u'#');
        // A reader that answers must also leave a whole date behind it.
        auto dateLue = [] { return MoisDat >= 1 && MoisDat <= 12 && JourDat >= 1 && JourDat <= 31; };
        // Three readers are tried in turn, the next one only when the one before failed. They
        // leave the date in the globals that dateLue checks, so a text answer without a plausible
        // day and month does not count as read.
        bool lue = !GestionOptions::DateTexteCarte(-1, false, QString(), date).isEmpty() && dateLue();
        if (!lue) lue = !GestionDate::DateMotsEnAAAAMMJJ(0, date).isEmpty() && dateLue();
        if (!lue) lue = !GestionDate::DateMotsEnAAAAMMJJ(1, date).isEmpty() && dateLue();
        if (!lue) AjouterErreurImport(Ressources::Texte(1548), col[2], NumeroLigneImport, date);
        // Noon and the mark "NH" are the defaults for a birth without a time; only a time that can
        // be read replaces them.
        HeureDat = 12;
        QString temps = QStringLiteral("12.");
        e.MarqueSansHeure = QStringLiteral("NH");
        if (col[3] > 0 && col[3] <= colonnes) {
            const QString cellule = Cellule(c, col[3], colonnes);
            const double h = LireHeureCellule(cellule);
            // Our own reading also gives -1 for an empty cell, which is then reported like an
            // unreadable one, and the noon default stays.
            if (h == -1) {
                AjouterErreurImport(Ressources::Texte(1897) + u' ' + Ressources::Texte(1551), col[3], NumeroLigneImport,
                                    cellule);
            } else {
                HeureDat = h;
                e.MarqueSansHeure.clear();
                // The time to the nearest second, written as hours and minutes (the seconds dropped).
                const int64_t minutes = Vb::EntierArrondi<int64_t>(h * 3600.0) / 60;
                temps = Deux(static_cast<double>(minutes / 60)) + u'.' + Deux(static_cast<double>(minutes % 60));
            }
        }
        // 12 May 1960 at 14:30 becomes "1960051214.30"; without a time it becomes "1960051212.",
        // with nothing after the point.
        e.DateHeure = Vb::Format(AnneeDat, QStringLiteral("#0000")) + Deux(MoisDat) + Deux(JourDat) + temps;
    }
    const QString pays = Cellule(c, col[4], colonnes).toUpper();
    const QString ville = Cellule(c, col[5], colonnes).toUpper();
    // These neutral values stay in the record when the country or the town is not found.
    e.Longitude = QStringLiteral("0E00");
    e.Latitude = QStringLiteral("0N00");
    e.CodeDecalage = QStringLiteral("0");
    float lon = 0;
    double lat = 0;
    if (!pays.isEmpty()) {
        S0A::ChercherPaysEte(pays);
        if (IndexPaysNiveau[niveau] == -1) {
            AjouterErreurImport(Ressources::Texte(2192), col[4], NumeroLigneImport, Cellule(c, col[4], colonnes));
        } else {
            e.Pays = pays.left(LargeursLigne::Pays);
            if (!ville.isEmpty()) {
                bool trouve = false;
                QStringList lignes;
                // The names of the place file and of the atlas are compared without their accents:
                // so is the row's town ("Köln" finds KOLN). A place file kept in UTF-8 reads too.
                const QString cherchee = MiseEnForme::SansAccents(0, ville).toUpper();
                GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
                // The user's place file goes before the atlas, so a town entered there wins over
                // the atlas entry of the same name.
                if (GestFichiers::LireLignes(Geo::FichierGeoPays(pays), lignes, nullptr, &codage)) {
                    for (const QString& l : lignes) {
                        const QStringList champs = l.split(u',');
                        // A place line holds name, latitude, longitude in that order; shorter
                        // lines are skipped.
                        if (champs.size() < 3) continue;
                        QString nom = champs[0];
                        while (nom.endsWith(u' ')) nom.chop(1);
                        if (MiseEnForme::SansAccents(0, nom.toUpper()).toUpper() != cherchee) continue;
                        bool heures = false;
                        FC::LireLongitude(champs[2], lon, heures);
                        FC::LireLatitude(champs[1], lat);
                        trouve = true;
                        break;
                    }
                }
                if (!trouve) trouve = ChercherVilleAtlas(pays, cherchee, lon, lat);
                if (trouve) {
                    e.Ville = ville.left(LargeursLigne::Ville);
                    e.Longitude = MiseEnForme::FormatCoordonneeAtlas(lon, QStringLiteral("E"), QString());
                    e.Latitude = MiseEnForme::FormatCoordonneeAtlas(lat, QStringLiteral("N"), QString());
                } else {
                    // The row is kept in spite of the error: it still gives a chart line, with
                    // zero coordinates and no town.
                    AjouterErreurImport(Ressources::Texte(2233), col[5], NumeroLigneImport,
                                        Cellule(c, col[5], colonnes) + u' ' +
                                            Ressources::TexteParametres(5050, {QStringLiteral("|1"), pays}));
                }
            }
        }
    }
    if (IndexPaysNiveau[niveau] != -1) {
        const int16_t index = IndexPaysNiveau[niveau];
        // The index counts from 1, the table from 0. An index outside the table gives country
        // number 0.
        const int32_t numero = index >= 1 && index <= kMaxPaysEte ? NumerosPaysEte[index - 1] : 0;
        int16_t cal = -1;
        // The hour is added as a fraction of a day: 18 h adds 0.75.
        const double jour = GestionDate::JourJ2000(cal, JourDat, MoisDat, AnneeDat) + std::max(HeureDat, 0.0) / 24.0;
        const float dec = TempsEte().GetHeureEte(numero, ville, jour, lat, lon, static_cast<int16_t>(JourDat),
                                                 static_cast<int16_t>(MoisDat), static_cast<int16_t>(AnneeDat));
        e.CodeDecalage =
            MiseEnForme::FormatCoordonneeCourte(dec, QStringLiteral("E")).left(LargeursLigne::CodeDecalage);
    }
    IndexPaysNiveau[niveau] = indexGarde;
}

const CelluleXls* ClasseurXls::cellule(uint32_t ligne, int colonne) const
{
    // The column check also protects the key: a column of 256 or more would spill into the row
    // bits. A row outside the sheet is simply not found and gives null. The pointer belongs to the
    // hash and holds until the hash changes.
    if (colonne < 0 || colonne >= colonnes) return nullptr;
    const auto i = cellules.constFind((quint64(ligne) << 8) | quint64(colonne));
    return i == cellules.constEnd() ? nullptr : &i.value();
}

namespace {

// A row or column number of the reader's output: digits only, below `borne`.
bool LireNumero(const QByteArray& t, uint32_t borne, uint32_t& n)
{
    // Nine digits at most keep the value within 32 bits. `n` is written only on success.
    if (t.isEmpty() || t.size() > 9) return false;
    quint64 v = 0;
    for (const char c : t) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + quint64(c - '0');
    }
    if (v >= borne) return false;
    n = uint32_t(v);
    return true;
}

// Undoes the escapes that keep tabs and line ends inside a cell from being taken for separators.
// It works on bytes before the UTF-8 decoding, since no byte of a multi-byte character equals a
// backslash. A backslash at the very end or before another letter makes the text invalid.
bool Desechapper(const QByteArray& t, QString& texte)
{
    QByteArray o;
    o.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != '\\') {
            o += t[i];
            continue;
        }
        if (++i >= t.size()) return false;
        switch (t[i]) {
        case '\\': o += '\\'; break;
        case 't': o += '\t'; break;
        case 'n': o += '\n'; break;
        case 'r': o += '\r'; break;
        default: return false;
        }
    }
    texte = QString::fromUtf8(o);
    return true;
}

// The most rows a sheet of a workbook can have.
constexpr uint32_t kLignesMax = 1u << 20;

// Exit code 2 of the reader gives PasUnClasseur; a failed start, a crash, a passed limit or
// malformed output gives Illisible. ImporterExcel shows a different message for the two.
enum class LectureXls { Lue, PasUnClasseur, Illisible };

QString CheminLecteurXls()
{
    if (!ProgrammeLecteurXls.isEmpty()) return ProgrammeLecteurXls;
    // The folder of the running program (a test or a tool may run without an application object).
    const QString dossier = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                          : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return dossier + QStringLiteral("/Qor11Xls");
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer by a macro, Clang through __has_feature, hence the nested
// tests.
constexpr bool kSousAsan = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSousAsan = true;
#else
constexpr bool kSousAsan = false;
#endif
#else
constexpr bool kSousAsan = false;
#endif

// Runs the reader program on the workbook and reads its output.
LectureXls LireClasseur(const QString& chemin, ClasseurXls& c)
{
    QProcess p;
    p.setProgram(CheminLecteurXls());
    p.setArguments({chemin});
    // The reader gets no input to wait for, and its error text is dropped rather than piling up
    // outside the size check on its output.
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    // The limits are worked out before the fork, so the child only copies plain numbers. Memory
    // has a floor of 1 MiB; the default 30000 ms gives 31 seconds of processor time, just above
    // the wall-clock limit.
    const rlim_t memoire = rlim_t(std::max<qint64>(MemoireLecteurXls, 1 << 20));
    const rlim_t secondes = rlim_t(std::max(1, DelaiLecteurXlsMs / 1000 + 1));
    p.setChildProcessModifier([memoire, secondes] {
        // In the child, before the reader starts: only async-signal-safe calls here. A sanitized
        // build's reader maps terabytes of shadow memory, so its address space is left alone.
        struct rlimit r;
        if (!kSousAsan) {
            r.rlim_cur = r.rlim_max = memoire;
            setrlimit(RLIMIT_AS, &r);
        }
        r.rlim_cur = r.rlim_max = secondes;
        setrlimit(RLIMIT_CPU, &r);
        // No core dump, and no file can be written. The output still gets through because the file
        // size limit does not apply to a pipe.
        r.rlim_cur = r.rlim_max = 0;
        setrlimit(RLIMIT_CORE, &r);
        setrlimit(RLIMIT_FSIZE, &r);
    });
    p.start(QIODevice::ReadOnly);
    if (!p.waitForStarted(10000)) return LectureXls::Illisible;
    QByteArray sortie;
    QElapsedTimer temps;
    temps.start();
    while (p.state() != QProcess::NotRunning) {
        const qint64 reste = DelaiLecteurXlsMs - temps.elapsed();
        // Both limits are checked at least about every 100 ms, so the output can pass its limit by
        // what one turn reads before the reader is killed.
        if (reste <= 0 || sortie.size() > SortieMaxLecteurXls) {
            p.kill();
            p.waitForFinished(5000);
            return LectureXls::Illisible;
        }
        const int attente = int(std::min<qint64>(reste, 100));
        // When no data came but the reader still runs, waiting for its end keeps the loop from
        // spinning.
        if (!p.waitForReadyRead(attente) && p.state() != QProcess::NotRunning) p.waitForFinished(attente);
        sortie += p.readAllStandardOutput();
    }
    // Collects what arrived between the last read and the end of the process.
    sortie += p.readAllStandardOutput();
    // The exit status is tested first because the exit code means nothing after a crash.
    if (p.exitStatus() != QProcess::NormalExit) return LectureXls::Illisible;
    if (p.exitCode() == 2) return LectureXls::PasUnClasseur;
    if (p.exitCode() != 0 || sortie.size() > SortieMaxLecteurXls) return LectureXls::Illisible;
    return LireSortieLecteurXls(sortie, c) ? LectureXls::Lue : LectureXls::Illisible;
}

}  // namespace

bool LireSortieLecteurXls(const QByteArray& sortie, ClasseurXls& c)
{
    c = ClasseurXls{};
    // The closing FIN line proves that the output was not cut short. Only its four bytes are
    // removed below, so the line feed before it stays: "XLS 1 0 0\nFIN\n" leaves the header and
    // one empty entry.
    if (!sortie.endsWith("\nFIN\n")) return false;
    const QList<QByteArray> lignes = sortie.left(sortie.size() - 4).split('\n');
    // Split after the last cell's line feed, the list ends with an empty entry.
    if (lignes.size() < 2 || !lignes.last().isEmpty()) return false;
    const QList<QByteArray> entete = lignes.first().split(' ');
    uint32_t nombreLignes = 0, nombreColonnes = 0;
    // The bounds are exclusive: kLignesMax + 1 lets a full sheet through, and 13 allows 0 to 12
    // columns.
    if (entete.size() != 4 || entete[0] != "XLS" || entete[1] != "1" ||
        !LireNumero(entete[2], kLignesMax + 1, nombreLignes) || !LireNumero(entete[3], 13, nombreColonnes))
        return false;
    ClasseurXls lu;
    lu.lignes = nombreLignes;
    lu.colonnes = int(nombreColonnes);
    // Starts after the header and stops before the empty last entry.
    for (qsizetype k = 1; k + 1 < lignes.size(); ++k) {
        const QList<QByteArray> champs = lignes[k].split('\t');
        uint32_t l = 0, col = 0;
        // A cell line holds row, column, kind and value. Row and column count from 0 and must lie
        // below the sizes given in the header.
        if (champs.size() != 4 || champs[2].size() != 1 || !LireNumero(champs[0], nombreLignes, l) ||
            !LireNumero(champs[1], nombreColonnes, col))
            return false;
        CelluleXls x;
        x.genre = champs[2][0];
        bool ok = false;
        switch (x.genre) {
        case 'I': x.entier = champs[3].toInt(&ok); break;
        case 'D': x.nombre = champs[3].toDouble(&ok); break;
        // An empty text is refused: an empty cell has to be absent, since ImporterExcel takes a
        // present cell for a filled one.
        case 'T': ok = Desechapper(champs[3], x.texte) && !x.texte.isEmpty(); break;
        default: return false;
        }
        if (!ok) return false;
        const quint64 cle = (quint64(l) << 8) | col;
        // A cell given twice makes the whole output invalid.
        if (lu.cellules.contains(cle)) return false;
        lu.cellules.insert(cle, x);
    }
    // The result is handed over only once the last line has passed, so a failure midway leaves `c`
    // empty.
    c = std::move(lu);
    return true;
}

ResultatImportXls ImporterExcel(const QString& dossier, const QString& nom)
{
    ResultatImportXls r;
    const qsizetype p = nom.indexOf(QStringLiteral(".xls"), 0, Qt::CaseInsensitive);
    // "Births.xlsx" is cut after the point at "Births." and becomes "Births.gam"; a name without
    // ".xls" loses its last extension instead. The global name changes here, before the workbook
    // is read, and keeps the new value if the import fails.
    NomFichierCourant = (p >= 0 ? nom.left(p + 1) : GestFichiers::OterExtension(nom) + u'.') + QStringLiteral("gam");
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Gam/Back"));
    r.chemin = S0A::CheminSauvegarde(NomFichierCourant);

    ClasseurXls classeur;
    switch (LireClasseur(dossier + nom, classeur)) {
    case LectureXls::Lue: break;
    case LectureXls::PasUnClasseur:
        r.erreur = Ressources::TexteParametres(4908, {QStringLiteral("|1"), nom});
        Messages::Afficher(r.erreur, dossier + nom);
        return r;
    case LectureXls::Illisible:
        r.erreur = Ressources::TexteParametres(7870, {QStringLiteral("|1"), nom});
        Messages::Afficher(r.erreur, dossier + nom);
        return r;
    }
    // `vide` tells a missing cell from a filled one, which the returned text alone would not show.
    auto texteCellule = [&](uint32_t ligne, int colonne, bool heure, bool& vide) -> QString {
        vide = true;
        const CelluleXls* v = classeur.cellule(ligne, colonne);
        if (!v) return QString();
        vide = false;
        switch (v->genre) {
        // In the time column 0.75 is read as 18 h; in other columns the number is written out, and
        // trimmed because Str puts a blank before a positive number.
        case 'I': return QString::number(v->entier);
        // A spreadsheet time is a fraction of a day.
        case 'D': return heure ? MiseEnForme::FormatHeure(false, 0, v->nombre * 24.0) : Vb::Str(v->nombre).trimmed();
        default: return v->texte;
        }
    };
    // Columns counted in row 1, up to 12.
    // Every column of the filled block counts, up to 12, an empty cell of the first row too: a
    // first row without a first name is a birth like the others.
    const int colonnes = std::min(classeur.colonnes, 12);
    // An empty sheet ends here too, having no columns.
    if (colonnes < 3) {
        DialogueAnnule = true;
        r.erreur = QStringLiteral("The .xls File has invalid format\r\nOne birth data on each line\r\nOnly 3 columns");
        Messages::Afficher(r.erreur);
        return r;
    }
    QStringList sortie;
    for (uint32_t ligne = 0; ligne < classeur.lignes; ++ligne) {
        EnregLigneCarte e;
        // Column 0 for the name means that no layout was chosen, so the first six columns are
        // taken in their usual order. This must come before the cells are read, as the time column
        // decides how a number is written.
        if (ColonnesImport[0] == 0) ColonnesImport = {1, 2, 3, 4, 5, 6};
        // The dummy first entry makes the list index equal the column number, which counts from 1.
        QStringList cellules{QString()};
        bool quelque = false;
        for (int k = 1; k <= colonnes; ++k) {
            bool vide = true;
            // Cells of columns 11 and 12 are passed on as empty, so a row filled only there is
            // skipped below.
            cellules << (k <= 10 ? texteCellule(ligne, k - 1, k == ColonnesImport[3], vide) : QString());
            quelque = quelque || !vide;
        }
        if (!quelque) continue;
        // Skipped rows still count, so the row number in an error matches the sheet.
        NumeroLigneImport = static_cast<int32_t>(ligne);
        AnalyserLigneImport(e, cellules, colonnes);
        sortie << SA::RecomposerLigneCarte(e);
    }
    // The file is written once, after the last row, and `nombre` is set only when that write
    // succeeded.
    if (!GestFichiers::EcrireFichierSur(r.chemin, GestFichiers::LignesEnOctets(sortie), &r.erreur)) {
        Messages::Afficher(r.erreur, r.chemin);
        return r;
    }
    r.nombre = static_cast<int32_t>(sortie.size());
    return r;
}

}  // namespace GAM
