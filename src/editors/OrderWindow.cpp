/*
 * Builds and runs the window that shows one order at a time: its fields above, and below them
 * either the layout of its subjobs or the memo panel, as memo_mode says. The constructor creates
 * the views in an order that depends on the window's height, then shows the order at index o_ptr
 * through ZeigeOrder. Controls send four-character codes, and MessageReceived offers each one
 * first to the display handler, then to the subjob handler, and after that drops it, forwards it
 * to the application, gives it to the memo panel or handles it itself. DispatchMessage holds the
 * project lock around this.
 */
#include "editors/OrderWindow.h"

#include "base/FourCharCode.h"
#include "base/Output.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "editors/LinkTank.h"
#include "editors/Material2Tank.h"
#include "editors/ProzView.h"
#include "exchange/XmlSplice.h"
#include "kit/app/Application.h"
#include "kit/interface/Box.h"
#include "kit/interface/MenuBar.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/SeparatorItem.h"
#include "kit/interface/TextControl.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Colors.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "widgets/EMenuField.h"
#include "widgets/FlipView.h"
#include "widgets/MenuItems.h"
#include "widgets/TIOView.h"
#include "widgets/WindowKeys.h"
#include "widgets/XButton.h"
#include "widgets/clView.h"

#include <algorithm>

namespace {

constexpr float kMaxWidth = 1200;
constexpr float kCollapsedHeight = 106;
constexpr float kMaxHeight = 800;
constexpr float kMaxHeightWithStrip = 900;
// The destructor keeps the frame with this height, which the strip then expands the window to.
constexpr float kExpandedHeight = 398;
constexpr float kHoursFieldWidth = 165;
constexpr rgb_color kMemoPanelColor { 100, 150, 200, 255 };

// These go to the memo panel in either mode, unlike the mouse wheel, which reaches it only while
// it is shown.
constexpr uint32 kMemoCodes[] = { 'MT_w', 'MTbe', 'MTdc', 'MTmy', 'MTne', 'eMem' };
constexpr uint32 kForwardedCodes[] = { 'foLT', 'foST', 'RPDL', 'WQCO', 'WQWO' };
constexpr uint32 kIgnoredCodes[] = { 'TICK', B_KEY_UP, B_MODIFIERS_CHANGED, '_PBL', B_UNMAPPED_KEY_DOWN };

// The background box takes the keys that no control wants, and hands them to the window.
class OrderBox : public BBox {
public:
    explicit OrderBox(BRect frame)
        : BBox(frame, "obox", B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS, B_PLAIN_BORDER)
    {
    }

    void KeyDown(const char* bytes, int32 numBytes) override
    {
        // The bytes alone lack the rest of the key event, which KeyByOpen is given, so the
        // window's current message is passed on instead. MessageReceived is called directly and
        // not posted, so the key is handled within the same dispatch and under its lock.
        BMessage* message = Window() ? Window()->CurrentMessage() : nullptr;
        if (message && message->what == B_KEY_DOWN)
            Window()->MessageReceived(message);
        else
            BBox::KeyDown(bytes, numBytes);
    }
};

// Measures a bar that is never attached to a window. The controls need the height before the real
// bar is made, and they keep the same place when BuildMyMenu makes none.
float MenuBarHeight()
{
    BMenuBar probe(BRect(0, 0, 100, 10), "probe");
    float width = 0;
    float height = 0;
    probe.GetPreferredSize(&width, &height);
    return height;
}

BMenuItem* AddItem(BMenu* menu, const char* label, uint32 code, bool toApplication = false)
{
    // Without a target of its own an item sends to the window that its menu is in; with
    // toApplication the message passes this window by.
    auto* item = new BMenuItem(label, new BMessage(code));
    if (toApplication)
        item->SetTarget(be_app_messenger);
    menu->AddItem(item);
    return item;
}

} // namespace

