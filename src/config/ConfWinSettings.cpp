/*
 * Applies, undoes, saves and resets what the user changes on the preference pages. Many settings
 * exist three times: the global in use (such as prefsdata or prefs_zip), a working copy that
 * clicks change, and a saved copy that Undo returns to. SetPrefsData takes the control messages
 * and changes the working copy, SaveGroup carries it to the other two, and UndoGroup brings the
 * saved copy back. Some settings skip this and act at once, among them the 'SW_d' boxes, the
 * colours and the row height. The page last shown, fLastPage, decides which group Undo, Save and
 * the defaults touch, and ResetButtons redraws the boxes from the globals.
 */
#include "config/ConfWin.h"

#include "base/Edition.h"
#include "base/Post.h"
#include "base/TInt.h"
#include "base/Text.h"
#include "kit/interface/Box.h"
#include "kit/interface/Button.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/ColorControl.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/RadioButton.h"
#include "kit/support/Autolock.h"
#include "kit/support/Trace.h"
#include "model/STHolidays.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Colors.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "widgets/MenuIconItem.h"
#include "widgets/TIOView.h"

#include <array>

namespace {

// Bits that a committed option word never keeps.
constexpr int32 kUncommittedBits = 0x800 | 0x1000 | 0x10000 | 0x20000;
// The shared folder bit can come from here although its box on the general page is disabled and
// cannot be clicked.
constexpr int32 kDefaultOptions = kOptionKnobShowsSubjobInfo | kOptionBarShowsWorkerName | kOptionUseHolidays
    | kOptionLastWorkerIsMaintainer | kOptionSharedProjectFolder;
// Turns on the boxes for 0x4 and 0x8, the third and fourth on the zip page.
constexpr int32 kDefaultZip = 0x4 | 0x8;
constexpr int32 kDefaultDaysBack = -3;
constexpr int32 kDefaultDaysAhead = 60;
constexpr int32 kDefaultGap = 2;
// The defaults give 23, while an entry that ChangeBarHeight rejects gives the 24 below.
constexpr float kDefaultBarHeight = 23;
constexpr float kFallbackBarHeight = 24;
constexpr TInt kDefaultSubjobDuration = 2400;
constexpr const char* kDefaultSnapshotName = "wqsnap.png";

// Both ends belong to the range: for the days back, -30 and 0 are accepted and -31 is not. The
// trace text may be null, as for the gap, so only a range that has one may be passed to the trace
// call.
struct Range {
    int32 least;
    int32 most;
    const char* trace;

    bool Holds(int32 value) const { return value >= least && value <= most; }
};

constexpr Range kDaysBackRange { -30, 0, "out of range -30/0 \n" };
constexpr Range kDaysAheadRange { 7, 120, "out of range 7/120 \n" };
constexpr Range kGapRange { 1, 14, nullptr };
constexpr float kLeastBarHeight = 20;
constexpr float kMostBarHeight = 37;

// The position is the colour index, so the order must follow the colour constants. The fourth
// number is alpha, which the colour control cannot show and SetColorData preserves. A row too few
// would still compile and leave the last colour all zero.
constexpr std::array<rgb_color, kColorCount> kDefaultColors { {
    { 209, 209, 253, 10 },
    { 227, 227, 227, 0 },
    { 227, 227, 227, 0 },
    { 200, 200, 200, 0 },
    { 220, 220, 120, 0 },
    { 216, 216, 216, 0 },
    { 127, 197, 197, 0 },
    { 180, 180, 180, 0 },
    { 250, 60, 60, 0 },
    { 24, 20, 240, 0 },
    { 250, 163, 163, 0 },
    { 32, 185, 32, 80 },
    { 132, 132, 255, 80 },
    { 250, 250, 0, 0 },
    { 10, 10, 10, 0 },
    { 20, 255, 25, 0 },
    { 255, 10, 10, 0 },
    { 180, 180, 180, 0 },
    { 231, 231, 231, 0 },
    { 195, 195, 195, 0 },
    { 235, 235, 235, 0 },
    { 110, 130, 120, 0 },
} };

// The extension serves both ways: ChooseSnapshotFormat appends it to build the file name, and
// ResetButtons searches the name for it to find the button.
struct SnapshotFormat {
    uint32 what;
    const char* extension;
};

constexpr SnapshotFormat kSnapshotFormats[]
    = { { 'SJPG', ".jpg" }, { 'SGIF', ".gif" }, { 'SPNG', ".png" }, { 'STGA', ".tga" } };

// The calendar draws its background and weekends from these two; the card's day pages too.
bool ColorOfCalendar(int32 index)
{
    return index == kColorCalendarBackground || index == kColorWeekend;
}

void PostAll(std::initializer_list<uint32> codes)
{
    for (const uint32 code : codes)
        PostToApp(code);
}

// Keeps the preference and the running worker list, if there is one, at the same value. It does
// not call SaveWin; that is left to the caller.
void SetSubjobDuration(Prefs& prefs, TInt duration)
{
    prefs.subjob_duration = duration;
    if (STWorker* workers = STWorker::getSTWorker())
        workers->subjobHours = duration;
}

}

