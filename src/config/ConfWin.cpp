/*
 * Runs the single preferences window from creation to closing. The constructor builds the page
 * area with its buttons, the pages and the list; a selected list item then posts 'SW_x', on which
 * WhatsUp resizes the window, hides the old page and shows the new one. Other messages go from
 * MessageReceived to the handlers for settings, colours, formats and keys. sInstance and the
 * preferences are shared state, touched under the project lock, and the destructor saves the
 * window's frame before it clears sInstance.
 */
#include "config/ConfWin.h"

#include "base/Edition.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "config/LFBox.h"
#include "kit/interface/Box.h"
#include "kit/interface/Button.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/ListView.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/StringView.h"
#include "kit/support/Trace.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "widgets/EBox.h"
#include "widgets/EStringItem.h"
#include "widgets/WindowKeys.h"

namespace {

constexpr float kFontSize = 11;

// Codes of the platform and of the window's own controls that need no answer.
constexpr uint32 kIgnoredCodes[] = { 'TICK', '_KYU', '_MCH', '_MDN', '_MMV', '_MUP', '_MWC', '_PBL', '_UKD', '_UKU' };
constexpr uint32 kFormatLineCodes[] = { 'F_SE', 'F_AD', 'F_DE', 'F_ND', 'F_TH' };

}

ConfWin* ConfWin::getConfWin(BRect frame)
{
    // The caller already holds this lock, so it has to allow nesting.
    const ProjectLock lock;
    if (sInstance == nullptr) {
        // The size comes from the layout without a page; only the position is taken from the
        // frame.
        const BRect bounds = WindowBoundsForPage(kNoPage, frame);
        sInstance = new ConfWin(bounds.OffsetToCopy(frame.LeftTop()));
        sInstance->Show();
    }
    return sInstance;
}

// Each saved value and its working copy start from the same setting, so the two do not differ when
// the window opens.
ConfWin::ConfWin(BRect frame)
    : BWindow(frame, Tr(calmnu, 6), B_TITLED_WINDOW, B_NOT_ZOOMABLE | B_NOT_RESIZABLE)
    , fLabels(STLabel::getSTLabel())
    , fPrefs(Prefs::getSTPrefs())
    , fSavedSnapshotName(UserSNAP_IMG)
    , fSavedZip(prefs_zip)
    , fZip(prefs_zip)
    , fSavedOptions(prefsdata)
    , fOptions(prefsdata)
    , fSavedDaysAhead(bday_suf)
    , fDaysAhead(bday_suf)
    , fSavedDaysBack(bday_pre)
    , fDaysBack(bday_pre)
    , fSavedColor(AskColor(0))
{
    if (IsHarveztone())
        SetWindowColor(backcolor);

    // The message handlers use the page boxes, the formatter and the buttons without testing for
    // null, so all of them must exist before Show lets messages in.
    BuildPageArea();
    BuildPages();
    ResetButtons();
    BuildPageList();
    CalHolidayMap(nullptr, fPrefs->Cal_HolidayMap);
}

// The format lines are written before the application hears that the window has gone, so that a window opened
// next reads them back.
ConfWin::~ConfWin()
{
    const ProjectLock lock;
    // Deleted by hand so that its children go while the lock is held and before the messages below
    // are posted. The base class would delete them only after this body, when the lock is
    // released.
    fPageArea->RemoveSelf();
    delete fPageArea;

    fPrefs->c_win_rect = Frame();
    fPrefs->SaveWin();
    // The list does not own its items, so they are deleted here, as the type BuildPageList made
    // them. The typed zero selects removal by index; a bare 0 could also be taken for a null item
    // pointer.
    while (BListItem* item = fPageList->RemoveItem(int32 { 0 }))
        delete static_cast<EStringItem*>(item);
    // From here on getConfWin builds a new window; the lock keeps it from seeing one half
    // destroyed.
    sInstance = nullptr;
    PostToApp('WQPC');
    PostToApp('SCLF');
}

// Only asks for closing; the window goes when its own thread handles the message.
void ConfWin::DeleteMe()
{
    PostMessage(B_QUIT_REQUESTED);
}

