// The date field of a dialog tied to a chart slot.
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/MemoMenu.h"

#include <gtest/gtest.h>

namespace essai_memo_date {

using namespace GestionOptions;

namespace {

// Every test runs on the French texts, with dates typed in day, month, year order. The language
// number and code are set before the texts are loaded, and the month names are filled after that.
class DateCarte : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dossier = DossierProgramme;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        LangueCourante = 1;
        CodeLangueTexte = QStringLiteral("FR");
        ASSERT_TRUE(Ressources::ChargerLangue(true));
        GestionDate::InitNomsMois();
        OrdreDate = QStringLiteral("JMA");
        JourDat = MoisDat = AnneeDat = 0;
    }
    // The slot arrays are globals, so all four slots go back to no date whatever the test wrote.
    // OrdreDate and the date globals are not put back here, since SetUp sets them before each
    // test.
    void TearDown() override
    {
        Ressources::ChargerLangue(false);
        LangueCourante = 0;
        CodeLangueTexte = QStringLiteral("XX");
        DossierProgramme = m_dossier;
        JourJulienSlot = {kSansDate, kSansDate, kSansDate, kSansDate};
        TypeDecalageSlot = {1, 1, 1, 1};
        DecalageUTSlot = {99, 99, 99, 99};
    }
    // The expected text comes from the program's own formatter at hour 0, so the tests check how a
    // typed date is read and not how it is laid out.
    static QString Attendu(float j, float m, float a)
    {
        return MiseEnForme::FormatDate(4, 2, 0, GestionDate::JourJ2000(0, j, m, a));
    }
    QString m_dossier;
};

}  // namespace

TEST_F(DateCarte, TypedDatesWithoutASlot)
{
    struct Cas { const char* texte; QString attendu; };
    // Slash and comma are accepted although the separator passed is a point. Day 32, day 0, month
    // 13 and a missing year give an empty text, while an hour typed after the date is kept behind
    // it.
    const Cas cas[] = {
        {"12/3/2024", Attendu(12, 3, 2024)},
        {"12,3,2024", Attendu(12, 3, 2024)},
        {"32.3.2024", QString()},
        {"0.3.2024", QString()},
        {"12.13.2024", QString()},
        {"12.Mars.2024", Attendu(12, 3, 2024)},
        {"12.3.2024 14h30", Attendu(12, 3, 2024) + QStringLiteral(" 14h30")},
        {"12.3.-44", Attendu(12, 3, -44)},
        {"12.3", QString()},
        {"", QString()},
    };
    for (const Cas& c : cas) {
        // Without this reset, a typed date equal to the one in the globals would come back as
        // typed, as the end of the test shows, instead of formatted.
        JourDat = MoisDat = AnneeDat = 0;   // the date globals hold another date
        EXPECT_EQ(DateTexteCarte(-1, false, QStringLiteral("."), QString::fromUtf8(c.texte)).toStdString(),
                  c.attendu.toStdString()) << c.texte;
    }
    // The date the globals already hold is given back as typed.
    GestionDate::JourJ2000(0, 12, 3, 2024);
    JourDat = 12;
    MoisDat = 3;
    AnneeDat = 2024;
    EXPECT_EQ(DateTexteCarte(-1, false, QStringLiteral("."), QStringLiteral("12/3/2024")), QStringLiteral("12/3/2024"));
    // With the second argument true and no slot, even a text that is no date comes back untouched.
    EXPECT_EQ(DateTexteCarte(-1, true, QStringLiteral("."), QStringLiteral("n'importe")), QStringLiteral("n'importe"));
}

TEST_F(DateCarte, OtherDateOrders)
{
    OrdreDate = QStringLiteral("AMJ");
    const QString attendu = Attendu(12, 3, 2024);
    JourDat = MoisDat = AnneeDat = 0;
    EXPECT_EQ(DateTexteCarte(-1, false, QString(), QStringLiteral("2024.3.12")).toStdString(), attendu.toStdString());
    OrdreDate = QStringLiteral("MJA");
    // The expected text is computed again after each change of OrdreDate, so it is formatted under
    // the same order as the result. Here 3/12/2024 is month 3, day 12.
    const QString attenduMJA = Attendu(12, 3, 2024);
    JourDat = MoisDat = AnneeDat = 0;
    EXPECT_EQ(DateTexteCarte(-1, false, QString(), QStringLiteral("3/12/2024")).toStdString(),
              attenduMJA.toStdString());
}

TEST_F(DateCarte, ASlotTakesTheDateAtMidnightUT)
{
    CalendrierSlot[1] = 0;
    // A start value other than 0 lets the later check prove that the offset was written.
    DecalageUTSlot[1] = 2;
    const QString r = DateTexteCarte(1, false, QString(), QStringLiteral("2.1.2000"));
    EXPECT_EQ(r.toStdString(), Attendu(2, 1, 2000).toStdString());
    EXPECT_DOUBLE_EQ(JourJulienSlot[1], GestionDate::JourJ2000(0, 2, 1, 2000));
    EXPECT_EQ(TypeDecalageSlot[1], 4);
    EXPECT_EQ(DecalageUTSlot[1], 0);
    EXPECT_EQ(HeuresDecalageSlot[1], 0);
    // Reading gives the slot's own date.
    EXPECT_EQ(DateTexteCarte(1, true, QString(), QString()), MiseEnForme::FormatDateSlot(2, 1));
    // The slot's own date typed again stores nothing and gives the slot's date text.
    TypeDecalageSlot[1] = 1;
    // This call comes before the typed text is built from JourDat, MoisDat and AnneeDat. The type
    // is set to 1 beforehand, so a stored date would show as 4.
    const QString propre = MiseEnForme::FormatDateSlot(2, 1);
    EXPECT_EQ(DateTexteCarte(1, false, QString(), QStringLiteral("%1.%2.%3").arg(JourDat).arg(MoisDat).arg(AnneeDat)),
              propre);
    EXPECT_EQ(TypeDecalageSlot[1], 1);
}

}  // namespace essai_memo_date
