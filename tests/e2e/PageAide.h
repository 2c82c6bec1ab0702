#pragma once
// The page the help window shows after a help button was pressed: its file name ("550.htm"),
// checked to name the command's number ("Commande numéro 550"); the window is closed afterwards.
#include "help/forms/FenetreAide.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <string>

namespace essai {

inline std::string PageAideMontree(int numero)
{
    QApplication::processEvents();
    FenetreAide* a = FenetreAide::Ouverte();
    if (!a || !a->isVisible()) return "(no help)";
    const std::string nom = QFileInfo(a->Navigateur()->source().toLocalFile()).fileName().toStdString();
    EXPECT_TRUE(a->Navigateur()->toPlainText().contains(QStringLiteral("Commande num\u00e9ro %1").arg(numero)))
        << a->Navigateur()->toPlainText().left(300).toStdString();
    a->close();
    return nom;
}

}  // namespace essai
