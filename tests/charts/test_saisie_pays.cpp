// The country and zone of an entry level: the lists and searches of places, the simplified form's
// two place rows, the zone button's caption, the key filter of the full form's place boxes, the
// recent countries, and the summer-time group tables.

#include "outils_saisie.h"

#include "charts/DispositionSaisie.h"
#include "charts/FlecheSaisie.h"
#include "charts/LigneCarte.h"

namespace essai_saisie_pays {

namespace {

using SaisiePaysTest = SaisieChoixTest;

// A name of the country table that contains `cle` and no other name does.
QString NomUnique(const QString& cle)
{
    QString trouve;
    for (const QString& n : NomsPaysEte) {
        if (n.isEmpty()) break;
        if (!n.contains(cle)) continue;
        if (!trouve.isEmpty()) return {};
        trouve = n;
    }
    return trouve;
}

TEST(SaisiePays, ZoneButtonCaptionFollowsTheFirstRegionOfTheCountry)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    const struct {
        int32_t region;
        const char* legende;
    } cas[] = {{9009, "Etat..."},     {9213, "Etat..."},     {9501, "Etat..."},   {9550, "Etat..."},
               {9038, "Province..."}, {9400, "Province..."}, {9747, "Province..."}, {9076, "Départ...."},
               {9696, "Région..."},   {9762, "Région..."},   {9001, "Zone..."},   {9500, "Zone..."}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.region);
        EXPECT_EQ(S0A::LegendeBoutonZone(c.region), QString::fromUtf8(c.legende));
    }
}

TEST(SaisiePays, SelectionFindsTheFirstEntryNotBelowTheText)
{
    const QStringList pays{QStringLiteral("ALLEMAGNE"), QStringLiteral("AUSTRALIE >>"), QStringLiteral("BELGIQUE")};
    const QStringList villes{QStringLiteral("Lyon, 45N"), QStringLiteral("Paris, 48N")};
    const struct {
        const QStringList* liste;
        const char* marque;
        const char* texte;
        int attendu;
    } cas[] = {{&pays, " >>", "AUSTRALIE", 1}, {&pays, " >>", "AUT", 2},   {&pays, " >>", "", 0},
               {&pays, " >>", "ZAMBIE", -1},   {&villes, ",", "MARSEILLE", 1}, {&villes, ",", "LYON", 0},
               // A zone box or usual country in any case, with accents, finds its entry.
               {&pays, " >>", "Australie", 1}, {&pays, " >>", "belgique", 2}, {&pays, " >>", "Autriche", 2},
               {&villes, ",", "Lyon", 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.texte));
        EXPECT_EQ(
            GestionSaisie::SelectionnerDansListe(*c.liste, QString::fromLatin1(c.marque), QString::fromLatin1(c.texte)),
            c.attendu);
    }
}

TEST_F(SaisiePaysTest, EmptyOrUnknownSearchTextsAreReportedInMagenta)
{
    Debuter(-1);
    GestionSaisie::ChercherPaysSaisie(3, false, QStringLiteral("  "), 0);
    ASSERT_EQ(Niv(0).Messages.size(), 1);
    EXPECT_EQ(Niv(0).Messages[0].texte, QStringLiteral("Introduire un texte dans la zone 'Pays' pour la recherche"));
    EXPECT_EQ(Niv(0).Messages[0].couleur, kCouleurMagenta);
    GestionSaisie::ChercherPaysSaisie(3, false, QStringLiteral("qzxw"), 1);
    ASSERT_EQ(Niv(1).Messages.size(), 1);
    EXPECT_EQ(Niv(1).Messages[0].texte, QStringLiteral("Aucun pays trouvé contenant les lettres 'QZXW'"));
    EXPECT_EQ(Niv(1).Messages[0].couleur, kCouleurMagenta);
    EXPECT_TRUE(demandes.empty());
}

