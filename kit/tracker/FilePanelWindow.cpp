/*
 * Runs the file panel's window: it lists a folder, follows the user through folders and reports
 * the outcome to the target. The views post the private commands below to the window, and
 * MessageReceived() turns them into calls. Both a double click and the default button go through
 * OpenSelection(), which enters a folder, sends "refs" or goes on to Save(). Replies pass through
 * Finish() and cancellations through Cancel(), which send nothing once the window is hidden.
 * fItems owns the rows and the list view only points to them, so the two must change together.
 */
#include "kit/tracker/FilePanelWindow.h"

#include "kit/interface/Alert.h"
#include "kit/interface/Button.h"
#include "kit/interface/ListView.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/TextControl.h"
#include "kit/storage/Directory.h"
#include "kit/storage/Entry.h"
#include "kit/storage/FindDirectory.h"
#include "kit/storage/NodeInfo.h"

#include <climits>
#include <strings.h>
#include <unistd.h>

namespace kit {

namespace {

enum : uint32 {
    kFolderChosen = 'fpFo', // "path"
    kGoUp = 'fpUp',
    kSelectionChanged = 'fpSe',
    kItemInvoked = 'fpIn',
    kNameChanged = 'fpNa',
    kConfirmed = 'fpOk',
    kCancelled = 'fpCa',
    kReplaceAnswered = 'fpRe', // "which", "folder", "name"
};

constexpr BRect kInitialFrame(0, 0, 560, 380);
constexpr float kMargin = 10;
constexpr float kRowHeight = 25;
constexpr float kUpButtonWidth = 34;
constexpr int32 kReplaceButton = 0;

bool ListedBefore(const std::unique_ptr<FileItem>& a, const std::unique_ptr<FileItem>& b)
{
    // Folders come first, then names regardless of case: a folder "src" stands before a file
    // "Abc". Names that differ only in case compare as equal, and the stable sort leaves them in
    // the order they were read.
    if (a->IsFolder() != b->IsFolder())
        return a->IsFolder();
    return strcasecmp(a->Name().c_str(), b->Name().c_str()) < 0;
}

// Empty for the root folder.
std::string ParentOf(const std::string& folder)
{
    BPath parent;
    return BPath(folder.c_str()).GetParent(&parent) == B_OK ? parent.Path() : "";
}

BMenuItem* MakeFolderItem(const std::string& label, const std::string& path)
{
    auto* message = new BMessage(kFolderChosen);
    message->AddString("path", path);
    return new BMenuItem(label.c_str(), message);
}

// Go(nullptr) returns at once, so the window goes on handling messages while the alert is up.
void Complain(const std::string& text)
{
    (new BAlert("", text.c_str(), "OK", nullptr, nullptr, B_WIDTH_AS_USUAL, B_WARNING_ALERT))->Go(nullptr);
}

}

FilePanelWindow::FilePanelWindow(const Options& options)
    : BWindow(kInitialFrame, options.mode == B_SAVE_PANEL ? "Save" : "Open", B_TITLED_WINDOW_LOOK,
        options.modal ? B_MODAL_APP_WINDOW_FEEL : B_NORMAL_WINDOW_FEEL, 0)
    , fOptions(options)
    , fMessage(options.mode == B_SAVE_PANEL ? B_SAVE_REQUESTED : B_REFS_RECEIVED)
    , fFolder(DirectoryPath(B_USER_DIRECTORY))
{
    // Needs fOptions. The list stays empty until Present() reads the folder.
    AddViews();
    SetSizeLimits(420, 10000, 220, 10000);
    AddShortcut(B_UP_ARROW, B_COMMAND_KEY, new BMessage(kGoUp));
    CenterOnScreen();
}

void FilePanelWindow::SetSaveText(const char* name)
{
    // Only a save panel has a name field.
    if (!fNameField)
        return;
    fNameField->SetText(name);
    UpdateDefaultButton();
}

void FilePanelWindow::SetButtonLabel(file_panel_button which, const char* label)
{
    (which == B_CANCEL_BUTTON ? fCancelButton : fDefaultButton)->SetLabel(label);
    PlaceButtons();
}

bool FilePanelWindow::SetFolder(const std::string& path)
{
    // Listing the names takes read permission, and reaching the entries behind them takes search
    // permission. On failure the panel keeps its folder and its list.
    if (!BEntry(path.c_str(), true).IsDirectory() || access(path.c_str(), R_OK | X_OK) != 0)
        return false;
    fFolder = BPath(path.c_str()).Path();
    // A hidden panel only notes the folder, since Present() reads it anyway.
    if (!IsHidden())
        ReadFolder();
    return true;
}

void FilePanelWindow::ReadFolder()
{
    // The list has to let go of its pointers before clear() deletes the items behind them.
    fList->MakeEmpty();
    fItems.clear();

    BDirectory directory(fFolder.c_str());
    for (entry_ref ref; directory.GetNextRef(&ref) == B_OK;) {
        if (auto item = MakeItem(ref))
            fItems.push_back(std::move(item));
    }
    std::ranges::stable_sort(fItems, ListedBefore);
    for (const auto& item : fItems)
        fList->AddItem(item.get());

    FillFolderMenu();
    fUpButton->SetEnabled(!ParentOf(fFolder).empty());
    UpdateDefaultButton();
}

void FilePanelWindow::Present()
{
    ReadFolder();
    if (fNameField)
        fNameField->MakeFocus(true);
    else
        fList->MakeFocus(true);
    Show();
    Activate();
}

void FilePanelWindow::Dismiss()
{
    // Calls of Hide() add up in a BWindow, so a second one would leave the panel hidden after the
    // next Show().
    if (!IsHidden())
        Hide();
}

void FilePanelWindow::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case kFolderChosen:
        Enter(message->GetString("path"));
        break;
    case kGoUp:
        GoUp();
        break;
    case kSelectionChanged:
        SelectionChanged();
        break;
    case kNameChanged:
        // A selected folder would win over the typed name in OpenSelection(), so typing drops the
        // selection.
        fList->DeselectAll();
        UpdateDefaultButton();
        break;
    case kItemInvoked:
    case kConfirmed:
        OpenSelection(message->what == kConfirmed);
        break;
    case kReplaceAnswered:
        // An answer without "which" counts as -1 and replaces nothing.
        if (message->GetInt32("which", -1) == kReplaceButton)
            SendSave(message->GetString("folder"), message->GetString("name"));
        break;
    case kCancelled:
        Cancel();
        break;
    default:
        BWindow::MessageReceived(message);
    }
}

