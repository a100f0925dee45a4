/*
 * Shows one memo line as editable text, with its amount part kept apart and drawn small in the
 * upper right corner. A click goes as 'eMem' straight to the master, a single view shared by all
 * lines, which decides what is edited and written back. The line itself does not change the
 * order's list.
 */
#include "editors/Memo2Tank.h"

#include "base/Drawing.h"
#include "editors/MemoLine.h"
#include "kit/app/Message.h"
#include "kit/interface/Font.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "settings/Colors.h"

namespace {

constexpr float kHeight = 50;
constexpr float kRightShrink = 10;
constexpr float kInsetX = 4;
constexpr float kInsetY = 2;
constexpr float kMarkSize = 8;
constexpr float kMarkBaseline = 8;
// While typing a line may grow beyond what it keeps, which writing it back cuts with a notice.
constexpr int32 kMaxTypedBytes = 1023;
constexpr rgb_color kSelectedColor { 255, 255, 255, 255 };

BRect TextArea(BRect bounds)
{
    return { kInsetX, kInsetY, bounds.Width() - kInsetX, bounds.Height() - kInsetY };
}

} // namespace

// Of the given frame the height is ignored and the width loses 10. The text area is set in the
// body, once the bounds are known.
Memo2Tank::Memo2Tank(BRect frame, const char* name, std::string_view line, int32 index)
    : BTextView(BRect(frame.left, frame.top, frame.right - kRightShrink, frame.top + kHeight), name, BRect(),
        B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_WILL_DRAW | B_FRAME_EVENTS)
    , fIndex(index)
{
    SetTextRect(TextArea(Bounds()));
    SetMaxBytes(kMaxTypedBytes);
    MakeEditable(false);
    MakeSelectable(true);
    SetViewColor(backcolor);
    SetLine(line);
}

Memo2Tank::~Memo2Tank()
{
    SetMaster(nullptr);
}

void Memo2Tank::SetMaster(BView* master)
{
    // To change masters, set null first; a second master is refused while one is set.
    if (master && sMaster) {
        kit::Trace("mMasterView already set: %p\n", static_cast<void*>(sMaster));
        return;
    }
    sMaster = master;
}

void Memo2Tank::SetLine(std::string_view line)
{
    const std::string text(MemoTextOf(line));
    fAmountPart = AmountPartOf(line);
    SetText(text.c_str());
    Invalidate();
}

void Memo2Tank::SetSelected(bool selected)
{
    fSelected = selected;
    SetViewColor(selected ? kSelectedColor : backcolor);
    SetLowColor(ViewColor());
    Invalidate();
}

void Memo2Tank::Draw(BRect updateRect)
{
    if (!Parent()) {
        kit::Trace("Memo2Tank draw: PARENT=NULL\n");
        return;
    }
    BTextView::Draw(updateRect);
    if (!fAmountPart.empty()) {
        PushState();
        SetFontSize(kMarkSize);
        SetHighColor(uc_KNM);
        const BRect area = TextRect();
        // Measured after the font size is set, so that the mark ends at the view's right edge: the
        // text area stops 4 pixels before it.
        DrawString(fAmountPart, BPoint(area.right + 4 - StringWidth(fAmountPart), kMarkBaseline));
        PopState();
    }
    BorderLB(this);
}

void Memo2Tank::MouseDown(BPoint where)
{
    BMessage edit('eMem');
    edit.AddString("_eMemo", Text());
    // The default for a secondary click; a primary one turns it into "init".
    edit.AddString("_update", "yes");
    edit.AddString("_dFNr", Name());
    edit.AddInt32("_dIdx", fIndex);
    MakeFocus();

    uint32 buttons = 0;
    BPoint mouse;
    GetMouse(&mouse, &buttons);
    if (buttons & B_PRIMARY_MOUSE_BUTTON) {
        edit.ReplaceString("_update", "init");
        MakeEditable(true);
        fSelected = true;
    } else if (buttons & B_SECONDARY_MOUSE_BUTTON) {
        MakeEditable(false);
        fSelected = false;
    }

    if (sMaster)
        sMaster->MessageReceived(&edit);
    else
        kit::Trace("no mMasterView..\n");
    // The master has handled the click by now and may have changed fSelected through SetSelected.
    // It must not delete this line while doing so.
    if (fSelected)
        BTextView::MouseDown(where);
}

void Memo2Tank::FrameResized(float width, float height)
{
    BTextView::FrameResized(width, height);
    // Fits the text area to the new width.
    SetTextRect(TextArea(Bounds()));
}

void Memo2Tank::AttachedToWindow()
{
    BTextView::AttachedToWindow();
    SetLowColor(ViewColor());
}
