/*
 * Sends synthetic mouse and keyboard input to a live window and checks which view or window
 * receives it, in what order and in which coordinates. Views and windows log what reaches them in
 * a shared journal. Taking the journal empties it, so an expectation covers just the entries since
 * the previous take. Handlers hung on the views run inside the window's own dispatch, which lets a
 * test poll, wait, open windows or delete a view in the middle of a click. Both suite names are
 * aliases of one fixture, so they differ in the test names alone.
 */
#include "tests/kit/interface/ViewFixtures.h"
#include "tests/support/Wait.h"

using Mouse = WindowTest;
using Keyboard = WindowTest;
using kit::driver::Spot;

// Scrolling by 100 puts window point (19, 11) at (9, 101) in the parent, which is 9,1 in "below".
// At x 20 both children overlap and the one added later wins. Point (20, 30) lies in the hidden
// child, so the parent gets it, in scrolled coordinates: 10,120. At x 60 "above" would still
// reach, but the parent ends at 59 and clips it.
TEST_F(Mouse, ClicksGoToTheTopmostVisibleViewOrElseTheWindow)
{
    TestView* parent = Add(BRect(10, 10, 59, 59), "parent");
    Add(BRect(0, 100, 19, 119), "below", kWhite, parent);
    Add(BRect(10, 100, 99, 119), "above", kWhite, parent);
    Add(BRect(0, 100, 49, 149), "hidden", kWhite, parent)->Hide();
    parent->ScrollTo(0, 100);
    Show();

    const std::pair<BPoint, const char*> cases[] = {
        { { 19, 11 }, "below down 9,1; below up 9,1" },
        { { 20, 11 }, "above down 0,1; above up 0,1" },
        { { 20, 30 }, "parent down 10,120; parent up 10,120" },
        { { 60, 11 }, "window gets _MDN" },
    };
    for (const auto& [point, expected] : cases) {
        kit::driver::Click(Spot(window, point));
        EXPECT_EQ(journal.Take(), expected);
    }
}

TEST_F(Mouse, TheCurrentMessageTellsButtonsClicksAndModifiers)
{
    TestView* view = Add(BRect(0, 0, 9, 9), "view");
    BMessage press;
    uint32 live = 0;
    // Both values are taken inside the handler because the current message exists only while it is
    // being dispatched. The second press of a double click overwrites the first, which leaves
    // clicks at 2.
    view->onMouseDown = [&](BPoint) { press = *window->CurrentMessage(), live = modifiers(); };
    Show();

    kit::driver::DoubleClick(view, B_TERTIARY_MOUSE_BUTTON, B_CONTROL_KEY | B_RIGHT_OPTION_KEY);
    EXPECT_EQ(press.GetInt32("buttons"), 4);
    EXPECT_EQ(press.GetInt32("clicks"), 2);
    // A key named without a side also sets its left-hand bit, and a sided key also sets the
    // general one: control gives 0x0004 + 0x1000, right option 0x8000 + 0x0040, together 0x9044.
    EXPECT_EQ(press.GetInt32("modifiers"), 0x9044);
    EXPECT_EQ(live, 0x9044u);

    kit::driver::Click(view);
    EXPECT_EQ(press.GetInt32("clicks"), 1);
    EXPECT_EQ(press.GetInt32("modifiers"), 0);
}

TEST_F(Mouse, MovesTellTransitsAndACaptorFollowsThemOutside)
{
    TestView* a = Add(BRect(0, 0, 9, 9), "a");
    TestView* b = Add(BRect(10, 0, 19, 9), "b");
    a->notesMoves = b->notesMoves = true;
    a->onMouseDown = [=](BPoint) { a->SetMouseEventMask(B_POINTER_EVENTS); };
    Show();

    // The views meet between x 9 and 10, so the step from 2 to 12 yields an exit and an entry. The
    // last point is outside both, and without a captor nobody hears more than b's exit.
    for (const BPoint point : { BPoint(1, 1), BPoint(2, 1), BPoint(12, 1), BPoint(-30, 1) })
        kit::driver::MoveMouse(window->ConvertToScreen(point));
    EXPECT_EQ(journal.Take(), "a entered; a inside; a exited; b entered; b exited");

    // The press lands at 4,4 and the pointer ends 40 to the left, so the captor gets the release
    // at -36,4. A mask set in a mouse-down handler ends with that release, which is why the next
    // move reaches b alone.
    kit::driver::Drag(a, BPoint(-40, 0));
    EXPECT_EQ(journal.Take(), "a entered; a down 4,4; a exited; a outside; a up -36,4");
    kit::driver::MoveMouse(b);
    EXPECT_EQ(journal.Take(), "b entered");
}

