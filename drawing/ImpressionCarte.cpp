/*
 * Sets up the printer page for a chart, prints the chart's level pictures on it one after another
 * and then the table that goes with them. The scale computed for a level is applied to the printer
 * surface, and the page's zones are kept in device pixels so that they can be read back after each
 * change of scale. The page must therefore be prepared before any further level is placed. Levels,
 * commands, output mode and zones travel through shared globals, which the steps set before
 * calling the services that compute, draw and print. A stored chart goes through the same printing
 * path, with the document left open.
 */
#include "drawing/ImpressionCarte.h"

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Restaurer.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "core/CartesSlots.h"
#include "drawing/ChoixFenetreCarte.h"
#include "drawing/Curseurs.h"
#include "drawing/EtatDessin.h"
#include "drawing/Predicats.h"
#include "drawing/Roue.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "drawing/Titres.h"
#include "options/Options.h"
#include "platform/SurfaceImprimante.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace GestionCarte {

namespace {

// Values given to ModeAffichage. After the first level, and again before the table,
// ImprimerNiveaux switches to 7 or 1 only if the mode is not 8.
constexpr int16_t kModeImprimante = 7;
constexpr int16_t kModeImprimanteTexte = 8;
constexpr int16_t kModeTableau = 1;


// Calling an empty std::function throws, so a service that is not installed is skipped here.
void Appeler(const std::function<void()>& f) {
    if (f) f();
}

// A true answer makes PreparerPageImprimante reserve room for a table on a portrait page and
// ImprimerNiveaux produce that table. The orientation of the sheet itself comes from PagePaysage.
bool ImpressionPaysage() {
    if (ServicesImpression.EstImpressionPaysage) return ServicesImpression.EstImpressionPaysage();
    if (ServicesDesTitres.EstImpressionPaysage) return ServicesDesTitres.EstImpressionPaysage();
    return false;
}

// A rectangle of the page carried through a change of coordinates (user units to the device's pixels
// or back), corner by corner.
template <typename Conversion>
RectangleSimple Reporter(const RectangleSimple& r, Conversion conversion) {
    const QPointF a = conversion(QPointF(r.gauche, r.haut));
    const QPointF b = conversion(QPointF(r.droite, r.bas));
    return RectangleSimple{static_cast<float>(a.x()), static_cast<float>(a.y()), static_cast<float>(b.x()),
                           static_cast<float>(b.y())};
}

bool PagePaysage(const SurfaceDessin& papier) {
    auto* imprimante = dynamic_cast<const SurfaceImprimante*>(&papier);
    // Surfaces other than a printer have no orientation to ask for, so their proportions decide;
    // the height is taken without its sign because a user scale may run upwards.
    return imprimante ? imprimante->Orientation() == 2 : papier.ScaleWidth() > std::abs(papier.ScaleHeight());
}

// The printer's scale for the level being drawn (NiveauCourant of the window's level pictures: the
// pictures share the sheet, the levels drawn as rings of one wheel do not): the level's size and
// place on the sheet, and the base text size on paper. Returns the printed size factor.
float ReglerEchelleNiveau(SurfaceDessin& papier, bool paysage) {
    EntreeEchellePage e;
    e.niveaux = NombreImagesFenetre;
    e.niveau = NiveauCourant;
    e.paysage = paysage;
    e.pageGraphique = EstPageGraphique();
    e.titreEtendu = TI::GetDispositionTitre() == 1 && ServicesImpression.EstCommandePageEtendue &&
                    ServicesImpression.EstCommandePageEtendue(CommandeCarte);
    e.agrandissement = OptInt[63];
    e.reglette = GRZ::AfficherReglette(CommandeCarte);
    e.premierSlotDessin = SlotsDessin[0];
    const EchellePage echelle = CalculerEchellePage(e);
    papier.SetScaleMode(0);
    papier.SetScaleWidth(echelle.largeur);
    papier.SetScaleHeight(echelle.hauteur);
    papier.SetScaleLeft(echelle.gauche);
    papier.SetScaleTop(echelle.haut);
    {
        // The block limits the guard's life, so the printer mode covers the ratio computation and
        // nothing after it.
        Restaurer<int16_t> mode(ModeAffichage);
        ModeAffichage = kModeImprimante;
        GR1::CalculerRapportSurface();
    }
    const float t = GetTailleImpression(true);
    const float papierFacteur = ServicesImpression.FormatPapier ? ServicesImpression.FormatPapier() : 1.0f;
    // Without the service the dial option counts as 0, which selects the smaller text formula.
    const bool cadranZero = !ServicesDesTitres.OptionCadranCourant || ServicesDesTitres.OptionCadranCourant() == 0;
    TailleBasePolice[5] = TailleTexteImpression(t, cadranZero, echelle.facteurNiveau, papierFacteur, OptInt[28],
                                                paysage && (TypeDisposition == 2 || TypeDisposition == 3));
    return t;
}

// A further level picture of the sheet (the page was set up for the first one printed): the
// printer's scale is set for it, and the page's zones, kept in the device's pixels, are read again
// in that scale, so that the level's frame, corner blocks and wheel go to its place on the sheet at
// its size.
void PlacerNiveauPage() {
    SurfaceDessin* papier = Surfaces.imprimante;
    if (!papier) return;
    ReglerEchelleNiveau(*papier, PagePaysage(*papier));
    const auto unites = [papier](QPointF q) { return papier->DepuisPixels(q); };
    ZoneDessinPage = Reporter(ZonePageCartePixels, unites);
    ZoneCartePage = Reporter(ZoneCarteImprimeePixels, unites);
    ZoneCarteImprimee = GetCadreNiveauPage();
}

// On paper the level is placed first and the finishing call is left to ImprimerNiveaux, which
// makes it once after the last level. In the other modes each level is prepared, drawn and
// finished on its own.
void TracerNiveau() {
    if (ModeAffichage == kModeImprimante) {
        PlacerNiveauPage();
        CadreCartePage = GetCadreNiveauPage();
        DessinerTitresCarte(CadreCartePage);
        Appeler(ServicesImpression.TracerCarte);
    } else {
        if (ServicesImpression.PreparerFenetreCarte) ServicesImpression.PreparerFenetreCarte(false);
        DessinerTitresCarte(GetEcCadreCarte());
        Appeler(ServicesImpression.TracerCarte);
        Appeler(ServicesImpression.FinaliserFenetreCarte);
    }
}

// Level and slot are different numbers: ImprimerNiveaux pairs level 1 with slot 2, level 2 with
// slot 1 and level 0 with slot 0. The command is looked up by slot, and both current commands must
// agree before the level is drawn.
void ChoisirNiveau(int16_t niveau, int16_t slot) {
    NiveauCourant = niveau;
    SlotCourant = slot;
    SlotsAspects[0] = slot;
    SlotsAspects[1] = slot;
    CommandeCarte = CommandesNiveaux[static_cast<size_t>(slot)];
    CommandeCourante = CommandeCarte;
}

// An installed service replaces the surface's own ending. The cast gives null for a missing or
// non-printer surface, and then nothing is ended.
void FinDocument() {
    if (ServicesImpression.FinDocumentImprimante) {
        ServicesImpression.FinDocumentImprimante();
    } else if (auto* papier = dynamic_cast<SurfaceImprimante*>(Surfaces.imprimante)) {
        papier->FinDocument();
    }
}

}  // namespace

