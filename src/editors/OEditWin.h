#pragma once

#include "kit/app/Message.h"
#include "kit/interface/Window.h"

#include <string>
#include <string_view>

class BStringView;
class Order;
class ProzBalken;
class Worker;

// The details window: a fixed form for the record selected last anywhere in the program, an order, a worker, a
// subjob, or the worker or order of a timeline row. Its fields are copies that may be edited; an edit is only marked
// and may be taken back, and no record ever changes.
//
// It keeps the last request, which names its records by ID (model/DetailsRequest.h), and builds its form anew from
// it for each request and each change of its width. Each build looks the records up again under the project lock,
// which the window holds while it dispatches, so a record that another window has deleted meanwhile shows as gone.
class OEditWin : public BWindow {
public:
    // The open window unchanged; otherwise a new one, shown at the frame kept in the preferences. The argument serves
    // only while there are no preferences. The caller holds the project lock.
    static OEditWin* getOwnEditWin(BRect frame);
    ~OEditWin() override;

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;
    void FrameMoved(BPoint) override { }
    void FrameResized(float width, float height) override;

    void DetailsFrom(BMessage* request);
    void BuildMask(BMessage* request, long kind);
    void DeleteMask();
    // The row's top is the headline's y.
    void AddHeadline(int column, BRect row, const char* text);
    void AddInputDetail(int column, BRect row, const char* label, const char* text, BMessage* message);
    void InputByUser(BMessage* message);

private:
    // What the sender of a request is, by the beginning of its "_ptrTyp".
    enum Kind : long {
        kUnknownKind = 0,
        kOrderKind = 1,
        kWorkerKind = 2,
        kKnobKind = 3,
        kRowKind = 4,
        kSubjobKind = 5,
        kOrderListKind = 6,
        kWorkerListKind = 7,
    };

    explicit OEditWin(BRect frame);

    static Kind KindOf(std::string_view type);
    void BuildRow(const BMessage& request);
    void BuildSubjob(const Order& order, const ProzBalken& subjob);
    void BuildWorker(const Worker& worker);
    void BuildOrder(const Order& order);
    void ShowGone(const char* title);
    void ShowInfoRow();
    void SetHeight(float height);
    void SetIdentity(const std::string& text);
    // The window's key-ups, whichever view has the focus.
    void HandOnKeyUp(BMessage* message);

    static inline OEditWin* oe_Zgr = nullptr; // guarded by the project lock
    // The sender's object of the last request: only compared, never followed. It outlives the window.
    static inline const void* ex_Ptr = nullptr;

    BMessage fKeptRequest;
    std::string fIdentity;
    BView* fBackground = nullptr;
    BStringView* fIdentityLine = nullptr;
};
