#pragma once
// The program's folders. Start-up fills them once; every path below them is built by
// concatenation, so each folder path ends with its separator "/".

#include <QString>

// Installed data folder: share/velmor11/ beside the executable's bin/ folder (or the folder
// named by the environment variable VELMOR11_DATA).
inline QString DossierProgramme;
// The user's documents folder (XDG documents).
inline QString DossierDocuments;
// The user's application data folders (XDG data).
inline QString DossierAppData;
inline QString DossierLocal;
// A private temporary folder made at start-up (mode 0700) and removed at quit.
inline QString DossierTemp;
// Data shared by every user of the machine: the first system-wide data folder of the desktop's
// data path ($XDG_DATA_DIRS, by default /usr/local/share/) + "VELMOR/Velmor11/", made when the
// account may write there (an installation run by the administrator), left as it is otherwise.
inline QString DossierCommun;
// The system data folder: DossierAppData; DossierDocuments + "Velmor_Dat/" under the switch PERSO;
// DossierCommun under the switch ALLUSER (PERSO wins when both are given).
inline QString DossierSysteme;
// The folder of the separate city-database product: the value "App Path" of its settings key
// (RegKeys::kCleVilles) with "/" added; empty when that product is not installed.
inline QString DossierAtlas;

namespace Dossiers {

// Appends "/" to a folder path that lacks it.
QString TerminerParBarre(const QString& dossier);

// The installed data folder for an executable placed in `dossierExecutable`.
QString DossierDonneesInstalle(const QString& dossierExecutable);

// Looks a file name up case-insensitively inside a folder of ours; returns the full path of
// the file as it is on disk, or the folder + name unchanged when nothing matches.
QString CheminSansCasse(const QString& dossier, const QString& nom);

}  // namespace Dossiers
