// Developer's tool: computes the chart of a chart line (and a second chart where the command
// compares two) in a user tree of its own, starts the program offscreen as main() does, and runs
// one table-producing command through the table output's tab-separated destination with the
// factory options. The captions and rows go to the standard output.
//
//   TableauCommande --chart "<chart line as in a .gam file>" [--chart2 "<line>"] --command N
//                   [--from YYYY-MM-DD --to YYYY-MM-DD] [--file charts.gam] [--lang FR|US|IT|SP]
//                   [--strengths-method N] [--option N=V ...] [--date YYYY-MM-DD[THH:MM]]
//                   [--helio-map 0|1|2] [--control control.gam]
//
// --option sets an option of the options store for the run (integer option N, or OptInt2(N),
// OptStr(N), OptReel(N), OptSimple(N)) before the chart is computed: --option 6=4 computes in the
// Lahiri zodiac. --date sets the moment (UT) of the transit charts that the commands taking a
// moment read.
//
// The distribution statistics (command 36) count the charts of --file by the distribution kind
// of the factory options (planets in signs) and write the table of the counts.
//
// Command 299 writes the lines of the astro-geographic map's points (point code, line kind MC, IC,
// ASC or DSC, latitude and longitude in degrees) every 5 degrees of latitude, an empty line, then
// the paran table of command 546; with the eclipse layer (--option 114=1), an empty line and the
// points of the central line of the central solar eclipse within two days of the chart (time UT,
// longitude east and latitude in degrees, total or annular).
//
// Command 549 writes the day positions of the user ephemeris for the days from --from to the day
// before --to (date, sidereal time at 0h, the seventeen longitudes, the declinations of the Sun to
// Pluto), whatever the chart.
//
// Command 550 writes the table of houses of the latitude of the chart's place for the year of --date
// (of the chart without it) in the charts' house system (--option 1=N) and polar MC (--option
// 189=1): for each MC degree, the sidereal time in hours, cusps 1 to 12 and the Ascendant in
// degrees, and 1 where the MC is below the horizon.
//
// The techniques whose windows draw their values get a table written by this tool: the local
// space chart and the azimuth map (465, 55: azimuth and altitude of each point), the angelic
// periods (305, for the moment of --date), the biorhythms (554, one row a day from --from to the
// day before --to), and the charts their windows only draw (the heliocentric chart, the
// profections...) the points of each level as the wheel places them, with the lords of their
// nakshatra and sub-division. The texts of the natal chart (421, the portrait, the studies), the
// dated texts of the transits (their period from --from to --to in whole months, or from --date
// for the duration of the factory settings) and the texts of two charts (the second from --chart2) are made as the text
// window makes them and written as plain UTF-8 in the language of --lang. The usage lists what the tool runs and what
// it cannot.
//
// The comparison of an observed and a control chart file (307, --file and --control) distributes
// each file as command 36 does, saves both result files and compares them; the concordances (454)
// read --file; the heliocentric chart with --helio-map writes the bodies of its distance map; an
// OptPointsDef option defines a configurable point (a hypothetical body...) and shows it. The
// solar return texts take the year of --date, the couple study its partner from --chart2.
//
// Exit status 0 with the table written, 1 when the command wrote no table or the chart could not
// be computed, 2 on bad arguments or a command the tool cannot run (with a message on the standard
// error), 4 when the command still waits after 4 minutes for what the tool cannot give.
#include "app/InstallationProgramme.h"
#include "astrogeo/CarteDistances.h"
#include "astrogeo/CarteMonde.h"
#include "astrogeo/EspaceLocal.h"
#include "astro/CalculTheme.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/GestionDate.h"
#include "ephemeris/ReglagesEphemerides.h"
#include "ephemeris/TableMaisons.h"
#include "ephemeris/TableauPositions.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "core/CatalogueCommandes.h"
#include "shell/Dispatch.h"
#include "statistics/ComparaisonStatistiques.h"
#include "statistics/Concordances.h"
#include "core/FichierUtilisateur.h"
#include "statistics/ExecutionStatistiques.h"
#include "charts/DialoguesFichiers.h"
#include "drawing/PointsSupplementaires.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"
#include "shell/ClassesCommandes.h"
#include "shell/TableCommandes.h"
#include "shell/EtatDispatch.h"
#include "shell/GestionLangue.h"
#include "shell/PostMenu.h"
#include "texts/RecherchesModules.h"
#include "texts/forms/FrmShowTextes.h"
#include "speciaux/Anges.h"
#include "speciaux/Calculatrice.h"
#include "speciaux/Biorythmes.h"
#include "tables/ArgumentsTableauCommande.h"
#include "techniques/Indien.h"
#include "tables/DestinationsTexte.h"
#include "tables/ProducteursTableaux.h"
#include "windows/FrmPelwick.h"
#include "predictive/forms/FrmRectif.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include "predictive/forms/FrmOpt5.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

int Erreur(const QString& message, int code)
{
    std::fprintf(stderr, "TableauCommande: %s\n", qPrintable(message));
    return code;
}

