/*
 * Turns the shipped tables into command lists and answers questions about single commands. The
 * table text is parsed into groups, flattened to numbers, joined as three-digit entries and then
 * given colour digits; the default lists are built along this path on first use and kept for the
 * life of the process. The text forms are positional, so the functions that write and read them
 * must agree on entry widths. The menu group and exclusion functions use fixed tables in the code
 * instead.
 */
#include "panels/Listes.h"

#include <QFile>
#include <QRegularExpression>

namespace Metro {

// Joins the groups in table order and drops their boundaries. An unknown list name gives an empty
// result.
std::vector<int16_t> ListesPanneaux::Commandes(const QString& liste) const
{
    std::vector<int16_t> r;
    const auto it = groupes.find(liste);
    if (it == groupes.end()) return r;
    for (const auto& g : it->second) r.insert(r.end(), g.begin(), g.end());
    return r;
}

// The first line that is neither blank nor a comment is taken as the header whatever it holds.
// Groups keep the order of their lines, as the second field is not read.
ListesPanneaux LireListes(const QString& texte, QStringList* erreurs)
{
    ListesPanneaux l;
    bool entete = true;
    const QStringList lignes = texte.split(u'\n');
    for (int i = 0; i < lignes.size(); ++i) {
        const QString ligne = lignes[i].trimmed();
        if (ligne.isEmpty() || ligne.startsWith(u'#')) continue;
        if (entete) {
            entete = false;
            continue;
        }
        const QStringList champs = ligne.split(u'\t');
        auto erreur = [&](const QString& raison) {
            // The number counts blank, comment and header lines too, so it matches the line in the
            // text.
            if (erreurs) *erreurs << QStringLiteral("line %1: %2").arg(i + 1).arg(raison);
        };
        if (champs.size() != 3) {
            erreur(QStringLiteral("three fields expected"));
            continue;
        }
        std::vector<int16_t> groupe;
        bool bon = true;
        for (const QString& n : champs[2].split(u' ', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int v = n.toInt(&ok);
            // Every entry is written with exactly three digits in the list texts.
            if (!ok || v < 1 || v > 999) bon = false;
            else groupe.push_back(static_cast<int16_t>(v));
        }
        if (!bon || groupe.empty()) {
            erreur(QStringLiteral("commands 1 to 999 expected"));
            continue;
        }
        l.groupes[champs[0]].push_back(std::move(groupe));
    }
    return l;
}

const ListesPanneaux& ListesLivrees()
{
    static const ListesPanneaux l = [] {
        QFile f(QStringLiteral(":/panneaux/ListesPanneaux.tsv"));
        f.open(QIODevice::ReadOnly);
        return LireListes(QString::fromUtf8(f.readAll()));
    }();
    return l;
}

QString JoindreCommandes(const std::vector<int16_t>& commandes)
{
    QString s;
    // Pads to three digits, 39 becoming "039,", so that each entry takes the four characters
    // AjouterCouleursListe steps by.
    for (int16_t c : commandes) s += QStringLiteral("%1,").arg(c, 3, 10, QLatin1Char('0'));
    return s;
}

// "039,102," becomes "039,0;102,1;". The digit returns to 0 after 8, so the tenth entry has 0
// again. A trailing piece shorter than four characters is dropped.
QString AjouterCouleursListe(const QString& jointe)
{
    QString s;
    const qsizetype n = jointe.size() / 4;
    int chiffre = 0;
    for (qsizetype k = 0; k < n; ++k) {
        s += jointe.mid(4 * k, 4) + QString::number(chiffre) + u';';
        if (++chiffre > 8) chiffre = 0;
    }
    return s;
}

std::vector<int16_t> LireListeCouleurs(QString liste)
{
    std::vector<int16_t> r;
    for (qsizetype p = liste.indexOf(u','); p >= 0; p = liste.indexOf(u',')) {
        r.push_back(static_cast<int16_t>(liste.left(p).toInt()));
        // Skips the comma, one colour digit and the semicolon: "575,0;440,1;" yields 575 and
        // leaves "440,1;". A colour of two digits would leave its semicolon in front of the next
        // number, which would then read as 0.
        liste = liste.mid(p + 3);
    }
    return r;
}

QString GetPanneauxDefaut()
{
    static const QString s =
        AjouterCouleursListe(JoindreCommandes(ListesLivrees().Commandes(QStringLiteral("barres"))));
    return s;
}

QString GetCommandesDirectesBarre()
{
    static const QString s = JoindreCommandes(ListesLivrees().Commandes(QStringLiteral("directes")));
    return s;
}

QString GetEcranFonctionsDefaut()
{
    static const QString s = AjouterCouleursListe(JoindreCommandes(ListesLivrees().Commandes(QStringLiteral("ecran"))));
    return s;
}

bool EstCommandeDirecteBarre(int32_t commande)
{
    if (commande < 0 || commande > 999) return false;
    const QString clef = QStringLiteral("%1,").arg(commande, 3, 10, QLatin1Char('0'));
    // The search cannot match across two entries: in both forms three digits followed by a comma
    // occur only as a command number, and the first list ends with a semicolon.
    return (GetPanneauxDefaut() + GetCommandesDirectesBarre()).contains(clef);
}

// Names are matched exactly, case included. Several menus share group 7, and no name gives group
// 5.
int16_t GetGroupeMenu(const QString& tableau)
{
    static const std::map<QString, int16_t> kGroupes{
        {QStringLiteral("Men0"), 9},  {QStringLiteral("Men1"), 1},   {QStringLiteral("Men2"), 2},
        {QStringLiteral("Men3"), 3},  {QStringLiteral("Men4"), 4},   {QStringLiteral("Men5"), 6},
        {QStringLiteral("Men7"), 7},  {QStringLiteral("MenAut"), 7}, {QStringLiteral("Men7B"), 7},
        {QStringLiteral("Men8"), 8},  {QStringLiteral("Men9"), 10}};
    const auto it = kGroupes.find(tableau);
    return it == kGroupes.end() ? int16_t(-1) : it->second;
}

// Separate from EstExclueBarre: the two sets have no number in common, so a generated bar button
// has to pass both tests.
bool EstCommandeExclue(int32_t c)
{
    if (c >= 901 && c <= 999) return true;
    switch (c) {
    case 27: case 241: case 248: case 265: case 269: case 277: case 293: case 294: case 416: case 431:
    case 435: case 440: case 498: case 531: case 613: case 628: case 633: case 534: case 555: case 566:
    case 568: case 569: case 571:
        return true;
    default: return false;
    }
}

bool EstExclueBarre(int32_t c)
{
    switch (c) {
    case 34: case 44: case 46: case 58: case 59: case 128: case 129: case 343: case 432: return true;
    default: return false;
    }
}

// The table is read on the first call and kept. Lines without exactly two fields are skipped, and
// when a command appears twice the later line wins.
int32_t TexteLegendeBarre(int32_t commande)
{
    static const std::map<int32_t, int32_t> table = [] {
        std::map<int32_t, int32_t> t;
        QFile f(QStringLiteral(":/panneaux/LegendesBarres.tsv"));
        f.open(QIODevice::ReadOnly);
        bool entete = true;
        for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (l.trimmed().isEmpty() || l.startsWith(u'#')) continue;
            if (entete) {
                entete = false;
                continue;
            }
            const QStringList c = l.split(u'\t');
            if (c.size() == 2) t[c[0].toInt()] = c[1].trimmed().toInt();
        }
        return t;
    }();
    const auto it = table.find(commande);
    return it == table.end() ? 0 : it->second;
}

}  // namespace Metro
