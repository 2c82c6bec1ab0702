// The town list: a town file's MC and Ascendant positions read from their sign texts, the towns
// whose MC or Ascendant meets a reference on the dial of the chart drawn, their countries, one
// message for the unreadable texts of a file, and the towns-and-orbs table. The town file is
// read once and again only when it changes.
#include "LangueTableaux.h"
#include "astro/FichiersEphemerides.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "tables/ListesVilles.h"
#include "tables/TableauListePoints.h"
#include "techniques/ListePointsCarte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_liste_villes {

namespace {

// Position texts: degrees as DD.MMSS and the two letters of the sign; the value is the
// sexagesimal degrees plus 30 times the sign's number. Anything else reads as -9999.
TEST(PositionSigneVille, ReadsDegreesMinutesSecondsAndTheSignsLetters)
{
    GestionOptions::InitNomsZodiaque();
    const struct {
        const char* texte;
        double degres;
    } cas[] = {
        {"12.3000LE", 132.5},                                  // the worked example: 12°30' of sign 4
        {"0.0000AR", 0.0},
        {"15.3045SC", 210 + 15 + 30.0 / 60 + 45.0 / 3600},     // 225.5125
        {"29.5959PI", 330 + 29 + 59.0 / 60 + 59.0 / 3600},     // the last second of the zodiac
        {"  7.1500TA ", 30 + 7.25},                            // blanks around the text
        {"12.3000XX", -9999},                                  // not a sign's letters
        {"LE", -9999},                                         // no degrees
        {"abcLE", -9999},
        {"", -9999},
        {"31.0000AR", -9999},                                  // more than a sign
        {"-1.0000AR", -9999},
    };
    for (const auto& c : cas)
        EXPECT_NEAR(GestionListe::LirePositionSigne(QString::fromUtf8(c.texte)), c.degres, 1e-6) << c.texte;
}

class ListeVilles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge);
        ASSERT_TRUE(dossier.isValid());
        GestionOptions::InitNomsZodiaque();
        CANEW::InstallerTrouveurFichierDonnees([this](const QString& nom) {
            const QString chemin = dossier.filePath(nom);
            return QFileInfo::exists(chemin) ? chemin : QString();
        });
        DossierTemp = dossier.path() + u'/';
    }
    void TearDown() override
    {
        CANEW::InstallerTrouveurFichierDonnees(nullptr);
        TableauListePoints::ListeTableaux().Effacer();
        DossierTemp = temp;
    }
    void Ecrire(const QByteArray& contenu)
    {
        QFile f(dossier.filePath(QStringLiteral("VillesDastrel.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(contenu), contenu.size());
    }
    // The towns listed for a reference (degrees) on the dial of a drawing type, with the
    // harmonic orbs in hundredths of a degree.
    std::vector<GestionListe::PointListe> Lister(double reference, int16_t typeDessin)
    {
        const Restaurer<int16_t> type(TypeDessinCarte), o1(OptInt[202]), o4(OptInt[203]);
        TypeDessinCarte = typeDessin;
        OptInt[202] = 300;
        OptInt[203] = 100;
        GestionListe::ListePoints& l = TableauListePoints::ListeTableaux();
        GestionListe::ListerVillesDastrel(l, reference * FC::Degre);
        l.Ouvrir();
        std::vector<GestionListe::PointListe> r = l.Records();
        l.Fermer();
        return r;
    }
    static QStringList Noms(const std::vector<GestionListe::PointListe>& r)
    {
        QStringList n;
        for (const GestionListe::PointListe& p : r) n << p.Nom.trimmed();
        return n;
    }
    LangueTableaux langue{1};
    QTemporaryDir dossier;
    QString temp = DossierTemp;
};

// MC 5° and Ascendant 110°; a line of three fields; MC 55° and Ascendant 3° with a fifth field;
// MC 95° and Ascendant 100°; an unreadable MC and an Ascendant at 4°30'.
const QByteArray kVilles = "Alpha\tPays A\t5.0000AR\t20.0000CE\n"
                           "Trois\tchamps\t1.0000AR\n"
                           "Beta\tPays B\t25.0000TA\t3.0000AR\tcinquième champ\n"
                           "Gamma\tPays C\t5.0000CE\t10.0000CE\n"
                           "Delta\tPays D\t3.0000XX\t4.3000AR\n";

}  // namespace

// On the 360° dial (orb 3°) a reference at 5° meets Alpha's MC, Beta's Ascendant (2° away) and
// Delta's Ascendant: each entry says which of its two angles is within orb (209 MC, 208
// Ascendant, "/" not), with the signed MC distance and the Ascendant's absolute distance.
TEST_F(ListeVilles, TheTownsWhoseMCOrAscendantMeetsTheReferenceAreListedWithTheirCountries)
{
    Ecrire(kVilles);
    Messages::Enregistreur messages;
    const std::vector<GestionListe::PointListe> r = Lister(5, 14);
    ASSERT_EQ(Noms(r), (QStringList{"Alpha", "Beta", "Delta"}));
    const std::vector<QString> pays(GestionListe::PaysVilles());
    EXPECT_EQ(pays, (std::vector<QString>{"Pays A", "Pays B", "Pays D"}));
    const struct {
        int16_t code1, code2;
        double mc, asc, distanceMC, distanceAsc;
    } attendu[] = {
        {209, 47, 5, 110, 0, 105},
        {47, 208, 55, 3, 50, 2},
        {47, 208, 0, 4.5, 0, 0.5},
    };
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].TypePoint, -22);
        EXPECT_EQ(r[i].Codes[0], attendu[i].code1);
        EXPECT_EQ(r[i].Codes[1], attendu[i].code2);
        EXPECT_NEAR(r[i].Valeur1, attendu[i].mc, 1e-4);
        EXPECT_NEAR(r[i].Valeur2, attendu[i].asc, 1e-4);
        EXPECT_NEAR(r[i].Valeur3, attendu[i].distanceMC, 1e-4);
        EXPECT_NEAR(r[i].Valeur4, attendu[i].distanceAsc, 1e-4);
    }
    // The unreadable text is named in one message for the whole file.
    ASSERT_EQ(messages.textes.size(), 1);
    EXPECT_TRUE(messages.textes[0].contains(QStringLiteral("3.0000XX"))) << messages.textes[0].toStdString();
}

