#pragma once
// The study chart of the study engine and its fixed name tables. The study engine does not use
// the program's chart slots: its studies compute their own chart (EtudePlanetes.h,
// EtudeMaisons.h, EtudeNatal.h) into a ZvPos, with seventeen study points and twelve cusps:
//   0 Sun .. 9 Pluto, 10 true lunar node, 11 black moon (mean apogee), 12 Part of Fortune,
//   13 Midheaven, 14 Ascendant, 15 Imum Coeli, 16 Descendant; cusps 0..11 are houses 1..12.
// Longitudes and cusps are radians in [0, 2 pi) once stored; speeds radians a day.
//
// The three-letter codes of the points and signs are fixed French codes whatever the language
// (they build the card keys the text modules are read by); the names and the studies' headings are
// in the language of the text being made, the French of the study engine when no language library
// answers; ZvNatal::InitLogoLaa fills the tables. Owns the four tables below; installs no hook.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// A word or heading of the studies in the language of the text being made: the text `numero` of
// the language library (the document's language while a text is made), or `francais`, the study
// engine's own French, when no library holds it. PartieEtude takes part `partie` of a "|" list;
// ModeleEtude puts `valeurs` in the places "|1", "|2"... of the text.
QString LibelleEtude(int32_t numero, const char* francais);
QString PartieEtude(int32_t numero, int16_t partie, const char* francais);
QString ModeleEtude(int32_t numero, const char* francais, const QStringList& valeurs);

// Study point numbers.
namespace PointEtude {
inline constexpr int16_t Soleil = 0, Lune = 1, Pluton = 9, Noeud = 10, LuneNoire = 11, PartFortune = 12,
                         MilieuCiel = 13, Ascendant = 14, FondCiel = 15, Descendant = 16, Nombre = 17;
}

inline std::array<QString, 17> NomsPointsEtude;
inline std::array<QString, 17> CodesPointsEtude;
inline std::array<QString, 12> NomsSignesEtude;
inline std::array<QString, 12> CodesSignesEtude;

// One study chart.
class ZvPos {
public:
    // 2 pi as the study engine reduces with it.
    static constexpr double DeuxPi = 6.28318530717959;

    void iniPosition();
    // Reduces the longitude into [0, 2 pi) (in the caller's variable too) and stores it.
    void setLongi(int16_t point, double& longitude);
    double getLongi(int16_t point) const;
    void setVit(int16_t point, double vitesse);
    double getVit(int16_t point) const;
    // Cusp 0..11; an index of 12 or more changes nothing, not even the caller's variable.
    void setMais(int16_t cuspide, double& longitude);
    double getMais(int16_t cuspide) const;

private:
    std::array<double, 18> Longitudes{};
    std::array<double, 18> Vitesses{};
    std::array<double, 14> Cuspides{};
};
