#pragma once

#include "kit/interface/View.h"
#include "model/RecordRef.h"

class BCheckBox;
class BStringView;
class EMenuField;
class TIOView;
class Worker;

// The large view of the worker window. As a week graph it draws the shown worker's standard week as seven columns
// over 24 hours, and a click on a column chooses that weekday; in the details mode it holds the worker's detail
// fields. It reads the worker through a reference, so a worker deleted elsewhere is never drawn.
class WeekView : public BView {
public:
    enum Mode : int32 { kWeekGraph, kDetails };

    WeekView(BRect frame, const char* name, RecordRef<Worker> worker);

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void MessageReceived(BMessage* message) override;
    void FrameResized(float width, float height) override;

    virtual void SetVModus(int32 mode);
    virtual void MouseClick();
    virtual void ShowWkoDayGraph(int32 day);

    // The week of this worker is drawn; with none, a default week.
    void SetWorker(RecordRef<Worker> worker);
    // 0 to 6, or kNoWeekday.
    void SetSelectedDay(int32 day);
    void SetHourLinesHidden(bool hidden);
    // The birthday row is shown in the details mode only while the worker has a People file.
    void SetBirthdayShown(bool shown);

    int32 Mode() const { return fMode; }
    int32 SelectedDay() const { return fSelectedDay; }
    bool HourLinesHidden() const { return fHourLinesHidden; }

    TIOView* OffDaysField() const { return fOffDays; }
    TIOView* WageField() const { return fWage; }
    TIOView* SalaryField() const { return fSalary; }
    TIOView* BirthdayField() const { return fBirthday; }
    BCheckBox* MaintainerBox() const { return fMaintainer; }
    // Null without a currency list.
    EMenuField* CurrencyField() const { return fCurrency; }

private:
    void Click(BPoint where, uint32 buttons);
    void AddDetailFields();
    void PlaceDayLabel();
    void ShowDetailFields();
    void DrawWeekGraph();
    void DrawDetailsGround();

    int32 fMode = kWeekGraph;
    int32 fSelectedDay;
    bool fHourLinesHidden = false;
    bool fBirthdayShown = false;
    RecordRef<Worker> fWorker;

    BStringView* fDayLabel = nullptr;
    EMenuField* fCurrency = nullptr;
    TIOView* fOffDays = nullptr;
    TIOView* fWage = nullptr;
    TIOView* fSalary = nullptr;
    BCheckBox* fMaintainer = nullptr;
    TIOView* fBirthday = nullptr;
};
