/*
 * Parses arbitrary bytes as a currency list, writes and parses it again, and aborts unless the
 * codes agree in number and order.
 */
#include "model/MoneyList.h"

#include <cstdint>
#include <cstdlib>

namespace {

std::vector<std::string> CurrencyCodes(const std::vector<Wechselkurs>& entries)
{
    std::vector<std::string> codes;
    for (const Wechselkurs& entry : entries) {
        // Remarks are left out, so a change to them in the round trip does not count.
        if (entry.kind != Wechselkurs::kRemark)
            codes.push_back(entry.iso);
    }
    return codes;
}

}

// Saving a list and reading it back loses no currency.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<Wechselkurs> entries = ParseMoneyList({ reinterpret_cast<const char*>(data), size });
    if (CurrencyCodes(ParseMoneyList(MoneyListText(entries))) != CurrencyCodes(entries))
        abort();
    return 0;
}
