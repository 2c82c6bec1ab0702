/*
 * Turns tab-separated tables into maps from command number to row, used to look up a command's
 * description or name. LireLignes splits and filters the text, then LireDescriptions and LireNoms
 * check the fields of a row and keep it only if all of them are accepted. Descriptions and Noms do
 * this once, on first use, and keep the result; DescriptionDe and NomDe return pointers into it. A
 * rejected row is absent from the map, so its command gives null unless another row supplies it.
 */
#include "drawing/TablesTitres.h"

#include <QFile>

namespace TablesTitres {

namespace {

void Signaler(QStringList* erreurs, int numero, const QString& ligne)
{
    if (erreurs) erreurs->append(QStringLiteral("line %1: %2").arg(numero).arg(ligne));
}

// A command number 0..32767.
bool LireCommande(const QString& champ, int16_t& commande)
{
    bool ok = false;
    const int v = champ.toInt(&ok);
    if (!ok || v < 0 || v > 32767) return false;
    commande = int16_t(v);
    return true;
}

// A text number 1..99999, or 0 for the marks "*" and "-".
bool LireNumeroTexte(const QString& champ, int32_t& numero)
{
    if (champ == u"*" || champ == u"-") {
        numero = 0;
        return true;
    }
    bool ok = false;
    const int v = champ.toInt(&ok);
    if (!ok || v < 1 || v > 99999) return false;
    numero = v;
    return true;
}

// A resource that cannot be opened gives an empty text, which parses to an empty table rather than
// an error.
QString LireRessource(const QString& nom)
{
    QFile f(nom);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

std::vector<QStringList> LireLignes(const QString& texte, int colonnes, QStringList* erreurs)
{
    std::vector<QStringList> lignes;
    int numero = 0;
    for (const QString& brute : texte.split(u'\n')) {
        // Counted before the skips, so a reported number is the line's place in the text, starting
        // at 1.
        ++numero;
        QString ligne = brute;
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        // A comment needs its # in the first column; after leading spaces the line is treated as
        // data.
        if (ligne.trimmed().isEmpty() || ligne.startsWith(u'#')) continue;
        const QStringList champs = ligne.split(u'\t');
        if (champs.size() != colonnes) {
            Signaler(erreurs, numero, ligne);
            continue;
        }
        lignes.push_back(champs);
    }
    return lignes;
}

std::map<int16_t, LigneDescription> LireDescriptions(const QString& texte, QStringList* erreurs)
{
    std::map<int16_t, LigneDescription> table;
    int rang = 0;
    for (const QStringList& c : LireLignes(texte, 5, erreurs)) {
        ++rang;
        LigneDescription d;
        bool ok = LireCommande(c[0], d.commande) && LireNumeroTexte(c[1], d.texte);
        if (ok && c[2] != u"-") {
            // Letters combine: "SD" sets sideral and date. One unknown letter rejects the whole
            // row.
            for (QChar f : c[2]) {
                if (f == u'S') d.sideral = true;
                else if (f == u'Z') d.zodiaque = true;
                else if (f == u'D') d.date = true;
                else if (f == u'W') d.dateToujours = true;
                else ok = false;
            }
        }
        if (ok && c[3] != u"-") d.remplacement = c[3];
        if (ok && c[4] != u"-") {
            const qsizetype egal = c[4].indexOf(u'=');
            // "quartier=2105" gives the state quartier and number 2105, while "code982=abc" gives
            // the fixed text abc. A value of 0 or below is stored as text; a missing state name or
            // an empty value rejects the row.
            if (egal <= 0) ok = false;
            else {
                d.varianteEtat = c[4].left(egal);
                const QString valeur = c[4].mid(egal + 1);
                bool nombre = false;
                const int n = valeur.toInt(&nombre);
                if (nombre && n > 0) d.varianteNumero = n;
                else if (!valeur.isEmpty()) d.varianteTexte = valeur;
                else ok = false;
            }
        }
        // The first valid row of a command wins; a repeat is reported and dropped.
        if (!ok || table.count(d.commande)) {
            Signaler(erreurs, rang, c.join(u'\t'));
            continue;
        }
        table[d.commande] = d;
    }
    return table;
}

std::map<int16_t, LigneNom> LireNoms(const QString& texte, QStringList* erreurs)
{
    std::map<int16_t, LigneNom> table;
    int rang = 0;
    for (const QStringList& c : LireLignes(texte, 6, erreurs)) {
        ++rang;
        LigneNom n;
        // The length is tested because contains looks for a substring and would also accept an
        // empty field or "MP".
        bool ok = LireCommande(c[0], n.commande) && c[1].size() == 1 && QStringLiteral("MPX-").contains(c[1]) &&
                  LireNumeroTexte(c[2], n.texte);
        if (ok) n.forme = c[1][0];
        bool nombre = false;
        n.modeNiveaux = int16_t(c[3].toInt(&nombre));
        ok = ok && nombre && (n.modeNiveaux == 0 || n.modeNiveaux == 2 || n.modeNiveaux == 3);
        if (ok && c[4] != u"-") {
            const QStringList p = c[4].split(u',');
            bool a = false, b = false;
            if (p.size() == 2) {
                n.paire[0] = int16_t(p[0].toInt(&a));
                n.paire[1] = int16_t(p[1].toInt(&b));
            }
            ok = a && b && n.paire[0] >= 0 && n.paire[0] <= 3 && n.paire[1] >= 0 && n.paire[1] <= 3;
        }
        // Mode 3 requires a pair and the other modes refuse one: "3" with "0,2" passes, "2" with
        // "0,2" or "3" with "-" does not. The test works because paire[0] stays -1 when the field
        // is "-".
        ok = ok && (n.modeNiveaux == 3) == (n.paire[0] >= 0);
        if (ok) {
            if (c[5] == u"H") n.harmonique = true;
            else ok = c[5] == u"-";
        }
        if (!ok || table.count(n.commande)) {
            Signaler(erreurs, rang, c.join(u'\t'));
            continue;
        }
        table[n.commande] = n;
    }
    return table;
}

const std::map<int16_t, LigneDescription>& Descriptions()
{
    // Built on the first call and shared afterwards. No error list is passed, so rejected rows are
    // dropped silently.
    static const auto table = LireDescriptions(LireRessource(QStringLiteral(":/dessin/DescriptionsTechniques.tsv")));
    return table;
}

const std::map<int16_t, LigneNom>& Noms()
{
    static const auto table = LireNoms(LireRessource(QStringLiteral(":/dessin/NomsTechniques.tsv")));
    return table;
}

const LigneDescription* DescriptionDe(int16_t commande)
{
    const auto& t = Descriptions();
    const auto i = t.find(commande);
    return i == t.end() ? nullptr : &i->second;
}

const LigneNom* NomDe(int16_t commande)
{
    const auto& t = Noms();
    const auto i = t.find(commande);
    return i == t.end() ? nullptr : &i->second;
}

}  // namespace TablesTitres
