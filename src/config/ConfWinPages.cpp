/*
 * Builds the pages of the preferences window. BuildPages first makes one hidden box per page and
 * keeps it in fPages, then the page builders fill these boxes, mostly through AddCheckBox and
 * AddValueField. A control carries its meaning in its message: the what code names the kind of
 * setting and "_val" the bit or number within it, and SetPrefsData later sorts the messages by
 * both. Check boxes also go into a map for their kind, through which the settings are shown again,
 * so BuildPages has to run before ResetButtons or FillStoreBoxes.
 */
#include "config/ConfWin.h"

#include "base/Drawing.h"
#include "base/Edition.h"
#include "base/Pivotrix.h"
#include "config/LFBox.h"
#include "kit/interface/Box.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/ColorControl.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/RadioButton.h"
#include "settings/Colors.h"
#include "settings/Labels.h"
#include "settings/Settings.h"
#include "widgets/EBox.h"
#include "widgets/FlagPopup.h"
#include "widgets/TIOView.h"

namespace {

constexpr float kFontSize = 11;
constexpr float kValueFieldWidth = 360;
constexpr BPoint kColorControlPlace(10, 60);
constexpr float kPreviewHeight = 20;

// What value means depends on the code: a bit of the option word for 'SW_c', a bit of the zip word
// for 'SW_z', and a plain case number of ChangeStoreOption for 'SW_d'.
struct CheckBoxRow {
    int32 label; // of pretxt
    uint32 what;
    int32 value;
};

constexpr CheckBoxRow kGeneralBoxes[] = {
    { 2, 'SW_c', kOptionSaveOnWindowClose },
    { 3, 'SW_c', kOptionButtonBorders },
    { 10, 'SW_c', kOptionSharedProjectFolder },
    { 19, 'SW_d', 10 },
    { 42, 'SW_d', 15 },
};

constexpr CheckBoxRow kOrderBoxes[] = {
    { 6, 'SW_c', kOptionKeepHierarchy },
    { 7, 'SW_c', kOptionBarShowsWorkerName },
    { 28, 'SW_c', kOptionAddFirstSubjob },
    { 29, 'SW_c', kOptionLastWorkerIsMaintainer },
};

constexpr CheckBoxRow kZipBoxes[] = {
    { 21, 'SW_z', 0x1 },
    { 22, 'SW_z', 0x2 },
    { 23, 'SW_z', 0x4 },
    { 24, 'SW_z', 0x8 },
    { 25, 'SW_z', 0x10 },
    { 43, 'SW_z', 0x20 },
};

struct FormatButton {
    const char* label;
    uint32 what;
};

// The codes must match those of kSnapshotFormats, since ResetButtons fetches a button from
// fFormatButtons for each format there.
constexpr FormatButton kFormatButtons[]
    = { { "JPEG", 'SJPG' }, { "GIF", 'SGIF' }, { "PNG", 'SPNG' }, { "TGA", 'STGA' } };

}

// The boxes share one frame inside fPageArea, so each starts hidden; otherwise they would lie
// visibly on top of one another. The page number indexes both kPrefsPages and fPages.
BBox* ConfWin::AddPageBox(int32 page)
{
    const PrefsPageInfo& info = kPrefsPages[page];
    const BRect frame = PageBoxFrame(fPageArea->Bounds());
    BBox* box;
    // The formatter page needs its own box class, so it is also kept with its full type in
    // fFormatter; it takes a picture instead of the plain background colour.
    if (page == kFormatterPage) {
        fFormatter = new LFBox(frame, "fo_box", B_FOLLOW_ALL, B_WILL_DRAW | B_FRAME_EVENTS, B_FANCY_BORDER);
        fFormatter->SetThemaImage("fo_box.png");
        box = fFormatter;
    } else {
        box = new BBox(frame, "pageBox", B_FOLLOW_ALL);
        box->SetViewColor(backcolor);
    }
    box->SetLabel(Tr(info.table, info.label));
    box->SetFontSize(kFontSize);
    fPageArea->AddChild(box);
    box->Hide();
    fPages[page] = box;
    return box;
}

BCheckBox* ConfWin::AddCheckBox(BBox* box, int32 row, const char* label, uint32 what, int32 value)
{
    // The check box takes ownership of this message, so it is not deleted here.
    auto* message = new BMessage(what);
    message->AddInt32("_val", value);
    auto* checkBox = new BCheckBox(PageRowFrame(box->Bounds(), row), label, label, message);
    checkBox->SetFontSize(kFontSize);
    box->AddChild(checkBox);

    // One map per kind, because the same number can be a bit in one kind and a case number in
    // another. A box with some other code would still work, but nothing would find it again to set
    // its state.
    switch (what) {
    case 'SW_c':
        fOptionBoxes[value] = checkBox;
        break;
    case 'SW_d':
        fStoreBoxes[value] = checkBox;
        break;
    case 'SW_z':
        fZipBoxes[value] = checkBox;
        break;
    default:
        break;
    }
    return checkBox;
}

