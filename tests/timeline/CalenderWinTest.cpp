/*
 * Drives the timeline window by menu path, key, wheel, click and message, and checks what its
 * menus, toolbar, title and scrolling look like afterwards. Menu and button states are read as one
 * string of item codes in screen order, so a single comparison also catches an item that was
 * moved, added or lost. The helpers read the window inside Locked. A change made directly in the
 * model or the preferences is followed by Settle or Send before it is checked, because the window
 * has to hear of it first.
 */
#include "base/Edition.h"
#include "base/FourCharCode.h"
#include "kit/interface/MenuBar.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/ScrollBar.h"
#include "model/ProjectGenerator.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/support/Wait.h"
#include "tests/timeline/SmallProject.h"
#include "tests/timeline/TimelineFixture.h"
#include "timeline/CalBack.h"
#include "timeline/MainMenuBar.h"
#include "timeline/Oknopf.h"
#include "timeline/WBalken.h"
#include "widgets/XButton.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

void AppendCode(std::string& codes, uint32 code)
{
    // The blank goes in front of every code but the first, so the expected strings need no blank
    // at either end.
    codes += (codes.empty() ? "" : " ") + long2asc(code);
}

class CalenderWinTest : public TimelineFixture {
protected:
    BMenuBar* MenuBar()
    {
        // Items calls this from inside its own Locked block, so Locked has to tolerate being
        // entered again by the same thread.
        return Locked([&] { return Window()->KeyMenuBar(); });
    }
    BScrollBar* ScrollBar()
    {
        return Locked([&] { return static_cast<BScrollBar*>(Window()->FindView("scroll_Bar")); });
    }

    // The codes of the items that pass a test, in the order of the menus.
    template <typename Test> std::string Items(Test test)
    {
        return Locked([&] {
            std::string codes;
            // Only the direct items of each top-level menu are visited. What lies in a submenu,
            // such as the languages under File, does not appear in the result.
            for (int32 menu = 0; menu < MenuBar()->CountItems(); ++menu) {
                const BMenu* items = MenuBar()->SubmenuAt(menu);
                for (int32 index = 0; index < items->CountItems(); ++index) {
                    const BMenuItem* item = items->ItemAt(index);
                    // Items without a command have no code to show and are skipped before the test
                    // sees them.
                    if (item->Command() != 0 && test(*item))
                        AppendCode(codes, item->Command());
                }
            }
            return codes;
        });
    }
    std::string Enabled()
    {
        // CVPR is filtered out here but not in Disabled or Marked, so a disabled scale item would
        // still show up in Disabled.
        return Items([](const BMenuItem& item) { return item.IsEnabled() && item.Command() != 'CVPR'; });
    }
    std::string Disabled()
    {
        return Items([](const BMenuItem& item) { return !item.IsEnabled(); });
    }
    std::string Marked()
    {
        return Items([](const BMenuItem& item) { return item.IsMarked(); });
    }

    template <typename Test> std::string Buttons(Test test)
    {
        return Locked([&] {
            std::string codes;
            const BView* bar = Window()->FindView("iconbar");
            for (int32 index = 0; index < bar->CountChildren(); ++index) {
                // The cast is unchecked, so whatever is added to the icon bar has to be an
                // XButton, separators included. A separator is passed over because it stands for
                // no command.
                auto* button = static_cast<XButton*>(bar->ChildAt(index));
                if (!button->separator && test(*button))
                    AppendCode(codes, button->Message().what);
            }
            return codes;
        });
    }
    std::string DisabledButtons()
    {
        return Buttons([](const XButton& button) { return !button.IsEnabled(); });
    }
    std::string Spot()
    {
        return Buttons([](const XButton& button) { return button.HasSpot(); });
    }

    void Choose(const std::vector<std::string>& path)
    {
        // The path consists of visible labels and so depends on the current language. A failed
        // assertion leaves only this helper: the calling test goes on, and the message names the
        // last label of the path.
        ASSERT_TRUE(kit::MenuDriver::Choose(MenuBar(), path)) << path.back();
        kit::driver::Settle();
    }
};

// These codes stand in menu order, as Items collects them. Moving an item in the menus means
// moving its code here.
constexpr const char* kEnabledWithoutProject = "fpOP NewN _ABR PREF _QRQ LMOD Hchg ASKC ASKB";

