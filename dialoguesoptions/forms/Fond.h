#pragma once
// The background picture chooser (Fond): the pictures of the user's symbols folder as picture
// buttons, one series at a time (the series shown is kept in OptInt(230)); a click on a picture
// chooses it and closes the chooser. With the astronomy series, a box asks for the black
// background colour scheme, applied when the chooser closes other than by Cancel (its close box
// closes it as OK does).

#include <QDialog>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

class Fond : public QDialog {
    Q_OBJECT

public:
    explicit Fond(QWidget* parent = nullptr);

    QLabel* TxtTxt = nullptr;
    QLabel* TxtTxt2 = nullptr;
    QCheckBox* ChkFondNoir = nullptr;
    std::array<QRadioButton*, 2> ChxSerie{};
    std::vector<QToolButton*> ChxFond;
    std::array<QPushButton*, 3> CmdOP{};

    // The picture clicked; none when the chooser closed without a click.
    const std::optional<QString>& Choix() const { return m_choix; }
    // Shows the chooser modally; the picture chosen, or nothing.
    static std::optional<QString> Choisir(QWidget* parent);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ChoisirSerie(int serie);
    void Fermer(bool annule);
    QStringList m_images;
    QVBoxLayout* m_liste = nullptr;
    QScrollArea* m_zone = nullptr;
    std::optional<QString> m_choix;
    bool m_ferme = false;
};
