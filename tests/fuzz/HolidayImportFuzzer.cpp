// Holidays of any XML file are added to the holiday list, which is saved at once, and no holiday may be lost or added
// by reading the list again. The list starts afresh for each input.

#include "base/Paths.h"
#include "base/ProjectLock.h"
#include "exchange/XmlImport.h"
#include "kit/support/Trace.h"
#include "kit/testing/AlertDriver.h"
#include "model/STHolidays.h"
#include "settings/Settings.h"
#include "tests/support/Sandbox.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterSandbox();
    const kit::AlertDriver alerts;
    const ExchangeFile file = ExchangeFile::Parse({ reinterpret_cast<const char*>(data), size });
    if (!file.missingTag.empty() || file.holidays.empty())
        return 0;

    kit::SetTraceSink([](std::string_view) {});
    const ProjectLock lock;
    prefsdata |= kOptionUseHolidays;
    PutFile(PathBesideProgram("Language", "holiday.wqh"),
        "[HD][ever/12/25][Christmas][deDE]\n[HD][2027/04/05][Easter Monday][deDE]\n");
    STHolidays::getSTHolidays()->DeleteMe();

    XmlImport import(file);
    import.ScanForHolidays();
    const size_t added = STHolidays::getSTHolidays()->Holidays().size();
    if (added != 2 + static_cast<size_t>(import.added_h))
        std::abort();
    STHolidays::getSTHolidays()->DeleteMe();
    if (STHolidays::getSTHolidays()->Holidays().size() != added)
        std::abort();
    kit::SetTraceSink({});
    return 0;
}
