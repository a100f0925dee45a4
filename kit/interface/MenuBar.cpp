/*
 * Draws a row of titles, opens their menus and invokes the item chosen there. A click or key leads
 * to Open, which hands records of the submenus to MenuTracker. News comes back as messages to the
 * bar, each with the number of its opening; MessageReceived drops those of earlier openings, moves
 * the highlight, and on -1 has the choice invoked. Keys also arrive through a filter on the
 * window, which serves the shortcuts of items in all submenus.
 */
#include "kit/interface/MenuBar.h"

#include "kit/interface/ControlSupport.h"
#include "kit/interface/MenuLock.h"
#include "kit/interface/MenuTracker.h"
#include "kit/interface/Theme.h"

using kit::MenuItemHandle;
using kit::MenuLock;
using kit::MenuRequest;
using kit::MenuSheet;
using kit::MenuTracker;
using kit::StoreSize;
namespace theme = kit::theme;

namespace {

// From the open menu, with the number of the "opening" and the "title" that is open now; -1 when it has closed.
constexpr uint32 kTrackingChanged = '_MBT';

// Works from a messenger and plain numbers, so the sender needs no pointer to the bar, whose state
// changes only when it receives the message.
void Report(BMessenger bar, int32 opening, int32 title)
{
    BMessage message(kTrackingChanged);
    message.AddInt32("opening", opening);
    message.AddInt32("title", title);
    bar.SendMessage(&message);
}

}

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout layout, bool resizeToFit)
    : BMenu(frame, name, resizingMode, B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE, layout)
    , fResizesToFit(resizeToFit)
{
    SetViewColor(ui_color(B_MENU_BACKGROUND_COLOR));
    SetLowColor(ViewColor());
}

BMenuBar::~BMenuBar()
{
    // Detaches while this is still a BMenuBar, so that its DetachedFromWindow runs; from the base
    // destructor the override would no longer be reached.
    RemoveSelf();
}

void BMenuBar::Open(int32 index, bool byKeyboard)
{
    if (!Window() || !SubmenuAt(index) || !ItemAt(index)->IsEnabled())
        return;
    Window()->MenusBeginning();

    MenuRequest request;
    for (int32 title = 0; title < CountItems(); ++title) {
        // A title that cannot open still gets an entry, which keeps positions in the request equal
        // to item indices. Its sheet is null.
        const bool opens = SubmenuAt(title) && ItemAt(title)->IsEnabled();
        request.titles.push_back(
            { ConvertToScreen(TitleFrame(title)), opens ? MenuSheet::Record(*SubmenuAt(title)) : nullptr });
    }
    // MenusBeginning may have changed the items, so the title is checked again. The index is
    // compared first because it could now lie past the end of titles.
    if (index >= CountItems() || !request.titles[index].sheet) {
        Window()->MenusEnded();
        return;
    }

    // Each opening has its own place for the choice. The callback shares ownership of it, so a
    // late answer from an earlier opening cannot overwrite the present one.
    fChoice = std::make_shared<MenuItemHandle>();
    const BMessenger bar(this);
    const int32 opening = ++fOpening;
    request.owner = Handle();
    request.firstTitle = index;
    request.byKeyboard = byKeyboard;
    request.titleOpened = [=](int32 title) { Report(bar, opening, title); };
    request.closed = [=, choice = fChoice](const MenuItemHandle& chosen) {
        *choice = chosen;
        // Sent after the choice is stored, because FinishTracking reads it when this arrives.
        Report(bar, opening, -1);
    };
    SetOpenIndex(index);
    MenuTracker::Open(std::move(request));
}

void BMenuBar::AttachedToWindow()
{
    FitHeight();
    Window()->SetKeyMenuBar(this);
    Window()->AddKeyFilter(this, [this](const BMessage& key) { return TakeKey(key); });
}

