#pragma once

#include "kit/interface/MenuBar.h"
#include "settings/Labels.h"

#include <initializer_list>

class QJLangMenu;

// The main window's menus, in the language chosen when the bar is made. Every item targets the
// window; the window decides which are enabled.
class MainMenuBar : public BMenuBar {
public:
    // Loads the chosen language file first, so make the bar before anything else that shows a label.
    explicit MainMenuBar(BRect frame);

    // Null in HarveZtone, which takes its language from the system.
    QJLangMenu* LanguageMenu() const { return fLanguageMenu; }

    // Items are named by their codes.
    void Enable(std::initializer_list<uint32> codes, bool enabled);
    void Mark(uint32 code, bool marked);
    void MarkMonths(int32 months);

private:
    BMenu* AddMenu(LabelText title);
    void AddFileMenu();
    void AddTableMenu();
    void AddWorkerMenu();
    void AddOrderMenu();
    void AddHolidayMenu();
    void AddOptimiserMenu();
    void AddOptionalMenu();

    // Both owned by the bar.
    QJLangMenu* fLanguageMenu = nullptr;
    BMenu* fScaleMenu = nullptr;
};
