/*
 * Edits five format lines, one group at a time. The selector, the Add and Dec menus, the toggle
 * menu and a finished drag on the strip all lead to messages for ProcMessage, which works out the
 * new line, has Store copy it to the page's buffer, the settings and the preferences, and has
 * InitFormatLine rebuild the display. Add and Dec items carry the line they were built from, so
 * the menus must be rebuilt after a change or the next choice would start from an old line. The
 * constructor makes menus, strip and texts before it first shows a line, because InitFormatLine
 * uses them all.
 */
#include "config/LFBox.h"

#include "base/ProjectLock.h"
#include "base/Text.h"
#include "config/FormatLineCodes.h"
#include "config/FormatTileLayout.h"
#include "config/THCView.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/StringView.h"
#include "kit/interface/Window.h"
#include "kit/support/Autolock.h"
#include "kit/support/Trace.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"

namespace {

// The controls stand right of the page's picture.
constexpr float kLeft = 60;
constexpr float kRightMargin = 10;
constexpr float kFieldHeight = 20;
// The tops leave gaps around rows of kFieldHeight: the selector ends at 15 + 20 = 35, the code
// fields run from 43 to 63, and the strip starts at 72. A taller field needs new tops.
constexpr float kSelectorTop = 15;
constexpr float kCodeFieldTop = 43;
constexpr float kStripTop = 72;
constexpr float kStripHeight = 20;
constexpr float kInfoTextHeight = 12;
constexpr float kInfoFontSize = 9;

constexpr rgb_color kAlphabetBackground { 200, 250, 200, 255 };
constexpr rgb_color kLineTextColor { 20, 20, 250, 255 };
constexpr rgb_color kLineBackground { 200, 200, 250, 255 };

struct GroupChoice {
    int32 group;
    int32 label; // of curlab
};

// The order here is the order in the selector, and it is not that of the label numbers: 24, 26, 25
// puts the subjob line before the worker line.
constexpr GroupChoice kGroupChoices[] = {
    { kOrderLine, 24 },
    { kSubjobLine, 26 },
    { kWorkerLine, 25 },
    { kMemoLine, 27 },
    { kHtmlLine, 28 },
};

// The message holds the whole line as it was when the menu was filled, and ProcMessage edits that
// copy. The code travels as an int32 and is cast back to char there.
BMessage* CodeMessage(uint32 what, const char* field, char code, int32 group, const std::string& line)
{
    auto* message = new BMessage(what);
    message->AddInt32(field, code);
    message->AddInt32("_grp", group);
    message->AddString("_line", line);
    return message;
}

// The memo text also serves an unknown group, in step with BufferIndex, so Store writes the same
// line to buffer and settings.
std::string& SettingsCopyOf(int32 group)
{
    switch (group) {
    case kOrderLine:
        return Ord_Templ;
    case kWorkerLine:
        return Wko_Templ;
    case kSubjobLine:
        return Sub_Templ;
    case kHtmlLine:
        return Htm_Templ;
    default:
        return Mem_Templ;
    }
}

// Null for an unknown group: unlike the buffers, the preferences have no fallback, and Store then
// leaves them as they are.
std::string* PrefsCopyOf(Prefs& prefs, int32 group)
{
    switch (group) {
    case kOrderLine:
        return &prefs.templ_order;
    case kWorkerLine:
        return &prefs.templ_worker;
    case kSubjobLine:
        return &prefs.templ_subjob;
    case kMemoLine:
        return &prefs.templ_memo;
    case kHtmlLine:
        return &prefs.templ_html;
    default:
        return nullptr;
    }
}

// Keeps the index inside fLines for whatever group a message names; -1, for instance, lands in the
// memo buffer.
int32 BufferIndex(int32 group)
{
    return group >= kOrderLine && group <= kHtmlLine ? group : kMemoLine;
}

}

