// The planets and points page, the symbols page, the colours page and the personal strengths
// dialog as the user sees them on a screen of 1366 x 768, in French and in English: each opened
// from its menu command, each tab and mode chosen in turn, the window stands whole on the screen
// and every caption, box, button and frame title reads whole; the texts the user reads are those
// of the language's text file. With VELMOR_GALERIE naming a folder each view is also written there
// as a picture.
#include "DefautsDialogue.h"
#include "e2e/MethodePersonnelle.h"
#include "e2e/ProgrammeEssai.h"

#include "dialoguesoptions/forms/ChoixPoints.h"
#include "dialoguesoptions/forms/FrmForces.h"
#include "dialoguesoptions/forms/FrmOpt2.h"
#include "dialoguesoptions/forms/FrmOptSymb.h"
#include "options/forms/BarreOnglets.h"
#include "techniques/ForcesUtilisateur.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace essai_pages_points_symboles_ecran {

// The texts as langlib/texts/FR.txt and US.txt give them (the number of each beside it).
struct Langue {
    const char* code;
    const char* titrePoints;      // 1995
    const char* choixEtendu;      // 4371, the mode button of the simplified choice
    const char* choixSimplifie;   // 4370, the same in the extended choice
    const char* afficher;         // 1996 and the language's colon
    const char* niveau2;          // 1676 "Niv.|1" with " 2"
    const char* titreSymboles;    // 4720
    const char* styleBmp;         // 4785
    const char* avances;          // 4458
    const char* titreForces;      // 4160
    const char* tables[6];        // 2311, 2304, 4161, 4162, 4163, 4164
    const char* valeurs;          // 4165
    // The point-choice dialog of Eris and of Cupido: its first option (4239 and the point's name),
    // the glyph's characters shown or "-", the abbreviation box shown or "-".
    std::string apercusPoints;
    // The first row's label of the weights file's signs, houses and criteria tables: 2946's
    // abbreviation, 1434 and the number, 4195 with 1, each with a blank.
    std::string rangsForces;
};

void PrintTo(const Langue& l, std::ostream* os) { *os << l.code; }

class PagesPointsSymboles : public ProgrammeEnLangue<Langue> {
protected:
    // The faults of a view, each prefixed with its name; the view's picture in the gallery.
    QStringList Vue(QWidget* d, const QString& nom)
    {
        QCoreApplication::processEvents();
        QStringList fautes;
        for (const QString& f : essai::DefautsDialogue(d)) fautes << nom + QStringLiteral(": ") + f;
        const QString galerie = qEnvironmentVariable("VELMOR_GALERIE");
        if (!galerie.isEmpty())
            d->grab().save(
                QDir(galerie).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(GetParam().code), nom)));
        return fautes;
    }
    // Each tab of an options page in turn.
    QStringList Onglets(PageOptions* p, const QString& nom)
    {
        QStringList fautes;
        const int n = p->PicTab ? p->PicTab->count() : 1;
        for (int i = 0; i < n; ++i) {
            if (p->PicTab) p->PicTab->setCurrentIndex(i);
            fautes << Vue(p, QStringLiteral("%1_%2").arg(nom).arg(i));
        }
        return fautes;
    }
    QString Texte(const char* t) const { return QString::fromUtf8(t); }
    // The level headings of the points page that do not stand above their boxes (those of the
    // first row of each column of rows): a "with aspects" or level-2/3 heading centred over its
    // box, the level-1 "show" heading ending where the caption's box ends.
    static QStringList HorsDeLeursCases(FrmOpt2* f)
    {
        QStringList r;
        const int n = int(f->ChkPl1.size());
        const int parColonne = n <= 0 ? 1 : (n - 1) / 3 + 1;
        const auto dans = [f](QWidget* w) { return QRect(w->mapTo(f->Cad, QPoint(0, 0)), w->size()); };
        for (int c = 0; c * parColonne < n; ++c) {
            const size_t r0 = size_t(c * parColonne);
            const std::array<QWidget*, 6> cases{f->ChkPl1[r0], f->ChkAs1[r0], f->ChkPl2[r0],
                                                f->ChkAs2[r0], f->ChkPl3[r0], f->ChkAs3[r0]};
            for (int k = 0; k < 6; ++k) {
                const QString nom = QStringLiteral("Lab%1%2(%3)")
                                        .arg(k % 2 ? QStringLiteral("As") : QStringLiteral("Pl"))
                                        .arg(k / 2 + 1)
                                        .arg(c);
                auto* l = f->Cad->findChild<QLabel*>(nom);
                if (!l || !l->isVisibleTo(f)) continue;
                const QRect t = dans(l), b = dans(cases[size_t(k)]);
                const bool bien = k == 0 ? std::abs(t.right() - b.right()) <= 4
                                         : t.center().x() >= b.left() && t.center().x() <= b.right();
                if (!bien)
                    r << QStringLiteral("%1 \"%2\" at %3-%4, its boxes at %5-%6")
                             .arg(nom, l->text())
                             .arg(t.left())
                             .arg(t.right())
                             .arg(b.left())
                             .arg(b.right());
            }
        }
        return r;
    }
    // The programmable points' buttons that leave a piece of their row's caption in view, or hide
    // its box: each covers the caption up to the box.
    static QStringList CaptionsEnVue(FrmOpt2* f)
    {
        QStringList r;
        for (size_t k = 0; k < f->CmdPt.size(); ++k) {
            const int ligne = f->Ligne(f->ListePointsProgrammables[k]);
            if (ligne < 0) continue;
            QCheckBox* c = f->ChkPl1[size_t(ligne)];
            const int finBouton = f->CmdPt[k]->mapTo(f->Cad, QPoint(f->CmdPt[k]->width(), 0)).x();
            const int finCase = c->mapTo(f->Cad, QPoint(c->width(), 0)).x();
            const int boite = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c);
            if (finBouton > finCase - boite || finBouton < finCase - 2 * boite - 8)
                r << QStringLiteral("CmdPt(%1) \"%2\" ends at %3, its box at %4-%5")
                         .arg(k)
                         .arg(f->CmdPt[k]->text())
                         .arg(finBouton)
                         .arg(finCase - boite)
                         .arg(finCase);
        }
        return r;
    }
};

