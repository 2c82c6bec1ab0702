#pragma once
// The chart parameters dialog as widgets: shows the records of a ModelePostMenu (positions in
// twips turned into pixels with the screen's logical DPI) and hands the user's clicks and typing
// to the model's handlers, then shows the model again. OK applies, Cancel and Escape restore;
// the menu item "Revenir aux dates précédentes" has the Delete key, which the text boxes keep.

#include "shell/PostMenu.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class FrmPostMenu : public QDialog {
    Q_OBJECT
public:
    explicit FrmPostMenu(ModelePostMenu& modele, QWidget* parent = nullptr);

    ModelePostMenu& Modele() { return m_modele; }
    // Shows every record of the model again (visibility, captions, ticks, positions).
    void Synchroniser();
    // The widget that shows a record (null when none), for the tests.
    QWidget* Widget(const Controle* c) const;
    QAction* ActionRevenirDates() const { return m_revenir; }
    QMenu* MenuOptions() const { return m_options; }

    // Shows the dialog modally for the options loop (the form registered as "FrmPostMenu").
    static void Montrer(ModelePostMenu& modele);
    // Installs the dialog (the options loop's "FrmPostMenu", the router of type 501) and the
    // dialog's window services (message box, text widths, screen height).
    static void Installer();

protected:
    // A double click on a presentation or third-level choice closes the dialog as OK does; the
    // Help button answers the mouse press (the right button: the other help format).
    bool eventFilter(QObject* objet, QEvent* evenement) override;

public slots:
    void reject() override;
    void accept() override;

private:
    enum class Genre { Cadre, Etiquette, Case, Option, Bouton, Texte, Liste, Image };
    struct Lien {
        Controle* controle;
        Genre genre;
        QPointer<QWidget> widget;
    };
    QWidget* Creer(Controle* c, Genre genre, QWidget* parent, std::function<void()> action = {});
    void Cadre(Controle* cadre, QWidget*& widget);
    void Apres();
    int Px(int32_t twips) const;

    ModelePostMenu& m_modele;
    std::vector<Lien> m_liens;
    QMenuBar* m_menu = nullptr;
    QAction* m_revenir = nullptr;
    QMenu* m_options = nullptr;
    std::vector<QAction*> m_actionsOptions;
    int32_t m_centrages = -1;
    bool m_synchro = false;
    std::vector<QObject*> m_doubleClicOk;
    // The town frames: a double click chooses the first entry of their boxes.
    QObject* m_cadreLocal = nullptr;
    QObject* m_cadreGeodesique = nullptr;
    QPointer<QWidget> m_aide;
};
