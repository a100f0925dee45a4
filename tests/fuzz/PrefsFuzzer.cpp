// The input's first line names a key of the preferences file; the rest is that key's value.

#include "base/Paths.h"
#include "base/Text.h"
#include "settings/Prefs.h"
#include "tests/support/Sandbox.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterSandbox();
    Prefs::getSTPrefs();

    std::string_view value(reinterpret_cast<const char*>(data), size);
    const std::string key(TakeLine(value));
    BNode file(SettingsFilePath("HWQH_preferences").c_str());
    if (attr_info known; file.GetAttrInfo(key.c_str(), &known) != B_OK)
        return 0;
    file.WriteAttr(key.c_str(), B_RAW_TYPE, 0, value.data(), value.size());

    const Prefs prefs;
    if (prefs.bar_height < 1 || !prefs.d_win_rect.IsValid() || prefs.templ_html.size() > Prefs::kMaxTextLength)
        abort();
    return 0;
}
