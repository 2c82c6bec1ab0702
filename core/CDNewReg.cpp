/*
 * Scrambles and unscrambles text by a substitution that shifts with the position of each
 * character, and recognises by its prefix how an atlas line was encoded. The scrambler turns the
 * substitution alphabet by a random amount and hides that amount as one character inside the
 * result, where the unscrambler finds it from the length alone. The two directions must therefore
 * stay exact mirrors of each other.
 */
#include "core/CDNewReg.h"

#include "core/Blowfish.h"
#include "core/CleChiffre.h"
#include "core/Cp1252.h"

#include <QRandomGenerator>

namespace CDNewReg {
namespace {

constexpr int L = CleChiffre::kLongueurAlphabet;
constexpr QChar kPrefixeBrouille(u'\u00DB');

QString Alphabet(const char16_t* a) { return QString::fromUtf16(a, L); }

// The substitution alphabet turned by k: its characters from position k (from 1) to the end,
// then its first k - 1; unchanged when k is above the alphabet's length.
QString Tourner(const QString& a1, int k)
{
    if (k < 1 || k > L) return a1;
    return a1.mid(k - 1) + a1.left(k - 1);
}

// A character without a Windows-1252 byte counts as "?", so the result is a valid code in every
// case.
int CodeAnsi(QChar c)
{
    const int o = Cp1252::OctetDe(c.unicode());
    return o < 0 ? '?' : o;
}

const QString& AlphabetClair()
{
    static const QString a0 = Alphabet(CleChiffre::kAlphabetClair);
    return a0;
}

QString Debrouiller(QString t)
{
    const QString& a0 = AlphabetClair();
    QString a1 = Alphabet(CleChiffre::kAlphabetSubstitution);
    const QString blancs = QString::fromUtf16(CleChiffre::kSubstitutsBlanc, CleChiffre::kNombreSubstitutsBlanc);
    qsizetype m = t.size();
    if (m >= 2) {
        m -= 1;
        // The length without the key character equals the original length, which gives the same s
        // as in Brouiller. An original of 5 characters gives s = 2: the key was inserted at index
        // 1 and is read from there.
        const qsizetype s = std::max<qsizetype>(m / 2, 1);
        const int k = CodeAnsi(t[s - 1]);
        if (k == 0) return QString();
        t.remove(s - 1, 1);
        a1 = Tourner(a1, k);
    }
    QString sortie;
    sortie.reserve(m);
    for (qsizetype j = 0; j < m; ++j) {
        // Takes back the shift that Brouiller added, position + 1 within the alphabet's length. At
        // j = 0, p = 1 gives d = 0, which wraps to L.
        const int c = -int(j % L) - 1;
        const QChar car = t[j];
        // Tested before the alphabet, since a blank is encoded by its own substitutes without any
        // shift.
        if (blancs.contains(car)) {
            sortie += u' ';
            continue;
        }
        const qsizetype p = a1.indexOf(car) + 1;
        if (p == 0) {
            sortie += car;
            continue;
        }
        int d = c + int(p);
        if (d <= 0) d += L;
        sortie += a0[d - 1];
    }
    // The markers were put in before the substitution, so they reappear only once it has been
    // undone.
    sortie.replace(QChar(CleChiffre::kMarqueurReserve), QChar(CleChiffre::kCaractereReserve));
    sortie.replace(QString::fromUtf16(CleChiffre::kMarqueurSautLigne, 2), QStringLiteral("\r\n"));
    return sortie;
}

QString Brouiller(QString t)
{
    const QString& a0 = AlphabetClair();
    QString a1 = Alphabet(CleChiffre::kAlphabetSubstitution);
    const qsizetype m = t.size();
    int k = 0;
    qsizetype s = 0;
    if (m >= 2) {
        // Both replacements keep the length, so m, taken before them, remains right.
        t.replace(QStringLiteral("\r\n"), QString::fromUtf16(CleChiffre::kMarqueurSautLigne, 2));
        t.replace(QChar(CleChiffre::kCaractereReserve), QChar(CleChiffre::kMarqueurReserve));
        // bounded() excludes its upper limit: k runs from 32 to L - 1, within what Tourner
        // accepts.
        k = int(QRandomGenerator::global()->bounded(32, L));
        a1 = Tourner(a1, k);
        s = std::max<qsizetype>(m / 2, 1);
    }
    QString sortie;
    sortie.reserve(m + 1);
    for (qsizetype j = 0; j < m; ++j) {
        const int c = int(j % L) + 1;
        const QChar car = t[j];
        if (car == u' ') {
            sortie += QChar(CleChiffre::kSubstitutsBlanc[j % CleChiffre::kNombreSubstitutsBlanc]);
            continue;
        }
        const qsizetype p = a0.indexOf(car) + 1;
        // A character outside the alphabet passes unchanged but still counts as a position, in
        // both directions.
        if (p == 0) {
            sortie += car;
            continue;
        }
        int d = c + int(p);
        if (d > L) d -= L;
        sortie += a1[d - 1];
    }
    // Inserted last, so the key character does not move the positions used for the shifts;
    // Debrouiller removes it first for the same reason.
    if (m >= 2) sortie.insert(s - 1, Cp1252::CaractereDe(uint8_t(k)));
    return sortie;
}

}  // namespace

QString BrouillerTexte(bool brouiller, const QString& texte)
{
    if (texte.isEmpty()) return QString();
    return brouiller ? Brouiller(texte) : Debrouiller(texte);
}

// "ZZ" announces hexadecimal ciphertext, which needs the program's key to be set; the
// one-character prefix announces scrambled text. A line with neither is returned as it is.
QString DechiffrerLigneAtlas(const QString& ligne)
{
    if (ligne.startsWith(QStringLiteral("ZZ"))) return Blowfish::ChiffrerTexteHex(false, ligne.mid(2));
    if (ligne.startsWith(kPrefixeBrouille)) return BrouillerTexte(false, ligne.mid(1));
    return ligne;
}

QString ChiffreHex(int16_t valeur)
{
    if (valeur < 0 || valeur > 15) return QString();
    return QString(QChar(u"0123456789ABCDEF"[valeur]));
}

QString OctetEnHex(int32_t valeur)
{
    if (valeur < 0 || valeur > 255) return QString();
    // 183 gives 11 for the high digit and 183 - 176 = 7 for the low one, hence "B7".
    const int16_t haut = int16_t(valeur / 16);
    return ChiffreHex(haut) + ChiffreHex(int16_t(valeur - 16 * haut));
}

}  // namespace CDNewReg
