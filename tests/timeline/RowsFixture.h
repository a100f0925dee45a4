#pragma once

#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/timeline/TimelineFixture.h"
#include "timeline/Oknopf.h"
#include "timeline/WBalken.h"

#include <gmock/gmock.h>

// The timeline with a project small enough to know by heart: in January Ann and then Bob work on the
// Table, and Ann on the Chair. The Sketch is only a preview.
class RowsFixture : public TimelineFixture {
protected:
    static constexpr uint32 kPrimary = B_PRIMARY_MOUSE_BUTTON;
    static constexpr uint32 kSecondary = B_SECONDARY_MOUSE_BUTTON;
    static constexpr uint32 kTertiary = B_TERTIARY_MOUSE_BUTTON;

    void SetUp() override
    {
        Open("[ITW][Ann][ann@example.org][Shop][1][0][none][30]\n"
             "[IL][2026/12/08]\n[UD][2026/12/09]\n"
             "[ITW][Bob][bob][Paint][2][0][none][30]\n"
             "[ITO][Table][-][-][2027/01/20][2027/01/15][0][1][2]\n"
             "[PB][1][5][1][3][1][0][  40:00][0][saw][11]\n"
             "[PB][6][9][1][3][2][0][  32:00][1][oil][12]\n"
             "[ITO][Chair][-][-][2027/02/10][2027/01/29][0][1][2]\n"
             "[PB][1][5][1][3][1][0][  32:00][0][-][13]\n"
             "[ITO][Sketch][-][-][2026/11/10][2027/02/12][0][0][2]\n"
             "[PB][1][5][1][3][2][0][   8:00][0][-][14]\n");
    }

    // A place among the names, where no knob is.
    kit::driver::Spot NameOf(std::string_view title) { return { Row(title), BPoint(60, 10) }; }

    // The pixels of a drag that counts as so many days in either direction.
    float Days(int32 count) { return std::round((count - 0.5f) * DayWidth()); }

    Order& OrderNamed(std::string_view name) { return Project().OrderNamed(name); }
    BRect FrameOf(const BView* view)
    {
        return Locked([&] { return view->Frame(); });
    }
    rgb_color PixelOf(const BView* view, BPoint where)
    {
        return kit::driver::PixelAt(Window(), Locked([&] { return view->ConvertToWindow(where); }));
    }

    // Holds the secondary button until the menu is there.
    void OpenMenu(kit::driver::Spot at)
    {
        kit::driver::Press(at, kSecondary);
        ASSERT_TRUE(kit::MenuDriver::WaitUntilOpen());
        kit::driver::Release(kSecondary);
    }
    void Choose(const std::string& label)
    {
        ASSERT_TRUE(kit::MenuDriver::Choose({ label }));
        kit::driver::Settle();
    }
};
