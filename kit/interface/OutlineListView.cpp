/*
 * Keeps the whole outline as one flat list in which subitems follow directly after their
 * superitem, and derives from it the shorter list of visible items that BListView shows. The tree
 * is not stored: it follows from the order of the items and their outline levels. Adding, removing
 * and folding change the full list or an item's expanded flag and then call ShowUnfolded(), which
 * rebuilds the visible items. ItemAt(), IndexOf() and CurrentSelection() count visible items, so
 * their indices must not be mixed with those of the full list.
 */
#include "kit/interface/OutlineListView.h"

#include "kit/interface/Theme.h"

namespace theme = kit::theme;

namespace {

constexpr float kIndent = 14;

// The strip in front of the item's content that holds its arrow. In a row that starts at 0, an
// item of level 2 has its latch at 28 to 41, both edges included.
BRect LatchFrame(const BListItem& item, BRect row)
{
    row.left += item.OutlineLevel() * kIndent;
    row.right = row.left + kIndent - 1;
    return row;
}

}

bool BOutlineListView::AddItem(BListItem* item)
{
    return AddItem(item, FullListCountItems());
}

bool BOutlineListView::AddItem(BListItem* item, int32 fullListIndex)
{
    // An index equal to the count is allowed and appends.
    if (!item || fullListIndex < 0 || fullListIndex > FullListCountItems())
        return false;
    item->fItemSelected = false;
    fFullList.insert(fFullList.begin() + fullListIndex, item);
    ShowUnfolded();
    return true;
}

bool BOutlineListView::AddUnder(BListItem* item, BListItem* superitem)
{
    const int32 index = FullListIndexOf(superitem);
    if (!item || index < 0)
        return false;
    // The level must be set before the item is inserted, because ShowUnfolded() reads it to decide
    // whether a folded item hides this one.
    item->fOutlineLevel = superitem->OutlineLevel() + 1;
    return AddItem(item, index + 1);
}

BListItem* BOutlineListView::RemoveItem(int32 fullListIndex)
{
    BListItem* item = FullListItemAt(fullListIndex);
    if (!item)
        return nullptr;
    const auto first = fFullList.begin() + fullListIndex;
    // The subitems are the run of deeper items that follows. With levels 0 1 2 1 0, removing index
    // 1 takes index 2 along and stops at index 3. Only the pointers are dropped; no item is
    // deleted here.
    fFullList.erase(first, std::find_if(first + 1, fFullList.end(), [item](const BListItem* later) {
        return later->OutlineLevel() <= item->OutlineLevel();
    }));
    ShowUnfolded();
    return item;
}

bool BOutlineListView::RemoveItem(BListItem* item)
{
    // An unknown item has index -1, for which the other overload answers null.
    return RemoveItem(FullListIndexOf(item)) != nullptr;
}

void BOutlineListView::MakeEmpty()
{
    fFullList.clear();
    BListView::MakeEmpty();
}

BListItem* BOutlineListView::FullListItemAt(int32 fullListIndex) const
{
    return fullListIndex >= 0 && fullListIndex < FullListCountItems() ? fFullList[fullListIndex] : nullptr;
}

int32 BOutlineListView::FullListIndexOf(const BListItem* item) const
{
    const auto found = std::ranges::find(fFullList, item);
    return found == fFullList.end() ? -1 : static_cast<int32>(found - fFullList.begin());
}

BListItem* BOutlineListView::Superitem(const BListItem* item) const
{
    // For an item outside the list the loop starts below zero and does not run, so a null item is
    // not dereferenced.
    for (int32 index = FullListIndexOf(item) - 1; index >= 0; --index) {
        if (fFullList[index]->OutlineLevel() < item->OutlineLevel())
            return fFullList[index];
    }
    return nullptr;
}

void BOutlineListView::Expand(BListItem* item)
{
    SetExpanded(item, true);
}

void BOutlineListView::Collapse(BListItem* item)
{
    SetExpanded(item, false);
}

void BOutlineListView::MouseDown(BPoint where)
{
    const int32 index = IndexOf(where);
    BListItem* item = ItemAt(index);
    // A click on the latch only folds or unfolds and is not passed on to BListView.
    if (item && HasSubitems(item) && LatchFrame(*item, ItemFrame(index)).Contains(where))
        SetExpanded(item, !item->IsExpanded());
    else
        BListView::MouseDown(where);
}

void BOutlineListView::KeyDown(const char* bytes, int32 numBytes)
{
    BListItem* item = ItemAt(CurrentSelection());
    // Left first folds an open item; on one that is folded or has no subitems it moves the
    // selection to the superitem.
    if (item && bytes[0] == B_RIGHT_ARROW)
        Expand(item);
    else if (item && bytes[0] == B_LEFT_ARROW && item->IsExpanded() && HasSubitems(item))
        Collapse(item);
    else if (item && bytes[0] == B_LEFT_ARROW)
        Select(IndexOf(Superitem(item)));
    else
        BListView::KeyDown(bytes, numBytes);
}

void BOutlineListView::DrawItem(BListItem* item, BRect frame, bool complete)
{
    const BRect latch = LatchFrame(*item, frame);
    if (HasSubitems(item)) {
        theme::DrawArrow(*this, theme::Center(latch) + BPoint(2, 0),
            item->IsExpanded() ? theme::Direction::Down : theme::Direction::Right, theme::kGlyph);
    }
    // The latch's room is left free even without an arrow, so that the contents of one level line
    // up.
    frame.left = latch.right + 1;
    item->DrawItem(this, frame, complete);
}

bool BOutlineListView::HasSubitems(const BListItem* item) const
{
    const BListItem* next = FullListItemAt(FullListIndexOf(item) + 1);
    return next && next->OutlineLevel() > item->OutlineLevel();
}

void BOutlineListView::SetExpanded(BListItem* item, bool expanded)
{
    if (FullListIndexOf(item) < 0 || item->IsExpanded() == expanded)
        return;
    item->fItemExpanded = expanded;
    ShowUnfolded();
}

void BOutlineListView::ShowUnfolded()
{
    std::vector<BListItem*> visible;
    // The folded item whose subitems are being skipped. Skipped items do not replace it, so an
    // expanded item inside a folded one stays hidden too: levels 0 (folded) 1 2 0 show only the
    // first and the last.
    const BListItem* folded = nullptr;
    for (BListItem* item : fFullList) {
        if (folded && item->OutlineLevel() > folded->OutlineLevel())
            continue;
        visible.push_back(item);
        folded = item->IsExpanded() ? nullptr : item;
    }
    ShowItems(std::move(visible));
}
