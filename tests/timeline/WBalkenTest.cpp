/*
 * Works the rows themselves: the names at their left, the coloured days and boxes behind the
 * knobs, and the info row with its holidays, birthdays and events. Mouse actions are checked by
 * the messages posted, drawing by single pixels compared with a plain one. Changed preferences and
 * records show only after a message such as 'WBRA' or 'WB_A', and 'WB_A' replaces the rows, so row
 * pointers must be fetched again after it.
 */
#include "tests/timeline/RowsFixture.h"

#include "kit/storage/Node.h"
#include "model/STHolidays.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"
#include "timeline/OneFileView.h"

#include <filesystem>

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class WBalkenTest : public RowsFixture {
protected:
    // Events lie in the home folder, where the info row of a later test would find them too.
    ~WBalkenTest() override { std::filesystem::remove_all(HomePath("events")); }

    // The middle of a day's column, near the top of the row.
    BPoint PointOf(const WBalken* row, const qj_calday& day)
    {
        return Locked([&] { return BPoint(row->Grid().DayX(day) + row->Grid().dayWidth / 2, 3); });
    }

    std::string GivePeopleFile(std::string_view worker, const char* birthday)
    {
        const std::string path = PutFile(HomePath("people/").append(worker), "");
        // The birthday is an attribute of the file, whose content stays empty. The worker's record
        // is then pointed at the file under the lock.
        BNode(path.c_str()).WriteAttrString("META:birthday", birthday);
        Locked([&] {
            Worker& record = Project().WorkerNamed(worker);
            record.hasPeople = true;
            record.peoplePath = path;
            record.peopleNode.SetTo(path.c_str());
        });
        return path;
    }

    std::string AddEvent(const char* name, const char* day)
    {
        const std::string path = PutFile(HomePath("events/") + name, "");
        // The date is stored as seconds written out in decimal digits.
        BNode(path.c_str()).WriteAttrString("EVENT:NextA", std::to_string(Datum(day).Time()));
        return path;
    }

    WBalken* ShowInfoRow()
    {
        Locked([] { Prefs::getSTPrefs()->add_infobar = true; });
        // Builds the rows anew, since the info row comes or goes only with them. Rows fetched
        // before this call are gone.
        Send('WB_A');
        return Row("");
    }

    OneFileView* IconOf(const std::string& path)
    {
        return Locked([&]() -> OneFileView* {
            // Other views may lie in the info row as well, so the cast picks out the icons. The
            // row must exist, hence ShowInfoRow() comes first; an unknown path gives null.
            for (BView* child = Row("")->ChildAt(0); child; child = child->NextSibling()) {
                if (auto* icon = dynamic_cast<OneFileView*>(child); icon && icon->Path() == path)
                    return icon;
            }
            return nullptr;
        });
    }

    std::string DayOfIcon(const std::string& path)
    {
        const OneFileView* icon = IconOf(path);
        if (!icon)
            return "no icon";
        const BRect frame = FrameOf(icon);
        // An icon whose day is not shown still exists but lies wholly left of the row. Otherwise
        // its left edge tells the day.
        return frame.right < 0 ? "out of sight" : Locked([&] { return CDay2str(Row("")->Grid().DayAt(frame.left)); });
    }
};

TEST_F(WBalkenTest, AClickSelectsTheRowAndShowsItsRecord)
{
    const auto isSelected = [&] { return Locked([&] { return Row("Bob")->IsSelected(); }); };
    kit::driver::Click(NameOf("Bob"));
    // The codes are compared as a whole, so any further post would fail the test.
    EXPECT_EQ(Posts().Codes(), "WUIx EPTR");
    // Workers are counted from 0 here, while 'EPTR' carries the worker's id.
    EXPECT_EQ(Posts().With('WUIx').at(0).GetInt32("worker"), 1);
    EXPECT_EQ(Posts().With('EPTR').at(0).GetPointer("_ptrTo"), Row("Bob"));
    EXPECT_EQ(Posts().With('EPTR').at(0).GetInt32("_workerID"), Project().WorkerNamed("Bob").id);
    EXPECT_TRUE(isSelected());
    // The second click on the same row ends the selection.
    kit::driver::Click(NameOf("Bob"));
    EXPECT_FALSE(isSelected());

    Send('XMOD');
    kit::driver::Click(NameOf("Chair"));
    EXPECT_EQ(Posts().With('OUIx').at(0).GetInt32("order"), OrderNamed("Chair").id);
    EXPECT_EQ(Posts().With('EPTR').back().GetInt32("_orderID"), OrderNamed("Chair").id);
    EXPECT_FALSE(kit::MenuDriver::IsOpen());
}

