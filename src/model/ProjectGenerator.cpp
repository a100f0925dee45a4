/*
 * Builds the text of a project file from a seeded random engine: first the workers with their
 * hours and days off, then the orders with their subjobs, then a closing line. The methods append
 * to fText and draw from the one engine, so the sequence of draws is part of the result. One draw
 * more, or two swapped, changes what is generated after it.
 */
#include "model/ProjectGenerator.h"

#include "base/CalDay.h"
#include "base/Text.h"
#include "model/Order.h"

#include <array>
#include <random>

namespace {

constexpr int32 kCostCenters = 6;
constexpr int32 kPlannedDays = 360;
constexpr int32 kOffDayBlock = 5;

// Most orders are running, as in a project that is in use.
constexpr std::array kStatuses { kOrderActive, kOrderActive, kOrderActive, kOrderActive, kOrderActive, kOrderProgress,
    kOrderProgress, kOrderPreview, kOrderClosed, kOrderBreak };

class Generator {
public:
    explicit Generator(const ProjectSize& size)
        : fSize(size)
        , fRandom(size.seed)
    {
    }

    std::string Text();

private:
    // The standard distributions differ between libraries; the engine's numbers do not.
    int32 Below(int32 limit) { return static_cast<int32>(fRandom() % limit); }

    std::string DayText(int32 daysFromToday) const;
    void AddWorker(int32 id);
    void AddDays(const char* tag, int32 count);
    void AddOrder(int32 number);

    const ProjectSize fSize;
    // Taken once, so that a run across midnight still counts its days from a single date.
    const qj_calday fToday = Today();
    std::mt19937 fRandom;
    std::string fText;
    int32 fLastRefID = 1000;
};

std::string Generator::Text()
{
    for (int32 id = 1; id <= fSize.workers; ++id)
        AddWorker(id);
    for (int32 number = 1; number <= fSize.orders; ++number)
        AddOrder(number);
    return fText + "; ---\n[KALENDAR_SKAL:3]\n; ---";
}

std::string Generator::DayText(int32 daysFromToday) const
{
    qj_calday day = fToday;
    CDayAddDays(day, daysFromToday);
    return CDay2str(day);
}

void Generator::AddWorker(int32 id)
{
    // Teams run from 1 to 6: worker 5 is in team 6, worker 6 in team 1.
    fText += StringPrintf("; --\n[ITW][Worker %04d][worker%d@example.org][Team %d][%d][0][%s][30]\n", id, id,
        id % kCostCenters + 1, id, id % 3 == 0 ? "atAT" : "deDE");
    fText += StringPrintf("[CW][%d.500][EUR]\n", 18 + Below(15));

    const char* hours = id % 4 == 0 ? "7:42" : "8:00";
    for (const char* weekday : { "Mon", "Tue", "Wed", "Thu", "Fri" })
        fText += StringPrintf("[WD][%s][7:00][%s][0:45]\n", weekday, hours);
    fText += "[WD][Sat][7:00][0:00][0:45]\n[WD][Sun][7:00][0:00][0:45]\n";

    // Each block picks its own first day, so blocks may overlap.
    for (int32 block = 0; block < 4; ++block)
        AddDays("[UD]", kOffDayBlock);
    AddDays("[IL]", 1 + Below(3));
    AddDays("[SD]", 1 + Below(2));
}

void Generator::AddDays(const char* tag, int32 count)
{
    fText += tag;
    // With first = 100 and count = 5 the line lists the days 100 to 104 from today.
    const int32 first = Below(kPlannedDays);
    for (int32 day = first; day < first + count; ++day)
        fText += "[" + DayText(day) + "]";
    fText += '\n';
}

void Generator::AddOrder(int32 number)
{
    const OrderStatus status = kStatuses[Below(kStatuses.size())];
    const int32 planDay = 1 + Below(kPlannedDays);
    // The deadline lies between 3 days before the plan day and 16 days after it, so some orders
    // are late from the start.
    const int32 deadline = planDay - 3 + Below(20);
    fText += StringPrintf("; ---\n[ITO][Order %05d][Customer %d][Generated][%s][%s][0][%d][2]\n", number, number % 97,
        DayText(deadline).c_str(), DayText(planDay).c_str(), status);

    // Now and then two subjobs share a column of the order window and so run side by side.
    int32 column = 0;
    for (int32 prio = 0; prio < fSize.subjobsPerOrder; ++prio) {
        // The first subjob stays in column 0; each later one moves on in three cases out of four.
        if (prio > 0 && Below(4) != 0)
            ++column;
        const bool ready = status == kOrderClosed || (status == kOrderProgress && prio == 0);
        // Below divides by its limit, hence the need for at least one worker. Worker and hours are
        // drawn in statements of their own because C++ leaves the order in which arguments are
        // evaluated open.
        const int32 workerID = 1 + Below(fSize.workers);
        const int32 hours = 4 + Below(37);
        // Column 1 spans the cells 13 to 22 and column 2 begins at 24, so neighbours keep apart.
        // The RefID counter runs on across orders, which keeps the IDs unique: 1003, 1006 and so
        // on.
        fText += StringPrintf("[PB][%d][%d][%d][%d][%d][%d][%d:00][%d][Step %d][%d]\n", 2 + 11 * column,
            11 + 11 * column, 2 + 5 * prio, 6 + 5 * prio, workerID, ready, hours, prio, prio + 1, fLastRefID += 3);
    }
    if (number % 2 == 0)
        fText += StringPrintf("[MT]Material {%d.50|EUR}\n", 10 + Below(900));
}

} // namespace

std::string GenerateProject(const ProjectSize& size)
{
    return Generator(size).Text();
}