// The sheet is given more user units as the level's factor shrinks, so the same drawing comes out
// smaller, and left and top place the origin, the wheel's centre, on the sheet. One level in plain
// portrait gives 1000 x 1000 units starting at -500, -500.
EchellePage CalculerEchellePage(const EntreeEchellePage& e) {
    EchellePage r;
    // Counts outside 1 to 3 are brought to the nearest bound, so the switches below need only
    // three cases.
    const int16_t niveaux = std::clamp<int16_t>(e.niveaux, 1, 3);
    switch (niveaux) {
    case 1: r.facteurNiveau = 1.0f; break;
    case 2: r.facteurNiveau = 0.5f; break;
    default: r.facteurNiveau = e.niveau == 1 ? 0.55f : 0.42f; break;
    }
    const double f = r.facteurNiveau;
    const double b = 1000.0 / f;
    double kH = 1.0;
    double kW = 1.0;
    if (e.paysage) {
        kH = kW = 1.2;
        if (!e.pageGraphique && e.titreEtendu) {
            // The 1.2 is taken back out before the new factor goes in: the page ends up 1.38 times
            // as high, with its width unscaled.
            kH = kH / 1.2 * 1.38;
            kW = 1.0;
        }
    } else {
        if (e.pageGraphique) kH = kW = 1.2;
        if (e.agrandissement == 1) {
            kH *= 1.07;
            kW *= 1.07;
        }
    }
    double sh = b * kH;
    double sw = b * kW;
    double sl = 0;
    double st = 0;
    switch (niveaux) {
    case 1: {
        double h = -0.5;
        // The strip moves the origin to 45 % of the width, or to 53 % in landscape when the first
        // drawn slot is 2 or more.
        if (e.reglette) h = e.paysage && e.premierSlotDessin >= 2 ? -0.53 : -0.45;
        sl = h * sw;
        st = -0.5 * sh;
        break;
    }
    case 2:
        if (!e.paysage) {
            sw *= 1.2;
            sh *= 1.2;
        }
        // The origin falls at a quarter of the width for level 0 and at three quarters for the
        // other. In plain portrait the 2000 units become 2400, so the left edge is -600 or -1800
        // and the top -1200.
        sl = (e.niveau == 0 ? -0.25 : -0.75) * sw;
        st = -0.5 * sh;
        break;
    default:
        // Level 1, the larger one, is centred at about 70 % of the width (1 - 0.55 x 0.55) and
        // half the height. The two others share a column at about 23 % (0.55 x 0.42), at 30 % and
        // 70 % of the height.
        if (e.niveau == 1) {
            sl = -(1.0 - 0.55 * f) * sw;
            st = -0.5 * sh;
        } else {
            sl = -0.55 * f * sw;
            st = (e.niveau == 0 ? -0.3 : -0.7) * sh;
        }
        break;
    }
    r.largeur = static_cast<float>(sw);
    r.hauteur = static_cast<float>(sh);
    r.gauche = static_cast<float>(sl);
    r.haut = static_cast<float>(st);
    return r;
}

