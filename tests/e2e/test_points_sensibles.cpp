// The list of sensitive points as a user asks for it in the real program, offscreen: the natal
// chart loaded from its chart line, "Liste des Points Sensibles..." chosen in the menu bar, the
// natal points ticked in the settings dialog, the list read in its table window. The natal Sun of
// 15 June 1990 12:30 UT is at 84.14937° (24°08'58" Gemini), apparent longitude of date from
// astronomy-engine 2.1.19 (SunPosition; tests/e2e/references_points_sensibles.mjs).
#include "TableauxEssai.h"
#include "RechercheEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "options/Options.h"
#include "predictive/forms/FrmOpt5.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <cmath>

namespace essai_points_sensibles {

namespace {

// The settings dialog with the Sun alone ticked among the natal points, "with orbs" as asked.
std::map<QString, Veilleur::Reponse> SoleilSeul(bool orbes)
{
    return {{QStringLiteral("frmOpt5"), [orbes](QWidget* w) {
                 auto* f = static_cast<frmOpt5*>(w);
                 for (QCheckBox* b : f->ChkPla)
                     if (b->isChecked() != (b->text() == QStringLiteral("Soleil"))) b->click();
                 if (f->ChkAvecOrbe && f->ChkAvecOrbe->isChecked() != orbes) f->ChkAvecOrbe->click();
                 f->CmdOP[0]->click();
             }}};
}

// With VELMOR_CAPTURES naming a folder, the main window with the list is saved there as a PNG
// picture (a developer's look).
void Capturer(QWidget* w, const char* nom)
{
    const QString dossier = qEnvironmentVariable("VELMOR_CAPTURES");
    if (!dossier.isEmpty() && w) w->grab().save(dossier + u'/' + QLatin1String(nom) + QStringLiteral(".png"));
}

using PointsSensibles = ProgrammeEssai;

// A position cell "24° 09'  Gémeaux" in degrees, with the signs in the order of the headings.
double Longitude(const QString& cellule, const QStringList& signes)
{
    static const QRegularExpression motif(QStringLiteral("^(\\d+)° (\\d+)'\\s+(\\S+)$"));
    const QRegularExpressionMatch m = motif.match(cellule.trimmed());
    if (!m.hasMatch()) return -1;
    const qsizetype s = signes.indexOf(m.captured(3));
    if (s < 0) return -1;
    return 30.0 * double(s) + m.captured(1).toDouble() + m.captured(2).toDouble() / 60.0;
}

double Ecart(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

// The angle of an aspect shown to the degree: the whole-circle divisions 360k/n (n up to 12, the
// septiles 51.43°, 102.86°, 154.29° among them) that round to it.
double AngleExact(int affiche)
{
    for (int n = 1; n <= 12; ++n)
        for (int k = 0; 2 * k <= n; ++k)
            if (std::lround(360.0 * k / n) == affiche) return 360.0 * k / n;
    return affiche;
}

// astronomy-engine 2.1.19 (references_points_sensibles.mjs).
constexpr double kSoleil = 84.14937, kAscendant = 182.46327, kMilieuDuCiel = 93.10350;
// Half a minute of rounding and half a minute for the ephemeris and the reference.
constexpr double kMinute = 1.0 / 60.0;

struct Liste {
    QStringList titres;
    QStringList signes;                 // the headings, in order
    std::vector<QStringList> lignes;    // the other rows, cells apart
    std::vector<int> signeLigne;        // the heading each row stands under
};

Liste LireListe()
{
    Liste l;
    FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
    if (!w) return l;
    const ModeleGrille& m = w->Modele();
    for (int k = 0; k < m.columnCount(); ++k) l.titres << m.headerData(k, Qt::Horizontal).toString();
    for (const QString& ligne : LignesTableau()) {
        const QStringList c = ligne.split(u'|');
        if (c.size() == 3 && c[0] == QStringLiteral("***") && c[2] == QStringLiteral("***")) {
            l.signes << c[1];
            continue;
        }
        l.lignes.push_back(c);
        l.signeLigne.push_back(int(l.signes.size()) - 1);
    }
    return l;
}

using PointsSensibles = ProgrammeEssai;

// Without orbs: the Sun at each aspect of the natal list and the twelve cusps, in increasing
// longitude under the heading of their sign; each aspect angle on both sides of the Sun (once for
// the conjunction and the opposition); the Ascendant and the Midheaven where the sky puts them.
TEST_F(PointsSensibles, TheListGivesTheSunAtEachAspectAndTheCuspsInOrderOfLongitude)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        Veilleur veilleur(SoleilSeul(false));
        QAction* action = ActionCommande(fenetre.menuBar(), 120);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        ASSERT_TRUE(OuvreTableau([action] { action->trigger(); }, veilleur));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        Capturer(&fenetre, "points_sensibles");
        // The heading says the list is without orbs.
        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        QString entete;
        for (QLabel* l : w->LibData)
            if (l) entete += l->text() + u'\n';
        EXPECT_TRUE(entete.contains(QStringLiteral("Points Sensibles"))) << qPrintable(entete);
        EXPECT_FALSE(entete.contains(QStringLiteral("avec orbes"))) << qPrintable(entete);
        const Liste l = LireListe();
        ASSERT_EQ(l.titres.size(), 3);
        EXPECT_EQ(l.titres[0], QStringLiteral("Planètes"));
        EXPECT_EQ(l.titres[2], QStringLiteral("Positions"));
        EXPECT_EQ(l.signes.join(u','), QStringLiteral("Bélier,Taureau,Gémeaux,Cancer,Lion,Vierge,Balance,Scorpion,"
                                                      "Sagittaire,Capricorne,Verseau,Poissons"));
        std::map<int, int> passages;   // aspect angle -> rows
        QStringList cuspes;
        double precedente = -1;
        for (size_t i = 0; i < l.lignes.size(); ++i) {
            const QStringList& c = l.lignes[i];
            ASSERT_EQ(c.size(), 3) << qPrintable(c.join(u'|'));
            const double lon = Longitude(c[2], l.signes);
            ASSERT_GE(lon, 0) << qPrintable(c.join(u'|'));
            // Under the heading of its own sign, never before the row above it.
            EXPECT_EQ(int(lon / 30), l.signeLigne[i]) << qPrintable(c.join(u'|'));
            EXPECT_GE(lon, precedente) << qPrintable(c.join(u'|'));
            precedente = lon;
            if (c[0] == QStringLiteral("Soleil")) {
                ASSERT_TRUE(c[1].endsWith(u'°')) << qPrintable(c.join(u'|'));
                const int angle = c[1].chopped(1).toInt();
                ++passages[angle];
                const double exact = AngleExact(angle);
                const double e = std::min(Ecart(lon, kSoleil + exact), Ecart(lon, kSoleil - exact));
                EXPECT_LE(e, kMinute) << qPrintable(c.join(u'|'));
                continue;
            }
            cuspes << c[0];
            EXPECT_TRUE(c[1].isEmpty()) << qPrintable(c.join(u'|'));
            if (c[0] == QStringLiteral("I")) { EXPECT_LE(Ecart(lon, kAscendant), kMinute) << qPrintable(c[2]); }
            if (c[0] == QStringLiteral("X")) { EXPECT_LE(Ecart(lon, kMilieuDuCiel), kMinute) << qPrintable(c[2]); }
        }
        EXPECT_EQ(cuspes.size(), 12) << qPrintable(cuspes.join(u','));
        for (const char* m : {"I", "IV", "VII", "X"}) EXPECT_TRUE(cuspes.contains(QString::fromLatin1(m))) << m;
        ASSERT_EQ(passages[0], 1);
        EXPECT_EQ(passages[180], 1);
        EXPECT_GE(passages.size(), 5U);
        for (const auto& [angle, n] : passages)
            if (angle != 0 && angle != 180) { EXPECT_EQ(n, 2) << angle; }
    });
}

