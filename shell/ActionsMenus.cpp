/*
 * Carries out rows of the popup menus by branching on a row or kind number and calling the
 * services that do the work; an unset service means an empty text, a fallback or no action.
 * InstallerServices hooks these functions into the menu and keyboard services, so control arrives
 * through those hooks. Arguments travel largely through shared globals such as CommandeCourante,
 * ModeAffichage, SlotCourant, SlotsAspects and ObjetClique, which must therefore be set before the
 * call that reads them. ActionPoint gathers a text first, puts the command and display mode back,
 * and only then shows it.
 */
#include "shell/ActionsMenus.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/TableauxAspects.h"
#include "charts/EtatCartes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/FenetreTexte.h"
#include "core/DialoguesCommuns.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/Predicats.h"
#include "drawing/Roue.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "shell/BarresLaterales.h"
#include "shell/BoutonAutomatique.h"
#include "shell/Clavier.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/LegendeFigure.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/MenusPopup.h"
#include "shell/NiveauxCarte.h"
#include "shell/OuvertureBureau.h"
#include "shell/TableCommandes.h"
#include "shell/VueAgrandie.h"

#include <QFileInfo>
#include <algorithm>
#include <QProcess>

namespace GestionListe {

namespace {

// The list kinds that fill the point list of the window (the others act without a list).
bool EstGenreListe(int16_t genre)
{
    // Kinds 8 and 15 match no branch of AfficherListe and do nothing there; 14 is left out because
    // it has a drawing branch of its own.
    return (genre >= 4 && genre <= 7) || (genre >= 9 && genre <= 13) || genre == 16 || genre == 100 || genre == 101;
}

// The kinds that first take the slot of the window's chart command.
bool PrendSlot(int16_t genre)
{
    // A subset of EstGenreListe: kinds 4, 5, 6 and 100 are built with SlotCourant as it stands.
    return genre == 7 || (genre >= 9 && genre <= 13) || genre == 16 || genre == 101;
}

// Highest count accepted without a message. A list of 384 entries passes silently; from 385 on the
// user gets message 3581, whose parameter is the limit plus one.
constexpr int32_t kLimitePointsListe = 384;

// The command is passed through the global, so it must be set before the redraw; nothing here puts
// the previous command back.
void Redessiner(int16_t commande)
{
    CommandeCourante = commande;
    AS::Reafficher(1, false);
}

}  // namespace

// Only a list kind can return true, so false does not mean that nothing was done: redraws, output
// and option sets return it too. `montrer` holds back just the redraws of 19 to 26 outside the
// mandala and the option sets of 34 to 44; the other branches ignore it.
bool AfficherListe(bool montrer, int16_t genre)
{
    // Cleared before the builder runs, because the flag is tested right after it: a value left
    // from an earlier operation would discard the new list.
    FlagAbandon = false;
    bool resultat = false;
    if (EstGenreListe(genre)) {
        // Chosen before the builder is called, so that it runs with the window's slot current.
        // SlotCourant keeps this value on return.
        if (PrendSlot(genre)) SlotCourant = AS::NiveauAspectsCommande(CommandeFenetre);
        // A missing builder counts as -1, no list made. A count of 0 is still a list and updates
        // GenreListeAffichee.
        const int32_t nombre = ServicesActionsMenus.ConstruireListe ? ServicesActionsMenus.ConstruireListe(genre) : -1;
        if (nombre >= 0 && !FlagAbandon) {
            GenreListeAffichee = genre;
            // Under command 409 or a double-zodiac drawing the list kind is recorded, yet the
            // caller gets false and the limit message is skipped.
            resultat = CommandeCarte != 409 && !GR::EstDessinDoubleZodiaque(TypeDessinCarte);
            if (resultat && nombre > kLimitePointsListe)
                Messages::Afficher(Ressources::TexteParametres(
                    3581, {QStringLiteral("|1"), QString::number(kLimitePointsListe + 1)}));
        }
    } else if (genre == 18) {
        if (BoutonAutomatique::Services.AjouterBoutonBarreCarte)
            BoutonAutomatique::Services.AjouterBoutonBarreCarte(440);
        AS::AfficherPleinEcran();
    } else if (genre >= 19 && genre <= 26) {
        // The mandala's screen choice and ring settings belong to its window; row 24 is hidden
        // on the other charts.
        const bool mandala = CommandeCarte == 409 && genre >= 24;
        // Under command 409 only kinds 24 to 26 go to the service, whatever `montrer` says; 19 to
        // 23 still take the ordinary redraws below.
        if (mandala) {
            if (ServicesActionsMenus.ActionSansListe) ServicesActionsMenus.ActionSansListe(genre);
        } else if (montrer && genre != 24) {
            // Window command 306 blocks kinds 21 and 22 altogether, and kind 20 only when the
            // start code is 373. Kinds 25 and 26 send the same commands as 20 and 21 without these
            // tests.
            const bool variante306 = CommandeFenetre == 306;
            switch (genre) {
            case 19: Redessiner(127); break;
            case 20:
                if (!(variante306 && CodeDemarrage == 373)) Redessiner(128);
                break;
            case 21:
                if (!variante306) Redessiner(129);
                break;
            case 22:
                if (!variante306) Redessiner(343);
                break;
            case 23: Redessiner(193); break;
            case 25: Redessiner(128); break;
            case 26: Redessiner(129); break;
            default: break;
            }
        }
    } else if (genre >= 28 && genre <= 32) {
        // Indexed by genre - 28, so the table must keep one command for each kind of the range 28
        // to 32. Kind 30, for instance, takes index 2 and runs command 277.
        static constexpr int16_t kCommandes[] = {248, 294, 277, 431, 515};
        CommandeCourante = kCommandes[genre - 28];
        AS::ExecuterCommande();
    } else if (genre >= 34 && genre <= 44) {
        // Kind 34 stands for the set PremierJeuOptions itself and each following kind for the next
        // one: 37 gives PremierJeuOptions + 3. A false answer from TitreCommande(269) stops the
        // change.
        if (montrer && AS1FO::TitreCommande(269))
            GestionOptions::ChoisirFichierOptions(static_cast<int16_t>(PremierJeuOptions + genre - 34));
    } else if (genre == 2 || genre == 14) {
        // The legend of the planetary pattern with its groups shaded (2), the coat of arms (14):
        // drawn over the chart shown, and again in place of the aspects when it is redrawn.
        if (ModeAffichage == 1) ModeAffichage = 0;
        if (genre == 14) {
            AS::DessinerEmbleme();
            ModeAffichageAspects = 3;
        } else {
            AS::LegendeFigurePlanetaire(AS::NiveauAspectsCommande(CommandeFenetre), true);
            ModeAffichageAspects = 4;
        }
    } else if (genre == 3) {
        if (ServicesActionsMenus.ActionSansListe) ServicesActionsMenus.ActionSansListe(genre);
    }
    // An abort raised during this action must not be taken for one by the next operation.
    FlagAbandon = false;
    return resultat;
}

}  // namespace GestionListe

