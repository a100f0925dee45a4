#include "base/Paths.h"
#include "kit/storage/AtomicFile.h"
#include "kit/support/Trace.h"
#include "model/MoneyList.h"
#include "model/STMoney.h"
#include "stats/RateTable.h"
#include "tests/support/Sandbox.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

std::vector<std::string> CurrencyCodes()
{
    std::string text;
    kit::ReadWholeFile(PathBesideProgram("Language", "money.list"), text);
    std::vector<std::string> codes;
    for (const Wechselkurs& entry : ParseMoneyList(text)) {
        if (entry.kind != Wechselkurs::kRemark)
            codes.push_back(entry.iso);
    }
    return codes;
}

}

// Whatever a rate table holds, every currency keeps a positive rate by which costs can be converted, the euro
// stays at 1, and the count of updates matches the codes that the summary names.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<std::string> codes = [] {
        EnterSandbox();
        kit::SetTraceSink([](std::string_view) {});
        return CurrencyCodes();
    }();

    STMoney& money = *STMoney::getSTMoney();
    const RateImport import = RateTable(money, "*[2010/04/06]").Read({ reinterpret_cast<const char*>(data), size });

    for (const std::string& code : codes) {
        const float rate = money.GetWkZgr(code)->rate;
        if (!(rate > 0) || !std::isfinite(rate))
            abort();
    }
    if (money.GetWkZgr("EUR")->rate != 1)
        abort();
    if (import.codes.size() != 4 * static_cast<size_t>(import.updates) || (import.updates > 0) != (import.format > 0))
        abort();
    return 0;
}
