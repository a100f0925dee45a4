#include "widgets/XButton.h"

#include "base/Drawing.h"
#include "base/FileTypes.h"
#include "base/FourCharCode.h"
#include "base/Icons.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "settings/Settings.h"
#include "settings/Hotkeys.h"

#include <cmath>

namespace {

constexpr float kInitialHeight = 12;
constexpr float kRestingIconTop = 2;
constexpr size_t kMaxTextLength = 200;
constexpr bigtime_t kClickPhase = 100'000;

struct ButtonIcon {
    const char* file;
    // Without one the button's label serves.
    const char* toolTip = nullptr;
};

// In the order of XButton::IconNumber.
constexpr ButtonIcon kIcons[XButton::kIconCount] = {
    { "Wko" },
    { "Job" },
    { "Prn", "Print the View" },
    { "edit_htm" },
    { "Fwd", "next" },
    { "Bwd", "back" },
    { "Trash", "Delete" },
    { "Check" },
    { "TeaCup" },
    { "Holiday" },
    { "templ" },
    { "snaps", "Snapshot" },
    { "Mail", "Mail about this Order" },
    { "Tarts", "Tarts" },
    { "Last", "Workers results" },
    { "Awko", "Worker in Time" },
    { "Ajob", "Jobs in Time" },
    { "clipboard", "to Clipboard" },
    { "Login" },
    { "money", "Currency" },
    { "Help", "Help" },
    { "Chart", "Switch" },
    { "Memo", "Switch" },
    { "WeekD", "Switch" },
    { "WorkD", "Switch" },
    { "pDaed", "Priority" },
    { "pPlan", "Priority" },
    { "Mask", "Mask" },
};

void FillPill(BView& view, BRect rect, uint8 grey)
{
    SetPenColors(&view, make_color(grey, grey, grey));
    view.FillRoundRect(rect, rect.Width() / 2, rect.Height() / 2);
}

}

std::atomic<const XButton*> XButton::sSpotHolder = nullptr;

XButton::XButton(
    BRect frame, const char* name, const std::string& label, const BMessage& message, uint32 resizingMode, uint32 flags)
    : BView(BRect(frame.left, frame.top, frame.right, frame.top + kInitialHeight), name, resizingMode, flags)
    , fLabel(label)
    , fMessage(message)
    , fBackground(backcolor)
{
    SetFontSize(11);
    SetViewColor(fBackground);
}

XButton::~XButton()
{
    XButton::SetSpot(false);
}

void XButton::MessageReceived(BMessage* message)
{
    kit::Trace("XButton(%s):\n", fLabel.c_str());
    message->PrintToStream();

    switch (message->what) {
    case B_MOUSE_DOWN:
        MakeFocus();
        MouseClick();
        break;
    case B_KEY_DOWN:
        KeyByOpen(0, message, kKeyFromIconButton);
        break;
    case B_MOUSE_MOVED:
        MouseMoved({}, message->GetInt32("be:transit"), nullptr);
        break;
    case B_SIMPLE_DATA:
    case B_MODIFIERS_CHANGED:
    case B_UNMAPPED_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
        break;
    default:
        kit::Trace("XButton?? '%s'\n", long2asc(message->what).c_str());
    }
}

void XButton::Draw(BRect)
{
    if (separator) {
        DrawAsBraker();
        return;
    }
    if (pill && HasSpot())
        DrawPill();
    if (fIcon)
        DrawIcon();
    else
        DrawText();
}

void XButton::DrawAsBraker()
{
    const BRect bounds = Bounds();
    const float x = std::floor(bounds.Width() / 2);
    SetDrawingMode(B_OP_COPY);
    SetHighColor(254, 254, 254, 20);
    StrokeLine({ x, bounds.top + 2 }, BPoint(x, bounds.bottom - 4));
    SetHighColor(tint_color(ViewColor(), kTintDark2));
    StrokeLine({ x + 1, bounds.top + 3 }, BPoint(x + 1, bounds.bottom - 3));
    DrawOptionalBorder();
}

void XButton::DrawPill()
{
    BRect rect = Bounds().InsetByCopy(-1, 0);
    rect.InsetBy((rect.Width() - rect.Height()) / 4, 0);

    SetDrawingMode(B_OP_OVER);
    FillPill(*this, rect, 250);
    rect.left += 2;
    rect.top += 2;
    FillPill(*this, rect, 170);
    rect.InsetBy(1, 1);
    rect.left -= 1.5f;
    rect.top -= 1;
    FillPill(*this, rect, 210);
}

