// The general summary of positions as a user reaches it: the natal chart shown, its menu item
// makes the summary from the user's data module and shows it in a rich-text window, every chart
// item and dominant's variable of its paragraphs filled in.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "MenusEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Restaurer.h"
#include "options/Options.h"
#include "texts/forms/FrmShowTextes.h"

#include <QAction>
#include <QDate>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>

namespace essai_recapitulatif_positions {

namespace {

using RecapitulatifProgramme = ProgrammeEssai;


using EssaiCartes::CarteAnne;

using essai::ActionMenu;

// The line of the text that starts with a caption.
QString Ligne(const QString& texte, const QString& debut)
{
    for (const QString& l : texte.split(u'\n'))
        if (l.trimmed().startsWith(debut)) return l.trimmed();
    return {};
}

}  // namespace

TEST_F(RecapitulatifProgramme, TheSummaryOfTheNatalChartShowsItsPositionsWithEveryVariableFilled)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        QAction* action = ActionMenu(fenetre, 448);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << "the summary command runs";
        action->trigger();
        QApplication::processEvents();
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->windowTitle().toStdString(), "Anne Martin - R\u00e9capitulatif g\u00e9n\u00e9ral des positions");
        const QString texte = t->TxtLib->toPlainText();
        const std::string vu = texte.toStdString();
        // The date of the day, the title of the natal level, then each summary in order.
        // The date in the long form of the French texts (CLDR's "EEEE d MMMM y"), whatever the
        // language of the system.
        static const char* const kJours[7] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
        static const char* const kMois[12] = {"janvier", "f\u00e9vrier", "mars", "avril", "mai", "juin", "juillet",
                                              "ao\u00fbt", "septembre", "octobre", "novembre", "d\u00e9cembre"};
        const QDate jour = QDate::currentDate();
        EXPECT_TRUE(texte.contains(QStringLiteral("R\u00e9capitulatif \u00e9tabli le %1 %2 %3 %4")
                                       .arg(QString::fromUtf8(kJours[jour.dayOfWeek() - 1]))
                                       .arg(jour.day())
                                       .arg(QString::fromUtf8(kMois[jour.month() - 1]))
                                       .arg(jour.year())))
            << vu;
        const QStringList ordre = {QStringLiteral("Natal"), QStringLiteral("Donn\u00e9es du th\u00e8me"),
                                   QStringLiteral("Positions des plan\u00e8tes"),
                                   QStringLiteral("Cuspides des maisons"),
                                   QStringLiteral("Aspects majeurs"), QStringLiteral("Forces des plan\u00e8tes")};
        qsizetype avant = -1;
        for (const QString& titre : ordre) {
            const qsizetype ici = texte.indexOf(titre, avant + 1);
            EXPECT_GT(ici, avant) << titre.toStdString() << "\n" << vu;
            avant = ici;
        }
        // The chart's items in place of their codes.
        EXPECT_EQ(Ligne(texte, QStringLiteral("Nom :")).toStdString(), "Nom : Martin Anne");
        EXPECT_TRUE(Ligne(texte, QStringLiteral("Lieu :")).contains(QStringLiteral("Lyon"))) << vu;
        const QString soleil = Ligne(texte, QStringLiteral("Soleil :"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Soleil : 24\\D.*Tau")).match(soleil).hasMatch())
            << soleil.toStdString();
        for (int maison = 1; maison <= 12; ++maison)
            EXPECT_GT(Ligne(texte, QStringLiteral("Maison %1 :").arg(maison)).size(), 12) << maison << "\n" << vu;
        // The dominants' shares of the elements and modes, each a whole percentage.
        const QRegularExpression parts(
            QStringLiteral("feu +(\\d+) %, terre +(\\d+) %, air +(\\d+) %, eau +(\\d+) %"));
        const auto m = parts.match(texte);
        ASSERT_TRUE(m.hasMatch()) << vu;
        int somme = 0;
        for (int i = 1; i <= 4; ++i) somme += m.captured(i).toInt();
        EXPECT_GT(somme, 0) << "the strengths were computed before the dominants";
        EXPECT_TRUE(QRegularExpression(QStringLiteral("cardinal +\\d+ %, fixe +\\d+ %, mutable +\\d+ %"))
                        .match(texte)
                        .hasMatch())
            << vu;
        // Each aspect once, though the summary computes the chart's aspects in two passes.
        const QString conjonctions = Ligne(texte, QStringLiteral("Conjonctions :"));
        ASSERT_FALSE(conjonctions.isEmpty()) << vu;
        const QString premiere = conjonctions.mid(15).section(u'(', 0, 0).trimmed();
        EXPECT_EQ(texte.count(premiere + QStringLiteral(" (")), 1) << premiere.toStdString() << "\n" << vu;
        EXPECT_FALSE(texte.contains(QStringLiteral("&&"))) << vu;
        EXPECT_FALSE(texte.contains(QStringLiteral("$$"))) << vu;
        EXPECT_FALSE(texte.contains(QStringLiteral("-----"))) << "no code out of range";
        EXPECT_FALSE(texte.contains(QStringLiteral("PLANETES"))) << "no key shown";
        t->close();
    });
}

}  // namespace essai_recapitulatif_positions

namespace essai_recapitulatif_positions {

// The summary in English, the language chosen for the texts, from the French program: every word
// of it is English, the birth's month and the chart's title too, the birth dated in the English order.
TEST_F(RecapitulatifProgramme, TheSummaryInTheTextLanguageHasNoWordOfTheInterfaces)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        const Restaurer<int16_t> langue(OptInt[180]);
        OptInt[180] = 2;
        QAction* action = ActionMenu(fenetre, 448);
        ASSERT_NE(action, nullptr);
        action->trigger();
        QApplication::processEvents();
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        const QString texte = t->TxtLib->toPlainText();
        const std::string vu = texte.toStdString();
        for (const char* anglais : {"Summary drawn up on", "Positions of the planets", "House 1:",
                                    "Balance of the elements: fire", "May 15 1990"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(anglais))) << anglais << "\n" << vu;
        for (const char* francais : {"R\u00e9capitulatif", "Soleil", "Maison", "R\u00e9partition", "Mai 1990",
                                     "Th\u00e8me", "Natal\n"})
            EXPECT_FALSE(texte.contains(QString::fromUtf8(francais))) << francais << "\n" << vu;
        t->close();
    });
}

}  // namespace essai_recapitulatif_positions