TEST_F(WBalkenTest, DoubleClicksOpenAndCloseTheRecordsWindow)
{
    // A row opens the window of its own record, the opposite of a knob, which opens that of its
    // label. The secondary button opens and the tertiary one closes.
    kit::driver::DoubleClick(NameOf("Ann"), kSecondary);
    EXPECT_THAT(Posts().Codes(), HasSubstr("WQWO GRWW WUIx"));
    kit::driver::DoubleClick(NameOf("Bob"), kTertiary);
    EXPECT_EQ(Posts().With('3000').size(), 1u);

    Send('XMOD');
    kit::driver::DoubleClick(NameOf("Table"), kSecondary);
    EXPECT_THAT(Posts().Codes(), HasSubstr("WQOO GROW OUIx"));
    kit::driver::DoubleClick(NameOf("Chair"), kTertiary);
    EXPECT_EQ(Posts().With('2000').size(), 1u);
}

TEST_F(WBalkenTest, TheOrderMenuHidesAndShowsOrdersByStatus)
{
    // Nothing is hidden at first, so the menu has no reason to offer "show all". Hiding the
    // previews then takes away the Sketch, and the entry appears.
    Locked([] { Prefs::getSTPrefs()->order_hide = 0; });
    Send('XMOD');
    OpenMenu(NameOf("Table"));
    EXPECT_THAT(kit::MenuDriver::Labels(), Not(Contains(HasSubstr("show all"))));
    Choose("- Preview");
    EXPECT_THAT(RowTitles(), ElementsAre("Table", "Chair"));
    EXPECT_FALSE(Posts().With('Hres').empty());

    OpenMenu(NameOf("Chair"));
    Choose("show all");
    EXPECT_THAT(RowTitles(), ElementsAre("Table", "Chair", "Sketch"));
}

TEST_F(WBalkenTest, TheWorkerMenuOpensTheWorkersDaysAndHidesCostCenters)
{
    OpenMenu(NameOf("Bob"));
    Choose("Days of illness");
    EXPECT_EQ(Posts().With('CILL').size(), 1u);
    // Choosing an entry for Bob's days also makes him the current worker, number 1 counting from
    // 0.
    EXPECT_EQ(Locked([&] { return Project().Workers().lastAdded; }), 1);

    Locked([] { Prefs::getSTPrefs()->cardOpen = true; });
    OpenMenu(NameOf("Ann"));
    // While the card is open the menu does without this entry.
    EXPECT_THAT(kit::MenuDriver::Labels(), Not(Contains("Off-Days")));
    // Paint is Bob's cost centre, so Ann's row is left alone.
    Choose("- Paint");
    EXPECT_THAT(RowTitles(), ElementsAre("Ann"));

    // Stands in for the desktop's opener and must be in place before the entry is chosen. The
    // birthday is left empty because just the path matters here.
    const FakeProgram opener("xdg-open");
    const std::string file = GivePeopleFile("Ann", "");
    OpenMenu(NameOf("Ann"));
    Choose("open People-File");
    EXPECT_THAT(opener.WaitForCall(), ElementsAre(file));
}

TEST_F(WBalkenTest, KnobsReturnToTheirDaysAfterASecondaryClick)
{
    ShowOnlyOrder("Table");
    const BRect chair = FrameOf(Knob("Ann", "Chair"));
    OpenMenu(NameOf("Ann"));
    EXPECT_EQ(FrameOf(Knob("Ann", "Chair")), chair);
    // Both workers have a part in the Table, so the click must leave both rows.
    EXPECT_THAT(RowTitles(), ElementsAre("Ann", "Bob"));
}

TEST_F(WBalkenTest, ARowRebuiltWhileItsMenuIsOpenGetsNoMessage)
{
    OpenMenu(NameOf("Ann"));
    // Replaces the rows under the open menu. The choice then has no row to go to, and Bob, whose
    // cost centre it would hide, must stay.
    Send('WB_A');
    Choose("- Paint");
    EXPECT_THAT(RowTitles(), ElementsAre("Ann", "Bob"));
}

