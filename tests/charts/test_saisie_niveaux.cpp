// The levels of an entry and how a level is filled and left: which boxes a level enters after the
// command that came before, the chart file a filled level shows, the place that a fill forgets
// and an exchange swaps, the first field a level offers, and what OK does with a level's name and
// chart file.

#include "common/ImpressionQt.h"
#include "outils_saisie.h"

#include "astro/AspectsVoisins.h"
#include "charts/DialoguesFichiers.h"
#include "core/Restaurer.h"

#include <QDir>
#include <QRegularExpression>

namespace essai_saisie_niveaux {

namespace {

TEST_F(SaisieTest, AnInterpretationTextBeforeTheEntryLeavesTheSecondsOut)
{
    const Restaurer<std::function<bool(int16_t)>> garde(ASP::ServicesVoisinsAspects.EstCommandeTexte);
    // The command dispatch knows which commands are interpretation texts.
    ASP::ServicesVoisinsAspects.EstCommandeTexte = [](int16_t c) { return c == 311 || c == 587; };
    struct Cas { int16_t precedente; bool secondes; };
    const Cas cas[] = {{311, false}, {587, false}, {249, true}, {582, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.precedente);
        CommandePrecedente = c.precedente;
        const EnregNiveauSaisie e = S0A::InitNiveauSaisie(true);
        EXPECT_EQ(e.Seconde != 0, c.secondes);
        EXPECT_TRUE(e.Minute);
    }
}

TEST_F(SaisieTest, ALevelFilledFromItsSlotShowsAProtectedCollectionUnderItsShownName)
{
    struct Cas { const char* slot; const char* montre; };
    const Cas cas[] = {{"/opt/velmor/Celebres.ga_", "/opt/velmor/Celebres.gam_"},
                       {"/home/u/Velmor_Gam/amis.gam", "/home/u/Velmor_Gam/amis.gam"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.slot);
        FichierCarteSlot[0] = QString::fromLatin1(c.slot);
        NomSlot[0] = QStringLiteral("Curie");
        NiveauxSaisie.NiveauSaisieCourant = 0;
        S0A::RemplirSaisieDepuisCarte(2, -1);
        EXPECT_EQ(Niv(0).CheminFichier, QString::fromLatin1(c.montre));
    }
}

// What a level knows of its place once looked up: its summer-time country, its atlas country
// and the atlas records of that country.
struct LieuConnu {
    int16_t paysEte, codeAtlas;
    float premier, fin;
    bool operator==(const LieuConnu&) const = default;
};
LieuConnu Lieu(int16_t l)
{
    return {IndexPaysNiveau[size_t(l)], CodePaysAtlas[size_t(l)], PremierEnregAtlas[size_t(l)],
            FinEnregAtlas[size_t(l)]};
}
void PoserLieu(int16_t l, const LieuConnu& v)
{
    IndexPaysNiveau[size_t(l)] = v.paysEte;
    CodePaysAtlas[size_t(l)] = v.codeAtlas;
    PremierEnregAtlas[size_t(l)] = v.premier;
    FinEnregAtlas[size_t(l)] = v.fin;
}

TEST_F(SaisieTest, FillingALevelForgetsItsPlaceAndAnExchangeSwapsIt)
{
    const LieuConnu france{5, 76, 100.0f, 200.0f}, suisse{9, 172, 300.0f, 400.0f};
    NomSlot[0] = QStringLiteral("Curie");
    for (int16_t mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        PoserLieu(0, france);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        S0A::RemplirSaisieDepuisCarte(mode, 1);
        // Not looked up: no summer-time country, no atlas country, no first atlas record.
        EXPECT_EQ(Lieu(0).paysEte, -1);
        EXPECT_EQ(Lieu(0).codeAtlas, -1);
        EXPECT_EQ(Lieu(0).premier, 0.0f);
    }
    PoserLieu(0, france);
    PoserLieu(1, suisse);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    S0A::RemplirSaisieDepuisCarte(4, 1);
    EXPECT_EQ(Lieu(0), suisse);
    EXPECT_EQ(Lieu(1), france);
}

TEST_F(SaisieTest, TheFirstFieldOfALevelIsTheFirstBoxItEnters)
{
    struct Cas { int16_t commande; bool simplifiee, datesActives; const char* controle; int16_t index; };
    const Cas cas[] = {
        {254, false, true, "TxtNom", 1},   // a chart of its own: its name
        {51, false, true, "Txts", 6},      // a date without time: the day
        {48, false, true, "Txts", 7},      // month and year: the month
        {49, false, true, "Txts", 8},      // the year alone
        {376, false, true, "", 0},         // no date box: the focus stays
        {49, true, true, "CmdPay", 1},     // the simplified form offers its country button first
        {106, true, true, "Txts", 6},      // no place: the day
        {106, true, false, "", 0},         // ... unless the date boxes are disabled
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.commande) + (c.simplifiee ? " simplified" : " full"));
        NiveauxSaisie.Niveaux[1] = S0A::InitNiveauSaisie(true);
        if (c.commande != 254) S0A::ChoisirChampsNiveau(1, c.commande, 0);
        SaisieSimplifiee = c.simplifiee;
        Niv(1).DatesActives = c.datesActives;
        NiveauxSaisie.NiveauSaisieCourant = 1;
        FormulaireSaisie.Focus.clear();
        FormulaireSaisie.IndexFocus = 0;
        S0A::FocusPremierChamp();
        EXPECT_EQ(FormulaireSaisie.Focus, QString::fromLatin1(c.controle));
        EXPECT_EQ(FormulaireSaisie.IndexFocus, c.index);
    }
}

