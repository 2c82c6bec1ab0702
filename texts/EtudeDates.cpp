/*
 * Finds the days when moving planets form an aspect to natal points and writes them as dated cards
 * into a ZvFiche. ZVDatesTransits fixes the period, calculates the natal chart and one row of
 * planet longitudes per noon, then scans domain by domain, day by day. AspectTransit decides
 * whether a day has a contact; DateDuJour and the Libelle methods turn its first and last day into
 * text. The period and the positions are shared state, so they must be set before AspectTransit or
 * the scan runs. Work is cut into steps run by Etape, so an exception in one step is displayed and
 * the next still runs.
 */
#include "texts/EtudeDates.h"

#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "texts/EtudeFiches.h"
#include "texts/EtudeNatal.h"
#include "texts/EtudePlanetes.h"

#include <array>
#include <cmath>
#include <exception>
#include <vector>

namespace {

const QString kParagrapheDates = QStringLiteral("§\\par");
const QString kSautDates = QStringLiteral("~SautPage");

bool TypeParmi(int16_t t, std::initializer_list<int> liste) { return Vb::Parmi(int(t), liste); }

// Sign index 0 to 11 from a longitude in radians: 95 degrees gives 95 / 30 = 3.17, so 3. The
// modulo brings a value that rounds up to a full 360 degrees back to 0 instead of 12, which would
// overrun the sign tables.
int16_t SigneDates(double longitude)
{
    return int16_t(int(std::floor(FC::NormaliserDeuxPi(longitude) / Vb::Degre / 30.0)) % 12);
}

QString DeuxDates(int n) { return QString::number(n).rightJustified(2, u'0'); }

QString NomMois(int16_t m) { return m >= 1 && m <= 12 ? NomsMoisLongs[size_t(m - 1)] : QString(); }

// A day and its month, a date or a month and its year, as the language of the text joins them
// ("18 Décembre", "18 de Diciembre").
QString JourMois(int16_t j, int16_t m) { return ModeleEtude(8080, "|1 |2", {QString::number(j), NomMois(m)}); }
QString AvecAnnee(const QString& date, int16_t a) { return ModeleEtude(8081, "|1 |2", {date, QString::number(a)}); }

// True when position i is not inside a word. Positions before the start or past the end count as
// boundaries, so callers may pass i - 1 or i + length unchecked.
bool FinDeMot(const QString& s, qsizetype i) { return i < 0 || i >= s.size() || !s[i].isLetterOrNumber(); }

// The words a language joins or marks once a date is written ("De Avril" is "D'Avril" in French,
// "Dal 8" is "Dall'8" in Italian, "Le 1" is "Le 1er"): the text of the language gives them as
// "words=written/words=written..." ("-" when it has none); each is replaced where it stands as
// whole words.
QString Contractions(QString s)
{
    // The rules run in the order listed, each over the result of the ones before it.
    const QString regles = LibelleEtude(8770, "De Avril=D'Avril/De Août=D'Août/De Octobre=D'Octobre/"
                                              "Le 1=Le 1er/Du 1=Du 1er/au 1=au 1er");
    for (const QString& regle : regles.split(u'/', Qt::SkipEmptyParts)) {
        const qsizetype egal = regle.indexOf(u'=');
        // Drops entries without words before the equals sign, including the lone "-". An empty
        // search text would match at every position.
        if (egal <= 0) continue;
        const QString mots = regle.left(egal), ecrit = regle.mid(egal + 1);
        for (qsizetype i = s.indexOf(mots); i >= 0; i = s.indexOf(mots, i + 1)) {
            // Without the whole-word test "Le 1" would also match in "Le 18 Avril" and give "Le
            // 1er8 Avril".
            if (!FinDeMot(s, i - 1) || !FinDeMot(s, i + mots.size())) continue;
            s.replace(i, mots.size(), ecrit);
            // Resumes the search just after the written form, so a replacement that contains its
            // own search words is not replaced again.
            i += ecrit.size() - 1;
        }
    }
    return s;
}

}  // namespace

