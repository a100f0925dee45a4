/*
 * Runs the finance window: a list on the left chooses between three currency pages and the cost
 * text of an order or a worker. A choice travels as messages: the list sends kListSelection,
 * AnnounceSelection posts the message stored in the entry, and WhatsUp hides all views and shows
 * the one it names. Entries hold record ids instead of pointers, so the record is looked up again
 * on display, and the list is rebuilt if it has gone. There is one window at a time, kept in
 * mn_Zgr, and DispatchMessage holds the project lock while a message is handled.
 */
#include "stats/MnyWin.h"

#include "base/Drawing.h"
#include "base/Edition.h"
#include "base/FourCharCode.h"
#include "base/MenuSearch.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/interface/Button.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/KeyCodes.h"
#include "kit/interface/OutlineListView.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/StringItem.h"
#include "kit/interface/StringView.h"
#include "kit/interface/TextView.h"
#include "kit/support/Autolock.h"
#include "kit/support/Trace.h"
#include "model/STMoney.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Colors.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "stats/RateDownload.h"
#include "widgets/EBox.h"
#include "widgets/EMenuField.h"
#include "widgets/TIOView.h"

namespace {

// The window always reopens this large.
constexpr float kReopenedWidth = 680;
constexpr float kReopenedHeight = 240;

// The list shows this many orders or workers, and then "....", when there are more than one more.
constexpr int32 kListedRecords = 5;
constexpr size_t kCurrencyCodeSize = 7;

// Sent by the list on a change of selection and by EntryList on a repeated click;
// AnnounceSelection answers both.
constexpr uint32 kListSelection = 'MNsl';

enum EntryType : int32 {
    kPageEntry = 0,
    kOrderEntry = 1,
    kWorkerEntry = 2,
};

// Each value plus 1 is the index of the page's label in `curlab`, both in the list and in
// ShowPage, so the numbering is tied to that table.
enum Page : int32 {
    kDefaultsPage = 0,
    kExchangePage = 1,
    kImportPage = 2,
};

// A line of the list that stands for a page or a record, which its message names.
class Entry : public BStringItem {
public:
    Entry(const std::string& text, int32 type, int32 index)
        : BStringItem(text.c_str(), 1)
        , message('MN_x')
    {
        // "_index" holds a Page value for a page entry but the record's id, not its position, for
        // an order or a worker.
        message.AddInt32("_type", type);
        message.AddInt32("_index", index);
    }

    BMessage message;
};

// Every click on an entry shows it, also on the one that is selected already: its record may have changed or gone.
class EntryList : public BOutlineListView {
public:
    using BOutlineListView::BOutlineListView;

    void MouseDown(BPoint where) override
    {
        // Must be read before the base class handles the click, which may change the selection.
        const int32 selected = CurrentSelection();
        BOutlineListView::MouseDown(where);
        // A changed selection is already reported by the base class, so only an unchanged one is
        // posted here. The last test leaves out clicks that miss the selected line, such as those
        // in the empty space below the list.
        if (selected >= 0 && CurrentSelection() == selected && IndexOf(where) == selected)
            Window()->PostMessage(kListSelection);
    }
};

BStringItem* Group(const char* label)
{
    return new BStringItem(label, 0, true);
}

// The keys that mean the same in every window work here whatever has the focus, except that Escape is left to an
// open value field, whose edit it would otherwise throw away with the window.
bool HandsOnKey(const BMessage& key, const BWindow& window)
{
    // Raw key codes are compared, with Escape to F12 taken as one unbroken range. Any other key
    // counts only together with Control.
    const int32 raw = key.GetInt32("key");
    const bool commandKey = raw >= B_ESCAPE_KEY && raw <= B_F12_KEY;
    if (!commandKey && !(key.GetInt32("modifiers") & B_CONTROL_KEY))
        return false;

    // Only a field being edited in this very window holds Escape back; one in another window does
    // not.
    const TIOView* editing = TIOView::efocus();
    return raw != B_ESCAPE_KEY || editing == nullptr || editing->Window() != &window;
}

}

