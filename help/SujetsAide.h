#pragma once
// Help by context number. Every command, dialog and country carries a number; the topic table
// (SujetsAide.tsv in the program folder) turns it into the name of a page of the help folder of
// the current language. The help of a language is a folder of HTML pages named after the help file
// of its language texts (1008 general, 1006 summer time, 1007 technical): "AIDEGEN.HLP" is the
// folder "aidegen/", its pages in "aidegen/html/<page>.htm". Names are found whatever their case.

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace AIDEWIN {

// The number of the command or dialog whose help F1 and the Help buttons open (0: none yet).
inline int32_t CommandeAide = 0;

// The page of the topic table that no number names and that opens when a page is missing.
inline const QString kPageIndex = QStringLiteral("Sommaire");

// The topic of the help on the help (the help window's own number).
inline constexpr int32_t kSujetAideSurAide = 292;

class TableSujets {
public:
    // Reads the table: one row a line, "<numbers><TAB><page>"; the numbers are single numbers or
    // ranges "a-b" separated by blanks; the page is taken exactly as written (blanks, quotes and
    // accents included) and may be empty. Lines starting with "#" are comments. False with a
    // message (line number and reason) at the first bad line; the rows read before it are kept.
    bool Lire(const QString& texte, QString* erreur = nullptr);
    // Reads the file (UTF-8). False when it cannot be read or is malformed.
    bool Charger(const QString& chemin, QString* erreur = nullptr);

    // The page name of a context number: the row that holds it; 9301 to 9395 without a row of
    // their own give "France" and the last two digits; a number without a row gives its own
    // decimal text. An empty page name stays empty (see PageOuDefaut).
    QString Page(int32_t numero) const;
    // Page, with the empty name replaced by the default page of the file: "4c6w" in the summer-time
    // help, "2ixx" otherwise.
    QString PageOuDefaut(int32_t numero, bool aideEte) const;
    // Whether the number has a row of its own.
    bool AUneLigne(int32_t numero) const;
    // Every page name of the table, in the order of the rows.
    std::vector<QString> Pages() const;
    size_t NombreNumeros() const { return m_pages.size(); }

private:
    std::map<int32_t, QString> m_pages;
    std::vector<QString> m_ordre;
};

// The table of the program folder, read once (empty when the file is missing).
const TableSujets& Sujets();
// Forgets the table read, so that the next call reads it again (a new program folder).
void OublierSujets();

// The help file name lower-cased with the extension of the format: "hlp" turns every ".chm" into
// ".hlp", any other format every ".hlp" into ".chm".
QString ExtensionFichierAide(const QString& nom, const QString& format);
// The help folder of a help file name: the lower-cased name without its extension ("AIDEGEN.HLP"
// gives "aidegen").
QString NomDossierAide(const QString& fichier);

// Where a page is: the help folder under `dossier`, its "html" folder, the page + ".htm", each
// name found whatever its case. Empty when the folder or the page is not there.
QString CheminPage(const QString& dossier, const QString& fichierAide, const QString& page);
// The help folder itself (empty when missing).
QString CheminDossierAide(const QString& dossier, const QString& fichierAide);

// The topic that a request for `numero` opens: 0 and 254 become 241 (the contents); the natal
// chart (78) drawn as a dial becomes 415.
int32_t SujetDemande(int32_t numero, bool dessinCadran);

// ---- Module codes and per-module help documents ----

// The three-letter code of a module number ("DMO" for a number without one).
QString CodeModule(int16_t module);
// The module of a help-document or lesson command (0 for any other command).
int16_t NumeroAideRtf(int16_t commande);
// The help document of the command's module: folder + code + "Help" + language + ".rtf"; for the
// "How to..." command, folder + "HowTo" + language + ".rtf".
QString NomFichierAideRtf(const QString& dossier, int16_t commande, const QString& langue);

}  // namespace AIDEWIN