namespace MenusPopup {

namespace {

// The menu's own service comes first, then the drawing layer's; with neither the code is empty.
QString CodeSigne(int16_t s)
{
    if (ServicesActionsMenus.CodeSigne) return ServicesActionsMenus.CodeSigne(s);
    return ServicesDuDessin.CodeSigne ? ServicesDuDessin.CodeSigne(s) : QString();
}
// Same fallback order as CodeSigne. ClefsInterpretation passes the house number minus one, so
// house 1 arrives here as 0.
QString CodeMaison(int16_t m)
{
    if (ServicesActionsMenus.CodeMaisonScript) return ServicesActionsMenus.CodeMaisonScript(m);
    return ServicesDuDessin.CodeMaisonScript ? ServicesDuDessin.CodeMaisonScript(m) : QString();
}


// The aspect table of the clicked point (rows 15-17).
void TableauAspectsPoint(int16_t rang, int16_t modeGarde)
{
    // Both slots are borrowed for the table and put back at the end. CommandeCourante is restored
    // by ActionPoint, not here, while CommandeTableau stays at 38.
    const int16_t memo0 = SlotsAspects[0], memo1 = SlotsAspects[1];
    CommandeCourante = 38;
    CommandeTableau = 38;
    DrapeauAspectsMenu = true;
    SlotsAspects[0] = NiveauClique;
    SlotsAspects[1] = NiveauClique;
    // Row 15 compares the clicked level with itself. Rows 16 and 17 take the second level from the
    // tag of the menu entry with the same index, or the clicked level again if the menu is
    // shorter.
    if (rang != 15) {
        const auto& e = Menu(MenuContextuel::Pla).Entrees;
        SlotsAspects[1] =
            static_cast<size_t>(rang) < e.size() ? static_cast<int16_t>(e[rang].Tag.toInt()) : NiveauClique;
    }
    // Values 0 to 3 are levels and are translated into slots through SaisiesNiveaux; other values
    // pass unchanged. This has to follow the choice of both entries above.
    for (int16_t& s : SlotsAspects)
        if (s >= 0 && s <= 3) s = SaisiesNiveaux[static_cast<size_t>(s)];
    const bool cuspes = CodeDemarrage == 227 && ObjetClique.Kind == 2 && ServicesActionsMenus.AspectsCuspes;
    // In other display modes no table is built. Mode 12 fills the table but leaves ModeAffichage
    // at the 11 set by ActionPoint, and neither shows nor finishes the table here.
    if (modeGarde == -1 || modeGarde == 0 || modeGarde == 12) {
        if (modeGarde != 12) ModeAffichage = 1;
        if (ServicesActionsMenus.DefinirColonnesTableau) ServicesActionsMenus.DefinirColonnesTableau(1);
        GestionGrille::OuvrirTableau();
        // The table routine gets the point counted from 1, whereas AspectsCuspes below gets the
        // index from 0: point 0 is passed as 1 here and as 0 there.
        ASP::AfficherTableauAspects(-1, static_cast<int16_t>(ObjetClique.Index + 1));
        // Start code 227: the twelve house cusps are tested against the point too, in the
        // table's own mode, before the table is shown.
        if (cuspes) ServicesActionsMenus.AspectsCuspes(ObjetClique.Index);
        if (modeGarde != 12) {
            // The finished table goes to exactly one of the two: the window service, or the plain
            // end of table output.
            if (ServicesActionsMenus.AfficherFenetreTableau) ServicesActionsMenus.AfficherFenetreTableau();
            else GestionGrille::TerminerTableau();
        }
    }
    // Read after the translation into slots and before the old values return, so it keeps the slot
    // really used for the table.
    SlotAspectsRetenu = SlotsAspects[0];
    SlotsAspects[0] = memo0;
    SlotsAspects[1] = memo1;
    DrapeauAspectsMenu = false;
}

}  // namespace

// With no service at all the code is still not empty: point 7 gives "P7".
QString CodePointScript(int16_t p)
{
    if (ServicesActionsMenus.CodeDePoint) return ServicesActionsMenus.CodeDePoint(p);
    return ServicesDuDessin.CodeDePoint ? ServicesDuDessin.CodeDePoint(p) : QStringLiteral("P%1").arg(p);
}

// The fallback window takes no modal flag, so the request is lost there; with neither service the
// text is dropped.
void AfficherTexteMenu(bool modal, const QString& titre, const QString& texte)
{
    if (ServicesActionsMenus.AfficherPopUpTexte) ServicesActionsMenus.AfficherPopUpTexte(modal, titre, texte);
    else if (ServicesFenetreTexte.AfficherPopUpTexte) ServicesFenetreTexte.AfficherPopUpTexte(titre, texte);
}

// The line break is added only after a caption that is not empty, so a key without one starts
// directly with its paragraph. ActionPoint passes `auteur` as true even for ordinary texts,
// because it has already written the caption itself.
QString ParagrapheClef(const QString& fichier, const QString& clef, bool auteur)
{
    QString texte;
    if (!auteur) {
        texte = ServicesActionsMenus.LibelleClefTexte ? ServicesActionsMenus.LibelleClefTexte(clef) : QString();
        if (!texte.isEmpty()) texte += QStringLiteral("\r\n");
    }
    if (ServicesActionsMenus.LireTexteParClef) texte += ServicesActionsMenus.LireTexteParClef(fichier, clef);
    return texte;
}

// Gives up to two keys, point with sign and point with house, for the slot held in SlotCourant,
// which the caller must have set. Kind 5 yields a single key from its service. An empty key means
// no paragraph, and ActionPoint skips it.
std::array<QString, 2> ClefsInterpretation()
{
    std::array<QString, 2> clefs;
    const int16_t index = ObjetClique.Index;
    if (ObjetClique.Kind == 5) {
        clefs[0] = ServicesActionsMenus.ClefPartieEtoile ? ServicesActionsMenus.ClefPartieEtoile(index) : QString();
        return clefs;
    }
    // Guards the index into LongitudePoint; outside the range both keys stay empty.
    if (index < 0 || index >= kNombrePoints) return clefs;
    const double l = LongitudePoint[static_cast<size_t>(SlotCourant)][static_cast<size_t>(index)];
    clefs[0] = CodePointScript(index) + u' ' + CodeSigne(RoueServices::SigneDeLongitude(l));
    const int16_t h = RoueServices::MaisonDeLongitude(SlotCourant, l);
    clefs[1] = CodePointScript(index) + u' ' + CodeMaison(static_cast<int16_t>(h - 1));
    const int16_t style =
        ServicesActionsMenus.StyleSymboleSlot ? ServicesActionsMenus.StyleSymboleSlot(SlotCourant) : 0;
    // The house key is withdrawn for points 19 and 20, for slot styles 1 and 2, and under command
    // 335 when option 142 is 3. The sign key remains.
    if (index == 20 || index == 19 || (OptInt[142] == 3 && CommandeCarte == 335) || style == 1 || style == 2)
        clefs[1].clear();
    return clefs;
}

// Each row either fills `texte`, sets keys whose paragraphs are fetched after the switch, or acts
// by itself and leaves both empty. In the last case the function ends without a window.
void ActionPoint(int16_t rang)
{
    const int16_t modeGarde = ModeAffichage;
    const int16_t commandeGardee = CommandeCourante;
    // Mode 11 makes the point tables write into LigneCarteCourante, which rows 12 and 14 empty
    // beforehand and read afterwards.
    ModeAffichage = 11;
    QString titre, texte;
    std::array<QString, 2> clefs;
    bool modal = true;
    bool sansClefs = false;
    const int16_t index = ObjetClique.Index;
    switch (rang) {
    case 6:
    case 7: {
        // Points begin at entry 13 of the abbreviation table, so point 0 reads entry 13. The
        // fallback table uses the same offset and is checked against its size.
        const int16_t entree = static_cast<int16_t>(index + 13);
        QString abrev = ServicesActionsMenus.AbreviationTexte
                            ? ServicesActionsMenus.AbreviationTexte(entree)
                            : (entree >= 0 && entree < static_cast<int16_t>(AbrevsPoints.size()) ? AbrevsPoints[entree]
                                                                                                 : QString());
        clefs[0] = QStringLiteral("ASTRON ") + abrev;
        modal = false;
        break;
    }
    // The three rows build the same key; they part in the loop below, where 9 asks for the
    // author's file and 10 sets the second flag of FichierTextesPopup.
    case 8:
    case 9:
    case 10:
        titre = Ressources::Texte(3021);
        if (ObjetClique.Kind == 1) {
            clefs[0] = QStringLiteral("MOTS ") + CodeSigne(index);
        } else if (ObjetClique.Kind == 3) {
            clefs[0] = QStringLiteral("MOTS ") + CodeMaison(index);
        } else {
            clefs[0] = QStringLiteral("MOTS ") + CodePointScript(index);
            titre = GestionOptions::NomPoint(index) + QStringLiteral(" : ") + Ressources::Texte(3021);
        }
        modal = false;
        break;
    case 12:
        // CommandeCourante is put back at the end of the function, but SlotCourant keeps the slot
        // chosen here.
        SlotCourant = SlotsAspects[0];
        CommandeCourante = 57;
        LigneCarteCourante.clear();
        if (ServicesActionsMenus.TableauPoint) ServicesActionsMenus.TableauPoint(12);
        texte = LigneCarteCourante;
        modal = false;
        break;
    case 14:
        if (ObjetClique.Kind == 4) {
            // The aspect description is asked for under the window's own display mode, then 11 is
            // set again.
            ModeAffichage = modeGarde;
            texte = ServicesActionsMenus.TexteAspectClique ? ServicesActionsMenus.TexteAspectClique() : QString();
            ModeAffichage = 11;
        } else {
            LigneCarteCourante.clear();
            if (ServicesActionsMenus.TableauPoint) ServicesActionsMenus.TableauPoint(14);
            texte = LigneCarteCourante;
        }
        break;
    case 15:
    case 16:
    case 17:
        TableauAspectsPoint(rang, modeGarde);
        break;
    case 18:
    case 19:
        if (ServicesActionsMenus.TableauPoint) ServicesActionsMenus.TableauPoint(rang);
        break;
    case 20:
    case 25:
        if (ServicesActionsMenus.RechercheDepuisMenu)
            ServicesActionsMenus.RechercheDepuisMenu(rang == 25, ObjetClique.Index2, index, ObjetClique.Kind);
        break;
    case 21:
        // AfficherPhenomenesHeliaques takes no arguments: the point and its level reach it through
        // these two globals.
        PointMenuContextuel = index;
        NiveauPointMenu = NiveauClique;
        AutresCalAstronomie::AfficherPhenomenesHeliaques();
        break;
    case 23:
    case 24:
        clefs = ClefsInterpretation();
        modal = false;
        break;
    case 26:
        texte = ServicesActionsMenus.TexteObjetClique ? ServicesActionsMenus.TexteObjetClique(true, true) : QString();
        modal = false;
        sansClefs = true;
        break;
    default: break;
    }
    // The paragraphs of the keys, each after its readable caption (not for the author's texts).
    if (!sansClefs) {
        // Rows 7, 9 and 24 are the author's counterparts of 6, 8 and 23: same keys, another file,
        // no captions.
        const bool auteur = rang == 7 || rang == 9 || rang == 24;
        for (size_t k = 0; k < clefs.size(); ++k) {
            const QString& clef = clefs[k];
            if (clef.isEmpty()) continue;
            // Separates the house paragraph from the sign paragraph. A withdrawn house key has
            // already been skipped, so no gap trails behind the first text.
            if (k == 1) texte += QStringLiteral("\r\n\r\n");
            const QString fichier = ServicesActionsMenus.FichierTextesPopup
                                         ? ServicesActionsMenus.FichierTextesPopup(auteur, rang == 10)
                                         : QString();
            // The caption's line break follows a text that is not empty so far (the first key's
            // paragraph included).
            QString libelle;
            if (!auteur) {
                libelle =
                    ServicesActionsMenus.LibelleClefTexte ? ServicesActionsMenus.LibelleClefTexte(clef) : QString();
                if (!(texte + libelle).isEmpty()) libelle += QStringLiteral("\r\n");
            }
            texte += libelle + ParagrapheClef(fichier, clef, true);
        }
    }
    // Restored before the early return and before the text window opens, so both ways out leave
    // the caller's state in place.
    CommandeCourante = commandeGardee;
    ModeAffichage = modeGarde;
    if (texte.isEmpty()) return;
    if (titre.isEmpty()) {
        // An untitled text takes the clicked object's description in capitals; rows 6 and 7 ask
        // for it with the first argument false, rows such as 12 or 23 with true.
        const bool detail = !((rang >= 6 && rang <= 10) || rang == 21);
        titre =
            (ServicesActionsMenus.TexteObjetClique ? ServicesActionsMenus.TexteObjetClique(detail, false) : QString())
                .toUpper();
    }
    AfficherTexteMenu(modal, titre, texte);
}

QString CheminRtfGrille()
{
    // The counter moves on with each call, giving Dat110Tmp0.rtf, then Dat110Tmp1.rtf, so two
    // copies of one run never share a name. DossierTemp is joined as it is and must end with a
    // separator.
    return DossierTemp + QStringLiteral("Dat110Tmp") + QString::number(CompteurRtfGrille++) + QStringLiteral(".rtf");
}

QStringList DecouperDatesRectification(const QString& texte)
{
    QStringList dates;
    for (const QString& partie : texte.split(u',')) {
        // Sixteen is also the size of DatesRectification, which ActionGrille fills from this list
        // without a further check. Unreadable parts are not counted: three parts with a bad middle
        // one give two dates, side by side.
        if (dates.size() >= 16) break;
        // Copied afresh for each part, so nothing done to this variable while reading one date can
        // affect the next or CalendrierSlot[1].
        int16_t calendrier = CalendrierSlot[1];
        const double jour = GestionDate::LireDateTexte(partie.trimmed(), calendrier);
        if (jour == GestionDate::JourTexteInvalide) continue;
        dates << MiseEnForme::FormatDateHeure(2, 2, CalendrierSlot[1], jour).left(60);
    }
    return dates;
}

void ActionGrille(int16_t rang)
{
    // The rows below work on the current table, so without one, or without the service that tells,
    // nothing happens.
    if (!ServicesActionsMenus.TableauExiste || !ServicesActionsMenus.TableauExiste()) return;
    auto cellule = [](int16_t c, int32_t decalage = 0) {
        return ServicesActionsMenus.TexteCellule ? ServicesActionsMenus.TexteCellule(c, decalage) : QString();
    };
    switch (rang) {
    case 7: {
        // Key and title of the current row; under start code 246 those of the next five rows
        // follow, each after a "|".
        const bool texteUnique = CommandeTableau == 506 || CommandeTableau == 507;
        // Tables 506 and 507 hold key and title in columns 1 and 2; for the others both come from
        // the selection services.
        auto clefDe = [&](int32_t d) {
            if (texteUnique) return cellule(1, d).trimmed();
            return (ServicesActionsMenus.TexteCelluleMiPoint ? ServicesActionsMenus.TexteCelluleMiPoint(d) : QString())
                .trimmed();
        };
        auto titreDe = [&](int32_t d) {
            if (texteUnique) return cellule(2, d);
            return ServicesActionsMenus.TexteLigneSelection ? ServicesActionsMenus.TexteLigneSelection(d) : QString();
        };
        QString clef = clefDe(0), titre = titreDe(0);
        if (CodeDemarrage == 246) {
            const int32_t suivantes = ServicesActionsMenus.LignesSuivantes ? ServicesActionsMenus.LignesSuivantes() : 0;
            // Stops at the last row: with two rows left the key becomes "A|B|C". Keys and titles
            // are extended together, so their parts match by position.
            for (int32_t d = 1; d <= std::min<int32_t>(5, suivantes); ++d) {
                clef += u'|' + clefDe(d);
                titre += u'|' + titreDe(d);
            }
        }
        // The length is taken after joining, so under start code 246 the bars count too. Shorter
        // keys show nothing.
        if (clef.size() >= 3 && ServicesActionsMenus.TexteUranienParCle)
            ServicesActionsMenus.TexteUranienParCle(CommandePrecedente, clef, titre);
        break;
    }
    case 8:
        if (ServicesActionsMenus.RapportMiPointsRtf) ServicesActionsMenus.RapportMiPointsRtf(-1, -9999);
        break;
    case 14:
        if (CodeDemarrage == 81) {
            if (ServicesActionsMenus.ActionTableau) ServicesActionsMenus.ActionTableau(14);
            break;
        } else {
            const QString chemin = CheminRtfGrille();
            const bool ecrit = ServicesActionsMenus.EcrireTableauRtf && ServicesActionsMenus.EcrireTableauRtf(chemin);
            // Both the writer's answer and the file itself are checked before any program is
            // started.
            if (!ecrit || !QFileInfo::exists(chemin)) break;
            // The rich text opens in the word processor found at start; without one, in the
            // desktop's program for RTF documents; when none can, the user is told where it is.
            const QString dossier = DossierDocuments + QStringLiteral("Velmor_MyRTF/");
            bool ouvert = false;
            // Each attempt runs only if the one before failed. A true from startDetached says that
            // the program started, not that it could read the document.
            if (!CheminWordPad.isEmpty()) {
                ouvert = ServicesActionsMenus.Lancer ? ServicesActionsMenus.Lancer(CheminWordPad, {chemin}, dossier)
                                                     : QProcess::startDetached(CheminWordPad, {chemin}, dossier);
            }
            if (!ouvert) ouvert = ServicesBureau::OuvrirFichier && ServicesBureau::OuvrirFichier(chemin);
            if (!ouvert) Messages::Afficher(Ressources::TexteParametres(8205, {QStringLiteral("|1"), chemin}));
        }
        break;
    case 16: {
        // Paired with the call passing true at the end of this case. Cancelling also reaches that
        // call, so no early exit may be added between them.
        AS::SauverChargerSession(0, false);
        ModeleSaisieTexte m;
        m.legende = Ressources::TexteParametres(4848, {QStringLiteral("|1"), cellule(0)}) + SeparateurDeuxPoints;
        m.libelle = Ressources::Texte(4849) + SeparateurDeuxPoints;
        m.aideVisible = false;
        int16_t calendrier = CalendrierSlot[0];
        const double jour = GestionDate::LireDateTexte(cellule(5), calendrier);
        // An unreadable date in column 5 leaves the input text of the model untouched instead of
        // filling in a wrong one.
        if (jour != GestionDate::JourTexteInvalide)
            m.texte = MiseEnForme::FormatDateHeure(2, 2, CalendrierSlot[0], jour);
        // Cancelled is assumed beforehand, so a missing dialogue service counts as a refusal and
        // the stored dates stay as they were.
        DialogueAnnule = true;
        if (ServicesDialogues.AfficherSaisieTexte) ServicesDialogues.AfficherSaisieTexte(m);
        if (!DialogueAnnule) {
            const QStringList dates = DecouperDatesRectification(m.texte);
            // Emptied first because the new list may be shorter: after five dates, a list of two
            // would otherwise leave three old ones behind.
            DatesRectification.fill(QString());
            for (qsizetype i = 0; i < dates.size(); ++i) DatesRectification[static_cast<size_t>(i)] = dates[i];
            NombreDatesRectification = static_cast<int16_t>(dates.size());
            // Set before the call, since AfficherEvenementLigne takes no arguments. It is called
            // even when no typed date could be read and the count is 0.
            CommandeCourante = 535;
            CommandeTableau = 535;
            if (ServicesActionsMenus.AfficherEvenementLigne) ServicesActionsMenus.AfficherEvenementLigne();
        }
        // The flag is shared between dialogues, so the assumed refusal must not outlive this case.
        DialogueAnnule = false;
        AS::SauverChargerSession(0, true);
        break;
    }
    default:
        if (ServicesActionsMenus.ActionTableau) ServicesActionsMenus.ActionTableau(rang);
        break;
    }
}

// Has to run before the menus are used, as it fills their hooks; calling it again merely assigns
// the same functions. The menu hook passes on the result of AfficherListe, while the keyboard hook
// drops it and always asks with `montrer` true.
void InstallerServices()
{
    ServicesMenusPopup.AfficherListe = [](bool montrer, int16_t rang) {
        return GestionListe::AfficherListe(montrer, rang);
    };
    // Shift+F1..F10 on a chart window: the option sets of the list's rows 34..43.
    Clavier::Services.AfficherListe = [](int16_t genre) { GestionListe::AfficherListe(true, genre); };
    ServicesMenusPopup.DessinerCouronneZodiaque = [] { Visual::DessinerCouronneZodiaque(true); };
    ServicesMenusPopup.ActionPoint = [](int16_t rang) { ActionPoint(rang); };
    ServicesMenusPopup.ActionGrille = [](int16_t rang) { ActionGrille(rang); };
    // The dial menu and the midpoint menu of a dial point act here.
    ServicesMenusPopup.ActionUranien = [](MenuContextuel menu, int16_t rang) {
        if (menu == MenuContextuel::Hlv) ActionCadran(rang);
        else if (menu == MenuContextuel::Div) ActionMiPoint(rang);
    };
    // The panel menu acts here; the emblem and logo menus pass their item to the chart windows.
    ServicesMenusPopup.ActionPanneau = [](MenuContextuel menu, int16_t rang) {
        // The menu decides who receives the row number, so the same number means different things
        // in each; other menus are ignored.
        switch (menu) {
        case MenuContextuel::Metr: Metro::CliquerMenuPanneau(rang); break;
        case MenuContextuel::Rosace: Visual::MessageEssai(rang); break;
        case MenuContextuel::LogoCart: Visual::ChangerStyleAffichage(rang); break;
        case MenuContextuel::LogoTab: Visual::ChangerPoliceSymboles(rang); break;
        default: break;
        }
    };
}

}  // namespace MenusPopup
