/*
 * Fills and drives a dialog that proposes the ways to draw the chart of one command number, then
 * stores the choices in shared option tables. Ouvrir saves the session, derives offers, buttons,
 * option groups and place lines from the command, the start code and the drawing type, then
 * refreshes the data lines. A click passes through CliquerBouton to the data entry, to
 * Fermer(true), which loads the saved session back, or to Presenter, which sets the layout and
 * aspect slots and ends in AppliquerOK. ChoixCommande and AppliquerOK mirror each other: the table
 * entry one reads is the entry the other writes. Much of this state is global, so the order of
 * steps in Ouvrir and Presenter matters.
 */
#include "panels/PostMetro.h"
#include "panels/PostMetroOutils.h"

#include "astro/SphereLocale.h"
#include "core/FC.h"
#include "core/CartesSlots.h"
#include "drawing/PointsSupplementaires.h"
#include "charts/DonneesCarte.h"
#include "charts/Saisie.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "options/AideDialogues.h"
#include "options/CycleOptions.h"
#include "options/MemoMenu.h"
#include "options/OptionsFichier.h"
#include "panels/EtatPanneaux.h"
#include "shell/BarresLaterales.h"
#include "shell/Clavier.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/NiveauxCarte.h"
#include "core/Commandes.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "drawing/Predicats.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/CopiesSlots.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/FichiersReglages.h"
#include "shell/ListeRetours.h"
#include "charts/DialoguesFichiers.h"

#include <algorithm>
#include <QTime>
#include <initializer_list>

