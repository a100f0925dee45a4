// Every item of every menu of every window, chosen once as a person would, with the sample project open: none may
// hang, crash, open a window that stands in for a missing one, or leave an alert saying that something is missing.
// The menus are those of the menu bars, of the pop-up fields, and of the pop-ups that a click on a row, a knob, the
// timeline, the subjob layout, a bar, the link box or the People picker opens.

#include "base/ProjectLock.h"
#include "editors/LinkTank.h"
#include "editors/PersonTank.h"
#include "editors/ProzView.h"
#include "editors/WeekView.h"
#include "kit/interface/ListView.h"
#include "kit/interface/MenuBar.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/StringView.h"
#include "kit/support/Autolock.h"
#include "kit/testing/InputDriver.h"
#include "kit/testing/MenuDriver.h"
#include "model/ProzBalken.h"
#include "tests/app/RunningProgram.h"
#include "tests/support/Sandbox.h"
#include "timeline/CalView.h"
#include "timeline/Oknopf.h"
#include "timeline/WBalken.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <set>

namespace {

using kit::MenuDriver::Item;
using Path = std::vector<size_t>;
namespace driver = kit::driver;

// What a stand-in for a missing part, or an alert about one, would say.
const std::regex kMissing("not (yet )?available|not implemented|not written|missing|stand-in", std::regex::icase);

void CollectLeaves(const std::vector<Item>& items, const Path& prefix, std::vector<Path>& leaves)
{
    for (size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        if (item.label.empty() || !item.enabled)
            continue;
        Path path = prefix;
        path.push_back(index);
        if (item.submenu.empty())
            leaves.push_back(path);
        else
            CollectLeaves(item.submenu, path, leaves);
    }
}

// The labels along the path in the menu as it is now; empty when it has no such item any more.
std::vector<std::string> LabelsOf(std::vector<Item> items, const Path& path)
{
    std::vector<std::string> labels;
    for (const size_t index : path) {
        if (index >= items.size() || !items[index].enabled)
            return {};
        labels.push_back(items[index].label);
        items = std::vector<Item>(items[index].submenu);
    }
    return labels;
}

std::string Joined(const std::vector<std::string>& labels)
{
    std::string text;
    for (const std::string& label : labels)
        text += (text.empty() ? "" : " > ") + label;
    return text;
}

template <typename View> void Collect(BView* view, std::vector<View*>& views)
{
    if (auto* match = dynamic_cast<View*>(view); match && !view->IsHidden())
        views.push_back(match);
    for (int32 index = 0; index < view->CountChildren(); ++index)
        Collect(view->ChildAt(index), views);
}

// The shown views of a class, in the order of the view tree.
template <typename View> std::vector<View*> ViewsOf(BWindow* window)
{
    std::vector<View*> views;
    const BAutolock lock(window);
    for (int32 index = 0; index < window->CountChildren(); ++index)
        Collect(window->ChildAt(index), views);
    return views;
}

// The texts that the window shows in string views.
std::vector<std::string> TextsOf(BWindow* window)
{
    std::vector<std::string> texts;
    for (BStringView* view : ViewsOf<BStringView>(window)) {
        const BAutolock lock(window);
        texts.push_back(view->Text());
    }
    return texts;
}

BWindow* WindowTitled(const std::string& start)
{
    for (BWindow* window : driver::VisibleWindows()) {
        if (std::string(window->Title()).starts_with(start))
            return window;
    }
    return nullptr;
}

// A code that opens a window or changes what it shows, and whether it has done so already, when that matters.
struct Step {
    enum Receiver { kApplication, kCalendar };

    Step(uint32 code, Receiver receiver = kApplication)
        : code(code)
        , receiver(receiver)
    {
    }
    Step(uint32 code, std::function<bool(BWindow*)> done)
        : code(code)
        , done(std::move(done))
    {
    }
    Step(BMessage message, std::function<bool(BWindow*)> done)
        : code(message.what)
        , message(std::move(message))
        , done(std::move(done))
    {
    }

