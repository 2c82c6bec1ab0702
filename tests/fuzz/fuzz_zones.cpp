// The zone file Zones.dat: read with its head list, each country it names looked up for a town
// and a place inside and outside its outlines.

#include "OutilsFuzz.h"
#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "core/Vb.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    OutilsFuzz::EcrireFichier(QStringLiteral("Zones.dat"), data, size);
    Ete::ViderListeZones();
    // The countries of the head list (the first item of each group of five).
    QSet<int32_t> pays{9076, 9172, 9198};
    const QString texte = OutilsFuzz::Texte(data, size);
    const QStringList items = texte.left(texte.indexOf(u'_') < 0 ? texte.size() : texte.indexOf(u'_')).split(u',');
    for (int i = 0; i < items.size() && pays.size() < 12; i += 5)
        pays.insert(static_cast<int32_t>(Vb::CLng(Vb::Val(items[i]))));
    for (int32_t p : pays) {
        for (const auto& [lat, lon] : {std::pair{45.0, 5.0f}, std::pair{-33.9, 151.2f}, std::pair{64.1, -21.9f}}) {
            LatitudeSaisie = lat;
            LongitudeSaisie = lon;
            JourSaisie = 0.0;
            int32_t n = p;
            float ete = 0;
            QString textePays;
            Ete::ChercherZoneVille(n, QStringLiteral("Paris"), ete, textePays);
        }
    }
    return 0;
}
