/*
 * Records what the hooks of views and windows are called with, so that a test can compare one
 * string. Messages pass through TestWindow::DispatchMessage(), which raises dispatchDepth around
 * the call to the base class; the view hooks run inside it and check the depth before they write
 * to the shared Journal. WindowTest makes the windows, and its Show() and Change() wait for the
 * effects before the test looks.
 */
#include "tests/kit/interface/ViewFixtures.h"

#include <utility>

namespace {

std::string Code(uint32 what)
{
    // The highest byte comes first, as in the constant: 'done' gives "done".
    return { char(what >> 24), char(what >> 16), char(what >> 8), char(what) };
}

}

void Journal::Add(const std::string& entry)
{
    std::lock_guard guard(fMutex);
    fEntries += (fEntries.empty() ? "" : "; ") + entry;
}

std::string Journal::Take()
{
    std::lock_guard guard(fMutex);
    return std::exchange(fEntries, "");
}

std::string Text(BPoint point)
{
    // Cuts fractions off: 49.5 becomes 49.
    return std::to_string(int(point.x)) + "," + std::to_string(int(point.y));
}

TestView::TestView(Journal& journal, BRect frame, const char* name, rgb_color color, uint32 flags)
    : BView(frame, name, B_FOLLOW_NONE, B_WILL_DRAW | flags)
    , fJournal(journal)
{
    SetViewColor(color);
}

// A program takes its own locks in DispatchMessage(), so no hook may go round it.
void TestView::Note(const std::string& what)
{
    EXPECT_GT(static_cast<TestWindow*>(Window())->dispatchDepth, 0) << what;
    fJournal.Add(Name() + (" " + what));
}

void TestView::Draw(BRect updateRect)
{
    // The view may be in a window of another class or in none; the check is then left out.
    if (const auto* window = dynamic_cast<TestWindow*>(Window())) {
        EXPECT_GT(window->dispatchDepth, 0);
    }
    // Calls a copy, because the hook may delete this view and onDraw with it.
    if (const auto draw = onDraw)
        draw(updateRect);
}

void TestView::MouseDown(BPoint where)
{
    const int32 clicks = Window()->CurrentMessage()->GetInt32("clicks");
    Note((clicks > 1 ? "double " : "down ") + Text(where));
    if (const auto click = onMouseDown)
        click(where);
}

void TestView::MouseUp(BPoint where)
{
    Note("up " + Text(where));
}

void TestView::MouseMoved(BPoint, uint32 transit, const BMessage* dragged)
{
    const char* const names[] = { "entered", "inside", "exited", "outside" };
    if (notesMoves)
        Note(names[transit] + (dragged != nullptr ? " with " + Code(dragged->what) : ""));
}

void TestView::KeyDown(const char* bytes, int32 numBytes)
{
    if (bytes[0] != B_TAB)
        Note("key " + std::string(bytes, numBytes));
    BView::KeyDown(bytes, numBytes);
}

void TestView::FrameResized(float width, float height)
{
    Note("resized " + Text(BPoint(width, height)));
}

void TestView::MessageReceived(BMessage* message)
{
    if (message->what == takes)
        Note("takes " + Code(takes));
    else
        BView::MessageReceived(message);
}

TestWindow::TestWindow(Journal& journal, BRect frame, const char* title, window_feel feel)
    : BWindow(frame, title, B_TITLED_WINDOW_LOOK, feel, 0)
    , fJournal(journal)
{
}

void TestWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
    // A count, so that a dispatch nested in another does not end the outer one early.
    ++dispatchDepth;
    BWindow::DispatchMessage(message, handler);
    --dispatchDepth;
}

void TestWindow::MessageReceived(BMessage* message)
{
    const uint32 quiet[] = { B_UNMAPPED_KEY_DOWN, B_UNMAPPED_KEY_UP, B_MODIFIERS_CHANGED, B_KEY_UP, B_MOUSE_UP };
    if (std::count(std::begin(quiet), std::end(quiet), message->what) == 0)
        fJournal.Add(Title() + " gets " + Code(message->what));
}

void TestWindow::FrameMoved(BPoint position)
{
    fJournal.Add(Title() + " moved " + Text(position));
}

void TestWindow::FrameResized(float width, float height)
{
    fJournal.Add(Title() + " resized " + Text(BPoint(width, height)));
}

WindowTest::~WindowTest()
{
    // Goes by messengers and not by pointers: a test may have closed a window already, and
    // LockTarget() then fails and skips it. Quit() needs the lock and ends the looper along with
    // it.
    for (const BMessenger& each : fWindows) {
        if (BLooper* looper = nullptr; each.LockTarget() && each.Target(&looper))
            looper->Quit();
    }
}

// Also builds the window member, so journal and fWindows must be declared before that one.
TestWindow* WindowTest::NewWindow(BRect frame, const char* title, window_feel feel)
{
    auto* made = new TestWindow(journal, frame, title, feel);
    fWindows.emplace_back(made);
    return made;
}

TestView* WindowTest::Add(BRect frame, const char* name, rgb_color color, BView* parent, uint32 flags)
{
    auto* view = new TestView(journal, frame, name, color, flags);
    if (parent != nullptr)
        parent->AddChild(view);
    else
        window->AddChild(view);
    return view;
}

void WindowTest::Show(BWindow* which)
{
    (which != nullptr ? which : window)->Show();
    ASSERT_TRUE(kit::driver::Settle());
}

void WindowTest::Change(const std::function<void()>& change)
{
    {
        // Released before the wait below, or the window thread could not take the lock to draw the
        // change.
        const BAutolock lock(window);
        change();
    }
    ASSERT_TRUE(kit::driver::Settle());
}
