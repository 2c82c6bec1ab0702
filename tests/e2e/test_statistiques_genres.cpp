// The graph kinds and the midpoint kinds of the distribution command, run as a user runs them: the
// kind chosen in the kind dialog, the planet in the condition editor that a graph kind opens, the
// chart file and (not for a graph) the result file; the table read back.
//
// Independent values: 120 charts, 10 a month, each on the 5th at noon UT of a year 1950-1969. On
// the 5th of a month the Sun stands 11 to 17 degrees into the sign that the calendar gives
// (Capricorn on 5 January, Aquarius on 5 February ... sign (month + 8) mod 12 from Aries), so
// - in the zodiac graph its degree falls in the classes 10 to 16 of that sign's block;
// - in the decan graph it stands in the second decan of that sign.
// The midpoints of three points give three midpoints a chart: 360 in all.

#include "ProgrammeEssai.h"
#include "charts/DialoguesFichiers.h"
#include "charts/EtatCartes.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/ModelesConditions.h"
#include "texts/CodesScript.h"
#include "statistics/ExecutionStatistiques.h"
#include "options/CycleOptions.h"
#include "statistics/forms/FrmGenStt.h"
#include "statistics/forms/FrmStatRepartition.h"
#include "statistics/forms/FrmStatSelection.h"
#include "statistics/forms/FrmStatThemeSuivant.h"
#include "CartesStatistiquesEssai.h"
#include "ConditionsStatistiquesEssai.h"
#include "tables/forms/FenetresTableau.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>

namespace essai_statistiques_genres {

namespace {

QString EcrireFichier(const QString& nom)
{
    std::array<int, 12> parMois;
    parMois.fill(10);
    const QByteArray contenu = FichierCartesStatistiques(parMois, QStringLiteral("Genre"), false);
    const QString chemin = DossierCartes + nom;
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly)) f.write(contenu);
    return chemin;
}

int SigneDuMois(int mois) { return (mois + 8) % 12; }

class GenresStatistiques : public ProgrammeEssai {
protected:
    // The kind dialog: the option whose caption starts with `legende`, OK. The condition editor:
    // the Sun, OK (or Cancel when `annulerEditeur`). The windows seen are counted.
    static std::map<QString, Veilleur::Reponse> Reponses(const QString& legende, int* editeurs,
                                                         bool annulerEditeur = false) {
        return {{QStringLiteral("FrmStatRepartition"), [legende](QWidget* w) {
                     auto* f = static_cast<FrmStatRepartition*>(w);
                     bool trouve = false;
                     for (QRadioButton* b : f->CB)
                         if (b->text().startsWith(legende)) {
                             b->setChecked(true);
                             trouve = true;
                         }
                     EXPECT_TRUE(trouve) << qPrintable(legende);
                     f->CmdOP[trouve ? 0 : 1]->click();
                 }},
                {QStringLiteral("FrmGenStt"), [editeurs, annulerEditeur](QWidget* w) {
                     ++*editeurs;
                     auto* f = static_cast<FrmGenStt*>(w);
                     if (annulerEditeur) {
                         f->CmdOP[1]->click();
                         return;
                     }
                     for (FrmGenStt::Cadre& k : f->Cadres)
                         if (k.modele.caractere == u'P') k.options[0]->click();
                     f->CmdOP[0]->click();
                 }}};
    }
    static int Repartir(const QString& cartes, const QString& resultat)
    {
        int dialogues = 0;
        AS::InstallerPresentateur([&dialogues, cartes, resultat](const AS::DemandeDialogue& d) {
            ++dialogues;
            return QStringList{d.enregistrer ? DossierCartes + resultat : cartes};
        });
        Commande(36);
        AS::InstallerPresentateur(nullptr);
        return dialogues;
    }
    // The selection "Entre date Natale et date de Niveau 2" over `cartes` as a user makes it; the
    // windows met without an answer.
    static QStringList SelectionnerEntreDates(const QString& cartes)
    {
        Veilleur veilleur({{QStringLiteral("FrmStatSelection"), [](QWidget* w) {
                                auto* f = static_cast<FrmStatSelection*>(w);
                                for (QRadioButton* b : f->CB)
                                    if (b->text() == Ressources::Texte(2281)) b->click();
                            }}});
        AS::InstallerPresentateur([&](const AS::DemandeDialogue&) { return QStringList{cartes}; });
        Commande(245);
        AS::InstallerPresentateur(nullptr);
        return veilleur.vus;
    }
};

}  // namespace

