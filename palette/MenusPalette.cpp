/*
 * Fills the context menu of a chart line, carries out the transfers chosen there, and supplies
 * captions, tips and click actions for the palette's buttons. The text services take their subject
 * from globals such as CommandeTechnique and AspectCourant, so the functions here set them, ask
 * for the text and put them back. After moving data between slots, the transfer functions call
 * MajPaletteCartes so that the lines show the new contents. The numbered buttons are handled last:
 * a mode text selects their meaning, and the click changes options and returns the action the
 * caller has to perform.
 */
#include "palette/MenusPalette.h"

#include "atlas/EtatSaisie.h"
#include "charts/RechercheNomsSaisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "palette/Disponibilite.h"
#include "palette/DispositionPalette.h"
#include "palette/EtatPalette.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "shell/CopiesSlots.h"
#include "charts/EtatCartes.h"
#include "charts/OrdreCartes.h"
#include "drawing/TexteSymboles.h"
#include "core/GestionFontes.h"
#include "core/Restaurer.h"
#include "astro/OrbesAspects.h"
#include "palette/GestionRevaru.h"
#include "shell/NiveauxCarte.h"
#include "shell/TableCommandes.h"

#include <algorithm>
#include <cmath>

namespace GestionRevaru {

int16_t CommandeMenuNiveau(int16_t ligne, int16_t article)
{
    // Items 0..7 of lines 0 (natal), 1 (level 2), 2 (level 3) and 3 (the displayed chart).
    static constexpr int16_t kCommandes[8][4] = {
        {282, 283, 470, 470}, {284, 290, 471, 254}, {473, 474, 472, 254}, {286, 287, 475, 254},
        {285, 285, 477, 254}, {477, 478, 478, 254}, {288, 289, 479, 254}, {308, 309, 476, 254},
    };
    if (ligne < 0 || ligne > 3 || article < 0 || article > 7) return 254;
    return kCommandes[article][ligne];
}

int RemplirMenuNiveau(bool avecCommandes, int16_t ligne, bool avecGo)
{
    ligne = std::clamp<int16_t>(ligne, 0, 3);
    NiveauxSaisie.NiveauSaisieCourant = std::min<int16_t>(ligne, 2);
    static constexpr int16_t kSlots[3] = {0, 2, 3};
    if (ligne <= 2) SlotCourant = kSlots[ligne];
    MenuContextuelModele& m = Menu(MenuContextuel::Nom);
    // The list grows to 18 entries if needed and is not shrunk, so the loop below can hold a
    // reference to each entry.
    if (m.Entrees.size() < 18) m.Entrees.resize(18);
    int visibles = 0;
    for (int16_t i = 0; i < 18; ++i) {
        EntreeMenuContextuel& e = m.Entrees[size_t(i)];
        // Items 8 to 17 are the recent charts, commands 480 to 489.
        const int16_t c = i < 8 ? CommandeMenuNiveau(ligne, i) : int16_t(480 + i - 8);
        e.Tag = QString::number(c);
        // Every item starts hidden and empty, so the early exits below leave no caption from an
        // earlier opening.
        e.Visible = false;
        e.Caption.clear();
        if (c == 254 || !AS1FO::TitreCommande(c)) continue;
        if (i < 8) {
            if (!avecCommandes || !GetCommandeDisponible(false, c)) continue;
            // The transfer's name as the title service composes it, the two upper levels aside.
            const int16_t technique = CommandeTechnique;
            // TI::GetNomTechnique is not given the command; it is passed through these globals.
            // They are saved here and put back before any of the exits that follow, so that
            // building a menu does not change the current chart.
            const int16_t titre = CommandeTitre;
            const int16_t n2 = CommandesNiveaux[2], n3 = CommandesNiveaux[3];
            CommandeTechnique = c;
            CommandeTitre = c;
            CommandesNiveaux[2] = CommandesNiveaux[3] = 254;
            e.Caption = TI::GetNomTechnique(1);
            CommandesNiveaux[2] = n2;
            CommandesNiveaux[3] = n3;
            CommandeTechnique = technique;
            CommandeTitre = titre;
            if (e.Caption.isEmpty()) e.Caption = Ressources::TextePartie(TitreCommande, 1);
            e.Caption = Ressources::NettoyerLibelle(e.Caption);
            if (e.Caption.isEmpty()) continue;
        } else {
            // A recent chart: its file-settings line (name, date, place ...), shown by its name and date.
            const QString recent = Fichiers[size_t(c - 450)].trimmed();
            // Command 480 reads settings entry 30 and command 489 entry 39. A blank entry stays
            // hidden.
            if (recent.isEmpty()) continue;
            // With at least two comma-separated parts the first two are shown; a line without a
            // comma is shown whole.
            const QStringList champs = recent.split(u',');
            e.Caption = champs.size() >= 2 ? champs[0].trimmed() + QStringLiteral(", ") + champs[1].trimmed() : recent;
        }
        e.Visible = true;
        ++visibles;
    }
    m.Tag = avecGo ? QStringLiteral("Go") : QString();
    return visibles;
}

void AfficherMenuNiveau(bool avecCommandes, int16_t ligne, bool avecGo)
{
    // Nothing opens when no item is visible or when no display service has been set. The model has
    // been filled in either case.
    if (RemplirMenuNiveau(avecCommandes, ligne, avecGo) > 0 && ServicesMenus.Afficher)
        ServicesMenus.Afficher(MenuContextuel::Nom);
}

bool TransfererDonneesNiveaux(int16_t c)
{
    // The result says whether the command belongs to this function, not whether data moved. The
    // four families use separate command numbers, and anything else returns false for the caller
    // to handle.
    const bool maintenant = c == 282 || c == 283 || c == 470;
    const bool copie =
        c == 284 || c == 473 || c == 286 || c == 290 || c == 474 || c == 287 || c == 471 || c == 472 || c == 475;
    const bool echange = c == 285 || c == 324 || c == 477 || c == 478 || c == 288 || c == 289 || c == 479;
    const bool recharger = c == 308 || c == 309 || c == 476;
    if (c >= 480 && c <= 489) {
        int16_t niveau = AS::GetFeNivFromSaiNiv(NiveauxSaisie.NiveauSaisieCourant);
        const QString ligne = Fichiers[size_t(c - 450)];
        // A blank recent entry counts as handled but changes nothing.
        if (ligne.trimmed().isEmpty()) return true;
        // Set before SetFichierCartesActif because that call receives only the level and the type,
        // not the line itself.
        LigneCarteCourante = ligne;
        int16_t type = 4;
        A2::SetFichierCartesActif(niveau, type);
        // With window command 85 or 565, a chart loaded into level 1 is copied to level 2 as well.
        if (niveau == 1 && (CommandeFenetre == 85 || CommandeFenetre == 565)) {
            int16_t cible = 2, source = 1;
            A2::CopierSaisie(1, cible, source);
        }
        MajPaletteCartes();
        return true;
    }
    if (!maintenant && !copie && !echange && !recharger) return false;
    // The command alone determines the target for all the remaining families.
    int16_t cible = AS::NiveauCibleTransfert(c);
    if (maintenant) {
        int16_t source = cible;
        A2::CopierSaisie(0, cible, source);
    } else if (copie || echange) {
        int16_t source = AS::NiveauSourceTransfert(c);
        // The first argument selects the operation: 1 for a copy and 2 for an exchange. The branch
        // above passes 0 with the source equal to the target.
        A2::CopierSaisie(copie ? 1 : 2, cible, source);
    } else {
        int16_t type = 1;
        A2::SetFichierCartesActif(cible, type);
    }
    // All lines are drawn again because an exchange alters two slots.
    MajPaletteCartes();
    return true;
}

bool ChargerCarteVoisine(int16_t c, bool* charge)
{
    struct Sens {
        int16_t commande, slot;
        bool suivante;
    };
    static constexpr Sens kSens[] = {{213, 0, false}, {214, 1, false}, {243, 0, true},
                                     {244, 1, true},  {605, 3, true},  {606, 3, false}};
    for (const Sens& x : kSens) {
        if (x.commande != c) continue;
        // SlotCourant tells the loader which slot to fill and stays on that slot afterwards.
        SlotCourant = x.slot;
        const bool ok = SA::ChargerCarteSuivante(x.suivante);
        // Two results are kept apart: the return value says the command was recognised, and
        // *charge says whether a chart was loaded. The pointer may be null.
        if (charge) *charge = ok;
        MajPaletteCartes();
        return true;
    }
    return false;
}

bool ChercherNomLigne(int16_t ligne)
{
    ligne = std::clamp<int16_t>(ligne, 0, 2);
    static constexpr int16_t kNiveaux[3] = {0, 2, 3};
    NiveauxSaisie.NiveauSaisieCourant = ligne;
    // When the search gives nothing, the display is not refreshed, but the entry level remains on
    // the line asked for.
    if (!S0A::ChercherNom(false, 4, kNiveaux[ligne])) return false;
    AS::Reafficher(2, true);
    return true;
}

namespace {

// A technique name read as a sentence: of a title's "|" parts (title, short, long) the long one,
// an accelerator "&" (before a letter) dropped, "&&" read as "&", an "&" between blanks kept as
// the word it stands for, no trailing "...", single blanks.
QString PhraseTitre(const QString& nom)
{
    // "A|B|C" gives C, while one or two parts give the first.
    const QStringList parties = nom.split(u'|');
    const QString t = parties.size() >= 3 ? parties.last() : parties.first();
    QString r;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // The pair is tested before the single sign and consumes both characters: "R&&D" becomes
        // "R&D", while "&Natal" becomes "Natal". A sign at the very end is kept.
        if (t[i] == u'&' && i + 1 < t.size() && t[i + 1] == u'&') {
            r += u'&';
            ++i;
        } else if (t[i] != u'&' || i + 1 == t.size() || t[i + 1].isSpace()) {
            r += t[i];
        }
    }
    r = r.simplified();
    // Blanks are reduced first so that a trailing one cannot hide the dots. The trim that follows
    // removes the blank left by a text such as "Copy ...".
    if (r.endsWith(QStringLiteral("..."))) r.chop(3);
    return r.trimmed();
}

}  // namespace

