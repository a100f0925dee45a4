#pragma once

#include "config/PrefsLayout.h"
#include "kit/interface/GraphicsDefs.h"
#include "kit/interface/Window.h"

#include <array>
#include <map>
#include <string>

class BBox;
class BButton;
class BCheckBox;
class BColorControl;
class BListView;
class BMenuField;
class BPopUpMenu;
class BRadioButton;
class BScrollView;
class BStringView;
class EBox;
class LFBox;
class Prefs;
class STLabel;
class TIOView;

// The preferences window: a list of ten pages on the left and the page chosen on the right, with Default, Undo and
// Save below it. Some controls change their setting at once; the others change a working copy of the window, which
// Save commits and Undo drops, by the group of settings that the page shown belongs to.
//
// ConfWin.cpp builds the window and switches the pages, ConfWinPages.cpp fills the pages with their controls, and
// ConfWinSettings.cpp carries out what the controls and the three buttons do. The window dispatches under the
// project lock, which guards the settings it edits.
class ConfWin : public BWindow {
public:
    // The open window, unchanged; otherwise a new one on the frame, shown. The caller holds the project lock.
    static ConfWin* getConfWin(BRect frame);
    ~ConfWin() override;

    virtual void DeleteMe();
    virtual void CalHolidayMap(BMessage* message, long region);
    virtual void SetPrefsData(BMessage* message, int mode);
    virtual void SetColorData(BMessage* message);
    virtual void SetDefaults(bool fromOutside);
    virtual void ResetButtons();
    virtual void WhatsUp(BMessage* message);

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;
    void FrameMoved(BPoint newPosition) override;
    void FrameResized(float newWidth, float newHeight) override;

    // The modes of SetPrefsData.
    enum : int { kUndo = 1, kChange = 2, kSave = 3 };

    // The page shown, or kNoPage.
    int32 ShownPage() const { return fLastPage; }

private:
    explicit ConfWin(BRect frame);

    void BuildPageArea();
    void BuildPageList();
    void BuildPages();
    BBox* AddPageBox(int32 page);
    BCheckBox* AddCheckBox(BBox* box, int32 row, const char* label, uint32 what, int32 value);
    TIOView* AddValueField(BBox* box, int32 row, const char* label, uint32 what, int32 value);
    void BuildGeneralPage();
    void BuildCalendarPage();
    void BuildOrderPage();
    void BuildSnapshotPage();
    void BuildZipPage();
    void BuildColorsPage();
    void BuildBirthdaysPage();
    void BuildParameterPage();
    void BuildInfoBarPage();

    void ShowPage(int32 page);
    void FillParameterPage();
    void FillStoreBoxes();
    void PlaceButtons();
    void EnableButtons(bool undo, bool save);
    void EnableRegionField();
    void ShowBirthdayFields();
    void ChooseSnapshotFormat(uint32 what);

    void ChangeOption(const BMessage* message);
    void ChangeStoreOption(const BMessage* message);
    void ChangeBirthdays(const BMessage* message);
    void ChangeParameter(const BMessage* message);
    void ChangeGap(const std::string& text);
    void ChangeDuration(const std::string& text);
    void ChangeBarHeight(const std::string& text);
    void UndoGroup();
    void SaveGroup();
    void DefaultColors();
    void DefaultParameters();
    void DefaultOptionWord();
    void SetGapField(const std::string& text);
    void ShowColor(rgb_color color);
    void UpdatePreview();
    void AnnounceColorChange();

    static inline ConfWin* sInstance = nullptr; // guarded by the project lock

    STLabel* fLabels;
    Prefs* fPrefs;
    BListView* fPageList = nullptr;
    BScrollView* fPageScroll = nullptr;
    BPopUpMenu* fColorPopUp = nullptr;
    BMenuField* fColorField = nullptr;

    std::string fSavedSnapshotName;
    int32 fSavedZip;
    int32 fZip;
    int32 fSavedOptions;
    int32 fOptions;
    int32 fSavedDaysAhead;
    int32 fDaysAhead;
    int32 fSavedDaysBack;
    int32 fDaysBack;
    int32 fColorIndex = 0;
    rgb_color fSavedColor;
    int32 fSavedGap = 1;
    int32 fGap = 1;
    int32 fLastPage = kNoPage;

    std::array<BBox*, kPrefsPageCount> fPages {};
    LFBox* fFormatter = nullptr;
    EBox* fPageArea = nullptr;
    BButton* fDefaultButton = nullptr;
    BButton* fUndoButton = nullptr;
    BButton* fSaveButton = nullptr;
    BStringView* fHint = nullptr;

    // The controls that the settings are shown in, by the value of their message.
    std::map<int32, BCheckBox*> fOptionBoxes; // 'SW_c', by bit
    std::map<int32, BCheckBox*> fStoreBoxes; // 'SW_d', by number
    std::map<int32, BCheckBox*> fZipBoxes; // 'SW_z', by bit
    std::map<uint32, BRadioButton*> fFormatButtons; // by code
    BCheckBox* fSmallSnapshotBox = nullptr;
    BMenuField* fRegionField = nullptr;
    BPopUpMenu* fRegionPopUp = nullptr;
    BColorControl* fColorControl = nullptr;
    BView* fColorPreview = nullptr;
    TIOView* fDaysBackField = nullptr;
    TIOView* fDaysAheadField = nullptr;
    TIOView* fGapField = nullptr;
    TIOView* fDurationField = nullptr;
    TIOView* fBarHeightField = nullptr;
};
