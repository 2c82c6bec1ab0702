#pragma once
// The command questions and services the titles ask, each with its least answer when its owner
// has not installed it (private to the title files).

#include "core/TextesCourts.h"
#include "drawing/EtatTitres.h"

#include <QString>
#include <cstdint>

#include <initializer_list>

namespace TitresInterne {

// The command (or value) is one of the list.
bool Dans(int16_t c, std::initializer_list<int16_t> liste);
// Makes level i current for a heading: CommandeCarte and SlotCourant of the level, the natal
// chart (78 on slot 0) for -1 and the level-2 chart (256 on slot 1) for -2.
void ChoisirNiveau(int16_t i);

bool EstCommandeTableau(int16_t c);
bool EstListeLunaisons(int16_t c);
bool EstComposite(int16_t c);
bool EstCompositeOuHelio(int16_t c);
bool EstCompositeSynastrie(int16_t c);
bool EstCommandeHelio(int16_t c);
bool EstAspectarianHelio(int16_t c);
bool EstTransitsOuHoraire(int16_t c);
bool EstCycleGraphique(int16_t c);
bool EstTexteDatesTransits(int16_t c);
bool EtatOptionRecherche(int16_t c);
bool EstTableauNiveau2Special(int16_t slot, int16_t c);
int16_t NiveauAspectsCommande(int16_t c);
int16_t NiveauAspectsDepart(int16_t c);
int16_t NiveauDeSaisie(int16_t slot);
bool EstCadranNonUranien();
int16_t OptionCadranCourant();
int16_t DescripteurTableau(int16_t entier);
// The entry level (0..2) of a window level 0..3.
int16_t SaisieDeNiveauFenetre(int16_t niveau);
// Number of chart levels of the chart window.
int16_t NombreNiveaux();
// Text by number.
QString T(int32_t n);
// The short text helpers of core (", " joining, the text before a NUL, trimmed).
using AS1632::AjouterVirgule;
using AS1632::JoindreVirgule;
inline QString SansZeroFinal(const QString& texte) { return AS1632::TrimZeroTerm(texte); }
// The text without its leading blanks.
inline QString LTrim(const QString& t)
{
    qsizetype i = 0;
    while (i < t.size() && t[i] == u' ') ++i;
    return t.mid(i);
}
// The town of a slot for the data lines: two blanks and the town (its first run of blanks made
// two), and on the printer two blanks and the zone; empty without a town.
QString TexteLieuCarte(int16_t slot);
// A number in the general number format.
QString NombreGeneral(double v);

}  // namespace TitresInterne
