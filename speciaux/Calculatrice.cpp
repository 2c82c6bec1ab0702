/*
 * Keeps a key-driven calculator whose display string is both its output and the source of its
 * operands. Each key method edits the display and records the kind of the last entry; Operateur
 * reads the display back as a number and applies the operation left pending by the previous
 * operator key. Only "NUMS" and "NEG" are ever tested as the last entry: other values simply mean
 * that the next digit starts a new number.
 */
#include "speciaux/Calculatrice.h"

#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"

#include <QRegularExpression>

namespace Calculatrice {

double Modele::LireNombre(const QString& texte)
{
    // Anchored at the start only, so "12abc" reads as 12, while a lone "." or "-" does not match
    // and reads as 0.
    static const QRegularExpression nombre(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const QRegularExpressionMatch m = nombre.match(texte);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const double x = m.captured(0).trimmed().toDouble(&ok);
    return ok ? x : 0;
}

QString Modele::EcrireNombre(double x) { return QString::number(x, 'g', 15); }

QString Modele::DegresSexagesimaux(double degres)
{
    // Format code 19: three digits of degrees, the degree sign, minutes and seconds (123°4530).
    const QString t = MiseEnForme::FormatAngle(degres, 19);
    return t.left(3) + u'.' + t.mid(4);
}

QString Modele::HeuresSexagesimales(double heures)
{
    // Format code -9: two digits of hours, the hour letter, minutes and seconds (12h3045).
    const QString t = MiseEnForme::FormatAngle(heures, -9);
    return t.left(2) + u'.' + t.mid(3);
}

void Modele::Chiffre(int16_t i)
{
    // A new number starts as a bare point and digits go in before it: 7 then 5 gives "7." then
    // "75.". Once the decimal key is pressed they are appended, as in "75.2".
    if (m_derniereSaisie != QStringLiteral("NUMS")) {
        m_affichage = QStringLiteral(".");
        m_virguleSaisie = false;
    }
    const QString chiffre = QString::number(i);
    if (m_virguleSaisie) {
        m_affichage += chiffre;
    } else {
        const qsizetype point = m_affichage.indexOf(u'.');
        m_affichage = (point < 0 ? m_affichage : m_affichage.left(point)) + chiffre + u'.';
    }
    // The reset above wiped the minus sign, so it is put back on the first digit; later digits
    // find "NUMS" and add no second one.
    if (m_derniereSaisie == QStringLiteral("NEG")) m_affichage.prepend(u'-');
    m_derniereSaisie = QStringLiteral("NUMS");
}

void Modele::Virgule()
{
    if (m_derniereSaisie == QStringLiteral("NEG")) m_affichage = QStringLiteral("-0.");
    else if (m_derniereSaisie != QStringLiteral("NUMS")) m_affichage = QStringLiteral("0.");
    m_virguleSaisie = true;
    m_derniereSaisie = QStringLiteral("NUMS");
}

void Modele::Operateur(const QString& c)
{
    m_affichageAvant = m_affichage;
    // Only a typed number counts as an operand, so pressing two operators in a row does not
    // calculate.
    if (m_derniereSaisie == QStringLiteral("NUMS")) ++m_nombreOperandes;
    switch (m_nombreOperandes) {
    case 0:
        if (c == QStringLiteral("-") && m_derniereSaisie != QStringLiteral("NEG")) {
            m_affichage.prepend(u'-');
            m_derniereSaisie = QStringLiteral("NEG");
        }
        break;
    case 1:
        m_operande1 = LireNombre(m_affichage);
        // Allows a negative second operand: 5 X - 3 = shows "-" while X stays pending, then gives
        // -15. After "=" the minus is an ordinary subtraction from the result.
        if (c == QStringLiteral("-") && m_derniereSaisie != QStringLiteral("NUMS")
            && m_operationEnAttente != QStringLiteral("=")) {
            m_affichage = QStringLiteral("-");
            m_derniereSaisie = QStringLiteral("NEG");
        }
        break;
    case 2: {
        m_operande2 = LireNombre(m_affichageAvant);
        const QString& o = m_operationEnAttente;
        if (o == QStringLiteral("+")) {
            m_operande1 += m_operande2;
        } else if (o == QStringLiteral("-")) {
            m_operande1 -= m_operande2;
        } else if (o == QStringLiteral("X")) {
            m_operande1 *= m_operande2;
        } else if (o == QStringLiteral("/")) {
            if (m_operande2 == 0) {
                if (Message) Message(Ressources::Texte(1540));
            } else {
                m_operande1 /= m_operande2;
            }
        } else if (o == QStringLiteral("=")) {
            // A number typed after "=" replaces the old result as first operand.
            m_operande1 = m_operande2;
        } else if (o == QStringLiteral("%")) {
            m_operande1 *= m_operande2;
        }
        m_affichage = EcrireNombre(m_operande1);
        // The result stays as the single operand, which lets operations chain.
        m_nombreOperandes = 1;
        break;
    }
    default:
        break;
    }
    if (m_derniereSaisie != QStringLiteral("NEG")) {
        m_derniereSaisie = QStringLiteral("OPS");
        m_operationEnAttente = c;
    }
}

void Modele::Pourcent()
{
    m_affichage = EcrireNombre(LireNombre(m_affichage) / 100);
    m_derniereSaisie = QStringLiteral("Ops");
    m_operationEnAttente = QStringLiteral("%");
    m_nombreOperandes = 1;
    m_virguleSaisie = true;
}

void Modele::AnnulerSaisie()
{
    // Operands and the pending operation survive: 5 + 3 CE 4 = gives 9.
    m_affichage = QStringLiteral("0.");
    m_virguleSaisie = false;
    m_derniereSaisie = QStringLiteral("CE");
}

void Modele::Annuler()
{
    m_affichage = QStringLiteral("0.");
    m_operande1 = m_operande2 = 0;
    m_virguleSaisie = false;
    m_nombreOperandes = 0;
    m_derniereSaisie = QStringLiteral("NONE");
    m_operationEnAttente = QStringLiteral(" ");
}

void Modele::Convertir(int16_t i)
{
    m_derniereSaisie = QStringLiteral("Ops");
    m_operationEnAttente = QStringLiteral("?");
    // The converted value on display counts as one operand, ready for the next operator.
    m_nombreOperandes = 1;
    m_virguleSaisie = true;
    const double x = LireNombre(m_affichage);
    switch (i) {
    case 0: {
        const double h = FC::SexagesimalEnDecimal(false, x);
        // 12.3045 is 12.5125 hours, times 15 is 187.6875 degrees, shown as 187.4115. Reducing the
        // hours to one day first keeps the degrees within one turn.
        m_affichage = DegresSexagesimaux(FC::ModuloReel(h, 24) * 15);
        break;
    }
    case 1: {
        const double d = FC::SexagesimalEnDecimal(false, x);
        m_affichage = HeuresSexagesimales(FC::Normaliser360(d) / 15);
        break;
    }
    case 2:
        m_affichage = EcrireNombre(FC::Normaliser360(FC::SexagesimalEnDecimal(false, x)));
        break;
    case 3:
        m_affichage = DegresSexagesimaux(x);
        break;
    default:
        break;
    }
}

}  // namespace Calculatrice
