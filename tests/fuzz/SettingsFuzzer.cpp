// The input is the settings file, and the colour file as well.

#include "base/Paths.h"
#include "settings/Colors.h"
#include "settings/SettingsRecords.h"
#include "tests/support/Sandbox.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterSandbox();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PutFile(SettingsFilePath("hvn.colors"), bytes);
    GetColors();

    // Whatever was taken over must come back unchanged at the next start.
    ReadSettingsRecords(bytes);
    const std::string written = SettingsRecords();
    if (!ReadSettingsRecords(written) || SettingsRecords() != written)
        abort();
    return 0;
}
