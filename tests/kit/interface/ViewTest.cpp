/*
 * Checks views and windows by what can be seen from outside: pixels, frames and the journal of
 * their hooks. Most tests build a small tree in the fixture's window, show it, alter it in
 * Change() and then read pixels, which are up to date because Change() has waited for the drawing.
 * What is expected inside the change itself holds at once, before any update is drawn. Pixel()
 * takes coordinates of the window, not of the view.
 */
#include "tests/kit/interface/ViewFixtures.h"
#include "tests/support/Wait.h"

#include <thread>

using Views = WindowTest;
using Windows = WindowTest;

namespace {

void Flood(BView* view, rgb_color color)
{
    view->SetHighColor(color);
    // The negative inset makes the rectangle 500 larger on each side, so that clipping alone
    // decides where the color ends.
    view->FillRect(view->Bounds().InsetByCopy(-500, -500));
}

}

TEST_F(Views, DirectDrawingCoversNeitherChildrenNorLaterViewsNorWhatIsOutside)
{
    TestView* parent = Add(BRect(10, 10, 59, 59), "parent");
    // In the window this is 50 to 79 across and 10 to 19 down. The parent cuts it off after 59,
    // and the uncle, added later, covers it from (55, 15) on.
    TestView* child = Add(BRect(40, 0, 69, 9), "child", kBlue, parent);
    Add(BRect(55, 15, 79, 79), "uncle", kGreen);
    Show();

    Change([&] { Flood(parent, kRed); });
    EXPECT_EQ(Pixel(10, 10), kRed);
    EXPECT_EQ(Pixel(9, 10), ui_color(B_PANEL_BACKGROUND_COLOR));
    EXPECT_EQ(Pixel(50, 10), kBlue);
    EXPECT_EQ(Pixel(55, 30), kGreen);

    Change([&] { Flood(child, kBlack); });
    EXPECT_EQ(Pixel(59, 14), kBlack);
    EXPECT_EQ(Pixel(60, 14), ui_color(B_PANEL_BACKGROUND_COLOR));
    EXPECT_EQ(Pixel(59, 15), kGreen);

    Change([&] {
        Flood(parent, kRed);
        // The flag counts from the next drawing on: the flood before it still spares the child,
        // the one after it reaches (50, 10).
        parent->SetFlags(parent->Flags() | B_DRAW_ON_CHILDREN);
        Flood(parent, kRed);
    });
    EXPECT_EQ(Pixel(50, 10), kRed);
}

TEST_F(Views, InvalidateErasesAndDrawsOnlyItsAreaAndOnlyLater)
{
    TestView* view = Add(BRect(10, 10, 209, 59), "view", kBlue);
    std::vector<BRect> updates;
    view->onDraw = [&](BRect rect) {
        updates.push_back(rect);
        view->SetHighColor(kGreen);
        view->StrokeLine(BPoint(0, 5), BPoint(99, 5));
    };
    Show();

    Change([&] {
        Flood(view, kRed);
        view->Invalidate(BRect(0, 0, 9, 9));
        view->Invalidate(BRect(20, 0, 29, 9));
        // The one entry is from Show(). Invalidate() just marks the area, and Draw() must not run
        // inside the change.
        EXPECT_EQ(updates.size(), 1u);
    });
    // The first rectangle is all of the bounds, although the window cuts the view off.
    EXPECT_THAT(updates, testing::ElementsAre(BRect(0, 0, 199, 49), BRect(0, 0, 29, 9)));
    // The view starts at (10, 10), so this is its (9, 9), erased to blue. Draw() gets one
    // rectangle around both areas, yet the gap from 10 to 19 keeps its red: the new line shows at
    // 9 and 20 but not at 10.
    EXPECT_EQ(Pixel(19, 19), kBlue);
    EXPECT_EQ(Pixel(19, 15), kGreen);
    EXPECT_EQ(Pixel(20, 15), kRed);
    EXPECT_EQ(Pixel(30, 15), kGreen);
}

