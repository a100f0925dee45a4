/*
 * Drives the statistics window with clicks, keys and posted messages, then checks its title,
 * height, chart data, image files and the codes that reach the application. A test first creates
 * its project and then calls OpenWindow, which sets the window pointer and the messenger that the
 * other helpers use. Helpers that act on the window wait for it to settle before the test reads a
 * result. Chart and list state is shared with the window's thread, so it is read through Locked,
 * which takes the window lock before the project lock. Route plays the application's part and
 * hands selected messages back to the window.
 */
#include "stats/TartWin.h"

#include "base/ProjectLock.h"
#include "kit/app/Clipboard.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/ListView.h"
#include "kit/interface/TextControl.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Autolock.h"
#include "kit/support/Trace.h"
#include "kit/testing/AlertDriver.h"
#include "kit/testing/InputDriver.h"
#include "kit/translation/ImageCodec.h"
#include "settings/Prefs.h"
#include "stats/TartView.h"
#include "tests/stats/ChartProjects.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/WidgetFixture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The application passes these on to the statistics window.
constexpr uint32 kWindowCodes[] = { 'TIMG', '4123', 'TUPD', 'WB_A', 'WBRA' };

class TartWinTest : public testing::Test {
protected:
    TartWinTest()
        : app([this](BMessage* message) { Route(message); })
    {
        // The preferences are one shared object and closing a window writes to them, so each test
        // starts again from chart 0 and a frame 430 wide and 120 high.
        Prefs* prefs = Prefs::getSTPrefs();
        prefs->last_stat_view = 0;
        prefs->t_win_rect = BRect(120, 100, 550, 220);
    }

    ~TartWinTest() override
    {
        // The window goes first, because it draws from the project's records. The application
        // object is a member and so outlives this whole body.
        Close();
        fProject.reset();
        kit::driver::Settle();
    }

    void OpenWindow(int32 lastChart = 0)
    {
        // The window takes its first chart from the preferences, not from an argument, so this
        // must be set before getTartWin runs.
        Prefs::getSTPrefs()->last_stat_view = lastChart;
        {
            const ProjectLock lock;
            fWindow = TartWin::getTartWin(BRect(), BMessage('_TW_'));
        }
        {
            const ProjectLock lock;
            // The messenger still tells whether the window lives after fWindow has become a
            // dangling pointer. IsOpen and Close therefore ask it and not the pointer.
            fMessenger = BMessenger(fWindow);
        }
        kit::driver::Settle();
        // Codes posted while opening are dropped, so that later checks see only what the test
        // itself caused.
        app.Posts().Clear();
    }

    void Route(BMessage* message)
    {
        const ProjectLock lock;
        // Other codes stop here. '4000', for one, reaches the application but is not handed back,
        // although it would close the window.
        if (std::ranges::find(kWindowCodes, message->what) != std::end(kWindowCodes))
            fMessenger.SendMessage(message);
    }

    bool IsOpen() const { return fMessenger.IsValid(); }

    void Close()
    {
        // LockTarget fails once the window is gone, so the destructor can call this after a test
        // has closed the window itself. Quit needs the lock and ends the window along with it, so
        // no unlock follows.
        if (fMessenger.LockTarget())
            fWindow->Quit();
        kit::driver::Settle();
    }

    template <typename Function> auto Locked(Function&& function)
    {
        // Keep this order of locks everywhere, since taking them the other way round can deadlock.
        // The plain auto return type hands back a value and not a reference, so a copied colour or
        // string stays good after both locks are released.
        const BAutolock windowLock(fWindow);
        const ProjectLock projectLock;
        return function();
    }

    void Send(const BMessage& message)
    {
        // Posting only queues the message. Do not call this from inside Locked: the window's
        // thread needs the window lock to handle it.
        fWindow->PostMessage(&message);
        kit::driver::Settle();
    }

    void Choose(int32 entry)
    {
        // The frame is read under the locks, but the click comes after their release so that the
        // window can react. The click hits the middle of the row: a top of 36 and a bottom of 54
        // give y = 45.
        const BRect item = Locked([&] { return fWindow->ChartList()->ItemFrame(entry); });
        kit::driver::Click({ fWindow->ChartList(), BPoint(20, (item.top + item.bottom) / 2) });
    }

    float Height() const { return fWindow->Bounds().Height(); }

    void SnapTo(const std::string& path)
    {
        // This sets the text without pressing Enter, so the image must go to whatever the field
        // holds when 'TIMG' is handled.
        Locked([&] { fWindow->PathField()->SetText(path.c_str()); });
        Send(BMessage('TIMG'));
    }