OrderWindow::OrderWindow(BRect frame)
    : BWindow(frame, "Order", B_TITLED_WINDOW, B_NOT_ZOOMABLE | B_ASYNCHRONOUS_CONTROLS)
    , but_h(BU_hoehe > 30 ? 24 : BU_hoehe)
{
    SetSizeLimits(frame.Width(), kMaxWidth, kCollapsedHeight, kMaxHeight);
    Prefs::getSTPrefs()->orderWindowOpen = true;

    fBox = new OrderBox(Bounds());
    fBox->SetViewColor(backcolor);
    fBox->SetLowColor(backcolor);
    fBox->SetHighColor(backcolor);
    AddChild(fBox);
    // Together with OrderBox::KeyDown this brings key presses to the window; MessageReceived hands
    // them to KeyByOpen.
    PassWindowKeys(fBox, kKeyFromOrderWindow);

    const float menuHeight = MenuBarHeight();
    BuildControls(menuHeight);
    BuildMyMenu();
    BuildStrip(menuHeight);
    BuildLayoutView(menuHeight);

    // The window opens collapsed.
    SetSizeLimits(frame.Width(), kMaxWidth, kCollapsedHeight, kMaxHeightWithStrip);
    SetFlags(Flags() | B_NOT_V_RESIZABLE);
    // Must come after BuildLayoutView and before BuildEditors. At height 106 the layout's bottom
    // would be about 106 - 45 = 61, above its top at y0 + 84. The editor fields, in turn, are
    // placed from the bottom edge that the collapsed window has.
    ResizeTo(frame.Width(), kCollapsedHeight);
    BuildEditors();

    const STWorker* workers = STWorker::getSTWorker();
    // A "(" in the workers' project name makes this a net client: user_ok goes off, which also
    // stops the date pickers below, and the menu bar is disabled. The bar must exist by now, so
    // this follows BuildMyMenu.
    if (workers && workers->projectName.find('(') != std::string::npos) {
        STWorker::getSTWorker()->netClient = true;
        user_ok = false;
        if (fMenuBar)
            fMenuBar->SetEnabled(false);
    }

    // Nobody else knows the window yet, so it needs no lock.
    ZeigeOrder(o_ptr);
    const STOrder* orders = STOrder::getSTOrder();
    SetTitle((std::string(Tr(progn, 7)) + (orders ? orders->projectName : std::string())).c_str());
    UpdateOrderPopUp();
    StripChanged();
}

OrderWindow::~OrderWindow()
{
    const ProjectLock lock;
    Prefs* prefs = Prefs::getSTPrefs();
    // Moving and widening by the user are kept, while the height always goes back to one value,
    // whether the strip is open or not.
    BRect frame = Frame();
    frame.bottom = frame.top + kExpandedHeight;
    prefs->o_win_rect = frame;
    prefs->orderWindowOpen = false;
    prefs->SaveWin();
    if (HasOption(kOptionSaveOnWindowClose))
        PostToApp('S_DA');
    // The bars belong to their orders and must not go with the view tree.
    fLayout->DeleteAllChilds();
    kbo_ord = 0;
    PostToApp('WQOC');
}

