/*
 * Opens menus from a bar, as pop-ups and through a menu field, and checks what is shown, selected
 * and sent. An open menu is run by a tracker that the helpers find through a messenger and lock to
 * read its levels; the screen points they return steer the simulated pointer. Choices come back as
 * messages in the fixture's log, or as the return value of a pop-up that was opened synchronously.
 * Levels exist only while a menu is open, so entries have to be looked up after opening it.
 */
#include "kit/interface/MenuField.h"
#include "kit/interface/MenuTracker.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/Screen.h"
#include "kit/testing/MenuDriver.h"
#include "tests/kit/interface/ControlsTest.h"
#include "tests/support/Wait.h"

#include <future>

namespace {

constexpr BPoint kPopUpAt(600, 200);

// Hands back the menu it was given, with its own type, so calls can be nested in constructors. It
// appends, so it can also be used again on a menu that already has items.
template <typename Menu> Menu* Filled(Menu* menu, std::initializer_list<std::pair<const char*, uint32>> items)
{
    for (const auto& [label, code] : items)
        menu->AddItem(new BMenuItem(label, new BMessage(code)));
    return menu;
}

// File: Open (Command+O), a separator, Locked (disabled, Command+L), Recent > (One, Two). Edit: Undo.
BMenuBar* MakeBar()
{
    auto* file = new BMenu("File");
    file->AddItem(new BMenuItem("Open", new BMessage('open'), 'O'));
    file->AddSeparatorItem();
    file->AddItem(new BMenuItem("Locked", new BMessage('lock'), 'L'));
    file->ItemAt(2)->SetEnabled(false);
    file->AddItem(Filled(new BMenu("Recent"), { { "One", 'one_' }, { "Two", 'two_' } }));

    auto* bar = new BMenuBar(BRect(0, 0, 400, 10), "bar");
    bar->AddItem(file);
    bar->AddItem(Filled(new BMenu("Edit"), { { "Undo", 'undo' } }));
    return bar;
}

// The middle of an entry of the open menu, or of an open submenu.
BPoint Entry(int32 index, size_t depth = 0)
{
    const BMessenger messenger = kit::MenuTracker::Current();
    if (!messenger.LockTarget())
        throw std::runtime_error("no menu is open");
    auto* tracker = static_cast<kit::MenuTracker*>(messenger.Target());
    // The levels are copied under the lock and used after it is released. A depth that is not open
    // makes at() throw, and by then the tracker is no longer locked.
    const std::vector<kit::MenuLevel> levels = tracker->Levels();
    tracker->Unlock();
    const BRect frame = levels.at(depth).EntryFrame(index);
    return { std::floor((frame.left + frame.right) / 2), std::floor((frame.top + frame.bottom) / 2) };
}

// The entry that the pointer or the keys have selected in each open level.
std::vector<int32> Selection()
{
    const BMessenger messenger = kit::MenuTracker::Current();
    if (!messenger.LockTarget())
        throw std::runtime_error("no menu is open");
    auto* tracker = static_cast<kit::MenuTracker*>(messenger.Target());
    std::vector<int32> selected;
    // Outermost level first, so front() is the menu that hangs from the bar and later elements are
    // its open submenus.
    for (const kit::MenuLevel& level : tracker->Levels())
        selected.push_back(level.Selected());
    tracker->Unlock();
    return selected;
}

class MenuTest : public ControlsTest {
protected:
    kit::driver::Spot Title(BMenuBar* bar, int32 index)
    {
        return { bar, Read([&] { return bar->ItemAt(index)->Frame().LeftTop() + BPoint(5, 5); }) };
    }

    std::unique_ptr<BPopUpMenu> MakePopUp()
    {
        std::unique_ptr<BPopUpMenu> menu(Filled(new BPopUpMenu("pop-up"), { { "A", 'itmA' } }));
        menu->AddSeparatorItem();
        // The target is set last so that it covers A as well as B. The separator takes index 1,
        // which puts B at 2.
        Filled(menu.get(), { { "B", 'itmB' } })->SetTargetForItems(window);
        return menu;
    }

    static void GoAsync(BPopUpMenu& menu, BPoint where = kPopUpAt)
    {
        // The flags ask for messages to be delivered and for an asynchronous run. Such a call
        // returns before anything is chosen, so null is the right answer here, not a failure.
        EXPECT_EQ(menu.Go(where, true, false, true), nullptr);
        kit::driver::Settle();
    }
};

}

