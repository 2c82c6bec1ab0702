#pragma once
// The register of hooks: every hook of the program (a member of a hook table, or a standalone hook)
// with its table, its name, what the program does while it is empty (its least answer) and a probe
// that reads the live value. It owns nothing but the list; the hooks stay where they are declared.
//
// Each layer declares the hooks of its own folder in one function, Crochets::Declarer<Layer>()
// (core/CrochetsCore.cpp, options/CrochetsOptions.cpp, ... shell/CrochetsShell.cpp, and one per
// windows folder), and Programme::DeclarerCrochets() calls them once, in the order of the layers,
// before any installer runs. Declaring a hook installs nothing.
//
// To declare a table, beside the other tables of its layer:
//     Declaration<ASP::ServicesAspects, 20> t("ASP::ServicesAspects", "ASP::ServicesVoisinsAspects",
//                                              ASP::ServicesVoisinsAspects);
//     CROCHET(t, DessinerLigneAspect, "nothing drawn");
// The counts (std::function members, then function-pointer members) are checked against the size of
// the table at compile time: a hook added to a table without its count changed stops the build, and
// a count changed without its CROCHET line is reported by Anomalies() (the start-up census test
// fails). A hook whose least answer is the program's own, final answer (the clock, a rule its
// caller already applies) is declared with COUTURE instead of CROCHET: it is a seam that only the
// tests fill, the program never installs it and no subsystem waits for it. A standalone hook is
// declared with DeclarerSeul; one kept static in a .cpp with a setter,
// with DeclarerSonde and the probe its module gives (astro/SondesCrochets.h, charts/SondesCrochets.h).
// A new table goes in the declaration function of its folder; the census test also reads the headers
// and names any table of hooks left out.
//
// The start-up census test (tests/e2e/test_recensement_crochets.cpp) runs the program's own
// installers, then checks every declared hook: installed, or listed in the waiting list
// shell/donnees/CrochetsEnAttente.tsv with the subsystem it waits for, never both. When an owner
// installs a hook, its row leaves the waiting list in the same change.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace Crochets {

// One declared hook.
struct Crochet {
    QString table;            // type of its table ("ServicesCommandes"), or namespace of a standalone hook
    QString nom;              // member or variable ("SaisirDonnees")
    QString acces;            // how the code reaches it ("ServicesDispatch.SaisirDonnees")
    QString reponseMinimale;  // what the program does while it is empty
    std::function<bool()> sonde;
    // A seam: its least answer is the program's final answer, so the program leaves it empty, no
    // subsystem waits to install it, and only the tests fill it.
    bool pourEssais = false;
    // The live value is set.
    bool Installe() const { return sonde && sonde(); }
};

// One declared table: the members its size holds and those declared.
struct Table {
    QString nom;
    int attendus = 0;
    int declares = 0;
};

// Every declared hook, in the order of declaration.
const std::vector<Crochet>& Tous();
// Every declared table (standalone hooks are grouped under their namespace).
const std::vector<Table>& Tables();
// Declaration faults: a table whose declared members are not its count, a hook declared twice.
QStringList Anomalies();
// The hook of that table and name, or nullptr.
const Crochet* Trouver(const QString& table, const QString& nom);
// Numbers of declared and installed hooks.
int NombreInstalles();

namespace detail {
// Adds a hook of a table; false (and an anomaly) when it is declared already.
bool Ajouter(Crochet crochet);
// Adds a standalone hook, counted in the table of its namespace.
void AjouterSeul(Crochet crochet);
void FermerTable(const QString& nom, int attendus, int declares);
}  // namespace detail

// Declares the hooks of one table (see the note at the top). The counts are those of the table's
// std::function members and of its function-pointer members.
template <class T, std::size_t NFonctions, std::size_t NPointeurs = 0>
class Declaration {
public:
    using Type = T;
    static_assert(sizeof(T) == NFonctions * sizeof(std::function<void()>) + NPointeurs * sizeof(void (*)()),
                  "The members of this hook table are not its counts: declare the new hook and update the counts");

    Declaration(const char* table, const char* acces, const T& instance)
        : m_table(QString::fromUtf8(table)), m_acces(QString::fromUtf8(acces)), m_instance(&instance)
    {
    }
    ~Declaration() { detail::FermerTable(m_table, static_cast<int>(NFonctions + NPointeurs), m_declares); }
    Declaration(const Declaration&) = delete;
    Declaration& operator=(const Declaration&) = delete;

    template <class F>
    void Ajouter(std::function<F> T::*membre, const char* nom, const char* minimal, bool couture = false)
    {
        Enregistrer(nom, minimal, couture, [t = m_instance, membre] { return static_cast<bool>(t->*membre); });
    }
    template <class R, class... A>
    void Ajouter(R (*T::*membre)(A...), const char* nom, const char* minimal, bool couture = false)
    {
        Enregistrer(nom, minimal, couture, [t = m_instance, membre] { return t->*membre != nullptr; });
    }

private:
    void Enregistrer(const char* nom, const char* minimal, bool couture, std::function<bool()> sonde)
    {
        const QString n = QString::fromUtf8(nom);
        if (detail::Ajouter(
                {m_table, n, m_acces + u'.' + n, QString::fromUtf8(minimal), std::move(sonde), couture}))
            ++m_declares;
    }

    QString m_table;
    QString m_acces;
    const T* m_instance;
    int m_declares = 0;
};

// A standalone hook: a std::function or a function pointer at namespace scope; `pourEssais` marks a
// seam that only the tests fill.
template <class F>
void DeclarerSeul(const char* table, const char* nom, const F& variable, const char* minimal, bool pourEssais = false)
{
    const QString t = QString::fromUtf8(table);
    const QString n = QString::fromUtf8(nom);
    detail::AjouterSeul({t, n, t == QStringLiteral("(global)") ? n : t + QStringLiteral("::") + n,
                         QString::fromUtf8(minimal), [v = &variable] { return static_cast<bool>(*v); }, pourEssais});
}

// A hook kept static in a .cpp behind its setter: `sonde` is its module's probe.
void DeclarerSonde(const char* table, const char* nom, const char* acces, bool (*sonde)(), const char* minimal);

}  // namespace Crochets

// Declares member `membre` of the table of Declaration `declaration` with its least answer.
#define CROCHET(declaration, membre, minimal) \
    (declaration).Ajouter(&std::remove_reference_t<decltype(declaration)>::Type::membre, #membre, minimal)
// Declares member `membre` as a seam: its least answer `minimal` is final (see the note at the top).
#define COUTURE(declaration, membre, minimal)                                                                 \
    (declaration).Ajouter(&std::remove_reference_t<decltype(declaration)>::Type::membre, #membre, minimal, \
                          /*couture=*/true)
