#include "tables/ImpressionTableau.h"

#include "core/CatalogueCommandes.h"
#include "core/GestionFontes.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/SurfacesDessin.h"
#include "platform/SurfaceDessin.h"

#include <algorithm>
#include <cmath>

namespace ImpressionTableau {

namespace {

// The font of a cell on paper: the grid's font for its kind, its size times the cell's factor and
// the horizontal scale.
void PoliceCellule(SurfaceDessin& papier, const CelluleGrille& c, const PolicesGrille& polices, float sh)
{
    const QFont& f = c.arial || !c.symbole ? polices.texte : c.symbole2 ? polices.symboles2 : polices.symboles;
    PoliceSurface& p = papier.Font();
    p.Name = f.family();
    const double base = polices.texte.pointSizeF() > 0 ? polices.texte.pointSizeF() : 8.25;
    p.Size = static_cast<float>(base * (c.taille > 0 ? c.taille : 1.0f) * sh);
    p.Bold = c.gras;
    p.Italic = c.italique;
    p.Underline = c.souligne;
}

struct Etat {
    SurfaceDessin& papier;
    const TableImprimee& table;
    const OptionsImpression& options;
    const MiseEnPage& mise;
    float rh = 0;
    int32_t trait = 0;
    float ty = 0;
};

// Start code 397: the text of a cell in the symbol font, one character at a time; a character above
// 127 that stands for a symbol drawn by "VelmorA" at a code from 33 to 127 is printed in that font.
void ImprimerParCaractere(SurfaceDessin& p, const QString& texte, const QString police)
{
    const int ligne = LigneCodesSymboles == 1 ? 1 : 0;
    for (const QChar ch : texte) {
        const int k = ch.unicode();
        if (k >= 128 && k <= TablesCodesSymboles::kDernier) {
            const int16_t code = CodesSymboles.T2[size_t(ligne)][size_t(k)];
            const int32_t g = GestionFontes::CaractereSymbole(false, code);
            if (g >= 33 && g <= 127) {
                p.Font().Name = QStringLiteral("VelmorA");
                p.Print(QString(QChar(g)));
                p.Font().Name = police;
                continue;
            }
        }
        p.Print(QString(ch));
    }
}

void ImprimerCellule(Etat& e, size_t rangee, size_t colonne, float x, float y, float largeur)
{
    SurfaceDessin& p = e.papier;
    const CelluleGrille& c = e.table.grille->cellule(rangee, colonne);
    const bool couleur = e.options.couleurs && !e.options.noir;
    // The cell's own background: the coloured blocks of the house-to-house grid always, every
    // other cell in its back colour when the coloured background is asked: the window's
    // background, or for a highlighted cell its own colour (its text then white), as on screen.
    int32_t texteBloc = 0, fondBloc = 0;
    const bool surlignee = rangee > 0 && e.table.surlignee && e.table.surlignee(c);
    const bool bloc = !surlignee &&
                      GestionGrille::BlocCouleur(*e.table.grille, rangee, colonne, couleur, texteBloc, fondBloc);
    if (e.options.fondColore || bloc) {
        const int32_t fond = bloc        ? fondBloc
                             : surlignee ? (e.table.polices.enCouleurs ? c.couleur : 0)
                                         : e.options.couleurFond;
        p.SetFillStyle(StyleRemplissage::Plein);
        p.SetFillColor(fond);
        p.SetDrawStyle(StyleTrait::Plein);
        p.Line(x, y, x + largeur, y + e.rh, fond, GenreLigne::BoitePleine);
    }
    p.SetDrawWidth(1);
    p.SetDrawStyle(StyleTrait::Points);
    p.SetFillStyle(StyleRemplissage::Transparent);
    p.Line(x, y, x + largeur, y + e.rh, e.trait, GenreLigne::Boite);
    QString texte = TexteAfficheCellule(c.texte);
    const bool fonteA = c.symbole && !c.symbole2 && e.table.polices.symboles.family() == QLatin1String("VelmorA");
    if (texte.trimmed() == QLatin1String(".") && !fonteA) {
        p.SetCurrentX(x);
        p.SetCurrentY(e.ty);
        return;
    }
    PoliceCellule(p, c, e.table.polices, e.mise.sh);
    int32_t tc = bloc ? texteBloc : surlignee ? 0xFFFFFF : c.couleur;
    // A text colour too close to the paper's is printed in its contrasting palette colour; the
    // colour then goes through the printer's adjustment (white prints black unless the chart's
    // background is printed too). Without colours the text keeps the line colour.
    const int32_t papier = e.options.couleurPapier;
    if (couleur && papier != -1 && GestionCouleurs::SontCouleursProches(tc, papier, 8))
        tc = GestionCouleurs::CouleurQBContraste(tc);
    p.SetForeColor(couleur ? GR::CouleurPourImprimante(false, tc) : e.trait);
    texte = AjusterTexteCellule(p, texte, largeur);
    const double tw = p.TextWidth(texte);
    const std::vector<int8_t>& a = e.table.grille->alignements;
    const int8_t alignement = colonne < a.size() ? a[colonne] : -1;
    double dx = std::round(10.0 * e.mise.sh);
    if (alignement == 1) dx = std::round(largeur - tw);
    else if (alignement == 2) dx = std::round((largeur - tw) / 2.0);
    e.ty = y + static_cast<float>((e.rh - p.TextHeight(texte)) / 2.0);
    p.SetCurrentX(x + static_cast<float>(dx));
    p.SetCurrentY(e.ty);
    if (e.options.caracteresVelmorA && p.Font().Name == e.options.nomPoliceSymboles)
        ImprimerParCaractere(p, texte, p.Font().Name);
    else
        p.Print(texte);
}

// One row of the grid from x0 at y; returns the right edge of the row.
float ImprimerRangee(Etat& e, size_t rangee, float x0, float y)
{
    const GrilleTableau& g = *e.table.grille;
    float x = x0;
    const size_t n = std::min(e.table.largeurs.size(), static_cast<size_t>(g.nbColonnes()));
    for (size_t c = 0; c < n; ++c) {
        if (e.table.largeurs[c] <= 0) continue;
        const float largeur = e.table.largeurs[c] * e.mise.sh;
        ImprimerCellule(e, rangee, c, x, y, largeur);
        x += largeur;
    }
    e.papier.Font().Underline = false;
    return x;
}

void Cadre(Etat& e, float x1, float y1, float x2, float y2)
{
    SurfaceDessin& p = e.papier;
    p.SetDrawWidth(2);
    p.SetDrawStyle(StyleTrait::Plein);
    p.SetFillStyle(StyleRemplissage::Transparent);
    p.Line(x1, y1, x2, y2, e.trait, GenreLigne::Boite);
    p.SetDrawWidth(1);
    p.SetDrawStyle(StyleTrait::Points);
}

// The heading of the first page: the caption in bold, then the labels; the y below it.
float ImprimerEnTete(Etat& e, float gauche, float droite, float haut)
{
    SurfaceDessin& p = e.papier;
    float y = haut;
    auto ligne = [&](const QString& texte, float taille, bool gras) {
        if (texte.trimmed().isEmpty()) return;
        PoliceSurface& f = p.Font();
        f.Name = e.table.polices.texte.family();
        f.Size = taille;
        f.Bold = gras;
        f.Italic = f.Underline = false;
        p.SetForeColor(0);
        const QString t = AjusterTexteCellule(p, texte, droite - gauche);
        p.SetCurrentX(gauche);
        p.SetCurrentY(y);
        p.Print(t);
        y += static_cast<float>(p.TextHeight(t));
    };
    ligne(e.table.titre, 12, true);
    for (const QString& l : e.table.libelles) ligne(l, 10, false);
    if (y > haut) y += e.rh / 2;
    return y;
}

// The page's number at the foot of the page, right-aligned under the table's area.
void NumeroterPage(Etat& e, int page)
{
    if (e.options.libellePage.isEmpty() || e.options.pageCarte) return;
    SurfaceDessin& p = e.papier;
    PoliceSurface& f = p.Font();
    f.Name = e.table.polices.texte.family();
    f.Size = 9;
    f.Bold = f.Italic = f.Underline = false;
    p.SetForeColor(0);
    const QString t = e.options.libellePage + u' ' + QString::number(page);
    p.SetCurrentX(e.mise.xr - static_cast<float>(p.TextWidth(t)));
    p.SetCurrentY(e.mise.zone.bas - static_cast<float>(p.TextHeight(t)));
    p.Print(t);
}

}  // namespace

MiseEnPage CalculerMiseEnPage(const EntreeMiseEnPage& e)
{
    MiseEnPage m;
    m.zone = e.zone;
    const float W = e.largeurTable, H = e.hauteurTable;
    const float hauteurZone = e.zone.bas - e.zone.haut;
    m.deuxColonnes = e.largeurPapier > e.zone.gauche + 2 * W + 350;
    bool reduction = false;
    if (e.portrait) {
        if (AS::DansClasseCommande("tableau-periodes-reduit", e.commande)) {
            if (e.lignes > 30) reduction = true;
        } else if (e.commande == 368) {
            if (!e.symbolesTableau) reduction = true;
        } else if (AS::DansClasseCommande("tableau-uranien-reduit", e.commande)) {
            reduction = H > 0.95f * hauteurZone;
        }
    } else if (AS::DansClasseCommande("tableau-paysage-reduit", e.commande)) {
        reduction = true;
    }
    const float zw = e.zone.droite - e.zone.gauche;

    if (e.pageCarte) {
        float sh = 1, sv = 1;
        if (e.commande != 63) {
            if (e.taillePourcent > 100) sv = sh = 100.0f / static_cast<float>(e.taillePourcent);
            if ((W > zw) || e.commandeAffichage == 599) {
                sh = W > 0 ? zw / W : 1;
                sv = 0.95f;
            }
            if (e.commandeTableau == 378) sv = sh = sh * 0.72f;
        }
        if (e.reduire) {
            sh *= 0.8f;
            sv *= 0.72f;
        }
        m.sh = sh;
        m.sv = sv;
        m.zone = e.zonePageCarte;
        m.zone.haut = e.zoneCarte.bas;
        if (e.moitieDroite) m.zone.gauche += zw / 2;
        m.y0 = m.zone.haut + e.hauteurX / 2;
        m.x0 = m.zone.gauche;
        m.xr = m.zone.droite;
        m.deuxColonnes = false;
        m.sautsPermis = false;
        return m;
    }

    if (hauteurZone * 0.85f > H) m.deuxColonnes = false;
    const float w = std::round(W);
    float sh = w > zw ? zw / w : 1;
    if (reduction) {
        float f;
        if (AS::DansClasseCommande("tableau-periodes-reduit", e.commande))
            f = e.fonteA ? 0.77f : !e.symbolesTableau ? 0.80f : 0.87f;
        else if (e.commande == 368 && !e.symbolesTableau) f = 0.80f;
        else f = std::max(0.83f, hauteurZone > 0 ? 0.9f * H / hauteurZone : 0.83f);
        if (f >= 0.95f) f = 0.95f;
        sh *= f;
    }
    m.xr = e.zone.droite;
    if (m.deuxColonnes) {
        sh *= 0.9f;
        const float ecart = zw - 2 * w * sh - 0.05f * zw;
        m.x0 = e.zone.gauche + ecart / 2;
        m.x2 = m.x0 + w * sh + 0.05f * zw;
    } else {
        m.x0 = zw - 2 * e.centimetre > w * sh ? e.zone.gauche + e.centimetre : e.zone.gauche;
        m.xr -= e.centimetre;
    }
    m.x0 = std::max(m.x0, e.zone.gauche);
    m.sh = m.sv = sh;
    // Rows always break at the foot of the page: a table that does not fit is never printed below it.
    m.sautsPermis = true;
    return m;
}

QString AjusterTexteCellule(SurfaceDessin& papier, QString texte, float largeur)
{
    double tw = std::round(papier.TextWidth(texte));
    while (tw > largeur && papier.Font().Size > 7) {
        papier.Font().Size -= 1.5f;
        tw = std::round(papier.TextWidth(texte));
    }
    while (tw > largeur && texte.size() > 1) {
        texte.chop(1);
        tw = std::round(papier.TextWidth(texte));
    }
    return texte;
}

Resultat Imprimer(SurfaceDessin& papier, const TableImprimee& table, const OptionsImpression& options)
{
    Resultat r;
    if (table.grille == nullptr) return r;
    const GrilleTableau& g = *table.grille;
    size_t rangees = g.lignes.size();
    if (options.sansRangeeFermante && rangees > 1 && !g.lignes.back().empty() &&
        g.lignes.back().front().texte.trimmed() == QLatin1String("[]"))
        --rangees;
    EntreeMiseEnPage entree = options.miseEnPage;
    entree.pageCarte = options.pageCarte;
    entree.moitieDroite = options.moitieDroite;
    entree.zone = {papier.ScaleLeft(), papier.ScaleTop(), papier.ScaleLeft() + papier.ScaleWidth(),
                   papier.ScaleTop() + papier.ScaleHeight()};
    entree.largeurPapier = papier.ScaleWidth();
    // Command 63 prints no row and is not measured: its frame is laid out as for an empty table.
    entree.largeurTable = 0;
    entree.hauteurTable = 0;
    if (entree.commande != 63) {
        for (float l : table.largeurs) entree.largeurTable += std::max(l, 0.0f);
        entree.hauteurTable = static_cast<float>(g.lignes.size()) * table.hauteurLigne;
    }
    entree.lignes = static_cast<int>(g.lignes.size());
    // The command shown is the table's own (599, the house-to-house grid, fills the width below a chart).
    entree.commandeAffichage = g.commande;
    entree.centimetre = static_cast<float>(papier.ScaleX(1, ModeEchelle::Centimetres, papier.ScaleMode()));
    papier.Font().Size = 10;
    entree.hauteurX = static_cast<float>(papier.TextHeight(QStringLiteral("X")));
    const MiseEnPage m = CalculerMiseEnPage(entree);
    r.miseEnPage = m;

    Etat e{papier, table, options, m};
    e.rh = table.hauteurLigne * m.sv;
    // The line colour as the printer takes it (a white grid line prints black).
    e.trait = options.noir ? 0 : GR::CouleurPourImprimante(false, options.couleurTrait);
    papier.SetFontTransparent(true);

    float y0 = m.y0;
    if (!options.pageCarte) y0 = ImprimerEnTete(e, m.x0, m.xr, m.zone.haut);
    // Rows stop two row heights above the foot of the page, the footer's room.
    const float bas = options.pageCarte ? m.zone.bas - 0.4f * e.rh : m.zone.bas - 2 * e.rh;
    int colonnesRangees = m.deuxColonnes ? -1 : 0;
    float xs = m.x0, y = y0, xFin = m.x0, yMax = y0;
    // Command 63 prints no row: its heading over an empty frame that fills the rest of the page.
    if (!options.pageCarte && entree.commande == 63) {
        Cadre(e, m.x0, y0, m.zone.droite, m.zone.bas);
        r.basTableau = m.zone.bas;
        return r;
    }
    if (rangees == 0) return r;
    xFin = ImprimerRangee(e, 0, xs, y);
    y += e.rh;
    for (size_t rangee = 1; rangee < rangees; ++rangee) {
        if (options.arret && options.arret()) break;
        if (options.pageCarte) {
            if (y + e.rh > bas) {
                PoliceSurface& f = papier.Font();
                f.Name = table.polices.texte.family();
                f.Size = 10 * m.sh;
                papier.SetCurrentX(m.x0);
                papier.SetCurrentY(y);
                papier.Print(QStringLiteral("..."));
                r.coupe = true;
                break;
            }
        } else if (y + e.rh > bas) {
            Cadre(e, xs, y0, xFin, y);
            yMax = std::max(yMax, y);
            if (colonnesRangees == -1) {
                colonnesRangees = 1;
            } else {
                NumeroterPage(e, r.pages);
                if (options.nouvellePage) options.nouvellePage();
                // The stop may have been asked for while the page was changing.
                if (options.arret && options.arret()) break;
                ++r.pages;
                if (colonnesRangees == 1) colonnesRangees = -1;
                // Every page names its table: the caption and the labels above the rows.
                ImprimerEnTete(e, m.x0, m.xr, m.zone.haut);
            }
            xs = colonnesRangees == 1 ? m.x2 : m.x0;
            y = y0;
            // The heading row at the top of every page and of every column of rows.
            xFin = ImprimerRangee(e, 0, xs, y);
            y += e.rh;
        }
        xFin = ImprimerRangee(e, rangee, xs, y);
        ++r.lignesImprimees;
        y += e.rh;
    }
    Cadre(e, xs, y0, xFin, y);
    if (r.pages > 1) NumeroterPage(e, r.pages);
    r.basTableau = std::max(yMax, y);
    return r;
}

}  // namespace ImpressionTableau
