#include "techniques/TableIndienne.h"

#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/Indien.h"
#include "techniques/ReglesTraditionnelles.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace HI {

namespace {

int16_t Modulo7(double x)
{
    return int16_t(((std::llround(std::floor(x)) % 7) + 7) % 7);
}

int16_t JourDeLaSemaine(double jour)
{
    return Modulo7(GestionDate::JourSemaine(jour));
}

// Natural relations of each Indian planet 0..8: enemies, neutrals and friends in three groups of
// five, written with the chart digits of the planets (0 Sun, 1 Moon, 2 Mercury, 3 Venus, 4 Mars,
// 5 Jupiter, 6 Saturn, 7 Rahu, 8 Ketu), after the classical table of natural friendship (Brihat
// Parashara Hora Shastra, the chapter of the planets' relations).
constexpr const char* kRelations[9] = {
    "637..2....1458.",   // Sun
    "7....4356.028..",   // Moon
    "27...36...0158.",   // Mars
    "1....4568.037..",   // Mercury
    "23...678..014..",   // Jupiter
    "018..45...267..",   // Venus
    "0148.5....237..",   // Saturn
    "014..5....236..",   // Rahu
    "36...25...014..",   // Ketu
};
// The chart digit of each Indian index.
constexpr const char* kChiffres = "014253678";

TypCelluleTableau Cellule(const QString& texte)
{
    return GestionGrille::FaireCellule(texte);
}

TypCelluleTableau CelluleNom(int16_t point)
{
    return CelluleNomPoint(point);
}

TypCelluleTableau CelluleSigne(int16_t signe, const QString& inverse)
{
    int16_t genre = 18;
    const TypTexteCouleur t = GestionOptions::NomSigneCouleur(genre, int16_t(signe + 1), 2);
    TypCelluleTableau c = Cellule(inverse + t.Texte);
    c.Couleur = t.Couleur;
    return c;
}

void Placer(int16_t ligne, int16_t colonne)
{
    PlacerCurseur(ligne, colonne);
}

}  // namespace

TypCelluleTableau CelluleNomPoint(int16_t point)
{
    TypCelluleTableau c = Ancien::CellulePoint(point);
    c.Symbole = false;
    c.Texte = GestionOptions::NomPointCouleur(0, point, 4).Texte;
    return c;
}

void PlacerCurseur(int16_t ligne, int16_t colonne)
{
    Ancien::LigneTableau = ligne;
    Ancien::ColonneTableau = colonne;
}

std::array<int16_t, 4> SeigneursDuTemps(int16_t calendrier, int annee, int mois, int jour, double h,
                                        bool premiersJours)
{
    int16_t cal = calendrier;
    const double j = GestionDate::JourJ2000(cal, float(jour), float(mois), float(annee));
    std::array<int16_t, 4> s{};
    if (premiersJours) {
        cal = calendrier;
        s[0] = JourDeLaSemaine(GestionDate::JourJ2000(cal, 1, 1, float(annee)));
        cal = calendrier;
        s[1] = JourDeLaSemaine(GestionDate::JourJ2000(cal, 1, float(mois), float(annee)));
    } else {
        const double g = j + 70987.5;
        s[0] = Modulo7(std::floor(g / 360.0) * 3);
        s[1] = Modulo7(std::floor(g / 30.0) * 2);
    }
    s[2] = JourDeLaSemaine(j);
    // The Indian day begins at sunrise: the last six hours before it still belong to the day before.
    if (h >= 18) s[2] = int16_t((s[2] + 6) % 7);
    s[3] = Modulo7(s[2] - 2 * std::floor(h));
    return s;
}

int16_t RelationNaturelle(int16_t i, int16_t j)
{
    if (i < 0 || i > 8 || j < 0 || j > 8) return 0;
    const char* p = std::strchr(kRelations[i], kChiffres[j]);
    return p ? int16_t((p - kRelations[i]) / 5 - 1) : int16_t(0);
}

int16_t RelationTemporaire(int16_t signeI, int16_t signeJ)
{
    const int r = ((signeJ - signeI) % 12 + 12) % 12;
    return r == 0 || (r >= 4 && r <= 8) ? int16_t(-1) : int16_t(1);
}

