// The chart selection and the distribution statistics where the user meets them: the window of the
// selected charts while and after a selection over two chart files, the selected-charts file after a
// stopped run, the questionnaire switch of the command line, a chart file named like the selected
// charts in another case, and the busy window of the concordances.
//
// Independent values: the chart files of tests/e2e/CartesStatistiquesEssai.h hold charts on the 5th
// of each month at noon UT, when the Sun stands 11 to 17 degrees into the sign the calendar gives
// (Aries on 5 April): ten charts a month give ten Suns in Aries, the charts numbered 30 to 39 of
// each file (the months before April hold 30 charts).

#include "ProgrammeEssai.h"
#include "LecturePdf.h"
#include "CartesStatistiquesEssai.h"
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include "help/forms/FrmCours.h"
#include <QLineEdit>
#include <QRegularExpression>
#include "tables/forms/FenetresTableau.h"
#include "ConditionsStatistiquesEssai.h"
#include "charts/DialoguesFichiers.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/OrdreCartes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/ExecutionStatistiques.h"
#include "statistics/GenerateurConditions.h"
#include "statistics/ModelesConditions.h"
#include "statistics/SelectionCartes.h"
#include "statistics/forms/FrmGenStt.h"
#include "statistics/forms/FrmStatRepartition.h"
#include "statistics/forms/FrmStatSelection.h"
#include "statistics/forms/FrmStatThemeSuivant.h"
#include "texts/CodesScript.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace essai_statistiques_selection {

namespace {

std::array<int, 12> DixParMois()
{
    std::array<int, 12> m;
    m.fill(10);
    return m;
}

QString EcrireCartes(const QString& chemin, const QString& prefixe)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly)) f.write(FichierCartesStatistiques(DixParMois(), prefixe, false));
    return chemin;
}

// The label of the selected count: "Sélectionnés : N° n".
QString Selectionnes(int n)
{
    return Ressources::Texte(1809) + QStringLiteral(" : ") + Ressources::Texte(1429) + u' ' + QString::number(n);
}

QStringList LignesFichier(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList r;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.contains(',')) r << QString::fromLatin1(l.trimmed());
    return r;
}

class SelectionStatistiques : public ProgrammeEssai {
protected:
    // "Planète en Signe" in the selection dialog, the Sun and Aries in the condition editor, OK.
    static std::map<QString, Veilleur::Reponse> ReponsesSoleilBelier()
    {
        return {{QStringLiteral("FrmStatSelection"),
                 [](QWidget* w) {
                     auto* f = static_cast<FrmStatSelection*>(w);
                     for (QRadioButton* b : f->CB)
                         if (b->text() == Ressources::Texte(2298)) b->click();
                 }},
                {QStringLiteral("FrmGenStt"), [](QWidget* w) {
                     auto* f = static_cast<FrmGenStt*>(w);
                     for (FrmGenStt::Cadre& k : f->Cadres)
                         if (k.modele.caractere == u'P' || k.modele.caractere == u'S') k.options[0]->click();
                     f->CmdOP[0]->click();
                 }}};
    }
    // Command 245 run on chart files as a user runs it; the windows met without an answer.
    static QStringList Selectionner(const QStringList& fichiers)
    {
        Veilleur veilleur(ReponsesSoleilBelier());
        AS::InstallerPresentateur([fichiers](const AS::DemandeDialogue&) { return fichiers; });
        Commande(245);
        AS::InstallerPresentateur(nullptr);
        return veilleur.vus;
    }
    // The selection over `fichiers` without any other window met; the window of the selected
    // charts it leaves open (null when none).
    static FrmStatThemeSuivant* FenetreSelection(const QStringList& fichiers)
    {
        const QStringList vus = Selectionner(fichiers);
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        return FrmStatThemeSuivant::Instance(false);
    }
    // Command 36 with the files the presenter gives, the kind whose caption starts with `genre`
    // ("Planètes en Signe" unless told) chosen in the kind dialog; the windows met without an answer.
    static QStringList Repartir(const AS::PresentateurDialogue& presentateur, const QString& genre = QString())
    {
        const QString legende = genre.isEmpty() ? Ressources::Texte(2311) : genre;
        Veilleur veilleur({{QStringLiteral("FrmStatRepartition"), [legende](QWidget* w) {
                                auto* f = static_cast<FrmStatRepartition*>(w);
                                for (QRadioButton* b : f->CB)
                                    if (b->text().startsWith(legende)) b->setChecked(true);
                                f->CmdOP[0]->click();
                            }}});
        AS::InstallerPresentateur(presentateur);
        Commande(36);
        AS::InstallerPresentateur(nullptr);
        return veilleur.vus;
    }
    // The same over one chart file, the result file in the chart folder.
    static QStringList Repartir(const QString& cartes, const QString& resultat, const QString& genre = QString())
    {
        return Repartir(
            [cartes, resultat](const AS::DemandeDialogue& d) {
                return QStringList{d.enregistrer ? DossierCartes + resultat : cartes};
            },
            genre);
    }
    // The public births written as the chart file Celebres.gam of the chart folder; its path, empty
    // when it cannot be written.
    static QString EcrireNaissances()
    {
        const QString chemin = DossierCartes + QStringLiteral("Celebres.gam");
        QFile f(chemin);
        return f.open(QIODevice::WriteOnly) && f.write(NaissancesPubliques()) > 0 ? chemin : QString();
    }
    // The cells after the label of point `point`'s row in a table of twelve classes (the counts,
    // the mean, the deviation and the total); empty when the table has no such row.
    static QStringList CellulesPoint(const TableauMemoire& t, int16_t point)
    {
        const QString nom = GestionOptions::NomPointCouleur(0, point, 4).Texte.trimmed();
        for (size_t l = 1; l < t.lignes.size(); ++l)
            if (t.Texte(l, 0).trimmed() == nom) {
                QStringList cellules;
                for (size_t c = 1; c <= 15; ++c) cellules << t.Texte(l, c);
                return cellules;
            }
        return {};
    }
    static int LigneSoleil(const TableauMemoire& t)
    {
        const QString soleil = GestionOptions::NomPointCouleur(0, 0, 4).Texte.trimmed();
        for (size_t l = 0; l < t.lignes.size(); ++l)
            if (t.Texte(l, 0).trimmed() == soleil) return int(l);
        return -1;
    }
};

}  // namespace

// Two chart files: while the second is read the window names it (the last file read stays named),
// the description of the selection moves to the chart's line when the run ends, and the twenty
// Suns in Aries of both files come sorted by name (the "Autre" charts before the "Essai" ones).
TEST_F(SelectionStatistiques, TheWindowNamesTheFileBeingReadAndTheDescriptionMovesUp)
{
    Executer([&](FrmPelwick& fenetre) {
        const QString essai = EcrireCartes(DossierCartes + QStringLiteral("Essai.gam"), QStringLiteral("Essai"));
        const QString autre = EcrireCartes(DossierCartes + QStringLiteral("Autre.gam"), QStringLiteral("Autre"));
        const QStringList vus = Selectionner({essai, autre});
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->File->text(), Ressources::Texte(1807) + u' ' + autre + QStringLiteral("  ->  Stat.gam"));
        EXPECT_EQ(f->Theme->text(), GENSTT::LibelleConditionStat + SuffixeLibelle);
        EXPECT_EQ(f->Sel->text(), Selectionnes(20));
        EXPECT_EQ(f->Num->text(), Ressources::Texte(1808) + SuffixeLibelle + QStringLiteral(" 240"));
        // Placed 200 twips from the main window's left edge, a third of the way down what is left
        // of its height.
        const QRect principale = fenetre.geometry();
        EXPECT_EQ(f->x(), principale.left() + 200 * f->logicalDpiX() / 1440);
        // (its height, fixed as it opened, has followed its labels since)
        EXPECT_GT(f->y(), principale.top());
        EXPECT_LE(f->y(), principale.top() + principale.height() / 3);
        const QStringList stat = LignesFichier(DossierCartes + QStringLiteral("Stat.gam"));
        ASSERT_EQ(stat.size(), 20);
        EXPECT_TRUE(stat[0].startsWith(QStringLiteral("Autre30*"))) << qPrintable(stat[0]);
        EXPECT_TRUE(stat[19].startsWith(QStringLiteral("Essai39*"))) << qPrintable(stat[19]);
        f->CmdCan->click();
        QApplication::processEvents();
    });
}

