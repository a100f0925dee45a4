// The worker window of the real program on the sample project, worked as a person would, and checked by what the
// screen shows and by the files the program wrote.

#include "kit/storage/Node.h"
#include "settings/Colors.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"
#include "timeline/TimelineGeometry.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace {

using testing::HasSubstr;

constexpr int32 kAnna = 1;
constexpr BPoint kFirstRowName { 60, 93 };
constexpr float kRowPitch = 24;
constexpr float kTimelineTop = 64 + TimelineGeometry::kHeaderHeight;

// Places in the worker window, unfolded, below its menu bar of 19 pixels.
constexpr BPoint kWorkerMenu { 25, 9 };
constexpr BPoint kDetailsButton { 32, 203 };
constexpr BPoint kPeoplePicker { 508, 45 };
constexpr BPoint kBirthdayField { 100, 275 };
constexpr BPoint kFlipper { 10, 74 };
constexpr BPoint kFirstMenuItem { 30, 10 };
constexpr BPoint kWorkerButton { 32, 38 };
constexpr rgb_color kDayFieldColor = make_color(216, 216, 216);
constexpr float kWeekLeft = 68;
constexpr float kWeekTop = 117;
constexpr float kColumnWidth = 468.0f / 7;

bool SameColor(rgb_color a, rgb_color b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

void PutContact(const std::string& name, const std::string& email, const std::string& group)
{
    BNode contact(PutFile(HomePath("people/" + name), "").c_str());
    contact.WriteAttrString("META:name", name);
    contact.WriteAttrString("META:email", email);
    if (!group.empty())
        contact.WriteAttrString("META:group", group);
}

class WorkerWindowOnScreen : public testing::Test {
protected:
    WorkerWindowOnScreen()
    {
        std::filesystem::remove_all(HomePath(".config/HHarvetone"));
        std::filesystem::copy_file(ProgramPath("harvetone"), fProgram, std::filesystem::copy_options::skip_existing);
        PutContact("Anna Keller", "anna.keller@example.org", "");
        PutContact("Lisa Sommer", "lisa.sommer@example.org", "Carpenters");
    }

    Process& Start()
    {
        Process& program
            = fSession.Start({ "env", std::string("HARVETONE_TODAY=") + kSampleProjectDay, fProgram, fProject });
        fCalendar = fSession.WaitForWindow("Joinery.hvn");
        fSession.Focus(fCalendar);
        EXPECT_TRUE(WaitUntil([&] { return !RowPixels(kAnna).empty(); }));
        return program;
    }

    // Opens the worker window as the calendar does on a secondary double click, out of the calendar's way.
    void OpenFromRow(int32 row)
    {
        fSession.Click(fCalendar, kFirstRowName + BPoint(0, row * kRowPitch), XSession::kRight, 2);
        PlaceWorkerWindow();
    }

    void PlaceWorkerWindow()
    {
        fWorker = fSession.WaitForWindow("Capacity: Joinery");
        fSession.Xdotool({ "windowmove", "--sync", std::to_string(fWorker), "1020", "300" });
        fSession.Focus(fWorker);
    }

    // The knobs of a row as the screen shows them.
    std::string RowPixels(int32 row) const
    {
        const auto screen = fSession.Screenshot(fCalendar);
        const float top = kTimelineTop + row * kRowPitch + 4;
        std::string pixels;
        for (float y = top; y < top + kRowPitch - 8; ++y) {
            for (int32 x = 130; x < screen->Columns() - 20; ++x) {
                const rgb_color color = screen->PixelAt(x, y);
                pixels
                    += { static_cast<char>(color.red), static_cast<char>(color.green), static_cast<char>(color.blue) };
            }
        }
        return pixels;
    }

    // The colour of the week graph over a weekday, half an hour after the hour.
    rgb_color GraphColor(int32 weekday, int32 hour) const
    {
        const float height = fSession.FrameOf(fWorker).Height() - kWeekTop - 30;
        const BPoint where(kWeekLeft + (weekday + 0.5f) * kColumnWidth, kWeekTop + (hour + 0.5f) * height / 24);
        return fSession.Screenshot(fWorker)->PixelAt(where.x, where.y);
    }

    // Whether a weekday's bar reaches past five in the afternoon; every bar covers ten in the morning.
    bool WorksAfterFive(int32 weekday) const { return SameColor(GraphColor(weekday, 17), GraphColor(weekday, 10)); }

    std::string WindowPixels(XSession::WindowId window) const
    {
        const auto screen = fSession.Screenshot(window);
        return std::string(static_cast<const char*>(screen->Bits()), screen->BitsLength());
    }

    // Chooses the item at the top of the menu that is open, and of the submenu that this opens.
    void ChooseFirstItems(int32 levels) const
    {
        for (int32 level = 0; level < levels; ++level) {
            const size_t open = fSession.PopUps().size();
            fSession.Click(fSession.PopUps().back(), kFirstMenuItem);
            if (level + 1 < levels) {
                ASSERT_TRUE(WaitUntil([&] { return fSession.PopUps().size() > open; }));
            }
        }
    }

    void Shoot(const std::string& name, XSession::WindowId window = 0) const
    {
        if (const char* folder = std::getenv("HARVETONE_SHOTS"))
            fSession.SaveScreenshot(std::string(folder) + "/" + name + ".png", window);
    }

    const std::string fProgram = SandboxPath("harvetone");
    const std::string fProject = PutFile(HomePath("work/Joinery.hvn"), FileContents(SampleProjectPath()));
    XSession fSession;
    XSession::WindowId fCalendar = 0;
    XSession::WindowId fWorker = 0;
};

TEST_F(WorkerWindowOnScreen, AWorkersWeekBirthdayAndNewColleagueAreSavedAndComeBack)
{
    Process& program = Start();
    const std::string knobs = RowPixels(kAnna);
    OpenFromRow(kAnna);
    ASSERT_TRUE(WaitUntil([&] { return !WorksAfterFive(0) && !WorksAfterFive(1); }));
    Shoot("worker-window", fWorker);

    // Ten hours on Mondays: Anna's knobs move, and her Monday bar reaches past five.
    fSession.Click(fWorker, BPoint(kWeekLeft + kColumnWidth / 2, kWeekTop + 40));
    const BPoint hoursField(250, fSession.FrameOf(fWorker).Height() - 26 + 11);
    ASSERT_TRUE(WaitUntil([&] {
        return SameColor(fSession.Screenshot(fWorker)->PixelAt(hoursField.x + 60, hoursField.y), kDayFieldColor);
    }));
    fSession.Click(fWorker, hoursField);
    fSession.Type("10:00\n");
    ASSERT_TRUE(XSession::WaitForOutput(program, "CheckOrdersWithWorker: Anna Keller"));
    EXPECT_TRUE(WaitUntil([&] { return WorksAfterFive(0) && !WorksAfterFive(1); }));
    EXPECT_TRUE(WaitUntil([&] { return RowPixels(kAnna) != knobs; })) << "the knobs have not moved";
    Shoot("week-graph", fWorker);

    // Her birthday goes into her People file.
    std::string before = WindowPixels(fWorker);
    fSession.Click(fWorker, kDetailsButton);
    ASSERT_TRUE(WaitUntil([&] { return WindowPixels(fWorker) != before; }));
    fSession.Click(fWorker, kBirthdayField);
    fSession.Type("1985/03/14\n");
    const std::string annasFile = HomePath("people/Anna Keller");
    ASSERT_TRUE(WaitUntil([&] { return BNode(annasFile.c_str()).ReadAttrString("META:birthday").has_value(); }));
    EXPECT_EQ(OutputOf({ ProgramPath("kitattr"), "get", annasFile, "META:birthday" }), "1985/03/14 \n");
    Shoot("details", fWorker);

    // A new worker, filled from a contact of the People folder.
    before = WindowPixels(fWorker);
    fSession.Click(fWorker, kWorkerMenu);
    ASSERT_TRUE(WaitUntil([&] { return !fSession.PopUps().empty(); }));
    fSession.Click(fSession.PopUps().back(), kFirstMenuItem);
    ASSERT_TRUE(WaitUntil([&] { return fSession.PopUps().empty() && WindowPixels(fWorker) != before; }));
    before = WindowPixels(fWorker);
    fSession.Click(fWorker, kPeoplePicker);
    ASSERT_TRUE(WaitUntil([&] { return !fSession.PopUps().empty(); }));
    Shoot("people-picker");
    ASSERT_NO_FATAL_FAILURE(ChooseFirstItems(2));
    ASSERT_TRUE(WaitUntil([&] { return fSession.PopUps().empty() && WindowPixels(fWorker) != before; }));
    Shoot("filled", fWorker);

    fSession.Focus(fCalendar);
    fSession.Key("alt+s");
    ASSERT_TRUE(WaitUntil([&] { return FileContents(fProject).find("Lisa Sommer") != std::string::npos; }));
    fSession.Key("alt+q");
    ASSERT_EQ(program.Wait(), 0) << program.Output();
    ASSERT_TRUE(fSession.WaitUntilGone("Joinery"));

    const std::string saved = FileContents(fProject);
    EXPECT_THAT(saved, HasSubstr("[ITW][Lisa Sommer][lisa.sommer@example.org][Carpenters]"));
    EXPECT_THAT(saved,
        HasSubstr("[ITW][Anna Keller][anna.keller@example.org][Workshop][2][0][deDE][30]\n"
                  "[CW][27.500][EUR]\n"
                  "[WD][Mon][   7:00][  10:00][   0:45]\n"));

    // Started again, the worker window opens on Anna with her long Mondays.
    Process& again = Start();
    EXPECT_TRUE(WaitUntil([&] { return RowPixels(kAnna) != knobs; }));
    fSession.Click(fCalendar, kWorkerButton);
    PlaceWorkerWindow();
    fSession.Click(fWorker, kFlipper);
    EXPECT_TRUE(WaitUntil([&] { return fSession.FrameOf(fWorker).Height() > 200; }));
    EXPECT_TRUE(WaitUntil([&] { return WorksAfterFive(0) && !WorksAfterFive(1); }));
    Shoot("started-again", fWorker);
    // The graph takes the focus from the strip, and hands the keys on to the window.
    fSession.Click(fWorker, BPoint(kWeekLeft + 2.5f * kColumnWidth, kWeekTop + 40));
    fSession.Key("Escape");
    EXPECT_TRUE(fSession.WaitUntilGone("Capacity"));
    fSession.Focus(fCalendar);
    fSession.Key("alt+q");
    EXPECT_EQ(again.Wait(), 0) << again.Output();
}

} // namespace