// Unlike AddCheckBox, this keeps no record of the field: the caller has to store the returned
// pointer. Rows are spaced by kPrefsFieldPitch.
TIOView* ConfWin::AddValueField(BBox* box, int32 row, const char* label, uint32 what, int32 value)
{
    BMessage message(what);
    message.AddInt32("_val", value);
    BRect frame = PageRowFrame(box->Bounds(), row, kPrefsFieldPitch);
    frame.right = frame.left + kValueFieldWidth;
    auto* field = new TIOView(frame, label, label, message);
    box->AddChild(field);
    return field;
}

void ConfWin::BuildPages()
{
    for (int32 page = 0; page < kPrefsPageCount; ++page)
        AddPageBox(page);
    BuildGeneralPage();
    BuildCalendarPage();
    BuildOrderPage();
    BuildSnapshotPage();
    BuildZipPage();
    BuildColorsPage();
    BuildBirthdaysPage();
    BuildParameterPage();
    BuildInfoBarPage();
}

void ConfWin::BuildGeneralPage()
{
    int32 row = 0;
    for (const CheckBoxRow& box : kGeneralBoxes)
        AddCheckBox(fPages[kGeneralPage], row++, Tr(pretxt, box.label), box.what, box.value);
    // Both lines need the loop above to have run: operator[] on a key that is not in the map would
    // insert a null pointer.
    fOptionBoxes[kOptionSharedProjectFolder]->SetEnabled(false);
    fStoreBoxes[15]->SetEnabled(ExistPivotrix(0) != 0);
}

void ConfWin::BuildCalendarPage()
{
    BBox* box = fPages[kCalendarPage];
    int32 row = 0;
    AddCheckBox(box, row++, Tr(pretxt, 4), 'SW_c', kOptionBackgroundImage)->SetEnabled(false);
    AddCheckBox(box, row++, Tr(pretxt, 5), 'SW_c', kOptionKnobShowsSubjobInfo);
    AddCheckBox(box, row++, Tr(pretxt, 9), 'SW_c', kOptionUseHolidays);
    // The row counter moves only if this box exists, so the region field below lands in row 4 with
    // it and in row 3 without it, leaving no gap.
    if (IsHarveztone())
        AddCheckBox(box, row++, Tr(pretxt, 8), 'SW_c', kOptionUseLanguageFile);

    fRegionPopUp = new BPopUpMenu("..not found", true, true);
    FillFlagPopup(fRegionPopUp, 'CGHD', 'none', 0);
    const char* label = Tr(pretxt, 44);
    BRect frame = PageRowFrame(box->Bounds(), row);
    frame.right = frame.left + kValueFieldWidth;
    fRegionField = new BMenuField(frame, "regionField", label, fRegionPopUp);
    fRegionField->SetFontSize(kFontSize);
    // Measured after the font size is set, so the divider fits the label as it is drawn, plus a
    // gap of 6.
    fRegionField->SetDivider(fRegionField->StringWidth(label) + 6);
    fRegionField->SetAlignment(B_ALIGN_LEFT);
    box->AddChild(fRegionField);
    // Comes last because it uses fRegionField; the field starts enabled only if fOptions has the
    // holidays bit.
    EnableRegionField();
}

void ConfWin::BuildOrderPage()
{
    int32 row = 0;
    for (const CheckBoxRow& box : kOrderBoxes)
        AddCheckBox(fPages[kOrderPage], row++, Tr(pretxt, box.label), box.what, box.value);
}

void ConfWin::BuildSnapshotPage()
{
    BBox* box = fPages[kSnapshotPage];
    int32 row = 0;
    // The radio buttons exclude one another because they are siblings in one box. After the four
    // formats row is 4, the place of the check box below.
    for (const FormatButton& format : kFormatButtons) {
        auto* button = new BRadioButton(
            PageRowFrame(box->Bounds(), row++), format.label, format.label, new BMessage(format.what));
        button->SetFontSize(kFontSize);
        box->AddChild(button);
        fFormatButtons[format.what] = button;
    }
    const char* label = Tr(pretxt, 46);
    // This box has its own code and no "_val", so it is in none of the maps and ResetButtons sets
    // it by name.
    fSmallSnapshotBox = new BCheckBox(PageRowFrame(box->Bounds(), row), label, label, new BMessage('CrSS'));
    fSmallSnapshotBox->SetFontSize(kFontSize);
    box->AddChild(fSmallSnapshotBox);
}

