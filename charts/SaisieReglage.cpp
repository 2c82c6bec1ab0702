// The set-up of the entry form for the entry kind: which menu items and small level buttons are
// offered, the simplified form's extra set-up, the stacking of the level buttons, and where the
// buttons stand and how large the form is (computed in twips, applied by the windows).

#include "charts/Saisie.h"

#include "charts/DispositionSaisie.h"
#include "charts/StylesSaisie.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "options/OptionsVoisins.h"

namespace {

QRect Dessin(const char* nom, bool simplifiee)
{
    return DispositionSaisie::Dessin(QString::fromLatin1(nom), simplifiee).value_or(QRect());
}

}  // namespace

namespace S0A {

void PreparerSaisieSimplifiee()
{
    if (!SaisieSimplifiee) return;
    for (int16_t l = GetPremierNiveauSaisie(); l <= GetDernierNiveauSaisie(); ++l) {
        ChampsNiveau& c = FormulaireSaisie.Niveaux[size_t(l)];
        c.CasesCachees = true;
        c.RecherchesCachees = CommandeCarte == 249;
    }
    // The entry starts on the first level's name.
    NiveauxSaisie.NiveauSaisieCourant = 0;
    InviterNomTheme();
    NiveauxSaisie.NiveauSaisieCourant = 0;
}

PlacesBoutonsSaisie CalculerPlacesBoutons(int16_t type, int xSeparateur, int basNotes, int largeurBord,
                                          const std::array<bool, 3>& okAffiches, bool simplifiee)
{
    PlacesBoutonsSaisie p;
    const int x = xSeparateur + 120;
    const int y = basNotes + 240;
    const QRect ok1 = Dessin("CmdOk1", simplifiee);
    const QRect image = Dessin("Image1", simplifiee);
    auto taille = [&](const char* nom) { return Dessin(nom, simplifiee).size(); };
    if (type == -2) {
        p.ligne = true;
        p.separateurCache = true;
        p.largeurForme = x + 240 + largeurBord;
        int bord = 200;
        auto poser = [&](QRect& r, const char* nom, bool avancer) {
            r = QRect(QPoint(bord, y), taille(nom));
            if (avancer) bord += r.width() + 240;
        };
        poser(p.annuler, "CmdCan", true);
        poser(p.aide, "CmdAid", true);
        poser(p.simplifiee, "CmdSimpl", true);
        poser(p.nouvelleFenetre, "NewFen", true);
        for (int i = 0; i < 3; ++i) {
            p.ok[size_t(i)] = QRect(QPoint(bord, y), taille(i == 0 ? "CmdOk0" : i == 1 ? "CmdOk1" : "CmdOk2"));
            if (okAffiches[size_t(i)]) bord += ok1.width() + 240;
        }
        poser(p.troisNiveaux, "Cmd3Niveaux", true);
        p.image1 = QRect(QPoint(bord, y - 250), image.size());
        p.hauteurForme = y + ok1.height() + 240 + 675;
        return p;
    }
    const int w = x + ok1.width();
    p.hauteurForme = y + 675;
    p.largeurForme = w + 240 + largeurBord;
    p.image1 = QRect(QPoint(w - image.width(), 120), image.size());
    // One column right of the last level, each control 100 twips under the one above it; a hidden
    // control keeps its place.
    int haut = p.image1.bottom() + 1 + 100;
    auto empiler = [&](QRect& r, const char* nom) {
        r = QRect(QPoint(x, haut), taille(nom));
        haut = r.top() + r.height() + 100;
    };
    empiler(p.nouvelleFenetre, "NewFen");
    empiler(p.ok[1], "CmdOk1");
    empiler(p.ok[0], "CmdOk0");
    empiler(p.ok[2], "CmdOk2");
    empiler(p.annuler, "CmdCan");
    empiler(p.aide, "CmdAid");
    empiler(p.simplifiee, "CmdSimpl");
    empiler(p.troisNiveaux, "Cmd3Niveaux");
    return p;
}

}  // namespace S0A
