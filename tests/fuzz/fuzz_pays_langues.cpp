// Countries and regions typed in the entry forms, in each interface language: every line of the
// input is searched as the zone search and the country list's search do (by the names of every
// language, words first), looked up as a country text, and used to open the country list on it.

#include "OutilsFuzz.h"
#include "atlas/Atlas.h"
#include "atlas/Ete.h"
#include "atlas/ZvTemps.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "charts/Saisie.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    if (size == 0) return 0;
    // The first byte chooses the language (French, English, Italian, Spanish).
    static int16_t chargee = 0;
    const int16_t langue = int16_t(1 + data[0] % 4);
    if (langue != chargee) {
        static const char* const kCodes[] = {"FR", "US", "IT", "SP"};
        Ressources::ChargerLangue(false);
        // The shipped data of a build tree: this one's, or another's named by VELMOR_DONNEES (a
        // sanitizer build that does not make the data itself).
        const QString donnees = qEnvironmentVariableIsEmpty("VELMOR_DONNEES") ? QStringLiteral(VELMOR_DATA_DIR)
                                                                              : qEnvironmentVariable("VELMOR_DONNEES");
        DossierProgramme = donnees;
        DossierEte = donnees;
        LangueCourante = langue;
        CodeLangueTexte = QString::fromLatin1(kCodes[langue - 1]);
        if (!Ressources::ChargerLangue(true)) return 0;
        NomFrance = Ressources::Texte(9076);
        Ete::ChoisirFichiersAtlas();
        S0A::ConstruireListePaysEte();
        chargee = langue;
    }
    const QStringList lignes = OutilsFuzz::Texte(data + 1, size - 1).split(u'\n');
    QStringList liste;
    for (const QString& e : ListePaysEte) {
        if (e.isEmpty()) break;
        liste << e;
    }
    for (const QString& l : lignes) {
        for (const bool simplifiee : {false, true}) {
            SaisieSimplifiee = simplifiee;
            Saisie::Niveau().Pays = simplifiee ? l.left(12) : QString();
            (void)GestionSaisie::TrouverPays(2, l);
            (void)GestionSaisie::TrouverPays(3, l);
        }
        NiveauxSaisie.NiveauSaisieCourant = 0;
        IndexPaysNiveau[0] = -1;
        S0A::ChercherPaysEte(l);
        (void)GestionSaisie::SelectionnerDansListe(liste, QStringLiteral(" >>"), l);
    }
    SaisieSimplifiee = false;
    return 0;
}
