#pragma once
// The symbols page (547) of the options loop: the window over the record of
// dialoguesoptions/PageSymboles.h. Tab "P" (frame CadPla): the planets' styles ChxSymbPla(0..4)
// and their designs ChxPla(4..18); tab "Z" (frame CadZod): the signs' styles ChxSymbZod(0..5) and
// the Capricorn designs ChxPla(2..3); the previews of the font styles; the two advanced switches
// CmdAvance (Mercury and Venus exchanged) and CmdAvanceSigne (signs of the southern hemisphere).

#include "dialoguesoptions/PageSymboles.h"
#include "dialoguesoptions/forms/PageOptions.h"

class QGroupBox;
class QLabel;
class QRadioButton;

class FrmOptSymb : public PageOptions {
    Q_OBJECT

public:
    explicit FrmOptSymb(QWidget* parent = nullptr);

    std::array<QRadioButton*, 6> ChxSymbZod{};
    std::array<QRadioButton*, 5> ChxSymbPla{};
    std::array<QRadioButton*, 19> ChxPla{};   // 2..18 used
    std::array<QGroupBox*, 7> CadSym{};       // 1..6 used
    QGroupBox* CadSymbPla = nullptr;
    std::array<QLabel*, 6> LibPlaAf{}, LibZodAf{};   // 1, 4 (and 5 for the signs) used
    // The picture previews: style 2 the BMP files of the user's symbols folder, style 3 the GIF
    // files of the program; twelve boxes a row (planets 0 to 11, signs Aries to Pisces), each at
    // its own place: a box shows its picture when its file exists, else the first stands empty and
    // the others are hidden.
    std::array<QWidget*, 4> CadPlaAf{}, CadZodAf{};   // 2 and 3 used
    std::array<QLabel*, 12> PicPla2{}, PicPla3{}, PicZod2{}, PicZod3{};
    QPushButton *CmdAvance = nullptr, *CmdAvanceSigne = nullptr;

    PageSymboles::Etat Lire() const;

protected:
    void Ecrire() override;
    // Cancel puts the switches back with the options: the names of Mercury and Venus follow.
    void Annule() override;

private:
    void Appliquer();
    void Avance(bool signes);
    static QString GR1Caractere(int16_t code);
    QWidget* RangeeImages(QWidget* parent, const QString& nom, const QString& nomBoite,
                          std::array<QLabel*, 12>& boites);
    // Paints a picture file into a preview box: nothing when the file is missing, else the box is
    // shown on the preview row's background, the picture stretched over it and ANDed with it.
    void ChargerPic(const QString& fichier, QLabel* boite) const;
    PageSymboles::Etat m_reference;
    bool m_nomsRefaits = false;   // the Mercury and Venus switch rebuilt the names
};
