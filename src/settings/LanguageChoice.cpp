/*
 * Keeps the language choice in attributes of a single settings file whose path does not depend on
 * programName.
 */
#include "settings/LanguageChoice.h"

#include "base/Paths.h"
#include "kit/storage/File.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Trace.h"

namespace {

constexpr const char* kChoiceAttribute = "_last_lg_selected";
constexpr size_t kCodeLength = 4;

}

std::string AskStrSetting(const std::string& programName, const std::string& value, bool write)
{
    const std::string path
        = GetPathHVN(kit::DirectoryPath(B_USER_SETTINGS_DIRECTORY) + "/_LP_x-vnd.QJ", "qj_simpel_locale");
    BFile file(path.c_str(), B_READ_WRITE | B_CREATE_FILE);

    if (write) {
        file.WriteAttrString(kChoiceAttribute, value);
        // The program's own attribute is only written here; reading goes by the common one, so the
        // last write counts, whichever program made it.
        file.WriteAttrString(programName.c_str(), value);
        kit::Trace("Settings -write: '%s' '%s'\n", programName.c_str(), value.c_str());
        return value;
    }

    // The cut applies to the fallback too: "deDE_x" gives "deDE".
    const std::string code = file.ReadAttrString(kChoiceAttribute).value_or(value).substr(0, kCodeLength);
    kit::Trace("Settings -read: '%s' '%s'\n", programName.c_str(), code.c_str());
    return code;
}
