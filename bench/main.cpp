/*
 * Runs the registered benchmarks in the test sandbox, or returns 1 when an argument is not
 * recognized.
 */
#include "tests/support/Sandbox.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    EnterSandbox();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
