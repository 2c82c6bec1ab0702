#pragma once
// The entry form's state as a fresh program has it, for the harnesses that type into an entry level:
// the file settings kept in memory (given back, to be filled), the entry services installed, the
// levels made anew.

#include "charts/EtatCartes.h"
#include "charts/Saisie.h"
#include "options/OptionsVoisins.h"

#include <map>

namespace OutilsFuzz {

inline std::map<int, QString>& PreparerSaisie()
{
    static std::map<int, QString> fichiers;
    fichiers.clear();
    OptionsVoisins::services.LigneFichiers = [](int n) { return fichiers[n]; };
    OptionsVoisins::services.DefinirLigneFichiers = [](int n, const QString& v) { fichiers[n] = v; };
    OptionsVoisins::services.SauverFichiers = [] {};
    Saisie::Installer();
    FormulaireSaisie = EtatFormulaireSaisie{};
    NiveauxSaisie = TypeNiveauxSaisie{};
    return fichiers;
}

}  // namespace OutilsFuzz
