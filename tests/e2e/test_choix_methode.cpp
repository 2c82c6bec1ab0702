// The method of command 597 (longitudes through the equivalent declination) on the user's path:
// a natal chart on screen, the command asks for its method first; Cancel stops the command and
// leaves the options file as it was; OK with another method saves it in the options file.
#include "ProgrammeEssai.h"

#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/Chx1.h"
#include "options/CycleOptions.h"
#include "options/Options.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include "options/GestionOptionsNomsVoisins.h"

namespace essai_choix_methode {

namespace {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

// A file that cannot be opened gives an empty array, the same result as an empty file, so
// comparing two readings does not prove that the file exists.
QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ChoixMethodeProgramme : public ProgrammeEssai {};

TEST_F(ChoixMethodeProgramme, TheEquivalenceCommandAsksItsMethodCancelStopsItAndOkSavesIt)
{
    // Both dialog handlers below add to this one counter, which is not reset between them: 1 after
    // the Cancel pass, 2 after the OK pass.
    int vus = 0;
    QString titre;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            const QString chemin = OPNEW::CheminOptionsCourant(true);
            const QByteArray avant = Contenu(chemin);
            const int16_t methode = OptInt[279];
            {
                // The watcher is set up before the command is sent, because its handler is what
                // answers the dialog; its own list `vus` is distinct from the counter captured
                // here.
                Veilleur veilleur({{QStringLiteral("Chx1"), [&](QWidget* w) {
                                        auto* d = static_cast<Chx1*>(w);
                                        ++vus;
                                        titre = d->windowTitle();
                                        // Selects a method other than the current one (1 gives 2,
                                        // anything else gives 1), so that Cancel has a real change
                                        // to discard.
                                        d->Options[size_t(methode == 1 ? 2 : 1)]->click();
                                        d->CmdOP[1]->click();
                                    }}});
                Commande(597);
                EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            }
            EXPECT_EQ(vus, 1);
            EXPECT_TRUE(DialogueAnnule) << "the command stops";
            EXPECT_EQ(OptInt[279], methode);
            EXPECT_EQ(Contenu(chemin), avant);
            EXPECT_EQ(titre, Ressources::Texte(5487) + SuffixeLibelle);
            // The same rule as in the Cancel pass, so the value expected after OK always differs
            // from `methode`.
            const int16_t nouvelle = methode == 1 ? 2 : 1;
            {
                Veilleur veilleur({{QStringLiteral("Chx1"), [&](QWidget* w) {
                                        auto* d = static_cast<Chx1*>(w);
                                        ++vus;
                                        d->Options[size_t(nouvelle)]->click();
                                        d->CmdOP[0]->click();
                                    }}});
                Commande(597);
                EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            }
            EXPECT_EQ(vus, 2);
            EXPECT_EQ(OptInt[279], nouvelle);
            // Memory gets the old method back before the options are reloaded; otherwise the last
            // check would pass even if OK had changed only `OptInt` and not the file.
            OptInt[279] = methode;
            OPNEW::LireEcrireOptions(false, false);
            EXPECT_EQ(OptInt[279], nouvelle) << "saved in the options file";
        },
        [] { ThemeDuDemarrage(kJour); });
}

}  // namespace

}  // namespace essai_choix_methode
