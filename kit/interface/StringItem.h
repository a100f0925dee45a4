#pragma once

#include "kit/interface/ListItem.h"

#include <string>

class BStringItem : public BListItem {
public:
  explicit BStringItem(const char *text, uint32 outlineLevel = 0,
                       bool expanded = true);

  void SetText(const char *text) { m_itemText = text ? text : ""; }
  const char *Text() const { return m_itemText.c_str(); }

  void DrawItem(BView *owner, BRect frame, bool complete = false) override;
  void Update(BView *owner, const BFont *font) override;

private:
  std::string m_itemText;
};