// A selection over two files stopped in the second one keeps what it selected, sorted by name: the
// ten April charts of the first file and the five first of the second (its charts 30 to 34 are the
// 151st to 155th examined).
TEST_F(SelectionStatistiques, AStoppedSelectionOverTwoFilesIsSortedToo)
{
    Executer([&](FrmPelwick&) {
        const QString essai = EcrireCartes(DossierCartes + QStringLiteral("Essai.gam"), QStringLiteral("Essai"));
        const QString autre = EcrireCartes(DossierCartes + QStringLiteral("Autre.gam"), QStringLiteral("Autre"));
        ConditionSoleilBelier();
        QStringList lus;
        const GENSTT::ResultatSelection r = GENSTT::SelectionnerFichiers(
            {essai, autre}, 3, [](int32_t examines, int32_t) { return examines < 155; },
            [&lus](const QString& chemin) { lus << chemin; });
        EXPECT_TRUE(r.arretee);
        EXPECT_EQ(r.selectionnes, 15);
        EXPECT_EQ(lus, (QStringList{essai, autre}));
        const QStringList stat = LignesFichier(DossierCartes + QStringLiteral("Stat.gam"));
        ASSERT_EQ(stat.size(), 15);
        EXPECT_TRUE(stat[0].startsWith(QStringLiteral("Autre30*"))) << qPrintable(stat[0]);
        EXPECT_TRUE(stat[4].startsWith(QStringLiteral("Autre34*"))) << qPrintable(stat[4]);
        EXPECT_TRUE(stat[5].startsWith(QStringLiteral("Essai30*"))) << qPrintable(stat[5]);
    });
}

// A chart file removed from the disk after it was chosen is said ("Ce fichier est absent", titled
// with its path), and the run goes on with the next file: the selection, then the distribution.
TEST_F(SelectionStatistiques, AChartFileGoneFromTheDiskIsSaidAndTheNextIsRead)
{
    Executer([&](FrmPelwick&) {
        const QString essai = EcrireCartes(DossierCartes + QStringLiteral("Essai.gam"), QStringLiteral("Essai"));
        const QString parti = DossierCartes + QStringLiteral("Parti.gam");
        ConditionSoleilBelier();
        {
            Veilleur veilleur;
            const GENSTT::ResultatSelection r = GENSTT::SelectionnerFichiers({parti, essai}, 3);
            EXPECT_EQ(r.selectionnes, 10);
            ASSERT_EQ(veilleur.vus.size(), 1) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_TRUE(veilleur.vus[0].contains(parti) && veilleur.vus[0].contains(Ressources::Texte(1574)))
                << qPrintable(veilleur.vus[0]);
        }
        // The distribution: the file is removed while the result file is being named.
        EcrireCartes(parti, QStringLiteral("Parti"));
        const QStringList vus = Repartir([&](const AS::DemandeDialogue& d) {
            if (!d.enregistrer) return QStringList{parti, essai};
            QFile::remove(parti);
            return QStringList{DossierCartes + QStringLiteral("Deux.sta")};
        });
        ASSERT_EQ(vus.size(), 1) << qPrintable(vus.join(u'\n'));
        EXPECT_TRUE(vus[0].contains(parti) && vus[0].contains(Ressources::Texte(1574))) << qPrintable(vus[0]);
        const TableauMemoire& t = GestionGrille::Memoire();
        const int soleil = LigneSoleil(t);
        ASSERT_GT(soleil, 0);
        EXPECT_EQ(t.Texte(size_t(soleil), 1), QStringLiteral("10"));
    });
}

// The aspect filters chosen in the condition editor are written into the selection script and
// named in the description the window of the selected charts shows.
TEST_F(SelectionStatistiques, TheAspectFiltersAreNamedInTheDescription)
{
    Executer([&](FrmPelwick&) {
        struct Cas {
            int16_t cote, phase;
            QString mots;
        };
        const QString gauche = Ressources::Texte(3393).section(u'|', 0, 0);
        const QString droit = Ressources::Texte(3394).section(u'|', 0, 0);
        const std::vector<Cas> cas{{0, 0, QString()},
                                   {1, 0, QStringLiteral(" (") + gauche + u')'},
                                   {2, 2, QStringLiteral(" (") + droit + u' ' + Ressources::Texte(2043) + u')'},
                                   {0, 1, QStringLiteral(" (") + Ressources::Texte(2515) + u')'}};
        for (const Cas& k : cas) {
            SCOPED_TRACE(k.mots.toStdString());
            GENSTT::ConditionStat = QStringLiteral("@aSOL\u00B0LUN\u00B0CNJ");
            GENSTT::LibelleConditionStat = QStringLiteral("Soleil Conjonction Lune");
            GENSTT::ChoixGaucheDroitStat = k.cote;
            GENSTT::ChoixAppliquantStat = k.phase;
            ASSERT_TRUE(GENSTT::EcrireScriptSelection(15));
            EXPECT_EQ(GENSTT::LibelleConditionStat, QStringLiteral("Soleil Conjonction Lune") + k.mots);
            QFile f(DossierLocal + QStringLiteral("Select.Stt"));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QStringList script = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
            EXPECT_TRUE(script.contains(GENSTT::LibelleConditionStat)) << qPrintable(script.join(u'\n'));
        }
        GENSTT::ChoixGaucheDroitStat = GENSTT::ChoixAppliquantStat = 0;
    });
}

// The questionnaire switch is "FIERS" in capitals: written in small letters the selection and the
// distribution run the dialogs' scripts, whatever questionnaire scripts the local folder holds.
TEST_F(SelectionStatistiques, TheQuestionnaireSwitchInSmallLettersIsNotRecognised)
{
    Executer([&](FrmPelwick&) {
        const QString essai = EcrireCartes(DossierCartes + QStringLiteral("Essai.gam"), QStringLiteral("Essai"));
        for (const QString& nom : {QStringLiteral("Melvisco.Stt"), QStringLiteral("Pordane.Stt")}) {
            QFile f(DossierLocal + nom);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("# CALCUL THEME\r\nN\r\n\r\nRien\r\n=====\r\n");
        }
        const QString ligneCommande = LigneCommande;
        LigneCommande = QStringLiteral("fiers");
        const QStringList vus = Selectionner({essai});
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Sel->text(), Selectionnes(10));
        f->CmdCan->click();
        QApplication::processEvents();
        const QStringList vusRepartition = Repartir(essai, QStringLiteral("Essai.sta"));
        LigneCommande = ligneCommande;
        EXPECT_TRUE(vusRepartition.isEmpty()) << qPrintable(vusRepartition.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        EXPECT_NE(t.titre, QStringLiteral("Pordane.Stt"));
        const int soleil = LigneSoleil(t);
        ASSERT_GT(soleil, 0);
        EXPECT_EQ(t.Texte(size_t(soleil), 1), QStringLiteral("10"));
    });
}

