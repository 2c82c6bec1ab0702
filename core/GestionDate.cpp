#include "core/GestionDate.h"
#include "core/DateCompacte.h"

#include "core/FC.h"
#include "core/Mapi.h"
#include "core/MiseEnForme.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"
#include "core/EntierSur.h"
#include "core/Vb.h"
#include "core/VbFormat.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <chrono>
#include <cmath>

Q_LOGGING_CATEGORY(lcDates, "velmor.dates")

namespace GestionDate {

namespace {

using Vb::Int;

using MiseEnForme::SlotValide;

int16_t CalendrierDuSlot(int16_t slot)
{
    const auto& f = MiseEnForme::services.CalendrierSlot;
    return f ? f(slot) : 0;
}

// Days of a month, as the chart files' service counts them: the fixed lengths, and February
// tried by converting its 29th and back (this overwrites the date globals).
int16_t JoursDansMoisParDefaut(int16_t calendrier, int16_t mois, int16_t annee)
{
    static const int16_t longueurs[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mois == 0) mois = 1;
    if (mois < 1 || mois > 12) return 31;
    if (mois != 2) return longueurs[mois - 1];
    int16_t c = calendrier;
    GetDat0(0, c, JourJ2000(c, 29.0f, 2.0f, annee));
    return MoisDat == 3.0f ? 28 : 29;
}

int16_t JoursDansMois(int16_t calendrier, int16_t mois, int16_t annee)
{
    const auto& f = MiseEnForme::services.JoursDansMois;
    return f ? f(calendrier, mois, annee) : JoursDansMoisParDefaut(calendrier, mois, annee);
}

double LireHeureTexte(const QString& texte)
{
    const auto& f = MiseEnForme::services.LireHeureTexte;
    return f ? f(texte) : -1.0;
}

QString ExtraireJeton(QString& texte) { return mapi::ExtraireJeton(texte, QStringLiteral(" ")); }

// The day before the date of the globals (end of a period): day 0 goes back to the last day of
// the month before, month 0 to December of the year before. The length of the month is asked
// with the Gregorian calendar; that asking converts dates, so the month and year asked for are
// put back afterwards.
void ReculerUnJour()
{
    JourDat -= 1.0f;
    if (JourDat > 0) return;
    MoisDat -= 1.0f;
    if (MoisDat <= 0) {
        MoisDat = 12.0f;
        AnneeDat -= 1.0f;
    }
    const float mois = MoisDat, annee = AnneeDat;
    const int16_t jours = JoursDansMois(0, Vb::EntierTronque<int16_t>(mois), Vb::EntierTronque<int16_t>(annee));
    JourDat = jours;
    MoisDat = mois;
    AnneeDat = annee;
}

}  // namespace

void GetDat0(int16_t precision, int16_t calendrier, double jour)
{
    double decalage = 0.0;
    switch (precision) {
    case 1: decalage = 0.5 / 86400.0; break;
    case 2: case 4: case 6: case 7: case 8: decalage = 0.5 / 1440.0; break;
    case 3: decalage = 0.5 / 24.0; break;
    case 12: decalage = 0.5; break;
    case -2: decalage = 0.005 / 86400.0; break;
    default: break;
    }
    const double h = jour + decalage;

    const double l = h - 0.5;
    JourSemDat = Vb::EntierPlancher<int16_t>(l - 7.0 * Int(l / 7.0));
    // The fraction of the day stays in double precision: a single-precision fraction is off by up
    // to 4 ms, enough to show a chart typed at 21h10m00s as 21h09m59s once the seconds are cut.
    const double fraction = l - Int(l);
    HeureDat = fraction * 24.0;
    if (HeureDat < 0) HeureDat += 24.0;
    // An hour outside the day (a day number that is not a number) is a fault of the caller: it
    // is logged for the developer, never put before the user, and the globals keep their values.
    if (!(HeureDat >= 0 && HeureDat <= 24))
        qCWarning(lcDates) << "ut in GetDat0: hour" << HeureDat << "for day" << jour;

    const double z = Int(h + 2451545.5);
    if (calendrier == -1) calendrier = CalendrierJulien(h);
    double a = z;
    if (calendrier != 1) {
        const double alpha = Int((z - 1867216.25) / 36524.25);
        a = z + 1.0 + alpha - Int(alpha / 4.0);
    }
    const double b = a + 1524.0;
    const double c = Int((b - 122.1) / 365.25);
    const double d = Int(365.25 * c);
    const double e = Int((b - d) / 30.6001);
    JourDat = static_cast<float>(Int(b - d - Int(30.6001 * e)));
    MoisDat = static_cast<float>(e <= 13.0 ? e - 1.0 : e - 13.0);
    AnneeDat = static_cast<float>(MoisDat > 2.0f ? c - 4716.0 : c - 4715.0);
}

int16_t CalendrierJulien(double jour) { return jour < JourReforme ? 1 : 0; }

double JourJ2000(int16_t& calendrier, float jour, float mois, float annee)
{
    double y = annee, m = mois;
    if (mois <= 2.0f) {
        y = static_cast<double>(annee) - 1.0;
        m = static_cast<double>(mois) + 12.0;
    }
    const double k = 30.6001 * (m + 1.0);
    if (calendrier == -1) {
        const double v = Int(k) + Int(365.25 * y) + static_cast<double>(jour) - 730550.5;
        calendrier = CalendrierJulien(v);
    }
    double b = 0.0;
    if (calendrier != 1) b = 2.0 - Int(y / 100.0) + Int(Int(y / 100.0) / 4.0);
    return Int(365.25 * y) + Int(k) + static_cast<double>(jour) - 730550.5 + b;
}

double JourJ2000(int16_t&& calendrier, float jour, float mois, float annee)
{
    int16_t c = calendrier;
    return JourJ2000(c, jour, mois, annee);
}

double JourDateSysteme(const QString& texte)
{
    const float mois = static_cast<float>(Vb::Val(Vb::Mid(texte, 1, 2)));
    const float jour = static_cast<float>(Vb::Val(Vb::Mid(texte, 4, 2)));
    const float annee = static_cast<float>(Vb::Val(Vb::Mid(texte, 7, 4)));
    return JourJ2000(-1, jour, mois, annee);
}

double JourMaintenant()
{
    const QDateTime maintenant = QDateTime::currentDateTime();
    const QTime t = maintenant.time();
    const double jour = JourDateSysteme(maintenant.date().toString(QStringLiteral("MM-dd-yyyy")));
    return jour + (t.hour() + t.minute() / 60.0 + t.second() / 3600.0) / 24.0;
}

double HorlogeMonotone()
{
    using namespace std::chrono;
    const auto n = duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    // One day past the origin, so that 0 keeps meaning "never read".
    return 1.0 + static_cast<double>(n) / 86400e6;
}

namespace {

// The common form of the files' dates, digits only with one ".": a year of four digits or more,
// month, day and hour, then up to four digits of minutes and seconds ("1945052401.00"). It is read
// digit by digit, to the same fields as the general reading below gives it: the zone file's head
// alone holds a quarter of a million of them, read at each start.
bool DecouperDateChiffres(const QString& texte, PartiesDateCompacte& parties)
{
    const qsizetype n = texte.size();
    const qsizetype point = texte.indexOf(u'.');
    if (point < 10 || point > 12 || n - point - 1 > 4) return false;
    auto chiffre = [&](qsizetype i) { return texte[i].unicode() - u'0'; };
    for (qsizetype i = 0; i < n; ++i)
        if (i != point && (texte[i] < u'0' || texte[i] > u'9')) return false;
    auto nombre = [&](qsizetype debut, qsizetype fin) {
        double v = 0;
        for (qsizetype i = debut; i < fin && i < n; ++i) v = v * 10 + chiffre(i);
        return v;
    };
    parties.annee = nombre(0, point - 6);
    parties.mois = nombre(point - 6, point - 4);
    parties.jour = nombre(point - 4, point - 2);
    parties.heure = nombre(point - 2, point);
    parties.minutes = nombre(point + 1, point + 3);
    parties.secondes = nombre(point + 3, point + 5);
    return true;
}

}  // namespace

LectureDateCompacte DecouperDateCompacte(const QString& source, PartiesDateCompacte& parties)
{
    parties = PartiesDateCompacte{};
    if (DecouperDateChiffres(source, parties))
        return parties.mois == 0 && parties.jour == 0 ? LectureDateCompacte::SansDate : LectureDateCompacte::Date;
    parties = PartiesDateCompacte{};
    QString texte = source;
    int p = Vb::InStr(texte, QStringLiteral("."));
    if (p == 0) p = static_cast<int>(texte.size()) + 1;
    if (texte.contains(u'J')) {
        parties.calendrier = 1;
        texte.remove(u'J');
    }
    if (p <= 7) return LectureDateCompacte::SansDate;

    auto lire = [&](int debut, int n) { return debut < 1 ? 0.0 : Vb::Val(Vb::Mid(texte, debut, n)); };
    double annee = Vb::Val(Vb::Left(texte, p - 7));
    double mois = lire(p - 6, 2);
    double jour = lire(p - 4, 2);
    double heure = lire(p - 2, 2);
    const double minutes = lire(p + 1, 2);
    const double secondes = lire(p + 3, 2);

    // Eight-digit dates: year, month and day without an hour, read as noon. A text of exactly
    // eight characters and no "." is always such a date (a chart line always carries the "."
    // of its time), so "19000101" is the first of January 1900 and not the year 19.
    const bool huitChiffresSeuls = !source.contains(u'.') && p == 9;
    if (p <= 9 && (huitChiffresSeuls || mois > 12 || jour > 31)) {
        jour = lire(p - 2, 2);
        mois = lire(p - 4, 2);
        annee = Vb::Val(Vb::Left(texte, p - 5));
        heure = 12;
    }
    // Historical years: 1 BC (-1) is the astronomical year 0.
    if (annee <= 0 && texte.contains(u'H', Qt::CaseInsensitive)) annee += 1;
    parties.annee = annee;
    parties.mois = mois;
    parties.jour = jour;
    parties.heure = heure;
    parties.minutes = minutes;
    parties.secondes = secondes;
    if (mois == 0 && jour == 0) return LectureDateCompacte::SansDate;

    // The fields are kept in single precision: a field that no date has (an overlong text read as
    // a huge year) gives no date, as the texts without one do.
    constexpr double kChampMax = 1.0e7;
    for (double champ : {annee, mois, jour, heure, minutes, secondes})
        if (!(std::fabs(champ) <= kChampMax)) return LectureDateCompacte::HorsLimites;
    return LectureDateCompacte::Date;
}

double LireDateCompacte(const QString& source, int16_t& calendrier)
{
    PartiesDateCompacte d;
    const LectureDateCompacte lu = DecouperDateCompacte(source, d);
    calendrier = d.calendrier;
    if (lu != LectureDateCompacte::Date) return 0.0;
    const float s = static_cast<float>(d.secondes + 0.002);
    return JourJ2000(calendrier, static_cast<float>(d.jour), static_cast<float>(d.mois), static_cast<float>(d.annee))
         + (d.heure + d.minutes / 60.0 + static_cast<double>(s) / 3600.0) / 24.0;
}

bool DateCompacteExiste(const PartiesDateCompacte& d)
{
    auto entier = [](double v, double bas, double haut) { return v >= bas && v <= haut && v == std::floor(v); };
    if (!(std::fabs(d.annee) <= 1.0e7) || d.annee != std::floor(d.annee)) return false;
    if (!entier(d.mois, 1, 12) || !entier(d.heure, 0, 23) || !entier(d.minutes, 0, 59) || !entier(d.secondes, 0, 59))
        return false;
    static const int longueurs[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto a = static_cast<int64_t>(d.annee);
    const bool bissextile = d.calendrier == 1 ? a % 4 == 0 : (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    const int m = static_cast<int>(d.mois);
    const int jours = m == 2 && bissextile ? 29 : longueurs[m - 1];
    return entier(d.jour, 1, jours);
}

double LireDateTexte(const QString& source, int16_t& calendrier)
{
    calendrier = 0;
    QString texte = source.trimmed();

    // A weekday written in front of the date ("Lu 15.03.2024", "Mon 15.03.2024"): the word
    // before the first blank goes, when it holds no "." (so a month name that starts the date
    // is kept), with the blanks after it.
    if (FC::LireOptInt(223) == 1 && !texte.isEmpty() && !(texte[0] >= u'0' && texte[0] <= u'9')) {
        const auto blanc = texte.indexOf(u' ');
        const auto point = texte.indexOf(u'.');
        if (blanc > 0 && (point < 0 || point > blanc)) {
            qsizetype i = blanc;
            while (i < texte.size() && texte[i] == u' ') ++i;
            texte = texte.mid(i);
        }
    }
    if (texte.startsWith(u'[')) texte = texte.mid(1);

    const auto p1 = texte.indexOf(u'.');
    if (p1 < 0) return JourTexteInvalide;
    const auto p2 = texte.indexOf(u'.', p1 + 1);
    if (p2 < 0) return JourTexteInvalide;

    QString champs[3];
    champs[0] = texte.left(p1);
    champs[1] = texte.mid(p1 + 1, p2 - p1 - 1);
    QString heure;
    const auto blanc = texte.indexOf(u' ', p2 + 1);
    if (blanc < 0) {
        champs[2] = texte.mid(p2 + 1);
    } else {
        champs[2] = texte.mid(p2 + 1, blanc - p2 - 1);
        heure = texte.mid(blanc + 1).trimmed();
    }

    float jour = 0, mois = 0, annee = 0;
    for (int i = 0; i < 3 && i < OrdreDate.size(); ++i) {
        const QChar lettre = OrdreDate[i];
        const float v = static_cast<float>(Vb::Val(champs[i]));
        if (lettre == u'J') jour = v;
        else if (lettre == u'A') annee = v;
        else if (lettre == u'M') mois = v == 0.0f ? static_cast<float>(NumeroMois(champs[i].trimmed())) : v;
    }
    if (champs[2].contains(u'J', Qt::CaseInsensitive)) calendrier = 1;

    double resultat = JourJ2000(calendrier, jour, mois, annee);
    if (!heure.isEmpty()) {
        const double h = LireHeureTexte(heure);
        if (h != -1.0) resultat += h / 24.0;
    }
    return resultat;
}

void InitNomsMois()
{
    for (int i = 0; i < 12; ++i) {
        const QString t = Ressources::Texte(4318 + i);
        const auto p = t.indexOf(u'|');
        NomsMoisLongs[i] = p < 0 ? t : t.left(p);
        NomsMoisCourts[i] = p < 0 ? t : t.mid(p + 1);
    }
}

int16_t NumeroMois(const QString& nom)
{
    // An empty text names no month (the names are empty before InitNomsMois).
    if (nom.isEmpty()) return 0;
    for (int i = 0; i < 12; ++i)
        if (nom == NomsMoisCourts[i]) return static_cast<int16_t>(i + 1);
    auto plier = [](const QString& t) { return MiseEnForme::SansAccents(0, t).toUpper(); };
    const QString cherche = plier(nom);
    for (int i = 0; i < 12; ++i)
        if (cherche == plier(NomsMoisCourts[i]) || cherche == plier(NomsMoisLongs[i]))
            return static_cast<int16_t>(i + 1);
    return 0;
}

QString NomJourSemaine(int16_t style, int16_t jour)
{
    const int32_t numero = (jour >= 0 && jour <= 6) ? 1781 + jour : 0;
    if (style == 0) return QString();
    return style == 2 ? Ressources::TexteCourt(numero) : Ressources::TexteLong(numero);
}

double JourSemaine(double jour)
{
    const double x = jour - 0.5;
    return Int(x - 7.0 * Int(x / 7.0));
}

double PremierDuMois(int16_t calendrier, int16_t mois, double jour)
{
    GetDat0(4, calendrier, jour);
    return JourJ2000(calendrier, 1.0f, static_cast<float>(mois), AnneeDat);
}

double JourFinPeriode(double jour, bool annee)
{
    int16_t calendrier = CalendrierDuSlot(1);
    GetDat0(0, calendrier, jour);
    if (annee) AnneeDat += 1.0f;
    else MoisDat += 1.0f;
    ReculerUnJour();
    return JourJ2000(calendrier, JourDat, MoisDat, AnneeDat);
}

QString DateMotsEnAAAAMMJJ(int16_t ordre, const QString& source)
{
    QString texte = source;
    if (ordre != 0) {
        JourDat = static_cast<float>(Vb::Val(ExtraireJeton(texte)));
        if (JourDat > 0) {
            MoisDat = NumeroMois(ExtraireJeton(texte));
            if (MoisDat > 0) AnneeDat = static_cast<float>(Vb::Val(ExtraireJeton(texte)));
        }
    } else {
        MoisDat = NumeroMois(ExtraireJeton(texte));
        if (MoisDat > 0) {
            JourDat = static_cast<float>(Vb::Val(ExtraireJeton(texte)));
            if (JourDat > 0) AnneeDat = static_cast<float>(Vb::Val(ExtraireJeton(texte)));
        }
    }
    if (JourDat <= 0 || MoisDat <= 0) return QString();
    return Vb::Format(AnneeDat, QStringLiteral("0000")) + Vb::Format(MoisDat, QStringLiteral("00"))
         + Vb::Format(JourDat, QStringLiteral("00"));
}

double HeureDuJour(double jour)
{
    const double x = jour + 0.5;
    return (x - Int(x)) * 24.0;
}

void CopierHeureSlot(int16_t source, int16_t cible)
{
    if (!SlotValide(source) || !SlotValide(cible)) return;
    const double s = MiseEnForme::JourDuSlot(source), c = MiseEnForme::JourDuSlot(cible);
    MiseEnForme::DefinirJourDuSlot(cible, Vb::ArrondiBanquier(c) + s - Vb::ArrondiBanquier(s));
}

QString TextePeriode(double jour, bool retourSolaire, bool annee, int16_t style)
{
    int16_t precision = 4;
    const QString debut = MiseEnForme::FormatDate(precision, style, 0, jour);
    if (retourSolaire) {
        MiseEnForme::DefinirSlotCourant(2);
        const auto& chercher = MiseEnForme::services.ChercherDateSoleil;
        const double depart = jour + AnneeTropique;
        const double trouve = chercher ? chercher(0, depart, MiseEnForme::LongitudeDuPoint(0, 0)) : depart;
        MiseEnForme::FormatDate(precision, style, 0, trouve);
    } else {
        if (annee) AnneeDat += 1.0f;
        else MoisDat += 1.0f;
        if (MoisDat > 12.0f) {
            MoisDat -= 12.0f;
            AnneeDat += 1.0f;
        }
    }
    ReculerUnJour();
    const QString fin = MiseEnForme::FormatDate(precision, style, 0, JourSansDate);
    return Ressources::TexteParametres(1274, {QStringLiteral("|1"), debut, QStringLiteral("|2"), fin});
}

}  // namespace GestionDate

