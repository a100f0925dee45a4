/*
 * Fills three gallery pages with the kit's standard controls, in states worth seeing: disabled,
 * marked, focused, selected. A fill function gets the page view, creates the controls on the heap
 * and hands them to a parent view, which owns them from then on. List items are the exception and
 * come from a store that outlives the lists. The constants at the end tie each function to a page
 * name and a window size.
 */
#include "kit/interface/Box.h"
#include "kit/interface/Button.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/ColorControl.h"
#include "kit/interface/OutlineListView.h"
#include "kit/interface/RadioButton.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/StringItem.h"
#include "kit/interface/StringView.h"
#include "kit/interface/TextControl.h"
#include "tools/gallery/GalleryPage.h"

#include <deque>

namespace {

// The label doubles as the view's name. The control is returned already attached to its parent, so
// a caller can chain calls that need a window, such as MakeFocus().
template <typename Control> Control* Add(BView& parent, BRect frame, const char* label)
{
    auto* control = new Control(frame, label, label, nullptr);
    parent.AddChild(control);
    return control;
}

BBox* AddBox(BView& page, BRect frame, const char* label, border_style border)
{
    auto* box = new BBox(frame, label, B_FOLLOW_NONE, B_WILL_DRAW, border);
    box->SetLabel(label);
    page.AddChild(box);
    return box;
}

// Lists do not own their items.
BListItem* Item(const std::string& text, uint32 level = 0, bool expanded = true)
{
    // A deque keeps its elements in place when it grows at the end, so pointers handed out earlier
    // stay valid. Being static, the items last until the program ends.
    static std::deque<BStringItem> items;
    return &items.emplace_back(text.c_str(), level, expanded);
}

void FillControls(BView& page)
{
    Add<BButton>(page, BRect(12, 12, 102, 37), "Button")->SetToolTip("A tool tip");
    Add<BButton>(page, BRect(112, 12, 202, 37), "Default")->MakeDefault(true);
    Add<BButton>(page, BRect(212, 12, 302, 37), "Disabled")->SetEnabled(false);
    Add<BButton>(page, BRect(312, 12, 402, 37), "Focused")->MakeFocus();

    BBox* checks = AddBox(page, BRect(12, 50, 202, 140), "Check boxes", B_FANCY_BORDER);
    Add<BCheckBox>(*checks, BRect(10, 20, 180, 38), "Off");
    Add<BCheckBox>(*checks, BRect(10, 42, 180, 60), "On")->SetValue(B_CONTROL_ON);
    auto* disabled = Add<BCheckBox>(*checks, BRect(10, 64, 180, 82), "Disabled");
    disabled->SetValue(B_CONTROL_ON);
    disabled->SetEnabled(false);

    BBox* radios = AddBox(page, BRect(212, 50, 402, 140), "Radio buttons", B_PLAIN_BORDER);
    Add<BRadioButton>(*radios, BRect(10, 20, 180, 38), "PNG")->SetValue(B_CONTROL_ON);
    Add<BRadioButton>(*radios, BRect(10, 42, 180, 60), "JPEG");
    Add<BRadioButton>(*radios, BRect(10, 64, 180, 82), "Disabled")->SetEnabled(false);

    for (const auto& [text, align] :
        { std::pair { "Left", B_ALIGN_LEFT }, { "Centre", B_ALIGN_CENTER }, { "Right", B_ALIGN_RIGHT } }) {
        // The numeric value of the alignment picks the row: 0 gives a top of 150, 2 gives 186, so
        // the lowest row ends at 202, above the colour control at 216.
        auto* view = new BStringView(BRect(0, 0, 390, 16).OffsetToCopy(12, 150 + 18 * align), text, text);
        view->SetAlignment(align);
        page.AddChild(view);
    }

    auto* colors = new BColorControl(BPoint(12, 216), B_CELLS_32x8, 8, "colors");
    colors->SetValue(make_color(51, 102, 204));
    page.AddChild(colors);
}

void FillText(BView& page)
{
    auto* name = new BTextControl(BRect(12, 12, 400, 33), "name", "Name:", "Jürgen Größer", nullptr);
    auto* hours = new BTextControl(BRect(12, 40, 400, 61), "hours", "Hours:", "38:30", nullptr);
    auto* disabled = new BTextControl(BRect(12, 68, 400, 89), "disabled", "Disabled:", "Cannot be changed", nullptr);
    for (BTextControl* control : { name, hours, disabled }) {
        control->SetDivider(80);
        page.AddChild(control);
    }
    hours->SetAlignment(B_ALIGN_RIGHT, B_ALIGN_RIGHT);
    disabled->SetEnabled(false);
    name->MakeFocus();

    auto* memo = new BTextView(BRect(13, 102, 385, 190), "memo", BRect(4, 2, 368, 86), B_FOLLOW_ALL);
    std::string text = "A text view wraps its lines at the blanks between words, and scrolls when there are more "
                       "lines than it can show.\n\nTabs\tgo\tto\tstops.\n";
    memo->SetText((text + text).c_str());
    // The scroll view takes its frame from the memo and becomes its parent, so the memo is not
    // added to the page itself.
    page.AddChild(new BScrollView("scroll", memo, B_FOLLOW_ALL, 0, false, true));
}

void FillLists(BView& page)
{
    auto* list = new BListView(BRect(14, 14, 180, 170), "list", B_MULTIPLE_SELECTION_LIST);
    for (int day = 1; day <= 20; ++day)
        list->AddItem(Item("Day " + std::to_string(day)));
    // Indexes start at 0: this disables "Day 6", and the selection below covers "Day 2" to "Day
    // 4".
    list->ItemAt(5)->SetEnabled(false);
    list->Select(1, 3);
    page.AddChild(new BScrollView("list scroll", list, B_FOLLOW_NONE, 0, false, true));

    auto* outline = new BOutlineListView(BRect(214, 14, 384, 170), "outline");
    // An item of level 1 belongs to the nearest level 0 item before it, so the order matters.
    // "Workers" is collapsed and hides "Ann"; Select(2) hits "Stairs".
    for (BListItem* item :
        { Item("Orders"), Item("Roof", 1), Item("Stairs", 1), Item("Workers", 0, false), Item("Ann", 1) })
        outline->AddItem(item);
    outline->Select(2);
    page.AddChild(new BScrollView("outline scroll", outline, B_FOLLOW_NONE, 0, false, true));

    auto* bar = new BScrollBar(BRect(13, 184, 399, 184 + B_H_SCROLL_BAR_HEIGHT), "bar", nullptr, 0, 100, B_HORIZONTAL);
    bar->SetProportion(0.3f);
    bar->SetValue(40);
    page.AddChild(bar);
}

const GalleryPage kControls("controls", 414, 296, FillControls);
const GalleryPage kText("text-editing", 412, 204, FillText);
const GalleryPage kLists("lists", 412, 210, FillLists);

}
