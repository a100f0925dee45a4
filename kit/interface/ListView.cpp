/*
 * Shows a column of items of varying height, keeps their selection and turns clicks and keys into
 * selection changes and messages. Row positions are running sums in fTops, which drawing, hit
 * testing and scrolling read, so a change of fItems or of the font has to be followed by Measure.
 * Whether a row is selected is stored in the item itself. Clicks and keys go through the public
 * selection methods to ChangeSelection, which announces a change once, after all rows have their
 * new state.
 */
#include "kit/interface/ListView.h"

#include "kit/interface/ControlSupport.h"
#include "kit/interface/Theme.h"
#include "kit/interface/Window.h"

#include <unordered_set>
#include <utility>

using kit::CurrentInput;
using kit::FitScrollBar;
using kit::Invocation;
namespace theme = kit::theme;

BListView::BListView(BRect frame, const char* name, list_view_type type, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags | B_WILL_DRAW | B_FRAME_EVENTS | B_FULL_UPDATE_ON_RESIZE)
    , fType(type)
{
}

BListView::~BListView() = default;

bool BListView::AddItem(BListItem* item)
{
    // The qualified call reaches this class's insertion even when a subclass overrides the indexed
    // overload.
    return BListView::AddItem(item, CountItems());
}

bool BListView::AddItem(BListItem* item, int32 index)
{
    if (!item || index < 0 || index > CountItems())
        return false;
    // An item that MakeEmpty dropped may still carry its selected mark.
    item->fItemSelected = false;
    fItems.insert(fItems.begin() + index, item);
    // The comparison counts as 0 or 1, so rows from the new one on move down: inserting at 2 turns
    // a cursor of 2 into 3, while 1 and the unset -1 stay.
    for (int32* row : { &fAnchor, &fCursor })
        *row += *row >= index;
    Measure(index);
    return true;
}

BListItem* BListView::RemoveItem(int32 index)
{
    BListItem* item = ItemAt(index);
    if (!item)
        return nullptr;
    fItems.erase(fItems.begin() + index);
    // Removing row 2 turns a cursor of 2 into 1; removing row 0 turns a cursor of 0 into -1, which
    // means unset.
    for (int32* row : { &fAnchor, &fCursor })
        *row -= *row >= index;
    Measure(index);
    // Announced last, so that the hook and the message see the list without the item and with
    // fresh row positions.
    if (std::exchange(item->fItemSelected, false))
        AnnounceSelection();
    return item;
}

bool BListView::RemoveItem(BListItem* item)
{
    return BListView::RemoveItem(IndexOf(item)) != nullptr;
}

// The items are not touched: their owner may have deleted them already.
void BListView::MakeEmpty()
{
    fItems.clear();
    fAnchor = fCursor = -1;
    Measure(0);
    ScrollTo(0, 0);
}

BListItem* BListView::ItemAt(int32 index) const
{
    return index >= 0 && index < CountItems() ? fItems[index] : nullptr;
}

int32 BListView::IndexOf(const BListItem* item) const
{
    const auto found = std::ranges::find(fItems, item);
    return found == fItems.end() ? -1 : static_cast<int32>(found - fItems.begin());
}

int32 BListView::IndexOf(BPoint point) const
{
    // The row is the last one whose top is not below the point. With tops 0, 18, 36 a y of 18
    // gives 2 - 1 = row 1; a y of 40 gives 3 - 1 = 2, which is past the two rows and becomes -1,
    // as does a negative y.
    const auto index = static_cast<int32>(std::ranges::upper_bound(fTops, point.y) - fTops.begin()) - 1;
    return index < CountItems() ? index : -1;
}

BRect BListView::ItemFrame(int32 index) const
{
    // Edges are inclusive, hence the - 1: with tops 0, 18, 36 the first row spans 0 to 17.
    return ItemAt(index) ? BRect(0, fTops[index], Bounds().right, fTops[index + 1] - 1) : BRect();
}

void BListView::InvalidateItem(int32 index)
{
    Invalidate(ItemFrame(index));
}

void BListView::Select(int32 index, bool extend)
{
    Select(index, index, extend);
}

void BListView::Select(int32 first, int32 last, bool extend)
{
    if (!ItemAt(first) || !ItemAt(last))
        return;
    if (fType == B_SINGLE_SELECTION_LIST) {
        first = last;
        extend = false;
    }
    // The anchor and cursor keep the direction of the range: Select(5, 2) stores 5 and 2, and the
    // rows from 2 to 5 are selected, apart from disabled ones.
    fAnchor = first;
    fCursor = last;
    const int32 low = std::min(first, last);
    const int32 high = std::max(first, last);
    ChangeSelection(
        [&](int32 index, bool selected) { return (index >= low && index <= high) || (extend && selected); });
}

