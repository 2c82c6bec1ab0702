// The option strings of the date searches as the dialog and the searches decode them from an
// options file or from typed text: points strings, the flag string OptStr(30), aspect tags, and
// the durations, harmonics, orb coefficients and stellium orbs typed. Any text is read without a crash, and
// what a decoder accepts lies in the range it promises.

#include "OutilsFuzz.h"
#include "core/Ressources.h"
#include "predictive/CodageOptionsDates.h"

#include <QString>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    QString points = texte;
    for (int16_t code = -2; code < 125; ++code) {
        const DAT1::EtatPoint e = DAT1::LirePoint(points, code);
        DAT1::EcrirePoint(points, code, e == DAT1::EtatPoint::NonChoisi);
    }
    if (points.size() != texte.size()) std::abort();
    DAT1::OublierPointsNonVus(points, texte);
    if (DAT1::CompleterPointsPrimaires(texte).size() < DAT1::kLongueurPointsPrimaires) std::abort();

    QString drapeaux = DAT1::CompleterDrapeaux(texte);
    if (drapeaux.size() < DAT1::kLongueurDrapeaux) std::abort();
    for (int p = -1; p < 50; ++p) {
        const bool coche = DAT1::EvenementCoche(drapeaux, p);
        DAT1::TriCoche(drapeaux, p);
        DAT1::EcrireDrapeau(drapeaux, p, !coche);
    }

    for (const int16_t code : DAT1::CodesAspects(texte))
        if (code < 0 || code > 99) std::abort();

    const DAT1::LectureNombre d = DAT1::LireDuree(texte);
    if (d.valide ? d.valeur < 1 : d.message.isEmpty()) std::abort();
    const DAT1::LectureNombre h = DAT1::LireHarmonique(texte);
    if (h.valide ? h.valeur < 1 || h.valeur > DAT1::kHarmoniqueMaxi : h.message.isEmpty()) std::abort();
    const DAT1::LectureNombre o = DAT1::LireCoefficientOrbe(texte);
    if (o.valide ? std::abs(int(o.valeur)) > DAT1::kCoefficientMaxi : o.message.isEmpty()) std::abort();
    for (const int maxi : {DAT1::kAmasLongitudeMaxi, DAT1::kAmasDeclinaisonMaxi}) {
        const DAT1::LectureNombre a = DAT1::LireOrbeAmas(texte, maxi);
        if (a.valide ? std::abs(int(a.valeur)) > maxi * 10 : a.message.isEmpty()) std::abort();
    }
    return 0;
}
