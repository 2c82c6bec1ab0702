// The natal section builder: the keys of the Sun's and the Moon's groups, their aspects once.

#include "outils_textes.h"

#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/ConstructionNatale.h"
#include "texts/DocumentTexte.h"

#include <cmath>

namespace essai_construction_natale {

namespace {

constexpr double kDegre = 3.14159265358979323846 / 180.0;

class ConstructionNatale : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        OptInt[213] = 0;
        GestionShowTextes::InitAbreviations(1, true);
        FamilleTextes = 1;
        CommandePrecedente = 421;
        GenerationTexteEnCours = false;
        GestionRTF::InitDocument();
        IntroductionsTextes = true;
        SymbolesTextes = true;
        OptInt[14] = 0;
        OptInt[253] = 0;
        // The chart display choices read through the options store's arrays.
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        CommandeCarte = 78;
        m_selection = FC::LireOptStr(10);
        // The Sun and the Moon shown with their aspects in slot 0.
        FC::PointSelectionne(false, 0, -1, 2);
        FC::PointSelectionne(false, 0, -2, 2);
        // Equal houses from 0 Capricorn: 0 Aries opens house 4, 0 Leo house 8.
        SystemeMaisonsSlot[0] = 0;
        for (size_t h = 0; h < 12; ++h) CuspesSlot[0][h] = std::fmod(270.0 + 30.0 * double(h), 360.0) * kDegre;
        LongitudePoint[0][0] = 15.0 * kDegre;    // the Sun at 15 Aries
        LongitudePoint[0][1] = 135.0 * kDegre;   // the Moon at 15 Leo: a trine
        NbAspects = 1;
        ListeAspects[0] = AspectTrouve{};
        ListeAspects[0].Point1 = 0;
        ListeAspects[0].Point2 = 1;
        ListeAspects[0].Code = 5;
        ListeAspects[0].Valeur = 120.0f;
    }
    void TearDown() override
    {
        NbAspects = 0;
        IntroductionsTextes = SymbolesTextes = false;
        FC::EcrireOptStr(10, m_selection);
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        CommandeCarte = 254;
        GestionRTF::EffacerDocument();
        DossiersTextes::TearDown();
    }
    static QStringList Clefs()
    {
        QStringList c;
        for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i) c << DocumentTexte.Clefs[0][i];
        return c;
    }

private:
    QString m_selection;
};

TEST_F(ConstructionNatale, TheSunAndTheMoonGiveTheirKeysAndTheirTrineOnce)
{
    GestionShowTextes::AjouterGroupeNatal(3, 0);
    GestionShowTextes::AjouterGroupeNatal(5, 0);
    const QStringList c = Clefs();
    ASSERT_EQ(c.size(), 13) << qPrintable(c.join(QStringLiteral(" / ")));
    const char* attendues[] = {"INTRO SOL", "SYMBOLESIG|LG|M A|MA|", "SOL BEL", nullptr, "SOL M04", "SOL LUN +++",
                               // The Moon: the joint introduction, then its keys; the trine is there.
                               "INTRO SOL LUN", "INTRO LUN", "SYMBOLESIG|LG|N E|MA|", "LUN LIO", nullptr, "LUN M08",
                               "ASPECT BIS"};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        if (attendues[i]) EXPECT_EQ(c[i].toStdString(), attendues[i]);
        else EXPECT_TRUE(c[i].startsWith(QStringLiteral("SYMBOLEMAI|LG|"))) << qPrintable(c[i]);
    }
    EXPECT_TRUE(c[3].startsWith(QStringLiteral("SYMBOLEMAI|LG|M |MA|")));
    EXPECT_EQ(DocumentTexte.Sources[0][13].toStdString(), "SOL LUN +++");
}

TEST_F(ConstructionNatale, AnAspectMetAgainIsLeftOutWhenAskedAndSpecialGroupsHaveNoHouse)
{
    OptInt[253] = 1;
    GestionShowTextes::AjouterGroupeNatal(3, 0);
    GestionShowTextes::AjouterGroupeNatal(5, 0);
    EXPECT_FALSE(Clefs().contains(QStringLiteral("ASPECT BIS")));
    EXPECT_EQ(Clefs().count(QStringLiteral("SOL LUN +++")), 1);
    GestionRTF::EffacerDocument();
    GestionRTF::InitDocument();
    // The Sun with the Ascendant: one key of both signs; the introduction group alone.
    LongitudePoint[0][20] = 275.0 * kDegre;   // 5 Capricorn
    IntroductionsTextes = false;
    GestionShowTextes::AjouterGroupeNatal(4, 0);
    GestionShowTextes::AjouterGroupeNatal(1, 0);
    EXPECT_EQ(Clefs(), (QStringList{QStringLiteral("BEL ASC CAP"), QStringLiteral("INTRO NATAL")}));
    EXPECT_EQ(GestionShowTextes::ClasseAspect(1), QStringLiteral("000"));
    EXPECT_EQ(GestionShowTextes::ClasseAspect(4), QStringLiteral("---"));
    EXPECT_EQ(GestionShowTextes::ClasseAspect(2), QString());
}


