#include "texts/Substitution.h"

#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/VbFormat.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace PO {

namespace {

bool EstComposite(int16_t c) { return c == 117 || c == 636 || c == 637; }

// The age of the slot's person, in years and months (texts 3246 and 4250).
QString TexteAge(int16_t slot)
{
    double date = JourJulienSlot[slot];
    const int16_t commande = CommandesNiveaux[std::clamp<int16_t>(NiveauCourant, 0, 3)];
    static const int16_t maintenant[] = {55, 75, 78, 85, 96, 107, 117, 148, 256, 299, 301, 393, 394, 403, 406,
                                         465, 565, 636, 637};
    if (std::find(std::begin(maintenant), std::end(maintenant), commande) != std::end(maintenant))
        date = QDateTime::currentDateTimeUtc().toSecsSinceEpoch() / 86400.0 + 2440587.5 - 2451545.0;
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
    return (QStringLiteral("    ") + Vb::Format(VariablesScript[n], motif)).right(largeur);
}

}  // namespace

bool EstVariableDecimale(int n)
{
    return !((n >= 26 && n <= 48) || (n >= 76 && n <= 98) || (n >= 126 && n <= 137) || (n >= 176 && n <= 187) ||
             (n >= 226 && n <= 235));
}

QString ElementCarte(int n, QChar lettre, const QString& chiffres)
{
    const int16_t slot = std::clamp<int16_t>(SlotCourant, 0, 3);
    const QChar l = lettre.toUpper();
    if (l == u'P' || l == u'F') {
        const int p = n - 1;
        if (p < 0 || p > (l == u'F' ? 9 : 46))
            return HorsLimites(chiffres + lettre);
        if (l == u'F')
            return QString();   // no strength score is computed for texts yet
        const double lon = LongitudePoint[slot][p];
        return MiseEnForme::FormatPositionPoint(slot, static_cast<int16_t>(p), 4, 4, VitessePoint[slot][p] < 0, false,
                                                lon, 0).Texte;
    }
    if (l == u'M') {
        const int h = n - 1;
        const int derniere = SystemeMaisonsSlot[slot] == 18 ? 7 : 11;
        if (h < 0 || h > derniere)
            return QString();
        return MiseEnForme::FormatPositionPoint(slot, -1, 4, 4, false, false, CuspesSlot[slot][h], 0).Texte;
    }
    if (l == u'A') {
        CodeAspectTexte = static_cast<int16_t>(n);
        return QString();
    }
    const int16_t commande = CommandesNiveaux[std::clamp<int16_t>(NiveauCourant, 0, 3)];
    if (n >= 2 && n <= 9 && EstComposite(commande))
        return QStringLiteral("..");
    switch (n) {
    case 1: return (NomSlot[slot] + u' ' + PrenomSlot[slot]).trimmed();
    case 3: return MiseEnForme::FormatDateHeureSlot(slot, true, QString());
    case 4: return TexteAge(slot);
    case 5: return VilleSlot[slot] + QStringLiteral(", ") + PaysSlot[slot].trimmed();
    case 9: {
        const double s = std::round(std::fabs(NutationSlot[slot]) * 3600.0);
        return (NutationSlot[slot] < 0 ? QStringLiteral("- ") : QString()) + QString::number(s, 'f', 0) +
               QStringLiteral(" \"");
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
    default: marque = QString(QChar(static_cast<char16_t>(std::clamp(genre, 0, 0xFFFF)))); chiffres = 0; break;
    }
    QString t = texte;
    qsizetype debut = 0;
    for (qsizetype p = t.indexOf(marque, debut); p >= 0; p = t.indexOf(marque, debut)) {
        debut = p + marque.size();
        const QString partie = t.mid(debut, chiffres);
        const int n = chiffres == 0 ? 0 : static_cast<int>(Vb::Val(genre == 4 ? partie.left(2) : partie));
        QString valeur;
        switch (genre) {
        case 1:
            if ((n <= 0 && partie != QStringLiteral("000")) || n > 255)
                continue;   // no character code: the code stays in the text
            valeur = QString(QChar(Cp1252::CaractereDe(static_cast<unsigned char>(n))));
            remplacement = valeur;
            break;
        case 2:
            if (n <= 0)
                continue;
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
            valeur = ElementCarte(n, partie.size() >= 3 ? partie[2] : QChar(u' '), partie.left(2));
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