// Kind 5: the Sun's degree over the zodiac, in twelve blocks of 30 classes; no result file asked.
TEST_F(GenresStatistiques, TheZodiacGraphCountsTheSunsDegree)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Zodiaque.gam"));
        int editeurs = 0;
        Veilleur veilleur(Reponses(Ressources::Texte(3325), &editeurs));
        EXPECT_EQ(Repartir(cartes, QStringLiteral("Zodiaque.sta")), 1);   // the chart file only
        EXPECT_EQ(editeurs, 1);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(GENSTT::PlaneteStat1, 0);
        const TableauMemoire& t = GestionGrille::Memoire();
        ASSERT_EQ(t.lignes.size(), 24u);
        for (int b = 0; b < 12; ++b) {
            SCOPED_TRACE(b);
            EXPECT_EQ(t.Texte(size_t(2 * b), 0), u'[' + QString::number(30 * b) + u']');
            EXPECT_EQ(t.Texte(size_t(2 * b), 30), QStringLiteral("30"));
            int somme = 0;
            for (int i = 0; i < 30; ++i) {
                const int n = t.Texte(size_t(2 * b + 1), size_t(i + 1)).toInt();
                somme += n;
                if (i < 10 || i > 16) {
                    EXPECT_EQ(n, 0) << "degree " << i;
                }
            }
            EXPECT_EQ(somme, 10);
        }
        EXPECT_FALSE(QFile::exists(DossierCartes + QStringLiteral("Zodiaque.sta")));
    });
}

// Kind 7: the Sun by decan, the second decan of the sign of the 5th.
TEST_F(GenresStatistiques, TheDecanGraphPutsTheSunInTheSecondDecan)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Decans.gam"));
        int editeurs = 0;
        Veilleur veilleur(Reponses(Ressources::Texte(3324), &editeurs));
        Repartir(cartes, QString());
        EXPECT_EQ(editeurs, 1);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        const QString soleil = GestionOptions::NomPointCouleur(0, 0, 4).Texte.trimmed();
        int ligne = -1;
        for (size_t l = 0; l < t.lignes.size(); ++l)
            if (t.Texte(l, 0).trimmed() == soleil) ligne = int(l);
        ASSERT_GT(ligne, 0);
        std::array<int, 36> attendu{};
        for (int mois = 1; mois <= 12; ++mois) attendu[size_t(3 * SigneDuMois(mois) + 1)] = 10;
        for (int c = 0; c < 36; ++c)
            EXPECT_EQ(t.Texte(size_t(ligne), size_t(c + 1)), QString::number(attendu[size_t(c)])) << c;
        // The heading: a sign's label followed by the decan's number, three a sign.
        EXPECT_TRUE(t.Texte(0, 2).endsWith(u'2')) << qPrintable(t.Texte(0, 2));
        EXPECT_EQ(t.Texte(size_t(ligne), 39), QStringLiteral("120"));
    });
}

// A graph kind whose condition editor is cancelled runs nothing: no file dialog, no table.
TEST_F(GenresStatistiques, CancellingTheGraphsPlanetRunsNothing)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Annule.gam"));
        GestionGrille::Memoire().lignes.clear();
        int editeurs = 0;
        Veilleur veilleur(Reponses(Ressources::Texte(3325), &editeurs, true));
        EXPECT_EQ(Repartir(cartes, QString()), 0);
        EXPECT_EQ(editeurs, 1);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(GestionGrille::Memoire().lignes.empty());
    });
}

// Kind 20 (start code 275): the midpoints of the Sun, the Moon and Mercury by sign, a count row
// and a percentage row.
TEST_F(GenresStatistiques, TheMidpointsBySign)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("MiPoints.gam"));
        const int32_t code = CodeDemarrage;
        const QString choix = OptStr[10];
        CodeDemarrage = 275;
        QString trois(47, u'0');
        for (int p : {0, 1, 2}) trois[p] = u'1';
        OptStr[10] = trois;
        int editeurs = 0;
        Veilleur veilleur(Reponses(Ressources::Texte(4981), &editeurs));
        Repartir(cartes, QStringLiteral("MiPoints.sta"));
        CodeDemarrage = code;
        OptStr[10] = choix;
        EXPECT_EQ(editeurs, 0);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        ASSERT_EQ(t.lignes.size(), 3u);
        EXPECT_EQ(t.Texte(0, 0), QStringLiteral("MiPts"));
        EXPECT_EQ(t.Texte(0, 13), Ressources::Texte(1728));
        EXPECT_EQ(t.Texte(1, 0), QStringLiteral(".."));
        EXPECT_EQ(t.Texte(1, 13), QStringLiteral("360"));
        EXPECT_EQ(t.Texte(2, 0), QStringLiteral("%"));
        int somme = 0, pourcents = 0;
        for (int s = 1; s <= 12; ++s) {
            somme += t.Texte(1, size_t(s)).toInt();
            pourcents += t.Texte(2, size_t(s)).toInt();
        }
        EXPECT_EQ(somme, 360);
        EXPECT_NEAR(pourcents, 100, 6);   // twelve shares rounded each
        EXPECT_TRUE(QFile::exists(DossierCartes + QStringLiteral("MiPoints.sta")));
    });
}

