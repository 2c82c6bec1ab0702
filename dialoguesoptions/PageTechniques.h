#pragma once
// The techniques and calculations page of the options loop (dialog 264, form frmOpt6): four
// tabs, M houses (house system, domitude tools, polar MC, geographic latitude, look-ahead into
// the next house), L moon and other switches (Part of Fortune, nodes, Black Moon, delta T,
// parallax, occultations, hours of longitude, Indian hora, the Moon in heliocentric charts),
// Z zodiac (tropical or sidereal, the user's offset, nutation, unequal constellations) and F
// strengths (method, detail, house strengths). The window (dialoguesoptions/forms/FrmOpt6.h)
// shows the record; nothing here needs a display.
//
// A group of option buttons holds the index (or value) of its chosen button, -1 when none is.
// Accepting writes only the slots whose value the user changed, so an untouched OK neither
// rounds the user's sidereal offset through its text nor changes a stored value without button.

#include <QString>
#include <cstdint>
#include <vector>

namespace PageTechniques {

struct Etat {
    // M
    int16_t maisons = 0;       // ChxMai: OptInt(1)
    int16_t chx30 = 0;         // OptInt(30) 0..3
    int16_t domitude = 0;      // ChxDomi 0..4 standing for OptInt(4) = 2, 1, 0, 7, 8
    int16_t chx52 = 1;         // OptInt(52) 0..6
    bool polaire = false;      // Chk66, OptInt(189)
    bool latitudeGeographique = false;   // ChkLatGeogra, OptInt(216)
    QString anticipation;      // TxtAnticip, OptInt(16)
    // L
    int16_t part = 0;          // ChxPart 0..2, OptInt(56)
    int16_t noeud = 0;         // ChxNL 0..1, OptInt(54)
    int16_t luneNoire = 0;     // ChxLN 0..1: OptInt(55) 2 or 3
    bool heures = false;       // CasDgh, OptInt(40)
    int16_t deltaT = 1;        // ChxDT: 1 Oui, 0 Non, -1 none (OptInt(31))
    int16_t parallaxe = 0;     // ChxPara, OptInt(143)
    int16_t occultation = 0;   // ChxOccult, OptInt(276)
    int16_t hora = 0;          // ChxDC2 0..1, OptInt(258)
    bool luneHelio = true;     // ChkHelioLune, OptInt(259)
    // Z
    int16_t zodiaque = 0;      // ChxSid: OptInt(6), -1 none
    QString decalage;          // TxtZod as typed for zodiac 1: OptReel(72)
    bool inegales = false;     // CasZodIne, OptInt(11)
    bool sansNutation = false; // ChkNut, OptInt(81)
    // F
    int16_t methode = 4;       // ChxFor: the method (OptInt(38)), -1 none
    bool detail = false;       // ChkDetail, OptInt(51)
    bool forcesMaisons = false;// ChkForcesPtes: OptInt(243) 2 ticked, 1 not
};

// What the page offers, decided as it opens.
struct Offre {
    bool pageMaisons = true;
    bool pageForces = false;
    bool luneHelio = false;     // ChkHelioLune (command 107)
    bool outilsDomitude = false;// CadMai(3): commands 119, 87, 31 or 30
    bool domitude = false;      // CadMai(2)
    bool tablesTraditionnelles = false;   // triplicities, decans, terms (command 364)
    std::vector<int16_t> systemes;        // the house systems offered
    std::vector<int16_t> methodes;        // the strength methods listed, in order
    std::vector<bool> disponibles;        // each listed method has its data files (else greyed; the
                                          // user's method, 15, always: its dialog makes its file)
    std::vector<int16_t> zodiaques;       // 0..11, and 12 under start code 991
};
Offre Offres();

// The cell of a house system: column 0 left, 1 right, and row.
struct Cellule {
    int colonne = 0, ligne = 0;
};
Cellule CelluleSysteme(int16_t systeme);
// The stored value of a domitude button and back (-1 for a value without button).
int16_t ValeurDomitude(int16_t bouton);
int16_t BoutonDomitude(int16_t valeur);

// The record of the stored options. A house system that is not offered becomes 0 (Placidus) in
// the options, as the page opens.
Etat Ouvrir(const Offre& offre);

// The text the offset box shows for a zodiac: the user's text for zodiac 1, the zodiac's fixed
// offset otherwise ("(usuel)" part of the caption for the tropical zodiac).
QString TexteDecalage(const Etat& e, int16_t zodiaque);
// The packed form of a typed offset (24.5 -> "24.5000"), as the box shows it on leaving it.
QString DecalageCompacte(const QString& texte);
// The offset in degrees of a typed packed text (23.5125 -> 23.8569).
double DecalageDegres(const QString& texte);

// The house systems whose strength is counted at the middle of the house (ChkForcesPtes shown),
// and the caption of that box for a system.
bool ForcesMaisonsOffertes(int16_t systeme);
int32_t TexteForcesMaisons(int16_t systeme);
// A method shows its detail box (it has a criteria grid).
bool DetailOffert(int16_t methode);

// The factory choices (Réinitialiser): the first underlined method listed (4 in the usual list).
void Reinitialiser(Etat& e, const Offre& offre);

// Acceptance: 0 when the record may be written, else the text number of the refusal (1994: a
// sidereal strengths method with the tropical zodiac).
int32_t Refus(const Etat& e);
// Writes what differs from the opening record, then follows a change of zodiac into the chart
// levels and a change of house system into the chart slots that used the old one. Returns the
// number of slots written.
int Accepter(const Etat& ouverture, const Etat& courant, const Offre& offre);

}  // namespace PageTechniques