void Dispatcher(int16_t commande)
{
    CommandeCourante = commande;
    GroupeMenu = 0;
    QString libelle;
    AS::DispatcherCommande(libelle);
    QApplication::processEvents();
}

// A UT day number as "YYYY-MM-DD HH:MM".
QString TexteMoment(double jour)
{
    const double minutes = std::round((jour + 2451545.0 + 0.5) * 1440.0);
    const qint64 j = qint64(std::floor(minutes / 1440.0));
    const int m = int(minutes - double(j) * 1440.0);
    return QDate::fromJulianDay(j).toString(Qt::ISODate) + QStringLiteral(" %1:%2")
                                                               .arg(m / 60, 2, 10, QLatin1Char('0'))
                                                               .arg(m % 60, 2, 10, QLatin1Char('0'));
}

// The values of the local space chart (465) and of the azimuth map (55): each shown point of the
// natal chart with its azimuth from the north through the east and its altitude (degrees), as the
// chart places it.
int EcrireHorizon(QTextStream& sortie)
{
    sortie << "point\tname\tazimuth\taltitude\n";
    int n = 0;
    for (const AZI::PointEspaceLocal& p : AZI::PointsEspaceLocal()) {
        const double azimut = std::fmod(p.azimut / FC::Degre + 180.0 + 720.0, 360.0);
        sortie << p.point << '\t' << GestionOptions::NomPointCouleur(0, p.point, 0).Texte << '\t'
               << QString::number(azimut, 'f', 3) << '\t' << QString::number(p.hauteur / FC::Degre, 'f', 3) << '\n';
        ++n;
    }
    return n;
}

// The angels and rulers (305) of the natal chart and of the moment of --date: the natal, serving and
// daily angels, the rulers of the day and of the hour (chart points), and the five periods of the
// angel of the day (UT).
int EcrireAnges(QTextStream& sortie)
{
    const MA::Anges a = MA::CalculerAnges();
    sortie << "item\tnumber\tname\tstart (UT)\tend (UT)\n";
    const auto ange = [&](const char* nom, int16_t n) {
        sortie << nom << '\t' << n << '\t' << MA::LireAnge(n).mid(3) << "\t\t\n";
    };
    ange("natal angel", a.angeNatal);
    ange("serving angel", a.angeServant);
    ange("angel of the day", a.angeDuJour);
    const auto maitre = [&](const char* nom, int16_t index) {
        const int16_t p = MA::PointDuJour(index);
        sortie << nom << '\t' << p << '\t' << GestionOptions::NomPointCouleur(0, p, 0).Texte << "\t\t\n";
    };
    maitre("ruler of the day", a.maitreJour);
    maitre("ruler of the hour", a.maitreHeure);
    const auto periodes = MA::PeriodesAnge(a);
    for (size_t k = 0; k < periodes.size(); ++k)
        sortie << "period\t" << k + 1 << "\t\t" << TexteMoment(periodes[k][0]) << '\t' << TexteMoment(periodes[k][1])
               << '\n';
    return 10;
}

