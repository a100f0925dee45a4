/*
 * Builds a modal alert, shows it and carries the answer back, through a future to a blocked caller
 * or through the message of an invoker. Construction adds the buttons, sizes them and only then
 * lays out icon, text and buttons, since the layout needs the final button sizes. A pressed
 * button, a shortcut key, or a quit request that maps to a button ends in Answer(), which records
 * the index and quits the window; the destructor then delivers what was recorded. One observer,
 * shared by all alerts behind a mutex, can step in before an alert is shown.
 */
#include "kit/interface/Alert.h"

#include "kit/app/Application.h"
#include "kit/backend/Backend.h"
#include "kit/interface/AlertIcon.h"
#include "kit/interface/Button.h"
#include "kit/interface/Screen.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/TextView.h"
#include "kit/interface/Theme.h"

#include <cstdio>
#include <mutex>

using kit::AlertIcon;
using kit::Backend;
using kit::TextLayout;

namespace {

constexpr float kMargin = 18;
constexpr float kButtonGap = 8;
constexpr float kOffsetGap = 24;
constexpr float kNarrowestText = 240;
constexpr float kWidestText = 520;
constexpr float kTallestTextShare = 0.6f;

std::mutex gObserverMutex;
BAlert::Observer gObserver;

// Returns a copy, so the mutex is free again before the observer runs; an observer may therefore
// call SetObserver() itself.
BAlert::Observer CurrentObserver()
{
    const std::lock_guard lock(gObserverMutex);
    return gObserver;
}

// The text at its natural size; one too tall for the screen gets a scroll bar.
BView* MakeTextView(const std::string& text, BPoint leftTop)
{
    const TextLayout layout(text, BFont(), TextLayout::kDefaultTabWidth, kWidestText);
    const float tallest = std::floor(BScreen().Frame().Height() * kTallestTextShare);
    // The width stays between 240 and 520: a layout 300.2 wide gives 301 + 1 = 302, one 100 wide
    // gives 240.
    const BRect area(0, 0, std::clamp(std::ceil(layout.Width()) + 1, kNarrowestText, kWidestText),
        std::min(layout.Height(), tallest));

    auto* view = new BTextView(area.OffsetToCopy(leftTop), "text", area, B_FOLLOW_NONE);
    view->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    view->MakeEditable(false);
    view->MakeSelectable(false);
    view->SetText(text.c_str());
    if (layout.Height() <= tallest)
        return view;
    return new BScrollView("scroll", view, B_FOLLOW_NONE, 0, false, true, B_NO_BORDER);
}

}

BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1, const char* button2,
    button_width width, alert_type type)
    : BAlert(title, text, button0, button1, button2, width, B_EVEN_SPACING, type)
{
}

BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1, const char* button2,
    button_width width, button_spacing spacing, alert_type type)
    : BWindow(BRect(0, 0, 100, 100), title, B_MODAL_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE)
    , fText(text ? text : "")
    , fType(type)
{
    // At least one button always exists, which the calls of front() and back() on fButtons rely
    // on.
    AddButton(button0 ? button0 : "OK");
    AddButton(button1);
    AddButton(button2);
    // One slot for each button, at the same index. Zero stands for no shortcut.
    fShortcuts.resize(fButtons.size());
    fButtons.back()->MakeDefault(true);
    SizeButtons(width);
    LayOut(spacing);
}

// Answering from here covers every way the alert can end, also the program's quitting.
BAlert::~BAlert()
{
    if (fInvoker && fInvoker->Message()) {
        BMessage message = *fInvoker->Message();
        message.SetInt32("which", fAnswer);
        fInvoker->Invoke(&message);
    }
    // Still -1 when no button was chosen. This is what ends the wait in Go().
    fPromise.set_value(fAnswer);
}

