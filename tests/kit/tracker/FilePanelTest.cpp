/*
 * Drives a file panel with simulated clicks and keys and checks the rows it lists and the messages
 * it posts. The fixture fills a folder on disk, Show opens the panel on it, Listed and Row look at
 * the list under the window's lock, and TakeReply turns the posted answer into a path. Rows are
 * addressed by index, so the tests depend on the sort order.
 */
#include "kit/tracker/FilePanel.h"
#include "kit/interface/ListView.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/Window.h"
#include "kit/storage/NodeInfo.h"
#include "kit/support/Autolock.h"
#include "kit/testing/AlertDriver.h"
#include "kit/testing/InputDriver.h"
#include "kit/testing/MenuDriver.h"
#include "kit/tracker/FileItem.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/Sandbox.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

constexpr const char* kAwkwardName = "it's; a plan.txt";

// Folders pass whatever their type, so they stay open to browsing; files are judged by type and
// not by name, which drops picture.txt, marked image/png.
class TextAndFolders : public BRefFilter {
    bool Filter(const entry_ref*, BNode*, struct stat* status, const char* type) override
    {
        return S_ISDIR(status->st_mode) || std::string_view(type).starts_with("text");
    }
};

class FilePanelTest : public testing::Test {
protected:
    FilePanelTest()
    {
        for (const char* name : { "Zebra.txt", kAwkwardName, ".hidden.txt", "sub/inner.txt" })
            kit::SetFileType(PutFile(folder + "/" + name, "text"), "text/plain");
        kit::SetFileType(PutFile(folder + "/picture.txt", "pixels"), "image/png");
    }

    ~FilePanelTest() override { std::filesystem::remove_all(folder); }

    void Show(file_panel_mode mode)
    {
        const BMessage message('rply');
        panel = std::make_unique<BFilePanel>(mode, nullptr, nullptr, 0, false, &message, &filter);
        panel->SetPanelDirectory(folder.c_str());
        panel->SetSaveText("newname");
        panel->Show();
        kit::driver::Settle();
    }

    // The cast is unchecked, so the named view must really be a View. Listed and Row already hold
    // the lock when they call this, which relies on window locks nesting.
    template <typename View = BView> View* Find(const char* name)
    {
        const BAutolock lock(panel->Window());
        return static_cast<View*>(panel->Window()->FindView(name));
    }

    Names Listed()
    {
        const BAutolock lock(panel->Window());
        const auto* list = Find<BListView>("files");
        Names names;
        for (int32 index = 0; index < list->CountItems(); ++index)
            names.push_back(static_cast<kit::FileItem*>(list->ItemAt(index))->Name());
        return names;
    }

    kit::driver::Spot Row(int32 index)
    {
        const BAutolock lock(panel->Window());
        auto* list = Find<BListView>("files");
        return { list, list->ItemFrame(index).LeftTop() + BPoint(40, 5) };
    }

    // The path that the only reply names, or nothing.
    std::string TakeReply()
    {
        const std::vector<BMessage> replies = app.Posts().With('rply');
        app.Posts().Clear();
        EXPECT_LE(replies.size(), 1u);
        entry_ref ref;
        // Without a reply the ref stays empty and so does the path. An open reply carries refs; a
        // save reply carries directory and name, joined below.
        if (replies.empty() || replies[0].FindRef("refs", &ref) == B_OK)
            return ref.Path();
        replies[0].FindRef("directory", &ref);
        return ref.Path() + "/" + replies[0].GetString("name");
    }

    const std::string folder = HomePath("plans");
    RecordingApp app;
    kit::AlertDriver alerts;
    TextAndFolders filter;
    // Declared last and so destroyed first, while the filter and the application still exist.
    std::unique_ptr<BFilePanel> panel;
};

}

