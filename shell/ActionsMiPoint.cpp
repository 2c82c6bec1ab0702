// The midpoint menu of the Uranian displays (MnuDiv): shown on a point of a dial, of a midpoint
// display or of the mandala. Its rows list the midpoints, figures and cities of the point, show
// its texts and put the dial's pointer on a midpoint. The menu was built by the chart window,
// which left the point and its longitude in the menu's tag and the chart command in the main
// window's tag; the dial option set, the Uranian longitudes and the formula lists are those the
// menu was built with (ServicesMemoPopup).

#include "shell/ActionsMenus.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/ServicesMemoPopup.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <QFileInfo>

#include <cmath>

namespace MenusPopup {

namespace {

// Loads the dial option set for the action when it is in force, and gives the user's set back
// on every way out.
class GardeOptionsDial {
public:
    GardeOptionsDial()
        : m_charge(Visual::ServicesMemoPopup.OptionsDialEnVigueur && Visual::ServicesMemoPopup.OptionsDialEnVigueur())
    {
        if (m_charge && Visual::ServicesMemoPopup.ChargerOptionsDial)
            Visual::ServicesMemoPopup.ChargerOptionsDial(true);
    }
    ~GardeOptionsDial()
    {
        if (m_charge && Visual::ServicesMemoPopup.ChargerOptionsDial)
            Visual::ServicesMemoPopup.ChargerOptionsDial(false);
    }
    GardeOptionsDial(const GardeOptionsDial&) = delete;
    GardeOptionsDial& operator=(const GardeOptionsDial&) = delete;

private:
    bool m_charge;
};

// The Uranian longitude of a point code in a slot (radians). Without the Uranian displays: the
// chart's own points, the Aries point at 0 and its opposite at pi.
double LongitudeUranienne(int16_t code, int16_t slot)
{
    if (Visual::ServicesMemoPopup.LongitudePointUranien)
        return Visual::ServicesMemoPopup.LongitudePointUranien(code, slot);
    const size_t s = slot >= 0 && slot <= 3 ? size_t(slot) : 0;
    if (code >= 0 && code < kNombrePoints) return LongitudePoint[s][size_t(code)];
    return code == 101 ? Vb::Pi : 0.0;
}

// The formula points of the menu's rows 12 and after (three characters a code).
QString ListeFormule(int16_t point)
{
    if (Visual::ServicesMemoPopup.ListePointsFormule)
        return Visual::ServicesMemoPopup.ListePointsFormule(CommandeCarte == 564, point);
    QString r;
    const int16_t s = SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : int16_t(0);
    for (int16_t p = 0; p < kNombrePoints; ++p)
        if (p != point && LongitudePoint[size_t(s)][size_t(p)] < 360000.0 && FC::PointSelectionne(false, s, p, 1))
            r += QString::number(p).rightJustified(3, u'0');
    return r;
}

QString Legende(int16_t rang)
{
    const auto& e = Menu(MenuContextuel::Div).Entrees;
    return rang >= 0 && size_t(rang) < e.size() ? e[size_t(rang)].Caption : QString();
}

// Rows 4, 5 and 6: the midpoints of the point against the chart of level 1, 2 or 3.
void ListeMiPointsNiveau(int16_t rang, int16_t point, double arc, const QString& formule)
{
    static constexpr int16_t kSlots[3] = {0, 2, 3};
    static constexpr int32_t kNiveaux[3] = {2203, 2204, 2120};
    const int k = rang - 4;
    SlotsAspects[0] = SlotsAspects[1] = kSlots[k];
    QString titre = point == 23 ? Legende(0) : Ressources::Texte(1298);
    if (SlotCourant != 0 || SlotsAspects[0] != 0)
        titre += u' ' + GestionOptions::NomNiveauCourt(SlotCourant) + u'=' + Ressources::Texte(kNiveaux[k]);
    if (ServicesActionsMenus.ListerMiPoints)
        ServicesActionsMenus.ListerMiPoints(OptSimple[10], arc, point, formule, 3, titre);
}

// Row 2: the keywords of the point from the Uranian pop-up texts.
void MotsClefsUraniens(int16_t point)
{
    const QString fichier =
        ServicesActionsMenus.FichierTextesPopup ? ServicesActionsMenus.FichierTextesPopup(false, true) : QString();
    if (fichier.isEmpty() || !QFileInfo::exists(fichier)) return;
    const QString titre = GestionOptions::NomPoint(point) + QStringLiteral(" : ") + Legende(2);
    QString texte;
    {
        Restaurer<int16_t> mode(ModeAffichage);
        ModeAffichage = 11;
        texte = ParagrapheClef(fichier, QStringLiteral("MOTS ") + CodePointScript(point), false);
    }
    AfficherTexteMenu(false, titre, texte);
}

}  // namespace

int16_t CodeRangFormule(const QString& formule, int16_t rang)
{
    const qsizetype debut = 3 * qsizetype(rang) - 36;
    if (rang < 12 || debut + 3 > formule.size()) return -1;
    return int16_t(Vb::CInt(Vb::Val(formule.mid(debut, 3))));
}

double AngleMiPoint(double longitude1, double longitude2, double harmonique)
{
    const double arc = 2 * Vb::Pi / harmonique;
    double m = FC::MilieuAngles(-1, longitude1, longitude2, 2 * Vb::Pi);
    while (m > arc) m -= arc;
    return -m * harmonique - Vb::Pi / 2;
}

void ActionMiPoint(int16_t rang)
{
    const GardeOptionsDial dial;
    OptSimple[10] = FacteurDivisionnel == 0 ? 4.0f : FacteurDivisionnel;
    const double arc = 2 * Vb::Pi / OptSimple[10];
    const QString tag = Menu(MenuContextuel::Div).Tag;
    const qsizetype barre = tag.indexOf(u'|');
    const int16_t point = int16_t(Vb::CInt(Vb::Val(barre < 0 ? tag : tag.left(barre))));
    const double longitude = barre < 0 ? 0.0 : Vb::Val(tag.mid(barre + 1));
    const double longitudePoint = LongitudeUranienne(point, SlotCourant);
    const double ramenee = FC::RamenerPeriode(longitudePoint, arc);

    if (Visual::TagFenetrePrincipale == QLatin1String("409")) {
        // The mandala: the clicked axis (1 to 3) takes the point of the row.
        const int16_t axe = int16_t(ObjetClique.Index - 1);
        if (rang >= 2 && axe >= 0 && axe <= 2 && ServicesActionsMenus.ChangerAxeMandala)
            ServicesActionsMenus.ChangerAxeMandala(axe, int16_t(rang - 2));
        return;
    }
    if (Visual::TagFenetrePrincipale == QLatin1String("506")) {
        if (CodeDemarrage == 195 && rang > 0 && ServicesActionsMenus.RechercherTexteUranien)
            ServicesActionsMenus.RechercherTexteUranien(Legende(rang));
        return;
    }
    switch (rang) {
    case 10:
        if (ServicesActionsMenus.RapportMiPointsRtf)
            ServicesActionsMenus.RapportMiPointsRtf(point, longitude / Vb::Degre);
        return;
    case 2:
        MotsClefsUraniens(point);
        return;
    case 3:
        if (ServicesActionsMenus.ChoisirModuleUranien) ServicesActionsMenus.ChoisirModuleUranien();
        if (ServicesActionsMenus.TexteUranienParCle) {
            QString code = CodePointScript(point);
            while (code.startsWith(u' ')) code.remove(0, 1);
            ServicesActionsMenus.TexteUranienParCle(
                CommandeTableau, code, GestionOptions::NomPoint(point) + QStringLiteral(" : ") + Legende(3));
        }
        break;
    default: break;
    }

    // The three point-selection strings of the levels are given back on every way out.
    const Restaurer<QString> chaine10(OptStr[10]), chaine11(OptStr[11]), chaine20(OptStr[20]);
    GestionOptions::MarquerPointsChaine(-1, u'2', {17});
    const QString formule = ListeFormule(point);
    switch (rang) {
    case 4:
    case 5:
    case 6:
        ListeMiPointsNiveau(rang, point, arc, formule);
        break;
    case 7:
        CommandeCourante = 516;
        CommandeTableau = 516;
        if (ServicesActionsMenus.TableauFiguresPoint)
            ServicesActionsMenus.TableauFiguresPoint(point, longitude,
                                                     Ressources::TextePartie(4563, 1) + QStringLiteral(" # ") +
                                                         GestionOptions::NomPoint(point));
        break;
    case 8:
        if (ServicesActionsMenus.TableauVillesPoint)
            ServicesActionsMenus.TableauVillesPoint(
                point, ramenee,
                Ressources::TexteParametres(
                    4619, {QStringLiteral("|1"), MiseEnForme::FormatAngleSimple(ramenee / Vb::Degre, 14)}));
        break;
    case 9:
        if (ServicesActionsMenus.RechercheDepuisMenu)
            ServicesActionsMenus.RechercheDepuisMenu(false, ObjetClique.Index2, point, 2);
        break;
    default: {
        const int16_t autre = CodeRangFormule(formule, rang);
        if (autre < 0) break;
        if (CodeDemarrage == 188) {
            // The keyed Uranian text of the pair, as the midpoint tables key it.
            if (ServicesActionsMenus.TexteUranienParCle)
                ServicesActionsMenus.TexteUranienParCle(
                    CommandeTableau, CodePointScript(point).trimmed() + u'/' + CodePointScript(autre).trimmed(),
                    Legende(rang));
            break;
        }
        const double angle = AngleMiPoint(longitudePoint, LongitudeUranienne(autre, SlotCourant), OptSimple[10]);
        if (CodeDemarrage != 124) JourJulienSlot[3] = JourJulienSlot[1];
        DessinerDialMenu(angle);
        break;
    }
    }
}

}  // namespace MenusPopup
