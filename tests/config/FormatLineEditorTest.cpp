// The format-line editor: the menus and the tiles change the line, which is stored at once and read by the
// cost texts and the HTML order table.

#include "base/Paths.h"
#include "config/EStringView.h"
#include "config/FormatLineCodes.h"
#include "config/LFBox.h"
#include "config/THCView.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/ScrollBar.h"
#include "kit/testing/MenuDriver.h"
#include "model/ProzBalken.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/config/PrefsWindowFixture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Drives the real editor through menus, mouse and messages, and reads its state back under Locked.
// The helpers for the line and the tiles go through fEditor, so a test must call OpenEditor first
// or set the pointer itself, as the scroll bar test does.
class FormatLineEditorTest : public PrefsWindowFixture {
protected:
    void OpenEditor()
    {
        Open();
        ShowPage(kFormatterPage);
        fEditor = Formatter();
    }

    // Hands over a whole line in one message, so that a test need not build it code by code. The
    // message also switches the group: sent with kMemoLine, it makes the menus offer the memo
    // codes without a call of ChooseGroup.
    void ShowLine(int32 group, const std::string& line)
    {
        BMessage message('F_ND');
        message.AddInt32("_grp", group);
        message.AddString("_line", line);
        Send(message);
    }

    void ChooseGroup(const char* label) { ChooseFrom("fSelect", label); }

    // Looks the field up under the lock but makes the choice after letting it go, then waits until
    // the window has dealt with it. A failed ASSERT_TRUE ends only this helper; the calling test
    // runs on.
    void ChooseFrom(const char* field, const char* label)
    {
        auto* menuField = Locked([&] { return static_cast<BMenuField*>(Window()->FindView(field)); });
        ASSERT_TRUE(kit::MenuDriver::Choose(menuField, { label })) << label;
        kit::driver::Settle();
    }

    // The labels of a menu field's items; "-" for a separator, and a disabled item in brackets.
    std::vector<std::string> ItemsOf(const char* field)
    {
        return Locked([&] {
            const BMenu* menu = static_cast<BMenuField*>(Window()->FindView(field))->Menu();
            std::vector<std::string> labels;
            for (int32 index = 0; index < menu->CountItems(); ++index) {
                const BMenuItem* item = menu->ItemAt(index);
                const std::string label = item->Label();
                // The empty label is tested first, so a separator is "-" whether or not it is
                // enabled.
                labels.push_back(label.empty() ? "-" : item->IsEnabled() ? label : "(" + label + ")");
            }
            return labels;
        });
    }

    std::string Line()
    {
        return Locked([&] { return fEditor->CurrentLine(); });
    }

    // The tiles' labels, as the strip shows them.
    std::vector<std::string> Tiles()
    {
        return Locked([&] {
            std::vector<std::string> labels;
            THCView* strip = fEditor->Strip();
            for (int32 index = 0; index < strip->CountChildren(); ++index)
                labels.push_back(static_cast<BStringView*>(strip->ChildAt(index))->Text());
            return labels;
        });
    }

    // Looks the tile up by its number at each call, so the spot belongs to the line as it is now.
    // A pointer kept from before an edit might name a tile that is no longer in the strip.
    kit::driver::Spot Tile(int32 number)
    {
        EStringView* tile = Locked([&] { return fEditor->Strip()->TileNumbered(number); });
        return { tile, BPoint(6, 8) };
    }

    BRect TileFrame(int32 number)
    {
        return Locked([&] { return fEditor->Strip()->TileNumbered(number)->Frame(); });
    }

    LFBox* fEditor = nullptr;
};

