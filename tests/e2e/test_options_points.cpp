// The programmable points on the user's path: a natal chart on screen, Options -> planets and
// points, the button of point 26, a fixed star chosen in the point-choice dialog; OK saves the
// point's line and shows the point on the three levels, and the wheel draws it. Cancel after a
// redefinition puts the point back; the Init menu's default choice writes every programmable
// point's own line.
#include "ProgrammeEssai.h"

#include "astro/PointsConfigurables.h"
#include "core/GestionFontes.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/ChoixPoints.h"
#include "dialoguesoptions/forms/FrmOpt2.h"
#include "drawing/ZonesClic.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/forms/Controles.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <iterator>

namespace essai_options_points {

namespace {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The button of a programmable point on the page; -1 when the page does not list it.
int Bouton(const FrmOpt2& f, int16_t point)
{
    for (size_t k = 0; k < f.ListePointsProgrammables.size(); ++k)
        if (f.ListePointsProgrammables[k] == point) return int(k);
    return -1;
}

// The point-choice dialog answered as a user would: the star option, a star of the list, OK.
Veilleur::Reponse ChoisirEtoile(const QString& etoile, QString& abreviation)
{
    return [etoile, &abreviation](QWidget* w) {
        auto* d = static_cast<ChoixPoints*>(w);
        d->ChxOp[3]->click();
        const int i = d->ComboTri->findText(etoile);
        if (i < 0) {
            d->CmdOP[1]->click();
            return;
        }
        d->ComboTri->setCurrentIndex(i);
        d->ComboTri->activated(i);
        abreviation = d->TxtAbrev->text();
        d->CmdOP[0]->click();
    };
}

// Point 26 hidden on the three levels, in memory and in the options file.
void MasquerPoint26()
{
    for (int s : {10, 11, 20}) {
        QString& niveau = OptStr[size_t(s)];
        if (niveau.size() < 47) niveau = niveau.leftJustified(47, u'9');
        niveau[26] = u'0';
    }
    OPNEW::LireEcrireOptions(false, true);
}

bool Dessine26() { return Visual::ZonesClic.pointsR[size_t(26 - Visual::kPremierPointZone)][0][0] > 0; }

class OptionsPoints : public ProgrammeEssai {};

TEST_F(OptionsPoints, PointTwentySixBecomesAStarShownOnEveryLevelAndDrawnOnTheWheel)
{
    bool vu = false, listee = false, coche = false;
    QString abreviation, legende;
    Executer(
        [&](FrmPelwick&) {
            MasquerPoint26();
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            EXPECT_FALSE(Dessine26()) << "point 26 is hidden before";
            Veilleur veilleur({{QStringLiteral("FrmOpt2"),
                                [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt2*>(w);
                                    vu = true;
                                    const int k = Bouton(*f, 26);
                                    const int r = f->Ligne(26);
                                    listee = k >= 0 && r >= 0;
                                    if (!listee) {
                                        f->CmdOP[1]->click();
                                        return;
                                    }
                                    f->CmdPt[size_t(k)]->click();
                                    legende = f->CmdPt[size_t(k)]->text();
                                    coche = f->ChkPl1[size_t(r)]->isChecked() && f->ChkPl2[size_t(r)]->isChecked() &&
                                            f->ChkPl3[size_t(r)]->isChecked();
                                    f->CmdGo->click();
                                }},
                               {QStringLiteral("ChoixPoints"),
                                ChoisirEtoile(QStringLiteral("Aldebaran"), abreviation)}});
            const QString chemin = OPNEW::CheminOptionsCourant(true);
            const QByteArray avant = Contenu(chemin);
            Commande(260);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_TRUE(vu);
            ASSERT_TRUE(listee) << "point 26 has its button on the page";
            EXPECT_TRUE(coche) << "the point chosen is shown on the three levels";
            EXPECT_EQ(legende, QStringLiteral("\"Aldebaran\""));
            EXPECT_FALSE(abreviation.isEmpty());
            EXPECT_FALSE(DialogueAnnule);
            EXPECT_NE(Contenu(chemin), avant);
            // The options file holds the star and the three levels: read back over other values.
            const QString ligne = OptPointsDef[26];
            EXPECT_TRUE(ligne.startsWith(QStringLiteral("ETO,"))) << qPrintable(ligne);
            EXPECT_TRUE(ligne.contains(QStringLiteral("\"Aldebaran\""))) << qPrintable(ligne);
            OptPointsDef[26].clear();
            OptStr[10][26] = OptStr[11][26] = OptStr[20][26] = u'0';
            OPNEW::LireEcrireOptions(false, false);
            EXPECT_EQ(OptPointsDef[26], ligne);
            EXPECT_EQ(OptStr[10][26], u'1');
            EXPECT_EQ(OptStr[11][26], u'1');
            EXPECT_EQ(OptStr[20][26], u'1');
            EXPECT_EQ(TablePointsSupplementaires[26 - 24].Type, 1);
            EXPECT_EQ(AbrevsPoints[13 + 26], abreviation);
            // The wheel draws it.
            MontrerThemeNatal();
            EXPECT_TRUE(Dessine26()) << "the star of point 26 is drawn on the wheel";
        },
        [] { ThemeDuDemarrage(kJour); });
}

TEST_F(OptionsPoints, CancelAfterARedefinitionPutsThePointBackAndTheFileStaysAsItWas)
{
    bool vu = false;
    QString abreviation, legendeApres, legendeAvant;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            const PointSupplementaire avant = TablePointsSupplementaires[26 - 24];
            const QString nom = NomsPoints[13 + 26], abrev = AbrevsPoints[13 + 26], def = OptPointsDef[26];
            Veilleur veilleur({{QStringLiteral("FrmOpt2"),
                                [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt2*>(w);
                                    vu = true;
                                    const int k = Bouton(*f, 26);
                                    if (k < 0) {
                                        f->CmdOP[1]->click();
                                        return;
                                    }
                                    legendeAvant = f->CmdPt[size_t(k)]->text();
                                    f->CmdPt[size_t(k)]->click();
                                    legendeApres = f->CmdPt[size_t(k)]->text();
                                    f->CmdOP[0]->click();   // preview with the star
                                    f->CmdOP[1]->click();
                                }},
                               {QStringLiteral("ChoixPoints"), ChoisirEtoile(QStringLiteral("Sirius"), abreviation)}});
            const QString chemin = OPNEW::CheminOptionsCourant(true);
            const QByteArray fichier = Contenu(chemin);
            Commande(260);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_TRUE(vu);
            EXPECT_EQ(legendeApres, QStringLiteral("\"Sirius\""));
            EXPECT_NE(legendeAvant, legendeApres);
            EXPECT_EQ(Contenu(chemin), fichier);
            const PointSupplementaire& r = TablePointsSupplementaires[26 - 24];
            EXPECT_EQ(r.Type, avant.Type);
            EXPECT_EQ(r.Code, avant.Code);
            EXPECT_EQ(r.NomLong, avant.NomLong);
            EXPECT_EQ(NomsPoints[13 + 26], nom);
            EXPECT_EQ(AbrevsPoints[13 + 26], abrev);
            EXPECT_EQ(OptPointsDef[26], def);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// The glyph preview of the point-choice dialog with the program's own symbol font: an asteroid
// chosen in the list shows its glyph only when it is one of the nine asteroids that font draws
// (codes 238, 243, 256, 265, 285, 290, 306, 321, 338); for any other the preview and its
// "abbreviation instead of the glyph" box stay hidden, where the asteroid's name was written in the
// symbol font, which made it a row of stray glyphs.
TEST_F(OptionsPoints, TheAsteroidPreviewShowsOnlyTheGlyphsOfTheProgramsSymbolFont)
{
    static constexpr int16_t kNeuf[] = {238, 243, 256, 265, 285, 290, 306, 321, 338};
    int autres = 0, glyphesNeuf = 0;
    QStringList horsPolice;
    bool fonteA = true;
    Executer([&](FrmPelwick&) {
        // The program's own font in use, with its mapping, as a user who chose "Velmor11" has it.
        FonteSymbolesA = false;
        GestionFontes::LireTableFonte();
        fonteA = FonteSymbolesA;
        Veilleur veilleur({{QStringLiteral("FrmOpt2"),
                            [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt2*>(w);
                                const int k = Bouton(*f, 26);
                                if (k >= 0) f->CmdPt[size_t(k)]->click();
                                f->CmdOP[1]->click();
                            }},
                           {QStringLiteral("ChoixPoints"), [&](QWidget* w) {
                                auto* d = static_cast<ChoixPoints*>(w);
                                d->ChxOp[7]->click();
                                QComboBox* liste = d->ComboPoints[0];
                                for (int i = 0; i < liste->count(); ++i) {
                                    liste->setCurrentIndex(i);
                                    emit liste->activated(i);
                                    const int code = liste->itemData(i).toInt() + 220;
                                    const bool neuf = std::find(std::begin(kNeuf), std::end(kNeuf), code) !=
                                                      std::end(kNeuf);
                                    const bool vue = d->LibSymbole->isVisibleTo(d);
                                    EXPECT_EQ(d->ChkSymb->isVisibleTo(d), vue) << code;
                                    if (neuf) glyphesNeuf += vue;
                                    else {
                                        ++autres;
                                        if (vue) horsPolice << liste->itemText(i) + u' ' + d->LibSymbole->text();
                                    }
                                }
                                d->CmdOP[1]->click();
                            }}});
        Commande(260);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    ASSERT_FALSE(fonteA);
    EXPECT_GT(autres, 20);
    EXPECT_GE(glyphesNeuf, 3);
    EXPECT_TRUE(horsPolice.isEmpty()) << qPrintable(horsPolice.join(u'\n'));
}

// The angles hidden on level 2 but shown on level 1 open the page in the extended choice, whatever
// the stored mode says: the level-2 and level-3 boxes are there, the mode button offers the
// simplified choice, and OK stores the extended choice.
TEST_F(OptionsPoints, AnAngleHiddenOnLevelTwoOpensTheExtendedChoiceWhichOkStores)
{
    bool vu = false, niveaux = false;
    QString mode;
    Executer([&](FrmPelwick&) {
        for (int s : {10, 11, 20})
            if (OptStr[size_t(s)].size() < 47) OptStr[size_t(s)] = OptStr[size_t(s)].leftJustified(47, u'9');
        OptStr[10][20] = u'1';   // the Ascendant shown on the natal chart
        OptStr[11][20] = u'0';   // hidden on the second chart
        OptInt[186] = 0;
        Veilleur veilleur({{QStringLiteral("FrmOpt2"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt2*>(w);
                                vu = true;
                                mode = f->CmdDetails->text();
                                niveaux =
                                    !f->ChkPl2.empty() && f->ChkPl2[0]->isVisibleTo(f) && f->ChkAs3[0]->isVisibleTo(f);
                                f->CmdGo->click();
                            }}});
        Commande(260);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_TRUE(vu);
        EXPECT_EQ(mode, Ressources::Texte(4370));
        EXPECT_TRUE(niveaux);
        EXPECT_EQ(OptInt[186], 1);
        OptInt[186] = 0;
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_EQ(OptInt[186], 1) << "the options file holds the extended choice";
    });
}

// Each point's caption is its name cut to the caption's room (2100 twips, here in a large font);
// with each planet in its own colour the caption is drawn in the point's colour on the chart
// background, otherwise in the box's own colours.
TEST_F(OptionsPoints, TheCaptionsAreTheNamesCutToTheirRoomInThePointsColours)
{
    struct Vu {
        QStringList legendes, noms;
        std::vector<double> largeurs;
        QRgb fond = 0;
    };
    const auto ouvrir = [](int16_t mode, Vu& vu) {
        OptCouleur[279] = mode;
        OptCouleur[241] = 0x654321;   // RGB(33, 67, 101), red in the low byte
        Veilleur veilleur({{QStringLiteral("FrmOpt2"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt2*>(w);
                                f->adjustSize();
                                for (QCheckBox* b : f->ChkPl1) {
                                    vu.legendes << b->text();
                                    vu.noms << GestionOptions::NomPoint(b->property("Tag").toString().toShort());
                                    vu.largeurs.push_back(ControlesOptions::EnTwips(
                                        int(QFontMetricsF(b->font()).horizontalAdvance(b->text()))));
                                }
                                const QImage image = f->ChkPl1[0]->grab().toImage();
                                vu.fond = image.pixel(1, image.height() / 2);
                                f->CmdOP[1]->click();
                            }}});
        Commande(260);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    };
    Executer([&](FrmPelwick&) {
        Vu couleurs, defaut;
        {
            // A large font, so that the longer names do not fit their room.
            const QFont avant = QApplication::font();
            QFont grande = avant;
            grande.setPointSizeF(avant.pointSizeF() * 3);
            QApplication::setFont(grande);
            ouvrir(0, couleurs);
            QApplication::setFont(avant);
        }
        ouvrir(1, defaut);
        ASSERT_FALSE(couleurs.legendes.isEmpty());
        int coupes = 0;
        for (qsizetype i = 0; i < couleurs.legendes.size(); ++i) {
            SCOPED_TRACE(couleurs.noms[i].toStdString());
            EXPECT_FALSE(couleurs.legendes[i].isEmpty());
            EXPECT_LE(couleurs.largeurs[size_t(i)], 2100.0);
            if (i > 0) { EXPECT_TRUE(couleurs.noms[i].startsWith(couleurs.legendes[i])); }
            if (couleurs.legendes[i] != couleurs.noms[i]) ++coupes;
        }
        EXPECT_GT(coupes, 0) << "some name is longer than the room";
        EXPECT_EQ(qRed(couleurs.fond), 0x21);
        EXPECT_EQ(qGreen(couleurs.fond), 0x43);
        EXPECT_EQ(qBlue(couleurs.fond), 0x65);
        EXPECT_NE(defaut.fond & 0xFFFFFF, couleurs.fond & 0xFFFFFF);
    });
}

TEST_F(OptionsPoints, TheDefaultChoiceOfTheInitMenuWritesEachProgrammablePointsOwnLine)
{
    std::vector<int16_t> points;
    Executer(
        [&](FrmPelwick&) {
            Veilleur veilleur({{QStringLiteral("FrmOpt2"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt2*>(w);
                                    points = f->ListePointsProgrammables;
                                    EXPECT_EQ(f->MenIni1->title(), Ressources::Texte(4236));
                                    f->MenIni[0]->trigger();
                                    f->CmdGo->click();
                                }}});
            Commande(260);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_GE(points.size(), size_t(2)) << "points 24 and 25 are always listed";
            for (int16_t p : points) {
                SCOPED_TRACE(p);
                EXPECT_TRUE(OptPointsDef[size_t(p)].startsWith(QStringLiteral("PLA,")))
                    << qPrintable(OptPointsDef[size_t(p)]);
                EXPECT_EQ(TablePointsSupplementaires[size_t(p - 24)].Type, -12);
            }
        },
        [] { ThemeDuDemarrage(kJour); });
}

TEST_F(OptionsPoints, PreviousChoicesBringEveryPointBackAndOkStoresTheirLines)
{
    std::vector<int16_t> points;
    QString abreviation, legendeAvant, legendeApres;
    Executer(
        [&](FrmPelwick&) {
            const PointSupplementaire avant = TablePointsSupplementaires[26 - 24];
            Veilleur veilleur({{QStringLiteral("FrmOpt2"),
                                [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt2*>(w);
                                    points = f->ListePointsProgrammables;
                                    const int k = Bouton(*f, 26);
                                    if (k < 0) {
                                        f->CmdOP[1]->click();
                                        return;
                                    }
                                    legendeAvant = f->CmdPt[size_t(k)]->text();
                                    f->CmdPt[size_t(k)]->click();   // a star
                                    f->MenIni[1]->trigger();        // back to the opening's points
                                    legendeApres = f->CmdPt[size_t(k)]->text();
                                    f->CmdGo->click();
                                }},
                               {QStringLiteral("ChoixPoints"), ChoisirEtoile(QStringLiteral("Vega"), abreviation)}});
            Commande(260);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_FALSE(points.empty());
            EXPECT_FALSE(abreviation.isEmpty()) << "the star was chosen";
            EXPECT_EQ(legendeApres, legendeAvant);
            EXPECT_EQ(TablePointsSupplementaires[26 - 24].Type, avant.Type);
            EXPECT_EQ(TablePointsSupplementaires[26 - 24].Code, avant.Code);
            // Every listed point's line is stored, that of its record at the opening.
            for (int16_t p : points) {
                SCOPED_TRACE(p);
                EXPECT_FALSE(OptPointsDef[size_t(p)].isEmpty());
                EXPECT_FALSE(OptPointsDef[size_t(p)].startsWith(QStringLiteral("ETO,")))
                    << qPrintable(OptPointsDef[size_t(p)]);
            }
        },
        [] { ThemeDuDemarrage(kJour); });
}

}  // namespace

}  // namespace essai_options_points
