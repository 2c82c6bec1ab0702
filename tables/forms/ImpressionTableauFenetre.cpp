#include "tables/forms/ImpressionTableauFenetre.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/ImpressionCarte.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "platform/SurfaceImprimante.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QPdfWriter>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace ImpressionTableauFenetre {

namespace {

float Twips(int pixels)
{
    return static_cast<float>(pixels) * static_cast<float>(TwipsParPixelX > 0 ? TwipsParPixelX : 15);
}

ImpressionTableau::OptionsImpression Options(const ImpressionTableau::TableImprimee& t)
{
    ImpressionTableau::OptionsImpression o;
    o.noir = OptInt[65] == 1;
    o.couleurs = t.polices.enCouleurs;
    o.fondColore = OptInt[265] != 0;
    o.couleurFond = OptCouleur[241];
    o.couleurPapier = CodeDemarrage != 978 && o.couleurs && !o.noir && OptInt[210] != 0 ? 0xFFFFFF : -1;
    o.nomPoliceSymboles = t.polices.symboles.family();
    o.caracteresVelmorA = CodeDemarrage == 397 && QFontDatabase::families().contains(QStringLiteral("VelmorA"));
    // A stop request ends the rows; while printing it cancels the printer's job.
    o.arret = [] { return !FC::TestInterruption(); };
    o.sansRangeeFermante = CodeDemarrage == 214;
    o.libellePage = Ressources::Texte(1471);
    ImpressionTableau::EntreeMiseEnPage& e = o.miseEnPage;
    e.commande = CommandeCourante;
    e.commandeTableau = CommandeTableau;
    e.symbolesTableau = OptInt[18] == 1;
    e.fonteA = FonteSymbolesA;
    e.taillePourcent = OptInt[185];
    e.reduire = OptInt[237] == 1;
    return o;
}

// The colour of the window's grid lines as the user sees them (red in the low byte).
int32_t CouleurLignesGrille(const FrmDonne& fenetre)
{
    QStyleOptionViewItem option;
    option.initFrom(fenetre.Grid1);
    const QRgb c =
        static_cast<QRgb>(fenetre.Grid1->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, fenetre.Grid1));
    return static_cast<int32_t>(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16);
}

// The footer of the last page below the table (the user's footer text and the options legend).
void PiedDePage(const ImpressionTableau::Resultat& r, float basZone)
{
    RectangleSimple pied{r.miseEnPage.x0, r.miseEnPage.zone.haut, r.miseEnPage.xr, basZone};
    pied.bas = std::min(basZone, r.basTableau);
    TI::DessinerPiedPage(true, pied);
}

}  // namespace

ImpressionTableau::TableImprimee TableDeFenetre(const FrmDonne& fenetre)
{
    ImpressionTableau::TableImprimee t;
    const GrilleTableau& g = fenetre.Modele().grille();
    t.grille = &g;
    t.polices = fenetre.Modele().polices();
    const ModeleGrille& modele = fenetre.Modele();
    t.surlignee = [&modele](const CelluleGrille& c) { return modele.estSurlignee(c); };
    const int colonnes = g.nbColonnes();
    t.largeurs.assign(static_cast<size_t>(std::max(colonnes, 0)), 0.0f);
    for (int c = 0; c < colonnes; ++c)
        if (!fenetre.Grid1->isColumnHidden(c) && c < fenetre.Modele().columnCount())
            t.largeurs[static_cast<size_t>(c)] = Twips(fenetre.Grid1->columnWidth(c));
    t.hauteurLigne = Twips(fenetre.Grid1->verticalHeader()->defaultSectionSize());
    const QWidget* cadre = fenetre.parentWidget();
    t.titre = cadre && !cadre->windowTitle().isEmpty() ? cadre->windowTitle() : fenetre.windowTitle();
    for (const QLabel* l : fenetre.LibData)
        if (l && !l->isHidden() && !l->text().trimmed().isEmpty()) t.libelles << l->text();
    return t;
}

