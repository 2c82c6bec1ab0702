#pragma once
// FrmAstroGeo, the dialog of the map commands (the astro-geographic map 299 and the other maps of
// the family), shown by the options loop in the place of the chart parameters: the chart data
// entry, a new chart window, the presentation (flat map or globe), the layers of the map, the
// points drawn and the duration of the motion maps. A thin view of ASTROGEO::ParametresCarte: OK
// (or the close box) writes the choices, the chart levels and the options file; Cancel puts the
// loop's options back. Installer() registers it as "FrmAstroGeo" in the options loop.

#include "astro/Etoiles.h"
#include "astrogeo/ParametresCartes.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmAstroGeo : public QDialog {
    Q_OBJECT
public:
    explicit FrmAstroGeo(int16_t commande, const QString& legende, QWidget* parent = nullptr);

    ASTROGEO::ParametresCarte modele;
    QCheckBox* NewFen = nullptr;
    QPushButton* CmdSaisie = nullptr;
    // The star catalogue (star map and azimuthal map only).
    QGroupBox* CadFi = nullptr;
    std::vector<QRadioButton*> ChxFi;
    QGroupBox* CadPres = nullptr;
    std::array<QRadioButton*, 2> ChxAff{};
    std::vector<QCheckBox*> ChxAstroGeo;
    QGroupBox* CadPla = nullptr;
    std::vector<QCheckBox*> ChkPla;
    QLabel* LibDuree = nullptr;
    QLineEdit* TxtDuree = nullptr;
    // OK, Cancel and Help (the help of the map command; the other help format with the right button).
    std::array<QPushButton*, 3> CmdOP{};

    // Form_Unload: OK (annuler false) or Cancel.
    void Fermer(bool annuler);

    static void Installer();

    // Accepted or cancelled from outside the buttons (Enter, Escape): OK or Cancel.
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Actualiser();
    bool m_ferme = false;
    Etoiles::ChoixCatalogues m_catalogues;
};