void XButton::DrawIcon()
{
    const float left = std::floor((Bounds().Width() - fIcon->Bounds().Width()) / 2);
    SetDrawingMode(fEnabled ? B_OP_ALPHA : B_OP_BLEND);
    DrawBitmap(fIcon.get(), BPoint(left, fLifted ? 0 : kRestingIconTop));
    DrawOptionalBorder();
}

void XButton::DrawText()
{
    const BRect bounds = Bounds();
    SetDrawingMode(B_OP_COPY);
    SetPenColors(this, fBackground);
    FillRect(bounds);

    SetDrawingMode(fEnabled ? B_OP_OVER : B_OP_BLEND);
    SetHighColor(kWidgetTextColor);
    gCropDrawString(this, DisplayText(), BPoint(3, std::ceil(bounds.Height() * 0.76f)));
    if (fLifted) {
        SetHighColor(100, 100, 100);
        StrokeRoundRect(bounds.InsetByCopy(1, 1), 1.5f, 1.5f);
    }
    BorderMe(this);
}

// The colour is fully transparent, so the border shows only while the button is lifted.
void XButton::DrawOptionalBorder()
{
    constexpr rgb_color kBorder = { 135, 135, 135, 0 };
    if (HasOption(kOptionButtonBorders))
        BorderMe(this, &kBorder, &kBorder, fLifted ? B_OP_SUBTRACT : B_OP_ALPHA);
}

void XButton::MouseDown(BPoint)
{
    MouseClick();
}

void XButton::MouseMoved(BPoint, uint32 transit, const BMessage* dragMessage)
{
    if (dragMessage != nullptr)
        dragMessage->PrintToStream();
    SetImgPos(transit == B_ENTERED_VIEW || transit == B_INSIDE_VIEW);
}

void XButton::KeyDown(const char*, int32)
{
    KeyByOpen(0, Window()->CurrentMessage(), kKeyFromIconButton);
}

void XButton::SetBitmap(int number)
{
    const bool known = number >= 0 && number < kIconCount;
    AddToolTip(this, known && kIcons[number].toolTip != nullptr ? kIcons[number].toolTip : fLabel.c_str());
    if (known) {
        fIconNumber = number;
        fIcon = GetImage(IconPath(kIcons[number].file + std::string(".png")));
        if (fIcon)
            SetFlags(Flags() | B_DRAW_ON_CHILDREN);
        else
            fBackground = ui_color(B_MENU_BACKGROUND_COLOR);
    }
    Invalidate();
}

void XButton::SetSpot(bool on, bool redraw)
{
    if (on) {
        sSpotHolder = this;
        SetImgPos(true);
    } else {
        const XButton* self = this;
        sSpotHolder.compare_exchange_strong(self, nullptr);
    }
    if (redraw)
        Invalidate();
}

void XButton::SetEnabled(bool enabled)
{
    fEnabled = enabled;
    // A disabled button no longer follows the mouse and would stay up for good.
    fLifted = fLifted && enabled;
    Invalidate();
}

void XButton::SetImgPos(bool lifted)
{
    if (Parent() == nullptr || !fEnabled || lifted == fLifted)
        return;
    fLifted = lifted;
    Invalidate();
}

void XButton::MouseClick()
{
    BPoint where;
    uint32 buttons = 0;
    GetMouse(&where, &buttons);
    if (buttons == 0 || !fEnabled)
        return;

    ShowPressed(true);
    ProjectLock::Pause(kClickPhase);
    ShowPressed(false);
    ProjectLock::Pause(kClickPhase);
    if (fEnabled)
        PostToApp(fMessage);
}

// At once, since the window's updates wait until the click is over.
void XButton::ShowPressed(bool pressed)
{
    if (fIcon) {
        SetImgPos(!pressed);
        Window()->UpdateIfNeeded();
    } else {
        InvertRect(Bounds());
        Flush();
    }
}

void XButton::SetText(const std::string& suffix, bool redraw)
{
    fSuffix = CutText(suffix, kMaxTextLength);
    if (redraw)
        Invalidate();
}
