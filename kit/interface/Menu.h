#pragma once

#include "kit/interface/MenuItem.h"
#include "kit/interface/View.h"

#include <functional>
#include <memory>
#include <vector>

enum menu_layout { B_ITEMS_IN_ROW, B_ITEMS_IN_COLUMN };

// A list of items, which it owns. What an open menu shows is a record taken when it opened (see MenuSheet.h), so its
// owner may change, refill or delete it at any time; deleting closes it.
class BMenu : public BView {
public:
    explicit BMenu(const char* name, menu_layout layout = B_ITEMS_IN_COLUMN);
    ~BMenu() override;

    bool AddItem(BMenuItem* item);
    bool AddItem(BMenuItem* item, int32 index);
    bool AddItem(BMenu* submenu);
    bool AddItem(BMenu* submenu, int32 index);
    bool AddSeparatorItem();
    // These two hand the item back to the caller.
    bool RemoveItem(BMenuItem* item);
    BMenuItem* RemoveItem(int32 index);
    // Hands the submenu back and deletes the item that held it.
    bool RemoveItem(BMenu* submenu);
    bool RemoveItems(int32 index, int32 count, bool deleteItems = false);

    int32 CountItems() const;
    BMenuItem* ItemAt(int32 index) const;
    BMenu* SubmenuAt(int32 index) const;
    int32 IndexOf(const BMenuItem* item) const;
    // Both search the submenus too.
    BMenuItem* FindItem(const char* label) const;
    BMenuItem* FindItem(uint32 command) const;
    BMenuItem* FindMarked() const;
    BMenu* Supermenu() const;
    BMenuItem* Superitem() const { return fSuperitem; }

    // For the items that are in this menu now; not for those of its submenus.
    status_t SetTargetForItems(BHandler* target);
    status_t SetTargetForItems(BMessenger target);

    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const;
    // Marking an item of a radio menu unmarks the others.
    void SetRadioMode(bool radio);
    bool IsRadioMode() const { return fRadioMode; }
    // The item that holds this menu takes the label of the marked item. Turns the radio mode on.
    void SetLabelFromMarked(bool fromMarked);
    bool IsLabelFromMarked() const { return fLabelFromMarked; }
    // Whether typing a letter in the open menu goes to the next item that begins with it.
    void SetTriggersEnabled(bool enabled) { fTriggersEnabled = enabled; }
    bool AreTriggersEnabled() const { return fTriggersEnabled; }

    void GetPreferredSize(float* width, float* height) override;

protected:
    BMenu(BRect frame, const char* name, uint32 resizingMode, uint32 flags, menu_layout layout);

    // Gives every item its frame and answers the rectangle around them all.
    BRect LayOutItems();
    void DrawItem(BMenuItem& item);
    // Runs when an item was added or removed or looks different.
    virtual void ItemsChanged() { }
    // Depth first, through the submenus too.
    BMenuItem* FindItemIf(const std::function<bool(const BMenuItem&)>& matches) const;
    const std::shared_ptr<BMenu*>& Handle() const { return fHandle; }

private:
    friend class BMenuItem;
    friend struct kit::MenuSheet;

    void ItemMarked(BMenuItem& item);
    BRect LayOutColumn();
    BRect LayOutRow();
    BWindow* RootWindow() const;

    std::vector<std::unique_ptr<BMenuItem>> fItems;
    BMenuItem* fSuperitem = nullptr;
    std::shared_ptr<BMenu*> fHandle = std::make_shared<BMenu*>(this);
    menu_layout fLayout;
    bool fEnabled = true;
    bool fRadioMode = false;
    bool fLabelFromMarked = false;
    bool fTriggersEnabled = true;
};
