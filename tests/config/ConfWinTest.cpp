// The preferences window as a whole: one of it, its pages, its size, and what it leaves behind when it closes.

#include "config/FormatLineCodes.h"
#include "config/LFBox.h"
#include "kit/interface/Box.h"
#include "kit/interface/KeyCodes.h"
#include "kit/interface/StringView.h"
#include "kit/storage/Node.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/config/PrefsWindowFixture.h"

namespace {

using testing::ElementsAre;

class ConfWinTest : public PrefsWindowFixture {
protected:
    // The labels of the page boxes shown, and whether the hint is.
    std::vector<std::string> ShownPages()
    {
        // Views may be read only with the window locked, so the whole walk over the children runs
        // inside Locked() and returns plain strings.
        return Locked([&] {
            std::vector<std::string> shown;
            BView* area = Window()->FindView("pageArea");
            for (int32 index = 0; index < area->CountChildren(); ++index) {
                BView* child = area->ChildAt(index);
                // The pages can be children of the area all at once, so being shown is decided by
                // the hidden flag and not by presence.
                if (child->IsHidden())
                    continue;
                // A box without a label is listed as an empty string, so it still counts as a
                // shown page.
                if (auto* box = dynamic_cast<BBox*>(child))
                    shown.push_back(box->Label() ? box->Label() : "");
                else if (auto* hint = dynamic_cast<BStringView*>(child))
                    shown.push_back(hint->Text());
            }
            return shown;
        });
    }

    BRect Size()
    {
        // Bounds start at 0,0 wherever the window stands, which lets the tests compare whole
        // rectangles.
        return Locked([&] { return Window()->Bounds(); });
    }
};

TEST_F(ConfWinTest, ThereIsOneWindowAndItsListSwitchesThePages)
{
    Open();
    // The other rectangle is ignored, since the window already exists.
    EXPECT_EQ(Locked([] { return ConfWin::getConfWin(BRect(0, 0, 10, 10)); }), Window());
    EXPECT_EQ(Window()->Title(), "Preferences");
    EXPECT_THAT(ShownPages(), ElementsAre(" select..."));
    EXPECT_EQ(EnabledButtons(), "");

    // In the order of the page numbers; the loop reads one label for each number below
    // kPrefsPageCount.
    const char* labels[] = { "General", "Calendar", "Order", "Snapshot html", "Zip includes", "Colors", "Birthdays",
        "Parameter", "InfoBar", "Formatter" };
    for (int32 page = 0; page < kPrefsPageCount; ++page) {
        ShowPage(page);
        EXPECT_THAT(ShownPages(), ElementsAre(labels[page]));
        EXPECT_EQ(Window()->ShownPage(), page);
    }

    // A page switch without its fields shows the calendar page.
    ShowPage(kColorsPage);
    Send(BMessage('SW_x'));
    EXPECT_THAT(ShownPages(), ElementsAre("Calendar"));
}

TEST_F(ConfWinTest, TheFormatterPageWidensTheWindow)
{
    Open();
    const BRect stored = Locked([] { return Prefs::getSTPrefs()->c_win_rect; });
    EXPECT_EQ(Size().Width(), stored.Width());
    EXPECT_EQ(Size().Height(), 203) << "raised so that the colour page fits";

    ShowPage(kFormatterPage);
    EXPECT_EQ(Size(), BRect(0, 0, stored.Width() + 300, 203));
    // The page area is 152 narrower than the window, and the formatter ends 12 before the area's
    // right edge, so both must follow the extra 300.
    EXPECT_EQ(Locked([&] { return Window()->FindView("pageArea")->Bounds().Width(); }), stored.Width() + 300 - 152);
    EXPECT_EQ(Locked([&] { return Formatter()->Frame().right; }), stored.Width() + 300 - 152 - 12);
    ShowPage(kColorsPage);
    EXPECT_EQ(Size(), BRect(0, 0, stored.Width(), 203));
}

TEST_F(ConfWinTest, EscapeClosesItAndTheSettingsAreWritten)
{
    Open();
    ShowPage(kFormatterPage);
    Locked([] { Prefs::getSTPrefs()->min_ord_offset = 9; });
    BMessage line('F_ND');
    line.AddInt32("_grp", kOrderLine);
    line.AddString("_line", "0B1");
    Send(line);
    kit::driver::PressKey(Window(), B_ESCAPE_KEY);
    // The files are read only after the window has announced its closing and everything has
    // settled; earlier they might still hold the old values.
    Posts().WaitFor('WQPC');
    kit::driver::Settle();

    const std::string codes = Notices();
    // Searched for instead of compared, because other notices may stand around the two codes.
    EXPECT_NE(codes.find("WQPC SCLF"), codes.npos) << codes;
    BNode file(SettingsFile("HWQH_preferences").c_str());
    // Starts at a value other than the expected 9, so a failed read cannot pass.
    int32 gap = 0;
    file.ReadAttr("min_ord_offset", B_INT32_TYPE, 0, &gap, sizeof gap);
    EXPECT_EQ(gap, 9);
    EXPECT_EQ(file.ReadAttrString("templ_order"), "0B1");
    // The edited line must reach the global template as well as the file.
    EXPECT_EQ(Locked([] { return Ord_Templ; }), "0B1");
    BRect frame;
    file.ReadAttr("c_win_rect", B_RECT_TYPE, 0, &frame, sizeof frame);
    // This is the frame on the screen: 660 - 110 is 550 wide, and 328 - 125 is 203 high, the
    // raised height.
    EXPECT_EQ(frame, BRect(110, 125, 660, 328));

    // A window opened next starts from what the last one left.
    Open();
    LFBox* editor = Formatter();
    EXPECT_EQ(Locked([&] { return editor->LineOf(kOrderLine); }), "0B1");
}

} // namespace