TEST_F(SaisieTest, OkKeepsEachLevelsChartFileAsItsDefaultChartFile)
{
    tempDo0 = true;
    Debuter(-1);
    const QString cartes = dossier.path() + QStringLiteral("/cartes/");
    const QString noms[2] = {QStringLiteral("amis.gam"), QStringLiteral("clients.gam")};
    for (int16_t l = 0; l < 2; ++l) {
        Saisie::ChangerTexteNom(l, l == 0 ? QStringLiteral("Dupont") : QStringLiteral("Martin"), false);
        Taper(l, "15", "3", "1965", "14", "30");
        Ville(l, QStringLiteral("France"), QStringLiteral("Paris"));
        Niv(l).CheminFichier = cartes + noms[l];
    }
    ASSERT_TRUE(S0A::ValiderSaisie(0)) << Messages(0).toStdString() << Messages(1).toStdString();
    EXPECT_EQ(FichierCarteSlot[0], cartes + noms[0]);
    EXPECT_EQ(FichierCarteSlot[1], cartes + noms[1]);
    // Level 0 keeps lines 0 and 10 of the file settings, level 1 lines 1 and 13.
    EXPECT_EQ(fichiers[0], noms[0]);
    EXPECT_EQ(fichiers[10], cartes);
    EXPECT_EQ(fichiers[1], noms[1]);
    EXPECT_EQ(fichiers[13], cartes);
}

TEST_F(SaisieTest, SavingWithoutANameInTheSimplifiedFormAsksForIt)
{
    struct Cas { bool simplifiee; int16_t index; bool demande; };
    const Cas cas[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.simplifiee ? "simplified" : "full") + " OK " + std::to_string(c.index));
        Debuter(1, c.simplifiee);
        Taper(0, "15", "3", "1965", "14", "30");
        Ville(0, QStringLiteral("France"), QStringLiteral("Paris"));
        Niv(0).Nom.clear();
        Messages::Enregistreur boites;
        S0A::ValiderSaisie(c.index);
        const qsizetype i = boites.textes.indexOf(QStringLiteral("Introduire un nom"));
        EXPECT_EQ(i >= 0, c.demande) << boites.textes.join(u'|').toStdString();
        if (i >= 0) {
            EXPECT_TRUE(boites.titres[i].isEmpty());
        }
    }
}

