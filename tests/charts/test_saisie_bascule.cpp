// The entry loop and the switch between the two forms, the saving of a level into a sorted chart
// file, and the designed places of the forms' controls.

#include "common/ImpressionQt.h"
#include "outils_saisie.h"

#include "charts/DispositionSaisie.h"
#include "charts/LigneCarte.h"

#include <QDir>
#include <QFile>

namespace essai_saisie_bascule {

namespace {

// What the simplified form says after a switch when the automatic offset of the natal level (1
// hour) replaces the one typed (3 hours).
QString AvertissementDecalage()
{
    return QString::fromUtf8(
        "Dans la Saisie Simplifiée, le recherche du décalage horaire est en mode automatique.\n\n"
        "Le décalage horaire avec Greenwich pour le niveau 'Natal' a été modifié de 03E00 à 01E00.");
}

// A hand-made offset of 3 hours in Paris in 1965 (the automatic one is 1 hour).
void NatalManuel(SaisieTest& t)
{
    (void)t;
    ChampsNiveau& c = FormulaireSaisie.Niveaux[0];
    c.Nom = QStringLiteral("Lefebvre");
    c.Zone = QStringLiteral("France");
    c.Ville = QStringLiteral("PARIS");
    NiveauxSaisie.NiveauSaisieCourant = 0;
    S0A::AfficherCoordonnee(1, 48.85341);
    S0A::AfficherCoordonnee(2, 2.3488);
    c.Dates = {QStringLiteral("15"), QStringLiteral("03"), QStringLiteral("1965"), QStringLiteral("14"),
               QStringLiteral("30"), QString()};
    c.DecalageAuto = false;
    c.TagDecalageAuto = QStringLiteral(".");
    TypeDecalageSlot[0] = 4;
    S0A::AfficherCoordonnee(3, 3.0);
}

TEST_F(SaisieTest, SwitchToTheSimplifiedFormWarnsOfAChangedOffsetAndCancelGoesBack)
{
    fichiers[63] = QStringLiteral("c");
    tempDo0 = true;   // not a first entry: the natal level is filled from its slot
    QStringList formes;
    int montres = 0;
    float decalage = 0;
    int16_t type = 0;
    Messages::Enregistreur annuler(Messages::Reponse::Annuler);
    const SA::FinSaisie fin = SA::SaisirCommande(249, [&](bool simplifiee) {
        formes << (simplifiee ? QStringLiteral("s") : QStringLiteral("c"));
        ++montres;
        if (montres == 1) {
            // The full form: a chart with a hand-made offset, then the switch.
            NatalManuel(*this);
            S0A::BasculerFormeSaisie();
            return false;
        }
        decalage = DecalageUTSlot[0];
        type = TypeDecalageSlot[0];
        return false;
    });
    // The switch stored the level; the simplified start found 1 hour where 3 were stored, asked,
    // was cancelled, and the loop showed the full form again with the data of before.
    EXPECT_EQ(formes, (QStringList{"c", "c"}));
    EXPECT_EQ(annuler.textes, QStringList{AvertissementDecalage()});
    EXPECT_EQ(fin, SA::FinSaisie::Annulee);
    EXPECT_EQ(fichiers[63], QStringLiteral("c"));
    EXPECT_FALSE(SaisieSimplifiee);
    EXPECT_FALSE(BasculeVersSimplifiee);
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Nom, QStringLiteral("Lefebvre"));
    EXPECT_NEAR(decalage, 3.0, 1e-5);
    EXPECT_EQ(type, 4);
}

// On a first entry (no Temp.Do0 yet) a switch of form or of the number of levels keeps what was
// typed in the natal level, and a date not typed yet does not come back as an old Julian one.
TEST_F(SaisieTest, ASwitchOnAFirstEntryKeepsWhatWasTyped)
{
    for (const char* depart : {"s", "c"}) {
        SCOPED_TRACE(depart);
        fichiers[63] = QString::fromLatin1(depart);
        tempDo0 = false;
        QStringList noms;
        int montres = 0;
        Messages::Enregistreur oui(Messages::Reponse::Oui);
        SA::SaisirCommande(249, [&](bool) {
            ++montres;
            if (montres == 1) {
                EXPECT_TRUE(FormulaireSaisie.Niveaux[0].Nom.isEmpty());
                Saisie::ChangerTexteNom(0, QStringLiteral("Durand"), false);
                S0A::BasculerFormeSaisie();
                return false;
            }
            noms << FormulaireSaisie.Niveaux[0].Nom;
            // No date was typed: the other form shows none, and no Julian calendar either.
            EXPECT_TRUE(FormulaireSaisie.Niveaux[0].Dates[2].isEmpty());
            EXPECT_FALSE(FormulaireSaisie.Niveaux[0].Julien);
            if (montres == 2) {
                S0A::BasculerTroisNiveaux();
                noms << FormulaireSaisie.Niveaux[0].Nom;
            }
            return false;
        });
        EXPECT_EQ(noms, (QStringList{"Durand", "Durand"}));
    }
}

// A switch of form stores the levels into their slots; Cancel afterwards gives the slots back.
TEST_F(SaisieTest, CancelAfterASwitchGivesTheSlotsBack)
{
    fichiers[63] = QStringLiteral("s");
    tempDo0 = true;
    NomSlot[0] = QStringLiteral("Avant");
    JourJulienSlot[0] = 2451545.25;
    CalendrierSlot[0] = 0;
    int montres = 0;
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    const SA::FinSaisie fin = SA::SaisirCommande(249, [&](bool) {
        if (++montres == 1) {
            FormulaireSaisie.Niveaux[0].Nom = QStringLiteral("Tapé");
            FormulaireSaisie.Niveaux[0].Dates = {QString(), QString(), QString(), QString(), QString(), QString()};
            S0A::BasculerFormeSaisie();
        }
        return false;
    });
    EXPECT_EQ(montres, 2);
    EXPECT_EQ(fin, SA::FinSaisie::Annulee);
    EXPECT_EQ(NomSlot[0], QStringLiteral("Avant"));
    EXPECT_DOUBLE_EQ(JourJulienSlot[0], 2451545.25);
}

TEST_F(SaisieTest, OffsetWarningTextsOfTheSimplifiedForm)
{
    fichiers[63] = QStringLiteral("c");
    Debuter(1);
    NatalManuel(*this);
    S0A::BasculerFormeSaisie();
    ASSERT_TRUE(SaisieSimplifiee);
    Messages::Enregistreur boites(Messages::Reponse::Annuler);
    S0A::DebuterSaisie(true, false, false);
    EXPECT_TRUE(FlagAbandon);
    EXPECT_EQ(boites.textes, QStringList{AvertissementDecalage()});
    // The box is titled with the entry form's caption.
    EXPECT_EQ(boites.titres.last(), QString::fromUtf8("Saisie des Données"));
}

TEST_F(SaisieTest, SavingIntoASortedChartFileInsertsInNameOrderWithABackup)
{
    const QString dossierCartes = dossier.path() + QStringLiteral("/cartes/");
    QDir().mkpath(dossierCartes);
    const QString chemin = dossierCartes + QStringLiteral("amis.gam");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Bernard,19700101,002E2000,48N5100,France,PARIS,1E0000,M.,,,,\r\n"
                "Moreau,19750101,002E2000,48N5100,France,PARIS,1E0000,F.,,,,\r\n");
    }
    Debuter(1);
    Saisie::ChangerTexteNom(0, QStringLiteral("Durand, Paul"), false);
    Taper(0, "15", "3", "1965", "14", "30");
    Ville(0, QStringLiteral("France"), QStringLiteral("Paris"));
    FormulaireSaisie.Niveaux[0].CheminFichier = chemin;
    ASSERT_TRUE(S0A::ValiderSaisie(1)) << Messages(0).toStdString();
    QStringList l = Lignes(chemin);
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("Bernard,")));
    // The comma typed in the name was written as a blank.
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("Durand  Paul,1965031514.3000,"))) << l[1].toStdString();
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("Moreau,")));
    EXPECT_TRUE(QFile::exists(dossier.path() + QStringLiteral("/Velmor_Gam/Back/amis.gam")));
    // The same chart saved again changes no byte of the file.
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray avant = f.readAll();
    f.close();
    FormulaireSaisie.Visible = true;
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    ASSERT_TRUE(S0A::ValiderSaisie(1));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
}

