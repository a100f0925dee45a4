#pragma once

#include "kit/interface/Window.h"

class BScrollBar;
class CalView;
class MainMenuBar;
class MainToolBar;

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

    CalView* Timeline() const { return fTimeline; }

private:
    void BuildTimeline();
    void BuildBars();
    void BuildMenu();
    bool HandleTimelineCommand(BMessage* message);
    bool HandleMenuNotice(const BMessage* message);
    void RefreshLocalizableStuff(const BMessage* message);

    // CalenderWinMenuState.cpp: which menu items and buttons are enabled and marked.
    void SetMenuTo(bool project);
    void SetMenuToUser();
    void SetMenuToFail(bool project);
    void MarkSwitches();
    void MarkDisplayMode();
    void SetCalScala();
    void SetMenuSortBy();
    void SetOrderOptMenu();
    void SetHdyMenu();
    void SetMenuCCard();
    void RestoreMenuState();

    void LeaveProject(const BMessage* command);
    void SetDSM(int32 mode);
    void ToggleSwitch(bool& setting);
    void OpenConfigCard(const BMessage* message);
    void DrawXToMaster();

    void FixScrollbars();
    void Wheel4Scrollbars(const BMessage* message);

    // All owned by the view tree.
    MainMenuBar* fMenuBar = nullptr;
    MainToolBar* fToolBar = nullptr;
    BView* fBackView = nullptr;
    CalView* fTimeline = nullptr;
    BScrollBar* fScrollBar = nullptr;

    float fLaidOutWidth = 0;
};