    std::string PathText()
    {
        return Locked([&] { return std::string(fWindow->PathField()->Text()); });
    }

    std::string Home() const { return kit::DirectoryPath(B_USER_DIRECTORY); }

    RecordingApp app;
    kit::AlertDriver alerts;
    // Optional, so that a test can end the project while the window is still open. The reset in
    // the destructor then does nothing.
    std::optional<TestProject> fProject;
    TartWin* fWindow = nullptr;
    BMessenger fMessenger;
};

TEST_F(TartWinTest, OpensOnTheLastChartShown)
{
    fProject.emplace();
    OpenWindow(kChartOrderBars);

    EXPECT_EQ(fWindow->Title(), "Statistic: Joinery");
    Locked([&] {
        for (const char* name : { "bview", "gedoens", "scroll_gedoens", "spath", "iconbar", "c2d", "TartsWin" })
            EXPECT_NE(fWindow->FindView(name), nullptr) << name;
        EXPECT_EQ(fWindow->ChartList()->CountItems(), 15);
        EXPECT_EQ(fWindow->ChartList()->CurrentSelection(), kChartOrderBars);
        EXPECT_EQ(fWindow->ChartView()->gra_mod, kChartOrderBars);
        EXPECT_EQ(fWindow->ChartView()->Links().size(), 20u) << "a row per order";
    });
    EXPECT_EQ(fWindow->CurrentEntry(), kChartOrderBars);
    EXPECT_EQ(PathText(), Home() + "/WQS_J_Bar_A");
    // Each of the 20 rows takes 18 and the rest of the window 75, which makes 435.
    EXPECT_EQ(Height(), 20 * 18 + 75);
    EXPECT_TRUE(fWindow->Flags() & B_NOT_V_RESIZABLE);
}

TEST_F(TartWinTest, ListChartsFitTheWindowToTheirRowsAndPiesMayBeResized)
{
    fProject.emplace();
    OpenWindow(kChartOrderBars);

    Choose(kChartWorkerBars);
    // Heights below 320 are raised to it: 8 * 18 + 75 = 219 becomes 320, while the 435 of 20 rows
    // stands.
    EXPECT_EQ(Height(), 320) << "8 rows ask for 219";
    Choose(kChartOrderBars);
    EXPECT_EQ(Height(), 435);
    // The pie follows the 435 high chart on purpose. After a chart of 320, an untouched height
    // could not be told from the minimum.
    Choose(kChartOrderPie);
    EXPECT_EQ(Height(), 435) << "a pie leaves the height";
    EXPECT_EQ(fWindow->Flags(), B_OUTLINE_RESIZE);
    Locked([&] { EXPECT_TRUE(fWindow->ChartView()->VerticalResize()); });
    Choose(kChartOrderStates);
    EXPECT_EQ(Height(), 320) << "6 rows ask for 183";
    EXPECT_EQ(fWindow->Flags(), B_NOT_V_RESIZABLE);

    // What is on the screen: Martin Huber's bar in his colour.
    Choose(kChartWorkerBars);
    const rgb_color color = Locked([&] { return fWindow->ChartView()->Data().w_pieces[0]->color; });
    // PixelAt is given a point in the window, so the spot in the first worker's bar is converted
    // from the chart view's coordinates.
    const BPoint bar = Locked([&] { return fWindow->ChartView()->ConvertToWindow(BPoint(50, 35)); });
    EXPECT_EQ(Opaque(kit::driver::PixelAt(fWindow, bar)), Opaque(color));
}

TEST_F(TartWinTest, DeselectingTheListShowsTheLastPage)
{
    fProject.emplace();
    OpenWindow(kChartWorkerBars);
    // The message is sent with no row chosen, and the window falls back to entry 14, the last of
    // 15. The suggested file name counts from one, hence statset15.
    Send(BMessage('Gedo'));
    EXPECT_EQ(fWindow->CurrentEntry(), 14);
    EXPECT_EQ(PathText(), Home() + "/WQS_statset15");
    Locked([&] {
        EXPECT_EQ(fWindow->ChartView()->gra_mod, 14);
        EXPECT_TRUE(fWindow->ChartView()->Links().empty());
    });
}