TEST_F(SaisieTest, DesignedPlacesOfTheControls)
{
    // Full form, date order day-month-year: the natal row starts at 120 twips and ends at 3924;
    // level 2's row starts at 4440 and level 3's at 8760.
    const int attendus[6] = {120, 712, 1304, 2148, 2740, 3332};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(DispositionSaisie::CaseDate(k, 0, false, QStringLiteral("JMA")).left(), attendus[k]) << k;
    EXPECT_EQ(DispositionSaisie::BarreDate(5, 0, false, QStringLiteral("JMA")).right() + 1, 3924);
    EXPECT_EQ(DispositionSaisie::CaseDate(0, 1, false, QStringLiteral("JMA")).left(), 4440);
    EXPECT_EQ(DispositionSaisie::CaseDate(0, 2, false, QStringLiteral("JMA")).left(), 8760);
    // Month first: the month box is the leftmost, the day box still field 0.
    EXPECT_EQ(DispositionSaisie::CaseDate(1, 0, false, QStringLiteral("MJA")).left(), 120);
    EXPECT_EQ(DispositionSaisie::CaseDate(0, 0, false, QStringLiteral("MJA")).left(), 712);
    // The simplified form: wider boxes after the arrow label.
    EXPECT_EQ(DispositionSaisie::CaseDate(0, 0, true, QStringLiteral("JMA")).left(), 315);
    EXPECT_EQ(DispositionSaisie::CaseDate(2, 0, true, QStringLiteral("JMA")).width(), 717);
    EXPECT_EQ(DispositionSaisie::DecalageColonne(false), 4320);
    EXPECT_EQ(DispositionSaisie::DecalageColonne(true), 5220);
    EXPECT_EQ(DispositionSaisie::Position(QStringLiteral("TxtNom"), 1, false)->left(), 1080 + 4320);
    EXPECT_FALSE(DispositionSaisie::Dessin(QStringLiteral("LibNouveau"), false).has_value());
    EXPECT_EQ(DispositionSaisie::Pixels(1440, 96), 96);
}

}  // namespace

}  // namespace essai_saisie_bascule
