#include "atlas/Ete.h"

#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/ZvTemps.h"
#include "core/CartesSlots.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "options/Options.h"

namespace {

// Sunday on or before a day number (0h-based): the weekday counted from Sunday is taken off.
double DimancheAvant(double x)
{
    const double i = std::floor(x - 0.5);
    const double w = i - 7.0 * std::floor(i / 7.0);
    return x - w;
}

double DimancheApres(double x)
{
    const double avant = DimancheAvant(x);
    return avant < x - 1e-9 ? avant + 7.0 : avant;
}

// Current entry level, set for the time of a look-up and put back.
class GardeNiveauSaisie {
public:
    explicit GardeNiveauSaisie(int16_t niveau) : m_niveau(NiveauxSaisie.NiveauSaisieCourant)
    {
        NiveauxSaisie.NiveauSaisieCourant = niveau;
    }
    ~GardeNiveauSaisie() { NiveauxSaisie.NiveauSaisieCourant = m_niveau; }
    GardeNiveauSaisie(const GardeNiveauSaisie&) = delete;
    GardeNiveauSaisie& operator=(const GardeNiveauSaisie&) = delete;

private:
    int16_t m_niveau;
};

// The entry state that the zone file reads, set to a chart slot's place and moment for the time
// of one look-up in the full form's way (no switch of the country), without its messages.
class GardeZoneCarte {
public:
    GardeZoneCarte(double latitude, double longitude, double jour)
        : m_latitude(LatitudeSaisie), m_longitude(LongitudeSaisie), m_jour(JourSaisie), m_simplifiee(SaisieSimplifiee),
          m_message(std::move(servicesSaisie.AfficherMessageSaisie)), m_zone(std::move(servicesSaisie.SetTexteZone))
    {
        LatitudeSaisie = latitude;
        LongitudeSaisie = static_cast<float>(longitude);
        JourSaisie = jour;
        SaisieSimplifiee = false;
        servicesSaisie.AfficherMessageSaisie = nullptr;
        servicesSaisie.SetTexteZone = nullptr;
    }
    ~GardeZoneCarte()
    {
        LatitudeSaisie = m_latitude;
        LongitudeSaisie = m_longitude;
        JourSaisie = m_jour;
        SaisieSimplifiee = m_simplifiee;
        servicesSaisie.AfficherMessageSaisie = std::move(m_message);
        servicesSaisie.SetTexteZone = std::move(m_zone);
    }
    GardeZoneCarte(const GardeZoneCarte&) = delete;
    GardeZoneCarte& operator=(const GardeZoneCarte&) = delete;

private:
    double m_latitude;
    float m_longitude;
    double m_jour;
    bool m_simplifiee;
    std::function<void(const QString&, int32_t)> m_message;
    std::function<void(const QString&)> m_zone;
};

}  // namespace

namespace UNC {

bool EstZoneUSA(int32_t& pays) { return (pays >= 9198 && pays <= 9249) || pays == 9870; }

}  // namespace UNC

