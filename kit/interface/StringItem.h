/*
 * Keeps its own copy of a row's text, which DrawItem() paints and Update() measures.
 */
#pragma once

#include "kit/interface/ListItem.h"

#include <string>

class BStringItem : public BListItem {
public:
    explicit BStringItem(const char* text, uint32 outlineLevel = 0, bool expanded = true);

    /* Null becomes an empty text. The item's width stays as it was until Update() runs again. */
    void SetText(const char* text) { fItemText = text ? text : ""; }
    const char* Text() const { return fItemText.c_str(); }

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;
    void Update(BView* owner, const BFont* font) override;

private:
    std::string fItemText;
};