// Options > planets and points, in the simplified choice then in the extended one: each level's
// heading above its boxes (they stood one column to the right, "Afficher" over the aspects' boxes),
// and each programmable point's button over its caption up to the box (the box was hidden under
// the button in French, the caption's end in view beside it in English).
TEST_P(PagesPointsSymboles, ThePointsPageReadsWholeInBothChoices)
{
    QStringList fautes;
    QString titre, mode1, mode2, afficher, niveau2;
    bool vu = false;
    ExecuterDansLaLangue([&](FrmPelwick&) {
        OptInt[186] = 0;
        Veilleur veilleur({{QStringLiteral("FrmOpt2"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt2*>(w);
                                vu = true;
                                titre = f->windowTitle();
                                mode1 = f->CmdDetails->text();
                                if (auto* l = f->findChild<QLabel*>(QStringLiteral("LabPl1(0)"))) afficher = l->text();
                                fautes << Vue(f, QStringLiteral("FrmOpt2_simple"));
                                fautes << HorsDeLeursCases(f) << CaptionsEnVue(f);
                                f->CmdDetails->click();
                                mode2 = f->CmdDetails->text();
                                if (auto* l = f->findChild<QLabel*>(QStringLiteral("LabPl2(0)")))
                                    niveau2 = l->isVisibleTo(f) ? l->text() : QString();
                                fautes << Vue(f, QStringLiteral("FrmOpt2_etendu"));
                                fautes << HorsDeLeursCases(f) << CaptionsEnVue(f);
                                f->CmdOP[1]->click();
                            }}});
        Commande(260);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    ASSERT_TRUE(vu);
    EXPECT_EQ(titre, Texte(GetParam().titrePoints));
    EXPECT_EQ(mode1, Texte(GetParam().choixEtendu));
    EXPECT_EQ(mode2, Texte(GetParam().choixSimplifie));
    EXPECT_EQ(afficher, Texte(GetParam().afficher));
    EXPECT_EQ(niveau2, Texte(GetParam().niveau2));
    EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
}

// Options > planets and points, a programmable point's button: the point-choice dialog previews
// the glyph of a point that has one (Cupido) and none for a point the fonts have no glyph for
// (Eris): its name written in the glyph font showed three stray glyphs, with the box offering the
// abbreviation instead of a glyph it does not have.
TEST_P(PagesPointsSymboles, ThePointChoicePreviewsOnlyAGlyphThePointHas)
{
    QStringList vus;
    ExecuterDansLaLangue([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("FrmOpt2"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt2*>(w);
                                for (size_t k = 0; k < f->CmdPt.size(); ++k)
                                    if (QStringList{QStringLiteral("Eris"), QStringLiteral("Cupido"),
                                                    QStringLiteral("Cupidon")}
                                            .contains(f->CmdPt[k]->text()))
                                        f->CmdPt[k]->click();
                                f->CmdOP[1]->click();
                            }},
                           {QStringLiteral("ChoixPoints"), [&](QWidget* w) {
                                auto* d = static_cast<ChoixPoints*>(w);
                                vus << QStringLiteral("%1: %2 %3")
                                           .arg(d->ChxOp[0]->text(),
                                                d->LibSymbole->isVisibleTo(d)
                                                    ? QString::number(d->LibSymbole->text().size())
                                                    : QStringLiteral("-"),
                                                d->ChkSymb->isVisibleTo(d) ? QStringLiteral("box")
                                                                           : QStringLiteral("-"));
                                d->CmdOP[1]->click();
                            }}});
        Commande(260);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_EQ(vus.join(QStringLiteral(", ")).toStdString(), GetParam().apercusPoints);
}

// Options > symbols, on its planets tab and its signs tab, and the dialog of its advanced switch
// (named after its button). Each font preview draws its twelve
// signs or planets (the first sign preview of the symbols font showed eleven: its Aries, character
// 173, was written as the soft hyphen, which is not drawn).
TEST_P(PagesPointsSymboles, TheSymbolsPageReadsWholeOnBothTabs)
{
    QStringList fautes, apercus;
    QString titre, bmp, avances, titreAvance;
    bool vu = false;
    ExecuterDansLaLangue([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("Chk1"), [&](QWidget* d) {
                                titreAvance = d->windowTitle();
                                fautes << Vue(d, QStringLiteral("Chk1_CmdAvance"));
                                QMetaObject::invokeMethod(d, "reject");
                            }},
                           {QStringLiteral("FrmOptSymb"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOptSymb*>(w);
                                vu = true;
                                titre = f->windowTitle();
                                bmp = f->ChxSymbPla[2]->text();
                                avances = f->CmdAvance->text();
                                fautes << Onglets(f, QStringLiteral("FrmOptSymb"));
                                f->CmdAvance->click();   // its dialog, cancelled below
                                // How many characters of each preview take room in the line drawn.
                                for (QLabel* l : {f->LibPlaAf[4], f->LibPlaAf[1], f->LibZodAf[4], f->LibZodAf[5],
                                                  f->LibZodAf[1]}) {
                                    const QFontMetrics m(l->font());
                                    const QString t = l->text();
                                    int dessines = 0;
                                    for (qsizetype i = 0; i < t.size(); ++i)
                                        dessines +=
                                            m.horizontalAdvance(t) > m.horizontalAdvance(QString(t).remove(i, 1));
                                    apercus << QStringLiteral("%1 %2").arg(l->objectName()).arg(dessines);
                                }
                                f->CmdOP[1]->click();
                            }}});
        Commande(547);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    ASSERT_TRUE(vu);
    EXPECT_EQ(titre, Texte(GetParam().titreSymboles));
    EXPECT_EQ(titreAvance, Texte(GetParam().avances));
    EXPECT_EQ(bmp, Texte(GetParam().styleBmp));
    EXPECT_EQ(avances, Texte(GetParam().avances));
    EXPECT_EQ(apercus.join(QStringLiteral(", ")).toStdString(),
              "LibPlaAf(4) 12, LibPlaAf(1) 12, LibZodAf(4) 12, LibZodAf(5) 12, LibZodAf(1) 12");
    EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
}

