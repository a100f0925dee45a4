/*
 * Writes the opening and closing lines around the content of an XML exchange file. Each call puts
 * its part on disk at once, so the root element stays open until XML_End has run.
 */
#include "exchange/XmlFrame.h"

#include "base/ReportFile.h"
#include "kit/storage/AtomicFile.h"
#include "kit/support/Trace.h"

namespace {

constexpr const char* kPrologue = "<?xml version=\"1.0\" standalone=\"yes\" ?>\n"
                                  "<!DOCTYPE this_dok SYSTEM \"_harvetone.dtd\">\n"
                                  "<?xml:Stylesheet href=\"_harvetone.css\" type=\"text/css\"?>\n\n";

}

bool XML_Header(const char* path)
{
    if (kit::WriteFileAtomically(path, std::string(kPrologue) + "<data_list>\n") == B_OK)
        return true;
    kit::Trace("'%s' OpenError! HeaderXML\n", path);
    return false;
}

bool XML_End(const char* path)
{
    // Appends, since the content already stands in the file.
    if (AppendToFileAtomically(path, "</data_list>\n"))
        return true;
    kit::Trace("'%s' OpenError! HeaderXML_End\n", path);
    return false;
}
