/*
 * Shows one record of the project as a form of labelled fields, laid out anew from a request
 * message. An 'EPTR' message runs through DetailsFrom, which derives a kind from "_ptrTyp" and
 * keeps the request, and then BuildMask, which looks the record up and hands it to the builder for
 * that kind. The builders work alike: they set the title and height, clear the old form with
 * DeleteMask and place new fields through DetailsGrid for the current width. DispatchMessage holds
 * the project lock around all of this, so a record that was found can be read until its form
 * stands.
 */
#include "editors/OEditWin.h"

#include "base/Drawing.h"
#include "base/Edition.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "base/TInt.h"
#include "base/Text.h"
#include "editors/DetailsGrid.h"
#include "editors/OTextControl.h"
#include "kit/interface/Font.h"
#include "kit/interface/StringView.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Colors.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"

#include <utility>

namespace {

constexpr rgb_color kBackground = { 255, 255, 203, 255 };
constexpr rgb_color kIdentityText = { 40, 40, 250, 255 };
constexpr rgb_color uc_HEAD = { 60, 60, 60, 10 };
constexpr const char* kNoObject = "..nyl-pointer";

// The first row of each form, below the identity line.
constexpr float kFirstRow = 20;
// The headline row of a worker's week; the seven day rows follow below it at one kPitch each.
constexpr float kWeekHeadlineRow = 96;
constexpr float kSubjobsRow = 58;

constexpr float kPitch = DetailsGrid::kRowPitch;

// A request names its records by ID. Senders that know only their own record may name it by its address, which is
// then looked for among the records and never followed.
const void* ObjectOf(const BMessage& request)
{
    return request.GetPointer("_ptrTo");
}

// Needs an open project, since the order list is used without a test; BuildMask returns early when
// there is none. An ID in the request decides alone: the address is not tried after it.
Order* FindOrder(const BMessage& request, bool objectIsTheOrder)
{
    const STOrder* orders = STOrder::getSTOrder();
    int32 id = 0;
    if (request.FindInt32("_orderID", &id) == B_OK)
        return orders->GetOrderWithID(id);
    for (const auto& order : orders->Orders()) {
        if (objectIsTheOrder && order.get() == ObjectOf(request))
            return order.get();
    }
    return nullptr;
}

Worker* FindWorker(const BMessage& request, bool objectIsTheWorker)
{
    // Unlike the orders, the workers may be absent while a project is open; the request then
    // counts as naming nobody.
    const STWorker* workers = STWorker::getSTWorker();
    if (workers == nullptr)
        return nullptr;
    int32 id = 0;
    if (request.FindInt32("_workerID", &id) == B_OK)
        return workers->GetWorkerWithID(id);
    for (const auto& worker : workers->Workers()) {
        // Only the two addresses are compared. With objectIsTheWorker false the object is
        // something else, such as a timeline row, and nothing can match.
        if (objectIsTheWorker && worker.get() == ObjectOf(request))
            return worker.get();
    }
    return nullptr;
}

// The subjob with the order that holds it; both null when it is gone.
std::pair<Order*, ProzBalken*> FindSubjob(const BMessage& request, bool objectIsTheSubjob)
{
    int32 refID = 0;
    const bool byID = request.FindInt32("_subjobRef", &refID) == B_OK;
    // Without an ID the search is possible only if the object itself is the subjob. For a knob it
    // is not, so a knob must bring "_subjobRef".
    if (!byID && !objectIsTheSubjob)
        return {};
    const Order* named = request.HasInt32("_orderID") ? FindOrder(request, false) : nullptr;
    // An order that was named but is gone ends the search here. Going on with a null `named` would
    // search every order and could show a subjob of another one.
    if (request.HasInt32("_orderID") && named == nullptr)
        return {};

    for (const auto& order : STOrder::getSTOrder()->Orders()) {
        if (named != nullptr && order.get() != named)
            continue;
        for (const auto& subjob : order->subjobs) {
            if (byID ? subjob->refID == refID : subjob.get() == ObjectOf(request))
                return { order.get(), subjob.get() };
        }
    }
    return {};
}

// Lets BuildMask accept a request that carries no object address but at least one ID.
bool NamesARecord(const BMessage& request)
{
    return request.HasInt32("_orderID") || request.HasInt32("_workerID") || request.HasInt32("_subjobRef");
}

BFont BoldFont(float size)
{
    BFont font(be_bold_font);
    font.SetSize(size);
    return font;
}

std::string Hours(TInt hours)
{
    return TInt2str(hours);
}

}

