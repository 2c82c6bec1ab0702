#pragma once
// The signification condition files (".SIG", command 356): conditions made one after the other
// with the statistics selection dialog, written as an interpretation script that computes the
// chart and then tests each condition:
//
//   # CALCUL THEME
//   N
//
//   '<the condition's description>
//   «<the condition's query>
//
// The file is chosen with the save dialog of the significator files (its name and folder are kept
// in the file settings, lines 3 and 6); an existing file is replaced only when the user agrees.
// The conditions made before the user stops (Cancel in the selection dialog, or Cancel to "another
// condition?") are written; the file is written once, through the checked writer, in the encoding
// of the scripts (Windows-1252, CR LF).

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace GENSTT {

struct ConditionSignificateur {
    QString description;
    QString requete;
};

// The bytes of a condition file holding `conditions` (the header alone when there is none).
QByteArray ContenuFichierSignificateur(const std::vector<ConditionSignificateur>& conditions);

// One condition made by the user; false when the selection dialog was cancelled.
using ChoixCondition = std::function<bool(ConditionSignificateur&)>;

// The command: asks the file, the conditions (through `choisir`, the selection dialog by
// default), writes the file and the file settings. False when nothing was written (cancelled at
// the file dialog or at the replacement question, or the write failed, which is told).
bool EcrireScriptCondition(const ChoixCondition& choisir);

}  // namespace GENSTT
