#include "predictive/Recherche.h"

#include "predictive/DirectionsPrimaires.h"
#include "predictive/TransitsProgramme.h"

#include "astro/Aspects.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/CodesAspects.h"
#include "astro/FichiersEphemerides.h"
#include "astro/OrbesAspects.h"
#include "astro/Analytique.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocaleInterne.h"
#include "astro/Symboliques.h"
#include "astro/ThemesDerives.h"
#include "astro/GardeSlot.h"
#include "core/CartesSlots.h"
#include "core/CatalogueCommandes.h"
#include "core/ChoixTableauRecherche.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/Orbes.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <numeric>

Q_LOGGING_CATEGORY(lcRecherche, "velmor.recherche")

namespace {

constexpr double kAnneeTropique = 365.24219647;
constexpr double kDegre = 0.017453292519943306;

QString MarqueDirect() { return Ressources::Texte(1077); }
QString MarqueRetrograde() { return Ressources::Texte(1078); }

// The leading number of a label as a reader of numbers takes it: blanks skipped, a sign, digits and
// a decimal point (0 when there is none).
double NombreEnTete(const QString& libelle)
{
    const QString s = libelle.trimmed();
    int n = 0;
    if (n < s.size() && (s.at(n) == u'-' || s.at(n) == u'+')) ++n;
    while (n < s.size() && (s.at(n).isDigit() || s.at(n) == u'.')) ++n;
    bool ok = false;
    const double v = s.left(n).toDouble(&ok);
    return ok ? v : 0.0;
}

// A character of the date-search flag string, 1-based; a missing position counts as "0".
bool Drapeau(int position)
{
    const QString& s = OptStr[30];
    return position >= 1 && position <= s.size() && s.at(position - 1) == u'1';
}

}  // namespace