// Command 348 ("Stat/Répartitions/2 Cartes...", start code 156): the same run, its kind dialog
// without the graphs, the houses of kind 4 and the aspect matrices.
TEST_F(GenresStatistiques, TheTwoChartsDistributionOffersNoGraph)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("DeuxCartes.gam"));
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 156;
        QStringList offerts;
        Veilleur veilleur({{QStringLiteral("FrmStatRepartition"), [&offerts](QWidget* w) {
                                auto* f = static_cast<FrmStatRepartition*>(w);
                                for (QRadioButton* b : f->CB) {
                                    offerts << b->text();
                                    if (b->text().startsWith(Ressources::Texte(2311))) b->setChecked(true);
                                }
                                f->CmdOP[0]->click();
                            }}});
        AS::InstallerPresentateur([cartes](const AS::DemandeDialogue& d) {
            return QStringList{d.enregistrer ? DossierCartes + QStringLiteral("DeuxCartes.sta") : cartes};
        });
        Commande(348);
        AS::InstallerPresentateur(nullptr);
        CodeDemarrage = code;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        // Signs, sectors, houses with and without latitude (a start code is given).
        ASSERT_EQ(offerts.size(), 4) << qPrintable(offerts.join(u'\n'));
        for (int32_t n : {2311, 2308, 2310, 2309}) {
            bool vu = false;
            for (const QString& o : offerts) vu = vu || o.startsWith(Ressources::Texte(n));
            EXPECT_TRUE(vu) << n;
        }
        const TableauMemoire& t = GestionGrille::Memoire();
        const QString soleil = GestionOptions::NomPointCouleur(0, 0, 4).Texte.trimmed();
        int ligne = -1;
        for (size_t l = 0; l < t.lignes.size(); ++l)
            if (t.Texte(l, 0).trimmed() == soleil) ligne = int(l);
        ASSERT_GT(ligne, 0);
        for (int s = 0; s < 12; ++s) EXPECT_EQ(t.Texte(size_t(ligne), size_t(s + 1)), QStringLiteral("10")) << s;
        EXPECT_TRUE(QFile::exists(DossierCartes + QStringLiteral("DeuxCartes.sta")));
    });
}

