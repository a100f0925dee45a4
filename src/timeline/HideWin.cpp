/*
 * Lets the user choose what the timeline leaves out, and keeps no choice of its own. A click sends
 * '_HM_' or '_WM_' to this window, which changes the stored mask or the cost centres and has the
 * timeline rebuilt; ResetHideMask() then reads the data back into the check boxes. That method
 * also decides which of the notice and the two boxes is visible. There is one window at a time,
 * reached through a static pointer under the project lock.
 */
#include "timeline/HideWin.h"

#include "base/FourCharCode.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "kit/app/Message.h"
#include "kit/interface/Box.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/StringView.h"
#include "kit/support/Trace.h"
#include "model/STWorker.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/HideMask.h"
#include "settings/Hotkeys.h"

namespace {

constexpr float kShowAllTop = 21;
constexpr float kFirstChoiceTop = 57;
constexpr float kChoicePitch = 26;
constexpr float kChoiceHeight = 23;
constexpr float kBottomMargin = 18;
constexpr float kEmptyBoxHeight = 80;

struct StatusChoice {
    const char* name;
    LabelText label;
    int32 bit;
    bool enabled;
};

// The orders that are being worked on cannot be hidden.
constexpr StatusChoice kStatusChoices[] = {
    { "sPREV", " Preview ", HIDE_PREVIEW, true },
    { "sBREK", " Break ", HIDE_BREAK, true },
    { "sCLOS", " Closed ", HIDE_CLOSED, true },
    { "sOPEN", " Activ ", HIDE_OPEN, false },
    { "sPROG", " Progress ", HIDE_PROGRESS, false },
};

// Five choices give 57 + 4 * 26 + 23 + 18 = 202. The count must be at least 1, because count - 1
// is unsigned and wraps around at 0; ShowCostCentres() uses kEmptyBoxHeight for an empty list.
constexpr float HeightForChoices(size_t count)
{
    return kFirstChoiceTop + (count - 1) * kChoicePitch + kChoiceHeight + kBottomMargin;
}

std::string ShowAllLabel()
{
    return std::string(" - ") + Tr(" show all ");
}

BMessage* StatusMessage(int32 bit)
{
    auto* message = new BMessage('_HM_');
    message->AddInt32("_hideVal", bit);
    return message;
}

// Calls of Hide() add up, so a view that is already hidden is left alone; otherwise one later
// Show() would not bring it back.
void SetVisible(BView* view, bool visible)
{
    if (visible)
        view->Show();
    else if (!view->IsHidden())
        view->Hide();
}

} // namespace

HideWin* HideWin::getHideWin(BRect)
{
    const ProjectLock lock;
    // The destructor sets the pointer back to null, so after the window has closed the next call
    // makes a new one.
    if (!sInstance) {
        sInstance = new HideWin(Prefs::getSTPrefs()->h_win_rect);
        sInstance->Show();
    }
    return sInstance;
}