TEST_F(WBalkenTest, OnlyWorkerRowsCanBeDraggedToAnotherPlace)
{
    kit::driver::Drag(NameOf("Bob"), BPoint(0, -18), kPrimary, B_CONTROL_KEY);
    // Places are counted from 1 here: Bob goes from the second to the first.
    EXPECT_EQ(Posts().With('WM2O').at(0).GetInt32("f_index"), 2);
    EXPECT_EQ(Posts().With('WM2O').at(0).GetInt32("t_index"), 1);
    // A whole row pitch up lands on the row above, and no farther.
    kit::driver::Drag(NameOf("Bob"), BPoint(0, -WBAR_H), kPrimary, B_CONTROL_KEY);
    // 'WM2O' is recorded but not carried out in these tests, so Bob still stands second for this
    // drag.
    EXPECT_EQ(Posts().With('WM2O').at(1).GetInt32("t_index"), 1);

    Send('XMOD');
    kit::driver::Drag(NameOf("Chair"), BPoint(0, -18), kPrimary, B_CONTROL_KEY);
    // Order rows follow the sort mode, so the drag brings an alert and the count of moves stays at
    // 2.
    EXPECT_THAT(Alerts().Texts(), ElementsAre(" Listed by Sortmodus.. , Sorry"));
    EXPECT_EQ(Posts().With('WM2O').size(), 2u);
}

TEST_F(WBalkenTest, TheSwitchesDecideWhichOfAWorkersDaysAreColoured)
{
    const auto colouredDays = [&] {
        Send('WBRA');
        const WBalken* row = Row("Ann");
        // The 8th is Ann's day of illness and the 9th her day off. The 10th is an ordinary day,
        // and as all three are weekdays no weekend colour can mislead the comparison.
        const rgb_color plain = PixelOf(row, PointOf(row, { 2026, 12, 10 }));
        return std::string(PixelOf(row, PointOf(row, { 2026, 12, 8 })) != plain ? "I" : "")
            + (PixelOf(row, PointOf(row, { 2026, 12, 9 })) != plain ? "U" : "");
    };
    EXPECT_EQ(colouredDays(), "IU");
    Send('AMOD');
    EXPECT_EQ(colouredDays(), "");
    Send('LMOD');
    Locked([] { Prefs::getSTPrefs()->withoutHolidays = true; });
    // The first switch drops the day off and keeps the illness; the second drops both.
    EXPECT_EQ(colouredDays(), "I");
    Locked([] { Prefs::getSTPrefs()->DontShowWorkerDays = true; });
    EXPECT_EQ(colouredDays(), "");
}

TEST_F(WBalkenTest, WorkingDaysHaveBoxesAsHighAsTheirHoursUpToThreeMonths)
{
    const auto boxHeight = [&](const qj_calday& day) {
        const WBalken* row = Row("Bob");
        const float x = PointOf(row, day).x;
        int32 height = 0;
        // Goes down the middle of the day and counts pixels unlike the one at the top, which lies
        // above any box. One is taken off and the result held at 0, so a day without a box gives
        // 0.
        for (float y = 3; y < FrameOf(row).Height() - 2; y++)
            height += PixelOf(row, BPoint(x, y)) != PixelOf(row, BPoint(x, 3));
        return std::max(0, height - 1);
    };
    // A Friday of 8 hours, one pixel for each.
    EXPECT_EQ(boxHeight({ 2026, 12, 4 }), 8);
    EXPECT_EQ(boxHeight({ 2026, 12, 5 }), 0) << "a Saturday";
    ShowMonths(6);
    EXPECT_EQ(boxHeight({ 2026, 12, 4 }), 0);
}

TEST_F(WBalkenTest, SwitchesThatAreOffTakeNoPlaceInTheInfoRow)
{
    const auto boxes = [&] {
        const WBalken* row = ShowInfoRow();
        std::string found;
        // Looks at five places, 16 pixels apart from x = 3 to 67, and notes where the grey of a
        // box is found.
        for (float x = 3; x <= 67; x += 16)
            found += PixelOf(row, BPoint(x, 3)) == make_color(120, 120, 120) ? '#' : '.';
        return found;
    };
    EXPECT_EQ(boxes(), ".....");
    // One assignment sets both switches. Their boxes take the first two places, with no gap for
    // those that are off.
    Locked([&] { Project().Orders().optimised = Prefs::getSTPrefs()->hide_Day_Hours = true; });
    EXPECT_EQ(boxes(), "##...");
}