TEST_F(SaisiePaysTest, OnePlaceFoundGoesIntoTheZoneWithoutTheChooser)
{
    Debuter(-1);
    const QString islande = NomUnique(QStringLiteral("ISLANDE"));
    ASSERT_FALSE(islande.isEmpty());
    Niv(0).Zone = QStringLiteral("islande");
    IndexPaysNiveau[0] = 5;
    Saisie::CliquerRechercheZone(0);
    EXPECT_TRUE(demandes.empty());
    EXPECT_EQ(Niv(0).Zone, islande);
    // The level forgot its place, which the next check looks up again; the town button is next.
    EXPECT_EQ(IndexPaysNiveau[0], -1);
    EXPECT_EQ(FormulaireSaisie.Focus, QStringLiteral("CmdVil"));
    EXPECT_GT(PremierEnregAtlas[0], 0.0f) << "the zone's towns are located in the atlas";
}

TEST_F(SaisiePaysTest, SeveralPlacesFoundAreOfferedAndACancelledChoiceChangesNothing)
{
    Debuter(-1);
    Niv(0).Zone = QStringLiteral("AUSTRAL");
    reponses << QString();
    Saisie::CliquerRechercheZone(0);
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].legende, QStringLiteral("Pays"));
    EXPECT_EQ(demandes[0].largeur, 28);
    EXPECT_EQ(demandes[0].mode, 3);
    EXPECT_GT(demandes[0].elements.size(), 3);
    for (const QString& e : demandes[0].elements) EXPECT_TRUE(e.contains(QStringLiteral("AUSTRAL"))) << e.toStdString();
    EXPECT_EQ(Niv(0).Zone, QStringLiteral("AUSTRAL"));

    const QString choisi = demandes[0].elements.last();
    reponses << choisi;
    Saisie::CliquerRechercheZone(0);
    EXPECT_EQ(Niv(0).Zone, choisi);
    // The chooser's own search refills its list with the same rule.
    EXPECT_EQ(demandes[1].rechercher(3, QStringLiteral("austral")), demandes[1].elements);
}

TEST_F(SaisiePaysTest, TheSimplifiedFormSearchesOnlyTheRegionsOfItsDividedCountry)
{
    Debuter(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    Niv(0).Pays.clear();
    const QStringList partout = GestionSaisie::TrouverPays(3, QStringLiteral("nord"));
    Niv(0).Pays = QStringLiteral("AUSTRALIE");
    const QStringList australie = GestionSaisie::TrouverPays(3, QStringLiteral("nord"));
    ASSERT_FALSE(australie.isEmpty());
    EXPECT_LT(australie.size(), partout.size());
    // Only the country's regions, matched in their region part.
    for (const QString& e : australie) {
        EXPECT_TRUE(e.startsWith(QStringLiteral("AUSTRALIE "))) << e.toStdString();
        EXPECT_TRUE(e.mid(10).contains(QStringLiteral("NORD"))) << e.toStdString();
    }
}

TEST_F(SaisiePaysTest, AnUndividedCountryChosenInTheSimplifiedFormFillsBothBoxesAndHidesTheZoneRow)
{
    Debuter(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    Niv(0).Pays.clear();
    Niv(0).Zone = QStringLiteral("ALLEMAGNE");
    Niv(0).BoutonDUTActif = false;
    reponses << QStringLiteral("BELGIQUE");
    Saisie::CliquerPays(0);
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].mode, 2);
    EXPECT_TRUE(demandes[0].elements.contains(QStringLiteral("BELGIQUE")));
    EXPECT_TRUE(demandes[0].elements.contains(QStringLiteral("AUSTRALIE >>")));
    EXPECT_EQ(Niv(0).Pays, QStringLiteral("BELGIQUE"));
    EXPECT_TRUE(Niv(0).Zone.isEmpty());
    EXPECT_FALSE(Niv(0).ZoneVisible);
    EXPECT_TRUE(Niv(0).BoutonDUTActif);
    EXPECT_TRUE(Niv(0).VilleActive);
    // Recent countries: the chosen country followed by " #".
    EXPECT_EQ(fichiers[90], QStringLiteral("BELGIQUE #"));
}