// "FIERS" on the command line: the questionnaire script Pordane.Stt of the local folder is run in
// place of the script the kind dialog wrote, and its table lists each counting line with the line
// before it as its label. Its counting lines all end in ":" (no digits): they show variable 0, the
// Sun in Aries, 10 charts of 5 April; the closing line gives the subtotal of the six lines.
TEST_F(GenresStatistiques, TheQuestionnaireTablesTheCountingLinesOfItsScript)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Questionnaire.gam"));
        const QString c = QStringLiteral("\u00AB");
        const QStringList lignes{QStringLiteral("# CAL"), QStringLiteral("N"), QStringLiteral("# $00"),
                                 c + QStringLiteral("@Y=03\u00CD01:"), c + QStringLiteral("@Y=04\u00CD01:"),
                                 c + QStringLiteral("@Y=02\u00CD12:"), c + QStringLiteral("@Y=01\u00CD01:"),
                                 c + QStringLiteral("@Y=05\u00CD00:"), QStringLiteral("Soleil en B\u00E9lier"),
                                 c + QStringLiteral("@xSOL\u00B0001\u00B0:"), QStringLiteral("==========")};
        {
            QFile f(DossierLocal + QStringLiteral("Pordane.Stt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(lignes.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        }
        const QString ligneCommande = LigneCommande;
        LigneCommande = QStringLiteral("FIERS");
        int editeurs = 0;
        Veilleur veilleur(Reponses(Ressources::Texte(2311), &editeurs));
        Repartir(cartes, QStringLiteral("Questionnaire.sta"));
        LigneCommande = ligneCommande;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        EXPECT_EQ(t.titre, QStringLiteral("Pordane.Stt"));
        const QStringList etiquettes{lignes[2], lignes[3], lignes[4], lignes[5], lignes[6], lignes[8]};
        ASSERT_EQ(t.lignes.size(), 8u);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(t.Texte(size_t(i), 0), etiquettes[i]) << i;
            EXPECT_EQ(t.Texte(size_t(i), 1), QStringLiteral("10")) << i;
        }
        EXPECT_EQ(t.Texte(6, 0), QStringLiteral("=========="));
        EXPECT_EQ(t.Texte(7, 0), QStringLiteral("60"));
        // The user's questionnaire is left as it was; the dialog's script went to Select.Stt.
        QFile f(DossierLocal + QStringLiteral("Pordane.Stt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), lignes.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        EXPECT_TRUE(QFile::exists(DossierLocal + QStringLiteral("Select.Stt")));
    });
}

// Kinds 17 and 18 (start code 282): the points by the ruler of their term, then of their decan.
// The Sun's row of the terms: tests/e2e/references_termes_statistiques.mjs (astronomy-engine 2.1.19
// and the Egyptian terms of the Tetrabiblos): Mercury 36, Venus 44, Mars 0, Jupiter 30, Saturn 10.
TEST_F(GenresStatistiques, ThePointsByTheRulersOfTheirTermsAndDecans)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Termes.gam"));
        const int32_t code = CodeDemarrage;
        const int16_t systeme = OptInt[64];
        CodeDemarrage = 282;
        OptInt[64] = 0;   // the Egyptian terms
        int editeurs = 0;
        {
            Veilleur veilleur(Reponses(QStringLiteral("Plan\u00E8te en Terme"), &editeurs));
            Repartir(cartes, QStringLiteral("Termes.sta"));
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        {
            const TableauMemoire& t = GestionGrille::Memoire();
            ASSERT_GE(t.lignes.size(), 3u);
            EXPECT_EQ(t.Texte(0, 0), Ressources::Texte(3233));
            EXPECT_EQ(t.Texte(0, 1), QString());
            EXPECT_EQ(t.Texte(0, 2), QString());
            EXPECT_EQ(t.Texte(0, 3).trimmed(), GestionOptions::NomPointCouleur(0, 2, 4).Texte.trimmed());
            EXPECT_EQ(t.Texte(0, 7).trimmed(), GestionOptions::NomPointCouleur(0, 6, 4).Texte.trimmed());
            EXPECT_EQ(t.Texte(0, 8), Ressources::Texte(1816));
            const QString soleil = GestionOptions::NomPointCouleur(0, 0, 4).Texte.trimmed();
            int ligne = -1;
            for (size_t l = 0; l < t.lignes.size(); ++l)
                if (t.Texte(l, 0).trimmed() == soleil) ligne = int(l);
            ASSERT_GT(ligne, 0);
            const QStringList attendu{QString(),
                                      QString(),
                                      QStringLiteral("36"),
                                      QStringLiteral("44"),
                                      QStringLiteral("0"),
                                      QStringLiteral("30"),
                                      QStringLiteral("10")};
            for (int c = 0; c < 7; ++c) EXPECT_EQ(t.Texte(size_t(ligne), size_t(c + 1)), attendu[c]) << c;
            // The mean over the 7 columns: 120 / 7.
            EXPECT_EQ(t.Texte(size_t(ligne), 8).replace(u',', u'.'), QStringLiteral("17.14"));
            EXPECT_EQ(t.Texte(size_t(ligne), 10), QStringLiteral("120"));
            // The last row: the column totals, the Sun's 36 among the charts of Mercury's terms.
            const size_t derniere = t.lignes.size() - 1;
            EXPECT_EQ(t.Texte(derniere, 0), QString());
            int points = 0;
            for (size_t l = 1; l < derniere; ++l) points += t.Texte(l, 10) == QStringLiteral("120");
            EXPECT_EQ(int(derniere) - 1, points);   // every point row counts each chart once
            int somme = 0;
            for (int c = 3; c <= 7; ++c) somme += t.Texte(derniere, size_t(c)).toInt();
            EXPECT_EQ(somme, 120 * points);
            EXPECT_GE(t.Texte(derniere, 3).toInt(), 36);
        }
        {
            Veilleur veilleur(Reponses(QStringLiteral("Plan\u00E8te en D\u00E9can"), &editeurs));
            Repartir(cartes, QStringLiteral("Decans.sta"));
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        CodeDemarrage = code;
        OptInt[64] = systeme;
        EXPECT_EQ(editeurs, 0);
        const TableauMemoire& t = GestionGrille::Memoire();
        ASSERT_GE(t.lignes.size(), 3u);
        EXPECT_EQ(t.Texte(0, 0), Ressources::Texte(3232));
        EXPECT_EQ(t.Texte(0, 20), Ressources::Texte(1816));
        // Every point row holds each of the 120 charts once, under one of the seven planets.
        for (size_t l = 1; l + 1 < t.lignes.size(); ++l) {
            EXPECT_EQ(t.Texte(l, 22), QStringLiteral("120")) << l;
            int somme = 0;
            for (int c = 1; c <= 7; ++c) somme += t.Texte(l, size_t(c)).toInt();
            EXPECT_EQ(somme, 120) << l;
        }
    });
}