namespace PostMetro {

using namespace Outils;

// Returns the index of the first ticked option that exists and is visible, or -1 when there is
// none. A ticked but hidden option does not count, and callers take -1 as "keep the stored value".
int OptionChoisie(const Tableau& t)
{
    for (size_t k = 0; k < t.size(); ++k)
        if (t[k].Existe && t[k].Visible && t[k].Valeur) return int(k);
    return -1;
}

// ---- Presentations and aspects ----

Offres ChoisirPresentations(int16_t c, int16_t typeDessin, int16_t& choix)
{
    // Two passes: the command number sets the offers and the default presentation, then the
    // drawing type narrows them. For command 41 with drawing type 1, quatre() gives four offers
    // and choix 1, then the switch leaves superposee and troisNiveaux with wheels allowed.
    // Commands 458 and 604 do not assign choix, so the value passed in goes through for them.
    Offres o;
    auto quatre = [&o] { o.superposee = o.natalExterieur = o.troisNiveaux = o.juxtaposee = true; };
    if (c == 33) {
        o.superposee = true;
        o.pleinePage = false;
        choix = 1;
    } else if (DansListe(c, {48, 49, 50, 51, 352, 399, 452, 494, 497})) {
        quatre();
        choix = 0;
    } else if (DansListe(c, {41, 66, 69, 71, 74, 80, 83, 86, 89, 118, 145, 333, 374, 390, 407, 456, 523, 620})) {
        quatre();
        choix = 1;
    } else if (c == 85) {
        quatre();
        o.pleinePage = false;
        choix = 1;
    } else if (c == 72 || c == 104) {
        o.superposee = o.juxtaposee = true;
        o.natalExterieur = !GR::EstDessinZodiaqueExterieur(typeDessin);
        choix = 1;
    } else if (DansListe(c, {75, 78, 81, 146, 256, 305, 306, 327, 334, 335, 336, 339, 383, 391, 406, 409, 415, 453, 465,
                             492, 573, 603})) {
        choix = 0;
    } else if (c == 96 || c == 117) {
        o.mosaique = o.troisNiveaux = true;
        choix = 5;
    } else if (DansListe(c, {98,  99,  103, 106, 112, 113, 121, 181, 186, 187, 359, 384, 385,
                             395, 396, 397, 400, 401, 405, 408, 457, 524, 595, 601, 602, 621})) {
        o.juxtaposee = true;
        choix = 1;
    } else if (c == 107) {
        o.superposee = o.natalExterieur = true;
        choix = 0;
    } else if (c == 148) {
        o.superposee = true;
        o.pleinePage = false;
        choix = 1;
    } else if (c == 313 || c == 376) {
        o.superposee = true;
        choix = 1;
    } else if (c == 419) {
        o.troisNiveaux = true;
        o.pleinePage = false;
        choix = 8;
    } else if (c == 458) {
        o.juxtaposee = true;
    } else if (c == 565) {
        o.superposee = o.troisNiveaux = true;
        choix = 1;
    } else if (c == 604) {
        o.superposee = true;
    } else {
        o.superposee = o.natalExterieur = o.juxtaposee = true;
        choix = 1;
    }
    // The drawing type has the last word over the command's offers. Types 1, 2, 20 and 21 keep
    // superposee and troisNiveaux, type 17 keeps just the wheels and pleinePage, and types outside
    // the cases keep the command's offers but lose the wheel buttons.
    switch (typeDessin) {
    case 0: case 3: case 4: case 5: case 10: o.roues = true; break;
    case 1: case 2: case 20: case 21:
        o.roues = true;
        o.juxtaposee = o.natalExterieur = o.mosaique = false;
        break;
    case 17:
        o.roues = true;
        o.superposee = o.juxtaposee = o.natalExterieur = o.mosaique = o.troisNiveaux = false;
        break;
    default: o.roues = false; break;
    }
    if (AS::EstPhasesLunaires(c)) o.roues = false;
    // Must stay between the lunar phase test and the list that clears roues. Command 107 with
    // drawing type 0 still has roues true here and so keeps natalExterieur, although the next line
    // takes its wheel buttons away.
    if (o.natalExterieur) o.natalExterieur = typeDessin == 15 || o.roues;
    if (DansListe(c, {33, 107, 146, 148, 305, 306, 327, 376, 409, 415, 458, 465})) o.roues = false;
    // The Uranian transits (419) are drawn on their 90-degree dial with their third level imposed:
    // the triple wheel is the one presentation they offer, so the dial keeps it (else the dialog
    // would offer no button that draws the chart).
    if (c == 419) o.roues = true;
    // Presentation 2 needs the natal chart outside, so it falls back to 1 without it. No branch
    // above assigns 2; it can only be the caller's value, kept by commands 458 and 604.
    if (!o.natalExterieur && choix == 2) choix = 1;
    return o;
}

// Gives the code by which Presenter decides which aspects to draw: -1 draws none, 0 leaves it to
// the command's own rule, 1 keeps slots 0 and 0, 6 and 7 take slot 2 twice, and 2 and 4 go through
// LegendeAspect. Commands not listed get 0. A dial or Indian drawing forces 0 whatever the
// command, even over the -1 of command 458.
int16_t GenreAspects(int16_t c, int16_t typeDessinChoisi)
{
    int16_t g = 0;
    if (DansListe(c, {33, 69, 75, 78, 107, 148, 149, 150, 334, 335, 336, 339, 391, 453, 465, 573})) g = 1;
    else if (DansListe(c, {40,  41,  48,  49,  50,  51,  66,  71,  72,  74,  80,  83,  85,  86,  89,  104, 115, 118,
                           145, 313, 319, 333, 374, 376, 390, 399, 407, 452, 456, 494, 497, 523, 565, 604, 620}))
        g = 2;
    else if (c == 88 || c == 117) g = 4;
    else if (c == 96 || c == 256) g = 6;
    else if (c == 406) g = 7;
    else if (c == 458) g = -1;
    if (GR::EstDessinCadran(typeDessinChoisi) || GR::EstDessinIndien(typeDessinChoisi)) g = 0;
    return g;
}

// Builds the legend "a/b" of an aspect level and, when paire is given, the two slots compared.
// Command 41 at level 1 gives text 2203, a slash and d, with slots 0 and 2; command 85 at level 4
// gives texts 1347 and 1350 with slots 2 and 3. Level 6 returns a text of its own and other levels
// an empty string, both leaving paire untouched, so the caller must initialise it.
QString LegendeAspect(int16_t c, int niveau, const QString& d, std::array<int16_t, 2>* paire)
{
    QString premier = TexteMetro(2203);
    if (c == 339 || c == 96) premier = d;
    else if (c == 256) premier = TexteMetro(1347);
    else if (c == 406) premier = TexteMetro(1350);
    const bool synastrie = c == 85 || c == 565;
    const QString second = synastrie ? TexteMetro(1347) : d;
    const QString troisieme = synastrie ? TexteMetro(1350) : QString();
    struct Niveau {
        const QString* a;
        const QString* b;
        int16_t s1, s2;
    };
    // The rows point at the local strings above, which is enough because the returned legend is a
    // new string built before they go out of scope. The row order is the level number used by
    // Presenter and by the tooltips.
    const std::array<Niveau, 6> niveaux{{{&premier, &premier, 0, 0},
                                          {&premier, &second, 0, 2},
                                          {&second, &second, 2, 2},
                                          {&premier, &troisieme, 0, 3},
                                          {&second, &troisieme, 2, 3},
                                          {&troisieme, &troisieme, 3, 3}}};
    if (niveau >= 0 && niveau < 6) {
        const Niveau& n = niveaux[size_t(niveau)];
        if (paire) *paire = {n.s1, n.s2};
        return *n.a + u'/' + *n.b;
    }
    return niveau == 6 ? TexteMetro(3418) : QString();
}

// Makes the description short enough for a button tooltip: cut at a word first, then truncated if
// it is still wider than 1900. Without a measuring service a character counts for 90, so 21
// characters measure 1890 and 22 measure 1980. The text is that of SlotCourant, so the current
// slot must be set before the call.
QString DescriptionAspects(int16_t c)
{
    const GestionOptions::MesureTexte largeur = [](const QString& t) {
        return ServicesParametres.LargeurTexte ? ServicesParametres.LargeurTexte(t) : 90.0 * t.size();
    };
    QString d = GestionOptions::CouperTexteMot(1900, TI::DescriptionTechnique(SlotCourant, c, 1), largeur);
    return GestionOptions::TronquerTexteLargeur(1900, -1, d, largeur);
}

// The genre number given to each button is what CliquerBouton, Visibilite and Presenter act on, so
// it must not be renumbered here alone. With pleinePage, superposee, juxtaposee, natalExterieur
// and roues set, an ordinary command gets genres 1, 2, 3, 4, 5, 6, 8, 10 and 11 in that order.
// niveau3 comes back true when a three-level button was added, which makes Ouvrir show the
// three-level box.
std::vector<BoutonDialogue> ConstruireBoutons(int16_t c, const Offres& o, int16_t typeDessinChoisi,
                                             const std::function<QString(int)>& legendeAspect, bool& niveau3)
{
    std::vector<BoutonDialogue> r;
    niveau3 = false;
    const bool deuxNiveaux = DansListe(c, {33, 69, 107, 148, 149, 150});
    const QString aspects = TexteMetro(2352) + QStringLiteral(", ") + TexteMetro(1281) + u' ';
    // An empty tooltip falls back to the button's own legend. The tag joins the raw legend and the
    // cleaned tooltip with a bar, so it is not empty even without texts; CliquerBouton ignores a
    // button whose tag is empty.
    auto ajouter = [&r](int16_t genre, int32_t texte, int16_t palette, QString infobulle) {
        BoutonDialogue b{genre, texte, palette, {}, {}};
        const QString legende = TexteMetro(texte);
        if (infobulle.isEmpty()) infobulle = legende;
        b.infobulle = Ressources::NettoyerLibelle(infobulle);
        b.tag = legende + u'|' + b.infobulle;
        r.push_back(b);
    };
    // Calling an empty std::function throws, so a caller that gives no legend function gets empty
    // legends instead.
    auto aspect = [&legendeAspect](int n) { return legendeAspect ? legendeAspect(n) : QString(); };
    ajouter(1, 4366, 7, {});
    ajouter(2, 1074, 6, {});
    if (o.pleinePage) ajouter(3, 2353, 3, {});
    if (o.superposee) {
        // The commands in deuxNiveaux get one plain double wheel button. The others get a pair,
        // genres 4 and 5, which share the layout and differ in the aspects drawn: level 1 compares
        // two charts, level 2 stays within the second.
        if (deuxNiveaux) ajouter(4, 2352, 1, {});
        else ajouter(4, 5063, 1, aspects + aspect(1));
        if (!deuxNiveaux) ajouter(5, 5064, 1, aspects + aspect(2));
    }
    if (o.juxtaposee) ajouter(6, 2351, 2, {});
    if (o.mosaique) ajouter(7, 2350, 4, {});
    if (o.natalExterieur) ajouter(8, 2349, 1, TexteMetro(1281) + u' ' + aspect(1));
    if (o.troisNiveaux) {
        ajouter(9, 2348, 4, {});
        niveau3 = true;
    }
    // Genre 10 is offered on a dial even when roues is false, since Visibilite hides genres 3 to 8
    // there and this button stays to draw the single chart.
    if (o.pleinePage && (o.roues || GR::EstDessinCadran(typeDessinChoisi))) ajouter(10, c == 339 ? 2143 : 4391, 5, {});
    if (o.roues && o.superposee && c != 148) ajouter(11, 4355, 5, {});
    if (o.roues && o.troisNiveaux) {
        ajouter(12, 4356, 5, {});
        niveau3 = true;
    }
    if (r.size() > 12) r.resize(12);
    return r;
}

// ---- The choices of each command ----

ModelePostMetro::ModelePostMetro()
{
    // Every frame and loose control but the data frame is hidden until the opening fills it.
    for (Controle* c : {&CadFirst,    &Cad2,      &CadCmd,     &CadHor,   &CadTxt,      &Chk1,        &Chk3,
                        &CadDir1,     &Cad3,      &LibLieu2,   &ComLieu,  &Cad3niveaux, &CmdExt,      &CadAge,
                        &CadPla,      &CadDC,     &ChkLieu2,   &LibLieu3, &ChxLieu2[0], &ChxLieu2[1], &ChxLieu3[0],
                        &ChxLieu3[1], &CmdPlus1R, &CmdMoins1R, &Chk3Niv,  &NewFen})
        c->Visible = false;
    // Frame titles are bold (the primary directions' note frame is not).
    for (Controle* c : {&CadDonnees, &CadFirst, &Cad2, &CadCmd, &CadHor, &CadTxt, &CadDir1, &Cad3, &Cad3niveaux,
                        &CadAge, &CadPla, &CadDC})
        c->Gras = true;
    // Each group starts with one element, so index 0 is valid even for a command that fills no
    // group.
    Chx3.resize(1);
    ChxFirst.resize(1);
    Chx2.resize(1);
    ChxDir1.resize(1);
}

// Prepares one frame and its options; the caller then sets the captions. Genre 1 is the first
// group, 5 the points, 6 the drawing types, 7 the divisional list, and another number the second
// group. A largeur of 0 means LargeurColonne, and the width is set for disposition 1 alone. The
// number of options goes into the frame's Tag, which AppliquerOK reads to bound its loops.
void ModelePostMetro::RemplirCadreChoix(int genre, int disposition, int nombre, int32_t largeur, int defaut,
                                        int32_t aide) {
    if (genre == 5) {
        // One box a point offered in the second chart's selection; ticked as last left.
        PointsUtilises = true;
        DispositionPoints = int16_t(disposition);
        CadPla.Visible = true;
        CadPla.Left = 90;
        ChkPla.assign(1, Controle{});
        QString& coches = OptStr[7];
        // coches is a reference to the shared option, so the padding changes the stored string
        // itself. It guarantees 47 characters, one for each point from 0 to 46, with added points
        // unticked.
        if (coches.size() < 47) coches = coches.leftJustified(47, u'0');
        const QString& selection = OptStr[11];
        int n = 0;
        for (int16_t p = 0; p <= 46; ++p) {
            const QChar ch = p < selection.size() ? selection[p] : u'0';
            // Without the service, points 0 to 18 except 17 pass this test. A point gets a box
            // when its mark in the selection is 1 or 2 and it is either secondary or accepted
            // here.
            const bool sansHeure = ServicesParametres.PointMasqueSansHeure ? ServicesParametres.PointMasqueSansHeure(p)
                                                                           : p <= 18 && p != 17;
            if (!((ch == u'1' || ch == u'2') && (GestionListeCarte::EstPointSecondaire(p) || sansHeure))) continue;
            // The first box reuses the element made by assign, and later ones are appended. The
            // reference is taken after push_back because growing the vector can move its elements.
            if (n > 0) ChkPla.push_back(Controle{});
            Controle& k = ChkPla.back();
            k.Existe = k.Visible = true;
            k.Width = 1680;
            // The Tag carries the point number because boxes are numbered without gaps while
            // points are not. AppliquerOK uses it to find the character to write back.
            k.Tag = QString::number(p);
            k.Caption = GestionOptions::NomPoint(p);
            k.Valeur = coches[p] != u'0';
            if (aide > 0) k.Aide = aide;
            ++n;
        }
        // The vector keeps one hidden element when no point qualifies, and the count of 0 in the
        // Tag stops AppliquerOK from reading it.
        if (n == 0) ChkPla[0].Existe = ChkPla[0].Visible = false;
        CadPla.Tag = QString::number(n);
        if (disposition == 1) CadPla.Width = largeur == 0 ? LargeurColonne : largeur;
        return;
    }
    if (genre == 7) {
        // The divisional charts, each once; the entry whose code is the default chosen.
        DCUtilise = true;
        CadDC.Visible = ComDC.Visible = true;
        CadDC.Left = 90;
        CadDC.Caption = TexteMetro(4771);
        ComDC.ViderListe();
        int choisi = 0;
        for (int i = 0; i < nombre; ++i) {
            int16_t code = 0;
            QString libelle;
            Quiran::NomVarga(int16_t(i), code, libelle);
            // The first entry has its label blanked but keeps its code, and it is the one chosen
            // when the default matches no later entry.
            if (i == 0) libelle.clear();
            ComDC.AjouterElement(libelle, code);
            // The first match after entry 0 wins: if entries 3 and 7 both carry the default code,
            // 3 is chosen.
            if (code == defaut && i > 0 && choisi == 0) choisi = i;
        }
        ComDC.ListIndex = ComDC.Elements.isEmpty() ? -1 : choisi;
        CadDC.Tag = QString::number(nombre);
        if (disposition == 1) CadDC.Width = largeur == 0 ? LargeurColonne : largeur;
        return;
    }
    Controle& cadre = genre == 1 ? CadFirst : genre == 6 ? Cad3 : Cad2;
    Tableau& options = genre == 1 ? ChxFirst : genre == 6 ? Chx3 : Chx2;
    cadre.Visible = true;
    cadre.Left = 90;
    if (genre == 6) {
        Choix3Utilise = true;
        // Drawing type options take no help number from the arguments; CadreDessin gives one to
        // the first option itself.
        aide = 0;
    } else if (genre == 1) {
        ChoixFirstUtilise = true;
        DispositionFirst = int16_t(disposition);
    } else {
        Choix2Utilise = true;
        DispositionChoix2 = int16_t(disposition);
    }
    // At least one element is kept so that index 0 stays valid; with nombre 0 it is hidden below.
    options.assign(size_t(std::max(nombre, 1)), Controle{});
    int choisi = 0;
    for (int i = 0; i < nombre; ++i) {
        Controle& o = options[size_t(i)];
        o.Existe = o.Visible = true;
        // A default outside the range matches nothing and choisi stays 0: with defaut 5 and four
        // options, the first is ticked. ChoixMaisonsComposite relies on ticking again after this
        // call for its stored value 5.
        if (i == defaut) choisi = i;
        // The first group's help is the command's; the second's the number given.
        if (aide > 0) o.Aide = genre == 1 ? CommandePrecedente : aide;
    }
    if (nombre == 0) options[0].Existe = options[0].Visible = false;
    if (nombre > 0) CocherOption(options, choisi);
    cadre.Tag = QString::number(nombre);
    if (disposition == 1) cadre.Width = largeur == 0 ? LargeurColonne : largeur;
}

// Offers the drawing types that suit the chart: the dials, the chart's initial type, and type 0
// when OrientationRoue is 5. The vector types and the options run in parallel, and the Tag keeps
// the type for AppliquerOK. If the list yields 0 then 13 for a chart of type 0, choisi goes to 0
// and then to 1, so 13 is proposed unless the start code is 22.
void ModelePostMetro::CadreDessin(int16_t c)
{
    if (!AS::EstCommandeChoixDessin(c)) return;
    std::vector<int16_t> types;
    int choisi = -1;
    for (int16_t p = 1; p <= 22; ++p) {
        int16_t type = 0, groupe = 0;
        if (!GestionOptions::SystemeMaisonsDeListe(p, type, groupe)) continue;
        bool retenu = GR::EstDessinCadran(type) || type == TypeDessinInitial || (type == 0 && OrientationRoue == 5);
        if (c == 419) retenu = retenu && type == 13;
        if (!retenu) continue;
        // In the store's order a later match wins: the chart's own drawing, then the 90-degree dial
        // (unless the start code 22 keeps the chart's drawing or the chart is on the 45-degree
        // dial), then the chart's own drawing again when it comes after the dial.
        if (type == TypeDessinCarte || type == TypeDessinInitial) choisi = int(types.size());
        if (type == 13 && CodeDemarrage != 22 && TypeDessinCarte != 14) choisi = int(types.size());
        types.push_back(type);
    }
    if (types.empty()) return;
    // No retained type matched, so the chart's type returns to its initial value.
    // RemplirCadreChoix then receives -1 and ticks the first option, which agrees with the
    // max(choisi, 0) used for TypeDessinChoisi below.
    if (choisi < 0) TypeDessinCarte = TypeDessinInitial;
    RemplirCadreChoix(6, 1, int(types.size()), 0, choisi, 0);
    // The drawing page of the help, unless the command has a help page of its own for the dialog.
    if (ContexteAide == 0) Chx3[0].Aide = 2800;
    Cad3.Caption = AvecDeuxPoints(2131);
    for (size_t i = 0; i < types.size(); ++i) {
        Chx3[i].Caption = GestionOptions::NomTypeAffichage(types[i]);
        Chx3[i].Tag = QString::number(types[i]);
    }
    TypeDessinChoisi = types[size_t(std::max(choisi, 0))];
}

// Works in two modes. With miseEnPlace true it fills the controls once, according to EtatLieu2;
// with false it reads them and stores the place code. EtatLieu2 must therefore be set by
// ChoixCommande before the first call. State 2 offers no choice, 4 shows two options, 0, 3, 5 and
// 6 show a box, 7 shows a list, and -2 just stores its code.
void ModelePostMetro::GestionLieu2(bool miseEnPlace, const QString& titreCommande)
{
    // Command 107 gets its state again at each call because it depends on the presentation chosen,
    // which can change between a call and the next.
    if (CommandeCarte == 107) {
        if (PostMenuGestion::GetOrdreChoix(ChoixPresentation) != 0) {
            EtatLieu2 = 0;
            ModelePostMenu::DefinirChoixLieu(0, 0);
            ModelePostMenu::DefinirChoixLieu(1, 2);
        } else {
            EtatLieu2 = 2;
            ModelePostMenu::DefinirChoixLieu(0, 2);
        }
    }
    if (EtatLieu2 == 2) {
        CaseLieu2Visible = ChoixLieu2Visible = false;
        // The heliocentric chart without a second chart leaves the second place stored by an
        // earlier dialog as it was.
        if (CommandeCarte != 107) ModelePostMenu::DefinirChoixLieu(1, 2);
        return;
    }
    if (miseEnPlace) {
        LibLieu2.Caption.clear();
        // A remembered value of -1 means nothing is remembered. State 4 then opens on code 1 and
        // state 5 on code 0, that is, with its box unticked.
        const int16_t memo = ChoixLieuxNiveaux[1];
        int16_t b = 0;
        switch (EtatLieu2) {
        case 3: ChkLieu2.Caption = TexteMetro(3331); b = 1; break;
        case 4: LibLieu2.Caption = AvecDeuxPoints(4772); b = memo == -1 ? int16_t(1) : memo; break;
        case 5: ChkLieu2.Caption = TexteMetro(3558); b = memo == -1 ? int16_t(0) : memo; break;
        case 6: ChkLieu2.Caption = TexteMetro(2339).section(u'^', 0, 0); b = 1; break;
        // The list state leaves without storing a place code: the code comes from the selected
        // entry, and the reading mode below handles it at the next refresh.
        case 7:
            LibLieu2.Caption = Ressources::TexteParametres(4762, {QStringLiteral("|1"), titreCommande});
            ModelePostMenu::RemplirListeLieux(ComLieu, false, 0, false);
            ComLieu.ListIndex = ComLieu.Elements.isEmpty() ? -1 : 0;
            return;
        default: break;
        }
        if (EtatLieu2 == 4) {
            ChoixLieu2Visible = true;
            // The first option stands for code 1 and the second for any other code. The reading
            // mode below uses the same mapping, so both must change together.
            CocherOption(ChxLieu2, b == 1 ? 0 : 1);
            ModelePostMenu::DefinirChoixLieu(1, b);
        } else if (EtatLieu2 == -2) {
            ModelePostMenu::DefinirChoixLieu(1, -2);
        } else if (DansListe(EtatLieu2, {0, 3, 5, 6})) {
            CaseLieu2Visible = true;
            ChkLieu2.Valeur = b == 1;
            ModelePostMenu::DefinirChoixLieu(1, b);
            // The horary box opens ticked: the question is asked now, so the chart's level takes
            // the present moment at the usual place at once, as ticking the box does.
            if (EtatLieu2 == 6 && CommandeCarte == 339) {
                int16_t cible = 1, source = 0;
                A2::CopierSaisie(0, cible, source);
            }
        }
        return;
    }
    // Reading mode: states 4, 5 and 7 give a new code, while the others return and leave the
    // stored one as it was.
    int16_t b = 0;
    if (EtatLieu2 == 4) {
        b = ChxLieu2[0].Valeur ? 1 : 0;
    } else if (EtatLieu2 == 5) {
        b = ChkLieu2.Valeur ? 1 : 0;
    } else if (EtatLieu2 == 7) {
        // An empty list or no selection changes nothing, and it also protects the index into
        // Donnees.
        if (ComLieu.ListIndex < 0 || ComLieu.ListIndex >= int(ComLieu.Donnees.size())) return;
        const int32_t code = ComLieu.Donnees[size_t(ComLieu.ListIndex)];
        if (code == 2) {
            // The place of slot 3.
            int16_t cible = 1, source = 3;
            A2::CopierLieuSaisie(cible, source);
        } else if (code >= 30) {
            ModelePostMenu::LireLieuCode(code);
        }
        // The offset keeps list codes apart from the small codes of the other states: list code 2
        // is stored as 102 and 31 as 131.
        b = int16_t(code + 100);
    } else {
        return;
    }
    // Levels 1 and 2 share the code, and slot 2 then takes the place of slot 1. This must follow
    // the list handling above, which may just have loaded a new place into slot 1.
    ModelePostMenu::DefinirChoixLieu(1, b);
    ModelePostMenu::DefinirChoixLieu(2, b);
    A2::CopierLieuSaisie(2, 1);
    if (ServicesParametres.AfficherDonneesPalette) ServicesParametres.AfficherDonneesPalette(1, 1);
}

// TexteUtilise records that the text field belongs to this command; AppliquerOK checks it before
// reading a latitude.
void ModelePostMetro::AfficherCadreTexte(int32_t largeur)
{
    TexteUtilise = true;
    CadTxt.Visible = true;
    CadTxt.Left = 90;
    CadTxt.Width = largeur;
}

// The option index itself is what AppliquerOK stores in OptInt[27] for commands 41 and 89, so
// reordering these captions would change the meaning of saved settings.
void ModelePostMetro::GroupeAffichageMaisons()
{
    RemplirCadreChoix(1, 1, 3, 0, OptInt[27], CommandePrecedente);
    CadFirst.Caption = AvecDeuxPoints(2343);
    ChxFirst[0].Caption = TexteMetro(1978);
    ChxFirst[1].Caption = TexteMetro(2346);
    ChxFirst[2].Caption = TexteMetro(2345);
}

// Marks the command as one that works from a list of dates: the first group is created empty, and
// DatesUtilisees makes Ouvrir list twelve returns and hide this frame. It also sets the second
// place's state, replacing the default from ChoixCommande: 2 for 313, 5 for 452 and 7 for the
// rest.
void ModelePostMetro::ListeDesDates(int16_t c, int32_t codeDemarrage)
{
    RemplirCadreChoix(1, 2, 0, 0, -1, 0);
    CadFirst.Caption = AvecDeuxPoints(2525);
    DatesUtilisees = true;
    EtatLieu2 = c == 313 ? int16_t(2) : c == 452 ? int16_t(5) : int16_t(7);
    // AppliquerOK repeats this test, start code 4 with command 83 or 86, before reading the number
    // back into OptInt[160]; the two conditions must stay the same.
    if (codeDemarrage == 4 && (c == 83 || c == 86)) {
        TxtTxt.Texte = QString::number(OptInt[160]);
        TxtTxt.Tag = QStringLiteral("3");
        AfficherCadreTexte(3600);
        CadTxt.Caption = TexteMetro(4438);
    }
}

// Command 88 keeps its choice in OptInt[178] and command 117 in OptInt[3]. Start code 131 adds a
// fifth option whose stored value may differ from its index, so the Tags hold the values and
// AppliquerOK saves by Tag for these two commands.
void ModelePostMetro::ChoixMaisonsComposite(int16_t c, int32_t codeDemarrage)
{
    const int16_t index = c == 88 ? OptInt[178] : OptInt[3];
    const bool plus = codeDemarrage == 131;
    RemplirCadreChoix(1, 1, plus ? 5 : 4, 0, index, 0);
    CadFirst.Caption = AvecDeuxPoints(2343);
    // The first option names the user's own system when it is an equal-house one, and system 5
    // otherwise.
    const int16_t systeme = SphereLocale::EstMaisonsEgales(OptInt[1]) ? OptInt[1] : int16_t(5);
    ChxFirst[0].Caption = GestionOptions::NomSystemeMaisons(systeme, false);
    ChxFirst[1].Caption = GestionOptions::NomSystemeMaisons(-2, false);
    ChxFirst[2].Caption = GestionOptions::NomSystemeMaisons(9, false);
    ChxFirst[3].Caption = TexteMetro(2346);
    for (int i = 0; i < 4; ++i) ChxFirst[size_t(i)].Tag = QString::number(i);
    if (plus) {
        ChxFirst[4].Caption = TexteMetro(c == 88 ? 4297 : 4703);
        ChxFirst[4].Tag = c == 88 ? QStringLiteral("4") : QStringLiteral("5");
        // The fifth option has index 4 but value 5 here. A stored 5 matches no index in
        // RemplirCadreChoix, which ticked the first option, so the right one is ticked now;
        // AppliquerOK reads Tag 5 and stores 5 again.
        if (c == 117 && OptInt[3] == 5) CocherOption(ChxFirst, 4);
        CadTxt.Visible = OptInt[3] == 5;
    }
}

// Lays out two groups for the primary directions: the sense, stored by index in OptInt[100], and
// the method in OptInt[94], with the latitude box beneath the methods in the same frame.
void ModelePostMetro::DirectionsPrimaires()
{
    const QString mondiales = TexteMetro(2540) + QStringLiteral(", ") + TexteMetro(2532);
    // The note's frame is as high as its lines need.
    InitCadreTexte(3600, Ressources::TexteParametres(
                             4107, {QStringLiteral("|1"), mondiales, QStringLiteral("|2"), TexteMetro(1146)}));
    CadTxt.Caption = Ressources::TexteCourt(1369);
    CadTxt.Gras = false;
    // A note to read, not a value to type.
    TxtTxt.Enabled = false;
    RemplirCadreChoix(1, 1, 2, 0, OptInt[100], CommandePrecedente);
    CadFirst.Caption = mondiales + SeparateurDeuxPoints;
    ChxFirst[0].Caption = TI::GetLibelleSensDirection(QString(), 0);
    ChxFirst[1].Caption = TI::GetLibelleSensDirection(QString(), 1);
    Dir1Utilise = true;
    CadDir1.Visible = true;
    CadDir1.Caption = AvecDeuxPoints(2334);
    CadDir1.Left = 90;
    CadDir1.Width = LargeurColonne;
    // 999 marks a position that exists but is not shown. The positions stay in place because
    // AppliquerOK translates the same six indexes through kMethodes: a stored -1 ticks index 4
    // here and is saved again as -1.
    static constexpr std::array<int, 6> kCodes{0, 1, 2, 999, -1, 999};
    ChxDir1.resize(6);
    int32_t y = 336;
    // Index 2 is the fallback when the stored method is not among those shown, for example the -2
    // that command 523 writes to the same option.
    int choisi = 2;
    for (int i = 0; i < 6; ++i) {
        Controle& o = ChxDir1[size_t(i)];
        o.Existe = true;
        o.Visible = kCodes[size_t(i)] != 999;
        if (!o.Visible) continue;
        o.Top = y;
        o.Left = 90;
        o.Width = LargeurColonne - 180;
        y += 324;
        o.Caption = GestionOptions::NomSystemeDirections(int16_t(kCodes[size_t(i)]));
        o.Aide = CommandePrecedente;
        if (kCodes[size_t(i)] == OptInt[94]) choisi = i;
    }
    CocherOption(ChxDir1, choisi);
    // The box takes the row after the last visible method. Four methods from 336 in steps of 324
    // stand at 336, 660, 984 and 1308, which puts the box at 1632 and gives the frame a height of
    // 2056.
    ChkLati.Top = y;
    ChkLati.Left = 90;
    ChkLati.Width = LargeurColonne - 180;
    y += 324;
    CadDir1.Height = y + 100;
    ChkLati.Caption = TexteMetro(1683) + MiseEnForme::EntreParentheses(TexteMetro(2536));
    // The box opens unticked for method 2 even when the stored option is 1.
    ChkLati.Valeur = OptInt[104] == 1 && choisi != 2 && choisi != 5;
    EtatLieu2 = 2;
}

void ModelePostMetro::SourceDesCartes(int32_t codeDemarrage)
{
    // Must come before RemplirCadreChoix, which uses this width when it is given 0.
    LargeurColonne = 5700;
    RemplirCadreChoix(1, 1, 2, 0, OptInt[146], CommandePrecedente);
    CadFirst.Caption = AvecDeuxPoints(4173);
    ChxFirst[0].Caption = TexteMetro(4056);
    const QString dossier = AS1632::CheminRelatif(Fichiers[19]).toLower();
    CadCmd.Visible = true;
    // Start code 282 takes the charts from a folder, other start codes from a file.
    // ChoisirFichierCartes rebuilds the button's caption by the same rule after a choice.
    if (codeDemarrage == 282) {
        ChxFirst[1].Caption = QStringLiteral("du dossier de fichiers ci-dessous...");
        CmdCmd.Caption = QStringLiteral("Choisir le dossier");
        CadCmd.Caption = dossier;
    } else {
        ChxFirst[1].Caption = TexteMetro(4967);
        CmdCmd.Caption = TexteMetro(4966);
        CadCmd.Caption = (Fichiers[18] + MiseEnForme::EntreParentheses(dossier)).toLower();
    }
    PositionCadreCmd = 2;
    EtatLieu2 = -2;
}

// Fills the second group for OptInt[191]. With start code 131 it also offers a third option and
// the latitude as text, which AppliquerOK parses back into OptReel[103].
void ModelePostMetro::MiPointComposite(int32_t codeDemarrage)
{
    const bool plus = codeDemarrage == 131;
    RemplirCadreChoix(2, 1, plus ? 3 : 2, 0, OptInt[191], CommandePrecedente);
    Cad2.Caption = AvecDeuxPoints(4407);
    Chx2[0].Caption = TexteMetro(4408);
    Chx2[1].Caption = TexteMetro(4409);
    if (plus) {
        Chx2[2].Caption = TexteMetro(4704);
        // The number is formatted without its sign; the text put in place of the degree sign tells
        // negative from positive instead.
        QString t = MiseEnForme::FormatAngleSimple(float(std::abs(OptReel[103])), 41);
        t.replace(u'°', OptReel[103] < 0 ? TexteMetro(2096) : TexteMetro(3013));
        TxtTxt.Texte = t;
        TxtTxt.Tag = QStringLiteral("5");
        AfficherCadreTexte(3600);
        CadTxt.Caption = TexteMetro(4705);
    }
    EtatLieu2 = -2;
}

// Fills both groups for command 69. The first shows 1 to 4 but stores the index 0 to 3 in
// OptInt[116], and the second stores its index in OptInt[19]. The two flags set here make
// ChoixCommande show Chk3 and the dates table box at its end.
void ModelePostMetro::NouvellesLunes()
{
    Chk3Utilise = true;
    Chk3.Caption = TexteMetro(4124);
    Chk3.Valeur = OptInt[159] != 0;
    TableauDatesUtilise = true;
    RemplirCadreChoix(1, 1, 4, 0, OptInt[116], CommandePrecedente);
    CadFirst.Caption = AvecDeuxPoints(3428);
    for (int i = 0; i < 4; ++i) ChxFirst[size_t(i)].Caption = QString::number(i + 1);
    RemplirCadreChoix(2, 1, 5, 0, OptInt[19], CommandePrecedente);
    Cad2.Caption = AvecDeuxPoints(2336);
    Chx2[0].Caption = TexteMetro(2338);
    const std::array<QString, 4> nombres{QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("12"),
                                         QStringLiteral("8 && 12")};
    for (size_t i = 0; i < nombres.size(); ++i)
        Chx2[i + 1].Caption = Ressources::TexteParametres(2337, {QStringLiteral("|"), nombres[i]});
    Astuce = QStringLiteral("Z005");
}

// Shows the controls proper to one command. The second place's state starts at 2, no choice, and a
// branch overrides it when needed. A control filled here needs its counterpart in AppliquerOK, or
// what the user picks is lost when the dialog closes.
void ModelePostMetro::ChoixCommande(int16_t c, int32_t codeDemarrage)
{
    EtatLieu2 = 2;
    // A frame number of 0 leaves the frame without a title, as command 89 does.
    const auto commandeBouton = [this](int32_t cadre, const QString& bouton) {
        PositionCadreCmd = 1;
        CadCmd.Visible = true;
        CadCmd.Caption = cadre > 0 ? AvecDeuxPoints(cadre) : QString();
        CmdCmd.Caption = bouton;
    };
    const auto caseUne = [this](const QString& legende, bool coche) {
        Chk1Utilise = true;
        Chk1.Visible = true;
        Chk1.Caption = legende;
        Chk1.Valeur = coche;
    };
    if (c == 33) {
        Astuce = QStringLiteral("Z004");
    } else if (c == 40) {
        commandeBouton(2334, TexteMetro(2335));
        // The long caption of the rates' button in 9 points (the form's font is 12).
        CmdCmd.Echelle = 9.0 / 12.0;
    } else if (c == 41) {
        caseUne(Ressources::TexteLong(4912), OptInt[221] != 0);
        GroupeAffichageMaisons();
    } else if (c == 89) {
        commandeBouton(0, GestionOptions::LibelleVitesseSymbolique().legende);
        EtatLieu2 = 4;
        GroupeAffichageMaisons();
    } else if (DansListe(c, {48, 49, 50, 51, 83, 86, 115, 118, 313, 333, 456, 494})) {
        ListeDesDates(c, codeDemarrage);
    } else if (c == 452) {
        RemplirCadreChoix(2, 1, 2, 0, OptInt[195], CommandePrecedente);
        Cad2.Caption = Ressources::TexteParametres(4190, {QStringLiteral("|1"), QString()}) + SeparateurDeuxPoints;
        Chx2[0].Caption = TexteMetro(4637);
        Chx2[1].Caption = TexteMetro(4638);
        ListeDesDates(c, codeDemarrage);
    } else if (DansListe(c, {66, 71, 145, 374, 497})) {
        EtatLieu2 = 4;
    } else if (c == 69) {
        NouvellesLunes();
    } else if (c == 72) {
        Astuce = QStringLiteral("Z003");
        EtatLieu2 = -2;
    } else if (DansListe(c, {74, 85, 604})) {
        EtatLieu2 = -2;
    } else if (c == 80) {
        DirectionsPrimaires();
    } else if (DansListe(c, {81, 303, 383, 492, 545, 603})) {
        // These commands have no choices of their own; the empty box that would stop the opening to
        // tell nothing is not shown.
        MessageVide = true;
    } else if (c == 88) {
        commandeBouton(2334, TexteMetro(5076));
        // Shown with up to seven significant digits; AppliquerOK hands the text back to
        // SetNumeroHarmonique.
        TxtTxt.Texte = QString::number(double(OptSimple[10]), 'g', 7);
        TxtTxt.Tag = QStringLiteral("10");
        AfficherCadreTexte(LargeurColonne);
        TxtTxt.Aide = 88;
        CadTxt.Caption = AvecDeuxPoints(2354);
        ChoixMaisonsComposite(c, codeDemarrage);
    } else if (c == 96) {
        SourceDesCartes(codeDemarrage);
    } else if (c == 104) {
        RemplirCadreChoix(5, 2, 0, 0, 0, CommandePrecedente);
        CadPla.Caption = AvecDeuxPoints(1850);
        Astuce = QStringLiteral("Z003");
    } else if (c == 117) {
        // The order matters: the first call shows the latitude frame, and the second hides it
        // again unless OptInt[3] is 5, when start code 131 applies.
        MiPointComposite(codeDemarrage);
        ChoixMaisonsComposite(c, codeDemarrage);
    } else if (c == 146 || c == 327) {
        Astuce = QStringLiteral("Z002");
    } else if (c == 149 || c == 150) {
        Astuce = QStringLiteral("Z005");
        TableauDatesUtilise = true;
    } else if (c == 305) {
        RemplirCadreChoix(1, 1, 2, 0, OptInt[12], CommandePrecedente);
        CadFirst.Caption = AvecDeuxPoints(2328);
        ChxFirst[0].Caption = TexteMetro(2329);
        ChxFirst[1].Caption = TexteMetro(2330);
    } else if (c == 306) {
        commandeBouton(2331, TexteMetro(3328) + QStringLiteral("..."));
    } else if (c == 319) {
        RemplirCadreChoix(2, 1, 2, 0, OptInt[49], CommandePrecedente);
        Cad2.Caption = AvecDeuxPoints(1500);
        Chx2[0].Caption = TI::GetLibelleRapportProgression(0);
        Chx2[1].Caption = TI::GetLibelleRapportProgression(1);
        EtatLieu2 = 4;
    } else if (c == 335) {
        // While the fourth of these options is ticked, Visibilite hides the genre 10 button.
        RemplirCadreChoix(1, 1, 4, 0, OptInt[142], 335);
        CadFirst.Caption = AvecDeuxPoints(2343);
        ChxFirst[0].Caption = Ressources::TexteParametres(3516, {QStringLiteral("|"), GestionOptions::NomPoint(12)});
        ChxFirst[1].Caption = Ressources::TexteParametres(3516, {QStringLiteral("|"), GestionOptions::NomPoint(13)});
        ChxFirst[2].Caption = Ressources::TexteParametres(3517, {QStringLiteral("|"), GestionOptions::NomPoint(12)});
        ChxFirst[3].Caption = TexteMetro(3518);
    } else if (c == 339) {
        HeureUtilisee = true;
        CadHor.Visible = true;
        CadHor.Caption = AvecDeuxPoints(3313);
        TxtHor.Tag = QStringLiteral("120");
        EtatLieu2 = 6;
        // Works on a copy, so the trailing spaces are removed from the field while the stored
        // question stays unchanged until AppliquerOK.
        QString q = QuestionHoraire;
        while (q.endsWith(u' ')) q.chop(1);
        TxtHor.Texte = q;
    } else if (c == 376) {
        ListeTrutineOptions();
    } else if (c == 453) {
        AscendantFixe();
    } else if (c == 390) {
        RemplirCadreChoix(1, 1, 2, 0, OptInt[135], CommandePrecedente);
        CadFirst.Caption.clear();
        ChxFirst[0].Caption = TI::GetLibelleSensDirection(QString(), 0);
        ChxFirst[1].Caption = TI::GetLibelleSensDirection(QString(), 1);
        EtatLieu2 = 4;
    } else if (c == 399) {
        EtatLieu2 = 5;
    } else if (c == 407) {
        ContexteAide = 4070;
        caseUne(TexteMetro(4091), OptInt[156] != 0);
    } else if (c == 409) {
        caseUne(TexteMetro(1969), OptInt[156] != 0);
    } else if (c == 415) {
        // The box exists for start code 229 alone, and AppliquerOK uses the same test so that it
        // does not store a box that was not shown.
        if (codeDemarrage == 229) caseUne(TexteMetro(4648), OptInt[196] != 0);
    } else if (c == 419) {
        // Replaces the third-level command that Ouvrir took from CommandesNiveaux just before this
        // call.
        CommandeNiveau3 = 74;
        LegendeFonctionNiveau3 = TexteMetro(3034);
    } else if (c == 458) {
        caseUne(TexteMetro(4957), OptInt[228] != 0);
        Chk3Utilise = true;
        Chk3.Visible = true;
        Chk3.Caption = TexteMetro(5048);
        Chk3.Aide = CommandePrecedente;
        Chk3.Valeur = OptInt[238] != 0;
    } else if (c == 523) {
        // Uses the same option, OptInt[100], as the sense of the primary directions of command 80.
        RemplirCadreChoix(1, 1, 2, 0, OptInt[100], CommandePrecedente);
        CadFirst.Caption = AvecDeuxPoints(4642);
        ChxFirst[0].Caption = TI::GetLibelleZodiaqueMonde(QString(), 0);
        ChxFirst[1].Caption = TI::GetLibelleZodiaqueMonde(QString(), 1);
    }
    if (TableauDatesUtilise) {
        // The stored value 2 means off and anything else opens the box ticked; AppliquerOK writes
        // back 1 or 2, so a stored 0 becomes 1 if the box is left alone.
        caseUne(TexteMetro(4957), OptInt[20] != 2);
    }
    if (Chk3Utilise) Chk3.Visible = true;
}


// ---- Opening and closing ----

void ModelePostMetro::ChoisirFichierCartes()
{
    // Keeps the pick in members and leaves Fichiers alone, so cancelling the parameters dialog
    // drops it; EcrireFichierCartes copies it at OK. A second call starts from the earlier pick
    // instead of the stored path.
    const QString fichier = m_fichierChoisi ? m_fichier96 : Fichiers[18];
    const QString dossierAvant = m_fichierChoisi ? m_dossier96 : Fichiers[19];
    const QString nomCourant = NomFichierCourant, dossierCourant = DossierCourant;
    const bool annule = DialogueAnnule;
    // The file dialog reads and writes shared globals, so they are lent to it here and put back
    // below. Otherwise its cancel flag could be taken for that of the parameters dialog.
    NomFichierCourant = fichier;
    DossierCourant = dossierAvant;
    bool choisi = false;
    if (CodeDemarrage == 282) {
        const QString d =
            ServicesParametres.ChoisirDossier
                ? ServicesParametres.ChoisirDossier(QStringLiteral("Sélectionner le dossier"), dossierAvant)
                : QString();
        // An empty folder means that nothing was chosen, which is also the result when no folder
        // service is set.
        choisi = !d.isEmpty();
        if (choisi) DossierCourant = AS1632::AjouterBackslash(d);
    } else {
        AS::DialogueFichier(false, 9, false, false);
        choisi = !DialogueAnnule;
    }
    if (choisi) {
        // Reached after a confirmed choice only: cancelling a second time keeps the first pick.
        m_fichierChoisi = true;
        m_fichier96 = NomFichierCourant;
        m_dossier96 = DossierCourant;
    }
    // The shared file globals and the cancel flag are the dialog's own again.
    NomFichierCourant = nomCourant;
    DossierCourant = dossierCourant;
    DialogueAnnule = annule;
    const QString nom = m_fichierChoisi ? m_fichier96 : Fichiers[18];
    const QString dossier = AS1632::CheminRelatif(m_fichierChoisi ? m_dossier96 : Fichiers[19]);
    CadCmd.Caption =
        CodeDemarrage == 282 ? dossier.toLower() : (nom + MiseEnForme::EntreParentheses(dossier)).toLower();
}

// Does nothing without a new pick, so confirming the dialog does not rewrite the file settings
// needlessly.
void ModelePostMetro::EcrireFichierCartes()
{
    if (!m_fichierChoisi) return;
    Fichiers[18] = m_fichier96;
    Fichiers[19] = m_dossier96;
    A2::LireEcrireFichiers(true);
}

// Moves the proposed return by sens and refreshes the data lines. A negative index means that no
// return was listed, so there is nothing to step.
void ModelePostMetro::AvancerRetour(int sens)
{
    if (IndexRetour < 0) return;
    Retours::AvancerRetourPropose(sens, Retours::FormeLibelle::Compact);
    LibelleRetour = LibelleProposeDialogue.left(60);
    AfficherLignesDonnees();
}

// The pair of legends holds the next return first and the previous one second. Commands without
// dates get an empty legend.
QString ModelePostMetro::LegendeRetourSuivant() const
{
    return DatesUtilisees ? ModelePostMenu::LegendesBoutonsRetour(CommandeCarte).first : QString();
}

QString ModelePostMetro::LegendeRetourPrecedent() const
{
    return DatesUtilisees ? ModelePostMenu::LegendesBoutonsRetour(CommandeCarte).second : QString();
}

// The order is strict: save the session, settle the drawing type, load the remembered parameters,
// derive offers and buttons, fill the command's controls, set up the places, and only then
// refresh. Each stage reads state left by the ones before it.
void ModelePostMetro::Ouvrir()
{
    m_visible = true;
    // The second level is named after this dialog's command: a legend an earlier dialog gave it
    // (the solar-arc chart of the 90° directions) is not this command's.
    TitreNiveau2.clear();
    LargeurColonne = 3800;
    // Saved before the option changes below, because Fermer(true) loads this state back on Cancel.
    // A step that alters session options must come after this line to be undone.
    AS::SauverChargerSession(0, false);
    DialogueParametresOuvert = true;
    HarmoniqueParAge = false;
    DatesUtilisees = false;
    const bool chargement = ChargementEnCours;
    // While this is set, AfficherLignesDonnees and Visibilite return at once, so filling the
    // controls does not refresh a half-built dialog. The earlier value is restored further down
    // rather than false, so a load already under way stays protected.
    ChargementEnCours = true;
    const int16_t c = CommandeCarte;
    // The drawing type of the command's chart and the slots' default house system, as the chart
    // parameters dialog sets them: the dialog starts from the command's own drawing.
    GestionOptions::ChoisirTypeAffichage(c, OptInt[29]);
    GestionOptions::ReinitMaisonsCartes();
    TypeDessinInitial = TypeDessinChoisi = TypeDessinCarte;
    CadDonnees.Caption = TexteMetro(4769);
    CadDonnees.Top = 90;
    FenetreNeuve = 0;
    NewFen.Visible = false;
    NewFen.Caption = TexteMetro(4764);
    // The command's remembered parameters: presentation, three-level box and function, places.
    GestionOptions::MemoParametresCommande(true, false, c);
    CommandeNiveau3Memo = CommandeTroisiemeNiveau;
    GenreAspect = GenreAspects(c, TypeDessinChoisi);
    offres = ChoisirPresentations(c, TypeDessinInitial, ChoixPresentation);
    Boutons = ConstruireBoutons(
        c, offres, TypeDessinChoisi, [c, d = DescriptionAspects(c)](int n) { return LegendeAspect(c, n, d); },
        Niveau3Utilise);
    BoutonVisible.assign(Boutons.size(), true);
    // Command 419 gets genres 9 and 12 from ConstruireBoutons when its drawing type leaves
    // troisNiveaux set. Clearing Niveau3Utilise hides the three-level box and genre 9, while
    // Niveau3Impose keeps genre 12 visible, so the third level cannot be switched off.
    if (c == 419) {
        TypeDessinChoisi = 13;
        Niveau3Utilise = false;
        Niveau3Impose = true;
    }
    Cadre3NiveauxVisible = Niveau3Utilise;
    Chk3Niv.Caption = TexteMetro(5065);
    // Ticked when a three-level button is offered and the remembered choice is not zero.
    Chk3Niv.Valeur = Niveau3Utilise && ChoixTroisiemeNiveau != 0;
    PostMenu::RetirerPointsIndisponibles();
    EtatLieu2 = 2;
    // The layout of the presentation proposed, in one picture, as the chart parameters dialog opens
    // with it: what the tool palette offers while the dialog is open follows it (Cancel puts the
    // chart's own back).
    TypeDisposition = PostMenuGestion::GetOrdreChoix(ChoixPresentation);
    NombreImagesFenetre = 1;
    // Must precede ChoixCommande, which replaces this value for command 419.
    CommandeNiveau3 = CommandesNiveaux[3];
    AS::InitRegleNiveaux(c);
    ChoixCommande(c, CodeDemarrage);
    CadresAgeEtDivisions(c, CodeDemarrage);
    RemplirCadre3Niveaux();
    // Runs after ChoixCommande, which sets the place state, and before the returns are listed,
    // because it sets the tick of ChkLieu2 passed to ListerRetours.
    GestionLieu2(true, TitreDialogue);
    GestionLieu3(true);
    if (DatesUtilisees) {
        // Twelve charts around the second chart's date, never shown as options: the data line
        // shows the one proposed, which the return buttons step.
        IndexRetour = Retours::ListerRetours(12, ChkLieu2.Valeur, Retours::FormeLibelle::Compact);
        CadFirst.Visible = false;
        ChoixFirstUtilise = false;
        if (IndexRetour >= 0) LibelleRetour = LibelleProposeDialogue;
    }
    ListeTrutine();
    // Restored before the calls below, which do nothing while loading is in progress.
    ChargementEnCours = chargement;
    Chk3NivClick();
    Visibilite();
    AfficherLignesDonnees();
    DisposerCadres();
    ActiverCadreAge();
    DisposerCadres();
    TxtAge_Change();
    if (ContexteAide == 0) ContexteAide = CommandePrecedente;
    if (c == 96) ChxFirst_Click(std::clamp<int>(OptInt[146], 0, std::max(0, CadFirst.TagValeur() - 1)));
    // A new chart window is asked for by this dialog's own box when a presentation closes it, never
    // left over from an earlier dialog.
    ::FenetreNeuve = false;
    ChxFirstEnabled();
}

// Refreshes what depends on the current choices. The places are read before the data lines are
// built so that the lines show the place just chosen, and the visibility of the second and third
// place rows follows from the state and the lines found.
void ModelePostMetro::AfficherLignesDonnees()
{
    if (ChargementEnCours) return;
    // The layout of command 107 follows the presentation chosen, and GestionLieu2 below tests the
    // same value to set its place state.
    if (CommandeCarte == 107) {
        TypeDisposition = PostMenuGestion::GetOrdreChoix(ChoixPresentation);
        AS::InitRegleNiveaux(107);
    }
    // The entry levels of the presentation (three with the three-level box), then a line a level.
    if (ServicesParametres.SetNiveauxSaisie) ServicesParametres.SetNiveauxSaisie(Chk3Niv.Valeur || Niveau3Impose);
    GestionLieu2(false);
    GestionLieu3(false);
    LignesDonnees = ModelePostMenu::LignesDonnees(DatesUtilisees && IndexRetour >= 0);
    // The second place's line.
    LibLieu2.Visible = EtatLieu2 == 7 || ChoixLieu2Visible;
    ComLieu.Visible = EtatLieu2 == 7;
    ChkLieu2.Visible = CaseLieu2Visible;
    ChxLieu2[0].Visible = ChxLieu2[1].Visible = ChoixLieu2Visible;
    if (ChoixLieu2Visible) {
        for (int i = 0; i < 2; ++i) {
            Controle& o = ChxLieu2[size_t(i)];
            o.Caption = TI::GetLigneDateHeureLieu(QString(), false, int16_t(i), -1, false, 0, false, true, true);
            // The extra text and the underline mark the usual choice: the first option for the
            // second place, and the one computed below for the third.
            if (i == 0) o.Caption += u' ' + TexteMetro(4731).trimmed();
            o.Souligne = i == 0;
        }
    }
    // The third place's line: the functions computed for a place (the natal one or the third chart's).
    const bool troisieme = DansListe(CommandeNiveau3, {399, 83, 74, 71, 66}) && !LignesDonnees[2].isEmpty();
    // Shown for the five third-level functions in the list, and then only when the third data line
    // has text.
    LibLieu3.Visible = ChxLieu3[0].Visible = ChxLieu3[1].Visible = troisieme;
    if (troisieme) {
        if (LibLieu3.Caption.isEmpty()) LibLieu3.Caption = PostMenuGestion::GetLegendeCalcul(CommandeNiveau3);
        // Functions 71 and 66 default to the place of slot 0; the other three default to that of
        // slot 3, as the slot numbers passed below show.
        const int defaut = CommandeNiveau3 == 71 || CommandeNiveau3 == 66 ? 0 : 1;
        for (int i = 0; i < 2; ++i) {
            Controle& o = ChxLieu3[size_t(i)];
            o.Caption =
                TI::GetLigneDateHeureLieu(QString(), false, int16_t(i == 0 ? 0 : 3), -1, false, 0, false, true, true);
            if (i == defaut) o.Caption += u' ' + TexteMetro(4731).trimmed();
            o.Souligne = i == defaut;
        }
    }
    for (size_t a = 0; a < 3; ++a) {
        CmdIniH[a].Caption = Ressources::TexteCourt(2339);
        CmdIniH[a].Infobulle = TI::GetLibelleInitHeureActuelle();
        CmdCopier[a].Infobulle = TI::GetLibelleCopierDonnees(false, int16_t(a));
    }
    CmdCopier[0].Caption = QStringLiteral("1");
    CmdCopier[1].Caption = QStringLiteral("3");
    CmdCopier[2].Caption = QStringLiteral("2");
    CmdPlus1R.Caption = LegendeRetourSuivant();
    CmdMoins1R.Caption = LegendeRetourPrecedent();
    CmdPlus1R.Aide = CmdMoins1R.Aide = CommandeCarte;
    DisposerLignesDonnees();
}

// Decides which buttons can be seen and therefore clicked, since CliquerBouton refuses hidden
// ones. It must run again after a change of drawing type, of the three-level frame or of the
// options of command 335.
void ModelePostMetro::Visibilite()
{
    // New buttons show; the data entry, Cancel, double wheel and (but for 335) single wheel
    // buttons keep what they were given.
    if (BoutonVisible.size() != Boutons.size()) BoutonVisible.resize(Boutons.size(), true);
    if (ChargementEnCours) return;
    const bool cadran = GR::EstDessinCadran(TypeDessinChoisi);
    for (size_t i = 0; i < Boutons.size(); ++i) {
        const int16_t g = Boutons[i].genre;
        // On a dial the wheel, side-by-side and full-page buttons go, except for command 415,
        // while genre 10 stays and draws the single dial.
        if (g >= 3 && g <= 8) BoutonVisible[i] = CommandeCarte == 415 || !cadran;
        else if (g == 9) BoutonVisible[i] = Cadre3NiveauxVisible && !cadran;
        else if (g == 10 && CommandeCarte == 335) BoutonVisible[i] = !(ChxFirst.size() > 3 && ChxFirst[3].Valeur);
        // The triple wheel also shows when the command imposes its third level (419).
        else if (g == 12) BoutonVisible[i] = (Cadre3NiveauxVisible && !cadran) || Niveau3Impose;
    }
    ActiverCadreDC();
}

// Genre 1 opens the data entry, 2 cancels, and the rest draw the chart. A missing, untagged or
// hidden button is ignored. A right click does nothing but record its time.
void ModelePostMetro::CliquerBouton(size_t i, bool boutonDroit)
{
    if (i >= Boutons.size() || Boutons[i].tag.isEmpty()) return;
    if (i < BoutonVisible.size() && !BoutonVisible[i]) return;
    if (!boutonDroit) {
        const int16_t genre = Boutons[i].genre;
        if (genre == 1) {
            CmdSaisie();
        } else if (genre == 2) {
            Fermer(true);
        } else {
            Presenter(genre);
        }
    }
    // Seconds since midnight with decimals: 00:01:30.500 gives 90.5. The count starts again at 0
    // each day.
    Metro::HeureDernierClicBouton = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

// Turns a button into a layout and an aspect rule, then closes with OK. The genre is used directly
// as an index, so it must lie between 0 and 12; for example, genre 8 gives layout 4 with level 1
// and genre 11 layout 7 with level 1. CliquerBouton sends no genre 1 or 2, whose rows just hold
// the place.
void ModelePostMetro::Presenter(int16_t genre)
{
    // The layout and the aspect level of each presentation button.
    static constexpr std::array<std::array<int16_t, 2>, 13> kPresentations{
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 1}, {6, 0}, {7, 1}, {8, 1}}};
    const int16_t c = CommandeCarte;
    int16_t disposition = kPresentations[size_t(genre)][0];
    int16_t niveau = kPresentations[size_t(genre)][1];
    // Command 339 draws a single chart of type 6 from this button. AppliquerOK has an exception
    // for 339 so that the type reaches TypeDessinCarte even when the drawing frame is hidden.
    if (genre == 10 && c == 339) {
        disposition = 0;
        TypeDessinChoisi = 6;
    }
    // The time step of the tool palette starts again; the levels, the divisional chart and the
    // slot go back to their start; the drawing options of the command apply.
    if (Clavier::Services.InitAvanceTemps) Clavier::Services.InitAvanceTemps();
    AS::ReinitNiveaux();
    AS::AppliquerOptionsCommande(TypeDessinCarte);
    // Cleared here and set again by AppliquerOK when the divisional list is in use, so the reset
    // must come before Fermer.
    FacteurDivisionnel = 0;
    SlotCourant = 0;
    NombreNiveauxFenetre = 1;
    TypeDisposition = disposition;
    AS::InitRegleNiveaux(c);
    if (disposition == 0) {
        // A single chart: the aspects within the natal chart for a natal command (the catalogue's
        // class, so the harmonic chart and the Trutine too), else within the chart computed.
        niveau = c == 406 ? int16_t(5) : AS::EstCommandeNatale(c) ? int16_t(0) : int16_t(2);
    }
    // The aspects drawn: between the slots of the level chosen, none, or the command's own rule.
    ModeAffichageAspects = 1;
    LegendeAspects.clear();
    SlotsAspects[0] = SlotsAspects[1] = 0;
    // The level counts in the last branch alone, that is for kinds 2 and 4. Command 41 with genre
    // 4 has kind 2 on a wheel and level 1, so slots 0 and 2 are compared; genre 5 has level 2 and
    // gives slots 2 and 2. Kind 1 keeps the slots 0 and 0 set above.
    if (GenreAspect == -1) {
        ModeAffichageAspects = 0;
    } else if (GenreAspect == 0) {
        ModeAffichageAspects = 2;
    } else if (GenreAspect == 6 || GenreAspect == 7) {
        SlotsAspects[0] = SlotsAspects[1] = 2;
    } else if (GenreAspect != 1) {
        // Initialised because LegendeAspect writes the pair for levels 0 to 5 only.
        std::array<int16_t, 2> paire{0, 0};
        LegendeAspects = LegendeAspect(c, niveau, DescriptionAspects(c), &paire);
        SlotsAspects[0] = paire[0];
        SlotsAspects[1] = paire[1];
        if (niveau == 6) ModeAffichageAspects = 2;
    }
    // The heliocentric third levels: the third chart centred on the Sun (567) or its return (313).
    AS::CentrerNiveau3Heliocentrique(CommandeNiveau3);
    AS::AffecterCommandesNiveaux(c, CommandeNiveau3);
    AS::MemoriserNiveaux(c);
    ::FenetreNeuve = NewFen.Valeur && FenetreNeuve != 0;
    // Comes last because AppliquerOK reads the drawing type and the other state prepared above and
    // then writes the options file.
    Fermer(false);
}

