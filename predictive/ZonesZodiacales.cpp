/*
 * Walks a period in fixed steps, tests chosen points against a stretch of longitude and a
 * direction of motion, and turns consecutive matching steps into runs shown as tables. The command
 * reads its settings from the option arrays and its dates from slots 1 and 3, then hands the walk
 * a position callback that recomputes slot 2, so the current contents of slot 2 belong to the step
 * last asked for. The walk itself touches no global state: dates, positions and cancellation reach
 * it through parameters. A second walk of the same kind counts aspects between points 4 and 6, and
 * runs only once the tables are out.
 */
#include "predictive/ZonesZodiacales.h"

#include "astro/Aspects.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "predictive/TextesEvenements.h"

#include <algorithm>
#include <cmath>

namespace D2 {

namespace {

// Radians in one degree: multiply to store a longitude in a record, divide to get back the degrees
// that the zone bounds use.
constexpr double kDegre = 0.017453292519943295;
// The mark of a run already opened, in the command field of its record.
constexpr int16_t kRunOuvert = -9999;

// Seven significant digits without trailing zeros, so 12.5 gives "12.5" and 30.0 gives "30".
QString Nombre(double v) { return QString::number(v, 'g', 7); }

// One point's state during the walk: its runs, and whether the last step was in one.
struct Suivi {
    std::vector<EnregistrementDate> passages;
    bool dansPassage = false;

