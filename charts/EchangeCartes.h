#pragma once
// The exchange of charts between two chart files (the logic of the exchange window): the charts
// of both files listed side by side, moving, copying and transferring every chart from one side
// to the other, deleting charts, and Cancel, which puts both files back byte for byte as they
// were when the exchange opened.
//
// Each listed chart keeps the exact line it came from (ChoixListe.h), so a move or a deletion
// removes that line and no other: not the first chart of the same name, not a line found by
// counting lines one way while the list counted them another. Every change is written at once
// (insertion in name order with the backup copy, EcritureCartes.h); the copies kept for Cancel
// live in memory.

#include "charts/ChoixListe.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace EchangeCartes {

// The window's caption: text 3555, then each file's name in quotes, " & " between them; a
// protected collection is followed by text 4907.
QString LegendeEchange(const QString& fichier0, const QString& fichier1);

// Transfer modes of the buttons: 0 move left to right, 1 right to left, 2 copy left to right,
// 3 right to left, 4 every chart left to right, 5 right to left.
enum Mode : int16_t { Deplacer0To1 = 0, Deplacer1To0, Copier0To1, Copier1To0, Tout0To1, Tout1To0 };

class Echange {
public:
    // Opens the exchange between two chart files (full paths) and keeps their copies for Cancel.
    // False when the two paths name one file.
    bool ouvrir(const QString& fichier0, const QString& fichier1);
    const QString& fichier(int cote) const { return m_fichiers[cote]; }
    const QList<S0A::ElementCarte>& liste(int cote) const { return m_listes[cote]; }
    // A side is a protected collection: its charts are neither deleted nor transferred whole.
    bool protege(int cote) const;
    // Lists side k again from its file.
    void recharger(int cote);
    // Moves or copies the selected entries (indexes of the source list; every entry in modes 4
    // and 5). A chart that stands identically in the target stays where it was (and `bip` is
    // called). Returns the number of charts written into the target.
    int transferer(Mode mode, const QList<int>& selection);
    // Deletes the selected entries of side k from its file. False when nothing was deleted
    // (a protected side, or the file no longer holds a chart: text 5263 is shown).
    bool supprimer(int cote, const QList<int>& selection);
    // The question asked before a deletion: text 1585, the colon, two line breaks, then each
    // selected entry and a line break.
    QString questionSuppression(int cote, const QList<int>& selection) const;
    // Puts both files back as they were when the exchange opened (a file that did not exist is
    // removed). False when a file could not be written back (reported).
    bool annuler();

    // A beep for a chart already standing in the target. Default: nothing.
    std::function<void()> bip;

private:
    std::array<QString, 2> m_fichiers;
    std::array<QByteArray, 2> m_copies;
    std::array<bool, 2> m_existait{};
    std::array<QList<S0A::ElementCarte>, 2> m_listes;
};

}  // namespace EchangeCartes
