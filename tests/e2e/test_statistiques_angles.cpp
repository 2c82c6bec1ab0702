// The planets on the angles by group of charts: the program started with code 191, the
// distribution command from the menu bar, "Planètes en Angles" picked in the kind dialog, a chart
// file and a result file; the run writes Chien12.Txt in the documents folder after its table.
//
// Independent values: tests/e2e/references_angles_groupes.mjs (astronomy-engine 2.1.19, output in
// tests/e2e/data/references_angles_groupes.txt) computes, for 24 charts in Paris at the UT moments
// below, which of the Sun to Pluto stand within the factory conjunction orb (8 degrees) of the MC,
// Ascendant, IC or Descendant, none nearer than half a degree to the orb's edge (1.5 for the Moon),
// and the table of counts by group (a 25th chart, coded EA without its birth time, counts nowhere).
// The code fields exercise the grouping: a chart coded in two fields counts in both groups, the
// same code twice counts once, lower case and a leading blank are read as the code, a third
// character is cut, and "XX", "E" (read "E.") or no code leave the chart out.

#include "CartesStatistiquesEssai.h"
#include "ProgrammeEssai.h"
#include "RechercheEssai.h"
#include "charts/DialoguesFichiers.h"
#include "charts/LigneCarte.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "statistics/AnglesGroupes.h"
#include "statistics/forms/FrmStatRepartition.h"
#include "texts/Abreviations.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>

