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
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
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

// The list of the chart's significations in detail, as the background menu's row shows it: the
// pop-up window it opens (null when none is shown).
FrmShowPopUp* ListeSignificateurs()
{
    GestionListe::AfficherListe(true, 3);
    QApplication::processEvents();
    FrmShowPopUp* p = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FrmShowPopUp*>(w); f && f->isVisible()) p = f;
    return p;
}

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
            if (m.capturedLength(2) && m.captured(1) != QStringLiteral("Finances")) {
                EXPECT_LE(m.captured(2).toInt(), m.captured(3).toInt()) << l.toStdString();
            }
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
        FrmShowPopUp* p = ListeSignificateurs();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Significateurs"));
        const QString texte = p->rtfTexte->toPlainText();
        // The detail: each signification that holds with its conditions and their answers.
        EXPECT_TRUE(texte.startsWith(QStringLiteral("* "))) << texte.toStdString();
        EXPECT_GT(texte.count(u'\n'), 3) << texte.toStdString();
        p->close();
    });
}

// The significations in the language of the interface: the detail in the pop-up window names
// each signification and its conditions in that language, French in none but the French one.
// The expected lines are the text table's (texts 8720 to 8734) as the pop-up shows them.
TEST_F(SignificationsProgramme, TheSignificationsSpeakTheLanguageOfTheInterface)
{
    const struct {
        int16_t langue;
        const char* code;
        const char* titre;        // the list's caption (text 2543)
        const char* finances;     // a condition of "Finances", whatever the chart
    } cas[] = {
        {1, "FR", "Significateurs", "Signe occupant la pointe de II"},
        {2, "US", "Significators", "Sign on the cusp of II"},
        {3, "IT", "Significatori", "Segno sulla cuspide della II"},
        {4, "SP", "Significadores", "Signo en la c\u00faspide de la II"},
    };
    Executer([&](FrmPelwick&) {
        const int16_t interfaceAvant = LangueCourante;
        const QString codeAvant = CodeLangueTexte;
        const Restaurer<decltype(CodeDemarrage)> code(CodeDemarrage);
        CodeDemarrage = 369;
        for (const auto& c : cas) {
            SCOPED_TRACE(c.code);
            LangueCourante = c.langue;
            CodeLangueTexte = QString::fromLatin1(c.code);
            ASSERT_TRUE(Ressources::ChargerLangue(true));
            CarteAnne();
            MontrerThemeNatal();
            // Every signification, whether it holds or not, with its conditions: the table's.
            const QStringList table = Ressources::Texte(8734).split(u'|');
            ASSERT_EQ(table.size(), 8) << table.join(u'|').toStdString();
            EXPECT_EQ(table[2].toStdString(), c.finances);
            FrmShowPopUp* p = ListeSignificateurs();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->windowTitle().toStdString(), c.titre);
            const QString texte = p->rtfTexte->toPlainText();
            // Each title shown is one of the language's fifteen, and each of its condition lines
            // one of that signification's.
            QStringList titres;
            for (int k = 0; k < 15; ++k) titres << Ressources::Texte(8720 + k).section(u'|', 0, 0);
            int montres = 0;
            QStringList conditions;
            for (QString ligne : texte.split(u'\n', Qt::SkipEmptyParts)) {
                ligne = ligne.trimmed();
                if (ligne.isEmpty()) continue;
                if (ligne.startsWith(QStringLiteral("* "))) {
                    const QString titre = ligne.mid(2).section(QStringLiteral(" *"), 0, 0);
                    const qsizetype k = titres.indexOf(titre);
                    ASSERT_GE(k, 0) << ligne.toStdString();
                    conditions = Ressources::Texte(8720 + int(k)).split(u'|').mid(1);
                    ++montres;
                } else if (!ligne.startsWith(u'(')) {
                    const QString libelle = ligne.section(SeparateurDeuxPoints, 0, 0).remove(u'+').trimmed();
                    EXPECT_TRUE(conditions.contains(libelle)) << ligne.toStdString();
                }
            }
            EXPECT_GT(montres, 0) << texte.toStdString();
            if (c.langue != 1)
                for (const char* francais : {"Oui", "Non", "Mercure", "Lune", "Soleil", "Saturne", "Maison", " et ",
                                             "Tendance", "luminaires"})
                    EXPECT_FALSE(texte.contains(QString::fromUtf8(francais))) << francais << "\n"
                                                                              << texte.toStdString();
            p->close();
        }
        LangueCourante = interfaceAvant;
        CodeLangueTexte = codeAvant;
        ASSERT_TRUE(Ressources::ChargerLangue(true));
    });
}

}  // namespace essai_significations_carte
