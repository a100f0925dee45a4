// The real program on the sample project, with the order window worked as a person would: opened from a knob,
// its bars dragged and their worker changed, a deadline taken from the date card, and the project saved.
//
// With HARVETONE_SCREENSHOTS naming a folder, the window's looks are left there as PNG files.

#include "kit/support/Spawn.h"
#include "tests/support/Process.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"
#include "timeline/TimelineGeometry.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int32 kTimelineTop = 64;
constexpr float kRowPitch = 24;
constexpr int32 kAnna = 1;
constexpr int32 kJonas = 2;
constexpr int32 kTom = 6;

// In the order window: its layout view, the buttons of its strip and its date field.
constexpr BPoint kLayout(68, 102);
constexpr BPoint kForward(32, 268);
constexpr BPoint kBackward(32, 235);
constexpr BPoint kModeButton(32, 202);
constexpr BPoint kStripFlipper(9, 72);
constexpr BPoint kDeadline(400, 56);
constexpr BPoint kHoursField(150, 383);
constexpr BPoint kTextField(350, 383);
constexpr BPoint kLinkBox(512, 53);
constexpr BPoint kViewMenu(80, 9);
// On the memo page: New, the amount field, and the first two lines.
constexpr BPoint kNewMemo(100, 203);
constexpr BPoint kAmount(218, 358);
constexpr BPoint kFirstMemo(300, 130);
constexpr BPoint kSecondMemo(300, 184);

size_t Count(const Process& program, std::string_view text)
{
    const std::string output = program.Output();
    size_t count = 0;
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
        ++count;
    return count;
}

// Whether the program writes the text more often than `before` times, in time.
bool WaitForMore(const Process& program, std::string_view text, size_t before)
{
    return WaitUntil([&] { return Count(program, text) > before; });
}

class OrderWindowOnScreen : public testing::Test {
protected:
    Process& Start()
    {
        Process& program = fSession.Start(
            { "env", std::string("HARVETONE_TODAY=") + kSampleProjectDay, ProgramPath("harvetone"), fProject });
        fCalendar = fSession.WaitForWindow("Joinery.hvn");
        fSession.Focus(fCalendar);
        fSession.Xdotool({ "windowsize", "--sync", std::to_string(fCalendar), "1001", "601" });
        EXPECT_TRUE(WaitUntil([&] { return ShowsKnobAt(Spot(kAnna, { 2027, 2, 5 })); }));
        return program;
    }

    BPoint Spot(int32 row, const qj_calday& day) const
    {
        const float y = kTimelineTop + TimelineGeometry::kHeaderHeight + fGeometry.RowFrame(row, kRowPitch).bottom - 4;
        return { fGeometry.DayX(*fGeometry.DayOf(day)) + fGeometry.DayWidth() / 2, y };
    }

    bool ShowsKnobAt(BPoint where) const
    {
        const rgb_color color = fSession.Screenshot(fCalendar)->PixelAt(where.x, where.y);
        return color.green > color.red + 20 && color.blue > color.red + 20;
    }

    // The pixels of a timeline row.
    std::string RowPixels(int32 row) const
    {
        const auto screen = fSession.Screenshot(fCalendar);
        const float top = kTimelineTop + TimelineGeometry::kHeaderHeight + fGeometry.RowFrame(row, kRowPitch).top;
        std::string pixels;
        for (int32 y = top + 2; y < top + kRowPitch - 2; ++y) {
            for (int32 x = fGeometry.LeftBorder(); x < screen->Columns() - 20; ++x) {
                const rgb_color color = screen->PixelAt(x, y);
                pixels += { char(color.red), char(color.green), char(color.blue) };
            }
        }
        return pixels;
    }