QString InfoBulleTechnique(int16_t commande, const QString& legende)
{
    // These two commands use the caption given by the caller, and so do commands whose composed
    // name is empty.
    if (commande == 56 || commande == 461) return legende;
    const int16_t technique = CommandeTechnique;
    const int16_t titre = CommandeTitre;
    CommandeTechnique = commande;
    CommandeTitre = commande;
    const QString nom = PhraseTitre(TI::GetNomTechnique(3));
    CommandeTechnique = technique;
    CommandeTitre = titre;
    return nom.isEmpty() ? legende : nom;
}

namespace {

// Clamped because the result indexes the per-level arrays of current points and aspects.
size_t NiveauNavigation() { return size_t(std::clamp<int16_t>(NiveauCourant, 0, 3)); }

LegendeNavigation Glyphe(const TypTexteCouleur& t)
{
    LegendeNavigation l;
    // A symbol text is converted to the characters of its font, and the font's name goes with it.
    // Plain text sets no font.
    if (t.Symbole || t.Symbole2) {
        l.texte = GR::CaracteresSymboles(t.Texte);
        l.police = GR::NomPoliceTexte(t);
    } else {
        l.texte = t.Texte;
    }
    return l;
}

LegendeNavigation LegendePoint(int16_t point)
{
    // The buttons show the glyphs of the chart, whatever the tables' choice of symbols.
    const Restaurer<bool> symboles(AvecFonteSymboles);
    AvecFonteSymboles = true;
    LegendeNavigation l = Glyphe(GestionOptions::NomPointCouleur(0, point, 8));
    // When the glyph form is blank, the button falls back to another written form of the point, so
    // it is not left empty.
    if (l.texte.trimmed().isEmpty()) l.texte = GestionOptions::NomPointCouleur(0, point, 2).Texte;
    l.bulle = Ressources::Texte(3405).replace(u'|', GestionOptions::NomPoint(point));
    return l;
}

LegendeNavigation LegendeAspect(int16_t code)
{
    const int16_t memo = AspectCourant;
    const Restaurer<bool> symboles(AvecFonteSymboles);
    AvecFonteSymboles = true;
    // TexteAspect reads the aspect from this global, so it is changed for both calls and restored
    // before the return.
    AspectCourant = code;
    int16_t glyphe = 8, nom = 4;
    LegendeNavigation l = Glyphe(GestionOptions::TexteAspect(glyphe));
    const QString texte = GestionOptions::TexteAspect(nom).Texte;
    if (l.texte.trimmed().isEmpty()) l.texte = texte;
    // A single "&" on a Qt button marks a keyboard shortcut and is not drawn, so a glyph that is
    // this character has to be doubled.
    if (l.texte == QLatin1String("&")) l.texte = QStringLiteral("&&");
    l.bulle = Ressources::Texte(3406).replace(u'|', texte);
    AspectCourant = memo;
    return l;
}

}  // namespace

