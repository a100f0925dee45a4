// The preferences window of the real program: what it changes shows in the calendar and the HTML order table at
// once, and is there again after a restart.

#include "base/Paths.h"
#include "kit/interface/Palette.h"
#include "kit/storage/Node.h"
#include "settings/Colors.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"
#include "timeline/TimelineGeometry.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::HasSubstr;

// A BRect's width is right minus left, so these bounds cover 1001 by 601 pixels, the size that
// Start() gives the window.
constexpr BRect kWindowBounds(0, 0, 1000, 600);
constexpr int32 kTimelineTop = 64;
constexpr BPoint kFileMenu(20, 10);
constexpr BPoint kFirstMenuItem(30, 12);
constexpr BPoint kEmptyTimeline(600, 570);

// In the preferences window: the page list, and the places on the pages that the test uses.
constexpr BPoint PageItem(int32 page)
{
    // The entries are 17 pixels apart: page 5 is clicked at y = 102, page 7 at y = 136.
    return { 40, 17.0f + 17 * page };
}
constexpr BPoint kBarHeightField(199, 83);
constexpr BPoint kColorField(197, 33);
constexpr BPoint kGroupField(297, 33);
constexpr BPoint kFirstTile(227, 89);
constexpr float kMenuItemPitch = 20;
constexpr float kFirstMenuItemMiddle = 11;
constexpr int32 kColorsPage = 5;
constexpr int32 kParameterPage = 7;
constexpr int32 kFormatterPage = 9;
constexpr int32 kBackgroundItem = 17;
constexpr int32 kHtmlItem = 4;

// The cell of the colour control's palette in a row and column, and the colour it stands for.
BPoint PaletteCell(int32 row, int32 column)
{
    return { 171.0f + 8 * column, 72.0f + 8 * row };
}

