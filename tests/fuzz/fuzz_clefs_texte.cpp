// The keys of an interpretation text as a user types them in the table of a text's keys: any
// lines of text become the keys of the document (title entries, picture markers, chart-slot
// changes, keys with tags and slot digits), which the rich-text generation writes for the natal
// text, the comparison and the general summary of a small module whose paragraphs hold variable
// codes; the same text read as the point list of a midpoint listing.

#include "OutilsFuzz.h"
#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/SortieTableau.h"
#include "texts/DocumentTexte.h"
#include "texts/GenerationRtf.h"
#include "texts/ListeMiPoints.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    DossierLocal = OutilsFuzz::Dossier();
    const QByteArray module =
        "{\\rtf1\\ansi\r\n_COMMENTAIRE\r\n_DONNEES             \r\nPour |T1.\\par\r\n"
        "_TITRE PARAGRAPHE    \r\n\\b |TI\\b0\\par\r\n_PLANETES            \r\nSoleil &&01P, $$026 %\\par\r\n"
        "_ASPECTS             \r\n&&01A &&99A\\par\r\n_SOL BEL             \r\nLe Soleil.\\par\r\n_END\r\n}\r\n";
    FichierTexteCourant = OutilsFuzz::EcrireFichier(QStringLiteral("ClefsFR.rtf"),
                                                    reinterpret_cast<const uint8_t*>(module.constData()),
                                                    static_cast<size_t>(module.size()));
    const QStringList clefs = OutilsFuzz::Texte(data, size).split(u'\n');
    for (int16_t famille : {1, 2}) {
        for (int16_t commande : {421, 442, 448}) {
            GestionRTF::ViderCacheIndex();
            FlagAbandon = false;
            FamilleTextes = famille;
            CommandePrecedente = commande;
            GenerationTexteEnCours = false;
            GestionRTF::InitDocument();
            for (const QString& c : clefs) GestionRTF::AjouterParagraphe(false, 0, c, FichierTexteCourant, QString());
            bool entete = true;
            int16_t genre = commande == 442 ? 2 : 0;
            int16_t code = 14;
            bool ecrit = false;
            GestionShowTextes::GenererTexteRtf(entete, genre, QStringLiteral("Titre"), 0, code, &ecrit);
            SlotCourant = 0;
            SlotsAspects[0] = SlotsAspects[1] = 0;
        }
    }
    GestionRTF::EffacerDocument();
    // The text as the point list of a midpoint listing, items of three characters.
    GestionTextes::DemandeMiPoints d;
    d.arc = 6.283185307179586 / 4;
    d.harmonique = 4;
    d.liste = OutilsFuzz::Texte(data, size).left(300);
    for (int16_t centre : {0, 23, 46}) {
        d.centre = centre;
        GestionTextes::ListerMiPoints(d);
    }
    ModeAffichage = 0;
    return 0;
}