LegendeNavigation LegendePointVoisin(int16_t pas)
{
    return LegendePoint(AS::PointSuivant(PointCourantNiveau[NiveauNavigation()], pas));
}

LegendeNavigation LegendeAspectVoisin(int16_t pas)
{
    int16_t code = 0;
    AS::AspectSuivant(AspectCourantNiveau[NiveauNavigation()], pas, code);
    return LegendeAspect(code);
}

LegendeNavigation LegendePointCourant() { return LegendePoint(PointCourantNiveau[NiveauNavigation()]); }

LegendeNavigation LegendeAspectCourant()
{
    int16_t code = 0;
    // Called for the code it delivers. Its answer is not used, so an inactive aspect gets a
    // caption too.
    ASP::EstAspectActif(AspectCourantNiveau[NiveauNavigation()], code);
    return LegendeAspect(code);
}

namespace {

// Same unit order as PasserChampDate: minute, hour, day, month, year. The two tables must be
// changed together.
constexpr int32_t kTextesUnites[5] = {2492, 2491, 2199, 1820, 2202};

}  // namespace

QString InfoBulleUnite(int16_t unite)
{
    if (unite < 0 || unite > 4) return {};
    return Ressources::Texte(2331) + QStringLiteral(" : ") + Ressources::Texte(kTextesUnites[unite]);
}

