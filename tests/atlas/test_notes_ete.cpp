// The notes of the summer-time data in the entry form's message box: a note line that holds no
// text shows no message (the country notes that the data leave empty).

#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/ZvTemps.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "langue_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_notes_ete {

namespace {

struct Message {
    QString texte;
    int32_t couleur;
};

class NotesEte : public ::testing::Test {
protected:
    void SetUp() override
    {
        servicesSaisie.AfficherMessageSaisie = [this](const QString& t, int32_t c) { messages.push_back({t, c}); };
    }
    void TearDown() override
    {
        servicesSaisie = ServicesSaisie{};
        DossierProgramme = ancien;
    }
    QString ancien = DossierProgramme;
    std::vector<Message> messages;
};

TEST_F(NotesEte, AnEmptyNoteShowsNoMessage)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QFile f(dossier.filePath(QStringLiteral("EteN11US.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0001 First note\r\n0002 \r\n0003    \r\n0004 Fourth note\r\n0005 Last\r\n");
    f.close();
    DossierProgramme = dossier.path() + u'/';
    const struct {
        int16_t n;
        const char* attendu;   // nullptr: nothing shown
    } cas[] = {{1, "First note"}, {2, nullptr}, {3, nullptr}, {4, "Fourth note"}, {5, nullptr}};
    for (const auto& c : cas) {
        messages.clear();
        S0A::LireNoteEte(QStringLiteral("EteN11US.dat"), c.n, QString(), kCouleurNoire);
        if (c.attendu) {
            ASSERT_EQ(messages.size(), 1u) << c.n;
            EXPECT_EQ(messages[0].texte, QString::fromLatin1(c.attendu));
        } else {
            EXPECT_TRUE(messages.empty()) << c.n;
        }
    }
    // With a prefix, a note with text is shown after it.
    messages.clear();
    S0A::LireNoteEte(QStringLiteral("EteN11US.dat"), 4, QStringLiteral("Germany"), kCouleurNoire);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, QStringLiteral("Germany\nFourth note"));
}

// Where the user meets it: the automatic offset of a German town of 1950 (Germany has the
// country note 386 before 1960, which the generated data leave empty) shows no empty message.
TEST_F(NotesEte, AutomaticOffsetOfAGermanTownShowsNoEmptyMessage)
{
    LangueChargee langue{2, QStringLiteral("US")};
    ASSERT_TRUE(langue.charge());
    DossierEte = QStringLiteral(VELMOR_DATA_DIR);
    S0A::ConstruireListePaysEte();
    NiveauxSaisie.NiveauSaisieCourant = 0;
    TypeDecalageSlot.fill(1);
    SaisieSimplifiee = ValidationEnCours = VerrouMessages = false;
    CalendrierSaisie = 0;
    QString pays;
    for (int16_t p = 1; p <= NombrePaysIndex; ++p)
        if (NumerosPaysEte[p - 1] == 9004) pays = NomsPaysEte[p - 1];
    ASSERT_FALSE(pays.isEmpty());
    servicesSaisie.TagDecalageAuto = [] { return QString(); };
    servicesSaisie.GetPays = [pays] { return pays; };
    servicesSaisie.TexteVille = [] { return QStringLiteral("BERLIN"); };
    LatitudeSaisie = 52.52;
    LongitudeSaisie = 13.41f;
    JourSaisie = ZvTemps().JD0(15, 1, 1950) + 0.5;
    Ete::CalculerDecalageUT();
    EXPECT_FLOAT_EQ(DecalageSaisie, 1.0f);
    for (const Message& m : messages) EXPECT_FALSE(m.texte.trimmed().isEmpty());
}

}  // namespace

}  // namespace essai_notes_ete
