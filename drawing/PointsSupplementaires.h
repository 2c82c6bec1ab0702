#pragma once
// Module GestionListeCarte: the configurable chart points 24 to 46. Each slot is described by a
// point line ("category,slot code,fields...,%1|%0") kept in OptPointsDef(slot) and in point list
// files; this module reads lines into TablePointsSupplementaires (astro/PointsConfigurables.h),
// builds lines back from records and answers the questions the program asks about a slot.
// A line that does not resolve changes nothing (neither the record nor the name tables).
// The drawing layer's install function hands AjouterPointCode, LirePointListe and the category
// codes to the options store.

#include "options/GestionOptionsNomsVoisins.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <cstdint>

namespace GestionListeCarte {

// Category code of a point line ("PLA" -12, "AUT" -17 ...); any other text -13. And back.
int16_t IndexDeCategoriePoint(const QString& code);
QString CodeCategoriePoint(int16_t categorie);
// Point field of a line: written as the point's number ("EX0".."EX9" for the outside points),
// read as a number or a script code (through the script engine).
int16_t IndexDePoint(const QString& code);
QString CodeDePoint(int16_t point);

bool EstVide(const PointSupplementaire& r);
void ChargerListePoints(const QString& chemin);
void TraiterLignePoint(const QString& ligne, bool forcer);
// Fills the record of the slot named by field 1; false when the line changed nothing.
bool LirePointListe(const QStringList& jetons);
// Record of a line to build: category, slot, code, code2, (unused), abbreviation, name, marker.
struct LignePoint {
    int16_t categorie = -13;
    int16_t slot = 24;
    int16_t code = 0;
    int16_t code2 = -1;
    int16_t inutilise = 0;
    QString abreviation;
    QString nom;
    bool marque = false;
};
QString ConstruireLignePoint(LignePoint r);
void AjouterPointCode(int16_t slot);
void ReinitialiserPoint(int16_t selection, int16_t slot, QChar caractere);
void InitPointParDefaut(int16_t slot);
int16_t AjouterPointFictif(int16_t code, int16_t slotSouhaite);
int16_t ChercherPoint(int16_t type, int16_t code, int16_t selection, int16_t filtre);
int16_t SlotDeCode(int16_t code);
int16_t GetCodeReelPoint(int16_t point);
bool EstEtoileFixe(int16_t slot);
bool EstPointPart(int16_t slot);
bool EstPointSecondaire(int16_t code);
bool EstPlaneteHypothetique(int16_t slot);
bool EstPointParDefaut(int16_t slot);
bool EstPointSpecial(bool avecGeodesiques, int16_t point);
bool EstPointLune(int16_t slot);
bool EstPointMiPoint(int16_t slot);
bool EstPointMarque(int16_t slot);
bool EstTypeSimple(const PointSupplementaire& r);
bool EstSlotLibre(int16_t slot);
int16_t PremierSlotLibre();
QString GetNomPoint(int16_t slot);
// A place of the place-bound points: country, region and town (30 characters each), latitude
// and longitude in degrees (north and east positive), and whether it comes from the atlas.
struct LieuPoint {
    QString pays, region, ville;
    float latitude = 0;
    float longitude = 0;
    bool atlas = false;
};
// The user's place file: the geo folder's World.geo, else the program folder's.
QString CheminFichierLieux();
LieuPoint LireLieu(int16_t n);
// The place chosen for a place-bound point code (LieuxPointsLocaux; 100 or less: none).
LieuPoint GetLieuPoint(int16_t code);
// Reading a recent chart line (30..39) belongs to the chart files; until they install their
// reader those places are empty. The lines of the place file (40 and up) are read by the atlas
// reader of place lists (atlas/ListeLieux.h).
struct ServicesLieux {
    std::function<bool(const QString& ligne, LieuPoint& lieu)> LireLigneCarte;
    std::function<QString(int16_t pays)> NomPays;
};
inline ServicesLieux servicesLieux;
QString GetNomFamilleAsteroide(int16_t famille);

}  // namespace GestionListeCarte