QString LegendeUnite(int16_t unite)
{
    // Minute and hour have short texts of their own and are dealt with before the range test. The
    // other units show the first letter of their name.
    if (unite == 0) return Ressources::Texte(3025);
    if (unite == 1) return Ressources::Texte(3024);
    if (unite < 0 || unite > 4) return {};
    return Ressources::Texte(kTextesUnites[unite]).left(1);
}

int16_t ChoisirSlotAspects(int16_t index, int16_t numero, int16_t nombreNiveaux)
{
    // Moves to the next level and returns to 1 past the last: with three levels, 1 gives 2, 2
    // gives 3 and 3 gives 1. A level count below 1 is treated as 1.
    int16_t n = int16_t(numero + 1);
    if (n > std::max<int16_t>(nombreNiveaux, 1) || n < 1) n = 1;
    // Level 1 stands for slot 0 while levels 2 and 3 are slots 2 and 3, so slot 1 is not chosen
    // here.
    const int16_t slot = n == 1 ? 0 : n;
    SlotsAspects[index == 0 ? 0 : 1] = slot;
    return n;
}

}  // namespace GestionRevaru

namespace GestionRevaruNew {

QString ValeurBoutonDC(const QString& mode, int16_t k, int16_t commandeCarte)
{
    if (mode == QLatin1String("1")) {
        // In mode "1" two buttons depend on the program's state. Button 2 becomes -2 with option
        // 258, and button 18 is 36, 32 or 40. The others use the table, where button 13 is 16.
        if (k == 2) return OptInt[258] == 1 ? QStringLiteral("-2") : QStringLiteral("2");
        if (k == 18)
            return CodeDemarrage == 134  ? QStringLiteral("36")
                   : commandeCarte == 88 ? QStringLiteral("32")
                                         : QStringLiteral("40");
    }
    static constexpr int16_t kValeurs[21] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 20, 24, 27, 30, 40, 45, 60};
    if (k < 0 || k > 20) return {};
    return QString::number(kValeurs[k]);
}

