#include "stats/RateTable.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "base/TextTable.h"
#include "kit/support/Trace.h"
#include "model/STMoney.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace {

// Shorter texts are not read at all.
constexpr size_t kShortestTable = 12;
constexpr float kThreshold = 0.0005f;
constexpr float kTabLedThreshold = 0.001f;
// How far after its mark a format 4 or 5 entry may reach; near the end of the text it reaches less.
constexpr size_t kEuroPairReach = 40;
constexpr size_t kTabLedReach = 30;
constexpr size_t kCodeLength = 3;
constexpr int kPrecision = 6;
constexpr int kTabLedPrecision = 5;

constexpr std::string_view kEuroPair = "EUR/";
constexpr std::string_view kSourceTag = "[DATA FROM ";
constexpr std::string_view kStampStart = "*[";

// Cuts the first line off the text. A line ends at "\r\n", "\n" or "\r", so that a table written on any system
// reads alike. False when no text is left.
bool TakeTableLine(std::string_view& text, std::string_view& line)
{
    if (text.empty())
        return false;
    const size_t end = std::ranges::find_if(text, [](char c) { return c == '\n' || c == '\r'; }) - text.begin();
    line = text.substr(0, end);
    text.remove_prefix(std::min(end + (text.substr(end, 2) == "\r\n" ? 2 : 1), text.size()));
    return true;
}

// Field `index` of a line whose fields each comma ends, untrimmed, as GetCsvExplode (TextTable.h) cuts them; none
// when the line has fewer fields. These helpers take one line, which the TextTable functions would first look for
// again from the start of the text.
std::optional<std::string_view> CommaField(std::string_view line, int32 index)
{
    for (; index > 0; --index) {
        const size_t comma = line.find(',');
        if (comma == line.npos)
            return std::nullopt;
        line.remove_prefix(comma + 1);
    }
    return line.substr(0, line.find(','));
}

// Field `index` of a line whose fields runs of blanks and tabs separate, as GetXplode cuts them: a line that begins
// with a blank has an empty first field, and an empty line has none. Commas are read as points.
std::optional<std::string> BlankField(std::string_view line, int32 index)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    if (line.empty())
        return std::nullopt;
    for (; index > 0; --index) {
        line.remove_prefix(std::ranges::find_if(line, isBlank) - line.begin());
        line.remove_prefix(std::ranges::find_if_not(line, isBlank) - line.begin());
        if (line.empty())
            return std::nullopt;
    }
    std::string field(line.substr(0, std::ranges::find_if(line, isBlank) - line.begin()));
    std::ranges::replace(field, ',', '.');
    return field;
}

// In formats 4 and 5 a point separates thousands and a comma is the decimal sign. Plain loops, since a large table
// has many entries.
std::string WithDecimalComma(std::string_view text)
{
    std::string number;
    number.reserve(text.size());
    for (char c : text) {
        if (c == ',')
            number += '.';
        else if (c != '.')
            number += c;
    }
    return number;
}

std::string WithoutTabs(std::string_view text)
{
    std::string piece;
    piece.reserve(text.size());
    for (char c : text) {
        if (c != '\t' && c != '\n')
            piece += c;
    }
    return piece;
}

// What LeadingFloat reads of a text at most, with the decimal comma of formats 4 and 5 among it. Only this much is
// converted for it.
std::string_view NumberSpan(std::string_view text)
{
    return text.substr(0, text.find_first_not_of(" \t\n\v\f\r+-.,0123456789eE"));
}

float RateWithDecimalComma(std::string_view text)
{
    return LeadingFloat(WithDecimalComma(NumberSpan(text)));
}

std::string_view CodeOf(std::string_view piece)
{
    return piece.substr(0, kCodeLength);
}

std::string_view AfterCode(std::string_view piece)
{
    return piece.substr(std::min(kCodeLength, piece.size()));
}

}

std::string RateImport::Summary() const
{
    return "Updated ISO:\n\n" + codes + StringPrintf("\n\n\t\t%d Updates ", updates);
}

RateTable::RateTable(STMoney& money, std::string stamp)
    : fMoney(money)
    , fStamp(std::move(stamp))
{
}

RateImport RateTable::Read(std::string_view text)
{
    fResult = {};
    fEntries.clear();
    using Format = void (RateTable::*)(std::string_view);
    const auto tryFormat = [this](int32 number, Format format, std::string_view table) {
        if (fResult.updates > 0)
            return;
        (this->*format)(table);
        kit::Trace("%s", fTrace.c_str());
        fTrace.clear();
        if (fResult.updates > 0)
            fResult.format = number;
    };

    const bool worthReading = text.size() > kShortestTable;
    if (worthReading) {
        tryFormat(1, &RateTable::ReadCommaSeparated, text);
        tryFormat(2, &RateTable::ReadCodeFirst, text);
        tryFormat(3, &RateTable::ReadIndented, text);
    }

    // Formats 4 and 5 may find an entry that a line break cuts in two.
    std::string joined(text);
    std::ranges::replace(joined, '\n', ' ');
    kit::Trace("\n ..newline replaced with space...\n");
    if (worthReading && Contains(text, ",")) {
        tryFormat(4, &RateTable::ReadEuroPairs, joined);
        tryFormat(5, &RateTable::ReadTabLed, joined);
    }

    ResetEuro();
    return fResult;
}

