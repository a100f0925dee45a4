#pragma once

#include "config/DayListView.h"

// The illness page of the card window: the days a worker was ill.
class IdaysView : public DayListView {
public:
    IdaysView(BRect frame, const char* name);
};