OEditWin* OEditWin::getOwnEditWin(BRect frame)
{
    const ProjectLock lock;
    if (oe_Zgr != nullptr)
        return oe_Zgr;
    // The pointer is set before Show, and the destructor clears it again, so that a later call
    // makes a new window instead of returning a deleted one.
    oe_Zgr = new OEditWin(Prefs::getSTPrefs() ? Prefs::getSTPrefs()->e_win_rect : frame);
    oe_Zgr->Show();
    return oe_Zgr;
}

OEditWin::OEditWin(BRect frame)
    : BWindow(frame, "ownedit_win", B_TITLED_WINDOW, B_NOT_V_RESIZABLE)
    , fKeptRequest('EPTR')
{
    SetSizeLimits(390, 1900, 60, 950);
    if (IsHarveztone())
        SetWindowColor(backcolor);
    SetTitle(Tr(zetmsg, STOrder::getSTOrder() ? 5 : 10));
    fKeptRequest.AddPointer("_ptrTo", nullptr);
    fKeptRequest.AddString("_ptrTyp", "--");

    fBackground = new BView(Bounds(), "bview", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    fBackground->SetViewColor(kBackground);
    fBackground->SetFont(be_bold_font);
    fBackground->SetFontSize(11);
    AddChild(fBackground);

    const DetailsGrid grid(Bounds().Width());
    // This line must stay the first child of the background: DeleteMask and InputByUser count the
    // form's views from index 1 and leave index 0 alone.
    fIdentityLine = new BStringView(BRect(grid.Left(), 1, grid.Right(), 15), "nsv", kNoObject, B_FOLLOW_LEFT_RIGHT);
    fIdentityLine->SetFont(be_bold_font);
    fIdentityLine->SetFontSize(9);
    fIdentityLine->SetAlignment(B_ALIGN_RIGHT);
    fIdentityLine->SetHighColor(kIdentityText);
    fIdentityLine->SetViewColor(tint_color(kBackground, kTintDark1));
    fBackground->AddChild(fIdentityLine);
}

OEditWin::~OEditWin()
{
    const ProjectLock lock;
    DeleteMask();
    Prefs* prefs = Prefs::getSTPrefs();
    prefs->e_win_rect = Frame();
    prefs->SaveWin();
    oe_Zgr = nullptr;
    PostToApp('WQEC');
    kit::Trace("DEL OEditWin\n");
}

void OEditWin::DispatchMessage(BMessage* message, BHandler* handler)
{
    // The lock spans the whole dispatch, not just MessageReceived, so resizes and the key handling
    // below run under it too.
    const ProjectLock lock;
    if (message->what == B_KEY_UP && CurrentFocus() != nullptr)
        HandOnKeyUp(message);
    BWindow::DispatchMessage(message, handler);
}

// The window acts on the release of a key. A key-up reaches MessageReceived only while no view has the focus, and
// the fields of the form take it, so the window hands on the others here.
void OEditWin::HandOnKeyUp(BMessage* message)
{
    KeyByOpen(0, message, kKeyFromDetailsWindow);
}

void OEditWin::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case 'EPTR':
        DetailsFrom(message);
        break;
    case 'E_CH':
        InputByUser(message);
        break;
    case '8000':
        PostMessage(B_QUIT_REQUESTED);
        break;
    case B_KEY_UP:
        HandOnKeyUp(message);
        break;
    // These codes are known to arrive and need no answer here; listing them keeps them out of the
    // trace and the printout of the default case.
    case 'E000':
    case 'EINF':
    case 'TICK':
    case '_MSI':
    case '_PBL':
    case B_KEY_DOWN:
    case B_MODIFIERS_CHANGED:
    case B_MOUSE_MOVED:
    case B_MOUSE_WHEEL_CHANGED:
    case B_UNMAPPED_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
        break;
    default:
        kit::Trace("OwnEditWin ? '%s'\n", long2asc(message->what).c_str());
        message->PrintToStream();
        BWindow::MessageReceived(message);
    }
}

// The form is laid out for the new width.
void OEditWin::FrameResized(float, float)
{
    fBackground->Invalidate();
    fIdentityLine->Invalidate();
    // DetailsFrom stores any request with an object that is not fKeptRequest itself, so this copy
    // is written back with the same content. Before the first request the kept one has a null
    // object and no ID, and BuildMask leaves the empty form alone.
    BMessage kept = fKeptRequest;
    DetailsFrom(&kept);
}

