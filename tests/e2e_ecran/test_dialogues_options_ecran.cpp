// The dialogs that the options pages open, as the user sees them on a screen of 1366 x 768 in each
// language: the programmable point dialog (a point's button on the planets and points page), the
// chart background chooser (the graphics page), the rulership tables and the terms' choice (the
// techniques page), the graphic presets (Options menu) and the parts and figures editors.
// Each stands whole on the screen without scrolling, and every caption, check box, option button,
// push button and frame title it shows reads whole in the room the dialog gives it; the background
// chooser's three shipped pictures stand without a scroll bar (they scrolled both ways in a box
// some 600 x 100 pixels). With VELMOR_GALERIE naming a folder each dialog is also written there as
// a picture.
#include "DefautsDialogue.h"
#include "e2e/ProgrammeEssai.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace essai_dialogues_options_ecran {

struct Langue {
    const char* code;
    // The first three parts of the program's parts file in the language, as its source table
    // (datagen/parties/parties.tsv, rows 201, 200 and 101,$3,$200) names them.
    const char* parts[3];
    // The factors of the third, "101,$3,$200" in that table: the first house, Venus swapped by
    // night, the Part of Spirit swapped and subtracted; named by the language's texts
    // (langlib/texts/<LL>.txt: the houses, the planets and the Part of Spirit).
    const char* eros[3];
};

void PrintTo(const Langue& l, std::ostream* os) { *os << l.code; }

class DialoguesOptionsLangues : public ProgrammeEnLangue<Langue> {
protected:
    // Opens `commande`; when `page` is given, that page's button `bouton` is clicked to open the
    // dialog of class `classe`. The dialog's faults, each prefixed with its class.
    QStringList Fautes(int16_t commande, const char* page, const char* bouton, const char* classe)
    {
        QStringList fautes;
        bool vu = false;
        ExecuterDansLaLangue([&](FrmPelwick&) {
            std::map<QString, Veilleur::Reponse> reponses;
            reponses[QLatin1String(classe)] = [&](QWidget* d) {
                vu = true;
                QCoreApplication::processEvents();
                for (const QString& f : essai::DefautsDialogue(d))
                    fautes << QLatin1String(classe) + QStringLiteral(": ") + f;
                const QString galerie = qEnvironmentVariable("VELMOR_GALERIE");
                if (!galerie.isEmpty()) {
                    const QString nom = QStringLiteral("%1_%2_%3_%4.png")
                                            .arg(QLatin1String(GetParam().code), QLatin1String(classe))
                                            .arg(commande)
                                            .arg(QLatin1String(bouton ? bouton : "menu"));
                    d->grab().save(QDir(galerie).filePath(nom));
                }
                QMetaObject::invokeMethod(d, "reject");
            };
            if (page)
                reponses[QLatin1String(page)] = [bouton](QWidget* p) {
                    if (auto* b = p->findChild<QPushButton*>(QLatin1String(bouton))) b->click();
                    QMetaObject::invokeMethod(p, "reject");
                };
            Veilleur veilleur(reponses);
            Commande(commande);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        });
        EXPECT_TRUE(vu) << classe << " never came up";
        return fautes;
    }
};

TEST_P(DialoguesOptionsLangues, TheDialogsOfTheOptionsPagesStandAndReadWhole)
{
    struct Cas {
        int16_t commande;
        const char* page;
        const char* bouton;
        const char* classe;
    };
    const Cas cas[] = {
        {260, "FrmOpt2", "CmdPt(0)", "ChoixPoints"},   {259, "FrmOpt1", "CmdFond", "Fond"},
        {264, "FrmOpt6", "CmdDomi", "Maitrise"},       {264, "FrmOpt6", "CmdDecan", "Maitrise"},
        {264, "FrmOpt6", "CmdTerme", "FrmEcranChoix"},
        {548, nullptr, nullptr, "FrmEcranChoix"},      {502, nullptr, nullptr, "FrmParts"},
        {504, nullptr, nullptr, "FrmParts"},
    };
    QStringList fautes;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.classe);
        fautes << Fautes(c.commande, c.page, c.bouton, c.classe);
    }
    EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
}