HideWin::HideWin(BRect frame)
    : BWindow(frame, Tr("Hide/Mask"), B_FLOATING_WINDOW, 0)
{
    SetSizeLimits(140, 300, 70, 800);
    kit::Trace("HideWin:OrderHideMask :%d\n", Prefs::getSTPrefs()->order_hide);

    auto* background = new BView(Bounds(), "bview", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    background->SetViewColor(backcolor);
    AddChild(background);
    AddNotice(background);
    fStatusBox = AddBox(background, "sBox", Tr("hide order"));
    fCostCentreBox = AddBox(background, "wBox", Tr("hide cost centre"));
    AddStatusCheckBoxes();
    // Needs both boxes and the status check boxes, since it asks whether a box is hidden and finds
    // check boxes by name.
    ResetHideMask();
}

HideWin::~HideWin()
{
    const ProjectLock lock;
    Prefs* prefs = Prefs::getSTPrefs();
    // The frame has to be read here, while the window still exists, and before SaveWin() stores
    // it.
    prefs->h_win_rect = Frame();
    prefs->SaveWin();
    sInstance = nullptr;
    PostToApp('WQHI');
    kit::Trace("DEL HideWin\n");
}

void HideWin::AddNotice(BView* background)
{
    const BRect frame(10, 15, Bounds().right - 18, 37);
    fNotice = new BStringView(frame, "infview", Tr("No Project"), B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
    fNotice->SetFont(be_bold_font);
    fNotice->SetFontSize(11);
    fNotice->SetAlignment(B_ALIGN_CENTER);
    background->AddChild(fNotice);
}

BBox* HideWin::AddBox(BView* background, const char* name, const char* label)
{
    auto* box = new BBox(BRect(4, 6, Bounds().right - 4, Bounds().bottom - 4), name, B_FOLLOW_ALL_SIDES);
    box->SetLabel(label);
    background->AddChild(box);
    box->Hide();
    return box;
}

void HideWin::AddStatusCheckBoxes()
{
    AddCheckBox(fStatusBox, kShowAllTop, "sNONE", ShowAllLabel(), StatusMessage(HIDE_NONE));
    float top = kFirstChoiceTop;
    for (const StatusChoice& choice : kStatusChoices) {
        const std::string label = std::string("  ") + Tr(choice.label);
        // ShowOrderMask() finds the check box by this name. A disabled one still shows its bit but
        // cannot be clicked.
        AddCheckBox(fStatusBox, top, choice.name, label, StatusMessage(choice.bit))->SetEnabled(choice.enabled);
        top += kChoicePitch;
    }
}

// The check box takes over the message, and the box takes over the check box.
BCheckBox* HideWin::AddCheckBox(BBox* box, float top, const char* name, const std::string& label, BMessage* message)
{
    const BRect frame(10, top, box->Bounds().right - 8, top + kChoiceHeight);
    auto* checkBox = new BCheckBox(frame, name, label.c_str(), message, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
    box->AddChild(checkBox);
    // Clicks go to the window, where MessageReceived() handles both hide codes.
    checkBox->SetTarget(this);
    return checkBox;
}

void HideWin::AddCostCentre(float top, const std::string& label, const std::string& costCentre, bool on)
{
    auto* message = new BMessage('_WM_');
    message->AddString("_hideKst", costCentre);
    // All cost centre boxes share one name, by which ShowCostCentres() finds the old ones to
    // delete.
    AddCheckBox(fCostCentreBox, top, "anyCB", label, message)->SetValue(on);
}

void HideWin::DispatchMessage(BMessage* message, BHandler* handler)
{
    // The handlers read and change preferences and worker data that other windows use too.
    const ProjectLock lock;
    BWindow::DispatchMessage(message, handler);
}

void HideWin::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case '9000':
        // Posted, not carried out at once, so the window does not go away while it is still
        // handling this message.
        PostMessage(B_QUIT_REQUESTED);
        break;
    case 'Hres':
        ResetHideMask();
        break;
    case '_HM_':
    case '_WM_':
        SetHideMask(message);
        break;
    case B_KEY_DOWN:
        KeyByOpen(0, message, kKeyFromHideMaskWindow);
        break;
    case 'TICK':
    case '_PBL':
    case B_KEY_UP:
    case B_MODIFIERS_CHANGED:
    case B_MOUSE_DOWN:
    case B_MOUSE_MOVED:
    case B_MOUSE_UP:
    case B_MOUSE_WHEEL_CHANGED:
    case B_UNMAPPED_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
        break;
    default:
        kit::Trace("HideWin ? '%s'\n", long2asc(message->what).c_str());
        message->PrintToStream();
        BWindow::MessageReceived(message);
    }
}

void HideWin::ResetHideMask()
{
    const bool project = STWorker::getSTWorker() != nullptr;
    // While the timeline shows the workers of one order, the window keeps the box that it had.
    const int32 mode = Prefs::getSTPrefs()->displayMode;
    // Worked out before the boxes are shown or hidden below, because the answer can depend on
    // which one is visible now. Modes below DSM_ORBA get the cost centres.
    const bool orders = mode == DSM_ORBA || (mode > DSM_ORBA && !fStatusBox->IsHidden());
    SetVisible(fNotice, !project);
    SetVisible(fStatusBox, project && orders);
    SetVisible(fCostCentreBox, project && !orders);

    if (!project) {
        kit::Trace("X no workers return\n");
        // Nothing is listed without a project, so the window takes the height of the last cost
        // centre list, or 100 if there was none yet.
        SetHeight(fCostCentreHeight);
    } else if (orders) {
        ShowOrderMask();
    } else {
        ShowCostCentres();
    }
}

void HideWin::ShowOrderMask()
{
    // The result of FindView() is used unchecked, so each name asked for must belong to a check
    // box made in AddStatusCheckBoxes().
    const auto setValue = [this](const char* name, bool on) { static_cast<BCheckBox*>(FindView(name))->SetValue(on); };
    const int32 mask = Prefs::getSTPrefs()->order_hide;
    setValue("sNONE", !HidesOrders(mask));
    for (const StatusChoice& choice : kStatusChoices)
        setValue(choice.name, (mask & choice.bit) != 0);
    SetHeight(HeightForChoices(std::size(kStatusChoices)) + 10);
}

void HideWin::ShowCostCentres()
{
    // The list may have changed, so the check boxes are made anew. Each pass finds one old box and
    // takes it out of its parent before deleting it, until none is left.
    while (BView* checkBox = fCostCentreBox->FindView("anyCB")) {
        checkBox->RemoveSelf();
        delete checkBox;
    }

    // There must be workers: ResetHideMask() calls this method only after checking that.
    STWorker& workers = *STWorker::getSTWorker();
    const std::vector<std::string>& names = workers.CostCenters();
    // Ticked when no cost centre is hidden. An empty list gets no such box.
    if (!names.empty())
        AddCostCentre(kShowAllTop, ShowAllLabel(), kAllCostCentres, !workers.CostCenterList(kCostCentersAnyHidden));
    float top = kFirstChoiceTop;
    for (const std::string& name : names) {
        AddCostCentre(top, "    " + name, name, workers.CostCenterList(kCostCenterIsHidden, name));
        top += kChoicePitch;
    }
    // Two cost centres give 57 + 26 + 23 + 18 = 124. The height is kept for the time when no
    // project is open.
    fCostCentreHeight = names.empty() ? kEmptyBoxHeight : HeightForChoices(names.size());
    SetHeight(fCostCentreHeight);
}

// The check boxes are set from the data again when the rebuilt timeline answers with 'Hres'.
void HideWin::SetHideMask(const BMessage* message)
{
    ApplyHideMessage(*message);
    // CalenderWin rebuilds its rows on this code, so the mask has to be changed before it is
    // posted.
    PostToApp('WB_A');
}

void HideWin::SetHeight(float height)
{
    ResizeTo(Bounds().Width(), height);
}
