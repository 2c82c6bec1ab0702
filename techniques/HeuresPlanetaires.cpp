#include "techniques/HeuresPlanetaires.h"
#include "techniques/Periodes.h"

#include "astro/AspectsVoisins.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/GardeSlot.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "core/Commandes.h"
#include "core/GestionFontes.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Ancien {

namespace {

// The altitude of the Sun's centre at sunrise and sunset: refraction 34' and semi-diameter 16'.
constexpr double kHauteurLever = -50.0 / 60.0 * FC::Pi / 180.0;
constexpr double kHeure = 1.0 / 24.0;

// The Sun's altitude (radians) at a UT moment, computed in slot s.
double HauteurSoleil(double t, double longitude, double latitude, int16_t s)
{
    SlotCourant = s;
    double d = t;
    int16_t point = 0, mode = 0;
    CANEW::CalculerPositions(d, point, mode);
    double declinaison = 0, ascension = 0;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[size_t(s)][0],
                                                       LongitudeTropicalePoint[size_t(s)][0], declinaison, ascension);
    const double angleHoraire = AutresCalAstronomie::TempsSideralLocal(t, longitude) - ascension;
    const double phi = latitude * FC::Pi / 180.0;
    const double x =
        std::sin(phi) * std::sin(declinaison) + std::cos(phi) * std::cos(declinaison) * std::cos(angleHoraire);
    return std::asin(std::clamp(x, -1.0, 1.0));
}

