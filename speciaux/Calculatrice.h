#pragma once
// The astrological calculator's working: a four-operation calculator worked with its keys only,
// and the conversions between decimal values and the packed sexagesimal notation astrologers
// type (degrees or hours, a point, two digits of minutes, two of seconds). The form shows the
// display and sends the keys here; a division by zero is reported through the message answer and
// keeps the first operand.

#include <QString>

#include <cstdint>
#include <functional>

namespace Calculatrice {

class Modele {
public:
    // The display as the user reads it (empty at opening).
    const QString& Affichage() const { return m_affichage; }

    void Chiffre(int16_t i);
    void Virgule();
    // Captions "/", "+", "X", "-", "=".
    void Operateur(const QString& c);
    void Pourcent();
    void Annuler();          // C
    void AnnulerSaisie();    // CE
    // 0 hours to degrees, 1 degrees to hours, 2 packed degrees to decimal, 3 decimal to packed.
    void Convertir(int16_t i);

    // The division by zero message (text 1540). Default: nothing shown.
    std::function<void(const QString& message)> Message;

    // The display read as a number: its longest leading numeric part with "." as the decimal
    // point, 0 when there is none.
    static double LireNombre(const QString& texte);
    // A result as the display writes it: the plain text of the number, up to 15 digits.
    static QString EcrireNombre(double x);
    // Packed degrees (123.4530) and packed hours (12.3045) of a decimal value.
    static QString DegresSexagesimaux(double degres);
    static QString HeuresSexagesimales(double heures);

private:
    QString m_affichage;
    double m_operande1 = 0, m_operande2 = 0;
    QString m_derniereSaisie = QStringLiteral("NONE");
    QString m_operationEnAttente = QStringLiteral(" ");
    QString m_affichageAvant;
    bool m_virguleSaisie = false;
    int16_t m_nombreOperandes = 0;
};

}  // namespace Calculatrice
