// The tips of the day: the order in which lines are shown (the second line first, the wrap, the
// contextual and foreign-module lines skipped, the 30th refused line shown all the same), the
// contextual lines with and without their caption, and the tips window offscreen: the start-up box,
// the next tip, a contextual tip stopped for good and every contextual tip shown again.
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "help/Astuces.h"
#include "help/forms/FrmAstuce.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_astuces {

namespace {

const QStringList kLignes = {
    QStringLiteral("First line"),                   // 1
    QStringLiteral("VZO|Second, a natal module"),   // 2
    QStringLiteral("Z001|A contextual tip"),        // 3
    QStringLiteral("TAR|A module that is not eligible"),  // 4
    QStringLiteral("TARWIN|Eligible by its second code"),  // 5
    QStringLiteral("Y001|Read three at a time: Y00 is no code"),  // 6
    QStringLiteral("ZVZ|A code starting with Z"),   // 7
    QStringLiteral("  Plain, kept as written  "),   // 8
};

// The registry values of the tips (per user, in the test's own folder), emptied for each test.
class RegistreVide {
public:
    RegistreVide()
    {
        for (const QString& n : Astuces::ClesContextuelles() +
                                    QStringList{QStringLiteral("Tips current"), QStringLiteral("Tips at Startup")})
            RegKeys::EcrireOption(n, QString());
    }
    QString operator[](const QString& nom) const { return RegKeys::LireOption(nom); }
    void Ecrire(const QString& nom, const QString& valeur) { RegKeys::EcrireOption(nom, valeur); }
};

}  // namespace

TEST(Astuces, TheTipOfTheDayShowsTheNextAcceptedLineAndWraps)
{
    struct Cas {
        int32_t depart;
        int32_t index;
        const char* texte;
    };
    for (const Cas& c : std::vector<Cas>{
             {0, 2, "Second, a natal module"},          // nothing stored: the second line first
             {1, 2, "Second, a natal module"},
             {2, 5, "Eligible by its second code"},     // Z001 and a foreign module skipped
             {5, 7, "A code starting with Z"},          // Y001 skipped; a three-letter code may start with Z
             {7, 8, "  Plain, kept as written  "},
             {8, 1, "First line"},                      // past the last line: the first again
             {99, 1, "First line"},                     // a stored place past the end wraps too
         }) {
        int32_t index = c.depart;
        const QString ligne = Astuces::Suivante(kLignes, index);
        EXPECT_EQ(index, c.index) << c.depart;
        EXPECT_EQ(Astuces::TexteLigne(ligne), QString::fromUtf8(c.texte)) << c.depart;
    }
    int32_t index = 3;
    EXPECT_EQ(Astuces::Suivante({}, index), QString());
}

TEST(Astuces, AfterThirtyRefusedLinesTheThirtiethIsShown)
{
    QStringList lignes;
    for (int i = 1; i <= 40; ++i) lignes << QStringLiteral("Z%1|refused %2").arg(i, 3, 10, QLatin1Char('0')).arg(i);
    int32_t index = 0;
    EXPECT_EQ(Astuces::TexteLigne(Astuces::Suivante(lignes, index)), QStringLiteral("refused 31"));
    EXPECT_EQ(index, 31);
    // From the 35th line on: 36 ... 40, then 1 ... 25.
    index = 35;
    EXPECT_EQ(Astuces::TexteLigne(Astuces::Suivante(lignes, index)), QStringLiteral("refused 25"));
}

TEST(Astuces, LinesAndContextualTipsAreReadAsWritten)
{
    EXPECT_EQ(Astuces::LignesAstuces(QStringLiteral("a\r\n   \n\n b|c \r\n")), (QStringList{"a", " b|c "}));
    const QStringList lignes = {QStringLiteral("Z002|Caption^Text ^ with a hat"), QStringLiteral("Z003|Just text"),
                                QStringLiteral("Z0031|Longer key")};
    const Astuces::Contextuelle a = Astuces::LireContextuelle(lignes, QStringLiteral("Z002"));
    EXPECT_TRUE(a.trouvee);
    EXPECT_EQ(a.legende, QStringLiteral("Caption"));
    EXPECT_EQ(a.texte, QStringLiteral("Text ^ with a hat"));
    const Astuces::Contextuelle b = Astuces::LireContextuelle(lignes, QStringLiteral("Z003"));
    EXPECT_EQ(b.legende, QString());
    EXPECT_EQ(b.texte, QStringLiteral("Just text"));
    EXPECT_FALSE(Astuces::LireContextuelle(lignes, QStringLiteral("Z009")).trouvee);
    EXPECT_EQ(Astuces::ClesContextuelles().size(), 11);
    EXPECT_EQ(Astuces::ClesContextuelles().front(), QStringLiteral("Z001"));
    EXPECT_EQ(Astuces::ClesContextuelles().at(9), QStringLiteral("Z010"));
    EXPECT_EQ(Astuces::ClesContextuelles().back(), QStringLiteral("Y001"));
}