// Options > colours, each of its tabs.
TEST_P(PagesPointsSymboles, TheColoursPageReadsWholeOnEveryTab)
{
    QStringList fautes;
    bool vu = false;
    ExecuterDansLaLangue([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("FrmOpt4"), [&](QWidget* w) {
                                vu = true;
                                fautes << Onglets(static_cast<PageOptions*>(w), QStringLiteral("FrmOpt4"));
                                QMetaObject::invokeMethod(w, "reject");
                            }}});
        Commande(262);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    ASSERT_TRUE(vu);
    EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
}

// Options > techniques, the personal strengths method's button: its six tables.
TEST_P(PagesPointsSymboles, ThePersonalStrengthsDialogReadsWhole)
{
    QStringList fautes, tables;
    QString titre, valeurs;
    bool vu = false;
    ExecuterDansLaLangue([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), essai::OuvrirMethodePersonnelle()},
                           {QStringLiteral("FrmForces"), [&](QWidget* w) {
                                auto* f = static_cast<FrmForces*>(w);
                                vu = true;
                                titre = f->windowTitle();
                                for (QCheckBox* c : f->ChkFor) tables << c->text();
                                valeurs = f->CmdGrille[0]->text();
                                fautes << Vue(f, QStringLiteral("FrmForces"));
                                f->CmdOP[1]->click();
                            }}});
        Commande(264);
        // (a new user has no weights file: the dialog says so first)
        for (const QString& v : veilleur.vus) EXPECT_TRUE(v.startsWith(QLatin1String("QMessageBox"))) << qPrintable(v);
    });
    ASSERT_TRUE(vu);
    EXPECT_EQ(titre, Texte(GetParam().titreForces));
    QStringList attendues;
    for (const char* t : GetParam().tables) attendues << Texte(t);
    EXPECT_EQ(tables, attendues);
    EXPECT_EQ(valeurs, Texte(GetParam().valeurs));
    EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
}