// Gives an empty name for a domain outside 1 to 3.
QString ZVDates::NomDomaine(int16_t domaine)
{
    switch (domaine) {
    case 1: case 2: case 3: return PartieEtude(8628, domaine, "Amour|Profession|Santé");
    default: return {};
    }
}

// Days are counted from 1 January 2000 at noon, so that date at 0 h gives -0.5. The day enters the
// sum linearly and may exceed the length of the month: 32 January gives 1 February. The end of a
// period given in days relies on this.
double ZVDates::JD0(int16_t jour, int16_t mois, int16_t annee)
{
    // Julian day number of the Gregorian date at noon (Fliegel and Van Flandern), then 0 h.
    const long a = (long(mois) - 14) / 12;
    // The divisions must stay integer divisions that truncate toward zero: a is -1 for January and
    // February and 0 for the other months, which counts those two with the previous year.
    const long jdn = long(jour) - 32075 + 1461 * (long(annee) + 4800 + a) / 4 +
                     367 * (long(mois) - 2 - a * 12) / 12 - 3 * ((long(annee) + 4900 + a) / 100) / 4;
    return double(jdn) - 0.5 - 2451545.0;
}

void ZVDates::DateDuJour(double jourNumero, int16_t& jour, int16_t& mois, int16_t& annee)
{
    // Adding the half day before the floor makes every instant from 0 h up to the next 0 h fall on
    // the same date: -0.5 and 0.0 both give 1 January 2000. The steps below undo JD0 in integer
    // arithmetic, and their order matters because l is reused.
    const long jdn = long(std::floor(jourNumero + 2451545.0 + 0.5));
    long l = jdn + 68569;
    const long n = 4 * l / 146097;
    l = l - (146097 * n + 3) / 4;
    const long i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const long j = 80 * l / 2447;
    jour = int16_t(l - 2447 * j / 80);
    l = j / 11;
    mois = int16_t(j + 2 - 12 * l);
    annee = int16_t(100 * (n - 49) + i + l);
}

// Writes a span of days. A year of 0 means that no year is written.
QString ZVDates::LibelleJours(int16_t j1, int16_t m1, int16_t j2, int16_t m2, int16_t annee)
{
    QString s;
    if (j1 == j2 && m1 == m2) {
        s = ModeleEtude(8656, "Le |1", {JourMois(j1, m1)});
    } else {
        // The first month is left out when both ends share it, as in "Du 8 au 18 Décembre".
        const QString debut = m1 != m2 ? JourMois(j1, m1) : QString::number(j1);
        s = ModeleEtude(8657, "Du |1 au |2", {debut, JourMois(j2, m2)});
    }
    // Contractions comes last because it needs the complete sentence: "Le 1 Avril" becomes "Le 1er
    // Avril" only once the words stand side by side.
    return Contractions(annee != 0 ? AvecAnnee(s, annee) : s);
}

QString ZVDates::LibelleMois(int16_t m1, int16_t a1, int16_t m2, int16_t a2)
{
    if (m1 == m2 && a1 == a2) return AvecAnnee(NomMois(m1), a1);
    // The first year is written only when it differs from the second, so April to June 2024 reads
    // "D'Avril à Juin 2024" after the contraction.
    const QString debut = a1 != a2 ? AvecAnnee(NomMois(m1), a1) : NomMois(m1);
    return Contractions(ModeleEtude(8658, "De |1 à |2", {debut, AvecAnnee(NomMois(m2), a2)}));
}

// Rounds a contact lasting from day d to day e to whole months, changing months and years in
// place. From 25 March to 5 June, the late start moves to April and the early end moves back to
// May.
void ZVDates::AjusterMois(int16_t j1, int16_t& m1, int16_t& a1, int16_t j2, int16_t& m2, int16_t& a2, double d,
                          double e)
{
    // A start on the 23rd or later counts from the next month; December rolls over to January of
    // the next year.
    if (j1 >= 23 && ++m1 == 13) {
        m1 = 1;
        ++a1;
    }
    // Takes the move back when the contact ends before that next month begins: from 25 to 30
    // March, the start stays in March.
    if (JD0(1, m1, a1) > e && --m1 == 0) {
        m1 = 12;
        --a1;
    }
    // An end before the 8th belongs to the previous month, unless that would place it before the
    // starting month.
    if (j2 < 8 && m2 != m1 && --m2 == 0) {
        m2 = 12;
        --a2;
    }
    if (JD0(1, m2, a2) < d && ++m2 == 13) {
        m2 = 1;
        ++a2;
    }
}