namespace Ete {

bool EstCommandeHeureUT(int16_t& commande) { return commande == 407 || commande == 41; }

float HeureEteUSA(int32_t& pays, double& jour)
{
    GestionDate::GetDat0(0, 0, jour);
    // Hawaii, Arizona and Puerto Rico keep standard time all the year round.
    if (!UNC::EstZoneUSA(pays) || pays == 9213 || pays == 9200 || pays == 9239) return 99.0f;
    const int16_t annee = static_cast<int16_t>(AnneeDat);
    if (annee < 1987) return 99.0f;   // the summer-time data answer for the earlier years
    ZvTemps t;
    double debut, fin;
    if (annee <= 2006) {
        // First Sunday of April to the last Sunday of October.
        debut = DimancheApres(t.JD0(1, 4, annee) + 2.0 / 24.0);
        fin = DimancheAvant(t.JD0(31, 10, annee) + 2.0 / 24.0);
    } else {
        // Second Sunday of March to the first Sunday of November.
        debut = DimancheApres(t.JD0(8, 3, annee) + 2.0 / 24.0);
        fin = DimancheApres(t.JD0(1, 11, annee) + 2.0 / 24.0);
    }
    // Both changes at 2h of the legal time in force before them.
    return (jour >= debut && jour < fin) ? 1.0f : 0.0f;
}

QString PaysDeLaCarte(int16_t slot)
{
    if (slot < 0 || slot >= kNombreSlots) return QString();
    const QString zone = ZoneSlot[slot].trimmed();
    return zone.isEmpty() ? PaysSlot[slot] : zone;
}

float DecalageUTCarte(const QString& pays, double& jour, int16_t niveau)
{
    GardeNiveauSaisie garde(niveau);
    if (niveau < 0 || niveau > 2) return 99.0f;
    IndexPaysNiveau[niveau] = -1;
    S0A::ChercherPaysEte(pays);
    const int16_t position = IndexPaysNiveau[niveau];
    if (position < 1) return 99.0f;
    int32_t code = NumerosPaysEte[position - 1];
    const QString ville = MiseEnForme::SansAccents(0, S0A::GetNomVilleLigne(VilleSlot[niveau]).trimmed()).toUpper();
    // The zone file, as the entry forms read it, for the slot's place and moment, quietly: the
    // place and moment of the entry level, its messages and its zone box are left as they were.
    float ajout = 0;
    {
        GardeZoneCarte gardeZone(LatitudeLieuSlot[niveau], LongitudeLieuSlot[niveau], jour);
        QString texte = pays;
        ChercherZoneVille(code, ville, ajout, texte);
    }
    return TempsEte().GetHeureEte(code, ville, jour, LatitudeLieuSlot[niveau], LongitudeLieuSlot[niveau], 0, 0, 0) +
           ajout;
}

void RecalculerDecalageCarte(int16_t slot, double& jour)
{
    if (slot < 0 || slot >= kNombreSlots) return;
    const int16_t genre = TypeDecalageSlot[slot];
    if (genre >= 2 && genre <= 7 && genre != 5) return;
    // The entry level of the slot: slot 0 level 0, slots 1 and 2 level 1, slot 3 level 2.
    const int16_t niveau = slot == 0 ? 0 : (slot == 3 ? 2 : 1);
    DecalageUTSlot[slot] = DecalageUTCarte(PaysDeLaCarte(slot), jour, niveau);
}

void DecalageUTBaseEte(int32_t drapeau, int32_t b)
{
    DecalageDepuisBaseEte = true;
    if (b < 0 || b >= kNombreSlots) return;
    const int16_t niveau = drapeau != 0 ? 0 : 2;
    const int16_t slotPays = drapeau != 0 ? 0 : static_cast<int16_t>(b);
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    IndexPaysNiveau[niveau] = -1;
    S0A::ChercherPaysEte(PaysDeLaCarte(slotPays));
    const int16_t position = IndexPaysNiveau[niveau];
    if (position >= 1) {
        ZvTemps& t = TempsEte();
        // The walk leaves the offset unchanged when no change applies: it then starts from the
        // local mean time of the slot's place, which is what a moment before the table has.
        DecalageSaisie = LongitudeLieuSlot[b] / 15.0f;
        const int32_t k =
            t.GetDut(QString::number(NumerosPaysEte[position - 1] - 9000), JourJulienSlot[b], DecalageSaisie);
        if (k != ZvTemps::kPaysAbsent) {
            DecalageUTSlot[b] = DecalageSaisie;
            if (t.GetDateOk() > 7304.8439294 && k == ZvTemps::kApresTable) DecalageUTSlot[b] = 99.0f;
        }
    }
    NiveauxSaisie.NiveauSaisieCourant = 0;
}

float DecalageUTParDefaut()
{
    DecalageSaisie = 99.0f;
    const QString genre = OptStr[5];
    double maintenant = GestionDate::JourMaintenant();
    const int16_t niveau = NiveauxSaisie.NiveauSaisieCourant;
    if (genre == QStringLiteral("NH") || genre == QStringLiteral("UT")) {
        DecalageSaisie = 0.0f;
    } else if (genre == QStringLiteral("%")) {
        DecalageSaisie = DecalageUTCarte(OptStr[6], maintenant, niveau);
        DecalageSaisie = TempsEte().GetSummerTime() + OptSimple[3];
    } else if (genre == QStringLiteral("LMT") || genre == QStringLiteral("ALT")) {
        DecalageSaisie = OptSimple[1] / 15.0f;
    } else if (genre == QStringLiteral(".")) {
        DecalageSaisie = OptSimple[3];
    } else {
        DecalageSaisie = DecalageUTCarte(OptStr[6], maintenant, niveau);
    }
    return DecalageSaisie;
}

}  // namespace Ete
