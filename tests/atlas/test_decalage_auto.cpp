// The automatic UT offset of an entry level with its messages, over the generated summer-time
// data, in French.

#include "atlas/BaseEte.h"
#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/ZvTemps.h"
#include "core/CartesSlots.h"
#include "core/Messages.h"
#include "langue_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_decalage_auto {

namespace {

// One call of the message callback, kept whole so that a test can check the wording and the colour
// together.
struct Message {
    QString texte;
    int32_t couleur;
};

// Puts the global entry state in a known condition and replaces the form's callbacks with lambdas
// over the members below. A test sets tag and place, calls Ete::CalculerDecalageUT(), then reads
// DecalageSaisie and what the callbacks recorded.
class DecalageAuto : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no test runs with unloaded
        // texts.
        ASSERT_TRUE(langue.charge());
        DossierEte = QStringLiteral(VELMOR_DATA_DIR);
        NomFrance = Ressources::Texte(9076);
        S0A::ConstruireListePaysEte();
        // These globals outlive each test, so they are set again here rather than trusted to hold
        // their initial values.
        NiveauxSaisie.NiveauSaisieCourant = 0;
        NiveauxSaisie.TypeSaisie = -1;
        TypeDecalageSlot.fill(1);
        ComptePaysIntrouvable = 0;
        SaisieSimplifiee = ValidationEnCours = VerrouMessages = false;
        CalendrierSaisie = 0;
        servicesSaisie.AfficherMessageSaisie = [this](const QString& t, int32_t c) { messages.push_back({t, c}); };
        servicesSaisie.TagDecalageAuto = [this] { return tag; };
        servicesSaisie.SetTagDecalageAuto = [this](const QString& t) { tag = t; };
        servicesSaisie.SetValeurDecalageAuto = [this](int16_t v) { coche = v; };
        servicesSaisie.GetPays = [this] { return pays; };
        servicesSaisie.TexteVille = [this] { return ville; };
        servicesSaisie.ViderNotes = [this] { ++vidages; };
    }
    // The callbacks capture this, so they must be dropped before the fixture is destroyed.
    void TearDown() override { servicesSaisie = ServicesSaisie{}; }

    void Placer(const QString& p, const QString& v, double lat, double lon, int a, int m, int j, double h)
    {
        pays = p;
        ville = v;
        LatitudeSaisie = lat;
        LongitudeSaisie = float(lon);
        // The hour enters as a fraction of a day: 12 adds 0.5 to the day number of the date.
        JourSaisie = ZvTemps().JD0(int16_t(j), int16_t(m), int16_t(a)) + h / 24.0;
    }
    // Looks for the resource text inside the messages, which may carry more around it; A() below
    // demands the full wording and the colour.
    bool Contient(int texte) const
    {
        for (const Message& m : messages)
            if (m.texte.contains(Ressources::Texte(texte))) return true;
        return false;
    }
    // The entry form showed exactly this message in this colour (the French wordings are
    // written out here, as the user reads them).
    bool A(const char* texte, int32_t couleur) const
    {
        const QString t = QString::fromUtf8(texte);
        for (const Message& m : messages)
            if (m.texte == t && m.couleur == couleur) return true;
        return false;
    }
    // Failure output only: each recorded message with its colour, one per line.
    std::string Tous() const
    {
        std::string r;
        for (const Message& m : messages) r += m.texte.toStdString() + " [" + std::to_string(m.couleur) + "]\n";
        return r;
    }

    LangueChargee langue{1, QStringLiteral("FR")};
    std::vector<Message> messages;
    QString tag, pays, ville;
    int16_t coche = 1;
    int vidages = 0;
};

TEST_F(DecalageAuto, AutomaticOffsetOfParis)
{
    Placer("France", "PARIS", 48.86, 2.35, 2021, 7, 6, 12);
    Ete::CalculerDecalageUT();
    EXPECT_FLOAT_EQ(DecalageSaisie, 2.0f);
    Placer("France", "PARIS", 48.86, 2.35, 2021, 12, 6, 12);
    Ete::CalculerDecalageUT();
    EXPECT_FLOAT_EQ(DecalageSaisie, 1.0f);
    // Before the first standard time: the place's mean time, with text 1656.
    messages.clear();
    Placer("France", "NICE", 43.7, 7.27, 1850, 7, 6, 12);
    Ete::CalculerDecalageUT();
    // Mean time is the longitude at 15 degrees an hour, unrounded: 7.27 / 15 is about 0.4847 h.
    EXPECT_NEAR(DecalageSaisie, 7.27 / 15, 1e-5);
    EXPECT_TRUE(A("Heure Locale Moyenne", kCouleurNoire)) << Tous();
}

