#include "shell/forms/FrmPelwick.h"

#include "core/Ressources.h"

#include <QMdiArea>

FrmPelwick::FrmPelwick(QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("FrmPelwick"));
    setCentralWidget(m_mdi);
    // The caption names the product and the language version of the loaded library.
    setWindowTitle(QStringLiteral("Velmor 11 - ") + Ressources::Texte(1004));
    resize(1024, 720);
}
