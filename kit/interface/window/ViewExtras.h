#pragma once

#include "kit/interface/Cursor.h"
#include "kit/interface/View.h"

#include <optional>

struct BView::Extras {
    struct SavedState {
        State state;
        std::shared_ptr<const BRegion> clip;
    };

    BPicture* picture = nullptr;
    std::shared_ptr<const BRegion> clip;
    std::vector<SavedState> savedStates;
    BScrollBar* scrollBars[2] = {}; // by orientation
    uint32 eventMask = 0;
    std::optional<BCursor> cursor;
    std::string toolTip;
};