LFBox::LFBox(BRect frame, const char* name, uint32 resizingMode, uint32 flags, border_style border)
    : EBox(frame, name, resizingMode, flags, border)
    , fToggleMenu(std::make_unique<BPopUpMenu>("fThcPop", false, false))
    , fLabels(STLabel::getSTLabel())
    , fPrefs(Prefs::getSTPrefs())
{
    SetViewColor(backcolor);
    SetLowColor(backcolor);
    SetFontSize(12);

    // Lines longer than the preferences can keep come only from an old settings file; they are cut to fit.
    for (int32 group = kOrderLine; group <= kHtmlLine; ++group) {
        const std::string* stored = PrefsCopyOf(*fPrefs, group);
        fLines[group] = CutText(stored ? *stored : SettingsCopyOf(group), kMaxFormatLineLength);
    }

    const BRect bounds = Bounds();
    const float right = bounds.right - kRightMargin;
    AddSelector(BRect(kLeft, kSelectorTop, kLeft + 260, kSelectorTop + kFieldHeight));
    // AddCodeField gives both fields the same frame. PlaceCodeFields then sets them side by side
    // and uses both pointers, so it can run only after the second field is made.
    fAddField = AddCodeField(Tr(curlab, 22), "Add Field");
    fDecField = AddCodeField(Tr(curlab, 23), "Dec Field");
    PlaceCodeFields();
    fAddMenu = static_cast<BPopUpMenu*>(fAddField->Menu());
    fDecMenu = static_cast<BPopUpMenu*>(fDecField->Menu());

    fStrip = new THCView(BRect(kLeft + 2, kStripTop, right - 2, kStripTop + kStripHeight), "THCView");
    fStripScroll = new BScrollView("THCscroll", fStrip, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, 0, true, false);
    AddChild(fStripScroll);

    // The scroll view sizes itself around the strip, so the texts take their place from its frame
    // and not from kStripTop.
    const float textTop = fStripScroll->Frame().bottom + 8;
    fAlphabetText = AddInfoText(
        BRect(kLeft, textTop, right, textTop + kInfoTextHeight), kAlphabetBackground, make_color(0, 0, 0));
    fLineText = AddInfoText(BRect(kLeft, textTop + kInfoTextHeight + 2, right, textTop + 2 * kInfoTextHeight + 2),
        kLineBackground, kLineTextColor);

    // InitFormatLine leaves fGroup alone, so it is set separately here. A virtual call in a
    // constructor runs LFBox's own version, even for a derived class.
    InitFormatLine(kOrderLine, fLines[kOrderLine]);
    fGroup = kOrderLine;
}

// The window writes the preferences when it closes, and with them the lines that were edited here.
LFBox::~LFBox()
{
    // Held to the end of the destructor, so the copies to the shared settings and the save happen
    // under one lock.
    const ProjectLock lock;
    Ord_Templ = fLines[kOrderLine];
    Wko_Templ = fLines[kWorkerLine];
    Sub_Templ = fLines[kSubjobLine];
    Mem_Templ = fLines[kMemoLine];
    fPrefs->templ_html = fLines[kHtmlLine];
    fPrefs->Save();
}

void LFBox::FrameResized(float width, float height)
{
    EBox::FrameResized(width, height);
    // The two fields are placed by arithmetic and do not follow the page by themselves, and the
    // scroll bar's range depends on the visible width, so both are worked out again.
    PlaceCodeFields();
    FitScrollBar();
}

void LFBox::AddSelector(BRect frame)
{
    // Radio mode with the label taken from the marked item: the field shows the chosen group. The
    // order line is marked because the constructor shows that one first.
    auto* menu = new BPopUpMenu("Select", true, true);
    for (const GroupChoice& choice : kGroupChoices) {
        auto* message = new BMessage('F_SE');
        message->AddInt32("_grp", choice.group);
        auto* item = new BMenuItem(Tr(curlab, choice.label), message);
        menu->AddItem(item);
        item->SetMarked(choice.group == kOrderLine);
    }
    fSelector = new BMenuField(frame, "fSelect", Tr(curlab, 21), menu);
    fSelector->SetDivider(StringWidth(fSelector->Label()) + 15);
    AddChild(fSelector);
}

