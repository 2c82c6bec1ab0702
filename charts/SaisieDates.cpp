#include "charts/SaisieDates.h"

#include "charts/FlecheSaisie.h"
#include "charts/Saisie.h"
#include "charts/SaisieNiveaux.h"

#include "astro/FichiersEphemerides.h"
#include "atlas/ServicesSaisie.h"
#include "core/EntierSur.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <algorithm>
#include <cmath>

namespace {

using SaisieNiveaux::Enreg;
using SaisieNiveaux::N;
using SaisieNiveaux::Focus;
using SaisieNiveaux::Bip;

// Whether the level enters box k (the box is shown) and the box can take the focus.
bool CaseUtilisable(int16_t niveau, int16_t k)
{
    const EnregNiveauSaisie& e = Enreg(niveau);
    const bool utilisee = k == 0   ? e.Jour
                          : k == 1 ? e.Mois
                          : k == 2 ? e.Annee
                          : k == 3 ? e.Heure
                          : k == 4 ? e.Minute
                                   : e.Seconde;
    return utilisee && N(niveau).DatesActives;
}

// The value of a box's text, to the nearest whole number.
// A value beyond the int range saturates (and stays out of every box's range) instead of wrapping
// round into it.
int ValeurCase(const QString& t) { return Vb::EntierArrondi<int>(Vb::Val(t)); }

bool DansPlage(int16_t k, int v)
{
    const S0A::PlageCaseDate p = S0A::GetPlageCaseDate(k);
    return v >= p.minimum && v <= p.maximum;
}

// "Hr : Incorrect value. (0 - 23)": the box's caption, and the values it takes.
QString TexteValeurRefusee(int16_t k)
{
    static const int kLegendes[6] = {2199, 1820, 2202, 2201, 2200, 2198};
    const S0A::PlageCaseDate p = S0A::GetPlageCaseDate(k);
    // A day or a month is never 0 (an empty box stands for none).
    const int minimum = k <= 1 ? 1 : p.minimum;
    return Ressources::NettoyerLibelle(Ressources::Texte(kLegendes[std::clamp<int16_t>(k, 0, 5)])) +
           QStringLiteral(" : ") + Ressources::Texte(1551) + QStringLiteral(" (%1 - %2)").arg(minimum).arg(p.maximum);
}

}  // namespace

namespace S0A {

PlageCaseDate GetPlageCaseDate(int16_t k)
{
    switch (k) {
    case 0: return {0, 31};
    case 1: return {0, 12};
    // The ephemeris's own limits hold the start codes of the long ranges.
    case 2: return {std::min(-4000, CANEW::GetAnneeMinPoint(0)), std::max(8000, CANEW::GetAnneeMaxPoint(0))};
    case 3: return {0, 23};
    default: return {0, 59};
    }
}

ToucheCaseDate FiltrerToucheDate(int16_t niveau, int16_t k, int code, const QString& texte, int curseur,
                                 bool selection)
{
    ToucheCaseDate r{code, texte, curseur};
    if (code == 3 || code == 8 || code == 22 || code == 24) return r;
    if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
    r.touche = code;
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    const int16_t premiere = int16_t(niveau * 6);
    const int16_t type = NiveauxSaisie.TypeSaisie;
    if (type == -1 || type == -2) {
        if (code == '&') {
            r.touche = 0;
            // The box before, in the order the boxes stand on the form.
            for (int16_t rang = int16_t(RangCaseDate(k) - 1); rang >= 0; --rang) {
                const int16_t j = CaseDateAuRang(rang);
                if (CaseUtilisable(niveau, j)) {
                    Focus(QStringLiteral("Txts"), int16_t(premiere + j));
                    return r;
                }
            }
            Focus(SaisieSimplifiee ? QStringLiteral("CmdVil") : QStringLiteral("TxtVil"), niveau);
            return r;
        }
        if (code == '<' || code == '>') {
            r.touche = 0;
            // Levels 0 and 1 exchange the focus; the third level has no box to go to.
            if (niveau <= 1) Focus(QStringLiteral("Txts"), int16_t((1 - niveau) * 6 + k));
            return r;
        }
    }
    if (code == ' ' && !selection) {
        r.touche = 0;
        const int16_t derniere = (!SaisieSimplifiee && Enreg(niveau).Seconde) ? 4 : 3;
        for (int16_t rang = int16_t(RangCaseDate(k) + 1); rang <= derniere; ++rang) {
            const int16_t j = CaseDateAuRang(rang);
            if (CaseUtilisable(niveau, j)) {
                Focus(QStringLiteral("Txts"), int16_t(premiere + j));
                return r;
            }
        }
        if (!SaisieSimplifiee) Focus(QStringLiteral("TxtVil"), niveau);
        return r;
    }
    const bool chiffre = (code >= '0' && code <= '9') || code == 127;
    const bool moins = k == 2 && code == '-' && !texte.startsWith(u'-') && curseur == 0;
    if (!chiffre && !moins) {
        r.touche = 0;
        return r;
    }
    // A key inside a full box: the digit that would fall off the end goes first. A key at the
    // end is checked by the change of the box.
    if (!selection && !texte.isEmpty() && curseur < texte.size() && code != 127) {
        const QString donne = texte.left(curseur) + QChar(code) + texte.mid(curseur);
        if (!DansPlage(k, ValeurCase(donne))) r.texte.chop(1);
    }
    return r;
}

bool ChangerCaseDate(int16_t niveau, int16_t k, const QString& texte)
{
    if (BlocageCasesDate) return true;
    ChampsNiveau& c = N(niveau);
    // A minus sign typed first waits for its digits.
    if (texte == QLatin1String("-") && k == 2) {
        c.Dates[size_t(k)] = texte;
        return true;
    }
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    if (!DansPlage(k, ValeurCase(texte))) {
        // Refused with a beep, and the level's message box says which values the box takes.
        Bip();
        AfficherMessageSaisie(TexteValeurRefusee(k), kCouleurRouge);
        return false;
    }
    c.Dates[size_t(k)] = texte;
    if (k == 3 && texte.isEmpty()) {
        c.Dates[4].clear();
        if (!SaisieSimplifiee && Enreg(niveau).Seconde) c.Dates[5].clear();
    }
    if (SaisieSimplifiee) {
        const QChar lettre = OrdreDate.size() >= 3 ? OrdreDate[2] : QChar(u'A');
        const int16_t derniere = lettre == u'J' ? 0 : lettre == u'M' ? 1 : 2;
        if (k == derniere && ValeurCase(texte) > 0) {
            NiveauNouveau[size_t(niveau)] = false;
            PlacerFlecheNiveau(0);
            c.BoutonDUTActif = true;
        }
    }
    return true;
}

int DefilerCaseDate(int16_t niveau, int16_t k, int valeur)
{
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    PremiereCaseDate = int16_t(niveau * 6);
    ChampsNiveau& c = N(niveau);
    if (valeur == 0 && (k == 0 || k == 1)) valeur = 1;
    QString t;
    if (!EffacementNiveau && !(valeur == 0 && k != 2 && k != 3)) t = QString::number(valeur);
    if (!EffacementNiveau && (k == 4 || k == 5) && c.Dates[3].trimmed().isEmpty()) c.Dates[3] = QStringLiteral("0");
    c.Dates[size_t(k)] = t;
    return valeur;
}

}  // namespace S0A
