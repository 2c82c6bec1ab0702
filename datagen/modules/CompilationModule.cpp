/*
 * Turns the source text of one module into the lines of an RTF module, together with its plain
 * texts and a list of faults. Compiler reads the directives first, because language and family
 * settle how keys expand and how wide they are; it then cuts the source into paragraphs, converts
 * them line by line and, for a content module, compares them with one another. Faults pile up in
 * the result rather than stopping at the first, so a caller looks at that list before using the
 * contents. Reprendre works on the raw source and has to run before Compiler, which passes over
 * "@reprendre" like any directive it does not know.
 */
#include "CompilationModule.h"

#include "core/Cp1252.h"
#include "core/MiseEnForme.h"
#include "texts/Abreviations.h"
#include "texts/ProtectionModules.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace CompilationModule {

// Each line is a number, a tab and a text: "12<tab>abc" gives entry 12 with "abc". A number met
// twice keeps its last text, and a file that cannot be opened gives an empty table, so the lookups
// in Compiler then find nothing or their default.
QHash<int, QString> LireTextesLangue(const QString& chemin)
{
    QHash<int, QString> textes;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return textes;
    for (const QString& ligne : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const qsizetype tab = ligne.indexOf(u'\t');
        bool ok = false;
        const int n = ligne.left(tab).toInt(&ok);
        // Without a tab, indexOf gives -1 and left(-1) returns the whole line, so a line holding
        // just a number would still parse; the test on tab is what rejects it.
        if (tab > 0 && ok)
            textes.insert(n, ligne.mid(tab + 1).trimmed());
    }
    return textes;
}