// Kind 22 (start code 92): the strengths of the ten planets of every chart into the file named after
// the dominant-planet method, its closing lines and the table; the options are those before the run
// and the options file is not touched by the run.
TEST_F(GenresStatistiques, TheStrengthsFileLeavesTheOptionsAsTheyWere)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Forces.gam"));
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 92;
        const QString chemin = GENSTT::CheminFichierForces();
        QFile::remove(chemin);
        EXPECT_TRUE(chemin.startsWith(DossierDocuments)) << qPrintable(chemin);
        int editeurs = 0;
        decltype(OptInt) avantInt{};
        decltype(OptInt2) avantInt2{};
        decltype(OptStr) avantStr{};
        QByteArray fichierOptions;
        const QString cheminOptions = OPNEW::CheminOptionsCourant(true);
        Veilleur veilleur(Reponses(QStringLiteral("G\u00E9n\u00E9rer "), &editeurs));
        int dialogues = 0;
        AS::InstallerPresentateur([&](const AS::DemandeDialogue& d) {
            // The kind dialog has saved the options: what the run must leave as it finds it.
            ++dialogues;
            avantInt = OptInt;
            avantInt2 = OptInt2;
            avantStr = OptStr;
            QFile f(cheminOptions);
            if (f.open(QIODevice::ReadOnly)) fichierOptions = f.readAll();
            return QStringList{d.enregistrer ? QString() : cartes};
        });
        Commande(36);
        AS::InstallerPresentateur(nullptr);
        CodeDemarrage = code;
        EXPECT_EQ(dialogues, 1);   // the chart file only: the strengths file has its own name
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(avantInt == OptInt);
        EXPECT_TRUE(avantInt2 == OptInt2);
        EXPECT_TRUE(avantStr == OptStr);
        QFile f(cheminOptions);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), fichierOptions);

        QFile resultat(chemin);
        ASSERT_TRUE(resultat.open(QIODevice::ReadOnly)) << qPrintable(chemin);
        QStringList lignes = QString::fromLatin1(resultat.readAll()).split(QStringLiteral("\r\n"));
        if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
        // The heading, a line a chart, then the total, the mean and the deviation.
        ASSERT_EQ(lignes.size(), 1 + 120 + 3);
        EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("N\u00B0\tNom\t\t"))) << qPrintable(lignes[0]);
        EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("1\tGenre0\tP0\t"))) << qPrintable(lignes[1]);
        EXPECT_TRUE(lignes[120].startsWith(QStringLiteral("120\tGenre119\t"))) << qPrintable(lignes[120]);
        // The closing total of each planet is the sum of its scores on the chart lines.
        const QStringList total = lignes[121].split(u'\t');
        ASSERT_EQ(total.size(), 13);
        EXPECT_EQ(total[1], Ressources::Texte(1728));
        EXPECT_EQ(lignes[122].split(u'\t').value(1), Ressources::Texte(1816));
        EXPECT_EQ(lignes[123].split(u'\t').value(1), Ressources::Texte(1817));
        for (int p = 0; p < 10; ++p) {
            double somme = 0;
            for (int l = 1; l <= 120; ++l) somme += lignes[l].split(u'\t').value(3 + p).replace(u',', u'.').toDouble();
            EXPECT_NEAR(QString(total[3 + p]).replace(u',', u'.').toDouble(), somme, 0.05 + 120 * 0.05) << p;
        }
        const TableauMemoire& t = GestionGrille::Memoire();
        ASSERT_EQ(t.lignes.size(), 11u);
        EXPECT_EQ(t.Texte(0, 0), QStringLiteral("120"));
        EXPECT_EQ(t.Texte(0, 3), Ressources::Texte(1817));
        EXPECT_EQ(t.Texte(1, 0), GestionOptions::NomPoint(0));
        EXPECT_EQ(t.Texte(1, 1), total[3]);
    });
}

// The selection by the questionnaire that goes with a chart file: a line per chart, in the order
// of the file; "O" in its third column for every fourth chart. The selection "Questionnaire associé"
// with the code "O" in column 3 takes those 30 charts, in their order, into Stat.gam.
TEST_F(GenresStatistiques, TheSelectionByTheAssociatedQuestionnaire)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Enquete.gam"));
        const QString questionnaire = DossierCartes + QStringLiteral("Enquete.QR1");
        {
            QFile f(questionnaire);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            for (int n = 0; n < 120; ++n) f.write(QByteArray("ab") + (n % 4 == 0 ? "O" : "N") + "cd\r\n");
        }
        CommandeCourante = 245;
        QString libelle;
        Veilleur veilleur({{QStringLiteral("FrmStatSelection"), [&libelle](QWidget* w) {
                                auto* f = static_cast<FrmStatSelection*>(w);
                                for (QRadioButton* b : f->CB)
                                    if (b->text() == Ressources::Texte(2283)) b->click();
                                EXPECT_TRUE(f->AdrTxt->isVisible());
                                f->CodTxt->setText(QStringLiteral("O"));
                                f->AdrTxt->setText(QStringLiteral("3"));
                                f->CmdOP[0]->click();
                            }}});
        QList<int16_t> genres;
        AS::InstallerPresentateur([&](const AS::DemandeDialogue& d) {
            genres << d.genre;
            return QStringList{d.genre == 7 ? questionnaire : cartes};
        });
        Commande(245);
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(genres, (QList<int16_t>{7, 2}));
        EXPECT_EQ(GENSTT::LibelleConditionStat, Ressources::Texte(2302) + QStringLiteral(" 03 : O"));
        // The file named inside the documents folder, where the script engine reads.
        EXPECT_EQ(GENSTT::ConditionStat, QStringLiteral("@5\"") + QDir(DossierDocuments).relativeFilePath(questionnaire)
                                             + QStringLiteral("\"01000003O"));
        EXPECT_FALSE(GENSTT::ConditionStat.contains(DossierDocuments));
        QFile stat(DossierCartes + QStringLiteral("Stat.gam"));
        ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
        const QList<QByteArray> lignes = stat.readAll().split('\n');
        QStringList noms;
        for (const QByteArray& l : lignes)
            if (l.contains(',')) noms << QString::fromLatin1(l.left(l.indexOf(',')));
        QStringList attendu;
        for (int n = 0; n < 120; n += 4) attendu << QStringLiteral("Genre%1*P%1").arg(n);
        EXPECT_EQ(noms, attendu);
        if (FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false)) f->close();
    });
}

