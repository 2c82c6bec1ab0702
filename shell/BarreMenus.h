#pragma once
// The main window's menu bar as data. The layout (ten top menus, their items with a command
// number each, the four sub-menus) is read once from donnees/MenuPrincipal.tsv; A2::ConstruireMenus
// turns it into the bar the window shows: captions in the current language from the command
// table's title texts, only the commands that can run now, no separator first, last or twice in
// a row, and the list of option sets in the Options menu. An item whose command waits for a part
// of the program not built yet (the command classes) is shown disabled, never enabled and inert.
// The main window (windows/FrmPelwick) copies the finished record into its QMenuBar and sends
// clicks back through A2::CliquerMenu.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace BarreMenus {

// ---- The layout ----
struct ArticleDispose {
    int16_t index = 0;
    int16_t commande = 0;      // 0: a separator
    QString raccourci;         // "Ctrl+N", "F2" ... (empty: none)
    bool cache = false;        // hidden at design time: the builder decides as for the others
};
struct MenuDispose {
    QString tableau;           // the item array ("Men1", "MenTxt6" ...)
    int16_t rang = -1;         // position in the bar (0-9); -1 for a sub-menu
    int32_t titre = 0;         // title text of a top menu
    int16_t groupe = 0;        // menu group of its clicks
    QString parent;            // a sub-menu: the array and index of the item it hangs from
    int16_t indexParent = -1;
    std::vector<ArticleDispose> articles;
};
struct Disposition {
    std::vector<MenuDispose> menus;       // the top menus in bar order
    std::vector<MenuDispose> sousMenus;   // MenTxt6, Men7B, MenPr
    const MenuDispose* Menu(const QString& tableau) const;
};

// Reads the layout; a broken line is reported ("line n: reason") and skipped.
Disposition LireDisposition(const QString& texte, QStringList* erreurs = nullptr);
// The shipped layout (read once from the resources).
const Disposition& DispositionLivree();

// ---- The built bar ----
struct Article {
    int16_t index = 0;
    int16_t commande = 0;
    QString legende;           // "-" for a separator
    QString raccourci;
    bool visible = false;
    bool actif = false;
    bool coche = false;
    bool separateur = false;
};
struct Menu {
    QString tableau;
    int16_t groupe = 0;
    QString legende;
    bool visible = false;
    QString parent;
    int16_t indexParent = -1;
    std::vector<Article> articles;
    const Article* ArticleDe(int16_t index) const;
};
// The item of the separate text-module product (Shift+F6), shown at the end of the
// Interpretation menu.
struct ArticleProduitTextes {
    QString legende;
    QString raccourci = QStringLiteral("Shift+F6");
    bool visible = false;
    bool actif = false;
};
struct Barre {
    std::vector<Menu> menus;       // top menus in bar order
    std::vector<Menu> sousMenus;
    ArticleProduitTextes produitTextes;
    const Menu* MenuDe(const QString& tableau) const;
};

// What the builder asks of the rest of the program; defaults are the command table, the
// command classes and the option-set list.
struct Sources {
    // Available now, with the command's title text number (0 none).
    std::function<bool(int32_t commande, int32_t& titre)> Disponible;
    // The command's work is built (the command classes); an available item whose command is not
    // is shown disabled. Not set: every command is built.
    std::function<bool(int32_t commande)> Construite;
    // The caption of a title text for a command of the interpretation menu that has a credit
    // line; the title text with "|1" removed when not set.
    std::function<QString(int32_t commande, int32_t titre)> Credit;
    // The option-set files (full paths) shown from the head item of the Options menu on.
    std::function<QStringList()> JeuxOptions;
};
Sources SourcesProgramme();

// Builds the bar from a layout: the whole rule set of the menu builder.
Barre Construire(const Disposition& disposition, const Sources& sources);

// The window of the separate text-module product, which its owner installs: the caption of its
// menu item and the showing of its window. Least answers: the caption of text 8101 ("Chart
// Interpretation..." in English) and an item that stays disabled while no window is installed.
struct ServicesProduitTextesType {
    std::function<QString()> LibelleMenu;
    std::function<void()> Afficher;
};
inline ServicesProduitTextesType ServicesProduitTextes;

// The bar last built, which the main window shows.
inline Barre BarreCourante;

// The window's hook: called after every build so that the window shows the new bar.
inline std::function<void()> AppliquerBarre;

}  // namespace BarreMenus

namespace A2 {

// Builds the bar from the shipped layout into BarreMenus::BarreCourante and lets the main window
// show it.
void ConstruireMenus();
// A click on an item of the bar: the menu group of its array, its command, then the dispatcher
// with its caption; the Options menu saves the options after its command; the window sub-menu
// goes to the window arrangement hook.
void CliquerMenu(const QString& tableau, int16_t index);
// A click on the text-module product's item: its window is shown.
void CliquerProduitTextes();
// The interpretation sub-menu's commands by item index (254 outside 0-8).
int16_t CommandeMenuTxt6(int16_t index);
// The caption rules of one item of a top menu (the "..." rule and the "^" cut).
QString LegendeArticle(int16_t rangMenu, int32_t commande, int32_t titre, const QString& texteTitre,
                       const QString& credit);

}  // namespace A2
