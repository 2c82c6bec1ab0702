// Tulv11: the tools program that runs beside the main program (the update page, the language
// setting, the main program's launcher).

#include "toolsprogram/forms/FrmRevaru.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VELMOR"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmor11"));
    const QString ligne = QCoreApplication::arguments().mid(1).join(u' ');
    FrmRevaru fenetre(ligne, QCoreApplication::applicationDirPath());
    QObject::connect(&fenetre, &FrmRevaru::Termine, &app, &QCoreApplication::quit);
    if (!fenetre.AccepterCompte()) return 0;
    fenetre.show();
    QTimer::singleShot(0, &fenetre, &FrmRevaru::Demarrer);
    return app.exec();
}
