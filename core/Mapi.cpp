/*
 * Cuts and joins delimited texts, tests point pairs against the study options and words a menu
 * hint. Filling an array repeats the token cut on a private copy of the text, which shrinks at
 * each step until it is empty.
 */
#include "core/Mapi.h"

#include "core/Ressources.h"

namespace {

// Blanks (spaces) removed at both ends, as the program's trimming does; tabs stay.
QString SansBlancs(const QString& t)
{
    // A text of spaces alone brings debut up to fin, and the result is empty.
    qsizetype debut = 0, fin = t.size();
    while (debut < fin && t[debut] == u' ') ++debut;
    while (fin > debut && t[fin - 1] == u' ') --fin;
    return t.mid(debut, fin - debut);
}

}  // namespace

namespace mapi {

int32_t CompterChamps(const QString& texte, const QString& delimiteur)
{
    if (texte.isEmpty()) return 0;
    if (delimiteur.isEmpty()) return 1;   // no delimiter can be found: one field
    int32_t c = 0;
    qsizetype k = texte.indexOf(delimiteur, 0, Qt::CaseInsensitive);
    while (k >= 0) {
        ++c;
        k = texte.indexOf(delimiteur, k + 1, Qt::CaseInsensitive);
    }
    // A closing delimiter opens no further field: with ";", both "a;b" and "a;b;" count 2.
    if (QString(texte.back()).compare(delimiteur, Qt::CaseInsensitive) == 0) return c;
    return c + 1;
}

QString ExtraireJeton(QString& texte, const QString& delimiteur)
{
    // An empty delimiter would be found at position 0 and cut off one character per call; -1 makes
    // the whole text the token instead.
    const qsizetype k = delimiteur.isEmpty() ? -1 : texte.indexOf(delimiteur, 0, Qt::CaseInsensitive);
    if (k >= 0) {
        const QString jeton = SansBlancs(texte.left(k));
        texte = texte.mid(k + 1);
        return jeton;
    }
    const QString jeton = SansBlancs(texte);
    texte.clear();
    return jeton;
}

void DecouperDansTableau(QStringList& tableau, const QString& texte, const QString& delimiteur)
{
    QString reste = texte;
    // The size of the array sets how many tokens are taken; text left after the last element is
    // dropped.
    for (QString& element : tableau) element = ExtraireJeton(reste, delimiteur);
}

QString JoindreTableau(const QStringList& tableau, const QString& delimiteur)
{
    QString t;
    for (const QString& element : tableau) {
        // Tests the text built so far, not the element's position: "", "a", "", "b" joined with
        // ";" give "a;;b".
        if (!t.isEmpty()) t += delimiteur;
        t += element;
    }
    return t;
}

// The order of the pair matters: b selects the rule and its option, then a must fit it. (12, 7)
// can pass under the first rule, while (7, 12) fails under the second because 7 is above 6.
bool TestCoupleNoeuds(int16_t a, int16_t b)
{
    const bool noeudA = a == 12 || a == 13;
    if (b >= 5 && b <= 9) return OptionEtudePlanetesLentesNoeuds && noeudA;
    if (b == 12 || b == 13) return OptionEtudeNoeudsPlanetes && a >= 0 && a <= 6;
    return false;
}

}  // namespace mapi

namespace MESSAGE {

QString TexteMenuCommande(int16_t m, int32_t n)
{
    // Until a caption function is installed, the sentence is still built, with nothing between the
    // first quotes.
    const QString menu = LegendeMenu ? Ressources::NettoyerLibelle(LegendeMenu(m)) : QString();
    return Ressources::Texte(1584) + QStringLiteral(" '") + menu + QStringLiteral("', ") + Ressources::Texte(3002)
         + QStringLiteral(" '") + Ressources::TexteMenu(n, 0) + QStringLiteral("'");
}

}  // namespace MESSAGE
