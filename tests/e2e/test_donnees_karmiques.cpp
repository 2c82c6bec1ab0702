// The karmic data of a natal chart on the user's road: the day chart (15 March 1965, 13:30 UT,
// Paris) shown, then "Karmic data" from the menu bar: one table window in three sections, the
// planets near the axis of the lunar nodes, the karmic data lines, and the dates at which the
// progressed Moon meets the natal planets.
//
// Reference values: tests/e2e/references_karmique.mjs (astronomy-engine 2.1.19 and the mean node of
// Meeus, eq. 47.7). The mean node stands at 78.0838 degrees; the planets' distances from the node
// axis: Sun 83.33 (no band: 80°20' to 84 is none), Moon 71.06 (band 16, north node), Mercury 66.75
// (none), Venus 89.66 (band 18, south node), Mars 88.28 (18, north), Jupiter 25.74 (none), Saturn
// 81.59 (none), Uranus 84.20 (18, north), Neptune 28.23 (none), Pluto 86.69 (18, north). The
// progressed Moon meets natal Neptune on day -568.9169 (6 June 1998), natal Saturn on day
// 2741.7257 (5 July 2007) and the natal Sun on day 3177.3986 (14 September 2008).

#include "RechercheEssai.h"

#include <QRegularExpression>
#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "options/Options.h"
#include "speciaux/DonneesKarmiques.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "shell/Clavier.h"
#include "windows/FrmShowPopUp.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <QDateTime>

#include <cmath>

