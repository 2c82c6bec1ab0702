#pragma once
// A date and time record with one setter and one getter per field (no range checks).

#include <cstdint>

class TypDate {
public:
    void SetAnnee(int16_t v) { Annee = v; }
    int16_t GetAnnee() const { return Annee; }
    void SetMois(int16_t v) { Mois = v; }
    int16_t GetMois() const { return Mois; }
    void SetJour(int16_t v) { Jour = v; }
    int16_t GetJour() const { return Jour; }
    void SetHeure(float v) { Heure = v; }
    float GetHeure() const { return Heure; }
    void SetHr(int16_t v) { Hr = v; }
    int16_t GetHr() const { return Hr; }
    void SetMin(int16_t v) { Min = v; }
    int16_t GetMin() const { return Min; }
    void SetSec(int16_t v) { Sec = v; }
    int16_t GetSec() const { return Sec; }
    void SetJrSem(int16_t v) { JrSem = v; }
    int16_t GetJrSem() const { return JrSem; }

private:
    int16_t Annee = 0;   // astronomical year
    int16_t Mois = 0;
    int16_t Jour = 0;
    int16_t Hr = 0;
    int16_t Min = 0;
    int16_t Sec = 0;
    int16_t JrSem = 0;   // 0 Sunday .. 6 Saturday
    float Heure = 0.0f;  // decimal hour, 0 <= h < 24
};
