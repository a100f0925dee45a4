#pragma once

#include "base/TInt.h"
#include "kit/interface/GraphicsDefs.h"
#include "model/Order.h"
#include "model/Worker.h"

#include <string>
#include <utility>

// One piece of a statistics chart: a worker with its open hours, or an order with all its hours. The records are
// kept by reference, so that a piece whose worker or order was deleted elsewhere answers null for it.
struct tpiece {
    tpiece() = default;
    tpiece(std::string text, TInt pieceHours, float pieceValue, int32 pieceStatus)
        : name(std::move(text))
        , status(pieceStatus)
        , hours(pieceHours)
        , value(pieceValue)
    {
    }

    RecordRef<Worker> worker;
    RecordRef<Order> order;
    std::string name;
    int32 status = 0; // an OrderStatus; 0 for a worker
    TInt hours = 0; // open hours of a worker, all hours of an order
    int32 dl_days = 0; // from today to the order's deadline, negative once it has passed
    int32 pd_days = 0; // from today to the order's plan date
    float value = 0; // a percentage, set by the weekly-hours chart
    float arc_start = 0; // degrees, set by the pie charts
    float arc_span = 0;
    rgb_color color { 216, 216, 216, 0 };
    int32 count = 0; // subjobs of the worker in all orders, or of the order
};
