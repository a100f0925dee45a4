/*
 * Forwards the calls on a panel to a FilePanelWindow that runs in its own thread. WithWindow()
 * locks that window for the length of one action, so the methods can be called from any thread.
 * The panel keeps only a messenger, through which it notices when the window has already ended;
 * the calls then do nothing.
 */
#include "kit/tracker/FilePanel.h"

#include "kit/app/Application.h"
#include "kit/tracker/FilePanelWindow.h"

using kit::FilePanelWindow;

BFilePanel::BFilePanel(file_panel_mode mode, const BMessenger* target, const entry_ref* folder, uint32 nodeFlavors,
    bool allowMultipleSelection, const BMessage* message, BRefFilter* filter, bool modal, bool hideWhenDone)
{
    auto* window = new FilePanelWindow(
        { mode, nodeFlavors ? nodeFlavors : B_FILE_NODE, allowMultipleSelection, modal, hideWhenDone, this });
    // Has to be set before the setters below, which reach the window through it.
    fWindow = BMessenger(window);
    SetTarget(target ? *target : BMessenger(be_app));
    // A null message keeps the default that the window chose for its mode.
    SetMessage(message);
    SetRefFilter(filter);
    SetPanelDirectory(folder);

    // The window's thread starts now, hidden, so that any thread may show the panel later.
    window->Hide();
    window->Show();
}

BFilePanel::~BFilePanel()
{
    // Quit() needs the window locked. If the lock fails, the window is gone and there is nothing
    // to end.
    if (fWindow.LockTarget())
        Window()->Quit();
}

void BFilePanel::Show()
{
    WithWindow(&FilePanelWindow::Present);
}

void BFilePanel::Hide()
{
    WithWindow(&FilePanelWindow::Dismiss);
}

bool BFilePanel::IsShowing() const
{
    // Stays false when the window has ended.
    bool showing = false;
    WithWindow([&](FilePanelWindow& window) { showing = !window.IsHidden(); });
    return showing;
}

void BFilePanel::Refresh()
{
    WithWindow(&FilePanelWindow::ReadFolder);
}

BWindow* BFilePanel::Window() const
{
    return static_cast<BWindow*>(fWindow.Target());
}

void BFilePanel::SetTarget(BMessenger target)
{
    WithWindow([&](FilePanelWindow& window) { window.SetTarget(target); });
}

void BFilePanel::SetMessage(const BMessage* message)
{
    if (message)
        WithWindow([&](FilePanelWindow& window) { window.SetMessage(*message); });
}

void BFilePanel::SetRefFilter(BRefFilter* filter)
{
    WithWindow([&](FilePanelWindow& window) { window.SetFilter(filter); });
}

void BFilePanel::SetPanelDirectory(const char* path)
{
    if (path)
        WithWindow([&](FilePanelWindow& window) { window.SetFolder(path); });
}

void BFilePanel::SetPanelDirectory(const entry_ref* folder)
{
    if (folder)
        SetPanelDirectory(folder->Path().c_str());
}

void BFilePanel::GetPanelDirectory(entry_ref* folder) const
{
    // Leaves *folder as it was when the window has ended.
    WithWindow([&](FilePanelWindow& window) { *folder = entry_ref(window.Folder()); });
}

void BFilePanel::SetSaveText(const char* name)
{
    WithWindow([&](FilePanelWindow& window) { window.SetSaveText(name); });
}

void BFilePanel::SetButtonLabel(file_panel_button button, const char* label)
{
    WithWindow([&](FilePanelWindow& window) { window.SetButtonLabel(button, label); });
}

void BFilePanel::WithWindow(const std::function<void(FilePanelWindow&)>& action) const
{
    // A successful lock also keeps the window from being deleted while the action runs, so the
    // pointer fetched after it stays valid until Unlock().
    if (!fWindow.LockTarget())
        return;
    auto* window = static_cast<FilePanelWindow*>(Window());
    action(*window);
    window->Unlock();
}
