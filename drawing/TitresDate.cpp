// The date line of a chart heading: the moment of the chart, of the charts compared, of a date
// search or of a lunation, by command.
#include "drawing/Titres.h"
#include "drawing/TitresInterne.h"

#include "astro/ThemesDerives.h"
#include "atlas/EtatSaisie.h"
#include "charts/EtatCartes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/ValeursSpeciales.h"
#include "drawing/EtatDessin.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "core/CatalogueCommandes.h"

using namespace TitresInterne;

namespace {

// Fixes the third argument of GetLigneDateTitre at 2; GetLigneRecherche, which has a precision of
// its own to pass, calls that method directly.
QString D(int16_t slot, int16_t style, int16_t lieu) { return TI::GetLigneDateTitre(slot, style, 2, lieu); }


// " (" + text + " : " date time T.U. ")" of a moment in the calendar of a slot.
QString MomentEntreParentheses(int32_t texte, const QString& separateur, int16_t calendrier, double jour)
{
    const QString date = MiseEnForme::FormatDate(2, 2, calendrier, jour);
    // The hour comes from the shared HeureDat, not from jour, so the date is formatted in a
    // statement of its own first: within this one expression the order of the two calls would not
    // be guaranteed.
    return QStringLiteral(" (") + T(texte) + separateur + date + u' ' + MiseEnForme::FormatHeure(false, 2, HeureDat) +
           u' ' + T(1212) + u')';
}

// Puts OptInt(256) back.
class GardeOptionAge {
public:
    // Option 256 reads 0 for as long as the guard lives; the destructor restores it on whichever
    // path leaves the scope.
    GardeOptionAge() : m_valeur(OptInt[256]) { OptInt[256] = 0; }
    ~GardeOptionAge() { OptInt[256] = m_valeur; }

private:
    int16_t m_valeur;
};

}  // namespace

