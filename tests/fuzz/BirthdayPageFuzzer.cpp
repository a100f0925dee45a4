// The input is a People file's birthday, name and address at once.

#include "reports/BirthdayPage.h"
#include "settings/Settings.h"
#include "tests/support/People.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterSandbox();
    bday_suf = 366;
    const std::string text = std::string(reinterpret_cast<const char*>(data), size) + "<script>";
    PutPerson("person", text, text).WriteAttrString("META:name", text);
    if (!Scan4Birthday(false) || FileContents(BirthdayPagePath()).find("<script") != std::string::npos)
        std::abort();
    return 0;
}
