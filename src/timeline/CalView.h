#pragma once

#include "kit/interface/View.h"
#include "timeline/TimelineGeometry.h"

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
    CalView(BRect frame, const char* name, int32 firstYear, int32 firstMonth);

    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 count) override;

    // Always follows the view's present size, drawn or not.
    TimelineGeometry Geometry() const;

    float GetLeftBorder() const { return fLeftBorder; }
    // The width of a month column.
    float GetSpaltRaster() const { return Geometry().ColumnWidth(); }
    // The months and the days shown.
    int32 GetPrevTime() const { return fMonths; }
    int32 GetPrevTage() const { return Geometry().Days(); }
    // The first shown month (from 1) and year.
    int32 GetXMonat() const { return fFirstMonth; }
    int32 GetXJahr() const { return fFirstYear; }

    int32 GetDarstMode() const { return fDisplayMode; }
    void SetDarstMode(int32 mode) { fDisplayMode = mode; }

    CalBack* Body() const { return fBody; }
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
    // The same for the row that a 'WBRO' notice names, and for the rows with work of one order.
    void ReorgThisChildren(const BMessage* message);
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
    void SetMonths(int32 count);

    // CalViewRows.cpp
    WBalken* AddRow(BRect frame, int32 kind, int32 id);
    void AppendRow(int32 kind, int32 id);
    void AddSpezialBar();
    int32 BuildWorkerRows();
    int32 BuildOrderRows();
    int32 FinishBuild(uint32 scrollBarNotice);
    WBalken* FindRow(int32 kind, int32 id) const;
    void ReorgWorkerRow(int32 workerIndex);
    void ReorgOrAppendRow(int32 kind, int32 id, bool recordExists);

    const int32 fFirstYear;
    const int32 fFirstMonth;
    int32 fMonths;
    int32 fDisplayMode;
    float fLeftBorder;
    CalBack* fBody; // a child
    CalMoverView* fSplitter; // a child
};
