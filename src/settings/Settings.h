#pragma once

// The settings that all windows share, kept in the binary settings file. They are read at start,
// written at the end and guarded by the project lock in between.

#include "kit/support/SupportDefs.h"
#include "settings/Colors.h"

#include <string>

// Stored in the settings file: a file of another version is replaced.
constexpr const char* kProgramVersion = "20100406";

// The bits of prefsdata.
enum OptionBit : int32 {
    kOptionSaveOnWindowClose = 0x1,
    kOptionButtonBorders = 0x4,
    kOptionBackgroundImage = 0x10,
    kOptionKnobShowsSubjobInfo = 0x20,
    kOptionKeepHierarchy = 0x40,
    kOptionBarShowsWorkerName = 0x80,
    kOptionUseLanguageFile = 0x100,
    kOptionUseHolidays = 0x200,
    kOptionAddFirstSubjob = 0x400,
    kOptionLastWorkerIsMaintainer = 0x2000,
    kOptionSharedProjectFolder = 0x8000, // lasts for one run: cleared whenever the file is read
};

// The values of DaStMode, named by the table dsmtext. Commands select only the commented ones.
enum DisplayMode : int32 {
    DSM_LAST = 0, // worker capacity
    DSM_LATE = 1, // worker calendar
    DSM_ERLY = 2,
    DSM_ORBA = 3, // order calendar
    DSM_OP2 = 4,
    DSM_OP3 = 5,
    DSM_AP1 = 6, // the workers of one order
    DSM_AP2 = 7,
};

// Window frames are (X, Y, X + W, Y + H): worker, order, statistics, finance and calendar window.
extern float WWin_X, WWin_Y;
extern float OWin_X, OWin_Y;
extern float SWin_X, SWin_Y;
extern float MWin_X, MWin_Y;
extern float CWin_X, CWin_Y, CWin_W, CWin_H;
constexpr float WWin_W = 540, WWin_H = 282;
constexpr float OWin_W = 540, OWin_H = 282;
constexpr float SWin_W = 550, SWin_H = 120;
constexpr float MWin_W = 580, MWin_H = 200;

// The width and height of a tool-bar button, and the font size of pop-up menus and small views.
constexpr float BU_breite = 48, BU_hoehe = 30;
constexpr float FO_SIZE = 11;

extern int32 PrevTime; // months shown: 1, 2, 3, 6, 12 or 24
extern int32 DaStMode; // a DisplayMode
extern int32 prefsdata; // OptionBits
extern float WBAR_H; // the pitch of the timeline's rows
extern std::string UserSNAP_IMG; // the snapshot's file name; its extension selects the format
extern std::string htm_form;

// The default currencies of wages, materials and totals.
extern std::string cdWorker, cdMaterial, cdTarget;

// The format-line editor's copies of the lines in Prefs; the HTML one is not stored.
extern std::string Ord_Templ, Sub_Templ, Wko_Templ, Mem_Templ, Htm_Templ;

extern int32 prefs_zip;
extern int32 bday_pre, bday_suf; // the birthday page's window, in days around today

inline bool HasOption(OptionBit bit)
{
    return (prefsdata & bit) != 0;
}

// Reads the settings file and then the colour file. False, with nothing taken over, when there is
// no settings file or it is of another version.
bool Getsettings();
void Setsettings();
