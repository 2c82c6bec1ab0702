#pragma once
// What the start-up lends the entry forms' menus and captions: the tool-tip switch of the stored
// options and the two captions that the chart titles make (the present-moment button's tool tip
// and the copy caption of a level).

void InstallerServicesMenusSaisie();
