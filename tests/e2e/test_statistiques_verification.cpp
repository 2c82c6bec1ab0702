// The verification of a distribution (command "Statistiques - Vérifications...") on the user's
// road: the verification dialog, then the kind dialog ("Planètes en Signe"), the chart file and the
// result file, and the table read back.
//
// Independent values:
// - The relative frequency table steps the Sun one day at a time at 0:00 UT through 2001; the days
//   by sign come from tests/e2e/references_verification_statistiques.mjs (astronomy-engine 2.1.19):
//   31 30 32 31 32 30 31 30 29 30 29 30 from Aries, no step nearer than 15 minutes to an ingress.
// - The fixed slide moves charts set on the 5th of a month at noon UT by 30 days: the Sun, 11 to 15
//   degrees into the sign the calendar gives on the 5th, then stands 10 to 16 degrees into the next
//   sign (4 February: Aquarius; 4 April: Aries ...), far from any ingress.
// - The random slide over charts of 5 January and 5 July only can give a chart no other month: the
//   Sun stays in Capricorn or Cancer, whatever the draw, while a day taken for a month or a month
//   for a day (May) would put it in Taurus.
// - The slide of the hour gives chart i the hour of chart i - 3, the first three charts those of
//   the last three when the file is read a second time.

#include "CartesStatistiquesEssai.h"
#include "ProgrammeEssai.h"
#include "LecturePdf.h"
#include "core/forms/ZoneMdi.h"
#include "drawing/Titres.h"
#include "charts/DialoguesFichiers.h"
#include "charts/EtatCartes.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/ExecutionStatistiques.h"
#include "statistics/forms/FrmStatRepartition.h"
#include "statistics/forms/FrmStatVerif.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace essai_statistiques_verification {

namespace {

struct CarteEssai {
    int annee, mois, jour, heure, minute;
};

QByteArray FichierCartes(const std::vector<CarteEssai>& cartes)
{
    QByteArray contenu;
    int n = 0;
    for (const CarteEssai& c : cartes) {
        EnregLigneCarte e = EnregCarteParis(QStringLiteral("Verif%1").arg(n), QStringLiteral("P%1").arg(n),
                                            DateHeureLigne(c.annee, c.mois, c.jour, c.heure, c.minute));
        ++n;
        e.Sexe = QStringLiteral("F.");
        contenu += SA::RecomposerLigneCarte(e).toLatin1() + "\r\n";
    }
    return contenu;
}

QString EcrireFichier(const QString& nom, const std::vector<CarteEssai>& cartes)
{
    const QString chemin = DossierCartes + nom;
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly)) f.write(FichierCartes(cartes));
    return chemin;
}

int LigneSoleil(const TableauMemoire& t)
{
    const QString soleil = GestionOptions::NomPointCouleur(0, 0, 4).Texte.trimmed();
    for (size_t l = 0; l < t.lignes.size(); ++l)
        if (t.Texte(l, 0).trimmed() == soleil) return int(l);
    return -1;
}

// The Sun's counts by sign from Aries, as the table shows them.
std::array<QString, 12> ComptesSoleil(const TableauMemoire& t)
{
    std::array<QString, 12> r;
    const int l = LigneSoleil(t);
    if (l < 0) return r;
    for (int s = 0; s < 12; ++s) r[size_t(s)] = t.Texte(size_t(l), size_t(s + 1));
    return r;
}

std::array<QString, 12> Textes(const std::array<int, 12>& n)
{
    std::array<QString, 12> r;
    for (size_t i = 0; i < 12; ++i) r[i] = QString::number(n[i]);
    return r;
}

