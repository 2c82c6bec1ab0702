// The per-chart step of the date-distribution statistics and the table of the oblique ascensions
// of the natal Ascendant's semi-arcs.

#include "astro/Symboliques.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/CodesAspects.h"
#include "astro/SondesCrochets.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/LigneCommande.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Symboliques {
namespace {

// The functions are empty until installed, so callers test each one before use and otherwise take
// a default or skip the step.
ServicesStatistiques g_services;

// Twenty tropical years.
constexpr double kVingtAns = 7304.8439294;

// The search options that the statistics step sets, put back when it ends however it ends.
class GardeOptionsRecherche {
public:
    // The values are taken on construction, so the guard must exist before the first option is
    // changed. AngleAspectCourant isn't among them, which lets the search result outlive the
    // guard.
    GardeOptionsRecherche()
        : m_chaine9(OptStr[9]), m_chaine12(OptStr[12]), m_o55(OptInt2[55]), m_o182(OptInt2[182]), m_o21(OptInt2[21]),
          m_commande(CommandeCarte), m_secondaire(CommandeSecondaire), m_slot(SlotCourant)
    {
    }
    ~GardeOptionsRecherche()
    {
        OptStr[9] = m_chaine9;
        OptStr[12] = m_chaine12;
        OptInt2[55] = m_o55;
        OptInt2[182] = m_o182;
        OptInt2[21] = m_o21;
        CommandeCarte = m_commande;
        CommandeSecondaire = m_secondaire;
        SlotCourant = m_slot;
    }
    GardeOptionsRecherche(const GardeOptionsRecherche&) = delete;
    GardeOptionsRecherche& operator=(const GardeOptionsRecherche&) = delete;

private:
    QString m_chaine9, m_chaine12;
    int16_t m_o55, m_o182, m_o21, m_commande, m_secondaire, m_slot;
};

int16_t MaitreDuSigne(int16_t signe)
{
    if (g_services.MaitreDuSigne) return g_services.MaitreDuSigne(signe);
    bool ok = false;
    // Sign 3 reads characters 6 and 7, and "05" there gives point 4. Missing, unreadable or zero
    // digits give -1.
    const int n = OptStr[27].mid(2 * signe, 2).toInt(&ok);
    return ok && n >= 1 ? static_cast<int16_t>(n - 1) : -1;
}

QString NomCodeEvenement(int16_t code)
{
    if (g_services.NomCodeEvenement) return g_services.NomCodeEvenement(code);
    if (code >= -34 && code <= -23) return GestionOptions::NomSigne(static_cast<int16_t>(code + 34));
    if (code >= -22 && code <= -11) return QString::number(code + 23);
    return GestionOptions::NomPoint(code);
}

// One tropical year.
constexpr double kAnneeTropicale = 365.24219647;

}  // namespace

// Replaces the whole set: a function left empty in s goes back to its default even if an earlier
// call had installed one.
void InstallerServicesStatistiques(ServicesStatistiques s) { g_services = std::move(s); }

const ServicesStatistiques& ServicesStatistiquesInstalles() { return g_services; }

std::vector<int16_t> PointsPassagesPlanetes()
{
    const double mc = LongitudePoint[0][19];
    // An MC at 95 degrees gives sign 3. The remainder by 12 keeps the index in range should
    // rounding near a full turn produce 12.
    const int16_t signe =
        static_cast<int16_t>(static_cast<int>(std::floor(FC::NormaliserDeuxPi(mc) / (FC::Pi / 6))) % 12);
    const int16_t maitre = MaitreDuSigne(signe);
    int16_t proche = -1;
    // Ten radians is more than the largest possible distance, pi, so the first planet compared is
    // taken.
    double ecart = 10;
    for (int16_t p = 1; p <= 9; ++p) {
        if (p == maitre) continue;
        const double e = std::fabs(FC::NormaliserPi(LongitudeTropicalePoint[0][p] - LongitudeTropicalePoint[0][19]));
        if (e < ecart) {
            ecart = e;
            proche = p;
        }
    }
    std::vector<int16_t> points{0};
    // A ruler of 0 puts the Sun in the list twice. The search below marks characters by point
    // number, so the second entry changes nothing there.
    if (maitre >= 0 && maitre < kNombrePoints) points.push_back(maitre);
    points.push_back(19);
    if (proche >= 0) points.push_back(proche);
    return points;
}

