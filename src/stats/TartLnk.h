#pragma once

#include "kit/interface/Rect.h"
#include "model/ProzBalken.h"
#include "model/RecordRef.h"

#include <string>
#include <vector>

struct tpiece;

// A click area of a chart: a row, a legend box, a subjob box or a day bar. A click on it selects its worker or order
// in the worker and order windows and may ask for more with its code, such as the card of illness days.
class TartLnk {
public:
    TartLnk(BRect area, const tpiece* piece, ProzBalken* subjob, uint32 code);

    // Posts the selections and the code to the application, as the lists are now. A subjob, worker or order that was
    // deleted since the chart was drawn is left out. The caller holds the project lock.
    void SendMsg() const;

    // The area as a line of text.
    std::string Dump() const;

    BRect area;
    const tpiece* piece; // of the chart data that made the area
    RecordRef<ProzBalken> subjob; // of a subjob box
    uint32 code; // 0 for none
};

using ChartLinks = std::vector<TartLnk>;