// The close button only hides the panel. The application still ends it by calling Quit.
void FilePanelWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
    // Caught before dispatch, so Escape cancels whichever view has the focus.
    const bool escape = message->what == B_KEY_DOWN && message->GetString("bytes")[0] == B_ESCAPE;
    if (escape || message->what == B_QUIT_REQUESTED)
        Cancel();
    else
        BWindow::DispatchMessage(message, handler);
}

void FilePanelWindow::AddViews()
{
    // With the initial frame the area runs from 10 to 550 across and from 10 to 370 down. The top
    // row then ends at 32, the bottom row starts at 345, and the list lies between them with a
    // margin on either side.
    const BRect area = Bounds().InsetByCopy(kMargin, kMargin);
    const bool saves = fOptions.mode == B_SAVE_PANEL;

    const BRect up(area.right - kUpButtonWidth, area.top, area.right, area.top + 22);
    // The menu is neither in radio mode nor labelled from its marked item; FillFolderMenu() sets
    // the mark and the label itself.
    fFolderField = new BMenuField(BRect(area.left, up.top, up.left - kMargin, up.bottom), "folder", nullptr,
        new BPopUpMenu("", false, false), true, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
    fUpButton = new BButton(up, "up", "↑", new BMessage(kGoUp), B_FOLLOW_RIGHT | B_FOLLOW_TOP);
    fUpButton->SetToolTip("Parent folder");
    AddChild(fFolderField);
    AddChild(fUpButton);

    const BRect bottomRow(area.left, area.bottom - kRowHeight, area.right, area.bottom);
    fList = new BListView(
        BRect(area.left + 1, up.bottom + kMargin, area.right - B_V_SCROLL_BAR_WIDTH - 1, bottomRow.top - kMargin - 1),
        "files", fOptions.allowsMultiple && !saves ? B_MULTIPLE_SELECTION_LIST : B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL);
    fList->SetSelectionMessage(new BMessage(kSelectionChanged));
    fList->SetInvocationMessage(new BMessage(kItemInvoked));
    AddChild(new BScrollView("scroll", fList, B_FOLLOW_ALL, 0, false, true, B_PLAIN_BORDER));

    if (saves) {
        fNameField = new BTextControl(
            bottomRow.InsetByCopy(0, 1), "name", nullptr, "", nullptr, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM);
        fNameField->SetModificationMessage(new BMessage(kNameChanged));
        // The limit is in bytes, as the file system counts them, so a name with many non-ASCII
        // letters holds fewer characters.
        fNameField->TextView()->SetMaxBytes(NAME_MAX);
        AddChild(fNameField);
    }

    constexpr uint32 kCorner = B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM;
    // Both buttons start as wide as the row; PlaceButtons() gives them their real size and so
    // needs both to exist.
    fCancelButton = new BButton(bottomRow, "cancel", "Cancel", new BMessage(kCancelled), kCorner);
    fDefaultButton = new BButton(bottomRow, "default", saves ? "Save" : "Open", new BMessage(kConfirmed), kCorner);
    AddChild(fCancelButton);
    AddChild(fDefaultButton);
    fDefaultButton->MakeDefault(true);
    PlaceButtons();
}

void FilePanelWindow::PlaceButtons()
{
    // Works from right to left. In a window 560 wide, buttons of 80 and 75 take 470 to 550 and 385
    // to 460, which leaves the name field 10 to 375. Since widths depend on the labels, this runs
    // again after a label changes.
    float right = Bounds().right - kMargin;
    for (BButton* button : { fDefaultButton, fCancelButton }) {
        float width = 0;
        button->GetPreferredSize(&width, nullptr);
        button->ResizeTo(width, kRowHeight);
        button->MoveTo(right - width, button->Frame().top);
        right -= width + kMargin;
    }
    if (fNameField)
        fNameField->ResizeTo(right - fNameField->Frame().left, fNameField->Frame().Height());
}

void FilePanelWindow::FillFolderMenu()
{
    BMenu& menu = *fFolderField->Menu();
    menu.RemoveItems(0, menu.CountItems(), true);
    // For "/home/ann" this adds "ann", "home" and "/", and ends when the root has no parent. The
    // current folder is therefore item 0, which gets the mark.
    for (std::string folder = fFolder; !folder.empty(); folder = ParentOf(folder))
        menu.AddItem(MakeFolderItem(folder == "/" ? folder : BPath(folder.c_str()).Leaf(), folder));
    menu.ItemAt(0)->SetMarked(true);
    menu.AddSeparatorItem();
    menu.AddItem(MakeFolderItem("Home", DirectoryPath(B_USER_DIRECTORY)));

    // Of a long path it is the end that tells.
    constexpr float kMarkerRoom = 30;
    std::string label = fFolder;
    fFolderField->TruncateString(&label, B_TRUNCATE_BEGINNING, fFolderField->Bounds().Width() - kMarkerRoom);
    fFolderField->MenuItem()->SetLabel(label.c_str());
}

// Null for what is not listed: hidden names, broken links, devices and pipes, and whatever the filter refuses.
std::unique_ptr<FileItem> FilePanelWindow::MakeItem(const entry_ref& ref) const
{
    BNode node(&ref);
    struct stat status { };
    if (ref.name.starts_with('.') || node.GetStat(&status) != B_OK)
        return nullptr;
    if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode))
        return nullptr;

    auto item = std::make_unique<FileItem>(ref.name, status);
    // Asked last, so the filter sees only folders and regular files with visible names, and the
    // file type is worked out only when there is a filter.
    if (fFilter && !fFilter->Filter(&ref, &node, &status, FileType(ref.Path()).c_str()))
        return nullptr;
    return item;
}

