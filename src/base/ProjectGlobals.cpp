/*
 * Defines the shared globals, empty or false at first.
 */
#include "base/ProjectGlobals.h"

std::string path2app;

std::string DEFS_WKO_IO;
std::string DEFS_ORD_IO;

bool ord_exist = false;
bool wko_exist = false;