TEST_F(TartWinTest, AChartIndexOutsideTheListSelectsNothing)
{
    fProject.emplace();
    // Valid entries run from 0 to 14. With 20 the list has no selection (-1) and the chart view
    // keeps its initial mode.
    OpenWindow(20);
    Locked([&] {
        EXPECT_EQ(fWindow->ChartList()->CurrentSelection(), -1);
        EXPECT_EQ(fWindow->ChartView()->gra_mod, kChartWorkerSubjobs) << "the chart it starts with";
    });
}

TEST_F(TartWinTest, ReopensWithItsEdgesAndAHeightOf550)
{
    fProject.emplace();
    OpenWindow(kChartWorkerPie);
    EXPECT_EQ(Height(), 320) << "the frame kept at first is 120 high";
    kit::driver::ResizeWindow(fWindow, 700, 500);
    kit::driver::MoveWindow(fWindow, BPoint(200, 150));
    const BRect frame = fWindow->Frame();
    kit::driver::CloseWindow(fWindow);
    ASSERT_FALSE(IsOpen());
    EXPECT_EQ(app.Posts().Codes(), "TARC");
    // Left, top and right are kept, but the bottom is always top + 550. With the top at 150 the
    // saved bottom is 700, although the window was only 500 high.
    EXPECT_EQ(Prefs::getSTPrefs()->t_win_rect, BRect(frame.left, frame.top, frame.right, frame.top + 550));
    EXPECT_EQ(Prefs::getSTPrefs()->last_stat_view, kChartWorkerPie);

    OpenWindow(kChartWorkerPie);
    EXPECT_EQ(fWindow->Frame(), BRect(frame.left, frame.top, frame.right, frame.top + 550));
}

TEST_F(TartWinTest, EscapeAndASecondQuitRequestCloseItOnce)
{
    fProject.emplace();
    OpenWindow();
    fWindow->PostMessage('4000');
    fWindow->PostMessage(B_QUIT_REQUESTED);
    kit::driver::Settle();
    EXPECT_FALSE(IsOpen());
    // fWindow may no longer be used here. The messenger reports the missing target as an error
    // instead of reaching for a deleted object.
    EXPECT_EQ(fMessenger.SendMessage(B_QUIT_REQUESTED), B_BAD_PORT_ID) << "the messenger absorbs the third";
    EXPECT_EQ(app.Posts().Codes(), "TARC");
}

TEST_F(TartWinTest, KeysGoToTheHotkeys)
{
    fProject.emplace();
    OpenWindow();
    kit::driver::PressKey(fWindow, B_F12_KEY);
    EXPECT_THAT(app.Posts().Codes(), HasSubstr("4123"));
    // Neither the list nor the text field may swallow Escape when it has the focus. The window
    // survives the first round because Route does not pass '4000' back, so the second round still
    // has a window to click.
    for (BView* focus : { static_cast<BView*>(fWindow->ChartList()), static_cast<BView*>(fWindow->PathField()) }) {
        kit::driver::Click({ focus, BPoint(20, 10) });
        // The click may post codes of its own, so only those of the key press are compared.
        app.Posts().Clear();
        kit::driver::PressKey(fWindow, B_ESCAPE_KEY);
        EXPECT_EQ(app.Posts().Codes(), "6000 3000 2000 4000 5000 8000 9000") << focus->Name();
    }
}

// The records behind the chart may go in other windows, and the chart must then be drawn from what is left.
TEST_F(TartWinTest, RecordsDeletedElsewhereAreDrawnNoMore)
{
    fProject.emplace();
    OpenWindow(kChartOrderBars);
    {
        // The lock covers just the deletion. Holding it while the message is sent would keep the
        // window from reading the project.
        const ProjectLock lock;
        fProject->Orders().DeleteSingleOrder(0);
    }
    Send(BMessage('WBRA'));
    Locked([&] { EXPECT_EQ(fWindow->ChartView()->Links().size(), 19u); });

    // After the deletion another order stands at index 0. A click on the top row must report that
    // order's id, which shows that the links were rebuilt and not merely shortened.
    const int32 first = Locked([&] { return fProject->Orders().GetOrder(0)->id; });
    app.Posts().Clear();
    kit::driver::Click({ fWindow->ChartView(), BPoint(100, 35) });
    ASSERT_EQ(app.Posts().Codes(), "OUIx");
    EXPECT_EQ(app.Posts().All()[0].GetInt32("order", 0), first);

    Choose(kChartDaysOff);
    {
        const ProjectLock lock;
        fProject->Workers().DeleteSingleWorker(3);
    }
    // No notice at all: the next drawing finds the pieces stale.
    Locked([&] { fWindow->ChartView()->Invalidate(); });
    // Invalidate only asks for a drawing, and the pieces are rebuilt when it takes place. Eight
    // workers less the deleted one leave 7.
    kit::driver::Settle();
    Locked([&] { EXPECT_EQ(fWindow->ChartView()->Data().w_pieces.size(), 7u); });

    // The window outlives its project here. After 'TUPD' it must hold no pieces or links to the
    // old records, and its title ends without a project name.
    fProject.reset();
    Send(BMessage('TUPD'));
    EXPECT_EQ(fWindow->Title(), "Statistic: ");
    Locked([&] {
        EXPECT_TRUE(fWindow->ChartView()->Data().j_pieces.empty());
        EXPECT_TRUE(fWindow->ChartView()->Links().empty()) << "the no-data page";
    });
}