TEST_F(Mouse, ALoopInMouseDownMovesAViewThatIsSeenAtEachStep)
{
    TestView* knob = Add(BRect(0, 0, 9, 9), "knob", kRed, Add(window->Bounds(), "row"));
    knob->onMouseDown = [=](BPoint grip) {
        BPoint where;
        // The comma expression refreshes position and buttons before the test, so the initial 0
        // never ends the loop. Positions are relative to the knob, which has moved: the pointer at
        // 34 gives 34 - 4 = 30, and at 64 it gives 34 again, another 30.
        for (uint32 buttons = 0; knob->GetMouse(&where, &buttons), buttons != 0;)
            knob->MoveBy(where.x - grip.x, 0);
    };
    Show();

    kit::driver::Press(knob);
    // The window's thread is still inside the handler, so this message stays queued until the
    // release ends the loop. The final journal shows that order, and also that the loop used up
    // the release: there is no "knob up".
    window->PostMessage('WAIT');
    for (const float x : { 30, 60, 90 }) {
        kit::driver::MoveMouse(window->ConvertToScreen(BPoint(x + 4, 500)));
        EXPECT_EQ(Pixel(x, 0), kRed);
        EXPECT_EQ(Pixel(x - 30, 0), kWhite);
    }
    EXPECT_EQ(journal.Take(), "knob down 4,4");
    kit::driver::Release();
    EXPECT_EQ(journal.Take(), "window gets WAIT");
}