TEST_F(FormatLineEditorTest, TheAddMenuOffersWhatTheLineLacks)
{
    OpenEditor();
    EXPECT_EQ(Line(), "T0B9BT7B8");
    // The menu follows the order of the group's alphabet, "01234789|TB", and skips what the line
    // has. With 0, 7, 8 and 9 in use, 1 to 4 remain, and TAB and CR are offered although the line
    // has both.
    EXPECT_THAT(
        ItemsOf("Add Field"), ElementsAre("Info A:", "Info B:", "Deadline ", "Forecast date ", "-", "TAB", "CR"));
    EXPECT_THAT(
        Tiles(), ElementsAre("TAB", "OrderNr", "CR", "Status:", "CR", "TAB", "Sum Hours: ", "CR", "Open Hours: "));

    ShowLine(kOrderLine, "0");
    // With no T or B in the line, both appear among the codes it lacks and again in the closing
    // pair.
    EXPECT_THAT(ItemsOf("Add Field"),
        ElementsAre("Info A:", "Info B:", "Deadline ", "Forecast date ", "Sum Hours: ", "Open Hours: ", "Status:", "-",
            "TAB", "CR", "TAB", "CR"));
    // The driver finds "Deadline" although the item's own label ends in a blank, which ItemsOf
    // keeps.
    ChooseFrom("Add Field", "Deadline");
    ChooseFrom("Add Field", "TAB");
    EXPECT_EQ(Line(), "03T");
    EXPECT_THAT(ItemsOf("Dec Field"), ElementsAre("OrderNr", "Deadline ", "TAB"));

    ChooseFrom("Dec Field", "OrderNr");
    EXPECT_EQ(Line(), "3T");
    // An edit must reach both the preferences and the global Ord_Templ.
    Locked([] {
        EXPECT_EQ(Prefs::getSTPrefs()->templ_order, "3T");
        EXPECT_EQ(Ord_Templ, "3T");
    });
}

TEST_F(FormatLineEditorTest, EachGroupShowsItsOwnLineAndCodes)
{
    OpenEditor();
    ChooseGroup("HTML");
    EXPECT_EQ(Line(), "90134isc");
    // Only 2 and 7 of the HTML alphabet are missing from "90134isc".
    EXPECT_THAT(ItemsOf("Add Field"), ElementsAre("Info B:", "Sum Hours: ", "-", "TAB", "CR"));
    ShowLine(kHtmlLine, "0");
    EXPECT_THAT(ItemsOf("Add Field"),
        ElementsAre("Info A:", "Info B:", "Deadline ", "Forecast date ", "Sum Hours: ", "Status:", "-", "incl.Subjobs",
            "incl.Snapshot", "Job-Color-Legende", "TAB", "CR"));

    ChooseGroup("Memo");
    EXPECT_EQ(Line(), "B1BTTTTT");
    ChooseGroup("Worker");
    EXPECT_EQ(Line(), "BT0B1B2B45");
    ChooseGroup("Subjob");
    EXPECT_EQ(Line(), "B1T3BT4T2T56");
    EXPECT_THAT(Tiles(),
        ElementsAre("CR", "Status:", "TAB", "Subjob-Text", "CR", "TAB", "Job Hours: ", "TAB", "Worker", "TAB",
            "Amount: ", "Currency"));
    // The HTML line is still the "0" sent above: showing the other groups has not overwritten it.
    Locked([] { EXPECT_EQ(Htm_Templ, "0"); });
}

TEST_F(FormatLineEditorTest, TheToggleMenuMarksTheFieldsOfTheLine)
{
    OpenEditor();
    ShowLine(kMemoLine, "3T");
    // The button stays down while the menu is open and is released only after the choice.
    kit::driver::Press(Tile(0), B_SECONDARY_MOUSE_BUTTON);
    ASSERT_TRUE(kit::MenuDriver::WaitUntilOpen());
    std::vector<std::string> marked;
    for (const kit::MenuDriver::Item& item : kit::MenuDriver::Items())
        marked.push_back(item.label + (item.marked ? "*" : ""));
    // Only Currency is marked. TAB is not, though the line "3T" has one, because choosing it adds
    // another instead of taking it out.
    EXPECT_THAT(marked, ElementsAre("Currency*", "Amount:", "MemoText", "", "TAB", "CR"));

    ASSERT_TRUE(kit::MenuDriver::Choose({ "TAB" }));
    kit::driver::Release(B_SECONDARY_MOUSE_BUTTON);
    kit::driver::Settle();
    EXPECT_EQ(Line(), "3TT") << "a tab is added though the line has one";

    // The choice decides which code goes, not the tile under the mouse: tile 1 is a tab, yet the 3
    // at the front is removed.
    kit::driver::Press(Tile(1), B_SECONDARY_MOUSE_BUTTON);
    ASSERT_TRUE(kit::MenuDriver::Choose({ "Currency" }));
    kit::driver::Release(B_SECONDARY_MOUSE_BUTTON);
    kit::driver::Settle();
    EXPECT_EQ(Line(), "TT");
    Locked([] { EXPECT_EQ(Prefs::getSTPrefs()->templ_memo, "TT"); });

    // The primary button opens no menu.
    kit::driver::Click(Tile(0));
    EXPECT_FALSE(kit::MenuDriver::IsOpen());
}

