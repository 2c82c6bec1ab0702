#pragma once
// The text windows as the user opens them: a text command's menu item triggered, and the window of
// its family that it shows; and the two charts of the couple paths, born in different towns, as
// lines of a chart file.
#include "MenusEssai.h"
#include "charts/LigneCarte.h"
#include "texts/forms/FrmShowTextes.h"
#include "windows/FrmPelwick.h"

#include <QAction>
#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

namespace essai {

// Claire Lyonnais, born at Lyon on 1978 June 12 at 08:45 local time (summer time, UT+2), and
// Ettore Romain, born at Rome on 1985 November 3 at 21:10 (UT+1).
inline constexpr const char* kLigneLyon =
    "Lyonnais*Claire,1978061208.45,004E5100,45N4500,France #Rhone,Lyon,02E00,F.,,,,";
inline constexpr const char* kLigneRome =
    "Romain*Ettore,1985110321.10,012E2900,41N5400,Italie,Rome,01E00,M.,,,,";

// Loads a chart line into a slot as the file lists do; a line the program refuses fails the test.
inline void ChargerLigne(int16_t slot, const char* ligne)
{
    bool mauvaise = false;
    SA::ChargerLigneCarte(true, slot, QString::fromLatin1(ligne), mauvaise);
    ASSERT_FALSE(mauvaise) << ligne;
}

// Triggers the menu item of a text command and returns the text window of `famille` it shows (null
// when the menus hold no such item or no window opened).
inline FrmShowTextes* OuvrirTextesMenu(FrmPelwick& fenetre, int commande, int famille)
{
    QAction* action = ActionMenu(fenetre, commande);
    if (!action) return nullptr;
    action->trigger();
    QApplication::processEvents();
    return FrmShowTextes::Fenetre(famille, false);
}

}  // namespace essai
