/*
 * Fills, checks and shows entries of the chart and table windows' popup menus, and carries out
 * what their choices do. The builders write into the shared menu model and grow its lists as
 * needed; for the logo and rosette menus a second function shows the result. The actions work
 * through global state: they set command, style or font variables, ask an installed service to
 * redraw, then put temporary values back. The text builders also set the current aspect and slot
 * before calling their helpers, so the order of assignments and calls matters.
 */
#include "drawing/MenusOptionsCarte.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/FenetreTexte.h"
#include "core/GestionFontes.h"
#include "core/MenusContextuels.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/Titres.h"
#include "drawing/TitresInterne.h"
#include "astro/Aspects.h"
#include "core/MiseEnForme.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <cmath>

namespace Visual {

namespace {

constexpr int kPremiereEntreeFond = 34;
constexpr int kDerniereEntreeFond = 44;
constexpr int kEcartHlv = 18;   // PopMnuHlv(e - 18) mirrors PopMnuFond(e)

// Grows the list up to the index asked for. A returned reference lasts only until the next growth
// of the same list, so fetch it again after asking for a higher index.
EntreeMenuContextuel& Entree(std::vector<EntreeMenuContextuel>& entrees, int index) {
    if (static_cast<int>(entrees.size()) <= index) entrees.resize(static_cast<size_t>(index) + 1);
    return entrees[static_cast<size_t>(index)];
}

void CalculerAfficher() {
    if (ServicesMenusCartes.CalculerAfficherCourant) ServicesMenusCartes.CalculerAfficherCourant();
}

void AfficherMenu(MenuContextuel menu) {
    if (ServicesMenus.Afficher) ServicesMenus.Afficher(menu);
}

}  // namespace

// Finds the current set by comparing paths in upper case, so letter case does not matter. If no
// path matches, the entries handled are unchecked and JeuOptionsCourant keeps its value; if
// several match, they are all checked and the last one becomes current.
void CocherMenuJeuOptions() {
    auto& fond = Menu(MenuContextuel::Fond).Entrees;
    auto& hlv = Menu(MenuContextuel::Hlv).Entrees;
    const QString courant = (OptionsVoisins::Fichiers(17) + OptionsVoisins::Fichiers(16)).toUpper();
    for (int e = kPremiereEntreeFond; e <= kDerniereEntreeFond; ++e) {
        // Entry 34 stands for PremierJeuOptions and entry 44 for PremierJeuOptions + 10. Entries
        // whose set would lie past DernierJeuOptions are left as they are.
        const int i = PremierJeuOptions + e - kPremiereEntreeFond;
        if (i < PremierJeuOptions || i > DernierJeuOptions) continue;
        const bool coche = i < CheminsJeuxOptions.size() && CheminsJeuxOptions[i].toUpper() == courant;
        Entree(fond, e).Checked = coche;
        Entree(hlv, e - kEcartHlv).Checked = coche;
        if (coche) JeuOptionsCourant = static_cast<int16_t>(i);
    }
}

void RemplirMenuJeuxOptions() {
    CocherMenuJeuOptions();
    auto& fond = Menu(MenuContextuel::Fond).Entrees;
    auto& hlv = Menu(MenuContextuel::Hlv).Entrees;
    for (int e = kPremiereEntreeFond; e <= kDerniereEntreeFond; ++e) {
        const int i = PremierJeuOptions + e - kPremiereEntreeFond;
        const bool present = i >= PremierJeuOptions && i <= DernierJeuOptions && i < CheminsJeuxOptions.size();
        EntreeMenuContextuel& f = Entree(fond, e);
        f.Visible = present;
        if (!present) continue;
        const QString libelle = Ressources::TextePartie(4120, 2) + QStringLiteral(" ") +
                                OPNEW::TitreFichierOptions(2, CheminsJeuxOptions[i]);
        // The tag repeats the entry's own index in its own menu: entry 34 here is tagged "34", and
        // its twin in the dial menu "16".
        f.Tag = QString::number(e);
        f.Caption = libelle;
        EntreeMenuContextuel& h = Entree(hlv, e - kEcartHlv);
        h.Tag = QString::number(e - kEcartHlv);
        h.Caption = libelle;
    }
}

// Packs the selected points at the front of the submenu, so a position does not tell the point;
// the tag does. With points 0, 3 and 5 selected, entries 0, 1 and 2 carry the tags "0", "3" and
// "5", and the result is 3.
int RemplirMenuFiguresUraniennes(int16_t point) {
    auto& sousMenu = Menu(MenuContextuel::Pla).SousMenu;
    int n = 0;
    const QString debut = Ressources::TextePartie(4563, 1) + QStringLiteral(" ") + GestionOptions::NomPoint(point) +
                          QStringLiteral(" ");
    for (int16_t k = 0; k <= 46; ++k) {
        // Selection is tested on SlotCourant, which must be set to the wanted chart before the
        // call.
        if (!FC::PointSelectionne(false, SlotCourant, k, 1)) continue;
        EntreeMenuContextuel& e = Entree(sousMenu, n);
        e.Caption = debut + GestionOptions::NomPoint(k);
        e.Tag = QString::number(k);
        e.Visible = true;
        ++n;
    }
    // Entries of an earlier, longer fill would name points of another chart: hidden and emptied.
    for (size_t j = static_cast<size_t>(n); j < sousMenu.size(); ++j) {
        sousMenu[j].Visible = false;
        sousMenu[j].Caption.clear();
        sousMenu[j].Tag.clear();
    }
    return n;
}

// Steps by one and then corrects the result: 11 gives 13, 15 gives 17, and 21 gives 0.
int16_t TypeDessinSuivant(int16_t type) {
    int16_t t = static_cast<int16_t>(type + 1);
    if (t == 12) t = 13;
    else if (t == 16) t = 17;
    else if (t >= 22) t = 0;
    return t;
}

void PreparerMenuLogoCarte() {
    auto& entrees = Menu(MenuContextuel::LogoCart).Entrees;
    const std::array<int32_t, 4> textes{5408, 5409, 5410, 5463};
    for (int i = 0; i < 4; ++i) {
        EntreeMenuContextuel& e = Entree(entrees, i);
        e.Caption = Ressources::Texte(textes[static_cast<size_t>(i)]);
        e.Visible = true;
        e.Enabled = true;
    }
    // This has to follow the loop, which enables the four entries, and it also re-enables the
    // first one when the command is no longer 55.
    entrees[0].Enabled = CommandeFenetre != 55;
}

void AfficherMenuLogoCarte() {
    PreparerMenuLogoCarte();
    AfficherMenu(MenuContextuel::LogoCart);
}

// Holds StyleAffichageTemporaire up during the call, so the redraw runs with it set, and lowers it
// at the end. A value of k outside 0..3 changes no style and draws nothing.
void ChangerStyleAffichage(int16_t k) {
    StyleAffichageTemporaire = true;
    switch (k) {
    case 0: TypeDessinCarte = TypeDessinSuivant(TypeDessinCarte); break;
    case 1:
        // Runs through 1 to 4: a value of 4 becomes 5 and falls back to 1. The sign glyphs below
        // do the same up to 5.
        if (++StyleSymbolesPoints > 4) StyleSymbolesPoints = 1;
        break;
    case 2:
        if (++StyleSymbolesSignes > 5) StyleSymbolesSignes = 1;
        break;
    case 3: {
        QString texte = ServicesMenusCartes.TexteZone ? ServicesMenusCartes.TexteZone() : QString();
        texte.replace(Ressources::Texte(5351), QStringLiteral("Velmor"));
        const QString titre = QStringLiteral("Velmor");
        if (ServicesMenusCartes.AfficherPopUpTexte) ServicesMenusCartes.AfficherPopUpTexte(titre, texte);
        else if (ServicesFenetreTexte.AfficherPopUpTexte) ServicesFenetreTexte.AfficherPopUpTexte(titre, texte);
        break;
    }
    default: break;
    }
    if (k >= 0 && k <= 2) {
        // The list command and the window's own command are put back as the current ones first,
        // because the redraw service takes no argument and works on CommandeCourante.
        CommandeTableau = CommandeListeCourante;
        CommandeCourante = CommandeFenetre;
        CalculerAfficher();
        SansDialogues = false;
    }
    StyleAffichageTemporaire = false;
}

void PreparerMenuLogoTableau() {
    auto& entrees = Menu(MenuContextuel::LogoTab).Entrees;
    Entree(entrees, 0).Caption = Ressources::Texte(5411);
    // Entries 1 and 2 share text 5412 and differ only in the value passed after "|1".
    Entree(entrees, 1).Caption = Ressources::TexteParametres(5412, {QStringLiteral("|1"), QStringLiteral("Velmor11")});
    Entree(entrees, 2).Caption = Ressources::TexteParametres(5412, {QStringLiteral("|1"), QStringLiteral("VelmorA")});
    Entree(entrees, 3).Caption = Ressources::Texte(5413);
    // Fetching entry 3 above has made the list at least four long, so direct indexing is within
    // bounds.
    for (int i = 0; i < 4; ++i) entrees[static_cast<size_t>(i)].Visible = true;
}

void AfficherMenuLogoTableau() {
    PreparerMenuLogoTableau();
    AfficherMenu(MenuContextuel::LogoTab);
}

// Redraws the table once with another symbol font. The font file name and OptInt[18] are saved,
// changed for the redraw and then restored, so the choice does not outlast this call.
void ChangerPoliceSymboles(int16_t k) {
    const QString policeAvant = OptionsVoisins::Fichiers(110);
    const int16_t optionAvant = OptInt[18];
    switch (k) {
    case 0:
        OptionsVoisins::DefinirFichiers(110, QString());
        OptInt[18] = 0;
        break;
    case 1:
        OptInt[18] = 1;
        OptionsVoisins::DefinirFichiers(110, QStringLiteral("Velmor11"));
        break;
    case 2:
        OptInt[18] = 1;
        OptionsVoisins::DefinirFichiers(110, QString());
        break;
    case 3: {
        // This choice goes by the table's flag word: 0 selects the named font, another value
        // clears the name. OptInt[18] stays as it was.
        const int16_t drapeau =
            ServicesMenusCartes.DrapeauTableauCourant ? ServicesMenusCartes.DrapeauTableauCourant() : 0;
        OptionsVoisins::DefinirFichiers(110, drapeau == 0 ? QStringLiteral("Velmor11") : QString());
        break;
    }
    // Leaves before a redraw; nothing has been changed yet, so nothing needs restoring.
    default: return;
    }
    // The symbol font is initialised again only if its name really changed. The same comparison
    // after the redraw tells whether the old name must be put back and initialised once more.
    if (OptionsVoisins::Fichiers(110) != policeAvant) GestionFontes::InitFonteSymboles();
    SansDialogues = true;
    CommandeCourante = ServicesMenusCartes.CommandeTableauCourant ? ServicesMenusCartes.CommandeTableauCourant()
                                                                   : CommandeListeCourante;
    ModeAffichage = 1;
    CommandeTableau = CommandeListeCourante;
    CalculerAfficher();
    // Restored only after the redraw has returned, so that the drawing runs with the chosen value.
    OptInt[18] = optionAvant;
    SansDialogues = false;
    if (OptionsVoisins::Fichiers(110) != policeAvant) {
        OptionsVoisins::DefinirFichiers(110, policeAvant);
        GestionFontes::InitFonteSymboles();
    }
}

void PreparerMenuRosace() {
    auto& entrees = Menu(MenuContextuel::Rosace).Entrees;
    Entree(entrees, 0).Caption = QStringLiteral("Trans/Nat");
    Entree(entrees, 1).Caption = QStringLiteral("12345");
    Entree(entrees, 2).Caption = QStringLiteral("12345");
    for (int i = 0; i < 3; ++i) entrees[static_cast<size_t>(i)].Visible = true;
}

void AfficherMenuRosace() {
    PreparerMenuRosace();
    AfficherMenu(MenuContextuel::Rosace);
}

QString TexteMessageEssai(int16_t k) {
    if (k == 0 || k == 1) return QStringLiteral("1");
    if (k == 2) return QStringLiteral("2");
    return {};
}

void MessageEssai(int16_t k) {
    const QString texte = TexteMessageEssai(k);
    if (!texte.isEmpty()) Messages::Afficher(texte);
}

// Builds one block per aspect and asks the AspectSuivant service for the next. AspectCourant is
// put back at the end.
QString TexteAspectsPoint(bool detaille, int16_t index) {
    const QString finLigne = QStringLiteral("\r\n");
    const QString tirets(20, QLatin1Char('-'));
    const int16_t ancienAspect = AspectCourant;
    // Points are named in full in the detailed text, by their abbreviation in the short one.
    const int16_t stylePoint = detaille ? 4 : 2;
    const auto nomPoint = [stylePoint](int16_t p) {
        return GestionOptions::NomPointCouleur(0, p, stylePoint).Texte.toUpper();
    };
    QString texte;
    int16_t i = index;
    bool premier = true;
    // An index outside the list skips the loop, and the result is then just a line end and the
    // closing dashes.
    while (i >= 0 && i <= kMaxAspects) {
        const AspectTrouve& a = ListeAspects[static_cast<size_t>(i)];
        if (!premier) texte += finLigne + tirets + finLigne;
        premier = false;
        // Set before the TexteAspect calls, whose arguments do not say which aspect is meant.
        AspectCourant = a.Code;
        int16_t nom = 4;
        int16_t notation = 32;
        texte += GestionOptions::TexteAspect(nom).Texte +
                 MiseEnForme::EntreParentheses(GestionOptions::TexteAspect(notation).Texte) + SeparateurDeuxPoints;
        // The sign of the value is dropped here; the state text below is chosen from the separate
        // Etat field.
        const QString orbe = MiseEnForme::FormatAngleSimple(std::abs(a.Valeur), 34);
        // Applying or separating; an undetermined state says nothing rather than a stale word.
        const QString etat = a.Etat == -1 ? Ressources::Texte(2043) : a.Etat == 0 ? Ressources::Texte(2515) : QString();
        SlotCourant = a.Slot1;
        texte += finLigne + nomPoint(a.Point1) +
                 MiseEnForme::EntreParentheses(GestionOptions::LibelleCarte(-1, 2, true, SlotCourant));
        // The short text puts the orb after the first point's label, the detailed one after the
        // state.
        if (!detaille) texte += QStringLiteral(" ") + orbe;
        SlotCourant = a.Slot2;
        texte += QStringLiteral(" ") + nomPoint(a.Point2) +
                 MiseEnForme::EntreParentheses(GestionOptions::LibelleCarte(-1, 2, true, SlotCourant));
        texte += finLigne + etat;
        if (detaille) texte += QStringLiteral(" ") + orbe;
        // The search resumes one entry further on, so the same aspect is not named twice running.
        i = ServicesMenusCartes.AspectSuivant ? ServicesMenusCartes.AspectSuivant(static_cast<int16_t>(i + 1)) : -1;
    }
    AspectCourant = ancienAspect;
    return texte + finLigne + tirets;
}

QString TexteTechniqueNiveau(int16_t slot) {
    if (TitresInterne::EstCompositeOuHelio(CommandeFenetre)) {
        const QString nom = TI::GetNomCompletCarte(slot);
        // A composite without a name falls through to the command's description.
        if (!nom.isEmpty()) return nom;
    }
    // The clamp protects the array index only; the calls below still receive the slot as given.
    const size_t indice = static_cast<size_t>(std::clamp<int16_t>(slot, 0, 3));
    int16_t commande = CommandesNiveaux[indice];
    if (TypeDisposition == 2 || TypeDisposition == 3) {
        const int16_t niveau = TitresInterne::NiveauDeSaisie(slot);
        // A level outside the remembered list keeps the command already taken from
        // CommandesNiveaux.
        if (niveau >= 0 && niveau < static_cast<int16_t>(CommandesNiveauxMemo.size()))
            commande = CommandesNiveauxMemo[static_cast<size_t>(niveau)];
    }
    if (commande == 85) commande = 256;
    return TI::DescriptionTechnique(slot, commande, 0, true, false);
}

void AfficherChoixAxe(int16_t entree) {
    // The mode is set before the service runs, and also when no service is installed.
    ModeEcranChoix = 2;
    if (ServicesMenusCartes.AfficherChoixAxe) ServicesMenusCartes.AfficherChoixAxe(entree);
}

int16_t GetSlotSaisieNiveau(int16_t slot) {
    if (slot == 0 && (NiveauCourant == 1 || NiveauCourant == 2)) return -1;
    return slot;
}

}  // namespace Visual
