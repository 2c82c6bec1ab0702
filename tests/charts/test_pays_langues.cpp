// The places of the entry form in each interface language: a state or a country typed with its
// English name (or the name another language gives it) is found, a text that begins a word of a
// name is preferred to one found inside a word, a place written by the program in another
// language is known, and the country list opens on the usual country. The names expected are the
// shipped language libraries' own (langlib/texts/XX.txt).

#include "outils_saisie.h"

#include "charts/LieuHabituelAttendu.h"
#include "charts/LigneCarte.h"
#include "core/LangueDocument.h"
#include "core/MiseEnForme.h"

namespace essai_pays_langues {

namespace {

struct Langue {
    int16_t numero;
    const char* code;
};
void PrintTo(const Langue& l, std::ostream* os) { *os << l.code; }

// The entry form in the language of the parameter, its chooser recording what it is asked.
class PaysLangues : public SaisieTest, public ::testing::WithParamInterface<Langue> {
protected:
    void SetUp() override
    {
        SaisieTest::SetUp();
        m_langue = std::make_unique<LangueChargee>(GetParam().numero, QString::fromLatin1(GetParam().code));
        ASSERT_TRUE(m_langue->charge());
        NomFrance = Ressources::Texte(9076);
        S0A::ConstruireListePaysEte();
        Geo::ConstruireGroupes();
        servicesEntree.ChoisirListe = [this](const S0A::DemandeChoix& d) {
            demandes.push_back(d);
            S0A::ResultatChoix r;
            r.annule = true;
            return r;
        };
    }
    void TearDown() override
    {
        m_langue.reset();
        SaisieTest::TearDown();
    }
    // The display name of a place number as the list writes it in the current language.
    static QString Nom(int32_t numero)
    {
        QString groupes, brut, affiche;
        S0A::GetNomPaysRegion(numero, groupes, brut, affiche);
        return MiseEnForme::SansAccents(0, affiche.trimmed()).toUpper();
    }
    // The places the zone search offers for a typed text (the chooser is cancelled).
    QStringList Chercher(const QString& texte)
    {
        demandes.clear();
        Niv(0).Zone = texte;
        Saisie::CliquerRechercheZone(0);
        if (demandes.empty()) return Niv(0).Zone == texte ? QStringList{} : QStringList{Niv(0).Zone};
        return demandes.back().elements;
    }
    std::vector<S0A::DemandeChoix> demandes;
    std::unique_ptr<LangueChargee> m_langue;
};

}  // namespace

// "NEW YORK" finds the state of New York whatever the language of the interface ("USA NUEVA
// YORK" in Spanish), and so does the Spanish name in the English version.
TEST_P(PaysLangues, AStateTypedInEnglishOrInAnotherLanguageIsFound)
{
    Debuter(-1);
    const QString newYork = Nom(9234);
    ASSERT_FALSE(newYork.isEmpty());
    for (const char* texte : {"NEW YORK", "new york", "NUEVA YORK"}) {
        SCOPED_TRACE(texte);
        const QStringList trouves = Chercher(QString::fromLatin1(texte));
        EXPECT_TRUE(trouves.contains(newYork)) << trouves.join(u'|').toStdString();
    }
    // A country by its English name: Germany (9004), Switzerland (9172).
    for (int32_t numero : {9004, 9172}) {
        const QString anglais = Ressources::TexteDeLangue(2, numero);
        SCOPED_TRACE(anglais.toStdString());
        EXPECT_TRUE(Chercher(anglais).contains(Nom(numero)));
    }
}

// "USA" in the country list: the United States, and not the places that hold the letters inside
// a word ("FEDERACION RUSA", "RUSA" ends with "USA"; listed twice because Russia is both a
// country and the head of its regions).
TEST_P(PaysLangues, TheLettersOfAWordComeBeforeTheLettersInsideAWord)
{
    Debuter(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    const QString russie = MiseEnForme::SansAccents(0, Ressources::Texte(9162)).toUpper();
    // The search of the country list (a level with a country) and of the places (a level without).
    for (const char* pays : {"FRANCE", ""}) {
        SCOPED_TRACE(pays);
        Niv(0).Pays = QString::fromLatin1(pays);
        const QStringList trouves = GestionSaisie::TrouverPays(2, QStringLiteral("USA"));
        ASSERT_FALSE(trouves.isEmpty());
        for (const QString& t : trouves) {
            EXPECT_TRUE(t.startsWith(QStringLiteral("USA"))) << t.toStdString();
            EXPECT_FALSE(t.contains(russie)) << t.toStdString();
            EXPECT_EQ(trouves.count(t), 1) << t.toStdString();
        }
        if (*pays) { EXPECT_TRUE(trouves.contains(QStringLiteral("USA >>"))) << trouves.join(u'|').toStdString(); }
    }
    // Letters found only inside words still find their places ("ORK" in "NEW YORK").
    Niv(0).Pays.clear();
    EXPECT_TRUE(GestionSaisie::TrouverPays(3, QStringLiteral("ORK")).contains(Nom(9234)));
}

// A place that the program wrote in another language (the factory's usual country "France", a
// chart line of an English chart file) is known: its summer-time place is found.
TEST_P(PaysLangues, APlaceWrittenInAnotherLanguageIsKnown)
{
    Debuter(-1);
    const struct {
        const char* texte;
        int32_t numero;
    } cas[] = {
        {"France", 9076}, {"Francia", 9076}, {"Germany", 9004}, {"USA New York", 9234}, {"Russian Federation", 9162}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        IndexPaysNiveau[0] = -1;
        S0A::ChercherPaysEte(QString::fromLatin1(c.texte));
        ASSERT_GT(IndexPaysNiveau[0], 0);
        EXPECT_EQ(NumerosPaysEte[size_t(IndexPaysNiveau[0] - 1)], c.numero);
    }
}

// The country list opens on the usual country, the head of a divided country included.
TEST_P(PaysLangues, TheCountryListOpensOnTheUsualCountry)
{
    Debuter(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    for (int32_t numero : {9076, 9234, 9103}) {
        QString pays, zone;
        S0A::SeparerPaysZone(Ressources::Texte(numero), pays, zone);
        SCOPED_TRACE(pays.toStdString());
        OptStr[1] = pays;
        Niv(0).Pays.clear();
        demandes.clear();
        Saisie::CliquerPays(0);
        ASSERT_FALSE(demandes.empty());
        const S0A::DemandeChoix& d = demandes.front();
        ASSERT_GE(d.indexInitial, 0);
        ASSERT_LT(d.indexInitial, d.elements.size());
        EXPECT_EQ(QString(d.elements[d.indexInitial]).remove(QStringLiteral(" >>")),
                  MiseEnForme::SansAccents(0, pays).toUpper());
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, PaysLangues,
                         ::testing::Values(Langue{1, "FR"}, Langue{2, "US"}, Langue{3, "IT"}, Langue{4, "SP"}));

// A new user whose computer named no usual place: the first chart entered with a town of the
// atlas gives the usual place (Lyon, 45°45' N 4°51' E); the next chart leaves it.
TEST_F(SaisieTest, TheFirstChartEnteredGivesTheUsualPlaceWhenTheSystemNamedNone)
{
    OptStr[1] = OptStr[6] = QStringLiteral("France");
    OptStr[2] = QStringLiteral("Paris");
    OptSimple[1] = 2.35f;
    OptSimple[2] = 48.8667f;
    int sauvegardes = 0;
    LieuHabituelAttendu::Attendre();
    const struct {
        const char* ville;
        const char* nom;
    } cartes[] = {{"Lyon", "Martin"}, {"Marseille", "Durand"}};
    for (const auto& c : cartes) {
        Debuter(1);
        servicesEntree.SauverOptions = [&sauvegardes] { ++sauvegardes; };
        Saisie::ChangerTexteNom(0, QString::fromLatin1(c.nom), false);
        Taper(0, "2", "6", "1980", "10", "00");
        Ville(0, QStringLiteral("France"), QString::fromLatin1(c.ville));
        ASSERT_TRUE(S0A::ValiderSaisie(0)) << Messages(0).toStdString();
    }
    EXPECT_EQ(OptStr[2], QStringLiteral("Lyon"));
    EXPECT_NEAR(OptSimple[2], 45.75, 0.05);
    EXPECT_NEAR(OptSimple[1], 4.85, 0.05);
    EXPECT_EQ(sauvegardes, 1);
    EXPECT_FALSE(LieuHabituelAttendu::Attendu());
}

// Without the wait, a chart entered leaves the usual place as it is.
TEST_F(SaisieTest, AChartEnteredLeavesAUsualPlaceAlreadyKnown)
{
    LieuHabituelAttendu::Oublier();
    OptStr[1] = OptStr[6] = QStringLiteral("France");
    OptStr[2] = QStringLiteral("Paris");
    Debuter(1);
    Saisie::ChangerTexteNom(0, QStringLiteral("Martin"), false);
    Taper(0, "2", "6", "1980", "10", "00");
    Ville(0, QStringLiteral("France"), QStringLiteral("Lyon"));
    ASSERT_TRUE(S0A::ValiderSaisie(0)) << Messages(0).toStdString();
    EXPECT_EQ(OptStr[2], QStringLiteral("Paris"));
}

}  // namespace essai_pays_langues