TEST_F(FormatLineEditorTest, DraggingATileMovesItOrTakesItOut)
{
    OpenEditor();
    ShowLine(kOrderLine, "0123");
    // A swap needs a move of more than the tile's own width, so the drags below take their
    // distances from the measured frame and not from fixed numbers that would depend on the font.
    const float width = TileFrame(1).Width();

    kit::driver::Drag(Tile(1), BPoint(width - 2, 0), B_PRIMARY_MOUSE_BUTTON, 0, 4);
    EXPECT_EQ(Line(), "0123") << "less than its width";
    kit::driver::Drag(Tile(1), BPoint(width + 4, 0), B_PRIMARY_MOUSE_BUTTON, 0, 4);
    EXPECT_EQ(Line(), "0213");
    kit::driver::Drag(Tile(2), BPoint(-TileFrame(1).Width() - 4, 0), B_PRIMARY_MOUSE_BUTTON, 0, 4);
    EXPECT_EQ(Line(), "0123");
    kit::driver::Drag(Tile(3), BPoint(200, 0), B_PRIMARY_MOUSE_BUTTON, 0, 4);
    EXPECT_EQ(Line(), "0123") << "the last tile has no right neighbour";

    // With tiles that end at 18, as TileFrames lays them, a marker moved down by 30 is 12 clear of
    // its tile, within the 20 allowed. Moved by 45 it is 27 clear, and the tile goes.
    kit::driver::Drag(Tile(2), BPoint(0, 30), B_PRIMARY_MOUSE_BUTTON, 0, 3);
    EXPECT_EQ(Line(), "0123") << "not yet clear of the strip";
    kit::driver::Drag(Tile(2), BPoint(0, 45), B_PRIMARY_MOUSE_BUTTON, 0, 3);
    EXPECT_EQ(Line(), "013");
    EXPECT_THAT(Tiles(), ElementsAre("OrderNr", "Info A:", "Deadline "));
    Locked([] { EXPECT_EQ(Prefs::getSTPrefs()->templ_order, "013"); });
    // fSelected is static and outlives the removed tile, so it must be back at -1 when the drag is
    // over.
    EXPECT_EQ(Locked([] { return EStringView::fSelected; }), -1);
}

TEST_F(FormatLineEditorTest, APressWithoutMovingChangesNothing)
{
    OpenEditor();
    ShowLine(kWorkerLine, "01");
    // Written behind the editor's back: if the click sent a line, storing it would replace "stale"
    // with "01".
    Locked([] { Prefs::getSTPrefs()->templ_worker = "stale"; });
    kit::driver::Click(Tile(0));
    EXPECT_EQ(Line(), "01");
    Locked([] { EXPECT_EQ(Prefs::getSTPrefs()->templ_worker, "stale") << "no line was sent"; });
}

