// The record of the rectification by transits (command 535): the planet chosen on opening, the
// aspects stored in their list order, the event dates checked before anything is stored and the
// event list erased by opening and by Cancel. Expected texts: the French string table; expected
// rules: the dialog's documented edge cases (the stored planet, else Uranus, else none; codes 01
// and 05 stored open the 0° and 120° boxes; the date of chart slot 1 in the first box is enough).
#include "EssaiFrancais.h"
#include "charts/EtatCartes.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "predictive/RectificationTransits.h"

#include <gtest/gtest.h>

namespace essai_rectification_transits {

namespace {

using RectificationTransits::Modele;

class RectificationEssai : public EssaiFrancais {
protected:
    void SetUp() override
    {
        EssaiFrancais::SetUp();
        m_commande = CommandeCarte;
        m_chaine = OptStr[11];
        m_planete = OptInt[248];
        m_aspects = OptionsVoisins::Fichiers(79);
        m_jours = JourJulienSlot;
        CommandeCarte = 535;
        JourJulienSlot[1] = 8765.5;   // 1 January 2024 0h UT (the day number of Natal2024.h)
    }
    void TearDown() override
    {
        CommandeCarte = m_commande;
        OptStr[11] = m_chaine;
        OptInt[248] = m_planete;
        OptionsVoisins::DefinirFichiers(79, m_aspects);
        JourJulienSlot = m_jours;
        RectificationTransits::EffacerListeTextes();
        EssaiFrancais::TearDown();
    }
    // Points 0 to `dernier` offered by the second chart's string (digits 1 to 4 are read).
    static void Offrir(int dernier, QChar chiffre = u'2')
    {
        OptStr[11] = QString(47, u'0');
        for (int p = 0; p <= dernier; ++p) OptStr[11][p] = chiffre;
    }
    int16_t m_commande = 0, m_planete = 0;
    QString m_chaine, m_aspects;
    std::array<double, 4> m_jours{};
};

TEST_F(RectificationEssai, TheStoredPlanetIsChosenElseUranusElseNone)
{
    const struct {
        int dernier;         // last point offered
        QChar chiffre;
        int16_t stockee;     // OptInt(248)
        int16_t attendu;     // point chosen on opening, -1 none
    } cas[] = {
        {9, u'2', 5, 4},     // Mercury stored and offered
        {9, u'4', 10, 9},    // a 4 offers too
        {9, u'2', 12, 7},    // point 11 is not offered: Uranus
        {9, u'2', 0, 7},     // nothing stored yet: Uranus
        {6, u'1', 12, -1},   // neither offered
        {9, u'5', 3, -1},    // a 5 offers nothing
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.stockee);
        Offrir(c.dernier, c.chiffre);
        OptInt[248] = c.stockee;
        Modele m;
        m.Charger();
        EXPECT_EQ(m.PointChoisi(), c.attendu);
        EXPECT_EQ(int(m.planetes.size()), c.chiffre == u'5' ? 0 : c.dernier + 1);
        if (c.attendu >= 0) {
            EXPECT_EQ(m.planetes[size_t(m.choisie)].point, c.attendu);
            continue;
        }
        // OK without a planet: the message, and nothing stored.
        const auto refus = m.Enregistrer();
        ASSERT_TRUE(refus.has_value());
        EXPECT_EQ(refus->message, QStringLiteral("Sélectionner une planète pour cette recherche"));
        EXPECT_EQ(refus->champ, QStringLiteral("ChxPla"));
        EXPECT_EQ(OptInt[248], c.stockee);
        EXPECT_EQ(NombreListeTextes, 0);
    }
}

TEST_F(RectificationEssai, TheAspectsAreStoredInTheirListOrder)
{
    Offrir(9);
    OptionsVoisins::DefinirFichiers(79, QStringLiteral("01 05 "));
    Modele m;
    m.Charger();
    ASSERT_EQ(m.aspects.size(), 13u);
    EXPECT_EQ(m.aspects.back().code, 6);   // the quincunx last
    EXPECT_EQ(m.aspects.back().libelle, QStringLiteral("150°"));
    QStringList cochees;
    for (const auto& a : m.aspects)
        if (a.coche) cochees << a.libelle;
    EXPECT_EQ(cochees, (QStringList{QStringLiteral("0°"), QStringLiteral("120°")}));
    for (auto& a : m.aspects)
        if (a.code == 4 || a.code == 3) a.coche = true;   // 90° and 60°
    ASSERT_FALSE(m.Enregistrer().has_value());
    EXPECT_EQ(OptionsVoisins::Fichiers(79), QStringLiteral("01 05 04 03 "));
    EXPECT_EQ(OptInt[248], 8);   // Uranus + 1
}

TEST_F(RectificationEssai, TheEventDatesAreCheckedBeforeAnythingIsStored)
{
    Offrir(9);
    const struct {
        int boite;
        QString texte;
        bool refuse;
        int16_t nombre;   // event dates stored
    } cas[] = {
        {0, QStringLiteral(""), true, 0},
        {0, QStringLiteral("32.3.2024"), true, 0},
        {4, QStringLiteral("12.13.1990"), true, 0},   // a wrong date is not dropped silently
        {4, QStringLiteral("   "), false, 1},
        {4, QStringLiteral("12.3.1990"), false, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        OptInt[248] = 0;
        Modele m;
        m.Charger();
        EXPECT_EQ(NombreListeTextes, 0);
        ASSERT_FALSE(m.dates[0].isEmpty());   // the date of chart slot 1
        m.dates[size_t(c.boite)] = c.texte;
        const auto refus = m.Enregistrer();
        EXPECT_EQ(refus.has_value(), c.refuse);
        if (refus) {
            EXPECT_EQ(refus->message, QStringLiteral("Date incorrecte."));
            EXPECT_EQ(refus->champ, QStringLiteral("TxtDat(%1)").arg(c.boite));
            EXPECT_EQ(OptInt[248], 0);
        } else {
            EXPECT_EQ(OptInt[248], 8);
        }
        EXPECT_EQ(NombreListeTextes, c.nombre);
        if (c.nombre == 0) continue;
        // Entry 1 is the first box's date, 60 characters filled with blanks; an empty box is no entry.
        EXPECT_EQ(ListeTextes[1].size(), 60);
        EXPECT_EQ(ListeTextes[1].trimmed(), m.dates[0].trimmed());
        EXPECT_EQ(ListeTextes[1].trimmed(), QStringLiteral("01.01.2024"));
        EXPECT_EQ(ListeTextes[5].at(0), c.nombre == 2 ? u'1' : QChar(0));
        EXPECT_EQ(ListeTextes[2].at(0), QChar(0));
    }
}

TEST_F(RectificationEssai, OpeningAndCancelEraseTheEventList)
{
    Offrir(9);
    Modele m;
    m.Charger();
    ASSERT_FALSE(m.Enregistrer().has_value());
    ASSERT_EQ(NombreListeTextes, 1);
    Modele n;
    n.Charger();
    EXPECT_EQ(NombreListeTextes, 0);
    EXPECT_EQ(ListeTextes[1], QString(60, QChar(0)));
    ASSERT_FALSE(n.Enregistrer().has_value());
    n.Annuler();
    EXPECT_EQ(NombreListeTextes, 0);
    for (const QString& t : ListeTextes) EXPECT_EQ(t, QString(60, QChar(0)));
}

}  // namespace

}  // namespace essai_rectification_transits
