/*
 * Runs the worker window: text fields and counters at the top, a folding strip of buttons at the
 * left, and the WeekView, all filled from one shown worker. Each message passes through
 * DispatchMessage, which takes the project lock and looks up the worker's row again before
 * MessageReceived offers the message to three handlers in turn. ZeigeWorker switches to another
 * worker: it first stores what was typed, then refills the controls. fShown refers to the worker
 * itself, fShownIndex to its row, which can change. fDetailsEditing decides whether the details
 * can be reached at all.
 */
#include "editors/ZivuvivWindow.h"

#include "base/FourCharCode.h"
#include "base/Output.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "editors/PersonTank.h"
#include "editors/WeekGraph.h"
#include "editors/WeekView.h"
#include "exchange/XmlSplice.h"
#include "kit/app/Application.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/MenuBar.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/StringView.h"
#include "kit/interface/TextControl.h"
#include "kit/support/Trace.h"
#include "model/DetailsRequest.h"
#include "model/STWorker.h"
#include "settings/Colors.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "widgets/EBox.h"
#include "widgets/EMenuField.h"
#include "widgets/FlagPopup.h"
#include "widgets/FlipView.h"
#include "widgets/TIOView.h"
#include "widgets/WindowKeys.h"
#include "widgets/XButton.h"
#include "widgets/clView.h"

#include <algorithm>

namespace {

constexpr float kCollapsedHeight = 118;
constexpr float kMaxWidth = 700;
constexpr float kMaxHeight = 500;

// The text fields end this far from the right edge, where the region, the People link and the check box stand.
constexpr float kFieldsRightMargin = 220;
constexpr float kRightColumn = 210;
constexpr float kInfoTop = 80;
constexpr float kInfoHeight = 14;
constexpr float kWeekTop = 98;
constexpr float kWeekHeightBelow = 129;
constexpr float kDetailRowHeight = 24;
constexpr float kDayFieldsAboveBottom = 26;
constexpr float kDayFieldWidth = 140;
constexpr float kStripTop = 50;
constexpr float kFirstButtonTop = BU_hoehe + 23;
// Five buttons at this pitch lead to BU_hoehe + 23 + 5 * (BU_hoehe + 3) = 6 * BU_hoehe + 38, which
// is kDeleteButtonTop. A change to the pitch, the first top or the number of buttons has to be
// carried over there.
constexpr float kButtonPitch = BU_hoehe + 3;
// The optional Delete button stands below the five others.
constexpr float kDeleteButtonTop = 6 * BU_hoehe + 38;
// Each key typed into one of the text fields says so, until the next worker is shown.
constexpr uint32 kNamesTyped = 'WOty';
// The pop-up of the workers opens left of and above the pointer.
constexpr BPoint kPopUpOffset(-50, -15);

BMenuItem* AddItem(BMenu* menu, const char* label, uint32 code, bool toApplication)
{
    auto* item = new BMenuItem(label, new BMessage(code));
    // An item without this target stays with the window's own message handling.
    if (toApplication)
        item->SetTarget(be_app_messenger);
    menu->AddItem(item);
    return item;
}

} // namespace

ZivuvivWindow::ZivuvivWindow(BRect frame)
    : BWindow(frame, "Zivuviv", B_TITLED_WINDOW, B_NOT_V_RESIZABLE)
    , fSelectedDay(kNoWeekday)
    , fExpandedHeight(frame.Height())
{
    // The constructor doesn't run under DispatchMessage, so it takes the lock itself before it
    // reads the workers.
    const ProjectLock lock;
    SetSizeLimits(frame.Width(), kMaxWidth, kCollapsedHeight, kMaxHeight);
    w_ptr = 1;

    fMenuBar = new BMenuBar(BRect(0, 0, Bounds().right, 18), "wkoMenu");
    BuildMyMenu();
    AddChild(fMenuBar);
    // The controls are laid out while the window still has the full height of its frame; folding
    // it to kCollapsedHeight comes after, since the places of the detail fields are computed from
    // that full height.
    BuildControls(fMenuBar->Frame().bottom);
    ResizeTo(Bounds().Width(), kCollapsedHeight);
    fLastBounds = Bounds();

    // A client copy of a project is made for one worker, whose file is named after the project and then the
    // worker in parentheses. Its week model and details are the office's business.
    if (STWorker* workers = STWorker::getSTWorker(); workers && workers->projectName.find('(') != std::string::npos) {
        workers->netClient = true;
        // This has to be settled before ZeigeWorker below, which hands the flag to
        // SetEditingEnabled and to the menu marks.
        fDetailsEditing = false;
    }
    if (const STWorker* workers = STWorker::getSTWorker())
        SetTitle((Tr("Capacity: ") + workers->projectName).c_str());
    ZeigeWorker(1);
    ZeigeDetails(nullptr);
}

