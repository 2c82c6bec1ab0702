/*
 * Turns help numbers into page names and finds the files that hold them. TableSujets reads its
 * rows into a map from number to page, and Page computes a name when a number has no row. Sujets
 * loads one shared table at its first call and keeps it until OublierSujets deletes it. CheminPage
 * goes from a help file's name to its folder and then to a page, with an empty result when a step
 * fails; the last functions choose the names of the RTF help documents.
 */
#include "help/SujetsAide.h"

#include "core/Dossiers.h"

#include <QFile>
#include <QFileInfo>

namespace AIDEWIN {

namespace {

// The value is read on 64 bits and bounded before the cast, so it always fits; `n` keeps its value
// on failure.
bool LireNombre(const QString& texte, int32_t& n)
{
    bool ok = false;
    const qlonglong v = texte.toLongLong(&ok);
    if (!ok || v < 1 || v > 99999) return false;
    n = int32_t(v);
    return true;
}

QString Existant(const QString& chemin)
{
    return QFileInfo::exists(chemin) ? chemin : QString();
}

}  // namespace

// A row such as "12 20-22", a tab and a page gives that page to 12, 20, 21 and 22. Rows are added
// to those the table already holds, and a fault keeps what was stored before it.
bool TableSujets::Lire(const QString& texte, QString* erreur)
{
    const QStringList lignes = texte.split(u'\n');
    for (int i = 0; i < lignes.size(); ++i) {
        QString ligne = lignes[i];
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        if (ligne.trimmed().isEmpty() || ligne.startsWith(u'#')) continue;
        // Returns false so that a fault can be reported and the reading ended in one statement;
        // lines are counted from 1.
        const auto faute = [&](const QString& raison) {
            if (erreur) *erreur = QStringLiteral("line %1: %2").arg(i + 1).arg(raison);
            return false;
        };
        const qsizetype tab = ligne.indexOf(u'\t');
        if (tab < 0) return faute(QStringLiteral("no tab between the numbers and the page"));
        const QString page = ligne.mid(tab + 1);
        // The page name later becomes part of a path, hence no separator or "..". An empty name
        // passes, and PageOuDefaut replaces it.
        if (page.contains(u'\t') || page.contains(u'/') || page.contains(u'\\') || page.contains(QStringLiteral("..")))
            return faute(QStringLiteral("the page name \"%1\" is not a plain file name").arg(page));
        const QStringList groupes = ligne.left(tab).split(u' ', Qt::SkipEmptyParts);
        if (groupes.isEmpty()) return faute(QStringLiteral("no number"));
        for (const QString& g : groupes) {
            const qsizetype tiret = g.indexOf(u'-');
            int32_t debut = 0, fin = 0;
            // The first hyphen splits the range, so "12-15-20" fails on "15-20" and "-5" on its
            // empty start.
            if (tiret < 0 ? !LireNombre(g, debut)
                          : !LireNombre(g.left(tiret), debut) || !LireNombre(g.mid(tiret + 1), fin))
                return faute(QStringLiteral("\"%1\" is not a number from 1 to 99999 nor a range of them").arg(g));
            if (tiret < 0) fin = debut;
            if (fin < debut) return faute(QStringLiteral("the range \"%1\" ends before it starts").arg(g));
            for (int32_t n = debut; n <= fin; ++n) {
                // Ranges are stored number by number, so an overlap between two rows, or inside
                // one, is found here.
                if (m_pages.count(n)) return faute(QStringLiteral("the number %1 has two rows").arg(n));
                m_pages[n] = page;
            }
        }
        // Added once per row, so a page with two rows appears twice in Pages.
        m_ordre.push_back(page);
    }
    return true;
}

bool TableSujets::Charger(const QString& chemin, QString* erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur) *erreur = QStringLiteral("cannot read %1").arg(chemin);
        return false;
    }
    return Lire(QString::fromUtf8(f.readAll()), erreur);
}

QString TableSujets::Page(int32_t numero) const
{
    const auto it = m_pages.find(numero);
    if (it != m_pages.end()) return it->second;
    // A row in the table wins over this rule. 9301 gives "France01" and 9395 "France95"; other
    // numbers are their own page name, 241 giving "241".
    if (numero >= 9301 && numero <= 9395) return QStringLiteral("France%1").arg(numero - 9300, 2, 10, QLatin1Char('0'));
    return QString::number(numero);
}

QString TableSujets::PageOuDefaut(int32_t numero, bool aideEte) const
{
    const QString p = Page(numero);
    // Only a row with an empty page name leads past this line, since the computed names are never
    // empty.
    if (!p.isEmpty()) return p;
    return aideEte ? QStringLiteral("4c6w") : QStringLiteral("2ixx");
}

// Tells a page that comes from a row from a computed one, which the result of Page does not show.
bool TableSujets::AUneLigne(int32_t numero) const
{
    return m_pages.count(numero) != 0;
}

std::vector<QString> TableSujets::Pages() const
{
    return m_ordre;
}

namespace {
TableSujets* g_sujets = nullptr;
}

