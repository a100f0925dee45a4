/*
 * Sends the order window's commands by message, key or mouse, and checks what they do to the
 * orders, to files on disk and to the clipboard. Commands act on the order the window shows, so a
 * test opens a project and a window and, where it matters, shows an order before it goes on.
 * Questions to the user get their answers beforehand through alerts, and posted is cleared before
 * the step whose messages are looked for. Hours are numbers such as 1230 for 12:30.
 */
#include "base/Paths.h"
#include "editors/ProzView.h"
#include "kit/app/Clipboard.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/ScrollView.h"
#include "kit/storage/FindDirectory.h"
#include "kit/translation/ImageCodec.h"
#include "model/STWorker.h"
#include "tests/editors/OrderWindowFixture.h"
#include "tests/support/Sandbox.h"
#include "widgets/TIOView.h"
#include "widgets/XButton.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::ElementsAre;

// Whole numbers only, as the casts drop any fraction.
std::string Describe(BRect rect)
{
    return "(" + std::to_string(int(rect.left)) + ", " + std::to_string(int(rect.top)) + ", "
        + std::to_string(int(rect.right)) + ", " + std::to_string(int(rect.bottom)) + ")";
}

// Three orders of one worker, each with one subjob.
constexpr const char* kThreeOrders = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                                     "[ITO][First][-][-][2027/01/29][2027/01/22][0][1][2]\n"
                                     "[PB][2][11][2][6][1][0][   8:00][0][One][1003]\n"
                                     "[ITO][Second][-][-][2027/01/29][2027/01/22][0][1][2]\n"
                                     "[PB][2][11][2][6][1][0][   8:00][0][Two][1006]\n"
                                     "[ITO][Third][-][-][2027/01/29][2027/01/22][0][1][2]\n"
                                     "[PB][2][11][2][6][1][0][   8:00][0][Three][1009]\n";

class OrderCommandsTest : public OrderWindowFixture {
protected:
    void Show(std::string_view name)
    {
        BMessage show('OUIx');
        show.AddInt32("order", OrderNamed(name).id);
        Post(show);
    }

    kit::driver::Spot OnBar(std::string_view text, BPoint where)
    {
        ProzBalken* bar = Bar(text);
        return InLayout(Locked([&] { return bar->Frame().LeftTop() + where; }));
    }

    template <typename Value> Value Of(std::string_view text, Value ProzBalken::*field)
    {
        ProzBalken* bar = Bar(text);
        return Locked([&] { return bar->*field; });
    }

    // What a subjob field commits through the application, for the subjob with this text.
    void Commit(uint32 code, std::string_view subjob, const std::string& value)
    {
        BMessage commit(code);
        // The subjob travels as its refID, looked up by its present text, so after a rename the
        // next commit has to use the new text.
        commit.AddInt32("pbRef", Of(subjob, &ProzBalken::refID));
        commit.AddString("_value", value);
        commit.AddString("_cancel", "no");
        Post(commit);
    }

    std::vector<std::string> OrderNames()
    {
        const ProjectLock lock;
        std::vector<std::string> names;
        for (const auto& order : STOrder::getSTOrder()->Orders())
            names.push_back(order->name);
        return names;
    }
};

TEST_F(OrderCommandsTest, ARubberBandMakesASubjobOfTheMaintainerWithTheDefaultHours)
{
    OpenSample();
    OpenWindow();
    Show("Wardrobe");
    posted.Clear();
    // The band runs from (25, 85) to (83, 117). Its left and top go down to the grid of ten and
    // its right and bottom go up, which gives (20, 80, 90, 120).
    kit::driver::Drag(InLayout(BPoint(25, 85)), BPoint(58, 32));
    ASSERT_EQ(BarTexts().size(), 4u);
    const ProzBalken* added = Bar("-");
    EXPECT_EQ(Locked([&] { return Describe(added->storedFrame); }), "(20, 80, 90, 120)");
    EXPECT_EQ(Locked([&] { return added->workerID; }), 1) << "Martin is the maintainer";
    EXPECT_EQ(Locked([&] { return added->hours; }), 3200);
    EXPECT_EQ(Locked([&] { return added->status; }), kSubjobOpen);
    EXPECT_EQ(Locked([&] { return OrderNamed("Wardrobe").allHours; }), 16'00 + 32'00 + 16'00 + 32'00);
    EXPECT_FALSE(posted.With('TUPD').empty());

    // A band held still is one cell, and the subjob five cells by three.
    kit::driver::Press(InLayout(BPoint(335, 25)));
    // Released with no move in between: (335, 25) lies in the cell at (330, 20), and the frame is
    // 50 x 30 from there.
    kit::driver::Release();
    kit::driver::Settle();
    EXPECT_THAT(BarTexts(), testing::Contains("-").Times(2));
    // Both new subjobs have the text "-", so the second one is taken from the end of the order's
    // list.
    EXPECT_EQ(
        Locked([&] { return Describe(OrderNamed("Wardrobe").subjobs.back()->storedFrame); }), "(330, 20, 380, 50)");
}

