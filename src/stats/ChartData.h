#pragma once

#include "stats/tpiece.h"

#include <memory>
#include <vector>

class BFont;

using PieceList = std::vector<std::unique_ptr<tpiece>>;

// The open project condensed for the statistics charts: one piece per worker and one per order, with the totals and
// maxima that scale the charts. The caller holds the project lock.
//
// Hours are hhmm integers added with Add2TInt, and every share is a plain ratio of them: 0:45 and 0:45 make 1:30,
// the integer 130, and each has a share of 45/130.
class ChartData {
public:
    // Both gather afresh from the lists as they are now. Names are measured in `font`, the font the charts use.
    void GetWorkerDaten(const BFont& font);
    void GetJobDaten(const BFont& font);
    void Gather(const BFont& font);

    // True when the pieces no longer match the lists: a worker or an order was added or deleted, or the project
    // was closed or another one opened. Such pieces must be gathered again before they are drawn or clicked.
    bool IsStale() const;

    PieceList w_pieces; // in worker-list order
    PieceList j_pieces; // in order-list order
    TInt w_gesstd = 0; // open subjob hours of active and in-progress orders
    TInt j_gesstd = 0; // the hours of all orders
    TInt all_pb_std = 0; // the hours of all subjobs of existing workers, whatever their state
    TInt all_w_std = 0;
    int32 mint = 0; // the earliest deadline, in days from today, but never after today
    int32 maxt = 0; // the latest deadline, but never before today
    TInt w_max_weekstd = 0;
    int32 max_udays = 0; // the most off-days of one worker, in all years
    int32 max_idays = 0; // the most illness days of one worker, in all years
    float wnamelen = 50; // the width of the name column of worker charts
    float jnamelen = 10; // the width of the name column of order charts
    float max_wko_percent = 0; // the largest share of one worker in w_gesstd, 0 to 1
    float max_job_percent = 0; // the largest share of one order in j_gesstd, 0 to 1
};

// hours / total, or 0 for an empty total.
float ShareOf(TInt hours, TInt total);
