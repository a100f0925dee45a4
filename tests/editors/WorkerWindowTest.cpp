/*
 * Takes the worker window through its use: stepping round the workers, typing, deleting, the
 * menus, templates and what a client copy refuses. Tests act through the driver, as a user does,
 * or post a message code to the application, and then compare the fields shown, the worker records
 * and the log of routed messages. The window opens on the second worker, so Bob is affected until
 * a test shows someone else. Typed text is committed by Enter or when the window turns to another
 * worker.
 */
#include "editors/WeekView.h"
#include "editors/ZivuvivWindow.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/MenuBar.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/StringView.h"
#include "kit/interface/TextControl.h"
#include "model/STOrder.h"
#include "settings/LanguageFile.h"
#include "settings/QJLabel.h"
#include "tests/editors/WorkerWindowFixture.h"
#include "tests/support/Sandbox.h"
#include "widgets/TIOView.h"
#include "widgets/XButton.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WorkerWindowTest : public WorkerWindowFixture {
protected:
    // Name, alias, cost centre and the stressless box as the window shows them.
    std::string Fields()
    {
        return Locked([&] {
            std::string text;
            for (const char* name : { "wnam", "wali", "wkst" })
                text += std::string(dynamic_cast<BTextControl*>(Window()->FindView(name))->Text()) + "|";
            return text + (dynamic_cast<BCheckBox*>(Window()->FindView("onui"))->Value() ? "x" : "-");
        });
    }

    std::string Label(const char* name)
    {
        return Locked([&] { return std::string(dynamic_cast<BStringView*>(Window()->FindView(name))->Text()); });
    }

    // Looks through each menu of the bar in turn and answers null if none has the label. Call it
    // with the window locked, as IsEnabled does; that one needs a label that exists.
    BMenuItem* FindItem(const char* label)
    {
        auto* bar = dynamic_cast<BMenuBar*>(Window()->FindView("wkoMenu"));
        for (int32 index = 0; index < bar->CountItems(); ++index) {
            if (BMenuItem* item = bar->SubmenuAt(index)->FindItem(label))
                return item;
        }
        return nullptr;
    }

    bool IsEnabled(const char* label)
    {
        return Locked([&] { return FindItem(label)->IsEnabled(); });
    }

    // Replaces the text field's text, without pressing Enter unless the text ends with it.
    void Type(const char* field, const std::string& text)
    {
        kit::driver::Click({ Find(field), BPoint(60, 8) });
        // Selects the old text, so that typing replaces it instead of adding to it.
        kit::driver::PressChar(Window(), 'a', B_COMMAND_KEY);
        kit::driver::Type(Window(), text);
    }

    size_t WorkerCount()
    {
        const ProjectLock lock;
        return STWorker::getSTWorker()->Workers().size();
    }

    std::vector<std::string> Texts(uint32 code, const char* field)
    {
        std::vector<std::string> texts;
        for (const BMessage& message : routed.With(code))
            texts.push_back(message.GetString(field, "-"));
        return texts;
    }
};

TEST_F(WorkerWindowTest, OpensOnTheSecondWorkerAndStepsRoundTheList)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    // The project's name comes from its file name, which OpenProject sets to Workshop by default.
    EXPECT_EQ(Locked([&] { return Window()->Title(); }), "Capacity: Workshop");
    EXPECT_EQ(Fields(), "Bob|bob@example.org|Shop|-");
    EXPECT_EQ(Label("stds"), "Workingweek:   40:00");
    EXPECT_EQ(Label("hyinf"), "0(30) OffDays");

    // From Bob in row 1 the steps pass both ends: after Cy comes Ann, and before Ann comes Cy.
    const std::pair<uint32, const char*> steps[]
        = { { 'WUI+', "Cy" }, { 'WUI+', "Ann" }, { 'WUI-', "Cy" }, { 'WUI-', "Bob" }, { 'WUI-', "Ann" } };
    for (const auto& [code, name] : steps) {
        Post(code);
        EXPECT_EQ(ShownName(), name);
    }

    // A worker that no one has shows the first, and every later edit goes to that same worker.
    ShowWorker(2);
    BMessage unknown('W_ID');
    unknown.AddInt32("worker_id", 77);
    Post(unknown);
    EXPECT_EQ(ShownName(), "Ann");
    EXPECT_EQ(Locked([] { return STWorker::getSTWorker()->lastAdded; }), 0) << "the card pages' worker";
    Type("wkst", "Yard\n");
    EXPECT_EQ(WorkerNamed("Ann").kostNr, "Yard");

    // 'WUI!' without a worker leaves the window as it is; with one, as a card page sends it, it shows the days anew.
    Post('WUI!');
    EXPECT_EQ(ShownName(), "Ann");
    // The day goes straight into the record, so the label is out of date until 'WUI!' names a
    // worker.
    Locked([&] { WorkerNamed("Ann").uDays.push_back({ 2026, 12, 30 }); });
    BMessage again('WUI!');
    again.AddInt32("worker", 0);
    Post(again);
    EXPECT_EQ(Label("hyinf"), "1(30) OffDays");
}

