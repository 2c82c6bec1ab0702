/*
 * Turns the codes embedded in a text into values of the current chart. SubstituerVariables looks
 * for the marker of one kind of code, reads the digits behind it, works out a value and splices it
 * in before searching on. For chart items it hands number and letter to ElementCarte, which goes
 * to a helper for points, houses, aspects or strengths, or answers a numbered item itself. The
 * helpers read the shared slot arrays and options, so they print what the last computation left
 * there.
 */
#include "texts/Substitution.h"

#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "core/EntierSur.h"

#include <QStringList>
#include <algorithm>
#include <QSet>
#include <cmath>

namespace PO {

namespace {

constexpr double kDegresParRadian = 180.0 / 3.14159265358979323846;

bool DansClasse(const char* classe, int16_t commande)
{
    return ServicesSubstitution.DansClasse && ServicesSubstitution.DansClasse(QString::fromLatin1(classe), commande);
}

int16_t CommandeNiveauCourant() { return CommandesNiveaux[std::clamp<int16_t>(NiveauCourant, 0, 3)]; }

// The age of the slot's person, in years and months (texts 3246 and 4250).
QString TexteAge(int16_t slot)
{
    // The class decides which date the age is counted to: slot 2 under a direction or progression
    // takes the date of slot 1, the current-day class takes today, and otherwise the slot's own
    // date stands.
    double date = JourJulienSlot[slot];
    const int16_t commande = CommandeNiveauCourant();
    if (DansClasse("direction-progression", commande) && slot == 2)
        date = JourJulienSlot[1];
    else if (DansClasse("age-date-du-jour", commande))
        date = GestionDate::JourMaintenant();
    // The 15 days added, about half a month, make the cut to whole months a rounding: 355 days
    // give 370 / 365.24 = 1.013, thus 1 year 0 months, where the bare count would give 0 years 11
    // months.
    const double age = (date + 15 - JourJulienSlot[0]) / 365.24219647;
    const double ans = std::floor(age);
    const double mois = std::floor((age - ans) * 12);
    return QString::number(static_cast<int64_t>(ans)) + u' ' + Ressources::Texte(3246) + u' ' +
           QString::number(static_cast<int64_t>(mois)) + u' ' + Ressources::Texte(4250);
}

QString HorsLimites(const QString& chiffres)
{
    return QStringLiteral("[") + chiffres + QStringLiteral("] ") + Ressources::Texte(5348);
}

QString ValeurVariable(int n)
{
    if (n < 0 || n >= static_cast<int>(VariablesScript.size()))
        return QStringLiteral("-----");
    int largeur = 3;
    QString motif;
    if (EstVariableDecimale(n)) {
        largeur = 5;
        // One fraction among the decimal variables is enough to give them all one decimal, which
        // keeps columns aligned: if some variable holds 2.5, a 4 is printed as 4.0. Either decimal
        // mark counts.
        for (size_t i = 0; i < VariablesScript.size(); ++i) {
            const double v = VariablesScript[i];
            if (v == 0 || !EstVariableDecimale(static_cast<int>(i)))
                continue;
            const QString t = Vb::Format(v, QString());
            if (t.contains(u',') || t.contains(u'.')) {
                motif = QStringLiteral("#0.0");
                break;
            }
        }
    }
    // Padding on the left and then cutting from the right fixes the width: a whole-number 7
    // becomes two spaces and 7. Of a longer number just the last characters remain, so 1234 in
    // three characters prints 234.
    return (QStringLiteral("    ") + Vb::Format(VariablesScript[n], motif)).right(largeur);
}

// A point's position with its marks; the second display system and the Earth's name added.
QString PositionPoint(int16_t slot, int16_t p)
{
    const auto& calcul = ASTHEME::ServicesCalculInstalles();
    if (calcul.PreparerTraceCarte)
        calcul.PreparerTraceCarte(CommandeCourante);
    if (!FC::PointSelectionne(false, slot, p, 1))
        return QString();
    const double degres = LongitudePoint[slot][p] * kDegresParRadian;
    QString t = MiseEnForme::FormatPositionPoint(slot, p, 4, 4, VitessePoint[slot][p] < 0,
                                                 CANEW::EstPointEphemeride(p), degres, 0).Texte;
    if (SansHeureSlot[slot] == 0 && OptInt[52] != 0 && ServicesSubstitution.PositionSecondaire) {
        const QString second = ServicesSubstitution.PositionSecondaire(OptInt[52], p, degres);
        if (!second.isEmpty())
            t += u' ' + second;
    }
    if (p == 0 && (CentreSlot[slot] == 1 || CentreSlot[slot] == 3))
        t += MiseEnForme::EntreParentheses(NomsPoints[60]);
    return t;
}

QString PositionMaison(int16_t slot, int h)
{
    // House system 18 has eight houses, hence the last index 7 rather than 11. An index out of
    // range gives an empty text here, not the out-of-limits notice used for points and strengths.
    const int derniere = SystemeMaisonsSlot[slot] == 18 ? 7 : 11;
    if (h < 0 || h > derniere)
        return QString();
    if (OptInt[71] == 2) {
        const double debut = SphereLocale::GetDebutMaison(false, static_cast<int16_t>(h), slot) * kDegresParRadian;
        return MiseEnForme::FormatPositionSigne(true, slot, debut, 7, 4);
    }
    return MiseEnForme::FormatPositionPoint(slot, -1, 4, 4, false, false, CuspesSlot[slot][h] * kDegresParRadian,
                                            0).Texte;
}

// The slot on the other side of the aspect pair shown.
int16_t SlotPartenaire(int16_t s) { return SlotsAspects[0] == s ? SlotsAspects[1] : SlotsAspects[0]; }

// Chooses which entries of the shared aspect list belong to the slot's listing. Slots 0 and 3 want
// both ends in the slot, the others an end in the partner slot; the two command tests come first
// because they replace that rule.
bool AspectRetenu(const AspectTrouve& a, int16_t s)
{
    const int16_t partenaire = SlotPartenaire(s);
    const bool deuxDans = a.Slot1 == s && a.Slot2 == s;
    const bool unPartenaire = a.Slot1 == partenaire || a.Slot2 == partenaire;
    if (CommandeFenetre == 637)   // the composite of the two derived charts: its own slots only
        return s >= 2 && deuxDans;
    if (DansClasse("composite-synastrie", CommandeFenetre))
        return s < 2 ? deuxDans : unPartenaire;
    if (s == 0 || s == 3)
        return deuxDans;
    return unPartenaire;
}

// The aspects of one code in the list, two to a line.
QString ListeAspectsCode(int16_t slot, int code)
{
    CodeAspectTexte = static_cast<int16_t>(code);
    QString t;
    int rang = 0;
    // The summaries compute the aspects of a chart in more than one pass: an aspect between the
    // same two points of the same slots is listed once.
    QSet<uint32_t> vus;
    for (int i = 0; i < std::min<int>(NbAspects, kMaxAspects); ++i) {
        const AspectTrouve& a = ListeAspects[static_cast<size_t>(i)];
        if (a.Code != code || !AspectRetenu(a, slot))
            continue;
        // Four numbers packed a byte each into one key: point 3 of slot 0 with point 5 of slot 2
        // gives 0x03000502. The key depends on the order of the two ends.
        const uint32_t paire = uint32_t(a.Point1) << 24 | uint32_t(a.Slot1) << 16 | uint32_t(a.Point2) << 8 | a.Slot2;
        if (vus.contains(paire))
            continue;
        vus.insert(paire);
        double angle = std::fabs(static_cast<double>(a.Valeur));
        if (angle > 180)
            angle = 360 - angle;
        t += NomsPoints[13 + std::min<size_t>(a.Point1, 55)] + QStringLiteral(" - ") +
             NomsPoints[13 + std::min<size_t>(a.Point2, 55)] +
             MiseEnForme::EntreParentheses(MiseEnForme::FormatAngleSimple(static_cast<float>(angle), 34));
        // The first entry of a line ends in a tab, the second in a paragraph mark. A list with an
        // odd count would end in a tab, which is turned into a paragraph mark after the loop.
        t += (rang++ % 2 == 0) ? QStringLiteral("\t") : QStringLiteral("\\par ");
    }
    if (t.endsWith(u'\t'))
        t = t.left(t.size() - 1) + QStringLiteral("\\par ");
    return t;
}

QString ForcePlanete(int16_t slot, int16_t p)
{
    if (!FC::PointSelectionne(false, slot, p, 1))
        return QString();
    // 360000 is the mark for no strength, used as well when the service is absent; it prints as
    // nothing. A real score is cut down to the whole number below, 12.9 to 12.
    const double force = ServicesSubstitution.ForcePlanete ? ServicesSubstitution.ForcePlanete(slot, p) : 360000.0;
    if (force == 360000.0)
        return QString();
    return QString::number(static_cast<int64_t>(std::floor(force)));
}

// Field i of the slot's data line (fields separated by "|").
QString ChampLigneDonnees(const QStringList& champs, int i) { return i < champs.size() ? champs[i] : QString(); }

}  // namespace

bool EstVariableDecimale(int n)
{
    return !((n >= 26 && n <= 48) || (n >= 76 && n <= 98) || (n >= 126 && n <= 137) || (n >= 176 && n <= 187) ||
             (n >= 226 && n <= 235));
}

QString ElementCarte(int n, QChar lettre, const QString& chiffres, const QString& ligneDonnees)
{
    const int16_t slot = std::clamp<int16_t>(SlotCourant, 0, 3);
    const QChar l = lettre.toUpper();
    if (l == u'P' || l == u'F') {
        // Items are numbered from 1 and points from 0. Of the points 47 can be named and of the
        // strengths ten; 48P or 11F comes back in brackets with the out-of-limits text.
        const int p = n - 1;
        if (p < 0 || p > (l == u'F' ? 9 : 46))
            return HorsLimites(chiffres + lettre);
        return l == u'F' ? ForcePlanete(slot, static_cast<int16_t>(p)) : PositionPoint(slot, static_cast<int16_t>(p));
    }
    if (l == u'M')
        return PositionMaison(slot, n - 1);
    if (l == u'A')
        return ListeAspectsCode(slot, n);
    // Under a command of the composite class the date, age, place, sidereal time, ayanamsa and
    // nutation items give two dots, while the name and the items from 10 on are still answered.
    if (n >= 2 && n <= 9 && DansClasse("composite", CommandeNiveauCourant()))
        return QStringLiteral("..");
    const QStringList champs = ligneDonnees.split(u'|');
    switch (n) {
    case 1: return (NomSlot[slot] + u' ' + PrenomSlot[slot]).trimmed();
    case 2: return ChampLigneDonnees(champs, 0) + ChampLigneDonnees(champs, 1);
    case 3: return MiseEnForme::FormatDateHeureSlot(slot, true, QString());
    case 4: return TexteAge(slot);
    case 5: return VilleSlot[slot] + QStringLiteral(", ") + PaysSlot[slot].trimmed();
    case 6: return ChampLigneDonnees(champs, 3);
    case 7: return MiseEnForme::FormatHeure(false, 0, TempsSideralSlot[slot] * kDegresParRadian / 15.0);
    case 8: {
        const double a = AyanamsaSlot[slot] * kDegresParRadian;
        return (a < 0 ? QStringLiteral("- ") : QString()) + MiseEnForme::FormatAngle(std::fabs(a), 18);
    }
    case 9: {
        const double secondes = std::floor(std::fabs(NutationSlot[slot]) * kDegresParRadian * 3600.0);
        return (NutationSlot[slot] < 0 ? QStringLiteral("- ") : QString()) + QString::number(secondes, 'f', 0) +
               QStringLiteral(" \"");
    }
    case 10: return GestionOptions::NomSystemeMaisons(SystemeMaisonsSlot[slot], false);
    case 11: {
        bool suffixe = false;
        return GestionOptions::NomMethodeDominante(OptInt[38], suffixe, 0);
    }
    default: return QStringLiteral("-----");
    }
}

QString SubstituerVariables(int genre, QString& remplacement, const QString& texte)
{
    QString marque;
    int chiffres = 0;
    switch (genre) {
    case 1: marque = QStringLiteral("^^"); chiffres = 3; break;
    case 2: marque = QStringLiteral("$_"); chiffres = 2; break;
    case 3: marque = QStringLiteral("$$"); chiffres = 3; break;
    case 4: marque = QStringLiteral("&&"); chiffres = 3; break;
    // Any other kind is itself the code of a one-character marker without digits; kind 124, for
    // one, looks for the vertical bar.
    default: marque = QString(QChar(static_cast<char16_t>(std::clamp(genre, 0, 0xFFFF)))); chiffres = 0; break;
    }
    QString t = texte;
    // Items 2 and 6 of the chart items read the slot's data line, built once.
    QString ligneDonnees;
    if (genre == 4 && texte.contains(marque) && ServicesSubstitution.LigneDonneesSlot)
        ligneDonnees = ServicesSubstitution.LigneDonneesSlot(std::clamp<int16_t>(SlotCourant, 0, 3));
    qsizetype debut = 0;
    // Each turn ends in one of two ways: a rejected code leaves the text unchanged and debut just
    // behind its marker, an accepted one is spliced in and debut is set again from the value's
    // length.
    for (qsizetype p = t.indexOf(marque, debut); p >= 0; p = t.indexOf(marque, debut)) {
        debut = p + marque.size();
        const QString partie = t.mid(debut, chiffres);
        // Chart items have two digits and a letter, so 05P gives number 5 and letter P; the other
        // kinds use all their digits.
        const int n = chiffres == 0 ? 0 : Vb::EntierTronque<int>(Vb::Val(genre == 4 ? partie.left(2) : partie));
        QString valeur;
        switch (genre) {
        case 1:
            // Text that is no number reads as 0, so 0 is accepted only when written as three
            // zeros.
            if ((n <= 0 && partie != QStringLiteral("000")) || n > 255)
                continue;   // no character code: the code stays in the text
            valeur = QString(QChar(Cp1252::CaractereDe(static_cast<unsigned char>(n))));
            remplacement = valeur;
            break;
        case 2:
            if (n <= 0)
                continue;
            // Styles 19 and 31 leave the recorded style as it was; outside display modes 2 and 7
            // nothing is recorded.
            if (ModeAffichage == 2 || ModeAffichage == 7) {
                if (n != 19)
                    DernierCodePolice = static_cast<int16_t>(n == 31 ? DernierCodePolice : n);
            }
            valeur = remplacement;
            break;
        case 3:
            valeur = ValeurVariable(n);
            remplacement = valeur;
            break;
        case 4:
            valeur = ElementCarte(n, partie.size() >= 3 ? partie[2] : QChar(u' '), partie.left(2), ligneDonnees);
            remplacement = valeur;
            break;
        default:
            valeur = remplacement;
            break;
        }
        t.replace(p, marque.size() + partie.size(), valeur);
        debut = valeur.size() < chiffres ? p + 1 : p + marque.size();
    }
    return t;
}

}  // namespace PO
