#pragma once

#include "kit/app/Message.h"

class Order;
class ProzBalken;
class Worker;

// 'EPTR' asks the details window to show a record. "_ptrTo" is the sender's own object (a row, a knob, a window's
// order), which the window shows and compares but never follows, since it may be gone by then; "_ptrTyp" names the
// sender's kind: "OrderWin", "WorkerWin", "ProzBalken", "Oknopf", "WBalken", "Order" or "unload". The records come
// by ID, "_orderID" (Order::id), "_workerID" (Worker::id) and "_subjobRef" (ProzBalken::refID), and the window looks
// them up again each time it builds its form. A record that is null is left out.
BMessage DetailsRequest(const void* object, const char* type, const Order* order = nullptr,
    const Worker* worker = nullptr, const ProzBalken* subjob = nullptr);