// With 100 units free and rows of 8, three lines need 32 and are raised to 33, while ten lines
// need 88 and are cut to 50. The result can thus be less than the rows ask for.
float HauteurTableauPage(int32_t lignes, float hauteurRangee, float libre) {
    float ht = static_cast<float>(lignes + 1) * hauteurRangee;
    const float moitie = std::floor(libre / 2.0f);
    const float tiers = std::floor(libre / 3.0f);
    if (moitie < ht) ht = moitie;
    if (tiers > ht) ht = tiers;
    return ht;
}

float TailleTexteImpression(float t, bool cadranZero, float f, float papier, int16_t taillePourcent,
                            bool dispositionMultiplePaysage) {
    float taille = cadranZero ? t * 100.0f / 26.0f + 5.0f : t * 100.0f / 18.0f + 5.0f;
    taille *= f * papier * static_cast<float>(taillePourcent) / 100.0f;
    if (dispositionMultiplePaysage) taille *= 1.75f;
    return taille;
}

// Intersects the two rectangles edge by edge, taking top as smaller than bottom. Zones that do not
// meet give a rectangle whose edges are crossed.
RectangleSimple LimiterZone(const RectangleSimple& zone, const RectangleSimple& limite) {
    RectangleSimple r = zone;
    r.gauche = std::max(r.gauche, limite.gauche);
    r.haut = std::max(r.haut, limite.haut);
    r.droite = std::min(r.droite, limite.droite);
    r.bas = std::min(r.bas, limite.bas);
    return r;
}

