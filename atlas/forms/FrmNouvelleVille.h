#pragma once
// The new-city dialog (NewVille): the name, the longitude in degrees or hours, east or west, and
// the latitude of a town that the atlas does not know, for the current entry level.

#include <QDialog>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

class NewVille : public QDialog {
    Q_OBJECT
public:
    explicit NewVille(QWidget* parent = nullptr);

    // Shows the dialog modally over `parent`: false when cancelled; otherwise the typed town and
    // whether it was closed with its plain OK, which keeps the town out of the place file.
    static bool Saisir(QWidget* parent, QString& ville, bool& sansEnregistrer);

    // The longitude of the boxes in degrees, east positive (also stored in LongitudeSaisie).
    double getLongi();
    // The latitude of the boxes in degrees, north positive (also stored in LatitudeSaisie).
    double GetLati();

    // Reads the box's number and moves its scroll bar (a number out of range beeps and is put
    // back from the scroll bar).
    void ChangerTexte(int i);
    // Checks the box's number when it is left; false when it was refused (focus kept there).
    bool ValiderTexte(int i);
    // Switches the longitude between degrees and hours.
    void ChangerUnite();
    // Closes with or without cancel; false when the dialog stays open (no name).
    bool Fermer(bool annule);

    // "NotSave" after CmdOK, empty after CmdOkEnr.
    QString Tag;

    QLabel* EtiTit;
    QLineEdit* Text1;
    QGroupBox* CadLon;
    QFrame* CadHrDeg;
    std::array<QRadioButton*, 2> ChxHM{};
    std::array<QLineEdit*, 6> Txts{};
    std::array<QScrollBar*, 6> BV1S{};
    std::array<QLabel*, 6> EtiS{};
    std::array<QRadioButton*, 2> ChxLEW{};
    QGroupBox* CadLat;
    std::array<QRadioButton*, 2> ChxNS{};
    QFrame* ZimSai;
    QPlainTextEdit* LibExplain;
    QPushButton* CmdOK;
    QPushButton* CmdOkEnr;
    QPushButton* CmdCan;
    QPushButton* CmdAid;
    QPushButton* CmdEte;
    QPushButton* CmdSearch;

protected:
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Form_Load();
    void ChangerBarre(int i);
    bool m_chargement = true;
    bool m_garde = false;
};
