#pragma once
// Shared inside the derived charts: one-point computations and the installed services with
// their least answers.

#include "astro/ThemesDerives.h"

#include <cstdint>

namespace ASTHEME::Interne {

// Computes one point of SlotCourant at a day number (files where they reach, else the series).
void CalculerPoint(int16_t point, double jour);

double GetDateLunaison(double jour, int16_t phase);
double PositionsUraniennesAge(int16_t mode, double jour);
double CalculerPointFictifDate(double jour);
bool EstCircumpolaire(int16_t slot);
void CalculerHemisphere(float division);
bool EstDirectionProgression(int16_t commande);
double GetPasAvanceTemps();
void AfficherPasAvanceTemps(double pas);
void CalculerConception();
void CalculerAgeUranien();
void CopierSlotCalcul(int16_t source, int16_t cible);

// The time-step commands (step back and forward, the keys of the tools palette).
bool EstCommandePasTemps(int16_t commande);

}  // namespace ASTHEME::Interne
