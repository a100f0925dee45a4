// The finance window's work. CostTexts makes the cost text of every order and every worker of the generated project
// of 300 workers and 3000 orders, as the window's list shows them one by one; it should stay within 200 ms. ReadRates
// reads a rate table of 1 MB: comma-separated, in "EUR/" pairs, and one that no format reads, so that all five are
// tried; each should stay within 20 ms.

#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/interface/TextView.h"
#include "kit/support/Trace.h"
#include "model/STMoney.h"
#include "stats/RateTable.h"
#include "tests/support/TestProject.h"

#include <benchmark/benchmark.h>

namespace {

constexpr size_t kTableSize = 1 << 20;

// Keeps the program's trace lines out of the results.
class QuietTrace {
public:
    QuietTrace()
    {
        kit::SetTraceSink([](std::string_view) {});
    }
    ~QuietTrace() { kit::SetTraceSink({}); }
};

void CostTexts(benchmark::State& state)
{
    const QuietTrace quiet;
    const TestProject project(ProjectSize { .workers = 300, .orders = 3000 });
    BTextView view(BRect(0, 0, 500, 400), "costs", BRect(0, 0, 500, 400), B_FOLLOW_NONE);
    const ProjectLock lock;
    size_t characters = 0;
    for (auto _ : state) {
        for (const auto& order : project.Orders().Orders()) {
            order->CalcCostInfo(&view);
            characters += view.TextLength();
        }
        for (const auto& worker : project.Workers().Workers()) {
            worker->CalcCostInfo(&view);
            characters += view.TextLength();
        }
    }
    state.counters["texts"] = project.Orders().Orders().size() + project.Workers().Workers().size();
    benchmark::DoNotOptimize(characters);
}

// Lines of the given form, with codes of the currency list in turn and rates such as "1,23", up to 1 MB.
std::string Table(const char* format, char decimalSign)
{
    constexpr const char* kCodes[] = { "USD", "GBP", "JPY", "CHF", "SEK", "NOK", "DKK", "CZK", "PLN", "HUF" };
    std::string table;
    for (size_t line = 0; table.size() < kTableSize; ++line) {
        const std::string rate = StringPrintf("1%c%02zu", decimalSign, line % 97);
        table += StringPrintf(format, kCodes[line % std::size(kCodes)], rate.c_str());
    }
    return table;
}

void ReadRates(benchmark::State& state, const char* format, char decimalSign)
{
    const QuietTrace quiet;
    const std::string table = Table(format, decimalSign);
    const ProjectLock lock;
    STMoney& money = *STMoney::getSTMoney();
    int32 updates = 0;
    for (auto _ : state)
        updates = RateTable(money, "*[2027/01/02]").Read(table).updates;
    state.counters["updates"] = updates;
    state.SetBytesProcessed(state.iterations() * table.size());
}

BENCHMARK(CostTexts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRates, csv, "Currency of the line,%s,0.5,%s\n", '.')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRates, euro_pairs, "EUR/%s\t%s\tCurrency of the line\n", ',')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRates, nothing_read, "Nowhere,X%.2s,none\t%s\tabc\n", ',')->Unit(benchmark::kMillisecond);

} // namespace
