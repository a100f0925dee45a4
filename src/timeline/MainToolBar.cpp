/*
 * Lays out the buttons from left to right, each placed by the right edge of the child before it,
 * so the order of calls in the constructor is the order on screen. A button's command code is also
 * its key: Enable() and Relabel() both reach their buttons through Button().
 */
#include "timeline/MainToolBar.h"

#include "base/Drawing.h"
#include "settings/Labels.h"
#include "settings/Settings.h"
#include "widgets/XButton.h"

namespace {

constexpr BPoint kFirstButton(9, 2);
constexpr float kButtonGap = 4;

} // namespace

MainToolBar::MainToolBar(BRect frame)
    : IconBar(frame, "iconbar", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_WILL_DRAW, false, ToolBar)
{
    AddIconButton("c2w", Tr("Worker"), 'WQWO', XButton::kIconWorker);
    AddIconButton("c2o", Tr("Ord"), 'WQOO', XButton::kIconOrder);
    AddSeparator(" |a");
    AddModeButton("amod", 'AMOD', XButton::kIconWorkerCapacity);
    AddModeButton("lmod", 'LMOD', XButton::kIconWorkerCalendar);
    AddModeButton("xmod", 'XMOD', XButton::kIconOrderCalendar);
    AddIconButton("prio", "Priority", 'C2PR', XButton::kIconByPlanDate);
    AddSeparator(" |b");
    AddIconButton("Mask", "Hide/Mask", 'H000', XButton::kIconMask);
    AddToolTip(AddIconButton("tor", Tr("Tarts"), 'TART', XButton::kIconStatistics), "Tarts");
    AddToolTip(AddIconButton("c2d", Tr("Finances"), 'WQMO', XButton::kIconMoney), "Money");
    AddToolTip(AddIconButton("c2d", Tr("Snap"), 'MIMG', XButton::kIconSnapshot), "Snapshot");
    AddIconButton("help", "Help", 'help', XButton::kIconHelp);
    // Has to follow the three AddModeButton() calls, because it uses the buttons it looks up
    // directly.
    Relabel();
}

XButton* MainToolBar::Button(uint32 code) const
{
    for (int32 index = 0; index < CountChildren(); ++index) {
        // The cast is unchecked, so only XButtons may be added to this bar. Separators are
        // XButtons too and share the code '----'; asking for that one gives the first of them.
        auto* button = static_cast<XButton*>(ChildAt(index));
        if (button->Message().what == code)
            return button;
    }
    return nullptr;
}

// Each code must belong to a button here, since Button() answers null for an unknown one.
void MainToolBar::Enable(std::initializer_list<uint32> codes, bool enabled)
{
    for (uint32 code : codes)
        Button(code)->SetEnabled(enabled);
}

// Only the mode buttons change; the labels of the others stay as they were translated at
// construction.
void MainToolBar::Relabel()
{
    Button('AMOD')->SetText(Tr("All in Row"), true);
    Button('LMOD')->SetText(Tr("Worker List"), true);
    Button('XMOD')->SetText(Tr("Order List"), true);
}

XButton* MainToolBar::AddButton(const char* name, const std::string& label, uint32 code, float width)
{
    BPoint position = kFirstButton;
    // An empty bar has no child at index -1, so the first button stays at kFirstButton. After a
    // button whose right edge is 50, the next begins at 54.
    if (const BView* previous = ChildAt(CountChildren() - 1))
        position.x = previous->Frame().right + kButtonGap;

    // The rectangle only fixes the top left corner; ResizeTo() gives the size.
    auto* button = new XButton(BRect(position, position), name, label, BMessage(code), B_FOLLOW_LEFT | B_FOLLOW_BOTTOM,
        B_WILL_DRAW | B_NAVIGABLE);
    button->ResizeTo(width, BU_hoehe);
    AddChild(button);
    return button;
}

XButton* MainToolBar::AddIconButton(const char* name, const std::string& label, uint32 code, int icon)
{
    XButton* button = AddButton(name, label, code, BU_breite);
    button->SetBitmap(icon);
    return button;
}

// A button keeps its label for good and shows its text behind it, so these have only the text.
void MainToolBar::AddModeButton(const char* name, uint32 code, int icon)
{
    XButton* button = AddButton(name, "", code, BU_breite * 1.25f);
    button->SetBitmap(icon);
    button->pill = true;
}

void MainToolBar::AddSeparator(const char* name)
{
    AddButton(name, name, '----', BU_breite / 3)->separator = true;
}
