// Two conditions joined in the selection dialog of the statistics, as the user makes them: the Sun
// in Aries in the condition editor, "Ok, autre condition", the join ("Sauf", "Ou" or "Et"), the
// Moon in Sagittarius, "Ok, Fin"; the selection then runs over a chart file of twelve public births
// and its window describes the condition in the program's language. The editor's own captions in
// that language too, the entry criteria refused with their reasons, and OK on "Votre choix...".
//
// Independent values: the births of tests/e2e/CartesStatistiquesEssai.h (NaissancesPubliques) and
// the longitudes of their Suns and Moons from astronomy-engine 2.1.19
// (tests/e2e/references_naissances_statistiques.mjs): the Suns of Chaplin (27.00) and Van Gogh
// (9.65) in Aries; the Moons of Einstein (254.53), Mozart (257.80), Hugo (264.71), Picasso (248.22)
// and Van Gogh (260.73) in Sagittarius, Chaplin's (219.40) in Scorpio. The words are those of the
// French and English text tables (langlib/texts/FR.txt, US.txt).

#include "CartesStatistiquesEssai.h"
#include "ProgrammeEssai.h"
#include "charts/DialoguesFichiers.h"
#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/Dossiers.h"
#include "core/PostMenuGestion.h"
#include "options/Options.h"
#include "statistics/forms/FrmGenStt.h"
#include "statistics/forms/FrmStatRepartition.h"
#include "statistics/forms/FrmStatSelection.h"
#include "statistics/forms/FrmStatThemeSuivant.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace essai_statistiques_jonctions {

namespace {

struct Langue {
    const char* code;             // the language switch of the command line
    const char* planeteEnSigne;   // the kind of condition clicked in the selection dialog
    // The description of each join as the selected charts' window shows it: "Sauf", "Ou", "Et";
    // the window's count of the charts selected, before the number.
    std::array<const char*, 3> descriptions;
    const char* selectionnes;
    // The captions of the dialogs: the selection dialog, the editor, the strengths kind, the classes
    // of the strengths frame, the threshold's label, the label of the score command's value.
    const char* selection;
    const char* editeur;
    const char* forcesPlanetaires;
    std::array<const char*, 4> classes;
    const char* seuil;
    const char* valeur;
    // The distribution dialog: its caption, its frame's and the first kind's.
    std::array<const char*, 3> repartition;
    // The entry criteria of the selection dialog: the sex and the three code fields.
    std::array<const char*, 4> criteres;
    // The associated questionnaire's kind; the messages of a code holding a quote, of a
    // questionnaire without its column.
    const char* questionnaire;
    std::array<const char*, 2> refus;
    // The description of the questionnaire's code "O" in column 3.
    const char* codeQuestionnaire;
};

using JonctionsStatistiques = ProgrammeEnLangue<Langue>;

// The names of the charts of a chart file, in its order.
QStringList Noms(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList r;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.contains(',')) r << QString::fromLatin1(l.left(l.indexOf('*')));
    return r;
}

// With VELMOR_GALERIE naming a folder, the picture of a dialog as the user sees it is written there.
void Photographier(QWidget* w, const QString& nom, const char* langue)
{
    const QString dossier = qEnvironmentVariable("VELMOR_GALERIE");
    if (dossier.isEmpty()) return;
    QDir().mkpath(dossier);
    w->grab().save(QDir(dossier).filePath(nom + u'_' + QString::fromLatin1(langue) + QStringLiteral(".png")));
}

}  // namespace

