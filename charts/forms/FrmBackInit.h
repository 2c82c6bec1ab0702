#pragma once
// The reminder window FrmBackInit: recommends a backup of the chart files and settings (with the
// backup button) and the update of the program or of the summer-time data, each with a web link.

#include "core/AdressesWeb.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace AdressesWeb {
// Opens an address in the desktop's browser; false when the desktop refused it.
bool Ouvrir(const QString& adresse);
}  // namespace AdressesWeb

// What the reminder asks of the layers above. Least answers noted.
struct ServicesRappelType {
    // Runs the program update (confirmation, then the release page; the program goes on).
    // Default: the update page is opened in the browser.
    std::function<void()> TelechargerMiseAJour;
};
inline ServicesRappelType ServicesRappel;

// The texts of the reminder, apart from the window (`maintenant` a day number from J2000).
struct TextesRappel {
    QString titre, titreBack, titreMaj, back, back2, maj, maj2;
    QString adresseBack2, adresseMaj2;
    bool lienBackVisible = false;
    bool noticeMiseAJour = false;   // the update notice (else the summer-time notice)
};
TextesRappel PreparerRappel(double maintenant, int16_t langue);

class FrmBackInit : public QDialog {
public:
    explicit FrmBackInit(QWidget* parent = nullptr);
    const TextesRappel& textes() const { return m_textes; }

    QLabel *LibTitBack = nullptr, *LibBack = nullptr, *PicBack = nullptr, *LibBack2 = nullptr, *LibLienBack = nullptr;
    QLabel *LibTitMaj = nullptr, *LibMAJ = nullptr, *PicMaj = nullptr, *LibMaj2 = nullptr, *LibLienMaj = nullptr;
    QPushButton *CmdBack = nullptr, *CmdMAJ = nullptr, *CmdQuit = nullptr;

private:
    TextesRappel m_textes;
};