    // Opens the order window on the hotel doors, which have neither memos nor links: two orders before the kitchen.
    void OpenHotelDoors(Process& program)
    {
        fSession.Click(fCalendar, Spot(kAnna, { 2027, 2, 5 }), XSession::kRight, 2);
        fOrder = fSession.WaitForWindow("Order: Joinery");
        ASSERT_TRUE(XSession::WaitForOutput(program, "[OrderWindow]: 'OUIx'"));
        fSession.Focus(fOrder);
        fSession.Click(fOrder, kBackward);
        fSession.Click(fOrder, kBackward);
        ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'OBWD'", 1));
    }

    void TypeInto(BPoint field, const std::string& text)
    {
        fSession.Click(fOrder, field);
        std::this_thread::sleep_for(200ms);
        fSession.Type(text);
        fSession.Key("Return");
    }

    // A drag inside the order's layout view, slow enough for the bar's press delay.
    void Drag(BPoint from, BPoint distance)
    {
        fSession.MoveMouse(fOrder, kLayout + from);
        fSession.Press();
        std::this_thread::sleep_for(300ms);
        fSession.MoveMouse(fOrder, kLayout + from + BPoint(distance.x / 2, distance.y / 2));
        std::this_thread::sleep_for(100ms);
        fSession.MoveMouse(fOrder, kLayout + from + distance);
        std::this_thread::sleep_for(100ms);
        fSession.Release();
    }

    void Look(const std::string& name, XSession::WindowId window)
    {
        if (const char* folder = getenv("HARVETONE_SCREENSHOTS"))
            fSession.SaveScreenshot(std::string(folder) + "/" + name + ".png", window);
    }

    // The subjob lines of an order in a project file.
    static std::vector<std::string> SubjobsOf(const std::string& text, const std::string& order, std::string* head)
    {
        std::vector<std::string> lines;
        const size_t start = text.find("[ITO][" + order + "]");
        if (start == std::string::npos)
            return lines;
        size_t end = text.find('\n', start);
        *head = text.substr(start, end - start);
        for (size_t line = end + 1; text.compare(line, 4, "[PB]") == 0; line = end + 1) {
            end = text.find('\n', line);
            lines.push_back(text.substr(line, end - line));
        }
        return lines;
    }

    const TimelineGeometry fGeometry { 2026, 12, 3, 125, 1000 - 16 };
    const std::string fProject = PutFile(HomePath("work/Joinery.hvn"), FileContents(SampleProjectPath()));
    XSession fSession;
    XSession::WindowId fCalendar = 0;
    XSession::WindowId fOrder = 0;
};