TEST_F(TartWinTest, DataChangesArriveWithTUPD)
{
    fProject.emplace();
    OpenWindow(kChartWorkerBars);
    // The record is changed in place and sends no notice, so 'TUPD' is what brings the new name to
    // the second row, at index 1.
    Locked([&] { fProject->WorkerNamed("Anna Keller").name = "Anna Brandt"; });
    Send(BMessage('TUPD'));
    Locked([&] { EXPECT_EQ(fWindow->ChartView()->Links()[1].piece->name, "Anna Brandt"); });
}

struct ImageCase {
    const char* name;
    const char* signature;
};

// GoogleTest finds this by argument lookup and prints the file name. Otherwise it would dump the
// raw bytes of the two pointers.
void PrintTo(const ImageCase& image, std::ostream* out)
{
    *out << image.name;
}

class TartWinImage : public TartWinTest, public testing::WithParamInterface<ImageCase> { };

TEST_P(TartWinImage, SnapWritesTheFormatThatTheNameSays)
{
    fProject.emplace();
    OpenWindow(kChartWorkerBars);
    const std::string path = HomePath(GetParam().name);
    SnapTo(path);

    const std::string bytes = FileContents(path);
    EXPECT_THAT(bytes, StartsWith(GetParam().signature));
    const std::optional<kit::RasterImage> image = kit::DecodeImage(bytes);
    ASSERT_TRUE(image) << "the image reads back";
    const BRect bounds = Locked([&] { return fWindow->ChartView()->Bounds(); });
    // A BRect's width is right minus left, one less than its pixels: bounds from 0 to 639 have a
    // width of 639 and cover 640 columns.
    EXPECT_EQ(image->width, bounds.IntegerWidth() + 1);
    EXPECT_EQ(image->height, bounds.IntegerHeight() + 1);

    // Martin Huber's bar, in his colour but for what JPEG and the GIF palette make of it.
    const rgb_color color = Locked([&] { return fWindow->ChartView()->Data().w_pieces[0]->color; });
    // The image starts at the chart view's own corner, so row 35, column 50 is the first worker's
    // bar without any conversion.
    const kit::RasterImage::Pixel pixel = image->Row(35)[50];
    EXPECT_NEAR(pixel.red, color.red, 12);
    EXPECT_NEAR(pixel.green, color.green, 12);
    EXPECT_NEAR(pixel.blue, color.blue, 12);
    // No alert means that the image went to the requested path and not to the fallback file.
    EXPECT_TRUE(alerts.Alerts().empty());
}