namespace {

// The class the user's aspect options give an aspect: 1 harmonious, 0 tense, -1 neither.
int16_t HarmonieOption(int16_t code)
{
    // The option for aspect code n stands at index 147 + n. An index beyond the table reads as
    // unclassed.
    const size_t i = size_t(147 + code);
    if (i >= OptInt2.size()) return -1;
    return OptInt2[i] == 0 ? int16_t(1) : OptInt2[i] == 1 ? int16_t(0) : int16_t(-1);
}

}  // namespace

// Returns the code of the aspect between a planet at this longitude, in radians, and a natal
// point, or 0 for none. Codes 1 to 7 stand for 0, 30, 60, 90, 120, 150 and 180 degrees, 18 for 45
// and 20 for 135.
int16_t ZVDates::AspectTransit(int16_t planete, float longitude, int16_t point) const
{
    float s = float((PositionsNatales.getLongi(point) - double(longitude)) / Vb::Degre);
    // Brings the difference into 0 to 360, negative values included; the next line folds it to the
    // shorter arc, 0 to 180.
    s = s - std::floor(s / 360.0f) * 360.0f;
    if (s >= 180.0f) s = 360.0f - s;
    // Picks the nearest multiple of 30 degrees. For 92 degrees, 92 / 30 + 0.5 is 3.57, so n is 4
    // and the exact angle is 90. The gap of 2 is inside an orb of 3 but not inside the orb of 2
    // for planets 4 and 5, as the comparison is strict.
    const int16_t n = int16_t(std::floor(s / 30.0f + 0.5f) + 1);
    float orbe = (planete == 4 || planete == 5) ? 2.0f : (planete >= 6 && planete <= 9) ? 1.0f : 3.0f;
    // At 30 degrees the orb is 1 for every planet, replacing the one chosen above.
    if (n == 2) orbe = 1.0f;
    // A zero orb with a strict comparison means that 150 degrees is never reported.
    if (n == 6) orbe = 0.0f;
    int16_t code = 0;
    if (std::abs(s - float(n - 1) * 30.0f) < orbe) code = n;
    else if (std::abs(s - 45.0f) <= 1.0f) code = 18;
    else if (std::abs(s - 135.0f) <= 1.0f) code = 20;
    // Under start code 279 an aspect whose orb option is 0 is not looked for.
    if (code != 0 && CodeDemarrage == 279 && OptInt2[size_t(17 + code)] == 0) code = 0;
    return code;
}

// Runs one step and shows the message of a std::exception instead of letting it end the study.
// What the step wrote before throwing stays. A return inside the step ends that step only, so the
// scan uses it as a continue.
void ZVDates::Etape(const std::function<void()>& faire)
{
    try {
        faire();
    } catch (const std::exception& e) {
        Messages::Afficher(QString::fromLocal8Bit(e.what()));
    }
}

