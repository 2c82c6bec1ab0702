/*
 * Turns menu choices and list positions into layout numbers, codes and captions. The captions come
 * from Ressources by number, so they follow the language in force. DefinirSuffixeLibelle must run
 * before GetLegendeCalcul when the interface is English, because the suffix is copied into the
 * returned text.
 */
#include "core/PostMenuGestion.h"

#include "core/MiseEnForme.h"
#include "core/Ressources.h"

#include <array>

namespace PostMenuGestion {

int16_t GetOrdreChoix(int16_t choix)
{
    static constexpr std::array<int16_t, 9> kOrdre{0, 1, 4, 2, 5, 3, 6, 7, 8};
    // Choices outside 0..8 share layout 0 with choice 0.
    if (choix < 0 || choix >= int16_t(kOrdre.size())) return 0;
    return kOrdre[size_t(choix)];
}

QString GetLegendeCalcul(int16_t commandeNiveau3)
{
    switch (commandeNiveau3) {
    case 66:
    case 71: return Ressources::Texte(4772) + SuffixeLibelle;
    case 74: return Ressources::Texte(5110) + SuffixeLibelle;
    case 83:
    case 399:
    case 616: return Ressources::Texte(4773);
    default: return QString();
    }
}

void DefinirSuffixeLibelle(bool anglais)
{
    SuffixeLibelle = anglais ? QStringLiteral(":") : QStringLiteral(" :");
}

}  // namespace PostMenuGestion

namespace Quiran {

void NomVarga(int16_t position, int16_t& code, QString& libelle)
{
    static constexpr std::array<int16_t, 21> kCodes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                                    16, 20, 24, 27, 30, 40, 45, 60};
    if (position < 0) return;
    if (position == 0) {
        // The combined page of the Indian chart (the sign chart, the ninths and the houses): the
        // list item reads its caption as it stands, without a divisor.
        code = 0;
        libelle = Ressources::Texte(5079);
        return;
    }
    if (position == 21) {
        code = -2;
        libelle = QStringLiteral("D2 Kashinatha Hora");
        return;
    }
    // Position 13 gives code 16 and text 5079 + 13 = 5092. Above 21 the number stays 0, so the
    // label is built from the caller's own code and text 0.
    int32_t texte = 0;
    if (position < int16_t(kCodes.size())) {
        code = kCodes[size_t(position)];
        texte = 5079 + position;
    }
    libelle = QStringLiteral("D") + QString::number(code) + MiseEnForme::EntreParentheses(Ressources::Texte(texte));
}

}  // namespace Quiran
