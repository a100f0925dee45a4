// The pages of the program's own widgets.

#include "base/Drawing.h"
#include "base/FourCharCode.h"
#include "base/Icons.h"
#include "base/ProjectGlobals.h"
#include "base/RegionNames.h"
#include "kit/interface/ListView.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/Window.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Autolock.h"
#include "kit/testing/InputDriver.h"
#include "kit/testing/MenuDriver.h"
#include "settings/Settings.h"
#include "tools/gallery/GalleryPage.h"
#include "widgets/EBox.h"
#include "widgets/EMenuField.h"
#include "widgets/EStringItem.h"
#include "widgets/FlagPopup.h"
#include "widgets/FlipView.h"
#include "widgets/MenuIconItem.h"
#include "widgets/MonView.h"
#include "widgets/TIOView.h"
#include "widgets/XButton.h"
#include "widgets/clView.h"

namespace {

const BMessage kUnheard('----');

// A page with the program's background, whose widgets find the program's pictures.
GalleryPage::Fill Themed(GalleryPage::Fill fill)
{
    // The returned function outlives this call, so it keeps a copy of fill.
    return [fill](BView& page) {
        // Done when a page is filled: during static initialisation, when the page constants are
        // built, a global of another file may not exist yet. It comes before fill(), which creates
        // the widgets that look for pictures.
        if (path2app.empty())
            path2app = kit::DirectoryPath(B_PROGRAM_DIRECTORY) + "/harvetone";
        page.SetViewColor(backcolor);
        fill(page);
    };
}

BView* ViewNamed(BWindow& window, const char* name)
{
    // The lock covers the search and is free again on return, so the caller can click the view and
    // the window's thread can handle it.
    BAutolock lock(&window);
    return window.FindView(name);
}

XButton* AddButton(BView& page, int place, int icon)
{
    // Ten places to a row: place 33 is column 3 of row 3, at (202, 130).
    const BPoint corner(10 + 64 * (place % 10), 10 + 40 * (place / 10));
    auto* button = new XButton(BRect(corner, corner), "button", "Text button", kUnheard, B_FOLLOW_NONE, B_WILL_DRAW);
    button->ResizeTo(60, BU_hoehe);
    button->SetBitmap(icon);
    page.AddChild(button);
    return button;
}

void FillButtons(BView& page)
{
    for (int icon = 0; icon < XButton::kIconCount; icon++)
        AddButton(page, icon, icon);

    // The special states begin at place 30, the fourth row, so the loop above has room for 30
    // icons before the two overlap.
    AddButton(page, 30, XButton::kIconWorker)->SetEnabled(false);
    AddButton(page, 31, XButton::kIconStatistics)->SetEnabled(false);
    AddButton(page, 32, -1)->separator = true;
    XButton* chosen = AddButton(page, 33, XButton::kIconWorkerCalendar);
    chosen->pill = true;
    chosen->SetSpot(true);
    AddButton(page, 34, -1)->ResizeTo(60, 16);
    AddButton(page, 35, -1)->SetEnabled(false);
}

class IconShelf : public BView {
public:
    using BView::BView;