namespace essai_donnees_karmiques {

namespace {

class DonneesKarmiques : public TableauxListes {};

QString JourAffiche(double jour)
{
    const QDateTime ut =
        QDateTime(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC).addMSecs(qint64(std::llround(jour * 86400000.0)));
    static const char* const kMois[12] = {"Jan", "Fév", "Mar", "Avr", "Mai", "Jun",
                                          "Jul", "Aou", "Sep", "Oct", "Nov", "Déc"};
    return QStringLiteral("%1.%2.%3")
        .arg(ut.date().day(), 2, 10, QChar(u'0'))
        .arg(QString::fromUtf8(kMois[ut.date().month() - 1]))
        .arg(ut.date().year());
}

TEST_F(DonneesKarmiques, TheThreeSectionsOfTheKarmicDataOfANatalChart)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        const auto longitudes = LongitudePoint;
        const auto dates = JourJulienSlot;
        const auto entiers = OptInt;
        const auto entiers2 = OptInt2;
        const auto chaines = OptStr;
        m_repondeur->stop();
        Veilleur veilleur;
        QAction* action = ActionCommande(fenetre.menuBar(), 434);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur, 3000));
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const QString vue = Vider(*g, 5);

        // The three titles, in this order.
        const int titre1 = Ligne(*g, QStringLiteral("Aspects Noeuds Lunaires"));
        const int titre2 = Ligne(*g, QStringLiteral("Phase Psycho-Sociale"));
        ASSERT_GE(titre1, 0) << qPrintable(vue);
        ASSERT_GT(titre2, titre1) << qPrintable(vue);
        int titre3 = -1;
        for (int l = titre2 + 1; l < int(g->lignes.size()) && titre3 < 0; ++l)
            if (g->texte(size_t(l), 0).startsWith(QStringLiteral("Recherches dates Secondaires")) ||
                g->texte(size_t(l), 0).contains(QStringLiteral("Secondaire")))
                titre3 = l;
        ASSERT_GT(titre3, titre2) << qPrintable(vue);

        // Section 1: the planets in a band, each with its nearer node and its distance.
        struct Proche {
            QString noeud, planete;
            double distance;
        };
        // The table names the points by their abbreviations: "NLm" the mean north node, "NS" the
        // south node.
        const std::vector<Proche> attendus = {{QStringLiteral("NLm"), QStringLiteral("Lun"), 71.0550},
                                              {QStringLiteral("NS"), QStringLiteral("Vén"), 89.6616},
                                              {QStringLiteral("NLm"), QStringLiteral("Mar"), 88.2812},
                                              {QStringLiteral("NLm"), QStringLiteral("Ura"), 84.2002},
                                              {QStringLiteral("NLm"), QStringLiteral("Plu"), 86.6910}};
        std::vector<QStringList> lignes1;
        for (int l = titre1 + 2; l < titre2; ++l) {
            QStringList c;
            for (size_t k = 0; k < 3; ++k) c << g->texte(size_t(l), k);
            if (!c.join(QString()).trimmed().isEmpty()) lignes1.push_back(c);
        }
        // A heading row, then one row a planet.
        ASSERT_EQ(lignes1.size(), attendus.size() + 1) << qPrintable(vue);
        for (size_t i = 0; i < attendus.size(); ++i) {
            SCOPED_TRACE(attendus[i].planete.toStdString());
            const QStringList& c = lignes1[i + 1];
            EXPECT_EQ(c[0], attendus[i].noeud) << qPrintable(c.join(u'|'));
            EXPECT_EQ(c[2], attendus[i].planete) << qPrintable(c.join(u'|'));
            // The orb column shows degrees and minutes, to the minute of the reference.
            const QStringList dm = c[1].split(u'°');
            ASSERT_EQ(dm.size(), 2) << qPrintable(c[1]);
            EXPECT_NEAR(dm[0].toInt() + dm[1].toInt() / 60.0, attendus[i].distance, 1.5 / 60) << qPrintable(c[1]);
        }

        // Section 2: the karmic lines of the natal chart (the natal phase of 154 degrees).
        EXPECT_EQ(Ligne(*g, QStringLiteral("Phase Natale ="), titre2), titre2 + 3) << qPrintable(vue);
        const int phase = Ligne(*g, QStringLiteral("Phase Natale ="), titre2);
        ASSERT_GT(phase, 0);
        EXPECT_EQ(g->texte(size_t(phase), 1), QStringLiteral("154°"));
        EXPECT_GT(Ligne(*g, QStringLiteral("Psycho-Social ="), titre2), phase);
        EXPECT_LT(Ligne(*g, QStringLiteral("Psycho-Social ="), titre2), titre3);

        // Section 3: the progressed Moon meets the natal planets at the reference days.
        struct Rencontre {
            QString planete;
            double jour;
        } rencontres[] = {{QStringLiteral("Neptune"), -568.9169},
                          {QStringLiteral("Saturne"), 2741.7257},
                          {QStringLiteral("Soleil"), 3177.3986}};
        for (const Rencontre& r : rencontres) {
            SCOPED_TRACE(r.planete.toStdString());
            bool trouvee = false;
            for (int l = titre3 + 1; l < int(g->lignes.size()) && !trouvee; ++l) {
                // The moving point, the point reached after it, and the date of the meeting.
                QStringList c;
                for (size_t k = 0; k < 8; ++k) c << g->texte(size_t(l), k);
                const qsizetype lune = c.indexOf(QStringLiteral("Lune"));
                trouvee =
                    lune >= 0 && c.indexOf(r.planete, lune + 1) > lune &&
                    !c.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(JourAffiche(r.jour))))
                         .isEmpty();
            }
            EXPECT_TRUE(trouvee) << qPrintable(JourAffiche(r.jour)) << "\n" << qPrintable(vue);
        }

        // The options, the natal chart and the dates of the charts (the second one included) are
        // as they were.
        EXPECT_EQ(OptInt, entiers);
        EXPECT_EQ(OptInt2, entiers2);
        EXPECT_EQ(OptStr, chaines);
        EXPECT_EQ(LongitudePoint[0], longitudes[0]);
        EXPECT_EQ(JourJulienSlot, dates);
    });
}

// The user stops the search of the progressions at once: the table shows the first two sections
// and the title of the third without dates; nothing is changed.
TEST_F(DonneesKarmiques, AStoppedSearchLeavesTheThirdSectionWithItsTitleOnly)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        const auto chaines = OptStr;
        const auto dates = JourJulienSlot;
        m_repondeur->stop();
        Veilleur veilleur;
        QAction* action = ActionCommande(fenetre.menuBar(), 434);
        ASSERT_NE(action, nullptr);
        QTimer::singleShot(0, [] { FlagAbandon = true; });
        ASSERT_TRUE(OuvreTableau([&] { action->trigger(); }, veilleur, 3000));
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const QString vue = Vider(*g, 5);
        EXPECT_GT(Ligne(*g, QStringLiteral("Phase Natale =")), 0) << qPrintable(vue);
        int titre3 = -1;
        for (int l = 0; l < int(g->lignes.size()) && titre3 < 0; ++l)
            if (g->texte(size_t(l), 0).contains(QStringLiteral("Secondaire"))) titre3 = l;
        ASSERT_GT(titre3, 0) << qPrintable(vue);
        for (size_t l = size_t(titre3) + 1; l < g->lignes.size(); ++l)
            EXPECT_NE(g->texte(l, 2), QStringLiteral("Lune")) << qPrintable(vue);
        EXPECT_FALSE(FlagAbandon);
        EXPECT_EQ(OptStr, chaines);
        EXPECT_EQ(JourJulienSlot, dates);
    });
}