// The selection of the charts born between the natal date and the date of level 2: slot 0 on
// 1 January 1958 0:00 UT, slot 1 on 31 December 1961 23:59:59 UT (day numbers -15340.5 and
// -13879.500012, Meeus ch. 7); the charts of 1958 to 1961 are taken, in their order.
TEST_F(GenresStatistiques, TheSelectionBetweenTheNatalDateAndTheDateOfLevel2)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Periode.gam"));
        JourJulienSlot[0] = -15340.5;
        JourJulienSlot[1] = -13879.500012;
        CalendrierSlot[0] = CalendrierSlot[1] = 0;
        CommandeCourante = 245;
        const QStringList vus = SelectionnerEntreDates(cartes);
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        QFile script(DossierLocal + QStringLiteral("Select.Stt"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        EXPECT_TRUE(script.readAll().contains("1958010100.0000,1961123123.5959,\"Stat.gam\" 0"));
        QFile stat(DossierCartes + QStringLiteral("Stat.gam"));
        ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
        QStringList noms;
        for (const QByteArray& l : stat.readAll().split('\n'))
            if (l.contains(',')) noms << QString::fromLatin1(l.left(l.indexOf(',')));
        QStringList attendu;
        for (int n = 0; n < 120; ++n) {
            const int annee = 1950 + (n * 7) % 20;
            if (annee >= 1958 && annee <= 1961) attendu << QStringLiteral("Genre%1*P%1").arg(n);
        }
        EXPECT_EQ(noms, attendu);
        FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Sel->text(), Ressources::Texte(1809) + QStringLiteral(" : ") + Ressources::Texte(1429) + u' '
                                      + QString::number(attendu.size()));
        f->close();
    });
}

// The same selection with limits on two charts of the file: chart 1 (5 January 1957 12:13 UT) and
// chart 4 (5 January 1958 12:52 UT) of the charts of tests/e2e/CartesStatistiquesEssai.h. Their day
// numbers from 1 January 1958 0:00 UT, day -15340.5 (Meeus ch. 7, JD 2436204.5 - 2451545), are
// -15340.5 - 365 + 4 + 733 / 1440 and -15340.5 + 4 + 772 / 1440. The charts of 1957 fall on the
// ranks n = 1 (mod 20): 1, 21, 41, 61, 81, 101, all on or after the first limit; of 1958 only
// chart 4, on the second limit, lies before it. Both limits are in: charts 1, 4, 21, 41, 61, 81,
// 101. The same limits the other way round select nothing, and the user is told.
TEST_F(GenresStatistiques, TheSelectionBetweenTwoDatesTakesTheChartsOnTheLimits)
{
    const double debut = -15340.5 - 365.0 + 4.0 + 733.0 / 1440.0;
    const double fin = -15340.5 + 4.0 + 772.0 / 1440.0;
    struct Cas {
        double slot0, slot1;
        QString limites;
        QStringList noms;
    };
    QStringList pris;
    for (int n : {1, 4, 21, 41, 61, 81, 101}) pris << QStringLiteral("Genre%1*P%1").arg(n);
    const std::vector<Cas> cas{{debut, fin, QStringLiteral("1957010512.1300,1958010512.5200,"), pris},
                               {fin, debut, QStringLiteral("1958010512.5200,1957010512.1300,"), {}}};
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Periode.gam"));
        for (const Cas& c : cas) {
            SCOPED_TRACE(qPrintable(c.limites));
            JourJulienSlot[0] = c.slot0;
            JourJulienSlot[1] = c.slot1;
            CalendrierSlot[0] = CalendrierSlot[1] = 0;
            const QStringList vus = SelectionnerEntreDates(cartes);
            QFile script(DossierLocal + QStringLiteral("Select.Stt"));
            ASSERT_TRUE(script.open(QIODevice::ReadOnly));
            EXPECT_TRUE(script.readAll().contains(c.limites.toLatin1() + "\"Stat.gam\" 0"));
            QStringList noms;
            QFile stat(DossierCartes + QStringLiteral("Stat.gam"));
            if (stat.open(QIODevice::ReadOnly))
                for (const QByteArray& l : stat.readAll().split('\n'))
                    if (l.contains(',')) noms << QString::fromLatin1(l.left(l.indexOf(',')));
            EXPECT_EQ(noms, c.noms);
            FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false);
            if (c.noms.isEmpty()) {
                EXPECT_FALSE(QFile::exists(DossierCartes + QStringLiteral("Stat.gam")));
                EXPECT_EQ(vus, QStringList{QStringLiteral("QMessageBox \"Velmor 11\": Aucun thème ne correspond aux "
                                                          "critères sélectionnés")});
                EXPECT_TRUE(f == nullptr || !f->isVisible());
            } else {
                EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->Sel->text(), QStringLiteral("Sélectionnés : N° 7"));
                f->close();
            }
        }
    });
}

