#pragma once
// The multiple-document area of the main window. The main window sets it when it is built; the
// chart windows, the enlarged view and the table and text windows are its children. Null while
// no main window exists (the tests that draw without windows).

class QMdiArea;

inline QMdiArea* ZoneMdiPrincipale = nullptr;