void OrderWindow::BuildControls(float y0)
{
    // The left controls end and the right ones begin close to the middle: for a right edge of 609
    // they end at 290 and start at 300.
    const float right = fBox->Bounds().right;
    const float half = right / 2.1f;
    const float fields = right / 2.03f;
    const float fieldsRight = right - 8 - BU_breite;

    fOrderSelector = new clView(
        BRect(4, y0 + 5, 76, y0 + 22), Tr(o_labs, 0), "", clView::kBox, B_FOLLOW_LEFT | B_FOLLOW_TOP, BMessage('SAOx'));
    fOrderSelector->SetName("ordernr");
    fBox->AddChild(fOrderSelector);

    fName = new BTextControl(
        BRect(78, y0 + 4, half, y0 + 14), "onam", nullptr, "-", new BMessage('OA_N'), B_FOLLOW_LEFT_RIGHT);
    fInfoA = new BTextControl(BRect(4, y0 + 27, half, y0 + 41), "InfoA", Tr(o_labs, 1), "-", new BMessage('OA_Z'));
    fInfoB = new BTextControl(BRect(82, y0 + 50, half, y0 + 57), "infoB", Tr(o_labs, 2), "-", new BMessage('OA_U'));
    // In the order of the loop below: fName has no label and needs no divider, fInfoA gets a fixed
    // one, and fInfoB's follows the width of its label plus 10. A control added to the loop needs
    // an entry here.
    const float dividers[] = { 0, 74, fInfoB->StringWidth(Tr(o_labs, 2)) + 10 };
    int divider = 0;
    for (BTextControl* control : { fName, fInfoA, fInfoB }) {
        // A text control is as high as its font needs, whatever its frame says.
        control->ResizeToPreferred();
        control->SetDivider(dividers[divider++]);
        fBox->AddChild(control);
    }

    fStatusMenu = BuildStatusMenu();
    fStatusField = new EMenuField(BRect(fields, y0 + 5, fieldsRight, y0 + 24), "O_Stat", Tr(o_labs, 9), fStatusMenu,
        true, B_FOLLOW_RIGHT | B_FOLLOW_TOP);
    fStatusField->SetAlignment(B_ALIGN_RIGHT);
    fBox->AddChild(fStatusField);

    fDeadline = new clView(BRect(fields, y0 + 31, fieldsRight, y0 + 46), "", "2001/06/23", clView::kHoverButton,
        B_FOLLOW_RIGHT | B_FOLLOW_TOP, BMessage('OA_D'));
    fPlanDate = new clView(BRect(fields, y0 + 52, fieldsRight, y0 + 67), "", "2001/06/23", clView::kHoverButton,
        B_FOLLOW_RIGHT | B_FOLLOW_TOP, BMessage('OA_W'));
    fDeadline->SetName("deadline");
    fPlanDate->SetName("plandate");
    for (clView* field : { fDeadline, fPlanDate }) {
        field->cornerMark = true;
        fBox->AddChild(field);
    }
    // Both date fields were made with an empty caption. SetCaptions fills them in here and again
    // when the language changes, so the labels are chosen in one place.
    SetCaptions();

    fLinks = new LinkTank(BRect(right - 4 - BU_breite, y0 + 4, right - 4, y0 + 67), "o2lt", 0, nullptr);
    BFont font(be_plain_font);
    font.SetSize(FO_SIZE);
    fLinks->SetFont(&font);
    fBox->AddChild(fLinks);
}

BPopUpMenu* OrderWindow::BuildStatusMenu()
{
    auto* menu = new BPopUpMenu("OStatus", true, true);
    menu->SetTriggersEnabled(false);
    for (int32 status = kOrderPreview; status <= kOrderBreak; ++status) {
        auto* message = new BMessage('O_ST');
        // The message carries the entry of o_mesx for the status, not the label shown, so what
        // InputRules receives does not change with the labels.
        message->AddString("O_Stat", o_mesx[status]);
        menu->AddItem(new BMenuItem(Tr(o_stat, status), message));
    }
    // ItemAt takes a position, so the status serves as an index here; that fits as long as the
    // statuses count up from 0 in the order of the items.
    menu->ItemAt(kOrderPreview)->SetMarked(true);
    return menu;
}

void OrderWindow::BuildMyMenu()
{
    // Without a project the window gets no menu bar, which is why the constructor and StripChanged
    // test fMenuBar before using it.
    if (!STOrder::getSTOrder()) {
        kit::Trace("-no orders -retA\n");
        return;
    }
    fMenuBar = new BMenuBar(BRect(0, 0, fBox->Bounds().right, 10), "xMenu");
    auto* menu = new BMenu(Tr(templn, 10));
    AddItem(menu, Tr(calmnu, 15), 'OADD', true);
    menu->AddItem(new BSeparatorItem);
    AddItem(menu, Tr(calmnu, 14), 'foLT');
    AddItem(menu, Tr(templn, 6), 'foST');
    menu->AddItem(new BSeparatorItem);
    AddItem(menu, Tr(pb_lab, 3), 'ODel');
    fMenuBar->AddItem(menu);

    auto* view = new BMenu(Tr(templn, 11));
    AddItem(view, Tr(o_labs, 17), 'GROW', true);
    view->AddItem(new BSeparatorItem);
    AddItem(view, Tr(butlab, 13), 'O2dt');
    AddItem(view, Tr(butlab, 14), 'O2dt');
    view->AddItem(new BSeparatorItem);
    AddItem(view, Tr(o_labs, 20), 'OPCL');
    fMenuBar->AddItem(view);
    fBox->AddChild(fMenuBar);
}