class FenetreAstuces : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_avant = DossierProgramme;
        DossierProgramme = m_dossier.path() + u'/';
        CodeLangueTexte = QStringLiteral("US");
        QFile f(DossierProgramme + QStringLiteral("tipus.txt"));  // found whatever its case
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kLignes.join(u'\n').toUtf8());
    }
    void TearDown() override { DossierProgramme = m_avant; }
    QTemporaryDir m_dossier;
    QString m_avant;
    RegistreVide m_registre;
};

TEST_F(FenetreAstuces, TheTipOfTheDayMovesOnAndKeepsItsPlaceAndTheStartUpChoice)
{
    m_registre.Ecrire(QStringLiteral("Tips at Startup"), QStringLiteral("Yes"));
    auto* f = new FrmAstuce(QString(), QString());
    EXPECT_EQ(f->lblTipText->text(), QStringLiteral("Second, a natal module"));
    EXPECT_TRUE(f->CmdNextTip->isVisibleTo(f));
    EXPECT_TRUE(f->chkLoadTipsAtStartup->isChecked());
    f->CmdNextTip->click();
    EXPECT_EQ(f->lblTipText->text(), QStringLiteral("Eligible by its second code"));
    EXPECT_EQ(m_registre[QStringLiteral("Tips current")], QStringLiteral("5"));
    f->chkLoadTipsAtStartup->click();
    EXPECT_EQ(m_registre[QStringLiteral("Tips at Startup")], QStringLiteral("No"));
    // "Display the contextual tips again": every contextual key back to "0" when it closes.
    m_registre.Ecrire(QStringLiteral("Z004"), QStringLiteral("1"));
    f->ChkNePlusAfficher->setChecked(true);
    f->cmdOK->click();
    for (const QString& cle : Astuces::ClesContextuelles())
        EXPECT_EQ(m_registre[cle], QStringLiteral("0")) << qPrintable(cle);
    // The next opening goes on from the place kept.
    auto* g = new FrmAstuce(QString(), QString());
    EXPECT_EQ(g->lblTipText->text(), QStringLiteral("A code starting with Z"));
    g->close();
    QApplication::processEvents();
}

// Under start code 1 the caption of the tip of the day shows the whole line taken, its head too.
TEST_F(FenetreAstuces, StartCodeOneShowsTheWholeLineInTheCaption)
{
    const int32_t avant = CodeDemarrage;
    CodeDemarrage = 1;
    auto* f = new FrmAstuce(QString(), QString());
    EXPECT_EQ(f->lblTipText->text(), QStringLiteral("Second, a natal module"));
    EXPECT_EQ(f->windowTitle(), kLignes[1]);
    f->CmdNextTip->click();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("TARWIN|Eligible by its second code"));
    CodeDemarrage = avant;
    f->close();
    QApplication::processEvents();
}

TEST_F(FenetreAstuces, AContextualTipShowsItsCaptionAndCanBeStoppedForGood)
{
    auto* f = new FrmAstuce(QStringLiteral("Z001"), QString());
    EXPECT_EQ(f->lblTipText->text(), QStringLiteral("A contextual tip"));
    EXPECT_FALSE(f->CmdNextTip->isVisibleTo(f));
    EXPECT_FALSE(f->chkLoadTipsAtStartup->isVisibleTo(f));
    // Loading the file moved the tip of the day one line on.
    EXPECT_EQ(m_registre[QStringLiteral("Tips current")], QStringLiteral("2"));
    f->ChkNePlusAfficher->setChecked(true);
    f->cmdOK->click();
    EXPECT_EQ(m_registre[QStringLiteral("Z001")], QStringLiteral("1"));
    EXPECT_TRUE(Astuces::Arretee(QStringLiteral("Z001")));
    // A text given by the command is shown as it is; closing without the box stops nothing.
    auto* g = new FrmAstuce(QStringLiteral("Z002"), QStringLiteral("Given text"));
    EXPECT_EQ(g->lblTipText->text(), QStringLiteral("Given text"));
    g->cmdOK->click();
    EXPECT_FALSE(Astuces::Arretee(QStringLiteral("Z002")));
    QApplication::processEvents();
}

}  // namespace essai_astuces
