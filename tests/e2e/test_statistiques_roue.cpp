// The wheel of counts of the graph kinds, on the user's road: the distribution command with the
// kind chosen in its dialog and the Sun in the condition editor, the chart file chosen; the chart
// window then holds the wheel, its state file the counts, and the window drawn again (as printing
// and the redisplay draw it) shows the same wheel from that file.
//
// Independent values: 120 charts, 10 a month, each on the 5th at noon UT of a year 1950-1969, when
// the Sun stands 11 to 17 degrees into the sign of the calendar (sign (month + 8) mod 12 from
// Aries), so that the zodiac's counts lie only in the degrees 10 to 16 of each sign, 10 a sign, and
// the decans' in the second decan of each sign, 10 each. The wheel's geometry follows from the
// counts alone: one count at 1.5 x 200 / (largest count) from the centre, the circle of the mean
// count at 120 / (classes) of that, or 200 when under 30.

#include "ProgrammeEssai.h"
#include "CartesStatistiquesEssai.h"
#include "charts/DialoguesFichiers.h"
#include "charts/EcritureCartes.h"
#include "core/EtatCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/RoueStatistique.h"
#include "statistics/SelectionCartes.h"
#include "statistics/forms/FrmGenStt.h"
#include "statistics/forms/FrmStatRepartition.h"
#include "texts/CommandesScript.h"
#include "texts/EtatScript.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace essai_statistiques_roue {

namespace {

QString EcrireFichier(const QString& nom)
{
    std::array<int, 12> parMois;
    parMois.fill(10);
    const QString chemin = DossierCartes + nom;
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly)) f.write(FichierCartesStatistiques(parMois, QStringLiteral("Roue"), false));
    return chemin;
}

int SigneDuMois(int mois) { return (mois + 8) % 12; }