QString InfoBulleBoutonDC(const QString& mode, int16_t k, int16_t commandeCarte)
{
    // Built from the same function as the button's value, so the tip names the number the click
    // will apply.
    if (mode == QLatin1String("1"))
        return Ressources::Texte(4771) + u' ' + ValeurBoutonDC(mode, k, commandeCarte) + Ressources::Texte(4946);
    if (mode == QLatin1String("3")) {
        if (k == 13) return Ressources::Texte(5304);
        if (k >= 1 && k <= 12) return Ressources::Texte(5262) + u' ' + QString::number(DiviseurDirection(k));
        return {};
    }
    // Mode "2", and any mode not handled above, names the house with the button's number.
    if (k < 1 || k > 12) return {};
    bool replier = false;
    int16_t maison = k, drapeaux = 4;
    return Ressources::Texte(5049) + u' ' + GestionOptions::NomMaison(replier, maison, drapeaux).Texte;
}

ActionDC CliquerBoutonDC(const QString& mode, int16_t k)
{
    // This range keeps ValeurBoutonDC from returning an empty text, so the conversion below has a
    // number to work on.
    if (k < 0 || k > 20) return ActionDC::Rien;
    const float v = float(ValeurBoutonDC(mode, k, CommandeCarte).toDouble());
    if (mode == QLatin1String("1")) {
        // Chart command 40 takes no factor: it beeps and leaves the options alone. Command 88
        // keeps the value in an option of its own, and the rest share FacteurDivisionnel.
        if (CommandeCarte == 40) return ActionDC::Bip;
        if (CommandeCarte == 88) OptSimple[10] = v;
        else {
            // The chart's divisional factor, which the calculation applies to the computed slots.
            FacteurDivisionnel = v;
        }
        // The chart itself is shown again, without the table crown chosen around it.
        CouronneZodiaque = 0;
        CommandeCourante = 127;
        return ActionDC::Reafficher;
    }
    if (mode == QLatin1String("2")) {
        if (k < 1 || k > 12) return ActionDC::Rien;
        // Tested before anything is written, so the message leaves the chart state unchanged.
        if (OptInt[1] == 21) return ActionDC::MessageSystemeMaisons;
        if (CodeDemarrage == 406) {
            OptInt[292] = int16_t(std::lround(v));
        } else {
            // The house number is stored with an offset of 207: house 1 gives 208 and house 12
            // gives 219. With start code 406 the plain number is kept in another option instead,
            // and the chart is not switched.
            OptInt[206] = int16_t(std::lround(v + 207));
            OptInt[198] = -7;
            // The current, chart and previous commands change together, and the levels, the ring
            // count and the layout are reset with them. AppliquerTypeAffichage is passed
            // CommandePrecedente, so it has to come after this line.
            CommandeCourante = CommandeCarte = CommandePrecedente = 453;
            CommandesNiveaux[0] = 453;
            CommandesNiveaux[1] = CommandesNiveaux[2] = CommandesNiveaux[3] = 345;
            NombreAnneaux = 1;
            TypeDisposition = 0;
            GestionOptions::AppliquerTypeAffichage(true, CommandePrecedente);
            AS::InitAxesNiveaux();
            ModeAffichageAspects = 1;
            FacteurDivisionnel = 0;
            CouronneZodiaque = 0;
        }
        GroupeMenu = 0;
        return ActionDC::Dispatcher;
    }
    if (mode == QLatin1String("3")) {
        if (k < 1 || k > 13) return ActionDC::Rien;
        // The new rhythm depends on the one in force as well as on the button, so the same button
        // need not always give the same value.
        OptSimple[9] = RythmeApresClic(OptSimple[9], k);
        return ActionDC::DirectionsSymboliques;
    }
    return ActionDC::Rien;
}

}  // namespace GestionRevaruNew
