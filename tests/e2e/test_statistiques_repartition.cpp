// The distribution statistics on the user's road: two chart files of 120 charts each, written with
// the program's own chart-line writer, counted by the distribution command (the kind dialog
// answered as a user answers it: "Planètes en Signe", OK; the chart file and the name of the
// result file chosen in the file dialogs), the table read back and the result file in the chart
// folder; then the comparison command on the two result files.
//
// Independent values: every chart is set on the 5th of a month at noon UT, when the Sun stands
// 11 to 15 degrees into the sign that the calendar gives (Capricorn on 5 January, Aquarius on
// 5 February, Pisces on 5 March, Aries on 5 April ...: sign (month + 8) mod 12 from Aries), far
// from any ingress, so that the Sun's row is known without the program. The observed file holds
// 20 January charts, no February chart and 10 charts of every other month; the control file 10
// charts of every month. The comparison's cells are then the binomial deviations of 20 and 0
// against 10 in 120 charts: sd = sqrt(120 x 1/12 x 11/12) = 3.028, z = +-3.303, written " 3.3"
// and "-3.4" (cut toward minus infinity); equal counts give " 0".

#include "ProgrammeEssai.h"
#include "RechercheEssai.h"
#include "charts/DialoguesFichiers.h"
#include "charts/DonneesCarte.h"
#include "charts/EtatCartes.h"
#include "charts/LigneCarte.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/FichiersReglages.h"
#include "statistics/Concordances.h"
#include "help/forms/FrmCours.h"
#include <QTextEdit>
#include <QAction>
#include <QMenuBar>
#include <QGroupBox>
#include <QMenu>
#include <QTabWidget>
#include "statistics/ExecutionStatistiques.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/GenerateurConditions.h"
#include "statistics/SelectionCartes.h"
#include "charts/EcritureCartes.h"
#include "statistics/forms/FrmStatRepartition.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "statistics/forms/FrmStatThemeSuivant.h"
#include "statistics/forms/FrmGenStt.h"
#include "statistics/forms/FrmStatSelection.h"
#include "predictive/forms/FrmRechPas.h"
#include "dialoguesoptions/forms/FrmForces.h"
#include <QTableWidget>
#include "statistics/EditeurConditions.h"
#include "texts/CodesScript.h"
#include "texts/Abreviations.h"
#include "texts/RequetesScript.h"
#include "CartesStatistiquesEssai.h"
#include "ConditionsStatistiquesEssai.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace essai_statistiques_repartition {

namespace {

// The months of the 120 charts of a file, by month 1..12.
QByteArray FichierCartes(const std::array<int, 12>& parMois, const QString& prefixe)
{
    return FichierCartesStatistiques(parMois, prefixe, true);
}

constexpr std::array<int, 12> kObserve{20, 0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
constexpr std::array<int, 12> kTemoin{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

// Column of sign s (0 Aries) in the table: the points column comes first.
int ColonneSigne(int mois) { return (mois + 8) % 12 + 1; }

int LigneLibelle(const TableauMemoire& t, const QString& libelle)
{
    for (size_t l = 0; l < t.lignes.size(); ++l)
        if (t.Texte(l, 0).trimmed() == libelle) return int(l);
    return -1;
}

class StatistiquesRepartition : public ProgrammeEssai {
protected:
    // The kind dialog answered: "Planètes en Signe", then OK.
    static std::map<QString, Veilleur::Reponse> Reponses()
    {
        return {{QStringLiteral("FrmStatRepartition"), [](QWidget* w) {
                     auto* f = static_cast<FrmStatRepartition*>(w);
                     for (QRadioButton* b : f->CB)
                         if (b->text() == Ressources::Texte(2311)) b->setChecked(true);
                     f->CmdOP[0]->click();
                 }}};
    }
    // The observed file of the tests, written in the chart folder; its path.
    static QString EcrireObserve()
    {
        const QString observe = DossierCartes + QStringLiteral("Observe.gam");
        QFile f(observe);
        if (f.open(QIODevice::WriteOnly)) f.write(FichierCartes(kObserve, QStringLiteral("Essai")));
        return observe;
    }
    // The answers of "Planète en Signe" in the selection dialog and of the condition editor: the
    // first option (the Sun, Aries ...) of each frame whose template character is in `modeles`,
    // then OK.
    static std::map<QString, Veilleur::Reponse> ReponsesSoleilBelier(const QString& modeles)
    {
        return {{QStringLiteral("FrmStatSelection"),
                 [](QWidget* w) {
                     auto* f = static_cast<FrmStatSelection*>(w);
                     for (QRadioButton* b : f->CB)
                         if (b->text() == Ressources::Texte(2298)) b->click();
                 }},
                {QStringLiteral("FrmGenStt"), [modeles](QWidget* w) {
                     auto* f = static_cast<FrmGenStt*>(w);
                     for (FrmGenStt::Cadre& k : f->Cadres)
                         if (modeles.contains(k.modele.caractere)) k.options[0]->click();
                     f->CmdOP[0]->click();
                 }}};
    }
    // The selection command (245) as a user runs it on a file: "Planète en Signe" in the selection
    // dialog, the Sun and Aries in the condition editor, OK, the file in the file dialog; the
    // dialogs met without an answer.
    static QStringList SelectionnerSoleilBelier(const QString& fichier)
    {
        Veilleur veilleur(ReponsesSoleilBelier(QStringLiteral("PS")));
        AS::InstallerPresentateur([fichier](const AS::DemandeDialogue&) { return QStringList{fichier}; });
        Commande(245);
        AS::InstallerPresentateur(nullptr);
        return veilleur.vus;
    }
    // The same selection made without its dialogs: the condition the editor writes for the Sun in
    // Aries, then the file's charts selected.
    static GENSTT::ResultatSelection SelectionnerSoleilBelierSansDialogue(const QString& fichier)
    {
        ConditionSoleilBelier();
        return GENSTT::SelectionnerFichiers({fichier}, 3);
    }
    // The browsing window after that selection over the April charts of an observed file (numbers
    // 30 to 39 of the file's 120 charts); null when it could not be made.
    static FrmStatThemeSuivant* FenetreSelectionAvril(GENSTT::ResultatSelection& r)
    {
        const QString observe = DossierCartes + QStringLiteral("Observe.gam");
        QFile f(observe);
        if (!f.open(QIODevice::WriteOnly)) return nullptr;
        f.write(FichierCartes(kObserve, QStringLiteral("Essai")));
        f.close();
        r = SelectionnerSoleilBelierSansDialogue(observe);
        FrmStatThemeSuivant* fenetre = FrmStatThemeSuivant::Instance(true);
        if (!fenetre) return nullptr;
        fenetre->MontrerResultat(observe, r);
        fenetre->show();
        return fenetre;
    }
    // The distribution of one chart file into a result file of the chart folder.
    static void Repartir(const QString& cartes, const QString& resultat)
    {
        AS::InstallerPresentateur([cartes, resultat](const AS::DemandeDialogue& d) {
            return QStringList{d.enregistrer ? DossierCartes + resultat : cartes};
        });
        Commande(36);
        AS::InstallerPresentateur(nullptr);
    }
};

}  // namespace

TEST_F(StatistiquesRepartition, PlanetsInSignsThenTheComparisonWithTheControlFile)
{
    Executer([&](FrmPelwick&) {
        Veilleur veilleur(Reponses());
        const QString observe = DossierCartes + QStringLiteral("Observe.gam");
        const QString temoin = DossierCartes + QStringLiteral("Temoin.gam");
        for (const auto& [chemin, mois] : {std::pair{observe, kObserve}, std::pair{temoin, kTemoin}}) {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FichierCartes(mois, QStringLiteral("Essai")));
        }

        // The busy window names the file being read and the charts counted so far.
        QStringList progression;
        const auto mettreAJour = ServicesDialogues.MettreAJourAttente;
        ServicesDialogues.MettreAJourAttente = [&](const QString& legende, const QString& libelle, double fraction) {
            progression << legende + u'|' + libelle;
            if (mettreAJour) mettreAJour(legende, libelle, fraction);
        };
        Repartir(observe, QStringLiteral("Observe.sta"));
        ServicesDialogues.MettreAJourAttente = mettreAJour;
        ASSERT_FALSE(progression.isEmpty());
        EXPECT_EQ(progression.first(), observe + QStringLiteral("|0"));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        {
            const TableauMemoire& t = GestionGrille::Memoire();
            ASSERT_GE(t.lignes.size(), 2u);
            // The heading: the points column, the twelve signs, then the mean, deviation and total.
            EXPECT_EQ(t.Texte(0, 13), Ressources::Texte(1816));
            EXPECT_EQ(t.Texte(0, 14), Ressources::Texte(1817));
            EXPECT_EQ(t.Texte(0, 15), Ressources::Texte(1728));
            const int soleil = LigneLibelle(t, GestionOptions::NomPointCouleur(0, 0, 4).Texte.trimmed());
            ASSERT_GT(soleil, 0) << "no Sun row";
            for (int mois = 1; mois <= 12; ++mois) {
                SCOPED_TRACE(mois);
                EXPECT_EQ(t.Texte(size_t(soleil), size_t(ColonneSigne(mois))),
                          QString::number(kObserve[size_t(mois - 1)]));
            }
            // Mean 10; the deviation divides the squared differences by the row total, not by the
            // 12 signs: sqrt((10^2 + 10^2) / 120) = 1.29 (over the signs it would read 4.08).
            EXPECT_EQ(t.Texte(size_t(soleil), 13).replace(u',', u'.'), QStringLiteral("10.00"));
            EXPECT_EQ(t.Texte(size_t(soleil), 14).replace(u',', u'.'), QStringLiteral("1.29"));
            // Every point of every chart falls in one sign: each row totals the 120 charts.
            for (size_t l = 1; l < t.lignes.size(); ++l) EXPECT_EQ(t.Texte(l, 15), QStringLiteral("120")) << l;
        }
        // The result file: the table's rows, a tab after every cell (below the title block).
        QFile sta(DossierCartes + QStringLiteral("Observe.sta"));
        ASSERT_TRUE(sta.open(QIODevice::ReadOnly));
        QList<QByteArray> lignes = sta.readAll().split('\n');
        while (!lignes.isEmpty() && !lignes.first().contains('\t')) lignes.removeFirst();
        ASSERT_GE(lignes.size(), 2);
        EXPECT_TRUE(lignes[0].trimmed().endsWith("Total")) << lignes[0].toStdString();
        EXPECT_EQ(lignes[0].count('\t'), 16);

        Repartir(temoin, QStringLiteral("Temoin.sta"));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));

        // Exploitation: the observed file, then the control file.
        QStringList choix{DossierCartes + QStringLiteral("Observe.sta"), DossierCartes + QStringLiteral("Temoin.sta")};
        AS::InstallerPresentateur([&choix](const AS::DemandeDialogue&) {
            return choix.isEmpty() ? QStringList{} : QStringList{choix.takeFirst()};
        });
        Commande(307);
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        // The heading keeps the points column and the signs, without the mean, deviation and total.
        ASSERT_GE(t.lignes.size(), 2u);
        EXPECT_EQ(t.Texte(0, 13), QString());
        const int soleil = LigneLibelle(t, GestionOptions::NomPointCouleur(0, 0, 4).Texte.trimmed());
        ASSERT_GT(soleil, 0);
        const double ecart = std::sqrt(120.0 * (1.0 / 12.0) * (11.0 / 12.0));
        EXPECT_NEAR(10.0 / ecart, 3.303, 1e-3);
        EXPECT_EQ(t.Texte(size_t(soleil), size_t(ColonneSigne(1))), QStringLiteral(" 3.3"));
        EXPECT_EQ(t.Texte(size_t(soleil), size_t(ColonneSigne(2))), QStringLiteral("-3.4"));
        for (int mois = 3; mois <= 12; ++mois)
            EXPECT_EQ(t.Texte(size_t(soleil), size_t(ColonneSigne(mois))), QStringLiteral(" 0"));
        EXPECT_EQ(NomSlot[2], QStringLiteral("Observe.sta ") + Ressources::Texte(1399) + QStringLiteral(" Temoin.sta"));
    });
}

