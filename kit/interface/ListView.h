#pragma once

#include "kit/app/Invoker.h"
#include "kit/interface/ListItem.h"
#include "kit/interface/View.h"

#include <functional>
#include <memory>
#include <vector>

enum list_view_type { B_SINGLE_SELECTION_LIST, B_MULTIPLE_SELECTION_LIST };

// A column of items. The list does NOT own them: whoever adds an item deletes it, after removing it or once the list is
// no longer shown. The selection message is sent at every change of the selection, also one made by Select; the
// invocation message on a double click or Enter. Both carry one "index" per selected item.
class BListView : public BView, public BInvoker {
public:
    BListView(BRect frame, const char* name, list_view_type type = B_SINGLE_SELECTION_LIST,
        uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE);
    ~BListView() override;

    virtual bool AddItem(BListItem* item);
    virtual bool AddItem(BListItem* item, int32 index);
    virtual BListItem* RemoveItem(int32 index);
    virtual bool RemoveItem(BListItem* item);
    virtual void MakeEmpty();

    int32 CountItems() const { return static_cast<int32>(fItems.size()); }
    bool IsEmpty() const { return fItems.empty(); }
    BListItem* ItemAt(int32 index) const;
    int32 IndexOf(const BListItem* item) const;
    int32 IndexOf(BPoint point) const;
    BRect ItemFrame(int32 index) const;
    void InvalidateItem(int32 index);

    void Select(int32 index, bool extend = false);
    void Select(int32 first, int32 last, bool extend = false);
    void Deselect(int32 index);
    void DeselectAll();
    bool IsItemSelected(int32 index) const;
    // The index of the nth selected item, or -1.
    int32 CurrentSelection(int32 nth = 0) const;
    void ScrollToSelection();
    list_view_type ListType() const { return fType; }

    // Both adopt the message.
    void SetSelectionMessage(BMessage* message);
    void SetInvocationMessage(BMessage* message) { SetMessage(message); }
    status_t Invoke(BMessage* message = nullptr) override;
    virtual void SelectionChanged() { }

    void AttachedToWindow() override;
    void SetFont(const BFont* font, uint32 properties = B_FONT_ALL) override;
    void Draw(BRect updateRect) override;
    void FrameResized(float width, float height) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

protected:
    virtual void DrawItem(BListItem* item, BRect frame, bool complete = false);
    // Shows these items in place of the present ones; those that stay keep their selection.
    void ShowItems(std::vector<BListItem*> items);

private:
    void Measure(int32 first);
    void UpdateScrollBar();
    void ChangeSelection(const std::function<bool(int32 index, bool selected)>& wanted);
    void AnnounceSelection();
    void ScrollToItem(int32 index);
    int32 KeyTarget(char key) const;

    std::vector<BListItem*> fItems;
    // The top of each row, and one more entry for the end of the last.
    std::vector<float> fTops { 0 };
    list_view_type fType;
    std::unique_ptr<BMessage> fSelectionMessage;
    // Where a range selection starts, and the row that the keys move from.
    int32 fAnchor = -1;
    int32 fCursor = -1;
};
