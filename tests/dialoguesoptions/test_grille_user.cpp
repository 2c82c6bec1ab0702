// The user tables dialog: each entry keeps its column code through moves and exchanges, a code
// stored twice is shown and saved once, a stored code the command does not offer at the moment
// (the local-sphere columns under a heliocentric level) is kept after the shown ones, and the
// strength columns 101 and 116 of general astrology are neither shown nor saved for a harmonic
// chart.
#include "common/LangueChargee.h"
#include "core/LigneCommande.h"
#include "dialoguesoptions/GrilleUser.h"
#include "dialoguesoptions/forms/FrmGrilleUser.h"

#include <QCheckBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace essai_grille_user {

// Command 57 under a heliocentric level: no local-sphere columns (25, 26 ...).
const std::vector<int16_t> kHelio{68, 19, 20, 21, 22, 23, 24, 72};

std::vector<int16_t> Codes(const std::vector<GrilleUser::Entree>& v)
{
    std::vector<int16_t> r;
    for (const auto& e : v) r.push_back(e.code);
    return r;
}

TEST(GrilleUser, EntriesKeepTheirCodesThroughMovesAndHiddenCodesAreKept)
{
    GrilleUser::Etat e = GrilleUser::Ouvrir(57, QStringLiteral("068,025,019,019,"), kHelio, false);
    EXPECT_EQ(Codes(e.affichees), (std::vector<int16_t>{68, 19}));
    EXPECT_EQ(e.gardes, (std::vector<int16_t>{25}));
    EXPECT_EQ(Codes(e.autres), (std::vector<int16_t>{20, 21, 22, 23, 24, 72}));
    for (const auto& x : e.affichees) EXPECT_FALSE(x.legende.isEmpty());

    // "Descendre" on the first entry, then its second entry goes across: the code of the entry
    // moves with it even with the hidden 025 standing between them in the stored text.
    EXPECT_EQ(GrilleUser::Echanger(e, 0, 1), 1);
    EXPECT_EQ(Codes(e.affichees), (std::vector<int16_t>{19, 68}));
    EXPECT_TRUE(GrilleUser::Deplacer(e, true, 1));   // 021 from the other list
    EXPECT_EQ(Codes(e.affichees), (std::vector<int16_t>{19, 68, 21}));
    EXPECT_TRUE(GrilleUser::Deplacer(e, false, 0));  // 019 out
    EXPECT_EQ(Codes(e.autres).back(), 19);
    EXPECT_EQ(GrilleUser::CodesStockes(e, false), (std::vector<int16_t>{68, 21, 25}));
    // "Monter" on the first entry and "Descendre" on the last change nothing.
    EXPECT_EQ(GrilleUser::Echanger(e, 0, -1), 0);
    EXPECT_EQ(GrilleUser::Echanger(e, 1, 1), 1);
    EXPECT_EQ(Codes(e.affichees), (std::vector<int16_t>{68, 21}));
    EXPECT_FALSE(GrilleUser::Deplacer(e, true, 40));

    GrilleUser::Supprimer(e);
    EXPECT_EQ(GrilleUser::CodesStockes(e, false), (std::vector<int16_t>{68, 25}));
    GrilleUser::Tout(e);
    EXPECT_EQ(e.autres.size(), 0u);
    EXPECT_EQ(e.affichees.front().code, 68);
    EXPECT_EQ(e.affichees.size(), kHelio.size());
}

TEST(GrilleUser, AnEmptyListOffersEveryColumnAndHarmonicChartsHideTwoStrengthColumns)
{
    GrilleUser::Etat e = GrilleUser::Ouvrir(57, QString(), kHelio, false);
    EXPECT_TRUE(e.affichees.empty());
    EXPECT_EQ(Codes(e.autres), kHelio);
    GrilleUser::Deplacer(e, true, 2);
    EXPECT_EQ(GrilleUser::CodesStockes(e, false), (std::vector<int16_t>{20}));

    const std::vector<int16_t> offertes{68, 27, 101, 116, 88};
    GrilleUser::Etat h = GrilleUser::Ouvrir(625, QStringLiteral("068,101,"), offertes, true);
    EXPECT_EQ(Codes(h.affichees), (std::vector<int16_t>{68}));
    for (const auto& x : h.autres) EXPECT_NE(x.code, 101);
    // 116 not stored stands in the other list; moved across, it is still not saved.
    int k = -1;
    for (size_t i = 0; i < h.autres.size(); ++i)
        if (h.autres[i].code == 116) k = int(i);
    ASSERT_GE(k, 0);
    GrilleUser::Deplacer(h, true, k);
    EXPECT_EQ(GrilleUser::CodesStockes(h, true), (std::vector<int16_t>{68}));
}

// The general astrology table's "all points" box is offered under start codes 140 and 105 only,
// with its caption from the language's texts ("Afficher tous les points" in langlib/texts/FR.txt).
TEST(GrilleUser, TheAllPointsBoxIsOfferedUnderItsStartCodesWithItsCaption)
{
    const int16_t code = CodeDemarrage;
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    for (const int16_t demarrage : {int16_t(140), int16_t(105), int16_t(0)}) {
        SCOPED_TRACE(demarrage);
        CodeDemarrage = demarrage;
        FrmGrilleUser f(625);
        EXPECT_EQ(f.ChkSecondes->isVisibleTo(&f), demarrage != 0);
        EXPECT_EQ(f.ChkSecondes->text(), QStringLiteral("Afficher tous les points"));
    }
    CodeDemarrage = code;
}

// The entries of the general astrology grid's lists are plain captions: the lunar house reads
// "Maison Lunaire" in French and "Lunar House" in English (langlib/texts/FR.txt, US.txt, text
// 1981), with no form or part separator of the string tables left in any entry.
TEST(GrilleUser, TheGeneralAstrologyEntriesReadAsPlainCaptionsInFrenchAndEnglish)
{
    struct Cas {
        int16_t langue;
        const char* code;
        const char* maison;
        const char* demeure;
    };
    const Cas cas[] = {
        {1, "FR", "Maison Lunaire", "Demeure Lunaire"},
        {2, "US", "Lunar House", "Lunar Mansion"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        LangueChargee langue(c.langue, QString::fromLatin1(c.code));
        ASSERT_TRUE(langue.charge());
        FrmGrilleUser f(625);
        QStringList entrees;
        std::map<int, QString> parCode;
        for (QListWidget* l : f.LisFic)
            for (int i = 0; i < l->count(); ++i) {
                entrees << l->item(i)->text();
                parCode[l->item(i)->data(Qt::UserRole).toInt()] = l->item(i)->text();
            }
        ASSERT_FALSE(entrees.isEmpty());
        EXPECT_EQ(parCode[75], QString::fromUtf8(c.maison));
        EXPECT_EQ(parCode[76], QString::fromUtf8(c.demeure));
        for (const QString& t : entrees) {
            EXPECT_FALSE(t.contains(u'^')) << t.toStdString();
            EXPECT_FALSE(t.contains(u'|')) << t.toStdString();
        }
    }
}

}  // namespace essai_grille_user
