// A new project planned from nothing, in both editions: named on the name card, two workers added and filled in
// the worker window (one from a People contact) with their week models, three orders with subjobs drawn in the order
// window, the placeholders of a new project removed, the gap between orders widened, F2, saved, quit, and started
// again on the same plan.

#include "kit/storage/Node.h"
#include "tests/e2e/JourneyFixture.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"
#include "timeline/TimelineGeometry.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// A Monday; a new project's orders are due on the day they are made.
constexpr const char* kToday = "2027/01/04";

// The calendar window: its menus, its tool bar, and where the rows begin.
constexpr BPoint kTableMenu(167, 10);
constexpr BPoint kOrderMenu(282, 10);
constexpr BPoint kWorkerButton(32, 38);
constexpr BPoint kFinanceButton(525, 38);
constexpr float kRowsTop = 64 + TimelineGeometry::kHeaderHeight;
constexpr float kRowPitch = 24;

// The worker window, unfolded: its menu, text fields, People picker, flipper and week graph.
constexpr BPoint kWorkerWindowMenu(25, 9);
constexpr BPoint kNameField(200, 33);
constexpr BPoint kAliasField(200, 55);
constexpr BPoint kCostCentreField(230, 77);
constexpr BPoint kPeoplePicker(508, 45);
constexpr BPoint kWorkerFlipper(10, 74);
constexpr BPoint kWorkerPopUp(35, 33);
constexpr float kWeekLeft = 68;
constexpr float kWeekTop = 117;
constexpr float kDayWidth = 468.0f / 7;
constexpr rgb_color kDayFieldColor = make_color(216, 216, 216);

// The order window, unfolded: its menu, its fields, the flipper, the layout view and the subjob's hours field.
constexpr BPoint kOrderWindowMenu(28, 9);
constexpr BPoint kOrderNumberField(165, 32);
constexpr BPoint kInfoField(165, 55);
constexpr BPoint kStatusField(430, 31);
constexpr BPoint kDeadlineField(375, 57);
constexpr BPoint kPlanDateField(375, 77);
constexpr BPoint kOrderFlipper(9, 72);
constexpr BPoint kLayout(68, 102);
constexpr BPoint kHoursField(150, 383);
// In the layout view: the rubber bands that the journey draws, one below the other, and an empty place.
constexpr BPoint kBandSize(80, 30);
constexpr float kBandPitch = 60;
constexpr BPoint kEmptyLayout(300, 200);

struct Subjob {
    // In the worker pop-up, sorted by name: Eva Brandt, Lisa Sommer, new_002.
    int worker;
    const char* hours;
};

struct NewOrder {
    const char* number;
    const char* info;
    // Steps of the date card from today for the deadline: months down, days right.
    std::initializer_list<const char*> deadline;
    std::vector<Subjob> subjobs;
};

const NewOrder kOrders[] = {
    { "Kitchen", "Family Novak", { "Down", "Right", "Right" }, { { 0, "24:00" }, { 1, "16:00" } } },
    { "Stairs", "Town hall", { "Down", "Down" }, { { 1, "30:00" }, { 0, "12:00" } } },
    { "Wardrobe", "Mrs Weber", { "Down", "Right" }, { { 0, "8:00" } } },
};

void PutContact(const std::string& name, const std::string& email, const std::string& group)
{
    BNode contact(PutFile(HomePath("people/" + name), "").c_str());
    contact.WriteAttrString("META:name", name);
    contact.WriteAttrString("META:email", email);
    contact.WriteAttrString("META:group", group);
}

class NewProjectJourney : public Journey, public testing::WithParamInterface<std::string> {
protected:
    NewProjectJourney() { PutContact("Lisa Sommer", "lisa.sommer@example.org", "Carpenters"); }

    bool IsSecondEdition() const { return GetParam() == "harveztone"; }

    std::string CalendarRows() const { return Pixels(fCalendar, kRowsTop, kRowsTop + 4 * kRowPitch); }

    void NameTheProject()
    {
        fCalendar = WaitForCalendar(IsSecondEdition() ? "HarveZtone" : "Haiku.Harvetone");
        session.Key("alt+n");
        const WindowId card = Open("Modal-Window");
        Look(GetParam() + "-name-card", card);
        // The proposed name is selected, so typing replaces it.
        session.Type("Werkstatt\n");
        ASSERT_TRUE(session.WaitUntilGone("Modal-Window"));
        ASSERT_TRUE(WaitUntil([&] { return session.FindWindow("Werkstatt") != 0; }));
    }

