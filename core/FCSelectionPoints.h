#pragma once
// The display-level test of chart points (FC::PointSelectionne) asked for many points of one slot
// in a row: what does not depend on the point is worked out once.

#include <QChar>

#include <cstdint>

namespace FC {

// The same question for many points of one slot at one level: what does not depend on the point
// (the selection string that the chart command and the slot choose, the slot's centre rule and
// houses' rule) is worked out once, when it is made. Valid while nothing changes the options, the
// commands, the slots' centres or the chart levels: make it, ask the points of a run, drop it.
class SelectionPoints {
public:
    SelectionPoints(bool avecNiveau2, int16_t slot, int16_t niveau);
    // PointSelectionne(avecNiveau2, slot, point, niveau) for a point >= 0.
    bool Selectionne(int16_t point) const;
    // The answers given before the selection string is read (the two points of the options under
    // command 181, the extra points of type 4 at level 1 of commands 117, 636 and 637): true, with
    // the answer, for those.
    bool ReponseAvantChaine(int16_t point, bool& reponse) const;
    // The option string that holds the selection's digits.
    int Chaine() const { return chaine_; }

private:
    enum class Masque : int8_t { Aucun, Chaine10, SansAngles, PointsOptions };
    int Chiffre(int16_t point) const;
    bool SommesCachees() const;
    const QChar* chiffres_ = nullptr;   // the selection string's characters
    qsizetype nombreChiffres_ = 0;
    bool etatSlot_ = false;             // the slot's point states are there to be read
    bool sansFichierCache_ = false;     // a point without its file is not shown
    mutable int8_t sommesCachees_ = -1;
    bool forceNiveau2_ = false;
    bool maisonsSansHeure_ = false;
    Masque masque_ = Masque::Aucun;
    int16_t slot_;
    int16_t niveau_;
    int16_t regle_ = 0;
    int chaine_ = 11;
};

}  // namespace FC