BMenuField* LFBox::AddCodeField(const char* label, const char* menuName)
{
    const BRect frame(kLeft, kCodeFieldTop, kLeft + 100, kCodeFieldTop + kFieldHeight);
    auto* field = new BMenuField(frame, menuName, label, new BPopUpMenu(menuName, true, false));
    field->SetDivider(StringWidth(label) + 10);
    AddChild(field);
    return field;
}

// The Add and Dec fields share the width of the page, which is wider while it is shown than when it is made.
void LFBox::PlaceCodeFields()
{
    const float right = Bounds().right - kRightMargin;
    // With bounds.right at 410, right is 400 and middle 230: Add runs from 60 to 225 and Dec from
    // 235 to 400, a gap of 10. Rounding down keeps the edges on whole pixels, and an odd pixel
    // goes to Dec.
    const float middle = std::floor((kLeft + right) / 2);
    fAddField->MoveTo(kLeft, kCodeFieldTop);
    fAddField->ResizeTo(middle - 5 - kLeft, kFieldHeight);
    fDecField->MoveTo(middle + 5, kCodeFieldTop);
    fDecField->ResizeTo(right - middle - 5, kFieldHeight);
    fAddField->SetDivider(fAddField->Divider());
    fDecField->SetDivider(fDecField->Divider());
}

