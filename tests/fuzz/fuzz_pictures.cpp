// The axis text of the Uranian planetary pictures (typed in the multi-axial dialog, kept in the
// options): read, written back and read again to the same axes, then used for a search of the
// pictures on a chart whose longitudes come from the same input (some of them missing).

#include "OutilsFuzz.h"
#include "core/CartesSlots.h"
#include "core/Vb.h"
#include "techniques/PicturesUraniennes.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<Uranian::AxePicture> axes = Uranian::LireAxesPictures(texte);
    for (const Uranian::AxePicture& a : axes) {
        const bool point = a.point2 == -1 && ((a.point1 >= 0 && a.point1 <= 46) || a.point1 == 100 || a.point1 == 101);
        const bool milieu = a.point1 >= 0 && a.point1 <= 46 && a.point2 >= 0 && a.point2 <= 46;
        if (!point && !milieu) std::abort();
    }
    if (Uranian::LireAxesPictures(Uranian::TexteAxesPictures(axes)) != axes) std::abort();

    // A chart from the bytes: each byte a longitude, 255 a missing point.
    for (size_t p = 0; p < 47; ++p) {
        const uint8_t b = size ? data[p % size] : 0;
        LongitudePoint[0][p] = b == 255 ? kSansValeur : double(b) * 1.40625 * Vb::Degre;
    }
    const std::vector<int16_t> codes{17, -1, 19, 20, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 39, 40, 41, 42, 43, 44, 45, 46};
    const double harmonique = size ? double(data[0] % 33) : 16;
    const float orbe = size > 1 ? float(data[1]) / 64 : 1.0f;
    const Uranian::ResultatPictures r = Uranian::CalculerPictures(
        0, orbe, codes, std::vector<Uranian::AxePicture>(axes.begin(), axes.begin() + std::min<size_t>(axes.size(), 9)),
        harmonique, true);
    for (size_t i = 0; i < r.axes.size(); ++i) {
        for (const size_t j : r.correspondances[i])
            if (j >= r.entrees.size()) std::abort();
        if (!(r.positionsAxes[i] >= 0 && r.positionsAxes[i] <= r.arc)) std::abort();
        (void)Uranian::TexteResumeAxe(r.compteurs[i]);
    }
    return 0;
}
