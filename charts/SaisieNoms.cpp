// The name boxes of an entry level: part of the name moved into the first name.

#include "charts/Saisie.h"
#include "charts/SaisieNiveaux.h"

namespace GestionSaisie {

void DeplacerVersPrenom(int16_t niveau, qsizetype debut, qsizetype longueur)
{
    using SaisieNiveaux::Enreg;
    using SaisieNiveaux::N;
    // The first name box is shown with the names of the level only.
    if (niveau < 0 || niveau > 2 || !Enreg(niveau).Nom) return;
    ChampsNiveau& c = N(niveau);
    debut = std::clamp<qsizetype>(debut, 0, c.Nom.size());
    longueur = std::clamp<qsizetype>(longueur, 0, c.Nom.size() - debut);
    QString prenom = c.Prenom;
    if (!prenom.isEmpty() && !prenom.endsWith(u'-')) {
        while (!prenom.isEmpty() && prenom.back() == u' ') prenom.chop(1);
        prenom += u' ';
    }
    c.Prenom = prenom + c.Nom.mid(debut, longueur);
    c.Nom = c.Nom.left(debut) + c.Nom.mid(debut + longueur);
}

}  // namespace GestionSaisie