bool ImprimerSur(const FrmDonne& fenetre, QPagedPaintDevice& peripherique, int* pages,
                 ImpressionTableau::Resultat* resultat)
{
    SurfaceImprimante papier(&peripherique);
    if (!papier.Actif()) {
        Messages::Afficher(Ressources::Texte(1581));
        return false;
    }
    const ImpressionTableau::TableImprimee table = TableDeFenetre(fenetre);
    if (table.grille->lignes.empty() && CommandeCourante != 63) return false;
    Restaurer<SurfaceDessin*> surface(Surfaces.imprimante);
    Restaurer<int16_t> mode(ModeAffichage);
    Surfaces.imprimante = &papier;
    ModeAffichage = 7;
    FlagAbandon = false;
    papier.ScaleDefaut();
    ImpressionTableau::OptionsImpression o = Options(table);
    // The layout's reductions and page breaks depend on the paper's orientation.
    o.miseEnPage.portrait = peripherique.pageLayout().orientation() == QPageLayout::Portrait;
    // A page break lets the stop window's button be pressed; no new page once it was.
    o.nouvellePage = [&papier] {
        FC::DoEventsSiLibre();
        if (!FlagAbandon) papier.NouvellePage();
    };
    o.couleurTrait = CouleurLignesGrille(fenetre);
    const ImpressionTableau::Resultat r = ImpressionTableau::Imprimer(papier, table, o);
    {
        // The footer of the chart the table was made from (a horary chart's question), whatever
        // chart was opened since.
        const Restaurer<int16_t> carte(CommandeCarte);
        CommandeCarte = FenetresTableau::CarteDeFenetre(fenetre);
        PiedDePage(r, papier.ScaleTop() + papier.ScaleHeight());
    }
    papier.FinDocument();
    if (pages) *pages = r.pages;
    if (resultat) *resultat = r;
    return true;
}

bool ImprimerVersPdf(const FrmDonne& fenetre, const QString& chemin, int* pages)
{
    QPdfWriter pdf(chemin);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Velmor11"));
    return ImprimerSur(fenetre, pdf, pages);
}

void ImprimerSurPageCarte(bool terminer, bool moitieDroite)
{
    FrmDonne* fenetre = FenetresTableau::Fenetre(FenetresTableau::Courante());
    SurfaceDessin* papier = Surfaces.imprimante;
    if (fenetre == nullptr || papier == nullptr) return;
    // The chart's scale is kept; the table is laid out in twips from the point where the chart
    // printing placed it (PositionTableauPage, in the chart's units).
    const int16_t modeAvant = papier->ScaleMode();
    const float gauche = papier->ScaleLeft(), haut = papier->ScaleTop();
    const float largeur = papier->ScaleWidth(), hauteur = papier->ScaleHeight();
    const QPointF debut = papier->VersPixels(QPointF(PositionTableauPage[0], PositionTableauPage[1]));
    papier->ScaleDefaut();
    const QPointF debutTw = papier->DepuisPixels(debut);
    const ImpressionTableau::TableImprimee table = TableDeFenetre(*fenetre);
    ImpressionTableau::OptionsImpression o = Options(table);
    o.pageCarte = true;
    o.moitieDroite = moitieDroite;
    // Below a chart the lines are the light grey of the chart page (black when printing in black).
    o.couleurTrait = CodeDemarrage != 187 ? GestionCouleurs::CouleurGrisClair() : CouleurLignesGrille(*fenetre);
    const RectangleSimple page{papier->ScaleLeft(), papier->ScaleTop(), papier->ScaleLeft() + papier->ScaleWidth(),
                               papier->ScaleTop() + papier->ScaleHeight()};
    o.miseEnPage.zonePageCarte = page;
    o.miseEnPage.zoneCarte = page;
    o.miseEnPage.zoneCarte.bas = std::clamp(static_cast<float>(debutTw.y()), page.haut, page.bas);
    // The page and the chart's area as the chart page recorded them: the rows go below the chart.
    if (ZoneCarteImprimeePixels.droite > ZoneCarteImprimeePixels.gauche &&
        ZonePageCartePixels.droite > ZonePageCartePixels.gauche) {
        const auto twips = [papier](const RectangleSimple& r) {
            const QPointF a = papier->DepuisPixels(QPointF(r.gauche, r.haut));
            const QPointF b = papier->DepuisPixels(QPointF(r.droite, r.bas));
            return RectangleSimple{static_cast<float>(a.x()), static_cast<float>(a.y()), static_cast<float>(b.x()),
                                   static_cast<float>(b.y())};
        };
        o.miseEnPage.zonePageCarte = twips(ZonePageCartePixels);
        o.miseEnPage.zoneCarte = twips(ZoneCarteImprimeePixels);
    }
    ImpressionTableau::Imprimer(*papier, table, o);
    if (modeAvant == ModeEchelle::Utilisateur) {
        papier->SetScaleMode(ModeEchelle::Utilisateur);
        papier->Scale(gauche, haut, gauche + largeur, haut + hauteur);
    } else {
        papier->SetScaleMode(modeAvant);
    }
    // The chart printing ends the document after its last level (ImprimerNiveaux).
    (void)terminer;
}

}  // namespace ImpressionTableauFenetre