class VerificationStatistiques : public ProgrammeEssai {
protected:
    // The dialogs answered as a user answers them: the verification dialog by `verification`, the
    // kind dialog with "Planètes en Signe" and OK.
    static std::map<QString, Veilleur::Reponse> Reponses(Veilleur::Reponse verification, int* kinds = nullptr)
    {
        return {{QStringLiteral("FrmStatVerif"), std::move(verification)},
                {QStringLiteral("FrmStatRepartition"), [kinds](QWidget* w) {
                     if (kinds) ++*kinds;
                     auto* f = static_cast<FrmStatRepartition*>(w);
                     for (QRadioButton* b : f->CB)
                         if (b->text().startsWith(Ressources::Texte(2311))) b->setChecked(true);
                     f->CmdOP[0]->click();
                 }}};
    }
    static Veilleur::Reponse ChoisirMode(int bouton, bool parLaCase = false)
    {
        return [bouton, parLaCase](QWidget* w) {
            auto* f = static_cast<FrmStatVerif*>(w);
            f->ChxVerif[size_t(bouton)]->setChecked(true);
            if (parLaCase) f->close();
            else f->cmdOK->click();
        };
    }
    // Command 266 over a chart file (none in mode 1) into a result file of the chart folder.
    static void Verifier(const QString& cartes, const QString& resultat)
    {
        AS::InstallerPresentateur([cartes, resultat](const AS::DemandeDialogue& d) {
            return QStringList{d.enregistrer ? DossierCartes + resultat : cartes};
        });
        Commande(266);
        AS::InstallerPresentateur(nullptr);
    }
    void SetUp() override
    {
        ProgrammeEssai::SetUp();
        m_pas = Palette.TxtAvceTps;
        m_code = CodeDemarrage;
    }
    void TearDown() override
    {
        Palette.TxtAvceTps = m_pas;
        CodeDemarrage = m_code;
        ProgrammeEssai::TearDown();
    }

private:
    QString m_pas;
    int32_t m_code = 0;
};

}  // namespace

