// The dialogs of the statistics commands as the user meets them: their Help buttons, the midpoint
// kinds of the selection dialog, the threshold of the strengths condition in the condition editor.
//
// Independent values: the texts read are those of the program's French table (langlib/texts/FR.txt,
// the language the program starts in); the orb of the harmonic is the one the options are given here
// (150 hundredths of a degree, written "1.50").

#include "AideEssai.h"
#include "ProgrammeEssai.h"
#include "core/Commandes.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "statistics/forms/FrmGenStt.h"
#include "statistics/forms/FrmStatRepartition.h"
#include "statistics/forms/FrmStatSelection.h"
#include "statistics/forms/FrmStatVerif.h"
#include "techniques/Uranien.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace essai_statistiques_dialogues {

namespace {

// Presses the Help button named `nom` of the window, left then right, and leaves by Cancel.
AidesDemandees AideEtSortie(QWidget* w, const QString& nom, const QString& annuler)
{
    auto* aide = w->findChild<QPushButton*>(nom);
    auto* sortie = w->findChild<QPushButton*>(annuler);
    EXPECT_NE(aide, nullptr) << qPrintable(nom);
    EXPECT_NE(sortie, nullptr) << qPrintable(annuler);
    AidesDemandees r;
    if (aide) {
        EXPECT_EQ(aide->text(), QStringLiteral("&Aide"));
        r = PresserAide(aide);
    }
    if (sortie) sortie->click();
    return r;
}

class DialoguesStatistiques : public ProgrammeEssai {};

}  // namespace

// Each dialog's Help opens the topic of the command that showed it; the right button asks for the
// other help format. The condition editor is reached from the selection dialog ("Planet in House").
TEST_F(DialoguesStatistiques, HelpOpensTheTopicOfTheCommand)
{
    struct Cas {
        int16_t commande;
        const char* fenetre;
        const char* aide;
        const char* annuler;
    };
    const Cas cas[] = {
        {266, "FrmStatVerif", "CmdAid", "cmdCan"},
        {36, "FrmStatRepartition", "CmdOP2", "CmdOP1"},
        {245, "FrmStatSelection", "CmdOP2", "CmdOP1"},
        {245, "FrmGenStt", "CmdOP2", "CmdOP1"},
    };
    Executer([&](FrmPelwick&) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.fenetre);
            AidesDemandees aides;
            const QString fenetre = QString::fromLatin1(c.fenetre);
            std::map<QString, Veilleur::Reponse> reponses;
            reponses[fenetre] = [&c, &aides](QWidget* w) {
                aides = AideEtSortie(w, QString::fromLatin1(c.aide), QString::fromLatin1(c.annuler));
            };
            if (fenetre == QLatin1String("FrmGenStt"))
                reponses[QStringLiteral("FrmStatSelection")] = [](QWidget* w) {
                    auto* f = static_cast<FrmStatSelection*>(w);
                    for (QRadioButton* b : f->CB)
                        if (b->text() == Ressources::Texte(2299)) b->click();
                    f->CmdOP[1]->click();
                };
            {
                Veilleur veilleur(reponses);
                Commande(c.commande);
                EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            }
            EXPECT_EQ(aides, (AidesDemandees{{c.commande, false}, {c.commande, true}}));
        }
    });
}

// The three midpoint kinds name the harmonic of the options; the first one gives its orb too.
TEST_F(DialoguesStatistiques, TheMidpointKindsNameTheHarmonicAndItsOrb)
{
    Executer([&](FrmPelwick&) {
        OptSimple[10] = 5.0f;
        OptInt[size_t(Uranian::SlotOrbeHarmonique(5.0f))] = 150;
        QStringList legendes;
        Veilleur veilleur({{QStringLiteral("FrmStatSelection"), [&legendes](QWidget* w) {
                                auto* f = static_cast<FrmStatSelection*>(w);
                                for (QRadioButton* b : f->CB)
                                    if (b->text().startsWith(Ressources::Texte(1298))) legendes << b->text();
                                f->CmdOP[1]->click();
                            }}});
        Commande(245);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(legendes, (QStringList{QStringLiteral("MiPoints (Harmonique:5, Orbe=1.50)"),
                                         QStringLiteral("MiPoints dc5 en Signe"),
                                         QStringLiteral("MiPoints dc5 en Maison")}));
    });
}

// The strengths condition ("Planets' Strengths"): the threshold counts for the share of the total
// and is set aside for the ranks of the planets.
TEST_F(DialoguesStatistiques, TheStrengthsThresholdFollowsTheChosenClass)
{
    Executer([&](FrmPelwick&) {
        OptInt[38] = 1;
        OptInt2[269] = 0;
        struct Vu {
            QString libelle;
            bool actif;
        };
        std::vector<Vu> vus;
        bool ouvert = false;
        Veilleur veilleur({{QStringLiteral("FrmStatSelection"), [](QWidget* w) {
                                auto* f = static_cast<FrmStatSelection*>(w);
                                for (QRadioButton* b : f->CB)
                                    if (b->text() == Ressources::Texte(1103)) b->click();
                                f->CmdOP[1]->click();
                            }},
                           {QStringLiteral("FrmGenStt"), [&](QWidget* w) {
                                auto* f = static_cast<FrmGenStt*>(w);
                                ouvert = true;
                                auto* libelle = f->findChild<QLabel*>(QStringLiteral("LibSeuilDominante"));
                                auto* seuil = f->findChild<QLineEdit*>(QStringLiteral("TxtSeuilDominante"));
                                if (!libelle || !seuil) {
                                    ADD_FAILURE() << "no threshold";
                                    f->CmdOP[1]->click();
                                    return;
                                }
                                vus.push_back({libelle->text(), seuil->isEnabled()});
                                for (FrmGenStt::Cadre& k : f->Cadres)
                                    if (k.modele.caractere == u'F') {
                                        k.options[1]->click();
                                        vus.push_back({libelle->text(), seuil->isEnabled()});
                                        k.options[0]->click();
                                        vus.push_back({libelle->text(), seuil->isEnabled()});
                                    }
                                f->CmdOP[1]->click();
                            }}});
        Commande(245);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_TRUE(ouvert);
        ASSERT_EQ(vus.size(), 3u);
        const QString part = QStringLiteral("Seuil en % du total");
        EXPECT_EQ(vus[0].libelle, part);
        EXPECT_TRUE(vus[0].actif);
        EXPECT_FALSE(vus[1].actif);
        EXPECT_EQ(vus[2].libelle, part);
        EXPECT_TRUE(vus[2].actif);
    });
}

}  // namespace essai_statistiques_dialogues
