#pragma once

#include "kit/interface/View.h"
#include "model/RecordRef.h"
#include "model/SubjobHost.h"

#include <vector>

class Order;
class ProzBalken;

// The surface of the order window on which the subjobs of the shown order lie as bars, in the status
// colour of the order, with the lines between the stages and the hour totals in its lower right corner.
// A rubber band on the grid asks for a new subjob; Control, the left Option key or the tertiary button
// drag all bars at once. The bars belong to their order: the view only attaches and detaches them.
class ProzView : public BView, public SubjobHost {
public:
    explicit ProzView(BRect frame);
    ~ProzView() override;

    // Scrolls back to the top left corner. Without an order the last one stays linked.
    virtual void SetLinkOrder(Order* order);
    virtual void VisOrderStat(int32 status);
    // Detaches every bar and clears its selection.
    virtual void DeleteAllChilds();
    // Attaches the bars of the linked order, the first one on top, after destroying those marked for
    // deletion.
    virtual void AddSubJobViews();
    virtual void DrawRaster();
    void DrawChilds() override;
    // The drags, which end on the release of the buttons.
    virtual void MoveAllSubView(BPoint where);
    virtual void MakeSubView(BPoint press);
    // The hour totals, right-aligned inside `rect`.
    virtual void InfosInsView(BRect rect);
    void CheckScrolls() override;

    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

    void SetMoving(bool moving) override { fMoving = moving; }
    void PassMouseDown(BPoint where) override { MouseDown(where); }

    Order* LinkedOrder() const { return fOrder.Get(); }
    bool IsMoving() const { return fMoving; }
    rgb_color MarkColor() const { return mark_col; }

private:
    // The bars in the view, from the first child on.
    std::vector<ProzBalken*> Bars() const;

    RecordRef<Order> fOrder;
    rgb_color mark_col;
    bool fMoving = false;
};