namespace TI {

QString GetTexteAPartirDu(int16_t style, int16_t calendrier, double jour)
{
    return T(1397) + u' ' + MiseEnForme::FormatDate(style, 2, calendrier, jour);
}

QString GetLigneDateRectifiee()
{
    // Slot 2's line is finished before the rectified moment is formatted, so that nothing it does
    // comes between FormatDate and the read of HeureDat.
    const QString d = D(2, 2, 1);
    const QString date = MiseEnForme::FormatDate(2, 2, CalendrierSlot[2], NaissanceRectifieeConception);
    return d + QStringLiteral(" (") + T(3316) + SeparateurDeuxPoints + date + u' ' +
           MiseEnForme::FormatHeure(false, 2, HeureDat) + u' ' + T(1212) + u')';
}

// Puts the two ends of a search into text numeroTexte, the start for |1 and the end for |2. The
// end is settled first because the same branches choose the style, which the start then shares.
QString GetLigneRecherche(int16_t marqueStyle, int16_t precision, int32_t numeroTexte)
{
    const GardeOptionAge garde;
    const int16_t k = CommandePrecedente == 358 ? 358 : CommandeCarte;
    int16_t style = 1;
    QString fin;
    if (AS::DansClasseCommande("date-recherche-avec-fin", k)) {
        style = 4;
        fin = MiseEnForme::FormatDate(4, precision, CalendrierSlot[2], DateFinRecherche);
    } else if (k == 400) {
        style = 1;
        fin = GetLigneDateTitre(2, 1, precision, 2);
    } else {
        // With marqueStyle at -1, as GetLigneDateCommande passes it, the style is 1, unless the
        // previous command passes the transit test or is 554, which gives 4.
        if (EstTexteDatesTransits(CommandePrecedente) || CommandePrecedente == 554) style = 4;
        else style = marqueStyle != -1 ? 6 : 1;
        fin = GetLigneDateTitre(2, style, precision, 2);
    }
    const QString debut = GetLigneDateTitre(1, style, precision, 2);
    return Ressources::TexteParametres(numeroTexte, {QStringLiteral("|1"), debut, QStringLiteral("|2"), fin});
}

QString GetLignesDatesNiveaux()
{
    QString r;
    for (int i = 0; i < 4; ++i) {
        if (CommandesNiveaux[size_t(i)] == kNiveauVide) continue;
        // The separator waits until r holds text, so empty levels at the front leave no stray
        // mark: levels 0 and 2 alone give "A && B".
        if (!r.isEmpty()) r += QStringLiteral(" && ");
        r += GetLigneDateHeureLieu(QString(), true, SaisiesNiveaux[size_t(i)], 2, false, 0, true, false, false);
    }
    return r;
}

// Tries the layout first, then the command classes, then single commands, and falls back on slot
// 2; the first match wins, so a command added to a class no longer reaches its case below. Some
// cases also set SlotCourant, which the callers read next to describe the technique.
QString GetLigneDateCommande(int16_t commande, bool mondiale, int16_t modeLieu)
{
    if (ModeAffichage != 1 && (TypeDispositionPrecedente == 5 || TypeDisposition == 8)) return GetLignesDatesNiveaux();
    // A table or a list of lunations is dated by the chart window's command. The parameter itself
    // stays unchanged, and the later tests for 266, 80 and 96 read it rather than c.
    int16_t c = (EstCommandeTableau(commande) || EstListeLunaisons(commande)) ? CommandeCarteFenetre : commande;
    if (c == 358) c = CommandeCarte;
    const bool plusieurs = Dans(TypeDisposition, {2, 3, 4, 5, 8});
    if (AS::DansClasseCommande("date-titre-carte-seule", c))
        return plusieurs ? D(0, 2, 1) : D(0, 1, 0);
    if (AS::DansClasseCommande("date-titre-deux-niveaux", c)) return D(0, 2, 1);
    if (c == 553) return D(0, 2, 2);
    if (AS::DansClasseCommande("date-titre-natal-seul", c)) return D(0, 1, 0);
    switch (c) {
    case 490:
        // The sphere draws the chart of the command's aspect slot: its caption names that chart.
        SlotCourant = std::clamp<int16_t>(NiveauAspectsCommande(c), 0, 3);
        return D(SlotCourant, 2, 1);
    case 85: case 491: case 565:
        // The slot is stored as well as passed on: LegendesFenetre and AfficherTitreCarte describe
        // the technique of SlotCourant after this call, so caption and date speak of the same
        // chart.
        SlotCourant = (CommandeCarte == 85 && TypeDisposition == 3 && NiveauCourant == 2) ? 1 : 2;
        return D(SlotCourant, 1, 0);
    case 256:
        SlotCourant = (TypeDisposition == 3 && NiveauCourant == 2) ? 1 : 2;
        return D(SlotCourant, 1, 0);
    case 382:
        SlotCourant = 2;
        return D(2, 0, 0);
    case 406:
        SlotCourant = 3;
        return D(3, 1, 0);
    case 117: case 636: case 637: {
        const int16_t n = plusieurs ? 2 : 1;
        return D(0, n, 2) + QStringLiteral("  ") + T(1399) + QStringLiteral("  ") + D(1, n, 2);
    }
    case 69:
        // The calculated day is stored before D writes slot 2's line, and it stays stored
        // afterwards. The bracket takes the gap between the slots' own days: 2451555 against
        // 2451545 passes 10.
        JourJulienCalculSlot[2] = TableValeursSpeciales[0];
        return T(1400) + u' ' + D(2, 1, 2) + QStringLiteral(" (") +
               MiseEnForme::FormatAngleSigne(JourJulienSlot[2] - JourJulienSlot[0], -44) + u')';
    case 149: case 150: return GetTexteAPartirDu(4, CalendrierSlot[2], TableValeursSpeciales[0]);
    case 81: case 383: case 492: case 603: return GetTexteAPartirDu(4, CalendrierSlot[1], JourJulienSlot[1]);
    case 36: case 266:
        // The span from slot 0's moment to slot 1's is the run's only in the stepped verification
        // (slot 0 walked to slot 1's moment); a run over chart files counts charts of every date,
        // and slot 0 then holds the last chart read.
        if (MethodeStatistique != 1) return {};
        if (commande == 266) {
            const QString avance =
                ServicesDesTitres.TexteAvanceTemps ? ServicesDesTitres.TexteAvanceTemps() : QString();
            return D(0, 2, 2) + QStringLiteral(" ... ") + D(1, 2, 2) + u' ' + T(3038) + u' ' + avance;
        }
        return MiseEnForme::FormatDate(4, 2, CalendrierSlot[0], JourJulienSlot[0]) + QStringLiteral(" ... ") +
               MiseEnForme::FormatDate(4, 2, CalendrierSlot[1], JourJulienSlot[1]);
    case 545:
        return MiseEnForme::FormatDate(4, 2, CalendrierSlot[1], JourJulienSlot[1]) + QStringLiteral(" ... ") +
               MiseEnForme::FormatDate(4, 2, CalendrierSlot[3], JourJulienSlot[3]) + u' ' + LigneCarteCourante;
    case 299: case 300: case 301: case 393: case 403: case 404: {
        QString e;
        // A DateParticuliere of 0 stands for no date, and display mode 0 leaves the bracket out
        // even when there is one.
        if (DateParticuliere != 0 && ModeAffichage != 0)
            e = MomentEntreParentheses(1310, QStringLiteral(" : "), CalendrierSlot[2], DateParticuliere);
        return D(0, 2, 1) + e;
    }
    case 334:
        return D(0, 1, 1) +
               MomentEntreParentheses(1401, QStringLiteral(" "), CalendrierSlot[2], JourJulienCalculSlot[2]);
    case 376: return GetLigneDateRectifiee();
    case 627: return QStringLiteral("Table de TS");
    case 348: case 349: case 454: case 598: case 428: case 540: case 307: return {};
    default: break;
    }
    if (AS::DansClasseCommande("date-titre-recherche", c))
        return GetLigneRecherche(-1, 2, 1402);
    // Every other command: the date of slot 2.
    int16_t style = 2, lieu = 1;
    // Layouts 2, 3, 4, 5 and 8, the same set as plusieurs, keep style 2 and place 1. For the
    // others the place depends on the second word of EtatPasTemps: "3 2 5" gives 2, and a missing
    // word gives 0.
    if (TypeDisposition < 2 || (TypeDisposition > 5 && TypeDisposition != 8)) {
        style = 1;
        lieu = EtatPasTemps.section(u' ', 1, 1) == u"2" ? 2 : 0;
    }
    if (mondiale) lieu = modeLieu;
    if (CommandeCarte == 310) NiveauxSaisie.Niveaux[size_t(SaisieDeNiveauFenetre(2))].Ville = -1;
    // The flag covers the building of this one line and is down again before the age is added.
    DateSansDecalage = true;
    QString ligne = D(2, style, lieu);
    DateSansDecalage = false;
    if (commande == 80 && OptInt[94] == 6)
        ligne +=
            QStringLiteral(" (") + MiseEnForme::FormatAngleSigne(ASTHEME::GetAgeAnnees(JourJulienSlot[2]), -44) + u')';
    if (commande == 96 && OptInt[146] == 1) ligne.clear();
    return ligne;
}

}  // namespace TI