// On the dial of the 4th harmonic (90°, orb 1°) an MC at 95° meets a reference at 5°; Beta's
// Ascendant, 2° away, no longer does.
TEST_F(ListeVilles, OnTheNinetyDegreeDialAnMCAt95MeetsAReferenceAt5)
{
    Ecrire(kVilles);
    Messages::Enregistreur messages;
    const std::vector<GestionListe::PointListe> r = Lister(5, 13);
    ASSERT_EQ(Noms(r), (QStringList{"Alpha", "Gamma", "Delta"}));
    EXPECT_EQ(r[1].Codes[0], 209);
    EXPECT_NEAR(r[1].Valeur3, 0, 1e-4);
}

// The table of the towns and their orbs: town, country, then "M" and the MC's distance or two
// dots, "A" and the Ascendant's distance or two dots.
TEST_F(ListeVilles, TheTownsTableShowsTheAnglesWithinOrbAndDotsForTheOthers)
{
    Ecrire(kVilles);
    Messages::Enregistreur messages;
    Lister(5, 14);
    GestionGrille::InstallerDestination(nullptr);
    const Restaurer<int16_t> mode(ModeAffichage), tableau(CommandeTableau);
    GestionListe::TableauPaysOrbe(QStringLiteral("Villes"));
    const auto& m = GestionGrille::Memoire();
    QStringList lignes;
    for (size_t l = 0; l < m.lignes.size(); ++l) {
        QStringList cellules;
        for (size_t k = 0; k < 6; ++k) cellules << m.Texte(l, k);
        lignes << cellules.join(u'|');
    }
    ASSERT_GE(lignes.size(), 4) << lignes.join(u'\n').toStdString();
    EXPECT_EQ(lignes[0], QStringLiteral("Villes|Pays|M|Orbe|A|Orbe"));
    EXPECT_TRUE(lignes.contains(QString::fromUtf8("Alpha|Pays A|M|0°00|.|."))) << lignes.join(u'\n').toStdString();
    EXPECT_TRUE(lignes.contains(QString::fromUtf8("Beta|Pays B|.|.|A|2°00"))) << lignes.join(u'\n').toStdString();
    EXPECT_TRUE(lignes.contains(QString::fromUtf8("Delta|Pays D|.|.|A|0°30"))) << lignes.join(u'\n').toStdString();
}

// The town file is read once; a file written again (another size, or the same size a moment
// later) is read again, and a file taken away leaves the list empty.
TEST_F(ListeVilles, AChangedTownFileIsReadAgainAndAMissingOneGivesNoTown)
{
    Messages::Enregistreur messages;
    Ecrire("Alpha\tPays A\t5.0000AR\t20.0000CE\n");
    EXPECT_EQ(Noms(Lister(5, 14)), QStringList{"Alpha"});
    EXPECT_EQ(Noms(Lister(5, 14)), QStringList{"Alpha"});
    Ecrire("Omega\tPays O\t5.0000AR\t20.0000CE\n");
    EXPECT_EQ(Noms(Lister(5, 14)), QStringList{"Omega"});
    Ecrire("Omega\tPays O\t5.0000AR\t20.0000CE\nZeta\tPays Z\t6.0000AR\t1.0000CP\n");
    EXPECT_EQ(Noms(Lister(5, 14)), (QStringList{"Omega", "Zeta"}));
    ASSERT_TRUE(QFile::remove(dossier.filePath(QStringLiteral("VillesDastrel.dat"))));
    EXPECT_TRUE(Lister(5, 14).empty());
    EXPECT_TRUE(GestionListe::PaysVilles().empty());
    EXPECT_TRUE(messages.textes.isEmpty());
}

}  // namespace essai_liste_villes
