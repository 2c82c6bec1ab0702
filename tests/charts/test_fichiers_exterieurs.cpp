// Chart files written by other programs or by hand: UTF-8 with or without its mark, Latin-1 and
// Windows-1252 accents, the three line ends, blank and broken lines, a file that is no text at
// all. The entry form lists their names as written, the chart picked fills the level, a chart
// saved into such a file leaves it in its own character set, and a picture given a chart name is
// refused with a message instead of a list of garbage.

#include "common/ImpressionQt.h"
#include "outils_saisie.h"

#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/OrdreCartes.h"

#include <QFile>

namespace essai_fichiers_exterieurs {

namespace {

// The chart lines of the files below; the names hold letters beyond ASCII.
const char kLucia[] = "Luc\u00eda,1978041709.15,003W4100,40N2400,ESPAGNE,Madrid,01E00,F.";
const char kOeuvre[] = "\u0152uvre,1961122023.40,002E2000,48N5200,FRANCE,Paris,01E00,M.";
const char kLodz[] = "\u0141\u00f3d\u017a,1955070106.00,019E2800,51N4600,POLOGNE,Lodz,01E00,M.";

class FichiersExterieursTest : public SaisiePremierNiveauTest {
protected:
    void SetUp() override
    {
        SaisiePremierNiveauTest::SetUp();
        ChoisirEntreeListe(demandes, choix);
    }
    QString Ecrire(const QString& nom, const QByteArray& octets)
    {
        const QString chemin = dossier.path() + u'/' + nom;
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return chemin;
    }
    static QByteArray Octets(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString U(const char* t) { return QString::fromUtf8(t); }
    std::vector<S0A::DemandeChoix> demandes;
    int choix = 0;
};

QByteArray Latin1(const char* t) { return QString::fromUtf8(t).toLatin1(); }

// The names list of the entry level ("Noms..."), as the user reads it, and the chart picked.
TEST_F(FichiersExterieursTest, TheNamesOfAFileFromOutsideAreListedAsWritten)
{
    const QByteArray lucia = QByteArray(kLucia), oeuvre = QByteArray(kOeuvre);
    const QByteArray oeuvre1252 = "\x8c" + Latin1(kOeuvre + 2);   // 0x8C is the OE ligature in Windows-1252
    struct Cas {
        const char* nom;
        QByteArray octets;
        QStringList liste;
    };
    const QStringList deux{U("Luc\u00eda -(17 04 1978)"), U("\u0152uvre -(20 12 1961)")};
    const Cas cas[] = {
        {"UTF-8 with its mark, CR LF", "\xEF\xBB\xBF" + lucia + "\r\n" + oeuvre + "\r\n", deux},
        {"UTF-8, LF, no end on the last line", lucia + "\n" + oeuvre, deux},
        {"Windows-1252, CR only", Latin1(kLucia) + "\r" + oeuvre1252 + "\r", deux},
        {"Latin-1, blank and broken lines", "\r\n" + Latin1(kLucia) + "\r\n\r\nno comma here\r\n   \r\n", {deux[0]}},
        {"UTF-8 beyond Windows-1252", QByteArray(kLodz) + "\r\n" + lucia + "\r\n",
         {U("\u0141\u00f3d\u017a -(01 07 1955)"), deux[0]}},
        {"a name of 200000 characters", QByteArray(200000, 'x') + lucia.mid(lucia.indexOf(',')) + "\r\n" + lucia,
         {QString(200000, u'x') + QStringLiteral(" -(17 04 1978)"), deux[0]}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        demandes.clear();
        const QString chemin = Ecrire(QStringLiteral("dehors.gam"), c.octets);
        Niv(0).CheminFichier = chemin;
        Niv(0).Nom.clear();
        // The chart of the list that is Lucía's.
        choix = int(c.liste.indexOf(deux[0]));
        S0A::ListerNomsFichier(0);
        ASSERT_EQ(demandes.size(), 1u);
        EXPECT_EQ(demandes[0].elements, c.liste);
        EXPECT_EQ(demandes[0].legende,
                  QString::number(c.liste.size()) + QStringLiteral(" NOMS des THEMES - dehors.gam"));
        EXPECT_EQ(Niv(0).Nom, U("Luc\u00eda"));
        EXPECT_EQ(Niv(0).Ville, QStringLiteral("Madrid"));
        EXPECT_EQ(LigneCarteCourante, U(kLucia));
        // Reading never writes.
        EXPECT_EQ(Octets(chemin), c.octets);
    }
}

// The readers by number and one after another give the same text as the list.
TEST_F(FichiersExterieursTest, ChartsReadByNumberOrInTurnComeInTheFilesCharacterSet)
{
    const QString chemin = Ecrire(QStringLiteral("lus.gam"), "\xEF\xBB\xBF" + QByteArray(kLucia) + "\n" + kLodz);
    int32_t n = 0;
    GAM::LireCarteNumero(chemin, n);
    EXPECT_EQ(LigneCarteCourante, U(kLucia));
    n = 1;
    GAM::LireCarteNumero(chemin, n);
    EXPECT_EQ(LigneCarteCourante, U(kLodz));
    GAM::LecteurCartes lecteur;
    ASSERT_TRUE(lecteur.ouvrir(chemin));
    QStringList lues;
    while (lecteur.lireSuivante()) lues << LigneCarteCourante;
    EXPECT_EQ(lues, (QStringList{U(kLucia), U(kLodz)}));
}

// A chart saved into a file, or the file sorted, keeps the file's character set (and its mark):
// a letter that Windows-1252 lacks is not turned into "?", and no line changes its bytes.
TEST_F(FichiersExterieursTest, SavingOrSortingKeepsTheFilesCharacterSet)
{
    const QString zoe = U("Zo\u00e9,1990010112.00,004E2100,50N5000,BELGIQUE,Bruxelles,01E00,F.");
    struct Cas {
        const char* nom;
        QByteArray avant;
        QByteArray zoeEcrite;
        bool marque;
    };
    const QByteArray kMarque("\xEF\xBB\xBF");
    const Cas cas[] = {
        {"UTF-8 with its mark", kMarque + kLodz + "\r\n" + kLucia + "\r\n", zoe.toUtf8(), true},
        {"UTF-8", QByteArray(kLodz) + "\n" + kLucia + "\n", zoe.toUtf8(), false},
        {"Windows-1252", Latin1(kLucia) + "\r\n", zoe.toLatin1(), false},
    };
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = Ecrire(QStringLiteral("gardes.gam"), c.avant);
        const S0A::ResultatEnregistrement r =
            S0A::EnregistrerLigneCarte(true, false, dossier.path() + u'/', QStringLiteral("gardes.gam"), zoe);
        EXPECT_TRUE(r.enregistre);
        for (int tri = 0; tri < 2; ++tri) {
            if (tri == 1) ASSERT_TRUE(SA::TrierFichierCartes(chemin));
            const QByteArray apres = Octets(chemin);
            EXPECT_EQ(apres.startsWith(kMarque), c.marque) << tri;
            EXPECT_EQ(apres.count(kMarque), c.marque ? 1 : 0) << tri;
            EXPECT_TRUE(apres.contains(c.zoeEcrite + "\r\n")) << apres.toStdString();
            // The lines that were there keep their bytes.
            for (const QByteArray& ligne : c.avant.mid(c.marque ? 3 : 0).split('\n'))
                EXPECT_TRUE(apres.contains(ligne.trimmed())) << ligne.toStdString();
            EXPECT_FALSE(apres.contains('?'));
        }
    }
}

// A file that holds no text (here the first bytes of a PNG picture) is refused by name.
TEST_F(FichiersExterieursTest, APictureGivenAChartNameIsRefusedByName)
{
    static const char kPng[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR,\0\0\0\x10,\0\0\0\x10\x08\x02";
    const QByteArray png(kPng, sizeof(kPng) - 1);
    const QString chemin = Ecrire(QStringLiteral("photo.gam"), png);
    Niv(0).CheminFichier = chemin;
    Messages::Enregistreur ok;
    S0A::ListerNomsFichier(0);
    EXPECT_TRUE(demandes.empty());
    // Text 4908 of the French library (langlib/texts/FR.txt) with the file's path.
    EXPECT_EQ(ok.textes, QStringList{QStringLiteral("Fichier '%1' non valide.").arg(chemin)});
    EXPECT_TRUE(Niv(0).Messages.isEmpty()) << "no notice that the file holds no chart";
    EXPECT_EQ(Octets(chemin), png);
}

}  // namespace

}  // namespace essai_fichiers_exterieurs
