// Typed dates, angles and numbers: every line of the input goes through the parsers of typed
// text (Val, the compact and written dates, coordinates, the free date and time of the input box,
// the date field of a dialog tied to a chart slot) and the day numbers found are turned back into
// dates and texts, as the entry forms do.

#include "OutilsFuzz.h"
#include "core/EntierSur.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Vb.h"
#include "options/DecoupageDate.h"
#include "options/MemoMenu.h"

#include <cmath>

namespace {
void Jour(double jour, int16_t calendrier)
{
    if (!std::isfinite(jour)) return;
    GestionDate::GetDat0(1, calendrier, jour);
    (void)MiseEnForme::DateTri(jour);
    (void)GestionDate::JourSemaine(jour);
    (void)GestionDate::HeureDuJour(jour);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QStringList lignes = OutilsFuzz::Texte(data, size).split(u'\n');
    for (const QString& l : lignes) {
        const double v = Vb::Val(l);
        (void)Vb::CLng(v);
        (void)Vb::CInt(v);
        (void)Vb::EntierTronque<int64_t>(v);
        (void)Vb::CStr(v);
        (void)FC::ValPoint(l);
        (void)Vb::ModEntier(v, 7);
        int16_t calendrier = 0;
        Jour(GestionDate::LireDateCompacte(l, calendrier), calendrier);
        Jour(GestionDate::LireDateTexte(l, calendrier), calendrier);
        (void)GestionDate::DateMotsEnAAAAMMJJ(1, l);
        (void)MiseEnForme::NormaliserSaisieDate(l);
        OPNEW::DecouperDateHeure(l);
        (void)GestionOptions::DateTexteCarte(-1, false, QStringLiteral("."), l);
        (void)GestionOptions::DateTexteCarte(0, false, QString(), l);
        (void)FC::LireCoordonnee(l);
        float longitude = 0;
        double latitude = 0;
        bool heures = false;
        FC::LireLongitude(l, longitude, heures);
        FC::LireLatitude(l, latitude);
        (void)FC::SexagesimalEnDecimal(true, v);
        double x = v;
        (void)FC::BornerLong(x);
    }
    return 0;
}
