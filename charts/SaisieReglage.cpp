// The set-up of the entry form for the entry kind: which menu items and small level buttons are
// offered, the simplified form's extra set-up, the stacking of the level buttons, and where the
// buttons stand and how large the form is (computed in twips, applied by the windows).

#include "charts/Saisie.h"

#include "charts/DispositionSaisie.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "options/OptionsVoisins.h"

namespace {

QString LigneFichiers(int n)
{
    return OptionsVoisins::services.LigneFichiers ? OptionsVoisins::services.LigneFichiers(n) : QString();
}
void DefinirLigneFichiers(int n, const QString& v)
{
    if (OptionsVoisins::services.DefinirLigneFichiers) OptionsVoisins::services.DefinirLigneFichiers(n, v);
}

bool Parmi(int16_t v, std::initializer_list<int16_t> l)
{
    for (int16_t x : l)
        if (x == v) return true;
    return false;
}

QRect Dessin(const char* nom, bool simplifiee)
{
    return DispositionSaisie::Dessin(QString::fromLatin1(nom), simplifiee).value_or(QRect());
}

// The small buttons of a level, in the order of BoutonsIni: CmdIniDel, CmdIniH, CmdIni1..3.
const char* const kBoutonsIni[5] = {"CmdIniDel", "CmdIniH", "CmdIni1", "CmdIni2", "CmdIni3"};

}  // namespace

namespace S0A {

bool MenuIniVisible(int16_t item)
{
    const int16_t t = NiveauxSaisie.TypeSaisie;
    switch (item) {
    case 0: case 1: case 2: return Parmi(t, {-2, -1, 1});
    case 3: case 9: return Parmi(t, {-2, -1});
    case 4: case 10: case 16: case 17: return t == -2;
    case 5: case 7: case 8: return Parmi(t, {-2, -1, 3});
    case 11: case 14: case 15: return Parmi(t, {-2, 4});
    case 18: case 19: return Parmi(t, {-2, -1}) && !SaisieSimplifiee;
    default: return false;   // 6, 12, 13: the exchanges are never offered
    }
}

void AfficherMenusSaisie()
{
    EtatFormulaireSaisie& f = FormulaireSaisie;
    const int16_t t = NiveauxSaisie.TypeSaisie;
    const bool complet = !SaisieSimplifiee;
    // 1. "Themes".
    const bool fichiers = NiveauxSaisie.Niveaux[0].Fichier && NiveauxSaisie.Niveaux[1].Fichier;
    for (int i = 0; i <= 16; ++i) {
        bool v = false;
        if (i <= 3) v = complet && Parmi(t, {-2, -1, 1});
        else if (i <= 8) v = complet && Parmi(t, {-2, -1, 3});
        else if (i <= 13) v = complet && Parmi(t, {-2, 4});
        else if (i <= 15) v = Parmi(t, {-1, -2}) && fichiers;
        else v = complet && (CodeDemarrage == 140 || CodeDemarrage == 825) && Parmi(t, {-2, -1, 1});
        f.Men0[size_t(i)] = v;
    }
    f.Menus[0] = std::find(f.Men0.begin(), f.Men0.end(), true) != f.Men0.end();
    f.Menus[1] = t != 0;
    // 2. "Initialisation" and the small buttons of the levels.
    for (int16_t i = 0; i < 20; ++i) f.MenIni[size_t(i)] = MenuIniVisible(i);
    struct Bouton {
        int16_t item, niveau, index;
    };
    static const Bouton kBoutons[] = {{1, 0, 0},  {2, 0, 1},  {3, 0, 3},  {4, 0, 4},  {7, 1, 0},  {8, 1, 1},
                                      {9, 1, 2},  {10, 1, 4}, {14, 2, 0}, {15, 2, 1}, {16, 2, 2}, {17, 2, 3}};
    for (const Bouton& b : kBoutons) {
        // The level-3 buttons keep what an earlier entry left unless the kind shows level 3.
        if (b.item >= 14 && t != -2 && t != 4) continue;
        const bool v = f.MenIni[size_t(b.item)];
        f.BoutonsIni[size_t(b.niveau)][size_t(b.index)] = v;
        if (b.index >= 2) f.TagsIni[size_t(b.niveau)][size_t(b.index)] = v ? QStringLiteral("True") : QStringLiteral("False");
    }
    f.Menus[2] = std::find(f.MenIni.begin(), f.MenIni.end(), true) != f.MenIni.end();
    // 3. The automatic erase of the natal data, by form.
    const int ligne = SaisieSimplifiee ? 86 : 87;
    if (LigneFichiers(ligne).trimmed().isEmpty())
        DefinirLigneFichiers(ligne, SaisieSimplifiee ? QStringLiteral("True") : QStringLiteral("False"));
    // 4. "Choix" (full form only).
    f.Men95 = {complet && Parmi(t, {-2, -1, 1}), complet && Parmi(t, {-2, -1, 3}), complet && Parmi(t, {-2, 4}),
               complet && Parmi(t, {-2, -1}), complet && Parmi(t, {-2, -1})};
    f.Menus[3] = std::find(f.Men95.begin(), f.Men95.end(), true) != f.Men95.end();
    f.MenConv0 = complet && LigneCommande.toUpper().contains(QStringLiteral("/GAM"));
    // 5.
    f.MenIni0Coche = LigneFichiers(ligne).trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

void EmpilerBoutonsInit()
{
    EtatFormulaireSaisie& f = FormulaireSaisie;
    const int16_t t = NiveauxSaisie.TypeSaisie;
    const int dernier = (t == -2 || t == 4) ? 2 : 1;
    for (int l = 0; l <= dernier; ++l) {
        for (int k = 0; k < 5; ++k) f.HautsIni[size_t(l)][size_t(k)] = Dessin(kBoutonsIni[k], SaisieSimplifiee).top();
        const QRect h = Dessin("CmdIniH", SaisieSimplifiee);
        int y = h.top() + h.height();
        for (int k = 2; k <= 4; ++k) {
            if (f.TagsIni[size_t(l)][size_t(k)] != QLatin1String("True")) continue;
            f.HautsIni[size_t(l)][size_t(k)] = y;
            y += Dessin(kBoutonsIni[k], SaisieSimplifiee).height();
        }
        if (SaisieSimplifiee) f.HautsIni[size_t(l)][0] = y;
    }
}

void PreparerSaisieSimplifiee()
{
    if (!SaisieSimplifiee) return;
    for (int16_t l = GetPremierNiveauSaisie(); l <= GetDernierNiveauSaisie(); ++l) {
        ChampsNiveau& c = FormulaireSaisie.Niveaux[size_t(l)];
        c.CasesCachees = true;
        c.RecherchesCachees = CommandeCarte == 249;
    }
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
