// Any text must load without a crash, survive every optimiser pass, and be written in a form that
// reads back unchanged.

#include "kit/testing/AlertDriver.h"
#include "model/ProjectFile.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

#include <cstdlib>

namespace {

void RunEveryPass(STOrder& orders)
{
    orders.OptimiertDiffTimesA();
    orders.OptimiertDiffTimesC();
    orders.OptimiertDiffTimesD(true);
    orders.OptimiertDiffTimesR();
    orders.RestorePDL();
    orders.OptimiertToLeftDay(kGapBetweenOrders);
}

std::string Rewritten(std::string_view text)
{
    const TestProject project(text);
    return ProjectText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterSandbox();
    const kit::AlertDriver alerts;

    std::string written;
    {
        const TestProject project({ reinterpret_cast<const char*>(data), size }, kSampleProjectDay);
        if (project.Report().Failed())
            return 0;
        written = ProjectText();
        RunEveryPass(project.Orders());
    }

    // The first writing repairs frames and times, which may still reorder what is read from it.
    const std::string settled = Rewritten(written);
    if (Rewritten(settled) != settled)
        abort();
    return 0;
}