QChar LettreRelation(int16_t relation)
{
    const QString kLettres = Ressources::Texte(1738);
    const int k = relation + 2;
    return k >= 0 && k < 5 && k < kLettres.size() ? kLettres[k] : QChar(u'?');
}

QChar MarqueBienfaisant(int16_t planete, double elongation)
{
    switch (planete) {
    case 1: {
        const double e = std::fmod(std::fmod(elongation, 360.0) + 360.0, 360.0);
        return e >= 2880.0 / 29.53059 && e < 6120.0 / 29.53059 ? u'+' : u'-';
    }
    case 4: case 5: return u'+';
    case 3: return u'.';
    default: return u'-';
    }
}

void TableauIndien()
{
    // No divisional factor while the table runs; the exact factor comes back after.
    const Restaurer<float> facteur(FacteurDivisionnel);
    FacteurDivisionnel = 0;
    const SansFacteurDivision sansFacteur;
    Ancien::CadreRapport cadre(true, 24, false, true);
    if (!cadre.Ecrit()) return;
    // Houses counted in the zodiac's direction and the Indian choice of points on the second level
    // while the table runs (the frame puts them back).
    OptInt[71] = 1;
    GestionOptions::EffacerChainePoints(11);
    PresetIndien(11);
    const int16_t slot = cadre.Slot();
    const auto& L = LongitudePoint[size_t(slot)];
    const QString inverse = InversionSignesSlot[size_t(slot)] ? QStringLiteral("*") : QString();

    // The lords of time from the hours since sunrise (the Sun's mundane position) and the local
    // mean date.
    double position = 0;
    {
        const GardeSlotCourant garde(slot);
        SphereLocale::CalculerHeureLocaleSoleil(position);
    }
    double h = 24.0 - position / 15.0;
    if (h >= 24.0) h = 0;
    GestionDate::GetDat0(0, CalendrierSlot[size_t(slot)],
                         JourJulienSlot[size_t(slot)] + LongitudeLieuSlot[size_t(slot)] / 360.0);
    const std::array<int16_t, 4> seigneurs = SeigneursDuTemps(CalendrierSlot[size_t(slot)], int(AnneeDat), int(MoisDat),
                                                              int(std::floor(JourDat)), h, OptInt[38] == 6);
    Placer(0, 10);
    Ancien::AjouterCellule(Cellule(MiseEnForme::TitreColonnePlanetes(false)));
    Ancien::AjouterCellule(Cellule(Ressources::Texte(1714) + SeparateurDeuxPoints));
    const int32_t kLibelles[4] = {2202, 1820, 2199, 1897};
    for (size_t k = 0; k < 4; ++k) {
        Placer(int16_t(1 + k), 10);
        Ancien::AjouterCellule(CelluleNom(OrdrePlanetesIndiennes(seigneurs[k])));
        Ancien::AjouterCellule(Cellule(u'(' + Ressources::Texte(kLibelles[k]) + u')'));
    }

    // The first six houses.
    Placer(0, 0);
    Ancien::AjouterCellule(
        Cellule(Ressources::Texte(SphereLocale::EstAngleMilieuMaison(SystemeMaisonsSlot[size_t(slot)]) ? 1719 : 1720)));
    Ancien::AjouterCellule(Cellule(GestionOptions::NomCoordonnee(1)));
    for (int16_t m = 1; m <= 6; ++m) {
        Placer(m, 0);
        bool replier = false;
        int16_t maison = m, flags = 0;
        Ancien::AjouterCellule(Cellule(GestionOptions::NomMaison(replier, maison, flags).Texte));
        const double cuspe = SphereLocale::GetCuspe(false, int16_t(m - 1), slot);
        Ancien::AjouterCellule(Cellule(MiseEnForme::FormatAngleSimple(float(cuspe / FC::Degre), 7)));
        if (OptInt[39] == 0) Ancien::AjouterCellule(CelluleSigne(I8::SigneDeRadians(cuspe), inverse));
    }

    // The planets: heading, then one row a point, the Ascendant first.
    int16_t ligne = 7;
    Placer(ligne, 0);
    Ancien::AjouterCellule(Cellule(MiseEnForme::TitreColonnePlanetes(false)));
    Ancien::AjouterCellule(Cellule(GestionOptions::NomCoordonnee(1)));
    std::vector<int16_t> divisions;
    for (int16_t n = 1; n <= 20; ++n)
        if (const int16_t d = DivisionVarga(n); d >= 1) divisions.push_back(d);
    for (int16_t d : divisions) Ancien::AjouterCellule(Cellule(u'/' + QString::number(d)));
    Ancien::AjouterCellule(Cellule(QStringLiteral("Nak")));
    Ancien::AjouterCellule(Cellule(QStringLiteral("Nakshatras")));
    std::array<int16_t, 10> signes{};   // Indian planets 0..8, then the Ascendant
    for (int16_t k = -1; k <= 8; ++k) {
        const int16_t p = OrdrePlanetesIndiennes(k);
        if (LongitudeTropicalePoint[size_t(slot)][size_t(p)] >= kSansValeur) continue;
        const double l = FC::Normaliser360(L[size_t(p)] / FC::Degre);
        signes[size_t(k < 0 ? 9 : k)] = I8::SigneDeRadians(L[size_t(p)]);
        Placer(++ligne, 0);
        Ancien::AjouterCellule(CelluleNom(p));
        {
            // Longitudes from 0 to 360 degrees, without their sign, and never inverted.
            const Restaurer<int16_t> format(OptInt[39]);
            const Restaurer<int16_t> inversion(InversionSignesSlot[size_t(slot)]);
            OptInt[39] = 1;
            InversionSignesSlot[size_t(slot)] = 0;
            TypCelluleTableau c;
            c.prendre(MiseEnForme::FormatPositionPoint(slot, p, 0, 2, VitessePoint[size_t(slot)][size_t(p)] < 0, false,
                                                       l, -1));
            c.Symbole = false;
            Ancien::AjouterCellule(c);
        }
        for (int16_t d : divisions) {
            int16_t hora = -1;
            switch (d) {
            case 1: case 2: case 3: case 7: case 9: case 10: case 12: case 30: {
                const int16_t s = SigneVargaPlanete(d, l, hora);
                Ancien::AjouterCellule(d == 2 ? CelluleNom(OrdrePlanetesIndiennes(hora)) : CelluleSigne(s, inverse));
                break;
            }
            default:
                Ancien::AjouterCellule(CelluleSigne(I8::SigneDeDegres(LongitudeVarga(l, d)), inverse));
            }
        }
        const int16_t n = Nakshatra(l);
        Ancien::AjouterCellule(CelluleNom(OrdrePlanetesIndiennes(MaitreDasa(int16_t(n % 9)))));
        Ancien::AjouterCellule(Cellule(NomNakshatra(n)));
    }

    // The compound friendship of the seven planets: a blank row, the heading, a row a planet.
    const double elongation = (L[1] - L[0]) / FC::Degre;
    ligne = int16_t(ligne + 2);
    Placer(ligne, 1);
    Ancien::AjouterCellule(Cellule(Ressources::Texte(1734)));
    for (int16_t j = 0; j <= 6; ++j) Ancien::AjouterCellule(CelluleNom(OrdrePlanetesIndiennes(j)));
    for (int16_t i = 0; i <= 6; ++i) {
        Placer(++ligne, 0);
        Ancien::AjouterCellule(Cellule(QString(MarqueBienfaisant(i, elongation))));
        Ancien::AjouterCellule(CelluleNom(OrdrePlanetesIndiennes(i)));
        for (int16_t j = 0; j <= 6; ++j) {
            if (j == i) {
                ++Ancien::ColonneTableau;
                continue;
            }
            const int16_t r =
                int16_t(RelationNaturelle(i, j) + RelationTemporaire(signes[size_t(i)], signes[size_t(j)]));
            Ancien::AjouterCellule(Cellule(QString(LettreRelation(r))));
        }
    }
}

}  // namespace HI