TEST_F(CalenderWinTest, MenusAndButtonsFollowTheProject)
{
    EXPECT_EQ(Window()->Title(), "Haiku.Harvetone");
    EXPECT_EQ(Enabled(), kEnabledWithoutProject);
    EXPECT_EQ(Marked(), "CVPR LMOD");
    EXPECT_EQ(DisabledButtons(), "WQWO WQOO AMOD XMOD TART MIMG");

    Open(kSmallProject);
    // With a project the short list is that of the disabled items, so this is the complement of
    // the check made before opening.
    EXPECT_EQ(Disabled(), "fpOP NewN RPDL");
    EXPECT_EQ(Marked(), "CVPR LMOD OsPD");
    EXPECT_EQ(DisabledButtons(), "");

    Choose({ "File", "Close" });
    // The rows are already gone once the menu choice has settled, while X_OW is the request that
    // goes out to the application. The fixture's Close then carries on from there, and only after
    // it are the menus compared with those at the start.
    EXPECT_EQ(RowTitles().size(), 0u);
    Posts().WaitFor('X_OW');
    Close();
    EXPECT_EQ(Enabled(), kEnabledWithoutProject);
    // C2PR is disabled after closing, although it was not in the list before the first project was
    // opened.
    EXPECT_EQ(DisabledButtons(), "WQWO WQOO AMOD XMOD C2PR TART MIMG");
}

TEST_F(CalenderWinTest, ACancelledNameCardEnablesNothingThatNeedsAProject)
{
    Choose({ "File", "New" });
    Posts().WaitFor('NewN');
    // CCAC makes the window work out its item states again. With no project open the result has to
    // equal the one at the start, even though the name card was asked for.
    Send('CCAC');
    EXPECT_EQ(Enabled(), kEnabledWithoutProject);
}

TEST_F(CalenderWinTest, ClientCopiesAndOpenCardsDisableTheirItems)
{
    Open(kSmallProject);
    // Setting the flag changes no menu by itself; the CCAC that follows does. Compared with a
    // plain open project, CURL, CILL, CSWD and Hchg join the disabled items.
    Locked([] { Prefs::getSTPrefs()->cardOpen = true; });
    Send('CCAC');
    EXPECT_EQ(Disabled(), "fpOP NewN CURL CILL CSWD Hchg RPDL");

    Locked([&] {
        Prefs::getSTPrefs()->cardOpen = false;
        // A restricted worker marks a client copy. The flag for open cards is cleared first, so
        // that CSWD and Hchg are enabled again and the extra codes come from the restriction
        // alone.
        Project().Orders().restrictedWorkerID = 2;
    });
    Send('Oyes');
    Send('CCAC');
    EXPECT_EQ(Disabled(), "fpOP NewN WADD fwLT CURL CILL OADD foLT RPDL");
}

TEST_F(CalenderWinTest, TheHolidayCardOpensOverTheTimeline)
{
    Choose({ "Holidays", "Edit" });
    BWindow* card = kit::driver::VisibleWindows().back();
    // Without a new window, the last visible one could be the timeline itself, and the code below
    // would then close it. Hence ASSERT and not EXPECT.
    ASSERT_NE(card, Window());
    // The card keeps its size of 540 by 308 and is placed relative to the window: 110 to the right
    // of its left edge and 62 + 25 = 87 below its top.
    EXPECT_EQ(card->Frame(), BRect(0, 0, 540, 308).OffsetByCopy(kWindowFrame.LeftTop() + BPoint(110, 62 + 25)));
    kit::driver::CloseWindow(card);
}

