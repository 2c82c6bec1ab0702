#pragma once
// The karmic author study of text family 6 (module PldTxt): the chart of slot 0 read through its
// lunar nodes (the North Node's sign and house, the rulers of both nodes' signs, how far those
// rulers stand from the node axis, which of them are retrograde, the houses they occupy), then the
// forecast: two headings, the progressions (chart command 529) and the directions (530) to and
// from the nodes found by the date searches.
//
// The study writes no text: it appends paragraph keys to section 0 of the interpretation document
// (texts/DocumentTexte.h); the text creation makes them rich text from the module. The keys are
// added once (a key already in the section is not added again) except "SAUT PAGE", "\page" and
// "FINAL". A page break is "\page", written only when the study is printed (output code 15).
//
// The option line (the family's settings line) holds one switch a character, from 1:
//   1 "INTRO", 2 "AUTEUR", 3 "NOTES TECHNIQUES", 4 the "NATAL" heading, 5 "NAT LOGICIEL",
//   6 the North Node's sign and house, 7 the rulers of its sign, 8 the rulers near the node axis
//   and the retrograde rulers, 9 the rulers' houses, 10 and 11 the forecast headings,
//   12 and 13 the progressions, 14 the directions.
// Printed, every switch but the first counts as on.
//
// The study changes options for its charts and searches; every option comes back as it was when
// the study ends, also when a step fails half-way (GenererEtude).
//
// Owns the study's own state below; installs no hook. The searches go through
// GestionShowTextes::ServicesCreation (PeriodeRechercheEtude, RechercherDatesEtude).

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace Pellador {

inline constexpr int16_t kCodeImprime = 15;   // the output code of a printed study
inline constexpr int16_t kCommandeNatal = 528, kCommandeProgressions = 529, kCommandeDirections = 530;

// The text window of the family regenerates its text for the printer (its cover page then opens
// the shown study too).
inline bool TexteVersImprimante = false;

// The forecast parts the last study asked for (its first and second progression switches, its
// directions): the end of its text says when a part asked for found nothing.
inline bool PelladorProgressions1 = false, PelladorProgressions2 = false, PelladorDirections = false;

// A ruler of a node's sign, as the study reads it.
struct Regent {
    int16_t point = -1;     // the ruling point, -1 for none
    QString nom;            // its name in the program's language
    QString abreviation;    // its key abbreviation (planets only)
    int16_t classe = 0;     // its class of distance from the node axis (0 to 18)
    double distance = 0;    // that distance in degrees
    bool retrograde = false;
    int16_t maison = -1;    // its house, -1 for a point other than the ten planets
    bool Planete() const { return point >= 0 && point <= 9; }
};
// 0 and 1 the primary and secondary rulers of the North Node's sign, 2 and 3 those of the South
// Node's sign (a secondary ruler for Scorpio only: Mars).
using TableRegents = std::array<Regent, 4>;

// The rulers of both nodes of the chart of SlotCourant.
TableRegents Regents();

// The house of a longitude (radians) as the study counts it: a tiny orb before the cusp, or the
// options' orb under start code 204.
int16_t MaisonEtude(double longitude);

// The study's steps in the order the text creation runs them, each with the output code; the
// option line is the family's settings line.
void DebutEtude(int16_t debut, int16_t code, const QString& ligne);
void GenererNatal(int16_t code, const QString& ligne);
void GenererPrevision(int16_t code, const QString& ligne);
void GenererProgressions(int16_t code);
void GenererDirections(int16_t code);
void FinEtude(int16_t code);

// The whole study, start to end, options given back on every way out.
void GenererEtude(int16_t code, const QString& ligne);

// The degrees before the exact aspect at which the forecast's date search dates an event (the
// progressions 529 and directions 530 to and from the nodes); 0 for any other search.
float AvanceAspectRecherche(int16_t commande, int16_t point, int16_t natal, int16_t aspect);

}  // namespace Pellador