ZivuvivWindow::~ZivuvivWindow()
{
    const ProjectLock lock;
    if (HasOption(kOptionSaveOnWindowClose))
        PostToApp('S_DA');
    // ExtendMenu reads this flag to see whether the optional button exists. It goes with the
    // window, so the flag must be cleared for the next one.
    kbo_wko = 0;
    // QuitRequested posts the same code, so after an ordinary close the application gets it twice;
    // a window deleted without being asked reports its end only here.
    PostToApp('WQWC');
    kit::Trace("DEL ZivuvivWindow DONE\n");
}

// The items kept in members are those that SetMarkedMenuItems and SetMenuCCard enable or mark
// later, so both may run only after this method.
void ZivuvivWindow::BuildMyMenu()
{
    auto* menu = new BMenu(Tr(templn, 10));
    AddItem(menu, Tr("Add Worker"), 'WADD', true);
    menu->AddSeparatorItem();
    AddItem(menu, Tr("Add WTemplate"), 'fwLT', false);
    AddItem(menu, Tr("Save as template"), 'fwST', false);
    menu->AddSeparatorItem();
    // Like the Delete button, the item goes through the application, which first shows the calendar's workers.
    fDeleteItem = AddItem(menu, Tr(pb_lab, 3), 'WDel', true);
    fMenuBar->AddItem(menu);

    menu = new BMenu(Tr(templn, 11));
    AddItem(menu, Tr("expand/reduce"), 'GRWW', true);
    menu->AddSeparatorItem();
    fWeekItem = AddItem(menu, Tr("Week "), 'W2dt', false);
    // Both items send 'W2dt' and differ only in "mode". The switch button in the strip sends the
    // same code without a mode.
    fWeekItem->Message()->AddInt32("mode", WeekView::kWeekGraph);
    fDetailsItem = AddItem(menu, Tr("Details "), 'W2dt', false);
    fDetailsItem->Message()->AddInt32("mode", WeekView::kDetails);
    fMenuBar->AddItem(menu);

    menu = new BMenu(Tr("Idle Days"));
    fOffDaysItem = AddItem(menu, Tr("Off-Days"), 'CURL', true);
    fIllnessItem = AddItem(menu, Tr("Days of illness"), 'CILL', true);
    fShortWorkItem = AddItem(menu, Tr("Days of ShortWork"), 'CSWD', true);
    fMenuBar->AddItem(menu);
}

// Builds from the outside in: the panel first, since the other controls are its children and take
// their places from its bounds, and the strip before BuildButtons, which adds the buttons to it.
void ZivuvivWindow::BuildControls(float menuBottom)
{
    fPanel = new EBox(BRect(0, menuBottom + 1, Bounds().right, Bounds().bottom), "obackview", B_FOLLOW_ALL_SIDES,
        B_WILL_DRAW | B_FRAME_EVENTS, B_FANCY_BORDER);
    fPanel->SetViewColor(backcolor);
    fPanel->SetLowColor(backcolor);
    fPanel->SetHighColor(backcolor);
    fPanel->SetFontSize(FO_SIZE);
    AddChild(fPanel);
    PassWindowKeys(fPanel, kKeyFromWorkerWindow);

    BuildTextFields(fPanel);
    BuildInfoLabels(fPanel);

    // The detail fields are placed for the editor's full size; it then leaves room for the times of a day below.
    const BRect panel = fPanel->Bounds();
    const float weekLeft = BU_breite + 20;
    const BRect weekFrame(weekLeft, kWeekTop, weekLeft + Bounds().Width() - BU_breite - 24,
        kWeekTop + Bounds().Height() - kWeekHeightBelow);
    // Built at the full frame so that its detail fields get their final tops, then resized to the
    // room the panel has; the fields keep their places.
    fWeekView = new WeekView(weekFrame, "weekv", nullptr);
    fPanel->AddChild(fWeekView);
    fWeekView->ResizeTo(weekFrame.Width(), panel.bottom - kDayFieldsAboveBottom - 4 - kWeekTop);
    // The birthday row ends 19 below the height the week view was built with (-145 + 104 + 36 +
    // 24): a height of 350 gives 369. The sum below adds what stands above and beneath the view,
    // and the window's first height is kept if it is larger.
    const float detailsBottom = DetailRowTop(kBirthdayRow, weekFrame.Height()) + kDetailRowHeight;
    fExpandedHeight = std::max(fExpandedHeight, menuBottom + 1 + kWeekTop + detailsBottom + kDayFieldsAboveBottom + 4);

    fFlip = new FlipView(BRect(4, kStripTop, 4 + 8 + BU_breite, kStripTop + 15), "flv", BMessage('GrWW'));
    fPanel->AddChild(fFlip);
    BuildButtons();
    BuildDayFields(fPanel);
}

