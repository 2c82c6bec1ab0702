// Fuzz harness of the entry form's chart-line filler and recent lists: every input line is put
// into an entry level as a chart line, field by field with every selector, and the lines stand as
// the file settings' recent lists (chart files, countries, towns, charts) whose menu items are
// chosen; nothing may crash and the level stays a level.

#include "charts/EtatCartes.h"
#include "charts/Saisie.h"
#include "core/Messages.h"
#include "options/OptionsVoisins.h"
#include "OutilsFuzz.h"
#include "SaisieFuzz.h"

#include <QRegularExpression>
#include <cstddef>
#include <cstdint>
#include <map>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    static Messages::Enregistreur boites(Messages::Reponse::Non);
    std::map<int, QString>& fichiers = OutilsFuzz::PreparerSaisie();
    for (auto& e : NiveauxSaisie.Niveaux) e = S0A::InitNiveauSaisie(true);
    const QStringList lignes =
        OutilsFuzz::Texte(data, size).split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).mid(0, 64);
    for (int i = 0; i < lignes.size(); ++i) {
        const QString& l = lignes[i];
        NiveauxSaisie.NiveauSaisieCourant = int16_t(i % 3);
        SaisieSimplifiee = i % 2 == 1;
        LigneCarteCourante = l;
        S0A::AfficherLigneCarteForm(i % 5 == 4, i);
        // The date boxes as the form shows them for the line's own fields.
        for (int16_t k = 0; k < 6; ++k) (void)S0A::ChampDateFormate(k);
        for (int16_t s = -1; s <= 11; ++s) S0A::RemplirChampsDepuisLigne(i % 2 == 0, i % 3 == 0, s, l);
        for (int16_t k = 0; k < 6; ++k) (void)S0A::ChampDateFormate(k);
        for (int base : {20, 30, 90, 100}) fichiers[base + i % 10] = l;
    }
    for (MenuContextuel m : {MenuContextuel::Fichier, MenuContextuel::Pay, MenuContextuel::Vil, MenuContextuel::Nom}) {
        Saisie::RemplirMenuRecents(m);
        for (int16_t r = -1; r < 19; ++r) Saisie::ActionMenu(m, r);
    }
    SaisieSimplifiee = false;
    return 0;
}
