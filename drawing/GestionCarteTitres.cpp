// The size, scale and label register of a chart surface, the legend line of the options a chart
// was computed with, and the background, page frame and heading drawn before a wheel.
#include "drawing/Titres.h"
#include "drawing/TitresInterne.h"

#include "astro/AspectsVoisins.h"
#include "astro/MomentTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EntierSur.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/ApercuEcoles.h"
#include "drawing/EtatDessin.h"
#include "drawing/Fonds.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Predicats.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/BoucleOptions.h"
#include "options/OptionsVoisins.h"
#include "platform/SurfaceDessin.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>
#include "core/CatalogueCommandes.h"

using namespace TitresInterne;

namespace {


// A null surface and a square one both count as portrait, so the printer can be passed here
// without being tested first.
bool Paysage(const SurfaceDessin* s) { return s && s->Width() > s->Height(); }

// The picture of the current output mode that a chart is drawn on (not the printer).
SurfaceDessin* ImageCourante()
{
    // A level outside 0 to 2 falls back to the first window picture. Printing and the other
    // unlisted modes give null, so every caller has to test the result.
    switch (ModeAffichage) {
    case 0: return Surfaces.fenetre[size_t(NiveauCourant >= 0 && NiveauCourant <= 2 ? NiveauCourant : 0)];
    case 12: return Surfaces.cours;
    case -1: return Surfaces.agrandie;
    default: return nullptr;
    }
}

// The trailing slash is needed: file names are appended directly, and ApercuPresentationSuivante
// compares the joined path with OptStr[65] as text.
QString DossierSymboles() { return DossierDocuments + QStringLiteral("Velmor_Symbols/"); }

}  // namespace

