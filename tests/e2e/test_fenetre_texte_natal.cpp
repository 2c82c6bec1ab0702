// The natal text windows as a user first sees them, the program started in French or in English
// (its language switch): the program's natal text (F6) opens at its first line, its symbol headings
// (a planet's glyph with its sign's glyph, then with its house in Roman figures) drawn by the
// program's glyph font, not shown as the letters that stand for the glyphs; the user's natal text
// with its paragraph titles ticked names each aspect after a blank ("Jupiter - Uranus in
// Opposition", never "Uranusin").
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "TextesMenu.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "shell/GestionLangue.h"
#include "texts/Rtf.h"
#include "app/InstallationProgramme.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <functional>
#include <utility>
#include <vector>

namespace essai_fenetre_texte_natal {

namespace {

struct Langue {
    const char* code;       // the language switch of the command line
    const char* opposition; // the title of Jupiter's opposition to Uranus, up to its orb
};

using FenetreTexteNatal = ProgrammeEnLangue<Langue>;

// The runs of the text shown whose format names the glyph font: their text, and what is wrong with
// each as the screen draws it (empty when the glyph font itself draws every character of it).
struct RunGlyphes {
    QString texte;
    QString faute;
};
std::vector<RunGlyphes> RunsGlyphes(const QTextDocument& d)
{
    std::vector<RunGlyphes> runs;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QStringList familles = f.charFormat().fontFamilies().toStringList();
            if (familles.size() != 1 || !GestionRTF::EstPoliceSymboles(familles.front())) continue;
            QFont police = f.charFormat().font();
            police.setStyleStrategy(QFont::NoFontMerging);
            RunGlyphes r{f.text(), QString()};
            const QString famille = QFontInfo(police).family();
            if (famille.compare(familles.front(), Qt::CaseInsensitive) != 0) {
                r.faute = QStringLiteral("drawn in ") + famille;
            } else {
                const QFontMetrics mesures(police);
                for (const QChar c : f.text())
                    if (!c.isSpace() && !mesures.inFont(c)) r.faute += QStringLiteral("no glyph for ") + c + u' ';
            }
            runs.push_back(r);
        }
    return runs;
}

}  // namespace

TEST_P(FenetreTexteNatal, TheNatalTextOpensAtItsTopWithItsSymbolHeadingsDrawnInTheGlyphFont)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        EssaiCartes::CarteAnne();
        FrmShowTextes* t = essai::OuvrirTextesMenu(fenetre, 421, 1);
        ASSERT_TRUE(t);
        // The symbols asked in the panel (whatever an earlier text of this run left there).
        QCheckBox* symboles = nullptr;
        for (QCheckBox* b : t->QorChk)
            if (b->isVisible() && b->text() == Ressources::Texte(4810)) symboles = b;
        ASSERT_TRUE(symboles) << "the symbols box of the panel";
        if (!symboles->isChecked()) {
            symboles->setChecked(true);
            t->CmdOk->click();
        }
        // The window laid out as the user sees it.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        ASSERT_TRUE(t->isVisible());
        const QScrollBar* barre = t->TxtLib->verticalScrollBar();
        EXPECT_GT(barre->maximum(), 0) << "a text longer than its box";
        EXPECT_EQ(barre->value(), 0) << "the text is read from its first line";
        // Anne Martin's Sun in Taurus in the 8th house, her Moon in Capricorn in the 4th: each
        // planet's paragraphs are headed with its glyph and its sign's, then its glyph and the
        // house's number.
        const std::vector<RunGlyphes> runs = RunsGlyphes(*t->TxtLib->document());
        EXPECT_GE(runs.size(), 20u) << "two headings for each of the ten planets";
        for (const RunGlyphes& r : runs) EXPECT_TRUE(r.faute.isEmpty()) << '"' << r.texte.toStdString() << "\": "
                                                                         << r.faute.toStdString();
        const QString texte = t->TxtLib->toPlainText();
        EXPECT_TRUE(texte.contains(QStringLiteral("\nVIII\n")) || texte.contains(QStringLiteral(" VIII\n")))
            << "the Sun's house in Roman figures";
        t->close();
    });
}

