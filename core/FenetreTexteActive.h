#pragma once
// The interpretation text window (or the product's text window) that is active, null when none
// is. The text windows set it on activation and clear it when they lose it or close; the chart
// bars stay closed while it is set.

inline const void* FenetreTexteActive = nullptr;
