#pragma once
// The tools program's window: a column of large buttons on a yellow ground (the update page,
// the uninstaller where the system has one, quit) in the language of the setting, with the
// language dialog behind a hidden button (Ctrl+L), and in mode 1 the menu that writes the main
// program's launcher on the desktop.

#include <QDialog>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;
class QTimer;

// The progress window shown while the update is handed over: its caption says so, and its bar
// widens at each tick of the tools window's timer, starting again from nothing once it would be
// wider than the window.
class FrmShape : public QWidget {
    Q_OBJECT
public:
    explicit FrmShape(const QString& legende, QWidget* parent = nullptr);
    void Progresser();
    int LargeurBarre() const;
    QLabel* Lib = nullptr;
    QFrame* Shape1 = nullptr;

private:
    int m_centiemes = 0;
};

// The language dialog: one button per language offered (German stays hidden), and "&Exit".
class LangueRevaru : public QDialog {
    Q_OBJECT
public:
    explicit LangueRevaru(QWidget* parent = nullptr);
    // The language chosen, 0 when the dialog was left with "&Exit".
    int16_t LangueChoisie() const { return m_langue; }
    QPushButton* Command1[5]{};
    QPushButton* Image1[5]{};   // the flags, which choose as their row's button does
    QPushButton* CmdCan = nullptr;

private:
    int16_t m_langue = 0;
};

class FrmRevaru : public QWidget {
    Q_OBJECT
public:
    // `ligne`: the command line after the program's name; `dossierExecutable`: the tools
    // program's folder.
    FrmRevaru(const QString& ligne, const QString& dossierExecutable, QWidget* parent = nullptr);

    // Mode 15 refuses a user who does not administer the computer: the box, then the end. False
    // then; the window is not shown.
    bool AccepterCompte();
    // Mode 8: the update question at once; unless the release page was handed to the browser
    // (the tools program then ends), the quit action. Called once the window shows.
    void Demarrer();

    // The update button: the question, then the release page in the browser. Once the browser
    // took it the tools program ends; true then.
    bool TelechargerMiseAJour();
    // The uninstall button.
    void Desinstaller();
    // The quit button: the main program in modes 7 and 8, then the end.
    void Quitter();
    // The hidden language button: the dialog, the choice stored, the button's caption refreshed.
    void ChoisirLangue();
    // The launcher menu of mode 1.
    void CreerRaccourci();

    int Mode() const { return m_mode; }
    int16_t Langue() const { return m_langue; }
    const QString& Dossier() const { return m_dossier; }

    QPushButton* CmdLang = nullptr;
    QPushButton* CmdMAJ = nullptr;
    QPushButton* CmdSup = nullptr;
    QPushButton* CmdQui = nullptr;
    QMenuBar* Menus = nullptr;
    // The timer's tick: the progress window's bar widens while the update is handed over.
    void Tic();
    // Every 2.5 s it widens the progress window's bar while the update is handed over.
    QTimer* Timer1 = nullptr;
    // The progress window while the update is handed over, else none.
    FrmShape* Progression() const { return m_progression; }
    bool TelechargementEnCours() const { return m_telechargement; }

    // What opens a web page (the desktop's browser unless a test watches it); true when opened.
    std::function<bool(const QString&)> OuvrirPage;
    // What asks a Yes/No question and shows a message (message boxes unless a test answers).
    std::function<bool(const QString&)> Demander;
    std::function<void(const QString&)> Informer;
    // Whether the user administers the computer (the system's answer unless a test gives one).
    std::function<bool()> EstAdministrateur;
    // What starts the uninstaller (the program itself, unless a test watches it).
    std::function<bool(const QString&)> OuvrirProgramme;
    // The desktop folder where the launcher menu writes.
    QString DossierBureau;

signals:
    void Termine();

private:
    void Terminer();
    QString m_ligne;
    QString m_dossier;
    int m_mode = 0;
    int16_t m_langue = 0;
    bool m_telechargement = false;
    FrmShape* m_progression = nullptr;
};