    uint32 code;
    BMessage message { code };
    Receiver receiver = kApplication;
    std::function<bool(BWindow*)> done;
};

bool IsUnfolded(BWindow* window)
{
    const BAutolock lock(window);
    return window->Bounds().Height() > 200;
}

bool Shows(BWindow* window, const char* name)
{
    const BAutolock lock(window);
    const BView* view = window->FindView(name);
    return view && !view->IsHidden();
}

bool ShowsMemos(BWindow* window)
{
    return Shows(window, "m2Tank");
}

bool ShowsWorkerDetails(BWindow* window)
{
    return Shows(window, "wcur");
}

BMessage WorkerDetails()
{
    BMessage message('W2dt');
    message.AddInt32("mode", WeekView::kDetails);
    return message;
}

// A window of the program on one of its pages, and the pop-ups that clicks on it open.
struct Place {
    Place(std::string name, std::string title, std::vector<Step> open, int32 page = -1,
        std::vector<std::function<void(BWindow*)>> popUps = {})
        : name(std::move(name))
        , title(std::move(title))
        , open(std::move(open))
        , page(page)
        , popUps(std::move(popUps))
    {
    }

    std::string name;
    std::string title;
    std::vector<Step> open;
    // Clicks the page list's entry, when not negative.
    int32 page;
    std::vector<std::function<void(BWindow*)>> popUps;
};

// A click on the first shown view of the class: at its centre, or at the point given, whose negative y counts from
// the view's bottom.
template <typename View> std::function<void(BWindow*)> ClickOn(uint32 button, BPoint where = BPoint(-1, -1))
{
    return [button, where](BWindow* window) {
        const std::vector<View*> views = ViewsOf<View>(window);
        if (views.empty())
            return;
        if (where.x < 0)
            return driver::Click(driver::Spot(views.front()), button);
        BPoint point = where;
        if (point.y < 0) {
            const BAutolock lock(window);
            point.y += views.front()->Bounds().bottom;
        }
        driver::Click(driver::Spot(views.front(), point), button);
    };
}

// A click on the view of this name, which posts what opens a pop-up.
std::function<void(BWindow*)> ClickOnNamed(const char* name)
{
    return [name](BWindow* window) {
        BView* view = nullptr;
        {
            const BAutolock lock(window);
            view = window->FindView(name);
        }
        if (view)
            driver::Click(driver::Spot(view));
    };
}

// A click on the window at this place.
std::function<void(BWindow*)> ClickAt(BPoint where)
{
    return [where](BWindow* window) { driver::Click(driver::Spot(window, where)); };
}

// The link box's pop-up lists the order's links, so the order that is shown gets one first when it has none.
void LinksOfTheShownOrder(BWindow* window)
{
    const std::vector<LinkTank*> boxes = ViewsOf<LinkTank>(window);
    if (boxes.empty())
        return;
    bool empty = false;
    {
        const BAutolock lock(window);
        empty = boxes.front()->CountLinks() == 0;
    }
    if (empty) {
        driver::DropFiles(driver::Spot(boxes.front()), { PutFile(HomePath("docs/plan.pdf"), "%PDF") });
        driver::Settle();
    }
    driver::Click(driver::Spot(boxes.front()), B_SECONDARY_MOUSE_BUTTON);
}

const std::vector<Place>& Places()
{
    static const std::vector<Place> places = {
        { "calendar", "Haiku.Harvetone", {}, -1,
            // Below the rows: the function menu, then the scale menu.
            { ClickOn<CalView>(B_SECONDARY_MOUSE_BUTTON, BPoint(500, -100)),
                ClickOn<CalView>(B_PRIMARY_MOUSE_BUTTON, BPoint(500, -100)),
                ClickOn<WBalken>(B_SECONDARY_MOUSE_BUTTON, BPoint(40, 10)),
                ClickOn<Oknopf>(B_SECONDARY_MOUSE_BUTTON) } },
        { "order", "Order: ", { 'WQOO', { 'GROW', IsUnfolded } }, -1,
            // The order number's caption opens the pop-up of the orders.
            { ClickAt(BPoint(40, 32)), ClickOn<ProzView>(B_SECONDARY_MOUSE_BUTTON, BPoint(400, 200)),
                ClickOn<ProzBalken>(B_SECONDARY_MOUSE_BUTTON, BPoint(20, 10)), LinksOfTheShownOrder } },
        { "order memos", "Order: ", { 'WQOO', { 'GROW', IsUnfolded }, { 'O2dt', ShowsMemos } } },
        { "worker", "Capacity: ", { 'WQWO', { 'GRWW', IsUnfolded } }, -1,
            { ClickOnNamed("wnml"), ClickOn<PersonTank>(B_PRIMARY_MOUSE_BUTTON) } },
        { "worker details", "Capacity: ", { 'WQWO', { 'GRWW', IsUnfolded }, { WorkerDetails(), ShowsWorkerDetails } } },
        { "details", "  EasterEggs", { 'E000' } },
        { "statistics", "Statistic: ", { 'TART' } },
        { "hide mask", "Hide/Mask", { 'H000' } },
        { "off-days card", "Modal-Window", { 'CURL' } },
        { "illness card", "Modal-Window", { 'CILL' } },
        { "short-work card", "Modal-Window", { 'CSWD' } },
        // The calendar's Holidays menu asks the calendar itself for this card.
        { "holiday card", "Modal-Window", { { 'Hchg', Step::kCalendar } } },
        { "name card", "Modal-Window", { 'NewN' } },
        { "finance defaults", "Finances: ", { 'WQMO' }, 1 },
        { "finance rates", "Finances: ", { 'WQMO' }, 2 },
        { "finance import", "Finances: ", { 'WQMO' }, 3 },
        { "preferences", "Preferences", { 'PREF' }, 0 },
        { "preferences calendar", "Preferences", { 'PREF' }, 1 },
        { "preferences order", "Preferences", { 'PREF' }, 2 },
        { "preferences snapshot", "Preferences", { 'PREF' }, 3 },
        { "preferences archive", "Preferences", { 'PREF' }, 4 },
        { "preferences colours", "Preferences", { 'PREF' }, 5 },
        { "preferences birthdays", "Preferences", { 'PREF' }, 6 },
        { "preferences parameters", "Preferences", { 'PREF' }, 7 },
        { "preferences info row", "Preferences", { 'PREF' }, 8 },
        { "preferences format lines", "Preferences", { 'PREF' }, 9 },
    };
    return places;
}

class MenuWalk : public RunningProgram, public testing::WithParamInterface<Place> {
protected:
    // The window of the place, shown on its page, with the project open; null when it does not open.
    BWindow* Show()
    {
        if (WorkerCount() == 0)
            OpenSample();
        for (const Step& step : GetParam().open) {
            BWindow* shown = WindowTitled(GetParam().title);
            if (step.done && shown && step.done(shown))
                continue;
            if (step.receiver == Step::kCalendar) {
                BMessenger(Calendar()).SendMessage(&step.message);
                driver::Settle();
            } else {
                Post(step.message);
            }
        }
        BWindow* window = WindowTitled(GetParam().title);
        if (!window || GetParam().page < 0)
            return window;
        for (BListView* list : ViewsOf<BListView>(window)) {
            BRect entry;
            {
                const BAutolock lock(window);
                if (list->CountItems() <= GetParam().page)
                    continue;
                entry = list->ItemFrame(GetParam().page);
            }
            driver::Click(driver::Spot(list, entry.LeftTop() + BPoint(20, entry.Height() / 2)));
            break;
        }
        return window;
    }

