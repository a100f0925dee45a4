/*
 * Adds to the shared click behaviour a push button's look, its message and the role of a window's
 * default button. The window holds which button is the default; a button without a window only
 * remembers the wish and claims the role when attached. A key filter on the window lets the
 * default button take Enter while another view has the focus, and both that and a normal click end
 * in Clicked().
 */
#include "kit/interface/Button.h"

#include "kit/interface/ControlSupport.h"
#include "kit/interface/TextControl.h"
#include "kit/interface/Window.h"

using kit::ClickControl;
using kit::StoreSize;
namespace theme = kit::theme;

namespace {

constexpr float kUsualWidth = 75;
constexpr float kSidePadding = 12;
constexpr float kVerticalPadding = 11;

}

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode, uint32 flags)
    : ClickControl(frame, name, label, message, resizingMode, flags | B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE)
{
}

BButton::~BButton()
{
    // Gives up the role, so that the window keeps no pointer to a deleted button.
    MakeDefault(false);
}

void BButton::MakeDefault(bool isDefault)
{
    BWindow* window = Window();
    fBecomesDefault = isDefault && !window;
    if (!window || isDefault == IsDefault())
        return;

    // Both buttons need redrawing, as the default one looks different.
    if (BButton* former = window->DefaultButton())
        former->Invalidate();
    window->SetDefaultButton(isDefault ? this : nullptr);
    Invalidate();
}

bool BButton::IsDefault() const
{
    return Window() ? Window()->DefaultButton() == this : fBecomesDefault;
}

// The label shows at once, so that a long handler can report its progress on the button.
void BButton::SetLabel(const char* label)
{
    BControl::SetLabel(label);
    if (!Window() || Window()->IsHidden())
        return;
    // Covers the old label first, because Draw() is called directly here and not through an update
    // of the window.
    theme::Fill(*this, Bounds(), ViewColor());
    Draw(Bounds());
    Flush();
}

void BButton::AttachedToWindow()
{
    BControl::AttachedToWindow();
    Window()->AddKeyFilter(this, [this](const BMessage& key) { return TakeEnter(key); });
    if (fBecomesDefault)
        MakeDefault(true);
}

void BButton::DetachedFromWindow()
{
    MakeDefault(false);
}

void BButton::Draw(BRect)
{
    theme::State state = Look();
    state.isDefault = IsDefault();
    theme::DrawButtonFace(*this, Bounds(), state);
    theme::DrawLabel(*this, Bounds().InsetByCopy(2, 0), LabelText(), B_ALIGN_CENTER, theme::TextColor(IsEnabled()));
}

void BButton::KeyDown(const char* bytes, int32 numBytes)
{
    if (bytes[0] != B_ENTER)
        ClickControl::KeyDown(bytes, numBytes);
    else if (IsEnabled())
        Clicked();
}

void BButton::GetPreferredSize(float* width, float* height)
{
    // A label 40 wide needs 40 + 24 = 64 and gets the usual 75; one 60 wide gets 84.
    StoreSize({ std::max(kUsualWidth, std::ceil(StringWidth(LabelText())) + 2 * kSidePadding),
                  theme::LineHeight(Font()) + kVerticalPadding },
        width, height);
}

void BButton::Clicked()
{
    Invoke();
}

// Another button or an editor with the focus keeps Enter for itself; a text control commits its text first.
bool BButton::TakeEnter(const BMessage& key)
{
    if (key.GetString("bytes")[0] != B_ENTER || !IsDefault() || !IsEnabled() || IsHidden())
        return false;

    BView* focus = Window()->CurrentFocus();
    if (dynamic_cast<BButton*>(focus))
        return false;
    if (auto* text = dynamic_cast<BTextView*>(focus); text && text->IsEditable()) {
        if (!dynamic_cast<BTextControl*>(text->Parent()))
            return false;
        // Runs before Clicked(), so that the receiver of the button's message finds the text
        // already committed.
        text->KeyDown(key.GetString("bytes"), 1);
    }
    Clicked();
    return true;
}