void ChercherPassagesPlanetes()
{
    GardeOptionsRecherche garde;
    CommandeCarte = CommandeCourante;
    SlotCourant = 0;
    // The chart has to be calculated before PointsPassagesPlanetes is called, because that reads
    // the longitudes of slot 0.
    ASTHEME::CalculerThemeCommande(CommandeCarte, 0);

    // One character for each point number: the natal points of the search get '2', the others keep
    // '9', and a number beyond the string is left out.
    QString natals(46, u'9');
    for (int16_t p : PointsPassagesPlanetes())
        if (p < natals.size()) natals[p] = u'2';
    OptStr[9] = natals;
    GestionOptions::EffacerChainePoints(12);
    QString transits = OptStr[12];
    if (transits.size() < 8) transits = transits.leftJustified(8, u'0');
    for (int i : {5, 6, 7}) transits[i] = u'2';
    OptStr[12] = transits;
    OptInt2[55] = 660;
    OptInt2[182] = 1;
    OptInt2[21] = 0;

    CommandeCarte = 106;
    CommandeSecondaire = 349;
    // The day numbers of the two slots bound the search: birth in slot 0, twenty years later in
    // slot 1.
    JourJulienSlot[1] = JourJulienSlot[0] + kVingtAns;
    if (g_services.PreselectionnerRecherche) g_services.PreselectionnerRecherche(QStringLiteral("1"));
    if (g_services.RechercherDates) g_services.RechercherDates();

    const std::vector<ServicesStatistiques::Resultat> resultats =
        g_services.LireResultats ? g_services.LireResultats() : std::vector<ServicesStatistiques::Resultat>{};
    int32_t compte = g_services.NombreEvenements ? g_services.NombreEvenements() : 0;
    int lus = 0;
    for (const auto& r : resultats) {
        // Reading stops at the FIN record or after OptInt[107] records. Each pass overwrites the
        // values of the one before, so those of the last record read remain.
        if (r.libelle == QStringLiteral("FIN") || lus >= OptInt[107]) break;
        AngleAspectCourant = r.valeur;
        if (g_services.EcrireValeurAspectCourant) g_services.EcrireValeurAspectCourant(r.valeur2);
        ++lus;
    }
    // One event fewer; never below none.
    if (g_services.EcrireNombreEvenements) g_services.EcrireNombreEvenements(compte > 0 ? compte - 1 : 0);
}

std::vector<LigneSphereLocale> CalculerTableSphereLocale()
{
    std::vector<LigneSphereLocale> lignes;
    TempsSideralCourant = TempsSideralSlot[0];
    LatitudeCourante = SphereLocale::GetLatitudeRadians(0);
    double delta = 0, alpha = 0;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[0][20], LongitudeTropicalePoint[0][20], delta,
                                                       alpha);
    const double S = SphereLocale::CalculerDemiArcDiurne(LatitudeCourante, delta);
    if (!(S > 0) || S > FC::Pi) return lignes;   // an Ascendant that never rises or never sets
    // S - pi/2 is the ascensional difference, so O starts as the oblique ascension of the
    // Ascendant itself.
    double O = alpha - (S - FC::DemiPi);
    for (int i = 0; i < 12; ++i) {
        // Six steps of S/3 cover twice the diurnal semi-arc, then five of (pi - S)/3 follow; a
        // sixth would close the circle. With S at 105 degrees the steps are 35 and then 25, and 6
        // * 35 + 6 * 25 = 360.
        if (i > 0) O = FC::NormaliserDeuxPi(O + (i <= 6 ? S / 3 : (FC::Pi - S) / 3));
        // A point of oblique ascension O rises when the sidereal time is O minus 90 degrees, hence
        // the shift.
        const double lambda = FC::NormaliserDeuxPi(SphereLocale::CalculerAscendant(LatitudeCourante, O - FC::DemiPi));
        lignes.push_back({O, lambda});
    }
    return lignes;
}

