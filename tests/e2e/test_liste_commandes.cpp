// The command list of the keyboard: under start code 828 the key "k" (command 434) writes the
// tables of the five classical astrology commands of the natal chart into the pop-up text window,
// each under its heading in the titles' colour and in bold, on a light yellow page; the options
// and the charts are as before afterwards. The program is started as main() starts it, with no
// hook set by the test.
#include "ProgrammeEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "drawing/EtatDessin.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/Clavier.h"
#include "windows/FrmShowPopUp.h"
#include "windows/ListeCommandes.h"

#include <QDateTime>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace essai_liste_commandes {

namespace {

// 15 March 1965, 14:30 in Paris (UT+1), a day chart.
const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class ListeCommandes : public ProgrammeEssai {};

// The bold runs of a document in the given colour, in order.
QStringList TitresColores(const QTextDocument& d, const QColor& couleur)
{
    QStringList r;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().fontWeight() == QFont::Bold && f.charFormat().foreground().color() == couleur &&
                !f.text().trimmed().isEmpty())
                r << f.text().trimmed();
        }
    return r;
}

}  // namespace

TEST_F(ListeCommandes, TheKeyOfTheListWritesTheFiveTablesUnderTheirHeadingsAndPutsEverythingBack)
{
    Executer(
        [&](FrmPelwick&) {
            QTimer repondeur;
            QObject::connect(&repondeur, &QTimer::timeout, [] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (d && d->isVisible()) d->accept();
            });
            repondeur.start(20);
            Commande(78);
            ASSERT_EQ(CommandeFenetre, 78);
            const InstantaneOptions options = InstantaneOptions::Prendre();
            const double natal = JourJulienSlot[0];
            const int16_t mode = ModeAffichage;
            const int16_t code = CodeDemarrage;
            CodeDemarrage = 828;
            AS::ToucheFrappee(int16_t(u'k'));
            QApplication::processEvents();
            CodeDemarrage = code;

            FrmShowPopUp* f = FrmShowPopUp::Courante();
            ASSERT_NE(f, nullptr) << "no pop-up window";
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Liste de Commandes"));
            const QString texte = f->rtfTexte->toPlainText();
            const QStringList titres = TitresColores(*f->rtfTexte->document(), [] {
                const int32_t c = OptCouleur[246];
                return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
            }());
            // The five headings, in the list's order, in the titles' colour and bold.
            EXPECT_EQ(titres, (QStringList{QStringLiteral("Maitrises et réceptions mutuelles"),
                                           QStringLiteral("Gouverneur de l'heure"), QStringLiteral("Almuten"),
                                           QStringLiteral("Liste des éclipses"),
                                           QStringLiteral("Aspects Traditionnels Bonatti")}))
                << texte.toStdString();
            const QStringList lignes = texte.split(u'\n');
            auto section = [&](const QString& titre) {
                QStringList r;
                for (qsizetype i = lignes.indexOf(titre) + 1; i > 0 && i < lignes.size() && !lignes[i].isEmpty(); ++i)
                    r << lignes[i];
                return r;
            };
            // The rulers and mutual receptions: the planets, the Part of Fortune, the Ascendant and the MC
            // under the day chart's title and the dignity headings, without the houses or the totals,
            // which the dignity table gives; under this start code each triplicity ruler has a heading
            // and a column of its own. The Sun at 24°46' Pisces and the Moon at 29°08' Leo
            // (astronomy-engine 2.1.19, references_hyleg.mjs): Jupiter's domicile, Venus's exaltation
            // (Ptolemy), the water triplicity of Venus by day, Mars by night and the Moon (Dorotheus),
            // the Moon receiving the Sun in her fire triplicity and received in his, the Egyptian term
            // of Mars (19 to 28 Pisces), the Chaldean face of Mars (20 to 30).
            const QStringList maitres = section(QStringLiteral("Maitrises et réceptions mutuelles"));
            ASSERT_EQ(maitres.size(), 11) << texte.toStdString();
            EXPECT_EQ(maitres[0], QStringLiteral("Thème Diurne\tDomic.\tExalt.\tTripl.\tTripl.\tTripl.\tTerme\tDécan"));
            EXPECT_EQ(maitres[1], QStringLiteral("Soleil\tJupiter\tVénus\tVénus\tMars\t<>Lune\tMars\tMars"));
            QStringList lieux;
            for (const QString& l : maitres.mid(1)) lieux << l.section(u'\t', 0, 0);
            EXPECT_EQ(lieux, (QStringList{QStringLiteral("Soleil"), QStringLiteral("Lune"), QStringLiteral("Mercure"),
                                          QStringLiteral("Vénus"), QStringLiteral("Mars"), QStringLiteral("Jupiter"),
                                          QStringLiteral("Saturne"), QStringLiteral("Part de Fortune Diurne"),
                                          QStringLiteral("Ascendant"), QStringLiteral("Milieu-Ciel")}));
            // The rulers of the day and of the hour: 15 March 1965 was a Monday, and at 13:30 UT, between
            // sunrise at 06:05 UT and sunset at 17:55 UT in Paris (astronomy-engine 2.1.19), the eighth
            // unequal hour of Monday is the Moon's (Chaldean order from the Moon's first hour); then the
            // 24 hours of a planetary day under their four headings.
            EXPECT_EQ(section(QStringLiteral("Gouverneur de l'heure")),
                      (QStringList{QStringLiteral("Gouverneur du jour (Natal) =\tLune"),
                                   QStringLiteral("Gouverneur de l'Heure (Natal) =\tLune")}));
            for (const char* repere : {"* Lever du Soleil *", "* Midi *", "* Coucher du Soleil *", "* Minuit *"})
                EXPECT_EQ(lignes.count(QString::fromUtf8(repere)), 1) << repere;
            // The dignity table's seven planets by decreasing total.
            const QStringList almuten = section(QStringLiteral("Almuten"));
            ASSERT_EQ(almuten.size(), 7) << texte.toStdString();
            QStringList planetes;
            double precedent = 1e9;
            for (const QString& l : almuten) {
                planetes << l.section(u'\t', 0, 0);
                const double total = l.section(u'\t', 1, 1).toDouble();
                EXPECT_LE(total, precedent) << qPrintable(l);
                precedent = total;
            }
            planetes.sort();
            EXPECT_EQ(planetes, (QStringList{QStringLiteral("Jupiter"), QStringLiteral("Lune"), QStringLiteral("Mars"),
                                             QStringLiteral("Mercure"), QStringLiteral("Saturne"),
                                             QStringLiteral("Soleil"), QStringLiteral("Vénus")}));
            // The eclipses of the year from the date of slot 1 (the natal chart's here). Reference: NASA's
            // Five Millennium Canon of eclipses (Espenak and Meeus): 1965 May 30 total solar
            // (greatest 21:17 UT), Jun 14 partial lunar (01:50), Nov 23 annular solar (04:14),
            // Dec 8 penumbral lunar (17:10).
            const QStringList eclipses = section(QStringLiteral("Liste des éclipses"));
            ASSERT_EQ(eclipses.size(), 4) << texte.toStdString();
            EXPECT_TRUE(eclipses[0].contains(QStringLiteral("30.Mai.1965 21h")) &&
                        eclipses[0].contains(QStringLiteral("Totale")));
            EXPECT_TRUE(eclipses[1].contains(QStringLiteral("14.Jun.1965 01h")) &&
                        eclipses[1].contains(QStringLiteral("Partielle")));
            EXPECT_TRUE(eclipses[2].contains(QStringLiteral("23.Nov.1965 04h")) &&
                        eclipses[2].contains(QStringLiteral("Annulaire")));
            EXPECT_TRUE(eclipses[3].contains(QStringLiteral("08.Déc.1965 17h")) &&
                        eclipses[3].contains(QStringLiteral("Pénombrale")));
            EXPECT_FALSE(section(QStringLiteral("Aspects Traditionnels Bonatti")).isEmpty());
            // The page: light yellow.
            const QColor fond = f->rtfTexte->palette().color(QPalette::Base);
            EXPECT_TRUE(fond.red() >= 240 && fond.green() >= 240 && fond.blue() < fond.red())
                << qPrintable(fond.name());
            // Everything as before.
            EXPECT_TRUE(options == InstantaneOptions::Prendre());
            EXPECT_EQ(JourJulienSlot[0], natal);
            // Slot 1 at the present moment: the system clock's Unix time as days from J2000.0
            // (JD 2440587.5 at the Unix epoch).
            const double maintenant = double(QDateTime::currentSecsSinceEpoch()) / 86400.0 + 2440587.5 - 2451545.0;
            EXPECT_NEAR(JourJulienSlot[1], maintenant, 0.01);
            EXPECT_EQ(ModeAffichage, mode);
            EXPECT_FALSE(ListeCommandesEnCours);
            f->close();
        },
        [&] { ThemeDuDemarrage(kJour); });
}

}  // namespace essai_liste_commandes
