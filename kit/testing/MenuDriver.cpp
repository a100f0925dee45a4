/*
 * Finds the open menu by polling MenuTracker::Current(), locks its tracker, and either copies its
 * entries out or picks one by following a path of labels. The bar and field forms first open a
 * title under the bar's lock, release that lock, and leave the remaining path to the plain
 * Choose(). Choosing from a menu or closing it ends with driver::Settle(), so the caller can check
 * the outcome at once.
 */
#include "kit/testing/MenuDriver.h"

#include "kit/interface/MenuField.h"
#include "kit/interface/MenuTracker.h"
#include "kit/support/OS.h"
#include "kit/testing/InputDriver.h"

namespace kit {

namespace MenuDriver {

namespace {

// In microseconds: 30 seconds in all, with a look every 2 milliseconds.
constexpr bigtime_t kPatience = 30'000'000;
constexpr bigtime_t kPollInterval = 2000;

bool WaitFor(const std::function<bool()>& condition)
{
    const bigtime_t deadline = system_time() + kPatience;
    while (!condition()) {
        if (system_time() > deadline)
            return false;
        snooze(kPollInterval);
    }
    return true;
}

std::string Trimmed(std::string label)
{
    // For a label of blanks alone the search yields npos, and npos + 1 wraps to 0, so everything
    // is erased.
    label.erase(label.find_last_not_of(' ') + 1);
    return label.erase(0, label.find_first_not_of(' '));
}

// Null when no menu opens.
MenuTracker* LockOpenMenu()
{
    BMessenger menu;
    // The tracker is fetched anew on every round, because a menu can close between Current() and
    // LockTarget(). On success the caller holds the lock.
    const bool locked = WaitFor([&] {
        menu = MenuTracker::Current();
        return menu.LockTarget();
    });
    return locked ? static_cast<MenuTracker*>(menu.Target()) : nullptr;
}

std::vector<Item> Describe(const MenuSheet& sheet)
{
    std::vector<Item> items;
    for (const MenuSheet::Entry& entry : sheet.entries) {
        items.push_back({ Trimmed(entry.label), entry.command, entry.enabled, entry.marked,
            entry.submenu ? Describe(*entry.submenu) : std::vector<Item>() });
    }
    return items;
}

// Each label but the last must lead to a submenu: { "Edit", "Copy" } finds Edit, goes on in its
// sheet and returns Copy. An empty path, a disabled entry on the way or a path that stops at a
// submenu gives null. Of equal labels the first counts.
const MenuSheet::Entry* FindChoice(const MenuSheet* sheet, const std::vector<std::string>& path)
{
    const MenuSheet::Entry* entry = nullptr;
    for (const std::string& label : path) {
        if (!sheet)
            return nullptr;
        const auto found = std::ranges::find(
            sheet->entries, Trimmed(label), [](const MenuSheet::Entry& each) { return Trimmed(each.label); });
        if (found == sheet->entries.end() || !found->enabled)
            return nullptr;
        entry = &*found;
        sheet = entry->submenu.get();
    }
    return sheet ? nullptr : entry;
}

bool OpenTitle(BMenuBar& bar, const std::function<bool(const BMenuItem&)>& matches)
{
    Dismiss();
    if (!bar.LockLooper())
        return false;
    for (int32 index = 0; index < bar.CountItems(); ++index) {
        if (matches(*bar.ItemAt(index))) {
            bar.Open(index);
            break;
        }
    }
    bar.UnlockLooper();
    // The earlier menu was dismissed above, so this is false when no title matched.
    return IsOpen();
}

}

bool IsOpen()
{
    return MenuTracker::Current().IsValid();
}

bool WaitUntilOpen()
{
    return WaitFor(IsOpen);
}

std::vector<Item> Items()
{
    MenuTracker* menu = LockOpenMenu();
    if (!menu)
        return {};
    std::vector<Item> items = Describe(menu->Levels().front().Sheet());
    menu->Unlock();
    return items;
}

std::vector<std::string> Labels()
{
    std::vector<std::string> labels;
    for (const Item& item : Items())
        labels.push_back(item.label);
    return labels;
}

bool Choose(const std::vector<std::string>& path)
{
    MenuTracker* menu = LockOpenMenu();
    if (!menu)
        return false;
    const MenuSheet::Entry* entry = FindChoice(&menu->Levels().front().Sheet(), path);
    if (entry)
        menu->Choose(*entry);
    else
        menu->Quit();
    driver::Settle();
    // The entry belongs to the menu's sheet, so from here on it is only compared with null.
    return entry != nullptr;
}

bool Choose(BMenuBar* bar, const std::vector<std::string>& path)
{
    // Reads path.front(), so the test for an empty path has to come before OpenTitle() below.
    const auto isFirst = [&path](const BMenuItem& title) { return Trimmed(title.Label()) == Trimmed(path.front()); };
    return !path.empty() && OpenTitle(*bar, isFirst) && Choose({ path.begin() + 1, path.end() });
}

bool Choose(BMenuField* field, const std::vector<std::string>& path)
{
    // Every title matches, so the item at index 0 is opened.
    return OpenTitle(*field->MenuBar(), [](const BMenuItem&) { return true; }) && Choose(path);
}

void Dismiss()
{
    const BMessenger menu = MenuTracker::Current();
    if (!menu.LockTarget())
        return;
    static_cast<MenuTracker*>(menu.Target())->Quit();
    driver::Settle();
}

}

}