TEST_F(OrderWindowOnScreen, BarsDraggedAndReassignedAndADeadlineAreSavedAndShown)
{
    Process& program = Start();
    const std::string jonasBefore = RowPixels(kJonas);
    const std::string tomBefore = RowPixels(kTom);

    // A double click with the secondary button on the kitchen's knob in Anna's row.
    fSession.Click(fCalendar, Spot(kAnna, { 2027, 2, 5 }), XSession::kRight, 2);
    fOrder = fSession.WaitForWindow("Order: Joinery");
    ASSERT_TRUE(XSession::WaitForOutput(program, "[OrderWindow]: 'OUIx'"));
    fSession.Focus(fOrder);
    Look("order-expanded", fOrder);

    for (BPoint button : { kForward, kForward, kForward, kBackward, kBackward, kBackward })
        fSession.Click(fOrder, button);
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'OBWD'", 2));

    // The drawers go two cells down, the lacquering grows by two cells and one, the carcasses go to Tom.
    const size_t shown = Count(program, "[OrderWindow]: 'OSAM'");
    Drag(BPoint(260, 90), BPoint(0, 20));
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'OSAM'", shown));
    const size_t rescans = Count(program, "[OrderWindow]: 'OCHK'");
    Drag(BPoint(405, 55), BPoint(20, 10));
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'OCHK'", rescans));
    const size_t replans = Count(program, "[OrderWindow]: 'OCHK'");
    fSession.Click(fOrder, kLayout + BPoint(160, 40), XSession::kRight);
    ASSERT_TRUE(fSession.WaitForGrab());
    for (const char* key : { "Down", "Down", "Down", "Right", "Down", "Down", "Down", "Down", "Down", "Down", "Down" })
        fSession.Key(key);
    Look("order-context-menu", 0);
    fSession.Key("Return");
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'OCHK'", replans));

    fSession.Click(fOrder, kDeadline);
    const auto card = fSession.WaitForWindow("cc_Zgr");
    fSession.Focus(card);
    fSession.Key("KP_Subtract");
    fSession.Key("Return");
    ASSERT_TRUE(fSession.WaitUntilGone("cc_Zgr"));
    ASSERT_TRUE(XSession::WaitForOutput(program, "[OrderWindow]: 'OTID'"));
    Look("order-chart", fOrder);

    fSession.Click(fOrder, kModeButton);
    ASSERT_TRUE(XSession::WaitForOutput(program, "[OrderWindow]: 'O2dt'"));
    Look("order-memos", fOrder);
    fSession.Click(fOrder, kModeButton);
    fSession.Click(fOrder, kStripFlipper);
    ASSERT_TRUE(WaitUntil([&] { return fSession.FrameOf(fOrder).Height() < 120; }));
    Look("order-collapsed", fOrder);

    fSession.Close(fOrder);
    ASSERT_TRUE(fSession.WaitUntilGone("Order: Joinery"));
    fSession.Focus(fCalendar);
    ASSERT_TRUE(WaitUntil([&] {
        fSession.Key("alt+s");
        return FileContents(fProject) != FileContents(SampleProjectPath());
    }));
    fSession.Key("alt+q");
    ASSERT_EQ(program.Wait(), 0) << program.Output();

    std::string head;
    const std::vector<std::string> subjobs = SubjobsOf(FileContents(fProject), "Kitchen", &head);
    EXPECT_EQ(head, "[ITO][Kitchen][Family Novak][Ash fronts, L-shaped][2026/02/19][2027/02/18][0][1][0]");
    ASSERT_EQ(subjobs.size(), 6u);
    EXPECT_EQ(subjobs[1].substr(0, 25), "[PB][12][21][2][6][7][0][");
    EXPECT_EQ(subjobs[3].substr(0, 26), "[PB][22][31][9][13][7][0][");
    EXPECT_EQ(subjobs[4].substr(0, 25), "[PB][32][43][2][7][4][0][");

    // The calendar shows the carcasses in Tom's row now, and no longer in Jonas's.
    Start();
    EXPECT_TRUE(WaitUntil([&] { return RowPixels(kJonas) != jonasBefore && RowPixels(kTom) != tomBefore; }));
    Look("calendar-after", fCalendar);
}

