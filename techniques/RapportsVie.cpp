// Report blocks of the Hyleg and the Anareta.

#include "techniques/RapportsVie.h"

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/ReglesTraditionnelles.h"
#include "techniques/VieTraditionnelle.h"

#include <memory>
#include <optional>

namespace Ancien {

namespace {

QString T(int32_t n) { return Ressources::Texte(n); }

int32_t CouleurPoint(int16_t point) { return CellulePoint(point).Couleur; }

// Appends a text to a cell of the block, ", " after what it holds.
void Ajouter(int16_t ligne, int16_t colonne, const QString& texte, int32_t couleur = -1)
{
    const int16_t l = int16_t(LigneBaseTableau + ligne);
    const QString avant = TexteCellule(l, colonne);
    CompleterCellule(l, colonne, avant.isEmpty() ? texte : QStringLiteral(", ") + texte, couleur);
}

QString NomAspect(int16_t code)
{
    AspectCourant = code;
    int16_t flags = 4;
    return GestionOptions::TexteAspect(flags).Texte;
}

QString NomMaisonHuit()
{
    bool replier = false;
    int16_t maison = 8, flags = 1;
    return GestionOptions::NomMaison(replier, maison, flags).Texte;
}

// Places the cursor at a row of the block, column 0.
void Ligne(int16_t ligne)
{
    LigneTableau = int16_t(LigneBaseTableau + ligne);
    ColonneTableau = 0;
}

// The Hyleg's mark (and the Alchocoden's) on the planet's row, or on row 8 below the planets
// for the Part of Fortune or the Ascendant.
void MarquerHyleg(int16_t hyleg, int16_t colonne)
{
    if (hyleg >= 0 && hyleg <= 6) Ajouter(int16_t(hyleg + 1), colonne, T(3220));
    else Ajouter(8, colonne, T(3220) + QStringLiteral(" : ") + GestionOptions::NomPoint(hyleg));
}

}  // namespace

// ---- Hyleg ----

int16_t Hyleg(bool seul, bool ecrire)
{
    const bool avant = EcrireRapport;
    std::optional<CadreRapport> cadre;
    if (seul) cadre.emplace(ecrire, int16_t(5));
    else EcrireRapport = ecrire;
    const bool diurne = I8::EstAuDessusHorizon(0);
    const Lunaison lunaison = LunaisonPrenatale(RegleLunaison(CodeDemarrage), diurne);
    const ResultatHyleg r = ChoisirHyleg(lunaison);
    if (EcrireRapport) {
        if (!seul) CelluleRapport(true, T(3220));
        Ligne(0);
        ColonneTableau = 1;
        TexteCellule(T(3242));
        for (const LieuHyleg& lieu : r.lieux) {
            if (lieu.point == 23) {
                const QString position = MiseEnForme::FormatPositionSigne(false, 0, lieu.longitude, 100, 2);
                TexteCellule(Ressources::TextePartie(lunaison.pleine ? 3375 : 3373, 1) + u' ' + position);
            } else {
                TexteCellule(T(3241) + u' ' + GestionOptions::NomPoint(lieu.point));
            }
        }
        EnteteDignitesPlanetes(1);
        for (int16_t p = 0; p <= 6; ++p) {
            Ajouter(int16_t(p + 1), 1, r.enLieu[size_t(p)] ? T(1538) : QStringLiteral("."));
            for (int16_t i = 0; i < 3; ++i) {
                const LieuHyleg& lieu = r.lieux[size_t(i)];
                for (int16_t k : lieu.dignites[size_t(p)])
                    Ajouter(int16_t(p + 1), int16_t(2 + i), T(I8::TexteDignite(k)), CouleurPoint(p));
                for (int16_t code : lieu.aspects[size_t(p)]) Ajouter(int16_t(p + 1), int16_t(2 + i), NomAspect(code));
            }
        }
        if (r.regleNocturne) {
            Ligne(8);
            LigneRapport(T(r.luneDecroissante ? 3244 : 3243));
            LigneRapport(GestionOptions::NomPoint(16));
            LigneRapport(r.hyleg == 16 ? T(1538) : QString());
        }
        Ligne(9);
        LigneRapport(T(3220) + QStringLiteral(" ="));
        AjouterCellule(CellulePoint(r.hyleg), true);
    }
    if (cadre) cadre->Fermer();
    else EcrireRapport = avant;
    return r.hyleg;
}

// ---- Anareta ----

int16_t Anerete(bool seul, bool ecrire)
{
    const bool avant = EcrireRapport;
    std::optional<CadreRapport> cadre;
    if (seul) cadre.emplace(ecrire, int16_t(7));
    else EcrireRapport = ecrire;
    const bool diurne = I8::EstAuDessusHorizon(0);
    const int16_t hyleg = ChoisirHyleg(LunaisonPrenatale(RegleLunaison(CodeDemarrage), diurne)).hyleg;
    const int16_t alchocoden = ChoisirAlchocoden(hyleg).alchocoden;
    const ResultatAnerete r = ChercherAnerete(hyleg, alchocoden);
    if (EcrireRapport) {
        if (!seul) CelluleRapport(true, T(3222));
        Ligne(0);
        ColonneTableau = 1;
        for (int32_t n : {2069, 3245, 1473}) TexteCellule(T(n));
        ColonneTableau = 5;
        TexteCellule(T(1281));
        TexteCellule(T(3222));
        EnteteDignitesPlanetes(1);
        const QString maitre = T(1714) + u' ' + NomMaisonHuit();
        for (int16_t p = 0; p <= 6; ++p) {
            const int16_t l = int16_t(p + 1);
            const DispositionMaison& d = r.dispositions[size_t(p)];
            if (d.dansMaison) Ajouter(l, 1, NomMaisonHuit());
            if (d.maitreCuspe) Ajouter(l, 1, maitre);
            for (int16_t x : d.disposes) Ajouter(l, 2, GestionOptions::NomPoint(x), CouleurPoint(x));
            if (d.maitreDuMaitre) Ajouter(l, 2, maitre);
            if (d.conjointMaitre) Ajouter(l, 3, maitre);
            if (p == 6 && r.saturneAfflige) Ajouter(l, 4, T(3235));
            if (p == alchocoden) Ajouter(l, 4, T(3224));
            for (const FrappeAnerete& f : r.frappes[size_t(p)]) {
                const QString nom = GestionOptions::NomPointCouleur(0, f.significateur, 4).Texte;
                Ajouter(l, 5, (f.code == 0 ? T(3237) : NomAspect(f.code)) + u' ' + nom);
            }
            if (r.d[size_t(p)] > 0)
                Ajouter(l, 6, QString(int(std::lround(2 * r.scores[size_t(p)])), u'*'), CouleurPoint(p));
        }
        MarquerHyleg(hyleg, 4);
        Ligne(9);
        LigneRapport(T(3222) + QStringLiteral(" ="));
        for (int16_t x : r.liste) AjouterCellule(CellulePoint(x));
        Ligne(10);
    }
    if (cadre) cadre->Fermer();
    else EcrireRapport = avant;
    return r.anerete;
}

}  // namespace Ancien
