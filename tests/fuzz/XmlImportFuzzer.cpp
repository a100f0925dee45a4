#include "base/ProjectLock.h"
#include "exchange/XmlImport.h"
#include "model/ProjectFile.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

// Holidays are parsed but not added: they would pile up in the holiday file from run to run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterSandbox();
    const ExchangeFile file = ExchangeFile::Parse({ reinterpret_cast<const char*>(data), size });
    if (!file.missingTag.empty() || (file.workers.empty() && file.orders.empty()))
        return 0;

    const TestProject project("[ITW][Ann][ann@example.org][Shop][1]\n");
    const ProjectLock lock;
    XmlImport import(file);
    if (file.isProject) {
        import.ScanForWorkers();
        import.ScanForJobs();
    } else {
        import.ScanForOffdays();
    }
    ProjectContent();
    return 0;
}