void PreparerPageImprimante(bool avecTitres) {
    SurfaceDessin* papier = Surfaces.imprimante;
    if (papier == nullptr) {
        DialogueAnnule = true;
        return;
    }
    // Only a real printer surface is asked whether it is active; another kind of surface goes
    // straight on.
    if (auto* imprimante = dynamic_cast<SurfaceImprimante*>(papier); imprimante && !imprimante->Actif()) {
        DialogueAnnule = true;
        return;
    }
    const bool tb = ImpressionPaysage();
    const bool paysage = PagePaysage(*papier);
    Appeler(ServicesImpression.VerifierPolicesImprimante);
    if (ServicesImpression.NomPolicePapier) papier->Font().Name = ServicesImpression.NomPolicePapier();
    papier->SetDrawStyle(0);
    GR::SetEpaisseurTraitAnneau(1);
    if (TailleBasePolice[5] > 4) papier->Font().Size = TailleBasePolice[5];

    const float t = ReglerEchelleNiveau(*papier, paysage);

    // Read after ReglerEchelleNiveau, so that the zone is expressed in the scale just set.
    const GRZ::ZoneDessin zone = GRZ::GetZoneDessin();
    ZoneDessinPage = {zone.gauche, zone.haut, zone.droite, zone.bas};
    ZoneCartePage = ZoneDessinPage;

    // The job starts with the first printed text.
    papier->SetCurrentX(ZoneCartePage.gauche);
    papier->SetCurrentY(ZoneCartePage.haut);
    papier->SetForeColor(0);
    papier->Print(QStringLiteral(" "));
    // Printing the blank can raise the cancel flag. Leaving here keeps titles and footer from
    // being drawn, and the pixel zones keep their earlier values.
    if (DialogueAnnule) return;

    HauteurTitresPage = 0;
    // Only a portrait page that is not a graphic one sets aside height for title lines and a
    // table; on other pages the chart keeps the whole zone.
    if (!paysage && !EstPageGraphique()) {
        SymboleCourant.Taille = -1.2f;
        SymboleCourant.Texte = QStringLiteral("X");
        GR::SetTailleTexte(papier, SymboleCourant);
        NombreLignesTitre = TI::PreparerLignesDonnees(TypeDisposition);
        const float hx = static_cast<float>(papier->TextHeight(QStringLiteral("X")));
        // The margin of 0.3 line separates the titles from what follows: four lines of height 20
        // take 86 units.
        HauteurTitresPage = hx * (static_cast<float>(NombreLignesTitre) + 0.3f);
        const float libre = ZoneDessinPage.bas - ZoneDessinPage.haut - HauteurTitresPage;
        PositionTableauPage[0] = ZoneCartePage.droite;
        if (tb) {
            SymboleCourant.Taille = -1.0f;
            GR::SetTailleTexte(papier, SymboleCourant);
            // Rows are 1.2 times the text height, cut to whole units: a text height of 17 gives
            // 20.
            const float rangee = std::trunc(static_cast<float>(papier->TextHeight(QStringLiteral("X"))) * 1.2f);
            const int32_t lignes = ServicesDesTitres.NombreLignesListe ? ServicesDesTitres.NombreLignesListe() : 0;
            const float ht = HauteurTableauPage(lignes, rangee, libre);
            ZoneCartePage = ZoneDessinPage;
            ZoneCartePage.bas = ZoneDessinPage.bas - ht;
        }
        ZoneCartePage = LimiterZone(ZoneCartePage, ZoneDessinPage);
        if (tb) {
            // The wheel is drawn about the origin: the origin moves to the middle of the chart's
            // zone, above the table, so that its lowest labels do not run into the table's rows.
            const float milieu = (ZoneCartePage.haut + ZoneCartePage.bas) / 2;
            // Scale and zones move by the same amount, so each zone keeps its place on the paper.
            // A chart zone from -500 to 100 has its middle at -200 and becomes -300 to 300.
            papier->SetScaleTop(papier->ScaleTop() - milieu);
            for (RectangleSimple* z : {&ZoneDessinPage, &ZoneCartePage}) {
                z->haut -= milieu;
                z->bas -= milieu;
            }
        }
        BordDroitCartePage = t > 1.05f ? ZoneCartePage.droite / t * 10000.0f : ZoneCartePage.droite;
    }
    CadreCartePage = ZoneCartePage;
    // A level picture of a sheet of several has its corner blocks in its own part of the sheet.
    ZoneCarteImprimee = NombreImagesFenetre > 1 ? GetCadreNiveauPage() : ZoneCartePage;
    // Must follow the shift of origin, since the conversion uses the scale in force. The whole
    // chart zone is recorded, not the level's part of it, because PlacerNiveauPage reads it back
    // for each further level.
    const auto pixels = [papier](QPointF q) { return papier->VersPixels(q); };
    ZonePageCartePixels = Reporter(ZoneDessinPage, pixels);
    ZoneCarteImprimeePixels = Reporter(ZoneCartePage, pixels);
    const bool commande458 =
        ServicesImpression.EstCommandeAffichee ? ServicesImpression.EstCommandeAffichee(458) : CommandeCarte == 458;
    if (avecTitres && !commande458) DessinerTitresCarte(ZoneCartePage);
    // The footer is left out when a table is to follow on the page.
    if (!tb) TI::DessinerPiedPage(true, ZoneCartePage);
}