MnyWin* MnyWin::getMnyWin(BRect frame)
{
    const ProjectLock lock;
    // The check and the creation happen under one lock, so two threads cannot both create a
    // window. An existing window is returned as it is.
    if (mn_Zgr != nullptr)
        return mn_Zgr;

    // The saved rectangle replaces the argument, whatever the caller passed.
    frame = Prefs::getSTPrefs()->m_win_rect;
    kit::Trace("moWinRect: (%.0f, %.0f, %.0f, %.0f)\n", frame.left, frame.top, frame.right, frame.bottom);
    mn_Zgr = new MnyWin(frame);
    mn_Zgr->Show();
    return mn_Zgr;
}

MnyWin::MnyWin(BRect frame)
    : BWindow(frame, "money_win", B_TITLED_WINDOW, 0)
{
    SetSizeLimits(680, 900, 200, 680);
    if (IsHarveztone())
        SetWindowColor(backcolor);
    kit::Trace("MoneyTable %d wz-Items\n", STMoney::getSTMoney()->CountValidQuotes());

    fBackground = new BView(Bounds(), "bview", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    fBackground->SetViewColor(backcolor);
    fBackground->SetFontSize(12);
    AddChild(fBackground);

    const BRect bounds = Bounds();
    fInfo = new BStringView(BRect(180, 9, bounds.right - 12, 27), "infview", " ", B_FOLLOW_LEFT_RIGHT);
    fInfo->SetFont(be_bold_font);
    fInfo->SetFontSize(11);
    fBackground->AddChild(fInfo);

    // The order matters from here on: CheckDownloadTool needs the button made by AddPages, and
    // SetUserAvalible fills the list and the info line, so it comes last.
    AddPages(fBackground);
    AddCostText(fBackground);
    AddList(fBackground);
    CheckDownloadTool();
    AddKeyFilter(fBackground, [this](const BMessage& key) {
        if (!HandsOnKey(key, *this))
            return false;
        KeyByOpen(0, &key, kKeyFromFinanceWindow);
        return true;
    });

    SetUserAvalible();
}

MnyWin::~MnyWin()
{
    const ProjectLock lock;
    const BRect frame = Frame();
    Prefs* prefs = Prefs::getSTPrefs();
    // Only the position is kept. A window at (100, 50) that was enlarged to 800 by 400 is saved as
    // (100, 50, 780, 290).
    prefs->m_win_rect = BRect(frame.left, frame.top, frame.left + kReopenedWidth, frame.top + kReopenedHeight);
    prefs->SaveWin();
    kit::Trace("moWinRect: (%.0f, %.0f, %.0f, %.0f)\n", prefs->m_win_rect.left, prefs->m_win_rect.top,
        prefs->m_win_rect.right, prefs->m_win_rect.bottom);
    // The members, fItems among them, are destroyed before the BWindow part takes its views down,
    // so the list has to let go of the items first.
    fList->MakeEmpty();
    mn_Zgr = nullptr;
    PostToApp('WQMC');
    kit::Trace("DEL MnyWin\n");
}

// All three pages share one frame and start hidden; WhatsUp shows one at a time. They must exist
// before the calls below, which measure them and fill them.
void MnyWin::AddPages(BView* background)
{
    const BRect frame(180, 30, Bounds().right - 12, Bounds().bottom - 10);
    for (auto [page, name] : { std::pair { &fDefaults, "sBox" }, { &fExchange, "wBox" }, { &fImport, "dBox" } }) {
        *page = new EBox(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW, B_FANCY_BORDER);
        (*page)->SetFontSize(15);
        background->AddChild(*page);
        (*page)->Hide();
    }
    AddDefaultsPage();
    AddExchangePage();
    AddImportPage();
}

void MnyWin::AddDefaultsPage()
{
    const float right = fDefaults->Bounds().right - 10;
    // The message code of a row ties its menu to a currency: SetDefaultCurrency must map 'MN_a',
    // 'MN_b' and 'MN_c' to the same three variables that are listed here as `value`.
    const struct {
        const char* name;
        float top, bottom;
        const char* label;
        uint32 what;
        const std::string& value;
    } fields[] = {
        { "wMF", 20, 48, Tr(curlab, 7), 'MN_a', cdWorker },
        { "mMF", 54, 80, Tr(curlab, 8), 'MN_b', cdMaterial },
        { "tMF", 88, 114, Tr(curlab, 6), 'MN_c', cdTarget },
    };
    for (const auto& field : fields) {
        fDefaults->AddChild(new EMenuField(BRect(70, field.top, right, field.bottom), field.name, field.label,
            CurrencyMenu(field.what, false, field.value), true, B_FOLLOW_LEFT_TOP));
    }
}

// The menu, both fields, the check box and both buttons report with messages that MessageReceived
// hands to EditExchange. A new control here needs its code added to that switch.
void MnyWin::AddExchangePage()
{
    const BRect page = fExchange->Bounds();
    fExchangeMenu = CurrencyMenu('MN_d', true, cdTarget);
    fExchange->AddChild(new EMenuField(
        BRect(70, 18, page.right - 10, 36), "tMF", Tr(curlab, 11), fExchangeMenu, true, B_FOLLOW_LEFT_TOP));

    fFactor = new TIOView(BRect(70, 50, 330, 68), "MNwk", Tr(curlab, 12), BMessage('MNwk'));
    fExchangeInfo = new TIOView(BRect(70, 80, page.right - 10, 98), "MNwi", Tr(curlab, 13), BMessage('MNwi'));
    for (TIOView* field : { fFactor, fExchangeInfo }) {
        field->SetResizingMode(B_FOLLOW_LEFT_TOP);
        fExchange->AddChild(field);
    }

    fSelectable = new BCheckBox(BRect(345, 50, page.right - 10, 68), "MNws", Tr(curlab, 14), new BMessage('MNws'));
    fExchange->AddChild(fSelectable);

    auto* open = new BButton(BRect(10, page.bottom - 32, 215, page.bottom - 8), "Boas", Tr(curlab, 5),
        new BMessage('MNoa'), B_FOLLOW_BOTTOM);
    fSave = new BButton(BRect(225, page.bottom - 32, page.right - 10, page.bottom - 8), "Bsav", Tr(calmnu, 2),
        new BMessage('MNwS'), B_FOLLOW_BOTTOM);
    for (BButton* button : { open, fSave }) {
        button->SetFontSize(12);
        fExchange->AddChild(button);
    }
    fSave->SetEnabled(false);
}

void MnyWin::AddImportPage()
{
    const BRect page = fImport->Bounds();
    // A member because CheckDownloadTool may disable and relabel it.
    fDownload = new BButton(BRect(80, 10, page.right - 10, 34), "Bcur", Tr(curlab, 18), new BMessage('8890'));
    fDownload->SetFontSize(12);
    fImport->AddChild(fDownload);

    auto* splash = new BStringView(BRect(80, page.bottom - 98, page.right - 10, page.bottom - 68), "splash",
        Tr(curlab, 16), B_FOLLOW_LEFT | B_FOLLOW_BOTTOM);
    splash->SetAlignment(B_ALIGN_CENTER);
    splash->SetFontSize(26);
    fImport->AddChild(splash);
}

void MnyWin::AddCostText(BView* background)
{
    const BRect bounds = Bounds();
    // The right edge lies 17 further in than that of the pages, which leaves room for the vertical
    // scroll bar beside the text.
    const BRect frame(180, 35, bounds.right - 29, bounds.bottom - 10);
    // The text rectangle is in the view's own coordinates and 5 narrower than the view;
    // FrameResized keeps the same 5.
    fCostText = new BTextView(frame, "text_view", BRect(0, 0, frame.Width() - 5, frame.Height()), B_FOLLOW_ALL_SIDES,
        B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE);
    BFont font(be_fixed_font);
    font.SetSize(11);
    fCostText->SetFontAndColor(&font);
    fCostScroller = new BScrollView("scroll_view", fCostText, B_FOLLOW_ALL_SIDES, 0, false, true);
    fCostScroller->SetFontSize(10);
    background->AddChild(fCostScroller);
    // It is the scroller that is hidden and shown, not the text view, so that the scroll bar goes
    // with the text.
    fCostScroller->Hide();
}

void MnyWin::AddList(BView* background)
{
    fList = new EntryList(BRect(4, 4, 150, Bounds().bottom - 4), "money_list", B_SINGLE_SELECTION_LIST,
        B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM);
    fList->SetFontSize(11);
    // The list takes ownership of this message and sends it to the window, its target, whenever
    // the selection changes.
    fList->SetSelectionMessage(new BMessage(kListSelection));
    fList->SetTarget(this);
    background->AddChild(new BScrollView("mny_list", fList, B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM, 0, false, true));
}

BMenu* MnyWin::CurrencyMenu(uint32 what, bool all, const std::string& marked)
{
    auto* menu = new BPopUpMenu("currency");
    STMoney::getSTMoney()->FillMoneyPopUp(menu, what, all);
    // The menu has to be filled before the search. If no item carries the marked name, the menu
    // simply opens without a mark.
    if (BMenuItem* item = OwnFindMenuItem(menu, marked.c_str(), false))
        item->SetMarked(true);
    return menu;
}

// The constructor asks once, so a tool installed while the window is open is noticed when the
// window is next created. Until then the button stays disabled and its label says why.
void MnyWin::CheckDownloadTool()
{
    if (RateDownload::ToolIsInstalled())
        return;
    fDownload->SetEnabled(false);
    AddToolTip(fDownload, " ..missing wget :( ");
    fDownload->SetLabel((std::string(fDownload->Label()) + " ..missing wget").c_str());
    kit::Trace(" ..i2cur -> ..missing wget \n");
}

void MnyWin::DispatchMessage(BMessage* message, BHandler* handler)
{
    // Held for the whole dispatch, including the hooks of the views, so the handlers below can
    // read orders and workers without locking for themselves.
    const ProjectLock lock;
    BWindow::DispatchMessage(message, handler);
}

void MnyWin::MessageReceived(BMessage* message)
{
    // Set anew for every message, before the switch, so a code never outlives the message that
    // brought it. "_isoID" wins over "_name", and a message with neither leaves the code empty.
    fChosenCode = message->GetString("_name", "");
    if (message->HasString("_isoID"))
        fChosenCode = message->GetString("_isoID");

    switch (message->what) {
    case 'MN_a':
    case 'MN_b':
    case 'MN_c':
        SetDefaultCurrency(message->what);
        break;
    case 'MN_d':
    case 'MN_i':
    case 'MNwk':
    case 'MNwi':
    case 'MNws':
    case 'MNwS':
    case 'MNoa':
        EditExchange(message);
        break;
    case 'MN_x':
        WhatsUp(message);
        break;
    case kListSelection:
        AnnounceSelection();
        break;
    case 'MT__':
        RefreshCosts();
        break;
    case 'Oyes':
    case 'O_no':
        FillProjectData();
        break;
    case B_SIMPLE_DATA:
    case B_MIME_DATA:
    case B_PASTE:
        ScanDropped(message);
        break;
    case '8890':
        GetKurseFromNet();
        break;
    case '5000':
        PostMessage(B_QUIT_REQUESTED);
        break;
    case B_KEY_DOWN:
        KeyByOpen(0, message, kKeyFromFinanceWindow);
        break;
    // These are dropped here on purpose of the empty case, instead of reaching BWindow.
    case 'TICK':
    case '_PBL':
    case B_KEY_UP:
    case B_MODIFIERS_CHANGED:
    case B_MOUSE_MOVED:
    case B_MOUSE_WHEEL_CHANGED:
    case B_UNMAPPED_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
    // This window has no format-line panel.
    case 'F_AD':
    case 'F_DE':
    case 'F_ND':
    case 'F_SE':
    case 'F_TH':
    case 'Mpop':
        break;
    default:
        BWindow::MessageReceived(message);
    }
}

void MnyWin::FrameMoved(BPoint position)
{
    MWin_X = position.x;
    MWin_Y = position.y;
}

void MnyWin::FrameResized(float, float)
{
    fBackground->Invalidate();
    // The bounds of a scrolled view start at the scroll position, so they are moved to the origin
    // before they serve as the text rectangle.
    BRect textRect = fCostText->Bounds().OffsetToCopy(0, 0);
    textRect.right -= 5;
    fCostText->SetTextRect(textRect);
    Draw(Bounds());
}

// Also called directly after changes to the window. It paints nothing itself but sets the colour
// and has the info line redrawn.
void MnyWin::Draw(BRect)
{
    fBackground->SetHighColor(10, 10, 10);
    fInfo->Invalidate();
}

void MnyWin::SetUserAvalible()
{
    // Filling the list touches views, which needs the window locked when the caller is outside the
    // window's own thread.
    const BAutolock lock(this);
    kit::Trace(" MnyWin::SetUserAvalible() no \n");
    FillProjectData();
}

void MnyWin::FillProjectData()
{
    const STOrder* orders = STOrder::getSTOrder();
    const STWorker* workers = STWorker::getSTWorker();
    // -1 means that no record is shown; RefreshCosts then does nothing.
    fShownOrder = -1;
    fShownWorker = -1;

    // The list holds plain pointers to the items that fItems owns, so it is emptied before they
    // are freed.
    fList->MakeEmpty();
    fItems.clear();
    AddItem(Group(Tr(calmnu, 6)));
    for (int32 page : { kDefaultsPage, kExchangePage, kImportPage })
        AddItem(new Entry(Tr(curlab, page + 1), kPageEntry, page));

    AddItem(Group(Tr(progn, 7)));
    if (orders == nullptr)
        AddItem(new BStringItem("empty", 1));
    else
        AddRecords(kOrderEntry, orders->GetOMax(), [orders](int32 index) -> std::optional<Record> {
            const Order* order = orders->GetOrder(index);
            return order ? std::optional<Record>({ order->name, order->id }) : std::nullopt;
        });

    AddItem(Group(Tr(progn, 6)));
    if (workers == nullptr)
        AddItem(new BStringItem("empty", 1));
    else
        AddRecords(kWorkerEntry, workers->GetWMax(), [workers](int32 index) -> std::optional<Record> {
            const Worker* worker = workers->GetWorker(index);
            return worker ? std::optional<Record>({ worker->name, worker->id }) : std::nullopt;
        });

    SetTitle((std::string(Tr(progn, 9)) + (orders ? orders->projectName : "")).c_str());
    SetInfo("Please select..");
    Draw(Bounds());
    if (orders != nullptr)
        return;

    // Without a project a bare 'MN_x' is posted. WhatsUp fills in its defaults for the absent
    // fields, and so the window turns to the exchange page.
    kit::Trace("Sende entladung...\n");
    PostMessage('MN_x');
}

// With more than one record beyond those listed, "...." follows them and stands for the last one listed.
void MnyWin::AddRecords(int32 type, int32 lastIndex, const std::function<std::optional<Record>(int32)>& recordAt)
{
    // `lastIndex` is an index: with 5 there are six records and all are listed; with 6 there are
    // seven, and five are listed before the "....". An empty list passes a negative index and adds
    // nothing.
    const bool shortened = lastIndex > kListedRecords;
    const int32 last = shortened ? kListedRecords - 1 : lastIndex;
    for (int32 index = 0; index <= last; ++index) {
        if (const std::optional<Record> record = recordAt(index))
            AddItem(new Entry(record->name, type, record->id));
    }
    if (!shortened)
        return;
    if (const std::optional<Record> record = recordAt(kListedRecords - 1))
        AddItem(new Entry("....", type, record->id));
}

void MnyWin::AddItem(BListItem* item)
{
    // fItems takes ownership, and the list gets the same pointer for display.
    fItems.emplace_back(item);
    fList->AddItem(item);
}

void MnyWin::AnnounceSelection()
{
    // Group headings and the "empty" lines are plain string items, and without a selection there
    // is no item; in all these cases the cast gives null and nothing is posted.
    const auto* entry = dynamic_cast<const Entry*>(fList->ItemAt(fList->CurrentSelection()));
    if (entry != nullptr)
        PostMessage(&entry->message);
}

void MnyWin::WhatsUp(BMessage* message)
{
    if (message == nullptr) {
        kit::Trace("NULL Messsage\n");
        return;
    }
    if (message->what != 'MN_x') {
        kit::Trace("Wrong Messsage\n");
        message->PrintToStream();
        return;
    }

    // The defaults stand for the exchange page, which FillProjectData relies on when it posts the
    // message without fields.
    const int32 type = message->GetInt32("_type", kPageEntry);
    const int32 index = message->GetInt32("_index", kExchangePage);
    HideAll();
    Draw(Bounds());
    switch (type) {
    case kPageEntry:
        ShowPage(index);
        break;
    case kOrderEntry:
        ShowOrder(index);
        break;
    case kWorkerEntry:
        ShowWorker(index);
        break;
    default:
        break;
    }
}

void MnyWin::HideAll()
{
    // BView counts nested Hide calls, so hiding a hidden view once more would leave it hidden
    // after the next Show.
    for (BView* view : std::initializer_list<BView*> { fDefaults, fExchange, fImport, fCostScroller }) {
        if (!view->IsHidden())
            view->Hide();
    }
}

void MnyWin::ShowPage(int32 index)
{
    SetInfo(Tr(curlab, index + 1));
    switch (index) {
    case kDefaultsPage:
        fDefaults->Show();
        // Only this page clears the cost text and forgets the shown record. The other two keep
        // both, so RefreshCosts still updates the hidden text.
        fCostText->SetText(" ");
        fShownOrder = -1;
        fShownWorker = -1;
        break;
    case kExchangePage:
        fExchange->Show();
        // The page opens on the master currency until another one has been chosen here.
        if (fRememberedIndex > 90) {
            // Posted rather than handled directly, because MessageReceived first has to take the
            // code from "_name" before EditExchange runs.
            BMessage choice('MN_i');
            choice.AddString("_name", cdTarget);
            PostMessage(&choice);
        }
        break;
    case kImportPage:
        fImport->Show();
        break;
    default:
        break;
    }
}

void MnyWin::ShowOrder(int32 id)
{
    fCostScroller->Show();
    const Order* order = STOrder::getSTOrder() ? STOrder::getSTOrder()->GetOrderWithID(id) : nullptr;
    // The id comes from a list built earlier, so the order may have been deleted since. Rebuilding
    // the list removes the dead entry.
    if (order == nullptr) {
        kit::Trace("Lost Order-Pointer.. [%d]", id);
        ProjectLock::Pause(50'000);
        FillProjectData();
        return;
    }

    SetInfo(Tr(progn, 7) + order->name);
    // The info line and both ids are set before the cost text is made, while the order is still
    // certain to exist.
    fShownOrder = id;
    fShownWorker = -1;
    // The cost text may wait on an alert, during which the order may go.
    order->CalcCostInfo(fCostText);
    // Built from `id` and not from `order`, which must not be used once CalcCostInfo has returned.
    BMessage selection('OUIx');
    selection.AddInt32("order", id);
    PostToApp(selection);
}

void MnyWin::ShowWorker(int32 id)
{
    fCostScroller->Show();
    const STWorker* workers = STWorker::getSTWorker();
    const Worker* worker = workers ? workers->GetWorkerWithID(id) : nullptr;
    if (worker == nullptr) {
        kit::Trace("Lost Worker-Pointer.. [%d]", id);
        ProjectLock::Pause(50'000);
        FillProjectData();
        return;
    }

    SetInfo(Tr(progn, 6) + worker->name);
    fShownWorker = id;
    fShownOrder = -1;
    BMessage selection('WUIx');
    // Looked up before CalcCostInfo, so that neither `workers` nor `worker` is used after it.
    // Unlike the message for an order, this one carries the result of FindWorkerNrOverID and not
    // the id.
    selection.AddInt32("worker", workers->FindWorkerNrOverID(id));
    worker->CalcCostInfo(fCostText);
    PostToApp(selection);
}

// The order window has changed the memos of an order.
void MnyWin::RefreshCosts()
{
    const STOrder* orders = STOrder::getSTOrder();
    // When a worker or no record is shown, fShownOrder is -1 and the change is ignored; a deleted
    // order is ignored as well.
    const Order* order = orders && fShownOrder >= 0 ? orders->GetOrderWithID(fShownOrder) : nullptr;
    if (order == nullptr)
        return;
    order->CalcCostInfo(fCostText);
    SetInfo("..needs update");
}

void MnyWin::SetInfo(const std::string& text)
{
    fInfo->SetText(text.c_str());
}

void MnyWin::SetDefaultCurrency(uint32 what)
{
    // A reference to the chosen setting, so the assignment below changes the shared value itself.
    // MessageReceived lets only three codes through, which leaves 'MN_c' for the last branch.
    std::string& currency = what == 'MN_a' ? cdWorker : what == 'MN_b' ? cdMaterial : cdTarget;
    // At most seven characters are kept; a shorter code is taken whole.
    currency = fChosenCode.substr(0, kCurrencyCodeSize);
    fDefaults->Invalidate();
}
