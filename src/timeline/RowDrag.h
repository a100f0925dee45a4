#pragma once

#include "kit/support/SupportDefs.h"

#include <string>

class BView;

// The rows that a drag moves a row up: from the row where it began to the row under the pointer, with rows `pitch`
// pixels apart. `grip` is where the drag began, below the top of its row's frame; `distance` how far the pointer has
// gone since (positive is downwards).
int32 RowsDraggedUp(float grip, float distance, float pitch);

// Moves a label with the title along the name column until the button is released, and answers
// RowsDraggedUp of the whole way.
int32 DragRowLabel(BView* row, BView* timeline, const std::string& title, float columnWidth);
