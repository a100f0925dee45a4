#pragma once

#include "config/DayListView.h"

// The off-days page of the card window: a worker's vacation.
class UdaysView : public DayListView {
public:
    UdaysView(BRect frame, const char* name);
};