    void Draw(BRect) override
    {
        SetDrawingMode(B_OP_OVER);
        // Relies on the icon numbers running from 0 to SubjobBar without a gap.
        for (int number = 0; number <= static_cast<int>(Icon::SubjobBar); number++)
            DrawBitmap(SharedIcon(static_cast<Icon>(number)), Place(number, 0));
        // Flags count from 0 again and start 96 lower, with their first row at 106. That leaves
        // the icons two rows, at 10 and 50.
        int place = 0;
        for (const char* region : OfferedRegions())
            DrawBitmap(MenuIconItem::FindFlaggeBitmap(txt2int(region)).get(), Place(place++, 96));
    }

private:
    static BPoint Place(int number, float top)
    {
        // Fourteen to a row: number 15 with top 0 goes to (50, 50).
        return BPoint(10 + 40 * (number % 14), top + 10 + 40 * (number / 14));
    }
};

void FillIcons(BView& page)
{
    auto* shelf = new IconShelf(page.Bounds(), "icons", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    shelf->SetViewColor(backcolor);
    page.AddChild(shelf);
}

void FillFields(BView& page)
{
    float top = 10;
    for (const char* name : { "idle", "disabled", "edited" }) {
        auto* field = new TIOView(BRect(10, top, 290, top), name, "Hours:", kUnheard);
        field->SetText("32:00");
        // The string_view makes this compare text; two char pointers would compare addresses.
        field->SetEnabled(name != std::string_view("disabled"));
        page.AddChild(field);
        top += 32;
    }
}

BWindow* OpenEditor(BWindow& window)
{
    kit::driver::Click(ViewNamed(window, "edited"));
    return &window;
}

void FillCells(BView& page)
{
    // One entry per column; the first leaves the cell as constructed. Six columns, 98 apart, put
    // the last one at 500 to 590, inside the page width of 600.
    const std::function<void(clView&)> states[] = {
        [](clView&) {},
        [](clView& cell) { cell.SetSpot(true, false); },
        [](clView& cell) { cell.SetTrouble(true); },
        [](clView& cell) { cell.cornerMark = true; },
        [](clView& cell) { cell.holidayMark = 1; },
        [](clView& cell) { cell.SetEnabled(false); },
    };
    for (int32 mode = clView::kFlashButton; mode <= clView::kFlat; mode++) {
        // The mode value sets the row, 30 apart, so mode 2 starts at 70.
        BRect frame(10, 10 + 30 * mode, 100, 32 + 30 * mode);
        for (const auto& setState : states) {
            auto* cell = new clView(frame, "Mode ", std::to_string(mode), mode, B_FOLLOW_NONE, kUnheard);
            setState(*cell);
            page.AddChild(cell);
            frame.OffsetBy(98, 0);
        }
    }
}

void FillThemedControls(BView& page)
{
    page.AddChild(new FlipView(BRect(0, 0, 16, 15), "strip", kUnheard));
    auto* box = new EBox(BRect(20, 16, 450, 150), "box", B_FOLLOW_NONE, B_WILL_DRAW, B_FANCY_BORDER);
    page.AddChild(box);

    for (float top : { 12, 42 }) {
        auto* menu = new BPopUpMenu("status");
        for (const char* status : { "Preview", "Progress", "Closed" })
            menu->AddItem(new BMenuItem(status, nullptr));
        menu->ItemAt(1)->SetMarked(true);
        auto* field = new EMenuField(BRect(70, top, 410, top), "field", "Status", menu, true);
        // The first of the two fields is enabled; comparing floats is exact for small whole
        // numbers.
        field->SetEnabled(top == 12);
        box->AddChild(field);
    }

    // A list does not own its rows.
    static EStringItem rows[] = { { "General", kUnheard }, { "Calendar", kUnheard }, { "Colours", kUnheard } };
    // The rows are static so that they outlive this call. There is one set, which a second window
    // of this page would share.
    auto* list = new BListView(BRect(70, 72, 410, 124), "pages");
    for (EStringItem& row : rows)
        list->AddItem(&row);
    list->Select(1);
    box->AddChild(list);
}

void FillIconMenu(BView& page)
{
    auto* menu = new BPopUpMenu("regions");
    FillFlagPopup(menu, '----', 'deDE');
    // The last argument takes either a status, as here, or one of the style constants used below.
    for (int32 status : { 0, 3, 4 })
        menu->AddItem(new MenuIconItem("  Order", nullptr, status));
    auto* person = new MenuIconItem("     Ann Hill", nullptr, MenuIconItem::kStylePerson);
    person->SetIconData(IconBits(Icon::PersonSmall));
    menu->AddItem(person);
    auto* lamp = new MenuIconItem("   -Preview", nullptr, MenuIconItem::kStyleFile);
    lamp->SetIconData(IconBits(Icon::LampOn));
    lamp->redLabel = true;
    menu->AddItem(lamp);
    page.AddChild(new EMenuField(BRect(10, 10, 290, 30), "regions", "Region", menu, true));
}

BWindow* OpenIconMenu(BWindow& window)
{
    // The cast relies on FillIconMenu() giving this name to an EMenuField.
    kit::driver::Click(static_cast<EMenuField*>(ViewNamed(window, "regions"))->MenuBar());
    // The menu may open after Click() has returned, so wait for it before asking for windows; the
    // last visible one is taken as the menu.
    kit::MenuDriver::WaitUntilOpen();
    kit::driver::Settle();
    return kit::driver::VisibleWindows().back();
}

void FillDateCard(BView& page)
{
    auto* month = new MonView(page.Bounds(), "month", "2026/12/28", false);
    page.AddChild(month);
    // Takes day, month and year, the reverse of the string above. The date is a Monday whose week
    // runs into January 2027.
    month->Day4Mon(28, 12, 2026);
}

const GalleryPage kButtons("icon-buttons", 660, 170, Themed(FillButtons));
const GalleryPage kIcons("icons", 570, 180, Themed(FillIcons));
const GalleryPage kFields("value-fields", 300, 110, Themed(FillFields), OpenEditor);
const GalleryPage kCells("label-cells", 600, 195, Themed(FillCells));
const GalleryPage kThemedControls("themed-controls", 460, 160, Themed(FillThemedControls));
const GalleryPage kIconMenu("icon-menu", 300, 40, Themed(FillIconMenu), OpenIconMenu);
const GalleryPage kDateCard("date-card", 460, 210, Themed(FillDateCard));

}