// The lines of a state file, without their line ends.
QStringList LignesEtat()
{
    QFile f(SC::CheminEtatStatistique(GENSTT::FenetreEtatStatistique()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = Cp1252::Decoder(f.readAll()).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

struct Releve {
    int cercles = 0;
    double rayonCercle = 0;
    int lignesClasses = 0;       // the dark grey class lines
    int segmentsComptes = 0;     // the closed line of the counts
    double plusLoin = 0;         // the farthest end of the closed line from the centre
    QStringList textes;
};

// What the wheel drew on a recording surface, in the wheel's units (the vertical scale undone).
Releve Relever(const SurfaceEnregistreuse& s)
{
    Releve r;
    const int32_t couleur = GestionCouleurs::CouleurElement(180);
    const int32_t gris = GestionCouleurs::CouleurGrisFonce();
    const double v = RapportVertical[0] != 0 ? RapportVertical[0] : 1.0;
    for (const PrimitiveDessin& p : s.Primitives()) {
        if (p.genre == PrimitiveDessin::Genre::Ellipse && p.couleur == couleur) {
            ++r.cercles;
            r.rayonCercle = p.rayon;
        } else if (p.genre == PrimitiveDessin::Genre::Segment && p.couleur == gris) {
            ++r.lignesClasses;
        } else if (p.genre == PrimitiveDessin::Genre::Segment && p.couleur == couleur) {
            ++r.segmentsComptes;
            for (const QPointF& q : {p.debut, p.fin}) r.plusLoin = std::max(r.plusLoin, std::hypot(q.x(), q.y() / v));
        } else if (p.genre == PrimitiveDessin::Genre::Texte) {
            r.textes << p.texte.trimmed();
        }
    }
    return r;
}

// The chart window drawn again as printing and the redisplay draw it: the table dispatcher runs
// the window's statistics command on the output surface, here a recording one.
Releve RedessinerFenetre()
{
    SurfaceEnregistreuse enregistreuse(QSize(1000, 1000), 96);
    enregistreuse.Scale(-500, -500, 500, 500);
    const SurfacesSortie surfaces = Surfaces;
    const int16_t mode = ModeAffichage;
    Surfaces.fenetre.fill(&enregistreuse);
    ModeAffichage = 0;
    // The window's preparation would give the dispatch the window's own pictures back.
    const auto preparer = ServicesDispatch.PreparerFenetreCarte;
    const auto finaliser = ServicesDispatch.FinaliserFenetreCarte;
    ServicesDispatch.PreparerFenetreCarte = [](bool) {};
    ServicesDispatch.FinaliserFenetreCarte = [] {};
    CommandeCourante = CommandeFenetre;
    AS::AfficherTableau();
    ServicesDispatch.PreparerFenetreCarte = preparer;
    ServicesDispatch.FinaliserFenetreCarte = finaliser;
    Surfaces = surfaces;
    ModeAffichage = mode;
    return Relever(enregistreuse);
}

class RoueStatistique : public ProgrammeEssai {
protected:
    // The kind dialog: the kind of caption `legende`, OK; the condition editor: the Sun, OK.
    static std::map<QString, Veilleur::Reponse> Reponses(const QString& legende)
    {
        return {{QStringLiteral("FrmStatRepartition"), [legende](QWidget* w) {
                     auto* f = static_cast<FrmStatRepartition*>(w);
                     for (QRadioButton* b : f->CB)
                         if (b->text().startsWith(legende)) b->setChecked(true);
                     f->CmdOP[0]->click();
                 }},
                {QStringLiteral("FrmGenStt"), [](QWidget* w) {
                     auto* f = static_cast<FrmGenStt*>(w);
                     for (FrmGenStt::Cadre& k : f->Cadres)
                         if (k.modele.caractere == u'P') k.options[0]->click();
                     f->CmdOP[0]->click();
                 }}};
    }
    static void Repartir(const QString& cartes)
    {
        AS::InstallerPresentateur([cartes](const AS::DemandeDialogue&) { return QStringList{cartes}; });
        Commande(36);
        AS::InstallerPresentateur(nullptr);
    }
    // Under xvfb-run with VELMOR_CAPTURE_ROUE set: the chart window saved as a picture to look at.
    static void Capturer(const QString& nom)
    {
        const QString dossier = qEnvironmentVariable("VELMOR_CAPTURE_ROUE");
        if (dossier.isEmpty()) return;
        if (FrmCarte* f = GestionCarte::FenetreCourante())
            f->grab().save(dossier + u'/' + nom + QStringLiteral(".png"));
    }
};

}  // namespace

// Kind 5: the Sun's degree over the zodiac. The state file holds the run, the chart window the
// statistics command, and the wheel its 360 classes: a line every 30 degrees labelled by its
// degree, the closed line of the counts, whose farthest point is the largest count at 300.
TEST_F(RoueStatistique, TheZodiacGraphDrawsItsWheelFromItsStateFile)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Roue.gam"));
        QFile::remove(SC::CheminEtatStatistique(GENSTT::FenetreEtatStatistique()));
        Veilleur veilleur(Reponses(Ressources::Texte(3325)));
        Repartir(cartes);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        Capturer(QStringLiteral("roue-zodiaque"));

        const QStringList l = LignesEtat();
        ASSERT_EQ(l.size(), 8 + 360);
        EXPECT_EQ(l[0], QStringLiteral("Roue.gam").leftJustified(70));
        EXPECT_EQ(l[1], QStringLiteral(" 36 "));
        EXPECT_EQ(l[2], QStringLiteral(" 5 "));
        EXPECT_EQ(l[3], QStringLiteral(" 360 "));
        EXPECT_EQ(l[4], QStringLiteral(" 0 "));
        EXPECT_EQ(l[5], QStringLiteral("-1 "));
        EXPECT_EQ(l[6], QStringLiteral(" 0 "));
        EXPECT_EQ(l[7], QStringLiteral(" 0 "));
        std::vector<double> comptes;
        for (int d = 0; d < 360; ++d) comptes.push_back(l[8 + d].trimmed().toDouble());
        for (int s = 0; s < 12; ++s) {
            double signe = 0;
            for (int d = 0; d < 30; ++d) {
                signe += comptes[size_t(30 * s + d)];
                if (d < 10 || d > 16) { EXPECT_EQ(comptes[size_t(30 * s + d)], 0) << "sign " << s << " degree " << d; }
            }
            EXPECT_EQ(signe, 10) << "sign " << s;
        }
        EXPECT_EQ(CommandeFenetre, 36);
        EXPECT_EQ(CommandesNiveaux[0], 36);

        // The window drawn again reads the file: the geometry of its counts.
        const double sommet = *std::max_element(comptes.begin(), comptes.end());
        const double moyen = 120.0 / 360 * (300 / sommet);
        SC2::VariablesScript.assign(1, 0.0f);
        const Releve r = RedessinerFenetre();
        EXPECT_EQ(r.cercles, 1);
        EXPECT_NEAR(r.rayonCercle, moyen < 30 ? 200 : moyen, 1e-3);
        EXPECT_EQ(r.lignesClasses, 12);
        EXPECT_EQ(r.segmentsComptes, 360);
        EXPECT_NEAR(r.plusLoin, 300, 1e-2);
        for (int d = 0; d < 360; d += 30) EXPECT_TRUE(r.textes.contains(QString::number(d))) << d;
        EXPECT_FALSE(r.textes.contains(QStringLiteral("15")));
    });
}