void ZivuvivWindow::BuildTextFields(BView* panel)
{
    const float right = panel->Bounds().right;
    // The measured label width decides where the fields begin, so translated labels of another
    // length still fit.
    const float divider = panel->StringWidth(Tr("Aliasname")) + 10;

    fNameLink
        = new clView(BRect(4, 4, 68, 23), Tr("Name"), "", clView::kBox, B_FOLLOW_LEFT | B_FOLLOW_TOP, BMessage('SAWx'));
    fNameLink->SetName("wnml");
    panel->AddChild(fNameLink);

    // The field has no label of its own; the name link to its left serves as one, and a click on
    // that opens the pop-up of workers.
    fName = new BTextControl(BRect(divider + 7, 4, right - kFieldsRightMargin, 23), "wnam", nullptr, "-",
        new BMessage('WO_N'), B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
    fName->SetDivider(0);
    fAlias = new BTextControl(BRect(4, 27, right - kFieldsRightMargin, 45), "wali", Tr("Aliasname"), "",
        new BMessage('WO_A'), B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
    fAlias->SetDivider(divider);
    fCostCentre = new BTextControl(BRect(72, 50, right - kFieldsRightMargin, 67), "wkst", Tr("CostCenter"), "",
        new BMessage('WO_K'), B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
    // Translated, "CostCenter" can be the longer label.
    fCostCentre->SetDivider(std::max(divider, panel->StringWidth(Tr("CostCenter")) + 10));
    for (BTextControl* field : { fName, fAlias, fCostCentre }) {
        field->SetModificationMessage(new BMessage(kNamesTyped));
        panel->AddChild(field);
    }

    auto* regions = new BPopUpMenu("..not found");
    // ShowRegion later finds the worker's entry in this menu by the "IFlag" value in the items'
    // messages.
    FillFlagPopup(regions, 'WFLG', static_cast<int32>(kNoRegion));
    fRegion = new BMenuField(
        BRect(right - kRightColumn, 3, right - 65, 23), "WLang", nullptr, regions, true, B_FOLLOW_RIGHT | B_FOLLOW_TOP);
    fRegion->SetDivider(0);
    panel->AddChild(fRegion);

    fStressless = new BCheckBox(BRect(right - kRightColumn, 48, right - 60, 66), "onui", Tr(" stressless"),
        new BMessage('WO_L'), B_FOLLOW_RIGHT | B_FOLLOW_TOP);
    panel->AddChild(fStressless);

    fPeopleLink = new clView(BRect(right - 208, 30, right - 68, 45), "", "---", clView::kRoundButton,
        B_FOLLOW_RIGHT | B_FOLLOW_TOP, BMessage('PEop'));
    fPeopleLink->SetName("peol");
    panel->AddChild(fPeopleLink);

    const float pickerLeft = right - 8 - BU_breite;
    fPeople = new PersonTank(BRect(pickerLeft, 4, pickerLeft + BU_breite, 4 + 63), "pview");
    panel->AddChild(fPeople);
}

void ZivuvivWindow::BuildInfoLabels(BView* panel)
{
    const float width = (Bounds().Width() - BU_breite - 40) / 4;
    // Each row holds the address of the member to fill, so the loop creates a label and stores it
    // in one step. Another label means another row here and a new divisor for the width above.
    const struct {
        BStringView** label;
        const char* name;
        alignment align;
    } labels[] = {
        { &fOffDaysInfo, "hyinf", B_ALIGN_LEFT },
        { &fIllnessInfo, "ilinf", B_ALIGN_CENTER },
        { &fShortWorkInfo, "kainf", B_ALIGN_CENTER },
        { &fWeekHoursInfo, "stds", B_ALIGN_RIGHT },
    };
    float left = 70;
    for (const auto& [label, name, align] : labels) {
        *label = new BStringView(BRect(left, kInfoTop, left + width - 1, kInfoTop + kInfoHeight), name, " ");
        (*label)->SetFontSize(10);
        (*label)->SetAlignment(align);
        panel->AddChild(*label);
        left += width;
    }
}

void ZivuvivWindow::BuildButtons()
{
    const struct {
        const char* name;
        const char* label;
        uint32 code;
        int icon;
    } buttons[] = {
        { "gho", Tr(butlab, 0), 'WQCO', XButton::kIconCalendar },
        { "w2o", Tr(butlab, 2), 'WQOO', XButton::kIconOrder },
        { "swit", Tr(butlab, 16), 'W2dt', XButton::kIconWorkerDetails },
        { "bwd", Tr(butlab, 5), 'WUI-', XButton::kIconBack },
        { "fwd", Tr(butlab, 6), 'WUI+', XButton::kIconForward },
    };
    float top = kFirstButtonTop;
    for (const auto& [name, label, code, icon] : buttons) {
        auto* button = new XButton(BRect(4, top, 4 + BU_breite, top + BU_hoehe), name, label, BMessage(code),
            B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
        button->ResizeTo(BU_breite, BU_hoehe);
        button->SetBitmap(icon);
        fFlip->AddChild(button);
        // This button is kept because SetEditingEnabled disables it and sets its icon. It does so
        // without a null check, so the table must keep a row with 'W2dt'.
        if (code == 'W2dt')
            fSwitchButton = button;
        top += kButtonPitch;
    }
}

void ZivuvivWindow::BuildDayFields(BView* panel)
{
    const float top = panel->Bounds().bottom - kDayFieldsAboveBottom;
    // As with the labels above, each row names the member to fill. The codes come back to
    // HandleWeekCommand, which passes all three to SetDaytime.
    const struct {
        TIOView** field;
        const char* name;
        const char* label;
        uint32 code;
    } fields[] = {
        { &fStartField, "tioA", Tr("Begintime: "), 'DAYs' },
        { &fHoursField, "tioB", Tr("Aktivtime: "), 'DAYa' },
        { &fBreakField, "tioC", Tr("Breaktime: "), 'DAYp' },
    };
    float left = BU_breite + 20;
    for (const auto& [field, name, label, code] : fields) {
        *field = new TIOView(BRect(left, top, left + kDayFieldWidth, top), name, label, BMessage(code));
        (*field)->SetText(" -");
        panel->AddChild(*field);
        (*field)->Hide();
        left += kDayFieldWidth + 10;
    }
}

// The lock is held for the whole handling of a message, so the handlers may use worker pointers
// and rows without locking again. The refresh must come first, because they rely on fShownIndex
// and w_ptr being current.
void ZivuvivWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
    const ProjectLock lock;
    RefreshShown();
    BWindow::DispatchMessage(message, handler);
}

// Rows move when workers are added, moved or deleted elsewhere, so the shown worker's row is looked up again.
void ZivuvivWindow::RefreshShown()
{
    const STWorker* workers = STWorker::getSTWorker();
    // If the worker in row 5 moves up because an earlier one was deleted, his ID now leads to row
    // 4. With an empty reference the last row number stays.
    if (const Worker* worker = fShown.Get(); worker && workers)
        fShownIndex = workers->FindWorkerNrOverID(worker->id);
    w_ptr = fShownIndex;
}

void ZivuvivWindow::MessageReceived(BMessage* message)
{
    // The first handler that knows the code ends the search, so a code belongs in only one of the
    // three or in the switch below.
    if (HandleWorkerCommand(message) || HandleWeekCommand(message) || HandleWindowCommand(message))
        return;

    switch (message->what) {
    case 'WUIx':
        // The pop-up built in SelectAnyWorker sends this code with the chosen row in "worker".
        if (message->HasInt32("worker"))
            ZeigeWorker(message->GetInt32("worker", fShownIndex));
        break;
    case 'WUI!':
        // A card page has changed the worker's days, so the counters are shown anew even for the same worker.
        if (message->HasInt32("worker")) {
            // ZeigeWorker returns at once for the row already shown; kNoneShown gets past that
            // test.
            fShownIndex = kNoneShown;
            ZeigeWorker(message->GetInt32("worker", 0));
        }
        break;
    case 'WUIz':
        if (const STWorker* workers = STWorker::getSTWorker())
            ZeigeWorker(workers->GetWMax());
        break;
    case 'WUI+':
        Step(1);
        break;
    case 'WUI-':
        Step(-1);
        break;
    case 'W_ID':
        // An ID stays with its worker while rows move, so it is turned into a row only now, under
        // the lock.
        if (const STWorker* workers = STWorker::getSTWorker())
            ZeigeWorker(workers->FindWorkerNrOverID(message->GetInt32("worker_id", 0)));
        break;
    case 'WSAM':
        // The row is not lost here: RefreshShown has just copied it to w_ptr, from where it is
        // shown anew.
        fShownIndex = kNoneShown;
        ZeigeWorker(w_ptr);
        break;
    case 'SAWx':
        SelectAnyWorker();
        break;
    case B_MOUSE_DOWN:
        MouseClicked();
        break;
    // Codes that none of the handlers knows are traced by name and left to BWindow.
    default:
        kit::Trace("ZivuvivWindow ? '%s'\n", long2asc(message->what).c_str());
        BWindow::MessageReceived(message);
    }
}

// The commands that change the shown worker; they do nothing while there is none.
bool ZivuvivWindow::HandleWorkerCommand(BMessage* message)
{
    // A new case in the switch below must be entered here too, or its code is turned away before
    // it gets there.
    constexpr uint32 kCodes[] = { 'WO_N', 'WO_A', 'WO_K', 'WO_L', '_PBL', 'WFLG', 'L4PE', 'WDel', 'WNA_' };
    if (!IsOneOf(message->what, kCodes))
        return false;
    Worker* worker = ShownWorker();
    // The code is known, so it counts as handled even with no worker; it then goes no further and
    // leaves no trace as an unknown message.
    if (!worker || !STWorker::getSTWorker())
        return true;

    switch (message->what) {
    case 'WO_N':
        worker->NewWName(fName->Text());
        break;
    case 'WO_A':
        worker->NewWAlia(fAlias->Text());
        // The link and the birthday row are brought in line with the worker's state after the new
        // alias.
        ShowPeopleState(*worker);
        break;
    case 'WO_K':
        worker->NewWKstl(fCostCentre->Text(), true);
        break;
    case 'WO_L':
        SetStressless();
        break;
    case '_PBL':
        InputWNames();
        break;
    case 'WFLG':
        SetRegion(message);
        break;
    case 'L4PE': {
        SetFromPeople(worker, message);
        BMessage notice('WBRA');
        // The notice names the row, which is current because DispatchMessage has refreshed it for
        // this very message.
        notice.AddInt32("xworker", fShownIndex);
        notice.AddString("informer", "SetFromPeople");
        PostToApp(notice);
        break;
    }
    case 'WDel':
        // The local pointer may no longer be good after this call, and nothing below uses it.
        DeleteThisWorker();
        break;
    case 'WNA_':
        SaveTemplate(message, fShownIndex);
        break;
    }
    return true;
}

bool ZivuvivWindow::HandleWeekCommand(BMessage* message)
{
    switch (message->what) {
    case 'W2dt':
        // In a client copy the message is swallowed: the method still returns true, so it isn't
        // traced as unknown.
        if (fDetailsEditing)
            SwitchMode(message);
        break;
    case 'DAYT':
        if (fDetailsEditing)
            ZeigeDaytime(message);
        break;
    case 'DAYs':
    case 'DAYa':
    case 'DAYp':
        SetDaytime(message);
        break;
    case 'WD_1':
    case 'WD_2':
    // All detail fields of the week view share one handler, which gets the whole message and so
    // can tell them apart by code.
    case 'WD_4':
    case 'WD_5':
    case 'WD_6':
    case 'WD_9':
        SetDetails(message);
        break;
    default:
        return false;
    }
    return true;
}

bool ZivuvivWindow::HandleWindowCommand(BMessage* message)
{
    switch (message->what) {
    case 'PEop':
        // The path is opened only for a worker marked as having a People file.
        if (const Worker* worker = ShownWorker(); worker && worker->hasPeople)
            OpenFileWithTracker(worker->peoplePath.c_str());
        break;
    case 'WOPR':
        ViewPrint(fPanel);
        kit::Trace("print ready\n");
        break;
    case 'GRWW':
        // 'GRWW' works the strip from outside, as the menu item does; 'GrWW' further down is the
        // strip's own message. The two differ only in the case of one letter.
        fFlip->Remote();
        break;
    case kNamesTyped:
        // Only the fact is noted for each key; the text itself is taken over by InputWNames, at
        // the latest when another worker is shown.
        fNamesTyped = true;
        break;
    case 'CCAC':
        SetMenuCCard();
        break;
    case '3000':
        PostMessage(B_QUIT_REQUESTED);
        break;
    case '3123':
        ExtendMenu();
        break;
    case B_SIMPLE_DATA:
        XML_Splice(message, kImportWorkers);
        break;
    case B_LOCALE_CHANGED:
    case 'sMLC':
        Draw();
        break;
    case B_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
        KeyByOpen(0, message, kKeyFromWorkerWindow);
        break;
    case 'fwLT':
    case 'fwST':
    case 'WQCO':
    case 'WQOO':
        // These are not handled here but passed on to the application unchanged, with whatever
        // they carry.
        PostToApp(*message);
        break;
    case 'GrWW':
        KeepExpandedHeight();
        break;
    case 'TICK':
    case B_MOUSE_WHEEL_CHANGED:
    case B_MODIFIERS_CHANGED:
    case B_KEY_UP:
    case B_UNMAPPED_KEY_DOWN:
        // These arrive often and mean nothing to this window. Listed here, they stay out of the
        // trace for unknown messages.
        break;
    default:
        return false;
    }
    return true;
}

// The strip unfolds the window to the size kept for the order window, which may be too low for the button column
// and the details; it then gets at least the height that shows them.
void ZivuvivWindow::KeepExpandedHeight()
{
    // This only ever enlarges: with 420 kept, an unfolded window of 300 grows to 420, while one of
    // 450 stays. A folded window is left alone.
    if (fFlip->IsExpanded() && Bounds().Height() < fExpandedHeight)
        ResizeTo(Bounds().Width(), fExpandedHeight);
}

void ZivuvivWindow::Step(int32 by)
{
    const STWorker* workers = STWorker::getSTWorker();
    // With no worker shown there is no row to step from.
    if (!workers || fShownIndex == kNoneShown)
        return;
    const int32 index = fShownIndex + by;
    // GetWMax is the last row, not a count, and stepping goes round: with a last row of 4, one
    // step on from 4 gives 0 and one step back from 0 gives 4.
    ZeigeWorker(index > workers->GetWMax() ? 0 : index < 0 ? workers->GetWMax() : index);
}

// Shows the worker in this row. The order matters: open editors and typed names are settled while
// fShown still refers to the previous worker, then the fields are filled, then the reference and
// row are changed, and last come the parts that follow the new state. Without a worker list or a
// worker in the row it returns early and the previous one stays shown.
void ZivuvivWindow::ZeigeWorker(int32 index)
{
    if (index == fShownIndex)
        return;
    // What was typed for the worker shown so far is his, not the next one's.
    CloseValueEditors();
    if (fNamesTyped)
        InputWNames();

    STWorker* workers = STWorker::getSTWorker();
    if (!workers)
        return;
    // Rows past either end wrap round, so a caller may pass a number that is out of date.
    if (index > workers->GetWMax())
        index = 0;
    else if (index < 0)
        index = workers->GetWMax();
    Worker* worker = workers->GetWorker(index);
    if (!worker)
        return;

    SetEditingEnabled(fDetailsEditing);
    // Only the active window reports its worker, so one in the background doesn't change what the
    // details show.
    if (IsActive())
        PostDetailsRequest(*worker);
    ShowPeopleState(*worker);

    fSelectedDay = kNoWeekday;
    // The view is cleared before SetWorker below, so no day stays marked for a worker it wasn't
    // chosen for.
    fWeekView->SetSelectedDay(kNoWeekday);
    fName->SetText(worker->name.c_str());
    fAlias->SetText(worker->alias.c_str());
    fCostCentre->SetText(worker->kostNr.c_str());
    // The fields now hold the stored values, so nothing typed is waiting to be saved.
    fNamesTyped = false;
    fStressless->SetValue(worker->multiuse ? B_CONTROL_ON : B_CONTROL_OFF);
    ShowCounters(*worker);
    ShowRegion(*worker);
    fWeekView->SetWorker(worker);

    // Reference and row are set together, since RefreshShown derives the row from the worker in
    // the reference.
    fShown = worker;
    fShownIndex = index;
    w_ptr = index;
    workers->lastAdded = index;
    workers->MarkSelWorker(index);
    TagValueFields(*worker);
    SetMarkedMenuItems();
    FillDetailFields(*worker);
    ZeigeDaytime(nullptr);
    ShowWeeklyHours(*worker);
}

// Fields of a client copy stay as they are; the week graph is all it shows.
void ZivuvivWindow::SetEditingEnabled(bool enabled)
{
    for (BControl* control :
        { static_cast<BControl*>(fName), static_cast<BControl*>(fAlias), static_cast<BControl*>(fCostCentre),
            static_cast<BControl*>(fStressless), static_cast<BControl*>(fWeekView->MaintainerBox()) })
        control->SetEnabled(enabled);
    fRegion->SetEnabled(enabled);
    fSwitchButton->SetEnabled(enabled);
    // The button exists only once ExtendMenu has run.
    if (fDeleteButton)
        fDeleteButton->SetEnabled(enabled);
    for (TIOView* field :
        { fWeekView->OffDaysField(), fWeekView->WageField(), fWeekView->SalaryField(), fWeekView->BirthdayField() })
        field->SetEnabled(enabled);
    if (EMenuField* currency = fWeekView->CurrencyField())
        currency->SetEnabled(enabled);
    if (enabled)
        return;
    // The view's mode, fDetailsMode and the button's icon describe the same state and have to
    // change together. With the switch disabled, the user could not leave the details mode
    // otherwise.
    fWeekView->SetVModus(WeekView::kWeekGraph);
    fDetailsMode = false;
    fSwitchButton->SetBitmap(XButton::kIconWorkerDetails);
}

void ZivuvivWindow::ShowPeopleState(const Worker& worker)
{
    // The worker's own flag is not enough; the file's node must also have been opened. Link text,
    // link state and birthday row all follow this one value.
    const bool known = worker.hasPeople && worker.peopleNode.InitCheck() == B_OK;
    fWeekView->SetBirthdayShown(known);
    fPeopleLink->SetText(Tr(w_labs, known ? 20 : 21), true);
    fPeopleLink->SetEnabled(known);
}

void ZivuvivWindow::ShowCounters(const Worker& worker)
{
    // Twelve days and a maxHdy of 30 give "12(30)" and the label. This counter appears at zero as
    // well, while the two below are blanked with a space.
    fOffDaysInfo->SetText(StringPrintf("%d(%d) %s", worker.UDayInThisYear(), worker.maxHdy, Tr("OffDays")).c_str());
    const int32 ill = worker.IDayInThisYear();
    fIllnessInfo->SetText(ill >= 1 ? StringPrintf("%3d %s", ill, Tr("Illnessdays")).c_str() : " ");
    const int32 shortWork = worker.SDayInThisYear();
    fShortWorkInfo->SetText(shortWork >= 1 ? StringPrintf("%3d %s", shortWork, Tr("SWDays")).c_str() : " ");
}

void ZivuvivWindow::ShowRegion(const Worker& worker)
{
    BMenu* menu = fRegion->Menu();
    for (int32 index = 0; index < menu->CountItems(); ++index) {
        BMenuItem* item = menu->ItemAt(index);
        // An item without a message is passed over, and the first matching item ends the search.
        if (item->Message() && static_cast<uint32>(item->Message()->GetInt32("IFlag", 0)) == worker.region) {
            item->SetMarked(true);
            return;
        }
    }
    kit::Trace("WRegion not found.. (%d|%d) %d\n", static_cast<int32>(worker.region), fShownIndex, worker.id);
}

void ZivuvivWindow::ShowWeeklyHours(const Worker& worker)
{
    fWeekHoursInfo->SetText(StringPrintf("%s %s", Tr("Workingweek:"), TInt2str(worker.weekHours).c_str()).c_str());
}

// In the week graph "Week " is marked, in the details "Details "; a client copy has neither. The pages of days
// are offered while no card is open.
void ZivuvivWindow::SetMarkedMenuItems()
{
    fWeekItem->SetEnabled(fDetailsEditing);
    fDetailsItem->SetEnabled(fDetailsEditing);
    // Both marks come from the same two flags, so at most one of them is set.
    fWeekItem->SetMarked(fDetailsEditing && !fDetailsMode);
    fDetailsItem->SetMarked(fDetailsEditing && fDetailsMode);
    fDeleteItem->SetEnabled(fDetailsEditing);
    SetMenuCCard();
}

// Separate from SetMarkedMenuItems because 'CCAC' calls it alone, when only the state of the card
// has to be read again. The illness page also needs fDetailsEditing, the other two don't.
void ZivuvivWindow::SetMenuCCard()
{
    const bool cardOpen = Prefs::getSTPrefs()->cardOpen;
    fOffDaysItem->SetEnabled(!cardOpen);
    fIllnessItem->SetEnabled(!cardOpen && fDetailsEditing);
    fShortWorkItem->SetEnabled(!cardOpen);
}

void ZivuvivWindow::PostDetailsRequest(const Worker& worker)
{
    // The pointer is only good while the worker lasts; the details window looks the worker up again by its ID.
    PostToApp(DetailsRequest(&worker, "WorkerWin", nullptr, &worker));
}

void ZivuvivWindow::SelectAnyWorker()
{
    if (const Worker* worker = ShownWorker(); worker && IsActive())
        PostDetailsRequest(*worker);
    BPoint where;
    uint32 buttons = 0;
    // GetMouse answers in the panel's coordinates, while the pop-up is opened in those of the
    // screen, so the point is converted next.
    fPanel->GetMouse(&where, &buttons, false);
    where = fPanel->ConvertToScreen(where);

    const STWorker* workers = STWorker::getSTWorker();
    if (!workers)
        return;
    auto* menu = new BPopUpMenu("saw", true, true);
    // Each item carries its row as "worker" in a 'WUIx' message, which MessageReceived hands to
    // ZeigeWorker.
    workers->SortedMWorkerList(menu, 'WUIx', "worker", false);
    if (const Worker* worker = ShownWorker()) {
        // The item is looked up by its label, so of two workers with the same name the first one
        // found is marked.
        if (BMenuItem* item = menu->FindItem(worker->name.c_str()))
            item->SetMarked(true);
    }
    menu->SetFontSize(FO_SIZE);
    menu->SetTargetForItems(this);
    // The menu runs on its own after Go returns and deletes itself when it closes, so it must not
    // be touched after the next line.
    menu->SetAsyncAutoDestruct(true);
    menu->Go(where + kPopUpOffset, true, false, true);
}

void ZivuvivWindow::MouseClicked()
{
    SelectAnyWorker();
}

void ZivuvivWindow::ExtendMenu()
{
    if (!fDetailsEditing) {
        kit::Trace("-no worker -retB\n");
        return;
    }
    // The flag keeps a second call from adding another button over the first and from switching
    // the hour lines back.
    if (kbo_wko == 1) {
        kit::Trace("wko 'optionals' allready exist \n");
        return;
    }
    fDeleteButton = new XButton(BRect(4, kDeleteButtonTop, 4 + BU_breite, kDeleteButtonTop + BU_hoehe), "delb",
        Tr("Delete"), BMessage('WDel'), B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
    fDeleteButton->ResizeTo(BU_breite, BU_hoehe);
    fDeleteButton->SetBitmap(XButton::kIconTrash);
    fDeleteButton->SetEnabled(true);
    // From here on fDeleteButton is set, and SetEditingEnabled includes it.
    fFlip->AddChild(fDeleteButton);

    fWeekView->SetHourLinesHidden(!fWeekView->HourLinesHidden());
    kbo_wko = 1;
}

// Not a drawing hook: it renews the texts that depend on language and day counts. The input fields
// are left alone, so typed text that isn't stored yet survives.
void ZivuvivWindow::Draw()
{
    if (const Worker* worker = ShownWorker()) {
        ShowCounters(*worker);
        ShowWeeklyHours(*worker);
        if (IsActive())
            PostDetailsRequest(*worker);
    }
}

bool ZivuvivWindow::QuitRequested()
{
    kbo_wko = 0;
    PostToApp('WQWC');
    return true;
}

void ZivuvivWindow::FrameMoved(BPoint position)
{
    WWin_X = position.x;
    WWin_Y = position.y;
}

void ZivuvivWindow::FrameResized(float, float)
{
    fPanel->Invalidate();
    // The window and the week view each keep a selected day. Both are cleared, and then the day
    // fields are brought up to date with no day chosen.
    fSelectedDay = kNoWeekday;
    fWeekView->SetSelectedDay(kNoWeekday);
    ZeigeDaytime(nullptr);
    fLastBounds = Bounds();
}