namespace {

// The number is the place in the list plus one ("IT" is at index 2 and gives 3), and 0 stands for
// an unknown code. MotCommentaire switches on these numbers, so the order of the list must not
// change.
int16_t NumeroLangue(const QString& code)
{
    static const QStringList codes = {"FR", "US", "IT", "SP"};
    const qsizetype i = codes.indexOf(code);
    return i < 0 ? 0 : static_cast<int16_t>(i + 1);
}

// Language 3 has no case of its own and takes text 4179 of the language file; the word is empty
// when that text is absent.
QString MotCommentaire(int16_t langue, const QHash<int, QString>& textes)
{
    switch (langue) {
    case 1: return QStringLiteral("COMMENTAIRE");
    case 2: return QStringLiteral("COMMENTARY");
    case 4: return QStringLiteral("COMENTARIOS");
    default: return textes.value(4179);
    }
}

// The tags that the program puts into paragraphs through their keys ("|IM" the picture tags
// "|IMG..."); a tag of the program not listed here is added to the list with its first use.
const QSet<QString>& BalisesConnues()
{
    // LigneRtf looks up exactly the two characters after the bar, so an entry of another length
    // would never match.
    static const QSet<QString> balises = {
        QStringLiteral("TI"), QStringLiteral("LE"), QStringLiteral("A2"), QStringLiteral("T1"), QStringLiteral("T2"),
        QStringLiteral("NE"), QStringLiteral("VI"), QStringLiteral("V2"), QStringLiteral("N2"), QStringLiteral("JJ"),
        QStringLiteral("J2"), QStringLiteral("DA"), QStringLiteral("CF"), QStringLiteral("NN"), QStringLiteral("ST"),
        QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("RN"), QStringLiteral("RS"), QStringLiteral("PP"),
        QStringLiteral("EI"), QStringLiteral("MA"), QStringLiteral("CO"), QStringLiteral("IM"),
        QStringLiteral("TS"), QStringLiteral("TX"), QStringLiteral("TB"), QStringLiteral("CD"),
        QStringLiteral("LG"), QStringLiteral("A1")};
    return balises;
}

// A condition line ("?? query") into the module's form: the family's opening marks as RTF escapes
// and the query as it stands (the reader evaluates it as plain text).
QString ConditionRtf(const QString& requete, int marques, QStringList& fautes)
{
    // An empty query gives a null character here, which is none of the four openings, so it is
    // reported like any other wrong start.
    const QChar premier = requete.isEmpty() ? QChar() : requete[0];
    if (premier != u'(' && premier != u')' && premier != u'@' && premier != u'|')
        fautes << QStringLiteral("condition \"%1\" is not a query (it starts with ( ) @ or |)").arg(requete);
    // The scan stops as soon as a parenthesis closes with none open. In "(a))(" the depth goes 1,
    // 0, -1 and stays at -1, which the test after the loop reports; read to the end, it would come
    // back to 0 and look balanced.
    int profondeur = 0;
    for (const QChar c : requete) {
        if (c == u'(') ++profondeur;
        else if (c == u')' && --profondeur < 0) break;
        // The query is written without escapes, so characters that mean something to RTF, start a
        // key or belong to the condition marks cannot be let in.
        if (c == u'\\' || c == u'{' || c == u'}' || c == u'_' || c == QChar(0x00AB) || c == QChar(0x00BB))
            fautes << QStringLiteral("character %1 in a condition").arg(c);
        else if (Cp1252::OctetDe(c.unicode()) < 0)
            fautes << QStringLiteral("character U+%1 outside Windows-1252").arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    if (profondeur != 0)
        fautes << QStringLiteral("unbalanced parentheses in condition \"%1\"").arg(requete);
    // \'ab is the RTF escape of the opening guillemet, byte AB in Windows-1252. With two marks the
    // query "(X)" becomes \'ab\'ab(X)\par.
    return QStringLiteral("\\'ab").repeated(marques) + requete + QStringLiteral("\\par");
}

// A paragraph line into RTF: escapes, markup, Windows-1252 escapes above 128.
QString LigneRtf(const QString& ligne, QStringList& fautes, QList<QString>& pile)
{
    // The stack of open tags belongs to the caller and lasts for the whole paragraph, so a tag may
    // open on one line and close on a later one. Faults carry no line number here; Compiler adds
    // it.
    QString r;
    static const QRegularExpression balise(QStringLiteral("^</?([bius])>"));
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        const QChar c = ligne[i];
        if (c == u'<') {
            const QRegularExpressionMatch m = balise.match(QStringView(ligne).mid(i));
            if (m.hasMatch()) {
                const QString nom = m.captured(1);
                const bool fermante = m.captured(0).startsWith(QStringLiteral("</"));
                if (!fermante) {
                    pile.append(nom);
                    // <b> gives "\b " and </b> gives "\b0 ", the blank being the delimiter that
                    // RTF swallows after a control word. <s> instead opens a group that selects
                    // font 1, and its closing tag is the brace ending that group.
                    r += nom == u"s"   ? QStringLiteral("{\\f1 ")
                         : nom == u"u" ? QStringLiteral("\\ul ")
                                       : QStringLiteral("\\") + nom + u' ';
                } else if (pile.isEmpty() || pile.last() != nom) {
                    // Tags must close in reverse order because <s> is a real RTF group: a style
                    // switched on inside it ends with the brace. On a mismatch the stack is left
                    // as it is, so the tag still open is reported again at the end of the
                    // paragraph.
                    fautes << QStringLiteral("unbalanced tag </%1>").arg(nom);
                } else {
                    pile.removeLast();
                    r += nom == u"s"   ? QStringLiteral("}")
                         : nom == u"u" ? QStringLiteral("\\ulnone ")
                                       : QStringLiteral("\\") + nom + QStringLiteral("0 ");
                }
                // Stops on the ">" and lets the loop step past it: for "<b>x" at 0 the match is 3
                // long, i becomes 2 and the next turn reads "x". A "<" that starts none of the
                // four tags falls through and is written as text.
                i += m.capturedLength(0) - 1;
                continue;
            }
        }
        if (c == u'_') {
            fautes << QStringLiteral("underscore in a paragraph (it would be read as a key)");
            continue;
        }
        // A bar counts as a tag only before a capital. An unknown tag is reported, yet its
        // characters still go through the steps below like the rest of the line.
        if (c == u'|' && i + 1 < ligne.size() && ligne[i + 1].isUpper()) {
            const QString nom = ligne.mid(i + 1, 2);
            if (!BalisesConnues().contains(nom))
                fautes << QStringLiteral("unknown tag |%1").arg(nom);
        }
        if (c == u'\\' || c == u'{' || c == u'}') {
            r += u'\\';
            r += c;
            continue;
        }
        const int o = Cp1252::OctetDe(c.unicode());
        if (o < 0) {
            fautes << QStringLiteral("character U+%1 outside Windows-1252").arg(c.unicode(), 4, 16, QChar(u'0'));
            continue;
        }
        // "é" is byte 233 and is written as \'e9.
        if (o > 128)
            r += QStringLiteral("\\'") + QString::number(o, 16).rightJustified(2, u'0');
        else
            r += c;
    }
    return r;
}

// Case and accents folded, the typographic apostrophe as the plain one.
QString Plier(const QString& texte)
{
    // Decomposition splits "é" into "e" and a combining accent, and the loop then drops the
    // accent: "Été" comes out as "ete".
    const QString d = texte.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (const QChar c : d) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        r += c == QChar(0x2019) ? QChar(u'\'') : c;
    }
    return r.toLower();
}

