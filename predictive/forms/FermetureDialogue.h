#pragma once
// The closing of the settings dialogs of the date searches. OK runs the dialog's own check and
// store and then Accepter(); Cancel, Escape and the close box go through reject(), which runs the
// dialog's Annuler() once. Refuser() gives the focus back to the refused control and shows the
// message, the dialog staying open.
//
// DialogueBoucleOptions is the base of the pages the options loop shows (frmOpt5, frmOpt5Cyc,
// frmIndice): an accepted page ends the loop, or goes back to the chart parameters that opened
// it; a cancelled one puts back the loop's snapshot of the options and ends the loop.
#include <QDialog>

class DialogueFermeture : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override;

protected:
    void Accepter();
    // What a cancellation undoes.
    virtual void Annuler() {}
    void Refuser(QWidget* controle, const QString& message, const QString& titre);

private:
    bool m_fermeture = false;
};

class DialogueBoucleOptions : public DialogueFermeture {
public:
    using DialogueFermeture::DialogueFermeture;

protected:
    void Accepter();
    void Annuler() override;
};
