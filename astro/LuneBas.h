#pragma once
// The Moon's mean and true ascending node and mean and true apogee (the Black Moon), on the
// ecliptic of date, radians. Day numbers are days from J2000.0.

namespace LuneBas {

double CalculerNoeudMoyen(double jour);     // not reduced to a turn
double CalculerApogeeMoyen(double jour);    // in [0, 2 pi)
// The true values add the periodic terms to the mean value given (a caller passing 0 gets the
// periodic part alone); neither is reduced to a turn.
double CalculerNoeudVrai(double jour, double noeudMoyen);
double CalculerApogeeVrai(double jour, double apogeeMoyen);
// The true node at jour + h less the true node at jour - h (h up to a day), from one evaluation of
// the periodic terms instead of two.
double EcartNoeudVrai(double jour, double h);
// Both at once (a chart's true node and its motion): the terms' rotations and the few sines are
// worked out once; the same values as the two calls.
struct NoeudVraiEtEcart { double noeud, ecart; };
NoeudVraiEtEcart CalculerNoeudVraiEtEcart(double jour, double noeudMoyen, double h);

}  // namespace LuneBas
