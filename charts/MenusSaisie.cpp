/*
 * Parses a tab-separated resource into item rows and runs from them the menu bar, level buttons
 * and chart-file commands of both entry forms. LibellerMenusSaisie sizes and captions the state in
 * MenusFormSaisie, AfficherMenusSaisie then sets what is visible, and ExecuterMenuSaisie finds a
 * chosen item in the same rows and branches on its action word. Commands call Rendre for their
 * level before code that works on Courant(), such as EnregistrerCarteNiveauForm. Dialogs report a
 * cancel through the shared flag DialogueAnnule, so the places where it is set and cleared are
 * part of the logic. A chosen path goes through SetFichierCourant into NomFichierCourant and
 * DossierCourant, and from there into the file settings.
 */
#include "charts/MenusSaisie.h"

#include "charts/DispositionSaisie.h"

#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "charts/Aaf.h"
#include "charts/DonneesCarte.h"
#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
#include "charts/FichierNiveau.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/Qck.h"
#include "charts/RechercheNoms.h"
#include "charts/RechercheNomsSaisie.h"
#include "charts/Saisie.h"
#include "charts/SaisieNiveaux.h"
#include "charts/StylesSaisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MenusContextuels.h"
#include "core/Ressources.h"
#include "options/BoucleOptions.h"
#include "options/OptionsVoisins.h"

#include <QFile>
#include <QFileInfo>

