#pragma once

#include "kit/interface/View.h"
#include "model/RecordRef.h"

#include <memory>
#include <string>
#include <vector>

class BPopUpMenu;
class Order;

// The order window's link box: how many files belong to the shown order. A file dropped on it becomes a
// link of the order; a click lists the links in a pop-up, from which one is opened with the desktop's
// opener or, after a secondary click, removed. A link whose file has gone is listed as such and opens
// nothing.
class LinkTank : public BView {
public:
    // The mode has no effect.
    LinkTank(BRect frame, const char* name, int32 mode, Order* order);
    ~LinkTank() override;

    // A null order leaves the one shown.
    virtual void SetOrderPointer(Order* order);
    // The list is the order's link list; it is used only while the order lives.
    virtual void SetListPointer(std::vector<std::string>* list);
    // The first file of a drop becomes a link.
    virtual void AddDragged(const BMessage* message);
    // "_mod" 1 opens the link "link_t", 2 removes it.
    virtual void PleaseOpen(const BMessage* message);

    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

    int32 CountLinks() const;

private:
    std::vector<std::string>* Links() const;
    void PostAboutOrder(uint32 what) const;

    RecordRef<Order> fOrder;
    std::vector<std::string>* fList = nullptr;
    int32 fCount = 0;
    bool fHasLinks = false;
    std::unique_ptr<BPopUpMenu> fMenu;
};
