// The main window's caption as a developer's trace, in the program started as it starts: under start
// code 818 it follows the steps of the chart drawing and of the aspect search while the natal chart
// is drawn; under start code 30 a help request writes the topic's number there and opens no help.
#include "ProgrammeEssai.h"
#include "core/LigneCommande.h"
#include "help/SujetsAide.h"
#include "help/forms/FenetreAide.h"
#include "shell/EtatDispatch.h"

#include <QRegularExpression>

namespace essai_legende_traces {

namespace {

class LegendeTraces : public ProgrammeEssai {
protected:
    void TearDown() override
    {
        CodeDemarrage = 0;
        ProgrammeEssai::TearDown();
    }
};

// Position of the first caption equal to `etape` at or after `depuis`, or -1.
qsizetype Apres(const QStringList& legendes, const QString& etape, qsizetype depuis = 0)
{
    if (depuis < 0) return -1;
    for (qsizetype i = depuis; i < legendes.size(); ++i)
        if (legendes[i] == etape) return i;
    return -1;
}

}  // namespace

TEST_F(LegendeTraces, UnderStartCode818TheCaptionFollowsTheDrawingOfTheNatalChart)
{
    QStringList legendes;
    QString finale;
    Executer([&](FrmPelwick& fenetre) {
        QObject::connect(&fenetre, &QWidget::windowTitleChanged, &fenetre,
                         [&legendes](const QString& t) { legendes << t; });
        CodeDemarrage = 818;
        MontrerThemeNatal();
        CodeDemarrage = 0;
        finale = fenetre.windowTitle();
    });
    // The drawing's steps in their order: the first ring's points, the houses and their stages,
    // the aspects' disc, the strip, the end.
    qsizetype i = 0;
    for (const char* etape : {"A", "B", "B1", "B2", "B3", "B4", "B5", "B6", "B99", "C", "D1", "D9", "D", "E"}) {
        const qsizetype j = Apres(legendes, QString::fromLatin1(etape), i);
        ASSERT_GE(j, 0) << etape << " after " << i << ":\n" << qPrintable(legendes.join(u' '));
        i = j;
    }
    EXPECT_EQ(finale, QStringLiteral("E"));
    // Between the aspects' start and end, the pairs of the Sun, the Moon and Mercury: each pair
    // handed to the search ("a"), and for an accepted aspect "b" then "c" for the same pair.
    // (The disc is prepared first without a search: its span is empty.)
    qsizetype d1 = Apres(legendes, QStringLiteral("D1")), d9 = Apres(legendes, QStringLiteral("D9"), d1);
    while (d1 >= 0 && d9 == d1 + 1) {
        d1 = Apres(legendes, QStringLiteral("D1"), d9);
        d9 = Apres(legendes, QStringLiteral("D9"), d1);
    }
    ASSERT_GE(d1, 0);
    ASSERT_GT(d9, d1);
    const QRegularExpression paire(QStringLiteral("^([abc]) ([0-2])-([0-2])$"));
    QStringList remises;
    for (qsizetype k = d1 + 1; k < d9; ++k) {
        const auto m = paire.match(legendes[k]);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(legendes[k]);
        EXPECT_NE(m.captured(2), m.captured(3)) << qPrintable(legendes[k]);
        if (m.captured(1) == u"a") remises << legendes[k].mid(2);
        if (m.captured(1) == u"b") {
            EXPECT_EQ(legendes[k - 1], QStringLiteral("a ") + legendes[k].mid(2));
            EXPECT_EQ(legendes[k + 1], QStringLiteral("c ") + legendes[k].mid(2));
        }
    }
    // Three points, each pair once.
    EXPECT_EQ(remises.size(), 3) << qPrintable(remises.join(u' ')) << "\n" << qPrintable(legendes.join(u' '));
    remises.removeDuplicates();
    EXPECT_EQ(remises.size(), 3);
}

TEST_F(LegendeTraces, UnderStartCode30HelpWritesTheTopicsNumberInTheCaption)
{
    QString legende;
    bool aideOuverte = true;
    int32_t attendu = 0;
    Executer([&](FrmPelwick& fenetre) {
        CodeDemarrage = 30;
        attendu = AIDEWIN::SujetDemande(78, false);
        ASSERT_TRUE(ServicesDispatch.AfficherAide);
        ServicesDispatch.AfficherAide(78);
        QApplication::processEvents();
        CodeDemarrage = 0;
        legende = fenetre.windowTitle();
        aideOuverte = FenetreAide::Ouverte() && FenetreAide::Ouverte()->isVisible();
    });
    EXPECT_EQ(legende, QString::number(attendu));
    EXPECT_FALSE(aideOuverte);
}

}  // namespace essai_legende_traces