std::vector<const FileItem*> FilePanelWindow::Selection() const
{
    // In the order of the list. The pointers hold only until ReadFolder() clears fItems.
    std::vector<const FileItem*> selection;
    for (const auto& item : fItems) {
        if (item->IsSelected())
            selection.push_back(item.get());
    }
    return selection;
}

std::string FilePanelWindow::PathOf(const std::string& name) const
{
    return BPath(fFolder.c_str(), name.c_str()).Path();
}

void FilePanelWindow::SelectionChanged()
{
    const auto selection = Selection();
    // Selecting a folder, or nothing, leaves the name typed so far.
    if (fNameField && selection.size() == 1 && !selection.front()->IsFolder())
        fNameField->SetText(selection.front()->Name().c_str());
    UpdateDefaultButton();
}

void FilePanelWindow::UpdateDefaultButton()
{
    // A save panel's button stays enabled, so that Enter right after the last typed key is never lost.
    fDefaultButton->SetEnabled(fNameField || fList->CurrentSelection() >= 0);
}

void FilePanelWindow::Enter(const std::string& path)
{
    if (!SetFolder(path))
        Complain("The folder \"" + path + "\" cannot be opened.");
}

void FilePanelWindow::GoUp()
{
    if (const std::string parent = ParentOf(fFolder); !parent.empty())
        Enter(parent);
}

