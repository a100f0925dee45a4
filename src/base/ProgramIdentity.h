#pragma once

// Tells the kit who the program is: its name, the variable that keeps it off the display, the types of its files and
// where its resources lie. main() calls this first of all; so do the tests, the tools and the benchmarks.
void UseProgramIdentity();
