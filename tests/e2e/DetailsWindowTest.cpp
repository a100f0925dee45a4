// The real program's details window, opened with F11, following the knobs and rows that a person clicks.

#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"
#include "timeline/TimelineGeometry.h"

#include <gtest/gtest.h>

namespace {

constexpr int32 kTimelineTop = 64;
constexpr float kRowPitch = 24;
constexpr int32 kAnna = 1;

TEST(DetailsOnScreen, FollowsTheKnobsAndRowsThatAreClicked)
{
    // The width of 1000 matches the 1001 pixels set with windowsize below, and the first month has
    // to agree with the day given in HARVETONE_TODAY. If either differs, the computed points miss
    // the knob.
    const TimelineGeometry geometry(2026, 12, 3, 125, 1000 - 16);
    const auto rowY = [&](int32 row) {
        return kTimelineTop + TimelineGeometry::kHeaderHeight + geometry.RowFrame(row, kRowPitch).bottom - 4;
    };
    // Anna's knob of the kitchen, and her name.
    const BPoint knob(geometry.DayX(*geometry.DayOf({ 2027, 2, 5 })) + geometry.DayWidth() / 2, rowY(kAnna));
    // An x of 60 is left of the timeline, which begins at 125, so this hits the name in the same
    // row.
    const BPoint name(60, rowY(kAnna));

    XSession session;
    Process& program = session.Start({ "env", std::string("HARVETONE_TODAY=") + kSampleProjectDay,
        ProgramPath("harvetone"), PutFile(HomePath("Joinery.hvn"), FileContents(SampleProjectPath())) });
    const auto calendar = session.WaitForWindow("Joinery.hvn");
    session.Xdotool({ "windowsize", "--sync", std::to_string(calendar), "1001", "601" });
    session.Focus(calendar);
    session.Key("F11");
    const auto details = session.WaitForWindow("EasterEggs are wunderfull");
    // 1100 is past the calendar's width of 1001, which keeps the details window off the places
    // clicked below.
    session.Xdotool({ "windowmove", "--sync", std::to_string(details), "1100", "100" });

    // The click is repeated until the details window has changed its title, as the calendar may
    // not take the first one yet.
    ASSERT_TRUE(WaitUntil([&] {
        session.Click(calendar, knob);
        return session.FindWindow("Subjob") != 0;
    })) << program.Output();

    session.Click(calendar, name);
    session.WaitForWindow("Worker");

    session.Focus(session.FindWindow("Worker"));
    session.Key("Escape");
    EXPECT_TRUE(session.WaitUntilGone("Worker"));
    // The window's disappearance alone does not show that its object was deleted; the trace line
    // does.
    EXPECT_TRUE(XSession::WaitForOutput(program, "DEL OEditWin"));
}

} // namespace