TEST_F(WBalkenTest, HidingTheJobsEmptiesOnlyTheWorkerCalendar)
{
    Locked([] { Prefs::getSTPrefs()->hideJobs = true; });
    Send('WB_A');
    EXPECT_FALSE(Knob("Ann", "Table"));
    // The same switch must not touch the view of a single order.
    ShowOnlyOrder("Table");
    EXPECT_TRUE(Knob("Ann", "Table"));
}

TEST_F(WBalkenTest, LabelsAreCutBetweenCharacters)
{
    Locked([&] { OrderNamed("Chair").NewOAuft("Stühle für Müller"); });
    Send('WBRA');
    // The label keeps 11 characters, which are 13 bytes in UTF-8. A cut that counted bytes could
    // split an umlaut.
    EXPECT_TRUE(Knob("Ann", "Stühle für "));
}

TEST_F(WBalkenTest, AClickOnTheInfoRowListsTheDaysHolidays)
{
    Locked([] {
        prefsdata |= kOptionUseHolidays;
        STHolidays::getSTHolidays()->DeleteMe();
    });
    WBalken* row = ShowInfoRow();
    // Clears what building the row posted, so the last check can show that the clicks post
    // nothing.
    Posts().Clear();
    // At x = 100 the click falls among the names, left of the first day at 125, and must list
    // nothing.
    kit::driver::Click({ row, BPoint(100, 3) });
    EXPECT_THAT(Alerts().Texts(), IsEmpty());
    kit::driver::Click({ row, PointOf(row, { 2026, 12, 25 }) });
    EXPECT_THAT(Alerts().Texts(), ElementsAre(AllOf(testing::StartsWith("2026/12/25\n"), HasSubstr("Christmas Day"))));
    EXPECT_EQ(Posts().Codes(), "");
}

TEST_F(WBalkenTest, BirthdaysStandAtTheirNextDayAndOpenThePeopleFile)
{
    const std::string ann = GivePeopleFile("Ann", "02.01.1975");
    // This short form of the date is not taken as a birthday, so Bob gets no icon of his own. His
    // file is still in the menu further down.
    const std::string bob = GivePeopleFile("Bob", "2.1.75");
    ShowInfoRow();
    EXPECT_EQ(DayOfIcon(ann), "2027/01/02");
    EXPECT_EQ(DayOfIcon(bob), "no icon");
    // With December alone on show, January 2nd has no column.
    ShowMonths(1);
    EXPECT_EQ(DayOfIcon(ann), "out of sight");
    ShowMonths(2);

    const FakeProgram opener("xdg-open");
    kit::driver::Click(IconOf(ann));
    EXPECT_THAT(opener.WaitForCall(0), ElementsAre(ann));
    // The collecting icon opens a menu of the files instead of a file. The opener's calls count
    // from 0, so Bob's is number 1.
    kit::driver::Click(IconOf("BirthdayBunker"));
    EXPECT_THAT(kit::MenuDriver::Labels(), ElementsAre(EndsWith(ann), EndsWith(bob)));
    Choose(bob);
    EXPECT_THAT(opener.WaitForCall(1), ElementsAre(bob));
}

TEST_F(WBalkenTest, EventsStandAtTheirDateAndFollowTheFolder)
{
    const std::string fair = AddEvent("fair", "2027/01/12");
    const std::string past = AddEvent("past", "2026/01/12");
    WBalken* row = ShowInfoRow();
    EXPECT_EQ(DayOfIcon(fair), "2027/01/12");
    EXPECT_EQ(DayOfIcon(past), "out of sight");

    std::filesystem::remove(fair);
    const std::string audit = AddEvent("audit", "2026/12/03");
    // Reads the folder again without building the rows anew, so the row pointer stays good.
    Locked([&] { row->UpdateEventDays(); });
    EXPECT_EQ(DayOfIcon(fair), "no icon");
    EXPECT_EQ(DayOfIcon(audit), "2026/12/03");
    // An event out of sight is still listed, the removed one is not.
    EXPECT_THAT(IconOf("EventBunker")->Files(), ElementsAre(audit, past));
}

}
