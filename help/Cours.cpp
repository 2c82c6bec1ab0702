/*
 * Names the files of each lesson set, keeps the lesson titles in a small text file, moves between
 * lessons, searches their text and turns bold words into picture names or chart cards. DateModule
 * and DefinitionCours look at the disk; the rest is work on text passed in. For the titles,
 * DateModule gives the date that EcrireTitres stores and TitresAJour compares, then LireTitres
 * builds the menu from the same lines. State between calls lives in the Navigation and Recherche
 * objects, where Suivant depends on what Chercher left.
 */
#include "help/Cours.h"

#include "core/Dossiers.h"
#include "core/MiseEnForme.h"
#include "help/SujetsAide.h"

#include <QDateTime>

#include <algorithm>
#include <QFileInfo>

namespace Cours {

bool DefinitionCours(int16_t type, const QString& langue, const QString& langueTextes,
                     const QString& dossierProgramme, Definition& d)
{
    // The reset drops what an earlier call left in `d`; for an unknown kind the caller gets false
    // and a definition holding only its type.
    d = Definition{};
    d.type = type;
    switch (type) {
    case 392:
        d = {type,
             3489,
             QStringLiteral("TlmInt") + langue,
             QStringLiteral("TlmLec") + langue,
             QStringLiteral("TlmExe") + langue,
             QStringLiteral("TitresLeconsTLM.Txt"),
             15,
             QStringLiteral("ACFEK"),
             false};
        return true;
    case 469:
        d = {type,
             3489,
             QStringLiteral("PldInt") + langue,
             QStringLiteral("PldLec") + langue,
             QStringLiteral("PldExe") + langue,
             QStringLiteral("TitresLeconsPLD.Txt"),
             15,
             QStringLiteral("ACFEK"),
             false};
        return true;
    case 398:
        d = {type,
             3551,
             QStringLiteral("Intro8") + langueTextes,
             QStringLiteral("Lecons8") + langueTextes,
             QStringLiteral("Exercice") + langueTextes,
             QStringLiteral("TitresLecons8.Txt"),
             16,
             QStringLiteral("AC"),
             false};
        return true;
    case 455:
    case 570: {
        // The module code becomes part of the base name: kind 455 takes module 15, "HLV", so with
        // texts "FR" its lessons are "Lecons1FR.HLV", to which ".rtf" is still added.
        const QString code = AIDEWIN::CodeModule(type == 455 ? 15 : 1);
        const QString suffixe = langueTextes + u'.' + code;
        d = {type, 0, QStringLiteral("Intro1") + suffixe, QStringLiteral("Lecons1") + suffixe, QString(), QString(), 15,
             QStringLiteral("AC"), false};
        if (QFileInfo(Dossiers::CheminSansCasse(dossierProgramme, d.lecons + QStringLiteral(".rtf"))).isFile())
            d.titres = QStringLiteral("TitresLecons1") + code + QStringLiteral(".Txt");
        return true;
    }
    case 454:
        d = {type, 4207, QStringLiteral("ConcordancesIntro"), QStringLiteral("Concordances"), QString(), QString(), 0,
             QStringLiteral("ACF"), true};
        return true;
    default:
        return false;
    }
}

// With "LECON" and 3 the key is "LECON 03", padded with three blanks to 11 when complete. A longer
// key is not cut.
QString CleLecon(const QString& mot, int n, bool complete)
{
    const QString cle = mot + u' ' + QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    return complete ? cle.leftJustified(11, u' ') : cle;
}

// These are not the texteLegende numbers: 392 and 469 share 3489 there but have their own titles
// here, while 454 uses 4207 in both.
int32_t TexteTitreSerie(int16_t type)
{
    switch (type) {
    case 392: return 1229;
    case 469: return 1001;
    case 454: return 4207;
    default: return 0;
    }
}

// The word is fixed, unlike that of CleLecon, which comes from the caller; 3 gives "QUESTION 03".
QString CleQuestion(int n)
{
    return QStringLiteral("QUESTION %1").arg(n, 2, 10, QChar(u'0'));
}

QString CleReponse(int n)
{
    return QStringLiteral("REPONSE %1").arg(n, 2, 10, QChar(u'0'));
}

QString TitreLecon(const QString& textePlain)
{
    QString t = textePlain;
    t.remove(u'\t');
    t.remove(QChar(0x00B7));
    // The first line end of any kind: rich text read back gives line feeds or paragraph
    // separators, a file CR LF.
    qsizetype fin = -1;
    // The CR of a CR LF pair is not the end: it stays in the part cut off and is removed below.
    for (qsizetype i = 0; i < t.size() && fin < 0; ++i)
        if (t[i] == u'\n' || t[i] == QChar(QChar::ParagraphSeparator)) fin = i;
    if (fin < 0) return {};
    QString titre = t.left(fin);
    titre.remove(u'\r');
    return titre.trimmed();
}

// The texts must come in lesson order, because LireTitres takes a line's index as the lesson
// number.
QString EcrireTitres(const QString& dateModule, const std::vector<QString>& textesLecons)
{
    QString contenu = dateModule + QStringLiteral("\r\n");
    for (const QString& t : textesLecons) {
        const QString titre = TitreLecon(t);
        if (!titre.isEmpty()) contenu += titre + QStringLiteral("\r\n");
    }
    return contenu;
}

namespace {

// The empty piece after the final line feed is dropped so that it does not count as a title. Empty
// lines in the middle stay, since they hold a place. Empty content gives an empty list.
QStringList LignesTitres(const QString& contenu)
{
    QString c = contenu;
    c.remove(u'\r');
    QStringList lignes = c.split(u'\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    return lignes;
}

}  // namespace

bool TitresAJour(const QString& contenu, const QString& dateModule)
{
    // An absent module has an empty date; without this test it would match a titles file whose
    // first line is empty.
    if (dateModule.isEmpty()) return false;
    const QStringList lignes = LignesTitres(contenu);
    return !lignes.isEmpty() && lignes.first() == dateModule;
}

QString DateModule(const QString& chemin)
{
    const QFileInfo f(chemin);
    if (!f.isFile()) return {};
    // The date is compared as text by TitresAJour, so changing this format makes every stored
    // titles file out of date.
    return f.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

MenuLecons LireTitres(const QString& contenu, int nombreDefaut, bool francais, const QString& modelePrefixe)
{
    MenuLecons m;
    m.nombreLecons = nombreDefaut;
    const QStringList lignes = LignesTitres(contenu);
    // Index 0 is the date, so the index is directly the lesson number. With a default of 15 and 10
    // lines, places 1 to 9 are read.
    for (int p = 1; p <= nombreDefaut && p < lignes.size(); ++p) {
        const QString& titre = lignes[p];
        if (titre.contains(QStringLiteral("_COMMENTAIRE"))) continue;
        QString legende = titre;
        if (francais && !MiseEnForme::SansAccents(0, titre).contains(QStringLiteral("LECON"))) {
            QString prefixe = modelePrefixe;
            // With the model "No |1", the title "Saturne" at place 3 becomes "No 3 : Saturne".
            prefixe.replace(QStringLiteral("|1"), QString::number(p));
            legende = prefixe + QStringLiteral(" : ") + titre;
        }
        m.articles.push_back({p, legende});
    }
    if (m.articles.size() >= 8) m.nombreLecons = int(m.articles.size());
    return m;
}

QString Navigation::Compte() const
{
    return QString::number(m_lecon) + u'/' + QString::number(m_nombre);
}

bool Navigation::Choisir(int index, bool ongletIntroduction)
{
    if (ongletIntroduction || index < 0) return false;
    // On lesson 3 of 15, item 0 aims at 2, item 1 at 4 and item 7 at 5. The lesson already shown
    // counts as no change.
    const int cible = index == 0 ? m_lecon - 1 : index == 1 ? m_lecon + 1 : index - 2;
    if (cible < 1 || cible > m_nombre || cible == m_lecon) return false;
    m_lecon = cible;
    return true;
}

int Recherche::Chercher(const QString& texte, const QString& cherche)
{
    // An empty request leaves the previous search and its position untouched, so Suivant can still
    // go on from them.
    if (cherche.isEmpty()) return m_position;
    m_cherche = cherche;
    m_position = int(texte.indexOf(cherche, 0, Qt::CaseInsensitive));
    return m_position;
}

int Recherche::Suivant(const QString& texte)
{
    if (m_cherche.isEmpty()) return -1;
    // A match of 4 characters at 10 resumes at 14, so matches never overlap. The position only
    // makes sense in the text searched before.
    const int depuis = m_position + int(m_cherche.size());
    m_position = depuis > texte.size() ? -1 : int(texte.indexOf(m_cherche, depuis, Qt::CaseInsensitive));
    return m_position;
}

// ---- Bold words, diagrams and chart cards -----------------------------------------------------

QString NettoyerMotGras(const QString& texte)
{
    QString t = texte;
    t.remove(QChar(0x00B7));
    t.remove(u'\t');
    t.remove(u'\n');
    t.remove(u'\r');
    t.remove(QChar(0x2029));  // the paragraph separator of a rich-text selection
    static const QString kBords = QStringLiteral(". ;-_:/\\()[]{}");
    // One character goes at each end: "(Saturne)" gives "Saturne)", as a closing parenthesis is
    // kept at the end. The text may become empty here, hence the second test below.
    if (!t.isEmpty() && kBords.contains(t.front())) t.remove(0, 1);
    if (!t.isEmpty() && t.back() != u')' && kBords.contains(t.back())) t.chop(1);
    return t;
}

namespace {

// The diagram words of the four languages, accents folded and lower-cased, and what each gives
// in the picture's name.
struct MotSchema {
    // Must be written in lower case without accents, because it is compared with text folded by
    // PlierCours.
    const char* mot;
    bool remplace;   // the word is replaced by "Schema" in the picture's name
};
constexpr MotSchema kMotsSchema[] = {{"schema", false}, {"diagram", true}, {"esquema", true}};

QString PlierCours(const QString& t)
{
    return MiseEnForme::SansAccents(0, t).toLower();
}

}  // namespace

QString NomSchema(const QString& texte)
{
    const QString plie = PlierCours(texte);
    for (const MotSchema& m : kMotsSchema) {
        const QString mot = QString::fromLatin1(m.mot);
        if (!plie.startsWith(mot)) continue;
        // Blanks go before the cut, so "Diagram 12 : Saturn" becomes "Diagram12:Saturn", then
        // "Diagram12", then "Schema12". Without ":" or "=" the whole text makes the name.
        QString t = texte;
        t.remove(u' ');
        qsizetype fin = t.indexOf(u':');
        if (fin < 0) fin = t.indexOf(u'=');
        if (fin >= 0) t.truncate(fin);
        t = MiseEnForme::SansAccents(0, t);
        if (m.remplace)
            t = (t.front().isUpper() ? QStringLiteral("Schema") : QStringLiteral("schema")) + t.mid(mot.size());
        return t;
    }
    return {};
}

std::vector<int> PositionsMotsSchema(const QString& texte)
{
    const QString plie = PlierCours(texte);
    std::vector<int> positions;
    // Positions are found in the folded text but used in the original; if the lengths differ they
    // would not correspond, so none is returned.
    if (plie.size() != texte.size()) return positions;  // folding kept one character for one
    for (qsizetype i = 0; i < plie.size(); ++i)
        for (const MotSchema& m : kMotsSchema)
            if (QStringView(plie).mid(i).startsWith(QLatin1String(m.mot))) {
                positions.push_back(int(i));
                // Jumps to the word's last character, as the loop adds one more: "schema" at 4
                // sets 9 and the scan resumes at 10.
                i += qsizetype(qstrlen(m.mot)) - 1;
                break;
            }
    return positions;
}

double ValeurTexte(const QString& texte)
{
    qsizetype i = 0;
    while (i < texte.size() && (texte[i] == u' ' || texte[i] == u'\t')) ++i;
    QString nombre;
    bool point = false;
    if (i < texte.size() && (texte[i] == u'-' || texte[i] == u'+')) nombre += texte[i++];
    for (; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c.isDigit() && c.unicode() < 128) nombre += c;
        else if (c == u'.' && !point) {
            point = true;
            nombre += c;
        } else break;
    }
    bool ok = false;
    // A sign or a point alone fails here and gives 0. "12.5.3" gives 12.5, since the second point
    // ends the number.
    const double v = nombre.toDouble(&ok);
    return ok ? v : 0.0;
}

CleFiche LireCleFiche(const QString& cle)
{
    // A number beyond any count of cards stays one (and a whole number).
    const auto entier = [](double v) { return v >= 1e9 ? 1000000000 : v <= 0 ? 0 : int(v); };
    CleFiche f;
    // "12 Saturne" starts with "12 S", worth 12, so it is a number; "Saturne1950" starts with
    // "Satu", worth 0, and is read as the name "saturne" with the year 1950.
    if (ValeurTexte(cle.left(4)) > 0) {
        f.parNumero = true;
        // The limit in `entier` comes before the conversion because casting a double too large for
        // int is undefined.
        f.numero = entier(ValeurTexte(cle));
        return f;
    }
    f.annee = entier(ValeurTexte(cle.right(4)));
    if (f.annee < 0) f.annee = 0;
    f.nom = cle.toLower();
    if (f.annee > 0) f.nom.chop(4);
    return f;
}

std::vector<Fiche> LireFiches(const QString& contenu)
{
    std::vector<Fiche> fiches;
    for (QString l : contenu.split(u'\n')) {
        if (l.endsWith(u'\r')) l.chop(1);
        const qsizetype virgule = l.indexOf(u',');
        // A line without a comma takes no card number, so numbers count the kept lines and not
        // those of the file.
        if (virgule < 0) continue;
        fiches.push_back({l.left(virgule), l});
    }
    return fiches;
}

QString LegendeFiche(int k, const QString& nom)
{
    return QStringLiteral("%1 ").arg(k, 2, 10, QChar(u'0')) + nom;
}

// Only the stored names are lowered, so the name sought must already be in lower case, as
// LireCleFiche leaves it. Among equal names the first wins.
int NumeroFiche(const std::vector<Fiche>& fiches, const QString& nomMinuscule)
{
    for (size_t k = 0; k < fiches.size(); ++k)
        if (fiches[k].nom.toLower() == nomMinuscule) return int(k) + 1;
    return 0;
}

QString InfoBulleFiche(const std::vector<QString>& legendes, int k)
{
    const int n = int(legendes.size());
    if (k < 1 || k > n) return {};
    // Captions are indexed from 0 and cards from 1, so k - 2 is the previous card and k the next.
    // Card 1 of 3 starts directly with " / ".
    QString t = k > 1 ? legendes[size_t(k - 2)] : QString();
    if (k < n) t += QStringLiteral(" / ") + legendes[size_t(k)];
    const qsizetype e = t.indexOf(u'&');
    if (e >= 0) t.remove(e, 1);
    return t;
}

}  // namespace Cours
