#pragma once

#include "kit/interface/View.h"
#include "timeline/TimelineGeometry.h"

#include <cstdint>
#include <vector>

class CalBack;
class CalMoverView;
class Order;
class WBalken;

// The timeline: whole months side by side under a header, and in its body one row per worker or per
// order. It decides which rows exist, passes change notices on to them and turns drags into new dates.
// Everything runs in the window's thread, which holds the project lock.
class CalView : public BView {
public:
    // The first shown month (from 1) and year stay the same for the life of the view.
    CalView(BRect frame, const char* name, int32_t firstYear, int32_t firstMonth);

    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32_t count) override;

    // Always follows the view's present size, drawn or not.
    TimelineGeometry Geometry() const;

    float GetLeftBorder() const { return leftBorder; }
    // The width of a month column.
    float GetSpaltRaster() const { return Geometry().ColumnWidth(); }
    // The left edge of the current month; the left border when that month is not shown.
    float GetWalkOffset() const;
    // The months and the days shown.
    int32_t GetPrevTime() const { return months; }
    int32_t GetPrevTage() const { return Geometry().Days(); }
    // The first shown month (from 1) and year.
    int32_t GetXMonat() const { return firstMonth; }
    int32_t GetXJahr() const { return firstYear; }
    // Today's year, month and day.
    int32_t GetFixJahr() const;
    int32_t GetFixMonat() const;
    int32_t GetFixTag() const;

    int32_t GetDarstMode() const { return displayMode; }
    void SetDarstMode(int32_t mode) { displayMode = mode; }

    CalBack* Body() const { return body; }
    // From top to bottom; good until the next build.
    std::vector<WBalken*> Rows() const;

    // Each build replaces all rows. The first two choose between workers and orders by the display mode.
    void AddWorkerBars();
    void OrdersInBars();
    // Shows the workers of the order "xorder_id".
    void SelectedOrderInBars(const BMessage* message);
    void RemoveWorkerBars();

    // Has every row lay its knobs out again; ReorgAllChildren redraws the header as well.
    void DrawChilds();
    void ReorgAllChildren();
    // The same for the row that a 'WBRO' notice names, and for the rows with a knob of one order.
    void ReorgThisChildren(BMessage* message);
    void ReorgOrderChildren(const BMessage* message, const Order* order);
    // Redraws rows and knobs where they are.
    void OnlyKnopfRedraw();

    // 'MOVX' moves an order's plan date and 'DLMO' its deadline, by whole days.
    void MovingOrder(const BMessage* message);
    void MovingDeadline(const BMessage* message);

    void RegionChanged();

    // The scale menu and the optimiser menu; both return at once.
    void HorizonPopUp(BPoint screenPoint);
    void FunkPopUp(BPoint screenPoint);

    // Writes the timeline as it is shown to the two snapshot files.
    void MakeSnapPicture32591H();

private:
    void MoveLeftBorder(const BMessage* message);
    void SetMonths(int32_t count);
    void InvalidateAll();

    WBalken* AddRow(BRect frame, int32_t kind, int32_t id);
    void AppendRow(int32_t kind, int32_t id);
    void AddSpezialBar();
    int32_t BuildWorkerRows();
    int32_t BuildOrderRows();
    void ReorgWorkerRow(BMessage* message);
    void ReorgOrAppendRow(BMessage* message, int32_t kind, int32_t id);

    int32_t firstYear;
    int32_t firstMonth;
    int32_t months;
    int32_t displayMode;
    float leftBorder;
    CalBack* body;
    CalMoverView* splitter;
};
