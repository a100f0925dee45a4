/*
 * Holds the shared settings as globals and moves them between memory and the settings file. The
 * initial values serve as defaults: whatever the file does not supply keeps them. Getsettings
 * reads the records, then drops the options that last for one run, then loads the colours;
 * Setsettings writes everything back in one atomic step.
 */
#include "settings/Settings.h"

#include "base/Edition.h"
#include "base/Paths.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/storage/AtomicFile.h"
#include "kit/support/Trace.h"
#include "settings/Notices.h"
#include "settings/SettingsRecords.h"

#include <algorithm>

float WWin_X = 50, WWin_Y = 70;
float OWin_X = 90, OWin_Y = 50;
float SWin_X = 120, SWin_Y = 100;
float MWin_X = 140, MWin_Y = 120;
float CWin_X = 30, CWin_Y = 80, CWin_W = 700, CWin_H = 180;

int32 PrevTime = 3;
int32 DaStMode = DSM_LATE;
// These four bits add up to 0x22A0.
int32 prefsdata
    = kOptionKnobShowsSubjobInfo | kOptionBarShowsWorkerName | kOptionUseHolidays | kOptionLastWorkerIsMaintainer;
float WBAR_H = 21;
std::string UserSNAP_IMG = "wqsnap.png";
std::string htm_form = "012734";

std::string cdWorker = "EUR", cdMaterial = "EUR", cdTarget = "EUR";

std::string Ord_Templ = "0123467TBO";
std::string Sub_Templ = "68TBS";
std::string Wko_Templ = "0124TBW";
std::string Mem_Templ = "23TBm";
std::string Htm_Templ = "0123467H";

int32 prefs_zip = 12;
int32 bday_pre = -3, bday_suf = 60;

namespace {

std::string SettingsPath()
{
    // Each edition has a file of its own, so neither reads the other's settings.
    return SettingsFilePath(IsHarveztone() ? "HVNH_settings" : "HWQH_settings");
}

void ClearOneRunOptions()
{
    kit::Trace(HasOption(kOptionSharedProjectFolder) ? "  removed\n" : "  not set\n");
    // Has to run after the records are read, since they replace prefsdata as a whole.
    prefsdata &= ~kOptionSharedProjectFolder;
    if (IsHarveztone())
        prefsdata &= ~kOptionUseLanguageFile;
}

}

bool Getsettings()
{
    const std::string path = SettingsPath();
    if (path.empty()) {
        kit::Trace("can't find folder\n");
        return false;
    }

    std::string bytes;
    if (kit::ReadWholeFile(path, bytes) != B_OK) {
        kit::Trace("can't read\n");
        return false;
    }
    // On another version the globals are untouched and the colour file is not read; the old file
    // stays on disk until Setsettings writes over it.
    if (!ReadSettingsRecords(bytes)) {
        ToInfoPopper(std::string("..convert up to ") + kProgramVersion, kNoticeUpdate, false);
        return false;
    }

    ClearOneRunOptions();
    GetColors();
    // Derived from the system's current menu colour at each successful read.
    uc_MOC = tint_color(ui_color(B_MENU_BACKGROUND_COLOR), B_DARKEN_1_TINT);
    return true;
}

void Setsettings()
{
    // The other modes show orders, and the next start has no project yet.
    DaStMode = std::min<int32>(DaStMode, DSM_LATE);

    const std::string path = SettingsPath();
    if (path.empty())
        kit::Trace("can't set(fn)!\n");
    else if (kit::WriteFileAtomically(path, SettingsRecords()) != B_OK)
        kit::Trace("can't write(fn)\n");
}
