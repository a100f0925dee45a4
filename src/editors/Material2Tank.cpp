/*
 * Edits an order's memo lines through one child view per line and a shared set of fields for
 * amount and currency. The string list in the order is the data; the views are rebuilt from it
 * whenever a line is added or removed. fEditIndex names the line being edited, -1 for none, and
 * ties the list, the views and the fields together. Clicks arrive as 'eMem' from the lines and
 * values as 'MTbe', 'MTmy' or 'MT_w'; both lead to WriteMtItem, which puts text, amount and
 * currency together into one string. After fEditIndex changes, ShowMtItem and SetButtonState bring
 * the controls up to date.
 */
#include "editors/Material2Tank.h"

#include "base/Alerts.h"
#include "base/Drawing.h"
#include "base/FourCharCode.h"
#include "base/MenuSearch.h"
#include "base/Post.h"
#include "editors/Memo2Tank.h"
#include "editors/MemoLine.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/Button.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/Window.h"
#include "kit/storage/GenericIcons.h"
#include "kit/support/Autolock.h"
#include "kit/support/Trace.h"
#include "model/Order.h"
#include "model/STMoney.h"
#include "settings/Colors.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Settings.h"
#include "widgets/EMenuField.h"
#include "widgets/TIOView.h"

#include <algorithm>

namespace {

constexpr rgb_color kAreaColor { 242, 242, 242, 255 };
constexpr rgb_color kButtonLowColor { 216, 216, 216, 255 };
constexpr rgb_color kTitleColor { 10, 10, 10, 255 };
constexpr float kMemoHeight = 50;
constexpr float kMemoGap = 4;
constexpr float kMemoNarrowing = 26;
constexpr float kCurrencyLeft = 235;
constexpr float kCurrencyWidth = 320;
// The pop-up moves a currency chosen from below its first favourites up to the top.
constexpr int32 kFirstMovedPosition = 5;

// Dropped without a trace at the top of MessageReceived. Key presses and the mouse wheel are not
// listed, as they have cases of their own.
constexpr uint32 kIgnoredInput[] = { B_KEY_UP, B_UNMAPPED_KEY_UP, B_UNMAPPED_KEY_DOWN, B_MODIFIERS_CHANGED,
    B_MOUSE_DOWN, B_MOUSE_UP, B_MOUSE_MOVED, 'TICK', '_PBL' };

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.starts_with(prefix);
}

} // namespace

