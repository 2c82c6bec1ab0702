#pragma once
// The aspectarians of the transit engine in the table output: the year's aspectarian of the
// transits among themselves (command 113), of the transits to the natal chart (186) and to the
// progressed chart (400), listed in date order from the engine of predictive/TransitsProgramme.h,
// registered under their commands
// with the table producers (ProducteursTableaux) so that the developer's tool TableauCommande
// reaches them. A period outside the ephemeris files shows its message and writes no table; a
// search stopped by the user lists what it found and ends with a row saying so. The search polls
// the stop request (FlagAbandon) after every step, letting pending window events run. The
// risings table (310): the passages of the chosen points over the four angles in the day of slot 2;
// the step-by-step search of zodiacal configurations (545): one table of runs a point.
//
// Installs the eclipse search's recording of events (`Eclipse::Services.EnregistrerEvenement`).
//
// Installer is called once at start-up by Programme::InstallerServicesFenetres.

namespace ProducteursTransits {

void Installer();

}  // namespace ProducteursTransits
