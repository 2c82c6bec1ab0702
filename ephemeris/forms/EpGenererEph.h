#pragma once
// The ephemeris and table-of-houses dialog (commands 549 and 550), modeless: the year, calendar,
// page content, zodiac and delta T of the user ephemeris, or the latitude, year, house system and
// polar MC definition of the table of houses. "Print" prints January to December (549) or the
// three pages of the table (550) through the print dialog; "Ok" shows January or page 1 in the
// page viewer EpPageEph. Its rules live in ephemeris/ReglagesEphemerides.h; the per-user settings
// are kept in QSettings. Opened by the windows layer's installer (the dispatcher's window
// "GenerationEphemerides").

#include "ephemeris/PagesEphemerides.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;
class EpPageEph;

class EpGenererEph : public QDialog {
    Q_OBJECT
public:
    // The dialog of a command (549 or 550).
    explicit EpGenererEph(int16_t commande, QWidget* parent = nullptr);
    ~EpGenererEph() override;

    // The one dialog of the program: a new command replaces the one shown.
    static EpGenererEph* Afficher(int16_t commande);
    static EpGenererEph* Instance();

    // Copies the controls into the ephemeris state; false (with the message shown) when the
    // latitude of a table of houses cannot be used.
    bool LireControles(EpGenTable::Table& table);
    // The output: on the screen (the viewer) or on a paged device (the whole year or the table).
    bool GenererEcran();
    bool GenererSur(QPagedPaintDevice& peripherique);
    EpPageEph* Visionneuse() const { return m_visionneuse.get(); }

    QGroupBox* CadEph = nullptr;
    QGroupBox* CadTables = nullptr;
    QGroupBox* Cad66 = nullptr;
    std::array<QLineEdit*, 2> TxtAnnee{};
    QCheckBox* ChkCalend = nullptr;
    std::array<QRadioButton*, 5> ChxLaOuDe{};
    QGroupBox* CadSideral = nullptr;
    std::array<QRadioButton*, 5> ChxSid{};
    QLineEdit* TxtSideral = nullptr;
    std::array<QRadioButton*, 3> ChxDeltaT{};
    QLineEdit* TxtDeltaT = nullptr;
    QLineEdit* TxtLat = nullptr;
    QCheckBox* ChkAffMin = nullptr;
    std::array<QRadioButton*, 15> ChxSys{};
    std::array<QRadioButton*, 2> Chx66{};
    std::array<QPushButton*, 2> CmdOk{};
    QPushButton* CmdQuit = nullptr;
    // Help: the page of the command (549 or 550); the right button asks for the other format.
    QPushButton* CmdAid = nullptr;
    // The hint line under the controls, and the strip of the twelve sign glyphs (549) or house
    // numbers (550) at the right.
    QLabel* TxtComment = nullptr;
    QLabel* LibSig = nullptr;

    // Advances the colour of the strip by `pas` (0 on loading) through the file settings' line 64:
    // purple, dark grey, black, then purple again.
    void CouleursEphemerides(int pas);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ChoisirSysteme();
    void VerifierAnnee(int i);
    // The latitude typed against the limit of the chosen house system: beep, message 4750, focus
    // back in the box; the hint line is cleared.
    void VerifierLatitude();
    void Imprimer();
    int16_t SystemeChoisi() const;
    // The latitude the table box opens with: the last one typed, or the place of the chart in
    // slot 0 when the last one lies beyond the maximum of the chosen system.
    QString LatitudeInitiale(const QString& derniere) const;
    void AideFocus(QObject* objet, bool entree);

    QGroupBox* cadDeltaT = nullptr;
    QGroupBox* cadSys = nullptr;
    bool m_ephemerides = true;
    int m_premiereAnnee = 0, m_derniereAnnee = 0;
    std::unique_ptr<EpPageEph> m_visionneuse;
};