TEST_F(MenuTest, BarStaysOpenAfterAClickAndFollowsThePointerIntoSubmenusAndOtherTitles)
{
    BMenuBar* bar = Add(MakeBar());
    kit::driver::Click(Title(bar, 1));
    EXPECT_EQ(kit::MenuDriver::Labels(), std::vector<std::string> { "Undo" });
    kit::driver::MoveMouse(Title(bar, 0));
    kit::driver::Click(Entry(2));
    kit::driver::Click(Entry(1));
    EXPECT_TRUE(kit::MenuDriver::IsOpen()) << "neither a disabled item nor a separator ends the menu";

    // Resting on Recent opens its submenu as depth 1, where entry 1 is Two.
    kit::driver::MoveMouse(Entry(3));
    kit::driver::Click(Entry(1, 1));
    EXPECT_EQ(TakeCodes(), "two_");
    EXPECT_EQ(kit::driver::VisibleWindows(), std::vector<BWindow*> { window });
}

TEST_F(MenuTest, EveryMoveOfThePointerOverAnOpenMenuMovesItsSelection)
{
    BMenuBar* bar = Add(MakeBar());
    kit::driver::Click(Title(bar, 0));
    // Entry 3 opens a submenu. Going back to 0 checks that the outer selection follows the pointer
    // even then.
    for (const int32 entry : { 0, 3, 0 }) {
        kit::driver::MoveMouse(Entry(entry));
        EXPECT_EQ(Selection().front(), entry);
    }
}

TEST_F(MenuTest, BarTakesPressDragReleaseAndClosesOnItsTitleOrOutside)
{
    BMenuBar* bar = Add(MakeBar());
    kit::driver::Press(Title(bar, 0));
    kit::driver::MoveMouse(Entry(0));
    kit::driver::Release();
    EXPECT_EQ(TakeCodes(), "open");

    for (const kit::driver::Spot& spot : { Title(bar, 0), kit::driver::Spot(window, BPoint(350, 250)) }) {
        kit::driver::Click(Title(bar, 0));
        ASSERT_TRUE(kit::MenuDriver::IsOpen());
        kit::driver::Click(spot);
        EXPECT_FALSE(kit::MenuDriver::IsOpen());
    }
    EXPECT_EQ(TakeCodes(), "");
}

TEST_F(MenuTest, KeysWalkTheBar)
{
    Add(MakeBar());
    // Command+Escape opens File with Open selected. Down passes the separator and the disabled
    // item and lands on Recent; Right enters it at One, and Up wraps to Two. Left wraps from File
    // to Edit. In the last case Up wraps to Recent, Enter opens its submenu instead of choosing,
    // and it takes one Escape for each of the two levels.
    const std::pair<std::vector<int32>, const char*> cases[] = {
        { { B_ENTER_KEY }, "open" },
        { { B_DOWN_ARROW_KEY, B_RIGHT_ARROW_KEY, B_UP_ARROW_KEY, B_ENTER_KEY }, "two_" },
        { { B_LEFT_ARROW_KEY, B_ENTER_KEY }, "undo" },
        { { B_UP_ARROW_KEY, B_ENTER_KEY, B_ESCAPE_KEY, B_ESCAPE_KEY }, "" },
    };
    for (const auto& [keys, codes] : cases) {
        kit::driver::PressKey(window, B_ESCAPE_KEY, B_COMMAND_KEY);
        for (const int32 key : keys)
            kit::driver::PressKey(window, key);
        EXPECT_EQ(TakeCodes(), codes);
        EXPECT_FALSE(kit::MenuDriver::IsOpen());
    }
}

TEST_F(MenuTest, ShortcutsWorkOnlyForEnabledItemsOfTheBarThatIsThere)
{
    BMenuBar* bar = Add(MakeBar());
    // Both shortcuts are pressed each time, so a plain "open" also shows that the disabled item
    // stays silent. After the rebuild a single "open" shows that the deleted bar no longer
    // answers.
    const auto pressBoth = [&] {
        kit::driver::PressChar(window, 'o', B_COMMAND_KEY);
        kit::driver::PressChar(window, 'l', B_COMMAND_KEY);
        return TakeCodes();
    };
    EXPECT_EQ(pressBoth(), "open");
    Locked([&] { bar->SetEnabled(false); });
    EXPECT_EQ(pressBoth(), "");

    Locked([&] { delete bar; });
    Add(MakeBar());
    EXPECT_EQ(pressBoth(), "open");
}

