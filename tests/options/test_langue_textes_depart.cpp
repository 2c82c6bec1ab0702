// The language of the interpretation texts when the interface language changes between starts: a
// language the user chose stays (and the user is told), otherwise the texts follow the interface
// (and the user is told when they were in another language until then). The notes are read in the
// interface language from the shipped string tables.

#include "options/LangueTextesDepart.h"

#include "common/LangueChargee.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "options/Options.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_langue_textes_depart {

using LangueTextesDepart::Decider;
using LangueTextesDepart::Note;

TEST(LangueTextesDepart, TheUsersChoiceStaysAndAnUnchosenLanguageFollowsTheInterface)
{
    struct Cas {
        const char* quoi;
        int16_t option, choisie, interface, precedente;
        int16_t langue;
        Note note;
        bool nouveau = false;
    };
    const Cas cas[] = {
        {"a fresh folder", 0, 0, 3, 0, 3, Note::Aucune},
        {"a fresh folder whose factory options name French", 1, 0, 4, 0, 4, Note::Aucune, true},
        {"the same interface as before", 3, 0, 3, 3, 3, Note::Aucune},
        // A folder first used in French, started in Italian: the texts follow, the user is told.
        {"French kept by the first start, now Italian", 1, 0, 3, 1, 3, Note::Suit},
        {"an older folder whose previous interface is unknown", 1, 0, 4, 0, 4, Note::Suit},
        // Chosen in a text window: it stays, and a new interface language is told about.
        {"French chosen, interface now Spanish", 1, 1, 4, 3, 1, Note::Garde},
        {"French chosen, interface unchanged", 1, 1, 3, 3, 1, Note::Aucune},
        {"the chosen language became the interface's", 2, 2, 2, 1, 2, Note::Aucune},
        {"German (Uranian texts) chosen", 5, 5, 2, 1, 5, Note::Garde},
        {"a marker out of range is no choice", 1, 9, 2, 1, 2, Note::Suit},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto d = Decider(c.option, c.choisie, c.interface, c.precedente, c.nouveau);
        EXPECT_EQ(d.langue, c.langue);
        EXPECT_EQ(d.note, c.note);
    }
}

class LangueTextesApplique : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_reglages.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_reglages.path());
        m_option = OptInt[180];
    }
    void TearDown() override { OptInt[180] = m_option; }
    QTemporaryDir m_reglages;
    int16_t m_option = 0;
};

// Three starts of one user folder, as a user meets them: French first, then Italian (the texts
// follow, told in Italian), the user chooses French texts in a text window, then a Spanish start
// keeps them in French and says so in Spanish.
TEST_F(LangueTextesApplique, ThreeStartsInThreeLanguagesTellTheUserWhatTheTextsDo)
{
    {
        LangueChargee fr(1, QStringLiteral("FR"));
        ASSERT_TRUE(fr.charge());
        OptInt[180] = 1;
        Messages::Enregistreur messages;
        LangueTextesDepart::Appliquer();
        EXPECT_EQ(OptInt[180], 1);
        EXPECT_TRUE(messages.textes.isEmpty());
    }
    {
        LangueChargee it(3, QStringLiteral("IT"));
        ASSERT_TRUE(it.charge());
        Messages::Enregistreur messages;
        LangueTextesDepart::Appliquer();
        EXPECT_EQ(OptInt[180], 3);
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_TRUE(messages.textes[0].startsWith(QStringLiteral("I testi interpretativi sono ora in italiano,")))
            << messages.textes[0].toStdString();
        // The user picks French in a text window's frame.
        LangueTextesDepart::Choisir(1);
        EXPECT_EQ(OptInt[180], 1);
    }
    {
        LangueChargee sp(4, QStringLiteral("SP"));
        ASSERT_TRUE(sp.charge());
        Messages::Enregistreur messages;
        LangueTextesDepart::Appliquer();
        EXPECT_EQ(OptInt[180], 1);
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_TRUE(
            messages.textes[0].startsWith(QStringLiteral("Los textos de interpretaci\u00f3n siguen en franc\u00e9s,")))
            << messages.textes[0].toStdString();
        // Choosing the interface's own language is no lasting choice: the next interface leads.
        LangueTextesDepart::Choisir(4);
    }
    {
        LangueChargee us(2, QStringLiteral("US"));
        ASSERT_TRUE(us.charge());
        Messages::Enregistreur messages;
        LangueTextesDepart::Appliquer();
        EXPECT_EQ(OptInt[180], 2);
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_TRUE(messages.textes[0].startsWith(QStringLiteral("Interpretation texts are now in English,")))
            << messages.textes[0].toStdString();
    }
}

}  // namespace essai_langue_textes_depart
