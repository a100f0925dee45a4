/*
 * Checks the plain functions that split a memo line into its text and a trailing {amount|currency}
 * part and join them again, with no window or project needed. Tables hold the inputs with their
 * results, and a failure in a table's loop prints the text of its row or the length of it.
 */
#include "editors/MemoLine.h"
#include "model/Cost.h"

#include <gtest/gtest.h>

namespace {

std::string Times(int count, std::string_view piece)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(MemoLineTest, AnAmountPartIsTheLastBraceWithABarBehindIt)
{
    const struct {
        const char* line;
        const char* text;
        const char* amount;
        const char* currency;
    } cases[] = {
        { "Oak boards {640|EUR}", "Oak boards ", "640", "EUR" },
        { "ab{1|EUR}", "ab", "1", "EUR" },
        { "{2.5|CHF}", "", "2.5", "CHF" },
        { "Glue {extra} {3|EUR}", "Glue {extra} ", "3", "EUR" },
        { "Note {no amount}", "Note {no amount}", "0,000", "GBP" },
        { "Plain", "Plain", "0,000", "GBP" },
        { "Kürbis ÄÖÜ {12.000|€}", "Kürbis ÄÖÜ ", "12.000", "€" },
    };
    // A line without an amount part gives 0,000 and the fallback currency passed in. In "Glue
    // {extra} {3|EUR}" the brace before the 3 counts, so {extra} stays in the text.
    for (const auto& [line, text, amount, currency] : cases) {
        EXPECT_EQ(MemoTextOf(line), text) << line;
        const MemoAmount shown = AmountOf(line, "GBP");
        EXPECT_EQ(shown.amount, amount) << line;
        EXPECT_EQ(shown.currency, currency) << line;
    }
    EXPECT_EQ(AmountPartOf("Oak boards {640|EUR}"), "{640|EUR}");
    EXPECT_EQ(AmountPartOf("Plain"), "");
}

TEST(MemoLineTest, WritingALineBackKeepsOneAmountPartAndCutsAtACharacter)
{
    // The limit of 500 bytes is for the text alone: 500 x with {1.500|EUR} behind them make a line
    // of 511 bytes. Of the euro signs 166 fit, which are 498 bytes, as one more would make 501.
    const struct {
        std::string text;
        size_t keptBytes;
        bool cut;
    } cases[] = {
        { "Hinges", 6, false },
        { std::string(500, 'x'), 500, false },
        { std::string(600, 'x'), 500, true },
        { Times(300, "ä"), 500, true }, // 600 bytes of two-byte characters
        { Times(200, "€"), 498, true }, // three bytes each: the 167th would not fit
        { "x" + Times(200, "€"), 499, true },
    };
    for (const auto& [text, keptBytes, cut] : cases) {
        const WrittenMemo written = WriteMemoLine(text, "1.500", "EUR");
        EXPECT_EQ(written.cut, cut) << text.size();
        EXPECT_EQ(written.line, text.substr(0, keptBytes) + "{1.500|EUR}") << text.size();
    }

    // However often a short line is written back, it has one amount part, which the cost texts read.
    std::string line = "ab{1|EUR}";
    for (int round = 0; round < 3; ++round)
        line = WriteMemoLine(MemoTextOf(line), AmountOf(line, "EUR").amount, "EUR").line;
    EXPECT_EQ(line, "ab{1|EUR}");
    EXPECT_EQ(CostOfMemo(line).amount, 1);
}

TEST(MemoLineTest, NewLinesAndTypedAmounts)
{
    // The index counts from 0 and the printed number from 1.
    EXPECT_EQ(NewMemoLine(2, "EUR"), "3) \tnew_memo {0,000|EUR}");
    EXPECT_EQ(NewMemoLine(0, "CHF"), "1) \tnew_memo {0,000|CHF}");
    const std::pair<const char*, const char*> amounts[]
        = { { "1,5", "1.500" }, { "12", "12.000" }, { "0,000", "0.000" }, { "abc", "0.000" }, { "-2.25", "-2.250" },
              { "1,5,7", "1.500" }, { " 3.1 EUR", "3.100" } };
    // Reading takes a comma or a dot for the decimals and stops at the first character that fits
    // no number, so "1,5,7" gives 1.500 and "abc" gives 0.000.
    for (const auto& [typed, amount] : amounts)
        EXPECT_EQ(FormatAmount(typed), amount) << typed;
}

} // namespace
