// Fuzz harness of the choice lines of the text windows (lines of Fichiers.dat, which the user's
// settings file holds and anyone may have edited): each line of the input read as the choice line
// of every family's list (the program's and the user's modules by text command, the author
// portrait, the karmic study, the Uranian texts, the children's portrait), then written back from
// the loaded boxes; a written line is read again.

#include "texts/ChoixTextes.h"
#include "OutilsFuzz.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QStringList lignes = OutilsFuzz::Texte(data, size).split(u'\n');
    for (const QString& ligne : lignes) {
        for (const int16_t commande : {421, 422, 423, 424, 425, 441, 442, 443, 444, 445, 448, 590, 624}) {
            const ChoixTextes::Liste l = ChoixTextes::ChargerQorChk(commande, ligne, 5);
            ChoixTextes::LigneDesCases(l, ligne);
        }
        QString portrait = ligne;
        ChoixTextes::CommandeCarteTlm(ChoixTextes::LigneDesCases(ChoixTextes::ChargerTlmChk(portrait, true), portrait));
        QString karmique = ligne;
        ChoixTextes::ChargerPldChk(karmique, 136);
        const QString uranienne = ChoixTextes::LigneHlvChk(ChoixTextes::ChargerHlvChk(ligne));
        ChoixTextes::ChargerHlvChk(uranienne);
        for (const int32_t code : {0, 136}) {
            const QString enfant = ChoixTextes::LigneEnfChk(ChoixTextes::ChargerEnfChk(ligne, code));
            ChoixTextes::ChargerEnfChk(enfant, code);
        }
    }
    return 0;
}
