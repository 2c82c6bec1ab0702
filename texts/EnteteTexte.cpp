/*
 * Builds the tag and value string of a text's header from the chart slots, the current commands
 * and the hooks of ServicesEntete. ConstruireBalisesEntete adds the parts in a fixed order, with
 * names, birth lines and places from the small functions above it, and ends with the period, whose
 * form CodePeriodePrevision chooses for a forecast. An unset hook gives an empty value or a local
 * fallback, so a header can be built before the upper layers are installed.
 */
#include "texts/EnteteTexte.h"

#include "charts/DonneesCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "core/LangueTextes.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "texts/ModulesTexte.h"
#include "texts/RecherchesModules.h"
#include "texts/Substitution.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace GestionShowTextes {

namespace {

QString T(int32_t n) { return Ressources::Texte(n); }

bool SlotValide(int16_t s) { return s >= 0 && s < kNombreSlots; }

QString NomComplet(int16_t slot)
{
    // An installed hook gets the slot number unchecked; the range test protects only the local
    // fallback.
    if (ServicesEntete.NomCompletCarte) return ServicesEntete.NomCompletCarte(slot);
    if (!SlotValide(slot)) return {};
    const QString nom = NomSlot[size_t(slot)].trimmed(), prenom = PrenomSlot[size_t(slot)].trimmed();
    return prenom.isEmpty() ? nom : prenom + u' ' + nom;
}

QString LigneDonnees(const QString& separateur, bool slot3Sauve, int16_t slot, int16_t precision, bool avecDate,
                     int16_t styleJour, bool avecUT, bool avecCoordonnees, bool avecLieu)
{
    // Calling an empty std::function throws, hence the test before each hook is used.
    if (!ServicesEntete.LigneDateHeureLieu) return {};
    return ServicesEntete.LigneDateHeureLieu(separateur, slot3Sauve, slot, precision, avecDate, styleJour, avecUT,
                                             avecCoordonnees, avecLieu);
}

QString PeriodeTechnique(int16_t precision, int16_t style, int32_t numero)
{
    return ServicesEntete.TextePeriodeTechnique ? ServicesEntete.TextePeriodeTechnique(precision, style, numero)
                                                : QString();
}

bool EstRoue(int16_t commande)
{
    const auto& classe = PO::ServicesSubstitution.DansClasse;
    return classe && classe(QStringLiteral("roue"), commande);
}

}  // namespace

int16_t CodePeriodePrevision(int16_t c, int16_t commandePrecedente, const QString& ligneChoix)
{
    if (commandePrecedente == 554) return 10;
    // These commands and 437 must be tested before the general rule for numbers above 423, which
    // would give them all 4.
    if (c == 424 || c == 529) return 10;
    if (c == 437) {
        // The second character of the choice line read as a number: anything else reads as 0.
        const int choix = ligneChoix.size() >= 2 && ligneChoix[1].isDigit() ? ligneChoix[1].digitValue() : 0;
        // A choice line "02" gives 2 and so code 10, while an empty line gives 0 and so code 11.
        switch (choix) {
        case 0:
        case 3: return 11;
        case 1: return 4;
        case 2: return 10;
        default: return 0;
        }
    }
    if (c > 423) return 4;
    if (c == 423) return 0;
    // Within this range 375 alone covers a span of dates; the other commands take slot 1's date.
    if (c >= 333 && c <= 422) return c == 375 ? 10 : 4;
    if (c == 83 || c == 332) return 0;
    if (c == 106) return 10;
    return 4;
}

QString LibelleNatif(int16_t slot, const QString& joint)
{
    if (!SlotValide(slot)) return {};
    const int16_t sexe = S0A::GetCodeSexe(ComplementsSlot[size_t(slot)].Sexe);
    return S0A::TexteNeLe(sexe) + u' ' + MiseEnForme::FormatDateHeureSlot(slot, true, joint);
}