BStringView* LFBox::AddInfoText(BRect frame, rgb_color background, rgb_color text)
{
    // Both texts get the same view name, so they are told apart by the kept pointers and not by a
    // search for the name.
    auto* view = new BStringView(frame, "fInfo", "", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
    view->SetFontSize(kInfoFontSize);
    view->SetViewColor(background);
    view->SetLowColor(background);
    view->SetHighColor(text);
    AddChild(view);
    return view;
}

const std::string& LFBox::LineOf(int32 group) const
{
    return fLines[BufferIndex(group)];
}

// Shares BufferIndex with LineOf, so a line written for an unknown group is read back from the
// same slot.
std::string& LFBox::BufferOf(int32 group)
{
    return fLines[BufferIndex(group)];
}

// Only shows the line; storing it is left to Store. The alphabet comes first because FillAddMenu
// walks it.
void LFBox::InitFormatLine(int32 group, const std::string& line)
{
    fAlphabet = GroupAlphabet(group);
    // The last argument deletes the removed items along with their messages, so no pointer to an
    // item may be kept across a rebuild.
    fAddMenu->RemoveItems(0, fAddMenu->CountItems(), true);
    fDecMenu->RemoveItems(0, fDecMenu->CountItems(), true);
    FillAddMenu(group, line);
    const std::string lineText = FillDecMenu(group, line);
    fLine = line;

    {
        BWindow* window = Window();
        const BAutolock lock(window);
        fAlphabetText->SetText(fAlphabet.c_str());
        fLineText->SetText(lineText.c_str());

        // The group must be set before the tiles are built, since they are made with the strip's
        // group. The scroll bar comes last because it needs the content width that AddLxItems
        // works out.
        fStrip->SetGroup(group);
        fStrip->AddLxItems(line.c_str());
        FitScrollBar();
    }
}

// A full line is shown with its Add items disabled, so that the user sees why nothing more can be added.
void LFBox::FillAddMenu(int32 group, const std::string& line)
{
    const bool room = HasRoom(line);
    const auto add = [&](const std::string& label, char code) {
        auto* item = new BMenuItem(label.c_str(), CodeMessage('F_AD', "_add", code, group, line));
        item->SetEnabled(room);
        fAddMenu->AddItem(item);
    };

    // Offers what the line does not hold yet: with the codes A, B and C and the line B, the menu
    // gets A, C, TAB and CR.
    for (const char code : fAlphabet) {
        if (line.find(code) != line.npos)
            continue;
        if (code == kMenuSeparator)
            fAddMenu->AddSeparatorItem();
        else
            add(GetGroupLabelFunk(group, code), code);
    }
    // These two skip the test above, so they are offered again even when the line already holds
    // them.
    add("TAB", kTabCode);
    add("CR", kBreakCode);
}

std::string LFBox::FillDecMenu(int32 group, const std::string& line)
{
    std::string lineText;
    // A code that occurs twice gets two items, but both messages name only the code and not its
    // position; RemoveCode decides which one goes.
    for (const char code : line) {
        if (code == kMenuSeparator)
            continue;
        const std::string label = GetGroupLabelFunk(group, code);
        fDecMenu->AddItem(new BMenuItem(label.c_str(), CodeMessage('F_DE', "_dec", code, group, line)));
        lineText += " [" + label + "]";
    }
    return lineText;
}

void LFBox::FitScrollBar()
{
    BScrollBar* bar = fStripScroll->ScrollBar(B_HORIZONTAL);
    const StripScrolling scrolling = StripScrollingFor(fStripScroll->Bounds().Width(), fStrip->ContentWidth());
    bar->SetRange(0, scrolling.range);
    bar->SetProportion(scrolling.proportion);
}

void LFBox::ItemsMenu()
{
    if (fGroup < 0) {
        kit::Trace(" no group selected..\n");
        return;
    }
    BPoint where;
    uint32 buttons = 0;
    GetMouse(&where, &buttons, false);
    // The test is for equality, so the menu stays shut when another button is held as well.
    if (buttons != B_SECONDARY_MOUSE_BUTTON)
        return;

    fToggleMenu->RemoveItems(0, fToggleMenu->CountItems(), true);
    const bool room = HasRoom(fLine);
    for (const char code : fAlphabet) {
        if (code == kMenuSeparator) {
            fToggleMenu->AddSeparatorItem();
            continue;
        }
        auto* message = new BMessage('F_TH');
        message->AddInt32("_grp", fGroup);
        message->AddInt32("_thx", code);
        auto* item = new BMenuItem(GetGroupLabelFunk(fGroup, code).c_str(), message);
        // Only single codes are marked. A held one stays enabled on a full line, as switching it
        // off needs no room: with A in a full line and B not, A can be chosen and B cannot.
        const bool held = IsSingleCode(code) && fLine.find(code) != fLine.npos;
        item->SetMarked(held);
        item->SetEnabled(held || room);
        fToggleMenu->AddItem(item);
    }
    fToggleMenu->SetTargetForItems(Window());
    // The last argument makes the menu run asynchronously: it is still open when this function
    // returns, so it has to live on in fToggleMenu.
    fToggleMenu->Go(ConvertToScreen(where) - BPoint(0, 100), true, false, true);
}

void LFBox::ProcMessage(BMessage* message)
{
    fGroup = message->GetInt32("_grp", kNoFormatGroup);
    if (message->what == 'F_SE') {
        InitFormatLine(fGroup, BufferOf(fGroup));
        return;
    }

    // An empty optional after the switch means that the change is refused. Toggle items carry no
    // line, so their case starts from fLine, while Add and Dec work on the line in the message.
    std::optional<std::string> line = message->GetString("_line");
    switch (message->what) {
    case 'F_TH':
        line = ToggleCode(fLine, static_cast<char>(message->GetInt32("_thx")));
        break;
    case 'F_DE':
        line = RemoveCode(*line, static_cast<char>(message->GetInt32("_dec")));
        break;
    case 'F_AD':
        line = AppendCode(*line, static_cast<char>(message->GetInt32("_add")));
        break;
    case 'F_ND':
        // The strip sends a finished line. One of exactly kMaxFormatLineLength codes still passes;
        // one code more is refused.
        if (line->size() > kMaxFormatLineLength)
            line.reset();
        break;
    default:
        return;
    }

    if (!line) {
        Refuse(fLine);
        return;
    }
    Store(fGroup, *line);
    InitFormatLine(fGroup, *line);
}

// The argument only feeds the trace. What is shown again is the stored buffer, so menus and strip
// go back to the last accepted line.
void LFBox::Refuse(const std::string& line)
{
    kit::Trace("format line '%s' is full (%zu fields)\n", line.c_str(), kMaxFormatLineLength);
    InitFormatLine(fGroup, BufferOf(fGroup));
}

void LFBox::Store(int32 group, const std::string& line)
{
    BufferOf(group) = line;
    SettingsCopyOf(group) = line;
    if (std::string* stored = PrefsCopyOf(*fPrefs, group))
        *stored = line;
}