// Under "FIERS" the counting script's counters are the variables 1 to 1000: a condition line ending
// in 1001 still selects its charts, but its row of the table holds no count and the group's
// subtotal leaves it out.
TEST_F(SelectionStatistiques, ACountingLineBeyondTheThousandCountersHasNoCount)
{
    Executer([&](FrmPelwick&) {
        const QString essai = EcrireCartes(DossierCartes + QStringLiteral("Essai.gam"), QStringLiteral("Essai"));
        GENSTT::PreparerCodesScript();
        ASSERT_FALSE(SC3::CodeSigne(0).isEmpty());
        const QString c = QStringLiteral("\u00AB@xSOL\u00B0");
        const QStringList lignes{QStringLiteral("# CALCUL THEME"), QStringLiteral("N"), QString(),
                                 QStringLiteral("Soleil en B\u00E9lier"),
                                 c + SC3::CodeSigne(0) + QStringLiteral("\u00B0:\"Stat.gam\" 1000"),
                                 QStringLiteral("Soleil en Taureau"),
                                 c + SC3::CodeSigne(1) + QStringLiteral("\u00B0:\"Stat.gam\" 1001"),
                                 QStringLiteral("==========")};
        ASSERT_TRUE(EcrireQuestionnaire(lignes));
        const QString ligneCommande = LigneCommande;
        LigneCommande = QStringLiteral("FIERS");
        const QStringList vus = Selectionner({essai});
        LigneCommande = ligneCommande;
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        EXPECT_EQ(t.titre, QStringLiteral("Melvisco.Stt"));
        ASSERT_EQ(t.lignes.size(), 4u);
        EXPECT_EQ(t.Texte(0, 0), lignes[3]);
        EXPECT_EQ(t.Texte(0, 1), QStringLiteral("10"));
        EXPECT_EQ(t.Texte(1, 0), lignes[5]);
        EXPECT_EQ(t.Texte(1, 1), QString());
        EXPECT_EQ(t.Texte(2, 0), lignes[7]);
        EXPECT_EQ(t.Texte(3, 0), QStringLiteral("10"));
        EXPECT_EQ(LignesFichier(DossierCartes + QStringLiteral("Stat.gam")).size(), 20);
    });
}

// Cancel in the selection dialog runs nothing and gives the natal chart drawn in the chart window
// its command back (the dialog had taken the selection's).
TEST_F(SelectionStatistiques, CancellingTheSelectionDialogKeepsTheChartWindowsCommand)
{
    Executer([&](FrmPelwick&) {
        MontrerThemeNatal();
        ASSERT_EQ(CommandeCarte, 78);
        QFile::remove(DossierCartes + QStringLiteral("Stat.gam"));
        Veilleur veilleur({{QStringLiteral("FrmStatSelection"),
                            [](QWidget* w) { static_cast<FrmStatSelection*>(w)->CmdOP[1]->click(); }}});
        bool fichiers = false;
        AS::InstallerPresentateur([&fichiers](const AS::DemandeDialogue&) {
            fichiers = true;
            return QStringList{};
        });
        Commande(245);
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_FALSE(fichiers) << "no file dialog after Cancel";
        EXPECT_EQ(CommandeCarte, 78);
        EXPECT_EQ(FrmStatThemeSuivant::Instance(false), nullptr);
    });
}

// Under start code 313 the browsing shows each selected chart as the heliocentric chart; the list
// of the selected charts, asked for once Stat.gam is gone from the disk, says the file is missing
// and opens no empty table.
TEST_F(SelectionStatistiques, BrowsingUnderStartCode313AndTheListOfAMissingFile)
{
    Executer([&](FrmPelwick&) {
        const QString essai = EcrireCartes(DossierCartes + QStringLiteral("Essai.gam"), QStringLiteral("Essai"));
        FrmStatThemeSuivant* f = FenetreSelection({essai});
        ASSERT_NE(f, nullptr);
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 313;
        f->CmdNxt[0]->click();
        QApplication::processEvents();
        CodeDemarrage = code;
        // Each chart alone in the chart window, heliocentric under 313 and natal otherwise.
        EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Essai30"));
        EXPECT_EQ(CommandeCarte, 107);
        EXPECT_EQ(CommandesNiveaux[0], 107);
        EXPECT_EQ(CommandeFenetre, 107);
        EXPECT_EQ(NombreNiveauxFenetre, 1);
        f->CmdNxt[0]->click();
        QApplication::processEvents();
        EXPECT_EQ(CommandeCarte, 78);
        EXPECT_EQ(CommandeFenetre, 78);
        EXPECT_EQ(NombreNiveauxFenetre, 1);
        EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Essai31"));

        ASSERT_TRUE(QFile::remove(DossierCartes + QStringLiteral("Stat.gam")));
        GestionGrille::Memoire().titre = QStringLiteral("avant");
        {
            Veilleur veilleur;
            f->CmdStatGam->click();
            QApplication::processEvents();
            ASSERT_EQ(veilleur.vus.size(), 1) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_TRUE(veilleur.vus[0].contains(Ressources::Texte(1574))) << qPrintable(veilleur.vus[0]);
        }
        EXPECT_EQ(GestionGrille::Memoire().titre, QStringLiteral("avant"));
        f->CmdCan->click();
        QApplication::processEvents();
    });
}

