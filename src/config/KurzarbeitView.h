#pragma once

#include "config/DayListView.h"

// The short-work page of the card window: the days a worker works short time.
class KurzarbeitView : public DayListView {
public:
    KurzarbeitView(BRect frame, const char* name);
};
