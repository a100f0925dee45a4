/*
 * Loads the preferences from typed attributes of one file and writes them back. Tables tie each
 * key to its field, so reading and saving walk the same lists, and a new preference needs a field
 * and a table row. Reads go through the Get methods, which leave a field as it was when its stored
 * value is unusable. A read or write that fails sets a shared trouble flag, which the constructor
 * checks to rewrite the file once from memory.
 */
#include "settings/Prefs.h"

#include "base/Edition.h"
#include "base/Paths.h"
#include "base/Pivotrix.h"
#include "base/Text.h"
#include "kit/storage/File.h"
#include "kit/support/Trace.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr std::string_view kFileMarker = "HVN_prefs";
constexpr float kMinPreferencesWidth = 570;

// The first occasion on which a key is written; Save includes what SaveWin writes.
enum class Written { BySaveWin, BySave, Never };

// The view points into value itself, so it must be used while value lives. The bytes are in the
// machine's own layout.
template <typename Value> std::string_view BytesOf(const Value& value)
{
    return { reinterpret_cast<const char*>(&value), sizeof value };
}

std::string_view TerminatedBytesOf(const std::string& text)
{
    // Counts the closing zero as part of the attribute: "90134isc" is stored as 9 bytes.
    return { text.c_str(), text.size() + 1 };
}

bool IsFrame(BRect frame)
{
    constexpr float kMaxPixels = 32767;
    const auto isPosition = [](float value) { return std::abs(value) <= kMaxPixels; };
    // Infinite edges fail the comparison and so does NaN, as it compares false with everything.
    return frame.IsValid()
        && std::ranges::all_of(std::array { frame.left, frame.top, frame.right, frame.bottom }, isPosition);
}

// A stored key. Its default is the initial value of its field.
template <typename Value> struct Key {
    const char* name;
    Value Prefs::*field;
    Written written = Written::BySaveWin;
};

// A stored number outside its range would break a layout or stall the planning.
struct NumberKey : Key<int32> {
    int32 minimum = std::numeric_limits<int32>::min();
    int32 maximum = std::numeric_limits<int32>::max();
};

constexpr Key<BRect> kFrameKeys[] = {
    { "mWinRect", &Prefs::mWinRect },
    { "rwin_rect", &Prefs::rwin_rect },
    { "c_win_rect", &Prefs::c_win_rect },
    { "m_win_rect", &Prefs::m_win_rect },
    { "o_win_rect", &Prefs::o_win_rect },
    { "t_win_rect", &Prefs::t_win_rect },
    { "d_win_rect", &Prefs::d_win_rect },
    { "e_win_rect", &Prefs::e_win_rect },
    { "h_win_rect", &Prefs::h_win_rect },
};

constexpr Key<std::string> kFormatLineKeys[] = {
    { "templ_order", &Prefs::templ_order, Written::BySave },
    { "templ_subjob", &Prefs::templ_subjob, Written::BySave },
    { "templ_worker", &Prefs::templ_worker, Written::BySave },
    { "templ_memo", &Prefs::templ_memo, Written::BySave },
    { "templ_html", &Prefs::templ_html, Written::BySave },
};

constexpr Key<bool> kSwitchKeys[] = {
    { "load_mailscan", &Prefs::load_mailscan },
    { "moonphases", &Prefs::moonphases },
    { "use_SmallSnapShot", &Prefs::use_SmallSnapShot, Written::BySave },
    { "add_infobar", &Prefs::add_infobar },
    { "use_infopopper", &Prefs::use_infopopper },
    { "check_vEvents", &Prefs::check_vEvents },
    { "use_pivotrix", &Prefs::use_pivotrix },
    { "hide_Day_Hours", &Prefs::hide_Day_Hours },
    { "DontShowWorkerDays", &Prefs::DontShowWorkerDays },
};

// The two figures after a key are its inclusive range; a row without them accepts the whole int32
// range.
constexpr NumberKey kNumberKeys[] = {
    { { "font_size", &Prefs::font_size, Written::Never } },
    { { "Cal_Names_Left", &Prefs::Cal_Names_Left, Written::BySave }, 1, 1000 },
    { { "last_stat_view", &Prefs::last_stat_view }, 0 },
    { { "min_ord_offset", &Prefs::min_ord_offset }, 0, 366 },
    { { "subjob_duration", &Prefs::subjob_duration }, 0 },
    { { "order_hide", &Prefs::order_hide } },
    { { "bar_height", &Prefs::bar_height }, 1, 1000 },
    { { "Cal_HolidayMap", &Prefs::Cal_HolidayMap } },
    { { "Qj_LanguageMap", &Prefs::Qj_LanguageMap } },
};

