// The register of hooks on tables of its own (the program's tables are checked by the start-up
// census in tests/e2e): each declared hook reads its live value, a table whose declared members are
// not its counts and a hook declared twice are reported with the text the census prints.
#include "core/Crochets.h"

#include <gtest/gtest.h>

namespace essai_crochets {

namespace {

struct ServicesEssai {
    std::function<int(int)> Doubler;
    std::function<void()> Prevenir;
    std::function<int()> Horloge;
    bool (*Tester)(int) = nullptr;
    bool (*Regle)(int) = nullptr;
};
ServicesEssai EssaiServices;

struct ServicesIncomplets {
    std::function<void()> Premier;
    std::function<void()> Second;
};
ServicesIncomplets Incomplets;

namespace EssaiSeuls {
std::function<void()> Rappel;
bool (*Question)() = nullptr;
}  // namespace EssaiSeuls

bool g_sondeInstallee = false;
bool Sonde() { return g_sondeInstallee; }
bool Vrai(int) { return true; }

// The declarations of this file, made once for the whole binary (the register only grows).
void Declarer()
{
    static bool fait = false;
    if (fait) return;
    fait = true;
    {
        Crochets::Declaration<ServicesEssai, 3, 2> t("ServicesEssai", "EssaiServices", EssaiServices);
        CROCHET(t, Doubler, "the value itself");
        CROCHET(t, Prevenir, "nothing");
        COUTURE(t, Horloge, "the system clock");
        CROCHET(t, Tester, "false");
        COUTURE(t, Regle, "the rule of the caller");
    }
    {
        Crochets::Declaration<ServicesIncomplets, 2> t("ServicesIncomplets", "Incomplets", Incomplets);
        CROCHET(t, Premier, "nothing");
        CROCHET(t, Premier, "nothing");
    }
    Crochets::DeclarerSeul("EssaiSeuls", "Rappel", EssaiSeuls::Rappel, "nothing");
    Crochets::DeclarerSeul("EssaiSeuls", "Question", EssaiSeuls::Question, "false", /*pourEssais=*/true);
    Crochets::DeclarerSonde("EssaiSonde", "Sauvegarde", "InstallerSauvegarde", &Sonde, "nothing saved");
}

const Crochets::Crochet& Le(const char* table, const char* nom)
{
    const Crochets::Crochet* c = Crochets::Trouver(QString::fromUtf8(table), QString::fromUtf8(nom));
    EXPECT_NE(c, nullptr) << table << "." << nom;
    static const Crochets::Crochet vide;
    return c ? *c : vide;
}

}  // namespace

TEST(Crochets, EachHookReadsTheLiveValueOfItsMemberVariableOrProbe)
{
    Declarer();
    struct Cas {
        const char* table;
        const char* nom;
        const char* acces;
        std::function<void(bool)> poser;
    };
    const Cas cas[] = {
        {"ServicesEssai", "Doubler", "EssaiServices.Doubler",
         [](bool b) { EssaiServices.Doubler = b ? std::function<int(int)>([](int x) { return 2 * x; }) : nullptr; }},
        {"ServicesEssai", "Tester", "EssaiServices.Tester", [](bool b) { EssaiServices.Tester = b ? &Vrai : nullptr; }},
        {"ServicesEssai", "Horloge", "EssaiServices.Horloge",
         [](bool b) { EssaiServices.Horloge = b ? std::function<int()>([] { return 1; }) : nullptr; }},
        {"ServicesEssai", "Regle", "EssaiServices.Regle", [](bool b) { EssaiServices.Regle = b ? &Vrai : nullptr; }},
        {"EssaiSeuls", "Rappel", "EssaiSeuls::Rappel",
         [](bool b) { EssaiSeuls::Rappel = b ? std::function<void()>([] {}) : nullptr; }},
        {"EssaiSonde", "Sauvegarde", "InstallerSauvegarde", [](bool b) { g_sondeInstallee = b; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.acces);
        const Crochets::Crochet& h = Le(c.table, c.nom);
        EXPECT_EQ(h.acces, QString::fromUtf8(c.acces));
        EXPECT_FALSE(h.Installe());
        c.poser(true);
        EXPECT_TRUE(h.Installe());
        c.poser(false);
        EXPECT_FALSE(h.Installe());
    }
    EXPECT_EQ(Le("ServicesEssai", "Doubler").reponseMinimale, QStringLiteral("the value itself"));
    // Seams, of a table (std::function and pointer members) or standalone, and ordinary hooks.
    EXPECT_EQ(Le("ServicesEssai", "Horloge").reponseMinimale, QStringLiteral("the system clock"));
    EXPECT_TRUE(Le("ServicesEssai", "Horloge").pourEssais);
    EXPECT_TRUE(Le("ServicesEssai", "Regle").pourEssais);
    EXPECT_TRUE(Le("EssaiSeuls", "Question").pourEssais);
    EXPECT_FALSE(Le("EssaiSeuls", "Rappel").pourEssais);
    EXPECT_FALSE(Le("ServicesEssai", "Doubler").pourEssais);
    EXPECT_FALSE(Le("ServicesEssai", "Tester").pourEssais);
}

TEST(Crochets, AMissingOrDoubledDeclarationIsReportedWithItsTable)
{
    Declarer();
    // The second table declares its first member twice and its second not at all.
    EXPECT_EQ(Crochets::Anomalies(),
              (QStringList{QStringLiteral("ServicesIncomplets.Premier is declared twice"),
                           QStringLiteral("table ServicesIncomplets holds 2 hooks, 1 declared")}));
    EXPECT_EQ(Crochets::Trouver(QStringLiteral("ServicesIncomplets"), QStringLiteral("Second")), nullptr);
    // The tables with their counts; standalone hooks count in the table of their namespace.
    std::map<QString, std::pair<int, int>> tables;
    for (const Crochets::Table& t : Crochets::Tables()) tables[t.nom] = {t.attendus, t.declares};
    EXPECT_EQ(tables[QStringLiteral("ServicesEssai")], std::make_pair(5, 5));
    EXPECT_EQ(tables[QStringLiteral("ServicesIncomplets")], std::make_pair(2, 1));
    EXPECT_EQ(tables[QStringLiteral("EssaiSeuls")], std::make_pair(2, 2));
    EXPECT_EQ(Crochets::Tous().size(), 9u);
}

}  // namespace essai_crochets