// Under start code 829 the key of the karmic data shows the same sections as text in the pop-up
// text window: the titles, the planets near the nodes by name, the natal phase; nothing is changed.
TEST_F(DonneesKarmiques, UnderItsStartCodeTheKarmicDataAreTextInThePopUpWindow)
{
    Demarrer(kJour, [this](FrmPelwick&) {
        const auto entiers = OptInt;
        const auto chaines = OptStr;
        const auto dates = JourJulienSlot;
        m_repondeur->stop();
        const int16_t code = CodeDemarrage;
        // The user's text colour: a dark green.
        const Restaurer<int32_t> couleurTexte(OptCouleur[245]);
        OptCouleur[245] = 0x006400;
        CodeDemarrage = 829;
        AS::ExecuterCommandeClavier(434, false);
        CodeDemarrage = code;
        FrmShowPopUp* f = FrmShowPopUp::Courante();
        ASSERT_NE(f, nullptr);
        const QString texte = f->rtfTexte->toPlainText();
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Données karmiques (méthode Pellador)"))
            << qPrintable(f->windowTitle());
        const qsizetype t1 = texte.indexOf(QStringLiteral("Aspects Noeuds Lunaires"));
        const qsizetype t2 = texte.indexOf(QStringLiteral("Phase Psycho-Sociale"));
        const qsizetype t3 = texte.indexOf(QStringLiteral("Recherches dates Secondaires"));
        EXPECT_GE(t1, 0) << qPrintable(texte);
        EXPECT_GT(t2, t1) << qPrintable(texte);
        EXPECT_GT(t3, t2) << qPrintable(texte);
        EXPECT_TRUE(texte.contains(QStringLiteral("Phase Natale =\t154°"))) << qPrintable(texte);
        // A page of the yellow lightened twenty times towards white (blue 255 - 255 / 20), and the
        // second tab stop at 1400 twips.
        EXPECT_EQ(f->rtfTexte->palette().color(QPalette::Base), QColor(255, 255, 242));
        const QList<QTextOption::Tab> taquets = f->rtfTexte->document()->firstBlock().blockFormat().tabPositions();
        ASSERT_EQ(taquets.size(), 6);
        EXPECT_NEAR(taquets[1].position, f->TwipsEnPixels(1400), 0.01);
        // The whole text at 10 points in the text colour of the options, the section titles in
        // their own colour and bold.
        const auto format = [&](const QString& morceau) {
            QTextCursor c(f->rtfTexte->document());
            c.setPosition(int(texte.indexOf(morceau)) + 1);
            return c.charFormat();
        };
        const auto couleur = [](int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
        for (const char* morceau : {"Phase Natale =", "Aspects Noeuds Lunaires", "Phase Psycho-Sociale"}) {
            const QTextCharFormat c = format(QString::fromUtf8(morceau));
            EXPECT_EQ(c.fontPointSize(), 10.0) << morceau;
        }
        EXPECT_EQ(format(QStringLiteral("Phase Natale =")).foreground().color(), couleur(OptCouleur[245]));
        EXPECT_EQ(format(QStringLiteral("Phase Natale =")).fontWeight(), QFont::Normal);
        EXPECT_EQ(format(QStringLiteral("Phase Psycho-Sociale")).foreground().color(), couleur(OptCouleur[246]));
        EXPECT_EQ(format(QStringLiteral("Phase Psycho-Sociale")).fontWeight(), QFont::Bold);
        EXPECT_EQ(OptInt, entiers);
        EXPECT_EQ(OptStr, chaines);
        EXPECT_EQ(JourJulienSlot, dates);
    });
}

}  // namespace

}  // namespace essai_donnees_karmiques
