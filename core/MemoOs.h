#pragma once
// A copy of the three point-selection strings of the options (string options 10, 11 and 20:
// the natal, level-2 and level-3 chart), so that a computation may change them for its own use
// and put them back when it ends. The caller always calls OsMemo before OsRestaure.
//
// The string options belong to the options store, a layer above this one: it hands its slots
// over once at start-up through DefinirAccesOptStr.

#include <QString>

class MemoOs {
public:
    // The slot of the string options with a given number.
    using AccesOptStr = QString& (*)(int indice);
    static void DefinirAccesOptStr(AccesOptStr acces);

    void OsMemo();       // slots 10, 11, 20 -> Copie10, Copie11, Copie20
    void OsRestaure();   // and back into the same slots

    QString Copie10, Copie11, Copie20;
};
