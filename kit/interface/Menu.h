#pragma once

#include "kit/interface/MenuItem.h"
#include "kit/interface/View.h"

#include <memory>
#include <vector>

enum menu_layout { B_ITEMS_IN_ROW, B_ITEMS_IN_COLUMN };

// A list of items, which it owns. What an open menu shows is a record taken
// when it opened (see MenuSheet.h), so its owner may change, refill or delete
// it at any time; deleting closes it.
class BMenu : public BView {
public:
  explicit BMenu(const char *name, menu_layout layout = B_ITEMS_IN_COLUMN);
  ~BMenu() override;

  bool AddItem(BMenuItem *item);
  bool AddItem(BMenuItem *item, int32 index);
  bool AddItem(BMenu *submenu);
  bool AddItem(BMenu *submenu, int32 index);
  bool AddSeparatorItem();
  // These two hand the item back to the caller.
  bool RemoveItem(BMenuItem *item);
  BMenuItem *RemoveItem(int32 index);
  // Hands the submenu back and deletes the item that held it.
  bool RemoveItem(BMenu *submenu);
  bool RemoveItems(int32 index, int32 count, bool deleteItems = false);

  int32 CountItems() const;
  BMenuItem *ItemAt(int32 index) const;
  BMenu *SubmenuAt(int32 index) const;
  int32 IndexOf(const BMenuItem *item) const;
  // Both search the submenus too.
  BMenuItem *FindItem(const char *label) const;
  BMenuItem *FindItem(uint32 command) const;
  BMenuItem *FindMarked() const;
  BMenu *Supermenu() const;
  BMenuItem *Superitem() const { return m_superitem; }

  // For the items that are in this menu now; not for those of its submenus.
  status_t SetTargetForItems(BHandler *target);
  status_t SetTargetForItems(BMessenger target);

  virtual void SetEnabled(bool enabled);
  bool IsEnabled() const;
  // Marking an item of a radio menu unmarks the others.
  void SetRadioMode(bool radio);
  bool IsRadioMode() const { return m_radioMode; }
  // The item that holds this menu takes the label of the marked item. Turns the
  // radio mode on.
  void SetLabelFromMarked(bool fromMarked);
  bool IsLabelFromMarked() const { return m_labelFromMarked; }
  // Whether typing a letter in the open menu goes to the next item that begins
  // with it.
  void SetTriggersEnabled(bool enabled) { m_triggersEnabled = enabled; }
  bool AreTriggersEnabled() const { return m_triggersEnabled; }

  void GetPreferredSize(float *width, float *height) override;

protected:
  BMenu(BRect frame, const char *name, uint32 resizingMode, uint32 flags,
        menu_layout layout);

  // Gives every item its frame and answers the rectangle around them all.
  BRect LayOutItems();
  void DrawItem(BMenuItem &item);
  // Runs when an item was added or removed or looks different.
  virtual void ItemsChanged() {}
  // Ties the items, and those of the submenus, to a window as their default
  // target and for their shortcuts.
  void Install(BWindow *window);
  void Uninstall();

private:
  friend class BMenuItem;
  friend struct MenuSheet;

  void ItemMarked(BMenuItem &item);

  std::vector<std::unique_ptr<BMenuItem>> m_items;
  BMenuItem *m_superitem = nullptr;
  BWindow *m_installedIn = nullptr;
  menu_layout m_layout;
  bool m_enabled = true;
  bool m_radioMode = false;
  bool m_labelFromMarked = false;
  bool m_triggersEnabled = true;
};