TEST_F(OrderWindowOnScreen, ASubjobMemosAndALinkMadeInTheWindowAreSavedAndThePictureIsOnTheClipboard)
{
    Process& program = Start();
    ASSERT_NO_FATAL_FAILURE(OpenHotelDoors(program));

    // A rubber band below the bars, and the new subjob's hours and text.
    const size_t added = Count(program, "[OrderWindow]: 'OADW'");
    Drag(BPoint(25, 85), BPoint(60, 40));
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'OADW'", added));
    fSession.Click(fOrder, kLayout + BPoint(55, 105));
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'OSUM'", 0));
    TypeInto(kHoursField, "12:30");
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'PBRU'", 0));
    fSession.Click(fOrder, kLayout + BPoint(55, 105));
    TypeInto(kTextField, "Glass fitting");
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'PBIF'", 0));

    // Two memo lines with amounts: the first is written back by a secondary click, the second by its amount.
    fSession.Click(fOrder, kModeButton);
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'O2dt'", 0));
    const std::pair<BPoint, const char*> memos[] = { { kFirstMemo, "12,5" }, { kSecondMemo, "3" } };
    for (const auto& [memo, amount] : memos) {
        const size_t written = Count(program, "[OrderWindow]: 'MTbe'");
        fSession.Click(fOrder, kNewMemo);
        TypeInto(kAmount, amount);
        ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'MTbe'", written));
        fSession.Click(fOrder, memo, XSession::kRight);
    }
    Look("order-memos-filled", fOrder);

    // A file dropped from a file manager becomes a link, which the box's pop-up lists.
    const std::string plan = PutFile(HomePath("docs/hotel doors plan.pdf"), "%PDF");
    const BPoint drop = fSession.FrameOf(fOrder).LeftTop() + kLinkBox;
    EXPECT_EQ(Process({ ProgramPath("drop_source"), std::to_string(fOrder), std::to_string(int(drop.x)),
                          std::to_string(int(drop.y)), "text/uri-list", "file://" + plan + "\r\n" })
                  .Wait(),
        0);
    fSession.Click(fOrder, kLinkBox);
    ASSERT_TRUE(fSession.WaitForGrab());
    Look("order-link-pop-up", 0);
    fSession.Key("Escape");

    // The picture of the layout, from the View menu, comes back from the clipboard as a PNG image. The menu offers
    // it once the window shows the layout again.
    const size_t switches = Count(program, "[OrderWindow]: 'O2dt'");
    fSession.Click(fOrder, kModeButton);
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'O2dt'", switches));
    fSession.Click(fOrder, kViewMenu);
    ASSERT_TRUE(fSession.WaitForGrab());
    for (const char* key : { "Down", "Down", "Down", "Down", "Return" })
        fSession.Key(key);
    ASSERT_TRUE(XSession::WaitForOutput(program, "Make Image 4Clipboard"));
    std::string png;
    ASSERT_TRUE(WaitUntil([&] {
        return kit::RunProgram({ "xclip", "-o", "-selection", "clipboard", "-t", "image/png" }, {}, &png) == B_OK
            && !png.empty();
    }));
    const std::string described = OutputOf({ "identify", "-format", "%m %wx%h", PutFile(SandboxPath("job.png"), png) });
    if (const char* folder = getenv("HARVETONE_SCREENSHOTS"))
        PutFile(std::string(folder) + "/order-layout-from-clipboard.png", png);
    EXPECT_EQ(described, "PNG 451x252");

    fSession.Close(fOrder);
    ASSERT_TRUE(fSession.WaitUntilGone("Order: Joinery"));
    fSession.Focus(fCalendar);
    ASSERT_TRUE(WaitUntil([&] {
        fSession.Key("alt+s");
        return FileContents(fProject) != FileContents(SampleProjectPath());
    }));
    fSession.Key("alt+q");
    ASSERT_EQ(program.Wait(), 0) << program.Output();

    const std::string saved = FileContents(fProject);
    std::string head;
    const std::vector<std::string> subjobs = SubjobsOf(saved, "Hotel doors", &head);
    ASSERT_EQ(subjobs.size(), 4u);
    const auto fitting = std::ranges::find_if(
        subjobs, [](const std::string& line) { return line.find("[Glass fitting]") != std::string::npos; });
    ASSERT_NE(fitting, subjobs.end());
    EXPECT_EQ(fitting->substr(0, 33), "[PB][2][9][8][13][1][0][  12:30][");
    const size_t order = saved.find("[ITO][Hotel doors]");
    const std::string section = saved.substr(order, saved.find("[ITO]", order + 1) - order);
    EXPECT_NE(section.find("[LN]" + plan + "\n"), std::string::npos) << section;
    EXPECT_NE(section.find("[MT]1) -tnew_memo {12.500|EUR}\n"), std::string::npos) << section;
    EXPECT_NE(section.find("[MT]2) -tnew_memo {3.000|EUR}\n"), std::string::npos) << section;

    // Started again, the window shows them.
    Process& again = Start();
    ASSERT_NO_FATAL_FAILURE(OpenHotelDoors(again));
    fSession.Click(fOrder, kModeButton);
    ASSERT_TRUE(WaitForMore(again, "[OrderWindow]: 'O2dt'", 0));
    Look("order-memos-again", fOrder);
}

} // namespace
