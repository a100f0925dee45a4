/*
 * Keeps the tree of menus and items, finds and marks items in it, and computes where they lie in a
 * row or a column. A menu owns its items through fItems, and each item points back through fMenu;
 * a submenu knows the item that holds it through fSuperitem, and questions about the whole tree
 * climb that way. Methods that hold a MenuLock call others that take it again, so the lock has to
 * allow nesting. Subclasses learn of changes through ItemsChanged.
 */
#include "kit/interface/Menu.h"

#include "kit/interface/ControlSupport.h"
#include "kit/interface/MenuLock.h"
#include "kit/interface/MenuMetrics.h"
#include "kit/interface/MenuTracker.h"
#include "kit/interface/SeparatorItem.h"
#include "kit/interface/Theme.h"

using kit::MenuLock;
using kit::MenuTracker;
using kit::StoreSize;
namespace theme = kit::theme;

using namespace kit::menu_metrics;

BMenu::BMenu(const char* name, menu_layout layout)
    : BMenu(BRect(0, 0, 0, 0), name, B_FOLLOW_NONE, B_WILL_DRAW, layout)
{
}

BMenu::BMenu(BRect frame, const char* name, uint32 resizingMode, uint32 flags, menu_layout layout)
    : BView(frame, name, resizingMode, flags)
    , fLayout(layout)
{
    SetViewColor(theme::kMenu);
    SetLowColor(theme::kMenu);
}

BMenu::~BMenu()
{
    const MenuLock lock;
    // The open menu is closed before the shared handle is emptied. Whoever still holds a copy of
    // the handle then finds null in it and not a dangling pointer.
    MenuTracker::CloseMenuOf(fHandle);
    *fHandle = nullptr;
    // When the menu is deleted directly, its item still owns it and would delete it a second time;
    // release ends that ownership.
    if (fSuperitem && fSuperitem->fSubmenu.get() == this)
        static_cast<void>(fSuperitem->fSubmenu.release());
    // ItemsChanged runs for each item, but during destruction the call no longer reaches a
    // subclass's override.
    RemoveItems(0, CountItems(), true);
}

bool BMenu::AddItem(BMenuItem* item)
{
    return AddItem(item, CountItems());
}

bool BMenu::AddItem(BMenuItem* item, int32 index)
{
    const MenuLock lock;
    // An item that sits in a menu is refused, as two menus would own it. After false the item
    // still belongs to the caller.
    if (!item || item->fMenu || index < 0 || index > CountItems())
        return false;
    fItems.emplace(fItems.begin() + index, item);
    item->fMenu = this;
    // An item that arrives marked unmarks the others of a radio menu, just as if it had been
    // marked in place.
    if (item->IsMarked())
        ItemMarked(*item);
    ItemsChanged();
    return true;
}

bool BMenu::AddItem(BMenu* submenu)
{
    return AddItem(submenu, CountItems());
}

bool BMenu::AddItem(BMenu* submenu, int32 index)
{
    // The index is checked before the item is made, because a refusal by the other overload would
    // leave the new item without an owner.
    if (!submenu || submenu->fSuperitem || index < 0 || index > CountItems())
        return false;
    return AddItem(new BMenuItem(submenu), index);
}

bool BMenu::AddSeparatorItem()
{
    return AddItem(new BSeparatorItem);
}

bool BMenu::RemoveItem(BMenuItem* item)
{
    const MenuLock lock;
    // An item of another menu has index -1 here, for which the indexed overload answers null.
    return RemoveItem(IndexOf(item)) != nullptr;
}

BMenuItem* BMenu::RemoveItem(int32 index)
{
    const MenuLock lock;
    if (!ItemAt(index))
        return nullptr;
    // Released before the erase, which would otherwise delete the item.
    BMenuItem* item = fItems[index].release();
    fItems.erase(fItems.begin() + index);
    item->fMenu = nullptr;
    ItemsChanged();
    return item;
}

bool BMenu::RemoveItem(BMenu* submenu)
{
    const MenuLock lock;
    if (!submenu || submenu->Supermenu() != this)
        return false;
    const std::unique_ptr<BMenuItem> item(submenu->fSuperitem);
    item->fSubmenu.release()->fSuperitem = nullptr;
    return true;
}

bool BMenu::RemoveItems(int32 index, int32 count, bool deleteItems)
{
    const MenuLock lock;
    if (index < 0 || count < 0 || index > CountItems())
        return false;
    // Runs backwards, so that a removal does not shift the rows still to come. With 5 items, index
    // 2 and count 10, the count is cut to 3 and rows 4, 3, 2 go. Without deleteItems the caller
    // needs pointers of its own to the items, as only a bool comes back.
    for (int32 last = index + std::min(count, CountItems() - index) - 1; last >= index; --last) {
        BMenuItem* item = RemoveItem(last);
        if (deleteItems)
            delete item;
    }
    return true;
}

int32 BMenu::CountItems() const
{
    const MenuLock lock;
    return static_cast<int32>(fItems.size());
}

BMenuItem* BMenu::ItemAt(int32 index) const
{
    const MenuLock lock;
    return index >= 0 && index < CountItems() ? fItems[index].get() : nullptr;
}

BMenu* BMenu::SubmenuAt(int32 index) const
{
    const BMenuItem* item = ItemAt(index);
    return item ? item->Submenu() : nullptr;
}

int32 BMenu::IndexOf(const BMenuItem* item) const
{
    const MenuLock lock;
    const auto found = std::ranges::find(fItems, item, &std::unique_ptr<BMenuItem>::get);
    return found == fItems.end() ? -1 : static_cast<int32>(found - fItems.begin());
}

