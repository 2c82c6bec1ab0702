// The Arabic parts and figures lines: the numeric format of the program's parts file (operand
// count, subtracted positions, the built-in Fortune and Spirit), the text format of the user's
// files (point codes, marks), a hidden point, and damaged or cut files.

#include "FixtureRegles.h"
#include "common/LangueChargee.h"
#include "options/OptionsVoisins.h"
#include "techniques/PartiesArabes.h"

#include <QFile>
#include <QTemporaryDir>

namespace essai_parties_arabes {

namespace {

class PartiesArabes : public FixtureRegles {
protected:
    void SetUp() override
    {
        FixtureRegles::SetUp();
        m_abreviation = OptionsVoisins::services.Abreviation;
        m_optStr10 = OptStr[10];
        m_commande = CommandeCarte;
        CommandeCarte = 78;
        // Every point shown in slot 0 (the point selection reads the options store's strings).
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        OptStr[10] = QString(47, u'1');
        // The point abbreviations of the options' naming services (chart code 13 + point).
        OptionsVoisins::services.Abreviation = [](int16_t n) {
            static const char* const codes[] = {"SUN", "MOO", "MER", "VEN", "MAR", "JUP", "SAT"};
            const int p = n - 13;
            if (p >= 0 && p < 7) return QString::fromLatin1(codes[p]);
            if (p == 20) return QStringLiteral("ASC");
            return QStringLiteral("P%1").arg(p);
        };
        // Ascendant 15 degrees, Sun 300, Moon 45, Venus 200, Mercury 10: a day chart (the Sun above
        // the horizon, between the Descendant and the Ascendant through the MC).
        Place(20, 15);
        Place(0, 300);
        Place(1, 45);
        Place(3, 200);
        Place(2, 10);
    }
    void TearDown() override
    {
        OptionsVoisins::services.Abreviation = m_abreviation;
        OptStr[10] = m_optStr10;
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        CommandeCarte = m_commande;
        FixtureRegles::TearDown();
    }
    static void Place(int16_t p, double degres)
    {
        LongitudePoint[0][size_t(p)] = degres * kDeg;
        LongitudeTropicalePoint[0][size_t(p)] = degres * kDeg;
    }
    static double Evaluer(const QString& ligne, bool programme, bool diurne = true)
    {
        I2::Evaluation e;
        e.fichierProgramme = programme;
        e.diurne = diurne;
        const float v = I2::EvaluerLignePart(ligne, 0, e).Valeur1;
        if (v == 360000.0f || v == 360360.0f) return double(v);
        return FC::NormaliserDeuxPi(double(v)) / kDeg;
    }
    std::function<QString(int16_t)> m_abreviation;
    QString m_optStr10;
    int16_t m_commande = 0;
};

}  // namespace

TEST_F(PartiesArabes, LinesGiveTheSignedSumOfTheirOperands)
{
    // Expected values worked by hand from the formulas: Fortune by day Asc + Moon - Sun
    // (Ptolemy, Tetrabiblos III), by night Asc + Sun - Moon; Spirit the reverse (Paulus
    // Alexandrinus, Introduction 23).
    struct Cas {
        const char* ligne;
        bool programme, diurne;
        double attendu;
    };
    const Cas cas[] = {
        {"Fortune1,201", true, true, 120},           // 15 + 45 - 300
        {"Fortune1,201", true, false, 270},          // 15 + 300 - 45
        {"Spirit1,200", true, true, 270},
        {"Spirit1,200", true, false, 120},
        {"Three,1,3,0", true, true, 305},            // Moon + Venus - Sun: the third is subtracted
        {"Four4,1,3,0", true, true, 360360},         // the name asks for 4 operands, 3 are given
        {"Two,1,3", true, true, 360360},             // no digit: 3 operands expected
        {"Marked,1,-3,0", true, true, 265},          // "-" flips the sign of the second operand
        {"Constant2,#30,1", true, true, 75},
        {"Text,ASC,MOO,-SUN", false, true, 120},     // Asc + Moon - Sun
        {"Text,ASC,,MOO,-SUN", false, true, 120},    // an empty field is skipped
        {"Night,ASC,$SUN", false, true, 315},        // "$" adds the Sun by day
        {"Night,ASC,$SUN", false, false, 75},        // and subtracts it by night
        {"!Hidden,ASC,MOO", false, true, 360000},    // a "!" name gives no value
        {"Ruler,^MOO", false, true, 200},            // the Moon in Taurus: its ruler Venus
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.ligne), c.diurne ? "day" : "night").toStdString());
        EXPECT_NEAR(Evaluer(QString::fromLatin1(c.ligne), c.programme, c.diurne), c.attendu, 1e-4);
    }
}

TEST_F(PartiesArabes, TheRecordKeepsTheNameAndTheOperandCodes)
{
    I2::Evaluation e;
    e.fichierProgramme = false;
    const GestionListe::PointListe r = I2::EvaluerLignePart(QStringLiteral("Part of Eros,ASC,VEN,GHO"), 0, e);
    EXPECT_EQ(r.Nom.trimmed(), QStringLiteral("Part of Eros"));
    // 48 + point for a point, 47 for a text operand that is not a point.
    EXPECT_EQ(r.Codes[0], 48 + 20);
    EXPECT_EQ(r.Codes[1], 48 + 3);
    EXPECT_EQ(r.Codes[2], 47);
}

TEST_F(PartiesArabes, AHiddenPointGivesNoValue)
{
    OptStr[10][3] = u'0';   // Venus not shown
    EXPECT_EQ(Evaluer(QStringLiteral("Eros,ASC,VEN,-MOO"), false), 360000.0);
    EXPECT_EQ(Evaluer(QStringLiteral("Eros,101,3,1"), true), 360000.0);
}

TEST_F(PartiesArabes, ADamagedOrCutFileKeepsTheLinesBeforeTheDamageAndSaysWhere)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    struct Cas {
        const char* quoi;
        QByteArray contenu;
        int lignes;
        QString message;
    };
    const QString chemin = dossier.path() + QStringLiteral("/PartsU.dat");
    const Cas cas[] = {
        {"sound", "' comment\r\nA,ASC,MOO,-SUN\r\nB,ASC,SUN\r\n", 2, QString()},
        {"a NUL byte", QByteArray("A,ASC,MOO\r\nB,AS\0C,SUN\r\nC,ASC,SUN\r\n", 33), 1,
         QStringLiteral("Le fichier des parts PartsU.dat est endommagé à la ligne 2 : les lignes suivantes sont ignorées.")},
        {"a line too long", "A,ASC,MOO\r\nB," + QByteArray(300, 'x') + "\r\n", 1,
         QStringLiteral("Le fichier des parts PartsU.dat est endommagé à la ligne 2 : les lignes suivantes sont ignorées.")},
        {"cut at the end", "A,ASC,MOO\r\nB,ASC,SU", 2, QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.contenu);
        f.close();
        QString erreur;
        const QStringList lignes = I2::LireLignesParts(chemin, &erreur);
        EXPECT_EQ(lignes.size(), c.lignes);
        EXPECT_EQ(erreur, c.message);
    }
    QString erreur;
    EXPECT_TRUE(I2::LireLignesParts(dossier.path() + QStringLiteral("/absent.dat"), &erreur).isEmpty());
    EXPECT_EQ(erreur, QStringLiteral("Le fichier des parts absent.dat ne peut pas être lu."));
}

}  // namespace essai_parties_arabes