// Ends the dialog once: a second call finds m_visible false and returns, so a Cancel after OK
// cannot load the old session back. DialogueAnnule carries the outcome to the caller.
void ModelePostMetro::Fermer(bool annuler)
{
    if (!m_visible) return;
    DialogueParametresOuvert = false;
    DialogueAnnule = annuler;
    if (annuler) {
        AstuceEnAttente.clear();
        // The external positions typed meanwhile survive the restore.
        const QString drapeaux = OptStr[4];
        // Entries 104 to 150 of OptReel, one for each of the 47 points, and the matching flags in
        // OptStr[4] are set aside because the restore below overwrites the session.
        std::array<double, 47> positions{};
        std::copy(OptReel.begin() + 104, OptReel.begin() + 151, positions.begin());
        AS::SauverChargerSession(0, true);
        OptStr[4] = drapeaux;
        std::copy(positions.begin(), positions.end(), OptReel.begin() + 104);
    } else {
        AppliquerOK();
    }
    m_visible = false;
}

// Writes the choices back, mirroring ChoixCommande. Each branch handles its command's own controls
// and names the OptInt entries for the two groups; shared code further down stores those. The
// places, the third level's data and the options file come last.
void ModelePostMetro::AppliquerOK()
{
    // The box as the user left it, remembered with the command's parameters.
    if (Niveau3Utilise) ChoixTroisiemeNiveau = Chk3Niv.Valeur ? 1 : 0;
    GestionLieu3(false);
    const int16_t c = CommandeCarte;
    // premier and second are the OptInt entries that receive the first and second group, with -1
    // for none. parTag saves the option's Tag instead of its index.
    int premier = -1, second = -1;
    bool parTag = false;
    const auto coche = [](const Controle& k) { return k.Valeur ? 1 : 0; };
    if (c == 41 || c == 89) {
        // Commands 41 and 89 share this branch but only 41 fills the box, so the test keeps 89
        // from overwriting the option.
        if (Chk1Utilise) OptInt[221] = int16_t(coche(Chk1));
        premier = 27;
    } else if (c == 69) {
        OptInt[159] = int16_t(coche(Chk3));
        premier = 116;
        second = 19;
    } else if (c == 80) {
        OptInt[104] = int16_t(coche(ChkLati));
        // Runs parallel to kCodes in DirectionsPrimaires; the values at the two hidden positions,
        // 3 and 5, cannot be picked because OptionChoisie skips invisible options.
        static constexpr std::array<int16_t, 6> kMethodes{0, 1, 2, 6, -1, -2};
        const int i = OptionChoisie(ChxDir1);
        if (i >= 0) OptInt[94] = kMethodes[size_t(i)];
        OptInt[245] = 1;
        premier = 100;
    } else if (c == 88) {
        GestionOptions::SetNumeroHarmonique(TxtTxt.Texte);
        premier = 178;
        parTag = true;
    } else if (c == 96) {
        EcrireFichierCartes();
        premier = 146;
    } else if (c == 117) {
        // The latitude typed for the composite's place (start code 131); a text that is no
        // latitude leaves the stored one.
        double latitude = 0;
        if (TexteUtilise && FC::LireLatitude(TxtTxt.Texte, latitude)) OptReel[103] = latitude;
        premier = 3;
        second = 191;
        parTag = true;
    } else if (c == 305) {
        premier = 12;
    } else if (c == 319) {
        second = 49;
    } else if (c == 335) {
        premier = 142;
    } else if (c == 339) {
        QuestionHoraire = TxtHor.Texte.left(500);
        while (QuestionHoraire.endsWith(u' ')) QuestionHoraire.chop(1);
    } else if (c == 376) {
        // The candidate chosen: its conception moment, the natal one rectified when asked. A
        // candidate without a date (or none chosen) leaves the moments and the axes as they are.
        SlotCourant = 2;
        // Slot 2 starts as a copy of the natal moment and takes a conception moment only if the
        // ticked candidate has one; a Conception of 0 counts as no date.
        JourJulienSlot[2] = JourJulienSlot[0];
        const int n = std::min<int>(Cad2.TagValeur(), int(Chx2.size()));
        for (int i = 0; i < n; ++i) {
            if (!Chx2[size_t(i)].Valeur) continue;
            const int16_t k = int16_t(Chx2[size_t(i)].TagValeur());
            const CandidatTrutine t = ServicesParametres.Trutine ? ServicesParametres.Trutine(k) : CandidatTrutine{};
            if (t.Conception != 0) {
                if (Chk1.Valeur) JourJulienSlot[0] = t.Naissance;
                JourJulienSlot[2] = t.Conception;
                OptInt[60] = t.Regle1 ? 1 : 0;
                OptInt[95] = t.Regle2 ? 1 : 0;
                NaissanceRectifieeConception = t.Naissance;
            }
            // The Tag counts candidates from 1 and the option from 0, so candidate 3 is stored as
            // 2. This happens even for a candidate without a date.
            OptInt[59] = int16_t(k - 1);
            break;
        }
    } else if (c == 390) {
        premier = 135;
    } else if (c == 453) {
        QString t = TxtHor.Texte;
        // The degree sign becomes a decimal point so that "12°30" can be parsed as 12.30, which is
        // then converted from sexagesimal.
        t.replace(u'°', u'.');
        OptSimple[5] = float(FC::SexagesimalEnDecimal(false, FC::ValPoint(t)));
        premier = 198;
        second = 206;
        parTag = true;
    } else if (c == 407 || c == 409) {
        OptInt[156] = int16_t(coche(Chk1));
    } else if (c == 415) {
        if (CodeDemarrage == 229) OptInt[196] = int16_t(coche(Chk1));
    } else if (c == 458) {
        OptInt[228] = int16_t(coche(Chk1));
        OptInt[238] = int16_t(coche(Chk3));
    } else if (c == 523) {
        // This value is not among the visible methods of command 80, whose dialog will then open
        // on its fallback, index 2.
        OptInt[94] = -2;
        premier = 100;
    }
    if (Retours::EstCommandeRetour(c) || c == 352 || c == 399) {
        if (IndexRetour >= 0) Retours::AppliquerRetourPropose(c);
        if (c == 83) OptInt[37] = int16_t(coche(Chk1));
        if (c == 452) OptInt[195] = Chx2.size() > 1 && Chx2[1].Valeur ? 1 : 0;
        // Text that is not a whole number makes toInt return 0, and 0 is stored.
        if (CodeDemarrage == 4 && (c == 83 || c == 86)) OptInt[160] = int16_t(TxtTxt.Texte.toInt());
    }
    if (TableauDatesUtilise) OptInt[20] = Chk1.Valeur ? 1 : 2;
    if (AS::EstTransitsComplets(c) && AgeUtilise) {
        const double age = FC::ValPoint(TxtAge.Texte);
        // The limit keeps a large age from overflowing the 16-bit option; above it the stored age
        // stays. By default nearbyint rounds halves to the even number, so 30.5 gives 30 and 31.5
        // gives 32.
        if (age <= 32000) OptInt[169] = int16_t(std::nearbyint(age));
        OptInt[190] = ChkAge.Valeur ? 1 : 0;
    }
    // A hidden first frame is skipped, which covers the date commands, whose frame Ouvrir hides.
    // The loop is bounded by both the Tag and the vector, and the first ticked option wins.
    if (CadFirst.Visible && premier > 0) {
        const int n = std::min<int>(CadFirst.TagValeur(), int(ChxFirst.size()));
        for (int i = 0; i < n; ++i)
            if (ChxFirst[size_t(i)].Valeur) {
                OptInt[size_t(premier)] = parTag ? int16_t(ChxFirst[size_t(i)].TagValeur()) : int16_t(i);
                break;
            }
    }
    if (Choix2Utilise && second > 0) {
        const int n = std::min<int>(Cad2.TagValeur(), int(Chx2.size()));
        for (int i = 0; i < n; ++i)
            if (Chx2[size_t(i)].Valeur) {
                // Command 453 stores the Tag plus one, the other commands the plain index.
                OptInt[size_t(second)] =
                    c == 453 ? int16_t(std::nearbyint(Chx2[size_t(i)].TagValeur() + 1)) : int16_t(i);
                break;
            }
    }
    // The drawing type: the option of the drawing-type group chosen, else the chart's own.
    if (Choix3Utilise)
        if (const int i = OptionChoisie(Chx3); i >= 0) TypeDessinChoisi = int16_t(Chx3[size_t(i)].TagValeur());
    // Replaces the zero that Presenter put in FacteurDivisionnel. The entry's code is stored, not
    // its position, so a change in the list order does not alter saved settings.
    if (DCUtilise && ComDC.ListIndex >= 0 && ComDC.ListIndex < int(ComDC.Donnees.size())) {
        OptInt[207] = int16_t(ComDC.Donnees[size_t(ComDC.ListIndex)]);
        FacteurDivisionnel = OptInt[207];
    }
    // The chart returns to the type it had when the dialog opened, and takes the chosen type only
    // if the drawing frame was shown or the command is 339.
    TypeDessinCarte = TypeDessinInitial;
    if (Cad3.Visible || c == 339) TypeDessinCarte = TypeDessinChoisi;
    if (CadPla.Visible && CadPla.Enabled) {
        QString& coches = OptStr[7];
        if (coches.size() < 47) coches = coches.leftJustified(47, u'0');
        const int n = std::min<int>(CadPla.TagValeur(), int(ChkPla.size()));
        for (int i = 0; i < n; ++i) {
            const int p = ChkPla[size_t(i)].TagValeur();
            // A ticked box is written as 2, while an unticked or disabled one becomes 0. Points
            // without a box keep the character they had.
            if (p >= 0 && p < 47) coches[p] = ChkPla[size_t(i)].Valeur && ChkPla[size_t(i)].Enabled ? u'2' : u'0';
        }
    }
    if (c == 523) AS::InitAxesNiveaux();
    // The places are read a final time before the third level's data is taken, and the options
    // file is written after that so that it holds the values set above.
    GestionLieu2(false);
    DonneesNiveau3 = S0A::GetDonneesCarte(3);
    OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(false), true);
}

}  // namespace PostMetro