    // Every way to open a menu in the window: the titles of its menu bars, its pop-up fields and the clicks.
    std::vector<std::function<void(BWindow*)>> Openers(BWindow* window)
    {
        std::vector<std::function<void(BWindow*)>> openers;
        std::set<BMenuBar*> fieldBars;
        const std::vector<BMenuField*> fields = ViewsOf<BMenuField>(window);
        size_t enabledFields = 0;
        for (BMenuField* field : fields) {
            const BAutolock lock(window);
            fieldBars.insert(field->MenuBar());
            enabledFields += field->IsEnabled();
        }
        size_t barIndex = 0;
        for (BMenuBar* bar : ViewsOf<BMenuBar>(window)) {
            if (fieldBars.contains(bar))
                continue;
            const BAutolock lock(window);
            for (int32 title = 0; title < bar->CountItems(); ++title) {
                openers.push_back([barIndex, title](BWindow* shown) {
                    std::vector<BMenuBar*> bars;
                    std::set<BMenuBar*> own;
                    for (BMenuField* each : ViewsOf<BMenuField>(shown)) {
                        const BAutolock fieldLock(shown);
                        own.insert(each->MenuBar());
                    }
                    for (BMenuBar* each : ViewsOf<BMenuBar>(shown)) {
                        if (!own.contains(each))
                            bars.push_back(each);
                    }
                    if (barIndex >= bars.size())
                        return;
                    const BAutolock barLock(shown);
                    bars[barIndex]->Open(title);
                });
            }
            ++barIndex;
        }
        // A field that is off until something else is chosen cannot be opened.
        for (size_t index = 0; index < enabledFields; ++index) {
            openers.push_back([index](BWindow* shown) {
                std::vector<BMenuField*> now = ViewsOf<BMenuField>(shown);
                const BAutolock lock(shown);
                std::erase_if(now, [](BMenuField* field) { return !field->IsEnabled(); });
                if (index < now.size())
                    now[index]->MenuBar()->Open(0);
            });
        }
        for (const auto& popUp : GetParam().popUps)
            openers.push_back(popUp);
        return openers;
    }

