#pragma once

#include "kit/interface/Window.h"

#include <cstdint>

class BMenuBar;
class BScrollBar;
class CalView;
class MainToolBar;
class QJLangMenu;

// The main window: menu bar, tool bar, the timeline with its scroll bar, and the info bar. It lives
// from start to quit; closing it ends the program. The owner shows it.
class CalenderWin : public BWindow {
public:
    explicit CalenderWin(BRect frame);
    ~CalenderWin() override;

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;
    void FrameMoved(BPoint position) override;
    void FrameResized(float width, float height) override;

    // Puts the open project's path into the title. Any thread may call it, with or without the
    // project lock.
    void SetCalTitle();

    CalView* Timeline() const { return timeline; }

private:
    void BuildTimeline();
    void BuildMenu();
    void RefreshLocalizableStuff(const BMessage* message);

    // Which menu items and buttons are enabled and marked.
    void SetMenuTo(bool project);
    void SetMenuToUser();
    void SetMenuToFail(bool project);
    void SetCalScala();
    void SetMenuSortBy();
    void SetOrderOptMenu();
    void SetHdyMenu();
    void SetMenuCCard();

    void SetDSM(uint32_t command);
    void ShowOneOrder(BMessage* message);
    void ToggleSwitch(uint32_t command);
    void OpenConfigCard(const BMessage* message);
    void DrawXToMaster();

    void FixScrollbars();
    void Wheel4Scrollbars(const BMessage* message);

    // All owned by the view tree.
    BMenuBar* menuBar = nullptr;
    QJLangMenu* languageMenu = nullptr;
    MainToolBar* toolBar = nullptr;
    BView* backView = nullptr;
    CalView* timeline = nullptr;
    BScrollBar* scrollBar = nullptr;
};