TEST_F(CalenderWinTest, DisplayModesMarkTheirItemAndButton)
{
    Open(kSmallProject);
    Choose({ "Table", "Worker Capacity" });
    EXPECT_EQ(Marked(), "CVPR AMOD");
    EXPECT_EQ(Spot(), "AMOD");
    // The worker capacity has no order sequence to choose, so the sort button and both sort items
    // are disabled together. The switch to XMOD below has to enable them again.
    EXPECT_EQ(DisabledButtons(), "C2PR");
    EXPECT_THAT(Disabled(), HasSubstr("OsDD OsPD"));

    kit::driver::Click(Locked([&] { return Window()->FindView("xmod"); }));
    EXPECT_EQ(Spot(), "XMOD");
    EXPECT_EQ(DisabledButtons(), "");
    EXPECT_THAT(Disabled(), Not(HasSubstr("OsDD")));
    EXPECT_EQ(Locked([] { return Prefs::getSTPrefs()->displayMode; }), DSM_ORBA);

    // Sorting in the model, past the menu, shows that the mark and the button icon follow the
    // state of the orders and not the last click.
    Locked([&] { Project().Orders().Sort2DeadDatum(); });
    kit::driver::Settle();
    EXPECT_EQ(Marked(), "CVPR XMOD OsDD");
    EXPECT_EQ(Buttons([](const XButton& button) { return button.ShownIcon() == XButton::kIconByDeadline; }), "C2PR");

    ShowOnlyOrder("Active");
    // Showing a single order is none of the modes with an item or a button, so only the scale
    // keeps its mark.
    EXPECT_EQ(Marked(), "CVPR");
    EXPECT_EQ(Spot(), "");
}

TEST_F(CalenderWinTest, TheOptimiserItemsFollowItsState)
{
    Open(kSmallProject);
    // After optimising, the optimiser items are disabled and RPDL, which takes the result back, is
    // enabled. RestorePDL has to swap the two groups again.
    Locked([&] { Project().Orders().OptimiertToLeftDay(kGapBetweenOrders); });
    kit::driver::Settle();
    EXPECT_EQ(Disabled(), "fpOP NewN OPTO OPTE OPTD OPTC OP|<");
    Locked([&] { Project().Orders().RestorePDL(); });
    kit::driver::Settle();
    EXPECT_EQ(Disabled(), "fpOP NewN RPDL");
}

TEST_F(CalenderWinTest, SwitchesToggleByMenuAndByKey)
{
    Open(kSmallProject);
    Choose({ "Table", "Hide Jobs" });
    Choose({ "Table", "Calc without Hdy+Swd" });
    // Two switches are set by menu and the third by a plain key. They are independent, so all
    // three marks stand side by side, and with jobs hidden Ann has no knob.
    kit::driver::PressChar(Window(), 'h');
    EXPECT_EQ(Marked(), "CVPR LMOD WdIS DHdi DJdi OsPD");
    EXPECT_EQ(Knob("Ann", "Active"), nullptr);

    // The key undoes what the menu did: DJdi loses its mark while the other two switches stay on,
    // and the knob is back.
    kit::driver::PressChar(Window(), 'j');
    EXPECT_EQ(Marked(), "CVPR LMOD WdIS DHdi OsPD");
    EXPECT_NE(Knob("Ann", "Active"), nullptr);
}

TEST_F(CalenderWinTest, ShortcutsReachTheApplicationAndTheScale)
{
    Open(kSmallProject);
    kit::driver::PressChar(Window(), 's', B_COMMAND_KEY);
    kit::driver::PressKey(Window(), B_F2_KEY);
    EXPECT_EQ(Posts().Codes(), "S_DA OPTE");

    // With the command key the same letter picks the scale of one year; alone it toggles the jobs,
    // as in the test before.
    kit::driver::PressChar(Window(), 'j', B_COMMAND_KEY);
    // Wrapping the label in std::string compares text. Two bare character pointers would be
    // compared by address.
    EXPECT_EQ(
        Items([](const BMenuItem& item) { return item.IsMarked() && item.Label() == std::string(" 1 Year"); }), "CVPR");
}

TEST_F(CalenderWinTest, ALanguageChoiceRelabelsTheMenusAndKeepsTheirState)
{
    Open(kSmallProject);
    Choose({ "Table", "Order Calendar" });
    Choose({ "Order", "priority Targetdate" });
    // The state is first moved away from the defaults in mode, sorting and a switch, so that menus
    // built anew with default marks could not pass.
    Send('OSRT');
    Choose({ "Table", "Calc without Hdy+Swd" });
    const std::string disabled = Disabled();
    const std::string marked = Marked();

    Choose({ "File", "Language", "Deutsch" });
    EXPECT_EQ(Disabled(), disabled);
    EXPECT_EQ(Marked(), marked);
    // Reaching this item through Datei proves that the labels changed. The Language entry keeps
    // its name in both languages.
    Choose({ "Datei", "Language", "-default" });
    EXPECT_STREQ(Locked([&] { return MenuBar()->ItemAt(0)->Label(); }), "File");
}