// A negative duree is a number of days, otherwise it is a number of months. Type t, read from
// TypEtude, selects the layout and, with the sign of duree, the planets followed.
void ZVDates::ZVDatesTransits(ZvFiche& fiche, int16_t domaine, double jourNatal, double latitude, double longitude,
                              int16_t jour, int16_t mois, int16_t annee, int16_t duree)
{
    const int16_t t = TypEtude;
    ZvNatal natal;
    // 1, 2. Names; the card list of a dated study, kept across the days of a day-by-day run.
    Etape([&] {
        ZvNatal::InitLogoLaa();
        fiche.SetEtude(2);
        if (t >= 32 && t <= 34) {
            // Only the first day creates the list; creating it again on later calls would break
            // the run kept across days.
            if (IterJour == 0) fiche.InitListe(1500);
            ++IterJour;
            fiche.SetInitNumTxt(jour);
            fiche.SetTexteDuJour(-1);
        } else if (t >= 35 && t <= 37) {
            // Unlike types 32 to 34, which set the text number on each call, these types set it on
            // the first day only.
            if (IterJour == 0) {
                fiche.InitListe(300);
                fiche.SetInitNumTxt(jour);
            }
            ++IterJour;
        } else if (t >= 41 && t <= 43) {
            fiche.InitListe(1500);
        } else {
            fiche.InitListe(1400);
        }
    });
    // 3. The period: noons from the first day to the last, at most 367 days.
    Etape([&] {
        DateDepart = JD0(jour, mois, annee) + 0.5;
        int16_t j2 = jour, m2 = mois, a2 = annee;
        if (duree < 0) {
            // Minus a negative duree adds days: with -1 the end is the next day at 0 h, and the
            // half day removed below brings it back to noon of the first day, so one day is
            // studied.
            j2 = int16_t(jour - duree);
        } else {
            m2 = int16_t(mois + duree);
            // One year is carried at most, so mois + duree must not exceed 24.
            if (m2 > 12) {
                m2 = int16_t(m2 - 12);
                ++a2;
            }
        }
        DateFinale = JD0(j2, m2, a2);
        if (DateFinale - DateDepart > 366) DateFinale = DateDepart + 366;
        DateFinale -= 0.5;
        // With a duree of 0 the end falls one day before the start; this makes it a study of one
        // day.
        if (DateFinale < DateDepart) DateFinale = DateDepart;
    });
    // 4, 5. The natal chart and its scores; the day table.
    std::vector<std::array<float, 10>> jours(367);
    std::array<int16_t, 17> signesNatals{};
    Etape([&] {
        // The scores must be calculated here because the scan reads them through GetForce, which
        // is why natal lives outside the steps.
        natal.CalculerForces(jourNatal, latitude, longitude, Sexe);
        natal.ZVNatalCalcul(PositionsNatales, jourNatal, latitude, longitude);
        ZvCalculPlanetes calcul;
        calcul.INIMAISPLA();
        for (double d = DateDepart; d <= DateFinale + 1e-9; d += 1.0) {
            PositionsTransits.iniPosition();
            calcul.Planetes(&PositionsTransits, d);
            // The row is the number of days since DateDepart. The scan finds its rows with the
            // same formula, so the two must change together; the small margin keeps rounding from
            // dropping a day.
            const size_t k = size_t(Vb::Int(d - DateDepart + 1e-9));
            if (k >= jours.size()) break;
            for (int16_t p = 0; p <= 9; ++p) jours[k][size_t(p)] = float(PositionsTransits.getLongi(p));
        }
        for (int16_t p = 0; p <= 16; ++p) signesNatals[size_t(p)] = SigneDates(PositionsNatales.getLongi(p));
    });
    const auto memo = [&fiche](const QString& c) { fiche.Memo(c); };
    const auto signeNom = [&](int16_t p) { return NomsSignesEtude[size_t(signesNatals[size_t(p)])]; };
    const auto signeCode = [&](int16_t p) { return CodesSignesEtude[size_t(signesNatals[size_t(p)])]; };
    // 7. The opening block of a period study.
    if (duree >= 0)
        Etape([&] {
            if (TypeParmi(t, {30, 33, 36, 39, 42})) {
                memo(u'@' + LibelleEtude(8650, "Vous êtes :"));
                memo(u'?' + signeNom(0));
                memo(QStringLiteral("$Picto ") + signeCode(0));
                memo(kParagrapheDates);
                memo(u'@' + LibelleEtude(8651, "Ascendant :"));
                memo(u'?' + signeNom(14));
                memo(QStringLiteral("$Picto ") + signeCode(14));
                memo(kParagrapheDates);
                memo(QStringLiteral("_ETOILES"));
            } else if (TypeParmi(t, {34, 37, 40, 43})) {
                memo(QStringLiteral("$Img-Sol-") + signeCode(0));
                memo(QStringLiteral("_SSTITRE|ST|") +
                     ModeleEtude(8659, "Vous êtes |1, Ascendant |2", {signeNom(0), signeNom(14)}));
                memo(QStringLiteral("$%Dessin ") + signeCode(0));
                memo(QStringLiteral("$%Dessin ") + signeCode(14));
                memo(kSautDates);
                memo(QStringLiteral("_ETOILES"));
            } else {
                memo(QStringLiteral("$Dessin ") + signeCode(0));
                memo(kSautDates);
                memo(QStringLiteral("$Dessin ") + signeCode(0));
                memo(QStringLiteral("$Titre ") + signeCode(0));
                memo(QStringLiteral("$Picto ") + signeCode(0));
                memo(QStringLiteral("$Titre ") + signeCode(14));
                memo(QStringLiteral("$Picto ") + signeCode(14));
                for (const char* c : {"SOL", "LUN", "ASC", "MC."}) memo(QStringLiteral("$Dessin ") + QLatin1String(c));
                for (int16_t p : {0, 1, 14, 13}) memo(QStringLiteral("$Picto ") + signeCode(p));
                memo(kSautDates);
            }
        });
    // 8. The domains.
    static const char* const masques[7] = {"111", "100", "010", "001", "110", "101", "011"};
    // Character dom - 1 of the mask tells whether a domain is studied: domaine 5 gives "101", the
    // first and third. A value outside 0 to 6 gives an empty mask, and every domain is skipped.
    const QString masque = domaine >= 0 && domaine <= 6 ? QLatin1String(masques[domaine]) : QString();
    // Counts the blocks written since the last page break; type 43 uses it to decide where to
    // break.
    int pages = 0;
    int16_t moisDepart = 0, anneeDepart = 0, moisFin = 0, anneeFin = 0, jourTmp = 0;
    DateDuJour(DateDepart, jourTmp, moisDepart, anneeDepart);
    DateDuJour(DateFinale, jourTmp, moisFin, anneeFin);
    static const char* const codes[4] = {"", "AMO", "PRO", "SAN"};
    static const char* const prefixes[4] = {"", "AMOUR", "PROFE", "SANTE"};
    // Natal points examined for each domain. They index the 15 rows of paires, so a point above 14
    // needs a larger table.
    const std::vector<int16_t> pointsDomaine[4] = {{}, {14, 1, 3}, {13, 0, 2, 4}, {14, 0, 4}};
    for (int16_t dom = 1; dom <= 3; ++dom) {
        if (masque.mid(dom - 1, 1) != QLatin1String("1")) continue;
        Etape([&] {
            if (TypeParmi(t, {30, 31, 33, 34, 36, 37, 39, 40})) {
                memo(kParagrapheDates);
                memo(u'£' + NomDomaine(dom));
            } else if (TypeParmi(t, {42, 43})) {
                memo(u'_' + QLatin1String(prefixes[dom]) + QStringLiteral("|DA|") +
                     LibelleMois(moisDepart, anneeDepart, moisFin, anneeFin));
            } else {
                memo(u'@' + NomDomaine(dom));
            }
        });
        // The day up to which each pair (natal point, planet) has been told.
        std::array<std::array<double, 10>, 15> paires;
        // Starts far before the period so that the first contact of each pair passes the test. The
        // table is new for each domain, so the same contact can be told under several domains.
        for (auto& l : paires) l.fill(-2451545.0);
        // A study in months makes two passes, 0 for planets 5 to 9 dated in months and 1 for
        // faster planets dated in days. A study in days makes only the second.
        for (int passe = duree >= 0 ? 0 : 1; passe <= 1; ++passe) {
            // The room left in the card list caps the cards of this pass; some types lower it
            // further below.
            int limite = fiche.GetFicheMax() - fiche.GetFicheNb();
            int nombre = 0;
            QString liste;
            Etape([&] {
                if (passe == 0) {
                    // Planets are listed as two-digit numbers, here 5 to 9. Their order counts:
                    // within a day, the earlier ones take the remaining room first.
                    liste = QStringLiteral("0506070809");
                    if (TypeParmi(t, {30, 31})) {
                        memo(kParagrapheDates);
                        memo(u'@' + LibelleEtude(8652, "Transits des 'planètes lentes'"));
                        ++pages;
                    } else if (TypeParmi(t, {42, 43})) {
                        memo(u'£' + LibelleEtude(8653, "Toile de fond"));
                        ++pages;
                    }
                } else if (duree >= 0) {
                    if (TypeParmi(t, {30, 31})) {
                        memo(kParagrapheDates);
                        memo(u'@' + LibelleEtude(8654, "Transits de Mars"));
                        liste = QStringLiteral("04");
                    } else {
                        liste = QStringLiteral("00020304");
                    }
                } else if (TypeParmi(t, {38, 39, 40})) {
                    liste = QStringLiteral("0103020400");
                    limite = 2;
                } else if (t >= 32 && t <= 37) {
                    liste = QStringLiteral("01030204000506070809");
                } else {
                    liste = QStringLiteral("00020304");
                }
            });
            int16_t moisPrecedent = 0;
            bool fond = false;
            for (double d = DateDepart; d <= DateFinale + 1e-9 && nombre < limite; d += 1.0) {
                for (int k = 0; k + 2 <= liste.size(); k += 2) {
                    const int16_t p = int16_t(liste.mid(k, 2).toInt());
                    for (int16_t pt : pointsDomaine[dom])
                        Etape([&] {
                            QString etoiles;
                            if (pt <= 9) {
                                const int16_t f = natal.GetForce(pt);
                                etoiles = f >= 24 ? QStringLiteral("*** ") : f >= 16 ? QStringLiteral("** ")
                                                                          : f >= 8   ? QStringLiteral("* ")
                                                                                     : QString();
                            }
                            // Skips a day already covered by the card of this pair. A contact from
                            // day 10 to day 14 is told once, on day 10, and days 11 to 14 are
                            // passed over; if it forms again later, it gets a new card.
                            if (nombre >= limite || paires[size_t(pt)][size_t(p)] >= d) return;
                            const size_t o = size_t(Vb::Int(d - DateDepart + 1e-9));
                            const int16_t c = AspectTransit(p, jours.at(o)[size_t(p)], pt);
                            if (c == 0) return;
                            // A semi-sextile is told only where the user's aspect options class it.
                            if (c == 2 && HarmonieOption(c) < 0) return;
                            // Extends the contact day by day while the next day gives the same
                            // aspect code, so e ends as its last day.
                            double e = d;
                            while (e < DateFinale - 1e-9 &&
                                   AspectTransit(p, jours.at(size_t(Vb::Int(e + 1 - DateDepart + 1e-9)))[size_t(p)],
                                                 pt) == c)
                                e += 1.0;
                            int16_t j1 = 0, m1 = 0, a1 = 0, j2 = 0, m2 = 0, a2 = 0;
                            DateDuJour(d, j1, m1, a1);
                            DateDuJour(e, j2, m2, a2);
                            if (passe == 0) AjusterMois(j1, m1, a1, j2, m2, a2, d, e);
                            // Recorded before the keys without a card are discarded below, so
                            // those contacts are not examined again each day either.
                            paires[size_t(pt)][size_t(p)] = e;
                            // In the daily pass of a study in months, a card starting in another
                            // month opens a new section. As moisPrecedent starts at 0, the first
                            // card opens one too.
                            if (passe == 1 && duree >= 0 && m1 != moisPrecedent) {
                                if (TypeParmi(t, {30, 33, 36, 39, 42})) {
                                } else if (t == 43) {
                                    // Breaks only if something has been written since the last
                                    // break, which avoids an empty page.
                                    if (pages > 0) {
                                        memo(kSautDates);
                                        pages = 0;
                                    }
                                    memo(u'_' + QLatin1String(prefixes[dom]) + QStringLiteral("|DA|") + NomMois(m1) +
                                         u' ' + QString::number(a1));
                                    memo(u'£' + LibelleEtude(8655, "Prévisions jour par jour"));
                                    // The month heading takes the place of two blocks in the page
                                    // count.
                                    pages += 2;
                                } else {
                                    memo(kSautDates);
                                }
                            }
                            moisPrecedent = m1;
                            bool harmonieux = false;
                            // For a conjunction the nature depends on the planet: 0, 2, 3 and 5
                            // are harmonious, 1 is except on point 0, and 8 is only on points 1, 3
                            // and 13. Other planets are not.
                            if (c == 1) {
                                if (Vb::Parmi(p, {0, 2, 3, 5})) harmonieux = true;
                                else if (p == 1) harmonieux = pt != 0;
                                else if (p == 8) harmonieux = Vb::Parmi(pt, {1, 3, 13});
                            } else {
                                // Codes 3 and 5, 60 and 120 degrees, are harmonious; 30 degrees
                                // follows the user's option, and the remaining codes are not.
                                harmonieux = Vb::Parmi(c, {3, 5}) || (c == 2 && HarmonieOption(c) == 1);
                            }
                            // The key joins domain, natal point, moving planet and nature, in that
                            // order. It is written after the date heading.
                            const QString clef = QLatin1String(codes[dom]) + u' ' + CodesPointsEtude[size_t(pt)] +
                                                 u' ' + CodesPointsEtude[size_t(p)] + u' ' +
                                                 (harmonieux ? QStringLiteral("+++") : QStringLiteral("---"));
                            // These two keys get no card, and leaving before the counters change
                            // means that they use no room.
                            if (clef == QLatin1String("PRO SOL MER ---") || clef == QLatin1String("SAN SOL MER ---"))
                                return;
                            // In a study in days, the first contact of a planet above 4 is
                            // preceded by this marker, once per domain.
                            if (duree < 0 && t >= 32 && t <= 37 && p > 4 && !fond) {
                                memo(QStringLiteral("~TOILEDEFOND"));
                                fond = true;
                            }
                            const QString h =
                                passe == 0
                                    ? LibelleMois(m1, a1, m2, a2)
                                    : LibelleJours(j1, m1, j2, m2, TypeParmi(t, {32, 35, 38, 41}) ? int16_t(0) : a2);
                            if (t == 30) {
                                memo(kParagrapheDates);
                                QString aspect;
                                if (CodeDemarrage == 279) {
                                    // The heading names the aspect.
                                    AspectCourant = c;
                                    int16_t flags = 4;
                                    aspect = u' ' + GestionOptions::TexteAspect(flags).Texte;
                                }
                                memo(u'|' + etoiles + h + aspect + QStringLiteral("  |") + DeuxDates(p) +
                                     QStringLiteral(" - |") + DeuxDates(pt));
                            } else {
                                memo(u'@' + etoiles + h);
                            }
                            memo(u'_' + clef);
                            ++nombre;
                            ++pages;
                            // A type 43 page is full at 9 blocks in the first pass and 10 in the
                            // second. After a month heading, which counts 2, a page therefore
                            // holds 8 cards.
                            if (t == 43 && ((passe == 0 && pages == 9) || (passe == 1 && pages == 10))) {
                                memo(kSautDates);
                                pages = 0;
                            }
                        });
                    // The return inside the step cannot leave this loop, so the limit is tested
                    // again here; the day loop then stops on its own condition.
                    if (nombre >= limite) break;
                }
            }
            // Written once for each pass that produced no card, so a domain of a study in months
            // can receive it twice.
            if (nombre == 0) memo(QStringLiteral("_AUCUNTEXTE"));
        }
        // Types 30, 33, 36, 39 and 42 run their domains on without a page break; the others start
        // each domain with a fresh count.
        if (!TypeParmi(t, {30, 33, 36, 39, 42})) {
            memo(kSautDates);
            pages = 0;
        }
    }
}
