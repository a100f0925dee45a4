#pragma once

#include "kit/interface/ListView.h"

// A list whose items fold under the nearest earlier item of a lower outline level. BListView's indices count the
// visible items only; the full list holds them all.
class BOutlineListView : public BListView {
public:
    using BListView::BListView;

    bool AddItem(BListItem* item) override;
    bool AddItem(BListItem* item, int32 fullListIndex) override;
    // Adds the item as the first one under another, one level deeper.
    bool AddUnder(BListItem* item, BListItem* superitem);
    // The items under a removed one leave the list with it.
    BListItem* RemoveItem(int32 fullListIndex) override;
    bool RemoveItem(BListItem* item) override;
    void MakeEmpty() override;

    int32 FullListCountItems() const { return static_cast<int32>(fFullList.size()); }
    BListItem* FullListItemAt(int32 fullListIndex) const;
    int32 FullListIndexOf(const BListItem* item) const;
    BListItem* Superitem(const BListItem* item) const;

    void Expand(BListItem* item);
    void Collapse(BListItem* item);

    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

protected:
    void DrawItem(BListItem* item, BRect frame, bool complete = false) override;

private:
    bool HasSubitems(const BListItem* item) const;
    void SetExpanded(BListItem* item, bool expanded);
    void ShowUnfolded();

    std::vector<BListItem*> fFullList;
};