TEST_F(FormatLineEditorTest, AFullLineTakesNoMoreCodes)
{
    OpenEditor();
    const std::string full = "0123TBTBTBTBTBT";
    ASSERT_EQ(full.size(), kMaxFormatLineLength);
    ShowLine(kOrderLine, full);
    EXPECT_THAT(ItemsOf("Add Field"),
        ElementsAre("(Forecast date )", "(Sum Hours: )", "(Open Hours: )", "(Status:)", "-", "(TAB)", "(CR)"));

    // The disabled items cannot be chosen, so the messages are sent directly to show that the
    // handlers refuse a code as well.
    BMessage add('F_AD');
    add.AddInt32("_add", '4');
    add.AddInt32("_grp", kOrderLine);
    add.AddString("_line", full);
    Send(add);
    EXPECT_EQ(Line(), full);
    BMessage toggle('F_TH');
    toggle.AddInt32("_grp", kOrderLine);
    toggle.AddInt32("_thx", 'T');
    Send(toggle);
    EXPECT_EQ(Line(), full);
    // A line of 16 codes is ignored as a whole, not cut to 15.
    ShowLine(kOrderLine, full + "B");
    EXPECT_EQ(Line(), full);
    Locked([&] { EXPECT_EQ(Prefs::getSTPrefs()->templ_order, full); });

    kit::driver::Press(Tile(0), B_SECONDARY_MOUSE_BUTTON);
    ASSERT_TRUE(kit::MenuDriver::WaitUntilOpen());
    std::vector<std::string> enabled;
    for (const kit::MenuDriver::Item& item : kit::MenuDriver::Items()) {
        if (item.enabled && !item.label.empty())
            enabled.push_back(item.label);
    }
    kit::MenuDriver::Dismiss();
    kit::driver::Release(B_SECONDARY_MOUSE_BUTTON);
    // TAB and CR stay disabled though the line has both, since choosing them could only add.
    EXPECT_THAT(enabled, ElementsAre("OrderNr", "Info A:", "Info B:", "Deadline")) << "only taking out";

    // Taking the 2 out leaves 14 codes, which makes room for exactly one CR at the end.
    toggle.ReplaceInt32("_thx", '2');
    Send(toggle);
    EXPECT_EQ(Line(), "013TBTBTBTBTBT");
    ChooseFrom("Add Field", "CR");
    EXPECT_EQ(Line(), full.substr(0, 2) + full.substr(3) + "B");
}

TEST_F(FormatLineEditorTest, TheReportsFollowTheLinesAtOnce)
{
    const TestProject project;
    OpenEditor();
    ChooseGroup("Subjob");
    ShowLine(kSubjobLine, "73");
    const Order& order = project.OrderNamed("Shop counter");
    const std::string subjobText = Locked([&] { return order.subjobs.front()->CostInfo(); });
    EXPECT_THAT(subjobText, HasSubstr("Shop counter"));
    EXPECT_THAT(subjobText, HasSubstr("Drawings"));
    EXPECT_THAT(subjobText, Not(HasSubstr("8:00"))) << "the hours are no longer in the line";

    ChooseGroup("HTML");
    kit::driver::Drag(Tile(0), BPoint(TileFrame(0).Width() + 4, 0), B_PRIMARY_MOUSE_BUTTON, 0, 4);
    EXPECT_EQ(Line(), "09134isc");
    // The file must show the line just changed by the drag, not the argument passed here.
    Locked([&] { project.Orders().UserDefOut("0123467"); });
    EXPECT_THAT(FileContents(TemporaryFilePath("userdefout.html")), HasSubstr("Zeta151: [09134isc]"));
}

// The page is made narrow and shown wide; the bar follows.
TEST_F(FormatLineEditorTest, TheScrollBarFollowsThePagesWidth)
{
    // Set before the window opens, so that the editor starts with a line too wide for the narrow
    // page. OpenEditor will not do here, because it shows the page before the first range can be
    // read.
    Locked([] { Prefs::getSTPrefs()->templ_order = "0123TBTBTBTBTBT"; });
    Open();
    fEditor = Formatter();
    const auto range = [&] {
        return Locked([&] {
            // Starting at -1 makes both checks fail if GetRange leaves the values untouched.
            float least = -1, most = -1;
            fEditor->Strip()->ScrollBar(B_HORIZONTAL)->GetRange(&least, &most);
            return most;
        });
    };
    EXPECT_GT(range(), 0);
    ShowPage(kFormatterPage);
    EXPECT_EQ(range(), 0);
    // Still 15 codes, but 7 and 8 replace two tabs, and their longer labels make the strip wider
    // than the page again.
    ShowLine(kOrderLine, "0123TBTBTBTB7B8");
    EXPECT_GT(range(), 0);
}

} // namespace