// The distribution reads the backup copy for the selected charts' own name only: a chart file of
// the user's called "STAT.GAM" is read where it was chosen (ten Suns in Aries), and the chart file
// chosen is remembered in the file settings for the next statistics command.
TEST_F(SelectionStatistiques, AChartFileNamedLikeTheSelectionInCapitalsIsReadWhereItIs)
{
    Executer([&](FrmPelwick&) {
        const QString cartes =
            EcrireCartes(DossierDocuments + QStringLiteral("Autres/STAT.GAM"), QStringLiteral("Grand"));
        const QStringList vus = Repartir(cartes, QStringLiteral("Grand.sta"));
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        const int soleil = LigneSoleil(t);
        ASSERT_GT(soleil, 0);
        EXPECT_EQ(t.Texte(size_t(soleil), 1), QStringLiteral("10"));
        EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Raroza")) << "the user's chart is back";
        // Read back from the disk: the settings written after the run name the file chosen.
        Fichiers[5] = QStringLiteral("autre.gam");
        ASSERT_TRUE(A2::LireEcrireFichiers(false));
        EXPECT_EQ(Fichiers[5], QStringLiteral("STAT.GAM"));
    },
    [] {
        ThemeDuDemarrage(
            QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,"));
    });
}

// Two chart files chosen at once: the counts of both are added, and the file settings written
// after the run remember the last file read (the dialog's list of names never reaches them).
TEST_F(SelectionStatistiques, TwoChartFilesAreCountedTogetherAndTheLastIsRemembered)
{
    Executer([&](FrmPelwick&) {
        const QString essai = EcrireCartes(DossierCartes + QStringLiteral("Essai.gam"), QStringLiteral("Essai"));
        const QString autre = EcrireCartes(DossierCartes + QStringLiteral("Autre.gam"), QStringLiteral("Autre"));
        const QStringList vus = Repartir([&](const AS::DemandeDialogue& d) {
            return d.enregistrer ? QStringList{DossierCartes + QStringLiteral("Deux.sta")} : QStringList{essai, autre};
        });
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        const int soleil = LigneSoleil(t);
        ASSERT_GT(soleil, 0);
        EXPECT_EQ(t.Texte(size_t(soleil), 1), QStringLiteral("20"));
        Fichiers[5] = QStringLiteral("x.gam");
        ASSERT_TRUE(A2::LireEcrireFichiers(false));
        EXPECT_EQ(Fichiers[5], QStringLiteral("Autre.gam"));
        EXPECT_EQ(Fichiers[7], DossierCartes);
    });
}

// The strengths file (kind 22, offered under start code 92) is named after the dominant-planet
// method in the documents folder; when it cannot be replaced (here a folder of that name) the run
// says so before reading any chart, and shows no table.
TEST_F(SelectionStatistiques, AStrengthsFileThatCannotBeReplacedIsSaidBeforeTheRun)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireCartes(DossierCartes + QStringLiteral("Forces.gam"), QStringLiteral("Forces"));
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 92;
        const QString chemin = GENSTT::CheminFichierForces();
        QFile::remove(chemin);
        ASSERT_TRUE(QDir().mkpath(chemin));
        GestionGrille::Memoire().titre = QStringLiteral("avant");
        const QStringList vus = Repartir(cartes, QString(), QStringLiteral("G\u00E9n\u00E9rer "));
        CodeDemarrage = code;
        ASSERT_EQ(vus.size(), 1) << qPrintable(vus.join(u'\n'));
        EXPECT_TRUE(vus[0].contains(Ressources::TexteParametres(8690, {QStringLiteral("|1"), chemin})))
            << qPrintable(vus[0]);
        EXPECT_EQ(GestionGrille::Memoire().titre, QStringLiteral("avant"));
        EXPECT_TRUE(QFileInfo(chemin).isDir());
        QDir(chemin).removeRecursively();
    });
}

// A distribution that finds no chart in its file beeps and says "Aucun thème analysé !".
TEST_F(SelectionStatistiques, ADistributionWithoutChartsBeepsAndSaysSo)
{
    Executer([&](FrmPelwick&) {
        const QString vide = DossierCartes + QStringLiteral("Vide.gam");
        {
            QFile f(vide);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("\r\n");
        }
        int bips = 0;
        const auto bip = ServicesDispatch.Bip;
        ServicesDispatch.Bip = [&bips] { ++bips; };
        const QStringList vus = Repartir(vide, QStringLiteral("Vide.sta"));
        ServicesDispatch.Bip = bip;
        ASSERT_EQ(vus.size(), 1) << qPrintable(vus.join(u'\n'));
        EXPECT_TRUE(vus[0].contains(Ressources::Texte(1566))) << qPrintable(vus[0]);
        EXPECT_EQ(bips, 1);
    });
}

// A strengths run stopped as it starts its second file still shows the table of the 120 charts of
// the first file (its heading gives their number), and writes no strengths file.
TEST_F(SelectionStatistiques, AStoppedStrengthsRunShowsTheChartsProcessedSoFar)
{
    Executer([&](FrmPelwick&) {
        const QString un = EcrireCartes(DossierCartes + QStringLiteral("ForcesUn.gam"), QStringLiteral("Un"));
        const QString deux = EcrireCartes(DossierCartes + QStringLiteral("ForcesDeux.gam"), QStringLiteral("Deux"));
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 92;
        const QString chemin = GENSTT::CheminFichierForces();
        QFile::remove(chemin);
        GestionGrille::Memoire().titre = QStringLiteral("avant");
        // The busy window names each file as its reading starts: the stop is asked there.
        const auto mettreAJour = ServicesDialogues.MettreAJourAttente;
        ServicesDialogues.MettreAJourAttente = [&](const QString& legende, const QString&, double) {
            if (legende == deux) FlagAbandon = true;
        };
        const QStringList vus = Repartir([&](const AS::DemandeDialogue&) { return QStringList{un, deux}; },
                                         QStringLiteral("G\u00E9n\u00E9rer "));
        ServicesDialogues.MettreAJourAttente = mettreAJour;
        CodeDemarrage = code;
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        EXPECT_EQ(t.titre, QStringLiteral("G\u00E9n\u00E9rer ") + chemin);
        ASSERT_EQ(t.lignes.size(), 11u);
        EXPECT_EQ(t.Texte(0, 0), QStringLiteral("120"));
        EXPECT_EQ(t.Texte(1, 0), GestionOptions::NomPoint(0));
        EXPECT_FALSE(QFile::exists(chemin));
    });
}

// The concordances tell their progress in the busy window: what is computed and how many charts,
// then the bar through the reading, the introduction and the lessons, never going back.
TEST_F(SelectionStatistiques, TheConcordancesShowTheirProgressInTheBusyWindow)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = DossierCartes + QStringLiteral("Famille.gam");
        {
            std::array<int, 12> mois{};
            mois[0] = 3;
            QFile f(cartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FichierCartesStatistiques(mois, QStringLiteral("Famille"), false));
        }
        // The captions and the bar, as long as the command writes its files (the lessons window it
        // opens afterwards computes its chart under captions of its own).
        std::vector<std::pair<QString, double>> vues;
        const auto mettreAJour = ServicesDialogues.MettreAJourAttente;
        ServicesDialogues.MettreAJourAttente = [&](const QString& legende, const QString&, double fraction) {
            vues.emplace_back(legende, fraction);
        };
        Veilleur veilleur;
        AS::InstallerPresentateur([cartes](const AS::DemandeDialogue&) { return QStringList{cartes}; });
        Commande(454);
        AS::InstallerPresentateur(nullptr);
        ServicesDialogues.MettreAJourAttente = mettreAJour;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const QString creation = u' ' + Ressources::Texte(1863);
        while (!vues.empty() && !vues.back().first.endsWith(creation)) vues.pop_back();
        ASSERT_GE(vues.size(), 5u);
        EXPECT_EQ(vues[0].first, Ressources::Texte(1868) + QStringLiteral(" 3 ") + Ressources::Texte(3525));
        // The reading: the caption kept, the bar to 0.3 for the three charts; then "Calcul" at 0.33.
        EXPECT_TRUE(vues[1].first.isEmpty());
        EXPECT_DOUBLE_EQ(vues[3].second, 0.3);
        EXPECT_EQ(vues[4].first, Ressources::Texte(1868));
        EXPECT_DOUBLE_EQ(vues[4].second, 0.33);
        // The introduction from its first finding at 0.35, the lessons from 0.65, never back.
        ASSERT_GE(vues.size(), 6u);
        EXPECT_TRUE(vues[5].first.startsWith(QStringLiteral("0/"))) << qPrintable(vues[5].first);
        EXPECT_DOUBLE_EQ(vues[5].second, 0.35);
        for (size_t i = 1; i < vues.size(); ++i) EXPECT_GE(vues[i].second, vues[i - 1].second) << i;
        EXPECT_GE(vues.back().second, 0.65);
        EXPECT_LE(vues.back().second, 0.95);
    });
}

