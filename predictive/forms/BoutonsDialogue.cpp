#include "predictive/forms/BoutonsDialogue.h"

#include "charts/forms/FrmFichiers.h"
#include "core/Commandes.h"
#include "core/Ressources.h"

namespace DialoguesDates {

QPushButton* BoutonAide(QWidget* parent, int32_t contexte, const QString& nom)
{
    auto* b = new QPushButton(Ressources::Texte(1201), parent);
    b->setObjectName(nom);
    const auto aide = ServicesChoixFenetres.AfficherAide;
    b->setEnabled(bool(aide));
    if (!aide) return b;
    auto montrer = [aide, contexte](bool autreFormat) { aide(contexte ? contexte : CommandeCourante, autreFormat); };
    QObject::connect(b, &QPushButton::clicked, b, [montrer] { montrer(false); });
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(b, &QPushButton::customContextMenuRequested, b, [montrer] { montrer(true); });
    return b;
}

}  // namespace DialoguesDates