OEditWin::Kind OEditWin::KindOf(std::string_view type)
{
    // The first matching prefix wins, so the longer names must stand before the shorter ones:
    // "OrderWin" also starts with "Order", and with "Order" first it would be taken for a request
    // of the order list. The same holds for "WorkerWin" and "Worker".
    constexpr std::pair<std::string_view, Kind> kKinds[] = {
        { "OrderWin", kOrderKind },
        { "WorkerWin", kWorkerKind },
        { "Okn", kKnobKind },
        { "WBa", kRowKind },
        { "Pro", kSubjobKind },
        { "Order", kOrderListKind },
        { "Worker", kWorkerListKind },
    };
    for (const auto& [prefix, kind] : kKinds) {
        if (type.starts_with(prefix))
            return kind;
    }
    kit::Trace("unbekannter sender..");
    return kUnknownKind;
}

void OEditWin::DetailsFrom(BMessage* request)
{
    if (request == nullptr) {
        kit::Trace("msg==NULL\n");
        return;
    }

    const void* object = ObjectOf(*request);
    const Kind kind = KindOf(request->GetString("_ptrTyp", ""));
    // BuildOrder writes no identity of its own, so for an order the address set here is what the
    // line shows. The builders for workers and subjobs replace it.
    if (object != ex_Ptr)
        SetIdentity(StringPrintf(" %p ", object));
    // A new record may stand where the last one stood, so every request with an object is kept.
    if (object != nullptr && request != &fKeptRequest)
        fKeptRequest = *request;
    BuildMask(request, kind);
    ex_Ptr = object;
}

void OEditWin::BuildMask(BMessage* request, long kind)
{
    fIdentityLine->SetViewColor(tint_color(fBackground->ViewColor(), kTintDark1));
    fIdentityLine->Invalidate();
    // Without a project there is nothing to look up, and FindOrder and FindSubjob would use a null
    // list. The old form goes too, since its record went with the project.
    if (STOrder::getSTOrder() == nullptr) {
        kit::Trace(" oZgr==NULL return\n");
        SetTitle(Tr(zetmsg, 10));
        SetIdentity(kNoObject);
        DeleteMask();
        SetHeight(DetailsGrid::kNoProjectHeight);
        return;
    }
    // A request that names nothing leaves the present form standing rather than reporting a record
    // as gone.
    if (ObjectOf(*request) == nullptr && !NamesARecord(*request))
        return;

    // Prepared for BuildSubjob, which puts it behind the order's name, as in "name :0x1234 ".
    fIdentity = StringPrintf(" :%p ", ObjectOf(*request));
    switch (kind) {
    case kRowKind:
        BuildRow(*request);
        break;
    case kKnobKind:
    case kSubjobKind: {
        const auto [order, subjob] = FindSubjob(*request, kind == kSubjobKind);
        if (subjob == nullptr)
            ShowGone(Tr(curlab, 26));
        else
            BuildSubjob(*order, *subjob);
        break;
    }
    case kWorkerKind:
        if (const Worker* worker = FindWorker(*request, true))
            BuildWorker(*worker);
        else
            ShowGone(Tr(calmnu, 8));
        break;
    case kOrderKind:
        if (const Order* order = FindOrder(*request, true))
            BuildOrder(*order);
        else
            ShowGone(Tr(calmnu, 13));
        break;
    default:
        // The order list's and the worker list's own requests leave the form as it is.
        break;
    }
}

// A row stands for its worker or its order; a worker row of an order's own workers has both, and shows the worker.
void OEditWin::BuildRow(const BMessage& request)
{
    // Both searches pass false, because the object of such a request is the row and not a record.
    // A worker ID that finds nobody falls through to the order; only when that fails too does the
    // ID present decide whether a worker or an order is titled as gone. A row with neither ID gets
    // the info form.
    if (const Worker* worker = FindWorker(request, false))
        BuildWorker(*worker);
    else if (const Order* order = FindOrder(request, false))
        BuildOrder(*order);
    else if (request.HasInt32("_workerID"))
        ShowGone(Tr(calmnu, 8));
    else if (request.HasInt32("_orderID"))
        ShowGone(Tr(calmnu, 13));
    else
        ShowInfoRow();
}

