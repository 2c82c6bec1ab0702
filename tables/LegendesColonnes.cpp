/*
 * Turns a column code into the caption of that column, following rules read from a tab-separated
 * resource. TexteColonne looks the code up in the map that Regles builds once through Lire and
 * Codes; the rule's letter then selects a stored text, a name, a literal or a caption put together
 * by Composer. Composer reads shared program state (chart slots, commands, options, symbol font,
 * language) at the time of the call, so that state must be set before a caption is asked for, and
 * one code can give different captions.
 */
#include "tables/LegendesColonnes.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <QFile>

#include <cmath>

namespace LegendesColonnes {

namespace {

// The codes of a row: "5", "8-14" or "3,4,30,35"; empty on a malformed field.
std::vector<int16_t> Codes(const QString& champ)
{
    std::vector<int16_t> r;
    for (const QString& partie : champ.split(u',')) {
        bool ok1 = false, ok2 = false;
        // The search starts at index 1 so that a leading minus is a sign: "-1" is one code, "8-14"
        // a range, and "-1-3" runs from -1 to 3.
        const qsizetype tiret = partie.indexOf(u'-', 1);
        if (tiret > 0) {
            const int a = partie.left(tiret).toInt(&ok1), b = partie.mid(tiret + 1).toInt(&ok2);
            // One bad part discards the whole field, including codes already collected. The limits
            // -1 and 999 also keep the casts to int16_t exact.
            if (!ok1 || !ok2 || b < a || a < -1 || b > 999) return {};
            for (int c = a; c <= b; ++c) r.push_back(static_cast<int16_t>(c));
        } else {
            const int c = partie.toInt(&ok1);
            if (!ok1 || c < -1 || c > 999) return {};
            r.push_back(static_cast<int16_t>(c));
        }
    }
    return r;
}

// The text part asked by a caption style: 3 the long description, 2 the short part, 1 the first.
int16_t Partie(int16_t style)
{
    if (style == -2) return 3;
    // Style 2 takes the short part whatever the font, while style 0 does so only when the symbol
    // font is on; other styles fall through to the first part.
    if (style == 2 || (style == 0 && AvecFonteSymboles)) return 2;
    return 1;
}

// The form of a slot label: 0 for the long description, else the part.
int16_t Forme(int16_t style)
{
    // Differs from Partie only for style -2, where the slot label expects 0 instead of 3.
    return style == -2 ? int16_t(0) : Partie(style);
}

QString LibelleSlot(int16_t slot, int16_t style, bool glyphe)
{
    return GestionOptions::LibelleCarte(0, Forme(style), glyphe, slot);
}

// The harmonic number of the options: three decimals unless it is whole.
QString Harmonique()
{
    const double h = OptSimple[10];
    // 7 gives "7" and 7.5 gives "7.500".
    if (h == std::floor(h)) return QString::number(static_cast<long long>(h));
    return QString::number(h, 'f', 3);
}

bool EstCompositeSynastrie(int16_t c)
{
    // The hook may not be installed; the answer is then false and Composer goes on to the ordinary
    // chart title.
    return ServicesDesTitres.EstCompositeSynastrie && ServicesDesTitres.EstCompositeSynastrie(c);
}

QString NomMethode(int16_t methode, int16_t forme)
{
    bool suffixe = true;
    return GestionOptions::NomMethodeDominante(methode, suffixe, forme);
}

// The captions that depend on the chart context.
QString Composer(int16_t commande, int16_t code, int16_t style)
{
    const bool g = AvecFonteSymboles;
    const int16_t s1 = SlotsAspects[0], s2 = SlotsAspects[1];
    // Some cases test the argument commande, others the globals CommandeTableau,
    // CommandeSecondaire, CommandeCourante or CommandePrecedente. They are separate values, so one
    // cannot be swapped for another when a case is changed.
    switch (code) {
    // A glyph is asked for only in style 0 with the symbol font on; any other style gets words.
    case 1: return LibelleSlot(s1, style, style == 0 && g);
    case 2: return LibelleSlot(s2, style, style == 0 && g);
    case 5: return GR1::GetCaractereSymbole(371) + GR1::GetCaractereSymbole(372);
    case 6: return Ressources::TextePartie(3393, 2) + u' ' + Ressources::TextePartie(3394, 2);
    case 7: return LibelleSlot(0, style, false) + SeparateurDeuxPoints;
    case 8:
    // With the symbol font on, the style is ignored and the level's number stands for the label.
    case 12: return g ? GestionOptions::LibelleNumeroNiveau(s1) : LibelleSlot(s1, style, true);
    case 9: return g ? GestionOptions::LibelleNumeroNiveau(s2) : LibelleSlot(s2, style, true);
    case 10:
    case 13:
        return (g ? GestionOptions::LibelleNumeroNiveau(SlotAspecte) + u'*'
                  : LibelleSlot(SlotAspecte, style, true) + QStringLiteral(" * ")) +
               Harmonique();
    case 11: return Ressources::Texte(1903) + QStringLiteral(" * ") + Harmonique();
    case 14: {
        QString t;
        // Commands 37, 53 and 505 only set t and go on to the additions below the switch; the
        // other cases return at once and never receive them.
        switch (commande) {
        case 37: t = Ressources::Texte(1866); break;
        case 53: t = Ressources::Texte(1867); break;
        case 505: t = Ressources::TextePartie(4563, 1); break;
        case 507: return Ressources::Texte(2578);
        case 513: return Ressources::TextePartie(4584, 1);
        case 517: return Ressources::TextePartie(4636, 1);
        case 572: return Ressources::Texte(4999);
        default:
            if (EstCompositeSynastrie(CommandeTableau))
                return Ressources::Texte(SlotCourant == 0 ? 2203 : SlotCourant == 1 ? 2204 : 1677);
            return GestionOptions::TitreCarte(GestionOptions::IndexNiveau(SlotCourant));
        }
        // When several charts are compared, the caption also says which slot it belongs to: by
        // chart title for command 53, by level label for 37 and 505.
        if (TI::EstModeComparaisonMultiple()) {
            if (commande == 53) t += u' ' + GestionOptions::TitreCarte(GestionOptions::IndexNiveau(SlotCourant));
            else t += u' ' + GestionOptions::LibelleNiveau(SlotCourant);
        }
        if (commande == 53 && GestionOptions::ZodiaqueSideralActif(SlotCourant))
            t += u' ' + Ressources::Texte(1702);
        return t;
    }
    case 16: return TI::GetLibelleDomitude(1, CommandeTableau == 53 ? 272 : 4);
    case 27:
        return CommandeTableau == 625 ? Ressources::TextePartie(5432, Partie(style)) : Ressources::Texte(1468);
    case 31: return Ressources::Texte(commande == 457 ? 2578 : 1500);
    case 32:
    case 36: {
        const QString t = Ressources::Texte(1630);
        // Codes 32 and 36 share their text, so in this comparison the level label in front tells
        // them apart: first aspect slot for 32, second for 36.
        if (TI::EstModeComparaisonMultiple() && CommandePrecedente == 358)
            return GestionOptions::LibelleNiveau(code == 32 ? s1 : s2) + u' ' + t;
        return t;
    }
    case 34: {
        const QString t = Ressources::Texte(1843);
        return LangueCourante == 4 ? t.toLower() : t;
    }
    case 38:
    case 39: return Ressources::Texte(CommandeSecondaire == 541 ? 2202 : 1536);
    case 40:
        // These are the same marks that LectureCellules decodes in cells of code 40: "-" as text
        // 1384 and "&" as text 1383, the two texts joined in words below.
        if (style == 0 && g) return QStringLiteral("-&");
        return Ressources::Texte(1384) + u' ' + Ressources::Texte(1383);
    case 43: {
        bool suffixe = true;
        // The form is fixed at -2 here, whatever style the caller asked for, unlike the F rules,
        // which pass the style on.
        return GestionOptions::NomMethodeDominante(OptInt[38], suffixe, -2);
    }
    case 49: {
        QString t = GestionOptions::NomCoordonnee(13);
        // LectureCellules indexes this table by point number plus 13; by that rule entry 33
        // belongs to point 20.
        if (CommandeSecondaire == 541) t += u' ' + AbrevsPoints[33];
        return t;
    }
    case 51: return CommandeSecondaire == 91 ? QStringLiteral(" ") : Ressources::Texte(2573);
    case 52:
        switch (CommandeCourante) {
        case 52: return QStringLiteral(" ");
        case 101:
        case 493: return Ressources::Texte(5434);
        case 149:
        case 150: return Ressources::Texte(1310);
        case 535: return Ressources::Texte(4917);
        case 627: return QStringLiteral("Dif. TS");
        default: return Ressources::Texte(3042);
        }
    case 116: return Ressources::Texte(1468) + QStringLiteral(" Almuten");
    // The same mark that TexteColonne returns for a code without a rule, so an X rule on a code
    // not handled here shows up in the same way.
    default: return QStringLiteral("@");
    }
}

} // namespace

std::map<int16_t, Regle> Lire(const QString& texte, QStringList& erreurs)
{
    std::map<int16_t, Regle> r;
    int n = 0;
    for (QString ligne : texte.split(u'\n')) {
        // Counted before blank and comment lines are skipped, so the numbers in the messages match
        // the lines of the text.
        ++n;
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        if (ligne.trimmed().isEmpty() || ligne.startsWith(u'#')) continue;
        const QStringList champs = ligne.split(u'\t');
        const auto erreur = [&](const QString& quoi) { erreurs << QStringLiteral("line %1: %2").arg(n).arg(quoi); };
        // A rule without a value still needs its second tab, since the empty third field is
        // counted.
        if (champs.size() != 3) {
            erreur(QStringLiteral("3 fields expected, %1 found").arg(champs.size()));
            continue;
        }
        const std::vector<int16_t> codes = Codes(champs[0]);
        if (codes.empty()) {
            erreur(QStringLiteral("bad codes \"%1\"").arg(champs[0]));
            continue;
        }
        Regle regle;
        const QString genre = champs[1];
        regle.valeur = champs[2];
        // The size test is needed because contains also accepts an empty string and runs of
        // letters such as "TP".
        if (genre.size() != 1 || !QStringLiteral("-TPCLFX").contains(genre)) {
            erreur(QStringLiteral("unknown rule \"%1\"").arg(genre));
            continue;
        }
        regle.genre = genre.at(0);
        bool ok = true;
        // Only the number is checked here; the value stays text and TexteColonne converts it again
        // at each use.
        if (QStringLiteral("TPCF").contains(regle.genre)) regle.valeur.toInt(&ok);
        if (!ok) {
            erreur(QStringLiteral("rule %1 needs a number, not \"%2\"").arg(genre, regle.valeur));
            continue;
        }
        // Quotes let a literal show its blanks: a value of quote, space, quote becomes one space.
        // The size test keeps a lone quote character as it is.
        if (regle.genre == u'L' && regle.valeur.size() >= 2 && regle.valeur.startsWith(u'"') &&
            regle.valeur.endsWith(u'"'))
            regle.valeur = regle.valeur.mid(1, regle.valeur.size() - 2);
        for (const int16_t c : codes) {
            // The first rule for a code wins. After a line for "5", a line for "4-6" still sets 4
            // and 6 and reports only 5.
            if (r.count(c)) {
                erreur(QStringLiteral("code %1 given twice").arg(c));
                continue;
            }
            r[c] = regle;
        }
    }
    return r;
}

const std::map<int16_t, Regle>& Regles()
{
    // Read on the first call and kept for the rest of the run. If the resource cannot be opened
    // the map stays empty, and TexteColonne then answers "@" for any code.
    static const std::map<int16_t, Regle> regles = [] {
        QFile f(QStringLiteral(":/tableaux/LegendesColonnes.tsv"));
        QStringList erreurs;
        if (!f.open(QIODevice::ReadOnly)) return std::map<int16_t, Regle>{};
        return Lire(QString::fromUtf8(f.readAll()), erreurs);
    }();
    return regles;
}

QString TexteColonne(int16_t commande, int16_t code, int16_t style)
{
    const auto& regles = Regles();
    const auto it = regles.find(code);
    if (it == regles.end()) return QStringLiteral("@");
    const Regle& r = it->second;
    switch (r.genre.unicode()) {
    case u'T': return Ressources::Texte(r.valeur.toInt());
    case u'P': return Ressources::TextePartie(r.valeur.toInt(), Partie(style));
    case u'C': return GestionOptions::NomCoordonnee(static_cast<int16_t>(r.valeur.toInt()));
    case u'L': return r.valeur;
    // The style goes through unchanged as the form of the name, without the mapping of Partie or
    // Forme.
    case u'F': return NomMethode(static_cast<int16_t>(r.valeur.toInt()), style);
    case u'X': return Composer(commande, code, style);
    // Reached by the "-" rule: the column is known but has an empty caption, as opposed to "@" for
    // an unknown code.
    default: return {};
    }
}

} // namespace LegendesColonnes
