/*
 * Changes workers' times, pay, off days, currency and maintainer flag, and checks the record, the
 * fields shown and the messages sent on. Values go in by two ways: Commit posts what a field would
 * send, for a worker named by id, while the driver types into the fields of the worker being
 * shown. The second way also covers edits that are still open when the day or the worker changes.
 * Records are read under the locks, and the message and alert logs are cleared wherever a case
 * must see only its own entries.
 */
#include "editors/WeekGraph.h"
#include "editors/WeekView.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/Menu.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/StringView.h"
#include "model/STOrder.h"
#include "tests/editors/WorkerWindowFixture.h"
#include "widgets/EMenuField.h"
#include "widgets/TIOView.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class WorkerWeekTest : public WorkerWindowFixture {
protected:
    // Hands a committed value to the application, as a value field does.
    void Commit(uint32 code, const std::string& value, const Worker& worker, int32 weekday = kNoWeekday)
    {
        BMessage message(code);
        message.AddString("_value", value);
        message.AddString("_cancel", "no");
        // The id is read under the locks, which are released again before Post waits for the
        // program.
        message.AddInt32("worker_id", Locked([&] { return worker.id; }));
        if (weekday != kNoWeekday)
            message.AddInt32("weekday", weekday);
        Post(message);
    }

    // Each time is padded to seven characters, so the four can be joined without separators. The
    // caller holds the project lock.
    static std::string Times(const daymark& day)
    {
        return TInt2str(day.start) + TInt2str(day.hours) + TInt2str(day.breakTime) + TInt2str(day.end);
    }

    std::string WeekHoursLabel()
    {
        return Locked([&] { return std::string(Find<BStringView>("stds")->Text()); });
    }

    bool IsBold(const char* field)
    {
        // The bold face marks the kind of pay that is kept, hourly or monthly; the other is worked
        // out from it.
        return Locked([&] { return Find<TIOView>(field)->Font().Face() == be_bold_font->Face(); });
    }

    const BMessage* Routed(uint32 code, const char* field, int32 value)
    {
        for (const BMessage& message : routed.With(code)) {
            if (message.GetInt32(field, -1) == value)
                return &(fKept = message);
        }
        return nullptr;
    }

    BMessage fKept;
};

TEST_F(WorkerWeekTest, ADaysTimesChangeTheWeekAndTheAffectedRowsOnly)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    ShowWorker(0);
    Worker& ann = WorkerNamed("Ann");
    // Taken before any change, to be compared with the begin after the last case.
    const qj_calday formerBegin = Locked([] { return STOrder::getSTOrder()->Orders()[0]->subjobs[0]->beginDay; });

    // The cases build on one another, so their order matters. Monday starts at 6:00 after the
    // first, so 18 hours and a break of 0:45 would end at 24:45 in the second. The standard day
    // has 8:25 hours, which lifts the week from 40:00 to 40:25. "7,75" is a decimal number of
    // hours, 7:45, and takes 0:15 off Tuesday. Only a change of hours plans again; a new start or
    // break does not, and neither does text that is no time.
    const struct {
        uint32 code;
        int32 weekday;
        const char* value;
        const char* times; // start, hours, break and end
        const char* weekHours;
        bool replanned;
    } cases[] = {
        { 'DAYs', 0, "6:00", "   6:00   8:00   0:45  14:45", "  40:00", false },
        // A day that would end after midnight becomes a standard day, whose end is its own sum.
        { 'DAYa', 0, "18:00", "   7:00   8:25   0:45  16:10", "  40:25", true },
        { 'DAYa', 1, "7,75", "   7:00   7:45   0:45  15:30", "  40:10", true },
        { 'DAYp', 2, "1:00", "   7:00   8:00   1:00  16:00", "  40:10", false },
        { 'DAYa', 5, "4", "   7:00   4:00   0:45  11:45", "  44:10", true },
        { 'DAYa', 3, "none", "   7:00   8:00   0:45  15:45", "  44:10", false },
    };
    for (const auto& [code, weekday, value, times, weekHours, replanned] : cases) {
        SCOPED_TRACE(value);
        // Messages of an earlier case would otherwise make a day look planned again.
        routed.Clear();
        Commit(code, value, ann, weekday);
        EXPECT_EQ(Locked([&] { return Times(ann.week[weekday]); }), times);
        EXPECT_EQ(Locked([&] { return TInt2str(ann.weekHours); }), weekHours);
        EXPECT_EQ(WeekHoursLabel(), std::string("Workingweek: ") + weekHours);
        // Ann's rows and Bob's, who shares an order with her, are laid out again; Cy's is not.
        EXPECT_EQ(Routed('WBRO', "pbID", 1) != nullptr, replanned);
        EXPECT_EQ(Routed('WBRO', "pbID", 2) != nullptr, replanned);
        EXPECT_EQ(Routed('WBRO', "pbID", 3), nullptr);
    }
    EXPECT_EQ(Locked([&] { return ann.DayCodeAt(ann.TableIndex({ 2027, 1, 9 })); }), '5') << "Saturday works now";
    const qj_calday begin = Locked([] { return STOrder::getSTOrder()->Orders()[0]->subjobs[0]->beginDay; });
    EXPECT_NE(DiffDays(begin, formerBegin), 0) << "the order was planned again";
}

