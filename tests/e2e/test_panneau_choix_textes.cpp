// The choice panel of the text windows as the user meets it, the program started in French or in
// Spanish: over the boxes of the natal texts (the program's and the user's) the caption of the
// technique tells, when the mouse rests on it, that a click on it ticks or clears the points; over
// the author portrait's groups, where a click on the caption does nothing, it tells nothing.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "TextesMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>

#include <vector>

namespace essai_panneau_choix_textes {

namespace {

struct Langue {
    const char* code;      // the language switch of the command line
    const char* bascule;   // the caption's tip where a click ticks or clears the points
};

using PanneauChoixTextes = ProgrammeEnLangue<Langue>;

// The window pictured as the user sees it, when VELMOR_IMAGES names a folder.
void Photographier(QWidget& w, const QString& nom)
{
    const QString dossier = qEnvironmentVariable("VELMOR_IMAGES");
    if (dossier.isEmpty()) return;
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    w.grab().save(dossier + u'/' + nom + QStringLiteral(".png"));
}

}  // namespace

TEST_P(PanneauChoixTextes, TheCaptionOverThePointsTellsThatAClickTicksOrClearsThem)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        EssaiCartes::CarteAnne();
        struct Cas {
            int commande, famille;
            bool bascule;
        };
        // The program's natal text, the user's, then the author portrait.
        const std::vector<Cas> cas = {{421, 1, true}, {441, 2, true}, {323, 0, false}};
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.commande);
            FrmShowTextes* t = essai::OuvrirTextesMenu(fenetre, c.commande, c.famille);
            ASSERT_TRUE(t);
            ASSERT_TRUE(t->ChoixVisible());
            ASSERT_FALSE(t->LibQor->isHidden());
            EXPECT_FALSE(t->LibQor->text().isEmpty());
            EXPECT_EQ(t->LibQor->toolTip().toStdString(), c.bascule ? GetParam().bascule : "");
            Photographier(*t, QStringLiteral("texte%1_%2").arg(c.commande).arg(QLatin1String(GetParam().code)));
            t->close();
            QApplication::processEvents();
        }
    });
}

// Text 4504 of the program's French and Spanish libraries (langlib/texts/FR.txt, SP.txt).
INSTANTIATE_TEST_SUITE_P(Langues, PanneauChoixTextes,
                         ::testing::Values(Langue{"FR", "Cocher ou d\u00e9cocher toutes les plan\u00e8tes ou Points"},
                                           Langue{"SP", "Marcar o desmarcar todos los planetas o Puntos"}),
                         [](const ::testing::TestParamInfo<Langue>& i) { return std::string(i.param.code); });

}  // namespace essai_panneau_choix_textes
