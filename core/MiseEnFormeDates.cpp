// Texts of dates and times in the user's date order.

#include "core/EntierSur.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LangueDocument.h"
#include "core/MiseEnForme.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "core/Restaurer.h"

#include <QTime>
#include <algorithm>

namespace MiseEnForme {

namespace {

using Vb::Int;

int16_t CalendrierDuSlot(int16_t slot)
{
    const auto& f = services.CalendrierSlot;
    return f ? f(slot) : 0;
}

QString DeuxChiffres(double v) { return Vb::Format(v, QStringLiteral("00")); }

}  // namespace

QString FormatJour() { return DeuxChiffres(JourDat); }

QString FormatMois(int16_t sansNoms, int16_t style)
{
    // A date out of every calendar (a year such as 4E50) leaves the month NaN: no name then.
    const int mois = Vb::EntierTronque<int>(MoisDat);
    // A month whose name is not loaded (no language library yet) is written with its digits.
    const bool nomConnu = mois >= 1 && mois <= 12 && static_cast<float>(mois) == MoisDat &&
                          !(style == 4 ? NomsMoisLongs : NomsMoisCourts)[size_t(mois - 1)].isEmpty();
    if (sansNoms == 0 && style != 1 && FC::LireOptInt(224) != 1 && nomConnu)
        return style == 4 ? NomsMoisLongs[mois - 1] : NomsMoisCourts[mois - 1];
    return DeuxChiffres(MoisDat);
}

QString FormatAnnee() { return Vb::Format(AnneeDat, QStringLiteral("#0000")); }

QString FormatDate(int16_t precision, int16_t style, int16_t calendrier, double jour)
{
    if (jour != GestionDate::JourSansDate) GestionDate::GetDat0(precision, calendrier, jour);
    // Spanish writes a long date with "de" after the day and before the year ("14 de Abril de 1988").
    const bool avecDe = style == 4 && Ressources::LangueDesTextes() == 4 && OrdreDate.startsWith(QLatin1String("JM"));
    QString texte;
    for (int i = 0; i < 3 && i < OrdreDate.size(); ++i) {
        QString partie;
        const QChar lettre = OrdreDate[i];
        if (lettre == u'J' && precision != 8 && precision != 9) partie = FormatJour();
        else if (lettre == u'M' && precision != 6 && precision != 9) partie = FormatMois(0, style);
        else if (lettre == u'A' && precision != 6 && precision != 7) partie = FormatAnnee();
        if (partie.isEmpty()) continue;
        texte += partie;
        if (i < 2) {
            if (style == 4)
                texte += avecDe && FC::LireOptInt(224) != 1 && !(i == 1 && precision == 7) ? QStringLiteral(" de ")
                                                                                           : QStringLiteral(" ");
            else if (!(i == 1 && precision == 7)) texte += u'.';
        }
    }
    if (calendrier == 1) texte += u'J';
    return texte;
}

QString FormatJourMois()
{
    QString texte;
    for (const QChar lettre : OrdreDate) {
        if (lettre == u'J') texte += FormatJour();
        else if (lettre == u'M') texte += FormatMois(0, 2);
        if (texte.size() == 2) texte += u'.';
    }
    return texte;
}

QString FormatDateSlot(int16_t style, int16_t slot)
{
    if (!SlotValide(slot)) return QString();
    return FormatDate(4, style, CalendrierDuSlot(slot), JourDuSlot(slot));
}

QString DateTri(double jour)
{
    GestionDate::GetDat0(0, -1, jour);
    return Vb::Format(AnneeDat, QStringLiteral("#0000")) + DeuxChiffres(MoisDat) + DeuxChiffres(JourDat);
}

QString FormatDateHeure(int16_t precision, int16_t styleHeure, int16_t calendrier, double jour)
{
    const QString date = FormatDate(precision, 2, calendrier, jour);   // fills HeureDat first
    return date + QStringLiteral(" ") + FormatHeure(false, styleHeure, HeureDat);
}

QString OrdreDateDeFormat(const QString& format)
{
    struct Position {
        qsizetype pos;
        QChar lettre;
    };
    Position p[3] = {{format.indexOf(u'd', 0, Qt::CaseInsensitive), u'J'},
                     {format.indexOf(u'M'), u'M'},
                     {format.indexOf(u'y', 0, Qt::CaseInsensitive), u'A'}};
    for (const Position& x : p)
        if (x.pos < 0) return QStringLiteral("JMA");
    std::sort(std::begin(p), std::end(p), [](const Position& a, const Position& b) { return a.pos < b.pos; });
    return QString(p[0].lettre) + p[1].lettre + p[2].lettre;
}

QLocale ConventionsLangue(int16_t langue)
{
    switch (langue) {
    case 1: return QLocale(QLocale::French, QLocale::France);
    case 2: return QLocale(QLocale::English, QLocale::UnitedStates);
    case 3: return QLocale(QLocale::Italian, QLocale::Italy);
    case 4: return QLocale(QLocale::Spanish, QLocale::Spain);
    default: return QLocale::system();
    }
}

bool Horloge12Heures(const QLocale& conventions)
{
    return conventions.toString(QTime(16, 48), QLocale::LongFormat).toUpper().contains(QStringLiteral("PM"));
}

QString FormatDateHeureSlot(int16_t slot, bool local, const QString& separateur)
{
    if (!SlotValide(slot)) return QString();
    // A text written in another language than the program's writes its date in that language's
    // order and clock: "le 07 Juillet 1991 à 16h 10" in a French text of the English program,
    // not "le Juillet 07 1991 à 04h 10 pm".
    const Restaurer<QString> ordre(OrdreDate);
    const Restaurer<bool> douze(Format12Heures);
    if (const int16_t langue = Ressources::LangueDesTextes(); langue != LangueCourante && langue >= 1 && langue <= 4) {
        const QLocale conventions = ConventionsLangue(langue);
        OrdreDate = OrdreDateDeFormat(conventions.dateFormat(QLocale::ShortFormat));
        Format12Heures = Horloge12Heures(conventions);
    }
    double jour = JourDuSlot(slot);
    if (local) {
        const auto& f = services.DecalageUTSlot;
        jour += (f ? f(slot) : 0.0f) / 24.0;
    }
    const QString sep = separateur.isEmpty()
        ? QStringLiteral(" ") + Ressources::Texte(4421) + QStringLiteral(" ") : separateur;
    const QString date = FormatDate(2, 4, CalendrierDuSlot(slot), jour);
    if (sep == QStringLiteral("NO")) return date;
    return date + sep + FormatHeure(true, 2, HeureDat);
}

namespace {

void MasqueDate(QString& masque, QString& exemple, int16_t numeroTexte, bool nomsCourts)
{
    masque.clear();
    exemple.clear();
    int piece = 0;
    for (const QChar lettre : OrdreDate) {
        if (lettre == u'J') {
            masque += Ressources::Texte(2199).left(1).repeated(2);
            exemple += QStringLiteral("31");
        } else if (lettre == u'M') {
            masque += Ressources::Texte(1820).left(1).repeated(nomsCourts ? 3 : 2);
            exemple += numeroTexte == -1 ? NomsMoisLongs[11] : nomsCourts ? NomsMoisCourts[11] : QStringLiteral("12");
        } else if (lettre == u'A') {
            masque += Ressources::Texte(2202).left(1).repeated(4);
            exemple += QStringLiteral("2003");
        } else {
            continue;
        }
        if (++piece < 3) {
            masque += u'.';
            exemple += u'.';
        }
    }
    if (numeroTexte > 0)
        exemple = Ressources::TexteParametres(numeroTexte,
                                              {QStringLiteral("|1"), masque.toLower(), QStringLiteral("|2"), exemple});
}

}  // namespace

void GetMasqueDate(QString& masque, QString& exemple, int16_t numeroTexte)
{
    MasqueDate(masque, exemple, numeroTexte, false);
}

void GetMasqueDateChamp(QString& masque, QString& exemple, int16_t numeroTexte)
{
    MasqueDate(masque, exemple, numeroTexte, FC::LireOptInt(224) != 1 && !NomsMoisCourts[11].isEmpty());
}

QString NormaliserSaisieDate(const QString& texte)
{
    if (texte.isEmpty()) return texte;
    const bool avecPoint = texte.contains(u'.');
    QString t = texte;
    t.replace(u',', u'.');
    t.replace(u'/', u'.');
    // "--" is a separator followed by the minus sign of a year; that minus is kept when the
    // other dashes become separators ("12-03--44" gives "12.03.-44").
    const auto k = t.indexOf(QStringLiteral("--"));
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'-') continue;
        if (k >= 0 && i == k) t[i] = u'.';
        else if (k >= 0 && i == k + 1) continue;
        else if (!avecPoint) t[i] = u'.';
    }
    return t;
}