    // Closes what the last item opened beside the calendar and the place's own window.
    void CloseOthers()
    {
        for (int round = 0; round < 3; ++round) {
            std::vector<BWindow*> others;
            for (BWindow* window : driver::VisibleWindows()) {
                if (window != Calendar() && !std::string(window->Title()).starts_with(GetParam().title))
                    others.push_back(window);
            }
            if (others.empty())
                return;
            for (BWindow* window : others)
                driver::CloseWindow(window);
            driver::Settle();
        }
    }

    void Check(const std::string& item)
    {
        for (BWindow* window : driver::VisibleWindows()) {
            for (const std::string& text : TextsOf(window))
                EXPECT_FALSE(std::regex_search(text, kMissing)) << item << " shows \"" << text << '"';
        }
        for (const std::string& text : alerts.Texts())
            EXPECT_FALSE(std::regex_search(text, kMissing)) << item << " alerts \"" << text << '"';
        alerts.Clear();
    }
};

TEST_P(MenuWalk, EveryItemDoesWhatItSays)
{
    // As on a desktop: a People folder, and a calendar large enough for its rows.
    std::filesystem::create_directories(HomePath("people"));
    driver::ResizeWindow(Calendar(), 1000, 600);
    BWindow* window = Show();
    ASSERT_NE(window, nullptr) << GetParam().name << " does not open";
    Check("opening the window");
    const size_t openers = Openers(window).size();
    size_t chosen = 0;

    for (size_t opener = 0; opener < openers; ++opener) {
        window = Show();
        ASSERT_NE(window, nullptr);
        Openers(window).at(opener)(window);
        driver::Settle();
        if (!kit::MenuDriver::IsOpen()) {
            ADD_FAILURE() << GetParam().name << ": menu " << opener << " does not open";
            continue;
        }
        std::vector<Path> leaves;
        CollectLeaves(kit::MenuDriver::Items(), {}, leaves);
        kit::MenuDriver::Dismiss();

        for (const Path& leaf : leaves) {
            window = Show();
            ASSERT_NE(window, nullptr) << GetParam().name << " does not open again";
            const auto openersNow = Openers(window);
            if (opener >= openersNow.size())
                break;
            openersNow[opener](window);
            driver::Settle();
            // An item before may have taken away what this menu belongs to, as Delete takes the order.
            if (!kit::MenuDriver::IsOpen())
                continue;
            const std::vector<std::string> labels = LabelsOf(kit::MenuDriver::Items(), leaf);
            // Quitting ends the walk, and is tried last.
            if (labels.empty() || labels.back() == "Quit") {
                kit::MenuDriver::Dismiss();
                continue;
            }
            const std::string item = GetParam().name + ": " + Joined(labels);
            EXPECT_TRUE(kit::MenuDriver::Choose(labels)) << item;
            EXPECT_TRUE(driver::Settle()) << item << " hangs";
            ++chosen;
            Check(item);
            CloseOthers();
        }
    }
    RecordProperty("items", static_cast<int>(chosen));

    if (GetParam().name == "calendar") {
        Show();
        ASSERT_TRUE(kit::MenuDriver::Choose(Calendar()->KeyMenuBar(), { "File", "Quit" }));
        EXPECT_TRUE(WaitForExit());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, MenuWalk, testing::ValuesIn(Places()), [](const auto& place) {
    std::string name = place.param.name;
    std::ranges::replace(name, ' ', '_');
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
