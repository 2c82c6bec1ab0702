// The commands that act on the chart already shown, sent by a key of the chart window as a user
// types it: a key whose palette button is disabled on the shown chart does nothing, and the pair
// of levels whose aspects the wheel draws is written on the palette whoever chose it.
#include "ProgrammeEssai.h"
#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/Options.h"
#include "palette/Disponibilite.h"
#include "palette/forms/FrmRevaruNew.h"
#include "palette/forms/InstallationPalette.h"
#include "shell/Clavier.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <set>
#include <tuple>

namespace essai_commandes_carte_affichee {

namespace {

const QString kLigne = QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,");

// The pair of levels of the aspects drawn, as the palette writes it between its browsing buttons.
// The names are those of langlib/texts/FR.txt: 2203 "Natal", 1677 "Carte".
const QString kNatalNatal = QStringLiteral("Natal-Natal");

using Aspect = std::tuple<int, int, int, int, int>;

// The aspects the last drawing of the wheel drew: points, slots and aspect code.
std::set<Aspect> AspectsDessines()
{
    std::set<Aspect> s;
    for (int16_t i = 0; i < NbAspects; ++i) {
        const AspectTrouve& a = ListeAspects[size_t(i)];
        s.insert({a.Point1, a.Slot1, a.Point2, a.Slot2, a.Code});
    }
    return s;
}

void Taper(char16_t touche)
{
    AS::ToucheFrappee(int16_t(touche));
    QApplication::processEvents();
}

class CommandesCarteAffichee : public ProgrammeEssai {};

// The text boxes a key opens, answered in turn with `reponses` (an empty answer cancels): the
// caption and the question of each box shown.
struct Boites {
    QStringList titres, questions;
};

Boites TaperEtRepondre(char16_t touche, QStringList reponses)
{
    Boites vues;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* d = qobject_cast<FrmSaisieTexte*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        vues.titres << d->windowTitle();
        vues.questions << d->LibTexte->text();
        const QString r = reponses.isEmpty() ? QString() : reponses.takeFirst();
        if (r.isEmpty()) {
            d->CmdCan->click();
            return;
        }
        d->txtTexte->setText(r);
        d->CmdOk->click();
    });
    t.start(20);
    Taper(touche);
    return vues;
}

}  // namespace

// On a natal chart the palette offers no pair of the shown chart with itself: "&" (the chart's
// aspects with themselves, 43) leaves the natal wheel with its own aspects.
TEST_F(CommandesCarteAffichee, AKeyWhoseButtonIsDisabledLeavesTheShownChartAsItIs)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            ASSERT_FALSE(GestionRevaru::GetCommandeDisponible(false, 43));
            const std::set<Aspect> avant = AspectsDessines();
            ASSERT_GT(avant.size(), 5u);
            Taper(u'&');
            EXPECT_EQ(SlotsAspects[0], 0);
            EXPECT_EQ(SlotsAspects[1], 0);
            EXPECT_EQ(AspectsDessines(), avant) << "the natal wheel drew other aspects";
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->LibAspTous->text(), kNatalNatal);
        },
        [] { ThemeDuDemarrage(kLigne); });
}

// Over the transits the natal pair's key ("=", 61) draws the natal aspects alone, and the
// palette's pair label says so at once.
TEST_F(CommandesCarteAffichee, ThePairChosenByAKeyIsWrittenOnThePalette)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            CommandeAcceptee(74);
            ASSERT_EQ(CommandeFenetre, 74);
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            ASSERT_TRUE(GestionRevaru::GetCommandeDisponible(false, 61));
            ASSERT_NE(p->LibAspTous->text(), kNatalNatal) << "the transits begin with another pair";
            Taper(u'=');
            EXPECT_EQ(SlotsAspects[0], 0);
            EXPECT_EQ(SlotsAspects[1], 0);
            EXPECT_EQ(p->LibAspTous->text(), kNatalNatal);
            const std::set<Aspect> dessines = AspectsDessines();
            ASSERT_FALSE(dessines.empty());
            for (const Aspect& a : dessines) {
                EXPECT_EQ(std::get<1>(a), 0);
                EXPECT_EQ(std::get<3>(a), 0);
            }
        },
        [] { ThemeDuDemarrage(kLigne); });
}

