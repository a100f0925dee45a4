/*
 * Runs the page that lists a region's public holidays and lets the user add, delete and export
 * them. The constructor builds the controls, fills the flag menu, then shows the first region;
 * after that MessageReceived hands each button, menu and list message to its method. fRegion
 * decides what the list shows and which holidays an edit touches; with kAllRegions adding and
 * deleting do nothing. An edit changes the shared holiday list first, then rebuilds the lines, and
 * last posts 'Hrel' to the application. The lines are plain text, and their first ten characters
 * are read back as the date.
 */
#include "config/FeiertagView.h"

#include "base/Alerts.h"
#include "base/Drawing.h"
#include "base/Edition.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "exchange/XmlFrame.h"
#include "exchange/XmlSplice.h"
#include "kit/desktop/SystemLocale.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/Button.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/ListView.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/StringItem.h"
#include "kit/interface/StringView.h"
#include "kit/storage/Entry.h"
#include "kit/storage/FindDirectory.h"
#include "kit/storage/NodeInfo.h"
#include "kit/support/Trace.h"
#include "model/STHolidays.h"
#include "settings/Labels.h"
#include "settings/Settings.h"
#include "widgets/EMenuField.h"
#include "widgets/FlagPopup.h"
#include "widgets/MenuIconItem.h"
#include "widgets/TIOView.h"
#include "widgets/clView.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr rgb_color kPageColor = { 216, 216, 216, 255 };
constexpr rgb_color kListColor = { 250, 250, 180, 255 };
constexpr BRect kFlagFrame { 68, 34, 98, 65 };
// Covers the lowest rows, 55 to 65, of the flag's frame. Draw paints it after the bitmap, so that
// the flag shows only from 34 to 54.
constexpr BRect kBlankBand { 68, 55, 98, 65 };
// Also stands in for a name that is too short; with seven characters it passes that test itself.
constexpr const char* kProposedName = "context";
constexpr size_t kShortestName = 4; // characters
constexpr size_t kDateLength = 10;
constexpr int32 kLeftWindowsKey = 102;
constexpr int32 kRightWindowsKey = 103;
// The application re-reads the holiday file on 'Hrel'; the pause lets the file settle first.
constexpr bigtime_t kPauseBeforeReload = 100'000;

uint32 FirstRegion()
{
    if (IsHarveztone()) {
        if (const std::string code = kit::SystemLanguageCode(); !code.empty())
            return txt2int(code);
    }
    return 'enUS';
}

// Show and Hide calls add up on a BView, so a second Hide would need two Shows to undo it. Calling
// them only on a change keeps the count at none or one. Passing the view itself to IsHidden leaves
// hidden parents out of the answer.
void SetShown(BView* view, bool shown)
{
    if (shown && view->IsHidden(view))
        view->Show();
    else if (!shown && !view->IsHidden(view))
        view->Hide();
}

