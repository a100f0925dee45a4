#pragma once

#include "kit/app/Message.h"
#include "kit/interface/StringItem.h"
#include "kit/interface/View.h"

#include <optional>

// A list row that posts its message to the application each time it is drawn selected. Whoever
// handles that message must therefore not redraw the list in answer.
class EStringItem : public BStringItem, public BView {
public:
    EStringItem(const char* text, std::optional<BMessage> message, uint32 outlineLevel = 0, bool expanded = true);

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;

private:
    std::optional<BMessage> fMessage;
};
