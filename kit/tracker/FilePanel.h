#pragma once

#include "kit/app/Messenger.h"
#include "kit/tracker/RefFilter.h"

#include <functional>

class BMessage;
class BWindow;

namespace kit {
class FilePanelWindow;
}

enum file_panel_mode { B_OPEN_PANEL, B_SAVE_PANEL };
// What an open panel lets the user choose; 0 means files.
enum node_flavor : uint32 { B_FILE_NODE = 0x1, B_DIRECTORY_NODE = 0x4 };
enum file_panel_button { B_CANCEL_BUTTON, B_DEFAULT_BUTTON };

// A window for choosing files to open or a name to save under; it can be shown any number of times. An open panel sends
// its message (by default B_REFS_RECEIVED) with "refs"; a save panel sends its message (by default B_SAVE_REQUESTED)
// with "directory" and "name", after asking whether to replace an existing file. A cancelled panel sends B_CANCEL with
// "old_what" and "source". Its views are named "folder", "up", "files", "name", "cancel" and "default".
class BFilePanel {
public:
    // The target (by default the application) and the message are copied; the filter must outlive the panel.
    explicit BFilePanel(file_panel_mode mode = B_OPEN_PANEL, const BMessenger* target = nullptr,
        const entry_ref* folder = nullptr, uint32 nodeFlavors = 0, bool allowMultipleSelection = true,
        const BMessage* message = nullptr, BRefFilter* filter = nullptr, bool modal = false, bool hideWhenDone = true);
    ~BFilePanel();
    BFilePanel(const BFilePanel&) = delete;
    BFilePanel& operator=(const BFilePanel&) = delete;

    // Reads the folder again and brings the panel to the front.
    void Show();
    void Hide();
    bool IsShowing() const;
    void Refresh();
    BWindow* Window() const;

    void SetTarget(BMessenger target);
    // Copies the message.
    void SetMessage(const BMessage* message);
    void SetRefFilter(BRefFilter* filter);
    // A folder that does not exist leaves the panel where it is.
    void SetPanelDirectory(const char* path);
    void SetPanelDirectory(const entry_ref* folder);
    void GetPanelDirectory(entry_ref* folder) const;
    void SetSaveText(const char* name);
    void SetButtonLabel(file_panel_button button, const char* label);

private:
    void WithWindow(const std::function<void(kit::FilePanelWindow&)>& action) const;

    // A quitting application may end the window before the panel is deleted.
    BMessenger fWindow;
};
