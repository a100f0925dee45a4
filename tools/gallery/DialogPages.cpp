/*
 * Shows buttons that open alerts and file panels. A press runs the button's stored function, which
 * shows the window and returns. Both pages have the same content and differ in the button that
 * their pose clicks for the picture.
 */
#include "kit/interface/Alert.h"
#include "kit/interface/Button.h"
#include "kit/testing/InputDriver.h"
#include "kit/tracker/FilePanel.h"
#include "tools/gallery/GalleryPage.h"

namespace {

class ActionButton : public BButton {
public:
    // Row 4 has its top at 12 + 4 * 34 = 148 and ends at 173, inside the page height of 186.
    ActionButton(int row, const char* label, std::function<void()> action)
        : BButton(BRect(0, 0, 180, 25).OffsetToCopy(12, 12 + row * 34), label, label, nullptr)
        , fAction(std::move(action))
    {
    }

    status_t Invoke(BMessage*) override
    {
        fAction();
        return B_OK;
    }

private:
    std::function<void()> fAction;
};

void ShowAlert(alert_type type)
{
    auto* alert = new BAlert("Alert", "The project has been changed.\nSave it before closing?", "Cancel", "Don't save",
        "Save", B_WIDTH_AS_USUAL, B_OFFSET_SPACING, type);
    alert->SetShortcut(0, B_ESCAPE);
    // With a null invoker Go() returns at once, and the alert deletes itself when it closes.
    alert->Go(nullptr);
}

void AddPanelButton(BView& page, int row, const char* label, file_panel_mode mode)
{
    // Shared, because std::function needs a copyable target. The panel lives as long as the
    // button's function.
    auto panel = std::make_shared<BFilePanel>(mode);
    panel->SetSaveText("newname");
    page.AddChild(new ActionButton(row, label, [panel] { panel->Show(); }));
}

void FillDialogs(BView& page)
{
    page.AddChild(new ActionButton(0, "Information", [] { ShowAlert(B_INFO_ALERT); }));
    page.AddChild(new ActionButton(1, "Warning", [] { ShowAlert(B_WARNING_ALERT); }));
    page.AddChild(new ActionButton(2, "Stop", [] { ShowAlert(B_STOP_ALERT); }));
    AddPanelButton(page, 3, "Open panel", B_OPEN_PANEL);
    AddPanelButton(page, 4, "Save panel", B_SAVE_PANEL);
}

// Presses a button of the page and answers the window that it opens. With an observer, alerts show although
// there is no display.
GalleryPage::Pose Pressing(const char* button)
{
    return [button](BWindow& window) {
        BAlert::SetObserver([](BAlert&) {});
        window.Lock();
        BView* view = window.FindView(button);
        // The window's own thread takes the lock to handle the click, so it must be free by then.
        window.Unlock();
        kit::driver::Click(view);
        return kit::driver::VisibleWindows().back();
    };
}

const GalleryPage kAlerts("dialogs-alert", 204, 186, FillDialogs, Pressing("Warning"));
const GalleryPage kPanels("dialogs-file-panel", 204, 186, FillDialogs, Pressing("Save panel"));

}