TEST_F(DecalageAuto, KindsThatComputeNothing)
{
    tag = "NH";
    // An arbitrary value that no rule here would yield, so finding it again proves that "NH" left
    // the offset alone.
    DecalageSaisie = 3.5f;
    Placer("France", "PARIS", 48.86, 2.35, 2021, 7, 6, 12);
    Ete::CalculerDecalageUT();
    EXPECT_FLOAT_EQ(DecalageSaisie, 3.5f);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(vidages, 1);
    tag = "UT";
    Ete::CalculerDecalageUT();
    EXPECT_FLOAT_EQ(DecalageSaisie, 0.0f);
    tag = "LMT";
    LongitudeSaisie = -75;
    Ete::CalculerDecalageUT();
    // -75 / 15 = -5: "LMT" follows the longitude even for a modern date.
    EXPECT_FLOAT_EQ(DecalageSaisie, -5.0f);
}

TEST_F(DecalageAuto, HandMadeOffsetFarFromTheLongitude)
{
    struct Cas { float decalage, longitude; bool avertit; };
    // The gap is measured against longitude / 15 and around the 24-hour circle. 170 degrees gives
    // 11.33, so -11 is 22.33 away directly but only 1.67 across the date line, hence no warning. 5
    // against -5 and -3 against 0.16 do warn.
    const Cas cas[] = {{1, 2.35f, false}, {5, -75, true}, {-11, 170, false}, {-3, 2.35f, true}};
    for (const Cas& c : cas) {
        messages.clear();
        tag = ".";
        DecalageSaisie = c.decalage;
        LongitudeSaisie = c.longitude;
        Ete::CalculerDecalageUT();
        EXPECT_EQ(A("Ecart manuel avec le Temps Universel / Longitude", kCouleurRouge), c.avertit)
            << c.decalage << " " << c.longitude << "\n" << Tous();
        EXPECT_EQ(A("Vérifier :", kCouleurNoire), c.avertit) << Tous();
        if (!c.avertit) { EXPECT_TRUE(messages.empty()) << Tous(); }
        // The warning only informs: the typed offset stays as it was.
        EXPECT_FLOAT_EQ(DecalageSaisie, c.decalage);
    }
}

TEST_F(DecalageAuto, CountryNotFound)
{
    Messages::Enregistreur boites;
    servicesSaisie.LegendeNiveau = [] { return QStringLiteral("Thème natal"); };
    Placer("Atlantide", "X", 40, -7.6, 2000, 1, 1, 12);
    Ete::CalculerDecalageUT();
    // The country named in the red message of the entry form ...
    EXPECT_TRUE(A("Atlantide : Région inconnue, aucune heure d'été ni d'Aide-Eté.", kCouleurRouge)) << Tous();
    // ... and the first failures ask to choose from the list, under the level's caption.
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], QString::fromUtf8("Thème natal\n\nPays ou Région non trouvé : cliquez sur le bouton "
                                                  "'Pays...' pour faire votre sélection dans la liste des pays "
                                                  "disponibles."));
    EXPECT_EQ(ComptePaysIntrouvable, 1);
    // With the count already at 2 the question is no longer asked, and the offset comes from the
    // longitude instead: -7.6 / 15 = -0.507, taken to the whole hour -1.
    ComptePaysIntrouvable = 2;
    Ete::CalculerDecalageUT();
    EXPECT_FLOAT_EQ(DecalageSaisie, -1.0f);
    EXPECT_EQ(coche, 0);
    Placer("Atlantide", "X", 40, -7.6, 1850, 1, 1, 12);
    Ete::CalculerDecalageUT();
    // In 1850 the same longitude keeps its unrounded mean time.
    EXPECT_NEAR(DecalageSaisie, -0.50667, 1e-5);
    // Still the single box of the first call: neither later call opened another.
    EXPECT_EQ(boites.textes.size(), 1);
}

