// The rules of the product's studies that need no chart calculation: the choice line and its
// defaults, the chart entry the boxes ask, the conflict warning, the keyword file of the synthesis,
// the Chinese year, element, polarity and hour animal, the combined Sun-Venus card and the child
// study's triads.
#include "core/CartesSlots.h"
#include "core/Forces.h"
#include "core/Ressources.h"

#include <QFile>
#include "texts/DocumentTexte.h"
#include "texts/EtudesProduit.h"

#include <gtest/gtest.h>

namespace essai_test_etudes_produit {

using Orvane::DecoderChoix;
using Orvane::EncoderChoix;

std::array<bool, Orvane::kNombreChoix> Coches(std::initializer_list<int> boites)
{
    std::array<bool, Orvane::kNombreChoix> c{};
    for (int b : boites) c[size_t(b)] = true;
    return c;
}

TEST(ChoixProduit, ALineWithoutAnyTickGivesTheFourDefaults)
{
    // First use: an empty line or a line of zeros ticks the cover page, the natal picture, the
    // natal study and the synthesis.
    for (const QString& ligne : {QString(), QStringLiteral("000000000000000000"), QStringLiteral("abc")})
        EXPECT_EQ(EncoderChoix(DecoderChoix(ligne)), QStringLiteral("101110000000000000")) << qPrintable(ligne);
    // A saved line is read as it stands, box n at character n + 1.
    EXPECT_EQ(EncoderChoix(DecoderChoix(QStringLiteral("010000000100000001"))), QStringLiteral("010000000100000001"));
    auto c = DecoderChoix(QStringLiteral("111111111111111111"));
    Orvane::DeselectionnerEtudes(c);
    // The page boxes 0, 1, 16 and the check box 17 keep their state.
    EXPECT_EQ(EncoderChoix(c), QStringLiteral("110000000000000011"));
}

TEST(ChoixProduit, TheEntryFollowsTheTickedStudies)
{
    struct Cas {
        std::initializer_list<int> boites;
        int16_t commande, type, niveau3;
        int32_t titre;   // the second level's caption (langlib/texts/FR.txt), 0 for none
        bool lieuRS, boutons;
    };
    const Cas cas[] = {
        {{3}, 78, 1, 254, 0, false, false},
        // The couple alone: natal chart and partner on two levels.
        {{9}, 256, -1, 254, 8954, false, false},
        // The couple with a forecast: three levels, the partner third.
        {{9, 10}, 450, -2, 406, 8956, false, false},
        {{8}, 593, -1, 254, 8956, false, false},
        {{13}, 83, -1, 254, 8955, false, true},
        // Box 12 alone shows the return buttons too.
        {{12}, 83, -1, 254, 8955, false, true},
        {{13, 10}, 450, -1, 254, 8955, true, true},
        {{13, 14}, 71, -1, 254, 8955, true, true},
        {{11, 10, 8}, 106, -1, 254, 8956, false, false},
    };
    for (const Cas& k : cas) {
        const Orvane::ReglageSaisie r = Orvane::ReglerSaisie(Coches(k.boites));
        const QString nom = EncoderChoix(Coches(k.boites));
        EXPECT_EQ(r.commande, k.commande) << qPrintable(nom);
        EXPECT_EQ(r.typeSaisie, k.type) << qPrintable(nom);
        EXPECT_EQ(r.commandeNiveau3, k.niveau3) << qPrintable(nom);
        EXPECT_EQ(r.titreDeuxieme, k.titre != 0 ? Ressources::Texte(k.titre) : QString()) << qPrintable(nom);
        EXPECT_EQ(r.lieuRevolution, k.lieuRS) << qPrintable(nom);
        EXPECT_EQ(r.boutonsRevolution, k.boutons) << qPrintable(nom);
    }
}

TEST(ChoixProduit, TheLunarCalendarWithASolarReturnIsWarnedAgainst)
{
    EXPECT_EQ(Orvane::AvertissementChoix(Coches({11, 13})),
              QStringLiteral("Il est déconseillé de sélectionner simultanément les choix '+ Révolution Solaire' avec "
                             "'+ Calendrier lunaire (1 mois)'"));
    EXPECT_EQ(Orvane::AvertissementChoix(Coches({11, 12})),
              QStringLiteral("Il est déconseillé de sélectionner simultanément les choix 'Imprimante : Carte de RS' "
                             "avec '+ Calendrier lunaire (1 mois)'"));
    EXPECT_TRUE(Orvane::AvertissementChoix(Coches({11, 10})).isEmpty());
    EXPECT_TRUE(Orvane::AvertissementChoix(Coches({13, 12})).isEmpty());
}

TEST(ChoixProduit, MissingNamesAreNamedBeforeTheCoupleOrNumerology)
{
    PrenomSlot[0] = QStringLiteral("Anne");
    NomSlot[0] = QStringLiteral("Martin");
    PrenomSlot[3] = QStringLiteral("   ");
    EXPECT_EQ(Orvane::ElementsManquants(Coches({9}), 3), QStringLiteral(" le prénom du partenaire"));
    PrenomSlot[0].clear();
    EXPECT_EQ(Orvane::ElementsManquants(Coches({9}), 3),
              QStringLiteral(" le prénom du 1er thème et le prénom du partenaire"));
    EXPECT_EQ(Orvane::ElementsManquants(Coches({8}), 3), QStringLiteral(" le prénom"));
    NomSlot[0].clear();
    EXPECT_EQ(Orvane::ElementsManquants(Coches({8}), 3), QStringLiteral(" le nom"));
    EXPECT_TRUE(Orvane::ElementsManquants(Coches({3, 4}), 3).isEmpty());
}

TEST(MotsClefsProduit, KeywordsAreStoredOnceTheirSixKindsOfLineArrived)
{
    const QString texte = QStringLiteral(
        "Numéro : 12\n"
        "Adjectif : Audacieux\n"
        "Nuance : Impulsif\n"
        "SOL LUN MER ...\n"
        "5 0 0 0 9 0 0 0 0 0\n"
        "BEL TAU ...\n"
        "9 0 0 0 5 0 0 0 3 0 0 0\n"
        "Secteur associé 1 : 1\n"
        "Secteur associé 2 : 10\n"
        "Numéro : 13\n"
        "Adjectif : Prudent\n"
        "Numéro : 14.6\n"
        "Secteur associé 1 : 4\n"
        "Adjectif : Doux\n"
        "Nuance : Mou\n"
        "SOL LUN\n"
        "x2\n"
        "BEL TAU\n"
        "\n");
    QStringList incomplets;
    const auto mots = Orvane::LireTexteMotsClefs(texte, &incomplets);
    ASSERT_EQ(mots.size(), 2u);
    EXPECT_EQ(mots[0].carte, 12);
    EXPECT_EQ(mots[0].adjectif, QStringLiteral("Audacieux"));
    EXPECT_EQ(mots[0].nuance, QStringLiteral("Impulsif"));
    EXPECT_EQ(mots[0].planetes[0], 5);
    EXPECT_EQ(mots[0].planetes[4], 9);
    EXPECT_EQ(mots[0].signes[0], 9);
    EXPECT_EQ(mots[0].signes[8], 3);
    // Stored at its first sector line: the later sector line is lost.
    EXPECT_EQ(mots[0].secteurs[1], 1);
    EXPECT_EQ(mots[0].secteurs[2], 0);
    // Number 14.6 rounds to 15; a weight that is not a digit counts 0.
    EXPECT_EQ(mots[1].carte, 15);
    EXPECT_EQ(mots[1].planetes[0], 0);
    EXPECT_EQ(mots[1].planetes[1], 2);
    EXPECT_EQ(incomplets, QStringList{QStringLiteral("13 Prudent")});
}

TEST(MotsClefsProduit, AtMostTwentyKeywordsAreKept)
{
    QString texte;
    for (int i = 1; i <= 25; ++i)
        texte += QStringLiteral("Numéro : %1\nAdjectif : a\nNuance : n\nSOL LUN\n1111111111\nBEL "
                                "TAU\n111111111111\nSecteur associé 1 : 2\n")
                     .arg(i);
    EXPECT_EQ(Orvane::LireTexteMotsClefs(texte).size(), 20u);
    EXPECT_TRUE(Orvane::LireTexteMotsClefs(QStringLiteral("\xff\xfe garbage : \n:::")).empty());
}

TEST(ChinoisProduit, TheYearStartsWithTheSunAt315Degrees)
{
    // 20 January 1985 is before the start of the Chinese year 1985 (about 4 February 1985, the
    // Sun at 315 degrees: the Astronomical Almanac's "Lichun"): the year found is 1985, the animal
    // steps back to the Rat, the element and polarity stay those of 1985 (Bois, Yin).
    const double naissance = 2446085.5 - 2451545.0;   // 1985-01-20 0h UT (JD tables)
    const double lichun = 2446100.5 - 2451545.0;      // 1985-02-04
    const Orvane::ThemeChinois t = Orvane::CalculerChinois(naissance, 0, 1985, lichun, 12.0);
    EXPECT_EQ(t.animal, 1);
    EXPECT_EQ(Orvane::NomAnimal(t.animal), QStringLiteral("Rat"));
    EXPECT_EQ(Orvane::NomAgent(t.agent), QStringLiteral("Bois"));
    EXPECT_EQ(t.polarite, 1);
    // After Lichun: 1985 is the year of the Ox (Buffle).
    EXPECT_EQ(Orvane::CalculerChinois(lichun + 10, 0, 1985, lichun, 12.0).animal, 2);
    // 1984 (the Rat, wood, Yang) from its start on.
    const Orvane::ThemeChinois r = Orvane::CalculerChinois(0, 0, 1984, -1, 12.0);
    EXPECT_EQ(r.animal, 1);
    EXPECT_EQ(r.agent, 1);
    EXPECT_EQ(r.polarite, 2);
    EXPECT_TRUE(Orvane::NomAnimal(0).isEmpty());
    EXPECT_TRUE(Orvane::NomAgent(6).isEmpty());
}

TEST(ChinoisProduit, HourAnimalsAndTheirAgents)
{
    const struct {
        double heure;
        int animal, agent;
    } cas[] = {{23.5, 1, 5}, {0.5, 1, 5}, {1.0, 2, 5}, {2.99, 2, 5}, {3.0, 3, 1}, {11.0, 7, 2},
               {12.5, 7, 2}, {16.0, 9, 4}, {21.0, 12, 5}, {22.99, 12, 5}};
    for (const auto& k : cas) {
        EXPECT_EQ(Orvane::AnimalHeure(k.heure), k.animal) << k.heure;
        EXPECT_EQ(Orvane::AgentHeure(k.animal), k.agent) << k.heure;
    }
}

TEST(FichesProduit, TheCombinedSunVenusCardAndTheChildTriads)
{
    const double degre = 3.14159265358979323846 / 180.0;
    // Sun in Pisces and Venus in Aries: d = -11 + 12 = 1, card 5 x 11 + 3 + 1 = 59 with the code _SOLV.
    LongitudePoint[0][0] = 350 * degre;
    LongitudePoint[0][3] = 10 * degre;
    QString texte;
    EXPECT_EQ(Orvane::FicheCombinee(0, texte), 59);
    EXPECT_EQ(Orvane::CodeEtude, QStringLiteral("_SOLV"));
    // Sun in Aries, Venus in Pisces: d = 11 - 12 = -1, card 2.
    LongitudePoint[0][0] = 10 * degre;
    LongitudePoint[0][3] = 350 * degre;
    EXPECT_EQ(Orvane::FicheCombinee(0, texte), 2);

    // Triads: the sums Sun+Mercury+Venus ... ranked by an exchange sort, equal sums not exchanged.
    SlotCourant = 0;
    const std::array<float, 10> f{1, 0, 1, 1, 9, 0, 0, 5, 5, 0};
    for (int p = 0; p < 10; ++p) ForcesPlanetes[0][size_t(p)] = f[size_t(p)];
    // Sums: 0:3, 1:9, 2:10, 3:6, 4:15, 5:1 -> 4, 2, 1, 3, 0.
    EXPECT_EQ(Orvane::TriadesEnfant(), QStringLiteral("42130"));
    for (int p = 0; p < 10; ++p) ForcesPlanetes[0][size_t(p)] = kSansForce;
    EXPECT_EQ(Orvane::TriadesEnfant(), QStringLiteral("01234"));
}

TEST(FichesProduit, EntryWritersFormTheirKeys)
{
    FamilleTextes = -1;
    GenerationTexteEnCours = false;
    GestionRTF::InitDocument();
    Orvane::CodeEtude = QStringLiteral("_FICH");
    Orvane::CarteNumero(7, QStringLiteral("Sept"));
    Orvane::CarteNumero(375, QStringLiteral("Intro"));
    Orvane::TitreBleuNombre(4, QStringLiteral("Le nombre (|1) et |1"));
    Orvane::LigneImage(QStringLiteral("Lune"), QStringLiteral("La Lune"));
    Orvane::FinEtude(true, false);
    Orvane::FinEtude(true, true);
    Orvane::FinEtude(false, true);
    const QStringList clefs = DocumentTexte.Clefs[0].mid(1, DocumentTexte.NbClefs[0]);
    ASSERT_EQ(clefs.size(), 9);
    EXPECT_EQ(clefs[0], QStringLiteral("_FICH007"));
    EXPECT_EQ(DocumentTexte.Sources[0].value(1), QStringLiteral("Sept"));
    EXPECT_EQ(clefs[1], QStringLiteral("_FICH375"));
    EXPECT_EQ(clefs[2], QStringLiteral("_TITRE BLEU|TI|Le nombre (4) et 4"));
    EXPECT_EQ(clefs[3], QStringLiteral("_UNE LIGNE"));
    EXPECT_EQ(clefs[4], QStringLiteral("_IMAGE|IMG|OvnLune.bmp|TI|La Lune"));
    EXPECT_TRUE(clefs[5].startsWith(QStringLiteral("_FICH FINALE|LE|")));
    // The page break only in a print run with a study following.
    EXPECT_EQ(clefs[7], QStringLiteral("\u00a7<page>"));
    EXPECT_TRUE(clefs[8].startsWith(QStringLiteral("_FICH FINALE|LE|")));
    EXPECT_EQ(Orvane::TextePoints(1), QStringLiteral("1 pt"));
    EXPECT_EQ(Orvane::TextePoints(-1), QStringLiteral("-1 pt"));
    EXPECT_EQ(Orvane::TextePoints(2), QStringLiteral("2 pts"));
}

}  // namespace essai_test_etudes_produit

