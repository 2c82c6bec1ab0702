#pragma once
// The tools program's logic: its command line (mode and folder), the main program's folder, the
// interface language with its switches, the captions and messages by language, and the actions
// of its buttons that do not need a window.

#include <QString>

#include <cstdint>

namespace Revaru {

// What the command line asks: a mode number, then possibly the main program's folder.
struct LigneCommande {
    int mode = 0;        // 0 when the line does not begin with a number
    QString dossier;     // empty when no folder is given
};
// Mode 1 shows the launcher menu; 6 and 7 hide the update button; 7 and 8 start the main program
// on quitting; 8 asks for the update at once.
LigneCommande LireLigneCommande(const QString& ligne);

// The main program's folder, ending with "/": the tools program's own folder, or its parent when
// the tools program sits in a subfolder "Revaru"; a folder given on the command line wins.
QString DossierProgramme(const QString& dossierExecutable, const QString& dossierLigne);
// The main program in that folder.
QString ProgrammePrincipal(const QString& dossierProgramme);

// The language (1 French, 2 English, 3 Italian, 4 Spanish, 5 German, 6 Arabic; 0 none): the
// stored setting, then the switches /FR /US /IT /SP of the command line (any case, anywhere but
// in the folder), each one found stored; the last of that order wins.
int16_t InitLangue(const QString& ligne);
// The setting as the tools program reads it (a number, or a two-letter code).
int16_t LangueStockee();
bool StockerLangue(int16_t langue);
// The language the tools program speaks when none is stored: the main program's language at its
// next start without a switch, that is the stored one, else the environment's (LC_ALL,
// LC_MESSAGES, LANG) when it names one, else English (2).
int16_t LangueProposee();

// Captions and messages of the tools program in a language (2, 5 and any language without texts
// of its own share the English ones).
struct Textes {
    QString fenetre, quitter, miseAJour, desinstaller, langue;
    QString conseilA, conseilB, questionC, echecMiseAJour, echecDesinstallation;
    QString progression;   // the progress window's caption while the update is handed over
};
Textes TextesLangue(int16_t langue);
// The question asked before the update page opens; mode 8 leaves out the first advice.
QString QuestionMiseAJour(int16_t langue, int mode);

// The language a row of the language dialog stands for (0 English, 1 French, 2 German, 3 Italian,
// 4 Spanish); 0 for any other row.
int16_t LangueDeLigne(int ligne);

// Mode 15 refuses a user who is not an administrator with this box (in every language), and
// the tools program ends; mode 14 does not ask.
inline constexpr const char16_t* kCompteInvite = u"Ne fonctionne pas avec un compte invité";
// Whether the user administers this computer: the superuser, or a member of a group that may
// act as it (sudo, wheel, admin).
bool EstAdministrateur();

// The uninstaller to offer: the one the installation recorded, else the uninstaller of the program
// folder ("unins000", a program); empty for none (a package manager's installation leaves none).
QString CheminDesinstallation(const QString& dossierProgramme);
// Starts the uninstaller (a program, without arguments). True when it started.
bool DemarrerDesinstallation(const QString& chemin);

// Quitting in modes 7 and 8 starts the main program when it is in its folder. True when started.
bool DemarrerProgrammePrincipal(int mode, const QString& dossierProgramme);

// The main program's launcher in the user's desktop folder (the launcher menu of mode 1): written
// only when no launcher of that name is there. True when written.
bool CreerLanceurProgramme(const QString& dossierBureau, const QString& dossierProgramme);

}  // namespace Revaru
