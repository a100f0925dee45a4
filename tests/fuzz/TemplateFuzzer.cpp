// Template and list files: both readers see the same text, since both kinds of record share a tag.

#include "model/OrderReader.h"
#include "model/RecordFile.h"
#include "model/WorkerReader.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterSandbox();
    const TestProject project("[ITW][Ann][ann@example.org][Shop][1]\n");
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    LoadReport report;
    for (const auto& worker : ReadWorkers(text, kTagListItem, report))
        worker->KuArStatistic(Today().year, false);
    for (const auto& order : ReadOrders(text, kTagListItem, RefIDs::New, report).orders)
        order->PruefeOrder(false);
    report.Describe();
    return 0;
}
