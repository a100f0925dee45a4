#include "model/HolidayList.h"

#include <cstdint>
#include <cstdlib>

// No holiday may be lost or added by writing a list and reading it again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<Holiday> holidays = ParseHolidayList({ reinterpret_cast<const char*>(data), size });
    SortByDate(holidays);
    if (ParseHolidayList(HolidayListText(holidays)).size() != holidays.size())
        std::abort();
    return 0;
}
