// The fixed orbs of the date searches and the minimum numbers of aspects: rows read from their
// slots, typed values stored only when every row reads (a comma as the decimal point, tenths of a
// degree in the orb slots, two characters an aspect code in OptStr(40)), a refused row named with
// its message. Expected values: worked examples of the two settings (1,5 stores 15; an emptied
// count stores "0"; -1 stores "-1") and the French string table.
#include "EssaiFrancais.h"
#include "astro/CodesAspects.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Messages.h"
#include "predictive/OrbesFixesDates.h"
#include "predictive/ZonesZodiacales.h"

#include <gtest/gtest.h>

namespace essai_orbes_fixes_dates {

namespace {

using OrbesFixesDates::Modele;

class OrbesFixesEssai : public EssaiFrancais {
protected:
    void SetUp() override
    {
        EssaiFrancais::SetUp();
        ASP::InstallerServicesOptions();
    }
};

TEST_F(OrbesFixesEssai, FixedOrbsAreTypedInDegreesAndStoredInTenths)
{
    OptInt2[201 + 0] = 25;
    OptInt2[201 + 4] = 0;
    OptInt2[201 + 19] = 100;
    Modele m;
    m.Charger(false, {0, 4, 19, 119});
    ASSERT_EQ(m.lignes.size(), 3u);   // 119 has no slot
    EXPECT_EQ(m.titre, QStringLiteral("Recherche de dates avec Orbes Fixes"));
    EXPECT_EQ(m.lignes[0].texte, QStringLiteral("2.5"));
    EXPECT_EQ(m.lignes[2].texte, QStringLiteral("10"));
    const struct {
        QString texte;
        bool valide;
        int16_t dixiemes;
    } cas[] = {{QStringLiteral("1,5"), true, 15}, {QStringLiteral(""), true, 0},
               {QStringLiteral("360"), true, 3600}, {QStringLiteral("361"), false, 0},
               {QStringLiteral("x"), false, 0},     {QStringLiteral("-1"), false, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        OptInt2[201 + 4] = 7;
        Modele n;
        n.Charger(false, {0, 4});
        n.lignes[1].texte = c.texte;
        const auto refus = n.Verifier();
        EXPECT_EQ(refus.has_value(), !c.valide);
        if (refus) {
            EXPECT_EQ(refus->ligne, 1);
            EXPECT_EQ(refus->message, QStringLiteral("L'orbe doit être un nombre de degrés de 0 à 360."));
            continue;
        }
        n.Enregistrer();
        EXPECT_EQ(OptInt2[201 + 4], c.dixiemes);
        EXPECT_EQ(OptInt2[201 + 0], 25);
    }
}

TEST_F(OrbesFixesEssai, MinimumCountsAreTwoCharactersAnAspectAndOnlyNumbersFromMinusOneTo99)
{
    OptStr[40] = QString(100, u' ');
    OptStr[40][2] = u'3';   // the conjunction (code 1): at least 3
    Modele m;
    m.Charger(true, {});
    ASSERT_FALSE(m.lignes.empty());
    EXPECT_EQ(m.lignes[0].cle, 1);   // the display order begins with the conjunction
    EXPECT_EQ(m.lignes[0].texte, QStringLiteral("3"));
    for (const OrbesFixesDates::Ligne& l : m.lignes) EXPECT_FALSE(l.cle >= 31 && l.cle <= 34) << l.cle;
    m.lignes[0].texte = QStringLiteral("-1");
    m.lignes[1].texte = QString();
    m.lignes[2].texte = QStringLiteral("12");
    ASSERT_FALSE(m.Verifier().has_value());
    m.Enregistrer();
    const QString& s = OptStr[40];
    ASSERT_EQ(s.size(), 100);
    EXPECT_EQ(s.mid(2, 2), QStringLiteral("-1"));
    EXPECT_EQ(s.mid(2 * m.lignes[1].cle, 2), QStringLiteral("0 "));
    EXPECT_EQ(s.mid(2 * m.lignes[2].cle, 2), QStringLiteral("12"));
    for (const QString& mauvais : {QStringLiteral("ab"), QStringLiteral("100"), QStringLiteral("-2")}) {
        Modele n;
        n.Charger(true, {});
        n.lignes[3].texte = mauvais;
        const auto refus = n.Verifier();
        ASSERT_TRUE(refus.has_value()) << mauvais.toStdString();
        EXPECT_EQ(refus->ligne, 3);
        EXPECT_EQ(refus->message,
                  QStringLiteral("Le nombre d'aspects doit être -1 (aucun), 0 (indifférent) ou un nombre jusqu'à 99."));
    }
}

}  // namespace

// The counts' frame and the zodiacal walk's refusal of an empty period read in the interface's
// language.
TEST_F(OrbesFixesEssai, TheCountsFrameAndTheEmptyPeriodMessageReadInTheInterfacesLanguage)
{
    {
        Modele m;
        m.Charger(true, {});
        EXPECT_EQ(m.legendeCadre, QString::fromUtf8("Nb Aspects Mini (-1=Aucun, 0=Indifférent)\u00a0:"));
    }
    const LangueChargee anglais(2, QStringLiteral("US"));
    Modele m;
    m.Charger(true, {});
    EXPECT_EQ(m.legendeCadre, QStringLiteral("Min. number of aspects (-1 = none, 0 = any):"));
    JourJulienSlot[1] = JourJulienSlot[3] = 2461000.5;
    Messages::Enregistreur messages;
    D2::RechercheZodiacalePasAPas();
    EXPECT_EQ(messages.textes, QStringList{QStringLiteral("Enter a period longer than zero")});
}

}  // namespace essai_orbes_fixes_dates
