#pragma once

#include "base/WkoWeek.h"
#include "kit/interface/Window.h"
#include "model/RecordRef.h"

class BCheckBox;
class BMenuBar;
class BMenuItem;
class BMenuField;
class BStringView;
class BTextControl;
class EBox;
class FlipView;
class PersonTank;
class TIOView;
class WeekView;
class Worker;
class XButton;
class clView;

// The worker window: one worker of the open project at a time, with its name, address, cost centre, region, week
// model and details. Edits go straight into the worker list's records under the project lock, and are announced
// through the application. It is made by the application, which shows it.
//
// ZivuvivWindow.cpp builds the window and shows and steps through the workers, ZivuvivWindowWeek.cpp edits the week
// model and the details, ZivuvivWindowCommands.cpp deletes, saves templates and fills a worker from a contact.
class ZivuvivWindow : public BWindow {
public:
    explicit ZivuvivWindow(BRect frame);
    ~ZivuvivWindow() override;

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;
    void FrameMoved(BPoint position) override;
    void FrameResized(float width, float height) override;

    virtual void BuildMyMenu();
    virtual void ExtendMenu();
    virtual void SetMenuCCard();
    virtual void Draw();
    virtual void MouseClicked();
    virtual void InputWNames();
    virtual void ZeigeWorker(int32 index);
    virtual void ZeigeDetails(const BMessage* message);
    virtual void SetDetails(const BMessage* message);
    virtual void ZeigeDaytime(const BMessage* message);
    virtual void SetDaytime(const BMessage* message);
    virtual void DeleteThisWorker();
    virtual void SaveTemplate(const BMessage* message, int32 index);
    virtual void SelectAnyWorker();
    virtual void SetFromPeople(Worker* worker, const BMessage* message);

    // The shown worker's row, or kNoneShown; refreshed at the start of every message.
    int32 ShownIndex() const { return fShownIndex; }
    // Null before the first show and after the worker has gone.
    Worker* ShownWorker() const { return fShown.Get(); }
    bool DetailsEditing() const { return fDetailsEditing; }
    WeekView* Week() const { return fWeekView; }

    // A row index that no worker has: the next show is never skipped.
    static constexpr int32 kNoneShown = -1000;

    // The row of the shown worker, as every handler addresses it. Guarded by the project lock.
    static inline int32 w_ptr = 1;
    // 1 once the optional Delete button was added, 0 again when a worker window goes.
    static inline int32 kbo_wko = 0;

private:
    bool HandleWorkerCommand(BMessage* message);
    bool HandleWeekCommand(BMessage* message);
    bool HandleWindowCommand(BMessage* message);

    void BuildControls(float menuBottom);
    void BuildTextFields(BView* panel);
    void BuildInfoLabels(BView* panel);
    void BuildButtons();
    void BuildDayFields(BView* panel);
    void RefreshShown();
    void SetEditingEnabled(bool enabled);
    void ShowPeopleState(const Worker& worker);
    void ShowCounters(const Worker& worker);
    void ShowRegion(const Worker& worker);
    void ShowWeeklyHours(const Worker& worker);
    void FillDetailFields(const Worker& worker);
    void ShowPay(const Worker& worker);
    void MarkCurrency(const std::string& code);
    void ChooseCurrency(Worker& worker, const BMessage& message);
    void SetMarkedMenuItems();
    void PostDetailsRequest(const Worker& worker);
    void CloseValueEditors();
    void TagValueFields(const Worker& worker);
    Worker* AddressedWorker(const BMessage& message) const;
    void ShowDayTimes(const daymark& times);
    void SetPay(Worker& worker, const std::string& text, bool asMonthly);
    void SetMaintainer(Worker& worker, bool preferred);
    void WriteBirthday(Worker& worker, const std::string& value);
    void SetStressless();
    void SetRegion(const BMessage* message);
    void Step(int32 by);
    void KeepExpandedHeight();
    void SwitchMode(const BMessage* message);

    int32 fShownIndex = kNoneShown;
    RecordRef<Worker> fShown;
    bool fDetailsEditing = true;
    bool fDetailsMode = false;
    bool fNamesTyped = false;
    int32 fSelectedDay;
    BRect fLastBounds;
    float fExpandedHeight;

    BMenuBar* fMenuBar = nullptr;
    EBox* fPanel = nullptr;
    clView* fNameLink = nullptr;
    BTextControl* fName = nullptr;
    BTextControl* fAlias = nullptr;
    BTextControl* fCostCentre = nullptr;
    BMenuField* fRegion = nullptr;
    BCheckBox* fStressless = nullptr;
    clView* fPeopleLink = nullptr;
    PersonTank* fPeople = nullptr;
    BStringView* fOffDaysInfo = nullptr;
    BStringView* fIllnessInfo = nullptr;
    BStringView* fShortWorkInfo = nullptr;
    BStringView* fWeekHoursInfo = nullptr;
    WeekView* fWeekView = nullptr;
    FlipView* fFlip = nullptr;
    XButton* fSwitchButton = nullptr;
    XButton* fDeleteButton = nullptr; // made by the optional panel
    BMenuItem* fDeleteItem = nullptr;
    BMenuItem* fWeekItem = nullptr;
    BMenuItem* fDetailsItem = nullptr;
    BMenuItem* fOffDaysItem = nullptr;
    BMenuItem* fIllnessItem = nullptr;
    BMenuItem* fShortWorkItem = nullptr;
    TIOView* fStartField = nullptr;
    TIOView* fHoursField = nullptr;
    TIOView* fBreakField = nullptr;
};
