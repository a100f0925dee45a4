/*
 * Builds the whole menu tree once, in the constructor; afterwards only the state of items changes.
 * Titles go through Tr() as each menu is made, so the language has to be loaded before the first
 * AddMenu() call. Items are found again by their command codes, so a code changed here has to
 * change wherever it is enabled, marked or handled.
 */
#include "timeline/MainMenuBar.h"

#include "base/Edition.h"
#include "kit/app/AppDefs.h"
#include "kit/interface/MenuItem.h"
#include "timeline/CommonMenuItems.h"
#include "widgets/QJLangMenu.h"

MainMenuBar::MainMenuBar(BRect frame)
    : BMenuBar(frame, "main menu", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_ITEMS_IN_ROW, true)
{
    // Without this branch fLanguageMenu stays null, which AddFileMenu() tests for. Loading has to
    // come before any menu below takes its title.
    if (!IsHarveztone()) {
        fLanguageMenu = new QJLangMenu("Language", "Harvetone");
        fLanguageMenu->LoadChosenLanguage();
    }

    AddFileMenu();
    fScaleMenu = AddMenu("Calendarscale");
    AddScaleItems(fScaleMenu, true);
    AddTableMenu();
    AddWorkerMenu();
    AddOrderMenu();
    AddHolidayMenu();
    AddOptimiserMenu();
    AddOptionalMenu();
}

// Each code must belong to an item somewhere in the bar, as the item found is used directly.
// 'S_DA', for example, reaches Save inside the File menu.
void MainMenuBar::Enable(std::initializer_list<uint32> codes, bool enabled)
{
    for (uint32 code : codes)
        FindItem(code)->SetEnabled(enabled);
}

void MainMenuBar::Mark(uint32 code, bool marked)
{
    FindItem(code)->SetMarked(marked);
}

// Works on the menu kept by the constructor, so it can only be called once that has filled it.
void MainMenuBar::MarkMonths(int32 months)
{
    MarkScale(fScaleMenu, months);
}

BMenu* MainMenuBar::AddMenu(LabelText title)
{
    auto* menu = new BMenu(Tr(title));
    // The bar takes over the menu here; the pointer returned is only for filling it.
    AddItem(menu);
    return menu;
}

void MainMenuBar::AddFileMenu()
{
    BMenu* menu = AddMenu("File");
    AddCommand(menu, "Open", 'fpOP');
    AddCommand(menu, "Close", 'X_OW', 'C');
    menu->AddSeparatorItem();
    AddCommand(menu, "Save", 'S_DA', 'S');
    AddCommand(menu, "Save As", 'fSSA');
    menu->AddSeparatorItem();
    AddCommand(menu, "New", 'NewN', 'N');
    menu->AddSeparatorItem();
    AddCommand(menu, "About...", B_ABOUT_REQUESTED);
    AddCommand(menu, "Preferences", 'PREF');
    menu->AddSeparatorItem();
    // The separator goes in with the language menu. Otherwise, without that menu, two separators
    // would stand together above Quit.
    if (fLanguageMenu) {
        menu->AddItem(fLanguageMenu);
        menu->AddSeparatorItem();
    }
    AddCommand(menu, "Quit", B_QUIT_REQUESTED, 'Q');
}

void MainMenuBar::AddTableMenu()
{
    BMenu* menu = AddMenu("Table");
    // The tool bar's mode buttons carry the same three codes, so both have to change together.
    AddCommand(menu, "Worker Capacity", 'AMOD');
    AddCommand(menu, "Worker Calendar", 'LMOD');
    AddCommand(menu, "Order Calendar", 'XMOD');
    menu->AddSeparatorItem();
    AddCommand(menu, "Calc without Hdy+Swd", 'WdIS');
    menu->AddSeparatorItem();
    AddCommand(menu, "Hide Day-Hours", 'DHdi');
    AddCommand(menu, "Hide Worker-Days", 'DAdi');
    AddCommand(menu, "Hide Jobs", 'DJdi');
}

void MainMenuBar::AddWorkerMenu()
{
    BMenu* menu = AddMenu("Worker");
    AddCommand(menu, "Add Worker", 'WADD');
    AddCommand(menu, "Add WTemplate", 'fwLT');
    menu->AddSeparatorItem();
    AddCommand(menu, "Off-Days", 'CURL');
    AddCommand(menu, "Days of illness", 'CILL');
    AddCommand(menu, "Days of ShortWork", 'CSWD');
}

void MainMenuBar::AddOrderMenu()
{
    BMenu* menu = AddMenu("Order");
    AddCommand(menu, "Add Order", 'OADD');
    AddCommand(menu, "Add OTemplate", 'foLT');
    menu->AddSeparatorItem();
    AddCommand(menu, "priority Deadline", 'OsDD', 'd');
    AddCommand(menu, "priority Targetdate", 'OsPD', 'p');
}

void MainMenuBar::AddHolidayMenu()
{
    BMenu* menu = AddMenu("Holidays");
    AddCommand(menu, "Edit", 'Hchg', 'H');
    AddCommand(menu, "Date to Clipboard", 'ASKC', 'K');
}

void MainMenuBar::AddOptimiserMenu()
{
    BMenu* menu = AddMenu("Optimize ");
    // The key in brackets is just part of the label; no shortcut is passed with it.
    AddCommand(menu, "[F5] Undo", 'RPDL');
    menu->AddSeparatorItem();
    AddOptimiserPasses(menu);
    menu->AddSeparatorItem();
    AddCommand(menu, "[F8] own Order-Color", 'OLCO');
}

void MainMenuBar::AddOptionalMenu()
{
    BMenu* menu = AddMenu("Optional");
    AddCommand(menu, "Show as HTML", 'OPRH', 'b');
    AddCommand(menu, "ASCII-List", 'OPRL');
    AddCommand(menu, "SWD Statistic", 'WCST');
    AddCommand(menu, "Birthdays", 'ASKB', 'a');
}