namespace {

using Ressources::Texte;

constexpr int32_t kBleu = 0xFF0000;      // &HFF0000: blue in the program's &HBBGGRR colours
constexpr int32_t kMagenta = 0xFF00FF;

using SaisieNiveaux::Courant;
using SaisieNiveaux::N;
using SaisieNiveaux::Enreg;
using SaisieNiveaux::Rendre;


// On an unknown name the result is still Themes, so the caller has to test `ok` before using it.
MenuSaisie MenuDeNom(const QString& nom, bool& ok)
{
    ok = true;
    if (nom == QLatin1String("men0")) return MenuSaisie::Themes;
    if (nom == QLatin1String("MenEdi")) return MenuSaisie::Rechercher;
    if (nom == QLatin1String("MenIni")) return MenuSaisie::Initialisation;
    if (nom == QLatin1String("men95")) return MenuSaisie::Choix;
    if (nom == QLatin1String("mnuConv")) return MenuSaisie::Conv;
    ok = false;
    return MenuSaisie::Themes;
}

// The two flags are tested before the list. A row marked "none" has neither flag nor list entries
// and is therefore refused for every kind.
bool Offert(const ElementMenuSaisie& e, int16_t type)
{
    if (e.tous) return true;
    if (e.tousSaufZero) return type != 0;
    return e.types.contains(type);
}

bool FormeAdmise(const ElementMenuSaisie& e, bool simplifiee)
{
    switch (e.formes) {
    case FormesMenu::Pleine: return !simplifiee;
    case FormesMenu::Simplifiee: return simplifiee;
    default: return true;
    }
}

// "files" needs a chart file in the records of both level 0 and level 1; the other two tests look
// at how the program was started. A condition without a test here, the empty one included, counts
// as met.
bool ConditionRemplie(const ElementMenuSaisie& e)
{
    if (e.condition == QLatin1String("files")) return Enreg(0).Fichier != 0 && Enreg(1).Fichier != 0;
    if (e.condition == QLatin1String("codes")) return CodeDemarrage == 140 || CodeDemarrage == 825;
    if (e.condition == QLatin1String("gam")) return LigneCommande.toUpper().contains(QStringLiteral("/GAM"));
    return true;
}

// The simplified form enables the town button of a refilled level when it has a country.
void ActiverVille(int16_t l)
{
    if (SaisieSimplifiee) N(l).VilleActive = !N(l).Pays.trimmed().isEmpty();
}

void Lister(int16_t niveau)
{
    if (ServicesMenusSaisie.ListerNomsFichier) ServicesMenusSaisie.ListerNomsFichier(niveau);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------------------------------

namespace MenusSaisieTable {

// Column order is menu, item, level, caption, shortcut, kinds, forms, condition, help, action,
// argument. A row is appended once all its checks have passed, so a half-read element never
// reaches the list, and one bad row does not stop the rows after it.
QList<ElementMenuSaisie> Lire(const QByteArray& tsv, QStringList* erreurs)
{
    QList<ElementMenuSaisie> elements;
    const QList<QByteArray> lignes = tsv.split('\n');
    // Takes a 1-based line number. Comment and blank lines are counted too, so the number matches
    // what a text editor shows.
    auto erreur = [&](int n, const QString& pourquoi) {
        if (erreurs) erreurs->append(QStringLiteral("line %1: %2").arg(n).arg(pourquoi));
    };
    // "-" means none and gives -1 without touching `ok`, which is why the callers start their
    // flags at true.
    auto entier = [](const QString& t, bool& ok) -> int {
        if (t == QLatin1String("-")) return -1;
        return t.toInt(&ok);
    };
    for (int n = 0; n < lignes.size(); ++n) {
        QString ligne = QString::fromUtf8(lignes[n]);
        // With CRLF line ends the carriage return would stay on the last column, and an argument
        // of "-" would no longer be recognised as none.
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        if (ligne.trimmed().isEmpty() || ligne.startsWith(u'#')) continue;
        const QStringList c = ligne.split(u'\t');
        if (c.size() != 11) {
            erreur(n + 1, QStringLiteral("11 columns expected, %1 found").arg(c.size()));
            continue;
        }
        ElementMenuSaisie e;
        bool ok = true;
        e.menu = MenuDeNom(c[0], ok);
        if (!ok) {
            erreur(n + 1, QStringLiteral("unknown menu ") + c[0]);
            continue;
        }
        bool okItem = true, okNiveau = true, okAide = true, okArg = true;
        const int item = c[1].toInt(&okItem);
        const int niveau = entier(c[2], okNiveau);
        const int aide = c[8].toInt(&okAide);
        const int argument = entier(c[10], okArg);
        // These ranges protect later indexing: the item becomes a vector index and sets the
        // vector's size, while level and argument must name one of the three levels or be -1. Item
        // and level are narrowed to int16_t only after this test.
        if (!okItem || item < 0 || item > 63 || !okNiveau || niveau < -1 || niveau > 2 || !okAide || !okArg ||
            argument < -1 || argument > 2) {
            erreur(n + 1, QStringLiteral("bad number"));
            continue;
        }
        e.item = int16_t(item);
        e.niveau = int16_t(niveau);
        e.legende = c[3];
        // LegendeElementMenu reads the first character of the recipe without a length test, so an
        // empty one has to be stopped here.
        if (e.legende.isEmpty()) {
            erreur(n + 1, QStringLiteral("empty caption"));
            continue;
        }
        e.raccourci = c[4] == QLatin1String("-") ? QString() : c[4];
        // Three words are special: "*" sets tousSaufZero, "all" sets tous, and "none" leaves
        // everything unset. Anything else is a comma-separated list: "-2,4" gives types {-2, 4},
        // while "4,6" rejects the whole row because 6 is above 5.
        if (c[5] == QLatin1String("*")) e.tousSaufZero = true;
        else if (c[5] == QLatin1String("all")) e.tous = true;
        else if (c[5] != QLatin1String("none")) {
            for (const QString& t : c[5].split(u',')) {
                bool okType = false;
                const int v = t.toInt(&okType);
                if (!okType || v < -2 || v > 5) {
                    // The break leaves just the inner loop, so `ok` carries the failure out to the
                    // test that skips the row.
                    ok = false;
                    break;
                }
                e.types.append(int16_t(v));
            }
            if (!ok) {
                erreur(n + 1, QStringLiteral("bad entry kinds ") + c[5]);
                continue;
            }
        }
        if (c[6] == QLatin1String("both")) e.formes = FormesMenu::Deux;
        else if (c[6] == QLatin1String("full")) e.formes = FormesMenu::Pleine;
        else if (c[6] == QLatin1String("simpl")) e.formes = FormesMenu::Simplifiee;
        else {
            erreur(n + 1, QStringLiteral("bad forms ") + c[6]);
            continue;
        }
        e.condition = c[7] == QLatin1String("-") ? QString() : c[7];
        e.aide = aide;
        e.action = c[9] == QLatin1String("-") ? QString() : c[9];
        e.argument = int16_t(argument);
        elements.append(e);
    }
    return elements;
}

// The table is built on the first call and then stays unchanged, so the pointers that Element
// returns remain valid between calls. If the resource cannot be opened the list is empty and the
// menus have no items.
const QList<ElementMenuSaisie>& Elements()
{
    static const QList<ElementMenuSaisie> table = [] {
        QFile f(QStringLiteral(":/saisie/MenusSaisie.tsv"));
        // No error list is passed, so a broken row of the resource is dropped without a message.
        return f.open(QIODevice::ReadOnly) ? Lire(f.readAll()) : QList<ElementMenuSaisie>{};
    }();
    return table;
}

// If two rows had the same menu and item, the first one in table order would be returned.
const ElementMenuSaisie* Element(MenuSaisie menu, int16_t item)
{
    for (const ElementMenuSaisie& e : Elements())
        if (e.menu == menu && e.item == item) return &e;
    return nullptr;
}

// Gives a size for indexing, not a count of rows: items 0, 1 and 4 give 5. The slots of 2 and 3
// then exist with their default state, uncaptioned and hidden.
int NombreElements(MenuSaisie menu)
{
    int n = 0;
    for (const ElementMenuSaisie& e : Elements())
        if (e.menu == menu) n = std::max(n, e.item + 1);
    return n;
}

}  // namespace MenusSaisieTable

namespace S0A {

// ---------------------------------------------------------------------------------------------------
// Captions and set-up
// ---------------------------------------------------------------------------------------------------

QString NomNiveauSaisie(int16_t niveau)
{
    static const int32_t kNoms[3] = {2203, 2204, 2120};
    // Out-of-range levels are clamped, so -1 gives the name of level 0 and 5 that of level 2.
    return Texte(kNoms[std::clamp<int16_t>(niveau, 0, 2)]);
}

// The first letter of the recipe picks the rule and the rest is its operand: F is literal text, T
// a text number, P a text number after the level prefix, X a part of a text, C a copy from the
// level given. J and O use fixed texts. "C1" on a level 0 row gives level 0's name, " : ", then
// the copy caption for level 1. An unlisted letter returns the operand as it stands.
QString LegendeElementMenu(const ElementMenuSaisie& e)
{
    const QString& r = e.legende;
    // Has to come before the letter is read: "-" is a whole caption here, not a rule with an
    // operand.
    if (e.separateur()) return r;
    // Built for every row that is not a separator, even one with level -1; the rules F, O, X and T
    // do not use it.
    const QString prefixe = NomNiveauSaisie(e.niveau) + QStringLiteral(" : ");
    const QChar genre = r.at(0);
    const QString reste = r.mid(1);
    if (genre == u'F') return reste;
    if (genre == u'J') return prefixe + Texte(2214);
    if (genre == u'O') return Texte(3603) + QStringLiteral(" : ") + Texte(4055);
    if (genre == u'C') {
        const int16_t l = int16_t(reste.toInt());
        return prefixe + (ServicesMenusSaisie.LibelleCopierDonnees
                              ? ServicesMenusSaisie.LibelleCopierDonnees(l)
                              : Ressources::TexteParametres(2212, {QStringLiteral("|1"), NomNiveauSaisie(l)}));
    }
    // The dots are cut off before the number is read, since toInt would give 0 for "2209...". Rule
    // T alone puts them back.
    const bool points = reste.endsWith(QStringLiteral("..."));
    const int32_t numero = (points ? reste.chopped(3) : reste).toInt();
    if (genre == u'X') return Ressources::TextePartie(numero, 3);
    if (genre == u'P') return prefixe + Texte(numero);
    if (genre == u'T') return Texte(numero) + (points ? QStringLiteral("...") : QString());
    return reste;
}

// Can be called again after a language change: resize keeps the existing elements, and the loop
// writes captions, separators, shortcuts and help numbers but leaves `visible` and `coche` alone.
// The captions set first follow the order of the MenuSaisie values, which serve as indexes into
// `menus`.
void LibellerMenusSaisie()
{
    EtatMenusSaisie& m = MenusFormSaisie;
    m.menus[0].legende = Texte(3525);
    m.menus[1].legende = Texte(4106);
    m.menus[2].legende = u'&' + Texte(2209);
    m.menus[3].legende = Texte(2213);
    m.menus[4].legende = QStringLiteral("Conv");
    for (int i = 0; i < kNombreMenusSaisie; ++i) {
        EtatMenuSaisieBarre& menu = m.menus[size_t(i)];
        menu.elements.resize(size_t(MenusSaisieTable::NombreElements(MenuSaisie(i))));
    }
    for (const ElementMenuSaisie& e : MenusSaisieTable::Elements()) {
        EtatElementMenuSaisie& x = m.menus[size_t(e.menu)].elements[size_t(e.item)];
        x.legende = LegendeElementMenu(e);
        x.separateur = e.separateur();
        x.raccourci = e.raccourci;
        x.aide = e.aide;
    }
}

// Works from the table row and the current entry kind, not from the stored `visible` flag, so it
// gives the right answer before the menus have been refreshed. An item without a row is not
// visible.
bool MenuIniVisible(int16_t item)
{
    const ElementMenuSaisie* e = MenusSaisieTable::Element(MenuSaisie::Initialisation, item);
    return e && Offert(*e, NiveauxSaisie.TypeSaisie) && FormeAdmise(*e, SaisieSimplifiee) && ConditionRemplie(*e);
}

// Call this after a change of TypeSaisie or of the form. The steps build on each other: items
// first, then the menus that depend on visible items, then the button flags and tags, and last the
// stacking that reads those tags.
void AfficherMenusSaisie()
{
    EtatMenusSaisie& m = MenusFormSaisie;
    // The loop below indexes the element vectors, which are empty until LibellerMenusSaisie has
    // sized them.
    if (m.menus[0].elements.empty()) LibellerMenusSaisie();
    const int16_t type = NiveauxSaisie.TypeSaisie;
    for (const ElementMenuSaisie& e : MenusSaisieTable::Elements()) {
        EtatElementMenuSaisie& x = m.menus[size_t(e.menu)].elements[size_t(e.item)];
        x.visible = Offert(e, type) && FormeAdmise(e, SaisieSimplifiee) && ConditionRemplie(e);
    }
    // Separators do not count, so a menu left with nothing but separators is treated as empty.
    auto unVisible = [&](int i) {
        for (const auto& x : m.menus[size_t(i)].elements)
            if (x.visible && !x.separateur) return true;
        return false;
    };
    // Entry kind 0 hides the first four menus. The second needs no visible item, and the fifth
    // depends on the full form and its own items but not on the kind.
    m.menus[0].visible = type != 0 && unVisible(0);
    m.menus[1].visible = type != 0;
    m.menus[2].visible = type != 0 && unVisible(2);
    m.menus[3].visible = !SaisieSimplifiee && type != 0 && unVisible(3);
    m.menus[4].visible = !SaisieSimplifiee && unVisible(4);
    // The level buttons take the visibility of their "Initialisation-Données" items.
    struct Lien {
        int16_t item, niveau;
        BoutonNiveau bouton;
    };
    // Each row ties an item number to a level and a button. Three groups cover levels 0, 1 and 2,
    // and each leaves out the button that would copy the level onto itself: level 0 has no kIni1,
    // level 1 no kIni2, level 2 no kIni3. Renumbering the items in the table means changing these
    // numbers too.
    static const Lien kLiens[] = {{1, 0, kIniDel}, {2, 0, kIniH}, {3, 0, kIni2},  {4, 0, kIni3},
                                  {7, 1, kIniDel}, {8, 1, kIniH}, {9, 1, kIni1},  {10, 1, kIni3},
                                  {14, 2, kIniDel}, {15, 2, kIniH}, {16, 2, kIni1}, {17, 2, kIni2}};
    for (const Lien& k : kLiens) {
        // The third level belongs to kinds -2 and 4. For other kinds its flags and tags keep their
        // last values, and EmpilerBoutonsInit leaves that level out by the same test.
        if (k.item >= 14 && type != -2 && type != 4) continue;
        const bool v = MenuIniVisible(k.item);
        m.boutons[size_t(k.niveau)][size_t(k.bouton)] = v;
        // The tag array holds just the three copy buttons, so kIni1 to kIni3 go to indexes 0 to 2.
        // EmpilerBoutonsInit decides from these tags which buttons take up room.
        if (k.bouton >= kIni1 && k.bouton <= kIni3)
            m.tagsCopie[size_t(k.niveau)][size_t(k.bouton - 1)] = v ? QStringLiteral("True") : QStringLiteral("False");
    }
    // The setting of text 5251 of the form in use.
    const int ligne = SaisieSimplifiee ? 86 : 87;
    // A blank setting gets its default on first use: on in the simplified form, off in the full
    // one. A value already there is not overwritten.
    if (OptionsVoisins::Fichiers(ligne).trimmed().isEmpty())
        OptionsVoisins::DefinirFichiers(ligne, SaisieSimplifiee ? QStringLiteral("True") : QStringLiteral("False"));
    // "True" and "Vrai" in any case, and "-1", tick the item; any other text leaves it unticked.
    const QString reglage = OptionsVoisins::Fichiers(ligne).trimmed();
    if (!m.menus[2].elements.empty())
        m.menus[2].elements[0].coche = reglage.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
                                       reglage.compare(QStringLiteral("Vrai"), Qt::CaseInsensitive) == 0 ||
                                       reglage == QLatin1String("-1");
    // Has to follow the button loop, because the stacking reads the tags written there.
    EmpilerBoutonsInit();
}

// Closes the gaps left by hidden copy buttons by running a y position down from the bottom of H.
// With the simplified tops taken as designed, H at 2520 with height 280 puts the first visible
// copy button at 2800, the second at 3080, and X at 3360. In the full form X does not move.
void EmpilerBoutonsInit()
{
    EtatMenusSaisie& m = MenusFormSaisie;
    const int16_t type = NiveauxSaisie.TypeSaisie;
    const int dernier = type == -2 || type == 4 ? 2 : 1;
    // The designed tops and heights of the buttons of the natal column: H, 1, 2, 3, X.
    struct Dessin {
        int32_t haut, hauteur;
    };
    static const std::array<Dessin, 5> kPlein{{{1200, 280}, {1500, 280}, {1800, 280}, {1620, 280}, {1200, 280}}};
    static const std::array<Dessin, 5> kSimple{{{2520, 280}, {2820, 280}, {3120, 280}, {3420, 280}, {3660, 345}}};
    // `auto` makes a copy, so the tops are rescaled from the designed values at every call and the
    // static tables stay as they are.
    auto dessin = SaisieSimplifiee ? kSimple : kPlein;
    for (Dessin& d : dessin) d.haut = DispositionSaisie::Agrandir(d.haut, SaisieSimplifiee);
    // A top of 0 means not yet placed. This gives every button a starting position, including
    // those of levels and copy buttons that the stacking below skips.
    for (int i = 0; i <= 2; ++i)
        for (int b = 0; b < 5; ++b)
            if (m.hauts[size_t(i)][size_t(b)] == 0) m.hauts[size_t(i)][size_t(b)] = dessin[size_t(b)].haut;
    for (int i = 0; i <= dernier; ++i) {
        auto& hauts = m.hauts[size_t(i)];
        hauts[kIniH] = dessin[kIniH].haut;
        int32_t y = hauts[kIniH] + dessin[kIniH].hauteur;
        for (int b = kIni1; b <= kIni3; ++b) {
            // A hidden button takes no room and keeps the top it had.
            if (m.tagsCopie[size_t(i)][size_t(b - 1)] != QLatin1String("True")) continue;
            hauts[size_t(b)] = y;
            y += dessin[size_t(b)].hauteur;
        }
        // X follows the stack in the simplified form; in the full form it keeps its designed top.
        hauts[kIniDel] = SaisieSimplifiee ? y : dessin[kIniDel].haut;
    }
}

// ---------------------------------------------------------------------------------------------------
// Chart files of a level
// ---------------------------------------------------------------------------------------------------

void MemoriserFichierNiveau(int16_t niveau)
{
    // Changes the slot and the settings in memory; writing them out is left to the callers, which
    // call SauverFichiers afterwards. The slot gets the path cut to its field width, while the
    // settings are made from the full path.
    const int16_t l = std::clamp<int16_t>(niveau, 0, 2);
    const size_t slot = size_t(Saisie::SlotDuNiveau(l));
    const QString chemin = N(l).CheminFichier;
    FichierCarteSlot[slot] = chemin.left(LargeursSlot::Fichier);
    // Needed before the two settings are stored, since they are taken from NomFichierCourant and
    // DossierCourant.
    GestFichiers::SetFichierCourant(chemin);
    // Settings line of the file name and of the folder for each level: level 0 uses 0 and 10,
    // level 1 uses 1 and 13, level 2 uses 2 and 14.
    static const int kNoms[3] = {0, 1, 2}, kDossiers[3] = {10, 13, 14};
    OptionsVoisins::DefinirFichiers(kNoms[l], NomFichierCourant);
    OptionsVoisins::DefinirFichiers(kDossiers[l], DossierCourant);
}

void MenuFichiersRecents()
{
    Saisie::RemplirMenuRecents(MenuContextuel::Fichier);
    if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Fichier);
}

void CliquerFichier(int16_t niveau)
{
    Rendre(niveau);
    const int16_t l = Courant();
    // Cleared first, so that a cancel left by an earlier command is not taken for one here. If the
    // chooser is cancelled, nothing is listed, remembered or saved.
    DialogueAnnule = false;
    // The chooser empties the level's message box and shows the chosen file under the level.
    if (!ChoisirFichierCartesNiveau(false, false) || DialogueAnnule) return;
    Lister(l);
    MemoriserFichierNiveau(l);
    OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
}

void ClicDroitFichier(int16_t niveau, bool sauver)
{
    Rendre(niveau);
    const int16_t l = Courant();
    if (!SaisieSimplifiee) {
        MenuFichiersRecents();
        return;
    }
    // Set to true in advance, so that closing the popup without a choice, or having no popup
    // installed, counts as a cancel. The listing or saving below runs only if the flag has been
    // cleared while the popup was open.
    DialogueAnnule = true;
    MenuFichiersRecents();
    if (!DialogueAnnule) {
        // The level is selected again because EnregistrerCarteNiveauForm works on Courant().
        Rendre(l);
        if (sauver) EnregistrerCarteNiveauForm(false);
        else Lister(l);
    }
    DialogueAnnule = false;
}

void DoubleCliquerDossier(int16_t niveau)
{
    Rendre(niveau);
    const int16_t l = Courant();
    QString nom, dossier;
    GestFichiers::SeparerChemin(N(l).CheminFichier, nom, dossier);
    // Only the file name of the old path is kept, so a path without one gives nothing to look for
    // in the user's folder.
    if (nom.isEmpty()) return;
    AfficherFichierCarte(l, DossierDocuments + QStringLiteral("Velmor_Gam/"), nom);
}

QString InfoBulleNomFichier(int16_t niveau)
{
    const bool bulles = ServicesMenusSaisie.InfoBullesActives ? ServicesMenusSaisie.InfoBullesActives() : true;
    if (!bulles) return QString();
    // The name as the file label shows it.
    const QString nom = EtiquettesFichierNiveau(N(niveau).CheminFichier).nom;
    return Ressources::TexteParametres(3586, {QStringLiteral("|1"), u'"' + nom + u'"'});
}

// Saves in four stages: settle a target path that is not refused, require a name, ask about text
// the line cannot hold, then write. Stopping at any of the first three returns false with
// DialogueAnnule true. A failed write also returns false, but does not set the flag here. The
// level saved is Courant(), so select it with Rendre first.
bool EnregistrerCarteNiveauForm(bool choisir)
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    QString chemin = c.CheminFichier;
    DialogueAnnule = false;
    // The chooser opens when it was asked for, when there is no path, or when the path is refused,
    // and opens again until the choice is accepted or cancelled. With an acceptable path and
    // `choisir` false the body does not run at all.
    while ((choisir || chemin.trimmed().isEmpty() || !RefusCibleEnregistrement(chemin).isEmpty()) && !DialogueAnnule) {
        // A blank path has nothing to refuse, so the chooser opens without a message first.
        const QString refus = chemin.trimmed().isEmpty() ? QString() : RefusCibleEnregistrement(chemin);
        if (!refus.isEmpty()) {
            Messages::Afficher(refus);
            // Paths ending in .gam_ or .ga_ stay in their folder; any other refused path is
            // redirected before the chooser opens on it.
            if (!chemin.endsWith(QStringLiteral(".gam_"), Qt::CaseInsensitive) &&
                !chemin.endsWith(QStringLiteral(".ga_"), Qt::CaseInsensitive)) {
                // A file of the backup folder: the same name in the user's chart folder.
                QString nom, dossier;
                GestFichiers::SeparerChemin(chemin, nom, dossier);
                chemin = DossierDocuments + QStringLiteral("Velmor_Gam/") + nom;
                c.CheminFichier = chemin;
            }
        }
        const bool choisi = ChoisirFichierCartes(chemin, true, false);
        // The request for the chooser is met by one pass. Left set, it would keep the loop going
        // after a good choice.
        choisir = false;
        if (!choisi || DialogueAnnule) {
            DialogueAnnule = true;
            return false;
        }
        // The choice comes back through the current file and folder, and is stored in the level at
        // once, so it survives even if the save stops at a later stage.
        chemin = DossierCourant + NomFichierCourant;
        c.CheminFichier = chemin;
        AjouterFichierCartesRecent();
    }
    // A name made of spaces counts as missing. The user gets a message and the focus, and the flag
    // tells callers that nothing was saved.
    if (c.Nom.trimmed().isEmpty()) {
        AfficherMessageSaisie(Texte(2221), kMagenta);
        FocusPremierChamp();
        DialogueAnnule = true;
        return false;
    }
    // Trimmed before the fields are collected, so outer spaces reach neither the check of what the
    // line can hold nor the saved chart.
    c.Nom = c.Nom.trimmed();
    const SaisieNiveau champs = Saisie::ChampsPourLigne(l);
    // The user is told what the line keeps of a name, town or code it cannot hold as typed, and
    // may go back to the form (Cancel) instead of saving.
    const QString garde = TexteGardeParLigne(champs);
    // RemplacementSilencieux skips this question; ConvertirCoordonneesFichier sets it so that a
    // run over a whole file does not stop at every chart.
    if (!garde.isEmpty() && !RemplacementSilencieux &&
        Messages::Afficher(garde, Texte(2184).replace(QStringLiteral("&&"), QStringLiteral("&")),
                           Messages::Boutons::OkAnnuler) == Messages::Reponse::Annuler) {
        FocusPremierChamp();
        DialogueAnnule = true;
        return false;
    }
    QList<MessageNiveau> messages;
    const bool ok = EnregistrerCarteNiveau(champs, chemin, messages);
    // The messages are shown whatever the result, so a failed save gives its reasons too. The
    // recent list gets an entry only after a successful one.
    for (const MessageNiveau& m : messages) AfficherMessageSaisie(m.texte, m.couleur);
    if (ok) AjouterFichierRecent(30, 39, LigneCarteCourante);
    return ok;
}

// ---------------------------------------------------------------------------------------------------
// The simplified form's command labels
// ---------------------------------------------------------------------------------------------------

void CliquerNouveau(int16_t niveau)
{
    Rendre(niveau);
    RemplirSaisieDepuisCarte(1, 0);
    // The prompt for the name depends on the level's record after the refill, so this test cannot
    // move above it.
    if (Enreg(Courant()).Nom) InviterNomTheme();
    FocusPremierChamp();
}

void CliquerAncien(int16_t niveau)
{
    Rendre(niveau);
    RemplirSaisieDepuisCarte(2, -1);
    // The offset is worked out after the refill, from the date and place now in the level; the
    // town button comes last because it depends on the refilled country.
    Ete::CalculerDecalageUT();
    ActiverVille(Courant());
}

void CliquerOuvrir(int16_t niveau)
{
    // The focus moves only when the level changes, so opening a file on the current level leaves
    // the cursor where it was.
    if (niveau != Courant()) {
        Rendre(niveau);
        FocusPremierChamp();
    }
    CliquerFichier(niveau);
}

void CliquerSauverSous(int16_t niveau)
{
    Rendre(niveau);
    DialogueAnnule = false;
    EnregistrerCarteNiveauForm(true);
    // Done whatever the save returned. A file chosen before the save stopped, for example for lack
    // of a name, is therefore still remembered as the level's file.
    MemoriserFichierNiveau(Courant());
    OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
    // A cancel belongs to this command alone and must not be read by the next one.
    DialogueAnnule = false;
}

// ---------------------------------------------------------------------------------------------------
// The menus and the level buttons
// ---------------------------------------------------------------------------------------------------

void CliquerBoutonNiveau(BoutonNiveau bouton, int16_t niveau)
{
    // The first argument of RemplirSaisieDepuisCarte picks the filler and the second its source.
    // For the copy buttons the source level is the button number less one, so kIni3 copies from
    // level 2.
    Rendre(niveau);
    switch (bouton) {
    case kIniH: RemplirSaisieDepuisCarte(0, 0); break;
    case kIni1: RemplirSaisieDepuisCarte(3, 0); break;
    case kIni2: RemplirSaisieDepuisCarte(3, 1); break;
    case kIni3: RemplirSaisieDepuisCarte(3, 2); break;
    case kIniDel:
        // The UT offset is recalculated for this filler alone; the other buttons do not ask for it
        // here.
        RemplirSaisieDepuisCarte(2, -1);
        Ete::CalculerDecalageUT();
        break;
    }
}

namespace {

void ExecuterThemes(const ElementMenuSaisie& e)
{
    const int16_t l = e.niveau;
    if (e.action == QLatin1String("nouveau")) {
        if (SaisieSimplifiee) {
            CliquerNouveau(l);
        } else {
            Rendre(l);
            // The same refill as CliquerNouveau, but the full form does not prompt for a name.
            RemplirSaisieDepuisCarte(1, 0);
            FocusPremierChamp();
        }
        MemoriserFichierNiveau(l);
        OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
    } else if (e.action == QLatin1String("ouvrir")) {
        CliquerFichier(l);
    } else if (e.action == QLatin1String("enregistrer")) {
        Rendre(l);
        EnregistrerCarteNiveauForm(false);
        // With start code 528 in the full form, the level's chart browser moves on after the save
        // command, so a file can be worked through chart by chart.
        if (!SaisieSimplifiee && CodeDemarrage == 528 && ServicesMenusSaisie.CarteSuivante)
            ServicesMenusSaisie.CarteSuivante(l);
    } else if (e.action == QLatin1String("enregistrersous")) {
        Rendre(l);
        EnregistrerCarteNiveauForm(true);
        MemoriserFichierNiveau(l);
        OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
    } else if (e.action == QLatin1String("echanger")) {
        SA::EchangerCartes();
    } else if (e.action == QLatin1String("convertir")) {
        if (!SaisieSimplifiee) SA::ConvertirFichierCartes();
    }
}

// The first two actions concern the whole form and return before a level is selected. The others
// are level fillers: they share the Rendre before them and the town button update after them.
void ExecuterInitialisation(const ElementMenuSaisie& e)
{
    if (e.action == QLatin1String("effacerauto")) {
        auto& x = MenusFormSaisie.menus[2].elements;
        // The tick is held in element 0, which does not exist until the menus have been captioned.
        // `x` refers to the vector itself, so it stays valid through the resize.
        if (x.empty()) LibellerMenusSaisie();
        x[0].coche = !x[0].coche;
        // Stored as "True" or "False" in the line of the form in use, the same line
        // AfficherMenusSaisie reads to set the tick.
        OptionsVoisins::DefinirFichiers(SaisieSimplifiee ? 86 : 87,
                                        x[0].coche ? QStringLiteral("True") : QStringLiteral("False"));
        return;
    }
    if (e.action == QLatin1String("lieuhabituel")) {
        if (SaisieSimplifiee) return;
        // The kind is reset before DebuterSaisie, so the entry restarts with kind 0.
        NiveauxSaisie.TypeSaisie = 0;
        DebuterSaisie(true, true, false);
        FlagAbandon = false;
        return;
    }
    const int16_t l = e.niveau;
    if (e.action == QLatin1String("intervertir") && SaisieSimplifiee) GestionSaisie::RemplirNiveau0SiVide();
    // Comes after the filling of level 0, so that level `l` is the current one for the fillers
    // below whatever that call selected.
    Rendre(l);
    if (e.action == QLatin1String("dernier")) {
        RemplirSaisieDepuisCarte(2, -1);
        // The full form's calendar has to follow the reloaded chart's Julian flag before the
        // offset is calculated; 1 stands for Julian, 0 otherwise.
        if (!SaisieSimplifiee) CalendrierSaisie = N(l).Julien ? 1 : 0;
        Ete::CalculerDecalageUT();
    } else if (e.action == QLatin1String("jour")) {
        RemplirSaisieDepuisCarte(0, 0);
    } else if (e.action == QLatin1String("copier")) {
        RemplirSaisieDepuisCarte(3, e.argument);
    } else if (e.action == QLatin1String("intervertir")) {
        RemplirSaisieDepuisCarte(4, e.argument);
    }
    ActiverVille(l);
}

}  // namespace

// An unknown item or a separator does nothing. The `visible` flag is not consulted here, so
// offering the right items is up to the menu bar; the handlers themselves test just the form where
// it matters.
void ExecuterMenuSaisie(MenuSaisie menu, int16_t item)
{
    const ElementMenuSaisie* e = MenusSaisieTable::Element(menu, item);
    if (!e || e->separateur()) return;
    switch (menu) {
    case MenuSaisie::Themes: ExecuterThemes(*e); break;
    case MenuSaisie::Rechercher: {
        // In the simplified form item 3 searches for level 1, which is made current first. For the
        // other items the search works on the level already current.
        if (SaisieSimplifiee && item == 3) Rendre(1);
        const int16_t l = NiveauxSaisie.NiveauSaisieCourant;
        // Skips the search when no level is current or the current one lies beyond the last level
        // of this entry kind. The item number is passed on as the search scope.
        if (l >= 0 && l <= GetDernierNiveauSaisie() && ServicesMenusSaisie.ChercherNom)
            ServicesMenusSaisie.ChercherNom(false, item, l);
        break;
    }
    case MenuSaisie::Initialisation: ExecuterInitialisation(*e); break;
    case MenuSaisie::Choix:
        if (SaisieSimplifiee) break;
        if (e->action == QLatin1String("julien")) {
            const int16_t l = e->niveau;
            ChampsNiveau& c = N(l);
            c.Julien = !c.Julien;
            // The flag can be toggled before the menus have been captioned; the tick is then left
            // out rather than written past the end of the vector.
            if (item < int16_t(MenusFormSaisie.menus[3].elements.size()))
                MenusFormSaisie.menus[3].elements[size_t(item)].coche = c.Julien;
            Rendre(l);
            // The calendar is switched before the offset is calculated, in the same order as when
            // the last chart is reloaded.
            CalendrierSaisie = c.Julien ? 1 : 0;
            Ete::CalculerDecalageUT();
        } else if (e->action == QLatin1String("options")) {
            GestionOptions::AfficherOptions(418);
        }
        break;
    case MenuSaisie::Conv:
        // Item 1 wrote a protected chart file from a fixed folder of the developer's machine; it is
        // not part of this program.
        if (item == 0 && !SaisieSimplifiee) ConvertirCoordonneesFichier();
        break;
    }
}

// Walks the chart file through the browser. For every chart it repeats the town search, saves, and
// accepts the result when level 0 has no message left. If no CarteSuivante is installed, the chart
// on screen is the only one treated.
int32_t ConvertirCoordonneesFichier()
{
    Rendre(0);
    int32_t enregistres = 0;
    // At most one pass per chart of a file of the largest size a chart file may hold.
    for (int32_t garde = 0; garde < 1000000; ++garde) {
        bool fait = false, enregistre = false;
        // Up to three tries. Success is judged by the absence of messages, not by the save's
        // result: a chart saved on all three tries but still leaving a message uses them all,
        // beeps each time, and adds 1 to the count, not 3.
        for (int essai = 0; essai < kEssaisConversion && !fait; ++essai) {
            ChampsNiveau& c = N(0);
            // The automatic town search cleared and ticked again.
            c.VilleAuto = false;
            ViderNotes();
            c.VilleAuto = true;
            // The search is marked as due and the level's stored town emptied before
            // VilleTravailDiffere is called directly, so the search is done before the save that
            // follows.
            VilleARechercherNiveau[0] = true;
            VilleNiveau[0].clear();
            GestionSaisie::VilleTravailDiffere();
            // Both flags cover the save alone and are dropped straight after it, so that saves
            // made by hand ask their questions again.
            RemplacementSilencieux = true;
            EnregistrementSilencieux = true;
            if (EnregistrerCarteNiveauForm(false)) enregistre = true;
            RemplacementSilencieux = false;
            EnregistrementSilencieux = false;
            fait = N(0).Messages.isEmpty();
            if (!fait && servicesEntree.Bip) servicesEntree.Bip();
        }
        // A chart tried again counts once.
        if (enregistre) ++enregistres;
        Rendre(0);
        if (!ServicesMenusSaisie.CarteSuivante || !ServicesMenusSaisie.CarteSuivante(0)) break;
    }
    return enregistres;
}

}  // namespace S0A