    void OpenWorkerWindow()
    {
        Click(fCalendar, kWorkerButton);
        fWorker = session.WaitForWindow("Capacity: Werkstatt");
        session.Xdotool({ "windowmove", "--sync", std::to_string(fWorker), "1030", "470" });
        session.Focus(fWorker);
        Click(fWorker, kWorkerFlipper);
        ASSERT_TRUE(WaitUntil([&] { return session.FrameOf(fWorker).Height() > 300; }));
    }

    // Adds a worker from the window's menu, and waits until the window and the calendar show it.
    void AddWorker()
    {
        const std::string rows = CalendarRows();
        ASSERT_NO_FATAL_FAILURE(Choose(fWorker, kWorkerWindowMenu, 1));
        ASSERT_TRUE(WaitUntil([&] { return CalendarRows() != rows; })) << "no new row";
    }

    // Gives a weekday of the shown worker's week model its hours.
    void SetHours(int weekday, const std::string& hours, const std::string& name)
    {
        Click(fWorker, BPoint(kWeekLeft + (weekday + 0.5f) * kDayWidth, kWeekTop + 40));
        const BPoint field(250, session.FrameOf(fWorker).Height() - 15);
        ASSERT_TRUE(WaitUntil([&] {
            const rgb_color color = session.Screenshot(fWorker)->PixelAt(field.x + 60, field.y);
            return color.red == kDayFieldColor.red && color.green == kDayFieldColor.green;
        })) << "the day's fields do not show";
        const size_t replanned = Count(*fProgram, "CheckOrdersWithWorker: " + name);
        Click(fWorker, field);
        session.Type(hours + "\n");
        ASSERT_TRUE(WaitForMore(*fProgram, "CheckOrdersWithWorker: " + name, replanned));
    }

    void AddWorkers()
    {
        ASSERT_NO_FATAL_FAILURE(OpenWorkerWindow());

        // Eva is typed in, and works on Saturday mornings too.
        ASSERT_NO_FATAL_FAILURE(AddWorker());
        std::string rows = CalendarRows();
        Enter(fWorker, kNameField, "Eva Brandt");
        ASSERT_TRUE(WaitUntil([&] { return CalendarRows() != rows; })) << "the row keeps its old name";
        Enter(fWorker, kAliasField, "eva.brandt@example.org");
        Enter(fWorker, kCostCentreField, "Workshop");
        ASSERT_NO_FATAL_FAILURE(SetHours(5, "4:00", "Eva Brandt"));
        Look(GetParam() + "-worker-typed", fWorker);

        // Lisa comes from the People folder, and has short Fridays.
        ASSERT_NO_FATAL_FAILURE(AddWorker());
        rows = CalendarRows();
        Click(fWorker, kPeoplePicker);
        Look(GetParam() + "-people-picker");
        ASSERT_NO_FATAL_FAILURE(ChooseFromPopUp({ "Down", "Right" }));
        ASSERT_TRUE(WaitUntil([&] { return CalendarRows() != rows; })) << "the row keeps its old name";
        ASSERT_NO_FATAL_FAILURE(SetHours(4, "5:00", "Lisa Sommer"));
        Look(GetParam() + "-worker-from-people", fWorker);
    }

    void OpenOrderWindow()
    {
        fOrder = session.WaitForWindow("Order: Werkstatt");
        session.Xdotool({ "windowmove", "--sync", std::to_string(fOrder), "1030", "20" });
        session.Focus(fOrder);
        if (session.FrameOf(fOrder).Height() < 300)
            Click(fOrder, kOrderFlipper);
        ASSERT_TRUE(WaitUntil([&] { return session.FrameOf(fOrder).Height() > 300; }));
    }

