/*
 * Pins the text helpers on awkward input: cutting UTF-8, reading leading numbers, escaping markup,
 * packing characters into integers and picking a field out of a table. The three table splitters
 * share one signature, so one list of cases runs through them and shows where they differ.
 */
#include "base/Text.h"

#include "base/FourCharCode.h"
#include "base/Markup.h"
#include "base/TextTable.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, CutsBetweenCharacters)
{
    // The limit is in bytes: ü takes two, so a limit of 2 would split it and leaves J alone.
    EXPECT_EQ(CutText("Jürgen", 2), "J");
    EXPECT_EQ(CutText("Jürgen", 3), "Jü");
    EXPECT_EQ(CutText("日本", 2), "");
}

TEST(Text, LeadingNumbersAreDefinedForAnyInput)
{
    EXPECT_EQ(LeadingInt(" -12abc"), -12);
    EXPECT_EQ(LeadingInt("99999999999999999999999"), INT32_MAX);
    // A number out of range gives 0 here, whereas LeadingInt stops at INT32_MAX. The E of EUR
    // starts no exponent.
    const std::pair<const char*, float> cases[]
        = { { " 12.5|EUR", 12.5f }, { "-1e2x", -100 }, { "3EUR", 3 }, { "0x10", 0 }, { "nan", 0 }, { "1e99", 0 } };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LeadingFloat(text), expected) << text;
}

TEST(Text, EscapesMarkup)
{
    // An entity already in the text is escaped again, and the backspace is dropped while tab and
    // line feed stay.
    EXPECT_EQ(EscapeMarkup("<a href='x'>\"Müller\" &amp;\b\tSohn\n"),
        "&lt;a href=&#39;x&#39;&gt;&quot;Müller&quot; &amp;amp;\tSohn\n");
}

TEST(FourCharCode, ConvertsBothWays)
{
    EXPECT_EQ(txt2int("deDE"), 'deDE');
    EXPECT_EQ(txt2int("Harvetone.deDE"), 'deDE');
    EXPECT_EQ(txt2int("ab"), 0x6162);
    for (const char* text : { "", "ab", "OP|<", "äö" })
        EXPECT_EQ(long2asc(txt2int(text)), text);
    EXPECT_EQ(hex2int("$4F"), 0x4F);
    // The lower-case f counts as 0 but keeps its place.
    EXPECT_EQ(hex2int("Af"), 0xA0);
    EXPECT_EQ(hex2int("$"), 0);
}

TEST(TextTable, PicksLinesAndFields)
{
    // Blanks and tabs both part the fields, and the two blanks before Belgian count as one. A
    // decimal comma comes back as a point in a field, but stays in a whole line.
    const char* rates = "BEF\t0,02479\t40,33990  Belgian\tFranc ";
    const char* csv = "Belgian Franc,BEF,0.02479,40.3399\r\na,,b,";
    const struct {
        decltype(&GetExplode) split;
        const char* text;
        int32 line;
        int32 field;
        // No value means that the line or field does not exist; an empty string means that it
        // exists with nothing in it.
        std::optional<std::string> expected;
    } cases[] = {
        { GetXplode, rates, 0, 0, "BEF" },
        { GetXplode, rates, 0, 2, "40.33990" },
        { GetXplode, rates, 0, 4, "Franc" },
        { GetXplode, rates, 0, 5, std::nullopt },
        { GetXplode, rates, 1, kWholeLine, std::nullopt },
        { GetXplode, rates, -1, kWholeLine, std::nullopt },
        { GetXplode, "a\r\nb", 1, kWholeLine, "" },
        { GetXplode, "a\r\nb", 1, 0, std::nullopt },
        { GetXplode, "a\n\tb c", 1, 0, "" },
        { GetXplode, "a\n\tb c", 1, 1, "b" },
        { GetExplode, "a\n\tb c", 1, 0, "b" },
        { GetExplode, "\ta\nb", 0, 0, "" },
        { GetExplode, rates, 0, 1, "0.02479" },
        { GetExplode, rates, 0, kWholeLine, rates },
        { GetExplode, "a\r\n\r\n\nb\r\n", 1, kWholeLine, "b" },
        { GetExplode, "a\r\n\r\n\nb\r\n", 2, kWholeLine, std::nullopt },
        { GetCsvExplode, csv, 0, 0, "Belgian Franc" },
        { GetCsvExplode, csv, 0, 3, "40.3399" },
        { GetCsvExplode, csv, 0, 4, std::nullopt },
        { GetCsvExplode, csv, 2, 1, "" },
        { GetCsvExplode, csv, 2, 3, "" },
        { GetCsvExplode, csv, 2, kWholeLine, "a,,b," },
    };
    for (const auto& [split, text, line, field, expected] : cases)
        EXPECT_EQ(split(text, line, field), expected) << text << " line " << line << " field " << field;
}

TEST(TextTable, OnlyGetExplodeRefusesLongTexts)
{
    EXPECT_TRUE(GetExplode(std::string(2046, 'x'), 0, 0));
    EXPECT_FALSE(GetExplode(std::string(2047, 'x'), 0, 0));
    EXPECT_EQ(GetXplode(std::string(3000, 'x') + " end", 0, 1), "end");
}

}
