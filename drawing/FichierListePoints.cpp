/*
 * Reads the fixed-size records of a list file, each call opening the file afresh, sizing it in
 * whole records and passing the bytes to Decoder, so no state is kept between calls.
 */
#include "drawing/FichierListePoints.h"


#include <QFile>

#include <algorithm>
#include <climits>

namespace FichierListePoints {

QString NomLisible(const PointListe& p)
{
    QString n = p.Nom;
    // The cut at the NUL comes before the blanks are chopped, so blanks padding the name ahead of
    // the NUL go too.
    const qsizetype nul = n.indexOf(QChar(u'\0'));
    if (nul >= 0) n.truncate(nul);
    while (!n.isEmpty() && n.back() == u' ') n.chop(1);
    return n;
}

int32_t NombreRecords(const QString& chemin)
{
    const QFile f(chemin);
    if (!f.exists()) return 0;
    const qint64 n = f.size() / kTailleRecord;
    return n > INT32_MAX ? INT32_MAX : int32_t(n);
}

std::optional<PointListe> LireRecord(const QString& chemin, int32_t n)
{
    QFile f(chemin);
    if (n < 1 || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Record 3 starts at byte 128, since n counts from 1.
    if (qint64(n) > f.size() / kTailleRecord || !f.seek(qint64(n - 1) * kTailleRecord)) return std::nullopt;
    const QByteArray b = f.read(kTailleRecord);
    if (b.size() != kTailleRecord) return std::nullopt;
    return Decoder(b);
}

std::vector<PointListe> LireRecords(const QString& chemin)
{
    std::vector<PointListe> r;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return r;
    const qint64 n = f.size() / kTailleRecord;
    // The cap bounds the first allocation only; a longer list still grows.
    r.reserve(size_t(std::min<qint64>(n, 100000)));
    for (qint64 i = 0; i < n; ++i) {
        const QByteArray b = f.read(kTailleRecord);
        if (b.size() != kTailleRecord) break;
        r.push_back(Decoder(b));
    }
    return r;
}

}  // namespace FichierListePoints
