// The study engine's small services: print-only variants, the study point preset of a point
// string, and the program's point of a study point (the glyphs of the study texts).

#include "core/Commandes.h"
#include "core/GestionFontes.h"
#include "options/Options.h"
#include "texts/EtudeSelection.h"

#include <gtest/gtest.h>

namespace essai_test_etude_selection {

TEST(StudySelection, PrintOnlyVariants)
{
    struct Cas {
        int16_t famille, commande, variante;
        bool chargement, attendu;
    } cas[] = {{4, 437, 0, false, false}, {4, 437, 3, false, true}, {4, 437, 2, false, true},
               {4, 438, 1, false, true},  {4, 438, 1, true, false}, {4, 438, 0, false, false},
               {4, 466, 2, false, true},  {4, 466, 1, false, false}, {1, 438, 1, false, false},
               {4, 421, 1, false, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(ZV::EtudeCochee(c.famille, c.commande, c.variante, c.chargement), c.attendu)
            << c.famille << " " << c.commande << " " << c.variante << " " << c.chargement;
}

TEST(StudySelection, PresetOfTheStudyPoints)
{
    const QString garde = OptStr[10];
    OptStr[10] = QString(60, u'1');
    ZV::PresetEcole(10);
    EXPECT_EQ(OptStr[10], QStringLiteral("2222222222") + QStringLiteral("00") + QStringLiteral("2") +
                              QStringLiteral("00") + QStringLiteral("22") + QStringLiteral("00") +
                              QStringLiteral("22") + QStringLiteral("11") + QString(24, u'0'));
    EXPECT_EQ(OptStr[10].size(), 47);
    OptStr[10] = garde;
}

TEST(StudySelection, ProgramPointOfAStudyPoint)
{
    struct Cas {
        int16_t n, p;
    } cas[] = {{0, 0},   {9, 9},   {10, 12}, {11, 15}, {12, 16}, {13, 19},
               {14, 20}, {15, 21}, {16, 22}, {17, -1}, {-1, -1}};
    for (const Cas& c : cas) EXPECT_EQ(ZV::ConvertirIndexPoint(c.n), c.p) << c.n;
    // Under the study family the symbol line of the black moon names the mean black moon.
    const auto garde = GestionFontes::services;
    const int16_t famille = FamilleTextes;
    GestionFontes::services.ConvertirIndexPoint = ZV::ConvertirIndexPoint;
    GestionFontes::services.FamilleTextes = [] { return FamilleTextes; };
    GestionFontes::services.NomPoint = [](int16_t n) { return QStringLiteral("<%1>").arg(n); };
    const bool symboles = AvecFonteSymboles;
    AvecFonteSymboles = false;
    FamilleTextes = 4;
    EXPECT_EQ(GestionFontes::RemplacerCodesSymboles(QStringLiteral("|11 |14")), QStringLiteral("<15> <20>"));
    AvecFonteSymboles = symboles;
    FamilleTextes = famille;
    GestionFontes::services = garde;
}

}  // namespace essai_test_etude_selection
