/*
 * Finds the installed help pages with a query, chooses one by language and age, and opens it. The
 * choice is kept apart from the search and works on a plain list, whose order affects the result.
 */
#include "app/HelpPage.h"

#include "base/Alerts.h"
#include "base/Output.h"
#include "base/Paths.h"
#include "base/ProjectLock.h"
#include "kit/storage/Entry.h"
#include "kit/storage/Query.h"
#include "kit/storage/VolumeRoster.h"
#include "kit/support/Trace.h"
#include "settings/Prefs.h"

#include <algorithm>
#include <sys/stat.h>

namespace {

// With both slashes, or every page under /home/ben/ would pass for an English one.
constexpr const char* kEnglishFolder = "/en/";

// The codes are four-character constants, compared as integers; one without a case gets the
// English folder.
const char* LanguageFolder(int32 languageCode)
{
    switch (languageCode) {
    case 'deDE':
        return "/de/";
    case 'frFR':
        return "/fr/";
    default:
        return kEnglishFolder;
    }
}

std::vector<HelpPage> FindReadablePages()
{
    // The search walks the home folder, which can take seconds.
    ProjectLock::Released released;
    BVolume volume;
    BVolumeRoster().GetBootVolume(&volume);
    BQuery query;
    query.SetVolume(&volume);
    query.SetPredicate("(name=='Tipps.htm'  )");
    query.Fetch();

    std::vector<HelpPage> pages;
    for (BEntry entry; query.GetNextEntry(&entry) == B_OK;) {
        const std::string path = BPath(&entry).Path();
        kit::Trace("\t %-50s  \n", path.c_str());
        struct stat status { };
        // The time is that of the last status change, which a rename or a new mode also moves, not
        // only an edit.
        if (IfExist(path) && entry.GetStat(&status) == B_OK)
            pages.push_back({ path, status.st_ctime });
    }
    return pages;
}

}

std::string ChooseHelpPage(const std::vector<HelpPage>& found, int32 languageCode)
{
    std::string english;
    std::string chosen;
    time_t newest = 1000;
    for (const HelpPage& page : found) {
        // Only the first English page counts, and it raises the bar for those after it. With an
        // English page of time 5000 followed by a German one of 4000, German loses and English is
        // returned. In the reverse order German is chosen at 4000 and stays chosen.
        if (english.empty() && page.path.find(kEnglishFolder) != page.path.npos) {
            english = page.path;
            newest = std::max(newest, page.changed);
        }
        // With English as the language, the first English page has just set `newest` to at least
        // its own time and fails this test; it is then returned as the fallback below.
        if (page.path.find(LanguageFolder(languageCode)) != page.path.npos && page.changed > newest) {
            chosen = page.path;
            newest = page.changed;
        }
    }

    if (chosen.empty()) {
        kit::Trace(" use Default: %-50s \n", english.c_str());
        return english;
    }
    kit::Trace(" * %-50s [selected]\n", chosen.c_str());
    return chosen;
}

void FindSomeReadMe()
{
    const std::string page = ChooseHelpPage(FindReadablePages(), Prefs::getSTPrefs()->Qj_LanguageMap);
    if (page.empty())
        AnyAlert(" htm not found..\n please unzip '1st_steps' ");
    else
        OpenFileWithTracker(page.c_str());
}