TEST_F(SaisiePaysTest, ADividedCountryOpensItsZoneListAtOnce)
{
    Debuter(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    Niv(0).Pays.clear();
    Niv(0).Zone.clear();
    reponses << QStringLiteral("AUSTRALIE >>") << QString();
    Saisie::CliquerPays(0);
    ASSERT_EQ(demandes.size(), 2u);
    EXPECT_EQ(Niv(0).Pays, QStringLiteral("AUSTRALIE"));
    EXPECT_TRUE(Niv(0).ZoneVisible);
    EXPECT_EQ(Niv(0).LegendeZone, QStringLiteral("Etat..."));
    // The zone list: the regions of the country, under the zone button's caption.
    EXPECT_EQ(demandes[1].mode, 3);
    EXPECT_EQ(demandes[1].legende, QStringLiteral("Etat"));
    ASSERT_FALSE(demandes[1].elements.isEmpty());
    for (const QString& e : demandes[1].elements)
        EXPECT_TRUE(e.startsWith(QStringLiteral("AUSTRALIE"))) << e.toStdString();
}

TEST_F(SaisiePaysTest, TheZoneRowEmptiesAZoneOfAnotherCountry)
{
    Debuter(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    const struct {
        const char* pays;
        const char* zone;
        bool visible;
        const char* reste;
    } cas[] = {{"AUSTRALIE", "AUSTRALIE CAPITALE", true, "AUSTRALIE CAPITALE"},
               {"AUSTRALIE", "CANADA ALBERTA", true, ""},
               {"BELGIQUE", "BELGIQUE", false, ""}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.zone);
        Niv(0).Pays = QString::fromLatin1(c.pays);
        Niv(0).Zone = QString::fromLatin1(c.zone);
        SaisieSimpl::MajLigneZone();
        EXPECT_EQ(Niv(0).ZoneVisible, c.visible);
        EXPECT_EQ(Niv(0).Zone, QString::fromLatin1(c.reste));
    }
}

TEST_F(SaisiePaysTest, TheFullFormsZoneListKeepsTheReplacedZoneInTheRecentCountries)
{
    Debuter(-1);
    Niv(0).Zone = QStringLiteral("ITALIE");
    reponses << QStringLiteral("BELGIQUE");
    Saisie::CliquerZone(0);
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].mode, 3);
    EXPECT_EQ(demandes[0].largeur, 30);
    // The list starts at the zone it held.
    ASSERT_GE(demandes[0].indexInitial, 0);
    EXPECT_GE(demandes[0].elements[demandes[0].indexInitial], QStringLiteral("ITALIE"));
    EXPECT_EQ(Niv(0).Zone, QStringLiteral("BELGIQUE"));
    EXPECT_EQ(fichiers[90], QStringLiteral("ITALIE"));
    EXPECT_EQ(FormulaireSaisie.Focus, QStringLiteral("CmdVil"));
}

TEST_F(SaisiePaysTest, TheFullFormsZoneListStartsAtTheZoneTypedInAnyCase)
{
    Debuter(-1);
    Niv(0).Zone = QStringLiteral("Allemagne");
    reponses << QString();
    Saisie::CliquerZone(0);
    ASSERT_EQ(demandes.size(), 1u);
    ASSERT_GE(demandes[0].indexInitial, 0);
    EXPECT_EQ(demandes[0].elements[demandes[0].indexInitial], QStringLiteral("ALLEMAGNE"));
}

