// The dialogs of the statistics commands as the user meets them: their Help buttons, the midpoint
// kinds of the selection dialog, the threshold of the strengths condition in the condition editor,
// the colours and columns of its lists.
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

#include <QGridLayout>
#include <QGroupBox>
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

// The condition editor as the selection dialog opens it. "Aspect Planète/Planète": the aspects are
// named (by their angles) in their own colours on the window background of the options, "Tous" first on that
// background too, and the list breaks into a second column at its seventeenth entry; the point
// lists run in two columns with "Au moins une planète" below both; the buttons read Cancel, Help and
// "Ok, Fin", with "Ok, autre condition" below them. "Pointe Maison en Maison":
// the houses of the first frame are written in the colour of the houses, those of the second in
// the dialog's. The colours are those this test gives the options.
TEST_F(DialoguesStatistiques, TheConditionEditorShowsItsListsInTheirColoursAndColumns)
{
    const QColor rouge(255, 0, 0), jaune(255, 255, 192), vert(0, 128, 0);
    Executer([&](FrmPelwick&) {
        OptCouleur[148] = 0x0000FF;   // the conjunction
        OptCouleur[241] = 0xC0FFFF;   // the options' window background
        OptCouleur[218] = 0x008000;   // the houses
        // Where an option stands in its frame's grid: (row, column, columns spanned).
        const auto place = [](QRadioButton* b) {
            auto* grille = qobject_cast<QGridLayout*>(b->parentWidget()->layout());
            int rangee = -1, colonne = -1, hauteur = 0, largeur = 0;
            if (grille) grille->getItemPosition(grille->indexOf(b), &rangee, &colonne, &hauteur, &largeur);
            return std::array<int, 3>{rangee, colonne, largeur};
        };
        struct Vu {
            bool ouvert = false;
            std::vector<FrmGenStt::Cadre> cadres;
        };
        const auto ouvrir = [](int32_t genre, Vu& vu, const std::function<void(FrmGenStt&)>& regarder) {
            Veilleur veilleur({{QStringLiteral("FrmStatSelection"), [genre](QWidget* w) {
                                    auto* f = static_cast<FrmStatSelection*>(w);
                                    for (QRadioButton* b : f->CB)
                                        if (b->text() == Ressources::Texte(genre)) b->click();
                                    f->CmdOP[1]->click();
                                }},
                               {QStringLiteral("FrmGenStt"), [&vu, regarder](QWidget* w) {
                                    auto* f = static_cast<FrmGenStt*>(w);
                                    vu.ouvert = true;
                                    regarder(*f);
                                    f->CmdOP[1]->click();
                                }}});
            Commande(245);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        };

        Vu aspects;
        ouvrir(2287, aspects, [&](FrmGenStt& f) {
            const FrmGenStt::Cadre* a = nullptr;
            const FrmGenStt::Cadre* p = nullptr;
            for (const FrmGenStt::Cadre& k : f.Cadres) {
                if (k.modele.caractere == u'A') a = &k;
                if (k.modele.caractere == u'P') p = &k;
            }
            ASSERT_NE(a, nullptr);
            ASSERT_NE(p, nullptr);
            ASSERT_GT(a->options.size(), 17u);
            QRadioButton* tous = a->options[0];
            EXPECT_EQ(tous->text(), QStringLiteral("Tous"));
            EXPECT_TRUE(tous->autoFillBackground());
            EXPECT_EQ(tous->palette().color(QPalette::Window), jaune);
            QRadioButton* conjonction = nullptr;
            for (size_t i = 0; i < a->options.size(); ++i)
                if (a->modele.options[i].tag == 1) conjonction = a->options[i];
            ASSERT_NE(conjonction, nullptr);
            EXPECT_EQ(conjonction->text(), QStringLiteral("0\u00B0"));   // the conjunction, by its angle
            EXPECT_EQ(conjonction->palette().color(QPalette::WindowText), rouge);
            EXPECT_EQ(conjonction->palette().color(QPalette::Window), jaune);
            EXPECT_EQ(place(a->options[15]), (std::array<int, 3>{15, 0, 1}));
            EXPECT_EQ(place(a->options[16]), (std::array<int, 3>{0, 1, 1}));
            EXPECT_EQ(place(a->options[17]), (std::array<int, 3>{1, 1, 1}));
            // The planets: two columns, both begun at the top, the second no longer than the first.
            QRadioButton* auMoinsUne = p->options.back();
            ASSERT_EQ(auMoinsUne->text(), QStringLiteral("Au moins une planète"));
            size_t premiere = 0, seconde = 0;
            int basse = -1;
            for (QRadioButton* b : p->options) {
                if (b == auMoinsUne) continue;
                const auto [rangee, colonne, largeur] = place(b);
                (colonne == 0 ? premiere : seconde) += 1;
                basse = std::max(basse, rangee);
                EXPECT_EQ(largeur, 1) << b->text().toStdString();
            }
            EXPECT_GT(seconde, 0u);
            EXPECT_LE(seconde, premiere);
            EXPECT_LE(premiere, seconde + 2);
            EXPECT_EQ(place(p->options[0]), (std::array<int, 3>{0, 0, 1}));
            EXPECT_EQ(place(p->options[premiere]), (std::array<int, 3>{0, 1, 1}));
            EXPECT_EQ(place(auMoinsUne), (std::array<int, 3>{basse + 1, 0, 2}));
            // Cancel, Help and OK from the left; "Ok, autre condition" below them, as wide as the three.
            const QRect ok = f.CmdOP[0]->geometry(), annuler = f.CmdOP[1]->geometry(), aide = f.CmdOP[2]->geometry();
            const QRect autre = f.CmdOP[3]->geometry();
            EXPECT_EQ(f.CmdOP[0]->text(), QStringLiteral("&Ok, Fin"));
            EXPECT_EQ(f.CmdOP[3]->text(), QStringLiteral("Ok, autre &condition"));
            ASSERT_TRUE(f.CmdOP[3]->isVisible());
            EXPECT_LT(annuler.right(), aide.left());
            EXPECT_LT(aide.right(), ok.left());
            EXPECT_EQ(annuler.top(), ok.top());
            EXPECT_EQ(aide.top(), ok.top());
            EXPECT_GT(autre.top(), ok.bottom());
            EXPECT_EQ(autre.left(), annuler.left());
            EXPECT_EQ(autre.right(), ok.right());
        });
        EXPECT_TRUE(aspects.ouvert);

        Vu maisons;
        ouvrir(2296, maisons, [&](FrmGenStt& f) {
            ASSERT_GE(f.Cadres.size(), 2u);
            const FrmGenStt::Cadre& pointe = f.Cadres[0];
            const FrmGenStt::Cadre& maison = f.Cadres[1];
            ASSERT_EQ(pointe.modele.caractere, QChar(u'm'));
            ASSERT_EQ(maison.modele.caractere, QChar(u'M'));
            ASSERT_EQ(pointe.options.size(), 12u);
            EXPECT_EQ(pointe.options[4]->text(), QStringLiteral("Maison 5"));
            for (QRadioButton* b : pointe.options)
                EXPECT_EQ(b->palette().color(QPalette::WindowText), vert) << b->text().toStdString();
            for (QRadioButton* b : maison.options)
                EXPECT_NE(b->palette().color(QPalette::WindowText), vert) << b->text().toStdString();
        });
        EXPECT_TRUE(maisons.ouvert);
    });
}

}  // namespace essai_statistiques_dialogues