void OEditWin::ShowInfoRow()
{
    SetIdentity("..wko und ord == NULL !");
    SetTitle(Tr(c_over, 17));
    kit::Trace("..wko und ord == NULL ! Spezial-Balken\n");
    SetHeight(DetailsGrid::kInfoRowHeight);
    DeleteMask();
}

void OEditWin::ShowGone(const char* title)
{
    kit::Trace("OwnEditWin: record gone\n");
    SetTitle(title);
    SetIdentity(Tr(oe_labs, 0));
    DeleteMask();
    SetHeight(DetailsGrid::kGoneHeight);
}

// The marked order shows all its subjobs, any other the one selected.
void OEditWin::BuildSubjob(const Order& order, const ProzBalken& subjob)
{
    SetTitle(Tr(curlab, 26));
    // The height has to agree with the loop below: a marked order with three subjobs gets room for
    // three rows, an unmarked one with three for a single row.
    const int subjobs = order.marked ? static_cast<int>(order.subjobs.size()) : 1;
    SetHeight(DetailsGrid::SubjobHeight(subjobs));
    DeleteMask();
    SetIdentity(order.name + fIdentity);

    const DetailsGrid grid(Bounds().Width());
    const auto row = [&](float y) { return BRect(grid.Left(), y, grid.Right(), y + DetailsGrid::kFieldHeight); };
    AddInputDetail(3, row(kFirstRow), Tr(o_labs, 0), order.name.c_str(), nullptr);
    float y = kSubjobsRow;
    for (const auto& shown : order.subjobs) {
        // Skipped subjobs do not advance y, so the selected one stands in the first row wherever
        // it is in the list.
        if (!order.marked && shown.get() != &subjob)
            continue;
        AddInputDetail(1, row(y), Tr(o_labs, 8), shown->text.c_str(), nullptr);
        AddInputDetail(2, row(y), Tr(o_labs, 6), Hours(shown->hours).c_str(), nullptr);
        y += kPitch;
    }
}

void OEditWin::BuildWorker(const Worker& worker)
{
    SetTitle(Tr(calmnu, 8));
    SetHeight(DetailsGrid::kWorkerHeight);
    DeleteMask();
    SetIdentity(worker.name);

    const DetailsGrid grid(Bounds().Width());
    const auto row = [&](float y) { return BRect(grid.Left(), y, grid.Right(), y + DetailsGrid::kFieldHeight); };
    // The order of this array must match the first three entries of w_labs, as one index serves
    // both.
    const std::string* texts[] = { &worker.name, &worker.alias, &worker.kostNr };
    for (int field = 0; field < 3; ++field)
        AddInputDetail(3, row(kFirstRow + field * kPitch), Tr(w_labs, field), texts[field]->c_str(), nullptr);

    // The labels of the week's columns follow the three field labels: column 20 takes w_labs entry
    // 3, column 23 takes entry 6.
    for (int column = 20; column <= 23; ++column)
        AddHeadline(column, row(kWeekHeadlineRow), Tr(w_labs, column - 20 + 3));
    for (int day = 0; day < 7; ++day) {
        // Day 0 stands one pitch below the headlines and day 6 seven below, at 96 + 7 * kPitch.
        const float y = kWeekHeadlineRow + (day + 1) * kPitch;
        const daymark& times = worker.week[day];
        AddHeadline(20, row(y), Tr(wdaysn, day));
        AddInputDetail(21, row(y), " ", Hours(times.start).c_str(), nullptr);
        AddInputDetail(22, row(y), " ", Hours(times.hours).c_str(), nullptr);
        AddInputDetail(23, row(y), " ", Hours(times.breakTime).c_str(), nullptr);
    }
}

