// The point lists of the chart windows: appending with and without the skip flag, the sort, reads
// out of range, the one write of the file at close (read back at the byte offsets of the record
// layout), and the antiscia.

#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "options/Options.h"
#include "core/Messages.h"
#include "techniques/ListePointsCarte.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace essai_liste_points {

using GestionListe::ListePoints;

namespace {

constexpr double kDeg = FC::Pi / 180.0;

ListePoints::Ajout Entree(const QString& nom, double longitude, int16_t code1, double cle = 0)
{
    ListePoints::Ajout a;
    a.libelle.Texte = nom;
    a.valeur1 = longitude;
    a.valeur4 = cle;
    a.type = -1;
    a.codes = {code1, 0, 0, 0};
    return a;
}

class ListesPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_temp = DossierTemp;
        DossierTemp = m_dossier.path() + u'/';
    }
    void TearDown() override { DossierTemp = m_temp; }
    QTemporaryDir m_dossier;
    QString m_temp;
};

}  // namespace

TEST_F(ListesPoints, FileNamesFollowTheKindTheWindowAndTheView)
{
    struct Cas {
        bool trace;
        int16_t genre, fenetre;
        bool agrandi;
        const char* nom;
    };
    const Cas cas[] = {{true, 1, 3, false, "QorTrace.tmp"}, {false, 1, 3, false, "ListeCarte03.tmp"},
                       {false, 1, -1, false, "ListeCarte00.tmp"}, {false, 2, 0, false, "Sept.tmp"},
                       {false, 2, 0, true, "SeptZ.tmp"}, {false, 0, 4, false, "QorListe.tmp"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(GestionListe::NomFichierListe(c.trace, c.genre, c.fenetre, c.agrandi),
                  DossierTemp + QString::fromLatin1(c.nom));
    }
}

TEST_F(ListesPoints, TheSkipFlagKeepsOneCopyOfAnIdenticalEntryOnlyWhenTheFirstMatchHasItsName)
{
    ListePoints l(DossierTemp + QStringLiteral("a.tmp"));
    l.Effacer();   // no file yet: only the count goes to 0
    EXPECT_EQ(l.Nombre(), 0);
    l.Ouvrir();
    ListePoints::Ajout regulus = Entree(QStringLiteral("Regulus"), 150.0 * kDeg, 49);
    regulus.sauterIdentique = true;
    EXPECT_TRUE(l.Ajouter(regulus));
    // The same longitude up to the precision of a 32-bit float is the same position.
    regulus.valeur1 += 1e-12;
    EXPECT_FALSE(l.Ajouter(regulus));
    EXPECT_EQ(l.Nombre(), 1);
    // Another name at the same position and codes is another entry.
    ListePoints::Ajout autre = regulus;
    autre.libelle.Texte = QStringLiteral("Cor Leonis");
    EXPECT_TRUE(l.Ajouter(autre));
    // The scan stops at the first record of the same position and codes (Regulus): its name
    // differs, so a second "Cor Leonis" goes in although one stands further down.
    EXPECT_TRUE(l.Ajouter(autre));
    EXPECT_EQ(l.Nombre(), 3);
    // Without the flag every append writes.
    regulus.sauterIdentique = false;
    EXPECT_TRUE(l.Ajouter(regulus));
    EXPECT_EQ(l.Nombre(), 4);
}

TEST_F(ListesPoints, TheSortExchangesGreaterKeysOnlyAndLeavesTheStartAlone)
{
    struct Cas {
        const char* quoi;
        std::vector<double> cles;
        int32_t debut;
        std::vector<QString> attendu;
    };
    // Equal keys are never exchanged with each other, yet the exchange sort does not keep their
    // order: 2 (a), 2 (b), 1 give 1, 2 (b), 2 (a).
    const Cas cas[] = {
        {"equal keys", {2, 2, 1}, 0, {"c", "b", "a"}},
        {"one record", {5}, 0, {"a"}},
        {"start at count - 1", {3, 2, 1}, 2, {"a", "b", "c"}},
        {"start after the first", {3, 2, 1}, 1, {"a", "c", "b"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ListePoints l;
        l.Ouvrir();
        for (size_t i = 0; i < c.cles.size(); ++i)
            l.Ajouter(Entree(QString(QChar(u'a' + int(i))), 0.1 * double(i), 48, c.cles[i]));
        int echanges = 0;
        l.Trier(false, false, c.debut, [&](int32_t, int32_t) { ++echanges; });
        std::vector<QString> noms;
        for (int32_t n = 1; n <= l.Nombre(); ++n) noms.push_back(l.Lire(n).Nom.trimmed());
        EXPECT_EQ(noms, c.attendu);
    }
}

TEST_F(ListesPoints, AReadBeyondTheCountOrFromAClosedListGivesAnEmptyRecord)
{
    // Each misuse shows its plain box to the user, with the list's own words.
    Messages::Enregistreur boites;
    ListePoints l(DossierTemp + QStringLiteral("b.tmp"));
    l.Ouvrir();
    l.Ajouter(Entree(QStringLiteral("Spica"), 204.0 * kDeg, 50));
    EXPECT_EQ(l.Lire(1).Nom.trimmed(), QStringLiteral("Spica"));
    EXPECT_TRUE(boites.textes.isEmpty());
    for (const int32_t n : {0, 2}) {
        SCOPED_TRACE(n);
        const GestionListe::PointListe r = l.Lire(n);
        EXPECT_EQ(r.Nom.trimmed(), QString());
        EXPECT_EQ(r.Valeur1, 0.0f);
        EXPECT_EQ(r.Codes[0], 0);
    }
    EXPECT_EQ(boites.textes, QStringList({QStringLiteral("n LireDansListe"), QStringLiteral("n LireDansListe")}));
    boites.textes.clear();
    ASSERT_TRUE(l.Fermer());
    EXPECT_EQ(l.Lire(1).Nom.trimmed(), QString());
    EXPECT_FALSE(l.Ajouter(Entree(QStringLiteral("Vega"), 1.0, 48)));
    EXPECT_EQ(l.Nombre(), 1);
    EXPECT_EQ(boites.textes,
              QStringList({QStringLiteral("FiFileListe(ICarte) = 0"), QStringLiteral("FiFileListe(ICarte) = 0")}));
}

TEST_F(ListesPoints, ClosingWritesTheValidRecordsOnceInTheSixtyFourByteLayout)
{
    ListePoints l(DossierTemp + QStringLiteral("c.tmp"));
    l.Ouvrir();
    ListePoints::Ajout a = Entree(QStringLiteral("Aldebaran"), 69.8 * kDeg, 51);
    a.libelle.Couleur = 0x0080FF;
    a.slot = 2;
    l.Ajouter(a);
    l.Ajouter(Entree(QStringLiteral("Antares"), 249.8 * kDeg, 52));
    l.DefinirNombre(1);   // a reader set the count back: only the first record is valid
    // Nothing is written while the list is being filled.
    EXPECT_FALSE(QFile::exists(l.Chemin()));
    ASSERT_TRUE(l.Fermer());
    QFile f(l.Chemin());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.size(), 64);
    // Offsets of the record: name 0-29 blank-padded, symbol flag 30, codes 32-35, kind 36, colour
    // 38, values 42/46/50/54, slot 58.
    EXPECT_EQ(b.left(30), QByteArray("Aldebaran").leftJustified(30, ' '));
    EXPECT_EQ(uint8_t(b[32]), 51);
    EXPECT_EQ(qFromLittleEndian<int16_t>(b.constData() + 36), -1);
    EXPECT_EQ(qFromLittleEndian<int32_t>(b.constData() + 38), 0x0080FF);
    float v1 = 0;
    const quint32 bits = qFromLittleEndian<quint32>(b.constData() + 42);
    std::memcpy(&v1, &bits, 4);
    EXPECT_FLOAT_EQ(v1, float(69.8 * kDeg));
    EXPECT_EQ(qFromLittleEndian<int16_t>(b.constData() + 58), 2);
    // A list opened again from its file keeps what the file holds.
    ListePoints relue(l.Chemin());
    relue.Ouvrir();
    EXPECT_EQ(relue.Nombre(), 1);
    EXPECT_EQ(relue.Lire(1).Nom.trimmed(), QStringLiteral("Aldebaran"));
}

// A list only read since it was written (a table or a drawing going through it) does not write its
// file again; a change, or a file gone, writes it at the next close.
TEST_F(ListesPoints, AListOnlyReadLeavesItsFileAloneAndAChangedOneWritesIt)
{
    ListePoints l(DossierTemp + QStringLiteral("d.tmp"));
    l.Ouvrir();
    l.Ajouter(Entree(QStringLiteral("Aldebaran"), 69.8 * kDeg, 51));
    l.Ajouter(Entree(QStringLiteral("Antares"), 249.8 * kDeg, 52));
    ASSERT_TRUE(l.Fermer());
    const auto taille = [&] { return QFile(l.Chemin()).size(); };
    ASSERT_EQ(taille(), 128);
    // A mark of the file's own: a close after reads only keeps it.
    {
        QFile f(l.Chemin());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(QByteArray(64, 'x'));
    }
    l.Ouvrir();
    EXPECT_EQ(l.Lire(2).Nom.trimmed(), QStringLiteral("Antares"));
    ASSERT_TRUE(l.Fermer());
    EXPECT_EQ(taille(), 192);
    // Each change writes the list: an entry, a count set back, a sort that exchanges.
    struct Cas {
        const char* quoi;
        std::function<void(ListePoints&)> changer;
        qint64 taille;
    };
    const Cas cas[] = {
        {"append", [](ListePoints& x) { x.Ajouter(Entree(QStringLiteral("Spica"), 203.8 * kDeg, 53)); }, 192},
        {"count", [](ListePoints& x) { x.DefinirNombre(2); }, 128},
        {"sort", [](ListePoints& x) { x.Trier(false, false, 0); }, 128},
        {"nothing", [](ListePoints&) {}, 128},
    };
    // The sort key (Valeur4) puts Antares (1) before Aldebaran (2).
    l.Ouvrir();
    l.DefinirNombre(0);
    l.Ajouter(Entree(QStringLiteral("Aldebaran"), 69.8 * kDeg, 51, 2));
    l.Ajouter(Entree(QStringLiteral("Antares"), 249.8 * kDeg, 52, 1));
    ASSERT_TRUE(l.Fermer());
    for (const Cas& c : cas) {
        {
            QFile f(l.Chemin());
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write(QByteArray(64, 'x'));
        }
        l.Ouvrir();
        c.changer(l);
        ASSERT_TRUE(l.Fermer());
        QFile f(l.Chemin());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const bool marque = f.readAll().endsWith(QByteArray(64, 'x'));
        if (std::strcmp(c.quoi, "nothing") == 0) {
            EXPECT_TRUE(marque) << c.quoi;
        } else {
            EXPECT_FALSE(marque) << c.quoi;
            EXPECT_EQ(taille(), c.taille) << c.quoi;
        }
    }
    ListePoints relue(l.Chemin());
    relue.Ouvrir();
    EXPECT_EQ(relue.Lire(1).Nom.trimmed(), QStringLiteral("Antares"));
    // A file deleted behind the list is written again.
    QFile::remove(l.Chemin());
    l.Ouvrir();
    ASSERT_TRUE(l.Fermer());
    EXPECT_EQ(taille(), 128);
}

TEST(Antisces, MirrorInTheSolsticeAxisAndItsOpposite)
{
    // The antiscion of 10 degrees of Aries is 20 degrees of Virgo (170), its contra-antiscion
    // 20 degrees of Pisces (-10); in a sidereal slot the offset is taken off both.
    struct Cas {
        double tropicale, decalage, antisce, contre;
    };
    const Cas cas[] = {{10, 0, 170, -10}, {34, 24, 122, -58}, {90, 0, 90, -90}, {180, 0, 0, -180}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tropicale);
        const GestionListe::Antisces a = GestionListe::CalculerAntisces(c.tropicale * kDeg, c.decalage * kDeg);
        EXPECT_NEAR(a.antisce / kDeg, c.antisce, 1e-9);
        EXPECT_NEAR(a.contreAntisce / kDeg, c.contre, 1e-9);
    }
}

// The antiscia list of a chart: the antiscion then the contra-antiscion of each point shown, none
// for the angles nor for a point without a position; under start code 144 a configured point
// built on an angle (body code 98) counts as an angle and is left out as well. The list's slot
// becomes the first slot of the aspect pair. The mirror in the solstice axis (0 Cancer - 0
// Capricorn) sends 10 Aries to 20 Virgo (170) and its opposite to 20 Pisces (-10).
TEST(Antisces, TheListLeavesOutTheAnglesAndUnderStartCode144TheAngularPoints)
{
    const InstantaneOptions options = InstantaneOptions::Prendre();
    const auto table = TablePointsSupplementaires;
    const auto tropicales = LongitudeTropicalePoint;
    const Restaurer<int32_t> code(CodeDemarrage);
    const Restaurer<int16_t> paire(SlotsAspects[0]), carte(CommandeCarte);
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    CommandeCarte = 0;
    OptStr[9] = OptStr[10] = QString(47, u'2');
    for (double& l : LongitudeTropicalePoint[0]) l = kSansValeur;
    LongitudeTropicalePoint[0][0] = 10 * kDeg;    // the Sun
    LongitudeTropicalePoint[0][19] = 100 * kDeg;  // the MC
    LongitudeTropicalePoint[0][30] = 200 * kDeg;  // a configured point on an angle's body code
    TablePointsSupplementaires[30 - 24].Type = -17;
    TablePointsSupplementaires[30 - 24].Code = 98;
    struct Cas {
        int32_t code;
        std::vector<int> codes1;
    } cas[] = {{0, {48, 48, 78, 78}}, {144, {48, 48}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        CodeDemarrage = c.code;
        SlotsAspects[0] = 1;
        ListePoints l;
        GestionListe::AjouterAntiscesListe(l, 0);
        l.Ouvrir();
        std::vector<int> codes1;
        for (const GestionListe::PointListe& p : l.Records()) codes1.push_back(p.Codes[0]);
        EXPECT_EQ(codes1, c.codes1);
        ASSERT_GE(l.Nombre(), 2);
        EXPECT_EQ(l.Lire(1).TypePoint, -27);
        EXPECT_NEAR(l.Lire(1).Valeur1 / kDeg, 170, 1e-4);
        EXPECT_EQ(l.Lire(2).TypePoint, -26);
        EXPECT_NEAR(l.Lire(2).Valeur1 / kDeg, -10, 1e-4);
        EXPECT_EQ(SlotsAspects[0], 0);
    }
    LongitudeTropicalePoint = tropicales;
    TablePointsSupplementaires = table;
    options.Remettre();
}

}  // namespace essai_liste_points