TEST_F(MenuTest, BarMayBeRebuiltWhileItIsOpen)
{
    BMenuBar* bar = Add(MakeBar());
    kit::driver::Click(Title(bar, 0));
    kit::driver::MoveMouse(Entry(3));
    // The bar goes while its menu and a submenu are on the screen; both must close with it, and a
    // new bar must work afterwards.
    Locked([&] {
        window->RemoveChild(bar);
        delete bar;
    });
    EXPECT_EQ(kit::driver::VisibleWindows(), std::vector<BWindow*> { window });

    EXPECT_TRUE(kit::MenuDriver::Choose(Add(MakeBar()), { "File", "Recent", "One" }));
    EXPECT_EQ(TakeCodes(), "one_");
}

TEST_F(MenuTest, PopUpDeliversToAWindowAViewOrTheApplicationWithSeparatorsCounted)
{
    const auto menu = MakePopUp();
    GoAsync(*menu);
    kit::driver::Click(Entry(2));
    // The index counts the separator, so B reports 2. A pop-up also marks what was chosen, and the
    // mark leaves B once A is picked.
    EXPECT_EQ(log.WaitFor('itmB').GetInt32("index"), 2);
    EXPECT_EQ(menu->FindMarked(), menu->ItemAt(2));
    log.Clear();

    menu->SetTargetForItems(&app);
    GoAsync(*menu);
    EXPECT_TRUE(kit::MenuDriver::Choose({ "A" }));
    EXPECT_EQ(app.Posts().With('itmA').size(), 1u);
    EXPECT_FALSE(menu->ItemAt(2)->IsMarked());

    // A view hands what it does not know on to its window.
    BView* view = Add(new BView(BRect(0, 0, 9, 9), "view", B_FOLLOW_NONE, 0));
    menu->SetTargetForItems(view);
    GoAsync(*menu);
    EXPECT_TRUE(kit::MenuDriver::Choose({ "A" }));
    EXPECT_EQ(TakeCodes(), "itmA");

    GoAsync(*menu);
    // The target dies while the menu is open. Choosing still succeeds, but the message has nowhere
    // to go and must not reach the window instead.
    Locked([&] { delete view; });
    EXPECT_TRUE(kit::MenuDriver::Choose({ "A" }));
    EXPECT_EQ(TakeCodes(), "");
}

TEST_F(MenuTest, ReleaseThatEndsTheOpeningClickChoosesNothing)
{
    const auto menu = MakePopUp();
    kit::driver::Press({ window, BPoint(100, 100) }, B_SECONDARY_MOUSE_BUTTON);
    // The menu opens 20 left of and 10 above the pointer, which is then already over the first
    // item. Letting go of the opening button there must not choose it; the new click at the same
    // point does.
    GoAsync(*menu, window->ConvertToScreen(BPoint(80, 90)));
    kit::driver::Release(B_SECONDARY_MOUSE_BUTTON);
    EXPECT_TRUE(kit::MenuDriver::IsOpen());

    kit::driver::Click({ window, BPoint(100, 100) });
    EXPECT_EQ(TakeCodes(), "itmA");
}

TEST_F(MenuTest, OpenPopUpMayBeRefilledOrDeleted)
{
    auto menu = MakePopUp();
    GoAsync(*menu);
    // The items are deleted while the menu shows them. The click still finds an entry at the old
    // place, but neither the old item nor the new one may send anything.
    menu->RemoveItems(0, menu->CountItems(), true);
    Filled(menu.get(), { { "New", 'new_' } })->SetTargetForItems(window);
    kit::driver::Click(Entry(0));
    EXPECT_EQ(TakeCodes(), "") << "the item that was shown is gone";

    GoAsync(*menu);
    menu.reset();
    // Polls, because the menu may still be closing when the deletion returns.
    EXPECT_TRUE(WaitUntil([] { return !kit::MenuDriver::IsOpen(); }));
    EXPECT_EQ(TakeCodes(), "");
}

