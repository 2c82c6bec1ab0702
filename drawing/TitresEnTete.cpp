// The heading block written after every chart, table and listing, and the heading of a table
// window laid out above its grid.
#include "drawing/Titres.h"
#include "drawing/TitresInterne.h"

#include "atlas/EtatSaisie.h"
#include "charts/DonneesCarte.h"
#include "charts/EtatCartes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/SortieTableau.h"
#include "drawing/EtatDessin.h"
#include "drawing/Predicats.h"
#include "drawing/TexteSymboles.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <cmath>
#include "core/CatalogueCommandes.h"

using namespace TitresInterne;

namespace {


// The width in twips of a text in a font of the table window (32-bit: a long line never fails).
int32_t LargeurTwips(const QString& police, float taille, const QString& texte)
{
    // The one-pixel image exists for its resolution alone: 1440 dots an inch, or 56693 a metre,
    // makes one unit of the font metrics one twip. It is built on the first call and kept.
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int pointsParMetre = int(std::lround(1440.0 / 0.0254));
        i.setDotsPerMeterX(pointsParMetre);
        i.setDotsPerMeterY(pointsParMetre);
        return i;
    }();
    QFont f(police);
    f.setPointSizeF(double(taille));
    // The headings measure the same few texts table after table: the widths are kept, by the
    // font the name resolves to (a font added later resolves anew), the size and the text.
    static QHash<QString, int32_t> largeurs;
    // The unit separator keeps the three parts apart, so that a family ending in a digit cannot
    // run into the size and give two fonts the same key.
    const QString clef = QFontInfo(f).family() + u'\x1f' + QString::number(double(taille)) + u'\x1f' + texte;
    if (const auto i = largeurs.constFind(clef); i != largeurs.cend()) return i.value();
    const QFontMetricsF m(f, &image);
    const int32_t l = int32_t(std::lround(m.horizontalAdvance(texte)));
    // The store is emptied whole when it reaches 2048 texts, which bounds it without tracking
    // which were used last; the width just measured then goes in first.
    if (largeurs.size() >= 2048) largeurs.clear();
    largeurs.insert(clef, l);
    return l;
}

int32_t HauteurLigneTwips(const QString& police, float taille)
{
    QFont f(police);
    f.setPointSizeF(double(taille));
    // 20 twips a point; a line is the font's height with its leading.
    return int32_t(std::lround(QFontMetricsF(f).lineSpacing() * 0 + double(taille) * 20.0 * 1.15));
}

// The services are optional: when no function is installed, the layout goes on with the default
// given by the caller.
int32_t Entier(const std::function<int32_t()>& f, int32_t defaut) { return f ? f() : defaut; }

// The table-window heading: data lines above the grid and the window sized around them.
// The slot whose data line a level's label shows: the full traditional report writes the natal
// chart's, the tables of kinds -4 and -5 those of slots 2 and 3.
void SlotDuTitre(int16_t genre)
{
    // Runs after ChoisirNiveau, whose slot it overrides. The kinds are tested last and so win over
    // command 364; in the other cases the level's slot stands.
    if (CommandeCourante == 364) SlotCourant = 0;
    if (genre == -4) SlotCourant = 2;
    if (genre == -5) SlotCourant = 3;
}