TEST_F(Views, MovingHidingRemovingAndScrollingRepaintWhatTheyUncover)
{
    TestView* parent = Add(BRect(0, 0, 99, 99), "parent");
    TestView* child = Add(BRect(0, 0, 9, 9), "child", kRed, parent);
    Show();

    Change([&] { child->MoveBy(20, 30); });
    EXPECT_EQ(Pixel(0, 0), kWhite);
    EXPECT_EQ(Pixel(20, 30), kRed);
    // The child stays at 30 in its parent but shows at 30 - 25 = 5. On the screen its (1, 1) is
    // then (100 + 20 + 1, 200 + 5 + 1).
    Change([&] { parent->ScrollTo(0, 25); });
    EXPECT_EQ(Pixel(20, 30), kWhite);
    EXPECT_EQ(Pixel(20, 5), kRed);
    EXPECT_EQ(child->ConvertToScreen(BPoint(1, 1)), BPoint(121, 206));

    // Calls to Hide() add up, but a Show() of a visible view is not saved up: the count goes 0, 1,
    // 2, 1. The child is still hidden, so the flood leaves no trace and one more Show() is enough.
    Change([&] { child->Show(), child->Hide(), child->Hide(), child->Show(), Flood(child, kBlue); });
    EXPECT_EQ(Pixel(20, 5), kWhite);
    Change([&] { child->Show(); });
    EXPECT_EQ(Pixel(20, 5), kRed);
    Change([&] { delete child; });
    EXPECT_EQ(Pixel(20, 5), kWhite);
}

// Rows are filled in turn: each child shows in its own row, where that row is.
TEST_F(Views, ChildrenAddedToSeveralParentsAtOnceShowInTheirOwn)
{
    TestView* left = Add(BRect(0, 0, 49, 99), "left");
    TestView* right = Add(BRect(50, 0, 99, 99), "right");
    Show();
    // Moves the content down by 30, so the children at 0, 20 and 40 show at 30, 50 and 70.
    Change([&] { right->ScrollTo(0, -30); });

    Change([&] {
        for (float top : { 0, 20, 40 }) {
            Add(BRect(0, top, 9, top + 9), "in left", kRed, left);
            Add(BRect(20, top, 29, top + 9), "in right", kBlue, right);
        }
        delete left->ChildAt(0);
    });
    EXPECT_EQ(Pixel(5, 5), kWhite);
    EXPECT_EQ(Pixel(5, 45), kRed);
    EXPECT_EQ(Pixel(75, 35), kBlue);
    EXPECT_EQ(Pixel(75, 75), kBlue);
}

TEST_F(Views, MayBeMadeMovedAndDeletedWhileDrawing)
{
    TestView* row = Add(BRect(0, 0, 99, 19), "row");
    TestView* doomed = Add(BRect(0, 0, 9, 9), "doomed", kRed, row);
    TestView* moved = Add(BRect(20, 0, 29, 9), "moved", kGreen, row);
    TestView* leaving = Add(BRect(80, 0, 89, 9), "leaving", kRed, row);
    doomed->onDraw = [](BRect) { ADD_FAILURE() << "a deleted view draws"; };
    leaving->onDraw = [=](BRect) { delete leaving; };
    row->onDraw = [&](BRect) {
        moved->MoveTo(40, 0);
        // The changes made here can cause another draw of the row. By then doomed is gone and must
        // not be deleted twice, so a later pass stops at this point.
        if (row->FindView("made") != nullptr)
            return;
        delete doomed;
        Add(BRect(60, 0, 69, 9), "made", kBlue, row);
    };
    Show();

    const rgb_color expected[] = { kWhite, kWhite, kGreen, kBlue, kWhite };
    // From left to right: doomed deleted, moved gone from its old place, moved at its new one,
    // made, and leaving deleted by its own draw.
    for (int place = 0; place < 5; ++place)
        EXPECT_EQ(Pixel(20 * place, 0), expected[place]) << place;
}

TEST_F(Views, ThatInvalidateInEveryDrawDoNotStarveTheWindow)
{
    TestView* restless = Add(BRect(0, 0, 99, 99), "restless");
    restless->onDraw = [=](BRect) { restless->Invalidate(); };
    Show();
    // There is always another update waiting, and the click must still get its turn between them.
    kit::driver::Click(restless);
    EXPECT_EQ(journal.Take(), "restless down 49,49; restless up 49,49");
}

