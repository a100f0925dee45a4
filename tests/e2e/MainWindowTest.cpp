// The real program on the sample project, worked as a person would and checked by what the screen shows.

#include "settings/Colors.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"
#include "timeline/TimelineGeometry.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Drives the built program through an X session with clicks and keys, then judges it by
// screenshots, its output and the files it writes. The fixture puts a new copy of the sample
// project in place and clears the settings; a test then starts the program, enlarges the window
// and opens the project from the File menu. A geometry object built for that window size turns
// rows and days into click points, and pixels back into days. As the program reacts in its own
// time, steps wait for a visible or printed result before the next input.
constexpr BRect kWindowBounds(0, 0, 1000, 600);
constexpr int32 kTimelineTop = 64;
constexpr float kRowPitch = 24;

constexpr BPoint kFileMenu(20, 10);
constexpr BPoint kFirstMenuItem(30, 12);
constexpr BPoint kOrderListButton(290, 38);
constexpr BPoint kMaskButton(420, 38);
constexpr BPoint kSnapshotButton(577, 38);
constexpr BPoint kClosedCheckBox(22, 126);

bool SameColor(rgb_color a, rgb_color b)
{
    // Alpha is left out, so only the visible channels decide.
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

class MainWindow : public testing::Test {
protected:
    MainWindow()
    {
        // Away from the build folder the program keeps its projects in the sandbox's data folder.
        std::filesystem::remove_all(HomePath(".config/HHarvetone"));
        // The copy made for one test may still be there for the next; without skip_existing,
        // copy_file would throw.
        std::filesystem::copy_file(ProgramPath("harvetone"), fProgram, std::filesystem::copy_options::skip_existing);
    }

    // May be called again within a test once the first run has ended; fWindow then refers to the
    // new window, while settings and project stay as that run left them.
    Process& Start()
    {
        Process& program = fSession.Start({ "env", std::string("HARVETONE_TODAY=") + kSampleProjectDay, fProgram });
        fWindow = fSession.WaitForWindow("Haiku.Harvetone");
        fSession.Focus(fWindow);
        return program;
    }

    // A BRect's width is one less than its pixel count, so bounds of 1000 by 600 need a window of
    // 1001 by 601 pixels. Spot() is only right at this size.
    void Enlarge() { fSession.Xdotool({ "windowsize", "--sync", std::to_string(fWindow), "1001", "601" }); }

    // The ASSERT macros leave only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void OpenFromFileMenu()
    {
        // The background near the lower edge shows that the window is drawn and ready for a click.
        ASSERT_TRUE(WaitForColor(BPoint(60, kWindowBounds.bottom - 30), uc_CBK));
        fSession.Click(fWindow, kFileMenu);
        ASSERT_TRUE(WaitUntil([&] { return !fSession.PopUps().empty(); }));
        fSession.Click(fSession.PopUps().back(), kFirstMenuItem);
        fSession.Focus(fSession.WaitForWindow("Open"));
        fSession.Key("Down");
        fSession.Key("Return");
        ASSERT_TRUE(fSession.WaitUntilGone("Open"));
        fSession.Focus(fSession.WaitForWindow("Joinery.hvn"));
        ASSERT_TRUE(WaitUntil([&] { return ShowsKnobAt(Spot(1, { 2027, 2, 3 })); }));
    }

    // Near the lower edge of a row, below the texts.
    BPoint Spot(int32 row, const qj_calday& day) const
    {
        // The day must lie within the geometry's range, because the result of DayOf() is
        // dereferenced unchecked. The x is the middle of the day's column.
        const float y = kTimelineTop + TimelineGeometry::kHeaderHeight + fGeometry.RowFrame(row, kRowPitch).bottom - 4;
        return { fGeometry.DayX(*fGeometry.DayOf(day)) + fGeometry.DayWidth() / 2, y };
    }

    rgb_color ColorAt(BPoint where) const { return fSession.Screenshot(fWindow)->PixelAt(where.x, where.y); }
    bool WaitForColor(BPoint where, rgb_color color) const
    {
        return WaitUntil([&] { return SameColor(ColorAt(where), color); });
    }
    bool ShowsKnobAt(BPoint where) const
    {
        const rgb_color color = ColorAt(where);
        // A blue-green tint counts as a knob, whatever its exact shade. The sums are computed as
        // int, so a red of 250 gives 270 and does not wrap.
        return color.green > color.red + 20 && color.blue > color.red + 20;
    }

    // The day on which the marked order's knob in a row ends.
    std::string EndOfMarkedKnob(int32 row) const
    {
        const auto screen = fSession.Screenshot(fWindow);
        // Along the knob's upper edge, clear of its text and its late mark.
        const float y = Spot(row, fGeometry.FirstDay()).y - 12;
        // Scanning from the right makes the first match the knob's right end. Its distance from
        // the left border, less two pixels, divided by the day width gives the days since the
        // first day. An empty string means that the row has no marked pixel.
        for (int32 x = screen->Columns() - 1; x > fGeometry.LeftBorder(); --x) {
            if (!SameColor(screen->PixelAt(x, y), uc_KNM))
                continue;
            qj_calday day = fGeometry.FirstDay();
            CDayAddDays(day, (x - 2 - fGeometry.LeftBorder()) / fGeometry.DayWidth());
            return CDay2str(day);
        }
        return "";
    }

    std::string TimelinePixels() const
    {
        const auto screen = fSession.Screenshot(fWindow);
        const std::string_view bytes(static_cast<const char*>(screen->Bits()), screen->BitsLength());
        // Skipping 64 whole pixel rows leaves out the menu and buttons. The bytes are copied
        // because the view dies with the screenshot.
        return std::string(bytes.substr(kTimelineTop * screen->BytesPerRow()));
    }

    // Must match the layout of the enlarged window, or clicks and colour checks land on other
    // days.
    const TimelineGeometry fGeometry { 2026, 12, 3, 125, kWindowBounds.Width() - 16 };
    const std::string fProgram = SandboxPath("harvetone");
    const std::string fProject
        = PutFile(HomePath(".local/share/Harvetone/defs/Joinery.hvn"), FileContents(SampleProjectPath()));
    XSession fSession;
    XSession::WindowId fWindow = 0;
};

TEST_F(MainWindow, ADraggedOrderIsSavedAndComesBackAsTheScreenShowedIt)
{
    // Anna builds the kitchen, and Paul's fitting ends it.
    constexpr int32 kAnna = 1;
    constexpr int32 kPaul = 4;
    const BPoint kitchen = Spot(kAnna, { 2027, 2, 5 });

    Process& program = Start();
    Enlarge();
    ASSERT_NO_FATAL_FAILURE(OpenFromFileMenu());
    fSession.Click(fWindow, kitchen, XSession::kRight);
    ASSERT_TRUE(WaitUntil([&] { return EndOfMarkedKnob(kPaul) == "2027/02/18"; }));

    fSession.Press(XSession::kMiddle);
    // The pointer may move only after the program has reported that the group drag began.
    ASSERT_TRUE(XSession::WaitForOutput(program, "MOVE GROUP"));
    fSession.MoveMouse(fWindow, kitchen + BPoint(-2.5f * fGeometry.DayWidth(), 0));
    ASSERT_TRUE(WaitUntil([&] { return EndOfMarkedKnob(kPaul) < "2027/02/17"; })) << "the knobs follow the pointer";
    // Measured from the pressed point, not from the previous stop: the net drag is 4.2 day widths
    // to the right.
    fSession.MoveMouse(fWindow, kitchen + BPoint(4.2f * fGeometry.DayWidth(), 0));
    fSession.Release(XSession::kMiddle);
    ASSERT_TRUE(XSession::WaitForOutput(program, "CalView::MovingOrder"));
    ASSERT_TRUE(WaitUntil([&] { return EndOfMarkedKnob(kPaul) == "2027/02/23"; })) << EndOfMarkedKnob(kPaul);
    const std::string dragged = TimelinePixels();

    fSession.Key("F2");
    ASSERT_TRUE(WaitUntil([&] { return EndOfMarkedKnob(kPaul) != "2027/02/23"; }));
    fSession.Key("F5");
    // F2 has taken the end off the 23rd; F5 has to restore the same picture, byte for byte.
    ASSERT_TRUE(WaitUntil([&] { return TimelinePixels() == dragged; }));

    fSession.Key("alt+s");
    // Saving happens some time after the key press, so the changed file is awaited before
    // quitting.
    ASSERT_TRUE(WaitUntil([&] { return FileContents(fProject) != FileContents(SampleProjectPath()); }));
    fSession.Key("alt+q");
    ASSERT_EQ(program.Wait(), 0) << program.Output();
    ASSERT_TRUE(fSession.WaitUntilGone("Harvetone"));

    auto expected = PlanDatesIn(SampleProjectPath());
    expected.at("Kitchen") = "2027/02/23";
    // Comparing the whole set also proves that no other order's date changed.
    EXPECT_EQ(PlanDatesIn(fProject), expected);

    // The window comes back at the size that it had.
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenFromFileMenu());
    fSession.Click(fWindow, kitchen, XSession::kRight);
    // The marking click is repeated because the earlier picture has the order marked. A different
    // window size would also fail here, as the byte strings would differ.
    EXPECT_TRUE(WaitUntil([&] { return TimelinePixels() == dragged; }));
}

