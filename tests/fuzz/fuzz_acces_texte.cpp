// Single-text access: any bytes read as the Uranian module (plain, enciphered and scrambled) by
// the word search, the texts of keys composed from it, the line of a key in it, and any text
// typed as a code or searched.

#include "OutilsFuzz.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "texts/AccesTexte.h"
#include "texts/Abreviations.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"
#include "texts/RecherchesModules.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    DossierLocal = OutilsFuzz::Dossier();
    FamilleTextes = 5;
    GestionShowTextes::InitAbreviations(1, true);
    const QString texte = OutilsFuzz::Texte(data, size);
    for (const char* nom : {"HlvFuzzFR.rtf", "HlvFuzzFR.tyy", "HlvFuzzFR.ryy"}) {
        GestionRTF::ViderCacheIndex();
        FlagAbandon = false;
        const QString module = OutilsFuzz::EcrireFichier(QString::fromLatin1(nom), data, size);
        QFile::remove(GestionShowTextes::CheminIndex(module));
        AccesTexte::ChercherDansModule(module, QStringLiteral("le|soleil||"));
        AccesTexte::ChercherDansModule(module, texte.left(40));
        AccesTexte::ComposerTextesParClefs(module, QStringLiteral("SOL JUP PO.|LUN"), QStringLiteral("a|b"));
        // The line of a key, where the text editor opens the module.
        GestionTextes::LigneClefModule(module, QStringLiteral("SOL JUP"));
        GestionTextes::LigneClefModule(module, texte.left(20));
        OutilsFuzz::Supprimer(QString::fromLatin1(nom));
    }
    AccesTexte::ClefDepuisCode(texte);
    AccesTexte::ParagrapheCle(texte);
    AccesTexte::Extrait(texte, QStringLiteral("e"));
    AccesTexte::Extrait(texte, texte.left(3));
    return 0;
}