// Mercury at 15 Sagittarius trines the Sun and the Moon: both trines are written in the Sun's and
// the Moon's groups, so Mercury's group meets them again one after the other; one line sends the
// reader back to them, not one line for each.
TEST_F(ConstructionNatale, AnAspectMetAgainIsReferredBackOnceForARun)
{
    FC::PointSelectionne(false, 0, -3, 2);
    LongitudePoint[0][2] = 255.0 * kDegre;
    NbAspects = 3;
    for (const auto& [i, autre] : {std::pair{1, 0}, std::pair{2, 1}}) {
        ListeAspects[size_t(i)] = AspectTrouve{};
        ListeAspects[size_t(i)].Point1 = int16_t(autre);
        ListeAspects[size_t(i)].Point2 = 2;
        ListeAspects[size_t(i)].Code = 5;
        ListeAspects[size_t(i)].Valeur = 120.0f;
    }
    for (const int16_t groupe : {3, 5, 6}) GestionShowTextes::AjouterGroupeNatal(groupe, 0);
    const QStringList c = Clefs();
    for (const char* clef : {"SOL LUN +++", "SOL MER +++", "LUN MER +++"})
        EXPECT_EQ(c.count(QString::fromLatin1(clef)), 1) << clef << ": " << qPrintable(c.join(QStringLiteral(" / ")));
    for (int i = 1; i < c.size(); ++i)
        EXPECT_FALSE(c[i] == QStringLiteral("ASPECT BIS") && c[i - 1] == c[i])
            << i << ": " << qPrintable(c.join(QStringLiteral(" / ")));
    // Mercury's group ends with the one line that refers to both of its trines above.
    ASSERT_FALSE(c.isEmpty());
    EXPECT_EQ(c.back(), QStringLiteral("ASPECT BIS")) << qPrintable(c.join(QStringLiteral(" / ")));
    EXPECT_EQ(c.count(QStringLiteral("ASPECT BIS")), 2) << "the Moon's trine with the Sun, then Mercury's two trines";
}

// The same chart with the English texts: the keys take the English codes of the points and signs
// (SUN, MOO; ARI, LEO) and the English house letter H, in the same order.
TEST_F(ConstructionNatale, TheKeysInEnglishSpelling)
{
    GestionShowTextes::InitAbreviations(2, true);
    GestionShowTextes::InitPrefixesClefs(2);
    GestionShowTextes::AjouterGroupeNatal(3, 0);
    GestionShowTextes::AjouterGroupeNatal(5, 0);
    const QStringList c = Clefs();
    GestionShowTextes::InitAbreviations(1, true);
    GestionShowTextes::InitPrefixesClefs(1);
    ASSERT_EQ(c.size(), 13) << qPrintable(c.join(QStringLiteral(" / ")));
    const char* attendues[] = {"INTRO SUN", nullptr, "SUN ARI", nullptr, "SUN H04", "SUN MOO +++",
                               "INTRO SUN MOO", "INTRO MOO", nullptr, "MOO LEO", nullptr, "MOO H08", "ASPECT BIS"};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        if (attendues[i]) EXPECT_EQ(c[i].trimmed().toStdString(), attendues[i]);
        else EXPECT_TRUE(c[i].startsWith(QStringLiteral("SYMBOLE"))) << qPrintable(c[i]);
    }
}

}  // namespace

}  // namespace essai_construction_natale

namespace essai_construction_natale {

// With paragraph titles, an aspect's title is its caption, a blank, then "en" and the aspect's name.
TEST_F(ConstructionNatale, AnAspectTitleKeepsABlankBeforeTheAspectName)
{
    OptInt[14] = 1;
    GestionShowTextes::AjouterGroupeNatal(3, 0);
    QString titre;
    for (const QString& c : Clefs())
        if (c.contains(QStringLiteral("|TI|")) && c.contains(QStringLiteral("SOL LUN"))) titre = c;
    OptInt[14] = 0;
    ASSERT_FALSE(titre.isEmpty()) << qPrintable(Clefs().join(QStringLiteral(" / ")));
    EXPECT_TRUE(titre.contains(QStringLiteral("SOL LUN +++ ") + Ressources::Texte(1439) + u' ')) << qPrintable(titre);
}

}  // namespace essai_construction_natale
