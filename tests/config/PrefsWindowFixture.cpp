/*
 * Runs the preferences window inside a recording application and works it as a user would. Posts
 * go to the application's log, and Route sends the codes the window expects back to it through a
 * messenger guarded by a mutex. The helpers look views up under the window and project locks but
 * click and type after releasing them. Open must come before any helper that uses the window.
 */
#include "tests/config/PrefsWindowFixture.h"

#include "base/FourCharCode.h"
#include "config/LFBox.h"
#include "kit/interface/Button.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/ListView.h"
#include "settings/Prefs.h"
#include "tests/support/Sandbox.h"
#include "widgets/TIOView.h"

#include <filesystem>

namespace {

// What the application hands on to the preferences window.
constexpr uint32 kRoutedCodes[] = { '6000', 'SW_U', 'SW_b', 'SW_p', 'SW_x' };

}

PrefsWindowFixture::PrefsWindowFixture()
    : fApp([this](BMessage* message) { Route(message); })
{
    // The old settings must be gone before the preferences are first asked for below, so that they
    // start as a new user's.
    std::filesystem::remove_all(HomePath(".config"));
    const ProjectLock lock;
    Prefs::getSTPrefs();
}

PrefsWindowFixture::~PrefsWindowFixture()
{
    kit::driver::Settle();
    // A test may have closed the window, so the messenger is asked first; LockTarget fails when
    // the window no longer exists. Quit needs the window locked, which a successful LockTarget
    // provides.
    if (fWindow != nullptr && BMessenger(fWindow).LockTarget())
        fWindow->Quit();
    kit::driver::Settle();
}

void PrefsWindowFixture::Open()
{
    {
        const ProjectLock lock;
        fWindow = ConfWin::getConfWin(Prefs::getSTPrefs()->c_win_rect);
        // The mutex covers the messenger because Route may read it from the application's thread
        // while it is being set.
        const std::lock_guard guard(fWindowMutex);
        fWindowMessenger = BMessenger(fWindow);
    }
    kit::driver::Settle();
}

void PrefsWindowFixture::Close()
{
    fWindow->PostMessage('6000');
    Posts().WaitFor('WQPC');
    kit::driver::Settle();
    // Cleared so that the destructor does not try to quit a window that has gone.
    fWindow = nullptr;
}

void PrefsWindowFixture::Route(BMessage* message)
{
    if (!IsOneOf(message->what, kRoutedCodes))
        return;
    const std::lock_guard guard(fWindowMutex);
    fWindowMessenger.SendMessage(message);
}

void PrefsWindowFixture::ShowPage(int32 page)
{
    const BRect item = Locked([&] {
        auto* list = static_cast<BListView*>(fWindow->FindView("pageList"));
        return list->ItemFrame(page);
    });
    // The point is in the list's own coordinates, halfway down the entry's row.
    kit::driver::Click({ fWindow->FindView("pageList"), BPoint(item.left + 20, item.top + item.Height() / 2) });
}

void PrefsWindowFixture::Click(const char* label)
{
    BView* view = Locked([&] { return fWindow->FindView(label); });
    ASSERT_NE(view, nullptr) << label;
    kit::driver::Click({ view, BPoint(8, 10) });
}

void PrefsWindowFixture::Enter(const char* label, const std::string& text)
{
    BView* field = Locked([&] { return fWindow->FindView(label); });
    ASSERT_NE(field, nullptr) << label;
    kit::driver::Click({ field, BPoint(20, 10) });
    // The click opens the field for typing, and the newline is the Enter that ends the entry.
    kit::driver::Type(fWindow, text + "\n");
}

void PrefsWindowFixture::Send(const BMessage& message)
{
    fWindow->PostMessage(&message);
    kit::driver::Settle();
}

bool PrefsWindowFixture::IsOn(const char* label)
{
    // The view is not checked, so the label must belong to an existing control.
    return Locked([&] { return static_cast<BControl*>(fWindow->FindView(label))->Value() == B_CONTROL_ON; });
}

bool PrefsWindowFixture::IsEnabled(const char* label)
{
    return Locked([&] { return static_cast<BControl*>(fWindow->FindView(label))->IsEnabled(); });
}

std::string PrefsWindowFixture::FieldText(const char* label)
{
    return Locked([&] { return static_cast<TIOView*>(fWindow->FindView(label))->Text(); });
}

std::string PrefsWindowFixture::EnabledButtons()
{
    return Locked([&] {
        std::string enabled;
        // The fixed order makes the result one of "", "Undo", "Save" or "Undo Save", whichever
        // button was enabled first.
        for (const char* label : { "Undo", "Save" }) {
            if (static_cast<BButton*>(fWindow->FindView(label))->IsEnabled())
                enabled += enabled.empty() ? label : std::string(" ") + label;
        }
        return enabled;
    });
}

std::string PrefsWindowFixture::Notices()
{
    const std::vector<BMessage> all = Posts().All();
    std::string codes;
    // Starts where the last call stopped: with five posts seen and eight in the log, it reads
    // indexes 5 to 7. The log must therefore not be cleared between calls, or new posts would be
    // passed over.
    for (size_t index = fNoticesSeen; index < all.size(); ++index) {
        if (IsOneOf(all[index].what, kRoutedCodes))
            continue;
        codes += (codes.empty() ? "" : " ") + long2asc(all[index].what);
    }
    // Routed codes are left out of the text but still count as seen.
    fNoticesSeen = all.size();
    return codes;
}

LFBox* PrefsWindowFixture::Formatter()
{
    return Locked([&] { return static_cast<LFBox*>(fWindow->FindView("fo_box")); });
}

std::string PrefsWindowFixture::SettingsFile(const std::string& name)
{
    return HomePath(".config/HHarvetone/" + name);
}
