#pragma once

#include "kit/support/SupportDefs.h"

#include <string>

// The program's own file. Every path beside the program is built from it (see Paths.h).
// main sets it before any other thread starts.
extern std::string path2app;

// What follows is guarded by the project lock.

// The open project's name as the worker list and the order list see it. Their accessors answer
// nothing while it is shorter than kMinProjectNameLength.
extern std::string DEFS_WKO_IO;
extern std::string DEFS_ORD_IO;
constexpr size_t kMinProjectNameLength = 4;
constexpr size_t kMaxProjectNameLength = 79;

// True while an order list or a worker list exists.
extern bool ord_exist;
extern bool wko_exist;
