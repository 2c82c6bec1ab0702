/*
 * Walks from one moment to another in hourly steps, counts the aspects of each step's chart and
 * turns the stretches that meet the conditions into lines of text. The loop itself knows nothing
 * of charts: it works through callbacks that count, format and ask for a stop, and
 * RechercherDatesAspects supplies these from the chart slots. Its counting callback reuses slot 0
 * for every step, so the bounds are copied before the loop and the starting moment is put back
 * after it.
 */
#include "techniques/RechercheAspects.h"

#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/FichierUtilisateur.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <cmath>

namespace AspFigure {

namespace {

constexpr double kHeure = 1.0 / 24;

QString Deux(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

std::vector<Condition> LireConditions(const QString& texte)
{
    std::vector<Condition> r;
    for (int16_t code : kOrdreAspects) {
        // mid counts from 0, so code 7 reads characters 14 and 15. A string that ends earlier
        // gives an empty field, which toInt refuses, and that kind takes no part.
        const QString champ = texte.mid(2 * code, 2).trimmed();
        bool ok = false;
        const int n = champ.toInt(&ok);
        if (ok && (n == -1 || n > 0)) r.push_back({code, n});
    }
    return r;
}

int Progression(double jour, double debut, double fin)
{
    // An empty or reversed span would divide by zero or give a negative share.
    if (!(fin > debut)) return 100;
    return int(std::nearbyint(100 * (jour - debut) / (fin - debut)));
}

QStringList Rechercher(const Recherche& r, const std::function<Comptes(double jour)>& compter,
                       const std::function<QString(double jour)>& texteMoment,
                       const std::function<QString(int16_t code)>& texteAspect,
                       const std::function<bool()>& interrompre)
{
    QStringList lignes;
    const QString tab = QStringLiteral("\t");
    bool ouverte = false, premier = true;
    double premiereHeure = 0, derniereHeure = 0;
    QString comptesOuverts;
    // Captures by reference and writes the state as it stands at the call, so it must run before
    // the start and the counts of the next period replace the old ones.
    const auto lignePeriode = [&] {
        return texteMoment(premiereHeure) + QStringLiteral("  ") + tab + texteMoment(derniereHeure) +
               QStringLiteral("  ") + tab + comptesOuverts;
    };
    // Steps counted from the start, so that a long search does not drift.
    for (long k = 0;; ++k) {
        const double jour = r.debut + double(k) * kHeure;
        // The margin, under a tenth of a millisecond, keeps the last step when rounding puts it
        // just past the end.
        if (jour > r.fin + 1e-9) break;
        if (interrompre && interrompre()) break;
        const Comptes c = compter(jour);
        // The heading waits for the first counted moment, so a search that ends before it starts,
        // or is stopped at once, yields only "Fin".
        if (premier) {
            premier = false;
            const QString tete = texteMoment(r.debut) + QStringLiteral("  ") + tab + texteMoment(r.fin);
            QString aspects = tete, valeurs = tete;
            for (const Condition& k2 : r.conditions) {
                aspects += u' ' + tab + texteAspect(k2.code);
                valeurs += u' ' + tab + QString::number(k2.n);
            }
            lignes << aspects << valeurs << QString();
        }
        bool tient = true;
        for (const Condition& k2 : r.conditions) {
            const int n = c[size_t(k2.code)];
            // A condition of -1 fails on a single aspect of the kind; the others fail below n.
            if (k2.n == -1 ? n != 0 : n < k2.n) {
                tient = false;
                break;
            }
        }
        if (!tient) {
            if (ouverte) lignes << lignePeriode();
            ouverte = false;
            continue;
        }
        QString comptes;
        for (const Condition& k2 : r.conditions) {
            const int n = c[size_t(k2.code)];
            comptes += u' ' + tab + (n > 0 ? Deux(n) : QStringLiteral("  "));
        }
        // A change in the counts also splits a period. With at least 1 wanted, going from 1 to 2
        // closes the "01" line and opens a "02" line at that hour.
        if (!ouverte || comptes != comptesOuverts) {
            if (ouverte) lignes << lignePeriode();
            ouverte = true;
            premiereHeure = jour;
            comptesOuverts = comptes;
        }
        derniereHeure = jour;
    }
    // A period still open at the end or at a stop is written here, up to the last hour that held.
    lignes << (ouverte ? lignePeriode() : QStringLiteral("Fin"));
    return lignes;
}

QString CheminResultat() { return DossierTemp + QStringLiteral("AspectsDates.txt"); }

bool RechercherDatesAspects()
{
    const Restaurer<int16_t> slot(SlotCourant);
    const double depart = JourJulienSlot[0];
    Recherche r;
    r.debut = JourJulienSlot[0];
    r.fin = JourJulienSlot[1];
    r.conditions = LireConditions(OptStr[40]);
    const int16_t calendrier = CalendrierSlot[0];
    const auto texteMoment = [calendrier](double jour) {
        // The moment to the minute, so that an hour reached by adding steps is that hour.
        const double minutes = std::round((jour + 0.5) * 1440);
        // Day numbers change at noon, so half a day is added to split at midnight: 2451545.25
        // becomes 2451545.75, which gives 18 hours after 2451544.5.
        const double debutJour = std::floor(minutes / 1440);
        const double heures = (minutes - debutJour * 1440) / 60;
        return MiseEnForme::FormatDate(3, 2, calendrier, debutJour - 0.5 + heures / 24 + 1e-7) + u' ' +
               MiseEnForme::FormatHeure(false, 3, heures);
    };
    const int16_t commande = CommandeCourante;
    const auto compter = [commande, &r, &texteMoment](double jour) {
        // The busy window follows the search: the moment as its caption, the share done as its label.
        if (ServicesDialogues.MettreAJourAttente)
            ServicesDialogues.MettreAJourAttente(texteMoment(jour),
                                                 QString::number(Progression(jour, r.debut, r.fin)) + u'%', -1.0);
        JourJulienSlot[2] = jour;
        SlotCourant = 0;
        JourJulienSlot[0] = jour;
        ASTHEME::CalculerThemeCommande(commande, 0);
        Comptes c{};
        for (int16_t i = 0; i < NbAspects && i < kMaxAspects; ++i) {
            // Codes outside 0 to 49 have no place in the array and are not counted.
            const int code = ListeAspects[size_t(i)].Code;
            if (code >= 0 && code < 50) ++c[size_t(code)];
        }
        return c;
    };
    const auto texteAspect = [](int16_t code) {
        // The name is looked up through the global current aspect, which is borrowed for the call.
        const Restaurer<int16_t> memo(AspectCourant);
        AspectCourant = code;
        int16_t drapeaux = 2;
        return GestionOptions::TexteAspect(drapeaux).Texte;
    };
    // The test answers whether the search may go on (false once the user asked to stop).
    FlagAbandon = false;
    const QStringList lignes =
        Rechercher(r, compter, texteMoment, texteAspect, [] { return !FC::TestInterruption(); });
    JourJulienSlot[0] = depart;
    QByteArray octets;
    for (const QString& l : lignes) octets += l.toUtf8() + "\r\n";
    return FichierUtilisateur::EcrireOuSignaler(CheminResultat(), octets);
}

}  // namespace AspFigure