TEST_F(SaisiePaysTest, AChosenTownLineSetsThePlaceBoxesAndTheSimplifiedFormsZoneRow)
{
    const QString canberra = QStringLiteral("AUSTRALIE CAPITALE: Canberra") + S0A::TexteCoordonneesLieu(-35.28, 149.13);
    const QString bruxelles = QStringLiteral("BELGIQUE: Bruxelles") + S0A::TexteCoordonneesLieu(50.85, 4.35);

    // Full form: the zone box takes the country part as the list names it, and the place is
    // looked up.
    Debuter(-1);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    GestionSaisie::AppliquerVilleChoisie(canberra, true, false);
    EXPECT_EQ(Niv(0).Ville, QStringLiteral("Canberra"));
    EXPECT_EQ(Niv(0).Zone, QStringLiteral("AUSTRALIE CAPITALE"));
    EXPECT_EQ(CodePaysAtlas[0], 9009);
    // The level's message box says which town was taken, in blue.
    ASSERT_FALSE(Niv(0).Messages.isEmpty());
    EXPECT_EQ(Niv(0).Messages.last().texte, QStringLiteral("Ville Canberra trouvée"));
    EXPECT_EQ(Niv(0).Messages.last().couleur, kCouleurBleue);
    GestionSaisie::AppliquerVilleChoisie(bruxelles, true, false);
    EXPECT_EQ(Niv(0).Zone, QStringLiteral("BELGIQUE"));
    EXPECT_TRUE(Niv(0).Pays.isEmpty());
    // A town of the city database names the file it comes from.
    const QString base = CheminBaseVilles;
    CheminBaseVilles = QStringLiteral("/villes/monde.db");
    Niv(0).Base = true;
    GestionSaisie::AppliquerVilleChoisie(bruxelles, false, false);
    EXPECT_EQ(Niv(0).Messages.last().texte,
              QStringLiteral("Ville 'Bruxelles' trouvée dans le fichier '/villes/monde.db'"));
    EXPECT_EQ(Niv(0).Messages.last().couleur, kCouleurBleue);
    Niv(0).Base = false;
    CheminBaseVilles = base;

    // Simplified form: the zone row follows the country of the town.
    Debuter(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    GestionSaisie::AppliquerVilleChoisie(canberra, true, false);
    EXPECT_EQ(Niv(0).Pays.toUpper(), QStringLiteral("AUSTRALIE"));
    EXPECT_EQ(Niv(0).Zone, QStringLiteral("AUSTRALIE CAPITALE"));
    EXPECT_TRUE(Niv(0).ZoneVisible);
    EXPECT_EQ(Niv(0).LegendeZone, QStringLiteral("Etat..."));
    GestionSaisie::AppliquerVilleChoisie(bruxelles, true, false);
    EXPECT_EQ(Niv(0).Pays, QStringLiteral("BELGIQUE"));
    EXPECT_TRUE(Niv(0).Zone.isEmpty());
    EXPECT_FALSE(Niv(0).ZoneVisible);
}

TEST_F(SaisiePaysTest, KeysOfThePlaceBoxes)
{
    struct Cas {
        int16_t type, niveau;
        int code;
        bool ville;
        int attendu;
        const char* focus;
        int16_t indexFocus;
    };
    const Cas cas[] = {
        {-1, 0, 'a', false, 'a', "", 0},       {-1, 0, 0xE9, false, 0xE9, "", 0},    // an accented letter passes
        {-1, 0, '\'', false, 0, "", 0},        {-1, 0, '\'', true, '\'', "", 0},
        {-1, 0, '.', false, 0, "", 0},         {-1, 0, '.', true, '.', "", 0},
        {-1, 1, '/', false, '/', "", 0},       {-1, 0, '7', false, '7', "", 0},
        {-1, 0, ',', false, 0, "", 0},         {-1, 0, 8, false, 8, "", 0},
        {-1, 1, '+', false, 0, "Txts", 6},     {-1, 0, '>', false, 0, "TxtZon", 1},
        {-2, 1, '<', true, 0, "TxtVil", 0},    {-1, 0, '&', false, 0, "TxtNom", 0},
        {-1, 1, '&', true, 0, "TxtZon", 1},    {1, 0, '+', false, 0, "", 0},
        {1, 0, '>', false, 0, "", 0},          {-2, 2, '>', false, 0, "", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.niveau) + " " + std::to_string(c.code) +
                     (c.ville ? " town" : " zone"));
        Debuter(c.type);
        FormulaireSaisie.Focus.clear();
        IndexPaysNiveau[size_t(c.niveau)] = 7;
        VilleModifieeNiveau[size_t(c.niveau)] = false;
        EXPECT_EQ(S0A::FiltrerToucheLieu(c.niveau, c.code, c.ville), c.attendu);
        EXPECT_EQ(FormulaireSaisie.Focus, QString::fromLatin1(c.focus));
        if (*c.focus) { EXPECT_EQ(FormulaireSaisie.IndexFocus, c.indexFocus); }
        // A key that passes: the zone forgets its place, the town counts as typed.
        const bool passe = c.attendu != 0 && c.code != 8;
        EXPECT_EQ(IndexPaysNiveau[size_t(c.niveau)] == -1, passe && !c.ville);
        EXPECT_EQ(VilleModifieeNiveau[size_t(c.niveau)], passe && c.ville);
    }
}

