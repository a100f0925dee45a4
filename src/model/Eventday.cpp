#include "model/Eventday.h"

#include <cstdio>

void Eventday::PrintToStream() const
{
    std::printf("Eventday: %s '%s'\n", when.c_str(), path.c_str());
}
