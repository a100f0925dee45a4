/*
 * Takes a memo line apart into text, amount and currency and puts it together again, with
 * HasAmountPart as the one test for whether there is an amount part. The text and amount-part
 * readers may return views into the caller's line, so that line must outlive them; AmountOf
 * copies.
 */
#include "editors/MemoLine.h"

#include "base/Text.h"
#include "kit/support/Utf8.h"
#include "model/Cost.h"

namespace {

constexpr const char* kNoAmount = "0,000";

} // namespace

bool HasAmountPart(std::string_view line)
{
    // In "a {b} {1,5|EUR}" the second brace counts. "a {b}" has no "|" after its brace and stays
    // plain text.
    const size_t brace = line.rfind('{');
    return brace != line.npos && line.find('|', brace) != line.npos;
}

std::string_view MemoTextOf(std::string_view line)
{
    return HasAmountPart(line) ? SplitMemo(line).text : line;
}

std::string_view AmountPartOf(std::string_view line)
{
    return HasAmountPart(line) ? line.substr(line.rfind('{')) : std::string_view();
}

MemoAmount AmountOf(std::string_view line, const std::string& defaultCurrency)
{
    if (!HasAmountPart(line))
        return { kNoAmount, defaultCurrency };
    const MemoParts parts = SplitMemo(line);
    return { std::string(parts.amount), std::string(parts.currency) };
}

WrittenMemo WriteMemoLine(std::string_view text, std::string_view amount, std::string_view currency)
{
    const bool cut = text.size() > kMaxMemoBytes;
    if (cut)
        text = text.substr(0, kit::utf8::Floor(text, kMaxMemoBytes));
    // "Screws", "2.500" and "EUR" make "Screws{2.500|EUR}".
    std::string line(text);
    line.append("{").append(amount).append("|").append(currency).append("}");
    return { line, cut };
}

std::string NewMemoLine(size_t linesBefore, std::string_view currency)
{
    return StringPrintf("%zu) \tnew_memo {%s|", linesBefore + 1, kNoAmount) + std::string(currency) + "}";
}

std::string FormatAmount(std::string_view typed)
{
    std::string number(typed);
    // "12,5" becomes "12.5" and is returned as "12.500".
    if (const size_t comma = number.find(','); comma != number.npos)
        number[comma] = '.';
    return StringPrintf("%.3f", LeadingFloat(number));
}