// The button may already be up when the handler first asks, yet that first answer must still be 2,
// or a polling handler would miss a quick tap. Later answers must drop to 0, or this loop would
// never end. The release still arrives as a message.
TEST_F(Mouse, ATapCountsAsHeldOnlyForAMoment)
{
    TestView* view = Add(BRect(0, 0, 9, 9), "view");
    uint32 atFirst = 0;
    view->onMouseDown = [&](BPoint) {
        view->GetMouse(nullptr, &atFirst);
        for (uint32 buttons = atFirst; buttons != 0;)
            view->GetMouse(nullptr, &buttons);
    };
    Show();
    kit::driver::QuickClick(view, B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(atFirst, 2u);
    EXPECT_EQ(journal.Take(), "view down 4,4; view up 4,4");
}

// The view dies while it holds both focus and pointer capture, and the window must forget it in
// both roles. The release then goes to the view now under the pointer, at 4 + 2 = 6, and the key
// falls to the window.
TEST_F(Mouse, AViewMayDeleteItselfInAClick)
{
    TestView* view = Add(BRect(0, 0, 9, 9), "view", kRed, Add(window->Bounds(), "ground"));
    view->onMouseDown = [=](BPoint) {
        view->MakeFocus();
        view->SetMouseEventMask(B_POINTER_EVENTS);
        // The handler belongs to the view and goes with it, so this has to stay the last
        // statement.
        delete view;
    };
    Show();
    kit::driver::Drag(view, BPoint(2, 0));
    kit::driver::PressChar(window, 'x');
    EXPECT_EQ(journal.Take(), "view down 4,4; ground up 6,4; window gets _KYD");
}

// The dropped text stops at the child, which takes that type. The files pass the child and stop at
// the parent, and the wheel, wanted by neither, ends at the window.
TEST_F(Mouse, DropsAndTheWheelClimbFromTheViewUnderThePointer)
{
    TestView* parent = Add(window->Bounds(), "parent");
    TestView* child = Add(BRect(0, 0, 9, 9), "child", kWhite, parent);
    parent->takes = B_SIMPLE_DATA;
    child->takes = B_MIME_DATA;
    Show();
    kit::driver::DropText(child, "1 EUR");
    kit::driver::DropFiles(child, { "/tmp/a.hvn" });
    kit::driver::Wheel(child, 1);
    EXPECT_EQ(journal.Take(), "child takes MIME; parent takes DATA; window gets _MWC");
}

TEST_F(Mouse, AMessageCanBeDraggedIntoAnotherWindow)
{
    TestView* source = Add(BRect(0, 0, 9, 9), "source");
    source->onMouseDown = [=](BPoint) {
        // The cargo is gone when the handler returns, long before the drop, so the drag cannot
        // depend on this object.
        const BMessage cargo('CRGO');
        source->DragMessage(&cargo, source->Bounds());
    };
    BWindow* second = NewWindow(window->Frame().OffsetByCopy(200, 0), "second");
    auto* target = new TestView(journal, second->Bounds(), "target");
    target->notesMoves = true;
    second->AddChild(target);
    Show(second);
    Show();

    kit::driver::Drag(source, BPoint(200, 0));
    // The target notes the entry but does not take the message, so the drop climbs to its window.
    // Matching substrings leaves room for other entries, such as the press on the source.
    EXPECT_THAT(
        journal.Take(), AllOf(testing::HasSubstr("target entered with CRGO"), testing::HasSubstr("second gets CRGO")));
}

TEST_F(Mouse, AModalWindowBlocksTheOthersWhichGoOnDrawingWhileTheyWait)
{
    TestView* view = Add(BRect(0, 0, 9, 9), "view");
    BWindow* modal = NewWindow(BRect(0, 0, 9, 9), "modal", B_MODAL_APP_WINDOW_FEEL);
    // A closed window deletes itself, so the wait asks a messenger whether it is gone instead of
    // touching the pointer. The red pixel is read while this handler is still waiting, which shows
    // that drawing goes on.
    view->onMouseDown = [=, gone = BMessenger(modal)](BPoint) {
        modal->Show();
        view->SetViewColor(kRed);
        view->Invalidate();
        BWindow::WaitWhileUpdating([&] { return !gone.IsValid(); });
    };
    Show();

    const Spot spot(view);
    kit::driver::Click(spot);
    EXPECT_EQ(Pixel(0, 0), kRed);
    kit::driver::Click(spot);
    kit::driver::CloseWindow(window);
    kit::driver::PressChar(window, 'x');
    kit::driver::CloseWindow(modal);
    // The second click and the attempt to close the blocked window leave no trace, and the key
    // goes to the modal window instead. The one release is delivered after the handler has
    // returned.
    EXPECT_EQ(journal.Take(), "view down 4,4; modal gets _KYD; view up 4,4");
    EXPECT_TRUE(window->IsActive());
}

TEST_F(Mouse, AMenuWindowGetsAllInputWhileItShows)
{
    TestView* view = Add(BRect(0, 0, 9, 9), "view");
    BWindow* menu = NewWindow(BRect(120, 200, 139, 219), "menu", B_MENU_WINDOW_FEEL);
    auto* items = new TestView(journal, menu->Bounds(), "items");
    items->SetEventMask(B_POINTER_EVENTS);
    menu->AddChild(items);
    view->onMouseDown = [=](BPoint) { menu->Show(); };
    Show();

    // The main window starts at (100, 200) on the screen, the menu at (120, 200). Dragging from 4
    // to 24 therefore releases at 4,4 in the menu. The next click, back at 4, is 16 left of the
    // menu and still goes there, as do keys, although the main window stays active.
    kit::driver::Drag(view, BPoint(20, 0));
    kit::driver::Click(view);
    kit::driver::PressChar(window, 'x');
    EXPECT_EQ(journal.Take(), "view down 4,4; items up 4,4; items down -16,4; items up -16,4; menu gets _KYD");
    EXPECT_TRUE(window->IsActive());
    menu->Hide();
    kit::driver::PressChar(window, 'x');
    EXPECT_EQ(journal.Take(), "window gets _KYD");
}

TEST_F(Mouse, RestingOnAViewShowsItsToolTipUntilThePointerLeaves)
{
    TestView* view = Add(BRect(0, 0, 9, 9), "view");
    view->SetToolTip("Save");
    Show();
    kit::driver::MoveMouse(view);
    // The tip is a window of its own and appears only after a rest, hence the wait. Its removal is
    // checked without one: it must be gone once the move has been handled.
    EXPECT_TRUE(WaitUntil([] { return kit::driver::VisibleWindows().size() == 2; }));
    kit::driver::MoveMouse(BPoint(0, 0));
    EXPECT_EQ(kit::driver::VisibleWindows().size(), 1u);
}

TEST_F(Keyboard, KeysAreOfferedToFiltersThenShortcutsThenTheFocus)
{
    TestView* field = Add(BRect(0, 0, 9, 9), "field");
    TestView* bar = Add(BRect(10, 0, 19, 9), "bar");
    field->takes = B_PASTE;
    field->MakeFocus();
    window->AddShortcut('S', 0, new BMessage('SAVE'));
    window->AddShortcut('s', B_SHIFT_KEY, new BMessage('SVAS'));
    // The filter runs before the shortcuts and swallows Command+s, so the first press leaves the
    // journal empty. It is tied to the bar: deleting that view removes the filter, and the same
    // keys then reach the shortcut.
    window->AddKeyFilter(bar, [](const BMessage& key) { return BWindow::MatchesShortcut(key, 's', 0); });
    Show();

    kit::driver::PressChar(window, 's', B_COMMAND_KEY);
    EXPECT_EQ(journal.Take(), "");
    Change([&] { delete bar; });

    // Lock keys do not count in a match, while a capital counts as shift. Control turns s (0x73)
    // into 0x13. Paste goes to the field because it takes that message, copy passes on to the
    // window, and a Command key without a shortcut arrives as an ordinary key.
    const std::tuple<char, uint32, const char*> cases[] = {
        { 's', B_COMMAND_KEY | B_CAPS_LOCK | B_NUM_LOCK, "window gets SAVE" },
        { 'S', B_COMMAND_KEY, "window gets SVAS" },
        { 's', B_CONTROL_KEY, "field key \x13" },
        { 'v', B_COMMAND_KEY, "field takes PSTE" },
        { 'c', B_COMMAND_KEY, "window gets COPY" },
        { 'j', B_COMMAND_KEY, "field key j" },
    };
    for (const auto& [character, modifiers, expected] : cases) {
        kit::driver::PressChar(window, character, modifiers);
        EXPECT_EQ(journal.Take(), expected);
    }
    kit::driver::Type(window, "Aß");
    EXPECT_EQ(journal.Take(), "field key A; field key ß");
}

// The field has the focus, yet the message posted to the window stays there, and the one posted to
// the field arrives as a plain message, not as a key.
TEST_F(Keyboard, APostedKeyMessageIsNotTakenForInput)
{
    TestView* field = Add(BRect(0, 0, 9, 9), "field");
    field->takes = B_KEY_DOWN;
    field->MakeFocus();
    Show();
    Change([&] { window->PostMessage(B_KEY_DOWN), window->PostMessage(B_KEY_DOWN, field); });
    EXPECT_EQ(journal.Take(), "window gets _KYD; field takes _KYD");
}

TEST_F(Keyboard, TabGoesRoundTheVisibleNavigableViews)
{
    TestView* box = Add(BRect(0, 0, 9, 9), "box");
    Add(BRect(), "first", kWhite, box, B_NAVIGABLE);
    Add(BRect(), "hidden", kWhite, box, B_NAVIGABLE)->Hide();
    Add(BRect(), "second", kWhite, box, B_NAVIGABLE);
    Add(BRect(), "third", kWhite, nullptr, B_NAVIGABLE);
    Show();

    std::string visited;
    // Four tabs wrap from third to first, and two with shift wrap back to third and then second.
    // Second sits inside the box, so hiding the box afterwards must clear the focus.
    for (const uint32 modifiers : { 0u, 0u, 0u, 0u, uint32(B_SHIFT_KEY), uint32(B_SHIFT_KEY) }) {
        kit::driver::PressKey(window, B_TAB_KEY, modifiers);
        visited += window->CurrentFocus()->Name() + std::string(" ");
    }
    EXPECT_EQ(visited, "first second third first third second ");
    Change([&] { box->Hide(); });
    EXPECT_EQ(window->CurrentFocus(), nullptr);
}