// Twelve public births (NaissancesPubliques) counted by sign through the distribution command, as
// the user reads the table and its result file. The counts were worked by hand from the places of
// tests/e2e/references_naissances_statistiques.mjs (astronomy-engine 2.1.19; no point nearer than
// 0.2 degree to a sign's boundary), Aries to Pisces:
//   Sun  2 1 2 1 2 0 0 1 0 0 1 2, Moon 0 0 1 0 1 1 0 1 5 1 2 0, Mars 0 2 0 2 0 3 0 0 0 1 2 2.
// Each row's mean is 12 / 12 = 1.00; its deviation the root of the summed squared differences from
// that mean over the row total: Sun sqrt(8 / 12) = 0.82, Moon sqrt(22 / 12) = 1.35, Mars
// sqrt(14 / 12) = 1.08.
TEST_F(SelectionStatistiques, TwelvePublicBirthsBySign)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireNaissances();
        ASSERT_FALSE(cartes.isEmpty());
        const QStringList vus = Repartir(cartes, QStringLiteral("Celebres.sta"));
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        struct Ligne {
            int16_t point;
            const char* comptes;
            const char* ecart;
        } const attendu[] = {{0, "2 1 2 1 2 0 0 1 0 0 1 2", "0.82"},
                             {1, "0 0 1 0 1 1 0 1 5 1 2 0", "1.35"},
                             {4, "0 2 0 2 0 3 0 0 0 1 2 2", "1.08"}};
        const TableauMemoire& t = GestionGrille::Memoire();
        QFile sta(DossierCartes + QStringLiteral("Celebres.sta"));
        ASSERT_TRUE(sta.open(QIODevice::ReadOnly));
        const QList<QByteArray> fichier = sta.readAll().split('\n');
        for (const Ligne& a : attendu) {
            const QString nom = GestionOptions::NomPointCouleur(0, a.point, 4).Texte.trimmed();
            SCOPED_TRACE(nom.toStdString());
            const QStringList cellules = CellulesPoint(t, a.point);
            ASSERT_FALSE(cellules.isEmpty());
            const QString ligne = cellules.join(u' ').replace(u',', u'.');
            EXPECT_EQ(ligne, QString::fromLatin1(a.comptes) + QStringLiteral(" 1.00 ") + QLatin1String(a.ecart) +
                                 QStringLiteral(" 12"));
            // The result file holds the same row, a tab after every cell.
            const QByteArray octets = (QStringList(nom) + cellules).join(u'\t').toLatin1() + "\t\r";
            EXPECT_TRUE(fichier.contains(octets)) << octets.toStdString();
        }
    });
}

// The same births selected on the Sun in Aries: the window counts the twelve charts examined and
// the two selected, and Stat.gam holds their two lines as the chart file gives them (Chaplin, then
// Van Gogh: 27 and 9.6 degrees of Aries).
TEST_F(SelectionStatistiques, ThePublicBirthsWithTheSunInAriesIntoStatGam)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireNaissances();
        ASSERT_FALSE(cartes.isEmpty());
        const QStringList vus = Selectionner({cartes});
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Sel->text(), Selectionnes(2));
        EXPECT_EQ(f->Num->text(), Ressources::Texte(1808) + SuffixeLibelle + QStringLiteral(" 12"));
        QFile stat(DossierCartes + QStringLiteral("Stat.gam"));
        ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
        EXPECT_EQ(stat.readAll(),
                  QByteArray("Chaplin*Charles,1889041620.00,000W1000,51N3000,Royaume-Uni,Londres,UT,M.,,,,\r\n"
                             "Van Gogh*Vincent,1853033010.41,004E4000,51N2800,Pays-Bas,Zundert,UT,M.,,,,\r\n"));
        f->CmdCan->click();
        QApplication::processEvents();
    });
}

// The table of the public births printed from the File menu to a PDF file (the printer dialog
// answered as a user prints to a file): the page carries the kind's title and the rows as the
// window shows them (counts worked by hand above).
TEST_F(SelectionStatistiques, ThePublicBirthsTablePrintsWithItsTitleAndRows)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = m_maison.filePath(QStringLiteral("celebres.pdf"));
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireNaissances();
        ASSERT_FALSE(cartes.isEmpty());
        const QStringList vus = Repartir(cartes, QStringLiteral("Celebres.sta"));
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        ASSERT_NE(FenetresTableau::Fenetre(FenetresTableau::Courante()), nullptr);
        Veilleur veilleur({{QStringLiteral("FrmImprimante"), [](QWidget* w) { static_cast<QDialog*>(w)->accept(); }},
                           {QStringLiteral("QPrintDialog"), [&pdf](QWidget* w) {
                                if (auto* nom = w->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
                                static_cast<QDialog*>(w)->accept();
                            }}});
        Commande(248);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    const QStringList pages = essai::PagesPdf(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString page = pages[0].simplified().replace(u',', u'.');
    EXPECT_TRUE(page.contains(QStringLiteral("Plan\u00E8tes en Signe"))) << page.toStdString();
    // Each row: the point's name (set close to its first count by the layout), its counts by sign,
    // mean, deviation and total.
    for (const char* ligne :
         {"Soleil\\s*2 1 2 1 2 0 0 1 0 0 1 2 1.00 0.82 12 ", "Lune\\s*0 0 1 0 1 1 0 1 5 1 2 0 1.00 1.35 12 ",
          "Mars\\s*0 2 0 2 0 3 0 0 0 1 2 2 1.00 1.08 12 "})
        EXPECT_TRUE(page.contains(QRegularExpression(QLatin1String(ligne)))) << ligne << "\n" << page.toStdString();
}

// Under start code 179 the distribution offers the points by their distance from the Sun in twelve
// zones of 30 degrees, headed by their first degree as the zones are named (0, 30 ... 330). Over
// the public births the Sun stands in zone 0 every time (mean 1.00, deviation sqrt((11^2 + 11) /
// 12) = 3.32) and the Moon's row is the one worked from
// tests/e2e/references_naissances_statistiques.mjs: 0 1 0 2 0 1 1 0 3 1 3 0 (deviation
// sqrt(14 / 12) = 1.08).
TEST_F(SelectionStatistiques, ThePublicBirthsByTheirDistanceFromTheSun)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireNaissances();
        ASSERT_FALSE(cartes.isEmpty());
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 179;
        const QStringList vus = Repartir(cartes, QStringLiteral("Zones.sta"), Ressources::Texte(4172));
        CodeDemarrage = code;
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        EXPECT_EQ(t.titre, Ressources::Texte(4172));
        QStringList entete;
        for (size_t c = 1; c <= 15; ++c) entete << t.Texte(0, c);
        const QString resume =
            QStringList{Ressources::Texte(1816), Ressources::Texte(1817), Ressources::Texte(1728)}.join(u' ');
        EXPECT_EQ(entete.join(u' '), QStringLiteral("0 30 60 90 120 150 180 210 240 270 300 330 ") + resume);
        const std::pair<int16_t, const char*> attendu[] = {{0, "12 0 0 0 0 0 0 0 0 0 0 0 1.00 3.32 12"},
                                                           {1, "0 1 0 2 0 1 1 0 3 1 3 0 1.00 1.08 12"}};
        for (const auto& [point, ligne] : attendu) {
            EXPECT_EQ(CellulesPoint(t, point).join(u' ').replace(u',', u'.'), QLatin1String(ligne)) << point;
        }
    });
}