// The selection on the planets' strengths (kind 27): "Forces Planétaires", then in the editor a
// planet and the first of the strengths ranks. Every chart has one strongest planet of the ten,
// so that the ten selections, one a planet, share the 120 charts between them.
TEST_F(GenresStatistiques, TheSelectionOnThePlanetsStrengthsSharesTheCharts)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Dominantes.gam"));
        int somme = 0;
        QStringList messages;
        for (int planete = 0; planete < 10; ++planete) {
            SCOPED_TRACE(planete);
            CommandeCourante = 245;
            QString frames;
            Veilleur veilleur({{QStringLiteral("FrmStatSelection"), [](QWidget* w) {
                                    auto* f = static_cast<FrmStatSelection*>(w);
                                    for (QRadioButton* b : f->CB)
                                        if (b->text() == Ressources::Texte(1103)) b->click();
                                }},
                               {QStringLiteral("FrmGenStt"), [planete, &frames](QWidget* w) {
                                    auto* f = static_cast<FrmGenStt*>(w);
                                    for (FrmGenStt::Cadre& k : f->Cadres) {
                                        frames += k.modele.caractere;
                                        if (k.modele.caractere == u'Q' && size_t(planete) < k.options.size())
                                            k.options[size_t(planete)]->click();
                                        if (k.modele.caractere == u'F' && k.options.size() > 1) k.options[1]->click();
                                    }
                                    f->CmdOP[0]->click();
                                }}});
            AS::InstallerPresentateur([&](const AS::DemandeDialogue&) { return QStringList{cartes}; });
            Commande(245);
            AS::InstallerPresentateur(nullptr);
            EXPECT_EQ(frames, QStringLiteral("QF"));
            EXPECT_TRUE(GENSTT::ConditionStat.contains(QStringLiteral("FO1"))) << qPrintable(GENSTT::ConditionStat);
            messages << veilleur.vus;
            QFile stat(DossierCartes + QStringLiteral("Stat.gam"));
            int n = 0;
            if (stat.open(QIODevice::ReadOnly))
                for (const QByteArray& l : stat.readAll().split('\n')) n += l.contains(',') ? 1 : 0;
            somme += n;
            if (FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(false)) f->close();
        }
        // A planet that is never the strongest says so: "no chart meets the criteria".
        for (const QString& m : messages) EXPECT_TRUE(m.endsWith(Ressources::Texte(1565))) << qPrintable(m);
        EXPECT_EQ(somme, 120);
    });
}

// Under start code 179 a table of point rows ends with the column totals: the Sun's signs among
// them, each column the sum of its rows (the twelve signs: every point of every chart once).
TEST_F(GenresStatistiques, ColumnTotalsUnderStartCode179)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Totaux.gam"));
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 179;
        int editeurs = 0;
        Veilleur veilleur(Reponses(Ressources::Texte(2311), &editeurs));
        Repartir(cartes, QStringLiteral("Totaux.sta"));
        CodeDemarrage = code;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        ASSERT_GE(t.lignes.size(), 3u);
        const size_t derniere = t.lignes.size() - 1;
        EXPECT_EQ(t.Texte(derniere, 0), QString());
        int tout = 0;
        for (int c = 1; c <= 12; ++c) {
            int somme = 0;
            for (size_t l = 1; l < derniere; ++l) somme += t.Texte(l, size_t(c)).toInt();
            EXPECT_EQ(t.Texte(derniere, size_t(c)), somme ? QString::number(somme) : QString()) << c;
            tout += somme;
        }
        EXPECT_EQ(tout, 120 * int(derniere - 1));
    });
}