// Undo and Save do not look at the message, but every other mode reads its code. The birthday,
// parameter and zip codes count only while their own page is the last one shown; 'SW_c' is taken
// on any page, because the option word is spread over several.
void ConfWin::SetPrefsData(BMessage* message, int mode)
{
    if (mode == kUndo || mode == kSave) {
        if (mode == kUndo)
            UndoGroup();
        else
            SaveGroup();
        EnableButtons(false, false);
        return;
    }

    if (message->what == 'SW_d') {
        ChangeStoreOption(message);
        return;
    }
    if (fLastPage == kBirthdaysPage && message->what == 'SW_b')
        ChangeBirthdays(message);
    else if (fLastPage == kParameterPage && message->what == 'SW_p')
        ChangeParameter(message);
    else if (fLastPage == kZipPage && message->what == 'SW_z') {
        // A click flips the bit: 0xC ^ 0x4 gives 0x8, and a second click gives 0xC again. This
        // works only while the box and the working copy agree, so code that sets one has to set
        // the other.
        fZip ^= message->GetInt32("_val");
        EnableButtons(true, true);
    } else if (message->what == 'SW_c')
        ChangeOption(message);
}

void ConfWin::ChangeOption(const BMessage* message)
{
    fOptions ^= message->GetInt32("_val");
    EnableButtons(true, true);
    // The bit just flipped may be the holidays bit, on which the region field depends.
    EnableRegionField();
}

// These act on the preferences at once, on every page, and need no Save.
void ConfWin::ChangeStoreOption(const BMessage* message)
{
    const int32 which = message->GetInt32("_val");
    const auto box = fStoreBoxes.find(which);
    // The state is read from the box itself, not flipped as with the option word. If no such box
    // was built, the "be:value" that the control put into the message decides. Using find keeps a
    // null entry out of the map.
    const bool on = box != fStoreBoxes.end() ? box->second->Value() == B_CONTROL_ON
                                             : message->GetInt32("be:value") == B_CONTROL_ON;
    switch (which) {
    case 10:
        fPrefs->load_mailscan = on;
        break;
    case 11:
        fPrefs->add_infobar = on;
        PostToApp('WB_A');
        break;
    case 12:
        fPrefs->moonphases = on;
        PostToApp('WB_A');
        break;
    case 13:
        fPrefs->use_infopopper = on;
        break;
    case 14:
        fPrefs->check_vEvents = on;
        PostToApp('WB_A');
        break;
    case 15:
        fPrefs->use_pivotrix = on;
        break;
    // An unknown number returns before SaveWin, so nothing is written for it.
    default:
        kit::Trace("ConfWin: no preference %d\n", which);
        return;
    }
    fPrefs->SaveWin();
}

// Checks the entry and changes only the working copy; bday_pre and bday_suf wait for Save. With a
// saved value of -3, typing -40 is out of range, so the working copy goes back to -3 and the field
// shows "-3 ".
void ConfWin::ChangeBirthdays(const BMessage* message)
{
    const int32 days = LeadingInt(message->GetString("_value"));
    const bool back = message->GetInt32("_val") == 1;
    const Range& range = back ? kDaysBackRange : kDaysAheadRange;
    // A reference, so the assignments below reach the member itself.
    int32& working = back ? fDaysBack : fDaysAhead;
    const int32 saved = back ? fSavedDaysBack : fSavedDaysAhead;

    working = days;
    if (!range.Holds(days)) {
        kit::Trace("%s", range.trace);
        working = saved;
    }
    (back ? fDaysBackField : fDaysAheadField)->SetText(StringPrintf("%d ", working));
    EnableButtons(true, true);
}

