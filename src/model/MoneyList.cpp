/*
 * Turns the text of the currency file into entries and back. Reading takes each line apart word by
 * word from the front: the pair, the rate, and what is left as the name. Remarks travel through as
 * whole lines.
 */
#include "model/MoneyList.h"

#include "base/Text.h"
#include "kit/support/Trace.h"

#include <algorithm>

namespace {

constexpr size_t kCodeLength = 3;
constexpr size_t kMinLineLength = 4; // without the line end
constexpr std::string_view kBlanks = " \t";

void SkipBlanks(std::string_view& text)
{
    // find_first_not_of answers npos when only blanks are left; the minimum then empties the view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view TakeWord(std::string_view& text)
{
    SkipBlanks(text);
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text.remove_prefix(word.size());
    SkipBlanks(text);
    return word;
}

Wechselkurs ParseLine(std::string_view line)
{
    std::string_view rest = line;
    const std::string_view pair = TakeWord(rest);
    const size_t slash = pair.find('/');
    // At least three characters must follow the slash: "EUR/USD" leaves 7 - 3 = 4 and passes,
    // "EUR/US" leaves 3 and becomes a remark. The remark keeps its own line end because saving
    // writes it out unchanged.
    if (line.starts_with(';') || slash == pair.npos || pair.size() - slash <= kCodeLength)
        return { Wechselkurs::kRemark, 1, "---", std::string(line) + "\n" };

    // A decimal comma is accepted, so "1,35" reads as 1.35.
    const float rate = LeadingFloat(ReplaceAll(TakeWord(rest), ",", "."));
    Wechselkurs entry(line.starts_with('+') ? Wechselkurs::kFavourite : Wechselkurs::kCurrency, rate,
        std::string(pair.substr(slash + 1, kCodeLength)), WithoutChars(rest, "\t"));
    entry.Fazit();
    kit::Trace("|%s", entry.iso.c_str());
    return entry;
}

}

std::vector<Wechselkurs> ParseMoneyList(std::string_view text)
{
    std::vector<Wechselkurs> entries;
    while (!text.empty()) {
        // Shorter lines, empty ones among them, make no entry.
        if (const std::string_view line = TakeLine(text); line.size() >= kMinLineLength)
            entries.push_back(ParseLine(line));
    }
    return entries;
}

std::string MoneyListText(const std::vector<Wechselkurs>& entries)
{
    std::string text;
    for (const Wechselkurs& entry : entries) {
        if (entry.kind == Wechselkurs::kRemark) {
            text += entry.name;
            continue;
        }

        if (entry.rate == 0) {
            kit::Trace("save oops\n");
            entry.Zeigen();
        }
        text += entry.kind == Wechselkurs::kFavourite ? "+EUR/" : "EUR/";
        // Line ends are taken out of the name, or one entry would be read back as two lines.
        text += entry.iso + StringPrintf(" \t\t\t%.5f \t\t", entry.rate) + WithoutChars(entry.name, "\r\n") + "\n";
    }
    return text;
}