// The biorhythms (554) of the natal chart's birth day, one row a day of the period: the days lived,
// then each cycle's place in its period and its phase sign (+, * critical, -) from the curve file.
int EcrireBiorythmes(QTextStream& sortie, const QDate& de, const QDate& a, QString& erreur)
{
    QFile f(Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Datacoub.dat")));
    if (!f.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("the biorhythm curve file Datacoub.dat is missing");
        return 0;
    }
    const std::optional<Biorythmes::Courbe> courbe = Biorythmes::LireCourbe(f.readAll(), erreur);
    if (!courbe) return 0;
    // The birth day in the chart's local time, as the biorhythm window takes it.
    const double local = JourJulienSlot[0] + DecalageUTSlot[0] / 24.0;
    const double naissance = std::floor(local + 0.5) - 0.5;
    sortie << "date\tdays\tphysical\tphysical phase\temotional\temotional phase\tintellectual\tintellectual phase\n";
    int n = 0;
    for (QDate d = de; d < a; d = d.addDays(1)) {
        const double jour = double(d.toJulianDay()) - 0.5 - 2451545.0;
        sortie << d.toString(Qt::ISODate) << '\t' << qint64(std::floor(jour - naissance + 0.5));
        for (int c = 0; c < 3; ++c) {
            const int16_t position = Biorythmes::Position(c, naissance, jour);
            sortie << '\t' << position << '\t'
                   << (position > 0 ? QString(Biorythmes::Signe(courbe->codes[size_t(c)][size_t(position)]))
                                    : QString());
        }
        sortie << '\n';
        ++n;
    }
    return n;
}

// The points of each level of the chart window (its chart command, the entry slot), as the wheel
// places them: the shown points with their longitude and latitude (degrees) in the level's zodiac,
// and the lords of their nakshatra and sub-division (the sub-lords).
int EcrirePointsNiveaux(QTextStream& sortie)
{
    int n = 0;
    for (size_t niveau = 0; niveau < 4; ++niveau) {
        if (CommandesNiveaux[niveau] == kNiveauVide) continue;
        const int16_t slot = SaisiesNiveaux[niveau];
        if (slot < 0 || slot >= kNombreSlots) continue;
        for (int16_t p = 0; p <= 46; ++p) {
            if (!FC::PointSelectionne(false, slot, p, 1)) continue;
            const double l = LongitudePoint[size_t(slot)][size_t(p)], b = LatitudePoint[size_t(slot)][size_t(p)];
            if (!std::isfinite(l) || l == kSansValeur || std::fabs(l) > 100) continue;
            if (n == 0) sortie << "level\tchart\tpoint\tname\tlongitude\tlatitude\tlord\tsub-lord\n";
            sortie << niveau << '\t' << CommandesNiveaux[niveau] << '\t' << p << '\t'
                   << GestionOptions::NomPointCouleur(0, p, 0).Texte << '\t'
                   << QString::number(std::fmod(l / FC::Degre + 720.0, 360.0), 'f', 4) << '\t'
                   << (std::isfinite(b) && std::fabs(b) < 10 ? QString::number(b / FC::Degre, 'f', 4) : QString());
            // The lords of its nakshatra and of the ninth of it where it falls, as its pop-up names them.
            const HI::MaitreSousMaitre m = HI::MaitresNakshatra(std::fmod(l / FC::Degre + 720.0, 360.0));
            sortie << '\t' << GestionOptions::NomPointCouleur(2, m.maitre, 0).Texte << '\t'
                   << GestionOptions::NomPointCouleur(2, m.sousMaitre, 0).Texte << '\n';
            ++n;
        }
    }
    sortie.flush();
    return n;
}

// The heliocentric chart drawn as a map of the solar system (107 with its "map in distance" box
// ticked, on scale 0 logarithmic, 1 the Sun to Mars, 2 Jupiter to Pluto): each body the map shows,
// its heliocentric longitude, its distance from the Sun as the legend writes it (AU) and its
// radius on the map.
int EcrireCarteDistances(QTextStream& sortie, int16_t echelle)
{
    const int16_t slot = SlotCourant;
    SlotCourant = 0;
    std::vector<AZI::LigneLegende> legende = AZI::LegendeDistances(echelle);
    std::reverse(legende.begin(), legende.end());
    sortie << "point\tname\tlongitude\tdistance (AU)\tradius\n";
    for (const AZI::LigneLegende& l : legende)
        sortie << l.point << '\t' << GestionOptions::NomPointCouleur(0, l.point, 0).Texte << '\t'
               << QString::number(std::fmod(LongitudeTropicalePoint[0][size_t(l.point)] / FC::Degre + 720.0, 360.0),
                                  'f', 4)
               << '\t' << l.distance << '\t' << QString::number(AZI::CalculerRayonDistance(l.point, echelle), 'f', 2)
               << '\n';
    SlotCourant = slot;
    return int(legende.size());
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    ArgumentsTableauCommande a;
    const QString erreur = LireArgumentsTableauCommande(arguments, a);
    if (!erreur.isEmpty()) {
        std::fprintf(stderr, "TableauCommande: %s\n%s", qPrintable(erreur), qPrintable(UsageTableauCommande()));
        return 2;
    }
    // Only the aspectarians read a period; no table of this tool's commands reads a chart file yet:
    // say so rather than ignore them.
    const bool aspectarien = a.commande == 113 || a.commande == 186 || a.commande == 400 || a.commande == 401;
    // The day positions of the user ephemeris (549) are written for the days of the period.
    const bool ephemerides = a.commande == 549 || a.commande == 554;
    if (ephemerides && !a.de.isValid())
        return Erreur(QStringLiteral("command %1 needs a period (--from, --to)").arg(a.commande), 2);
    // The dated texts of the transits read a period too; the command classes say which they are
    // once the program has started.
    const bool periodeAVerifier = a.de.isValid() && !aspectarien && !ephemerides;
    const bool statistique = a.commande == 36 || a.commande == 454 || a.commande == 307;
    if (!a.fichierTemoin.isEmpty() && a.commande != 307)
        return Erreur(QStringLiteral("--control goes with the comparison of an observed and a control file (307)"), 2);
    if (a.commande == 307 && (a.fichier.isEmpty() || a.fichierTemoin.isEmpty()))
        return Erreur(
            QStringLiteral("command 307 needs the observed chart file (--file) and the control one (--control)"), 2);
    if (!a.fichier.isEmpty() && !statistique)
        return Erreur(QStringLiteral("command %1 reads no chart file (--file)").arg(a.commande), 2);
    if (!a.evenements.empty() && a.commande != 535)
        return Erreur(QStringLiteral("--events goes with the rectification (command 535)"), 2);
    if (a.commande == 535 && a.evenements.empty())
        return Erreur(QStringLiteral("command 535 needs the event dates (--events)"), 2);
    if (!a.valeurs.isEmpty() && a.commande != 268)
        return Erreur(QStringLiteral("--values goes with the calculator (command 268)"), 2);
    // The calculator (268): each number typed on its keys, then each of its four conversions, as
    // its display shows the result. No chart is needed for it.
    if (a.commande == 268) {
        if (a.valeurs.isEmpty())
            return Erreur(QStringLiteral("command 268 needs the numbers to convert (--values)"), 2);
        QTextStream sortie(stdout);
        sortie << "value\thours to degrees\tdegrees to hours\tpacked to decimal\tdecimal to packed\n";
        for (const QString& v : std::as_const(a.valeurs)) {
            sortie << v;
            for (int16_t conversion = 0; conversion < 4; ++conversion) {
                Calculatrice::Modele calculatrice;
                for (const QChar c : v) {
                    if (c == u'.') calculatrice.Virgule();
                    else calculatrice.Chiffre(int16_t(c.digitValue()));
                }
                calculatrice.Convertir(conversion);
                sortie << '\t' << calculatrice.Affichage();
            }
            sortie << '\n';
        }
        sortie.flush();
        return 0;
    }
    if (a.echelleHelio >= 0 && a.commande != 107)
        return Erreur(QStringLiteral("--helio-map goes with the heliocentric chart (command 107)"), 2);
    if (statistique && a.fichier.isEmpty())
        return Erreur(QStringLiteral("command %1 needs a chart file (--file)").arg(a.commande), 2);

    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir racine;
    if (!racine.isValid()) return Erreur(QStringLiteral("no temporary folder"), 1);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, racine.path() + QStringLiteral("/config"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QCoreApplication::setOrganizationName(QStringLiteral("VELMOR"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmor11-TableauCommande"));
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    const QStringList langues{QStringLiteral("XX"), QStringLiteral("FR"), QStringLiteral("US"), QStringLiteral("IT"),
                              QStringLiteral("SP")};
    LangueCourante = static_cast<int16_t>(langues.indexOf(a.langue));
    CodeLangueTexte = a.langue;
    // The labels end with the language's colon, as the program's start-up sets it.
    GestionLangue::AppliquerSeparateurDeuxPoints();
    if (!Ressources::ChargerLangue(true))
        return Erreur(QStringLiteral("the language library %1 is missing").arg(a.langue), 1);
    if (!SA::LigneCarteComplete(a.carte))
        return Erreur(Ressources::Texte(8391) + u'\n' + a.carte, 2);
    const QString temp = racine.path() + QStringLiteral("/tmp/Velmor11");
    QDir().mkpath(temp);
    AS1632::InitDossiers(racine.path() + QStringLiteral("/Documents"), racine.path() + QStringLiteral("/data"),
                         racine.path() + QStringLiteral("/local/Velmor11"), temp);
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    A2::LireEcrireFichiers(false);
    Fichiers[43] = QStringLiteral("accueil");
    A2::LireEcrireFichiers(true);
    {
        QFile f(DossierAppData + QStringLiteral("Temp.Do0"));
        if (!f.open(QIODevice::WriteOnly)) return Erreur(QStringLiteral("cannot write the current-charts file"), 1);
        f.write(a.carte.toLocal8Bit() + "@@\r\n@@\r\n@@\r\n@@\r\n");
    }

    // Messages go to the standard error; dialogs are accepted as they stand.
    Messages::Enregistreur messages;
    Programme::InstallerServicesFenetres();
    FrmPelwick principale;
    FenetreDemarrage services = principale.ServicesDemarrage();
    if (!Demarrage::Demarrer(services)) return Erreur(QStringLiteral("the program did not start"), 1);
    // An options dialog writes no table, and the loop of the options dialogs ends on their own OK
    // or Cancel, which this tool's accepting of dialogs does not press: it would open them for ever.
    if (AS::DansClasseCommande("dialogue-options", a.commande))
        return Erreur(QStringLiteral("command %1 opens a page of the options and writes no table: this tool serves "
                                     "no dialog").arg(a.commande), 2);
    const bool texteDate = AS::DansClasseCommande("texte-dates-transits", a.commande);
    if (periodeAVerifier && !texteDate)
        return Erreur(QStringLiteral("command %1 takes no period (--from, --to)").arg(a.commande), 2);
    QTimer repondeur;
    QObject::connect(&repondeur, &QTimer::timeout, [evenements = a.evenements] {
        // The rectification's dialog is filled as the user fills it: the planet (integer option
        // 248, the point + 1, the first planet otherwise), the aspects it ticks (the conjunction when
        // none), the event dates in the date order of the day.month.year boxes; then OK.
        if (auto* f = qobject_cast<FrmRectif*>(QApplication::activeModalWidget()); f && f->isVisible()) {
            if (f->property("rempli").toBool()) {
                f->CmdOP[1]->click();   // refused: the tool does not hold
                return;
            }
            f->setProperty("rempli", true);
            QRadioButton* planete = f->ChxPla.empty() ? nullptr : f->ChxPla.front();
            for (size_t r = 0; r < f->ChxPla.size() && r < f->modele.planetes.size(); ++r)
                if (OptInt[248] > 0 && f->modele.planetes[r].point == OptInt[248] - 1) planete = f->ChxPla[r];
            if (planete) planete->click();
            if (std::none_of(f->ChkAsp.begin(), f->ChkAsp.end(), [](QCheckBox* c) { return c->isChecked(); }) &&
                !f->ChkAsp.empty())
                f->ChkAsp.front()->click();
            for (size_t k = 0; k < f->TxtDat.size(); ++k)
                f->TxtDat[k]->setText(k < evenements.size() ? evenements[k].toString(QStringLiteral("d.M.yyyy"))
                                                            : QString());
            f->CmdOP[0]->click();
            return;
        }
        // The date searches' settings dialog ends the options loop by its own OK, as the user presses it.
        if (auto* o = qobject_cast<frmOpt5*>(QApplication::activeModalWidget()); o && o->isVisible()) {
            o->CmdOP[0]->click();
            return;
        }
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible()) d->accept();
    });
    repondeur.start(20);
    // A command that waits for what this tool cannot give (a file, a click) does not hold it.
    QTimer::singleShot(240000, [commande = a.commande] {
        std::fprintf(stderr, "TableauCommande: command %d was still running after 4 minutes: it waits for something "
                             "this tool does not give\n", int(commande));
        std::fflush(stdout);
        std::_Exit(4);
    });
    // The texts of the run are in the language of --lang, as if the user had chosen it in the text
    // window's language frame; --option 180=N still chooses another.
    OptInt[180] = LangueCourante;
    // The options of the run, over the factory ones, before any chart is computed.
    for (const OptionOutil& o : a.options) {
        const size_t i = size_t(o.index);
        if (o.tableau == QLatin1String("OptInt")) OptInt[i] = int16_t(o.valeur.trimmed().toInt());
        else if (o.tableau == QLatin1String("OptInt2")) OptInt2[i] = int16_t(o.valeur.trimmed().toInt());
        else if (o.tableau == QLatin1String("OptStr")) OptStr[i] = o.valeur;
        else if (o.tableau == QLatin1String("OptReel")) OptReel[i] = o.valeur.trimmed().toDouble();
        else if (o.tableau == QLatin1String("OptSimple")) OptSimple[i] = o.valeur.trimmed().toFloat();
        else if (o.tableau == QLatin1String("OptPointsDef")) {
            // A configurable point's line (a hypothetical body, a midpoint, an asteroid...), read as
            // the points page reads it: it must name the point it defines.
            if (GestionListeCarte::IndexDePoint(o.valeur.section(u',', 1, 1).trimmed()) != o.index)
                return Erreur(QStringLiteral("--option OptPointsDef(%1) needs a point line for point %1, not \"%2\"")
                                  .arg(o.index).arg(o.valeur), 2);
            GestionListeCarte::TraiterLignePoint(o.valeur, true);
            // The point is shown in the natal chart's choice of points (an OptStr(10) given later
            // still decides).
            QString& choix = OptStr[10];
            if (choix.size() <= o.index) choix = choix.leftJustified(o.index + 1, u'0');
            if (choix[o.index] == u'0') choix[o.index] = u'1';
        }
    }
    Dispatcher(78); // the natal chart of the chart line
    if (CommandeFenetre != 78) return Erreur(QStringLiteral("the chart of the chart line could not be computed"), 1);
    if (!a.carte2.isEmpty()) {
        bool faux = false;
        SA::ChargerLigneCarte(true, 2, a.carte2, faux);
        if (faux) return Erreur(QStringLiteral("the second chart line cannot be read"), 2);
        GardeSlotCourant garde(2);
        ASTHEME::CalculerTheme(JourJulienSlot[2], 0);
    }
    for (const QString& m : messages.textes) std::fprintf(stderr, "message: %s\n", qPrintable(m));

    if (a.commande == 554) {
        QTextStream sortie(stdout);
        QString probleme;
        const int n = EcrireBiorythmes(sortie, a.de, a.a, probleme);
        sortie.flush();
        return n > 0 ? 0 : Erreur(probleme.isEmpty() ? QStringLiteral("command 554 wrote no day") : probleme, 1);
    }
    if (ephemerides) {
        QTextStream sortie(stdout);
        DestinationTsv tsv(sortie);
        GestionGrille::InstallerDestination(&tsv);
        EpGenEphUser::EcrireTableauPositions(a.de, a.a);
        GestionGrille::InstallerDestination(nullptr);
        sortie.flush();
        return tsv.lignesEcrites() > 1 ? 0 : Erreur(QStringLiteral("command 549 wrote no day"), 1);
    }
    // The table of houses (550) at the latitude of the chart's place, for the year of --date or of
    // the chart, in the charts' house system (integer option 1) with their polar MC (option 189).
    if (a.commande == 550) {
        const int16_t systeme = OptInt[1];
        if (std::find(EpGenTable::kSystemesTable.begin(), EpGenTable::kSystemesTable.end(), systeme) ==
            EpGenTable::kSystemesTable.end())
            return Erreur(QStringLiteral("the tables of houses have no house system %1 (--option 1=N)").arg(systeme),
                          2);
        GestionDate::GetDat0(0, -1, JourJulienSlot[0]);
        const int annee = a.moment.isValid() ? a.moment.date().year() : static_cast<int>(AnneeDat);
        EpGenTable::Table table;
        EpGenTable::PreparerTable(QStringLiteral("0"), systeme, annee, table);
        const QString refus =
            ReglagesEph::MessageLatitude(LatitudeLieuSlot[0], LatitudeMaxTable, TexteLatitudeMaxTable);
        if (!refus.isEmpty()) return Erreur(refus, 1);
        table.latitude = LatitudeLieuSlot[0];
        table.polaire = OptInt[189] == 1;
        QTextStream sortie(stdout);
        DestinationTsv tsv(sortie);
        GestionGrille::InstallerDestination(&tsv);
        EpGenTable::EcrireTableMaisons(table);
        GestionGrille::InstallerDestination(nullptr);
        sortie.flush();
        return 0;
    }
    // The astro-geographic map (299): the lines of its points every 5 degrees of latitude, then
    // its paran table (546).
    if (a.commande == 299) {
        QTextStream sortie(stdout);
        for (const QString& l : ASTROGEO::LignesPlanetesTsv(5)) sortie << l << '\n';
        sortie << '\n';
        DestinationTsv tsv(sortie);
        GestionGrille::InstallerDestination(&tsv);
        ModeAffichage = 1;
        CommandeCourante = CommandeCarte = 546;
        ProducteursTableaux::Produire(546);
        GestionGrille::InstallerDestination(nullptr);
        if (tsv.lignesEcrites() == 0) return Erreur(QStringLiteral("command 299 wrote no paran table"), 1);
        // With the eclipse layer (integer option 114), the points of the central line of the
        // central solar eclipse within two days of the chart, as the layer draws them.
        if (OptInt[114] == 1) {
            const std::vector<Eclipse::PointLigneEclipse> ligne = ASTROGEO::LigneEclipseTheme();
            if (ligne.empty())
                return Erreur(QStringLiteral("no central solar eclipse within two days of the chart for the eclipse "
                                             "layer"), 1);
            sortie << "\ntime (UT)\tlongitude\tlatitude\tkind\n";
            for (const Eclipse::PointLigneEclipse& p : ligne)
                sortie << TexteMoment(p.jour) << '\t' << QString::number(p.longitude, 'f', 3) << '\t'
                       << QString::number(p.latitude, 'f', 3) << '\t' << (p.code == 193 ? "annular" : "total")
                       << '\n';
        }
        sortie.flush();
        return 0;
    }
    // The distribution statistics over the chart file.
    if (statistique && AS::DansClasseCommande("statistiques-repartition", a.commande)) {
        QTextStream sortie(stdout);
        DestinationTsv tsv(sortie);
        GestionGrille::InstallerDestination(&tsv);
        CommandeCourante = a.commande;
        const int32_t n = GENSTT::RepartirFichiers({QFileInfo(a.fichier).absoluteFilePath()}, OptInt2[279]);
        GestionGrille::InstallerDestination(nullptr);
        sortie.flush();
        for (const QString& m : messages.textes) std::fprintf(stderr, "message: %s\n", qPrintable(m));
        return n > 0 && tsv.lignesEcrites() > 1 ? 0 : Erreur(QStringLiteral("no chart of the file was counted"), 1);
    }
    // The comparison of an observed and a control file (307): the distribution of each chart file
    // (the kind of the options, planets in signs by default) saved as its result file, as command 36
    // saves it; then both result files chosen in the comparison's dialogs, in that order.
    if (a.commande == 307) {
        QStringList resultats;
        for (const QString& f : {a.fichier, a.fichierTemoin}) {
            const QString chemin = QFileInfo(f).absoluteFilePath();
            if (!QFileInfo(chemin).isFile())
                return Erreur(QStringLiteral("the chart file %1 cannot be read").arg(chemin), 2);
            CommandeCourante = 36;
            if (GENSTT::RepartirFichiers({chemin}, OptInt2[279]) <= 0)
                return Erreur(QStringLiteral("no chart of %1 was counted").arg(chemin), 1);
            resultats << racine.path() + QStringLiteral("/") + QFileInfo(chemin).completeBaseName() +
                             (resultats.isEmpty() ? QStringLiteral("-observed.sta") : QStringLiteral("-control.sta"));
            if (!FichierUtilisateur::EcrireOuSignaler(resultats.back(), GENSTT::TexteTableauMemoire()))
                return Erreur(QStringLiteral("cannot write %1").arg(resultats.back()), 1);
        }
        AS::InstallerPresentateur([resultats](const AS::DemandeDialogue&) mutable {
            return resultats.isEmpty() ? QStringList{} : QStringList{resultats.takeFirst()};
        });
        QTextStream sortie(stdout);
        DestinationTsv tsv(sortie);
        GestionGrille::InstallerDestination(&tsv);
        CommandeCourante = CommandeCarte = a.commande;
        GENSTT::ComparerObserveTemoin();
        GestionGrille::InstallerDestination(nullptr);
        AS::InstallerPresentateur(nullptr);
        sortie.flush();
        for (const QString& m : messages.textes) std::fprintf(stderr, "message: %s\n", qPrintable(m));
        return tsv.lignesEcrites() > 1 ? 0 : Erreur(QStringLiteral("the two files could not be compared"), 1);
    }
    // The concordances of the charts of the file (454): the file chosen in the command's file
    // dialog, then each finding of the documents it writes, largest count first.
    if (a.commande == 454) {
        const QString chemin = QFileInfo(a.fichier).absoluteFilePath();
        if (!QFileInfo(chemin).isFile())
            return Erreur(QStringLiteral("the chart file %1 cannot be read").arg(chemin), 2);
        AS::InstallerPresentateur([chemin](const AS::DemandeDialogue&) { return QStringList{chemin}; });
        CommandeCourante = a.commande;
        const bool ecrit = GENSTT::CalculerConcordances();
        AS::InstallerPresentateur(nullptr);
        for (const QString& m : messages.textes) std::fprintf(stderr, "message: %s\n", qPrintable(m));
        const GENSTT::Concordances& c = GENSTT::DernieresConcordances();
        if (!ecrit || c.themes.empty()) return Erreur(QStringLiteral("no chart of the file was compared"), 1);
        QTextStream sortie(stdout);
        sortie << "kind\tpoint\tname\tvalue\tcount\ttotal\tcharts\n";
        static const char* const kGenres[] = {"", "sign", "house", "aspect"};
        for (const GENSTT::Similitude& s : c.Similitudes()) {
            if (!c.montres[size_t(s.point)] || s.genre < 1 || s.genre > 3) continue;
            sortie << kGenres[s.genre] << '\t' << s.point << '\t' << GestionOptions::NomPoint(s.point) << '\t'
                   << GENSTT::Concordances::TexteValeur(s) << '\t' << s.compte << '\t' << c.themes.size() << '\t'
                   << c.Noms(s).join(QStringLiteral(", ")) << '\n';
        }
        sortie.flush();
        return 0;
    }
    // The moment of the commands that take one: the transit charts (slots 1 and 2) at the natal
    // place, in universal time. The period of a dated text starts at --from (0h UT) and lasts the
    // whole months up to --to, as the text window's duration counts them.
    QDateTime moment = a.moment;
    if (texteDate && a.de.isValid()) {
        moment = QDateTime(a.de, QTime(0, 0), Qt::UTC);
        OptInt2[58] = int16_t(std::max<qint64>(1, (a.de.daysTo(a.a) * 12 + 182) / 365));
    }
    if (moment.isValid()) {
        const double jour = double(moment.date().toJulianDay()) - 0.5 - 2451545.0 +
                            moment.time().msecsSinceStartOfDay() / 86400000.0;
        for (const size_t slot : {size_t(1), size_t(2)}) {
            JourJulienSlot[slot] = jour;
            CalendrierSlot[slot] = 0;
            LongitudeLieuSlot[slot] = LongitudeLieuSlot[0];
            LatitudeLieuSlot[slot] = LatitudeLieuSlot[0];
        }
    }
    // The techniques whose window draws its values: the tool writes them itself.
    if (a.commande == 465 || a.commande == 55 || a.commande == 305) {
        QTextStream sortie(stdout);
        const int n = a.commande == 305 ? EcrireAnges(sortie) : EcrireHorizon(sortie);
        sortie.flush();
        return n > 0 ? 0 : Erreur(QStringLiteral("command %1 wrote no row").arg(a.commande), 1);
    }
    // The heliocentric distance map: the chart drawn as its window draws it, then its bodies.
    if (a.echelleHelio >= 0) {
        TableHelio = true;
        TypeTableHelio = a.echelleHelio;
        Dispatcher(107);
        QTextStream sortie(stdout);
        const int n = CommandeFenetre == 107 ? EcrireCarteDistances(sortie, a.echelleHelio) : 0;
        sortie.flush();
        return n > 0 ? 0 : Erreur(QStringLiteral("the heliocentric distance map shows no body"), 1);
    }
    // The strengths method of the tables that rank the planets (70).
    if (a.methodeForces >= 0) OptInt[38] = a.methodeForces;
    // What this tool cannot give: the statistics files that the comparisons choose in their
    // dialogs.
    if (AS::DansClasseCommande("statistique", a.commande))
        return Erreur(QStringLiteral("command %1 reads the statistics files chosen in its dialogs: this tool runs only "
                                     "the distribution statistics (36, with --file)").arg(a.commande), 2);
    // The texts: made as the text command of the menus makes them, into the text window; its text
    // goes to the standard output as plain UTF-8.
    if (AS::EstCommandeTexte(a.commande)) {
        // A text of a second chart, a return or a period asks for it in the entry window first (the
        // couple study, 466, asks the partner's chart).
        const int16_t typeTexte = GestionTextes::TypeTexteCommande(a.commande, 0, false);
        // The dated texts of the transits: the moment their period starts is the second chart's,
        // entered as the moment of --date at the natal place.
        if (typeTexte == 106) {
            if (!moment.isValid())
                return Erreur(QStringLiteral("command %1 needs the start of its period (--date, or --from and --to)")
                                  .arg(a.commande), 2);
            ServicesDispatch.SaisirDonnees = [](int16_t) {
                SaisiesNiveaux[1] = 1;
                return FinSaisie::ChartEntree;
            };
        } else if (typeTexte == 83) {
            // The texts of a solar return: the return of the year of --date, entered as the entry
            // window takes it (the moment in slot 1; the text window moves it to the birthday of
            // that year).
            if (!moment.isValid())
                return Erreur(QStringLiteral("command %1 needs a moment of the return's year (--date)").arg(a.commande),
                              2);
            ServicesDispatch.SaisirDonnees = [](int16_t) {
                SaisiesNiveaux[1] = 1;
                return FinSaisie::ChartEntree;
            };
        } else if (typeTexte == 85 || a.commande == 466) {
            // The texts of two charts and the couple study: the second chart entered is the line
            // of --chart2.
            if (a.carte2.isEmpty())
                return Erreur(QStringLiteral("command %1 needs the second chart (--chart2)").arg(a.commande), 2);
            ServicesDispatch.SaisirDonnees = [ligne = a.carte2](int16_t) {
                bool faux = false;
                SA::ChargerLigneCarte(true, 1, ligne, faux);
                SaisiesNiveaux[1] = 1;
                return faux ? FinSaisie::Annulee : FinSaisie::ChartEntree;
            };
        } else if (typeTexte != 78)
            return Erreur(QStringLiteral("command %1 asks for a chart of its own in the entry window, which this tool "
                                         "does not fill").arg(a.commande), 2);
        FichierSortie = DossierDocuments + QStringLiteral("Velmor_MyRTF/TexteCourant.rtf");
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_MyRTF"));
        ModeAffichage = 14;
        DestinationListing = 1;
        CommandeCourante = a.commande;
        CommandeSecondaire = 0;
        if (ServicesDispatch.AfficherTexte) ServicesDispatch.AfficherTexte(a.commande);
        QApplication::processEvents();
        const FrmShowTextes* fenetre = FrmShowTextes::Derniere();
        // The characters the window holds, its no-break spaces among them; its paragraph and line
        // breaks become line ends, and the pictures it shows (its markers made pictures) are no
        // text: they leave their paragraph empty.
        QString texte = fenetre && fenetre->TxtLib ? fenetre->TxtLib->document()->toRawText() : QString();
        texte.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
        texte.remove(QChar::ObjectReplacementCharacter);
        for (const QString& m : messages.textes) std::fprintf(stderr, "message: %s\n", qPrintable(m));
        if (texte.trimmed().isEmpty()) return Erreur(QStringLiteral("command %1 wrote no text").arg(a.commande), 1);
        std::fputs(texte.toUtf8().constData(), stdout);
        std::fputs("\n", stdout);
        return 0;
    }
    QTextStream sortie(stdout);
    DestinationTsv tsv(sortie);
    GestionGrille::InstallerDestination(&tsv);
    // A command of the table dispatcher that has no row in the command table (the program runs it
    // from another command's display, as the mandala runs its pictures table 626): its producer,
    // as the program calls it.
    const bool interne = !TableCommandes::LigneDe(a.commande);
    if (aspectarien) {
        // The aspectarians: the period from --from (0h UT) for the whole months up to --to, else
        // the options' year from the start of the current year; their producer runs directly,
        // as the results display of the date searches would.
        const QDate de = a.de.isValid() ? a.de : QDate(QDate::currentDate().year(), 1, 1);
        JourJulienSlot[1] = double(de.toJulianDay()) - 0.5 - 2451545.0;
        if (a.de.isValid()) OptInt2[58] = int16_t(std::max<qint64>(1, (de.daysTo(a.a) * 12 + 182) / 365));
        ProducteursTableaux::Produire(a.commande);
    } else if (interne) {
        CommandeCourante = a.commande;
        ProducteursTableaux::Produire(a.commande);
    } else {
        Dispatcher(a.commande);
    }
    GestionGrille::InstallerDestination(nullptr);
    sortie.flush();
    // A chart that its window draws without a table: the points of each level as the wheel places
    // them.
    if (tsv.lignesEcrites() == 0 && CommandeFenetre == a.commande && EcrirePointsNiveaux(sortie) > 0) return 0;
    if (tsv.lignesEcrites() == 0)
        return Erreur(QStringLiteral("command %1 wrote no table: its window draws what it computes, or it needs what "
                                     "this tool does not give (see the usage)").arg(a.commande), 1);
    return 0;
}