    // The first matching step opens a record, and each further one only moves its end. A run of a
    // single step therefore has equal dates and equal positions.
    void Tenir(double jour, double longitude, int16_t mobile)
    {
        if (!dansPassage) {
            EnregistrementDate e;
            e.commande = kRunOuvert;
            e.date1 = jour;
            e.position1 = longitude * kDegre;
            e.mobile[0] = int16_t(mobile + 48);
            passages.push_back(e);
            dansPassage = true;
        }
        EnregistrementDate& e = passages.back();
        e.date2 = jour;
        e.position2 = longitude * kDegre;
    }
    // The record stays in the list as it stands; dropping the flag makes the next matching step
    // open a new one instead of stretching the old run across the gap.
    void Quitter() { dansPassage = false; }
};

}  // namespace

// The lower bound belongs to the zone and the upper one does not, so adjoining zones never share a
// longitude. With 350 and 10, the second test accepts 355 and 5 but refuses 10. Equal bounds
// accept the whole circle.
bool DansZone(double longitude, double bas, double haut)
{
    if (bas < haut) return bas <= longitude && longitude < haut;
    return longitude >= bas || longitude < haut;
}

ResultatZones ChercherZones(double debut, double fin, float pas, const std::vector<ZonePoint>& points,
                            const FonctionPoint& position, const std::function<bool()>& arret)
{
    ResultatZones r;
    // Written as negations so that a NaN step or date is refused too; a zero step would never get
    // past the end date.
    if (!(pas > 0) || !(fin > debut)) return r;
    std::map<int16_t, Suivi> suivis;
    Suivi ensemble;
    // The step count drives the dates, so that a Single step adds no drift over a long period.
    for (long n = 0;; ++n) {
        // The end date is included: from 100 to 102 at 0.5 the walk takes five steps, the last at
        // 102.
        const double d = debut + double(n) * double(pas);
        if (d > fin) break;
        if (arret && arret()) {
            r.interrompue = true;
            break;
        }
        bool tout = true;
        for (const ZonePoint& z : points) {
            double l = 0, v = 0;
            position(d, z.point, l, v);
            l = FC::Normaliser360(l);
            // A speed of exactly zero counts as direct.
            const bool mouvement = z.mouvement == u'R' ? v < 0 : z.mouvement == u'D' ? v >= 0 : true;
            // Looking the point up here creates its entry even if it never matches, so a tested
            // point ends with an empty list rather than none.
            Suivi& s = suivis[z.point];
            if (DansZone(l, z.bas, z.haut) && mouvement) {
                s.Tenir(d, l, z.point);
            } else {
                s.Quitter();
                // The loop goes on after a failed point, because the others still need their own
                // runs opened, extended or closed at this step.
                tout = false;
            }
        }
        // Tenir adds 48 to the point it is given, so 24 is passed to obtain 72. The zero longitude
        // is a filler, as the points together have no single position.
        if (tout) ensemble.Tenir(d, 0, int16_t(72 - 48));
        else ensemble.Quitter();
        // Counted after the tests, so a step at which the walk was stopped is not included.
        ++r.pas;
    }
    for (auto& [point, s] : suivis) r.passages[point] = std::move(s.passages);
    r.passages[kPointEnsemble] = std::move(ensemble.passages);
    return r;
}

std::vector<ZonePoint> ZonesReglees()
{
    std::vector<ZonePoint> r;
    const QString& choix = OptStr[7];
    // Padded or cut to 47 characters so that reading a letter for points 0 to 14 stays in range
    // even when the option string is short.
    const QString mouvements = OptStr[64].leftJustified(47, u' ', true);
    for (int16_t p = 0; p <= 14 && p < choix.size(); ++p) {
        // Only the character '2' selects a point. Its bounds sit 15 places apart: point 4 reads 21
        // for the lower and 36 for the upper.
        if (choix.at(p) != u'2') continue;
        ZonePoint z;
        z.point = p;
        z.bas = OptReel[size_t(17 + p)];
        z.haut = OptReel[size_t(32 + p)];
        z.mouvement = mouvements.at(p);
        r.push_back(z);
    }
    return r;
}

QString LegendeZone(const ZonePoint& z)
{
    QString m = z.mouvement == u'R' || z.mouvement == u'D' ? QString(z.mouvement) : QString();
    return GestionOptions::NomPoint(z.point) + QStringLiteral(" [") + Nombre(z.bas) + QStringLiteral("..") +
           Nombre(z.haut) + u']' + m;
}

StatistiquesMarsSaturne CompterMarsSaturne(double debut, double fin, float pas, const FonctionPoint& position,
                                           const std::function<bool(double mars, double saturne)>& aspect,
                                           const std::function<bool()>& arret)
{
    StatistiquesMarsSaturne s;
    if (!(pas > 0) || !(fin > debut)) return s;
    // The steps as the walk of the zones takes them: the start plus whole steps, up to the end.
    for (long k = 0;; ++k) {
        const double jour = debut + double(k) * double(pas);
        if (jour > fin) break;
        if (arret && arret()) {
            s.interrompue = true;
            break;
        }
        ++s.pas;
        double mars = 0, vMars = 0, saturne = 0, vSaturne = 0;
        position(jour, 4, mars, vMars);
        position(jour, 6, saturne, vSaturne);
        // Retrograde motion is counted only on steps that have the aspect, so the later counts are
        // subsets of this one.
        if (!aspect(mars, saturne)) continue;
        ++s.aspects;
        if (vMars < 0) ++s.marsRetrograde;
        if (vSaturne < 0) {
            ++s.saturneRetrograde;
            // These steps are also in both single counts: with 5, 4 and 2, at least one of the two
            // was retrograde on 7 steps.
            if (vMars < 0) ++s.deuxRetrogrades;
        }
    }
    return s;
}

QString TexteMarsSaturne(const QString& periode, const StatistiquesMarsSaturne& s)
{
    // The substitutions apply to the literal alone, before the period is joined in front, so a
    // percent sign in the period text would be left as it is.
    return periode +
           QStringLiteral("\nNb Jours = %1\n En Aspects = %2\n Mars R = %3\n Saturne R = %4\n Mars R & Saturne R = %5")
               .arg(s.pas)
               .arg(s.aspects)
               .arg(s.marsRetrograde)
               .arg(s.saturneRetrograde)
               .arg(s.deuxRetrogrades);
}

void RechercheZodiacalePasAPas()
{
    const double debut = JourJulienSlot[1], fin = JourJulienSlot[3];
    if (!(fin > debut)) {
        Messages::Afficher(Ressources::Texte(8389));
        return;
    }
    const std::vector<ZonePoint> zones = ZonesReglees();
    const GardeSlotCourant garde(2);
    JourJulienCalculSlot[1] = debut;
    const FonctionPoint position = [](double jour, int16_t point, double& longitude, double& vitesse) {
        // The date of slot 2 has to be set before the calculation, whose results are then read
        // from that slot.
        JourJulienSlot[2] = jour;
        JourJulienCalculSlot[2] = jour;
        double j = jour;
        int16_t p = point, mode = 0;
        CANEW::CalculerPositions(j, p, mode);
        longitude = LongitudePoint[2][size_t(point)] / kDegre;
        const float v = VitessePoint[2][size_t(point)];
        // The marker is narrowed to float before comparing because the stored speed is a float;
        // compared as a double it might not match. A missing speed becomes zero and so passes as
        // direct.
        vitesse = v == float(kSansValeur) ? 0.0 : double(v);
    };
    // Cleared first because the walk polls this flag: one left set by an earlier stop would end
    // the search at its first step.
    FlagAbandon = false;
    // Every 100 steps the busy window's bar shows how far the walk has come.
    long etapes = 0;
    // The step goes through float as it does for the walk, so the progress shown and the dates
    // walked use the same rounded value.
    const double etendue = fin - debut, pasJours = double(float(OptReel[16]));
    const ResultatZones r = ChercherZones(debut, fin, float(OptReel[16]), zones, position, [&] {
        if (++etapes % 100 == 0 && ServicesDialogues.MettreAJourAttente)
            ServicesDialogues.MettreAJourAttente(QString(), QString(),
                                                 std::min(1.0, double(etapes) * pasJours / etendue));
        FC::DoEventsSiLibre();
        return FlagAbandon;
    });
    // The walk ends on its last step; a stopped walk shows nothing.
    if (r.interrompue) return;
    const int16_t calendrier = CalendrierSlot[1];
    const auto tableau = [calendrier](const QString& legende, int16_t point,
                                      const std::vector<EnregistrementDate>& passages) {
        GestionGrille::InitColonnesTableau(4, 0, 0);
        GestionGrille::OuvrirTableau(legende);
        for (const int texte : {1536, 8406, 1733, 1733}) GestionGrille::AjouterCelluleTexte(Ressources::Texte(texte));
        GestionGrille::FinLigneTableau();
        for (const EnregistrementDate& e : passages) {
            GestionGrille::AjouterCelluleTexte(DAT1::TexteLigneDate(545, e.Mobile(), calendrier, e.date1));
            GestionGrille::AjouterCelluleTexte(DAT1::TexteLigneDate(545, e.Mobile(), calendrier, e.date2));
            // The rows for all points together stop after the two dates, since their positions
            // hold only the filler zero.
            if (point == kPointEnsemble) {
                GestionGrille::FinLigneTableau();
                continue;
            }
            for (int k = 0; k < 2; ++k) {
                TypCelluleTableau c;
                const double l = k == 0 ? e.position1 : e.position2;
                c.prendre(MiseEnForme::FormatPositionPoint(2, point, 0, 2, false, false, l / kDegre, -1));
                GestionGrille::AjouterCellule(c, k == 1);
            }
        }
        GestionGrille::TerminerTableau();
    };
    QStringList legendes;
    for (const ZonePoint& z : zones) {
        legendes << LegendeZone(z);
        const auto it = r.passages.find(z.point);
        tableau(legendes.back(), z.point, it == r.passages.end() ? std::vector<EnregistrementDate>{} : it->second);
    }
    tableau(legendes.join(QStringLiteral(" * ")), kPointEnsemble, r.passages.at(kPointEnsemble));
    // Leaves slot 2 on the last step walked, hence one less than the count: five steps of 0.5 from
    // 100 give 102.
    JourJulienSlot[2] = r.pas > 0 ? debut + double(r.pas - 1) * double(float(OptReel[16])) : debut;
    const bool saturne =
        std::any_of(zones.begin(), zones.end(), [](const ZonePoint& z) { return z.point == 6; });
    if (CodeDemarrage != 41 || !saturne) return;
    // The aspects of Mars and Saturn as the chart's aspect search finds them in slot 2.
    const StatistiquesMarsSaturne st = CompterMarsSaturne(
        debut, fin, float(OptReel[16]), position,
        [](double mars, double saturne) {
            QString a, b;
            // Only the returned answer is used; the two strings are not read. The longitudes go
            // back to radians for this call.
            return ASP::ChercherAspect(-26, 2, 4, mars * kDegre, a, 2, 6, saturne * kDegre, b);
        },
        [] {
            FC::DoEventsSiLibre();
            return FlagAbandon;
        });
    if (st.interrompue) return;
    // The closing date of the message is taken from slot 2, while the last step may fall short of
    // the period's end, as with 100 to 101 at 0.3.
    JourJulienSlot[2] = fin;
    Messages::Afficher(TexteMarsSaturne(
        MiseEnForme::FormatDateSlot(2, 1) + QStringLiteral(" au ") + MiseEnForme::FormatDateSlot(2, 2), st));
}

}  // namespace D2
