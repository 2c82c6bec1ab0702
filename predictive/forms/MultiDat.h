#pragma once
// MultiDat, the techniques of a multiple date search: a thin window over MultiRecherches::Modele.
// Afficher() shows it modally and returns the result of OK (annule when cancelled or when no row
// was ticked).

#include "predictive/MultiRecherches.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class MultiDat : public QDialog {
    Q_OBJECT

public:
    MultiDat(int16_t commande, int32_t codeDemarrage, const std::function<bool(int16_t)>& disponible,
             QWidget* parent = nullptr);
    MultiRecherches::Modele modele;
    MultiRecherches::Resultat resultat;
    QGroupBox* CadRech = nullptr;
    std::array<QCheckBox*, MultiRecherches::kLignes> ChkMulti{};
    QGroupBox* CadAff = nullptr;
    std::array<QRadioButton*, 2> ChxAffStat{};
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCan = nullptr;

    static MultiRecherches::Resultat Afficher(int16_t commande, int32_t codeDemarrage,
                                              const std::function<bool(int16_t)>& disponible);
};