TEST_P(JonctionsStatistiques, TheJoinOfTwoConditionsSelectsTheChartsItSays)
{
    ExecuterDansLaLangue([](FrmPelwick&) {
        const Langue& l = GetParam();
        // The start chart shown first, as the program opens on it.
        MontrerThemeNatal();
        const QString cartes = DossierCartes + QStringLiteral("Celebres.gam");
        {
            QFile f(cartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(NaissancesPubliques());
        }
        struct Cas {
            size_t jonction;   // the join's option: 0 "Sauf", 1 "Ou", 2 "Et"
            QStringList choisis;
        };
        const Cas cas[] = {
            {0, {QStringLiteral("Chaplin")}},
            {1,
             {QStringLiteral("Einstein"), QStringLiteral("Mozart"), QStringLiteral("Hugo"), QStringLiteral("Picasso"),
              QStringLiteral("Chaplin"), QStringLiteral("Van Gogh")}},
            {2, {QStringLiteral("Van Gogh")}},
        };
        // The heights of the dialogs met: within the smallest screen the program supports, 1366 x 768,
        // with room for their title bars and a task bar (40 pixels).
        QList<int> hauteurs;
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.jonction);
            int editeur = 0;
            bool joint = false;
            Veilleur veilleur({{QStringLiteral("FrmStatSelection"),
                                [&](QWidget* w) {
                                    auto* f = static_cast<FrmStatSelection*>(w);
                                    if (c.jonction == 0) Photographier(f, QStringLiteral("selection"), l.code);
                                    hauteurs << f->height();
                                    const auto planeteEnSigne = [f, &l] {
                                        for (QRadioButton* b : f->CB)
                                            if (b->text() == QString::fromUtf8(l.planeteEnSigne)) b->click();
                                    };
                                    planeteEnSigne();
                                    // Back from the editor by "Ok, autre condition": the joins shown.
                                    joint = f->CadAutCond->isVisible() && !f->CondAstro->isVisible();
                                    // The three joins one under the other, at the top of the dialog.
                                    QApplication::processEvents();
                                    EXPECT_LE(f->CQ[2]->geometry().bottom() - f->CQ[0]->geometry().top(),
                                              4 * f->CQ[0]->height());
                                    EXPECT_LT(f->CadAutCond->geometry().bottom(), f->height() / 2);
                                    if (c.jonction == 0) Photographier(f, QStringLiteral("selection_jonction"), l.code);
                                    f->CQ[c.jonction]->click();
                                    planeteEnSigne();
                                }},
                               {QStringLiteral("FrmGenStt"), [&editeur, &c, &l, &hauteurs](QWidget* w) {
                                    auto* f = static_cast<FrmGenStt*>(w);
                                    // The Sun in Aries, then the Moon in Sagittarius.
                                    for (FrmGenStt::Cadre& k : f->Cadres)
                                        for (size_t i = 0; i < k.options.size(); ++i) {
                                            if (k.modele.caractere == u'P' && k.modele.options[i].tag == editeur)
                                                k.options[i]->click();
                                            if (k.modele.caractere == u'S' && int(i) == (editeur == 0 ? 0 : 8))
                                                k.options[i]->click();
                                        }
                                    if (c.jonction == 0)
                                        Photographier(f, QStringLiteral("editeur_%1").arg(editeur), l.code);
                                    hauteurs << f->height();
                                    (editeur++ == 0 ? f->CmdOP[3] : f->CmdOP[0])->click();
                                }}});
            AS::InstallerPresentateur([cartes](const AS::DemandeDialogue&) { return QStringList{cartes}; });
            OptInt2[278] = 0;
            Commande(245);
            AS::InstallerPresentateur(nullptr);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_TRUE(joint);
            EXPECT_EQ(editeur, 2);
            EXPECT_EQ(Noms(DossierCartes + QStringLiteral("Stat.gam")).join(u',').toStdString(),
                      c.choisis.join(u',').toStdString());
            FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false);
            ASSERT_NE(f, nullptr);
            if (c.jonction == 0) Photographier(f, QStringLiteral("selectionnes"), l.code);
            EXPECT_EQ(f->Sel->text().toStdString(), l.selectionnes + std::to_string(c.choisis.size()));
            EXPECT_EQ(f->Theme->text().toStdString(), l.descriptions[c.jonction]);
            f->CmdCan->click();
            QApplication::processEvents();
        }
        ASSERT_EQ(hauteurs.size(), 9);
        for (const int h : hauteurs) EXPECT_LE(h, 768 - 40);
    });
}