TEST_F(WorkerWindowTest, AProjectWithOneWorkerStaysOnItAndKeepsIt)
{
    OpenProject("[ITW][Solo][solo@example.org][Shop][1][0][deDE][30]\n");
    OpenWindow();
    EXPECT_EQ(ShownName(), "Solo");
    // With a single worker both ends of the list meet, and a step in either direction comes back
    // to it.
    Post('WUI+');
    EXPECT_EQ(ShownName(), "Solo");
    Post('WUI-');
    EXPECT_EQ(ShownName(), "Solo");

    Post('WDel');
    // The refusal is the only alert: no question whether to delete comes first.
    EXPECT_THAT(alerts.Texts(), ElementsAre("Don't delete last Worker!"));
    EXPECT_EQ(WorkerCount(), 1u);
}

TEST_F(WorkerWindowTest, TypedTextStaysWithTheWorkerItWasTypedFor)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    // No Enter: stepping to Cy has to commit the name to Bob before the fields are filled anew.
    Type("wnam", "Robert");
    Post('WUI+');
    EXPECT_EQ(Fields(), "Cy|cy@example.org|Office|-");
    EXPECT_EQ(WorkerNamed("Robert").alias, "bob@example.org");

    routed.Clear();
    Type("wnam", "Cyrus\n");
    Type("wali", "cyrus@example.org\n");
    EXPECT_EQ(WorkerNamed("Cyrus").alias, "cyrus@example.org");
    // Exactly one message: a new name is announced, a new alias is not.
    EXPECT_THAT(Texts('WBRO', "informer"), ElementsAre("newName"));
    // "xworker" holds the row, 2 for Cy, whose id is 3.
    EXPECT_EQ(routed.With('WBRO').at(0).GetInt32("xworker", -1), 2);
}

TEST_F(WorkerWindowTest, EscapeClosesTheWindowAlsoWhileATextFieldHasTheFocus)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    kit::driver::Click({ Find("wnam"), BPoint(20, 10) });
    // Makes sure that a field really has the focus; without it the test would pass without trying
    // the case it is for.
    ASSERT_TRUE(Locked([&] { return Window()->CurrentFocus() != nullptr; }));
    kit::driver::PressKey(Window(), B_ESCAPE_KEY);
    kit::driver::Settle();
    // The window may be gone by now, so it is looked for by type and the kept pointer is not
    // touched.
    for (BWindow* window : kit::driver::VisibleWindows())
        EXPECT_EQ(dynamic_cast<ZivuvivWindow*>(window), nullptr);
}

TEST_F(WorkerWindowTest, TheGermanLabelsOfTheTextFieldsAreNotCut)
{
    // Loaded before the window opens, so that its fields are built with the German labels.
    QJLabel::getQJLabel()->LoadDbLangFile(ScanLanguageFolder("Harvetone").files.front());
    OpenProject(kWorkerProject);
    OpenWindow();
    Locked([&] {
        for (const char* name : { "wali", "wkst" }) {
            const auto* field = dynamic_cast<BTextControl*>(Window()->FindView(name));
            // The divider is where the text begins, and the label must end at least 4 pixels
            // before it.
            EXPECT_LE(field->StringWidth(field->Label()), field->Divider() - 4) << field->Label();
        }
        EXPECT_STREQ(dynamic_cast<BTextControl*>(Window()->FindView("wkst"))->Label(), "Kostenstelle");
    });
    // The labels are shared by the whole process, so the default ones are put back for later
    // tests.
    QJLabel::getQJLabel()->LoadDbLangFile("_none");
}