void ConfWin::BuildPageArea()
{
    const BRect bounds = Bounds();
    fPageArea = new EBox(PageAreaFrame(bounds), "pageArea", B_FOLLOW_ALL, B_WILL_DRAW | B_FRAME_EVENTS, B_NO_BORDER);
    fPageArea->SetThemaImage("settings.png");
    fPageArea->SetViewColor(backcolor);
    fPageArea->SetFontSize(kFontSize);
    AddChild(fPageArea);
    PassWindowKeys(fPageArea, kKeyFromPreferencesWindow);

    fHint = new BStringView(BRect(60, 14, 300, 30), "hint", " select...");
    fHint->SetFont(be_bold_font);
    fPageArea->AddChild(fHint);

    const BRect area = fPageArea->Bounds();
    // The index picks the button's place and must match the order in PlaceButtons.
    const auto addButton = [&](int32 index, const char* label, uint32 what) {
        auto* button = new BButton(PrefsButtonFrame(area, index), label, label, new BMessage(what));
        button->SetFontSize(kFontSize);
        fPageArea->AddChild(button);
        return button;
    };
    fDefaultButton = addButton(0, Tr(pretxt, 11), 'SDEF');
    fUndoButton = addButton(1, Tr(pretxt, 0), 'PCAN');
    fSaveButton = addButton(2, Tr(calmnu, 2), 'P_OK');
    EnableButtons(false, false);
}

void ConfWin::BuildPageList()
{
    const BRect bounds = Bounds();
    auto* column
        = new BView(BRect(0, 0, kPageListColumn - 1, bounds.bottom), "pageColumn", B_FOLLOW_TOP_BOTTOM, B_WILL_DRAW);
    column->SetViewColor(backcolor);
    AddChild(column);

    BRect listFrame = PageListFrame(bounds).InsetByCopy(2, 2);
    // The scroll view puts its bar outside the list, so the bar's width is taken off the list
    // first.
    listFrame.right -= B_V_SCROLL_BAR_WIDTH;
    fPageList = new BListView(listFrame, "pageList", B_SINGLE_SELECTION_LIST, B_FOLLOW_TOP_BOTTOM);
    fPageList->SetFontSize(kFontSize);
    fPageScroll = new BScrollView("pageScroll", fPageList, B_FOLLOW_TOP_BOTTOM, 0, false, true);
    column->AddChild(fPageScroll);

    // Rows follow the page numbers, and each item carries the message that WhatsUp reads: "_index"
    // is the page, and "_type" 0 means that the page is to be shown.
    for (int32 page = 0; page < kPrefsPageCount; ++page) {
        BMessage message('SW_x');
        message.AddInt32("_type", 0);
        message.AddInt32("_index", page);
        fPageList->AddItem(new EStringItem(Tr(kPrefsPages[page].table, kPrefsPages[page].label), message));
    }
}

void ConfWin::DispatchMessage(BMessage* message, BHandler* handler)
{
    // The base class also delivers to the child views from here, so their hooks run under the lock
    // as well, and the handlers below need not take it.
    const ProjectLock lock;
    BWindow::DispatchMessage(message, handler);
}

