/*
 * Keeps the state of a panel that shows one folder at a time: the target and message for its
 * replies, the filter, the folder's path and the items listed from it. The setters only store
 * their values, so a new filter does not by itself change the items already held. The mode and the
 * other options are fixed for the life of the window.
 */
#pragma once

#include "kit/interface/Window.h"
#include "kit/tracker/FileItem.h"
#include "kit/tracker/FilePanel.h"

#include <memory>
#include <vector>

class BListView;
class BMenuField;
class BTextControl;

namespace kit {

// The window of a BFilePanel, which locks it around every call.
class FilePanelWindow : public BWindow {
public:
    struct Options {
        file_panel_mode mode;
        uint32 nodeFlavors;
        bool allowsMultiple;
        bool modal;
        bool hidesWhenDone;
        // Named as the "source" of the cancel notice.
        const BFilePanel* panel;
    };

    explicit FilePanelWindow(const Options& options);

    void SetTarget(BMessenger target) { fTarget = target; }
    void SetMessage(const BMessage& message) { fMessage = message; }
    // Only the bare pointer is stored and nothing here deletes it, so the filter must live as long
    // as the window may use it.
    void SetFilter(BRefFilter* filter) { fFilter = filter; }
    void SetSaveText(const char* name);
    void SetButtonLabel(file_panel_button which, const char* label);
    bool SetFolder(const std::string& path);
    // This refers to the member itself, so copy the path before unlocking the window or changing
    // the folder.
    const std::string& Folder() const { return fFolder; }
    void ReadFolder();
    void Present();
    void Dismiss();

    void MessageReceived(BMessage* message) override;
    void DispatchMessage(BMessage* message, BHandler* handler) override;

private:
    void AddViews();
    void PlaceButtons();
    void FillFolderMenu();
    std::unique_ptr<FileItem> MakeItem(const entry_ref& ref) const;
    // The pointers own nothing; do not keep them once the items are replaced.
    std::vector<const FileItem*> Selection() const;
    std::string PathOf(const std::string& name) const;

    void SelectionChanged();
    void UpdateDefaultButton();
    void Enter(const std::string& path);
    void GoUp();
    void OpenSelection(bool byDefaultButton);
    void Save();
    void SendSave(const std::string& folder, const std::string& name);
    void Finish(const BMessage& reply);
    void Cancel();

    const Options fOptions;
    BMessenger fTarget;
    BMessage fMessage;
    BRefFilter* fFilter = nullptr;
    std::string fFolder;
    // Owns the items. As a member it is destroyed before the BWindow base, whose destructor must
    // therefore not reach them.
    std::vector<std::unique_ptr<FileItem>> fItems;

    BMenuField* fFolderField = nullptr;
    BButton* fUpButton = nullptr;
    BListView* fList = nullptr;
    // Only a save panel has one.
    BTextControl* fNameField = nullptr;
    BButton* fCancelButton = nullptr;
    BButton* fDefaultButton = nullptr;
};

}