namespace DAT1 {

// Computed as a point shown without aspects ("1"); a body without its ephemeris file is erased,
// its longitude left at 0.
bool NatalDuMobileSymbolique(int16_t q)
{
    if (q < 0 || q > 23 || (q >= 19 && q <= 22)) return true;
    if (q < OptStr[9].size() && OptStr[9].at(q) != u'0') return EtatPointSlot[0][size_t(q)] != kEtatEfface;
    const Restaurer<QString> choix(OptStr[9]);
    const Restaurer<int16_t> selection(ModePointsSelection);
    OptStr[9] = OptStr[9].leftJustified(47, u'0');
    OptStr[9][q] = u'1';
    ModePointsSelection = -1;
    const GardeSlotCourant garde(0);
    const Restaurer<double> calcul(JourJulienCalculSlot[0]);
    // The user's point exists only with its definition.
    if (q == 23 && !DefinitionPointUtilisateur.contains(u',')) return false;
    const double avant = LongitudePoint[0][size_t(q)];
    LongitudePoint[0][size_t(q)] = kSansValeur;
    JourJulienCalculSlot[0] = JourJulienSlot[0];
    double jour = JourJulienSlot[0];
    int16_t code = q, mode = 0;
    CANEW::CalculerPositions(jour, code, mode);
    // A point computed with others (the Part of Fortune with the houses) keeps the place it had.
    double& l = LongitudePoint[0][size_t(q)];
    if (l == kSansValeur || !std::isfinite(l)) l = avant;
    return l != kSansValeur && std::isfinite(l) && EtatPointSlot[0][size_t(q)] != kEtatEfface;
}

void Enregistreur::Enregistrer(const DX::Evenement& e)
{
    if (abandon) return;
    QString libelle = e.libelle;
    const bool pointCarte = e.cible >= 0 && e.cible <= 46;
    const bool entreeAspect = e.entreeAspect >= 0 && size_t(e.entreeAspect) < m_aspects.size();
    if (e.genre == 2 && CommandePrecedente == 339) {
        // The house passages of the rectification: one whole label, no filter.
        libelle = Ressources::Texte(1819);
    } else {
        // "n+" names the label of aspect entry n.
        if (libelle.endsWith(u'+')) {
            const int entree = libelle.left(libelle.size() - 1).toInt();
            libelle = entree >= 0 && size_t(entree) < m_aspects.size() ? m_aspects[size_t(entree)].libelle : QString();
        }
        if (pointCarte && entreeAspect) {
            const int16_t code = m_aspects[size_t(e.entreeAspect)].code;
            if ((code == 1 && m_ajoutes[0]) || (code == 4 && m_ajoutes[1]) || (code == 7 && m_ajoutes[2])) return;
        }
        // A label naming an angle above 90 degrees is dropped for a pair that the charts' aspects take.
        if (std::abs(NombreEnTete(libelle)) > 90 &&
            ASP::EstPaireAspectable(SlotsAspects[0], e.cible, SlotsAspects[1], e.mobile))
            return;
    }
    // The primary directions asked in both senses: a conjunction or an opposition found again by the
    // converse pass at the date of the direct one, between the same two points, is one event, of the
    // command of both senses.
    if ((m_commande == 112 || m_commande == 524) && fusionDeuxSens && OptInt[46] == 0 && entreeAspect) {
        const float angle = m_aspects[size_t(e.entreeAspect)].angle;
        if (angle == 0 || std::abs(angle) == 180) {
            const float valeurAngle = float(FC::Normaliser360(angle));
            const double date = DateDeTempsDirige(m_commande, e.jour);
            for (EnregistrementDate& r : enregistrements) {
                const bool paire = (r.Cible() == e.cible && r.Mobile() == e.mobile) ||
                                   (r.Cible() == e.mobile && r.Mobile() == e.cible);
                if ((r.commande == 110 || r.commande == 525) && r.valeur == valeurAngle && paire &&
                    std::abs(r.date1 - date) <= 0.001) {
                    r.commande = m_commande;
                    return;
                }
            }
        }
    }
    EnregistrementDate r;
    r.evenement = e.evenement;
    float valeur = 0, second = e.second;
    const QString marques = MarqueDirect() + MarqueRetrograde();
    const QChar dernier = libelle.isEmpty() ? QChar() : libelle.back();
    if (dernier == u'\u00A4') {
        valeur = 0;
    } else if (dernier == u'#') {
        // The angle the caller named for the current aspect.
        libelle.chop(1);
        valeur = AngleAspectCourant;
    } else if (dernier == u'-') {
        // A motion event, or the angle of the current aspect as the options name it.
        libelle.chop(1);
        if (!libelle.isEmpty() && marques.contains(libelle.back())) {
            valeur = second = kSansValeurDate;
        } else {
            int16_t drapeaux = 16;
            GestionOptions::TexteAspect(drapeaux);
            valeur = AngleAspectCourant;
        }
    } else if (!libelle.isEmpty() && (marques.contains(dernier) || dernier.isLetter())) {
        valeur = second = kSansValeurDate;
    } else if (entreeAspect && pointCarte) {
        valeur = m_aspects[size_t(e.entreeAspect)].angle;
    } else if (libelle.isEmpty()) {
        valeur = 0;
    }
    r.valeur = valeur == kSansValeurDate ? valeur : float(FC::Normaliser360(valeur));
    r.second = second;
    // A term start (event code 1000 + its ruler): the term is the target, under the term mark.
    int16_t cible = e.cible;
    if (e.evenement >= 1000) {
        cible = int16_t(e.evenement - 1067);
        r.evenement = 0;
        libelle = Ressources::Texte(5290);
    }
    r.DefinirLibelle(libelle);
    r.cible[0] = int16_t(cible + 48);
    r.mobile[0] = int16_t(e.mobile + 48);
    // Directed time back to the calendar.
    r.date1 = r.date2 = DateSoleilVrai(m_commande, DateDeTempsDirige(m_commande, e.jour));
    r.genre = uint8_t(e.genre + 1);
    int16_t commande = m_commande;
    if (commande == 112) commande = OptInt[44] == 0 ? 110 : (OptInt[44] == 1 ? 111 : 112);
    if (commande == 524) commande = OptInt[44] == 0 ? 525 : (OptInt[44] == 1 ? 526 : 524);
    r.commande = commande;
    r.position1 = e.position1;
    r.position2 = e.position2;
    Ajouter(r);
}

void Enregistreur::Ajouter(const EnregistrementDate& r)
{
    if (abandon) return;
    if (int32_t(enregistrements.size()) < limite || CodeDemarrage == 830) {
        enregistrements.push_back(r);
        EnregDateCourant = r;
        return;
    }
    const QString titre = Ressources::Texte(1835) + QStringLiteral(" = ") + QString::number(limite);
    const QString texte = Ressources::Texte(1595) + u'\n' + Ressources::Texte(3065) + QStringLiteral("\n\n") +
                          Ressources::Texte(1996) + QStringLiteral(" ?");
    afficherMalgreArret = Messages::Afficher(texte, titre, Messages::Boutons::OuiNon) == Messages::Reponse::Oui;
    abandon = true;
}

std::vector<DX::Evenement> EvenementsAuDebut(int16_t point, double jour, double longitude, double vitesse,
                                             bool stations, bool signes, const std::vector<double>& cuspes,
                                             int16_t optInt103)
{
    std::vector<DX::Evenement> r;
    if (!std::isfinite(longitude) || longitude == kSansValeur) return r;
    const double l = FC::Normaliser360(longitude);
    const QString marque = vitesse < 0 ? MarqueRetrograde() : MarqueDirect();
    const auto evenement = [&](int16_t code, const QString& libelle) {
        DX::Evenement e;
        e.jour = jour;
        e.entreeAspect = code;
        e.cible = code;
        e.mobile = point;
        e.genre = 0;
        e.libelle = libelle;
        e.position1 = e.position2 = l * kDegre;
        e.second = 0;
        e.evenement = code;
        r.push_back(e);
    };
    if (stations && (vitesse < 0 || optInt103 != 1)) evenement(vitesse < 0 ? 98 : 99, marque);
    if (signes && optInt103 != 1) evenement(int16_t(int(l / 30) % 12 + 1 - 35), QStringLiteral("...") + marque);
    const int nb = int(cuspes.size());
    if (nb > 0) {
        int h = nb - 1;
        for (int k = 0; k < nb; ++k) {
            const double debut = cuspes[size_t(k)], suivante = cuspes[size_t((k + 1) % nb)];
            if (FC::Normaliser360(l - debut) < FC::Normaliser360(suivante - debut)) {
                h = k;
                break;
            }
        }
        evenement(int16_t(h + 1 - 23), QStringLiteral("...") + marque);
    }
    return r;
}

int16_t TypeRechercheMultiple(int16_t commande)
{
    if (CodeDemarrage == 218 && AS::DansClasseCommande("recherche-multiple-jours-58", commande)) return 1;
    if (CodeDemarrage == 295 && AS::DansClasseCommande("recherche-multiple-jours-57", commande)) return 3;
    return 0;
}

int JoursRechercheMultiple(int16_t precedente)
{
    const int16_t k = TypeRechercheMultiple(precedente);
    if (k == 1 && OptInt2[288] == 1) return OptInt2[58];
    if (k == 3 && OptInt2[287] == 1) return OptInt2[57];
    return -1;
}

double DureeRecherche(int16_t c, int16_t precedente)
{
    if (const int jours = JoursRechercheMultiple(precedente); jours >= 0) return jours / 365.0;
    if (precedente == 296) return OptInt2[54] / 12.0;
    if (precedente == 457) return OptInt2[54] / kAnneeTropique;
    const auto classe = [c](const char* nom) { return AS::DansClasseCommande(nom, c); };
    if (classe("duree-jours-169")) return OptInt[169] / kAnneeTropique;
    // The planetary index page asks for the length in years.
    if (c == 492) return OptInt[175];
    if (classe("duree-175")) return OptInt[174] == 0 ? OptInt[175] / 12.0 : OptInt[175] / kAnneeTropique;
    if (c == 383) return OptInt[174] == 0 ? double(OptInt[175]) : OptInt[175] / 12.0;
    if (classe("duree-mois-57")) return OptInt2[57] / 12.0;
    if (classe("duree-mois-55")) return OptInt2[55] / 12.0;
    if (classe("duree-mois-58")) return OptInt2[58] / 12.0;
    if (c == 181) return OptInt[86] / 12.0;
    if (classe("duree-mois-59")) return OptInt2[59] / 12.0;
    if (c == 401) return 1;
    if (classe("duree-mois-52")) return OptInt2[52] / 12.0;
    return OptInt2[54] / 12.0;
}

double DateSoleilVrai(int16_t commandeCarte, double date)
{
    if (!AS::EstRechercheSpeciale(commandeCarte)) return date;
    const double natal = JourJulienSlot[size_t(ASTHEME::GetSlotNiveau3())];
    const double annees = (date - natal) / kAnneeTropique;
    const double moment = commandeCarte == 98 ? natal - annees : natal + annees;
    const GardeSlotCourant garde(2);
    return date - kAnneeTropique * ASTHEME::CalculerPointDate(natal, moment);
}

ReglesCentreRecherche::ReglesCentreRecherche(int16_t commande)
{
    std::copy(CentreSlot.begin(), CentreSlot.end(), m_regles.begin());
    const bool helio = AS::DansClasseCommande("aspectarian-helio", commande);
    const int16_t natal = helio && !NatalGeocentriqueGarde() ? 1 : 0;
    CentreSlot[1] = helio ? 1 : 0;
    if (CentreSlot[0] != natal && JourJulienSlot[0] != kSansDate) {
        m_natal = std::make_unique<GardeSlotCalcul>(0);
        CentreSlot[0] = natal;
        SlotCourant = 0;
        ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
        qCInfo(lcRecherche) << "natal chart computed for the search with the centre rule" << natal;
    }
    CentreSlot[0] = natal;
}

ReglesCentreRecherche::~ReglesCentreRecherche()
{
    m_natal.reset();
    std::copy(m_regles.begin(), m_regles.end(), CentreSlot.begin());
}

bool EnTempsDirige(int16_t c)
{
    return AS::DansClasseCommande("recherche-temps-dirige", c);
}

double DateDeTempsDirige(int16_t commandeCarte, double jour)
{
    if (!EnTempsDirige(commandeCarte)) return jour;
    const int16_t garde = CommandeCarte;
    CommandeCarte = commandeCarte;
    bool versTechnique = false;
    const double date = Symboliques::GetCleTemps(false, versTechnique, jour);
    CommandeCarte = garde;
    return date;
}

namespace {

bool PeriodeTechnique(int16_t commandeCarte, int16_t commandePrecedente, bool converse, double& debut, double& fin)
{
    const double duree = DureeRecherche(commandeCarte, commandePrecedente);
    if (commandePrecedente == 339) {
        debut = JourJulienSlot[0] - 3;
        fin = JourJulienSlot[0] + 3;
        return true;
    }
    if (EnTempsDirige(commandeCarte)) {
        // The directions and progressions run in the ephemeris time of their technique: one day
        // a year (a lunar month a year, or a day a lunar month, for the tertiary directions),
        // backwards for the converse techniques.
        const int16_t garde = CommandeCarte;
        CommandeCarte = commandeCarte;
        bool versTechnique = true;
        double jour = JourJulienSlot[1];
        debut = Symboliques::GetCleTemps(false, versTechnique, jour);
        CommandeCarte = garde;
        double etendue = duree;
        if (AS::DansClasseCommande("recherche-tertiaire", commandeCarte))
            etendue = OptInt[49] != 0 ? duree * 27.3215816 : duree * kAnneeTropique / 27.3215816;
        // Backwards for the converse techniques, and for the progressions asked as a converse table
        // (their time key is then turned over: the search starts at the converse moment).
        if (AS::DansClasseCommande("recherche-vers-passe", commandeCarte) ||
            (converse && AS::DansClasseCommande("option-arriere-tableau", commandeCarte))) {
            fin = debut;
            debut -= etendue;
        } else {
            fin = debut + etendue;
        }
        return true;
    }
    debut = JourJulienSlot[1];
    fin = debut + duree * kAnneeTropique;
    // A multiple search counted in days runs those days exactly.
    if (const int jours = JoursRechercheMultiple(commandePrecedente); jours >= 0) fin = debut + jours;
    if (commandeCarte == 621) {
        // The logarithmic scale of life starts at conception, and its arc is 0 there and at birth:
        // the search starts at the first whole day whose arc is not 0 (a day past birth at most).
        debut = std::max(debut, ASTHEME::GetDateConception());
        for (int i = 0; i < 400 && ASTHEME::GetArcTempsLogarithmique(debut) == 0; ++i) debut += 1;
        return debut < fin;
    }
    if (commandeCarte == 591) {
        debut -= kAnneeTropique;
        fin += kAnneeTropique;
    } else if (converse) {
        fin = 2 * JourJulienSlot[0] - debut;
        debut = fin - duree * kAnneeTropique;
    }
    return true;
}

}  // namespace

bool PeriodeRecherche(int16_t commandeCarte, int16_t commandePrecedente, bool converse, double& debut, double& fin,
                      bool annoncer)
{
    const bool periode = PeriodeTechnique(commandeCarte, commandePrecedente, converse, debut, fin);
    // The generation of the stations or conjunctions file runs over the whole span of Pluto's
    // ephemeris; the long directions file over its fixed span, whatever else the line holds.
    if (LigneCommande.contains(QStringLiteral("/CONJ"), Qt::CaseInsensitive) ||
        LigneCommande.contains(QStringLiteral("/DR"), Qt::CaseInsensitive)) {
        if (annoncer)
            Messages::Afficher(QStringLiteral("G\u00e9n\u00e9ration du fichier des stations ou des conjonctions"));
        const EnteteCorpsEphemeride& pluton = EnteteEphemerides.Corps[0][9];
        // Without Pluto's file the span stays the search's own.
        if (pluton.Pas > 0 && pluton.Fin > pluton.Debut) {
            debut = pluton.Debut;
            fin = pluton.Fin;
        }
    }
    if (LigneCommande.contains(QStringLiteral("/FLASHDR"), Qt::CaseInsensitive)) {
        debut = -36600.0;
        fin = 18300.0;
        return true;
    }
    return periode;
}

int16_t SlotPointsMobiles(int16_t c)
{
    if (AS::DansClasseCommande("points-mobiles-12", c)) return 12;
    if (AS::DansClasseCommande("points-mobiles-13", c)) return 13;
    if (AS::DansClasseCommande("recherche-symbolique", c)) return 18;
    return 14;
}

int16_t SlotAspectsRecherche(int16_t c)
{
    if (AS::DansClasseCommande("aspects-recherche-36", c)) return 36;
    if (AS::DansClasseCommande("aspects-recherche-34", c)) return 34;
    if (AS::DansClasseCommande("aspects-recherche-35", c)) return 35;
    return 32;
}

int16_t ModeCiblesCommande(int16_t c)
{
    if (AS::DansClasseCommande("cibles-exactes", c)) return 1;
    if (AS::DansClasseCommande("cibles-entree-exacte", c)) return 3;
    int16_t indexCoefficient = 0;
    if (ASP::GetOptionOrbeTechnique(c, indexCoefficient) == 2) return 2;
    return ASP::GetCoefficientOrbeThemes(true, 0, 2) > 0 ? 2 : 1;
}

}  // namespace DAT1

