/*
 * Composes the text that describes one point of the current slot, from its position and dignities
 * to the houses and points it rules, in groups separated by empty lines. The work starts from the
 * point's longitude in the slot tables, and the house, ruler and occupant lines share one domicile
 * scheme, so they agree with each other. The result is returned and no state is assigned here.
 */
#include "tables/MaitrisesPoint.h"

#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "tables/TableauAstrologieGenerale.h"
#include "techniques/ReglesTraditionnelles.h"

#include <cmath>

namespace I2 {

namespace {

// The domicile table of the options.
constexpr int16_t kSchemaDomiciles = 27;
const QString kFinLigne = QStringLiteral("\r\n");

QString Ligne(const QString& texte) { return texte + kFinLigne; }

QString DeuxPoints() { return SeparateurDeuxPoints; }

}  // namespace

QString TexteMaitrisesPoint(int16_t point)
{
    const int16_t slot = SlotCourant;
    if (point < 0 || point > 46 || slot < 0 || slot >= kNombreSlots) return {};
    const size_t s = size_t(slot);
    const double l = LongitudePoint[s][size_t(point)];
    // Two different marker values stand for a missing position, and both must be tested before the
    // longitude is used in a calculation.
    if (l == kSansValeur || l == kCuspeSansValeur) return {};
    // d is in degrees from 0 up to 360 for the sign arithmetic, while l stays in radians for the
    // I8 calls.
    const double d = FC::NormaliserDeuxPi(l) / FC::Degre;
    QString t;
    t += Ligne(GestionOptions::NomPoint(point) + DeuxPoints() + u' '
               + MiseEnForme::FormatPositionSigne(false, slot, d, 3, 4).trimmed());
    t += kFinLigne;
    // Signs three apart share a criterion from 0 to 2, and on the next line signs four apart share
    // one from 3 to 6. At 130 degrees, 130 - 90 = 40 gives 1, then 130 - 120 = 10 gives 3 + 0 = 3.
    t += Ligne(GestionOptions::NomCritere(int16_t((d - 90 * std::floor(d / 90)) / 30)));
    t += Ligne(GestionOptions::NomCritere(int16_t(3 + int((d - 120 * std::floor(d / 120)) / 30))));
    // Domicile, exaltation, exile, fall, peregrine: the dignity tests and their names.
    static constexpr struct {
        int16_t test, critere;
    } kDignites[] = {{2, 7}, {3, 8}, {4, 9}, {5, 10}, {1, -1}};
    // The tests are independent: each one that holds adds its line, in table order, and a point
    // that passes none adds nothing.
    for (const auto& g : kDignites)
        if (I8::TesterDignite(g.test, point, l)) t += Ligne(GestionOptions::NomCritere(g.critere));
    t += kFinLigne;
    t += Ligne(Ressources::Texte(2069) + u' '
               + GestionOptions::ChiffreRomain(I8::MaisonDeLongitude(slot, false, 0, l)));
    // House system 18 is read with eight houses, so the loop must not ask for cusps beyond the
    // eighth. GetCuspe counts from 0, hence h - 1 for house h.
    const int16_t maisons = SystemeMaisonsSlot[s] == 18 ? 8 : 12;
    for (int16_t h = 1; h <= maisons; ++h) {
        const double cuspe = SphereLocale::GetCuspe(false, int16_t(h - 1), slot);
        if (!I8::EstDansPaire(point, I8::MaitresDuSigne(kSchemaDomiciles, I8::kSansSigne, cuspe))) continue;
        bool replier = false;
        int16_t maison = h, format = 4;
        t += Ligne(Ressources::Texte(1714) + u' ' + GestionOptions::NomMaison(replier, maison, format).Texte);
    }
    t += kFinLigne;
    const I8::Paire maitres = I8::MaitresDuSigne(kSchemaDomiciles, I8::kSansSigne, l);
    // A ruler number outside 0 to 46 is skipped, so a sign with a single valid ruler gives one
    // line.
    for (const int16_t m : {maitres.premier, maitres.second})
        if (m >= 0 && m <= 46)
            t += Ligne(GestionOptions::NomPoint(m) + u' ' + Ressources::Texte(3245) + u' ' +
                       GestionOptions::NomPoint(point));
    // The shown points that stand in a sign the point rules.
    for (int16_t q = 0; q <= 46; ++q) {
        // The point itself is left out, even when it stands in a sign it rules, and so are points
        // not selected for this slot.
        if (q == point || !FC::PointSelectionne(false, slot, q, 1)) continue;
        const double lq = LongitudePoint[s][size_t(q)];
        if (lq == kSansValeur || lq == kCuspeSansValeur) continue;
        if (!I8::EstDansPaire(point, I8::MaitresDuSigne(kSchemaDomiciles, I8::kSansSigne, lq))) continue;
        t += Ligne(Ressources::TextePartie(5381, 1) + DeuxPoints() + u' ' + GestionOptions::NomPoint(q));
    }
    t += kFinLigne;
    // The two lunar mansions: by the Moon's progress since the new moon before the chart, and by
    // equal parts of the zodiac.
    t += Ligne(Ressources::TextePartie(1981, 1).section(u'^', 0, 0) + DeuxPoints() + u' ' +
               QString::number(TableauAstrologieGenerale::MaisonLunaireProgres(l, slot)));
    t += Ligne(Ressources::TextePartie(1253, 1) + DeuxPoints() + u' ' + QString::number(I8::MaisonLunaireEgale(l)));
    return t;
}

}  // namespace I2
