#pragma once

#include "kit/support/SupportDefs.h"

#include <span>
#include <unordered_map>
#include <vector>

class Order;
class ProzBalken;

// A subjob with its place in its order.
struct Job {
    Order* order;
    int32 index;
    ProzBalken* subjob;
};

// The open project's subjobs by worker, in the order of the order list. One walk over the orders then
// serves any number of rows. It holds plain pointers: use it at once, under the project lock.
class WorkerJobs {
public:
    WorkerJobs();

    std::span<const Job> Of(int32 workerID) const;

private:
    std::unordered_map<int32, std::vector<Job>> fJobs;
};
