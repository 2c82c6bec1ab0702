// The typed values of the options dialogs: the starts of the unequal constellations (twelve
// lines), the external points' packed degrees, the colour picker's boxes, the strengths grid's
// whole numbers and the user's sidereal offset. Whatever is typed, a reading is either refused
// or within the bounds the dialogs promise.

#include "OutilsFuzz.h"
#include "core/Cp1252.h"
#include "dialoguesoptions/GrilleForces.h"
#include "dialoguesoptions/PageCouleurs.h"
#include "dialoguesoptions/PageTechniques.h"
#include "dialoguesoptions/PointsExternes.h"
#include "dialoguesoptions/ZodiaqueInegal.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = Cp1252::Decoder(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lignes = texte.split(u'\n');

    std::array<QString, 12> starts;
    for (int i = 0; i < 12; ++i) starts[size_t(i)] = i < lignes.size() ? lignes[i] : QString();
    const ZodiaqueInegal::Lecture l = ZodiaqueInegal::Lire(starts);
    if (l.refus == 0) {
        for (int i = 1; i <= 12; ++i)
            if (!(l.bornes[size_t(i)] > l.bornes[size_t(i - 1)])) std::abort();
    } else if (l.constellation < 0 || l.constellation > 11) {
        std::abort();
    }

    for (const QString& ligne : lignes) {
        const PointsExternes::Valeur v = PointsExternes::LireValeur(ligne);
        if (!v.refus && !(std::fabs(v.degres) < 20000)) std::abort();
        bool borne = false;
        const int b = PageCouleurs::ValeurBoite(ligne, &borne);
        if (b < 0 || b > 255) std::abort();
        const int16_t g = GrilleForces::ValeurSaisie(ligne);
        if (g < -16999 || g > 16999) std::abort();
        const int16_t bonus = GrilleForces::BonusArrondi(ligne);
        if (bonus < -16999 || bonus > 16999) std::abort();
        const double d = PageTechniques::DecalageDegres(ligne);
        if (std::isnan(d)) std::abort();
    }
    return 0;
}
