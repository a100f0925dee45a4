#include "widgets/TIOView.h"

#include "base/Drawing.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "kit/interface/Button.h"
#include "kit/interface/Window.h"
#include "widgets/ETextControl.h"

#include <cmath>
#include <cstdio>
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

std::mutex s_openEditorMutex;
OpenEditor s_openEditor;

OpenEditor CurrentOpenEditor()
{
    std::lock_guard lock(s_openEditorMutex);
    return s_openEditor;
}

void RememberOpenEditor(TIOView* field)
{
    const OpenEditor editor { field, field->Window(), BMessenger(field) };
    std::lock_guard lock(s_openEditorMutex);
    s_openEditor = editor;
}

bool ForgetOpenEditor(const TIOView* field)
{
    std::lock_guard lock(s_openEditorMutex);
    if (s_openEditor.field != field)
        return false;
    s_openEditor = {};
    return true;
}

}

TIOView::TIOView(BRect frame, const char* name, const std::string& label, const BMessage& message)
    : BView(BRect(frame.left, frame.top, frame.right, frame.top + kHeight), name, B_FOLLOW_BOTTOM,
        B_NAVIGABLE | B_WILL_DRAW | B_FRAME_EVENTS | B_PULSE_NEEDED)
    , m_label(label)
    , m_displayText(label)
    , m_message(message)
{
    m_message.SetString("_value", "-");
    m_message.SetString("_cancel", "no");
    SetViewColor(ui_color(B_MENU_BACKGROUND_COLOR));
    SetFontSize(12);
    AddToolTip(this, "click to edit");
}

TIOView::~TIOView()
{
    if (ForgetOpenEditor(this))
        std::printf("efocus=NULL \n");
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
        std::printf("TIOView ? '%s'\n", long2asc(message->what).c_str());
    }
}

void TIOView::Draw(BRect)
{
    const BRect bounds = Bounds();
    SetPenColors(this, m_focused ? ViewColor() : ui_color(B_MENU_BACKGROUND_COLOR));
    FillRect(bounds.InsetByCopy(1, 1));

    SetHighColor(WidgetTextColor(m_enabled));
    DrawString(m_displayText, BPoint(kTextLeft, std::ceil(bounds.Height() * 0.7f)));
    StrokeRoundRect(bounds, 3, 3);
    BorderAsZeta(this, m_enabled);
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
        m_focused = transit == B_ENTERED_VIEW;
        MakeFocus(m_focused);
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
    if (!m_enabled)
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
    m_value = value;
    m_message.SetString("_value", m_value);
    m_displayText = m_label + " " + m_value;
    Invalidate();
}

void TIOView::GetTextCont(const BMessage* message)
{
    if (m_editor != nullptr)
        SetText(m_editor->Text());
    if (message != nullptr && message->what == kEditorInvoked)
        DecBTC();
}

void TIOView::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        CloseOpenEditor();
    Invalidate();
}

void TIOView::AddBTC()
{
    if (m_editor != nullptr)
        return;
    CloseOpenEditor();

    const BRect bounds = Bounds();
    const float buttonLeft = bounds.right - kEscapeButtonWidth;
    m_escapeButton = new BButton(
        BRect(buttonLeft, 0, bounds.right, kHeight), "-", "esc", new BMessage(kEditorCancelled), B_FOLLOW_RIGHT);
    m_escapeButton->SetTarget(this);

    const BRect editorFrame(std::ceil(StringWidth(m_label)) + kTextLeft, 0, buttonLeft - 1, kHeight);
    m_editor = new ETextControl(editorFrame, "TIOnam", m_label.c_str(), m_value.c_str(), new BMessage(kEditorInvoked));
    m_editor->SetModificationMessage(new BMessage(B_KEY_DOWN));
    m_editor->SetTarget(this);

    AddChild(m_escapeButton);
    AddChild(m_editor);
    m_editor->SetViewColor(ui_color(B_MENU_BACKGROUND_COLOR));
    m_editor->MakeFocus();
    m_focused = true;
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
    if (m_editor == nullptr)
        return;
    if (!cancelled)
        SetText(m_editor->Text());

    // Losing the focus would make the editor invoke once more and close the next one.
    m_editor->SetMessage(nullptr);
    delete std::exchange(m_editor, nullptr);
    delete std::exchange(m_escapeButton, nullptr);
    m_focused = false;
    ForgetOpenEditor(this);
    Invalidate();
    Post(cancelled);
}

void TIOView::Post(bool cancelled)
{
    m_message.SetString("_cancel", cancelled ? "yes" : "no");
    PostToApp(m_message);
}