    // Draws the subjob's bar as the rubber band of that row, and gives it its worker from its pop-up menu, and
    // then its hours.
    void AddSubjob(int row, const Subjob& subjob)
    {
        const BPoint band(20, 20 + row * kBandPitch);
        const BPoint bar = kLayout + band + BPoint(kBandSize.x / 2, kBandSize.y / 2);
        const size_t added = Count(*fProgram, "[OrderWindow]: 'OADW'");
        Drag(fOrder, kLayout + band, kBandSize);
        ASSERT_TRUE(WaitForMore(*fProgram, "[OrderWindow]: 'OADW'", added));

        const size_t rescans = Count(*fProgram, "[OrderWindow]: 'OCHK'");
        Click(fOrder, bar, XSession::kRight);
        std::vector<const char*> keys { "Down", "Down", "Down", "Right" };
        keys.insert(keys.end(), subjob.worker, "Down");
        ASSERT_TRUE(session.WaitForGrab()) << "no menu opens";
        for (const char* key : keys)
            session.Key(key);
        session.Key("Return");
        ASSERT_TRUE(WaitForMore(*fProgram, "[OrderWindow]: 'OCHK'", rescans));

        const size_t edits = Count(*fProgram, "[OrderWindow]: 'PBRU'");
        const size_t opened = Count(*fProgram, "[OrderWindow]: 'OSUM'");
        Click(fOrder, bar);
        ASSERT_TRUE(WaitForMore(*fProgram, "[OrderWindow]: 'OSUM'", opened));
        Enter(fOrder, kHoursField, subjob.hours);
        ASSERT_TRUE(WaitForMore(*fProgram, "[OrderWindow]: 'PBRU'", edits));
    }

    void AddOrder(const NewOrder& order)
    {
        const size_t shown = Count(*fProgram, "[OrderWindow]: 'OUIx'");
        session.Focus(fCalendar);
        ASSERT_NO_FATAL_FAILURE(Choose(fCalendar, kOrderMenu, 1));
        ASSERT_NO_FATAL_FAILURE(OpenOrderWindow());
        ASSERT_TRUE(WaitForMore(*fProgram, "[OrderWindow]: 'OUIx'", shown));

        Enter(fOrder, kOrderNumberField, order.number);
        Enter(fOrder, kInfoField, order.info);
        ASSERT_NO_FATAL_FAILURE(PickDate(fOrder, kDeadlineField, order.deadline));
        ASSERT_NO_FATAL_FAILURE(PickDate(fOrder, kPlanDateField, order.deadline));
        for (size_t row = 0; row < order.subjobs.size(); ++row)
            ASSERT_NO_FATAL_FAILURE(AddSubjob(row, order.subjobs[row]));
        // A new order is a preview, which the calendar does not plan, until it has subjobs and is made active.
        const std::string rows = CalendarRows();
        ASSERT_NO_FATAL_FAILURE(Choose(fOrder, kStatusField, 2));
        ASSERT_TRUE(WaitUntil([&] { return CalendarRows() != rows; })) << "no knobs for " << order.number;
        Look(GetParam() + "-order-" + order.number, fOrder);
    }

    // A new project comes with a worker and an order of its own, which the journey's records take the place of.
    void RemovePlaceholders()
    {
        // The placeholder order comes second in the pop-up of the layout view, by its name: NewOrder_ 1.
        const size_t shown = Count(*fProgram, "[OrderWindow]: 'OUIx'");
        Click(fOrder, kLayout + kEmptyLayout, XSession::kRight);
        ASSERT_NO_FATAL_FAILURE(ChooseFromPopUp({ "Down", "Down" }));
        ASSERT_TRUE(WaitForMore(*fProgram, "[OrderWindow]: 'OUIx'", shown));
        const std::string rows = CalendarRows();
        ASSERT_NO_FATAL_FAILURE(Choose(fOrder, kOrderWindowMenu, 4));
        ASSERT_NO_FATAL_FAILURE(AnswerAlert());
        ASSERT_TRUE(WaitUntil([&] { return CalendarRows() != rows; })) << "the deleted order's knob stays";

        // The placeholder worker comes last in the pop-up of the workers, after Eva and Lisa.
        session.Focus(fWorker);
        Click(fWorker, kWorkerPopUp);
        ASSERT_NO_FATAL_FAILURE(ChooseFromPopUp({ "Down", "Down", "Down" }));
        Look(GetParam() + "-placeholder-worker", fWorker);
        const std::string before = CalendarRows();
        ASSERT_NO_FATAL_FAILURE(Choose(fWorker, kWorkerWindowMenu, 4));
        ASSERT_NO_FATAL_FAILURE(AnswerAlert());
        ASSERT_TRUE(WaitUntil([&] { return CalendarRows() != before; })) << "the deleted worker's row stays";
        // Deleting a worker shows the capacities; the plan is in the worker calendar.
        ASSERT_NO_FATAL_FAILURE(Choose(fCalendar, kTableMenu, 2));
    }