TEST_F(OrderCommandsTest, TheHoursEditorTakesHoursAndRefusesWhatIsNone)
{
    OpenSample();
    OpenWindow();
    Show("Wardrobe");
    kit::driver::QuickClick(OnBar("Assemble", BPoint(40, 20)));

    const std::pair<const char*, TInt> cases[] = { { "12:30", 1230 }, { "7,75", 745 }, { "  8", 800 }, { "abc", 800 },
        { "-3", 800 }, { "12345", 800 }, { "9999:59", 999959 }, { "", 999959 } };
    // Each row starts with the hours the former one left, which is how a refusal shows: "abc",
    // "-3" and "12345" leave the 800 of "  8". Decimals are parts of an hour, so 7,75 is 7:45.
    for (const auto& [typed, hours] : cases) {
        Commit('PBRU', "Assemble", typed);
        EXPECT_EQ(Of("Assemble", &ProzBalken::hours), hours) << typed;
    }

    // The same hours again re-plan nothing, but the editors close and the calendar is told.
    Commit('PBRU', "Assemble", "32:00");
    // The commit before this only brings back 32:00 after the table's last value; the one that
    // follows is the repeat being watched.
    posted.Clear();
    Commit('PBRU', "Assemble", "32:00");
    EXPECT_TRUE(posted.With('OSAM').empty());
    EXPECT_FALSE(posted.With('WBRA').empty());
    EXPECT_TRUE(Locked([&] { return Find<TIOView>("pbtim")->IsHidden(); }));

    Commit('PBIF', "Assemble", "Assemble and glue");
    EXPECT_EQ(Of("Assemble and glue", &ProzBalken::hours), 3200);
    Commit('PBIF', "Assemble and glue", std::string(100, 'x'));
    // Assemble is the middle one of the three bars. Of the 100 characters 80 are kept.
    EXPECT_EQ(BarTexts()[1], std::string(80, 'x'));
}

TEST_F(OrderCommandsTest, HoursTypedForOneBarStayWithItWhenAnotherIsClicked)
{
    OpenSample();
    OpenWindow();
    Show("Wardrobe");
    kit::driver::QuickClick(OnBar("Assemble", BPoint(40, 20)));
    kit::driver::Click(Find<TIOView>("pbtim"));
    // The backspaces empty the field, so that 5 stands alone and is read as 5:00. No Enter is
    // typed: the click on the other bar commits it.
    kit::driver::Type(Window(), "\b\b\b\b\b\b\b5");
    kit::driver::QuickClick(OnBar("Lacquer", BPoint(40, 20)));
    kit::driver::Settle();
    EXPECT_EQ(Of("Assemble", &ProzBalken::hours), 500);
    EXPECT_EQ(Of("Lacquer", &ProzBalken::hours), 1600);
}

TEST_F(OrderCommandsTest, DeletingAsksFirstAndKeepsTheLastOrder)
{
    OpenProject(kThreeOrders);
    OpenWindow();
    alerts.AnswerNext(0);
    Send('ODel');
    EXPECT_THAT(OrderNames(), ElementsAre("First", "Second", "Third"));
    ASSERT_EQ(alerts.Count(), 1u);
    EXPECT_EQ(alerts.Alerts()[0].text, "Delete the order First?");

    // The window shows the order before the first, the last one, and the list's notice steps back once more.
    alerts.AnswerNext(1);
    Send('ODel');
    EXPECT_THAT(OrderNames(), ElementsAre("Second", "Third"));
    // With Second and Third left, the step before the first leads to Third and one more step back
    // to Second.
    EXPECT_EQ(ShownName(), "Second");

    Send('ODel');
    Send('ODel');
    EXPECT_THAT(OrderNames(), ElementsAre("Third"));
    // Cleared so that the list below has this command's text alone: for the last order there is a
    // notice and no question.
    alerts.Clear();
    Send('ODel');
    EXPECT_THAT(OrderNames(), ElementsAre("Third"));
    EXPECT_EQ(alerts.Texts(), std::vector<std::string> { "Don't delete LAST Order! " });
}