// The concordances of the public births: five of the twelve have their Moon in Sagittarius
// (Einstein, Mozart, Hugo, Picasso, Van Gogh: charts 1, 2, 8, 10 and 12) and three their Mars in
// Virgo (Obama, Spencer, Bonaparte: 5, 6 and 7), as tests/e2e/references_naissances_statistiques.mjs
// places them; each finding names its charts, with their running numbers, in the findings
// document and in the lessons window.
TEST_F(SelectionStatistiques, TheConcordancesOfThePublicBirths)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireNaissances();
        ASSERT_FALSE(cartes.isEmpty());
        Veilleur veilleur;
        AS::InstallerPresentateur([cartes](const AS::DemandeDialogue&) { return QStringList{cartes}; });
        Commande(454);
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const auto nom = [](const char* n) {
            return QByteArray("\\cf5\\kerning0\\ul\\fs15\\b0 ") + n + "\\cf0\\kerning28\\ulnone\\fs20 ";
        };
        const QByteArray lune = "\\b 5/12 = Lune / Sagittaire : " + nom("0001 Einstein*Albert") + ", " +
                                nom("0002 Mozart*Wolfgang Amadeus") + ", " + nom("0008 Hugo*Victor") + ", " +
                                nom("0010 Picasso*Pablo") + ", " + nom("0012 Van Gogh*Vincent") + "\\par \r";
        const QByteArray mars = "\\b 3/12 = Mars / Vierge : " + nom("0005 Obama*Barack") + ", " +
                                nom("0006 Spencer*Diana") + ", " + nom("0007 Bonaparte*Napoleon") + "\\par \r";
        QFile intro(DossierLocal + QStringLiteral("ConcordancesIntro.rtf"));
        ASSERT_TRUE(intro.open(QIODevice::ReadOnly));
        const QList<QByteArray> lignes = intro.readAll().split('\n');
        EXPECT_TRUE(lignes.contains(lune)) << lune.toStdString();
        EXPECT_TRUE(lignes.contains(mars)) << mars.toStdString();
        FrmCours* cours = FrmCours::Ouvert();
        ASSERT_NE(cours, nullptr);
        cours->Onglets()->setCurrentIndex(0);
        ASSERT_NE(cours->TexteCourant(), nullptr);
        const QString lu = cours->TexteCourant()->toPlainText();
        EXPECT_TRUE(lu.contains(QStringLiteral("5/12 = Lune / Sagittaire : 0001 Einstein*Albert, 0002 Mozart*Wolfgang "
                                               "Amadeus, 0008 Hugo*Victor, 0010 Picasso*Pablo, 0012 Van Gogh*Vincent")))
            << qPrintable(lu.left(800));
        delete cours;
    });
}

// The houses of the public births under an eight-house system: the heading names houses 1 to 8,
// leaves the next four cells empty and keeps the mean, the deviation and the total in the columns
// of a twelve-house table; the title names the system. Every chart has its birth time, so that
// every point counted falls in one of the eight houses of each of the twelve charts.
TEST_F(SelectionStatistiques, ThePublicBirthsInEightHouses)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireNaissances();
        ASSERT_FALSE(cartes.isEmpty());
        Veilleur veilleur;
        // The house system chosen as the options dialog sets it: for the charts read from now on.
        OptInt[1] = 18;
        SystemeMaisonsDefaut = 18;
        GestionOptions::ReinitMaisonsCartes();
        CommandeCourante = 36;
        ASSERT_EQ(GENSTT::RepartirFichiers({cartes}, 4), 12);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        EXPECT_EQ(t.titre, QStringLiteral("Plan\u00E8tes en Maison (Dominion)"));
        ASSERT_GE(t.lignes.size(), 2u);
        for (size_t c = 1; c <= 8; ++c) EXPECT_FALSE(t.Texte(0, c).isEmpty()) << c;
        for (size_t c = 9; c <= 12; ++c) EXPECT_TRUE(t.Texte(0, c).isEmpty()) << c;
        EXPECT_EQ(t.Texte(0, 13), Ressources::Texte(1816));
        EXPECT_EQ(t.Texte(0, 14), Ressources::Texte(1817));
        EXPECT_EQ(t.Texte(0, 15), Ressources::Texte(1728));
        for (size_t l = 1; l < t.lignes.size(); ++l) {
            SCOPED_TRACE(t.Texte(l, 0).toStdString());
            int huit = 0;
            for (size_t c = 1; c <= 8; ++c) huit += t.Texte(l, c).toInt();
            EXPECT_EQ(huit, 12);
            for (size_t c = 9; c <= 12; ++c) EXPECT_EQ(t.Texte(l, c), QStringLiteral("0"));
            EXPECT_EQ(t.Texte(l, 13).replace(u',', u'.'), QStringLiteral("1.00"));
            EXPECT_EQ(t.Texte(l, 15), QStringLiteral("12"));
        }
    });
}

// The size of the family the concordances accept, as the user meets it (command 454, title text
// "Similitudes familiales"): up to 75 charts every finding, aspects too; from 76 to 300 a message
// and no aspects (each record of Concordances.sta keeps two lines, the lessons no "en Aspect"
// section); above 300 a message and nothing written. The messages are the program's own texts,
// with the chart count and the limit of 75 in their places.
TEST_F(SelectionStatistiques, TheConcordancesSayHowManyChartsTheyCompare)
{
    const QString texte76 = QStringLiteral("Le nombres de données 76 dans le(s) fichier sélectionné(s) est supérieur "
                                           "à 75.\r\nLes similitudes des aspects ne seront pas recherchées.\r\n"
                                           "Pour les grands fichiers, utilisez les fonctions 'Statistiques'.");
    QString texte300 = texte76;
    texte300.replace(QStringLiteral(" 76 "), QStringLiteral(" 300 "));
    const QString texte301 = QStringLiteral("Cette fonction est limitée aux fichiers de petite taille (75)\r\n"
                                            "Pour les grands fichiers, utilisez les fonctions 'Statistiques'.");
    struct Cas {
        int cartes;
        QString message;   // empty: none
        bool ecrit;
        bool aspects;
    };
    const std::vector<Cas> cas{{75, QString(), true, true},
                               {76, texte76, true, false},
                               {300, texte300, true, false},
                               {301, texte301, false, false}};
    Executer([&](FrmPelwick&) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.cartes);
            std::array<int, 12> mois{};
            for (int k = 0; k < c.cartes; ++k) ++mois[size_t(k % 12)];
            const QString cartes = DossierCartes + QStringLiteral("Famille.gam");
            {
                QFile f(cartes);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(FichierCartesStatistiques(mois, QStringLiteral("Famille"), false));
            }
            const QStringList sorties{QStringLiteral("Concordances.gam"), QStringLiteral("Concordances.sta"),
                                      QStringLiteral("ConcordancesIntro.rtf"), QStringLiteral("Concordances.rtf")};
            for (const QString& s : sorties) QFile::remove(DossierLocal + s);
            delete FrmCours::Ouvert();
            QStringList vus;
            {
                Veilleur veilleur;
                AS::InstallerPresentateur([cartes](const AS::DemandeDialogue&) { return QStringList{cartes}; });
                Commande(454);
                AS::InstallerPresentateur(nullptr);
                vus = veilleur.vus;
            }
            if (c.message.isEmpty()) {
                EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
            } else {
                ASSERT_EQ(vus.size(), 1) << qPrintable(vus.join(u'\n'));
                EXPECT_EQ(vus[0], QStringLiteral("QMessageBox \"Similitudes familiales\": ") + c.message);
            }
            for (const QString& s : sorties) EXPECT_EQ(QFile::exists(DossierLocal + s), c.ecrit) << qPrintable(s);
            EXPECT_EQ(FrmCours::Ouvert() != nullptr, c.ecrit);
            if (!c.ecrit) continue;
            QFile sta(DossierLocal + QStringLiteral("Concordances.sta"));
            ASSERT_TRUE(sta.open(QIODevice::ReadOnly));
            EXPECT_EQ(sta.readAll().count('\n'), c.cartes * (c.aspects ? 3 : 2));
            QFile gam(DossierLocal + QStringLiteral("Concordances.gam"));
            ASSERT_TRUE(gam.open(QIODevice::ReadOnly));
            const QList<QByteArray> themes = gam.readAll().split('\n');
            EXPECT_TRUE(themes[qsizetype(c.cartes - 1)].startsWith(QByteArray::number(c.cartes).rightJustified(4, '0')
                                                                + " Famille"));
            QFile lecons(DossierLocal + QStringLiteral("Concordances.rtf"));
            ASSERT_TRUE(lecons.open(QIODevice::ReadOnly));
            const QByteArray l = lecons.readAll();
            EXPECT_EQ(l.contains("\r\n\\cf2\\f0\\fs30 Soleil en Aspect\\par \r\n"), c.aspects);
            EXPECT_TRUE(l.contains("\r\n\\cf2\\f0\\fs30 Soleil en Signe\\par \r\n"));
            QFile intro(DossierLocal + QStringLiteral("ConcordancesIntro.rtf"));
            ASSERT_TRUE(intro.open(QIODevice::ReadOnly));
            const QByteArray i = intro.readAll();
            EXPECT_TRUE(i.contains("\r\nNb examin\xe9s" + SuffixeLibelle.toLatin1() + ' ' + QByteArray::number(c.cartes)
                                   + " Th\xe8mes\\par \r\n"))
                << i.left(500).toStdString();
            EXPECT_EQ(i.contains(" = Asp. "), c.aspects);
            delete FrmCours::Ouvert();
        }
    });
}