// Works in two passes over the levels. The first composes the labels and finds the widest, which
// sets one font size for all; the second stacks them at that size. The window is then sized from
// the stack, the grid and the scroll bars, and the result goes to the grid's destination.
void MettreEnPageTableau(const QString& legende, const QString& titre, const QString& nomTechnique, const QString& noms,
                         const std::array<QString, 4>& lignes, int16_t niveauDepart, int16_t genre)
{
    MiseEnPageTableauEnCours = true;
    EnTeteTableau& e = EnTeteTableauCourant;
    // AfficherTitreCarte sets the tag before calling; it is carried across the reset, which clears
    // what the previous table left.
    const QString tag = e.tagTitre;
    e = EnTeteTableau{};
    e.tagTitre = tag;
    e.nomTechnique = nomTechnique;
    e.legende = legende;
    e.titre = titre;
    e.noms = noms;
    for (int i = 0; i < 4; ++i) {
        e.lignes[i].texte = lignes[size_t(i)];
        if (OptCouleur[278] == 1) {
            e.lignes[i].couleurTexte = OptCouleur[245];
            e.lignes[i].couleurFond = OptCouleur[110];
        }
    }
    float taille = 11;
    const QString police = QStringLiteral("Arial");
    const int32_t largeur = Entier(ServicesDesTitres.LargeurGrille, 6000);
    int32_t maxLargeur = 0;
    int16_t libelleLarge = 0;
    const bool niveau3 = DescripteurTableau(6) != 0;
    for (int i = niveauDepart; i <= 3; ++i) {
        ChoisirNiveau(int16_t(i));
        // These rules are applied in order, so a later one can undo an earlier one: level 1 may be
        // voided here and then given back to command 370 just below.
        if (i > 0 && ((NiveauCourant == 0 && (TypeDisposition == 2 || TypeDisposition == 3)) ||
                      (CommandeTechnique == 70 && CommandeOrigineFenetre == 104)))
            CommandeCarte = kNiveauVide;
        if (CommandeCourante == 370 && i == 1) CommandeCarte = 370;
        if (CommandeCourante == 101 && i == 2) CommandeCarte = 101;
        if (CommandeCourante == 491 && i == 1) CommandeCarte = kNiveauVide;
        SlotDuTitre(genre);
        // A slot's label is written by the first level that shows it, as it is placed below: the
        // full traditional report writes the natal line once, under its own title, whatever levels
        // the chart window holds.
        if (CommandeCarte == 0 || CommandeCarte == kNiveauVide || SlotCourant < 0 || SlotCourant > 3 ||
            lignes[size_t(SlotCourant)].isEmpty() || e.lignes[SlotCourant].visible)
            continue;
        const int16_t s = SlotCourant;
        e.lignes[s].visible = true;
        bool date = true;
        QString desc = TI::GetDescriptionTechnique(SlotCourant, CommandeCarte, 0, date, true);
        if (niveau3 && SlotCourant == 0) desc += QStringLiteral(" (") + T(4474) + u')';
        if (CommandeCourante == 535 && SlotCourant > 0) desc += LegendeResultat;
        if (CommandeCourante == 428 || CommandeCourante == 540) desc.clear();
        QString texte = lignes[size_t(s)];
        if (!desc.isEmpty() && CommandePrecedente != 36 && CommandePrecedente != 266)
            texte = desc + QStringLiteral(" : ") + texte;
        // The start level can be -1, which has no entry in SaisiesNiveaux; the test on i keeps
        // that pass from indexing the array. The level's name goes in front of the description
        // already joined.
        if (!(genre >= -8 && genre <= -3) && TI::EstModeComparaisonMultiple() && i >= 0)
            texte = GestionOptions::LibelleNiveau(SaisiesNiveaux[size_t(i)]) + texte;
        e.lignes[s].texte = texte;
        e.lignes[s].police = police;
        e.lignes[s].taille = 11;
        const int32_t w = LargeurTwips(police, 11, texte);
        // Widths are compared at 11 points, and on a tie the earlier label is kept. With no label
        // shown, libelleLarge stays 0 and the text measured below is empty.
        if (w > maxLargeur) {
            maxLargeur = w;
            libelleLarge = s;
        }
    }
    // The second pass tells a shown label by its text, so the lines that no level claimed must be
    // emptied here.
    for (auto& l : e.lignes)
        if (!l.visible) l.texte.clear();
    // The size drops a point at a time until this label fits the grid. The last step is from 8 to
    // 7; a label still too wide at 7 is left to wrap, which the second pass allows for.
    const QString large = e.lignes[libelleLarge].texte;
    while (taille >= 8 && LargeurTwips(police, taille, large) > largeur) taille -= 1;
    for (auto& l : e.lignes) l.taille = taille;
    int32_t haut = 0;
    std::array<bool, 4> places{};
    for (int i = niveauDepart; i <= 3; ++i) {
        ChoisirNiveau(int16_t(i));
        // The same slot as the label was written for (the full traditional report and the tables
        // of kinds -4 and -5 write one slot's line whatever the level), placed once.
        SlotDuTitre(genre);
        // A slot counts as placed once it has received a position, not when a level merely names
        // it, so a level voided below leaves the slot free for a later one.
        if (SlotCourant < 0 || SlotCourant > 3 || places[size_t(SlotCourant)]) continue;
        if (EstTableauNiveau2Special(SlotCourant, CommandeCarte)) CommandeCarte = kNiveauVide;
        if (CommandeCourante == 370 && i == 1) CommandeCarte = 370;
        auto& l = e.lignes[SlotCourant];
        if (CommandeCarte != kNiveauVide && !l.texte.isEmpty()) {
            // The width is a divisor in the next step, so a grid that reports 0 is taken as 1.
            const int32_t w = std::max<int32_t>(1, largeur);
            // Rounds up to whole lines: a label of 13000 twips over a grid of 6000 needs (13000 +
            // 5999) / 6000 = 3. An exact fit takes no extra line.
            const int32_t lignesTexte = std::max<int32_t>(1, (LargeurTwips(police, taille, l.texte) + w - 1) / w);
            l.haut = haut;
            l.hauteur = lignesTexte * HauteurLigneTwips(police, taille);
            haut += l.hauteur;
            places[size_t(SlotCourant)] = true;
        }
    }
    // A label that the stacking did not place would lie over the first line: it is hidden.
    for (int s = 0; s < 4; ++s)
        if (e.lignes[s].visible && !places[size_t(s)]) e.lignes[s].visible = false;
    e.hautGrille = haut;
    int32_t largeurGrille = largeur;
    const int32_t hauteurGrille = Entier(ServicesDesTitres.HauteurGrille, 3000);
    const int16_t barres = BarresDefilementTableau;
    // The same variable serves the height here and the width further down, with different values:
    // for barres 2 the height gains 100 and the width 200. The height must therefore be stored
    // before marge is set again.
    int32_t marge = barres == 1 ? 200 : barres == 2 ? 100 : barres == 3 ? 400 : 0;
    e.hauteurFenetre = hauteurGrille + haut + marge;
    marge = (barres == 1 || barres == 2) ? 200 : barres == 3 ? 400 : 0;
    if (CommandeTableau == 370 && barres == 2) largeurGrille += marge;
    if (!TableauRedessineEnPlace) {
        const int32_t index = ServicesDesTitres.IndexFenetreTableau ? ServicesDesTitres.IndexFenetreTableau() : 0;
        // Each further table window opens 200 twips lower, so index 3 gives 600. A table redrawn
        // in place skips this.
        e.hautFenetre = 200 * index;
    }
    // Falls back on 15 twips a pixel, the value at 96 dots an inch, when the measure is not set;
    // it also keeps the division below from meeting 0.
    const int32_t twipsParPixel = TwipsParPixelX > 0 ? TwipsParPixelX : 15;
    // In a main window under 950 pixels, a grid of 9000 twips at 15 a pixel is 600 wide and goes
    // to the left edge, while one of 6000 is 400 and starts at 2440.
    if (Entier(ServicesDesTitres.LargeurFenetrePrincipalePixels, 1024) < 950)
        e.gaucheFenetre = largeurGrille / twipsParPixel > 550 ? 0 : 2440;
    int32_t w = largeurGrille + marge + 150;
    const int32_t libre = Entier(ServicesDesTitres.LargeurLibreFenetre, 12000);
    // A window too wide for the free space moves to the left edge, which adds 2440 twips to what
    // it may use. With libre at 6000, disponible is 8240: a grid of 6000 keeps its width, while
    // one of 8000 is cut to 7740 and the window set to 8240.
    if (libre - 200 < w) {
        e.gaucheFenetre = 0;
        const int32_t disponible = libre + 2440 - 200;
        if (disponible - 500 < largeurGrille) {
            largeurGrille = disponible - 500;
            w = disponible;
        }
    }
    e.largeurGrille = largeurGrille;
    e.largeurFenetre = w;
    e.barresDefilement = barres;
    // The heading is handed over once every measure is in it, and while the layout flag is still
    // up.
    GestionGrille::Destination().EnTete(e);
    MiseEnPageTableauEnCours = false;
}