int32 BAlert::Go()
{
    // Taken before Present(), which may already answer and quit the alert. From there on only
    // locals are used, because the members may be gone.
    std::future<int32> answer = fPromise.get_future();
    const BMessenger alert(this);
    Present();
    // The zero wait merely polls. When a signal ends the program the alert is asked to quit, and
    // its destructor still supplies the value that get() returns.
    WaitWhileUpdating([&] {
        if (BApplication::IsEndingOnSignal())
            alert.SendMessage(B_QUIT_REQUESTED);
        return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    return answer.get();
}

status_t BAlert::Go(BInvoker* invoker)
{
    // Set before Present(), as an alert answered in there needs the invoker in its destructor.
    fInvoker.reset(invoker);
    Present();
    return B_OK;
}

void BAlert::SetShortcut(int32 index, char key)
{
    if (ButtonAt(index))
        fShortcuts[index] = key;
}

BButton* BAlert::ButtonAt(int32 index) const
{
    return index >= 0 && index < std::ssize(fButtons) ? fButtons[index] : nullptr;
}

void BAlert::SetObserver(Observer observer)
{
    const std::lock_guard lock(gObserverMutex);
    gObserver = std::move(observer);
}

void BAlert::MessageReceived(BMessage* message)
{
    if (message->what == kButtonPressed)
        Answer(message->GetInt32("which", -1));
    else
        BWindow::MessageReceived(message);
}

// Takes shortcut keys before any view gets them. A quit request counts as Escape; if no button
// answers to that, the window handles it as usual.
void BAlert::DispatchMessage(BMessage* message, BHandler* handler)
{
    int32 button = -1;
    if (message->what == B_KEY_DOWN)
        button = ButtonForKey(message->GetString("bytes")[0]);
    else if (message->what == B_QUIT_REQUESTED)
        button = ButtonForKey(B_ESCAPE);

    if (button >= 0)
        Answer(button);
    else
        BWindow::DispatchMessage(message, handler);
}

// The index counts the buttons made so far, so the labels "Yes", null, "No" give the indexes 0 and
// 1.
void BAlert::AddButton(const char* label)
{
    if (!label)
        return;
    const auto index = static_cast<int32>(fButtons.size());
    auto* message = new BMessage(kButtonPressed);
    message->AddInt32("which", index);
    auto* button = new BButton(BRect(0, 0, 1, 1), ("button" + std::to_string(index)).c_str(), label, message);
    AddChild(button);
    fButtons.push_back(button);
}

void BAlert::SizeButtons(button_width width)
{
    float widest = 0;
    for (BButton* button : fButtons) {
        button->ResizeToPreferred();
        widest = std::max(widest, button->Frame().Width());
    }
    if (width != B_WIDTH_FROM_WIDEST)
        return;
    for (BButton* button : fButtons)
        button->ResizeTo(widest, button->Frame().Height());
}

void BAlert::LayOut(button_spacing spacing)
{
    BRect content(kMargin, kMargin, kMargin, kMargin);
    if (fType != B_EMPTY_ALERT) {
        auto* icon = new AlertIcon(content.LeftTop(), fType);
        AddChild(icon);
        // The icon spans 18 to 53. Moved by 18, the rectangle ends at 71, and its top right corner
        // is where the text starts.
        content = icon->Frame().OffsetByCopy(kMargin, 0);
    }
    BView* text = MakeTextView(fText, content.RightTop());
    AddChild(text);
    // A text that is lower than the icon stands level with its middle.
    text->MoveBy(0, std::max(0.0f, std::floor((content.Height() - text->Frame().Height()) / 2)));
    content = content | text->Frame();

    // The row is first laid out from 0 and then shifted as a whole, so that its last button ends
    // level with the content.
    float x = 0;
    for (BButton* button : fButtons) {
        button->MoveTo(x, content.bottom + kMargin);
        const bool standsApart = spacing == B_OFFSET_SPACING && button == fButtons.front();
        x = button->Frame().right + (standsApart ? kOffsetGap : kButtonGap);
    }
    const BRect last = fButtons.back()->Frame();
    // At least the margin plus the row's own width, so the shift below never leaves less than 18
    // to the left of the first button.
    const float right = std::max(content.right, kMargin + last.right);
    for (BButton* button : fButtons)
        button->MoveBy(right - last.right, 0);

    ResizeTo(right + kMargin, last.bottom + kMargin - 4);
    CenterOnScreen();
}

void BAlert::Present()
{
    // An observer takes precedence over the headless answer, so with one set the alert is shown
    // even without a display.
    if (const Observer observer = CurrentObserver()) {
        observer(*this);
    } else if (Backend::Get().IsHeadless()) {
        std::fprintf(stderr, "%s\n", fText.c_str());
        Answer(static_cast<int32>(fButtons.size()) - 1);
        return;
    }
    Show();
}

int32 BAlert::ButtonForKey(char key) const
{
    // The first match wins when two buttons share a key. Key 0 is refused because it would match
    // the slots without a shortcut.
    const auto found = std::ranges::find(fShortcuts, key);
    if (key != 0 && found != fShortcuts.end())
        return static_cast<int32>(found - fShortcuts.begin());
    return key == B_ESCAPE && fButtons.size() == 1 ? 0 : -1;
}

void BAlert::Answer(int32 index)
{
    // The first answer stands; later ones, such as a second key press while the window is
    // quitting, are dropped.
    if (IsQuitting())
        return;
    fAnswer = ButtonAt(index) ? index : -1;
    Quit();
}
