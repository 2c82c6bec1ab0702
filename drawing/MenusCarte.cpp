/*
 * Turns tab-separated menu tables into rows and applies those rows to a popup menu model. The two
 * shipped tables are parsed on first use and then kept for the life of the program. The caller
 * supplies the test that decides whether a row's entry shows, so no condition is interpreted here.
 * Captions come from a numbered text, framed by the row's own prefix and suffix.
 */
#include "drawing/MenusCarte.h"

#include "core/Ressources.h"

#include <QFile>

namespace Visual {

namespace {

std::vector<LigneMenuCarte> LireRessource(const QString& nom)
{
    QFile f(nom);
    // An unreadable resource gives an empty table, which the static of the calling function then
    // keeps.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return LireTableMenu(f.readAll());
}

}  // namespace

std::vector<LigneMenuCarte> LireTableMenu(const QByteArray& contenu, QStringList* erreurs)
{
    std::vector<LigneMenuCarte> lignes;
    const QList<QByteArray> brutes = contenu.split('\n');
    for (qsizetype n = 0; n < brutes.size(); ++n) {
        QString ligne = QString::fromUtf8(brutes[n]);
        // The split is on the line feed alone, so a CRLF file would leave a carriage return in its
        // last column.
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        if (ligne.trimmed().isEmpty() || ligne.startsWith(u'#')) continue;
        const QStringList c = ligne.split(u'\t');
        auto rejeter = [&](const QString& raison) {
            // The reported number counts from 1 and includes comment and blank lines, so it
            // matches a text editor.
            if (erreurs) erreurs->append(QStringLiteral("%1: %2").arg(n + 1).arg(raison));
        };
        if (c.size() < 3) {
            rejeter(QStringLiteral("fewer than three columns"));
            continue;
        }
        // The first and third columns must be numbers; ok3 and ok4 start true because their
        // columns may be absent.
        bool ok1 = false, ok2 = false, ok3 = true, ok4 = true;
        LigneMenuCarte l;
        const int entree = c[0].toInt(&ok1);
        l.condition = c[1].trimmed();
        l.parametre = int16_t(c[2].toInt(&ok2));
        if (c.size() > 3) l.texte = c[3].toInt(&ok3);
        if (c.size() > 4) l.partie1 = c[4].toInt(&ok4) != 0;
        if (c.size() > 5) l.prefixe = c[5];
        if (c.size() > 6) l.suffixe = c[6];
        if (!ok1 || !ok2 || !ok3 || !ok4 || entree < 0 || entree > 99 || l.condition.isEmpty()) {
            rejeter(QStringLiteral("not a menu row"));
            continue;
        }
        l.entree = int16_t(entree);
        lignes.push_back(l);
    }
    return lignes;
}

const std::vector<LigneMenuCarte>& TableMenuFond()
{
    static const std::vector<LigneMenuCarte> t = LireRessource(QStringLiteral(":/dessin/MenuFond.tsv"));
    return t;
}

const std::vector<LigneMenuCarte>& TableMenuPoint()
{
    static const std::vector<LigneMenuCarte> t = LireRessource(QStringLiteral(":/dessin/MenuPoint.tsv"));
    return t;
}

QString LegendeLigne(const LigneMenuCarte& ligne)
{
    // Without a text number, the prefix "-" still gives the caption "-"; another prefix gives an
    // empty string, and the loaded caption stays.
    if (ligne.texte == 0) return ligne.prefixe == QStringLiteral("-") ? QStringLiteral("-") : QString();
    QString t = Ressources::Texte(ligne.texte);
    if (ligne.partie1) t = t.section(u'|', 0, 0);
    return ligne.prefixe + t + ligne.suffixe;
}

int AppliquerTableMenu(MenuContextuelModele& menu, const std::vector<LigneMenuCarte>& lignes,
                       const std::function<bool(const LigneMenuCarte&)>& montrer, bool recaptionner)
{
    int n = 0;
    for (const LigneMenuCarte& l : lignes) {
        // The list grows before the reference is taken, since a resize may move its entries.
        if (menu.Entrees.size() <= size_t(l.entree)) menu.Entrees.resize(size_t(l.entree) + 1);
        EntreeMenuContextuel& e = menu.Entrees[size_t(l.entree)];
        // If two rows name the same entry, the later one decides its visibility, yet both can
        // count in the result.
        e.Visible = montrer(l);
        if (recaptionner) {
            const QString legende = LegendeLigne(l);
            if (!legende.isEmpty()) e.Caption = legende;
        }
        if (e.Visible) ++n;
    }
    return n;
}

}  // namespace Visual
