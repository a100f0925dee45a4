#pragma once

#include "kit/interface/View.h"
#include "model/RecordRef.h"

#include <memory>
#include <string>
#include <vector>

class BBitmap;
class BButton;
class BPopUpMenu;
class BScrollView;
class EMenuField;
class Memo2Tank;
class Order;
class TIOView;

// The order window's memo page: the memo and material lines of the shown order, each with an amount and
// a currency, stacked in a scrolling area, with New and Delete, an amount field and a currency pop-up. Every
// line written back tells the finance window ('MT__').
//
// A primary click on a line edits it, a secondary one writes it back; a new amount or currency is written
// into the line being edited at once.
class Material2Tank : public BView {
public:
    explicit Material2Tank(BRect frame);
    ~Material2Tank() override;

    virtual void DeleteMemosFromView();
    virtual void AddMemosToView();
    virtual void NewMtItem();
    virtual void WriteMtItem();
    virtual void RemoveMtItem();
    virtual void ShowMtItem();
    // The list is the order's memo list; it is used only while the order lives.
    virtual void SetListPtr(std::vector<std::string>* list, Order* order);
    virtual void SetButtonState();
    virtual void SetDetails(const BMessage* message);
    virtual void DrawGimmick();
    virtual void FixScrollbars();

    void MessageReceived(BMessage* message) override;
    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

    int32 EditIndex() const { return fEditIndex; }
    std::vector<Memo2Tank*> Memos() const;

private:
    // Null when there is no list, or its order has gone.
    std::vector<std::string>* Lines() const;
    void HandleMemoClick(const BMessage* message);
    void MarkCurrency(const std::string& code, bool moveUp);

    RecordRef<Order> fOrder;
    std::vector<std::string>* fList = nullptr;
    int32 fEditIndex = -1;
    int32 fCount = 0;
    bool fHasLines = false;

    BButton* fNewButton;
    BButton* fDeleteButton;
    BView* fArea;
    BScrollView* fAreaScroller;
    TIOView* fAmount;
    TIOView* fCurrencyValue;
    BPopUpMenu* fCurrencyMenu;
    EMenuField* fCurrencyField;
    std::unique_ptr<BBitmap> fIcon;
};