void RateTable::ReadCommaSeparated(std::string_view text)
{
    kit::Trace("\n #csv first try.. [*** , WKN , *.** , n.Value]\n");
    kit::Trace(" #Bsp.:'Belgian Franc,BEF,0.02479,40.3399'\n");
    for (std::string_view line; TakeTableLine(text, line);) {
        const std::optional<std::string_view> code = CommaField(line, 1);
        if (!code)
            break;
        if (const std::optional<std::string_view> rate = CommaField(line, 3))
            Accept(*code, LeadingFloat(*rate), kThreshold, kPrecision);
    }
}

void RateTable::ReadCodeFirst(std::string_view text)
{
    kit::Trace("\n #first try.. [WKN SpaceOrTab *,*** SpaceOrTab n,Value  *****]\n");
    kit::Trace(" #Bsp.:'BEF\t0,02479\t40,33990  Belgian\tFranc'\n");
    for (std::string_view line; TakeTableLine(text, line);) {
        const std::optional<std::string> code = BlankField(line, 0);
        if (!code)
            break;
        if (const std::optional<std::string> rate = BlankField(line, 2))
            Accept(*code, LeadingFloat(*rate), kThreshold, kPrecision);
    }
}

// GetExplode refuses a long text, and this format with it.
void RateTable::ReadIndented(std::string_view text)
{
    kit::Trace("\n #second try.. [Tab WKN SpaceOrTab n,Value SpaceOrTab *,***]\n");
    kit::Trace(" #Bsp.:'\tBEF\t0,02479\t40,33990\tBelgian\tFranc'\n");
    for (int32 line = 0;; ++line) {
        const std::optional<std::string> code = GetExplode(text, line, 0);
        if (!code)
            break;
        Accept(*code, LeadingFloat(GetExplode(text, line, 2).value_or("")), kThreshold, kPrecision);
    }
}

void RateTable::ReadEuroPairs(std::string_view text)
{
    kit::Trace("\n #third try.. [EUR/*** SpaceOrTab n,Value SpaceOrTab ***]\n");
    kit::Trace(" #Bsp.:'EUR/BEF\t40,33990\tBelgian\tFranc'\n");
    for (size_t at = text.find(kEuroPair); at != text.npos; at = text.find(kEuroPair, at + kEuroPair.size())) {
        const std::string piece = WithoutTabs(text.substr(at + kEuroPair.size(), kEuroPairReach));
        Accept(CodeOf(piece), RateWithDecimalComma(AfterCode(piece)), kThreshold, kPrecision);
    }
}

void RateTable::ReadTabLed(std::string_view text)
{
    kit::Trace("\n #fourth try.. [Tab WKN SpaceOrTab n,Value SpaceOrTab ***]\n");
    kit::Trace(" #Bsp.:'\tBEF\t40,33990\tBelgian\tFranc'\n");
    for (size_t at = text.find('\t'); at != text.npos; at = text.find('\t', at + 1)) {
        const std::string_view piece = text.substr(at + 1, kTabLedReach);
        std::string_view number = AfterCode(piece);
        number.remove_prefix(std::min(number.find_first_not_of(" \t"), number.size()));
        number = number.substr(0, number.find('\t'));
        Accept(CodeOf(piece), RateWithDecimalComma(number), kTabLedThreshold, kTabLedPrecision);
    }
}

void RateTable::ResetEuro()
{
    Wechselkurs* euro = fMoney.GetWkZgr("EUR/EUR");
    if (euro == nullptr) {
        kit::Trace(" EUR/EUR not found\n");
        return;
    }
    if (euro->rate != 1) {
        euro->rate = 1;
        kit::Trace(" EUR/EUR reset\n");
    }
}

// The lookups of a table's codes are kept, since a large table names the same few codes again and again.
Wechselkurs* RateTable::EntryOf(std::string_view code)
{
    code = code.substr(0, kCodeLength);
    uint32 key = code.size();
    for (char c : code)
        key = key << 8 | static_cast<uint8>(c);
    const auto known = fEntries.find(key);
    if (known != fEntries.end())
        return known->second;
    return fEntries.emplace(key, fMoney.GetWkZgr(code)).first->second;
}

bool RateTable::Accept(std::string_view code, float rate, float threshold, int precision)
{
    Wechselkurs* entry = EntryOf(code);
    // Written so that a rate that is not a number fails too.
    if (entry == nullptr || !(rate >= threshold))
        return false;

    entry->rate = rate;
    entry->name = entry->name.substr(0, entry->name.find(kStampStart)) + fStamp;
    entry->imported = true;
    ++fResult.updates;
    fResult.codes += entry->iso + " ";

    char digits[64];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), rate, std::chars_format::fixed, precision);
    fTrace.append(entry->iso).append(" new: '").append(digits, written.ptr).append("' \n");
    return true;
}

std::string RateTable::TodaysStamp()
{
    const time_t now = Now();
    tm local {};
    localtime_r(&now, &local);
    char stamp[32];
    return std::string(stamp, std::strftime(stamp, sizeof stamp, "*[%Y/%m/%d]", &local));
}

std::string RateTable::SourceTag(std::string_view text)
{
    const size_t tag = text.find(kSourceTag);
    if (tag == text.npos)
        return {};
    const size_t end = text.find(']', tag);
    return end == text.npos ? std::string() : std::string(text.substr(tag, end + 1 - tag));
}