// Kind 7: the Sun by decan. The state file holds the Sun's row of 36 decans, 10 in the second decan
// of each sign, and the table's two values of that row: mean 120 / 36, summed squares
// 12 (10 - 10/3)^2 + 24 (10/3)^2 = 800, 800 / 120 = 6.667 and the table's deviation, the squares over
// the row's total, sqrt(800 / 120) = 2.582. The wheel has a line and a label for every decan.
TEST_F(RoueStatistique, TheDecanGraphKeepsTheSunsRowAndItsTwoValues)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Decans.gam"));
        Veilleur veilleur(Reponses(Ressources::Texte(3324)));
        Repartir(cartes);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        Capturer(QStringLiteral("roue-decans"));
        const QStringList l = LignesEtat();
        ASSERT_EQ(l.size(), 8 + 36);
        EXPECT_EQ(l[2], QStringLiteral(" 7 "));
        EXPECT_EQ(l[3], QStringLiteral(" 36 "));
        EXPECT_EQ(l[4], QStringLiteral(" 0 "));
        EXPECT_NEAR(l[6].trimmed().toDouble(), 800.0 / 120, 1e-4);
        EXPECT_NEAR(l[7].trimmed().toDouble(), std::sqrt(800.0 / 120), 1e-4);
        std::array<int, 36> attendu{};
        for (int mois = 1; mois <= 12; ++mois) attendu[size_t(3 * SigneDuMois(mois) + 1)] = 10;
        for (int c = 0; c < 36; ++c) EXPECT_EQ(l[8 + c].trimmed().toInt(), attendu[size_t(c)]) << c;

        const Releve r = RedessinerFenetre();
        EXPECT_EQ(r.lignesClasses, 36);
        EXPECT_EQ(r.segmentsComptes, 36);
        EXPECT_NEAR(r.plusLoin, 300, 1e-2);
        int16_t commutateur = 0;
        const QString belier = GestionOptions::NomSigneCouleur(commutateur, 1, 2).Texte.trimmed();
        EXPECT_TRUE(r.textes.contains(belier + u'2')) << qPrintable(r.textes.join(u'|'));
        EXPECT_TRUE(r.textes.contains(belier + u'3')) << qPrintable(r.textes.join(u'|'));
    });
}

// A window whose state file is gone draws nothing again, and says nothing.
TEST_F(RoueStatistique, AWindowWithoutItsStateFileDrawsNothing)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Roue.gam"));
        Veilleur veilleur(Reponses(Ressources::Texte(3325)));
        Repartir(cartes);
        ASSERT_EQ(CommandeFenetre, 36);
        ASSERT_TRUE(QFile::remove(SC::CheminEtatStatistique(GENSTT::FenetreEtatStatistique())));
        const Releve r = RedessinerFenetre();
        EXPECT_EQ(r.cercles + r.lignesClasses + r.segmentsComptes, 0);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

// Kind 29, the Alchocoden: the script written, every chart examined and computed, none selected (the
// script holds no condition); the previous Stat.gam goes to the backup folder.
TEST_F(RoueStatistique, TheAlchocodenSelectionRunsItsScriptOverEveryChart)
{
    Executer([&](FrmPelwick&) {
        const QString cartes = EcrireFichier(QStringLiteral("Alcho.gam"));
        {
            QFile f(DossierCartes + QStringLiteral("Stat.gam"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Avant,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,\r\n");
        }
        Veilleur veilleur;
        GENSTT::ConditionStat.clear();
        const GENSTT::ResultatSelection r = GENSTT::SelectionnerFichiers({cartes}, 29);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(r.lancee);
        EXPECT_FALSE(r.arretee);
        EXPECT_EQ(r.examines, 120);
        EXPECT_EQ(r.selectionnes, 0);
        QFile script(DossierLocal + QStringLiteral("Select.Stt"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        EXPECT_EQ(script.readAll(), QByteArray("# CALCUL THEME\r\nN\r\n# ALCHOCODEN\r\n"));
        EXPECT_FALSE(QFile::exists(DossierCartes + QStringLiteral("Stat.gam")));
        QFile sauvegarde(S0A::CheminSauvegarde(QStringLiteral("Stat.gam")));
        ASSERT_TRUE(sauvegarde.open(QIODevice::ReadOnly));
        EXPECT_TRUE(sauvegarde.readAll().startsWith("Avant,"));
    });
}

}  // namespace essai_statistiques_roue