namespace essai_statistiques_angles {

namespace {

struct CarteAngles {
    const char* dateHeure;   // YYYYMMDDHH.MM, UT
    const char* codes[3];
};

// The charts of references_angles_groupes.mjs, in its order.
const CarteAngles kCartes[] = {
    {"1957061207.17", {"EA", "", ""}},   {"1964112314.34", {"", "NS", ""}},  {"1971040621.51", {"ea", "ns", ""}},
    {"1978091704.08", {"NN", "", ""}},   {"1985022811.25", {"", "", "ER"}},  {"1952071118.42", {"EA", "EA", ""}},
    {"1959122201.59", {" na", "", ""}},  {"1973101615.33", {"EDX", "", ""}}, {"1980032722.50", {"Ns", "", "nn"}},
    {"1954012112.24", {"XX", "", ""}},   {"1961060419.41", {"E", "", ""}},   {"1975042609.15", {"", "", ""}},
    {"1956070306.06", {"EA", "", ""}},   {"1963121413.23", {"", "NS", ""}},  {"1970052520.40", {"ea", "ns", ""}},
    {"1977100803.57", {"NN", "", ""}},   {"1951080217.31", {"", "", "ER"}},  {"1965062407.05", {"EA", "EA", ""}},
    {"1972110714.22", {" na", "", ""}},  {"1986090104.56", {"EDX", "", ""}}, {"1960072318.30", {"Ns", "", "nn"}},
    {"1967120601.47", {"XX", "", ""}},   {"1974051708.04", {"E", "", ""}},   {"1988031122.38", {"", "", ""}},
};

// The script's table: for the Sun to Pluto, then the totals, the counts EA=1, EA=0 ... NS=0 and the
// row's total.
const int kAttendu[11][13] = {
    {0, 6, 1, 1, 0, 2, 0, 2, 0, 4, 0, 6, 22}, {1, 5, 1, 1, 0, 2, 0, 2, 0, 4, 0, 6, 22},
    {0, 6, 1, 1, 0, 2, 0, 2, 1, 3, 1, 5, 22}, {1, 5, 0, 2, 0, 2, 0, 2, 2, 2, 4, 2, 22},
    {2, 4, 0, 2, 0, 2, 0, 2, 0, 4, 2, 4, 22}, {0, 6, 0, 2, 0, 2, 0, 2, 0, 4, 0, 6, 22},
    {1, 5, 1, 1, 0, 2, 1, 1, 3, 1, 3, 3, 22}, {2, 4, 0, 2, 1, 1, 0, 2, 1, 3, 1, 5, 22},
    {0, 6, 0, 2, 1, 1, 0, 2, 2, 2, 1, 5, 22}, {0, 6, 0, 2, 0, 2, 0, 2, 0, 4, 0, 6, 22},
    {7, 53, 4, 16, 2, 18, 1, 19, 9, 31, 12, 48, 220},
};

// A chart line in Paris at a UT moment, with its three code fields; `sansHeure` marks the birth
// time unknown.
QByteArray LigneCarte(int n, const QString& dateHeure, const CarteAngles& codes, bool sansHeure)
{
    EnregLigneCarte e = EnregCarteParis(QStringLiteral("Angle%1").arg(n), QStringLiteral("P%1").arg(n), dateHeure);
    if (sansHeure) e.MarqueSansHeure = QStringLiteral("NH");
    e.Libre1 = QString::fromLatin1(codes.codes[0]);
    e.Libre2 = QString::fromLatin1(codes.codes[1]);
    e.Libre3 = QString::fromLatin1(codes.codes[2]);
    return SA::RecomposerLigneCarte(e).toLatin1() + "\r\n";
}

QByteArray FichierCartes()
{
    QByteArray contenu;
    int n = 0;
    for (const CarteAngles& c : kCartes) contenu += LigneCarte(n++, QString::fromLatin1(c.dateHeure), c, false);
    // A chart of group EA without its birth time: it has no angles, and no count may come of it.
    contenu += LigneCarte(n, QStringLiteral("1957061212.00"), {"", {"EA", "", ""}}, true);
    return contenu;
}

// The file as the user reads it: the orb line, the heading and the eleven rows.
QStringList TexteAttendu()
{
    QStringList l{
        QStringLiteral("Orbe = 8\u00B0"),
        QStringLiteral("Angle\tEA=1\tEA=0\tED=1\tED=0\tER=1\tER=0\tNA=1\tNA=0\tNN=1\tNN=0\tNS=1\tNS=0\tTotal")};
    for (int f = 0; f <= 10; ++f) {
        QString ligne = f < 10 ? TableAbreviations[f] : QStringLiteral("Total");
        for (int c = 0; c < 13; ++c) ligne += u'\t' + QString::number(kAttendu[f][c]);
        l << ligne;
    }
    return l;
}

QStringList LireFichier(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray octets = f.readAll();
    QStringList l = QString::fromLatin1(octets).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

class AnglesGroupes : public ProgrammeEssai {
protected:
    // The kind dialog: the kind whose caption starts with `legende`, OK; the captions offered are
    // kept.
    static std::map<QString, Veilleur::Reponse> Reponses(const QString& legende, QStringList* offerts)
    {
        return {{QStringLiteral("FrmStatRepartition"), [legende, offerts](QWidget* w) {
                     auto* f = static_cast<FrmStatRepartition*>(w);
                     bool trouve = false;
                     for (QRadioButton* b : f->CB) {
                         offerts->append(b->text());
                         if (b->text().startsWith(legende)) {
                             b->setChecked(true);
                             trouve = true;
                         }
                     }
                     f->CmdOP[trouve ? 0 : 1]->click();
                 }}};
    }
    // The distribution command from the menu bar, the chart files and the result file answered.
    static void RepartirDuMenu(FrmPelwick& fenetre, const QStringList& cartes, const QString& resultat)
    {
        AS::InstallerPresentateur([cartes, resultat](const AS::DemandeDialogue& d) {
            return d.enregistrer ? QStringList{DossierCartes + resultat} : cartes;
        });
        QAction* repartitions = ActionCommande(fenetre.menuBar(), 36);
        ASSERT_NE(repartitions, nullptr);
        ASSERT_TRUE(repartitions->isEnabled());
        repartitions->trigger();
        QApplication::processEvents();
        AS::InstallerPresentateur(nullptr);
    }
    static QString EcrireCartes(const QString& nom = QStringLiteral("Angles.gam"))
    {
        const QString chemin = DossierCartes + nom;
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly)) f.write(FichierCartes());
        return chemin;
    }
    // The program under start code 191 for the session (as the advanced-users page sets it).
    void ExecuterSous191(const std::function<void(FrmPelwick&)>& pendant)
    {
        Executer([&pendant](FrmPelwick& fenetre) {
            const int32_t code = CodeDemarrage, session = OPNEW::CodeDemarrageSession;
            CodeDemarrage = OPNEW::CodeDemarrageSession = 191;
            pendant(fenetre);
            CodeDemarrage = code;
            OPNEW::CodeDemarrageSession = session;
        });
    }
};

}  // namespace

