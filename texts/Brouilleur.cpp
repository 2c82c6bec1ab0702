#include "texts/Brouilleur.h"

#include <QRandomGenerator>

#include <algorithm>

namespace NumCry {

namespace {

// Letters, digits, the ASCII punctuation but "_", then the accented letters and the guillemets of
// the four text languages: 26 + 26 + 10 + 31 + 30 = 123.
const QString kClair = QStringLiteral(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
    "!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~"
    "\u00E0\u00E2\u00E4\u00E7\u00E9\u00E8\u00EA\u00EB\u00EE\u00EF\u00F4\u00F6\u00F9\u00FB\u00FC"
    "\u0153\u00F1\u00E1\u00ED\u00F3\u00FA\u00EC\u00F2\u00C9\u00C8\u00C0\u00C7\u00D1\u00AB\u00BB");

// The scrambled alphabet: kClair reordered by a fixed shuffle. Written out once as data would be
// 123 characters of noise; the shuffle with its fixed constants is the same table, reviewable.
QString FaireBrouille()
{
    QString a = kClair;
    uint32_t etat = 0x5EED1957u;
    for (qsizetype i = a.size() - 1; i > 0; --i) {
        etat = etat * 1664525u + 1013904223u;
        const qsizetype j = static_cast<qsizetype>((etat >> 8) % static_cast<uint32_t>(i + 1));
        std::swap(a[i], a[j]);
    }
    return a;
}

const QString kSubstituts = QStringLiteral("\u00A6\u00A8\u00AF\u00B4\u00B8");
const QString kMarqueur = QStringLiteral("\u00B9\u00B9");

// Alphabet 1 rotated so that it starts at its character number r (1-based).
QString Tourner(int r)
{
    const QString& b = AlphabetBrouille();
    const int debut = (r - 1) % kLongueurAlphabet;
    return b.mid(debut) + b.left(debut);
}

}  // namespace

const QString& AlphabetClair() { return kClair; }

const QString& AlphabetBrouille()
{
    static const QString b = FaireBrouille();
    return b;
}

const QString& SubstitutsBlanc() { return kSubstituts; }
const QString& MarqueurSautLigne() { return kMarqueur; }

QString BrouillerTexte(bool brouiller, QString& texte, const std::function<double()>& tirage)
{
    if (texte.isEmpty())
        return QString();
    const QString& a0 = AlphabetClair();
    const int L = kLongueurAlphabet;
    qsizetype n = texte.size();
    if (brouiller) {
        int r = 0;
        QString a1 = AlphabetBrouille();
        if (n >= 2) {
            // A generator stuck on "_" would never give another code: after a few draws take the next one.
            for (int essai = 0; essai < 16; ++essai) {
                const double x = tirage ? tirage() : QRandomGenerator::global()->generateDouble();
                r = static_cast<int>(91.0 * std::clamp(x, 0.0, 0.999999)) + 32;
                if (r != 95)
                    break;
            }
            if (r == 95)
                r = 96;
            texte.replace(QStringLiteral("\r\n"), kMarqueur);
            n = texte.size();
            a1 = Tourner(r);
        }
        QString res;
        res.reserve(n + 1);
        int substitut = 0;
        int decalage = 0;
        for (qsizetype j = 0; j < n; ++j) {
            substitut = substitut % kNombreSubstituts + 1;
            decalage = decalage % L + 1;
            const QChar c = texte[j];
            if (c == u' ') {
                res += kSubstituts[substitut - 1];
                continue;
            }
            const qsizetype q = a0.indexOf(c);
            if (q < 0) {
                res += c;
                continue;
            }
            const int p = static_cast<int>((q + 1 + decalage - 1) % L);   // 0-based of (q + shift) mod L
            res += a1[p];
        }
        if (n >= 2) {
            const qsizetype s = std::max<qsizetype>(n / 2, 1);
            res.insert(s - 1, QChar(r));
        } else {
            res.replace(kMarqueur, QStringLiteral("\r\n"));
        }
        return res;
    }

    QString a1 = AlphabetBrouille();
    if (n >= 2) {
        n -= 1;
        const qsizetype s = std::max<qsizetype>(n / 2, 1);
        const int r = texte[s - 1].unicode();
        texte.remove(s - 1, 1);
        // A damaged line may carry any character there: only 32..122 is a rotation code.
        a1 = Tourner(std::clamp(r, 1, L));
    }
    QString res;
    res.reserve(n);
    int decalage = 0;
    for (qsizetype j = 0; j < n && j < texte.size(); ++j) {
        decalage = decalage % L + 1;
        const QChar c = texte[j];
        if (kSubstituts.contains(c)) {
            res += u' ';
            continue;
        }
        const qsizetype q = a1.indexOf(c);
        if (q < 0) {
            res += c;
            continue;
        }
        int p = static_cast<int>(q + 1) - decalage;   // 1-based position in alphabet 0
        if (p <= 0)
            p += L;
        res += a0[p - 1];
    }
    res.replace(kMarqueur, QStringLiteral("\r\n"));
    return res;
}

}  // namespace NumCry
