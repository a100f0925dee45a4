#pragma once

// The program is delivered twice. HarveZtone has its own settings files, takes its language from the system
// locale, shows tool tips and window colours, and sends short notices to the desktop in place of alerts.
enum class Edition { Harvetone, Harveztone };

// Called by main() before anything else.
void SetEdition(Edition);
bool IsHarveztone();