// The words of a text for the banned phrases: runs of letters and digits only, so that an elided
// article ("l'", "dell'") does not hide the word after it.
QStringList MotsSimples(const QString& texte)
{
    // The text is folded before it is cut, so phrases and paragraphs compare alike whatever their
    // case or accents: "L'été" gives "l" and "ete".
    static const QRegularExpression mot(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList r;
    QRegularExpressionMatchIterator it = mot.globalMatch(Plier(texte));
    while (it.hasNext())
        r << it.next().captured(0);
    return r;
}

// The distinct runs of kLongueurBardeau consecutive words, each joined with blanks. With a length
// of 5, seven words give at most 3 runs; a text shorter than one run gives an empty set, and a run
// that comes twice counts once.
QSet<QString> Bardeaux(const QString& texte)
{
    const QStringList m = Mots(texte);
    QSet<QString> r;
    for (qsizetype i = 0; i + kLongueurBardeau <= m.size(); ++i)
        r.insert(m.mid(i, kLongueurBardeau).join(u' '));
    return r;
}

// A paragraph line without its markup tags, as the reader sees its words.
QString SansBalises(const QString& ligne)
{
    // Only the four markup tags are taken out. A program tag such as "|TI" stays, and its letters
    // count as a word in the length check.
    static const QRegularExpression balise(QStringLiteral("</?[bius]>"));
    return QString(ligne).remove(balise);
}

}  // namespace