// The result of the loading is not tested: with no readable file the table stays empty and Page
// computes its names. The reference is valid until OublierSujets.
const TableSujets& Sujets()
{
    if (!g_sujets) {
        g_sujets = new TableSujets;
        g_sujets->Charger(Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("SujetsAide.tsv")));
    }
    return *g_sujets;
}

void OublierSujets()
{
    // The next call of Sujets reads the file again; deleting a null pointer does nothing.
    delete g_sujets;
    g_sujets = nullptr;
}

QString ExtensionFichierAide(const QString& nom, const QString& format)
{
    QString n = nom.toLower();
    // Any format other than "hlp" leads to ".chm"; "Aide.CHM" with "hlp" gives "aide.hlp".
    if (format == QStringLiteral("hlp")) n.replace(QStringLiteral(".chm"), QStringLiteral(".hlp"));
    else n.replace(QStringLiteral(".hlp"), QStringLiteral(".chm"));
    return n;
}

QString NomDossierAide(const QString& fichier)
{
    QString n = fichier.trimmed().toLower();
    const qsizetype point = n.lastIndexOf(u'.');
    // A leading dot is not taken for an extension: ".chm" stays whole and CheminDossierAide then
    // refuses it.
    if (point > 0) n.truncate(point);
    return n;
}

QString CheminDossierAide(const QString& dossier, const QString& fichierAide)
{
    const QString nom = NomDossierAide(fichierAide);
    if (nom.isEmpty() || nom.contains(u'/') || nom.contains(u'\\') || nom.startsWith(u'.')) return {};
    const QString d = Dossiers::CheminSansCasse(dossier, nom);
    return QFileInfo(d).isDir() ? d : QString();
}

// The page "241" of "Aide.chm" is looked for as "aide/html/241.htm" under `dossier`, each level
// whatever its case.
QString CheminPage(const QString& dossier, const QString& fichierAide, const QString& page)
{
    if (page.isEmpty() || page.contains(u'/') || page.contains(u'\\') || page.contains(QStringLiteral(".."))) return {};
    const QString d = CheminDossierAide(dossier, fichierAide);
    if (d.isEmpty()) return {};
    const QString html = Dossiers::CheminSansCasse(d, QStringLiteral("html"));
    if (!QFileInfo(html).isDir()) return {};
    return Existant(Dossiers::CheminSansCasse(html, page + QStringLiteral(".htm")));
}

int32_t SujetDemande(int32_t numero, bool dessinCadran)
{
    // 78 changes only with `dessinCadran`; otherwise it passes through unchanged, like the numbers
    // not named here.
    if (numero == 78 && dessinCadran) return 415;
    if (numero == 0 || numero == 254) return 241;
    return numero;
}

// These codes go into file names, here and in the lesson sets, so changing one changes the files
// looked for. A number without a case, 0 included, gives "DMO".
QString CodeModule(int16_t module)
{
    switch (module) {
    case 1: return QStringLiteral("VZO");
    case 2: return QStringLiteral("BAT");
    case 3: return QStringLiteral("WIN");
    case 4: return QStringLiteral("TXT");
    case 6: return QStringLiteral("DAT");
    case 10: return QStringLiteral("IND");
    case 11: return QStringLiteral("DIR");
    case 13: return QStringLiteral("HUM");
    case 15: return QStringLiteral("HLV");
    case 16: return QStringLiteral("PRO");
    case 17: return QStringLiteral("BAS");
    case 18: return QStringLiteral("PRT");
    case 20: return QStringLiteral("TAR");
    case 21: return QStringLiteral("TLM");
    case 22: return QStringLiteral("INT");
    case 23: return QStringLiteral("NUM");
    case 24: return QStringLiteral("ZVZ");
    case 25: return QStringLiteral("PLD");
    case 26: return QStringLiteral("QOR");
    case 28: return QStringLiteral("FVC");
    case 29: return QStringLiteral("QRN");
    case 30: return QStringLiteral("ENF");
    case 31: return QStringLiteral("OVN");
    default: return QStringLiteral("DMO");
    }
}

int16_t NumeroAideRtf(int16_t commande)
{
    switch (commande) {
    case 455:
    case 538: return 15;
    case 536: return 21;
    case 537:
    case 570: return 1;
    case 539: return 25;
    case 592: return 31;
    default: return 0;
    }
}

QString NomFichierAideRtf(const QString& dossier, int16_t commande, const QString& langue)
{
    // The "How to..." document of the Help menu.
    if (commande == 532) return dossier + QStringLiteral("HowTo") + langue + QStringLiteral(".rtf");
    // `dossier` must end with its separator, as nothing is inserted. Command 536 gives module 21,
    // "TLM", then "TLMHelpFR.rtf" for "FR"; an unlisted command gives "DMOHelpFR.rtf". Whether the
    // file exists is not checked.
    return dossier + CodeModule(NumeroAideRtf(commande)) + QStringLiteral("Help") + langue + QStringLiteral(".rtf");
}

}  // namespace AIDEWIN
