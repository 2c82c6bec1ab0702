#pragma once
// The page of the graph of dates shown on screen, shared by the graph's display and the settings
// dialogs of the searches.

// From 1; below 1 a new graph lays out its pages again and shows the first (the settings dialogs
// of the searches set it to 0 when they are accepted).
inline int PageGraphiqueDates = 0;
