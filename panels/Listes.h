#pragma once
// The command lists of the panels (read once from the shipped table ListesPanneaux.tsv) and their
// text forms: the joined form "039,102," and the coloured form "575,0;440,1;" whose digits run
// 0..8 over the whole list. Also the captions of the chart bars' buttons (LegendesBarres.tsv),
// the menu group of a main-window menu, and the commands that never get a button by themselves.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Metro {

// ---- The shipped lists ----
struct ListesPanneaux {
    std::map<QString, std::vector<std::vector<int16_t>>> groupes;   // list name -> groups in order
    std::vector<int16_t> Commandes(const QString& liste) const;
};
// Reads the table (comment lines "#", a header line, then "list<TAB>group<TAB>numbers"); a bad
// line is reported in `erreurs` ("line n: reason") and skipped.
ListesPanneaux LireListes(const QString& texte, QStringList* erreurs = nullptr);
const ListesPanneaux& ListesLivrees();

// ---- Text forms ----
QString JoindreCommandes(const std::vector<int16_t>& commandes);
QString AjouterCouleursListe(const QString& jointe);
// The entries of a coloured list, read as the builders read them: the number before each ",",
// the text going on three characters after it.
std::vector<int16_t> LireListeCouleurs(QString liste);

// The default list of the chart bars (coloured form; ListeBarresDefaut), the further direct
// commands of the bars (joined form), the default list of the function screen (coloured form).
QString GetPanneauxDefaut();
QString GetCommandesDirectesBarre();
QString GetEcranFonctionsDefaut();
// A bar button runs this command at once: its "000," is in the two lists.
bool EstCommandeDirecteBarre(int32_t commande);

// ---- Menu groups and exclusions ----
// The group of a main-window menu array by its name ("Men1" 1 ... "Men9" 10); -1 gives no button.
int16_t GetGroupeMenu(const QString& tableau);
// The command never gets a button by itself (quit, print, option sets, documents ...).
bool EstCommandeExclue(int32_t commande);
// The command never gets a generated chart-bar button.
bool EstExclueBarre(int32_t commande);

// ---- Captions of the chart bars ----
// The caption text number of a command, 0 when the table has none.
int32_t TexteLegendeBarre(int32_t commande);

}  // namespace Metro