TEST_F(CalenderWinTest, TheSisterEditionHasItsOwnTitleAndNoLanguageMenu)
{
    SetEdition(Edition::Harveztone);
    Send('_BLC');
    EXPECT_EQ(Window()->Title(), "HarveZtone");
    EXPECT_EQ(Locked([&] { return MenuBar()->FindItem("Language"); }), nullptr);
    // The other checks are EXPECTs, so a failed one still reaches this line and the edition does
    // not leak into later tests.
    SetEdition(Edition::Harvetone);
}

TEST_F(CalenderWinTest, TheWheelScrollsAsFarAsThereAreRows)
{
    const auto top = [&] { return Locked([&] { return Timeline()->Body()->Bounds().top; }); };
    const kit::driver::Spot body(Timeline(), BPoint(60, 100));
    Open(kSmallProject);
    kit::driver::Wheel(body, 1);
    // The few rows fit into the window, so there is nowhere to scroll and the bar reports a
    // proportion of 1.
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(Locked([&] { return ScrollBar()->Proportion(); }), 1);

    Close();
    Open(GenerateProject({ .workers = 40, .orders = 10 }));
    kit::driver::Wheel(body, -1);
    EXPECT_EQ(top(), 0);
    kit::driver::Wheel(body, 2);
    // One wheel step moves 80 pixels, so two give 160. The step upwards before had no effect at
    // the top and left no debt behind.
    EXPECT_EQ(top(), 160);
    kit::driver::Wheel(body, 100);
    const BRect lastRow
        = Locked([&] { return Timeline()->Rows().back()->ConvertToWindow(Timeline()->Rows().back()->Bounds()); });
    // A hundred steps would be 8000 pixels, but scrolling stops at the last row. Its lower edge
    // ends above the 14 pixels at the bottom of the window, with a gap smaller than one row.
    EXPECT_LE(lastRow.bottom, kWindowFrame.Height() - 14);
    EXPECT_GT(lastRow.bottom, kWindowFrame.Height() - 14 - WBAR_H);

    Send('XMOD');
    EXPECT_EQ(top(), 0) << "the few order rows must not be left above the window";
}

TEST_F(CalenderWinTest, ResizingLaysTheKnobsOutAgainAndKeepsTheFrame)
{
    Open(kSmallProject);
    kit::driver::MoveWindow(Window(), BPoint(70, 90));
    kit::driver::ResizeWindow(Window(), 700, 300);
    Locked([&] {
        const TimelineGeometry geometry = Timeline()->Geometry();
        EXPECT_NEAR(Knob("Ann", "Active")->Frame().right, geometry.DayX(*geometry.DayOf({ 2027, 1, 21 })), 1.5);
        // The rectangle is only a handy way to compare four numbers at once. Its last two are the
        // width and height, not the right and bottom edges.
        EXPECT_EQ(BRect(CWin_X, CWin_Y, CWin_W, CWin_H), BRect(70, 90, 700, 300));
    });
}

TEST_F(CalenderWinTest, CodesWithoutEffectDoNotBounceBetweenWindowAndTimeline)
{
    Open(kSmallProject);
    for (uint32 code : { 'CaWR', 'CaWH', 'CaW2', 'CVMO', 'SCLF', 'W+TE', 'what' })
        Send(code);
    // An empty log means that none of these codes was passed on to the application either.
    EXPECT_EQ(Posts().Codes(), "");
}

TEST_F(CalenderWinTest, ClosingTheWindowClosesTheProjectAndThenTheProgram)
{
    Open(kSmallProject);
    Choose({ "File", "Quit" });
    Posts().WaitFor(B_QUIT_REQUESTED);
    // The order matters: the project is closed before the program is asked to quit. Waiting for
    // the last code ensures that the log is complete when it is read.
    EXPECT_EQ(Posts().Codes(), "X_OW WQCC _QRQ");
}

} // namespace