TEST_F(MenuTest, SelfDestroyingPopUpGoesWhenAnotherReplacesIt)
{
    // Ownership is given up because the menu will delete itself. The watcher sees it alive while
    // it is open and gone once the second one has replaced it.
    BPopUpMenu* first = MakePopUp().release();
    const BMessenger watcher(first);
    first->SetAsyncAutoDestruct(true);
    GoAsync(*first);
    EXPECT_EQ(watcher.Target(), first);

    const auto second = MakePopUp();
    GoAsync(*second);
    EXPECT_EQ(watcher.Target(), nullptr);
    EXPECT_TRUE(kit::MenuDriver::Choose({ "B" }));
    EXPECT_EQ(TakeCodes(), "itmB");
}

TEST_F(MenuTest, SynchronousPopUpAnswersTheItemOrNull)
{
    const auto menu = MakePopUp();
    // A synchronous call blocks until the menu ends, so it runs on another thread while this one
    // operates the menu. It leaves delivery off, which is why no code is logged even though B is
    // chosen.
    const auto go = [&] { return std::async(std::launch::async, [&] { return menu->Go(kPopUpAt); }); };

    auto chosen = go();
    EXPECT_TRUE(kit::MenuDriver::Choose({ "B" }));
    EXPECT_EQ(chosen.get(), menu->ItemAt(2));

    chosen = go();
    // Without this wait the dismissal could come before the menu is open, and get() would then
    // never return.
    ASSERT_TRUE(kit::MenuDriver::WaitUntilOpen());
    kit::MenuDriver::Dismiss();
    EXPECT_EQ(chosen.get(), nullptr);
    EXPECT_EQ(TakeCodes(), "");
}

TEST_F(MenuTest, MenuTallerThanTheScreenStaysOnItAndScrollsToItsEnd)
{
    BPopUpMenu menu("long");
    for (int index = 0; index < 300; ++index)
        menu.AddItem(new BMenuItem("Item", new BMessage('item')));
    menu.SetTargetForItems(window);
    // Opening at the bottom right corner forces the menu to move back onto the screen, and 300
    // items force it to scroll.
    GoAsync(menu, BScreen().Frame().RightBottom());
    EXPECT_TRUE(BScreen().Frame().Contains(kit::driver::FindWindow("menu")->Frame()));

    kit::driver::Wheel(Entry(5), 1000);
    // The entry is looked up after the wheel has turned, as scrolling changes its frame.
    kit::driver::Click(Entry(299));
    EXPECT_EQ(log.WaitFor('item').GetInt32("index"), 299);
}

TEST_F(MenuTest, FieldShowsTheMarkedLabelAndSendsToItsWindow)
{
    auto* field = Add(new BMenuField(BRect(10, 10, 300, 32), "field",
        "Unit:", Filled(new BPopUpMenu("n/a"), { { "Days", 'days' }, { "Weeks", 'week' } })));
    const auto shown = [&] { return Read([&] { return std::string(field->MenuItem()->Label()); }); };
    EXPECT_EQ(shown(), "n/a");

    kit::driver::Click({ field->MenuBar(), BPoint(5, 5) });
    // The letter selects the item that begins with it and Enter chooses it. Until then the field
    // shows the pop-up's own name, since nothing is marked.
    kit::driver::Type(window, "w\n");
    EXPECT_EQ(TakeCodes(), "week");
    EXPECT_EQ(shown(), "Weeks");

    Locked([&] { field->SetEnabled(false); });
    EXPECT_FALSE(kit::MenuDriver::Choose(field, { "Days" }));
}

TEST(MenuItemsTest, FindsThroughSubmenusAndHandsRemovedThingsBack)
{
    const std::unique_ptr<BMenuBar> bar(MakeBar());
    BMenuItem* two = bar->FindItem('two_');
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(bar->FindItem("Two"), two);
    // The type is spelled out because a bare 0 could also be taken as a null label.
    EXPECT_EQ(bar->FindItem(uint32 { 0 }), nullptr) << "titles and separators have no command";

    bar->SubmenuAt(0)->SetEnabled(false);
    EXPECT_FALSE(two->IsEnabled());
    // Removing a submenu hands it back to the caller, so this pointer owns it from then on. Once
    // outside the disabled File menu, its item counts as enabled again, which shows that the state
    // came from the parent.
    const std::unique_ptr<BMenu> recent(two->Menu());
    EXPECT_TRUE(bar->SubmenuAt(0)->RemoveItem(recent.get()));
    EXPECT_TRUE(two->IsEnabled());
    EXPECT_EQ(bar->FindItem("Recent"), nullptr);
}
