// Chart queries: any text read and evaluated as a query (condition lines, guarded text marks,
// criteria, chart terms over fixture positions), and each of its lines on its own.

#include "OutilsFuzz.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/EtatScript.h"
#include "texts/LecteurScript.h"
#include "texts/RequetesScript.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    static const bool pret = [] {
        GestionShowTextes::InitAbreviations(1, true);
        GestionShowTextes::InitPrefixesClefs(1);
        for (size_t s = 4; s < 23; ++s) OptStr[s] = QString(60, u'1');
        for (int p = 0; p < kNombrePoints; ++p)
            for (int s : {0, 1, 2}) {
                LongitudePoint[size_t(s)][size_t(p)] = std::fmod(p * 0.77 + s, 6.283);
                LongitudeTropicalePoint[size_t(s)][size_t(p)] = LongitudePoint[size_t(s)][size_t(p)];
            }
        ComplementsSlot[0] = {QStringLiteral("F"), QStringLiteral("AB"), QString(), QString(), QStringLiteral("a|b")};
        return true;
    }();
    (void)pret;
    const QString texte = OutilsFuzz::Texte(data, size);
    SC2::ReinitialiserEtat();
    for (int16_t commande : {int16_t(35), int16_t(245)}) {
        CommandeCourante = commande;
        FlagAbandon = false;
        SC2::LigneScript = texte;
        SC2::EvaluerRequete(texte);
        SC2::SautScript = 0;
    }
    for (const QString& ligne : texte.split(u'\n')) {
        FlagAbandon = false;
        SC2::SautScript = 0;
        SC2::EvaluerRequete(ligne);
        // The same line as a text line guarded by queries, on the screen and cut for the printer.
        for (int16_t mode : {int16_t(14), int16_t(2)}) {
            ModeAffichage = mode;
            FlagAbandon = false;
            SC2::SautScript = 0;
            SC::ImprimerLigneConditionnelle(ligne, 1);
        }
    }
    ModeAffichage = 0;
    SC2::EtatTexteConditionnel = 0;
    SC2::NombreFinal(texte);
    CommandeCourante = 254;
    return 0;
}
