// The rectification of a birth time by transits on the user's road: a natal chart (15 June 1990
// 12:30 UT, Paris), "Rectification with Transits" from the menu, the Sun chosen with the
// conjunction and the square, three event dates typed and OK: the search runs and its candidate
// moments are listed in a table window; the natal chart in memory and the options are as before.
//
// Reference value: references_rectification.mjs (astronomy-engine 2.1.19): the Sun of the first
// event (3 September 2008, 0h UT) at 160.8690 degrees, reached by the Midheaven of Paris on
// 1 January 2024 (the date of the search) at 03h 58m 43s UT.

#include "TableauxEssai.h"
#include "RechercheEssai.h"
#include "ReponsesModales.h"
#include "SaisiesDialogues.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "predictive/RectificationTransits.h"
#include "predictive/forms/FrmRectif.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FrmDonne.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace essai_rectification {

namespace {

using Rectification = ProgrammeEssai;

}  // namespace

TEST_F(Rectification, ThreeEventsListTheirCandidatesAndLeaveTheNatalChart)
{
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        OptStr[11] = QString(47, u'0');
        for (int p = 0; p <= 9; ++p) OptStr[11][p] = u'2';
        OptInt[248] = 0;
        OptionsVoisins::DefinirFichiers(79, QString());
        const auto natal = LongitudePoint[0];
        const auto natalTropical = LongitudeTropicalePoint[0];
        const double jour = JourJulienSlot[0];
        const QString selection1 = OptStr[9], selection2 = OptStr[12], aspects = OptStr[34];
        const int16_t reglage182 = OptInt2[182], reglage55 = OptInt2[55], point84 = OptInt[84];
        const int fenetres = FenetresTableau::NombreOuvertes();
        Reponses r({{QStringLiteral("FrmRectif"), [&](QWidget* w) {
            auto* f = static_cast<FrmRectif*>(w);
            f->ChxPla[0]->click();   // the Sun
            for (int a : {0, 3})     // the conjunction and the square
                if (!f->ChkAsp[size_t(a)]->isChecked()) f->ChkAsp[size_t(a)]->click();
            Taper(f->TxtDat[0], QStringLiteral("3.9.2008"));
            Taper(f->TxtDat[1], QStringLiteral("21.5.2012"));
            Taper(f->TxtDat[3], QStringLiteral("14.2.2019"));
            f->CmdOP[0]->click();
        }}});
        Lancer(535, QStringLiteral("Rectification par les Transits"));
        for (int i = 0; i < 500 && FenetresTableau::NombreOuvertes() == fenetres; ++i) QTest::qWait(20);
        EXPECT_TRUE(r.fini());
        EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
        ASSERT_EQ(FenetresTableau::NombreOuvertes(), fenetres + 1);
        const QStringList lignes = LignesResultats();
        EXPECT_FALSE(lignes.isEmpty());
        // Candidates of the Midheaven and the Ascendant, in conjunction or square, to the pseudo-planets
        // of events 1, 2 and 4 (points 0, 1 and 3: named as the Sun, the Moon and Venus).
        bool reference = false;
        for (const QString& l : lignes) {
            const QStringList c = l.split(u'|');
            // Date, moving point, aspect, point reached: the candidates are instants, no end column.
            ASSERT_EQ(c.size(), 4) << qPrintable(l);
            EXPECT_TRUE(c[0].startsWith(QStringLiteral("01.Jan.2024 "))) << qPrintable(l);
            EXPECT_TRUE(c[1] == QStringLiteral("Milieu-Ciel") || c[1] == QStringLiteral("Ascendant")) << qPrintable(l);
            EXPECT_TRUE(QStringList({"000°", "090°", "270°"}).contains(c[2])) << qPrintable(l);
            EXPECT_TRUE(QStringList({"Soleil", "Lune", "Vénus"}).contains(c[3])) << qPrintable(l);
            reference = reference || (c[0].startsWith(QStringLiteral("01.Jan.2024 03h 58m")) &&
                                      c[1] == QStringLiteral("Milieu-Ciel") && c[2] == QStringLiteral("000°") &&
                                      c[3] == QStringLiteral("Soleil"));
        }
        EXPECT_TRUE(reference) << qPrintable(lignes.join(u'\n'));
        // The natal chart in memory and the options are as they were.
        EXPECT_EQ(JourJulienSlot[0], jour);
        EXPECT_EQ(LongitudePoint[0], natal);
        EXPECT_EQ(LongitudeTropicalePoint[0], natalTropical);
        EXPECT_EQ(OptStr[9], selection1);
        EXPECT_EQ(OptStr[12], selection2);
        EXPECT_EQ(OptStr[34], aspects);
        EXPECT_EQ(OptInt2[182], reglage182);
        EXPECT_EQ(OptInt2[55], reglage55);
        EXPECT_EQ(OptInt[84], point84);
        EXPECT_EQ(CommandeCarte, 106);
    });
}

// After a date search shown as a graph (or as a listing), the rectification still lists its
// candidates in a date table, and the search's own choice of output is kept for the next search.
TEST_F(Rectification, TheCandidatesGoToATableWhateverOutputTheLastSearchChose)
{
    for (const int16_t sortie : {int16_t(4), int16_t(2)}) {
        SCOPED_TRACE(sortie);
        Executer([&](FrmPelwick&) {
            ChargerNatal();
            OptStr[11] = QString(47, u'0');
            for (int p = 0; p <= 9; ++p) OptStr[11][p] = u'2';
            OptInt[248] = 0;
            OptionsVoisins::DefinirFichiers(79, QString());
            SortieRecherche = sortie;
            const int fenetres = FenetresTableau::NombreOuvertes();
            Reponses r({{QStringLiteral("FrmRectif"), [&](QWidget* w) {
                auto* f = static_cast<FrmRectif*>(w);
                f->ChxPla[0]->click();
                if (!f->ChkAsp[0]->isChecked()) f->ChkAsp[0]->click();
                Taper(f->TxtDat[0], QStringLiteral("3.9.2008"));
                f->CmdOP[0]->click();
            }}});
            Lancer(535, QStringLiteral("Rectification par les Transits"));
            for (int i = 0; i < 500 && FenetresTableau::NombreOuvertes() == fenetres; ++i) QTest::qWait(20);
            EXPECT_TRUE(r.fini());
            ASSERT_EQ(FenetresTableau::NombreOuvertes(), fenetres + 1) << "no date table was shown";
            const QStringList lignes = LignesResultats();
            ASSERT_FALSE(lignes.isEmpty());
            for (const QString& l : lignes) EXPECT_TRUE(l.startsWith(QStringLiteral("01.Jan.2024 "))) << qPrintable(l);
            EXPECT_EQ(SortieRecherche, sortie);
            SortieRecherche = 0;
        });
    }
}

}  // namespace essai_rectification
