#pragma once

#include "base/TInt.h"
#include "kit/interface/Window.h"
#include "model/RecordRef.h"

#include <memory>

class BBox;
class BMenuBar;
class BPopUpMenu;
class BScrollView;
class BTextControl;
class clView;
class EMenuField;
class FlipView;
class LinkTank;
class Material2Tank;
class Order;
class ProzBalken;
class ProzView;
class TIOView;
class XButton;

// The order window: one order of the open project at a time, with its number, info lines, status,
// deadline and plan date, its file links, and either its subjob bars (chart mode) or its memo and
// material lines (memo mode). It steps through the orders, picks one from a pop-up, and edits the
// subjobs and the order as a whole.
//
// Whoever makes it holds the project lock, and shows it. It dispatches under the project lock and keeps
// the order and the subjobs it works on by RecordRef or by list index, never by a pointer across messages.
// OrderWindow.cpp builds the window and routes its messages, OrderWindowDisplay.cpp shows an order and
// takes its fields, and OrderWindowCommands.cpp holds the subjob editors and the commands on orders.
class OrderWindow : public BWindow {
public:
    explicit OrderWindow(BRect frame);
    ~OrderWindow() override;

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;
    void FrameMoved(BPoint position) override;
    void FrameResized(float width, float height) override;

    virtual void BuildMyMenu();
    // Adds the Delete button to the collapse strip, once.
    virtual void ExtendMenu();
    virtual void MouseClicked();
    // Takes the hours typed for a subjob; the message being handled names the subjob ("pbRef").
    virtual void SetProzBalkStd();
    virtual void InputNames();
    virtual void InputRules(const BMessage* message);
    virtual void RescanOrder(int32 index, bool announce);
    virtual void DeleteOneOrder(int32 index);
    virtual void SaveTemplate(const BMessage* message, int32 index);
    // Shows the order at the list index, wrapped into the list. A message naming the order shown only
    // marks one of its subjobs.
    virtual void ZeigeOrder(int32 index, int mode = 0, const BMessage* message = nullptr);
    virtual void UpdateDataView(int32 index, int mode = 0);
    virtual void AddProzBalken(BRect band);
    virtual void InfoInOut(const BMessage* message);
    // Mode 0 closes the subjob editors and sums the hours; mode 1 opens them for the subjob of an 'OSUM'.
    virtual void StdInOut(int mode, const BMessage* message);
    virtual void GetCDay(clView* field, uint32 code);
    virtual void UpdateOrderPopUp();
    virtual void SelectAnyOrder();
    virtual void ProzToClipboard();

    // The list index of the order shown. It outlives the window, so that the next one shows the same order.
    static inline int32 o_ptr = 0;
    // 1 once the Delete button has been added.
    static inline int32 kbo_ord = 0;

private:
    void BuildControls(float menuHeight);
    void BuildStrip(float menuHeight);
    void BuildLayoutView(float menuHeight);
    void BuildEditors();
    BPopUpMenu* BuildStatusMenu();
    bool HandleDisplayMessage(BMessage* message);
    bool HandleSubjobMessage(BMessage* message);
    void SwitchMode();
    void StripChanged();
    void SetCaptions();
    void SetEnabledForUser();
    void MarkShownOrder(BPopUpMenu* menu);
    void CloseEditorFields();

    // The order at o_ptr, and the order list's index of the order with this ID (0 for none).
    Order* ShownOrder() const;
    static int32 IndexOfOrder(int32 id);
    // A subjob of any order by its RefID, and the order that holds it.
    static ProzBalken* SubjobWithRef(int32 refID, Order** holder = nullptr);

    // All owned by the view tree, but for the pop-up.
    BBox* fBox = nullptr;
    BMenuBar* fMenuBar = nullptr;
    BPopUpMenu* fStatusMenu = nullptr;
    EMenuField* fStatusField = nullptr;
    std::unique_ptr<BPopUpMenu> sao;
    clView* fOrderSelector = nullptr;
    BTextControl* fName = nullptr;
    BTextControl* fInfoA = nullptr;
    BTextControl* fInfoB = nullptr;
    clView* fDeadline = nullptr;
    clView* fPlanDate = nullptr;
    LinkTank* fLinks = nullptr;
    FlipView* fStrip = nullptr;
    XButton* fModeButton = nullptr;
    // Hidden until ExtendMenu shows it.
    XButton* fDeleteButton = nullptr;
    ProzView* fLayout = nullptr;
    BScrollView* fLayoutScroller = nullptr;
    Material2Tank* fMemos = nullptr;
    TIOView* fHoursField = nullptr;
    TIOView* fTextField = nullptr;

    // The subjob whose editors are open.
    RecordRef<ProzBalken> pb_ptr;
    RecordRef<ProzBalken> edit_pb;
    // The order of the last full display, and its list index then.
    RecordRef<Order> fShownOrder;
    int32 shown_idx = -1;
    TInt sum_std = 0;
    int32 memo_mode = 0;
    bool user_ok = true;
    float but_h;
    BRect last_bounds { 0, 0, -1, -1 };
};
