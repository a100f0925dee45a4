#pragma once

// The process's memory as the kernel counts it, in megabytes (Linux).

// Hands the heap's free pages back to the system, so that what earlier benchmarks freed does not count.
void ReleaseUnusedMemory();

// Lowers the high-water mark to what the process holds now; PeakMegabytes then answers the most it held
// since.
void ResetPeakMemory();
double PeakMegabytes();

double ResidentMegabytes();