TEST_F(AnglesGroupes, UnderStartCode191TheAnglesRunWritesThePlanetsOnTheAnglesByGroup)
{
    ExecuterSous191([&](FrmPelwick& fenetre) {
        ASSERT_EQ(CodeDemarrage, 191);
        ASSERT_EQ(OptInt2[18], 80);   // the factory conjunction orb the references use
        const QString cartes = EcrireCartes();
        QFile::remove(GENSTT::CheminTableAngles());
        QStringList offerts;
        Veilleur veilleur(Reponses(Ressources::Texte(4163), &offerts));
        RepartirDuMenu(fenetre, {cartes}, QStringLiteral("Angles.sta"));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        // The run's own table and result file come first.
        EXPECT_EQ(GestionGrille::Memoire().Texte(0, 0), Ressources::Texte(1843));
        EXPECT_TRUE(QFile::exists(DossierCartes + QStringLiteral("Angles.sta")));
        const QStringList lignes = LireFichier(DossierDocuments + QStringLiteral("Chien12.Txt"));
        const QStringList attendu = TexteAttendu();
        ASSERT_EQ(lignes.size(), attendu.size()) << qPrintable(lignes.join(u'\n'));
        for (qsizetype i = 0; i < attendu.size(); ++i) EXPECT_EQ(lignes[i], attendu[i]) << i;
    });
}

// The same command and kind under another start code, and another kind under start code 191,
// write no file; a run stopped while it reads the charts writes none either.
TEST_F(AnglesGroupes, OnlyAFinishedAnglesRunUnderStartCode191WritesTheFile)
{
    ExecuterSous191([&](FrmPelwick& fenetre) {
        const QString cartes = EcrireCartes();
        const QString chemin = GENSTT::CheminTableAngles();
        QFile::remove(chemin);
        QStringList offerts;
        {
            Veilleur veilleur(Reponses(Ressources::Texte(2311), &offerts));
            RepartirDuMenu(fenetre, {cartes}, QStringLiteral("Signes.sta"));
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        EXPECT_TRUE(QFile::exists(DossierCartes + QStringLiteral("Signes.sta")));
        EXPECT_FALSE(QFile::exists(chemin));
        // A stop asked once the first of two chart files was read (the busy window shows the
        // second): no result file, no Chien12.Txt.
        {
            const QString secondes = EcrireCartes(QStringLiteral("Angles2.gam"));
            const auto attente = ServicesDialogues.MettreAJourAttente;
            ServicesDialogues.MettreAJourAttente = [attente, secondes](const QString& legende, const QString& libelle,
                                                                      double fraction) {
                if (legende == secondes) FlagAbandon = true;
                if (attente) attente(legende, libelle, fraction);
            };
            Veilleur veilleur(Reponses(Ressources::Texte(4163), &offerts));
            RepartirDuMenu(fenetre, {cartes, secondes}, QStringLiteral("Arret.sta"));
            ServicesDialogues.MettreAJourAttente = attente;
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        EXPECT_FALSE(QFile::exists(DossierCartes + QStringLiteral("Arret.sta")));
        EXPECT_FALSE(QFile::exists(chemin));
        // The kind is offered only under start codes 179 and 191.
        CodeDemarrage = OPNEW::CodeDemarrageSession = 0;
        offerts.clear();
        {
            Veilleur veilleur(Reponses(Ressources::Texte(4163), &offerts));
            RepartirDuMenu(fenetre, {cartes}, QStringLiteral("Sans191.sta"));
        }
        CodeDemarrage = OPNEW::CodeDemarrageSession = 191;
        EXPECT_FALSE(offerts.isEmpty());
        for (const QString& o : offerts) EXPECT_FALSE(o.startsWith(Ressources::Texte(4163))) << qPrintable(o);
        EXPECT_FALSE(QFile::exists(chemin));
    });
}

}  // namespace essai_statistiques_angles
