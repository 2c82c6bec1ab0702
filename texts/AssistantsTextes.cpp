/*
 * Translates points, signs, commands and text families into the characters and option indexes used
 * for texts. The index functions read CommandePrecedente, FamilleTextes and CodeDemarrage when
 * called, so their answer changes with the last command. Only AjouterSautPage writes anything, a
 * page break into FichierTexteCourant.
 */
#include "texts/AssistantsTextes.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "texts/DocumentTexte.h"
#include "texts/ModulesTexte.h"

namespace GestionShowTextes {

QString CaracterePoint(int16_t point)
{
    // Points 0 to 9 take consecutive characters from 77, so 0 gives "M" and 9 gives "V"; numbers
    // without an entry give a blank.
    if (point >= 0 && point <= 9)
        return QString(QChar(77 + point));
    switch (point) {
    case 10: return QStringLiteral("[");
    case 11: return QStringLiteral("c");
    case 12: return QStringLiteral("W");
    case 13: return QStringLiteral("`");
    case 14: return QStringLiteral("X");
    case 15: return QStringLiteral("i");
    case 16: return QStringLiteral("Z");
    case 18: return QStringLiteral("j");
    case 19: return QStringLiteral("{");
    case 20: return QStringLiteral("z");
    case 24: return QStringLiteral("Y");
    case 30: return QStringLiteral("o");
    case 31: return QStringLiteral("k");
    default: return QStringLiteral(" ");
    }
}

QString CaractereSigne(int16_t signe) { return QString(QChar(65 + signe)); }

int16_t PointLuneNoireTexte()
{
    // Any value other than 1 or 2 falls back on point 14.
    switch (OptInt[252]) {
    case 1: return 15;
    case 2: return 18;
    default: return 14;
    }
}

void AjouterSautPage(int16_t codeSortie)
{
    if (codeSortie == 15)
        GestionRTF::AjouterParagraphe(false, 0, QStringLiteral("\\page"), FichierTexteCourant, QString());
}

int16_t IndexOptionsTexte()
{
    // The command matters only for families 1 and 2, where an unlisted one gives -1; callers must
    // expect that value.
    const int16_t c = CommandePrecedente;
    switch (FamilleTextes) {
    case 1:
    case 2:
        if (c == 421 || c == 441) return 28;
        if (c == 422 || c == 425 || c == 442) return 5;
        if (c == 423 || c == 424 || c == 443 || c == 444 || c == 590) return 17;
        if (c == 445 || c == 446) return 3;
        if (c == 624) return (MethodeForcesTexte == 18 && LangueCourante == 1) ? 15 : 14;
        return -1;
    // The two Uranian families share one panel and one choice line: their keys-only box is 26
    // (the header box 0 of the user's Uranian texts is a part of the text like Halvek's).
    case 3:
    case 5: return 26;
    case 6:
    case 7: return 14;
    case 9: return 8;
    default: return 0;
    }
}

int16_t IndexOptionChoix1()
{
    const int16_t c = CommandePrecedente;
    if (c == 424 || c == 444)
        return CodeDemarrage == 302 ? 55 : 58;
    return c == 590 ? 57 : 55;
}

int16_t IndexOptionChoix2()
{
    // Same cases as IndexOptionChoix1, each result 17 higher (55 and 72, 57 and 74, 58 and 75), so
    // a change to one belongs in both.
    const int16_t c = CommandePrecedente;
    if (c == 424 || c == 444)
        return CodeDemarrage == 302 ? 72 : 75;
    return c == 590 ? 74 : 72;
}

}  // namespace GestionShowTextes
