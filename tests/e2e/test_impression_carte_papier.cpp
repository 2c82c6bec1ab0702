// What the printing gives the chart pages, with the program started as main() starts it (its own
// installers, no hook set by the test): the printer's fonts, checked before a page is printed
// against the desktop's font list (read with fc-list of fontconfig, not through Qt); the printer's
// text written without a background box; the rows of the point list printed below a chart,
// counted against the rows of the table of positions the user opens in a table window.
#include "ProgrammeEssai.h"
#include "core/Commandes.h"
#include "core/GestionFontes.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "platform/SurfaceImprimante.h"
#include "shell/Attente.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

namespace essai_impression_carte_papier {

namespace {

// 15 March 1965, 14:30 in Paris (UT+1), a day chart.
const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

// The font families fontconfig lists (each line may name several, comma-separated).
QStringList FamillesFontconfig()
{
    const QString fcList = QStandardPaths::findExecutable(QStringLiteral("fc-list"), {QStringLiteral("/usr/bin")});
    if (fcList.isEmpty()) return {};
    QProcess p;
    p.start(fcList, {QStringLiteral(":"), QStringLiteral("family")});
    p.waitForFinished(30000);
    QStringList familles;
    for (const QString& ligne : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        for (const QString& f : ligne.split(u','))
            familles << f.trimmed();
    return familles;
}

class ImpressionCartePapier : public ProgrammeEssai {
protected:
    void Demarrer(const std::function<void()>& pendant)
    {
        Executer(
            [&](FrmPelwick&) {
                // Every modal window (the chart parameters, a table's options) is accepted as it stands.
                QTimer repondeur;
                QObject::connect(&repondeur, &QTimer::timeout, [] {
                    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (d && d->isVisible()) d->accept();
                });
                repondeur.start(20);
                Commande(78);
                ASSERT_EQ(CommandeFenetre, 78);
                pendant();
            },
            [&] { ThemeDuDemarrage(kJour); });
    }
};

// The rows of the table of positions that list points: from its first row down to the first
// empty row (the cusps come after it).
int LignesPointsTableauPositions(const FrmDonne& f)
{
    const auto& m = f.Modele();
    int lignes = 0;
    for (int l = 0; l < m.rowCount(); ++l) {
        const QString nom = m.index(l, 0).data().toString().trimmed();
        if (nom.isEmpty() && lignes > 0) break;
        if (!nom.isEmpty()) ++lignes;
    }
    return lignes;
}

}  // namespace

TEST_F(ImpressionCartePapier, ThePrinterKeepsTheFontsTheDesktopOffersAndWritesItsTextWithoutBackground)
{
    const QStringList desktop = FamillesFontconfig();
    if (desktop.isEmpty()) GTEST_SKIP() << "fc-list (fontconfig) is not installed";
    Demarrer([&] {
        const QString pdf = m_maison.filePath(QStringLiteral("polices.pdf"));
        QPdfWriter ecrivain(pdf);
        SurfaceImprimante papier(&ecrivain);
        ASSERT_TRUE(papier.Actif());
        SurfaceDessin* avant = Surfaces.imprimante;
        Surfaces.imprimante = &papier;
        papier.SetFontTransparent(false);
        PoliceSymboles = PoliceArialPresente = PoliceMSSansSerif = PoliceTimes = true;
        AS::VerifierPolicesImprimante();
        // The program's own symbol font is registered at start-up: the printer has it.
        EXPECT_TRUE(PoliceSymboles) << qPrintable(NomFonteSymboles);
        // The desktop's fonts decide the others (a font fontconfig does not list is cleared).
        EXPECT_EQ(PoliceArialPresente, desktop.contains(QStringLiteral("Arial")));
        EXPECT_EQ(PoliceMSSansSerif, desktop.contains(QStringLiteral("MS Sans Serif")));
        EXPECT_EQ(PoliceTimes, desktop.contains(QStringLiteral("Times New Roman")));
        EXPECT_TRUE(papier.FontTransparent());
        // A flag cleared once stays cleared: the check only narrows.
        PoliceSymboles = false;
        AS::VerifierPolicesImprimante();
        EXPECT_FALSE(PoliceSymboles);
        papier.FinDocument();
        Surfaces.imprimante = avant;
    });
}

// The point list printed below a chart: 13 rows for any table but the table of positions (56);
// for that table, its point rows plus its heading row when that passes 12. The table the user
// opens (command 56) gives the point rows.
TEST_F(ImpressionCartePapier, ThePointListBelowAChartHasTheRowsOfTheTableOfPositions)
{
    Demarrer([&] {
        ASSERT_TRUE(ServicesDesTitres.NombreLignesListe);
        struct Cas {
            int16_t tableau;
            int points;      // the first points of the natal selection shown (the others hidden)
        };
        const Cas cas[] = {{56, 5}, {56, 12}, {56, 16}, {56, 30}, {378, 30}, {56, 47}};
        const QString selection = OptStr[10];
        for (const Cas& c : cas) {
            SCOPED_TRACE(QStringLiteral("table %1, %2 points").arg(c.tableau).arg(c.points).toStdString());
            QString s = OptStr[10].leftJustified(47, u'0');
            for (int p = 0; p < 47; ++p) s[p] = p < c.points ? u'1' : u'0';
            OptStr[10] = s;
            Commande(78);
            Commande(56);
            FrmDonne* table = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(table, nullptr);
            const int lignesTableau = LignesPointsTableauPositions(*table);
            ASSERT_GT(lignesTableau, 0);
            Commande(78);
            OptInt[66] = c.tableau;
            const int attendu = c.tableau == 56 && lignesTableau + 1 > 12 ? lignesTableau + 1 : 13;
            EXPECT_EQ(ServicesDesTitres.NombreLignesListe(), attendu) << "table rows " << lignesTableau;
        }
        OptStr[10] = selection;
    });
}

}  // namespace essai_impression_carte_papier
