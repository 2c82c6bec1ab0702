// Developer's tool: runs a date search of the program from the command line and prints its events
// as tab-separated lines, for tests and for people checking the program.
//
//   RechercheDates --chart "<chart line of a .gam file>" --command 106 --from 2024-01-01
//                  --to 2025-01-01 [--moon] [--stations] [--signs]
//
// One line an event, in date order: the Julian day (UT), the moving point's code, the target's
// code (a natal point, or the event's own code), and the aspect in degrees, or for other events
// their kind ("station-R", "station-D", "sign", "house"). The factory settings of the command are
// used otherwise; --moon adds the Moon to the moving points, --stations and --signs the stations
// and sign ingresses. Exit status 2 and a message on bad arguments, 1 when the search cannot run.
#include "EnvironnementRecherche.h"
#include "predictive/Recherche.h"
#include "shell/InstallationCommandes.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>

namespace {

int Usage(const QString& message)
{
    std::fprintf(stderr, "RechercheDates: %s\n", qPrintable(message));
    std::fprintf(stderr, "usage: RechercheDates --chart \"<chart line>\" --command 106 --from YYYY-MM-DD "
                         "--to YYYY-MM-DD [--moon] [--stations] [--signs]\n");
    return 2;
}

// Day number (days from J2000.0, UT) of 0h of a Gregorian date.
bool LireDate(const QString& texte, double& jour)
{
    const QDate d = QDate::fromString(texte, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) return false;
    jour = double(d.toJulianDay()) - 0.5 - 2451545.0;
    return true;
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList a = application.arguments();
    QString ligne;
    int commande = 0;
    double debut = 0, fin = 0;
    bool aDebut = false, aFin = false, lune = false, stations = false, signes = false;
    for (qsizetype k = 1; k < a.size(); ++k) {
        const QString& o = a[k];
        const bool valeur = k + 1 < a.size();
        if (o == QStringLiteral("--chart") && valeur) ligne = a[++k];
        else if (o == QStringLiteral("--command") && valeur) {
            bool ok = false;
            commande = a[++k].toInt(&ok);
            if (!ok) return Usage(QStringLiteral("the command is not a number: ") + a[k]);
        } else if (o == QStringLiteral("--from") && valeur) {
            if (!LireDate(a[++k], debut)) return Usage(QStringLiteral("not a date: ") + a[k]);
            aDebut = true;
        } else if (o == QStringLiteral("--to") && valeur) {
            if (!LireDate(a[++k], fin)) return Usage(QStringLiteral("not a date: ") + a[k]);
            aFin = true;
        } else if (o == QStringLiteral("--moon")) lune = true;
        else if (o == QStringLiteral("--stations")) stations = true;
        else if (o == QStringLiteral("--signs")) signes = true;
        else return Usage(QStringLiteral("unknown or incomplete argument: ") + o);
    }
    if (ligne.isEmpty() || !aDebut || !aFin || commande == 0) return Usage(QStringLiteral("missing argument"));
    if (!(fin > debut)) return Usage(QStringLiteral("the end date must follow the start date"));
    // The command classes say which commands run a search here, as in the program.
    InstallationCommandes::InstallerServicesClasses();
    if (!DX::EstRechercheConstruite(int16_t(commande)))
        return Usage(QStringLiteral("command %1 is not a date search this tool runs").arg(commande));

    const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const QString donnees = QDir(QString::fromStdString(exe.string())).filePath(QStringLiteral("../share/velmor11/"));
    QString erreur;
    if (!env_recherche::Preparer(QDir::cleanPath(donnees) + u'/', 2, QStringLiteral("US"), erreur)) {
        std::fprintf(stderr, "RechercheDates: %s\n", qPrintable(erreur));
        return 1;
    }
    if (!env_recherche::ChargerNatal(ligne, erreur)) return Usage(erreur);
    JourJulienSlot[1] = debut;
    // The duration slot of the command holds whole months: the end is set through it, then kept.
    const int16_t slotDuree = (commande == 106 || commande == 405 || commande == 529) ? 55 : 54;
    const double mois = (fin - debut) / 365.24219647 * 12;
    OptInt2[size_t(slotDuree)] = int16_t(std::ceil(mois - 1e-9));
    if (lune && OptStr[12].size() > 1) OptStr[12][1] = u'2';
    while (OptStr[30].size() < 42) OptStr[30] += u'0';
    if (stations) OptStr[30][15] = u'1';
    if (signes) OptStr[30][10] = u'1';

    QTemporaryDir temp;
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    const auto r = DX::RechercherDates(int16_t(commande), temp.filePath(QStringLiteral("Dat11001 .Tmp")));
    for (const QString& t : boites.textes) std::fprintf(stderr, "RechercheDates: %s\n", qPrintable(t));
    if (!r.lancee) return 1;
    const auto lus = DAT1::LireFichierDates(r.chemin);
    if (!lus.Reussie()) {
        std::fprintf(stderr, "RechercheDates: %s\n", qPrintable(lus.erreur));
        return 1;
    }
    for (const EnregistrementDate& e : lus.enregistrements) {
        if (e.date1 >= fin) continue;
        std::printf("%.6f\t%d\t%d\t%s\n", e.date1 + 2451545.0, e.Mobile(), e.Cible(), qPrintable(Genre(e)));
    }
    return 0;
}
