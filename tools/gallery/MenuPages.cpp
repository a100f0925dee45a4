/*
 * Shows a menu bar, three menu fields and an area that opens a pop-up menu. One helper builds the
 * menus of numbered choices. Two pages share the content; the second has a pose that opens the
 * first menu of the bar from the keyboard and answers the menu's window.
 */
#include "kit/interface/MenuField.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/StringView.h"
#include "kit/interface/Window.h"
#include "kit/testing/InputDriver.h"
#include "tools/gallery/GalleryPage.h"

namespace {

BPopUpMenu* MakeChoices(int count)
{
    auto* menu = new BPopUpMenu("Choose");
    for (int months = 1; months <= count; ++months)
        menu->AddItem(new BMenuItem((std::to_string(months) + " months").c_str(), nullptr));
    // Marks "3 months", so count must be at least 3.
    menu->ItemAt(2)->SetMarked(true);
    return menu;
}

class PopUpArea : public BStringView {
public:
    explicit PopUpArea(BRect frame)
        : BStringView(frame, "area", "Click here for a pop-up menu")
    {
    }

    void MouseDown(BPoint where) override
    {
        BPopUpMenu* menu = MakeChoices(6);
        // Each click makes a new menu. Go() runs asynchronously and returns while the menu is
        // open, so the menu has to delete itself.
        menu->SetAsyncAutoDestruct(true);
        menu->Go(ConvertToScreen(where), true, false, true);
    }
};

BMenuBar* MakeBar(BRect frame)
{
    auto* file = new BMenu("File");
    file->AddItem(new BMenuItem("Open…", nullptr, 'O'));
    file->AddItem(new BMenuItem("Save as…", nullptr, 'S', B_SHIFT_KEY));
    file->AddItem(new BMenuItem("Disabled", nullptr, 'D'));
    file->FindItem("Disabled")->SetEnabled(false);
    file->AddSeparatorItem();
    file->AddItem(new BMenuItem("Marked", nullptr));
    file->FindItem("Marked")->SetMarked(true);
    file->AddItem(MakeChoices(4));

    auto* bar = new BMenuBar(frame, "bar");
    bar->AddItem(file);
    bar->AddItem(MakeChoices(12));
    bar->AddItem(new BMenu("Disabled"));
    // Index 2 is the empty menu just added, after "File" and the one with twelve choices.
    bar->SubmenuAt(2)->SetEnabled(false);
    return bar;
}

void FillMenus(BView& page)
{
    page.AddChild(MakeBar(page.Bounds()));

    auto* fitted = new BMenuField(BRect(12, 34, 300, 56), "fitted", "Fitted:", MakeChoices(6));
    auto* fixed = new BMenuField(BRect(12, 64, 300, 86), "long", "Long menu:", MakeChoices(200), true);
    auto* disabled = new BMenuField(BRect(12, 94, 300, 116), "disabled", "Disabled:", MakeChoices(6), true);
    for (BMenuField* field : { fitted, fixed, disabled }) {
        field->SetDivider(90);
        page.AddChild(field);
    }
    disabled->SetEnabled(false);
    page.AddChild(new PopUpArea(BRect(12, 126, 300, 146)));
}

BWindow* OpenFirstMenu(BWindow& window)
{
    // Command and Escape open the window's menu bar at its first menu.
    kit::driver::PressKey(&window, B_ESCAPE_KEY, B_COMMAND_KEY);
    return kit::driver::FindWindow("menu");
}

const GalleryPage kMenus("menus", 312, 160, FillMenus);
const GalleryPage kOpenMenu("menus-open", 312, 160, FillMenus, OpenFirstMenu);

}