bool SameColor(rgb_color a, rgb_color b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Runs the program on a private display and judges it by screenshots and by the files it leaves.
// The ASSERT macros in the helpers only leave the helper itself, so a test wraps these calls in
// ASSERT_NO_FATAL_FAILURE to stop there too.
class PreferencesWindow : public testing::Test {
protected:
    PreferencesWindow()
    {
        // Done here and not in Start(), so that the first start finds no settings and a second
        // start within the test finds those of the first.
        std::filesystem::remove_all(HomePath(".config/HHarvetone"));
        std::filesystem::copy_file(ProgramPath("harvetone"), fProgram, std::filesystem::copy_options::skip_existing);
    }

    // May be called again after Quit(). It renews fWindow, but fPreferences keeps the old window's
    // id until OpenPreferences() runs.
    Process& Start()
    {
        // The day is fixed because ShowsKnobsAtPitch() looks for a knob on a fixed date in
        // February 2027.
        Process& program = fSession.Start({ "env", std::string("HARVETONE_TODAY=") + kSampleProjectDay, fProgram });
        fWindow = fSession.WaitForWindow("Haiku.Harvetone");
        fSession.Xdotool({ "windowsize", "--sync", std::to_string(fWindow), "1001", "601" });
        fSession.Focus(fWindow);
        return program;
    }

    void OpenProject()
    {
        // Until the window has drawn itself the spot is black, with a sum of 0; the menu is used
        // only after that.
        ASSERT_TRUE(WaitUntil([&] {
            const rgb_color color = ColorAt(kEmptyTimeline);
            return color.red + color.green + color.blue > 0;
        }));
        ChooseFromFileMenu([&](XSession::WindowId menu) { fSession.Click(menu, kFirstMenuItem); });
        fSession.Focus(fSession.WaitForWindow("Open"));
        fSession.Key("Down");
        fSession.Key("Return");
        ASSERT_TRUE(fSession.WaitUntilGone("Open"));
        fSession.Focus(fSession.WaitForWindow("Joinery.hvn"));
        // The rows must already have the pitch in fPitch, or this wait runs out.
        ASSERT_TRUE(WaitUntil([&] { return !TimelinePixels().empty() && ShowsKnobsAtPitch(fPitch); }));
    }

    void OpenPreferences()
    {
        ChooseFromFileMenu([&](XSession::WindowId) {
            fSession.Key("p");
            fSession.Key("Return");
        });
        fPreferences = fSession.WaitForWindow("Preferences");
        fSession.Focus(fPreferences);
    }

    // Hands the newest pop-up to choose, which must pick an item or otherwise close the menu: the
    // method then waits until no pop-up is left.
    template <typename Choice> void ChooseFromFileMenu(Choice choose)
    {
        fSession.Focus(fWindow);
        fSession.Click(fWindow, kFileMenu);
        ASSERT_TRUE(WaitUntil([&] { return !fSession.PopUps().empty(); }));
        choose(fSession.PopUps().back());
        ASSERT_TRUE(WaitUntil([&] { return fSession.PopUps().empty(); }));
    }

    void ShowPage(int32 page) { fSession.Click(fPreferences, PageItem(page)); }

    // Opens a menu field of the preferences window and clicks its item.
    void ChooseItem(BPoint field, int32 item)
    {
        fSession.Click(fPreferences, field);
        ASSERT_TRUE(WaitUntil([&] { return !fSession.PopUps().empty(); }));
        fSession.Click(fSession.PopUps().back(), BPoint(40, kFirstMenuItemMiddle + kMenuItemPitch * item));
        ASSERT_TRUE(WaitUntil([&] { return fSession.PopUps().empty(); }));
    }

    // Takes a new screenshot on each call, so it can be polled inside WaitUntil.
    rgb_color ColorAt(BPoint where) const { return fSession.Screenshot(fWindow)->PixelAt(where.x, where.y); }

    // Whether Anna's knob of early February lies in her row, at this pitch of the rows. Below it, in the next row
    // at the usual pitch, there is no knob that day.
    bool ShowsKnobsAtPitch(float pitch) const
    {
        const TimelineGeometry geometry { 2026, 12, 3, 125, kWindowBounds.Width() - 16 };
        const float y = kTimelineTop + TimelineGeometry::kHeaderHeight + geometry.RowFrame(1, pitch).bottom - 4;
        const qj_calday day { 2027, 2, 3 };
        const rgb_color color = ColorAt({ geometry.DayX(*geometry.DayOf(day)) + geometry.DayWidth() / 2, y });
        // A knob's green and blue must both exceed its red by more than 20. Any grey fails, having
        // three equal parts.
        return color.green > color.red + 20 && color.blue > color.red + 20;
    }

    std::string TimelinePixels() const
    {
        const auto screen = fSession.Screenshot(fWindow);
        const std::string_view bytes(static_cast<const char*>(screen->Bits()), screen->BitsLength());
        // Leaves out the 64 pixel rows above the timeline. A screenshot with fewer rows than that
        // would make substr throw.
        return std::string(bytes.substr(kTimelineTop * screen->BytesPerRow()));
    }

    // What the table's page says of its columns, after Ctrl+B.
    std::string HtmlColumns()
    {
        const std::string path = TemporaryFilePath("userdefout.html");
        // With the old page gone, the wait below can only be met by a newly written one, and its
        // closing tag shows that the page has been written to the end.
        std::filesystem::remove(path);
        fSession.Focus(fWindow);
        fSession.Key("ctrl+b");
        EXPECT_TRUE(WaitUntil([&] { return FileContents(path).find("</HTML>") != std::string::npos; }));
        const std::string page = FileContents(path);
        const size_t start = page.find("Zeta151: [");
        // The marker is 10 characters long, so the result is what stands between the brackets.
        // Without the marker the whole page is returned, and a failed comparison then prints it.
        return start == page.npos ? page : page.substr(start + 10, page.find(']', start) - start - 10);
    }

    void Quit(Process& program)
    {
        fSession.Focus(fWindow);
        fSession.Key("alt+q");
        ASSERT_EQ(program.Wait(), 0) << program.Output();
        // Waiting for the window to go keeps the WaitForWindow() of a later Start() from finding
        // the old one.
        ASSERT_TRUE(fSession.WaitUntilGone("Harvetone"));
    }

    void Look(const std::string& name, XSession::WindowId window)
    {
        if (const char* folder = std::getenv("HARVETONE_SCREENSHOTS"))
            fSession.SaveScreenshot(std::string(folder) + "/" + name + ".png", window);
    }

    // The table's page is handed to the desktop, which has no browser here and would say so in an alert.
    const FakeProgram fBrowser { "xdg-open" };
    const std::string fProgram = SandboxPath("harvetone");
    const std::string fProject
        = PutFile(HomePath(".local/share/Harvetone/defs/Joinery.hvn"), FileContents(SampleProjectPath()));
    XSession fSession;
    XSession::WindowId fWindow = 0;
    XSession::WindowId fPreferences = 0;
    // The row pitch that OpenProject() expects; a test that changes the bar height must set it
    // before opening the project again.
    float fPitch = 24;
};

TEST_F(PreferencesWindow, ItsChangesShowAtOnceAndLastAfterARestart)
{
    Process& program = Start();
    ASSERT_NO_FATAL_FAILURE(OpenProject());
    // Shows that the check for 30 fails at the usual pitch, so its success further down really
    // comes from the new height.
    EXPECT_FALSE(ShowsKnobsAtPitch(30));
    EXPECT_EQ(HtmlColumns(), "90134isc");
    OpenPreferences();

    // Higher rows.
    ShowPage(kParameterPage);
    fSession.Click(fPreferences, kBarHeightField);
    fSession.Type("30");
    fSession.Key("Return");
    ASSERT_TRUE(WaitUntil([&] { return ShowsKnobsAtPitch(30); }));
    Look("parameter", fPreferences);

    // Another background for the calendar.
    ShowPage(kColorsPage);
    ASSERT_NO_FATAL_FAILURE(ChooseItem(kColorField, kBackgroundItem));
    // The palette is laid out in rows of 32, so row 3 and column 20 are colour 3 * 32 + 20 = 116,
    // the same cell that is clicked next.
    const rgb_color chosen = kit::palette_color(3 * 32 + 20);
    fSession.Click(fPreferences, PaletteCell(3, 20));
    ASSERT_TRUE(WaitUntil([&] { return SameColor(ColorAt(kEmptyTimeline), chosen); })) << "the calendar follows";
    Look("colors", fPreferences);
    Look("calendar", fWindow);

    // The HTML table's status column goes behind the order number.
    ShowPage(kFormatterPage);
    // The window grows for this page, and the places clicked below hold only once it has done so.
    ASSERT_TRUE(WaitUntil([&] { return fSession.FrameOf(fPreferences).Width() > 800; }));
    ASSERT_NO_FATAL_FAILURE(ChooseItem(kGroupField, kHtmlItem));
    fSession.MoveMouse(fPreferences, kFirstTile);
    fSession.Press();
    // The pointer moves in steps of 10 pixels with the button down, from x = 227 to 297, so the
    // window sees a drag under way and not a single jump.
    for (float x = 10; x <= 70; x += 10)
        fSession.MoveMouse(fPreferences, kFirstTile + BPoint(x, 0));
    fSession.Release();
    Look("formatter", fPreferences);
    // The first two columns have changed places: 90 has become 09, and the rest is as before.
    EXPECT_EQ(HtmlColumns(), "09134isc");

    ASSERT_NO_FATAL_FAILURE(Quit(program));
    // The files are read after the program has ended, so anything it writes on quitting is in
    // them.
    BNode preferences(HomePath(".config/HHarvetone/HWQH_preferences").c_str());
    EXPECT_EQ(preferences.ReadAttrString("templ_html"), "09134isc");
    // Starts at 0, so a missing attribute fails the comparison with 30.
    int32 barHeight = 0;
    preferences.ReadAttr("bar_height", B_INT32_TYPE, 0, &barHeight, sizeof barHeight);
    EXPECT_EQ(barHeight, 30);
    const std::string colors = FileContents(HomePath(".config/HHarvetone/hvn.colors"));
    // Has to be an ASSERT, as the next line reads bytes 72 to 74 and a shorter file would not have
    // them.
    ASSERT_EQ(colors.size(), 88u);
    EXPECT_TRUE(SameColor(make_color(colors[72], colors[73], colors[74]), chosen));

    Start();
    // The background is checked before a project is open, so it can only come from the stored
    // settings.
    EXPECT_TRUE(WaitUntil([&] { return SameColor(ColorAt(kEmptyTimeline), chosen); }));
    fPitch = 30;
    ASSERT_NO_FATAL_FAILURE(OpenProject());
    EXPECT_EQ(HtmlColumns(), "09134isc");
}

} // namespace
