/*
 * Tests the details window, which shows an order, a worker or subjobs as a form built from a
 * DetailsRequest, and the DetailsGrid that places its fields. A test loads a small project, opens
 * the window, posts a request and compares the form, written out as text with its frames. The
 * window handles messages in a thread of its own, so views and records are read through Locked,
 * after the messages have settled. What the project posts to the application reaches the window by
 * way of Route. The grid tests at the end need no window.
 */
#include "editors/OEditWin.h"

#include "base/ProjectLock.h"
#include "base/Text.h"
#include "editors/DetailsGrid.h"
#include "editors/OTextControl.h"
#include "kit/interface/Font.h"
#include "kit/interface/KeyCodes.h"
#include "kit/interface/StringView.h"
#include "kit/support/Autolock.h"
#include "kit/testing/AlertDriver.h"
#include "kit/testing/InputDriver.h"
#include "model/DetailsRequest.h"
#include "settings/Prefs.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/TestProject.h"

#include <gmock/gmock.h>
#include <mutex>
#include <thread>
#include <tuple>

namespace {

using testing::HasSubstr;

// The tests count on this content: Table is order 0 with two subjobs and one memo, Chair has one
// subjob and two links, and Ann and Bob are workers 0 and 1.
constexpr const char* kProject = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                                 "[CW][20.000][EUR]\n"
                                 "[ITW][Bob][bob@example.org][Yard][2][0][deDE][30]\n"
                                 "[CW][4000.000 M][USD]\n"
                                 "[ITO][Table][oak][oiled][2027/02/26][2027/02/19][0][2][2]\n"
                                 "[PB][1][5][1][3][1][1][  10:00][0][saw][11]\n"
                                 "[PB][6][9][1][3][2][0][   4:00][1][glue][12]\n"
                                 "[MT]Paint {12.5|EUR}\n"
                                 "[ITO][Chair][ash][raw][2027/03/01][2027/03/05][0][1][0]\n"
                                 "[PB][1][5][1][3][2][0][   6:00][0][turn][13]\n"
                                 "[LN]/home/ann/chair.pdf\n"
                                 "[LN]/home/ann/ash.png\n";

class DetailsWindowTest : public testing::Test {
protected:
    DetailsWindowTest()
    {
        const ProjectLock lock;
        // This is 300 wide, less than the window allows, so the tests start at its least width of
        // 390.
        Prefs::getSTPrefs()->e_win_rect = BRect(100, 100, 400, 300);
    }

    ~DetailsWindowTest() override
    {
        // An open window has to report its end before the project goes. A test that closed the
        // window itself has set the pointer to null.
        if (fWindow != nullptr && BMessenger(fWindow).IsValid()) {
            fWindow->PostMessage('8000');
            fApp.Posts().WaitFor('WQEC');
        }
        fProject.reset();
        kit::driver::Settle();
    }

    // What the project posted while it loaded is not for this window.
    void Open()
    {
        fApp.Posts();
        fWindow = OEditWin::getOwnEditWin({});
        // Route may be at work for the application at the same time, so the target changes under
        // the mutex. Until then the messenger has no target and what Route sends goes nowhere.
        const std::lock_guard lock(fRouteMutex);
        fTarget = BMessenger(fWindow);
        kit::driver::Settle();
    }

    void Route(BMessage* message)
    {
        // The rest, such as WQEC and OPTO, is not for the window; tests look for it in
        // fApp.Posts().
        if (message->what != '8000' && message->what != 'EPTR')
            return;
        const std::lock_guard lock(fRouteMutex);
        fTarget.SendMessage(message);
    }

    template <typename Function> auto Locked(Function&& function)
    {
        // Takes the window before the project and releases them the other way round. The order has
        // to be the same everywhere, because two threads that take two locks in opposite orders
        // can wait for each other forever. The plain auto return type hands out a copy even where
        // the function yields a reference.
        const BAutolock windowLock(fWindow);
        const ProjectLock projectLock;
        return function();
    }

