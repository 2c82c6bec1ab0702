#pragma once
// The main window: a multiple-document frame whose menus are built at run time.

#include <QMainWindow>

class QMdiArea;

class FrmPelwick : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmPelwick(QWidget* parent = nullptr);
    QMdiArea* zoneMdi() const { return m_mdi; }

private:
    QMdiArea* m_mdi;
};