TEST_F(SaisiePaysTest, SummerTimeGroupsJoinThePlacesOfSeveralCountries)
{
    QString groupes, brut, affiche;
    S0A::GetNomPaysRegion(9152, groupes, brut, affiche);
    EXPECT_EQ(groupes, QStringLiteral("CentralEurop|Autriche"));
    S0A::GetNomPaysRegion(9277, groupes, brut, affiche);
    EXPECT_EQ(groupes, QStringLiteral("CentralEurop|Autriche"));
    S0A::GetNomPaysRegion(9114, groupes, brut, affiche);
    EXPECT_EQ(groupes, QStringLiteral("MOrien2"));
    S0A::GetNomPaysRegion(9001, groupes, brut, affiche);
    EXPECT_TRUE(groupes.isEmpty());

    // Poland's record and position are in both of its groups.
    const int16_t position = GestionSaisie::IndexCodePays(9152);
    ASSERT_GT(position, 0);
    for (const char* nom : {"CENTRALEUROP", "AUTRICHE"}) {
        SCOPED_TRACE(nom);
        const int g = GroupesPaysNoms.indexOf(QString::fromLatin1(nom));
        ASSERT_GE(g, 0);
        EXPECT_TRUE(GroupesPaysCodes[g].split(u' ', Qt::SkipEmptyParts).contains(QString::number(position)));
        EXPECT_EQ(GroupesPaysCodes[g].split(u' ', Qt::SkipEmptyParts).size(),
                  GroupesPaysIndex[g].split(u' ', Qt::SkipEmptyParts).size());
    }
    // A divided country groups its regions; a second start leaves the tables as they are.
    EXPECT_GE(GroupesPaysNoms.indexOf(QStringLiteral("AUSTRALIE")), 0);
    const QStringList avant = GroupesPaysIndex;
    Debuter(-1);
    EXPECT_EQ(GroupesPaysIndex, avant);
}

}  // namespace

namespace {

// The simplified form's arrow of a new natal level: the top it points at, or -1 when hidden.
int HautFleche()
{
    return S0A::FlecheVisible() && FlecheSaisie.niveau == 0 ? FlecheSaisie.haut : -1;
}
int HautDessin(const char* controle)
{
    return DispositionSaisie::Dessin(QString::fromLatin1(controle), true)->top();
}
bool Montre(int texte)
{
    for (const S0A::MessageNiveau& m : FormulaireSaisie.Niveaux[0].Messages)
        if (m.texte.startsWith(Ressources::Texte(texte).left(12))) return true;
    return false;
}

}  // namespace

