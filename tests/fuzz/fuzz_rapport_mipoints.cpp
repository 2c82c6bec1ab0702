// The midpoint report's readers: the key of the selected cells of a midpoint table (the cell text
// as the user may have typed or pasted it into the grid), and a midpoint file read back and walked
// from a position (any bytes: records cut short, positions that are not numbers).

#include "OutilsFuzz.h"
#include "predictive/FichierDates.h"
#include "windows/RapportMiPoints.h"
#include "windows/TextesUraniens.h"

#include <cmath>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    static constexpr int16_t kCommandes[] = {412, 413, 414, 505, 506, 507, 514, 426};
    const bool joint = size > 0 && (data[0] & 1);
    const int colonne = size > 1 ? data[1] % 4 : 0;
    const int16_t commande = kCommandes[size > 2 ? data[2] % 8 : 0];
    const QString clef = TextesUraniens::CleCellulesMiPoint(texte, joint, colonne, commande);
    const bool entiere = joint || (colonne == 1 && (commande == 506 || commande == 507));
    if (!entiere && clef.size() > 7) std::abort();
    if (clef.size() > texte.size()) std::abort();

    const DAT1::LectureDates lecture = DAT1::LireOctetsDates(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QStringLiteral("MiPts01.tmp"));
    std::vector<RapportMiPoints::MiPointFichier> m;
    for (const EnregistrementDate& e : lecture.enregistrements) m.push_back({e.mobile[0], e.cible[0], e.position1});
    const double position = size > 3 ? double(data[3]) * 22.5 / 255 : 0;
    const size_t debut = RapportMiPoints::PremierApres(m, position);
    if (!m.empty() && debut >= m.size()) std::abort();
    for (const bool natal : {false, true})
        for (const bool deuxCotes : {false, true}) {
            const auto r = RapportMiPoints::MiPointsAtteints(m, debut, position, 22.5, natal, deuxCotes);
            std::set<size_t> vus;
            for (const RapportMiPoints::MiPointRapporte& x : r) {
                // Every record at most once, each within the degree around the position.
                if (x.index >= m.size() || !vus.insert(x.index).second) std::abort();
                if (!(std::fabs(x.distance) <= 1)) std::abort();
            }
        }
    return 0;
}