void ConfWin::ChangeParameter(const BMessage* message)
{
    const std::string text = message->GetString("_value");
    switch (message->GetInt32("_val")) {
    case 1:
        ChangeGap(text);
        break;
    case 2:
        ChangeDuration(text);
        break;
    case 3:
        ChangeBarHeight(text);
        break;
    // Leaves before the buttons are enabled, since nothing has changed.
    default:
        return;
    }
    EnableButtons(true, true);
}

// A valid gap reaches the running orders at once, but the preference min_ord_offset is written
// only by SaveGroup. An entry of 15 is refused: both copies become 2 and the field shows the
// allowed range.
void ConfWin::ChangeGap(const std::string& text)
{
    const int32 gap = LeadingInt(text);
    fGap = gap;
    if (!kGapRange.Holds(gap)) {
        SetGapField(" 2 (1-14)");
        fGap = fSavedGap = kDefaultGap;
        return;
    }

    fSavedGap = gap;
    if (STOrder* orders = STOrder::getSTOrder()) {
        orders->minimumGap = gap;
        SetGapField(StringPrintf("%d ", gap));
    } else {
        // With no orders loaded the gap is only remembered, and the field says so with a note
        // after the number.
        SetGapField(StringPrintf(" %d (%s)", gap, Tr(zetmsg, 10)));
    }
}

void ConfWin::ChangeDuration(const std::string& text)
{
    const TInt duration = str2Tint(text);
    // The text is written back from the parsed value, so the user sees how the entry was
    // understood. The preference changes at once, without waiting for Save.
    fDurationField->SetText(StringPrintf(" %s ", TInt2str(duration).c_str()));
    SetSubjobDuration(*fPrefs, duration);
}

// A height outside the range, or no number at all, gives the rows their usual height.
void ConfWin::ChangeBarHeight(const std::string& text)
{
    const float height = LeadingFloat(text);
    if (height >= kLeastBarHeight && height <= kMostBarHeight) {
        fBarHeightField->SetText(StringPrintf(" %4.1f ", height));
        WBAR_H = height;
    } else {
        fBarHeightField->SetText(" 24 ");
        WBAR_H = kFallbackBarHeight;
    }
    // The preference holds whole numbers, so the cast drops the fraction: 23.7 is used for drawing
    // now, but 23 is stored, and FillParameterPage later sets WBAR_H from the stored number.
    fPrefs->bar_height = static_cast<int32>(WBAR_H);
    PostToApp('WB_A');
}

void ConfWin::SetGapField(const std::string& text)
{
    fGapField->SetText(text);
}

void ConfWin::UndoGroup()
{
    switch (UndoGroupOf(fLastPage)) {
    case PrefsGroup::Birthdays:
        // Each chain runs from right to left: the saved value goes into the working copy and from
        // there into the global. SaveGroup has the first two the other way round.
        bday_suf = fDaysAhead = fSavedDaysAhead;
        bday_pre = fDaysBack = fSavedDaysBack;
        ShowBirthdayFields();
        ResetButtons();
        break;
    case PrefsGroup::Parameters:
        fSavedGap = fGap;
        SetGapField(StringPrintf("%d (r)", fSavedGap));
        ResetButtons();
        break;
    case PrefsGroup::Zip:
        prefs_zip = fZip = fSavedZip;
        ResetButtons();
        break;
    // Only the colour now selected goes back, to the value it had when it was picked from the
    // menu. Changes made to other colours before that stay.
    case PrefsGroup::Colors:
        // The colour file follows, since every change of a colour was written to it at once.
        PokeColor(fColorIndex, fSavedColor);
        ShowColor(fSavedColor);
        SetColors();
        AnnounceColorChange();
        break;
    // Any group without a case of its own ends here, so the option word and the snapshot name go
    // back together. Both are assigned before ResetButtons, which draws the boxes from them.
    default:
        prefsdata = fOptions = fSavedOptions;
        UserSNAP_IMG = fSavedSnapshotName;
        ResetButtons();
        break;
    }
}