TEST_F(SaisieTest, SavingFromAProtectedCollectionHasTheUserChooseAChartFile)
{
    const QString nouveau = dossier.path() + QStringLiteral("/cartes/nouveaux.gam");
    ASSERT_TRUE(QDir().mkpath(dossier.path() + QStringLiteral("/cartes")));
    int choix = 0;
    AS::InstallerPresentateur([&](const AS::DemandeDialogue&) {
        ++choix;
        return QStringList{nouveau};
    });
    Debuter(1);
    Saisie::ChangerTexteNom(0, QStringLiteral("Curie"), false);
    Taper(0, "15", "3", "1965", "14", "30");
    Ville(0, QStringLiteral("France"), QStringLiteral("Paris"));
    Niv(0).CheminFichier = dossier.path() + QStringLiteral("/Celebres.gam_");
    Messages::Enregistreur boites(Messages::Reponse::Oui);
    const bool accepte = S0A::ValiderSaisie(1);
    AS::InstallerPresentateur({});
    ASSERT_TRUE(accepte) << Messages(0).toStdString();
    // The protected file was refused, the user chose another, and the chart went there.
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(boites.textes, QStringList{QString::fromUtf8("Vous ne pouvez pas enregistrer ces données de thème "
                                                           "dans ce fichier non modifiable (.gam_)")});
    const QStringList l = Lignes(nouveau);
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("Curie,"))) << l[0].toStdString();
    EXPECT_EQ(CheminsCartesNiveaux[0], nouveau);
    EXPECT_EQ(FichierCarteSlot[0], nouveau);
}

TEST_F(SaisieTest, ADoubleClickedWordOfTheNameMovesToTheFirstName)
{
    struct Cas { const char *prenom, *nomApres, *prenomApres; bool noms; };
    const Cas cas[] = {
        {"", "Raroza ", "Jean", true},
        {"Marie-", "Raroza ", "Marie-Jean", true},
        {"Marie", "Raroza ", "Marie Jean", true},
        {"Marie  ", "Raroza ", "Marie Jean", true},
        {"", "Raroza Jean", "", false},   // the level enters no names: nothing moves
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.prenom);
        NiveauxSaisie.Niveaux[1] = S0A::InitNiveauSaisie(true);
        if (!c.noms) S0A::ChoisirChampsNiveau(1, 49, 0);
        Niv(1).Nom = QStringLiteral("Raroza Jean");
        Niv(1).Prenom = QString::fromLatin1(c.prenom);
        GestionSaisie::DeplacerVersPrenom(1, 7, 4);
        EXPECT_EQ(Niv(1).Nom, QString::fromLatin1(c.nomApres));
        EXPECT_EQ(Niv(1).Prenom, QString::fromLatin1(c.prenomApres));
    }
}

// The whole hours kept beside a stored offset: the standard zone of "%" (the level's own), the
// offset rounded for a hand-made offset, local mean time and local true time, none otherwise.
TEST_F(SaisieTest, AStoredOffsetKeepsItsWholeHoursByKind)
{
    struct Cas { const char* code; int16_t genre; float decalage; int16_t heures; };
    const Cas cas[] = {{".", 4, 3.0f, 3}, {"LMT", 6, 2.0f, 2}, {"LMT", 6, -7.6f, -8}, {"UT", 3, 0.0f, 0},
                       {"", 1, 1.0f, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        NiveauxSaisie.Niveaux[0] = S0A::InitNiveauSaisie(true);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        HeuresDecalageSlot[0] = 99;
        Niv(0).Dates = {QStringLiteral("15"), QStringLiteral("03"), QStringLiteral("1965"), QStringLiteral("14"),
                        QStringLiteral("30"), QString()};
        Niv(0).DecalageAuto = c.genre == 1;
        Niv(0).TagDecalageAuto = QString::fromLatin1(c.code);
        S0A::AfficherCoordonnee(3, c.decalage);
        S0A::CopierNiveauVersSlot();
        EXPECT_EQ(TypeDecalageSlot[0], c.genre);
        EXPECT_EQ(HeuresDecalageSlot[0], c.heures);
    }
}

// Coordinates outside the country: the full form warns once (the warning still in the box, OK
// again confirms them), the simplified form twice; the focus goes to the town button when it can
// take it.
TEST_F(SaisieTest, CoordinatesOutsideTheCountryAreReportedOnceOrTwiceByForm)
{
    struct Cas { bool simplifiee, villeActive; int refus; bool focusVille; };
    const Cas cas[] = {{false, true, 1, true}, {true, true, 2, true}, {true, false, 2, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.simplifiee ? "simplified" : "full") +
                     (c.villeActive ? "" : ", town button disabled"));
        DebuterHorsDuPays(c.simplifiee);
        Messages::Enregistreur boites(Messages::Reponse::Oui);
        int refus = 0;
        for (int essai = 0; essai < 4; ++essai) {
            Niv(0).VilleActive = c.villeActive;
            FormulaireSaisie.Focus.clear();
            if (S0A::ValiderSaisie(0)) break;
            ++refus;
            EXPECT_TRUE(Messages(0).contains(Ressources::Texte(4876))) << Messages(0).toStdString();
            EXPECT_EQ(FormulaireSaisie.Focus == QLatin1String("CmdVil"), c.focusVille)
                << FormulaireSaisie.Focus.toStdString();
        }
        EXPECT_EQ(refus, c.refus);
    }
}

