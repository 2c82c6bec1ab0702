// The per-chart step of the date-distribution statistics and the table of the oblique ascensions
// of the natal Ascendant's semi-arcs.

#include "astro/Symboliques.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <cmath>
#include <utility>

namespace Symboliques {
namespace {

ServicesStatistiques g_services;

// Twenty tropical years.
constexpr double kVingtAns = 7304.8439294;

// The search options that the statistics step sets, put back when it ends however it ends.
class GardeOptionsRecherche {
public:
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
    const int n = OptStr[27].mid(2 * signe, 2).toInt(&ok);
    return ok && n >= 1 ? static_cast<int16_t>(n - 1) : -1;
}

}  // namespace

void InstallerServicesStatistiques(ServicesStatistiques s) { g_services = std::move(s); }

std::vector<int16_t> PointsPassagesPlanetes()
{
    const double mc = LongitudePoint[0][19];
    const int16_t signe = static_cast<int16_t>(static_cast<int>(std::floor(FC::NormaliserDeuxPi(mc) / (FC::Pi / 6))) % 12);
    const int16_t maitre = MaitreDuSigne(signe);
    int16_t proche = -1;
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
    ASTHEME::CalculerThemeCommande(CommandeCarte, 0);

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
    JourJulienSlot[1] = JourJulienSlot[0] + kVingtAns;
    if (g_services.PreselectionnerRecherche) g_services.PreselectionnerRecherche(QStringLiteral("1"));
    if (g_services.RechercherDates) g_services.RechercherDates();

    const std::vector<ServicesStatistiques::Resultat> resultats =
        g_services.LireResultats ? g_services.LireResultats() : std::vector<ServicesStatistiques::Resultat>{};
    int32_t compte = g_services.NombreEvenements ? g_services.NombreEvenements() : 0;
    int lus = 0;
    for (const auto& r : resultats) {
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
    double O = alpha - (S - FC::DemiPi);
    for (int i = 0; i < 12; ++i) {
        if (i > 0) O = FC::NormaliserDeuxPi(O + (i <= 6 ? S / 3 : (FC::Pi - S) / 3));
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
        GestionGrille::AjouterCelluleTexte(
            Vb::Format(FC::NormaliserDeuxPi(lignes[i].ascensionOblique) / FC::Degre, QStringLiteral("#0.00")));
        GestionGrille::AjouterCelluleTexte(
            MiseEnForme::FormatPositionSigne(false, 0, lignes[i].degreLevant / FC::Degre, 4, 0), true);
    }
    GestionGrille::TerminerTableau();
}

}  // namespace Symboliques