namespace SA {

namespace {

// A level's chart file can take part in an exchange: it exists, or it can be made where it is
// named (the probe leaves no file behind: the exchange makes it when a chart goes into it).
bool FichierEchangeable(const QString& chemin)
{
    // Receives the type that CheminSelonType reports; only the returned path matters here.
    int16_t type = 0;
    if (QFileInfo(chemin).isFile() || QFileInfo(GAM::CheminSelonType(chemin, type)).isFile()) return true;
    // A path that ends in a folder names no file that could be made.
    if (GestFichiers::DernierElementChemin(chemin).trimmed().isEmpty()) return false;
    QFile essai(chemin);
    // NewOnly makes the open fail if the file exists, so the probe cannot empty or delete a file
    // that is already there. A missing folder or missing write permission also ends here with
    // false.
    if (!essai.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    essai.close();
    essai.remove();
    return true;
}

}  // namespace

// Nothing is changed until both files have passed the checks and have proved to be different. The
// first one to fail is named in the message and ends the command.
void EchangerCartes()
{
    const QString f0 = FormulaireSaisie.Niveaux[0].CheminFichier;
    const QString f1 = FormulaireSaisie.Niveaux[1].CheminFichier;
    for (const QString& f : {f0, f1}) {
        if (FichierEchangeable(f)) continue;
        Messages::Afficher(Ressources::TexteParametres(4908, {QStringLiteral("|1"), f}));
        return;
    }
    // Compared without regard to case, so "A.gam" and "a.gam" in one folder count as the same
    // file.
    if (f0.compare(f1, Qt::CaseInsensitive) == 0) {
        Messages::Afficher(Texte(5326));
        return;
    }
    // The two files become the chart files of the natal and the second level in the file
    // settings (lines 0 and 10, 1 and 13), saved before the window opens.
    static const int kLignes[2][2] = {{0, 10}, {1, 13}};
    for (int l = 0; l < 2; ++l) {
        // The current file is switched on each pass because the settings are read from it; after
        // the loop level 1's file is the current one.
        GestFichiers::SetFichierCourant(l == 0 ? f0 : f1);
        OptionsVoisins::DefinirFichiers(kLignes[l][0], NomFichierCourant);
        OptionsVoisins::DefinirFichiers(kLignes[l][1], DossierCourant);
    }
    OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
    if (ServicesMenusSaisie.EchangerFichiers) ServicesMenusSaisie.EchangerFichiers(f0, f1);
    // Cancel in the window has put both files back: the entry goes on as after any other command.
    DialogueAnnule = false;
}

// The direction follows from the type of level 0's file: 1 is exported to QCK, 3 (AAF) and 4 (QCK)
// are converted to Gam, and any other type ends the command without a message.
void ConvertirFichierCartes()
{
    GestFichiers::SetFichierCourant(FormulaireSaisie.Niveaux[0].CheminFichier);
    const int16_t genre = GAM::TypeFichierCartes(NomFichierCourant);
    if (genre == 1) {
        const GAM::ResultatExportQck r = GAM::ExporterFichierQck(DossierCourant + NomFichierCourant);
        if (!r.ok && !r.erreur.isEmpty()) Messages::Afficher(r.erreur);
        return;
    }
    if (genre != 3 && genre != 4) return;
    const QString sorte = genre == 3 ? QStringLiteral("AAF") : QStringLiteral("QCK");
    const QString invite = QStringLiteral("Ajouter l'origine du fichier dans les Notes. Texte à introduire :");
    const QString defaut = QStringLiteral("Conversion de fichier ") + sorte;
    ModeleSaisieTexte m;
    m.legende = sorte + QStringLiteral(" -> Gam");
    m.libelle = invite;
    m.texte = defaut;
    DialogueAnnule = false;
    if (ServicesDialogues.AfficherSaisieTexte) ServicesDialogues.AfficherSaisieTexte(m);
    // Cancel drops the note but not the conversion, which goes on with an empty text. If no dialog
    // is installed, the default sentence becomes the note.
    const QString note = DialogueAnnule ? QString() : m.texte;
    DialogueAnnule = false;
    GAM::ConvertirFichierVersGam(genre, note, ServicesRechercheSaisie.LegendeFormulaire);
}

}  // namespace SA