// Under start code 164 the simplified form's warning also names the extent of the country's
// towns, its south-west and north-east corners. Reference: the extreme points of Belgium, De Panne
// 2°33'E, Ouren 6°24'E, Torgny 49°30'N, Meersel-Dreef 51°30'N (the atlas towns lie within them).
TEST_F(SaisieTest, UnderStartCode164TheSimplifiedFormsWarningNamesTheCountrysExtent)
{
    const int32_t code = CodeDemarrage;
    for (int32_t c : {0, 164}) {
        SCOPED_TRACE(c);
        CodeDemarrage = c;
        DebuterHorsDuPays(true);
        Messages::Enregistreur boites(Messages::Reponse::Oui);
        ASSERT_FALSE(S0A::ValiderSaisie(0));
        const QString lu = Messages(0);
        const QString alerte = QStringLiteral(
            "Les coordonnées de cette ville (Longitude et Latitude) semblent être incorrectes pour ce pays.");
        ASSERT_TRUE(lu.startsWith(alerte)) << lu.toStdString();
        static const QRegularExpression coins(QStringLiteral(
            "^ \\((\\d+)°(\\d+)E (\\d+)°(\\d+)N <-> (\\d+)°(\\d+)E (\\d+)°(\\d+)N\\)$"));
        const QString reste = lu.mid(alerte.size()).trimmed().prepend(u' ');
        if (c == 0) {
            EXPECT_EQ(lu.trimmed(), alerte);
            continue;
        }
        const QRegularExpressionMatch m = coins.match(reste);
        ASSERT_TRUE(m.hasMatch()) << reste.toStdString();
        const auto deg = [&m](int i) { return m.captured(i).toDouble() + m.captured(i + 1).toDouble() / 60.0; };
        const double ouest = 2 + 33 / 60.0, est = 6 + 24 / 60.0, sud = 49.5, nord = 51.5;
        EXPECT_NEAR(deg(1), ouest, 0.25);
        EXPECT_NEAR(deg(3), sud, 0.25);
        EXPECT_NEAR(deg(5), est, 0.25);
        EXPECT_NEAR(deg(7), nord, 0.25);
    }
    CodeDemarrage = code;
}

// A chart whose moment falls between two seconds shows the nearest second in the level's boxes,
// across midnight and the new year too.
TEST_F(SaisieTest, ALevelShowsItsChartsMomentToTheNearestSecond)
{
    struct Cas { int j, m, a; double secondesLegales; std::array<const char*, 6> boites; };
    const Cas cas[] = {
        {15, 3, 1965, 14 * 3600 + 29 * 60 + 59.7, {"15", "03", "1965", "14", "30", "00"}},
        {15, 3, 1965, 14 * 3600 + 29 * 60 + 59.2, {"15", "03", "1965", "14", "29", "59"}},
        {31, 12, 1999, 23 * 3600 + 59 * 60 + 59.6, {"01", "01", "2000", "00", "00", "00"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.secondesLegales));
        ViderSlot(0);
        NomSlot[0] = QStringLiteral("Curie");
        // A hand-made offset of one hour: the moment is kept in universal time.
        DecalageUTSlot[0] = 1.0f;
        TypeDecalageSlot[0] = 4;
        JourJulienSlot[0] =
            GestionDate::JourJ2000(0, float(c.j), float(c.m), float(c.a)) + (c.secondesLegales - 3600.0) / 86400.0;
        NiveauxSaisie.NiveauSaisieCourant = 0;
        S0A::RemplirSaisieDepuisCarte(2, -1);
        for (size_t k = 0; k < 6; ++k) EXPECT_EQ(Niv(0).Dates[k], QString::fromLatin1(c.boites[k])) << k;
    }
}

}  // namespace

}  // namespace essai_saisie_niveaux
