// The rows of the list of sensitive points built from a set of targets: the sign headings before
// the first target of each sign entered, the sign starts told by their heading alone, the cusps,
// and the aspect ends marked applying below the exact place and separating above it. The targets
// of a natal point at 10° with a sextile and an orb of 3° are 67°, 73°, 307° and 313° (the worked
// example of the search set-up).
#include "predictive/PointsSensibles.h"

#include <gtest/gtest.h>

#include <QMap>

#include <array>

namespace essai_points_sensibles {

namespace {

DX::DescriptionAspect Decrire(int16_t code)
{
    static const QMap<int16_t, std::pair<const char*, double>> t = {{1, {"Cnj", 0}}, {3, {"Sex", 60}}};
    DX::DescriptionAspect d;
    d.notation = QString::fromLatin1(t.value(code).first);
    d.angle = t.contains(code) ? t.value(code).second : -1;
    d.famille = 1;
    return d;
}

DX::PreparationCibles Preparer(int mode, std::vector<double> cuspes, bool signes)
{
    DX::PreparationCibles p;
    p.aspects = DX::PreparerListeAspects(QStringLiteral("03 "), Decrire);
    p.natals = {{2, 10.0, {3.0, 3.0}}};
    p.cibles = DX::PreparerCibles(p.aspects, p.natals, mode, cuspes, signes);
    return p;
}

// A row as "heading sign" or "code angle kind longitude".
std::vector<QString> Texte(const std::vector<DAT1::LignePointSensible>& lignes)
{
    std::vector<QString> t;
    for (const auto& l : lignes) {
        if (l.enteteSigne) t.push_back(QStringLiteral("*%1").arg(l.signe));
        else t.push_back(QStringLiteral("%1 %2 %3 %4").arg(l.code).arg(double(l.angle)).arg(l.genre).arg(l.longitude));
    }
    return t;
}

}  // namespace

TEST(PointsSensibles, TheRowsFollowTheTargetsInLongitudeUnderTheHeadingOfTheirSign)
{
    const struct {
        const char* nom;
        int mode;
        std::vector<double> cuspes;
        bool signes;
        std::vector<QString> attendu;
    } cas[] = {
        {"exact", 1, {}, false, {"*3", "2 60 0 70", "*11", "2 60 0 310"}},
        {"orb entry and exit", 2, {}, false,
         {"*3", "2 60 -1 67", "2 60 1 73", "*11", "2 60 -1 307", "2 60 1 313"}},
        {"orb entry and exact", 3, {}, false,
         {"*3", "2 60 -1 67", "2 60 0 70", "*11", "2 60 -1 307", "2 60 0 310"}},
        {"both ends and exact", 4, {}, false,
         {"*3", "2 60 -1 67", "2 60 0 70", "2 60 1 73", "*11", "2 60 -1 307", "2 60 0 310", "2 60 1 313"}},
        // A cusp in a sign of its own gets its heading; a cusp and a target share theirs.
        {"cusps", 1, {5, 65}, false, {"*1", "-22 0 0 5", "*3", "-21 0 0 65", "2 60 0 70", "*11", "2 60 0 310"}},
    };
    for (const auto& c : cas) {
        const auto lignes = DAT1::LignesPointsSensibles(Preparer(c.mode, c.cuspes, c.signes));
        EXPECT_EQ(Texte(lignes), c.attendu) << c.nom;
    }
}

TEST(PointsSensibles, SignStartsGiveEveryHeadingAndNoRowOfTheirOwn)
{
    const auto lignes = DAT1::LignesPointsSensibles(Preparer(1, {}, true));
    std::vector<QString> entetes;
    for (const QString& t : Texte(lignes))
        if (t.startsWith(u'*')) entetes.push_back(t);
    ASSERT_EQ(entetes.size(), 12U);
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(entetes[size_t(s - 1)], QStringLiteral("*%1").arg(s));
    EXPECT_EQ(lignes.size(), 12U + 2U);
}

// Under unequal constellations the headings follow the signs' own starts: with Gemini beginning
// at 75 degrees the sextile's targets at 67 and 73 degrees stand under Taurus.
TEST(PointsSensibles, TheHeadingsFollowTheStartsOfUnequalSigns)
{
    DX::PreparationCibles p;
    p.aspects = DX::PreparerListeAspects(QStringLiteral("03 "), Decrire);
    p.natals = {{2, 10.0, {3.0, 3.0}}};
    const std::array<double, 12> debuts{0, 30, 75, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    p.cibles = DX::PreparerCibles(p.aspects, p.natals, 2, {}, false, {}, &debuts);
    EXPECT_EQ(Texte(DAT1::LignesPointsSensibles(p)),
              (std::vector<QString>{"*2", "2 60 -1 67", "2 60 1 73", "*11", "2 60 -1 307", "2 60 1 313"}));
}

TEST(PointsSensibles, AStopRequestEndsTheRowsWhereTheyAre)
{
    int appels = 0;
    const auto lignes = DAT1::LignesPointsSensibles(Preparer(2, {}, false), [&appels] { return ++appels > 2; });
    EXPECT_EQ(Texte(lignes), (std::vector<QString>{"*3", "2 60 -1 67", "2 60 1 73"}));
}

}  // namespace essai_points_sensibles
