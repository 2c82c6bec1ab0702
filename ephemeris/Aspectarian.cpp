#include "ephemeris/Aspectarian.h"

#include "ephemeris/FormatsPage.h"

#include "astro/CalculTheme.h"
#include "astro/Eclipse.h"
#include "astro/GardeSlot.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "predictive/CodageOptionsDates.h"
#include "ephemeris/EtatEphemerides.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "predictive/Transits.h"
#include "predictive/TransitsProgramme.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

namespace EpGenEphUser {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegre = kPi / 180;
// Half a minute: the phase times are written to the nearest minute.
constexpr double kDemiMinute = 0.000347;
// Half a tropical year: a month outside the period searched is searched again from this far before
// its first day, so that going back or forth keeps the search.
constexpr double kDemiAnneeTropique = 182.621098235;

// A character of the date-search flag string (1-based): the declination extremes of the transit
// panels (position 24) are searched when the user asks for them there.
bool Drapeau(int position)
{
    const QString& s = OptStr[30];
    return position >= 1 && position <= s.size() && s.at(position - 1) == u'1';
}

// The row of a chart point on the page (its glyph): the Sun to Pluto rows 1 to 10, Chiron 16,
// Ceres 15, any other point the sidereal-time row 0.
int LigneDePoint(int16_t point)
{
    if (point >= 0 && point <= 9) return point + 1;
    if (point == 10) return 16;
    if (point == 11) return 15;
    return 0;
}

// The glyph of a row (symbol font codes; row 0 is the text "S.T.").
QString SymboleLigne(int ligne)
{
    static const int kCodes[18] = {0, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 87, 88, 92, 91, 98};
    if (ligne <= 0 || ligne > 17) return QStringLiteral("S.T.");
    return QString(QChar(kCodes[ligne]));
}

// The symbol-font codes of the new moon and the full moon (the phases' frame uses the same).
constexpr int kGlypheNouvelleLune = 111, kGlyphePleineLune = 107;

QString Glyphe(const QString& caracteres) { return caracteres.isEmpty() ? QString() : u'^' + caracteres; }

// The day and the time of a day number with the pages' calendar: the day of the month and "hh:mm".
std::pair<int, QString> JourHeure(double jourJulien)
{
    GestionDate::GetDat0(0, CalendrierEphemerides, jourJulien - kJ2000);
    return {static_cast<int>(JourDat), MiseEnForme::FormatHeureMinute(HeureDat)};
}

}  // namespace

