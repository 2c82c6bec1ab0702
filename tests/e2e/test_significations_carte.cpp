// The significations of the natal chart as a user reads them under start code 369: the
// description of the chart's point block ends with "SIGNIFICATEURS" and the significations that
// hold, each listed with its counts.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/ZonesClic.h"
#include "core/MenusContextuels.h"
#include "core/Restaurer.h"
#include "shell/ActionsMenus.h"
#include "shell/TableCommandes.h"
#include "windows/FrmShowPopUp.h"
#include "windows/SourisCarte.h"

#include <QApplication>
#include <QTextEdit>

#include <QRegularExpression>

namespace essai_significations_carte {

namespace {

using SignificationsProgramme = ProgrammeEssai;


using EssaiCartes::CarteAnne;

}  // namespace

TEST_F(SignificationsProgramme, ThePointBlockDescriptionListsTheSignificationsOfTheChart)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        MontrerThemeNatal();
        const int16_t code = CodeDemarrage;
        CodeDemarrage = 369;
        Visual::TypeZoneTrouvee = Visual::ZonePoint;
        Visual::IndexZoneTrouvee = -2;
        const QString texte = Visual::GetTexteZone(false, false).Texte;
        CodeDemarrage = code;
        const qsizetype debut = texte.indexOf(QStringLiteral("SIGNIFICATEURS :\n"));
        ASSERT_GE(debut, 0) << texte.toStdString();
        const QStringList lignes =
            texte.mid(debut + 17).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(lignes.isEmpty()) << "a computed chart with its strengths meets some significations";
        const QStringList titres = {
            "Ing\u00e9nieux", "De l'esprit ++", "De l'esprit +", "De l'esprit",
            "Esprint indisciplin\u00e9 et turbulent",
            "Courage", "Intuition", "Mysticisme", "Savant, aptitudes pour les sciences", "Tendance au scepticisme",
            "Tendance \u00e0 la violence", "Volont\u00e9", "Significateur Voyage un ou 2 jours", "Grands voyages",
            "Finances"};
        const QRegularExpression forme(QStringLiteral("^\\* (.+?)(?: \\((\\d+)/(\\d+)\\))?$"));
        for (const QString& l : lignes) {
            const auto m = forme.match(l);
            ASSERT_TRUE(m.hasMatch()) << l.toStdString();
            EXPECT_TRUE(titres.contains(m.captured(1))) << l.toStdString();
            // Counts over the conditions tested; the two conditions of weight -1 of "Finances" count
            // -1 each in its number of conditions, which its positive answers may pass.
            if (m.capturedLength(2) && m.captured(1) != QStringLiteral("Finances"))
                EXPECT_LE(m.captured(2).toInt(), m.captured(3).toInt()) << l.toStdString();
        }
        // The Moon (near 28 Capricorn) and Mercury (near 8 Taurus) are about 100 degrees apart:
        // none of the Moon-Mercury significations holds.
        for (const char* t : {"* Ing\u00e9nieux", "* De l'esprit", "* Esprint"})
            EXPECT_FALSE(texte.contains(QString::fromUtf8(t))) << texte.toStdString();
    });
}

// Under start code 369 the significator mode of the statistics menu (357) is offered and runs; the
// chart background menu then offers "Significateurs", which shows the significations of the chart
// in detail in the pop-up window. Without the start code both are absent.
TEST_F(SignificationsProgramme, UnderItsStartCodeTheBackgroundMenuShowsTheChartsSignificationsInDetail)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        MontrerThemeNatal();
        const Restaurer<decltype(CodeDemarrage)> code(CodeDemarrage);
        const auto ligne3 = [] {
            Visual::RemplirMenuFond(Visual::ContexteCourant());
            return Menu(MenuContextuel::Fond).Entrees[3].Visible;
        };
        CodeDemarrage = 0;
        EXPECT_FALSE(AS1FO::TitreCommande(357));
        EXPECT_FALSE(ligne3());
        CodeDemarrage = 369;
        ASSERT_TRUE(AS1FO::TitreCommande(357)) << "the significator mode is offered";
        EXPECT_TRUE(ligne3());
        GestionListe::AfficherListe(true, 3);
        QApplication::processEvents();
        FrmShowPopUp* p = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FrmShowPopUp*>(w); f && f->isVisible()) p = f;
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Significateurs"));
        const QString texte = p->rtfTexte->toPlainText();
        // The detail: each signification that holds with its conditions and their answers.
        EXPECT_TRUE(texte.startsWith(QStringLiteral("* "))) << texte.toStdString();
        EXPECT_GT(texte.count(u'\n'), 3) << texte.toStdString();
        p->close();
    });
}

}  // namespace essai_significations_carte
