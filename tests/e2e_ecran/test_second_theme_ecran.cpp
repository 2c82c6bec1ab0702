// The interpretation items that need a second chart, as a user meets them: the item opens the chart
// entry form on two columns, and the heading of the second column says what to enter there (the
// second person's chart, the solar return, the date the forecasts start from); the next entry of a
// chart command does not inherit that heading.
#include "ParcoursFenetres.h"

#include "charts/forms/FrmSaisie9.h"
#include "core/Ressources.h"
#include "e2e/MenusEssai.h"

#include <QLabel>
#include <QTest>

namespace essai_second_theme_ecran {

namespace {

using SecondThemeEcran = ProgrammeEssai;

struct Cas {
    int commande;
    int texte;   // the heading of the second column
};

// The headings of the entry form's columns shown when `action` runs, the form then cancelled;
// empty when no form came up.
QStringList Entetes(const std::function<void()>& action)
{
    QStringList vues;
    bool vue = false;
    SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&] {
            vue = true;
            for (QLabel* l : f.NatalEtude)
                if (l && l->isVisibleTo(&f)) vues << l->text();
            QTest::keyClick(&f, Qt::Key_Escape);
        });
    };
    action();
    QApplication::processEvents();
    SaisieFenetres::AvantAffichage = nullptr;
    if (!vue) return {};
    return vues;
}

}  // namespace

TEST_F(SecondThemeEcran, EachItemThatNeedsASecondChartSaysWhatToEnterInIt)
{
    // Comparison, solar return and transit dates of the user's modules, and the couple study.
    const Cas cas[] = {{442, 1347}, {443, 1353}, {444, 4671}, {466, 1347}};
    Executer(
        [&](FrmPelwick& fenetre) {
            MontrerThemeNatal();
            // Any other window that comes up is cancelled and noted; the entry forms are answered
            // below.
            const auto rien = [](QWidget*) {};
            Veilleur veilleur({{QStringLiteral("FrmSaisie9"), rien}, {QStringLiteral("FrmSaisieSimpl"), rien}});
            for (const Cas& c : cas) {
                SCOPED_TRACE(c.commande);
                QAction* a = essai::ActionMenu(fenetre, c.commande);
                ASSERT_NE(a, nullptr);
                ASSERT_TRUE(a->isEnabled());
                const QStringList entetes = Entetes([a] { a->trigger(); });
                ASSERT_EQ(entetes.size(), 2) << qPrintable(entetes.join(u'|'));
                EXPECT_FALSE(entetes[0].trimmed().isEmpty()) << "the natal column has no heading";
                EXPECT_EQ(entetes[1], Ressources::Texte(c.texte));
            }
            // The entry of a chart command afterwards keeps its own headings.
            const QStringList saisie = Entetes([] { Commande(249); });
            ASSERT_EQ(saisie.size(), 2) << qPrintable(saisie.join(u'|'));
            EXPECT_NE(saisie[1], Ressources::Texte(4671));
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

}  // namespace essai_second_theme_ecran