void BListView::Deselect(int32 index)
{
    ChangeSelection([&](int32 other, bool selected) { return selected && other != index; });
}

void BListView::DeselectAll()
{
    fAnchor = fCursor = -1;
    ChangeSelection([](int32, bool) { return false; });
}

bool BListView::IsItemSelected(int32 index) const
{
    return ItemAt(index) && ItemAt(index)->IsSelected();
}

int32 BListView::CurrentSelection(int32 nth) const
{
    for (int32 index = 0; index < CountItems(); ++index) {
        // Only selected rows count nth down. With rows 1 and 4 selected and nth 1, row 1 lowers it
        // to 0 and row 4 is the answer.
        if (fItems[index]->IsSelected() && nth-- == 0)
            return index;
    }
    return -1;
}

void BListView::ScrollToSelection()
{
    ScrollToItem(CurrentSelection());
}

void BListView::SetSelectionMessage(BMessage* message)
{
    // Null turns the message off; AnnounceSelection then only calls the hook.
    fSelectionMessage.reset(message);
}

status_t BListView::Invoke(BMessage* message)
{
    if (!message)
        message = Message();
    if (!message)
        return B_BAD_VALUE;

    // The indices go into a separate message, so that the stored one does not collect more of them
    // at each call.
    BMessage copy = Invocation(*message, this);
    for (int32 index = 0; index < CountItems(); ++index) {
        if (fItems[index]->IsSelected())
            copy.AddInt32("index", index);
    }
    return BInvoker::Invoke(&copy);
}

void BListView::AttachedToWindow()
{
    if (!HasTarget())
        SetTarget(Window());
    Measure(0);
}

void BListView::SetFont(const BFont* font, uint32 properties)
{
    BView::SetFont(font, properties);
    Measure(0);
}

void BListView::Draw(BRect updateRect)
{
    // Clamped to 0 because a point above the first row has no index, and the loop would then draw
    // nothing.
    const int32 first = IndexOf(BPoint(0, std::max(updateRect.top, 0.0f)));
    for (int32 index = first; ItemAt(index) && fTops[index] <= updateRect.bottom; ++index) {
        BListItem* item = fItems[index];
        PushState();
        SetHighColor(theme::TextColor(item->IsEnabled()));
        SetLowColor(item->IsSelected() ? theme::kSelection : ViewColor());
        if (item->IsSelected())
            FillRect(ItemFrame(index), B_SOLID_LOW);
        DrawItem(item, ItemFrame(index));
        PopState();
    }
}

void BListView::FrameResized(float, float)
{
    // Row heights do not depend on the width, so the rows need no new measuring.
    UpdateScrollBar();
}

void BListView::MouseDown(BPoint where)
{
    if (!IsFocus())
        MakeFocus(true);

    const int32 index = IndexOf(where);
    const uint32 held = fType == B_MULTIPLE_SELECTION_LIST ? CurrentInput(*this, "modifiers") : 0;
    // The order of the tests matters: Shift wins over Control and Command, and the first click of
    // a double click has already selected the row that the second one invokes. A range from the
    // anchor leaves the anchor in place, so a further Shift click measures from the same row.
    if (index < 0)
        DeselectAll();
    else if ((held & B_SHIFT_KEY) && ItemAt(fAnchor))
        Select(fAnchor, index);
    else if ((held & (B_CONTROL_KEY | B_COMMAND_KEY)) && IsItemSelected(index))
        Deselect(index);
    else if (held & (B_CONTROL_KEY | B_COMMAND_KEY))
        Select(index, true);
    else if (CurrentInput(*this, "clicks") == 2 && IsItemSelected(index))
        Invoke();
    else if (ItemAt(index)->IsEnabled())
        Select(index);
}

void BListView::KeyDown(const char* bytes, int32 numBytes)
{
    if (bytes[0] == B_ENTER || bytes[0] == B_SPACE) {
        // The key is used up even when nothing is selected.
        if (CurrentSelection() >= 0)
            Invoke();
        return;
    }

    const int32 target = KeyTarget(bytes[0]);
    if (!ItemAt(target)) {
        BView::KeyDown(bytes, numBytes);
        return;
    }
    // Without a valid anchor, Shift acts like a plain move. In a single selection list Select
    // reduces the range to its target.
    const bool extends = (CurrentInput(*this, "modifiers") & B_SHIFT_KEY) && ItemAt(fAnchor);
    Select(extends ? fAnchor : target, target);
    ScrollToItem(target);
}

