/*
 * Tests alerts in both forms: Go() without an argument blocks its caller until a button is chosen,
 * and Go() with an invoker reports the choice in a message. Either way the button's index ends up
 * in the log under "which". The fixture leaves alerts open, so that the tests answer them by
 * clicks, keys or the close button.
 */
#include "kit/interface/Alert.h"
#include "kit/interface/Button.h"
#include "kit/interface/Screen.h"
#include "kit/testing/AlertDriver.h"
#include "tests/kit/interface/ControlsTest.h"

namespace {

BAlert* Question()
{
    return new BAlert("question", "Sure?", "No", "Maybe", "Yes");
}

void AskAndLog(MessageLog& log)
{
    BMessage answer('answ');
    answer.AddInt32("which", Question()->Go());
    log.Add(answer);
}

class AskingView : public BView {
public:
    explicit AskingView(MessageLog& log)
        : BView(BRect(0, 0, 50, 50), "asking", B_FOLLOW_NONE, B_WILL_DRAW)
        , fLog(log)
    {
    }

    void MouseDown(BPoint) override
    {
        SetViewColor(255, 0, 0);
        Invalidate();
        AskAndLog(fLog);
    }

private:
    MessageLog& fLog;
};

class AlertTest : public ControlsTest {
protected:
    AlertTest() { alerts.LeaveOpen(); }

    BAlert* Show(BAlert* alert)
    {
        // With an invoker Go() does not wait; the answer comes to the window as a message, which
        // TakeAnswer() picks up.
        alert->Go(new BInvoker(new BMessage('answ'), window));
        kit::driver::Settle();
        return alert;
    }

    int32 TakeAnswer()
    {
        // The default of -2 tells a missing field from a button index.
        const int32 which = log.WaitFor('answ').GetInt32("which", -2);
        log.Clear();
        return which;
    }

    kit::AlertDriver alerts;
};

}

TEST_F(AlertTest, BlockedWindowKeepsDrawingAndOthersKeepWorking)
{
    kit::driver::Click(Add(new AskingView(log)));
    ASSERT_EQ(alerts.WaitForAlert().value().buttons, (std::vector<std::string> { "No", "Maybe", "Yes" }));
    // MouseDown() is still inside Go() here, so the red can only come from drawing that went on
    // meanwhile.
    EXPECT_EQ(kit::driver::PixelAt(window, BPoint(5, 5)), make_color(255, 0, 0));

    auto* other = new LoggingWindow(log);
    other->Show();
    other->PostMessage('ping');
    log.WaitFor('ping');
    EXPECT_EQ(TakeCodes(), "ping");

    kit::driver::Click(static_cast<BAlert*>(kit::driver::FindWindow("question"))->ButtonAt(1));
    EXPECT_EQ(TakeAnswer(), 1);
}

TEST_F(AlertTest, KeysAndTheCloseButtonAnswer)
{
    BAlert* alert = Show(Question());
    kit::driver::PressKey(alert, B_ESCAPE_KEY);
    EXPECT_EQ(TakeCodes(), "") << "no button was named for Escape";
    // Enter takes the default, here the last button, with index 2.
    kit::driver::PressKey(alert, B_ENTER_KEY);
    EXPECT_EQ(TakeAnswer(), 2);

    alert = Question();
    alert->SetShortcut(1, B_ESCAPE);
    // Closing answers with the button that has the Escape shortcut, index 1.
    kit::driver::CloseWindow(Show(alert));
    EXPECT_EQ(TakeAnswer(), 1);

    kit::driver::PressKey(Show(new BAlert("notice", "Done.", "OK")), B_ESCAPE_KEY);
    EXPECT_EQ(TakeAnswer(), 0);
}

TEST_F(AlertTest, VeryLongTextKeepsTheButtonsOnTheScreen)
{
    // The text is too wide, without a place to break, and too tall, with 500 line ends.
    BAlert* alert = Show(new BAlert("long", (std::string(5000, 'x') + std::string(500, '\n')).c_str(), "OK"));
    EXPECT_TRUE(BScreen().Frame().Contains(alert->Frame()));
}

TEST(AlertThreadTest, ApplicationThreadWaitsForTheButton)
{
    MessageLog log;
    RecordingApp app([&](BMessage* message) {
        if (message->what == 'ask_')
            AskAndLog(log);
    });
    kit::AlertDriver alerts;
    alerts.LeaveOpen();
    app.PostMessage('ask_');
    ASSERT_TRUE(alerts.Press(0));
    EXPECT_EQ(log.WaitFor('answ').GetInt32("which", -2), 0);
}

TEST(AlertThreadTest, WithNobodyToAskTheTextIsPrintedAndTheDefaultAnswered)
{
    testing::internal::CaptureStderr();
    // No application exists in this test, so nobody can press a button and Go() returns the last
    // one's index.
    EXPECT_EQ(Question()->Go(), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Sure?\n");
}
