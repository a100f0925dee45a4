#include "exchange/XmlFrame.h"

#include "base/FourCharCode.h"
#include "base/Markup.h"
#include "base/Text.h"
#include "kit/storage/AtomicFile.h"
#include "model/STHolidays.h"

#include <cstdio>
#include <sstream>

namespace {

constexpr const char* kPrologue = "<?xml version=\"1.0\" standalone=\"yes\" ?>\n"
                                  "<!DOCTYPE this_dok SYSTEM \"_harvetone.dtd\">\n"
                                  "<?xml:Stylesheet href=\"_harvetone.css\" type=\"text/css\"?>\n\n";

constexpr uint32 kAllRegions = '_all';

bool AppendToFile(const char* path, const std::string& addition)
{
    std::string text;
    const status_t status = ReadWholeFile(path, text);
    return (status == B_OK || status == B_ENTRY_NOT_FOUND) && WriteFileAtomically(path, text + addition) == B_OK;
}

}

bool XML_Header(const char* path)
{
    if (WriteFileAtomically(path, std::string(kPrologue) + "<data_list>\n") == B_OK)
        return true;
    std::printf("'%s' OpenError! HeaderXML\n", path);
    return false;
}

bool XML_End(const char* path)
{
    if (AppendToFile(path, "</data_list>\n"))
        return true;
    std::printf("'%s' OpenError! HeaderXML_End\n", path);
    return false;
}

bool STHolidays::SaveAsXML(const char* path, uint32_t code) const
{
    if (Holidays().empty()) {
        std::printf(" NO Holidays! \n");
        return true;
    }

    std::ostringstream block;
    block << "\n<next>.</next><calender>\n";
    for (const Holiday& holiday : Holidays()) {
        if (code == 0 || code == kAllRegions || holiday.region == code)
            holiday.PrintToXML(block);
    }
    block << "</calender>\n";

    if (AppendToFile(path, block.str()))
        return true;
    std::printf("'%s' OpenError!\n", path);
    return false;
}

void Holiday::PrintToXML(std::ostream& file) const
{
    file << StringPrintf("<holiday><hd_r>%s</hd_r><hd_d>%10s</hd_d><hd_c>%s</hd_c></holiday>\n",
        EscapeMarkup(long2asc(static_cast<int32>(region))).c_str(), EscapeMarkup(date).c_str(),
        EscapeMarkup(name).c_str());
}