TEST_F(MainWindow, ClosedOrdersAreHiddenFromTheTimelineAndItsSnapshot)
{
    Process& program = Start();
    Enlarge();
    ASSERT_NO_FATAL_FAILURE(OpenFromFileMenu());
    const BPoint firstRow = Spot(0, { 2027, 2, 10 });
    fSession.Click(fWindow, kOrderListButton);
    ASSERT_TRUE(WaitForColor(firstRow, uc_CLO));

    fSession.Click(fWindow, kMaskButton);
    const auto mask = fSession.WaitForWindow("Hide/Mask");
    fSession.Focus(mask);
    fSession.Click(mask, kClosedCheckBox);
    // The same point changes colour because an order that is not closed has moved up into the
    // first row.
    ASSERT_TRUE(WaitForColor(firstRow, uc_PRO));
    fSession.Key("Escape");
    ASSERT_TRUE(fSession.WaitUntilGone("Hide/Mask"));

    fSession.Click(fWindow, kSnapshotButton);
    ASSERT_TRUE(XSession::WaitForOutput(program, "RESIZE/RESTORE"));

    // Of twenty orders two are closed and one is in a break. The pixel lies in the first row.
    constexpr int kHeight = 17 * 24 + 33;
    // The fx expression scales the red channel from 0..1 to 0..255, to compare with uc_PRO.red.
    // The height is 17 rows of 24 plus 33, so the text starts with "PNG 561x441".
    const std::string description
        = OutputOf({ "identify", "-format", "%m %wx%h %[fx:round(255*p{450,35}.r)]", HomePath("SnapHarvetone.png") });
    EXPECT_EQ(description, "PNG 561x" + std::to_string(kHeight) + " " + std::to_string(uc_PRO.red));
}

} // namespace
