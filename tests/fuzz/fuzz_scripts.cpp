// Interpretation scripts: any bytes run as a script (conditions, commands and their parameter
// lines, macros, guarded text lines), and read as a .DOC text file by the direct route of keys;
// their point lists rewritten as the natal text dialog's maintenance does.

#include "OutilsFuzz.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/ChoixScripts.h"
#include "texts/CommandesScript.h"
#include "texts/EtatScript.h"
#include "texts/GenerationScript.h"
#include "texts/LecteurScript.h"
#include "texts/RequetesScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    static const bool pret = [] {
        GestionShowTextes::InitAbreviations(1, true);
        GestionShowTextes::InitPrefixesClefs(1);
        return true;
    }();
    (void)pret;
    const std::array<int16_t, 501> optInt = OptInt;
    const std::array<int16_t, 501> optInt2 = OptInt2;
    const std::array<float, 11> optSimple = OptSimple;
    SC2::ReinitialiserEtat();
    // A program command run by the script (COM) runs the same bytes as a script inside it, a few
    // levels deep: the enclosing scripts are read on afterwards.
    const QString texte = OutilsFuzz::Texte(data, size);
    int imbrications = 0;
    ServicesInterpretation.ExecuterCommande = [&texte, &imbrications](int16_t) {
        if (++imbrications > 3) return;
        SC::LireScriptTexte(0, texte, QStringLiteral("dedans.INT"));
    };
    for (int16_t mode : {int16_t(0), int16_t(2), int16_t(3)}) {
        ModeAffichage = mode == 0 ? 14 : mode;
        FlagAbandon = false;
        SC::LireScriptTexte(0, OutilsFuzz::Texte(data, size), QStringLiteral("fuzz.INT"));
    }
    // A distribution's counts by term or decan ruler: its "$00" shapes the variables as a table.
    {
        const int16_t precedente = CommandePrecedente;
        CommandePrecedente = 36;
        OptInt2[279] = size > 0 && (data[0] & 1) ? 18 : 17;
        SC::VariablesADimensionner = true;
        FlagAbandon = false;
        SC::LireScriptTexte(1, texte, QStringLiteral("stat.INT"));
        CommandePrecedente = precedente;
    }
    // The bytes read back as the statistics state file of a chart window.
    {
        const QString nom = NomSlot[0];
        const int16_t precedente = CommandePrecedente;
        OutilsFuzz::EcrireFichier(QStringLiteral("StatZ.Tmp"), data, size);
        SC::EtatStatistique e;
        (void)SC::LireEtatStatistique(25, e);
        OutilsFuzz::Supprimer(QStringLiteral("StatZ.Tmp"));
        NomSlot[0] = nom;
        CommandePrecedente = precedente;
    }
    ServicesInterpretation.ExecuterCommande = nullptr;
    // The maintenance rewrite of the natal text dialog: the bytes as a script whose point lists
    // are rebuilt; every line not a point list comes out as it went in.
    {
        const QStringList lignes = texte.split(QStringLiteral("\r\n"));
        const QStringList sortie = ChoixScripts::RecrirePointsScript(
            lignes, QStringLiteral("00,01,"), QStringLiteral("02,"), {PrefixesClefs[2], PrefixesClefs[3]});
        if (sortie.size() < lignes.size()) __builtin_trap();
    }
    FlagAbandon = false;
    OutilsFuzz::EcrireFichier(QStringLiteral("FUZZ.DOC"), data, size);
    SC::EcrireTexteClef(QStringLiteral("FUZZ"), QStringLiteral("SOL BEL"), QString());
    SC::EcrireTexteClef(QStringLiteral("FUZZ"), OutilsFuzz::Texte(data, size).left(12), QString());
    OutilsFuzz::Supprimer(QStringLiteral("FUZZ.DOC"));
    // The notes of a chart read for a search date, and the command names of COM.
    {
        QString notes = OutilsFuzz::Texte(data, size);
        int32_t message = 0;
        double jour = 0;
        const auto jours = JourJulienSlot;
        const auto calendriers = CalendrierSlot;
        SC::LireDateNotes(notes, message, jour);
        JourJulienSlot = jours;
        CalendrierSlot = calendriers;
        (void)SC::NumeroCommandeCOM(OutilsFuzz::Texte(data, size).left(20));
    }
    OptInt = optInt;
    OptInt2 = optInt2;
    OptSimple = optSimple;
    SC2::VariablesScript.assign(401, 0.0f);
    SC2::ColonnesVariables = 0;
    ModeAffichage = 0;
    return 0;
}