// On a new level of the simplified form the arrow moves on with the row to fill: from the
// country to the town button, to the date, and back to the town when the OK finds the
// coordinates outside the country.
TEST_F(SaisiePaysTest, TheSimplifiedFormsArrowFollowsTheRowToFill)
{
    Debuter(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    NiveauNouveau[0] = true;
    Niv(0).Pays.clear();
    Niv(0).Zone.clear();
    reponses << QStringLiteral("BELGIQUE");
    // While the town is being chosen the arrow stands at the town button.
    bool invite = false;
    int hautPendant = -1;
    servicesAtlas.ChoisirDansListe = [&](const QString&, int) {
        invite = Montre(4756);
        hautPendant = HautFleche();
        DialogueAnnule = true;
        return QString();
    };
    Saisie::CliquerPays(0);
    EXPECT_TRUE(invite);
    EXPECT_EQ(hautPendant, HautDessin("CmdVil"));

    GestionSaisie::ActiverDefilementDate();
    EXPECT_TRUE(Montre(4870));
    EXPECT_EQ(HautFleche(), HautDessin("Txts"));

    // Both levels dated and placed in Belgium, the first at the coordinates of Cape Town.
    for (int16_t l : {int16_t(1), int16_t(0)}) {
        NiveauxSaisie.NiveauSaisieCourant = l;
        Saisie::ChangerTexteNom(l, QStringLiteral("Lefebvre"), false);
        Niv(l).Pays = Niv(l).Zone = QStringLiteral("BELGIQUE");
        Niv(l).Dates = {QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("1980"), QStringLiteral("10"),
                        QStringLiteral("00"), QString()};
        Niv(l).Ville = l == 0 ? QStringLiteral("Nulle part") : QStringLiteral("Bruxelles");
        S0A::AfficherCoordonnee(1, l == 0 ? -33.9 : 50.85);
        S0A::AfficherCoordonnee(2, l == 0 ? 18.4 : 4.35);
    }
    NiveauNouveau[0] = true;
    AlertesCoordonnees = 0;
    Messages::Enregistreur boites(Messages::Reponse::Oui);
    EXPECT_FALSE(S0A::ValiderSaisie(0));
    EXPECT_TRUE(Montre(4876)) << Messages(0).toStdString() << boites.textes.join(u'|').toStdString();
    EXPECT_EQ(HautFleche(), HautDessin("CmdVil"));
}

// The place field of a chart line: the country, " #" and the region for a divided country (one
// with regions in the summer-time data), the zone or the country alone otherwise; and back.
TEST_F(SaisiePaysTest, ThePlaceFieldMarksOnlyDividedCountries)
{
    struct Cas { const char* pays; const char* zone; const char* champ; };
    const Cas cas[] = {
        {"Belgique", "", "Belgique"},
        {"Belgique", "Belgique", "Belgique"},
        {"AUTRICHE", "", "AUTRICHE"},          // a summer-time group, not a divided country
        {"AUTRICHE", "AUTRICHE", "AUTRICHE"},
        {"ALLEMAGNE", "ALLEMAGNE", "ALLEMAGNE #"},
        {"AUSTRALIE", "AUSTRALIE CAPITALE", "AUSTRALIE #CAPITALE"},
        {"AUSTRALIE", "AUSTRALIE", "AUSTRALIE #"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.pays) + " / " + c.zone);
        EXPECT_EQ(S0A::TextePaysZone(QString::fromUtf8(c.pays), QString::fromUtf8(c.zone)), QString::fromUtf8(c.champ));
    }
    struct Retour { const char* champ; const char* pays; const char* zone; };
    const Retour retours[] = {
        {"AUTRICHE", "AUTRICHE", "AUTRICHE"},
        {"Australie Capitale", "Australie", "AUSTRALIE CAPITALE"},   // the head as the table spells it
        {"Australie #Capitale", "Australie", "Australie Capitale"},
    };
    for (const Retour& r : retours) {
        SCOPED_TRACE(r.champ);
        QString pays, zone;
        S0A::SeparerPaysZone(QString::fromUtf8(r.champ), pays, zone);
        EXPECT_EQ(pays, QString::fromUtf8(r.pays));
        EXPECT_EQ(zone, QString::fromUtf8(r.zone));
    }
}

}  // namespace essai_saisie_pays
