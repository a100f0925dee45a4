#pragma once

#include "kit/interface/TextView.h"

#include <string>
#include <string_view>

class BView;

// One memo or material line of the memo page: its text, with the amount part drawn small in the corner. A
// primary click opens the text for editing, a secondary one writes it back; both tell the page, the master
// view, directly.
class Memo2Tank : public BTextView {
public:
    Memo2Tank(BRect frame, const char* name, std::string_view line, int32 index);
    ~Memo2Tank() override;

    // A second master, while one is set, is refused; none clears it.
    static void SetMaster(BView* master);
    static BView* Master() { return sMaster; }

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void FrameResized(float width, float height) override;
    void AttachedToWindow() override;

    // The line as it is now stored, after it was written back.
    void SetLine(std::string_view line);
    void SetSelected(bool selected);
    bool IsSelected() const { return fSelected; }
    int32 Index() const { return fIndex; }
    const std::string& AmountPart() const { return fAmountPart; }

private:
    static inline BView* sMaster = nullptr;

    const int32 fIndex;
    std::string fAmountPart;
    bool fSelected = false;
};