namespace essai_test_etudes_produit {

QStringList CartesNumerologie(const Orvane::NombresEtude& n, int annee, bool canevas)
{
    FamilleTextes = -1;
    GenerationTexteEnCours = false;
    GestionRTF::InitDocument();
    Orvane::AnneeEtude = annee;
    Orvane::VerificationCanevas = canevas;
    Orvane::EtudeNumerologie(n, false);
    Orvane::VerificationCanevas = false;
    QStringList r;
    for (const QString& c : DocumentTexte.Clefs[0].mid(1, DocumentTexte.NbClefs[0]))
        if (c.startsWith(QStringLiteral("_NUME")) || c.startsWith(QStringLiteral("_TITRE BLEU"))) r << c;
    return r;
}

Orvane::NombresEtude Nombres(int l, int prenom, int lettres, int voyelles, int consonnes, int nom, int annee)
{
    Orvane::NombresEtude n;
    n.cheminDeVie = l;
    n.totalPrenom = prenom;
    n.totalLettres = lettres;
    n.totalVoyelles = voyelles;
    n.totalConsonnes = consonnes;
    n.totalNom = nom;
    n.comptes.fill(1);
    n.anneePersonnelle = annee;
    return n;
}

TEST(NumerologieProduit, TheNumbersGiveTheirCards)
{
    // Life path 11 (card 39), active 22 (card 11), realisation 3, expression 29 -> 11 (card 10),
    // intimate 5, hereditary 7; every value present; personal years from 8: 48, 49, 41, 42, 43.
    const QStringList c = CartesNumerologie(Nombres(11, 22, 29, 14, 12, 16, 8), 2025, false);
    EXPECT_EQ(c, (QStringList{QStringLiteral("_NUME069"), QStringLiteral("_NUME070"), QStringLiteral("_NUME039"),
                              QStringLiteral("_NUME073"), QStringLiteral("_NUME011"), QStringLiteral("_NUME074"),
                              QStringLiteral("_NUME003"), QStringLiteral("_NUME010"), QStringLiteral("_NUME005"),
                              QStringLiteral("_NUME007"), QStringLiteral("_NUME072"), QStringLiteral("_NUME048"),
                              QStringLiteral("_NUME049"), QStringLiteral("_NUME041"), QStringLiteral("_NUME042"),
                              QStringLiteral("_NUME043")}));
    // Life path 22: card 40.
    EXPECT_EQ(CartesNumerologie(Nombres(22, 1, 2, 3, 4, 5, 1), 2025, false).value(2), QStringLiteral("_NUME040"));
    // The personal years' picture lines name the year and the number.
    EXPECT_TRUE(
        DocumentTexte.Clefs[0].contains(QStringLiteral("_IMAGE|IMG|OvnTmp31.bmp|TI|2025 : année personnelle 1")));
}

TEST(NumerologieProduit, NumbersAlreadyCitedAndMissingValues)
{
    // Realisation equal to the active number (both 4), expression 4 too, intimate 6 = hereditary.
    Orvane::NombresEtude n = Nombres(3, 13, 22 + 9, 15, 4, 15, 2);
    n.totalLettres = 13;   // 4
    n.comptes.fill(1);
    n.comptes[2] = n.comptes[7] = 0;
    const QStringList sans = CartesNumerologie(n, 2025, false);
    EXPECT_FALSE(sans.contains(QStringLiteral("_NUME074")));
    EXPECT_EQ(sans.count(QStringLiteral("_NUME004")), 1);
    EXPECT_EQ(sans.count(QStringLiteral("_NUME006")), 1);
    // Missing 2 and 7: the introduction 71, then cards 13 and 18.
    const qsizetype m = sans.indexOf(QStringLiteral("_NUME071"));
    ASSERT_GT(m, 0);
    EXPECT_EQ(sans.value(m + 1), QStringLiteral("_NUME013"));
    EXPECT_EQ(sans.value(m + 2), QStringLiteral("_NUME018"));
    // With the check notes, the blue lines name the numbers left out.
    const QStringList avec = CartesNumerologie(n, 2025, true);
    EXPECT_TRUE(avec.contains(
        QStringLiteral("_TITRE BLEU|TI|Le nombre de réalisation (4) n'est pas affiché car il est déjà cité.")));
    EXPECT_TRUE(avec.contains(
        QStringLiteral("_TITRE BLEU|TI|Le nombre d'expression (4) n'est pas affiché car il est déjà cité.")));
    EXPECT_TRUE(avec.contains(
        QStringLiteral("_TITRE BLEU|TI|Le nombre héréditaire (6) n'est pas affiché car il est déjà cité.")));
    EXPECT_EQ(Orvane::ReduireNombre(29), 11);
    EXPECT_EQ(Orvane::ReduireNombre(33), 6);
    EXPECT_EQ(Orvane::ReduireNombre(1975), 22);
}

}  // namespace essai_test_etudes_produit