// The moment in (a, b] where the Sun crosses the rising/setting altitude, the sign of f changing
// between a and b; by halving to well under a second.
template <class F>
double Croisement(F&& f, double a, double b, double fa)
{
    for (int i = 0; i < 22; ++i) {
        const double m = (a + b) / 2;
        const double fm = f(m);
        if ((fm >= 0) == (fa >= 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

}  // namespace

JourPlanetaire CalculerJourPlanetaire(double jour, double longitude, double latitude, int16_t slot)
{
    JourPlanetaire j;
    if (slot < 0 || slot >= kNombreSlots || !std::isfinite(jour) || std::fabs(latitude) > 90) return j;
    GardeSlotCalcul garde(slot);
    const double jourCalculSoleil = JourCalculSoleil;
    auto f = [&](double t) { return HauteurSoleil(t, longitude, latitude, slot) - kHauteurLever; };

    // The tables of one chart ask for the same day many times: the last answer is kept with the
    // moment, the place, the slot and the Sun's altitude at the moment, which any change of the
    // calculation's settings (zodiac, centre, delta T, ephemeris) moves.
    struct Memoire {
        bool pleine = false;
        double jour = 0, longitude = 0, latitude = 0, hauteur = 0;
        int16_t slot = 0;
        JourPlanetaire resultat;
    };
    static Memoire memoire;
    double fb = f(jour);
    if (memoire.pleine && memoire.jour == jour && memoire.longitude == longitude && memoire.latitude == latitude &&
        memoire.slot == slot && memoire.hauteur == fb) {
        JourCalculSoleil = jourCalculSoleil;
        return memoire.resultat;
    }
    const double hauteur = fb;
    const auto garder = [&](const JourPlanetaire& r) {
        memoire = {true, jour, longitude, latitude, hauteur, slot, r};
        return r;
    };

    // The last sunrise at or before the moment: hour by hour back over two days.
    bool trouve = false;
    for (int k = 1; k <= 48 && !trouve; ++k) {
        const double a = jour - k * kHeure, b = a + kHeure;
        const double fa = f(a);
        if (fa < 0 && fb >= 0) {
            j.lever = Croisement(f, a, b, fa);
            trouve = true;
        }
        fb = fa;
    }
    // Then the sunset and the next sunrise, hour by hour forward over a day and a half each.
    auto Suivant = [&](double depart, bool montant, double& resultat) {
        double fa = f(depart);
        for (int k = 1; k <= 36; ++k) {
            const double a = depart + (k - 1) * kHeure, b = a + kHeure;
            const double fbk = f(b);
            if (montant ? (fa < 0 && fbk >= 0) : (fa >= 0 && fbk < 0)) {
                resultat = Croisement(f, a, b, fa);
                return true;
            }
            fa = fbk;
        }
        return false;
    };
    if (trouve) trouve = Suivant(j.lever + 1.0 / 1440, false, j.coucher);
    if (trouve) trouve = Suivant(j.coucher + 1.0 / 1440, true, j.leverSuivant);
    JourCalculSoleil = jourCalculSoleil;
    // A day or a night longer than a whole day is no day of unequal hours.
    if (!trouve || j.leverSuivant - j.lever > 1.25 || jour >= j.leverSuivant) return garder(j);
    j.defini = true;
    j.jourSemaine = int16_t(GestionDate::JourSemaine(j.lever + longitude / 360.0));
    return garder(j);
}

double HeureInegale(const JourPlanetaire& j, double jour)
{
    if (jour < j.coucher) return 12.0 * (jour - j.lever) / (j.coucher - j.lever);
    return 12.0 + 12.0 * (jour - j.coucher) / (j.leverSuivant - j.coucher);
}

double DebutHeureInegale(const JourPlanetaire& j, double heure)
{
    if (heure < 12) return j.lever + heure / 12.0 * (j.coucher - j.lever);
    return j.coucher + (heure - 12.0) / 12.0 * (j.leverSuivant - j.coucher);
}

int16_t MaitreHeure(int16_t maitreJour, double heure)
{
    const int n = (int(maitreJour) - 2 * int(std::floor(heure))) % 7;
    return int16_t(n < 0 ? n + 7 : n);
}

bool HeurePlanetaire(float& heure, int16_t& maitreJour, int16_t& maitreHeure)
{
    const int16_t s = SlotCourant;
    if (s < 0 || s >= kNombreSlots) return false;
    const double t = JourJulienSlot[size_t(s)];
    const JourPlanetaire j = CalculerJourPlanetaire(t, LongitudeLieuSlot[size_t(s)], LatitudeLieuSlot[size_t(s)], s);
    if (!j.defini) return false;
    const double h = HeureInegale(j, t);
    heure = float(h);
    maitreJour = j.jourSemaine;
    maitreHeure = MaitreHeure(maitreJour, h);
    return true;
}

namespace {

// "Gouverneur du jour (Natal) =" and the ruler, as one row.
void LigneMaitre(int32_t texte, int16_t slot, int16_t maitre)
{
    LigneRapport(Ressources::Texte(texte) + QStringLiteral(" (") + GestionOptions::NomNiveauCarte(slot)
                 + QStringLiteral(") ="));
    AjouterCellule(CellulePoint(PointDuJour(maitre)), true);
}

// The clock time of a UT moment in the slot's legal time (its entered offset), or in UT followed
// by "T.U." when the offset is unknown.
QString TexteMoment(double jour, int16_t slot)
{
    const bool connu = DecalageConnu(slot);
    // Rounded to the minute, so that the date and the time agree (the time's writer takes a moment a
    // hair below its minute as that minute).
    const double local = std::round((jour + (connu ? DecalageUTSlot[size_t(slot)] / 24.0 : 0.0)) * 1440.0) / 1440.0;
    const double minuit = std::floor(local - 0.5) + 0.5;
    QString t = MiseEnForme::FormatDate(0, 1, CalendrierSlot[size_t(slot)], minuit) + u' '
                + MiseEnForme::FormatHeure(false, 2, (local - minuit) * 24.0);
    if (!connu) t += u' ' + Ressources::Texte(1212);
    return t;
}

}  // namespace

bool MaitresJourHeure(bool preparer, bool lignes, bool liste, int16_t& maitreHeure, int16_t& maitreJour)
{
    const bool ecrire = lignes || liste;
    const int16_t s = 0;
    const double t = JourJulienSlot[s];
    // No planetary day, no report.
    const JourPlanetaire j = CalculerJourPlanetaire(t, LongitudeLieuSlot[s], LatitudeLieuSlot[s], s);
    if (!j.defini) {
        Messages::Afficher(Ressources::Texte(1552));
        return false;
    }
    std::unique_ptr<CadreRapport> cadre;
    if (preparer && ecrire) cadre = std::make_unique<CadreRapport>(true, 2);
    const GardeSlotCourant gardeSlot(0);
    const double h = HeureInegale(j, t);
    maitreJour = j.jourSemaine;
    maitreHeure = MaitreHeure(maitreJour, h);
    if (!ecrire || !EcrireRapport) return true;

    if (cadre && cadre->Ecrit()) FinLigne();   // the day or night title stands on its own row
    if (lignes) {
        LigneMaitre(1640, s, maitreJour);
        LigneMaitre(1896, s, maitreHeure);
    }
    if (liste) {
        // The hours listed are those of the planetary day of the chart's aspect level (the second
        // level when that is the natal one), slot 2 taking the second level's moment for the time
        // of the list; the natal day when that level has no moment.
        const auto& niveau = ASP::ServicesVoisinsAspects.NiveauAspectsCommande;
        int16_t sl = niveau ? niveau(CommandeCarte) : int16_t(0);
        if (sl <= 0 || sl >= kNombreSlots) sl = 1;
        const Restaurer<double> moment2(JourJulienSlot[2]);
        JourJulienSlot[2] = JourJulienSlot[1];
        JourPlanetaire jl = j;
        int16_t maitre = maitreJour;
        int16_t slotListe = s;
        if (JourJulienSlot[size_t(sl)] != kSansDate) {
            jl = CalculerJourPlanetaire(JourJulienSlot[size_t(sl)], LongitudeLieuSlot[size_t(sl)],
                                        LatitudeLieuSlot[size_t(sl)], sl);
            if (!jl.defini) {
                Messages::Afficher(Ressources::Texte(1552));
                return false;
            }
            maitre = jl.jourSemaine;
            slotListe = sl;
        }
        static constexpr int32_t kReperes[4] = {3309, 3310, 3311, 3312};
        for (int i = 0; i < 24; ++i) {
            if (FlagAbandon) break;
            if (i % 6 == 0) {
                FinLigne();
                LigneRapport(QStringLiteral("* ") + Ressources::Texte(kReperes[i / 6]) + QStringLiteral(" *"));
                FinLigne();
            }
            LigneRapport(TexteMoment(DebutHeureInegale(jl, i), slotListe));
            AjouterCellule(CellulePoint(PointDuJour(maitre)), true);
            maitre = int16_t((maitre + 5) % 7);
        }
    }
    return true;
}

namespace {

// The caption of the chart a level shows: the title of the level's command.
QString TitreNiveau(size_t niveau)
{
    if (!Voisin::TitreCommandeDe(CommandesNiveaux[niveau]) || TitreCommande <= 0) return {};
    return Ressources::TextePartie(TitreCommande, 1).remove(u'&').trimmed();
}

}  // namespace

QString ListeHeuresPlanetaires(int16_t mode, const QString& texte)
{
    QString r = texte;
    for (size_t niveau = 0; niveau < 4; ++niveau) {
        if (CommandesNiveaux[niveau] == kNiveauVide) continue;
        const int16_t slot = SaisiesNiveaux[niveau];
        if (slot < 0 || slot >= kNombreSlots || JourJulienSlot[size_t(slot)] == kSansDate) continue;
        const GardeSlotCourant garde(slot);
        float heure = 0;
        int16_t jour = 0, maitre = 0;
        if (!HeurePlanetaire(heure, jour, maitre)) continue;
        const QString nomJour = GestionOptions::NomPointCouleur(2, jour, mode).Texte;
        const QString nomHeure = GestionOptions::NomPointCouleur(2, maitre, mode).Texte;
        if (mode == kHeuresEnTexte) {
            // A description: the chart, then the ruler of the day and the ruler of the hour, a
            // line each.
            const QString maitreDe = Ressources::Texte(1714) + u' ';
            r += u'\n' + TitreNiveau(niveau) + SeparateurDeuxPoints;
            r += u'\n' + maitreDe + Ressources::Texte(2199) + SeparateurDeuxPoints + u' ' + nomJour;
            r += u'\n' + maitreDe + Ressources::Texte(1897) + SeparateurDeuxPoints + u' ' + nomHeure;
            continue;
        }
        if (!r.isEmpty()) r += QStringLiteral(" / ");
        r += QStringLiteral("@@1") + nomJour + (AvecFonteSymboles ? QString(QChar(127)) : QStringLiteral("~")) +
             nomHeure + QStringLiteral("@@2");
    }
    return r;
}

}  // namespace Ancien
