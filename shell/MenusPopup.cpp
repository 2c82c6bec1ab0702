/*
 * Parses a tab-separated catalogue of menu sizes, rows and commands, fills the shared popup menu
 * models from it, and runs the row the user picks. ChargerMenus turns the accepted rows into
 * captions, tags and visibility; the click handlers later read those tags back as commands,
 * options or point numbers, so the menus must be loaded first. Cliquer checks RangConstruit, then
 * routes by menu. Chart actions pass their choice through shared state (CommandeCourante,
 * CouronneZodiaque, SlotsAspects), which must be set before AS::Reafficher, and finish in
 * AfficherListeMenu. Work owned by other subsystems goes through ServicesMenusPopup, whose entries
 * are tested before being called.
 */
#include "shell/MenusPopup.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Predicats.h"
#include "core/Vb.h"
#include "options/CataloguesPoints.h"
#include "options/DecoupageDate.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "options/ValidationOptions.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"
#include "shell/SequenceDemarrage.h"
#include "shell/TableCommandes.h"

#include <QFile>
#include <cmath>

namespace MenusPopup {

namespace {

// The order must follow the MenuContextuel enumerators, because MenuDeNom casts the position found
// here straight to that type. Catalogue lines name their menu with these exact strings, case
// included.
const char* const kNoms[kNombreMenusContextuels] = {"Hlv", "Fichier", "Nom", "Pay", "Vil", "Fond", "Pla", "Gri",
                                                     "Txt", "Metr", "Rosace", "LogoCart", "LogoTab", "Div", "Outil"};

// On failure n is still overwritten, with 0, so callers have to test the result before using n.
// Spaces around the number are accepted.
bool Entier(const QString& t, int32_t& n)
{
    bool ok = false;
    n = t.trimmed().toInt(&ok);
    return ok;
}

// One part of a caption expression.
QString Partie(const QString& p, bool& ok)
{
    // Quoted text is tested first, so "T12" between quotes stays literal. The length test refuses
    // a lone quote, which would otherwise match as both the opening and the closing one.
    if (p.size() >= 2 && p.startsWith(u'"') && p.endsWith(u'"')) return p.mid(1, p.size() - 2);
    if (p == QLatin1String("S")) return QStringLiteral(" (") + Ressources::Texte(4246) + u')';
    int32_t n = 0;
    // T12 gives text 12 and P12 gives TextePartie(12, 1). A number that is zero, negative or
    // unreadable falls through to the failure at the end.
    if (p.size() >= 2 && (p[0] == u'T' || p[0] == u'P') && Entier(p.mid(1), n) && n > 0)
        return p[0] == u'T' ? Ressources::Texte(n) : Ressources::TextePartie(n, 1);
    // B takes either a quoted literal or a text number, as in B"abc" or B12, and inserts the value
    // into text 4116 in place of its |1 mark.
    if (p.size() >= 2 && p[0] == u'B') {
        const QString reste = p.mid(1);
        QString valeur;
        if (reste.size() >= 2 && reste.startsWith(u'"') && reste.endsWith(u'"'))
            valeur = reste.mid(1, reste.size() - 2);
        else if (Entier(reste, n) && n > 0) valeur = Ressources::Texte(n);
        else {
            ok = false;
            return {};
        }
        return Ressources::TexteParametres(4116, {QStringLiteral("|1"), valeur});
    }
    // ok is lowered here but not raised anywhere in this function, so one unreadable part spoils
    // the whole expression even when the parts after it are good.
    ok = false;
    return {};
}

}  // namespace

bool MenuDeNom(const QString& nom, MenuContextuel& menu)
{
    // When no name matches, menu is left as the caller had it.
    for (int i = 0; i < kNombreMenusContextuels; ++i)
        if (nom == QLatin1String(kNoms[i])) {
            menu = static_cast<MenuContextuel>(i);
            return true;
        }
    return false;
}

// An unreadable expression and an empty one both return an empty string; ok is what tells them
// apart, since an empty expression counts as good.
QString EvaluerLegende(const QString& expression, bool* ok)
{
    bool bon = true;
    QString texte;
    // The text is cut at each space-plus-space before quotes are looked at, so a quoted literal
    // cannot itself contain that sequence.
    if (!expression.trimmed().isEmpty())
        for (const QString& p : expression.split(QStringLiteral(" + "))) texte += Partie(p.trimmed(), bon);
    if (ok) *ok = bon;
    return bon ? texte : QString();
}

// A bad line is reported and skipped, and reading goes on. A menu's size line must come before its
// row and command lines: sizes start at 0, and a row number is checked against the size known at
// that moment.
Catalogue LireCatalogue(const QString& texte, QStringList* erreurs)
{
    Catalogue c;
    int numero = 0;
    auto erreur = [&](const QString& raison) {
        if (erreurs) erreurs->append(QStringLiteral("line %1: %2").arg(numero).arg(raison));
    };
    for (QString l : texte.split(u'\n')) {
        // Counted before blank and comment lines are skipped, so the number in an error is the
        // real line number of the text.
        ++numero;
        // Splitting at the line feed leaves the carriage return of a CRLF text on the last field,
        // where it would spoil a caption or a menu name.
        if (l.endsWith(u'\r')) l.chop(1);
        if (l.trimmed().isEmpty() || l.startsWith(u'#')) continue;
        const QStringList f = l.split(u'\t');
        MenuContextuel menu{};
        int32_t n = 0;
        if (f.size() < 3 || !MenuDeNom(f[1], menu)) {
            erreur(QStringLiteral("a line needs a kind and a known menu"));
            continue;
        }
        if (f[0] == QLatin1String("size")) {
            if (f.size() != 3 || !Entier(f[2], n) || n < 1 || n > 100) {
                erreur(QStringLiteral("a size is 1 to 100 items"));
                continue;
            }
            c.tailles[static_cast<size_t>(menu)] = static_cast<int16_t>(n);
        } else if (f[0] == QLatin1String("row")) {
            // A row has four to seven fields: kind, menu, row number, caption, then optionally
            // tag, condition and other caption. Rows count from 0, so a size of 5 accepts 0 to 4.
            if (f.size() < 4 || f.size() > 7 || !Entier(f[2], n) || n < 0 ||
                n >= c.tailles[static_cast<size_t>(menu)]) {
                erreur(QStringLiteral("a row needs a number inside the menu's size"));
                continue;
            }
            LigneMenu r;
            r.menu = menu;
            r.rang = static_cast<int16_t>(n);
            r.legende = f[3];
            if (f.size() > 4) r.tag = f[4].trimmed();
            if (f.size() > 5) r.condition = f[5].trimmed();
            if (f.size() > 6) r.autre = f[6];
            bool ok = true;
            // Both captions are checked for shape: each part must be quoted, S, or a T, P or B
            // followed by something. The numbers themselves are read later, by EvaluerLegende.
            for (const QString& e : {r.legende, r.autre}) {
                if (e.isEmpty()) continue;
                for (const QString& p : e.split(QStringLiteral(" + "))) {
                    const QString t = p.trimmed();
                    const bool bonne = (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"')) ||
                                       t == QLatin1String("S") ||
                                       (t.size() >= 2 && (t[0] == u'T' || t[0] == u'P' || t[0] == u'B'));
                    ok = ok && bonne;
                }
            }
            // n serves as a scratch variable from here on; the row number was already stored in
            // r.rang.
            if (!r.tag.isEmpty() && !Entier(r.tag, n)) ok = false;
            // J stands alone, while carte= and code= need a whole number and a second caption to
            // switch to. "carte=106" with no seventh field is therefore refused.
            const bool condOk =
                r.condition.isEmpty() || r.condition == QLatin1String("J") ||
                ((r.condition.startsWith(QLatin1String("carte=")) || r.condition.startsWith(QLatin1String("code="))) &&
                 Entier(r.condition.section(u'=', 1), n) && !r.autre.isEmpty());
            if (!ok || !condOk) {
                erreur(QStringLiteral("the caption, tag or condition of the row cannot be read"));
                continue;
            }
            c.lignes.push_back(r);
        } else if (f[0] == QLatin1String("command")) {
            int32_t rang = 0, commande = 0, objet = -1;
            // Without a fifth field objet keeps -1, which RangConstruit takes as any kind of
            // clicked object.
            const bool objetLu = f.size() < 5 || (Entier(f[4], objet) && objet >= 0 && objet <= 5);
            if (f.size() < 4 || f.size() > 5 || !Entier(f[2], rang) || rang < 0 ||
                rang >= c.tailles[static_cast<size_t>(menu)] || !Entier(f[3], commande) || commande < 1 ||
                commande >= TableCommandes::kBorneCommandes || !objetLu) {
                erreur(QStringLiteral("a row's command needs a row inside the menu's size, a command 1-999 and "
                                      "an optional object kind 0-5"));
                continue;
            }
            c.commandes.push_back(
                {menu, static_cast<int16_t>(rang), static_cast<int16_t>(commande), static_cast<int16_t>(objet)});
        } else {
            erreur(QStringLiteral("unknown line kind \"%1\"").arg(f[0]));
        }
    }
    return c;
}

const Catalogue& CatalogueLivre()
{
    // Parsed on the first call and kept until the program ends, so later calls cost nothing and
    // the returned reference stays valid.
    static const Catalogue c = [] {
        QFile f(QStringLiteral(":/commandes/MenusContextuels.tsv"));
        f.open(QIODevice::ReadOnly);
        return LireCatalogue(QString::fromUtf8(f.readAll()));
    }();
    return c;
}

// Rebuilds all the menus from nothing, so anything added to them since the last load is lost.
// Captions are evaluated here against the present CommandeCarte and CodeDemarrage; a later change
// of either shows only after another load.
void ChargerMenus(const Catalogue& catalogue, bool jeuxOptions)
{
    for (int i = 0; i < kNombreMenusContextuels; ++i) {
        MenuContextuelModele& m = MenusContextuels[static_cast<size_t>(i)];
        m.Tag.clear();
        // At least one entry is made even for a size of 0, because entrees[0] is used further down
        // without a test.
        m.Entrees.assign(static_cast<size_t>(std::max<int16_t>(catalogue.tailles[static_cast<size_t>(i)], 1)),
                         EntreeMenuContextuel{});
        m.SousMenu.clear();
    }
    for (const LigneMenu& r : catalogue.lignes) {
        auto& entrees = Menu(r.menu).Entrees;
        // A later size line can shrink a menu after its rows were accepted, so the row number is
        // checked again against the real number of entries.
        if (static_cast<size_t>(r.rang) >= entrees.size()) continue;
        EntreeMenuContextuel& e = entrees[static_cast<size_t>(r.rang)];
        QString expression = r.legende;
        if (r.condition == QLatin1String("J") && !jeuxOptions) expression.clear();
        // For an empty condition or J there is nothing after an equals sign and this is 0, but the
        // value is used only behind a carte= or code= prefix. "carte=106" gives 106 and selects
        // the other caption when CommandeCarte is 106.
        const int32_t valeur = r.condition.section(u'=', 1).toInt();
        if (r.condition.startsWith(QLatin1String("carte=")) && CommandeCarte == valeur) expression = r.autre;
        if (r.condition.startsWith(QLatin1String("code=")) && CodeDemarrage == valeur) expression = r.autre;
        e.Caption = EvaluerLegende(expression);
        // A row left without a caption, such as a J row when option sets are not offered, keeps
        // its default tag.
        if (!e.Caption.isEmpty()) e.Tag = r.tag;
    }
    // Rows without a caption are hidden (the dial's rows are captioned when it is shown); the
    // first row of the background, point and grid menus is a grey title.
    for (auto menu : {MenuContextuel::Fond, MenuContextuel::Pla, MenuContextuel::Gri}) {
        auto& entrees = Menu(menu).Entrees;
        // Row 0 is left out of the loop: it is the title, greyed below, and only the background
        // menu makes it depend on its caption.
        for (size_t i = 1; i < entrees.size(); ++i) entrees[i].Visible = !entrees[i].Caption.isEmpty();
        entrees[0].Enabled = false;
    }
    Menu(MenuContextuel::Fond).Entrees[0].Visible = !Menu(MenuContextuel::Fond).Entrees[0].Caption.isEmpty();
    // Every item of a chart point's menu has the help of that menu.
    for (EntreeMenuContextuel& e : Menu(MenuContextuel::Pla).Entrees) e.ContexteAide = kAideMenuPoint;
    // The entries these counters described have just been replaced, so both go back to their
    // starting value.
    DernierItemMenuDiv = -1;
    DernierItemMenuOutil = -1;
}

void PopUpMenusLoad()
{
    const bool jeux = AS1FO::TitreCommande(269);
    ChargerMenus(CatalogueLivre(), jeux);
    // The option-set rows of the background and dial menus come from the list of option files.
    OptionsVoisins::Appeler(OptionsVoisins::services.RemplirMenuJeuxOptions);
}

// On crown drawings the slot is first deduced from how far out the click was, because the list
// called next may depend on SlotCourant; the slot stays selected afterwards.
void AfficherListeMenu(bool montrer, int16_t rang)
{
    if (GR::EstDessinCouronne(TypeDessinCarte)) {
        SlotCourant = 0;
        // The outer test comes second and overrides the first. With three levels, a click beyond
        // RayonsRoue[12] gives slot 3; with two levels it can give at most slot 1.
        if (RayonClic > RayonsRoue[7] && NombreNiveauxFenetre > 1) SlotCourant = 1;
        if (RayonClic > RayonsRoue[12] && NombreNiveauxFenetre > 2) SlotCourant = 3;
    }
    const bool affichee = ServicesMenusPopup.AfficherListe && ServicesMenusPopup.AfficherListe(montrer, rang);
    // CouronneZodiaque takes the row only once a list was really shown, and not in modes 6 and 7;
    // otherwise the value set by the caller stands.
    if (affichee && ModeAffichage != 6 && ModeAffichage != 7) {
        CouronneZodiaque = rang;
        if (ServicesMenusPopup.DessinerCouronneZodiaque) ServicesMenusPopup.DessinerCouronneZodiaque();
    }
    AS::AfficherAstuce();
}

namespace {

void Redessiner(int16_t rang, bool cacher)
{
    // The crown is cleared before the redraw; AfficherListeMenu may set it again afterwards if a
    // list is shown.
    CouronneZodiaque = 0;
    AS::Reafficher(1, cacher);
    AfficherListeMenu(false, rang);
}

// Each branch runs down to the last line, which lowers ActionFondEnCours; an early return added
// here would leave the flag raised. Cliquer also calls this directly with row 19 for the name
// menu.
void CliquerFond(int16_t rang)
{
    ActionFondEnCours = true;
    const auto& entrees = Menu(MenuContextuel::Fond).Entrees;
    // The row's tag becomes option 99; a row outside the menu, or a tag that is not a number,
    // gives 0.
    OptInt[99] =
        static_cast<size_t>(rang) < entrees.size() ? static_cast<int16_t>(entrees[rang].Tag.toInt()) : int16_t{0};
    const GestionListe::OptionsCategorie o = GestionListe::GetOptionsCategoriePoint(OptInt[99]);
    // A zero entry is raised to 25 and any other value is kept. The bounds are tested before the
    // array is read.
    if (o.orbe > 0 && o.orbe <= MaxOptInt2 && OptInt2[o.orbe] == 0) OptInt2[o.orbe] = 25;
    const bool variantes = CodeDemarrage == 373 && CommandesNiveaux[0] == 306;
    if ((rang >= 4 && rang <= 7) || (rang >= 9 && rang <= 13) || rang == 15 || rang == 16) {
        // Unlike in Redessiner, the row is written to CouronneZodiaque before the redraw, so the
        // redraw already sees it.
        CouronneZodiaque = rang;
        CommandeCourante = 127;
        AS::Reafficher(1, false);
        AfficherListeMenu(false, rang);
    } else if (rang == 8) {
        GenreCouronne = 5;
        CommandeCourante = 127;
        CouronneZodiaque = 0;
        AS::Reafficher(2, false);
        AfficherListeMenu(false, 8);
    } else if (rang >= 20 && rang <= 22) {
        // Row 21 shows the two cases: with variantes it stores 1 in option 288 and redraws with
        // command 127, otherwise it runs command 129.
        if (variantes) {
            CommandeCourante = 127;
            OptInt[288] = static_cast<int16_t>(rang - 20);
        } else {
            CommandeCourante = rang == 20 ? 128 : rang == 21 ? 129 : 343;
        }
        Redessiner(rang, true);
    } else if (rang == 23) {
        CommandeCourante = 193;
        Redessiner(rang, true);
    } else if (rang == 25 || rang == 26) {
        if (CommandeCarte == 409) {
            AfficherListeMenu(true, rang);
        } else {
            CommandeCourante = 127;
            TypeDisposition = rang == 25 ? 0 : -2;
            Redessiner(rang, true);
        }
    } else if (rang == 0 || rang == 18 || rang == 24 || (rang >= 28 && rang <= 32) || (rang >= 34 && rang <= 44)) {
        AfficherListeMenu(true, rang);
    } else {
        CommandeCourante = 127;
        Redessiner(rang, false);
    }
    ActionFondEnCours = false;
}

void CliquerPoint(int16_t rang)
{
    if (rang == 1) {
        if (ObjetClique.Kind == 2 && ObjetClique.Index >= 0) {
            const int16_t k = OPNEW::ChainePointsDuNiveau(AS::GetSaiNivFromFeNiv(SlotCourant));
            QString& chaine = OptStr[static_cast<size_t>(k)];
            // The string holds one character per point and may be shorter than the clicked point's
            // index. With 5 characters and index 7 it is padded with '0' to 8, which makes the
            // write below valid.
            if (chaine.size() <= ObjetClique.Index) chaine = chaine.leftJustified(ObjetClique.Index + 1, u'0');
            chaine[ObjetClique.Index] = u'0';
            CommandeCourante = 127;
            CouronneZodiaque = 0;
            AS::Reafficher(1, true);
        }
    } else if (rang == 3) {
        // The aspect slots are reversed for this redraw and its list, then swapped back at the
        // end; a return between the two swaps would leave them reversed.
        std::swap(SlotsAspects[0], SlotsAspects[1]);
        CouronneZodiaque = 100;
        PointsListe[1] = ObjetClique.Index;
        CommandeCourante = 127;
        AS::Reafficher(1, false);
        AfficherListeMenu(false, 100);
        std::swap(SlotsAspects[0], SlotsAspects[1]);
    } else if (ServicesMenusPopup.ActionPoint) {
        ServicesMenusPopup.ActionPoint(rang);
    }
}

}  // namespace

// A row may have several command lines; one that matches the clicked kind and is not built is
// enough to refuse it. Since ObjetClique is read here, the answer can change from one click to the
// next. A row without a command line is accepted.
bool RangConstruit(MenuContextuel menu, int16_t rang)
{
    for (const CommandeRang& c : CatalogueLivre().commandes)
        if (c.menu == menu && c.rang == rang && (c.objet < 0 || c.objet == ObjetClique.Kind) &&
            !AS::EstCommandeConstruite(c.commande))
            return false;
    return true;
}

void Cliquer(MenuContextuel menu, int16_t rang, bool sousMenu)
{
    // The submenu hangs from row 4 of the point menu and does its work.
    if (!RangConstruit(menu, sousMenu ? int16_t(4) : rang)) {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        return;
    }
    switch (menu) {
    case MenuContextuel::Fond: CliquerFond(rang); break;
    case MenuContextuel::Pla:
        if (sousMenu) {
            // The Uranian figures of the clicked point with the other point of the row.
            const auto& s = Menu(MenuContextuel::Pla).SousMenu;
            PointsListe[0] = ObjetClique.Index;
            // The submenu row's tag holds the number of the second point; a row outside the
            // submenu gives 0.
            PointsListe[1] =
                static_cast<size_t>(rang) < s.size() ? static_cast<int16_t>(s[rang].Tag.toInt()) : int16_t{0};
            CouronneZodiaque = 101;
            CommandeCourante = 127;
            AS::Reafficher(1, false);
            AfficherListeMenu(false, 101);
        } else {
            CliquerPoint(rang);
        }
        break;
    case MenuContextuel::Gri:
        if (rang == 10 || rang == 11 || rang == 15) {
            CommandeCourante = rang == 10 ? 248 : rang == 11 ? 515 : 467;
            AS::ExecuterCommande();
        } else if (ServicesMenusPopup.ActionGrille) {
            ServicesMenusPopup.ActionGrille(rang);
        }
        break;
    case MenuContextuel::Nom: {
        const auto& m = Menu(MenuContextuel::Nom);
        if (ServicesMenusPopup.SaisieVisible && ServicesMenusPopup.SaisieVisible()) {
            if (ServicesMenusPopup.ActionSaisie) ServicesMenusPopup.ActionSaisie(menu, rang);
        } else if (static_cast<size_t>(rang) < m.Entrees.size()) {
            // While the entry form is hidden, the tag of a name row is the number of the command
            // to run.
            CommandeCourante = static_cast<int16_t>(m.Entrees[rang].Tag.toInt());
            AS::ExecuterCommande();
        }
        // Tested after the row's own action, and through a reference, so a tag changed by that
        // action counts.
        if (m.Tag == QLatin1String("Go")) CliquerFond(19);
        break;
    }
    case MenuContextuel::Outil: {
        // The value picked for the palette's current field: the number of the item's caption,
        // the other components absent.
        const auto& e = Menu(MenuContextuel::Outil).Entrees;
        ComposantesSaisie.fill(kComposanteAbsente);
        ComposantesSaisie[0] = 0;
        if (static_cast<size_t>(rang) < e.size()) {
            const double v = Vb::Val(e[static_cast<size_t>(rang)].Caption);
            // The limit keeps the conversion within 16 bits: 40000 gives 0, while 12.9 is cut to
            // 12.
            ComposantesSaisie[0] = std::abs(v) <= 32767 ? static_cast<int16_t>(v) : int16_t{0};
        }
        if (ServicesPalette.AppliquerTamponPalette) ServicesPalette.AppliquerTamponPalette();
        break;
    }
    case MenuContextuel::Fichier:
    case MenuContextuel::Pay:
    case MenuContextuel::Vil:
        if (ServicesMenusPopup.ActionSaisie) ServicesMenusPopup.ActionSaisie(menu, rang);
        if (menu == MenuContextuel::Fichier) DialogueAnnule = false;
        break;
    case MenuContextuel::Txt: {
        QString erreur;
        if (ServicesMenusPopup.CopierTexteActif && !ServicesMenusPopup.CopierTexteActif(erreur))
            Messages::Afficher(QStringLiteral("PMT ") + erreur);
        break;
    }
    case MenuContextuel::Hlv:
    case MenuContextuel::Div:
        if (ServicesMenusPopup.ActionUranien) ServicesMenusPopup.ActionUranien(menu, rang);
        break;
    case MenuContextuel::Metr:
    case MenuContextuel::Rosace:
    case MenuContextuel::LogoCart:
    case MenuContextuel::LogoTab:
        if (ServicesMenusPopup.ActionPanneau) ServicesMenusPopup.ActionPanneau(menu, rang);
        break;
    }
}

}  // namespace MenusPopup
