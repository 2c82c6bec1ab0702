/*
 * Holds the rules of the input box, the Yes/No/Cancel box and the busy window without touching a
 * widget. Typed text is filtered and converted to and from the bar's value, and the end of a box
 * puts the answer into shared globals. Both boxes write DialogueAnnule, so a caller must read its
 * answer before another dialog ends.
 */
#include "core/DialoguesCommuns.h"

#include "core/Commandes.h"
#include "core/FC.h"
#include "core/Vb.h"

#include <cmath>

namespace RegleInpBox {

bool ToucheAcceptee(QChar c, const QString& tag)
{
    const char16_t u = c.unicode();
    if (u == 3 || u == 8 || u == 22 || u == 24 || u == 127) return true;
    if (u == u'+' || u == u'-' || (u >= u'0' && u <= u'9')) return true;
    if (u == u'.' || u == u',') return tag != QLatin1String("FrmGrille");
    return false;
}

// Drops the control codes that ToucheAcceptee lets through as keystrokes: "12a.5" gives "12.5", or
// "125" under "FrmGrille".
QString Filtrer(const QString& texte, const QString& tag)
{
    QString r;
    for (QChar c : texte)
        if (ToucheAcceptee(c, tag) && c.unicode() >= 32) r += c;
    return r;
}

bool GoVisible(const QString& tag) { return !TexteTU.isEmpty() && tag == TexteTU; }

QString TexteDeBarre(int valeur) { return QString::number(-valeur); }

bool BarreDeTexte(const QString& texte, int barreMin, int barreMax, int& valeur)
{
    const double v = Vb::Val(texte);
    if (std::abs(v) > 32000 || texte.contains(u'.') || texte.contains(u',')) return false;
    // The sign is turned as in TexteDeBarre: "5" puts the bar at -5. When the result is false,
    // valeur keeps what it held.
    const double cible = -v;
    if (cible < barreMin || cible > barreMax) return false;
    valeur = static_cast<int>(std::lround(cible));
    return true;
}

void Terminer(ModeleInpBox& m, bool annule, bool go)
{
    if (go) m.tag = QStringLiteral("Go");
    DialogueAnnule = annule;
    if (!annule && ServicesDialogues.FinInpBox) ServicesDialogues.FinInpBox(m.texte, m.caseVisible, m.caseCochee);
}

}  // namespace RegleInpBox

namespace YesNo {

// DialogueAnnule is tested first, so a cancel wins even if FlagAbandon is also set.
ReponseOuiNon Reponse()
{
    if (DialogueAnnule) return ReponseOuiNon::Annuler;
    if (FlagAbandon) return ReponseOuiNon::Non;
    return ReponseOuiNon::Oui;
}

void Terminer(ReponseOuiNon bouton, const QString& texte)
{
    DialogueAnnule = bouton == ReponseOuiNon::Annuler;
    FlagAbandon = bouton == ReponseOuiNon::Non;
    if (bouton == ReponseOuiNon::Oui) TexteOuiNon = texte;
}

}  // namespace YesNo

namespace BarreAttente {

int LargeurBarre(double fraction, int largeurFenetre)
{
    // Written as a negation so that NaN also gives 0 instead of reaching the cast.
    if (!(fraction > 0)) return 0;
    if (fraction >= 1) return largeurFenetre;
    return static_cast<int>(fraction * largeurFenetre);
}

int AvancerBarre(int largeur, int largeurFenetre)
{
    const int suivante = largeur + static_cast<int>(std::lround(0.02 * largeurFenetre));
    return suivante > largeurFenetre ? 0 : suivante;
}

}  // namespace BarreAttente
