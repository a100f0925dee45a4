/*
 * Builds the surroundings a card window needs, then opens the card and feeds it messages. The
 * constructor lays out a program folder, loads the holidays and sets the preferences; OpenProject
 * must follow before a card is opened. Helpers that act on the card take the project lock for a
 * moment at most and then wait with Settle, so a test can check the outcome as soon as they
 * return.
 */
#include "tests/config/CardFixture.h"

#include "base/ProjectGlobals.h"
#include "model/STHolidays.h"
#include "settings/Prefs.h"
#include "tests/support/Sandbox.h"

#include <filesystem>

namespace fs = std::filesystem;

// The [WD] lines name no worker and belong to the [ITW] line above them. Their second time is the
// day's working hours: Saturday has 0:00 for Ann and 6:00 for Bob.
const char* const kCardProject = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                                 "[WD][Mon][   7:00][   8:00][   0:45]\n[WD][Tue][   7:00][   8:00][   0:45]\n"
                                 "[WD][Wed][   7:00][   8:00][   0:45]\n[WD][Thu][   7:00][   8:00][   0:45]\n"
                                 "[WD][Fri][   7:00][   8:00][   0:45]\n[WD][Sat][   7:00][   0:00][   0:45]\n"
                                 "[WD][Sun][   7:00][   0:00][   0:45]\n"
                                 "[ITW][Bob][bob@example.org][Shop][2][0][atAT][30]\n"
                                 "[WD][Mon][   7:00][   8:00][   0:45]\n[WD][Tue][   7:00][   8:00][   0:45]\n"
                                 "[WD][Wed][   7:00][   8:00][   0:45]\n[WD][Thu][   7:00][   8:00][   0:45]\n"
                                 "[WD][Fri][   7:00][   8:00][   0:45]\n[WD][Sat][   7:00][   6:00][   0:45]\n"
                                 "[WD][Sun][   7:00][   0:00][   0:45]\n"
                                 "[ITO][Table][-][-][2027/01/29][2027/01/29][0][1][2]\n"
                                 "[PB][1][5][1][3][1][0][  40:00][0][-][0]\n";

// The route is handed over before fProject is constructed, which works because Route() does not
// touch the project.
CardFixture::CardFixture()
    : fApp([this](BMessage* message) { Route(message); })
{
    const fs::path folder = SandboxPath("program");
    fs::remove_all(folder);
    // Language has to exist before the flags are copied, since fs::copy creates just the last
    // folder of its target.
    fs::create_directories(folder / "Language");
    fs::copy(SourcePath("resources/icons"), folder / "icons");
    fs::copy(SourcePath("resources/Language/Flags"), folder / "Language/Flags");
    path2app = folder / "harvetone";
    PutHolidays("[HD][ever/01/01][Neujahr][deDE]\n[HD][2027/01/06][Dreikoenig][atAT]\n");

    ProjectLock lock;
    // Preferences are shared between tests, so both switches are set each time; otherwise a test
    // that turns use_pivotrix on would change the next one.
    Prefs::getSTPrefs()->use_infopopper = true;
    Prefs::getSTPrefs()->use_pivotrix = false;
}

CardFixture::~CardFixture()
{
    // Runs while the application and the project still exist, because members are destroyed after
    // this body. A window that can no longer be locked is skipped.
    for (BWindow* open : kit::driver::VisibleWindows()) {
        if (open->Lock())
            open->Quit();
    }
    kit::driver::Settle();
}

void CardFixture::OpenProject(std::string_view text)
{
    fProject.emplace(text, kCardToday);
    Posts().Clear();
}

ConfigCard* CardFixture::OpenCard(int32 kind, uint32 requestCode)
{
    // Indexed by the page kind, so a kind must lie between 0 and 10. A request code other than 0
    // takes precedence.
    constexpr uint32 kRequests[] = { 0, 'U___', 'H___', 0, 0, 0, 'NNA_', 'I___', 0, 0, 'S___' };
    BMessage request(requestCode ? requestCode : kRequests[kind]);
    BRect size(0, 0, 340, 208);
    if (kind == ConfigCard::kHolidaysPage)
        size = BRect(0, 0, 540, 308);
    if (kind == ConfigCard::kNamePage) {
        request.AddRect("_wsize", BRect(80, 80, 300, 128));
        size = BRect(0, 0, 260, 88);
    }
    {
        // The lock ends with this block: the new window may need the project itself, and Settle
        // waits for it.
        const ProjectLock lock;
        ConfigCard::getConfigCard(BRect(40, 40, 0, 0), "2009-02-01", &request, kind, size)->Show();
    }
    kit::driver::Settle();
    return Card();
}

ConfigCard* CardFixture::Card()
{
    return static_cast<ConfigCard*>(kit::driver::FindWindow("Modal-Window"));
}

void CardFixture::PutHolidays(std::string_view lines)
{
    PutFile(SandboxPath("program/Language/holiday.wqh"), lines);
    const ProjectLock lock;
    // The file is already written, so the list made after the deletion reads the new lines. One
    // lock covers both steps, and no other holder of it meets the gap.
    STHolidays::getSTHolidays()->DeleteMe();
    STHolidays::getSTHolidays();
}

void CardFixture::SendToCard(const BMessage& message)
{
    // A card must be open, as the pointer is used unchecked.
    Card()->PostMessage(&message);
    kit::driver::Settle();
}

void CardFixture::SendDay(uint32 answer, const char* day)
{
    BMessage message(answer);
    message.AddString("cday", day);
    SendToCard(message);
}

void CardFixture::Route(BMessage* message)
{
    if (message->what != 'Hrel')
        return;
    const ProjectLock lock;
    STHolidays::getSTHolidays()->DeleteMe();
    STHolidays::getSTHolidays();
}