// In UTF-8 the continuation bytes have the form 10xxxxxx and are left out: "Fête" has five bytes,
// of which the second one of ê is skipped, and counts as 4.
size_t CharacterCount(std::string_view text)
{
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

// "2026/12/25 | Christmas " and "2026/12/25 | deDE | Christmas" both give "Christmas".
std::string NamePart(std::string text)
{
    // One pass for each bar that stands in front of the name: the all-regions form loses the date,
    // then the region; the single-region form needs only the first pass.
    for (int pass = 0; pass < 2; pass++) {
        const size_t bar = text.find("| ");
        if (bar != std::string::npos && bar > 1)
            text.erase(0, bar + 2);
    }
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

bool IsDigits(std::string_view text)
{
    // The cast matters because isdigit is undefined for negative values, which a char of a UTF-8
    // text can have. An empty text passes, so the caller has to check the length first.
    return std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The name as a file name: no blanks, and nothing that leads into another folder.
std::string FileNamePart(std::string_view label)
{
    // "A / B" becomes "A_B": the blanks go first, then the slash turns into an underscore.
    std::string name = WithoutChars(label, " ");
    std::ranges::replace(name, '/', '_');
    return name;
}

}

bool IsHolidayDate(std::string_view text)
{
    // The length comes first, since the indexing and the substr calls below rely on ten
    // characters: "2026/1/5" has eight and stops here.
    if (text.size() != kDateLength || text[4] != '/' || text[7] != '/')
        return false;
    const std::string_view year = text.substr(0, 4);
    if (!(year == "ever" || (IsDigits(year) && year != "0000")) || !IsDigits(text.substr(5, 2))
        || !IsDigits(text.substr(8, 2)))
        return false;
    // Digits alone do not make a day, so the last word is left to Holiday: 2026/13/40 has the
    // right shape and gets this far.
    return Holiday(text, "", 0).Day().has_value();
}

FeiertagView::FeiertagView(BRect frame, const char* name)
    : EBox(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS, B_PLAIN_BORDER)
    , fRegion(FirstRegion())
{
    SetViewColor(kPageColor);
    SetThemaImage("holidays.png");
    SetFontSize(FO_SIZE);
    BuildControls();
    FillRegionMenu();

    kit::Trace("FeiertagsView-- will Show\n");
    // Needs the controls and the menu, so it comes after both. The call is virtual, but during
    // construction it runs this class's version even when a derived class overrides it.
    ChangeRegion(nullptr);
    STHolidays::getSTHolidays()->ShowInfo();
    kit::Trace("FeiertagsView-- ready\n");
}

FeiertagView::~FeiertagView()
{
    // The list view does not own its items, so they are deleted here, while the child views still
    // exist; the base class destroys those afterwards.
    EmptyList();
}

void FeiertagView::BuildControls()
{
    const float width = Bounds().Width();
    const float height = Bounds().Height();

    fTitle = new BStringView(BRect(90, 2, width - 70, 24), "md", Tr(calmnu, 18));
    fTitle->SetAlignment(B_ALIGN_CENTER);
    AddChild(fTitle);

    fRegionMenu = new BPopUpMenu("lang", true, true);
    fRegionMenu->SetTriggersEnabled(false);
    fRegionField = new EMenuField(BRect(116, 33, width - 121, 55), "language", "  ", fRegionMenu, true);
    const float divider = fRegionField->StringWidth("  ") + 10;
    fRegionField->SetDivider(divider);
    fRegionField->SetAlignment(B_ALIGN_RIGHT);
    AddChild(fRegionField);

    fEveryYear = new BCheckBox(BRect(120, 58, width - 120, 78), "EveryYear", Tr(calmnu, 56), new BMessage('YY4E'));
    AddChild(fEveryYear);

    fDateField = new clView(
        BRect(9, 82, 110, 104), "", CDay2str(Today()), clView::kHoverButton, B_FOLLOW_NONE, BMessage('YMDA'));
    AddChild(fDateField);

    fNameField = new TIOView(BRect(120, 82, width - 120, 104), "dname", " ", BMessage('YNAM'));
    fNameField->SetText(kProposedName);
    AddChild(fNameField);

    fDelete = new BButton(BRect(width - 110, 53, width - 9, 74), "dec_h", Tr(w_labs, 10), new BMessage('YUDS'));
    AddChild(fDelete);
    fDelete->Hide();
    fAdd = new BButton(BRect(width - 110, 81, width - 9, 102), "add_h", Tr(w_labs, 9), new BMessage('YADU'));
    AddChild(fAdd);
    // Lies over the every-year box and starts hidden; AddOptionalByWinKey shows one of the two at
    // a time.
    fExport = new BButton(BRect(115, 60, 195, 77), "rex_h", "region 2 xml", new BMessage('YRXU'));
    fExport->SetFontSize(10);
    AddChild(fExport);
    fExport->Hide();

    fList = new BListView(BRect(9, 112, width - 23, height - 40), "inis", B_MULTIPLE_SELECTION_LIST);
    fList->SetFontSize(12);
    fList->SetViewColor(kListColor);
    fList->SetLowColor(kListColor);
    fList->SetSelectionMessage(new BMessage('HD2k'));
    fList->SetInvocationMessage(new BMessage('HD1k'));
    AddChild(new BScrollView("inis_scroll", fList, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true));

    AddChild(new BButton(
        BRect(divider, height - 30, width - divider, height - 13), "_ok", Tr(calmnu, 3), new BMessage('__OK')));
}

void FeiertagView::FillRegionMenu()
{
    FillFlagPopup(fRegionMenu, 'HFLG', kAllRegions, 0);
    for (int32 index = 0; index < fRegionMenu->CountItems(); index++) {
        BMenuItem* item = fRegionMenu->ItemAt(index);
        if (item->Message() && static_cast<uint32>(item->Message()->GetInt32("IFlag", 0)) == fRegion) {
            item->SetMarked(true);
            return;
        }
    }
}

void FeiertagView::MessageReceived(BMessage* message)
{
    fRegionField->MakeFocus(false);
    fList->MakeFocus(false);
    MakeFocus(false);

    switch (message->what) {
    case 'HFLG':
        ChangeRegion(message);
        break;
    case 'HD1k':
    case 'HD2k':
        FillingFields(message);
        break;
    case 'YADU':
        AddSelFDays();
        break;
    case 'YUDS':
        DelSelFDays();
        break;
    case 'YRXU':
        ExportRegionHoliday();
        break;
    case B_UNMAPPED_KEY_DOWN:
        AddOptionalByWinKey(message);
        break;
    case 'Yone':
        // An answer without a day keeps the field's date.
        if (const char* day = message->GetString("cday", nullptr))
            fDateField->SetText(day, true);
        break;
    case B_SIMPLE_DATA:
        XML_Splice(message, kImportEverything);
        break;
    case 'TICK':
    case 'YY4E':
    case '_MCH':
    case B_MOUSE_WHEEL_CHANGED:
    case '_PBL':
        break;
    default:
        kit::Trace("FeiertagView ?? '%s'\n", long2asc(message->what).c_str());
        EBox::MessageReceived(message);
    }
}

void FeiertagView::ChangeRegion(BMessage* message)
{
    // A null message, or one without "IFlag", keeps the present region and only reloads the page.
    // The code travels as int32 and is cast back, which keeps its bits.
    if (message)
        fRegion = static_cast<uint32>(message->GetInt32("IFlag", static_cast<int32>(fRegion)));
    fFlag = MenuIconItem::FindFlaggeBitmap(static_cast<int32>(fRegion));

    fEveryYear->SetValue(B_CONTROL_OFF);
    FdaysFromHolidayList();
    Invalidate();
    HideDelete();
    fAdd->SetEnabled(fRegion != kAllRegions);
}

void FeiertagView::EmptyList()
{
    // On an empty list the index is -1, for which RemoveItem returns null and so ends the loop. A
    // removed item belongs to the caller, hence the delete.
    while (BListItem* item = fList->RemoveItem(fList->CountItems() - 1))
        delete item;
}

void FeiertagView::FdaysFromHolidayList()
{
    EmptyList();
    const STHolidays& holidays = *STHolidays::getSTHolidays();
    const std::string region = long2asc(static_cast<int32>(fRegion));

    int32 lines = 0;
    for (const Holiday& holiday : holidays.Holidays()) {
        std::string line;
        if (fRegion == kAllRegions)
            line = StringPrintf(
                "%s | %s | %s", holiday.date.c_str(), long2asc(holiday.region).c_str(), holiday.name.c_str());
        else if (holiday.region == fRegion)
            line = StringPrintf("%s | %s ", holiday.date.c_str(), holiday.name.c_str());
        else
            continue;
        fList->AddItem(new BStringItem(line.c_str()));
        lines++;
    }

    // The option changes only the closing lines; the holidays above are listed either way.
    if (HasOption(kOptionUseHolidays)) {
        fList->AddItem(new BStringItem(
            StringPrintf(" %d from %zu '%s'", lines, holidays.Holidays().size(), region.c_str()).c_str()));
    } else {
        fList->AddItem(new BStringItem(" using Holidays not selected "));
        fList->AddItem(new BStringItem(StringPrintf(" go to %s ", Tr(calmnu, 6)).c_str()));
    }
}

// Only a line that begins with a date fills the fields: the count line and the notes below the holidays fill none.
void FeiertagView::FillingFields(BMessage*)
{
    HideDelete();
    for (int32 index = fList->CountItems() - 1; index >= 0; index--) {
        if (!fList->IsItemSelected(index))
            continue;
        const std::string line = static_cast<const BStringItem*>(fList->ItemAt(index))->Text();
        const std::string date = line.substr(0, kDateLength);
        if (IsHolidayDate(date)) {
            fNameField->SetText(NamePart(line));
            fDateField->SetText(date, true);
        }
        if (fRegion != kAllRegions) {
            fDelete->SetEnabled(true);
            SetShown(fDelete, true);
        }
        fEveryYear->SetValue(line.starts_with("ever/") ? B_CONTROL_ON : B_CONTROL_OFF);
    }
    fList->Invalidate();
}

void FeiertagView::AddSelFDays()
{
    if (fRegion == kAllRegions)
        return;
    if (CharacterCount(fNameField->Text()) < kShortestName)
        fNameField->SetText(kProposedName);

    // The date field shows what the date card answered, but a holiday without a day would be kept in the file
    // and mark no day, so it is refused.
    const std::string date = fDateField->Text();
    if (!IsHolidayDate(date)) {
        AnyAlert(StringPrintf("%s\n%s", Tr("A holiday needs a date of the calendar, as YYYY/MM/DD:"), date.c_str()));
        return;
    }

    STHolidays& holidays = *STHolidays::getSTHolidays();
    // A date that the list already knows for this region is not added again, and the list is left
    // as it was; the application is told to reload only after an addition.
    if (holidays.IsHoliday(date, fRegion)) {
        kit::Trace("is scho: %s\n", date.c_str());
    } else {
        holidays.AddOneDay(date, fNameField->Text(), fRegion, fEveryYear->Value() == B_CONTROL_ON);
        FdaysFromHolidayList();
        PostToApp('Hrel');
    }
    HideDelete();
}

void FeiertagView::DelSelFDays()
{
    kit::Trace("wont delete selected FDays ..  \n");
    // The lines of the all-regions list belong to differing regions, while DelOneDay takes a
    // single one, so nothing is deleted there.
    if (fRegion == kAllRegions)
        return;

    STHolidays& holidays = *STHolidays::getSTHolidays();
    // The deletions change only the holiday list; the lines stay in place until the refill below,
    // so the indexes hold throughout the loop.
    for (int32 index = fList->CountItems() - 1; index >= 0; index--) {
        if (!fList->IsItemSelected(index))
            continue;
        const std::string line = static_cast<const BStringItem*>(fList->ItemAt(index))->Text();
        const std::string key = line.substr(0, kDateLength);
        kit::Trace("'%s' %d %s\n", key.c_str(), index, line.c_str());
        holidays.DelOneDay(key, fRegion);
    }

    ProjectLock::Pause(kPauseBeforeReload);
    FdaysFromHolidayList();
    HideDelete();
    PostToApp('Hrel');
}

void FeiertagView::AddOptionalByWinKey(BMessage* message)
{
    const int32 key = message->GetInt32("key", 0);
    if (key != kLeftWindowsKey && key != kRightWindowsKey) {
        kit::Trace("use Left-Win-Key 4 HDY-Options\n");
        return;
    }
    // Read once before either view changes, so that the two stay opposite: the first press hides
    // the box and shows Export, the next one swaps them back.
    const bool showExport = fExport->IsHidden(fExport);
    SetShown(fEveryYear, !showExport);
    SetShown(fExport, showExport);
}

// Without a marked item, as for a region that the menu does not offer, the file is named after the region's code.
std::string FeiertagView::ExportPath() const
{
    const BMenuItem* marked = fRegionMenu->FindMarked();
    const std::string label = marked ? marked->Label() : long2asc(static_cast<int32>(fRegion));
    return kit::DirectoryPath(B_USER_DIRECTORY) + "/hly_" + FileNamePart(label) + ".xml";
}

void FeiertagView::ExportRegionHoliday()
{
    kit::Trace("\nExportRegionHoliday \n");
    const std::string path = ExportPath();
    if (!WriteExport(path)) {
        AnyAlert(StringPrintf("%s\n%s", Tr("The file could not be written:"), path.c_str()));
        return;
    }
    BNode node(path.c_str());
    BNodeInfo(&node).SetType("text/xml");
    AnyAlert(path + " \n created ", kOkButton);
}

// The file is made under a name of its own and takes the real name only when it is complete, so that a failure
// leaves an earlier export as it was.
bool FeiertagView::WriteExport(const std::string& path) const
{
    const std::string part = path + ".part";
    const bool written = XML_Header(part.c_str()) && STHolidays::getSTHolidays()->SaveAsXML(part.c_str(), fRegion)
        && XML_End(part.c_str());
    // The true lets the rename replace an earlier export. If the rename itself fails, the part
    // file is removed just as after a failed write.
    if (written && BEntry(part.c_str()).Rename(path.c_str(), true) == B_OK)
        return true;
    BEntry(part.c_str()).Remove();
    return false;
}

void FeiertagView::HideDelete()
{
    SetShown(fDelete, false);
}

void FeiertagView::Draw(BRect updateRect)
{
    SetViewColor(backcolor);
    EBox::Draw(updateRect);
    if (!fFlag || fRegion == kAllRegions)
        return;
    // Saves the drawing mode and the high colour, which are changed for the flag, so that later
    // drawing finds them as before.
    PushState();
    SetDrawingMode(B_OP_OVER);
    DrawBitmap(fFlag.get(), kFlagFrame);
    SetHighColor(backcolor);
    FillRect(kBlankBand);
    PopState();
}