// Writes the keys that are due, up to the first failure.
template <typename Keys, typename PutFunction>
bool PutKeys(Prefs& prefs, const Keys& keys, PutFunction put, Written occasion)
{
    // Relies on the order of the Written values. SaveWin passes BySaveWin (0), so BySave keys (1)
    // are skipped; Save passes BySave, so only Never (2) is. A skipped key counts as success and
    // does not stop the run.
    return std::ranges::all_of(
        keys, [&](const auto& key) { return key.written > occasion || (prefs.*put)(key.name, prefs.*key.field); });
}

bool PutAllKeys(Prefs& prefs, Written occasion)
{
    return PutKeys(prefs, kFrameKeys, &Prefs::PutRect, occasion)
        && PutKeys(prefs, kNumberKeys, &Prefs::PutInt, occasion)
        && PutKeys(prefs, kSwitchKeys, &Prefs::PutBool, occasion)
        && PutKeys(prefs, kFormatLineKeys, &Prefs::PutStr, occasion);
}

}

Prefs* Prefs::getSTPrefs()
{
    // The language runs this initialisation once, even when several threads arrive together. The
    // constructor must therefore not call getSTPrefs itself.
    static auto* const sInstance = new Prefs;
    return sInstance;
}

Prefs::Prefs()
    : companionPresent(ExistPivotrix(0) != 0)
{
    OpenFile();
    ReadAll();
    // Repairs what can be repaired. A stored bar_height of 0 is refused, the field stays at 24,
    // Save writes 24 over the 0, and the second read finds a value in range.
    if (fTrouble) {
        kit::Trace(">> Outch-Trouble with PREFS.... \n");
        OpenFile();
        Save();
        ReadAll();
    }

    // Has to come after the reads, which would otherwise bring the stored switch back.
    if (!companionPresent) {
        use_pivotrix = false;
        kit::Trace("use PVX disabled\n");
    }
}

void Prefs::OpenFile()
{
    const std::string path = SettingsFilePath(IsHarveztone() ? "HVNH_preferences" : "HWQH_preferences");
    // Asked before the next line, because B_CREATE_FILE makes the file and the answer would then
    // be yes each time.
    const bool existed = IfExist(path);
    BFile file(path.c_str(), B_READ_WRITE | B_CREATE_FILE);
    if (existed)
        file.WriteAt(0, kFileMarker.data(), kFileMarker.size());
    fFile.SetTo(path.c_str());
}

void Prefs::ReadAll()
{
    // The field is passed as target and as default, so a missing key is written with the field's
    // present value, at first its initial one.
    for (const auto& key : kFrameKeys)
        GetRect(key.name, this->*key.field, this->*key.field);
    for (const auto& key : kFormatLineKeys)
        GetStr(key.name, this->*key.field, this->*key.field);
    for (const auto& key : kSwitchKeys)
        GetBool(key.name, this->*key.field, this->*key.field);
    for (const auto& key : kNumberKeys) {
        // The number goes through a local variable so that one outside its range does not reach
        // the field.
        int32 value = this->*key.field;
        GetInt(key.name, value, value);
        if (value >= key.minimum && value <= key.maximum)
            this->*key.field = value;
        else
            ReportUnreadable(key.name, B_BAD_DATA);
    }

    // Follows the number loop, since it is derived from the bar_height just read.
    WBAR_H = static_cast<float>(bar_height);
    WidenPreferencesFrame();
}

void Prefs::WidenPreferencesFrame()
{
    // Moves only the right edge, and only outwards: left 110 and right 660 become 110 and 680,
    // while a wider frame stays as it is.
    c_win_rect.right = std::max(c_win_rect.right, c_win_rect.left + kMinPreferencesWidth);
}

bool Prefs::Save()
{
    return PutAllKeys(*this, Written::BySave);
}

bool Prefs::SaveWin()
{
    // The preferences window cannot be resized, and always comes back at this place. The frame in memory is widened
    // as the stored one is when it is read, or the pages of a window opened next would not fit it.
    c_win_rect = BRect(110, 125, 660, 328);
    const bool written = PutAllKeys(*this, Written::BySaveWin);
    WidenPreferencesFrame();
    return written;
}