// The selection dialog and the condition editor in the program's language: the dialog's entry criteria,
// the editor opened on the planets' strengths, its frame of classes and the threshold's label; opened by the
// signification command, the label of the value a condition is worth.
TEST_P(JonctionsStatistiques, TheConditionEditorReadsInTheProgramsLanguage)
{
    ExecuterDansLaLangue([](FrmPelwick&) {
        const Langue& l = GetParam();
        MontrerThemeNatal();
        OptInt[38] = 1;
        OptInt2[269] = 0;
        QStringList titres, classes, criteres;
        QString seuil, valeur;
        bool valeurVisible = false;
        const auto kind = [](QWidget* w, const char* legende) {
            auto* f = static_cast<FrmStatSelection*>(w);
            for (QRadioButton* b : f->CB)
                if (b->text() == QString::fromUtf8(legende)) b->click();
            f->CmdOP[1]->click();
        };
        {
            Veilleur veilleur({{QStringLiteral("FrmStatSelection"),
                                [&](QWidget* w) {
                                    titres << w->windowTitle();
                                    for (const QRadioButton* b : static_cast<FrmStatSelection*>(w)->CB)
                                        if (b->font().italic() && criteres.size() < 4) criteres << b->text();
                                    kind(w, l.forcesPlanetaires);
                                }},
                               {QStringLiteral("FrmGenStt"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmGenStt*>(w);
                                    titres << f->windowTitle();
                                    for (const FrmGenStt::Cadre& k : f->Cadres)
                                        if (k.modele.caractere == u'F')
                                            for (const QRadioButton* b : k.options) classes << b->text();
                                    if (auto* t = f->findChild<QLabel*>(QStringLiteral("LibSeuilDominante")))
                                        seuil = t->text();
                                    Photographier(f, QStringLiteral("editeur_forces"), l.code);
                                    f->CmdOP[1]->click();
                                }}});
            Commande(245);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        EXPECT_EQ(titres.join(u'|').toStdString(), std::string(l.selection) + '|' + l.editeur);
        QStringList attendues;
        for (const char* c : l.classes) attendues << QString::fromUtf8(c);
        EXPECT_EQ(classes.join(u'|').toStdString(), attendues.join(u'|').toStdString());
        EXPECT_EQ(seuil.toStdString(), l.seuil);
        QStringList criteresAttendus;
        for (const char* c : l.criteres) criteresAttendus << QString::fromUtf8(c);
        EXPECT_EQ(criteres.join(u'|').toStdString(), criteresAttendus.join(u'|').toStdString());

        // The signification command: its file named, the first condition's editor shows the value.
        const QString sig = DossierCartes + QStringLiteral("Essai.SIG");
        AS::InstallerPresentateur([sig](const AS::DemandeDialogue&) { return QStringList{sig}; });
        {
            Messages::Enregistreur garde;
            Messages::Installer([](const QString&, const QString&, Messages::Boutons) {
                return Messages::Reponse::Annuler;
            });
            Veilleur veilleur({{QStringLiteral("FrmStatSelection"), [&](QWidget* w) { kind(w, l.planeteEnSigne); }},
                               {QStringLiteral("FrmGenStt"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmGenStt*>(w);
                                    if (auto* t = f->findChild<QLabel*>(QStringLiteral("LibelSiVrai"))) {
                                        valeur = t->text();
                                        valeurVisible = t->isVisible() && f->ValeurSiVrai->isVisible();
                                    }
                                    Photographier(f, QStringLiteral("editeur_valeur"), l.code);
                                    f->CmdOP[1]->click();
                                }}});
            Commande(356);
        }
        AS::InstallerPresentateur(nullptr);
        EXPECT_EQ(valeur.toStdString(), l.valeur);
        EXPECT_TRUE(valeurVisible);

        // The distribution dialog of the statistics menu, cancelled.
        QStringList repartition;
        {
            Veilleur verification({{QStringLiteral("FrmStatVerif"), [&](QWidget* w) {
                                        Photographier(w, QStringLiteral("verification"), l.code);
                                        static_cast<QDialog*>(w)->reject();
                                    }}});
            Commande(266);
        }
        {
            Veilleur veilleur({{QStringLiteral("FrmStatRepartition"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmStatRepartition*>(w);
                                    repartition << f->windowTitle() << f->CondAstro->title();
                                    if (!f->CB.empty()) repartition << f->CB[0]->text();
                                    Photographier(f, QStringLiteral("repartition"), l.code);
                                    f->CmdOP[1]->click();
                                }}});
            Commande(36);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        QStringList attendue;
        for (const char* c : l.repartition) attendue << QString::fromUtf8(c);
        EXPECT_EQ(repartition.join(u'|').toStdString(), attendue.join(u'|').toStdString());
    });
}

namespace {

class DialogueSelectionStatistiques : public ProgrammeEssai {};

}  // namespace

// OK on "Votre choix..." asks for a condition, even when an earlier run left an entry criterion as
// the kind of the options: the dialog stays open, and nothing is selected.
TEST_F(DialogueSelectionStatistiques, OkOnYourChoiceAsksForAConditionWhateverKindWasLeft)
{
    Executer([&](FrmPelwick&) {
        OptInt2[278] = 21;
        bool ouvert = false;
        qsizetype messages = 0;
        int fichiers = 0;
        {
            Veilleur* vu = nullptr;
            Veilleur veilleur({{QStringLiteral("FrmStatSelection"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmStatSelection*>(w);
                                    f->CmdOP[0]->click();
                                    ouvert = f->isVisible();
                                    messages = vu->vus.size();
                                    f->CmdOP[1]->click();
                                }}});
            vu = &veilleur;
            AS::InstallerPresentateur([&fichiers](const AS::DemandeDialogue&) {
                ++fichiers;
                return QStringList{};
            });
            Commande(245);
            AS::InstallerPresentateur(nullptr);
            // The message box, titled with the dialog's caption (langlib/texts/FR.txt, 2276 and 1544).
            ASSERT_EQ(veilleur.vus.size(), 1);
            EXPECT_TRUE(veilleur.vus[0].contains(QStringLiteral("S\u00e9lection de th\u00e8mes pour les Statistiques")))
                << qPrintable(veilleur.vus[0]);
            EXPECT_TRUE(veilleur.vus[0].endsWith(QStringLiteral(": Choisir une condition.")))
                << qPrintable(veilleur.vus[0]);
        }
        EXPECT_TRUE(ouvert);
        EXPECT_EQ(messages, 1);
        EXPECT_EQ(fichiers, 0);
        EXPECT_EQ(OptInt2[278], 21);
    });
}

// An entry criterion the query language cannot hold is refused with its reason, in the program's
// language: a code with a quote, a questionnaire without its column. The dialog stays open.
TEST_P(JonctionsStatistiques, AnEntryCriterionItCannotMakeIsRefusedWithItsReason)
{
    ExecuterDansLaLangue([](FrmPelwick&) {
        const Langue& l = GetParam();
        MontrerThemeNatal();
        bool ouvert = false;
        Veilleur veilleur({{QStringLiteral("FrmStatSelection"), [&](QWidget* w) {
                                auto* f = static_cast<FrmStatSelection*>(w);
                                const auto genre = [f](const char* legende) {
                                    for (QRadioButton* b : f->CB)
                                        if (b->text() == QString::fromUtf8(legende)) b->click();
                                };
                                genre(l.criteres[0]);
                                f->CodTxt->setText(QStringLiteral("M\""));
                                f->CmdOP[0]->click();
                                genre(l.questionnaire);
                                f->CodTxt->setText(QStringLiteral("AB"));
                                f->AdrTxt->clear();
                                f->CmdOP[0]->click();
                                ouvert = f->isVisible();
                                f->CmdOP[1]->click();
                            }}});
        Commande(245);
        EXPECT_TRUE(ouvert);
        ASSERT_EQ(veilleur.vus.size(), 2) << qPrintable(veilleur.vus.join(u'\n'));
        for (size_t i = 0; i < 2; ++i)
            EXPECT_TRUE(veilleur.vus[qsizetype(i)].endsWith(QStringLiteral(": ") + QString::fromUtf8(l.refus[i])))
                << qPrintable(veilleur.vus[qsizetype(i)]);
    });
}

// The associated questionnaire: a line per chart of the births' file, "O" in its third column for
// the first and the last births; the selection takes Einstein and Van Gogh, and the window reads the
// condition in the program's language.
TEST_P(JonctionsStatistiques, TheQuestionnaireSelectionIsDescribedInTheProgramsLanguage)
{
    ExecuterDansLaLangue([](FrmPelwick&) {
        const Langue& l = GetParam();
        MontrerThemeNatal();
        const QString cartes = DossierCartes + QStringLiteral("Celebres.gam");
        const QString questionnaire = DossierCartes + QStringLiteral("Celebres.QR1");
        {
            QFile f(cartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(NaissancesPubliques());
            QFile q(questionnaire);
            ASSERT_TRUE(q.open(QIODevice::WriteOnly));
            for (int n = 0; n < 12; ++n) q.write(QByteArray("ab") + (n == 0 || n == 11 ? "O" : "N") + "cd\r\n");
        }
        Veilleur veilleur({{QStringLiteral("FrmStatSelection"), [&l](QWidget* w) {
                                auto* f = static_cast<FrmStatSelection*>(w);
                                for (QRadioButton* b : f->CB)
                                    if (b->text() == QString::fromUtf8(l.questionnaire)) b->click();
                                f->CodTxt->setText(QStringLiteral("O"));
                                f->AdrTxt->setText(QStringLiteral("3"));
                                f->CmdOP[0]->click();
                            }}});
        AS::InstallerPresentateur([&](const AS::DemandeDialogue& d) {
            return QStringList{d.genre == 7 ? questionnaire : cartes};
        });
        Commande(245);
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(Noms(DossierCartes + QStringLiteral("Stat.gam")).join(u',').toStdString(), "Einstein,Van Gogh");
        FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Theme->text().toStdString(), l.codeQuestionnaire);
        f->CmdCan->click();
        QApplication::processEvents();
    });
}

INSTANTIATE_TEST_SUITE_P(FrancaisAnglais, JonctionsStatistiques,
                         ::testing::Values(Langue{"FR", "Plan\u00e8te en Signe",
                                                  {" Soleil (Natal) en B\u00e9lier Sauf Lune (Natal) en Sagittaire :",
                                                   " Soleil (Natal) en B\u00e9lier + Lune (Natal) en Sagittaire :",
                                                   " Soleil (Natal) en B\u00e9lier & Lune (Natal) en Sagittaire :"},
                                                  "S\u00e9lectionn\u00e9s : N\u00b0 ",
                                                  "S\u00e9lection de th\u00e8mes pour les Statistiques",
                                                  "S\u00e9lections / Tris",
                                                  "Forces Plan\u00e9taires",
                                                  {"en % du total", "Pla. 1", "Pla. 1->2", "Pla. 1->3"},
                                                  "Seuil en % du total",
                                                  "Valeur si Vrai : ",
                                                  {"R\u00e9partition de th\u00e8mes pour les Statistiques",
                                                   "Condition Astrologique", "Plan\u00e8tes en Signe"},
                                                  {"Sexe - Code 0", "Crit\u00e8re de Saisie Code 1",
                                                   "Crit\u00e8re de Saisie Code 2", "Crit\u00e8re de Saisie Code 3"},
                                                  "Questionnaire associ\u00e9",
                                                  {"Le code ne peut contenir ni guillemet (\") ni deux-points (:).",
                                                   "Questionnaire : tapez un code de 1 \u00e0 99 caract\u00e8res et "
                                                   "une colonne de 1 \u00e0 99."},
                                                  "Questionnaire colonne 03 : O :"},
                                           Langue{"US", "Planet in Sign",
                                                  {" Sun (Natal) in Aries Except Moon (Natal) in Sagittarius:",
                                                   " Sun (Natal) in Aries + Moon (Natal) in Sagittarius:",
                                                   " Sun (Natal) in Aries & Moon (Natal) in Sagittarius:"},
                                                  "Selected: No. ",
                                                  "Selection of charts for Statistics",
                                                  "Selections / Sorts",
                                                  "Planetary Strengths",
                                                  {"in % of the total", "Planets 1", "Planets 1->2", "Planets 1->3"},
                                                  "Threshold in % of the total",
                                                  "Value if True: ",
                                                  {"Distribution of charts for Statistics", "Astrological Condition",
                                                   "Planets in Sign"},
                                                  {"Sex - Code 0", "Code Entry Criterion 1", "Code Entry Criterion 2",
                                                   "Code Entry Criterion 3"},
                                                  "Associated questionnaire",
                                                  {"The code may contain neither a quote (\") nor a colon (:).",
                                                   "Questionnaire: type a code of 1 to 99 characters and a column "
                                                   "from 1 to 99."},
                                                  "Questionnaire column 03: O:"}),
                         [](const ::testing::TestParamInfo<Langue>& i) { return std::string(i.param.code); });

}  // namespace essai_statistiques_jonctions