// Links and memo lines follow the order's fields, each list under a headline.
void OEditWin::BuildOrder(const Order& order)
{
    SetTitle(Tr(calmnu, 13));
    SetHeight(DetailsGrid::OrderHeight(static_cast<int>(order.links.size()), static_cast<int>(order.memos.size())));
    DeleteMask();

    const DetailsGrid grid(Bounds().Width());
    const auto row = [&](float y) { return BRect(grid.Left(), y, grid.Right(), y + DetailsGrid::kFieldHeight); };
    const std::string* texts[] = { &order.name, &order.infoA, &order.infoB };
    for (int field = 0; field < 3; ++field)
        AddInputDetail(3, row(kFirstRow + field * kPitch), Tr(o_labs, field), texts[field]->c_str(), nullptr);

    // A field stands a row below the row that places it, so the first headline stands below the last field, and
    // each field of a list is placed on its headline's row and stands below it.
    float y = kFirstRow + 4 * kPitch;
    const std::pair<const char*, const std::vector<std::string>*> lists[]
        = { { Tr(o_labs, 16), &order.links }, { Tr(o_labs, 15), &order.memos } };
    for (const auto& [headline, lines] : lists) {
        // An empty list takes neither a headline nor any height, so the next list moves up into
        // its place.
        if (lines->empty())
            continue;
        AddHeadline(0, row(y), headline);
        for (const std::string& line : *lines) {
            AddInputDetail(0, row(y), " ", line.c_str(), nullptr);
            y += kPitch;
        }
        // One more pitch makes up for the headline's row. With two links the first headline is at
        // 20 + 4 * kPitch, the loop adds two pitches and this line a third, so the memos' headline
        // stands at 20 + 7 * kPitch.
        y += kPitch;
    }
}

void OEditWin::DeleteMask()
{
    // Runs backwards because removing a child moves the later ones down by one, and a forward loop
    // would skip some. It stops above index 0 to keep the identity line, which is a BStringView as
    // well and would pass the test below.
    for (int32 index = fBackground->CountChildren() - 1; index > 0; --index) {
        BView* child = fBackground->ChildAt(index);
        if (dynamic_cast<BTextControl*>(child) == nullptr && dynamic_cast<BStringView*>(child) == nullptr)
            continue;
        // A view has to leave its parent before it is deleted, or the background would still list
        // it.
        child->RemoveSelf();
        delete child;
    }
}

void OEditWin::AddHeadline(int column, BRect row, const char* text)
{
    const DetailsGrid grid(Bounds().Width());
    auto* headline = new BStringView(grid.HeadlineFrame(column, row.top), "aBSV", text, B_FOLLOW_LEFT_TOP);
    headline->SetFont(be_bold_font);
    headline->SetFontSize(11);
    headline->SetHighColor(uc_HEAD);
    headline->SetViewColor(tint_color(ui_color(B_MENU_BACKGROUND_COLOR), kTintLight));
    headline->SetAlignment(DetailsGrid::HeadlineAlignment(column));
    fBackground->AddChild(headline);
}

// Each field has a message of its own, which names its text; the message given is not used.
void OEditWin::AddInputDetail(int column, BRect row, const char* label, const char* text, BMessage*)
{
    const DetailsGrid grid(Bounds().Width());
    // The message goes over to the field, which owns and frees it as a BControl does; a message
    // shared between fields would be freed more than once.
    auto* message = new BMessage('E_CH');
    message->AddString("_exStr", text);
    auto* field = new OTextControl(grid.FieldFrame(column, row.top), "aETC", label, text, message);
    // The label is measured in bold at size 11, the font that OTextControl sets on itself only
    // once it is attached. The field's own StringWidth would still measure in another font here.
    field->SetDivider(DetailsGrid::Divider(column, BoldFont(11).StringWidth(label)));
    fBackground->AddChild(field);
}

// An edit changes nothing but the field's look. The field may have gone with the form since it sent the message.
void OEditWin::InputByUser(BMessage* message)
{
    kit::Trace("::InputByUser ");
    message->PrintToStream();
    const void* source = message->GetPointer("source");
    // The source pointer is only compared with the children that exist now, never followed. If the
    // form was rebuilt meanwhile, nothing matches and the message has no effect.
    for (int32 index = 1; source != nullptr && index < fBackground->CountChildren(); ++index) {
        auto* field = dynamic_cast<OTextControl*>(fBackground->ChildAt(index));
        // The field is converted to BControl first, since "source" holds the address of that base,
        // which need not equal the address of the whole object.
        if (field == nullptr || static_cast<const BControl*>(field) != source)
            continue;
        kit::Trace("  text new: '%s'\n", field->Text());
        // Redraws the label, where OTextControl::Draw shows or drops the mark for a changed text.
        field->Invalidate();
        return;
    }
}

void OEditWin::SetHeight(float height)
{
    // A change of height brings a FrameResized, which builds the form again. That second build
    // asks for the same height, finds it already set and does not resize once more.
    if (Bounds().Height() != height)
        ResizeTo(Bounds().Width(), height);
}

void OEditWin::SetIdentity(const std::string& text)
{
    fIdentityLine->SetText(text.c_str());
}