// A family in two chart files, with the command's own charts file Concordances.gam chosen among
// them: that file is not read, the running numbers go on from the first file into the second, the
// introduction names the two files read. The Ascendant, an angle, has its signs and its aspects
// but no houses; every aspect is listed under both its points, each time with the point of the
// lesson first, with the same count and the same charts.
TEST_F(SelectionStatistiques, TheConcordancesOfTwoFilesLeaveTheirOwnChartsFileOut)
{
    Executer([&](FrmPelwick&) {
        const auto ecrire = [](const QString& nom, const std::array<int, 12>& mois, const QString& prefixe) {
            QFile f(DossierCartes + nom);
            if (!f.open(QIODevice::WriteOnly)) return QString();
            f.write(FichierCartesStatistiques(mois, prefixe, false));
            return DossierCartes + nom;
        };
        const QString aines = ecrire(QStringLiteral("Aines.gam"), {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                     QStringLiteral("Aine"));
        const QString intrus = ecrire(QStringLiteral("Concordances.gam"), {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
                                      QStringLiteral("Intrus"));
        const QString cadets = ecrire(QStringLiteral("Cadets.gam"), {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                      QStringLiteral("Cadet"));
        ASSERT_FALSE(aines.isEmpty() || intrus.isEmpty() || cadets.isEmpty());
        delete FrmCours::Ouvert();
        Veilleur veilleur;
        AS::InstallerPresentateur([=](const AS::DemandeDialogue&) { return QStringList{aines, intrus, cadets}; });
        Commande(454);
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        QFile gam(DossierLocal + QStringLiteral("Concordances.gam"));
        ASSERT_TRUE(gam.open(QIODevice::ReadOnly));
        const QList<QByteArray> themes = gam.readAll().split('\n');
        ASSERT_EQ(themes.size(), 6);
        const std::vector<QByteArray> attendus{"0001 Aine0*P0,", "0002 Aine1*P1,", "0003 Cadet0*P0,",
                                               "0004 Cadet1*P1,", "0005 Cadet2*P2,"};
        for (size_t k = 0; k < attendus.size(); ++k)
            EXPECT_TRUE(themes[qsizetype(k)].startsWith(attendus[k])) << themes[qsizetype(k)].toStdString();
        QFile intro(DossierLocal + QStringLiteral("ConcordancesIntro.rtf"));
        ASSERT_TRUE(intro.open(QIODevice::ReadOnly));
        const QByteArray i = intro.readAll();
        EXPECT_TRUE(i.contains("\r\nFichiers de th\xe8mes (fichiers .gam) : Aines.gam Cadets.gam\\par \r\n"))
            << i.left(500).toStdString();
        EXPECT_FALSE(i.contains("Intrus"));
        EXPECT_TRUE(i.contains("\\b 3/5 = Soleil / Poissons : ")) << i.toStdString();
        EXPECT_TRUE(i.contains("\\b 2/5 = Soleil / Capricorne : ")) << i.toStdString();

        QFile lecons(DossierLocal + QStringLiteral("Concordances.rtf"));
        ASSERT_TRUE(lecons.open(QIODevice::ReadOnly));
        const QByteArray l = lecons.readAll();
        ASSERT_TRUE(l.contains("\r\n\\cf2\\f0\\fs30 Ascendant en Signe\\par \r\n")) << l.left(800).toStdString();
        EXPECT_TRUE(l.contains("\r\n\\cf2\\f0\\fs30 Ascendant en Aspect\\par \r\n"));
        EXPECT_FALSE(l.contains("Ascendant en Maison"));
        EXPECT_TRUE(l.contains("\r\n\\cf2\\f0\\fs30 Soleil en Maison\\par \r\n"));
        // The aspect lines of each lesson: "\b n/5 = Asp. A / B : names"; the same finding read from
        // B's lesson names B first.
        const QRegularExpression ligne(QStringLiteral("^\\\\b (\\d+/5) = Asp\\. ([^/]+) / ([^:]+) : (.*)$"));
        QStringList vus;
        int aspects = 0;
        for (const QByteArray& b : l.split('\n')) {
            const QRegularExpressionMatch m = ligne.match(QString::fromLatin1(b.trimmed()));
            if (!m.hasMatch()) continue;
            ++aspects;
            vus << m.captured(1) + u'|' + m.captured(2) + u'|' + m.captured(3) + u'|' + m.captured(4);
        }
        ASSERT_GT(aspects, 0);
        for (const QString& v : vus) {
            const QStringList p = v.split(u'|');
            const QString inverse = p[0] + u'|' + p[2] + u'|' + p[1] + u'|' + p[3];
            EXPECT_TRUE(vus.contains(inverse)) << qPrintable(v);
        }
        delete FrmCours::Ouvert();
    });
}

// "Planète en Maison" needs the birth time: of 24 charts on the 5th of each month at noon UT in
// Paris, every other one marked without a birth time (offset code "NH"), all 24 are examined, the
// window says that 12 of them have no birth time, and none of those is ever selected. The Sun at
// noon UT in Paris has just passed the meridian, in the ninth house: the charts with their time
// are selected.
TEST_F(SelectionStatistiques, ChartsWithoutABirthTimeAreExaminedButNeverPlacedInAHouse)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = DossierCartes + QStringLiteral("Heures.gam");
        QStringList sansHeure;
        {
            QByteArray contenu;
            for (int k = 0; k < 24; ++k) {
                EnregLigneCarte e = EnregCarteParis(QStringLiteral("Heure%1").arg(k), QStringLiteral("P%1").arg(k),
                                                    DateHeureLigne(1950 + k, k % 12 + 1, 5, 12, (k * 13) % 60));
                if (k % 2) {
                    e.MarqueSansHeure = QStringLiteral("NH");
                    sansHeure << QStringLiteral("Heure%1*P%1").arg(k);
                }
                contenu += SA::RecomposerLigneCarte(e).toLatin1() + "\r\n";
            }
            QFile f(cartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contenu);
        }
        Veilleur veilleur({{QStringLiteral("FrmStatSelection"),
                            [](QWidget* w) {
                                auto* f = static_cast<FrmStatSelection*>(w);
                                for (QRadioButton* b : f->CB)
                                    if (b->text() == Ressources::Texte(2299)) b->click();
                            }},
                           {QStringLiteral("FrmGenStt"), [](QWidget* w) {
                                auto* f = static_cast<FrmGenStt*>(w);
                                for (FrmGenStt::Cadre& k : f->Cadres) {
                                    if (k.modele.caractere == u'P') k.options[0]->click();
                                    if (k.modele.caractere == u'M') k.options[8]->click();
                                }
                                f->CmdOP[0]->click();
                            }}});
        AS::InstallerPresentateur([cartes](const AS::DemandeDialogue&) { return QStringList{cartes}; });
        Commande(245);
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const QStringList stat = LignesFichier(DossierCartes + QStringLiteral("Stat.gam"));
        EXPECT_FALSE(stat.isEmpty());
        for (const QString& l : stat) EXPECT_FALSE(sansHeure.contains(l.section(u',', 0, 0))) << qPrintable(l);
        FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Num->text(), QStringLiteral("Nb examinés : 24 (12 thème(s) sans heure de naissance)"));
        EXPECT_EQ(f->Sel->text(), Selectionnes(int(stat.size())));
        f->close();
    });
}

