/*
 * Keeps one list of hooks and one of tables, filled by declarations and then only read. Table
 * hooks enter through Ajouter, and FermerTable records their table once the Declaration object is
 * destroyed; standalone hooks go through AjouterSeul, which does both steps. Faults are collected
 * as text and do not stop the declarations.
 */
#include "core/Crochets.h"

#include <QSet>

#include <algorithm>

namespace Crochets {

namespace {

struct Registre {
    std::vector<Crochet> crochets;
    std::vector<Table> tables;
    QStringList anomalies;
    QSet<QString> cles;
};

// Built at the first call, so it exists whichever declaration runs first.
Registre& LeRegistre()
{
    static Registre r;
    return r;
}

}  // namespace

const std::vector<Crochet>& Tous() { return LeRegistre().crochets; }

const std::vector<Table>& Tables() { return LeRegistre().tables; }

QStringList Anomalies() { return LeRegistre().anomalies; }

// The pointer aims into the vector: a later declaration may move the elements and leave it
// dangling.
const Crochet* Trouver(const QString& table, const QString& nom)
{
    for (const Crochet& c : LeRegistre().crochets)
        if (c.table == table && c.nom == nom) return &c;
    return nullptr;
}

int NombreInstalles()
{
    int n = 0;
    for (const Crochet& c : LeRegistre().crochets)
        if (c.Installe()) ++n;
    return n;
}

void DeclarerSonde(const char* table, const char* nom, const char* acces, bool (*sonde)(), const char* minimal)
{
    // A null probe counts as a hook not installed.
    detail::AjouterSeul({QString::fromUtf8(table), QString::fromUtf8(nom), QString::fromUtf8(acces),
                         QString::fromUtf8(minimal), [sonde] { return sonde && sonde(); }});
}

namespace detail {

bool Ajouter(Crochet crochet)
{
    Registre& r = LeRegistre();
    const QString cle = crochet.table + u'\t' + crochet.nom;
    if (r.cles.contains(cle)) {
        r.anomalies << QStringLiteral("%1.%2 is declared twice").arg(crochet.table, crochet.nom);
        return false;
    }
    r.cles.insert(cle);
    r.crochets.push_back(std::move(crochet));
    return true;
}

void AjouterSeul(Crochet crochet)
{
    // Copied before the move below empties the hook.
    const QString table = crochet.table;
    if (!Ajouter(std::move(crochet))) return;
    // Standalone hooks count in the table of their namespace.
    Registre& r = LeRegistre();
    auto it = std::find_if(r.tables.begin(), r.tables.end(), [&](const Table& t) { return t.nom == table; });
    if (it == r.tables.end()) it = r.tables.insert(r.tables.end(), {table, 0, 0});
    // Both counts rise together, so a namespace entry never shows a mismatch.
    ++it->attendus;
    ++it->declares;
}

void FermerTable(const QString& nom, int attendus, int declares)
{
    Registre& r = LeRegistre();
    for (const Table& t : r.tables)
        if (t.nom == nom) {
            r.anomalies << QStringLiteral("table %1 is declared twice").arg(nom);
            return;
        }
    r.tables.push_back({nom, attendus, declares});
    // A hook refused as a duplicate is not in declares, so it is reported here too: 20 expected,
    // 19 declared.
    if (attendus != declares)
        r.anomalies << QStringLiteral("table %1 holds %2 hooks, %3 declared").arg(nom).arg(attendus).arg(declares);
}

}  // namespace detail

}  // namespace Crochets