// The parts editor lists the program's parts by their whole names, an apostrophe included (the
// French list read "Part de l" and "Part d", the rest taken for a remark), and with every factor
// (opened before any table had loaded the points' codes, the chart points were dropped).
TEST_P(DialoguesOptionsLangues, ThePartsEditorListsTheProgramsPartsByTheirWholeNamesAndFactors)
{
    QStringList noms, facteurs;
    ExecuterDansLaLangue([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("FrmParts"), [&](QWidget* d) {
                                if (auto* t = d->findChild<QTreeWidget*>(QStringLiteral("ListView1")))
                                    for (int i = 0; i < std::min(3, t->topLevelItemCount()); ++i)
                                        noms << t->topLevelItem(i)->text(0);
                                if (auto* t = d->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
                                    t && t->topLevelItemCount() > 2)
                                    for (int c = 1; c <= 3; ++c) facteurs << t->topLevelItem(2)->text(c);
                                QMetaObject::invokeMethod(d, "reject");
                            }}});
        Commande(502);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    QStringList attendus;
    for (const char* n : GetParam().parts) attendus << QString::fromUtf8(n);
    EXPECT_EQ(noms, attendus);
    QStringList eros;
    for (const char* n : GetParam().eros) eros << QString::fromUtf8(n);
    EXPECT_EQ(facteurs, eros);
}

// A new user's background chooser offers the pictures the program ships (their names as
// datagen/couleurs/CMakeLists.txt makes them): Fond1 and Fond5 in the parchment series, the
// Hubble picture in the astronomy series. The first start copied none of them, and both series
// stood empty.
TEST_P(DialoguesOptionsLangues, TheBackgroundChooserOffersTheShippedPictures)
{
    QStringList parchemin, astronomie;
    ExecuterDansLaLangue([&](FrmPelwick&) {
        const auto legendes = [](QWidget* d) {
            QStringList l;
            for (QToolButton* b : d->findChildren<QToolButton*>())
                if (b->objectName().startsWith(QLatin1String("ChxFond")) && b->isVisibleTo(d))
                    l << b->text().section(u'/', -1);
            l.sort();
            return l;
        };
        Veilleur veilleur({{QStringLiteral("FrmOpt1"),
                            [](QWidget* p) {
                                if (auto* b = p->findChild<QPushButton*>(QStringLiteral("CmdFond"))) b->click();
                                QMetaObject::invokeMethod(p, "reject");
                            }},
                           {QStringLiteral("Fond"), [&](QWidget* d) {
                                auto* series = d->findChild<QRadioButton*>(QStringLiteral("ChxSerie(0)"));
                                if (series) series->click();
                                parchemin = legendes(d);
                                series = d->findChild<QRadioButton*>(QStringLiteral("ChxSerie(1)"));
                                if (series) series->click();
                                astronomie = legendes(d);
                                QMetaObject::invokeMethod(d, "reject");
                            }}});
        Commande(259);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_EQ(parchemin.join(QStringLiteral(", ")).toStdString(), "Fond1.jpg, Fond5.jpg");
    EXPECT_EQ(astronomie.join(QStringLiteral(", ")).toStdString(), "Fond0-Hubble2010-13-2.jpg");
}

INSTANTIATE_TEST_SUITE_P(
    Langues, DialoguesOptionsLangues,
    ::testing::Values(Langue{"FR",
                             {"Part de Fortune", "Part de l'Esprit", "Part d'Éros"},
                             {"Maison 1", "[ Vénus ]", "[ - Part d'Esprit ]"}},
                      Langue{"US",
                             {"Part of Fortune", "Part of Spirit", "Part of Eros"},
                             {"House 1", "[ Venus ]", "[ - Part of Spirit ]"}},
                      Langue{"IT",
                             {"Parte di Fortuna", "Parte dello Spirito", "Parte di Eros"},
                             {"Casa 1", "[ Venere ]", "[ - Parte dello Spirito ]"}},
                      Langue{"SP",
                             {"Parte de la Fortuna", "Parte del Espíritu", "Parte de Eros"},
                             {"Casa 1", "[ Venus ]", "[ - Parte del Espíritu ]"}}));

}  // namespace essai_dialogues_options_ecran
