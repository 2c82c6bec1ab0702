/*
 * Checks a signed list of file hashes and reads it into a map from file name to raw SHA-256.
 * VerifierManifeste tests the signature over the exact bytes of the text first, then hands the
 * same bytes to LireEmpreintes, which wants the line read by LireVersion at the top.
 * EmpreinteFichier hashes a file into the same 32-byte form, so its result compares directly with
 * a map value. The key in use is state shared by the whole process.
 */
#include "atlas/ManifesteSigne.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>

#include <openssl/evp.h>

#include <memory>

namespace ManifesteSigne {

namespace {

// The public half of the key the release process signs the summer-time data with.
constexpr unsigned char kCleRelease[32] = {
    0xab, 0x29, 0xd2, 0x89, 0x6a, 0xf3, 0xb2, 0x70, 0x41, 0x3a, 0x6f, 0x4f, 0x3d, 0xec, 0xf0, 0xc8,
    0xba, 0xc3, 0x49, 0x04, 0xf0, 0xed, 0x0a, 0xf1, 0x88, 0xa3, 0x6f, 0xda, 0x1e, 0x15, 0xcb, 0x4e};

// Made empty at the first call and kept for the run; empty means that no replacement key is set.
QByteArray& CleEssai()
{
    static QByteArray cle;
    return cle;
}

}  // namespace

QByteArray ClePublique()
{
    if (!CleEssai().isEmpty()) return CleEssai();
    return QByteArray(reinterpret_cast<const char*>(kCleRelease), sizeof kCleRelease);
}

void DefinirClePublique(const QByteArray& cle) { CleEssai() = cle; }

bool SignatureValide(const QByteArray& donnees, const QByteArray& signature, const QByteArray& cle)
{
    if (cle.size() != 32 || signature.size() != 64) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(cle.constData()),
                                    size_t(cle.size())),
        &EVP_PKEY_free);
    if (!pkey) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 hashes the message itself, so the digest argument must stay null, and the data goes
    // to EVP_DigestVerify in a single call.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char*>(donnees.constData()),
                            size_t(donnees.size())) == 1;
}

bool LireVersion(const QByteArray& texte, qint64& version, QDate& date)
{
    QByteArray ligne = texte.left(texte.indexOf('\n'));
    if (ligne.endsWith('\r')) ligne.chop(1);
    const QList<QByteArray> mots = ligne.split(' ');
    // At most 18 digits are taken because any such number fits in a qint64, whose largest value
    // has 19.
    if (mots.size() != 4 || mots[0] != "#" || mots[1] != "version" || mots[2].isEmpty() || mots[2].size() > 18)
        return false;
    for (char c : mots[2])
        if (c < '0' || c > '9') return false;
    const QDate d = QDate::fromString(QString::fromLatin1(mots[3]), Qt::ISODate);
    if (!d.isValid() || mots[3].size() != 10) return false;
    // Both outputs are written after the last check, so a refused line leaves the caller's values
    // as they were.
    version = mots[2].toLongLong();
    date = d;
    return true;
}

QMap<QString, QByteArray> LireEmpreintes(const QByteArray& texte, QString* erreur)
{
    QMap<QString, QByteArray> empreintes;
    qint64 version = 0;
    QDate date;
    if (!LireVersion(texte, version, date)) {
        if (erreur) *erreur = QStringLiteral("line 1: \"# version <number> <YYYY-MM-DD>\" expected");
        return {};
    }
    const QList<QByteArray> lignes = texte.split('\n');
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        QByteArray ligne = lignes[i];
        if (ligne.endsWith('\r')) ligne.chop(1);
        if (ligne.isEmpty()) continue;
        // Returning a new empty map drops the entries read so far: one bad line refuses the whole
        // list.
        auto faute = [&](const char* pourquoi) {
            if (erreur) *erreur = QStringLiteral("line %1: %2").arg(i + 1).arg(QLatin1String(pourquoi));
            return QMap<QString, QByteArray>{};
        };
        // "<64 hex digits>  <name>", or "<hex> *<name>" (binary mode of sha256sum).
        if (ligne.size() < 67 || ligne[64] != ' ' || (ligne[65] != ' ' && ligne[65] != '*'))
            return faute("a SHA-256 in hexadecimal, two blanks and a name expected");
        const QByteArray hex = ligne.left(64);
        // QByteArray::fromHex skips characters that are not hexadecimal, so without this test a
        // damaged hash would come out shorter instead of being refused.
        for (char c : hex)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
                return faute("the SHA-256 is not hexadecimal");
        const QString nom = QString::fromUtf8(ligne.mid(66));
        if (nom.contains(u'/') || nom.contains(u'\\') || nom == u"." || nom == u".." || nom.trimmed() != nom ||
            nom.contains(QChar(0)))
            return faute("the name is not a plain file name");
        if (empreintes.contains(nom)) return faute("the name is listed twice");
        empreintes.insert(nom, QByteArray::fromHex(hex));
    }
    // An empty map is how failure is told to the caller, so a list with no entries has to be an
    // error too.
    if (empreintes.isEmpty()) {
        if (erreur) *erreur = QStringLiteral("the list names no file");
        return {};
    }
    if (erreur) erreur->clear();
    return empreintes;
}

QMap<QString, QByteArray> VerifierManifeste(const QByteArray& texte, const QByteArray& signature, QString* erreur)
{
    if (!SignatureValide(texte, signature, ClePublique())) {
        if (erreur) *erreur = QStringLiteral("the signature of the list does not hold");
        return {};
    }
    return LireEmpreintes(texte, erreur);
}

// An empty file still gives a 32-byte hash, so an empty result can only mean a failed read.
QByteArray EmpreinteFichier(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return {};
    return h.result();
}

}  // namespace ManifesteSigne
