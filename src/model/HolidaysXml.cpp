/*
 * Builds the chosen holidays as one block of markup in memory, then appends it to the file in a
 * single step. With no holidays at all it succeeds without touching the file.
 */
#include "model/STHolidays.h"

#include "base/FourCharCode.h"
#include "base/Markup.h"
#include "base/ReportFile.h"
#include "base/Text.h"
#include "kit/support/Trace.h"

#include <sstream>

namespace {

constexpr uint32 kAllRegions = '_all';

}

bool STHolidays::SaveAsXML(const char* path, uint32_t code) const
{
    if (Holidays().empty()) {
        kit::Trace(" NO Holidays! \n");
        return true;
    }

    std::ostringstream block;
    block << "\n<next>.</next><calender>\n";
    for (const Holiday& holiday : Holidays()) {
        // Zero and kAllRegions both let every holiday through; when no region matches, the block
        // is still written, with nothing inside.
        if (code == 0 || code == kAllRegions || holiday.region == code)
            holiday.PrintToXML(block);
    }
    block << "</calender>\n";

    if (AppendToFileAtomically(path, block.str()))
        return true;
    kit::Trace("'%s' OpenError!\n", path);
    return false;
}

void Holiday::PrintToXML(std::ostream& file) const
{
    // A date shorter than ten characters is padded on its left.
    file << StringPrintf("<holiday><hd_r>%s</hd_r><hd_d>%10s</hd_d><hd_c>%s</hd_c></holiday>\n",
        EscapeMarkup(long2asc(static_cast<int32>(region))).c_str(), EscapeMarkup(date).c_str(),
        EscapeMarkup(name).c_str());
}
