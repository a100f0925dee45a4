/*
 * Reads the process's memory figures from /proc/self/status and trims or resets what they count.
 */
#include "bench/ProcessMemory.h"

#include <fstream>
#include <malloc.h>
#include <string>

namespace {

double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    double kilobytes = 0;
    // Stops behind the field's name: "VmHWM: 2048 kB" gives 2. An unknown field gives 0.
    while (status >> word && word != field) { }
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace

void ReleaseUnusedMemory()
{
    malloc_trim(0);
}

void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes()
{
    return StatusMegabytes("VmHWM:");
}

double ResidentMegabytes()
{
    return StatusMegabytes("VmRSS:");
}
