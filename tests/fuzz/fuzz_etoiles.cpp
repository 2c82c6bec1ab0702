// The star catalogues: a file read as the astronomical catalogue and as the current star file by
// the star table, the wheel marks, the configurable star point and the comment-column test; every
// line parsed by the star-line reader; and as the enciphered constellation figures file.

#include "OutilsFuzz.h"
#include "astro/Etoiles.h"
#include "astro/MomentTheme.h"
#include "core/CartesSlots.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/Options.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    OptInt.fill(0);
    for (int c = 121; c <= 124; ++c) OptInt[c] = 1;
    OptInt2[6] = OptInt2[7] = 10;
    SlotCourant = 0;
    JourJulienSlot[0] = 1234.5;
    CANEW::PreparerDateTheme(JourJulienSlot[0]);
    CodeLangueTexte = QStringLiteral("FR");
    OutilsFuzz::EcrireFichier(QStringLiteral("StarAll.dat"), data, size);
    OutilsFuzz::EcrireFichier(QStringLiteral("StarFR.dat"), data, size);
    OutilsFuzz::EcrireFichier(QStringLiteral("TraceCon.000"), data, size);

    Etoiles::Services().DessinerMarqueEtoile = [](double, int32_t) {};
    for (int16_t catalogue : {1, 0}) {
        OptInt[141] = catalogue;
        GestionGrille::OuvrirTableau();
        Etoiles::AfficherListeEtoiles(false);
        Etoiles::AfficherListeEtoiles(true);
        GestionGrille::Memoire().lignes.clear();
        Etoiles::LirePremiereEtoile();
    }
    for (int16_t n : {1, 2, 7})
        Etoiles::CalculerPointEtoile(30, 0, n);

    // Every line straight through the readers, as the point lists and maps take them.
    for (bool trace : {false, true}) {
        Etoiles::FichierEtoiles f;
        const int16_t genre = Etoiles::OuvrirFichierEtoiles(trace, f);
        Etoiles::EtatLecture etat;
        qsizetype i = 0;
        Etoiles::Etoile e;
        while (Etoiles::LireEtoileSuivante(f, i, etat, e)) {
            if (OptInt[99] < 0 && genre != Etoiles::kFichierAutre) std::abort();
            Etoiles::CalculerPositionEtoile(1.0, etat.precession, e.ascension, e.declinaison);
        }
        Etoiles::RestaurerAyanamsa();
    }
    Etoiles::Services() = {};
    return 0;
}
