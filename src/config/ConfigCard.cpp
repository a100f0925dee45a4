#include "config/ConfigCard.h"

#include "base/Alerts.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "config/FeiertagView.h"
#include "config/IdaysView.h"
#include "config/KurzarbeitView.h"
#include "config/NameInView.h"
#include "config/UdaysView.h"
#include "kit/interface/KeyCodes.h"
#include "kit/interface/StringView.h"
#include "kit/support/Trace.h"
#include "model/ProjectNames.h"
#include "settings/Colors.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "widgets/CalCard.h"
#include "widgets/PivotrixRequest.h"
#include "widgets/clView.h"

#include <algorithm>
#include <span>

namespace {

// The day pages are this much larger than the callers ask, for the year calendar.
constexpr float kCalendarWidth = 540;
constexpr float kCalendarHeight = 120;

constexpr uint32 kOffDaysCodes[] = { 'XMVW', 'XADU', 'XUDS', 'Xone', 'Xtwo' };
constexpr uint32 kIllnessCodes[] = { 'ZMVW', 'ZADU', 'ZUDS', 'Zone', 'Ztwo' };
constexpr uint32 kShortWorkCodes[] = { 'KMVW', 'KADU', 'KUDS', 'Kone', 'Ktwo' };
constexpr uint32 kHolidaysCodes[] = { 'YUDS', 'YADU', 'YNAM', 'YRXU', 'YY4E', 'Yone', 'HFLG', 'HD1k', 'HD2k' };
constexpr uint32 kIgnoredCodes[]
    = { 'TICK', '_PBL', '_MCH', B_KEY_UP, B_MOUSE_WHEEL_CHANGED, B_UNMAPPED_KEY_UP, B_MOUSE_MOVED };

struct DateRequest {
    uint32 code;
    int32 page;
    bool fromField;
    uint32 answer;
};

constexpr DateRequest kDateRequests[] = {
    { 'XMDA', ConfigCard::kOffDaysPage, true, 'Xone' },
    { 'XMDB', ConfigCard::kOffDaysPage, false, 'Xtwo' },
    { 'ZMDA', ConfigCard::kIllnessPage, true, 'Zone' },
    { 'ZMDB', ConfigCard::kIllnessPage, false, 'Ztwo' },
    { 'KMDA', ConfigCard::kShortWorkPage, true, 'Kone' },
    { 'KMDB', ConfigCard::kShortWorkPage, false, 'Ktwo' },
    { 'YMDA', ConfigCard::kHolidaysPage, true, 'Yone' },
};

bool IsDayPage(int32 kind)
{
    return kind == ConfigCard::kOffDaysPage || kind == ConfigCard::kIllnessPage || kind == ConfigCard::kShortWorkPage;
}

// A new project takes its name without ".hvn"; template names are file names as they stand.
bool IsAcceptableName(uint32 request, const std::string& name)
{
    const bool isProject = request == 'NNA_' || request == 'SAS_';
    return IsProjectFileName(isProject ? ProjectNameOf(name) : name);
}

}

ConfigCard* ConfigCard::getConfigCard(BRect frame, const char*, const BMessage* request, int32 page, BRect size)
{
    if (sOpen)
        return sOpen;
    if (request->what == 'NNA_' && request->FindRect("_wsize", &size) == B_OK)
        kit::Trace(" >'NNA ' %g %g %g %g\n", size.left, size.top, size.right, size.bottom);
    if (IsDayPage(page)) {
        size.right += kCalendarWidth;
        size.bottom += kCalendarHeight;
    }
    return sOpen = new ConfigCard(BRect(frame.LeftTop(), frame.LeftTop() + size.RightBottom()), *request, page);
}

BMessenger ConfigCard::OpenCard()
{
    return sOpen ? BMessenger(sOpen) : BMessenger();
}

