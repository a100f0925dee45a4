/*
 * Translates key messages into command codes posted to the application. Each table maps a key, and
 * optionally the places it may come from, to one or more codes. KeyByOpen consults the tables in
 * turn, some only under certain modifiers, and PostBound does the matching and posting. The tables
 * are not alternatives: one key press can post from several of them.
 */
#include "settings/Hotkeys.h"

#include "base/Post.h"
#include "base/ProjectGlobals.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/interface/KeyCodes.h"
#include "kit/support/Trace.h"
#include "settings/Notices.h"

namespace {

// Raw key numbers name places on the keyboard; these are the letters of the US layout.
enum : int32 {
    // Entries without a number count on from the one before, so kKeyR is 42, kKeyT is 43 and kKeyJ
    // is 66.
    kKeyE = 41,
    kKeyR,
    kKeyT,
    kKeyP = 48,
    kKeyD = 62,
    kKeyH = 65,
    kKeyJ,
    kKeyC = 78,
    kKeyB = 80,
    kKeyM = 82
};

// Compared for equality in KeyByOpen, so exactly these four bits must be set; a further modifier,
// such as Shift, rules the sort keys out.
constexpr uint32 kSortModifiers = B_LEFT_COMMAND_KEY | B_COMMAND_KEY | B_NUM_LOCK | B_SCROLL_LOCK;

using Codes = std::vector<uint32>;

// All codes of a binding are posted, in the order listed.
struct Binding {
    int32 key;
    Codes codes;
    std::vector<int32> senders = {}; // Empty for all.
};
using Bindings = std::vector<Binding>;

// A key may have several entries when their senders do not overlap, as with F12. PostBound stops
// at the first match, so an entry without senders would hide later ones for the same key.
const Bindings kFunctionKeys = {
    { B_ESCAPE_KEY, { '6000', '3000', '2000', '4000', '5000', '8000', '9000' } },
    { B_F1_KEY, { 'OPTO' } },
    { B_F2_KEY, { 'OPTE' } },
    { B_F3_KEY, { 'OPTD' } },
    { B_F4_KEY, { 'OPTC' } },
    { B_F5_KEY, { 'RPDL' } },
    { B_F6_KEY, { 'OPTS' } },
    { B_F7_KEY, { 'WdIS' } },
    { B_F8_KEY, { 'OLCO' } },
    { B_F9_KEY, { 'OP|<' } },
    { B_F11_KEY, { 'E000' } },
    { B_F12_KEY, { '1235' }, { kKeyFromCalendarWindow, kKeyFromPreferencesWindow, kKeyFromDetailsWindow } },
    { B_F12_KEY, { '2123', '3123' }, { kKeyFromOrderWindow, kKeyFromWorkerWindow, kKeyFromRow, kKeyFromTimeline } },
    { B_F12_KEY, { '4123' }, { kKeyFromStatisticsWindow } },
    { B_PRINT_KEY, { '_PRW' } },
    { B_DELETE_KEY, { '3123', '2123' } },
};

const Bindings kLeftOptionKeys = {
    { kKeyP, { '_PRW' }, { kKeyFromCalendarWindow } },
    { kKeyP, { 'ORPR' }, { kKeyFromOrderWindow } },
    { kKeyP, { 'WOPR' }, { kKeyFromWorkerWindow } },
};

const Bindings kControlKeys = {
    { kKeyE, { 'E000' } },
    { kKeyR, { '_PRW' } },
    { kKeyT, { 'TART' } },
    { kKeyP, { 'PREF' } },
    { kKeyH, { 'H000' } },
    { kKeyC, { 'WQCO' } },
    { kKeyB, { 'OPRH' } },
    { kKeyM, { 'WQMO' } },
};

const Bindings kSortKeys = {
    { kKeyD, { 'OsDD' }, { kKeyFromCalendarWindow } },
    { kKeyP, { 'OsPD' }, { kKeyFromCalendarWindow } },
};

const std::vector<int32> kGapSenders
    = { kKeyFromCalendarWindow, kKeyFromKnob, kKeyFromRow, kKeyFromTimeline, kKeyFromPreferencesWindow };
const std::vector<int32> kSwitchSenders = { kKeyFromCalendarWindow, kKeyFromRow, kKeyFromTimeline };

// These are looked up whatever modifiers are held. Control+H from the calendar window with a
// project open therefore posts 'H000' from kControlKeys and then 'DHdi' from here.
const Bindings kTimelineKeys = {
    { B_KEYPAD_MINUS_KEY, { 'OOF-' }, kGapSenders },
    { B_KEYPAD_PLUS_KEY, { 'OOF+' }, kGapSenders },
    { kKeyD, { 'DAdi' }, kSwitchSenders },
    { kKeyH, { 'DHdi' }, kSwitchSenders },
    { kKeyJ, { 'DJdi' }, kSwitchSenders },
    { B_LEFT_ARROW_KEY, { 'OMK+' }, { kKeyFromCalendarWindow, kKeyFromKnob } },
    { B_RIGHT_ARROW_KEY, { 'OMK-' }, { kKeyFromCalendarWindow, kKeyFromKnob } },
    { B_LEFT_WINDOWS_RAW_KEY, { '2123', '3123' }, { kKeyFromTimeline } },
};

// Answers whether anything was posted.
bool PostBound(const Bindings& bindings, int32 key, int32 sender)
{
    // The search ends at the first entry that fits both key and sender; an entry whose sender does
    // not fit is passed over, and the search goes on.
    for (const Binding& binding : bindings) {
        if (binding.key != key || (!binding.senders.empty() && std::ranges::count(binding.senders, sender) == 0))
            continue;
        for (uint32 code : binding.codes)
            PostToApp(code);
        return true;
    }
    return false;
}

// The lock covers the reading of wko_exist and is released on return, before any command is
// posted.
bool AllowsControlKeys()
{
    ProjectLock lock;
    const bool hasProject = wko_exist;
    kit::Trace("B_CONTROL_KEY\n%s", hasProject ? "we have an project !\n" : "sorry, no project !\n");
    return hasProject;
}

// Senders count from 1 and the array from 0, so sender 5 yields "Oknopf". The names must stay in
// the order of KeySender; 0 or 19 falls outside the 18 names and gives the unknown text.
std::string SenderName(int32 sender)
{
    static constexpr const char* kNames[] = { "CALENDER ", "ORD_WIN  ", "WKO_WIN  ", "XButton  ", "Oknopf   ",
        "ProzBalk ", "WBalken  ", "CalView  ", "MONEYWIN ", "CONFIGWIN ", "OwnEditWIN ", "ProzView ", "Tart_WIN ",
        "Tart_View ", "Mat_Tank ", "LinkTank ", "PersTank ", "HideWin " };
    return sender >= 1 && sender <= std::ssize(kNames) ? kNames[sender - 1]
                                                       : StringPrintf("SENDER UNKNOWN %d ", sender);
}

}