QString LibelleLieu(int16_t slot)
{
    if (!SlotValide(slot)) return {};
    const QString ville = VilleSlot[size_t(slot)];
    // Tested on the raw field, before trimming.
    if (ville.startsWith(QChar(0))) return {};
    static const QRegularExpression kBlancs(QStringLiteral(" {3,}"));
    // Works on a trimmed copy, so the slot keeps its own spacing; five blanks between two words
    // become two, and a pair stays as it is.
    return ville.trimmed().replace(kBlancs, QStringLiteral("  "));
}

QString DateDuJourTexte()
{
    // Kept when the language number is outside 1 to 6; a LangueTextes of 0 hands the choice to
    // LangueCourante.
    QLocale::Language langue = QLocale::system().language();
    switch (LangueTextes != 0 ? LangueTextes : LangueCourante) {
    case 1: langue = QLocale::French; break;
    case 2: langue = QLocale::English; break;
    case 3: langue = QLocale::Italian; break;
    case 4: langue = QLocale::Spanish; break;
    case 5: langue = QLocale::German; break;
    case 6: langue = QLocale::Arabic; break;
    default: break;
    }
    return QLocale(langue).toString(QDate::currentDate(), QLocale::LongFormat);
}

QString ConstruireBalisesEntete(int16_t genre)
{
    QString b = QStringLiteral("|LE|") + DateDuJourTexte();
    if (GestionTextes::TypeTexteCommande(CommandePrecedente, CommandeFenetre, EstRoue(CommandeFenetre)) == 83) {
        // Must come before FormatAnnee, which takes no date of its own; slot 2 supplies the day.
        GestionDate::GetDat0(0, CalendrierSlot[2], JourJulienSlot[2]);
        b += QStringLiteral("|A2|") + MiseEnForme::FormatAnnee();
    }
    b += QStringLiteral("|T1|") + NomComplet(0);
    if (CommandeCarte == 85) b += MiseEnForme::EntreParentheses(T(1345));
    // The tag is written for every kind, so that it is replaced by nothing when there is no second
    // name; command 85 still adds its bracketed word.
    b += QStringLiteral("|T2|");
    if (genre == 2) b += NomComplet(1);
    if (CommandeCarte == 85) b += MiseEnForme::EntreParentheses(T(1347));
    b += QStringLiteral("|NE|");
    // A comparison of two charts leaves the birth line empty, except under command 466, which
    // gives both lines, the second under "|N2|".
    if (genre != 2 || CommandePrecedente == 466)
        b += LibelleNatif(0, CommandePrecedente == 554 ? QStringLiteral("NO") : QString());
    b += QStringLiteral("|VI|") + LibelleLieu(0);
    if (genre == 2) b += QStringLiteral("|V2|") + LibelleLieu(1);
    if (CommandePrecedente == 466) b += QStringLiteral("|N2|") + LibelleNatif(1, QString());
    b += QStringLiteral("|JJ|");
    if (genre == 3) {
        // Other families leave the period of a solar return empty.
        if (FamilleTextes == 0) {
            if (ServicesEntete.PeriodeRevolutionFenetre) b += ServicesEntete.PeriodeRevolutionFenetre();
        } else if (FamilleTextes == 1 || FamilleTextes == 2) {
            b += GestionDate::TextePeriode(JourJulienCalculSlot[2], true, true, 0);
        }
    }
    // Past this point only a forecast remains, so the choice line is not asked for in other kinds.
    if (genre != 1) return b;

    const QString ligneChoix = ServicesEntete.LigneChoix ? ServicesEntete.LigneChoix(LigneChoixModule) : QString();
    switch (CodePeriodePrevision(CommandeCarte, CommandePrecedente, ligneChoix)) {
    case 0:
        b += T(1398) + u' ' + LigneDonnees(QString(), true, 2, 2, false, 0, true, false, true);
        break;
    case 10: b += PeriodeTechnique(4, 4, 1274); break;
    case 11: b += PeriodeTechnique(6, 4, 4422); break;
    // Takes code 4, the only other code that CodePeriodePrevision returns.
    default:
        b += T(1398) + u' ' + MiseEnForme::FormatDate(4, 4, CalendrierSlot[1], JourJulienSlot[1]);
        break;
    }
    return b;
}

}  // namespace GestionShowTextes