// The listing heading (outputs 2 and 3).
void ImprimerEnTeteListe(const QString& noms, const QString& nomTechnique, const QString& titre,
                         const std::array<QString, 4>& lignes, int16_t niveauDepart)
{
    // Both helpers do nothing when their print service is not installed, so the calls below need
    // no test.
    auto ligne = [](const QString& t, int16_t code) {
        if (ServicesDesTitres.ImprimerLigne) ServicesDesTitres.ImprimerLigne(t, code);
    };
    auto ajustee = [](const QString& t, float taille, float largeur) {
        if (ServicesDesTitres.ImprimerLigneAjustee) ServicesDesTitres.ImprimerLigneAjustee(t, taille, largeur, 1);
    };
    ligne(QStringLiteral("$_21"), 2);
    if (ModeAffichage == 2 && ServicesDesTitres.PreparerPolicesImprimante)
        ServicesDesTitres.PreparerPolicesImprimante();
    GR::SetCouleurTexteImprimante(OptCouleur[246]);
    const float largeur = float(LargeurLigneImpression);
    if (!noms.isEmpty()) ajustee(noms, 24, largeur);
    // The title stands in when there is no technique name, as for commands 36 and 266, whose
    // technique name AfficherTitreCarte clears.
    if (!nomTechnique.isEmpty()) ajustee(nomTechnique, 18, largeur);
    else if (!titre.isEmpty()) ajustee(titre, 18, largeur);
    for (int i = niveauDepart; i <= 3; ++i) {
        ChoisirNiveau(int16_t(i));
        // Slots already written are not recorded here, unlike in the table window: a line is
        // printed for each level that shows its slot.
        if (CommandeCarte == kNiveauVide || SlotCourant < 0 || SlotCourant > 3 || lignes[size_t(SlotCourant)].isEmpty())
            continue;
        GR::SetCouleurTexteImprimante(OptCouleur[246]);
        bool date = true;
        ajustee(TI::GetDescriptionTechnique(SlotCourant, CommandeCarte, 0, date, true) + QStringLiteral(" : "), 14,
                largeur);
        GR::SetCouleurTexteImprimante(OptCouleur[245]);
        ajustee(lignes[size_t(SlotCourant)], 12, largeur);
    }
    GR::SetCouleurTexteImprimante(0);
    if ((ModeAffichage == 7 || ModeAffichage == 2) && Surfaces.imprimante) Surfaces.imprimante->Font().Size = 12;
}

}  // namespace