namespace DX {

DescriptionAspect DescriptionAspectOptions(int16_t code)
{
    AspectCourant = code;
    int16_t f = 17;
    DescriptionAspect d;
    d.notation = GestionOptions::TexteAspect(f).Texte;
    d.angle = ASP::AngleDeCode(code);
    d.famille = ASP::GetFamilleAspect(code);
    return d;
}

bool EstRechercheConstruite(int16_t commande)
{
    return AS::DansClasseCommande("recherche-construite", commande);
}

FonctionAvanceCibles AvanceCiblesEtude;

PreparationCibles PreparerCiblesRecherche(int16_t commande, int16_t slotAspects, int mode, int16_t slotOrbeA,
                                          int16_t slotOrbeB, bool entreesMaisons, bool entreesSignes, int16_t mobile,
                                          bool entreesTermes)
{
    const bool avance = mobile >= 0 && AvanceCiblesEtude;
    PreparationCibles prep;
    // Natal points: chosen at level 2 in the natal choice string ("2", "3" or "4"; a search from
    // a chart marks its one point "3"), with a position.
    const QString& choixNatal = OptStr[9];
    for (int16_t code = 0; code <= 46 && code < choixNatal.size(); ++code)
        if (choixNatal.at(code) >= u'2' && choixNatal.at(code) <= u'4' && LongitudePoint[0][code] != kSansValeur &&
            std::isfinite(LongitudePoint[0][code]))
            prep.natals.push_back({code, FC::Normaliser360(LongitudePoint[0][code] / kDegre), {}});

    const QString chaine = DX::CompleterListeCourte(
        ASP::GetChaineAspectsActifs(1, false, slotAspects, QStringLiteral(" ")), commande, prep.ajoutes);
    prep.aspects = DX::PreparerListeAspects(chaine, DescriptionAspectOptions);
    if (mode != 1)
        for (PointNatal& n : prep.natals)
            for (const AspectRecherche& a : prep.aspects) {
                AspectCourant = a.code;
                if (avance) {
                    const double e = AvanceCiblesEtude(commande, mobile, n.code, a.code);
                    n.orbes.push_back(e > 0 ? e : 0.0001);
                    continue;
                }
                // An aspect whose own orb is 0 is given the orb of 1 for the time of the pair's
                // orb, and keeps 0 afterwards. With the fixed orbs of the moving points, the orb is
                // that of the moving point the targets are laid out for.
                const float propre = GestionOptions::GetOrbeAspect(a.code);
                if (propre == 0) GestionOptions::SetOrbeAspect(a.code, 1);
                const int16_t second = mobile >= 0 && OptInt2[250] == 2 ? mobile : n.code;
                double e = std::abs(ASP::CalculerOrbePaire(true, n.code, slotOrbeA, second, slotOrbeB));
                if (propre == 0) GestionOptions::SetOrbeAspect(a.code, 0);
                if (e == 0) e = 0.0001;
                n.orbes.push_back(e);
            }
    const std::vector<double> cuspes = entreesMaisons ? CuspesRecherche(0) : std::vector<double>{};
    // The sign starts of the zodiac in use (unequal constellations included).
    std::array<double, 12> debuts{};
    for (int16_t s = 0; s < 12; ++s) debuts[size_t(s)] = I8::DebutSigne(s) / I8::kDegre;
    prep.cibles = PreparerCibles(prep.aspects, prep.natals, mode, cuspes, entreesSignes,
                                 entreesTermes ? LimitesTermes(commande) : std::vector<LimiteTerme>{}, &debuts);
    return prep;
}

std::vector<TermeZodiaque> TermesZodiaque(int16_t systeme)
{
    std::vector<TermeZodiaque> r;
    for (double l = 0; l < 360 && r.size() < 72;) {
        TermeZodiaque t;
        t.maitre = I8::MaitreDuTerme(false, l * FC::Degre, systeme, t.debut, t.fin);
        if (t.maitre < 0 || t.fin <= l) break;
        r.push_back(t);
        l = t.fin;
    }
    return r;
}

std::vector<LimiteTerme> LimitesTermes(int16_t commande)
{
    std::vector<LimiteTerme> r;
    if (CodeDemarrage == 414 && commande == 106) {
        // The quarters of the circle, each in seven equal parts ruled by Venus, Saturn, the Sun,
        // the Moon, Mars, Mercury and Jupiter in turn.
        constexpr std::array<int16_t, 7> kMaitres{3, 6, 0, 1, 4, 2, 5};
        for (int w = 0; w < 4; ++w)
            for (int i = 0; i < 7; ++i) r.push_back({(w + i / 7.0) * 90, int16_t(kMaitres[size_t(i)] - 67)});
        return r;
    }
    // Every term start, 0 degrees included, coded with the ruler of the term it opens.
    for (const TermeZodiaque& t : TermesZodiaque(OptInt[64])) r.push_back({double(t.debut), int16_t(t.maitre - 67)});
    return r;
}

bool ChoisirOrbesParPoint(int16_t commande)
{
    int16_t indexCoefficient = 0;
    OptInt2[250] = ASP::GetOptionOrbeTechnique(commande, indexCoefficient) == 2 ? 2 : 1;
    return OptInt2[250] == 2;
}

ResultatRecherche RechercherDates(int16_t commande, const QString& chemin, const std::function<bool()>& arret)
{
    if (commande == 112 || commande == 524) return RechercherDirectionsPrimaires(commande, chemin, arret);
    ResultatRecherche resultat;
    const GardeSlotCourant gardeSlot;
    const Restaurer<int16_t> remettre(CommandeCarte);
    CommandeCarte = commande;
    const DAT1::ReglesCentreRecherche regles(commande);

    ParametresChasse p;
    p.commande = commande;
    p.jourNatal = JourJulienSlot[0];
    p.marqueDirect = MarqueDirect();
    p.marqueRetrograde = MarqueRetrograde();
    p.optInt103 = OptInt[103];
    p.optInt54 = OptInt[54];
    // On the logarithmic scale of life a step covers at most the time of one radian of the scale.
    if (commande == 621)
        p.pasMaximum = [](double jour) {
            const double v = ASTHEME::GetVitesseTempsLogarithmique(jour);
            return v > 0 ? std::clamp(1 / v, 10.0, 10000.0) : 10000.0;
        };
    // A converse table: the progressions run backwards, the other searches over the period
    // mirrored about the birth.
    const bool converse = SphereLocale::Interne::EtatOptionRecherche(commande);
    if (!DAT1::PeriodeRecherche(commande, CommandePrecedente, converse, p.debut, p.fin)) return resultat;
    // The technique kind of the pair natal / moving chart (2 transits, 4 directions and
    // progressions): its house ingresses at t + 4, sign ingresses at t + 9, stations at t + 14.
    const int t = ASP::GetTypePaireThemes(0, 2);
    p.entreesMaisons = Drapeau(t + 4);
    p.entreesSignes = Drapeau(t + 9);
    p.stations = t != 3 && Drapeau(t + 14);
    // Term boundaries: at 41 for the transits, at 17 for the primary directions; never in the
    // calendar format.
    const bool termes = commande != 405 && ((t == 2 && Drapeau(41)) || (t == 3 && Drapeau(17)));
    // The fixed orbs of the moving points lay out the targets of each moving point for it alone.
    const bool orbesParPoint = ChoisirOrbesParPoint(commande);

    // The moving chart of the search: slot 2 at the end of the period, at the place of slot 1.
    LongitudeLieuSlot[2] = LongitudeLieuSlot[1];
    LatitudeLieuSlot[2] = LatitudeLieuSlot[1];
    JourJulienSlot[2] = p.fin;
    SlotCourant = 2;
    ASTHEME::CalculerTheme(JourJulienSlot[2], 0);

    PreparationCibles prep = PreparerCiblesRecherche(commande, DAT1::SlotAspectsRecherche(commande),
                                                     DAT1::ModeCiblesCommande(commande), 0, 2, p.entreesMaisons,
                                                     p.entreesSignes, -1, termes);
    const std::vector<PointNatal>& natals = prep.natals;
    const std::vector<AspectRecherche>& aspects = prep.aspects;
    const std::array<bool, 3> ajoutes = prep.ajoutes;
    const Cibles& cibles = prep.cibles;
    if (cibles.nombre == 0) {
        if (!termes)
            Messages::Afficher(Ressources::Texte(1562) + QStringLiteral("\n\n") + Ressources::Texte(1554));
        return resultat;
    }
    if (cibles.PlusGrandEcart() > 90.5f)
        Messages::Afficher(Ressources::Texte(1562) + QStringLiteral("\n\n") + Ressources::Texte(3064) +
                           QStringLiteral(" '") + Ressources::Texte(2523) + u'\'');

    // Moving points: "2" in the choice string of the technique, from 0 to 46, or from 46 down to 0
    // for the transits.
    // The symbolic directions and the logarithmic scale also direct the extra points of the Moon's
    // kinds and, under start code 303, the extra points of the user's own kind (-1), when the
    // natal chart has them.
    const QString& choixMobiles = OptStr[size_t(DAT1::SlotPointsMobiles(commande))];
    const bool supplementaires = AS::DansClasseCommande("recherche-points-lunaires", commande);
    const auto pris = [supplementaires](int16_t q) {
        if (q < 24) return q != 17 && q != 18;
        const double natal = LongitudePoint[0][size_t(q)];
        if (!supplementaires || natal == kSansValeur || !std::isfinite(natal)) return false;
        return Voisin::EstPointLune(q) || (CodeDemarrage == 303 && FC::TypePointSupplementaire(q) == -1);
    };
    const bool symbolique = AS::DansClasseCommande("recherche-symbolique", commande);
    for (int16_t q = 0; q <= 46; ++q)
        if (q < choixMobiles.size() && choixMobiles.at(q) == u'2' && pris(q) &&
            (!symbolique || DAT1::NatalDuMobileSymbolique(q)))
            p.mobiles.push_back(q);
    if (AS::DansClasseCommande("recherche-points-descendants", commande))
        std::reverse(p.mobiles.begin(), p.mobiles.end());

    static const D2::TableStations table = D2::TableStations::Lire(DossierProgramme + QStringLiteral("EpAsp2B.dat"));
    DAT1::Enregistreur enregistreur(aspects, ajoutes, commande);
    enregistreur.limite = std::max<int32_t>(OptInt[107], 1);
    // What holds at the start of each moving point's scan: its state of motion, sign and natal
    // house, and the aspects it already forms within their orbs (whose entry lies before the
    // period), found by the aspect finder.
    const bool etats = OptInt[103] == 1 || cibles.mode == 2 || SortieRecherche == 1 || SortieRecherche == 4;
    const bool enOrbe = cibles.mode != 1 || OptInt[103] == 1;
    std::vector<int16_t> codesEnOrbe;
    for (const AspectRecherche& a : aspects) {
        const bool ajoute = (a.code == 1 && ajoutes[0]) || (a.code == 4 && ajoutes[1]) || (a.code == 7 && ajoutes[2]);
        if (!ajoute && std::find(codesEnOrbe.begin(), codesEnOrbe.end(), a.code) == codesEnOrbe.end())
            codesEnOrbe.push_back(a.code);
    }
    const std::vector<double> cuspesNatales = p.entreesMaisons ? CuspesRecherche(0) : std::vector<double>{};
    const auto debutPoint = [&](int16_t point, double jour, double longitude, double vitesse, bool stations) {
        if (etats)
            for (const Evenement& e : DAT1::EvenementsAuDebut(point, jour, longitude, vitesse,
                                                               p.stations && stations && !symbolique,
                                                               p.entreesSignes, cuspesNatales, OptInt[103]))
                enregistreur.Enregistrer(e);
        if (enOrbe)
            for (const EnregistrementDate& r : AspectsEnOrbePoint(commande, codesEnOrbe, point, longitude, vitesse,
                                                                  DAT1::DateDeTempsDirige(commande, jour)))
                enregistreur.Ajouter(r);
    };
    // The busy window follows the scan: "Search for Dates" first, then the name of each moving
    // point as its scan starts, the bar from 7 % to 87 % of the window. Not for a dated text (the
    // text's own caption follows) nor under start code 376.
    const bool progres = !AS::DansClasseCommande("texte-dates-transits", CommandePrecedente) && CodeDemarrage != 376;
    const auto montrer = [progres](const QString& legende, double fraction) {
        if (progres && ServicesDialogues.MettreAJourAttente)
            ServicesDialogues.MettreAJourAttente(legende, QString(), fraction);
    };
    montrer(Ressources::Texte(1818), 0.07);
    size_t pointsFaits = 0;
    const auto progression = [&](int16_t point) {
        const double fraction =
            (80.0 * double(pointsFaits++) / double(std::max<size_t>(p.mobiles.size(), 1)) + 7) / 100;
        montrer(GestionOptions::NomPoint(point), fraction);
    };
    const auto chasser = [&](const ParametresChasse& pp, const Cibles& c, const std::vector<PointNatal>& n) {
        Chasse chasse(pp, c, aspects, n,
                      [](int16_t point, double jour, double& longitude, double& vitesse) {
                          SlotCourant = 2;
                          AutresCalAstronomie::CalculerPointDirige(point, jour, longitude, vitesse);
                      },
                      &table);
        chasse.enregistrer = [&](const Evenement& e) { enregistreur.Enregistrer(e); };
        chasse.arret = [&] { return enregistreur.abandon || (arret && arret()); };
        chasse.debutPoint = debutPoint;
        chasse.progression = progression;
        chasse.Executer();
        resultat.compteurs.positions += chasse.compteurs.positions;
        resultat.compteurs.affinages += chasse.compteurs.affinages;
        resultat.compteurs.evenements += chasse.compteurs.evenements;
    };
    if (AvanceCiblesEtude || orbesParPoint) {
        // A study's forecast, or the fixed orbs of the moving points: each moving point over its own
        // targets, dated by the study's offsets or laid out with its orb (the aspect list is the
        // same for every point).
        for (const int16_t q : p.mobiles) {
            if (enregistreur.abandon || (arret && arret())) break;
            // An angle chased alone rises and culminates over the birth place: the places of the
            // start and of the moving chart are the natal one for its chase, the user's entered
            // places given back after it.
            const Restaurer<float> longitude1(LongitudeLieuSlot[1]), latitude1(LatitudeLieuSlot[1]);
            const Restaurer<float> longitude2(LongitudeLieuSlot[2]), latitude2(LatitudeLieuSlot[2]);
            if (EstAngle(q)) {
                LongitudeLieuSlot[1] = LongitudeLieuSlot[2] = LongitudeLieuSlot[0];
                LatitudeLieuSlot[1] = LatitudeLieuSlot[2] = LatitudeLieuSlot[0];
            }
            ParametresChasse seul = p;
            seul.mobiles = {q};
            const PreparationCibles propre = PreparerCiblesRecherche(
                commande, DAT1::SlotAspectsRecherche(commande), DAT1::ModeCiblesCommande(commande), 0, 2,
                p.entreesMaisons, p.entreesSignes, q, termes);
            chasser(seul, propre.cibles, propre.natals);
        }
    } else {
        chasser(p, cibles, natals);
    }
    // Under start code 269 the symbolic directions and the logarithmic scale also direct the
    // natal cusps, each by the arc of the date: a cusp's conjunctions (boundaries: when the first
    // aspect of the list is the conjunction) are recorded with the cusp's house code as the moving
    // point.
    const std::vector<double> cuspesDirigees =
        CodeDemarrage == 269 && AS::DansClasseCommande("recherche-cuspides-dirigees", commande) ? CuspesRecherche(0)
                                                                                              : std::vector<double>{};
    if (cuspesDirigees.size() == 12 && !enregistreur.abandon && !(arret && arret())) {
        ParametresChasse pc = p;
        pc.stations = false;
        pc.mobiles.clear();
        for (int16_t h = 0; h < 12; ++h) pc.mobiles.push_back(int16_t(h - 22));
        const double soleilNatal = LongitudePoint[0][0] / kDegre;
        Chasse chasse(pc, cibles, aspects, natals,
                      [&cuspesDirigees, soleilNatal](int16_t code, double jour, double& longitude, double& vitesse) {
                          // The arc of the date: the directed Sun less the natal one.
                          SlotCourant = 2;
                          double soleil = 0;
                          AutresCalAstronomie::CalculerPointDirige(0, jour, soleil, vitesse);
                          longitude = FC::Normaliser360(cuspesDirigees[size_t(code + 22)] + soleil - soleilNatal);
                      },
                      &table);
        chasse.enregistrer = [&](const Evenement& e) {
            const size_t entree = e.cible >= 0 && e.cible <= 46 ? size_t(e.entreeAspect) : 0;
            if (entree < aspects.size() && aspects[entree].code == 1) enregistreur.Enregistrer(e);
        };
        chasse.arret = [&] { return enregistreur.abandon || (arret && arret()); };
        chasse.Executer();
    }
    // A search in directed time ends, in the calendar, at the end of its period (the dates of the
    // results and the periods still open at the end are read against it).
    if (DAT1::EnTempsDirige(commande)) {
        JourJulienSlot[2] = JourJulienSlot[1] + DAT1::DureeRecherche(commande, CommandePrecedente) * kAnneeTropique;
    } else if (!converse) {
        // The moving chart is left at the end of the period, as the search set it up, not at the
        // last step its scans took (the slow points are followed for 30 days beyond the end): the
        // table's heading names the period from that chart's moment.
        JourJulienSlot[2] = p.fin;
        SlotCourant = 2;
        ASTHEME::CalculerTheme(JourJulienSlot[2], 0);
    }
    TerminerRecherche(resultat, enregistreur, chemin, arret && arret());
    return resultat;
}

void TerminerRecherche(ResultatRecherche& resultat, DAT1::Enregistreur& enregistreur, const QString& chemin,
                       bool arretDemande)
{
    resultat.lancee = true;
    resultat.interrompue = enregistreur.abandon || arretDemande;
    AfficherMalgreArret = enregistreur.afficherMalgreArret;
    // Sorted by date: keys read once, equal dates keep the order found.
    auto& r = enregistreur.enregistrements;
    std::stable_sort(r.begin(), r.end(),
                     [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    NbEnregDates = int32_t(r.size());
    resultat.chemin = chemin;
    if (!chemin.isEmpty() && !DAT1::EcrireFichierDates(chemin, r, resultat.erreur))
        qCWarning(lcRecherche) << resultat.erreur;
    resultat.enregistrements = std::move(r);
}

}  // namespace DX