BMenuItem* BMenu::FindItem(const char* label) const
{
    // A null label matches nothing.
    return FindItemIf([label](const BMenuItem& item) { return label && item.fLabel == label; });
}

BMenuItem* BMenu::FindItem(uint32 command) const
{
    // Items without a message are left out, whatever Command answers for them.
    return FindItemIf([command](const BMenuItem& item) { return item.Message() && item.Command() == command; });
}

BMenuItem* BMenu::FindMarked() const
{
    const MenuLock lock;
    const auto found = std::ranges::find_if(fItems, &BMenuItem::fMarked);
    return found == fItems.end() ? nullptr : found->get();
}

BMenu* BMenu::Supermenu() const
{
    // Null also when the holding item is in no menu itself.
    return fSuperitem ? fSuperitem->Menu() : nullptr;
}

status_t BMenu::SetTargetForItems(BHandler* target)
{
    return SetTargetForItems(BMessenger(target));
}

status_t BMenu::SetTargetForItems(BMessenger target)
{
    const MenuLock lock;
    for (const auto& item : fItems)
        item->SetTarget(target);
    return B_OK;
}

void BMenu::SetEnabled(bool enabled)
{
    const MenuLock lock;
    fEnabled = enabled;
    ItemsChanged();
    if (fSuperitem)
        fSuperitem->Changed();
}

bool BMenu::IsEnabled() const
{
    const MenuLock lock;
    // One disabled menu disables all the menus below it, since the question climbs to the top.
    return fEnabled && (!Supermenu() || Supermenu()->IsEnabled());
}

void BMenu::SetRadioMode(bool radio)
{
    const MenuLock lock;
    fRadioMode = radio;
    // Taking the label from the marked item needs the radio mode, so both end together.
    // SetLabelFromMarked keeps the same rule from the other side; turning the label off there
    // leaves the radio mode as it is.
    fLabelFromMarked = fLabelFromMarked && radio;
}

void BMenu::SetLabelFromMarked(bool fromMarked)
{
    const MenuLock lock;
    fLabelFromMarked = fromMarked;
    fRadioMode = fRadioMode || fromMarked;
    // Applies the new setting at once to an item marked earlier.
    if (BMenuItem* marked = FindMarked())
        ItemMarked(*marked);
}

void BMenu::GetPreferredSize(float* width, float* height)
{
    // Also gives the items their frames, as a side effect of measuring.
    StoreSize(LayOutItems().RightBottom(), width, height);
}

BRect BMenu::LayOutItems()
{
    const MenuLock lock;
    return fLayout == B_ITEMS_IN_ROW ? LayOutRow() : LayOutColumn();
}

void BMenu::DrawItem(BMenuItem& item)
{
    PushState();
    SetHighColor(theme::TextColor(item.IsEnabled()));
    SetDrawingMode(B_OP_OVER);
    item.Draw();
    PopState();
}

BMenuItem* BMenu::FindItemIf(const std::function<bool(const BMenuItem&)>& matches) const
{
    const MenuLock lock;
    for (const auto& item : fItems) {
        // An item is tested before its submenu, so a match on the item itself wins over one inside
        // it.
        if (matches(*item))
            return item.get();
        if (BMenuItem* found = item->Submenu() ? item->Submenu()->FindItemIf(matches) : nullptr)
            return found;
    }
    return nullptr;
}

void BMenu::ItemMarked(BMenuItem& item)
{
    if (!fRadioMode)
        return;
    for (const auto& other : fItems)
        other->fMarked = other.get() == &item;
    if (fLabelFromMarked && fSuperitem)
        fSuperitem->SetLabel(item.Label());
}

// An empty menu keeps the size of one short row, so that it can be seen to be empty.
BRect BMenu::LayOutColumn()
{
    constexpr float kNarrowest = 60;
    float width = kNarrowest;
    float top = 0;
    for (const auto& item : fItems) {
        BPoint size;
        item->GetContentSize(&size.x, &size.y);
        // The width is known only after the last item, so frames get their right edge in a second
        // pass.
        width = std::max(width, std::ceil(kMarkColumn + size.x + item->TrailerWidth() + kRightPadding));
        // Edges are inclusive: an item that starts at 20 and takes 20 pixels with its padding ends
        // at 39, and the next starts at 40.
        item->fFrame = BRect(0, top, 0, top + std::ceil(size.y) + 2 * kVerticalPadding - 1);
        top = item->fFrame.bottom + 1;
    }
    for (const auto& item : fItems)
        item->fFrame.right = width;
    return { 0, 0, width, fItems.empty() ? theme::LineHeight(Font()) : top - 1 };
}

BRect BMenu::LayOutRow()
{
    // Starting from one line of text gives a row without items a height too. As in a column, the
    // shared edge is filled in afterwards, here the bottom.
    float bottom = theme::LineHeight(Font()) + 2 * kRowPadding - 1;
    float left = 0;
    for (const auto& item : fItems) {
        BPoint size;
        item->GetContentSize(&size.x, &size.y);
        bottom = std::max(bottom, std::ceil(size.y) + 2 * kRowPadding - 1);
        item->fFrame = BRect(left, 0, left + std::ceil(size.x) + 2 * kTitlePadding - 1, 0);
        left = item->fFrame.right + 1;
    }
    for (const auto& item : fItems)
        item->fFrame.bottom = bottom;
    return { 0, 0, std::max(left - 1, 0.0f), bottom };
}

BWindow* BMenu::RootWindow() const
{
    // A submenu asks the menu above it; the topmost one answers with the window it is attached to.
    return Supermenu() ? Supermenu()->RootWindow() : Window();
}
