#pragma once

// The pages of the preferences window and where its parts stand, without pixels, so that a test can check them.

#include "kit/interface/Rect.h"
#include "settings/LabelTables.h"

#include <array>

enum PrefsPage : int32 {
    kGeneralPage = 0,
    kCalendarPage = 1,
    kOrderPage = 2,
    kSnapshotPage = 3,
    kZipPage = 4,
    kColorsPage = 5,
    kBirthdaysPage = 6,
    kParameterPage = 7,
    kInfoBarPage = 8,
    kFormatterPage = 9,
    kPrefsPageCount = 10,
    kNoPage = 99,
};

// What Undo, Save and Default act on: the window's working copies of one group of settings.
enum class PrefsGroup { OptionWord, Snapshot, Zip, Colors, Birthdays, Parameters };

struct PrefsPageInfo {
    LabelTable table;
    int32 label;
    PrefsGroup undoGroup; // for Undo and Save
    PrefsGroup defaultGroup;
};

inline constexpr std::array<PrefsPageInfo, kPrefsPageCount> kPrefsPages { {
    { pretxt, 12, PrefsGroup::OptionWord, PrefsGroup::OptionWord },
    { pretxt, 13, PrefsGroup::OptionWord, PrefsGroup::OptionWord },
    { pretxt, 14, PrefsGroup::OptionWord, PrefsGroup::OptionWord },
    { pretxt, 15, PrefsGroup::OptionWord, PrefsGroup::Snapshot },
    { pretxt, 16, PrefsGroup::Zip, PrefsGroup::Zip },
    { pretxt, 17, PrefsGroup::Colors, PrefsGroup::Colors },
    { calmnu, 32, PrefsGroup::Birthdays, PrefsGroup::Birthdays },
    { pretxt, 31, PrefsGroup::Parameters, PrefsGroup::Parameters },
    { pretxt, 36, PrefsGroup::OptionWord, PrefsGroup::OptionWord },
    { curlab, 4, PrefsGroup::OptionWord, PrefsGroup::OptionWord },
} };

// Before any page is chosen the buttons act on the option word.
PrefsGroup UndoGroupOf(int32 page);
PrefsGroup DefaultGroupOf(int32 page);

// The left column with the page list; the page area begins right of it.
inline constexpr float kPageListColumn = 152;
inline constexpr float kFormatterWidening = 300;
inline constexpr float kPrefsRowPitch = 22;
inline constexpr float kPrefsFieldPitch = 25;

// The window's width and height (as BWindow::ResizeTo takes them) while a page is shown: those of the frame kept
// in the preferences, and 300 pixels wider for the format lines. The pages need the height that every save of
// the window settings gives the frame, so a lower one is raised to it.
BRect WindowBoundsForPage(int32 page, BRect storedFrame);
BRect PageAreaFrame(BRect windowBounds);
BRect PageListFrame(BRect windowBounds);
// In the page area's coordinates.
BRect PageBoxFrame(BRect pageAreaBounds);
// Default, Undo and Save, 0 to 2, along the bottom of the page area.
BRect PrefsButtonFrame(BRect pageAreaBounds, int32 index);
// A control of a page box: one row of the given pitch, from the top.
BRect PageRowFrame(BRect boxBounds, int32 row, float pitch = kPrefsRowPitch);