// The dialog: its modes, the palette's dates and step; Cancel, and OK with no mode, run nothing.
TEST_F(VerificationStatistiques, TheDialogOffersItsModesAndCancelRunsNothing)
{
    Executer([&](FrmPelwick&) {
        // The palette shows 1 January and 31 December 2001 on its first two lines, a step of 3 days.
        JourJulienSlot[0] = 365.5;
        JourJulienSlot[1] = 729.5;
        GestionRevaru::AfficherDonneesPalette(0, 0);
        GestionRevaru::AfficherDonneesPalette(1, 1);
        Palette.TxtAvceTps = QStringLiteral("3");
        for (int32_t code : {0, 179}) {
            SCOPED_TRACE(code);
            CodeDemarrage = code;
            QStringList legendes;
            QString dates, avance;
            bool quatrieme = false;
            int kinds = 0;
            Veilleur veilleur(Reponses(
                [&](QWidget* w) {
                    auto* f = static_cast<FrmStatVerif*>(w);
                    legendes.clear();
                    for (QRadioButton* b : f->ChxVerif) legendes << b->text();
                    quatrieme = f->ChxVerif[3]->isVisible();
                    dates = f->LibDat->text();
                    avance = f->Lib1->text();
                    EXPECT_EQ(f->windowTitle(), QStringLiteral("Statistiques : Répartitions / Vérifications"));
                    f->cmdCan->click();
                },
                &kinds));
            Verifier(DossierCartes + QStringLiteral("Absent.gam"), QStringLiteral("Absent.sta"));
            ASSERT_EQ(legendes.size(), 4);
            EXPECT_EQ(
                legendes[0],
                QStringLiteral("TABLE de FREQUENCE RELATIVE (Astronomique). De la date Natal à la date de Niveau 2"));
            EXPECT_EQ(legendes[1],
                      QStringLiteral("GLISSEMENT ALEATOIRE (jour, mois, année, heure, min., long., lati.)"));
            EXPECT_EQ(legendes[2],
                      QStringLiteral("GLISSEMENT FIXE de la date (voir zone 'Modifier Temps' des REVARU)"));
            EXPECT_EQ(legendes[3], QStringLiteral("Glissement fixe de l'heure sur 3 thèmes"));
            // The slide of the hour belongs to start code 179.
            EXPECT_EQ(quatrieme, code == 179);
            EXPECT_TRUE(dates.contains(QStringLiteral("2001"))) << qPrintable(dates);
            EXPECT_TRUE(dates.startsWith(QStringLiteral("du 1.1.2001 au 31.12.2001"))
                        || dates.startsWith(QStringLiteral("du 01.01.2001 au 31.12.2001")))
                << qPrintable(dates);
            EXPECT_TRUE(avance.startsWith(QStringLiteral("(3 "))) << qPrintable(avance);
            // Cancelled: no kind dialog, no window, nothing else.
            EXPECT_EQ(kinds, 0);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_EQ(GENSTT::ModeVerificationStat, 0);
        }
        // OK with no mode chosen is a Cancel too.
        CodeDemarrage = 0;
        int kinds = 0;
        Veilleur veilleur(Reponses([](QWidget* w) { static_cast<FrmStatVerif*>(w)->cmdOK->click(); }, &kinds));
        Verifier(DossierCartes + QStringLiteral("Absent.gam"), QStringLiteral("Absent.sta"));
        EXPECT_EQ(kinds, 0);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

// Mode 1: no chart file; the chart of slot 0 stepped a day at a time to the moment of slot 1.
TEST_F(VerificationStatistiques, TheRelativeFrequencyTableStepsTheSunThroughTheYear)
{
    Executer([&](FrmPelwick&) {
        JourJulienSlot[0] = 365.5;   // 2001 January 1, 0:00 UT
        JourJulienSlot[1] = 729.5;   // 2001 December 31, 0:00 UT
        DecalageUTSlot[0] = 0;
        LongitudeLieuSlot[0] = 2.35f;
        LatitudeLieuSlot[0] = 48.87f;
        Palette.TxtAvceTps = QStringLiteral("1");
        int kinds = 0;
        Veilleur veilleur(Reponses(ChoisirMode(0), &kinds));
        Verifier(QString(), QStringLiteral("Frequence.sta"));
        EXPECT_EQ(kinds, 1);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        EXPECT_EQ(ComptesSoleil(t), Textes({31, 30, 32, 31, 32, 30, 31, 30, 29, 30, 29, 30}));
        // Every step is a chart: each row totals the 365 days.
        for (size_t l = 1; l < t.lignes.size(); ++l) EXPECT_EQ(t.Texte(l, 15), QStringLiteral("365")) << l;
        // The title names the mode; slot 0 is back at its own moment.
        EXPECT_EQ(t.titre, QStringLiteral("Plan\u00E8tes en Signe, Table Fr\u00E9quence Relative"));
        EXPECT_DOUBLE_EQ(JourJulienSlot[0], 365.5);
        EXPECT_TRUE(QFile::exists(DossierCartes + QStringLiteral("Frequence.sta")));
    });
}

// Mode 3, chosen and the dialog closed by its close box: every chart moved by 30 days.
TEST_F(VerificationStatistiques, TheFixedSlideMovesEveryChartByThePalettesStep)
{
    Executer([&](FrmPelwick&) {
        // 20 charts of 5 January, none of 5 February, 10 of every other month (years 1950-1969).
        std::vector<CarteEssai> cartes;
        const std::array<int, 12> parMois{20, 0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
        for (int mois = 1; mois <= 12; ++mois)
            for (int k = 0; k < parMois[size_t(mois - 1)]; ++k)
                cartes.push_back({1950 + int(cartes.size() * 7) % 20, mois, 5, 12, int(cartes.size() * 13) % 60});
        const QString chemin = EcrireFichier(QStringLiteral("Glissement.gam"), cartes);
        Palette.TxtAvceTps = QStringLiteral("30");
        Veilleur veilleur(Reponses(ChoisirMode(2, true)));
        Verifier(chemin, QStringLiteral("Glissement.sta"));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        // The charts of month m, moved into the sign after the one of the 5th: (m + 9) mod 12.
        std::array<int, 12> attendu{};
        for (int mois = 1; mois <= 12; ++mois) attendu[size_t((mois + 9) % 12)] = parMois[size_t(mois - 1)];
        EXPECT_EQ(ComptesSoleil(t), Textes(attendu));
        EXPECT_EQ(t.titre, QStringLiteral("Plan\u00E8tes en Signe, Glissement fixe"));
        for (size_t l = 1; l < t.lignes.size(); ++l) EXPECT_EQ(t.Texte(l, 15), QStringLiteral("120")) << l;
    });
}

// Mode 2: each part drawn from the last ten charts read; every chart counted once.
TEST_F(VerificationStatistiques, TheRandomSlideDrawsFromTheChartsRead)
{
    Executer([&](FrmPelwick&) {
        std::vector<CarteEssai> cartes;
        for (int k = 0; k < 24; ++k) cartes.push_back({1960 + k % 7, k % 2 ? 7 : 1, 5, 12, 0});
        const QString chemin = EcrireFichier(QStringLiteral("Hasard.gam"), cartes);
        Veilleur veilleur(Reponses(ChoisirMode(1)));
        Verifier(chemin, QStringLiteral("Hasard.sta"));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const TableauMemoire& t = GestionGrille::Memoire();
        const std::array<QString, 12> soleil = ComptesSoleil(t);
        int total = 0;
        for (int s = 0; s < 12; ++s) {
            const int n = soleil[size_t(s)].toInt();
            total += n;
            // Capricorn (9) and Cancer (3) only.
            if (s != 9 && s != 3) {
                EXPECT_EQ(n, 0) << s;
            }
        }
        EXPECT_EQ(total, 24);
        for (size_t l = 1; l < t.lignes.size(); ++l) EXPECT_EQ(t.Texte(l, 15), QStringLiteral("24")) << l;
    });
}

// Mode 4: chart i gets the hour and minute of chart i - 3; the first three charts are run at the
// end, with the hours of the last three.
TEST_F(VerificationStatistiques, TheSlideOfTheHourTakesTheHourOfAnEarlierChart)
{
    Executer([&](FrmPelwick&) {
        std::vector<CarteEssai> cartes;
        for (int i = 1; i <= 8; ++i) cartes.push_back({1990, 6, i, i, 5 * i});
        const QString chemin = EcrireFichier(QStringLiteral("Heures.gam"), cartes);
        Palette.TxtAvceTps = QStringLiteral("3");
        CodeDemarrage = 179;
        GENSTT::ModeVerificationStat = 4;
        EXPECT_EQ(GENSTT::CartesDifferees(4), 3);
        std::vector<double> vus;
        const int32_t lues = GENSTT::ExecuterScriptFichier(chemin, QString(), false, [&vus](int32_t) {
            vus.push_back(JourJulienSlot[0]);
            return true;
        });
        GENSTT::ModeVerificationStat = 0;
        EXPECT_EQ(lues, 8);
        // Slot 0 ends with the last chart read (the third, read again) at its own moment.
        EXPECT_NEAR(JourJulienSlot[0], GestionDate::JourJ2000(0, 3.0f + (3 + 15 / 60.0f) / 24.0f, 6, 1990), 1e-5);
        // 1990 June d, h:m UT as a day number (Julian day - 2451545).
        const auto moment = [](int d, int h, int m) {
            return GestionDate::JourJ2000(0, float(d), 6, 1990) + (h + m / 60.0) / 24.0;
        };
        std::vector<double> attendu;
        for (int i = 1; i <= 3; ++i) attendu.push_back(moment(i, i, 5 * i));           // passed over at first
        for (int i = 4; i <= 8; ++i) attendu.push_back(moment(i, i - 3, 5 * (i - 3)));  // hour of chart i - 3
        for (int i = 1; i <= 3; ++i) attendu.push_back(moment(i, i + 5, 5 * (i + 5)));  // read again
        ASSERT_EQ(vus.size(), attendu.size());
        for (size_t k = 0; k < vus.size(); ++k) EXPECT_NEAR(vus[k], attendu[k], 1e-6) << k;
    });
}

// No chart in the file: the verification's own message, no table.
TEST_F(VerificationStatistiques, AnEmptyFileSaysNoChartWasAnalysed)
{
    Executer([&](FrmPelwick&) {
        const QString chemin = EcrireFichier(QStringLiteral("Vide.gam"), {});
        Veilleur veilleur(Reponses(ChoisirMode(2)));
        Messages::Enregistreur messages;
        Verifier(chemin, QStringLiteral("Vide.sta"));
        EXPECT_EQ(messages.textes, QStringList{QStringLiteral("Aucun thème analysé ! (minimum 10 thèmes)")});
        EXPECT_FALSE(QFile::exists(DossierCartes + QStringLiteral("Vide.sta")));
    });
}

// The kinds as the kind dialog names them under the fixed slide, with the houses' settings (Koch
// houses, Regiomontanus domitude): each caption is the kind's title, the house system or domitude
// in parentheses, then ", " and the mode ("Glissement fixe"); the table window carries the title
// of the kind run, and so does its printed page.
TEST_F(VerificationStatistiques, TheKindsAreNamedWithTheirHousesAndTheMode)
{
    const QString pdf = m_maison.filePath(QStringLiteral("titres.pdf"));
    Executer([&](FrmPelwick&) {
        const std::vector<CarteEssai> cartes{{1960, 4, 5, 12, 0}, {1961, 4, 5, 12, 0}};
        const QString chemin = EcrireFichier(QStringLiteral("Titres.gam"), cartes);
        OptInt[1] = 1;
        OptInt[4] = 1;
        Palette.TxtAvceTps = QStringLiteral("30");
        QStringList legendes;
        {
            Veilleur veilleur({{QStringLiteral("FrmStatVerif"), ChoisirMode(2)},
                               {QStringLiteral("FrmStatRepartition"), [&legendes](QWidget* w) {
                                    auto* f = static_cast<FrmStatRepartition*>(w);
                                    for (QRadioButton* b : f->CB) {
                                        legendes << b->text();
                                        if (b->text().startsWith(Ressources::Texte(2311))) b->setChecked(true);
                                    }
                                    f->CmdOP[0]->click();
                                }}});
            Verifier(chemin, QStringLiteral("Titres.sta"));
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        for (const char* attendu :
             {"Plan\u00E8tes en Signe, Glissement fixe",
              "Plan\u00E8tes (avec latitude) en Maison (Domitude R\u00E9giomontanus), Glissement fixe",
              "Plan\u00E8tes en Maison (Koch), Glissement fixe"})
            EXPECT_TRUE(legendes.contains(QString::fromUtf8(attendu))) << attendu << "\n"
                                                                       << qPrintable(legendes.join(u'\n'));
        const QString titre = QStringLiteral("Plan\u00E8tes en Signe, Glissement fixe");
        EXPECT_EQ(GestionGrille::Memoire().titre, titre);
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), titre);
        // Afterwards the chart titles name no mode.
        EXPECT_EQ(TI::GetLibelleCritereStatistique(0), Ressources::Texte(2311));
        // The table printed from the File menu to a PDF file carries the same title.
        if (essai::Pdftotext().isEmpty()) return;
        ASSERT_NE(ZoneMdiPrincipale, nullptr);
        for (QMdiSubWindow* w : ZoneMdiPrincipale->subWindowList())
            if (w->widget() == f) ZoneMdiPrincipale->setActiveSubWindow(w);
        {
            Veilleur impression(
                {{QStringLiteral("FrmImprimante"), [](QWidget* w) { static_cast<QDialog*>(w)->accept(); }},
                 {QStringLiteral("QPrintDialog"), [&pdf](QWidget* w) {
                      if (auto* nom = w->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
                      static_cast<QDialog*>(w)->accept();
                  }}});
            Commande(248);
            EXPECT_TRUE(impression.vus.isEmpty()) << qPrintable(impression.vus.join(u'\n'));
        }
    });
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QStringList pages = essai::PagesPdf(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].simplified().contains(QStringLiteral("Plan\u00E8tes en Signe, Glissement fixe")))
        << pages[0].toStdString();
}

}  // namespace essai_statistiques_verification