bool GenererAspectarian(double debut, double fin)
{
    EvenementsAspectarian.clear();
    DebutAspectarian = debut;
    FinAspectarian = fin;
    double premier = 0, dernier = 0;
    if (!DX::SpanEphemerides(premier, dernier)) return false;
    // A period reaching past the ephemeris files is searched where the files cover it: the months
    // at the edges of the files keep their events.
    const double d = std::max(debut - kJ2000, premier), f = std::min(fin - kJ2000, dernier);
    if (d >= f) return false;
    DX::ParametresTransits p;
    p.commande = 113;
    p.debut = d;
    p.fin = f;
    p.mobiles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The eleven aspects of the page; under start code 355 the aspects the user chose for the
    // date searches.
    if (CodeDemarrage == 355)
        p.aspects = DAT1::CodesAspects(OptStr[37]);
    else
        p.aspects.assign(kAspectsAspectarian.begin(), kAspectsAspectarian.end());
    // The sign entries always; the extremes of declination as the transit panel's flag says; the
    // stations, the equator crossings and the other motion events stay off.
    p.entreesSignes = true;
    p.declinaisonsExtremes = Drapeau(24);
    p.mode = 1;
    p.pas = DX::PasTransits(p.mobiles, 0, p.declinaisonsExtremes);
    // The busy window's bar follows the steps through the period; the stop window's button (or
    // Escape) ends the search where it stands, the events pumped every 20 ms.
    long pas = 0;
    QElapsedTimer pompe;
    pompe.start();
    p.arret = [&pas, &pompe, fraction = p.pas / (f - d)]() {
        if (++pas % 50 == 0 && ServicesDialogues.MettreAJourAttente)
            ServicesDialogues.MettreAJourAttente(QString(), QString(), std::min(1.0, pas * fraction));
        if (pompe.elapsed() >= 20) {
            FC::DoEventsProtege();
            pompe.restart();
        }
        return !FC::TestInterruption();
    };
    const int16_t commande = CommandeCarte;
    CommandeCarte = 113;
    // Slot 2 is the search's working slot: the chart the window shows there comes back afterwards.
    const GardeSlotCalcul garde(2);
    // The search under the busy window named after the aspectarian, with the stop window.
    FlagAbandon = false;
    if (ServicesDialogues.AfficherAttente) ServicesDialogues.AfficherAttente(Ressources::Texte(1209), QString(), 0);
    if (ServicesAspectarian.AfficherArret) ServicesAspectarian.AfficherArret(true);
    DX::ResultatTransits r = DX::ChercherTransits(p, DX::PositionsMobilesSlot2(p.mobiles));
    // The eclipses of the period, when the transit panel asks for them.
    if (!r.interrompue && Drapeau(40) && !LigneCommande.contains(QStringLiteral("/CONJ"), Qt::CaseInsensitive)) {
        const std::vector<EnregistrementDate> eclipses = DX::ChercherEclipsesPeriode(d, f);
        r.enregistrements.insert(r.enregistrements.end(), eclipses.begin(), eclipses.end());
        r.interrompue = FlagAbandon;
    }
    if (ServicesAspectarian.AfficherArret) ServicesAspectarian.AfficherArret(false);
    if (ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
    CommandeCarte = commande;
    // A stopped search covers the period up to the step it reached: the months after it search again.
    if (r.interrompue) FinAspectarian = std::min(fin, d + kJ2000 + static_cast<double>(pas) * p.pas);
    EvenementsAspectarian.reserve(r.enregistrements.size());
    for (const auto& e : r.enregistrements)
        EvenementsAspectarian.push_back(
            {e.date1 + kJ2000, e.Mobile(), e.Cible(), e.evenement, e.position1, e.position2});
    // Sorted once for the whole period; every month is then a binary search.
    std::stable_sort(EvenementsAspectarian.begin(), EvenementsAspectarian.end(),
                     [](const EvenementAspectarian& a, const EvenementAspectarian& b) { return a.date < b.date; });
    return true;
}

std::vector<EvenementAspectarian> EvenementsMois(double debut, double fin)
{
    const auto avant = [](const EvenementAspectarian& e, double t) { return e.date < t; };
    const auto a = std::lower_bound(EvenementsAspectarian.begin(), EvenementsAspectarian.end(), debut, avant);
    const auto b = std::lower_bound(a, EvenementsAspectarian.end(), fin, avant);
    return {a, b};
}

bool CouvrirMois(double debut, double fin)
{
    if (fin <= FinAspectarian && debut >= DebutAspectarian) return false;
    GenererAspectarian(debut - kDemiAnneeTropique, debut + GestionDate::AnneeTropique);
    return true;
}

MoisAspectarian ChargerEvenementsMois(double debut, double fin)
{
    MoisAspectarian m;
    for (const EvenementAspectarian& e : EvenementsMois(debut, fin)) {
        const bool soleilLune = (e.mobile == 0 && e.cible == 1) || (e.mobile == 1 && e.cible == 0);
        if (soleilLune && (e.evenement == 1 || e.evenement == 4 || e.evenement == 7)) {
            if (static_cast<int>(m.phases.size()) >= kMaxPhasesMois) continue;
            // The Moon's place and its elongation from the Sun, whichever of the two moved.
            const double lune = e.mobile == 1 ? e.position1 : e.position2;
            const double soleil = e.mobile == 1 ? e.position2 : e.position1;
            PhaseLunaire p;
            p.date = e.date + kDemiMinute;
            p.longitude = std::fmod(std::fmod(lune / kDegre, 360.0) + 360.0, 360.0);
            if (e.evenement == 1) {
                p.genre = 0;
            } else if (e.evenement == 7) {
                p.genre = 6;
            } else {
                // The Moon ahead of the Sun (elongation in [0, pi)) at its first quarter,
                // behind it at its last.
                double ecart = std::fmod(lune - soleil + kPi, 2 * kPi);
                if (ecart < 0) ecart += 2 * kPi;
                p.genre = ecart - kPi >= 0 ? 3 : 9;
            }
            m.phases.push_back(p);
            continue;
        }
        if (static_cast<int>(m.evenements.size()) < kMaxEvenementsMois) m.evenements.push_back(e);
    }
    return m;
}

int16_t SymboleEvenement(int16_t code)
{
    if (code >= -34 && code <= -23) return static_cast<int16_t>(code + 35);
    if (code >= 1 && code <= 7) return static_cast<int16_t>(code + 14);
    switch (code) {
    case 11: return 39;
    case 13: return 41;
    case 18: return 29;
    case 20: return 31;
    case 10: case 12: case 14: case 15: case 17: case 21: case 22: case 23: case 25: case 26: case 27: case 28:
    case 29: case 30: case 42: case 43: case 44: case 45: case 46: case 47: case 48: case 49:
        return static_cast<int16_t>(-code);
    case 94: return 50;
    case 95: return 51;
    case 96: return 49;
    case 97: return 48;
    case 98: return 13;
    case 99: return 14;
    case 112: return 112;
    default:
        // An eclipse keeps its code: its entry is drawn from the glyphs of the lunar phases.
        return Eclipse::EstCodeEclipse(code) ? code : int16_t(0);
    }
}

QString SymboleAspect(int16_t index)
{
    // Each entry: a symbol-font code, or a text, or (negative) the index whose glyph it shares.
    struct Entree {
        int code;
        const char* texte;
    };
    static const Entree kTable[54] = {
        {63, nullptr},  {65, nullptr},  {66, nullptr},  {67, nullptr},  {68, nullptr},  {69, nullptr},
        {70, nullptr},  {71, nullptr},  {72, nullptr},  {73, nullptr},  {74, nullptr},  {75, nullptr},
        {76, nullptr},  {117, nullptr}, {116, nullptr}, {33, nullptr},  {37, nullptr},  {39, nullptr},
        {47, nullptr},  {48, nullptr},  {38, nullptr},  {34, nullptr},  {-20, nullptr}, {-19, nullptr},
        {-18, nullptr}, {-17, nullptr}, {-16, nullptr}, {-15, nullptr}, {-20, nullptr}, {40, nullptr},
        {-18, nullptr}, {41, nullptr},  {-21, nullptr}, {-31, nullptr}, {-18, nullptr}, {-29, nullptr},
        {-20, nullptr}, {-20, nullptr}, {0, "SmQ"},     {44, nullptr},  {0, "108"},     {42, nullptr},
        {-21, nullptr}, {-41, nullptr}, {-40, nullptr}, {-39, nullptr}, {-38, nullptr}, {-20, nullptr},
        {118, nullptr}, {119, nullptr}, {120, nullptr}, {121, nullptr}, {0, "P"},       {0, "A"},
    };
    if (index <= 0 || index > 53) return {};
    const Entree* e = &kTable[index];
    while (e->code < 0) e = &kTable[-e->code];
    return e->texte ? QString::fromLatin1(e->texte) : QString(QChar(e->code));
}

QString TexteEvenement(const EvenementAspectarian& e, bool jourEcrit)
{
    const int16_t code = SymboleEvenement(e.evenement);
    if (code == 0) return {};
    const auto [jour, heure] = JourHeure(e.date);
    QString t = (jourEcrit ? QString() : QString::number(jour)) + u'\t' + heure + u'\t';
    if (Eclipse::EstCodeEclipse(code)) {
        // The body eclipsed (the Sun at a new moon, the Moon at a full moon), an empty stop, then
        // the glyph of that lunar phase.
        int16_t genre = 0;
        Eclipse::GetTypeEclipse(code, genre);
        const bool lunaire = genre == 1;
        return t + Glyphe(SymboleLigne(lunaire ? 2 : 1)) + QStringLiteral("\t\t") +
               Glyphe(QString(QChar(lunaire ? kGlyphePleineLune : kGlypheNouvelleLune)));
    }
    const bool corps = (e.evenement >= 94 && e.evenement <= 99) || e.evenement == 112 || e.evenement < 0;
    // The body of a sign entry, a station or a declination event is the moving point.
    const int b1 = LigneDePoint(corps ? e.mobile : e.cible), b2 = LigneDePoint(e.mobile);
    t += Glyphe(SymboleLigne(b1)) + u'\t';
    if (code >= 1 && code <= 12) return t + u'\t' + Glyphe(SymboleAspect(code));
    if (code == 13) return t + u'\t' + LettresUnites.Retrograde;
    if (code == 14) return t + u'\t' + LettresUnites.Direct;
    if (code == 48) return t + u'\t' + QStringLiteral("M");
    if (code == 49) return t + u'\t' + QStringLiteral("m");
    if (code == 50) return t + u'\t' + LettresUnites.Nord;
    if (code == 51) return t + u'\t' + LettresUnites.Sud;
    if (code == 112) return t + QStringLiteral("M\t") + QString::number(e.cible).right(2);
    if (code < 0) {
        AspectCourant = static_cast<int16_t>(-code);
        int16_t drapeaux = 1;
        return t + GestionOptions::TexteAspect(drapeaux).Texte + u'\t' + Glyphe(SymboleLigne(b2));
    }
    return t + Glyphe(SymboleAspect(code)) + u'\t' + Glyphe(SymboleLigne(b2));
}

QString TextePhase(const PhaseLunaire& p)
{
    static const int kPhases[10] = {kGlypheNouvelleLune, 0, 0, 109, 0, 0, kGlyphePleineLune, 0, 0, 113};
    const auto [jour, heure] = JourHeure(p.date);
    const int genre = std::clamp<int>(p.genre, 0, 9);
    // Degrees and minutes within the sign, to the nearest minute.
    const auto f = EpObjAff::FormaterAngle(true, p.longitude, 60);
    return QString::number(jour).rightJustified(2, u' ') + u'\t' + heure + u'\t' +
           Glyphe(QString(QChar(kPhases[genre]))) + u'\t' + f.degres + u'\t' +
           Glyphe(SymboleAspect(static_cast<int16_t>(f.signe + 1))) + u'\t' + f.minutes;
}

}  // namespace EpGenEphUser
