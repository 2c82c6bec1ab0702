#pragma once
// The buttons OK, Cancel and Help (CmdOP(0..2)) of the small dialogs that the options pages
// open: laid out at the right under the dialog's content, OK the default button, OK and Cancel
// closing the dialog, Help opening the help of the given command.

#include <array>
#include <cstdint>

class QBoxLayout;
class QDialog;
class QPushButton;

std::array<QPushButton*, 3> BoutonsOkAnnulerAide(QDialog* dialogue, QBoxLayout* disposition, int16_t aide);
