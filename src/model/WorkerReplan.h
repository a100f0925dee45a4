#pragma once

#include "kit/support/SupportDefs.h"

// Re-plans the orders that have a subjob of the worker at this row, after the worker's capacity changed, and asks
// the calendar to lay out again only the rows that show those orders: one notice a worker of them, or one an order
// while the calendar shows orders. The worker's own row is always among them; the rows of a single
// order are all placed again.
void ReplanOrdersOfWorker(int32 workerIndex);
