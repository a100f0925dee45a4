// The readers of what a user types, pastes or drops: days, times, memos and rate tables.

#include "base/CalDay.h"
#include "base/TextTable.h"
#include "model/Cost.h"
#include "model/FormatLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    qj_calday day = str2CDay(text.substr(0, 10));
    const TInt hours = str2Tint(text);
    CDayAddDays(day, CDay2long(text));
    CDayIsKWo(day, 0);
    CDay2str(day);
    TInt2str(Dec2TInt(-hours, Add2TInt(hours, hours)));

    CostOfMemo(text);
    FormatMemo("123", text);

    for (int32 line = 0; line < 3; ++line) {
        for (int32 field = kWholeLine; field < 3; ++field) {
            GetExplode(text, line, field);
            GetXplode(text, line, field);
            GetCsvExplode(text, line, field);
        }
    }
    return 0;
}