    void Show(const BMessage& request)
    {
        fWindow->PostMessage(&request);
        kit::driver::Settle();
    }
    void ShowOrder(std::string_view name, const char* type = "OrderWin")
    {
        // The request is built from live records and so needs the locks; they are released again
        // before Show posts it and waits, so that the window can take them.
        Show(Locked([&] {
            const Order& order = fProject->OrderNamed(name);
            return DetailsRequest(&order, type, &order);
        }));
    }
    void ShowWorker(std::string_view name)
    {
        Show(Locked([&] {
            const Worker& worker = fProject->WorkerNamed(name);
            return DetailsRequest(&worker, "WorkerWin", nullptr, &worker);
        }));
    }
    // As a knob of the timeline asks for its subjob.
    void ShowKnob(std::string_view orderName, size_t subjob)
    {
        Show(Locked([&] {
            const Order& order = fProject->OrderNamed(orderName);
            return DetailsRequest(&fKnob, "Oknopf", &order, nullptr, order.subjobs.at(subjob).get());
        }));
    }

    BView* Background() { return fWindow->FindView("bview"); }
    std::string Identity()
    {
        // Copied while locked, because the window may change the text as soon as the locks go.
        return Locked([&] { return std::string(static_cast<BStringView*>(fWindow->FindView("nsv"))->Text()); });
    }
    float Height() { return fWindow->Bounds().Height(); }

    // One line per headline and field below the identity line, with its frame.
    std::string Form()
    {
        return Locked([&] {
            std::string form;
            // Child 0 is the identity line, so the form begins at 1. A field is written as
            // label=text and a headline in brackets, followed by left, top, right and bottom, for
            // example "[Mon] 4,115,99,131".
            for (int32 index = 1; index < Background()->CountChildren(); ++index) {
                const BView* view = Background()->ChildAt(index);
                const BRect f = view->Frame();
                if (const auto* field = dynamic_cast<const OTextControl*>(view))
                    form += StringPrintf("%s=%s", field->Label(), field->Text());
                else if (const auto* headline = dynamic_cast<const BStringView*>(view))
                    form += std::string("[") + headline->Text() + "]";
                form += StringPrintf(" %g,%g,%g,%g\n", f.left, f.top, f.right, f.bottom);
            }
            return form;
        });
    }

    OTextControl* Field(int32 index)
    {
        // The index counts children, so 1 is the first one below the identity line. A headline
        // gives null, and a field is good only until the form is built anew.
        return Locked([&] { return dynamic_cast<OTextControl*>(Background()->ChildAt(index)); });
    }

