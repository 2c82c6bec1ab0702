// The interpretation scripts shipped with the program, as a user reaches them: the natal text
// dialog of the Interpretation menu lists them (the first start copied them into the user's
// scripts folder), and every key they write exists in the module they name, in every language of
// the texts: the check of the text templates (the output dialog's check box) marks none missing,
// over Anne Martin's chart and charts drawn at random.
#include "common/CouvertureModules.h"
#include "common/ParagraphesSources.h"
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/LangueTextes.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "texts/forms/FrmShowTextes.h"
#include "windows/FilePrnt.h"
#include "windows/NatalTxt.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include <random>

namespace essai_scripts_programme {

namespace {

class ScriptsProgramme : public ProgrammeEssai {
protected:
    // Runs interpretation command `commande` with the shipped script titled `titre`, the output
    // dialog's template check on or off; returns the scripts the dialog listed.
    static QStringList Lancer(int16_t commande, const QString& titre, bool verification);
};

QStringList ScriptsProgramme::Lancer(int16_t commande, const QString& titre, bool verification)
{
    QStringList listes;
    Veilleur veilleur({
        {QStringLiteral("FilePrnt"),
         [verification](QWidget* w) {
             auto* f = static_cast<FilePrnt*>(w);
             f->OptDest[1]->click();
             if (verification) f->ChxMiseAuPt->click();
             f->CmdOk->click();
         }},
        {QStringLiteral("NatalTxt"),
         [&](QWidget* w) {
             auto* d = static_cast<NatalTxt*>(w);
             for (int i = 0; i < d->NombreScripts(); ++i) {
                 listes << d->ChxInt(i)->text();
                 if (d->ChxInt(i)->text() == titre) d->ChxInt(i)->click();
             }
             d->CmdOP[listes.contains(titre) ? 0 : 1]->click();
         }},
    });
    Commande(commande);
    return listes;
}

}  // namespace

TEST_F(ScriptsProgramme, TheShippedNatalScriptWritesOnlyKeysItsModuleHolds)
{
    const QString titre = QStringLiteral("VELMOR - Natal");
    Executer([&](FrmPelwick&) {
        EXPECT_TRUE(QFileInfo::exists(DossierScripts + QStringLiteral("Natal.int"))) << DossierScripts.toStdString();
        std::mt19937 alea(20261217);
        const int16_t langue = LangueTextes;
        for (int16_t l = 1; l <= 4; ++l) {
            LangueTextes = l;
            for (int n = 0; n < 12; ++n) {
                if (n == 0) EssaiCartes::CarteAnne();
                else essai::NaissanceAleatoire(alea, 0, false);
                const QStringList listes = Lancer(329, titre, true);
                ASSERT_TRUE(listes.contains(titre)) << listes.join(u'|').toStdString();
                const GrilleTableau* g = GrilleCourante();
                ASSERT_TRUE(g);
                const QString t = Vider(*g, 3);
                // The keys of the points in the signs, in the houses and of their aspects.
                EXPECT_GT(t.count(u'\n'), 25) << t.toStdString();
                EXPECT_TRUE(t.contains(QStringLiteral("natal1"))) << t.toStdString();
                // A key the module lacks is followed by a row marked "***".
                EXPECT_FALSE(t.contains(QStringLiteral("***"))) << "language " << l << "\n" << t.toStdString();
            }
        }
        LangueTextes = langue;
        // Without the check, the text of Anne's chart is shown.
        EssaiCartes::CarteAnne();
        Lancer(329, titre, false);
        FrmShowTextes* texte = FrmShowTextes::Derniere();
        ASSERT_TRUE(texte);
        EXPECT_TRUE(essai::TexteAffiche(texte->TxtLib->toPlainText())
                        .contains(essai::PremiereLigneSource(QStringLiteral("Natal1"), QStringLiteral("FR"),
                                                             QStringLiteral("{P0} {S2}"))));
        texte->close();
    });
}

}  // namespace essai_scripts_programme
