#pragma once

#include "kit/interface/Cursor.h"
#include "kit/interface/View.h"

#include <optional>

struct BView::Extras {
    struct SavedState {
        State state;
        std::shared_ptr<const BRegion> clip;
    };

    // The last one is being recorded. A Draw() that is itself recorded, for printing, may record its own.
    std::vector<BPicture*> pictures;
    std::shared_ptr<const BRegion> clip;
    std::vector<SavedState> savedStates;
    BScrollBar* scrollBars[2] = {}; // by orientation
    uint32 eventMask = 0;
    std::optional<BCursor> cursor;
    std::string toolTip;
};