TEST(ViewTree, ChildrenFollowTheirParentByTheirMode)
{
    const std::pair<uint32, BRect> cases[] = {
        { B_FOLLOW_NONE, BRect(10, 10, 19, 19) },
        { B_FOLLOW_ALL, BRect(10, 10, 59, 39) },
        { B_FOLLOW_RIGHT, BRect(50, 10, 59, 19) },
        { B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM, BRect(10, 30, 59, 39) },
        { B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM, BRect(10, 10, 19, 39) },
        { B_FOLLOW_H_CENTER | B_FOLLOW_V_CENTER, BRect(30, 20, 39, 29) },
    };
    for (const auto& [mode, expected] : cases) {
        BView outer(BRect(5, 5, 105, 105), "outer", B_FOLLOW_NONE, 0);
        auto* middle = new BView(outer.Bounds(), "middle", B_FOLLOW_ALL, 0);
        auto* child = new BView(BRect(10, 10, 19, 19), "child", mode, 0);
        outer.AddChild(middle);
        middle->AddChild(child);
        // Nothing is lost by passing through a size that leaves no room.
        outer.ResizeTo(3, 3);
        // From 100 by 100 the outer view has grown by 40 and 20. A child that follows the right
        // side goes from 10 to 50, one that follows both sides gets 40 wider, and a centered one
        // moves by half, to (30, 20).
        outer.ResizeTo(140, 120);
        EXPECT_EQ(child->Frame(), expected) << mode;
    }
}

TEST_F(Views, HearOfTheWindowOnceEachAndCanMoveIntoABitmap)
{
    struct Member : BView {
        Member(Journal& journal, const char* name)
            : BView(BRect(0, 0, 9, 9), name, B_FOLLOW_NONE, B_WILL_DRAW)
            , journal(journal)
        {
        }
        void AttachedToWindow() override
        {
            journal.Add(Name() + std::string(" in"));
            // True for top on its first attachment alone: early and late have a parent, and
            // afterwards top has two children.
            if (Parent() == nullptr && CountChildren() == 1)
                AddChild(new Member(journal, "late"));
        }
        void AllAttached() override { journal.Add(Name() + std::string(" all")); }
        void DetachedFromWindow() override { journal.Add(Name() + std::string(" out")); }
        Journal& journal;
    };

    auto* top = new Member(journal, "top");
    top->AddChild(new Member(journal, "early"));
    window->AddChild(top);
    // The late child is attached in full while top is still in its own hook, so its entries
    // precede those of early. The walk over the children must not tell it again.
    EXPECT_EQ(journal.Take(), "top in; late in; late all; early in; early all; top all");
    EXPECT_EQ(top->Parent(), nullptr);
    EXPECT_EQ(top->ChildAt(0)->NextSibling(), window->FindView("late"));

    top->ChildAt(0)->MakeFocus();
    BBitmap bitmap(BRect(0, 0, 9, 9), B_RGB32, true);
    // Takes the focused child out with it, so the window has to drop its focus too.
    ASSERT_TRUE(top->RemoveSelf());
    EXPECT_EQ(journal.Take(), "top out; early out; late out");
    EXPECT_EQ(window->CurrentFocus(), nullptr);
    bitmap.AddChild(top);
    Flood(top->ChildAt(1), kRed);
    EXPECT_EQ(bitmap.PixelAt(5, 5), kRed);
}

TEST_F(Views, ThatAskForAPulseGetOne)
{
    struct Ticker : BView {
        using BView::BView;
        void Pulse() override { ++ticks; }
        // Atomic, since the window's thread counts while the test's thread reads.
        std::atomic<int> ticks = 0;
    };
    auto* asking = new Ticker(BRect(), "asking", B_FOLLOW_NONE, B_PULSE_NEEDED);
    auto* other = new Ticker(BRect(), "other", B_FOLLOW_NONE, 0);
    window->SetPulseRate(1000);
    Show();
    // Added before the asking one, so it has been there for all the pulses that are counted.
    window->AddChild(other);
    window->AddChild(asking);
    EXPECT_TRUE(WaitUntil([&] { return asking->ticks >= 3; }));
    EXPECT_EQ(other->ticks, 0);
}