TEST_F(WorkerWindowTest, TheFlagAndTheRegionAreTheWorkers)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    routed.Clear();
    kit::driver::Click(Find("onui"));
    EXPECT_TRUE(WorkerNamed("Bob").multiuse);
    ASSERT_EQ(ToCalendar('WBRA').size(), 1u);
    EXPECT_EQ(ToCalendar('WBRA').at(0).GetInt32("xworker", -1), 1);

    // Chosen without the blanks that indent the label in the menu; the last check sees them.
    ASSERT_TRUE(kit::MenuDriver::Choose(Find<BMenuField>("WLang"), { "Austria" }));
    kit::driver::Settle();
    EXPECT_EQ(WorkerNamed("Bob").region, static_cast<uint32>('atAT'));
    // Stepping away and back makes the window set the mark again from the worker's record.
    Post('WUI+');
    Post('WUI-');
    EXPECT_EQ(
        Locked([&] { return std::string(Find<BMenuField>("WLang")->Menu()->FindMarked()->Label()); }), "      Austria");
}

TEST_F(WorkerWindowTest, DeletingAsksAndRefusesWorkersWithJobs)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    // Bob has jobs, so the refusal comes at once and no question is asked.
    Post('WDel');
    EXPECT_THAT(alerts.Texts(), ElementsAre("Don't delete Worker with open Jobs!"));
    EXPECT_EQ(WorkerCount(), 3u);

    ShowWorker(2);
    alerts.Clear();
    // Button 0 is Cancel, and the answer holds for the next alert only. The deletion from the menu
    // further down sets none and goes through.
    alerts.AnswerNext(0);
    Post('WDel');
    ASSERT_EQ(alerts.Count(), 1u);
    EXPECT_EQ(alerts.Alerts().at(0).text, "Cy\n\nDelete this worker?");
    EXPECT_THAT(alerts.Alerts().at(0).buttons, ElementsAre("Cancel", "Delete"));
    EXPECT_EQ(WorkerCount(), 3u);
    EXPECT_EQ(ShownName(), "Cy");

    // The menu item takes the button's way through the application, which shows the calendar's workers first.
    routed.Clear();
    ASSERT_TRUE(kit::MenuDriver::Choose(Find<BMenuBar>("wkoMenu"), { "Menu", "Delete" }));
    kit::driver::Settle();
    EXPECT_EQ(WorkerCount(), 2u);
    EXPECT_EQ(Locked([] { return STWorker::getSTWorker()->GetWorkerWithName("Cy"); }), nullptr);
    // Cy was the last in the list, so the window falls back to the worker before.
    EXPECT_EQ(ShownName(), "Bob");
    EXPECT_EQ(Fields(), "Bob|bob@example.org|Shop|-");
    EXPECT_THAT(routed.Codes(), HasSubstr("AMOD WDel"));
}

TEST_F(WorkerWindowTest, AWorkerDeletedElsewhereIsNeverReadAgain)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    ShowWorker(2);
    // The window stays locked for the whole block, so its thread cannot handle the posted message
    // in between. The checks therefore meet the state right after the deletion, with no worker to
    // show.
    Locked([&] {
        // Read before the deletion, since afterwards there is no shown worker to ask.
        const int32 cy = Window()->ShownWorker()->id;
        STWorker::getSTWorker()->DeleteSingleWorker(2);
        // Whatever still comes for the worker is dropped, and the window draws without it.
        BMessage late('WD_2');
        late.AddString("_value", "99");
        late.AddInt32("worker_id", cy);
        Window()->PostMessage(&late);
        EXPECT_EQ(Window()->ShownWorker(), nullptr);
        Window()->Week()->Invalidate();
        Window()->UpdateIfNeeded();
    });
    kit::driver::Settle();
    EXPECT_EQ(ShownName(), "Bob");
    // The 99 was meant for Cy's id and must not land on the worker shown instead.
    EXPECT_EQ(WorkerNamed("Bob").wage, 3200.0f);
}

