#pragma once

// What the memo page reads of and writes into a memo line: its text, then "{", the amount, "|", the
// currency and "}". The amount part is the part from the last "{", when a "|" follows it; a text shows,
// fills the fields and is written back by this one rule, so that writing a line again never adds a
// second amount part.

#include <string>
#include <string_view>

// The most that a memo's text keeps, in bytes; what goes beyond is cut at a character's start.
inline constexpr size_t kMaxMemoBytes = 500;

bool HasAmountPart(std::string_view line);
std::string_view MemoTextOf(std::string_view line);
// The amount part itself, braces and all; empty when there is none.
std::string_view AmountPartOf(std::string_view line);

// The amount and currency that the page's fields show for a line; a line without them shows these.
struct MemoAmount {
    std::string amount;
    std::string currency;
};
MemoAmount AmountOf(std::string_view line, const std::string& defaultCurrency);

// The line that a memo's text and the fields make. `cut` tells that the text was too long.
struct WrittenMemo {
    std::string line;
    bool cut;
};
WrittenMemo WriteMemoLine(std::string_view text, std::string_view amount, std::string_view currency);

// "3) \tnew_memo {0,000|EUR}" for a list that had two lines.
std::string NewMemoLine(size_t linesBefore, std::string_view currency);

// A typed amount with three decimals; the first comma counts as the decimal point, and 0 stands for no number.
std::string FormatAmount(std::string_view typed);