// The selection under "FIERS": the user's questionnaire script Melvisco.Stt is run in place of the
// selection script, and its counting lines are tabled: the Sun in Aries (10 charts of 5 April),
// in Taurus (10 of 5 May), then the group's subtotal.
TEST_F(GenresStatistiques, TheSelectionQuestionnaireCountsItsLines)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Melvisco.gam"));
        GENSTT::PreparerCodesScript();   // the sign codes of the script language, as the dialogs have them
        ASSERT_FALSE(SC3::CodeSigne(0).isEmpty());
        const QString c = QStringLiteral("\u00AB");
        const QString deg = QStringLiteral("\u00B0");
        const QStringList lignes{
            QStringLiteral("# CALCUL THEME"),
            QStringLiteral("N"),
            QString(),
            QStringLiteral("Soleil en B\u00E9lier"),
            c + QStringLiteral("@xSOL") + deg + SC3::CodeSigne(0) + deg + QStringLiteral(":\"Stat.gam\" 1"),
            QStringLiteral("Soleil en Taureau"),
            c + QStringLiteral("@xSOL") + deg + SC3::CodeSigne(1) + deg + QStringLiteral(":\"Stat.gam\" 2"),
            QStringLiteral("==========")};
        ASSERT_TRUE(EcrireQuestionnaire(lignes));
        const QString ligneCommande = LigneCommande;
        LigneCommande = QStringLiteral("FIERS");
        CommandeCourante = 245;
        Veilleur veilleur({{QStringLiteral("FrmStatSelection"), [](QWidget* w) {
                                auto* f = static_cast<FrmStatSelection*>(w);
                                for (QRadioButton* b : f->CB)
                                    if (b->text() == Ressources::Texte(2285)) b->click();
                                f->CodTxt->setText(QStringLiteral("M"));
                                f->CmdOP[0]->click();
                            }}});
        AS::InstallerPresentateur([&](const AS::DemandeDialogue&) { return QStringList{cartes}; });
        Commande(245);
        AS::InstallerPresentateur(nullptr);
        LigneCommande = ligneCommande;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        EXPECT_EQ(t.titre, QStringLiteral("Melvisco.Stt"));
        ASSERT_EQ(t.lignes.size(), 4u);
        EXPECT_EQ(t.Texte(0, 0), lignes[3]);
        EXPECT_EQ(t.Texte(0, 1), QStringLiteral("10"));
        EXPECT_EQ(t.Texte(1, 0), lignes[5]);
        EXPECT_EQ(t.Texte(1, 1), QStringLiteral("10"));
        EXPECT_EQ(t.Texte(2, 0), lignes[7]);
        EXPECT_EQ(t.Texte(3, 0), QStringLiteral("20"));
        QFile stat(DossierCartes + QStringLiteral("Stat.gam"));
        ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
        EXPECT_EQ(stat.readAll().count('\n'), 20);
        EXPECT_EQ(FrmStatThemeSuivant::Instance(false), nullptr);
    });
}

// Kind 15 (start code 179): the distances between the planets written by the script itself, each
// chart with its second chart from the user's Evenements.gam, into the result file of the chart
// folder; no table. Without Evenements.gam the run says the file is missing, once, and runs nothing.
TEST_F(GenresStatistiques, TheDistancesFileWithTheEventsFile)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Distances.gam"));
        const int32_t code = CodeDemarrage;
        CodeDemarrage = 179;
        QFile::remove(DossierCartes + QStringLiteral("Distances.sta"));
        {
            int editeurs = 0;
            Veilleur veilleur(Reponses(Ressources::Texte(3338), &editeurs));
            Repartir(cartes, QStringLiteral("Distances.sta"));
            ASSERT_EQ(veilleur.vus.size(), 1) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_TRUE(veilleur.vus[0].contains(Ressources::Texte(1574))) << qPrintable(veilleur.vus[0]);
            EXPECT_FALSE(QFile::exists(DossierCartes + QStringLiteral("Distances.sta")));
        }
        ASSERT_TRUE(QFile::copy(cartes, DossierDocuments + QStringLiteral("Evenements.gam")));
        GestionGrille::Memoire().lignes.clear();
        int editeurs = 0;
        Veilleur veilleur(Reponses(Ressources::Texte(3338), &editeurs));
        Repartir(cartes, QStringLiteral("Distances.sta"));
        CodeDemarrage = code;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        // The script's DIS lines write their tables into its listing; the run opens no table window.
        EXPECT_EQ(FenetresTableau::Fenetre(FenetresTableau::Courante()), nullptr);
        QFile resultat(DossierCartes + QStringLiteral("Distances.sta"));
        ASSERT_TRUE(resultat.open(QIODevice::ReadOnly));
        const QString texte = QString::fromLatin1(resultat.readAll());
        QFile source(cartes);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        int trouvees = 0;
        for (const QByteArray& l : source.readAll().split('\n'))
            if (l.contains(',') && texte.contains(QString::fromLatin1(l.trimmed()))) ++trouvees;
        EXPECT_EQ(trouvees, 120);
    });
}

}  // namespace essai_statistiques_genres
