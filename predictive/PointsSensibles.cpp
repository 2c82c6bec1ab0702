#include "predictive/PointsSensibles.h"

#include "astro/AspectsVoisins.h"
#include "astro/OrbesAspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/MiseEnForme.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "predictive/TextesEvenements.h"

#include <algorithm>
#include <cmath>

namespace DAT1 {

namespace {

constexpr int16_t kCommandePointsSensibles = 120;

// The option string of the aspects of each technique a letter tab stands for.
int16_t SlotAspectsLettre(int16_t lettre)
{
    switch (lettre) {
    case 78: return 31;
    case 256: return 33;
    case 106: return 34;
    case 112: return 35;
    case 103: return 36;
    case 186: return 37;
    case 395: return 38;
    default: return 32;
    }
}

// The slots between which the orb of a pair is computed, by the option string of the aspects.
void SlotsOrbe(int16_t slotAspects, int16_t& a, int16_t& b)
{
    switch (slotAspects) {
    case 31: a = 0, b = 0; break;
    case 32: a = 0, b = 1; break;
    case 33: a = 1, b = 1; break;
    case 66: a = 3, b = 3; break;
    default: a = 0, b = 2; break;
    }
}

bool DrapeauRecherche(int position)
{
    const QString& s = OptStr[30];
    return position >= 1 && position <= s.size() && s.at(position - 1) == u'1';
}

}  // namespace

std::vector<LignePointSensible> LignesPointsSensibles(const DX::PreparationCibles& p,
                                                      const std::function<bool()>& arret) {
    std::vector<LignePointSensible> lignes;
    const DX::Cibles& c = p.cibles;
    int16_t signePrecedent = 0;
    for (int32_t rang = 0; rang < c.nombre; ++rang) {
        if (arret && arret()) break;
        const int32_t k = c.ordre[size_t(rang)];
        const double l = c.longitudes[size_t(k)];
        const int16_t code = c.codes[size_t(k)];
        const int16_t signe = c.Signe(l);
        if (signe != signePrecedent) {
            LignePointSensible entete;
            entete.enteteSigne = true;
            entete.signe = signe;
            entete.longitude = c.debutsSignes[size_t(signe - 1)];
            lignes.push_back(entete);
            signePrecedent = signe;
        }
        // A sign start is told by its heading alone.
        if (code >= -34 && code <= -23) continue;
        LignePointSensible ligne;
        ligne.signe = signe;
        ligne.code = code;
        ligne.longitude = l;
        if (k < c.nbCombinaisons) {
            const DX::IndexCible i = DX::DecomposerIndex(c, p.natals, k);
            const DX::AspectRecherche& a = p.aspects[size_t(i.entreeAspect)];
            ligne.codeAspect = a.code;
            ligne.angle = std::abs(a.angle);
            // The lower end of the orb (first reached by a direct point) is where the aspect
            // starts to apply, the upper end where it has separated; in the entry-and-exact
            // mode the second target is the exact one.
            const int reste = int(k % c.parPaire);
            if (c.mode == 1 || reste == 2 || (c.mode == 3 && reste == 1)) ligne.genre = 0;
            else ligne.genre = reste == 0 ? -1 : 1;
        }
        lignes.push_back(ligne);
    }
    return lignes;
}

bool PreparerPointsSensibles(int16_t lettre, DX::PreparationCibles& preparation)
{
    const Restaurer<int16_t> carte(CommandeCarte);
    CommandeCarte = kCommandePointsSensibles;
    // The technique of the pair natal / moving chart (0 the natal chart alone): its sign and house
    // ingresses, in the date-search flags at t + 9 and t + 4.
    const int16_t t = ASP::GetTypePaireThemes(0, 2);
    bool maisons = true, signes = true, termes = false;
    if (!(t == 0 || t == 1 || t == 8 || t == 9)) {
        maisons = DrapeauRecherche(t + 4);
        signes = DrapeauRecherche(t + 9);
        // The term boundaries the transits search (never those of the primary directions).
        termes = t == 2 && DrapeauRecherche(41);
    }
    const int16_t slotAspects = SlotAspectsLettre(lettre);
    int16_t a = 0, b = 0;
    SlotsOrbe(slotAspects, a, b);
    int16_t indexCoefficient = 0;
    int mode = 1;
    if (ASP::GetOptionOrbeTechnique(lettre, indexCoefficient) == 2) mode = 2;
    else mode = ASP::GetCoefficientOrbeThemes(true, 0, 2) > 0 ? 2 : 1;
    preparation =
        DX::PreparerCiblesRecherche(kCommandePointsSensibles, slotAspects, mode, a, b, maisons, signes, -1, termes);
    if (preparation.cibles.nombre == 0) {
        Messages::Afficher(Ressources::Texte(1562) + QStringLiteral("\n\n") + Ressources::Texte(1554));
        return false;
    }
    return true;
}

void EcrireLignesPointsSensibles(const std::vector<LignePointSensible>& lignes)
{
    const Restaurer<int16_t> precedente(CommandePrecedente);
    CommandePrecedente = kCommandePointsSensibles;
    GestionGrille::AjouterCelluleTexte(Ressources::Texte(1850));
    GestionGrille::AjouterCelluleTexte(QString());
    GestionGrille::AjouterCelluleTexte(Ressources::Texte(1304), true);
    for (const LignePointSensible& l : lignes) {
        if (l.enteteSigne) {
            int16_t style = 18;
            TypCelluleTableau nom;
            nom.prendre(GestionOptions::NomSigneCouleur(style, l.signe, 4));
            if (SlotCourant >= 0 && SlotCourant < int16_t(InversionSignesSlot.size()) &&
                InversionSignesSlot[size_t(SlotCourant)])
                nom.Texte.prepend(u'*');
            GestionGrille::AjouterCelluleTexte(QStringLiteral("***"));
            GestionGrille::AjouterCellule(nom);
            GestionGrille::AjouterCelluleTexte(QStringLiteral("***"), true);
            continue;
        }
        // A term boundary is named by the ruler of the term it opens.
        const bool terme = l.code >= -67 && l.code <= -61;
        TypCelluleTableau nom;
        nom.prendre(NomCodeEvenement(false, terme ? int16_t(l.code + 67) : l.code));
        GestionGrille::AjouterCellule(nom);
        QString valeur;
        if (terme) {
            valeur = Ressources::Texte(3233);
        } else if (l.codeAspect != 0) {
            EnregistrementDate e;
            e.evenement = l.codeAspect;
            e.cible[0] = int16_t(l.code + 48);
            e.mobile[0] = int16_t(l.code + 48);
            e.valeur = l.angle;
            e.genre = uint8_t(l.genre + 1);
            valeur = TexteValeurEvenement(e, 0);
        }
        GestionGrille::AjouterCelluleTexte(valeur);
        TypCelluleTableau position;
        position.prendre(MiseEnForme::FormatPositionPoint(0, -1, 0, 2, false, false, l.longitude, -1));
        GestionGrille::AjouterCellule(position, true);
    }
}

}  // namespace DAT1