void ConfWin::SaveGroup()
{
    switch (UndoGroupOf(fLastPage)) {
    case PrefsGroup::Birthdays:
        bday_suf = fSavedDaysAhead = fDaysAhead;
        bday_pre = fSavedDaysBack = fDaysBack;
        ShowBirthdayFields();
        break;
    case PrefsGroup::Parameters: {
        fGap = fSavedGap;
        SetGapField(StringPrintf("%d ", fGap));
        fPrefs->min_ord_offset = fGap;
        // The duration has no working copy, so it is read from the field again. The field may
        // still hold a note such as "(prefs)" or "(default)" after the time, and str2Tint is given
        // that text too.
        const TInt duration = str2Tint(fDurationField->Text());
        fDurationField->SetText(StringPrintf("%s ", TInt2str(duration).c_str()));
        SetSubjobDuration(*fPrefs, duration);
        fPrefs->bar_height = static_cast<int32>(WBAR_H);
        break;
    }
    case PrefsGroup::Zip:
        prefs_zip = fSavedZip = fZip;
        break;
    // The colour table already holds the new values, since SetColorData changes it at every move
    // of the control.
    case PrefsGroup::Colors:
        SetColors();
        break;
    default:
        // The mask is 0x31800, so working options of 0x1805 are saved as 0x5. The working copy is
        // masked first, so all three words end up equal, and ResetButtons then turns off any box
        // whose bit was dropped.
        prefsdata = fSavedOptions = fOptions = fOptions & ~kUncommittedBits;
        // Here the global is the source: ChooseSnapshotFormat has already written the new name
        // into it.
        fSavedSnapshotName = UserSNAP_IMG;
        ResetButtons();
        PostAll({ 'WBRA', 'OSAM', 'WSAM' });
        break;
    }
}

// Handles both the choice of a colour in the menu ('SCOL') and a change in the colour control. The
// first moves fColorIndex to the new entry and loads the control from it; the second writes the
// control's colour to the current entry.
void ConfWin::SetColorData(BMessage* message)
{
    if (message->what == 'SCOL') {
        fColorIndex = message->GetInt32("colptr", 200);
        // Remembered at the moment of choice, as the value Undo returns to.
        fSavedColor = AskColor(fColorIndex);
        fColorControl->SetValue(fSavedColor);
        fColorControl->Invalidate();
    } else {
        // The control has no alpha; the entry keeps its own.
        rgb_color color = fColorControl->ValueAsColor();
        color.alpha = AskColor(fColorIndex).alpha;
        PokeColor(fColorIndex, color);
        EnableButtons(true, false);
    }

    SetColors();
    fPages[kColorsPage]->Invalidate();
    UpdatePreview();
    AnnounceColorChange();
}

void ConfWin::ShowColor(rgb_color color)
{
    // The control has to be set first, because UpdatePreview takes its colour from there.
    fColorControl->SetValue(color);
    fColorControl->Invalidate();
    UpdatePreview();
}

void ConfWin::UpdatePreview()
{
    fColorPreview->SetViewColor(fColorControl->ValueAsColor());
    fColorPreview->Invalidate();
}

void ConfWin::AnnounceColorChange()
{
    // The calendar is told only if one of its own colours changed. 'CCCU' is also the code that
    // ConfigCard hands on to its day page.
    if (ColorOfCalendar(fColorIndex))
        PostAll({ 'CBUP', 'CCCU' });
    PostAll({ 'WBRA', 'OSAM', 'WSAM' });
}

// Does two jobs. With a 'CGHD' message it stores the chosen region and rebuilds the holidays; with
// a null message it changes no setting and only marks the menu item for the given region.
void ConfWin::CalHolidayMap(BMessage* message, long region)
{
    if (message != nullptr) {
        if (message->what != 'CGHD') {
            message->PrintToStream();
            return;
        }
        fPrefs->Cal_HolidayMap = message->GetInt32("IFlag");
        STHolidays* holidays = STHolidays::getSTHolidays();
        holidays->AskForLocale();
        holidays->BuildAllHDaysTable();
        // Posted after the rebuild, so that whoever reacts to it meets the new table.
        PostToApp('HUPD');
        return;
    }

    for (int32 index = 0; index < fRegionPopUp->CountItems(); ++index) {
        auto* item = dynamic_cast<MenuIconItem*>(fRegionPopUp->ItemAt(index));
        if (item == nullptr)
            continue;
        item->SetMarked(false);
        if (item->Message() && item->Message()->GetInt32("IFlag") == region) {
            // The loop may stop here without clearing the items that follow, since a menu in radio
            // mode unmarks the others itself.
            item->SetMarked(true);
            return;
        }
    }
    // Reached when no item carries the region; every icon item is then left unmarked.
    kit::Trace("CalMapRegion not found.. %d\n", fRegionPopUp->CountItems());
}

