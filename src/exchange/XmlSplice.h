#pragma once

#include "kit/support/SupportDefs.h"

class BMessage;

// What a project export dropped on a window may add.
enum XmlImportMode : int32 {
    kImportEverything = 0,
    kImportWorkers = 2,
    kImportOrders = 3,
};

// Handles the first file ("refs") of a drop: a project file is opened; an XML file adds its workers,
// orders, off-days or holidays to the open project and the holiday list. Waits on its alerts.
void XML_Splice(const BMessage* message, int32 mode);
