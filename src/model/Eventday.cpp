/*
 * Writes an event's time and file path to the trace.
 */
#include "model/Eventday.h"
#include "kit/support/Trace.h"

void Eventday::PrintToStream() const
{
    kit::Trace("Eventday: %s '%s'\n", when.c_str(), path.c_str());
}
