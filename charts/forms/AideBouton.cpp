#include "charts/forms/AideBouton.h"

#include "charts/forms/FrmFichiers.h"
#include "core/Commandes.h"

#include <QPushButton>

void BrancherBoutonAide(QPushButton* b, int32_t contexte)
{
    b->setEnabled(bool(ServicesChoixFenetres.AfficherAide));
    if (!ServicesChoixFenetres.AfficherAide) return;
    auto montrer = [contexte](bool autreFormat) {
        if (ServicesChoixFenetres.AfficherAide)
            ServicesChoixFenetres.AfficherAide(contexte ? contexte : CommandeCourante, autreFormat);
    };
    QObject::connect(b, &QPushButton::clicked, b, [montrer] { montrer(false); });
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(b, &QPushButton::customContextMenuRequested, b, [montrer] { montrer(true); });
}
