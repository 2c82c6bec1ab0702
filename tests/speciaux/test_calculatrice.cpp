// The calculator worked key by key, as the user presses them, and its conversions between
// decimal and packed sexagesimal values. Expected displays: plain arithmetic, and the
// conversions worked by hand (12h 30m 45s of time x 15 = 187° 41' 15" of arc; 1° = 4 minutes of
// time; 0.758333 degree = 45' 30").

#include "common/LangueChargee.h"
#include "options/Options.h"
#include "speciaux/Calculatrice.h"

#include <gtest/gtest.h>

namespace essai_calculatrice {

namespace {

// Presses the keys of a sequence: digits, ".", the operator captions, "%", "C", "CE", and "k0".."k3"
// for the conversions.
QString Taper(Calculatrice::Modele& m, const QStringList& touches)
{
    for (const QString& t : touches) {
        if (t.size() == 1 && t[0].isDigit()) m.Chiffre(int16_t(t.toInt()));
        else if (t == QStringLiteral(".")) m.Virgule();
        else if (t == QStringLiteral("%")) m.Pourcent();
        else if (t == QStringLiteral("C")) m.Annuler();
        else if (t == QStringLiteral("CE")) m.AnnulerSaisie();
        else if (t.startsWith(u'k')) m.Convertir(int16_t(t.mid(1).toInt()));
        else m.Operateur(t);
    }
    return m.Affichage();
}

class Calculatrice_ : public ::testing::Test {
protected:
    LangueChargee m_langue{1, QStringLiteral("FR")};
};

}  // namespace

TEST_F(Calculatrice_, KeySequencesShowWhatTheUserExpects)
{
    struct Cas {
        QStringList touches;
        QString affichage;
    } cas[] = {
        {{"7"}, "7."},
        {{"7", "+"}, "7."},
        {{"7", "+", "3"}, "3."},
        {{"7", "+", "3", "="}, "10"},
        {{"1", "2", ".", "5", "X", "4", "="}, "50"},
        {{"9", "-", "1", "2", "="}, "-3"},
        {{"-"}, "-"},
        {{"-", "5"}, "-5."},
        {{"-", "5", "+", "2", "="}, "-3"},
        {{"1", "0", "/", "4", "="}, "2.5"},
        {{"5", "0", "%"}, "0.5"},
        // Percent divides the display by a hundred and stands as the operand.
        {{"2", "0", "0", "X", "5", "%"}, "0.05"},
        {{"2", "0", "0", "X", "5", "%", "="}, "0.05"},
        {{"8", "+", "2", "CE"}, "0."},
        {{"8", "+", "2", "C"}, "0."},
        {{"8", "+", "2", "C", "3", "="}, "3."},
        {{".", "5", "+", ".", "2", "5", "="}, "0.75"},
        {{"3", "+", "4", "+", "5", "="}, "12"},
    };
    for (const Cas& c : cas) {
        Calculatrice::Modele m;
        EXPECT_EQ(Taper(m, c.touches), c.affichage) << qPrintable(c.touches.join(u' '));
    }
}

TEST_F(Calculatrice_, DivisionByZeroIsRefusedWithItsMessageAndKeepsTheFirstOperand)
{
    Calculatrice::Modele m;
    QStringList messages;
    m.Message = [&](const QString& t) { messages << t; };
    EXPECT_EQ(Taper(m, {"5", "/", "0", "="}), QStringLiteral("5"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Division par zéro impossible"));
}

TEST_F(Calculatrice_, ConversionsBetweenDecimalAndPackedValues)
{
    struct Cas {
        QStringList touches;
        QString affichage;
    } cas[] = {
        {{"1", "2", "3", ".", "7", "5", "8", "3", "3", "3", "k3"}, "123.4530"},
        {{"1", "2", "3", ".", "4", "5", "3", "0", "k2"}, "123.758334722222"},
        {{"1", "2", ".", "3", "0", "4", "5", "k0"}, "187.4115"},
        {{"3", "6", "1", "k1"}, "00.0400"},
        {{"3", "5", "9", ".", "9", "9", "9", "9", "9", "k3"}, "000.0000"},
        {{"3", "6", ".", "3", "0", "k1"}, "02.2600"},
        // After a conversion the next digit starts a new number.
        {{"3", "6", "1", "k1", "7"}, "7."},
    };
    for (const Cas& c : cas) {
        Calculatrice::Modele m;
        EXPECT_EQ(Taper(m, c.touches), c.affichage) << qPrintable(c.touches.join(u' '));
    }
}

TEST_F(Calculatrice_, TheDisplayReadsItsLeadingNumber)
{
    EXPECT_EQ(Calculatrice::Modele::LireNombre(QStringLiteral("12.5abc")), 12.5);
    EXPECT_EQ(Calculatrice::Modele::LireNombre(QStringLiteral("-")), 0);
    EXPECT_EQ(Calculatrice::Modele::LireNombre(QString()), 0);
    EXPECT_EQ(Calculatrice::Modele::LireNombre(QStringLiteral("-0.")), 0);
    EXPECT_EQ(Calculatrice::Modele::LireNombre(QStringLiteral(".25")), 0.25);
}

}  // namespace essai_calculatrice