void ConfWin::MessageReceived(BMessage* message)
{
    // These go to the formatter before anything else is looked at and never reach the switch.
    if (IsOneOf(message->what, kFormatLineCodes)) {
        fFormatter->ProcMessage(message);
        return;
    }
    if (IsOneOf(message->what, kIgnoredCodes))
        return;

    switch (message->what) {
    case '6000':
        PostMessage(B_QUIT_REQUESTED);
        break;
    case 'SW_x':
        WhatsUp(message);
        break;
    case 'SW_c':
    case 'SW_d':
    case 'SW_z':
    case 'SW_b':
    case 'SW_p':
        SetPrefsData(message, kChange);
        break;
    case 'PCAN':
        SetPrefsData(message, kUndo);
        break;
    case 'P_OK':
        SetPrefsData(message, kSave);
        break;
    case 'SDEF':
        SetDefaults(false);
        break;
    case 'SW_U':
        SetDefaults(true);
        break;
    case 'SCOL':
    case 'SWcc':
        SetColorData(message);
        break;
    case 'CGHD':
        CalHolidayMap(message, 'enUS');
        break;
    // Written straight into the preferences, without a working copy, so neither Undo nor Save is
    // enabled here.
    case 'CrSS':
        fPrefs->use_SmallSnapShot = fSmallSnapshotBox->Value() == B_CONTROL_ON;
        break;
    case 'SJPG':
    case 'SGIF':
    case 'SPNG':
    case 'STGA':
        ChooseSnapshotFormat(message->what);
        break;
    case 'Mpop':
        fFormatter->ItemsMenu();
        break;
    case B_KEY_DOWN:
        KeyByOpen(0, message, kKeyFromPreferencesWindow);
        break;
    default:
        kit::Trace("ConfWin::MessageReceived ? '%s'\n", long2asc(message->what).c_str());
        BWindow::MessageReceived(message);
    }
}

// Nothing to record while the window moves: the destructor reads the last position from Frame().
void ConfWin::FrameMoved(BPoint) { }

void ConfWin::FrameResized(float, float)
{
    // Choosing a page resizes the window, so the buttons are placed anew then too.
    PlaceButtons();
    fPageArea->Invalidate();
    fPageList->Invalidate();
}

void ConfWin::PlaceButtons()
{
    const BRect area = fPageArea->Bounds();
    // The position in this list is the layout index, so the order must stay Default, Undo, Save as
    // in BuildPageArea.
    for (int32 index = 0; BButton * button : { fDefaultButton, fUndoButton, fSaveButton }) {
        const BRect frame = PrefsButtonFrame(area, index++);
        button->MoveTo(frame.LeftTop());
        button->ResizeTo(frame.Width(), frame.Height());
    }
}

void ConfWin::EnableButtons(bool undo, bool save)
{
    fUndoButton->SetEnabled(undo);
    fSaveButton->SetEnabled(save);
}

// The page items post their message each time they are drawn selected, so this runs again at every redraw of the
// list and must not redraw the list itself.
void ConfWin::WhatsUp(BMessage* message)
{
    fPageList->MakeFocus(false);
    fPageScroll->MakeFocus(false);
    if (message == nullptr) {
        kit::Trace("NULL Messsage\n");
        return;
    }
    if (message->what != 'SW_x') {
        kit::Trace("Wrong Messsage\n");
        message->PrintToStream();
        return;
    }

    const int32 type = message->GetInt32("_type", 0);
    // A message without "_index" leads to the calendar page.
    const int32 page = message->GetInt32("_index", kCalendarPage);
    const BRect size = WindowBoundsForPage(page, fPrefs->c_win_rect);
    ResizeTo(size.Width(), size.Height());
    fPageArea->ResizeTo(PageAreaFrame(size).Width(), size.Height());

    if (!fHint->IsHidden())
        fHint->Hide();
    // Calls of Hide and Show nest. Without the test, each redraw would hide a box once more, and
    // the single Show in ShowPage would no longer bring it back.
    for (BBox* box : fPages) {
        if (!box->IsHidden())
            box->Hide();
    }
    // Only a real change of page disables Save. A redraw of the list comes through here with the
    // same page and must leave pending changes savable.
    if (page != fLastPage)
        fSaveButton->SetEnabled(false);
    if (type == 0)
        ShowPage(page);
    FillStoreBoxes();
    // Set last, because the comparison above needs the page shown before.
    fLastPage = page;
}

void ConfWin::ShowPage(int32 page)
{
    // Guards the index into fPages; for a number outside the range all pages stay hidden.
    if (page < 0 || page >= kPrefsPageCount)
        return;

    // These pages are brought up to date while still hidden, and Show follows once their contents
    // are current.
    switch (page) {
    case kColorsPage:
        fPages[page]->Invalidate();
        UpdatePreview();
        break;
    case kBirthdaysPage:
        ShowBirthdayFields();
        break;
    case kParameterPage:
        FillParameterPage();
        break;
    default:
        break;
    }
    fPages[page]->Show();
}
