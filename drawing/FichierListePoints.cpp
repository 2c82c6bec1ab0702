#include "drawing/FichierListePoints.h"

#include "core/Dossiers.h"
#include "core/Enregistrement.h"

#include <QFile>

#include <algorithm>
#include <climits>

namespace FichierListePoints {

PointListe Decoder(const QByteArray& octets)
{
    QByteArray b = octets.left(kTailleRecord);
    if (b.size() < kTailleRecord) b.append(QByteArray(kTailleRecord - b.size(), '\0'));
    const Enregistrement e(b);
    PointListe p;
    p.Nom = e.lireTexte(0, 30);
    p.Symbole = e.lireInt16(30);
    for (int i = 0; i < 4; ++i) p.Codes[size_t(i)] = e.lireOctet(32 + i);
    p.TypePoint = e.lireInt16(36);
    p.Couleur = e.lireInt32(38);
    p.Valeur1 = e.lireSingle(42);
    p.Valeur2 = e.lireSingle(46);
    p.Valeur3 = e.lireSingle(50);
    p.Valeur4 = e.lireSingle(54);
    p.Slot = e.lireInt16(58);
    p.CommandeNiveauA = e.lireInt16(60);
    p.CommandeNiveauB = e.lireInt16(62);
    return p;
}

QByteArray Encoder(const PointListe& p)
{
    Enregistrement e(kTailleRecord);
    e.ecrireTexte(0, 30, p.Nom);
    e.ecrireInt16(30, p.Symbole);
    for (int i = 0; i < 4; ++i) e.ecrireOctet(32 + i, p.Codes[size_t(i)]);
    e.ecrireInt16(36, p.TypePoint);
    e.ecrireInt32(38, p.Couleur);
    e.ecrireSingle(42, p.Valeur1);
    e.ecrireSingle(46, p.Valeur2);
    e.ecrireSingle(50, p.Valeur3);
    e.ecrireSingle(54, p.Valeur4);
    e.ecrireInt16(58, p.Slot);
    e.ecrireInt16(60, p.CommandeNiveauA);
    e.ecrireInt16(62, p.CommandeNiveauB);
    return e.octets();
}

QString NomLisible(const PointListe& p)
{
    QString n = p.Nom;
    const qsizetype nul = n.indexOf(QChar(u'\0'));
    if (nul >= 0) n.truncate(nul);
    while (!n.isEmpty() && n.back() == u' ') n.chop(1);
    return n;
}

QString NomFichierListe(bool trace, int16_t genre, int16_t fenetre, bool agrandi)
{
    QString nom;
    if (trace) nom = QStringLiteral("QorTrace");
    else if (genre == 1) nom = QStringLiteral("ListeCarte") + QString::number(fenetre < 0 ? 0 : fenetre).rightJustified(2, u'0');
    else if (genre == 2) nom = agrandi ? QStringLiteral("SeptZ") : QStringLiteral("Sept");
    else nom = QStringLiteral("QorListe");
    return DossierTemp + nom + QStringLiteral(".tmp");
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
    r.reserve(size_t(std::min<qint64>(n, 100000)));
    for (qint64 i = 0; i < n; ++i) {
        const QByteArray b = f.read(kTailleRecord);
        if (b.size() != kTailleRecord) break;
        r.push_back(Decoder(b));
    }
    return r;
}

}  // namespace FichierListePoints
