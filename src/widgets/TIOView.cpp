#include "widgets/TIOView.h"

#include "base/Drawing.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "kit/interface/Button.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "widgets/ETextControl.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

namespace {

constexpr float kHeight = 22;
constexpr float kTextLeft = 12;
constexpr float kEscapeButtonWidth = 34;

constexpr uint32 kEditorInvoked = 'IOVM';
constexpr uint32 kEditorCancelled = '_DRN';

// The field whose editor is open. Other windows reach it only through the messenger: locking its
// window while holding their own could deadlock.
struct OpenEditor {
    TIOView* field = nullptr;
    const BWindow* window = nullptr;
    BMessenger messenger;
};

std::mutex gOpenEditorMutex;
OpenEditor gOpenEditor;

OpenEditor CurrentOpenEditor()
{
    std::lock_guard lock(gOpenEditorMutex);
    return gOpenEditor;
}

void RememberOpenEditor(TIOView* field)
{
    const OpenEditor editor { field, field->Window(), BMessenger(field) };
    std::lock_guard lock(gOpenEditorMutex);
    gOpenEditor = editor;
}

bool ForgetOpenEditor(const TIOView* field)
{
    std::lock_guard lock(gOpenEditorMutex);
    if (gOpenEditor.field != field)
        return false;
    gOpenEditor = {};
    return true;
}

}

TIOView::TIOView(BRect frame, const char* name, const std::string& label, const BMessage& message)
    : BView(BRect(frame.left, frame.top, frame.right, frame.top + kHeight), name, B_FOLLOW_BOTTOM,
        B_NAVIGABLE | B_WILL_DRAW | B_FRAME_EVENTS | B_PULSE_NEEDED)
    , fLabel(label)
    , fDisplayText(label)
    , fMessage(message)
{
    fMessage.SetString("_value", "-");
    fMessage.SetString("_cancel", "no");
    SetViewColor(ui_color(B_MENU_BACKGROUND_COLOR));
    SetFontSize(12);
    AddToolTip(this, "click to edit");
}

TIOView::~TIOView()
{
    if (ForgetOpenEditor(this))
        kit::Trace("efocus=NULL \n");
}

const TIOView* TIOView::efocus()
{
    return CurrentOpenEditor().field;
}

void TIOView::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case kEditorInvoked:
        GetTextCont(message);
        break;
    case kEditorCancelled:
        CloseEditor(true);
        break;
    case B_KEY_DOWN: {
        const char* bytes = message->GetString("bytes");
        KeyDown(bytes, static_cast<int32>(std::strlen(bytes)));
        break;
    }
    case B_MOUSE_DOWN:
        MakeFocus();
        MouseClick();
        break;
    case B_MOUSE_MOVED:
        MouseMoved({}, message->GetInt32("be:transit"), nullptr);
        break;
    case B_MOUSE_WHEEL_CHANGED:
    case B_UNMAPPED_KEY_UP:
    case B_VIEW_MOVED:
    case '_PBL':
        break;
    default:
        kit::Trace("TIOView ? '%s'\n", long2asc(message->what).c_str());
    }
}

void TIOView::Draw(BRect)
{
    const BRect bounds = Bounds();
    SetPenColors(this, fFocused ? ViewColor() : ui_color(B_MENU_BACKGROUND_COLOR));
    FillRect(bounds.InsetByCopy(1, 1));

    SetHighColor(WidgetTextColor(fEnabled));
    DrawString(fDisplayText, BPoint(kTextLeft, std::ceil(bounds.Height() * 0.7f)));
    StrokeRoundRect(bounds, 3, 3);
    BorderAsZeta(this, fEnabled);
}

void TIOView::MouseDown(BPoint)
{
    MouseClick();
}

// The focus follows the mouse, but is never taken from an editor that the user is typing in.
void TIOView::MouseMoved(BPoint, uint32 transit, const BMessage*)
{
    if (!Window()->IsActive() || CurrentOpenEditor().window == Window())
        return;
    if (transit == B_ENTERED_VIEW || transit == B_EXITED_VIEW) {
        fFocused = transit == B_ENTERED_VIEW;
        MakeFocus(fFocused);
    }
}

void TIOView::KeyDown(const char* bytes, int32 numBytes)
{
    if (numBytes != 1)
        return;
    if (bytes[0] == B_ENTER)
        DecBTC();
    else
        BView::KeyDown(bytes, numBytes);
}

void TIOView::ResizeTo(float width, float)
{
    BView::ResizeTo(width, kHeight);
}

void TIOView::MouseClick()
{
    if (!fEnabled)
        return;

    BPoint where;
    uint32 buttons = 0;
    GetMouse(&where, &buttons);
    CloseOpenEditor();
    if (buttons & B_PRIMARY_MOUSE_BUTTON)
        AddBTC();
    else if (buttons & B_SECONDARY_MOUSE_BUTTON)
        Post(false);
}

void TIOView::SetText(const std::string& value)
{
    fValue = value;
    fMessage.SetString("_value", fValue);
    fDisplayText = fLabel + " " + fValue;
    Invalidate();
}

void TIOView::GetTextCont(const BMessage* message)
{
    if (fEditor != nullptr)
        SetText(fEditor->Text());
    if (message != nullptr && message->what == kEditorInvoked)
        DecBTC();
}

void TIOView::SetEnabled(bool enabled)
{
    fEnabled = enabled;
    if (!enabled)
        CloseOpenEditor();
    Invalidate();
}

void TIOView::AddBTC()
{
    if (fEditor != nullptr)
        return;
    CloseOpenEditor();

    const BRect bounds = Bounds();
    const float buttonLeft = bounds.right - kEscapeButtonWidth;
    fEscapeButton = new BButton(
        BRect(buttonLeft, 0, bounds.right, kHeight), "-", "esc", new BMessage(kEditorCancelled), B_FOLLOW_RIGHT);
    fEscapeButton->SetTarget(this);

    const BRect editorFrame(std::ceil(StringWidth(fLabel)) + kTextLeft, 0, buttonLeft - 1, kHeight);
    fEditor = new ETextControl(editorFrame, "TIOnam", fLabel.c_str(), fValue.c_str(), new BMessage(kEditorInvoked));
    fEditor->SetModificationMessage(new BMessage(B_KEY_DOWN));
    fEditor->SetTarget(this);

    AddChild(fEscapeButton);
    AddChild(fEditor);
    fEditor->SetViewColor(ui_color(B_MENU_BACKGROUND_COLOR));
    fEditor->MakeFocus();
    fFocused = true;
    RememberOpenEditor(this);
}

void TIOView::DecBTC()
{
    CloseEditor(false);
}

void TIOView::CloseOpenEditor()
{
    const OpenEditor open = CurrentOpenEditor();
    if (open.field == nullptr)
        return;
    if (open.window == Window())
        open.field->DecBTC();
    else
        open.messenger.SendMessage(kEditorInvoked);
}

void TIOView::CloseEditor(bool cancelled)
{
    if (fEditor == nullptr)
        return;
    if (!cancelled)
        SetText(fEditor->Text());

    // Losing the focus would make the editor invoke once more and close the next one.
    fEditor->SetMessage(nullptr);
    delete std::exchange(fEditor, nullptr);
    delete std::exchange(fEscapeButton, nullptr);
    fFocused = false;
    ForgetOpenEditor(this);
    Invalidate();
    Post(cancelled);
}

void TIOView::Post(bool cancelled)
{
    fMessage.SetString("_cancel", cancelled ? "yes" : "no");
    PostToApp(fMessage);
}
