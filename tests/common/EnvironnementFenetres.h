#pragma once
// The widget application object of the window tests, offscreen (see common/EnvironnementGui.h).

#include "common/EnvironnementGui.h"

#include <QApplication>

using EnvironnementFenetres = EnvironnementApplication<QApplication>;