void OrderWindow::BuildStrip(float y0)
{
    // The strip reports a change with 'GrOW', which leads to StripChanged. 'GROW' differs only in
    // one letter's case and goes the other way: it makes the window call Remote on the strip.
    fStrip = new FlipView(BRect(4, y0 + 50, 4 + 8 + BU_breite, y0 + 65), "flv", BMessage('GrOW'));
    fBox->AddChild(fStrip);

    struct Button {
        const char* name;
        const char* label;
        uint32 code;
        int icon;
    };
    const Button buttons[] = {
        { "o2c", Tr(butlab, 0), 'WQCO', XButton::kIconCalendar },
        { "o2w", Tr(butlab, 1), 'WQWO', XButton::kIconWorker },
        { "> ", "", 'O2dt', XButton::kIconMemo },
        { "obwd", Tr(butlab, 5), 'OBWD', XButton::kIconBack },
        { "ofwd", Tr(butlab, 6), 'OFWD', XButton::kIconForward },
    };
    // Each button takes but_h plus a gap of 3. With but_h at 24 the tops are 47, 74, 101, 128 and
    // 155.
    float top = 23;
    for (const Button& entry : buttons) {
        top += but_h;
        auto* button = new XButton(BRect(4, top, 4 + BU_breite, top + but_h), entry.name, entry.label,
            BMessage(entry.code), B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
        button->SetBitmap(entry.icon);
        button->ResizeTo(BU_breite, but_h);
        fStrip->AddChild(button);
        // The mode button is found by its code and kept, since SwitchMode changes its text and
        // icon; its label in the table is empty for the same reason. Without an 'O2dt' entry the
        // SetText below would have no button.
        if (entry.code == 'O2dt')
            fModeButton = button;
        top += 3;
    }
    fModeButton->SetText(Tr(butlab, 14), false);

    // This is the sixth place in the same row of buttons: 6 * 24 + 38 = 182, which is 27 below the
    // fifth at 155. A button added to the table above would need this formula changed as well.
    top = 6 * but_h + 38;
    fDeleteButton = new XButton(BRect(4, top, 4 + BU_breite, top + but_h), "odel", Tr(pb_lab, 3), BMessage('ODel'),
        B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
    fDeleteButton->SetBitmap(XButton::kIconTrash);
    fDeleteButton->ResizeTo(BU_breite, but_h);
    fDeleteButton->Hide();
    fStrip->AddChild(fDeleteButton);
}

void OrderWindow::BuildLayoutView(float y0)
{
    const BRect bounds = fBox->Bounds();
    // The scroll view puts its bars outside this frame, so the margins of 22 and 45 leave room for
    // them, and at the bottom also for the editor fields, which start 26 above the edge.
    fLayout = new ProzView(BRect(20 + BU_breite, y0 + 84, bounds.right - 22, bounds.bottom - 45));
    fLayoutScroller = new BScrollView(
        "bsv_main", fLayout, B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS, true, true, B_FANCY_BORDER);
    fLayoutScroller->ScrollBar(B_HORIZONTAL)->SetProportion(0.75f);
    fLayoutScroller->ScrollBar(B_HORIZONTAL)->SetSteps(50, 100);
    fLayoutScroller->ScrollBar(B_VERTICAL)->SetProportion(0.75f);
    fLayoutScroller->ScrollBar(B_VERTICAL)->SetSteps(15, 30);
    fBox->AddChild(fLayoutScroller);

    // The memo panel covers the same area as the layout. It starts hidden because memo_mode 0
    // shows the layout, and SwitchMode swaps the two.
    fMemos = new Material2Tank(BRect(20 + BU_breite, y0 + 75, bounds.right - 7, bounds.bottom - 25));
    fMemos->SetViewColor(kMemoPanelColor);
    fMemos->Hide();
    fBox->AddChild(fMemos);
}

void OrderWindow::BuildEditors()
{
    const BRect bounds = fBox->Bounds();
    fHoursField = new TIOView(BRect(BU_breite + 20, bounds.bottom - 26, BU_breite + 20 + kHoursFieldWidth, 0), "pbtim",
        Tr(o_labs, 6), BMessage('PBRU'));
    fTextField = new TIOView(
        BRect(BU_breite + 190, bounds.bottom - 26, bounds.right - 65, 0), "pbinf", Tr(o_labs, 8), BMessage('PBIF'));
    for (TIOView* field : { fHoursField, fTextField }) {
        field->SetResizingMode(B_FOLLOW_LEFT | B_FOLLOW_BOTTOM);
        field->Hide();
        fBox->AddChild(field);
    }
}

void OrderWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
    const ProjectLock lock;
    BWindow::DispatchMessage(message, handler);
}

void OrderWindow::MessageReceived(BMessage* message)
{
    const uint32 code = message->what;
    kit::Trace("[OrderWindow]: '%s'\n", long2asc(code).c_str());
    // The two handlers return true for a code they know, even if they did nothing with it, so that
    // code goes no further. A code they take over must therefore not be expected in the switch
    // below.
    if (HandleDisplayMessage(message) || HandleSubjobMessage(message) || IsOneOf(code, kIgnoredCodes))
        return;
    if (IsOneOf(code, kForwardedCodes)) {
        PostToApp(*message);
        return;
    }
    // In layout mode a wheel message fails this test and is dropped by its own case in the switch.
    if (IsOneOf(code, kMemoCodes) || (code == B_MOUSE_WHEEL_CHANGED && memo_mode == 1)) {
        fMemos->MessageReceived(message);
        return;
    }

    switch (code) {
    case 'ORPR':
        ViewPrint(fBox);
        break;
    case 'O2dt':
        SwitchMode();
        break;
    case 'GROW':
        fStrip->Remote();
        break;
    case 'GrOW':
        StripChanged();
        break;
    case '2123':
        ExtendMenu();
        break;
    case '2000':
        PostMessage(B_QUIT_REQUESTED);
        break;
    case B_LOCALE_CHANGED:
    case 'sMLC':
        SetCaptions();
        break;
    case B_SIMPLE_DATA:
        XML_Splice(message, kImportOrders);
        break;
    case B_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
        KeyByOpen(0, message, kKeyFromOrderWindow);
        break;
    case B_MOUSE_WHEEL_CHANGED:
        break;
    default:
        kit::Trace("OrderWindow ? '%s' ...\n", long2asc(code).c_str());
    }
}

// What changes which order is shown, or its fields.
bool OrderWindow::HandleDisplayMessage(BMessage* message)
{
    switch (message->what) {
    case 'OUIx':
        // The message names the order, while the window keeps its index in o_ptr. Stepping back
        // and forward and 'OSAM' start from that index.
        o_ptr = IndexOfOrder(message->GetInt32("order", 0));
        ZeigeOrder(o_ptr, 0, message);
        break;
    case 'OBWD':
        // With o_ptr at 0 this passes -1, and the forward step can likewise pass an index beyond
        // the last order, so ZeigeOrder has to cope with both.
        ZeigeOrder(o_ptr - 1);
        break;
    case 'OFWD':
        ZeigeOrder(o_ptr + 1);
        break;
    case 'OSAM':
        ZeigeOrder(o_ptr);
        break;
    case 'OUPU':
        UpdateOrderPopUp();
        break;
    case 'SAOx':
        SelectAnyOrder();
        break;
    case B_MOUSE_DOWN:
        MouseClicked();
        break;
    case 'OA_N':
    case 'OA_Z':
    case 'OA_U':
        InputNames();
        break;
    case 'O_ST':
        InputRules(message);
        break;
    case 'OA_D':
        // The picker is told which field it serves and which code to answer with. The chosen day
        // comes back as "cday" in 'OTID' or 'OTIW', so the two codes must stay paired with the two
        // fields here and below.
        if (user_ok)
            GetCDay(fDeadline, 'OTID');
        break;
    case 'OA_W':
        if (user_ok)
            GetCDay(fPlanDate, 'OTIW');
        break;
    case 'OTID':
    case 'OTIW':
        (message->what == 'OTID' ? fDeadline : fPlanDate)->SetText(message->GetString("cday", ""), true);
        // The date is put into its field first, as InputNames is called without the message and
        // the same way as for the name fields.
        InputNames();
        break;
    default:
        return false;
    }
    return true;
}

// What changes the subjobs or the order as a whole.
bool OrderWindow::HandleSubjobMessage(BMessage* message)
{
    switch (message->what) {
    case 'OADW':
        AddProzBalken(message->GetRect("a_rect"));
        break;
    case 'OCHK':
        RescanOrder(o_ptr, true);
        break;
    case 'OSUM':
        StdInOut(1, message);
        break;
    case 'OxSS':
        StdInOut(0, nullptr);
        break;
    case 'PBRU':
        SetProzBalkStd();
        break;
    case 'PBIF':
        InfoInOut(message);
        break;
    case 'ODel':
        DeleteOneOrder(o_ptr);
        break;
    case 'ONA_':
        SaveTemplate(message, o_ptr);
        break;
    case 'OPCL':
        ProzToClipboard();
        break;
    default:
        return false;
    }
    return true;
}

bool OrderWindow::QuitRequested()
{
    kbo_ord = 0;
    return true;
}

void OrderWindow::FrameMoved(BPoint position)
{
    OWin_X = position.x;
    OWin_Y = position.y;
}

void OrderWindow::FrameResized(float, float)
{
    // Runs in both modes, before the layout is touched, so no editor field stays open over a
    // layout whose size has changed.
    CloseEditorFields();
    if (memo_mode == 0) {
        fLayoutScroller->Invalidate();
        fLayout->Invalidate();
        fLayout->CheckScrolls();
    }
    fMemos->Invalidate();
    last_bounds = Bounds();
}

void OrderWindow::SwitchMode()
{
    // Flips the mode whoever sent 'O2dt', the strip button or either of the two menu items. The
    // mode changes before ZeigeOrder is called, so that the order is shown again with the new mode
    // in force.
    memo_mode = memo_mode == 0 ? 1 : 0;
    if (memo_mode == 1) {
        // Hide and Show are counted per view, so each switch has to make exactly one call on each
        // of the two; a second Hide would keep a view hidden after the next Show.
        fLayoutScroller->Hide();
        fMemos->Show();
    } else {
        fMemos->Hide();
        fLayoutScroller->Show();
    }
    ZeigeOrder(o_ptr);
    // The button names the view that a click leads to, not the present one: in memo mode it shows
    // the chart icon, in layout mode the memo icon.
    fModeButton->SetText(Tr(butlab, memo_mode == 1 ? 13 : 14), false);
    fModeButton->SetBitmap(memo_mode == 1 ? XButton::kIconChart : XButton::kIconMemo);
    fModeButton->Invalidate();
    StdInOut(0, nullptr);
}

void OrderWindow::StripChanged()
{
    CloseEditorFields();
    // The condition for the 'OPCL' item joins both states: the strip must be expanded and the
    // layout, not the memo panel, must be in view.
    if (fMenuBar)
        SetItemTo(fMenuBar, 'OPCL', nullptr, fStrip->IsExpanded() && memo_mode == 0, "OrderWindow", false);
}

void OrderWindow::SetCaptions()
{
    fDeadline->SetPrevText(Tr(o_labs, 3), true);
    fPlanDate->SetPrevText(Tr(o_labs, 4), true);
}

void OrderWindow::CloseEditorFields()
{
    for (TIOView* field : { fHoursField, fTextField }) {
        // A field that is already hidden is left alone, since a second Hide would need a second
        // Show to undo it. The null test allows for a call before BuildEditors.
        if (!field || field->IsHidden())
            continue;
        field->DecBTC();
        field->Hide();
    }
}
