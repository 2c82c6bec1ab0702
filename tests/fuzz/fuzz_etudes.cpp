// The study engine from any typed options line and any cards: the study type and domain read from
// the line, the natal study written for a birth moment and place taken from the input (the
// sections chosen by the line), the dated forecast for any domain, date and length, and any
// list of cards turned into document paragraphs. Nothing
// may crash, the card list keeps to its bound and the document never holds more paragraphs than
// there were cards.
#include "OutilsFuzz.h"
#include "core/Commandes.h"
#include "core/Vb.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudeDates.h"
#include "texts/EtudeFiches.h"
#include "texts/EtudeNatal.h"
#include "texts/EtudePilote.h"
#include "texts/ModulesTexte.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    double nombres[3] = {0, 48.85, 2.35};
    for (double& n : nombres) {
        if (size < 8) break;
        double v;
        std::memcpy(&v, data, 8);
        data += 8;
        size -= 8;
        // Any finite value; the program's slots hold days within a few millennia and places on Earth.
        if (std::isfinite(v)) n = std::fmod(v, 1.0e6);
    }
    const QStringList lignes = OutilsFuzz::Texte(data, size).split(u'\n');
    const QString ligne = lignes.value(0);
    for (int16_t commande : {437, 438, 466, 421})
        for (int16_t code : {14, 15}) {
            const int16_t type = ZV::TypeEtudeCommande(commande, ligne, code);
            if (type != -1 && type != 0 && (type < 20 || type > 43)) std::abort();
        }
    const int16_t domaine = ZV::CodeDomaine(ligne);
    if (domaine < -1 || domaine > 6) std::abort();

    FichierTexteCourant = lignes.value(1);
    ZvNatal natal;
    ZvFiche fiche;
    const double latitude = std::fmod(nombres[1], 90.0), longitude = std::fmod(nombres[2], 180.0);
    for (int16_t type : {20, 23, 4, 1}) {
        natal.ZvGenererNatal(fiche, type, nombres[0], latitude, longitude, lignes.value(2), ligne);
        if (fiche.GetFicheNb() > fiche.GetFicheMax()) std::abort();
    }

    // The dated forecast for any domain code, start date (a day beyond the month's end runs on)
    // and length, and a day call.
    ZVDates dates;
    const int16_t domaineDate = int16_t(lignes.value(3).size() % 9) - 1;
    const int16_t jourDate = int16_t(1 + lignes.value(4).size() % 40), moisDate = int16_t(1 + ligne.size() % 12);
    const int16_t anneeDate = int16_t(1900 + (lignes.size() * 37) % 250);
    for (int16_t type : {int16_t(30 + ligne.size() % 14), int16_t(36)}) {
        ZvFiche f;
        dates.SetTypEtude(type);
        dates.SetIterJour(0);
        dates.ZVDatesTransits(f, domaineDate, nombres[0], latitude, longitude, jourDate, moisDate, anneeDate,
                              type == 36 ? int16_t(-1) : int16_t(lignes.value(5).size() % 30));
        if (f.GetFicheNb() > f.GetFicheMax()) std::abort();
        if (dates.GetDateFinale() - dates.GetDateDepart() > 366.0 || dates.GetDateFinale() < dates.GetDateDepart())
            std::abort();
    }

    FamilleTextes = 4;
    GestionRTF::InitDocument();
    ZvFiche cartes;
    cartes.SetEtude(lignes.value(3).size() % 3 == 0 ? 2 : 20);
    cartes.InitListe(1500);
    for (int i = 3; i < lignes.size(); ++i) cartes.Memo(lignes[i]);
    ZV::ConvertirFiches(cartes, int16_t(20 + lignes.size() % 4));
    if (DocumentTexte.NbClefs[0] > cartes.GetFicheNb()) std::abort();
    GestionRTF::EffacerDocument();
    return 0;
}
