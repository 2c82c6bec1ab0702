/*
 * Moves a UT offset between the current entry level and the dialog's record, without any window
 * code. Ouvrir reads the level's code and offset text, ChoisirOption sets the frame for the kind
 * chosen, AppliquerFuseau fills the boxes from a time-zone line, and Fermer turns the boxes back
 * into signed hours and stores them. The shared DecalageSaisie is positive to the east and
 * negative to the west.
 */
#include "charts/DialogueDecalage.h"

#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/Options.h"

#include <cmath>

namespace NewEteModele {

namespace {

using Ressources::Texte;

int16_t Niveau()
{
    // A level outside 0 to 2 falls back to 0, because the result indexes the level arrays
    // directly.
    const int16_t n = NiveauxSaisie.NiveauSaisieCourant;
    return n >= 0 && n <= 2 ? n : 0;
}

QString DeuxPoints() { return LangueCourante == 2 ? QStringLiteral(":") : QStringLiteral(" :"); }

// Hours before the letter and two digits of minutes after it; east when the text holds "E".
void LireTexte(EtatDecalageDialogue& e, const QString& r)
{
    qsizetype p = r.indexOf(u'E');
    e.Est = p >= 0;
    if (p < 0) p = r.indexOf(u'W');
    // "3E30" gives 3 and 30. Without a letter, or with the letter in first place, both boxes keep
    // what they held.
    if (p > 0) {
        e.Heures = r.left(p);
        e.Minutes = r.mid(p + 1, 2);
    }
}

}  // namespace

QString CodeOption(int16_t option)
{
    switch (option) {
    case 1: return QStringLiteral("LMT");
    case 2: return QStringLiteral("ALT");
    case 3: return QStringLiteral("UT");
    case 4: return QStringLiteral("%");
    default: return QStringLiteral(".");
    }
}

void ChoisirOption(EtatDecalageDialogue& e, int16_t option)
{
    e.Option = option;
    e.CadreActif = option != 3;
    e.CadreVisible = option == 0 || option == 3 || option == 4;
    e.FuseauActif = option == 0 || option == 4;
    if (option == 3) e.Heures = e.Minutes = QStringLiteral("0");
    static const int32_t kTextes[5] = {2422, 1656, 1711, 2420, 4389};
    // An option outside 0 to 4 takes the first caption, in line with CodeOption, which gives it
    // ".".
    e.LegendeCadre = Texte(kTextes[option < 0 || option > 4 ? 0 : option]) + DeuxPoints();
}

EtatDecalageDialogue Ouvrir()
{
    const int16_t l = Niveau();
    const ChampsNiveau& c = FormulaireSaisie.Niveaux[size_t(l)];
    EtatDecalageDialogue e;
    e.Legende = c.Zone.trimmed();
    if (IndexPaysNiveau[size_t(l)] == -1) e.Legende += QStringLiteral(" (") + Texte(1944) + u')';
    e.Legende += QStringLiteral(" : ") + Texte(2419);
    e.OptionVraieVisible = NiveauxSaisie.TypeSaisie != 0;
    QString r = c.TagDUT;
    const QString s = NiveauxSaisie.TypeSaisie == 0 ? OptStr[5] : CodeDecalageNiveau[size_t(l)];
    int16_t option = 0;
    // "NH" opens as universal time too, so OK writes it back as "UT". The text is emptied so that
    // the zeros set by ChoisirOption stay in the boxes.
    if (s == QLatin1String("UT") || s == QLatin1String("NH")) {
        option = 3;
        r.clear();
    } else if (s == QLatin1String("%")) {
        option = 4;
        if (NiveauxSaisie.TypeSaisie == -1 || NiveauxSaisie.TypeSaisie == -2)
            // The standard zone the entry keeps for the level (level 3's chart slot is another).
            r = MiseEnForme::FormatCoordonneeCourte(HeuresDecalageSlot[size_t(l)], QStringLiteral("E"));
    } else if (s == QLatin1String("LMT")) {
        option = 1;
    } else if (s == QLatin1String("ALT")) {
        option = 2;
    }
    // The option comes first because it may put zeros in the boxes; LireTexte then replaces them
    // only when the text holds an offset.
    ChoisirOption(e, option);
    LireTexte(e, r);
    return e;
}

void AppliquerFuseau(EtatDecalageDialogue& e, const QString& ligne)
{
    if (ligne.trimmed().isEmpty()) return;
    const double heures = Vb::Val(ligne);
    double decalage = heures;
    const QString lettre = Texte(3024).toLower();
    const QString bas = ligne.toLower();
    const qsizetype p = bas.indexOf(lettre);
    if (p >= 0) {
        qsizetype fin = bas.indexOf(u' ', p + 1);
        if (fin < 0) fin = bas.size();
        const double minutes = Vb::Val(bas.mid(p + lettre.size(), fin - p - lettre.size()));
        // The sign is taken from the text because hours of 0 cannot carry it: "-0h30" gives -1 *
        // (0 + 30/60) = -0.5.
        const double signe = ligne.trimmed().startsWith(u'-') ? -1.0 : 1.0;
        decalage = signe * (std::fabs(heures) + minutes / 60.0);
    }
    DecalageSaisie = static_cast<float>(decalage);
    // Half a second is added before the cuts to whole numbers: the minutes of 3h20 could otherwise
    // come out as 19.9999 and be cut to 19.
    const double g = std::fabs(decalage) + 1.0 / 7200.0;
    e.Est = decalage >= 0;
    e.Heures = QString::number(static_cast<int>(g));
    e.Minutes = QString::number(static_cast<int>((g - static_cast<int>(g)) * 60.0));
}

void Fermer(const EtatDecalageDialogue& e, bool annule)
{
    DialogueAnnule = annule;
    if (annule) return;
    const int16_t l = Niveau();
    ChampsNiveau& c = FormulaireSaisie.Niveaux[size_t(l)];
    double v = Vb::Val(e.Heures) + Vb::Val(e.Minutes) / 60.0 + 0.00001;
    // The sign comes after the small addition, so the value moves away from zero on both sides:
    // 3h20 west becomes about -3.33334.
    if (!e.Est) v = -v;
    DecalageSaisie = static_cast<float>(v);
    const QString code = CodeOption(e.Option);
    if (code == QLatin1String("%")) DecalageFuseauSaisie = DecalageSaisie;
    c.TagDecalageAuto = code;
    S0A::AfficherTypeDecalage();
    // Ouvrir starts from this code at the next opening, except when TypeSaisie is 0, where it
    // reads OptStr[5].
    CodeDecalageNiveau[size_t(l)] = code;
    TypeDecalageSlot[size_t(l)] = S0A::GetCodeDecalage(code);
    S0A::AfficherCoordonnee(3, DecalageSaisie);
}

}  // namespace NewEteModele
