#pragma once
// The dated forecast study by domain (Amour, Profession, Santé): for a native's study chart and a
// period of months, or for single days, the transits of the planets over the natal points of each
// chosen domain, found day by day with the study engine's own astronomy (EtudePlanetes.h) and
// written as cards: the opening block, the domain headings, the slow planets' background pass
// and the pass of the other planets, each event with its date line and its keyed text card
// ("_AMO ASC JUP +++": domain, natal point, transiting planet, quality). The card list numbers
// the variants of these keys (EtudeFiches.h).
//
// Study types (the driver chooses them): 30/31 a period of months from a given day, 33/34 a run
// of days (one call a day), 36/37 a single day, 42/43 a period from the first of a month; the
// second of each pair for printing.
//
// Owns nothing global besides the name tables of EtudePositions.h; installs no hook.

#include "texts/EtudePositions.h"

#include <QString>
#include <cstdint>
#include <functional>

class ZvFiche;

class ZVDates {
public:
    void SetSexe(const QString& sexe) { Sexe = sexe; }
    void SetTypEtude(int16_t type) { TypEtude = type; }
    void SetIterJour(int16_t n) { IterJour = n; }
    int16_t GetIterJour() const { return IterJour; }
    double GetDateDepart() const { return DateDepart; }
    double GetDateFinale() const { return DateFinale; }
    // Writes the study of the domain code (0 all three, 1..3 one, 4 Amour and Profession, 5 Amour
    // and Santé, 6 Profession and Santé) for the natal moment and place over the period that
    // starts on jour/mois/annee and lasts `duree` months, or one day for a negative duree.
    void ZVDatesTransits(ZvFiche& fiche, int16_t domaine, double jourNatal, double latitude, double longitude,
                         int16_t jour, int16_t mois, int16_t annee, int16_t duree);
    // 1 "Amour", 2 "Profession", 3 "Santé"; "" otherwise.
    static QString NomDomaine(int16_t domaine);

    // The aspect code (1..5, 7, 18, 20; 0 none) of a transiting planet's longitude (radians) to a
    // natal point of the natal chart.
    int16_t AspectTransit(int16_t planete, float longitude, int16_t point) const;
    // "Le 5 Mars 2024", "Du 3 au 9 Mars", "Du 28 Mars au 2 Avril 2024" (no year for annee 0).
    static QString LibelleJours(int16_t jour1, int16_t mois1, int16_t jour2, int16_t mois2, int16_t annee);
    // "Mars 2024", "De Mars à Août 2024", "De Mars 2024 à Mars 2025".
    static QString LibelleMois(int16_t mois1, int16_t annee1, int16_t mois2, int16_t annee2);
    // The months of a slow planet's event from its first and last days (noon day numbers).
    static void AjusterMois(int16_t j1, int16_t& m1, int16_t& a1, int16_t j2, int16_t& m2, int16_t& a2, double d,
                            double e);
    // Day number (days from J2000.0) of 0 h of a Gregorian date; a day beyond the month's end
    // runs into the next month.
    static double JD0(int16_t jour, int16_t mois, int16_t annee);
    // Gregorian date of a day number.
    static void DateDuJour(double jourNumero, int16_t& jour, int16_t& mois, int16_t& annee);

    ZvPos PositionsNatales;
    ZvPos PositionsTransits;

private:
    void Etape(const std::function<void()>& faire);

    int16_t IterJour = 0;
    QString Sexe;
    int16_t TypEtude = 0;
    double DateDepart = 0;
    double DateFinale = 0;
};
