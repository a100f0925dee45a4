/*
 * Holds an entry's label, state and shortcut, draws it, and turns a choice into a message. The
 * label, the enabled state and the mark change under the MenuLock, since the thread of an open
 * menu may be delivering a choice meanwhile; the menu then hears of it through Changed() or
 * ItemMarked(). Measuring and drawing use the font and pen of fMenu, so they need an item that is
 * in a menu.
 */
#include "kit/interface/MenuItem.h"

#include "kit/interface/ControlSupport.h"
#include "kit/interface/Menu.h"
#include "kit/interface/MenuLock.h"
#include "kit/interface/MenuMetrics.h"
#include "kit/interface/Theme.h"
#include "kit/interface/Window.h"

using kit::Invocation;
using kit::MenuLock;
using kit::StoreSize;
namespace theme = kit::theme;

using namespace kit::menu_metrics;

BMenuItem::BMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers)
    : BInvoker(message, BMessenger())
    , fLabel(label ? label : "")
{
    SetShortcut(shortcut, modifiers);
}

BMenuItem::BMenuItem(BMenu* submenu, BMessage* message)
    : BMenuItem(submenu->Name(), message)
{
    fSubmenu.reset(submenu);
    submenu->fSuperitem = this;
    // A marked item's label replaces the submenu's name, which the delegated constructor has
    // already set.
    if (const BMenuItem* marked = submenu->FindMarked(); marked && submenu->IsLabelFromMarked())
        fLabel = marked->Label();
}

BMenuItem::~BMenuItem()
{
    // The lock spans the whole teardown. Once the handle is null, MenuSheet::Resolve() no longer
    // finds the item, so an open menu cannot invoke it half destroyed.
    const MenuLock lock;
    *fHandle = nullptr;
    if (fMenu)
        fMenu->RemoveItem(this);
    // Left to the member's own destruction, the submenu would go only after the lock is released.
    fSubmenu.reset();
}

void BMenuItem::SetLabel(const char* label)
{
    const MenuLock lock;
    fLabel = label ? label : "";
    Changed();
    // A menu labelled from its marked item has to learn the new label too.
    if (fMarked && fMenu)
        fMenu->ItemMarked(*this);
}

void BMenuItem::SetEnabled(bool enabled)
{
    const MenuLock lock;
    // The submenu's flag stands in for the item's own, so enabling either one enables both.
    if (fSubmenu)
        fSubmenu->fEnabled = enabled;
    else
        fEnabled = enabled;
    Changed();
}

bool BMenuItem::IsEnabled() const
{
    const MenuLock lock;
    return (fSubmenu ? fSubmenu->fEnabled : fEnabled) && (!fMenu || fMenu->IsEnabled());
}

void BMenuItem::SetMarked(bool marked)
{
    const MenuLock lock;
    fMarked = marked;
    if (marked && fMenu)
        fMenu->ItemMarked(*this);
}

bool BMenuItem::IsMarked() const
{
    const MenuLock lock;
    return fMarked;
}

void BMenuItem::SetShortcut(char shortcut, uint32 modifiers)
{
    fShortcut = shortcut;
    // B_SHIFT_KEY is stored as B_SHIFT_KEY | B_COMMAND_KEY; without a character the modifiers are
    // dropped.
    fModifiers = shortcut ? modifiers | B_COMMAND_KEY : 0;
}

char BMenuItem::Shortcut(uint32* modifiers) const
{
    if (modifiers)
        *modifiers = fModifiers;
    return fShortcut;
}

status_t BMenuItem::Invoke(BMessage* message)
{
    // IsEnabled() and SetMarked() take the lock again, which works because its mutex is recursive.
    const MenuLock lock;
    if (!IsEnabled())
        return B_ERROR;
    // The mark is set even if there turns out to be no message and the result is B_BAD_VALUE.
    if (fMenu && fMenu->IsRadioMode())
        SetMarked(true);

    if (!message)
        message = Message();
    if (!message)
        return B_BAD_VALUE;
    BMessage copy = Invocation(*message, this);
    copy.AddInt32("index", fMenu ? fMenu->IndexOf(this) : -1);
    // A target of its own comes first; otherwise the window at the root of the menus gets the
    // message. An item outside a menu has index -1.
    if (HasTarget() || !fMenu)
        return BInvoker::Invoke(&copy);
    return BMessenger(fMenu->RootWindow()).SendMessage(&copy);
}

void BMenuItem::GetContentSize(float* width, float* height)
{
    StoreSize({ std::ceil(fMenu->StringWidth(fLabel)), theme::LineHeight(fMenu->Font()) }, width, height);
}

void BMenuItem::DrawContent()
{
    fMenu->DrawString(fLabel, BPoint(fMenu->PenLocation().x, theme::Baseline(fMenu->Font(), fFrame)));
}

void BMenuItem::Draw()
{
    // Read before DrawContent(), which a subclass may override and which may leave another high
    // colour.
    const rgb_color color = fMenu->HighColor();
    fMenu->MovePenTo(ContentLocation());
    DrawContent();
    if (fMenu->fLayout == B_ITEMS_IN_ROW)
        return;

    const float middle = theme::Center(fFrame).y;
    if (fMarked)
        theme::DrawTick(*fMenu, BPoint(fFrame.left + kMarkColumn / 2 - 1, middle), color);
    // The arrow takes the place of the shortcut, so an item with a submenu never shows its
    // shortcut. TrailerWidth() makes the same choice and has to stay in step.
    if (fSubmenu) {
        theme::DrawArrow(*fMenu, BPoint(fFrame.right - kRightPadding, middle), theme::Direction::Right, color);
    } else if (fShortcut) {
        theme::DrawLabel(*fMenu, fFrame.InsetByCopy(kRightPadding, 0), ShortcutText(), B_ALIGN_RIGHT,
            IsEnabled() ? theme::kGlyph : color);
    }
}

BPoint BMenuItem::ContentLocation() const
{
    const bool inRow = fMenu && fMenu->fLayout == B_ITEMS_IN_ROW;
    return fFrame.LeftTop() + (inRow ? BPoint(kTitlePadding, kRowPadding) : BPoint(kMarkColumn, kVerticalPadding));
}

void BMenuItem::Changed()
{
    if (fMenu)
        fMenu->ItemsChanged();
}

float BMenuItem::TrailerWidth() const
{
    if (fSubmenu)
        return kTrailerGap + kArrowWidth;
    return fShortcut ? kTrailerGap + std::ceil(fMenu->StringWidth(ShortcutText())) : 0;
}

// Named as they are printed on the keyboard.
std::string BMenuItem::ShortcutText() const
{
    constexpr std::pair<uint32, const char*> kKeyNames[] = { { B_CONTROL_KEY, "Ctrl+" }, { B_OPTION_KEY, "Super+" },
        { B_COMMAND_KEY, "Alt+" }, { B_SHIFT_KEY, "Shift+" } };
    std::string text;
    // The order of the table is the order in the text: 's' with Shift gives "Alt+Shift+S".
    for (const auto& [modifier, name] : kKeyNames) {
        if (fModifiers & modifier)
            text += name;
    }
    return text + static_cast<char>(std::toupper(static_cast<unsigned char>(fShortcut)));
}