// A name without an ending gives PNG, and "chart.gif.old" still gives GIF, so the format does not
// hang on the last ending alone.
INSTANTIATE_TEST_SUITE_P(Formats, TartWinImage,
    testing::Values(ImageCase { "chart.png", "\x89PNG" }, ImageCase { "chart", "\x89PNG" },
        ImageCase { "chart.gif", "GIF8" }, ImageCase { "chart.gif.old", "GIF8" }, ImageCase { "chart.jpg", "\xFF\xD8" },
        ImageCase { "chart.tga", "" }),
    [](const testing::TestParamInfo<ImageCase>& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so "chart.gif.old" becomes
        // "chart_gif_old".
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST_F(TartWinTest, SnapTwiceLeavesTheSecondImageOnTheClipboard)
{
    fProject.emplace();
    OpenWindow(kChartWorkerBars);
    const std::string path = HomePath("chart.png");
    SnapTo(path);
    const std::string first = FileContents(path);
    // A different chart is needed, or the second image could equal the first and would not show
    // that the file was replaced.
    Choose(kChartWeeklyHours);
    SnapTo(path);
    EXPECT_NE(FileContents(path), first);

    ASSERT_TRUE(be_clipboard->Lock());
    BMessage archive;
    const status_t found = be_clipboard->Data()->FindMessage("image/x-vnd.Be-bitmap", &archive);
    const BRect rect = be_clipboard->Data()->GetRect("rect", BRect());
    // The clipboard is released before the next assertion, because a failing ASSERT leaves the
    // test at once and would keep it locked.
    be_clipboard->Unlock();
    ASSERT_EQ(found, B_OK);
    const BBitmap pasted(&archive);
    Locked([&] {
        EXPECT_EQ(rect, fWindow->Image()->Bounds());
        EXPECT_EQ(kit::ImageOfBitmap(pasted).pixels, kit::ImageOfBitmap(*fWindow->Image()).pixels);
    });
    // PNG loses nothing, so the pixels of the file must match the window's image exactly, with no
    // tolerance.
    EXPECT_EQ(kit::DecodeImage(FileContents(path))->pixels, kit::ImageOfBitmap(*fWindow->Image()).pixels);
}

TEST_F(TartWinTest, APathTypedIntoTheFieldIsWhereSnapWrites)
{
    fProject.emplace();
    OpenWindow(kChartWorkerPie);
    const std::string path = HomePath("pie chart.gif");
    BTextControl* field = fWindow->PathField();
    kit::driver::Click({ field, BPoint(50, 10) });
    // Command+A selects the suggested path, so that typing replaces it instead of adding to it.
    kit::driver::PressChar(fWindow, 'a', B_COMMAND_KEY);
    // Atomic, because trace lines can come from the window's thread while the test's thread waits.
    std::atomic<int> passedOn = 0;
    kit::SetTraceSink([&](std::string_view text) { passedOn += text.find("TartView ? 'TSpa'") != text.npos; });
    kit::driver::Type(fWindow, path + "\n");
    // The sink refers to a local variable, so it must be removed before the test ends.
    kit::SetTraceSink({});
    EXPECT_EQ(passedOn, 1) << "the window passes the path's message on to the chart view, and there it stays";
    ASSERT_EQ(PathText(), path);
    Locked([&] { EXPECT_FALSE(field->TextView()->IsFocus()) << "Enter gives the focus up"; });

    kit::driver::Click({ fWindow->FindView("c2d") });
    EXPECT_THAT(FileContents(path), StartsWith("GIF8"));
}

// The path is written only once the image is there, and a path that cannot be written is reported.
TEST_F(TartWinTest, AnUnwritablePathFallsBackToTheTemporaryFolderAndSaysSo)
{
    fProject.emplace();
    OpenWindow(kChartWorkerBars);
    const std::string folder = HomePath("charts");
    // A folder with something in it cannot be overwritten or replaced by a file, which makes the
    // write fail.
    std::filesystem::create_directories(folder + "/inside");
    const std::string fallback = kit::DirectoryPath(B_SYSTEM_TEMP_DIRECTORY) + "/tart_image";
    // A file left by an earlier run would otherwise pass for the fallback. Removing a missing file
    // is no error.
    std::filesystem::remove(fallback);

    SnapTo(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/inside")) << "the folder is left as it was";
    ASSERT_EQ(alerts.Texts().size(), 1u);
    EXPECT_EQ(alerts.Texts()[0],
        "The chart image could not be written to:\n" + folder + "\n\nIt was written to this file instead:\n"
            + fallback);
    EXPECT_TRUE(kit::DecodeImage(FileContents(fallback)));
    // Only the owner may read and write the fallback. The mask drops bits beyond the permissions,
    // such as the sticky bit.
    EXPECT_EQ(std::filesystem::status(fallback).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The temporary folder lies in the runtime folder when there is one.
    const std::string saved = getenv("XDG_RUNTIME_DIR");
    // No folder can be made under /proc, so the fallback fails as well. The text of the alert then
    // ends after the first path.
    setenv("XDG_RUNTIME_DIR", "/proc/no-such-folder", 1);
    // "plain" is a file, so no path can lead through it, and its text must survive the attempt.
    SnapTo(PutFile(HomePath("plain"), "text") + "/chart.png");
    // Restored before the ASSERT below, which could leave the test early and pass the broken
    // setting on to later tests.
    setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    ASSERT_EQ(alerts.Texts().size(), 2u);
    EXPECT_EQ(alerts.Texts()[1], "The chart image could not be written to:\n" + HomePath("plain/chart.png"));
    EXPECT_EQ(FileContents(HomePath("plain")), "text");
}

} // namespace