TEST_F(OrderCommandsTest, ATemplateIsWrittenAndTheTemplatePanelReadsItBack)
{
    OpenSample();
    OpenWindow();
    Show("Wardrobe");
    const std::string path = PathBesideProgram("templates", "Roof", ".otp");
    for (const char* name : { "Roof.otp", "Roof" }) {
        // Removed in each round, or the file written for the first name would let the second one
        // pass.
        std::filesystem::remove(path);
        posted.Clear();
        BMessage answer('ONA_');
        answer.AddString("name", name);
        Post(answer);
        EXPECT_TRUE(std::filesystem::exists(path)) << name;
        EXPECT_FALSE(posted.With('SCTM').empty());
    }

    BMessage load('O+TF');
    load.AddString("fname", "Roof");
    Post(load);
    ASSERT_EQ(OrderNames().size(), 21u);
    // The template comes in as a further order, with a name of its own and the three subjobs it
    // was written with.
    EXPECT_EQ(ShownName(), "TEMPLATE");
    EXPECT_THAT(BarTexts(), ElementsAre("Lacquer", "Assemble", "Cut panels"));

    // A name that would lead out of the templates folder writes nothing.
    BMessage outside('ONA_');
    outside.AddString("name", "../Roof");
    Post(outside);
    // Looks in the folder above templates, where "../Roof" would have led.
    EXPECT_FALSE(std::filesystem::exists(PathBesideProgram("", "Roof", ".otp")));
    EXPECT_EQ(alerts.Count(), 1u);
}

TEST_F(OrderCommandsTest, ThePictureOfTheLayoutGoesToAFileAndTheClipboard)
{
    OpenSample();
    const std::string file = kit::DirectoryPath(B_USER_DIRECTORY) + "/job.png";
    OpenWindow(false);
    Send('OPCL');
    EXPECT_EQ(alerts.Texts(), std::vector<std::string> { "grow window first.." });
    EXPECT_FALSE(std::filesystem::exists(file));

    Post('GROW');
    Send('O2dt');
    Send('OPCL');
    EXPECT_EQ(alerts.Texts().back(), "Memos to Clipboard\n\tnot implemented..");
    EXPECT_FALSE(std::filesystem::exists(file));

    Send('O2dt');
    Show("Wardrobe");
    const BRect frame = Locked([&] { return Layout()->Frame(); });
    Send('OPCL');
    const std::optional<kit::RasterImage> image = kit::DecodeImage(FileContents(file));
    ASSERT_TRUE(image);
    // A BRect includes its last pixel, so it covers one pixel more than its Width says.
    EXPECT_EQ(image->width, int(frame.Width()) + 1);
    EXPECT_EQ(image->height, int(frame.Height()) + 1);
    EXPECT_EQ(alerts.Count(), 2u);

    // The clipboard's data may be read only between Lock and Unlock, so the checks on it stand
    // inside.
    ASSERT_TRUE(be_clipboard->Lock());
    const BMessage* data = be_clipboard->Data();
    BMessage archive;
    EXPECT_EQ(data->FindMessage("image/x-vnd.Be-bitmap", &archive), B_OK);
    EXPECT_EQ(data->GetRect("rect"), frame.OffsetToCopy(0, 0));
    be_clipboard->Unlock();

    // The layout view is back in its place.
    EXPECT_TRUE(Locked([&] { return dynamic_cast<BScrollView*>(Layout()->Parent()) != nullptr; }));
    EXPECT_EQ(Locked([&] { return Layout()->Frame(); }), frame);
    EXPECT_EQ(BarTexts().size(), 3u);
}

TEST_F(OrderCommandsTest, F12AddsTheDeleteButtonOncePerWindow)
{
    OpenSample();
    OpenWindow();
    XButton* button = Find<XButton>("odel");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Locked([&] { return button->IsHidden(); }));
    kit::driver::PressKey(Window(), B_F12_KEY);
    EXPECT_FALSE(Locked([&] { return button->IsHidden(); }));
    EXPECT_EQ(OrderWindow::kbo_ord, 1);
    kit::driver::PressKey(Window(), B_F12_KEY);
    EXPECT_FALSE(Locked([&] { return button->IsHidden(); }));

    kit::driver::CloseWindow(Window());
    kit::driver::Settle();
    // kbo_ord belongs to the class and outlives the window: closing has to bring it back to 0 for
    // the next one.
    EXPECT_EQ(OrderWindow::kbo_ord, 0);
    OpenWindow();
    kit::driver::PressKey(Window(), B_F12_KEY);
    // Looked up anew, as the button found at first belonged to the closed window.
    EXPECT_FALSE(Locked([&] { return Find<XButton>("odel")->IsHidden(); }));
}

} // namespace