namespace TI {

bool EstModeComparaisonMultiple()
{
    if (CommandeTableau == 101 || NombreNiveaux() < 2) return false;
    return CodeDemarrage == 160;
}

// The kind steers which data lines AfficherTitreCarte keeps and which slot the table layout shows.
// The composite test comes before the commands and wins over them. The crossed tables and command
// 413 also move SlotCourant to the first aspect slot, a change the caller sees.
int16_t GetGenreEnTete()
{
    if (EstCompositeSynastrie(DescripteurTableau(2))) return 2;
    const int16_t c = CommandeCourante;
    if (AS::DansClasseCommande("titre-tableau-croise", c)) {
        SlotCourant = SlotsAspects[0];
        return -9;
    }
    if (AS::DansClasseCommande("titre-tableau-harmoniques", c)) return -9;
    if (AS::DansClasseCommande("titre-tableau-positions", c)) return -1;
    if (AS::DansClasseCommande("titre-tableau-traditionnel", c)) return -3;
    switch (c) {
    case 281: return -4;
    case 631: return -5;
    case 280: return -6;
    case 629: return -7;
    case 630: return -8;
    case 413: SlotCourant = SlotsAspects[0]; return 1;
    default: break;
    }
    if (AS::DansClasseCommande("titre-tableau-points", c)) return 1;
    return 0;
}

// The chart window's caption (the technique and the names) and the label of the level being
// drawn (its date line, or the technique on the side levels of a two- or three-picture window).
static void LegendesFenetre(int16_t commande, bool mondiale, QString ligneDate)
{
    bool date = true;
    QString titre = GetDescriptionTechnique(SlotCourant, commande, 0, date, false);
    if (commande == 85 || commande == 565) titre = T(1349);
    if (EstComposite(commande) && GetDispositionTitre() == 1)
        titre += u' ' + GetNomsDeuxCartes();
    // This branch is empty on purpose of order: with two pictures and one ring, level 0 keeps its
    // date line as label and leaves the window caption alone, where the last branch would replace
    // the date by the technique.
    if (NombreImagesFenetre == 2 && NiveauCourant == 0 && NombreAnneaux == 1) {
    } else if (NiveauCourant == 1 || NombreImagesFenetre == 1) {
        TitresFenetreCarte.legende = mondiale ? titre : titre + QStringLiteral("  ") + GetNomsTitre();
    } else {
        ligneDate = titre;
    }
    QString libelle = ligneDate;
    if (GenreImage != 3) {
        const QString eclipses =
            ServicesDesTitres.TexteEclipsesThemes ? ServicesDesTitres.TexteEclipsesThemes() : QString();
        libelle += AjouterVirgule(eclipses);
    }
    // A level outside 0 to 2 has no label to fill, and the test keeps it from indexing the array.
    if (NiveauCourant >= 0 && NiveauCourant <= 2) TitresFenetreCarte.libelles[size_t(NiveauCourant)] = libelle;
}

void AfficherLegendesFenetre(int16_t commande)
{
    if (GenerationTexteEnCours && !TableauDansTexte) return;
    const GardeSlotCourant gardeSlot;
    int16_t modeLieu = 2;
    const bool mondiale = EstCarteMondiale(modeLieu);
    // The date line is an argument, so it is computed before LegendesFenetre starts; the slot it
    // may have put in SlotCourant is the one the caption then describes.
    LegendesFenetre(commande, mondiale, GetLigneDateCommande(commande, mondiale, modeLieu));
}

// Composes the date line, then goes by display mode: 0 fills the window captions, 1 lays out a
// table heading, 2 and 3 print a listing heading. The remaining modes stop after the legend block,
// and 7 draws not even that.
void AfficherTitreCarte(int16_t commande)
{
    if (GenerationTexteEnCours && !TableauDansTexte) return;
    const GardeSlotCourant gardeSlot;
    int16_t modeLieu = 2;
    const bool mondiale = EstCarteMondiale(modeLieu);
    // Must come before CommandeCarte is changed below, since several commands are dated by its
    // value on entry. It also settles the slot that the title describes.
    QString ligneDate = GetLigneDateCommande(commande, mondiale, modeLieu);
    if (ModeAffichage != 1 && ModeAffichage != 2 && ModeAffichage != 3 && ModeAffichage != 7) {
        RectangleSimple cadre;
        DessinerBlocLegende(GetDispositionTitre(), cadre);
    }
    if (ModeAffichage == 0) {
        LegendesFenetre(commande, mondiale, ligneDate);
        return;
    }
    if (ModeAffichage != 1 && ModeAffichage != 2 && ModeAffichage != 3) return;

    // Tables and listings: CommandeCarte is changed while the heading is composed and put back
    // at the end, whatever the output.
    const GardeCommandeCarte gardeCommande;
    const int16_t sauveCommande = gardeCommande.valeur();
    std::array<QString, 4> lignes{};
    CommandeCarte = commande;
    lignes[2] = ligneDate;
    if (CommandePrecedente == 296 || CommandePrecedente == 303) CommandeCarte = CommandePrecedente;
    bool date = true;
    QString titre = GetDescriptionTechnique(SlotCourant, CommandeCarte, 0, date, false);
    // A three-ring window's third chart joins the title, except for a table that does not read it.
    const bool troisiemeAnneau = (TypeDisposition == 5 || TypeDisposition == 8) &&
                                 !AS::DansClasseCommande("titre-sans-troisieme-anneau", commande);
    if (troisiemeAnneau) {
        // The third ring's command is put in CommandeCarte for this one description, then the
        // value held on entry goes back.
        CommandeCarte = CommandesNiveaux[3];
        bool d3 = true;
        titre += QStringLiteral(" & ") + GetDescriptionTechnique(SlotCourant, CommandeCarte, 0, d3, false);
        CommandeCarte = sauveCommande;
    }
    EnTeteTableauCourant.tagTitre = SlotCourant == 0 ? QStringLiteral("78") : QString::number(CommandePrecedente);
    QString nomTechnique = CommandeTechnique < 1 ? QString() : GetNomTechnique(1);
    const bool niveau3 = DescripteurTableau(6) != 0;
    QString noms;
    // The full traditional report is the natal chart's alone: its name, whatever levels are drawn.
    if (CommandeCourante == 120 || CommandeCourante == 364) noms = GetNomCompletCarte(0);
    else if (ModeAffichage == 1 && niveau3)
        noms = GetNomCompletCarte(0) + QStringLiteral(" / ") + GetNomCompletCarte(3);
    else noms = GetNomsTitre();
    QString legende;
    const int16_t cc = CommandeCourante;
    if (AS::DansClasseCommande("legende-titre", cc)) legende = titre;
    else if (cc == 545) legende = LigneCarteCourante + QStringLiteral(" : ") + titre;
    else if (cc == 357)
        legende = titre + u' ' + OptionsVoisins::Fichiers(6) + QStringLiteral(" / ") + OptionsVoisins::Fichiers(3);
    else if (AS::DansClasseCommande("legende-technique", cc)) legende = nomTechnique;
    else if (AS::DansClasseCommande("legende-titre-noms", cc))
        legende = LTrim(titre + QStringLiteral("  ") + noms);
    else legende = LTrim(nomTechnique + QStringLiteral("  ") + noms);
    if (mondiale && CommandeCarte != 545) legende = QStringLiteral("# ") + titre + QStringLiteral(" #");
    // The colon joins the title after the caption has been built from it, so the caption does not
    // end in one. A title that already holds text 1398 as a separate word gets none.
    if (!titre.isEmpty() && !titre.contains(u' ' + T(1398) + u' ')) titre += QStringLiteral(" : ");
    // Called after the titles because it may move SlotCourant, which their descriptions read.
    const int16_t genre = GetGenreEnTete();

    // The data lines.
    if (AS::DansClasseCommande("titre-sans-ligne-donnees", cc)) {
        lignes[0].clear();
    } else if (cc == 36 || cc == 266) {
        lignes[0] = GetLibelleCritereStatistique(OptInt2[279]);
        nomTechnique.clear();
    } else if (cc == 181) {
        lignes[0] = GestionOptions::NomPoint(OptInt[84]) + QStringLiteral(" - ") + GestionOptions::NomPoint(OptInt[85]);
    } else if (niveau3) {
        DonneesSauveesSlot3 = S0A::GetDonneesCarte(3);
        SaisiesNiveaux[0] = 0;
        lignes[0] = GetLigneDateHeureLieu(QString(), true, 3, 2, true, 1, true, true, true);
    } else {
        lignes[0] = GetLigneDateHeureLieu(QString(), true, 0, 2, true, 1, true, true, true);
    }
    if ((OptInt[143] == 1 && cc == 57) || ParallaxeActive) lignes[0] += QStringLiteral(" (") + T(3519) + u')';
    // Comes after the suffix above: a line cleared earlier would get the suffix back as its whole
    // text and so be shown.
    if (mondiale || genre == -4 || genre == -5 || genre == -8) lignes[0].clear();
    lignes[1] = genre == 2 ? GetLigneDateTitre(1, 1, 2, 0) : QString();
    if (cc == 370) {
        NiveauxSaisie.Niveaux[1].Ville = -1;
        lignes[1] = T(5496) + u' ' + GetLigneDateTitre(1, 0, 2, 0);
    }
    const int16_t n = NiveauAspectsCommande(CommandeCarte);
    // The last condition concerns points tables with one ring: with the first aspect slot at 0, a
    // command of level 1 loses slot 2's line, while levels 0 and 2 keep it.
    if (AS::DansClasseCommande("titre-sans-ligne-aspects", CommandeCarte) ||
        (genre == 0 && CommandeCarte == 78 && cc != 382) || genre == -3 || genre == -5 || genre == -7 ||
        (genre == 1 && NombreAnneaux == 1 && SlotsAspects[0] != n && n != 2))
        lignes[2].clear();
    lignes[3] = troisiemeAnneau ? GetLigneDateTitre(3, 1, 2, 0) : QString();
    bool sans3 = false;
    if (genre == 1) {
        if (CommandeTableau == 295)
            sans3 = SlotCourant != 3 && SlotsAspects[0] != 3 && SlotsAspects[1] != 3;
        else if (AS::DansClasseCommande("titre-tableau-points", CommandeTableau) && CommandeTableau != 368)
            sans3 = NiveauAspectsDepart(CommandeCarteFenetre) != 3;
        else sans3 = SlotsAspects[0] != 3;
    }
    if (genre == 2 || genre == -3 || genre == -4 || genre == -6 || sans3) lignes[3].clear();
    if (genre == -9)
        for (int i = 0; i < 4; ++i)
            if (i != SlotsAspects[0] && i != SlotsAspects[1]) lignes[size_t(i)].clear();
    // The start level is settled by successive rules, the later ones winning: -1 makes both
    // heading loops begin one level before the natal one, and a level holding command 78 or a
    // mondiale chart brings it back to 0.
    int16_t niveauDepart = 0;
    if (n > 0 && TypeDisposition == 0 && !AS::DansClasseCommande("titre-niveaux-depuis-natal", CommandeCarte))
        niveauDepart = -1;
    if (AS::DansClasseCommande("titre-niveaux-sans-natal", CommandeCarte) || GR::EstDessinCadran(TypeDessinCarte) ||
        CommandeTableau == 546)
        niveauDepart = -1;
    for (int16_t c : CommandesNiveaux)
        if (c == 78) niveauDepart = 0;
    if (mondiale || CommandeCarteFenetre == 256 || CommandeCarteFenetre == 406) niveauDepart = 0;
    for (int16_t i = 0; i < 4; ++i) {
        SlotCourant = i;
        // An empty line stays empty: with the suffix alone it would count as a line to show.
        if (!lignes[size_t(i)].isEmpty() && GestionOptions::ZodiaqueSideralActif(i))
            lignes[size_t(i)] += u' ' + T(1702);
    }
    if (CommandeCarte == 428) lignes[0] = T(4672);
    if (CommandeCarte == 540) lignes[0] = T(4673);

    if (ModeAffichage == 1) MettreEnPageTableau(legende, titre, nomTechnique, noms, lignes, niveauDepart, genre);
    else ImprimerEnTeteListe(noms, nomTechnique, titre, lignes, niveauDepart);
}

}  // namespace TI