// A distribution stopped after 30 charts shows no table and leaves no counts behind.
TEST_F(StatistiquesRepartition, AStoppedDistributionShowsNoTable)
{
    Executer([&](FrmPelwick&) {
        Veilleur veilleur;
        const QString cartes = DossierCartes + QStringLiteral("Essai.gam");
        {
            QFile f(cartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FichierCartes(kTemoin, QStringLiteral("Essai")));
        }
        CommandeCourante = 36;
        const size_t avant = GestionGrille::Memoire().lignes.size();
        const QString titre = GestionGrille::Memoire().titre;
        int32_t vus = 0;
        EXPECT_EQ(GENSTT::RepartirFichiers({cartes}, 0, [&vus](int32_t n) {
                      vus = n;
                      return n < 30;
                  }),
                  -1);
        EXPECT_EQ(vus, 30);
        EXPECT_EQ(GestionGrille::Memoire().lignes.size(), avant);
        EXPECT_EQ(GestionGrille::Memoire().titre, titre);
        // The same file run to its end gives the table of its 120 charts.
        EXPECT_EQ(GENSTT::RepartirFichiers({cartes}, 0), 120);
        EXPECT_EQ(GestionGrille::Memoire().Texte(1, 15), QStringLiteral("120"));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

// The other kinds over the same 120 charts: the conjunction matrix of the Sun, the Moon and Mars
// counts each pair once and shows it in both of its cells; the Gauquelin sectors and the houses
// place every planet of every chart (each chart has its hour) in one class, the angles left out.
TEST_F(StatistiquesRepartition, MatrixSectorsAndHousesOverTheSameCharts)
{
    Executer([&](FrmPelwick&) {
        Veilleur veilleur;
        const QString cartes = DossierCartes + QStringLiteral("Essai.gam");
        {
            QFile f(cartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FichierCartes(kObserve, QStringLiteral("Essai")));
        }
        CommandeCourante = 36;
        const QString choix = OptStr[10];
        QString trois(47, u'0');
        trois[0] = trois[1] = trois[4] = u'2';
        OptStr[10] = trois;
        ASSERT_EQ(GENSTT::RepartirFichiers({cartes}, 12), 120);
        const TableauMemoire& m = GestionGrille::Memoire();
        ASSERT_EQ(m.lignes.size(), 4u);   // the heading and three rows
        EXPECT_EQ(m.Texte(0, 0), Ressources::Texte(1814));
        for (size_t a = 1; a <= 3; ++a)
            for (size_t b = 1; b <= 3; ++b) {
                SCOPED_TRACE(QStringLiteral("%1 %2").arg(a).arg(b).toStdString());
                EXPECT_EQ(m.Texte(a, b), m.Texte(b, a));
            }
        // The Sun and the Moon meet in about one chart in thirty: over 120 charts spread over the
        // months the conjunctions are few, but not none.
        int total = 0;
        for (size_t a = 1; a <= 3; ++a)
            for (size_t b = 1; b <= 3; ++b) total += m.Texte(a, b).toInt();
        EXPECT_GT(total, 0);
        OptStr[10] = choix;
        for (const int16_t genre : {int16_t(2), int16_t(4)}) {
            SCOPED_TRACE(genre);
            ASSERT_EQ(GENSTT::RepartirFichiers({cartes}, genre), 120);
            const TableauMemoire& t = GestionGrille::Memoire();
            const size_t total = genre == 2 ? 36 + 3 : 12 + 3;
            ASSERT_GE(t.lignes.size(), 2u);
            EXPECT_EQ(t.Texte(0, total), Ressources::Texte(1728));
            for (size_t l = 1; l < t.lignes.size(); ++l) {
                EXPECT_EQ(t.Texte(l, total), QStringLiteral("120")) << t.Texte(l, 0).toStdString();
                EXPECT_NE(t.Texte(l, 0), GestionOptions::NomPoint(20).trimmed());   // no Ascendant row
            }
        }
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

// The queries of a distribution script are read once and evaluated from their terms at every chart.
// Runs back to back must still count as runs that read every query anew: the same counting lines
// under another kind (signs, then houses, whose lines differ only by their counting macro), the
// pair matrix, then the signs in the English code tables (the script written in English codes; the
// French codes read as nothing there).
TEST_F(StatistiquesRepartition, RunsBackToBackCountAsRunsThatReadEveryQueryAnew)
{
    Executer([&](FrmPelwick&) {
        Veilleur veilleur;
        const QString cartes = EcrireObserve();
        CommandeCourante = 36;
        const auto table = [] {
            QStringList lignes;
            const TableauMemoire& m = GestionGrille::Memoire();
            for (size_t l = 0; l < m.lignes.size(); ++l) {
                QStringList cellules;
                for (size_t c = 0; c < m.lignes[l].cellules.size(); ++c) cellules << m.Texte(l, c);
                lignes << cellules.join(u'\t');
            }
            return lignes;
        };
        struct Etape {
            int16_t genre;
            int16_t langue;
        };
        const Etape etapes[] = {{0, 1}, {4, 1}, {0, 1}, {12, 1}, {0, 2}, {4, 2}, {0, 1}};
        // The code tables of the program as it started, given back after each series of runs.
        const auto abreviations = TableAbreviations;
        const auto prefixes = PrefixesClefs;
        const QString maison = LettreMaison, maitre = LettreMaitre;
        const bool anglais = CodesPointsAnglais;
        const auto derouler = [&](bool lues) {
            SC2::RequetesLues = lues;
            std::vector<QStringList> tables;
            for (const Etape& e : etapes) {
                GestionShowTextes::InitAbreviations(e.langue, true);
                EXPECT_EQ(GENSTT::RepartirFichiers({cartes}, e.genre), 120) << e.genre << " " << e.langue;
                tables.push_back(table());
            }
            SC2::RequetesLues = true;
            TableAbreviations = abreviations;
            PrefixesClefs = prefixes;
            LettreMaison = maison;
            LettreMaitre = maitre;
            CodesPointsAnglais = anglais;
            ++GenerationAbreviations;
            return tables;
        };
        const std::vector<QStringList> anew = derouler(false);
        const std::vector<QStringList> lues = derouler(true);
        ASSERT_EQ(anew.size(), lues.size());
        for (size_t i = 0; i < anew.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(anew[i], lues[i]);
        }
        // The runs counted: 20 January Suns in Capricorn, in French and in English codes alike.
        const QString soleil = GestionOptions::NomPointCouleur(0, 0, 4).Texte.trimmed();
        for (size_t i : {size_t(0), size_t(2), size_t(4), size_t(6)}) {
            int ligne = -1;
            for (qsizetype l = 0; l < lues[i].size(); ++l)
                if (lues[i][l].section(u'\t', 0, 0).trimmed() == soleil) ligne = int(l);
            ASSERT_GT(ligne, 0) << i;
            EXPECT_EQ(lues[i][ligne].section(u'\t', ColonneSigne(1), ColonneSigne(1)), QStringLiteral("20")) << i;
        }
        EXPECT_NE(lues[0], lues[1]);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

// The result file lands in the folder the save dialog was taken to (the dialog asks before it
// replaces a file there), not in the chart folder.
TEST_F(StatistiquesRepartition, TheResultFileGoesIntoTheFolderTheUserChose)
{
    Executer([&](FrmPelwick&) {
        Veilleur veilleur(Reponses());
        const QString cartes = DossierCartes + QStringLiteral("Essai.gam");
        {
            QFile f(cartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FichierCartes(kTemoin, QStringLiteral("Essai")));
        }
        QTemporaryDir ailleurs;
        ASSERT_TRUE(ailleurs.isValid());
        bool confirme = false;
        AS::InstallerPresentateur([&](const AS::DemandeDialogue& d) {
            if (d.enregistrer) confirme = d.confirmerEcrasement;
            return QStringList{d.enregistrer ? ailleurs.filePath(QStringLiteral("Loin.sta")) : cartes};
        });
        Commande(36);
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(confirme);
        EXPECT_FALSE(QFileInfo::exists(DossierCartes + QStringLiteral("Loin.sta")));
        EXPECT_TRUE(QFileInfo::exists(ailleurs.filePath(QStringLiteral("Loin.sta"))));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

// The chart on screen when the distribution starts is the user's chart again when it ends: the
// run reads every chart of the file through slot 0, and the chart of the start (never entered
// through the form, so with no saved entry line) stayed replaced by the file's last chart.
TEST_F(StatistiquesRepartition, TheDistributionGivesTheChartOnScreenBackWhenItEnds)
{
    Executer([&](FrmPelwick&) {
        MontrerThemeNatal();
        const DonneesCarte avant = S0A::GetDonneesCarte(0);
        Veilleur veilleur(Reponses());
        Repartir(EcrireObserve(), QStringLiteral("Observe.sta"));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_NE(FenetresTableau::Fenetre(FenetresTableau::Courante()), nullptr);
        const DonneesCarte apres = S0A::GetDonneesCarte(0);
        EXPECT_EQ(apres.JourJulien, avant.JourJulien);
        EXPECT_EQ(apres.Nom, avant.Nom);
        EXPECT_EQ(apres.Prenom, avant.Prenom);
        EXPECT_EQ(apres.Ville, avant.Ville);
        EXPECT_EQ(apres.Longitude, avant.Longitude);
        EXPECT_EQ(apres.Latitude, avant.Latitude);
    });
}

// Run from the Special menu while a solar return is on screen, the table shows the kind counted
// and no date line: it lent the solar return's moment and place ("Lunedì 11.Mag.2026 14h 01m 28s
// T.U. ... Torino"), then, once the table's own command named the line, the span from the file's
// last chart to the return ("12.Mag.1975 ... 11.Mag.2026"), neither of them the file's.
TEST_F(StatistiquesRepartition, TheDistributionsTableAfterASolarReturnNamesNoChartsDate)
{
    Executer([&](FrmPelwick& fenetre) {
        MontrerThemeNatal();
        CommandeAcceptee(83);
        const QString cartes = EcrireObserve();
        Veilleur veilleur(Reponses());
        AS::InstallerPresentateur([cartes](const AS::DemandeDialogue& d) {
            return QStringList{d.enregistrer ? DossierCartes + QStringLiteral("Observe.sta") : cartes};
        });
        QAction* action = ActionCommande(fenetre.menuBar(), 36);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const FrmDonne* table = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(table, nullptr);
        QStringList montres;
        for (const QLabel* l : table->LibData)
            if (l && l->isVisibleTo(table) && !l->text().isEmpty()) montres << l->text();
        EXPECT_EQ(montres, QStringList{Ressources::Texte(2311)}) << qPrintable(montres.join(u'|'));
    });
}

// The result file is the table the user sees, as a listing: above the rows the date line (asked
// for by the options) and the captions shown over the grid (the statistics table shows none; the
// heading of a table shown before it is not carried over), each on a line of its own; below them,
// after two empty lines, the footer text the user typed in the options. Without a footer text the
// file ends with the last row.
TEST_F(StatistiquesRepartition, TheResultFileCarriesTheTablesTitleBlockAndTheFooter)
{
    Executer([&](FrmPelwick&) {
        Veilleur veilleur(Reponses());
        const QString cartes = EcrireObserve();
        const QString pied = QStringLiteral("Cabinet d'essai, 4 rue des Tables");
        for (const QString& texte : {pied, QString()}) {
            SCOPED_TRACE(texte.toStdString());
            OptStr[0] = texte;
            OptInt[67] = 1;
            // A table laid out earlier with its names line.
            EnTeteTableau ancien;
            ancien.noms = QStringLiteral("Raroza Jean");
            GestionGrille::Memoire().EnTete(ancien);
            EnTeteTableauCourant = ancien;
            Repartir(cartes, QStringLiteral("Titre.sta"));
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            // The captions the table window shows over its grid.
            const FrmDonne* fenetre = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(fenetre, nullptr);
            QStringList montrees;
            for (const QLabel* l : fenetre->LibData)
                if (l && l->isVisibleTo(fenetre) && !l->text().isEmpty()) montrees << l->text();

            QFile sta(DossierCartes + QStringLiteral("Titre.sta"));
            ASSERT_TRUE(sta.open(QIODevice::ReadOnly));
            const QStringList lignes = Cp1252::Decoder(sta.readAll()).split(QStringLiteral("\r\n"));
            qsizetype premiere = 0;
            while (premiere < lignes.size() && !lignes[premiere].contains(u'\t')) ++premiere;
            ASSERT_LT(premiere, lignes.size());
            // The date line first (it names this year), then the captions in the window's order.
            const QStringList titre = lignes.mid(0, premiere);
            ASSERT_EQ(titre.size(), 1 + montrees.size()) << qPrintable(titre.join(u'|'));
            EXPECT_TRUE(titre[0].contains(QString::number(QDate::currentDate().year()))) << qPrintable(titre[0]);
            EXPECT_EQ(titre.mid(1), montrees);
            // The heading row, then the rows up to the end or the footer.
            EXPECT_TRUE(lignes[premiere].endsWith(QStringLiteral("Total\t"))) << qPrintable(lignes[premiere]);
            qsizetype derniere = premiere;
            while (derniere + 1 < lignes.size() && lignes[derniere + 1].contains(u'\t')) ++derniere;
            EXPECT_GE(derniere - premiere, 10);
            const QStringList fin = lignes.mid(derniere + 1);
            EXPECT_EQ(fin,
                      texte.isEmpty() ? QStringList{QString()} : (QStringList{QString(), QString(), pied, QString()}));
        }
    });
}

// Browsing the selected charts: after the selection of the Sun in Aries (the April charts, numbers
// 30 to 39 of the observed file), "next" shows the first selected chart in the chart window, then
// the second; "previous" goes back, and from the first wraps to the last; the list of Stat.gam
// has the ten charts; closing the window gives the chart commands their own files back.
TEST_F(StatistiquesRepartition, BrowsingTheSelectedCharts)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Veilleur veilleur;
            GENSTT::ResultatSelection r;
            FrmStatThemeSuivant* f = FenetreSelectionAvril(r);
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(r.selectionnes, 10);
            EXPECT_EQ(f->Sel->text(), Ressources::Texte(1809) + QStringLiteral(" : ") + Ressources::Texte(1429) +
                                          QStringLiteral(" 10"));
            EXPECT_TRUE(f->Num->text().endsWith(QStringLiteral(" 120"))) << f->Num->text().toStdString();
            EXPECT_TRUE(f->CmdNxt[1]->isHidden());
            f->CmdNxt[0]->click();
            QApplication::processEvents();
            EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Essai30"));
            EXPECT_EQ(f->Nbr->text(), Ressources::Texte(1429) + QStringLiteral(" 1"));
            EXPECT_FALSE(f->CmdNxt[1]->isHidden());
            f->CmdNxt[0]->click();
            QApplication::processEvents();
            EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Essai31"));
            f->CmdNxt[1]->click();
            f->CmdNxt[1]->click();
            QApplication::processEvents();
            EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Essai39"));
            EXPECT_EQ(f->Position(), 10);
            f->CmdStatGam->click();
            const TableauMemoire& t = GestionGrille::Memoire();
            ASSERT_EQ(t.lignes.size(), 10u);
            EXPECT_TRUE(t.Texte(0, 0).startsWith(QStringLiteral("Essai30*P30,")));
            f->CmdCan->click();
            QApplication::processEvents();
            EXPECT_FALSE(ModeStatistique);
            EXPECT_EQ(FrmStatThemeSuivant::Instance(false), nullptr);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        },
        [] {
            ThemeDuDemarrage(
                QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,"));
        });
}

// The condition editor as a user fills it: the Sun, then Aries, OK; the condition is the Sun in
// Aries of the natal chart. Cancel leaves no condition. The lists follow their rules: the weights
// grid offers the first ten points and the strength points, no angle and no choice; an eight-house
// system gives eight houses and brings a remembered ninth house back to the first; the cluster
// template counts "Planète 1", "Planètes 2" ... and starts at three.
TEST_F(StatistiquesRepartition, TheConditionEditorMakesTheCondition)
{
    Executer([&](FrmPelwick&) {
        std::map<QString, Veilleur::Reponse> reponses{{QStringLiteral("FrmGenStt"), [](QWidget* w) {
                                                           auto* f = static_cast<FrmGenStt*>(w);
                                                           for (FrmGenStt::Cadre& k : f->Cadres) {
                                                               if (k.modele.caractere == u'P') k.options[0]->click();
                                                               if (k.modele.caractere == u'S') k.options[0]->click();
                                                           }
                                                           f->CmdOP[0]->click();
                                                       }}};
        auto veilleur = std::make_unique<Veilleur>(reponses);
        CommandeCourante = 245;
        OptInt2[278] = 3;
        OptInt2[276] = 5;
        OptInt2[271] = 7;
        ASSERT_TRUE(FrmGenStt::Choisir());
        EXPECT_EQ(GENSTT::ConditionStat, QStringLiteral("@xSOL\u00B0") + SC3::CodeSigne(0) + QStringLiteral("\u00B0"));
        EXPECT_TRUE(GENSTT::LibelleConditionStat.contains(GestionOptions::NomPoint(0)))
            << GENSTT::LibelleConditionStat.toStdString();
        EXPECT_EQ(GENSTT::PlaneteStat1, 0);
        EXPECT_EQ(OptInt2[276], 0);
        EXPECT_EQ(OptInt2[271], 0);
        EXPECT_TRUE(veilleur->vus.isEmpty()) << qPrintable(veilleur->vus.join(u'\n'));
        veilleur.reset();
        {
            Veilleur annule;   // the editor is cancelled
            EXPECT_FALSE(FrmGenStt::Choisir());
            EXPECT_TRUE(GENSTT::ConditionStat.isEmpty());
            EXPECT_TRUE(DialogueAnnule);
            EXPECT_EQ(GENSTT::PlaneteStat1, -1);
        }
        // The weights grid.
        OptInt2[278] = 999;
        GENSTT::ModeleEditeur q = GENSTT::PreparerEditeur();
        ASSERT_EQ(q.cadres.size(), 1u);
        std::vector<int> tags;
        for (const auto& o : q.cadres[0].options) tags.push_back(o.tag);
        EXPECT_EQ(tags, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 26, 27, 28, 29}));
        EXPECT_EQ(q.cadres[0].initial, -1);
        EXPECT_FALSE(q.autreCondition);
        // Eight houses.
        const int16_t systeme = OptInt[1];
        OptInt[1] = 18;
        OptInt2[278] = 1;
        OptInt2[273] = 9;
        GENSTT::ModeleEditeur h = GENSTT::PreparerEditeur();
        OptInt[1] = systeme;
        ASSERT_EQ(h.cadres.size(), 2u);
        EXPECT_EQ(h.cadres[1].caractere, QChar(u'M'));
        EXPECT_EQ(h.cadres[1].options.size(), 8u);
        EXPECT_EQ(h.cadres[1].initial, 0);
        EXPECT_EQ(OptInt2[273], 0);
        EXPECT_TRUE(h.autreCondition);
        for (const auto& o : h.cadres[0].options) EXPECT_FALSE(o.tag == 24 || o.tag == 25 || o.tag == 17) << o.tag;
        // The cluster of planets in a sign.
        OptInt2[278] = 28;
        OptInt2[260] = -1;
        GENSTT::ModeleEditeur a = GENSTT::PreparerEditeur();
        ASSERT_GE(a.cadres.size(), 1u);
        ASSERT_EQ(a.cadres[0].options.size(), 7u);
        EXPECT_EQ(a.cadres[0].options[0].legende, Ressources::Texte(1630) + QStringLiteral(" 1"));
        EXPECT_EQ(a.cadres[0].options[1].legende, Ressources::Texte(1850) + QStringLiteral(" 2"));
        EXPECT_EQ(a.cadres[0].initial, 2);
        EXPECT_FALSE(a.autreCondition);
    });
}

// The selection command as a user runs it: "Planète en Signe" in the selection dialog, then the
// Sun and Aries in the condition editor, OK; the observed file in the file dialog. The window of
// the selected charts then shows 120 examined and 10 selected, and its "next" button shows the
// first April chart in the chart window.
TEST_F(StatistiquesRepartition, TheSelectionCommandSelectsTheSunInAriesAndBrowsesIt)
{
    Executer(
        [&](FrmPelwick&) {
            const QString observe = EcrireObserve();
            MontrerThemeNatal();
            const QStringList vus = SelectionnerSoleilBelier(observe);
            EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
            FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Sel->text(), Ressources::Texte(1809) + QStringLiteral(" : ") + Ressources::Texte(1429) +
                                          QStringLiteral(" 10"));
            EXPECT_TRUE(f->Num->text().endsWith(QStringLiteral(" 120"))) << f->Num->text().toStdString();
            EXPECT_TRUE(GENSTT::LibelleConditionStat.contains(GestionOptions::NomPoint(0)));
            f->CmdNxt[0]->click();
            QApplication::processEvents();
            EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Essai30"));
            f->CmdCan->click();
            QApplication::processEvents();
        },
        [] {
            ThemeDuDemarrage(
                QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,"));
        });
}

// Slot 0 holds every chart that a statistics command reads: after a distribution run, and after the
// browsing window of a selection is closed, slot 0 is the user's own chart again (Raroza, 15 March
// 1965 14:30 at 1h east, 13:30 UT) and slot 1 the present moment.
TEST_F(StatistiquesRepartition, TheUsersChartsComeBackAfterARunAndAfterBrowsing)
{
    Executer(
        [&](FrmPelwick&) {
            const QString observe = EcrireObserve();
            const double natal = GestionDate::JourJ2000(0, 15.0f + 13.5f / 24.0f, 3, 1965);
            const double maintenant = double(QDateTime::currentSecsSinceEpoch()) / 86400.0 + 2440587.5 - 2451545.0;
            const auto verifier = [&](const char* quand) {
                SCOPED_TRACE(quand);
                EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Raroza"));
                EXPECT_NEAR(JourJulienSlot[0], natal, 1.0 / 1440);
                EXPECT_NEAR(JourJulienSlot[1], maintenant, 1.0);
            };
            {
                Veilleur veilleur(Reponses());
                Repartir(observe, QStringLiteral("Observe.sta"));
                EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            }
            verifier("after the distribution");

            Veilleur veilleur;
            const GENSTT::ResultatSelection r = SelectionnerSoleilBelierSansDialogue(observe);
            ASSERT_EQ(r.selectionnes, 10);
            FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(true);
            f->MontrerResultat(observe, r);
            f->show();
            f->CmdNxt[0]->click();
            QApplication::processEvents();
            EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Essai30"));
            f->CmdCan->click();
            QApplication::processEvents();
            verifier("after the browsing");
            // The next and previous chart commands walk the active chart file again at once.
            EXPECT_FALSE(ModeStatistique);
        },
        [] {
            ThemeDuDemarrage(
                QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,"));
        });
}

// Under start code 192 the selection ends with the list of the selected charts in a table window
// (the browsing window closed): the rank, the chart line in a hidden column, the name and the date
// of each of the ten April charts of the observed file (numbers 30 to 39; chart n is of the year
// 1950 + 7n mod 20, chart 30 of 1960).
TEST_F(StatistiquesRepartition, UnderStartCode192TheSelectionListsTheSelectedCharts)
{
    Executer([&](FrmPelwick&) {
        const QString observe = EcrireObserve();
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 192;
        const QStringList vus = SelectionnerSoleilBelier(observe);
        CodeDemarrage = code;
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false);
        EXPECT_TRUE(f == nullptr || !f->isVisible());
        const TableauMemoire& t = GestionGrille::Memoire();
        ASSERT_EQ(t.lignes.size(), 11u);
        EXPECT_EQ(t.Texte(0, 0), Ressources::Texte(1429));
        EXPECT_EQ(t.Texte(0, 1), Ressources::Texte(2196));
        EXPECT_EQ(t.Texte(0, 2), Ressources::Texte(2578));
        EXPECT_EQ(t.Texte(0, 3), Ressources::Texte(1536));
        for (int k = 0; k < 10; ++k) {
            SCOPED_TRACE(k);
            const int n = 30 + k;
            EXPECT_EQ(t.Texte(size_t(k + 1), 0), QString::number(k + 1));
            EXPECT_TRUE(t.Texte(size_t(k + 1), 1).startsWith(QStringLiteral("Essai%1*P%1,").arg(n)));
            EXPECT_TRUE(t.Texte(size_t(k + 1), 2).contains(QStringLiteral("Essai%1").arg(n)))
                << qPrintable(t.Texte(size_t(k + 1), 2));
            EXPECT_TRUE(t.Texte(size_t(k + 1), 3).contains(QString::number(1950 + (n * 7) % 20)))
                << qPrintable(t.Texte(size_t(k + 1), 3));
        }
    });
}

// The selection dialog's own conditions: OK on "Votre choix..." asks for a condition and stays; an
// entry criterion (sex, code "M") is written as "@0=M."; two conditions joined by "Ou" give the
// first condition, "+" and the second.
TEST_F(StatistiquesRepartition, TheSelectionDialogWritesEntryCriteriaAndJoins)
{
    Executer([&](FrmPelwick&) {
        CommandeCourante = 245;
        {
            std::map<QString, Veilleur::Reponse> reponses{{QStringLiteral("FrmStatSelection"), [](QWidget* w) {
                                                               auto* f = static_cast<FrmStatSelection*>(w);
                                                               f->CmdOP[0]->click();   // "Votre choix...": refused
                                                               for (QRadioButton* b : f->CB)
                                                                   if (b->text() == Ressources::Texte(2285)) b->click();
                                                               f->CodTxt->setText(QStringLiteral("M"));
                                                               f->CmdOP[0]->click();
                                                           }}};
            Veilleur veilleur(reponses);
            ASSERT_TRUE(FrmStatSelection::Choisir());
            EXPECT_EQ(GENSTT::ConditionStat, QStringLiteral("@0=M."));
            EXPECT_EQ(GENSTT::LibelleConditionStat, Ressources::Texte(2285) + QStringLiteral("\"M\""));
            ASSERT_EQ(veilleur.vus.size(), 1);
            EXPECT_TRUE(veilleur.vus[0].endsWith(Ressources::Texte(1544))) << qPrintable(veilleur.vus[0]);
        }
        {
            int editeur = 0;
            std::map<QString, Veilleur::Reponse> reponses{
                {QStringLiteral("FrmStatSelection"), [](QWidget* w) {
                     auto* f = static_cast<FrmStatSelection*>(w);
                     for (QRadioButton* b : f->CB)
                         if (b->text() == Ressources::Texte(2298)) b->click();
                     // Back from the editor with "Ok, autre condition": the join is asked.
                     f->CQ[1]->click();
                     for (QRadioButton* b : f->CB)
                         if (b->text() == Ressources::Texte(2298)) b->click();
                 }},
                {QStringLiteral("FrmGenStt"), [&editeur](QWidget* w) {
                     auto* f = static_cast<FrmGenStt*>(w);
                     for (FrmGenStt::Cadre& k : f->Cadres) {
                         if (k.modele.caractere == u'P') k.options[0]->click();
                         if (k.modele.caractere == u'S') k.options[editeur == 0 ? 0 : 4]->click();
                     }
                     ++editeur;
                     (editeur == 1 ? f->CmdOP[3] : f->CmdOP[0])->click();
                 }}};
            Veilleur veilleur(reponses);
            OptInt2[278] = 0;
            ASSERT_TRUE(FrmStatSelection::Choisir());
            EXPECT_EQ(editeur, 2);
            const QString deg = QStringLiteral("\u00B0");
            EXPECT_EQ(GENSTT::ConditionStat, QStringLiteral("@xSOL") + deg + SC3::CodeSigne(0) + deg +
                                                 QStringLiteral("+@xSOL") + deg + SC3::CodeSigne(4) + deg);
            EXPECT_TRUE(GENSTT::LibelleConditionStat.contains(QStringLiteral(" + ")))
                << GENSTT::LibelleConditionStat.toStdString();
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
    });
}

// The criteria grid of the personal strengths: a double-click on the condition cell of a criterion
// opens the selection dialog (the Sun in Aries chosen through the editor), on the beneficiary cell
// the editor's point list (the Sun); the criterion keeps the query, the point and both texts, and
// the cells show the texts. Cancelled dialogs change nothing.
TEST_F(StatistiquesRepartition, TheStrengthsCriteriaCellsOpenTheStatisticsDialogs)
{
    Executer([&](FrmPelwick&) {
        FORCES::PoidsForcesU poids;
        FrmGrille grille(poids, 5, QStringLiteral("Critères"));
        {
            Veilleur annule;   // both dialogs cancelled
            emit grille.Grid1->cellDoubleClicked(1, 1);
            emit grille.Grid1->cellDoubleClicked(1, 2);
            EXPECT_TRUE(poids.criteres[0][0].isEmpty());
            EXPECT_TRUE(poids.criteres[0][1].isEmpty());
            EXPECT_EQ(annule.vus.size(), 2);
        }
        Veilleur veilleur(ReponsesSoleilBelier(QStringLiteral("PSQ")));
        const int16_t genre = OptInt2[278];
        emit grille.Grid1->cellDoubleClicked(1, 1);
        const QString deg = QStringLiteral("\u00B0");
        EXPECT_EQ(poids.criteres[0][0], QStringLiteral("@xSOL") + deg + SC3::CodeSigne(0) + deg);
        EXPECT_FALSE(poids.criteres[0][2].isEmpty());
        EXPECT_EQ(grille.Grid1->item(1, 1)->text(), poids.criteres[0][2]);
        emit grille.Grid1->cellDoubleClicked(1, 2);
        EXPECT_EQ(poids.criteres[0][1], QStringLiteral("0"));
        EXPECT_EQ(poids.criteres[0][3], GestionOptions::NomPoint(0).trimmed());
        EXPECT_EQ(grille.Grid1->item(1, 2)->text(), poids.criteres[0][3]);
        EXPECT_EQ(OptInt2[278], 3);   // the selection's kind; the editor's point mode was put back
        OptInt2[278] = genre;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

TEST_F(StatistiquesRepartition, CancellingTheKindDialogRunsNothing)
{
    Executer([&](FrmPelwick&) {
        Veilleur veilleur;   // the kind dialog is cancelled
        const QString cartes = DossierCartes + QStringLiteral("Essai.gam");
        {
            QFile f(cartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FichierCartes(kTemoin, QStringLiteral("Essai")));
        }
        // An earlier script is in place: it must not be run.
        bool demande = false;
        AS::InstallerPresentateur([&demande, cartes](const AS::DemandeDialogue&) {
            demande = true;
            return QStringList{cartes};
        });
        const size_t avant = GestionGrille::Memoire().lignes.size();
        Commande(36);
        AS::InstallerPresentateur(nullptr);
        EXPECT_FALSE(demande) << "a file was asked for after Cancel";
        EXPECT_EQ(GestionGrille::Memoire().lignes.size(), avant);
        ASSERT_EQ(veilleur.vus.size(), 1);
        EXPECT_TRUE(veilleur.vus[0].startsWith(QStringLiteral("FrmStatRepartition"))) << qPrintable(veilleur.vus[0]);
    });
}

// Concordances of five charts, three on 5 January (the Sun in Capricorn) and two on 5 April (the
// Sun in Aries): the Sun's findings read 3/5 in Capricorn and 2/5 in Aries with the names of the
// charts, the findings run from the largest count down, and the charts file numbers every chart.
TEST_F(StatistiquesRepartition, ConcordancesOfASmallFile)
{
    Executer([&](FrmPelwick&) {
        Veilleur veilleur;
        const QString cartes = DossierCartes + QStringLiteral("Famille.gam");
        {
            std::array<int, 12> mois{};
            mois[0] = 3;
            mois[3] = 2;
            QFile f(cartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FichierCartes(mois, QStringLiteral("Famille")));
        }
        AS::InstallerPresentateur([cartes](const AS::DemandeDialogue&) { return QStringList{cartes}; });
        Commande(454);
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));

        QFile intro(DossierLocal + QStringLiteral("ConcordancesIntro.rtf"));
        ASSERT_TRUE(intro.open(QIODevice::ReadOnly));
        const QList<QByteArray> lignes = intro.readAll().split('\n');
        const QByteArray soleil = GestionOptions::NomPoint(0).toLatin1();
        const auto nom = [](int n) {
            return QByteArray("\\cf5\\kerning0\\ul\\fs15\\b0 ") + QByteArray::number(n).rightJustified(4, '0') +
                   " Famille" + QByteArray::number(n - 1) + "*P" + QByteArray::number(n - 1) +
                   "\\cf0\\kerning28\\ulnone\\fs20 ";
        };
        const QByteArray capricorne = "\\b 3/5 = " + soleil + " / " + GestionOptions::NomSigne(9).toLatin1() + " : " +
                                      nom(1) + ", " + nom(2) + ", " + nom(3) + "\\par \r";
        const QByteArray belier = "\\b 2/5 = " + soleil + " / B\\'e9lier : " + nom(4) + ", " + nom(5) + "\\par \r";
        EXPECT_TRUE(lignes.contains(capricorne)) << capricorne.toStdString() << "\n"
                                                 << lignes.mid(0, 12).join('\n').toStdString();
        EXPECT_TRUE(lignes.contains(belier)) << belier.toStdString();
        // Largest counts first: the count before "/5" never grows down the document.
        int avant = 5;
        for (const QByteArray& l : lignes) {
            if (!l.startsWith("\\b ")) continue;
            const int n = l.mid(3, l.indexOf('/') - 3).toInt();
            EXPECT_LE(n, avant) << l.toStdString();
            avant = n;
        }
        EXPECT_TRUE(lignes.last().isEmpty() && lignes[lignes.size() - 2] == "\\par} \r");
        QFile gam(DossierLocal + QStringLiteral("Concordances.gam"));
        ASSERT_TRUE(gam.open(QIODevice::ReadOnly));
        const QList<QByteArray> themes = gam.readAll().split('\n');
        ASSERT_EQ(themes.size(), 6);
        EXPECT_TRUE(themes[0].startsWith("0001 Famille0*P0,")) << themes[0].toStdString();
        EXPECT_TRUE(themes[4].startsWith("0005 Famille4*P4,")) << themes[4].toStdString();
        QFile lecons(DossierLocal + QStringLiteral("Concordances.rtf"));
        ASSERT_TRUE(lecons.open(QIODevice::ReadOnly));
        const QByteArray l = lecons.readAll();
        EXPECT_TRUE(l.contains("\r\n_LECON 01\\par \r\n")) << l.left(600).toStdString();
        EXPECT_TRUE(l.contains(capricorne));

        // The command shows the findings in the lessons window, in its concordance mode.
        FrmCours* cours = FrmCours::Ouvert();
        ASSERT_NE(cours, nullptr);
        EXPECT_EQ(cours->Type(), 454);
        EXPECT_EQ(cours->windowTitle(), QStringLiteral("Similitudes familiales"));
        // It opens on the first chart compared, on the Charts tab; the findings are on the first tab.
        EXPECT_EQ(cours->Onglets()->tabText(cours->Onglets()->currentIndex()), QStringLiteral("Thèmes"));
        EXPECT_EQ(cours->FicheCourante(), 1);
        EXPECT_EQ(cours->CompteFiches()->text(), QStringLiteral("1/5"));
        EXPECT_EQ(cours->CommandeTracee(), 78);
        EXPECT_FALSE(cours->TailleImageFiche().isEmpty());
        cours->Onglets()->setCurrentIndex(0);
        ASSERT_NE(cours->TexteCourant(), nullptr);
        const QString lu = cours->TexteCourant()->toPlainText();
        EXPECT_TRUE(lu.contains(QStringLiteral("3/5 = ") + GestionOptions::NomPoint(0) + QStringLiteral(" / ")
                                + GestionOptions::NomSigne(9) + QStringLiteral(" : 0001 Famille0")))
            << qPrintable(lu.left(600));
        EXPECT_TRUE(lu.contains(QStringLiteral("2/5 = ") + GestionOptions::NomPoint(0) +
                                QStringLiteral(" / B\u00E9lier : 0004 Famille3")))
            << qPrintable(lu.left(600));
        // The findings go planet by planet: the menu "Planètes" holds previous and next planet,
        // then one item a point of the findings, as many as the lessons the command wrote.
        const int planetes = int(l.count("_LECON "));
        ASSERT_GE(planetes, 2);
        EXPECT_EQ(cours->MenuLecons()->title(), QStringLiteral("Planètes"));
        const QList<QAction*> articles = cours->MenuLecons()->actions();
        ASSERT_EQ(articles.size(), 3 + planetes);
        EXPECT_EQ(articles[0]->text(), QStringLiteral("Planète &précédente"));
        EXPECT_EQ(articles[1]->text(), QStringLiteral("Planète &suivante"));
        EXPECT_EQ(articles[3]->text(), GestionOptions::NomPoint(0));
        EXPECT_EQ(articles[4]->text(), GestionOptions::NomPoint(1));
        EXPECT_EQ(cours->Navigation().Nombre(), planetes);
        EXPECT_EQ(cours->LibelleLecon()->text(), QStringLiteral("Planète suivante"));
        // The Moon's item: its findings, the frame named after it.
        cours->Onglets()->setCurrentIndex(1);
        articles[4]->trigger();
        EXPECT_EQ(cours->Compte()->text(), QStringLiteral("2/%1").arg(planetes));
        EXPECT_EQ(cours->Cadre()->title(), QStringLiteral("Similitudes familiales,  ") + GestionOptions::NomPoint(1));
        const QString lune = cours->TexteCourant()->toPlainText();
        EXPECT_TRUE(lune.contains(GestionOptions::NomPoint(1) + u' ' + Ressources::Texte(1723)))
            << qPrintable(lune.left(400));
        EXPECT_FALSE(lune.contains(GestionOptions::NomPoint(0) + u' ' + Ressources::Texte(1723)))
            << qPrintable(lune.left(400));
        delete cours;
    });
}

// The step-by-step search of zodiacal configurations under start code 307 runs over the charts of
// the chart file its dialog chose: the Sun between 0 and 30 degrees (Aries) selects the ten charts
// born on 5 April (the Sun about 15 degrees into Aries, after the March equinox), each a whole line
// of the source file, into Stat.gam; the charts of the other months stay out.
TEST_F(StatistiquesRepartition, TheStepByStepSearchUnderStartCode307SelectsTheChartsOfItsFile)
{
    Executer([&](FrmPelwick&) {
        const QString observe = DossierCartes + QStringLiteral("Observe.gam");
        {
            QFile f(observe);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FichierCartes(kObserve, QStringLiteral("Essai")));
        }
        CodeDemarrage = 307;
        Fichiers[5] = QStringLiteral("Observe.gam");
        Fichiers[7] = DossierCartes;
        OptStr[7] = QString(47, u'0');
        OptStr[7][0] = u'2';
        OptReel[17] = 0;
        OptReel[32] = 30;
        OptStr[64].clear();
        bool dialogue = false;
        Veilleur veilleur({{QStringLiteral("FrmRechPas"), [&](QWidget* w) {
                                dialogue = true;
                                static_cast<FrmRechPas*>(w)->CmdOk->click();
                            }}});
        Commande(545);
        CodeDemarrage = 0;
        ASSERT_TRUE(dialogue);
        QFile stat(DossierCartes + QStringLiteral("Stat.gam"));
        ASSERT_TRUE(stat.open(QIODevice::ReadOnly)) << "no selection was made";
        QList<QByteArray> choisis = stat.readAll().split('\n');
        if (!choisis.isEmpty() && choisis.last().trimmed().isEmpty()) choisis.removeLast();
        ASSERT_EQ(choisis.size(), 10);
        for (const QByteArray& l : choisis)
            EXPECT_EQ(l.split(',').value(1).mid(4, 2), QByteArray("04")) << l.toStdString();
        FrmStatThemeSuivant* suivant = FrmStatThemeSuivant::Instance(false);
        if (suivant) suivant->close();
    });
}

// The selection of the Sun in Aries into Stat.gam: the condition made by the condition generator
// from the editor's choices (the Sun, Aries, natal), written into the selection script and run by
// the script engine over the observed file, whose ten April charts have the Sun in Aries (5 April,
// about 15 degrees into the sign). The previous Stat.gam goes to the backup folder; choosing
// Stat.gam again refines the selection from that backup.
TEST_F(StatistiquesRepartition, SelectionOfTheSunInAriesIntoStatGam)
{
    Executer([&](FrmPelwick&) {
        Veilleur veilleur;
        const QString observe = DossierCartes + QStringLiteral("Observe.gam");
        const QByteArray contenu = FichierCartes(kObserve, QStringLiteral("Essai"));
        {
            QFile f(observe);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contenu);
            QFile ancien(DossierCartes + QStringLiteral("Stat.gam"));
            ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
            ancien.write("Ancien*Choix,1960010112.00,002E2100,48N5200,France,,Paris,UT,M.,,,,\r\n");
        }
        CommandeCourante = 245;
        OptInt2[278] = 3;
        GENSTT::ChoixConditionEditeur c;
        c.points1 = {0, 0, GestionOptions::NomPoint(0)};
        c.signesS = {0, 0, GestionOptions::NomSigne(0)};
        c.niveaux = {0, -1};
        GENSTT::AppliquerCondition(c, false);
        ASSERT_FALSE(GENSTT::ConditionStat.isEmpty());
        int32_t vus = 0;
        const GENSTT::ResultatSelection r =
            GENSTT::SelectionnerFichiers({observe}, 3, [&vus](int32_t examines, int32_t) {
                vus = examines;
                return true;
            });
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_TRUE(r.lancee);
        EXPECT_FALSE(r.arretee);
        EXPECT_EQ(r.examines, 120);
        EXPECT_EQ(vus, 120);
        EXPECT_EQ(r.selectionnes, 10);
        // Stat.gam: the ten April charts, each a whole line of the source file.
        QFile stat(DossierCartes + QStringLiteral("Stat.gam"));
        ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
        const QList<QByteArray> choisis = stat.readAll().split('\n');
        ASSERT_EQ(choisis.size(), 11);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(choisis[i].split(',').value(1).mid(4, 2), QByteArray("04"));
            EXPECT_TRUE(contenu.contains(choisis[i])) << choisis[i].toStdString();
        }
        stat.close();
        // The previous selection is in the backup folder.
        QFile sauve(S0A::CheminSauvegarde(QStringLiteral("Stat.gam")));
        ASSERT_TRUE(sauve.open(QIODevice::ReadOnly));
        EXPECT_TRUE(sauve.readAll().startsWith("Ancien*Choix,"));
        sauve.close();
        // Choosing Stat.gam refines the last selection, read from its backup copy.
        const GENSTT::ResultatSelection s =
            GENSTT::SelectionnerFichiers({DossierCartes + QStringLiteral("Stat.gam")}, 3);
        EXPECT_EQ(s.examines, 10);
        EXPECT_EQ(s.selectionnes, 10);
        // A stop after 50 charts leaves in Stat.gam whole lines only: the April charts met so far.
        const GENSTT::ResultatSelection arret =
            GENSTT::SelectionnerFichiers({observe}, 3, [](int32_t examines, int32_t) { return examines < 50; });
        EXPECT_TRUE(arret.arretee);
        EXPECT_EQ(arret.examines, 50);
        {
            QFile partiel(DossierCartes + QStringLiteral("Stat.gam"));
            ASSERT_TRUE(partiel.open(QIODevice::ReadOnly));
            const QList<QByteArray> l = partiel.readAll().split('\n');
            // Charts 1-20 are January, 21-30 March, 31-40 April, 41-50 May: ten April charts.
            EXPECT_EQ(arret.selectionnes, 10);
            ASSERT_EQ(l.size(), 11);
            for (int i = 0; i < 10; ++i) EXPECT_TRUE(contenu.contains(l[i])) << l[i].toStdString();
        }
        // The script the engine ran.
        QFile script(DossierLocal + QStringLiteral("Select.Stt"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        const QList<QByteArray> lignes = script.readAll().split('\n');
        ASSERT_GE(lignes.size(), 5);
        EXPECT_EQ(lignes[0], QByteArray("# CALCUL THEME\r"));
        EXPECT_EQ(lignes[1], QByteArray("N\r"));
        EXPECT_TRUE(lignes[4].endsWith(":\"Stat.gam\" 0\r")) << lignes[4].toStdString();
    });
}

// A signification condition file made from the menu: two conditions of the selection dialog (the
// entry criteria "M" then "F"), "another condition?" answered OK then Cancel, the file named in the
// save dialog written as a script computing the chart then testing each condition; asked again on
// the same name, the replacement refused leaves the file as it was and asks nothing more.
TEST_F(StatistiquesRepartition, TheSignificatorCommandWritesItsConditionsAsAScript)
{
    Executer([&](FrmPelwick&) {
        const QString sig = DossierCartes + QStringLiteral("Essai.SIG");
        int faits = 0;
        std::map<QString, Veilleur::Reponse> reponses{{QStringLiteral("FrmStatSelection"), [&faits](QWidget* w) {
                                                           auto* f = static_cast<FrmStatSelection*>(w);
                                                           for (QRadioButton* b : f->CB)
                                                               if (b->text() == Ressources::Texte(2285)) b->click();
                                                           f->CodTxt->setText(faits++ == 0 ? QStringLiteral("M")
                                                                                           : QStringLiteral("F"));
                                                           f->CmdOP[0]->click();
                                                       }}};
        Veilleur veilleur(reponses);
        AS::InstallerPresentateur([sig](const AS::DemandeDialogue& d) {
            EXPECT_TRUE(d.enregistrer);
            return QStringList{sig};
        });
        QStringList questions;
        std::vector<Messages::Reponse> suite{Messages::Reponse::Ok, Messages::Reponse::Annuler};
        {
            Messages::Enregistreur garde;
            Messages::Installer([&](const QString& texte, const QString&, Messages::Boutons) {
                questions << texte;
                return questions.size() <= int(suite.size()) ? suite[size_t(questions.size() - 1)]
                                                             : Messages::Reponse::Annuler;
            });
            Commande(356);
        }
        EXPECT_EQ(faits, 2);
        EXPECT_EQ(questions, (QStringList{Ressources::Texte(3044), Ressources::Texte(3044)}));
        QFile f(sig);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray attendu =
            Cp1252::Encoder(QStringLiteral("# CALCUL THEME\r\nN\r\n\r\n'") + Ressources::Texte(2285) +
                            QStringLiteral("\"M\"\r\n\u00AB@0=M.\r\n\r\n'") + Ressources::Texte(2285) +
                            QStringLiteral("\"F\"\r\n\u00AB@0=F.\r\n\r\n"));
        EXPECT_EQ(f.readAll(), attendu);
        f.close();
        EXPECT_EQ(Fichiers[3], QStringLiteral("Essai.SIG"));

        // The same name again: the replacement refused.
        questions.clear();
        faits = 0;
        {
            Messages::Enregistreur garde;
            Messages::Installer([&](const QString& texte, const QString&, Messages::Boutons) {
                questions << texte;
                return Messages::Reponse::Annuler;
            });
            Commande(356);
        }
        AS::InstallerPresentateur(nullptr);
        EXPECT_EQ(questions, QStringList{Ressources::Texte(3043)});
        EXPECT_EQ(faits, 0);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), attendu);
    });
}

// A large file is spread over copies of the program running side by side; the counts, the tables,
// the result file, the numbers of charts read and the boxes of the bad lines (in the file's order)
// are those of the run that takes the charts one after another. The file: 1,500 charts over the
// centuries in five towns far apart (one in the far north), one in nine without its birth time,
// blank lines, lines too short to be charts and bad longitudes and latitudes (told in boxes).
TEST_F(StatistiquesRepartition, ARunSpreadOverCopiesGivesWhatTheRunChartAfterChartGives)
{
    Executer([&](FrmPelwick&) {
        Veilleur veilleur(Reponses());
        struct Ville {
            const char *nom, *longitude, *latitude;
        };
        const std::array<Ville, 5> villes{{{"Paris", "002E2100", "48N5200"},
                                           {"New York", "074W0000", "40N4300"},
                                           {"Tokyo", "139E4500", "35N4100"},
                                           {"Sydney", "151E1200", "33S5200"},
                                           {"Reykjavik", "021W5600", "64N0900"}}};
        QByteArray contenu;
        int mauvaises = 0;
        for (int n = 0; n < 1500; ++n) {
            const Ville& v = villes[size_t(n % 5)];
            EnregLigneCarte e = EnregCarteParis(QStringLiteral("Large%1").arg(n), QString(),
                                                DateHeureLigne(1800 + (n * 37) % 300, n % 12 + 1, n % 28 + 1,
                                                               (n * 7) % 24, (n * 11) % 60));
            e.Longitude = QString::fromLatin1(v.longitude);
            e.Latitude = QString::fromLatin1(v.latitude);
            e.Ville = QString::fromLatin1(v.nom);
            const bool sansHeure = n % 9 == 4;
            if (sansHeure) e.MarqueSansHeure = QStringLiteral("NH");
            // A bad place is told only for a chart with its birth time.
            if (n % 211 == 17) {
                e.Longitude = QStringLiteral("ABCDEFGH");
                if (!sansHeure) ++mauvaises;
            }
            if (n % 307 == 40) {
                e.Latitude = QStringLiteral("99Q99");
                if (!sansHeure) ++mauvaises;
            }
            contenu += SA::RecomposerLigneCarte(e).toLatin1() + "\r\n";
            if (n % 250 == 3) contenu += "\r\n";
            // A line too short to be a chart is told in a box and counted with no chart.
            if (n % 400 == 5) {
                contenu += "Tronquee,1950\r\n";
                ++mauvaises;
            }
        }
        const QString cartes = DossierCartes + QStringLiteral("Large.gam");
        {
            QFile f(cartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contenu);
        }
        // The 1,500 charts are read; the four short lines are not charts, though the progress
        // counts them with the lines gone through.
        constexpr int32_t kLues = 1500;
        constexpr int32_t kLignes = 1504;
        struct Issue {
            int32_t lues = 0;
            int32_t avance = 0;   // the last progress shown
            int32_t sansHeure = 0;
            QByteArray table;
            QStringList boites;
        };
        const auto repartir = [&](int16_t processus, int16_t genre) {
            GENSTT::ProcessusRepartition = processus;
            Messages::Enregistreur boites;
            Issue r;
            r.lues = GENSTT::RepartirFichiers({cartes}, genre, [&r](int32_t k) {
                r.avance = k;
                return true;
            });
            r.sansHeure = NombreCartesSansHeure;
            r.table = GENSTT::TexteTableauMemoire();
            r.boites = boites.textes;
            GENSTT::ProcessusRepartition = 0;
            return r;
        };
        CommandeCourante = 36;
        GENSTT::PlaneteStat1 = 1;   // the graph of the Moon over 360 degrees
        // Signs, Gauquelin sectors (birth time needed), the Moon's graph, the conjunction matrix,
        // the terms (a two-dimensional count) and the midpoints by sign.
        for (const int16_t genre : {0, 2, 5, 12, 17, 20}) {
            SCOPED_TRACE(genre);
            const Issue seul = repartir(1, genre);
            const Issue copies = repartir(4, genre);
            EXPECT_EQ(seul.lues, kLues);
            EXPECT_EQ(copies.lues, seul.lues);
            EXPECT_EQ(seul.avance, kLignes);
            EXPECT_EQ(copies.avance, kLignes);
            EXPECT_EQ(copies.sansHeure, seul.sansHeure);
            EXPECT_GT(seul.table.count('\n'), 1);
            EXPECT_EQ(copies.table, seul.table);
            EXPECT_EQ(seul.boites.size(), mauvaises);
            EXPECT_EQ(copies.boites, seul.boites);
        }
        GENSTT::PlaneteStat1 = -1;

        // A stop asked while the copies run: no table, the last one left as it was.
        {
            const QByteArray avant = GENSTT::TexteTableauMemoire();
            GENSTT::ProcessusRepartition = 4;
            int32_t vus = 0;
            EXPECT_EQ(GENSTT::RepartirFichiers({cartes}, 0, [&vus](int32_t k) {
                          vus = k;
                          return k < 200;
                      }),
                      -1);
            GENSTT::ProcessusRepartition = 0;
            EXPECT_GE(vus, 200);
            EXPECT_LT(vus, kLues);
            EXPECT_EQ(GENSTT::TexteTableauMemoire(), avant);
        }

        // The command as the user runs it: the same table and result file either way.
        QByteArray resultats[2];
        QStringList textes[2];
        for (const int16_t processus : {1, 3}) {
            GENSTT::ProcessusRepartition = processus;
            Messages::Enregistreur boites;
            Repartir(cartes, QStringLiteral("Large.sta"));
            GENSTT::ProcessusRepartition = 0;
            textes[processus == 1 ? 0 : 1] = boites.textes;
            QFile sta(DossierCartes + QStringLiteral("Large.sta"));
            ASSERT_TRUE(sta.open(QIODevice::ReadOnly));
            resultats[processus == 1 ? 0 : 1] = sta.readAll();
        }
        EXPECT_GT(resultats[0].count('\n'), 1);
        EXPECT_EQ(resultats[1], resultats[0]);
        EXPECT_FALSE(textes[0].isEmpty());
        EXPECT_EQ(textes[1], textes[0]);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

}  // namespace essai_statistiques_repartition
