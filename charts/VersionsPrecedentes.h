#pragma once
// Folders of the earlier versions of the program (module PO). Their data folders stand beside
// ours: the parent of DossierDocuments holds "Velmor85/" (versions 8.5 and 8.7), "Velmor9/",
// "Velmor95/" and "Velmor10/"; the last two keep their charts in "Velmor_Gam/" and their options in
// "Velmor_Options/", the first two keep both in the folder itself. The file settings take an earlier
// version's last chart file and options over on a first run; the backup restore offers them.

#include <QString>

namespace PO {

// Number of earlier versions (indexes 0 to 3, oldest first).
inline constexpr int kNombreVersionsPrecedentes = 4;

// Kind 0 the version's folder, 1 its chart folder, 2 its options folder (each ending with "/").
// `libelle` receives the version's label ("v8.5/v8.7", "v9.0", "v9.5", "v10"). Without a "/"
// before the last component of DossierDocuments the answer is DossierSauvegardeDefaut; an index
// outside 0 to 3 gives the parent folder alone. `libelle` is left alone in both cases.
QString DossierVersionPrecedente(int type, int index, QString* libelle = nullptr);

}  // namespace PO
