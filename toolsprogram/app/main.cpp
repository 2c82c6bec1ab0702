// Tulv11: the tools program that runs beside the main program (language choice).

#include "toolsprogram/ChoixLangue.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VELMOR"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmor11"));

    QDialog fenetre;
    fenetre.setWindowTitle(QStringLiteral("Velmor 11"));
    auto* disposition = new QVBoxLayout(&fenetre);
    auto* groupe = new QButtonGroup(&fenetre);
    const char* kNoms[] = {"Français", "English", "Italiano", "Español"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(kNoms[i]), &fenetre);
        groupe->addButton(b, i + 1);
        disposition->addWidget(b);
    }
    if (auto* b = groupe->button(ChoixLangue::LangueProposee())) b->setChecked(true);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &fenetre);
    disposition->addWidget(boutons);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &fenetre, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &fenetre, &QDialog::reject);
    if (fenetre.exec() == QDialog::Accepted) ChoixLangue::StockerLangue(static_cast<int16_t>(groupe->checkedId()));
    return 0;
}