TEST_F(FilePanelTest, ListsWhatTheFilterAcceptsAndRepliesWithTheChosenFile)
{
    std::filesystem::create_symlink("missing", folder + "/broken.txt");
    std::filesystem::create_directory_symlink("sub", folder + "/link");
    Show(B_OPEN_PANEL);
    // Folders come first, and case is ignored, as byte order would put Z before i. The broken link
    // and the hidden file are left out.
    EXPECT_EQ(Listed(), (Names { "link", "sub", kAwkwardName, "Zebra.txt" }));

    kit::driver::Click(Find("default"));
    EXPECT_EQ(TakeReply(), "");
    kit::driver::Click(Row(2));
    kit::driver::Click(Find("default"));
    EXPECT_EQ(TakeReply(), folder + "/" + kAwkwardName);
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(FilePanelTest, MovesThroughFolders)
{
    Show(B_OPEN_PANEL);
    kit::driver::DoubleClick(Row(0));
    EXPECT_EQ(Listed(), Names { "inner.txt" });
    kit::driver::Click(Find("up"));
    kit::driver::DoubleClick(Row(0));
    EXPECT_TRUE(kit::MenuDriver::Choose(Find<BMenuField>("folder"), { "plans" }));
    EXPECT_EQ(Listed().size(), 3u);

    // The list still shows sub, so opening it fails with an alert; the rows stay, and row 2 is
    // still Zebra.txt.
    std::filesystem::remove_all(folder + "/sub");
    kit::driver::DoubleClick(Row(0));
    EXPECT_EQ(alerts.Count(), 1u);
    kit::driver::DoubleClick(Row(2));
    EXPECT_EQ(TakeReply(), folder + "/Zebra.txt");
}

TEST_F(FilePanelTest, CancellingSendsTheNoticeAndThePanelShowsAgainWithFreshContents)
{
    Show(B_OPEN_PANEL);
    const std::function<void()> ways[] = {
        [&] { kit::driver::PressKey(panel->Window(), B_ESCAPE_KEY); },
        [&] { kit::driver::Click(Find("cancel")); },
        [&] { kit::driver::CloseWindow(panel->Window()); },
    };
    for (const auto& cancel : ways) {
        cancel();
        EXPECT_FALSE(panel->IsShowing());
        EXPECT_EQ(app.Posts().WaitFor(B_CANCEL).GetInt32("old_what"), 'rply');
        app.Posts().Clear();
        // From the second round on the file is already gone, and remove then just returns false.
        std::filesystem::remove(folder + "/Zebra.txt");
        panel->Show();
        panel->Show();
        kit::driver::Settle();
        EXPECT_EQ(Listed(), (Names { "sub", kAwkwardName }));
    }
}

TEST_F(FilePanelTest, SavesUnderTheProposedOrTheTypedName)
{
    Show(B_SAVE_PANEL);
    kit::driver::Type(panel->Window(), "\n");
    EXPECT_EQ(TakeReply(), folder + "/newname");

    panel->Show();
    // The backspace empties the field, and neither the empty name nor ../escape is accepted.
    kit::driver::Type(panel->Window(), "\b\n../escape\n");
    EXPECT_EQ(TakeReply(), "");
    EXPECT_EQ(alerts.Count(), 1u);

    // Naming an existing folder enters it, so the second name is saved inside sub.
    kit::driver::Type(panel->Window(), "sub\nGröße\n");
    EXPECT_EQ(TakeReply(), folder + "/sub/Größe");
}

TEST_F(FilePanelTest, AsksBeforeReplacingAFile)
{
    Show(B_SAVE_PANEL);
    // Clicking a row takes over its name, here Zebra.txt, which exists and so raises the question.
    kit::driver::Click(Row(2));
    kit::driver::Click(Find("default"));
    EXPECT_EQ(alerts.Count(), 1u);
    EXPECT_EQ(TakeReply(), "") << "the default answer keeps the file";

    // Button 0 is the one that replaces.
    alerts.AnswerNext(0);
    kit::driver::Click(Find("default"));
    EXPECT_EQ(TakeReply(), folder + "/Zebra.txt");
}