// Without a message nothing is posted. Otherwise the function keys come first and the timeline
// keys last, and the results are gathered in one flag.
void KeyByOpen(long tag, const BMessage* message, int32 sender)
{
    if (!message) {
        kit::Trace("KeyByOpen msg==NULL\n");
        return;
    }
    const int32 key = message->GetInt32("key");
    const uint32 modifiers = message->GetInt32("modifiers");
    // A negative key is only traced here; the lookups below still run.
    if (key < 0) {
        kit::Trace("key-oops: ");
        message->PrintToStream();
    }

    if (key == B_F12_KEY)
        kit::Trace("--ExtendMenu  %d \n", sender);
    bool posted = PostBound(kFunctionKeys, key, sender);
    // This notice follows every F12 press, whether or not the sender had a binding.
    if (key == B_F12_KEY)
        ToInfoPopper("..added optionals", kNoticeParameter, true);

    if (modifiers & B_RIGHT_OPTION_KEY)
        kit::Trace("B_RIGHT_OPTION_KEY \n");
    if (modifiers & B_LEFT_OPTION_KEY) {
        kit::Trace("B_LEFT_OPTION_KEY \n");
        // The operator |= always evaluates its right side, so this lookup posts its codes even
        // when an earlier table already matched. Rewriting it with || would suppress them.
        posted |= PostBound(kLeftOptionKeys, key, sender);
    }
    // The lock is taken only when Control is held, because && checks the modifier first.
    if ((modifiers & B_CONTROL_KEY) && AllowsControlKeys())
        posted |= PostBound(kControlKeys, key, sender);
    if (modifiers == kSortModifiers)
        posted |= PostBound(kSortKeys, key, sender);
    if (key == B_LEFT_WINDOWS_RAW_KEY)
        kit::Trace("any View pressed WIN-KEY\n");
    posted |= PostBound(kTimelineKeys, key, sender);

    // Only keys that posted nothing are traced, with the sender's name and the caller's tag to
    // show where they came from.
    if (!posted)
        kit::Trace("%s(key:%d)(mod:%u)(from:%d)(%ld)\n", SenderName(sender).c_str(), key, modifiers, sender, tag);
}

void ShowWhatKeyPress(const BMessage* message, const char* text)
{
    if (message)
        kit::Trace("%s KState: %d KKey %d \n", text, message->GetInt32("modifiers"), message->GetInt32("key"));
}