// A single selected folder is entered, except when the default button confirms it in an open panel
// that chooses folders. So there a double click on "docs" goes into it, while the button sends it
// as a ref. In a save panel the button enters a selected folder too, before any name is
// considered.
void FilePanelWindow::OpenSelection(bool byDefaultButton)
{
    const auto selection = Selection();
    const bool choosesFolders = !fNameField && (fOptions.nodeFlavors & B_DIRECTORY_NODE);
    if (selection.size() == 1 && selection.front()->IsFolder() && !(byDefaultButton && choosesFolders)) {
        Enter(PathOf(selection.front()->Name()));
        // Entering the folder may have deleted the selected items, so the selection must not be
        // used any more.
        return;
    }
    if (fNameField) {
        Save();
        return;
    }

    BMessage reply = fMessage;
    for (const FileItem* item : selection) {
        const entry_ref ref(PathOf(item->Name()));
        // A mixed selection is narrowed to the permitted kinds: with B_FILE_NODE alone, a folder
        // chosen along with two files is dropped and two refs are sent.
        if (item->IsFolder() ? choosesFolders : fOptions.nodeFlavors & B_FILE_NODE)
            reply.AddRef("refs", &ref);
    }
    // If nothing permitted is left, the panel stays open and sends nothing.
    if (reply.HasRef("refs"))
        Finish(reply);
}

void FilePanelWindow::Save()
{
    const std::string name = fNameField->Text();
    if (name.empty())
        return;
    if (name.find('/') != name.npos) {
        Complain("A file name cannot contain \"/\".");
        return;
    }

    const BEntry entry(PathOf(name).c_str(), true);
    // The name of an existing folder, ".." included, leads into that folder instead of saving.
    if (entry.IsDirectory()) {
        Enter(PathOf(name));
        return;
    }
    if (!entry.Exists()) {
        SendSave(fFolder, name);
        return;
    }

    // Asked without blocking, so that the panel's owner can lock the window meanwhile.
    auto* answer = new BMessage(kReplaceAnswered);
    // The answer carries its own folder and name, because both can change in the panel while the
    // alert is open.
    answer->AddString("folder", fFolder);
    answer->AddString("name", name);
    const std::string question = "The file \"" + name + "\" already exists in this folder. Do you want to replace it?";
    auto* alert = new BAlert("", question.c_str(), "Replace", "Cancel", nullptr, B_WIDTH_AS_USUAL, B_WARNING_ALERT);
    // Button 1 is "Cancel"; only button 0 leads to SendSave().
    alert->SetShortcut(1, B_ESCAPE);
    alert->Go(new BInvoker(answer, this));
}

void FilePanelWindow::SendSave(const std::string& folder, const std::string& name)
{
    // Starts from a copy of the owner's message, so the fields it came with go back with the reply
    // and fMessage stays as it was for the next use.
    BMessage reply = fMessage;
    const entry_ref directory(folder);
    reply.AddRef("directory", &directory);
    reply.AddString("name", name);
    Finish(reply);
}

void FilePanelWindow::Finish(const BMessage& reply)
{
    // A second click may have been queued before the panel went away.
    if (IsHidden())
        return;
    // Once hidden, a second confirmation or a late answer to the replace question is dropped by
    // the test above. A panel that stays open sends a reply for each confirmation.
    if (fOptions.hidesWhenDone)
        Hide();
    fTarget.SendMessage(&reply);
}

// Hides the panel even if it is meant to stay open after a choice. Escape, the close button and
// the cancel button all end here, and repeating them sends no second notice.
void FilePanelWindow::Cancel()
{
    if (IsHidden())
        return;
    Hide();
    BMessage notice(B_CANCEL);
    notice.AddInt32("old_what", static_cast<int32>(fMessage.what));
    notice.AddPointer("source", fOptions.panel);
    fTarget.SendMessage(&notice);
}

}
