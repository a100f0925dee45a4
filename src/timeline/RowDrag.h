#pragma once

#include "kit/support/SupportDefs.h"

#include <string>

class BView;

// The rows that a drag of `distance` pixels (positive is downwards) moves a row up.
int32 RowsDraggedUp(float distance);

// Moves a label with the title along the name column until the button is released, and answers
// RowsDraggedUp of the whole way.
int32 DragRowLabel(BView* row, BView* timeline, const std::string& title, float columnWidth);