void ConfWin::SetDefaults(bool fromOutside)
{
    // A call from outside applies no defaults. On the parameter page it reads the gap again from
    // the running orders, or takes 2 if there are none; on other pages it only redraws the boxes.
    if (fromOutside) {
        if (fLastPage == kParameterPage) {
            if (STOrder* orders = STOrder::getSTOrder()) {
                fGap = fSavedGap = orders->minimumGap;
                SetGapField(StringPrintf(" %d (ord)", fGap));
            } else {
                fGap = fSavedGap = kDefaultGap;
                SetGapField(StringPrintf(" %d (%s)", fGap, Tr(zetmsg, 10)));
            }
            EnableButtons(false, true);
            PostToApp('WB_A');
        }
        ResetButtons();
        return;
    }

    switch (DefaultGroupOf(fLastPage)) {
    case PrefsGroup::Zip:
        // All three copies get the default, so a later Undo has no older value to return to.
        prefs_zip = fZip = fSavedZip = kDefaultZip;
        EnableButtons(false, false);
        break;
    case PrefsGroup::Colors:
        DefaultColors();
        break;
    case PrefsGroup::OptionWord:
        DefaultOptionWord();
        break;
    case PrefsGroup::Birthdays:
        bday_pre = fDaysBack = fSavedDaysBack = kDefaultDaysBack;
        bday_suf = fDaysAhead = fSavedDaysAhead = kDefaultDaysAhead;
        ShowBirthdayFields();
        EnableButtons(false, false);
        break;
    case PrefsGroup::Snapshot:
        // Only the name in use changes; fSavedSnapshotName keeps the last saved one. ResetButtons
        // then finds ".png" in the new name and turns that button on.
        UserSNAP_IMG = kDefaultSnapshotName;
        break;
    case PrefsGroup::Parameters:
        DefaultParameters();
        break;
    }
    ResetButtons();
}

void ConfWin::DefaultColors()
{
    // Goes through every index, including the reserve entry that the menu leaves out, and
    // SetColors then runs once for the whole table.
    for (int32 index = 0; index < kColorCount; ++index)
        PokeColor(index, kDefaultColors[index]);
    SetColors();
    EnableButtons(false, false);
    ShowColor(AskColor(fColorIndex));
    PostAll({ 'CBUP', 'CCCU', 'WBRA', 'OSAM', 'WSAM' });
}

void ConfWin::DefaultOptionWord()
{
    prefsdata = fOptions = fSavedOptions = kDefaultOptions;
    EnableButtons(false, false);
    // These two are not bits of the option word but are reset along with it. ResetButtons, called
    // at the end of SetDefaults, shows them.
    fPrefs->use_pivotrix = false;
    fPrefs->use_SmallSnapShot = true;
    EnableRegionField();
}

void ConfWin::DefaultParameters()
{
    fGap = fSavedGap = kDefaultGap;
    SetGapField(StringPrintf(" %d (default)", kDefaultGap));
    fPrefs->min_ord_offset = kDefaultGap;
    if (STOrder* orders = STOrder::getSTOrder())
        orders->minimumGap = kDefaultGap;
    fSaveButton->SetEnabled(false);

    WBAR_H = kDefaultBarHeight;
    fBarHeightField->SetText(StringPrintf(" %4.1f (default)", WBAR_H));
    fPrefs->bar_height = static_cast<int32>(kDefaultBarHeight);

    fDurationField->SetText(StringPrintf(" %s (default)", TInt2str(kDefaultSubjobDuration).c_str()));
    SetSubjobDuration(*fPrefs, kDefaultSubjobDuration);
    // Has to stay below the changes to the gap, row height and duration, so that one call covers
    // them all.
    fPrefs->SaveWin();
    fUndoButton->SetEnabled(false);
    PostToApp('WB_A');
}