    // The mutex and the target stand before fApp, whose handler uses them, so they are made
    // earlier and last longer. fApp in turn stands before the project, which posts while it loads.
    std::mutex fRouteMutex;
    BMessenger fTarget;
    RecordingApp fApp { [this](BMessage* message) { Route(message); } };
    kit::AlertDriver fAlerts;
    std::optional<TestProject> fProject { kProject };
    OEditWin* fWindow = nullptr;
    // Stands for a knob of the timeline, which the window never reads.
    const int fKnob = 0;
};

TEST_F(DetailsWindowTest, AnOrderShowsItsFieldsAndThenItsLinksAndMemos)
{
    Open();
    EXPECT_EQ(fWindow->Title(), "  EasterEggs are wunderfull  ");
    EXPECT_EQ(Identity(), "..nyl-pointer");
    EXPECT_EQ(fWindow->Bounds().Width(), 390) << "the narrowest the window may be";

    ShowOrder("Table");
    EXPECT_EQ(fWindow->Title(), "Order");
    EXPECT_EQ(Form(),
        "OrderNr=Table 54,39,384,55\n"
        "Info A:=oak 54,58,384,74\n"
        "Info B:=oiled 54,77,384,93\n"
        "[Receipt:] 14,96,384,112\n"
        " =Paint {12.5|EUR} 14,115,384,131\n");
    // The order takes 125, its one memo 19 more and the headline above that 15.
    EXPECT_EQ(Height(), 125 + 19 + 15);

    ShowOrder("Chair");
    EXPECT_EQ(Form(),
        "OrderNr=Chair 54,39,384,55\n"
        "Info A:=ash 54,58,384,74\n"
        "Info B:=raw 54,77,384,93\n"
        "[Link:] 14,96,384,112\n"
        " =/home/ann/chair.pdf 14,115,384,131\n"
        " =/home/ann/ash.png 14,134,384,150\n");
    EXPECT_EQ(Height(), 178);
}

TEST_F(DetailsWindowTest, AWorkerShowsItsWeekModelMondayFirst)
{
    Open();
    // Day 2 is Wednesday, as the week begins with Monday. Times are written as clock digits, not
    // as minutes: 530 shows as 5:30.
    Locked([&] { fProject->WorkerNamed("Bob").week[2] = { 600, 530, 30, 0, "Wed" }; });
    ShowWorker("Bob");
    EXPECT_EQ(fWindow->Title(), "Worker");
    EXPECT_EQ(Identity(), "Bob");
    EXPECT_EQ(Height(), 273);

    const std::string form = Form();
    EXPECT_THAT(form,
        testing::StartsWith("Name=Bob 54,39,384,55\n"
                            "Aliasname=bob@example.org 54,58,384,74\n"
                            "CostCenter=Yard 54,77,384,93\n"
                            "[Workingweek:] 4,96,99,112\n"
                            "[Begintime: ] 114,96,194,112\n"
                            "[Aktivtime: ] 209,96,289,112\n"
                            "[Breaktime: ] 304,96,384,112\n"
                            "[Mon] 4,115,99,131\n"
                            " =   7:00 104,115,194,131\n"
                            " =   8:00 199,115,289,131\n"
                            " =   0:45 294,115,384,131\n"
                            "[Tue] 4,134,99,150\n"));
    EXPECT_THAT(form,
        HasSubstr("[Wed] 4,153,99,169\n =   6:00 104,153,194,169\n =   5:30 199,153,289,169\n"
                  " =   0:30 294,153,384,169\n"));
    // Sunday stands six rows of 19 below Monday: 115 + 114 = 229.
    EXPECT_THAT(form, HasSubstr("[Sun] 4,229,99,245\n"));
    EXPECT_THAT(form, HasSubstr(" =   0:00 199,229,289,245\n")) << "no hours on Sundays";
}

TEST_F(DetailsWindowTest, ASubjobShowsAloneOrWithTheOthersOfTheMarkedOrder)
{
    Open();
    // The order is not marked yet, so just the subjob asked for appears.
    ShowKnob("Table", 1);
    EXPECT_EQ(fWindow->Title(), "Subjob");
    EXPECT_EQ(Form(), "OrderNr=Table 54,39,384,55\nrem: =glue 14,77,244,93\nJob Hours: =   4:00 249,77,384,93\n");
    EXPECT_THAT(Identity(), testing::MatchesRegex("Table :0x[0-9a-f]+ "));
    EXPECT_EQ(Height(), 125) << "the field of the subjob ends at 93";

    Locked([&] { fProject->OrderNamed("Table").marked = true; });
    // Once the order is marked, asking for one subjob brings both.
    ShowKnob("Table", 0);
    EXPECT_EQ(Form(),
        "OrderNr=Table 54,39,384,55\n"
        "rem: =saw 14,77,244,93\nJob Hours: =  10:00 249,77,384,93\n"
        "rem: =glue 14,96,244,112\nJob Hours: =   4:00 249,96,384,112\n");
    EXPECT_EQ(Height(), 125 + 19);

    // A subjob bar of the order window names only itself.
    Show(Locked([&] { return DetailsRequest(fProject->OrderNamed("Chair").subjobs[0].get(), "ProzBalken"); }));
    // The request gave no order, so the order's number has to come from the subjob.
    EXPECT_EQ(Form(), "OrderNr=Chair 54,39,384,55\nrem: =turn 14,77,244,93\nJob Hours: =   6:00 249,77,384,93\n");
}

TEST_F(DetailsWindowTest, ARowShowsItsWorkerOrItsOrder)
{
    Open();
    Show(Locked([&] { return DetailsRequest(&fKnob, "WBalken", nullptr, &fProject->WorkerNamed("Ann")); }));
    EXPECT_EQ(fWindow->Title(), "Worker");
    EXPECT_THAT(Form(), testing::StartsWith("Name=Ann "));

    Show(Locked([&] { return DetailsRequest(&fKnob + 1, "WBalken", &fProject->OrderNamed("Chair")); }));
    EXPECT_EQ(fWindow->Title(), "Order");
    EXPECT_THAT(Form(), testing::StartsWith("OrderNr=Chair "));

    // The info row stands for neither.
    Show(DetailsRequest(&fKnob + 2, "WBalken"));
    EXPECT_EQ(fWindow->Title(), "Moonphases:");
    EXPECT_EQ(Identity(), "..wko und ord == NULL !");
    EXPECT_EQ(Form(), "");
    EXPECT_EQ(Height(), 60) << "the lowest the window may be";
}

TEST_F(DetailsWindowTest, RequestsThatNameNoFormLeaveTheFormAlone)
{
    Open();
    ShowOrder("Table");
    const std::string table = Form();
    // The order exists, but "Order" names no form as "OrderWin" does.
    ShowOrder("Chair", "Order");
    EXPECT_EQ(Form(), table);
    Show(DetailsRequest(nullptr, "unknown"));
    EXPECT_EQ(Form(), table);

    // Closing the project tells the window last of all.
    fProject.reset();
    kit::driver::Settle();
    EXPECT_EQ(fWindow->Title(), "No Project");
    EXPECT_EQ(Form(), "");
    EXPECT_EQ(Height(), 160);
}

TEST_F(DetailsWindowTest, AnEditOnlyMarksTheFieldAndCanBeTakenBack)
{
    Open();
    ShowOrder("Table");
    OTextControl* name = Field(1);
    kit::driver::Click({ Locked([&] { return static_cast<BView*>(name->TextView()); }) });
    // Selects all first, so that typing replaces the old name instead of adding to it. The newline
    // ends the edit and does not become part of the text.
    kit::driver::PressChar(fWindow, 'a', B_COMMAND_KEY);
    kit::driver::Type(fWindow, "Desk\n");
    EXPECT_STREQ(Locked([&] { return name->Text(); }), "Desk");
    EXPECT_TRUE(Locked([&] { return name->IsChanged(); }));
    EXPECT_EQ(Locked([&] { return fProject->OrderNamed("Table").name; }), "Table");
    // The pixel is looked up relative to the window, so the window's corner is taken off the
    // screen point.
    const rgb_color frame = kit::driver::PixelAt(
        fWindow, Locked([&] { return name->ConvertToScreen(BPoint(2, 8)); }) - fWindow->Frame().LeftTop());
    EXPECT_EQ(std::tuple(frame.red, frame.green, frame.blue), std::tuple(20, 250, 20))
        << "the label is framed in green";

    // Cancel keeps the edit; Replace takes it back.
    fAlerts.AnswerNext(1);
    kit::driver::Click({ name, BPoint(10, 8) });
    ASSERT_EQ(fAlerts.Count(), 1u);
    EXPECT_EQ(fAlerts.Alerts()[0].title, "oops");
    EXPECT_EQ(fAlerts.Texts()[0], " Restore: \n'Desk'\n to: \n'Table'");
    EXPECT_EQ(fAlerts.Alerts()[0].buttons, (std::vector<std::string> { " Replace ", " Cancel " }));
    EXPECT_STREQ(Locked([&] { return name->Text(); }), "Desk");
    fAlerts.AnswerNext(0);
    kit::driver::Click({ name, BPoint(10, 8) });
    EXPECT_STREQ(Locked([&] { return name->Text(); }), "Table");
    EXPECT_FALSE(Locked([&] { return name->IsChanged(); }));

    // A change of letter case alone is none, and a click on an unchanged label asks nothing.
    Locked([&] { name->SetText("TABLE"); });
    EXPECT_FALSE(Locked([&] { return name->IsChanged(); }));
    kit::driver::Click({ name, BPoint(10, 8) });
    // Still the two alerts from before, the cancelled one and the confirmed one.
    EXPECT_EQ(fAlerts.Count(), 2u);
}

TEST_F(DetailsWindowTest, AWiderWindowHasAWiderFormOfTheSameRecord)
{
    Open();
    ShowWorker("Ann");
    kit::driver::ResizeWindow(fWindow, 600, 100);
    kit::driver::Settle();
    EXPECT_EQ(fWindow->Bounds().Width(), 600);
    EXPECT_EQ(Height(), 273) << "the user cannot change the height";
    EXPECT_THAT(Form(), testing::StartsWith("Name=Ann 54,39,594,55\n"));
    EXPECT_EQ(Identity(), "Ann");
}

// The records that a form shows may be deleted in another window at any time. The form is then built again only
// from the request, whose records are found gone.
TEST_F(DetailsWindowTest, ARecordDeletedInAnotherWindowShowsAsGone)
{
    Open();
    ShowOrder("Table");
    // A second thread stands for the other window and holds the project lock without the lock of
    // this window. The join makes sure that the record is gone before the resize has the form
    // built again.
    std::thread([&] {
        const ProjectLock lock;
        fProject->Orders().DeleteSingleOrder(0);
    }).join();
    kit::driver::ResizeWindow(fWindow, 500, 100);
    kit::driver::Settle();
    EXPECT_EQ(Identity(), "gone");
    EXPECT_EQ(Form(), "");
    EXPECT_EQ(fWindow->Title(), "Order");

    ShowKnob("Chair", 0);
    EXPECT_THAT(Form(), HasSubstr("rem: =turn"));
    std::thread([&] {
        const ProjectLock lock;
        // The order itself stays; losing the subjob is enough for the request to count as gone.
        fProject->OrderNamed("Chair").subjobs.clear();
    }).join();
    // Each resize picks a new width, since it is the wider or narrower form that has to be built.
    kit::driver::ResizeWindow(fWindow, 450, 100);
    kit::driver::Settle();
    EXPECT_EQ(Identity(), "gone");

    ShowWorker("Bob");
    std::thread([&] {
        const ProjectLock lock;
        fProject->Workers().DeleteSingleWorker(1);
    }).join();
    kit::driver::ResizeWindow(fWindow, 520, 100);
    kit::driver::Settle();
    EXPECT_EQ(Identity(), "gone");
    EXPECT_EQ(fWindow->Title(), "Worker");
}

// A field that sent its text just before the form was built anew has gone when the window reads the message.
TEST_F(DetailsWindowTest, AnEditOfAFieldThatHasGoneIsLeftAlone)
{
    Open();
    ShowOrder("Table");
    BMessage edit('E_CH');
    // The pointer is taken while the form of Table stands; when the window reads the message, the
    // form of Chair has replaced it.
    edit.AddPointer("source", static_cast<BControl*>(Field(1)));
    const BMessage request = Locked([&] {
        const Order& order = fProject->OrderNamed("Chair");
        return DetailsRequest(&order, "OrderWin", &order);
    });
    Locked([&] {
        // Both are posted under the window's lock, so the window cannot act on the first before
        // the second is queued. The request has to come first, or the edit would still find its
        // field.
        fWindow->PostMessage(&request);
        fWindow->PostMessage(&edit);
    });
    kit::driver::Settle();
    EXPECT_THAT(Form(), testing::StartsWith("OrderNr=Chair "));
}

TEST_F(DetailsWindowTest, KeysActWhenReleasedWhateverHasTheFocus)
{
    Open();
    ShowOrder("Table");
    kit::driver::Click({ Locked([&] { return static_cast<BView*>(Field(1)->TextView()); }) });
    kit::driver::PressKey(fWindow, B_F1_KEY);
    EXPECT_EQ(fApp.Posts().With('OPTO').size(), 1u);

    // Moved to a place of its own first, because Escape has to save the window's position in the
    // preferences as it closes.
    kit::driver::MoveWindow(fWindow, BPoint(222, 111));
    kit::driver::PressKey(fWindow, B_ESCAPE_KEY);
    fApp.Posts().WaitFor('WQEC');
    // Null keeps the destructor from closing the window a second time.
    fWindow = nullptr;
    EXPECT_EQ(Locked([] { return Prefs::getSTPrefs()->e_win_rect.LeftTop(); }), BPoint(222, 111));
}

TEST(DetailsGrid, ColumnsAndHeights)
{
    // At width 406 the rightmost columns end at 400, a margin of 6. Columns 0 to 2 put a field 19
    // below the top they are given. Columns 20 to 23 are those of the week table, where headline
    // and field share the given row; from 21 on a field starts 10 to the left of its headline, as
    // 108 does to 118.
    const DetailsGrid grid(406);
    const struct {
        int column;
        BRect headline;
        BRect field;
    } cases[] = {
        { 0, { 14, 50, 400, 66 }, { 14, 69, 400, 85 } },
        { 1, { 4, 50, 260, 66 }, { 14, 69, 260, 85 } },
        { 2, { 265, 53, 400, 66 }, { 265, 69, 400, 85 } },
        { 20, { 4, 50, 103, 66 }, { 14, 50, 103, 66 } },
        { 21, { 118, 50, 202, 66 }, { 108, 50, 202, 66 } },
        { 22, { 217, 50, 301, 66 }, { 207, 50, 301, 66 } },
        { 23, { 316, 50, 400, 66 }, { 306, 50, 400, 66 } },
    };
    for (const auto& test : cases) {
        EXPECT_EQ(grid.HeadlineFrame(test.column, 50), test.headline) << test.column;
        EXPECT_EQ(grid.FieldFrame(test.column, 50), test.field) << test.column;
    }
    EXPECT_EQ(grid.FieldFrame(3, 50), BRect(54, 69, 400, 85));
    EXPECT_EQ(DetailsGrid::Divider(3, 40), 110);
    // The label's width of 40 and 4 more.
    EXPECT_EQ(DetailsGrid::Divider(0, 40), 44);
    EXPECT_EQ(DetailsGrid::HeadlineAlignment(20), B_ALIGN_RIGHT);
    EXPECT_EQ(DetailsGrid::HeadlineAlignment(22), B_ALIGN_CENTER);

    EXPECT_EQ(DetailsGrid::OrderHeight(0, 0), 125);
    EXPECT_EQ(DetailsGrid::OrderHeight(2, 0), 178);
    // Rows of either kind cost 19 each and 15 once for their headline: two make 125 + 38 + 15 =
    // 178, and three of the other kind add 57 + 15.
    EXPECT_EQ(DetailsGrid::OrderHeight(2, 3), 178 + 57 + 15);
    EXPECT_EQ(DetailsGrid::SubjobHeight(1), 125);
    // The first subjob is part of the 125; two more add 38.
    EXPECT_EQ(DetailsGrid::SubjobHeight(3), 163);
}

TEST(DetailsGrid, TheWeeksTitleFitsItsHeadlineInTheLeastWidth)
{
    BFont bold(be_bold_font);
    bold.SetSize(11);
    // 390 is the least width of the window. The column then runs from 4 to 99, which leaves 95 for
    // the title in either language.
    const float room = DetailsGrid(390).HeadlineFrame(20, 0).Width();
    for (const char* title : { "Workingweek:", "Arbeitswoche:" })
        EXPECT_LE(bold.StringWidth(title), room) << title;
}

} // namespace
