/*
 * Builds the main window and decides for each message who acts on it. MessageReceived() asks the
 * timeline handler first, then the menu handler, then the list of ignored codes; what is left is
 * carried out here, posted to the application or given to BWindow. All of this runs under the
 * project lock, which DispatchMessage() takes. The display mode and the switches live in Prefs and
 * in globals, so a method that changes one of them also marks the menu again and refreshes the
 * timeline.
 */
#include "timeline/CalenderWin.h"

#include "base/Edition.h"
#include "base/FourCharCode.h"
#include "base/Output.h"
#include "base/Post.h"
#include "base/ProjectGlobals.h"
#include "base/ProjectLock.h"
#include "config/ConfigCard.h"
#include "exchange/XmlSplice.h"
#include "kit/app/Message.h"
#include "kit/interface/ScrollBar.h"
#include "kit/support/Trace.h"
#include "model/ProjectDocument.h"
#include "model/STHolidays.h"
#include "model/STOrder.h"
#include "reports/BirthdayPage.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/CalBack.h"
#include "timeline/CalView.h"
#include "timeline/MainMenuBar.h"
#include "timeline/MainToolBar.h"
#include "widgets/CalCard.h"
#include "settings/Hotkeys.h"
#include "widgets/QJLangMenu.h"

#include <algorithm>
#include <span>

namespace {

constexpr float kBackViewTop = 62;
constexpr float kToolBarHeight = BU_hoehe + 12;
constexpr float kInfoBarHeight = 14;
constexpr float kScrollBarWidth = 14;
constexpr float kWheelStep = 80;

// The commands of the menus that are the application's to carry out.
constexpr uint32 kApplicationCommands[] = { 'fpOP', 'fSSA', 'S_DA', B_ABOUT_REQUESTED, 'PREF', 'WADD', 'fwLT', 'OADD',
    'foLT', 'OsDD', 'OsPD', 'RPDL', 'OPTO', 'OPTE', 'OPTD', 'OPTC', 'OP|<', 'OLCO', 'OPRH', 'OPRL', 'WCST', 'WUIx',
    'help', 'C2PR', 'OPEN', 'W+TF', 'O+TF' };

// HandleTimelineCommand() gives these to the timeline unchanged, as the window has nothing of its
// own to do for them.
constexpr uint32 kTimelineNotices[] = { 'DLMO', 'MOVX', 'WBRO', 'WBRA', 'WBKN', 'WBSO', 'CBUP', 'CMMO' };

// The window has no menus of templates, its first month never changes, and input is for the views.
constexpr uint32 kIgnoredCodes[] = { 'W+TE', 'O+TE', 'SCTM', 'CaWR', 'CaWm', 'CaW<', 'CaWH', 'CaWL', 'CaW>', 'CaW2',
    B_KEY_UP, B_UNMAPPED_KEY_UP, B_UNMAPPED_KEY_DOWN, B_MODIFIERS_CHANGED, B_MOUSE_DOWN, B_MOUSE_UP, B_MOUSE_MOVED };

// Ties a menu command to a page of the card window: the page's kind, the code of the message
// handed to the card, and the page's size. A command without an entry opens nothing.
struct CardPage {
    uint32 command;
    int32 kind;
    uint32 request;
    BRect size;
};

constexpr CardPage kCardPages[] = {
    { 'CURL', ConfigCard::kOffDaysPage, 'U___', { 0, 0, 340, 208 } },
    { 'Hchg', ConfigCard::kHolidaysPage, 'H___', { 0, 0, 540, 308 } },
    { 'CILL', ConfigCard::kIllnessPage, 'I___', { 0, 0, 340, 208 } },
    { 'CSWD', ConfigCard::kShortWorkPage, 'S___', { 0, 0, 340, 208 } },
};

} // namespace

CalenderWin::CalenderWin(BRect frame)
    : BWindow(frame, "Harvetone", B_DOCUMENT_WINDOW, 0)
{
    // SetMenuToFail() reaches SetCalTitle(), which takes this lock again on the same thread, so
    // the lock has to allow nesting.
    const ProjectLock lock;
    // The order is least and greatest width, then least and greatest height.
    SetSizeLimits(690, 1200, 151, 1606);
    SetWindowColor(backcolor);
    STHolidays::getSTHolidays();

    // BuildBars() places the tool bar by the menu bar's frame, so the menu comes before it. The
    // state methods below use the timeline, the menu bar and the tool bar, so all three must exist
    // by then.
    BuildTimeline();
    BuildMenu();
    BuildBars();

    SetMenuTo(false);
    SetMenuToFail(false);
    SetCalScala();
    FixScrollbars();
    PostToApp('LMOD');
}