void ConfWin::BuildZipPage()
{
    int32 row = 0;
    for (const CheckBoxRow& box : kZipBoxes)
        AddCheckBox(fPages[kZipPage], row++, Tr(pretxt, box.label), box.what, box.value);
    // Cannot be clicked, but ResetButtons still ticks it when prefs_zip has this bit.
    fZipBoxes[0x10]->SetEnabled(false);
}

void ConfWin::BuildColorsPage()
{
    BBox* box = fPages[kColorsPage];
    fColorControl = new BColorControl(kColorControlPlace, B_CELLS_32x8, 8, "colorControl", new BMessage('SWcc'));
    // Colour 0 matches the menu entry that is marked below.
    fColorControl->SetValue(AskColor(0));
    const float width = fColorControl->Bounds().Width();

    fColorPopUp = new BPopUpMenu("colors", true, true);
    for (int32 entry = 0; entry < kColorCount; ++entry) {
        // Leaving out the reserve entry shifts the items after it, so a menu position is not a
        // colour index. The index therefore travels in "colptr".
        if (entry == kColorReserve)
            continue;
        auto* message = new BMessage('SCOL');
        message->AddInt32("colptr", entry);
        auto* item = new BMenuItem(Tr(colvec, entry), message);
        fColorPopUp->AddItem(item);
        item->SetMarked(entry == 0);
    }
    BRect fieldFrame = PageRowFrame(box->Bounds(), 0);
    fieldFrame.left = kColorControlPlace.x;
    fieldFrame.right = fieldFrame.left + width;
    fColorField = new BMenuField(fieldFrame, "colorField", "", fColorPopUp);
    fColorField->SetFontSize(kFontSize);
    fColorField->SetDivider(0);
    fColorField->SetAlignment(B_ALIGN_CENTER);
    box->AddChild(fColorField);
    box->AddChild(fColorControl);

    // Along the bottom, but never over the colour control when the page is low.
    const float bottom = box->Bounds().bottom - 6;
    // With a box bottom of 300, bottom is 294 and the preview would start at 274. A control ending
    // at 200 leaves it there, while one ending at 280 pushes it down to 284.
    const float top = std::max(bottom - kPreviewHeight, fColorControl->Frame().bottom + 4);
    fColorPreview = new BView(BRect(fieldFrame.left, top, fieldFrame.right, top + kPreviewHeight), "colorPreview",
        B_FOLLOW_LEFT | B_FOLLOW_BOTTOM, B_WILL_DRAW);
    box->AddChild(fColorPreview);
    UpdatePreview();
}

void ConfWin::BuildBirthdaysPage()
{
    BBox* box = fPages[kBirthdaysPage];
    // ChangeBirthdays takes number 1 as the days back and any other as the days ahead.
    fDaysBackField = AddValueField(box, 0, Tr(pretxt, 26), 'SW_b', 1);
    fDaysAheadField = AddValueField(box, 1, Tr(pretxt, 27), 'SW_b', 2);
}

void ConfWin::BuildParameterPage()
{
    BBox* box = fPages[kParameterPage];
    // The numbers 1, 2 and 3 are the cases of ChangeParameter.
    fGapField = AddValueField(box, 0, Tr(pretxt, 32), 'SW_p', 1);
    fDurationField = AddValueField(box, 1, Tr(pretxt, 34), 'SW_p', 2);
    fBarHeightField = AddValueField(box, 2, Tr(pretxt, 38), 'SW_p', 3);
    AddToolTip(fGapField, "int - Value");
    AddToolTip(fDurationField, "Value in 'hh:mm' ");
    // The limits repeat kLeastBarHeight and kMostBarHeight as text, so the two places have to
    // change together.
    AddToolTip(fBarHeightField, "Value: 20 - 37");
}

void ConfWin::BuildInfoBarPage()
{
    BBox* box = fPages[kInfoBarPage];
    AddCheckBox(box, 0, Tr(pretxt, 35), 'SW_d', 11);
    AddCheckBox(box, 1, Tr(pretxt, 37), 'SW_d', 12);
    AddCheckBox(box, 2, Tr(pretxt, 41), 'SW_d', 14);
    // Box 13 may be absent from fStoreBoxes, which is why FillStoreBoxes looks its boxes up with
    // find.
    if (IsHarveztone())
        AddCheckBox(box, 3, Tr(pretxt, 39), 'SW_d', 13);
}