namespace essai_test_etudes_produit {

TEST(TextesProduit, TheWindowsTextsFollowTheInterfaceLanguage)
{
    const int16_t langue = LangueCourante;
    // Every row of the table: a key and its four languages, none empty.
    QFile f(QStringLiteral(":/produit/TextesProduit.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int lignes = 0;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (l.isEmpty() || l.startsWith(u'#')) continue;
        const QStringList c = l.split(u'\t');
        ASSERT_EQ(c.size(), 5) << qPrintable(l);
        for (const QString& t : c) EXPECT_FALSE(t.trimmed().isEmpty()) << qPrintable(l);
        ++lignes;
    }
    EXPECT_GT(lignes, 30);
    const struct {
        int16_t langue;
        const char* boite9;
        const char* menu;
    } cas[] = {{1, "+ Etude de couple", "Interprétation des thèmes..."},
               {2, "+ Couple study", "Chart Interpretation..."},
               {3, "+ Studio di coppia", "Interpretazione dei temi..."},
               {4, "+ Estudio de pareja", "Interpretación de las cartas..."},
               {5, "+ Etude de couple", "Interprétation des thèmes..."}};
    for (const auto& k : cas) {
        LangueCourante = k.langue;
        EXPECT_EQ(Orvane::LegendeChoix(Orvane::kCouple), QString::fromUtf8(k.boite9)) << k.langue;
        EXPECT_EQ(Orvane::LibelleMenu(), QString::fromUtf8(k.menu)) << k.langue;
    }
    LangueCourante = 2;
    EXPECT_EQ(Orvane::AvertissementChoix(Coches({11, 13})),
              QStringLiteral("Choosing '+ Solar Return' together with '+ Lunar calendar (1 month)' is not advised"));
    PrenomSlot[0].clear();
    PrenomSlot[1].clear();
    EXPECT_EQ(Orvane::ElementsManquants(Coches({9}), 1),
              QStringLiteral(" the first name of the first chart and the partner's first name"));
    // The studies' own labels stay French whatever the language.
    FamilleTextes = -1;
    GenerationTexteEnCours = false;
    GestionRTF::InitDocument();
    Orvane::LigneImage(QStringLiteral("Lune"), QStringLiteral("La Lune"));
    EXPECT_EQ(DocumentTexte.Clefs[0].value(2), QStringLiteral("_IMAGE|IMG|OvnLune.bmp|TI|La Lune"));
    LangueCourante = langue;
}

}  // namespace essai_test_etudes_produit