Material2Tank::Material2Tank(BRect frame)
    : BView(frame, "m2Tank", B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS)
{
    const float width = frame.Width();
    const float height = frame.Height();
    const float line = height / 5;
    SetViewColor(backcolor);

    // The buttons stand in the fourth and fifth of five equal strips. At a height of 200 a strip
    // is 40, so New runs from 122 to 142 and Delete from 163 to 183.
    fNewButton = new BButton(BRect(4, 3 * line + 2, 60, 3 * line + 22), "fNew", Tr(calmnu, 4), new BMessage('MTne'));
    fDeleteButton
        = new BButton(BRect(4, 4 * line + 3, 60, 4 * line + 23), "fDec", Tr(w_labs, 10), new BMessage('MTdc'));
    AddChild(fNewButton);
    AddChild(fDeleteButton);

    fArea = new BView(BRect(70, 8, width - 20, height - 32), "memos_view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    fArea->SetViewColor(kAreaColor);
    fAreaScroller = new BScrollView("sct", fArea, B_FOLLOW_ALL_SIDES, 0, false, true);
    AddChild(fAreaScroller);

    fAmount = new TIOView(BRect(70, height - 26, 230, height - 4), "fko", Tr(o_labs, 13), BMessage('MTbe'));
    fAmount->SetResizingMode(B_FOLLOW_LEFT | B_FOLLOW_BOTTOM);
    AddChild(fAmount);

    fCurrencyMenu = new BPopUpMenu("n/a", true, true);
    STMoney::getSTMoney()->FillMoneyPopUp(fCurrencyMenu, 'MT_w', false);
    // In an order window of its least width the page is narrower than the field would reach, which then lost its
    // frame and the name of its currency at the page's edge.
    const float currencyRight = std::min(kCurrencyLeft + kCurrencyWidth, width - 4);
    // On a page 500 wide the field runs from 235 to 496; from a width of 559 it has its full 320.
    fCurrencyField = new EMenuField(BRect(kCurrencyLeft, height - 26, currencyRight, height + 2), "mny", Tr(w_labs, 18),
        fCurrencyMenu, true, B_FOLLOW_LEFT | B_FOLLOW_BOTTOM);
    AddChild(fCurrencyField);

    // The currency of the line being edited; the pop-up only chooses it.
    fCurrencyValue = new TIOView(BRect(0, 0, 100, 0), "fmo", Tr(w_labs, 18), BMessage('MTmy'));
    // Stays hidden and serves as the store for the currency code, which WriteMtItem reads from
    // here and not from the pop-up.
    fCurrencyValue->Hide();
    AddChild(fCurrencyValue);

    fIcon = std::make_unique<BBitmap>(BRect(0, 0, 31, 31), B_RGBA32);
    kit::DrawFolderIcon(*fIcon);
}

Material2Tank::~Material2Tank()
{
    // Clears the lines' shared master along with the lines, so that none of them can send a click
    // to a page that is being destroyed.
    DeleteMemosFromView();
}

std::vector<std::string>* Material2Tank::Lines() const
{
    return fOrder ? fList : nullptr;
}

// The views come in the order in which AddMemosToView added them, so position n belongs to line n
// of the list; WriteMtItem relies on this. The result is a separate vector, which lets
// DeleteMemosFromView remove children while it walks through it.
std::vector<Memo2Tank*> Material2Tank::Memos() const
{
    std::vector<Memo2Tank*> memos;
    for (int32 index = 0; BView* child = fArea->ChildAt(index); ++index) {
        if (auto* memo = dynamic_cast<Memo2Tank*>(child))
            memos.push_back(memo);
    }
    return memos;
}

void Material2Tank::SetListPtr(std::vector<std::string>* list, Order* order)
{
    if (order)
        fOrder = order;
    fList = list;
    SetViewColor(backcolor);
    SetLowColor(backcolor);
    fArea->SetViewColor(kAreaColor);
    // Runs after fOrder is set, so with a live order the page takes that order's status colour in
    // place of the backcolor set above.
    DeleteMemosFromView();
    if (std::vector<std::string>* lines = Lines()) {
        fCount = static_cast<int32>(lines->size());
        fHasLines = fCount > 0;
        AddMemosToView();
    } else {
        fCount = 0;
        fHasLines = false;
        kit::Trace("matl-list is NULL\n");
    }
    // The old index belonged to the former list and could name a wrong line in this one.
    fEditIndex = -1;
    SetButtonState();
    Invalidate();
}

void Material2Tank::DeleteMemosFromView()
{
    if (const Order* order = fOrder.Get()) {
        SetViewColor(order->StatusColor());
        SetLowColor(ViewColor());
    }
    // Back to the top first, since new lines are placed from the top of the area.
    fArea->ScrollTo(0, 0);
    for (Memo2Tank* memo : Memos()) {
        // The master is shared by the lines, and SetMaster refuses a new one while another is set.
        // It must be cleared before AddMemosToView can set it again.
        Memo2Tank::SetMaster(nullptr);
        memo->RemoveSelf();
        delete memo;
    }
    fArea->Invalidate();
}

void Material2Tank::AddMemosToView()
{
    // Rebuilds every line, so a Memo2Tank pointer taken before this call is no longer valid after
    // it.
    DeleteMemosFromView();
    const std::vector<std::string>* lines = Lines();
    if (!lines)
        return;
    const BAutolock lock(Window());
    const float width = fArea->Bounds().Width() - kMemoNarrowing;
    float top = kMemoGap;
    for (size_t index = 0; index < lines->size(); ++index) {
        // Each line is 50 high with a gap of 4, which puts the tops at 4, 58, 112 and so on. The
        // index given here is the one that comes back as "_dIdx" in a click.
        auto* memo = new Memo2Tank(BRect(kMemoGap, top, kMemoGap + width, top + kMemoHeight), "M2T", (*lines)[index],
            static_cast<int32>(index));
        fArea->AddChild(memo);
        top = memo->Frame().bottom + kMemoGap;
    }
    if (!lines->empty())
        Memo2Tank::SetMaster(this);
    FixScrollbars();
}

void Material2Tank::NewMtItem()
{
    std::vector<std::string>* lines = Lines();
    if (!lines)
        return;
    // The size is read before the append and so equals the new line's index: with three lines
    // there, the new one gets 3.
    lines->push_back(NewMemoLine(lines->size(), cdMaterial));
    fCount = static_cast<int32>(lines->size());
    AddMemosToView();
    fHasLines = true;
    FixScrollbars();
}

// Builds the line from three places: the text from its view, the amount from fAmount and the
// currency from the hidden field. These must hold the values of line fEditIndex when this is
// called.
void Material2Tank::WriteMtItem()
{
    std::vector<std::string>* lines = Lines();
    // The size is cast to a signed number, so an index of -1 passes this test and is caught by the
    // next one.
    if (!lines || fEditIndex >= static_cast<int32>(lines->size())) {
        kit::Trace("Bad: MemoNr2Edit >%d\n", fCount);
        return;
    }
    if (fEditIndex < 0) {
        kit::Trace("Bad: MemoNr2Edit <0\n");
        return;
    }
    const std::vector<Memo2Tank*> memos = Memos();
    if (fEditIndex >= static_cast<int32>(memos.size())) {
        kit::Trace("bad cc Itrem!\n");
        return;
    }

    Memo2Tank* memo = memos[fEditIndex];
    const WrittenMemo written = WriteMemoLine(memo->Text(), fAmount->Text(), fCurrencyValue->Text());
    (*lines)[fEditIndex] = written.line;
    // The view takes the line as written and not as typed, so that a cut shows at once.
    memo->SetLine(written.line);
    memo->MakeFocus();
    PostToApp('MT__');
    // Last, as the notice lets other windows at the project.
    if (written.cut)
        AnyAlert("please use only 500 Byte..");
}

void Material2Tank::RemoveMtItem()
{
    std::vector<std::string>* lines = Lines();
    if (!lines || fEditIndex < 0 || fEditIndex >= static_cast<int32>(lines->size()))
        return;
    lines->erase(lines->begin() + fEditIndex);
    fEditIndex = -1;
    fCount = static_cast<int32>(lines->size());
    fHasLines = fCount > 0;
    AddMemosToView();
    SetButtonState();
}

// Loads the amount and currency of the edited line into the fields and marks that line as
// selected. With three lines and fEditIndex -1, index becomes 3, which is past the end, so the
// fields keep their last values and no line is selected.
void Material2Tank::ShowMtItem()
{
    if (IsHidden())
        return;
    const std::vector<std::string>* lines = Lines();
    int32 index = fEditIndex;
    if (index > fCount)
        index = 0;
    else if (index < 0)
        index = fCount;

    if (lines && !lines->empty()) {
        if (index < static_cast<int32>(lines->size())) {
            const MemoAmount shown = AmountOf((*lines)[index], cdMaterial);
            fAmount->SetText(shown.amount);
            fCurrencyValue->SetText(shown.currency);
        }
    } else {
        fAmount->SetText("0,000");
        fCurrencyValue->SetText(cdMaterial);
    }
    // A value committed late still goes to the line for which it was typed.
    for (TIOView* field : { fAmount, fCurrencyValue })
        field->Message().SetInt32("memoIdx", fEditIndex);
    MarkCurrency(fCurrencyValue->Text(), true);

    for (Memo2Tank* memo : Memos()) {
        memo->SetSelected(memo->Index() == fEditIndex);
        if (memo->Index() == fEditIndex)
            memo->MakeFocus();
    }
}

// Marks the entry and, with moveUp, brings one from position 5 or below to the top. Choosing the
// entry at 7 pushes those at 0 to 4 down to 1 to 5; the one now at 5 is then put back at 4. So the
// entry that was at 4 keeps its place, and the one from 3 ends at 5.
void Material2Tank::MarkCurrency(const std::string& code, bool moveUp)
{
    BMenuItem* item = OwnFindMenuItem(fCurrencyMenu, code.c_str(), false);
    if (!item) {
        kit::Trace(" %s not found\n", code.c_str());
        return;
    }
    kit::Trace(" %s marked\n", code.c_str());
    item->SetMarked(true);
    if (!moveUp || fCurrencyMenu->IndexOf(item) < kFirstMovedPosition)
        return;
    kit::Trace("index at > 4 pushed :) \n");
    fCurrencyMenu->RemoveItem(item);
    fCurrencyMenu->AddItem(item, 0);
    if (BMenuItem* pushedDown = fCurrencyMenu->RemoveItem(kFirstMovedPosition))
        fCurrencyMenu->AddItem(pushedDown, kFirstMovedPosition - 1);
}

// New is enabled only while no line is edited; Delete, amount and currency only while one is.
// Without a parent, a live order or a list the controls stay as they are.
void Material2Tank::SetButtonState()
{
    if (!Parent()) {
        kit::Trace("SetButtonState no Parent\n");
        return;
    }
    if (!fOrder) {
        kit::Trace("SetButtonState no Order\n");
        return;
    }
    if (!Lines()) {
        kit::Trace("SetButtonState no List\n");
        return;
    }
    const BAutolock lock(Window());
    const bool editing = fHasLines && fEditIndex >= 0;
    fNewButton->SetEnabled(!editing);
    fDeleteButton->SetEnabled(editing);
    fAmount->SetEnabled(editing);
    fCurrencyField->SetEnabled(editing);
    // Takes the focus away from the page when editing ends.
    if (!editing)
        Parent()->MakeFocus();
}

void Material2Tank::SetDetails(const BMessage* message)
{
    // A value belongs to the line that was being edited when it was typed.
    std::vector<std::string>* lines = Lines();
    // A message without "memoIdx" counts as meant for the line being edited now.
    const int32 typedFor = message->GetInt32("memoIdx", fEditIndex);
    if (!lines || typedFor != fEditIndex) {
        kit::Trace("SetDetails: the value was for line %d\n", typedFor);
        return;
    }
    const std::string value = message->GetString("_value", "0,000");
    switch (message->what) {
    case 'MTbe':
        // The value goes into the field first, because WriteMtItem reads the fields and not the
        // message.
        fAmount->SetText(FormatAmount(value));
        break;
    case 'MTmy':
        fCurrencyValue->SetText(value);
        break;
    case 'MT_w':
        fCurrencyValue->SetText(message->GetString("_name", "EUR"));
        break;
    }
    WriteMtItem();
}

void Material2Tank::HandleMemoClick(const BMessage* message)
{
    const int32 clicked = message->GetInt32("_dIdx", -1);
    const std::string update = message->GetString("_update", "");
    const BAutolock lock(Window());
    // A secondary click writes back only the line being edited, with its own amount.
    const bool writesBack = StartsWith(update, "yes") && clicked == fEditIndex;
    fEditIndex = clicked;
    if (writesBack) {
        fAmount->SetEnabled(false);
        fCurrencyField->SetEnabled(false);
        WriteMtItem();
    }
    // A secondary click on another line also ends the editing but writes nothing, since the fields
    // hold the amount of the line edited before.
    if (writesBack || StartsWith(update, "yes")) {
        fEditIndex = -1;
        ShowMtItem();
    } else if (StartsWith(update, "init")) {
        ShowMtItem();
    }
    SetButtonState();
}

void Material2Tank::MessageReceived(BMessage* message)
{
    if (std::ranges::count(kIgnoredInput, message->what) > 0)
        return;
    switch (message->what) {
    case 'MTne': {
        const BAutolock lock(Window());
        NewMtItem();
        // NewMtItem appends, so the new line is the last one; it is selected for editing at once.
        fEditIndex = fCount - 1;
        ShowMtItem();
        SetButtonState();
        break;
    }
    case 'MTdc':
        RemoveMtItem();
        fEditIndex = -1;
        ShowMtItem();
        break;
    case 'MT_w':
        fCurrencyValue->SetText(message->GetString("_name", "EUR"));
        // Only marks the entry. Moving it to the top is left to ShowMtItem, when a line with that
        // currency is shown.
        MarkCurrency(fCurrencyValue->Text(), false);
        SetDetails(message);
        break;
    case 'MTbe':
    case 'MTmy':
        kit::Trace("zu SetDetails !\n");
        SetDetails(message);
        break;
    case 'eMem':
        HandleMemoClick(message);
        break;
    case B_KEY_DOWN:
        KeyByOpen(0, message, kKeyFromMemoList);
        break;
    case B_MOUSE_WHEEL_CHANGED:
        // Passed on so that the wheel scrolls the lines even when the message reaches the page
        // itself.
        fArea->MessageReceived(message);
        break;
    default:
        kit::Trace("MaterialTank: '%s'\n", long2asc(message->what).c_str());
    }
}

void Material2Tank::AttachedToWindow()
{
    BView::AttachedToWindow();
}

void Material2Tank::Draw(BRect)
{
    if (IsHidden() || !Parent()) {
        kit::Trace("MaterialTank Draw no Parent\n");
        return;
    }
    if (const Order* order = fOrder.Get())
        SetPenColors(this, order->StatusColor());
    FillRect(Bounds());
    for (BButton* button : { fNewButton, fDeleteButton })
        button->SetLowColor(kButtonLowColor);
    DrawGimmick();
    BorderMe(this);
}

void Material2Tank::DrawGimmick()
{
    if (fIcon) {
        SetDrawingMode(B_OP_OVER);
        DrawBitmap(fIcon.get(), BPoint(7, 7));
        SetDrawingMode(B_OP_COPY);
    } else {
        kit::Trace("MT icon  not loaded\n");
    }
    SetHighColor(kTitleColor);
    DrawString(Tr(butlab, 14), BPoint(5, 55));
}

void Material2Tank::FixScrollbars()
{
    BScrollBar* bar = fAreaScroller->ScrollBar(B_VERTICAL);
    if (!bar)
        return;
    float lowest = 0;
    for (const Memo2Tank* memo : Memos())
        lowest = std::max(lowest, memo->Frame().bottom);
    const float visible = fArea->Bounds().Height();
    // Lets the last line scroll 30 pixels clear of the lower edge. Four lines end at 216; with 200
    // visible the range is 216 - 170 = 46. Two lines end at 108, which gives a negative number and
    // so a range of 0.
    bar->SetRange(0, std::max(lowest - (visible - 30), 0.0f));
    float proportion = lowest > 0 ? visible / lowest : 1;
    if (proportion > 1)
        proportion = 1 / proportion;
    bar->SetProportion(proportion);
    bar->SetSteps(10, 20);
}

// A click beside the lines is the window's, which opens the order pop-up.
void Material2Tank::MouseDown(BPoint)
{
    if (Window() && Window()->CurrentMessage())
        Window()->MessageReceived(Window()->CurrentMessage());
}

void Material2Tank::KeyDown(const char*, int32)
{
    if (Window())
        KeyByOpen(0, Window()->CurrentMessage(), kKeyFromMemoList);
}
