/*
 * Turns the picture counts of each axis into dots, dots into scores and scores into the sums of
 * the pair grid, and separately reads the texts that go with the figure. Numbers pass from
 * PastilleMandala through ScoresMandala to CalculerSommesMandala, which splits each pair with
 * ScorePaireMandala. Texts pass from ChargerConfigMandala, which finds and decodes the file, to
 * LireConfigMandala, which walks its lines. The two paths share no state.
 */
#include "techniques/MandalaUranien.h"

#include "core/MiseEnForme.h"
#include "techniques/Uranien.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace Uranian {

Pastille PastilleMandala(const CompteursAxe& compteurs, int16_t point)
{
    if (point < 0 || point > 46) return Pastille::Aucune;
    const int16_t seuil = ClasseCompteur(SommeCompteursAxe(compteurs, true));
    const int16_t c = compteurs[size_t(point)];
    // Zero is tested before the threshold: with a class of 0, a count of 0 would pass c >= seuil
    // and show as filled. With a class of 3, counts of 1 and 2 give no dot and 3 gives a filled
    // one.
    if (c == 0) return Pastille::Creuse;
    return c >= seuil ? Pastille::Pleine : Pastille::Aucune;
}

std::array<int16_t, 47> ScoresMandala(const std::vector<CompteursAxe>& compteurs)
{
    std::array<int16_t, 47> s{};
    for (const CompteursAxe& axe : compteurs)
        for (int16_t p = 0; p <= 46; ++p) {
            const Pastille d = PastilleMandala(axe, p);
            if (d == Pastille::Pleine) ++s[size_t(p)];
            else if (d == Pastille::Creuse) --s[size_t(p)];
        }
    return s;
}

int16_t ScorePaireMandala(const std::array<int16_t, 47>& scores, bool positif, int16_t p, int16_t q)
{
    auto partie = [&](int16_t x) -> int {
        // A point outside 0 to 46 counts as 0 instead of indexing past the array. Scores of 2 and
        // -1 give 2 for the positive part and -1 for the negative, not a net 1.
        const int v = x >= 0 && x <= 46 ? scores[size_t(x)] : 0;
        return positif ? std::max(v, 0) : std::min(v, 0);
    };
    return int16_t(partie(p) + partie(q));
}

SommesMandala CalculerSommesMandala(const std::array<int16_t, 47>& scores)
{
    SommesMandala r;
    for (size_t l = 0; l < 3; ++l)
        for (size_t c = 0; c < 3; ++c) {
            const auto& paire = kGrilleMandala[l][c];
            const int16_t plus = ScorePaireMandala(scores, true, paire[0], paire[1]);
            const int16_t moins = ScorePaireMandala(scores, false, paire[0], paire[1]);
            // Each pair goes once into its column and once into its row, so for either sign the
            // three column sums and the three row sums add up to the same total.
            r.colonnesPositives[c] = int16_t(r.colonnesPositives[c] + plus);
            r.colonnesNegatives[c] = int16_t(r.colonnesNegatives[c] + moins);
            r.lignesPositives[l] = int16_t(r.lignesPositives[l] + plus);
            r.lignesNegatives[l] = int16_t(r.lignesNegatives[l] + moins);
        }
    return r;
}

QString TexteSommeMandala(int16_t somme)
{
    if (somme == 0) return QStringLiteral("\\");
    return MiseEnForme::FormatEntierSigne(somme, QStringLiteral("#"));
}

ConfigMandala LireConfigMandala(const QString& texte)
{
    ConfigMandala c;
    c.trouve = true;
    QStringList lignes = texte.split(u'\n');
    for (QString& l : lignes)
        if (l.endsWith(u'\r')) l.chop(1);
    // A final line break ends the last line; it opens no empty line.
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();

    static const QStringList kCellules{QStringLiteral("_UP1"), QStringLiteral("_UP2"), QStringLiteral("_UP3"),
                                       QStringLiteral("_MI1"), QStringLiteral("_MI2"), QStringLiteral("_MI3"),
                                       QStringLiteral("_DW1"), QStringLiteral("_DW2"), QStringLiteral("_DW3")};
    static const QStringList kLignes{QStringLiteral("_UP0"), QStringLiteral("_MI0"), QStringLiteral("_DW0")};
    static const QStringList kColonnes{QStringLiteral("_COL1"), QStringLiteral("_COL2"), QStringLiteral("_COL3")};

    QString cle;
    // Text joins the last block only while key and height are unchanged; a key that comes back
    // after another opens a second block. The reference returned points into c.blocs and holds
    // only until the next push_back.
    auto bloc = [&](bool milieu) -> BlocMandala& {
        if (c.blocs.empty() || c.blocs.back().cle != cle || c.blocs.back().milieu != milieu)
            c.blocs.push_back({cle, milieu, {}});
        return c.blocs.back();
    };
    bool milieu = false;
    qsizetype i = 2;
    while (i < lignes.size()) {
        const QString l = lignes[i];
        if (l == QLatin1String("_MESSAGE")) {
            // The tip: up to the first line that starts with "_", which is then read as any line.
            qsizetype j = i + 1;
            QString astuce;
            while (j < lignes.size() && !lignes[j].startsWith(u'_')) {
                // That last line is not added to the tip; the main loop reads it again as an
                // ordinary line.
                if (j + 1 == lignes.size()) break;   // the file ends inside the message
                astuce += lignes[j] + QStringLiteral("\r\n");
                ++j;
            }
            c.astuce = astuce;
            i = j;
            continue;
        }
        if (const qsizetype k = kColonnes.indexOf(l); k >= 0) {
            if (i + 1 < lignes.size()) c.titresColonnes[size_t(k)] = lignes[i + 1];
            i += 2;
            continue;
        }
        if (const qsizetype k = kLignes.indexOf(l); k >= 0) {
            QStringList& titre = c.titresLignes[size_t(k)];
            titre.clear();
            ++i;
            while (i < lignes.size()) {
                titre << lignes[i];
                ++i;
                // A trailing semicolon, which stays in the text, announces one more title line:
                // "A;" then "B" gives two entries.
                if (!titre.last().endsWith(u';')) break;
            }
            continue;
        }
        if (kCellules.contains(l)) {
            cle = l;
            milieu = false;
            // Opens the block at once, so a key with no text under it still leaves an empty block.
            bloc(false);
            ++i;
            continue;
        }
        if (l == QLatin1String("#")) {
            milieu = true;
            bloc(true);
            ++i;
            continue;
        }
        // Titles and the tip leave cle and milieu alone, so text after them carries on under the
        // current key.
        bloc(milieu).lignes << l;
        ++i;
    }
    return c;
}

ConfigMandala ChargerConfigMandala(const QString& dossier, const QString& codeLangue)
{
    const QString nom = QStringLiteral("UranianMandala") + codeLangue + QStringLiteral(".Txt");
    // The folder's own case of the name, looked up without regard to case.
    QString chemin = QDir(dossier).filePath(nom);
    if (!QFile::exists(chemin))
        for (const QString& f : QDir(dossier).entryList(QDir::Files))
            if (f.compare(nom, Qt::CaseInsensitive) == 0) chemin = QDir(dossier).filePath(f);
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray octets = f.read(1 << 20);   // a configuration file is a page of text
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texte = utf8(octets);
    // The error flag means something only after the conversion above has run. Latin-1 has a
    // character for every byte, so this second reading, made afresh from the raw bytes, cannot
    // fail.
    if (utf8.hasError()) texte = QString::fromLatin1(octets);
    return LireConfigMandala(texte);
}

}  // namespace Uranian
