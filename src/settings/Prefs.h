#pragma once

#include "base/TInt.h"
#include "kit/interface/Rect.h"
#include "kit/storage/Node.h"

#include <string>
#include <string_view>

// The bits of Prefs::order_hide; each hides the orders of one status.
enum OrderHideBit : int32 {
    HIDE_NONE = 0,
    HIDE_BREAK = 1,
    HIDE_CLOSED = 2,
    HIDE_OPEN = 4,
    HIDE_PREVIEW = 8,
    HIDE_PROGRESS = 16,
};

// The values of Prefs::lastSortMode.
enum OrderSortMode : int32 {
    kNotSorted = 0,
    kSortedByDeadline = 1,
    kSortedByPlanDate = 2,
};

// The preferences store: window frames, format lines, switches and numbers, each one typed
// attribute of the preferences file, and a few run-time values that windows share.
// The fields are guarded by the project lock.
class Prefs {
public:
    static constexpr size_t kMaxTextLength = 15;

    // The program's store, read on first use and never deleted.
    static Prefs* getSTPrefs();

    // Reads the file, writing every missing key with its default.
    Prefs();

    // Each reads one attribute; a missing one gets the default both in field and in the file.
    bool GetInt(const char* key, int32& field, int32 defaultValue);
    bool GetBool(const char* key, bool& field, bool defaultValue);
    bool GetRect(const char* key, BRect& field, BRect defaultValue);
    bool GetStr(const char* key, std::string& field, const std::string& defaultValue);

    bool PutInt(const char* key, int32 value);
    bool PutBool(const char* key, bool value);
    bool PutRect(const char* key, BRect value);
    bool PutStr(const char* key, const std::string& value);

    // Writes every key but font_size.
    bool Save();

    // What a closing window writes: not the format lines, Cal_Names_Left or use_SmallSnapShot.
    bool SaveWin();

    // The stored fields are named as their keys; the initial values are the keys' defaults.
    BRect mWinRect { 130, 130, 760, 680 };
    BRect rwin_rect { 140, 140, 700, 740 };
    BRect c_win_rect { 110, 125, 680, 303 }; // preferences window
    BRect m_win_rect { 140, 120, 720, 320 }; // finance window
    // The order window expanded; the window keeps it as 540 x 398, for which its controls are laid out.
    BRect o_win_rect { 90, 50, 630, 448 };
    BRect t_win_rect { 120, 100, 550, 220 }; // statistics window
    BRect d_win_rect { 100, 100, 560, 310 }; // date card
    BRect e_win_rect { 100, 100, 400, 300 }; // details window
    BRect h_win_rect { 100, 100, 400, 300 }; // hide mask window

    std::string templ_order = "T0B9BT7B8";
    std::string templ_subjob = "B1T3BT4T2T56";
    std::string templ_worker = "BT0B1B2B45";
    std::string templ_memo = "B1BTTTTT";
    std::string templ_html = "90134isc";

    bool load_mailscan = false;
    bool moonphases = true;
    bool use_SmallSnapShot = true;
    bool add_infobar = false;
    bool use_infopopper = true;
    bool check_vEvents = true;
    bool use_pivotrix = false;
    bool hide_Day_Hours = false;
    bool DontShowWorkerDays = false;

    int32 font_size = 10;
    int32 Cal_Names_Left = 125; // width of the timeline's name column
    int32 last_stat_view = 0;
    int32 min_ord_offset = 2; // days between two orders
    TInt subjob_duration = 3200;
    int32 order_hide = HIDE_BREAK;
    int32 bar_height = 24;
    int32 Cal_HolidayMap = 'enUS';
    int32 Qj_LanguageMap = 'enUS';

    // Run-time values, never stored.
    int32 displayMode = 0; // the timeline's copy of DaStMode
    int32 lastSortMode = kNotSorted;
    int32 weekNumberMode = 0; // for CDayIsKWo
    bool orderWindowOpen = false;
    bool cardOpen = false;
    bool withoutHolidays = false; // "Calc without Hdy+Swd"
    bool hideJobs = false;
    bool companionPresent = false;

private:
    void OpenFile();
    void ReadAll();
    // A preferences window narrower than this leaves the colour control outside its page.
    void WidenPreferencesFrame();

    template <typename Value> bool GetValue(const char* key, type_code type, Value& field, const Value& defaultValue);
    bool WriteDefault(const char* key, type_code type, std::string_view bytes);
    bool Put(const char* key, type_code type, std::string_view bytes);
    status_t WriteIfChanged(const char* key, type_code type, std::string_view bytes);
    bool ReportUnreadable(const char* key, status_t error);

    BNode fFile;
    bool fTrouble = false;
};