ConfigCard::ConfigCard(BRect frame, const BMessage& request, int32 kind)
    : BWindow(frame, "Modal-Window", B_MODAL_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL, B_NOT_RESIZABLE | B_OUTLINE_RESIZE)
    , fKind(kind)
    , fRequest(request)
{
    // The card serves the calendar, which stays usable meanwhile: it must not slip behind it.
    SetOwnerToMainWindow();
    const float width = Bounds().Width();
    const float height = Bounds().Height();
    SetSizeLimits(width, width, height, height);
    sFirstKeySeen = false;

    BRect backgroundFrame = Bounds();
    backgroundFrame.right += 1;
    backgroundFrame.bottom += 1;
    auto* background = new BView(backgroundFrame, "cview", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    background->SetViewColor(backcolor);
    AddChild(background);
    BuildPage(background);

    PostToApp('WQTO');
    PostToApp('CCAC');
}

void ConfigCard::BuildPage(BView* background)
{
    const BRect frame = Bounds().InsetByCopy(-1, -1);
    BStringView* title = nullptr;
    switch (fKind) {
    case kOffDaysPage:
        fPage = fOffDays = new UdaysView(frame, "mv");
        title = fOffDays->TitleView();
        break;
    case kIllnessPage:
        fPage = fIllness = new IdaysView(frame, "iv");
        title = fIllness->TitleView();
        break;
    case kShortWorkPage:
        fPage = fShortWork = new KurzarbeitView(frame, "kv");
        title = fShortWork->TitleView();
        break;
    case kHolidaysPage:
        fPage = fHolidays = new FeiertagView(frame, "fv");
        title = fHolidays->TitleView();
        break;
    default:
        fPage = fName = new NameInView(frame, "nv", &fRequest);
        title = fName->TitleView();
        break;
    }
    background->AddChild(fPage);
    title->SetFontSize(18);
    title->SetViewColor(backcolor);
    fPage->SetViewColor(backcolor);
}

ConfigCard::~ConfigCard()
{
    ProjectLock lock;
    sOpen = nullptr;
    sFirstKeySeen = false;
    PostToApp('WQTC');
    PostToApp('CCAC');
}

// An open card may lie behind the calendar, so it is raised. Showing it again would wait for its lock while the
// caller holds the project lock.
void ConfigCard::Show()
{
    if (IsHidden())
        BWindow::Show();
    else
        Activate();
}

// The card has no close box, so Escape does what its Close or Cancel button does, also while a field has the focus.
void ConfigCard::DispatchMessage(BMessage* message, BHandler* handler)
{
    ProjectLock lock;
    if (message->what != B_KEY_DOWN || message->GetInt32("key") != B_ESCAPE_KEY) {
        BWindow::DispatchMessage(message, handler);
        return;
    }
    if (!sFirstKeySeen)
        LookByOpen(message);
    PostMessage(fName ? 'N_CA' : '__OK');
}

void ConfigCard::MessageReceived(BMessage* message)
{
    const uint32 code = message->what;
    if (RouteToPage(message) || AskForDate(code))
        return;

    switch (code) {
    case 'N_OK':
        NameOK();
        break;
    case 'N_CA':
        PostToApp('WB_A');
        Quit();
        break;
    case '__OK':
        CloseWithWorker();
        break;
    case 'CCCU':
        PassToPage(DayPage(), message);
        break;
    case B_KEY_DOWN:
        if (!sFirstKeySeen)
            LookByOpen(message);
        break;
    case B_UNMAPPED_KEY_DOWN:
        PassToPage(fPage, message);
        break;
    default:
        if (!IsOneOf(code, kIgnoredCodes))
            kit::Trace("ConfigCard ?? '%s'\n", long2asc(static_cast<int32>(code)).c_str());
    }
}

// A page's code is dropped while another page is shown.
bool ConfigCard::RouteToPage(BMessage* message)
{
    const std::pair<std::span<const uint32>, BView*> pages[] = { { kOffDaysCodes, fOffDays },
        { kIllnessCodes, fIllness }, { kShortWorkCodes, fShortWork }, { kHolidaysCodes, fHolidays } };
    for (const auto& [codes, page] : pages) {
        if (!IsOneOf(message->what, codes))
            continue;
        PassToPage(page, message);
        return true;
    }
    return false;
}

bool ConfigCard::AskForDate(uint32 code)
{
    const auto request = std::ranges::find(kDateRequests, code, &DateRequest::code);
    if (request == std::end(kDateRequests))
        return false;
    if (request->page != fKind)
        return true;
    if (fHolidays)
        GetAnyDay(fHolidays->DateField(), request->answer);
    else
        GetAnyDay(request->fromField ? DayPage()->FromField() : DayPage()->ToField(), request->answer);
    return true;
}

DayListView* ConfigCard::DayPage() const
{
    if (fOffDays)
        return fOffDays;
    if (fIllness)
        return fIllness;
    return fShortWork;
}

void ConfigCard::PassToPage(BView* page, BMessage* message)
{
    if (page)
        page->MessageReceived(message);
}

// The name is checked here, where the user can still correct it: the application would refuse it after the card
// had gone.
void ConfigCard::NameOK()
{
    if (!fName)
        return;
    const std::string name = fName->Name();
    if (!IsAcceptableName(fRequest.what, name)) {
        AnyAlert(Tr("A project name cannot be empty, begin with a point or contain a slash."));
        return;
    }

    BMessage answer(fRequest.what == 'NNA_' ? BMessage('OPEN') : fRequest);
    const char* field = answer.what == 'OPEN' ? "open" : answer.what == 'SAS_' ? "save_as" : "fname:";
    answer.AddString(field, name);
    PostToApp(answer);
    Quit();
}

// The worker window shows the worker of the off-days and the illness page; the other pages post nothing.
void ConfigCard::CloseWithWorker()
{
    if (fOffDays || fIllness) {
        BMessage show('WUI!');
        show.AddInt32("worker", DayPage()->WorkerIndex());
        PostToApp(show);
    }
    Quit();
}

void ConfigCard::LookByOpen(BMessage* keyMessage)
{
    sFirstKeySeen = true;
    if (!keyMessage)
        return;
    const int32 key = keyMessage->GetInt32("key", 0);
    const int32 modifiers = keyMessage->GetInt32("modifiers", 0);
    switch (key) {
    case 2:
        kit::Trace(" B_F1_KEY by open pressed !!\n");
        break;
    case 3:
        kit::Trace(" B_F2_KEY by open pressed !!\n");
        break;
    case 10:
        kit::Trace(" B_F9_KEY by open pressed !!\n");
        break;
    default:
        kit::Trace(" any Key pressed (%d)(%d)\n", key, modifiers);
        keyMessage->PrintToStream();
    }
}

// The date card and the companion answer this card only while it is open: the date card keeps a messenger, and the
// companion's answer names a window that is looked for among the running ones.
void ConfigCard::GetAnyDay(clView* field, uint32 answer)
{
    const std::string caption = field->PrevText();
    const std::string preset = field->Text();
    kit::Trace(" GetAnyDay(for %s)\n", caption.c_str());
    kit::Trace(" ConfigCard(WindowPointer: %p)\n", static_cast<void*>(this));

    if (Prefs::getSTPrefs()->use_pivotrix) {
        BMessage request(answer);
        request.AddPointer("_TargetWin", this);
        request.AddInt32("_TargetMsg", static_cast<int32>(answer));
        AskPivotrix(caption.c_str(), preset.c_str(), &request);
        return;
    }

    CalCard* card = CalCard::getCalCard(BRect(), caption.c_str(), preset, BMessage(answer));
    card->SetTarget(this);
    const ProjectLock::Released released;
    if (card->IsHidden())
        card->Show();
    else
        card->Activate();
}