TEST_F(WorkerWeekTest, TheChosenDaysTimesAreShownAndEdited)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    ClickWeekday(0);
    EXPECT_EQ(Window()->Week()->SelectedDay(), 0);
    EXPECT_FALSE(Locked([&] { return Find("tioA")->IsHidden(); }));
    EXPECT_EQ(ValueOf("tioA"), "   7:00");
    EXPECT_EQ(ValueOf("tioB"), "   8:00");
    EXPECT_EQ(ValueOf("tioC"), "   0:45");

    Enter("tioB", "9:00");
    // A time is kept as hours and minutes in one number, so 9:00 becomes 900.
    EXPECT_EQ(WorkerNamed("Bob").week[0].hours, 900);
    EXPECT_EQ(ValueOf("tioB"), "   9:00");

    // A start edited for Monday stays Monday's while Tuesday is chosen.
    kit::driver::Click({ Find("tioA"), BPoint(20, 10) });
    // No Enter is typed, so the click on Tuesday's column is what ends the edit.
    kit::driver::Type(Window(), "6:15");
    ClickWeekday(1);
    EXPECT_EQ(WorkerNamed("Bob").week[0].start, 615);
    EXPECT_EQ(WorkerNamed("Bob").week[1].start, 700);
    EXPECT_EQ(ValueOf("tioA"), "   7:00");

    // The right edge and the secondary button choose no day; the latter opens the workers' pop-up.
    ClickWeekday(1, B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(Window()->Week()->SelectedDay(), kNoWeekday);
    EXPECT_TRUE(Locked([&] { return Find("tioA")->IsHidden(); }));
    ASSERT_TRUE(kit::MenuDriver::WaitUntilOpen());
    EXPECT_THAT(kit::MenuDriver::Labels(), ElementsAre("Ann", "Bob", "Cy"));
    EXPECT_TRUE(kit::MenuDriver::Choose({ "Cy" }));
    kit::driver::Settle();
    EXPECT_EQ(ShownName(), "Cy");
}