// Reads into a local value, so field changes only on a full read or a missing key. An attribute
// shorter than Value counts as bad data, and an error code is reported as it is.
template <typename Value> bool Prefs::GetValue(const char* key, type_code type, Value& field, const Value& defaultValue)
{
    Value value {};
    const ssize_t result = fFile.ReadAttr(key, type, 0, &value, sizeof value);
    if (result == B_ENTRY_NOT_FOUND) {
        field = defaultValue;
        return WriteDefault(key, type, BytesOf(field));
    }
    if (result != sizeof value)
        return ReportUnreadable(key, result < 0 ? static_cast<status_t>(result) : B_BAD_DATA);

    field = value;
    return true;
}

bool Prefs::GetInt(const char* key, int32& field, int32 defaultValue)
{
    return GetValue(key, B_INT32_TYPE, field, defaultValue);
}

bool Prefs::GetBool(const char* key, bool& field, bool defaultValue)
{
    // Read as a byte because a bool may hold only 0 or 1, while the file could hold another
    // number; 2 becomes true.
    uint8 byte = field;
    const bool ok = GetValue<uint8>(key, B_BOOL_TYPE, byte, defaultValue);
    field = byte != 0;
    return ok;
}

bool Prefs::GetRect(const char* key, BRect& field, BRect defaultValue)
{
    BRect frame = field;
    const bool ok = GetValue(key, B_RECT_TYPE, frame, defaultValue);
    // The check comes before the assignment, so an unusable frame leaves field untouched and is
    // reported as trouble.
    if (ok && !IsFrame(frame))
        return ReportUnreadable(key, B_BAD_DATA);

    field = frame;
    return ok;
}

bool Prefs::GetStr(const char* key, std::string& field, const std::string& defaultValue)
{
    // No error code is told apart here: whenever no text comes back, the default is taken and
    // written. Only text from the file is cut to kMaxTextLength.
    if (const auto text = fFile.ReadAttrString(key)) {
        field = CutText(*text, kMaxTextLength);
        return true;
    }

    field = defaultValue;
    return WriteDefault(key, B_STRING_TYPE, TerminatedBytesOf(field));
}

bool Prefs::PutInt(const char* key, int32 value)
{
    return Put(key, B_INT32_TYPE, BytesOf(value));
}

bool Prefs::PutBool(const char* key, bool value)
{
    return Put(key, B_BOOL_TYPE, BytesOf(value));
}

bool Prefs::PutRect(const char* key, BRect value)
{
    return Put(key, B_RECT_TYPE, BytesOf(value));
}

bool Prefs::PutStr(const char* key, const std::string& value)
{
    return Put(key, B_STRING_TYPE, TerminatedBytesOf(value));
}

bool Prefs::WriteDefault(const char* key, type_code type, std::string_view bytes)
{
    if (WriteIfChanged(key, type, bytes) == B_OK)
        return true;

    kit::Trace("WriteAttr on %s died\n", key);
    // Makes the constructor try again when a default could not be stored during the first read.
    fTrouble = true;
    return false;
}

bool Prefs::Put(const char* key, type_code type, std::string_view bytes)
{
    const status_t status = WriteIfChanged(key, type, bytes);
    if (status == B_OK)
        return true;

    // Only text may be printed with %s, as PutStr includes the closing zero in its bytes; the
    // other types are raw bytes without one.
    if (type == B_STRING_TYPE)
        kit::Trace("Unknown error writing %s '%s' \n%s\n", key, bytes.data(), kit::status_text(status));
    else
        kit::Trace("Unknown error writing %s:\n%s\n", key, kit::status_text(status));
    fTrouble = true;
    return false;
}

// Each write replaces the file's attributes on the disk, and a save rarely changes more than one.
status_t Prefs::WriteIfChanged(const char* key, type_code type, std::string_view bytes)
{
    // One byte more than needed, so that a longer stored value shows by its size. For a new value
    // of 4 bytes, a stored one of 6 reads as 5 and does not pass for equal.
    std::string stored(bytes.size() + 1, '\0');
    const ssize_t storedSize = fFile.ReadAttr(key, type, 0, stored.data(), stored.size());
    // A missing or unreadable attribute gives a negative size, which matches no value, so it goes
    // on to the write.
    if (storedSize == std::ssize(bytes) && stored.starts_with(bytes))
        return B_OK;

    const ssize_t result = fFile.WriteAttr(key, type, 0, bytes.data(), bytes.size());
    return result < 0 ? static_cast<status_t>(result) : B_OK;
}

// Returns false throughout, so that a reading method can report and fail in a single return
// statement.
bool Prefs::ReportUnreadable(const char* key, status_t error)
{
    kit::Trace("Unknown error reading %s:\n%s\n", key, kit::status_text(error));
    fTrouble = true;
    return false;
}
