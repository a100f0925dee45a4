/*
 * Key presses are handed straight to KeyByOpen as messages, and the codes it posts are compared
 * with a table. Check runs such a table against a recording application. The first test loads no
 * project, the second one does, which shows the shortcuts that depend on it.
 */
#include "settings/Hotkeys.h"

#include "base/ProjectLock.h"
#include "kit/interface/KeyCodes.h"
#include "kit/testing/AlertDriver.h"
#include "model/ProjectFile.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "tests/support/RecordingApp.h"

#include <gtest/gtest.h>

namespace {

constexpr int32 kD = 62, kH = 65, kP = 48;

// The expected codes stand in posting order with spaces between them; an empty text means that
// nothing may be posted.
struct Press {
    int32 key;
    uint32 modifiers;
    KeySender sender;
    const char* posted;
};

void Check(RecordingApp& application, std::initializer_list<Press> presses)
{
    for (const Press& press : presses) {
        BMessage message(B_KEY_DOWN);
        message.AddInt32("key", press.key);
        message.AddInt32("modifiers", press.modifiers);
        // Without this the codes of the earlier presses would still be in the record.
        application.Posts().Clear();
        KeyByOpen(0, &message, press.sender);
        EXPECT_EQ(application.Posts().Codes(), press.posted) << "key " << press.key << " from " << press.sender;
    }
}

TEST(Hotkeys, DependOnTheKeyTheModifiersAndTheSender)
{
    RecordingApp application;
    kit::AlertDriver alerts;
    // Pairs of rows differ in one thing only. The left option key with P posts ORPR and the right
    // one nothing; 0x433 has one more bit than 0x432 and loses OsDD; the left arrow works from the
    // knob but not from a row.
    Check(application,
        {
            { B_ESCAPE_KEY, 0, kKeyFromLinkList, "6000 3000 2000 4000 5000 8000 9000" },
            { B_F1_KEY, B_CONTROL_KEY, kKeyFromKnob, "OPTO" },
            { B_F9_KEY, 0, kKeyFromFinanceWindow, "OP|<" },
            { B_F10_KEY, 0, kKeyFromCalendarWindow, "" },
            { B_F12_KEY, 0, kKeyFromCalendarWindow, "1235" },
            { B_F12_KEY, 0, kKeyFromRow, "2123 3123" },
            { B_F12_KEY, 0, kKeyFromKnob, "" },
            { B_DELETE_KEY, 0, kKeyFromKnob, "3123 2123" },
            { kP, B_CONTROL_KEY, kKeyFromCalendarWindow, "" },
            { kP, B_LEFT_OPTION_KEY, kKeyFromOrderWindow, "ORPR" },
            { kP, B_RIGHT_OPTION_KEY, kKeyFromOrderWindow, "" },
            { B_KEYPAD_PLUS_KEY, 0, kKeyFromOrderWindow, "" },
            { B_KEYPAD_PLUS_KEY, B_NUM_LOCK, kKeyFromPreferencesWindow, "OOF+" },
            { kD, 0x432, kKeyFromCalendarWindow, "OsDD DAdi" },
            { kD, 0x433, kKeyFromCalendarWindow, "DAdi" },
            { B_LEFT_ARROW_KEY, 0, kKeyFromKnob, "OMK+" },
            { B_LEFT_ARROW_KEY, 0, kKeyFromRow, "" },
        });
    // The table holds three F12 presses. The one from the knob posts no code, yet its notice
    // counts.
    EXPECT_EQ(alerts.Count(), 3u) << "F12 gives its notice for every sender";
}

TEST(Hotkeys, ControlKeysNeedAProject)
{
    RecordingApp application;
    ProjectLock lock;
    // An empty project is enough for the control keys: P now posts PREF, and with the left option
    // key also held _PRW goes out first.
    LoadProjectText("", "Empty");
    Check(application,
        {
            { kP, B_CONTROL_KEY, kKeyFromMemoList, "PREF" },
            { kP, B_CONTROL_KEY | B_LEFT_OPTION_KEY, kKeyFromCalendarWindow, "_PRW PREF" },
            { kH, B_CONTROL_KEY, kKeyFromCalendarWindow, "H000 DHdi" },
        });
    // Both objects are reached through static calls and not owned by the test, so it gives them up
    // itself, still under the lock.
    STOrder::getSTOrder()->DeleteMe();
    STWorker::getSTWorker()->DeleteMe();
}

}