TEST_F(WorkerWeekTest, PayIsShownInBothKindsAndKeptInOne)
{
    // Ann and Bob keep the default week of 40 hours. Dee has no hours at all and Eve only a Monday
    // of 10:30, which gives the conversion between the two kinds of pay a zero and an uneven
    // divisor.
    OpenProject(kWorkerProject
        + "[ITW][Dee][dee@example.org][Office][4][0][deDE][30]\n"
          "[CW][2000.000 M][EUR]\n"
          "[WD][Mon][   7:00][   0:00][   0:45]\n"
          "[WD][Tue][   7:00][   0:00][   0:45]\n"
          "[WD][Wed][   7:00][   0:00][   0:45]\n"
          "[WD][Thu][   7:00][   0:00][   0:45]\n"
          "[WD][Fri][   7:00][   0:00][   0:45]\n"
          "[WD][Sat][   7:00][   0:00][   0:45]\n"
          "[WD][Sun][   7:00][   0:00][   0:45]\n"
          "[ITW][Eve][eve@example.org][Office][5][0][deDE][30]\n"
          "[CW][1000.000 M][EUR]\n"
          "[WD][Mon][   7:00][  10:30][   0:45]\n"
          "[WD][Tue][   7:00][   0:00][   0:45]\n"
          "[WD][Wed][   7:00][   0:00][   0:45]\n"
          "[WD][Thu][   7:00][   0:00][   0:45]\n"
          "[WD][Fri][   7:00][   0:00][   0:45]\n"
          "[WD][Sat][   7:00][   0:00][   0:45]\n"
          "[WD][Sun][   7:00][   0:00][   0:45]\n");
    OpenWindow();
    SwitchToDetails();

    const struct {
        const char* name;
        const char* wage;
        const char* salary;
        bool monthly;
    } shown[] = {
        { "Ann", "20.00 ", "3200.00 ", false }, { "Bob", "20.00 ", "3200.00 ", true },
        { "Dee", "0.00 ", "2000.00 ", true }, // a week without hours has no hourly wage
        { "Eve", "23.81 ", "1000.00 ", true }, // four weeks of 10:30 are 42 whole hours
    };
    // A month counts as four weeks: 20.00 times 160 hours is 3200.00, and Bob's salary leads back
    // to 20.00. Eve's 1000.00 over 42 hours gives 23.81.
    for (const auto& [name, wage, salary, monthly] : shown) {
        SCOPED_TRACE(name);
        // ShowWorker wants a row and not an id. WorkerNamed takes the project lock once more
        // inside Locked, so that lock has to nest.
        ShowWorker(Locked([&] { return STWorker::getSTWorker()->FindWorkerNrOverID(WorkerNamed(name).id); }));
        EXPECT_EQ(ValueOf("tiol"), wage);
        EXPECT_EQ(ValueOf("tiom"), salary);
        EXPECT_EQ(IsBold("tiol"), !monthly);
        EXPECT_EQ(IsBold("tiom"), monthly);
    }

    ShowWorker(2);
    Worker& cy = WorkerNamed("Cy");
    // These cases build on one another too, beginning with Cy's 25.000 an hour. An entry in the
    // hourly or the monthly field also switches the kind that is kept. The exception is 20.833:
    // 3333.334 over 160 hours already shows as that, so the salary stays and loses no decimals. A
    // refused entry raises one alert and changes nothing, while zero is accepted.
    const struct {
        uint32 code;
        const char* value;
        float kept;
        bool monthly;
        bool refused;
    } entries[] = {
        { 'WD_2', "22,5", 22.5f, false, false },
        { 'WD_9', "3333.3331", 3333.334f, true, false }, // rounded up to three decimals
        { 'WD_2', "20.833", 3333.334f, true, false }, // what the salary comes to already
        { 'WD_2', "ten", 3333.334f, true, true },
        { 'WD_9', "-5", 3333.334f, true, true },
        { 'WD_2', "0", 0, false, false },
    };
    for (const auto& [code, value, kept, monthly, refused] : entries) {
        SCOPED_TRACE(value);
        alerts.Clear();
        Commit(code, value, cy);
        EXPECT_FLOAT_EQ(Locked([&] { return cy.wage; }), kept);
        EXPECT_EQ(Locked([&] { return cy.monthly; }), monthly);
        EXPECT_EQ(alerts.Count(), refused ? 1u : 0u);
    }
    EXPECT_EQ(ValueOf("tiol"), "0.00 ");
    EXPECT_TRUE(IsBold("tiol"));
}