    void CheckToolTips()
    {
        session.MoveMouse(fCalendar, kFinanceButton);
        session.MoveMouse(fCalendar, kFinanceButton + BPoint(1, 1));
        if (IsSecondEdition()) {
            EXPECT_NE(session.WaitForWindow("tool tip"), 0u);
            Look(GetParam() + "-tool-tip");
        } else {
            EXPECT_FALSE(WaitUntil([&] { return session.FindWindow("tool tip") != 0; }, 2'000'000));
        }
        session.MoveMouse(fCalendar, BPoint(600, 500));
    }

    Process* fProgram = nullptr;
    WindowId fCalendar = 0;
    WindowId fWorker = 0;
    WindowId fOrder = 0;
    // The desktop's notification service, which keeps what it was asked to show.
    const FakeProgram fNotifications { "notify-send" };
};

TEST_P(NewProjectJourney, PlansANewProjectAndFindsTheSamePlanAfterARestart)
{
    fProgram = &Start(GetParam(), kToday);
    const std::string project = HomePath(".local/share/Harvetone/defs/Werkstatt.hvn");
    ASSERT_NO_FATAL_FAILURE(NameTheProject());
    ASSERT_NO_FATAL_FAILURE(CheckToolTips());
    ASSERT_NO_FATAL_FAILURE(AddWorkers());
    for (const NewOrder& order : kOrders)
        ASSERT_NO_FATAL_FAILURE(AddOrder(order));
    ASSERT_NO_FATAL_FAILURE(RemovePlaceholders());
    Look(GetParam() + "-planned", fCalendar);

    // A wider gap between orders is a notice: an alert in the first edition, the desktop's in the second.
    session.Focus(fCalendar);
    session.Key("KP_Add");
    if (IsSecondEdition()) {
        const std::vector<std::string> notice = fNotifications.WaitForCall();
        EXPECT_THAT(notice, testing::Contains(HasSubstr("min. Offset")));
    } else {
        ASSERT_NO_FATAL_FAILURE(AnswerAlert());
        EXPECT_TRUE(fNotifications.Calls().empty());
    }
    const std::string planned = CalendarRows();
    session.Focus(fCalendar);
    session.Key("F2");
    ASSERT_TRUE(WaitUntil([&] { return CalendarRows() != planned; })) << "F2 moves nothing";
    const std::string optimised = CalendarRows();
    Look(GetParam() + "-optimised", fCalendar);
    ASSERT_NO_FATAL_FAILURE(SaveAndQuit(*fProgram, fCalendar, project, "Wardrobe"));

    const std::string saved = FileContents(project);
    EXPECT_THAT(saved, HasSubstr("[ITW][Eva Brandt][eva.brandt@example.org][Workshop]"));
    EXPECT_THAT(saved, HasSubstr("[ITW][Lisa Sommer][lisa.sommer@example.org][Carpenters]"));
    EXPECT_THAT(saved, HasSubstr("[WD][Sat][   7:00][   4:00]"));
    EXPECT_THAT(saved, HasSubstr("[WD][Fri][   7:00][   5:00]"));
    EXPECT_THAT(saved, Not(HasSubstr("new_002")));
    const std::map<std::string, std::string> plan = PlanDatesIn(project);
    EXPECT_EQ(plan.size(), 3u) << saved;
    for (const NewOrder& order : kOrders)
        EXPECT_LT(plan.at(order.number), "2027/02/04") << order.number << " was not moved forward";

    // Started again with the project, the calendar shows the same plan.
    fProgram = &Start(GetParam(), kToday, { project });
    fCalendar = WaitForCalendar("Werkstatt");
    EXPECT_TRUE(WaitUntil([&] { return CalendarRows() == optimised; })) << "another plan after the restart";
    Look(GetParam() + "-started-again", fCalendar);
    session.Key("alt+q");
    EXPECT_EQ(fProgram->Wait(), 0) << fProgram->Output();
    EXPECT_EQ(PlanDatesIn(project), plan);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, NewProjectJourney, testing::Values("harvetone", "harveztone"),
    [](const testing::TestParamInfo<std::string>& edition) { return edition.param; });

} // namespace