void AfficherTableSphereLocale()
{
    GestionGrille::DefinirColonnes({38, 49, 18});
    GestionGrille::OuvrirTableau();
    GestionGrille::FinLigneTableau();   // the header row of the column codes
    const std::vector<LigneSphereLocale> lignes = CalculerTableSphereLocale();
    for (size_t i = 0; i < lignes.size(); ++i) {
        GestionGrille::AjouterCelluleTexte(Vb::Format(static_cast<double>(i), QStringLiteral("00")));
        // The first entry is stored without being normalised, so the angle is brought into 0 to
        // 360 degrees here.
        GestionGrille::AjouterCelluleTexte(
            Vb::Format(FC::NormaliserDeuxPi(lignes[i].ascensionOblique) / FC::Degre, QStringLiteral("#0.00")));
        GestionGrille::AjouterCelluleTexte(
            MiseEnForme::FormatPositionSigne(false, 0, lignes[i].degreLevant / FC::Degre, 4, 0), true);
    }
    if (CodeDemarrage == 253) {
        GestionGrille::FinLigneTableau();
        for (const EntreeSphereMondaine& e : CalculerTableSphereMondaine()) {
            GestionGrille::AjouterCelluleTexte(NomCodeEvenement(e.code));
            GestionGrille::AjouterCelluleTexte(Vb::Format(e.valeur, QStringLiteral("#0")));
            GestionGrille::AjouterCelluleTexte(MiseEnForme::FormatDate(0, 2, CalendrierSlot[0], e.jour));
            GestionGrille::AjouterCelluleTexte(Vb::Format(e.position, QStringLiteral("#0.00")), true);
        }
    }
    GestionGrille::TerminerTableau();
}

std::vector<EntreeSphereMondaine> CalculerTableSphereMondaine()
{
    GardeSlotCourant garde(0);
    const int16_t methode = OptInt[4];
    // Must run before the loop over the points, which reads PositionMondainePoint for slot 0.
    SphereLocale::CalculerPositionsMondaines(methode, 0, false);
    std::vector<EntreeSphereMondaine> entrees;
    const auto ajouter = [&entrees](int16_t code, double valeur, double position) {
        const double p = FC::Normaliser360(position);
        // Position 330 is one house back from 360 and falls 7 years after birth; position 0 counts
        // as the full circle, 84 years.
        entrees.push_back({code, valeur, p, JourJulienSlot[0] + (360 - p) / 30 * 7 * kAnneeTropicale});
    };
    // The active aspects of the longitudes with their angles.
    std::vector<std::pair<int16_t, double>> aspects;
    const QString actifs = ASP::GetChaineAspectsActifs(1, false, 31, QStringLiteral(" "));
    // The codes are two digits wide with one separator, hence the step of 3. Testing i + 2 still
    // admits a last code with no separator after it.
    for (int i = 0; i + 2 <= actifs.size(); i += 3) {
        const int16_t a = static_cast<int16_t>(actifs.mid(i, 2).toInt());
        const double angle = ASP::AngleDeCode(a);
        if (angle >= 0) aspects.emplace_back(a, angle);
    }
    for (int16_t p = 0; p < kNombrePoints; ++p) {
        if (Voisin::EstAngle(p) || !FC::PointSelectionne(false, 0, p, 1)) continue;
        const double m = PositionMondainePoint[0][p] / FC::Degre;
        for (const auto& [a, angle] : aspects) {
            ajouter(p, angle, m + angle);
            // For codes 1 and 7 both directions would land on the same place. A 90 degree aspect
            // to a point at 50 gives two entries, 140 and 320.
            if (a != 1 && a != 7) ajouter(p, -angle, m - angle);
        }
    }
    for (int16_t j = 0; j < 12; ++j) ajouter(static_cast<int16_t>(j - 22), 0, j * 30.0);
    // The sign beginnings of the chart's zodiac, on the ecliptic, at their mundane positions.
    const double decalage = LongitudeTropicalePoint[0][0] - LongitudePoint[0][0];
    // decalage is the offset between the tropical zodiac and the chart's own, taken from point 0.
    // At 24 degrees the second sign begins at tropical 54; with equal zodiacs it is 0.
    for (int16_t j = 0; j < 12; ++j) {
        double delta = 0, alpha = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, FC::NormaliserDeuxPi(j * FC::Pi / 6 + decalage),
                                                           delta, alpha);
        // CalculerPositionMondaine receives neither time nor latitude as an argument, so the
        // shared current values are set just before it.
        TempsSideralCourant = TempsSideralSlot[0];
        LatitudeCourante = SphereLocale::GetLatitudeRadians(0);
        ajouter(static_cast<int16_t>(j - 34), 0,
                SphereLocale::CalculerPositionMondaine(methode, alpha, delta) / FC::Degre);
    }
    // A stable sort keeps entries at the same position in the order they were added: points, then
    // cusps, then signs.
    std::stable_sort(entrees.begin(), entrees.end(), [](const EntreeSphereMondaine& a, const EntreeSphereMondaine& b) {
        return a.position < b.position;
    });
    return entrees;
}

}  // namespace Symboliques
