#pragma once

#include "widgets/EBox.h"

#include <memory>
#include <string>
#include <string_view>

class BBitmap;
class BButton;
class BCheckBox;
class BListView;
class BPopUpMenu;
class BStringView;
class EMenuField;
class TIOView;
class clView;

// The holidays page of the card window. The user picks a region by its flag, sees its public holidays, adds one
// (once, or for every year), deletes the selected ones, and can write the region's holidays to an XML file in the
// home folder. The holidays live in the process-wide holiday list, which the page fetches anew for every message:
// the application replaces that list whenever the holidays change ('Hrel').
class FeiertagView : public EBox {
public:
    static constexpr uint32 kAllRegions = '_all';

    FeiertagView(BRect frame, const char* name);
    ~FeiertagView() override;

    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;

    // Takes the date, name and every-year mark of the topmost selected line.
    virtual void FillingFields(BMessage* message);
    // Without a message the page shows its first region.
    virtual void ChangeRegion(BMessage* message);
    // The Windows keys swap the every-year box for the Export button.
    virtual void AddOptionalByWinKey(BMessage* message);
    virtual void AddSelFDays();
    virtual void DelSelFDays();
    virtual void FdaysFromHolidayList();
    virtual void ExportRegionHoliday();

    uint32 Region() const { return fRegion; }
    // Where the export goes: the home folder, named after the region as its item reads.
    std::string ExportPath() const;

    BStringView* TitleView() const { return fTitle; }
    EMenuField* RegionField() const { return fRegionField; }
    BCheckBox* EveryYearBox() const { return fEveryYear; }
    clView* DateField() const { return fDateField; }
    TIOView* NameField() const { return fNameField; }
    BButton* DeleteButton() const { return fDelete; }
    BButton* AddButton() const { return fAdd; }
    BButton* ExportButton() const { return fExport; }
    BListView* List() const { return fList; }

private:
    void BuildControls();
    void FillRegionMenu();
    void EmptyList();
    void HideDelete();
    bool WriteExport(const std::string& path) const;

    uint32 fRegion;
    std::unique_ptr<BBitmap> fFlag;
    BStringView* fTitle = nullptr;
    BPopUpMenu* fRegionMenu = nullptr;
    EMenuField* fRegionField = nullptr;
    BCheckBox* fEveryYear = nullptr;
    clView* fDateField = nullptr;
    TIOView* fNameField = nullptr;
    BButton* fDelete = nullptr;
    BButton* fAdd = nullptr;
    BButton* fExport = nullptr;
    BListView* fList = nullptr;
};

// Whether the text is a day as the holiday list keeps it: YYYY/MM/DD of a real day, or ever/MM/DD.
bool IsHolidayDate(std::string_view text);