TEST_F(Windows, ResizeWithinTheirLimitsAndTellEachChangeOnce)
{
    TestView* view = Add(window->Bounds(), "view", kRed, nullptr, B_FRAME_EVENTS);
    view->SetResizingMode(B_FOLLOW_ALL);
    window->SetSizeLimits(50, 150, 50, 150);
    Show();

    Change([&] {
        window->ResizeTo(60, 60);
        window->ResizeTo(500, 120);
        window->MoveBy(5, 0);
        // The frame follows at once, with 500 cut to the limit of 150, while the hooks come later
        // and report the last size but not the 60 in between.
        EXPECT_EQ(view->Frame(), BRect(0, 0, 150, 120));
    });
    EXPECT_EQ(journal.Take(), "view resized 150,120; window moved 105,200; window resized 150,120");
    EXPECT_EQ(Pixel(150, 120), kRed);

    window->SetFlags(0x20000000 | B_NOT_V_RESIZABLE);
    // The width of 10 is raised to the minimum of 50. The height may not change by hand, so it
    // stays at 120 and does not go to its minimum.
    kit::driver::ResizeWindow(window, 10, 10);
    EXPECT_EQ(journal.Take(), "window resized 50,120; view resized 50,120");
    EXPECT_EQ(window->Frame(), BRect(105, 200, 155, 320));
}

TEST_F(Windows, MakeSenseOfAFrameFromADamagedSettingsFile)
{
    // NaN compares false with any number, so a limit checked by < or > alone would let it through.
    BWindow* odd = NewWindow(BRect(NAN, 1e20, 5, -INFINITY), "odd");
    Show(odd);
    EXPECT_TRUE(odd->Frame().IsValid());
    EXPECT_NE(kit::driver::Screenshot(odd), nullptr);
}

TEST_F(Windows, HoldBackTheScreenWhileUpdatesAreDisabled)
{
    TestView* view = Add(window->Bounds(), "view");
    Show();
    Change([&] { window->DisableUpdates(), view->SetViewColor(kRed), view->Invalidate(); });
    EXPECT_EQ(Pixel(0, 0), kWhite);
    // The change made while updates were off is not lost: it is drawn now, without another
    // Invalidate().
    Change([&] { window->EnableUpdates(); });
    EXPECT_EQ(Pixel(0, 0), kRed);
}

TEST_F(Windows, PassTheKeyboardOnWhenTheyGo)
{
    BWindow* second = NewWindow(BRect(0, 0, 9, 9), "second");
    Show();
    Show(second);
    // Shown last, but a popup must not take the keyboard from the second window.
    Show(NewWindow(BRect(0, 0, 9, 9), "tip", B_POPUP_WINDOW_FEEL));
    EXPECT_TRUE(second->IsActive());
    second->Activate(false);
    EXPECT_TRUE(window->IsActive());
    kit::driver::CloseWindow(window);
    EXPECT_FALSE(window->Lock());
    EXPECT_EQ(kit::driver::ActiveWindow(), second);
}

// For ThreadSanitizer above all.
TEST_F(Windows, DrawSideBySideWhileAnotherThreadLocksOne)
{
    // Shared by the threads of both windows, which draw at the same time.
    std::atomic<int> frames = 0;
    std::vector<TestView*> views;
    for (BWindow* each : { window, NewWindow(BRect(0, 0, 99, 99), "second") }) {
        auto* view = views.emplace_back(new TestView(journal, each->Bounds(), "view"));
        view->onDraw = [&frames, view](BRect) {
            view->SetFontSize(8 + ++frames % 20);
            view->DrawString("Größe", BPoint(5, 50));
            view->FillEllipse(BRect(5, 60, 40, 90));
        };
        each->AddChild(view);
        each->Show();
    }

    std::thread other([&] {
        for (int round = 0; round < 200; ++round) {
            window->SetTitle("busy");
            window->Activate();
            const BAutolock lock(window);
            views[0]->DrawString("other", BPoint(5, 20));
            views[0]->Invalidate();
            // Switches between 99 and 100, so that each round really changes the size.
            window->ResizeTo(99 + round % 2, 99);
        }
    });
    for (int round = 0; round < 200; ++round) {
        const BAutolock lock(views[1]->Window());
        views[1]->Invalidate();
    }
    // The thread uses views and window by reference, so it has to end before the test does, and
    // before Settle() can find the windows at rest.
    other.join();
    ASSERT_TRUE(kit::driver::Settle());
    // The middle of the ellipse, which is filled whatever the font size of the last frame was.
    EXPECT_EQ(Pixel(22, 75), kBlack);
    EXPECT_EQ(kit::driver::PixelAt(views[1]->Window(), BPoint(22, 75)), kBlack);
}