// The same dialog's OK writes the weights file with each row under its label, as a reader of the
// file sees it: the sign's abbreviation, the house's name and the criterion's number, each with a
// blank (they read "S1", "M1" and "Critère n°1"); the program reads the values after it.
TEST_P(PagesPointsSymboles, ThePersonalStrengthsFileNamesEachRow)
{
    QStringList premieres;
    ExecuterDansLaLangue([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), essai::OuvrirMethodePersonnelle()},
                           {QStringLiteral("FrmForces"), [&](QWidget* w) {
                                static_cast<FrmForces*>(w)->CmdOP[0]->click();
                            }}});
        Commande(264);
        QFile f(FORCES::CheminForcesU());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // The first data row of each table with rows: three lines after its key line.
        for (const char* cle : {"#PLA SIG", "#PLA MAI", "#LAA REQ"}) {
            const qsizetype i = lignes.indexOf(QLatin1String(cle));
            premieres << (i >= 0 && i + 3 < lignes.size() ? lignes[i + 3].section(u'\t', 0, 0) : QString());
        }
        FORCES::PoidsForcesU relu;
        ASSERT_TRUE(FORCES::LireForcesU(FORCES::CheminForcesU(), relu));
        EXPECT_EQ(relu.actifs, (std::array<int16_t, 6>{}));
    });
    EXPECT_EQ(premieres.join(u'|').toStdString(), GetParam().rangsForces);
}

INSTANTIATE_TEST_SUITE_P(
    Langues, PagesPointsSymboles,
    ::testing::Values(
        Langue{"FR", "Options :  PLANETES et POINTS PARTICULIERS (pour Cartes du Ciel)", "Choix étendu",
               "Choix simplifié", "Afficher :", "Niv. 2", "Options : SYMBOLES",
               "Utiliser les symboles au format BMP (désactive le choix de la couleur du symbole)",
               "Utilisateurs avancés", "Forces : Méthode personnelle",
               {"Planètes en Signe", "Planètes en Maison", "Maîtrise de planètes", "Planètes en Aspects",
                "Planètes en Angles", "Autres Critères"},
               "Valeurs", "Point par défaut.(Eris): - -, Point par défaut.(Cupidon): 1 box",
               "Bél |Maison 1 |Critère n°1 "},
        Langue{"US", "Options: PLANETS and SPECIAL POINTS (for Charts)", "Extended choice", "Simplified choice",
               "Display:", "Lev. 2", "Options: SYMBOLS",
               "Use the symbols in BMP format (turns off the choice of the symbol colour)", "Advanced users",
               "Strengths: Personal method",
               {"Planets in Sign", "Planets in House", "Rulership of planets", "Planets in Aspects",
                "Planets on the Angles", "Other Criteria"},
               "Values", "Default point.(Eris): - -, Default point.(Cupido): 1 box",
               "Ari |House 1 |Criterion No.1 "}));

}  // namespace essai_pages_points_symboles_ecran
