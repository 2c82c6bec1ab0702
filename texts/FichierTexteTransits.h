#pragma once
// The transit text file: which interpretation file the transits text of an interpretation script
// (command 35) reads its paragraphs from. The name comes from the script in use: a name without
// "TRDAT" is the file itself; "TRDATVID..." reads "TRANSITS", "TRDATPLA..." reads the small text
// file of that name in the scripts folder, other "TRDAT..." names read "TRDAT". In that file a line
// holding "[Script]" makes the next line a script to run at once, and a line holding "[File]"
// makes the next line the name of the text file (the last one wins). Every name read there is a
// name inside the scripts folder: an absolute name or a ".." step is refused with a message and
// left out. No hook: the caller gives the folder and the script runner.

#include <QString>
#include <QStringList>

#include <functional>

namespace TT {

struct LectureTexteTransits {
    QString nom;            // the text file's name, without folder, upper-cased when it is the script's
    QStringList messages;   // what the user is told: the names refused
};

// `script` the script's file name (file-settings line 8), `dossier` the scripts folder, `executer`
// runs the path of a script named by a "[Script]" line (inside the folder).
LectureTexteTransits LireFichierTexteTransits(const QString& script, const QString& dossier,
                                              const std::function<void(const QString& chemin)>& executer);
// The same on the text of the file, as read (the fuzz harness and the tests read it without a disk).
LectureTexteTransits LireTexteTransits(const QString& nomScript, const QString& texte, const QString& dossier,
                                       const std::function<void(const QString& chemin)>& executer);

}  // namespace TT
