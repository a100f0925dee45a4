#pragma once

#include "kit/app/Message.h"
#include "kit/interface/View.h"

#include <atomic>
#include <memory>
#include <string>

class BBitmap;

// A flat button that shows an icon or a text. A click posts its message to the application, never
// to its window. It is made 13 pixels high, whatever the frame says, and enabled; owners resize it.
class XButton : public BView {
public:
    enum IconNumber : int {
        kIconWorker,
        kIconOrder,
        kIconPrint,
        kIconEditHtml,
        kIconForward,
        kIconBack,
        kIconTrash,
        kIconCalendar,
        kIconTeaCup,
        kIconHoliday,
        kIconTemplate,
        kIconSnapshot,
        kIconMail,
        kIconStatistics,
        kIconWorkerCapacity,
        kIconWorkerCalendar,
        kIconOrderCalendar,
        kIconClipboard,
        kIconLogin,
        kIconMoney,
        kIconHelp,
        kIconChart,
        kIconMemo,
        kIconWeekGraph,
        kIconWorkerDetails,
        kIconByDeadline,
        kIconByPlanDate,
        kIconMask,
        kIconCount
    };

    XButton(BRect frame, const char* name, const std::string& label, const BMessage& message, uint32 resizingMode,
        uint32 flags);
    ~XButton() override;

    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

    // Takes an IconNumber's picture and tool tip. Without its file the button shows its text.
    virtual void SetBitmap(int number);
    // One button of the program holds the spot. The one that loses it is not redrawn.
    virtual void SetSpot(bool on, bool redraw = false);
    virtual void SetEnabled(bool enabled);
    virtual bool IsEnabled() const { return fEnabled; }
    // Lifts the icon by two pixels or lets it down again.
    virtual void SetImgPos(bool lifted);
    virtual void DrawAsBraker();
    virtual void MouseClick();
    // Sets the text shown behind the label.
    virtual void SetText(const std::string& suffix, bool redraw);

    bool HasSpot() const { return sSpotHolder == this; }
    bool IsLifted() const { return fLifted; }
    // The number of the icon shown, or -1 for a text button.
    int ShownIcon() const { return fIcon ? fIconNumber : -1; }
    std::string DisplayText() const { return fLabel + fSuffix; }
    BMessage& Message() { return fMessage; }

    // Draws a dividing line in place of a button.
    bool separator = false;
    // Draws a pill behind the icon while the button holds the spot.
    bool pill = false;

private:
    void DrawPill();
    void DrawIcon();
    void DrawText();
    void DrawOptionalBorder();
    void ShowPressed(bool pressed);

    static std::atomic<const XButton*> sSpotHolder;

    std::string fLabel;
    std::string fSuffix;
    BMessage fMessage;
    std::unique_ptr<BBitmap> fIcon;
    int fIconNumber = -1;
    rgb_color fBackground;
    bool fEnabled = true;
    bool fLifted = false;
};
