#pragma once
// The couple study of the study engine: both birth charts computed by the study engine's own
// astronomy (EtudeNatal.h), every aspect between a point of one chart and a point of the other
// found and judged in up to four affinity domains (AFF affective, SEX sexual, MEN mental, PRO
// socio-professional) from each chart's side, then written as cards: the two charts' planets,
// the tables of all the aspects between the charts, and the domain sections whose keyed
// paragraphs the couple text module holds.
//
// Quality letters of an aspect (eight, AspQualites): letters 1..4 judge it with the first chart's
// point as key point, for the domains AFF, SEX, MEN, PRO; letters 5..8 with the second chart's.
// "?" not judged, "D" dissonant, "H" harmonious, "C" complementary, "O" the partner means nothing
// for the domain, "X" no text for the key, "." a domain outside the study.
//
// Two plain text files beside the couple module (folder given by InitCouple) say which aspect keys
// have a text: Couple.txt lists those that have one, FichesCoupleTexteAbsent.txt those that have
// none (its first 101 lines). Without the second file no key is checked.
//
// Owns nothing global besides the name tables of EtudePositions.h; installs no hook.

#include "texts/EtudeNatal.h"
#include "texts/EtudePositions.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class ZvFiche;

class ZvCouple {
public:
    int16_t TypeEtude = 0;
    QString Domaines;
    QString OrdrePoints;
    ZvPos Positions1, Positions2;
    ZvNatal Natal1, Natal2;
    int16_t NbLignesAspects = 0;
    std::vector<int16_t> AspCode, AspPoint1, AspPoint2;
    std::vector<double> AspEcart;
    std::vector<QString> AspQualites;
    std::vector<bool> AspDomaine1, AspDomaine2, AspDejaDit;
    std::array<int16_t, 17> NbHarmoniques1{}, NbDissonants1{}, NbHarmoniques2{}, NbDissonants2{};
    QString Dossier;
    QString DernierSens;
    int16_t DernierPoint = 0;
    bool EnteteEcrit = false;
    // The planets (study points 0 Sun .. 9 Pluto) of chart 1 and chart 2 as the program's chart
    // computes them, tropical longitudes and daily speeds in radians, taken in place of the
    // study's own when `PlanetesImposees` of the chart is set. The study driver gives them, so
    // that the study reads the chart's positions, not the few arc minutes off of its own theory.
    std::array<bool, 2> PlanetesImposees{};
    std::array<std::array<double, 10>, 2> LongitudesImposees{}, VitessesImposees{};

    // The cards of a study joined, each followed by "|".
    QString ZvGenererAstroCouple(int16_t etude, double jour1, double latitude1, double longitude1,
                                 const QString& sexe, double jour2, double latitude2, double longitude2);
    // The folder of Couple.txt and FichesCoupleTexteAbsent.txt; a separator is added to a text
    // longer than one character that has none at its end.
    void InitCouple(const QString& dossier);
    static void ZvCalcul1Theme(ZvPos& positions, double jour, double latitude, double longitude);
    static int16_t QuelPlaneteEnDomicile(int16_t premierMaitre, int signe);
    // Writes the couple study of `etude` (24..29 text and illustrated layouts, any other value the
    // picture-and-table layout) into the card list, emptied first. Errors of a step are shown and
    // the next step runs.
    void ZvGenererCouple(int16_t etude, ZvFiche& fiche, double jour1, double latitude1, double longitude1,
                         const QString& sexe, double jour2, double latitude2, double longitude2);
    static QString LeLaPlanete(int16_t point);
    static void InitLogoLaa();

    // Tables of the affinity domains.
    static int16_t QualiteConjonction(int16_t a, int16_t b);
    static int16_t QualiteDomaine(const QString& domaine, int16_t clef, int16_t partenaire);
    static int16_t IndexDomaine(const QString& code);
    static QString CodeDomaine(int16_t index);
    static QString NomsDomaines(const QString& codes);
    static std::vector<int16_t> PointsClefs(const QString& domaine);
    int16_t LireQualite(int16_t aspect, int position) const;
    void EcrireQualite(int16_t aspect, int position, int16_t valeur);
    static QString SigneHarmonie(int16_t valeur);
    static QString MotHarmonie(int16_t valeur);
    // House 1..12 of a longitude in a chart, a point less than 3 degrees before a cusp counting in
    // the house the cusp opens.
    static int16_t MaisonDuPoint(const ZvPos& carte, double longitude);

    // The aspects between the charts and their quality letters.
    void CalculerAffinites();
    void EcrireAspectsPoint(ZvFiche& fiche, int16_t point, int16_t cote);
    void EcrireDomainePoint(ZvFiche& fiche, const QString& domaine, int16_t clef, int16_t passe);

private:
    bool DomaineEtudie(const QString& d) const;
    void Etape(const std::function<void()>& faire);
};