void BMenuBar::DetachedFromWindow()
{
    MenuTracker::CloseMenuOf(Handle());
    fOpenIndex = -1;
    // Another bar may have become the key menu bar since, and it keeps that role.
    if (Window()->KeyMenuBar() == this)
        Window()->SetKeyMenuBar(nullptr);
}

void BMenuBar::Draw(BRect)
{
    const BRect bounds = Bounds();
    theme::Fill(*this, BRect(bounds.LeftBottom(), bounds.RightBottom()), theme::kFaintBorder);

    // Held from the layout to the last item, so that the items drawn are those that were laid out.
    const MenuLock lock;
    LayOutItems();
    for (int32 index = 0; index < CountItems(); ++index) {
        // The highlight goes under the item, whose text it would otherwise cover.
        if (index == fOpenIndex)
            theme::Fill(*this, TitleFrame(index), theme::kSelection);
        DrawItem(*ItemAt(index));
    }
}

void BMenuBar::MouseDown(BPoint where)
{
    for (int32 index = 0; index < CountItems(); ++index) {
        if (!TitleFrame(index).Contains(where))
            continue;
        if (SubmenuAt(index))
            Open(index);
        else
            ItemAt(index)->Invoke();
        return;
    }
}

void BMenuBar::MessageReceived(BMessage* message)
{
    if (message->what != kTrackingChanged) {
        BMenu::MessageReceived(message);
        return;
    }
    if (message->GetInt32("opening") != fOpening)
        return;
    // The index is updated before the choice is invoked, so the bar already counts as closed when
    // the item acts.
    SetOpenIndex(message->GetInt32("title"));
    if (fOpenIndex < 0)
        FinishTracking();
}

// One row more than the items need, for the line under them.
void BMenuBar::GetPreferredSize(float* width, float* height)
{
    StoreSize(LayOutItems().RightBottom() + BPoint(0, 1), width, height);
}

void BMenuBar::ItemsChanged()
{
    // Draw and TitleFrame lay the items out anew, so a repaint is enough.
    Invalidate();
}

BRect BMenuBar::TitleFrame(int32 index)
{
    // Frames may be out of date after a change, hence the layout at each call. The index must be
    // valid.
    LayOutItems();
    return ItemAt(index)->Frame();
}

bool BMenuBar::TakeKey(const BMessage& key)
{
    // Many window managers keep Alt+Escape for themselves.
    if (BWindow::MatchesShortcut(key, B_ESCAPE, B_COMMAND_KEY) || key.GetInt32("key") == B_F10_KEY) {
        // The key is used up even if Open finds nothing it can open.
        Open(0, true);
        return true;
    }

    const MenuLock lock;
    BMenuItem* item = FindItemIf([&key](const BMenuItem& candidate) {
        uint32 modifiers = 0;
        // The cast keeps characters above 127 from turning negative; zero means no shortcut.
        // Disabled items do not match, so the search goes on to another item with the same keys.
        const auto shortcut = static_cast<unsigned char>(candidate.Shortcut(&modifiers));
        return shortcut && candidate.IsEnabled() && BWindow::MatchesShortcut(key, shortcut, modifiers);
    });
    if (item)
        item->Invoke();
    return item != nullptr;
}

void BMenuBar::FitHeight()
{
    if (!fResizesToFit)
        return;
    float height = 0;
    GetPreferredSize(nullptr, &height);
    ResizeTo(Bounds().Width(), height);
}

void BMenuBar::SetOpenIndex(int32 index)
{
    fOpenIndex = index;
    Invalidate();
}

// The choice is invoked here, in the window's thread, where a menu field may redraw its label.
void BMenuBar::FinishTracking()
{
    {
        // Held from the lookup to the invocation, so that the item cannot be deleted between them.
        // Resolve may answer null, and then nothing is invoked.
        const MenuLock lock;
        if (BMenuItem* item = MenuSheet::Resolve(*fChoice))
            item->Invoke();
    }
    // The counterpart of MenusBeginning in Open, called after the lock is released.
    Window()->MenusEnded();
}
