#pragma once

#include "kit/interface/Rect.h"
#include "kit/support/SupportDefs.h"

class BFont;
class BView;

// A row of a list view. Its names are all different from BView's, so a class
// can derive from both.
class BListItem {
public:
  explicit BListItem(uint32 outlineLevel = 0, bool expanded = true);
  virtual ~BListItem() = default;

  // Called at every redraw of the row. The owner's low colour is the row's
  // background, which is already filled in, and its high colour the text's.
  virtual void DrawItem(BView *owner, BRect frame, bool complete = false) = 0;
  // Sets the item's size for the font of the list.
  virtual void Update(BView *owner, const BFont *font);

  float Width() const { return m_itemWidth; }
  float Height() const { return m_itemHeight; }
  void SetWidth(float width) { m_itemWidth = width; }
  void SetHeight(float height) { m_itemHeight = height; }

  bool IsSelected() const { return m_itemSelected; }
  bool IsEnabled() const { return m_itemEnabled; }
  void SetEnabled(bool enabled) { m_itemEnabled = enabled; }
  bool IsExpanded() const { return m_itemExpanded; }
  uint32 OutlineLevel() const { return m_outlineLevel; }

private:
  friend class BListView;
  friend class BOutlineListView;

  float m_itemWidth = 0;
  float m_itemHeight = 0;
  uint32 m_outlineLevel;
  bool m_itemExpanded;
  bool m_itemSelected = false;
  bool m_itemEnabled = true;
};
