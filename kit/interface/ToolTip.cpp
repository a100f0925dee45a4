#include "kit/interface/ToolTip.h"

#include "kit/interface/Screen.h"
#include "kit/interface/TextView.h"
#include "kit/interface/Theme.h"
#include "kit/interface/Window.h"

#include <mutex>

namespace kit {

namespace {

constexpr float kWidestTip = 400;
constexpr BPoint kPadding(6, 3);
constexpr BPoint kBelowPointer(8, 20);

std::mutex gTipMutex;
BMessenger gTip;

BRect PlaceNear(BPoint pointer, BRect frame)
{
    const BRect screen = BScreen().Frame();
    frame.OffsetTo(pointer + kBelowPointer);
    if (frame.right > screen.right)
        frame.OffsetBy(screen.right - frame.right, 0);
    if (frame.bottom > screen.bottom)
        frame.OffsetBy(0, pointer.y - kPadding.y - frame.bottom);
    return frame;
}

void ReplaceTip(BMessenger tip)
{
    const std::lock_guard lock(gTipMutex);
    gTip.SendMessage(B_QUIT_REQUESTED);
    gTip = tip;
}

}

void show_tool_tip(const char* text, BPoint screenPointer)
{
    const TextLayout layout(text, BFont(), TextLayout::kDefaultTabWidth, kWidestTip);
    const BRect textRect = BRect(0, 0, std::ceil(layout.Width()), layout.Height()).OffsetByCopy(kPadding);
    const BRect inner = textRect.InsetByCopy(-kPadding.x, -kPadding.y).OffsetByCopy(1, 1);

    auto* view = new BTextView(inner, "tip", textRect, B_FOLLOW_NONE);
    view->SetViewColor(ui_color(B_TOOL_TIP_BACKGROUND_COLOR));
    view->MakeEditable(false);
    view->MakeSelectable(false);
    view->SetText(text);

    // The window shows around the text as its border.
    auto* window = new BWindow(PlaceNear(screenPointer, inner.InsetByCopy(-1, -1)), "tool tip", B_NO_BORDER_WINDOW_LOOK,
        B_POPUP_WINDOW_FEEL, B_AVOID_FOCUS);
    window->SetWindowColor(theme::kBorder);
    window->AddChild(view);
    const BMessenger tip(window);
    window->Show();
    ReplaceTip(tip);
}

void hide_tool_tip()
{
    ReplaceTip({});
}

}
