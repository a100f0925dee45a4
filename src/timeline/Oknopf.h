#pragma once

#include "kit/interface/View.h"
#include "model/RecordRef.h"

#include <string>

class CalView;
class MoverView;
class Order;
class ProzBalken;
class WBalken;
class Worker;
struct Click;

// The knob of one subjob in a row of the timeline. It lives from one layout of its row to the next.
class Oknopf : public BView {
public:
    // The label is also the view's name.
    Oknopf(BRect frame, const std::string& label, Worker* worker, Order* order, int32 subjobIndex, ProzBalken* subjob);
    ~Oknopf() override;

    void Draw(BRect updateRect) override;
    void MessageReceived(BMessage* message) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 count) override;

    // Null once the record is deleted.
    Order* GetOrder() const;
    ProzBalken* GetSubjob() const;
    Worker* GetWorker() const;
    int32 SubjobIndex() const { return fSubjobIndex; }
    std::string Label() const { return Name(); }

    // Whether this is the knob clicked last; a second click takes the mark away again.
    bool IsMarked() const;

    // The last knob of the marked order carries the handle that drags the order.
    MoverView* Mover() const { return fMover; }
    void UpdateMover();

private:
    WBalken* Row() const;
    bool NeedsMover() const;
    BMessage SubjobSelection() const;
    void MouseClick();
    bool HandleDoubleClick(const Click& click);
    void Select(const Click& click);
    void AddPopMenu();

    // OknopfDrawing.cpp
    void DrawFancy(const Order& order, const ProzBalken& subjob);
    rgb_color FillColor(const Order& order, const ProzBalken& subjob) const;
    void DrawTexts(const Order& order, const ProzBalken& subjob);
    void DrawHandleSign();
    bool IsHighlighted(const Order& order) const;

    // OknopfDragging.cpp
    const CalView* TimelineForDrag() const;
    bool DragEdge();
    void AddResizer();
    void MoveGroup();

    RecordRef<Worker> fWorker;
    RecordRef<Order> fOrder;
    RecordRef<ProzBalken> fSubjob;
    const int32 fSubjobIndex;
    MoverView* fMover = nullptr; // a child
};

// Draws text in the view's font, cut at its end to the view's width; nothing when fewer than two
// characters fit.
void CropDrawString(BView* view, const std::string& text, BPoint point);