// Sets the boxes from prefsdata, prefs_zip and the preferences, not from the working copies, so a
// caller must bring these up to date first. SetValue sends no message, so nothing here flips a bit
// through SetPrefsData.
void ConfWin::ResetButtons()
{
    // Held until the method ends, so the boxes change together. A window's lock can be taken again
    // by the thread that already has it.
    const BAutolock lock(this);
    for (const auto& [bit, box] : fOptionBoxes)
        box->SetValue((prefsdata & bit) != 0 ? B_CONTROL_ON : B_CONTROL_OFF);
    fStoreBoxes[15]->SetValue(fPrefs->use_pivotrix ? B_CONTROL_ON : B_CONTROL_OFF);

    // The button that is on goes last, since turning a radio button on turns its siblings off.
    BRadioButton* chosen = nullptr;
    for (const SnapshotFormat& format : kSnapshotFormats) {
        BRadioButton* button = fFormatButtons[format.what];
        button->SetValue(B_CONTROL_OFF);
        // A name of "wqsnap.gif" selects the GIF button. If none of the extensions occurs in the
        // name, all the buttons stay off.
        if (Contains(UserSNAP_IMG, format.extension))
            chosen = button;
    }
    if (chosen != nullptr)
        chosen->SetValue(B_CONTROL_ON);

    fSmallSnapshotBox->SetValue(fPrefs->use_SmallSnapShot ? B_CONTROL_ON : B_CONTROL_OFF);
    for (const auto& [bit, box] : fZipBoxes)
        box->SetValue((prefs_zip & bit) != 0 ? B_CONTROL_ON : B_CONTROL_OFF);
}

// Box 15 is left out because ResetButtons sets it. A number whose box was not built is skipped.
void ConfWin::FillStoreBoxes()
{
    const auto set = [this](int32 which, bool on) {
        if (const auto box = fStoreBoxes.find(which); box != fStoreBoxes.end())
            box->second->SetValue(on ? B_CONTROL_ON : B_CONTROL_OFF);
    };
    set(10, fPrefs->load_mailscan);
    set(11, fPrefs->add_infobar);
    set(12, fPrefs->moonphases);
    set(14, fPrefs->check_vEvents);
    if (IsHarveztone())
        set(13, fPrefs->use_infopopper);
}

// The running orders have the last word on the gap; without them the default of 2 is shown with a
// note. The duration and row height come from the preferences, and WBAR_H is set to match the
// height shown.
void ConfWin::FillParameterPage()
{
    fSavedGap = kDefaultGap;
    if (STOrder* orders = STOrder::getSTOrder()) {
        fSavedGap = orders->minimumGap;
        SetGapField(StringPrintf(" %d ", fSavedGap));
    } else {
        SetGapField(StringPrintf(" %d (%s)", kDefaultGap, Tr(zetmsg, 10)));
    }
    fGap = fSavedGap;

    fDurationField->SetText(StringPrintf(" %s (prefs)", TInt2str(fPrefs->subjob_duration).c_str()));
    fBarHeightField->SetText(StringPrintf(" %d (prefs)", fPrefs->bar_height));
    WBAR_H = static_cast<float>(fPrefs->bar_height);
}

void ConfWin::ShowBirthdayFields()
{
    fDaysBackField->SetText(StringPrintf("%d ", fDaysBack));
    fDaysAheadField->SetText(StringPrintf("%d ", fDaysAhead));
}

void ConfWin::EnableRegionField()
{
    // Looks at the working copy, so the field follows a click on the holidays box before anything
    // is saved.
    fRegionField->SetEnabled((fOptions & kOptionUseHolidays) != 0);
}

// Replaces the whole name, not just its ending: 'STGA' gives "wqsnap.tga". The new name is in use
// at once, and Undo can bring back the saved one. An unknown code leaves the name alone.
void ConfWin::ChooseSnapshotFormat(uint32 what)
{
    for (const SnapshotFormat& format : kSnapshotFormats) {
        if (format.what == what)
            UserSNAP_IMG = std::string("wqsnap") + format.extension;
    }
    fSaveButton->SetEnabled(true);
}