TEST_F(DecalageAuto, StandardZoneWithAutomaticSummerTime)
{
    tag = "%";
    // The zone's own hour for the entry level; summer time comes on top, 1 + 1 = 2 in July and 1 +
    // 0 in January.
    HeuresDecalageSlot[0] = 1;
    Placer("France", "PARIS", 48.86, 2.35, 2021, 7, 6, 12);   // 100 days after the spring change
    Ete::CalculerDecalageUT();
    EXPECT_FLOAT_EQ(DecalageSaisie, 2.0f);
    EXPECT_TRUE(Contient(4389));
    Placer("France", "PARIS", 48.86, 2.35, 2022, 1, 22, 12);
    Ete::CalculerDecalageUT();
    EXPECT_FLOAT_EQ(DecalageSaisie, 1.0f);
    // SetUp does not reset this slot, so the test puts it back itself.
    HeuresDecalageSlot[0] = 0;
}

TEST_F(DecalageAuto, QuestionOf1940)
{
    QTemporaryDir dir;
    // The file name is appended directly to this folder, hence the final slash.
    DossierProgramme = dir.path() + "/";
    QFile f(DossierProgramme + "Demarca.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Latitude, longitude pairs running from east to west: a flat line at 46.5 N, with Elbeuf at
    // 49.29 N well to its north.
    f.write("46.5,6.0\r\n46.5,4.0\r\n46.5,2.0\r\n46.5,0.0\r\n46.5,-2.0\r\n");
    // Closing flushes the points to disk before the look-up reads them.
    f.close();
    for (auto [reponse, attendu] : {std::pair{Messages::Reponse::Oui, 2.0f}, std::pair{Messages::Reponse::Non, 1.0f}}) {
        Messages::Enregistreur boites(reponse);
        // The previous round left "." here, which would make the offset count as hand-made and
        // skip the question.
        tag.clear();
        Placer("France", "ELBEUF", 49.29, 1.0, 1940, 6, 10, 12);
        Ete::CalculerDecalageUT();
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_EQ(boites.textes[0], Ressources::Texte(1589));
        EXPECT_FLOAT_EQ(DecalageSaisie, attendu);
        EXPECT_EQ(tag, QStringLiteral("."));
        EXPECT_EQ(coche, 0);
    }
}

TEST_F(DecalageAuto, AfterTheEndOfTheData)
{
    DateDonneesEte = 9000;
    Placer("USA New York", "NEW YORK", 40.7, -74, 2300, 7, 1, 12);
    Ete::CalculerDecalageUT();
    // That is, -5 + 1 = -4.
    EXPECT_FLOAT_EQ(DecalageSaisie, -4.0f);   // the last offset, -5, and the rule's hour
    EXPECT_TRUE(A("USA New York : l'Heure d'été a été calculée automatiquement pour ce pays.", kCouleurRouge))
        << Tous();
    messages.clear();
    Placer("France", "PARIS", 48.86, 2.35, 2300, 7, 1, 12);
    Ete::CalculerDecalageUT();
    // France gets no summer hour past the data, unlike New York above: July stays at 1, with a
    // different message.
    EXPECT_FLOAT_EQ(DecalageSaisie, 1.0f);
    EXPECT_TRUE(Contient(2249));
    EXPECT_FALSE(Contient(5254));
}

TEST_F(DecalageAuto, JulianCalendarWarning)
{
    Placer("France", "PARIS", 48.86, 2.35, 1500, 6, 1, 12);
    Ete::CalculerDecalageUT();
    EXPECT_TRUE(A("Calendrier Grégorien, choix inusité. Utiliser le menu 'Choix' pour sélectionner le calendrier "
                  "Historique Julien.", kCouleurRouge)) << Tous();
    messages.clear();
    // Only the calendar changes; the day number and place remain those of the first call.
    CalendrierSaisie = 1;
    Ete::CalculerDecalageUT();
    EXPECT_TRUE(A("Calendrier Julien historique. Utiliser le menu 'Choix' pour sélectionner le calendrier "
                  "Grégorien.", kCouleurRouge)) << Tous();
    CalendrierSaisie = 0;
}

}  // namespace

}  // namespace essai_decalage_auto
