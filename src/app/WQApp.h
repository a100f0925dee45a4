#pragma once

#include "app/HvnFileFilter.h"
#include "kit/app/Application.h"

#include <functional>
#include <map>

class BFilePanel;
class BWindow;

// The application object. Nearly every command and notice of the program is posted here, to be carried out or
// passed on to a window. It dispatches under the project lock.
//
// WQApp.cpp starts and stops the program, WQAppRouter.cpp routes messages and keeps the windows, WQAppProject.cpp
// holds the commands on the project, and WQAppPanels.cpp the file panels.
class WQApp : public BApplication {
public:
    enum WindowClass : int32 {
        kWorkerWindow = 1,
        kOrderWindow = 2,
        kCalendarWindow = 3,
        kFinanceWindow = 4,
        kCalendarWindowAlias = 5,
        kStatisticsWindow = 6,
        kPreferencesWindow = 8,
        kDetailsWindow = 9,
        kHideMaskWindow = 11,
        kCardWindow = 12, // registered by the card's opening notice
    };

    WQApp();
    ~WQApp() override;

    void DispatchMessage(BMessage*, BHandler*) override;
    void MessageReceived(BMessage*) override;
    bool QuitRequested() override;
    void RefsReceived(BMessage*) override;
    void AboutRequested() override;

    // A window that is not open does not get the message.
    virtual void SendToClass(int32 windowClass, const BMessage*);

    virtual void CloseOrder();
    virtual void CloseWorker();
    virtual void SaveWithName(const BMessage* request);
    virtual void SaveProjekt(const BMessage* request);
    virtual void OpenProjekt(const BMessage* request);
    virtual void DoWithOrder(const BMessage*);
    virtual void DoWithWorker(const BMessage*);
    virtual void DoWithHolidays(const BMessage*);
    virtual void GetNameForNewFile(BMessage request);
    virtual void FilePanelStuff(const BMessage* request);

private:
    bool Forward(const BMessage*);
    bool HandleProjectMessage(const BMessage*);
    bool HandleWindowMessage(const BMessage*);
    void SendCode(WindowClass, uint32 what);

    // Runs the action with the window locked and the project lock released; false when the window is not open.
    bool WithWindow(WindowClass, const std::function<void(BWindow&)>&);
    void ActivateOrOpen(WindowClass, const std::function<BWindow*()>& open);
    void ShowEditor(WindowClass);
    void QuitWindow(WindowClass);
    void RetitleCalendar();

    void CloseProject();
    void CloseEverything();
    void ChangeMinimumGap(int32 days);

    // The windows own themselves. A slot needs no emptying: its messenger goes dead with the window.
    std::map<int32, BMessenger> fWindows;

    HvnFileFilter fFileFilter;
    std::unique_ptr<BFilePanel> fOpenPanel;
    std::unique_ptr<BFilePanel> fSavePanel;
};