CalenderWin::~CalenderWin()
{
    // The lock ends with this body. The view tree is deleted after that, by the base class, when
    // nothing guards the project's records any more.
    const ProjectLock lock;
    kit::Trace("DEL CalenderWin  \n");
    // The rows let go of their records here, while the lock is held.
    fTimeline->RemoveWorkerBars();
    Prefs::getSTPrefs()->SaveWin();
    STHolidays::getSTHolidays()->DeleteMe();
    PostToApp(B_QUIT_REQUESTED);
    kit::Trace("DEL CalenderWin DONE \n");
}

void CalenderWin::BuildTimeline()
{
    // FrameResized() compares against this width to tell whether the rows need a new layout.
    const float width = fLaidOutWidth = Bounds().Width();
    const float bottom = Bounds().Height() - kInfoBarHeight;
    fBackView = new BView(BRect(0, kBackViewTop, width, bottom), "backview", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    fBackView->SetViewColor(backcolor);
    AddChild(fBackView);

    const qj_calday today = Today();
    const float height = fBackView->Bounds().Height();
    fTimeline = new CalView(BRect(0, 2, width - kScrollBarWidth - 2, bottom - 1), "calview", today.year, today.month);
    // The bar scrolls the timeline's body, so the timeline is made first. The range stays 0 to 0
    // until FixScrollbars() knows the rows.
    fScrollBar = new BScrollBar(
        BRect(width - kScrollBarWidth, 2, width, height), "scroll_Bar", fTimeline->Body(), 0, 0, B_VERTICAL);
    fBackView->AddChild(fScrollBar);
    fBackView->AddChild(fTimeline);
}

// Makes the bar only. It also runs when the language changes, and then RestoreMenuState() has to
// set the enabled states and marks.
void CalenderWin::BuildMenu()
{
    fMenuBar = new MainMenuBar(BRect(0, 0, Bounds().right, 17));
    AddChild(fMenuBar);
}

void CalenderWin::BuildBars()
{
    const BRect bounds = Bounds();
    const float menuBottom = fMenuBar->Frame().bottom;
    fToolBar = new MainToolBar(BRect(0, menuBottom + 1, bounds.right, menuBottom + kToolBarHeight));
    AddChild(fToolBar);

    // Starts one unit below the back view: in a window 600 high the back view ends at 586 and this
    // bar covers 587 to 600.
    const BRect infoFrame(1, bounds.bottom - kInfoBarHeight + 1, bounds.right + 2, bounds.bottom);
    AddChild(
        new IconBar(infoFrame, "infobar", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM, B_WILL_DRAW, true, IconBar::InfoBar));
}

void CalenderWin::DispatchMessage(BMessage* message, BHandler* handler)
{
    // Taken before the base class picks a handler, so the views in this window handle their
    // messages under the lock too.
    const ProjectLock lock;
    BWindow::DispatchMessage(message, handler);
}

void CalenderWin::MessageReceived(BMessage* message)
{
    // The order counts: a code taken by an earlier test never reaches the switch below.
    if (HandleTimelineCommand(message) || HandleMenuNotice(message) || IsOneOf(message->what, kIgnoredCodes))
        return;

    switch (message->what) {
    case 'X_OW':
    case 'NewN':
        LeaveProject(message);
        break;
    case 'WQWO':
    case 'WQOO':
        PostToApp(message->what);
        break;
    case 'Hchg':
    case 'CURL':
    case 'CILL':
    case 'CSWD':
        OpenConfigCard(message);
        break;
    case 'ASKB':
        Scan4Birthday(true);
        break;
    case 'ASKC':
        OpenCalCard(0);
        break;
    case '_PRW':
        ViewPrint(fBackView);
        break;
    case 'MIMG':
        DrawXToMaster();
        break;
    case B_SIMPLE_DATA:
        XML_Splice(message, kImportEverything);
        break;
    case B_KEY_DOWN:
        KeyByOpen(0, message, kKeyFromCalendarWindow);
        break;
    case 'SCLF':
        kit::Trace(" CWin::ScanDefsFolderBMI() ->USE_FILEPANEL return\n");
        break;
    default:
        if (IsOneOf(message->what, kApplicationCommands)) {
            // Passes on the whole message with its fields, unlike the cases above that post only a
            // code.
            PostToApp(*message);
            break;
        }
        kit::Trace("CalenderWin?? '%s'\n", long2asc(message->what).c_str());
        BWindow::MessageReceived(message);
    }
}

// What changes the timeline's rows, scale or scroll position.
bool CalenderWin::HandleTimelineCommand(BMessage* message)
{
    Prefs* prefs = Prefs::getSTPrefs();
    switch (message->what) {
    case 'AMOD':
        SetDSM(DSM_LAST);
        break;
    case 'LMOD':
        SetDSM(DSM_LATE);
        break;
    case 'XMOD':
        SetDSM(DSM_ORBA);
        break;
    case 'sA_1':
        SetDSM(DSM_AP1);
        fTimeline->MessageReceived(message);
        break;
    case 'CVPR':
        // The timeline has to take the new number of months first, because SetCalScala() reads it
        // back from there to mark the menu.
        fTimeline->MessageReceived(message);
        SetCalScala();
        break;
    case 'WB_A':
        fTimeline->AddWorkerBars();
        break;
    case 'WdIS':
        ToggleSwitch(prefs->withoutHolidays);
        break;
    case 'DHdi':
        ToggleSwitch(prefs->hide_Day_Hours);
        break;
    case 'DAdi':
        ToggleSwitch(prefs->DontShowWorkerDays);
        break;
    case 'DJdi':
        ToggleSwitch(prefs->hideJobs);
        fTimeline->AddWorkerBars();
        break;
    case 'VICU':
    case '1235':
        fTimeline->Invalidate();
        FixScrollbars();
        break;
    case 'FixS':
    case 'FiyS':
        FixScrollbars();
        break;
    case B_MOUSE_WHEEL_CHANGED:
        Wheel4Scrollbars(message);
        break;
    default:
        if (!IsOneOf(message->what, kTimelineNotices))
            return false;
        fTimeline->MessageReceived(message);
    }
    return true;
}

// What changes the labels, marks or enabled states of the menus.
bool CalenderWin::HandleMenuNotice(const BMessage* message)
{
    switch (message->what) {
    case 'qjCL':
        if (QJLangMenu* languages = fMenuBar->LanguageMenu()) {
            // The language is loaded before the labels are made again with it. The refresh deletes
            // the menu bar that this pointer came from, so the pointer must not be used
            // afterwards.
            languages->SetLangFile(message);
            RefreshLocalizableStuff(message);
        }
        break;
    case '_BLC':
    case 'sMLC':
        fTimeline->RegionChanged();
        RefreshLocalizableStuff(message);
        break;
    case 'Oyes':
    case 'O_no':
        SetMenuToFail(message->what == 'Oyes');
        break;
    case 'CFKS':
        SetOrderOptMenu();
        break;
    case 'OSRT':
        SetMenuSortBy();
        break;
    case 'HUPD':
    case 'Hrog':
    case 'CVMO':
        fTimeline->Body()->Invalidate();
        SetHdyMenu();
        break;
    case 'CCAC':
        SetMenuCCard();
        break;
    default:
        return false;
    }
    return true;
}

void CalenderWin::LeaveProject(const BMessage* command)
{
    // On false the project stays open, and neither rows nor menus have been touched.
    if (!SettleUnsavedChanges())
        return;
    // The rows hold on to the project's records, so they go before the application is told to
    // leave the project.
    fTimeline->RemoveWorkerBars();
    SetMenuTo(false);
    PostToApp(*command);
}

// False cancels the quit and leaves the rows in place. Otherwise the rows go first, and then the
// application is told of it in two steps.
bool CalenderWin::QuitRequested()
{
    if (!SettleUnsavedChanges())
        return false;

    // The pauses let the application close the project and the other windows while this one is still there.
    fTimeline->RemoveWorkerBars();
    ProjectLock::Pause(100'000);
    PostToApp('X_OW');
    ProjectLock::Pause(200'000);
    PostToApp('WQCC');
    ProjectLock::Pause(100'000);
    return true;
}

void CalenderWin::FrameMoved(BPoint position)
{
    CWin_X = position.x;
    CWin_Y = position.y;
}

void CalenderWin::FrameResized(float width, float height)
{
    CWin_W = width;
    CWin_H = height;
    // A change of height alone moves no row; it only alters how much the scroll bar can scroll.
    if (width != fLaidOutWidth) {
        fLaidOutWidth = width;
        fTimeline->Invalidate();
        fTimeline->DrawChilds();
    }
    FixScrollbars();
}

void CalenderWin::SetCalTitle()
{
    // The title is put together from the project's global state, and callers may come from any
    // thread, so the method takes the lock itself.
    const ProjectLock lock;
    std::string title = IsHarveztone() ? "HarveZtone" : "Haiku.Harvetone";
    if (STOrder::getSTOrder())
        title += ": " + ProjectPath();
    SetTitle(title.c_str());
}

void CalenderWin::RefreshLocalizableStuff(const BMessage* message)
{
    kit::Trace("[CW RefreshLocalizableStuff]: '%s'\n[CW Refresh init\n", long2asc(message->what).c_str());
    message->PrintToStream();

    // Labels are fixed when the items are made, so the bar is replaced as a whole. Removing it
    // from the window first keeps the window from holding a deleted view. The tool bar stays and
    // only changes its labels.
    RemoveChild(fMenuBar);
    delete fMenuBar;
    BuildMenu();
    fToolBar->Relabel();
    RestoreMenuState();
    fTimeline->Invalidate();
}

void CalenderWin::SetDSM(int32 mode)
{
    // Compared before the assignment below, which makes the two equal.
    const bool changed = mode != DaStMode;
    // MarkDisplayMode() reads the global and HideWin reads the preference, so both must change
    // together.
    DaStMode = Prefs::getSTPrefs()->displayMode = mode;
    fTimeline->SetDarstMode(mode);
    MarkDisplayMode();
    fTimeline->Invalidate();

    // The rows of one order are built by the message that names it.
    if (ord_exist && changed && mode != DSM_AP1)
        fTimeline->AddWorkerBars();
}

// The reference must be to a field of Prefs, because MarkSwitches() reads the new value from
// there.
void CalenderWin::ToggleSwitch(bool& setting)
{
    setting = !setting;
    MarkSwitches();
    fTimeline->ReorgAllChildren();
}

void CalenderWin::OpenConfigCard(const BMessage* message)
{
    const auto page = std::ranges::find(kCardPages, message->what, &CardPage::command);
    if (page == std::end(kCardPages))
        return;
    // Only the top left corner of the back view on the screen matters here, moved by 110 and 25;
    // the card's size comes from the page entry.
    BRect frame = fBackView->ConvertToScreen(Bounds());
    frame.left += 110;
    frame.top += 25;
    // Lives on the stack, so the pointer passed to the card is good only during the call.
    const BMessage request(page->request);
    ConfigCard::getConfigCard(frame, "2009-02-01", &request, page->kind, page->size)->Show();
}

void CalenderWin::DrawXToMaster()
{
    if (!STOrder::getSTOrder())
        return;
    kit::Trace("\n\nMake Image 4HTM...\nCalenderWin::MakeSnapPicture() \n");
    fTimeline->MakeSnapPicture32591H();
}

// Fits the scroll bar to the rows, so it has to run after rows or the window's height change. With
// 900 of rows and 600 visible, the range is 0 to 300 and the proportion two thirds. If everything
// fits, the range is 0 to 0 and the proportion 1.
void CalenderWin::FixScrollbars()
{
    const BView* body = fTimeline->Body();
    const int32 rows = body->CountChildren();
    // Takes the last child as the lowest row and leaves one bar's height free below it. With no
    // rows the total is 0.
    const float total = rows < 2 ? rows * WBAR_H : body->ChildAt(rows - 1)->Frame().bottom + WBAR_H;
    const float visible = fScrollBar->Bounds().Height();

    fScrollBar->SetRange(0, std::max(0.0f, total - visible));
    fScrollBar->SetProportion(total > visible ? visible / total : 1);
    fScrollBar->SetSteps(WBAR_H, 2 * WBAR_H);
}

// A wheel delta of 1 scrolls down by 80 and one of -1 up by 80. A message without the field
// scrolls by nothing, and without a project the wheel has no effect.
void CalenderWin::Wheel4Scrollbars(const BMessage* message)
{
    // The scroll bar keeps its value within its range.
    if (ord_exist)
        fScrollBar->SetValue(fScrollBar->Value() + kWheelStep * message->GetFloat("be:wheel_delta_y", 0));
}
