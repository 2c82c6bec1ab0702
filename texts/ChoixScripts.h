#pragma once
// The choice of an interpretation script in the natal text dialog, apart from its widgets: the
// scripts of a kind listed from the user's rich-text folder (Velmor_Rtf/) and then from the
// scripts folder (a name already listed is not listed twice), each titled from its first line
// "[n^]title" (n from 8000 to 8999: the title is text n; another n keeps the whole line), the
// maker's scripts (title holding "VELMOR") hidden in Italian, the special files ("_Vol.", "_Cha.",
// "_The.", "_Leo.") shown only in French, the user's own scripts marked as such, and the choice
// remembered per kind of script as two digits in a settings line.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace ChoixScripts {

inline constexpr int kScriptsMax = 1000;

struct Script {
    QString chemin;
    QString titre;
    bool fabricant = false;
    bool special = false;
    bool sansTitresParagraphes = false;   // the paragraph-title choice is switched off for it
};

struct Choix {
    std::vector<Script> scripts;
    int selection = -1;       // the option chosen (-1 none)
    bool titresVisibles = true;
};

// The paths of the scripts whose names match the pattern ("*.int"; letter case ignored), from the
// two folders in this order, at most kScriptsMax, each folder's names sorted.
QStringList ListerScripts(const QString& dossierRtf, const QString& dossierScripts, const QString& motif);
// The option of one script from its first line (an empty first line: nothing).
bool DecrireScript(const QString& chemin, const QString& premiereLigne, Script& script);
// The options shown for the interface language and the command, with the one remembered chosen.
Choix Preparer(const QStringList& chemins, int16_t langue, int16_t commandePrecedente, int dernier);
// The index remembered for a kind of script (1..9) in the settings line; -1 when none.
int IndexMemorise(const QString& ligne, int genre);
// The settings line with the index of a kind of script written in it ("00" form).
QString Memoriser(QString ligne, int genre, int index);
// Whether the paragraph-title box is enabled for an option.
bool TitresActifs(const Choix& choix, int index, int16_t commandePrecedente);

// The maintenance rewrite of a script's point lists: every line copied as read, except the
// point-list line of each section that has one, which becomes the list of the points shown
// (`points1` for chart 1, `points2` for chart 2), unless it is "24,23," or "23,24,". The sections
// ("#" then the command at characters 3 to 5): PLA two lines, two more when the last FOR's second
// number is above 0, then chart 1's list; P12 as PLA, one more line, then chart 2's list; FOR its
// two numbers written back one a line; ASP one line, then chart 2's list; the sign and house
// prefixes of the keys (`prefixes`) and GOU, GMS, PGO, PGM, GMA one line, then chart 1's list.
QStringList RecrirePointsScript(const QStringList& lignes, const QString& points1, const QString& points2,
                                const QStringList& prefixes);

}  // namespace ChoixScripts
