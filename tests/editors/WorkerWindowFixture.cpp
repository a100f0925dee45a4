/*
 * Runs the whole program for the worker window tests and gives them their ways in: posted
 * messages, mouse and keyboard input, and reads under the locks. The constructor starts the
 * application in a thread of its own and goes on once it is ready; the destructor asks it to quit
 * and waits for that thread. A test opens a project and then the window, because the other helpers
 * work on the pointer that OpenWindow keeps.
 */
#include "tests/editors/WorkerWindowFixture.h"

#include "base/Post.h"
#include "editors/WeekGraph.h"
#include "editors/WeekView.h"
#include "kit/storage/EntryRef.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/WatchedApp.h"
#include "widgets/TIOView.h"

#include <filesystem>

// Workers without [WD] lines get the default week, and an M after the amount marks a monthly
// salary. Cy has no [PB] line, which lets tests delete Cy while Bob is refused.
const std::string kWorkerProject = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                                   "[CW][20.000][EUR]\n"
                                   "[ITW][Bob][bob@example.org][Shop][2][0][deDE][30]\n"
                                   "[CW][3200.000 M][EUR]\n"
                                   "[ITW][Cy][cy@example.org][Office][3][0][deDE][30]\n"
                                   "[CW][25.000][EUR]\n"
                                   "[ITO][Table][a][b][2027/01/29][2027/01/22][0][1][2]\n"
                                   "[PB][2][11][2][6][1][0][  40:00][0][-][1001]\n"
                                   "[PB][12][21][2][6][2][0][  16:00][1][-][1002]\n"
                                   "[ITO][Chair][a][b][2027/02/12][2027/02/05][0][1][2]\n"
                                   "[PB][2][11][2][6][2][0][   8:00][0][-][1003]\n";

// The clock is set before the thread starts, so the program never sees another day.
WorkerWindowFixture::WorkerWindowFixture()
    : clock(kSampleProjectDay)
{
    // Without it the People picker says so as the window opens.
    std::filesystem::create_directories(HomePath("people"));
    // Shared with the thread, which may still be using the promise after the constructor has
    // returned.
    auto ready = std::make_shared<std::promise<void>>();
    std::future<void> running = ready->get_future();
    fRun = std::async(std::launch::async, [this, ready] { WatchedApp(routed, *ready).Run(); });
    // The application must be running before the next lines talk to it.
    running.wait();
    Drain(be_app_messenger);
    kit::driver::Settle();
}

WorkerWindowFixture::~WorkerWindowFixture()
{
    // A test that stopped at a failed assertion can leave a menu open.
    if (kit::MenuDriver::IsOpen())
        kit::MenuDriver::Dismiss();
    BMessage request(B_QUIT_REQUESTED);
    request.AddInt32("signal", 0);
    PostToApp(request);
    // Reports a program that does not quit in time. The future's destructor waits for the thread
    // in any case, and fRun is declared after the message log, so the thread has ended before the
    // log is destroyed.
    EXPECT_EQ(fRun.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

std::string WorkerWindowFixture::OpenProject(const std::string& text, const std::string& name)
{
    const std::string path = PutFile(HomePath("work/" + name + ".hvn"), text);
    const entry_ref ref(path);
    BMessage message(B_REFS_RECEIVED);
    message.AddRef("refs", &ref);
    Post(message);
    return path;
}

ZivuvivWindow* WorkerWindowFixture::OpenWindow()
{
    Post('WQWO');
    Post('GRWW');
    // The window is found by its type among the visible ones. If there is none, the test is marked
    // as failed and the result is null.
    for (BWindow* window : kit::driver::VisibleWindows()) {
        if (auto* workerWindow = dynamic_cast<ZivuvivWindow*>(window))
            fWindow = workerWindow;
    }
    EXPECT_NE(fWindow, nullptr);
    return fWindow;
}

void WorkerWindowFixture::Post(const BMessage& message)
{
    PostToApp(message);
    EXPECT_TRUE(kit::driver::Settle());
}

void WorkerWindowFixture::ShowWorker(int32 row)
{
    // The row is the position in the list of workers, counted from 0, and not the worker's id.
    BMessage message('WUIx');
    message.AddInt32("worker", row);
    Post(message);
}

std::string WorkerWindowFixture::ShownName()
{
    return Locked([&] {
        const Worker* worker = fWindow->ShownWorker();
        return worker ? worker->name : std::string("(none)");
    });
}

// The lock ends with this call, so read the record inside Locked, and do not keep the reference
// after the worker is deleted.
Worker& WorkerWindowFixture::WorkerNamed(const std::string& name)
{
    const ProjectLock lock;
    Worker* worker = STWorker::getSTWorker()->GetWorkerWithName(name);
    if (!worker) {
        ADD_FAILURE() << "no worker " << name;
        // A reference cannot stand for a missing worker, so there is nothing to go on with.
        abort();
    }
    return *worker;
}

std::string WorkerWindowFixture::ValueOf(const char* field)
{
    return Locked([&] { return dynamic_cast<TIOView*>(fWindow->FindView(field))->Text(); });
}

void WorkerWindowFixture::Enter(const char* field, const std::string& text)
{
    kit::driver::Click({ Find(field), BPoint(20, 10) });
    // The line break at the end is the Enter key that commits the text.
    kit::driver::Type(fWindow, text + "\n");
    kit::driver::Settle();
}

void WorkerWindowFixture::ClickWeekday(int32 weekday, uint32 button)
{
    WeekView* week = fWindow->Week();
    const BRect bounds = Locked([&] { return week->Bounds(); });
    const WeekGraph graph(bounds);
    // A graph built from the view's own bounds gives the same columns as the view's width. With
    // columns of 60, weekday 1 is clicked at 1.5 * 60 = 90.
    kit::driver::Click({ week, BPoint((weekday + 0.5f) * graph.ColumnWidth(), bounds.Height() / 2) }, button);
}

void WorkerWindowFixture::SwitchToDetails()
{
    BMessage message('W2dt');
    message.AddInt32("mode", WeekView::kDetails);
    Post(message);
}

std::vector<BMessage> WorkerWindowFixture::ToCalendar(uint32 what) const
{
    std::vector<BMessage> messages = routed.With(what);
    std::erase_if(
        messages, [](const BMessage& message) { return message.GetInt32("class", 0) != WQApp::kCalendarWindow; });
    return messages;
}