// Apostrophes and hyphens hold a word together here, unlike in MotsSimples: "l'amour" is one word,
// not two. Accents are kept and case is lowered. The length limits and the shingles both rest on
// this cut.
QStringList Mots(const QString& texte)
{
    static const QRegularExpression mot(QStringLiteral("[\\w'\u2019-]+"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    QStringList r;
    QRegularExpressionMatchIterator it = mot.globalMatch(texte);
    while (it.hasNext())
        r << it.next().captured(0).toLower();
    return r;
}

// True for two keys that are equal but for a final " F" in one and " M" in the other, in either
// order, such as "ABC F" and "ABC M". The minimum size of 3 leaves at least one character before
// the ending.
bool AlternativesDeSexe(const QString& a, const QString& b)
{
    if (a.size() != b.size() || a.size() < 3)
        return false;
    const QString fa = a.right(2), fb = b.right(2);
    const bool paire = (fa == QLatin1String(" F") && fb == QLatin1String(" M")) ||
                       (fa == QLatin1String(" M") && fb == QLatin1String(" F"));
    return paire && a.chopped(2) == b.chopped(2);
}

// Shared runs divided by all distinct runs of both texts: sets of 10 and 8 runs with 6 in common
// give 6 / (10 + 8 - 6) = 0.5. A text too short for a single run gives 0, which also keeps the
// divisor above zero. Compiler applies the same formula to its own counts, so a change here has to
// be made there too.
double Similarite(const QString& a, const QString& b)
{
    const QSet<QString> x = Bardeaux(a), y = Bardeaux(b);
    if (x.isEmpty() || y.isEmpty())
        return 0.0;
    // intersect changes the set it is called on, hence the copy.
    const qsizetype communs = QSet<QString>(x).intersect(y).size();
    return double(communs) / double(x.size() + y.size() - communs);
}

// One phrase a line; blank lines, "#" lines and lines without a single word are dropped. The
// phrases keep their spelling, since the fault messages quote them as written.
QStringList LireBannis(const QByteArray& contenu)
{
    QStringList r;
    for (QString l : QString::fromUtf8(contenu).split(u'\n')) {
        l = l.trimmed();
        if (!l.isEmpty() && !l.startsWith(u'#') && !MotsSimples(l).isEmpty())
            r << l;
    }
    return r;
}

namespace {

// The banned phrases' words, cut once for a whole source.
QList<QStringList> MotsDesPhrases(const QStringList& bannis)
{
    // One entry for each phrase, in the same order and without skipping, because PhraseDansMots
    // uses the position here to find the phrase in the original list.
    QList<QStringList> r;
    for (const QString& b : bannis)
        r << MotsSimples(b);
    return r;
}

// Looks for each phrase as a run of whole words and returns the first one found in the order of
// the list, not of the text, or an empty string. "au fil" is found in "Au fil des jours" but not
// in "au filtre". The words of the text must come from MotsSimples, as those of the phrases do.
QString PhraseDansMots(const QStringList& mots, const QList<QStringList>& phrases, const QStringList& bannis)
{
    for (qsizetype n = 0; n < phrases.size(); ++n) {
        const QStringList& phrase = phrases[n];
        // A phrase without words has no first word to compare, and phrase[0] below would read past
        // its end.
        if (phrase.isEmpty())
            continue;
        for (qsizetype i = 0; i + phrase.size() <= mots.size(); ++i) {
            if (mots[i] != phrase[0])
                continue;
            qsizetype k = 1;
            while (k < phrase.size() && mots[i + k] == phrase[k])
                ++k;
            if (k == phrase.size())
                return bannis[n];
        }
    }
    return {};
}

}  // namespace

// Cuts the whole list of phrases anew at each call; for many lines against one list, cut it once
// with MotsDesPhrases as Compiler does.
QString PhraseBannie(const QString& texte, const QStringList& bannis)
{
    return PhraseDansMots(MotsSimples(texte), MotsDesPhrases(bannis), bannis);
}

// Fields are separated by tabs: module, key, then anything else, which is ignored. Only lines of
// the module asked for and with a key are kept. The keys come back with their tokens unexpanded,
// as the language is not known here.
QStringList LireAttente(const QByteArray& contenu, const QString& module)
{
    QStringList r;
    for (QString l : QString::fromUtf8(contenu).split(u'\n')) {
        if (l.endsWith(u'\r'))
            l.chop(1);
        if (l.startsWith(u'#'))
            continue;
        const QStringList champs = l.split(u'\t');
        if (champs.size() >= 2 && champs[0].trimmed() == module && !champs[1].trimmed().isEmpty())
            r << champs[1].trimmed();
    }
    return r;
}

// Works in stages and gives up between them: after the directives if one is wrong, and before the
// final assembly if any paragraph or check has failed. Keys, texts and paragraph counts are filled
// along the way, so they may be partly set beside faults, while the file name and contents are set
// only at the end.
Resultat Compiler(const QString& source, const QString& nomSource, const QHash<int, QString>& textes,
                  const Regles& regles)
{
    Resultat res;
    QString module, langueCode, entete, suffixe, forme = QStringLiteral("rtf");
    int famille = 1;
    bool contenu = false;
    QList<QPair<int, QString>> courts;   // "@court" lines: line, key in tokens
    struct Paragraphe {
        QString clef;
        int ligne = 0;
        QStringList lignes;
        QString texte;        // the words the reader reads (markup and conditions out)
    };
    QList<Paragraphe> paragraphes;
    const QStringList lignes = source.split(u'\n');
    // Records a fault as "source:line: message" and goes on. Lines count from 1, which is why the
    // loops over the source start at 1 and read lignes[n - 1].
    auto faute = [&](int n, const QString& message) {
        res.erreurs << QStringLiteral("%1:%2: %3").arg(nomSource).arg(n).arg(message);
    };
    // First pass: the directives, which the key tokens need.
    for (int n = 1; n <= lignes.size(); ++n) {
        QString l = lignes[n - 1];
        if (l.endsWith(u'\r'))
            l.chop(1);
        // A directive given twice keeps its last value, except "@court", whose lines add up. They
        // may stand anywhere in the source, as this pass reads all of it.
        if (l.startsWith(QStringLiteral("@module "))) module = l.mid(8).trimmed();
        else if (l.startsWith(QStringLiteral("@langue "))) langueCode = l.mid(8).trimmed();
        else if (l.startsWith(QStringLiteral("@famille "))) famille = l.mid(9).trimmed().toInt();
        else if (l.startsWith(QStringLiteral("@forme "))) forme = l.mid(7).trimmed();
        else if (l.startsWith(QStringLiteral("@suffixe "))) suffixe = l.mid(9).trimmed();
        else if (l.startsWith(QStringLiteral("@entete "))) entete = l.mid(8).trimmed();
        else if (l.startsWith(QStringLiteral("@contenu "))) contenu = l.mid(9).trimmed() == u"oui";
        else if (l.startsWith(QStringLiteral("@court "))) courts.append({n, l.mid(7).trimmed()});
    }
    res.module = module;
    res.langue = langueCode;
    res.contenuModule = contenu;
    const int16_t langue = NumeroLangue(langueCode);
    if (module.isEmpty()) faute(1, QStringLiteral("no @module"));
    if (langue == 0) faute(1, QStringLiteral("no @langue among FR, US, IT, SP"));
    if (!entete.startsWith(QStringLiteral("{\\rtf"))) faute(1, QStringLiteral("no @entete starting with {\\rtf"));
    if (forme != u"rtf" && forme != u"ryy" && forme != u"tyy") faute(1, QStringLiteral("unknown @forme ") + forme);
    // The code of the module whose lessons a source holds, written between the language and the
    // extension (Lecons1FR.HLV.rtf): three capitals.
    if (!suffixe.isEmpty() && !QRegularExpression(QStringLiteral("^[A-Z]{3}$")).match(suffixe).hasMatch())
        faute(1, QStringLiteral("@suffixe \"%1\" is not a module code of three capitals").arg(suffixe));
    // Nothing below makes sense without a known language, so wrong directives end the work before
    // any key is read.
    if (!res.erreurs.isEmpty())
        return res;
    // Must come before the first key is expanded: jetons reads the abbreviation tables of the
    // source's language.
    GestionShowTextes::InitAbreviations(langue, true);
    // Family 0 has keys of 11 characters and one opening mark for a condition; any other family
    // has keys of 20 and two marks.
    const int largeur = famille == 0 ? 11 : 20;
    const int marques = famille == 0 ? 1 : 2;   // the opening marks of a condition
    const QString titre = textes.value(4182);
    const QString commentaire = MotCommentaire(langue, textes);
    const QString fin = textes.value(4180, QStringLiteral("END"));
    // Capitals with optional digits: "{P12}" gives the name P and the number 12. Braces around
    // anything else are left in place, and the character checks on keys and conditions then refuse
    // them.
    static const QRegularExpression jeton(QStringLiteral("\\{([A-Z]+)(\\d*)\\}"));

    // The tokens of a key or a condition replaced by the codes of the source's language.
    auto jetons = [&](int n, const QString& texte, bool* inconnu = nullptr) {
        // Copies the text between tokens as it stands and puts each token's value in its place;
        // depuis marks the end of the last token copied.
        QString k;
        qsizetype depuis = 0;
        QRegularExpressionMatchIterator it = jeton.globalMatch(texte);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            k += texte.mid(depuis, m.capturedStart() - depuis);
            depuis = m.capturedEnd();
            const QString nom = m.captured(1);
            const bool avecNombre = !m.captured(2).isEmpty();
            const int v = m.captured(2).toInt();
            QString valeur;
            // The bounds keep the indexes within the ranges used here. Signs sit at negative
            // indexes, so {S1} reads TableAbreviations[-12] and {S12} reads [-1].
            if (nom == u"P" && avecNombre && v >= 0 && v <= 46) valeur = TableAbreviations[v];
            else if (nom == u"S" && avecNombre && v >= 1 && v <= 12) valeur = TableAbreviations[v - 13];
            else if (nom == u"M" && avecNombre && v >= 1 && v <= 12) valeur = GestionShowTextes::CodeMaisonTexte(v);
            else if (!avecNombre && nom == u"ASP") valeur = PrefixesClefs[1];
            else if (!avecNombre && nom == u"SIG") valeur = PrefixesClefs[2];
            else if (!avecNombre && nom == u"MAI") valeur = PrefixesClefs[3];
            else if (!avecNombre && nom == u"INTRO") valeur = PrefixesClefs[7];
            else if (!avecNombre && nom == u"TITRE") valeur = titre;
            else if (!avecNombre && nom == u"ESPACE") valeur = QStringLiteral("ESPACEPARAGRAPHE");
            else if (!avecNombre && nom == u"COMMENTAIRE") valeur = commentaire;
            // An empty value counts as unknown, also when the name is right but the language file
            // lacks its text. A caller that passes inconnu gets a flag instead of a fault.
            if (valeur.isEmpty() && inconnu)
                *inconnu = true;
            else if (valeur.isEmpty())
                faute(n, QStringLiteral("unknown key token ") + m.captured(0));
            k += valeur;
        }
        k += texte.mid(depuis);
        return k;
    };
    auto clefDe = [&](int n, const QString& texte) {
        const QString k = jetons(n, texte);
        // ": < > =" serve the portraits' keys ("RS:INTRO", "SEP<CR>", "ASCSIG=SOLSIG"), "/" the
        // strengths text's shares of the qualities and elements ("SIG 1/3") and axes ("AXE MC/FC").
        static const QRegularExpression permis(QStringLiteral("^[A-Z0-9 .*!+\\-^\u00b0:<>=/]*$"));
        // The check comes after the tokens are replaced, so it covers the codes taken from the
        // tables as well as what the source writes.
        if (!permis.match(k).hasMatch())
            faute(
                n,
                QStringLiteral(
                    "key \"%1\" holds characters other than capitals, digits, blanks and . * ! + - ^ \u00b0 : < > = /")
                    .arg(k));
        return k.trimmed();
    };

    // Second pass: "= " starts a paragraph and every other line, blank ones included, joins the
    // paragraph before it. Comments and directives are skipped wherever they stand.
    for (int n = 1; n <= lignes.size(); ++n) {
        QString l = lignes[n - 1];
        if (l.endsWith(u'\r'))
            l.chop(1);
        if (l.startsWith(u'#') || l.startsWith(u'@'))
            continue;
        if (l.startsWith(QStringLiteral("= "))) {
            paragraphes.append({clefDe(n, l.mid(2).trimmed()), n, {}, {}});
            continue;
        }
        if (paragraphes.isEmpty()) {
            if (!l.trimmed().isEmpty())
                faute(n, QStringLiteral("text before the first key"));
            continue;
        }
        paragraphes.last().lignes.append(l);
    }

    QHash<QString, int> vues;
    const QList<QStringList> phrasesBannies = MotsDesPhrases(regles.bannis);
    bool avecTitre = false, avecEspace = false;
    QStringList sortie;
    // The file opens with the header and the comment key. From here on sortie holds the module
    // line by line, each key line starting with an underscore.
    sortie << entete << QStringLiteral("_") + commentaire;
    for (Paragraphe& p : paragraphes) {
        // Blank lines that only separate two paragraphs in the source would otherwise become empty
        // RTF paragraphs; those inside a paragraph are kept.
        while (!p.lignes.isEmpty() && p.lignes.last().trimmed().isEmpty())
            p.lignes.removeLast();
        if (p.clef.isEmpty()) {
            faute(p.ligne, QStringLiteral("empty key"));
            continue;
        }
        // The title and spacing keys are the program's own, wider than the 11 characters of family
        // 0: its readers compare them on their first 11, as any key.
        const bool cadre = p.clef == titre || p.clef == u"ESPACEPARAGRAPHE";
        if (p.clef.size() > largeur && !cadre)
            faute(p.ligne, QStringLiteral("key \"%1\" is %2 characters wide, over %3")
                               .arg(p.clef)
                               .arg(p.clef.size())
                               .arg(largeur));
        // Keys are compared without accents or case and cut or padded to the family's width, so
        // two keys that differ only past that width count as repeats. In family 0,
        // "ESPACEPARAGRAPHE" is compared as "ESPACEPARAG".
        const QString normalisee = MiseEnForme::SansAccents(0, p.clef).toUpper().leftJustified(largeur, u' ', true);
        if (vues.contains(normalisee))
            faute(p.ligne,
                  QStringLiteral("key \"%1\" repeats the key of line %2").arg(p.clef).arg(vues.value(normalisee)));
        vues.insert(normalisee, p.ligne);
        if (p.clef == commentaire || p.clef == fin) {
            faute(p.ligne, QStringLiteral("the comment and end keys are written by the compiler"));
            continue;
        }
        avecTitre = avecTitre || p.clef == titre;
        avecEspace = avecEspace || p.clef == u"ESPACEPARAGRAPHE";
        // Pads the key to the family's width without cutting it, so the wider title and spacing
        // keys stay whole.
        sortie << QStringLiteral("_") + p.clef.leftJustified(largeur);
        const qsizetype premiereLigne = sortie.size();
        QStringList lu;
        QList<QString> pile;
        int accolades = 0;
        int condition = 0;             // line of the last condition, 0 before the first
        bool texteGarde = false;       // a text line follows it
        const QString ouverture(marques, QChar(0x00AB));
        for (int k = 0; k < p.lignes.size(); ++k) {
            const int numero = p.ligne + 1 + k;
            QStringList fautes;
            if (p.lignes[k].startsWith(QStringLiteral("??"))) {
                // Each condition needs a text line before the next condition or the end of the
                // paragraph; the fault goes to the condition's own line, not to the one where the
                // lack is noticed.
                if (condition > 0 && !texteGarde)
                    faute(condition, QStringLiteral("condition guards no text"));
                // The text behind a condition may be left out when the paragraph is read, so a
                // style or brace opened on one side of it could lose its other half.
                if (!pile.isEmpty() || accolades != 0)
                    faute(numero, QStringLiteral("a tag or brace left open across a condition"));
                sortie << ConditionRtf(jetons(numero, p.lignes[k].mid(2).trimmed()), marques, fautes);
                for (const QString& f : fautes)
                    faute(numero, f);
                condition = numero;
                texteGarde = false;
                continue;
            }
            // A line "<page>" alone: a page break (the studies' printed page ends).
            if (p.lignes[k].trimmed() == QStringLiteral("<page>")) {
                // A page break is not text: it adds no words, and a condition followed by nothing
                // else still counts as guarding none.
                sortie << QStringLiteral("\\page");
                continue;
            }
            // The length of the mark depends on the family: a single opening guillemet in the text
            // is a fault in family 0, while elsewhere it takes two in a row.
            if (p.lignes[k].contains(ouverture))
                faute(numero, QStringLiteral("\"%1\" in the text would open a condition (write a condition as a line "
                                             "\"?? query\")").arg(ouverture));
            texteGarde = true;
            lu << SansBalises(p.lignes[k]);
            // Searched line by line so that the fault can name its line; a phrase has to stand
            // whole on one line to be found.
            if (!regles.bannis.isEmpty()) {
                const QString b = PhraseDansMots(MotsSimples(p.lignes[k]), phrasesBannies, regles.bannis);
                if (!b.isEmpty())
                    faute(numero, QStringLiteral("banned phrase \"%1\" in paragraph \"%2\"").arg(b, p.clef));
            }
            const QString rtf = LigneRtf(p.lignes[k], fautes, pile);
            for (const QString& f : fautes)
                faute(numero, f);
            // LigneRtf has escaped these braces, so they are plain characters to RTF; the count
            // runs over the whole paragraph and has to be back at 0 at each condition and at the
            // end.
            accolades += static_cast<int>(p.lignes[k].count(u'{') - p.lignes[k].count(u'}'));
            sortie << rtf + QStringLiteral("\\par");
        }
        if (condition > 0 && !texteGarde)
            faute(condition, QStringLiteral("condition guards no text"));
        if (!pile.isEmpty())
            faute(p.ligne,
                  QStringLiteral("unbalanced tag <%1> in the paragraph").arg(pile.join(QStringLiteral("> <"))));
        if (accolades != 0)
            faute(p.ligne, QStringLiteral("unbalanced braces in the paragraph"));
        ++res.paragraphes;
        p.texte = lu.join(u'\n');
        res.clefs << p.clef;
        res.textes.insert(p.clef, p.texte);
        QString rtf;
        // Starts after the key line, so the stored RTF holds the paragraph's body alone,
        // conditions and page breaks included.
        for (qsizetype i = premiereLigne; i < sortie.size(); ++i)
            rtf += sortie[i] + QStringLiteral("\r\n");
        res.rtf.insert(p.clef, rtf);
    }

    // The gates of a content module: the framework keys (title, spacing, "@court") are exempt.
    QSet<QString> exemptes = {titre, QStringLiteral("ESPACEPARAGRAPHE")};
    // Short keys go through the same expansion as paragraph keys, so both sides compare in their
    // final form. This runs for every module, so a wrong "@court" is reported even where the
    // checks below do not apply.
    for (const auto& [n, c] : courts) {
        const QString k = clefDe(n, c);
        if (!res.clefs.contains(k))
            faute(n, QStringLiteral("@court names the key \"%1\" that the source lacks").arg(k));
        exemptes.insert(k);
    }
    if (contenu) {
        struct Examine {
            const Paragraphe* p;
            QSet<QString> bardeaux;
        };
        QList<Examine> examines;
        // Examine keeps pointers into paragraphes, which must therefore not grow or shrink until
        // the comparisons are done.
        for (const Paragraphe& p : paragraphes) {
            if (p.clef.isEmpty() || exemptes.contains(p.clef))
                continue;
            // The lines behind all the conditions are counted together, whichever of them a reader
            // would be shown. Both limits are themselves allowed.
            const qsizetype mots = Mots(QString(p.texte).replace(u'\n', u' ')).size();
            if (mots < kMotsMin || mots > kMotsMax)
                faute(p.ligne, QStringLiteral("paragraph \"%1\" has %2 words, outside %3..%4")
                                   .arg(p.clef)
                                   .arg(mots)
                                   .arg(kMotsMin)
                                   .arg(kMotsMax));
            examines.append({&p, Bardeaux(QString(p.texte).replace(u'\n', u' '))});
        }
        // Pairs sharing a shingle, through an index of the shingles.
        QHash<QString, QList<int>> index;
        // Paragraphs are added in rising order and once for each shingle, so in every list the
        // earlier paragraph comes first and no paragraph pairs with itself.
        for (int i = 0; i < examines.size(); ++i)
            for (const QString& b : examines[i].bardeaux)
                index[b].append(i);
        // Counts the shared shingles of each pair under one number, first index times 1000000 plus
        // the second: paragraphs 3 and 12 give 3000012, which division and remainder split again.
        // This holds while there are fewer than a million paragraphs.
        QHash<qint64, int> communs;
        for (auto it = index.cbegin(); it != index.cend(); ++it)
            for (int a = 0; a < it->size(); ++a)
                for (int b = a + 1; b < it->size(); ++b)
                    ++communs[qint64(it->at(a)) * 1000000 + it->at(b)];
        QList<qint64> paires = communs.keys();
        // A hash has no fixed order; sorting puts the pairs by first, then second paragraph, so
        // the faults come out the same on each run.
        std::sort(paires.begin(), paires.end());
        // Each paragraph is named once, with the first paragraph it repeats.
        QSet<int> signales;
        for (const qint64 paire : paires) {
            const Examine& x = examines[int(paire / 1000000)];
            const Examine& y = examines[int(paire % 1000000)];
            // A girl's and a boy's paragraph of one key ("... F", "... M") are never read together:
            // they may tell the same thing with the words of each.
            if (AlternativesDeSexe(x.p->clef, y.p->clef))
                continue;
            const int c = communs.value(paire);
            // The formula of Similarite. Two paragraphs of 96 shingles each with 64 in common give
            // 64 / (96 + 96 - 64) = 0.5. The divisor cannot be 0, as a listed pair shares at least
            // one shingle.
            const double j = double(c) / double(x.bardeaux.size() + y.bardeaux.size() - c);
            if (j >= kSeuilDoublon && !signales.contains(int(paire % 1000000))) {
                signales.insert(int(paire % 1000000));
                faute(y.p->ligne, QStringLiteral("paragraph \"%1\" repeats \"%2\" of line %3 with a few words "
                                                 "changed (shared 5-word sequences %4, limit %5)")
                                      .arg(y.p->clef, x.p->clef)
                                      .arg(x.p->ligne)
                                      .arg(j, 0, 'f', 2)
                                      .arg(kSeuilDoublon, 0, 'f', 2));
            }
        }
    }
    // The keys still unwritten that this source lacks, for the coverage summary.
    const QSet<QString> presentes(res.clefs.cbegin(), res.clefs.cend());
    // A pending key with an unknown token cannot match any key of the source, so it counts as
    // still unwritten instead of raising a fault.
    for (const QString& a : regles.attente) {
        bool inconnu = false;
        const QString k = jetons(0, a, &inconnu).trimmed();
        if (inconnu || !presentes.contains(k))
            ++res.enAttente;
    }
    if (!avecTitre)
        faute(1, QStringLiteral("no title key \"%1\"").arg(titre));
    if (!avecEspace)
        faute(1, QStringLiteral("no spacing key \"ESPACEPARAGRAPHE\""));
    // The last brace closes the group that the header opened with "{\rtf".
    sortie << QStringLiteral("_") + fin << QStringLiteral("}");
    if (!res.erreurs.isEmpty())
        return res;
    // The other two forms are converted from the finished RTF lines. Key lines refused there
    // become faults, though the name and contents are still filled in below.
    if (forme != u"rtf") {
        QStringList refus;
        sortie = GestionRTF::ConvertirSourceModule(sortie, forme == u"tyy", &refus);
        for (const QString& r : refus)
            res.erreurs << nomSource + QStringLiteral(": refused key line ") + r;
    }
    res.nomFichier = module + langueCode + u'.' + (suffixe.isEmpty() ? QString() : suffixe + u'.') + forme;
    res.contenu = Cp1252::Encoder(sortie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return res;
}

}  // namespace CompilationModule

namespace CompilationModule {

// Adds to a source the paragraphs of the modules it names, for the keys it does not write itself:
// with A and B of its own and B and C in the other, only C is added. When several modules hold a
// key, the first one named wins. Keys are compared as written, before tokens are expanded.
QString Reprendre(const QString& source, const QString& nomSource,
                  const std::function<QString(const QString& module)>& lire, QStringList& erreurs)
{
    const QStringList lignes = source.split(u'\n');
    QStringList propres;
    QStringList reprises;   // the modules named, in order
    QSet<QString> clefs;    // the keys the source writes itself, as written
    for (int i = 0; i < lignes.size(); ++i) {
        const QString l = lignes[i];
        const QString sansFin = l.endsWith(u'\r') ? l.chopped(1) : l;
        // Tested without a blank after the word, so that a bare "@reprendre" is caught and
        // reported. These lines do not go into the result.
        if (sansFin.startsWith(QStringLiteral("@reprendre"))) {
            const QString nom = sansFin.mid(10).trimmed();
            if (nom.isEmpty())
                erreurs << QStringLiteral("%1:%2: @reprendre names no module").arg(nomSource).arg(i + 1);
            else
                reprises << nom;
            continue;
        }
        if (sansFin.startsWith(QStringLiteral("= "))) clefs.insert(sansFin.mid(2).trimmed());
        propres << l;
    }
    // With no module to take from, the source comes back unchanged, even if a nameless
    // "@reprendre" was reported.
    if (reprises.isEmpty()) return source;

    QString ajout, courts;
    for (const QString& nom : reprises) {
        const QString autre = lire ? lire(nom) : QString();
        // An empty text means the same as a missing source, and so does a call without a reader
        // function.
        if (autre.isEmpty()) {
            erreurs << QStringLiteral("%1: @reprendre names the module %2, whose source in this language is missing")
                           .arg(nomSource, nom);
            continue;
        }
        // The other source's paragraphs, key by key; its short keys noted.
        QSet<QString> autresCourts;
        QString clef;
        QStringList bloc;
        const auto finir = [&] {
            // Closes the paragraph being read. Adding its key to clefs makes a later paragraph
            // with the same key, from this module or the next, pass unused.
            if (clef.isEmpty() || clefs.contains(clef)) return;
            clefs.insert(clef);
            while (!bloc.isEmpty() && bloc.back().trimmed().isEmpty()) bloc.removeLast();
            ajout += QStringLiteral("\n= ") + clef + u'\n' + (bloc.isEmpty() ? QString() : bloc.join(u'\n') + u'\n');
            if (autresCourts.contains(clef)) courts += QStringLiteral("@court ") + clef + u'\n';
        };
        for (const QString& l0 : autre.split(u'\n')) {
            const QString l = l0.endsWith(u'\r') ? l0.chopped(1) : l0;
            if (l.startsWith(QStringLiteral("@court "))) autresCourts.insert(l.mid(7).trimmed());
            // What stands before the other source's first key is left behind, so the directives at
            // its head do not replace those of the source being completed.
            if (l.startsWith(u'#') || (clef.isEmpty() && !l.startsWith(QStringLiteral("= ")))) continue;
            if (l.startsWith(QStringLiteral("= "))) {
                // The finished paragraph has to be stored before clef and bloc are reset for the
                // next one.
                finir();
                clef = l.mid(2).trimmed();
                bloc.clear();
                continue;
            }
            bloc << l;
        }
        // The last paragraph has no key line after it to close it.
        finir();
    }
    // The short keys go with the directives, before the first key of the source.
    int premiereClef = 0;
    while (premiereClef < propres.size() && !propres[premiereClef].startsWith(QStringLiteral("= "))) ++premiereClef;
    // The final line break is cut because the join below puts one after each line.
    if (!courts.isEmpty()) propres.insert(premiereClef, courts.chopped(1));
    return propres.join(u'\n') + u'\n' + ajout;
}

}  // namespace CompilationModule