// With orbs: each aspect of the Sun has the two ends of its orb, the applying end ("+") below
// the exact place and the separating end ("~") as far above it.
TEST_F(PointsSensibles, WithOrbsEachAspectHasTheTwoEndsOfItsOrb)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        Veilleur veilleur(SoleilSeul(true));
        QAction* action = ActionCommande(fenetre.menuBar(), 120);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(OuvreTableau([action] { action->trigger(); }, veilleur));
        FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(w, nullptr);
        QString entete;
        for (QLabel* l : w->LibData)
            if (l) entete += l->text() + u'\n';
        EXPECT_TRUE(entete.contains(QStringLiteral("(avec orbes)"))) << qPrintable(entete);
        const Liste l = LireListe();
        // The conjunction's two ends: around the Sun, the applying one first.
        std::vector<std::pair<QString, double>> conjonction;
        int applications = 0, separations = 0;
        for (const QStringList& c : l.lignes) {
            if (c.value(0) != QStringLiteral("Soleil")) continue;
            if (c[1].endsWith(u'+')) ++applications;
            else if (c[1].endsWith(u'~')) ++separations;
            else ADD_FAILURE() << "no end of orb: " << qPrintable(c.join(u'|'));
            if (c[1].startsWith(QStringLiteral("000°"))) conjonction.push_back({c[1], Longitude(c[2], l.signes)});
        }
        EXPECT_GT(applications, 8);
        EXPECT_EQ(applications, separations);
        ASSERT_EQ(conjonction.size(), 2U);
        EXPECT_EQ(conjonction[0].first, QStringLiteral("000°+"));
        EXPECT_EQ(conjonction[1].first, QStringLiteral("000°~"));
        const double orbe = (conjonction[1].second - conjonction[0].second) / 2;
        EXPECT_GT(orbe, 1.0);
        EXPECT_LE(Ecart((conjonction[0].second + conjonction[1].second) / 2, kSoleil), kMinute);
    });
}

}  // namespace

}  // namespace essai_points_sensibles