// Mode, command and slot globals are set before each service call, as the services take no
// argument saying which level or table is meant. The closing steps at the end run even when
// printing was cancelled.
void ImprimerNiveaux() {
    Visual::SetPointeurSouris(11);
    const int16_t commandeReference = CommandeCarte;
    // One picture (one level, or the levels as rings of one wheel) is printed as the window draws
    // it; two or three level pictures are printed one by one, each in its place on the sheet.
    if (NombreImagesFenetre <= 1) {
        CommandeCarte = CommandeFenetre;
        Appeler(ServicesImpression.CalculerAfficherCourant);
    } else {
        // Level 1 comes first and is the one that goes through the computing service; the others
        // are only drawn, through TracerNiveau.
        NiveauCourant = 1;
        SlotCourant = 2;
        SlotsAspects[0] = SlotsAspects[1] = 2;
        CommandeCarte = CommandesNiveaux[2];
        CommandeCourante = CommandeCarte;
        Appeler(ServicesImpression.CalculerAfficherCourant);
        if (ModeAffichage != kModeImprimanteTexte) ModeAffichage = kModeImprimante;
        // A true answer means that printing may go on. TypeNiveauDessine becomes 3 only if the
        // third picture is really started, and the table's position below relies on it.
        if (FC::TestInterruption() && NombreImagesFenetre >= 3) {
            TypeNiveauDessine = 3;
            ChoisirNiveau(2, 1);
            TracerNiveau();
        } else {
            TypeNiveauDessine = 2;
        }
        if (FC::TestInterruption()) {
            ChoisirNiveau(0, 0);
            TracerNiveau();
        }
        // On paper the finishing call comes once, here; in the other modes TracerNiveau has
        // already made it for each level it drew.
        if (ModeAffichage == kModeImprimante) Appeler(ServicesImpression.FinaliserFenetreCarte);
        CommandeCarte = commandeReference;
        CommandeCourante = commandeReference;
        if (TypeNiveauDessine == 3 && ModeAffichage == kModeImprimante && Surfaces.imprimante) {
            SurfaceDessin* papier = Surfaces.imprimante;
            // The scale left by the last level would distort the text height, so a plain one is
            // set before measuring. With t = 1, a text height of 20, four title lines and a
            // vertical ratio of 1, the table starts at x = 450 and y = 90 + 450 = 540.
            papier->SetScaleWidth(1000);
            papier->SetScaleHeight(1000);
            const float t = GetTailleImpression(true);
            PositionTableauPage[0] = 450.0f * t;
            PositionTableauPage[1] = (static_cast<float>(papier->TextHeight(QStringLiteral("X"))) *
                                          (static_cast<float>(NombreLignesTitre) + 0.5f) +
                                      450.0f * t) *
                                     RapportVertical[0];
        }
    }

    if (ImpressionPaysage() && !DialogueAnnule) {
        Restaurer<int16_t> commande(CommandeCourante);
        Restaurer<bool> police(PoliceSymboleTexte);
        {
            // Option 51 is held at 0 only while the table is produced; the block ends before the
            // table is printed.
            Restaurer<int16_t> option51(OptInt[51]);
            OptInt[51] = 0;
            // The output mode is put aside because the table is produced in mode 1; it must be
            // back before ImprimerTableau is called.
            ModeAffichageSauve = ModeAffichage;
            if (ModeAffichage != kModeImprimanteTexte) ModeAffichage = kModeTableau;
            CommandeCourante = OptInt[66];
            TableauContexteCarte = true;
            if (CommandeCourante != 295 && CommandeCourante != 47) SlotsAspects[0] = SlotCourant;
            Appeler(ServicesImpression.AfficherTableau);
        }
        ModeAffichage = ModeAffichageSauve;
        ModeAffichageSauve = -3;
        DessinCarteEnCours = true;
        // Here two tables are printed in turn. The current one is printed and closed, then command
        // 56 produces the second, which needs mode 1 for its production and mode 7 for its
        // printing. The guard on CommandeCourante undoes the change of command at the end of the
        // block, but CommandeTableau stays at 56.
        if (CodeDemarrage == 105 && CommandeTableau == 429) {
            if (ServicesImpression.ImprimerTableau) ServicesImpression.ImprimerTableau(false, false);
            Appeler(ServicesImpression.FermerTableau);
            CommandeTableau = CommandeCourante = 56;
            ModeAffichage = kModeTableau;
            Appeler(ServicesImpression.AfficherTableau);
            ModeAffichage = kModeImprimante;
            if (ServicesImpression.ImprimerTableau) ServicesImpression.ImprimerTableau(true, true);
        } else if (ServicesImpression.ImprimerTableau) {
            ServicesImpression.ImprimerTableau(true, false);
        }
        Appeler(ServicesImpression.FermerTableau);
        DessinCarteEnCours = false;
        TableauContexteCarte = false;
        Appeler(ServicesImpression.ActiverFenetreCarte);
    }
    Appeler(ServicesImpression.FermerAttente);
    Visual::SetPointeurSouris(0);
    // In a grouped job the caller still has pages to add, so the document stays open.
    if (!ImpressionGroupeeEnCours) FinDocument();
}