// While the window of the selected charts is open, the menu commands "next chart" (243) and
// "previous chart" (213) walk the selected charts too, one chart a step, from the chart the window
// shows; the window's position follows them and its own buttons go on from there. The ten Suns in
// Aries of the file are its charts 30 to 39.
TEST_F(SelectionStatistiques, TheMenusWalkTheSelectedChartsOneByOneWithTheWindow)
{
    Executer([&](FrmPelwick&) {
        const QString essai = EcrireCartes(DossierCartes + QStringLiteral("Essai.gam"), QStringLiteral("Essai"));
        FrmStatThemeSuivant* f = FenetreSelection({essai});
        ASSERT_NE(f, nullptr);
        CommandeAcceptee(78);
        struct Pas {
            int commande;   // 0: the window's "next" button, 1: its "previous" button
            const char* nom;
            const char* position;
        };
        const std::vector<Pas> pas{{243, "Essai30", "N° 1"}, {243, "Essai31", "N° 2"}, {243, "Essai32", "N° 3"},
                                   {0, "Essai33", "N° 4"},   {213, "Essai32", "N° 3"}, {1, "Essai31", "N° 2"},
                                   {213, "Essai30", "N° 1"}, {213, "Essai39", "N° 10"}, {243, "Essai30", "N° 1"}};
        Veilleur veilleur;
        for (const Pas& p : pas) {
            if (p.commande > 1) Commande(int16_t(p.commande));
            else f->CmdNxt[size_t(p.commande)]->click();
            QTest::qWait(250);
            EXPECT_EQ(NomSlot[0].trimmed(), QString::fromLatin1(p.nom)) << p.commande << " -> " << p.nom;
            EXPECT_EQ(f->Nbr->text(), QString::fromUtf8(p.position)) << p.commande << " -> " << p.nom;
        }
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        f->CmdCan->click();
        QApplication::processEvents();
    });
}

// A single chart selected: "next" and "previous", of the window and of the menus, all show it.
// Once the window is closed the chart commands read the user's chart file again, not Stat.gam.
TEST_F(SelectionStatistiques, ASingleSelectedChartIsTheNextAndThePreviousOne)
{
    Executer([&](FrmPelwick&) {
        const QString chemin = DossierCartes + QStringLiteral("Seule.gam");
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FichierCartesStatistiques({2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, QStringLiteral("Seule"), false));
        }
        FrmStatThemeSuivant* f = FenetreSelection({chemin});
        ASSERT_EQ(LignesFichier(DossierCartes + QStringLiteral("Stat.gam")).size(), 1);
        ASSERT_NE(f, nullptr);
        CommandeAcceptee(78);
        Veilleur veilleur;
        for (int pas : {0, 1, 243, 213, 0}) {
            if (pas > 1) Commande(int16_t(pas));
            else f->CmdNxt[size_t(pas)]->click();
            QTest::qWait(250);
            EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Seule2")) << pas;
            EXPECT_EQ(f->Nbr->text(), QStringLiteral("N° 1")) << pas;
        }
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(SA::CheminFichierCartesCourant().endsWith(QStringLiteral("/Stat.gam")));
        f->CmdCan->click();
        QApplication::processEvents();
        EXPECT_FALSE(SA::CheminFichierCartesCourant().endsWith(QStringLiteral("Stat.gam")))
            << qPrintable(SA::CheminFichierCartesCourant());
    });
}

// A user's first distribution, before any chart file of many charts: the file dialog opens in the
// chart folder, no name proposed yet, several files allowed; the folder holds the program's own
// chart file of the installation, which holds no chart: chosen, it gives the message that no chart
// was analysed. The next distribution proposes that file again.
TEST_F(SelectionStatistiques, TheFirstDistributionOffersTheChartFolder)
{
    Executer([&](FrmPelwick&) {
        std::vector<AS::DemandeDialogue> demandes;
        const AS::PresentateurDialogue presentateur = [&demandes](const AS::DemandeDialogue& d) {
            demandes.push_back(d);
            return QStringList{d.enregistrer ? DossierCartes + QStringLiteral("Premier.sta")
                                             : d.dossier + QStringLiteral("personnel.gam")};
        };
        int bips = 0;
        const auto bip = ServicesDispatch.Bip;
        ServicesDispatch.Bip = [&bips] { ++bips; };
        const QStringList vus = Repartir(presentateur);
        ServicesDispatch.Bip = bip;
        EXPECT_EQ(QDir(DossierCartes).entryList(QDir::Files), QStringList{QStringLiteral("personnel.gam")});
        ASSERT_EQ(demandes.size(), 2u);
        const AS::DemandeDialogue& cartes = demandes[0];
        EXPECT_FALSE(cartes.enregistrer);
        EXPECT_TRUE(cartes.plusieurs);
        EXPECT_EQ(cartes.titre, QStringLiteral("Ouvrir fichier de données (si plusieurs fichiers Ctrl + Clic)"));
        EXPECT_EQ(QDir(cartes.dossier).absolutePath(), QDir(DossierCartes).absolutePath());
        EXPECT_TRUE(cartes.nom.isEmpty()) << qPrintable(cartes.nom);
        EXPECT_TRUE(demandes[1].enregistrer);
        EXPECT_EQ(demandes[1].titre, QStringLiteral("Sous quel nom voulez-vous sauver le fichier Résultat ?"));
        EXPECT_EQ(vus, QStringList{QStringLiteral("QMessageBox \"Velmor 11\": Aucun thème analysé !")});
        EXPECT_EQ(bips, 1);
        demandes.clear();
        Repartir(presentateur);
        ASSERT_FALSE(demandes.empty());
        EXPECT_EQ(demandes[0].nom, QStringLiteral("personnel.gam"));
    });
}

}  // namespace essai_statistiques_selection
