#pragma once
// The colour picker of the colours page: a hue and saturation spectrum with its cross-hair, a
// lightness bar with its arrow, a sample, and the six boxes hue, saturation, lightness, red,
// green, blue (0..255; hue 255 stands for 360 degrees). Each user change emits the colour typed
// or pointed at; AfficherCouleur loads a colour without emitting.

#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QGroupBox;

class SelecteurCouleur : public QWidget {
    Q_OBJECT

public:
    explicit SelecteurCouleur(QWidget* parent = nullptr);

    QLabel* picSpectre = nullptr;
    QLabel* picLum = nullptr;
    QLabel* picColor = nullptr;
    // The arrow head beside the lightness bar, pointing at the lightness (6 pixels free above and
    // below the bar so that the arrow fits at both ends).
    QLabel* picFlecheLum = nullptr;
    QGroupBox* CadHLSRGB = nullptr;
    std::array<QLineEdit*, 3> txtHLS{}, txtRGB{};

    void AfficherCouleur(int32_t couleur);
    // The colour of the RGB boxes.
    int32_t CouleurSaisie() const;
    // A click (or a drag) on the spectrum or on the lightness bar, in the 0..255 scales.
    void PointerSpectre(int x, int y);
    void PointerLuminosite(int y);

signals:
    void couleurChoisie(int32_t couleur);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void MiseAJour(bool depuisRGB, bool ecrireRGB);
    void BoiteChangee(bool rgb, int i);
    void Ecrire(QLineEdit* boite, int valeur);
    void DessinerFlecheLum(int niveau);
    bool m_occupe = false;
    int m_cote = 213;   // the spectrum's side in pixels
};
