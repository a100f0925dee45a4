#pragma once

#include "kit/interface/Control.h"

#include <string>

// A cell that shows a prefix and a main text, centred. A click sends its message to its own window.
class clView : public BControl {
public:
    enum Mode : int32 {
        kFlashButton, // raised; flashes before it sends
        kHoverButton, // raised; darkens under the mouse
        kLabel, // no frame, never sends
        kRoundButton, // looks pressed while it has the spot
        kBox, // box frame with an arrow strip
        kFlat, // no frame
    };

    clView(BRect frame, const std::string& prefix, const std::string& text, int32 mode, uint32 resizingMode,
        const BMessage& message);

    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
    // Adds to the present flags.
    void SetFlags(uint32 flags) override;

    virtual void SetSpot(bool on, bool redraw);
    virtual void SetTrouble(bool on);
    virtual void SetPrevText(const std::string& prefix, bool redraw);
    virtual void SetText(const std::string& text, bool redraw);
    virtual void SetModus(int32 mode, bool redraw);
    virtual bool SpotStat() const { return fSpot; }
    virtual void PrintToStream() const;

    const std::string& PrevText() const { return fPrefix; }
    const std::string& Text() const { return fText; }
    // Where the texts are centred: the whole cell, but for the arrow strip of the box look.
    BRect TextRoom() const;

    // Folds the top-left corner while the control is enabled.
    bool cornerMark = false;
    // From 1 on a double frame in the holiday colour is drawn.
    int32 holidayMark = 0;

private:
    void DrawGround();
    void DrawFrame();
    void DrawTexts();

    std::string fPrefix;
    std::string fText;
    int32 fMode;
    bool fSpot = false;
    bool fTrouble = false;
    bool fHovered = false;
};
