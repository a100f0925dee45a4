#pragma once

#include "kit/interface/StringView.h"

class THCView;

// One tile of a format line: the label of one field code. A press of the primary button hands the tile to its strip
// to be dragged; the secondary button asks the window for the toggle menu.
class EStringView : public BStringView {
public:
    // A text of at most one character is replaced by the code's label. The tile sizes itself to its text.
    EStringView(BRect frame, const char* name, const char* text, int32 group, uint8 code);
    ~EStringView() override;

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;

    int32 Number() const { return fNumber; }
    int32 Group() const { return fGroup; }
    uint8 Code() const { return fCode; }

    // The tiles alive, which is also the number that the next tile gets, and the selected tile's number or -1.
    // Only the preferences window's thread touches them.
    static inline int32 fMenge = 0;
    static inline int32 fSelected = -1;

private:
    const int32 fNumber;
    const int32 fGroup;
    const uint8 fCode;
};
