#include "shell/LieuHabituelDepart.h"

#include "atlas/LieuSysteme.h"
#include "charts/LieuHabituelAttendu.h"
#include "charts/LigneCarte.h"
#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/Options.h"

namespace LieuHabituelDepart {

std::optional<Lieu> LieuDeZone(const QString& zone)
{
    const auto ville = LieuSysteme::LieuDeZone(zone);
    if (!ville) return std::nullopt;
    // The place field of the town's country or region in the interface language ("USA #New
    // York", "Francia"), split as a chart line's place field is.
    const QString texte = Ressources::Texte(ville->region);
    if (texte.isEmpty() || texte == QString::number(ville->region)) return std::nullopt;
    Lieu l;
    S0A::SeparerPaysZone(texte, l.pays, l.zone);
    if (l.zone.isEmpty()) l.zone = l.pays;
    l.ville = ville->nom;
    l.longitude = static_cast<float>(ville->longitude);
    l.latitude = static_cast<float>(ville->latitude);
    l.decalage = static_cast<float>(LieuSysteme::DecalageStandard(zone));
    return l;
}

void Retenir(const Lieu& lieu)
{
    OptStr[1] = lieu.pays;
    OptStr[6] = lieu.zone;
    OptStr[2] = lieu.ville;
    OptSimple[1] = lieu.longitude;
    OptSimple[2] = lieu.latitude;
    OptSimple[3] = lieu.decalage;
}

void Appliquer(bool nouveau)
{
    if (!nouveau) return;
    if (const auto lieu = LieuDeZone(LieuSysteme::ZoneSysteme())) {
        Retenir(*lieu);
        LieuHabituelAttendu::Oublier();
    } else {
        // The factory's place stays, its country named as the interface language names it, and
        // the first chart entered will give the place.
        const QString france = Ressources::Texte(9076);
        const QString usine = QStringLiteral("France");
        if (!france.isEmpty() && france != QLatin1String("9076")) {
            if (OptStr[1].compare(usine, Qt::CaseInsensitive) == 0) OptStr[1] = france;
            if (OptStr[6].compare(usine, Qt::CaseInsensitive) == 0) OptStr[6] = france;
        }
        LieuHabituelAttendu::Attendre();
    }
    OPNEW::LireEcrireOptions(false, true);
}

}  // namespace LieuHabituelDepart
