#pragma once

namespace BoitesMessages {
// Routes the message boxes of the lower layers to real windows, and their beeps to the system.
void Installer();
}
