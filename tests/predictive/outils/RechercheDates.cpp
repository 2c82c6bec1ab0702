// Developer's tool: runs a date search of the program from the command line and prints its events
// as tab-separated lines, for tests and for people checking the program.
//
//   RechercheDates --chart "<chart line of a .gam file>" --command 106 --from 2024-01-01
//                  --to 2025-01-01 [--moon] [--stations] [--signs] [--exact]
//                  [--movers 0,1,2] [--aspects 0,90,180] [--limit N] [--list 0|1|4]
//                  [--start-code N] [--display MODE]
//
// One line an event, in date order: the Julian day (UT), the moving point's code, the target's
// code (a natal point, or the event's own code), the aspect in degrees, or for other events
// their kind ("station-R", "station-D", "sign", "house"), and the kind of the event: "exact",
// "enter" or "leave" (the orb's edges), "in-orb" (an aspect already within its orb when the
// period starts), "station-R", "station-D", "sign", "house", "term", and "retrograde-at-start",
// "direct-at-start", "sign-at-start", "house-at-start" for what holds when the period starts.
// The factory settings of the command are used otherwise; --moon adds the Moon to the moving
// points, --stations and --signs the stations and sign ingresses; --exact searches the exact
// moments only (the orb entries and exits otherwise, as the factory settings do); --movers chooses
// the moving points (point codes), --aspects the aspects (their angles in degrees), --limit the
// largest number of records of the search. --list prints instead the results table the program
// shows for the search in its display kind 0 (one date a row), 1 (with the end of each period) or 4
// (the table of months, the events paired into periods as the program pairs them): the heading,
// then one line a row, its visible cells tab-separated (an empty-cell mark is empty).
// The commands of the transit engine (the aspectarians: 113, 186, 601, 602 ...) run too; their events
// are printed as found (a stellium's target is its kind). --start-code runs the search under a start
// code of the program, --display under a display kind of the results (6: the list of the pairs of
// points, which takes in half a year before and after the period).
// Exit status 0 with the events printed; 2 and a message on bad arguments; 1 when the search
// cannot run; 3 when it stopped, at its record limit or, asked for stelliums alone, for want of
// points to gather (the events found are printed, the message goes to the standard error).
#include "EnvironnementRecherche.h"
#include "predictive/Appariement.h"
#include "predictive/ArgumentsRechercheDates.h"
#include "predictive/ListeResultats.h"
#include "predictive/ModeAffichageDates.h"
#include "predictive/TableauMois.h"
#include "options/GestionOptionsNoms.h"
#include "options/InitOptions.h"
#include "tables/GenresTableaux.h"
#include "tables/ProducteursTableaux.h"
#include "astro/TableauxAspects.h"
#include "core/SortieTableau.h"
#include "predictive/Recherche.h"
#include "predictive/TransitsProgramme.h"
#include "shell/ClassesCommandes.h"
#include "shell/InstallationCommandes.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include "astro/AspectsVoisins.h"
#include "astro/CodesAspects.h"
#include "astro/OrbesAspects.h"
#include "options/Orbes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

int Usage(const QString& message)
{
    std::fprintf(stderr, "RechercheDates: %s\n%s", qPrintable(message), qPrintable(UsageRechercheDates()));
    return 2;
}

// The aspect code of an angle (degrees), in the display order of the aspects; 0 when none.
int16_t CodeAspectAngle(double angle)
{
    const double a = std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
    for (int16_t rang = 0; rang < 37; ++rang) {
        int16_t code = 0;
        if (!ASP::GetAspectOrdre(rang, code) || ASP::EstAspectDeclinaison(code)) continue;
        if (GestionOptions::EstAspProgrammable(code) &&
            GestionOptions::GetValAspProgrammable(GestionOptions::IndexAspProgrammable(code)) == 0)
            continue;
        const double c = ASP::AngleDeCode(code);
        if (c < 0) continue;
        if (std::abs(c - a) < 1e-6 || std::abs(360 - c - a) < 1e-6) return code;
    }
    return 0;
}