namespace GestionCarte {

// ==================== Scale and size ====================

double GetEchelleSurface()
{
    // On screen OptInt[7] is a percentage of the base scale 1.25, so 80 gives 1.0. When printing,
    // the scale is the print size, less 5 % if the page frame is drawn; EstCadreImpression refuses
    // every mode but 7, so mode 8 keeps the full size. An unlisted mode yields 0.
    switch (ModeAffichage) {
    case 0: case 1: case 2: case 3: case -1: return OptInt[7] * 1.25 / 100.0;
    case 7: case 8: return GetTailleImpression(false) * (EstCadreImpression() ? 0.95 : 1.0);
    case 12: case 15: return 1.25;
    default: return 0;
    }
}

// The command class is tested first; the search service is optional, and when it is not installed
// the answer is no.
bool EstPageGraphique()
{
    if (AS::DansClasseCommande("page-graphique", CommandeCarte)) return true;
    return ServicesDesTitres.EstRechercheEnGraphique && ServicesDesTitres.EstRechercheEnGraphique(CommandeCarte);
}

float GetCorrectionHorizontale()
{
    if (ModeAffichage != 0 && ModeAffichage != -1) return 1;
    // Compares the 4:3 shape of a 1024 x 768 picture with the vertical ratio in use: a ratio of
    // 4/3 gives a correction of 1, and a ratio of 1 gives 1.333.
    const double c = 1024.0 / 768.0 / double(RapportVertical[0]);
    double d = Dans(TypeDessinCarte, {1, 2, 12, 13, 14, 16, 17, 20, 21, 22}) ? 0.98 : 1.0;
    if (CodeDemarrage == 291) d *= Vb::Val(QString::number(CodeDemarrage));
    return float(c * d);
}

// Gives the size factor of the chart within its surface. Graphic output is fixed at 0.9 before
// anything else is looked at; after that the output mode decides, and modes other than 0, -1 and 7
// answer 1.
float GetTailleCarte()
{
    if (ServicesDesTitres.EstSortieGraphique && ServicesDesTitres.EstSortieGraphique(CommandeCarte)) return 0.9f;
    // The reference radius is read only in the printing case below. It comes from RayonsRoue, so
    // the radii must already be computed for the layout; a reference of 0 makes that case fall
    // back to the percentage in OptInt[10].
    float reference = RayonsRoue[1];
    if (Dans(TypeDessinCarte, {3, 6, 9, 10, 18, 19})) reference = RayonsRoue[2];
    else if (TypeDessinCarte == 8 || TypeDessinCarte == 11) reference = RayonsRoue[8];
    switch (ModeAffichage) {
    case 0: {
        float r = 1;
        SurfaceDessin* s = ImageCourante();
        const bool cote = TypeNiveauDessine == 2 || (TypeNiveauDessine == 3 && NiveauCourant == 1);
        // A chart that shares the window is sized from the width of its picture: 600 wide by 900
        // high gives 600 x 0.6 / 900 = 0.4, before the OptInt[194] percentage. Dials keep the
        // factor 1, and the height test avoids a division by zero.
        if (s && cote && !GR::EstDessinCadran(TypeDessinCarte) && s->Height() > 0) r = s->Width() * 0.6f / s->Height();
        return r * OptInt[194] / 100.0f;
    }
    case -1: return OptInt[194] / 100.0f;
    case 7: {
        static constexpr float kDiametres[] = {0, 7.9f, 9.9f, 11.9f, 14.9f};
        static constexpr float kTailles[] = {0, 6, 7, 8, 10};
        const int16_t choix = OptionCadranCourant();
        if (choix < 1 || choix > 4 || !Surfaces.imprimante || reference == 0) return OptInt[10] / 100.0f;
        // This query also has a side effect: choosing one of the fixed diameters changes the base
        // font size in entry 5 along with the returned factor.
        TailleBasePolice[5] = kTailles[choix];
        // The diameter goes from centimetres to twips (567 to the centimetre) and then to the
        // printer's current unit: choice 2 is 9.9 x 567 = 5613.3 twips. The absolute value below
        // drops the sign that a reversed scale would give. Dividing by the reference radius makes
        // layouts of different radii print at the same chosen diameter.
        const double cm = Surfaces.imprimante->ScaleX(kDiametres[choix] * 567.0, 1, Surfaces.imprimante->ScaleMode());
        return float(std::fabs(cm) / 560.0 * 365.0 / reference);
    }
    default: return 1;
    }
}

// Works in whole percent and divides by 100 at the end. Each reduction is rounded before the next
// one is applied, so their order affects the result: 95 x 0.85 = 80.75 becomes 81 before any
// further factor.
float GetTailleImpression(bool reduireListe)
{
    static constexpr int kChoix[] = {0, 80, 100, 120, 150};
    const int16_t choix = OptionCadranCourant();
    // A fixed dial choice of 1 to 4 returns 0.8, 1.0, 1.2 or 1.5 at once and skips all the page
    // reductions below.
    if (choix >= 1 && choix <= 4) return kChoix[choix] / 100.0f;
    double b = OptInt[10];
    // With three or more pictures on the page the user's percentage is ignored and the reductions
    // start from 100.
    if (NombreImagesFenetre >= 3) b = 100;
    SurfaceDessin* p = Surfaces.imprimante;
    if (ModeAffichage == 7 && p) {
        if (Paysage(p)) {
            if (TI::GetDispositionTitre() == 1) b = Vb::ArrondiBanquier(b * 0.9);
            // Command 305 is reduced by the page's height over its width: on a landscape page of
            // 300 x 200, 90 becomes 60. The graduated strip's reduction below belongs to the
            // portrait branch, so a landscape page does not get it here.
            if (CommandeCarte == 305 && p->Width() > 0) b = Vb::ArrondiBanquier(p->Height() * b / p->Width());
        } else if (GRZ::AfficherReglette(CommandeFenetre)) {
            b = Vb::ArrondiBanquier(b * 0.85);
        }
    }
    if (ServicesDesTitres.EstImpressionPaysage && ServicesDesTitres.EstImpressionPaysage()) {
        if (reduireListe) b = Vb::ArrondiBanquier(b * 0.85);
        const int16_t n = ServicesDesTitres.NombreLignesListe ? ServicesDesTitres.NombreLignesListe() : 0;
        // The longer the list, the smaller the chart. With reduireListe and 30 lines, 100 becomes
        // 85, then 85 x 0.94 = 79.9 is rounded to 80, and 0.8 is returned. Below 18 lines nothing
        // is taken off.
        const double f = n >= 42 ? 0.9 : n >= 36 ? 0.92 : n >= 30 ? 0.94 : n >= 24 ? 0.96 : n >= 18 ? 0.98 : 1.0;
        if (f != 1.0) b = Vb::ArrondiBanquier(b * f);
    }
    return float(b / 100.0);
}

bool EstTailleFixeImpression(int16_t commande)
{
    // This start code is tested first, so it overrides the two commands and the square layouts
    // below.
    if (CodeDemarrage == 350) return false;
    if (commande == 459 || commande == 55) return true;
    return GR::EstDessinCarre(TypeDessinCarte);
}

// Returns an empty rectangle when printing or when the mode has no picture. The far edges are the
// scale origin plus the signed extent, so a surface whose y scale runs upwards gives a bas smaller
// than haut.
RectangleSimple GetEcCadreCarte()
{
    SurfaceDessin* s = ImageCourante();
    if (ModeAffichage == 7 || !s) return {};
    return {s->ScaleLeft(), s->ScaleTop(), s->ScaleLeft() + s->ScaleWidth(), s->ScaleTop() + s->ScaleHeight()};
}

// Cuts the current level's share out of ZoneCartePage and, as a side effect, stores the centre of
// that share in CentreCartePage. NiveauCourant, TypeDisposition and the title measures must
// therefore be set for this level before the call. Dispositions other than 2 and 3 keep the whole
// area.
RectangleSimple GetCadreNiveauPage()
{
    RectangleSimple r = ZoneCartePage;
    const float w = r.droite - r.gauche, h = r.bas - r.haut;
    const RectangleSimple z = r;
    const bool paysage = Paysage(Surfaces.imprimante);
    if (TypeDisposition == 3) {
        // In landscape, levels 0 and 2 are stacked in the left 45 % of the width, half the height
        // each, while level 1 takes the remaining 55 % at full height.
        if (paysage) {
            if (NiveauCourant == 0) { r.droite = z.gauche + 0.45f * w; r.bas = z.haut + 0.5f * h; }
            else if (NiveauCourant == 1) r.gauche = z.gauche + 0.45f * w;
            else { r.droite = z.gauche + 0.45f * w; r.haut = z.haut + 0.5f * h; }
        } else {
            // In portrait the three shares are staggered: on an area from 0 to 1000, level 0 ends
            // at 450, level 2 starts at 550, and level 1 stands on the right between 250 and 750.
            if (NiveauCourant == 0) { r.droite = z.gauche + 0.45f * w; r.bas = z.haut + 0.45f * h;
            } else if (NiveauCourant == 1) {
                r.haut = z.haut + 0.25f * h;
                r.gauche = z.gauche + 0.45f * w;
                r.bas = z.haut + 0.75f * h;
            } else {
                r.droite = z.gauche + 0.45f * w;
                r.haut = z.haut + 0.55f * h;
            }
        }
    } else if (TypeDisposition == 2) {
        if (NiveauCourant == 1) r.gauche = z.gauche + w / 2;
        else if (NiveauCourant == 0) r.droite = z.gauche + w / 2;
    }
    // The centre is taken after the split, so it belongs to the level's own rectangle. The
    // graduated strip then moves it left by 5 % of that rectangle's width in landscape and 10 % in
    // portrait.
    CentreCartePage = {(r.gauche + r.droite) / 2, (r.haut + r.bas) / 2};
    if (GRZ::AfficherReglette(CommandeFenetre)) CentreCartePage.x -= (paysage ? 0.05f : 0.1f) * (r.droite - r.gauche);
    // The shift for the titles applies only if they have ended beyond the top of the area, so
    // YFinTitres and HauteurTitresPage must already describe this page.
    if (!EstPageGraphique() && TI::GetDispositionTitre() == 1 && YFinTitres > ZoneCartePage.haut)
        CentreCartePage.y -= HauteurTitresPage / 2;
    return r;
}

// Depends on NiveauCourant, so it has to run again whenever the level changes. With three pictures
// level 1 gets type 2 and the others type 3; two pictures give type 2 to both, and any other count
// gives 1. GetTailleCarte and EstMarqueVisible read the result.
void DefinirTypeNiveau()
{
    const int16_t images = NombreImagesFenetre;
    if (images == 3) TypeNiveauDessine = NiveauCourant == 1 ? 2 : 3;
    else TypeNiveauDessine = images == 2 ? 2 : 1;
}

void DefinirSlotsDessin()
{
    // While stepping in time, and for dispositions above 8, the slot chosen earlier is left as it
    // is.
    if (AS::DansClasseCommande("pas-temps", CommandeCourante) || TypeDisposition > 8) return;
    if (TypeDisposition == 5 || TypeDisposition == 8) SlotsDessin[0] = 3;
    else if (Dans(TypeDisposition, {1, 4, 7})) SlotsDessin[0] = 2;
    else SlotsDessin[0] = (CommandeFenetre == 33 || CommandeFenetre == 148) ? 2 : 1;
}

void MemoriserPositionEtiquette(int32_t x, int32_t y)
{
    // Once the register is full, further labels are dropped silently, and EstPositionOccupee then
    // reports their places as free.
    if (NombrePositionsEtiquettes >= int16_t(PositionsEtiquettes.size())) return;
    PositionsEtiquettes[size_t(NombrePositionsEtiquettes++)] = {x, y};
}

bool EstPositionOccupee(int32_t x, int32_t y)
{
    // Two labels collide when they are less than about 14 units apart (the square root of 200). An
    // offset of (9, 10) gives 181 and is occupied; (10, 10) gives exactly 200 and is free.
    // Converting to double before subtracting avoids integer overflow.
    for (int i = 0; i < NombrePositionsEtiquettes; ++i) {
        const double dx = double(PositionsEtiquettes[size_t(i)].x) - x;
        const double dy = double(PositionsEtiquettes[size_t(i)].y) - y;
        if (dx * dx + dy * dy < 200) return true;
    }
    return false;
}

float TailleTexteImage(float largeurTwips, float hauteurTwips)
{
    // The larger side sets the text size: 10000 twips with OptInt[28] at 100 gives 10, and at 50
    // gives 5.
    const float m = hauteurTwips > largeurTwips ? hauteurTwips : largeurTwips;
    return m * 10.0f / 10000.0f * float(OptInt[28]) / 100.0f;
}

// Each call starts from a zero offset, so repeated calls do not add up. Only the offset of the
// current kind of surface is rewritten: the enlarged picture has its own, and all other modes
// share the screen one.
void DefinirDecalagesSurface(int16_t commandeCourante)
{
    const bool reglette = GRZ::AfficherReglette(CommandeCarte);
    if (ModeAffichage == -1) {
        DecalageAgrandi = {};
        if (!EstCycleGraphique(commandeCourante) && commandeCourante != 553) DecalageAgrandi.y = -1000.0f / 40.0f;
        if (reglette) DecalageAgrandi.x -= 1000.0f * 0.05f;
    } else {
        DecalageEcran = {};
        if (reglette) DecalageEcran.x -= 50;
    }
}

// ==================== Legends ====================

QString GetTexteZodiaque()
{
    const int16_t s = SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : 0;
    // A stored value of 0 is taken as not yet prepared, so the slot's date is prepared before the
    // ayanamsa is asked for below.
    if (AyanamsaSlot[size_t(s)] == 0) CANEW::PreparerDateTheme(JourJulienSlot[size_t(s)]);
    QString nom = GestionOptions::NomZodiaqueCourant();
    // Keeps what stands before " : " together with the space that precedes the colon; a name
    // without it gets a space added. Either way the angle can follow directly.
    const qsizetype p = nom.indexOf(QStringLiteral(" : "));
    nom = p >= 0 ? nom.left(p + 1) : nom + u' ';
    AyanamsaCourant = CANEW::GetAyanamsa();
    // The ayanamsa is held in radians and formatted in degrees without its sign, which is why the
    // minus is written separately. The global AyanamsaCourant has just been overwritten with the
    // value shown.
    const double degres = std::fabs(AyanamsaCourant) / Vb::Degre;
    return nom + (AyanamsaCourant < 0 ? QStringLiteral("-") : QString()) + MiseEnForme::FormatAngle(degres, 35);
}

QString GetTexteZodiaqueMaisons(bool avecMaisons, const QString& separateur, bool entreParentheses)
{
    const int16_t s = SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : 0;
    QString t;
    if (GestionOptions::ZodiaqueSideralActif(s)) {
        t = GetTexteZodiaque();
        if (CodeDemarrage == 68) t += MiseEnForme::EntreParentheses(QStringLiteral("Natal"));
    }
    // House system 0 is left unnamed here, except for command 453.
    if (GRM::EstAvecMaisons() && avecMaisons && (SystemeMaisonsSlot[size_t(s)] != 0 || CommandeCarte == 453)) {
        if (!t.isEmpty()) t += separateur;
        t += GestionOptions::NomSystemeMaisons(SystemeMaisonsSlot[size_t(s)], false);
        // Values above 207 carry a house number: 208 stands for house 1 and 219 for house 12.
        if (CommandeCarte == 453 && OptInt[206] > 207) {
            bool replier = false;
            int16_t maison = int16_t(OptInt[206] - 207), drapeaux = 0;
            t += u' ' + GestionOptions::NomMaison(replier, maison, drapeaux).Texte;
        }
    }
    // Returning early keeps an empty text from becoming a bare pair of parentheses.
    if (t.isEmpty()) return t;
    return entreParentheses ? MiseEnForme::EntreParentheses(t) : t;
}

// Names the two charts between which aspects are drawn at the current level, as "a/b" after a
// resource text. An empty result means there is nothing to say, and the caller leaves the part
// out.
QString GetTexteAspectsNiveaux()
{
    const int16_t tc = CommandeTableau;
    const bool tableOk = tc == 0 ||
                         AS::DansClasseCommande("legende-aspects-niveaux", tc) ||
                         CommandeCarte == 120;
    if (!tableOk || GR::EstDessinCadran(TypeDessinCarte)) return {};
    // Only a wheel draws aspect lines between its charts (not a graphic cycle, a circular figure
    // or a diagram drawn from the same slots).
    const auto& roue = ASP::ServicesVoisinsAspects.EstCommandeRoue;
    if (!roue || !roue(CommandeFenetre)) return {};
    const int16_t n = NiveauCourant >= 0 && NiveauCourant <= 3 ? NiveauCourant : 0;
    const int16_t a = SlotsAspectsNiveaux[n][0], b = SlotsAspectsNiveaux[n][1];
    // SlotsAspectsNiveaux may hold values outside the four slots; those, like a pair made of one
    // slot twice, produce no legend.
    if (a < 0 || b < 0 || a > 3 || b > 3) return {};
    auto libelle = [](int16_t slot) {
        if (AS::DansClasseCommande("libelle-niveau-carte", CommandeFenetre))
            return GestionOptions::LibelleCarte(0, 0, false, slot);
        // The label is built from the command of the level the slot was entered at, not from the
        // slot number; a level outside 0 to 3 uses the first level's command.
        int16_t niveau = NiveauDeSaisie(slot);
        const int16_t commande = niveau >= 0 && niveau <= 3 ? CommandesNiveaux[size_t(niveau)] : CommandesNiveaux[0];
        return TI::DescriptionTechnique(slot, commande);
    };
    if (a == b) return {};
    return T(1281) + u' ' + libelle(a) + u'/' + libelle(b);
}

// Builds the legend by appending each part that applies in a fixed order: houses, zodiac, centre,
// coordinates, options, harmonic, aspects between levels, arc and start code. It follows the
// current slot and level, so both must be set first.
QString GetLegendeOptions(int16_t commande)
{
    // A world map needs none of the parts below: its legend is just the first letter of the
    // direction system in brackets.
    if (AS::DansClasseCommande("carte-monde", commande))
        return u'[' + GestionOptions::NomSystemeDirections(OptInt[2]).left(1) + u']';
    const int16_t s = SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : 0;
    QString maisons;
    if (GRM::EstAvecMaisons() && CommandeCarte != 120)
        maisons = T(1469) + u' ' + GestionOptions::NomSystemeMaisons(SystemeMaisonsSlot[size_t(s)], false);
    if (commande == 453 && OptInt[206] > 207) {
        bool replier = false;
        int16_t maison = int16_t(OptInt[206] - 207), drapeaux = 0;
        maisons += u' ' + GestionOptions::NomMaison(replier, maison, drapeaux).Texte;
    }
    QString r = maisons;
    if (GestionOptions::ZodiaqueSideralActif(s)) r = JoindreVirgule(r, GetTexteZodiaque());
    // The mention appears once however many slots have this centre, hence the break.
    for (int16_t c : CentreSlot)
        if (c == 1) {
            r = JoindreVirgule(r, T(3104));
            break;
        }
    if (AffichageNiveau[0] == 597)
        r = JoindreVirgule(r, MiseEnForme::SuffixeCoordonnees(OptInt[279]) + SeparateurDeuxPoints +
                                  TI::GetLibelleSystemeCoordonnees(OptInt[279], 1));
    if (OptInt[143] == 1) r = JoindreVirgule(r, T(3519));
    if (OptInt[213] == 1) r = JoindreVirgule(r, T(4928));
    if (OptInt[251] == 1) r = JoindreVirgule(r, T(5246));
    if (commande == 40)
        r = JoindreVirgule(r, QStringLiteral("Fatum =") + MiseEnForme::FormatAngle(double(FacteurHarmonique), 14));
    r = JoindreVirgule(r, TI::GetSuffixeHarmonique());
    // Under start code 160 the levels whose aspects are drawn are chosen on the palette's level
    // buttons, which show them instead of the legend.
    if (CodeDemarrage == 160) {
        // Building the legend also refreshes the palette buttons here, so under this start code
        // the call does more than return text.
        if (ServicesDesTitres.MajBoutonsNiveaux) ServicesDesTitres.MajBoutonsNiveaux();
    } else {
        r = JoindreVirgule(r, GetTexteAspectsNiveaux());
    }
    if ((commande == 407 || commande == 419) && ServicesDesTitres.TexteArcSolaire) {
        QString arc = ServicesDesTitres.TexteArcSolaire() + QStringLiteral(" / ");
        if (ServicesDesTitres.TexteArcComplementaire)
            arc += ServicesDesTitres.TexteArcComplementaire(ArcDirectionUranien / Vb::Degre, QStringLiteral(" : "));
        r = JoindreVirgule(r, arc);
    }
    if (CodeDemarrage != 0 && CodeDemarrage != 132 && CodeDemarrage != -17)
        r = JoindreVirgule(r, QStringLiteral("key=") + QString::number(CodeDemarrage));
    return r;
}

// ==================== Backgrounds and title block ====================

bool EstCadreImpression()
{
    // Decides whether the double frame is drawn round the printed page. OptInt[68] asks for it,
    // but the tests above that return can refuse it: for instance a print size of 136 % loses it
    // while 135 % keeps it. GetEchelleSurface uses the same answer to shrink the chart by 5 %, so
    // a change here also changes the printed scale.
    if (ModeAffichage != 7) return false;
    if (OptInt[10] > 135 || GRZ::AfficherReglette(CommandeFenetre) || CommandeCarte == 419 || EstPageGraphique())
        return false;
    if (EstCadranNonUranien() && (OptInt[145] == 3 || OptInt[145] == 4)) return false;
    if (OptInt[214] == 1) return false;
    return OptInt[68] == 1;
}

bool EstMarqueVisible()
{
    // Without the wheel service no command counts as a wheel, and the mark stays hidden.
    const auto& roue = ASP::ServicesVoisinsAspects.EstCommandeRoue;
    const bool commandeRoue = roue ? roue(CommandeFenetre) : false;
    return TypeNiveauDessine == 1 && commandeRoue && CommandeFenetre != 465 && !EstCommandeHelio(CommandeFenetre) &&
           !GR::EstDessinCadran(TypeDessinCarte) && Vb::Val(OptionsVoisins::Fichiers(89)) != 1;
}

void DessinerFondFenetre(const RectangleSimple& cadre)
{
    // OptInt[210] selects the background: 2 a gradient, 1 a picture, and other values paint
    // nothing here.
    if (GR::EstFondImprimable() && OptInt[210] == 2)
        GR::DessinerDegrade(false, 2, 0, {cadre.gauche, cadre.haut, cadre.droite, cadre.bas});
    if (OptInt[210] != 1) return;
    SurfaceDessin* s = ModeAffichage == 7 ? Surfaces.imprimante : ImageCourante();
    if (!s) return;
    const QString marque = QStringLiteral("Velmor_Symbols/Fond");
    // The option itself is rewritten: an empty path, or one without the expected folder and file
    // prefix, is replaced by the default picture and stays so after the drawing.
    if (OptStr[65].isEmpty() || !OptStr[65].contains(marque))
        OptStr[65] = DossierSymboles() + QStringLiteral("Fond1.jpg");
    // A missing or unreadable picture ends the routine quietly, leaving the surface as it was.
    if (!QFileInfo::exists(OptStr[65])) return;
    const QImage image = QImageReader(OptStr[65]).read();
    if (image.isNull()) return;
    if (ModeAffichage != 7) {
        // On screen the picture is stretched over the whole surface and the frame passed in is
        // ignored. On paper it stays inside the frame with a margin of 1/200 of the page scale, or
        // 5 units for a scale of 1000.
        s->PeindreImage(image, s->ScaleLeft(), s->ScaleTop(), s->ScaleWidth(), s->ScaleHeight());
    } else if (GR::EstFondImprimable()) {
        const float mx = s->ScaleWidth() / 200, my = s->ScaleHeight() / 200;
        s->PeindreImage(image, cadre.gauche + mx, cadre.haut + my, cadre.droite - cadre.gauche - 2 * mx,
                        cadre.bas - cadre.haut - 2 * my);
    }
}

void DessinerCadrePage(const RectangleSimple& cadre)
{
    SurfaceDessin* p = Surfaces.imprimante;
    if (!p) return;
    // The filled page and the double frame exclude each other, because OptInt[214] = 1 makes
    // EstCadreImpression refuse the frame.
    if (OptInt[210] == 0 && OptInt[214] == 1)
        p->Line(cadre.gauche, cadre.haut, cadre.droite, cadre.bas, OptCouleur[241], GenreLigne::BoitePleine);
    if (!EstCadreImpression()) return;
    const int32_t c = GR::CouleurPourImprimante(false, OptCouleur[180]);
    p->Line(cadre.gauche, cadre.haut, cadre.droite, cadre.bas, c, GenreLigne::Boite);
    // The sign follows the direction of the y scale so that the second line falls inside the
    // first. With a vertical ratio of 1, a frame from 0 to 100 gives 4 to 96, and one from 100 to
    // 0 gives 96 to 4.
    const float dy = 4 * RapportVertical[0] * (cadre.bas > cadre.haut ? 1.0f : -1.0f);
    p->Line(cadre.gauche + 4, cadre.haut + dy, cadre.droite - 4, cadre.bas - dy, c, GenreLigne::Boite);
}

// The order is background, then page frame, then heading, since each is painted over the one
// before. When printing, the picture remembered on the first line is null.
void DessinerTitresCarte(const RectangleSimple& cadre)
{
    ImageTitreeAvantRoue = ImageCourante();
    if (!GR::EstDiagrammeSeptenaire()) DessinerFondFenetre(cadre);
    if (ModeAffichage == 7) {
        DessinerCadrePage(cadre);
        // The printed heading is placed on the chart's frame of the page: its title lines above
        // a graph, its corners around a wheel.
        CadrePageImprimee = cadre;
        RectangleSimple r = cadre;
        TI::DessinerLegendeCarte(r);
        return;
    }
    TI::AfficherTitreCarte(CommandeCarte);
}

int16_t EcoleVoisine(const QString& liste, int16_t actuel, int16_t pas)
{
    // The list holds entries of three characters, of which the first two are read as the number.
    // An incomplete entry at the end is not counted, and -2 reports an empty list.
    const qsizetype n = liste.size() / 3;
    if (n == 0) return -2;
    const QString code = GestionOptions::AjouterCodeListe(QString(), actuel);
    qsizetype i = -1;
    for (qsizetype k = 0; k < n; ++k)
        if (liste.mid(3 * k, 3) == code) i = k;
    // When the current entry is not in the list, a forward step starts from -1 and reaches the
    // first entry, while a backward step starts from 0 and wraps to the last.
    qsizetype j = i < 0 && pas < 0 ? 0 : i;
    j += pas;
    // Going past either end lands on the opposite end: in a list of three, index 2 plus 1 gives 0,
    // and 0 minus 1 gives 2.
    if (j < 0) j = n - 1;
    if (j >= n) j = 0;
    return Vb::EntierTronque<int16_t>(Vb::Val(liste.mid(3 * j, 2)));
}

void RestaurerApresEssaiFond()
{
    if (CodeDemarrage != 288) return;
    // The picture's average colour is kept with the background choice: the colours turn around
    // the hue of the picture now shown, not of the one the snapshot was taken with.
    const QString image = OptStr[65];
    // These values are copied before the snapshot is read because reading it replaces the options.
    // Without a snapshot file the options stay as they are and only the colours are harmonised
    // again.
    const int16_t famille = OptInt[230], mode = OptInt[210];
    const int32_t moyenne = OptCouleur[244];
    const QString instantane = GestionOptions::CheminInstantane();
    if (QFileInfo(instantane).isFile()) OPNEW::LireEcrireFichierOptions(0, instantane, false);
    OptStr[65] = image;
    OptInt[230] = famille;
    OptInt[210] = mode;
    OptCouleur[244] = moyenne;
    GestionCouleurs::HarmoniserCouleursImage();
}

// Moves the preview one step according to the command that opened it: 272 goes through the
// schools, 548 through the colour themes, and any other command through the background pictures.
// The label is returned and stored as the level's title; the early returns leave that title
// unchanged.
QString ApercuPresentationSuivante(int16_t pas)
{
    QString libelle;
    if (CommandePrecedente == 272) {
        // Each step starts again from the options the preview began with, so that presets never
        // pile up.
        const QString liste = ServicesEcoles.ListeEcoles ? ServicesEcoles.ListeEcoles() : QString();
        const int16_t ecole = EcoleVoisine(liste, OptInt[92], pas);
        if (ecole == -2) return {};
        const QString instantane = GestionOptions::CheminInstantane();
        if (QFileInfo(instantane).isFile()) OPNEW::LireEcrireFichierOptions(0, instantane, false);
        // The display name is found by asking for each entry in turn until the code matches. If
        // none does, the label stays empty but the school is still applied.
        for (int16_t entree = -1; entree <= 27; ++entree) {
            int16_t trouve = -2;
            const QString nom = GestionOptions::NomEcole(liste, entree, trouve);
            if (trouve == ecole) {
                libelle = nom;
                break;
            }
        }
        if (ecole == 19) GestionCouleurs::ChargerSchemaCouleurs(QStringLiteral("HALVEK"));
        if (ecole == 4) GestionCouleurs::ChargerSchemaCouleurs(QStringLiteral("KARMIQUE2"));
        OptInt[92] = ecole;
        if (ServicesEcoles.AppliquerEcole) ServicesEcoles.AppliquerEcole(ecole);
        // Copied after the school has been applied, so that a drawing type set by the preset is
        // the one used.
        TypeDessinCarte = OptInt[29];
    } else if (CommandePrecedente == 548) {
        int16_t theme = int16_t(OptInt[212] + pas);
        // Themes run from 0 to 11 and wrap round: 11 plus 1 gives 0, and 0 minus 1 gives 11.
        if (theme > 11) theme = 0;
        if (theme < 0) theme = 11;
        OptInt[212] = theme;
        GestionCouleurs::AppliquerSchemaCouleurs();
        libelle = GestionOptions::NomThemeGraphique(theme);
    } else if (CommandePrecedente != 272) {
        if (OptInt[210] != 1) return {};
        const QDir dossier(DossierSymboles());
        // The question mark matches exactly one character, so Fond1.jpg is found but Fond12.jpg is
        // not; the other family takes any ending after Fond0-.
        const QString motif = OptInt[230] == 1 ? QStringLiteral("Fond0-*.jpg") : QStringLiteral("Fond?.jpg");
        QStringList noms = dossier.entryList({motif}, QDir::Files, QDir::Unsorted);
        if (noms.isEmpty()) return OptStr[65];
        const bool tronque = noms.size() > 100;
        // At most 100 names are considered, in the order the directory returns them; the flag set
        // just before remembers that some were left out.
        noms = noms.mid(0, 100);
        qsizetype suivant = -1;
        for (qsizetype i = 0; i < noms.size(); ++i)
            if (DossierSymboles() + noms[i] == OptStr[65]) {
                suivant = i + 1 < noms.size() ? i + 1 : -1;
                // After the last picture the choice returns to the first.
                if (suivant < 0 && i + 1 >= noms.size()) suivant = 0;
                break;
            }
        if (suivant < 0) {
            // If the list was cut, the current picture may be among the names left out, so it is
            // kept; with a complete list the search starts again at the first picture.
            if (tronque) return OptStr[65];
            suivant = 0;
        }
        OptStr[65] = DossierSymboles() + noms[suivant];
        // The average must be taken before the restore, which carries OptCouleur[244] across the
        // reading of the snapshot and then harmonises the colours.
        GestionCouleurs::MoyenneImageFond();
        RestaurerApresEssaiFond();
        libelle = OptStr[65];
    }
    if (NiveauCourant >= 0 && NiveauCourant <= 2) TitresFenetreCarte.libelles[size_t(NiveauCourant)] = libelle;
    return libelle;
}

}  // namespace GestionCarte