bool EstEtatCarteTemporaire(const QString& etat) {
    const QString nom = etat.trimmed();
    if (nom.isEmpty() || DossierTemp.isEmpty()) return false;
    // Both kinds of slash are refused on every platform, along with the two folder names and an
    // embedded null character, so the name cannot lead to another folder.
    if (nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')) || nom == QLatin1String(".") ||
        nom == QLatin1String("..") || nom.contains(QChar(0)))
        return false;
    const QFileInfo fichier(QDir(DossierTemp), nom);
    // Canonical paths have their links resolved: a link in the folder that points to a file
    // elsewhere fails the comparison, while a temporary folder reached through a link still
    // matches.
    return fichier.isFile() && fichier.canonicalPath() == QFileInfo(DossierTemp).canonicalFilePath();
}

// Loads the stored state into the shared globals and prints it with ImprimerNiveaux. Scale and
// output mode are put back afterwards, but the loaded chart state is not undone here.
void DessinerCarteDansPage(const QString& etat) {
    if (!EstEtatCarteTemporaire(etat)) return;
    Restaurer<int16_t> mode(ModeAffichage);
    ModeAffichage = kModeImprimante;
    SurfaceDessin* papier = Surfaces.imprimante;
    const float gauche = papier ? papier->ScaleLeft() : 0;
    const float largeur = papier ? papier->ScaleWidth() : 0;
    const float haut = papier ? papier->ScaleTop() : 0;
    const float hauteur = papier ? papier->ScaleHeight() : 0;
    if (ServicesImpression.LireEcrireEtatCarte) ServicesImpression.LireEcrireEtatCarte(etat.trimmed(), true);
    // Taken after the state file has been read, so that any value the reading leaves in
    // CommandeFenetre is the one printed.
    CommandeCarte = CommandeFenetre;
    CommandeCourante = CommandeFenetre;
    // The page printer owns the document: the chart never ends it.
    Restaurer<bool> groupe(ImpressionGroupeeEnCours);
    ImpressionGroupeeEnCours = true;
    ImprimerNiveaux();
    // The saved scale belongs to this surface; if the drawing has put another printer in its
    // place, the old pointer is not used again.
    if (papier && papier == Surfaces.imprimante) {
        papier->SetScaleLeft(gauche);
        papier->SetScaleWidth(largeur);
        papier->SetScaleTop(haut);
        papier->SetScaleHeight(hauteur);
    }
}

}  // namespace GestionCarte
