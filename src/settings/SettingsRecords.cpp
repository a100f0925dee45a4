/*
 * Turns the settings globals into the bytes of the settings file and back. One template,
 * VisitSettings, lists the records, and a writer and a reader with the same method names are
 * passed through it, so both directions follow one order. Records carry no names or tags: a value
 * is known only by its place, which is why the version comes first and is compared before anything
 * is taken over. Checks and length limits act on reading only.
 */
#include "settings/SettingsRecords.h"

#include "base/Text.h"
#include "settings/Settings.h"

#include <bit>
#include <cmath>
#include <optional>

namespace {

constexpr size_t kMaxVersionLength = 31;
constexpr size_t kMaxHtmlFormLength = 13;
constexpr size_t kMaxSnapshotNameLength = 15;
constexpr size_t kMaxCurrencyLength = 7;
constexpr size_t kMaxFormatLineLength = 31;

// The largest coordinate of a window. These comparisons also fail for a float that is no number.
constexpr float kMaxPixels = 32767;

bool IsPosition(float value)
{
    // Negative positions pass, since a window may start left of or above the screen's origin.
    return std::abs(value) <= kMaxPixels;
}

bool IsExtent(float value)
{
    return value >= 1 && value <= kMaxPixels;
}

bool IsMonthCount(int32 months)
{
    return months == 1 || months == 2 || months == 3 || months == 6 || months == 12 || months == 24;
}

bool IsStartMode(int32 mode)
{
    // Any other mode in the file is refused; Setsettings lowers the mode beforehand, to a value
    // that is at most DSM_LATE.
    return mode == DSM_LAST || mode == DSM_LATE;
}

bool IsFileName(std::string_view name)
{
    return !name.empty() && name.find('/') == name.npos;
}

constexpr auto kAnyValue = [](const auto&) { return true; };

class RecordWriter {
public:
    template <typename Value, typename Check> void Number(Value value, Check)
    {
        // Integers and floats alike become four bytes, lowest first: the month count 3 is written
        // as 03 00 00 00.
        const auto bits = std::bit_cast<uint32>(value);
        for (int shift = 0; shift < 32; shift += 8)
            fBytes += static_cast<char>(bits >> shift);
    }

    // The limit and the check go unused here; they are parameters so that VisitSettings can make
    // the same call on either class. "EUR" takes seven bytes: 03 00 00 00, then the three letters.
    template <typename Check> void Text(const std::string& text, size_t, Check)
    {
        Number(static_cast<int32>(text.size()), kAnyValue);
        fBytes += text;
    }

    void FixedColor(rgb_color color)
    {
        for (const uint8 component : { color.red, color.green, color.blue, color.alpha })
            fBytes += static_cast<char>(component);
    }

    const std::string& Bytes() const { return fBytes; }

private:
    std::string fBytes;
};

class RecordReader {
public:
    explicit RecordReader(std::string_view bytes)
        : fRest(bytes)
    {
    }

    template <typename Value, typename Check> void Number(Value& setting, Check isSensible)
    {
        // The word is consumed before it is judged, so a refused value leaves its setting alone
        // and the next record is still read from the right place.
        if (const auto bits = TakeWord(); bits && isSensible(std::bit_cast<Value>(*bits)))
            setting = std::bit_cast<Value>(*bits);
    }

    template <typename Check> void Text(std::string& setting, size_t maxLength, Check isSensible)
    {
        const auto length = TakeWord();
        const auto bytes = length ? Take(*length) : std::nullopt;
        if (!bytes)
            return;

        // The text ends at its first null byte, if it has one. The full stored length has been
        // consumed by then, so cutting the text does not shift the records after it.
        if (std::string text = CutText(bytes->substr(0, bytes->find('\0')), maxLength); isSensible(text))
            setting = std::move(text);
    }

    // The stored colour is skipped, not applied, but its four bytes must be consumed to reach the
    // next record.
    void FixedColor(rgb_color) { TakeWord(); }

private:
    // After a record that does not fit, the place of the next one is unknown: the file ends there.
    std::optional<std::string_view> Take(size_t count)
    {
        if (count > fRest.size()) {
            // With nothing left, each later TakeWord fails too, and the remaining settings keep
            // their values.
            fRest = {};
            return std::nullopt;
        }
        const std::string_view bytes = fRest.substr(0, count);
        fRest.remove_prefix(count);
        return bytes;
    }

    std::optional<uint32> TakeWord()
    {
        const auto bytes = Take(sizeof(uint32));
        if (!bytes)
            return std::nullopt;

        uint32 word = 0;
        // Going through uint8 keeps a byte such as 0xFF from being sign-extended over the higher
        // bits.
        for (size_t index = 0; index < bytes->size(); ++index)
            word |= uint32 { static_cast<uint8>((*bytes)[index]) } << index * 8;
        return word;
    }

    std::string_view fRest;
};

// The records after the version, listed once for reading and writing.
template <typename Records> void VisitSettings(Records& records)
{
    // The order of these calls is the file format. Adding, removing or moving one shifts every
    // record behind it, so kProgramVersion has to change along with it.
    records.Text(htm_form, kMaxHtmlFormLength, kAnyValue);
    for (float* position : { &WWin_X, &WWin_Y, &OWin_X, &OWin_Y, &SWin_X, &SWin_Y, &MWin_X, &MWin_Y, &CWin_X, &CWin_Y })
        records.Number(*position, IsPosition);
    records.Number(CWin_W, IsExtent);
    records.Number(CWin_H, IsExtent);
    records.FixedColor(backcolor);
    records.Number(PrevTime, IsMonthCount);
    records.Number(DaStMode, IsStartMode);
    records.Number(prefsdata, kAnyValue);
    records.Text(UserSNAP_IMG, kMaxSnapshotNameLength, IsFileName);
    records.Number(WBAR_H, IsExtent);
    for (std::string* currency : { &cdWorker, &cdMaterial, &cdTarget })
        records.Text(*currency, kMaxCurrencyLength, kAnyValue);
    for (std::string* formatLine : { &Ord_Templ, &Sub_Templ, &Wko_Templ, &Mem_Templ })
        records.Text(*formatLine, kMaxFormatLineLength, kAnyValue);
    for (int32* number : { &prefs_zip, &bday_pre, &bday_suf })
        records.Number(*number, kAnyValue);
}

}

std::string SettingsRecords()
{
    RecordWriter writer;
    writer.Text(kProgramVersion, kMaxVersionLength, kAnyValue);
    VisitSettings(writer);
    return writer.Bytes();
}

bool ReadSettingsRecords(std::string_view bytes)
{
    RecordReader reader(bytes);
    std::string version;
    reader.Text(version, kMaxVersionLength, kAnyValue);
    // An empty or truncated file leaves the version empty and is refused here as well.
    if (version != kProgramVersion)
        return false;

    VisitSettings(reader);
    return true;
}