TEST_F(WorkerWeekTest, OffDaysPerYearAreAWholeNumberThatFits)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    SwitchToDetails();
    Worker& bob = WorkerNamed("Bob");
    const struct {
        const char* value;
        int32 kept;
    } entries[] = { { "200", 200 }, { "300", 200 }, { "-1", 200 }, { "12x", 200 }, { " 0 ", 0 }, { "255", 255 } };
    // The number must lie between 0 and 255. Blanks around it are allowed, but "12x" is refused as
    // a whole and the former value stays, in the record and in the field.
    for (const auto& [value, kept] : entries) {
        SCOPED_TRACE(value);
        Commit('WD_1', value, bob);
        EXPECT_EQ(Locked([&] { return static_cast<int32>(bob.maxHdy); }), kept);
        EXPECT_EQ(ValueOf("tioh"), std::to_string(kept) + " ");
    }
    // The log is not cleared between the cases, so this is the sum of the refusals: "300", "-1"
    // and "12x".
    EXPECT_EQ(alerts.Count(), 3u);
    EXPECT_EQ(Locked([&] { return std::string(Find<BStringView>("hyinf")->Text()); }), "0(255) OffDays");
}

TEST_F(WorkerWeekTest, ACurrencyChosenFromBelowMovesToTheTop)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    SwitchToDetails();
    auto* field = Find<EMenuField>("wcur");
    ASSERT_NE(field, nullptr);
    const auto labels = [&] {
        return Locked([&] {
            std::vector<std::string> labels;
            for (int32 index = 0; index < 8; ++index)
                labels.push_back(field->Menu()->ItemAt(index)->Label());
            return labels;
        });
    };
    const std::vector<std::string> before = labels();
    // The item without a label is a separator at index 4. It keeps its place when the list is
    // rearranged, so the entry that was just above it moves below.
    ASSERT_EQ(before[4], "");
    ASSERT_TRUE(kit::MenuDriver::Choose(field, { before[7] }));
    kit::driver::Settle();
    EXPECT_THAT(labels(), ElementsAre(before[7], before[0], before[1], before[2], "", before[3], before[5], before[6]));
    // A menu label begins with the three letters that the worker's record keeps.
    EXPECT_EQ(WorkerNamed("Bob").currency, before[7].substr(0, 3));
    EXPECT_TRUE(Locked([&] { return field->Menu()->ItemAt(0)->IsMarked(); }));
}

TEST_F(WorkerWeekTest, OneWorkerIsThePreferredMaintainer)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    SwitchToDetails();
    kit::driver::Click(Find("mtai"));
    EXPECT_TRUE(WorkerNamed("Bob").maintainer);
    Post('WUI+');
    kit::driver::Click(Find("mtai"));
    EXPECT_TRUE(WorkerNamed("Cy").maintainer);
    // Setting the flag for Cy takes it from Bob, as one id is kept for the project. A second click
    // on Cy clears it, and the id goes back to 0.
    EXPECT_FALSE(WorkerNamed("Bob").maintainer);
    kit::driver::Click(Find("mtai"));
    EXPECT_FALSE(WorkerNamed("Cy").maintainer);
    EXPECT_EQ(Locked([] { return STWorker::getSTWorker()->maintainerID; }), 0);
    // One message for each of the three clicks; stepping to the next worker sends none.
    EXPECT_THAT(ToCalendar('WBRA'), testing::SizeIs(3));
}

TEST_F(WorkerWeekTest, AValueBeingEditedGoesToItsWorker)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    SwitchToDetails();
    kit::driver::Click({ Find("tiol"), BPoint(20, 10) });
    kit::driver::Type(Window(), "31");
    // The edit is still open when the window turns to Cy. The text has to reach Bob first, and as
    // an hourly wage it also ends his monthly salary.
    Post('WUI+');
    EXPECT_EQ(ShownName(), "Cy");
    EXPECT_FLOAT_EQ(WorkerNamed("Bob").wage, 31);
    EXPECT_FALSE(WorkerNamed("Bob").monthly);
    EXPECT_FLOAT_EQ(WorkerNamed("Cy").wage, 25);
    EXPECT_EQ(ValueOf("tiol"), "25.00 ");
}

} // namespace
