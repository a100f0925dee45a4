#pragma once

#include "kit/interface/Menu.h"

// The row of menus at the top of a window. Command+Escape opens it from the
// keyboard.
class BMenuBar : public BMenu {
public:
  // With resizeToFit the bar takes the height of its items; its width stays.
  BMenuBar(BRect frame, const char *name,
           uint32 resizingMode = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
           menu_layout layout = B_ITEMS_IN_ROW, bool resizeToFit = true);

  // Opens the menu of an item as a click on it does.
  void Open(int32 index);

  void AttachedToWindow() override;
  void DetachedFromWindow() override;
  void Draw(BRect updateRect) override;
  void MouseDown(BPoint where) override;
  void MessageReceived(BMessage *message) override;
  void GetPreferredSize(float *width, float *height) override;

protected:
  void ItemsChanged() override;
  // Where an item is in the bar.
  virtual BRect TitleFrame(int32 index);
  int32 OpenIndex() const { return m_openIndex; }

private:
  bool m_resizesToFit;
  int32 m_openIndex = -1;
};