// At Anne Martin's birth Jupiter stood at 99.56 degrees (9 Cancer) and Uranus at 279.18 (9
// Capricorn), 179.62 degrees apart (geocentric apparent longitudes of date, npm astronomy-engine
// 2.1.19): their opposition is in her chart, and so in the user's natal text.
TEST_P(FenetreTexteNatal, TheParagraphTitlesOfTheUsersNatalTextNameEachAspectAfterABlank)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        EssaiCartes::CarteAnne();
        FrmShowTextes* t = essai::OuvrirTextesMenu(fenetre, 441, 2);
        ASSERT_TRUE(t);
        QCheckBox* titres = nullptr;
        for (QCheckBox* b : t->QorChk)
            if (b->isVisible() && b->text() == Ressources::Texte(2027)) titres = b;
        ASSERT_TRUE(titres) << "the paragraph-title box of the panel";
        titres->setChecked(true);
        t->CmdOk->click();
        QApplication::processEvents();
        const QStringList lignes = t->TxtLib->toPlainText().split(u'\n');
        const QString opposition = QString::fromUtf8(GetParam().opposition);
        EXPECT_TRUE(lignes.filter(opposition).size() > 0) << t->TxtLib->toPlainText().left(2000).toStdString();
        // Every aspect's title: two points, the word before the aspect after a blank, the aspect and
        // its distance in parentheses.
        const QRegularExpression titreAspect(QStringLiteral("^\\S.* - .+ \\(\\d+\u00b0\\d\\d\\)$"));
        const QRegularExpression colle(QStringLiteral("[^ ](in|en) [A-Z]\\S* \\(\\d+\u00b0"));
        int aspects = 0;
        for (const QString& l : lignes) {
            if (!titreAspect.match(l).hasMatch()) continue;
            ++aspects;
            EXPECT_FALSE(colle.match(l).hasMatch()) << l.toStdString();
        }
        EXPECT_GE(aspects, 10) << t->TxtLib->toPlainText().left(2000).toStdString();
        t->close();
    });
}

// The karmic study's panel says from which day its forecasts run (chart 1's moment), and says it
// again when the user comes back to the window after moving that chart.
TEST_P(FenetreTexteNatal, TheKarmicPanelNamesTheDayItsForecastsStartFromAtEachActivation)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        EssaiCartes::CarteAnne();
        MontrerThemeNatal();
        // 2026 December 17 at noon UT, then 2027 March 1 (JD 2461392.0 and 2461466.0, the Julian-day
        // tables of the Astronomical Almanac).
        JourJulienSlot[1] = 2461392.0 - 2451545.0;
        FrmShowTextes* f = essai::OuvrirTextesMenu(fenetre, 468, 6);
        ASSERT_TRUE(f);
        const auto ligne = [f] {
            const QLabel* l = f->CadVelmor->findChild<QLabel*>(QStringLiteral("LibQor2"));
            return l && l->isVisibleTo(f) ? l->text() : QString();
        };
        const char* const debuts[][2] = {{"Pr\u00e9visions \u00e0 partir du", "Forecasts"},
                                         {"17", "17"}, {"2026", "2026"}};
        const bool fr = QLatin1String(GetParam().code) == QLatin1String("FR");
        for (const auto& d : debuts)
            EXPECT_TRUE(ligne().contains(QString::fromUtf8(d[fr ? 0 : 1]))) << ligne().toStdString();
        JourJulienSlot[1] = 2461466.0 - 2451545.0;
        QEvent active(QEvent::WindowActivate);
        QApplication::sendEvent(f, &active);
        EXPECT_TRUE(ligne().contains(QStringLiteral("2027"))) << ligne().toStdString();
        f->close();
    });
}

INSTANTIATE_TEST_SUITE_P(FrancaisAnglais, FenetreTexteNatal,
                         ::testing::Values(Langue{"FR", "Jupiter - Uranus en Opposition ("},
                                           Langue{"US", "Jupiter - Uranus in Opposition ("}),
                         [](const ::testing::TestParamInfo<Langue>& i) { return std::string(i.param.code); });

}  // namespace essai_fenetre_texte_natal