namespace {

// The whole minutes of `minutes`, a value within 5 ms below a whole minute counting as that minute.
double CoupeAvecTolerance(double minutes) { return Int(minutes + 0.005 / 60.0); }

}  // namespace

QString FormatHeure(bool douzeHeures, int16_t style, double heures)
{
    QString suffixe;
    double h = heures;
    if (douzeHeures && Format12Heures) {
        if (h >= 12) {
            h -= 12;
            suffixe = QStringLiteral(" pm");
        } else {
            suffixe = QStringLiteral(" am");
        }
        if (h < 1) h += 12;
    }

    const QString& lh = LettresUnites.Heure;
    const QString& lm = LettresUnites.Minute;
    const QString& ls = LettresUnites.Seconde;
    QString texte;
    if (style == 0 || style == 1) {
        // Style 0 cuts to the second; a moment within 5 ms below a whole second is that second:
        // the noise of the day-number arithmetic and the millionth of an hour (3.6 ms) that the
        // reading of a UT offset adds must not turn 20h10m00s UT into 20h09m59s.
        if (style == 0) h -= 0.495 / 3600.0;
        double total = Int(h * 3600.0 + 0.5);
        if (total >= 86400.0) total -= 86400.0;
        if (total < 0) total = 0;
        const double hh = Int(total / 3600.0);
        const double mm = Int((total - hh * 3600.0) / 60.0);
        const double ss = total - hh * 3600.0 - mm * 60.0;
        texte = DeuxChiffres(hh) + lh + u' ' + DeuxChiffres(mm) + lm + u' ' + DeuxChiffres(ss) + ls;
    } else if (style == -2) {
        // Hundredths of a second: the time is taken to the nearest hundredth (the moment was
        // rounded to the hundredth by precision -2) and the seconds written "00.00".
        double total = Int(h * 360000.0 + 0.5);
        if (total >= 8640000.0) total -= 8640000.0;
        if (total < 0) total = 0;
        const double hh = Int(total / 360000.0);
        const double mm = Int((total - hh * 360000.0) / 6000.0);
        const double cs = total - hh * 360000.0 - mm * 6000.0;
        texte = DeuxChiffres(hh) + lh + u' ' + DeuxChiffres(mm) + lm + u' '
              + Vb::Format(cs / 100.0, QStringLiteral("00.00")) + ls;
    } else if (style == 2 || style == 3) {
        // Styles 2 and 3 cut to the minute and to the hour, with style 0's tolerance: a moment rounded
        // to the minute (a planetary hour, a rising, a period's start) comes back from the day-number
        // arithmetic a few microseconds below it, and must not be written a minute early.
        double m = CoupeAvecTolerance(h * 60.0);
        if (h < 24.0 && m >= 1440.0) m -= 1440.0;   // a moment a hair before midnight is midnight
        const double hh = Int(m / 60.0);
        texte = DeuxChiffres(hh) + lh;
        if (style == 2) texte += u' ' + DeuxChiffres(m - hh * 60.0);
    } else {
        return QString();
    }
    return texte + suffixe;
}

QString FormatHeureMinute(double heures)
{
    const double m = CoupeAvecTolerance(heures * 60.0);
    const double hh = Int(m / 60.0);
    return DeuxChiffres(hh) + QStringLiteral(":") + DeuxChiffres(m - hh * 60.0);
}

QString FormatEntierSigne(int16_t valeur, const QString& motif)
{
    if (valeur < 0) return Vb::CStr(valeur);
    return QStringLiteral("+") + Vb::Format(valeur, motif);
}

QString TexteAge(double jour, int16_t code)
{
    return Ressources::Texte(1535) + QStringLiteral(" = ")
         + FormatAngleSigne((jour - JourDuSlot(0)) / GestionDate::AnneeTropique, code);
}

}  // namespace MiseEnForme