void BListView::DrawItem(BListItem* item, BRect frame, bool complete)
{
    item->DrawItem(this, frame, complete);
}

void BListView::ShowItems(std::vector<BListItem*> items)
{
    const std::unordered_set<BListItem*> staying(items.begin(), items.end());
    bool selectionChanged = false;
    for (BListItem* item : fItems) {
        // Items that leave are unmarked here, so they must still exist when this is called.
        if (!staying.contains(item))
            selectionChanged |= std::exchange(item->fItemSelected, false);
    }
    fItems = std::move(items);
    // Read after the swap, since row numbers refer to the new items.
    fAnchor = fCursor = CurrentSelection();
    Measure(0);
    if (selectionChanged)
        AnnounceSelection();
}

// Recomputes the tops after row first. fTops[first] must already be right, which holds when the
// rows before it have not changed; entry 0 stays 0. Heights are rounded up to keep rows on whole
// pixels: 17.2 and 18 give tops 0, 18, 36.
void BListView::Measure(int32 first)
{
    fTops.resize(fItems.size() + 1);
    for (int32 index = first; index < CountItems(); ++index) {
        fItems[index]->Update(this, &Font());
        fTops[index + 1] = fTops[index] + std::ceil(fItems[index]->Height());
    }
    UpdateScrollBar();
    Invalidate();
}

void BListView::UpdateScrollBar()
{
    // fTops[1] is the height of the first row, as the first top is 0. An empty list has no such
    // entry.
    if (BScrollBar* bar = ScrollBar(B_VERTICAL))
        FitScrollBar(*bar, fTops.back(), Bounds().Height() + 1, IsEmpty() ? 1 : fTops[1]);
}

void BListView::ChangeSelection(const std::function<bool(int32, bool)>& wanted)
{
    bool changed = false;
    for (int32 index = 0; index < CountItems(); ++index) {
        BListItem& item = *fItems[index];
        // A disabled row comes out unselected whatever the caller wants, even if it was selected
        // before.
        const bool selected = item.IsEnabled() && wanted(index, item.IsSelected());
        if (selected == item.IsSelected())
            continue;
        item.fItemSelected = selected;
        InvalidateItem(index);
        changed = true;
    }
    if (changed)
        AnnounceSelection();
}

void BListView::AnnounceSelection()
{
    SelectionChanged();
    // Tested first because Invoke takes null as a request for the invocation message.
    if (fSelectionMessage)
        Invoke(fSelectionMessage.get());
}

void BListView::ScrollToItem(int32 index)
{
    if (!ItemAt(index))
        return;
    const BRect row = ItemFrame(index);
    const BRect bounds = Bounds();
    // Moves no further than needed. With a view from 0 to 99, a row from 120 to 139 scrolls to 139
    // - 99 = 40; a row above the view scrolls to its own top, and so does one taller than the
    // view.
    ScrollTo(bounds.left, std::min(std::max(bounds.top, row.bottom - bounds.Height()), row.top));
}

// Answers -1 for a key that does not move the selection.
int32 BListView::KeyTarget(char key) const
{
    if (IsEmpty())
        return -1;
    const int32 last = CountItems() - 1;
    // The first row stands for all in the size of a page: a height of 99 and rows of 20 give 4.
    // The lower limits prevent a division by zero and a page of no rows.
    const int32 page = std::max(static_cast<int32>(Bounds().Height() / std::max(fTops[1], 1.0f)), 1);
    const auto firstEnabled = [&](int32 from, int32 direction) {
        // Starts inside the list, then passes over disabled rows. If that runs off the end, the
        // cursor stays where it is: with row 0 disabled, Up from row 1 answers 1.
        int32 index = std::clamp(from, 0, last);
        while (ItemAt(index) && !ItemAt(index)->IsEnabled())
            index += direction;
        return ItemAt(index) ? index : fCursor;
    };
    switch (key) {
    case B_UP_ARROW:
        return firstEnabled(fCursor - 1, -1);
    case B_DOWN_ARROW:
        return firstEnabled(fCursor + 1, 1);
    case B_PAGE_UP:
        return firstEnabled(fCursor - page, -1);
    case B_PAGE_DOWN:
        return firstEnabled(fCursor + page, 1);
    case B_HOME:
        return firstEnabled(0, 1);
    case B_END:
        return firstEnabled(last, -1);
    default:
        return -1;
    }
}