// Under start code 44 the palette's "Sauver" button (191) keeps the positions of the natal chart
// shown in the temporary folder and says so ("Positions Sauvées", text 1583 of
// langlib/texts/FR.txt), titled by the chart kept ("Thème Natal", text 1346).
TEST_F(CommandesCarteAffichee, UnderStartCode44TheSaveButtonKeepsThePositionsAndSaysSo)
{
    Executer(
        [&](FrmPelwick&) {
            CodeDemarrage = 44;
            MontrerThemeNatal();
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            p->ConstruirePalette();
            p->ActiverBoutonsPalette();
            QPushButton* sauver = nullptr;
            for (size_t b = 0; b < p->ButO.size(); ++b)
                if (p->CommandeBouton[b] == 191) sauver = p->ButO[b];
            ASSERT_NE(sauver, nullptr);
            EXPECT_EQ(sauver->text(), QStringLiteral("Sauver"));
            ASSERT_TRUE(sauver->isEnabled());
            const QString fichier = DossierTemp + QStringLiteral("QorPos.dat");
            QFile::remove(fichier);
            Messages::Enregistreur messages;
            sauver->click();
            QApplication::processEvents();
            ASSERT_EQ(messages.textes.size(), 1) << qPrintable(messages.textes.join(u'\n'));
            EXPECT_EQ(messages.textes[0], QString::fromUtf8("Positions Sauvées"));
            EXPECT_EQ(messages.titres[0], QString::fromUtf8("Thème Natal"));
            EXPECT_TRUE(QFileInfo(fichier).isFile());
            EXPECT_GT(QFileInfo(fichier).size(), 0);
            CodeDemarrage = 0;
        },
        [] { ThemeDuDemarrage(kLigne); });
}

// The "~" key opens the developer's options tool (langlib/texts/FR.txt: 3070 "MISE AU POINT et
// TESTS", 1935 "Introduire la valeur (99=Options)", 1936 "N° Option", 3071 "Ancienne valeur :",
// 1937 "Nouvelle valeur"): 99 edits an integer option, whose old value titles the last box; any
// other number becomes the start code; a cancelled box changes nothing.
TEST_F(CommandesCarteAffichee, TheTildeKeyEditsAnOptionOrSetsTheStartCode)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            const QString titre = QStringLiteral("MISE AU POINT et TESTS");
            const int16_t option = OptInt[12];
            const int32_t code = CodeDemarrage;
            OptInt[12] = 3;
            Boites b = TaperEtRepondre(u'~', {QStringLiteral("99"), QStringLiteral("12"), QStringLiteral("7")});
            EXPECT_EQ(b.titres, (QStringList{titre, titre, QStringLiteral("Ancienne valeur : 3")}));
            EXPECT_EQ(b.questions, (QStringList{QStringLiteral("Introduire la valeur (99=Options)"),
                                                QString::fromUtf8("N° Option"), QStringLiteral("Nouvelle valeur")}));
            EXPECT_EQ(OptInt[12], 7);
            // Cancelled at the first box: the start code stays.
            b = TaperEtRepondre(u'~', {QString()});
            EXPECT_EQ(b.titres.size(), 1);
            EXPECT_EQ(CodeDemarrage, code);
            // A start code typed is the program's: under 44 the palette offers its "Sauver" button.
            b = TaperEtRepondre(u'~', {QStringLiteral("44")});
            EXPECT_EQ(b.titres, QStringList{titre});
            EXPECT_EQ(CodeDemarrage, 44);
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            p->ActiverBoutonsPalette();
            for (size_t i = 0; i < p->ButO.size(); ++i)
                if (p->CommandeBouton[i] == 191) EXPECT_TRUE(p->ButO[i]->isEnabled());
            CodeDemarrage = code;
            OptInt[12] = option;
        },
        [] { ThemeDuDemarrage(kLigne); });
}

}  // namespace essai_commandes_carte_affichee