TEST_F(WorkerWindowTest, AClientCopyShowsButDoesNotEdit)
{
    // The name in brackets at the end of the file name is what makes this project a client copy.
    OpenProject(kWorkerProject, "Workshop(Bob)");
    OpenWindow();
    EXPECT_EQ(ShownName(), "Bob");
    Locked([&] {
        // "WLang" is a menu field and no control, so the first lookup gives null for it and the
        // second one is used.
        for (const char* name : { "wnam", "wali", "wkst", "onui", "WLang" })
            EXPECT_FALSE(Find<BControl>(name) ? Find<BControl>(name)->IsEnabled() : Find<BMenuField>(name)->IsEnabled())
                << name;
        EXPECT_FALSE(Find<XButton>("swit")->IsEnabled());
        EXPECT_FALSE(Find<TIOView>("tiol")->IsEnabled());
    });
    for (const char* label : { "Week ", "Details ", "Days of illness", "Delete" })
        EXPECT_FALSE(IsEnabled(label)) << label;
    EXPECT_TRUE(IsEnabled("Off-Days"));

    SwitchToDetails();
    Post('3123');
    ClickWeekday(0);
    // None of the three requests had an effect: the graph is still shown, there is no "delb" view
    // and no day is chosen.
    EXPECT_EQ(Window()->Week()->Mode(), WeekView::kWeekGraph);
    EXPECT_EQ(Find("delb"), nullptr);
    EXPECT_TRUE(Locked([&] { return Find("tioA")->IsHidden(); }));
}

TEST_F(WorkerWindowTest, TheDayPagesOpenFromTheMenuWhileNoCardIsOpen)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    auto* bar = Find<BMenuBar>("wkoMenu");
    // Collects the window class each message was sent to, so one comparison checks both the target
    // and that it was sent once.
    const auto classesOf = [&](uint32 code) {
        std::vector<int32> classes;
        for (const BMessage& message : routed.With(code))
            classes.push_back(message.GetInt32("class", 0));
        return classes;
    };
    ASSERT_TRUE(kit::MenuDriver::Choose(bar, { "Idle Days", "Off-Days" }));
    kit::driver::Settle();
    EXPECT_THAT(classesOf('CURL'), ElementsAre(3));
    // The page learns its worker from this row, which is Bob's.
    EXPECT_EQ(Locked([] { return STWorker::getSTWorker()->lastAdded; }), 1) << "the page's worker";

    // As a card announces itself, and then its end.
    Post('WQTO');
    Post('CCAC');
    for (const char* label : { "Off-Days", "Days of illness", "Days of ShortWork" })
        EXPECT_FALSE(IsEnabled(label)) << label;
    Post('WQTC');
    Post('CCAC');
    // Choosing the item also shows that the end of the card has enabled it again.
    ASSERT_TRUE(kit::MenuDriver::Choose(bar, { "Idle Days", "Days of ShortWork" }));
    kit::driver::Settle();
    EXPECT_THAT(classesOf('CSWD'), ElementsAre(3));
}

TEST_F(WorkerWindowTest, AWorkerTemplateIsWrittenAndReadBack)
{
    OpenProject(kWorkerProject);
    OpenWindow();
    BMessage save('WNA_');
    save.AddString("name", "Bobs week.wtp");
    Post(save);
    // Saved twice under one name on purpose: the file then brings two workers, which takes the
    // count from 3 to 5.
    Post(save);
    const std::string path = SandboxPath("program/templates/Bobs week.wtp");
    EXPECT_THAT(FileContents(path), HasSubstr("[Template]"));
    EXPECT_EQ(routed.With('SCTM').size(), 2u);

    BMessage load('W+TF');
    const entry_ref ref(path);
    load.AddRef("refs", &ref);
    Post(load);
    ASSERT_EQ(WorkerCount(), 5u);
    // Held to the end, because the references below point into the list of workers.
    const ProjectLock lock;
    const Worker& added = *STWorker::getSTWorker()->Workers().back();
    for (int32 weekday = 0; weekday < 7; ++weekday) {
        const daymark& day = added.week[weekday];
        const daymark& bobs = WorkerNamed("Bob").week[weekday];
        EXPECT_EQ(std::tie(day.start, day.hours, day.breakTime), std::tie(bobs.start, bobs.hours, bobs.breakTime));
    }
    // Bob's 3200 a month over 160 hours is 20 an hour, so the pay came back with the week.
    EXPECT_FLOAT_EQ(added.GetLohnGehalt(false), 20);
}

} // namespace
