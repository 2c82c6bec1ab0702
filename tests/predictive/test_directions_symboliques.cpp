// The rate of the symbolic directions: the stored rate shown as the user's own choice, the mean
// motions of the choices, a typed rate read with a comma, 0 taken as 1, and a rate outside -300 to
// 300 degrees a year refused with its message before anything is stored. Expected values: the
// captions of the choices (the mean motions they name) and the French string table.
#include "EssaiFrancais.h"
#include "predictive/DirectionsSymboliques.h"

#include <gtest/gtest.h>

namespace essai_directions_symboliques {

namespace {

using DirectionsSymboliques::Modele;

class DirectionsSymboliquesEssai : public EssaiFrancais {
protected:
    void SetUp() override
    {
        EssaiFrancais::SetUp();
        OptSimple[9] = 1.0f;
        OptInt[208] = 0;
    }
};

TEST_F(DirectionsSymboliquesEssai, TheChoicesGiveTheirMeanMotionsAndTheLineTellsTheRate)
{
    // The rates named in the captions of the choices (degrees a year).
    const double nommes[8] = {1.0, 0.98565, 13.1764, 30.362, 12.235, 4.299, 2.199, 1.467};
    Modele m;
    m.Charger();
    EXPECT_EQ(m.choix, 8);
    EXPECT_EQ(m.texte, QStringLiteral("1"));
    EXPECT_EQ(m.Legende(), QStringLiteral("Vitesse : 1°/an"));
    for (int16_t i = 0; i < 8; ++i) {
        m.Choisir(i);
        EXPECT_FLOAT_EQ(m.vitesse, float(nommes[i])) << i;
    }
    m.Choisir(1);
    EXPECT_EQ(m.Legende(), QStringLiteral("Vitesse : 0.98565°/an"));
    ASSERT_FALSE(m.Enregistrer().has_value());
    EXPECT_FLOAT_EQ(OptSimple[9], 0.98565f);
}

TEST_F(DirectionsSymboliquesEssai, ATypedRateIsReadOrRefusedBeforeAnythingIsStored)
{
    const QString refus = QStringLiteral("La vitesse doit être un nombre de degrés par an, de -300 à 300.");
    const struct {
        QString texte;
        bool valide;
        float vitesse;
    } cas[] = {{QStringLiteral("0,5"), true, 0.5f},   {QStringLiteral("0"), true, 1.0f},
               {QStringLiteral("-300"), true, -300.0f}, {QStringLiteral("300"), true, 300.0f},
               {QStringLiteral("300.5"), false, 0},   {QStringLiteral("-301"), false, 0},
               {QStringLiteral(""), false, 0},        {QStringLiteral("-"), false, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        OptSimple[9] = 2.0f;
        OptInt[208] = 0;
        Modele m;
        m.Charger();
        m.texte = c.texte;
        m.retrogrades = true;
        const auto r = m.Enregistrer();
        EXPECT_EQ(r.has_value(), !c.valide);
        if (c.valide) {
            EXPECT_FLOAT_EQ(OptSimple[9], c.vitesse);
            EXPECT_EQ(OptInt[208], 1);
        } else {
            EXPECT_EQ(*r, refus);
            EXPECT_FLOAT_EQ(OptSimple[9], 2.0f);
            EXPECT_EQ(OptInt[208], 0);
        }
    }
}

}  // namespace

}  // namespace essai_directions_symboliques