QString Genre(const EnregistrementDate& e)
{
    const int16_t c = e.evenement;
    if (c == 98) return QStringLiteral("station-R");
    if (c == 99) return QStringLiteral("station-D");
    if (c >= -34 && c <= -23) return QStringLiteral("sign");
    if (c >= -22 && c <= -11) return QStringLiteral("house");
    return QString::number(double(e.valeur), 'g', 10);
}

// The kind of an event; `debut` is the date of what holds when the period starts.
QString NatureEvenement(const EnregistrementDate& e, double debut)
{
    const int16_t c = e.evenement, cible = e.Cible();
    const bool auDebut = std::abs(e.date1 - debut) < 1e-9;
    const bool signe = c >= -34 && c <= -23, maison = c >= -22 && c <= -11, terme = cible >= -67 && cible <= -61;
    if (c == 98 || c == 99) {
        if (auDebut) return c == 98 ? QStringLiteral("retrograde-at-start") : QStringLiteral("direct-at-start");
        return c == 98 ? QStringLiteral("station-R") : QStringLiteral("station-D");
    }
    if (signe || maison) {
        if (e.Libelle().trimmed().startsWith(QStringLiteral("...")))
            return signe ? QStringLiteral("sign-at-start") : QStringLiteral("house-at-start");
        return signe ? QStringLiteral("sign") : QStringLiteral("house");
    }
    if (terme) return QStringLiteral("term");
    switch (e.Genre()) {
    case 0: return auDebut ? QStringLiteral("in-orb") : QStringLiteral("exact");
    case -1: return QStringLiteral("enter");
    case 1: return QStringLiteral("leave");
    default: return QStringLiteral("kind %1").arg(e.Genre());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ArgumentsRechercheDates arguments;
    const QString probleme = LireArgumentsRechercheDates(application.arguments().mid(1), arguments);
    if (!probleme.isEmpty()) return Usage(probleme);
    const QString& ligne = arguments.carte;
    const int commande = arguments.commande;
    const double debut = double(arguments.de.toJulianDay()) - 0.5 - 2451545.0;
    const double fin = double(arguments.a.toJulianDay()) - 0.5 - 2451545.0;
    const bool lune = arguments.lune, stations = arguments.stations, signes = arguments.signes;
    const bool exact = arguments.exact;
    const std::vector<int16_t>& mobiles = arguments.mobiles;
    const std::vector<double>& angles = arguments.angles;
    const bool aMobiles = !mobiles.empty(), aAngles = !angles.empty();
    const int limite = arguments.limite;
    // The command classes say which commands run a search here, as in the program.
    InstallationCommandes::InstallerServicesClasses();
    const bool transits = DX::EstRechercheTransitsConstruite(int16_t(commande));
    if (!transits && !DX::EstRechercheConstruite(int16_t(commande)))
        return Usage(QStringLiteral("command %1 is not a date search this tool runs").arg(commande));

    const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const QString donnees = QDir(QString::fromStdString(exe.string())).filePath(QStringLiteral("../share/velmor11/"));
    QString erreur;
    if (!env_recherche::Preparer(QDir::cleanPath(donnees) + u'/', 2, QStringLiteral("US"), erreur)) {
        std::fprintf(stderr, "RechercheDates: %s\n", qPrintable(erreur));
        return 1;
    }
    if (!env_recherche::ChargerNatal(ligne, erreur)) return Usage(erreur);
    // What the program's search installer (windows/InstallationRecherches.cpp) gives the aspect
    // finder for the searches: the aspects already in orb when the period starts are recorded.
    ASP::ServicesVoisinsAspects.EnregistrerEvenement = &DX::EnregistrerAspectRecherche;
    ASP::ServicesVoisinsAspects.SortieListeDates = [] {
        return DAT1::EstSortieListeDates(false, CommandePrecedente, CommandeCourante, SortieRecherche);
    };
    ASP::ServicesVoisinsAspects.AspectsNatalsActifs = [] {
        return DAT1::AspectsNatalsActifs(false, CommandePrecedente, AS::EstCommandeListe(CommandeCourante),
                                         OptInt[218]);
    };
    JourJulienSlot[1] = debut;
    CodeDemarrage = arguments.codeDemarrage;
    if (arguments.affichage >= 0) SortieRecherche = arguments.affichage;
    // The duration slot of the command holds whole months: the end is set through it, then kept.
    const double mois = (fin - debut) / 365.24219647 * 12;
    const int16_t moisEntiers = int16_t(std::ceil(mois - 1e-9));
    if (transits) {
        // The aspectarians keep theirs in one of two slots, the cycle of two planets in its own.
        OptInt2[58] = OptInt2[59] = moisEntiers;
        OptInt[86] = moisEntiers;
    } else {
        // Each technique reads its length from one of these (the directions and progressions
        // from 57, the transits to the natal chart from 55, the others from 54 or 52).
        for (const size_t duree : {52, 54, 55, 57}) OptInt2[duree] = moisEntiers;
    }
    // The moving points: "2" in the choice string of the command's technique.
    const int16_t c16 = int16_t(commande);
    QString& choixMobiles =
        OptStr[size_t(transits ? DX::SlotPointsTransits(c16) : DAT1::SlotPointsMobiles(c16))];
    while (choixMobiles.size() < 47) choixMobiles += u'0';
    if (aMobiles)
        for (int q = 0; q < 47; ++q) {
            const bool choisi = std::find(mobiles.begin(), mobiles.end(), int16_t(q)) != mobiles.end();
            if (choisi) choixMobiles[q] = u'2';
            else if (choixMobiles[q] == u'2') choixMobiles[q] = u'0';
        }
    if (lune) choixMobiles[1] = u'2';
    // The aspects: their codes in the aspect string of the technique, "NN " each.
    if (aAngles) {
        QString chaine;
        for (const double angle : angles) {
            const int16_t code = CodeAspectAngle(angle);
            if (code == 0) return Usage(QStringLiteral("no aspect has the angle %1").arg(angle));
            const QString c = QStringLiteral("%1 ").arg(code, 2, 10, QLatin1Char('0'));
            if (!chaine.contains(c)) chaine += c;
        }
        OptStr[size_t(transits ? DX::SlotAspectsTransits(c16) : DAT1::SlotAspectsRecherche(c16))] = chaine;
    }
    // The exact moments only: the orb option of the technique set to "exact aspects".
    if (exact) {
        int16_t indexCoefficient = 0;
        ASP::GetOptionOrbeTechnique(int16_t(commande), indexCoefficient);
        if (indexCoefficient != 71) OptInt2[size_t(indexCoefficient + 110)] = 1;
        const int16_t commandeCarte = CommandeCarte;
        CommandeCarte = int16_t(commande);
        const int16_t mode = DAT1::ModeCiblesCommande(int16_t(commande));
        CommandeCarte = commandeCarte;
        if (mode != 1)
            return Usage(QStringLiteral("command %1 cannot search exact moments only").arg(commande));
    }
    if (limite > 0) OptInt[107] = int16_t(std::min(limite, 32767));
    while (OptStr[30].size() < 42) OptStr[30] += u'0';
    // The stations and sign ingresses: of the transits to the natal chart in the chase, of the
    // command's panel in the transit engine.
    if (stations) OptStr[30][transits ? DX::PositionDrapeauTransits(c16, true) - 1 : 15] = u'1';
    if (signes) OptStr[30][transits ? DX::PositionDrapeauTransits(c16, false) - 1 : 10] = u'1';

    QTemporaryDir temp;
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    DX::ResultatRecherche r;
    QString arret;
    if (transits) {
        CommandePrecedente = CommandeCourante = c16;
        const DX::RechercheTransits t = DX::LancerRechercheTransits(c16);
        if (!t.lancee) boites.textes << t.message;
        r.lancee = t.lancee;
        r.interrompue = t.resultat.interrompue;
        r.chemin = temp.filePath(QStringLiteral("Dat11001 .Tmp"));
        if (t.lancee && !DAT1::EcrireFichierDates(r.chemin, t.resultat.enregistrements, r.erreur)) {
            std::fprintf(stderr, "RechercheDates: %s\n", qPrintable(r.erreur));
            return 1;
        }
        arret = QStringLiteral("the search stopped (stelliums alone asked and too few points to gather)");
    } else {
        // Run from its menu item, as in the program (the aspect finder orders the pairs by it).
        CommandePrecedente = CommandeCourante = c16;
        r = DX::RechercherDates(c16, temp.filePath(QStringLiteral("Dat11001 .Tmp")));
        arret = QStringLiteral("the search stopped at its record limit (%1 records)").arg(OptInt[107]);
    }
    for (const QString& t : boites.textes) std::fprintf(stderr, "RechercheDates: %s\n", qPrintable(t));
    if (!r.lancee) return 1;
    // The date of what holds when the period starts: the transit engine dates it at the first
    // day in the calendar, whichever way the sky of its technique runs.
    double debutPeriode = debut, finPeriode = fin;
    if (!transits) {
        DAT1::PeriodeRecherche(c16, CommandePrecedente, false, debutPeriode, finPeriode);
        debutPeriode = DAT1::DateDeTempsDirige(c16, debutPeriode);
    }
    const auto lus = DAT1::LireFichierDates(r.chemin);
    if (!lus.Reussie()) {
        std::fprintf(stderr, "RechercheDates: %s\n", qPrintable(lus.erreur));
        return 1;
    }
    if (arguments.liste >= 0) {
        // The table the program shows at the end of the search, written as the program writes it.
        SortieRecherche = arguments.liste;
        CommandeCourante = CommandePrecedente = CommandeCarte = int16_t(commande);
        // The names of the points and signs, and the captions of the columns, as at start-up.
        GestionOptions::InitialiserOptions();
        GestionOptions::InitNomsZodiaque();
        ASP::ServicesTableaux.EcrireLigneUser = &ProducteursTableaux::EcrireLigneUser;
        GenresTableaux::DefinirColonnesTableau(11);
        DAT1::OptionsListe o;
        o.mode = arguments.liste;
        o.modeCibles = DAT1::ModeCiblesCommande(int16_t(commande));
        o.calendrier = CalendrierSlot[2];
        o.coupee = r.interrompue;
        std::vector<EnregistrementDate> lignes;
        for (const EnregistrementDate& e : lus.enregistrements)
            if (e.date1 < fin) lignes.push_back(e);
        if (arguments.liste == 4) {
            // The table of months: the events paired into periods over the period searched.
            DAT1::ContexteAppariement c;
            c.debutPeriode = debutPeriode;
            c.finPeriode = c.momentSlot2 = finPeriode;
            DAT1::TableauMois(DAT1::ApparierDates(lignes, c, true), debutPeriode, finPeriode, CalendrierSlot[2], {},
                              r.interrompue);
        } else {
            DAT1::ListerResultats(lignes, o);
        }
        const TableauMemoire& m = GestionGrille::Memoire();
        for (size_t l = 0; l < m.lignes.size(); ++l) {
            QStringList cellules;
            for (size_t c = 0; c < m.colonnes.size(); ++c) {
                if (m.colonnes[c] == -1) continue;
                const QString t = m.Texte(l, c).trimmed();
                cellules << (t == QLatin1String(".") ? QString() : t);
            }
            std::printf("%s\n", qPrintable(cellules.join(u'\t')));
        }
        return r.interrompue ? 3 : 0;
    }
    for (const EnregistrementDate& e : lus.enregistrements) {
        if (e.date1 >= fin) continue;
        const QString nature = NatureEvenement(e, debutPeriode);
        if (exact && nature != QLatin1String("exact") && !nature.startsWith(QLatin1String("station")) &&
            nature != QLatin1String("sign") && nature != QLatin1String("house") && nature != QLatin1String("term"))
            continue;
        std::printf("%.6f\t%d\t%d\t%s\t%s\n", e.date1 + 2451545.0, e.Mobile(), e.Cible(), qPrintable(Genre(e)),
                    qPrintable(nature));
    }
    if (r.interrompue) {
        std::fprintf(stderr, "RechercheDates: %s; the events found before it are printed\n", qPrintable(arret));
        return 3;
    }
    return 0;
}
